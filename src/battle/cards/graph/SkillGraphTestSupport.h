#pragma once
// Test support for the skill graphs: units that carry the graph skill host, fixture skills
// whose graphs are written per test.

#include <string>
#include <string_view>

#include "battle/cards/CardTestSupport.h"
#include "battle/cards/graph/BattleCharacterSkillController.h"
#include "battle/cards/graph/BoltMacro_Event.h"
#include "battle/cards/graph/BoltMacro_Func_Skill.h"
#include "resources/testing/BundleFolder.h"
#include "core/Encrypt.h"
#include "engine/Templates.h"
#include "engine/graph/GraphLoader.h"
#include "engine/graph/GraphRunner.h"
#include "engine/graph/ValueTraits.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Character.h"

namespace cards_testing
{

/// Monster 3 ("a": skill 101 "mob_101", awaken 109 "mob_109"), monster 4 ("b": skill 201
/// "mob_201", awaken 209 "mob_209"), monster 6 ("d": 301 "mob_301", 302 "mob_302"); passive
/// 501 "mob_501". Heroine 30 ("hero": skill 701 "hero_701", passive 702 "hero_702", leader
/// 703 "hero_703"); her leader ability opens at awakening step `LeaderStep` (0: open).
/// Graphs are written with `Graph`; a skill without one has no graph object.
class SkillGraphTest : public CardTest
{
protected:
    SkillGraphTest()
    {
        RegisterUnitTemplates<BattleCharacterSkillController>();
        tables.Set<Table_Character>("id,image_key,else_sd_key,else_sd_key_2,name,skill_id,passive_id,leader_skill_id\n"
                                    "30,hero,,,hero_30,701,702,703\n");
        tables.Set<Table_Skill_info>(
            "id,skill_type,condition_type,ai_condition_type,generate_value,skill_name,skill_prefab_name\n"
            "101,1#1#1,1#1#1,1#1#1,1000,s101,mob_101\n109,1#1#1,1#1#1,101#101#101,0,s109,mob_109\n"
            "201,2#2#2,2#2#2,2#2#2,1000,s201,mob_201\n209,2#2#2,2#2#2,102#102#102,0,s209,mob_209\n"
            "301,1#1#1,4#4#4,6#6#6,1000,s301,mob_301\n302,3#3#3,1#1#1,1#1#1,1000,s302,mob_302\n"
            "501,1#1#1,1#1#1,1#1#1,0,s501,mob_501\n"
            "701,1#1#1,1#1#1,1#1#1,1000,s701,hero_701\n702,1#1#1,1#1#1,1#1#1,0,s702,hero_702\n"
            "703,1#1#1,1#1#1,1#1#1,0,s703,hero_703\n");
        SetLeaderStep(0);
        tables.UseTexts("s101\tBite\ns109\tRoar\nmob_a\tSlime\n");
        AssetBundleManager::Instance().Init({});
        // "Note": the graphs' trace, its argument as a list's count, an int, a string or "-".
        engine::graph::OperationRegistry::Current().Free(
            "Note",
            std::function<void(std::string, engine::graph::Value)>(
                [this](std::string what, engine::graph::Value a)
                {
                    std::string arg = "-";
                    if (auto list = engine::graph::FromValue<BoltMacro_Data_Target::Ptr>(a); list && *list)
                        arg = std::to_string((*list)->Count());
                    else if (const int32_t* i = a.IfInt())
                        arg = std::to_string(*i);
                    else if (const std::string* text = a.IfString())
                        arg = *text;
                    notes.push_back(what + "(" + arg + ")");
                }),
            {"what", "a"});
    }

    /// A graph object of its own (not a unit's) running `json`, its operations bound to `unit`.
    template <typename Func = BoltMacro_Func_Skill>
    Func* GraphObject(std::string_view json, BattleCharacter* unit, BattleCharacterController* registry = nullptr)
    {
        auto parsed = engine::graph::GraphLoader::Parse("test", json, engine::graph::OperationRegistry::Current());
        EXPECT_TRUE(parsed.asset) << parsed.error;
        auto* object = engine::GameObject::Create("graph");
        object->AddComponent<engine::graph::GraphRunner>()->SetGraph(parsed.asset);
        object->AddComponent<BoltMacro_Event>();
        auto* func = object->AddComponent<Func>();
        func->Set(nullptr, registry, unit != nullptr ? unit->GetComponent<BattleCharacterSkillController>() : nullptr,
                  unit);
        return func;
    }

    void SetLeaderStep(int32_t step)
    {
        tables.Set<Table_Advancement>("advancement_id,max_level,equip_enhancement,open_ability\n" +
                                      std::to_string(step) + ",10,0,1\n");
        tables.Load();
    }

    /// Writes the skill graph of `name` ("mob_101") into the graph bundle; graphs are written
    /// before the first unit is made, which opens the bundle.
    void Graph(std::string_view name, std::string_view json) const
    {
        _bundles.Write("macro", {{"5_SkillMacro/" + std::string(name) + ".json", std::string(json)}});
    }
    void PvPGraph(std::string_view name, std::string_view json) const
    {
        _bundles.Write("macro", {{"5_SkillMacro/pvp/" + std::string(name) + ".json", std::string(json)}});
    }
    void TurnCheckGraph(std::string_view name, std::string_view json) const
    {
        _bundles.Write("macro", {{"9_PatternDirectionMacro/" + std::string(name) + ".json", std::string(json)}});
    }
    void AppearGraph(std::string_view name, std::string_view json) const
    {
        _bundles.Write("macro", {{"7_AppearDirectionMacro/" + std::string(name) + ".json", std::string(json)}});
    }

    void ExplanationGraph(std::string_view name, std::string_view json) const
    {
        _bundles.Write("macro", {{"3_Direction Data/" + std::string(name) + ".json", std::string(json)}});
    }
    /// Writes the enciphered skill value table (or, with `enciphered` false, the text as is).
    void SkillValues(std::string_view text, bool enciphered = true) const
    {
        const std::string stored =
            enciphered ? Encrypt::AESEncrypt256(text, Encrypt::Key::Get()).value_or("") : std::string(text);
        _bundles.Write("data", {{"Skill_values.txt", stored}});
    }

    static BattleCharacterSkillController& SkillHost(BattleCharacter* unit)
    {
        return *unit->GetComponent<BattleCharacterSkillController>();
    }
    static BoltMacro_Func_Skill* FuncOf(engine::GameObject* object)
    {
        return object != nullptr ? object->GetComponent<BoltMacro_Func_Skill>() : nullptr;
    }

    std::vector<std::string> notes;

private:
    boot_testing::BundleFolder _bundles{"gc_skill_graphs"};
};

} // namespace cards_testing
