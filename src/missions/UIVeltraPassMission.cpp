/*
 * Turns the entries of the daily or weekly mission table into pass rows and sends the player's
 * claims as packets. A row's click arrives as a message, the list on screen posts a claim for that
 * id, and the reply comes back as a net packet that opens the reward dialog and rebuilds the rows.
 * The receive-all button listens for the same replies to recompute its dimming. Both classes hold
 * their PeriodMissionTab by reference, so the tab must outlive them.
 */
#include "missions/UIVeltraPassMission.h"

#include <map>

#include "engine/GameObject.h"
#include "missions/UIAchievementTabList.h"
#include "missions/UIAchievement_ListItem.h"
#include "missions/UIVeltraPassAchievement_Item.h"
#include "missions/UIVeltraPassReward.h"
#include "model/Data_User.h"
#include "net/Packet_Base.h"
#include "net/Packet_UserDailyMission.h"
#include "net/Packet_UserDailyMissions.h"
#include "net/Packet_UserWeeklyMission.h"
#include "net/Packet_UserWeeklyMissions.h"
#include "net/RewardInfo.h"

namespace
{

using PassRowInfo = UIVeltraPassAchievement_Item::Info;

/// The rewards of a claim reply of `tab`; null for any other packet.
const std::vector<Network::RewardInfo>* PassTabClaimRewards(const PeriodMissionTab& tab,
                                                            const engine::Payload& data)
{
    // The packet id is tested before the concrete types, so a packet that this tab does not accept
    // ends here with null.
    const auto packet = data.As<Network::Packet_Base>();
    if (!packet || !tab.IsClaimReply(packet->PacketID))
        return nullptr;
    // An accepted reply without data yields this empty vector rather than null, so the caller
    // still opens the dialog and rebuilds its rows. It is static because its address leaves the
    // function.
    static const std::vector<Network::RewardInfo> none;
    const std::vector<Network::RewardInfo>* rewards = &none;
    // Generic so that one body serves all four packet types; a cast that gives null leaves
    // `rewards` as it was. The address taken points into the reply, so the caller must use it
    // while `data` is alive.
    const auto take = [&](auto typed)
    {
        if (typed && typed->ResponseData())
            rewards = &typed->ResponseData()->rewards;
    };
    take(data.As<Network::Packet_UserDailyMission>());
    take(data.As<Network::Packet_UserDailyMissions>());
    take(data.As<Network::Packet_UserWeeklyMission>());
    take(data.As<Network::Packet_UserWeeklyMissions>());
    return rewards;
}

} // namespace

// Lists -----------------------------------------------------------------------------------------

UIListBase::DataList UIVeltraPassMission_List::BuildRows(const PeriodMissionTab& tab,
                                                         const std::shared_ptr<Data_User>& user)
{
    // The achievement window's daily and weekly entries carry the same progress and order; the
    // season points come from the table rows.
    std::map<int32_t, int32_t> points;
    // Indexed by mission id first, because the entries below carry no season points of their own.
    for (const PeriodMissionRow& row : tab.Rows())
        points[row.id] = row.veltra_path_reward_pt;
    DataList rows;
    for (const auto& data : UIAchievementPeriodMission_List::BuildEntries(tab, user))
    {
        const auto entry = data.As<UIAchievement_ListItem::Info>();
        if (!entry)
            continue;
        auto info = std::make_shared<PassRowInfo>();
        info->ID = entry->ID;
        info->AchievementType = entry->Type;
        info->Name = entry->Name;
        info->Explanation = entry->Explanation;
        info->CurGage = entry->CurGage;
        info->MaxGage = entry->MaxGage;
        info->RewardCurrencyID = entry->RewardCurrencyID;
        info->RewardID = entry->RewardID;
        info->RewardCount = entry->RewardCount;
        // operator[] inserts 0 for an id without a table row, so such a mission shows 0 points
        // instead of failing.
        info->Point = points[entry->ID];
        info->Complete = entry->Complete;
        info->Finish = entry->Finish;
        info->UserData = user;
        rows.emplace_back(std::move(info));
    }
    return rows;
}

void UIVeltraPassMission_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_VeltraPath_OnClick_AchievementComplete);
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UIVeltraPassMission_List::OnMessage(MessageID msgID, MessageListener* sender,
                                         const engine::Payload& data)
{
    // The base sees the message even when the list is hidden. After that, a hidden list built with
    // `hiddenListens` false drops it and keeps its present rows until SetUserData or a later
    // message that arrives while it is shown.
    UIListVertical::OnMessage(msgID, sender, data);
    const bool shown = GameObject().ActiveInHierarchy();
    if (!shown && !_hiddenListens)
        return;
    switch (msgID)
    {
    case MessageID::Event_VeltraPath_OnClick_AchievementComplete:
        // Both lists may exist: only the one on screen claims.
        if (const auto* id = data.As<int32_t>(); id != nullptr && shown)
            PostPacket(*this, _tab.ClaimOnePacket(*id));
        break;
    case MessageID::Response_Net_Packet:
        if (const auto* rewards = PassTabClaimRewards(_tab, data))
        {
            ShowVeltraPassRewards(*this, *rewards);
            CreateList();
        }
        break;
    case MessageID::Event_TextManager_ChangedLanguage:
        // Name and Explanation are stored in the rows when they are built, so redrawing the
        // existing rows would keep the old text.
        CreateList();
        break;
    default:
        break;
    }
}

void UIVeltraPassMission_List::SetUserData(std::shared_ptr<Data_User> userData)
{
    // The base call comes first: nothing here stores `userData`, while CreateList reads
    // `_userData`.
    UIListVertical::SetUserData(userData);
    CreateList();
}

void UIVeltraPassMission_List::CreateList()
{
    DataList rows = BuildRows(_tab, MissionUser(*this, _userData));
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(rows));
}

// Receive-all buttons ---------------------------------------------------------------------------

void UIVeltraPassMission_Button_ReceiveAll::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // The overlay is on from the start because there is no model to judge by yet, and OnClickImpl
    // refuses clicks while it is active.
    if (Disable)
        Disable->SetActive(true);
}

void UIVeltraPassMission_Button_ReceiveAll::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIVeltraPassMission_Button_ReceiveAll::OnMessage(MessageID msgID, MessageListener* sender,
                                                      const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    // The packet only triggers the update. The state itself is read from the model, so the reply's
    // changes must be in the model by the time this runs.
    if (const auto packet = data.As<Network::Packet_Base>(); packet && _tab.IsClaimReply(packet->PacketID))
        UpdateButtonState();
}

void UIVeltraPassMission_Button_ReceiveAll::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::SetUserData(userData);
    UpdateButtonState();
}

void UIVeltraPassMission_Button_ReceiveAll::UpdateButtonState()
{
    const auto user = MissionUser(*this, _userData);
    // Without a user nothing counts as claimable, so the button is dimmed.
    const bool active = user && UIAchievementPeriodMission_GetAll::AnyClaimable(_tab, *user);
    if (Disable)
        Disable->SetActive(!active);
}

void UIVeltraPassMission_Button_ReceiveAll::OnClickImpl()
{
    // The overlay doubles as the button's state; no separate flag exists. When `Disable` is not
    // wired the test passes and the click posts the claim.
    if (Disable && Disable->ActiveSelf())
        return;
    PostPacket(*this, _tab.ClaimAllPacket());
}
