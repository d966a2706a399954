/*
 * Resolves the row number in a result message, fills the header at once and leaves the goods cells
 * and buttons to the opening animation. ShowItems and the last step of Update both wait for
 * _shopInfo, so an animation event that comes before the message is made up for once the clip is
 * over. One-way flags make sure the cells are filled once and the polling in Update ends.
 */
#include "shop/UIShop_Result_List.h"

#include "shop/UIShop_Result_List_Item.h"
#include "core/ID_Currency.h"
#include "core/Type_Navigation.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "resources/ResourceLoad.h"
#include "shop/GachaShared.h"
#include "shop/UIShopGoodsList.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Repeat_goods.h"
#include "tables/Table_Shop.h"
#include "ui/NavigationTabs.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
} // namespace

void UIShop_Result_List::AwakeImpl()
{
    // Buttons and cells start hidden; ShowItems later activates just the cells it uses, so spare
    // ones stay out of sight.
    MessageListener::AwakeImpl();
    kit::Show(Buttons, false);
    if (Parent)
        for (size_t i = 0; i < Parent->ChildCount(); ++i)
            Parent->GetChild(i)->SetActive(false);
}

void UIShop_Result_List::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(M::Event_Shop_Result);
    AddListener(M::Event_Shop_Result_First);
    shop_goods::BindClick(Button_Locker.Get(), this, &UIShop_Result_List::OnClickLocker);
    shop_goods::BindClick(Button_Exit.Get(), this, &UIShop_Result_List::OnClickExit);
}

void UIShop_Result_List::OnDestroyImpl()
{
    MessageListener::OnDestroyImpl();
    MessageManager::SendMessage(M::Call_Net_PurchaseInfoUpdate);
}

void UIShop_Result_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != M::Event_Shop_Result && msgID != M::Event_Shop_Result_First)
        return;
    const auto* id = data.As<int32_t>();
    const auto row = id != nullptr ? Table_Manager::Instance().GetData<Table_Shop>(*id) : nullptr;
    // Without a number or a matching row there is nothing to show, so the popup closes itself.
    if (!row)
    {
        SendMessage(M::Call_UI_Pop);
        return;
    }
    SetGoodsInfo(row);
    // Kept for OnClickLocker, which picks its way to the vault by it; the first-result variant
    // also plays no opening sound here.
    _isFirst = msgID == M::Event_Shop_Result_First;
    if (!_isFirst)
        SendMessage(M::Call_Audio_PlayFX, Audio::ui_effect_pop_open);
}

void UIShop_Result_List::SetGoodsInfo(const shop_goods::Row& row)
{
    if (TMP_Name)
        TMP_Name->SetText(TextManager::Instance().GetText(row->name));
    shop_goods::PlaceIconFx(Image_Good.Get(), row->image_file);
    _shopInfo = row;
    // Only goods with instant_get 0 offer the vault button.
    kit::Show(LockerButton, row->instant_get == 0);
}

void UIShop_Result_List::Update()
{
    MessageListener::Update();
    if (!_animationPlay)
        return;
    // A normalized time above 1 means the clip has played through. A screen without an animator
    // counts as ended, so it still gets its goods and buttons.
    const bool ended = !Animator || Animator->GetCurrentAnimatorStateInfo(0).normalizedTime > 1.0f;
    if (!ended)
        return;
    // A clip that raised no "ShowItems" fills the cells at its end.
    if (_shopInfo && !_itemsShown)
        ShowItems();
    // The clip may end before the message arrives; _animationPlay then stays true and the next
    // frame tries again.
    if (!_shopInfo)
        return;
    kit::Show(Buttons, true);
    _animationPlay = false;
}

// Gathers the three numbered column groups into parallel lists: index i names the same goods in
// all three, so they must keep equal lengths.
void UIShop_Result_List::RepeatList(const Table_Repeat_goods& row)
{
    _shopRepeatInfo.goodcheckTypes = {row.repeat_goods_type, row.repeat_goods_type1, row.repeat_goods_type2};
    _shopRepeatInfo.goodcheckIds = {row.repeat_goods_id, row.repeat_goods_id1, row.repeat_goods_id2};
    _shopRepeatInfo.goodcheckCounts = {row.repeat_goods_count, row.repeat_goods_count1, row.repeat_goods_count2};
    _repeatIcon = row.repeat_reward_icon;
}

void UIShop_Result_List::ShowItems()
{
    if (!_shopInfo || !Parent || _itemsShown)
        return;
    // Set before filling, so the animation event and the fallback in Update can't both fill the
    // cells.
    _itemsShown = true;
    const auto goods = shop_goods::GoodsOf(*_shopInfo);
    const auto cell = [&](size_t k) -> UIShop_Result_List_Item* {
        if (k >= Parent->ChildCount())
            return nullptr;
        engine::GameObject* child = Parent->GetChild(k);
        child->SetActive(true);
        return child->GetComponent<UIShop_Result_List_Item>();
    };
    // The first goods decides the layout, so GoodsOf has to return at least one entry.
    if (goods.front().type != ID_Currency::Booster)
    {
        // The cell index follows the goods index: counts 5, 0, 3 fill cells 0 and 2 and leave cell
        // 1 hidden.
        for (size_t k = 0; k < goods.size() && k < Parent->ChildCount(); ++k)
            if (goods[k].count > 0)
                if (auto* item = cell(k))
                    item->Set(goods[k].type, goods[k].id, goods[k].count);
        return;
    }
    // A booster: its daily deliveries first, then the other goods (cells kept in place).
    std::shared_ptr<const Table_Repeat_goods> repeat;
    // The delivery row is tied to the shop row by an equal expain value; the first match wins.
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Repeat_goods>())
        if (row->expain == _shopInfo->expain)
        {
            repeat = row;
            break;
        }
    size_t n = 0;
    if (repeat)
    {
        RepeatList(*repeat);
        // n is also the offset for the remaining goods: with a delivery row it is 3, so goods[1]
        // lands in cell 3; without one it is 0 and goods[1] takes cell 0.
        n = _shopRepeatInfo.goodcheckTypes.size();
        for (size_t i = 0; i < n; ++i)
            if (auto* item = cell(i))
                item->Set(_shopRepeatInfo.goodcheckTypes[i], _shopRepeatInfo.goodcheckIds[i],
                          _shopRepeatInfo.goodcheckCounts[i], _repeatIcon);
    }
    // Starts at goods[1], since the booster entry itself gets no cell.
    for (size_t j = 0; j + 1 < goods.size(); ++j)
        if (goods[j + 1].count > 0)
            if (auto* item = cell(n + j))
                item->Set(goods[j + 1].type, goods[j + 1].id, goods[j + 1].count);
}

void UIShop_Result_List::OnClickLocker()
{
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    if (_isFirst)
    {
        // A first result was opened outside the shop window, so there is no tab to switch and it
        // has to navigate.
        SendMessageImmediate(M::Call_Navigation_Goto, Type_Navigation::Shop_Locker_Storage);
        return;
    }
    SendMessage(M::Call_UI_Pop);
    SendMessage(M::Event_Shop_Click_Tap, UIShopWindowTap::Locker);
}

void UIShop_Result_List::OnClickExit()
{
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(M::Call_UI_Pop);
}
