/*
 * Builds the lobby's row of towers from the player model and keeps two figures beside it up to
 * date. The model hand-over draws the free count, creates the items and asks for the season dates.
 * From then on messages drive the redraws: season messages change the remaining time, and a
 * tower-open packet changes the free count.
 */
#include "modes/UIPhantom_Lobby_List.h"

#include "core/Msg_TowerSeasonDateInfo.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "modes/TowerWidgets.h"
#include "ui/UIMaterialString.h"

void UIPhantom_Lobby_List::AddMessageListener()
{
    UIListGridLayout::AddMessageListener();
    AddListener(MessageID::Response_TowerSeason_DateInfo);
    AddListener(MessageID::Event_TowerSeason_UpdateRemainingMin);
    AddListener(MessageID::Response_Net_Packet);
}

void UIPhantom_Lobby_List::Start()
{
    // The navigation brought the lobby in behind the screen curtain.
    SendMessage(MessageID::Call_ChangeAction_Hide);
}

void UIPhantom_Lobby_List::SetUserData(std::shared_ptr<Data_User> userData)
{
    if (!userData)
        return;
    // Must come before DrawFreeCount, which reads _userData. The parameter is empty after the
    // move, so the code below uses the member.
    _userData = std::move(userData);
    DrawFreeCount();
    // Cleared so that another hand-over replaces the entries instead of adding to them.
    _towers.clear();
    DataList list;
    for (const auto& tower : _userData->Towers())
    {
        auto info = std::make_shared<UIPhantomTowerInfo>();
        info->TowerData = tower;
        info->UserData = _userData;
        // The same info object goes to _towers and to the list data, not two separate copies.
        _towers.push_back(info);
        list.emplace_back(info);
    }
    ScrollSetting(1, ConstraintType::FiexRowCount);
    CreateList(std::move(list));
    SendMessageImmediate(MessageID::Request_TowerSeason_DateInfo);
    SendMessage(MessageID::Call_TowerSeason_EnableAutoMaintenanceCheck, true);
}

void UIPhantom_Lobby_List::DrawFreeCount()
{
    if (FreeCount && _userData)
        FreeCount->Set(tower_ui::FreeUnlocks(*_userData));
}

void UIPhantom_Lobby_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListGridLayout::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Response_TowerSeason_DateInfo:
        if (const auto info = data.As<Msg_TowerSeasonDateInfo>())
            tower_ui::SetText(TMP_RestTime, tower_ui::RestTimeText(info->SeasonReminingMinute));
        break;
    case MessageID::Event_TowerSeason_UpdateRemainingMin:
        // Here the payload is the bare number of minutes, while the date reply above carries it in
        // a struct; both pass through the same formatter.
        if (const int32_t* minutes = data.As<int32_t>())
            tower_ui::SetText(TMP_RestTime, tower_ui::RestTimeText(*minutes));
        break;
    case MessageID::Response_Net_Packet:
        if (tower_ui::IsPacket(data, Network::PacketID::TowerOpen))
            DrawFreeCount();
        break;
    default: break;
    }
}
