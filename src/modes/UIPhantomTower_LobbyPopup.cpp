/*
 * Runs the tower unlock popup, from the message that fills it to the server's reply. Fill stores
 * the tower, the first open flag and the number of free unlocks, and PaidStep derives the step to
 * show from the last two. Confirm either reopens the popup for the paid step or sends the unlock
 * request. A successful reply closes the popup and starts the unlock display, while an error is
 * only logged here.
 */
#include "modes/UIPhantomTower_LobbyPopup.h"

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

using tower_ui::SetText;
using tower_ui::Show;

using namespace tower_popup;

void UIPhantomTower_LobbyPopup::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_PhantomTower_EnterPopup, MessageID::Event_PhantomTower_Click_LobbyPopup,
                         MessageID::Event_PhantomTower_Cancel_LobbyPopup, MessageID::Response_TowerSeason_DateInfo,
                         MessageID::Response_Net_Packet, MessageID::Response_Net_Error})
        AddListener(id);
}

// Returns 0 when no tower has been filled in, the same value TowerIdOf gives for incomplete data.
int32_t UIPhantomTower_LobbyPopup::TowerID() const
{
    return _towerInfo && _towerInfo->TowerData ? _towerInfo->TowerData->TowerID() : 0;
}

void UIPhantomTower_LobbyPopup::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_PhantomTower_EnterPopup:
        // Fill dereferences the tower info and its data without checking them, so a message
        // without a usable tower id must not get past this point.
        if (const auto open = data.As<Msg_TowerOpenPopUp>(); open && TowerIdOf(open) != 0)
            Fill(*open);
        break;
    case MessageID::Event_PhantomTower_Click_LobbyPopup:
        // The buttons send the id of their tower, and the popup reacts only if it is the one it
        // was filled with.
        if (const int32_t* id = data.As<int32_t>(); id && _towerInfo && *id == TowerID())
            Confirm();
        break;
    case MessageID::Event_PhantomTower_Cancel_LobbyPopup:
        if (const int32_t* id = data.As<int32_t>(); id && _towerInfo && *id == TowerID())
            SendMessage(MessageID::Call_UI_Pop);
        break;
    case MessageID::Response_TowerSeason_DateInfo:
        if (const auto info = data.As<Msg_TowerSeasonDateInfo>(); info && _towerInfo)
            SetText(TMP_Notice, tower_ui::RestTimeText(info->SeasonReminingMinute));
        break;
    case MessageID::Response_Net_Packet:
        if (_towerInfo && tower_ui::IsPacket(data, Network::PacketID::TowerOpen))
        {
            // This popup is taken off before the unlock window is pushed, so that the pop does not
            // hit the new window; the animation message comes last.
            SendMessage(MessageID::Call_UI_Pop);
            SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIContentsUnlock"));
            SendMessage(MessageID::Event_Call_TowerOpenAnimation, TowerID());
        }
        break;
    case MessageID::Response_Net_Error:
        // The request queue shows the error dialog; the popup stays in its step.
        if (_towerInfo && tower_ui::IsPacket(data, Network::PacketID::TowerOpen))
            LogManager::Log("TowerOpen Packet Error");
        break;
    default: break;
    }
}

