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

/// One group's button: the group's heroine drawn by the slot beside it, her grade effect and
/// a shine. A click asks the picker to open the group in the heroine detail.
class UIGacha_CustomPopup_Button_Slot : public UIButtonBase
{
public:
    int32_t GroupID = 0;
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::GameObject> Window;
    std::vector<engine::Ref<engine::GameObject>> GradeFx;
    engine::Ref<engine::GameObject> ShineFx;

    void Set(int32_t groupID, std::shared_ptr<const Table_Character> character, bool disable);

protected:
    void OnClickImpl() override;
};
