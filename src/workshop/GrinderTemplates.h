#pragma once
// The token grinder's templates.

namespace engine
{
class GameObject;
}

/// Builds the grinder panel under `root` (the workshop's first tab and the recruit window's
/// second tab show the same panel).
void BuildGrinderTabContent(engine::GameObject& root);

/// Registers the grinder tab "UI/SubUI/UIWorkshop_TapWindow01" and its list entry
/// "UI/CommonUI/UIWorkshopGrinderCharListSlot".
void RegisterGrinderTemplates();
