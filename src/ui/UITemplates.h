#pragma once
// The templates of the UI framework.

#include <string_view>

/// The template of the UI root that scenes instantiate: a 1280 by 720 canvas with the
/// three resolution adapters, the window stack, both curtains, the dialog service, the
/// input switch, the network wait bar, the sleep screen, the currency-bar controller and, on
/// top, the global canvas that lifts elements above everything.
inline constexpr std::string_view UIRootTemplate = "UIRoot";

/// Registers "UIRoot", the dialogs and the toast of the dialog service and the tutorial
/// overlay's placeholder "UI/UITutorial" with the
/// engine's template registry. Called once at start-up (and by tests after they cleared it).
void RegisterUITemplates();
