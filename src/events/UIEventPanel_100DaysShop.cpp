/*
 * Prepares the goods list of the shop page and keeps the ticket text current. The ticket is not
 * fixed in code: both the list and the text take it from the page's rows through TicketID.
 */
#include "events/UIEventPanel_100DaysShop.h"

#include "events/UIEventPanel_CommonTrade.h"
#include "game/GameUtil.h"
#include "model/Data_User.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop_exchange.h"
#include "ui/kit/Helpers.h"

int32_t UIEventPanel_100DaysShop::TicketID()
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop_exchange>())
        if (row && row->page_type == EventTradeRules::Days100.Page)
            return row->price_id;
    return 0;
}

void UIEventPanel_100DaysShop::SetUserDataPanel(std::shared_ptr<Data_User> userData)
{
    // Copied, not moved, because the list still needs the pointer at the end.
    UIEventPanelBase::SetUserDataPanel(userData);
    UpdateInfo();
    if (!List)
        return;
    List->Rules = &EventTradeRules::Days100;
    List->Page = EventTradeRules::Days100.Page;
    List->Currency = TicketID();
    List->CreateList(std::move(userData));
}

void UIEventPanel_100DaysShop::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIEventPanelBase::UpdateUserData(userData);
    // A null update keeps the model already held, so the text can still be drawn.
    if (userData)
        _userData = std::move(userData);
    UpdateInfo();
}

void UIEventPanel_100DaysShop::UpdateInfo()
{
    if (!_userData)
        return;
    kit::SetText(Tickets, kit::Format("ui_100days_shop_ticket", GameUtil::ToNumberText(_userData->GetItemCount(TicketID()))));
}
