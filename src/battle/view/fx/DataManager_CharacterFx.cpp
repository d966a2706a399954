/*
 * Turns comma-separated text into effect records, kept by figure and then by animation, and writes
 * them back as text. Load cuts the text into rows, ParseRow makes a record of each, and GetData
 * finds or creates the entry that the record is appended to. Lookup, editing and saving all work
 * on the same _dataDic, and entries are shared pointers, so a change made through one holder shows
 * for all. Because loading appends, a figure must be dropped before its text is read again, which
 * both Reload overloads do.
 */
#include "battle/view/fx/DataManager_CharacterFx.h"

#include <charconv>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "resources/ResourceLoad.h"
#include "engine/Log.h"
#include "model/ModelMath.h"

namespace
{
using FxInfo = Data_Character_Fx::FxInfo;

// The fields are views into the caller's text, not copies; ParseRow copies the names into strings,
// so records outlive the text.
std::vector<std::string_view> SplitFields(std::string_view row)
{
    std::vector<std::string_view> fields = ModelMath::Split(row, ',');
    // A carriage return before the line feed, or other trailing white space, ends the last field.
    std::string_view& last = fields.back();
    while (!last.empty() && (last.back() == '\r' || last.back() == ' ' || last.back() == '\t'))
        last.remove_suffix(1);
    return fields;
}

// The whole field must be one number: "12x" stops before the x, so ptr differs from end and the
// result is none. Empty text, a leading space and a value out of range for T give none as well.
template <typename T> std::optional<T> Number(std::string_view text)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

/// The row's effect record, or none when a number field holds no number.
std::optional<std::pair<int32_t, std::shared_ptr<FxInfo>>> ParseRow(const std::vector<std::string_view>& f)
{
    // Indexes f[1] to f[15] without checking, so the caller must ensure at least MinFieldCount
    // fields, as Load does.
    const auto placement = Number<int32_t>(f[1]);
    const auto id = Number<int32_t>(f[2]);
    const auto frame = Number<int32_t>(f[4]);
    const auto local = Number<int32_t>(f[5]);
    float v[9];
    // Fields 7 to 15 fill v in threes: 7-9 position, 10-12 rotation, 13-15 scale.
    for (size_t i = 0; i < 9; ++i)
    {
        const auto n = Number<float>(f[7 + i]);
        if (!n)
            return std::nullopt;
        v[i] = *n;
    }
    // Starting from 0 rather than none lets a 16-field row pass the check below. Once the field is
    // present it must be a number: a row ending in a bare comma has an empty field 16 and is
    // rejected.
    std::optional<int32_t> attach = 0;
    std::optional<int32_t> order = 0;
    if (f.size() > 16)
        attach = Number<int32_t>(f[16]);
    if (f.size() > 17)
        order = Number<int32_t>(f[17]);
    if (!placement || !id || !frame || !local || !attach || !order)
        return std::nullopt;
    auto info = std::make_shared<FxInfo>();
    info->ID = *id;
    info->FxName = std::string(f[3]);
    info->ActiveFrame = *frame;
    info->LocalType = static_cast<Data_Character_Fx::Type_Local>(*local);
    info->BoneName = std::string(f[6]);
    info->Position = {v[0], v[1], v[2]};
    info->Rotation = {v[3], v[4], v[5]};
    info->Scale = {v[6], v[7], v[8]};
    info->AttatchType = static_cast<Data_Character_Fx::Type_Attach>(*attach);
    info->OrderNum = *order;
    return std::make_pair(*placement, std::move(info));
}

// Seven significant digits keep binary rounding out of the saved text: 0.1f is written as 0.1, not
// 0.100000001.
std::string Float(float value)
{
    return fmt::format("{:.7g}", value);
}
} // namespace

DataManager_CharacterFx& DataManager_CharacterFx::Instance()
{
    static DataManager_CharacterFx instance;
    return instance;
}

// Anything but 1 and 2 falls back to Track0, so 0, 7 and -1 are all accepted.
Data_Character_Fx::Type_Placement DataManager_CharacterFx::ToPlacement(int32_t value)
{
    if (value == 2)
        return Data_Character_Fx::Type_Placement::Always;
    if (value == 1)
        return Data_Character_Fx::Type_Placement::Special;
    return Data_Character_Fx::Type_Placement::Track0;
}

void DataManager_CharacterFx::Load()
{
    // Any figure in the store stops the read, even one added through GetData or the other
    // overload. If the files yielded nothing, the next call tries again.
    if (!_dataDic.empty())
        return;
    for (const ResourceLoad::TextPtr& text : ResourceLoad::GetFxDatas())
        if (text)
            Load(text->name, text->text);
}

void DataManager_CharacterFx::Load(std::string_view fileName, std::string_view dataText)
{
    if (fileName.empty() || dataText.empty())
        return;
    std::vector<size_t> skipped; // row numbers, from 1
    size_t rowNumber = 0;
    size_t start = 0;
    // With "a\n" the second pass starts at 2, the text's size, and sees an empty row that is
    // skipped; start then becomes 3 and the loop ends. A last row without a line feed is read the
    // same way.
    while (start <= dataText.size())
    {
        size_t end = dataText.find('\n', start);
        if (end == std::string_view::npos)
            end = dataText.size();
        const std::string_view row = dataText.substr(start, end - start);
        start = end + 1;
        // Counted before blank rows are skipped, so the numbers in the error line match the lines
        // of the file.
        ++rowNumber;
        if (row.empty() || row == "\r")
            continue;
        const std::vector<std::string_view> fields = SplitFields(row);
        const auto parsed = fields.size() >= MinFieldCount ? ParseRow(fields) : std::nullopt;
        if (!parsed)
        {
            skipped.push_back(rowNumber);
            continue;
        }
        // Returns the existing entry if there is one, so rows of one animation collect in it even
        // when they are not adjacent. The placement is set again for each row, which means the
        // last valid row decides it for the whole entry.
        const auto entry = GetData(fileName, fields[0], parsed->first);
        entry->PlacementType = ToPlacement(parsed->first);
        entry->FxInfoList.push_back(parsed->second);
    }
    if (!skipped.empty())
        engine::Log::Error(fmt::format("CharacterFx {}: rows {} skipped (fewer than {} fields or a field that is "
                                         "no number)",
                                         fileName, fmt::join(skipped, ", "), MinFieldCount));
}

