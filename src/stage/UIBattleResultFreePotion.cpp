/*
 * Switches a button between two looks by the advert hearts left in the user data. Both user data
 * calls end in Refresh, which picks the look and decides whether Update keeps rewriting the
 * remaining time. The Disable object doubles as the state that OnClickImpl tests.
 */
#include "stage/UIBattleResultFreePotion.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "model/Data_User.h"
#include "model/ReminingTimeChecker.h"
#include "stage/StageWidgets.h"
#include "ui/kit/Helpers.h"


void UIBattleResultFreePotion::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::SetUserData(std::move(userData));
    Refresh();
}

void UIBattleResultFreePotion::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(std::move(userData));
    Refresh();
}

void UIBattleResultFreePotion::Refresh()
{
    kit::Show(PotionIcon, false);
    if (PotionCount)
        PotionCount->GameObject().SetActive(false);
    kit::Show(RemineTime, false);
    // A missing user or heart record counts as none left: the button is disabled, the time reads
    // as zeros and the timer stays off.
    const auto& ads = _userData ? _userData->AdsHeart() : nullptr;
    const int32_t left = ads ? ads->Value() : 0;
    if (left > 0)
    {
        kit::Show(PotionIcon, true);
        if (PotionCount)
            PotionCount->GameObject().SetActive(true);
        kit::SetText(PotionCount, std::to_string(left));
        kit::Show(Disable, false);
        _updateSecond = false;
        return;
    }
    kit::Show(RemineTime, true);
    kit::Show(Disable, true);
    _updateSecond = ads != nullptr;
    _checkSecond = 0.0f;
    WriteRemainingTime();
}

void UIBattleResultFreePotion::WriteRemainingTime()
{
    const auto& ads = _userData ? _userData->AdsHeart() : nullptr;
    // A negative time is clamped to 0. 3725 seconds fill the places with 01, 02 and 05; hours are
    // not split into days, so 90000 seconds give 25 hours.
    const int32_t seconds = ads ? std::max(0, ads->RemainingTime()) : 0;
    kit::SetText(RemineTimeValue,
                           kit::FillPlaces(TextManager::Instance().GetText("ui_guild_left_time"),
                                                     {fmt::format("{:02}", seconds / 3600),
                                                      fmt::format("{:02}", seconds / 60 % 60),
                                                      fmt::format("{:02}", seconds % 60)}));
}

void UIBattleResultFreePotion::Update()
{
    UIButtonBase::Update();
    if (!_updateSecond)
        return;
    _checkSecond += engine::Time::DeltaTime();
    if (_checkSecond <= 1.0f)
        return;
    _checkSecond = 0.0f;
    // Only the text changes here. The button is enabled again when new user data brings a count
    // above 0 to Refresh.
    WriteRemainingTime();
}

void UIBattleResultFreePotion::OnClickImpl()
{
    if (Disable && Disable->ActiveSelf())
        return;
    SendMessage(MessageID::Call_RewardVideo_FreePotion);
}
