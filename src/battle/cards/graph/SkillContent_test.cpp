// The content pack's skill graphs: every one loads against the registered operations, every
// skill, PvP passive and turn-end name has its graph, every skill value types as meant and
// every value a graph reads is given; every card skill description's placeholders are filled by
// that skill's values; and the hit graphs wait on the skeleton's "hit" events with a way out.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "battle/cards/CardTestSupport.h"
#include "battle/cards/graph/CardGraphOperations.h"
#include "battle/cards/graph/CharacterSkillValueInfo.h"
#include "battle/cards/graph/SkillGraphTestSupport.h"
#include "battle/cards/graph/SkillValueManager.h"
#include "records/Msg_BattleCharacterCondition.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "battle/testing/BattleSceneTestSupport.h"
#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "game/GameDefine.h"
#include "game/TextManager.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/graph/FreeOperations.h"
#include "engine/graph/GraphLoader.h"
#include "engine/graph/OperationRegistry.h"
#include "engine/graph/ValueTraits.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "tables/Table_Character.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Manager.h"

namespace
{

using ID = MessageID;
namespace fs = std::filesystem;
const fs::path Content = fs::path(GC_SOURCE_DIR) / "content";

// A clip is the pack's when it is kept in the content's audio bundle (the voices) or
// synthesised by the art generator into the build's art folder (music and effects).
bool HasClip(const std::string& file)
{
    return fs::is_regular_file(fs::path(GC_SOURCE_DIR) / "content" / "bundles" / "audio" / file) ||
           fs::is_regular_file(fs::path(GC_ART_DIR) / "Audio" / file);
}


std::string Read(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The rows of a content table source, split at commas.
std::vector<std::vector<std::string>> Rows(const char* table)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : CharacterSkillValueInfo::TableLines(Read(Content / "tables" / table)))
        rows.push_back(CharacterSkillValueInfo::Fields(line));
    return rows;
}

class SkillContentTest : public cards_testing::CardTest
{
};

TEST_F(SkillContentTest, EveryGraphLoadsAndEveryNameHasOne)
{
    std::set<std::string> graphs;
    for (const char* folder : {"5_SkillMacro", "5_SkillMacro/pvp", "9_PatternDirectionMacro", "3_Direction Data"})
        for (const auto& entry : fs::directory_iterator(Content / "graphs" / folder))
        {
            if (!entry.is_regular_file())
                continue;
            const std::string name = std::string(folder) + "/" + entry.path().stem().string();
            const auto parsed = engine::graph::GraphLoader::Parse(name, Read(entry.path()),
                                                                  engine::graph::OperationRegistry::Current());
            EXPECT_TRUE(parsed.asset) << parsed.error;
            graphs.insert(name);
        }
    for (const auto& row : Rows("Skill_info.csv"))
        if (row.size() > 10 && !row[10].empty())
            EXPECT_TRUE(graphs.contains("5_SkillMacro/" + row[10])) << row[0] << " " << row[10];
    for (const auto& row : Rows("Skill_info_pvp.csv"))
        if (row.size() > 1 && !row[1].empty())
            EXPECT_TRUE(graphs.contains("5_SkillMacro/pvp/" + row[1])) << row[1];
    for (const char* name : {"pattern_boss_turn", "pattern_team_turn"})
        EXPECT_TRUE(graphs.contains(std::string("9_PatternDirectionMacro/") + name));
    for (const char* name : {"30001_Direction_Base_Skil_Expl", "30002_Direction_Base_Skil_Expl_ingame"})
        EXPECT_TRUE(graphs.contains(std::string("3_Direction Data/") + name));
}

// What each value of the table is meant to be: rates, counts and turns whole numbers (rates in
// ten-thousandths), the sides, attack types and stats editor names of their enumerations.
const std::map<std::string, const engine::graph::EnumInfo*> Intended = {
    {"damage_rate", nullptr},      {"damage_rate_up", nullptr},     {"hit_count", nullptr},
    {"condition_rate", nullptr},   {"condition_turn", nullptr},     {"condition_value", nullptr},
    {"condition_value_up", nullptr}, {"heal_rate", nullptr},        {"heal_rate_up", nullptr},
    {"shield_rate", nullptr},      {"shield_rate_up", nullptr},
    {"target_side", engine::graph::EnumInfoOf<Type_SkillEditor_Target>()},
    {"attack_type", engine::graph::EnumInfoOf<Type_SkillEditor_AttackType>()},
    {"damage_stat", engine::graph::EnumInfoOf<Type_SkillEditor_Attribution>()}};

