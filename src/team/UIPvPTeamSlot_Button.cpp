/*
 * Follows the side selection to know whether its own side is edited, and takes team reports only
 * while it is. The warning has two sources: the stored arena teams when user data is set, and the
 * editor's team once it is reported. A click only posts the slot number; the look changes when
 * that message arrives.
 */
#include "team/UIPvPTeamSlot_Button.h"

#include <algorithm>

#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_PvP.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/UIStateInfoManager.h"
#include "ui/UICommonContentNotice.h"
#include "ui/kit/Helpers.h"

void UIPvPTeamSlot_Button::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_PvPTeam_SelectedTeamSlot);
    AddListener(MessageID::Event_Team_UpdateTeamInfo);
    // No power until a side is chosen.
    if (auto* power = Power.Get())
        power->SetText(std::string());
}

void UIPvPTeamSlot_Button::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_PvPTeam_SelectedTeamSlot:
        // A payload without an int32_t gives -1, which matches neither slot 0 nor slot 1, so the
        // button turns off.
        _enable = data.ValueOr<int32_t>(-1) == _slot;
        kit::Show(On, _enable);
        kit::Show(Off, !_enable);
        break;
    case MessageID::Event_Team_UpdateTeamInfo:
        // The report is not checked for its side, so the selection has to come first; a report
        // received while off is ignored.
        if (_enable)
            if (auto info = data.As<UITeamWindowRecords::TeamInfo>())
            {
                _teamInfo = info;
                ShowTeamInfo();
            }
        break;
    default:
        break;
    }
}

void UIPvPTeamSlot_Button::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    const auto pvp = UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::TeamUI_PvP_Data).As<Data_PvP>();
    if (!pvp)
        return;
    const auto& team = _slot == 0 ? pvp->AttackTeam : pvp->DefenseTeam;
    // Both branches yield a temporary vector, and the const reference keeps it alive until the
    // function ends.
    const auto& ids = team ? team->ValkyrieIDs() : std::vector<int32_t>{};
    // A missing team warns, and so does an id of 0: {5, 0, 7} warns, {5, 6, 7} does not.
    SetWarning(!team || std::any_of(ids.begin(), ids.end(), [](int32_t id) { return id == 0; }));
}

void UIPvPTeamSlot_Button::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    if (_enable && _teamInfo)
        ShowTeamInfo();
}

// Needs `_teamInfo` to be set; both callers make sure of it.
void UIPvPTeamSlot_Button::ShowTeamInfo()
{
    if (auto* power = Power.Get())
        power->SetText(GameUtil::ToPowerText(_teamInfo->Power()));
    const auto& slots = _teamInfo->SlotList;
    SetWarning(std::any_of(slots.begin(), slots.end(),
                           [](const auto& slot) { return !slot || !slot->CharacterInfo; }));
}

void UIPvPTeamSlot_Button::SetWarning(bool warning)
{
    if (auto* notice = ContentNotice.Get())
    {
        notice->SetForceVisible(true);
        notice->SetVisibleWarning(warning);
    }
}

void UIPvPTeamSlot_Button::OnClickImpl()
{
    SendMessage(MessageID::Event_PvPTeam_SelectedTeamSlot, _slot);
}
