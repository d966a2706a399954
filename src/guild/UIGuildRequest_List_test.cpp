// The guild request stages: entries by table position with a missing stage left out, the
// free plays and the coin start, the pending start, locked stages and the coin popup.

#include "guild/UIGuildRequest_List.h"
#include "guild/UIGuildRequest_List_Item.h"
#include "guild/UIUseGuildCoin_Popup.h"

#include <gtest/gtest.h>

#include "analytics/GameAnalyticsManager.h"
#include "game/GameDefine.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "guild/GuildFixture.h"
#include "model/Data_Stage.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_StageStart.h"
#include "stage/StageTemplates.h"
#include "stage/UICommonSDReadyBattle.h"
#include "stage/UICommonSDReadyBattle_Start_Button.h"
#include "tables/Table_Guild_request_info.h"
#include "tables/Table_Stage.h"

namespace
{

using M = MessageID;
using guild_testing::GuildJson;
using guild_testing::MakeGuild;
using guild_testing::Me;

// Fills both tables, opens the request screen for one player and records the messages sent
// meanwhile, which the tests then count and compare.
class GuildRequestTest : public guild_testing::GuildTest
{
protected:
    GuildRequestTest()
    {
        // Table positions 0 to 3: stage 909 has no stage row; the last opens at guild level 5.
        tables.Set<Table_Stage>("id,stage_name\n901,s901\n902,s902\n903,s903\n");
        tables.Set<Table_Guild_request_info>("id,open_guild_lv,stage_id,cost_guild_coin\n1,1,901,30\n2,1,909,40\n"
                                             "3,2,902,50\n4,5,903,100\n");
        tables.Load();
        RegisterStageTemplates();
        RegisterGuildTemplates();
        GameDefine::Instance().ServerSetting.guild_stage_free_play = 3;
        recorder = Record({M::Request_Net_Packet, M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush,
                           M::Call_Popup_ShowToast, M::Call_InputEvent_Lock});
    }
    // The setting belongs to a shared instance that outlives the test, so it is put back to 0.
    ~GuildRequestTest() override { GameDefine::Instance().ServerSetting.guild_stage_free_play = 0; }

    /// The request screen on a guild of level 2 (1,500 exp).
    UIGuildRequest_List* OpenList()
    {
        // The guild travels as the payload of the enter event, which makes the list build its
        // entries; level 2 leaves only the row that opens at 5 locked.
        Open(M::Call_UI_Push, "UIGuild_Request", M::Event_Guild_Request_Enter, MakeGuild(GuildJson("g", {Me})));
        auto* list = Find<UIGuildRequest_List>();
        EXPECT_NE(list, nullptr);
        if (list)
            list->SetUserData(player);
        RunFrames(2);
        // Drops what opening the screen sent, so that tests count only the messages of their own
        // steps.
        recorder->Clear();
        return list;
    }
    // Start packets recorded since the last Clear. Requests of other packet types fail the cast
    // and are skipped.
    std::vector<std::shared_ptr<Network::Packet_StageStart>> Starts() const
    {
        std::vector<std::shared_ptr<Network::Packet_StageStart>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                if (auto start = std::dynamic_pointer_cast<Network::Packet_StageStart>(m.data.As<Network::Packet_Base>()))
                    out.push_back(start);
        return out;
    }
    // Sends a message through the recorder and gives it two frames to take effect before the
    // caller checks the result.
    void Post(M id, engine::Payload payload = {})
    {
        recorder->SendMessage(id, std::move(payload));
        RunFrames(2);
    }
};

TEST_F(GuildRequestTest, TheSelectionIsATablePositionSoAMissingStageShiftsNothing)
{
    UIGuildRequest_List* list = OpenList();
    ASSERT_NE(list, nullptr);
    std::vector<int32_t> positions;
    for (const auto& entry : list->Entries())
        positions.push_back(entry->Index);
    EXPECT_EQ(positions, (std::vector<int32_t>{0, 2, 3})) << "the row without a stage is left out";
    struct Case
    {
        int32_t index;
        int32_t stage;
    };
    // Position 0 comes last so that it is really selected again, and the locked tap below would
    // show up as a change from 0 to 3.
    for (const Case c : {Case{2, 902}, Case{3, 903}, Case{0, 901}})
    {
        // Position 2 must give stage 902. Used as an index into the three entries it would give
        // 903 instead.
        Post(M::Event_Guild_Request_Index, c.index);
        ASSERT_NE(list->ReadyBattle->CurStageData(), nullptr);
        EXPECT_EQ(list->ReadyBattle->CurStageData()->StageID, c.stage) << "position " << c.index;
        const engine::Payload stored =
            UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::Battle_GuildRequestIndex);
        ASSERT_NE(stored.As<int32_t>(), nullptr);
        EXPECT_EQ(*stored.As<int32_t>(), c.index);
    }
    // A locked stage cannot be chosen by tapping.
    for (const auto& ref : list->Pool())
        if (auto* item = dynamic_cast<UIGuildRequest_List_Item*>(ref.Get()); item && item->Info() &&
                                                                             item->Info()->Index == 3)
        {
            EXPECT_TRUE(item->Lock->ActiveSelf());
            EXPECT_FALSE(item->Button->Interactable());
            // The tap is sent although the button is off; the selection checked below must stay at
            // 0.
            item->OnClick();
        }
    RunFrames(2);
    EXPECT_EQ(list->CurIndex(), 0);
}

