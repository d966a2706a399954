/*
 * Drives the user info window: a switcher that shows one panel at a time, a profile panel, a
 * history panel and their buttons. The parts meet through messages rather than direct calls, so a
 * tab button posts Event_UserInfo_ChangedTap and the switcher's OnMessage turns it into ChangeTap.
 * Both panels draw from `_userData` and do nothing until it is set; they draw again when user data
 * is set or the language changes. The two arena texts are the exception: SetHistory only requests
 * the record, and SetArenaRecord fills them once the reply arrives.
 */
#include "missions/UIUserInfo.h"

#include <charconv>
#include <ctime>

#include <fmt/format.h>

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/Type_Achievement.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "missions/UIUserInfo_ChangeName.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPSeasonInfo.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "net/AchievementInfo.h"
#include "net/Packet_Achievements.h"
#include "net/Packet_ArenaUser.h"
#include "platform/Clipboard.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "ui/RankText.h"
#include "ui/UISprite.h"

namespace
{

using Network::PacketID;
using UserInfoTap = UIUserInfoTab::Tap;

// An unset label is skipped, so the panels can write their fields without checking each reference.
void UserInfoText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

// The result can be null when the payload holds no packet, so callers test it before they read
// PacketID.
std::shared_ptr<Network::Packet_Base> UserInfoPacket(const engine::Payload& data)
{
    return data.As<Network::Packet_Base>();
}

// A null image or a null sprite leaves the current picture in place.
void UserInfoSprite(engine::ui::Image* image, const ResourceLoad::SpritePtr& sprite)
{
    if (image != nullptr && sprite)
        ui_sprite::Apply(*image, sprite);
}

} // namespace

// The tab switcher -----------------------------------------------------------------------------

void UIUserInfoTab::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_UserInfo_ChangedTap);
}

void UIUserInfoTab::Start()
{
    UIBase::Start();
    // Opens the first tab by the same route as a click. If SetUserData has already opened Profile,
    // ChangeTap returns early and this has no further effect.
    SendMessage(MessageID::Event_UserInfo_ChangedTap, UserInfoTap::Profile);
}

void UIUserInfoTab::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    // New user data brings the window back to Profile even when History was open.
    ChangeTap(UserInfoTap::Profile);
}

void UIUserInfoTab::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_UserInfo_ChangedTap)
        return;
    // A payload that is not a Tap leaves the open tab as it is.
    if (const auto* tap = data.As<UserInfoTap>())
        ChangeTap(*tap);
}

void UIUserInfoTab::ChangeTap(UserInfoTap tap)
{
    // This return also keeps a repeated click on the open tab from sending its analytics event
    // again.
    if (tap == _currentTap)
        return;
    // Everything is hidden and deselected first, so the code needs no knowledge of which panel was
    // open before.
    for (const auto& window : TapWindowList)
        if (window)
            window->SetActive(false);
    // The unselected sprite is the second entry; with fewer than two entries the button images are
    // not reset.
    const std::string* unselected = ButtonImage.size() > 1 ? &ButtonImage[1] : nullptr;
    for (const auto& image : Button)
        if (image && unselected != nullptr)
            image->SetSprite(*unselected);
    _currentTap = tap;
    // Profile (1) gives index 0 and History (2) gives index 1. None gives -1, which wraps to a
    // huge size_t, so the tests below rule it out by name and by range. Panels and buttons are
    // checked separately because their lists may differ in length.
    const auto index = static_cast<size_t>(static_cast<int32_t>(tap) - 1);
    if (tap != UserInfoTap::None && index < TapWindowList.size() && TapWindowList[index])
        TapWindowList[index]->SetActive(true);
    if (tap != UserInfoTap::None && index < Button.size() && Button[index] && !ButtonImage.empty())
        Button[index]->SetSprite(ButtonImage[0]);
    using Analytics = GameAnalyticsManager;
    if (tap == UserInfoTap::Profile)
        Analytics::Instance().DesignEvent(Analytics::Event1::AccountPop, Analytics::Event2::Profile, "");
    else if (tap == UserInfoTap::History)
        Analytics::Instance().DesignEvent(Analytics::Event1::AccountPop, Analytics::Event2::History, "");
}

