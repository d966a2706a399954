/*
 * Buys a new maze buff offer through the server. A click compares the player's diamonds with the
 * configured price, then either opens the shortage popup or posts a request and remembers it in
 * _pending. OnMessage looks up network answers in that list, and only a successful answer to a
 * remembered request sends the message that resets the offer.
 */
#include "battle/view/panels/UIBattleMazeBuffSelection_ButtonReset.h"

#include <algorithm>
#include <utility>
#include "resources/ResourceLoad.h"
#include "core/WindowUIName.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "net/Packet_DungeonBuffReset.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Maze_random_buff.h"
#include "ui/UISprite.h"

using ID = MessageID;

void UIBattleMazeBuffSelection_ButtonReset::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    if (ResetCost)
        ResetCost->SetText(
            GameUtil::ToNumberText(GameDefine::Instance().ServerSetting.dungeon_buff_reset_cash));
}

void UIBattleMazeBuffSelection_ButtonReset::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(ID::Response_Net_Packet);
    AddListener(ID::Response_Net_Error);
}

void UIBattleMazeBuffSelection_ButtonReset::OnClickImpl()
{
    const int32_t cost = GameDefine::Instance().ServerSetting.dungeon_buff_reset_cash;
    // Holding exactly the price is enough: at a price of 100, 100 diamonds post the request and 99
    // open the popup, as does missing user data.
    if (!_userData || _userData->Diamond() < cost)
    {
        SendMessage(ID::Call_UI_Push_Popup, engine::Payload(std::string(WindowUIName::ShopDiaLackOkPopup)));
        return;
    }
    auto packet = std::make_shared<Network::Packet_DungeonBuffReset>();
    // Remembered before it is sent, so an answer arriving during the send would already be
    // recognised.
    _pending.push_back(packet);
    SendMessage(ID::Request_Net_Packet, engine::Payload(packet));
}

void UIBattleMazeBuffSelection_ButtonReset::OnMessage(MessageID msgID, MessageListener* sender,
                                                      const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != ID::Response_Net_Packet && msgID != ID::Response_Net_Error)
        return;
    // Only the answers to this button's own requests: another screen's re-roll reply, or any
    // other reply, must not give a free offer.
    const auto packet = data.As<Network::Packet_Base>();
    // Matched by object identity, not by packet type; a null packet matches nothing.
    const auto own =
        std::find_if(_pending.begin(), _pending.end(),
                     [&packet](const auto& mine) { return packet && mine.get() == packet.get(); });
    if (own == _pending.end())
        return;
    // Erased on success and error alike, so a repeated answer to the same request finds no entry.
    _pending.erase(own);
    if (msgID == ID::Response_Net_Packet)
        SendMessage(ID::Call_Battle_Maze_SelectionBuffsReset);
}
