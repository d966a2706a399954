// The automatic repeat across victories and defeats, its countdown, its summary popup and the
// content-open check of a victory's second page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/Msg_BattleResultInfo.h"
#include "records/Msg_BattleStageReady.h"
#include "game/Data_Option.h"
#include "core/Msg_NavigationGotoUnlockContents.h"
#include "engine/Time.h"
#include "model/ReminingTimeChecker.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/Packet_StageStart.h"
#include "net/Packet_TowerStage.h"
#include "platform/Haptics.h"
#include "stage/AutoNextPlay.h"
#include "stage/StageContentOpenCheck.h"
#include "stage/StageFixture.h"
#include "stage/UIBattleResultAutoNextPlay.h"
#include "stage/UIBattleResultAutoNextResult.h"
#include "tables/Table_Stage_tower.h"
#include "tables/Table_Stage_tower_list.h"
#include "ui/UICommonRewardSlot.h"

namespace
{

using engine::GameObject;
using M = MessageID;
using Key = UIStateInfoManager::Key;
using ResultType = UIBattleResultAutoNextResult::ResultType;
using RewardInfo = UIBattleResultAutoNextPlay::RewardInfo;

// The store is a singleton that outlives a single case, so tests looping over several series clear
// it before each one.
UIStateInfoManager& Store()
{
    return UIStateInfoManager::Instance();
}

/// Victory screens of a series, one after another, each with a fresh notice as the victory
/// screen builds it. The game event list answers at once, as the event keeper does.
class AutoNextPlayTest : public stage_testing::StageTest
{
protected:
    // Prepares the texts, a small tower and a logged-in player, then starts recording. The two
    // text families differ on purpose, so a test can tell from the wording whether the stage
    // repeat or the tower climb was shown.
    AutoNextPlayTest()
    {
        UseTexts({{"KO", "ui_autorepeat_notice\tagain soon\n"
                         "ui_continuous_notice\tnext floor soon\n"
                         "ui_autorepeat_result\tRepeat results\n"
                         "ui_autorepeat_result_reason1\tout of stamina\n"
                         "ui_autorepeat_result_reason2\trepeat over\n"
                         "ui_autorepeat_count\truns\n"
                         "ui_continuous_result\tTower results\n"
                         "ui_continuous_result_reason1\ttower out of stamina\n"
                         "ui_continuous_result_reason2\ttower over\n"
                         "ui_continuous_count\tfloors\n"}});
        // Three floors of one tower, none cleared, 5 stamina each.
        tables.Set<Table_Stage_tower>("id\n1\n");
        tables.Set<Table_Stage_tower_list>("id,st_floor,st_stemina\n7101,1,5\n7102,1,5\n7103,1,5\n");
        tables.Load();
        player = LoggedIn(3);
        user->User = player;
        recorder = Record({M::Request_GameEvent_List, M::Request_Net_Packet, M::Call_UI_Push_Popup,
                           M::Call_Battle_Result_ShowAutoNextResult, M::Call_UI_Pop, M::Call_Option_Get});
        // The answer goes out immediately and holds no events, so a notice that asks for the list
        // has it before its request returns, and no event alters the outcome of a check.
        recorder->SetReaction([](BusRecorder& self, const BusRecorder::Received& message) {
            if (message.id == M::Request_GameEvent_List)
                self.SendMessageImmediate(M::Response_GameEvent_List,
                                          std::make_shared<std::vector<EventController::GameEventInfo>>());
        });
        RunFrames(1);
    }

    std::shared_ptr<Data_Stage> Stage(int32_t id) const
    {
        // Ids from 7000 up are tower floors in these tests and live in a separate collection of
        // the player; 7101 is looked up there, 1011 among the ordinary stages.
        return id >= 7000 ? player->GetTowerStageData(id) : player->GetStageData(id);
    }

