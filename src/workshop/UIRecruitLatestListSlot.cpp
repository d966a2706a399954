/*
 * Draws one past production per list cell and turns taps into messages, and also holds the Fill
 * method of the list. Fill wraps each entry in a shared pointer, and UpdateInfo later reads it
 * back from the cell's data. Both click handlers rely on what UpdateInfo stored and do nothing
 * without it.
 */
#include "workshop/UIRecruitLatestListSlot.h"

#include "workshop/UIRecruitLatestList.h"
#include <string>
#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_ItemInfo.h"
#include "core/Type_Contents.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UISprite.h"

namespace
{
using M = MessageID;

// The amount passed is 0 because the count spent is written to a separate text.
void ShowMaterial(const engine::Ref<UICommonRewardSlot>& slot, int32_t itemID)
{
    if (auto* s = slot.Get())
        s->Set(static_cast<int>(ID_Currency::Item), itemID, 0, false, false);
}
} // namespace

void UIRecruitLatestListSlot::UpdateInfo()
{
    _info = _data.As<Info>();
    // Cleared before the early return, so a cell without an entry cannot open the popup of an
    // earlier faction material.
    _factionRow.reset();
    if (!_info)
        return;
    if (auto* cell = CharacterSlot.Get())
    {
        cell->GameObject().SetActive(true);
        cell->Set(_info->ValkyrieGrade, _info->ValkyrieResourceKey, 0, 0);
    }
    _factionRow = Table_Manager::Instance().GetData<Table_Item>(_info->FactionID);
    if (auto* icon = FactionMaterialIcon.Get())
    {
        const auto name = _factionRow ? GameUtil::GetContentIconName(Type_ContentResources::Affiliation, _factionRow->affiliation)
                                      : std::nullopt;
        // The name is dereferenced only if there is one, and the icon stays hidden if its sprite
        // cannot be applied.
        icon->GameObject().SetActive(name && ui_sprite::Apply(*icon, ResourceLoad::GetIcon(*name)));
    }
    // Only logged: an entry with faction 0 still shows its heroine and counts.
    if (!_factionRow)
        engine::Log::Error("FactionID:" + std::to_string(_info->FactionID));
    ShowMaterial(BaseMaterial1Slot, ID_Item::PieceBase_Material_1);
    ShowMaterial(BaseMaterial2Slot, ID_Item::PieceBase_Material_2);
    ShowMaterial(BaseMaterial3Slot, ID_Item::PieceBase_Material_3);
    kit::SetText(FactionMaterial, std::to_string(_info->FactionMaterial));
    kit::SetText(BaseMaterial1, std::to_string(_info->BaseMaterial1));
    kit::SetText(BaseMaterial2, std::to_string(_info->BaseMaterial2));
    kit::SetText(BaseMaterial3, std::to_string(_info->BaseMaterial3));
    kit::SetText(InfoText, _info->ValkyrieName);
}

void UIRecruitLatestListSlot::OnClickImpl()
{
    if (!_info)
        return;
    // Sends a copy, so the receiver does not share the cell's entry.
    SendMessage(M::Event_Workshop_ValkyrieProduction_ProductionInfo, engine::Payload(std::make_shared<Info>(*_info)));
    SendMessage(M::Call_UI_Pop);
}

void UIRecruitLatestListSlot::OnClickFactionMaterial()
{
    if (!_factionRow)
        return;
    auto info = std::make_shared<Msg_ItemInfo>();
    info->CurrentcyID = static_cast<int32_t>(ID_Currency::Item);
    info->ItemID = _factionRow->id;
    // The popup is pushed first; the second message carries the item to deliver to it afterwards.
    SendMessage(M::Call_UI_Push_Popup, std::string("UIItemInfo"));
    SendMessage(M::Call_UI_MessageAfterPush, std::make_shared<Msg_DeliveryData>(M::Call_ItemInfo_Info, engine::Payload(info)));
}

void UIRecruitLatestList::Fill(const UIRecruitLatestListSlot::InfoList& entries)
{
    if (auto* scroll = FindScrollRect())
        scroll->SetMovementType(engine::ui::MovementType::Unrestricted);
    DataList data;
    data.reserve(entries.size());
    // The element type must match the one UpdateInfo asks for, or the cell would find no entry.
    for (const auto& entry : entries)
        data.emplace_back(std::make_shared<UIRecruitLatestListSlot::Info>(entry));
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
    // Brings the content back to its origin, undoing any earlier scrolling.
    if (auto* content = ContentWindow.Get())
        content->SetAnchoredPosition({0, 0});
    _count = static_cast<int>(entries.size());
}
