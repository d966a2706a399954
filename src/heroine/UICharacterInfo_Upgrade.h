#pragma once
// The awakening and rebirth tabs of the heroine info window: their cost panels and request
// buttons, the information popups, and the two result screens with their star sequences.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Type_Attribution.h"
#include "game/Audio.h"
#include "engine/Ref.h"
#include "net/PacketID.h"
#include "ui/UIButtonBase.h"

namespace engine::skeleton
{
class Animator;
}
namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui
class Data_Character_Valkyrie;
class Table_Advancement;
class Table_Advancement_cost;
class Table_Breaking_limits;
class UICommonCharacterSlot;
class UICommonIllustImage;
class UICommonRewardSlot;
class UIMaterialImage;
class UIMaterialString;

namespace upgrade_tab
{

/// The awakening cost of a heroine: the cost row of her grade and awakening with the main
/// material of her faction.
struct AwakenCost
{
    std::shared_ptr<const Table_Advancement_cost> row;
    int32_t mainItem = 0;
};

/// The cost of her next awakening. None without a row, and none when the row's main-material
/// list has no entry for her faction: a faction past the end of the list counts as a missing
/// row, and `problem` (when given) receives the error line that says so.
std::optional<AwakenCost> CostOf(const Data_Character_Valkyrie& valkyrie, std::string* problem = nullptr);
/// The first awakening row of `advancementID`, or none.
std::shared_ptr<const Table_Advancement> StepOf(int32_t advancementID);
/// The last rebirth row of grade `grade` and rebirth level `rebirth` (the last match counts),
/// or none.
std::shared_ptr<const Table_Breaking_limits> RebirthRowOf(int32_t grade, int32_t rebirth);
/// The first rebirth row of grade `grade` and rebirth level `rebirth` (the one whose bonus
/// the notices name), or none.
std::shared_ptr<const Table_Breaking_limits> FirstRebirthRowOf(int32_t grade, int32_t rebirth);
/// The five stats the rebirth raises, in display order.
const std::vector<Type_Attribution>& RebirthStats();
/// A stat's value at rebirth row `row` (the base alone without a row): the fixed bonuses of
/// her grade up to the row's level, the base, and the base raised by the row's percentage,
/// rounded up, in single precision.
int32_t RebirthStatValue(const Data_Character_Valkyrie& valkyrie, const Table_Breaking_limits* row,
                         Type_Attribution stat);
/// The text of "ui_rebirth_open_ability_" + the row's rebirth level with its bonus.
std::string RebirthNotice(const Table_Breaking_limits& row);
/// Fills `first` and `second` entry k - 1 with the ability text of awakening row k, for the
/// rows from the second on.
void FillAwakenInfos(const std::vector<engine::Ref<engine::ui::Text>>& first,
                     const std::vector<engine::Ref<engine::ui::Text>>& second);
/// Entry i of `enables` shown and of `disables` hidden when i < `reached`, the reverse
/// otherwise.
void ShowReached(const std::vector<engine::Ref<engine::GameObject>>& enables,
                 const std::vector<engine::Ref<engine::GameObject>>& disables, int32_t reached);
/// Her card on `slot`: level, grade, awakening, rebirth `rebirth`, portrait and skin.
void SetCard(const engine::Ref<UICommonCharacterSlot>& slot, const Data_Character_Valkyrie& valkyrie,
             int32_t rebirth);

/// Plays one line of the heroine's "ui_exceed" voices, when she has any.
void PlayExceedVoice(MessageListener& sender, int32_t valkyrieID);
/// Pushes `screen` and delivers `message` with the heroine once it exists.
void OpenWith(MessageListener& sender, const char* screen, MessageID message,
              const std::shared_ptr<Data_Character_Valkyrie>& valkyrie);
/// Keeps the heroine of Event_CharacterInfo_ValkyrieData and _SetValkyrieData; true when the
/// message was one of them.
bool TakeHeroine(MessageID msgID, const engine::Payload& data, std::shared_ptr<Data_Character_Valkyrie>& valkyrie);
/// The reply of call `id` reaching a listener of Response_Net_Packet.
bool IsReply(const engine::Payload& data, Network::PacketID id);

} // namespace upgrade_tab

/// The result screens' star sequence: when the screen has shown it locks input, waits a
/// frame, sets the trigger "star" + level, plays its sound and unlocks after `DirectionDelay`
/// real seconds. Until then every unlock that reaches the screen is answered with a new
/// lock. In development builds the key A replays the sequence.
class UICharacterInfo_Upgrade_ResultDirection : public UIBase
{
public:
    static constexpr float DirectionDelay = 2.0f;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    bool AnimationEnded() const { return _animationEnded; }

protected:
    void AddMessageListener() override;
    void Update() override;
    virtual const char* ScreenName() const = 0;
    virtual engine::skeleton::Animator* StarAnimator() const = 0;
    virtual int32_t StarLevel() const = 0;
    virtual Audio StarSound() const = 0;

private:
    void PlayStars();