    /// The completion reply of a victory on `stageID`: `gold` and one item reward each of `items`
    /// (type 6, that id, amount 1).
    std::shared_ptr<Msg_BattleResultNetInfo> Reply(int32_t stageID, int32_t gold, std::vector<int32_t> items = {}) const
    {
        // Fills the fields that the repeat's bookkeeping is tested on. The stage data and the
        // player are the shared objects of the fixture, not copies, so changes a test makes to the
        // player are seen through the reply as well.
        auto info = std::make_shared<Msg_BattleResultNetInfo>();
        info->ResultSuccess = true;
        info->BattleReadyMsg = std::make_shared<Msg_BattleStageReady>();
        info->BattleReadyMsg->StageData = Stage(stageID);
        info->CurrentUserData = player;
        info->AcquiredGold = gold;
        for (int32_t item : items)
            info->ItemRewardList.push_back({6, item, 1});
        return info;
    }

    /// One victory screen's repeat steps: the notice checks the next run, the sum grows, and the
    /// summary decision runs. Returns whether the summary opened.
    bool Victory(int32_t stageID, int32_t gold = 100, std::vector<int32_t> items = {})
    {
        // The previous screen's notice goes first. Otherwise its countdown could go on beside the
        // new one and post a second start.
        if (notice)
            notice->GameObject().Destroy();
        notice = AutoNextPlay::BuildNotice(canvasObject);
        RunFrames(1);
        // Team index 2 is an arbitrary value other than the default 0, so the start requests
        // checked later prove that the index was carried through.
        AutoNextPlay::OnVictoryResult(notice, *Reply(stageID, gold, std::move(items)), false, player, Stage(stageID),
                                      2);
        return AutoNextPlay::ShowAutoNextResult(*recorder);
    }

    // Both signs must agree: a window that is visible without a running countdown, or a countdown
    // behind a hidden window, does not count. It also holds before the first victory, when there
    // is no notice.
    bool Counting() const { return notice && notice->Window && notice->Window->ActiveSelf() && notice->IsCounting(); }
    // Null when no victory has been summed or the series has been cleared; tests use that to tell
    // an empty series from a sum of zero.
    std::shared_ptr<RewardInfo> Sum() const { return Store().GetInfo(Key::StageAutoNextPlayReward).As<RewardInfo>(); }
    std::optional<ResultType> Reason() const
    {
        // The payload is kept in a local because the reason is read through a pointer into it;
        // asking a temporary would leave the pointer dangling.
        const engine::Payload stored = Store().GetInfo(Key::StageAutoNextPlayRewardShow);
        const auto* reason = stored.As<ResultType>();
        return reason ? std::optional(*reason) : std::nullopt;
    }
    int Pushes() const
    {
        // Only pushes naming the summary count. A push whose payload is not a string falls back to
        // the empty text and is passed over.
        int n = 0;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_UI_Push_Popup && m.data.ValueOr<std::string>("") == "UIBattleResult_AutoNextResult")
                ++n;
        return n;
    }
    /// Opens the summary popup as the UI stack would, after the push.
    GameObject* OpenSummary()
    {
        GameObject* popup = engine::Templates::Instantiate("UI/UIBattleResult_AutoNextResult", canvasObject);
        RunFrames(2);
        return popup;
    }
    static std::string TextOf(GameObject* popup, const char* name)
    {
        // A missing object or text yields a marker string, so the comparison fails with a readable
        // message and nothing dereferences null.
        GameObject* o = popup->FindInChildren(name);
        auto* text = o ? o->GetComponentInChildren<engine::ui::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }

    UIBattleResultAutoNextPlay* notice = nullptr;
    BusRecorder* recorder = nullptr;
};

