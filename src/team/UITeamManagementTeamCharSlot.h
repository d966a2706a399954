/*
 * Declares a slot that redraws itself from team selection messages and keeps the heroine it drew
 * last.
 */
#pragma once

#include <memory>

#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;
namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// The heroine at position `Index` of the selected team.
class UITeamManagementTeamCharSlot : public UIBase
{
public:
    // Counted from zero; a value outside the team's heroine list hides the slot.
    int32_t Index = 0;
    engine::Ref<engine::GameObject> EnableWindow;
    engine::Ref<engine::GameObject> CharacterImage;
    engine::Ref<engine::GameObject> LeaderMark;
    engine::Ref<engine::ui::Text> CharacterGrade;
    engine::Ref<engine::ui::Text> CharacterPower;
    engine::Ref<engine::ui::Text> CharacterName;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    // Null until a heroine is drawn; compared by pointer, so another object for the same heroine
    // is drawn anew.
    std::shared_ptr<Data_Character_Valkyrie> _currentCharacterData;
};
