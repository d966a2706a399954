/*
 * Shows the skills of one heroine as a strip of items and the text of the one that is selected. A
 * data message rebuilds the strip, and the first item then sends the same click message that a
 * player's click sends, so default and manual selection share one path through OnMessage into
 * Select. Items are recognised by the sender pointer, which means the item list must be filled
 * before that first click is sent. Passive and leader texts are read from the skill itself, while
 * the others are requested by message and arrive through a callback.
 */
#include "team/UICollection_CharacterInfo_TapWindow02.h"

#include "team/UICollection_CharacterInfoParts.h"
#include <algorithm>

#include "records/Msg_BattleSkill.h"
#include "core/Msg_Characters_SkinInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "heroine/UICharacterInfo_Button_SkinList_item.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Voice.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonSDImage.h"
#include "ui/UISprite.h"
#include "team/UICollection_CharacterInfo_SkillListItem.h"

using collection_info::ValkyrieOf;

// The skill tab.

void UICollection_CharacterInfo_TapWindow02::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_CollectionCharacterInfo_SetValkyrieData);
    AddListener(MessageID::Event_CollectionCharacterInfo_OnClick_Skill);
}

void UICollection_CharacterInfo_TapWindow02::OnMessage(MessageID msgID, MessageListener* sender,
                                                       const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_CollectionCharacterInfo_SetValkyrieData)
    {
        // When the payload yields no heroine, the skills already on display stay as they are.
        if (auto valkyrie = ValkyrieOf(data))
        {
            _currentValkytireData = valkyrie;
            SetSkills(*valkyrie);
        }
    }
    else if (msgID == MessageID::Event_CollectionCharacterInfo_OnClick_Skill)
    {
        // The click carries its item as the sender, not in the payload. Senders that are of
        // another type or not in this tab's own list are ignored.
        auto* item = dynamic_cast<UICollection_CharacterInfo_SkillListItem*>(sender);
        if (item != nullptr && std::any_of(_skillItems.begin(), _skillItems.end(),
                                           [item](const auto& ref) { return ref.Get() == item; }))
            Select(*item);
    }
}

void UICollection_CharacterInfo_TapWindow02::SetSkills(const Data_Character_Valkyrie& valkyrie)
{
    if (engine::GameObject* content = SkillItemContent.Get())
    {
        // The child pointers are gathered before any is destroyed, so the loop does not depend on
        // how Destroy changes the child list.
        std::vector<engine::GameObject*> children;
        for (size_t i = 0; i < content->ChildCount(); ++i)
            children.push_back(content->GetChild(i));
        for (engine::GameObject* child : children)
            engine::GameObject::Destroy(child);
    }
    _skillItems.clear();
    struct Entry
    {
        Type_Skill type;
        size_t index;
        int32_t rank;
    };
    // This table fixes the display order. `index` picks among the heroine's skills of that type
    // and `rank` is the rank the item shows, with 0 for the types listed without ranks. {Active,
    // 1, 3} is therefore the second active skill at rank 3.
    static constexpr Entry Order[] = {
        {Type_Skill::Passive, 0, 0}, {Type_Skill::Leader, 0, 0}, {Type_Skill::Active, 0, 1},
        {Type_Skill::Active, 0, 2},  {Type_Skill::Active, 0, 3}, {Type_Skill::Active, 1, 1},
        {Type_Skill::Active, 1, 2},  {Type_Skill::Active, 1, 3}, {Type_Skill::Awaken, 0, 0},
    };
    for (const Entry& entry : Order)
    {
        const auto skills = valkyrie.GetSkillDataByType(entry.type);
        std::shared_ptr<Data_Skill> skill;
        // A heroine without the skill of an entry still gets an item, with a null skill, so the
        // later entries keep their places in the strip.
        if (entry.index < skills.size() && skills[entry.index])
        {
            // The level is set on a copy, so that showing the skill at ShownSkillLevel does not
            // alter the level held by the heroine's own data.
            skill = skills[entry.index]->Copy();
            skill->SetLevel(ShownSkillLevel);
        }
        engine::GameObject* object = engine::Templates::Instantiate(SkillListItemObject, SkillItemContent.Get());
        auto* item = object ? object->GetComponent<UICollection_CharacterInfo_SkillListItem>() : nullptr;
        if (item == nullptr)
            continue;
        item->Set(std::move(skill), entry.rank);
        _skillItems.emplace_back(item);
    }
    // The first item must be the sender here, because OnMessage finds the item to select from the
    // sender. The empty payload is enough for the same reason.
    if (!_skillItems.empty() && _skillItems.front())
        _skillItems.front()->SendMessageImmediate(MessageID::Event_CollectionCharacterInfo_OnClick_Skill,
                                                  engine::Payload());
    if (SkillScroll)
        SkillScroll->SetHorizontalNormalizedPosition(0.0f);
}

// Fills the name, condition button and description from the item, then updates the highlight. An
// item without a skill clears the name and description and passes null to the button.
void UICollection_CharacterInfo_TapWindow02::Select(UICollection_CharacterInfo_SkillListItem& item)
{
    const auto& skill = item.SkillData;
    if (SkillName)
        SkillName->SetText(skill ? skill->Name().value_or("") : std::string());
    if (Button_Condition)
        Button_Condition->SetConditionInfo(skill ? skill->TableData() : nullptr);
    if (SkillInfo)
    {
        // The text is emptied first because the branches below may leave it unwritten: there may
        // be no skill, no explication for the rank, or no answer to the request. The previous
        // skill's text would otherwise remain.
        SkillInfo->SetText("");
        if (skill && (skill->Type == Type_Skill::Leader || skill->Type == Type_Skill::Passive))
            SkillInfo->SetText(skill->Explication().value_or(""));
        else if (skill)
            if (auto explication = skill->GetSkillExplication(item.Rank))
            {
                auto request = std::make_shared<Msg_BattleGetSkillValue>();
                request->SkillExplicationInfo = *explication;
                request->CharacterID = skill->CharacterID;
                request->SkillID = skill->ID();
                request->SkillLevel = ShownSkillLevel;
                request->SkillRank = item.Rank;
                // The callback keeps its own reference to the text instead of capturing this tab,
                // and tests it before writing, since the answer may come when the text is no
                // longer there.
                engine::Ref<engine::ui::Text> target = SkillInfo;
                request->Callback = [target](const std::string& text)
                {
                    if (target)
                        target->SetText(text);
                };
                SendMessageImmediate(MessageID::Call_Info_GetSkillValue, engine::Payload(request));
            }
    }
    // Every item is told its state, so selecting one also clears the earlier highlight. The
    // comparison is by address because items for different ranks can show the same skill.
    for (const auto& other : _skillItems)
        if (other)
            other->SetSelected(other.Get() == &item);
}
