/*
 * Keeps the settings of the game test tool in a JSON file under the persistent data path and
 * builds the defaults that stand in for whatever the file lacks. Loading reads the file into a
 * separate record, moves it over the current one only when the whole read succeeded, and then
 * fills the lists that are still empty. The getters hand out pointers into those lists, so edits
 * made through them are part of the next save. Test_Manager::Load comes last in the chain: it
 * loads the record and derives its key list from the shortcuts.
 */
#include "game/Tool_GameTestSaveData.h"

#ifdef GC_DEV_TOOLS

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/Test_Manager.h"
#include "engine/Application.h"
#include "engine/FileRead.h"
#include "engine/Log.h"
#include "net/RecordJson.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"

namespace engine
{
std::span<const EnumEntry<Key>> GcEnumEntries(Key)
{
    // Built once, at the first call; being static, the array outlives the returned span.
    static const auto entries = [] {
        std::array<EnumEntry<Key>, static_cast<size_t>(Key::Count)> all{};
        for (size_t i = 0; i < all.size(); ++i)
            all[i] = {static_cast<Key>(i), KeyName(static_cast<Key>(i))};
        return all;
    }();
    return entries;
}
} // namespace engine

namespace
{

using Data = Tool_GameTestSaveData;

// The file's members written as null count as absent: they keep their defaults.
void DropNulls(nlohmann::json& json)
{
    if (json.is_object())
    {
        // Erasing gives the next iterator, so the loop advances by itself only past members it
        // keeps. A null inside an array stays, as only object members are erased.
        for (auto it = json.begin(); it != json.end();)
        {
            if (it->is_null())
                it = json.erase(it);
            else
                DropNulls(*it++);
        }
    }
    else if (json.is_array())
        for (auto& element : json)
            DropNulls(element);
}

// The record of the file, or none with the reason.
std::optional<Data> ReadFile(const std::filesystem::path& file, std::string& reason)
{
    const std::optional<std::string> text = engine::ReadWholeFile<std::string>(file);
    if (!text)
    {
        reason = "cannot read " + file.string();
        return std::nullopt;
    }
    // With exceptions turned off, malformed text yields a discarded value, which is tested next.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded())
    {
        reason = "the text is not JSON";
        return std::nullopt;
    }
    DropNulls(json);
    Data record;
    Network::RecordReadError error;
    if (!Network::record_json::ReadMembers(json, record, error))
    {
        reason = error.Describe();
        return std::nullopt;
    }
    return record;
}

} // namespace

std::vector<Data::ValkyrieInfo> Data::DefaultTestCharacters()
{
    std::vector<ValkyrieInfo> heroines(4);
    for (int32_t i = 0; i < 4; ++i)
        heroines[static_cast<size_t>(i)].ID = i + 1;
    return heroines;
}

void Data::ValkyrieTeamInfo::Reset()
{
    FormationID = 1;
    TestCharacters = DefaultTestCharacters();
}

std::vector<Data::MonsterInfo> Data::DefaultTestMonsters()
{
    MonsterInfo monster;
    monster.ID = 10000;
    monster.PosX = 3;
    monster.PosY = 3;
    return {monster};
}

void Data::MonsterTeamInfo::Reset() { TestCharacterInfo = DefaultTestMonsters(); }

Data::MonsterInfo& Data::MonsterTeamInfo::AddCharacter(int32_t id, int32_t level, int32_t posX, int32_t posY)
{
    // The returned reference holds only until the list grows again.
    MonsterInfo& monster = TestCharacterInfo.emplace_back();
    monster.ID = id;
    monster.Level = level;
    monster.PosX = posX;
    monster.PosY = posY;
    return monster;
}

