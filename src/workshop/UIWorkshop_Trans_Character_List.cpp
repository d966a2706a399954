/*
 * Filters the player's heroines down to those ready for transcendence, sorts them and hands them
 * to the horizontal list as SlotInfo entries. Each trigger runs the same full Rebuild from
 * _userData; they differ only in whether the chosen heroine is forgotten. The choice itself lives
 * in the pooled items, not here, so Rebuild has to reach into them to clear it.
 */
#include "workshop/UIWorkshop_Trans_Character_List.h"
#include "workshop/UIWorkshop_Trans_Character_List_Item.h"

#include <algorithm>

#include "core/Type_ValkyrieGrade.h"
#include "engine/GameObject.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "model/Data_User.h"
#include "workshop/WorkshopLists.h"
#include "ui/NavigationTabs.h"
#include "ui/UICommonCharacterSlot.h"

void UIWorkshop_Trans_Character_List::AddMessageListener()
{
    UIListHorizontal::AddMessageListener();
    AddListener(MessageID::Event_Workshop_ChangedTap);
    AddListener(MessageID::Call_Workshop_Trans_GradeChange_Animation_End);
}

void UIWorkshop_Trans_Character_List::SetUserData(std::shared_ptr<Data_User> /*userData*/)
{
    // Keeps the selection, as does a change of tab.
    Rebuild(false);
}

void UIWorkshop_Trans_Character_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListHorizontal::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Workshop_ChangedTap)
    {
        if (const auto* tap = data.As<UIWorkshopTap>(); tap && *tap == UIWorkshopTap::Trans)
            Rebuild(false);
    }
    else if (msgID == MessageID::Call_Workshop_Trans_GradeChange_Animation_End)
    {
        // A transcendence ends with no heroine chosen.
        Rebuild(true);
    }
}

// Both equipment slots must hold a piece at its maximum level; one empty slot is enough to rule a
// heroine out.
bool UIWorkshop_Trans_Character_List::IsCandidate(const Data_Character_Valkyrie& v)
{
    if (!v.IsEnable() || !v.IsMaxLevel() || !v.IsMaxRebirth())
        return false;
    for (int32_t slot : {Data_Character_Valkyrie::EquipmentSlot0, Data_Character_Valkyrie::EquipmentSlot1})
    {
        const auto piece = v.GetEquipment(slot);
        if (!piece || !piece->IsMaxLevel())
            return false;
    }
    return v.Grade() == Type_ValkyrieGrade::R || v.Grade() == Type_ValkyrieGrade::SR;
}

std::vector<std::shared_ptr<Data_Character_Valkyrie>> UIWorkshop_Trans_Character_List::Candidates(const Data_User& user)
{
    std::vector<std::shared_ptr<Data_Character_Valkyrie>> out;
    for (const auto& valkyrie : user.Valkyries())
        if (valkyrie && IsCandidate(*valkyrie))
            out.push_back(valkyrie);
    // Higher grade first, then higher id. R 30, SR 10 and SR 20 come out as SR 20, SR 10, R 30.
    std::sort(out.begin(), out.end(),
              [](const auto& a, const auto& b)
              {
                  if (a->Grade() != b->Grade())
                      return a->Grade() > b->Grade();
                  return a->ID() > b->ID();
              });
    return out;
}

void UIWorkshop_Trans_Character_List::Rebuild(bool clearSelection)
{
    // Without a model nothing changes, neither the cards nor the empty notice.
    if (!_userData)
        return;
    _shown = Candidates(*_userData);
    kit::Show(EmptyValkyrie, _shown.empty());
    // Every pooled item keeps its own copy of the chosen id, so all are reset, and this is done
    // before Fill hands out the new entries. Otherwise an item could still frame the heroine just
    // transcended.
    if (clearSelection)
        for (const auto& item : Pool())
            if (auto* candidate = dynamic_cast<UIWorkshop_Trans_Character_List_Item*>(item.Get()))
                candidate->SelectedID = 0;
    DataList entries;
    for (const auto& valkyrie : _shown)
        entries.emplace_back(std::make_shared<UIWorkshop_Trans_Character_List_Item::SlotInfo>(
            UIWorkshop_Trans_Character_List_Item::SlotInfo{valkyrie}));
    workshop_lists::Fill(*this, _create, SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(entries));
}
