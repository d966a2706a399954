#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class UICommonTeamInfo;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

/// The player's card: grade emblem, rank, power, rating, portrait, name and the three attack
/// teams; shown on the first state reply.
class UIPvP3vs3InfoTeam : public UIBase
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Image> RankGradeIcon;
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Text> Rank;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::ui::Text> PvPPoint;
    engine::Ref<engine::ui::Text> UserName;
    std::vector<engine::Ref<UICommonTeamInfo>> TeamInfos;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    void Redraw();

    bool _replied = false;
};