// Plays whole series from a table. Every win before the last must leave a countdown to the right
// next stage; after the last win the test compares the pushes, the return value and the stored
// keys with the row. Stamina and event plays are set before the first win and stay fixed, so they
// stand for the values at the end of each win.
TEST_F(AutoNextPlayTest, SeriesEndsAsTheirRunsAllow)
{
    // Each series starts with the repeat on and plays the given victories in order.
    struct Case
    {
        const char* why;
        std::vector<int32_t> stages; // stages won in order
        int32_t heart;               // stamina after the wins
        int32_t eventPlays;          // today's event-world plays (cap 3)
        bool stopInLast;             // the toggle was switched off during the last battle
        int summaries;               // summary pushes
        std::optional<ResultType> reason; // the stored end reason before the summary reads it
        // For the first row this is not compared with a sum, as none is left. There the 0
        // separates a series that was cleared from one that goes on, which also has no summary.
        int32_t count;               // summed victories
    };
    // Rows come in pairs around a limit: 5 stamina is too little for another run of 1011 and 20 is
    // enough; 3 event plays reach the cap of 3 and 2 do not. The three tower floors show the climb
    // going on after 7102 and ending after 7103, which has no floor above it.
    const Case cases[] = {
        {"a stop in the first battle", {1011}, 20, 0, true, 0, std::nullopt, 0},
        {"a stop after two wins", {1011, 1011}, 20, 0, true, 1, ResultType::Stop, 2},
        {"stamina runs out after one win", {1011}, 5, 0, false, 1, ResultType::LackHearts, 1},
        {"enough stamina counts down", {1011}, 20, 0, false, 0, std::nullopt, 1},
        {"the event world stops at its cap", {6001}, 20, 3, false, 1, ResultType::Normal, 1},
        {"the event world below its cap goes on", {6001}, 20, 2, false, 0, std::nullopt, 1},
        {"a tower series climbs", {7101, 7102}, 20, 0, false, 0, std::nullopt, 2},
        {"the top floor ends the series", {7101, 7102, 7103}, 20, 0, false, 1, ResultType::Normal, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        Store().Clear();
        recorder->Clear();
        SetEventCap(3);
        player->SetDailyPlayEventStage(c.eventPlays);
        player->Heart()->SetValue(c.heart);
        Store().SetInfo(Key::StageAutoNextPlay, true);
        bool opened = false;
        for (size_t i = 0; i < c.stages.size(); ++i)
        {
            // The stop is stored before the last victory is handled, as if the player had switched
            // it during that battle. With one stage it falls in the first battle and nothing is
            // shown; with two, the last win is still summed, giving a count of 2.
            if (c.stopInLast && i + 1 == c.stages.size())
                Store().SetInfo(Key::StageAutoNextPlayRewardShow, ResultType::Stop);
            opened = Victory(c.stages[i]);
            if (i + 1 < c.stages.size())
            {
                ASSERT_TRUE(Counting()) << "the series goes on after win " << i + 1;
                const auto next = notice->NextStageData();
                ASSERT_TRUE(next);
                // A tower series moves on to the next floor, so after 7101 the notice must hold
                // 7102. Any other stage is repeated, so after 1011 it holds 1011 again.
                EXPECT_EQ(next->StageID, c.stages[i + 1] >= 7000 ? c.stages[i + 1] : c.stages[i]);
            }
        }
        RunFrames(1);
        EXPECT_EQ(Pushes(), c.summaries);
        EXPECT_EQ(opened, c.summaries == 1);
        // A summary waiting to open and a running countdown both need the sum and the repeat key,
        // so neither may be cleared yet; the summary popup does that when it reads them.
        if (c.summaries == 1 || Counting())
        {
            ASSERT_TRUE(Sum());
            EXPECT_EQ(Sum()->Count, c.count);
            EXPECT_EQ(Reason(), c.reason);
            EXPECT_EQ(Store().GetInfo(Key::StageAutoNextPlay).ValueOr<bool>(false), true);
        }
        else
        {
            EXPECT_FALSE(Sum()) << "a series ended with nothing to show is cleared";
            EXPECT_FALSE(Reason());
            // The fallback is the opposite of the expected value, so a missing key fails as well:
            // the repeat has to be stored as off, not merely absent.
            EXPECT_FALSE(Store().GetInfo(Key::StageAutoNextPlay).ValueOr<bool>(true));
        }
        // After a summary push there must be no countdown, or the next run would start behind the
        // popup.
        EXPECT_EQ(Counting(), c.summaries == 0 && c.count > 0) << "a countdown only while the series goes on";
    }
}

// Traces two wins: 120 and 80 gold make 200, items 100 and 200 come twice and 300 once. The second
// reply lists its items in another order to show that merging goes by type and id and keeps the
// place of the first appearance.
TEST_F(AutoNextPlayTest, EqualRewardsMergeAndGoldIsSummedApart)
{
    Store().SetInfo(Key::StageAutoNextPlay, true);
    Victory(1011, 120, {100, 200});
    Victory(1011, 80, {200, 300, 100});
    const auto sum = Sum();
    ASSERT_TRUE(sum);
    EXPECT_EQ(sum->Gold, 200);
    EXPECT_EQ(sum->Count, 2);
    EXPECT_EQ(sum->StageType, static_cast<int32_t>(Type_Stage::Beginner));
    ASSERT_EQ(sum->Items.size(), 3u);
    const int32_t expected[][2] = {{100, 2}, {200, 2}, {300, 1}}; // first-seen order
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(sum->Items[i].CurrencyID, 6);
        EXPECT_EQ(sum->Items[i].ItemID, expected[i][0]);
        EXPECT_EQ(sum->Items[i].Count, expected[i][1]);
    }

    // The summary shows one cell per entry and the summed gold, then clears the series.
    Store().SetInfo(Key::StageAutoNextPlayRewardShow, ResultType::Normal);
    GameObject* popup = OpenSummary();
    EXPECT_EQ(TextOf(popup, "GoldValue"), "200");
    EXPECT_EQ(TextOf(popup, "CountValue"), "2");
    EXPECT_EQ(TextOf(popup, "Notice"), "repeat over");
    EXPECT_EQ(popup->FindInChildren("RewardTransform")->GetComponentsInChildren<UICommonRewardSlot>(true).size(), 3u);
    // Opening the popup consumes the series: the texts above were taken from the sum, and the sum
    // and the repeat are gone from the store afterwards.
    EXPECT_FALSE(Sum());
    EXPECT_FALSE(Store().GetInfo(Key::StageAutoNextPlay).ValueOr<bool>(true));
}