/// The names of the object variables a graph file reads ({"object": name} anywhere in it).
void ObjectReads(const nlohmann::json& node, std::set<std::string>& names)
{
    if (node.is_object())
    {
        if (const auto it = node.find("object"); it != node.end() && it->is_string())
            names.insert(it->get<std::string>());
        for (const auto& item : node.items())
            ObjectReads(item.value(), names);
    }
    else if (node.is_array())
        for (const auto& item : node)
            ObjectReads(item, names);
}

TEST_F(SkillContentTest, EverySkillValueTypesAsIntendedAndEveryReadIsGiven)
{
    std::set<std::string> macros;
    for (const auto& row : Rows("Skill_info.csv"))
        if (row.size() > 10)
            macros.insert(row[10]);
    std::map<std::string, std::set<std::string>> given;
    for (const auto& row : Rows("Skill_values.csv"))
    {
        ASSERT_EQ(row.size(), 3u);
        const std::string line = row[0] + "," + row[1] + "," + row[2];
        const auto typed = CharacterSkillValueInfo::Typed(row[2]);
        ASSERT_TRUE(typed) << line;
        const auto intended = Intended.find(row[1]);
        ASSERT_NE(intended, Intended.end()) << line;
        if (intended->second == nullptr)
            EXPECT_NE(typed->IfInt(), nullptr) << line;
        else
            EXPECT_EQ(typed->EnumType(), intended->second) << line;
        EXPECT_TRUE(given[row[0]].insert(row[1]).second) << "given twice: " << line;
        // Each key names its own skill: no key is part of another skill's graph name.
        EXPECT_TRUE(macros.contains(row[0])) << line;
        for (const std::string& macro : macros)
            if (macro != row[0])
                EXPECT_EQ(macro.find(row[0]), std::string::npos) << row[0] << " reaches " << macro;
    }
    // A card skill's graph reads only values its line set gives: an unset one would end the play.
    for (const auto& entry : fs::directory_iterator(Content / "graphs" / "5_SkillMacro"))
    {
        if (!entry.is_regular_file())
            continue;
        std::set<std::string> reads;
        ObjectReads(nlohmann::json::parse(Read(entry.path())), reads);
        const std::string name = entry.path().stem().string();
        for (const std::string& read : reads)
            EXPECT_TRUE(given[name].contains(read)) << name << " reads " << read;
    }
}

/// What the skill graphs stage, gathered from their step lists: the effect and sound names they
/// give, and the blows (of the list `what`) that have no hit effect on their target after them.
struct Staging
{
    std::set<std::string> effects;
    std::set<std::string> sounds;
    size_t blows = 0;
    std::vector<std::string> bare;

    void Walk(const nlohmann::json& node, const std::string& what)
    {
        if (node.is_object())
            for (const auto& item : node.items())
                Walk(item.value(), what);
        if (!node.is_array())
            return;
        for (size_t i = 0; i < node.size(); ++i)
        {
            const nlohmann::json& step = node[i];
            const std::string op = step.is_object() ? step.value("call", "") : "";
            const nlohmann::json args = step.is_object() ? step.value("args", nlohmann::json::array()) : nlohmann::json();
            if (op == "Play_FX" && args.size() == 5 && args[3].is_string())
                effects.insert(args[3].get<std::string>());
            if (op == "PlaySound" && args.size() == 1 && args[0].is_string())
                sounds.insert(args[0].get<std::string>());
            if ((op == "Damage_Target" || op == "Damage_Projectile_Target") && !args.empty())
            {
                ++blows;
                const auto shown = std::find_if(node.begin() + static_cast<std::ptrdiff_t>(i) + 1, node.end(),
                                                [&](const nlohmann::json& later) {
                                                    return later.is_object() && later.value("call", "") == "Play_FX" &&
                                                           later.value("args", nlohmann::json::array()).size() == 5 &&
                                                           later["args"][0] == args[0];
                                                });
                if (shown == node.end())
                    bare.push_back(what + ": " + op + " at step " + std::to_string(i));
            }
        }
        for (const auto& step : node)
            Walk(step, what);
    }
};

