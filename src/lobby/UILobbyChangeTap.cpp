#include "lobby/UILobbyChangeTap.h"

#include <string>
#include <utility>

#include "core/SaveManager.h"
#include "game/Audio.h"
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

// ---- tab button ----

void UILobbyChange_Button_Tap::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_LobbyChange_ChagedTap);
    AddListener(MessageID::Call_ContentNotice_Update);
}

void UILobbyChange_Button_Tap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_LobbyChange_ChagedTap)
    {
        if (const UILobbyChangeTap::Tap* tap = data.As<UILobbyChangeTap::Tap>())
        {
            if (Selection)
                Selection->SetActive(*tap == Tap);
            if (Unselection)
                Unselection->SetActive(*tap != Tap);
        }
    }
    else if (msgID == MessageID::Call_ContentNotice_Update)
        DrawNewMark();
}

void UILobbyChange_Button_Tap::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::SetUserData(userData);
    DrawNewMark();
}

void UILobbyChange_Button_Tap::DrawNewMark()
{
    if (Tap != UILobbyChangeTap::Tap::BackGround || !NewMark)
        return;
    bool unseen = false;
    if (_userData)
        for (const int32_t id : _userData->WallpaperIDs())
            unseen = unseen || !SaveManager::ContainsStringListItem(SaveManager::Key::New_LobbyBack, std::to_string(id));
    NewMark->SetActive(unseen);
}

void UILobbyChange_Button_Tap::OnClickAudio()
{
    SendMessage(MessageID::Call_Audio_PlayFX, engine::Payload(Audio::ui_button_tab));
}

void UILobbyChange_Button_Tap::OnClickImpl()
{
    SendMessage(MessageID::Event_LobbyChange_ChagedTap, Tap);
}
