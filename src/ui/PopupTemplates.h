#pragma once
// The templates of the dialog service.

#include <string_view>

namespace engine
{
class GameObject;
}

/// Registers the dialogs and the toast of the dialog service under "UI/SubUI/":
/// "UIPopDialog", "UIPopDialog_Error" (each with show and hide clips of 0.2 real seconds),
/// "UIPopToast" and the reward and feature dialogs (RegisterFeatureDialogTemplates).
void RegisterPopupTemplates();

/// Fills `holder` of the UI root with the dialog service: the pool, the controller and its
/// dim background "Window".
void BuildPopupController(engine::GameObject& holder);
