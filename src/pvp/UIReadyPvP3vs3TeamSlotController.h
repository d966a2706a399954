#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "pvp/PvPRowDrag.h"
#include "ui/UIBase.h"

class UIReadyPvP3vs3TeamSlot;
namespace Network
{
class Packet_Base;
}

/// The drag of the attack team rows. A press arms a hold of `MoveDelay` real seconds, after
/// which the row follows the pointer within `MinPosY`..`MaxPosY` and swaps places with the
/// first other row nearer than `CheckChanageSpace`. A release in place snaps every row back;
/// a release elsewhere moves the attack team in the model and saves the new order under an
/// input lock. A refused save asks the server for the arena state, so that its order replaces
/// the reordered model at once.
class UIReadyPvP3vs3TeamSlotController : public UIBase
{
public:
    static constexpr float MoveDelay = 0.1f;
    static constexpr float CheckChanageSpace = 55.0f;
    static constexpr float MinPosY = -105.0f;
    static constexpr float MaxPosY = 105.0f;

    std::vector<engine::Ref<UIReadyPvP3vs3TeamSlot>> AllySlots;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    bool IsMoving() const { return _drag.IsMoving(); }
    int32_t CurrentIndex() const { return _drag.CurrentIndex(); }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void Press(UIReadyPvP3vs3TeamSlot* row);
    void Release();
    void Save();
    /// Every row at the rest position of its place in round order.
    void PlaceRows();

    pvp_drag::RowDrag<UIReadyPvP3vs3TeamSlot> _drag;
    std::shared_ptr<Network::Packet_Base> _save;
};
