#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;
class Data_PvP;
class Data_PvPEnemy;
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

/// One side of the panel (`UIType` 0 the player's, 1 the opponent's).
class UIReadyPvPTeamInfo : public UIBase
{
public:
    int32_t UIType = 0;
    engine::Ref<engine::ui::Image> RankGradeIcon;
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Text> UserName;
    engine::Ref<engine::ui::Text> GuildName;
    engine::Ref<engine::ui::Text> TeamPowerValue;
    engine::Ref<engine::ui::Text> LeaderSkillName;
    engine::Ref<engine::ui::Text> LeaderSkill;
    engine::Ref<engine::ui::Text> LeaderSkillDisableText;
    engine::Ref<engine::ui::Text> FormationSkillName;
    engine::Ref<engine::ui::Text> FormationSkill;
    engine::Ref<UICommonTeamInfo> TeamInfo;
    engine::Ref<engine::GameObject> LeaderSkillEnable;
    engine::Ref<engine::GameObject> LeaderSkillDisable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw();
    void DrawPlayer();
    void DrawEnemy();
    void DrawLeader(const std::shared_ptr<Data_Character_Valkyrie>& leader);

    std::shared_ptr<Data_PvP> _pvpData;
    std::shared_ptr<Data_PvPEnemy> _enemyData;
};
