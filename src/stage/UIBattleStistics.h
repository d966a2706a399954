#pragma once
// The battle statistics popup "UIBattleStaistics" and its buttons.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/Msg_BattleStaistics.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class UICommonCharacterSlot;
class UIProgressBarBase;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

using StaisticsTeam = Msg_BattleStaistics::TeamInfo;
using StaisticsMember = Msg_BattleStaistics::TeamInfo::MemberInfo;
using StaisticsList = std::vector<std::shared_ptr<Msg_BattleStaistics>>;

/// The two teams' members side by side, ranked by one category, with each member's share of
/// its team's total in percent (two decimals, corrected so that a team's shares add up to
/// 100.00).
class UIBattleStaistics_List : public UIListVertical
{
public:
    static constexpr float StartX = 471.2f;
    static constexpr float StartY = -36.4f;
    static constexpr float SpacingY = 71.0f;
    static constexpr int ScrollLockCount = 4;

    class Info : public engine::PayloadObject
    {
    public:
        std::optional<StaisticsMember> AllyMember, EnermyMember;
        float AllyValueRatio = 0.0f;
        float EnermyValueRatio = 0.0f;
        int32_t Type = 0;
        int32_t Rank = 0;
    };

    /// `value` × `multiplier`², rounded to the nearest integer with halves to the even one,
    /// ÷ `multiplier`: with 100, a share of 0.123456 gives 12.35.
    static float PercentToFloat(float value, float multiplier);
    /// The rows for `category`, one per rank, as many as the larger team has members.
    static std::vector<std::shared_ptr<Info>> BuildRows(const StaisticsTeam& ally, const StaisticsTeam& enemy,
                                                        int32_t category);

    void SetListInfo(const StaisticsTeam& ally, const StaisticsTeam& enemy, int32_t category);
    const std::vector<std::shared_ptr<Info>>& Rows() const { return _rows; }
    bool Scrolls() const { return _scrolls; }

private:
    std::vector<std::shared_ptr<Info>> _rows;
    bool _scrolls = false;
};

/// One side's member cell: portrait with the dead overlay, the share bar, the share and the
/// value, and the portraits of whom it killed.
class UIBattleStaistics_List_Item : public UIBase
{
public:
    engine::Ref<UICommonCharacterSlot> Member;
    engine::Ref<UIProgressBarBase> ProgressBar;
    engine::Ref<engine::ui::Text> Percent, Value;
    std::vector<engine::Ref<UICommonCharacterSlot>> KillObject;

    void SetMemberInfo(const StaisticsMember& member, float ratio, int32_t category);
};

/// A rank row: its number and the two sides' cells.
class UIBattleStaistict_List_ItemPare : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Text> Rank;
    engine::Ref<UIBattleStaistics_List_Item> AllyMember, EnermyMember;

    void UpdateInfo() override;
};

/// A side's header: won or lost, name ("ENEMY" for a nameless side), guild and power.
class UIBattleStaistics_TeamInfo : public UIBase
{
public:
    engine::Ref<engine::GameObject> Win, Lose;
    engine::Ref<engine::ui::Text> Name, GuildName, Power;

    /// A nameless team is headed "ENEMY", or with the allies' heading when it is the player's
    /// own (a guest has no name).
    void SetTeamInfo(const StaisticsTeam& team, bool win, bool ally = false);
    /// `power` with thousands separators and at least four digits: 950 reads "0,950".
    static std::string PowerText(int32_t power);
};

class UIBattleStistics : public UIBase
{
public:
    static constexpr const char* WindowName = "UIBattleStaistics";

    engine::Ref<engine::ui::Text> Title, BattleTime;
    std::vector<engine::Ref<engine::ui::Image>> TapButtnoEnableBack, TapButtnoDisableBack;
    engine::Ref<UIBattleStaistics_TeamInfo> AllyTeamInfo, EnermyTeamInfo;
    engine::Ref<UIBattleStaistics_List> List;
    engine::Ref<engine::GameObject> MainWindow, PvP3vs3_NextButton, PvP3vs3_PrevButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    int32_t CurTab() const { return _curTab; }
    const std::shared_ptr<Msg_BattleStaistics>& Record() const { return _staisticsInfo; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void ShowRecord(std::shared_ptr<Msg_BattleStaistics> record);
    void SwitchTab(int32_t tab);

    int32_t _curTab = 0;
    std::shared_ptr<Msg_BattleStaistics> _staisticsInfo;
    bool _pvp3vs3 = false;
};

/// The result screens' statistics button: opens the popup and asks the battle for its record.
class UIBattleStistics_Button : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// A category tab.
class UIBattleStistics_Button_Category : public UIButtonBase
{
public:
    int32_t Category = 0;

protected:
    void OnClickImpl() override;
};

/// The 3v3 result's statistics button: opens the popup on the match's first battle.
class UIBattleStisticsPvP3vs3_Button : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// A step of the 3v3 browser: the battle `step` away, wrapping round the match's battles;
/// nothing while no battle index is stored.
void StepPvP3vs3Staistics(MessageListener& sender, int32_t step);

/// The 3v3 browser's next button.
class UIBattleStisticsPvP3vs3_Button_Next : public UIButtonBase
{
protected:
    void OnClickImpl() override { StepPvP3vs3Staistics(*this, 1); }
};

/// The 3v3 browser's previous button.
class UIBattleStisticsPvP3vs3_Button_Prev : public UIButtonBase
{
protected:
    void OnClickImpl() override { StepPvP3vs3Staistics(*this, -1); }
};
