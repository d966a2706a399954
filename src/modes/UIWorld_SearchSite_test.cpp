// The exploration cards on the world window's search tab and the status list over fixture
// worlds: the card faces, the count down on the frame clock, the instant completion's price
// and its dialog, the daily limit, the completion reply of each world, the list's scrolling
// and the party a row hands to the result popup.

#include "modes/UIWorld_SearchSite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "game/GameDefine.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "modes/ModesTemplates.h"
#include "modes/UISearchReward.h"
#include "modes/UISearchStatus_List_World.h"
#include "modes/UISearchStatus_List_WorldItem.h"
#include "modes/UIWorldWindow.h"
#include "modes/UIWorld_TabControl.h"
#include "net/Packet_WorldSearchComplete.h"
#include "net/UserActivityInfo.h"
#include "tables/Table_Stage.h"
#include "tables/Table_World.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using namespace std::chrono_literals;
using M = MessageID;

// Sets up one player on generated worlds with a fixed clock, and records outgoing messages. A test
// calls `Load` first, since `OpenWindow` sends the player it builds, and then moves a search along
// with `SetSearch`. The helpers below read the recorder, so `recorder->Clear()` marks where the
// next step starts to count.
class SearchSiteTest : public ui_testing::UIFrameworkTest
{
protected:
    SearchSiteTest()
    {
        // The lambda reads `now` each time it is called and keeps `this`, so the destructor has to
        // take the clock back before the fixture goes away.
        engine::Time::SetUtcClock([this] { return now; });
        UseTexts({{"KO", "ui_search_count_notice\tNo searches left\nworld_name_1\tMeadow\nworld_search_limit_3\tClear world 3 first\n"
                         "ui_searching\tSearching\nui_search_complete\tDone\nui_search_time\tTime\n"
                         "ui_search_impossible\tLocked\nui_popup_lackdia\tNot enough diamonds\n"}});
        RegisterModesTemplates();
        // Five searches a day, set on a shared singleton: the destructor puts it back to 0 so
        // later tests do not inherit the limit.
        GameDefine::Instance().ServerSetting.world_daily_limit = 5;
        // Only these five IDs are recorded here; a test that needs another one makes a second
        // recorder.
        recorder = Record({M::Request_Net_Packet, M::Call_Popup_ShowToast, M::Call_UI_Push_Popup,
                           M::Call_UI_MessageAfterPush, M::Call_Popup_ShowDialog_ImmediatelyComplete});
    }
    ~SearchSiteTest() override
    {
        GameDefine::Instance().ServerSetting.world_daily_limit = 0;
        engine::Time::ResetWallClocks();
    }

