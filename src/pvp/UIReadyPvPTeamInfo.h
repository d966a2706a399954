#pragma once

#include <memory>

#include "engine/Ref.h"
#include "pvp/PvPReadyCard.h"

class Data_Character_Valkyrie;
class UICommonTeamInfo;
namespace engine
{
class GameObject;
}

/// One side of the 1v1 ready panel (`UIType` 0 the player's, 1 the opponent's): the card, the
/// leader's portrait and skill, the formation's skill and the team.
class UIReadyPvPTeamInfo : public PvPReadyCard<pvp_arena::Single>
{
public:
    engine::Ref<engine::ui::Text> LeaderSkillName;
    engine::Ref<engine::ui::Text> LeaderSkill;
    engine::Ref<engine::ui::Text> LeaderSkillDisableText;
    engine::Ref<engine::ui::Text> FormationSkillName;
    engine::Ref<engine::ui::Text> FormationSkill;
    engine::Ref<UICommonTeamInfo> TeamInfo;
    engine::Ref<engine::GameObject> LeaderSkillEnable;
    engine::Ref<engine::GameObject> LeaderSkillDisable;

protected:
    void DrawPlayer() override;
    void DrawEnemy() override;

private:
    void DrawLeader(const std::shared_ptr<Data_Character_Valkyrie>& leader);
};
