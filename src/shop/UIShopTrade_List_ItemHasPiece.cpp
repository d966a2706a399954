/*
 * Draws one cell of the owned list and moves avatars out of it by click. UpdateInfo only reads the
 * shared PieceInfo, while OnClickImpl lowers its count and posts Event_Shop_Trade_Add with the
 * same pointer, so nothing is copied between the lists.
 */
#include "shop/UIShopTrade_List_ItemHasPiece.h"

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

void UIShopTrade_List_ItemHasPiece::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    const auto piece = _data.As<PieceInfo>();
    if (!piece || !piece->CharData)
        return;
    const std::string owner = GameObject().Name();
    shop_trade_token::GradeImage(Image_GradeMark, Sprites_Mark, *piece->CharData, owner);
    shop_trade_token::GradeImage(Image_Frame, Sprites_Frame, *piece->CharData, owner);
    shop_trade_token::Portrait(Image_Portrait, *piece->CharData);
    if (TMP_Amount)
    {
        // With 5 avatars owned and CurAmount at 3, the label reads 3 in white and the mark below
        // shows, as Selected() is 2. At 0 the label turns to Color_AmountZero.
        TMP_Amount->SetText(std::to_string(piece->CurAmount));
        TMP_Amount->SetColor(piece->CurAmount < 1 ? Color_AmountZero : engine::Color::White());
    }
    kit::Show(Selected, piece->Selected() > 0);
}

void UIShopTrade_List_ItemHasPiece::OnClickImpl()
{
    const auto piece = _data.As<PieceInfo>();
    // Stops at zero, so CurAmount never goes negative here and Selected() cannot exceed OriAmount
    // through clicks.
    if (!piece || piece->CurAmount <= 0)
        return;
    --piece->CurAmount;
    SendMessage(M::Event_Shop_Trade_Add, engine::Payload(piece));
}
