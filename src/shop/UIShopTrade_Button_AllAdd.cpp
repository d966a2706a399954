/*
 * Sends Event_Shop_Trade_AllAdd with no payload when clicked, and makes itself available again
 * when Event_Shop_Trade_Release arrives.
 */
#include "shop/UIShopTrade_Button_AllAdd.h"

#include "shop/UIShopTradeToken.h"
#include "shop/UIShopTrade_List_HasPiece.h"
#include <algorithm>
#include "core/Msg_Popup_Reward.h"
#include "core/SaveManager.h"
#include "core/Type_ValkyrieGrade.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_HeroesSell.h"
#include "resources/ResourceLoad.h"
#include "shop/GachaShared.h"
#include "shop/UIShopGoodsList.h"
#include "tables/Table_Character.h"
#include "tables/Table_Decomposition.h"
#include "tables/Table_Manager.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using PieceInfo = UIShopTrade_List_HasPiece::PieceInfo;
using PiecePtr = std::shared_ptr<PieceInfo>;
} // namespace

void UIShopTrade_Button_AllAdd::AddMessageListener()
{
    // The base registers its own messages first, and OnMessage likewise hands each message to
    // UIButtonBase before looking for the release.
    UIButtonBase::AddMessageListener();
    AddListener(M::Event_Shop_Trade_Release);
}

void UIShopTrade_Button_AllAdd::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != M::Event_Shop_Trade_Release)
        return;
    // The dim is optional, so a button set up without one is still enabled again. The payload
    // isn't read: a release of any piece has the same effect.
    if (Dim)
        Dim->SetActive(false);
    SetButtonEnable(true);
}

void UIShopTrade_Button_AllAdd::OnClickImpl()
{
    // Without a list: the selection list changes nothing on it.
    SendMessage(M::Event_Shop_Trade_AllAdd);
}