    /// Worlds 1 to `worlds` (world n: level 10·(n − 1) + 1, 90-minute searches) with Beginner
    /// stages n01 and n02; the player has cleared the stages in `cleared`.
    void Load(int worlds, int32_t level, const std::vector<int32_t>& cleared, int32_t done = 0)
    {
        // `local_affiliation` is left out of the header, which is why the first test expects no
        // emblem.
        std::string rows = "id,local_name,local_attackpoint,local_enter_level,local_search_time,reserch_limit_string\n";
        std::string stages = "id,world_id,stage_type\n";
        for (int id = 1; id <= worlds; ++id)
        {
            // World 1 asks for level 1, world 2 for level 11 and world 3 for level 21.
            const std::string n = std::to_string(id);
            rows += n + ",world_name_" + n + ",1000," + std::to_string(10 * (id - 1) + 1) + ",90,world_search_limit_" +
                    n + "\n";
            // World 3 gets 301 and 302 in that order, so 302 is the stage that unlocks it.
            stages += n + "01," + n + ",2\n" + n + "02," + n + ",2\n";
        }
        tables.Set<Table_World>(rows);
        tables.Set<Table_Stage>(stages);
        tables.Load();
        player = builder.Level(level).Build();
        for (int32_t stage : cleared)
            player->SetStageState(stage, 1);
        auto activity = std::make_shared<Network::UserActivityInfo>();
        // Searches already used today; passing 5 meets the limit set in the constructor.
        activity->daily_world_count = done;
        player->SetActivityInfo(activity);
        user->User = player;
    }
    void OpenWindow()
    {
        window = engine::Templates::Instantiate("UI/UIWorld", canvasObject);
        RunFrames(1);
        // The window has to exist before the player is sent, because it draws from these
        // broadcasts and would miss earlier ones.
        Send(M::Event_Info_UserData, player);
        Send(M::Event_World_Tab_Change, false);
        RunFrames(1);
        // Drops what opening the window sent, so tests count only their own messages.
        recorder->Clear();
    }
    UIWorld_SearchSite* Card(int world) const
    {
        // Worlds count from 1 and `Sites` from 0: world 3 is `Sites[2]`.
        return window->GetComponent<UIWorld_TabControl>()->Sites[static_cast<size_t>(world - 1)].Get();
    }
    /// Puts world `id`'s search at `eta` seconds left with `heroes`, and redraws.
    void SetSearch(int32_t id, int32_t eta, std::vector<int32_t> heroes = {1, 2})
    {
        Network::WorldInfo info;
        info.world_id = id;
        info.eta = eta;
        info.search_hero_ids = std::move(heroes);
        // The record is changed first, since the broadcast that follows makes the cards redraw
        // from it. The frame run afterwards already counts towards a running search.
        player->SetWorldInfo(info);
        Send(M::Event_InfoUpdate_UserData, player);
        RunFrames(1);
    }
    bool Face(int world, const char* face) const
    {
        // `ActiveSelf` looks at the child's own switch, so the answer does not depend on whether
        // the window is shown.
        return Card(world)->GameObject().Find(face)->ActiveSelf();
    }
    std::vector<std::string> Toasts() const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowToast)
                out.push_back(*m.data.As<std::string>());
        return out;
    }
    std::vector<std::string> Pushed() const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_UI_Push_Popup)
                out.push_back(*m.data.As<std::string>());
        return out;
    }
    std::vector<std::shared_ptr<Network::Packet_WorldSearchComplete>> Completions() const
    {
        // Other requests are passed over: the cast is null for a packet of another type.
        std::vector<std::shared_ptr<Network::Packet_WorldSearchComplete>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                if (auto p = std::dynamic_pointer_cast<Network::Packet_WorldSearchComplete>(m.data.As<Network::Packet_Base>()))
                    out.push_back(p);
        return out;
    }
    std::shared_ptr<Msg_Popup> Dialog() const
    {
        // Gives the first dialog since the last clear, so a loop has to clear between rounds or it
        // would look at an old price.
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowDialog_ImmediatelyComplete)
                return m.data.As<Msg_Popup>();
        return nullptr;
    }
    std::shared_ptr<UISearchReward::ReSearchInfo> Result() const
    {
        // The after-push message serves the party popup as well, with a table row inside; the
        // nested checks let only a result's info through.
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_UI_MessageAfterPush)
                if (auto delivery = m.data.As<Msg_DeliveryData>())
                    if (auto info = delivery->SendMessageData.As<UISearchReward::ReSearchInfo>())
                        return info;
        return nullptr;
    }
    static void Reply(int32_t world)
    {
        auto packet = std::make_shared<Network::Packet_WorldSearchComplete>(world);
        // The reply names the world and an eta of −1 but no heroes, so a party in the result must
        // come from what the card or row kept. `ASSERT_TRUE` returns from the function on failure,
        // which is why this one is `void`.
        ASSERT_TRUE(packet->SetResponseJsonText("{\"world\":{\"world_id\":" + std::to_string(world) + ",\"eta\":-1}}"));
        Send(M::Response_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
    }
    static void Send(M id, engine::Payload data = {}) { MessageManager::Instance().SendImmediate(id, nullptr, data); }

    std::chrono::system_clock::time_point now = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + 12h;
    model_testing::FixtureTables tables;
    model_testing::PlayerBuilder builder;
    std::shared_ptr<Data_User> player;
    engine::GameObject* window = nullptr;
    BusRecorder* recorder = nullptr;
};