TEST_F(GuildRequestTest, FreePlaysThenCoinsAndTheCountNeverBelowZero)
{
    struct Case
    {
        int32_t plays;
        int32_t coins;
        const char* count;
        bool free;
        bool popup;
        bool toast;
    };
    // The coins lie around the price of 50 at position 2: 50 is just enough for the popup, 49 only
    // brings the toast. The case with 5 plays goes past the limit of 3 and must still read 0/3,
    // not -2/3.
    const Case cases[] = {
        {0, 0, "3/3", true, false, false},
        {3, 50, "0/3", false, true, false},
        {3, 49, "0/3", false, false, true},
        {5, 500, "0/3", false, true, false},
    };
    for (const Case& c : cases)
    {
        // Set before the screen opens, because the count, the marks and the cost are drawn from
        // the user at that time.
        player->SetDailyPlayGuildStage(c.plays);
        player->SetGuildCoin(c.coins);
        UIGuildRequest_List* list = OpenList();
        ASSERT_NE(list, nullptr);
        Post(M::Event_Guild_Request_Index, 2);
        EXPECT_EQ(list->TMP_Count->GetText(), c.count) << c.plays;
        for (const auto& ref : list->Pool())
            if (auto* item = dynamic_cast<UIGuildRequest_List_Item*>(ref.Get()); item && item->Info())
            {
                EXPECT_EQ(item->Free->ActiveSelf(), c.free);
                EXPECT_EQ(item->Cost->ActiveSelf(), !c.free);
            }
        // The ready panel's start: free, or the selected stage's guild coins, not stamina.
        const UICommonSDReadyBattle& panel = *list->ReadyBattle;
        EXPECT_EQ(panel.Free->ActiveSelf(), c.free) << c.plays;
        EXPECT_EQ(panel.StartButton->NormalButton->ActiveSelf(), !c.free) << c.plays;
        if (!c.free)
        {
            EXPECT_EQ(panel.StartButton->Normal_DefaultCost->GetText(), "50");
            EXPECT_NE(panel.StartButton->Normal_CostIcon->Sprite(), UICommonSDReadyBattle_Start_Button::StaminaIcon);
        }
        recorder->Clear();
        Post(M::Event_ReadyBattle_StartBattle);
        EXPECT_EQ(Starts().size(), c.free ? 1u : 0u) << c.plays << " plays, " << c.coins << " coins";
        EXPECT_EQ(Strings(M::Call_UI_Push_Popup), c.popup ? std::vector<std::string>{"UIUseGuildCoin"}
                                                           : std::vector<std::string>{});
        EXPECT_EQ(Toasts(), c.toast ? std::vector<std::string>{"msg_popup_guildcoin_leak"} : std::vector<std::string>{});
        // A free start and an open popup both leave the start pending; the toast is the one
        // outcome that releases it.
        EXPECT_EQ(list->StageReady(), !c.toast);
        // Close the coin popup, then the screen.
        for (int i = 0; i < 3 && Find<UIGuildRequest_List>(); ++i)
        {
            recorder->SendMessage(M::Call_UI_Pop);
            RunFrames(6);
        }
    }
}

