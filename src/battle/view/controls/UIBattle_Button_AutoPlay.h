#pragma once
// The battle HUD's automatic-play toggle.

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

/// Lets the player's side choose and play its cards by itself. The choice is the per-user
/// setting InGame_Auto_v2 (1 on, 0 off), which automatic next-stage play forces on when the
/// toggle starts; every application is announced with Event_Battle_AutoPlay. A story stage
/// hides the toggle and plays without automatic play, leaving the setting as it is.
class UIBattle_Button_AutoPlay : public UIButtonBase
{
public:
    /// Shown while automatic play is on.
    engine::Ref<engine::GameObject> EnableImage;

    /// Applies the stored setting: Event_Battle_AutoPlay, the image and the analytics event.
    void UpdateAutoPlay();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnClickImpl() override;
};
