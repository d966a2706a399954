#pragma once
// The arena's screen templates.

#include <string>

#include "engine/Math.h"

class UIPvP_WeeklyReward_List_Item;
class UIProgressBarBase;
namespace engine
{
class GameObject;
}

/// Registers "UI/UIPvP_01" (the 1v1 arena lobby with its standing panel, team summary, three
/// opponent slots and buttons), "UI/UIPvP_WeeklyCompensation" (the grade reward board) and the
/// board's row template with the engine's template registry.
void RegisterPvPTemplates();

/// Registers the templates of the arena's battle road: "UI/UIPVP3vs3_Loading" (the PvP
/// loading curtain) "UI/UIReadyPvP" (the 1v1 ready panel),
/// "UI/UIPvPBattleResult_Success" and "_Failure" (the win and loss screens), "_Info" (the grade
/// popup) and "_Weekly" (the weekly settlement).
void RegisterPvPBattleTemplates();

/// Registers the group arena's templates: "UI/UIPvP3vs3" (the lobby), the settlement table
/// "UI/UIPvP3vs3_WeeklyCompensation" with its row, the ranker popup
/// "UI/UIPvP3vs3_Ranking_EnemyTeam" and the team editor's 3v3 column and opponent panel.
void RegisterPvP3vs3Templates();

/// Registers the group arena match's templates: "UI/UIReadyPvP3vs3" (the ready panel),
/// "UI/UIPvP3vs3BattleResult_Success" and "_Failure" (the win and loss screens), "_Info" (the
/// grade popup), "_Weekly" (the weekly settlement) and "UI/UIPvP3vs3BattleWinInfo" (the round
/// banner in the battle).
void RegisterPvP3vs3BattleTemplates();
/// Registers the arenas' records: the battle history "UI/UIPvP_History" and its row.
void RegisterPvPRecordTemplates();

namespace pvp_template
{
/// A row of a grade board on `root` with `item`'s parts: emblem, name, section and two rewards.
void BuildGradeRow(engine::GameObject& root, UIPvP_WeeklyReward_List_Item& item);
/// A grade board popup on `root` titled `title`, with its close button; its frame, where the
/// caller puts the list.
engine::GameObject* BuildGradeBoard(engine::GameObject& root, const std::string& title);
/// The common widget template `templateName` under `parent`, anchored and pivoted at `anchor`,
/// at `position` and scaled by `scale` (its parts keep their places); null when it is missing.
engine::GameObject* ScaledWidget(const char* templateName, engine::GameObject* parent, engine::Vector2 anchor,
                                 engine::Vector2 position, float scale);
/// The hidden cover of an opponent slot's fight button once that opponent is fought: opaque,
/// so the button's own label does not show through under "ui_pvp_fought"; it takes the taps.
engine::GameObject* FoughtCover(engine::GameObject& button, engine::Vector2 size);
/// A progress bar of `size` at `position`: a dark track and a gold fill.
UIProgressBarBase* ProgressBar(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size);
} // namespace pvp_template
