/*
 * Closes the popup on a click by sending Call_UI_Pop, with no reference to the window the button
 * sits in.
 */
#include "stage/UIStageReward_Button_Close.h"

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

void UIStageReward_Button_Close::OnClickImpl()
{
    // The message carries no payload, so the receiver decides which popup goes.
    SendMessage(MessageID::Call_UI_Pop);
}
