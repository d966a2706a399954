/*
 * Shows one mode of the automatic study popup as a tab with a label. The chosen mode arrives as a
 * broadcast that switches On and Off, and the number arrives in one of two ways: as a click that
 * concerns the chosen mode, or as a message meant for one mode. Both end in Label.
 */
#include "workshop/UIWorkshopAffiliation_AutoStudy_Button_Upgrade.h"

#include <string>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

void UIWorkshopAffiliation_AutoStudy_Button_Upgrade::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Workshop_Affiliation_AutoStudy_Click_Type);
    AddListener(MessageID::Event_Workshop_Affiliation_AutoStudy_Click_Number);
    AddListener(MessageID::Call_Workshop_Affiliation_AutoStudy_SetType1ButtonNumber);
    AddListener(MessageID::Call_Workshop_Affiliation_AutoStudy_SetType2ButtonNumber);
}

void UIWorkshopAffiliation_AutoStudy_Button_Upgrade::OnMessage(MessageID msgID, MessageListener* sender,
                                                               const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Workshop_Affiliation_AutoStudy_Click_Type:
        if (const auto* type = data.As<AutoStudyType>())
        {
            if (auto* o = On.Get())
                o->SetActive(*type == Type);
            if (auto* o = Off.Get())
                o->SetActive(*type != Type);
        }
        break;
    case MessageID::Event_Workshop_Affiliation_AutoStudy_Click_Number:
        // The number message does not name a mode, so the active On object decides which tab takes
        // it. The type message must therefore be handled before the number, or the wrong tab is
        // relabelled.
        if (const auto* number = data.As<int32_t>(); number != nullptr && On.Get() != nullptr && On->ActiveSelf())
            Label(*number);
        break;
    // These messages name their mode, so a tab that is not chosen can be given its label too.
    case MessageID::Call_Workshop_Affiliation_AutoStudy_SetType1ButtonNumber:
    case MessageID::Call_Workshop_Affiliation_AutoStudy_SetType2ButtonNumber:
    {
        const AutoStudyType target = msgID == MessageID::Call_Workshop_Affiliation_AutoStudy_SetType1ButtonNumber
                                         ? AutoStudyType::Type1
                                         : AutoStudyType::Type2;
        if (const auto* number = data.As<int32_t>(); number != nullptr && target == Type)
            Label(*number);
        break;
    }
    default:
        break;
    }
}

// Type1 puts a plus sign before the number and Type2 does not: 5 gives "+5" or "5", each followed
// by the translated text of its mode.
void UIWorkshopAffiliation_AutoStudy_Button_Upgrade::Label(int32_t number)
{
    TextManager& texts = TextManager::Instance();
    const std::string label = Type == AutoStudyType::Type1
                                  ? "+" + std::to_string(number) + texts.GetText("ui_continuous_enhance")
                                  : std::to_string(number) + texts.GetText("ui_continuous_enhance_to");
    for (const auto& text : TapNames)
        if (auto* t = text.Get())
            t->SetText(label);
}

void UIWorkshopAffiliation_AutoStudy_Button_Upgrade::OnClickImpl()
{
    SendMessage(MessageID::Event_Workshop_Affiliation_AutoStudy_Click_Type, Type);
}
