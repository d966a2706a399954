/*
 * Shows each run's rewards on one reused strip object. The strip is parked at the lower row on
 * awake; each reward message then puts it in the middle row, fills its slots and lets it rise to
 * the upper row after a pause. AwakeImpl must run first, since it stores the x and z used for
 * later placements.
 */
#include "stage/UIClearTicket_ClearItem.h"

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

void UIClearTicket_ClearItem::AwakeImpl()
{
    UIBase::AwakeImpl();
    if (!CopyObject)
        return;
    _initPos = CopyObject->Transform().LocalPosition();
    // Only y changes; x and z keep the layout's values.
    CopyObject->Transform().SetLocalPosition({_initPos.x, SlotLower_Y, _initPos.z});
}

void UIClearTicket_ClearItem::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_ClearTicket_UpdateRewardItems);
}

void UIClearTicket_ClearItem::OnDestroyImpl()
{
    _rise.Kill();
    UIBase::OnDestroyImpl();
}

void UIClearTicket_ClearItem::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_ClearTicket_UpdateRewardItems)
        if (const auto list = data.As<std::vector<Msg_BattleResultNetInfo::ItemReward>>())
            SetItemList(*list);
}

void UIClearTicket_ClearItem::SetItemList(const std::vector<Msg_BattleResultNetInfo::ItemReward>& list)
{
    if (!CopyObject)
        return;
    // A rise left from the previous run would pull the strip away from the middle row while the
    // new items are shown.
    _rise.Kill();
    auto& transform = CopyObject->Transform();
    transform.SetLocalPosition({_initPos.x, SlotMiddle_Y, _initPos.z});
    if (ListItem)
        ListItem->SetItems(list);
    _rise = engine::tween::LocalMoveY(transform, SlotUpper_Y, 0.1f);
    // The items stay at y = 0 for 0.7 s, then move to 110 in 0.1 s.
    _rise.SetDelay(0.7f);
}