// The sweep is handled without a notice, which the function allows. It switches the repeat off and
// is not summed itself, and the ordinary victory after it finds the repeat off and starts neither
// a sum nor a countdown.
TEST_F(AutoNextPlayTest, SweepEndsTheRepeatAndOffSumsNothing)
{
    Store().SetInfo(Key::StageAutoNextPlay, true);
    AutoNextPlay::OnVictoryResult(nullptr, *Reply(1011, 100), true, player, Stage(1011), 0);
    EXPECT_FALSE(Store().GetInfo(Key::StageAutoNextPlay).ValueOr<bool>(true));
    EXPECT_FALSE(Sum());
    Victory(1011);
    EXPECT_FALSE(Sum()) << "the repeat is off";
    EXPECT_FALSE(Counting());
}

// A time scale of 0 stands for a paused battle. The countdown has to reach zero and post the start
// nevertheless, so it may not depend on scaled time.
TEST_F(AutoNextPlayTest, CountdownRunsInRealTimeWhilePaused)
{
    Store().SetInfo(Key::StageAutoNextPlay, true);
    Victory(7101);
    ASSERT_TRUE(Counting());
    EXPECT_EQ(notice->Text->GetText(), "next floor soon");
    EXPECT_EQ(notice->Countdown->GetText(), "3");
    recorder->Clear();
    engine::Time::SetTimeScale(0.0f);
    std::vector<std::string> shown;
    // 200 frames of 0.1 are 20 seconds, far beyond the three of the countdown, so a start that
    // repeated itself would be caught. Only changes of the text are collected, which turns the
    // many frames into the four values shown.
    for (int frame = 0; frame < 200; ++frame)
    {
        RunFrames(1, 0.1);
        if (shown.empty() || shown.back() != notice->Countdown->GetText())
            shown.push_back(notice->Countdown->GetText());
    }
    // The scale is global, so it is restored before the first check that could leave the test
    // early and slow down the tests after it.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    std::vector<std::shared_ptr<Network::Packet_TowerStage>> starts;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Request_Net_Packet)
            if (auto start = m.data.As<Network::Packet_TowerStage>())
                starts.push_back(start);
    // Packets of other types give null in the filter above, so this counts tower starts alone.
    ASSERT_EQ(starts.size(), 1u) << "one start request, the next floor's";
    EXPECT_EQ(starts[0]->TowerStageId, 7102);
    EXPECT_EQ(starts[0]->RequestData()->team_index, 2);
    EXPECT_TRUE(notice->IsNextStageStarted());

    // Once the start is posted the close button does nothing.
    recorder->Clear();
    notice->OnClickClose();
    RunFrames(1);
    // The recorder listens for the summary call too, so an empty list shows that a late close
    // neither asks for the summary nor posts another start.
    EXPECT_TRUE(recorder->Messages().empty());
}

