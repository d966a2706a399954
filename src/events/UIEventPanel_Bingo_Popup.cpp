/*
 * Switches the reward popup between its two pages. The message that arrives names the page:
 * OnMessage passes it to SetPopup, which shows one page, hides the other and starts filling the
 * shown one.
 */
#include "events/UIEventPanel_Bingo_Popup.h"
#include "events/UIEventPanel_Bingo_Popup_AllReward.h"
#include "events/UIEventPanel_Bingo_Popup_BasicReward.h"

void UIEventPanel_Bingo_Popup::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Bingo_OnClick_AllReward);
    AddListener(MessageID::Event_Bingo_OnClick_BasicReward);
}

void UIEventPanel_Bingo_Popup::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Bingo_OnClick_AllReward || msgID == MessageID::Event_Bingo_OnClick_BasicReward)
        SetPopup(msgID);
}

void UIEventPanel_Bingo_Popup::SetPopup(MessageID messageId)
{
    // Any id but the all-bingo one selects the box reward page; OnMessage lets just the two page
    // messages through.
    const bool all = messageId == MessageID::Event_Bingo_OnClick_AllReward;
    if (BasicReward)
        BasicReward->SetActive(!all);
    if (AllReward)
        AllReward->SetActive(all);
    if (all)
        InitAllReward();
    else
        InitBasicReward();
}

void UIEventPanel_Bingo_Popup::InitBasicReward()
{
    if (BasicRewardList)
        BasicRewardList->SetBasicRewardItemData();
}

// This starts a request, so the rewards appear when the board data comes back, whereas the box
// reward page is filled at once from its table.
void UIEventPanel_Bingo_Popup::InitAllReward()
{
    if (AllRewardList)
        AllRewardList->InitItem();
}
