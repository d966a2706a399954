/*
 * Drives the pass window through messages. Start announces the Reward tab if no tab message came
 * first, then requests the achievements. OnMessage notes tab messages in _tapSelected and answers
 * a purchase of the pass with the result popup.
 */
#include "missions/UIVeltraPass.h"

#include <memory>

#include "core/ID_ShopGoods.h"
#include "core/Msg_DeliveryData.h"
#include "missions/UIAchievementTabList.h"
#include "net/Packet_Achievements.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"

// Window ----------------------------------------------------------------------------------------

void UIVeltraPass::AwakeImpl()
{
    UIBase::AwakeImpl();
}

void UIVeltraPass::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Shop_Commodity);
    AddListener(MessageID::Event_VeltraPath_OnClick_Tap);
}

void UIVeltraPass::Start()
{
    // The flag is set in OnMessage, so a tab message handled before Start suppresses this default.
    if (!_tapSelected)
        SendMessageImmediate(MessageID::Event_VeltraPath_OnClick_Tap, Tap::Reward);
    PostPacket(*this, std::make_shared<Network::Packet_Achievements>());
}

void UIVeltraPass::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_VeltraPath_OnClick_Tap)
    {
        _tapSelected = true;
        return;
    }
    if (msgID != MessageID::Response_Shop_Commodity)
        return;
    const auto* product = data.As<std::string>();
    const auto row = Table_Manager::Instance().GetData<Table_Shop>(ID_ShopGoods::VeltraPass);
    // The product must equal the store id in the pass's own shop row. The test for an empty
    // product keeps it from matching a row whose product_id is empty too.
    if (product == nullptr || product->empty() || !row || row->product_id != *product)
        return;
    SendMessage(MessageID::Call_UI_Push, std::string("UIShop_ResultPopup"));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                engine::Payload(std::make_shared<Msg_DeliveryData>(MessageID::Event_Shop_Result_First,
                                                                   ID_ShopGoods::VeltraPass)));
}
