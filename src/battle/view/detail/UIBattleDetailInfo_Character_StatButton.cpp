/*
 * A click only announces itself; the unit panel, which listens for this message and remembers the
 * selected unit, opens the popup, so this button needs no reference to either.
 */
#include "battle/view/detail/UIBattleDetailInfo_Character_StatButton.h"

#include <memory>
#include "battle/BattleCharacter.h"
#include "battle/CharacterGroupID.h"
#include "battle/view/detail/DetailParts.h"
#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Character.h"

using detail_parts::Show;
using detail_parts::SetText;

void UIBattleDetailInfo_Character_StatButton::OnClickImpl()
{
    SendMessage(MessageID::Event_BattleDetail_OnClick_Stat);
}