TEST_F(SearchSiteTest, CardFacesFollowTheLockAndTheSearchState)
{
    // Level 30 is enough for all three worlds; only stage 302 is missing, so the lock on world 3
    // can come only from the stage.
    Load(3, 30, {102, 202});
    OpenWindow();
    // World 3's last Beginner stage is not cleared: locked whatever the level.
    EXPECT_TRUE(Face(3, "Lock"));
    EXPECT_EQ(Card(3)->TMP_Percent->GetText(), "0%");
    EXPECT_EQ(Card(3)->TMP_Status->GetText(), "Locked");
    // An idle card shows the search length.
    EXPECT_TRUE(Face(1, "Search"));
    EXPECT_EQ(Card(1)->TMP_Time->GetText(), "01:30:00");
    EXPECT_EQ(Card(1)->TMP_Status->GetText(), "Time");
    EXPECT_EQ(Card(1)->TMP_Name->GetText(), "1. Meadow");
    ASSERT_TRUE(Card(1)->Image_Mark);
    EXPECT_FALSE(Card(1)->Image_Mark->GameObject().ActiveSelf()) << "a world of no known faction shows no empty emblem";

    SetSearch(1, 600);
    EXPECT_TRUE(Face(1, "ImmediComplete"));
    EXPECT_FALSE(Face(1, "Search"));
    EXPECT_EQ(Card(1)->TMP_Time->GetText(), "00:10:00");
    // No time left but a party still on record means finished, not idle. The zero and the second 4
    // drop out of the card's list.
    SetSearch(2, 0, {4, 4, 0, 5});
    EXPECT_TRUE(Face(2, "Complete"));
    EXPECT_EQ(Card(2)->TMP_Time->GetText(), "00:00:00");
    EXPECT_EQ(Card(2)->HeroIDList(), (std::vector<int32_t>{4, 5}));

    Card(3)->OnClickLock();
    RunFrames(1);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Clear world 3 first"}));
}

TEST_F(SearchSiteTest, OneSecondLeftTurnsFinishedOnTheFrameClockWithoutARequest)
{
    Load(1, 1, {102});
    OpenWindow();
    SetSearch(1, 1);
    EXPECT_EQ(Card(1)->TMP_Time->GetText(), "00:00:01");
    // 30 frames stay short of a second; the next 31 carry the count past it, together with the
    // frame that `SetSearch` ran.
    RunFrames(30);
    EXPECT_TRUE(Face(1, "ImmediComplete"));
    RunFrames(31);
    EXPECT_TRUE(Face(1, "Complete"));
    EXPECT_FALSE(Face(1, "ImmediComplete"));
    EXPECT_EQ(Card(1)->TMP_Time->GetText(), "00:00:00");
    EXPECT_EQ(Card(1)->TMP_Status->GetText(), "Done");
    // The change of face is local: no completion goes out until the player taps.
    EXPECT_TRUE(Completions().empty());
}

TEST_F(SearchSiteTest, TheInstantPriceFollowsTheFormulaAndYesPaysOrToasts)
{
    // 60 and 61 cost the same, as do 3600 and 3601, so one second past a full minute or hour adds
    // nothing. A day costs 2600, well below 24 times the hour's 200, which would be 4800.
    const struct
    {
        int32_t left, price;
    } cases[] = {{1800, 100}, {60, 10}, {61, 10}, {3600, 200}, {3601, 200}, {86400, 2600}};
    Load(1, 1, {102});
    // 150 lies between the prices: 10 and 100 are paid, while 200 and 2600 end in the toast.
    player->SetDiamond(150);
    OpenWindow();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.left);
        SetSearch(1, c.left);
        // The last round's dialog is still recorded, and `Dialog` would return it instead of the
        // new one.
        recorder->Clear();
        Card(1)->OnClickImmediComplete();
        RunFrames(1);
        const auto dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Value1.ValueOr<int32_t>(0), c.price);
        EXPECT_EQ(dialog->CurrenchID, 1);
        // Answers as the Yes button would; the card's callback ignores the second argument.
        dialog->CallBack(true, 0);
        RunFrames(1);
        if (c.price <= 150)
        {
            ASSERT_EQ(Completions().size(), 1u);
            EXPECT_EQ(Completions()[0]->RequestData()->use_cash, true);
            EXPECT_TRUE(Toasts().empty());
        }
        else
        {
            EXPECT_TRUE(Completions().empty());
            EXPECT_EQ(Toasts(), (std::vector<std::string>{"Not enough diamonds"}));
        }
    }
    // No sends nothing; a finished card completes without diamonds.
    recorder->Clear();
    Card(1)->OnClickImmediComplete();
    RunFrames(1);
    // The card still runs with the last case's day left, so the dialog opens as before and is
    // turned down here.
    Dialog()->CallBack(false, 1);
    SetSearch(1, 0);
    Card(1)->OnClickComplete();
    RunFrames(1);
    // The recorder was not cleared after the No, so one completion in total proves that the
    // refusal sent none.
    ASSERT_EQ(Completions().size(), 1u);
    EXPECT_FALSE(Completions()[0]->RequestData()->use_cash.has_value());
}

