#pragma once
// The switch of the developer battle test harness, compiled into development builds only.

#ifdef GC_DEV_TOOLS

#include <functional>
#include <vector>

#include "game/Tool_GameTestSaveData.h"

/// The developer tools' test state, created on first use and kept for the process. `TestMode`
/// is off until the battle test scene loads the test data, and then stays on: battle units
/// read the developer keys and the invincibility options, and game start leaves analytics
/// off, so test battles never reach the reports.
class Test_Manager
{
public:
    using FuncType = Tool_GameTestSaveData::ShortcutsInfo::FuncType;
    /// A shortcut handler: (group id, unit slot, turn).
    using Test_Func = std::function<void(int32_t groupID, int32_t slot, int32_t turn)>;

    static Test_Manager& Instance();

    Test_Manager() = default;
    Test_Manager(const Test_Manager&) = delete;
    Test_Manager& operator=(const Test_Manager&) = delete;

    bool TestMode = false;
    Tool_GameTestSaveData TestData;
    /// The play options of the test data.
    Tool_GameTestSaveData::PlayOptionInfo& Option = TestData.Option;

    /// Turns the test mode on, loads the test data (Tool_GameTestSaveData::Load) and rebuilds
    /// the key table from its shortcuts: one entry per key, the first listed for a key that
    /// repeats.
    void Load();
    /// Registers the handler of a shortcut function, replacing one registered before; nothing
    /// while the test mode is off.
    void AddShortcutsFunc(FuncType type, Test_Func func);
    /// Runs at most one shortcut per frame: the first of the key table whose key went down in
    /// this frame, through the handler of its function (none registered: nothing). Nothing
    /// while the test mode is off. A test scene calls it once per frame.
    void CheckShortcuts();

    /// The key table, in the order of the shortcut list.
    const std::vector<Tool_GameTestSaveData::ShortcutsInfo::Info>& KeyTable() const { return _keys; }

private:
    std::vector<Tool_GameTestSaveData::ShortcutsInfo::Info> _keys;
    std::vector<std::pair<FuncType, Test_Func>> _handlers;
};

#endif
