#pragma once
// The daily dungeon's rules: which stages a dungeon lists, which one it selects, its icons,
// its reward gauge and the tab buttons' floors.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Payload.h"
#include "modes/RewardGauge.h"
#include "ui/NavigationTabs.h"

class Data_User;
class Table_Stage;

/// The three dungeons (and the lobby, None); each lists the Astron stages above
/// value·10000 + 10000 up to value·10000 + 20000. The same values the navigation targets and
/// the lobby's return route send, so one type travels on the bus.
using TapAstrone = UIAstroneDungeonTap;

namespace astrone_dungeon
{

using StageRow = std::shared_ptr<const Table_Stage>;

/// The dungeon a tab message names: a TapAstrone, or its number (the tutorial sends one);
/// none for anything else or a number outside the tabs.
std::optional<TapAstrone> TabOf(const engine::Payload& data);

/// The Astron stages of a dungeon in table order; none for None.
std::vector<StageRow> StagesOf(TapAstrone tab);

/// The position to select: the first uncleared stage that directly follows a cleared one;
/// else the last when the first is cleared, else the first. None for an empty list.
std::optional<size_t> ChooseStage(const std::vector<StageRow>& stages, const Data_User& user);

/// The entry of a stage item's icon array: 0 is the locked icon, 1 to 3 the dungeons' own,
/// by the dungeon that lists the stage (not by the id's ten-thousands, which would give the
/// next dungeon's icon for a dungeon's last stage at its range's end, such as 30000).
int32_t IconIndex(TapAstrone tab, bool locked);

/// Whether a stage item is locked: its previous stage (id − 1) has stage data and neither
/// of the two is cleared.
bool IsLocked(const Table_Stage& stage, const Data_User& user);

RewardGauge GaugeOf(int32_t astronProgress);

/// A tab button's floor: the first uncleared stage of any type from the dungeon's first id
/// up to 9999 above it, else the last of them, else the first row of the table; as its id
/// modulo 10000. 0 when the table is empty.
int32_t CurrentFloor(TapAstrone tab, const Data_User& user);

} // namespace astrone_dungeon
