/*
 * Copies the text key of the shop row carried by one message into the popup's label. The row is
 * read on arrival and not kept, so each such message must bring its own.
 */
#include "shop/UIShop_Lack_Popup_Character.h"

#include "core/ID_Currency.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/ui/Text.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "shop/UIShop_TradePopup.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Shop_exchange.h"
#include "ui/UICommonRewardSlot.h"

namespace
{
using M = MessageID;
} // namespace

void UIShop_Lack_Popup_Character::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(M::Event_Shop_CharacterLack_Detail);
}

void UIShop_Lack_Popup_Character::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != M::Event_Shop_CharacterLack_Detail)
        return;
    // A payload of another type or an unset label leaves the text as it was.
    if (const auto row = data.As<Table_Shop>(); row && InfoText)
        InfoText->SetText(TextManager::Instance().GetText(row->impossible_string));
}
