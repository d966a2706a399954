#pragma once

#include <memory>

#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// The edited team's leader skill (or its lock with the awakening step that opens it) and its
/// formation with whether its effect applies.
class UITeamTeamSettingTap : public UIBase
{
public:
    engine::Ref<engine::GameObject> EnableLeaderSkill;
    engine::Ref<engine::GameObject> LockLeaderSkill;
    engine::Ref<engine::ui::Text> LeaderSkillNotice;
    engine::Ref<engine::ui::Text> LeaderSkillName;
    engine::Ref<engine::ui::Text> LeaderSkillExplication;
    engine::Ref<engine::ui::Text> FormationEffectName;
    engine::Ref<engine::ui::Text> FormationEffectExplication;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Redraw();

    std::shared_ptr<UITeamWindowRecords::TeamInfo> _currentTeamInfo;
};
