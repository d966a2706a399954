#pragma once
// The lobby screen's HUD: its five groups moved off screen and back, and its opening.

#include <map>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIDirection_Base.h"

namespace engine::skeleton
{
class Animator;
}

/// Moves the HUD groups of "UILobby_01" away (the hide step: the top groups up, the side and
/// bottom-left groups sideways, each by HideSpace; the objects of HideWhenDeactiveObjects are
/// switched off) and back to where the template put them (the show step, which leaves those
/// objects off). Steps come from the lobby's hide and show messages, from the customisation
/// screen opening and closing, and from Show and Hide, whose callback runs one frame later;
/// hiding leaves this component's object on.
///
/// The first showing of the lobby screen rewinds the opening tweens and, 0.7 game seconds
/// later, plays them and has the currency bar and the player model shown; the first curtain
/// that has gone switches the animator on 0.1 real seconds later. Both happen once in the
/// life of the screen.
class UIDirection_Lobby : public UIDirection_Base
{
public:
    static constexpr float HideSpace = 1000.0f;
    static constexpr float UIShowDelay = 0.1f;
    static constexpr float OpeningDelay = 0.7f;

    engine::Ref<engine::GameObject> TopLeft;
    engine::Ref<engine::GameObject> TopRight;
    engine::Ref<engine::GameObject> Right;
    engine::Ref<engine::GameObject> Left;
    engine::Ref<engine::GameObject> BottomLeft;
    std::vector<engine::Ref<engine::GameObject>> HideWhenDeactiveObjects;
    std::vector<engine::tween::Tween> TweenObjects;
    engine::Ref<engine::GameObject> Animator;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Records the groups' places; the template calls it once the groups are set (it also
    /// runs when the component wakes, for groups set before).
    void RecordPositions();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void ShowImpl(std::function<void()> callback) override;
    void HideImpl(std::function<void()> callback) override;

private:
    void Step(bool show, std::function<void()> callback);
    engine::Routine CallbackNextFrame(std::function<void()> callback);

    bool _animation = false;
    bool _isInit = false;
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Vector3>> _originPositions;
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Vector3>> _hidePositions;
};
