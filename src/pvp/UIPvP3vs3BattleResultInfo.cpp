/*
 * Draws the grade change popup once, at Start, from values kept in the UI state store, so these
 * must be written before the popup starts. The current grade feeds both icons and the name, while
 * the previous one serves only to pick the arrow. Missing values count as 0.
 */
#include "pvp/UIPvP3vs3BattleResultInfo.h"

#include "core/ID_Currency.h"
#include "game/GameUtil.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/UIStateInfoManager.h"
#include "pvp/PvPWidgets.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"

namespace
{

using Key = UIStateInfoManager::Key;

} // namespace

void UIPvP3vs3BattleResultInfo::Start()
{
    UIBase::Start();
    auto& store = UIStateInfoManager::Instance();
    const int32_t prev = store.GetInfo(Key::PvP3vs3_Result_PrevGrade).ValueOr<int32_t>(0);
    const int32_t cur = store.GetInfo(Key::PvP3vs3_Result_CurrentGrade).ValueOr<int32_t>(0);
    pvp_ui::SetGradeIcon(PvPRankGradeIcon1, cur);
    pvp_ui::SetGradeIcon(PvPRankGradeIcon2, cur);
    kit::SetText(PvPRankGradeName, GameUtil::PvPGradeToText(cur));
    kit::Show(GradeUp, false);
    kit::Show(GradeDown, false);
    // Both arrows were hidden just before, so one remains visible: going from grade 3 to 4 shows
    // `GradeUp`, from 4 to 3 `GradeDown`.
    kit::Show(cur - prev >= 1 ? GradeUp : GradeDown, true);
    const int32_t diamonds = store.GetInfo(Key::PvP3vs3_Result_GradeReward).ValueOr<int32_t>(0);
    kit::Show(GradeReward, false);
    kit::Show(GradeUpInfo, false);
    // The info text and the reward slot exclude each other; with no diamonds the slot is not
    // filled.
    if (diamonds < 1)
    {
        kit::Show(GradeUpInfo, true);
        return;
    }
    kit::Show(GradeReward, true);
    if (UICommonRewardSlot* slot = GradeItem.Get())
        slot->Set(ID_Currency::Diamond, 0, diamonds, false, true);
}
