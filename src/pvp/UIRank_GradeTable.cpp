/*
 * Fills the grade ladder on awake and marks the player's grade whenever user data is set or
 * updated. Rows are matched to table entries by position, and the start of each band is carried
 * along the loop because it comes from the entry before. The base setters run ahead of Highlight,
 * which reads _userData.
 */
#include "pvp/UIRank_GradeTable.h"

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "model/Data_User.h"
#include "net/UserRankingInfo.h"
#include "pvp/UIRank_Grade.h"
#include "pvp/UIRankBoardParts.h"
#include "tables/Table_Account_rank_reward.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonRewardSlot.h"

using rank_board_parts::RankingOf;
using rank_board_parts::GradesPerTier;

void UIRank_GradeTable::AwakeImpl()
{
    UIBase::AwakeImpl();
    for (size_t i = 0; i < Icon_Mark.size(); ++i)
        if (engine::ui::Image* image = Icon_Mark[i].Get(); image != nullptr && i < MarkImages.size())
            image->SetSprite(MarkImages[i]);
    // The rows in table order, each band from where the one before ended.
    const auto table = Table_Manager::Instance().GetDataList<Table_Account_rank_reward>();
    int32_t lower = 0;
    size_t position = 0;
    for (const auto& row : table)
    {
        if (position >= GradeRows.size())
            break;
        if (UIRank_Grade* grade = GradeRows[position].Get())
            grade->SetGradeData(static_cast<int32_t>(position), row, static_cast<float>(lower));
        // Done for an empty slot too, so later rows keep their bands: with min_per 1 and then 5,
        // the second row reads from 1 to 5.
        lower = row->min_per;
        ++position;
    }
    // Row widgets left over when the table is shorter are hidden.
    for (; position < GradeRows.size(); ++position)
        if (UIRank_Grade* grade = GradeRows[position].Get())
            grade->GameObject().SetActive(false);
}

void UIRank_GradeTable::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    Highlight();
}

void UIRank_GradeTable::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    Highlight();
}

void UIRank_GradeTable::Highlight()
{
    const Network::UserRankingInfo* ranking = RankingOf(_userData);
    if (ranking == nullptr || ranking->user_grade < 0 || static_cast<size_t>(ranking->user_grade) >= Tiers.size())
        return;
    // The grade itself picks the image and its remainder picks the sprite: if GradesPerTier were
    // 3, grade 7 would put OnImages[1] on Tiers[7].
    const size_t step = static_cast<size_t>(ranking->user_grade % GradesPerTier);
    if (engine::ui::Image* tier = Tiers[static_cast<size_t>(ranking->user_grade)].Get(); tier && step < OnImages.size())
        tier->SetSprite(OnImages[step]);
}
