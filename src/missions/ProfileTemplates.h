#pragma once
// The templates of the profile screens.

#include "engine/Math.h"

namespace engine
{
class GameObject;
}

/// A dialog frame of `size` on `root` titled with the text of `titleKey`, its body text
/// hidden; returns the frame. The profile screens and the account level reward popup use it.
engine::GameObject* TitledDialog(engine::GameObject& root, const char* titleKey, engine::Vector2 size);
/// The frame's close button, which pops the window (added last, so it stays on top).
void DialogClose(engine::GameObject* frame);

/// Registers the user info window "UI/UIUserInfo", the name change popup
/// "UI/UIUserInfo_ChangeNamePopUp" and the account link popup "UI/Popup_AccountLinkage".
void RegisterProfileTemplates();
