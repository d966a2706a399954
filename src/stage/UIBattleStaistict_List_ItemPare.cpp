/*
 * Unpacks the Info that UIBattleStaistics_List built for this row and passes each side's member,
 * share and category to its cell.
 */
#include "stage/UIBattleStaistict_List_ItemPare.h"

#include <optional>

#include "engine/ui/Text.h"
#include "stage/UIBattleStaistics_List.h"
#include "ui/RankText.h"
#include "ui/kit/Helpers.h"

void UIBattleStaistict_List_ItemPare::UpdateInfo()
{
    const auto info = Data().As<UIBattleStaistics_List::Info>();
    // Without an Info the row keeps what it showed before.
    if (!info)
        return;
    auto fill = [&](const engine::Ref<UIBattleStaistics_List_Item>& cell, const std::optional<StaisticsMember>& member,
                    float ratio) {
        if (!cell)
            return;
        // The flag is set both ways, so a cell hidden for a missing member comes back when the row
        // gets a full pair.
        cell->GameObject().SetActive(member.has_value());
        if (member)
            cell->SetMemberInfo(*member, ratio, info->Type);
    };
    fill(AllyMember, info->AllyMember, info->AllyValueRatio);
    fill(EnermyMember, info->EnermyMember, info->EnermyValueRatio);
    kit::SetText(Rank, rank_text::RankText(info->Rank));
}
