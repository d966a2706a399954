#pragma once
// The lobby scene's wallpaper: made from the stored choice, shown behind the lobby screens.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class Data_User;
class LobbyBackground_Base;

namespace engine
{
class GameObject;
}

/// Creates the stored wallpaper (key Lobby_Image, 1 without one) at the first showing of the
/// title or the lobby, under its own object; rebuilds it when the customisation changes the
/// choice. The wallpaper shows behind the screens of ShowList and is hidden one frame after
/// any other screen has shown.
class LobbyBackgroundController : public MessageListener
{
public:
    static constexpr int32_t LockBackgroundIndex = 4;
    static constexpr int32_t LockBackground_CheckID_1 = 70;
    static constexpr int32_t LockBackground_CheckID_2 = 71;
    static constexpr const char* LobbyBackgroundDefaultName = "LobbyBackground_01";
    static constexpr const char* LobbyBackgroundName = "LobbyBackground_";
    static constexpr const char* BackgroundReward = "LobbyBackground_Halloween_reward";

    /// The screens that show the wallpaper.
    static const std::array<std::string_view, 34>& ShowList();
    static bool IsShownBehind(std::string_view window);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void CreateBackground(bool show);
    void SetBackground(bool show);
    /// Whether wallpaper `index` is locked: only wallpaper 4 can be, until both of its
    /// heroines are owned.
    bool IsLockBackground(int32_t index) const;

    engine::GameObject* CurrentBackground() const { return _currentBackground.Get(); }
    LobbyBackground_Base* CurrentWallpaper() const;

protected:
    void AddMessageListener() override;

private:
    engine::Routine ShowNextFrame(engine::Ref<engine::GameObject> background);

    engine::Ref<engine::GameObject> _currentBackground;
    std::shared_ptr<Data_User> _userData;
};