// The pointer leads into the store itself and is invalid once the figure is dropped by Reload or
// Clear.
const DataManager_CharacterFx::AnimationMap*
DataManager_CharacterFx::GetDataByCharacterSDName(std::string_view characterSDName) const
{
    const auto it = _dataDic.find(characterSDName);
    return it != _dataDic.end() ? &it->second : nullptr;
}

// A lookup that misses adds an empty entry, so use HasData for a mere question. For an entry that
// exists, attachIndex is ignored and the stored placement stays.
std::shared_ptr<Data_Character_Fx> DataManager_CharacterFx::GetData(std::string_view characterSDName,
                                                                    std::string_view animationName,
                                                                    int32_t attachIndex)
{
    if (const auto figure = _dataDic.find(characterSDName); figure != _dataDic.end())
        if (const auto entry = figure->second.find(animationName); entry != figure->second.end())
            return entry->second;
    return CreateData(characterSDName, animationName, attachIndex);
}

// Never creates anything. An entry with no effect rows still counts as data.
bool DataManager_CharacterFx::HasData(std::string_view characterSDName, std::string_view animationName) const
{
    if (characterSDName.empty())
        return false;
    const AnimationMap* figure = GetDataByCharacterSDName(characterSDName);
    return figure != nullptr && figure->find(animationName) != figure->end();
}

int32_t DataManager_CharacterFx::GetFxCount(std::string_view characterSDName) const
{
    const AnimationMap* figure = GetDataByCharacterSDName(characterSDName);
    size_t count = 0;
    if (figure != nullptr)
        for (const auto& [name, entry] : *figure)
            count += entry->FxInfoList.size();
    return static_cast<int32_t>(count);
}

std::vector<std::string> DataManager_CharacterFx::GetCharacterNameList() const
{
    std::vector<std::string> names;
    for (const auto& [name, figure] : _dataDic)
        names.push_back(name);
    return names;
}

std::shared_ptr<Data_Character_Fx> DataManager_CharacterFx::CreateData(std::string_view characterSDName,
                                                                       std::string_view animationName,
                                                                       int32_t attachIndex)
{
    auto figure = _dataDic.find(characterSDName);
    if (figure == _dataDic.end())
        figure = _dataDic.emplace(std::string(characterSDName), AnimationMap{}).first;
    if (const auto entry = figure->second.find(animationName); entry != figure->second.end())
        return entry->second;
    auto entry = std::make_shared<Data_Character_Fx>(std::string(characterSDName), std::string(animationName),
                                                     ToPlacement(attachIndex));
    figure->second.emplace(std::string(animationName), entry);
    return entry;
}

// Only the animation goes; the figure stays listed in GetCharacterNameList even when its last
// animation is removed, and still keeps Load from reading.
void DataManager_CharacterFx::RemoveData(std::string_view characterSDName, std::string_view animationName)
{
    if (const auto figure = _dataDic.find(characterSDName); figure != _dataDic.end())
        if (const auto entry = figure->second.find(animationName); entry != figure->second.end())
            figure->second.erase(entry);
}

void DataManager_CharacterFx::RemoveFxInfoData(std::string_view sdCharacterName, std::string_view animationName,
                                               int32_t baseIndex,
                                               const std::shared_ptr<Data_Character_Fx::FxInfo>& removeData)
{
    auto& list = GetData(sdCharacterName, animationName, baseIndex)->FxInfoList;
    // Compares pointers, not contents: removeData must be the record taken from this list, and an
    // equal copy removes nothing.
    std::erase(list, removeData);
}

void DataManager_CharacterFx::Reload()
{
    // Must come before Load, which returns at once while the store holds data.
    _dataDic.clear();
    Load();
}

void DataManager_CharacterFx::Reload(std::string_view fileName, std::string_view dataText)
{
    if (fileName.empty())
        return;
    // Without this the new rows would be added behind the old ones. Empty text therefore just
    // removes the figure.
    if (const auto figure = _dataDic.find(fileName); figure != _dataDic.end())
        _dataDic.erase(figure);
    if (!dataText.empty())
        Load(fileName, dataText);
}

std::string DataManager_CharacterFx::GetSaveText(std::string_view characterName) const
{
    std::string text;
    const AnimationMap* figure = GetDataByCharacterSDName(characterName);
    if (figure == nullptr)
        return text;
    // Animations come out in name order and their rows in load order, so a file with mixed rows is
    // regrouped. Each row gets its entry's placement, not the one it was read with.
    for (const auto& [animation, entry] : *figure)
        for (const auto& row : entry->FxInfoList)
            text += fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}\n", animation,
                                static_cast<int32_t>(entry->PlacementType), row->ID, row->FxName, row->ActiveFrame,
                                static_cast<int32_t>(row->LocalType), row->BoneName, Float(row->Position.x),
                                Float(row->Position.y), Float(row->Position.z), Float(row->Rotation.x),
                                Float(row->Rotation.y), Float(row->Rotation.z), Float(row->Scale.x),
                                Float(row->Scale.y), Float(row->Scale.z), static_cast<int32_t>(row->AttatchType),
                                row->OrderNum);
    return text;
}
