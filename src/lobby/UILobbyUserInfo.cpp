/*
 * Fills the lobby's player panel from the user model and decides when the notice popup is offered.
 * Both model callbacks pass the model to the base class first and then call Display, which reads
 * _userData. A notices reply takes another path: OnMessage rebuilds _listNotice, checks whether an
 * offer is allowed, and calls ShowNoticePopup, which filters the list by the ids kept in
 * SaveManager. The once-per-run flag sits in UIStateInfoManager, the time of the last check in
 * SaveManager.
 */
#include "lobby/UILobbyUserInfo.h"

#include "game/TextManager.h"

#include <date/date.h>

#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "core/Type_Contents.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/UserRankingInfo.h"
#include "resources/ResourceLoad.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UISprite.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "net/NoticeInfo.h"
#include "net/Packet_Notices.h"

namespace
{

/// "YYYY-MM-DD" of a local time point.
std::string LocalDate(std::chrono::system_clock::time_point local)
{
    // The argument is already local time, so no zone is applied here; flooring to days drops the
    // time of day.
    return date::format("%F", date::floor<date::days>(local));
}

} // namespace

void UILobbyUserInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UILobbyUserInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    Display();
}

void UILobbyUserInfo::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    Display();
}

void UILobbyUserInfo::Display()
{
    if (!_userData)
        return;
    if (UserName)
    {
        UserName->SetRichText(false);
        // A player who has not chosen a name yet (every guest) reads as the guest they are.
        const std::string& name = _userData->UserName();
        UserName->SetText(name.empty() ? TextManager::Instance().GetText("ui_sign_in_guest") : name);
    }
    if (UserLevel)
        UserLevel->SetText(std::to_string(_userData->Level()));
    if (ExpBar)
        ExpBar->SetValue(_userData->ExpRate());
    if (UserPower)
        UserPower->SetText(GameUtil::ToPowerText(_userData->Power()));
    if (AccountRankGradeIcon)
    {
        // Without ranking info the grade counts as 0, and the icon lookup still runs with it.
        const int32_t grade = _userData->RankingInfo() ? _userData->RankingInfo()->user_grade : 0;
        const auto icon = GameUtil::GetContentIconName(Type_ContentResources::AccountGrade, grade);
        // Without its picture the icon is left out rather than drawn as a blank square.
        AccountRankGradeIcon->SetEnabled(
            ui_sprite::Apply(*AccountRankGradeIcon, icon ? ResourceLoad::GetIcon(*icon) : nullptr));
    }
    if (Subscription)
        Subscription->SetActive(!_userData->SubscriptionInfos().empty());
}

void UILobbyUserInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    auto packet = data.As<Network::Packet_Base>();
    if (!packet || packet->PacketID != Network::PacketID::Notices)
        return;
    auto notices = std::dynamic_pointer_cast<Network::Packet_Notices>(packet);
    if (!notices || !notices->ResponseData())
        return;
    // Replaced on each notices reply that carries data, before the checks below, so the list is
    // current even when no popup is offered.
    _listNotice.clear();
    for (const auto& notice : notices->ResponseData()->notices)
        _listNotice.push_back(std::make_shared<UINoticePopup::NoticeCheck>(
            UINoticePopup::NoticeCheck{std::make_shared<const Network::NoticeInfo>(notice)}));
    UIStateInfoManager& states = UIStateInfoManager::Instance();
    const engine::Payload offered = states.GetInfo(UIStateInfoManager::Key::Notice);
    // The tutorial and welcome-back cases return without setting the flag, so a reply that arrives
    // then does not use up the run's one offer.
    if (TutorialDataManager::Instance().IsTutorialPlay || (_userData && _userData->WelcomeBackReward() > 0) ||
        (offered.As<bool>() != nullptr && *offered.As<bool>()))
        return;
    ShowNoticePopup();
    // Set even if the filter left nothing to offer, so later replies in this run do not try again.
    states.SetInfo(UIStateInfoManager::Key::Notice, true);
}

void UILobbyUserInfo::ShowNoticePopup()
{
    if (_listNotice.empty())
        return;
    // The first 10 characters compared below are the date part of the text written at the end of
    // this method. The comparison must come before that write, or it would find today each time
    // and the set-aside ids would never be cleared.
    const std::string today = LocalDate(engine::Time::LocalNow());
    // The stored text starts with its date; anything else counts as another day.
    if (SaveManager::GetString(SaveManager::Key::LastLoginTime).substr(0, 10) != today)
        SaveManager::DeleteKey(SaveManager::Key::NoShowNoticeIDs);
    UINoticePopup::NoticeCheckList offer;
    for (const auto& check : _listNotice)
    {
        const auto& info = check->NoticeInfo;
        if (info && !info->content_url.empty() && info->popup &&
            !SaveManager::ContainsStringListItem(SaveManager::Key::NoShowNoticeIDs, info->_id))
            offer.push_back(check);
    }
    if (!offer.empty())
    {
        // The window is requested first; its list follows inside a Msg_DeliveryData under
        // Call_Message_Delay. The list is a copy, but its entries are shared with _listNotice.
        SendMessage(MessageID::Call_UI_Push_Popup, std::string(UINoticePopup::WindowName));
        SendMessage(MessageID::Call_Message_Delay,
                    std::make_shared<Msg_DeliveryData>(MessageID::Event_Notice_Popup, engine::Payload(std::make_shared<UINoticePopup::NoticeCheckList>(offer))));
    }
    // Written also when no notice passed the filter, but not after the early return for an empty
    // list.
    SaveManager::SetString(SaveManager::Key::LastLoginTime,
                           date::format("%F %T", date::floor<std::chrono::seconds>(engine::Time::LocalNow())));
}
