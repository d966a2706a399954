/*
 * Draws the effect panel for the formation of the edited team. Each team update stores the team
 * and redraws everything from it, and a language change redraws from the team already held. Redraw
 * chooses between three looks: blank without a formation, a comparison of this level and the next
 * with a full team, and a count of filled slots otherwise.
 */
#include "team/UITeamFormationSettingTap.h"

#include "ui/kit/Helpers.h"

#include <algorithm>
#include <string>

#include "core/ID_Currency.h"
#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Charge.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/UICurrencyTrade.h"
#include "model/Data_User.h"
#include "net/Packet_FormationExpUpgrade.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Formation_Info.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UISprite.h"

namespace
{

using TeamInfo = UITeamWindowRecords::TeamInfo;

// Null slots and slots without a heroine are both left out of the count.
int32_t FilledSlots(const TeamInfo& team)
{
    return static_cast<int32_t>(std::count_if(team.SlotList.begin(), team.SlotList.end(),
                                              [](const auto& slot) { return slot && slot->CharacterInfo; }));
}

} // namespace

// The effect panel ----------------------------------------------------------------------------

void UITeamFormationSettingTap::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Team_UpdateTeamInfo);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UITeamFormationSettingTap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Team_UpdateTeamInfo)
    {
        // A payload that yields no team keeps the last one, and the panel is redrawn from that.
        if (auto team = data.As<TeamInfo>())
            _currentTeamInfo = team;
        Redraw();
    }
    else if (msgID == MessageID::Event_TextManager_ChangedLanguage)
        Redraw();
}

int32_t UITeamFormationSettingTap::EffectAt(const Table_Formation_Info& row, int32_t level)
{
    // Level 1 gives the base value alone. With a base of 500 and 50 per level, level 3 gives 500 +
    // 50 * 2 = 600.
    return row.defalut_value + row.level_up_value * (level - 1);
}

void UITeamFormationSettingTap::Redraw()
{
    // Before the first team arrives there is nothing to draw, so a language change leaves the
    // panel as it is.
    if (!_currentTeamInfo)
        return;
    const int32_t filled = FilledSlots(*_currentTeamInfo);
    const bool full = filled == 4;
    const auto& formation = _currentTeamInfo->Formation;
    // Without table data there is no effect to compute, so the texts and the bar are cleared to
    // keep the previous formation's values from staying on screen.
    if (!formation || !formation->TableData)
    {
        kit::Show(NotFull, true);
        kit::Show(Full, false);
        kit::SetText(FormationEffectName, {});
        kit::SetText(FormationLevel, {});
        kit::SetText(FormationExp, {});
        if (auto* bar = ExpBar.Get())
            bar->SetValue(0.0f);
        return;
    }
    const Table_Formation_Info& row = *formation->TableData;
    kit::SetText(FormationEffectName, formation->Name());
    const int32_t level = formation->Level();
    if (full)
    {
        kit::Show(Full, true);
        kit::Show(NotFull, false);
        kit::Show(PreStat, true);
        const std::string stat = GameUtil::GetStatName(static_cast<Type_Attribution>(row.effect));
        const std::string current = GameUtil::ToPercentString_Float2(EffectAt(row, level));
        std::string nextLevel;
        std::string nextValue;
        // At the top level no value is computed for level + 1. The level text stays empty and the
        // value text becomes the maximum label.
        if (formation->IsMaxLevel())
        {
            kit::Show(Arrow, false);
            kit::Show(NextStat, false);
            nextValue = kit::Text("ui_maxlevel");
        }
        else
        {
            kit::Show(Arrow, true);
            kit::Show(NextStat, true);
            nextLevel = std::to_string(level + 1);
            nextValue = GameUtil::ToPercentString_Float2(EffectAt(row, level + 1));
        }
        // The plus sign depends on the base value, not on the value at this level: a base of 1 or
        // more gets " +", while zero or a negative base gets only a space.
        kit::SetText(CurrentStatValue, kit::Text(row.apply_type == 1 ? "ui_ally" : "ui_enemy") + " " + stat +
                                      (row.defalut_value >= 1 ? " +" : " ") + current);
        kit::SetText(Full_CurrentStatNameValue, stat);
        kit::SetText(Full_NextStatNameValue, stat);
        kit::SetText(Full_CurrentStatLevel, std::to_string(level));
        kit::SetText(Full_NextStatLevel, nextLevel);
        kit::SetText(Full_CurrentStatValue, current);
        kit::SetText(Full_NextStatValue, nextValue);
    }
    else
    {
        kit::Show(Full, false);
        kit::Show(NotFull, true);
        if (auto* checks = NotFull_SlotCheck.Get())
        {
            // The marks show how many slots are filled, not which: if only the second and fourth
            // are filled, the first two marks light up. The others are switched off explicitly,
            // since an earlier team may have lit them.
            for (size_t k = 0; k < checks->ChildCount(); ++k)
                checks->GetChild(k)->SetActive(static_cast<int32_t>(k) < filled);
        }
        kit::SetText(NotFull_SlotValue, std::to_string(filled) + "/4");
    }
    // Level and experience do not depend on the team being full, so they are written after both
    // branches.
    kit::SetText(FormationLevel, "Lv" + std::to_string(level));
    if (auto* bar = ExpBar.Get())
        bar->SetValue(formation->ExpRate());
    kit::SetText(FormationExp, GameUtil::RateToPercentString(formation->ExpRate()));
}
