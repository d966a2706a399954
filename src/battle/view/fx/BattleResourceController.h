#pragma once
// Warms the condition icons when a stage battle gets ready.

#include <cstdint>
#include <map>
#include <string>

#include "core/MessageListener.h"

/// On `Call_Battle_Stage_Ready` loads every condition icon and lists the condition effects
/// (effect name → PreloadCount), the shape `Call_Battle_LoadFx` takes.
class BattleResourceController : public MessageListener
{
public:
    static constexpr int32_t PreloadCount = 5;

    const std::map<std::string, int32_t>& PreloadFxNames() const { return _preloadFxName; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    std::map<std::string, int32_t> _preloadFxName;
};
