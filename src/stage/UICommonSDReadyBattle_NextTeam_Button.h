#pragma once
// Shows the next saved team on the panel (Event_ReadyBattle_NextTeam_Click).

#include <cstdint>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// Shows the next saved team on the panel (Event_ReadyBattle_NextTeam_Click).
class UICommonSDReadyBattle_NextTeam_Button : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