    bool _running = false;
    bool _animationEnded = false;
};

// Awakening -----------------------------------------------------------------------------------

/// Root of the awakening tab: the card, the request, the result screen and the content-unlock
/// notice once per tooltip and user after the result screen has closed.
class UICharacterInfo_Upgrade : public UIBase
{
public:
    static constexpr const char* ResultName = "UICharacterInfo_Upgrade_AwakeResult";

    engine::Ref<engine::GameObject> Awaken;
    engine::Ref<engine::GameObject> MaxAwaken;
    engine::Ref<engine::ui::Image> AwakenBadge;
    engine::Ref<UICommonCharacterSlot> CharacterSlot1;
    engine::Ref<UICommonCharacterSlot> CharacterSlot2;
    std::vector<std::string> AwakenSprites;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
    void Start() override;
    void OnDisable() override;

private:
    void Draw();
    void OpenContentUnlock();

    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
};

/// The next awakening's cost: the four materials against those owned, the level caps now and
/// after, and the ability it opens.
class UICharacterInfo_Upgrade_Awaken : public UIBase
{
public:
    std::vector<engine::Ref<UICommonRewardSlot>> MaterialSlots;
    std::vector<engine::Ref<UIMaterialString>> MaterialValues;
    engine::Ref<engine::ui::Text> PrevLevel;
    engine::Ref<engine::ui::Text> NextLevel;
    engine::Ref<engine::ui::Text> AwakenNotice;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Draw();
    void DrawNotice();

    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    std::shared_ptr<const Table_Advancement> _next;
    std::string _reported; // the cost problem last logged, so each is logged once
};

/// The awaken button: the max-level notice below her maximum level, `Disable` while a
/// material is short, and the gold check before the request.
class UICharacterInfo_Upgrade_Button_Awaken : public UIButtonBase
{
public:
    engine::Ref<UIMaterialString> GoldValue;
    engine::Ref<UIMaterialImage> GoldBack;
    engine::Ref<engine::GameObject> Normal;
    engine::Ref<engine::GameObject> MaxLevelNotcie;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Draw();

    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    std::shared_ptr<const Table_Advancement_cost> _cost;
};

/// Opens the awakening information popup for the heroine shown.
class UICharacterInfo_Upgrade_Awaken_Button_Info : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
};

/// The awakening information popup "UICharacterInfo_AwakeInfo".
class UICharacterInfo_Upgrade_AwakenInfo : public UIBase
{
public:
    static constexpr const char* PopupName = "UICharacterInfo_AwakeInfo";

    engine::Ref<engine::ui::Image> GradeIcon;
    std::vector<std::string> GradeMarkSprites;
    engine::Ref<engine::ui::Image> AwakeMark;
    std::vector<std::string> AwakenSprites;
    engine::Ref<engine::ui::Text> ValkyrieName;
    std::vector<engine::Ref<engine::GameObject>> Enables;
    std::vector<engine::Ref<engine::GameObject>> Disables;
    std::vector<engine::Ref<engine::ui::Text>> AwakeInfos1;
    std::vector<engine::Ref<engine::ui::Text>> AwakeInfos2;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// The awakening result screen: name, illustration, abilities and mark of the awakened
/// heroine, then the star sequence.
class UICharacterInfo_Upgrade_AwakeResultValkyrieInfo : public UICharacterInfo_Upgrade_ResultDirection
{
public:
    engine::Ref<UICommonIllustImage> Illust;
    engine::Ref<engine::ui::Text> ValkyrieName;
    std::vector<engine::Ref<engine::ui::Text>> AwakeInfos1;
    std::vector<engine::Ref<engine::ui::Text>> AwakeInfos2;
    engine::Ref<engine::ui::Image> AwakeMark;
    engine::Ref<engine::skeleton::Animator> AwakeAnimator;
    std::vector<std::string> AwakeSprites;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    const char* ScreenName() const override { return UICharacterInfo_Upgrade::ResultName; }
    engine::skeleton::Animator* StarAnimator() const override;
    int32_t StarLevel() const override;
    Audio StarSound() const override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
};

/// The combat power on the awakening result screen.
class UICharacterInfo_Upgrade_AwakeResult_StatInfo : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> TotalPower;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// Closes the screen it sits on (the awakening and rebirth popups and result screens).
class UICharacterInfo_Upgrade_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

class UICharacterInfo_Upgrade_AwakenInfo_Button_Close : public UICharacterInfo_Upgrade_Button_Close
{
};
class UICharacterInfo_Upgrade_AwakeResult_Button_Close : public UICharacterInfo_Upgrade_Button_Close
{
};
class UICharacterInfo_Upgrade_RebirthInfo_Button_Close : public UICharacterInfo_Upgrade_Button_Close
{
};
class UICharacterInfo_Upgrade_RebirthResult_Button_Close : public UICharacterInfo_Upgrade_Button_Close
{
};

// Rebirth -------------------------------------------------------------------------------------

/// One stat line of the rebirth tab and result screen, before and after.
class UICharacterInfo_Upgrade_RebirthStat : public engine::Component
{
public:
    engine::Ref<engine::ui::Image> StatIcon;
    std::vector<std::string> StatIcons;
    engine::Ref<engine::ui::Text> StatName;
    engine::Ref<engine::ui::Text> PrevStatValue;
    engine::Ref<engine::ui::Text> NextStatValue;

