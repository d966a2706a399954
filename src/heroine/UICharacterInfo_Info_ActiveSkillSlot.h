#pragma once
// A skill slot of the stats tab.

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui
class Data_Character_Valkyrie;

/// Skill `SkillIndex` of the heroine: its card image and level, the awakening frame for
/// index 2. A click opens the skill detail popup.
class UICharacterInfo_Info_ActiveSkillSlot : public UIButtonBase
{
public:
    int32_t SkillIndex = 0;
    engine::Ref<engine::GameObject> SkillFrame;
    engine::Ref<engine::GameObject> AwakenFrame;
    engine::Ref<engine::ui::Text> Lv;
    engine::Ref<engine::ui::Image> SkillImg;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Draw();

    std::shared_ptr<Data_Character_Valkyrie> _skillData;
    int32_t _valkyrieID = 0;
    std::shared_ptr<Data_User> _User;
};
