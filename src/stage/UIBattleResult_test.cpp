// The stage result screens: the completion request of each stage type, the buttons, the
// rewards and their popups, the event icons, the play time and a failed completion.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "records/Msg_BattleResultInfo.h"
#include "records/Msg_BattleStageReady.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "engine/Templates.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Text.h"
#include "battle/view/tutorial/UIBattle_Button_TutorialEnd.h"
#include "model/TutorialDataManager.h"
#include "model/Data_Team_Valkyrie.h"
#include "net/HeroInfo.h"
#include "net/Packet_GuildRaidStagecomplete.h"
#include "net/Packet_StageComplete.h"
#include "net/Packet_TowerStageComplete.h"
#include "stage/StageFixture.h"
#include "stage/UIBattleResultAutoNextPlay.h"
#include "stage/UIBattleResultFailure.h"
#include "stage/UIBattleResultFreePotion.h"
#include "stage/UIBattleResultSuccess.h"
#include "stage/UICommonBattleResultCharacterInfos.h"
#include "core/SaveManager.h"
#include "platform/SecureStorage.h"
#include "tables/Table_Character.h"
#include "tables/Table_First_purchase.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Item.h"
#include "ui/GachaProductionTemplates.h"
#include "ui/UICommonGachaCharacterProduction.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSDImage.h"

namespace
{

using M = MessageID;
using Reward = Msg_BattleResultNetInfo::ItemReward;

// Plays the battle scene's side of the exchange by hand: Open sends the battle result and the
// skill-use counts, Reply the net result and NextPage the page change. The recorder collects the
// messages listed in the constructor, and the helpers filter them. Tests clear it before the step
// they measure, so earlier traffic does not count.
class BattleResultTest : public stage_testing::StageTest
{
protected:
    BattleResultTest()
    {
        // Heroine 3 exists in the table but is not given to the player below, which makes her the
        // "not owned" case. Items 100 and 200 differ in main_reward, and that decides which of
        // them counts as a special reward.
        tables.Set<Table_Character>("id,grade,image_key\n1,1,a\n2,1,b\n3,1,c\n");
        tables.Set<Table_Item>("id,main_reward\n100,1\n200,0\n");
        tables.Load();
        RegisterGachaProductionTemplates();
        std::vector<Network::HeroInfo> heroes;
        // Both heroines are owned, 1 with avatar 0 and 2 with avatar 1. The reveal test depends on
        // that difference: only heroine 1 gets a reveal.
        for (const auto& [id, avatar] : {std::pair{1, 0}, {2, 1}})
        {
            Network::HeroInfo hero;
            hero.hero_id = id;
            hero.level = 5;
            hero.avatar = avatar;
            heroes.push_back(hero);
        }
        player->SetValkyrieInfos(heroes, false);
        auto team = player->GetTeamByIndex(0);
        // Four slots with 0 for an empty one, so the heroine row has gaps at its second and fourth
        // place.
        team->ValkyrieIDs() = {1, 0, 2, 0};
        // Only these ids are recorded here; a test that watches other messages makes a recorder of
        // its own.
        recorder = Record({M::Request_Net_Packet, M::Call_Battle_GameResult_GuildRaidFailure, M::Call_UI_Push_Popup,
                           M::Call_UI_MessageAfterPush, M::Request_Battle_SkillUseInfo});
    }

    std::shared_ptr<Data_Stage> Stage(int32_t id, Type_Stage type) const
    {
        // Overwriting the type lets one table row, such as stage 1011, serve the cases of several
        // stage types.
        auto stage = player->GetStageData(id);
        stage->StageType = type;
        return stage;
    }

