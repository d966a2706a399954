/*
 * Binds the side button to slot 1, the defence team.
 */
#pragma once

#include "team/UIPvPTeamSlot_Button.h"

namespace engine::ui
{
}

class UIPvPTeamSlot_Button_DefenceTeam : public UIPvPTeamSlot_Button
{
public:
    UIPvPTeamSlot_Button_DefenceTeam() : UIPvPTeamSlot_Button(1) {}
};
