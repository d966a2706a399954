#pragma once
// The play time of the victory screen.

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Text;
}

/// Minutes and seconds of the battle, two digits each, from the result record.
class UIBattleResultPlayTime : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> Time_Min, Time_Second, Time_MSecond;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