    /// Opens a result screen and hands it the battle's result and the skill-use counts.
    engine::GameObject* Open(const char* name, const std::shared_ptr<Data_Stage>& stage, bool win,
                             std::map<int32_t, int32_t> skills = {}, int32_t playSecond = 75)
    {
        screen = engine::Templates::Instantiate(std::string("UI/") + name, canvasObject);
        // Gives the new screen a frame to start up before the result is sent to it.
        RunFrames(1);
        auto info = std::make_shared<Msg_BattleResultInfo>();
        info->UserData = player;
        info->StageData = stage;
        info->PlaySecond = playSecond;
        info->BattleTeam = player->GetTeamByIndex(0);
        info->Win = win;
        recorder->SendMessageImmediate(M::Event_Battle_GameResult_Info, info);
        auto counts = std::make_shared<Msg_BattleStageSkillUseInfo>();
        counts->SkillCountInfos = std::move(skills);
        // A fixed number that the skill test looks for again in the posted request.
        counts->FinalSkillID = 77;
        // The screen has sent its own request for the counts by now, and this answer is what makes
        // it post the completion.
        recorder->SendMessageImmediate(M::Response_Battle_SkillUseInfo, counts);
        RunFrames(2);
        return screen;
    }

    /// The battle scene's result record after the reply.
    void Reply(std::vector<Reward> rewards = {}, bool levelUp = false, int32_t playTime = 75)
    {
        auto net = std::make_shared<Msg_BattleResultNetInfo>();
        net->ResultSuccess = true;
        // Saved and current user are the same object, so the account line sees no level change.
        // The level-up popup is driven by the IsAccountLevelUp flag alone.
        net->SavedUserData = player;
        net->CurrentUserData = player;
        net->PlayTime = playTime;
        net->AcquiredGold = 120;
        net->AcquiredValkyrieExp = 30;
        net->IsAccountLevelUp = levelUp;
        net->ItemRewardList = std::move(rewards);
        recorder->SendMessageImmediate(M::Event_Battle_GameResult_NetInfo, net);
        RunFrames(2);
    }
    void NextPage()
    {
        recorder->SendMessageImmediate(M::Event_Battle_GameResult_NextInfo);
        RunFrames(2);
    }
    // Returns the posted packets themselves in sending order, so a test can hand one back as the
    // failure of exactly that request.
    std::vector<std::shared_ptr<Network::Packet_Base>> Requests() const
    {
        std::vector<std::shared_ptr<Network::Packet_Base>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                out.push_back(m.data.As<Network::Packet_Base>());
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
    bool Shown(const char* name) const
    {
        // The result is false both for a name the screen does not have and for an object under an
        // inactive parent. A button can therefore be switched on and still count as hidden until
        // its page and group are shown.
        engine::GameObject* o = screen->FindInChildren(name);
        return o && o->ActiveInHierarchy();
    }
    UIBattleResultSuccess* Victory() const { return screen->GetComponent<UIBattleResultSuccess>(); }
    /// The shown reward cells: "type:id:amount", and "+back" when the background shows.
    std::vector<std::string> Cells() const
    {
        std::vector<std::string> out;
        engine::GameObject* content = Victory()->RewardContent.Get();
        for (size_t i = 0; i < content->ChildCount(); ++i)
        {
            engine::GameObject* cell = content->GetChild(i);
            // Inactive children are left out, so a row that has not been filled yet gives an empty
            // list.
            if (!cell->ActiveSelf())
                continue;
            auto* slot = cell->GetComponentInChildren<UICommonRewardSlot>(true);
            // Fifty gold with its background, for example, reads "2:0:50+back".
            out.push_back(std::to_string(slot->ShownCurrencyID()) + ":" + std::to_string(slot->ShownItemID()) + ":" +
                          slot->Count->GetText() + (slot->Back && slot->Back->ActiveSelf() ? "+back" : ""));
        }
        return out;
    }

    BusRecorder* recorder = nullptr;
    engine::GameObject* screen = nullptr;
};

TEST_F(BattleResultTest, EachStageTypeSendsItsCompletionOnce)
{
    struct Case
    {
        Type_Stage type;
        bool win;
        const char* expected; // packet and its star, or "raid failure"
    };
    // A lost guild raid is the odd one: it is expected to post no packet and to send the raid
    // failure message instead. For the tower and the ordinary stages a win and a loss differ in
    // the star, 1 or 0.
    const Case cases[] = {
        {Type_Stage::Tower, true, "TowerStageComplete 1"},   {Type_Stage::Tower, false, "TowerStageComplete 0"},
        {Type_Stage::GuildRaid, true, "GuildRaidStagecomplete"}, {Type_Stage::GuildRaid, false, "raid failure"},
        {Type_Stage::Beginner, true, "StageComplete 1"},     {Type_Stage::Story, false, "StageComplete 0"},
    };
    for (const Case& c : cases)
    {
        // Cleared before Open, so the counts below belong to this case alone.
        recorder->Clear();
        Open(c.win ? "UIBattleResult_Success" : "UIBattleResult_Failure", Stage(1011, c.type), c.win, {{9, 2}});
        // A second skill-use answer is ignored.
        recorder->SendMessageImmediate(M::Response_Battle_SkillUseInfo, std::make_shared<Msg_BattleStageSkillUseInfo>());
        RunFrames(2);
        // Each finding is appended, so a completion posted twice would give a doubled string and
        // fail the comparison.
        std::string got;
        for (const auto& packet : Requests())
        {
            if (auto tower = std::dynamic_pointer_cast<Network::Packet_TowerStageComplete>(packet))
                got += "TowerStageComplete " + std::to_string(*tower->RequestData()->star);
            else if (auto raid = std::dynamic_pointer_cast<Network::Packet_GuildRaidStagecomplete>(packet))
                got += "GuildRaidStagecomplete";
            else if (auto stage = std::dynamic_pointer_cast<Network::Packet_StageComplete>(packet))
                got += "StageComplete " + std::to_string(*stage->RequestData()->star);
        }
        if (recorder->Count(M::Call_Battle_GameResult_GuildRaidFailure) == 1)
            got += "raid failure";
        EXPECT_EQ(got, c.expected) << EnumToString(c.type) << (c.win ? " win" : " loss");
        EXPECT_EQ(recorder->Count(M::Request_Battle_SkillUseInfo), 1u);
        // The old screen still listens to the bus, so it has to be gone before the next case sends
        // its messages.
        engine::GameObject::Destroy(screen);
        RunFrames(1);
    }
}

TEST_F(BattleResultTest, AStageCompletionCarriesTheSkillsInMapOrder)
{
    // A std::map iterates by ascending key, so the skills written as 30, 12, 21 are expected as
    // 12, 21, 30. The empty map checks that a battle without skills still posts its one request.
    for (const auto& skills : {std::map<int32_t, int32_t>{{30, 1}, {12, 4}, {21, 2}}, std::map<int32_t, int32_t>{}})
    {
        recorder->Clear();
        Open("UIBattleResult_Success", Stage(1011, Type_Stage::Beginner), true, skills, 83);
        const auto requests = Requests();
        ASSERT_EQ(requests.size(), 1u);
        const auto request = std::dynamic_pointer_cast<Network::Packet_StageComplete>(requests[0])->RequestData();
        std::vector<std::pair<int32_t, int32_t>> sent;
        for (const auto& skill : request->skills)
            sent.emplace_back(*skill.skill_id, *skill.count);
        EXPECT_EQ(sent, (std::vector<std::pair<int32_t, int32_t>>(skills.begin(), skills.end())));
        EXPECT_EQ(*request->playtime, 83);
        EXPECT_EQ(*request->final_skill_id, 77);
        EXPECT_EQ(request->token, "") << "the queue fills the token";
        engine::GameObject::Destroy(screen);
        RunFrames(1);
    }
}

TEST_F(BattleResultTest, NextAndReplayFollowTheStageTypeAndAQueueHidesNext)
{
    struct Case
    {
        int32_t stage;
        Type_Stage type;
        bool queue;
        bool next, restart;
    };
    // Stage 1011 has a next stage and 1013 is expected to have none. A queue hides the next button
    // but leaves the restart button. A guild raid offers neither, and Story takes the default
    // branch of OnNetInfo, which offers only the restart.
    const Case cases[] = {
        {1011, Type_Stage::Beginner, false, true, true},  {1011, Type_Stage::Beginner, true, false, true},
        {1011, Type_Stage::GuildRaid, false, false, false}, {1011, Type_Stage::Story, false, false, true},
        {1013, Type_Stage::Beginner, false, false, true},
    };
    for (const Case& c : cases)
    {
        // The store is shared by all screens, so a queue left by the previous case would hide the
        // next button in this one.
        UIStateInfoManager::Instance().Clear();
        if (c.queue)
            UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::StageRequests,
                                                   engine::Payload(std::make_shared<std::vector<int32_t>>(1, 1012)));
        Open("UIBattleResult_Success", Stage(c.stage, c.type), true);
        EXPECT_FALSE(Shown("Window0")) << "blank until the reply";
        Reply();
        EXPECT_TRUE(Shown("Window0"));
        EXPECT_FALSE(Shown("Window1"));
        // The buttons are compared on the second page, because their group becomes active only
        // there.
        NextPage();
        EXPECT_TRUE(Shown("Window1"));
        EXPECT_EQ(Shown("UIBattle_Button_NextStage"), c.next) << EnumToString(c.type) << " queue " << c.queue;
        EXPECT_EQ(Shown("UIBattle_Button_Restart"), c.restart) << EnumToString(c.type);
        engine::GameObject::Destroy(screen);
        RunFrames(1);
    }
}

TEST_F(BattleResultTest, SpecialRewardsComeFirstWithTheirPopupAndBoxesAreDropped)
{
    Open("UIBattleResult_Success", Stage(1011, Type_Stage::Beginner), true);
    // Gold, a box, an ordinary item, a main item and a heroine piece, in the reply's order.
    Reply({{2, 0, 120}, {5, 3, 1}, {6, 200, 2}, {6, 100, 1}, {8, 1, 10}});
    // Cleared after the reply, so that what is recorded next comes from the page change.
    recorder->Clear();
    NextPage();
    ASSERT_EQ(Pushed(), std::vector<std::string>{"UISpecialReward"});
    // The delivery follows the push of its popup, which makes it the last recorded message.
    const auto delivery = recorder->Messages().back().data.As<Msg_DeliveryData>();
    ASSERT_EQ(delivery->SendMessageID, M::Event_SpecialReward_Infos);
    // Two of the five rewards are special: item 100, whose main_reward is 1, and the heroine
    // piece. Gold, item 200 and the box are not.
    EXPECT_EQ(delivery->SendMessageData.As<Msg_Popup_Reward>()->Rewards.size(), 2u);
    EXPECT_TRUE(Cells().empty()) << "the cells wait for the popup";

    recorder->SendMessageImmediate(M::Event_UI_Hidden, std::string("UISpecialReward"));
    RunFrames(2);
    // The heroine piece came last in the reply and now leads, followed by the main item. Gold and
    // the ordinary item keep the reply's order behind them, and the box of type 5 is gone.
    const std::vector<std::string> expected = {"8:1:10", "6:100:1+back", "2:0:120+back", "6:200:2+back"};
    EXPECT_EQ(Cells(), expected);
}

// The stage's first-purchase offer opens once the rewards are shown: after the special
// reward popup has closed, never in its frame (both after-push deliveries would go to the
// first window made), and not during a tutorial.
TEST_F(BattleResultTest, TheStagesOfferOpensAfterTheRewardsEachPopupWithItsOwnDelivery)
{
    tables.Set<Table_Shop>("id,money_type,place_type,product_id\n20,0,1,offer.first\n");
    // Ties shop row 20 to stage 1011, the stage every case below is played on.
    tables.Set<Table_First_purchase>("index,shop_goods_id,condition_stage_id\n1,20,1011\n");
    tables.Load();
    SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
    struct Case
    {
        const char* user;
        std::vector<Reward> rewards;
        bool tutorial;
        std::vector<std::string> atNext, afterRewards;
    };
    // The lists hold all pushes since the page change, not just the new ones, so the special case
    // names its first popup again after the rewards. The tutorial case has the same reward but
    // never gets the offer.
    const Case cases[] = {
        {"special", {{8, 1, 10}}, false, {"UISpecialReward"}, {"UISpecialReward", "UIPopup_FirstPurchase"}},
        {"plain", {{2, 0, 50}}, false, {"UIPopup_FirstPurchase"}, {"UIPopup_FirstPurchase"}},
        {"tutorial", {{8, 1, 10}}, true, {"UISpecialReward"}, {"UISpecialReward"}},
    };
    for (const Case& c : cases)
    {
        // Each case runs under its own user id, so that anything saved per user by one case cannot
        // decide the next.
        SaveManager::SetString(SaveManager::Key::UserID, c.user);
        // Has to be set before Open, since the screen already reads the flag while it handles the
        // battle result.
        TutorialDataManager::Instance().IsTutorialPlay = c.tutorial;
        Open("UIBattleResult_Success", Stage(1011, Type_Stage::Beginner), true);
        Reply(c.rewards);
        recorder->Clear();
        NextPage();
        EXPECT_EQ(Pushed(), c.atNext) << c.user;
        // The plain case gets this message too, although no such popup was opened. The cells are
        // filled again, but the pending flag is already cleared, so its list must still hold one
        // offer.
        recorder->SendMessageImmediate(M::Event_UI_Hidden, std::string("UISpecialReward"));
        RunFrames(2);
        EXPECT_EQ(Pushed(), c.afterRewards) << c.user;
        std::vector<MessageID> delivered;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_UI_MessageAfterPush)
                delivered.push_back(m.data.As<Msg_DeliveryData>()->SendMessageID);
        std::vector<MessageID> expected;
        // Every popup name is mapped to the message its window waits for. Equal lists show that
        // each push had its own delivery, in the same order.
        for (const auto& name : c.afterRewards)
            expected.push_back(name == "UISpecialReward" ? M::Event_SpecialReward_Infos : M::Event_Shop_FirstPurchase);
        EXPECT_EQ(delivered, expected) << c.user << ": one delivery after each push";
        // The flag lives in a singleton and would otherwise carry over into later tests.
        TutorialDataManager::Instance().IsTutorialPlay = false;
        engine::GameObject::Destroy(screen);
        RunFrames(1);
    }
}

