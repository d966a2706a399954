/*
 * Keeps one current font in step with the language in the broadcast options. A language change
 * picks a font and announces it, while a request picks one if needed and is answered at once. Both
 * paths go through ChooseFont, which relies on the stored options and language being set first.
 */
#include "game/FontController.h"

void FontController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Option_Data);
    AddListener(MessageID::Request_Font_FontResource);
}

void FontController::Start()
{
    MessageListener::Start();
    if (!_opitonData)
        SendMessage(MessageID::Call_Option_Get);
}

void FontController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Option_Data:
    {
        auto option = data.As<Data_Option>();
        if (!option)
            return;
        _opitonData = option;
        // The language starts as None, so first options that also say None announce nothing; the
        // default font is then picked at the next request.
        if (option->Language == _currentLanguage)
            return;
        // Dropping our hold unloads the old language's font; the default font is the scene's.
        if (_currentFont != Default_Font)
            _currentFont = nullptr;
        _currentLanguage = option->Language;
        ChooseFont();
        SendMessage(MessageID::Event_Font_ChangedFont, engine::Payload(_currentFont));
        break;
    }
    case MessageID::Request_Font_FontResource:
        ChooseFont();
        SendMessageImmediate(MessageID::Response_Font_FontResource, engine::Payload(_currentFont));
        break;
    default: break;
    }
}

// Only while no language font is held: a loaded one stays until the language changes.
void FontController::ChooseFont()
{
    // Without options the font stays null, and requests are answered with null. Holding the
    // default does not stop here, so each request tries a missing language font again.
    if (!_opitonData || (_currentFont && _currentFont != Default_Font))
        return;
    std::string_view name;
    switch (_currentLanguage)
    {
    case TextManager::Language::KO:
    case TextManager::Language::EN: name = Font_Ko; break;
    case TextManager::Language::TW: name = Font_Tw; break;
    default: break;
    }
    std::shared_ptr<const FontAsset> font = name.empty() ? nullptr : FontAsset::GetFont(name);
    _currentFont = font ? font : Default_Font;
}
