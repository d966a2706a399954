#pragma once
// The battle test harness's data file, compiled into development builds only.

#ifdef GC_DEV_TOOLS

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumName.h"
#include "game/TextManager.h"
#include "engine/Input.h"
#include "net/Record.h"

namespace engine
{
/// The engine's key names as an enumeration name table, so that records write a key by its
/// name ("Q") like any other enumeration.
std::span<const EnumEntry<Key>> GcEnumEntries(Key);
} // namespace engine

// clang-format off
#define GC_LIST_Name_IngameBackground(X) \
    X(Map_Arena, 0) \
    X(Map_Castle, 1) \
    X(Map_Desert, 2) \
    X(Map_Cave, 3) \
    X(Map_Forest, 4) \
    X(Map_Snowfield, 5) \
    X(Map_Ruins, 6) \
    X(Map_Glacier, 7) \
    X(Map_Guild, 8) \
    X(Map_Story1, 9) \
    X(Map_Story2, 10) \
    X(Map_Story3, 11) \
    X(Map_World1, 12) \
    X(Map_World2, 13) \
    X(Map_World3, 14) \
    X(Map_Astron1, 15) \
    X(Map_Astron2, 16) \
    X(Map_Astron3, 17) \
    X(Map_Tower, 18) \
    X(Map_Volcano, 19) \
    X(Map_Beach, 20) \
    X(Map_Night, 21) \
    X(Map_Halloween, 22) \
    X(Map_Newyear, 23)

#define GC_LIST_Tool_GameTestSaveData_Play(X) \
    X(SkillTest, 0) \
    X(Normal, 1) \
    X(TestStage, 2) \
    X(AITest, 3) \
    X(PvPTest, 4) \
    X(PvPSkillTest, 5)

#define GC_LIST_Tool_GameTestSaveData_FuncType(X) \
    X(Death, 0) X(Purify, 1) X(Damage, 2) X(Heal, 3) X(Freeze, 4) X(Stun, 5) X(Devine, 6) \
    X(DotHeal, 7) X(Defile, 8) X(DotFire, 9) X(AwakenGageUp, 10) X(AwakenGageDown, 11) \
    X(AttackUp, 12) X(AttackDown, 13) X(CardRankUp, 14) X(CardRankDown, 15) X(BlockAttack, 16) \
    X(BlockRecovery, 17) X(BlockAwaken, 18) X(Skill1, 19) X(Skill2, 20) X(Skill3, 21) \
    X(ImmunCondition, 22) X(Hax, 23) X(Sacrifice, 24)
// clang-format on

/// The battle backgrounds a test battle can name; the background list has rows under these names.
GC_ENUM(Name_IngameBackground, GC_LIST_Name_IngameBackground);

/// The test data: teams of heroines and monsters, formation levels, play options and keyboard
/// shortcuts, read from "tool_data_v2.txt" in the data folder, with defaults for what the file
/// lacks. Written as JSON with members in declaration order and enumerations by name.
struct Tool_GameTestSaveData
{
    static constexpr std::string_view SaveFileName = "tool_data_v2.txt";

    /// One test heroine; an `ID` of 0 or less is an empty slot.
    struct ValkyrieInfo
    {
#define GC_MEMBERS_Tool_GameTestSaveData_ValkyrieInfo(X) \
    X(int32_t, ID, 0) X(int32_t, Level, 1) X(int32_t, Rebirth, 0) X(int32_t, Awaken, 0) \
    X(int32_t, Active1SkillLevel, 1) X(int32_t, Active2SkillLevel, 1) X(int32_t, AwakenSkillLevel, 1)
        GC_RECORD(ValkyrieInfo, GC_MEMBERS_Tool_GameTestSaveData_ValkyrieInfo);
    };
    /// Heroines 1, 2, 3 and 4: the members of a new team.
    static std::vector<ValkyrieInfo> DefaultTestCharacters();

    struct ValkyrieTeamInfo
    {
#define GC_MEMBERS_Tool_GameTestSaveData_ValkyrieTeamInfo(X) \
    X(int32_t, FormationID, 1) X(int32_t, FormationLevel, 1) X(int32_t, LeaderSlotIndex, 0) \
    X(std::vector<ValkyrieInfo>, TestCharacters, DefaultTestCharacters())
        GC_RECORD(ValkyrieTeamInfo, GC_MEMBERS_Tool_GameTestSaveData_ValkyrieTeamInfo);
        /// Formation 1 and the four default heroines; the level and leader stay.
        void Reset();
    };

    /// One test monster: its enemy table id and its placement cell, counted from 1.
    struct MonsterInfo
    {
#define GC_MEMBERS_Tool_GameTestSaveData_MonsterInfo(X) \
    X(int32_t, ID, 0) X(int32_t, Level, 1) X(int32_t, PosX, 0) X(int32_t, PosY, 0) X(std::string, PassiveIDs, "")
        GC_RECORD(MonsterInfo, GC_MEMBERS_Tool_GameTestSaveData_MonsterInfo);
    };
    /// Monster 10000 at (3, 3): the member of a new monster team.
    static std::vector<MonsterInfo> DefaultTestMonsters();

