// Battle statistics: registration, counting, the record and its JSON text, the bounded reading
// of other players' statistics texts, and the skill-use counts.

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "battle/BattleStatisticsController.h"
#include "battle/BattleStageSkillCheckController.h"
#include "records/Msg_BattleResultInfo.h"
#include "records/Msg_BattleSkill.h"
#include "records/Msg_BattleStaistics.h"
#include "battle/testing/BattleSceneTestSupport.h"
#include "buildpaths/BuildPaths.h"
#include "model/Data_User.h"
#include "net/UserInfo.h"

namespace
{

using namespace battle_testing;
using G = CharacterGroupID;
using Stats = Msg_BattleStaistics;

// Both controllers are driven by messages alone: the helpers send a request and take the answer
// from the recorder, so a test sees just what another listener of the battle would see.
class StatisticsTest : public BattleSceneTest
{
protected:
    // The components are made before a test body runs, hence before its Ready call, so they are
    // already listening when the teams are announced.
    StatisticsTest()
    {
        statistics = engine::GameObject::Create("Statistics")->AddComponent<BattleStatisticsController>();
        skills = engine::GameObject::Create("Skills")->AddComponent<BattleStageSkillCheckController>();
    }

    // The answer is read straight after the send, without running a frame, so it has to come
    // within the request's own delivery. Messages recorded earlier are cleared first; with no
    // answer the result is null.
    std::shared_ptr<Stats> Request()
    {
        std::shared_ptr<Stats> answer;
        Record({ID::Response_BattleStaistics_Info});
        recorder->Clear();
        Send(ID::Request_BattleStaistics_Info);
        if (!recorder->Messages().empty())
            answer = recorder->Messages().back().data.As<Stats>();
        return answer;
    }
    // An empty string stands both for no answer and for an answer whose payload is not a text.
    std::string RequestJson()
    {
        Record({ID::Response_BattleStaistics_JsonInfo});
        recorder->Clear();
        Send(ID::Request_BattleStaistics_JsonInfo);
        return recorder->Messages().empty() ? std::string() : recorder->Messages().back().data.ValueOr<std::string>("");
    }
    // The sign of the value selects the counter: -120 is 120 damage by the caster to the target,
    // 45 is a heal given by the caster. Either fighter may be null.
    static void Hp(std::shared_ptr<Data_Character> caster, std::shared_ptr<Data_Character> target, int32_t value)
    {
        auto info = std::make_shared<Msg_BattleCharacterHpVarianceInfo>();
        info->Caster = std::move(caster);
        info->Target = std::move(target);
        info->Value = value;
        Send(ID::Event_Battle_Info_Hp, engine::Payload(info));
    }
    static void Death(std::shared_ptr<Data_Character> attacker, std::shared_ptr<Data_Character> target)
    {
        auto info = std::make_shared<Msg_BattleCharacterDeathInfo>();
        info->Attacker = std::move(attacker);
        info->Target = std::move(target);
        Send(ID::Event_Battle_Info_Death, engine::Payload(info));
    }
    // Keeps the member order, so comparing the ids also checks the order in which the fighters
    // were registered.
    static std::vector<int32_t> Ids(const Stats::TeamInfo& team)
    {
        std::vector<int32_t> ids;
        for (const auto& member : team.MemberList)
            ids.push_back(member.Info.ID);
        return ids;
    }

