#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_PvP3vs3;
class Data_PvPEnemy;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

/// One side's first-strike block (`UIType` 0 the player's, 1 the opponent's).
class UIReadyPvP3vs3FirstAttack : public UIBase
{
public:
    int32_t UIType = 0;
    engine::Ref<engine::ui::Text> TeamPower;
    float AddFontSize = 0.0f;
    engine::Ref<engine::ui::Image> Portrait;
    std::vector<engine::Ref<engine::GameObject>> AttackOrder; // first strike, second strike

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw();

    int _oriFontSize = 0;
    std::shared_ptr<Data_PvP3vs3> _allyData;
    std::shared_ptr<Data_PvPEnemy> _enemyData;
};