TEST_F(SearchSiteTest, AtTheDailyLimitTheCardToastsWhileARowStillOpens)
{
    // Five searches done against a limit of five already counts as reached.
    Load(2, 20, {102, 202}, 5);
    OpenWindow();
    Card(1)->OnClickSearch();
    RunFrames(1);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"No searches left"}));
    EXPECT_TRUE(Pushed().empty());

    engine::GameObject* status = engine::Templates::Instantiate("UI/SubUI/UISearchStatus", canvasObject);
    RunFrames(1);
    Send(M::Event_Info_UserData, player);
    RunFrames(1);
    // Child 0 is the first world's row. Its way to the party popup does not stop at the limit, so
    // the same player with the same count gets through.
    auto* row = status->Find("UISearchStatus_List_World/Content")->GetChild(0)->GetComponent<UISearchStatus_List_WorldItem>();
    row->OnClick();
    RunFrames(1);
    EXPECT_EQ(Pushed(), (std::vector<std::string>{"UISearch"}));
}

TEST_F(SearchSiteTest, OnlyTheCardOfTheRepliedWorldOpensTheResult)
{
    // All three worlds are unlocked, and 2 and 3 are both finished, so a card that ignored the
    // world in the reply would push a second result here.
    Load(3, 30, {102, 202, 302});
    OpenWindow();
    SetSearch(2, 0, {7, 8});
    SetSearch(3, 0, {9});
    recorder->Clear();
    Reply(2);
    RunFrames(1);
    EXPECT_EQ(Pushed(), (std::vector<std::string>{"UISearchReward"}));
    const auto result = Result();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->TableWorld->id, 2);
    EXPECT_EQ(result->ListSearchMember, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(result->packet->WorldId, 2);
}

TEST_F(SearchSiteTest, TheStatusWindowOverTheTabOpensOneResultPerCompletion)
{
    Load(2, 20, {102, 202});
    OpenWindow();
    SetSearch(1, 0, {7, 8});
    // The main recorder does not listen for `Call_UI_Push`, so this step has its own.
    auto pushes = Record({M::Call_UI_Push});
    window->Find("SearchGroup/Button_StatusList")->GetComponent<engine::ui::Button>()->OnClick().Invoke();
    RunFrames(1);
    ASSERT_EQ(pushes->Messages().size(), 1u);
    EXPECT_EQ(*pushes->Messages()[0].data.As<std::string>(), "UISearch_Status");

    // As the window stack shows it: the world window hidden under the status window.
    window->SetActive(false);
    // The test plays the window stack's part itself: the push above is only recorded, and the
    // status window is built here.
    engine::GameObject* status = engine::Templates::Instantiate("UI/UISearch_Status", canvasObject);
    RunFrames(1);
    Send(M::Event_Info_UserData, player);
    RunFrames(1);
    auto* row = status->Find("Body/UISearchStatus/UISearchStatus_List_World/Content")
                    ->GetChild(0)
                    ->GetComponent<UISearchStatus_List_WorldItem>();
    ASSERT_NE(row, nullptr);
    row->OnClick();
    RunFrames(1);
    ASSERT_EQ(Completions().size(), 1u);
    recorder->Clear();
    // The row and the hidden card both belong to world 1. The card drops out on its
    // `ActiveInHierarchy` check, which leaves the row's push as the only one.
    Reply(1);
    RunFrames(1);
    EXPECT_EQ(Pushed(), (std::vector<std::string>{"UISearchReward"})) << "the hidden card opens no second result";
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->ListSearchMember, (std::vector<int32_t>{7, 8}));

    // Back on the tab, the card answers its world's completion alone.
    engine::GameObject::Destroy(status);
    window->SetActive(true);
    RunFrames(1);
    // Gives the card its party again and marks the search finished before the second reply.
    SetSearch(1, 0, {7, 8});
    recorder->Clear();
    Reply(1);
    RunFrames(1);
    EXPECT_EQ(Pushed(), (std::vector<std::string>{"UISearchReward"}));
}

