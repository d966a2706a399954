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

/// Switches between the adventure and the exploration face and keeps the searches-left
/// counter and the site cards.
class UIWorld_TabControl : public UIBase
{
public:
    static constexpr int32_t Event = 100;

    engine::Ref<engine::GameObject> Stage, Search, AdventureGroup, SearchGroup;
    engine::Ref<engine::ui::Text> TMP_SearchCount;
    std::vector<engine::Ref<UIWorld_SearchSite>> Sites;

    void ShowTab(bool adventure);
    /// Hands card k the k-th world row (event worlds above 99 get none) and hides the cards
    /// past the last row.
    void FillSites();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Refresh();
};

/// A story world's site on the adventure tab: level, name, faction mark, icon, the open or
/// locked face, and the search progress. A tap closes the curtain, then opens the world's
/// stage list with the running stamina discount event.
class UIWorld_Site : public UIBase
{
public:
    int32_t SiteID = 1;
    std::vector<engine::Ref<engine::ui::Text>> Level, Name;
    engine::Ref<engine::ui::Image> Mark, EnableSiteIcon, DisableSiteIcon;
    std::vector<std::string> AffiliationMark;
    engine::Ref<engine::GameObject> Enable, Disable;
    engine::Ref<engine::ui::Text> SearchPercent;
    /// The site's own enter button: off while the site is locked.
    engine::Ref<UIButtonBase> EnterButton;

    void EnterStage();
    void OnClickLock();
    bool IsLocked() const { return _locked; }
    bool MoveReady() const { return _moveReady; }
    const std::shared_ptr<GameEventRecord>& EventInfo() const { return _eventInfo.Record(); }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Refresh();
    void ShowPercent();

    std::shared_ptr<const Table_World> _world;
    std::shared_ptr<Data_World> _worldData;
    WorldEventRecord _eventInfo;
    bool _moveReady = false;
    bool _locked = true;
};

/// The event world's button: shown only within the event period of the game contents, read
/// against the estimated server time; a tap inside it opens the stage list of world 100,
/// outside it toasts the closing time.
class UIWorld_Button_EventDungeon : public UIButtonBase
{
public:
    using DateTime = std::chrono::system_clock::time_point;

    engine::Ref<engine::GameObject> Window;
    DateTime OpenTime{}, CloseTime{};

    bool InPeriod() const;
    bool MoveReady() const { return _moveReady; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnClickImpl() override;

private:
    WorldEventRecord _eventInfo;
    bool _moveReady = false;
};

/// The tower's or the maze's button: asks its season clock when it first shows and on a tap;
/// the closed overlay follows the maintenance state, and a tap goes to the mode or, during
/// maintenance, toasts the minutes to the next season.
class UIWorld_Button_Season : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Close;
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
