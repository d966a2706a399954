// The raid ready screen and the start of a raid battle: the lobby's enter button and its
// return after a battle, the stage rows' costs, the free and paid starts with their checks,
// the cost popup, the hand-over to the battle scene, the points toast on the way back, and
// the second cost panel.

#include "guild/UIGuild_BattleReady_Stage.h"
#include "guild/UIGuild_CoopReady_listItem.h"
#include "guild/UIGuild_RaidUseCoin.h"
#include "guild/UIGuild_ReadyBattleInfo.h"
#include "guild/UIGuild_Ready_BattleStart.h"
#include "guild/UIGuild_UseRaidCoin.h"

#include <gtest/gtest.h>

#include "records/Msg_BattleStageReady.h"
#include "core/SaveManager.h"
#include "core/SceneName.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guild/GuildRaidFixture.h"
#include "guild/UIGuild_Coope_Info.h"
#include "guild/UIGuild_CopRecomValkyrie.h"
#include "model/Data_Stage_GuildRaid.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "tables/Table_Manager.h"

namespace
{

using guild_testing::GuildRaidTest;
using guild_testing::Me;
using guild_testing::RaidMember;
using M = MessageID;
using StateKey = UIStateInfoManager::Key;

// Base of the raid ready tests: sets the try limits, lets the recorder hear the start and scene
// messages, and gives helpers that open the screens and read back what was sent. The pointers it
// finds belong to the opened screens and are looked up again by the opening helpers.
class RaidReadyTest : public GuildRaidTest
{
protected:
    RaidReadyTest()
    {
        auto& setting = GameDefine::Instance().ServerSetting;
        // The cases below count on these two limits: with 2 plays behind it the next try is paid,
        // and 3 paid coin tries use up the cap.
        setting.guild_raid_stage_free_try = 2;
        setting.guild_raid_stage_limit = 3;
        for (M id : {M::Event_GuildRaid_StageStart, M::Call_Scene_Load, M::Call_Scene_MesssageAfterLoad,
                     M::Call_ChangeAction_Hide, M::Call_RaidStageInfo_Index, M::Event_Call_Guild_BattleReady})
            recorder->Listen(id);
    }
    ~RaidReadyTest() override
    {
        // These singletons outlive the test, so a leftover key or tutorial flag would steer the
        // next one.
        UIStateInfoManager::Instance().Clear();
        TutorialDataManager::Instance().IsTutorialPlay = false;
    }

    // Opens the lobby with the current raid record, so SetRaid and stored keys must come first.
    // The ASSERT macros need a void function, which is why the result goes into a member.
    void OpenLobby()
    {
        Open(M::Call_UI_Push, "UIGuild_Cooperative", M::Event_GuildCooperative_Call_GuildData, Record());
        enter = Find<UIGuild_Ready_BattleStart>();
        ASSERT_NE(enter, nullptr);
    }
    /// The lobby, then its enter button pressed: the ready screen on the carousel's stage.
    void OpenReady()
    {
        OpenLobby();
        enter->Button->OnClick().Invoke();
        RunFrames(6);
        controller = Find<UIGuild_ReadyBattleInfo>();
        list = Find<UIGuild_BattleReady_Stage>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(list, nullptr);
    }
    // Sorts by level, so rows[i] is the row of stage i + 1 whatever order the children come in.
    std::vector<UIGuild_CoopReady_listItem*> Rows() const
    {
        std::vector<UIGuild_CoopReady_listItem*> rows;
        for (auto* row : list->GameObject().GetComponentsInChildren<UIGuild_CoopReady_listItem>(false))
            rows.push_back(row);
        std::sort(rows.begin(), rows.end(),
                  [](auto* a, auto* b)
                  { return a->Info()->Raid_StageData->Level < b->Info()->Raid_StageData->Level; });
        return rows;
    }
    // Clears the recorder first, so the counts read afterwards belong to this start alone. It
    // sends the start event itself and does not press the panel's button.
    void Start()
    {
        recorder->Clear();
        recorder->SendMessage(M::Event_ReadyBattle_StartBattle);
        RunFrames(4);
    }
    // Gives the first price request sent to the cost popup; null means no popup was asked for,
    // which the free and refused cases check.
    std::shared_ptr<UIGuild_UseRaidCoin::PopupInfo> CostRequest() const
    {
        for (const auto& d : Deliveries())
            if (d->SendMessageID == M::Call_PopUp_GuildRaidUseCoin)
                return d->SendMessageData.As<UIGuild_UseRaidCoin::PopupInfo>();
        return nullptr;
    }
    // Lists the started levels in the order sent. A payload without a number would show as 0,
    // which is no stage level.
    std::vector<int32_t> Starts() const
    {
        std::vector<int32_t> levels;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Event_GuildRaid_StageStart)
                levels.push_back(m.data.ValueOr(0));
        return levels;
    }
    engine::Payload Last(M id) const
    {
        engine::Payload last;
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                last = m.data;
        return last;
    }
    static std::string TextOf(const engine::Ref<engine::ui::Text>& text)
    {
        return text ? text->GetText() : "?";
    }

