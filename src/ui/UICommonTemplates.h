#pragma once
// The templates of the shared widgets under "UI/CommonUI/".

/// Registers "UI/CommonUI/UICommonCharacterSlot", "UI/CommonUI/UICommonTeamInfo" (four
/// cells) and "UI/CommonUI/UICommonRewardSlot" with the engine's template registry, drawn
/// with the built-in sprites of grades, awakening, rebirth and overlays, and the template
/// "Illustration_Spine" of the characters' animated illustration objects.
void RegisterCommonWidgetTemplates();
