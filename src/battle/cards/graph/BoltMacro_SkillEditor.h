#pragma once
// Loads a card skill graph object's values from the skill value table as it is created.

#include <string>
#include <vector>

#include "battle/cards/graph/CharacterSkillValueInfo.h"
#include "engine/Component.h"

/// On card skill graph objects, after their graph variables: the lines of the table whose key
/// the object's name contains become the object's graph variables, once. The last four
/// operations serve the authoring of the table.
class BoltMacro_SkillEditor : public engine::Component
{
public:
    void Load();
    const CharacterSkillValueInfo::ValueMap& GetValues() const { return _valueInfo.ObjectValues(); }
    void SetValue(const std::string& valueName, const engine::graph::Value& valueObject)
    {
        _valueInfo.SetValue(valueName, valueObject);
    }
    void ResetValue() { _valueInfo.Reset(); }
    /// The table with this object's lines replaced by its current values.
    std::string GetSaveText() const;
    /// The table as spreadsheet rows, under its header rows.
    std::vector<std::vector<std::string>> GetArrayData() const;

protected:
    void Awake() override { Load(); }

private:
    CharacterSkillValueInfo _valueInfo;
};