    UIGuild_Ready_BattleStart* enter = nullptr;
    UIGuild_ReadyBattleInfo* controller = nullptr;
    UIGuild_BattleReady_Stage* list = nullptr;
};

TEST_F(RaidReadyTest, TheEnterButtonOpensTheCarouselsStageUnlessLocked)
{
    SetRaid(12000000, {RaidMember(Me, 300)});
    OpenLobby();
    // The 12000000 points are shown as the cap of 9999999, but the record checked below still
    // carries the full sum.
    EXPECT_EQ(TextOf(enter->Guild_PointText),
              GameUtil::NumberToText(9999999) + "/" + GameUtil::NumberToText(30000));
    EXPECT_FALSE(enter->DisableObj->ActiveSelf());
    // Forgets the lobby's own push, so the strings below hold only the ready screen's.
    recorder->Clear();
    enter->Button->OnClick().Invoke();
    RunFrames(2);
    ASSERT_EQ(Strings(M::Call_UI_Push), std::vector<std::string>{"UIGuild_Ready"});
    ASSERT_EQ(Deliveries().size(), 1u);
    const auto ready = Deliveries()[0]->SendMessageData.As<UIGuild_Ready_BattleStart::BattleReadyData>();
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->StageIndex, 0) << "a first visit opens stage 1";
    EXPECT_EQ(ready->totalClearCount, 12000000);
    recorder->SendMessage(M::Call_UI_Pop);
    RunFrames(30); // past the button's repeat guard

    SetRaid(1000, {RaidMember(Me, 300)});
    // The update only makes the button redraw; its stage index moves with the left message, from 0
    // round to 3.
    recorder->SendMessage(M::Event_Net_UpdateGuildRaidData, raid);
    recorder->SendMessage(M::Event_Call_RaidStageInfo_Left);
    RunFrames(2);
    EXPECT_EQ(enter->ReadyData()->StageIndex, 3);
    EXPECT_TRUE(enter->DisableObj->ActiveSelf()) << "stage 4 needs 20000 points";
    recorder->Clear();
    enter->Button->OnClick().Invoke();
    RunFrames(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"needs 20000"});
    EXPECT_TRUE(Strings(M::Call_UI_Push).empty());
}

TEST_F(RaidReadyTest, AfterABattleOnStageThreeTheLobbyReopensTheReadyScreenThere)
{
    SetRaid(6000, {RaidMember(Me, 300, 1)});
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    // Set before the lobby opens, because the enter button reads the keys while handling the guild
    // data. For the auto move key only its presence matters, so 0 does as its value.
    store.SetInfo(StateKey::GuildRaidStageAutoMove, 0);
    store.SetInfo(StateKey::GuildRaidStageIndex, 2);
    OpenLobby();
    RunFrames(6);
    // Both lobby parts must have moved along with the enter button, or the lobby would show
    // another stage than the ready screen.
    EXPECT_EQ(Find<UIGuild_Coope_Info>()->CurIndex(), 2);
    EXPECT_EQ(Find<UIGuild_CopRecomValkyrie>()->CurIndex(), 2);
    EXPECT_EQ(enter->ReadyData()->StageIndex, 2);
    EXPECT_FALSE(store.ContainsKey(StateKey::GuildRaidStageAutoMove));
    EXPECT_FALSE(store.ContainsKey(StateKey::GuildRaidStageIndex));
    EXPECT_GE(recorder->Count(M::Call_ChangeAction_Hide), 1u) << "the curtain closes";
    controller = Find<UIGuild_ReadyBattleInfo>();
    list = Find<UIGuild_BattleReady_Stage>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->StageInfo(), nullptr);
    EXPECT_EQ(controller->StageInfo()->Level, 3);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->Selected->ActiveSelf(), i == 2) << i;

    // Another row moves the mark and the controller's stage.
    rows[1]->Button->OnClick().Invoke();
    RunFrames(2);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->Selected->ActiveSelf(), i == 1) << i;
    EXPECT_EQ(controller->StageInfo()->Level, 2);
}

