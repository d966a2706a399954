/*
 * Slides the lobby HUD between two recorded sets of places and runs its one-time opening.
 * RecordPositions must have run before a step can move anything; after that, lobby messages and
 * the Show and Hide calls all end in Step, which sets the places directly without a tween. The
 * opening reacts to two separate messages, each guarded by its own flag.
 */
#include "lobby/UIDirection_Lobby.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/tween/Tweening.h"
#include "ui/UILoader.h"

void UIDirection_Lobby::AwakeImpl()
{
    UIDirection_Base::AwakeImpl();
    RecordPositions();
}

// Must run while the groups stand in their shown places: after a hide step it would record the
// hidden places as origins. A group at (100, 50, 0) in TopLeft gets the hidden place (100, 1050,
// 0).
void UIDirection_Lobby::RecordPositions()
{
    // The lists are emptied first because this runs both on waking and from the template;
    // otherwise groups would be listed twice.
    _originPositions.clear();
    _hidePositions.clear();
    const std::pair<engine::Ref<engine::GameObject>*, engine::Vector3> moves[] = {
        {&TopLeft, {0, HideSpace, 0}}, {&TopRight, {0, HideSpace, 0}}, {&Right, {HideSpace, 0, 0}},
        {&Left, {-HideSpace, 0, 0}},   {&BottomLeft, {-HideSpace, 0, 0}},
    };
    for (const auto& [group, offset] : moves)
    {
        // A group not set yet is left out of both lists, so Step does not move it until the places
        // are recorded again.
        if (!*group)
            continue;
        const engine::Vector3 origin = (*group)->Transform().LocalPosition();
        _originPositions.emplace_back(*group, origin);
        _hidePositions.emplace_back(*group, origin + offset);
    }
}

void UIDirection_Lobby::AddMessageListener()
{
    UIDirection_Base::AddMessageListener();
    for (MessageID id : {MessageID::Event_UI_Showed, MessageID::Event_ChangeAction_Hidden, MessageID::Call_Lobby_ShowUI,
                         MessageID::Call_Lobby_HideUI, MessageID::Call_Lobby_HideUIAndMove,
                         MessageID::Call_Lobby_ShowUIAndMove, MessageID::Event_LobbyChange_Show,
                         MessageID::Event_LobbyChange_Hide})
        AddListener(id);
}

void UIDirection_Lobby::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIDirection_Base::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_UI_Showed: {
        const std::string* name = data.As<std::string>();
        // Other screens send this message too, so the name must match; a payload that is no string
        // gives null and is passed over.
        if (_isInit || name == nullptr || *name != UILoader::LobbyWindow)
            break;
        _isInit = true;
        // Rewinding at once holds the opening at its start during the delay, after which the same
        // tweens restart.
        for (engine::tween::Tween& tween : TweenObjects)
            tween.Rewind();
        engine::Ref<UIDirection_Lobby> self = this;
        engine::tween::DelayedCall(OpeningDelay, [self] {
            if (!self)
                return;
            for (engine::tween::Tween& tween : self->TweenObjects)
                tween.Restart();
            self->SendMessage(MessageID::Event_UserCurrency_Show);
            self->SendMessage(MessageID::Call_Info_EventUserData);
        }).SetTarget(engine::tween::Target(this));
        break;
    }
    case MessageID::Event_ChangeAction_Hidden:
        if (_animation)
            break;
        _animation = true;
        {
            // The lambda holds its own reference to the animator and tests it when the delay ends,
            // so it needs nothing from this component.
            engine::Ref<engine::GameObject> animator = Animator;
            engine::tween::DelayedCall(UIShowDelay, [animator] {
                if (animator)
                    animator->SetActive(true);
            }, true).SetTarget(engine::tween::Target(this));
        }
        break;
    case MessageID::Call_Lobby_ShowUI:
    case MessageID::Call_Lobby_ShowUIAndMove:
    case MessageID::Event_LobbyChange_Hide:
        Step(true, {});
        break;
    case MessageID::Call_Lobby_HideUI:
    case MessageID::Call_Lobby_HideUIAndMove:
    case MessageID::Event_LobbyChange_Show:
        Step(false, {});
        break;
    default:
        break;
    }
}

void UIDirection_Lobby::ShowImpl(std::function<void()> callback)
{
    Step(true, std::move(callback));
}

void UIDirection_Lobby::HideImpl(std::function<void()> callback)
{
    Step(false, std::move(callback));
}

void UIDirection_Lobby::Step(bool show, std::function<void()> callback)
{
    // Places are absolute, not offsets from the current one, so two hide steps in a row leave the
    // groups where one does.
    for (const auto& [group, position] : show ? _originPositions : _hidePositions)
        if (group)
            group->Transform().SetLocalPosition(position);
    if (!show)
        for (const auto& object : HideWhenDeactiveObjects)
            if (object)
                object->SetActive(false);
    if (callback)
        StartRoutine(CallbackNextFrame(std::move(callback)));
}

engine::Routine UIDirection_Lobby::CallbackNextFrame(std::function<void()> callback)
{
    // The callback is a by-value parameter, so the routine keeps its own copy alive across the
    // wait.
    co_await engine::NextFrame();
    callback();
}