// Every blow of a skill graph shows a hit effect on its target, the effects the graphs name are
// in the effect bundle and end by themselves (a looping one would stay on the unit), and every
// sound a graph plays is in the audio bundle in both speed variants the audio player asks for.
TEST_F(SkillContentTest, EveryBlowShowsAKnownEffectAndEverySoundExists)
{
    Staging staging;
    for (const auto& entry : fs::recursive_directory_iterator(Content / "graphs" / "5_SkillMacro"))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            staging.Walk(nlohmann::json::parse(Read(entry.path())), entry.path().stem().string());
    EXPECT_GT(staging.blows, 30u);
    EXPECT_TRUE(staging.bare.empty()) << fmt::format("{}", fmt::join(staging.bare, "\n"));
    ASSERT_FALSE(staging.effects.empty());
    for (const std::string& fx : staging.effects)
    {
        const fs::path object = Content / "bundles" / "fx" / (fx + ".object");
        ASSERT_TRUE(fs::is_regular_file(object)) << fx;
        const auto parsed = nlohmann::json::parse(Read(object));
        EXPECT_EQ(parsed.value("template", ""), "Fx_Base") << fx; // the effect placeholder of the view
        const std::string loop = parsed.value("parameters", nlohmann::json::object()).value("loop", "");
        EXPECT_TRUE(loop != "true" && loop != "1") << fx << " loops";
    }
    ASSERT_FALSE(staging.sounds.empty());
    for (const std::string& sound : staging.sounds)
        for (const char* variant : {"_fast", "_slow"})
            EXPECT_TRUE(HasClip(sound + variant + ".wav"))
                << sound << variant;
}

/// Whether an enumeration names status conditions: the conditions themselves or the editor's
/// lists of them by kind (the AI's target conditions are criteria, not status conditions).
bool IsStatusCondition(const engine::graph::EnumInfo& info)
{
    return info.name == "Type_Condition" || info.name.starts_with("Type_SkillEditor_Condition");
}

/// What one graph file names, by the parameters of the operations it calls: the conditions
/// (a status condition parameter "conditionType", "targetCondition" or "condition"), the effects
/// ("fxName", "conditionFxName"), the projectiles ("projectileName") and the sounds it plays.
struct Names
{
    std::map<std::string, std::set<std::string>> conditions, effects, projectiles, sounds; // name -> graphs

    void Walk(const nlohmann::json& node, const std::string& graph)
    {
        if (node.is_array())
            for (const auto& item : node)
                Walk(item, graph);
        if (!node.is_object())
            return;
        for (const auto& item : node.items())
            Walk(item.value(), graph);
        if (!node.contains("call") || !node["call"].is_string())
            return;
        const nlohmann::json args = node.value("args", nlohmann::json::array());
        const auto* overloads = engine::graph::OperationRegistry::Current().Find(node["call"].get<std::string>());
        if (overloads == nullptr)
            return;
        for (const auto& op : *overloads)
        {
            if (op->inputs.size() != args.size())
                continue;
            for (size_t k = 0; k < args.size(); ++k)
            {
                const engine::graph::Parameter& p = op->inputs[k];
                std::string literal;
                if (args[k].is_string())
                    literal = args[k].get<std::string>();
                else if (args[k].is_number_integer() && p.type.enumInfo != nullptr)
                    literal = std::string(p.type.enumInfo->NameOf(args[k].get<int32_t>()));
                if (literal.empty())
                    continue;
                if (p.type.enumInfo != nullptr && IsStatusCondition(*p.type.enumInfo) &&
                    (p.name == "conditionType" || p.name == "targetCondition" || p.name == "condition"))
                    conditions[literal].insert(graph);
                else if (p.name == "fxName" || p.name == "conditionFxName")
                    effects[literal].insert(graph);
                else if (p.name == "projectileName")
                    projectiles[literal].insert(graph);
                else if (op->name == "PlaySound" && p.name == "audio")
                    sounds[literal].insert(graph);
            }
        }
    }
};

/// The keys of a text source, "key\ttext" lines.
std::set<std::string> TextKeys(const char* language)
{
    std::set<std::string> keys;
    std::istringstream text(Read(Content / "texts" / (std::string("String_") + language + ".txt")));
    for (std::string line; std::getline(text, line);)
        if (const size_t tab = line.find('\t'); tab != std::string::npos && tab + 1 < line.size())
            keys.insert(line.substr(0, tab));
    return keys;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Fault: the condition table lacked rows that graphs ask for (the PvP passives' "focus_up"), so
// their requests were dropped. Every graph of the pack loads, and every condition it names has
// its row with texts in the four languages, every effect and projectile it shows is in the
// bundles, and every sound it plays is there in both speed variants.
TEST_F(SkillContentTest, EveryGraphFindsTheConditionsEffectsAndSoundsItNames)
{
    Names names;
    size_t graphs = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Content / "graphs"))
    {
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
            continue;
        const std::string text = Read(entry.path());
        const std::string graph = fs::relative(entry.path(), Content / "graphs").string();
        EXPECT_TRUE(engine::graph::GraphLoader::Parse(graph, text, engine::graph::OperationRegistry::Current()).asset)
            << graph;
        names.Walk(nlohmann::json::parse(text), graph);
        ++graphs;
    }
    EXPECT_GT(graphs, 40u);
    EXPECT_TRUE(names.conditions.contains("focus_up"));

    std::map<std::string, std::vector<std::string>> rows; // condition -> row
    for (const auto& row : Rows("Condition_info.csv"))
        if (!row.empty())
            rows.emplace(Lower(row[0]), row);
    const std::set<std::string> keys[] = {TextKeys("KO"), TextKeys("EN"), TextKeys("JA"), TextKeys("TW")};
    for (const auto& [condition, users] : names.conditions)
    {
        const auto row = rows.find(Lower(condition));
        ASSERT_NE(row, rows.end()) << condition << " named by " << *users.begin();
        ASSERT_GE(row->second.size(), 14u) << condition;
        for (const size_t column : {size_t{1}, size_t{5}, size_t{6}}) // description, name, timing text
            for (const auto& language : keys)
                EXPECT_TRUE(language.contains(row->second[column])) << condition << ": " << row->second[column];
    }
    for (const auto& [fx, users] : names.effects)
        EXPECT_TRUE(fs::is_regular_file(Content / "bundles" / "fx" / (fx + ".object"))) << fx << " in " << *users.begin();
    for (const auto& [projectile, users] : names.projectiles)
        EXPECT_TRUE(fs::is_regular_file(Content / "bundles" / "projectile" / (projectile + ".object")))
            << projectile << " in " << *users.begin();
    for (const auto& [sound, users] : names.sounds)
        for (const char* variant : {"_fast", "_slow"})
            EXPECT_TRUE(HasClip(sound + variant + ".wav"))
                << sound << variant << " in " << *users.begin();
}