TEST_F(RaidReadyTest, RowsShowFreeWhileFreeTriesAreLeftThenTheirPrice)
{
    // One play of two leaves a free try; two plays use them up and the rows turn to their price.
    const struct
    {
        int32_t plays;
        bool free;
    } cases[] = {{1, true}, {2, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.plays);
        // The 30000 points open all four stages, and the trailing 1 is the paid tries used, read
        // back as 1/3 below.
        SetRaid(30000, {RaidMember(Me, 300, c.plays, 1)});
        OpenReady();
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 4u);
        for (size_t i = 0; i < rows.size(); ++i)
        {
            EXPECT_EQ(rows[i]->Free->ActiveSelf(), c.free) << i;
            EXPECT_EQ(rows[i]->Cost->ActiveSelf(), !c.free) << i;
            EXPECT_FALSE(rows[i]->Lock->ActiveSelf()) << i;
        }
        if (!c.free)
        {
            // Stage 1 is the coin row: price 300 and a count against the paid limit. The others
            // cost one ticket and show no count.
            EXPECT_EQ(TextOf(rows[0]->TMP_Cost), "x " + GameUtil::NumberToText(300));
            EXPECT_EQ(TextOf(rows[0]->TMP_TicketCount), "1/3");
            for (size_t i = 1; i < rows.size(); ++i)
            {
                EXPECT_EQ(TextOf(rows[i]->TMP_Cost), "x 1") << i;
                EXPECT_EQ(TextOf(rows[i]->TMP_TicketCount), "") << i;
            }
        }
        EXPECT_EQ(TextOf(rows[2]->TMP_GetPoint), GameUtil::NumberToText(60));
        // Closes the ready screen and then the lobby, so the next case opens both anew with its
        // own raid.
        recorder->SendMessage(M::Call_UI_Pop);
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(6);
    }
}

TEST_F(RaidReadyTest, AFreeTryStartsAtOnceAPaidOneAsksItsPriceFirst)
{
    SaveManager::SetInt(SaveManager::Key::GuildRaidTeam, 2);
    SetRaid(30000, {RaidMember(Me, 300, 1)});
    OpenReady();
    EXPECT_EQ(controller->CurTeamIndex(), 2);
    // Picks another team than the saved 2, to prove that the start uses the choice made on the
    // screen.
    recorder->SendMessage(M::Event_Change_Team_Index, 0);
    RunFrames(1);
    Start();
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Lock), 1u);
    EXPECT_EQ(Starts(), std::vector<int32_t>{1});
    // The start wrote the picked team over the saved 2 and stored level 1 as index 0.
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::GuildRaidTeam, -1), 0);
    EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(StateKey::GuildRaidStageIndex).ValueOr(-1), 0);
    EXPECT_EQ(CostRequest(), nullptr);
}

TEST_F(RaidReadyTest, PaidTriesCheckCoinsFirstThenThePaidLimitAndTickets)
{
    // The first case lacks coins and paid tries alike, and the cost toast must win. The fourth has
    // 9 paid tries against a limit of 3 and still opens the popup, because a ticket stage ignores
    // that limit.
    const struct
    {
        int32_t coins, paidPlays, tickets;
        int32_t level;
        const char* toast; // null: the cost popup opens
        // What the popup is asked for: type 12 with id 0 for guild coins at price 300, type 6 with
        // the ticket's id 10005 and count 1 for an item.
        int32_t type, id, count;
    } cases[] = {
        {100, 3, 0, 1, "ui_guildraid_limit_cost", 0, 0, 0},
        {500, 3, 0, 1, "ui_guildraid_guildcoin_limit", 0, 0, 0},
        {500, 2, 0, 1, nullptr, 12, 0, 300},
        {0, 9, 1, 2, nullptr, 6, 10005, 1},
        {0, 0, 0, 2, "ui_guildraid_limit_cost", 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << "level " << c.level << ", coins " << c.coins << ", tickets " << c.tickets);
        player->SetGuildCoin(c.coins);
        player->SetItem(10005, c.tickets);
        // Two plays use up the free tries, so each case goes down the paid path.
        SetRaid(30000, {RaidMember(Me, 300, 2, c.paidPlays)});
        OpenReady();
        if (c.level != 1)
        {
            Rows()[static_cast<size_t>(c.level - 1)]->Button->OnClick().Invoke();
            RunFrames(2);
        }
        Start();
        // Holds for the accepted cases too: asking the price starts nothing yet.
        EXPECT_TRUE(Starts().empty());
        if (c.toast)
        {
            // A refused try must not lock the input, as the player stays on this screen.
            EXPECT_EQ(recorder->Count(M::Call_InputEvent_Lock), 0u);
            EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast});
            EXPECT_EQ(CostRequest(), nullptr);
        }
        else
        {
            EXPECT_TRUE(Toasts().empty());
            EXPECT_EQ(Strings(M::Call_UI_Push_Popup), std::vector<std::string>{"UIPop_UseRaidCoin"});
            const auto request = CostRequest();
            ASSERT_NE(request, nullptr);
            EXPECT_EQ(request->CurrentType, c.type);
            EXPECT_EQ(request->CurrentID, c.id);
            EXPECT_EQ(request->CurrentCount, c.count);
            EXPECT_EQ(request->CurrentLevel, c.level);
            recorder->SendMessage(M::Call_UI_Pop);
        }
        recorder->SendMessage(M::Call_UI_Pop);
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(6);
    }
}

