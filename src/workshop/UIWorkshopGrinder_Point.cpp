/*
 * Keeps the chosen heroines, the player's grinder points and a forecast of the points a run would
 * add. A token tap is checked here and, if accepted, sent on as a SelectedCharacter message, which
 * comes back to Select; the stepper's changes come back to Recount. UesrGrinderPoint mirrors the
 * player's total and ForecastPoint adds the selection to it, so the total must be refreshed before
 * the forecast. The reward button runs its own request and reply beside this, with _rewardRequest
 * marking a claim in progress.
 */
#include "workshop/UIWorkshopGrinder_Point.h"

#include <algorithm>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_ResearchBreakHeroReward.h"
#include "tables/Table_Decomposition.h"
#include "ui/NavigationTabs.h"
#include "ui/UIProgressBarBase.h"
#include "workshop/UIWorkshopGrinder_NumberInput.h"
#include "ui/kit/Theme.h"
#include "ui/kit/Helpers.h"

namespace
{

using TokenData = UIWorkshopGrinder_NumberInput::TokenData;
using workshop_grinder::GaugePoints;

/// The text key of the toast refusing token taps while the gauge waits over full.
constexpr const char* ClaimFirstKey = "ui_valkyrieproduction_notice_claim";

// Share of the gauge, at most 1: half gives 0.5, double gives 1. Without the casts, integer
// division would give 0 until the gauge is full.
float Fill(int points)
{
    return std::min(static_cast<float>(points) / static_cast<float>(GaugePoints), 1.0f);
}

// -1 stands for no heroine or no table row, which keeps it apart from a row worth 0 points.
int PointsOf(const std::shared_ptr<Data_Character_Valkyrie>& valkyrie)
{
    const auto row = valkyrie ? workshop_grinder::DecompositionOf(valkyrie->OriginGrade()) : nullptr;
    return row ? row->dismantle_point : -1;
}

} // namespace

void UIWorkshopGrinder_Point::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_Workshop_Grinder_Click_Token, MessageID::Event_Workshop_Grinder_SelectedCharacter,
                         MessageID::Event_Workshop_Grinder_RemoveCharacter, MessageID::Event_Workshop_Grinder_Change_ValkyrieCount,
                         MessageID::Event_Workshop_Grinder_Click_Reset, MessageID::Call_Workshop_Grinder_Update_GrinderPoint,
                         MessageID::Event_Recruit_ChangeTap, MessageID::Response_Net_Packet, MessageID::Response_Net_Error,
                         MessageID::Event_Workshop_Grinder_GrindError})
        AddListener(id);
    if (auto* o = GetRewardButton.Get())
        if (auto* button = o->GetComponent<engine::ui::Button>())
        {
            // The handler holds a Ref and looks it up at click time, instead of relying on a raw
            // this pointer.
            engine::Ref<UIWorkshopGrinder_Point> self(this);
            button->OnClick().AddListener(
                [self]
                {
                    if (auto* point = self.Get())
                        point->OnClickGetReward();
                });
        }
}

void UIWorkshopGrinder_Point::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    SetCurrentBar();
}

