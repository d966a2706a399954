#pragma once
// One heroine of the workshop reset's list.

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

class Data_Character_Valkyrie;

namespace engine
{
class GameObject;
}

/// Shows a heroine of level 10 or more: level, power, name, grade mark and frame, portrait,
/// faction, awakening badge and rebirth stars. A tap shows its selection frame and posts
/// Event_Workshop_Reset_OnClick_Character with the heroine and itself.
class UIWorkshop_ResetCharacter_ListItem : public UIListItemBase
{
public:
    /// The entry shown (travels in the list's data as a std::shared_ptr<SlotInfo>).
    struct SlotInfo
    {
        std::shared_ptr<Data_Character_Valkyrie> valkyrie;
    };

    engine::Ref<engine::ui::Text> CharacterLevel;
    engine::Ref<engine::ui::Text> CharacterPower;
    engine::Ref<engine::ui::Text> CharacterName;
    engine::Ref<engine::ui::Image> CharacterPhoto;
    engine::Ref<engine::ui::Image> CharacterGradeMark;
    engine::Ref<engine::ui::Image> CharacterGradeFrame;
    engine::Ref<engine::ui::Image> CharacterAffiliation;
    engine::Ref<engine::ui::Image> CharacterAwaken;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::GameObject> Dim;
    engine::Ref<engine::ui::Button> ClickButton;
    std::vector<std::string> GradeMarkSprites;
    std::vector<std::string> GradeFrameSprites;
    std::vector<std::string> AwakenSprites;
    /// Its first five children are the stars.
    engine::Ref<engine::GameObject> RebirthStars;

    const std::shared_ptr<SlotInfo>& ItemInfo() const { return _itemInfo; }
    void SetSelection(bool shown);

protected:
    void AwakeImpl() override;
    void UpdateInfo() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<SlotInfo> _itemInfo;
};
