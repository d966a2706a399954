/*
 * Builds a complete popup environment in the constructor: texts and tables first, then the widget
 * templates, the player, the window loader and the recorder. A test opens a popup with Push,
 * reaches it with Top, answers its requests with Reply, and reads the traffic back with Sent or
 * Ids. The helpers share the recorder, which both sends messages and keeps them, and the loader,
 * whose window list gives the top popup. Push and Reply run frames before they return, so a test
 * can check the result directly.
 */
#pragma once
// Test support for the reward popups: a player with currencies, the texts the popups read,
// the window stack and a recorder of what the popups send.

#include <memory>
#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "missions/MissionTemplates.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Content_resources.h"
#include "tables/Table_Item.h"
#include "tables/Table_Rest_reward.h"
#include "tables/Table_Shop.h"
#include "net/Packet_Base.h"
#include "net/UserInfo.h"
#include "ui/UICommonTemplates.h"
#include "ui/UILoader.h"
#include "ui/testing/UIFrameworkTest.h"

namespace reward_testing
{

// Converts a derived packet pointer to the base pointer type that Reply puts on the bus and Sent
// reads back. The result shares ownership with the caller's pointer, so the packet itself is not
// copied.
inline std::shared_ptr<Network::Packet_Base> AsBase(std::shared_ptr<Network::Packet_Base> packet)
{
    return packet;
}

/// The popups' texts in Korean, the exchange's shop row, the welcome-back rows and a window
/// stack under the canvas; the player is signed in.
template <class Base> class RewardTestOf : public Base
{
protected:
    RewardTestOf()
    {
        // Base is a template parameter, so inherited names need Base:: or this-> to be found. In
        // each entry a tab parts key from text, and places such as {0} stay unfilled until a popup
        // formats them.
        Base::UseTexts({{"KO", "ui_popup_lackdia_title\tNot enough diamonds\n"
                         "ui_popup_token_slot_title\tUnlock slot\n"
                         "maze_ui_potion_change_title\tRevival potion\n"
                         "maze_ui_ticket_change_title\tMaze tickets\n"
                         "ui_popup_lackdia_gacha\tConvert {0} paid into {1}\n"
                         "ui_popup_lackpdia\tNot enough paid\n"
                         "ui_popup_lackdia_formationExpUp\tFormation {0} into {1}\n"
                         "ui_popup_lackdia_productionSlotBuy\tSlot {0} into {1}\n"
                         "maze_ui_potion_check\tBuy a potion?\n"
                         "maze_ingame_potion_change\tBuy a potion and revive?\n"
                         "maze_ui_ticket_change_expl\t{0} diamonds for {1} tickets\n"
                         "ui_time_remaining\tLeft\n"
                         "ui_time_day_hour\t{0}d {1}h\n"
                         "ui_time_hour\t{0}h\n"
                         "ui_rest_days\tAway {0} days\n"
                         "ui_rest_title\tWelcome Back\n"
                         "ui_rest_default\tDefault\n"
                         "ui_rest_select\tChoose one\n"
                         "ui_rest_taken\tTaken\n"
                         "ui_mail_title\tMailbox\n"
                         "ui_mail_receive\tReceive\n"
                         "ui_mail_receive_all\tReceive All\n"
                         "ui_mail_empty\tNo mail\n"
                         "ui_erel_line1\tMail for you, commander.\n"
                         "ui_ok\tOK\n"
                         "ui_cancel\tCancel\n"
                         "currency_name_diamond\tDiamond\n"
                         "currency_name_cash_diamond\tPaid Diamond\n"
                         "currency_name_gold\tGold\n"
                         "currency_name_heart\tStamina\n"
                         "currency_name_pvp_ticket\tArena Ticket\n"
                         "maze_ticket_name\tMaze Ticket\n"
                         "item_name_110\tEther Chip\n"
                         "item_name_3001\tRevival Potion\n"}});
        // Key 1 occurs twice, as diamond with file_type 1 and as maze ticket with file_type 11, so
        // a row is identified by both columns and not by key alone.
        tables.Set<Table_Content_resources>("key,name_description,file_type,name,icon_file_name\n"
                                            "1,diamond,1,currency_name_diamond,icon_currency_diamond\n"
                                            "2,gold,1,currency_name_gold,icon_currency_gold\n"
                                            "3,heart,1,currency_name_heart,icon_currency_heart\n"
                                            "11,pvp_ticket,1,currency_name_pvp_ticket,icon_currency_pvp_ticket\n"
                                            "101,cash_diamond,1,currency_name_cash_diamond,icon_currency_cash_diamond\n"
                                            "1,maze ticket,11,maze_ticket_name,icon_maze_ticket\n");
        tables.Set<Table_Item>("id,item_name,item_image_name\n110,item_name_110,icon_item_ether_piece\n"
                               "3001,item_name_3001,icon_item_maze_revival_potion\n");
        // Row 3306 sells one of item 3001, the id the item table above names, at a price of 100.
        // Changing the id in one table means changing it in the other.
        tables.Set<Table_Shop>("id,money_type,price,goods1_type,goods1_id,goods1_count\n"
                               "3306,1,100,6,3001,1\n");
        std::string rows = "index,stamina_count,gold_count,pvpticket_count,ether_chip_count\n";
        // Amounts grow with the row index so that each row is distinguishable: row 3 is
        // "3,30,300,3,103". The 100 added to the chip count keeps it different from the ticket
        // count of the same row.
        for (int k = 1; k <= 15; ++k)
            rows += std::to_string(k) + "," + std::to_string(10 * k) + "," + std::to_string(100 * k) + "," +
                    std::to_string(k) + "," + std::to_string(k + 100) + "\n";
        tables.Set<Table_Rest_reward>(rows);
        // Comes after the four Set calls so that one load covers them all.
        tables.Load();
        RegisterCommonWidgetTemplates();
        RegisterMissionTemplates();
        player = std::make_shared<Data_User>();
        player->SetLoginData(Network::UserInfo{});
        // The fixture and the user object hold the same Data_User, so a change a test makes
        // through player is what code reading user->User sees.
        this->user->User = player;
        windows = engine::GameObject::Create("Windows", this->canvasObject);
        engine::ui::RectTransform::Of(*windows).StretchToParent();
        loader = windows->AddComponent<UILoader>();
        // Sent filters on Request_Net_Packet, so that id has to stay in this list.
        recorder = Base::Record({MessageID::Request_Net_Packet, MessageID::Call_UI_Pop, MessageID::Call_UI_Push_Popup,
                           MessageID::Call_Popup_ShowDialog_Reward, MessageID::Call_Popup_ShowDialog_Error,
                           MessageID::Call_Popup_ShowDialog_LackGold, MessageID::Call_Popup_ShowDialog_LackDiamond,
                           MessageID::Call_Popup_ShowDialog_LackPDiamond, MessageID::Call_Net_Error_PopupEnable,
                           MessageID::Event_CurrencyTrade_Enter});
        // Gives the loader added above one frame before the lobby is announced as shown. That
        // announcement is not among the recorded ids.
        this->RunFrames(1);
        MessageManager::Instance().SendImmediate(MessageID::Event_UI_Showed, nullptr, std::string("UILobby_01"));
    }

    /// Pushes popup `name` as a caller does, with `message` delivered after the push.
    void Push(const std::string& name, MessageID message = MessageID::None, engine::Payload payload = {})
    {
        recorder->SendMessage(MessageID::Call_UI_Push_Popup, engine::Payload(name));
        // With the default MessageID::None only the push goes out. Otherwise the message travels
        // wrapped in a Msg_DeliveryData, sent after the push it belongs to.
        if (message != MessageID::None)
            recorder->SendMessage(MessageID::Call_UI_MessageAfterPush,
                                  engine::Payload(std::make_shared<Msg_DeliveryData>(message, std::move(payload))));
        this->RunFrames(6);
    }
    // The last entry of the loader's list is the top window; the result is null when no window is
    // open.
    engine::GameObject* Top() const
    {
        const auto list = loader->WindowList();
        return list.empty() ? nullptr : list.back();
    }
    /// The reply of `packet` read from `json`, delivered as the network layer does.
    template <class P> void Reply(std::shared_ptr<P> packet, const std::string& json, MessageID answer = MessageID::Response_Net_Packet)
    {
        // An empty json skips parsing and delivers the packet as it is. If parsing fails, the
        // assertion leaves Reply before anything is sent, but the calling test goes on running.
        if (!json.empty())
            ASSERT_TRUE(packet->SetResponseJsonText(json)) << json;
        recorder->SendMessage(answer, AsBase(packet));
        this->RunFrames(2);
    }
    // Returns the recorded request packets in the order they were recorded, leaving out the other
    // messages.
    std::vector<std::shared_ptr<Network::Packet_Base>> Sent() const
    {
        std::vector<std::shared_ptr<Network::Packet_Base>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == MessageID::Request_Net_Packet)
                out.push_back(m.data.As<Network::Packet_Base>());
        return out;
    }
    // Keeps order and repeats, so a test can compare the whole sequence of recorded messages.
    std::vector<MessageID> Ids() const
    {
        std::vector<MessageID> out;
        for (const auto& m : recorder->Messages())
            out.push_back(m.id);
        return out;
    }

    // A member and not a local of the constructor, so that it lives as long as the fixture.
    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> player;
    // These three are plain pointers that own nothing and stay null until the constructor body
    // sets them.
    engine::GameObject* windows = nullptr;
    UILoader* loader = nullptr;
    BusRecorder* recorder = nullptr;
};

using RewardTest = RewardTestOf<ui_testing::UIFrameworkTest>;

} // namespace reward_testing
