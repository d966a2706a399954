#pragma once
// The stage monster window: a stage's boss and the other monsters of its phases.

#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class Data_Stage;

namespace engine
{
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// A monster cell's skill button; it keeps the monster id and does nothing on a click.
class UIStageMonster_Button_SkillInfo : public UIButtonBase
{
public:
    void SetMonsterID(int32_t monsterID) { _monsterID = monsterID; }
    int32_t MonsterID() const { return _monsterID; }

private:
    int32_t _monsterID = 0;
};

/// One monster of the window: the enemy row's name and portrait, and a level.
class UIStageMonsterInfo : public UIBase
{
public:
    engine::Ref<engine::ui::Text> MonsterName, MonsterLevel;
    engine::Ref<engine::ui::Image> MonsterImage;
    engine::Ref<UIStageMonster_Button_SkillInfo> SkillInfoButton;

    void Set(int32_t id, int32_t level);
};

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

/// The monster window's close button.
class UIStageMonster_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
