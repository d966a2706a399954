// A phase played headless by the real hands, slot bars and sequencer, on fixture tables and
// on the content pack's stage 101: from the opening deal both sides deal, the monsters fill
// their list, team turn 1 goes to the player's side, the automatic mode fills its slots on
// the content's attack graph and the bar hands the cards over half a second after the last
// choice, which the battle team starts to play.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "battle/cards/CardTemplates.h"
#include "battle/cards/UIBattleCardController_Ally.h"
#include "battle/cards/UIBattleCardController_Monster.h"
#include "battle/cards/UIBattleCardSlotController_Monster.h"
#include "battle/cards/UIBattleCardSlotController_Valkyrie.h"
#include "battle/cards/UIBattleTeamTurnController.h"
#include "battle/cards/graph/BattleCharacterSkillController.h"
#include "battle/cards/graph/BoltMacro_Func_AI.h"
#include "battle/cards/graph/CardGraphOperations.h"
#include "records/Msg_BattleSkill.h"
#include "battle/testing/BattleSceneTestSupport.h"
#include "resources/testing/BundleFolder.h"
#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "core/LogManager.h"
#include "core/SaveManager.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/graph/FreeOperations.h"
#include "engine/graph/OperationRegistry.h"
#include "model/Data_Stage.h"
#include "platform/SecureStorage.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Skill_info.h"