// The profile ----------------------------------------------------------------------------------

void UIUserInfo_Profile::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UIUserInfo_Profile::Start()
{
    UIBase::Start();
    GameUtil_Rules::CheckAndGoTutorial(2);
}

void UIUserInfo_Profile::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    SetProfile();
}

void UIUserInfo_Profile::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_TextManager_ChangedLanguage)
    {
        // Translated texts are looked up while drawing, so a language change needs a redraw.
        SetProfile();
        return;
    }
    if (msgID != MessageID::Response_Net_Packet)
        return;
    const auto packet = UserInfoPacket(data);
    if (!packet)
        return;
    // The packet's own contents are not read here. SetProfile draws from `_userData`, which must
    // therefore already hold the new hero, name or greeting when this message arrives.
    if (packet->PacketID == PacketID::ProfileHero || packet->PacketID == PacketID::Name)
        SetProfile();
    else if (packet->PacketID == PacketID::ProfileMessage)
    {
        SetProfile();
        SendMessage(MessageID::Call_Popup_ShowToast, kit::Text("ui_change_greeting"));
    }
}

// Rewrites the whole panel from `_userData`, so it can be called any number of times and in any
// state of the panel.
void UIUserInfo_Profile::SetProfile()
{
    if (!_userData)
        return;
    const Data_User& user = *_userData;
    const std::string key = user.ProfileValkyrieImageKey();
    // Without an image key both pictures stay as they were.
    if (!key.empty())
    {
        UserInfoSprite(Portrait.Get(), ResourceLoad::GetCharacterPotraitImage(key, user.ProfileValkyrieSkin()));
        UserInfoSprite(Illustration.Get(), ResourceLoad::GetCharacterFullIllustImage(key, user.ProfileValkyrieSkin()));
    }
    UserInfoText(Level, "Lv" + std::to_string(user.Level()));
    UserInfoText(Name, user.UserName());
    UserInfoText(Guild, user.GuildName().empty() ? kit::Text("ui_guild_no_affiliation") : user.GuildName());
    UserInfoText(AccoutPower, GameUtil::ToNumberText(user.Power()));
    // UserId is called on the class, so the id shown does not depend on which Data_User this panel
    // holds.
    UserInfoText(GameID, Data_User::UserId());
    const int32_t maxExp = user.MaxExp();
    UserInfoText(ExpRatio, std::to_string(user.Exp()) + " / " + std::to_string(maxExp));
    // With 150 of 600 experience the fill is 0.25. A maximum of 0 gives an empty gauge instead of
    // a division by zero.
    if (ExpProgress)
        ExpProgress->SetFillAmount(maxExp > 0 ? static_cast<float>(user.Exp()) / static_cast<float>(maxExp) : 0.0f);
    UserInfoText(GreetingText, user.Message());
}

// The history ----------------------------------------------------------------------------------

void UIUserInfo_History::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    // Errors are needed as well as replies: without them a failed arena request would leave
    // `_arenaRequested` set and block every later one.
    AddListener(MessageID::Response_Net_Error);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UIUserInfo_History::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    SetHistory();
}

void UIUserInfo_History::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    SetHistory();
}

void UIUserInfo_History::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_TextManager_ChangedLanguage)
    {
        SetHistory();
        return;
    }
    if (msgID != MessageID::Response_Net_Packet && msgID != MessageID::Response_Net_Error)
        return;
    const auto packet = UserInfoPacket(data);
    // Replies and errors for other requests arrive here too, and they must not clear the arena
    // flag.
    if (!packet || packet->PacketID != PacketID::ArenaUser)
        return;
    // Cleared on both outcomes. After an error `isPvpInit` is still false, so the next SetHistory
    // asks again; after a reply it is true and the asking stops.
    _arenaRequested = false;
    if (msgID == MessageID::Response_Net_Packet)
    {
        isPvpInit = true;
        SetArenaRecord();
    }
}

