#pragma once
// Hidden when it starts. A click signs in as a guest with the device's guest id, the same one
// the title's guest road sends.

#include "core/MessageListener.h"

/// Hidden when it starts. A click signs in as a guest with the device's guest id, the same one
/// the title's guest road sends.
class UILoginGuestButton : public MessageListener
{
public:
    void OnClick();

protected:
    void Start() override;
};