// Checks both sides of the three seconds: 170 frames at 60 per second are about 2.83 seconds and
// must post nothing, 30 more make about 3.33 and must have posted exactly one message.
TEST_F(AutoNextPlayTest, CountdownStartsAfterThreeSecondsAndUsesTheQueue)
{
    using Queue = std::vector<int32_t>;
    // The queue outranks the repeat of the stage just won: after 1011 the next start is 1012, not
    // 1011 again. The start removes that entry, and 1013 remains for the run after it.
    Store().SetInfo(Key::StageRequests, std::make_shared<Queue>(Queue{1012, 1013}));
    Store().SetInfo(Key::StageAutoNextPlay, true);
    Victory(1011);
    recorder->Clear();
    RunFrames(170, 1.0 / 60.0); // below three seconds
    EXPECT_TRUE(recorder->Messages().empty());
    RunFrames(30, 1.0 / 60.0);
    ASSERT_EQ(recorder->Messages().size(), 1u);
    const auto start = recorder->Messages()[0].data.As<Network::Packet_StageStart>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->RequestData()->team_index, 2);
    EXPECT_EQ(start->StageId, 1012) << "the picker's stages are played in their order";
    const auto queue = Store().GetInfo(Key::StageRequests).As<Queue>();
    ASSERT_TRUE(queue);
    ASSERT_EQ(queue->size(), 1u) << "each automatic start uses the queue's first entry";
    EXPECT_EQ((*queue)[0], 1013);
}

// Follows the close step by step: the window hides, the reason becomes `Normal` and a single call
// is posted. No victory screen is present, so the test gives its answer itself.
TEST_F(AutoNextPlayTest, ClosingTheCountdownShowsTheSummary)
{
    Store().SetInfo(Key::StageAutoNextPlay, true);
    Store().SetInfo(Key::StageAutoNextPlayLevelUp, true);
    Victory(1011);
    ASSERT_TRUE(Counting());
    recorder->Clear();
    notice->OnClickClose();
    RunFrames(1);
    EXPECT_FALSE(notice->Window->ActiveSelf());
    EXPECT_EQ(Reason(), ResultType::Normal);
    ASSERT_EQ(recorder->Ids(), std::vector<M>{M::Call_Battle_Result_ShowAutoNextResult});
    // The victory screen's answer opens the summary for the one run so far.
    AutoNextPlay::OnShowAutoNextResult(*recorder);
    RunFrames(5);
    EXPECT_EQ(Pushes(), 1);
    // A pending level-up is dropped only when no summary opens. Here one does, so the key has to
    // survive for whatever shows the level-up afterwards.
    EXPECT_TRUE(Store().ContainsKey(Key::StageAutoNextPlayLevelUp)) << "the level-up still shows";
    // Guards the loop below, which would pass without checking anything if the list were empty.
    EXPECT_FALSE(recorder->Messages().empty());
    for (const auto& m : recorder->Messages())
        EXPECT_NE(m.id, M::Request_Net_Packet) << "no next run once closed";
}

