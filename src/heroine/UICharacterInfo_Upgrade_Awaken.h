#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;
class Table_Advancement;
class UICommonRewardSlot;
class UIMaterialString;
namespace engine::ui
{
class Text;
} // namespace engine::ui

/// The next awakening's cost: the four materials against those owned, the level caps now and
/// after, and the ability it opens.
class UICharacterInfo_Upgrade_Awaken : public UIBase
{
public:
    std::vector<engine::Ref<UICommonRewardSlot>> MaterialSlots;
    std::vector<engine::Ref<UIMaterialString>> MaterialValues;
    engine::Ref<engine::ui::Text> PrevLevel;
    engine::Ref<engine::ui::Text> NextLevel;
    engine::Ref<engine::ui::Text> AwakenNotice;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Draw();
    void DrawNotice();

    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    std::shared_ptr<const Table_Advancement> _next;
    std::string _reported; // the cost problem last logged, so each is logged once
};
