/*
 * Switches registered objects off when a show message arrives and later gives them back their
 * recorded active flags. OnMessage sorts the messages into Show and Restore, which walk the same
 * entry list, and _hide tells them whether that list is hidden at the moment.
 */
#include "battle/view/background/BattleObjectAlphaByBlackScreen.h"

#include <algorithm>

#include "records/Msg_BattleFX.h"
#include "engine/GameObject.h"

BattleObjectAlphaByBlackScreen::AlphaObject_GameObject::AlphaObject_GameObject(engine::GameObject* root,
                                                                               engine::GameObject* target)
    : AlphaObject(root), _gameObject(target), _defalutValue(target != nullptr && target->ActiveSelf())
{
}

void BattleObjectAlphaByBlackScreen::AlphaObject_GameObject::UpdateDefalutAlphaImpl()
{
    if (engine::GameObject* object = _gameObject.Get())
        _defalutValue = object->ActiveSelf();
}

void BattleObjectAlphaByBlackScreen::AlphaObject_GameObject::OnFadeOutStart()
{
    if (engine::GameObject* object = _gameObject.Get())
        object->SetActive(false);
}

void BattleObjectAlphaByBlackScreen::AlphaObject_GameObject::OnFadeInComplete()
{
    if (engine::GameObject* object = _gameObject.Get())
        object->SetActive(_defalutValue);
}

void BattleObjectAlphaByBlackScreen::AddMessageListener()
{
    BattleUnitBlackScreen::AddMessageListener();
    AddListener(MessageID::Call_Battle_ShowBlackScreen);
    AddListener(MessageID::Call_Battle_HideBlackScreen);
}

void BattleObjectAlphaByBlackScreen::AddRenderObject(engine::GameObject* target)
{
    _alphaObjectList.push_back(std::make_unique<AlphaObject_GameObject>(&GameObject(), target));
}

// Drops only the first entry with this target, so an object registered twice needs two calls. The
// object's active flag is left as it stands.
void BattleObjectAlphaByBlackScreen::RemoveRenderObject(engine::GameObject* target)
{
    const auto it = std::find_if(_alphaObjectList.begin(), _alphaObjectList.end(), [target](const auto& entry) {
        const auto* object = dynamic_cast<const AlphaObject_GameObject*>(entry.get());
        return object != nullptr && object->Target() == target;
    });
    if (it != _alphaObjectList.end())
        _alphaObjectList.erase(it);
}

void BattleObjectAlphaByBlackScreen::SetEnable(bool enable)
{
    _enable = enable;
    if (enable)
        _hide = false;
}

void BattleObjectAlphaByBlackScreen::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    BattleUnitBlackScreen::OnMessage(msgID, sender, data);
    if (!_enable || GameObject().IsDestroyPending())
        return;
    if (msgID == MessageID::Call_Battle_ShowBlackScreen)
    {
        if (const auto request = data.As<Msg_BattleBlackScreen>())
            Show(*request);
    }
    else if (msgID == MessageID::Call_Battle_HideBlackScreen && _hide)
        Restore();
}

void BattleObjectAlphaByBlackScreen::Show(const Msg_BattleBlackScreen& request)
{
    // The keys are compared with the object this component sits on, not with the registered
    // targets.
    const bool kept = std::any_of(request.CheckDic.begin(), request.CheckDic.end(),
                                  [this](const auto& entry) { return entry.first.Get() == &GameObject(); });
    if (kept)
    {
        // Named by a later show of the same darkening: back in front.
        if (_hide)
            Restore();
        return;
    }
    // A second show must not reach the loop: it would read the flags of objects already switched
    // off, and Restore would then leave them off.
    if (_hide)
        return;
    for (const auto& entry : _alphaObjectList)
    {
        // Has to come before DoFadeOut, which switches the object off. DoFadeOut also clears _end,
        // so from the second darkening on UpdateDefalutAlpha would skip the read that this call
        // still makes.
        entry->RefreshDefalutAlpha();
        entry->DoFadeOut(request.Duration);
    }
    _hide = true;
}

void BattleObjectAlphaByBlackScreen::Restore()
{
    // The duration is not used; the flags return at once.
    for (const auto& entry : _alphaObjectList)
        entry->DoFadeIn(0.0f);
    _hide = false;
}
