/*
 * Draws one goods entry and routes its click to the right popup. UpdateInfo reads the entry
 * attached to the widget and derives price, limit and sold-out state from the table row and the
 * purchase count. Later steps deliberately override earlier ones, so their order matters.
 * OpenDetail is static and takes the sender, which lets other goods widgets share the same gate.
 */
#include "shop/UIReShopWIndow_GenericListItem.h"

#include "shop/UIShopGoodsList.h"
#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "shop/GachaShared.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using namespace shop_goods;

constexpr int32_t BoosterPlace = 7;
} // namespace

void UIReShopWIndow_GenericListItem::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    const auto info = _data.As<PackageInfo>();
    if (!info || !info->TableShop)
        return;
    const Table_Shop& row = *info->TableShop;
    kit::Show(Best, row.recommend == 1);
    kit::Show(Deco, row.place_type == 6);
    kit::SetText(TMP_Name, TextManager::Instance().GetText(row.name));
    // Money type 0 shows the row's currency and amount joined; other types show the plain price
    // number.
    kit::SetText(TMP_Value, row.money_type != 0 ? std::to_string(row.price) : row.currency + row.amount);
    PlaceIconFx(IconPref.Get(), row.image_file);
    // Only money type 1 at price 0 counts as free; price 0 in another type still shows "0" with
    // its icon.
    const bool free = row.money_type == 1 && row.price == 0;
    if (Dia)
    {
        Dia->GameObject().SetActive(row.money_type != 0 && !free);
        if (row.money_type != 0 && !free)
            Dia->Set(row.money_type, 0, 0, false, false);
    }
    if (free)
        kit::SetText(TMP_Value, TextManager::Instance().GetText("ui_free"));
    kit::Show(Event, info->UserData && DoubleBonus(row, *info->UserData));
    if (TMP_EnableCount)
    {
        TMP_EnableCount->GameObject().SetActive(row.sell_count != 0);
        TMP_EnableCount->SetText(LimitText(row, info->Count));
    }
    const bool soldOut = LimitReached(row, info->Count);
    kit::Show(SoldOuts, soldOut);
    SetButtonEnable(!soldOut);
    // Must follow the general sold-out step: a booster that is sold out hides the overlay again
    // but keeps its button disabled.
    if (row.place_type == BoosterPlace && info->IsBoosterSouldOut)
    {
        kit::Show(SoldOuts, false);
        SetButtonEnable(false);
    }
    // Marks a free goods with claims left: with sell_count 3 the mark shows at Count 2 and is gone
    // at Count 3. Unlimited rows, with sell_count 0, do not get it.
    kit::Show(NewMark, free && row.sell_count != 0 && info->Count < row.sell_count);
}

void UIReShopWIndow_GenericListItem::OpenDetail(MessageListener& sender, const Row& row, const Data_User* userData)
{
    // An id below 1 means no heroine is needed. Otherwise the gate stays closed when the user data
    // is null, the heroine is not found or she is not enabled.
    bool allowed = row->need_tavrin_id < 1;
    if (!allowed && userData != nullptr)
        if (const auto heroine = userData->GetValkyrie(row->need_tavrin_id))
            allowed = heroine->IsEnable();
    const char* popup = allowed ? "UIShopDetail_PopUp" : "UIShop_Lack_Character_Popup";
    const M message = allowed ? M::Event_Shop_Production_Detail : M::Event_Shop_CharacterLack_Detail;
    sender.SendMessageImmediate(M::Call_UI_Push_Popup, std::string(popup));
    // The popup is pushed first; this message then carries the row wrapped in the message meant
    // for that popup.
    sender.SendMessageImmediate(M::Call_UI_MessageAfterPush,
                                engine::Payload(std::make_shared<Msg_DeliveryData>(message, engine::Payload(row))));
}

void UIReShopWIndow_GenericListItem::OnClickImpl()
{
    const auto info = _data.As<PackageInfo>();
    if (info && info->TableShop)
        OpenDetail(*this, info->TableShop, info->UserData.get());
}
