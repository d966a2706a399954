#pragma once

#include "core/EnumName.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
} // namespace engine::ui

// clang-format off
#define GC_LIST_UIOptionTab_Tap(X) X(None, 0) X(General, 1) X(Alarm, 2) X(Account, 3) X(Language, 4)
// clang-format on

/// Signs out: the sign-in controller clears the login type and resets the game.
class UIOption_Button_Logout : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