// An id starting with "5F000000" gives 1593835520; characters after the eighth are ignored. Eight
// hexadecimal digits always fit in 32 bits, so the parse cannot overflow.
std::optional<int64_t> UIUserInfo_History::CreationSeconds(std::string_view userId)
{
    if (userId.size() < 8)
        return std::nullopt;
    uint32_t seconds = 0;
    const char* first = userId.data();
    const auto [end, error] = std::from_chars(first, first + 8, seconds, 16);
    // from_chars reports success when it stops early: "12G45678" yields 0x12 with `end` after two
    // characters. Comparing `end` is what rejects such an id.
    if (error != std::errc() || end != first + 8)
        return std::nullopt;
    return static_cast<int64_t>(seconds);
}

std::string UIUserInfo_History::CreationText(int64_t seconds)
{
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // A time that cannot be converted gives an empty text.
    if (localtime_r(&time, &local) == nullptr)
        return {};
    // tm_year counts from 1900 and tm_mon from 0, so 120 and 6 stand for July 2020. Hour and
    // minute are padded to two digits, as in " 09 : 05".
    return kit::Format("ui_time_year_month_day_hour_min", local.tm_year + 1900, local.tm_mon + 1,
                               local.tm_mday) +
           fmt::format(" {:02} : {:02}", local.tm_hour, local.tm_min);
}

// Redraws everything except the arena texts, and sends the arena request first if no record has
// come and none is pending.
void UIUserInfo_History::SetHistory()
{
    if (!_userData)
        return;
    Data_User& user = *_userData;
    if (!isPvpInit && !_arenaRequested)
    {
        // Set before the send, so that a redraw or a reply occurring while the message is still
        // being handled finds the flag already in place.
        _arenaRequested = true;
        SendMessageImmediate(MessageID::Request_Net_Packet,
                             engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_ArenaUser>())));
    }
    const std::optional<int64_t> created = CreationSeconds(Data_User::UserId());
    // An id that carries no readable time clears the date.
    UserInfoText(AccountCreateDate, created ? CreationText(*created) : std::string());

    const auto& ranking = user.RankingInfo();
    // Missing ranking or group data is treated as grade 0 and rank 0, so the labels are still
    // written.
    UserInfoText(AccountBestGrade, GameUtil::UserGradeToText(ranking ? ranking->best_user_grade : 0));
    UserInfoText(AccountBestRanking, rank_text::RankText(ranking ? ranking->best_user_rank : 0));
    const auto& group = user.PvP3vs3Data();
    UserInfoText(RankBestGrade, GameUtil::PvPGradeToText(group ? group->BestGrade : 0));
    const int32_t groupRank = group ? group->BestRank : 0;
    UserInfoText(RankBestRanking, groupRank < 1 ? kit::Text("ui_pvp_norank") : rank_text::RankText(groupRank));

    // An achievement the user has no entry for counts as 0.
    const auto lifetime = [&user](Type_Achievement type) {
        const auto info = user.GetAchievementInfo(static_cast<int32_t>(type));
        return GameUtil::ToNumberText(info ? info->lifetime : 0);
    };
    UserInfoText(CreateCount, lifetime(Type_Achievement::ValkyrieProduction));
    UserInfoText(RegretCount, lifetime(Type_Achievement::ValkyrieGrind));
    UserInfoText(ResearchCount, lifetime(Type_Achievement::AffiliationRune));
    UserInfoText(ReinforceCount, lifetime(Type_Achievement::Enhancement));
    UserInfoText(TrainingCount, lifetime(Type_Achievement::SkillTraining));

    const auto rows = Table_Manager::Instance().GetDataList<Table_Character>();
    // A heroine counts as owned only if the user has an entry for it with a nonzero level. Owning
    // 12 of 48 table rows shows "12/48" and fills the gauge to 0.25.
    int32_t owned = 0;
    for (const auto& row : rows)
        if (const auto heroine = row ? user.GetValkyrie(row->id) : nullptr; heroine && heroine->Level != 0)
            ++owned;
    const auto total = static_cast<int32_t>(rows.size());
    UserInfoText(HaveTavrin, std::to_string(owned) + "/" + std::to_string(total));
    if (HaveTavrinRatio)
        HaveTavrinRatio->SetFillAmount(total > 0 ? static_cast<float>(owned) / static_cast<float>(total) : 0.0f);

    // The grade mark: one sprite per three grades; a grade past the sprites keeps the mark.
    const int32_t grade = ranking ? ranking->user_grade : 0;
    // Grades 0 to 2 give mark 0, and grade 7 gives mark 2. Negative grades are handled apart
    // because integer division truncates toward zero: -1 / 3 is 0 and would pick the first sprite.
    const int32_t mark = grade >= 0 ? grade / 3 : -1;
    if (mark >= 0 && static_cast<size_t>(mark) < AccountMark.size())
    {
        for (const auto& image : AccountGradeMark)
            if (image)
                image->SetSprite(AccountMark[static_cast<size_t>(mark)]);
    }
    else if (!_markWarned)
    {
        // SetHistory runs on every redraw, so the flag limits the warning to one for each panel
        // object.
        _markWarned = true;
        engine::Log::Warning("UIUserInfo: no grade mark for power-ranking grade " + std::to_string(grade) + " (" +
                             std::to_string(AccountMark.size()) + " marks)");
    }

    const auto search = user.GetAchievementInfo(static_cast<int32_t>(Type_Achievement::WorldSearch));
    UserInfoText(SearchCount, search ? GameUtil::ToNumberText(search->lifetime) : std::string("0"));
}

