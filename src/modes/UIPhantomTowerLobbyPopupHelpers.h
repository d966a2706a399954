#pragma once
// Helpers that the files of the tower unlock popup and its buttons share.

#include "core/LogManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_TowerSeasonDateInfo.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_Tower.h"
#include "model/Data_User.h"
#include "ui/kit/Helpers.h"
#include "modes/TowerWidgets.h"
#include "net/Packet_TowerOpen.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage_reward.h"
#include "tables/Table_Stage_tower.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIMaterialString.h"
#include "modes/UIPhantomTower_LobbyPopup.h"

namespace tower_popup
{

/// The distance from one reward slot of the free step to the next.
constexpr float RewardCellSpace = 104.0f;

inline int32_t TowerIdOf(const std::shared_ptr<Msg_TowerOpenPopUp>& open)
{
    return open && open->Tower_Info && open->Tower_Info->TowerData ? open->Tower_Info->TowerData->TowerID() : 0;
}

} // namespace tower_popup
