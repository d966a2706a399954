/*
 * Fills the raid buff popup in two steps. Waking hides every line, and starting asks for the guild
 * raid model with a message whose payload is a callback. When the callback runs, each buff that
 * has a table row gets its line shown and filled, and the others stay as waking left them.
 */
#include "battle/view/panels/UIBattleGuildRaidBuff.h"

#include <memory>

#include "engine/GameObject.h"
#include "model/Data_GuildRaid.h"
#include "model/ModelQueries.h"
#include "tables/Table_Guild_buff_info.h"

using ID = MessageID;

void UIBattleGuildRaidBuff::AwakeImpl()
{
    UIBase::AwakeImpl();
    for (const auto& item : BuffItems)
        if (item)
            item->GameObject().SetActive(false);
}

void UIBattleGuildRaidBuff::Start()
{
    // The callback may be kept longer than the popup lives, so it holds a Ref that it can test
    // instead of a bare this.
    engine::Ref<UIBattleGuildRaidBuff> self(this);
    SendMessage(ID::Get_GuildRiad_Data, ModelQueries::GuildRaidCallback(
                                                 [self](std::shared_ptr<Data_GuildRaid> raid)
                                                 {
                                                     if (!self || !raid)
                                                         return;
                                                     for (int32_t i = 0; i < BuffCount; ++i)
                                                     {
                                                         UIBattleGuildRaidBuffItem* item =
                                                             self->BuffItems[static_cast<size_t>(i)].Get();
                                                         const auto row = raid->GetBuffTable(i);
                                                         // A missing line or row skips that index only; later
                                                         // buffs keep their own places.
                                                         if (item == nullptr || !row)
                                                             continue;
                                                         item->GameObject().SetActive(true);
                                                         item->Set(*row);
                                                     }
                                                 }));
}
