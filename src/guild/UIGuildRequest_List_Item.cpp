/*
 * Fills one request row from its RequestInfo and sends the row's table position when tapped.
 * UpdateInfo keeps the entry in _info, and the tap handler tests the same Unlocked rule that drew
 * the lock, so picture and behaviour agree. The item never marks itself; the list sets Selected
 * and has the rows updated.
 */
#include "guild/UIGuildRequest_List_Item.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Guild.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Guild_request_info.h"
#include "ui/UISprite.h"
#include "guild/UIGuildRequest_List.h"
#include "model/Data_Character_Monster.h"

namespace
{
// An unknown guild or request row counts as locked. A stage that opens at level 5 stays locked at
// level 4.
bool Unlocked(const UIGuildRequest_List_Item::RequestInfo& info)
{
    return info.DataGuild && info.Table_Request &&
           info.DataGuild->Level() >= info.Table_Request->open_guild_lv;
}
} // namespace

void UIGuildRequest_List_Item::UpdateInfo()
{
    _info = Data().As<RequestInfo>();
    if (!_info || !_info->Table_Request)
        return;
    const Table_Guild_request_info& row = *_info->Table_Request;
    if (Image_Portrait)
    {
        // Without a boss Apply gets null. The portrait is hidden when nothing was drawn, so a
        // reused row does not go on showing the previous boss.
        const auto boss = _info->DataStage ? _info->DataStage->BossMonsterData() : nullptr;
        const bool drawn = ui_sprite::Apply(
            *Image_Portrait,
            boss ? ResourceLoad::GetCharacterPotraitImage(boss->ResourceKey().value_or(""), 0) : nullptr);
        Image_Portrait->GameObject().SetActive(drawn);
    }
    if (TMP_StageName && _info->DataStage)
        TMP_StageName->SetText(guild_rules::Text(_info->DataStage->NameKey));
    if (TMP_Cost)
        TMP_Cost->SetText("x" + std::to_string(row.cost_guild_coin));
    if (TMP_OpenCondition)
        TMP_OpenCondition->SetText(kit::Format("ui_open_condition_guild_level", row.open_guild_lv));
    const bool unlocked = Unlocked(*_info);
    kit::Show(Lock, !unlocked);
    if (Button)
        Button->SetInteractable(unlocked);
    // Without user data the row shows its coin cost.
    const bool free = _info->DataUser && UIGuildRequest_List::FreePlaysLeft(*_info->DataUser) > 0;
    kit::Show(Free, free);
    kit::Show(Cost, !free);
    kit::Show(Selected, _info->Selected);
}

void UIGuildRequest_List_Item::OnClickImpl()
{
    // A locked stage cannot be chosen.
    if (_info && Unlocked(*_info))
        SendMessage(MessageID::Event_Select_Guild_Request, _info->Index);
}