TEST_F(GuildRequestTest, OneStartAtATimeUntilItIsRefusedOrTheCoinPopupCloses)
{
    // Differs from the team 2 picked below, so a start that ignored the change event would carry
    // 1.
    player->SetLastPlayedTeamIndex(1);
    UIGuildRequest_List* list = OpenList();
    ASSERT_NE(list, nullptr);
    Post(M::Event_Guild_Request_Index, 2);
    Post(M::Event_Change_Team_Index, 2);
    Post(M::Event_ReadyBattle_StartBattle);
    Post(M::Event_ReadyBattle_StartBattle);
    auto starts = Starts();
    ASSERT_EQ(starts.size(), 1u) << "a second start while one is pending is ignored";
    EXPECT_EQ(starts[0]->StageId, 902);
    EXPECT_EQ(starts[0]->RequestData()->team_index, 2);
    EXPECT_EQ(GameAnalyticsManager::Instance().GameStartType, GameAnalyticsManager::ResourceItemID::GuildRequestGame);
    // Hands back the recorded packet as the failed one; the list goes by its PacketID and releases
    // the pending start.
    Post(M::Response_Net_Error, std::shared_ptr<Network::Packet_Base>(starts[0]));
    Post(M::Event_ReadyBattle_StartBattle);
    // Counts to 2 since the recorder still holds the first start.
    EXPECT_EQ(Starts().size(), 2u) << "a refused start lets the player try again";

    // A paid start: the popup shows the cost, OK starts, closing it frees the list.
    player->SetDailyPlayGuildStage(3);
    // The free plays are used up and 100 coins cover the price of 50, so the start leads to the
    // popup.
    player->SetGuildCoin(100);
    list = OpenList();
    ASSERT_NE(list, nullptr);
    Post(M::Event_Guild_Request_Index, 2);
    Post(M::Event_ReadyBattle_StartBattle);
    RunFrames(6);
    auto* popup = Find<UIUseGuildCoin_Popup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TMP_Count->GetText(), "50");
    // Opening the popup must not start anything yet; OpenList has cleared the starts from above.
    EXPECT_TRUE(Starts().empty());
    popup->Button_OK->OnClick().Invoke();
    RunFrames(1);
    ASSERT_EQ(Starts().size(), 1u);
    EXPECT_EQ(Starts()[0]->StageId, 902);
    // OK keeps the start pending; the popup's hide event, posted by hand here, clears it.
    EXPECT_TRUE(list->StageReady());
    Post(M::Event_UI_Hide, std::string("UIUseGuildCoin"));
    EXPECT_FALSE(list->StageReady());
}

// The coin popup is smaller than the request screen that pushes it: a dimmed backdrop over
// that screen takes the taps meant for it (the ready panel's start, the stage list, the back
// button) and sets the popup apart.
TEST_F(GuildRequestTest, TheCoinPopupTakesTheTapsMeantForTheRequestScreenUnderIt)
{
    // No free play is left and 100 coins cover the dearest of the listed stages, so the start
    // opens the popup.
    player->SetDailyPlayGuildStage(3);
    player->SetGuildCoin(100);
    UIGuildRequest_List* list = OpenList();
    ASSERT_NE(list, nullptr);
    engine::GameObject* start = &list->ReadyBattle->StartButton->GameObject();
    const engine::Vector2 startCentre = engine::ui::RectTransform::Of(*start).CachedScreenRect().Center();
    const engine::GameObject* before = engine::Input::Raycast(startCentre);
    // The same point must hit the start button, or one of its children, before the popup opens;
    // otherwise a blocked tap later would prove nothing.
    ASSERT_TRUE(before != nullptr && (before == start || before->IsChildOf(start)));

    Post(M::Event_ReadyBattle_StartBattle);
    RunFrames(6);
    auto* popup = Find<UIUseGuildCoin_Popup>();
    ASSERT_NE(popup, nullptr);
    ExpectDimsAndTakesTapsAt(popup->GameObject(), {startCentre, {100, 360}, {60, 690}});
}

} // namespace