    struct MonsterTeamInfo
    {
#define GC_MEMBERS_Tool_GameTestSaveData_MonsterTeamInfo(X) \
    X(std::vector<MonsterInfo>, TestCharacterInfo, DefaultTestMonsters())
        GC_RECORD(MonsterTeamInfo, GC_MEMBERS_Tool_GameTestSaveData_MonsterTeamInfo);
        void Reset();
        MonsterInfo& AddCharacter(int32_t id, int32_t level, int32_t posX, int32_t posY);
    };

    struct FormationInfo
    {
#define GC_MEMBERS_Tool_GameTestSaveData_FormationInfo(X) X(int32_t, ID, 0) X(int32_t, Level, 1)
        GC_RECORD(FormationInfo, GC_MEMBERS_Tool_GameTestSaveData_FormationInfo);
    };

    struct PlayOptionInfo
    {
        GC_NESTED_ENUM(Play, GC_LIST_Tool_GameTestSaveData_Play);
#define GC_MEMBERS_Tool_GameTestSaveData_PlayOptionInfo(X) \
    X(int32_t, StageID, 1) X(int32_t, TestStage_ID, 1) X(int32_t, TestStage_MonsterTeamPower, 0) \
    X(int32_t, TestStage_StageLevel, 1) X(int32_t, TestStage_StageSkillLevel, 1) \
    X(std::string, TestStage_PhaseAiType, "ai_enemy_card_1") X(bool, Flip, false) \
    X(bool, Invincibility_Ally, false) X(bool, Invincibility_Enemy, false) X(bool, NotAttack_Enemy, false) \
    X(Play, PlayType, Play::SkillTest) X(bool, AIPvPAutoPlay, false) \
    X(TextManager::Language, Language, TextManager::Language::KO)
        GC_RECORD(PlayOptionInfo, GC_MEMBERS_Tool_GameTestSaveData_PlayOptionInfo);
    };

    struct ShortcutsInfo
    {
        GC_NESTED_ENUM(FuncType, GC_LIST_Tool_GameTestSaveData_FuncType);
        /// One shortcut: the function, its key and its (group, slot, turn) arguments.
        struct Info
        {
#define GC_MEMBERS_Tool_GameTestSaveData_ShortcutsInfo_Info(X) \
    X(ShortcutsInfo::FuncType, FuncType, ShortcutsInfo::FuncType::Death) X(engine::Key, KeyCode, engine::Key::None) X(int32_t, GroupID, 2) \
    X(int32_t, Slot, 0) X(int32_t, Turn, 1)
            GC_RECORD(Info, GC_MEMBERS_Tool_GameTestSaveData_ShortcutsInfo_Info);
        };
#define GC_MEMBERS_Tool_GameTestSaveData_ShortcutsInfo(X) X(std::vector<Info>, ShortcutsInfoList, {})
        GC_RECORD(ShortcutsInfo, GC_MEMBERS_Tool_GameTestSaveData_ShortcutsInfo);
    };
    /// Death of slots 0 to 3 of the player's side on Q, W, E and R.
    static std::vector<ShortcutsInfo::Info> DefaultShortcuts();

#define GC_MEMBERS_Tool_GameTestSaveData(X) \
    X(Name_IngameBackground, MapName, Name_IngameBackground::Map_Forest) X(std::string, AIFile1, "") \
    X(std::string, AIFile2, "") X(std::string, AIFile3, "") X(int32_t, CurrentAllyTeamIndex, 0) \
    X(int32_t, CurrentEnemyTeamIndex, 0) X(int32_t, CurrentMonsterTeamIndex, 0) \
    X(std::vector<ValkyrieTeamInfo>, AllyTeamList, {}) X(std::vector<ValkyrieTeamInfo>, EnemyTeamList, {}) \
    X(std::vector<MonsterTeamInfo>, MonsterTeamList, {}) X(std::vector<FormationInfo>, TestFormationInfo, {}) \
    X(PlayOptionInfo, Option, {}) X(ShortcutsInfo, Shortcuts, {})
    GC_RECORD(Tool_GameTestSaveData, GC_MEMBERS_Tool_GameTestSaveData);

    /// The data folder's "tool_data_v2.txt", formed on first use.
    static const std::filesystem::path& FileSavePath();

    /// Reads the file and fills the defaults. A missing or unreadable file, text that is not
    /// JSON or not of this shape (an unknown value name, a string for a number) writes the
    /// warning "Load:" and its reason and keeps the current values; the lists are emptied
    /// either way, and each empty list then takes its defaults. Members written as null count
    /// as absent. The formation defaults are one level-1 entry per formation row.
    void Load();
    /// Writes the whole record to the file, replacing it; failures are swallowed.
    void Save() const;
    /// Deletes the file; failures are swallowed.
    static void DeleteSaveFile();

    /// The entry at `index`, which must lie within the list.
    ValkyrieTeamInfo& GetAllyTeamInfo(int32_t index) { return AllyTeamList.at(static_cast<size_t>(index)); }
    ValkyrieTeamInfo& GetEnemyTeamInfo(int32_t index) { return EnemyTeamList.at(static_cast<size_t>(index)); }
    /// None when `index` is outside the monster teams; a team holding no monster first gets
    /// monster 1 at (2, 3).
    MonsterTeamInfo* GetMonsterTeamInfo(int32_t index);
    /// The first entry of formation `id`, or none.
    FormationInfo* GetFormationInfo(int32_t id);
    /// Finds or appends (level 1) the entry of formation `id` and sets its level.
    void SetFormationInfo(int32_t id, int32_t level);
};

#endif
