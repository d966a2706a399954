#pragma once
// The window stack: opens and closes the game's screens by name.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

struct Msg_DeliveryData;

namespace engine
{
class GameObject;
}

/// Keeps the stack of open windows, bottom first, as children of its own object. A window
/// is made from the template "UI/" + its name (ResourceLoad::GetUI) and its instance is
/// named with the name, '_' and a counter of created windows ("UIShop_01_7"); hide and show
/// messages carry base names, back-key registrations instance names.
///
/// Frames of a push: in frame 0 the message arrives and input is locked; in frame 1 the
/// window below is hidden (a popup window leaves it shown) and the new one is created, given
/// the player model and the messages queued with Call_UI_MessageAfterPush; in frame 2 it is
/// shown and the unlock is posted, which takes effect in frame 3. A pop completes in the
/// frame its message arrives; in the lobby scene the last window closed is replaced by the
/// world, the heroine management or the lobby window (the lobby behind the screen curtain).
///
/// A name without a template (or an empty one) changes nothing: the stack stays as it is,
/// input is unlocked and the template lookup writes one error line; a set keeps the windows
/// that are open.
///
/// The stack belongs to the scene it was opened in: when the scene curtain has closed for a
/// scene change (Event_SceneChange_Start_ActionEnd), every window, the tutorial overlay, the
/// messages queued for the next window and a pending return to the lobby go, so the next
/// scene starts with an empty stack and its first window is the bottom one. A window that has
/// been lifted out of the stack's object (onto the global canvas) stays.
class UILoader : public MessageListener
{
public:
    static constexpr std::string_view LobbyWindow = "UILobby_01";
    static constexpr std::string_view WorldWindow = "UIWorld";
    static constexpr std::string_view CharacterManagementWindow = "UICharacterManagement";
    static constexpr std::string_view TutorialWindow = "UITutorial";

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void PushWindow(bool popup, std::string windowName, bool changeAction);
    void PopWindow(const std::string& checkName);
    /// The new window, deactivated; null when its template is missing.
    engine::GameObject* CreateWindow(bool popup, const std::string& windowName, uint64_t push);
    void ShowWindow(const std::string& windowName, engine::GameObject* window, bool popWindow);
    void HideAndDestory(engine::GameObject* window, const std::function<void()>& callback = {});
    void HideAndDestory_CurrentWindow();
    /// The base name of an instance: its name up to the last '_'.
    static std::string GetWindowName(std::string_view instanceName);
    /// Whether `windowName` has a window template, asked without a log line.
    static bool HasWindowTemplate(std::string_view windowName);

    /// The open windows, bottom first.
    std::vector<engine::GameObject*> WindowList() const;
    engine::GameObject* CurrentWindow() const { return _currentWindow.Get(); }
    engine::GameObject* Tutorial() const { return _tutorial.Get(); }

    /// Where every created window is reported for analytics (GameAnalyticsManager's
    /// DesignEvent_UI); nothing is reported until one is set. Null removes it.
    using DesignEventUI = std::function<void(const std::string& windowName)>;
    static void SetDesignEventUI(DesignEventUI report);

protected:
    void AddMessageListener() override;

private:
    engine::Routine PushRoutine(bool popup, std::string windowName, bool changeAction, uint64_t push);
    /// True, after unlocking input, when `windowName` has no template.
    bool RefuseMissingTemplate(const std::string& windowName, bool changeAction);
    bool IsPopup(const engine::GameObject* window) const;
    bool InLobbyScene() const;
    void Set(const std::string& windowName);
    void Push(const std::string& windowName);
    void Pop();
    void PushTutorial();
    void RevealLast();
    /// Empties the stack at a scene change.
    void CloseScene();

    std::vector<engine::Ref<engine::GameObject>> _windowList;
    engine::Ref<engine::GameObject> _currentWindow;
    std::map<std::string, bool, std::less<>> _windowPushTypes;
    /// A message to hand to a window once it is made, with the number of the last push asked
    /// for when it was queued: a window made for push N takes the messages queued up to push N,
    /// so two pushes asked for in one frame each take the messages queued after them.
    struct QueuedDelivery
    {
        std::shared_ptr<Msg_DeliveryData> delivery;
        uint64_t push = 0;
    };
    std::deque<QueuedDelivery> _deliveryQueue;
    /// How many pushes were asked for.
    uint64_t _pushesAsked = 0;
    engine::Ref<engine::GameObject> _tutorial;
    int32_t index = 0;
    std::string _currentScene;
    bool _uiPopToLobby = false;
    // The window whose pop started the return to the lobby: it goes when the curtain has
    // closed, whatever was pushed meanwhile.
    engine::Ref<engine::GameObject> _popToLobbyWindow;
};