TEST_F(BattleResultTest, ALevelUpOpensItsPopupFirstAndTheRewardsFollowIt)
{
    // A level-up from an earlier repeated run counts as well.
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::StageAutoNextPlayLevelUp, engine::Payload(true));
    Open("UIBattleResult_Success", Stage(1011, Type_Stage::Beginner), true);
    // This reply reports no level-up, so the popup can come only from the stored flag.
    Reply({{2, 0, 50}});
    recorder->Clear();
    NextPage();
    EXPECT_EQ(Pushed(), std::vector<std::string>{"UIAccountLevelUp"});
    EXPECT_FALSE(Shown("BottomRightButtons"));
    // The rewards have arrived but must wait for the level-up popup to close.
    EXPECT_TRUE(Cells().empty());
    // The second page uses the flag up, so the next result screen does not repeat the popup.
    EXPECT_FALSE(UIStateInfoManager::Instance().ContainsKey(UIStateInfoManager::Key::StageAutoNextPlayLevelUp));
    // Closing the popup is what shows the right-hand buttons again and starts the rewards. Gold is
    // not special, so the cells follow without another popup.
    recorder->SendMessageImmediate(M::Event_UI_Hidden, std::string("UIAccountLevelUp"));
    RunFrames(2);
    EXPECT_TRUE(Shown("BottomRightButtons"));
    EXPECT_EQ(Cells(), std::vector<std::string>{"2:0:50+back"});
}

