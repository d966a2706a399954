// The mode panels: the dimmed mode buttons, the maze buff offer and its re-roll, the raid buff
// list, the season warnings and the survivor count, built from their templates.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleStageReady.h"
#include "battle/testing/BattleTestSupport.h"
#include "battle/view/panels/BattlePanelInstaller.h"
#include "battle/view/panels/UIBattleMazeBuffSelection.h"
#include "battle/view/panels/UIBattleMazeBuffSelection_ButtonReset.h"
#include "battle/view/panels/UIBattleGuildRaidBuff.h"
#include "battle/view/panels/UIBattleGuildRaidTimeInfo.h"
#include "battle/view/panels/UIBattleGuildRaid_Button_BuffInfo.h"
#include "battle/view/panels/UIBattleMazeSeasonTimeInfo.h"
#include "battle/view/panels/UIBattleMazeSurvivalSlot.h"
#include "battle/view/panels/UIBattleMazeSurvivalValkyrie.h"
#include "battle/view/panels/UIBattleMaze_Button_BuffInfo.h"
#include "battle/view/panels/UIBattleMaze_Button_ValkyrieInfo.h"
#include "battle/view/panels/UIBattleModeButton.h"
#include "battle/view/panels/UIBattleModePanelParts.h"
#include "battle/view/panels/UIBattleTowerSeasonTimeInfo.h"
#include "core/ID_Item.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_GuildRaidDateInfo.h"
#include "core/Msg_MazeSeasonDateInfo.h"
#include "core/Msg_TowerSeasonDateInfo.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "engine/ui/Button.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_Maze.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "net/Packet_DungeonBuffReset.h"
#include "net/Packet_DungeonReset.h"
#include "tables/Table_Character.h"
#include "tables/Table_Guild_buff_info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Maze_random_buff.h"
#include "tables/Table_Stage_enemy_placement.h"

namespace
{

using namespace battle_testing;
using ID = MessageID;
using engine::GameObject;

/// Answers the raid data query with its model at once, as the lobby client does.
class StandInRaidData : public MessageListener
{
public:
    // Null until a test assigns it. A null model still answers the query, but the raid buff popup
    // then leaves its lines hidden.
    std::shared_ptr<Data_GuildRaid> Raid;

    // The query carries the asker's callback as its payload, so answering means invoking that
    // callback with the model. No reply message is sent.
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        MessageListener::OnMessage(msgID, sender, data);
        if (msgID == ID::Get_GuildRiad_Data)
            data.Invoke<std::shared_ptr<Data_GuildRaid>>(Raid);
    }

protected:
    // The base registers its own messages first, and the raid query is added to them.
    void AddMessageListener() override
    {
        MessageListener::AddMessageListener();
        AddListener(ID::Get_GuildRiad_Data);
    }
};

