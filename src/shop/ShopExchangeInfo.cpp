/*
 * Flattens one table row and its player into an exchange entry, keeping both pointers beside the
 * copied numbers.
 */
#include "shop/ShopExchangeInfo.h"

#include "core/ID_Currency.h"
#include "model/Data_User.h"
#include "tables/Table_Item_exchange.h"
#include "tables/Table_Shop_exchange.h"

// Members initialize in declaration order, so `user` and `row` are read before the later
// initializers move them away. A null user gives 0 purchases; the row must not be null.
ShopExchangeInfo::ShopExchangeInfo(std::shared_ptr<Data_User> user, std::shared_ptr<const Table_Shop_exchange> row)
    : Type(Type_Exchange::Normal), SellType(row->sell_type),
      Purchase(user ? user->GetExchangeShopPurchaseCount(row->id) : 0), SellCount(row->sell_count),
      PriceType(row->price_type), PriceID(row->price_id), PriceValue(row->price_count), GoodsType(row->goods_type),
      GoodsID(row->goods_id), GoodsCount(row->goods_count), GoodsEvent(row->goods_event), UserData(std::move(user)),
      TableNormal(std::move(row))
{
}

// SellType, Purchase and SellCount keep their default 0, so SoldOut() is false for a fresh item
// entry.
ShopExchangeInfo::ShopExchangeInfo(std::shared_ptr<Data_User> user, std::shared_ptr<const Table_Item_exchange> row)
    : Type(Type_Exchange::Item), PriceType(ID_Currency::Item), PriceID(row->price_id), PriceValue(row->price_count),
      GoodsType(ID_Currency::Item), GoodsID(row->goods_id), GoodsCount(row->goods_count), UserData(std::move(user)),
      TableItem(std::move(row))
{
}