TEST_F(BattleResultTest, TheRevealPlaysOnlyForAnOwnedHeroineWithoutAToken)
{
    struct Case
    {
        int32_t heroine;
        bool reveal;
        const char* why;
    };
    // The ids refer to the fixture: 1 is owned with avatar 0, 2 is owned with avatar 1, and 3 is
    // only in the character table.
    const Case cases[] = {{1, true, "owned, no token yet"},
                          {2, false, "owned with a token"},
                          {3, false, "not owned"}};
    for (const Case& c : cases)
    {
        Open("UIBattleResult_Success", Stage(1011, Type_Stage::Beginner), true);
        Reply({{9, c.heroine, 1}});
        NextPage();
        // The reveal is decided when the special reward popup closes, not when the page opens.
        recorder->SendMessageImmediate(M::Event_UI_Hidden, std::string("UISpecialReward"));
        RunFrames(2);
        auto* production = canvasObject->GetComponentInChildren<UICommonGachaCharacterProduction>(true);
        EXPECT_EQ(production != nullptr, c.reveal) << c.why;
        // With a reveal the cells are filled by its end callback, which has not run yet at this
        // point, so they must be empty exactly when a production exists.
        EXPECT_EQ(Cells().empty(), c.reveal) << c.why << ": the cells follow the reveal";
        if (production)
        {
            ASSERT_EQ(production->List().size(), 1u);
            EXPECT_EQ(production->List()[0].CharTable->id, 1);
            EXPECT_TRUE(production->List()[0].IsNew);
            // The production sits under the canvas, not under the screen, so destroying the screen
            // would leave it behind for the next case to find. If it has a parent of its own below
            // the canvas, that parent goes with it.
            engine::GameObject::Destroy(production->GameObject().Parent() == canvasObject
                                            ? &production->GameObject()
                                            : production->GameObject().Parent());
        }
        engine::GameObject::Destroy(screen);
        RunFrames(1);
    }
}

