/*
 * Gates taps on the redeal button, turns an accepted one into an item-use request and redeals once
 * the reply comes back. Battle messages keep the state that OnClickImpl tests: the redeals used,
 * whether a card or blank mark was set this turn, and the cover of automatic play. Request raises
 * _receiveRequest and keeps the packet; the matching reply in OnMessage runs ReceiveCardAgain, and
 * Event_Battle_ReceiveCardAgainEnd lowers the flag. A tutorial command enters ReceiveCardAgain
 * directly, so it posts no packet.
 */
#include "battle/cards/info/UIBattle_Button_ReceiveCardAgain.h"

#include <string>

#include "battle/CharacterGroupID.h"
#include "analytics/GameAnalyticsManager.h"
#include "core/ID_Item.h"
#include "core/Msg_Popup.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "net/Packet_ItemUse.h"

void UIBattle_Button_ReceiveCardAgain::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    if (engine::GameObject* cover = Disable.Get())
        cover->SetActive(false);
    UpdateType();
}

void UIBattle_Button_ReceiveCardAgain::Start()
{
    // The button must go on hearing messages while its object is inactive, since
    // Event_Battle_BeginTeamTurn is what shows it again.
    GameObject().SetActive(false);
}

void UIBattle_Button_ReceiveCardAgain::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id :
         {MessageID::Call_Battle_Stage_Ready, MessageID::Call_PvPBattle_Ready, MessageID::Call_Battle_Maze_Ready,
          MessageID::Call_Battle_Tutorial_Ready, MessageID::Event_Battle_BeginTeamTurn,
          MessageID::Event_Battle_BeginTeamAction, MessageID::Event_Battle_SelectionCard, MessageID::Event_Battle_MoveCard,
          MessageID::Event_Battle_SelectionBlankSlot_On, MessageID::Event_Battle_SelectionBlankSlot_Off,
          MessageID::Call_Battle_SelectionCardReset, MessageID::Event_Battle_AutoPlay, MessageID::Call_Tutorial_CardAgain,
          MessageID::Response_Net_Packet, MessageID::Response_Net_Error, MessageID::Event_Battle_ReceiveCardAgainEnd})
        AddListener(id);
}

void UIBattle_Button_ReceiveCardAgain::SetUserData(std::shared_ptr<Data_User>)
{
    // The model the base keeps is read at each tap.
}

void UIBattle_Button_ReceiveCardAgain::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Battle_Stage_Ready:
    case MessageID::Call_PvPBattle_Ready:
    case MessageID::Call_Battle_Maze_Ready:
    case MessageID::Call_Battle_Tutorial_Ready:
        _count = 0;
        // Set before UpdateType, which can clear _enable but does not set it.
        _enable = true;
        UpdateType();
        break;
    case MessageID::Event_Battle_BeginTeamTurn:
        // The other side's turn begin changes neither the flags nor the visibility.
        if (const int32_t* group = data.As<int32_t>(); group != nullptr && *group == CharacterGroupID::Ally)
        {
            _selectionCard = false;
            _lockCard = 0;
            GameObject().SetActive(true);
        }
        break;
    case MessageID::Event_Battle_BeginTeamAction:
        GameObject().SetActive(false);
        break;
    case MessageID::Event_Battle_SelectionCard:
    case MessageID::Event_Battle_MoveCard:
        _selectionCard = true;
        break;
    case MessageID::Event_Battle_SelectionBlankSlot_On:
        // A count rather than a flag: with two marks set and one removed it is 1, and the redeal
        // stays blocked.
        ++_lockCard;
        break;
    case MessageID::Event_Battle_SelectionBlankSlot_Off:
        --_lockCard;
        break;
    case MessageID::Call_Battle_SelectionCardReset:
        _selectionCard = false;
        _lockCard = 0;
        break;
    case MessageID::Event_Battle_AutoPlay:
        // In a tutorial either value takes the cover away, as the second operand is then false.
        if (const bool* on = data.As<bool>(); on != nullptr)
            if (engine::GameObject* cover = Disable.Get())
                cover->SetActive(*on && !TutorialDataManager::Instance().IsTutorialPlay);
        break;
    case MessageID::Call_Tutorial_CardAgain:
        if (TutorialDataManager::Instance().IsTutorialPlay)
            ReceiveCardAgain();
        break;
    case MessageID::Response_Net_Packet:
        // Only the reply to this button's own request redeals.
        if (_requestPacket && data.As<Network::Packet_Base>() == _requestPacket)
        {
            // Dropped before the redeal, so a second delivery of the same reply finds no packet
            // and does not redeal again. _receiveRequest stays true until the hand reports the
            // end.
            _requestPacket.reset();
            ReceiveCardAgain();
        }
        break;
    case MessageID::Response_Net_Error:
        if (_requestPacket && data.As<Network::Packet_Base>() == _requestPacket)
        {
            // No redeal follows a failure, so no end message would lower the flag. _count is
            // untouched, and the failed try costs none of the three.
            _requestPacket.reset();
            _receiveRequest = false;
        }
        break;
    case MessageID::Event_Battle_ReceiveCardAgainEnd:
        _receiveRequest = false;
        break;
    default:
        break;
    }
}

