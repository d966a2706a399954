#pragma once
// The collection detail "UICollection_CharacterInfo": one heroine, owned or not, with her
// profile and skill tabs and the buttons that step, preview skins, open her story and play
// her voices. It works on its own copy of her model and never changes the player's data.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/EnumName.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
class Data_Skill;
class Table_Character_skin;
class UICommonAbnormalStateButton;
class UICommonIllustImage;
class UICommonSDImage;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace ui
} // namespace engine

/// The window: name, voice actor, faction, grade, figure and illustration (black while not
/// owned). It copies each heroine it is given with her default skin, clears her new mark and
/// redraws the whole detail at every model broadcast.
class UICollection_CharacterInfo : public UIBase
{
public:
    static constexpr float IllustFadeInDuration = 0.2f;

    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> CV;
    engine::Ref<engine::ui::Image> Grade;
    engine::Ref<engine::ui::Image> AffiliationBack;
    engine::Ref<UICommonIllustImage> Illust;
    engine::Ref<UICommonSDImage> CommonSDImage;
    std::vector<std::string> GradeMarkSprites;
    std::vector<std::string> AffiliationImages;

    const std::shared_ptr<Data_Character_Valkyrie>& Current() const { return _currentValkytireData; }

    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void SetValkyrieData(const Data_Character_Valkyrie& valkyrie);
    void SetBaseInfo();
    void SetGrade();
    engine::Routine IllustRoutine();

    std::shared_ptr<Data_Character_Valkyrie> _currentValkytireData;
    engine::RoutineHandle _illustRoutine;
    bool _isInit = false;
};

#define GC_LIST_UICollection_CharacterInfoTap_Tap(X) X(None, 0) X(Profile, 1) X(Skill, 2)

/// The tab switcher: shows the container of the chosen tab and creates its content once, one
/// frame after the tab is first shown.
class UICollection_CharacterInfoTap : public UIBase
{
public:
    GC_NESTED_ENUM(Tap, GC_LIST_UICollection_CharacterInfoTap_Tap);
    static constexpr const char* TapWindow1Name = "UICollection_CharacterInfo_TapWindow01";
    static constexpr const char* TapWindow2Name = "UICollection_CharacterInfo_TapWindow02";

    /// Element tap − 1 holds tab `tap`.
    std::vector<engine::Ref<engine::GameObject>> TapWindowList;

    Tap CurrentTap() const { return _currentTap; }
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void ChangeTap(Tap tap);
    engine::Routine CreateTapWindow(Tap tap);

    Tap _currentTap = Tap::None;
    std::map<Tap, bool> _checkTapWindow;
    std::shared_ptr<Data_Character_Valkyrie> _currentValkytireData;
};

/// A tab button: `Selection` while its tab is shown, `Unselection` otherwise.
class UICollection_CharacterInfo_Button_Tap : public UIButtonBase
{
public:
    UICollection_CharacterInfoTap::Tap Tap = UICollection_CharacterInfoTap::Tap::Profile;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::GameObject> Unselection;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};

/// The profile tab: faction, name, story and the ten profile texts of her row.
class UICollection_CharacterInfo_TapWindow01 : public UIBase
{
public:
    enum class ProfileType
    {
        Age = 0,
        Birthday = 1,
        Height = 2,
        Advantages = 3,
        Disadvantages = 4,
        Favorite = 5,
        Hate = 6,
        BloodType = 7,
        Constellation = 8,
        Weight = 9,
    };
    static constexpr int ProfileCount = 10;

    engine::Ref<engine::ui::Image> AffiliationIcon;
    std::vector<std::string> AffiliationImages;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Story;
    std::vector<engine::Ref<engine::ui::Text>> ProfileTexts;
    engine::Ref<engine::ui::ScrollRect> StoryScroll;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

class UICollection_CharacterInfo_SkillListItem;

/// The skill tab: nine items at level 6 (passive, leader, both actives at ranks 1 to 3,
/// awakening) and the text of the chosen one from the skill-value service.
class UICollection_CharacterInfo_TapWindow02 : public UIBase
{
public:
    static constexpr int32_t ShownSkillLevel = 6;
    static constexpr const char* SkillListItemTemplate = "UI/SubUI/UICollection_CharacterInfo_SkillListItem";

