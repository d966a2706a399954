#include "pvp/UIPvPBattleResult.h"

#include "core/Msg_PvPBattleResultInfo.h"
#include "core/Test_Manager.h"
#include "core/TimeManager.h"
#include "core/Type_GameEvent.h"
#include "engine/GameObject.h"
#include "game/Audio.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvP.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/EventController.h"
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

namespace
{

constexpr float OffScreen = 10000.0f;

} // namespace

void UIPvPBattleResultBase::AwakeImpl()
{
    UIBase::AwakeImpl();
    // Clears the pause the battle scene set at its end.
    TimeManager::SetBaseSpeed(1.0f);
    if (const engine::GameObject* text = BigText())
        _textPos = text->Transform().LocalPosition();
}

void UIPvPBattleResultBase::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (ID id : {ID::Event_PvPBattle_GameResult_Info, ID::Response_BattleStaistics_JsonInfo, ID::Response_Net_Packet,
                  ID::Response_Net_Error, ID::Response_GameEvent_List, ID::Event_UI_Showed, ID::Event_UI_Hidden})
        AddListener(id);
}

void UIPvPBattleResultBase::Start()
{
    UIBase::Start();
    _started = true;
    if (!_shown)
        kit::Show(Window, false);
    else
        ShowCompletionNow();
}

void UIPvPBattleResultBase::OnDestroyImpl()
{
    SendMessageImmediate(ID::Call_Audio_StopAllFx);
    UIBase::OnDestroyImpl();
}

bool UIPvPBattleResultBase::MovesAsideFor(const std::string& window) const
{
    return window == StatisticsWindow;
}

void UIPvPBattleResultBase::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_PvPBattle_GameResult_Info: OnResultInfo(data); break;
    case ID::Response_BattleStaistics_JsonInfo: OnStatistics(data); break;
    case ID::Response_Net_Packet:
        if (_completion && data.As<Network::Packet_Base>() == _completion)
        {
            const auto reply = _completion->ResponseData();
            ShowCompletion(reply && reply->inc_rating ? *reply->inc_rating : 0);
        }
        break;
    case ID::Response_Net_Error:
        // The token is spent: the result shows with OK and no rating change, nothing is resent.
        if (_completion && data.As<Network::Packet_Base>() == _completion)
            ShowCompletion(0);
        break;
    case ID::Response_GameEvent_List: OnEvents(data); break;
    case ID::Event_UI_Showed:
    case ID::Event_UI_Hidden:
        if (const std::string* name = data.As<std::string>(); name && MovesAsideFor(*name))
            if (engine::GameObject* text = BigText())
                text->Transform().SetLocalPosition(
                    msgID == ID::Event_UI_Showed ? engine::Vector3{OffScreen, OffScreen, OffScreen} : _textPos);
        break;
    default: break;
    }
}

void UIPvPBattleResultBase::OnResultInfo(const engine::Payload& data)
{
    const auto info = data.As<Msg_PvPBattleResultInfo>();
    if (!info || _resultReceived)
        return;
    _resultReceived = true;
    const bool win = IsWin();
    SendMessage(ID::Call_Audio_PlayFX, win ? Audio::ingame_effect_win : Audio::ingame_effect_lose);
    SendMessage(ID::Call_Audio_PlayFX, win ? Audio::ingame_effect_result_win : Audio::ingame_effect_result_defeat);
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
    request->star = IsWin() ? 1 : 0;
    request->playtime = _playSecond;
    request->token = _pvpData ? _pvpData->Token : std::string();
    // The statistics text goes as it came; the server checks the claims.
    if (const std::string* json = data.As<std::string>())
        request->custom = *json;
    SendMessage(ID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(_completion)));
}

void UIPvPBattleResultBase::ShowCompletion(int32_t incRating)
{
    if (_shown)
        return;
    _shown = true;
    _incRating = incRating;
    // A result that ends in the frame the screen was pushed (the test harness's, which waits
    // for no reply) comes before the screen has started, when no routine runs yet: the start
    // shows it then.
    if (_started)
        ShowCompletionNow();
}

void UIPvPBattleResultBase::ShowCompletionNow()
{
    kit::Show(Window, false);
    const engine::Ref<engine::GameObject> ok = OkButton;
    const int32_t incRating = _incRating;
    StartRoutine(ShowAfterFrames(
        [this, incRating] {
            kit::Show(Window, true);
            if (engine::GameObject* text = BigText())
                text->SetActive(true);
            ShowBattleExtras();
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
    if (infos == nullptr || !_pvpData || !_pvpData->AttackTeam)
        return;
    const auto heroines = _pvpData->AttackTeam->Valkyries();
    for (size_t i = 0; i < heroines.size(); ++i)
    {
        const auto& h = heroines[i];
        const auto slot = static_cast<int32_t>(i);
        if (!h)
        {
            infos->SetBlank(slot);
            continue;
        }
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
    line->Set(_userData->ProfileValkyrieImageKey(), _userData->ProfileValkyrieSkin(), _userData->Level(), acquiredExp,
              _pvpData->Rating, acquireScore, _pvpData->Grade, _userData->ExpRate());
}

void UIPvPBattleResultBase::OnEvents(const engine::Payload& data)
{
    kit::Show(EventIcon, false);
    const auto events = data.As<std::vector<EventController::GameEventInfo>>();
    if (!events)
        return;
    // Only the first arena event of the list counts, running or not.
    for (const auto& e : *events)
        if (e.EventInfo.type == static_cast<int32_t>(Type_GameEvent::PvP))
        {
            kit::Show(EventIcon, e.IsActive());
            return;
        }
}
