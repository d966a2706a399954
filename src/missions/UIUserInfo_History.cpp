/*
 * Fills the history panel from the user data and from a separate arena request. SetUserData,
 * UpdateUserData and a language change run SetHistory, which redraws the account, group and
 * counter values and sends the arena request unless one is pending or has succeeded. The reply
 * leads OnMessage to SetArenaRecord, which alone writes the two arena texts. Two flags steer the
 * request: _arenaRequested marks one still out, isPvpInit a record that has come.
 */
#include "missions/UIUserInfo_History.h"

#include <charconv>
#include <ctime>

#include <fmt/format.h>

#include "core/Type_Achievement.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "missions/UIUserInfoParts.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPSeasonInfo.h"
#include "model/Data_User.h"
#include "net/Packet_ArenaUser.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "ui/RankText.h"
#include "ui/kit/Helpers.h"

namespace
{

using user_info_detail::UserInfoText;
using user_info_detail::UserInfoPacket;

using Network::PacketID;

} // namespace

void UIUserInfo_History::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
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
    if (!packet || packet->PacketID != PacketID::ArenaUser)
        return;
    // Cleared before the success test, so that an error reply ends the pending state as well.
    _arenaRequested = false;
    if (msgID == MessageID::Response_Net_Packet)
    {
        isPvpInit = true;
        SetArenaRecord();
    }
}

std::optional<int64_t> UIUserInfo_History::CreationSeconds(std::string_view userId)
{
    // The read below takes exactly eight characters, and a string_view has no terminator to stop
    // it earlier.
    if (userId.size() < 8)
        return std::nullopt;
    // Eight hexadecimal digits fill 32 bits at most, so the value cannot overflow, and the
    // unsigned type keeps ids from 80000000 up positive.
    uint32_t seconds = 0;
    const char* first = userId.data();
    const auto [end, error] = std::from_chars(first, first + 8, seconds, 16);
    // Parsing stops without an error at the first character that is no digit, so the end has to be
    // checked too: "5f5e1000" gives 1600000000, while "5f5e10zz" stops after six characters and
    // gives none.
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
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 stand for January 2024.
    return kit::Format("ui_time_year_month_day_hour_min", local.tm_year + 1900, local.tm_mon + 1,
                               local.tm_mday) +
           fmt::format(" {:02} : {:02}", local.tm_hour, local.tm_min);
}

void UIUserInfo_History::SetHistory()
{
    if (!_userData)
        return;
    Data_User& user = *_userData;
    if (!isPvpInit && !_arenaRequested)
    {
        // Set before the immediate send: a reply handled inside that call clears the flag, and
        // setting it afterwards would leave it stuck on.
        _arenaRequested = true;
        SendMessageImmediate(MessageID::Request_Net_Packet,
                             engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_ArenaUser>())));
    }
    // An id without a readable time empties the date text instead of keeping an old one.
    const std::optional<int64_t> created = CreationSeconds(Data_User::UserId());
    UserInfoText(AccountCreateDate, created ? CreationText(*created) : std::string());

    const auto& ranking = user.RankingInfo();
    UserInfoText(AccountBestGrade, GameUtil::UserGradeToText(ranking ? ranking->best_user_grade : 0));
    UserInfoText(AccountBestRanking, rank_text::RankText(ranking ? ranking->best_user_rank : 0));
    const auto& group = user.PvP3vs3Data();
    UserInfoText(RankBestGrade, GameUtil::PvPGradeToText(group ? group->BestGrade : 0));
    // Ranks below 1, including the 0 used without group data, show the no-rank text; the account
    // ranking above passes its 0 to RankText instead.
    const int32_t groupRank = group ? group->BestRank : 0;
    UserInfoText(RankBestRanking, groupRank < 1 ? kit::Text("ui_pvp_norank") : rank_text::RankText(groupRank));

    // A counter without achievement info is shown as 0.
    const auto lifetime = [&user](Type_Achievement type) {
        const auto info = user.GetAchievementInfo(static_cast<int32_t>(type));
        return GameUtil::ToNumberText(info ? info->lifetime : 0);
    };
    UserInfoText(CreateCount, lifetime(Type_Achievement::ValkyrieProduction));
    UserInfoText(RegretCount, lifetime(Type_Achievement::ValkyrieGrind));
    UserInfoText(ResearchCount, lifetime(Type_Achievement::AffiliationRune));
    UserInfoText(ReinforceCount, lifetime(Type_Achievement::Enhancement));
    UserInfoText(TrainingCount, lifetime(Type_Achievement::SkillTraining));

    // A heroine counts as owned only if she has a table row and a level other than 0. With 12
    // owned and 48 rows the text is 12/48 and the gauge fills to 0.25; an empty table gives 0/0
    // and an empty gauge, without dividing by zero.
    const auto rows = Table_Manager::Instance().GetDataList<Table_Character>();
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
    // Grades 0 to 2 give mark 0 and grades 3 to 5 give mark 1. Negative grades need their own
    // case, because -1 / 3 rounds toward zero and would pick mark 0.
    const int32_t mark = grade >= 0 ? grade / 3 : -1;
    if (mark >= 0 && static_cast<size_t>(mark) < AccountMark.size())
    {
        for (const auto& image : AccountGradeMark)
            if (image)
                image->SetSprite(AccountMark[static_cast<size_t>(mark)]);
    }
    else if (!_markWarned)
    {
        // SetHistory runs again on later redraws, so the flag limits the warning to one for this
        // panel object.
        _markWarned = true;
        engine::Log::Warning("UIUserInfo: no grade mark for power-ranking grade " + std::to_string(grade) + " (" +
                             std::to_string(AccountMark.size()) + " marks)");
    }

    const auto search = user.GetAchievementInfo(static_cast<int32_t>(Type_Achievement::WorldSearch));
    UserInfoText(SearchCount, search ? GameUtil::ToNumberText(search->lifetime) : std::string("0"));
}

void UIUserInfo_History::SetArenaRecord()
{
    if (!_userData)
        return;
    const auto& season = _userData->PvPSeasonInfo();
    // During maintenance both arena texts carry the same season notice and the record is not read.
    if (season && season->IsMaintenance())
    {
        const std::string text = kit::Text("arena_1vs1_ui_season_last_expl");
        UserInfoText(ArenaBestGrade, text);
        UserInfoText(ArenaBestRanking, text);
        return;
    }
    const auto& pvp = _userData->PvPData();
    UserInfoText(ArenaBestGrade, GameUtil::PvPGradeToText(pvp ? pvp->BeforeGrade : 0));
    // A missing record counts as rating 0, and a rating that is not above 0 shows the no-rank
    // text.
    const int32_t rating = pvp ? pvp->BeforeRating : 0;
    UserInfoText(ArenaBestRanking, rating > 0 ? GameUtil::ToPvPRatingText(rating) : kit::Text("ui_pvp_norank"));
}
