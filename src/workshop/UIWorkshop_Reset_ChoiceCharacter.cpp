/*
 * Shows what resetting the chosen heroine would give back. A choice message clears the frame of
 * the previously chosen card, then gathers the heroine's growth, computes the refund at the stored
 * percentage and fills the texts and the item list. A sort change or a completed reset forgets the
 * choice and blanks the preview. The chosen heroine and her card are kept together so that a
 * repeated tap can be told from a new choice.
 */
#include "workshop/UIWorkshop_Reset_ChoiceCharacter.h"
#include "workshop/UIWorkshop_Reset_Reward_ListItem.h"

#include <string>

#include "core/ID_Currency.h"
#include "core/Msg_Workshop_Reset.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "model/Data_Skill_Valkyrie.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "workshop/UIWorkshop_ResetCharacter_ListItem.h"

void UIWorkshop_Reset_ChoiceCharacter::AwakeImpl()
{
    UIListVertical::AwakeImpl();
    // Read before the explanation text below uses it; Compute later works with this same value, so
    // the text and the figures agree.
    _currentRefundPct = GameDefine::Instance().ServerSetting.hero_refund_pct;
    Blank();
    kit::SetText(ExplText, kit::Format("ui_msg_tavrin_reset", _currentRefundPct));
}

void UIWorkshop_Reset_ChoiceCharacter::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    for (MessageID id : {MessageID::Event_Workshop_Reset_OnClick_Character, MessageID::Event_Workshop_Reset_ChangeSorting,
                         MessageID::Call_Workshop_Reset_Complete})
        AddListener(id);
}

void UIWorkshop_Reset_ChoiceCharacter::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Workshop_Reset_OnClick_Character:
    {
        const auto message = data.As<Msg_Workshop_Reset>();
        if (!message || !message->valkyrie)
            break;
        if (auto* previous = _currentValkyrie.Get())
        {
            const auto& shown = previous->ItemInfo();
            // The tapped card has already turned its own frame on. If it shows the same heroine as
            // before, clearing the frame here would leave the chosen heroine unmarked, so only a
            // different ID clears it.
            if (shown && shown->valkyrie && shown->valkyrie->ID() != message->valkyrie->ID())
                previous->SetSelection(false);
        }
        // A repeated tap on the same heroine keeps the preview and does not count as another
        // computation.
        if (_selectCharacter && _selectCharacter->ID() == message->valkyrie->ID())
            break;
        Compute(message->valkyrie);
        _currentValkyrie = message->Item;
        _selectCharacter = message->valkyrie;
        break;
    }
    case MessageID::Event_Workshop_Reset_ChangeSorting:
    case MessageID::Call_Workshop_Reset_Complete:
        // Dropping the card as well as the heroine means the next choice clears no frame on a card
        // that may by then show someone else.
        _currentValkyrie = nullptr;
        _selectCharacter.reset();
        Blank();
        break;
    default:
        break;
    }
}

void UIWorkshop_Reset_ChoiceCharacter::Blank()
{
    if (auto* slot = CharacterSlot.Get())
        slot->SetBlank();
    kit::SetText(ItemName, "");
    kit::SetText(Level_1, "");
    kit::SetText(Level_2, "");
    kit::SetText(Gold, "0");
    // Emptied along with the texts, so Preview does not return the refund of a heroine no longer
    // chosen.
    _preview = {};
    Reset();
}

// Collects the inputs of the refund calculation and changes nothing on the heroine.
heroine_refund::Growth UIWorkshop_Reset_ChoiceCharacter::GrowthOf(const Data_Character_Valkyrie& v)
{
    heroine_refund::Growth growth;
    growth.level = v.Level;
    growth.exp = v.Exp;
    growth.grade = static_cast<int32_t>(v.Grade());
    growth.affiliation = static_cast<int32_t>(v.AffiliationType());
    growth.awaken = v.Awaken;
    // An empty equipment slot is passed over, so its entry keeps the value Growth starts with.
    for (int32_t slot : {Data_Character_Valkyrie::EquipmentSlot0, Data_Character_Valkyrie::EquipmentSlot1})
        if (const auto piece = v.GetEquipment(slot))
            growth.equipment[slot] = {piece->Level, piece->Enchant1, piece->Enchant2};
    // A skill the heroine does not have is counted as level 1, here and for the two skills below.
    growth.active1SkillLevel = v.Active1Skill ? v.Active1Skill->Level : 1;
    growth.active2SkillLevel = v.Active2Skill ? v.Active2Skill->Level : 1;
    growth.awakenSkillLevel = v.AwakenSkill ? v.AwakenSkill->Level : 1;
    return growth;
}

void UIWorkshop_Reset_ChoiceCharacter::Compute(const std::shared_ptr<Data_Character_Valkyrie>& valkyrie)
{
    ++_computeCount;
    const Data_Character_Valkyrie& v = *valkyrie;
    if (auto* slot = CharacterSlot.Get())
        slot->Set(v.Level, static_cast<int>(v.Grade()), v.Awaken, v.Rebirth, v.ResourceKey().value_or(""), v.Skin,
                  false, 0);
    kit::SetText(ItemName, v.Name());
    kit::SetText(Level_1, GameUtil::NumberToText(v.Level));
    // The level after a reset is 1 for every heroine.
    kit::SetText(Level_2, "1");
    // Kept as a member because both the gold text and the item entries below are taken from this
    // one result.
    _preview = heroine_refund::Compute(GrowthOf(v), _currentRefundPct);
    kit::SetText(Gold, GameUtil::NumberToText(_preview.gold));
    DataList entries;
    for (const heroine_refund::Entry& entry : _preview.items)
        entries.emplace_back(std::make_shared<UIWorkshop_Reset_Reward_ListItem::ItemInfo>(
            UIWorkshop_Reset_Reward_ListItem::ItemInfo{ID_Currency::Item, entry.itemID, entry.count}));
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(entries));
}
