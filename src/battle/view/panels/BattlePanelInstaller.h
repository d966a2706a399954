#pragma once
// The battle HUD's mode panels: guild raid, tower and maze.

#include "core/SceneName.h"

namespace engine
{
class GameObject;
}

/// Registers the popups the mode panels open ("UIGuildRaidBuff", "UIBattleMazeSurvivalTavrin")
/// and builds the panels of a battle scene under its HUD root: in the maze scene the won-buff
/// and survivor buttons, the season warning and the buff offer with its re-roll; in the stage
/// scenes the guild raid's buff button and the raid and tower season warnings, which show
/// themselves in their own kind of stage only. The art is plain placeholder panels.
class BattlePanelInstaller
{
public:
    static constexpr const char* GuildRaidBuffTemplate = "UI/UIGuildRaidBuff";
    static constexpr const char* SurvivalTemplate = "UI/UIBattleMazeSurvivalTavrin";
    /// The maze lobby's heroine slot, which the survivor popup shows per team slot.
    static constexpr const char* SurvivalSlotTemplate = "UI/SubUI/UIMazeMode_CharacterList_Slot";

    static void RegisterTemplates();
    static void Install(engine::GameObject* hud, SceneName scene);
};
