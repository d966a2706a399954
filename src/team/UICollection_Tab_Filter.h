#pragma once

#include "core/Type_Affiliation.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
} // namespace engine

/// A faction tab: posts Event_Collection_Filter with its faction and shows `On` exactly while
/// the posted faction is its own.
class UICollection_Tab_Filter : public UIButtonBase
{
public:
    Type_Affiliation Type = Type_Affiliation::None;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};