/// The content pack's tables, texts and explanation graphs, as the skill screens use them.
class SkillDescriptionTest : public cards_testing::SkillGraphTest
{
protected:
    SkillDescriptionTest()
    {
        const auto settings = nlohmann::json::parse(Read(fs::path(GC_SOURCE_DIR) / "config" / "client.json"));
        EXPECT_TRUE(Encrypt::Configure(settings.at("content_key").get<std::string>(),
                                       settings.at("log_key").get<std::string>()));
        for (const char* name : {SkillValueManager::ExplanationGraph, SkillValueManager::ExplanationGraph_InGame})
            ExplanationGraph(name, Read(Content / "graphs" / "3_Direction Data" / (std::string(name) + ".json")));
        SkillValues(Read(Content / "tables" / "Skill_values.csv"));
        // The built tables and the text sources, in the fixture's resource folder.
        for (const auto& entry : fs::directory_iterator(fs::path(GC_RESOURCE_DIR) / "Data" / "TableData"))
            tables.WriteText("Data/TableData/" + entry.path().filename().string(), Read(entry.path()));
        for (const char* language : {"KO", "EN", "JA", "TW"})
            tables.WriteText(std::string("Data/TableData/String_") + language + ".txt",
                             Read(Content / "texts" / (std::string("String_") + language + ".txt")));
        Table_Manager::Instance().Init(true);
    }
};

// Every card skill's description, in each language and at each card rank, names values by
// placeholder, and the explanation graph fills every one of them from that skill's values,
// out of battle and in battle.
TEST_F(SkillDescriptionTest, EveryPlaceholderIsFilledByItsSkillsValues)
{
    std::vector<std::shared_ptr<Data_Character>> models;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Character>())
        models.push_back(std::make_shared<Data_Character_Valkyrie>(row));
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Enemy>())
        models.push_back(std::make_shared<Data_Character_Monster>(row, 1, 1, "", ""));
    ASSERT_GT(models.size(), 20u);
    size_t checked = 0;
    for (const bool inGame : {false, true})
    {
        auto* manager = engine::GameObject::Create(inGame ? "InGameValues" : "Values")->AddComponent<SkillValueManager>();
        manager->InGame = inGame;
        for (const auto& model : models)
            Send(ID::Call_Info_SetCharcterSkillValue, engine::Payload(model));
        for (TextManager::Language language : {TextManager::Language::KO, TextManager::Language::EN,
                                               TextManager::Language::JA, TextManager::Language::TW})
        {
            TextManager::Instance().ChangeLanguage(TextManager::Language::None, false); // reload afresh
            TextManager::Instance().ChangeLanguage(language, false);
            for (const auto& model : models)
                for (const Type_Skill type : {Type_Skill::Active, Type_Skill::Awaken})
                    for (const auto& skill : model->GetSkillDataByType(type))
                        for (int32_t rank = 1; rank <= (type == Type_Skill::Active ? 3 : 1); ++rank)
                        {
                            const std::string what = fmt::format("{} {} rank {} in {}", model->ID(), skill->ID(), rank,
                                                                 EnumToString(language));
                            const auto info = skill->GetSkillExplication(rank);
                            ASSERT_TRUE(info) << what;
                            EXPECT_FALSE(info->ChangeValueList.empty()) << what;
                            auto request = std::make_shared<Msg_BattleGetSkillValue>();
                            request->CharacterID = model->ID();
                            request->SkillID = skill->ID();
                            request->SkillLevel = 1;
                            request->SkillRank = rank;
                            request->Attack = 1000;
                            request->SkillExplicationInfo = *info;
                            size_t calls = 0;
                            std::string text;
                            request->Callback = [&](const std::string& filled) { ++calls, text = filled; };
                            Send(inGame ? ID::Call_Info_GetInGameSkillValue : ID::Call_Info_GetSkillValue,
                                 engine::Payload(request));
                            EXPECT_EQ(calls, info->ChangeValueList.size()) << what;
                            EXPECT_EQ(text.find('@'), std::string::npos) << what << ": " << text;
                            ++checked;
                        }
        }
        engine::GameObject::Destroy(&manager->GameObject());
    }
    EXPECT_GT(checked, 500u);
}

