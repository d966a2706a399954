#pragma once
// Part of the custom group picker "UIGacha_Custom_Popup".

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}
class Data_Character_Valkyrie;
class Table_Character;
class Table_Gacha_custom_group;

/// Closes the picker.
class UIGacha_CustomPopup_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
