#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Skill_Valkyrie;
class UIMaterialImage;
class UIMaterialString;

/// The gold of the next level and the training request, after the material, kit and gold
/// checks in this order; hidden at the maximum level.
class UICharacterInfo_Skill_Button_SkillTraining : public UIButtonBase
{
public:
    engine::Ref<UIMaterialString> GoldValue;
    engine::Ref<UIMaterialImage> GoldButtonBack;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Draw();
    std::shared_ptr<Data_Skill_Valkyrie> _skill;
};
