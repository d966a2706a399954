#pragma once
// The token grinder's templates.

/// Registers the grinder tab "UI/SubUI/UIWorkshop_TapWindow01" and its list entry
/// "UI/CommonUI/UIWorkshopGrinderCharListSlot".
void RegisterGrinderTemplates();