// Common ground for the panel tests. The constructor loads small tables and texts, registers the
// panel templates and names the messages to record. The helpers then build a HUD for one scene,
// send the ready messages a battle would send, click buttons and read back texts and popups. A
// test that needs other table rows or server settings must put them in place before it calls Hud,
// because the panels are built there.
class ModePanelsTest : public BattleTest
{
protected:
    ModePanelsTest()
    {
        // Stage 800 is the one StageReady builds its Data_Stage for.
        tables.Set<Table_Stage_enemy_placement>("stage_id,wave,enemy_id,enemy_formation_info\n800,1,3,1.1\n");
        tables.Set<Table_Character>("id,name\n1,hero_1\n2,hero_2\n");
        // The weights 10, 0 and 30 leave two rows that can be drawn. Value type 0 is shown as a
        // rate, so 1500 reads 15.0, and type 1 as a flat number, so 2500 reads 2,500.
        tables.Set<Table_Maze_random_buff>(
            "id,list_value,condition_resource,condition_expl,condition_value_type,"
            "condition_value\n"
            "1,10,icon_1,buff_rate,0,1500\n"
            "2,0,icon_2,buff_flat,1,12345\n"
            "3,30,icon_3,buff_flat,1,2500\n");
        // Only two buffs have a row, so the third line of the raid list has nothing to show. The
        // values 0 and 5 check the low end, where both read 0.0.
        tables.Set<Table_Guild_buff_info>("season_id,buff_id,buff_lv,buff_explain,buff_resource,buff_meteor,"
                                          "attribution1_value,attribution2_value\n"
                                          "1,1,1,raid_expl,icon_raid_1,10,1500,250\n"
                                          "1,2,1,raid_expl,icon_raid_2,10,0,5\n");
        tables.Load();
        tables.UseTexts("buff_rate\tAttack +{0}%\n"
                        "buff_flat\tShield {0}\n"
                        "raid_expl\tAttack +{0}% HP +{1}%\n"
                        "areaoftower_ui_season_end\tEnds in {0} min\n"
                        "maze_ui_season_end\tMaze ends in {0} min\n");
        BattlePanelInstaller::RegisterTemplates();
        // The message ids that the tests count or look up in the recorder are listed here. A test
        // that looks for another one has to add it.
        Record({ID::Call_UI_Push_Popup, ID::Call_UI_MessageAfterPush, ID::Request_Net_Packet,
                ID::Call_Battle_Maze_SelectionBuffsReset, ID::Event_Battle_Maze_SelectBuff,
                ID::Request_GuildRaid_DateInfo, ID::Request_TowerSeason_DateInfo});
    }
    // The server settings live in a singleton that outlives the fixture. Without the reset, the
    // re-roll price set by one test would still hold in the next.
    ~ModePanelsTest() override { GameDefine::Instance().ServerSetting = {}; }

    /// The panels of `scene` under a HUD root of their own.
    GameObject* Hud(SceneName scene)
    {
        GameObject* hud = GameObject::Create("InGameUI");
        BattlePanelInstaller::Install(hud, scene);
        // The frame lets the new components start. The buff offer, for one, hides its window in
        // Start and not before.
        RunFrames(1);
        return hud;
    }
    // Gives null both when no object has the name and when the object lacks the component, so
    // callers that go on to use the result assert on it first.
    template <typename T> static T* Find(GameObject* hud, const char* name)
    {
        GameObject* object = hud->FindInChildren(name);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // Announces stage 800 with only its type varied, which is what the stage panels look at to
    // show or hide themselves.
    static void StageReady(Type_Stage type)
    {
        auto ready = std::make_shared<Msg_BattleStageReady>();
        ready->StageData = std::make_shared<Data_Stage>(800, "map", 0, 1, 1, 0, type);
        Send(ID::Call_Battle_Stage_Ready, engine::Payload(ready));
    }
    // The team has eight places in slot order, with 0 for an empty one. The model is returned so
    // that a test can check that a panel passes on this same object.
    std::shared_ptr<Data_Maze> MazeReady(std::vector<int32_t> team)
    {
        auto maze = std::make_shared<Data_Maze>(false);
        maze->TeamValkyrieIDs = std::move(team);
        auto ready = std::make_shared<Msg_BattleMazeReady>();
        ready->MazeData = maze;
        Send(ID::Call_Battle_Maze_Ready, engine::Payload(ready));
        return maze;
    }
    /// The popups pushed since the last call.
    std::vector<std::string> Pushed()
    {
        std::vector<std::string> names;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Call_UI_Push_Popup)
                names.push_back(m.data.ValueOr<std::string>({}));
        // Clears everything recorded, whatever its id, so a later count of any message starts
        // again from zero.
        recorder->Clear();
        return names;
    }
    /// A click after the buttons' repeat guard has run out.
    void Click(UIButtonBase* button)
    {
        RunFrames(20);
        button->OnClick();
        RunFrames(1);
    }
    static std::string TextOf(GameObject* hud, const char* name)
    {
        GameObject* object = hud->FindInChildren(name);
        auto* text = object != nullptr ? object->GetComponent<engine::ui::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string("<none>");
    }
};

