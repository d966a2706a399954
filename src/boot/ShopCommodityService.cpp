/*
 * Turns a purchase request from the bus into one store purchase at a time. OnMessage filters the
 * request, Buy checks the product against the shop table and marks it in `_buying`, and Update
 * polls the store, whose callback clears the mark and posts the answer.
 */
#include "boot/ShopCommodityService.h"

#include "core/LogManager.h"
#include "core/MessageManager.h"
#include "game/GameDefine.h"
#include "game/TextManager.h"
#include "engine/Ref.h"
#include "platform/Store.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"

void ShopCommodityService::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Request_Shop_Commodity);
}

void ShopCommodityService::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Request_Shop_Commodity)
        return;
    // Tested before the payload, so even a malformed request gets the toast while purchases are
    // off.
    if (GameDefine::Instance().ServerSetting.disable_iap)
    {
        MessageManager::SendMessage(MessageID::Call_Popup_ShowToast,
                                    engine::Payload(TextManager::Instance().GetText("ui_shop_serviceoff_msg")));
        return;
    }
    if (const auto* productId = data.As<std::string>())
        Buy(*productId);
}

void ShopCommodityService::Buy(const std::string& productId)
{
    // Shop rows may have an empty product_id, which an empty request would otherwise match.
    if (productId.empty())
        return;
    bool found = false;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop>())
        if (row->product_id == productId)
        {
            found = true;
            break;
        }
    if (!found)
        return;
    // A request during a purchase is logged and dropped, not queued.
    if (!_buying.empty())
    {
        LogManager::LogError("ShopCommodityService: " + productId + " asked while " + _buying + " is being bought");
        return;
    }
    // Set before the store is called, so an outcome reported within the call still clears it.
    _buying = productId;
    // The callback may outlive this component; the reference then tests false, yet a completed
    // purchase is still answered.
    engine::Ref<ShopCommodityService> self(this);
    platform::Store::Current().Buy(productId, [self, productId](platform::Store::Outcome outcome) {
        if (self)
            self->_buying.clear();
        if (outcome == platform::Store::Outcome::Completed)
            MessageManager::SendMessage(MessageID::Response_Shop_Commodity, engine::Payload(productId));
    });
}

void ShopCommodityService::Update()
{
    platform::Store::Current().Poll();
}
