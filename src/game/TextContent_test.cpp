// The text tables of the content pack are well formed: every language has the keys of the
// Korean table, every markup tag converts and every nested text resolves; and every text key
// that the content tables name has a text in each language.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "game/SlangChecker.h"
#include "game/TextManager.h"
#include "game/testing/ContentPackKeys.h"
#include "engine/Resources.h"
#include "tables/Table_Account_rank_reward.h"
#include "tables/Table_Achievement.h"
#include "tables/Table_Achievement_terms.h"
#include "tables/Table_Album.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Background_music_info.h"
#include "tables/Table_Box_item.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Condition_info.h"
#include "tables/Table_Content_resources.h"
#include "tables/Table_Contents_enter_info.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Daily_mission.h"
#include "tables/Table_Enchant.h"
#include "tables/Table_Enchant_Skill.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Equipment.h"
#include "tables/Table_Event_info.h"
#include "tables/Table_Event_race_info.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Gacha_basic.h"
#include "tables/Table_Goal_event.h"
#include "tables/Table_Guild_buff_info.h"
#include "tables/Table_Guild_mission.h"
#include "tables/Table_Guild_raid_info.h"
#include "tables/Table_Guild_raid_season_info.h"
#include "tables/Table_Help.h"
#include "tables/Table_Item.h"
#include "tables/Table_Lobby_back_info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Maze_random_buff.h"
#include "tables/Table_Maze_season_reward.h"
#include "tables/Table_Mission.h"
#include "tables/Table_Premium_mission.h"
#include "tables/Table_Pvp_reward.h"
#include "tables/Table_Repeat_goods.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Shop_exchange.h"
#include "tables/Table_Shop_select.h"
#include "tables/Table_Skill_info.h"
#include "tables/Table_Skill_info_pvp.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_tower.h"
#include "tables/Table_Stage_tower_list.h"
#include "tables/Table_Story.h"
#include "tables/Table_Story_low.h"
#include "tables/Table_Trophy_exp.h"
#include "tables/Table_Tutorial.h"
#include "tables/Table_Weekly_mission.h"
#include "tables/Table_World.h"

namespace
{

using Language = TextManager::Language;

// Fixture for the tests that read plain text tables. A TextManager outside bundle mode loads
// through engine::Resources, so the resource root alone decides which tables these tests see.
class TextContent : public ::testing::Test
{
protected:
    // The root has to be set before a TextManager is constructed, because its constructor already
    // loads tables. For that reason each test creates its own instance in its body instead of
    // holding one as a fixture member.
    void SetUp() override { engine::Resources::SetRoot(GC_RESOURCE_DIR); }
    void TearDown() override { engine::Resources::SetRoot({}); }

