/*
 * Sets the label's font from two messages, the answer to its own request and the notice of a
 * changed font, which both carry a FontAsset and take the same path through OnMessage to
 * UpdateFont.
 */
#include "ui/UITextFont.h"

#include "game/FontAsset.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

void UITextFont::AwakeImpl()
{
    MessageListener::AwakeImpl();
    _text = GetComponent<engine::ui::Text>();
}

void UITextFont::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Font_ChangedFont);
    AddListener(MessageID::Response_Font_FontResource);
}

void UITextFont::Start()
{
    MessageListener::Start();
    // The answer comes back through OnMessage during this call, so the listeners and _text have to
    // be in place before it.
    SendMessageImmediate(MessageID::Request_Font_FontResource);
}

void UITextFont::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Font_ChangedFont && msgID != MessageID::Response_Font_FontResource)
        return;
    if (auto font = data.As<FontAsset>())
        UpdateFont(font);
}

void UITextFont::UpdateFont(const std::shared_ptr<const FontAsset>& font)
{
    if (font && _text)
        _text->SetFont(font->Name);
}
