/*
 * Builds the rows of one enchant type for the piece and keeps their flags in step with the
 * player's choice. _slotInfos and the list data hold the same shared records, so a flag set here
 * reaches the screen once Redraw asks the items to update. The rows are rebuilt when the piece
 * changes; a pick or a shown success just alters flags.
 */
#include "heroine/UICharacterInfo_Equipment_Enchant_List.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Equipment.h"
#include "net/Record.h"
#include "tables/TableList.h"
#include "tables/Table_Enchant.h"
#include "ui/UIListItemBase.h"
#include "ui/kit/Helpers.h"

namespace
{

using M = MessageID;

} // namespace

void UICharacterInfo_Equipment_Enchant_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    for (MessageID id : EnchantChoice::Messages)
        AddListener(id);
    AddListener(M::Event_TextManager_ChangedLanguage);
}

void UICharacterInfo_Equipment_Enchant_List::OnMessage(MessageID msgID, MessageListener* sender,
                                                      const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID == M::Event_TextManager_ChangedLanguage)
    {
        // The row names come from the text manager, so a language change redraws them and leaves
        // the choice alone.
        Redraw();
        return;
    }
    // A reference, so the cases below read the row as Follow leaves it, not as it was before.
    const auto& picked = _choice.selected;
    switch (_choice.Follow(msgID, data))
    {
    case EnchantChoice::Change::Piece:
        Build(*_choice.equipment);
        break;
    case EnchantChoice::Change::Row:
        for (const auto& info : _slotInfos)
            info->Selected = info->EnchantTableData->id == picked->id;
        Redraw();
        break;
    // Flags change only on a success; a picked row with a type below 1 is marked without clearing
    // the others.
    case EnchantChoice::Change::Shown:
        if (!_choice.shownSuccess || !picked)
            break;
        // The picked row is applied in place of any other of its type.
        for (const auto& info : _slotInfos)
            if (info->EnchantTableData->id == picked->id)
                info->Applied = true;
            else if (picked->enchant_type >= 1 && info->EnchantTableData->enchant_type == picked->enchant_type)
                info->Applied = false;
        Redraw();
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_Enchant_List::Build(const Data_Equipment& equipment)
{
    // ListFor needs the user's data, so without it the list stays as it was.
    if (!_userData)
        return;
    _slotInfos.clear();
    DataList data;
    for (auto& info : enchant_rules::ListFor(equipment, *_userData, EnchantType))
    {
        _slotInfos.push_back(std::make_shared<enchant_rules::Info>(std::move(info)));
        data.emplace_back(_slotInfos.back());
    }
    kit::Show(EmptyNotice, _slotInfos.empty());
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
}

void UICharacterInfo_Equipment_Enchant_List::Redraw()
{
    ForEachItem([](UIListItemBase& item) {
        if (item.Index() >= 0)
            item.UpdateInfo();
    });
}