std::vector<Data::ShortcutsInfo::Info> Data::DefaultShortcuts()
{
    // Slots count up from 0 in key order: Q gets 0, R gets 3.
    std::vector<ShortcutsInfo::Info> shortcuts;
    int32_t slot = 0;
    for (const engine::Key key : {engine::Key::Q, engine::Key::W, engine::Key::E, engine::Key::R})
    {
        ShortcutsInfo::Info& info = shortcuts.emplace_back();
        info.FuncType = ShortcutsInfo::FuncType::Death;
        info.KeyCode = key;
        info.Slot = slot++;
    }
    return shortcuts;
}

const std::filesystem::path& Data::FileSavePath()
{
    static const std::filesystem::path path = engine::Application::PersistentDataPath() / SaveFileName;
    return path;
}

void Data::Load()
{
    std::string reason;
    std::optional<Data> parsed = ReadFile(FileSavePath(), reason);
    if (!parsed)
        engine::Log::Warning("Load:" + reason);

    // After a failed read these lists must be empty, or the old entries would keep the defaults
    // below from being filled in. Shortcuts is not cleared, so it then keeps its current entries.
    AllyTeamList.clear();
    EnemyTeamList.clear();
    MonsterTeamList.clear();
    TestFormationInfo.clear();
    if (parsed)
        *this = std::move(*parsed);

    // Only an empty list is filled: a file with one team keeps one, it is not padded to three.
    if (AllyTeamList.empty())
        AllyTeamList.resize(3);
    if (EnemyTeamList.empty())
        EnemyTeamList.resize(3);
    if (MonsterTeamList.empty())
        MonsterTeamList.resize(3);
    // One entry for each row of the formation table, with the level left at its default.
    if (TestFormationInfo.empty())
        for (const auto& row : Table_Manager::Instance().GetDataList<Table_Formation_Info>())
        {
            FormationInfo& formation = TestFormationInfo.emplace_back();
            formation.ID = row->id;
        }
    if (Shortcuts.ShortcutsInfoList.empty())
        Shortcuts.ShortcutsInfoList = DefaultShortcuts();
}

void Data::Save() const
{
    // Truncates the old content on opening; if the file cannot be opened, nothing is written or
    // reported.
    std::ofstream out(FileSavePath(), std::ios::binary | std::ios::trunc);
    if (out)
        out << Network::WriteRecordJson(*this).dump(2);
}

void Data::DeleteSaveFile()
{
    // The error_code overload reports failure without throwing, and a file that does not exist is
    // no error.
    std::error_code ignored;
    std::filesystem::remove(FileSavePath(), ignored);
}

Data::MonsterTeamInfo* Data::GetMonsterTeamInfo(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= MonsterTeamList.size())
        return nullptr;
    MonsterTeamInfo& team = MonsterTeamList[static_cast<size_t>(index)];
    // Looking up an empty team changes it: it gains monster 1, level 1, at (2, 3).
    if (team.TestCharacterInfo.empty())
        team.AddCharacter(1, 1, 2, 3);
    return &team;
}

Data::FormationInfo* Data::GetFormationInfo(int32_t id)
{
    // The first match wins. The pointer is valid until TestFormationInfo grows, which
    // SetFormationInfo causes for an unknown id.
    for (FormationInfo& formation : TestFormationInfo)
        if (formation.ID == id)
            return &formation;
    return nullptr;
}

void Data::SetFormationInfo(int32_t id, int32_t level)
{
    FormationInfo* formation = GetFormationInfo(id);
    if (!formation)
    {
        formation = &TestFormationInfo.emplace_back();
        formation->ID = id;
    }
    formation->Level = level;
}

// Defined beside the data it loads, which reads the tables of this library.
void Test_Manager::Load()
{
    TestMode = true;
    TestData.Load();
    // Cleared first so that loading again does not keep keys of the previous shortcuts.
    _keys.clear();
    // The first shortcut of a key wins: with two entries on Q, the second is left out of _keys but
    // stays in the saved list.
    for (const auto& info : TestData.Shortcuts.ShortcutsInfoList)
        if (std::none_of(_keys.begin(), _keys.end(), [&](const auto& key) { return key.KeyCode == info.KeyCode; }))
            _keys.push_back(info);
}

#endif
