#include "lobby/UILobbyChangeTap.h"

#include <utility>

#include "engine/GameObject.h"
#include "model/Data_User.h"
#include "resources/BundleAsset.h"
#include "resources/ResourceLoad.h"

void UILobbyChangeTap::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_LobbyChange_ChagedTap);
}

void UILobbyChangeTap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_LobbyChange_ChagedTap)
        if (const Tap* tap = data.As<Tap>())
            ChangeTap(*tap);
}

void UILobbyChangeTap::ChangeTap(Tap tap)
{
    if (tap == _currentTap)
        return;
    for (const auto& window : TapWindowList)
        if (window)
            window->SetActive(false);
    const int32_t number = static_cast<int32_t>(tap);
    if (number < 1 || static_cast<size_t>(number) > TapWindowList.size() || !TapWindowList[number - 1])
    {
        _currentTap = tap;
        return;
    }
    engine::GameObject* holder = TapWindowList[number - 1].Get();
    holder->SetActive(true);
    if (!_checkTapWindow.contains(tap))
    {
        const char* names[] = {TapWindow1Name, TapWindow2Name, TapWindow3Name};
        if (const auto asset = ResourceLoad::GetSubUI(names[number - 1]))
            if (engine::GameObject* window = asset->Instantiate(holder))
            {
                // The first tab opens while the screen is still hidden: a component that has
                // not woken has not subscribed either, so its lists could not build.
                if (window->ActiveInHierarchy())
                    DeliverUserData(*window);
                else
                    _waitingWindows.emplace_back(window);
            }
        _checkTapWindow.insert(tap);
    }
    _currentTap = tap;
}

void UILobbyChangeTap::Update()
{
    if (_waitingWindows.empty())
        return;
    // A window whose tab was left before the screen showed waits until its tab opens again.
    std::vector<engine::Ref<engine::GameObject>> waiting;
    for (const auto& window : std::exchange(_waitingWindows, {}))
        if (window && window->ActiveInHierarchy())
            DeliverUserData(*window);
        else if (window)
            waiting.push_back(window);
    _waitingWindows = std::move(waiting);
}

void UILobbyChangeTap::DeliverUserData(engine::GameObject& window)
{
    // Delivered directly, so the window's lists build before the next frame.
    const engine::Payload user(_userData);
    for (MessageListener* listener : window.GetComponentsInChildren<MessageListener>(true))
        listener->DirectMessage(MessageID::Event_Info_UserData, this, user);
}
