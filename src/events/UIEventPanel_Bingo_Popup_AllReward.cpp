/*
 * Fills the all-bingo reward page in two steps: InitItem requests the board data, and the response
 * brings the count that SetAllBingoReward combines with the reward table.
 */
#include "events/UIEventPanel_Bingo_Popup_AllReward.h"

#include "engine/GameObject.h"
#include "events/UIEventPanel_Bingo_Popup_AllReward_Item.h"
#include "net/BingoInfo.h"
#include "tables/Table_All_bingo_list.h"
#include "tables/Table_Manager.h"

void UIEventPanel_Bingo_Popup_AllReward::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Bingo_AllRewardData);
}

void UIEventPanel_Bingo_Popup_AllReward::OnMessage(MessageID msgID, MessageListener* sender,
                                                   const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // A response without board data leaves the items as they are.
    if (msgID == MessageID::Response_Bingo_AllRewardData)
        if (const auto board = data.As<Network::BingoInfo>())
            SetAllBingoReward(*board);
}

void UIEventPanel_Bingo_Popup_AllReward::SetAllBingoReward(const Network::BingoInfo& info)
{
    const auto rows = Table_Manager::Instance().GetDataList<Table_All_bingo_list>();
    // Items and table rows are paired by position and the shorter list ends the loop: with 3 items
    // and 5 rows, the first 3 rows show.
    for (size_t i = 0; i < items.size() && i < rows.size(); ++i)
    {
        UIEventPanel_Bingo_Popup_AllReward_Item* item = items[i].Get();
        if (item == nullptr)
            continue;
        item->GameObject().SetActive(true);
        const auto& row = *rows[i];
        // The completed count and the zero-based index decide the look: with 2 completed, items 0
        // and 1 are claimed, 2 is next and 3 is ahead.
        item->SetReward({info.completed, static_cast<int32_t>(i), row.goods_type, row.goods_id, row.goods_count});
    }
}

void UIEventPanel_Bingo_Popup_AllReward::InitItem()
{
    SendMessage(MessageID::Request_Bingo_AllRewardData);
}
