/*
 * Spreads one album row over its slot widgets. Hiding every slot first keeps entries of an earlier
 * row from showing when the new row is shorter or has no data.
 */
#include "team/UICollection_List_ItemLayOut.h"

#include "engine/GameObject.h"
#include "model/Data_Character_Valkyrie.h"
#include "ui/UICommonCharacterSlot.h"
#include "team/UICollection_ListTavrin.h"
#include "team/UICollection_SlotTavrin.h"

void UICollection_List_ItemLayOut::UpdateInfo()
{
    for (const auto& slot : Slots)
        if (slot)
            slot->GameObject().SetActive(false);
    const auto row = _data.As<TavrinList>();
    if (!row)
        return;
    // Both bounds are needed, since row and slots may differ in length: 2 entries over 5 slots
    // show the first two.
    for (size_t k = 0; k < row->size() && k < Slots.size(); ++k)
        if (UICollection_SlotTavrin* slot = Slots[k].Get())
        {
            slot->GameObject().SetActive(true);
            slot->Set((*row)[k]);
        }
}
