#pragma once
// The store of the units' effect timing files: per figure, the effect rows of each animation.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Data_Character_Fx.h"

/// Reads every effect timing text of the data bundle's "fx" folder once per run, one file per
/// figure (the file's name without extension), files of one name merged. A row is comma
/// separated, at least 16 fields: animation, placement, id, effect, frame, local type, bone,
/// position, rotation and scale (three each), then optionally the attach type and the order.
/// Text fields are taken as they stand; a carriage return ends the last field as white space.
/// The entries handed out are the stored ones: readers share them and change nothing.
class DataManager_CharacterFx
{
public:
    static constexpr const char* GradeAnimation_Skill1 = "Skill_1";
    static constexpr const char* GradeAnimation_Skill2 = "Skill_2";
    static constexpr const char* GradeAnimation_RSkill = "RSkill_";
    static constexpr const char* GradeAnimation_NameRule = "_grade";
    /// The entry of the effects shown once when a unit is set up.
    static constexpr const char* AlwaysTrack = "AlwaysTrack";
    static constexpr size_t MinFieldCount = 16;

    using AnimationMap = std::map<std::string, std::shared_ptr<Data_Character_Fx>, std::less<>>;

    static DataManager_CharacterFx& Instance();

    /// Load(); the data is read once per run.
    void Init() { Load(); }
    /// Reads every effect file unless the store holds data already.
    void Load();
    /// Reads one file's text under the figure name `fileName`. A row with fewer than 16
    /// fields, or a number field that holds no number, is skipped; a file with such rows
    /// writes one error line naming them.
    void Load(std::string_view fileName, std::string_view dataText);

    /// Null for a figure without data.
    const AnimationMap* GetDataByCharacterSDName(std::string_view characterSDName) const;
    /// The entry, created (with these names and placement) when missing.
    std::shared_ptr<Data_Character_Fx> GetData(std::string_view characterSDName, std::string_view animationName,
                                               int32_t attachIndex);
    bool HasData(std::string_view characterSDName, std::string_view animationName) const;
    int32_t GetFxCount(std::string_view characterSDName) const;
    std::vector<std::string> GetCharacterNameList() const;
    /// A new, empty entry for an animation that has none yet (the existing one otherwise).
    std::shared_ptr<Data_Character_Fx> CreateData(std::string_view characterSDName, std::string_view animationName,
                                                  int32_t attachIndex);
    void RemoveData(std::string_view characterSDName, std::string_view animationName);
    void RemoveFxInfoData(std::string_view sdCharacterName, std::string_view animationName, int32_t baseIndex,
                          const std::shared_ptr<Data_Character_Fx::FxInfo>& removeData);

    /// Empties the store and reads every file again.
    void Reload();
    /// Drops the figure's data and reads `dataText` for it (nothing for an empty name).
    void Reload(std::string_view fileName, std::string_view dataText);

    /// The figure's data as an effect file: 18 fields a row; empty without data.
    std::string GetSaveText(std::string_view characterName) const;

    /// Forgets everything (tests; a new run).
    void Clear() { _dataDic.clear(); }

private:
    static Data_Character_Fx::Type_Placement ToPlacement(int32_t value);

    std::map<std::string, AnimationMap, std::less<>> _dataDic;
};
