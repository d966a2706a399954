#pragma once
// Part of the recruit window's production panel: the recipe's material and faction slots, the owned
// material buttons, the left information panel and the production, random, history and close
// buttons.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Type_Affiliation.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "workshop/UIRecruitParts.h"

class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// An owned faction material, one button per faction: the count left after the recipe.
class UIRecruitMaterialInfo_Affiliation : public UIRecruitModelDrawn<UIButtonBase>
{
public:
    Type_Affiliation Affiliation = Type_Affiliation::None;
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> Selection;
    engine::Vector2 SelectionPosition;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Count;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    int32_t ItemID() const { return _itemID; }

    /// The item of a faction: Rosemary 4, Volkslock 5, Fairysong 6, Zwaensara 7, VeltraSeal 9.
    static int32_t ItemOf(Type_Affiliation affiliation);

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    void DrawModel() override;

private:
    void Place(bool selected);
    void DrawCount();

    int32_t _itemID = 0;
    int32_t _selectedCount = 0;
    bool _selected = false;
};
