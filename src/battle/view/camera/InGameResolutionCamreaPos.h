#pragma once
// The safe-area shift of a battle camera rig.

#include "core/MessageListener.h"
#include "engine/Math.h"

/// Shifts its node so that the battle picture centres in the device's safe area when it
/// starts: when the whole horizontal (or vertical) cut lies on one side, the node moves by the
/// share of the screen cut off there, in world units of the fitted view.
class InGameResolutionCamreaPos : public MessageListener
{
public:
    void UpdateResolution(engine::Rect safeArea);

protected:
    void Start() override;

private:
    float _width = 0.0f;
    float _height = 0.0f;
};