TEST_F(ModePanelsTest, ModeButtonsAreDimmedAndIgnoreClicksOutsideThePlayersOwnChoiceOfCards)
{
    GameObject* stage = Hud(SceneName::BattleStageScene);
    GameObject* raidButton = stage->FindInChildren("UIBattleGuildRaid_Button_BuffInfo");
    // Another stage type comes first, so that the button is seen both to go away and to come back:
    // it must keep hearing the stage message while it is inactive.
    StageReady(Type_Stage::Tower);
    EXPECT_FALSE(raidButton->ActiveSelf()); // the raid's button only in a guild raid
    StageReady(Type_Stage::GuildRaid);
    EXPECT_TRUE(raidButton->ActiveSelf());
    GameObject* maze = Hud(SceneName::BattleMazeScene);
    MazeReady({1, 2, 3, 4, 0, 0, 0, 0});
    // The buttons come from two HUDs that live side by side, and each step's message is sent once
    // for all three. Each button is paired with the one popup it may open.
    const struct
    {
        UIBattleModeButton* button;
        const char* popup;
    } buttons[] = {
        {Find<UIBattleModeButton>(stage, "UIBattleGuildRaid_Button_BuffInfo"), "UIGuildRaidBuff"},
        {Find<UIBattleModeButton>(maze, "UIBattleMaze_Button_BuffInfo"), "UIMazeBuff"},
        {Find<UIBattleModeButton>(maze, "UIBattleMaze_Button_ValkyrieInfo"), "UIBattleMazeSurvivalTavrin"},
    };
    // The steps build on one another and cannot be reordered freely. Automatic play is switched on
    // during the player's turn, so switching it off must bring the buttons back without a new turn
    // message.
    const struct
    {
        const char* step;
        ID id;
        engine::Payload data;
        bool dimmed;
    } steps[] = {
        {"the player's turn", ID::Event_Battle_BeginTeamTurn, engine::Payload(CharacterGroupID::Ally), false},
        {"the chosen cards play", ID::Event_Battle_BeginTeamAction, {}, true},
        {"the monsters' turn", ID::Event_Battle_BeginTeamTurn, engine::Payload(CharacterGroupID::Monster),
         true},
        {"the player's next turn", ID::Event_Battle_BeginTeamTurn, engine::Payload(CharacterGroupID::Ally),
         false},
        {"automatic play on", ID::Event_Battle_AutoPlay, engine::Payload(true), true},
        {"automatic play off", ID::Event_Battle_AutoPlay, engine::Payload(false), false},
    };
    // The steps below use these pointers without a check, so a missing button ends the test here.
    for (const auto& b : buttons)
        ASSERT_NE(b.button, nullptr) << b.popup;
    for (const auto& s : steps)
    {
        Send(s.id, s.data);
        for (const auto& b : buttons)
        {
            SCOPED_TRACE(std::string(b.popup) + " after " + s.step);
            EXPECT_EQ(b.button->Dim->ActiveSelf(), s.dimmed);
            // Throws away what was recorded before the click, so that the next call returns this
            // click's popups alone.
            Pushed();
            Click(b.button);
            // The whole list is compared, so a dimmed button that pushes anything fails, and so
            // does an open one that pushes its popup twice.
            EXPECT_EQ(Pushed(), s.dimmed ? std::vector<std::string>{} : std::vector<std::string>{b.popup});
        }
    }
}