// The rank of the card raises a ranked value: the first hit's damage at ranks 1 and 3.
TEST_F(SkillDescriptionTest, TheCardRankRaisesTheRankedValues)
{
    auto* manager = engine::GameObject::Create("Values")->AddComponent<SkillValueManager>();
    auto model = std::make_shared<Data_Character_Valkyrie>(Table_Manager::Instance().GetData<Table_Character>(1001));
    Send(ID::Call_Info_SetCharcterSkillValue, engine::Payload(std::shared_ptr<Data_Character>(model)));
    const auto skill = model->GetSkillDataByType(Type_Skill::Active).at(0);
    std::vector<std::string> damage;
    for (int32_t rank : {1, 3})
    {
        auto request = std::make_shared<Msg_BattleGetSkillValue>();
        request->CharacterID = model->ID();
        request->SkillID = skill->ID();
        request->SkillRank = rank;
        request->SkillExplicationInfo.Text = "@1@ @2@";
        request->SkillExplicationInfo.ChangeValueList = {{1, "@1@"}, {2, "@2@"}};
        request->Callback = [&](const std::string& filled) { damage.push_back(filled); };
        Send(ID::Call_Info_GetSkillValue, engine::Payload(request));
    }
    // aster_skill_1: 10500 and 3000 more per rank, one blow.
    EXPECT_EQ(damage, (std::vector<std::string>{"105 @2@", "105 1", "165 @2@", "165 1"}));
    (void)manager;
}

// Skill training raises a ranked value by a fiftieth of its first level's amount per level, in
// the skill tab's explanation (out of battle and in battle) as in the battle graph itself.
TEST_F(SkillDescriptionTest, TheSkillLevelRaisesTheRankedValues)
{
    for (const bool inGame : {false, true})
    {
        auto* manager = engine::GameObject::Create("Values")->AddComponent<SkillValueManager>();
        manager->InGame = inGame;
        auto model = std::make_shared<Data_Character_Valkyrie>(Table_Manager::Instance().GetData<Table_Character>(1001));
        Send(ID::Call_Info_SetCharcterSkillValue, engine::Payload(std::shared_ptr<Data_Character>(model)));
        const auto skill = model->GetSkillDataByType(Type_Skill::Active).at(0);
        std::vector<std::string> damage;
        for (int32_t level : {1, 3, 5})
        {
            auto request = std::make_shared<Msg_BattleGetSkillValue>();
            request->CharacterID = model->ID();
            request->SkillID = skill->ID();
            request->SkillLevel = level;
            request->SkillRank = 1;
            request->Attack = 1000;
            request->SkillExplicationInfo.Text = "@1@";
            request->SkillExplicationInfo.ChangeValueList = {{1, "@1@"}};
            request->Callback = [&](const std::string& filled) { damage.push_back(filled); };
            Send(inGame ? ID::Call_Info_GetInGameSkillValue : ID::Call_Info_GetSkillValue, engine::Payload(request));
        }
        // aster_skill_1: 10500 at level 1, a fiftieth more per level.
        EXPECT_EQ(damage, (std::vector<std::string>{"105", "109", "113"})) << (inGame ? "in battle" : "out of battle");
        engine::GameObject::Destroy(&manager->GameObject());
    }
}

