#pragma once
// The rune research side panel's switch between the faction and the rune view.

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
}

/// Shows the faction panel until a rune is selected, then the rune panel until the selection
/// is closed or another faction chosen.
class UIWorkshopAffiliationSelectionInfo : public MessageListener
{
public:
    engine::Ref<engine::GameObject> Affiliation;
    engine::Ref<engine::GameObject> Rune;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
