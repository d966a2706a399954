/*
 * Switches the left panel between its slot mode and production mode content and runs the short
 * start effect. Mode messages set which objects are visible and then redraw the hints from the
 * user's production slots. The start message shows the effect and arms a countdown, which Update
 * runs down.
 */
#include "workshop/UIRecruit_LeftInfo.h"

#include "workshop/UIRecruitParts.h"
#include <string>
#include "analytics/GameAnalyticsManager.h"
#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "core/Type_Contents.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/Data_ValkyrieProduction.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UISprite.h"
#include "workshop/UIRecruitWindow.h"

namespace
{
using M = MessageID;

bool IsShown(const engine::Ref<engine::GameObject>& object)
{
    const auto* o = object.Get();
    return o != nullptr && o->ActiveSelf();
}
} // namespace

void UIRecruit_LeftInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (M id : {M::Event_Workshop_ValkyrieProduction_Click_SlotMode, M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode,
                 M::Event_Workshop_ValkyrieProduction_ResearchStart})
        AddListener(id);
}

void UIRecruit_LeftInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case M::Event_Workshop_ValkyrieProduction_Click_SlotMode:
    case M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode:
    {
        const bool slotMode = msgID == M::Event_Workshop_ValkyrieProduction_Click_SlotMode;
        kit::Show(Empty, slotMode);
        kit::Show(Production, !slotMode);
        kit::Show(Notice, !slotMode);
        // DrawModel reads whether Production is shown, so it has to run after the mode's objects
        // have been switched.
        DrawModel();
        break;
    }
    case M::Event_Workshop_ValkyrieProduction_ResearchStart:
        kit::Show(StartFx, true);
        // The effect stays up for one second of frame time; another start message during that time
        // sets the countdown back to the full second.
        _startFxLeft = 1.0f;
        break;
    default:
        break;
    }
}

void UIRecruit_LeftInfo::Update()
{
    // Zero or less means no effect is running. At 0.25 seconds a frame, the fourth frame brings
    // the countdown to 0 and hides the effect once.
    if (_startFxLeft <= 0.0f)
        return;
    _startFxLeft -= engine::Time::DeltaTime();
    if (_startFxLeft <= 0.0f)
        kit::Show(StartFx, false);
}

void UIRecruit_LeftInfo::DrawModel()
{
    // The hints are left as they are in production mode; the switch back to slot mode redraws
    // them.
    if (IsShown(Production) || !_userData)
        return;
    bool busy = false;
    bool empty = false;
    for (const auto& slot : _userData->ValkyrieProductionList())
    {
        // Locked and null slots count for neither flag. One filled, one empty and one locked slot
        // show both hints, while two filled and one locked show only EmptyNorne. Whether a filled
        // slot has finished is not asked, so it still counts as busy.
        busy = busy || (slot && !slot->IsEmpty() && !slot->IsLock());
        empty = empty || (slot && slot->IsEmpty() && !slot->IsLock());
    }
    kit::Show(EmptyNorne, busy);
    // With every open slot busy, "tap an empty slot" would ask for what is not there beside
    // the note that a production is under way.
    kit::Show(EmptyHint, empty);
}
