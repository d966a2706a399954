#pragma once

#include <memory>

#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIListItemBase.h"

class UIProgressBarBase;
class Table_Formation_Info;

namespace engine
{
class GameObject;
namespace ui
{

class Text;
} // namespace ui
} // namespace engine

/// The effect of the edited team's formation: with four heroines its stat now and at the
/// next level, else one check mark per filled slot; the level and experience in both cases.
class UITeamFormationSettingTap : public UIBase
{
public:
    using TeamInfo = UITeamWindowRecords::TeamInfo;

    engine::Ref<engine::ui::Text> FormationEffectName;
    engine::Ref<engine::ui::Text> FormationLevel;
    engine::Ref<engine::ui::Text> FormationExp;
    engine::Ref<UIProgressBarBase> ExpBar;
    engine::Ref<engine::GameObject> Full;
    engine::Ref<engine::GameObject> NotFull;
    engine::Ref<engine::GameObject> NotFull_SlotCheck;
    engine::Ref<engine::ui::Text> NotFull_SlotValue;
    engine::Ref<engine::ui::Text> CurrentStatValue;
    engine::Ref<engine::ui::Text> Full_CurrentStatLevel;
    engine::Ref<engine::ui::Text> Full_NextStatLevel;
    engine::Ref<engine::ui::Text> Full_CurrentStatNameValue;
    engine::Ref<engine::ui::Text> Full_NextStatNameValue;
    engine::Ref<engine::ui::Text> Full_CurrentStatValue;
    engine::Ref<engine::ui::Text> Full_NextStatValue;
    engine::Ref<engine::GameObject> PreStat;
    engine::Ref<engine::GameObject> Arrow;
    engine::Ref<engine::GameObject> NextStat;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// The effect of `row` at `level` in ten-thousandths.
    static int32_t EffectAt(const Table_Formation_Info& row, int32_t level);

protected:
    void AddMessageListener() override;

private:
    void Redraw();

    std::shared_ptr<TeamInfo> _currentTeamInfo;
};
