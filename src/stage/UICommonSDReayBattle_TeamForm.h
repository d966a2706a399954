#pragma once
// Opens the team editor "UITeam_Main".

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

/// Opens the team editor "UITeam_Main".
class UICommonSDReayBattle_TeamForm : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
