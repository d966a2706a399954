#pragma once
// Part of the token grinder's buttons and hint panels.

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
class UIMaterialImage;
class UIMaterialString;
namespace engine
{
class GameObject;
}

/// Clears the selection whenever the grinder panel is hidden.
class UIWorkshopGrinderWindow : public MessageListener
{
protected:
    void OnDisable() override;
};
