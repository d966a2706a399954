#pragma once
// The network wait indicator: a touch blocker and a sliding wait bar.

#include <optional>

#include "core/MessageListener.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace engine
{
class GameObject;
}

/// Blocks touches while a server request runs, and slides a wait bar in when the request
/// takes longer than `Delay` real seconds. A reply within the delay only lifts the blocker;
/// a reply during the slide-in, or after it, slides the bar out from where it is. The bar
/// slides in to the position it had in the template, 100 units above its hidden place.
/// Call_Net_DisableInputLock removes blocker and bar for the rest of the run.
class UINetLodingController : public MessageListener
{
public:
    static constexpr float Delay = 0.3f;
    static constexpr float BeginDuration = 0.2f;
    static constexpr float EndDuration = 0.2f;
    static constexpr float CheckPos = -100.0f;

    /// The wait bar's root, the full-screen touch blocker and the sliding bar.
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> InputLock;
    engine::Ref<engine::GameObject> MoveWindow;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Show();
    void Hide();
    void SlideIn();
    void HideLoading();

    engine::Vector3 _baseLocalPosition;
    engine::Vector3 _hideLocalPosition;
    bool _showLoading = false;
    bool _netLoadingEnd = false;
    /// Held from the request until the bar has slid in.
    std::optional<engine::tween::Tween> _loadinDelayTween;
};
