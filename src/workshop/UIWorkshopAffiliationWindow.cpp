/*
 * Keeps the selection of the rune research tab and turns clicks into server requests. Click
 * messages update the faction, rune and page, and Study, AutoStudy and RequestReward read these
 * when their own click arrives. Single studies and reward claims each have their own guard, net
 * and _rewardRequest, which is set before the request goes out and released in OnReply. The
 * automatic popup sends its own requests, so OnReply has to tell those replies from the ones
 * awaited here.
 */
#include "workshop/UIWorkshopAffiliationWindow.h"

#include <string>

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "game/TextManager.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "net/Packet_HouseReward.h"
#include "net/Packet_HouseRunes.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"

namespace
{

constexpr int32_t FactionCount = 6;
constexpr const char* AutoStudyPopup = "UIWorkshopAffiliation_AutoStudy_Window";

std::string MaterialName(int32_t itemID)
{
    // An item without a table row is named by its ID, so the toast still says which material is
    // short.
    const auto row = Table_Manager::Instance().GetData<Table_Item>(itemID);
    return row ? TextManager::Instance().GetText(row->item_name) : std::to_string(itemID);
}

} // namespace

void UIWorkshopAffiliationWindow::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_Workshop_Affiliation_Click_Tap, MessageID::Event_Workshop_Affiliation_Click_Rune,
                         MessageID::Event_Workshop_Affiliation_Click_CloseSelectionInfo,
                         MessageID::Event_Workshop_Affiliation_UpdatedPage, MessageID::Event_Workshop_Affiliation_Click_Study,
                         MessageID::Event_Workshop_Affiliation_Click_AutoStudy,
                         MessageID::Event_Workshop_Affiliation_Click_Reward, MessageID::Response_Net_Packet,
                         MessageID::Response_Net_Error})
        AddListener(id);
}

// The argument is unused; SelectOpeningFaction reads _userData and does nothing while that is
// null.
void UIWorkshopAffiliationWindow::SetUserData(std::shared_ptr<Data_User> /*userData*/)
{
    SelectOpeningFaction();
}

void UIWorkshopAffiliationWindow::OnDisable()
{
    UIBase::OnDisable();
    // Choosing again on hiding also drops the selected rune, because the tap message resets
    // currentRune.
    if (IsSetUserData())
        SelectOpeningFaction();
}

// Picks the lowest faction number that has a page with a reward to claim, or Rosemary if none has.
// With rewards in factions 2 and 4, faction 2 is opened. The page that was found is not passed on.
void UIWorkshopAffiliationWindow::SelectOpeningFaction()
{
    if (!_userData)
        return;
    for (int32_t faction = 1; faction <= FactionCount; ++faction)
    {
        const auto model = _userData->GetAffiliationData(static_cast<Type_Affiliation>(faction));
        if (!model)
            continue;
        for (int32_t page = 1; page <= model->MaxPage(); ++page)
            if (model->EnableReward(page))
            {
                SendMessage(MessageID::Event_Workshop_Affiliation_Click_Tap, static_cast<Type_Affiliation>(faction));
                return;
            }
    }
    SendMessage(MessageID::Event_Workshop_Affiliation_Click_Tap, Type_Affiliation::Rosemary);
}

void UIWorkshopAffiliationWindow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Workshop_Affiliation_Click_Tap:
        if (const auto* faction = data.As<Type_Affiliation>())
        {
            currentAffilation = *faction;
            // The old rune belongs to the faction being left; keeping it would let a study click
            // spend on a rune of another faction.
            currentRune.reset();
        }
        break;
    case MessageID::Event_Workshop_Affiliation_Click_Rune:
        if (auto rune = data.As<Data_Affiliation::Rune>())
            currentRune = std::move(rune);
        break;
    case MessageID::Event_Workshop_Affiliation_Click_CloseSelectionInfo:
        currentRune.reset();
        break;
    case MessageID::Event_Workshop_Affiliation_UpdatedPage:
        if (const auto* page = data.As<int32_t>())
            currentPage = *page;
        break;
    case MessageID::Event_Workshop_Affiliation_Click_Study:
        Study();
        break;
    case MessageID::Event_Workshop_Affiliation_Click_AutoStudy:
        AutoStudy();
        break;
    case MessageID::Event_Workshop_Affiliation_Click_Reward:
        RequestReward();
        break;
    case MessageID::Response_Net_Packet:
    case MessageID::Response_Net_Error:
        OnReply(data.As<Network::Packet_Base>(), msgID == MessageID::Response_Net_Error);
        break;
    default:
        break;
    }
}

