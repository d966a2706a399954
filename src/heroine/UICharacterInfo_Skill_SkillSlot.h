/*
 * Declares a clickable card that keeps the model of one skill and the template references it is
 * drawn on. Messages come in through OnMessage, clicks through OnClickImpl, and the private Draw
 * takes the heroine as its argument.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
class Data_Skill;
namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// One skill card of the heroine's trainable skill `SkillIndex`.
class UICharacterInfo_Skill_SkillSlot : public UIButtonBase
{
public:
    int32_t SkillIndex = 0;
    engine::Ref<engine::GameObject> SkillFrame;
    engine::Ref<engine::GameObject> AwakenFrame;
    engine::Ref<engine::GameObject> Selected;
    engine::Ref<engine::ui::Text> Lv;
    engine::Ref<engine::ui::Image> SkillImg;
    std::vector<engine::Ref<engine::ui::Image>> SmallSkillImg;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    // Returns a reference to the member itself: it is empty until a skill is stored and changes
    // with the card, so copy the pointer to hold on to one skill.
    const std::shared_ptr<Data_Skill>& Skill() const { return _skill; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Draw(const std::shared_ptr<Data_Character_Valkyrie>& valkyrie);

    std::shared_ptr<Data_Skill> _skill;
    std::shared_ptr<Data_Skill> _picked;
    int32_t _valkyrieID = 0;
};
