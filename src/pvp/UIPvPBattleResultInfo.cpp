/*
 * Fills the grade popup once, in Start, from two grades left in the UI state store; a missing
 * grade reads as 0.
 */
#include "pvp/UIPvPBattleResultInfo.h"

#include "game/GameUtil.h"
#include "model/UIStateInfoManager.h"
#include "pvp/UIPvPBattleResultParts.h"
#include "ui/kit/Helpers.h"

using pvp_result_parts::ShowGradeIcon;

namespace
{

using Key = UIStateInfoManager::Key;

} // namespace

void UIPvPBattleResultInfo::Start()
{
    UIBase::Start();
    auto& store = UIStateInfoManager::Instance();
    const int32_t prev = store.GetInfo(Key::PvP_Result_PrevGrade).ValueOr<int32_t>(0);
    const int32_t cur = store.GetInfo(Key::PvP_Result_CurrentGrade).ValueOr<int32_t>(0);
    ShowGradeIcon(PvPRankGradeIcon1, cur);
    ShowGradeIcon(PvPRankGradeIcon2, cur);
    kit::SetText(PvPRankGradeName, GameUtil::PvPGradeToText(cur));
    kit::Show(GradeUp, false);
    kit::Show(GradeDown, false);
    // Both marks were hidden above, so just one shows: from 3 to 4 the difference is 1 and picks
    // GradeUp, from 4 to 3 it picks GradeDown.
    kit::Show(cur - prev >= 1 ? GradeUp : GradeDown, true);
    kit::Show(GradeReward, false);
    kit::Show(GradeUpInfo, true);
}