// Called from OnMessage once the arena reply is in.
void UIUserInfo_History::SetArenaRecord()
{
    if (!_userData)
        return;
    const auto& season = _userData->PvPSeasonInfo();
    // During maintenance both labels show the same notice and the stored record is not read.
    if (season && season->IsMaintenance())
    {
        const std::string text = kit::Text("arena_1vs1_ui_season_last_expl");
        UserInfoText(ArenaBestGrade, text);
        UserInfoText(ArenaBestRanking, text);
        return;
    }
    const auto& pvp = _userData->PvPData();
    UserInfoText(ArenaBestGrade, GameUtil::PvPGradeToText(pvp ? pvp->BeforeGrade : 0));
    // A missing record and a rating of 0 or less both show the "no rank" text.
    const int32_t rating = pvp ? pvp->BeforeRating : 0;
    UserInfoText(ArenaBestRanking, rating > 0 ? GameUtil::ToPvPRatingText(rating) : kit::Text("ui_pvp_norank"));
}

// Buttons --------------------------------------------------------------------------------------

void UIUserInfo_Button_Tab::OnClickAudio()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button_tab);
}

void UIUserInfo_Button_Tab::OnClickImpl()
{
    // The payload must stay a Tap, since the switcher reads it back as that type.
    SendMessage(MessageID::Event_UserInfo_ChangedTap, Index);
}

void UIUserInfo_Button_ChangeGreeting::OnClickImpl()
{
    auto popup = std::make_shared<Msg_Popup>();
    // Without user data the dialog starts with an empty greeting.
    popup->Text = _userData ? _userData->Message() : std::string();
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_GreetingChange, engine::Payload(std::move(popup)));
}

void UIUserInfo_Button_Collection::OnClickImpl()
{
    using Analytics = GameAnalyticsManager;
    Analytics::Instance().DesignEvent(Analytics::Event1::AccountPop, Analytics::Event2::HistoryBook, "");
    SendMessage(MessageID::Call_UI_Push, std::string("UICollection"));
}

void UIUserInfo_Button_CopyGameID::OnClickImpl()
{
    // The label only decides whether the button acts; the copied text comes from Data_User, not
    // from the label.
    if (!gameId)
        return;
    platform::Clipboard::Current().SetText(Data_User::UserId());
    SendMessage(MessageID::Call_Popup_ShowToast, kit::Text("ui_copied_game_id"));
}

void UIUserInfo_Button_RewardPower::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIRankBoard"));
    // The achievements request is not posted directly. It is packed with its message id into a
    // Msg_DeliveryData and posted as Call_UI_MessageAfterPush, following the popup push above.
    auto request = engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_Achievements>()));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                engine::Payload(std::make_shared<Msg_DeliveryData>(MessageID::Request_Net_Packet, std::move(request))));
}

void UIUserProfile_Botton_ChangeUserName::OnClickImpl()
{
    // The popup's name comes from its own class, so the two cannot drift apart.
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(UIUserInfo_ChangeName::PopupName));
}

void UIUserProfile_Button_ChangePortrait::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIChangeProfileHero"));
}

void UIUserProfile_Button_RewardLevel::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIAccountReward"));
}
