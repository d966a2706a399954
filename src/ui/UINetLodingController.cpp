/*
 * Turns network messages into a blocker that reacts at once and a bar that reacts late. Show
 * starts a delayed call that leads to SlideIn; Hide cancels whatever stage that has reached and
 * runs HideLoading. `_loadinDelayTween` and `_showLoading` are both set while the bar waits or
 * slides in, and both clear once it rests in place.
 */
#include "ui/UINetLodingController.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"

void UINetLodingController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (!MoveWindow)
        return;
    // Stored before the bar is moved, since both slides aim at these positions. A template y of 40
    // gives a hidden y of 40 - 100 = -60.
    _baseLocalPosition = MoveWindow->Transform().LocalPosition();
    _hideLocalPosition = _baseLocalPosition;
    _hideLocalPosition.y += CheckPos;
    MoveWindow->Transform().SetLocalPosition(_hideLocalPosition);
}

void UINetLodingController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Request_Net_Packet);
    AddListener(MessageID::Request_Net_Guild);
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Response_Net_Error);
    AddListener(MessageID::Response_Net_Guild);
    AddListener(MessageID::Response_Net_GuildError);
    AddListener(MessageID::Event_Net_GuildError);
    AddListener(MessageID::Call_Net_DisableInputLock);
}

void UINetLodingController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Request_Net_Packet:
    case MessageID::Request_Net_Guild:
        Show();
        break;
    case MessageID::Response_Net_Packet:
    case MessageID::Response_Net_Error:
    case MessageID::Response_Net_Guild:
    case MessageID::Response_Net_GuildError:
    case MessageID::Event_Net_GuildError:
        Hide();
        break;
    case MessageID::Call_Net_DisableInputLock:
        engine::GameObject::Destroy(MoveWindow.Get());
        engine::GameObject::Destroy(&GameObject());
        break;
    default:
        break;
    }
}

void UINetLodingController::Show()
{
    if (InputLock)
        InputLock->SetActive(true);
    if (Window)
        Window->SetActive(true);
    _showLoading = true;
    _netLoadingEnd = false;
    // A timer or slide-in under way is kept: requests at 0 and 0.2 s, with no reply between, still
    // bring the bar in from 0.3 s.
    if (_loadinDelayTween)
        return;
    _loadinDelayTween = engine::tween::DelayedCall(
        Delay,
        [self = engine::Ref<UINetLodingController>(this)]
        {
            if (self)
                self->SlideIn();
        },
        true);
}

void UINetLodingController::SlideIn()
{
    if (!MoveWindow)
        return;
    // A slide-out may still be running, and two tweens would both write the bar's y.
    engine::tween::KillTarget(MoveWindow.Get());
    // The bar comes to rest where the template placed it, whatever the layout.
    engine::tween::LocalMoveY(MoveWindow->Transform(), _baseLocalPosition.y, BeginDuration)
        .SetEase(engine::tween::Ease::Linear)
        .SetUpdate(true)
        .OnComplete(
            [self = engine::Ref<UINetLodingController>(this)]
            {
                if (!self)
                    return;
                // With both cleared, the next Hide takes its first branch.
                self->_loadinDelayTween.reset();
                self->_showLoading = false;
                if (self->_netLoadingEnd)
                    self->HideLoading();
            });
}

void UINetLodingController::Hide()
{
    if (!_showLoading)
        HideLoading();
    // The reply came before the bar arrived. The pending call must go too, or it would slide the
    // bar in after the reply. `_showLoading` stays true here, so a further reply without a new
    // request starts no second slide.
    if (_loadinDelayTween && _showLoading)
    {
        HideLoading();
        _loadinDelayTween->Kill();
        _loadinDelayTween.reset();
    }
    _netLoadingEnd = true;
    if (InputLock)
        InputLock->SetActive(false);
}

void UINetLodingController::HideLoading()
{
    if (!MoveWindow)
        return;
    engine::tween::KillTarget(MoveWindow.Get());
    engine::tween::LocalMoveY(MoveWindow->Transform(), _hideLocalPosition.y, EndDuration)
        .SetEase(engine::tween::Ease::Linear)
        .SetUpdate(true)
        .OnComplete(
            [window = Window]
            {
                // Switched off only after the slide, or the bar would vanish at once.
                if (window)
                    window->SetActive(false);
            });
}
