#include "missions/UIVeltraPass.h"

#include <memory>

#include "core/ID_ShopGoods.h"
#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "missions/UIAchievementTabList.h"
#include "model/Data_User.h"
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
    if (product == nullptr || product->empty() || !row || row->product_id != *product)
        return;
    SendMessage(MessageID::Call_UI_Push, std::string("UIShop_ResultPopup"));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                engine::Payload(std::make_shared<Msg_DeliveryData>(MessageID::Event_Shop_Result_First,
                                                                   ID_ShopGoods::VeltraPass)));
}

// Tab buttons -----------------------------------------------------------------------------------

void UIVeltraPass_Button_Tap::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
}

void UIVeltraPass_Button_Tap::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_VeltraPath_OnClick_Tap);
}

void UIVeltraPass_Button_Tap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_VeltraPath_OnClick_Tap)
        return;
    const auto* tap = data.As<UIVeltraPassTap>();
    if (tap == nullptr)
        return;
    if (Enable)
        Enable->SetActive(*tap == ButtonTap);
    if (Normal)
        Normal->SetActive(*tap != ButtonTap);
}

void UIVeltraPass_Button_Tap::OnClickImpl()
{
    SendMessage(MessageID::Event_VeltraPath_OnClick_Tap, ButtonTap);
}

// Tab windows -----------------------------------------------------------------------------------

void UIVeltraPassTapWindow::AwakeImpl()
{
    UIBase::AwakeImpl();
}

void UIVeltraPassTapWindow::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_VeltraPath_OnClick_Tap);
}

void UIVeltraPassTapWindow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_VeltraPath_OnClick_Tap)
        return;
    const auto* tap = data.As<UIVeltraPassTap>();
    if (tap == nullptr)
        return;
    if (*tap != Tap)
    {
        if (_windowObject)
            _windowObject->SetActive(false);
        return;
    }
    if (!_windowObject)
    {
        engine::GameObject* content = engine::Templates::Instantiate(WindowObject, &GameObject());
        if (content == nullptr)
            return;
        _windowObject = content;
        // The new content's screen objects take the model now, not at the next broadcast.
        SendMessageImmediate(MessageID::Event_Info_UserData, engine::Payload(MissionUser(*this, _userData)));
    }
    _windowObject->SetActive(true);
}