TEST_F(BattleResultTest, EventIconsFollowTheStageTypeAndThePlayTimeHasTwoDigits)
{
    struct Case
    {
        Type_Stage type;
        int32_t eventType;
        int lit; // icon index, or -1 for none
    };
    // The lit icon is the event type minus one: type 2 lights index 1, type 5 index 4 and type 7
    // index 6. A tower ignores type 2 and a guild request type 1, so both expect no icon.
    const Case cases[] = {
        {Type_Stage::Beginner, 2, 1}, {Type_Stage::Tower, 2, -1}, {Type_Stage::Tower, 5, 4},
        {Type_Stage::GuildRequest, 1, -1}, {Type_Stage::Astron, 7, 6},
    };
    for (const Case& c : cases)
    {
        Open("UIBattleResult_Success", Stage(1011, c.type), true);
        auto event = StaminaEvent(10);
        event.EventInfo.type = c.eventType;
        // Delivered immediately, so the icons can be read without running a frame.
        recorder->SendMessageImmediate(M::Response_GameEvent_List,
                                       std::make_shared<std::vector<EventController::GameEventInfo>>(1, event));
        std::vector<int> lit;
        for (size_t i = 0; i < Victory()->EventIcons.size(); ++i)
            if (Victory()->EventIcons[i]->ActiveSelf())
                lit.push_back(static_cast<int>(i));
        EXPECT_EQ(lit, c.lit < 0 ? std::vector<int>{} : std::vector<int>{c.lit}) << EnumToString(c.type);
        engine::GameObject::Destroy(screen);
        RunFrames(1);
    }

    Open("UIBattleResult_Success", Stage(1011, Type_Stage::Beginner), true);
    // 65 seconds are one minute and five seconds, and both parts are padded to two digits: "01"
    // and "05".
    Reply({}, false, 65);
    const auto text = [this](const char* name) {
        return screen->FindInChildren(name)->GetComponentInChildren<engine::ui::Text>()->GetText();
    };
    EXPECT_EQ(text("Time_Min"), "01");
    EXPECT_EQ(text("Time_Second"), "05");
    EXPECT_EQ(text("Time_MSecond"), "0");
}

