#pragma once
// The tutorial overlay's template.

/// Registers "UI/UITutorial": the guide figures of both sides, the two speech bubbles, the
/// step objects that the tutorial rows name in `guide_ui` and the black cover.
void RegisterTutorialTemplates();
