#pragma once
// Test support for the card hands: monsters with fixture skills on either side, a hand on
// the bus, and the game log kept line by line.

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "battle/BattleCharacterController.h"
#include "battle/cards/UIBattleCardController.h"
#include "battle/cards/UISkillCard.h"
#include "battle/cards/graph/CardGraphOperations.h"
#include "battle/testing/BattleTestSupport.h"
#include "core/LogManager.h"
#include "engine/Application.h"
#include "engine/graph/FreeOperations.h"
#include "engine/graph/OperationRegistry.h"
#include "tables/Table_Skill_info.h"

namespace cards_testing
{

/// Units 3 ("a": skill 101, awaken 109), 4 ("b": skill 201, awaken 209), 5 (no skills),
/// 6 ("d": skills 301 and 302); every active skill weighs 1,000. AI categories: 101 attack,
/// 109 awaken attack, 201 buff_atk (a buff), 209 awaken buff, 301 recovery, 302 attack.
/// The graph operations are registered.
class CardTest : public battle_testing::BattleTest
{
protected:
    CardTest()
    {
        tables.Set<Table_Enemy>("id,name,monster_type,size,sd_touch_area_size,hp,image_key,else_sd_key,skill_"
                                "id,skill2_id,special_skill_id\n"
                                "3,mob_a,0,10000,1#1,500,blob,,101,0,109\n"
                                "4,mob_b,0,10000,1#1,500,blob,,201,0,209\n"
                                "5,mob_c,0,10000,1#1,500,blob,,0,0,0\n"
                                "6,mob_d,0,10000,1#1,500,blob,,301,302,0\n");
        tables.Set<Table_Skill_info>("id,skill_type,condition_type,ai_condition_type,generate_value\n"
                                     "101,1#1#1,1#1#1,1#1#1,1000\n109,1#1#1,1#1#1,101#101#101,0\n"
                                     "201,2#2#2,2#2#2,2#2#2,1000\n209,2#2#2,2#2#2,102#102#102,0\n"
                                     "301,1#1#1,4#4#4,6#6#6,1000\n302,3#3#3,1#1#1,1#1#1,1000\n");
        tables.Load();
        _savedDataPath = engine::Application::PersistentDataPath();
        _logRoot = std::filesystem::temp_directory_path() / ("gc_battle_cards_" + std::to_string(::getpid()));
        std::filesystem::remove_all(_logRoot);
        std::filesystem::create_directories(_logRoot);
        engine::Application::SetPersistentDataPath(_logRoot);
        LogManager::ResetInstance();
        LogManager::Instance().Init();
        LogManager::SetEcho([this](std::string_view line) { _gameLog.emplace_back(line); });
        engine::graph::FreeOperations::Register(engine::graph::OperationRegistry::Current());
        RegisterCardGraphOperations(engine::graph::OperationRegistry::Current());
    }
    ~CardTest() override
    {
        LogManager::SetEcho(nullptr);
        LogManager::ResetInstance();
        engine::Application::SetPersistentDataPath(_savedDataPath);
        std::error_code ignored;
        std::filesystem::remove_all(_logRoot, ignored);
    }

    /// A monster of kind `id` fighting on side `group`.
    BattleCharacterMonster* Unit(int32_t id, int32_t group = CharacterGroupID::Ally)
    {
        const int32_t enemy =
            group == CharacterGroupID::Ally ? CharacterGroupID::Monster : CharacterGroupID::Ally;
        auto* unit = Spawn<BattleCharacterMonster>(BattleUnitTemplates::Monster_Base, MonsterModel(id, 500),
                                                   group, enemy, false);
        unit->SetReadyMonster();
        return unit;
    }

    /// The battle's unit registry, holding `units` on their sides.
    BattleCharacterController* Registry(std::vector<BattleCharacter*> units)
    {
        auto* registry = engine::GameObject::Create("Registry")->AddComponent<BattleCharacterController>();
        for (BattleCharacter* unit : units)
            registry->AddCharacter(unit->GroupID, unit);
        return registry;
    }

    /// A hand at the player's slot positions; moves complete at once unless `animated`.
    UIBattleCardController* Hand(std::vector<BattleCharacter*> units, bool animated = false)
    {
        auto* hand = engine::GameObject::Create("Hand")->AddComponent<UIBattleCardController>();
        hand->BlockRoot = engine::GameObject::Create("BlockRoot");
        std::array<float, UIBattleCardController::MaxCardCount> xs{};
        for (size_t i = 0; i < xs.size(); ++i)
            xs[i] = 315.0f - 90.0f * static_cast<float>(i);
        hand->SetActivePositions(xs, 90.0f);
        hand->SetNonAnimation(!animated);
        for (BattleCharacter* unit : units)
            hand->AddCharacter(unit);
        hand->UpdateCardCount();
        return hand;
    }

    /// A card of the unit's first skill of `type` at `rank`, put at hand position `index`.
    static UISkillCard* Put(UIBattleCardController* hand, int32_t index, BattleCharacter* unit, int32_t rank,
                            Type_Skill type = Type_Skill::Active, size_t skill = 0)
    {
        auto data = std::make_shared<Data_Card>(unit, unit->Data()->GetSkillDataByType(type).at(skill));
        data->Rank = rank;
        UISkillCard* card = hand->CreateCard(index, data, 0.0f, false, true, false);
        card->SetLink(rank); // awaken cards keep their rank through SetLevel
        return card;
    }

    /// The hand as "skill:rank" entries up to the first empty one.
    static std::vector<std::string> Cards(const UIBattleCardController* hand)
    {
        std::vector<std::string> out;
        for (const auto& card : hand->ActiveCardList())
        {
            if (!card)
                break;
            out.push_back(std::to_string(card->SkillID()) + ":" + std::to_string(card->CardLevel()));
        }
        return out;
    }

    /// The game log's lines of this tag, "TAG\ttext".
    std::vector<std::string> GameLog(LogManager::Tag tag) const
    {
        std::vector<std::string> lines;
        const std::string prefix = std::string(EnumToString(tag)) + "\t";
        for (const std::string& line : _gameLog)
        {
            std::string rest = line.substr(line.find('\t') + 1);
            if (!rest.empty() && rest.back() == '\n')
                rest.pop_back();
            if (rest.starts_with(prefix))
                lines.push_back(rest);
        }
        return lines;
    }

private:
    std::filesystem::path _savedDataPath;
    std::filesystem::path _logRoot;
    std::vector<std::string> _gameLog;
};

} // namespace cards_testing
