#pragma once
// A faction tab button of the rune research tab.

#include "core/Type_Affiliation.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

/// Selects its faction; shows its selection frame while that faction is selected.
class UIWorkshopAffiliationTapButton : public UIButtonBase
{
public:
    Type_Affiliation Affiliation = Type_Affiliation::None;
    engine::Ref<engine::GameObject> Selection;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};
