#pragma once
// The versus mark and the battle clock between the arena battle's two health bars.

#include <cstdint>
#include <string>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}

/// Hidden mark and empty clock until the encounter, which shows the mark and "00:00"; then
/// every Event_PvPBattle_UpdatePlayTime (the play seconds) shows minutes and seconds.
class UIPvPBattleTeamHpInfo : public MessageListener
{
public:
    engine::Ref<engine::GameObject> VS;
    engine::Ref<engine::ui::Text> Time;

    /// "mm:ss" of `seconds`, the minutes not wrapped at the hour (3600 s is "60:00").
    static std::string ClockText(int32_t seconds);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
};
