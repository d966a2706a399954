#pragma once
// Shows the previous saved team on the panel (Event_ReadyBattle_PreTeam_Click).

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

/// Shows the previous saved team on the panel (Event_ReadyBattle_PreTeam_Click).
class UICommonSDReadyBattle_PreTeam_Button : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
