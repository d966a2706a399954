/*
 * Loads the registered tables into memory and finds their rows by id. The constructor registers
 * the row types, which gives each one a slot, a measured column count and a build function, and
 * then loads the built-in files. A load fetches and deciphers each file, Build turns its lines
 * into rows with a sorted index, and the finished set replaces the old one in a single move.
 * Registrations and loaded tables sit in two parallel lists under the same slot number, so
 * registration has to come before loading. Each load ends by rebuilding the image index of the
 * resource lookup.
 */
#include "tables/Table_Manager.h"

#include "resources/ResourceLoad.h"
#include "core/Encrypt.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "tables/TableRowReader.h"

#include "tables/Table_Account_exp.h"
#include "tables/Table_Account_rank_reward.h"
#include "tables/Table_Account_reward.h"
#include "tables/Table_Achievement.h"
#include "tables/Table_Achievement_terms.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Advancement_cost.h"
#include "tables/Table_Album.h"
#include "tables/Table_All_bingo_list.h"
#include "tables/Table_Attack_power.h"
#include "tables/Table_Attendance.h"
#include "tables/Table_Awakening_skill.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Background_music_info.h"
#include "tables/Table_Basic_skill.h"
#include "tables/Table_Bingo.h"
#include "tables/Table_Box_item.h"
#include "tables/Table_Breaking_limits.h"
#include "tables/Table_Building_exp.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Character_slot_value.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Condition_info.h"
#include "tables/Table_Condition_sounds.h"
#include "tables/Table_Content_resources.h"
#include "tables/Table_Contents_enter_info.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Daily_mission.h"
#include "tables/Table_Decomposition.h"
#include "tables/Table_Dummy_list.h"
#include "tables/Table_Enchant.h"
#include "tables/Table_Enchant_Skill.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Enhancement.h"
#include "tables/Table_Equipment.h"
#include "tables/Table_Event_info.h"
#include "tables/Table_Event_race_info.h"
#include "tables/Table_Event_race_list.h"
#include "tables/Table_First_purchase.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Formation_exp.h"
#include "tables/Table_Gacha_basic.h"
#include "tables/Table_Gacha_custom_group.h"
#include "tables/Table_Gacha_step_rate.h"
#include "tables/Table_Gacha_step_tavrin_rate.h"
#include "tables/Table_Goal_event.h"
#include "tables/Table_Goal_event_reward.h"
#include "tables/Table_Guild_attendance.h"
#include "tables/Table_Guild_buff_info.h"
#include "tables/Table_Guild_donation.h"
#include "tables/Table_Guild_exp.h"
#include "tables/Table_Guild_mission.h"
#include "tables/Table_Guild_raid_guild_reward.h"
#include "tables/Table_Guild_raid_info.h"
#include "tables/Table_Guild_raid_reward.h"
#include "tables/Table_Guild_raid_season_info.h"
#include "tables/Table_Guild_request_info.h"
#include "tables/Table_Help.h"
#include "tables/Table_Help_navigation.h"
#include "tables/Table_House.h"
#include "tables/Table_House_rewrad.h"
#include "tables/Table_House_step_bonus.h"
#include "tables/Table_House_type_cost.h"
#include "tables/Table_Item.h"
#include "tables/Table_Item_exchange.h"
#include "tables/Table_Lobby_back_info.h"
#include "tables/Table_Maze_random_buff.h"
#include "tables/Table_Maze_season_reward.h"
#include "tables/Table_Maze_set_monster.h"
#include "tables/Table_Mission.h"
#include "tables/Table_Newbie_attandance.h"
#include "tables/Table_Package_account_reward.h"
#include "tables/Table_Package_reward.h"
#include "tables/Table_Premium_mission.h"
#include "tables/Table_Production_piece.h"
#include "tables/Table_Pvp_TtT_reward.h"
#include "tables/Table_Pvp_TtT_reward_daily.h"
#include "tables/Table_Pvp_TtT_reward_week.h"
#include "tables/Table_Pvp_info.h"
#include "tables/Table_Pvp_reward.h"
#include "tables/Table_Random_box.h"
#include "tables/Table_Random_store.h"
#include "tables/Table_Repeat_goods.h"
#include "tables/Table_Rest_reward.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Shop_exchange.h"
#include "tables/Table_Shop_select.h"
#include "tables/Table_Shop_select_mileage.h"
#include "tables/Table_Skill_info.h"
#include "tables/Table_Skill_info_pvp.h"
#include "tables/Table_Skill_values.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_enemy_placement.h"
#include "tables/Table_Stage_maze.h"
#include "tables/Table_Stage_reward.h"
#include "tables/Table_Stage_story.h"
#include "tables/Table_Stage_tower.h"
#include "tables/Table_Stage_tower_list.h"
#include "tables/Table_Story.h"
#include "tables/Table_Story_Voice.h"
#include "tables/Table_Story_low.h"
#include "tables/Table_Tavrin_lv_exp.h"
#include "tables/Table_Transcendence.h"
#include "tables/Table_Trophy_exp.h"
#include "tables/Table_Tutorial.h"
#include "tables/Table_Voice.h"
#include "tables/Table_Weekly_mission.h"
#include "tables/Table_World.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace
{

std::optional<std::string> BuiltInSource(const std::string& fileName)
{
    return engine::Resources::LoadText("Data/TableData/" + fileName);
}

std::optional<std::string> DownloadedSource(const std::string& fileName)
{
    return ResourceLoad::GetTableData(fileName);
}

// Row 3 of the item table would be logged as "Table_Item[3] /<line> /<failure>". The index counts
// from 0 and includes empty lines.
void LogRowFailure(const std::string& typeName, size_t lineIndex, std::string_view line,
                   std::string_view failure)
{
    engine::Log::Error(fmt::format("{}[{}] /{} /{}", typeName, lineIndex, line, failure));
}

// Cuts the deciphered text into lines and cells and hands each line to `emplaceRow`, which
// builds the row and returns false when the row failed. Carriage returns are gone already.
// Empty lines are reported once per table: the first with its line, the rest as a count.
template <class EmplaceRow>
void ReadLines(std::string_view text, const std::string& typeName, EmplaceRow&& emplaceRow)
{
    // The cells are views into `text`, so nothing is copied while splitting. One vector serves all
    // lines; 64 is only its starting capacity, not a column limit.
    std::vector<std::string_view> cells;
    cells.reserve(64);
    size_t lineIndex = 0;
    size_t pos = 0;
    size_t firstEmpty = 0;
    size_t emptyLines = 0;
    // Its destructor reports the skipped empty lines on every way out of the function, including
    // the early return after a failed row. It holds references, so it sees the final counts and
    // not the zeros it was created with.
    struct Summary
    {
        const std::string& typeName;
        const size_t& firstEmpty;
        const size_t& emptyLines;
        ~Summary()
        {
            // The first empty line has been logged by itself: with three of them, this adds "2
            // more".
            if (emptyLines > 1)
                engine::Log::Error(fmt::format("{}: {} more empty lines after line {} were skipped", typeName,
                                               emptyLines - 1, firstEmpty));
        }
    } summary{typeName, firstEmpty, emptyLines};
    for (;;)
    {
        // After a final line feed `pos` equals the text size, so memchr searches zero bytes, finds
        // nothing and the loop ends. For "1,2\n3,4" the first line ends at 3, the next starts at 4
        // and runs to the size, 7.
        const char* lineEnd =
            static_cast<const char*>(std::memchr(text.data() + pos, '\n', text.size() - pos));
        const bool last = lineEnd == nullptr;
        const size_t end = last ? text.size() : static_cast<size_t>(lineEnd - text.data());
        const std::string_view line = text.substr(pos, end - pos);
        if (line.empty())
        {
            // After the final line feed an empty piece is no row. Elsewhere an empty line is
            // a mistake in the file, but not one that should cost the rows after it.
            if (!last && emptyLines++ == 0)
            {
                firstEmpty = lineIndex;
                LogRowFailure(typeName, lineIndex, line, "empty line");
            }
        }
        else
        {
            cells.clear();
            size_t cellStart = 0;
            for (;;)
            {
                // Every comma separates; there is no quoting. "5,,7" gives three cells with an
                // empty middle one, and a comma at the end of the line gives a last empty cell.
                const size_t comma = line.find(',', cellStart);
                if (comma == std::string_view::npos)
                {
                    cells.push_back(line.substr(cellStart));
                    break;
                }
                cells.push_back(line.substr(cellStart, comma - cellStart));
                cellStart = comma + 1;
            }
            TableRowReader reader(cells);
            // A failed row ends the table: the lines after it are not read, while the rows before
            // it stay. Going on is reserved for empty lines.
            if (!emplaceRow(reader))
            {
                LogRowFailure(typeName, lineIndex, line, reader.Failure());
                return;
            }
        }
        if (last)
            return;
        pos = end + 1;
        ++lineIndex;
    }
}

// The probe line that measures a row type's column count: "0" suits every kind of cell.
template <class T> size_t CountColumns()
{
    // The 1024 cells are the most columns this probe can measure. Being static in a template, each
    // row type has its own copy.
    static const std::vector<std::string_view> probe(1024, "0");
    TableRowReader reader(probe);
    // The row is thrown away; it is built only because its constructor moves the reader forward by
    // one cell per column. The position afterwards is the column count, so the reads in a row
    // constructor must not depend on cell contents.
    T row(reader);
    return reader.Position();
}

} // namespace

