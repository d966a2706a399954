/*
 * Fills one member's cell from a record entry, the percent share worked out by the list, and the
 * category that picks the value shown. Each call rewrites the whole cell, so one cell can show
 * different members in turn.
 */
#include "stage/UIBattleStaistics_List_Item.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "stage/UIBattleStisticsParts.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/Helpers.h"

using namespace battle_statistics;

namespace
{

/// The share text: up to two decimals, no trailing zeros ("0.##").
std::string ShareText(float ratio)
{
    std::string text = fmt::format("{:.2f}", ratio);
    // The loop stops at the point, so only decimals are trimmed: "12.50" gives "12.5", and
    // "100.00" gives "100." and then "100".
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    // A tiny negative share prints as "-0.00" and is trimmed to "-0".
    return text == "-0" ? "0" : text;
}

} // namespace

void UIBattleStaistics_List_Item::SetMemberInfo(const StaisticsMember& member, float ratio, int32_t category)
{
    if (Member)
    {
        Member->Set(member.Info.Grade, GameUtil::GetCharacter_ResourceKey(member.Info.ID), member.Info.Skin, 0);
        Member->SetDead(member.IsDead);
    }
    // The share comes in as percent and the bar takes a fraction: 33.34 becomes 0.3334.
    if (ProgressBar)
        ProgressBar->SetValue(ratio * 0.01f);
    kit::SetText(Percent, ShareText(ratio) + "%");
    kit::SetText(Value, GameUtil::NumberToText(ValueOf(member, category)));
    // All portraits are hidden first, since an earlier member may have had more kills than this
    // one.
    for (const auto& kill : KillObject)
        if (kill)
            kill->GameObject().SetActive(false);
    // Kills beyond the portraits are left out.
    const size_t shown = std::min(member.KillInfos.size(), KillObject.size());
    for (size_t i = 0; i < shown; ++i)
        if (UICommonCharacterSlot* slot = KillObject[i].Get())
        {
            const auto& killed = member.KillInfos[i];
            slot->GameObject().SetActive(true);
            slot->Set(killed.Grade, GameUtil::GetCharacter_ResourceKey(killed.ID), killed.Skin, 0);
        }
}
