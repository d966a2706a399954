/*
 * Shows one entry of a count choice and keeps its highlight in step with the other toggles through
 * messages. A click changes nothing here directly: it sends CheckTogg with the toggle's own index,
 * and this toggle, as a listener too, updates its highlight from that message. The counts come
 * separately as a map from index to count.
 */
#include "heroine/UICharacterInfo_Equipment_ToggleSet.h"

#include <map>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Text.h"
#include "ui/kit/Theme.h"

void UICharacterInfo_Equipment_ToggleSet::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equiment_MultEnhance_SetToggIndex);
    AddListener(MessageID::Event_CharacterInfo_Equipment_MultEnhance_CheckTogg);
}

void UICharacterInfo_Equipment_ToggleSet::OnMessage(MessageID msgID, MessageListener* sender,
                                                   const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_Equiment_MultEnhance_SetToggIndex:
        if (auto counts = data.As<std::map<int32_t, int32_t>>())
            if (auto count = counts->find(SetNum); count != counts->end())
                if (engine::ui::Text* text = SetnumText.Get())
                    text->SetText("+" + std::to_string(count->second));
        break;
    case MessageID::Event_CharacterInfo_Equipment_MultEnhance_CheckTogg:
        if (const int32_t* index = data.As<int32_t>())
        {
            // Each listening toggle compares the index with its own, so one message lights the
            // chosen toggle and clears the others.
            const bool chosen = *index == SetNum;
            if (Selected)
                Selected->SetActive(chosen);
            if (engine::ui::Text* text = SetnumText.Get())
                text->SetColor(chosen ? Theme::CountChosen : engine::Color::White());
            // Sent by the matching toggle alone, so a choice is reported once, not once per
            // toggle.
            if (chosen)
                SendMessageImmediate(MessageID::Event_CharacterInfo_Equiment_MultEnhance_GetToggIndex, SetNum);
        }
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_ToggleSet::OnClickImpl()
{
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_MultEnhance_CheckTogg, SetNum);
}
