/*
 * Runs the bingo panel and holds the latest board for the parts that ask for it. Setting the
 * player model requests the board; Event_Bingo_Info brings it, after which BingoData answers the
 * two data requests. Presses arrive as messages and become packets that select a slot or claim a
 * reward. AllClearBingo is shared by several of these paths and keeps the buttons in their active
 * state until the reward is claimed. The helpers in the bingo namespace hold the slot geometry of
 * the board.
 */
#include "events/UIEventPanel_Bingo.h"

#include <exception>

#include <fmt/format.h>

#include "core/ID_Item.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "model/Data_User.h"
#include "net/BingoInfo.h"
#include "net/Packet_Base.h"
#include "net/Packet_Bingo.h"
#include "net/Packet_BingoComplete.h"
#include "net/Packet_BingoSelectUser.h"
#include "tables/Table_All_bingo_list.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace bingo
{

std::array<int32_t, BoardSize> LineSlots(int line)
{
    std::array<int32_t, BoardSize> slots{};
    for (int i = 0; i < BoardSize; ++i)
    {
        if (line < BoardSize)
            slots[i] = line * BoardSize + i;
        else if (line < 2 * BoardSize)
            slots[i] = (line - BoardSize) + i * BoardSize;
        else if (line == 2 * BoardSize)
            slots[i] = i * (BoardSize + 1);
        else
            slots[i] = (i + 1) * (BoardSize - 1);
    }
    return slots;
}

// Slots count row by row, so the remainder by BoardSize is the column; without the column checks a
// slot on the edge would reach into the next row. On a side of 5, slot 4 gives 3 and 9, but not 5.
std::vector<int32_t> BombNeighbours(int32_t slot)
{
    std::vector<int32_t> around;
    if (slot % BoardSize != 0)
        around.push_back(slot - 1);
    if (slot + 1 < SlotCount && slot % BoardSize != BoardSize - 1)
        around.push_back(slot + 1);
    if (slot - BoardSize >= 0)
        around.push_back(slot - BoardSize);
    if (slot + BoardSize < SlotCount)
        around.push_back(slot + BoardSize);
    return around;
}

bool IsWholeBoard(const Network::BingoInfo* board)
{
    return board != nullptr && board->slots.size() == static_cast<size_t>(SlotCount);
}

} // namespace bingo

std::string BingoNumberText(const char* key, int32_t number)
{
    const std::string format = TextManager::Instance().GetText(key);
    try
    {
        // The format is only known at run time, so a placeholder that does not fit throws; the raw
        // text is then returned instead.
        return fmt::format(fmt::runtime(format), number);
    }
    catch (const std::exception&)
    {
        return format;
    }
}

// Panel ---------------------------------------------------------------------------------------

void UIEventPanel_Bingo::AddMessageListener()
{
    UIEventPanelBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_Bingo_Info, MessageID::Event_Bingo_OnClick_GetReward,
                         MessageID::Evnet_Bingo_OnClick_SelectBox, MessageID::Event_Bingo_OnClick_SelectButton,
                         MessageID::Request_BingoData, MessageID::Request_Bingo_AllRewardData,
                         MessageID::Call_Bingo_Dim_Button})
        AddListener(id);
}

void UIEventPanel_Bingo::SetUserDataPanel(std::shared_ptr<Data_User> userData)
{
    UIEventPanelBase::SetUserDataPanel(std::move(userData));
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_Bingo>())));
}

void UIEventPanel_Bingo::SetEventData(std::shared_ptr<Data_EventBase> data)
{
    UIEventPanelBase::SetEventData(std::move(data));
}

void UIEventPanel_Bingo::OnDisable()
{
    UIEventPanelBase::OnDisable();
    OnClickSelectOutside();
}