void UIBattle_Button_ReceiveCardAgain::OnClickImpl()
{
    // The silent checks come before the notices: a tap while the third redeal still runs shows
    // nothing, although _enable is already false.
    if (_receiveRequest || (Disable && Disable->ActiveSelf()))
        return;
    if (!_enable)
    {
        Toast(NoticeNoneLeft);
        return;
    }
    if (_selectionCard || _lockCard >= 1)
    {
        Toast(NoticeSelected);
        return;
    }
    if (_userData && _userData->GetItemCount(ID_Item::IngameSkillCardAgain) >= 1)
    {
        Request();
        return;
    }
    TextManager& texts = TextManager::Instance();
    auto popup = std::make_shared<Msg_Popup>();
    popup->YesText = texts.GetText("ui_ok");
    popup->NoText = texts.GetText("ui_cancel");
    popup->Text = texts.GetText(NoticeConfirm);
    // The dialog may outlive the button, so the callback holds a Ref and gives up when it yields
    // null. Diamonds are read when the player answers, not when the dialog opens.
    popup->CallBack = [self = engine::Ref<UIBattle_Button_ReceiveCardAgain>(this)](bool yes, int32_t) {
        UIBattle_Button_ReceiveCardAgain* button = self.Get();
        if (!yes || button == nullptr)
            return;
        if (!button->_userData || button->_userData->Diamond() < 1)
            button->SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackDiamond);
        else
            button->Request();
    };
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_YesNo, engine::Payload(std::move(popup)));
}

void UIBattle_Button_ReceiveCardAgain::Request()
{
    // Raised before the deferred send, so a second tap in the same frame is already refused.
    _receiveRequest = true;
    GameAnalyticsManager::Instance().Request_ItemID = ID_Item::IngameSkillCardAgain;
    auto packet = std::make_shared<Network::Packet_ItemUse>(ID_Item::IngameSkillCardAgain);
    packet->RequestData()->quantity = 1;
    // Replies are matched by this pointer and not by item id, so another request for the same item
    // is not mistaken for this one.
    _requestPacket = packet;
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
}

void UIBattle_Button_ReceiveCardAgain::ReceiveCardAgain()
{
    // The units' awakening points are reset before the hand and the bar hear the deferred call.
    SendMessageImmediate(MessageID::Event_Battle_ResetCardList);
    SendMessage(MessageID::Call_Battle_ReceiveCardAgain);
    // Counted at the redeal and not at the request, so a tutorial redeal uses up one of the three
    // as well.
    ++_count;
    UpdateType();
}

void UIBattle_Button_ReceiveCardAgain::UpdateType()
{
    if (_count >= MaxCount)
        _enable = false;
    engine::GameObject* marks = Count.Get();
    if (marks == nullptr)
        return;
    // Mark i shows while i is below _count: with two redeals used, children 0 and 1 show and child
    // 2 is hidden.
    for (size_t i = 0; i < marks->ChildCount(); ++i)
    {
        engine::GameObject* redeal = marks->GetChild(i);
        if (redeal != nullptr && redeal->ChildCount() > 0)
            redeal->GetChild(0)->SetActive(static_cast<int32_t>(i) < _count);
    }
}

void UIBattle_Button_ReceiveCardAgain::Toast(const char* key)
{
    SendMessageImmediate(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText(key));
}
