#pragma once
// The team block beside the daily dungeon's ready panel.

#include "ui/UIBase.h"

/// Carries no behaviour: the ready panel fills the team it frames.
class UIAstroneDungeon_TeamInfo : public UIBase
{
};
