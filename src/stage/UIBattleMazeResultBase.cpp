/*
 * Takes the battle result message, sends one completion report for it and waits for the reply or a
 * network error before the page is shown. Subclasses plug in through virtual hooks: OnResult runs
 * before the report goes out, OnReply when a completion packet comes back, OnReportFailed when the
 * sent one errors. OnMessage drives these steps, and FillCharacters relies on the user data that
 * OnResultInfo has stored.
 */
#include "stage/UIBattleMazeResultBase.h"

#include <algorithm>

#include "core/TimeManager.h"
#include "game/Audio.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_DungeonComplete.h"
#include "records/Msg_BattleResultInfo.h"
#include "stage/UIBattleMazeResultCharacterInfo.h"
#include "ui/kit/Helpers.h"

using Key = UIStateInfoManager::Key;

using ID = MessageID;

void UIBattleMazeResultBase::AwakeImpl()
{
    UIBase::AwakeImpl();
    TimeManager::SetBaseSpeed(1.0f);
    // SetResultTextVisible later moves the text away and back, so its place in the layout is read
    // before the first move.
    if (engine::GameObject* text = ResultText())
        _winTextPos = text->Transform().LocalPosition();
    _eventIndexByType = battle_result::EventIcons(false);
}

void UIBattleMazeResultBase::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (const ID id : {ID::Event_UI_Showed, ID::Event_UI_Hidden, ID::Event_Battle_Maze_GameResultInfo,
                        ID::Response_Net_Packet, ID::Response_GameEvent_List, ID::Response_Net_Error})
        AddListener(id);
}

void UIBattleMazeResultBase::Start()
{
    UIBase::Start();
    kit::Show(ResultText(), false);
    kit::Show(Page(), false);
}

void UIBattleMazeResultBase::OnDestroyImpl()
{
    SendMessage(ID::Call_Audio_StopAllFx);
    UIBase::OnDestroyImpl();
}

void UIBattleMazeResultBase::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_Maze_GameResultInfo: OnResultInfo(data); break;
    case ID::Response_Net_Packet:
        if (const auto packet = data.As<Network::Packet_Base>();
            packet && packet->PacketID == Network::PacketID::DungeonComplete)
            OnReply(*packet);
        break;
    case ID::Response_Net_Error:
        // The error must carry the very packet this screen sent, compared by pointer; an error for
        // another request is left alone. After the reset a second error for it does nothing.
        if (_completion && data.As<Network::Packet_Base>() == _completion)
        {
            _completion.reset();
            OnReportFailed();
        }
        break;
    case ID::Response_GameEvent_List:
        if (const auto events = data.As<std::vector<EventController::GameEventInfo>>())
            battle_result::LightEventIcons(EventIcons, _eventIndexByType, *events,
                                           [](Type_GameEvent e) { return e == Type_GameEvent::HeartReduce; });
        break;
    case ID::Event_UI_Showed:
        if (const auto* name = data.As<std::string>(); name && battle_result::HidesVictoryText(*name))
            SetResultTextVisible(false);
        break;
    case ID::Event_UI_Hidden:
        if (const auto* name = data.As<std::string>())
        {
            // The text goes back first, because OnPopupHidden may move it away again for a heroine
            // reveal; in the other order it would end up back in view during the reveal.
            if (battle_result::HidesVictoryText(*name))
                SetResultTextVisible(true);
            OnPopupHidden(*name);
        }
        break;
    default: break;
    }
}

void UIBattleMazeResultBase::OnResultInfo(const engine::Payload& data)
{
    const auto info = data.As<Msg_BattleMazeResultInfo>();
    if (!info)
        return;
    UIStateInfoManager::Instance().Remove(Key::Battle_MazeRevival_Phase);
    UIStateInfoManager::Instance().Remove(Key::Battle_MazeRevival_MonsterInfo);
    SendMessage(ID::Call_Audio_PlayFX, _victory ? Audio::ingame_effect_win : Audio::ingame_effect_lose);
    SendMessage(ID::Call_Audio_PlayFX,
                _victory ? Audio::ingame_effect_result_win : Audio::ingame_effect_result_defeat);
    OnResult(*info);
    _mazeData = info->MazeData;
    _userData = info->UserData;
    // A repeated result message refreshes the stored data above but ends here, so one screen sends
    // one report.
    if (_resultPacket)
        return;
    _resultPacket = true;
    auto complete = std::make_shared<Network::Packet_DungeonComplete>();
    auto& request = *complete->RequestData();
    request.star = _victory ? 1 : 0;
    request.playtime = info->PlaySecond;
    request.token = _mazeData ? _mazeData->StageToken : std::string();
    // A defeat sends neither the fallen nor the buffs. On a victory a Buff entry of type 1 with
    // count 5 becomes one record holding those two values.
    if (_victory)
    {
        request.dead_hero_ids = info->DeadValkyrieIDs;
        if (_mazeData)
            for (const auto& [type, count] : _mazeData->Buff)
            {
                Network::Packet_DungeonComplete::Buffs buff;
                buff.buff_type = type;
                buff.count = count;
                request.buffs.push_back(buff);
            }
    }
    // Kept so that a later error can be matched to this request.
    _completion = complete;
    SendMessage(ID::Request_Net_Packet, engine::Payload(_completion));
    SendMessageImmediate(ID::Request_GameEvent_List);
}

void UIBattleMazeResultBase::OnReportFailed()
{
    kit::Show(ResultText(), true);
    kit::Show(Page(), true);
}

// Slot i shows team entry i and is numbered i + 1, up to the shorter of the two lists. For a team
// of 1, 2, 0, 3 the third slot is empty but keeps number 3, and id 3 goes to slot 4. An id the
// user data has no heroine for also gives an empty slot.
void UIBattleMazeResultBase::FillCharacters(const Data_Maze& maze, bool allFallen)
{
    const auto& team = maze.TeamValkyrieIDs;
    for (size_t i = 0; i < team.size() && i < Characters.size(); ++i)
    {
        UIBattleMazeResultCharacterInfo* slot = Characters[i].Get();
        if (!slot)
            continue;
        const int32_t number = static_cast<int32_t>(i) + 1;
        const auto heroine = team[i] != 0 && _userData ? _userData->GetValkyrie(team[i]) : nullptr;
        if (!heroine)
        {
            slot->SetEmpty(number);
            continue;
        }
        const bool dead = allFallen || std::find(maze.DeadValkyrieIDs.begin(), maze.DeadValkyrieIDs.end(),
                                                 team[i]) != maze.DeadValkyrieIDs.end();
        slot->Set(number, *heroine, dead);
    }
}

// Moves the text instead of switching it off, so the active state set through kit::Show stays as
// it was.
void UIBattleMazeResultBase::SetResultTextVisible(bool visible)
{
    if (engine::GameObject* text = ResultText())
        text->Transform().SetLocalPosition(visible ? _winTextPos : battle_result::OutOfView);
}