namespace
{

std::string ContentText(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string ContentGraph(const std::string& name)
{
    return ContentText(std::string(GC_SOURCE_DIR) + "/content/graphs/8_CharacterAIMacro/" + name + ".json");
}

class CardTurnScenario : public battle_testing::BattleSceneTest
{
protected:
    CardTurnScenario()
    {
        tables.Set<Table_Character>("id,image_key,else_sd_key,else_sd_key_2,name,skill_id,skill2_id\n"
                                    "30,hero,,,hero_30,101,102\n31,hero,,,hero_31,101,103\n"
                                    "32,hero,,,hero_32,103,102\n33,hero,,,hero_33,101,103\n");
        tables.Set<Table_Enemy>("id,name,monster_type,size,sd_touch_area_size,hp,image_key,else_sd_key,skill_id\n"
                                "3,mob_plain,0,10000,1#1,500,blob,,101\n"
                                "4,mob_big,0,10000,1#1,800,blob,,103\n");
        tables.Set<Table_Skill_info>("id,skill_type,condition_type,ai_condition_type,generate_value,end_coerce_use\n"
                                     "101,1#1#1,1#1#1,1#1#1,1000,0#0#0\n102,4#4#4,4#4#4,6#6#6,1000,0#0#0\n"
                                     "103,1#1#1,1#1#1,1#1#1,1000,1#1#1\n");
        tables.Load();
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user1");
        AssetBundleManager::Instance().Init({});
        bundles.Write("macro", {{"8_CharacterAIMacro/ai_ally_attack.json", ContentGraph("ai_ally_attack")},
                                {"8_CharacterAIMacro/ai_enemy_card_1.json", ContentGraph("ai_enemy_card_1")}});
        engine::graph::FreeOperations::Register(engine::graph::OperationRegistry::Current());
        RegisterCardGraphOperations(engine::graph::OperationRegistry::Current());
        RegisterCardTemplates();
        engine::GameObject::Destroy(&hand->GameObject()); // the real hands play instead
        hand = nullptr;
    }

    /// The content pack's tables and four of its heroines (1001 to 1004), with their stats.
    static std::shared_ptr<Data_Team_Valkyrie> ContentTeam(int32_t attack = 400, int32_t focus = 0, int32_t luck = 0);
    void PlayFirstTurn(std::shared_ptr<Data_Team_Valkyrie> team, std::shared_ptr<Data_Stage> stage,
                       const char* monsterGraph);

    boot_testing::BundleFolder bundles{"gc_cards_turn_scenario"};
};

/// Builds the two hands, the two bars and the sequencer, readies `team` on `stage`, brings
/// phase 1 on, deals and runs until the first team action; then checks the cycle.
void CardTurnScenario::PlayFirstTurn(std::shared_ptr<Data_Team_Valkyrie> team, std::shared_ptr<Data_Stage> stage,
                                     const char* monsterGraph)
{
    Record({ID::Call_Battle_NextTurnCheck, ID::Event_Battle_BeginTeamTurn, ID::Event_Battle_BeginTeamTurnNumber,
            ID::Event_Battle_SelectionCard, ID::Event_Battle_MoveCard, ID::Event_Battle_SelectionBlankSlot_On,
            ID::Event_Battle_SeletAllSkillCards_Ready, ID::Event_Battle_SelectAllSkillCards,
            ID::Event_Battle_BeginTeamAction, ID::Event_Battle_MonsterSelectionCard, ID::Event_Battle_EndedCardIssue});
    engine::GameObject::Create("TeamTurn")->AddComponent<UIBattleTeamTurnController>();
    auto* allyHand = engine::GameObject::Create("AllyHand")->AddComponent<UIBattleCardController_Ally>();
    allyHand->BlockRoot = engine::GameObject::Create("AllyBlocks");
    allyHand->SkillCardObject = SkillCardTemplate;
    allyHand->CharacterController = registry;
    auto* monsterHand = engine::GameObject::Create("MonsterHand")->AddComponent<UIBattleCardController_Monster>();
    monsterHand->BlockRoot = engine::GameObject::Create("MonsterBlocks");
    monsterHand->CharacterController = registry;
    allyTeam->CardController = allyHand;
    monsterTeam->CardController = monsterHand;
    auto* allyBar =
        engine::Templates::Instantiate(PlayerSlotBarTemplate)->GetComponent<UIBattleCardSlotController_Valkyrie>();
    auto* monsterBar = engine::GameObject::Create("MonsterBar")->AddComponent<UIBattleCardSlotController_Monster>();

    Ready(std::move(team), stage);
    EnterPhase(stage, 1);
    Send(ID::Event_Battle_Encounter);
    ASSERT_NE(allyHand->AIMacro(), nullptr);
    ASSERT_NE(monsterHand->AIMacro(), nullptr);
    EXPECT_EQ(monsterHand->AIMacro()->GameObject().Name(), monsterGraph);
    const size_t monsters = Units(CharacterGroupID::Monster).size();
    ASSERT_GT(monsters, 0u);
    ASSERT_EQ(Units(CharacterGroupID::Ally).size(), 4u);
    Send(ID::Event_Battle_AutoPlay, engine::Payload(true));

    Send(ID::Call_Battle_FirstCardIssue);
    ASSERT_TRUE(RunUntil(600, [&] { return recorder->Count(ID::Event_Battle_BeginTeamAction) > 0; }));

    // Both sides dealt and asked; the monsters had filled their two slots first.
    EXPECT_EQ(recorder->Count(ID::Call_Battle_NextTurnCheck), 2u);
    EXPECT_EQ(monsterBar->SelectionCardList().size(), monsters);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_BeginTeamTurn), 1u);
    for (const auto& m : recorder->Messages())
    {
        if (m.id == ID::Event_Battle_BeginTeamTurn)
            EXPECT_EQ(m.data.ValueOr<int32_t>(0), 2);
        if (m.id == ID::Event_Battle_BeginTeamTurnNumber)
            EXPECT_EQ(m.data.ValueOr<int32_t>(0), 1);
    }
    // Four slots for four heroines, filled by the player's side after its turn began.
    EXPECT_EQ(allyBar->ActiveSlots().size(), 4u);
    double turnBegin = -1.0;
    double lastChoice = -1.0;
    size_t choices = 0;
    std::shared_ptr<const Msg_BattleSeletAllSkillCards> handedOver;
    double handOver = -1.0;
    for (const auto& m : recorder->Messages())
    {
        const double time = static_cast<double>(m.frame) / 60.0;
        if (m.id == ID::Event_Battle_BeginTeamTurn)
            turnBegin = time;
        const bool allyChoice =
            (m.id == ID::Event_Battle_SelectionCard && m.data.As<Data_Card>() &&
             m.data.As<Data_Card>()->Character->GroupID == 2) ||
            m.id == ID::Event_Battle_MoveCard || m.id == ID::Event_Battle_SelectionBlankSlot_On;
        if (allyChoice && turnBegin >= 0.0 && handOver < 0.0)
        {
            ++choices;
            lastChoice = time;
        }
        if (m.id == ID::Event_Battle_SelectAllSkillCards)
        {
            handedOver = m.data.As<Msg_BattleSeletAllSkillCards>();
            handOver = time;
        }
    }
    EXPECT_EQ(choices, 4u);
    ASSERT_TRUE(handedOver);
    EXPECT_EQ(handedOver->GroupID, 2);
    EXPECT_NEAR(handOver - lastChoice, 0.5, 0.06);
    for (const auto& card : handedOver->SelectionCardList)
        EXPECT_EQ(card->Character->GroupID, 2);
    // The battle team took the list and began its action.
    for (const auto& m : recorder->Messages())
        if (m.id == ID::Event_Battle_BeginTeamAction)
            EXPECT_EQ(m.data.ValueOr<int32_t>(0), 2);
}

TEST_F(CardTurnScenario, FromTheOpeningDealToTheFirstTeamAction)
{
    PlayFirstTurn(Team({1000, 1000, 1000, 1000}), Stage(100), "ai_enemy_card_1");
}

