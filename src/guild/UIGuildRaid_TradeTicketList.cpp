/*
 * Paints one ticket row from values its owner has computed and reports a tap by index; the
 * selection mark moves only when Set is called again.
 */
#include "guild/UIGuildRaid_TradeTicketList.h"

#include "core/ID_Currency.h"
#include "game/GameUtil.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"

void UIGuildRaid_TradeTicketList::Set(int32_t index, int32_t itemId, int32_t shownCount, int32_t point, bool selected)
{
    _index = index;
    if (TradeSlot)
        TradeSlot->Set(ID_Currency::Item, itemId, shownCount, true, false);
    kit::SetText(GetPointText, "x" + GameUtil::ToNumberText(point));
    kit::Show(Selection, selected);
}

void UIGuildRaid_TradeTicketList::OnClickImpl()
{
    SendMessageImmediate(MessageID::Event_Call_TicketTrade_Selection, _index);
}