    void Set(Type_Attribution attribution, int32_t before, int32_t after);
};

/// The rebirth tab: the card now and with one more star, the avatar it costs, the five stats
/// now and after, the next grade's bonus, the request and the result screen.
class UICharacterInfo_Upgrade_Rebirth : public UIBase
{
public:
    static constexpr int32_t NeedCount = 1;
    static constexpr const char* ResultName = "UICharacterInfo_Upgrade_RebirthResult";

    engine::Ref<engine::GameObject> Normal;
    engine::Ref<engine::GameObject> Max;
    engine::Ref<UICommonCharacterSlot> PreCharacter;
    engine::Ref<UICommonCharacterSlot> NextCharacter;
    engine::Ref<UICommonCharacterSlot> MaxCharacter;
    engine::Ref<UICommonRewardSlot> Material;
    engine::Ref<UIMaterialString> MaterialCount;
    std::vector<engine::Ref<UICharacterInfo_Upgrade_RebirthStat>> Stats;
    engine::Ref<engine::ui::Text> RebirthNotice;
    engine::Ref<engine::GameObject> RebirthNoticeBox;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
    void OnDisable() override;

private:
    void Draw();
    void DrawNotice();

    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    std::shared_ptr<const Table_Breaking_limits> _next;
};

/// The rebirth button: `Disable` without an avatar. A press or the tutorial's press asks for
/// the rebirth, never at the maximum rebirth, wherever the template puts the button.
class UICharacterInfo_Upgrade_Button_Rebirth : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Draw();

    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
};

/// Opens the rebirth information popup for the heroine shown.
class UICharacterInfo_Upgrade_Rebirth_Button_Info : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
};

/// The rebirth information popup "UICharacterInfo_RebirthInfo": her stars lit from the last
/// one backwards and the bonus of every rebirth grade of her grade.
class UICharacterInfo_Upgrade_RebirthInfo : public UIBase
{
public:
    static constexpr const char* PopupName = "UICharacterInfo_RebirthInfo";

    engine::Ref<engine::ui::Image> GradeIcon;
    std::vector<std::string> GradeMarkSprites;
    engine::Ref<engine::GameObject> Stars;
    engine::Ref<engine::ui::Text> ValkyrieName;
    std::vector<engine::Ref<engine::GameObject>> Enables;
    std::vector<engine::Ref<engine::GameObject>> Disables;
    std::vector<engine::Ref<engine::ui::Text>> AwakeInfos1;
    std::vector<engine::Ref<engine::ui::Text>> AwakeInfos2;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// The rebirth result screen: power, name, the stats before and after, the illustration,
/// then the star sequence.
class UICharacterInfo_Upgrade_RebirthResultValkyrieInfo : public UICharacterInfo_Upgrade_ResultDirection
{
public:
    engine::Ref<UICommonIllustImage> Illust;
    engine::Ref<engine::ui::Text> ValkyrieName;
    engine::Ref<engine::skeleton::Animator> RebirthAnimator;
    engine::Ref<engine::ui::Text> Power;
    std::vector<engine::Ref<UICharacterInfo_Upgrade_RebirthStat>> Stats;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    const char* ScreenName() const override { return UICharacterInfo_Upgrade_Rebirth::ResultName; }
    engine::skeleton::Animator* StarAnimator() const override;
    int32_t StarLevel() const override;
    Audio StarSound() const override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
};

/// The bonus notice of the reached rebirth grade on the result screen.
class UICharacterInfo_Upgrade_RebirthResult_Info : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> Notice1;
    engine::Ref<engine::GameObject> NoticeBox;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// The star sound of the rebirth result, called by the result template.
class UICharacterInfo_Upgrade_RebirthResult_PlayFxSound : public MessageListener
{
public:
    void PlaySound();
};
