/*
 * Builds a row of skill items for the selected unit and fills the description panel for the chosen
 * one. Build runs on the selection message and lets the derived class create the items, then posts
 * a click message for the first item. That message and real clicks both end in Select, which
 * writes the panel and moves the highlight. Card skills get their text through a request whose
 * callback writes SkillInfo; passive and leader text is written directly.
 */
#include "battle/view/detail/UIBattleDetailInfo_SkillList.h"

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/BattleCharacterValkyrie.h"
#include "battle/cards/UISkillCard.h"
#include "records/Msg_BattleSkill.h"
#include "resources/ResourceLoad.h"
#include "game/GameUtil.h"
#include "battle/view/detail/DetailParts.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "model/Data_Skill_Valkyrie.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "ui/UISprite.h"

using detail_parts::Show;
using detail_parts::SetText;

namespace
{

// Decides two things that must agree: Set draws these types as a card with a rank, and Select asks
// for their text at that rank.
bool IsCardSkill(Type_Skill type)
{
    return type == Type_Skill::Active || type == Type_Skill::Awaken;
}

} // namespace

engine::Payload UIBattleDetailInfo_SkillListItem::ToPayload(UIBattleDetailInfo_SkillListItem* item)
{
    // The handle is boxed in a shared_ptr of exactly this Ref type; FromPayload has to ask for the
    // same type to get it back.
    return engine::Payload(std::make_shared<engine::Ref<UIBattleDetailInfo_SkillListItem>>(item));
}

UIBattleDetailInfo_SkillListItem* UIBattleDetailInfo_SkillListItem::FromPayload(const engine::Payload& payload)
{
    const auto boxed = payload.As<engine::Ref<UIBattleDetailInfo_SkillListItem>>();
    return boxed ? boxed->Get() : nullptr;
}

void UIBattleDetailInfo_SkillListItem::Set(std::shared_ptr<Data_Skill> skill, int32_t rank)
{
    _skillData = std::move(skill);
    _rank = rank;
    // Every part is switched off first, so that after a second Set only the part for the new skill
    // type is visible.
    for (const auto* part : {&Selection, &PassiveSkill, &LeaderSkill})
        Show(*part, false);
    if (ActiveSkill)
        ActiveSkill->GameObject().SetActive(false);
    if (!_skillData)
        return;
    const Type_Skill type = _skillData->Type;
    if (IsCardSkill(type))
    {
        if (UISkillCard* card = ActiveSkill.Get())
        {
            card->GameObject().SetActive(true);
            // Missing image or icon names are passed on as empty strings.
            card->Set(type, _skillData->Image_Card().value_or(std::string()),
                      _skillData->GetSkillTypeIconName(rank).value_or(std::string()), rank);
            card->SetOnlyViewer(true);
            card->SetDisableOff();
        }
    }
    else if (type == Type_Skill::Passive)
    {
        Show(PassiveSkill, true);
        if (PassiveIcon)
            ui_sprite::Apply(*PassiveIcon, ResourceLoad::GetSkillImage(_skillData->Image_IconName().value_or("")));
    }
    else if (type == Type_Skill::Leader)
        Show(LeaderSkill, true);
}

void UIBattleDetailInfo_SkillListItem::SetSelection(bool on)
{
    Show(Selection, on);
    // The position is set outright, not added to, so selecting twice still gives y = 15 and
    // deselecting gives 0.
    if (Window)
        engine::ui::RectTransform::Of(*Window).SetAnchoredPosition({0.0f, on ? SelectionY : 0.0f});
}

void UIBattleDetailInfo_SkillListItem::OnClickImpl()
{
    // The click only announces the item. The list has to do the selecting, because the other items
    // must lose their highlight too.
    SendMessage(MessageID::Event_BattleDetail_OnClick_Skill, ToPayload(this));
}

