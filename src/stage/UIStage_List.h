#pragma once
// The stage screen's row of stage slots, one difficulty at a time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Type_Stage.h"
#include "engine/Ref.h"
#include "net/Packet_GameEvents.h"
#include "ui/UIListHorizontal.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

class Table_Stage;

/// Lists the Beginner, Expert or Veteran stages of one world as a zigzag row of slots,
/// scrolled to the player's progress; entering a world picks the difficulty of its first
/// uncleared stage and may show the difficulty-opened notice once.
class UIStage_List : public UIListHorizontal
{
public:
    /// The record that opens a world's stage list (Event_StageLobby_Enter).
    struct WorldInfo : engine::PayloadObject
    {
        int32_t WorldID = 0;
        std::shared_ptr<Network::Packet_GameEvents::Encrypted::Game_events> EventInfo;
    };

    static constexpr float SlotStart_X = 235.0f;
    static constexpr float SlotStart_Y = -260.0f;
    static constexpr float SlotSpace_X = 220.0f;
    static constexpr float SlotSpace_Y = -20.0f;
    static constexpr int ListLine = 1;
    static constexpr int32_t BeginnerLevelOpenSkipWorldID = 1;
    static constexpr int32_t EventWorldID = 100;

    engine::Ref<engine::ui::Text> TMP_WorldName;
    engine::Ref<engine::GameObject> StageMask;
    engine::Ref<engine::GameObject> Tutorial;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdatePos(engine::Transform& transform, int index) override;

    /// Builds and shows the row of one difficulty.
    void ApplyFilter(int32_t worldID, Type_Stage type);

    Type_Stage CurFilter() const { return _curFilter; }
    int32_t WorldID() const { return _worldInfo ? _worldInfo->WorldID : 0; }
    /// The slot index the row was last scrolled to.
    int ScrolledTo() const { return _scrolledTo; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

private:
    void Enter(std::shared_ptr<WorldInfo> info);
    void EnterTutorial(const Table_Stage& row);
    /// "STAGE{id} " and the world's name; empty for a world without a row.
    static std::string WorldTitle(int32_t worldID);
    void CreateSlots(int32_t worldID, DataList infoList);
    void SetWorldName();
    void CheckLevelOpen(int32_t worldID);

    std::vector<std::shared_ptr<const Table_Stage>> _listStage;
    std::shared_ptr<WorldInfo> _worldInfo;
    Type_Stage _curFilter = Type_Stage::Beginner;
    float _startX = SlotStart_X;
    float _spaceX = SlotSpace_X;
    int _scrolledTo = 0;
};
