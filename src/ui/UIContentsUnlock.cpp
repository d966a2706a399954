#include "ui/UIContentsUnlock.h"

#include <memory>

#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/skeleton/Animator.h"
#include "model/TutorialDataManager.h"
#include "ui/UIWindowBase.h"

void UIContentsUnlock::AwakeImpl()
{
    MessageListener::AwakeImpl();
    SendMessageImmediate(MessageID::Call_Audio_PlayFX, Audio::ui_open_contents_new);
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
}

void UIContentsUnlock::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_ContentUnlock_SetTutorial);
    AddListener(MessageID::Call_ContentUnlock_SetTooltip);
}

void UIContentsUnlock::Start()
{
    MessageListener::Start();
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
}

void UIContentsUnlock::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    const auto* id = data.As<int32_t>();
    if (id == nullptr)
        return;
    if (msgID == MessageID::Call_ContentUnlock_SetTutorial)
    {
        _tutorialID = *id;
        TutorialDataManager::Instance().Set(_tutorialID);
    }
    else if (msgID == MessageID::Call_ContentUnlock_SetTooltip)
        _tooltipID = *id;
}

bool UIContentsUnlock::IsCoveredByLaterWindow() const
{
    const engine::GameObject& self = GameObject();
    const engine::GameObject* stack = self.Parent();
    if (stack == nullptr)
        return false;
    // The window stack adds every window as the last child of its object, so a window after
    // this one was pushed over it (shown, or still being made).
    for (size_t i = static_cast<size_t>(self.SiblingIndex()) + 1; i < stack->ChildCount(); ++i)
    {
        const engine::GameObject* later = stack->GetChild(i);
        if (later != nullptr && !later->IsDestroyPending() && later->GetComponent<UIWindowBase>() != nullptr)
            return true;
    }
    return false;
}

void UIContentsUnlock::Update()
{
    MessageListener::Update();
    if (_ended || !UnlockAnimator || UnlockAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f)
        return;
    // The pop closes the top window: while a popup that opened during the animation (the
    // arena's weekly settlement, say) stands over this one, it would close that popup and leave
    // this window behind, empty. The ending waits until that popup has closed.
    if (IsCoveredByLaterWindow())
        return;
    _ended = true;
    UnlockAnimator->GameObject().SetActive(false);
    SendMessage(MessageID::Call_UI_Pop);
    if (_tutorialID > 0)
    {
        SendMessageImmediate(MessageID::Call_UI_Push_Tutorial);
        SendMessageImmediate(MessageID::Call_Tutorial_TutorialStart);
    }
    if (_tooltipID < 1)
    {
        SendMessage(MessageID::Call_Tutorial_NewTower_EnterTower);
        SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
    }
    else
    {
        SendMessageImmediate(MessageID::Call_UI_Push_Popup, "UIHelp");
        SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                             std::make_shared<Msg_DeliveryData>(MessageID::Event_Help_Tab_Change, _tooltipID));
    }
}