    BattleStatisticsController* statistics = nullptr;
    BattleStageSkillCheckController* skills = nullptr;
};

// The second slot of the team is 0 and gets no entry in the record, while the list of heroines
// keeps its place. From there on the indexes differ by one: heroes[2] is MemberList[1] with id 32,
// and heroes[3] is MemberList[2] with id 33.
TEST_F(StatisticsTest, EveryFighterIsCountedPerSideAndKillsAreListedOnce)
{
    const auto stage = Stage(100);
    const auto team = Team({1000, 0, 1000, 1000});
    Ready(team, stage);
    const auto heroes = team->Valkyries();
    const auto monster = stage->GetPhaseMonsterTeam(1)->Monsters()[0]->MonsterData;
    const auto stranger = MonsterModel(4, 800); // a unit made after the start

    // These two hits give heroes[0] 150 dealt and the monster 150 taken, the sums expected below.
    Hp(heroes[0], monster, -120);
    Hp(heroes[0], monster, -30);
    Hp(heroes[2], heroes[0], 45);
    Hp(heroes[3], heroes[2], 0); // a heal of 0 is damage of 0
    // The stranger has no entry yet, so this message makes one at the end of the enemy list.
    // Together with the next hit heroes[3] has taken 10 + 5 = 15, though just the 10 are credited
    // to a fighter.
    Hp(stranger, heroes[3], -10);
    Hp(nullptr, heroes[3], -5); // a missing caster: only the target counts
    Death(heroes[0], monster);
    Death(heroes[0], monster); // killed again after a revival
    Death(nullptr, heroes[2]); // no attacker: not counted

    const auto record = Request();
    ASSERT_TRUE(record);
    // All phases' monsters, phase by phase, also those never reached; the stranger on their side.
    EXPECT_EQ(Ids(record->AllyTeam), (std::vector<int32_t>{30, 32, 33}));
    // The stage's own monsters make the first six ids; the last 4 is the stranger.
    EXPECT_EQ(Ids(record->EnermyTeam), (std::vector<int32_t>{3, 3, 3, 4, 3, 4, 4}));
    const auto& hana = record->AllyTeam.MemberList[0];
    // The three values are damage dealt, damage taken and healing given. The heal of 45 that this
    // heroine received is credited to its giver, MemberList[1], so her own third value stays 0.
    EXPECT_EQ(hana.Value, (std::vector<int32_t>{150, 0, 45 * 0}));
    ASSERT_EQ(hana.KillInfos.size(), 1u);
    EXPECT_EQ(hana.KillInfos[0].ID, 3);
    EXPECT_EQ(record->AllyTeam.MemberList[1].Value, (std::vector<int32_t>{0, 0, 45}));
    EXPECT_FALSE(record->AllyTeam.MemberList[1].IsDead);
    EXPECT_EQ(record->AllyTeam.MemberList[2].Value, (std::vector<int32_t>{0, 15, 0}));
    EXPECT_TRUE(record->EnermyTeam.MemberList[0].IsDead);
    EXPECT_EQ(record->EnermyTeam.MemberList[0].Value, (std::vector<int32_t>{0, 150, 0}));
    EXPECT_EQ(record->EnermyTeam.MemberList.back().Value, (std::vector<int32_t>{10, 0, 0}));
    EXPECT_EQ(record->EnermyTeam.Power, stage->MonsterPower());
    const auto lines = log.Lines();
    // The missing caster and the missing attacker.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line.message == "Staistics GetInfo"; }),
              2);

    // Requests do not reset the counters: two give equal records.
    EXPECT_EQ(Request()->ToJsonText(), record->ToJsonText());
}

// The JSON text of a battle without damage, members in declaration order, every registered
// fighter with zeros; it reads back to the same text.
TEST_F(StatisticsTest, TheJsonTextIsTheGoldenTextAndReadsBack)
{
    tables.Set<Table_Character>("id,image_key,else_sd_key,else_sd_key_2,name\n30,hero,,,hero_30\n31,hero,,,hero_31\n");
    tables.Load();
    Network::UserInfo login;
    login.name = "Hana";
    login.guild_name = "길드";
    auto user = std::make_shared<Data_User>();
    user->SetLoginData(login);
    Ready(Team({1000, 900}), Stage(200));
    auto result = std::make_shared<Msg_BattleResultInfo>();
    // The player's names reach the statistics with the result message, as do the time and the win.
    // Without it the record would keep its starting values, a time of 0 and no win.
    result->UserData = user;
    result->PlaySecond = 42;
    result->Win = true;
    Send(ID::Event_Battle_GameResult_Info, engine::Payload(result));

    const std::string text = RequestJson();
    const std::string path = std::string(GC_SOURCE_DIR) + "/src/battle/testdata/statistics.golden";
    std::ifstream stored(path, std::ios::binary);
    // When the stored file cannot be opened, the failure prints the path and the text actually
    // produced.
    ASSERT_TRUE(stored) << path << "\n" << text;
    std::ostringstream golden;
    golden << stored.rdbuf();
    std::string expected = golden.str();
    // Newlines at the end of the stored file are not part of the JSON text, so they are dropped
    // before comparing.
    while (!expected.empty() && expected.back() == '\n')
        expected.pop_back();
    EXPECT_EQ(text, expected);

    // Writing the read record again and comparing texts covers every written member at once. The
    // Korean guild name also takes text beyond ASCII through both directions.
    const auto back = Stats::FromJsonText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJsonText(), text);
    EXPECT_EQ(back->AllyTeam.GuildName, "길드");
    EXPECT_EQ(back->Time, 42);
}

