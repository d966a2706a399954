#pragma once

#include <vector>

#include "engine/Ref.h"
#include "pvp/UIPvP_Ranking_ListItem.h"
#include "ui/UIBase.h"

class UIPvP3vs3_Ranking_EnemyTeamInfo;
class UIPvPUserInfo;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Text;
}

/// The ranker popup "UIPvP3vs3_Ranking_EnemyTeam": the rank with its medal back, the player
/// card and the three teams.
class UIPvP3vs3_Ranking_EnemyRankInfo : public UIBase
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Text> Ranking;
    std::vector<engine::Ref<engine::GameObject>> RankBacks;
    engine::Ref<UIPvPUserInfo> PvPUserInfo;
    std::vector<engine::Ref<UIPvP3vs3_Ranking_EnemyTeamInfo>> TeamInfos;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Show(const UIPvP_Ranking_ListItem::Info& info);
};
