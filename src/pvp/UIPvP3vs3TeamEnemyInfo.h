#pragma once

#include <cstdint>
#include <memory>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class Data_PvPEnemy;
class UICommonTeamInfo;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}

/// The team editor's panel of the opponent's team at the edited attack team's index; hidden
/// without an opponent and while the defence teams are edited.
class UIPvP3vs3TeamEnemyInfo : public MessageListener
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<UICommonTeamInfo> TeamInfo;
    engine::Ref<engine::ui::Text> TeamPower;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw();

    std::shared_ptr<Data_PvPEnemy> _enemyData;
    int32_t _currentTeamType = 0;
    int32_t _currentTeamSlot = 0;
};
