/*
 * Holds the selected skill and the two cost rows; the kit row has its own window because not every
 * level needs kits.
 */
#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Skill_Valkyrie;
class UICommonRewardSlot;
class UIMaterialString;

/// The material and kits that the selected skill's next level costs, against those owned.
class UICharacterInfo_Skill_NeedMaterial : public UIBase
{
public:
    engine::Ref<engine::GameObject> Ready;
    engine::Ref<engine::GameObject> MaxLevel;
    engine::Ref<UICommonRewardSlot> NeedMaterial1_Icon;
    engine::Ref<UIMaterialString> NeedMaterial1_Amount;
    // Hidden when the next level needs no kits.
    engine::Ref<engine::GameObject> NeedMaterial2Window;
    engine::Ref<UICommonRewardSlot> NeedMaterial2_Icon;
    engine::Ref<UIMaterialString> NeedMaterial2_Amount;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Draw();
    // Handed to the selection helper together with the user data; nothing is shown while it is
    // null.
    std::shared_ptr<Data_Skill_Valkyrie> _skill;
};
