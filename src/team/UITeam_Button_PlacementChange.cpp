/*
 * Logs the placement change and posts the slot's heroine so that her placement can begin. The base
 * class guarantees a non-null slot, but the slot may hold no character, in which case nothing is
 * logged or posted.
 */
#include "team/UITeam_Button_PlacementChange.h"

#include "ui/kit/Helpers.h"

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_Base.h"
#include "ui/UICommonTeamInfo.h"

void UITeam_Button_PlacementChange::OnClickSlot(const std::shared_ptr<SlotInfo>& slot)
{
    if (!slot->CharacterInfo)
        return;
    const auto& heroine = slot->CharacterInfo->ValkyrieData;
    // A heroine with ID 12 is logged as "CharacterID12", and absent heroine data as
    // "CharacterID0".
    GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::Teams,
                                                 GameAnalyticsManager::Event2::TavrinChange,
                                                 "CharacterID" + std::to_string(heroine ? heroine->ID() : 0));
    SendMessage(MessageID::Event_Team_CharacterPlacement, engine::Payload(heroine));
}
