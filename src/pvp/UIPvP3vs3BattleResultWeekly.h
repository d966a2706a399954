#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_PvP3vs3;
namespace Network
{
class Packet_Base;
}
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

/// The weekly settlement: the week's grade, rank and rating; opening it claims the reward, and
/// the cells show what the server granted.
class UIPvP3vs3BattleResultWeekly : public UIBase
{
public:
    engine::Ref<engine::ui::Image> PvPRankGradeIcon1;
    engine::Ref<engine::ui::Image> PvPRankGradeIcon2;
    engine::Ref<engine::ui::Text> PvPRankGradeName;
    engine::Ref<engine::ui::Text> Ranking;
    engine::Ref<engine::ui::Text> Score;
    engine::Ref<engine::GameObject> Rewards;
    engine::Ref<engine::GameObject> RewardObject;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_PvP3vs3> _pvpData;
    std::shared_ptr<Network::Packet_Base> _claim;
};