void UIWorkshopGrinder_Point::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Workshop_Grinder_Click_Token:
        if (const auto selected = data.As<Msg_LabGrinderSelectedCharacter>())
        {
            // A total equal to GaugePoints still accepts taps; only one above it brings the toast.
            if (UesrGrinderPoint > GaugePoints)
                SendMessageImmediate(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText(ClaimFirstKey));
            else
                SendMessage(MessageID::Event_Workshop_Grinder_SelectedCharacter, engine::Payload(selected));
        }
        break;
    case MessageID::Event_Workshop_Grinder_SelectedCharacter:
        if (const auto selected = data.As<Msg_LabGrinderSelectedCharacter>(); selected && selected->ValkyrieData)
            Select(*selected);
        break;
    case MessageID::Event_Workshop_Grinder_RemoveCharacter:
        if (const auto valkyrie = data.As<Data_Character_Valkyrie>())
        {
            // Matched by ID, so another object for the same heroine still finds her entry.
            const auto same = std::find_if(SelectedCharacters.begin(), SelectedCharacters.end(), [&](const auto& entry)
                                           { return entry.ValkyrieData && entry.ValkyrieData->ID() == valkyrie->ID(); });
            if (same != SelectedCharacters.end())
                SelectedCharacters.erase(same);
            // nullptr changes no count: the forecast is only summed again from what is left.
            Recount(nullptr);
        }
        break;
    case MessageID::Event_Workshop_Grinder_Change_ValkyrieCount:
        if (const auto token = data.As<TokenData>())
            Recount(token.get());
        break;
    case MessageID::Event_Workshop_Grinder_Click_Reset:
    case MessageID::Call_Workshop_Grinder_Update_GrinderPoint:
        SelectedCharacters.clear();
        SetCurrentBar();
        break;
    case MessageID::Event_Workshop_Grinder_GrindError:
        // A refused grind ends the run without its rewards' refresh, yet the grinds before it
        // raised the server's total: read it, and keep forecasting the heroines still chosen
        // (the ground ones leave the forecast as they leave their slots).
        SetCurrentBar();
        // Runs after SetCurrentBar, because it adds the selection to the total just read.
        Recount(nullptr);
        break;
    case MessageID::Event_Recruit_ChangeTap:
        if (const auto* tap = data.As<UIRecruitTap>(); tap != nullptr && *tap != UIRecruitTap::DismantleToken)
            SelectedCharacters.clear();
        SetCurrentBar();
        break;
    case MessageID::Response_Net_Packet:
        OnRewardReply(data.As<Network::Packet_Base>());
        break;
    case MessageID::Response_Net_Error:
        // An error frees the button only when it is for our own claim, compared by pointer.
        if (const auto packet = data.As<Network::Packet_Base>(); packet && packet == _rewardRequest)
            _rewardRequest.reset();
        break;
    default:
        break;
    }
}

void UIWorkshopGrinder_Point::SetCurrentBar()
{
    const int points = _userData ? _userData->BreakHeroPoint() : 0;
    // Shown from exactly GaugePoints up; without a player the points count as 0.
    if (auto* button = GetRewardButton.Get())
        button->SetActive(points >= GaugePoints);
    if (auto* bar = CurrentBar.Get())
        bar->SetValue(Fill(points));
    if (auto* bar = ForecastBar.Get())
        bar->SetValue_Animation(Fill(points), nullptr);
    // Both are set before WriteText, which leaves out the gain when they are equal.
    UesrGrinderPoint = points;
    ForecastPoint = points;
    WriteText();
}

void UIWorkshopGrinder_Point::WriteText()
{
    auto* text = ProgressText.Get();
    if (text == nullptr)
        return;
    const std::string total = GameUtil::NumberToText(UesrGrinderPoint);
    const std::string gauge = GameUtil::NumberToText(GaugePoints);
    // With a total of 300, a forecast of 300 writes the total and the gauge, while 450 puts a
    // coloured ( + 150) between them.
    if (ForecastPoint == UesrGrinderPoint)
        text->SetText(total + " / " + gauge);
    else
        text->SetText(total + kit::ColorMark(Theme::GrinderGain) + "( + " + GameUtil::NumberToText(ForecastPoint - UesrGrinderPoint) +
                      ")</color> / " + gauge);
}

void UIWorkshopGrinder_Point::ShowForecast()
{
    if (auto* bar = ForecastBar.Get())
        bar->SetValue_Animation(Fill(ForecastPoint), nullptr);
    WriteText();
}

