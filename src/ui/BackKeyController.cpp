/*
 * Decides what the back key does. Messages keep a stack of closable windows, the current window's
 * name and several locks up to date; Update turns a key press into a short delayed check, and
 * PopBack then picks one action: hide the menu, close the top entry, pop the window, pause the
 * battle or ask whether to quit. The quit question pauses the game, and a yes sends a logout whose
 * reply, error or timeout ends the application.
 */
#include "ui/BackKeyController.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/Msg_Popup.h"
#include "core/SceneName.h"
#include "core/TimeManager.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/Input.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_UserLogout.h"
#include "ui/PopupController.h"
#include "ui/PopupDialogBase.h"

namespace
{

// Windows whose hiding means that no window is shown any more.
constexpr std::array<std::string_view, 5> OverlayWindows = {"UIInGamePause", "UIBattleDetailInfo_01",
                                                            "UIBattleMazeSurvivalTavrin", "UIShop_Lack_Dia_Popup",
                                                            "UIShop_Lack_Comet_Popup"};
// On these windows the key leads to the quit question instead of popping them; PopBack makes one
// exception for a quick PvP win.
constexpr std::array<std::string_view, 6> ResultWindows = {"UIBattleResult_Failure",   "UIBattleResult_Success",
                                                           "UIPvPBattleResult_Failure", "UIPvPBattleResult_Success",
                                                           "UIMazeMode_Success",        "UIMazeMode_Failure"};
// Bottom windows on which the key asks whether to quit.
constexpr std::array<std::string_view, 3> ExitWindows = {"UILobby_01", "UIIntro", "UIContentsDownload"};

template <size_t N> bool Contains(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsBattleScene(std::string_view scene)
{
    return scene == EnumToString(SceneName::BattleStageScene) || scene == EnumToString(SceneName::BattlePvPScene) ||
           scene == EnumToString(SceneName::BattleMazeScene);
}

} // namespace

// Every message handled in OnMessage has to be listed here too, or its case is never reached.
void BackKeyController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (MessageID id :
         {MessageID::Call_BackKey_Register, MessageID::Call_BackKey_Unregister, MessageID::Call_BackKey_AllUnregister,
          MessageID::Call_BackKey_SetManual, MessageID::Call_BackKey_PopBack, MessageID::Call_PopupDialog_Exit,
          MessageID::Call_MegaMenu_Show, MessageID::Call_MegaMenu_Hide, MessageID::Event_UI_Show,
          MessageID::Event_UI_Hide, MessageID::Call_Scene_Load, MessageID::Event_SceneChange_Start,
          MessageID::Call_InputEvent_Lock, MessageID::Call_InputEvent_BackKey_Lock, MessageID::Request_Net_Packet,
          MessageID::Request_Net_Guild, MessageID::Request_Net_Lobby, MessageID::Event_SceneChange_End,
          MessageID::Call_InputEvent_Unlock, MessageID::Call_InputEvent_BackKey_Unlock,
          MessageID::Response_Net_Packet, MessageID::Response_Net_Error, MessageID::Response_Net_Guild,
          MessageID::Response_Net_GuildError, MessageID::Response_Net_Lobby, MessageID::Response_Net_LobbyError,
          MessageID::Call_InputEvent_BackKey_ForceLock, MessageID::Call_InputEvent_BackKey_ForceUnlock,
          MessageID::Event_Tutorial_Begin, MessageID::Event_Tutorial_End, MessageID::Call_Popup_HideAllPopup})
        AddListener(id);
}

