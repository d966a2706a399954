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

/// Swaps the hint of an empty selection for the one of a chosen heroine.
class UIWorkshopGrinderSelectionInfo : public MessageListener
{
public:
    engine::Ref<engine::GameObject> SelectionInfo;
    engine::Ref<engine::GameObject> UnselectionInfo;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    void Show(bool selected);

    std::shared_ptr<Data_Character_Valkyrie> _currentValkyrie;
};