UIBattleDetailInfo_SkillListItem* UIBattleDetailInfo_SkillList::CreateItem(std::shared_ptr<Data_Skill> skill,
                                                                           int32_t rank)
{
    // A missing skill is skipped, so callers can pass a model's skill without checking it first.
    if (!skill)
        return nullptr;
    engine::GameObject* object = engine::Templates::Instantiate(ItemTemplate(), Content.Get());
    auto* item = object != nullptr ? object->GetComponent<UIBattleDetailInfo_SkillListItem>() : nullptr;
    if (item == nullptr)
        return nullptr;
    item->Set(std::move(skill), rank);
    _skillItems.emplace_back(item);
    return item;
}

void UIBattleDetailInfo_SkillList::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_BattleDetail_SelectionCharacter);
    AddListener(MessageID::Event_BattleDetail_OnClick_Skill);
}

void UIBattleDetailInfo_SkillList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_BattleDetail_SelectionCharacter)
        Build(BattleCharacter::FromPayload(data));
    else if (msgID == MessageID::Event_BattleDetail_OnClick_Skill)
        Select(UIBattleDetailInfo_SkillListItem::FromPayload(data));
}

void UIBattleDetailInfo_SkillList::Build(BattleCharacter* unit)
{
    // CreateItems relies on the unit and its Data() being set, so both are tested first. It
    // returns false for the other kind of unit, which lets both lists listen to the same selection
    // message.
    if (unit == nullptr || !unit->Data() || !CreateItems(unit))
        return;
    if (engine::ui::ScrollRect* scroll = ScrollRect.Get())
    {
        // With the default of 9, eight items stay fixed and nine can be scrolled.
        scroll->SetEnabled(static_cast<int32_t>(_skillItems.size()) >= ScrollEnableCount);
        scroll->SetHorizontalNormalizedPosition(0.0f);
    }
    // The first item goes through the same message as a real click, so both take the path through
    // Select.
    if (!_skillItems.empty())
        SendMessage(MessageID::Event_BattleDetail_OnClick_Skill,
                    UIBattleDetailInfo_SkillListItem::ToPayload(_skillItems.front().Get()));
}

void UIBattleDetailInfo_SkillList::Select(UIBattleDetailInfo_SkillListItem* item)
{
    // Click messages reach both lists, so an item of the other list is dropped here before it can
    // overwrite the panel.
    if (item == nullptr || !IsOwnItem(*item) || !item->SkillData())
        return;
    const Data_Skill& skill = *item->SkillData();
    SetText(SkillName, skill.Name().value_or(std::string()));
    if (UICommonAbnormalStateButton* button = Button_Condition.Get())
        button->SetConditionInfo(skill.TableData());
    // For a card skill SkillInfo keeps its previous text until the request is answered.
    if (IsCardSkill(skill.Type))
        RequestSkillInfo(*item);
    else
        SetText(SkillInfo, skill.Explication().value_or(std::string()));
    SetText(SkillType, GameUtil::GetSkillTypeName(skill.Type));
    Show(SkillTypeBorder, true);
    // Comparing each item with the chosen one sets the new highlight and clears the old in one
    // pass; destroyed items are skipped.
    for (const auto& own : _skillItems)
        if (own)
            own->SetSelection(own.Get() == item);
}

std::shared_ptr<Msg_BattleGetSkillValue> UIBattleDetailInfo_SkillList::SkillValueRequest(
    const UIBattleDetailInfo_SkillListItem& item) const
{
    // The item must have skill data; Select checks this before it calls RequestSkillInfo.
    const Data_Skill& skill = *item.SkillData();
    auto info = skill.GetSkillExplication(item.Rank());
    if (!info)
        return nullptr; // the description keeps its previous text
    auto request = std::make_shared<Msg_BattleGetSkillValue>();
    request->SkillExplicationInfo = std::move(*info);
    request->CharacterID = skill.CharacterID;
    request->SkillID = skill.ID();
    request->SkillLevel = skill.Level;
    request->SkillRank = item.Rank();
    // The callback holds its own copy of the label handle and not the list, so the answer does not
    // depend on the list still existing.
    request->Callback = [label = SkillInfo](const std::string& text) { SetText(label, text); };
    return request;
}
