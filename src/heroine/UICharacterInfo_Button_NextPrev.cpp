/*
 * Remembers the heroine last announced to the window and, on a click, sends her with the message
 * id given at construction. Each new announcement replaces her, so repeated clicks walk on from
 * the heroine now shown.
 */
#include "heroine/UICharacterInfo_Button_NextPrev.h"

#include "model/Data_Character_Valkyrie.h"

void UICharacterInfo_Button_Walk::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_Maze_UnselectionCharacter);
}

void UICharacterInfo_Button_Walk::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_CharacterInfo_ValkyrieData)
    {
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
            _valkyrieData = std::move(valkyrie);
    }
    else if (msgID == MessageID::Event_Maze_UnselectionCharacter)
        GameObject().SetActive(false);
}

void UICharacterInfo_Button_Walk::OnClickImpl()
{
    // Before the first announcement there is no heroine to start from, so the click sends nothing.
    if (_valkyrieData)
        SendMessage(_ask, engine::Payload(_valkyrieData));
}
