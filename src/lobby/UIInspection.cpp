/*
 * Fills the maintenance window when its text arrives and then asks the canvas to lift the window's
 * object to the global layer. The lift is requested even if the payload holds no string or the
 * label is unset.
 */
#include "lobby/UIInspection.h"

#include <memory>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

void UIInspection::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Inspection_SetInfo);
}

void UIInspection::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Inspection_SetInfo)
        return;
    if (const std::string* text = data.As<std::string>(); text != nullptr && Text_Contents)
    {
        // Markup is turned off before the text is set, so tags in it show as plain characters.
        Text_Contents->SetRichText(false);
        Text_Contents->SetText(WithLineBreaks(*text));
    }
    SendMessage(MessageID::Call_Canvas_MoveToGlobal,
                engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(&GameObject())));
}

void UIInspection::OnClickHomePage()
{
    engine::Application::Quit();
}

std::string UIInspection::WithLineBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        // For the four characters a\nb this writes a, a line break and b. A backslash at the very
        // end, or before another character, is copied unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n')
        {
            out.push_back('\n');
            ++i;
        }
        else
            out.push_back(text[i]);
    }
    return out;
}
