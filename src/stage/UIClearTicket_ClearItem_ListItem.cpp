/*
 * Fills a fixed row of reward slots from one run's list, pairing slot i with reward i. Slots past
 * the list's end are switched off, and rewards past the last slot are not shown.
 */
#include "stage/UIClearTicket_ClearItem_ListItem.h"

#include <string>
#include <utility>

#include "records/Msg_BattleStageReady.h"
#include "core/ClampedSum.h"
#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/skeleton/Animator.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_StageQuick.h"
#include "resources/ResourceLoad.h"
#include "stage/StageWidgets.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

void UIClearTicket_ClearItem_ListItem::SetItems(const std::vector<Msg_BattleResultNetInfo::ItemReward>& list)
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_get);
    for (size_t i = 0; i < RewardSlots.size(); ++i)
    {
        UICommonRewardSlot* slot = RewardSlots[i].Get();
        // An unset slot still uses up its index, so the reward at that position is skipped, not
        // moved to the next slot.
        if (!slot)
            continue;
        // With five slots and three rewards, slots 0 to 2 are on and 3 and 4 off, which also
        // clears a longer previous run.
        slot->GameObject().SetActive(i < list.size());
        if (i >= list.size())
            continue;
        const auto& reward = list[i];
        slot->Set(reward.ItemType, reward.ItemID, reward.ItemAmount, false, true);
        // Valkyrie pieces and avatars are the two types shown without the back.
        slot->SetBack(reward.ItemType != ID_Currency::ValkyriePiece && reward.ItemType != ID_Currency::ValkyrieAvatar);
        slot->PlayAnimationFast(static_cast<int>(i), UICommonRewardSlot::Type_FxGrade::None);
    }
}
