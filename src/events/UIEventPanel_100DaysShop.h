#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "events/UIEventPanelBase.h"
#include "events/UIEventPanel_CommonTrade.h"

namespace engine
{
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// The 100-days shop: a horizontal list of goods cards and the ticket text.
class UIEventPanel_100DaysShop : public UIEventPanelBase
{
public:
    engine::Ref<UIEventPanel_100DaysShop_List> List;
    engine::Ref<engine::ui::Text> Tickets;

    void SetUserDataPanel(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    /// The ticket text: the count of the first page-104 row's price item.
    void UpdateInfo();
    /// The currency of the shop: the price item of the page's first row, 0 without rows.
    static int32_t TicketID();
};
