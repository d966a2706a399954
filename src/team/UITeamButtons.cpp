/*
 * Turns clicks in the team editor into messages and keeps the little state this needs. A slot-menu
 * button stores the slot when editing gets ready and drops it when editing ends; the shared click
 * posts the end and then runs the subclass's action. The save buttons share one enabled flag, and
 * each subclass names the changes that raise it. The team list popup builds its items from the
 * user's teams, and a click on an item posts that team and then closes the popup.
 */
#include "team/UITeamButtons.h"

#include "ui/kit/Helpers.h"

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_Base.h"
#include "ui/UICommonTeamInfo.h"

void UITeam_Button_AutoSelection::OnClickImpl()
{
    GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::Teams,
                                                 GameAnalyticsManager::Event2::AutoChange, "On");
    SendMessage(MessageID::Event_Team_Click_CharacterAutoSelection);
}

// The slot-menu buttons -----------------------------------------------------------------------

void UITeam_Button_SlotMenu::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Team_Click_ReadyCharacterEdit);
    AddListener(MessageID::Event_Team_Click_EndCharacterEdit);
}

void UITeam_Button_SlotMenu::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // A payload without a slot leaves `_slot` null, so later clicks do nothing.
    if (msgID == MessageID::Event_Team_Click_ReadyCharacterEdit)
        _slot = data.As<SlotInfo>();
    else if (msgID == MessageID::Event_Team_Click_EndCharacterEdit)
        _slot.reset();
}

void UITeam_Button_SlotMenu::OnClickImpl()
{
    // The local copy keeps the slot for OnClickSlot, because `_slot` is reset as soon as this
    // button receives the end message posted below.
    const auto slot = _slot;
    if (!slot)
        return;
    SendMessage(MessageID::Event_Team_Click_EndCharacterEdit);
    OnClickSlot(slot);
}

void UITeam_Button_CharacterDetail::AddMessageListener()
{
    UITeam_Button_SlotMenu::AddMessageListener();
    AddListener(MessageID::Event_ChangeAction_Showed);
}

void UITeam_Button_CharacterDetail::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UITeam_Button_SlotMenu::OnMessage(msgID, sender, data);
    // This is the second half of the click: only a report that follows a click on this button
    // opens the screen, as the effect may also be shown for other reasons.
    if (msgID != MessageID::Event_ChangeAction_Showed || !_waitShowed)
        return;
    _waitShowed = false;
    // The slot may have been dropped since the click, so it is checked again. The flag is already
    // down, so the request is then abandoned, not kept for a later report.
    const auto slot = _slot;
    if (!slot || !slot->CharacterInfo)
        return;
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UICharacterInfo_01"));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_CharacterInfo_ValkyrieData,
                                                   engine::Payload(slot->CharacterInfo->ValkyrieData)));
    // Editing ends only here. Ending it at the click would reset `_slot` before the effect reports
    // back, and there would be no heroine to show.
    SendMessage(MessageID::Event_Team_Click_EndCharacterEdit);
}

// Replaces the shared click, which would end the edit at once, so OnClickSlot is not reached from
// here.
void UITeam_Button_CharacterDetail::OnClickImpl()
{
    if (!_slot)
        return;
    // Raised before the request, because the immediate send may bring the report back before it
    // returns.
    _waitShowed = true;
    SendMessageImmediate(MessageID::Call_ChangeAction_Show);
}

void UITeam_Button_CharacterEditEnd::OnClickImpl()
{
    SendMessage(MessageID::Event_Team_Click_EndCharacterEdit);
}

void UITeam_Button_CharacterRelease::OnClickSlot(const std::shared_ptr<SlotInfo>& slot)
{
    SendMessage(MessageID::Event_Team_Click_ReleaseFromTeam, engine::Payload(slot));
}

void UITeam_Button_LeaderChange::OnClickSlot(const std::shared_ptr<SlotInfo>& slot)
{
    SendMessage(MessageID::Event_Team_SelectedLeader, engine::Payload(slot));
}

void UITeam_Button_PlacementChange::OnClickSlot(const std::shared_ptr<SlotInfo>& slot)
{
    // An empty place has nothing to move; the shared click has already posted the end of editing
    // by now.
    if (!slot->CharacterInfo)
        return;
    const auto& heroine = slot->CharacterInfo->ValkyrieData;
    // A slot whose heroine data is null is logged as `CharacterID0`.
    GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::Teams,
                                                 GameAnalyticsManager::Event2::TavrinChange,
                                                 "CharacterID" + std::to_string(heroine ? heroine->ID() : 0));
    SendMessage(MessageID::Event_Team_CharacterPlacement, engine::Payload(heroine));
}

void UITeam_Button_LeaderChangeClose::OnClickImpl()
{
    SendMessage(MessageID::Event_Team_EndLeaderChange);
}

void UITeam_Button_Tap::OnClickImpl()
{
    // The cast checks nothing, so `Index` must be a value of UITeamTap::Tap.
    SendMessage(MessageID::Event_Team_SelectionTap, static_cast<UITeamTap::Tap>(Index));
}

// The save buttons ----------------------------------------------------------------------------

void UITeam_Button_SaveBase::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // Going through SetEnabled makes `Disable` match the flag from the start.
    SetEnabled(false);
}

