/*
 * Builds the booster entries from the shop table and the user's state, orders them and hands them
 * to the horizontal list. The ordering helper takes a smaller entry type, so each entry is reduced
 * for sorting and then matched back to its full form by table row. SetListInfo rebuilds everything
 * on each call.
 */
#include "shop/UIReShopWindow_Lobby_List.h"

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

void UIReShopWindow_Lobby_List::AwakeImpl()
{
    UIListHorizontal::AwakeImpl();
    _addContentSizeX = KeeperExtraScrollWidth;
}

void UIReShopWindow_Lobby_List::SetListInfo(const std::shared_ptr<Data_User>& userData)
{
    if (!userData)
        return;
    std::vector<PackageInfo> entries;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop>())
    {
        if (row->place_type != KeeperBoosterPlace)
            continue;
        const auto state = Booster(*row, *userData);
        PackageInfo entry;
        entry.TableShop = row;
        // The repeat row is found by equal expain text here, whereas the list item looks up its
        // thumbnails by name.
        entry.TableRepeat_good = RepeatRow([&](const Table_Repeat_goods& r) { return r.expain == row->expain; });
        entry.UserData = userData;
        entry.Count = userData->GetShopPurchaseCount(row->id);
        entry.IsBoosterSouldOut = state.soldOut;
        entry.IsActive = state.active;
        entries.push_back(entry);
    }
    // The shared order rule works on the goods lists' entry; the booster's state rides along.
    std::vector<shop_goods::PackageInfo> plain;
    for (const auto& entry : entries)
        plain.push_back({entry.TableShop, userData, entry.Count, entry.IsBoosterSouldOut});
    // The booster's own sold-out flag decides the order, not the purchase count.
    plain = Ordered(std::move(plain), [](const shop_goods::PackageInfo& e) { return e.IsBoosterSouldOut; });
    _entries.clear();
    for (const auto& ordered : plain)
        for (const auto& entry : entries)
            if (entry.TableShop == ordered.TableShop)
                _entries.push_back(std::make_shared<PackageInfo>(entry));
    Reset();
    Set(KeeperFirstX, KeeperFirstY, KeeperSpaceX, 0, 1, ListData(_entries));
}
