/*
 * Looks up the text for the object's name and writes it to the Text beside it, on waking, on
 * renaming and when the language-change message arrives.
 */
#include "ui/UIString.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

void UIString::AwakeImpl()
{
    MessageListener::AwakeImpl();
    UpdateText();
}

void UIString::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UIString::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_TextManager_ChangedLanguage)
        UpdateText();
}

void UIString::UpdateText()
{
    SetText(TextManager::Instance().GetText(GameObject().Name()));
}

void UIString::UpdateText(TextManager::Language language)
{
    SetText(TextManager::Instance().GetText(language, GameObject().Name()));
}

void UIString::SetText(std::string text)
{
    // Looked up on first use and kept; while the object has no Text, the string is dropped and the
    // next call searches again.
    if (!_text)
        _text = GetComponent<engine::ui::Text>();
    if (_text)
        _text->SetText(std::move(text));
}

void UIString::SetName(std::string changeName)
{
    GameObject().SetName(std::move(changeName));
    UpdateText();
}