TEST_F(ModePanelsTest, TheMazeButtonsHandTheMazeModelToThePopupTheyOpen)
{
    GameObject* hud = Hud(SceneName::BattleMazeScene);
    const auto maze = MazeReady({1, 2, 0, 0, 0, 0, 0, 0});
    // The player's turn opens the buttons. A click on a dimmed one would push nothing and leave no
    // delivery to look at.
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(CharacterGroupID::Ally));
    for (const char* name : {"UIBattleMaze_Button_BuffInfo", "UIBattleMaze_Button_ValkyrieInfo"})
    {
        SCOPED_TRACE(name);
        recorder->Clear();
        Click(Find<UIButtonBase>(hud, name));
        // Exactly one delivery per click. This also guarantees the search below a match, so its
        // iterator can be dereferenced.
        ASSERT_EQ(recorder->Count(ID::Call_UI_MessageAfterPush), 1u);
        const auto& message =
            *std::find_if(recorder->Messages().begin(), recorder->Messages().end(),
                          [](const auto& m) { return m.id == ID::Call_UI_MessageAfterPush; });
        const auto delivery = message.data.As<Msg_DeliveryData>();
        ASSERT_TRUE(delivery);
        EXPECT_EQ(delivery->SendMessageID, ID::Event_Maze_Data);
        // Compares pointers, not contents: the popup has to receive the very model that came with
        // the maze's ready message, not an equal copy.
        EXPECT_EQ(delivery->SendMessageData.As<Data_Maze>(), maze);
    }
}

TEST_F(ModePanelsTest, TheWeightedDrawTakesTheFirstRowWhoseRunningSumIsAboveTheDraw)
{
    // Running sums 10, 10, 40: the row of weight 0 has no draw of its own. A first row of
    // weight 0 is skipped too, and a draw at or past the total falls on nothing.
    const struct
    {
        std::vector<int32_t> weights;
        int64_t r;
        std::optional<size_t> row;
    } cases[] = {
        {{10, 0, 30}, 0, 0},
        {{10, 0, 30}, 9, 0},
        {{10, 0, 30}, 10, 2},
        {{10, 0, 30}, 39, 2},
        {{10, 0, 30}, 40, std::nullopt},
        {{0, 5}, 0, 1},
        {{0, 0}, 0, std::nullopt},
        {{}, 0, std::nullopt},
    };
    // The draws 9 and 10 pin down the strict comparison. At 9 the first sum, 10, is above the draw
    // and row 0 is taken. At 10 the sums of rows 0 and 1 only equal the draw, so row 2 with its
    // sum of 40 is taken.
    for (const auto& c : cases)
        EXPECT_EQ(UIBattleMazeBuffSelection::PickByWeight(c.weights, c.r), c.row)
            << "r " << c.r << " over " << c.weights.size() << " rows";
}

