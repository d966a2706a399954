/*
 * Binds the side button to slot 0, the attack team.
 */
#pragma once

#include "team/UIPvPTeamSlot_Button.h"

namespace engine::ui
{
}

class UIPvPTeamSlot_Button_AttackTeam : public UIPvPTeamSlot_Button
{
public:
    UIPvPTeamSlot_Button_AttackTeam() : UIPvPTeamSlot_Button(0) {}
};
