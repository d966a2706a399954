/*
 * Draws one enchantment row from its shared record and turns a click into a pick or a toast.
 * UpdateInfo decides which state objects are active, and OnClickImpl reads those objects back
 * instead of the record's flags, so a click follows what was last drawn.
 */
#include "heroine/UICharacterInfo_Equipment_Enchant_ListItem.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/TextManager.h"
#include "heroine/EnchantWidgetsParts.h"
#include "net/Record.h"
#include "tables/Table_Enchant.h"
#include "ui/kit/Helpers.h"

namespace
{

using enchant_widgets::ShowIcon;
using enchant_widgets::Toast;

using M = MessageID;

} // namespace

void UICharacterInfo_Equipment_Enchant_ListItem::UpdateInfo()
{
    auto info = _data.As<Info>();
    if (!info || !info->EnchantTableData)
        return;
    const Table_Enchant& row = *info->EnchantTableData;
    const std::string name = row.enchant_name.empty() ? std::string() : TextManager::Instance().GetText(row.enchant_name);
    for (const auto& text : EncantNames)
        if (engine::ui::Text* t = text.Get())
            t->SetText(name);
    ShowIcon(Icon.Get(), row.enchant_image_name);
    kit::Show(Unacquired, info->Unacquired);
    // A row not owned shows only the Unacquired object, whatever its other flags say.
    if (info->Unacquired)
    {
        kit::Show(Normal, false);
        kit::Show(Applied, false);
        kit::Show(Selected, false);
        return;
    }
    // Normal and Selected exclude each other, while Applied can be on with either.
    kit::Show(Normal, !info->Selected);
    kit::Show(Applied, info->Applied);
    kit::Show(Selected, info->Selected);
}

void UICharacterInfo_Equipment_Enchant_ListItem::OnClickImpl()
{
    auto info = _data.As<Info>();
    if (!info || !info->EnchantTableData)
        return;
    if (Unacquired && Unacquired->ActiveSelf())
    {
        Toast(*this, TextManager::Instance().GetText(info->EnchantTableData->open_condition_txt));
        return;
    }
    // A row that is picked but not applied has both objects off, so clicking it again sends
    // nothing; an applied one sends its row each time.
    if ((Applied && Applied->ActiveSelf()) || (Normal && Normal->ActiveSelf()))
        SendMessage(M::Event_CharacterInfo_Equipment_SelectedEnchantItem, info->EnchantTableData);
}