TEST_F(BattleResultTest, AFailedCompletionLeavesTheWayToTheLobby)
{
    auto* errors = Record({M::Response_Net_Error});
    for (const char* name : {"UIBattleResult_Success", "UIBattleResult_Failure"})
    {
        recorder->Clear();
        const bool win = std::string(name) == "UIBattleResult_Success";
        Open(name, Stage(1011, Type_Stage::Beginner), win);
        // Makes sure there is a posted packet before Requests()[0] is used below.
        ASSERT_EQ(Requests().size(), 1u);
        // Someone else's failure changes nothing.
        errors->SendMessageImmediate(M::Response_Net_Error,
                                     std::shared_ptr<Network::Packet_Base>(
                                         std::make_shared<Network::Packet_StageComplete>(1011)));
        RunFrames(2);
        EXPECT_FALSE(Shown("UIBattle_Button_GotoLobby")) << name;
        // This is the very object the screen posted. The packet sent before it had the same type
        // and stage but was another object, and that is why it changed nothing.
        errors->SendMessageImmediate(M::Response_Net_Error, Requests()[0]);
        RunFrames(2);
        EXPECT_TRUE(Shown("UIBattle_Button_GotoLobby")) << name;
        EXPECT_FALSE(Shown("UIBattle_Button_Restart")) << name << ": the token is spent";
        // The error goes through a second recorder; this count covers completions only and must
        // not grow after the failure.
        EXPECT_EQ(Requests().size(), 1u) << name << ": nothing is resent";
        engine::GameObject::Destroy(screen);
        RunFrames(1);
    }
}

} // namespace

