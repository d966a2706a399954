#pragma once
// The raid lobby "UIGuild_Cooperative": the stage panel with its carousel and boss portraits,
// the recommended heroines, the raid team panel with the guild buffs and the guild point bar.
// Each part is a bus listener of its own that keeps the raid model handed over when the
// lobby opens and redraws from it on the raid pushes.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class Data_GuildRaid;
class UICommonCharacterSlot;
class UICommonRewardSlot;
class UICommonTeamInfo;
struct Msg_Send_GuildRaidInfo;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class RectTransform;
class Text;
} // namespace ui
} // namespace engine

namespace guild_raid
{

/// The carousel's move from `index` among `count` stages: left from the first goes to the
/// last, right from the last to the first. With no stages it stays at 0.
int32_t MoveLeft(int32_t index, int32_t count);
int32_t MoveRight(int32_t index, int32_t count);

} // namespace guild_raid

/// One boss portrait: the boss, the entry price's icon (guild coins for the first stage, the
/// entry ticket for the others) and the lock. Only a locked portrait takes taps: it tells the
/// guild points the stage needs.
class UIGuildRaid_BossPortrait : public UIButtonBase
{
public:
    engine::Ref<engine::ui::Image> BossPortraitImage;
    engine::Ref<UICommonRewardSlot> Ticket_Icon;
    engine::Ref<engine::GameObject> Lock;
    int32_t clear_condition = 0;

    /// Draws stage `index` of the raid (0-based).
    void SetStage(const Data_GuildRaid& raid, int32_t index);
    bool Locked() const { return _locked; }

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;

private:
    bool _locked = false;
};

/// The stage panel and the owner of the carousel index: the shown stage's name, description
/// and the season's end date, and the boss portraits.
class UIGuild_Coope_Info : public UIBase
{
public:
    engine::Ref<engine::ui::Text> SeasonName;
    engine::Ref<engine::ui::Text> SeasonPeriod;
    engine::Ref<engine::ui::Text> SeasonDetail;
    engine::Ref<engine::ui::Text> StageName;
    std::vector<engine::Ref<UIGuildRaid_BossPortrait>> PortraitBend;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    int32_t CurIndex() const { return _curIndex; }

protected:
    void AddMessageListener() override;

private:
    void SetStageInfo();
    void SetPortraits();

    int32_t _curIndex = 0;
    std::shared_ptr<Data_GuildRaid> _RaidData;
};

/// An arrow of the carousel.
class UIGuildRaid_Button_StageLeft : public UIButtonBase
{
public:
    enum class Button_Type
    {
        Left = 0,
        Right = 1,
    };
    Button_Type Stage_ButtonType = Button_Type::Left;

protected:
    void OnClickImpl() override;
};

/// The recommended heroines of the shown stage, portraits only.
class UIGuild_CopRecomValkyrie : public UIBase
{
public:
    std::vector<engine::Ref<UICommonCharacterSlot>> RecommandSlot;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    int32_t CurIndex() const { return _curIndex; }

protected:
    void AddMessageListener() override;

private:
    void SetRecommand();

    std::shared_ptr<Data_GuildRaid> _raidData;
    int32_t _curIndex = 0;
};

/// The raid team panel: the player's raid rank and points, the raid team (the stored raid
/// team, else the last played one, which then becomes the stored one) with its power, and
/// the guild buffs' icons. A tap opens the raid buff overview.
class UIGuildCooperTeamInfo : public UIButtonBase
{
public:
    static constexpr const char* BuffOverviewName = "UIGuildRaidBuff";

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Text> Rank;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::ui::Text> CooperPoint;
    engine::Ref<UICommonTeamInfo> TeamInfo;
    std::vector<engine::Ref<engine::ui::Image>> BuffsImage;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    /// The stored raid team's index; when none is stored, or the stored one names no team,
    /// the last played team's, which is stored. -1 when the player has no team at all.
    static int32_t RaidTeamIndex(const Data_User& user);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void SetInfo();

    std::shared_ptr<Data_GuildRaid> _raidInfo;
};

/// The guild point bar: the guild's raid points against the last stage's condition, with the
/// conditions of the last two stages as marks.
class UIGuild_Cooper_RewardBar : public UIBase
{
public:
    /// The fill, stretched from the left by the value.
    engine::Ref<engine::ui::RectTransform> Point_Progress;
    engine::Ref<engine::ui::Text> CheckCount;
    engine::Ref<engine::ui::Text> Check1;
    engine::Ref<engine::ui::Text> Check2;
    engine::Ref<engine::GameObject> Arrow;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    float Value() const { return _value; }

    /// The bar's value for `points` against the last condition `top`: full from `top` on,
    /// and full for a last condition of 0.
    static float BarValue(int32_t points, int32_t top);

protected:
    void AddMessageListener() override;

private:
    void SetInfo();

    std::shared_ptr<Data_GuildRaid> _raidData;
    float _value = 0.0f;
};
