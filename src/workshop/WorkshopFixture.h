/*
 * Sets up a workshop that runs without a server. The constructor loads texts and tables, registers
 * the templates, stocks the builder and starts the recorder; Open then builds the player from the
 * builder and creates the workshop, so changes to the builder have to come before it. Tests send
 * messages through the recorder and read back what the workshop sent with Requests and Toasts. The
 * player and the workshop are null until Open has run.
 */
#pragma once
// Test support for the workshop: a small research book (faction 1 with two pages, faction 3
// with one), its costs, step bonuses and page rewards, the workshop's templates and a player.

#include <memory>
#include <string>
#include <vector>

#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "model/Data_Affiliation.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "net/Packet_Base.h"
#include "tables/Table_Content_resources.h"
#include "tables/Table_House.h"
#include "tables/Table_House_rewrad.h"
#include "tables/Table_House_step_bonus.h"
#include "tables/Table_House_type_cost.h"
#include "tables/Table_Item.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/UIFrameworkTest.h"
#include "workshop/UIWorkshopAffiliationWindow.h"
#include "workshop/UIWorkshopTapHost.h"
#include "workshop/WorkshopTemplates.h"

namespace workshop_testing
{

/// Faction 1: page 1 holds runes 11 (cell 1_1, chance 10000), 12 (2_1, 5000) and 13 (1_2,
/// 3000); page 2 holds 21 and 22. Faction 3: page 1 holds rune 31. Every rune costs, at level
/// L, 1000 x (L + 1) gold, L + 1 of item 110 and 2 of item 4. Page step bonuses: attack 200
/// plus 10 a level. The player holds 50000 gold, 20 of item 110 and 20 of item 4.
template <class Base> class WorkshopTestOf : public Base
{
protected:
    WorkshopTestOf()
    {
        // Each line is a key, a tab and the text. The texts are short and distinct because tests
        // compare them literally, such as "max level" for a toast.
        Base::UseTexts({{"KO", "ui_popup_lackmaterial\tlack {0}\nitem_110\tEther\nitem_4\tRosemary Dust\n"
                         "ui_rune_pagelock\tpage locked\nui_lab_rune_max_level_notice\tmax level\n"
                         "ui_rune_bonus_first\tfirst {0} {1}\nui_rune_bonus_levelup\tup {0} {2} to {3} {5}\n"
                         "ui_rune_bonus\tbonus {0} {2}\nui_attack\tAttack\nui_grade\t p\n"
                         "ui_runestudy_succeed\tsucceeded\nui_runestudy_failed\tfailed\n"
                         "ui_rune_study\tStudy\nui_rune_auto_study\tAuto Study\nui_rune_success_rate\tSuccess\n"
                         "ui_rune_page_reward\tPage Reward\nui_research_heraldry\tResearch\n"
                         "ui_fragment_decomposition\tGrinder\nui_title_tavrin_reset\tReset\ntrans_name\tTranscend\n"
                         "ui_rune_auto_study_start\tStart\nui_cancel\tCancel\nui_hp\tHP\n"
                         "ui_continuous_enhance\t levels\nui_continuous_enhance_to\t times\n"
                         "faction_name_rosemary\tRosemary\nui_rune_research_completed\t{0} research\n"}});
        tables.Set<Table_House>("id,affiliation,page_number,icon_file,attribution,attribution_value,percent,position,house_type\n"
                                "11,1,1,icon_rune_1,1,10,10000,1_1,1\n12,1,1,icon_rune_2,4,100,5000,2_1,1\n"
                                "13,1,1,icon_rune_3,1,10,3000,1_2,1\n21,1,2,icon_rune_1,1,20,10000,1_1,1\n"
                                "22,1,2,icon_rune_2,4,200,10000,2_1,1\n31,3,1,icon_rune_1,1,10,10000,1_1,1\n");
        std::string costs = "house_type,house_lv,base_item_count,material_item_id,material_count,gold\n";
        // Seven rows, for the steps from level 0 up to level 7. The last one, at level 6, asks for
        // 7 of item 110, 2 of item 4 and 7000 gold; level 7 has no row, as nothing follows it.
        for (int level = 0; level <= 6; ++level)
            costs += "1," + std::to_string(level) + "," + std::to_string(level + 1) + ",4,2," +
                     std::to_string(1000 * (level + 1)) + "\n";
        tables.Set<Table_House_type_cost>(costs);
        // The second page of faction 1 differs from the others: its bonus starts at 300 instead of
        // 200.
        tables.Set<Table_House_step_bonus>("affiliation,page_number,attribution,attribution_value,addition_value\n"
                                           "1,1,1,200,10\n1,2,1,300,10\n3,1,1,200,10\n");
        // A row holds three rewards, each as type, id and count. The first page of faction 1 gives
        // (2, 0, 10000), (6, 4, 5) and (1, 0, 50).
        tables.Set<Table_House_rewrad>(
            "affiliation,page_number,reward_type1,reward_id1,reward_count1,reward_type2,reward_id2,reward_count2,"
            "reward_type3,reward_id3,reward_count3\n1,1,2,0,10000,6,4,5,1,0,50\n1,2,2,0,20000,6,4,10,1,0,100\n"
            "3,1,2,0,10000,6,6,5,1,0,50\n");
        tables.Set<Table_Item>("id,item_name,item_image_name\n110,item_110,icon_item_ether_piece\n"
                               "4,item_4,icon_item_faction_material_rosemary\n");
        tables.Set<Table_Content_resources>(
            "key,file_type,name,icon_file_name\n1,2,faction_name_rosemary,icon_faction_rosemary\n"
            "3,2,faction_name_fairysong,icon_faction_fairysong\n");
        // Comes after the last Set, when the text of all the tables is in place.
        tables.Load();
        RegisterCommonWidgetTemplates();
        RegisterWorkshopTemplates();
        // This only fills the builder, so a test can still override a value, for instance with
        // less gold, until Open builds the player.
        builder.Gold(50000).Item(110, 20).Item(4, 20);
        // The messages the tests count or read back. A test that looks for another id has to have
        // it recorded too, or an expected count of zero would prove nothing.
        recorder = Base::Record({MessageID::Request_Net_Packet, MessageID::Call_Popup_ShowToast,
                           MessageID::Call_Popup_ShowDialog_LackGold, MessageID::Call_UI_Push_Popup,
                           MessageID::Call_UI_MessageAfterPush, MessageID::Event_Workshop_Affiliation_Click_Tap,
                           MessageID::Call_Help_Index_Change, MessageID::Call_WindowBackButton_ChangeTextKey,
                           MessageID::Event_Workshop_Affiliation_RuneUpgradeResultUIApply,
                           MessageID::Event_Workshop_Affiliation_StudyError, MessageID::Call_Popup_ShowDialog_Reward,
                           MessageID::Call_InputEvent_Lock, MessageID::Call_InputEvent_Unlock,
                           MessageID::Event_Workshop_Affiliation_AutoStudy_StudyEnd, MessageID::Call_UI_Pop,
                           MessageID::Request_GameEvent_List});
        // Stands in for the event controller, which answers the list at once.
        recorder->SetReaction(
            [this](BusRecorder& self, const BusRecorder::Received& message)
            {
                // Sent immediately, so the list arrives while the request is still being handled.
                // A test that sets its own reaction replaces this one and has to answer the
                // request itself.
                if (message.id == MessageID::Request_GameEvent_List)
                    self.SendMessageImmediate(MessageID::Response_GameEvent_List, gameEvents);
            });
    }

    /// Builds the player and opens the workshop without a tab.
    void Open()
    {
        // The same object goes to the user and to the tests, so a change made through player is
        // what the workshop reads.
        player = builder.Build();
        this->user->User = player;
        workshop = engine::Templates::Instantiate("UI/UIWorkshop_Main_Reset_new", Parent());
        ASSERT_NE(workshop, nullptr);
        // Sent after the workshop is created, as its parts can only hear the message once they
        // exist, and immediately, so the data is there before the first frames run.
        recorder->SendMessageImmediate(MessageID::Event_Info_UserData, engine::Payload(player));
        this->RunFrames(2);
        // Drops what opening itself sent, so counts start with the test's own actions.
        recorder->Clear();
    }
    /// Opens the workshop on the research tab.
    void OpenResearch()
    {
        Open();
        Send(MessageID::Event_Workshop_ChangedTap, UIWorkshopTap::Affiliation);
        this->RunFrames(2);
        recorder->Clear();
    }
    // The message is queued, and two frames pass so that it is delivered and its direct effects
    // are done before the caller checks them.
    void Send(MessageID id, engine::Payload data = {})
    {
        recorder->SendMessage(id, std::move(data));
        this->RunFrames(2);
    }
    /// Where the workshop is opened.
    virtual engine::GameObject* Parent() { return this->canvasObject; }
    // Searches the factions in turn and gives null when none of them has the rune. It reads the
    // player, so Open has to come first.
    std::shared_ptr<Data_Affiliation::Rune> Rune(int32_t id) const
    {
        for (int faction = 1; faction <= 6; ++faction)
            if (auto model = player->GetAffiliationData(static_cast<Type_Affiliation>(faction)))
                if (auto rune = model->GetRune(id))
                    return rune;
        return nullptr;
    }
    // The payload is the rune object from the player's model and not its id, so an id absent from
    // the model sends a null rune.
    void Select(int32_t id) { Send(MessageID::Event_Workshop_Affiliation_Click_Rune, engine::Payload(Rune(id))); }

    UIWorkshopTapHost* Host() const { return workshop->GetComponentInChildren<UIWorkshopTapHost>(true); }
    // Searches below the workshop, so it can be called only after Open. Callers use the result
    // directly, which makes a part missing from the template a crash in the test.
    template <class T> T* Part() const { return workshop->template GetComponentInChildren<T>(true); }
    UIWorkshopAffiliationWindow* Research() const { return Part<UIWorkshopAffiliationWindow>(); }

    /// The web paths of the requests sent so far.
    std::vector<std::string> Requests() const
    {
        // Covers the time since the last Clear, in the order sent. Messages whose payload is not a
        // packet are passed over.
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == MessageID::Request_Net_Packet)
                if (auto packet = m.data.As<Network::Packet_Base>())
                    out.push_back(packet->WebPath);
        return out;
    }
    std::vector<std::string> Toasts() const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == MessageID::Call_Popup_ShowToast)
                if (const auto* text = m.data.As<std::string>())
                    out.push_back(*text);
        return out;
    }

    // Shared by pointer with the reply to the list request and never null, so the default answer
    // is an empty list; a test adds its events here before the workshop asks.
    std::shared_ptr<std::vector<EventController::GameEventInfo>> gameEvents =
        std::make_shared<std::vector<EventController::GameEventInfo>>();
    model_testing::FixtureTables tables;
    model_testing::PlayerBuilder builder;
    // Null until Open, which replaces it with a newly built player each time it is called.
    std::shared_ptr<Data_User> player;
    engine::GameObject* workshop = nullptr;
    BusRecorder* recorder = nullptr;
};

using WorkshopTest = WorkshopTestOf<ui_testing::UIFrameworkTest>;

} // namespace workshop_testing
