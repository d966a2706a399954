/*
 * Sets up what a summon test needs and gives it short ways to drive the window and observe it. The
 * constructor writes the skeleton, texts and tables, loads them, registers the templates and
 * starts the recorder. A test can still change the tables, the builder or gameEvents before it
 * calls Open, which builds the player and creates the window. After that it acts through Send and
 * Reply, which queue a message and run frames, and reads the outcome back from the recorded
 * messages. Part and Screen need Open first, because the window pointer is null until then.
 */
#pragma once
// Test support for the summon window: a few heroines of every grade, four banners, the
// window's templates, a small production skeleton and a player.

#include <memory>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/UIStateInfoManager.h"
#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "net/Packet_Base.h"
#include "shop/Gacha.h"
#include "shop/GachaTemplates.h"
#include "shop/UIGacha.h"
#include "tables/Table_Character.h"
#include "tables/Table_Content_resources.h"
#include "tables/Table_Gacha_basic.h"
#include "tables/Table_Gacha_custom_group.h"
#include "tables/Table_Gacha_step_rate.h"
#include "tables/Table_Gacha_step_tavrin_rate.h"
#include "tables/Table_Item.h"
#include "ui/GachaProductionTemplates.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/UIFrameworkTest.h"

namespace gacha_testing
{

/// The production skeleton: one slot per line, each line's three variants as skins.
inline std::string SkeletonJson()
{
    std::string slots;
    std::string skins = R"({"name":"default","attachments":{}})";
    for (int line = 1; line <= 10; ++line)
    {
        const std::string slot = "line" + std::to_string(line);
        slots += std::string(line == 1 ? "" : ",") + R"({"name":")" + slot + R"(","bone":"root"})";
        for (int g = 1; g <= 3; ++g)
        {
            // The name comes from Gacha itself, so the skeleton follows a change of the naming
            // scheme; just the slot name is spelled out here.
            const std::string skin = Gacha::LineSkinName(line, g);
            skins += R"(,{"name":")" + skin + R"(","attachments":{")" + slot + R"(":")" + skin + R"("}})";
        }
    }
    // Waits in the tests must outlast an opening plus an ending: start_cat and end_grade_3 take
    // 2.4 + 2.2 = 4.6 s together.
    return R"({"bones":[{"name":"root"}],"slots":[)" + slots + R"(],"skins":[)" + skins +
           R"(],"animations":[{"name":"start","duration":2.0},{"name":"start_cat","duration":2.4},)"
           R"({"name":"end_grade_1","duration":1.5},{"name":"end_grade_2","duration":1.8},)"
           R"({"name":"end_grade_3","duration":2.2}]})";
}

/// Heroines 1001 (N), 1002 (R), 1003 and 1004 (SR), 1005 (SSR), 1006 (UR) and 1007 (R).
/// Banner 1: normal, 300 diamonds or 2700 for ten, free video summon, tickets 6004. Banner 2:
/// limited, tickets 6003. Banner 3: custom. Banner 5: normal without odds.
template <class Base> class GachaTestOf : public Base
{
protected:
    // The base is a template parameter, so its members are not found by plain name; that is why
    // this class writes Base:: or this-> before them.
    GachaTestOf()
    {
        tables.WriteText("UISkeletons/Gacha_2_SkeletonData.json", SkeletonJson());
        // One text per line, key and value separated by a tab. The value of ui_grade2 begins with
        // a space, which the expected row labels such as "UR grade" rely on.
        Base::UseTexts(
            {{"KO", "ui_gacha_count\t{0} summon\nui_guild_left_time\t{0}:{1}:{2}\n"
                    "ui_basic_gacha_SSR_remain_num\tSSR in {0}\nui_custom_leftcountvalue\t{0}/{1}\n"
                    "msg_popup_custom_reset\treset?\nui_grade2\t grade\nui_ok\tOK\nui_cancel\tCancel\n"
                    "hero_1001\tNell\nhero_1002\tRia\nhero_1003\tSara\nhero_1004\tSiri\n"
                    "hero_1005\tSsra\nhero_1006\tUrsa\nhero_1007\tRita\nui_gacha_title\tHeroine Summon\n"
                    "ui_gacha_percentage\tOdds\nui_gacha_free\tFree (video)\nui_help\tHelp\n"
                    "ui_custom_select\tChoose a pick-up\nui_custom_reselect\tChoose again\n"
                    "ui_event_name_gacha_costdown\tSummon Sale\n"}});
        // The grade column runs from 1 (N) to 5 (UR). 1004 and 1007 have no row in the rate table
        // below, so they exist without odds.
        tables.Set<Table_Character>("id,affiliation,grade,name,image_key,image_id\n"
                                    "1001,1,1,hero_1001,aster,1001\n1002,1,2,hero_1002,brielle,1002\n"
                                    "1003,2,3,hero_1003,corra,1003\n1004,3,3,hero_1004,delphine,1004\n"
                                    "1005,4,4,hero_1005,esme,1005\n1006,5,5,hero_1006,fenna,1006\n"
                                    "1007,6,2,hero_1007,gwen,1007\n");
        // The order_num values differ from the id order on purpose of sorting: by order_num the
        // banners run 5, 1, 3, 2.
        tables.Set<Table_Gacha_basic>(
            "id,gacha_name,open_option,free_value,gacha_limit_num,gacha_type,limit_account_lv,condition_"
            "account_lv,"
            "open_tim,close_time,order_num,gacha_image,ticket_id,cost_type,cost_value,chain_cost_value,"
            "chain_ticket_id,gacha_date_string_key\n"
            "1,g1,1,1,0,1,0,0,,,10,banner_gacha_normal,6004,1,300,3000,6005,\n"
            "2,g2,1,0,0,3,0,0,,,30,banner_gacha_limit,6003,1,400,3600,6006,\n"
            "3,g3,1,0,0,2,0,0,,,20,banner_gacha_custom,6001,1,300,2700,6002,\n"
            "5,g5,1,0,0,1,0,0,,,5,banner_gacha_normal,0,101,100,1000,0,\n");
        // Row order matters: the odds test takes group 2 as index 1 of the loaded list.
        tables.Set<Table_Gacha_custom_group>("id,group,tavrin1_id\n3,1,1005\n3,2,1006\n3,3,1003\n");
        tables.Set<Table_Gacha_step_rate>("id,step_id,step_max,step_rate,reset_value\n1,1,3,300,1\n");
        // Rates are parts of a total, not percentages. Banner 1 adds up to 125 + 375 + 1500 + 3000
        // + 5000 = 10000. In banner 3, custom_group 0 marks rows common to its groups, and the
        // 3000 of one group joins them. Heroine 9999 has no row in Table_Character, which
        // exercises a rate that leads to nobody.
        tables.Set<Table_Gacha_step_tavrin_rate>(
            "id,step_id,custom_group,tavrin_id,tavrin_rate,max_value,recommend\n"
            "1,1,0,1006,125,1,1\n1,1,0,1005,375,1,0\n1,1,0,1003,1500,1,0\n1,1,0,1002,3000,1,0\n"
            "1,1,0,1001,5000,1,0\n3,1,0,1002,5000,1,0\n3,1,1,1005,3000,1,1\n3,1,2,1006,3000,1,1\n"
            "3,1,3,1003,3000,1,1\n3,1,0,9999,2000,1,0\n");
        tables.Set<Table_Item>("id,item_name,item_image_name\n6003,item_6003,icon_item_ticket\n"
                               "6004,item_6004,icon_item_ticket\n6005,item_6005,icon_item_ticket\n");
        // The keys match the cost_type values of the banners: 1 for banners 1 to 3 and 101 for
        // banner 5.
        tables.Set<Table_Content_resources>(
            "key,file_type,name,icon_file_name\n1,1,currency_name_diamond,"
            "icon_currency_diamond\n101,1,currency_name_pcash,icon_currency_pcash\n");
        // Has to follow the Set calls. A test that replaces a table afterwards calls Load again
        // before it opens anything.
        tables.Load();
        // Registration comes before any Instantiate, which finds a template by its path.
        RegisterCommonWidgetTemplates();
        RegisterGachaProductionTemplates();
        RegisterGachaTemplates();
        Base::RegisterWindow("UICurrencyTrade");
        // The manager is a singleton and outlives a single test, so state left by the previous one
        // is dropped here.
        UIStateInfoManager::Instance().Clear();
        // Per-user settings (review prompt, local summon counts) need a signed-in user.
        SaveManager::SetString(SaveManager::Key::UserID, "7");
        // Messages with these ids are recorded. An id missing here, such as
        // Call_CollectionCharacterInfo_SetValkyrieData, has to be added with Listen before the
        // action that sends it.
        recorder = Base::Record({MessageID::Request_Net_Packet,
                                 MessageID::Call_Net_Error_PopupEnable,
                                 MessageID::Event_Gacha_Request,
                                 MessageID::Call_UI_Push_Popup,
                                 MessageID::Call_UI_MessageAfterPush,
                                 MessageID::Call_Popup_ShowDialog_Error,
                                 MessageID::Call_Audio_BGMFadeOut,
                                 MessageID::Call_Audio_BGMFadeIn,
                                 MessageID::Call_InputEvent_BackKey_Lock,
                                 MessageID::Call_InputEvent_BackKey_Unlock,
                                 MessageID::Call_Audio_PlayGacha,
                                 MessageID::Call_Audio_PlayFX,
                                 MessageID::Call_InputEvent_Lock,
                                 MessageID::Call_InputEvent_Unlock,
                                 MessageID::Event_Gacha_RewardWindowAction,
                                 MessageID::Request_GameEvent_List,
                                 MessageID::Call_Popup_ShowDialog_LackPDiamond,
                                 MessageID::Call_Popup_ShowDialog_YesNo,
                                 MessageID::Event_Gacha_Single,
                                 MessageID::Event_Gacha_Multy,
                                 MessageID::Event_Gacha_ReadyFree,
                                 MessageID::Call_RewardVideo_FreeGacha,
                                 MessageID::Event_Gacha_Free,
                                 MessageID::Event_Gacha_Free2,
                                 MessageID::Call_UI_Pop});
        // Stands in for the event controller, which answers the list at once.
        recorder->SetReaction(
            [this](BusRecorder& self, const BusRecorder::Received& message)
            {
                // The list is read when the request arrives, so events a test puts into gameEvents
                // before opening the window are part of the answer.
                if (message.id == MessageID::Request_GameEvent_List)
                    self.SendMessageImmediate(MessageID::Response_GameEvent_List, gameEvents);
            });
        // Just a default: the player is not built until Open, so a test can still change the
        // builder.
        builder.Level(20);
    }

    /// Builds the player and opens the summon window.
    void Open()
    {
        player = builder.Build();
        // The signed-in user and the fixture share one Data_User, so a change made through player
        // is seen by both.
        this->user->User = player;
        window = engine::Templates::Instantiate("UI/UIGacha", Parent());
        // A failed ASSERT returns from Open alone and the calling test goes on, with window still
        // null.
        ASSERT_NE(window, nullptr);
        // Sent after the window is created, since a message sent earlier would find no window to
        // receive it.
        recorder->SendMessageImmediate(MessageID::Event_Info_UserData, engine::Payload(player));
        this->RunFrames(2);
        // Drops what the opening itself sent, so counts in a test start from zero.
        recorder->Clear();
    }
    void Send(MessageID id, engine::Payload data = {})
    {
        // The message is queued, not delivered at once. Two frames leave room for its delivery and
        // for a message queued in answer to it.
        recorder->SendMessage(id, std::move(data));
        this->RunFrames(2);
    }
    /// Delivers the messages queued for after a push, as the window stack would.
    void DeliverAfterPush()
    {
        // The deliveries are collected first, so the loop over the recorded messages is over
        // before sending can add new ones. Nothing is removed from the record: a second call
        // without a Clear in between sends the same deliveries again.
        std::vector<std::shared_ptr<Msg_DeliveryData>> deliveries;
        for (const auto& m : recorder->Messages())
            if (m.id == MessageID::Call_UI_MessageAfterPush)
                if (auto delivery = m.data.template As<Msg_DeliveryData>())
                    deliveries.push_back(delivery);
        for (const auto& delivery : deliveries)
            recorder->SendMessage(delivery->SendMessageID, delivery->SendMessageData);
        this->RunFrames(2);
    }
    /// Runs the heroine introduction to its end, tapping skip as a player would.
    bool FinishIntroduction()
    {
        return this->RunUntil(1200,
                              [&]
                              {
                                  // A recorded popup push counts as the end of the introduction.
                                  // One left over from an earlier step would end the wait at once,
                                  // so clear the recorder before the summon.
                                  for (const auto& m : recorder->Messages())
                                      if (m.id == MessageID::Call_UI_Push_Popup)
                                          return true;
                                  // Skip is pressed at every check until the push appears, because
                                  // one press need not finish an introduction of several heroines.
                                  if (auto* widget = Screen()->GachaReward.Get())
                                      widget->OnClickSkip();
                                  return false;
                              });
    }
    /// Where the screen and the popups are opened.
    virtual engine::GameObject* Parent() { return this->canvasObject; }
    template <class T> T* Part() const { return window->template GetComponentInChildren<T>(true); }
    UIGacha* Screen() const { return Part<UIGacha>(); }

    std::vector<std::shared_ptr<Network::Packet_Base>> Packets() const
    {
        // Holds the very packets that were sent, in sending order, so a test can inspect one or
        // pass it on. Requests with other data are left out.
        std::vector<std::shared_ptr<Network::Packet_Base>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == MessageID::Request_Net_Packet)
                if (auto packet = m.data.template As<Network::Packet_Base>())
                    out.push_back(packet);
        return out;
    }
    std::vector<std::string> Requests() const
    {
        std::vector<std::string> out;
        for (const auto& packet : Packets())
            out.push_back(packet->WebPath);
        return out;
    }
    /// The values of every message `id` that carried one of type T, in order.
    template <class T> std::vector<T> Values(MessageID id) const
    {
        // Messages whose data is of another type are skipped, so the result can be shorter than
        // the recorder's Count for the same id.
        std::vector<T> out;
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                if (const T* v = m.data.template As<T>())
                    out.push_back(*v);
        return out;
    }
    /// Answers `packet` as the server and the reply applier would.
    template <class P> void Reply(std::shared_ptr<P> packet, const std::string& json)
    {
        packet->SetResponseJsonText(json);
        // The cast gives the payload the base type, the same type under which Packets reads a
        // packet back.
        Send(MessageID::Response_Net_Packet,
             engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
    }

    // Shared with the answers to Request_GameEvent_List, so it is never null, just empty by
    // default.
    std::shared_ptr<std::vector<EventController::GameEventInfo>> gameEvents =
        std::make_shared<std::vector<EventController::GameEventInfo>>();
    model_testing::FixtureTables tables;
    model_testing::PlayerBuilder builder;
    std::shared_ptr<Data_User> player;
    // Not owned through this pointer; null until Open has created the window.
    engine::GameObject* window = nullptr;
    BusRecorder* recorder = nullptr;
};

using GachaTest = GachaTestOf<ui_testing::UIFrameworkTest>;

} // namespace gacha_testing