// Checks gold first, then the materials in order, and stops at the first shortage, so the player
// gets one notice at a time. Holding exactly the cost is enough: 300 gold pays for a cost of 300.
// Nothing is deducted here.
void UIWorkshopAffiliationWindow::Study()
{
    if (net || !currentRune || !_userData)
        return;
    const Data_Affiliation::Rune& rune = *currentRune;
    if (_userData->Gold() < rune.UpgardeGold())
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackGold);
        return;
    }
    const std::pair<int32_t, int32_t> materials[] = {{rune.UpgardeMaterial1ID(), rune.UpgardeMaterial1Count()},
                                                     {rune.UpgardeMaterial2ID(), rune.UpgardeMaterial2Count()}};
    for (const auto& [item, count] : materials)
        if (_userData->GetItemCount(item) < count)
        {
            SendMessageImmediate(MessageID::Call_Popup_ShowToast,
                                 kit::FillPlaces(TextManager::Instance().GetText("ui_popup_lackmaterial"), {MaterialName(item)}));
            return;
        }
    // Set only after all checks have passed, since only a HouseRunes reply clears it; setting it
    // before a refused study would block the next click.
    net = true;
    GameAnalyticsManager& analytics = GameAnalyticsManager::Instance();
    analytics.LabRuneID = rune.TableDataID();
    analytics.LabRuneAffiliation = rune.Affiliation;
    analytics.LabRunePage = rune.Page;
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(
                                                   std::make_shared<Network::Packet_HouseRunes>(rune.TableDataID()))));
    // Sent only when a request went out, so a study refused above never announces a beginning.
    SendMessageImmediate(MessageID::Event_Workshop_Affiliation_StudyBegin);
}

// Costs are not checked on this path. The popup receives the same rune object, not a copy, and so
// sees later changes to its level.
void UIWorkshopAffiliationWindow::AutoStudy()
{
    if (!currentRune)
        return;
    if (currentRune->IsMaxLevel())
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowToast,
                             TextManager::Instance().GetText("ui_lab_rune_max_level_notice"));
        return;
    }
    // The popup is pushed here and handed the rune once it exists.
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(AutoStudyPopup));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_Workshop_Affiliation_AutoStudy_Set,
                                                   engine::Payload(currentRune)));
}

void UIWorkshopAffiliationWindow::RequestReward()
{
    if (_rewardRequest)
        return;
    auto packet = std::make_shared<Network::Packet_HouseReward>();
    if (auto request = packet->RequestData())
    {
        request->faction = static_cast<int32_t>(currentAffilation);
        request->page = currentPage;
    }
    // The packet itself is kept, because OnReply recognises the answer by comparing pointers.
    _rewardRequest = packet;
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
}

// Handles successful and failed replies alike, as both must release their guard. A successful
// study only clears net here; a failed one is also announced with StudyError.
void UIWorkshopAffiliationWindow::OnReply(const std::shared_ptr<Network::Packet_Base>& packet, bool failed)
{
    if (!packet)
        return;
    if (packet->PacketID == Network::PacketID::HouseRunes)
    {
        // With no single study waiting, a HouseRunes reply comes from elsewhere, such as the
        // automatic popup, and must not raise a study error here.
        if (!net)
            return;
        net = false;
        if (failed)
            SendMessage(MessageID::Event_Workshop_Affiliation_StudyError);
        return;
    }
    if (packet != _rewardRequest)
        return;
    // Released before the failure check, so a failed claim can be tried again.
    _rewardRequest.reset();
    if (failed)
        return;
    const auto* reply = dynamic_cast<const Network::Packet_HouseReward*>(packet.get());
    const auto response = reply != nullptr ? reply->ResponseData() : nullptr;
    if (!response)
        return;
    auto popup = std::make_shared<Msg_Popup_Reward>();
    for (const auto& reward : response->rewards)
        popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(popup));
}
