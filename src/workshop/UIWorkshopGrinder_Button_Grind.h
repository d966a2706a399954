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

/// Starts a run. Shown disabled while the selection costs nothing and from the start of a
/// run until the selection changes again; otherwise it shows the gold, red when short.
class UIWorkshopGrinder_Button_Grind : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<UIMaterialString> RequiredGoldText;
    engine::Ref<UIMaterialImage> GoldBack;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;
    void OnClickImpl() override;

private:
    void ShowGold(int gold);
};
