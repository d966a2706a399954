#pragma once
// The PvP battle scene's loading screen.

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine
{
class GameObject;
}

/// Covers the screen, pauses game time and sends Call_PvPBattle_Ready; then posts the loading
/// end for the versus screen, which answers with Event_PvPBattle_LoadingFinish once its closing
/// animation has played. Only then does it resume time and let input go: until the finish,
/// every unlock of input is answered with a lock on the next frame.
class UIBattlePvPLoading : public MessageListener
{
public:
    engine::Ref<engine::GameObject> Window;

    bool Loaded() const { return _loaded; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    engine::Routine ShowLoading(engine::Payload data);

    bool _loaded = false;
};
