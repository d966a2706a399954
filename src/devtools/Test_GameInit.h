#pragma once

#include "core/MessageListener.h"
#include "engine/Routine.h"

/// Start-up of a test scene in place of the game's start: 60 frames a second, the game log,
/// the developer overlay on its object; one frame later the texts, the tables and the effect
/// data load and `Event_Init_LoadedStaticData` and `Call_Audio_Ready` follow.
class Test_GameInit : public MessageListener
{
public:
    void Update() override;

protected:
    void AwakeImpl() override;
    void Start() override;

private:
    engine::Routine LoadNextFrame();
};
