#pragma once
// A sliding panel with a dimmed background, opened and closed by two bus messages.

#include <string>

#include "core/MessageListener.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
}
} // namespace engine

/// The template names the two messages (names of MessageID values, compared ignoring
/// case). On the show message the background fades in over 0.3 real seconds and the panel
/// slides in (DownDown from above, UpDown from below; ShowHide appears at once); on the hide
/// message both leave downwards within 0.3 s, also while the game is paused, and the panel
/// closes after 0.31 s. A name that is no message writes one error line, and that message
/// never opens (or closes) the panel.
class UIWindowShowHide : public MessageListener
{
public:
    static constexpr float Ready_PositionY = 1700.0f;
    static constexpr float Show_PositionY = 0.0f;
    static constexpr float Hide_PositionY = -1700.0f;

    enum class VisibleType
    {
        DownDown = 0,
        UpDown = 1,
        ShowHide = 2,
    };

    VisibleType Visible = VisibleType::DownDown;
    std::string ShowMessageID;
    std::string HideMessageID;
    engine::Ref<engine::ui::Image> Background;
    engine::Ref<engine::GameObject> MoveTransform;
    bool HideDestory = false;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    bool IsShow() const { return _show; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Open();
    void Close();
    void Finish();

    MessageID _showMessageID = MessageID::None;
    MessageID _hideMessageID = MessageID::None;
    bool _showKnown = false;
    bool _hideKnown = false;
    engine::Color _backColor;
    bool _show = false;
};