// The first call constructs the manager and with it loads all built-in tables, so it is the
// expensive one. Nothing that runs during that construction may call Instance, since re-entering
// the initialization of a local static is undefined.
Table_Manager& Table_Manager::Instance()
{
    static Table_Manager instance;
    return instance;
}

Table_Manager::Table_Manager()
{
    // The registration order is also the loading order.
    Register<Table_Account_exp>();
    Register<Table_Account_rank_reward>();
    Register<Table_Account_reward>();
    Register<Table_Achievement>();
    Register<Table_Achievement_terms>();
    Register<Table_Advancement>();
    Register<Table_Advancement_cost>();
    Register<Table_Album>();
    Register<Table_All_bingo_list>();
    Register<Table_Attack_power>();
    Register<Table_Attendance>();
    Register<Table_Awakening_skill>();
    Register<Table_Background_img_info>();
    Register<Table_Background_music_info>();
    Register<Table_Basic_skill>();
    Register<Table_Bingo>();
    Register<Table_Box_item>();
    Register<Table_Breaking_limits>();
    Register<Table_Building_exp>();
    Register<Table_Character>();
    Register<Table_Character_skin>();
    Register<Table_Character_slot_value>();
    Register<Table_Character_stat>();
    Register<Table_Condition_info>();
    Register<Table_Condition_sounds>();
    Register<Table_Contents_enter_info>();
    Register<Table_Contents_open_info>();
    Register<Table_Content_resources>();
    Register<Table_Daily_mission>();
    Register<Table_Decomposition>();
    Register<Table_Dummy_list>();
    Register<Table_Enchant>();
    Register<Table_Enchant_Skill>();
    Register<Table_Enemy>();
    Register<Table_Enhancement>();
    Register<Table_Equipment>();
    Register<Table_Event_info>();
    Register<Table_Event_race_info>();
    Register<Table_Event_race_list>();
    Register<Table_First_purchase>();
    Register<Table_Formation_exp>();
    Register<Table_Formation_Info>();
    Register<Table_Gacha_basic>();
    Register<Table_Gacha_custom_group>();
    Register<Table_Gacha_step_tavrin_rate>();
    Register<Table_Gacha_step_rate>();
    Register<Table_Goal_event>();
    Register<Table_Goal_event_reward>();
    Register<Table_Guild_attendance>();
    Register<Table_Guild_donation>();
    Register<Table_Guild_exp>();
    Register<Table_Guild_mission>();
    Register<Table_Guild_raid_season_info>();
    Register<Table_Guild_raid_info>();
    Register<Table_Guild_raid_reward>();
    Register<Table_Guild_raid_guild_reward>();
    Register<Table_Guild_buff_info>();
    Register<Table_Guild_request_info>();
    Register<Table_Help>();
    Register<Table_Help_navigation>();
    Register<Table_House>();
    Register<Table_House_rewrad>();
    Register<Table_House_step_bonus>();
    Register<Table_House_type_cost>();
    Register<Table_Item>();
    Register<Table_Item_exchange>();
    Register<Table_Lobby_back_info>();
    Register<Table_Tavrin_lv_exp>();
    Register<Table_Maze_random_buff>();
    Register<Table_Maze_season_reward>();
    Register<Table_Maze_set_monster>();
    Register<Table_Mission>();
    Register<Table_Newbie_attandance>();
    Register<Table_Package_account_reward>();
    Register<Table_Package_reward>();
    Register<Table_Premium_mission>();
    Register<Table_Production_piece>();
    Register<Table_Pvp_info>();
    Register<Table_Pvp_reward>();
    Register<Table_Pvp_TtT_reward>();
    Register<Table_Pvp_TtT_reward_daily>();
    Register<Table_Pvp_TtT_reward_week>();
    Register<Table_Random_box>();
    Register<Table_Random_store>();
    Register<Table_Repeat_goods>();
    Register<Table_Rest_reward>();
    Register<Table_Shop>();
    Register<Table_Shop_exchange>();
    Register<Table_Shop_select>();
    Register<Table_Shop_select_mileage>();
    Register<Table_Skill_info>();
    Register<Table_Skill_info_pvp>();
    Register<Table_Skill_values>();
    Register<Table_Stage>();
    Register<Table_Stage_enemy_placement>();
    Register<Table_Stage_maze>();
    Register<Table_Stage_reward>();
    Register<Table_Stage_story>();
    Register<Table_Stage_tower>();
    Register<Table_Stage_tower_list>();
    Register<Table_Story>();
    Register<Table_Story_low>();
    Register<Table_Story_Voice>();
    Register<Table_Transcendence>();
    Register<Table_Trophy_exp>();
    Register<Table_Tutorial>();
    Register<Table_Voice>();
    Register<Table_Weekly_mission>();
    Register<Table_World>();

    // Has to stay last: Load takes the number of tables from the registrations made so far.
    Init(false);
}

