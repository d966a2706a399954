#pragma once
// The detail screen's lists of a unit's buffs and debuffs, with the chosen one's description.

#include <memory>
#include <string>
#include <vector>

#include "battle/view/detail/UIBattleDetailInfo_ConditionListItem.h"
#include "core/Type_Condition.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class BattleCharacter;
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

/// The shown conditions of one kind (`Buff` or `Debuff`); switch-form conditions and the
/// members of a mixed condition are left out.
class UIBattleDetailInfo_ConditionList : public MessageListener
{
public:
    static constexpr const char* StringKey_Value = "@8@";
    static constexpr const char* StringKey_Turn = "@9@";

    Type_ConditionKind Buff = Type_ConditionKind::Buff;
    /// The item template's name.
    std::string ConditionItemObj;
    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::ui::Text> ConditionName;
    engine::Ref<engine::ui::Text> ConditionInfo;

    /// The condition's description with every "@9@" replaced by the remaining turns and
    /// every "@8@" by the value its group shows.
    static std::string Description(const CharacterCondition_Base& condition);
    /// The unit's conditions in the order the unit holds them (none without conditions).
    static std::vector<std::shared_ptr<CharacterCondition_Base>> Conditions(BattleCharacter* unit);

    const std::vector<engine::Ref<UIBattleDetailInfo_ConditionListItem>>& Items() const { return _conditionItems; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void Build(BattleCharacter* unit);
    void Select(const std::shared_ptr<CharacterCondition_Base>& condition);

    std::vector<engine::Ref<UIBattleDetailInfo_ConditionListItem>> _conditionItems;
};