namespace
{

// The third tutorial battle ends on the victory screen: both pages offer its end button, which
// starts the closing movie (the tutorial scene takes no plain way back to the lobby).
TEST_F(BattleResultTest, ATutorialVictoryOffersTheTutorialEndButton)
{
    // Two possible ways out are watched: the tutorial's closing message, which is wanted, and the
    // ordinary exit, which must not be sent.
    auto* ends = Record({M::Call_Tutorial_Stage3End, M::Event_Battle_Click_Exit});
    TutorialDataManager::Instance().IsTutorialPlay = true;
    Open("UIBattleResult_Success", Stage(1011, Type_Stage::Beginner), true);
    Reply();
    // The first page gets the group from OnNetInfo and the second from OnNextPage, so both paths
    // have to show it.
    for (bool secondPage : {false, true})
    {
        if (secondPage)
            NextPage();
        EXPECT_TRUE(Shown("TutorialBottomButtons")) << secondPage;
        UIBattle_Button_TutorialEnd* end = nullptr;
        // The screen may hold several of these buttons, so only one that is active together with
        // its parents is accepted.
        for (auto* button : screen->GetComponentsInChildren<UIBattle_Button_TutorialEnd>())
            if (button->GameObject().ActiveInHierarchy())
                end = button;
        ASSERT_NE(end, nullptr) << secondPage;
    }
    // Every active end button is clicked, so the count of one below would also fail if two were
    // active at once.
    for (auto* button : screen->GetComponentsInChildren<UIBattle_Button_TutorialEnd>())
        if (button->GameObject().ActiveInHierarchy())
            button->OnClick();
    RunFrames(1);
    TutorialDataManager::Instance().IsTutorialPlay = false;
    EXPECT_EQ(ends->Count(M::Call_Tutorial_Stage3End), 1u);
    EXPECT_EQ(ends->Count(M::Event_Battle_Click_Exit), 0u);
}

TEST_F(BattleResultTest, TheHeroineRowFollowsTheTeamSlots)
{
    Open("UIBattleResult_Success", Stage(1011, Type_Stage::Beginner), true);
    Reply();
    const auto* row = screen->GetComponentInChildren<UICommonBattleResultCharacterInfos>(true);
    ASSERT_TRUE(row);
    std::vector<std::string> slots;
    // An inactive slot is written as "-", which keeps the positions: team 1, 0, 2, 0 must give its
    // second heroine in the third slot instead of moving her up. The 30 is the experience set by
    // Reply.
    for (const auto& slot : row->CharacterInfos)
        slots.push_back(slot->GameObject().ActiveSelf() ? std::to_string(slot->ValkyrieID()) + " " + slot->ExpInfo->GetText()
                                                        : "-");
    EXPECT_EQ(slots, (std::vector<std::string>{"1 +30", "-", "2 +30", "-"}));
}

} // namespace