    engine::Ref<engine::ui::Text> SkillName;
    engine::Ref<engine::ui::Text> SkillInfo;
    engine::Ref<engine::GameObject> SkillItemContent;
    std::string SkillListItemObject = SkillListItemTemplate;
    engine::Ref<engine::ui::ScrollRect> SkillScroll;
    engine::Ref<UICommonAbnormalStateButton> Button_Condition;

    const std::vector<engine::Ref<UICollection_CharacterInfo_SkillListItem>>& Items() const { return _skillItems; }
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void SetSkills(const Data_Character_Valkyrie& valkyrie);
    void Select(UICollection_CharacterInfo_SkillListItem& item);

    std::shared_ptr<Data_Character_Valkyrie> _currentValkytireData;
    std::vector<engine::Ref<UICollection_CharacterInfo_SkillListItem>> _skillItems;
};

/// One skill of the skill tab, shown as a card (active and awakening), a leader or a passive
/// mark.
class UICollection_CharacterInfo_SkillListItem : public UIButtonBase
{
public:
    static constexpr float SelectionY = 15.0f;

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::GameObject> ActiveSkill;
    engine::Ref<engine::ui::Image> ActiveCardImage;
    engine::Ref<engine::ui::Text> ActiveRank;
    engine::Ref<engine::GameObject> PassiveSkill;
    engine::Ref<engine::GameObject> LeaderSkill;
    engine::Ref<engine::ui::Image> PassiveIcon;

    std::shared_ptr<Data_Skill> SkillData;
    int32_t Rank = 0;

    void Set(std::shared_ptr<Data_Skill> skill, int32_t rank);
    void SetSelected(bool selected);

protected:
    void OnClickImpl() override;
};

/// The previous (`Step` −1) and next (1) buttons; a picker count of 0 hides them.
class UICollection_CharacterInfo_Button_Step : public UIButtonBase
{
public:
    int Step = 1;
    /// The visible button (the component's own object keeps listening while it is hidden).
    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _valkyrieData;
};

/// The pick button of the gacha's custom picker: hidden until the picker turns pick mode on.
class UICollection_CharacterInfo_Button_CustomGacha : public UIButtonBase
{
public:
    /// The visible button (the component's own object keeps listening while it is hidden).
    engine::Ref<engine::GameObject> Window;

    bool CustomGacha() const { return _customGacha; }
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _valkyrieData;
    bool _customGacha = false;
};

/// Opens the heroine's story chapters (dimmed and inert while she is not owned); acts on its
/// first tap only.
class UICollection_CharacterInfo_Button_Story : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Dim;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnFirstClickImpl() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _currentValkytireData;
};

/// Previews the heroine's skins through the skin popup; only skins the player owns (or the
/// default one) are taken.
class UICollection_CharacterInfo_Button_Skin : public UIButtonBase
{
public:
    static constexpr const char* PopupName = "UISkin_Popup";
    engine::Ref<engine::GameObject> Dim;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    bool HasSkins() const;

    std::shared_ptr<Data_Character_Valkyrie> _currentValkytireData;
    std::vector<std::shared_ptr<const Table_Character_skin>> _valkyrie_SkinData;
};

/// Plays the heroine's voice lines one after another, wrapping after the last.
class UICollection_CharacterInfo_Button_Voice : public UIButtonBase
{
public:
    /// The voice names of `id` in play order, each with whether it is a logo call.
    static std::vector<std::pair<std::string, bool>> VoicesOf(int32_t id);

    int Index() const { return _index; }
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _currentValkytireData;
    int _index = 0;
    std::vector<std::string> _voices;
    std::vector<bool> _voiceLogoCheck;
};