void UIWorkshopGrinder_Point::Select(const Msg_LabGrinderSelectedCharacter& selected)
{
    const int32_t id = selected.ValkyrieData->ID();
    const auto same = std::find_if(SelectedCharacters.begin(), SelectedCharacters.end(),
                                   [&](const auto& entry) { return entry.ValkyrieData && entry.ValkyrieData->ID() == id; });
    auto tokensOf = [this](const std::shared_ptr<Data_Character_Valkyrie>& valkyrie)
    {
        // The player's own record gives the token limit; the handed heroine's count serves when
        // the player or the record is absent.
        const auto owned = _userData ? _userData->GetValkyrie(valkyrie->ID()) : nullptr;
        return owned ? owned->Avatar : valkyrie->Avatar;
    };
    // Taken when she is already chosen or the list is full. A new heroine is then ignored, while a
    // chosen one goes back to the stepper with her stored count.
    if (same != SelectedCharacters.end() || static_cast<int>(SelectedCharacters.size()) >= MaxCount)
    {
        if (same == SelectedCharacters.end())
            return;
        // The stepper gets a fresh record, not the entry itself; its changes reach the entry
        // through Recount.
        SendMessage(MessageID::Call_Workshop_Grinder_Set_ValkyrieCount,
                    engine::Payload(std::make_shared<TokenData>(
                        TokenData{same->SelectedCount, tokensOf(same->ValkyrieData), same->ValkyrieData})));
    }
    else
    {
        // A new choice starts at 1 token, whatever count the message carries.
        SelectedCharacters.push_back({selected.ValkyrieData, 1});
        if (const int points = PointsOf(selected.ValkyrieData); points >= 0)
        {
            ForecastPoint += points;
            SendMessage(MessageID::Call_Workshop_Grinder_Set_ValkyrieCount,
                        engine::Payload(std::make_shared<TokenData>(
                            TokenData{1, tokensOf(selected.ValkyrieData), selected.ValkyrieData})));
        }
    }
    ShowForecast();
}

// Stores the stepper's new count, if one is given, and rebuilds the forecast from the entries.
// With a total of 300, 3 tokens worth 10 and 2 worth 25 add 30 + 50, so the forecast is 380.
void UIWorkshopGrinder_Point::Recount(const TokenData* token)
{
    int sum = 0;
    for (auto& entry : SelectedCharacters)
    {
        const int points = PointsOf(entry.ValkyrieData);
        // This also skips an entry without a heroine, so the ID call below never meets a null
        // pointer.
        if (points < 0)
            continue;
        if (token != nullptr && token->valkyrie && entry.ValkyrieData->ID() == token->valkyrie->ID())
            entry.SelectedCount = token->selectedCount;
        sum += points * entry.SelectedCount;
    }
    ForecastPoint = UesrGrinderPoint + sum;
    ShowForecast();
}

void UIWorkshopGrinder_Point::OnClickGetReward()
{
    // One claim at a time: a second tap before the reply would ask for a second reward.
    if (_rewardRequest)
        return;
    // Kept so that the reply or the error can be recognised as this claim's by pointer.
    _rewardRequest = std::make_shared<Network::Packet_ResearchBreakHeroReward>();
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(_rewardRequest));
}

void UIWorkshopGrinder_Point::OnRewardReply(const std::shared_ptr<Network::Packet_Base>& packet)
{
    if (!packet || packet->PacketID != Network::PacketID::ResearchBreakHeroReward)
        return;
    // Cleared before the content is checked, so an empty reply also allows the next claim.
    if (packet == _rewardRequest)
        _rewardRequest.reset();
    const auto* reply = dynamic_cast<const Network::Packet_ResearchBreakHeroReward*>(packet.get());
    const auto response = reply != nullptr ? reply->ResponseData() : nullptr;
    if (!response || response->rewards.empty())
        return;
    auto popup = std::make_shared<Msg_Popup_Reward>();
    for (const auto& reward : response->rewards)
        popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string("UISpecialReward"));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Event_SpecialReward_Infos, engine::Payload(popup)));
    // Reads the points again, so the button stays only if they still fill the gauge.
    SetCurrentBar();
}