TEST_F(RaidReadyTest, TheCostPopupStartsOnYesAndChangesNothingOnNo)
{
    player->SetItem(10005, 1);
    SaveManager::SetInt(SaveManager::Key::GuildRaidTeam, 1);
    // Two plays make the try a paid one, and stage 2 takes the ticket given above.
    SetRaid(30000, {RaidMember(Me, 300, 2)});
    OpenReady();
    Rows()[1]->Button->OnClick().Invoke();
    RunFrames(2);
    // The saved team stays 1 while 2 is picked, so the checks below can tell them apart.
    recorder->SendMessage(M::Event_Change_Team_Index, 2);
    Start();
    RunFrames(4);
    auto* popup = Find<UIGuild_UseRaidCoin>();
    ASSERT_NE(popup, nullptr);
    // Smaller than the ready screen: it dims it and takes the taps meant for its start, its
    // stage list and its back button.
    ExpectDimsAndTakesTapsAt(popup->GameObject(), {{1120, 60}, {100, 360}, {60, 690}});
    EXPECT_EQ(TextOf(popup->Text), "pay 1?");
    EXPECT_EQ(TextOf(popup->Value), "1");
    EXPECT_EQ(TextOf(popup->YesText), "ui_ok");
    EXPECT_EQ(TextOf(popup->NoText), "ui_cancel");

    recorder->Clear();
    popup->NoButton->OnClick().Invoke();
    RunFrames(4);
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
    EXPECT_TRUE(Starts().empty());
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::GuildRaidTeam, -1), 1) << "cancel keeps the stored team";
    EXPECT_FALSE(UIStateInfoManager::Instance().ContainsKey(StateKey::GuildRaidStageIndex));

    // The ready screen is still there after the refusal, so the same try can be asked for again.
    Start();
    RunFrames(4);
    popup = Find<UIGuild_UseRaidCoin>();
    ASSERT_NE(popup, nullptr);
    recorder->Clear();
    popup->YesButton->OnClick().Invoke();
    RunFrames(1);
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Lock), 1u);
    EXPECT_EQ(Starts(), std::vector<int32_t>{2});
    // Team 2 came with the price request and is saved only now; level 2 is stored as index 1.
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::GuildRaidTeam, -1), 2);
    EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(StateKey::GuildRaidStageIndex).ValueOr(-1), 1);
}

TEST_F(RaidReadyTest, TheStartHandsTheBattleOverToTheBattleScene)
{
    const struct
    {
        bool tutorial;
        SceneName scene;
    } cases[] = {{false, SceneName::BattleStageScene}, {true, SceneName::BattleTutorialScene}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.tutorial ? "tutorial" : "no tutorial");
        SetRaid(30000, {RaidMember(Me, 300)});
        OpenReady();
        // Set after the screens are open; HandOver reads the flag only when it picks the scene.
        TutorialDataManager::Instance().IsTutorialPlay = c.tutorial;
        // The start event below is sent by hand and skips StartTry, so the team it would have
        // saved is written here.
        SaveManager::SetInt(SaveManager::Key::GuildRaidTeam, 2);
        recorder->Clear();
        recorder->SendMessage(M::Event_GuildRaid_StageStart, 3);
        RunFrames(2);
        ASSERT_EQ(recorder->Count(M::Call_Scene_Load), 1u);
        EXPECT_EQ(*Last(M::Call_Scene_Load).As<SceneName>(), c.scene);
        const auto delivery = Last(M::Call_Scene_MesssageAfterLoad).As<Msg_DeliveryData>();
        ASSERT_NE(delivery, nullptr);
        EXPECT_EQ(delivery->SendMessageID, M::Call_Battle_LoadingStart);
        const auto ready = delivery->SendMessageData.As<Msg_BattleStageReady>();
        ASSERT_NE(ready, nullptr);
        // Compares pointers: the battle gets the model's own stage, team and user, not copies.
        EXPECT_EQ(ready->StageData, raid->GetStage(3));
        EXPECT_EQ(ready->AllyTeamData, player->GetTeamByIndex(2));
        EXPECT_EQ(ready->UserData, player);
        TutorialDataManager::Instance().IsTutorialPlay = false;
        recorder->SendMessage(M::Call_UI_Pop);
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(6);
    }
}

