/*
 * Keeps a small window on the picked list item and offers a close and a detail action. A select
 * message stores the item and its heroine, shows the window and starts the placement; placing or
 * unselecting drops the item and hides the window. The detail action takes two steps: the click
 * asks for the change effect and raises `_moveReady`, and the report that the effect is shown
 * opens the info screen.
 */
#include "team/UITeamCharacterInfoButton.h"

#include <string>

#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "team/UITeamCharacterListSlot.h"

using kit::Show;

void UITeamCharacterInfoButton::AddMessageListener()
{
    for (MessageID id : {MessageID::Event_Team_SelectCharacter, MessageID::Event_Team_SelectionPlaceCharacter,
                         MessageID::Event_Team_UnselectionCharacter, MessageID::Event_ChangeAction_Showed})
        AddListener(id);
}

void UITeamCharacterInfoButton::Start()
{
    Show(Window, false);
    Show(CloseButton, false);
}

void UITeamCharacterInfoButton::Update()
{
    // Copying the position on each update makes the window follow an item that moves; without a
    // target it stays where it is.
    if (auto* target = _target.Get())
        GameObject().Transform().SetPosition(target->GameObject().Transform().Position());
}

void UITeamCharacterInfoButton::OnMessage(MessageID msgID, MessageListener* /*sender*/,
                                          const engine::Payload& data)
{
    switch (msgID)
    {
    case MessageID::Event_Team_SelectCharacter:
        // The reference, its object and the character info must all exist; otherwise the earlier
        // selection stays.
        if (auto item = data.As<engine::Ref<UITeamCharacterListSlot>>();
            item && item->Get() && item->Get()->CharacterInfo())
        {
            _target = *item;
            _selectionCharacterData = item->Get()->CharacterInfo()->ValkyrieData;
            // Moved before it is shown, so the window does not appear at its old place until the
            // next update.
            GameObject().Transform().SetPosition(item->Get()->GameObject().Transform().Position());
            Show(Window, true);
            Show(CloseButton, true);
            SendMessage(MessageID::Event_Team_CharacterPlacement, engine::Payload(_selectionCharacterData));
        }
        break;
    case MessageID::Event_Team_SelectionPlaceCharacter:
    case MessageID::Event_Team_UnselectionCharacter:
        Forget();
        break;
    case MessageID::Event_ChangeAction_Showed:
        if (_moveReady)
        {
            // Lowered at once, so a later report of the effect does not open the screen again.
            _moveReady = false;
            SendMessage(MessageID::Call_UI_Push, std::string("UICharacterInfo_01"));
            SendMessage(
                MessageID::Call_UI_MessageAfterPush,
                engine::Payload(std::make_shared<Msg_DeliveryData>(
                    MessageID::Event_CharacterInfo_ValkyrieData, engine::Payload(_selectionCharacterData))));
            // When this arrives back here it runs Forget, which hides the window.
            SendMessage(
                MessageID::Call_UI_MessageAfterPush,
                engine::Payload(std::make_shared<Msg_DeliveryData>(
                    MessageID::Event_Team_UnselectionCharacter, engine::Payload(_selectionCharacterData))));
        }
        break;
    default:
        break;
    }
}

void UITeamCharacterInfoButton::Forget()
{
    // `_selectionCharacterData` is kept, so a detail request still waiting for the effect has its
    // heroine.
    _target = nullptr;
    Show(Window, false);
    Show(CloseButton, false);
}

void UITeamCharacterInfoButton::OnClickClose()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button_back);
    // The window is not hidden here; that happens when this message is received.
    SendMessage(MessageID::Event_Team_UnselectionCharacter, engine::Payload(_selectionCharacterData));
}

void UITeamCharacterInfoButton::OnClickDetail()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(MessageID::Call_ChangeAction_Show);
    _moveReady = true;
}
