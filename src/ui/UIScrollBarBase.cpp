/*
 * Connects a scrollbar's change event to two hooks that derived controls override. AwakeImpl
 * registers the listener and keeps its id, and OnDestroyImpl uses that id to remove it again.
 */
#include "ui/UIScrollBarBase.h"

#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Scrollbar.h"

void UIScrollBarBase::AwakeImpl()
{
    UIBase::AwakeImpl();
    _scrollbar = GetComponent<engine::ui::Scrollbar>();
    if (!_scrollbar)
    {
        LogManager::LogError("UIScrollBarBase:" + GameObject().Name());
        return;
    }
    _listener = _scrollbar->OnValueChanged().AddListener(
        [self = engine::Ref<UIScrollBarBase>(this)](float value)
        {
            // The event can outlive this control, so the Ref is tested before either hook is
            // called.
            if (!self)
                return;
            self->OnClickAudio();
            self->OnValueChangeImpl(value);
        });
}

void UIScrollBarBase::AddMessageListener() { UIBase::AddMessageListener(); }

void UIScrollBarBase::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
}

void UIScrollBarBase::OnDestroyImpl()
{
    UIBase::OnDestroyImpl();
    // An id of 0 means that AwakeImpl registered nothing, so there is nothing to remove.
    if (_scrollbar && _listener != 0)
        _scrollbar->OnValueChanged().RemoveListener(_listener);
}
