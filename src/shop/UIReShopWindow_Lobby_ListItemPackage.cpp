/*
 * Draws one booster entry and manages its new mark. UpdateInfo fills the widget, replaces the
 * price when the booster is sold out, and on the entry's first draw checks the saved list of seen
 * ids. The decision is kept in the shared entry and the frame number in the widget, which together
 * let a later content notice clear the mark without wiping one just set.
 */
#include "shop/UIReShopWindow_Lobby_ListItemPackage.h"

#include <algorithm>
#include "core/SaveManager.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "shop/GachaShared.h"
#include "shop/ShopKeeperParts.h"
#include "shop/UIShopGoodsList.h"
#include "shop/UIReShopWIndow_GenericListItem.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Repeat_goods.h"
#include "tables/Table_Shop.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using namespace shop_goods;

// The per-user list of goods ids already seen, by place type 1 to 7.
std::optional<SaveManager::Key> SeenKey(int32_t placeType)
{
    // Types outside the range have no saved list, so their goods get no new mark.
    if (placeType < 1 || placeType > 7)
        return std::nullopt;
    // Type 1 maps to New_ShopGoods_Special itself and type 7 to the key six places after it, so
    // these seven keys must stay consecutive and in place-type order.
    return static_cast<SaveManager::Key>(static_cast<int32_t>(SaveManager::Key::New_ShopGoods_Special) + placeType - 1);
}
} // namespace

void UIReShopWindow_Lobby_ListItemPackage::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(M::Call_ContentNotice_Update);
}

void UIReShopWindow_Lobby_ListItemPackage::OnMessage(MessageID msgID, MessageListener* sender,
                                                     const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID != M::Call_ContentNotice_Update)
        return;
    // A notice from the frame in which the mark was decided is ignored: decided in frame 100, the
    // mark survives a notice in frame 100 and is hidden by one in frame 101.
    if (const auto info = _data.As<PackageInfo>(); info && info->NewCheck && engine::Time::FrameCount() > _decidedFrame)
        kit::Show(NewMark, false);
}

std::string UIReShopWindow_Lobby_ListItemPackage::RemainPackageTime(int32_t id, const Data_User& userData)
{
    // The first subscription with a matching id wins.
    for (const auto& subscription : userData.SubscriptionInfos())
        if (subscription.subscription_id == id)
            return RemainingText(std::chrono::seconds(subscription.expires));
    return {};
}

void UIReShopWindow_Lobby_ListItemPackage::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    const auto info = _data.As<PackageInfo>();
    if (!info || !info->TableShop)
        return;
    const Table_Shop& row = *info->TableShop;
    kit::Show(Best, row.recommend == 1);
    kit::SetText(TMP_Name, TextManager::Instance().GetText(row.name));
    kit::SetText(TMP_Value, PriceText(row));
    PlaceIconFx(IconPref.Get(), row.image_file);
    if (Dia)
    {
        Dia->GameObject().SetActive(row.money_type != 0);
        if (row.money_type != 0)
            Dia->Set(row.money_type, 0, 0, false, false);
    }
    kit::Show(Event, info->UserData && DoubleBonus(row, *info->UserData));
    // Boosters show their delivery period here; goods of other place types show their purchase
    // limit.
    if (TMP_EnableCount)
        TMP_EnableCount->SetText(row.place_type == KeeperBoosterPlace ? BoosterPeriodText(info->TableRepeat_good.get())
                                                                : LimitText(row, info->Count));
    kit::Show(SoldOuts, info->IsBoosterSouldOut);
    SetButtonEnable(!info->IsBoosterSouldOut);
    // Overwrites the price set above. An active booster shows its remaining time, or an empty text
    // when the repeat row or user data is absent; an inactive one shows a notice text.
    if (info->IsBoosterSouldOut)
    {
        if (info->IsActive)
            kit::SetText(TMP_Value, info->TableRepeat_good && info->UserData
                                   ? RemainPackageTime(info->TableRepeat_good->id, *info->UserData)
                                   : std::string());
        else
            kit::SetText(TMP_Value, TextManager::Instance().GetText("ui_shop_notice_1"));
    }
    // The deliveries as type icons: the first, the second, then the third for every further cell.
    if (const auto repeat = RepeatRow([&](const Table_Repeat_goods& r) { return r.name == row.name; }))
        for (size_t k = 0; k < ThumnailItem.size(); ++k)
            if (auto* slot = ThumnailItem[k].Get())
            {
                // Cell 0 takes the first type, cell 1 the second, and cells 2, 3 and beyond all
                // take the third.
                const int32_t type = k == 0 ? repeat->repeat_goods_type : k == 1 ? repeat->repeat_goods_type1
                                                                                 : repeat->repeat_goods_type2;
                slot->Set(type, 0, 0, false, false);
            }
    // NewCheck belongs to the entry, not the widget, so redrawing the same entry skips this block
    // and does not look at the saved list again.
    if (!info->NewCheck)
    {
        info->NewCheck = true;
        _decidedFrame = engine::Time::FrameCount();
        kit::Show(NewMark, false);
        if (const auto key = SeenKey(row.place_type))
        {
            const std::string id = std::to_string(row.id);
            // The id is saved as soon as the mark is shown, so a goods is new only once: for id 12
            // the first draw finds no "12", shows the mark and stores it, and an entry built later
            // finds it and stays unmarked.
            if (!SaveManager::ContainsStringListItem(*key, id))
            {
                kit::Show(NewMark, true);
                SaveManager::AddStringListItem(*key, id);
            }
        }
    }
}

void UIReShopWindow_Lobby_ListItemPackage::OnClickImpl()
{
    const auto info = _data.As<PackageInfo>();
    // Uses the same heroine gate as the generic goods widget.
    if (info && info->TableShop)
        UIReShopWIndow_GenericListItem::OpenDetail(*this, info->TableShop, info->UserData.get());
}