// The slot is the list size before the push, so the first type gets 0 and the second 1.
// Registering a type twice would move its slot to the later entry.
template <class T> void Table_Manager::Register()
{
    _slotOf<T> = static_cast<int32_t>(_typeList.size());
    // Build<T> is stored as a plain function pointer, which lets the loading loop handle all row
    // types without knowing them. A file name of "Item" gives the type name "Table_Item".
    _typeList.push_back(
        Registration{T::FileName, std::string("Table_") + T::FileName, CountColumns<T>(), &Build<T>});
    // Adds an empty entry so that both lists keep the same length and a slot is valid in either,
    // even before the first load.
    _staticDataList.emplace_back();
}

// Works in two passes: first all rows are read into the block, then pointers to them and the index
// are made. The order matters, because a block that still grows could move its rows and leave such
// pointers dangling.
template <class T>
Table_Manager::LoadedTable Table_Manager::Build(std::string_view plainText, const std::string& typeName,
                                                size_t columnCount)
{
    // The rows live in one block; each row pointer shares the block's ownership, so a row
    // held after a reload keeps its block, and a load of a sound file costs one allocation
    // per table. A row needs a line and a comma between each two of its cells, so the
    // rows there can be are bounded by both counts (a file of line feeds reserves nothing).
    auto block = std::make_shared<std::vector<T>>();
    const size_t lines = static_cast<size_t>(std::count(plainText.begin(), plainText.end(), '\n')) + 1;
    size_t guess = lines;
    // With one column there are no commas to count and the division would be by zero. Example:
    // four rows of ten cells hold 36 commas, so 36 / 9 + 1 = 5 rows are reserved at most.
    if (columnCount > 1)
        guess = std::min(guess, static_cast<size_t>(std::count(plainText.begin(), plainText.end(), ',')) /
                                        (columnCount - 1) +
                                    1);
    block->reserve(guess);
    ReadLines(plainText, typeName,
              [&block](TableRowReader& cells)
              {
                  // The row is built in place and judged afterwards, since a constructor cannot
                  // return a failure; a failed one is taken off again before the reading stops.
                  block->emplace_back(cells);
                  if (!cells.Failed())
                      return true;
                  block->pop_back();
                  return false;
              });

    auto rows = std::make_shared<typename TableList<T>::Rows>();
    rows->reserve(block->size());
    LoadedTable table;
    table.index.reserve(block->size());
    for (const T& row : *block)
    {
        // The size before the push is the position of the row about to be added. Rows without a
        // key all enter with DataID 0.
        table.index.emplace_back(row.DataID, static_cast<uint32_t>(rows->size()));
        rows->emplace_back(block, &row);
    }
    // Sorting (DataID, row) pairs puts each DataID's first row in file order first; unique
    // keeps exactly that one.
    if (!std::is_sorted(table.index.begin(), table.index.end()))
        std::sort(table.index.begin(), table.index.end());
    // Example: the pairs (7,0), (3,1), (7,2) sort to (3,1), (7,0), (7,2), and the last is dropped,
    // so id 7 finds row 0. Row 2 remains in the row list. A table without keys ends up with one
    // entry, for row 0.
    table.index.erase(std::unique(table.index.begin(), table.index.end(),
                                  [](const auto& a, const auto& b) { return a.first == b.first; }),
                      table.index.end());
    // Must be taken before `rows` is moved away. It counts all rows, also those the index dropped
    // as duplicates.
    table.rowCount = rows->size();
    table.rows = std::move(rows);
    return table;
}