    // Goes through TextManager::ParseTable, so it sees exactly the rows the game would store: a
    // line without a tab yields no key, while "a" followed by a tab and nothing else still yields
    // the key "a". A table that can't be loaded gives an empty set, the same as a table without
    // rows, so callers must rule out emptiness themselves.
    static std::set<std::string> Keys(std::string_view name)
    {
        // The same path TextManager::LoadTableText uses outside bundle mode; the two have to
        // change together.
        auto text = engine::Resources::LoadText("Data/TableData/" + std::string(name));
        std::set<std::string> keys;
        if (text)
            for (const auto& [key, value] : TextManager::ParseTable(*text))
                keys.insert(key);
        return keys;
    }
};

TEST_F(TextContent, EveryLanguageHasTheKoreanKeysAndCleanMarkup)
{
    const auto korean = Keys("String_KO");
    const auto koreanErrors = Keys("String_ErrorCode_KO");
    // Without these two checks, tables missing in every language would compare as equal empty sets
    // and the test would pass.
    ASSERT_FALSE(korean.empty());
    ASSERT_FALSE(koreanErrors.empty());
    for (Language language : {Language::KO, Language::EN, Language::JA, Language::TW})
    {
        const std::string name(EnumToString(language));
        // Set equality works both ways: a key the language lacks fails, and so does one that only
        // this language has.
        EXPECT_EQ(Keys("String_" + name), korean) << name;
        // The comparison has to read the files, since TextManager::LoadCurrentTables fills in the
        // Korean error table when a language's own is empty, which would hide a missing one.
        EXPECT_EQ(Keys("String_ErrorCode_" + name), koreanErrors) << name;

        // A fresh instance for each language, not the shared Instance(), so no language state
        // carries over. If it already starts in the wanted language, ChangeLanguage returns at
        // once, which is fine because the constructor has loaded that language's tables.
        TextManager texts;
        // With false, no language-changed message is sent, so nothing that listens for it reacts
        // during the test.
        texts.ChangeLanguage(language, false);
        for (const std::string& key : korean)
        {
            // GetText expands nested texts and converts markup, so the checks below see what a
            // player would see. It returns an empty string both for an unknown key and for a key
            // stored with an empty text; the latter passes the key comparison above and is caught
            // only here.
            const std::string text = texts.GetText(key);
            EXPECT_FALSE(text.empty()) << name << " " << key;
            // Whatever could not be converted stays as written. "#Cff0000[Hi]" becomes a color tag
            // pair around Hi, but without its "]" the "#C" survives and is found here. "@@"
            // survives when it has no closing pair, when a text contains itself, or when the
            // nesting goes too deep.
            for (std::string_view left : {"#C", "#O", "#S", "@@"})
                EXPECT_EQ(text.find(left), std::string::npos) << name << " " << key << ": " << text;
        }
    }
}

// The text loader keeps the last text of a key written twice, so a second row under an
// existing key silently replaces the first one's text in the game.
TEST_F(TextContent, NoKeyIsWrittenTwiceInAFile)
{
    // Reads the text files of the source tree, because a parsed table can no longer show a
    // repeated key: ParseTable has merged the rows by then.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(GC_SOURCE_DIR) / "content/texts"))
    {
        if (entry.path().extension() != ".txt")
            continue;
        std::ifstream file(entry.path());
        // Made anew for each file, since the same key is expected once in every language's file.
        std::map<std::string, int> firstLine;
        std::string line;
        // Counts from 1, and the increment also runs for skipped lines, so the reported number
        // matches what an editor shows.
        for (int number = 1; std::getline(file, line); ++number)
        {
            // The key ends at the first tab, as in ParseTable.
            const size_t tab = line.find('\t');
            if (tab == std::string::npos || tab == 0)
                continue;
            const auto [at, added] = firstLine.emplace(line.substr(0, tab), number);
            EXPECT_TRUE(added) << entry.path().filename().string() << ":" << number << ": \"" << at->first
                               << "\" is already written on line " << at->second;
        }
    }
}

// A text that sends the player on names where it sends them in the words of the screen there:
// the currency it asks for as the exchange names it, the window a button opens by its title.
TEST_F(TextContent, TextsNameWhatTheyLeadToInItsOwnWords)
{
    // One pair of texts that must agree in wording; both are looked up in the same language.
    struct Case
    {
        const char* key;      // the text shown first
        const char* named;    // the text of what it leads to
        bool whole;           // the first is exactly the second (else it only contains it)
    };
    const Case cases[] = {
        {"ui_popup_lackpdia_buy", "currency_name_cash_diamond", false}, // the paid-diamond question
        {"ui_lobby_achievement", "ui_achievement_title", true},         // the lobby button's window
    };
    for (Language language : {Language::KO, Language::EN, Language::JA, Language::TW})
    {
        TextManager texts;
        texts.ChangeLanguage(language, false);
        for (const Case& c : cases)
        {
            const std::string text = texts.GetText(c.key);
            const std::string named = texts.GetText(c.named);
            // An empty text is found at position 0 of any string, so a missing name would satisfy
            // the "contains" check below without proving anything.
            ASSERT_FALSE(named.empty()) << c.named;
            if (c.whole)
                EXPECT_EQ(text, named) << EnumToString(language) << " " << c.key;
            else
                EXPECT_NE(text.find(named), std::string::npos)
                    << EnumToString(language) << " " << c.key << ": \"" << text << "\" lacks \"" << named << "\"";
        }
    }
}

// Every language calls the paid currency by its one name: the shop's sub-tab of its goods reads
// as the currency does, and no text names it by the language's word for a comet (a skill's name
// may have the word).
TEST_F(TextContent, EveryLanguageCallsPaidDiamondsByOneName)
{
    struct Case
    {
        Language language;
        const char* file;
        std::vector<std::string> cometWords; // lower case
    };
    const Case cases[] = {
        {Language::KO, "String_KO.txt", {"혜성", "코멧", "코메트"}},
        {Language::EN, "String_EN.txt", {"comet"}},
        {Language::JA, "String_JA.txt", {"コメット", "彗星"}},
        {Language::TW, "String_TW.txt", {"彗星"}},
    };
    for (const Case& c : cases)
    {
        TextManager texts;
        texts.ChangeLanguage(c.language, false);
        // Both sides go through GetText, so they are compared as displayed, whatever nested texts
        // or markup produce them.
        EXPECT_EQ(texts.GetText("ui_shop_tab_comet"), texts.GetText("currency_name_cash_diamond")) << c.file;
        // The words are searched for in the raw file, which lets a failure name the line to edit.
        std::ifstream file(std::filesystem::path(GC_SOURCE_DIR) / "content/texts" / c.file);
        // A file that doesn't open yields no lines, and the loop below would pass without having
        // checked one.
        ASSERT_TRUE(file) << c.file;
        std::string line;
        for (int number = 1; std::getline(file, line); ++number)
        {
            std::string lower = line;
            // Works byte by byte; the unsigned char parameter matters because std::tolower is
            // undefined for negative values, which bytes of Korean, Japanese or Chinese text can
            // be where char is signed.
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
            const size_t tab = lower.find('\t');
            // The prefix is compared after lower-casing, so the case of the key doesn't matter for
            // the skill name exception.
            if (tab == std::string::npos || lower.starts_with("skill_name_"))
                continue;
            // The search starts at the tab so that keys don't count: "ui_shop_tab_comet" contains
            // the English word itself, and only its text must be free of it.
            for (const std::string& word : c.cometWords)
                EXPECT_EQ(lower.find(word, tab), std::string::npos) << c.file << ":" << number << ": " << line;
        }
    }
}

TEST_F(TextContent, BannedWordListParses)
{
    auto text = engine::Resources::LoadText("Data/TableData/Slang_TW");
    ASSERT_TRUE(text);
    // ParseList drops two header lines and rows without a word, so five words need at least seven
    // lines. The bound catches a list whose layout no longer fits the parser, which SlangChecker
    // would not report: with no words, every text passes.
    EXPECT_GE(SlangChecker::ParseList(*text).size(), 5u);
}

// Every text key in the columns that the row classes declare as text keys, with the table
// that names it. Profile values shown as stored (age, height, ...) and navigation lists are
// not keys.
class ContentTextKeys : public ::testing::Test
{
protected:
    using Keys = std::map<std::string, std::string>;

