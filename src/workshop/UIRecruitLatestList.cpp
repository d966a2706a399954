/*
 * Receives the history entries for the popup and passes them to Fill, whose body stands in
 * UIRecruitLatestListSlot.cpp. Each message goes to the base list first.
 */
#include "workshop/UIRecruitLatestList.h"

#include <string>

#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_ItemInfo.h"
#include "core/Type_Contents.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UISprite.h"

namespace
{
using M = MessageID;
} // namespace

void UIRecruitLatestList::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(M::Event_Workshop_ValkyrieProductionLatestListInfo);
}

void UIRecruitLatestList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID != M::Event_Workshop_ValkyrieProductionLatestListInfo)
        return;
    // A payload that is not an InfoList gives null here, and the entries already shown stay as
    // they are.
    if (const auto entries = data.As<UIRecruitLatestListSlot::InfoList>())
        Fill(*entries);
}
