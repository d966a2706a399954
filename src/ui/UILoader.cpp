#include "ui/UILoader.h"

#include <algorithm>
#include <array>
#include <utility>

#include "resources/ResourceLoad.h"
#include "core/Msg_DeliveryData.h"
#include "core/SceneName.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

namespace
{

UILoader::DesignEventUI& DesignEventReport()
{
    static UILoader::DesignEventUI report;
    return report;
}

// The windows whose closing in the lobby scene opens the world window instead of the lobby.
constexpr std::array<std::string_view, 5> WorldPopupWindows = {
    "UIAstrone_Dungeon", "UIPhantomTower", "UIMazeMode_Main", "UIFastMission", "UIIllusion_Tower"};
constexpr std::array<std::string_view, 6> WorldWindows = {
    "UIFastMission", "UIAstrone_Dungeon", "UIMazeMode_Main", "UIStage", "UIPhantomTower", "UIIllusion_Tower"};

template <size_t N> bool Contains(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

void UILoader::SetDesignEventUI(DesignEventUI report)
{
    DesignEventReport() = std::move(report);
}

void UILoader::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_SceneChange_End);
    AddListener(MessageID::Call_UI_Set);
    AddListener(MessageID::Call_UI_Push);
    AddListener(MessageID::Call_UI_Push_Popup);
    AddListener(MessageID::Call_UI_Pop);
    AddListener(MessageID::Call_UI_Push_Tutorial);
    AddListener(MessageID::Call_UI_Pop_Tutorial);
    AddListener(MessageID::Call_UI_Tutorial_MoveToGlobalCanvas);
    AddListener(MessageID::Call_UI_Tutorial_MoveToLobbyCanvas);
    AddListener(MessageID::Call_BackKey_Back);
    AddListener(MessageID::Event_ChangeAction_Showed);
    AddListener(MessageID::Call_UI_MessageAfterPush);
    AddListener(MessageID::Event_SceneChange_Start_ActionEnd);
}

void UILoader::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    const std::string name = data.ValueOr<std::string>({});
    switch (msgID)
    {
    case MessageID::Event_SceneChange_End:
        _currentScene = name;
        break;
    case MessageID::Call_UI_Set:
        Set(name);
        break;
    case MessageID::Call_UI_Push:
        Push(name);
        break;
    case MessageID::Call_UI_Push_Popup:
        SendMessageImmediate(MessageID::Call_User_CheckNewDay);
        PushWindow(true, name, false);
        break;
    case MessageID::Call_UI_Pop:
        Pop();
        break;
    case MessageID::Call_BackKey_Back:
        PopWindow(name);
        break;
    case MessageID::Call_UI_MessageAfterPush:
        if (auto delivery = data.As<Msg_DeliveryData>())
            _deliveryQueue.push_back({std::move(delivery), _pushesAsked});
        break;
    case MessageID::Call_UI_Push_Tutorial:
        PushTutorial();
        break;
    case MessageID::Call_UI_Pop_Tutorial:
        engine::GameObject::Destroy(_tutorial.Get());
        break;
    case MessageID::Call_UI_Tutorial_MoveToGlobalCanvas:
    case MessageID::Call_UI_Tutorial_MoveToLobbyCanvas:
        if (_tutorial)
            SendMessageImmediate(
                msgID == MessageID::Call_UI_Tutorial_MoveToGlobalCanvas ? MessageID::Call_Canvas_MoveToGlobal
                                                                        : MessageID::Call_Canvas_MoveToLobby,
                engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(_tutorial)));
        break;
    case MessageID::Event_ChangeAction_Showed:
        if (_uiPopToLobby)
        {
            _uiPopToLobby = false;
            engine::GameObject* closing = _popToLobbyWindow.Get();
            _popToLobbyWindow = nullptr;
            const bool replaced = _currentWindow.Get() != closing;
            HideAndDestory(closing);
            if (!replaced)
            {
                _currentWindow = nullptr;
                PushWindow(false, std::string(LobbyWindow), true);
            }
            else
            {
                // A window opened while the curtain closed: it stands, and the curtain opens
                // over it instead of over the lobby.
                SendMessage(MessageID::Call_ChangeAction_Hide);
            }
        }
        break;
    case MessageID::Event_SceneChange_Start_ActionEnd:
        CloseScene();
        break;
    default:
        break;
    }
}