// Every level of skill training shows: each number of a heroine's skill description that the
// level raises (damage, condition value, heal, shield; the skill tab cuts them to whole per
// cents) reads higher at each level than at the one before, up to the highest level.
TEST_F(SkillDescriptionTest, EachTrainingLevelChangesEveryLeveledNumberShown)
{
    auto* manager = engine::GameObject::Create("Values")->AddComponent<SkillValueManager>();
    TextManager::Instance().ChangeLanguage(TextManager::Language::None, false); // reload afresh
    TextManager::Instance().ChangeLanguage(TextManager::Language::EN, false);
    size_t checked = 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Character>())
    {
        std::shared_ptr<Data_Character> model = std::make_shared<Data_Character_Valkyrie>(row);
        Send(ID::Call_Info_SetCharcterSkillValue, engine::Payload(model));
        for (const Type_Skill type : {Type_Skill::Active, Type_Skill::Awaken})
            for (const auto& skill : model->GetSkillDataByType(type))
                for (int32_t rank = 1; rank <= (type == Type_Skill::Active ? 3 : 1); ++rank)
                {
                    const auto info = skill->GetSkillExplication(rank);
                    ASSERT_TRUE(info);
                    for (const auto& placeholder : info->ChangeValueList)
                    {
                        if (placeholder.ValueID != 1 && placeholder.ValueID < 5)
                            continue; // blows, chance and turns do not grow with the level
                        std::vector<int64_t> shown;
                        for (int32_t level = 1; level <= GameDefine::Valkyrie_MaxSkillLevel; ++level)
                        {
                            auto request = std::make_shared<Msg_BattleGetSkillValue>();
                            request->CharacterID = model->ID();
                            request->SkillID = skill->ID();
                            request->SkillLevel = level;
                            request->SkillRank = rank;
                            request->Attack = 1000;
                            request->SkillExplicationInfo.Text = placeholder.ReplaceKey;
                            request->SkillExplicationInfo.ChangeValueList = {placeholder};
                            std::string text;
                            request->Callback = [&text](const std::string& filled) { text = filled; };
                            Send(ID::Call_Info_GetSkillValue, engine::Payload(request));
                            shown.push_back(std::strtoll(text.c_str(), nullptr, 10));
                        }
                        for (size_t i = 1; i < shown.size(); ++i)
                            EXPECT_GT(shown[i], shown[i - 1])
                                << model->ID() << " skill " << skill->ID() << " rank " << rank << " "
                                << placeholder.ReplaceKey << " at levels " << i << " and " << i + 1;
                        ++checked;
                    }
                }
    }
    EXPECT_GT(checked, 50u);
    engine::GameObject::Destroy(&manager->GameObject());
}

/// A content hit graph on the fixture heroine 30 (its Skill_1 has "hit" events at 0.2, 0.4,
/// 0.8 s with a cue between the last two, and lasts 1 s) and the fixture monster 3 (its
/// skeleton has no Skill_1 at all), with three blows.
class ContentHitGraphTest : public cards_testing::SkillGraphTest
{
protected:
    ContentHitGraphTest()
    {
        const std::string graph = Read(Content / "graphs" / "5_SkillMacro" / "aster_skill_1.json");
        Graph("hero_701", graph);
        Graph("mob_101", graph);
        std::string values;
        for (const char* key : {"hero_701", "mob_101"})
            for (const auto& row : Rows("Skill_values.csv"))
                if (row[0] == "aster_skill_1")
                    values += fmt::format("{},{},{}\n", key, row[1], row[1] == "hit_count" ? "3" : row[2]);
        SkillValues(values);
        Record({ID::Event_BattleSound_SkillHit, ID::Event_Battle_SkillActionEnd});
    }

    /// The seconds after the play at which each blow landed, and whether the play ended.
    std::pair<std::vector<double>, bool> Play(BattleCharacter* unit, BattleCharacter* target)
    {
        unit->Data()->SetCurrentStat(Type_Attribution::Attack, 1000);
        unit->Data()->SetCurrentStat(Type_Attribution::Focus, 100000);
        auto msg = std::make_shared<Msg_BattleSkill>();
        msg->Character = unit;
        msg->Target = target;
        msg->SkillData = unit->Data()->GetSkillDataByType(Type_Skill::Active).at(0);
        msg->CardRank = 1;
        const int64_t start = engine::Time::FrameCount();
        Send(ID::Event_Battle_ActionSkill, engine::Payload(msg));
        const bool ended = RunUntil(600, [&] { return recorder->Count(ID::Event_Battle_SkillActionEnd) > 0; });
        std::vector<double> blows;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Event_BattleSound_SkillHit)
                blows.push_back(static_cast<double>(m.frame - start) / 60.0);
        return {blows, ended};
    }
};

// The blows wait on the skeleton: the first "hit", the "hit" after the cue (the one right after
// the first is reported as one with it), and the animation's end for the blow still owed.
TEST_F(ContentHitGraphTest, BlowsLandOnTheHitEventsAndTheAnimationsEnd)
{
    const auto [blows, ended] = Play(Heroine(30, 1000), Monster(3, 100000));
    EXPECT_TRUE(ended);
    ASSERT_EQ(blows.size(), 3u);
    EXPECT_NEAR(blows[0], 0.2, 0.04);
    EXPECT_NEAR(blows[1], 0.8, 0.04);
    EXPECT_NEAR(blows[2], 1.0, 0.04);
}