TEST_F(ModePanelsTest, TheOfferNeverHoldsTheRowOfWeightZeroAndEndsWhenOnlyItIsLeft)
{
    GameObject* hud = Hud(SceneName::BattleMazeScene);
    auto* selection = Find<UIBattleMazeBuffSelection>(hud, "UIBattleMazeBuffSelection");
    ASSERT_NE(selection, nullptr);
    // Three buttons but only two rows that can be drawn, so a full roll still leaves one button
    // without a row.
    ASSERT_EQ(selection->BuffButtons.size(), 3u);
    EXPECT_FALSE(selection->Window->ActiveSelf());

    Send(ID::Call_Battle_Maze_ShowBuffSelection);
    EXPECT_TRUE(selection->Window->ActiveSelf());
    for (uint64_t seed = 1; seed <= 20; ++seed)
    {
        engine::Random::Current().Seed(seed);
        Send(ID::Call_Battle_Maze_SelectionBuffsReset);
        // A set, because the order of the two rows depends on the draw while the pair itself does
        // not.
        std::set<int32_t> offered;
        // Only active buttons are asked for their row, since the one left over was never given
        // any.
        for (const auto& button : selection->BuffButtons)
            if (button->GameObject().ActiveSelf())
                offered.insert(button->BuffTable()->id);
        // Both weighted rows turn up in each roll because a drawn row leaves the pool. If row 3
        // goes first, the total falls from 40 to 10 and row 1 must follow. Then only the weight of
        // 0 is left and the roll ends.
        EXPECT_EQ(offered, (std::set<int32_t>{1, 3})) << "seed " << seed;
        // Chosen rows fill the buttons from the front, so the spare button is the last one.
        EXPECT_FALSE(selection->BuffButtons[2]->GameObject().ActiveSelf());
    }
    // A rate shows as a percentage of one decimal, a flat value with separators.
    const std::map<int32_t, std::string> texts = {{1, "Attack +15.0%"}, {3, "Shield 2,500"}};
    // The lookup throws for an id outside the map, so row 2 turning up here would fail the test as
    // well.
    for (const auto& button : selection->BuffButtons)
        if (button->GameObject().ActiveSelf())
            EXPECT_EQ(button->BuffInfo->GetText(), texts.at(button->BuffTable()->id));

    // A tap chooses its row and the choice closes the offer.
    recorder->Clear();
    // The first button has a row after any roll that drew something, as the buttons are filled in
    // order.
    Click(selection->BuffButtons[0].Get());
    ASSERT_EQ(recorder->Count(ID::Event_Battle_Maze_SelectBuff), 1u);
    EXPECT_EQ(recorder->Messages().back().data.As<Table_Maze_random_buff>(),
              selection->BuffButtons[0]->BuffTable());
    EXPECT_FALSE(selection->Window->ActiveSelf());
}

TEST_F(ModePanelsTest, APoolOfOnlyZeroWeightsOffersNothing)
{
    // Replaces the fixture's rows, with a second Load to bring them into use. The total weight is
    // then 0, so UpdateBuffs stops before its first draw and hides every button.
    tables.Set<Table_Maze_random_buff>("id,list_value\n1,0\n2,0\n");
    tables.Load();
    GameObject* hud = Hud(SceneName::BattleMazeScene);
    auto* selection = Find<UIBattleMazeBuffSelection>(hud, "UIBattleMazeBuffSelection");
    Send(ID::Call_Battle_Maze_ShowBuffSelection);
    for (const auto& button : selection->BuffButtons)
        EXPECT_FALSE(button->GameObject().ActiveSelf());
}

TEST_F(ModePanelsTest, TheReRollPaysThroughItsOwnRequestAndRollsOnlyOnItsOwnReply)
{
    // Has to come before Hud: the price label is checked right after the panels are built, with no
    // message in between that could refresh it.
    GameDefine::Instance().ServerSetting.dungeon_buff_reset_cash = 1200;
    GameObject* hud = Hud(SceneName::BattleMazeScene);
    auto* reset = Find<UIBattleMazeBuffSelection_ButtonReset>(hud, "ButtonReset");
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->ResetCost->GetText(), "1,200");
    auto user = std::make_shared<Data_User>();
    user->SetDiamond(1199);
    // The button is handed the shared model, not a number. That is why the later change to 1200
    // diamonds needs no second message.
    Send(ID::Event_Info_UserData, engine::Payload(user));

    // Short of diamonds: the shop's notice and no request.
    Click(reset);
    EXPECT_EQ(Pushed(), std::vector<std::string>{"UIShop_Lack_Dia_Popup"});
    EXPECT_EQ(recorder->Count(ID::Request_Net_Packet), 0u);

    // Exactly the price is enough; one diamond less was refused above.
    user->SetDiamond(1200);
    Click(reset);
    ASSERT_EQ(recorder->Count(ID::Request_Net_Packet), 1u);
    // The posted packet is kept because the button knows its reply by it. The same object is sent
    // back below as the answer.
    const auto own = recorder->Messages().back().data.As<Network::Packet_DungeonBuffReset>();
    ASSERT_TRUE(own);
    EXPECT_EQ(Pushed(), std::vector<std::string>{});

    // Replies to other requests, a re-roll posted elsewhere among them, change nothing.
    const std::shared_ptr<Network::Packet_Base> others[] = {
        std::make_shared<Network::Packet_DungeonBuffReset>(),
        std::make_shared<Network::Packet_DungeonReset>()};
    // One of these has the same type as the awaited packet but is a different object, so matching
    // by type alone would roll here.
    for (const auto& other : others)
        Send(ID::Response_Net_Packet, engine::Payload(other));
    // A frame passes before the count, so that a roll put off to the next frame would be noticed
    // too.
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Call_Battle_Maze_SelectionBuffsReset), 0u);

    Send(ID::Response_Net_Packet, engine::Payload(own));
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Call_Battle_Maze_SelectionBuffsReset), 1u);

    // A failed request leaves the offer as it is, and its packet is not waited for any more.
    recorder->Clear();
    // The first request has been answered, so the button must be ready to post a new one.
    Click(reset);
    const auto failed = recorder->Messages().back().data.As<Network::Packet_DungeonBuffReset>();
    ASSERT_TRUE(failed);
    Send(ID::Response_Net_Error, engine::Payload(failed));
    // The packet that has just failed now comes back as a success. A roll here would mean that the
    // button had kept waiting for it after the error.
    Send(ID::Response_Net_Packet, engine::Payload(failed));
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Call_Battle_Maze_SelectionBuffsReset), 0u);
}