// Without `force` this does nothing after the first call, so it also leaves downloaded tables in
// place. With `force` it reads the built-in files again and replaces whatever is loaded.
void Table_Manager::Init(bool force)
{
    if (_init && !force)
        return;
    _init = true;
    // There is no fallback here: a built-in table that cannot be loaded stays empty.
    Load(&BuiltInSource, "built-in", nullptr);
}

// Reloads all tables from the downloaded files and uses the built-in file for each table whose
// download gives none. It does not look at `_init`, so every call loads again.
void Table_Manager::Init_TableFile()
{
    Load(&DownloadedSource, "downloaded", &BuiltInSource);
}

// Builds the whole set in a local list first, so the old tables remain in place until the new ones
// are ready. The set is replaced as a whole: a table that neither source delivers becomes empty
// even if it was loaded before.
void Table_Manager::Load(SourceFn source, const char* sourceName, SourceFn fallback)
{
    std::vector<std::optional<LoadedTable>> tables(_typeList.size());
    for (size_t i = 0; i < _typeList.size(); ++i)
    {
        tables[i] = LoadTable(_typeList[i], source, sourceName);
        // The fallback is chosen per table, and only when no table came back. One cut short by a
        // failed row still counts as loaded and keeps its downloaded rows.
        if (!tables[i] && fallback != nullptr)
            tables[i] = LoadTable(_typeList[i], fallback, "built-in");
    }
    _staticDataList = std::move(tables);
    // Raised after the swap, so whoever sees a new number also finds the new tables. It changes
    // with every load, including one that delivers the same data.
    ++_generation;

    // Picture names need the image number of a key and the image key of a skin: the
    // resource lookup gets them as an index, rebuilt with every load. A table that did not
    // load leaves its part empty, quietly: the load has reported it.
    auto loaded = [this]<class T>(T*) { return Find(_slotOf<T>) ? GetDataList<T>() : TableList<T>{}; };
    ResourceLoad::ImageIndex index;
    // The null pointer only tells the lambda which row type is meant and is never dereferenced.
    // This has to follow the swap above, because the lambda reads the member list and not the
    // local one.
    for (const auto& row : loaded(static_cast<Table_Character*>(nullptr)))
        index.valkyries.emplace(row->image_key, row->image_id);
    for (const auto& row : loaded(static_cast<Table_Enemy*>(nullptr)))
        index.monsters.emplace(row->image_key, row->image_id);
    // Skins map from the row id to an image key, unlike the two maps above, which go from an image
    // key to a number.
    for (const auto& row : loaded(static_cast<Table_Character_skin*>(nullptr)))
        index.skins.emplace(row->id, row->image_key);
    ResourceLoad::SetImageIndex(std::move(index));
}

