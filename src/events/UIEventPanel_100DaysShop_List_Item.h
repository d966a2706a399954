#pragma once

#include <memory>

#include "events/EventGoodsCard.h"

struct EventTradeSlotInfo;

/// A goods card of the 100-days shop: a sold-out or unaffordable row shows its cover and
/// ignores taps.
class UIEventPanel_100DaysShop_List_Item : public EventGoodsCard
{
public:
    using Info = EventTradeSlotInfo;

    void UpdateInfo() override;
    const std::shared_ptr<Info>& CurrentInfo() const { return _info; }

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<Info> _info;
};
