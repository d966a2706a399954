/*
 * Listens for the picked skill and for user data, and redraws from both; the skill matters only
 * for its maximum-level test, not for which items are counted.
 */
#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Skill;
namespace engine::ui
{
class Text;
} // namespace engine::ui

/// The owned skill materials (items 30, 31 and 51).
class UICharacterInfo_Skill_MyMaterial : public UIBase
{
public:
    engine::Ref<engine::GameObject> Ready;
    engine::Ref<engine::GameObject> MaxLevel;
    engine::Ref<engine::ui::Text> Material1;
    engine::Ref<engine::ui::Text> Material2;
    engine::Ref<engine::ui::Text> Material3;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Draw();
    // The last picked skill; null until a card is clicked.
    std::shared_ptr<Data_Skill> _skill;
};
