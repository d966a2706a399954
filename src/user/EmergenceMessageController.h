#pragma once
// The operator texts pushed over the lobby socket: the urgent message and the notice banner.

#include <string>

#include "core/MessageListener.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Lives on an overlay canvas of the first scene, above every screen, for the whole run. An
/// urgent message (Event_Net_EmergencyMessage) shows over everything for 30 seconds of game
/// time, so a paused game (time scale 0) keeps it on screen; a new one replaces the text and
/// starts the 30 seconds again. The notice banner (Event_Net_NoticeMessage) shows its text
/// until the server replaces it, and an empty text hides it. The texts come from the server,
/// so both labels show them as typed, with markup parsing off.
class EmergenceMessageController : public MessageListener
{
public:
    static constexpr float _showTime = 30.0f;

    /// Builds the overlay object with its canvas, the two backgrounds and labels and this
    /// controller under `parent`; returns the controller.
    static EmergenceMessageController* Create(engine::GameObject* parent);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void SetEmergencyMessage(const std::string& message);
    void SetNoticeMessage(const std::string& message);

    bool IsShow() const { return _isShow; }

    engine::ui::Text* Text_EmerMessage = nullptr;
    engine::ui::Image* Image_EmerBackground = nullptr;
    engine::ui::Text* Text_NoticeMessage = nullptr;
    engine::ui::Image* Image_NoticeBackground = nullptr;

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    bool _isShow = false;
    float _deltaTime = 0.0f;
};
