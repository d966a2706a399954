#pragma once
// The lobby heroine's speech balloon: her greeting and her five lobby lines, with voices.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Button;
class Image;
class Text;
} // namespace engine::ui

/// Shows the heroine's lines one at a time. SetSpeech picks the line after `startIndex`
/// (1 to 5, then 1 again; the last index shown lives in the hand-over key
/// LobbyTavrinFirstSpeech for the run) and shows it after 0.5 real seconds for a greeting
/// (line key "_lines_0" and her login voice) or at once for a tap. A later SetSpeech cancels
/// a line still waiting to be shown, so two quick taps show one line each.
///
/// A line with a voice fades in as the voice starts (the audio controller tells its length
/// inside the request) and fades out when it ends; one without fades out after 5 s; a line
/// without text switches the balloon off. During a tutorial the text is set but stays
/// transparent and silent. Opening a window over the lobby (other than the event window, a
/// notice popup or the shop popup) stops the voice; leaving the lobby clears the balloon.
class UILobby_SpeechBalloon : public UIBase
{
public:
    static constexpr int MaxString = 5;
    static constexpr float FirstShowDelay = 0.5f;
    static constexpr float FadeTime = 0.2f;
    static constexpr float DefaultDelayTime = 5.0f;

    engine::Ref<engine::ui::Text> Speech;
    engine::Ref<engine::ui::Button> SpeechButton;
    int32_t MaxHorizonCount_Kor = 20;
    int32_t MaxHorizonCount_Eng = 20;
    int32_t MaxHorizonCount_Jap = 16;
    int32_t MaxHorizonCount_Taw = 16;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void SetSpeech(bool force, int32_t valkyrieID, const std::string& stringKey, int32_t startIndex, bool first);
    void RenewalSpeech();
    void Stop();
    void FadeProduction(float delay);
    void ShowSpeech(float delay, bool first);

    int32_t CurrentIndex() const { return _currentIndex; }

    /// Cuts `text` into balloon lines of at most `limit` characters, counting an existing
    /// line feed as the first character of its line and never adding a break right before
    /// one. Text with spaces is cut at its spaces (the space becomes the line feed); other
    /// text and words longer than a line between characters.
    static std::string WrapText(std::string_view text, int32_t limit);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void SpeechStep(bool first);
    engine::ui::Image* BalloonImage() const;

    int32_t _currentIndex = 0;
    int32_t _currentValkyrieID = 0;
    std::string _currentSpeechKey;
    std::string _currentImageKey;
    bool _voiceReady = false;
    engine::tween::Tween _fadeIn;
    engine::tween::Tween _fadeOutImage;
    engine::tween::Tween _fadeOutText;
    engine::tween::Tween _pendingSpeech;
};
