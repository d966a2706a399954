// The roulette over a fixture random box, driven by its replies and frames, and the race
// remains and the seasonal panel driven by their own messages, since nothing else sends them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RudolfRace_Result.h"
#include "game/Audio.h"
#include "engine/Time.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventShopFixture.h"
#include "events/UIEventPanel_Roulette.h"
#include "events/UIEventPanel_RudolfRace.h"
#include "net/Packet_GachaPoint.h"
#include "ui/UICommonRewardSlot.h"

namespace roulette_race_test
{

using M = MessageID;

// Drives the roulette and the race panels without a server and reads back what they show and post.
// The roulette tests give the player points, make the panel, press a draw button or feed in a draw
// reply, and step frames while they read the reel, the sounds and the dialog. The race tests build
// runners and popups from their templates, send the messages themselves and check positions,
// animator flags and the order of posts. Elapsed time is the number of frames times the frame
// length, so a change to a clip or run length also means changing the loops here.
bool Shows(const engine::Ref<engine::GameObject>& o)
{
    // An unset reference counts as hidden, so callers can pass a panel's fields without checking
    // them first.
    return o && o->ActiveSelf();
}

class RouletteTest : public event_shop_testing::EventShopTest
{
protected:
    // Lock and unlock are recorded along with requests, dialogs and sounds, because a reel run
    // must give input back as often as it takes it.
    RouletteTest()
    {
        bus = Record({M::Request_Net_Packet, M::Call_Popup_ShowDialog_Reward, M::Call_Audio_PlayFX,
                      M::Call_InputEvent_Lock, M::Call_InputEvent_Unlock});
    }

    // The login data is set before the panel is made, so its first drawing already shows these
    // points. Later changes to the player come through Reply.
    UIEventPanel_Roulette* Roulette(int32_t points, int32_t today = 0)
    {
        Network::UserInfo login;
        login.level = 10;
        login.point = points;
        login.daily_point = today;
        player->SetLoginData(login);
        return Make<UIEventPanel_Roulette>("UIEventPanel_Roulette");
    }

    /// The draw reply with the won rows `ids`, each giving gold of 100 × its id.
    void Reply(const std::vector<int32_t>& ids, int32_t left)
    {
        // Builds two lists in step: ids 3 and 7 give the won list 3,7 and gold rewards of 300 and
        // 700. With no ids both lists are empty, which is still valid JSON.
        std::string won, rewards;
        for (size_t i = 0; i < ids.size(); ++i)
        {
            won += (i ? "," : "") + std::to_string(ids[i]);
            rewards += std::string(i ? "," : "") + R"({"type": 2, "id": 0, "amount": )" + std::to_string(ids[i] * 100) + "}";
        }
        auto packet = std::make_shared<Network::Packet_GachaPoint>();
        ASSERT_TRUE(packet->SetResponseJsonText("{\"point_gacha_ids\": [" + won + "], \"point\": " +
                                                std::to_string(left) + ", \"rewards\": [" + rewards + "]}"));
        // The model gets the points left before the reply is sent, so a panel that redraws on the
        // reply reads the new number and not the one from before the draw.
        player->SetEventPoint(left);
        Send(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(packet), 1);
    }

    /// The goods amounts the reel shows, slot by slot.
    static std::vector<int32_t> Reel(const UIEventPanel_Roulette& panel)
    {
        // Reads the amounts off the labels. Grouping commas are removed first, since "1,000" would
        // otherwise be read as 1. A slot without a label or text gives -1, which no reward amount
        // equals.
        std::vector<int32_t> amounts;
        for (const auto& slot : panel.SlotList)
        {
            std::string text = slot->Slot->Count ? slot->Slot->Count->GetText() : std::string();
            text.erase(std::remove(text.begin(), text.end(), ','), text.end());
            amounts.push_back(text.empty() ? -1 : std::stoi(text));
        }
        return amounts;
    }

    size_t Sounds(Audio audio) const
    {
        size_t n = 0;
        // Counts since the last Clear. The payload is tested before it is read, because a message
        // without an Audio value gives null.
        for (const auto& m : bus->Messages())
            if (m.id == M::Call_Audio_PlayFX && m.data.As<Audio>() && *m.data.As<Audio>() == audio)
                ++n;
        return n;
    }

