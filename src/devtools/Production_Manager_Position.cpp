// The character positions of the authoring tool: the runtime position file, read, written
// and changed one key at a time.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include "core/MessageID.h"
#include "core/MessageManager.h"
#include "devtools/Production_Manager.h"
#include "engine/Log.h"
#include "story/StoryManager.h"

namespace
{

namespace fs = std::filesystem;

// "x#y" as two decimals; z is 0.
bool PositionPair(std::string_view cell, engine::Vector3& out)
{
    // Splits at the first "#", so "1#2#3" leaves "2#3" for y, which `ReadDecimal` refuses.
    // "12.5#-300" gives (12.5, -300, 0).
    const size_t hash = cell.find('#');
    if (hash == std::string_view::npos)
        return false;
    float x = 0.0f;
    float y = 0.0f;
    if (!Production_Manager::ReadDecimal(cell.substr(0, hash), x) || !Production_Manager::ReadDecimal(cell.substr(hash + 1), y))
        return false;
    // Assigned only after both halves have parsed, so a refused cell leaves the caller's vector as
    // it was.
    out = {x, y, 0.0f};
    return true;
}

// Keeps empty cells: "a\t" gives "a" and "", and an empty line gives one empty cell. The views
// point into `line`, so its text must outlive them.
std::vector<std::string_view> SplitTabs(std::string_view line)
{
    std::vector<std::string_view> cells;
    size_t from = 0;
    while (true)
    {
        const size_t tab = line.find('\t', from);
        cells.push_back(line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
        if (tab == std::string_view::npos)
            return cells;
        from = tab + 1;
    }
}

} // namespace

std::string Production_Manager::PositionNumber(float value)
{
    // Without a precision argument `to_chars` writes the shortest text that reads back as the same
    // float, and it ignores the locale, so the decimal mark stays ".".
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

bool Production_Manager::ReadDecimal(std::string_view text, float& out)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // `ptr == end` refuses trailing characters such as "12px", and `isfinite` refuses "inf" and
    // "nan", which `from_chars` parses. After "12px" `out` already holds 12, so callers must use
    // it only on true.
    return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(out);
}

std::string Production_Manager::PositionLine(const Story_Position& position)
{
    return position.Key + "\t" + Production_Manager::PositionNumber(position.Posistion.x) + "#" + Production_Manager::PositionNumber(position.Posistion.y) +
           "\t" + Production_Manager::PositionNumber(position.Scale.x) + "#" + Production_Manager::PositionNumber(position.Scale.y);
}

bool Production_Manager::CreatePositionFile()
{
    std::string text;
    std::vector<std::string> seen;
    for (const auto& [key, line] : _textList)
    {
        const std::string& resource = line->ResourceKey;
        // Several dialogue lines can share one resource. Writing it twice would make
        // `LoadPosition` stop at the repeated key.
        if (resource.empty() || std::find(seen.begin(), seen.end(), resource) != seen.end())
            continue;
        seen.push_back(resource);
        text += resource + "\t0#0\t0#0\n";
    }
    const fs::path file = PositionFile();
    std::error_code ignored;
    // The error can be dropped here: if the folder is still absent, `WriteWhole` fails and its
    // reason is logged.
    fs::create_directories(file.parent_path(), ignored);
    std::string why;
    if (!WriteWhole(file, text, why))
    {
        engine::Log::Error("the position file cannot be written: " + why);
        return false;
    }
    return true;
}

bool Production_Manager::LoadPosition()
{
    // Emptied first: the map takes every line anew, so a second load does not meet the
    // keys of the first as repeats.
    _posList.Clear();
    const fs::path file = PositionFile();
    std::error_code error;
    // A newly created file is read back by the code below, so both cases fill the list through the
    // same parser.
    if (!fs::exists(file, error) && !CreatePositionFile())
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        engine::Log::Error("the position file cannot be read: " + file.string());
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    size_t number = 0;
    for (size_t at = 0; at < text.size();)
    {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + at, end - at);
        // For a last line without "\n", `end` is the text size, so `at` passes it and the loop
        // ends.
        at = end + 1;
        // Counted before blank lines are skipped, so the logged number matches the line in a text
        // editor.
        ++number;
        // The file is opened in binary, so "\r\n" endings arrive whole and the "\r" would
        // otherwise make the last number fail to parse.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        const std::vector<std::string_view> cells = SplitTabs(line);
        auto position = std::make_shared<Story_Position>();
        const auto stop = [&](const std::string& why) {
            engine::Log::Error("CharacterPosition line " + std::to_string(number) + ": " + why +
                               "; the load stops there");
            return false;
        };
        // Fields after the third are ignored.
        if (cells.size() < 3)
            return stop("fewer than three fields");
        position->Key = std::string(cells[0]);
        if (!PositionPair(cells[1], position->Posistion) || !PositionPair(cells[2], position->Scale))
            return stop("a position or scale is not two decimals joined by \"#\"");
        if (!_posList.Add(position->Key, position))
            return stop("the key \"" + position->Key + "\" is repeated");
    }
    return true;
}

void Production_Manager::SaveCharacterPosition(const Story_Position* previous, const Story_Position& updated)
{
    if (previous == nullptr || !_posList.Contains(previous->Key))
        return;
    // Held for the rollback. It also keeps the old record alive if `previous` points at it, since
    // `previous->Key` is still read after `Put` has replaced the entry.
    const std::shared_ptr<Story_Position> kept = _posList.Find(previous->Key);
    auto entry = std::make_shared<Story_Position>(updated);
    // Replaced before the text is built, so the loop below picks up the new values. `Put` keeps
    // the entry's place, so the order of lines in the file does not change.
    _posList.Put(previous->Key, entry);
    std::string text;
    for (const auto& [key, position] : _posList)
        text += PositionLine(*position) + "\n";
    const fs::path file = PositionFile();
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::string why;
    if (!WriteWhole(file, text, why))
    {
        // Not stored: the map keeps what the file holds.
        _posList.Put(previous->Key, kept);
        engine::Log::Error("the position of " + previous->Key + " cannot be saved: " + why);
        return;
    }
    std::map<std::string, Story_Position> positions;
    // Copies each record, so the map handed to the story store shares none with `_posList`; it is
    // ordered by key, not by file order.
    for (const auto& [key, position] : _posList)
        positions.emplace(key, *position);
    StoryManager::Instance().InitPosition(positions);
    // Reached only after the file is written, so subscribers never hear of a change that was
    // rolled back.
    for (const StoryPosChange& callback : _posChange)
        callback(*entry);
    engine::Log::Info("위치 저장 완료");
    MessageManager::SendMessage(MessageID::Call_Popup_ShowToast, engine::Payload(std::string("위치 저장 완료")));
}
