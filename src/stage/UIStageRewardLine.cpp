/*
 * Shows one group of rewards in a fixed row of cells, together with its chance text and cleared
 * mark. The caller supplies finished text and the mark's state; nothing is computed here.
 */
#include "stage/UIStageRewardLine.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "core/ID_RewardVideo.h"
#include "core/Type_Stage.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "stage/StageWidgets.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage_reward.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

void UIStageRewardLine::Set(const std::vector<RewardInfo>& rewardInfos, const std::string& percent, bool acquired)
{
    for (size_t i = 0; i < Cells.size(); ++i)
    {
        UICommonRewardSlot* cell = Cells[i].Get();
        if (!cell)
            continue;
        // Set for every cell on each call, so a reused line shows no leftovers: going from 4
        // rewards to 2 hides cells 2 and 3.
        cell->GameObject().SetActive(i < rewardInfos.size());
        // The same bound guards the access to the list, which may be shorter than the row of
        // cells.
        if (i < rewardInfos.size())
            cell->Set(rewardInfos[i].RewardID, rewardInfos[i].ItemID, rewardInfos[i].Count, false, true);
    }
    kit::SetText(Percent, percent);
    kit::Show(Acquired, acquired);
}