std::shared_ptr<Data_Team_Valkyrie> CardTurnScenario::ContentTeam(int32_t attack, int32_t focus, int32_t luck)
{
    const auto settings = nlohmann::json::parse(ContentText(std::string(GC_SOURCE_DIR) + "/config/client.json"));
    EXPECT_TRUE(Encrypt::Configure(settings.at("content_key").get<std::string>(),
                                   settings.at("log_key").get<std::string>()));
    engine::Resources::SetRoot(GC_RESOURCE_DIR);
    Table_Manager::Instance().Init(true);
    auto list = std::make_shared<Data_Team_Heroine::ValkyrieList>();
    for (int32_t id : {1001, 1002, 1003, 1004})
    {
        auto model = HeroineModel(id, 1000);
        EXPECT_FALSE(model->GetSkillDataByType(Type_Skill::Active).empty()) << id;
        model->SetInGameStat(Type_Attribution::HP, 1000);
        model->SetInGameStat(Type_Attribution::Attack, attack);
        model->SetInGameStat(Type_Attribution::Focus, focus);
        model->SetInGameStat(Type_Attribution::Luck, luck);
        model->UpdateAllCurrentStat();
        model->CurrentHp = 1000;
        list->push_back(model);
    }
    return std::make_shared<Data_Team_Valkyrie>(0, 1001, 1, 1, list);
}

// The content team's first turn against stage 101's monsters, its skills run by their
// content graphs through the graph skill host; the fourth heroine's graphs are left out of
// the bundle, so her play ends as skipped and the turn still goes on.
TEST_F(CardTurnScenario, TheContentTeamsSkillGraphsRunItsFirstTurn)
{
    const std::filesystem::path logRoot =
        std::filesystem::temp_directory_path() / ("gc_cards_skill_demo_" + std::to_string(::getpid()));
    std::filesystem::create_directories(logRoot);
    const std::filesystem::path savedPath = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath(logRoot);
    LogManager::ResetInstance();
    LogManager::Instance().Init();
    std::vector<std::string> lines;
    LogManager::SetEcho([&lines](std::string_view line) { lines.emplace_back(line); });
    RegisterUnitTemplates<BattleCharacterSkillController>();

    const auto team = ContentTeam(1000, 100000, 10000); // every blow lands and none kills
    std::map<std::string, std::string> macros = {
        {"8_CharacterAIMacro/ai_phase_normal.json", ContentGraph("ai_phase_normal")}};
    const std::filesystem::path skills = std::filesystem::path(GC_SOURCE_DIR) / "content/graphs/5_SkillMacro";
    for (const auto& entry : std::filesystem::directory_iterator(skills))
        if (entry.is_regular_file() && !entry.path().stem().string().starts_with("delphine_"))
            macros["5_SkillMacro/" + entry.path().filename().string()] = ContentText(entry.path().string());
    bundles.Write("macro", macros);
    bundles.Write("data", {{"Skill_values.txt", Encrypt::AESEncrypt256(ContentText(std::string(GC_SOURCE_DIR) +
                                                                                   "/content/tables/Skill_values.csv"),
                                                                       Encrypt::Key::Get())
                                                        .value_or("")}});
    Record({ID::Event_Battle_SkillActionEnd});
    PlayFirstTurn(team, std::make_shared<Data_Stage>(101, "", 0), "ai_phase_normal");
    int32_t monsterHp = 0;
    for (BattleCharacter* monster : Units(CharacterGroupID::Monster))
        monsterHp += monster->CurrentHp();
    // Every card handed over is played: by its graph, or skipped without one.
    size_t cards = 0;
    for (const auto& m : recorder->Messages())
        if (const auto all = m.data.As<Msg_BattleSeletAllSkillCards>(); all && m.id == ID::Event_Battle_SelectAllSkillCards)
            cards = all->SelectionCardList.size();
    ASSERT_GE(cards, 2u);
    ASSERT_TRUE(RunUntil(1800, [&] { return recorder->Count(ID::Event_Battle_SkillActionEnd) >= cards; }));

    int32_t after = 0;
    for (BattleCharacter* monster : Units(CharacterGroupID::Monster))
        after += monster->IsDead ? 0 : monster->CurrentHp();
    EXPECT_LT(after, monsterHp);
    size_t ranks = 0;
    size_t ends = 0;
    size_t skipped = 0;
    for (const std::string& line : lines)
    {
        ranks += line.find("\tSKILL\t") != std::string::npos && line.find("] 랭크:") != std::string::npos ? 1 : 0;
        ends += line.find(" 스킬 종료") != std::string::npos ? 1 : 0;
        skipped += line.find("EnableSkill:1004/") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(ranks + skipped, cards); // a graph ran for every card but the fourth heroine's
    EXPECT_EQ(ends, cards);
    EXPECT_GE(ranks, 1u);

    LogManager::SetEcho(nullptr);
    LogManager::ResetInstance();
    engine::Application::SetPersistentDataPath(savedPath);
    std::error_code ignored;
    std::filesystem::remove_all(logRoot, ignored);
}

// The same on the content pack: its stage 101, whose first phase names "ai_phase_normal",
// and its first four heroines.
TEST_F(CardTurnScenario, TheContentsStage101WithFourHeroines)
{
    const auto team = ContentTeam();
    bundles.Write("macro", {{"8_CharacterAIMacro/ai_phase_normal.json", ContentGraph("ai_phase_normal")}});
    PlayFirstTurn(team, std::make_shared<Data_Stage>(101, "", 0), "ai_phase_normal");
}

} // namespace