// A skeleton without the animation or its events never stalls the battle: each blow goes on
// after its wait, and the play ends with its turn messages.
TEST_F(ContentHitGraphTest, WithoutTheEventsEachBlowGoesOnAfterItsWait)
{
    const auto [blows, ended] = Play(Monster(3, 1000), Heroine(30, 100000));
    EXPECT_TRUE(ended);
    ASSERT_EQ(blows.size(), 3u);
    EXPECT_NEAR(blows[0], 1.0, 0.04);
    EXPECT_NEAR(blows[1], 2.0, 0.04);
    EXPECT_NEAR(blows[2], 3.0, 0.04);
}


/// The content's awakening (aster_skill_3) and taunts (kira_skill_1, brielle_skill_2) as the
/// fixture heroine 30's skills 703, 701 and 702, in a battle scene with its teams against stage
/// 200's two monsters (in the heroine's figure, for its body bone). The fixture figure dashes but
/// has no Skill_3: the awakening's blows go on after their waits.
class ContentSkillSceneTest : public battle_testing::BattleSceneTest
{
protected:
    ContentSkillSceneTest()
    {
        tables.Set<Table_Character>("id,image_key,else_sd_key,else_sd_key_2,name,skill_id,skill2_id,special_skill_id\n"
                                    "30,hero,,,hero_30,701,702,703\n31,hero,,,hero_31,0,0,0\n"
                                    "32,hero,,,hero_32,0,0,0\n33,hero,,,hero_33,0,0,0\n");
        tables.Set<Table_Skill_info>("id,skill_type,condition_type,ai_condition_type,generate_value,skill_name,"
                                     "skill_prefab_name\n701,1#1#1,1#1#1,1#1#1,1000,s701,hero_skill_1\n"
                                     "702,2#2#2,2#2#2,2#2#2,1000,s702,hero_skill_2\n"
                                     "703,5#5#5,1#1#1,101#101#101,0,s703,hero_skill_3\n");
        tables.Load();
        AssetBundleManager::Instance().Init({});
        const std::map<std::string, std::string> sources = {
            {"hero_skill_1", "kira_skill_1"}, {"hero_skill_2", "brielle_skill_2"}, {"hero_skill_3", "aster_skill_3"}};
        std::map<std::string, std::string> macros;
        std::string values;
        for (const auto& [name, source] : sources)
        {
            macros["5_SkillMacro/" + name + ".json"] = Read(Content / "graphs" / "5_SkillMacro" / (source + ".json"));
            for (const auto& row : Rows("Skill_values.csv"))
                if (row[0] == source)
                    values += fmt::format("{},{},{}\n", name, row[1], row[2]);
        }
        bundles.Write("macro", macros);
        bundles.Write("data", {{"Skill_values.txt", Encrypt::AESEncrypt256(values, Encrypt::Key::Get()).value_or("")}});
        engine::graph::FreeOperations::Register(engine::graph::OperationRegistry::Current());
        RegisterCardGraphOperations(engine::graph::OperationRegistry::Current());
        RegisterUnitTemplates<BattleCharacterSkillController>();
        // The monsters wear the heroine's figure: it has the body bone the hit effects are placed at.
        tables.WriteText("Characters/blob/sd_enemy_blob_SkeletonData.json", battle_testing::HeroFigure);
        const auto stage = Stage(200);
        Ready(Team({1000, 1000, 1000, 1000}), stage);
        EnterPhase(stage, 1);
        Record({ID::Event_BattleSound_SkillHit, ID::Event_Battle_SkillActionEnd, ID::Call_Battle_CharacterMoveToCenter,
                ID::Call_Battle_CharacterMoveToOriginalSpot, ID::Event_Battle_CharacterAttackDashEnd,
                ID::Call_Battle_SetCharacterContition, ID::Call_Battle_SpawnFx, ID::Call_Audio_PlayFX});
    }

    BattleCharacter* Hero() const
    {
        for (BattleCharacter* unit : Units(CharacterGroupID::Ally))
            if (unit->Data()->ID() == 30)
                return unit;
        return nullptr;
    }
    /// Plays the hero's skill `id` at `target`; whether it ended within 20 s.
    bool Play(int32_t id, BattleCharacter* target)
    {
        BattleCharacter* hero = Hero();
        hero->Data()->SetCurrentStat(Type_Attribution::Attack, 1); // blows that never kill
        auto msg = std::make_shared<Msg_BattleSkill>();
        msg->Character = hero;
        msg->Target = target;
        for (const auto& skill : hero->Data()->SkillList())
            if (skill && skill->ID() == id)
                msg->SkillData = skill;
        msg->CardRank = 1;
        Send(ID::Event_Battle_ActionSkill, engine::Payload(msg));
        return RunUntil(1200, [&] { return recorder->Count(ID::Event_Battle_SkillActionEnd) > 0; });
    }
    std::vector<std::shared_ptr<const Msg_BattleCharacterCondition>> Conditions() const
    {
        std::vector<std::shared_ptr<const Msg_BattleCharacterCondition>> sent;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Call_Battle_SetCharacterContition)
                if (auto condition = m.data.As<Msg_BattleCharacterCondition>())
                    sent.push_back(condition);
        return sent;
    }

    boot_testing::BundleFolder bundles{"gc_skill_content_scene"};
};

