#pragma once
// The component on a bingo effect copy.

#include "engine/Component.h"
#include "engine/Routine.h"

/// The component on an effect copy: it removes its object after a while.
class UIEventPanel_Bingo_Effect : public engine::Component
{
public:
    /// Destroys the object `time` game seconds from now.
    void DestroyEffect(float time);

private:
    engine::Routine DestroyAfter(float time);
};
