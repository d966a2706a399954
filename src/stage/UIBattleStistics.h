/*
 * Declares the popup, the function that steps through 3v3 battles, and the short names for the
 * record types that the list, cell and header classes share.
 */
#pragma once
// The battle statistics popup "UIBattleStaistics".

#include <cstdint>
#include <memory>
#include <vector>

#include "records/Msg_BattleStaistics.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

// Forward declarations are needed here: the headers of both classes include this one for the
// record types.
class UIBattleStaistics_List;
class UIBattleStaistics_TeamInfo;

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

class UIBattleStistics : public UIBase
{
public:
    static constexpr const char* WindowName = "UIBattleStaistics";

    engine::Ref<engine::ui::Text> Title, BattleTime;
    // Both lists are indexed by tab number; SwitchTab lights one image of the first and turns off
    // its counterpart in the second.
    std::vector<engine::Ref<engine::ui::Image>> TapButtnoEnableBack, TapButtnoDisableBack;
    engine::Ref<UIBattleStaistics_TeamInfo> AllyTeamInfo, EnermyTeamInfo;
    engine::Ref<UIBattleStaistics_List> List;
    engine::Ref<engine::GameObject> MainWindow, PvP3vs3_NextButton, PvP3vs3_PrevButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    int32_t CurTab() const { return _curTab; }
    // Null until the first record message arrives.
    const std::shared_ptr<Msg_BattleStaistics>& Record() const { return _staisticsInfo; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void ShowRecord(std::shared_ptr<Msg_BattleStaistics> record);
    void SwitchTab(int32_t tab);

    // The last tab given to SwitchTab, also used as the category for sorting and for the list.
    int32_t _curTab = 0;
    // Held jointly with the sender's side, and its member lists are reordered by SwitchTab.
    std::shared_ptr<Msg_BattleStaistics> _staisticsInfo;
    bool _pvp3vs3 = false;
};

/// A step of the 3v3 browser: the battle `step` away, wrapping round the match's battles;
/// nothing while no battle index is stored.
void StepPvP3vs3Staistics(MessageListener& sender, int32_t step);
