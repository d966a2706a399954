#pragma once
// The world map "UIWorld": the adventure tab with one site per story world, the event world,
// the tower, the maze and the daily dungeons, and the exploration tab with the site cards and
// the searches left today.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Type_Contents.h"
#include "engine/Ref.h"
#include "modes/UIWorld_SearchSite.h"
#include "net/Packet_GameEvents.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

class Data_World;
class Table_World;

using GameEventRecord = Network::Packet_GameEvents::Encrypted::Game_events;

/// The world window's root: opens the screen curtain and asks for the game events once.
class UIWorldWindow : public UIBase
{
public:
    static constexpr const char* WindowName = "UIWorld";

protected:
    void Start() override;
};

/// Keeps the first active stamina discount event (type 1) of each event list; a list without
/// one keeps what was kept before.
class WorldEventRecord
{
public:
    void Take(const engine::Payload& list);
    const std::shared_ptr<GameEventRecord>& Record() const { return _record; }

private:
    std::shared_ptr<GameEventRecord> _record;
};

/// The tower's or the maze's button: asks its season clock when it first shows and on a tap;
/// the closed overlay follows the maintenance state, and a tap goes to the mode or, during
/// maintenance, toasts the minutes to the next season.
class UIWorld_Button_Season : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Close;
    /// What opens the mode, shown with the lock while it is not open (empty during maintenance).
    engine::Ref<engine::ui::Text> Condition;
    bool ButtonClick() const { return _buttonClick; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// The lock shows while the player has not opened the mode (a tap then tells what opens it).
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    struct Mode
    {
        MessageID Request, Answer, Minutes;
        const char* StartKey;
        int32_t Target; // a Type_Navigation value
        Type_Contents Content;
    };
    explicit UIWorld_Button_Season(Mode mode) : _mode(mode) {}

    void AddMessageListener() override;
    void OnEnable() override;
    void OnClickImpl() override;

private:
    void OnAnswer(bool maintenance, int32_t minutesToNext);
    void ShowClose();

    Mode _mode;
    bool _buttonClick = false;
    bool _asked = false;
    bool _maintenance = false;
    bool _notOpen = false;
};
