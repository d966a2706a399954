#pragma once
// The unit detail screen "UIBattleDetailInfo_01": its layout by the unit's side and kind.

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

/// Shows the condition panel and side decoration of the unit's side (the player's units on
/// the right, every other unit on the left) and the skill list of its kind (heroine or
/// monster). The panels fill themselves from the same selection message.
class UIBattleDetailInfo : public UIBase
{
public:
    static constexpr const char* WindowName = "UIBattleDetailInfo_01";

    engine::Ref<engine::GameObject> LeftCondition;
    engine::Ref<engine::GameObject> RightCondition;
    engine::Ref<engine::GameObject> LeftFx;
    engine::Ref<engine::GameObject> RightFx;
    engine::Ref<engine::GameObject> ValkyrieSkill;
    engine::Ref<engine::GameObject> MonsterSkill;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
