#pragma once
// Tells the teams and bars that the breakdown closes, then closes it.

#include <cstdint>
#include <string>

#include "core/Type_Attribution.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class BattleCharacter;
class Data_Character;

namespace engine::ui
{
class Text;
}

/// Tells the teams and bars that the breakdown closes, then closes it.
class UIBattleDetailInfo_Character_StatPopup_ExitButton : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
