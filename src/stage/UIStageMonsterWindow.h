#pragma once
// The stage monster window: a stage's boss and the other monsters of its phases.

#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "stage/UIStageMonster_Button_SkillInfo.h"
#include "stage/UIStageMonsterInfo.h"
#include "stage/UIStageMonster_Button_Close.h"

class Data_Stage;

namespace engine
{
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// The boss of a stage in its own cell, then every other monster of its phases once per enemy
/// id, in phase and slot order; cells left over are hidden.
class UIStageMonsterWindow : public UIBase
{
public:
    static constexpr const char* WindowName = "UIStageMonsterWindow";

    engine::Ref<UIStageMonsterInfo> BossInfo;
    std::vector<engine::Ref<UIStageMonsterInfo>> MonsterInfos;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetInfo(const Data_Stage& stageData);

protected:
    void AddMessageListener() override;
};
