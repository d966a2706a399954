/*
 * Declares a button with its own click handling, and holds a popup name as a compile-time
 * constant.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/UIButtonBase.h"

class UIWorld_Button_Reward : public UIButtonBase
{
public:
    static constexpr const char* RewardLobby = "UISearchRewardLobby";

protected:
    void OnClickImpl() override;
};
