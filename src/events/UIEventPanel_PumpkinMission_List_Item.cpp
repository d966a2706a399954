/*
 * Draws one mission and sends the claim when the item is clicked. UpdateInfo chooses which of the
 * three state objects is visible, and OnClickImpl claims only while `Button_Complete` is the
 * active one. `_onClick` locks the item from the click until new data is drawn or the server
 * refuses the claim, and `_claim` keeps the sent packet so that a refusal can be matched to this
 * item.
 */
#include "events/UIEventPanel_PumpkinMission_List_Item.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "net/Packet_EventMission.h"
#include "net/Packet_EventMissionAllReceive.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/Helpers.h"

namespace
{

bool IsMissionOpen(const Table_Achievement_terms& row)
{
    // Only the value 1 opens a mission; a row with any other value is drawn covered.
    return row.achievement_open == 1;
}

} // namespace

// Item ----------------------------------------------------------------------------------------

void UIEventPanel_PumpkinMission_List_Item::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Error);
}

void UIEventPanel_PumpkinMission_List_Item::OnMessage(MessageID msgID, MessageListener* sender,
                                                      const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    // A refused claim brings no change notice and so no redraw: without this the item would
    // stay dead until something else rebuilt the list.
    if (msgID == MessageID::Response_Net_Error && _claim && data.As<Network::Packet_Base>() == _claim)
    {
        // The match is by pointer, so the error has to carry the very packet object that was sent;
        // a refusal of another item's claim leaves this lock alone.
        _onClick = false;
        _claim.reset();
    }
}

void UIEventPanel_PumpkinMission_List_Item::UpdateInfo()
{
    // New data ends any pending claim, and the lock is released before the early return so that it
    // goes even when the record is empty.
    _onClick = false;
    _claim.reset();
    _info = _data.As<Info>();
    if (!_info || !_info->TableData)
        return;
    const Table_Achievement_terms& row = *_info->TableData;
    auto& texts = TextManager::Instance();
    kit::SetText(Title, texts.GetText(row.achievenemt_title));
    kit::SetText(Explain, texts.GetText(row.achievement_explain));
    kit::SetText(Point, "x" + GameUtil::ToNumberText(row.reward_count));
    if (RewardItem)
        RewardItem->Set(row.reward_type, row.reward_id, 0, false, false);
    // All three are hidden first, since the item may still show the state of an earlier record;
    // the branches below then show exactly one.
    kit::Show(Button_Shortcut, false);
    kit::Show(Button_Complete, false);
    kit::Show(Button_Completed, false);
    const std::string target = "/" + std::to_string(row.achievement_count);
    if (IsMissionOpen(row))
    {
        kit::Show(Disable, false);
        // Claimed is tested before progress, so a claimed mission never offers its reward again.
        // Otherwise, with a target of 10, a value of 9 shows the shortcut and 10 shows the claim
        // state.
        if (_info->Complete)
            kit::Show(Button_Completed, true);
        else if (_info->CurrentValue < row.achievement_count)
            kit::Show(Button_Shortcut, true);
        else
            kit::Show(Button_Complete, true);
        if (ProgressBar)
        {
            // A target of 0 reads as done rather than as a division by zero.
            const float fill = row.achievement_count > 0 ? static_cast<float>(_info->CurrentValue) /
                                                               static_cast<float>(row.achievement_count)
                                                         : 1.0f;
            // Progress may pass the target: 12 of 10 is 1.2 and fills the bar to 1, while the text
            // still reads 12/10.
            ProgressBar->SetValue(std::clamp(fill, 0.0f, 1.0f));
        }
        kit::SetText(ProgressValue, std::to_string(_info->CurrentValue) + target);
    }
    else
    {
        // A closed mission shows no progress whatever its record holds: the bar is empty and the
        // text reads 0 over the target.
        kit::Show(Disable, true);
        kit::Show(Button_Shortcut, true);
        kit::SetText(DisableText, texts.GetText(row.achievement_open_string));
        if (ProgressBar)
            ProgressBar->SetValue(0.0f);
        kit::SetText(ProgressValue, "0" + target);
    }
}

void UIEventPanel_PumpkinMission_List_Item::OnClickImpl()
{
    UIListItemBase::OnClickImpl();
    if (!_info || !_info->TableData || _info->TableData->achievement_open == 0 || _onClick)
        return;
    // The visible state decides whether a claim is allowed, so a change to the branches in
    // UpdateInfo also changes what can be claimed.
    if (!Button_Complete || !Button_Complete->ActiveSelf())
        return;
    // Set before sending, so a second click cannot send the claim twice.
    _onClick = true;
    _claim = std::make_shared<Network::Packet_EventMission>(_info->TableData->id);
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(_claim));
}
