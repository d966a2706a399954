/*
 * Remembers which tower the unlock popup was opened for and reports that id when the button is
 * pressed. The popup's enter message must arrive before the press, because the press itself
 * carries no tower. The tutorial message runs the same click handler, so a tutorial press and a
 * tap send the same report.
 */
#include "modes/UIPhantom_Popup_YesButton.h"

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
#include "modes/UIPhantomTowerLobbyPopupHelpers.h"
#include "modes/UIPhantomTower_LobbyPopup.h"

using tower_ui::SetText;
using tower_ui::Show;
using namespace tower_popup;

void UIPhantom_Popup_YesButton::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_PhantomTower_EnterPopup);
    AddListener(MessageID::Call_Tutorial_NewTower_LockTower);
}

void UIPhantom_Popup_YesButton::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_PhantomTower_EnterPopup)
    {
        // An id of 0 means no tower and is not stored, so the button keeps the id it already had.
        if (const int32_t id = TowerIdOf(data.As<Msg_TowerOpenPopUp>()); id != 0)
            _towerInfoDataID = id;
    }
    else if (msgID == MessageID::Call_Tutorial_NewTower_LockTower)
        OnClickImpl();
}

void UIPhantom_Popup_YesButton::OnClickImpl()
{
    // The button does not unlock anything itself; it hands the id to the listeners of this
    // message. Before any popup message has set it, the id is 0.
    SendMessage(MessageID::Event_PhantomTower_Click_LobbyPopup, _towerInfoDataID);
}