TEST_F(ModePanelsTest, TheRaidBuffListShowsTheGuildsBuffsWithOneDecimal)
{
    auto raid = std::make_shared<Data_GuildRaid>();
    raid->Set(1, 0, {}, {10, 10, 0});
    // Has to be there before the popup starts, since the popup asks for the raid data once, in
    // Start.
    GameObject::Create("Lobby")->AddComponent<StandInRaidData>()->Raid = raid;
    GameObject* popup = engine::Templates::Instantiate(BattlePanelInstaller::GuildRaidBuffTemplate, nullptr);
    // Runs the popup's Start, which sends the query and fills the lines from the answer.
    RunFrames(1);
    auto* list = popup->GetComponent<UIBattleGuildRaidBuff>();
    ASSERT_NE(list, nullptr);
    // One entry per line of the list. Null stands for a line that must stay hidden because its
    // buff has no table row.
    const char* texts[] = {"Attack +15.0% HP +2.5%", "Attack +0.0% HP +0.0%", nullptr};
    for (size_t i = 0; i < UIBattleGuildRaidBuff::BuffCount; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(list->BuffItems[i]->GameObject().ActiveSelf(), texts[i] != nullptr);
        if (texts[i] != nullptr)
            EXPECT_EQ(list->BuffItems[i]->Info->GetText(), texts[i]);
    }
}

TEST_F(ModePanelsTest, PercentagesWithOneDecimal)
{
    // Values are hundredths of a percent, so 250 is 2.5. A value of 5 would be 0.05 and must read
    // 0.0, not 0.1, and a negative value keeps its sign.
    const struct
    {
        int32_t value;
        const char* text;
    } cases[] = {{1500, "15.0"}, {250, "2.5"}, {0, "0.0"}, {5, "0.0"}, {10000, "100.0"}, {-250, "-2.5"}};
    for (const auto& c : cases)
        EXPECT_EQ(ToPercentOneDecimal(c.value), c.text) << c.value;
}

