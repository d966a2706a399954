/*
 * Remembers the content-open check from the latest broadcast and lets a click try it first. Move()
 * both attempts the move and reports it: true ends the click, otherwise Event_Battle_Click_Exit is
 * sent.
 */
#include "battle/view/tutorial/UIBattle_Button_TutorialPlay.h"

#include "battle/view/tutorial/BattleContentOpenCheck.h"

using ID = MessageID;

void UIBattle_Button_TutorialPlay::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(ID::Event_Battle_ContentOpenCheck);
}

void UIBattle_Button_TutorialPlay::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Event_Battle_ContentOpenCheck)
        _contentsOpenCheck = data.As<BattleContentOpenCheck>();
}

void UIBattle_Button_TutorialPlay::OnClickImpl()
{
    if (_contentsOpenCheck && _contentsOpenCheck->Move())
        return;
    SendMessage(ID::Event_Battle_Click_Exit);
}
