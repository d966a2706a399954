/*
 * Keeps a reward button in step with the research page through messages, and decides on a click
 * what the button does. The faction and page are remembered from their messages, while the reward
 * state lives in the Disable, NewNotice and ClearStamp objects that other messages switch. A click
 * reads Disable back: while it is active, the table rows are searched for a preview, otherwise the
 * claim message goes out.
 */
#include "workshop/UIWorkshopAffiliation_Button_PageReward.h"

#include <memory>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_RewardInfo.h"
#include "engine/GameObject.h"
#include "tables/Table_House_rewrad.h"
#include "tables/Table_Manager.h"

void UIWorkshopAffiliation_Button_PageReward::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Workshop_Affiliation_Click_Tap);
    AddListener(MessageID::Event_Workshop_Affiliation_UpdatedPage);
    AddListener(MessageID::Event_Workshop_Affiliation_PageRewardEnableCheck);
    AddListener(MessageID::Event_Workshop_Affiliation_PageRewardedCheck);
}

void UIWorkshopAffiliation_Button_PageReward::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Workshop_Affiliation_Click_Tap:
        // A payload of another type yields null here, so the last known faction stays in use.
        if (const auto* faction = data.As<Type_Affiliation>())
            currentAffilation = *faction;
        break;
    case MessageID::Event_Workshop_Affiliation_UpdatedPage:
        if (const auto* page = data.As<int32_t>())
            currentPage = *page;
        break;
    case MessageID::Event_Workshop_Affiliation_PageRewardEnableCheck:
        if (const bool* enable = data.As<bool>())
        {
            if (auto* o = Disable.Get())
                o->SetActive(!*enable);
            if (auto* o = NewNotice.Get())
                o->SetActive(*enable);
        }
        break;
    case MessageID::Event_Workshop_Affiliation_PageRewardedCheck:
        if (const bool* rewarded = data.As<bool>())
        {
            // The stamp and the button are switched together: true shows the stamp and disables
            // the button, false undoes both.
            if (auto* o = ClearStamp.Get())
                o->SetActive(*rewarded);
            SetButtonEnable(!*rewarded);
        }
        break;
    default:
        break;
    }
}

void UIWorkshopAffiliation_Button_PageReward::OnClickImpl()
{
    // Disable doubles as the flag for a reward that is not yet claimable. If the reference is
    // empty, the click counts as a claim.
    if (const auto* disable = Disable.Get(); disable != nullptr && disable->ActiveSelf())
    {
        Preview();
        return;
    }
    SendMessage(MessageID::Event_Workshop_Affiliation_Click_Reward);
}

void UIWorkshopAffiliation_Button_PageReward::Preview()
{
    // The first row that matches both faction and page wins, and the return after it prevents a
    // second popup. Without a match nothing opens.
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_House_rewrad>())
    {
        if (row->affiliation != static_cast<int32_t>(currentAffilation) || row->page_number != currentPage)
            continue;
        auto info = std::make_shared<Msg_RewardInfo>();
        info->Rewards = {{row->reward_type1, row->reward_id1, row->reward_count1},
                         {row->reward_type2, row->reward_id2, row->reward_count2},
                         {row->reward_type3, row->reward_id3, row->reward_count3}};
        // The popup is pushed first, and its content follows wrapped in a delivery message.
        SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIRewardInfo"));
        SendMessage(MessageID::Call_UI_MessageAfterPush,
                    std::make_shared<Msg_DeliveryData>(MessageID::Event_RewardInfo_Info, engine::Payload(info)));
        return;
    }
}
