#pragma once
// The blur behind the team editor while a heroine is picked or edited.

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
}

/// Shows `BlurBackGround` while a heroine is being placed or edited, on the formation tab and
/// when the formation board closes; hides it when the pick ends.
class UITeamBackground : public MessageListener
{
public:
    engine::Ref<engine::GameObject> BlurBackGround;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
