/*
 * Reports a finished 3v3 match to the server once and shows the score from the reply. The result
 * message starts the flow: OnResultInfo builds the completion from the message and the kept round
 * state and posts it, and OnCompletion later opens the window whether or not a reply came.
 * `_completion` guards the sending and `_shown` the opening, so repeated messages or callbacks
 * change nothing. The win and loss screens differ only in what they answer to IsWin and BigText.
 */
#include "pvp/UIPvP3vs3BattleResult.h"

#include <functional>

#include "core/Msg_PvPBattleResultInfo.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "game/TextManager.h"
#include "model/Data_PvP3vs3.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_GroupArenaBattleComplete.h"
#include "pvp/UIPvPBattleResultParts.h"
#include "records/Msg_BattleStaistics.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"

using ID = MessageID;

namespace
{

using Key = UIStateInfoManager::Key;

using StaisticsList = std::vector<std::shared_ptr<Msg_BattleStaistics>>;

} // namespace

// Exact, case-sensitive match against the fixed list; a window that is not listed gets false.
bool UIPvP3vs3BattleResultBase::MovesAsideFor(const std::string& window) const
{
    static const char* const names[] = {"UIBattleStaistics", "UIBattleResult_AutoNextResult", "UIAstrone_Dungeon_PopUp",
                                        "UIContentsUnlock",  "UIItemInfo",                    "UIHelp",
                                        "UILobby_Trade",     "UIPopup_FirstPurchase"};
    for (const char* name : names)
        if (window == name)
            return true;
    return false;
}

namespace pvp3_result
{

std::string StatisticsJson()
{
    const auto list = UIStateInfoManager::Instance().GetInfo(Key::PvP3vs3_Staistics).As<StaisticsList>();
    if (!list)
        return "null";
    std::string out = "[";
    for (size_t i = 0; i < list->size(); ++i)
    {
        if (i > 0)
            out += ',';
        // An empty entry is written as a default record instead of being skipped, so the array
        // keeps one element per round and positions still match the rounds.
        out += (*list)[i] ? (*list)[i]->ToJsonText() : Msg_BattleStaistics().ToJsonText();
    }
    return out + "]";
}

std::string ScoreText(int32_t rating, std::optional<int32_t> incRating, bool win)
{
    // Only the plus is added here, since std::to_string already writes the minus: a win with 15
    // gives "(+15)", a loss with -8 gives "(-8)", and a win without a change gives "(+)".
    return TextManager::Instance().GetText("ui_score") + " : " + std::to_string(rating) + (win ? " (+" : " (") +
           (incRating ? std::to_string(*incRating) : std::string()) + ")";
}

} // namespace pvp3_result

void UIPvP3vs3BattleResultBase::Start()
{
    PvPResultScreen::Start();
    kit::Show(StatisticsButton, false);
    kit::Show(BottomInfo, false);
    // If the completion was handled before Start ran, the window already belongs to the routine
    // begun there, and hiding it here could undo its work.
    if (!_shown)
        kit::Show(Window, false);
}

void UIPvP3vs3BattleResultBase::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    PvPResultScreen::OnMessage(msgID, sender, data);
    if (msgID == ID::Event_PvPBattle_GameResult_Info)
        OnResultInfo(data);
}

void UIPvP3vs3BattleResultBase::OnResultInfo(const engine::Payload& data)
{
    const auto info = data.As<Msg_PvPBattleResultInfo>();
    // One completion per match.
    if (!info || _completion)
        return;
    PlayResultSounds();
    // Set before posting, because it doubles as the sent flag tested above; it is never cleared,
    // so a failed completion is not built again by a later result message.
    _completion = std::make_shared<Network::Packet_GroupArenaBattleComplete>();
    const auto request = _completion->RequestData();
    request->star = info->PvP3vs3WinCount;
    request->playtime = UIStateInfoManager::Instance().GetInfo(Key::PvP3vs3_PlayTime).ValueOr<int32_t>(0);
    request->token = info->PvPData3vs3 ? info->PvPData3vs3->Token : std::string();
    request->custom = pvp3_result::StatisticsJson();
    PostCompletion(_completion);
    SendMessageImmediate(ID::Request_GameEvent_List);
}

void UIPvP3vs3BattleResultBase::OnCompletion(bool replied)
{
    if (_shown)
        return;
    _shown = true;
    kit::Show(Window, false);
    // Without a reply both the rating and the change stay empty. A reply lacking `group_pvp_user`
    // has no rating either, and then the score line is blank even if a change came along.
    const auto reply = replied ? _completion->ResponseData() : nullptr;
    const auto rating = reply && reply->group_pvp_user ? std::optional<int32_t>(reply->group_pvp_user->rating)
                                                       : std::nullopt;
    const auto inc = reply ? reply->inc_rating : std::nullopt;
    // Local copies let the second callback work without capturing `this`; the first one does need
    // the screen, for its window, score text and IsWin.
    const engine::Ref<engine::GameObject> stats = StatisticsButton;
    const engine::Ref<engine::GameObject> bottom = BottomInfo;
    StartRoutine(pvp_result_parts::ShowAfterFrames(
        [this, rating, inc] {
            kit::Show(Window, true);
            // A failed completion has no score to show.
            kit::SetText(Score, rating ? pvp3_result::ScoreText(*rating, inc, IsWin()) : std::string());
        },
        [stats, bottom] {
            kit::Show(stats, true);
            kit::Show(bottom, true);
        }));
}
