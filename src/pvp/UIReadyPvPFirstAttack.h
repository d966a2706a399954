#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_PvP;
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

/// One side's first-strike block: the marks, the portrait's alpha and the power's size.
class UIReadyPvPFirstAttack : public UIBase
{
public:
    int32_t UIType = 0;
    engine::Ref<engine::ui::Text> TeamPower;
    engine::Ref<engine::ui::Image> Portrait;
    std::vector<engine::Ref<engine::GameObject>> AttackOrder; // attacks first, attacks second
    float AddFontSize = 0.0f;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw();

    int _oriFontSize = 0;
    std::shared_ptr<Data_PvP> _allyData;
    std::shared_ptr<Data_PvPEnemy> _enemyData;
};