TEST_F(RaidReadyTest, AStartWithoutItsStageGivesTheInputBack)
{
    SetRaid(30000, {RaidMember(Me, 300)});
    OpenReady();
    recorder->Clear();
    // Level 9 lies past the four stages, so the model gives no stage for it.
    recorder->SendMessage(M::Event_GuildRaid_StageStart, 9);
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Call_Scene_Load), 0u);
    // No lock was taken here, as the event came straight from the test; the unlock is sent all the
    // same.
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 1u);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"ui_game_error"});
}

TEST_F(RaidReadyTest, TheWayBackFromAWonBattleToastsTheStagesPointsOnce)
{
    SetRaid(30000, {RaidMember(Me, 300)});
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    store.SetInfo(StateKey::GuildRaidStageAutoMove, 0);
    // Index 3 reopens the ready screen on stage 4, whose row gives 1200 points; without a stage
    // there would be no toast.
    store.SetInfo(StateKey::GuildRaidStageIndex, 3);
    store.SetInfo(StateKey::GuildRaidStageComplete, 0);
    OpenLobby();
    RunFrames(6);
    recorder->Clear();
    recorder->SendMessage(M::Event_ChangeAction_Hidden);
    RunFrames(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"+" + GameUtil::NumberToText(1200) + "P"});
    EXPECT_FALSE(store.ContainsKey(StateKey::GuildRaidStageComplete));
    // The recorder is not cleared in between, so a second toast would raise the count to 2.
    recorder->SendMessage(M::Event_ChangeAction_Hidden);
    RunFrames(2);
    EXPECT_EQ(Toasts().size(), 1u) << "once";
}

TEST_F(RaidReadyTest, TheSecondCostPanelPaysWithTicketsOrCoins)
{
    auto* panel =
        engine::GameObject::Create("RaidUseCoin", canvasObject)->AddComponent<UIGuild_RaidUseCoin>();
    auto* ok =
        engine::GameObject::Create("Button_OK", &panel->GameObject())->AddComponent<engine::ui::Button>();
    panel->Button_OK = ok;
    panel->TMP_Count =
        engine::GameObject::Create("TMP_Count", &panel->GameObject())->AddComponent<engine::ui::Text>();
    RunFrames(1);
    const auto rows = Table_Manager::Instance().GetDataList<Table_Guild_raid_info>();
    // Row 0 is paid in coins and shows its price, with 300 just enough and 299 too few. Row 1
    // takes a ticket and shows how many the player holds, so coins do not help there.
    const struct
    {
        size_t row;
        int32_t coins, tickets;
        const char* count;
        bool paid;
    } cases[] = {
        {0, 300, 0, "300", true},
        {0, 299, 0, "300", false},
        {1, 0, 1200, "1,200", true},
        {1, 5000, 0, "0", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.row);
        player->SetGuildCoin(c.coins);
        player->SetItem(10005, c.tickets);
        int calls = 0;
        auto info = std::make_shared<UIGuild_RaidUseCoin::UseCoinInfo>();
        info->Table_Raid_info = rows[c.row];
        info->UserData = player;
        info->CallBack = [&calls]
        {
            ++calls;
        };
        recorder->SendMessage(M::Event_Use_GuildRaidCoin, engine::Payload(info));
        RunFrames(2);
        EXPECT_EQ(panel->TMP_Count->GetText(), c.count);
        recorder->Clear();
        panel->OnClickOK();
        RunFrames(2);
        EXPECT_EQ(calls, c.paid ? 1 : 0);
        // Each press gives one outcome: the callback when paid, one toast when not.
        EXPECT_EQ(Toasts().size(), c.paid ? 0u : 1u);
    }
}

} // namespace