// The awakening dashes to the centre, waits for its arrival, strikes both monsters three times
// and dashes back to its slot before it ends.
TEST_F(ContentSkillSceneTest, TheAwakeningDashesStrikesEveryEnemyAndComesBack)
{
    BattleCharacter* hero = Hero();
    ASSERT_NE(hero, nullptr);
    const engine::Vector3 slot = hero->GameObject().Transform().LocalPosition();
    ASSERT_EQ(Units(CharacterGroupID::Monster).size(), 2u);
    ASSERT_TRUE(Play(703, nullptr));
    const std::vector<ID> ids = Ids();
    const auto at = [&](ID id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
    EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillHit), 6u);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_CharacterAttackDashEnd), 2u); // both dashes arrived
    EXPECT_LT(at(ID::Call_Battle_CharacterMoveToCenter), at(ID::Event_BattleSound_SkillHit));
    EXPECT_LT(at(ID::Call_Battle_CharacterMoveToOriginalSpot), at(ID::Event_Battle_SkillActionEnd));
    const engine::Vector3 back = hero->GameObject().Transform().LocalPosition();
    EXPECT_NEAR(back.x, slot.x, 1e-4f);
    EXPECT_NEAR(back.y, slot.y, 1e-4f);
}

// The awakening's staging: its cast sound (the slow variant at battle speed x1) before the dash,
// and each blow's burst at the body of the monster it struck.
TEST_F(ContentSkillSceneTest, TheAwakeningSoundsAndBurstsOnEachBlowsTarget)
{
    const std::vector<BattleCharacter*> monsters = Units(CharacterGroupID::Monster);
    ASSERT_EQ(monsters.size(), 2u);
    ASSERT_TRUE(Play(703, nullptr));
    std::vector<std::string> sounds;
    std::map<int, int> bursts; // by the nearer monster's index
    for (const auto& m : recorder->Messages())
    {
        if (m.id == ID::Call_Audio_PlayFX)
            if (const auto name = m.data.As<std::string>())
                sounds.push_back(*name);
        if (m.id != ID::Call_Battle_SpawnFx)
            continue;
        const auto fx = m.data.As<Msg_BattleFX>();
        if (!fx || fx->FXName != "fx_skill_burst")
            continue;
        std::vector<float> distance;
        for (BattleCharacter* monster : monsters)
            distance.push_back(std::abs(fx->Position.x - monster->GameObject().Transform().Position().x));
        ++bursts[static_cast<int>(std::min_element(distance.begin(), distance.end()) - distance.begin())];
    }
    EXPECT_EQ(sounds, std::vector<std::string>{"skill_awaken_slow"});
    EXPECT_EQ(bursts, (std::map<int, int>{{0, 3}, {1, 3}}));
}

// The taunts: the own unit gets a provocation and a shield for the value table's turns; the
// striking one hits its target first.
TEST_F(ContentSkillSceneTest, TheTauntsProvokeAndShieldTheOwnUnit)
{
    BattleCharacter* hero = Hero();
    BattleCharacter* monster = Units(CharacterGroupID::Monster).at(0);
    for (const auto& [skill, blows] : std::vector<std::pair<int32_t, size_t>>{{702, 0}, {701, 1}})
    {
        recorder->Clear();
        ASSERT_TRUE(Play(skill, monster)) << skill;
        EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillHit), blows) << skill;
        const auto sent = Conditions();
        ASSERT_EQ(sent.size(), 2u) << skill;
        EXPECT_EQ(sent[0]->ConditionType, Type_Condition::provocation);
        EXPECT_EQ(sent[1]->ConditionType, Type_Condition::shield_damage);
        for (const auto& condition : sent)
        {
            EXPECT_EQ(condition->Target, hero);
            const auto* lasting = dynamic_cast<const Msg_BattleCharacterCondition_Duration*>(condition.get());
            ASSERT_NE(lasting, nullptr);
            EXPECT_EQ(lasting->Turn, 2);
        }
        RunFrames(30);
    }
}

} // namespace
