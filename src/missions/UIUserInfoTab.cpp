/*
 * Shows one panel of the user info window at a time and marks the matching tab button. The start
 * of the window, new user data and tab messages all end in ChangeTap, which clears every panel and
 * button before it turns one on. `_currentTap` remembers the open tab, so a request for the same
 * tab changes nothing.
 */
#include "missions/UIUserInfoTab.h"

#include "analytics/GameAnalyticsManager.h"
#include "engine/ui/Image.h"
#include "model/Data_User.h"

namespace
{

using UserInfoTap = UIUserInfoTab::Tap;

} // namespace

void UIUserInfoTab::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_UserInfo_ChangedTap);
}

void UIUserInfoTab::Start()
{
    UIBase::Start();
    SendMessage(MessageID::Event_UserInfo_ChangedTap, UserInfoTap::Profile);
}

void UIUserInfoTab::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    // Any tab left open gives way to Profile when user data is set.
    ChangeTap(UserInfoTap::Profile);
}

void UIUserInfoTab::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_UserInfo_ChangedTap)
        return;
    if (const auto* tap = data.As<UserInfoTap>())
        ChangeTap(*tap);
}

void UIUserInfoTab::ChangeTap(UserInfoTap tap)
{
    if (tap == _currentTap)
        return;
    for (const auto& window : TapWindowList)
        if (window)
            window->SetActive(false);
    const std::string* unselected = ButtonImage.size() > 1 ? &ButtonImage[1] : nullptr;
    for (const auto& image : Button)
        if (image && unselected != nullptr)
            image->SetSprite(*unselected);
    _currentTap = tap;
    // Tabs count from 1 and lists from 0, so History (2) uses entry 1.
    const auto index = static_cast<size_t>(static_cast<int32_t>(tap) - 1);
    if (tap != UserInfoTap::None && index < TapWindowList.size() && TapWindowList[index])
        TapWindowList[index]->SetActive(true);
    if (tap != UserInfoTap::None && index < Button.size() && Button[index] && !ButtonImage.empty())
        Button[index]->SetSprite(ButtonImage[0]);
    using Analytics = GameAnalyticsManager;
    // Reached only on a real change of tab; None reports nothing.
    if (tap == UserInfoTap::Profile)
        Analytics::Instance().DesignEvent(Analytics::Event1::AccountPop, Analytics::Event2::Profile, "");
    else if (tap == UserInfoTap::History)
        Analytics::Instance().DesignEvent(Analytics::Event1::AccountPop, Analytics::Event2::History, "");
}
