/*
 * Draws one team button and keeps its highlight, power and warning in step with messages and user
 * data. Selection takes two messages: the kind is stored first, and the slot message is then
 * compared together with it, so their order matters. OnPointerDown merely reports the press; the
 * button selects its team when a click message naming its own game object comes back. Power is
 * read from the stored team on user data, and from the edited team's info while the button is
 * selected.
 */
#include "pvp/UIPvP3vs3TeamSlot_Button_Team.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/GameObject.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/UITeamWindowRecords.h"
#include "pvp/UIPvP3vs3TeamSlotsParts.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonContentNotice.h"

using pvp3_team_slots_parts::ObjectPayload;

namespace
{

using ObjectRef = engine::Ref<engine::GameObject>;

/// The stored team of `kind` at `slot`; none when there is no such team.
std::shared_ptr<Data_Team_Valkyrie> StoredTeam(const std::shared_ptr<Data_User>& user, int32_t kind, int32_t slot)
{
    const auto pvp = user ? user->PvP3vs3Data() : nullptr;
    // A negative slot must be turned away before the cast below, since -1 as a size_t would be a
    // huge index.
    if (!pvp || slot < 0)
        return nullptr;
    const auto& teams = kind == 0 ? pvp->AttackTeams : pvp->DefenseTeams;
    return static_cast<size_t>(slot) < teams.size() ? teams[static_cast<size_t>(slot)] : nullptr;
}

} // namespace

void UIPvP3vs3TeamSlot_Button_Team::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    const std::string format = TextManager::Instance().GetText(TeamType == 0 ? "ui_attack_team_number"
                                                                             : "ui_defence_team_number");
    // Slots count from 0 and labels from 1, so slot 0 reads 1. The bare number stays when the text
    // table gives an empty format.
    std::string label = std::to_string(TeamSlot + 1);
    if (!format.empty())
    {
        // The format is only known at run time, so a bad placeholder throws here instead of
        // failing to compile; the raw text is then shown.
        try
        {
            label = fmt::format(fmt::runtime(format), TeamSlot + 1);
        }
        catch (const fmt::format_error&)
        {
            label = format;
        }
    }
    kit::SetText(TeamName1, label);
    kit::SetText(TeamName2, label);
    SetSelected(false);
}

void UIPvP3vs3TeamSlot_Button_Team::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_PvP3vs3Team_SelectedTeamSlot, MessageID::Event_PvP3vs3Team_SelectedTeamSubSlot,
                         MessageID::Event_Team_UpdateTeamInfo, MessageID::Event_PvP3vs3Team_Click_TeamSlotButton})
        AddListener(id);
}

void UIPvP3vs3TeamSlot_Button_Team::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_PvP3vs3Team_SelectedTeamSlot:
        if (const auto* kind = data.As<int32_t>())
        {
            _currentTeamType = *kind;
            // Marks each button of the kind until the slot message narrows it down: kind 0 lights
            // the attack buttons, then slot 1 leaves only the attack button with TeamSlot 1 lit.
            SetSelected(*kind == TeamType);
        }
        break;
    case MessageID::Event_PvP3vs3Team_SelectedTeamSubSlot:
        if (const auto* index = data.As<int32_t>())
            SetSelected(*index == TeamSlot && _currentTeamType == TeamType);
        break;
    case MessageID::Event_Team_UpdateTeamInfo:
        // The info describes the team being edited, so only the selected button may take its
        // power.
        if (const auto info = data.As<UITeamWindowRecords::TeamInfo>(); info && _enable)
            kit::SetText(Power, GameUtil::ToPowerText(info->Power()));
        // Works from the stored teams, not from the info in this message.
        CheckWarning();
        break;
    case MessageID::Event_PvP3vs3Team_Click_TeamSlotButton:
        if (const auto object = data.As<ObjectRef>(); object && object->Get() == &GameObject())
        {
            // The kind goes first because the slot handler compares against the _currentTeamType
            // it sets.
            SendMessage(MessageID::Event_PvP3vs3Team_SelectedTeamSlot, TeamType);
            SendMessage(MessageID::Event_PvP3vs3Team_SelectedTeamSubSlot, TeamSlot);
        }
        break;
    default:
        break;
    }
}

void UIPvP3vs3TeamSlot_Button_Team::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    if (_userData && _userData->PvP3vs3Data())
        ShowStoredPower();
    CheckWarning();
}

void UIPvP3vs3TeamSlot_Button_Team::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    // Only the selected button rewrites its power here, whereas SetUserData does so whatever the
    // selection.
    if (_enable)
        ShowStoredPower();
    CheckWarning();
}

void UIPvP3vs3TeamSlot_Button_Team::OnPointerDown()
{
    SendMessageImmediate(MessageID::Event_PvP3vs3Team_Press_TeamSlotButton, ObjectPayload(&GameObject()));
}

void UIPvP3vs3TeamSlot_Button_Team::SetSelected(bool selected)
{
    _enable = selected;
    kit::Show(On, selected);
    kit::Show(Off, !selected);
}

void UIPvP3vs3TeamSlot_Button_Team::ShowStoredPower()
{
    const auto team = StoredTeam(_userData, TeamType, TeamSlot);
    kit::SetText(Power, GameUtil::ToPowerText(team ? team->Power() : 0));
}

void UIPvP3vs3TeamSlot_Button_Team::CheckWarning()
{
    UICommonContentNotice* notice = ContentNotice.Get();
    if (notice == nullptr)
        return;
    notice->SetForceVisible(true);
    bool warning = false;
    if (const auto pvp = _userData ? _userData->PvP3vs3Data() : nullptr)
    {
        const auto& teams = TeamType == 0 ? pvp->AttackTeams : pvp->DefenseTeams;
        // Without a team at this index there is nothing to warn about.
        if (TeamSlot >= 0 && static_cast<size_t>(TeamSlot) < teams.size())
        {
            const auto& team = teams[static_cast<size_t>(TeamSlot)];
            // The empty list merely gives a missing team something to initialise from; !team
            // already decides the warning and any_of is not run. A team holding one null entry
            // among its valkyries warns as well.
            const auto valkyries = team ? team->Valkyries() : Data_Team_Heroine::ValkyrieList();
            warning = !team || std::any_of(valkyries.begin(), valkyries.end(), [](const auto& v) { return !v; });
        }
    }
    notice->SetVisibleWarning(warning);
}
