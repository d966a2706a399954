#pragma once

#include <cstdint>
#include <memory>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class Data_Skill;
namespace engine::ui
{
class Text;
} // namespace engine::ui

/// The explanation of one card rank at the skill's level and the next.
class UICharacterInfo_Skill_Popup_Explain : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> Before;
    engine::Ref<engine::ui::Text> After;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void ShowRank(int32_t rank);
    std::shared_ptr<Data_Skill> _skill;
};
