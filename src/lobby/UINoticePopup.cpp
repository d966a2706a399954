/*
 * Builds a stack of popups from one offered list and closes them from the top. Event_Notice_Popup
 * first claims the back key, then makes the popups; later close requests lead to CloseTop, and the
 * one that empties the stack releases the key and pops the window.
 */
#include "lobby/UINoticePopup.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "lobby/UINoticeCheckPopup.h"

void UINoticePopup::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Notice_Popup);
    AddListener(MessageID::Call_Notice_ClosePopup);
    AddListener(MessageID::Event_BackKey_Back);
}

void UINoticePopup::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Notice_Popup: {
        auto list = data.As<NoticeCheckList>();
        if (!list)
            return;
        SendMessageImmediate(MessageID::Call_BackKey_SetManual, engine::Payload(GameObject().Name()));
        _noticeInfos = *list;
        for (const auto& check : _noticeInfos)
        {
            engine::GameObject* popup =
                engine::Templates::Instantiate(NoticePopupObject, Window ? Window.Get() : &GameObject());
            if (popup == nullptr || !check)
                continue;
            if (auto* checkPopup = popup->GetComponent<UINoticeCheckPopup>())
                checkPopup->Set(check->NoticeInfo);
            // Pushed in list order, so a, b, c close as c, b, a.
            _noticePopups.emplace_back(popup);
        }
        break;
    }
    case MessageID::Call_Notice_ClosePopup:
    case MessageID::Event_BackKey_Back:
        CloseTop();
        break;
    default:
        break;
    }
}

void UINoticePopup::CloseTop()
{
    // A close request on an empty stack ends here, so the release and the pop are not sent again.
    if (_noticePopups.empty())
        return;
    if (engine::GameObject* top = _noticePopups.back().Get())
        top->Destroy();
    _noticePopups.pop_back();
    if (_noticePopups.empty())
    {
        // The name must be the one given to Call_BackKey_SetManual.
        SendMessageImmediate(MessageID::Call_BackKey_Unregister, engine::Payload(GameObject().Name()));
        SendMessage(MessageID::Call_UI_Pop);
    }
}