// A defeat with summed wins ends with reason `Normal`, whatever the stamina. With none, or with
// the repeat off, nothing is pushed and no sum remains.
TEST_F(AutoNextPlayTest, DefeatEndsTheSeriesWithoutBeingSummed)
{
    struct Case
    {
        const char* why;
        bool repeat;
        int wins;
        int summaries;
    };
    const Case cases[] = {
        {"a defeat after two wins shows them", true, 2, 1},
        {"a defeat in the first battle has nothing to show", true, 0, 0},
        {"without the repeat a defeat shows nothing", false, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        Store().Clear();
        Store().SetInfo(Key::StageAutoNextPlay, c.repeat);
        for (int i = 0; i < c.wins; ++i)
            Victory(1011);
        recorder->Clear();
        AutoNextPlay::OnDefeatResult(*recorder);
        RunFrames(1);
        EXPECT_EQ(Pushes(), c.summaries);
        // The repeat is stored as off in every row, even where a summary is pushed. A series ended
        // by a victory differs: there the key stays on until the popup clears it.
        EXPECT_FALSE(Store().GetInfo(Key::StageAutoNextPlay).ValueOr<bool>(true));
        if (c.summaries == 1)
        {
            EXPECT_EQ(Sum()->Count, c.wins) << "the defeat is not summed";
            EXPECT_EQ(Reason(), ResultType::Normal);
        }
        else
            EXPECT_FALSE(Sum());
    }
}

// Opens the summary once with the option on and once with it off, and counts the vibrations. The
// tower victory also checks that the popup picks the tower's texts.
TEST_F(AutoNextPlayTest, SummaryVibratesOnceOnlyWithTheOptionOn)
{
    for (const auto finishRepeat : {Data_Option::Value_OnOff::On, Data_Option::Value_OnOff::Off})
    {
        SCOPED_TRACE(EnumToString(finishRepeat));
        auto haptics = std::make_unique<platform::RecordingHaptics>();
        // Ownership passes to the platform in the next line, so the raw pointer is kept for
        // reading the count. It stays valid until another instance is set, at the start of the
        // next pass or after the loop.
        platform::RecordingHaptics* recording = haptics.get();
        platform::Haptics::SetCurrent(std::move(haptics));
        options->Option->FinishRepeat = finishRepeat;
        Store().Clear();
        Store().SetInfo(Key::StageAutoNextPlay, true);
        Victory(7101);
        Store().SetInfo(Key::StageAutoNextPlayRewardShow, ResultType::LackHearts);
        GameObject* popup = OpenSummary();
        // Later announcements of the options do not shake the device again.
        recorder->SendMessage(M::Event_Option_Data, options->Option);
        RunFrames(2);
        EXPECT_EQ(recording->Vibrations(), finishRepeat == Data_Option::Value_OnOff::On ? 1 : 0);
        EXPECT_EQ(TextOf(popup, "Title"), "Tower results");
        EXPECT_EQ(TextOf(popup, "Notice"), "tower out of stamina");
        EXPECT_EQ(TextOf(popup, "CountText"), "floors");
        // The old popup must be gone before the next pass, or it would hear that pass's option
        // announcements as well.
        popup->Destroy();
        RunFrames(1);
    }
    platform::Haptics::SetCurrent(nullptr);
}

// With no sum stored the popup has nothing to display. It still asks for the options first and
// then requests its own closing, in that order.
TEST_F(AutoNextPlayTest, SummaryWithoutASumClosesAtOnce)
{
    recorder->Clear();
    OpenSummary();
    EXPECT_EQ(recorder->Ids(), (std::vector<M>{M::Call_Option_Get, M::Call_UI_Pop}));
}

// A stored repeat from an earlier series must not carry over: opening the window alone resets it.
// After that each change of the pair writes the key, in both directions.
TEST_F(AutoNextPlayTest, TheStageWindowsSwitchAsksTheRepeat)
{
    Store().SetInfo(Key::StageAutoNextPlay, true); // left over from an earlier series
    GameObject* window = engine::Templates::Instantiate("UI/UIStage_Ready", canvasObject);
    RunFrames(2);
    const auto stored = [] { return Store().GetInfo(Key::StageAutoNextPlay).ValueOr<bool>(false); };
    EXPECT_FALSE(stored()) << "the window opens with the repeat off";
    auto* on = window->FindInChildren("Loop_On")->GetComponent<engine::ui::Toggle>();
    auto* off = window->FindInChildren("Loop_Off")->GetComponent<engine::ui::Toggle>();
    EXPECT_TRUE(off->IsOn());
    on->SetIsOn(true);
    EXPECT_TRUE(stored());
    // Only one toggle was touched; the group switched the other off, so the two can never both be
    // on.
    EXPECT_FALSE(off->IsOn()) << "one of the pair is chosen";
    off->SetIsOn(true);
    EXPECT_FALSE(stored());
}

/// Content-open rows: two opened by clearing 1011, two by account level, one without a target.
class ContentOpenCheckTest : public stage_testing::StageTest
{
protected:
    // Row 11 has the highest priority of all, 99, but 0 as its target, so it would win at once if
    // targets were not checked. Row 9 has the lowest priority, 3, and needs level 8, row 8 needs
    // only level 5.
    ContentOpenCheckTest()
    {
        UseTexts({{"KO", "open_arena\tArena\nopen_tower\tTower\nopen_guild\tGuild\n"}});
        // Columns: id, priority, limit type (1 level, 2 stage), limit value, name, target, tooltip, tutorial.
        tables.Set<Table_Contents_open_info>("id,priority,limit_type,limit_value,open_string,result_navigation,"
                                             "tooltip_id,enter_tutorial_id\n"
                                             "3,5,2,1011,open_arena,10,0,27\n"
                                             "4,9,2,1011,open_tower,12,31,0\n"
                                             "8,7,1,5,open_guild,14,0,0\n"
                                             "9,3,1,8,open_arena,15,0,0\n"
                                             "11,99,2,1011,open_guild,0,0,0\n");
        tables.Load();
        player = LoggedIn(3);
        player->GetStageData(1011)->SetStagePlayCount(1);
        recorder = Record({M::Call_UI_Pop, M::Call_Navigation_GotoUnlockContents, M::Event_Battle_ToTutorial});
        RunFrames(1);
    }
    // Runs a fresh check and keeps it in the member, so the caller can go on to ask its name or
    // move. An id of 0 stands for nothing to offer.
    int32_t Chosen(int32_t stageID = 1011)
    {
        check = AutoNextPlay::CheckContentOpen(stageID, false, player);
        return check->ContentsOpenInfo() ? check->ContentsOpenInfo()->id : 0;
    }

    std::shared_ptr<StageContentOpenCheck> check;
    BusRecorder* recorder = nullptr;
};

// Repeats the check for the same clear until nothing is left. The expected order follows the
// falling priorities 9, 7 and 5 of rows 4, 8 and 3; each move marks its row, which is what lets
// the next one come up.
TEST_F(ContentOpenCheckTest, OffersByPriorityAndMarksWhatItPresents)
{
    // The stage rows outrank the level rows; the row without a target (11) is never offered.
    struct Step
    {
        int32_t chosen;
        const char* name;
        int32_t navigation;
    };
    const Step steps[] = {{4, "Tower", 12}, {8, "Guild", 14}, {3, "Arena", 10}, {0, "", 0}};
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.chosen);
        ASSERT_EQ(Chosen(), s.chosen);
        EXPECT_EQ(check->GetTutorialName(), s.name);
        recorder->Clear();
        // Moving reports whether there was something to present. In the last step it returns false
        // and must send nothing, not even the closing of the screen.
        EXPECT_EQ(check->Move(), s.chosen != 0);
        RunFrames(1);
        if (s.chosen == 0)
        {
            EXPECT_TRUE(recorder->Messages().empty());
            continue;
        }
        // The order matters: the tutorial event goes out first, then the result screen is closed,
        // and only then does the navigation to the new content begin.
        EXPECT_EQ(recorder->Ids(), (std::vector<M>{M::Event_Battle_ToTutorial, M::Call_UI_Pop,
                                                  M::Call_Navigation_GotoUnlockContents}));
        const auto request = recorder->Messages()[2].data.As<Msg_NavigationGotoUnlockContents>();
        ASSERT_TRUE(request);
        EXPECT_EQ(static_cast<int32_t>(request->Navigation), s.navigation);
        // Two records are kept, the marker of this popup and the completed content-open tutorial;
        // the check respects either one.
        EXPECT_TRUE(StageContentOpenCheck::IsShown(s.chosen));
        EXPECT_TRUE(TutorialDataManager::Instance().IsCompleteContentOpenTutorial(s.chosen));
    }
    // Moving to level row 8 marked the lower level row 9 too, so it never came up.
    EXPECT_TRUE(StageContentOpenCheck::IsShown(9));
    EXPECT_FALSE(StageContentOpenCheck::IsShown(11));
}