    // Init comes last, once the keys and the resource root are in place. If the ASSERT fails,
    // googletest skips the test body but still runs TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(game_testing::UseContentPackKeys(GC_SOURCE_DIR));
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        Table_Manager::Instance().Init(true);
    }
    // Resets only the root; Table_Manager is a shared instance and is not reset here.
    void TearDown() override { engine::Resources::SetRoot({}); }

    // Empty cells are no keys. When several tables name the same key, emplace keeps the first, so
    // the order of the calls decides which table a failure mentions.
    static void Add(Keys& keys, const char* table, const std::string& key)
    {
        if (!key.empty())
            keys.emplace(key, table);
    }

    // Takes pointers to the text columns of row class T. The fold expression calls Add once per
    // column for each row, so two columns over ten rows make twenty calls.
    template <class T, class... Columns> static void Collect(Keys& keys, Columns... columns)
    {
        for (const auto& row : Table_Manager::Instance().GetDataList<T>())
            (Add(keys, T::FileName, (*row).*columns), ...);
    }

    // Columns are listed by hand: a new text column in a row class stays unchecked until it is
    // added here. Table_Skill_info is not in the plain list because its keys need the splitting
    // and rank handling further down.
    static Keys ContentKeys()
    {
        Keys keys;
    Collect<Table_Account_rank_reward>(keys, &Table_Account_rank_reward::reward_name);
    Collect<Table_Achievement>(keys, &Table_Achievement::achievenemt_title, &Table_Achievement::achievement_explain);
    Collect<Table_Achievement_terms>(keys, &Table_Achievement_terms::achievenemt_title, &Table_Achievement_terms::achievement_explain, &Table_Achievement_terms::achievement_open_string);
    Collect<Table_Album>(keys, &Table_Album::string_name, &Table_Album::string_lock);
    Collect<Table_Background_img_info>(keys, &Table_Background_img_info::name, &Table_Background_img_info::explain, &Table_Background_img_info::iimit_string);
    Collect<Table_Background_music_info>(keys, &Table_Background_music_info::name, &Table_Background_music_info::explain, &Table_Background_music_info::iimit_string);
    Collect<Table_Box_item>(keys, &Table_Box_item::box_name);
    Collect<Table_Character>(keys, &Table_Character::name, &Table_Character::character_story, &Table_Character::like1, &Table_Character::like2, &Table_Character::dislike1, &Table_Character::dislike2, &Table_Character::star, &Table_Character::firstget_string);
    Collect<Table_Character_skin>(keys, &Table_Character_skin::skin_name, &Table_Character_skin::iimit_string, &Table_Character_skin::skin_explain);
    Collect<Table_Condition_info>(keys, &Table_Condition_info::skill_text_expl, &Table_Condition_info::skill_text_stirng, &Table_Condition_info::timming_text_string);
    Collect<Table_Content_resources>(keys, &Table_Content_resources::name, &Table_Content_resources::item_explain);
    Collect<Table_Contents_enter_info>(keys, &Table_Contents_enter_info::open_string);
    Collect<Table_Contents_open_info>(keys, &Table_Contents_open_info::name, &Table_Contents_open_info::limit_string, &Table_Contents_open_info::open_string);
    Collect<Table_Daily_mission>(keys, &Table_Daily_mission::mission_title, &Table_Daily_mission::mission_explain);
    Collect<Table_Enchant>(keys, &Table_Enchant::enchant_name, &Table_Enchant::enchant_info_name, &Table_Enchant::enchant_explain, &Table_Enchant::open_condition_txt);
    Collect<Table_Enchant_Skill>(keys, &Table_Enchant_Skill::enchant_skill_description);
    Collect<Table_Enemy>(keys, &Table_Enemy::name);
    Collect<Table_Equipment>(keys, &Table_Equipment::equip_name);
    Collect<Table_Event_info>(keys, &Table_Event_info::event_name);
    Collect<Table_Event_race_info>(keys, &Table_Event_race_info::name);
    Collect<Table_Formation_Info>(keys, &Table_Formation_Info::name, &Table_Formation_Info::information);
    Collect<Table_Gacha_basic>(keys, &Table_Gacha_basic::gacha_name, &Table_Gacha_basic::gacha_date_string_key);
    Collect<Table_Goal_event>(keys, &Table_Goal_event::achievement_explain);
    Collect<Table_Guild_buff_info>(keys, &Table_Guild_buff_info::buff_title, &Table_Guild_buff_info::buff_explain);
    Collect<Table_Guild_mission>(keys, &Table_Guild_mission::mission_title);
    Collect<Table_Guild_raid_info>(keys, &Table_Guild_raid_info::name, &Table_Guild_raid_info::description);
    Collect<Table_Guild_raid_season_info>(keys, &Table_Guild_raid_season_info::season_name);
    Collect<Table_Help>(keys, &Table_Help::help_title, &Table_Help::help_explain);
    Collect<Table_Item>(keys, &Table_Item::item_name, &Table_Item::item_explain);
    Collect<Table_Lobby_back_info>(keys, &Table_Lobby_back_info::name);
    Collect<Table_Maze_random_buff>(keys, &Table_Maze_random_buff::condition_string, &Table_Maze_random_buff::condition_expl);
    Collect<Table_Maze_season_reward>(keys, &Table_Maze_season_reward::string_title, &Table_Maze_season_reward::string_expl);
    Collect<Table_Mission>(keys, &Table_Mission::mission_title, &Table_Mission::mission_explain);
    Collect<Table_Premium_mission>(keys, &Table_Premium_mission::premium_mission_title, &Table_Premium_mission::premium_mission_explain);
    Collect<Table_Pvp_reward>(keys, &Table_Pvp_reward::rank_name, &Table_Pvp_reward::rank_expl);
    Collect<Table_Repeat_goods>(keys, &Table_Repeat_goods::repeat_script, &Table_Repeat_goods::name, &Table_Repeat_goods::expain);
    Collect<Table_Shop>(keys, &Table_Shop::name, &Table_Shop::expain, &Table_Shop::impossible_string);
    Collect<Table_Shop_exchange>(keys, &Table_Shop_exchange::goods_open_string);
    Collect<Table_Shop_select>(keys, &Table_Shop_select::goods_open_string);
    Collect<Table_Skill_info_pvp>(keys, &Table_Skill_info_pvp::skill_name, &Table_Skill_info_pvp::skill_expl);
    Collect<Table_Stage>(keys, &Table_Stage::stage_name);
    Collect<Table_Stage_tower>(keys, &Table_Stage_tower::tower_name);
    Collect<Table_Stage_tower_list>(keys, &Table_Stage_tower_list::stage_name);
    Collect<Table_Story>(keys, &Table_Story::chapter_name, &Table_Story::title_name);
    Collect<Table_Story_low>(keys, &Table_Story_low::title_name);
    Collect<Table_Trophy_exp>(keys, &Table_Trophy_exp::trophy_name);
    Collect<Table_Tutorial>(keys, &Table_Tutorial::guide_stringkey);
    Collect<Table_Weekly_mission>(keys, &Table_Weekly_mission::mission_title, &Table_Weekly_mission::mission_explain);
    Collect<Table_World>(keys, &Table_World::local_name, &Table_World::limit_string, &Table_World::reserch_limit_string);

        // Skills: the condition column holds keys separated by '#'; an active skill (the first
        // two skills of a heroine or a monster) is explained per card rank, with the rank
        // appended to its explanation key.
        std::set<int32_t> active;
        // Must be complete before the skill rows are walked, as it decides which of them get rank
        // keys. Being a set, it takes a skill shared by several characters or enemies once.
        for (const auto& row : Table_Manager::Instance().GetDataList<Table_Character>())
            active.insert({row->skill_id, row->skill2_id});
        for (const auto& row : Table_Manager::Instance().GetDataList<Table_Enemy>())
            active.insert({row->skill_id, row->skill2_id});
        for (const auto& row : Table_Manager::Instance().GetDataList<Table_Skill_info>())
        {
            Add(keys, "Skill_info", row->skill_name);
            Add(keys, "Skill_info", row->skill_explication);
            Add(keys, "Skill_info", row->skill_lv_up_value);
            std::stringstream conditions(row->skill_condition_expl);
            // "a#b" gives the keys a and b. An empty column gives none, and the empty part in
            // "a##b" is dropped by Add.
            for (std::string part; std::getline(conditions, part, '#');)
                Add(keys, "Skill_info", part);
            if (active.count(row->id) != 0)
            {
                // One more than the number of separators: a skill_type of "1#2#3" has two '#' and
                // so three ranks. An empty column still counts as one rank.
                const auto ranks = std::count(row->skill_type.begin(), row->skill_type.end(), '#') + 1;
                // Ranks start at 1 and are appended without a separator, so "skill_expl_10011" at
                // rank 3 becomes "skill_expl_100113". These keys come on top of the bare
                // explanation key added above, which needs a text too.
                for (int rank = 1; rank <= ranks; ++rank)
                    Add(keys, "Skill_info", row->skill_explication + std::to_string(rank));
            }
        }
        return keys;
    }
};

TEST_F(ContentTextKeys, EveryKeyOfTheContentTablesHasATextInEachLanguage)
{
    const Keys keys = ContentKeys();
    // Heroines, skills per rank, items, stages, missions, ...: a thousand keys and more.
    ASSERT_GT(keys.size(), 1000u);
    // A known rank key as a probe: if the active set or the rank suffixes stopped working, the
    // rank keys would just be absent and the loop below would have nothing to complain about.
    ASSERT_EQ(keys.count("skill_expl_100113"), 1u) << "active skills are explained per card rank";
    for (Language language : {Language::KO, Language::EN, Language::JA, Language::TW})
    {
        TextManager texts;
        texts.ChangeLanguage(language, false);
        for (const auto& [key, table] : keys)
        {
            // Looks up the stored text without expanding it, so a failure means the row itself is
            // missing or empty, and nullopt keeps the two cases apart.
            const std::optional<std::string> text = texts.GetTextFromDic(key);
            // EXPECT rather than ASSERT, so that one run lists every gap in all four languages.
            EXPECT_TRUE(text && !text->empty()) << EnumToString(language) << ": " << key << " of " << table;
        }
    }
}

} // namespace
