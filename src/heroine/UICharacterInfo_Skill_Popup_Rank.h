/*
 * Each tab carries its own index and its own copy of the selected one, kept equal by the click
 * message.
 */
#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Image;
} // namespace engine::ui

/// One card-rank tab (rank index 0-2).
class UICharacterInfo_Skill_Popup_Rank : public UIButtonBase
{
public:
    // Also the click message's payload, so it must differ between tabs.
    int32_t SkillIndex = 0;
    engine::Ref<engine::ui::Image> SkillTypeImg;
    engine::Ref<engine::GameObject> Selected;
    int32_t SelectedIndex = 0;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};
