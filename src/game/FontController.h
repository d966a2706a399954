#pragma once
// The font of the plain text components, following the language of the options.

#include <memory>
#include <string_view>

#include "core/MessageListener.h"
#include "game/Data_Option.h"
#include "game/FontAsset.h"
#include "game/TextManager.h"

/// Picks the font of the current language for the components that draw plain text: the
/// Korean font for Korean and English, the Chinese font for Chinese, the scene's default
/// font for Japanese and whenever a language font cannot be loaded. It must be loaded before
/// the options are first broadcast; when it starts without them it asks for them.
class FontController : public MessageListener
{
public:
    static constexpr std::string_view Font_Ko = "Font_ko";
    static constexpr std::string_view Font_Ja = "Font_Ja";
    static constexpr std::string_view Font_Tw = "Font_tw";

    /// The font set in the scene.
    std::shared_ptr<const FontAsset> Default_Font;

    const std::shared_ptr<const FontAsset>& CurrentFont() const { return _currentFont; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    void ChooseFont();

    std::shared_ptr<const Data_Option> _opitonData;
    std::shared_ptr<const FontAsset> _currentFont;
    TextManager::Language _currentLanguage = TextManager::Language::None;
};
