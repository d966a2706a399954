/*
 * A plain message listener with one label; it needs no user data, because the click message
 * carries the skill itself.
 */
#pragma once

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Text;
} // namespace engine::ui

/// The picked card's name.
class UICharacterInfo_Skill_SkillName : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> SkillName;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
