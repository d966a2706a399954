#pragma once
// The seasonal exchange panels: five panels of the event window that sell one page of the
// exchange table for an event currency through the shop's trade popup. They are one family
// over a shared list and item; what sets the members apart is data (`EventTradeRules`).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "events/UIEventPanelBase.h"
#include "events/UIEventPanel_CommonTrade_List_Item.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListVertical.h"

class Table_Shop_exchange;
namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// How one member of the family lists, counts and shows its rows.
struct EventTradeRules
{
    /// How the purchases of a row are read from `exchange_shop_purchases2`.
    enum class Counting
    {
        RecordCount,  // the `count` of the first record of the row
        RecordNumber, // how many records name the row
    };
    /// The order of the rows.
    enum class Order
    {
        SoldOutOpenId, // not sold out first, then open before not open, then id
        SoldOutId,     // not sold out first, then id
        Table,         // table order
    };
    /// What the limit text shows.
    enum class Limit
    {
        Remaining,  // the number left ("∞" without limit)
        WithPeriod, // the row's limit and its period, whatever was bought
        Hidden,     // the number left, shown only for rows with a limit
    };

    const char* Name = "";
    /// The page listed; 0 takes the panel's template setting.
    int32_t Page = 0;
    /// The currency counted in the header and the affordability check; 0 takes the panel's
    /// template setting.
    int32_t Currency = 0;
    Order Ordering = Order::SoldOutOpenId;
    Counting ListCounting = Counting::RecordCount;
    Counting ItemCounting = Counting::RecordCount;
    Limit LimitText = Limit::Remaining;
    /// A row without limit (`sell_count` 0 or less) shows sold out and ignores taps.
    bool UnlimitedSoldOut = false;
    /// A row not yet open shows its cover with its text.
    bool Cover = true;
    /// The list's layout: first slot, spacing, lines.
    engine::Vector2 First{255, -51};
    engine::Vector2 Spacing{0, 100};
    int Lines = 1;

    static const EventTradeRules Common;
    static const EventTradeRules Halloween;
    static const EventTradeRules Summer;
    static const EventTradeRules Asirian;
    static const EventTradeRules Days100;

    /// The purchases of `row` in the player's records, counted as `counting` says.
    static int32_t Purchases(const Data_User* user, int32_t rowId, Counting counting);
};

/// One listed row, with the settings of the panel that lists it: each panel keeps its own
/// page and currency, so two panels of one window never show each other's page.
struct EventTradeSlotInfo : engine::PayloadObject
{
    std::shared_ptr<const Table_Shop_exchange> Table;
    std::shared_ptr<Data_User> UserData;
    bool SoldOut = false;
    int32_t PurchaseCount = 0;
    int32_t CurrencyID = 0;
    const EventTradeRules* Rules = &EventTradeRules::Common;
};

class UIEventPanel_HalloweenTrade_List_Item : public UIEventPanel_CommonTrade_List_Item
{
};
class UIEventPanel_Summer_ListItem : public UIEventPanel_CommonTrade_List_Item
{
};
class UIEventPanel_AsirianTrade_List_Item : public UIEventPanel_CommonTrade_List_Item
{
};

/// The slot records of a page and their layout, for either list direction.
struct EventTradeListing
{
    /// The records of `page` for `user` by `rules`, ordered.
    static std::vector<std::shared_ptr<EventTradeSlotInfo>> Records(const EventTradeRules& rules, int32_t page,
                                                                    int32_t currency,
                                                                    const std::shared_ptr<Data_User>& user);
};

/// The list of a member: rebuilt from scratch on every broadcast of the player model.
template <class ListBase> class EventTradeListOf : public ListBase
{
public:
    const EventTradeRules* Rules = &EventTradeRules::Common;
    int32_t Page = 0;
    int32_t Currency = 0;
    engine::Ref<engine::ui::Text> TMP_Count;

    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    /// Builds the records and lays the list out.
    void CreateList();
    /// Stores a non-null model, then builds.
    void CreateList(std::shared_ptr<Data_User> userData);
    void UpdateList() { CreateList(); }
    void CreateSlots(const std::vector<std::shared_ptr<EventTradeSlotInfo>>& infos);
    const std::vector<std::shared_ptr<EventTradeSlotInfo>>& Infos() const { return _infos; }

private:
    std::vector<std::shared_ptr<EventTradeSlotInfo>> _infos;
};

using UIEventPanel_CommonTrade_List = EventTradeListOf<UIListVertical>;
using UIEventPanel_100DaysShop_List = EventTradeListOf<UIListHorizontal>;

/// The common member: lists the page `ShopPageType` and counts the item `ItemID`, both set
/// on its template. The other members fix them by their rules.
class UIEventPanel_CommonTrade : public UIEventPanelBase
{
public:
    int32_t ItemID = 0;
    int32_t ShopPageType = 0;
    engine::Ref<UIEventPanel_CommonTrade_List> List;

    void SetUserDataPanel(std::shared_ptr<Data_User> userData) override;
    virtual const EventTradeRules& Rules() const { return EventTradeRules::Common; }
    /// The page and currency this panel lists, from its rules or its template.
    int32_t Page() const;
    int32_t Currency() const;
};
