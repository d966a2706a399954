#pragma once
// One goods card of the event point shop.

#include <cstdint>
#include <memory>

#include "engine/Payload.h"
#include "events/EventGoodsCard.h"

class Data_User;
class Table_Shop_select;

/// One goods card: its points, stock and price; sold-out, not-open and unaffordable goods
/// ignore taps.
class UIEventPanel_PumpkinShop_List_Item : public EventGoodsCard
{
public:
    struct Info : engine::PayloadObject
    {
        std::shared_ptr<const Table_Shop_select> TableData;
        int32_t PurchaseCount = 0;
        std::shared_ptr<Data_User> UserData;
    };

    void UpdateInfo() override;
    const std::shared_ptr<Info>& CurrentInfo() const { return _info; }

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<Info> _info;
};
