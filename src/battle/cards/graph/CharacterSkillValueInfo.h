#pragma once
// The values of the skill value table for one graph object, as texts and typed graph values.

#include <map>
#include <memory>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

#include "engine/graph/Value.h"

namespace engine
{
class GameObject;
}

/// Lines of the table are "char_key,bolt_key,value": a line applies to every object whose name
/// contains its first field. A value types as a 32-bit integer, then "True"/"False", then (with
/// a "_") a value of the editor enumeration its prefix names, ignoring case (a name the
/// enumeration lacks gives a missing value; an unknown prefix stays text only, without a graph
/// variable), else a string. An object holds each name once: the first line giving it wins.
class CharacterSkillValueInfo
{
public:
    using TextMap = std::map<std::string, std::string, std::less<>>;
    using ValueMap = std::map<std::string, engine::graph::Value, std::less<>>;

    /// One line of the table that has its three fields.
    struct Row
    {
        std::string key;
        std::string name;
        std::string value;
    };
    using Table = std::vector<Row>;

    /// The deciphered "Skill_values" text of the data bundle; empty when missing, or (with one
    /// error line) when it does not decipher to UTF-8 with the content key.
    static std::string ReadTableText();
    /// The rows of a table text: its lines up to the first empty one, those with fewer than
    /// three fields left out.
    static Table ParseTable(std::string_view text);
    /// The data bundle's table as rows. Every graph object of a battle reads it, so it is
    /// deciphered and split once per engine and again only when the stored table changes (a
    /// download); an undecipherable one gives no rows and its error line once.
    static std::shared_ptr<const Table> CurrentTable();
    /// The comma-separated fields of one line.
    static std::vector<std::string> Fields(std::string_view line);
    /// The lines of `text` up to its first empty line, CRs removed.
    static std::vector<std::string> TableLines(std::string_view text);

    /// Loads the lines for `filterName`; with an object, its graph variables become the typed
    /// values. An empty filter changes nothing.
    void Load(std::string_view text, std::string_view filterName, engine::GameObject* object)
    {
        Load(ParseTable(text), filterName, object);
    }
    void Load(const Table& table, std::string_view filterName, engine::GameObject* object);
    void SetValue(const std::string& key, const std::string& value);
    void SetValue(const std::string& key, const engine::graph::Value& valueObject);
    /// The value's text; empty when there is none.
    std::string GetValue(std::string_view key) const;
    void Reset();

    const TextMap& Values() const { return _valueTextDic; }
    const ValueMap& ObjectValues() const { return _valueObjectDic; }

    /// The typed form of a value text; nullopt for a text that stays out of the graph.
    static std::optional<engine::graph::Value> Typed(std::string_view value);

private:
    TextMap _valueTextDic;
    ValueMap _valueObjectDic;
};
