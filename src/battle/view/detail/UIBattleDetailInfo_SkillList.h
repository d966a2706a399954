#pragma once
// The detail screen's skill lists: a heroine's or a monster's skills as small cards and
// icons, with the chosen skill's description filled with numbers by the skill value service.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class BattleCharacter;
class Data_Skill;
class Msg_BattleGetSkillValue;
class UICommonAbnormalStateButton;
class UISkillCard;

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class ScrollRect;
class Text;
}

/// One skill of a list at one card rank: an active or awakening skill as a display-only
/// card, a passive skill as its icon, a leader skill as the leader mark (heroine items only).
class UIBattleDetailInfo_SkillListItem : public UIButtonBase
{
public:
    /// How far a selected item's frame rises, in layout units.
    static constexpr float SelectionY = 15.0f;

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<UISkillCard> ActiveSkill;
    engine::Ref<engine::GameObject> PassiveSkill;
    engine::Ref<engine::ui::Image> PassiveIcon;
    engine::Ref<engine::GameObject> LeaderSkill;

    const std::shared_ptr<Data_Skill>& SkillData() const { return _skillData; }
    int32_t Rank() const { return _rank; }

    void Set(std::shared_ptr<Data_Skill> skill, int32_t rank);
    void SetSelection(bool on);

    /// An item travels on the bus as a handle that reads null once the item is destroyed.
    static engine::Payload ToPayload(UIBattleDetailInfo_SkillListItem* item);
    static UIBattleDetailInfo_SkillListItem* FromPayload(const engine::Payload& payload);

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Skill> _skillData;
    int32_t _rank = 0;
};

/// What both lists share: items made from the template under `Content`, scrolling from
/// `ScrollEnableCount` items on, the first item chosen when the list is built, and the
/// description panel of the chosen item.
class UIBattleDetailInfo_SkillList : public MessageListener
{
public:
    int32_t ScrollEnableCount = 9;
    engine::Ref<engine::GameObject> SkillTypeBorder;
    engine::Ref<engine::ui::Text> SkillType;
    engine::Ref<engine::ui::Text> SkillName;
    engine::Ref<engine::ui::Text> SkillInfo;
    engine::Ref<UICommonAbnormalStateButton> Button_Condition;
    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::ui::ScrollRect> ScrollRect;

    UIBattleDetailInfo_SkillListItem* CreateItem(std::shared_ptr<Data_Skill> skill, int32_t rank);
    const std::vector<engine::Ref<UIBattleDetailInfo_SkillListItem>>& Items() const { return _skillItems; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

    /// The item template's name.
    virtual const std::string& ItemTemplate() const = 0;
    /// Creates the items of a unit of this list's kind; false for a unit of the other kind.
    virtual bool CreateItems(BattleCharacter* unit) = 0;
    virtual bool IsOwnItem(const UIBattleDetailInfo_SkillListItem& item) const = 0;
    /// Asks the skill value service for the numbered description of an active or awakening
    /// skill at the item's rank.
    virtual void RequestSkillInfo(const UIBattleDetailInfo_SkillListItem& item) = 0;
    /// The request both lists send, its answer written to SkillInfo.
    std::shared_ptr<Msg_BattleGetSkillValue> SkillValueRequest(const UIBattleDetailInfo_SkillListItem& item) const;

private:
    void Build(BattleCharacter* unit);
    void Select(UIBattleDetailInfo_SkillListItem* item);

    std::vector<engine::Ref<UIBattleDetailInfo_SkillListItem>> _skillItems;
};
