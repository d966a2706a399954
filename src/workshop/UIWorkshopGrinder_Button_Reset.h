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

/// Clears the selection; disabled while it costs nothing.
class UIWorkshopGrinder_Button_Reset : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;
    void OnClickImpl() override;
};
