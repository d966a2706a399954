#pragma once

#include "core/Type_AI.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
}

/// One automatic play style; on while it is the edited team's style.
class UIPvPTeamAI_Button : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;
    Type_AI AIType = Type_AI::Attack;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Mark(Type_AI selected);
};