TEST_F(ModePanelsTest, SeasonWarningsShowAtThirtyMinutesNotThirtyOneAndStay)
{
    GameObject* stage = Hud(SceneName::BattleStageScene);
    GameObject* maze = Hud(SceneName::BattleMazeScene);
    // Each season has a record type of its own for its dates, so each panel needs its own answer.
    // The three differ only in that type.
    const auto raidAnswer = [](int32_t minutes)
    {
        auto info = std::make_shared<Msg_GuildRaidDateInfo>();
        info->SeasonReminingMinute = minutes;
        return engine::Payload(info);
    };
    const auto towerAnswer = [](int32_t minutes)
    {
        auto info = std::make_shared<Msg_TowerSeasonDateInfo>();
        info->SeasonReminingMinute = minutes;
        return engine::Payload(info);
    };
    const auto mazeAnswer = [](int32_t minutes)
    {
        auto info = std::make_shared<Msg_MazeSeasonDateInfo>();
        info->SeasonReminingMinute = minutes;
        return engine::Payload(info);
    };
    // One row per warning panel, so that all three go through the same checks with their own
    // messages, records and texts.
    const struct
    {
        GameObject* hud;
        const char* name;
        Type_Stage stage; // the stage it shows in; None for the maze's
        ID request, response, update;
        std::function<engine::Payload(int32_t)> answer;
        const char* text;
    } panels[] = {
        {stage, "UIBattleGuildRaidTimeInfo", Type_Stage::GuildRaid, ID::Request_GuildRaid_DateInfo,
         ID::Response_GuildRaid_DateInfo, ID::Event_GuildRaid_UpdateRemainingMin, raidAnswer,
         "Ends in 30 min"},
        {stage, "UIBattleTowerSeasonTimeInfo", Type_Stage::Tower, ID::Request_TowerSeason_DateInfo,
         ID::Response_TowerSeason_DateInfo, ID::Event_TowerSeason_UpdateRemainingMin, towerAnswer,
         "Ends in 30 min"},
        {maze, "UIBattleMazeSeasonTimeInfo", Type_Stage::None, ID::Request_Net_Packet,
         ID::Response_MazeSeason_DateInfo, ID::Event_MazeSeason_UpdateRemainingMin, mazeAnswer,
         "Maze ends in 30 min"},
    };
    for (const auto& p : panels)
    {
        SCOPED_TRACE(p.name);
        GameObject* panel = p.hud->FindInChildren(p.name);
        ASSERT_NE(panel, nullptr);
        GameObject* window = panel->FindInChildren("Window");
        // The maze's panel does not depend on a stage type and skips this part.
        if (p.stage != Type_Stage::None)
        {
            // Elsewhere hidden and silent; in its own stage shown, asking for its dates.
            recorder->Clear();
            // A beginner stage belongs to none of the panels, so each must hide without asking for
            // anything.
            StageReady(Type_Stage::Beginner);
            RunFrames(1);
            EXPECT_FALSE(panel->ActiveSelf());
            EXPECT_EQ(recorder->Count(p.request), 0u);
            StageReady(p.stage);
            RunFrames(1);
            EXPECT_TRUE(panel->ActiveSelf());
            // Exactly one request: neither the earlier stage nor the extra frame may add another.
            EXPECT_EQ(recorder->Count(p.request), 1u);
        }
        EXPECT_FALSE(window->ActiveSelf());
        // The minutes can arrive by the reply or by the update message, and 31 must leave the
        // window hidden on both ways.
        Send(p.response, p.answer(31));
        Send(p.update, engine::Payload(31));
        EXPECT_FALSE(window->ActiveSelf());
        // The limit itself counts: at 30 the window opens and the text is filled in.
        Send(p.response, p.answer(30));
        EXPECT_TRUE(window->ActiveSelf());
        EXPECT_EQ(TextOf(panel, "Value"), p.text);
        // A larger number after the warning has appeared neither closes the window nor changes the
        // text.
        Send(p.update, engine::Payload(45));
        EXPECT_TRUE(window->ActiveSelf());
        EXPECT_EQ(TextOf(panel, "Value"), p.text);
        // Maintenance reports 0 minutes left.
        Send(p.update, engine::Payload(0));
        // The space in front matters: "30 min" also contains "0 min", so without it the old text
        // would pass.
        EXPECT_NE(TextOf(panel, "Value").find(" 0 min"), std::string::npos);
    }
}