    BusRecorder* bus = nullptr;
};

TEST_F(RouletteTest, TheButtonsFollowThePointsHeld)
{
    struct Case
    {
        int32_t points;
        bool single, multy;
    };
    // Each price is tested from both sides: 99 and 100 points for the single draw, 499 and 500 for
    // five draws.
    const Case cases[] = {{99, false, false}, {100, true, false}, {499, true, false}, {500, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.points);
        auto* panel = Roulette(c.points, 1234);
        EXPECT_EQ(panel->Button_Single->Interactable(), c.single);
        EXPECT_EQ(Shows(panel->SingleDisable), !c.single);
        EXPECT_EQ(panel->Button_Multy->Interactable(), c.multy);
        EXPECT_EQ(Shows(panel->MultyDisable), !c.multy);
        // Compares two truth values: the price has its original colour exactly when five draws can
        // be paid for, and some other colour when they can't.
        EXPECT_EQ(panel->TMP_MultyCost->GetColor() == panel->Color_Ori, c.multy);
        EXPECT_EQ(panel->TMP_DailyPoint->GetText(), "Today 1,234/2,000");
        EXPECT_EQ(panel->TMP_SingleCost->GetText(), "100P");
        EXPECT_EQ(panel->TMP_PvPPoint->GetText(), "Arena 20P");
        // Each case makes its own panel from new login data, so the old one is removed and a frame
        // is run before the next is made.
        panel->GameObject().Destroy();
        RunFrames(1, 0.05);
    }
}

// Five draws: the reel runs five times with a pause of 0.5 s between runs, the won row in
// the stop slot each time, then one dialog of five lines (equal rewards kept apart).
TEST_F(RouletteTest, FiveDrawsRunTheReelFiveTimesThenOneDialog)
{
    // 600 points pay for five draws at 500 and leave 100, the number the reply below reports. That
    // is enough for one more single draw, which the last two checks rely on.
    auto* panel = Roulette(600);
    panel->OnClickMulty();
    RunFrames(2, 0.05);
    ASSERT_EQ(bus->Count(M::Request_Net_Packet), 1u);
    auto request = std::dynamic_pointer_cast<Network::Packet_GachaPoint>(
        bus->Messages().back().data.As<Network::Packet_Base>());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->RequestData()->count, 5);
    bus->Clear();
    // Taken before the reply is sent, so the measured span covers the whole show from the first
    // run to the dialog.
    const double start = engine::Time::GameTime();
    Reply({3, 7, 3, 1, 10}, 100);
    EXPECT_EQ(bus->Count(M::Call_InputEvent_Lock), 1u);
    std::vector<int32_t> stops;
    double end = 0.0;
    // The limit of 1000 frames of 0.02 s is 20 s, twice the expected length. A reel that never
    // finishes fails the checks below and does not hang the test.
    for (int frame = 0; frame < 1000 && bus->Count(M::Call_Popup_ShowDialog_Reward) == 0; ++frame)
    {
        RunFrames(1, 0.02);
        // Each run's stop slot, read once the run is well under way.
        const float t = panel->Ani_Slot->GetCurrentAnimatorStateInfo().normalizedTime;
        // The number of stops read so far must equal the index of the current run. After run 0 is
        // read the size is 1, and nothing more is taken until the index reaches 1, so each run
        // gives one value.
        if (panel->Running() && t > 0.5f && t < 1.0f &&
            stops.size() == static_cast<size_t>(panel->CurrentIndex()))
            stops.push_back(Reel(*panel)[UIEventPanel_Roulette::StopSlot]);
        end = engine::Time::GameTime();
    }
    EXPECT_EQ(stops, (std::vector<int32_t>{300, 700, 300, 100, 1000}));
    EXPECT_EQ(Sounds(Audio::ui_effect_roulette_start), 5u);
    EXPECT_EQ(Sounds(Audio::ui_effect_roulette_select), 5u);
    // Five runs of the 1.6 s clip and four pauses of 0.5 s, give or take a frame each.
    EXPECT_NEAR(end - start, 5 * 1.6f + 4 * 0.5f, 10 * 0.021f);
    ASSERT_EQ(bus->Count(M::Call_Popup_ShowDialog_Reward), 1u);
    std::shared_ptr<Msg_Popup_Reward> shown;
    for (const auto& m : bus->Messages())
        if (m.id == M::Call_Popup_ShowDialog_Reward)
            shown = m.data.As<Msg_Popup_Reward>();
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->Rewards.size(), 5u);
    // Entries 0 and 2 come from the same won row. Both must still read 300; merged into one line
    // they would show 600 and leave four entries.
    EXPECT_EQ(shown->Rewards[0].Count, 300);
    EXPECT_EQ(shown->Rewards[2].Count, 300);
    EXPECT_EQ(bus->Count(M::Call_InputEvent_Unlock), 1u);
    EXPECT_FALSE(panel->Running());
    EXPECT_FALSE(panel->Button_Multy->Interactable()) << "100 points left";
    EXPECT_TRUE(panel->Button_Single->Interactable());
}