namespace
{

TEST_F(BattleResultTest, ASeriesEndsInItsSummaryAndAPendingContentGetsItsButtons)
{
    using Key = UIStateInfoManager::Key;
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    // A series with one summed victory, then a defeat: the summary opens and the series ends.
    store.SetInfo(Key::StageAutoNextPlay, engine::Payload(true));
    Open("UIBattleResult_Success", Stage(1011, Type_Stage::Beginner), true);
    Reply({{2, 0, 50}});
    engine::GameObject::Destroy(screen);
    RunFrames(1);
    // The sum is in the store, so it outlives the destroyed victory screen and is there when the
    // defeat ends the series.
    ASSERT_TRUE(store.ContainsKey(Key::StageAutoNextPlayReward)) << "the victory was summed";
    recorder->Clear();
    Open("UIBattleResult_Failure", Stage(1011, Type_Stage::Beginner), false);
    Reply();
    RunFrames(2);
    // The fallback is true, so a removed entry would fail here as well: the series has to be
    // stored as false.
    EXPECT_FALSE(store.GetInfo(Key::StageAutoNextPlay).ValueOr<bool>(true));
    bool summary = false;
    // The recorder takes several message ids, so the summary is recognised by the window name in
    // the payload.
    for (const auto& m : recorder->Messages())
        if (const auto* name = m.data.As<std::string>(); name && *name == "UIBattleResult_AutoNextResult")
            summary = true;
    EXPECT_TRUE(summary);
    engine::GameObject::Destroy(screen);
    RunFrames(1);

    // Clearing stage 1011 opens content 7: the second page offers it instead of the normal
    // buttons and hands the check to the content-open play button.
    store.Clear();
    // The limit value 1011 is the stage played below, which makes its victory open content 7.
    tables.Set<Table_Contents_open_info>("id,priority,limit_type,limit_value,open_string,result_navigation\n"
                                         "7,1,2,1011,content_open_7,3\n");
    tables.Load();
    // The stage state is set before the screen opens, because the check runs on the player's data
    // when the second page is shown.
    player->SetStageState(1011, 1);
    auto* checks = Record({M::Event_Battle_ContentOpenCheck});
    Open("UIBattleResult_Success", Stage(1011, Type_Stage::Beginner), true);
    Reply();
    NextPage();
    EXPECT_TRUE(Shown("ContentsOpenButtons"));
    EXPECT_FALSE(Shown("NormalBottomButtons"));
    // The check is handed over once, during the page change.
    EXPECT_EQ(checks->Count(M::Event_Battle_ContentOpenCheck), 1u);
}

} // namespace

namespace
{

TEST_F(BattleResultTest, TheFreeStaminaButtonWaitsForTheNextAdvertStamina)
{
    // The three placeholders receive hours, minutes and seconds.
    UseTexts({{"KO", "ui_guild_left_time\t{0}:{1}:{2}\n"}});
    auto* videos = Record({M::Call_RewardVideo_FreePotion});
    // With two left the button shows the count and reacts to a click; with none left it shows the
    // waiting time and a click must send nothing.
    for (const int32_t left : {2, 0})
    {
        Network::UserInfo login;
        login.ads_heart = left;
        login.ads_max_heart = 5;
        login.ads_heart_regen_amount = 1;
        login.ads_heart_regen_interval = 3600;
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds, which gives the expected "01:02:05".
        login.ads_heart_next_regen_seconds = 3725;
        player->SetLoginData(login);
        videos->Clear();
        Open("UIBattleResult_Failure", Stage(1011, Type_Stage::Beginner), false);
        // As the screen loader does after building a screen.
        recorder->SendMessageImmediate(M::Call_Info_EventUserData);
        Reply();
        // Inactive objects are searched too, so the button is found whatever its state.
        auto* button = screen->GetComponentInChildren<UIBattleResultFreePotion>(true);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->Disable->ActiveSelf(), left == 0);
        EXPECT_EQ(button->PotionIcon->ActiveSelf(), left > 0);
        if (left > 0)
            EXPECT_EQ(button->PotionCount->GetText(), "2");
        else
            EXPECT_EQ(button->RemineTimeValue->GetText(), "01:02:05");
        button->OnClick();
        RunFrames(2);
        EXPECT_EQ(videos->Count(M::Call_RewardVideo_FreePotion), left > 0 ? 1u : 0u) << left << " left";
        engine::GameObject::Destroy(screen);
        RunFrames(1);
    }
}

} // namespace

// The first addition gives 2000000000. The second would reach 4000000000, beyond the int32_t
// maximum of 2147483647, so the sum stops there, and the third leaves it unchanged.
TEST(AutoNextPlayRewardInfoTest, ASeriesSumSaturatesAtTheIntRange)
{
    UIBattleResultAutoNextPlay::RewardInfo sum;
    for (int i = 0; i < 3; ++i)
    {
        sum.AddGold(2000000000);
        sum.AddRewardItem(6, 100, 2000000000);
    }
    EXPECT_EQ(sum.Gold, 2147483647);
    // Equal type and id are added to one entry, so three additions leave a single item whose count
    // is limited like the gold.
    ASSERT_EQ(sum.Items.size(), 1u);
    EXPECT_EQ(sum.Items[0].Count, 2147483647);
}
