/*
 * Takes an arena battle from its end to the result window. The result info is stored first and
 * triggers a request for the statistics; their arrival builds the completion packet and posts it,
 * and the reply gives the rating change that is drawn. Three marks keep this to one pass:
 * _resultReceived, a non-null _completion and _shown. The window can be shown only after Start, so
 * a result that is ready sooner waits for it.
 */
#include "pvp/UIPvPBattleResult.h"

#include "core/Msg_PvPBattleResultInfo.h"
#include "core/Test_Manager.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvP.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_ArenaBattleComplete.h"
#include "pvp/UIPvPBattleResultParts.h"
#include "pvp/UIPvPBattleResultUserInfo.h"
#include "stage/UICommonBattleResultCharacterInfos.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"

using ID = MessageID;

using pvp_result_parts::ShowAfterFrames;
using pvp_result_parts::StatisticsWindow;

// Calls show one frame after the start and after, if given, one frame later. Both functions are
// taken by value, so the coroutine owns them across its waits.
engine::Routine pvp_result_parts::ShowAfterFrames(std::function<void()> show, std::function<void()> after)
{
    co_await engine::WaitFrames(1);
    show();
    if (after)
    {
        co_await engine::WaitFrames(1);
        after();
    }
}

void UIPvPBattleResultBase::AwakeImpl()
{
    PvPResultScreen::AwakeImpl();
    // Clears the pause the battle scene set at its end.
    TimeManager::SetBaseSpeed(1.0f);
}

void UIPvPBattleResultBase::AddMessageListener()
{
    PvPResultScreen::AddMessageListener();
    AddListener(ID::Response_BattleStaistics_JsonInfo);
}

void UIPvPBattleResultBase::Start()
{
    PvPResultScreen::Start();
    // Set before the check below, so a result that arrives later is shown at once by
    // ShowCompletion.
    _started = true;
    if (!_shown)
        kit::Show(Window, false);
    else
        ShowCompletionNow();
}

bool UIPvPBattleResultBase::MovesAsideFor(const std::string& window) const
{
    return window == StatisticsWindow;
}

void UIPvPBattleResultBase::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    PvPResultScreen::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_PvPBattle_GameResult_Info: OnResultInfo(data); break;
    case ID::Response_BattleStaistics_JsonInfo: OnStatistics(data); break;
    default: break;
    }
}

void UIPvPBattleResultBase::OnCompletion(bool replied)
{
    // Having no reply, or a reply without a rating, counts as a change of 0, so the result window
    // still appears.
    const auto reply = replied ? _completion->ResponseData() : nullptr;
    ShowCompletion(reply && reply->inc_rating ? *reply->inc_rating : 0);
}

void UIPvPBattleResultBase::OnResultInfo(const engine::Payload& data)
{
    const auto info = data.As<Msg_PvPBattleResultInfo>();
    // A repeated result message is dropped, so the sounds and requests below happen once.
    if (!info || _resultReceived)
        return;
    _resultReceived = true;
    PlayResultSounds();
    // Stored before the statistics are requested, because their handler reads the token and play
    // time from here.
    _pvpData = info->PvPData;
    _playSecond = info->PlaySecond;
    SendMessage(ID::Request_BattleStaistics_JsonInfo);
    SendMessageImmediate(ID::Request_GameEvent_List);
}

void UIPvPBattleResultBase::OnStatistics(const engine::Payload& data)
{
    // One completion per result record.
    if (!_resultReceived || _completion)
        return;
    // Created before the test branch as well, because a non-null packet is what blocks a second
    // completion.
    _completion = std::make_shared<Network::Packet_ArenaBattleComplete>();
#ifdef GC_DEV_TOOLS
    // A battle of the test harness was never started on the server: it ends on its own
    // result, with no rating change and nothing reported.
    if (Test_Manager::Instance().TestMode)
    {
        ShowCompletion(0);
        return;
    }
#endif
    const auto request = _completion->RequestData();
    // The star is just a win flag here: 1 for a win, 0 for a loss.
    request->star = IsWin() ? 1 : 0;
    request->playtime = _playSecond;
    // With no arena model the token is sent empty.
    request->token = _pvpData ? _pvpData->Token : std::string();
    // The statistics text goes as it came; the server checks the claims.
    if (const std::string* json = data.As<std::string>())
        request->custom = *json;
    // OnCompletion reads the reply from this same packet, so _completion must stay set until then.
    PostCompletion(_completion);
}

void UIPvPBattleResultBase::ShowCompletion(int32_t incRating)
{
    // The first result wins: a later call cannot change the rating or open the window again.
    if (_shown)
        return;
    _shown = true;
    // Kept in a field because Start may be the one to show the result, long after this argument is
    // gone.
    _incRating = incRating;
    // A result that ends in the frame the screen was pushed (the test harness's, which waits
    // for no reply) comes before the screen has started, when no routine runs yet: the start
    // shows it then.
    if (_started)
        ShowCompletionNow();
}

void UIPvPBattleResultBase::ShowCompletionNow()
{
    // Needed when the result came before Start, which then skips its own hiding: the window must
    // stay hidden until the routine's first frame has passed.
    kit::Show(Window, false);
    // A separate copy for the second callback, which runs a frame after the window appears.
    const engine::Ref<engine::GameObject> ok = OkButton;
    const int32_t incRating = _incRating;
    StartRoutine(ShowAfterFrames(
        [this, incRating] {
            kit::Show(Window, true);
            if (engine::GameObject* text = BigText())
                text->SetActive(true);
            ShowBattleExtras();
            // Both draws get 0 as acquired experience; the rating change is the one gain shown.
            DrawHeroines(0);
            DrawPlayer(0, incRating);
            // The loss screen's OK comes with its window.
            if (!IsWin())
                kit::Show(OkButton, true);
        },
        [ok] { kit::Show(ok, true); }));
}

void UIPvPBattleResultBase::DrawHeroines(int32_t acquiredExp)
{
    UICommonBattleResultCharacterInfos* infos = BattleResultCharacterInfos.Get();
    // Without the widget, the arena model or its attack team, the slots are left as they are.
    if (infos == nullptr || !_pvpData || !_pvpData->AttackTeam)
        return;
    const auto heroines = _pvpData->AttackTeam->Valkyries();
    for (size_t i = 0; i < heroines.size(); ++i)
    {
        const auto& h = heroines[i];
        // The slot is the position in the team, so gaps are kept: a null second heroine blanks
        // slot 1 and the third still goes to slot 2.
        const auto slot = static_cast<int32_t>(i);
        if (!h)
        {
            infos->SetBlank(slot);
            continue;
        }
        // Resource names are optional, and an absent one is passed as an empty string.
        infos->Set(slot, h->ID(), h->Level, acquiredExp, h->SDResourceName().value_or(std::string()),
                   h->SDSubResourceName1().value_or(std::string()), h->SDSubResourceName2().value_or(std::string()),
                   h->ExpRate(), h->Skin, IsWin());
    }
}

void UIPvPBattleResultBase::DrawPlayer(int32_t acquiredExp, int32_t acquireScore)
{
    UIPvPBattleResultUserInfo* line = BattleResultUserInfo.Get();
    if (line == nullptr || !_userData || !_pvpData)
        return;
    // Portrait, level and experience come from the user, rating and grade from the arena model.
    // The rating change is passed separately and is not added to the rating here.
    line->Set(_userData->ProfileValkyrieImageKey(), _userData->ProfileValkyrieSkin(), _userData->Level(), acquiredExp,
              _pvpData->Rating, acquireScore, _pvpData->Grade, _userData->ExpRate());
}