// Works on the status list alone, without the world window, so no card can answer a reply here.
class SearchStatusTest : public SearchSiteTest
{
protected:
    engine::GameObject* OpenStatus()
    {
        // `Load` has to come first, as the rows are filled from the player sent below.
        engine::GameObject* status = engine::Templates::Instantiate("UI/SubUI/UISearchStatus", canvasObject);
        RunFrames(1);
        Send(M::Event_Info_UserData, player);
        RunFrames(1);
        recorder->Clear();
        return status;
    }
    static UISearchStatus_List_WorldItem* Row(engine::GameObject* status, size_t k)
    {
        return status->Find("UISearchStatus_List_World/Content")->GetChild(k)->GetComponent<UISearchStatus_List_WorldItem>();
    }
};

TEST_F(SearchStatusTest, NineRowsDoNotScrollAndTenDo)
{
    for (int worlds : {9, 10})
    {
        SCOPED_TRACE(worlds);
        Load(worlds, 1, {});
        engine::GameObject* status = OpenStatus();
        auto* scroll = status->Find("UISearchStatus_List_World")->GetComponent<engine::ui::ScrollRect>();
        EXPECT_EQ(scroll->Vertical(), worlds > 9);
        // The old list goes before the next one is built, and the fresh builder keeps the first
        // round's player settings out of the second.
        engine::GameObject::Destroy(status);
        RunFrames(1);
        builder = {};
    }
}

TEST_F(SearchStatusTest, ARowHandsOverEachHeroineOnceHoweverOftenItIsDrawn)
{
    Load(2, 1, {});
    engine::GameObject* status = OpenStatus();
    // Rows redraw when bound and on the search replies, not on every broadcast.
    SetSearch(1, 120, {5, 5, 6, 0, 7, 8});
    Row(status, 0)->UpdateInfo();
    EXPECT_EQ(Row(status, 0)->WorkStatus->GetText(), "Searching");
    EXPECT_EQ(Row(status, 0)->WorkInfo->GetText(), "00:02:00");
    // A running row takes no taps.
    Row(status, 0)->OnClick();
    RunFrames(1);
    EXPECT_TRUE(Completions().empty());

    SetSearch(1, 0, {5, 5, 6, 0, 7, 8});
    // Drawing three times checks that the party is rebuilt on each draw and not added to.
    for (int i = 0; i < 3; ++i)
        Row(status, 0)->UpdateInfo();
    EXPECT_EQ(Row(status, 0)->WorkStatus->GetText(), "Done");
    EXPECT_FALSE(Row(status, 0)->WorkInfo->GameObject().ActiveSelf());
    RunFrames(30); // past the button's repeat guard
    Row(status, 0)->OnClick();
    RunFrames(1);
    ASSERT_EQ(Completions().size(), 1u);
    // Zeros and repeats go, and only three heroines are kept: 5, 5, 6, 0, 7, 8 gives 5, 6, 7, and
    // 8 is left out.
    EXPECT_EQ(Row(status, 0)->SearchMember(), (std::vector<int32_t>{5, 6, 7}));
    recorder->Clear();
    // The reply rebuilds the list and the server's new record has no party: the row still
    // hands over the heroines that went.
    Reply(1);
    RunFrames(1);
    const auto result = Result();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->ListSearchMember, (std::vector<int32_t>{5, 6, 7}));
    EXPECT_EQ(Pushed(), (std::vector<std::string>{"UISearchReward"}));
}

} // namespace
