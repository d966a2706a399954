#pragma once
// The workshop window's root component.

#include "ui/UIBase.h"

/// Marks the root of "UIWorkshop_Main_Reset_new"; the window's parts do all the work.
class UIWorkshop : public UIBase
{
};