void BackKeyController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // Window and scene messages carry a name; for any other payload this is empty.
    const std::string name = data.ValueOr<std::string>({});
    switch (msgID)
    {
    case MessageID::Call_BackKey_Register:
        _windowStack.push_back(name);
        break;
    case MessageID::Call_BackKey_Unregister:
    {
        // The newest entry of the name, wherever it stands: popping the top whatever it is
        // would take a dialog's entry for a window that closed under it.
        auto it = std::find(_windowStack.rbegin(), _windowStack.rend(), name);
        // A reverse iterator's base() points one element further on, hence the next() before it.
        // With A, B, A, C on the stack, unregistering A leaves A, B, C.
        if (it != _windowStack.rend())
            _windowStack.erase(std::next(it).base());
        // The manual mark belongs to the name, not to a single stack entry.
        _manualWindow.erase(name);
        break;
    }
    case MessageID::Call_BackKey_AllUnregister:
        _windowStack.clear();
        break;
    case MessageID::Call_BackKey_SetManual:
        _manualWindow.emplace(name, true);
        break;
    case MessageID::Call_BackKey_PopBack:
        PopBack();
        break;
    case MessageID::Call_PopupDialog_Exit:
        ShowExitPopup();
        break;
    case MessageID::Call_MegaMenu_Show:
        _megaMenuShowed = true;
        break;
    case MessageID::Call_MegaMenu_Hide:
        _megaMenuShowed = false;
        break;
    case MessageID::Event_UI_Show:
        _currentWindowUIName = name;
        // The key stays locked until an unlock, a reply or the end of a scene change. A check
        // already waiting is dropped, so a press meant for the old window doesn't act on the new
        // one.
        _inputLock = true;
        DropKeyCheck();
        break;
    case MessageID::Event_UI_Hide:
        // With the name cleared and the stack empty, the next press asks for the battle pause.
        // Hiding other windows leaves the name alone.
        if (Contains(OverlayWindows, name))
            _currentWindowUIName.clear();
        break;
    case MessageID::Call_Scene_Load:
        OnSceneLoad(name);
        break;
    case MessageID::Event_SceneChange_Start:
    case MessageID::Call_InputEvent_Lock:
    case MessageID::Call_InputEvent_BackKey_Lock:
    case MessageID::Request_Net_Packet:
    case MessageID::Request_Net_Guild:
    case MessageID::Request_Net_Lobby:
        // The lock is a flag and not a count: one release opens it, however many messages had set
        // it.
        _inputLock = true;
        break;
    case MessageID::Event_SceneChange_End:
        // A battle starts with no window, so the key can pause it.
        if (IsBattleScene(name))
            _currentWindowUIName.clear();
        _inputLock = false;
        break;
    case MessageID::Response_Net_Packet:
    case MessageID::Response_Net_Error:
        _inputLock = false;
        if (_logout)
        {
            auto packet = data.As<Network::Packet_Base>();
            // An error arrives with or without its packet; a reply counts only for the logout.
            if (msgID == MessageID::Response_Net_Error ? (!packet || packet == _logout) : packet == _logout)
                Quit();
        }
        break;
    case MessageID::Call_InputEvent_Unlock:
    case MessageID::Call_InputEvent_BackKey_Unlock:
    case MessageID::Response_Net_Guild:
    case MessageID::Response_Net_GuildError:
    case MessageID::Response_Net_Lobby:
    case MessageID::Response_Net_LobbyError:
        _inputLock = false;
        break;
    case MessageID::Call_InputEvent_BackKey_ForceLock:
        _inputForceLock = true;
        break;
    case MessageID::Call_InputEvent_BackKey_ForceUnlock:
        _inputForceLock = false;
        break;
    case MessageID::Event_Tutorial_Begin:
        _tutorial = true;
        break;
    case MessageID::Event_Tutorial_End:
        _tutorial = false;
        break;
    case MessageID::Call_Popup_HideAllPopup:
        // The dialogs close without their callbacks: the quit question goes with them.
        ExitPopupClosed(true);
        break;
    default:
        break;
    }
}

// Polls the key every frame. While any of the locks or the tutorial play flag is set, a press is
// ignored and not remembered.
void BackKeyController::Update()
{
    if (_inputForceLock || _inputLock || TutorialDataManager::Instance().IsTutorialPlay)
        return;
    if (!engine::Input::GetKeyDown(engine::Key::Escape))
        return;
    // A second press during the delay restarts the wait, so two quick presses make one step back.
    DropKeyCheck();
    _keyCheck = StartRoutine(KeyCheck());
}

// The delay gives a window that is opening, or a request just sent, time to set the lock, which
// then cancels the step. Real seconds are used so that the wait also ends while the game is
// paused.
engine::Routine BackKeyController::KeyCheck()
{
    co_await engine::WaitRealSeconds(KeyCheckDelay);
    // Cleared before PopBack: its messages can lead to DropKeyCheck, which would otherwise stop
    // the routine it is running in.
    _keyCheck = {};
    if (!_inputLock)
        PopBack();
}

void BackKeyController::DropKeyCheck()
{
    if (_keyCheck)
        StopRoutine(_keyCheck);
    _keyCheck = {};
}

// Empties the stack from the top for the new scene. Popups are told to close; entries whose name
// lacks the popup mark are just dropped.
void BackKeyController::OnSceneLoad(const std::string& sceneName)
{
    _currentSceneName = sceneName;
    _inputLock = true;
    _currentWindowUIName.clear();
    DropKeyCheck();
    while (!_windowStack.empty())
    {
        // The name is taken off the stack before the message goes out, since a closing popup may
        // change the stack at once.
        const std::string top = std::move(_windowStack.back());
        _windowStack.pop_back();
        if (top.find(PopupController::Popup) != std::string::npos)
            SendMessageImmediate(MessageID::Call_BackKey_Back, top);
    }
}

