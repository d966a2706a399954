#pragma once
// The device's back key: closes the topmost window or dialog, or asks whether to quit.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Routine.h"

namespace Network
{
class Packet_UserLogout;
}

/// Keeps a stack of registered names (window instance names from the window stack, "Popup"
/// for every dialog) and turns a press of the back key into closing the top entry, the
/// quit question or the battle's pause. The key acts 0.1 real seconds after its press and
/// only while nothing blocks it: a window just shown, a scene loading, a pending request,
/// a tutorial step sequence or a force lock. Lives on the persistent root.
///
/// An unregistration removes the newest entry of its name, so that a window that closes
/// while a dialog over it still hides leaves the dialog's entry in place. "Yes" to the quit
/// question sends the logout and quits when its reply or an error arrives, at the latest
/// after 3 real seconds; the game resumes whenever the question goes away without that
/// answer, also when every dialog is closed at once.
class BackKeyController : public MessageListener
{
public:
    static constexpr float KeyCheckDelay = 0.1f;
    static constexpr float LogoutQuitDelay = 3.0f;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void PopBack();
    void ShowExitPopup();

    /// The registered names, oldest first.
    const std::vector<std::string>& WindowStack() const { return _windowStack; }
    bool IsShowExitPopup() const { return _showExitPopup; }
    bool IsInputLock() const { return _inputLock; }

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    void CloseTop();
    void QuitOrClose();
    void PlayBackSound();
    void DropKeyCheck();
    /// A quit question went away without "yes" (`all`: every open one): the game resumes
    /// from the pause that question made, and from no other.
    void ExitPopupClosed(bool all);
    void Quit();
    void OnSceneLoad(const std::string& sceneName);
    engine::Routine KeyCheck();
    engine::Routine QuitAfterLogout(std::shared_ptr<Network::Packet_UserLogout> logout);

    bool _inputLock = false;
    bool _inputForceLock = false;
    std::vector<std::string> _windowStack;
    std::string _currentSceneName;
    std::string _currentWindowUIName;
    bool _showExitPopup = false;
    int _exitPauses = 0; // pauses made by quit questions still open
    bool _tutorial = false;
    bool _megaMenuShowed = false;
    std::map<std::string, bool, std::less<>> _manualWindow;

    engine::RoutineHandle _keyCheck;
    std::shared_ptr<Network::Packet_UserLogout> _logout;
};
