#pragma once
// The stat breakdown popup "UIBattleDetail_popup": every stat as base value, bonus and malus.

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

/// Holds the back key locked for as long as it exists, so that the key cannot close the
/// detail screen underneath while the breakdown shows.
class UIBattleDetailInfo_Character_StatPopup : public UIBase
{
protected:
    void AwakeImpl() override;
    void OnDestroyImpl() override;
};
