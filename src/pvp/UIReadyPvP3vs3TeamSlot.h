#pragma once

#include "core/MessageListener.h"

/// One of the player's three team rows; the pointer going down on it is reported to the
/// controller.
class UIReadyPvP3vs3TeamSlot : public MessageListener
{
public:
    void OnPointerDown();
};