bool UILoader::RefuseMissingTemplate(const std::string& windowName, bool changeAction)
{
    if (ResourceLoad::GetUI(windowName))
        return false;
    SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
    // A curtain that closed for this window must not stay shut over a window that never came.
    if (changeAction)
        SendMessage(MessageID::Call_ChangeAction_Hide);
    return true;
}

void UILoader::Set(const std::string& windowName)
{
    SendMessageImmediate(MessageID::Call_User_CheckNewDay);
    const bool changeAction = windowName == LobbyWindow;
    // Checked before anything is destroyed, so that a bad name keeps the open windows.
    if (RefuseMissingTemplate(windowName, changeAction))
        return;
    const std::vector<engine::Ref<engine::GameObject>> windows = _windowList;
    for (const auto& window : windows)
        HideAndDestory(window.Get());
    SendMessageImmediate(MessageID::Call_BackKey_AllUnregister);
    _windowList.clear();
    _currentWindow = nullptr;
    PushWindow(false, windowName, changeAction);
}

void UILoader::Push(const std::string& windowName)
{
    SendMessageImmediate(MessageID::Call_User_CheckNewDay);
    if (engine::GameObject* current = _currentWindow.Get())
    {
        const std::string currentName = GetWindowName(current->Name());
        if ((windowName == "UIMail" && currentName == "UIAchievement") ||
            (windowName == "UIAchievement" && currentName == "UIMail"))
        {
            // The mail and achievement windows never stack on each other. The window goes
            // without hide messages, but its back-key entry goes with it, or a later back
            // press would be spent on a window that is no longer there.
            SendMessageImmediate(MessageID::Call_BackKey_Unregister, current->Name());
            _windowPushTypes.erase(current->Name());
            engine::GameObject::Destroy(current);
            if (!_windowList.empty())
                _windowList.pop_back();
            _currentWindow = _windowList.empty() ? nullptr : _windowList.back();
        }
    }
    PushWindow(false, windowName, false);
}

void UILoader::PushWindow(bool popup, std::string windowName, bool changeAction)
{
    if (RefuseMissingTemplate(windowName, changeAction))
        return;
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    StartRoutine(PushRoutine(popup, std::move(windowName), changeAction, ++_pushesAsked));
}

engine::Routine UILoader::PushRoutine(bool popup, std::string windowName, bool changeAction, uint64_t push)
{
    co_await engine::NextFrame();
    engine::GameObject* below = _currentWindow.Get();
    // The window closing behind the curtain is no longer on the stack: the new window is the
    // bottom one, and the closing one stays shown until the curtain has closed over it.
    if (below != nullptr && below == _popToLobbyWindow.Get())
        below = nullptr;
    if (below != nullptr && !popup)
    {
        below->SetActive(false);
        const std::string belowName = GetWindowName(below->Name());
        SendMessageImmediate(MessageID::Event_UI_Hide, belowName);
        SendMessageImmediate(MessageID::Event_UI_Hidden, belowName);
    }
    engine::Ref<engine::GameObject> window = CreateWindow(popup, windowName, push);
    if (!window)
    {
        SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
        co_return;
    }
    _currentWindow = window;
    // The bottom window of a stack is never on the back key's stack.
    if (below != nullptr)
        SendMessageImmediate(MessageID::Call_BackKey_Register, window->Name());

    co_await engine::NextFrame();
    if (window)
        ShowWindow(windowName, window.Get(), false);
    else
        SendMessage(MessageID::Call_InputEvent_Unlock);
    if (changeAction)
        SendMessage(MessageID::Call_ChangeAction_Hide);
}