// At level 6 only row 8 qualifies after stage 1012, as row 9 needs level 8 and the stage rows need
// 1011. With tutorial 4 already done, stage 1011 offers row 3, the next one by priority.
TEST_F(ContentOpenCheckTest, SkipsWhatIsDoneAndWhatDoesNotApply)
{
    struct Case
    {
        const char* why;
        int32_t stage;     // stage just cleared
        int32_t level;     // account level
        bool tutorialPlay; // a tutorial runs
        int32_t doneElsewhere; // content-open tutorial already complete (0 none)
        int32_t chosen;
    };
    const Case cases[] = {
        {"a stage row needs its own stage just cleared", 1012, 1, false, 0, 0},
        {"a level row needs the level", 1012, 6, false, 0, 8},
        {"a tutorial done elsewhere is not offered", 1011, 1, false, 4, 3},
        {"nothing during a tutorial", 1011, 10, true, 0, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        // The markers are kept in the save data under this prefix and the row's id, so they would
        // carry over from one case to the next; the completed tutorials are emptied for the same
        // reason.
        for (int32_t id : {3, 4, 8, 9, 11})
            SaveManager::DeleteKey(std::string("CheckOpenContents_ResultPopup") + std::to_string(id));
        TutorialDataManager::Instance().SetTutorials({});
        if (c.doneElsewhere != 0)
            TutorialDataManager::Instance().SetContentOpenTutorial(c.doneElsewhere);
        player->SetLevel(c.level);
        TutorialDataManager::Instance().IsTutorialPlay = c.tutorialPlay;
        EXPECT_EQ(Chosen(c.stage), c.chosen);
        if (c.doneElsewhere != 0)
            EXPECT_TRUE(StageContentOpenCheck::IsShown(c.doneElsewhere)) << "it gets its marker";
        // The method answers whether there is content to present now, so it is false while a
        // tutorial is running, contrary to the flag of the same name on the manager.
        EXPECT_EQ(check->IsTutorialPlay(), c.chosen != 0 && !c.tutorialPlay);
        if (c.tutorialPlay)
        {
            EXPECT_EQ(check->GetTutorialName(), "");
            EXPECT_FALSE(check->Move());
        }
        // The flag belongs to a singleton and would otherwise silence the checks of later tests.
        TutorialDataManager::Instance().IsTutorialPlay = false;
    }
}

} // namespace
