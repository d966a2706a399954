/*
 * Turns the story texts of the data bundle into three maps of shared, read-only records and
 * answers lookups from them. Init fetches each text through ResourceLoad and hands it to a static
 * reader, which checks the encoding, splits the text into lines and cells and builds one record
 * per good line. The scenario reader appends rows to the scenario it is given, while the other two
 * pass each record to an `add` callback that decides about repeated keys. The readers therefore
 * need no store and can run on any text. A bad line costs one log line and the reading goes on
 * with the next.
 */
#include "story/StoryManager.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "core/Encrypt.h"
#include "core/LogManager.h"
#include "resources/ResourceLoad.h"

namespace
{

// The one store is made on first use. ResetForTest assigns over it instead of replacing the
// object, so a reference taken from Instance() stays valid across a reset.
StoryManager& Store()
{
    static StoryManager store;
    return store;
}

void LineError(std::string_view file, size_t line, std::string_view why)
{
    LogManager::LogError("StoryManager: " + std::string(file) + " line " + std::to_string(line) + ": " +
                         std::string(why) + ", skipped");
}

bool CheckUtf8(std::string_view file, std::string_view text)
{
    if (Encrypt::IsValidUtf8(text))
        return true;
    LogManager::LogError("StoryManager: " + std::string(file) + " is not UTF-8 text, skipped");
    return false;
}

// Calls `each(lineNumber, cells)` for every non-empty line: CRs removed, "||" turned into a
// line feed when `breaks` is set, cells split at every tab.
template <class F> void ForEachLine(std::string_view text, bool breaks, F&& each)
{
    // Both buffers are reused from line to line. The cells are views into `text` or into
    // `cleaned`, valid only during the call of `each`, so a callback must copy what it keeps.
    std::vector<std::string_view> cells;
    std::string cleaned;
    // Most files have no CR at all: one look spares a search per line.
    const bool carriageReturns = text.find('\r') != std::string_view::npos;
    // Empty lines are counted too, so the number in a log line is the line's place in the file.
    size_t number = 0;
    size_t at = 0;
    // With `<=` the piece after the last line feed is read as well. In "a\nb" (size 3) `at` goes
    // 0, 2, 4, and "b" is not lost; in "a\n" the last piece is empty and is passed over below.
    while (at <= text.size())
    {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        // Only a line that has to change is copied; the others are viewed in place.
        if ((carriageReturns && line.find('\r') != std::string_view::npos) ||
            (breaks && line.find("||") != std::string_view::npos))
        {
            cleaned.clear();
            for (size_t i = 0; i < line.size(); ++i)
            {
                if (line[i] == '\r')
                    continue;
                // Bars are paired from the left: "|||" becomes a line feed and one bar, and a
                // single bar stays as it is.
                if (breaks && line[i] == '|' && i + 1 < line.size() && line[i + 1] == '|')
                {
                    cleaned.push_back('\n');
                    ++i;
                    continue;
                }
                cleaned.push_back(line[i]);
            }
            line = cleaned;
        }
        // Tested after the cleaning, so a line holding nothing but a CR counts as empty too.
        if (line.empty())
            continue;
        cells.clear();
        size_t from = 0;
        // A line with n tabs gives n + 1 cells, and empty cells are kept: "a\t" is "a" and "". A
        // row whose last cells are empty thus still has its full count.
        while (true)
        {
            const size_t tab = line.find('\t', from);
            if (tab == std::string_view::npos)
            {
                cells.push_back(line.substr(from));
                break;
            }
            cells.push_back(line.substr(from, tab - from));
            from = tab + 1;
        }
        each(number, cells);
    }
}

// The whole cell must be the number: "1,5" stops at the comma and is refused, as are a leading
// space, an empty cell and a value out of range. `out` may already hold the part that was read
// when this returns false, so callers must drop it.
template <class T> bool Number(std::string_view cell, T& out)
{
    const char* end = cell.data() + cell.size();
    const auto [ptr, ec] = std::from_chars(cell.data(), end, out);
    return ec == std::errc() && ptr == end && !cell.empty();
}

// A tag by its exact name, or by its decimal value.
template <class E> bool Tag(std::string_view cell, E& out)
{
    if (auto named = EnumFromString<E>(cell))
    {
        out = *named;
        return true;
    }
    int32_t value = 0;
    if (!Number(cell, value))
        return false;
    // A number counts only if an entry of the enum has that value, so no tag outside the enum gets
    // into a record.
    for (const auto& entry : EnumEntries<E>())
        if (static_cast<int32_t>(entry.value) == value)
        {
            out = entry.value;
            return true;
        }
    return false;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        // Folds ASCII letters only, which makes the result independent of the locale.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// "x#y": two decimals, z 0.
bool Pair(std::string_view cell, engine::Vector3& out)
{
    const size_t hash = cell.find('#');
    if (hash == std::string_view::npos)
        return false;
    // Anything from a second "#" on is ignored: "1#2#3" reads as 1 and 2.
    std::string_view second = cell.substr(hash + 1);
    if (const size_t more = second.find('#'); more != std::string_view::npos)
        second = second.substr(0, more);
    float x = 0.0f;
    float y = 0.0f;
    // Both numbers are parsed before `out` is written, so a refused pair leaves it unchanged.
    if (!Number(cell.substr(0, hash), x) || !Number(second, y))
        return false;
    out = {x, y, 0.0f};
    return true;
}

// An adder of records to a map by key that keeps the first of a key.
template <class Map, class T> std::function<bool(std::shared_ptr<T>)> KeepFirst(Map& map, std::string T::*key)
{
    // Holds the map by reference, so the returned function must not outlive it. When the key is
    // present, emplace leaves the old entry alone and `second` is false, which the readers report
    // as a repeat. Once in the map, a record is reachable only as const.
    return [&map, key](std::shared_ptr<T> record) {
        std::string k = (*record).*key;
        return map.emplace(std::move(k), std::move(record)).second;
    };
}

std::string Cells(size_t want) { return "fewer than " + std::to_string(want) + " cells"; }

} // namespace

StoryManager& StoryManager::Instance() { return Store(); }

void StoryManager::ResetForTest() { Store() = StoryManager(); }

void StoryManager::Init()
{
    // Whatever the first pass found stays in force: a file that was missing then is not looked for
    // again by a later call.
    if (_isInit)
        return;
    InitScenarioList();
    InitScriptList();
    InitStoryPosition();
    _isInit = true;
}

std::shared_ptr<const Conversation_Scenario> StoryManager::GetScenario(std::string_view name) const
{
    const auto it = _listScenario.find(name);
    return it == _listScenario.end() ? nullptr : it->second;
}

std::shared_ptr<const Conversation_Text> StoryManager::GetScriptText(std::string_view key) const
{
    const auto it = _listText.find(key);
    if (it != _listText.end())
        return it->second;
    // Of the three lookups only this one logs a miss; the others return null silently. A test
    // counts this exact wording.
    LogManager::LogError("Stript Text " + std::string(key) + " Is Not Exist");
    return nullptr;
}

std::shared_ptr<const Story_Position> StoryManager::GetStory_Position(std::string_view key) const
{
    const auto it = _posList.find(key);
    return it == _posList.end() ? nullptr : it->second;
}

void StoryManager::InitPosition(const std::map<std::string, Story_Position>& list)
{
    // Callers still holding an old position keep it alive through their shared pointer. Lookups go
    // by the key of the given map, not by the Key inside the record.
    _posList.clear();
    for (const auto& [key, position] : list)
        _posList.emplace(key, std::make_shared<const Story_Position>(position));
}

StoryPositionLookup StoryManager::PositionLookup()
{
    // Asks for the instance on every call and captures nothing, so the lookup can be made before
    // Init and kept across a reset.
    return [](std::string_view key) { return Instance().GetStory_Position(key); };
}

std::string StoryManager::BuildSequence(std::span<const std::string_view> cells, Conversation_Sequence& row)
{
    // ReadScenario has already checked the count, but this is public and indexes up to cell 8, so
    // it checks again for direct callers.
    if (cells.size() < ScenarioCells)
        return Cells(ScenarioCells);
    if (!Number(cells[0], row.SeqId))
        return "the row number \"" + std::string(cells[0]) + "\" is no integer";
    if (!Tag(cells[1], row.TargetObjectTag))
        return "unknown target \"" + std::string(cells[1]) + "\"";
    if (!Tag(cells[3], row.ProdTag))
        return "unknown step kind \"" + std::string(cells[3]) + "\"";
    // "TRUE" and "true" pass, while "1", "yes" and an empty cell are refused rather than read as
    // False.
    if (EqualsIgnoreCase(cells[8], "True"))
        row.IsSkipPoint = true;
    else if (EqualsIgnoreCase(cells[8], "False"))
        row.IsSkipPoint = false;
    else
        return "the skip cell \"" + std::string(cells[8]) + "\" is neither True nor False";
    row.ProductionKey = cells[2];
    row.Emotion = cells[4];
    row.ScriptKey = cells[5];
    row.Value = cells[6];
    row.ResourceKey = cells[7];
    return {};
}

bool StoryManager::ReadScenario(std::string_view file, std::string_view text, Conversation_Scenario& scenario)
{
    if (!CheckUtf8(file, text))
        return false;
    // Every row takes one line, so the line feeds plus one for an unended last line are an upper
    // bound. The rows already present are added because the reader appends.
    scenario.ListSequence.reserve(scenario.ListSequence.size() +
                                  static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    ForEachLine(text, false,
                [&](size_t number, const std::vector<std::string_view>& cells)
                {
                    if (cells.size() < ScenarioCells)
                        return LineError(file, number, Cells(ScenarioCells));
                    Conversation_Sequence row;
                    // Each line fills a fresh row, so what a refused line had already set is
                    // thrown away with it.
                    if (std::string why = BuildSequence(cells, row); !why.empty())
                        return LineError(file, number, why);
                    scenario.ListSequence.push_back(std::move(row));
                });
    // True even when every line was skipped; false means only that the text is not UTF-8.
    return true;
}

bool StoryManager::ReadScript(std::string_view file, std::string_view text,
                              std::function<bool(std::shared_ptr<Conversation_Text>)> add)
{
    if (!CheckUtf8(file, text))
        return false;
    // Only dialogue asks for "||" to become a line feed; the scenario and position readers leave
    // it as text.
    ForEachLine(text, true,
                [&](size_t number, const std::vector<std::string_view>& cells)
                {
                    if (cells.size() < ScriptCells)
                        return LineError(file, number, Cells(ScriptCells));
                    auto line = std::make_shared<Conversation_Text>();
                    line->Text_Key = cells[0];
                    line->ResourceKey = cells[1];
                    // Names sit in cells 2 to 5 and lines in cells 6 to 9, in the same language
                    // order: index 1 takes cells 3 and 7.
                    for (size_t i = 0; i < 4; ++i)
                    {
                        line->ListTalker[i] = cells[2 + i];
                        line->ListTalk[i] = cells[6 + i];
                    }
                    // Copied before the move, because `line` is empty once `add` has taken it and
                    // the log line still needs the key.
                    const std::string key = line->Text_Key;
                    if (!add(std::move(line)))
                        LineError(file, number, "the key \"" + key + "\" is repeated, the first kept");
                });
    return true;
}

bool StoryManager::ReadPositions(std::string_view file, std::string_view text,
                                 std::function<bool(std::shared_ptr<Story_Position>)> add)
{
    if (!CheckUtf8(file, text))
        return false;
    ForEachLine(text, false,
                [&](size_t number, const std::vector<std::string_view>& cells)
                {
                    if (cells.size() < PositionCells)
                        return LineError(file, number, Cells(PositionCells));
                    auto position = std::make_shared<Story_Position>();
                    position->Key = cells[0];
                    if (!Pair(cells[1], position->Posistion) || !Pair(cells[2], position->Scale))
                        return LineError(file, number, "a position or scale is not two numbers joined by \"#\"");
                    const std::string key = position->Key;
                    if (!add(std::move(position)))
                        LineError(file, number, "the key \"" + key + "\" is repeated, the first kept");
                });
    return true;
}

void StoryManager::InitScenarioList()
{
    for (const ResourceLoad::TextPtr& asset : ResourceLoad::GetScenarioDatas())
    {
        if (!asset)
            continue;
        // Checked before parsing, so a repeated file is not read at all. A first file refused for
        // its encoding never entered the map, and a later one of the same name can still take its
        // place.
        if (_listScenario.find(asset->name) != _listScenario.end())
        {
            LogManager::LogError("StoryManager: the scenario \"" + asset->name + "\" is repeated, the first kept");
            continue;
        }
        auto scenario = std::make_shared<Conversation_Scenario>();
        scenario->ScenarioName = asset->name;
        // A file whose rows were all refused still gets an entry with an empty list, while a file
        // that is not UTF-8 gets none.
        if (ReadScenario(asset->name, asset->text, *scenario))
            _listScenario.emplace(asset->name, std::move(scenario));
    }
}

void StoryManager::InitScriptList()
{
    const std::string text = ResourceLoad::GetScriptData("Script");
    ReadScript("Script", text, KeepFirst(_listText, &Conversation_Text::Text_Key));
}

void StoryManager::InitStoryPosition()
{
    // Cleared first, so calling this directly replaces the positions, including those given
    // through InitPosition. InitScriptList doesn't clear its map, and there the lines already
    // present win.
    _posList.clear();
    const std::string text = ResourceLoad::LoadStoryCharacterPosition("CharacterPosition");
    ReadPositions("CharacterPosition", text, KeepFirst(_posList, &Story_Position::Key));
}
