#pragma once

#include <cstdint>
#include <memory>

#include "core/Type_AI.h"
#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIButtonBase.h"
#include "team/UIPvPTeamSlot_Button.h"

class UICommonContentNotice;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}

class UIPvPTeamSlot_Button_DefenceTeam : public UIPvPTeamSlot_Button
{
public:
    UIPvPTeamSlot_Button_DefenceTeam() : UIPvPTeamSlot_Button(1) {}
};
