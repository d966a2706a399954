#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "net/Packet_GameEvents.h"
#include "ui/UIButtonBase.h"

/// The blur behind the list: on while a heroine is chosen or edited (and in the team editor's
/// placement and formation steps), off again when they end.
class UIMazeTeamBackground : public MessageListener
{
public:
    engine::Ref<engine::GameObject> Cover;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Show(bool show);
};
