#pragma once
// One condition of the list: its icon, the turn gauge and the remaining turns.

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class CharacterCondition_Base;

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

/// One condition of the list: its icon, the turn gauge and the remaining turns.
class UIBattleDetailInfo_ConditionListItem : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Image> TurnGage;
    engine::Ref<engine::ui::Text> Turn;

    const std::shared_ptr<CharacterCondition_Base>& Condition() const { return _condition; }
    void Set(std::shared_ptr<CharacterCondition_Base> condition);
    void SetSelection(bool on);

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<CharacterCondition_Base> _condition;
};
