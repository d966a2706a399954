// The game's own content: every condition type its maze buffs, enchant skills, condition sounds
// and the arena's fatigue name has a condition row with texts in every language.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "battle/BattlePvPController.h"
#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "model/ModelMath.h"
#include "tables/Table_Condition_info.h"
#include "tables/Table_Condition_sounds.h"
#include "tables/Table_Enchant_Skill.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Maze_random_buff.h"

namespace
{

const std::filesystem::path SourceDir = GC_SOURCE_DIR;

// A file that cannot be opened gives an empty string, on which the JSON parse then throws and
// fails the test.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ConditionContentTest, EveryConditionTheContentNamesHasARowAndTexts)
{
    const auto settings = nlohmann::json::parse(ReadFile(SourceDir / "config" / "client.json"));
    // The keys are configured before the tables are loaded, and a refusal stops the test here.
    ASSERT_TRUE(Encrypt::Configure(settings.at("content_key").get<std::string>(),
                                   settings.at("log_key").get<std::string>()));
    engine::Resources::SetRoot(GC_RESOURCE_DIR);
    Table_Manager& tables = Table_Manager::Instance();
    tables.Init(true);

    // A set, so a type named by several tables is checked once per language.
    std::set<Type_Condition> named;
    // One buff can name several types: "attack_up#critical_up" adds two entries.
    for (const auto& buff : tables.GetDataList<Table_Maze_random_buff>())
        for (std::string_view piece : ModelMath::Split(buff->condition_id, '#'))
            named.insert(GameUtil::StringToConditionType(piece));
    for (const auto& skill : tables.GetDataList<Table_Enchant_Skill>())
        named.insert(GameUtil::StringToConditionType(skill->skill_enum_name));
    for (const auto& sound : tables.GetDataList<Table_Condition_sounds>())
        named.insert(GameUtil::StringToConditionType(sound->condition_key));
    named.insert(BattlePvPController::FatigueCondition); // without a row it ended as type none
    // A name from any of the sources above that converts to none shows up here; the test still
    // goes on to the row checks.
    EXPECT_FALSE(named.contains(Type_Condition::none));

    std::map<Type_Condition, std::shared_ptr<const Table_Condition_info>> rows;
    // Two rows that convert to the same type fail here, with the second row's name in the message;
    // the map keeps the first.
    for (const auto& row : tables.GetDataList<Table_Condition_info>())
        EXPECT_TRUE(rows.emplace(GameUtil::StringToConditionType(row->condition_enum_name), row).second)
            << row->condition_enum_name;
    for (TextManager::Language language : {TextManager::Language::KO, TextManager::Language::EN,
                                           TextManager::Language::JA, TextManager::Language::TW})
    {
        TextManager::Instance().ChangeLanguage(TextManager::Language::None, false); // reload afresh
        TextManager::Instance().ChangeLanguage(language, false);
        for (Type_Condition type : named)
        {
            const auto it = rows.find(type);
            // This has to stop the test, since the lines below dereference the iterator.
            ASSERT_NE(it, rows.end()) << EnumToString(type);
            // The row holds text keys, not texts, so an empty lookup means that the current
            // language lacks the entry.
            EXPECT_NE(TextManager::Instance().GetText(it->second->skill_text_stirng), "")
                << EnumToString(type);
            EXPECT_NE(TextManager::Instance().GetText(it->second->skill_text_expl), "") << EnumToString(type);
        }
    }
    // The resource root is shared by the whole process, so it is reset for the tests that run
    // after this one.
    engine::Resources::SetRoot({});
}

} // namespace