// Returns nothing when the file is absent, empty or cannot be deciphered, which is what makes Load
// try its fallback. Only the deciphering failure is logged here.
std::optional<Table_Manager::LoadedTable>
Table_Manager::LoadTable(const Registration& registration, SourceFn source, const char* sourceName) const
{
    std::optional<std::string> stored = source(registration.fileName);
    if (!stored || stored->empty())
        return std::nullopt;
    std::optional<std::string> plain = Encrypt::AESDecrypt256(*stored);
    if (!plain)
    {
        engine::Log::Error(
            fmt::format("{}: the {} table file could not be deciphered", registration.typeName, sourceName));
        return std::nullopt;
    }
    // A file that deciphers to no text counts as not loaded, rather than as a table with zero
    // rows.
    if (plain->empty())
        return std::nullopt;
    // Turns "\r\n" line ends into "\n". Otherwise the last cell of each line would end in '\r' and
    // an empty line would not look empty. Looking first spares files without any the rewrite.
    if (plain->find('\r') != std::string::npos)
        std::erase(*plain, '\r');
    // Build works on views into `plain`, which is gone after this return, so a row type has to
    // store its text as std::string and not as a view.
    return registration.build(*plain, registration.typeName, registration.columnCount);
}

// Gives null for a slot out of range and for a table that did not load. The pointer leads into the
// current list, so it must not be kept across a load.
const Table_Manager::LoadedTable* Table_Manager::Find(int32_t slot) const
{
    if (slot < 0 || static_cast<size_t>(slot) >= _staticDataList.size() || !_staticDataList[slot])
        return nullptr;
    return &*_staticDataList[slot];
}