// The checks run by priority and the first match ends the step: mega menu, tutorial, story viewer,
// sign-in windows, result windows, then the general rule.
void BackKeyController::PopBack()
{
    if (_megaMenuShowed)
    {
        SendMessage(MessageID::Call_MegaMenu_Hide);
        return;
    }
    // During a tutorial no window is closed before the quit question has been asked.
    if (_tutorial)
    {
        QuitOrClose();
        return;
    }
    const std::string& window = _currentWindowUIName;
    if (window == "UIStoryViewer")
    {
        if (!_windowStack.empty())
            CloseTop();
        else
            ShowExitPopup();
        return;
    }
    if (window == "Popup_Terms_of_Service" || window == "Popup_Sing_In")
    {
        QuitOrClose();
        return;
    }
    if (Contains(ResultWindows, window))
    {
        UIStateInfoManager& store = UIStateInfoManager::Instance();
        if (window == "UIPvPBattleResult_Success" && store.ContainsKey(UIStateInfoManager::Key::PvP_Quick))
        {
            // Removing the key makes this a one-time path, and the stored grades are reset before
            // the result window is popped.
            store.Remove(UIStateInfoManager::Key::PvP_Quick);
            store.SetInfo(UIStateInfoManager::Key::PvP_Result_PrevGrade, int32_t{0});
            store.SetInfo(UIStateInfoManager::Key::PvP_Result_CurrentGrade, int32_t{0});
            SendMessage(MessageID::Call_UI_Pop);
            return;
        }
        QuitOrClose();
        return;
    }
    // Registered entries come before the window itself. With an empty stack, "UILobby_01" gives
    // the quit question, no window the battle pause, and any other window is popped.
    if (!_windowStack.empty())
        CloseTop();
    else if (Contains(ExitWindows, window))
        ShowExitPopup();
    else if (window.empty())
        SendMessageImmediate(MessageID::Show_Battle_Pause);
    else
        SendMessageImmediate(MessageID::Call_UI_Pop);
}

void BackKeyController::PlayBackSound()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button_back);
}

// The stack must not be empty; both callers check that first.
void BackKeyController::CloseTop()
{
    PlayBackSound();
    const std::string top = std::move(_windowStack.back());
    _windowStack.pop_back();
    if (_manualWindow.count(top) != 0)
    {
        // A manual window decides for itself whether to close, so its entry is put back before it
        // is told and stays until it unregisters.
        _windowStack.push_back(top);
        SendMessageImmediate(MessageID::Event_BackKey_Back, top);
    }
    else
        SendMessageImmediate(MessageID::Call_BackKey_Back, top);
}

// The first press opens the question; while it is open, the next one closes the top entry, or does
// nothing if the stack is empty.
void BackKeyController::QuitOrClose()
{
    if (!_showExitPopup)
    {
        PlayBackSound();
        ShowExitPopup();
    }
    else if (!_windowStack.empty())
    {
        PlayBackSound();
        const std::string top = std::move(_windowStack.back());
        _windowStack.pop_back();
        SendMessageImmediate(MessageID::Call_BackKey_Back, top);
    }
}

void BackKeyController::ShowExitPopup()
{
    _showExitPopup = true;
    // Counts the pauses this class has made, because the question can be requested again while one
    // is open and each pause needs its own resume.
    ++_exitPauses;
    TimeManager::Pause();
    TextManager& texts = TextManager::Instance();
    auto request = std::make_shared<Msg_Popup>();
    request->Text = texts.GetText("ui_quit");
    request->YesText = texts.GetText(PopupDialogBase::String_OK);
    request->NoText = texts.GetText(PopupDialogBase::String_Cancel);
    // The dialog may outlive this object; the reference lets the callback notice that and do
    // nothing.
    engine::Ref<BackKeyController> self(this);
    request->CallBack = [self](bool yes, int32_t)
    {
        if (!self)
            return;
        if (!yes)
        {
            self->ExitPopupClosed(false);
            return;
        }
        // A yes gives up its pause without resuming, so a later ExitPopupClosed doesn't resume for
        // it.
        self->_showExitPopup = false;
        if (self->_exitPauses > 0)
            --self->_exitPauses;
        // The application quits once the logout has left: on its reply or error, or when
        // neither has come after a while.
        self->_logout = std::make_shared<Network::Packet_UserLogout>();
        // _logout is set before the send, so that even a reply arriving during the call is
        // recognised.
        self->SendMessageImmediate(MessageID::Request_Net_Packet, self->_logout);
        self->StartRoutine(self->QuitAfterLogout(self->_logout));
    };
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_YesNo, request);
}

// Resumes one pause, or all of them when every dialog was closed. With two pauses open, a no
// leaves one; with none, nothing is resumed.
void BackKeyController::ExitPopupClosed(bool all)
{
    _showExitPopup = false;
    const int resumes = all ? _exitPauses : std::min(_exitPauses, 1);
    _exitPauses -= resumes;
    for (int i = 0; i < resumes; ++i)
        TimeManager::Resume();
}

// The packet is taken by value, so the routine holds it through the wait and can compare it
// afterwards.
engine::Routine BackKeyController::QuitAfterLogout(std::shared_ptr<Network::Packet_UserLogout> logout)
{
    co_await engine::WaitRealSeconds(LogoutQuitDelay);
    // Only for the logout it was started for, not for a later one.
    if (_logout == logout)
        Quit();
}

// Reply, error and timeout can all lead here; the first clears _logout, and the rest then return
// without effect.
void BackKeyController::Quit()
{
    if (!_logout)
        return;
    _logout.reset();
    GameUtil::ApplicationQuit();
}
