/*
 * Wraps each found guild in its own payload, sharing one user model and one waiting flag, and lays
 * the payloads out as rows. An empty result takes the same path and leaves no payloads in the
 * list.
 */
#include "guild/UIGuild_ListSearch.h"

#include "core/Msg_DeliveryData.h"
#include "game/GameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "model/GameUtil_Rules.h"
#include "net/GuildPacket_Join.h"
#include "ui/kit/Helpers.h"

// The list ---------------------------------------------------------------------------------------

void UIGuild_ListSearch::SetSearchList(const std::vector<Network::SearchGuildInfo>& guilds,
                                       std::shared_ptr<Data_User> userData, bool isWaiting)
{
    DataList rows;
    for (const auto& guild : guilds)
    {
        auto info = std::make_shared<UIGuild_List_ItemSearch::SearchInfo>();
        info->GuildInfo = guild;
        info->UserData = userData;
        info->IsWaiting = isWaiting;
        rows.emplace_back(std::move(info));
    }
    CreateSlots(std::move(rows));
}

void UIGuild_ListSearch::CreateSlots(DataList dataList)
{
    // The copy comes before the move into Set, after which dataList can no longer be relied on for
    // Rows().
    _listInfo = dataList;
    Reset();
    Set(353.9f, -54.4f, 0.0f, 105.6f, 1, std::move(dataList));
}

void UIGuild_ListSearch::Clear()
{
    _listInfo.clear();
    Reset();
}