engine::GameObject* UILoader::CreateWindow(bool popup, const std::string& windowName, uint64_t push)
{
    ++index;
    if (DesignEventReport())
        DesignEventReport()(windowName);
    const auto templateName = ResourceLoad::GetUI(windowName);
    engine::GameObject* window =
        templateName ? engine::Templates::Instantiate(templateName->TemplateName(), &GameObject()) : nullptr;
    if (window == nullptr)
        return nullptr;
    window->SetName(windowName + "_" + std::to_string(index));
    window->SetAsLastSibling();
    _windowPushTypes[window->Name()] = popup;
    _windowList.emplace_back(window);

    // The window's components subscribed when it was made: they get the model now, then the
    // messages queued for them: those queued before a later push was asked for (a push asked
    // for in the same frame makes its window after this one and takes the messages queued
    // after it). Messages queued while these are delivered (a screen that opens a popup as soon
    // as it has the model) wait for the next window.
    std::vector<std::shared_ptr<Msg_DeliveryData>> deliveries;
    while (!_deliveryQueue.empty() && _deliveryQueue.front().push <= push)
    {
        deliveries.push_back(std::move(_deliveryQueue.front().delivery));
        _deliveryQueue.pop_front();
    }
    SendMessageImmediate(MessageID::Call_Info_EventUserData);
    for (const auto& delivery : deliveries)
        SendMessageImmediate(delivery->SendMessageID, delivery->SendMessageData);

    window->SetActive(false);
    return window;
}

void UILoader::ShowWindow(const std::string& windowName, engine::GameObject* window, bool popWindow)
{
    if (window != nullptr && !(popWindow && window->ActiveSelf()))
        window->SetActive(true);
    SendMessageImmediate(MessageID::Event_UI_Show, windowName);
    SendMessage(MessageID::Event_UI_Showed, windowName);
    SendMessage(MessageID::Call_InputEvent_Unlock);
}

void UILoader::Pop()
{
    engine::GameObject* current = _currentWindow.Get();
    if (current == nullptr)
        return;
    const std::string instanceName = current->Name();
    SendMessageImmediate(MessageID::Call_BackKey_Unregister, instanceName);
    PopWindow(instanceName);
}

void UILoader::PopWindow(const std::string& checkName)
{
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    engine::GameObject* current = _currentWindow.Get();
    if (current == nullptr || current->Name() != checkName)
    {
        SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
        return;
    }
    if (!_windowList.empty())
        _windowList.pop_back();
    HideAndDestory_CurrentWindow();
}

void UILoader::HideAndDestory(engine::GameObject* window, const std::function<void()>& callback)
{
    if (window == nullptr)
        return;
    const std::string baseName = GetWindowName(window->Name());
    _windowPushTypes.erase(window->Name());
    engine::GameObject::Destroy(window);
    SendMessageImmediate(MessageID::Event_UI_Hide, baseName);
    SendMessageImmediate(MessageID::Event_UI_Hidden, baseName);
    if (callback)
        callback();
}

bool UILoader::IsPopup(const engine::GameObject* window) const
{
    if (window == nullptr)
        return false;
    auto it = _windowPushTypes.find(window->Name());
    return it != _windowPushTypes.end() && it->second;
}

bool UILoader::InLobbyScene() const
{
    return _currentScene == EnumToString(SceneName::LobbyScene);
}

// The window now on top becomes current and is shown again; a popup window that stayed
// active underneath is not activated a second time.
void UILoader::RevealLast()
{
    engine::GameObject* last = _windowList.back().Get();
    _currentWindow = last;
    ShowWindow(last != nullptr ? GetWindowName(last->Name()) : std::string(), last, IsPopup(last));
}

