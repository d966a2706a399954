#pragma once
// Shared by the account-reward screen's parts: scroll placement, the package count, show/hide and toasts.

#include <cstdint>

#include "core/MessageListener.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/TextManager.h"

namespace account_reward_detail
{

// RewardHalf the screen: the node or bar end scrolls to the screen's middle.
inline constexpr float RewardHalf = 0.5f;

// The scroll target sits this far left of the screen's middle.
inline constexpr float RewardScrollInset = 400.0f;

inline constexpr int32_t RewardPackages = 3;

inline void RewardShow(const engine::Ref<engine::GameObject>& o, bool shown)
{
    if (o)
        o->SetActive(shown);
}

inline void RewardToast(MessageListener& sender, const char* key)
{
    sender.SendMessageImmediate(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText(key));
}

} // namespace account_reward_detail