void UIEventPanel_Bingo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIEventPanelBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Bingo_Info:
        UpdateString();
        if (auto board = data.As<Network::BingoInfo>())
        {
            BingoData = board;
            SetAllBingoRewardText(*board);
        }
        UpdateButtonActive(false);
        break;
    case MessageID::Event_Bingo_OnClick_GetReward:
        OnClickGetRewardButton();
        // No button update is sent here; the next UpdateButtonActive call with false switches the
        // buttons back.
        AllClearBingo = false;
        break;
    case MessageID::Evnet_Bingo_OnClick_SelectBox:
        // The test is for a payload being present, not for its value, so slot 0 is sent too.
        if (const auto slot = data.As<int32_t>())
        {
            auto packet = std::make_shared<Network::Packet_BingoSelectUser>();
            packet->RequestData()->slot_index = *slot;
            SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
            OnClickSelectOutside();
        }
        break;
    case MessageID::Event_Bingo_OnClick_SelectButton:
        // OnClickSelectOutside sends this same message with false, which is ignored here; it hides
        // the dim itself.
        if (const auto on = data.As<bool>(); on && *on)
            kit::Show(SelectDim, true);
        break;
    case MessageID::Request_BingoData:
        if (BingoData)
            SendMessage(MessageID::Response_BingoData, BingoData);
        break;
    case MessageID::Request_Bingo_AllRewardData:
        if (BingoData)
            SendMessage(MessageID::Response_Bingo_AllRewardData, BingoData);
        break;
    case MessageID::Call_Bingo_Dim_Button:
        if (const auto dim = data.As<bool>())
            UpdateButtonActive(*dim);
        break;
    default: break;
    }
}

// Ends a slot selection, both after a slot is picked and when the panel is disabled, so the dim is
// not left on when the panel opens again.
void UIEventPanel_Bingo::OnClickSelectOutside()
{
    SendMessage(MessageID::Event_Bingo_OnClick_SelectButton, false);
    kit::Show(SelectDim, false);
    UpdateButtonActive(false);
}

void UIEventPanel_Bingo::UpdateString()
{
    SendMessage(MessageID::Event_Bingo_UpdateString);
    if (MyCoin)
        MyCoin->SetText(TextManager::Instance().GetText("event_100days_bingo_coin") + " " +
                        GameUtil::ToNumberText(_userData ? _userData->GetItemCount(ID_Item::Event_Bingo_Coin) : 0));
}

void UIEventPanel_Bingo::SetAllBingoRewardText(const Network::BingoInfo& board)
{
    // With completed 0 the text names number 1 and the reward comes from row 0, so the table's
    // order has to follow the count.
    if (RewardText)
        RewardText->SetText(BingoNumberText("event_100days_bingo_goods_all", board.completed + 1));
    if (!RewardSlot)
        return;
    if (board.completed >= MaxAllClearCount)
    {
        RewardSlot->GameObject().SetActive(true);
        RewardSlot->Set(GameDefine::Event_Bingo_10_RewardType, GameDefine::Event_Bingo_10_RewardCount,
                        GameDefine::Event_Bingo_10_RewardCount, false, true);
        return;
    }
    const auto rows = Table_Manager::Instance().GetDataList<Table_All_bingo_list>();
    if (board.completed < 0 || static_cast<size_t>(board.completed) >= rows.size())
    {
        engine::Log::Warning("UIEventPanel_Bingo: no All_bingo_list row for " + std::to_string(board.completed) +
                             " bingos; the next reward is not shown");
        RewardSlot->GameObject().SetActive(false);
        return;
    }
    const auto& row = *rows[static_cast<size_t>(board.completed)];
    RewardSlot->GameObject().SetActive(true);
    RewardSlot->Set(row.goods_type, row.goods_id, row.goods_count, false, true);
}

// Works as a latch: once true has come in, a later false still sends true. The reward click in
// OnMessage clears AllClearBingo, so refreshing the board or closing the selection does not switch
// the buttons back early.
void UIEventPanel_Bingo::UpdateButtonActive(bool dimIsActive)
{
    if (dimIsActive || AllClearBingo)
    {
        SendMessage(MessageID::Event_Bingo_UpdateButton_Active, true);
        AllClearBingo = true;
    }
    else
        SendMessage(MessageID::Event_Bingo_UpdateButton_Active, false);
}

void UIEventPanel_Bingo::OnClickGetRewardButton()
{
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_BingoComplete>())));
}
