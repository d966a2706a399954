/*
 * Builds the recommended strip from the shop table. SetListInfo picks the rows with recommend 1,
 * pairs them with the user's purchase counts, orders them by StripSoldOut and wraps them as the
 * LobbyPackage entries that the cells read. The whole strip is rebuilt on each call, so _entries
 * matches the last fill.
 */
#include "shop/UIShopWindow_Lobby_List.h"

#include <algorithm>
#include "core/SaveManager.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "shop/GachaShared.h"
#include "shop/ShopKeeperParts.h"
#include "shop/UIShopGoodsList.h"
#include "shop/UIReShopWIndow_GenericListItem.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Repeat_goods.h"
#include "tables/Table_Shop.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using namespace shop_goods;
} // namespace

// With a sell_count of 3, a count of 2 is still on sale and a count of 3 is sold out.
bool UIShopWindow_Lobby_List::StripSoldOut(const Table_Shop& row, int32_t count)
{
    return count >= row.sell_count;
}

void UIShopWindow_Lobby_List::AwakeImpl()
{
    UIListHorizontal::AwakeImpl();
    _addContentSizeX = KeeperExtraScrollWidth;
}

void UIShopWindow_Lobby_List::SetListInfo(const std::shared_ptr<Data_User>& userData)
{
    // A null model leaves the previous strip and _entries as they are.
    if (!userData)
        return;
    // The purchase count is needed just for the ordering. LobbyPackage does not carry it, so the
    // cell asks the user model for it again.
    std::vector<shop_goods::PackageInfo> plain;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop>())
        if (row->recommend == 1)
            plain.push_back({row, userData, userData->GetShopPurchaseCount(row->id), false});
    plain = Ordered(std::move(plain),
                    [](const shop_goods::PackageInfo& e) { return StripSoldOut(*e.TableShop, e.Count); });
    _entries.clear();
    for (const auto& entry : plain)
        _entries.push_back(std::make_shared<LobbyPackage>(LobbyPackage{entry.TableShop, userData}));
    Reset();
    Set(KeeperFirstX, KeeperFirstY, KeeperSpaceX, 0, 1, ListData(_entries));
}
