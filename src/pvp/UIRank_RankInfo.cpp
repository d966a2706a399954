/*
 * Shows the player's own ranking panel from the current user data. Three triggers lead to the same
 * full Redraw: user data being set, user data being updated, and a reply to the Achievements
 * packet. The base setters run before Redraw, which reads _userData.
 */
#include "pvp/UIRank_RankInfo.h"

#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "model/Data_User.h"
#include "net/UserRankingInfo.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIRankBoardParts.h"
#include "ui/kit/Helpers.h"
#include "ui/RankText.h"

using rank_board_parts::RankingOf;
using rank_board_parts::ShowSprite;
using rank_board_parts::GradesPerTier;

void UIRank_RankInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIRank_RankInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // The reply's contents are not read here; it only signals that the panel should be drawn
    // again.
    if (msgID == MessageID::Response_Net_Packet && pvp_ui::IsReplyOf(data, {Network::PacketID::Achievements}))
        Redraw();
}

void UIRank_RankInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    Redraw();
}

void UIRank_RankInfo::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    Redraw();
}

void UIRank_RankInfo::Redraw()
{
    if (!_userData)
        return;
    kit::Show(Window, true);
    kit::SetText(Name, _userData->UserName());
    kit::SetText(GuildName, _userData->GuildName());
    kit::SetText(Level, std::to_string(_userData->Level()));
    kit::SetText(Power, GameUtil::ToPowerText(_userData->Power()));
    const Network::UserRankingInfo* ranking = RankingOf(_userData);
    // Takes the place of a missing ranking, so the rank widgets are drawn from the record's
    // defaults instead of keeping an earlier state. It has to live as long as r, which may refer
    // to it.
    const Network::UserRankingInfo empty;
    const Network::UserRankingInfo& r = ranking ? *ranking : empty;
    ShowSprite(RankGradeIcon, RankMarks, r.user_grade / GradesPerTier);
    TextManager& texts = TextManager::Instance();
    kit::SetText(CurrentRank, rank_text::RankText(r.user_rank));
    kit::SetText(BestRank, texts.GetText("ui_best_rank") + " : " + GameUtil::ToNumberText(r.best_user_rank));
}