void UIPhantomTower_LobbyPopup::Fill(const Msg_TowerOpenPopUp& open)
{
    // These fields must be set before PaidStep is asked below, since it reads both the flag and
    // the free unlock count.
    _towerInfo = open.Tower_Info;
    _firstOpen = open.IsFirstOpen;
    // The user that came with the tower takes precedence over the screen's own; with neither,
    // there are 0 free unlocks and 0 diamonds.
    const auto user = _towerInfo->UserData ? _towerInfo->UserData : _userData;
    _freeUnLockNum = user ? tower_ui::FreeUnlocks(*user) : 0;
    const Data_Tower& tower = *_towerInfo->TowerData;
    // With 2 free unlocks left this is the free step whatever the flag says; with 0 left, a first
    // open still shows the free step and a later one the paid step.
    if (!PaidStep())
    {
        Show(Paid, false);
        Show(Reward, true);
        SetText(TMP_Check, TextManager::Instance().GetText("areaoftower_pop_check_open"));
        SetText(TMP_Notice, kit::Format("areaoftower_stage_power", GameUtil::ToNumberText(tower.LowPower()),
                                               GameUtil::ToNumberText(tower.HighPower())));
        ShowRewards();
        return;
    }
    Show(Paid, true);
    Show(Reward, false);
    SetText(TMP_Check, TextManager::Instance().GetText("areaoftower_pop_check_charge"));
    if (Cost)
        Cost->Set(GameDefine::Instance().ServerSetting.tower_unlock_pcash, user ? user->PDiamond() : 0);
    // The paid step's notice is not set here: the season's remaining time arrives with the answer
    // to this request.
    SendMessageImmediate(MessageID::Request_TowerSeason_DateInfo);
}

// Rebuilds the list from the reward table rows whose id matches the tower's reward group. Old
// cells are removed first, so filling the popup again does not add to them; a tower without a
// table row ends up with no rewards.
void UIPhantomTower_LobbyPopup::ShowRewards()
{
    _shownRewards.clear();
    if (RewardList)
        for (size_t i = RewardList->ChildCount(); i-- > 0;)
            engine::GameObject::Destroy(RewardList->GetChild(i));
    const auto& table = _towerInfo->TowerData->Table();
    if (!table)
        return;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Stage_reward>())
    {
        if (row->id != table->tower_reward)
            continue;
        // Recorded before a cell is made, so ShownRewards also holds a reward whose cell could not
        // be created.
        _shownRewards.emplace_back(row->reward_type, row->reward_id);
        if (!RewardList)
            continue;
        engine::GameObject* cell = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", RewardList.Get());
        if (cell == nullptr)
            continue;
        auto& rect = engine::ui::RectTransform::Of(*cell);
        // Anchors and pivot in the middle make the position set below count from the centre of the
        // list. A width of 96 at a spacing of 104 leaves a gap of 8.
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({96, 96});
        cell->Transform().SetLocalScale({1, 1, 1});
        if (auto* slot = cell->GetComponent<UICommonRewardSlot>())
        {
            slot->Set(row->reward_type, row->reward_id, 0, false, false);
            slot->SetBack(false);
        }
    }
    // The row stands centred under its title.
    if (!RewardList)
        return;
    // The index of the row's middle, which may fall between two cells: 3 cells give 1 and
    // positions -104, 0 and 104, while 2 cells give 0.5 and positions -52 and 52.
    const float middle = static_cast<float>(RewardList->ChildCount()) * 0.5f - 0.5f;
    for (size_t i = 0; i < RewardList->ChildCount(); ++i)
        engine::ui::RectTransform::Of(*RewardList->GetChild(i))
            .SetAnchoredPosition({(static_cast<float>(i) - middle) * RewardCellSpace, 0});
}

// With no free unlock left, the first confirm only leads to the paid step and sends nothing to the
// server. A confirm with a free unlock, or one in the paid step, sends the request.
void UIPhantomTower_LobbyPopup::Confirm()
{
    if (_freeUnLockNum == 0 && _firstOpen)
    {
        _firstOpen = false;
        auto paid = std::make_shared<Msg_TowerOpenPopUp>();
        paid->Tower_Info = _towerInfo;
        // With this flag false and no free unlocks, Fill chooses the paid step when the popup
        // opens again.
        paid->IsFirstOpen = false;
        SendMessage(MessageID::Call_UI_Pop);
        SendMessage(MessageID::Call_UI_Push_Popup, std::string(WindowName));
        // The fill message is wrapped for delivery after the push, so the reopened popup is there
        // to receive it.
        SendMessage(MessageID::Call_UI_MessageAfterPush,
                    std::make_shared<Msg_DeliveryData>(MessageID::Event_PhantomTower_EnterPopup, paid));
        return;
    }
    SendMessage(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_TowerOpen>(TowerID()));
}

// Buttons ------------------------------------------------------------------------------------