// The reel never shows the won row outside the stop slot nor a row twice while the box has
// enough rows; with too few the fill still ends, repeating rows (it used to loop for ever).
TEST_F(RouletteTest, TheReelFillIsBoundedAndShowsTheWonRowOnlyInTheStopSlot)
{
    // The reel has 8 slots, one of them for the won row, so 7 other rows are needed to avoid
    // repeats. Boxes of 10 and 9 rows offer 9 and 8; a box of 4 offers just 3, and a box of 1
    // none.
    struct Case
    {
        int rows;
        bool distinct;
    };
    for (const Case c : {Case{10, true}, Case{9, true}, Case{4, false}, Case{1, false}})
    {
        SCOPED_TRACE(c.rows);
        tables.Set<Table_Random_box>(event_shop_testing::RandomBoxRows(c.rows));
        tables.Load();
        auto* panel = Roulette(0);
        for (int won = 1; won <= c.rows; ++won)
        {
            // Called directly with each row as the winner, so the fill is checked for every
            // possible result without playing the reel.
            panel->SetRandomSlotList(true, won);
            const auto reel = Reel(*panel);
            ASSERT_EQ(reel.size(), 8u);
            EXPECT_EQ(reel[UIEventPanel_Roulette::StopSlot], won * 100);
            for (size_t i = 0; i < reel.size(); ++i)
            {
                // Reel reports an empty cell as -1, so this also catches a slot that the fill left
                // without a reward.
                EXPECT_GT(reel[i], 0) << "every cell is filled";
                // With a single row there is nothing but the won row to fill the other cells with,
                // so the check is left out for that box.
                if (i != UIEventPanel_Roulette::StopSlot && c.rows > 1)
                    EXPECT_NE(reel[i], won * 100) << "cell " << i;
            }
            if (c.distinct)
                EXPECT_EQ(std::set<int32_t>(reel.begin(), reel.end()).size(), reel.size());
        }
        panel->GameObject().Destroy();
        RunFrames(1, 0.05);
    }
}

// Fault mended: a reply without won ids used to play the reel and read its first id. The reel
// is skipped, the rewards shown, the points redrawn and input never locked.
TEST_F(RouletteTest, AReplyWithoutWonRowsSkipsTheReel)
{
    auto* panel = Roulette(100);
    panel->OnClickSingle();
    RunFrames(2, 0.05);
    // Drops the draw request and the button's sound, so the counts below belong to the reply
    // alone.
    bus->Clear();
    Reply({}, 0);
    RunFrames(5, 0.05);
    EXPECT_FALSE(panel->Running());
    EXPECT_EQ(bus->Count(M::Call_InputEvent_Lock), 0u);
    EXPECT_EQ(Sounds(Audio::ui_effect_roulette_start), 0u);
    EXPECT_EQ(bus->Count(M::Call_Popup_ShowDialog_Reward), 0u) << "no rewards, no dialog";
    // The panel was made with 100 points, when the single draw could be paid for. A disabled
    // button therefore shows that it was drawn again after the reply, although no reel ran.
    EXPECT_FALSE(panel->Button_Single->Interactable()) << "the points were redrawn";
    EXPECT_EQ(panel->TMP_HasPoint->GetText(), "Held 0P");
}

// ---- Race remains and the seasonal panel ----

class RaceTest : public event_shop_testing::EventShopTest
{
protected:
    RaceTest()
    {
        bus = Record({M::Call_RudolfRace_Arrive_End, M::Call_RudolfRace_CeremonyEnd, M::Call_RudolfRace_Info_AllDim,
                      M::Call_Audio_PlayFX, M::Call_RudolfRace_BeforeReward, M::Evnet_RudolfRace_OnClick_StartRace,
                      M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush});
    }

    // Only runner 1 has a bet, 100 cash, and gets its own sprite; any other id has none. The frame
    // at the end lets the runner take in its info before a test reads it.
    UIEventPanel_RudolfRace_ListItem* Runner(int32_t id)
    {
        engine::GameObject* o = engine::Templates::Instantiate("UI/CommonUI/UIEventPanel_RudolfRace_ListItem", canvasObject);
        auto* runner = o->GetComponent<UIEventPanel_RudolfRace_ListItem>();
        auto info = std::make_shared<UIEventPanel_RudolfRace_ListItem::RaceInfo>();
        info->rudolf.id = id;
        info->bettingDia.cash = id == 1 ? 100 : 0;
        info->rudolfImg = id == 1 ? "Sprites/race_runner_1" : "Sprites/race_runner_2";
        runner->SetRudolf(info, false);
        RunFrames(1, 0.02);
        return runner;
    }

