#pragma once
// Shared by the event panels: the reward dialog of a claim reply, the warning on surplus rows.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/LogManager.h"
#include "core/MessageListener.h"
#include "core/Msg_Popup_Reward.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "net/Packet_Base.h"
#include "ui/ResultlessReply.h"
#include "ui/kit/Theme.h"

namespace event_detail
{

/// Shows or hides `o` when it is set.
inline void Toggle(const engine::Ref<engine::GameObject>& o, bool show)
{
    if (o)
        o->SetActive(show);
}

/// The reward dialog of a claim reply of type P (every entry of its `rewards`), or none for any
/// other packet.
template <class P> std::shared_ptr<Msg_Popup_Reward> ClaimDialog(const engine::Payload& data)
{
    const auto packet = std::dynamic_pointer_cast<P>(data.As<Network::Packet_Base>());
    if (!packet || !packet->ResponseData())
        return nullptr;
    auto popup = std::make_shared<Msg_Popup_Reward>();
    for (const auto& reward : packet->ResponseData()->rewards)
        popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    return popup;
}

/// Answers a claim reply of type P: its reward dialog, or, when it grants nothing (no record
/// or no reward), the generic error with `refresh` asked again. False for any other packet.
template <class P>
bool ShowClaimResult(MessageListener& panel, const engine::Payload& data, std::string_view what,
                     std::shared_ptr<Network::Packet_Base> refresh)
{
    if (!std::dynamic_pointer_cast<P>(data.As<Network::Packet_Base>()))
        return false;
    auto popup = ClaimDialog<P>(data);
    if (!popup || popup->Rewards.empty())
        ui::ReportResultlessReply(panel, what, {std::move(refresh)});
    else
        panel.SendMessage(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
    return true;
}

/// One warning when a panel has more rows than its template has widgets; those are not shown.
/// `what` names the rows and `widgets` the widgets in the line.
inline void WarnSurplus(const char* panel, size_t rows, size_t widgets, const char* what = "days",
                        const char* widget = "day buttons")
{
    if (rows > widgets)
        engine::Log::Warning(std::string(panel) + ": " + std::to_string(rows) + " " + what + " but " +
                             std::to_string(widgets) + " " + widget + "; the " + what + " beyond are not shown");
}

/// The red of a price the player cannot pay.
inline constexpr engine::Color ShortColor = Theme::ShortCount;

} // namespace event_detail
