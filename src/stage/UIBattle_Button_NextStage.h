#pragma once
// Locks the input and starts the next stage.

#include "ui/UIButtonBase.h"

/// Locks the input and starts the next stage.
class UIBattle_Button_NextStage : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
