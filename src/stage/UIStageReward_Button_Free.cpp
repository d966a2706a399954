/*
 * Ties the button's visibility and its click to one building's rewarded video. Both user-data
 * hooks end in UpdateButton, which checks the user's taken rewards for the Building field, and a
 * click sends the video call for the same field. VideoOf is the shared lookup, so the reward id
 * being checked and the video being requested stay paired.
 */
#include "stage/UIStageReward_Button_Free.h"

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

namespace
{

/// A building's video reward id and the call that plays its video.
struct BuildingVideo
{
    int32_t rewardID;
    MessageID call;
};

// Mine shares the default branch, so a value outside the listed buildings is treated as the gold
// mine.
BuildingVideo VideoOf(Type_SearchBuilding building)
{
    switch (building)
    {
    case Type_SearchBuilding::Key: return {ID_RewardVideo::research_ruins_id, MessageID::Call_RewardVideo_ResearchRuins};
    case Type_SearchBuilding::Factory:
        return {ID_RewardVideo::research_hangar_id, MessageID::Call_RewardVideo_ResearchHangar};
    case Type_SearchBuilding::Energy:
        return {ID_RewardVideo::research_fountain_id, MessageID::Call_RewardVideo_ResearchFountain};
    case Type_SearchBuilding::Mine:
    default: return {ID_RewardVideo::research_goldmine_id, MessageID::Call_RewardVideo_ResearchGoldMine};
    }
}

} // namespace

// The base keeps the model before either hook runs.
void UIStageReward_Button_Free::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::SetUserData(std::move(userData));
    UpdateButton();
}

void UIStageReward_Button_Free::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(std::move(userData));
    UpdateButton();
}

void UIStageReward_Button_Free::UpdateButton()
{
    // Without user data the button keeps whatever visibility it had.
    if (!_userData)
        return;
    const auto& taken = _userData->AdsRewardIDs();
    const bool videoTaken =
        std::find(taken.begin(), taken.end(), VideoOf(Building).rewardID) != taken.end();
    // This switches the button's own object, and a later UpdateButton call can show it again.
    GameObject().SetActive(!_userData->IsEnableBuildingReward(static_cast<int32_t>(Building)) && !videoTaken);
}

void UIStageReward_Button_Free::OnClickImpl()
{
    SendMessage(VideoOf(Building).call);
}