void UILoader::HideAndDestory_CurrentWindow()
{
    engine::GameObject* current = _currentWindow.Get();
    auto type = current != nullptr ? _windowPushTypes.find(current->Name()) : _windowPushTypes.end();
    if (type == _windowPushTypes.end())
    {
        // Nothing to close (a second pop in the frame of the first): the lock the pop took
        // must not stay.
        SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
        return;
    }
    const std::string baseName = GetWindowName(current->Name());

    if (type->second)
    {
        HideAndDestory(current,
                       [this, &baseName]
                       {
                           if (!_windowList.empty())
                               RevealLast();
                           else if (InLobbyScene())
                           {
                               _currentWindow = nullptr;
                               std::string next(LobbyWindow);
                               if (Contains(WorldPopupWindows, baseName))
                                   next = WorldWindow;
                               else if (baseName == "UICharacterInfo_01")
                                   next = CharacterManagementWindow;
                               PushWindow(false, std::move(next), false);
                           }
                           else
                           {
                               // The destroyed window stays an object until the frame ends:
                               // it must not stay current for a second pop.
                               _currentWindow = nullptr;
                               SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
                           }
                       });
        return;
    }

    if (!_windowList.empty())
    {
        HideAndDestory(current);
        RevealLast();
        return;
    }

    if (!InLobbyScene())
    {
        HideAndDestory(current);
        _currentWindow = nullptr;
        SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
        return;
    }

    if (baseName == "UISearchRewardLobby")
    {
        HideAndDestory(current);
        _currentWindow = nullptr;
        PushWindow(false, std::string(WorldWindow), false);
        SendMessage(MessageID::Event_World_Tab_Change, false);
    }
    else if (Contains(WorldWindows, baseName))
    {
        HideAndDestory(current);
        _currentWindow = nullptr;
        PushWindow(false, std::string(WorldWindow), false);
    }
    else
    {
        // The window stays until the screen curtain has closed over it.
        _uiPopToLobby = true;
        _popToLobbyWindow = current;
        SendMessage(MessageID::Call_ChangeAction_Show);
    }
}

void UILoader::CloseScene()
{
    // Pushes under way belong to the scene being left as well.
    StopAllRoutines();
    std::vector<engine::Ref<engine::GameObject>> windows = _windowList;
    windows.push_back(_currentWindow);
    windows.push_back(_popToLobbyWindow);
    // A window lifted out of the stack onto the global canvas (the arena's loading curtain)
    // has left the scene's windows: it outlives the change, as that canvas is meant for.
    for (const auto& window : windows)
        if (engine::GameObject* w = window.Get(); w != nullptr && w->Parent() == &GameObject())
            engine::GameObject::Destroy(w);
    engine::GameObject::Destroy(_tutorial.Get());
    _windowList.clear();
    _windowPushTypes.clear();
    _deliveryQueue.clear();
    _currentWindow = nullptr;
    _popToLobbyWindow = nullptr;
    _uiPopToLobby = false;
    SendMessageImmediate(MessageID::Call_BackKey_AllUnregister);
}

void UILoader::PushTutorial()
{
    if (_tutorial)
        return;
    const auto templateName = ResourceLoad::GetUI(TutorialWindow);
    if (!templateName)
        return;
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    engine::GameObject* overlay = engine::Templates::Instantiate(templateName->TemplateName(), GameObject().Parent());
    if (overlay == nullptr)
        return;
    overlay->SetName(std::string(TutorialWindow));
    overlay->SetAsLastSibling();
    _tutorial = overlay;
    // Input stays locked until the tutorial unlocks it.
    SendMessage(MessageID::Event_Tutorial_CreatedTutorialUI,
                engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(overlay)));
}

std::string UILoader::GetWindowName(std::string_view instanceName)
{
    const size_t underscore = instanceName.rfind('_');
    return std::string(underscore == std::string_view::npos ? instanceName
                                                            : instanceName.substr(0, underscore));
}

bool UILoader::HasWindowTemplate(std::string_view windowName)
{
    return !windowName.empty() && engine::Templates::Exists("UI/" + std::string(windowName));
}

std::vector<engine::GameObject*> UILoader::WindowList() const
{
    std::vector<engine::GameObject*> out;
    for (const auto& window : _windowList)
        if (window)
            out.push_back(window.Get());
    return out;
}