// Binary search that relies on the index being sorted by DataID, as Build leaves it. With the
// entries (3,1) and (7,0), id 7 gives row 0; id 5 stops at the entry for 7, does not match and
// gives nothing.
std::optional<uint32_t> Table_Manager::FindRow(const LoadedTable& table, int32_t id)
{
    auto it = std::lower_bound(table.index.begin(), table.index.end(), id,
                               [](const auto& entry, int32_t key) { return entry.first < key; });
    if (it == table.index.end() || it->first != id)
        return std::nullopt;
    return it->second;
}

// The id is optional because 0 and negative numbers can be real ids; without one, the message is
// about the table as a whole. `lookup` is put directly before "Table_", so it has to bring its own
// separator.
void Table_Manager::LogMissing(const char* lookup, const char* fileName, std::optional<int32_t> id)
{
    if (id)
        engine::Log::Error(fmt::format("{}Table_{} ID:{}", lookup, fileName, *id));
    else
        engine::Log::Error(fmt::format("{}Table_{}", lookup, fileName));
}

// Lists tables in registration order, including those that did not load, which show a row count of
// 0. One index serves both lists because they have equal length.
std::vector<Table_Manager::TableInfo> Table_Manager::GetTableInfoList() const
{
    std::vector<TableInfo> infos;
    infos.reserve(_typeList.size());
    for (size_t i = 0; i < _typeList.size(); ++i)
    {
        const Registration& r = _typeList[i];
        // Checked before the row count is read, as an empty entry has no table to read it from.
        const bool loaded = _staticDataList[i].has_value();
        infos.push_back(TableInfo{r.fileName, r.typeName, r.columnCount, loaded,
                                  loaded ? _staticDataList[i]->rowCount : 0});
    }
    return infos;
}
