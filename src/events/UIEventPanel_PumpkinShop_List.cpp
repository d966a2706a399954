/*
 * Turns the select-shop table and the user's purchases into one record per row and passes the
 * records to the base list, which fills the goods cards. Both `CreateList` overloads end in
 * `CreateSlots`, where `_infos` is replaced and the list refilled. Purchases are counted afresh on
 * each rebuild, so counts and order change only when the list is created again.
 */
#include "events/UIEventPanel_PumpkinShop_List.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/ID_Currency.h"
#include "core/LogManager.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "model/Data_User.h"
#include "net/Packet_ShopEventPoint.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop_select.h"
#include "tables/Table_Shop_select_mileage.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/Helpers.h"

// List ----------------------------------------------------------------------------------------

std::vector<std::shared_ptr<UIEventPanel_PumpkinShop_List::Info>>
UIEventPanel_PumpkinShop_List::Records(const std::shared_ptr<Data_User>& user)
{
    // A repeated id means repeated purchases: {7, 7, 9} gives 2 for row 7 and 1 for row 9. Without
    // a user the map stays empty and each row counts 0.
    std::map<int32_t, int32_t> counts;
    if (user && user->ActivityInfo())
        for (const int32_t id : user->ActivityInfo()->event_shop_purchases)
            ++counts[id];
    std::vector<std::shared_ptr<Info>> infos;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop_select>())
    {
        if (!row)
            continue;
        auto info = std::make_shared<Info>();
        info->TableData = row;
        const auto found = counts.find(row->id);
        info->PurchaseCount = found == counts.end() ? 0 : found->second;
        // The card needs the user to tell whether the price can be paid.
        info->UserData = user;
        infos.emplace_back(std::move(info));
    }
    // Sold out last; table order otherwise.
    std::stable_partition(infos.begin(), infos.end(), [](const std::shared_ptr<Info>& info)
                          { return info->PurchaseCount != info->TableData->sell_count; });
    return infos;
}

void UIEventPanel_PumpkinShop_List::CreateList(std::shared_ptr<Data_User> userData)
{
    // A null user keeps the one set earlier, so the list can still be rebuilt.
    if (userData)
        _userData = std::move(userData);
    CreateList();
}

void UIEventPanel_PumpkinShop_List::CreateList()
{
    CreateSlots(Records(_userData));
}

void UIEventPanel_PumpkinShop_List::CreateSlots(const std::vector<std::shared_ptr<Info>>& infos)
{
    _infos = infos;
    Reset();
    UIListBase::Set(100, -103.65f, 200, 172, 2, DataList(_infos.begin(), _infos.end()));
}
