/*
 * Works on the skill value table in two directions: Load reads the object's values from it, and
 * GetSaveText and GetArrayData turn it back into text or rows. Both read the table text anew at
 * each call, but only GetSaveText mixes in the values held here.
 */
#include "battle/cards/graph/BoltMacro_SkillEditor.h"

#include "engine/GameObject.h"

void BoltMacro_SkillEditor::Load()
{
    _valueInfo.Load(*CharacterSkillValueInfo::CurrentTable(), GameObject().Name(), &GameObject());
}

std::string BoltMacro_SkillEditor::GetSaveText() const
{
    const std::string& name = GameObject().Name();
    std::vector<std::string> lines;
    // Compares the whole first field, so saving "Skill_1" leaves the lines of "Skill_10" alone.
    for (const std::string& line : CharacterSkillValueInfo::TableLines(CharacterSkillValueInfo::ReadTableText()))
        if (line.substr(0, line.find(',')) != name)
            lines.push_back(line);
    for (const auto& [key, value] : _valueInfo.Values())
        lines.push_back(name + "," + key + "," + value);
    std::string text;
    // The newline goes before each further line, so the text ends without one.
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

std::vector<std::vector<std::string>> BoltMacro_SkillEditor::GetArrayData() const
{
    std::vector<std::vector<std::string>> rows = {
        {"Skill_values"}, {"string", "string", "string"}, {"char_key", "bolt_key", "value"}, {"1", "1", "1"},
        {"#스킬명", "볼트 키", "값"}};
    for (const std::string& line : CharacterSkillValueInfo::TableLines(CharacterSkillValueInfo::ReadTableText()))
        rows.push_back(CharacterSkillValueInfo::Fields(line));
    return rows;
}
