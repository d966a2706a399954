#pragma once
// Texts and reward lists shared by the reward popups (exchange, mailbox, welcome-back).

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/LogManager.h"
#include "core/Msg_Popup_Reward.h"
#include "game/TextManager.h"
#include "net/RewardInfo.h"

namespace reward_text
{

/// The text of `key`.
inline std::string Text(std::string_view key)
{
    return TextManager::Instance().GetText(key);
}

/// The text of `key` with its places {0}, {1}... filled; a text whose places cannot be filled
/// is shown as it stands, with one error line.
template <typename... Args> std::string Format(std::string_view key, const Args&... args)
{
    const std::string text = Text(key);
    try
    {
        return fmt::format(fmt::runtime(text), args...);
    }
    catch (const fmt::format_error& e)
    {
        LogManager::LogError("reward text " + std::string(key) + ": " + e.what());
        return text;
    }
}

/// Adds `rewards` to `popup` in order, equal kind and id merged, amounts of 0 skipped.
inline void AddRewards(Msg_Popup_Reward& popup, const std::vector<Network::RewardInfo>& rewards)
{
    for (const auto& reward : rewards)
        popup.AddRewardInfo(reward.type, reward.id, reward.amount, false);
}

} // namespace reward_text
