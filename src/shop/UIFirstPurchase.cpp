/*
 * Drives the first-purchase offer popup through three stages: waiting for the checker, showing the
 * goods, and counting down. ShowItems and ShowDialog can be called by the opening clip, by
 * OnMessage or by Update, and a flag for each makes the first call that can do its work the only
 * one that counts. Update then ticks the seconds and pops the popup when they run out. OnClickBuy
 * only sends the product id; OnMessage closes the popup when the matching answer comes back.
 */
#include "shop/UIFirstPurchase.h"

#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop/InducementPurchaseChecker.h"
#include "shop/ShopGoods.h"
#include "shop/UIShopGoodsList.h"
#include "tables/Table_Shop.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIString.h"

namespace
{
using M = MessageID;
// Upper limit on the entries read from the offer's goods; later ones get no cell.
constexpr int32_t Contents = 8;
} // namespace

void UIFirstPurchase::AwakeImpl()
{
    UIBase::AwakeImpl();
    // The line stays hidden until ShowDialog switches it on.
    if (DialogText)
        DialogText->GameObject().SetActive(false);
}

void UIFirstPurchase::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(M::Event_Shop_FirstPurchase);
    AddListener(M::Response_Shop_Commodity);
    shop_goods::BindClick(Button_Buy.Get(), this, &UIFirstPurchase::OnClickBuy);
}

void UIFirstPurchase::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == M::Event_Shop_FirstPurchase)
    {
        _info = data.As<InducementPurchaseChecker>();
        // A clip that already ended before the checker came leaves the contents to now.
        if (ClipEnded())
        {
            ShowItems();
            ShowDialog();
        }
        return;
    }
    if (msgID != M::Response_Shop_Commodity)
        return;
    // Only the store's answer for this offer's product: another purchase's answer is not ours.
    const auto* product = data.As<std::string>();
    if (product == nullptr || product->empty() || !_info || !_info->TableGoods() ||
        _info->TableGoods()->product_id != *product)
        return;
    // The countdown is stopped before the pop is sent, so Update cannot ask for a second pop that
    // would hit another window.
    _isLeftTime = false;
    SendMessage(M::Call_UI_Pop);
    SendMessage(M::Call_UI_Push, std::string("UIShop_ResultPopup"));
    SendMessage(M::Call_UI_MessageAfterPush,
                engine::Payload(std::make_shared<Msg_DeliveryData>(M::Event_Shop_Result_First,
                                                                   _info->TableGoods()->id)));
}

// Without an animator the clip counts as ended, so the contents appear as soon as the checker is
// there. A normalizedTime of 1.0 is one full run of the state on layer 0.
bool UIFirstPurchase::ClipEnded() const
{
    return !Animator || Animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
}

void UIFirstPurchase::ShowItems()
{
    // Returning before the flag is set matters: a clip event that comes ahead of the checker does
    // nothing here, and Update tries again once _info is there.
    if (_itemsShown || !_info || !_info->TableGoods())
        return;
    _itemsShown = true;
    const Table_Shop& goods = *_info->TableGoods();
    if (TMP_Cost)
        TMP_Cost->SetText(goods.currency + goods.amount);
    if (TMP_Discount)
        TMP_Discount->SetText(TextManager::Instance().GetText("special_gift_box_string3"));
    _leftSecond = InducementPurchaseChecker::LeftSeconds();
    _deltaTime = 0.0f;
    _isLeftTime = true;
    DrawTime();
    // The price and the countdown are already set up at this point, so a popup without a list
    // still runs out and closes.
    if (!PareList)
        return;
    const auto contents = shop_goods::GoodsOf(goods);
    for (int32_t k = 0; k < Contents && k < static_cast<int32_t>(contents.size()); ++k)
    {
        const auto& content = contents[static_cast<size_t>(k)];
        // An entry with a count of zero gets no cell but still uses up its index: counts 5, 0, 3
        // give Slot_0 and Slot_2.
        if (content.count == 0)
            continue;
        engine::GameObject* slot = engine::Templates::Instantiate(Pre_Slot, PareList.Get());
        if (slot == nullptr)
            continue;
        slot->SetName("Slot_" + std::to_string(k));
        slot->Transform().SetLocalPosition({0, 0, 0});
        slot->Transform().SetLocalScale({1, 1, 1});
        if (auto* item = slot->GetComponent<UIFirstPurchase_Item>())
            item->Set(content.type, content.id, content.count);
    }
}

void UIFirstPurchase::ShowDialog()
{
    // Unlike ShowItems this needs no checker, so the clip can raise it at any time. The repeated
    // calls from Update end here.
    if (_dialogShown || !DialogText)
        return;
    _dialogShown = true;
    DialogText->GameObject().SetActive(true);
    DialogText->UpdateText();
}

void UIFirstPurchase::DrawTime()
{
    if (TMP_Time)
        TMP_Time->SetText(TextManager::Instance().GetText("special_gift_box_string4") + " : " +
                          GameUtil::ToTimeString_Type1(_leftSecond));
}

void UIFirstPurchase::Update()
{
    UIBase::Update();
    if (_info && ClipEnded())
    {
        ShowItems();
        ShowDialog();
    }
    if (!_isLeftTime)
        return;
    // Frame times add up until a whole second is reached, so the label is redrawn once per tick
    // and not on each frame.
    _deltaTime += engine::Time::DeltaTime();
    if (_deltaTime < 1.0f)
        return;
    _deltaTime = 0.0f;
    --_leftSecond;
    // At 1 second left the next tick gives 0 and closes the popup without drawing the zero.
    // Clearing the flag first keeps this to one pop.
    if (_leftSecond < 1)
    {
        _isLeftTime = false;
        SendMessageImmediate(M::Call_UI_Pop);
        return;
    }
    DrawTime();
}

void UIFirstPurchase::OnClickBuy()
{
    if (!_info || !_info->TableGoods())
        return;
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(M::Request_Shop_Commodity, _info->TableGoods()->product_id);
}
