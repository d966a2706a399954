#pragma once
// The maze lobby "UIMazeMode_Main": the floor panel, the heroine chosen for placement or being
// edited, the detail view and the start rule.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}

class Data_Character_Valkyrie;
class Data_Maze;

/// The screen root. It hands the maze model to its parts on every broadcast, shows the floor
/// reached, and starts a run: a heroine must be placed, a ticket held (without one the ticket
/// trade opens, whatever the hearts), then the hearts checked; the request carries the eight
/// slot ids and a guard stops a second one while it is out.
class UIMazeMode : public UIBase
{
public:
    static constexpr const char* WindowName = "UIMazeMode_Main";
    /// `UICurrencyTrade::Type_Trade` values of the trades the lobby opens.
    static constexpr int32_t TradeMazeRevivalPotion = 4;
    static constexpr int32_t TradeMazeTicket = 6;

    /// One heroine as the list shows her.
    class MazeValkyrieInfo
    {
    public:
        int32_t Index = -1; // the team slot she stands in, -1 when not placed
        bool Dead = false;
        bool ListSelected = false;
        bool SlotSelected = false;
        std::shared_ptr<Data_Character_Valkyrie> Valkrire;
    };

    /// What the start rule did.
    enum class StartResult
    {
        Busy,       // a start is already out: nothing
        NoHeroine,  // toast
        NoTicket,   // the ticket trade
        LackHeart,  // the lack-of-hearts dialog
        Sent,       // the start request
    };

    engine::Ref<engine::GameObject> FloorPanel, AllClear;
    engine::Ref<engine::ui::Text> TMP_Floor, TMP_MonsterLevel;

    /// Runs the start rule with `needHeart` hearts needed.
    StartResult StartMaze(int32_t needHeart);
    bool StartReady() const { return _mazeStartReady; }
    const std::shared_ptr<Data_Character_Valkyrie>& SelectionValkyrie() const { return _selectionValkyrie; }
    const std::shared_ptr<Data_Character_Valkyrie>& PlacementValkyrie() const { return _placementValkyrie; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    /// The floor as two digits (7 shows as "07").
    static std::string FloorText(int32_t floor);
    /// Whether every floor of the maze is cleared.
    static bool AllCleared(const Data_Maze& maze);

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    void Refresh();
    void DrawFloor();
    void Place(int32_t index);

    std::shared_ptr<Data_Character_Valkyrie> _selectionValkyrie;
    std::shared_ptr<Data_Character_Valkyrie> _placementValkyrie;
    bool _mazeStartReady = false;
};