    // Reads the position, replaces x and writes it back, so y and z stay as the template set them.
    static void MoveTo(UIEventPanel_RudolfRace_ListItem& runner, float x)
    {
        engine::Vector3 p = runner.GameObject().Transform().LocalPosition();
        p.x = x;
        runner.GameObject().Transform().SetLocalPosition(p);
    }

    BusRecorder* bus = nullptr;
};

TEST_F(RaceTest, ARunnerRunsFromTheStartAndOnlyTheWinnerRunsOn)
{
    auto* winner = Runner(1);
    auto* other = Runner(2);
    EXPECT_TRUE(Shows(winner->RudolfName)) << "the runner bet on";
    EXPECT_FALSE(Shows(other->RudolfName));
    for (auto* runner : {winner, other})
    {
        // The runner is first moved away from the start, so finding it at -114 after SetAniTime
        // shows that the call puts it back there.
        MoveTo(*runner, 300);
        runner->SetAniTime(2.0f);
        EXPECT_FLOAT_EQ(runner->PositionX(), -114.0f);
        EXPECT_TRUE(runner->Animator->GetBool("isRun"));
    }
    RunFrames(2, 0.02);
    EXPECT_LT(winner->PositionX(), 630.0f);
    EXPECT_GT(winner->PositionX(), -114.0f);
    // Together with the two frames before, 112 frames of 0.02 s make 2.24 s, more than the run
    // time of 2 s. Both runners must have stopped at 630 by then and have reported their arrival
    // once each.
    RunFrames(110, 0.02);
    EXPECT_FLOAT_EQ(winner->PositionX(), 630.0f);
    EXPECT_FALSE(winner->Animator->GetBool("isRun"));
    EXPECT_EQ(bus->Count(M::Call_RudolfRace_Arrive_End), 2u);

    // The message carries the info of one runner while both are alive to hear it, so each runner
    // has to tell whether it is the one meant.
    Send(M::Call_RudolfRace_Win_Animation, winner->RudolfInfo, 1);
    EXPECT_TRUE(winner->Animator->GetBool("isWin"));
    EXPECT_FALSE(other->Animator->GetBool("isWin"));
    // About half a second into the winner's extra run from 630 to 660 it must be strictly between
    // the two. The 30 frames after that take it past the end, where the flag drops and the
    // ceremony end is posted once.
    RunFrames(25, 0.02);
    EXPECT_GT(winner->PositionX(), 630.0f);
    EXPECT_LT(winner->PositionX(), 660.0f);
    EXPECT_EQ(winner->PositionX(), std::round(winner->PositionX())) << "snapped to whole units";
    RunFrames(30, 0.02);
    EXPECT_FLOAT_EQ(winner->PositionX(), 660.0f);
    EXPECT_FALSE(winner->Animator->GetBool("isWin"));
    EXPECT_EQ(bus->Count(M::Call_RudolfRace_CeremonyEnd), 1u);
    EXPECT_FLOAT_EQ(other->PositionX(), 630.0f) << "another runner's win leaves it where it stood";

    // Sent without a payload, so it is meant for every runner: the winner goes back from 660 and
    // the other from 630 to the same start.
    Send(M::Event_RudolfRace_OnClick_GetReward, {}, 1);
    EXPECT_FLOAT_EQ(winner->PositionX(), -114.0f);
    EXPECT_FLOAT_EQ(other->PositionX(), -114.0f);
}

TEST_F(RaceTest, TheLosePopupShowsTheGuideLineAndItsButtonsPost)
{
    engine::GameObject* root = engine::Templates::Instantiate("UI/UIEventPanel_RudolfRace_Result_Lose", canvasObject);
    auto* popup = root->GetComponent<UIEventPanel_RudolfRace_Result_Lose>();
    RunFrames(1, 0.02);
    // The betting info is a pointer inside the result and has to be made as well. Its race id, 7,
    // must end up in SavedID, which the popup keeps for its buttons.
    auto result = std::make_shared<Msg_RudolfRace_Result>();
    result->BettingInfo = std::make_shared<Network::RudolfRaceBettingInfo>();
    result->BettingInfo->race_id = 7;
    result->RudolfImg = "Sprites/race_runner_2";
    Send(M::Call_RudolfRace_Show_LosePopup, result, 2);
    EXPECT_EQ(popup->LoseText->GetText(), "Lost");
    EXPECT_EQ(popup->LoseGuideText->GetText(), "Next time!");
    EXPECT_EQ(popup->SavedID, 7);
    EXPECT_EQ(popup->RudolfImage->Sprite(), "Sprites/race_runner_2");
    EXPECT_EQ(bus->Count(M::Call_RudolfRace_Info_AllDim), 1u);
    // The sound has to be the first recorded message, ahead of the one that dims the list. Another
    // recorded message posted before it would make this read the wrong payload.
    EXPECT_EQ(*bus->Messages().front().data.As<Audio>(), Audio::ui_rudolfracelose);
    bus->Clear();
    popup->YesButton->OnClick().Invoke();
    popup->Review->OnClick().Invoke();
    RunFrames(2, 0.02);
    std::vector<M> ids = bus->Ids();
    // Compares the full sequence, so the order in which the two buttons post their message and
    // their sound is part of the check, not just the number of posts.
    EXPECT_EQ(ids, (std::vector<M>{M::Call_RudolfRace_BeforeReward, M::Call_Audio_PlayFX, M::Call_Audio_PlayFX,
                                   M::Evnet_RudolfRace_OnClick_StartRace}));
}

