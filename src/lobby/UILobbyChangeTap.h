#pragma once
// The customisation screen's tabs: the heroine, wallpaper and music windows.

#include <set>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}

/// Shows one tab window at a time (Event_LobbyChange_ChagedTap); a window's template is
/// made the first time its tab opens, and its lists get the player model at once.
class UILobbyChangeTap : public UIBase
{
public:
#define GC_LIST_Tap(X) X(None, 0) X(TavrinList, 1) X(BackGround, 2) X(Music, 3)
    GC_NESTED_ENUM(Tap, GC_LIST_Tap);
#undef GC_LIST_Tap

    static constexpr const char* TapWindow1Name = "UILobby_Change_Tab window01";
    static constexpr const char* TapWindow2Name = "UILobby_Change_Tab window02";
    static constexpr const char* TapWindow3Name = "UILobby_Change_Tab window03";

    /// Tab n's holder at index n - 1.
    std::vector<engine::Ref<engine::GameObject>> TapWindowList;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void ChangeTap(Tap tap);
    Tap CurrentTap() const { return _currentTap; }

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    /// Gives the player model to every listener of `window`.
    void DeliverUserData(engine::GameObject& window);

    Tap _currentTap = Tap::None;
    std::set<Tap> _checkTapWindow;
    /// Windows made while the screen was still hidden: their components wake once it shows,
    /// and hear the model in the frame after.
    std::vector<engine::Ref<engine::GameObject>> _waitingWindows;
};
