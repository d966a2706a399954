/*
 * Gives the reward rows their common part: ShowRow fills the slot strip and the threshold text,
 * and a raid update calls the derived row's UpdateStatus. The strip is not touched by updates.
 */
#include "guild/UIGuild_RaidRewardRow.h"

#include <string>

#include "engine/Templates.h"
#include "guild/GuildRaidRules.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"

namespace
{
/// One reward slot per column with a count, from `slotTemplate` under `parent`.
void FillSlots(const std::vector<Msg_RewardInfo::Reward>& columns, engine::GameObject* parent,
               const std::string& slotTemplate)
{
    if (parent == nullptr)
        return;
    for (const auto& reward : columns)
    {
        // A count of zero or less marks an unused column, so it takes no place in the strip.
        if (reward.Count <= 0)
            continue;
        engine::GameObject* made = engine::Templates::Instantiate(slotTemplate, parent);
        auto* slot = made ? made->GetComponent<UICommonRewardSlot>() : nullptr;
        if (slot == nullptr)
            continue;
        slot->Set(reward.Type, reward.ID, reward.Count, false, false);
        slot->SetEnableBack(true);
    }
}
} // namespace

void UIGuild_RaidRewardRow::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Event_Net_UpdateGuildRaidData);
}

void UIGuild_RaidRewardRow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    // UpdateStatus is pure virtual, so a derived row must cope with a call that comes before its
    // data is set.
    if (msgID == MessageID::Event_Net_UpdateGuildRaidData)
        UpdateStatus();
}

void UIGuild_RaidRewardRow::ShowRow(const std::vector<Msg_RewardInfo::Reward>& columns, int32_t target)
{
    // Adds to whatever the strip holds; a second call would append a second set of slots.
    FillSlots(columns, ContentWindow.Get(), SlotObj);
    kit::SetText(ScoreText, std::to_string(target));
}
