#pragma once
// Asks the unit panel for the stat breakdown.

#include <array>

#include "core/Type_Attribution.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class BattleCharacter;

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}

/// Asks the unit panel for the stat breakdown.
class UIBattleDetailInfo_Character_StatButton : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
