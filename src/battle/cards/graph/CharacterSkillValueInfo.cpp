/*
 * Turns the stored skill value table into named values for one graph object. Stored text is
 * deciphered, cut into lines and comma-separated fields, and kept as rows that are cached per
 * engine. Loading picks the rows whose key occurs in the object's name and files each value twice,
 * as text and as a typed graph value. The typed map is then declared on the object's graph
 * variables, so both maps have to be filled before that last step.
 */
#include "battle/cards/graph/CharacterSkillValueInfo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "battle/cards/graph/Type_SkillEditor.h"
#include "resources/ResourceLoad.h"
#include "core/Encrypt.h"
#include "core/LogManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/graph/GraphVariables.h"
#include "engine/graph/ValueTraits.h"

namespace
{
using engine::graph::Value;

std::optional<int32_t> ParseInt(std::string_view text)
{
    // A fixed set of blanks, so trimming does not depend on the locale.
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    // std::from_chars accepts a leading minus but no plus, so the plus is dropped here.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "1.5" stops at the dot after reading 1 and is refused,
    // while "4294967296" fails with a range error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// An unknown name yields an empty Value rather than nullopt, so the caller still gets a graph
// variable for it.
template <typename E> Value Named(std::string_view text)
{
    const std::optional<E> value = EnumFromStringIgnoreCase<E>(text);
    return value ? engine::graph::ToValue(*value) : Value();
}

bool SamePrefix(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal takes its length from `a` alone and would
    // read past a shorter `b`.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: std::tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

/// The editor enumeration a prefix names, ignoring case as the value names do; nullopt for a
/// prefix of none.
std::optional<Value> EnumValue(std::string_view givenPrefix, std::string_view text)
{
    static constexpr std::string_view prefixes[] = {"StatType", "CharacterInfo", "SkillInfo", "PlayType",
                                                    "Stat",     "AttackType",    "Attribution", "RangeType",
                                                    "Target",   "SortType",      "Attackattribution"};
    // Stays empty when nothing matches, which falls through every test below to nullopt. Whole
    // prefixes are compared, so "Stat" and "StatType" cannot be confused whatever their order in
    // the list.
    std::string_view prefix;
    for (std::string_view known : prefixes)
        if (SamePrefix(known, givenPrefix))
            prefix = known;
    if (prefix == "StatType")
        return Named<Type_SkillEditor_StatType>(text);
    if (prefix == "CharacterInfo")
        return Named<Type_SkillEditor_CharacterInfo>(text);
    if (prefix == "SkillInfo")
        return Named<Type_SkillEditor_SkillInfo>(text);
    if (prefix == "PlayType")
        return Named<Type_SkillEditor_PlayType>(text);
    if (prefix == "Stat")
        return Named<Type_SkillEditor_Stat>(text);
    if (prefix == "AttackType")
        return Named<Type_SkillEditor_AttackType>(text);
    if (prefix == "Attribution")
        return Named<Type_SkillEditor_Attribution>(text);
    if (prefix == "RangeType")
        return Named<Type_SkillEditor_RangeType>(text);
    if (prefix == "Target")
        return Named<Type_SkillEditor_Target>(text);
    if (prefix == "SortType")
        return Named<Type_SkillEditor_SortType>(text);
    if (prefix == "Attackattribution")
        return Named<Type_SkillEditor_Attackattribution>(text);
    return std::nullopt;
}

std::string Decipher(const std::optional<std::string>& stored)
{
    // A missing or empty table is not an error and logs nothing.
    if (!stored || stored->empty())
        return {};
    // A wrong key can pass the padding check: only UTF-8 text counts, as the decipher checks.
    std::optional<std::string> plain = Encrypt::AESDecrypt256(*stored);
    if (!plain)
    {
        LogManager::LogError("Skill_values: the skill value table could not be deciphered; no skill values");
        return {};
    }
    return std::move(*plain);
}

// The engine's last read of the table: the stored text it was made from, and its rows.
struct TableCache
{
    // Kept optional so that a missing table and an empty one compare as different.
    std::optional<std::string> stored;
    std::shared_ptr<const CharacterSkillValueInfo::Table> table;
};
} // namespace

// Bypasses the cache: each call fetches and deciphers the table again.
std::string CharacterSkillValueInfo::ReadTableText() { return Decipher(ResourceLoad::GetTableData("Skill_values")); }

std::shared_ptr<const CharacterSkillValueInfo::Table> CharacterSkillValueInfo::CurrentTable()
{
    TableCache& cache = engine::Engine::CurrentLocal<TableCache>();
    std::optional<std::string> stored = ResourceLoad::GetTableData("Skill_values");
    // The null test is needed on the first call: with no stored table, both optionals are empty
    // and compare equal, and a null pointer would be returned.
    if (!cache.table || stored != cache.stored)
    {
        // A new table is built instead of altering the old one, so holders of the earlier pointer
        // keep their rows unchanged.
        cache.table = std::make_shared<const Table>(ParseTable(Decipher(stored)));
        // Stored even when deciphering failed, so the same bad text is not tried and logged again.
        // The move must follow the parse, which still reads `stored`.
        cache.stored = std::move(stored);
    }
    return cache.table;
}

CharacterSkillValueInfo::Table CharacterSkillValueInfo::ParseTable(std::string_view text)
{
    Table rows;
    for (const std::string& line : TableLines(text))
    {
        std::vector<std::string> fields = Fields(line);
        // Fields past the third are ignored: "a,b,5,note" gives the value "5".
        if (fields.size() >= 3)
            rows.push_back({std::move(fields[0]), std::move(fields[1]), std::move(fields[2])});
    }
    return rows;
}

std::vector<std::string> CharacterSkillValueInfo::TableLines(std::string_view text)
{
    std::string plain(text);
    // Done before splitting, so that a blank line ending in CR LF counts as empty.
    std::erase(plain, '\r');
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= plain.size())
    {
        // The last line may lack a newline; find then gives npos, which is cut to the text's size.
        // For "a\n" the second pass starts at 2, equal to the size, and ends as an empty line.
        const size_t end = std::min(plain.find('\n', start), plain.size());
        if (end == start)
            break; // the first empty line ends the table
        lines.push_back(plain.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> CharacterSkillValueInfo::Fields(std::string_view line)
{
    std::vector<std::string> fields;
    // Empty fields are kept: "a,,b" gives "a", "" and "b", and an empty line gives one empty
    // field.
    for (size_t comma; (comma = line.find(',')) != std::string_view::npos; line.remove_prefix(comma + 1))
        fields.emplace_back(line.substr(0, comma));
    fields.emplace_back(line);
    return fields;
}

std::optional<Value> CharacterSkillValueInfo::Typed(std::string_view value)
{
    if (const std::optional<int32_t> number = ParseInt(value))
        return Value(*number);
    if (value == "True" || value == "False")
        return Value(value == "True");
    // The prefix only selects the enumeration; the whole text is looked up, since the value names
    // include it. "Target_Enemy" selects by "Target" and is searched as "Target_Enemy".
    if (const size_t underscore = value.find('_'); underscore != std::string_view::npos)
        return EnumValue(value.substr(0, underscore), value);
    return Value(value);
}

void CharacterSkillValueInfo::Load(const Table& table, std::string_view filterName, engine::GameObject* object)
{
    if (filterName.empty())
    {
        LogManager::LogWarning("CharacterKey or SkillKey Empty");
        return;
    }
    Reset();
    for (const Row& row : table)
        if (filterName.find(row.key) != std::string_view::npos)
            SetValue(row.name, row.value);
    if (object == nullptr)
        return;
    auto* variables = object->GetComponent<engine::graph::GraphVariables>();
    if (variables == nullptr)
        return;
    // Removes variables from an earlier load that the new rows no longer give.
    variables->Clear();
    for (const auto& [name, value] : _valueObjectDic)
        variables->Declare(name, value);
}

void CharacterSkillValueInfo::SetValue(const std::string& key, const std::string& value)
{
    if (_valueTextDic.contains(key))
        return; // the first line giving a name wins
    // The text is recorded even if it has no typed form, so an untyped first line still blocks
    // later lines of that name.
    _valueTextDic.emplace(key, value);
    if (std::optional<Value> typed = Typed(value))
        _valueObjectDic.emplace(key, std::move(*typed));
}

// Unlike the text overload, this replaces an existing value, and keeps both maps in step by
// deriving the text from the typed value.
void CharacterSkillValueInfo::SetValue(const std::string& key, const engine::graph::Value& valueObject)
{
    _valueObjectDic.insert_or_assign(key, valueObject);
    std::string text;
    if (const int32_t* i = valueObject.IfInt())
        text = std::to_string(*i);
    else if (const bool* b = valueObject.IfBool())
        text = *b ? "True" : "False";
    else if (const std::string* s = valueObject.IfString())
        text = *s;
    else if (const engine::graph::EnumInfo* info = valueObject.EnumType())
        text = std::string(info->NameOf(*valueObject.IfEnum()));
    else
        text = valueObject.DebugText();
    _valueTextDic.insert_or_assign(key, text);
}

std::string CharacterSkillValueInfo::GetValue(std::string_view key) const
{
    const auto it = _valueTextDic.find(key);
    return it == _valueTextDic.end() ? std::string() : it->second;
}

// Clears only the two maps; variables already declared on an object stay.
void CharacterSkillValueInfo::Reset()
{
    _valueTextDic.clear();
    _valueObjectDic.clear();
}
