// The stand-ins of the arena's screens that the battle entry fights arena battles with: the
// opening banner decides the first side as the arena's banner does, and the versus screen
// lets the loader finish.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "records/Msg_BattleStageReady.h"
#include "battle/testing/BattleSceneTestSupport.h"
#include "battle/entry/BattleStandIns.h"
#include "model/Data_Team_Enemy.h"
#include "model/UIStateInfoManager.h"

namespace
{

using ID = MessageID;

class PvPScreensTest : public battle_testing::BattleSceneTest
{
protected:
    PvPScreensTest()
    {
        engine::GameObject::Create("PvPScreens")->AddComponent<StandInPvPScreens>();
        Record({ID::Evnet_Battle_TurnDecision, ID::Call_Battle_ActionReadyLeaderSkill, ID::Call_Battle_ActionLeaderSkill,
                ID::Call_Battle_RandomShowMegaphone, ID::Call_BattlePvP_ActionPvPPassive,
                ID::Event_Battle_ValkyrieTeamAppearance, ID::Event_PvPBattle_FirstUIDirection_End,
                ID::Event_Battle_Encounter, ID::Call_Battle_FirstCardIssue, ID::Call_Battle_ShowCharacterInfoBar,
                ID::Call_Battle_LoadingEnd, ID::Event_PvPBattle_LoadingFinish});
    }
    ~PvPScreensTest() override { UIStateInfoManager::Instance().Remove(UIStateInfoManager::Key::PvP3vs3_Play); }

    static std::shared_ptr<Data_Team_Enemy> Enemy(int32_t power)
    {
        return std::make_shared<Data_Team_Enemy>(0, 1, 1, std::make_shared<const Data_Team_Heroine::ValkyrieList>(),
                                                 power);
    }

    /// The first side the banner reports after the ready record and its first direction.
    bool FirstSide(const std::shared_ptr<Msg_BattlePvPReady>& ready)
    {
        Send(ID::Call_PvPBattle_Ready, engine::Payload(ready));
        Send(ID::Call_PvPBattle_FirstUIDirection);
        RunFrames(1);
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Evnet_Battle_TurnDecision)
                return m.data.ValueOr<bool>(false);
        ADD_FAILURE() << "no turn decision";
        return false;
    }
};

// The player's side opens when its team power is at least the opponent's; in a 3v3 match the
// teams of the current round decide.
TEST_F(PvPScreensTest, TheOpeningBannerGivesTheFirstTurnToTheStrongerSideTiesToThePlayer)
{
    const auto ally = Team({1000, 1000});
    const int32_t power = ally->Power();
    struct Case
    {
        int32_t enemyPower; // the 1v1 opponent's, or the current round's
        int32_t round;      // -1: a 1v1 battle
        bool allyFirst;
    };
    const Case cases[] = {
        {power - 1, -1, true}, {power, -1, true}, {power + 1, -1, false},
        {power, 1, true},      {power + 1, 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "enemy " << c.enemyPower << " round " << c.round);
        recorder->Clear();
        auto ready = std::make_shared<Msg_BattlePvPReady>();
        if (c.round < 0)
        {
            ready->AllyTeamData = ally;
            ready->EnemyTeamData = Enemy(c.enemyPower);
        }
        else
        {
            // The other rounds' opponents would decide the other way.
            ready->PvP3vs3 = true;
            ready->PvP3vs3AllyTeams = {ally, ally, ally};
            ready->PvP3vs3EnemyTeams = {Enemy(c.allyFirst ? power + 1 : 0), Enemy(c.enemyPower),
                                        Enemy(c.allyFirst ? power + 1 : 0)};
            UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::PvP3vs3_Play, engine::Payload(c.round));
        }
        EXPECT_EQ(FirstSide(ready), c.allyFirst);
    }
}

// After the decision the banner's calls follow in the arena's order, the encounter before the
// first deal; the versus screen's end lets the loader finish in the same frame.
TEST_F(PvPScreensTest, TheBannersCallsFollowInOrderAndTheVersusScreenEndsTheLoading)
{
    auto ready = std::make_shared<Msg_BattlePvPReady>();
    ready->AllyTeamData = Team({1000});
    ready->EnemyTeamData = Enemy(0);
    FirstSide(ready);
    const std::vector<ID> expected = {ID::Evnet_Battle_TurnDecision,           ID::Call_Battle_ActionReadyLeaderSkill,
                                      ID::Call_Battle_ActionLeaderSkill,       ID::Call_Battle_RandomShowMegaphone,
                                      ID::Event_Battle_ValkyrieTeamAppearance, ID::Event_PvPBattle_FirstUIDirection_End,
                                      ID::Event_Battle_Encounter,              ID::Call_Battle_FirstCardIssue,
                                      ID::Call_Battle_ShowCharacterInfoBar};
    EXPECT_EQ(Ids(), expected); // no season, so no PvP passive

    recorder->Clear();
    Send(ID::Event_PvPBattle_LoadingEnd);
    EXPECT_EQ(Ids(), (std::vector<ID>{ID::Call_Battle_LoadingEnd, ID::Event_PvPBattle_LoadingFinish}));
}

} // namespace
