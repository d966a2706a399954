/*
 * Switches one explanation line between the general hint and the text for an attempt under way,
 * following the begin and end messages. The automatic mode flag decides whether an end message
 * brings the hint back.
 */
#include "heroine/UICharacterInfo_Equipment_NoticeText.h"

#include "engine/ui/Text.h"
#include "game/TextManager.h"
#include "heroine/EnhancePopupControl.h"

void UICharacterInfo_Equipment_NoticeText::AwakeImpl()
{
    UIBase::AwakeImpl();
    // Gives the line its text before the first message arrives.
    Show("ui_equipment_upgrade_expl_base");
}

void UICharacterInfo_Equipment_NoticeText::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_EnhanceDirection_Begin, MessageID::Event_EnhanceDirection_End,
                         MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance,
                         MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance})
        AddListener(id);
}

void UICharacterInfo_Equipment_NoticeText::Show(const char* key)
{
    if (engine::ui::Text* text = NoticeText.Get())
        text->SetText(TextManager::Instance().GetText(key));
}

void UICharacterInfo_Equipment_NoticeText::OnMessage(MessageID msgID, MessageListener* sender,
                                                    const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // In automatic mode an end message does not restore the hint, so the line does not flicker
    // between attempts. It goes on to FollowAutoMode instead, together with the mode messages.
    if (msgID == MessageID::Event_EnhanceDirection_Begin)
        Show("ui_equipment_upgrade_expl_succession_2");
    else if (msgID == MessageID::Event_EnhanceDirection_End && !_autoMode)
        Show("ui_equipment_upgrade_expl_base");
    else
        FollowAutoMode(msgID, _autoMode);
}
