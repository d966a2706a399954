#pragma once
// A stand-in of the world map: one site per story world and the event-world button.

#include <cstdint>

#include "ui/UIBase.h"

/// The world map's least form until the map itself exists: a button per story world and one
/// for the event world (100). A choice closes the screen curtain and, once it is closed,
/// opens the stage screen "UIStage" on that world.
class UIWorld : public UIBase
{
public:
    static constexpr const char* WindowName = "UIWorld";

    void OnClickWorld(int32_t worldID);
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    int32_t PendingWorld() const { return _pendingWorld; }

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    int32_t _pendingWorld = 0;
};
