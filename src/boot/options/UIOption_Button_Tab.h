#pragma once

#include "core/EnumName.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
} // namespace engine::ui

// clang-format off
#define GC_LIST_UIOptionTab_Tap(X) X(None, 0) X(General, 1) X(Alarm, 2) X(Account, 3) X(Language, 4)
// clang-format on

/// A tab button: posts the change to its tab.
class UIOption_Button_Tab : public UIButtonBase
{
public:
    int Index = 0;

protected:
    void OnClickImpl() override;
};