void UITeam_Button_SaveBase::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    // Both save buttons listen to the same list, and Enables picks from it. A new kind of change
    // has to be added here as well as in the subclass.
    for (MessageID id :
         {MessageID::Event_Team_SelectedTeamSlot, MessageID::Event_PvPTeam_SelectedTeamSlot,
          MessageID::Event_PvP3vs3Team_SelectedTeamSlot, MessageID::Response_Net_Packet,
          MessageID::Event_Team_SelectionAI, MessageID::Event_Team_SelectionPlaceCharacter,
          MessageID::Event_Team_SelectedLeader, MessageID::Call_Team_ReleaseFormTeam,
          MessageID::Event_Team_Click_CharacterAutoSelection, MessageID::Event_Team_SelectionFormation,
          MessageID::Event_TeamList_SelectedTeamData})
        AddListener(id);
}

void UITeam_Button_SaveBase::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    // Choosing a team slot withdraws the save, whatever was changed before.
    case MessageID::Event_Team_SelectedTeamSlot:
    case MessageID::Event_PvPTeam_SelectedTeamSlot:
    case MessageID::Event_PvP3vs3Team_SelectedTeamSlot: SetEnabled(false); break;
    case MessageID::Response_Net_Packet:
        // Either team packet disables the button whatever it contains; other packets leave it as
        // it is.
        if (auto packet = data.As<Network::Packet_Base>();
            packet && (packet->PacketID == Network::PacketID::Team || packet->PacketID == Network::PacketID::ArenaTeams))
            SetEnabled(false);
        break;
    // A team taken from the list enables both kinds of save button, so Enables is not asked.
    case MessageID::Event_TeamList_SelectedTeamData: SetEnabled(true); break;
    default:
        if (Enables(msgID))
            SetEnabled(true);
        break;
    }
}

void UITeam_Button_SaveBase::SetEnabled(bool enabled)
{
    // The flag changes even when `Disable` is not set, so clicks are still held back.
    _enabled = enabled;
    if (auto* disable = Disable.Get())
        disable->SetActive(!enabled);
}

void UITeam_Button_SaveBase::OnClickImpl()
{
    if (!_enabled)
        return;
    SendMessage(MessageID::Event_Team_Click_SaveButton);
    // Disabled without waiting for the reply, so a second click posts nothing until another change
    // enables the button.
    SetEnabled(false);
}

bool UITeam_Button_TeamSettingSaveButton::Enables(MessageID msgID) const
{
    // The automatic selection counts from its click, so the save is enabled even if the same
    // heroines end up chosen.
    return msgID == MessageID::Event_Team_SelectionAI || msgID == MessageID::Event_Team_SelectionPlaceCharacter ||
           msgID == MessageID::Event_Team_SelectedLeader || msgID == MessageID::Call_Team_ReleaseFormTeam ||
           msgID == MessageID::Event_Team_Click_CharacterAutoSelection;
}

bool UITeam_Button_FormationSettingSaveButton::Enables(MessageID msgID) const
{
    return msgID == MessageID::Event_Team_SelectionFormation;
}

// The team list popup -------------------------------------------------------------------------

void UITeam_List_List::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(userData);
    // Building the items through the update path keeps the first fill and later changes alike.
    UpdateUserData(userData);
}

void UITeam_List_List::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::UpdateUserData(userData);
    if (userData)
        CreateSlots(userData->ValkyrieTeamList());
}

void UITeam_List_List::CreateSlots(const std::vector<std::shared_ptr<Data_Team_Valkyrie>>& infoList)
{
    DataList items;
    // Null teams are skipped without a gap: a list of team, null, team gives two items.
    for (const auto& team : infoList)
        if (team)
            items.emplace_back(team);
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(items));
}

void UITeam_List_ListItem::AwakeImpl()
{
    UIListItemBase::AwakeImpl();
    // Team names come from the server: shown as typed, never as markup.
    if (auto* name = TeamName.Get())
        name->SetRichText(false);
}

void UITeam_List_ListItem::UpdateInfo()
{
    auto team = _data.As<Data_Team_Valkyrie>();
    if (!team)
        return;
    kit::SetText(TeamName, team->Name());
    kit::SetText(Power, GameUtil::ToPowerText(team->Power()));
    auto* info = CommonTeamInfo.Get();
    // Returning here also skips the formation icon and level further down.
    if (!info)
        return;
    const auto heroines = team->Valkyries();
    // Four places are filled: with three heroines, places 0 to 2 are set and 3 is blanked. A null
    // entry blanks its own place, and heroines past the fourth are not shown.
    for (size_t i = 0; i < 4; ++i)
    {
        const auto heroine = i < heroines.size() ? heroines[i] : nullptr;
        if (!heroine)
            info->SetBlank(static_cast<int>(i));
        else
            info->Set(static_cast<int>(i), heroine->Level, static_cast<int>(heroine->Grade()), heroine->Awaken,
                      heroine->Rebirth, heroine->ResourceKey().value_or(std::string()), heroine->Skin,
                      heroine->ID() == team->LeaderID(), 0);
    }
    // A team without a formation shows neither icon nor level.
    const bool hasFormation = team->Formation != nullptr;
    // Both parts are set either way, so a team without a formation hides what an earlier call
    // showed.
    for (const auto& part : {FormationIcon, FormationLevel})
        if (auto* o = part.Get())
            o->SetActive(hasFormation);
    if (hasFormation)
        info->SetFormationInfo(team->Formation->IconName(), team->Formation->Level);
}

void UITeam_List_ListItem::OnClickImpl()
{
    // The team is posted before the popup is closed; an item without a team posts nothing but
    // still closes it.
    if (auto team = _data.As<Data_Team_Valkyrie>())
        SendMessage(MessageID::Event_TeamList_SelectedTeamData, engine::Payload(team));
    SendMessage(MessageID::Call_UI_Pop);
}

void UITeam_List_Button_Close::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}