// Statistics texts come from other players' clients: any wrong shape or bound fails the whole
// read with one error line, and means no statistics.
TEST_F(StatisticsTest, BadStatisticsTextsAreRefusedWithOneErrorLine)
{
    // A well-formed member. The cases below are built around it or a close variant, so that each
    // text is wrong in the one point its label names.
    const std::string member = R"({"Info": {"ID": 30, "Grade": 1, "Skin": 0}, "KillInfos": [], "Value": [1, 2, 3], "IsDead": false})";
    const auto team = [&](const std::string& members, const std::string& name = "") {
        return R"({"Power": 10, "Name": ")" + name + R"(", "GuildName": "", "Members": [)" + members + "]}";
    };
    // Wraps a team in an otherwise valid record; without a second argument the enemy side is a
    // team with no members.
    const auto whole = [&](const std::string& ally, const std::string& enemy = "") {
        return R"({"AllyTeam": )" + ally + R"(, "EnermyTeam": )" + (enemy.empty() ? team("") : enemy) +
               R"(, "Time": 3, "IsWin": true})";
    };
    std::string many;
    for (int i = 0; i < 1000; ++i)
        many += (i ? "," : "") + member;
    // Used twice: in the place of a team, where the reader must refuse it, and under an undeclared
    // name, where it must be passed over. With 20,000 levels, a reader that recursed once per
    // level could exhaust the stack.
    std::string deep = std::string(20000, '[') + std::string(20000, ']');
    std::string kills = R"({"Info": {"ID": 1, "Grade": 0, "Skin": 0}, "KillInfos": [)";
    for (int i = 0; i < 33; ++i)
        kills += std::string(i ? "," : "") + R"({"ID": 3, "Grade": 0, "Skin": 0})";
    kills += R"(], "Value": [0, 0, 0], "IsDead": false})";
    // Each of these characters takes three bytes in UTF-8, so the name has 64 characters but 192
    // bytes. It is accepted, while one more character is refused: the bound counts characters, not
    // bytes.
    std::string nameOf64;
    for (int i = 0; i < 64; ++i)
        nameOf64 += "가";

    // The control for the cases below: if the helpers built a broken text, each refusal would pass
    // for the wrong reason.
    ASSERT_TRUE(Stats::FromJsonText(whole(team(member, nameOf64))));
    struct Case
    {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"not JSON", "{\"AllyTeam\": "},
        {"a text for a number", whole(team(R"({"Info": {"ID": "30"}, "KillInfos": [], "Value": [1, 2, 3], "IsDead": false})"))},
        {"a list for a team", whole("[]")},
        {"four values", whole(team(R"({"Info": {"ID": 30}, "KillInfos": [], "Value": [1, 2, 3, 4], "IsDead": false})"))},
        {"two values", whole(team(R"({"Info": {"ID": 30}, "KillInfos": [], "Value": [1, 2], "IsDead": false})"))},
        {"a count below 0", whole(team(R"({"Info": {"ID": 30}, "KillInfos": [], "Value": [1, -2, 3], "IsDead": false})"))},
        {"no fighter record", whole(team(R"({"Info": null, "KillInfos": [], "Value": [1, 2, 3], "IsDead": false})"))},
        {"1,000 members", whole(team(many))},
        {"33 kills", whole(team(kills))},
        {"a 10,000-character name", whole(team(member, std::string(10000, 'n')))},
        {"65 characters", whole(team(member, nameOf64 + "x"))},
        {"deep nesting", whole(deep)},
        {"a time below 0", R"({"Time": -1})"},
    };
    for (const Case& c : cases)
    {
        // Cleared for each case, so the count of exactly 1 belongs to this text alone: 0 would be
        // a silent refusal, 2 the same fault reported twice.
        log.Clear();
        EXPECT_FALSE(Stats::FromJsonText(c.text)) << c.what;
        size_t errors = 0;
        for (const auto& line : log.Lines())
            errors += line.type == engine::LogType::Error ? 1 : 0;
        EXPECT_EQ(errors, 1u) << c.what;
    }
    // Members the record does not declare are skipped unread, however deep.
    EXPECT_TRUE(Stats::FromJsonText(R"({"Other": )" + deep + "}"));
}

TEST_F(StatisticsTest, OnlyTheHeroinesSkillUsesAreCounted)
{
    const auto stage = Stage(200);
    Ready(Team({1000, 1000}), stage);
    // The units are listed after the phase is entered, so that the monsters of phase 1 are among
    // them.
    EnterPhase(stage, 1);
    const auto heroes = Units(G::Ally);
    const auto monsters = Units(G::Monster);
    const auto use = [](BattleCharacter* unit, int32_t skillID) {
        auto skill = std::make_shared<Msg_BattleSkill>();
        skill->Character = unit;
        skill->SkillData = std::make_shared<Data_Skill>(unit->Data()->ID(), Type_Skill::Active, skillID, 0, 1, nullptr);
        Send(ID::Event_Battle_ActionSkill, engine::Payload(skill));
    };
    use(heroes[0], 101);
    use(heroes[1], 102);
    use(heroes[0], 101);
    // The monster acts last on purpose: its skill 900 must neither appear among the counts nor
    // replace 101 as the final skill.
    use(monsters[0], 900);
    Record({ID::Response_Battle_SkillUseInfo});
    recorder->Clear();
    Send(ID::Request_Battle_SkillUseInfo);
    Send(ID::Request_Battle_SkillUseInfo);
    ASSERT_EQ(recorder->Messages().size(), 2u);
    const auto counts = recorder->Messages()[0].data.As<Msg_BattleStageSkillUseInfo>();
    ASSERT_TRUE(counts);
    // The pointers are compared, not the contents: unlike the battle statistics, which build a
    // fresh record for each request, both answers here share one object.
    EXPECT_EQ(counts, recorder->Messages()[1].data.As<Msg_BattleStageSkillUseInfo>()); // the same object
    EXPECT_EQ(counts->SkillCountInfos, (std::map<int32_t, int32_t>{{101, 2}, {102, 1}}));
    EXPECT_EQ(counts->FinalSkillID, 101);
}

} // namespace