// The shop button pushes the shop popup and hands it the seasonal list with the push, so the
// popup never shows another list first.
TEST_F(RaceTest, TheSeasonalShopButtonOpensTheShopPopupOnTheSeasonalList)
{
    auto* panel = Make<UIEventPanel_ThanksGiving>("UIEventPanel_ThanksGiving");
    auto* button = panel->GameObject().GetComponentInChildren<UIEventPanel_ThanksGiving_Button_Shop>();
    ASSERT_NE(button, nullptr);
    bus->Clear();
    button->OnClick();
    RunFrames(2, 0.02);
    std::vector<M> ids;
    // Sounds are left out, so the click sound may come at any point while the push must still come
    // before the message that follows it.
    for (const auto& m : bus->Messages())
        if (m.id != M::Call_Audio_PlayFX)
            ids.push_back(m.id);
    ASSERT_EQ(ids, (std::vector<M>{M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush}));
    for (const auto& m : bus->Messages())
        if (m.id == M::Call_UI_Push_Popup)
            EXPECT_EQ(*m.data.As<std::string>(), "UIShop_popup");
        else if (m.id == M::Call_UI_MessageAfterPush)
        {
            const auto delivery = m.data.As<Msg_DeliveryData>();
            ASSERT_TRUE(delivery);
            EXPECT_EQ(delivery->SendMessageID, M::Event_Shop_Popup_Set_Type);
            // A payload that is missing or of another type falls back to 0, which differs from the
            // expected 5, so the check fails without reading a null.
            EXPECT_EQ(delivery->SendMessageData.ValueOr<int32_t>(0), 5);
        }
}

// The rank arrow shows the one asked for (none for None); the help button pushes its popup at
// once.
TEST_F(RaceTest, TheArrowShowsOneMarkAndTheHelpButtonPushesItsPopup)
{
    auto* panel = Make<UIEventPanel_RudolfRace>("UIEventPanel_rudolfRace");
    auto* arrow = panel->GameObject().GetComponentInChildren<UIEventPanel_RudolfRace_Arrow>();
    ASSERT_NE(arrow, nullptr);
    using Arrow = UIEventPanel_RudolfRace_Arrow::Arrow;
    struct Case
    {
        Arrow arrow;
        bool up, down, base;
    };
    // One arrow goes through all the cases in turn, so each step also shows that the mark from the
    // step before was switched off. None comes last and has to clear the base mark.
    for (const Case& c : {Case{Arrow::Up, true, false, false}, Case{Arrow::Down, false, true, false},
                          Case{Arrow::Base, false, false, true}, Case{Arrow::None, false, false, false}})
    {
        SCOPED_TRACE(static_cast<int>(c.arrow));
        arrow->SetArrow(c.arrow);
        EXPECT_EQ(Shows(arrow->ArrowUp), c.up);
        EXPECT_EQ(Shows(arrow->ArrowDown), c.down);
        EXPECT_EQ(Shows(arrow->ArrowBase), c.base);
    }
    auto* help = panel->GameObject().GetComponentInChildren<UIEventPanel_RudolfRace_Popup_Help_Button>();
    ASSERT_NE(help, nullptr);
    // Drops whatever making the panel posted, so the one push counted can only come from the
    // click.
    bus->Clear();
    help->OnClick();
    // Immediate: the push is there before any frame runs.
    ASSERT_EQ(bus->Count(M::Call_UI_Push_Popup), 1u);
    for (const auto& m : bus->Messages())
        if (m.id == M::Call_UI_Push_Popup)
            EXPECT_EQ(*m.data.As<std::string>(), "UIEventPanel_event_Rudolf_popup");
}

} // namespace roulette_race_test