/// A team slot that records what the survivor popup showed in it (the maze lobby's slot, which
/// the battle does not link, stands behind the same template name in the client).
class RecordingSurvivalSlot : public UIListItemBase, public UIBattleMazeSurvivalSlot
{
public:
    // Holds the latest call only, as each one overwrites the text. It stays empty if the popup
    // never reached the slot.
    std::string shown;
    // Written as slot index, state and character id, so character 2 dead in slot 1 reads "1 dead
    // 2". A missing character reads "-".
    void ShowTeamSlot(int32_t index, bool dead, std::shared_ptr<Data_Character_Valkyrie> valkyrie) override
    {
        shown = std::to_string(index) + (dead ? " dead " : " alive ") + (valkyrie ? std::to_string(valkyrie->ID()) : "-");
    }
    void ShowEmptyTeamSlot(int32_t index) override { shown = std::to_string(index) + " empty"; }
};

TEST_F(ModePanelsTest, TheSurvivorButtonCountsThisBattlesLossesAndThePopupTheRunsDead)
{
    GameObject* hud = Hud(SceneName::BattleMazeScene);
    // Four of the eight places are taken, with a gap in the middle. The total must count the
    // characters, not the places up to the last one.
    MazeReady({1, 2, 0, 3, 4, 0, 0, 0});
    EXPECT_EQ(TextOf(hud, "Count"), "4/4");
    // The message carries no data: the button only has to count one loss, which turns 4/4 into
    // 3/4.
    Send(ID::Event_Battle_DeadAlly);
    EXPECT_EQ(TextOf(hud, "Count"), "3/4");

    // Registered before the popup is instantiated, because the popup builds its slots from this
    // template. The slot also needs a Button, which the last check reads.
    engine::Templates::Register(BattlePanelInstaller::SurvivalSlotTemplate, [](GameObject& root) {
        root.AddComponent<RecordingSurvivalSlot>()->Button = root.AddComponent<engine::ui::Button>();
    });
    SaveManager::SetString(SaveManager::Key::UserID, "1234");
    Data_User user;
    // Four digits, so that the count shows its separator.
    user.SetItem(ID_Item::MazeRevivalPotion, 1234);
    Data_Maze maze(false);
    maze.Set(user);
    for (int32_t id : {1, 2})
        maze.Valkyries.push_back(std::make_shared<Data_Maze::Valkyrie>(
            std::make_shared<Data_Character_Valkyrie>(Table_Manager::Instance().GetData<Table_Character>(id))));
    maze.TeamValkyrieIDs = {1, 2, 0, 0, 0, 0, 0, 0};
    // The dead are listed by character id, not by slot: id 2 stands in slot 1, and that is the
    // slot expected to be dead.
    maze.DeadValkyrieIDs = {2};
    GameObject* popup = engine::Templates::Instantiate(BattlePanelInstaller::SurvivalTemplate, nullptr);
    RunFrames(1);
    auto* list = popup->GetComponent<UIBattleMazeSurvivalValkyrie>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->CharacterSlots.size(), static_cast<size_t>(Data_Maze::TeamSlotCount));
    // This model was never sent to the HUD, so what the popup shows can only come from the
    // argument.
    list->UpdateInfo(maze);
    EXPECT_EQ(list->ItemCount->GetText(), "1,234");
    // The popup holds its slots by a base type, so the cast is needed to reach the recorded text.
    const auto shown = [&](size_t i) { return dynamic_cast<RecordingSurvivalSlot*>(list->CharacterSlots[i].Get())->shown; };
    EXPECT_EQ(shown(0), "0 alive 1");
    EXPECT_EQ(shown(1), "1 dead 2");
    EXPECT_EQ(shown(2), "2 empty");
    EXPECT_EQ(shown(7), "7 empty");
    for (const auto& slot : list->CharacterSlots)
        EXPECT_FALSE(slot->Button->Interactable()) << "the list is for viewing only";
}

} // namespace
