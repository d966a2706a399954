#pragma once

#include <memory>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class Data_Skill;
namespace engine::ui
{
class Button;
class Image;
class Text;
} // namespace engine::ui

/// The popup that shows a skill just trained; its close plays the hide animation when the
/// popup has one.
class UILabSkillTrainingComplete : public MessageListener
{
public:
    static constexpr const char* PopupName = "UISkillTraining_Complete";

    engine::Ref<engine::ui::Text> TMP_SkillLevel;
    engine::Ref<engine::ui::Text> TMP_SkillName;
    engine::Ref<engine::ui::Image> Image_SkillIcon;
    engine::Ref<engine::ui::Button> Button_Close;
    engine::Ref<engine::ui::Button> Button_Detail;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void Close();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_Skill> _skill;
    bool _detailBound = false;
};
