/*
 * Drives the defeat screen through a chain of messages. The battle result is stored and the skill
 * counts are requested; their answer sends the completion packet, or the guild raid message when
 * no packet was made. The net result then shows the window and fills the character row.
 * _resultInfo, _stageData, _battleTeam and _completion carry data from one step to the next, so
 * the handlers depend on that order.
 */
#include "stage/UIBattleResultFailure.h"

#include <string>
#include <utility>

#include "records/Msg_BattleResultInfo.h"
#include "core/TimeManager.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "model/Data_Stage.h"
#include "model/TutorialDataManager.h"
#include "net/Packet_Base.h"
#include "stage/AutoNextPlay.h"
#include "stage/StageWidgets.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

void UIBattleResultFailure::AwakeImpl()
{
    MessageListener::AwakeImpl();
    TimeManager::SetBaseSpeed(1.0f);
    // Taken before anything moves the text: SetLoseTextVisible hides it by changing its position
    // and needs this one to bring it back.
    if (LoseText)
        _loseTextPos = LoseText->Transform().LocalPosition();
    _eventIndexByType = battle_result::EventIcons(false);
}

void UIBattleResultFailure::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (const ID id : {ID::Event_Battle_GameResult_Info, ID::Event_Battle_GameResult_NetInfo,
                        ID::Response_GameEvent_List, ID::Response_Battle_SkillUseInfo, ID::Event_UI_Showed,
                        ID::Event_UI_Hidden, ID::Response_Net_Error})
        AddListener(id);
}

void UIBattleResultFailure::Start()
{
    MessageListener::Start();
    kit::Show(Window, false);
}

void UIBattleResultFailure::OnDestroyImpl()
{
    SendMessage(ID::Call_Audio_StopAllFx);
    MessageListener::OnDestroyImpl();
}

void UIBattleResultFailure::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_GameResult_Info:
        if (auto info = data.As<Msg_BattleResultInfo>())
        {
            // Stored before the request, because OnSkillUseInfo gives up without it and the answer
            // to an immediate request can come back during the call.
            _resultInfo = std::move(info);
            SendMessageImmediate(ID::Request_Battle_SkillUseInfo);
        }
        break;
    case ID::Response_Battle_SkillUseInfo: OnSkillUseInfo(data); break;
    case ID::Event_Battle_GameResult_NetInfo: OnNetInfo(data); break;
    case ID::Response_GameEvent_List:
        // Without a stage there is no type to match the events against, so the list is dropped.
        if (const auto events = data.As<std::vector<EventController::GameEventInfo>>(); events && _stageData)
        {
            const Type_Stage type = _stageData->StageType;
            battle_result::LightEventIcons(EventIcons, _eventIndexByType, *events, [type](Type_GameEvent e) {
                return battle_result::EventConcernsStage(type, e);
            });
        }
        break;
    case ID::Event_UI_Showed:
        if (const auto* name = data.As<std::string>(); name && battle_result::HidesDefeatText(*name))
            SetLoseTextVisible(false);
        break;
    case ID::Event_UI_Hidden:
        if (const auto* name = data.As<std::string>(); name && battle_result::HidesDefeatText(*name))
            SetLoseTextVisible(true);
        break;
    case ID::Response_Net_Error:
        // The token went with the failed request: the page's lobby button is the way out.
        if (_completion && data.As<Network::Packet_Base>() == _completion)
        {
            _completion.reset();
            kit::Show(Window, true);
            kit::Show(RestartButton, false);
        }
        break;
    default: break;
    }
}

void UIBattleResultFailure::OnSkillUseInfo(const engine::Payload& data)
{
    // Only the first answer that finds a stored result goes on, so the defeat is reported and its
    // sounds are played once, even if the skill counts are announced again.
    if (_resultPacket || !_resultInfo)
        return;
    _resultPacket = true;
    SendMessage(ID::Call_Audio_PlayFX, Audio::ingame_effect_lose);
    SendMessage(ID::Call_Audio_PlayFX, Audio::ingame_effect_result_defeat);
    _battleTeam = _resultInfo->BattleTeam;
    _stageData = _resultInfo->StageData;
    if (_stageData)
    {
        const auto counts = data.As<Msg_BattleStageSkillUseInfo>();
        _completion = battle_result::StageCompletion(*_stageData, _resultInfo->PlaySecond, false, counts.get());
        if (_completion)
            SendMessage(ID::Request_Net_Packet, engine::Payload(_completion));
        else
            SendMessage(ID::Call_Battle_GameResult_GuildRaidFailure);
        kit::SetText(StageName, TextManager::Instance().GetText(_stageData->NameKey));
    }
    // The window stays hidden while the completion is under way; OnNetInfo or the error branch
    // shows it.
    kit::Show(Window, false);
    // Comes after _stageData is set, since the handler of the answer needs it. In a tutorial the
    // list is not requested here.
    if (!TutorialDataManager::Instance().IsTutorialPlay)
        SendMessageImmediate(ID::Request_GameEvent_List);
}

void UIBattleResultFailure::OnNetInfo(const engine::Payload& data)
{
    const auto info = data.As<Msg_BattleResultNetInfo>();
    if (!info)
        return;
    kit::Show(Window, true);
    AutoNextPlay::OnDefeatResult(*this);
    if (_stageData && _stageData->StageType == Type_Stage::GuildRaid)
        kit::Show(RestartButton, false);
    battle_result::FillCharacterRow(BattleResultCharacterInfos.Get(), _battleTeam.get(), info->AcquiredValkyrieExp,
                                    false);
}

void UIBattleResultFailure::SetLoseTextVisible(bool visible)
{
    // Moving the text instead of deactivating it leaves the object's active state alone.
    if (LoseText)
        LoseText->Transform().SetLocalPosition(visible ? _loseTextPos : battle_result::OutOfView);
}
