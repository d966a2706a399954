/*
 * Shows or hides one tab's page in answer to the tab-click message, which reaches every page and
 * carries the selected tab. The matching page creates its content if needed and shows it; the
 * others hide theirs.
 */
#include "missions/UIVeltraPassTapWindow.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "missions/UIAchievementTabList.h"
#include "missions/UIVeltraPass.h"
#include "model/Data_User.h"

void UIVeltraPassTapWindow::AwakeImpl()
{
    UIBase::AwakeImpl();
}

void UIVeltraPassTapWindow::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_VeltraPath_OnClick_Tap);
}

void UIVeltraPassTapWindow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_VeltraPath_OnClick_Tap)
        return;
    const auto* tap = data.As<UIVeltraPassTap>();
    if (tap == nullptr)
        return;
    if (*tap != Tap)
    {
        // A page that was never selected has no content yet and so nothing to hide.
        if (_windowObject)
            _windowObject->SetActive(false);
        return;
    }
    if (!_windowObject)
    {
        engine::GameObject* content = engine::Templates::Instantiate(WindowObject, &GameObject());
        // On failure `_windowObject` stays empty, so the next selection of this tab tries again.
        if (content == nullptr)
            return;
        _windowObject = content;
        // The new content's screen objects take the model now, not at the next broadcast.
        SendMessageImmediate(MessageID::Event_Info_UserData, engine::Payload(MissionUser(*this, _userData)));
    }
    _windowObject->SetActive(true);
}
