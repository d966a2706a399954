#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EnumName.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;
class UICommonAbnormalStateButton;
namespace engine
{
class GameObject;
namespace ui
{
class ScrollRect;
class Text;
} // namespace ui
} // namespace engine

class UICollection_CharacterInfo_SkillListItem;

/// The skill tab: nine items at level 6 (passive, leader, both actives at ranks 1 to 3,
/// awakening) and the text of the chosen one from the skill-value service.
class UICollection_CharacterInfo_TapWindow02 : public UIBase
{
public:
    static constexpr int32_t ShownSkillLevel = 6;
    static constexpr const char* SkillListItemTemplate = "UI/SubUI/UICollection_CharacterInfo_SkillListItem";

    engine::Ref<engine::ui::Text> SkillName;
    engine::Ref<engine::ui::Text> SkillInfo;
    engine::Ref<engine::GameObject> SkillItemContent;
    std::string SkillListItemObject = SkillListItemTemplate;
    engine::Ref<engine::ui::ScrollRect> SkillScroll;
    engine::Ref<UICommonAbnormalStateButton> Button_Condition;

    const std::vector<engine::Ref<UICollection_CharacterInfo_SkillListItem>>& Items() const { return _skillItems; }
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void SetSkills(const Data_Character_Valkyrie& valkyrie);
    void Select(UICollection_CharacterInfo_SkillListItem& item);

    std::shared_ptr<Data_Character_Valkyrie> _currentValkytireData;
    std::vector<engine::Ref<UICollection_CharacterInfo_SkillListItem>> _skillItems;
};
