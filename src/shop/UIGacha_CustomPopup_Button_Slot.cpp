/*
 * Draws a group's heroine through the UIGachaReward_Slot on the same object and reports clicks by
 * group number. Set has to run before a click means anything, as GroupID is 0 until then.
 */
#include "shop/UIGacha_CustomPopup_Button_Slot.h"

#include "shop/UIGacha_CustomPopup.h"
#include <string>
#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "shop/GachaShared.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_GachaCustomGroup.h"
#include "shop/UIGachaReward_Slot.h"
#include "tables/Table_Character.h"
#include "tables/Table_Gacha_custom_group.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
} // namespace

void UIGacha_CustomPopup_Button_Slot::Set(int32_t groupID, std::shared_ptr<const Table_Character> character,
                                          bool disable)
{
    GroupID = groupID;
    auto* slot = GameObject().GetComponent<UIGachaReward_Slot>();
    if (slot == nullptr || !character)
        return;
    // Read before the pointer is moved into the slot, as `character` is empty after that call.
    const int32_t grade = character->grade;
    slot->Set(std::move(character), false);
    kit::Show(Disable, disable);
    kit::Show(Window, true);
    for (size_t i = 0; i < GradeFx.size(); ++i)
        kit::Show(GradeFx[i], false);
    // Every grade effect is switched off above, so a reused button keeps none from its last
    // heroine. Grade 5 then lights entry 2, grade 4 entry 1, grade 3 entry 0, and grade 2 or less
    // none.
    const int fx = grade > 4 ? 2 : grade > 3 ? 1 : grade > 2 ? 0 : -1;
    if (fx >= 0 && static_cast<size_t>(fx) < GradeFx.size())
        kit::Show(GradeFx[static_cast<size_t>(fx)], true);
    kit::Show(ShineFx, true);
}

void UIGacha_CustomPopup_Button_Slot::OnClickImpl()
{
    SendMessage(M::Event_Gacha_OnClick_CustomCharacterGroup, GroupID);
}
