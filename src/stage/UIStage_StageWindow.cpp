/*
 * Holds the record of one stage, draws it and sends its start request. Event_Stage_Info brings the
 * record and causes a full redraw; new user data replaces the player model in the record and
 * redraws too, while a team change redraws just the leader. The event world's close time, the
 * running events and the team index arrive in messages of their own and are kept in members. The
 * start reads them there, so it works with whatever the latest messages left.
 */
#include "stage/UIStage_StageWindow.h"

#include <string>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "analytics/GameAnalyticsManager.h"
#include "resources/ResourceLoad.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "model/ModelTime.h"
#include "model/ReminingTimeChecker.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_GameContens.h"
#include "net/Packet_StageStart.h"
#include "stage/StageWidgets.h"
#include "stage/UICommonSDReadyBattle.h"
#include "tables/Table_Manager.h"
#include "tables/Table_World.h"
#include "ui/UICommonSDImage.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

using stage_widgets::EventStageCap;


void UIStage_StageWindow::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_Stage_Info);
    AddListener(MessageID::Response_GameEvent_List);
    AddListener(MessageID::Event_Change_Team_Index);
    AddListener(MessageID::Event_ReadyBattle_StartBattle);
}

void UIStage_StageWindow::Start()
{
    // The reply carries the event world's close time; until it comes, _closeTime is empty and
    // OnClickStart refuses stages of that world.
    SendMessage(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_GameContens>());
}

void UIStage_StageWindow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Response_Net_Packet:
        // Other packets' replies come under the same message, so the cast picks out this one. A
        // reply without event_stage leaves the stored close time as it was.
        if (auto packet = data.As<Network::Packet_GameContens>())
            if (const auto reply = packet->ResponseData(); reply && reply->event_stage)
                _closeTime = ModelTime::ParseToDeviceLocal(reply->event_stage->until, ModelTime::Zoneless::Universal);
        break;
    case MessageID::Event_Stage_Info:
        if (auto info = data.As<UIStage_List_Item::StageInfo>())
        {
            _info = std::move(info);
            // Set before SetStageInfo, which draws the leader from this index. A team picked
            // during an earlier opening is dropped here.
            if (_info->DataUser)
                _curTeamIndex = _info->DataUser->LastPlayedTeamIndex();
            SetStageInfo();
        }
        break;
    case MessageID::Response_GameEvent_List:
        if (auto events = data.As<std::vector<EventController::GameEventInfo>>())
            _events = *events;
        break;
    case MessageID::Event_Change_Team_Index:
        if (const auto* index = data.As<int32_t>())
        {
            // The leader is the one thing to redraw, as the stamina cost does not depend on the
            // team. An index without a team is caught in SetCharacterInfo.
            _curTeamIndex = *index;
            SetCharacterInfo();
        }
        break;
    case MessageID::Event_ReadyBattle_StartBattle: OnClickStart(); break;
    default: break;
    }
}

void UIStage_StageWindow::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    if (!userData || !_info)
        return;
    _info->DataUser = std::move(userData);
    SetStageInfo();
}

int32_t UIStage_StageWindow::CalculateActivePoint(const Data_Stage& stageData) const
{
    // The first running stamina event counts, as for the sweep (GameUtil_Rules).
    if (!_info || !_info->DataUser)
        return stageData.NeedEnergy;
    return GameUtil_Rules::CalculateStageEnergy(*_info->DataUser, &stageData, _events);
}

void UIStage_StageWindow::SetStageInfo()
{
    if (!_info || !_info->DataStage)
        return;
    const Data_Stage& stage = *_info->DataStage;
    TextManager& texts = TextManager::Instance();
    if (stage.WorldID == EventWorldID)
    {
        kit::SetText(TMP_WorldName, texts.GetText("local_name_event_world"));
        if (Image_Affiliation)
            Image_Affiliation->GameObject().SetActive(false);
        SendMessage(MessageID::Call_SweepButton_Active, false);
        kit::SetText(TMP_StageName, texts.GetText(stage.NameKey));
    }
    else
    {
        // A world without a table row leaves the name and the mark as they were drawn before.
        if (const auto world = Table_Manager::Instance().GetData<Table_World>(stage.WorldID))
        {
            kit::SetText(TMP_WorldName, texts.GetText(world->local_name));
            // local_affiliation counts from 1 and the sprites from 0: 3 takes
            // Sprites_Affiliation[2], while 0 becomes -1 and hides the mark.
            const int32_t sprite = world->local_affiliation - 1;
            const bool known = sprite >= 0 && sprite < static_cast<int32_t>(Sprites_Affiliation.size());
            if (Image_Affiliation)
            {
                // Without a faction picture the mark stays hidden instead of drawing empty.
                Image_Affiliation->GameObject().SetActive(known);
                if (known)
                    Image_Affiliation->SetSprite(Sprites_Affiliation[static_cast<size_t>(sprite)]);
            }
        }
        SendMessage(MessageID::Call_SweepButton_Active, true);
        kit::SetText(TMP_StageName, std::to_string(stage.WorldID) + " - " + std::to_string(_info->Index));
    }
    SetCharacterInfo();
    // The key's number is one below Degree: Degree 1 reads "ui_stage_difficulty0", the key the
    // tutorial panel shows as well.
    kit::SetText(TMP_Rareness, texts.GetText("ui_stage_difficulty" + std::to_string(stage.Degree - 1)));
    // Sent immediately because the answer has to be in _events before CalculateActivePoint runs
    // just below; a queued request would price the stage with the previous events.
    SendMessageImmediate(MessageID::Request_GameEvent_List);
    if (ReadyBattle)
    {
        ReadyBattle->SetActivePoint(CalculateActivePoint(stage), stage.NeedEnergy);
        ReadyBattle->SetStageInfo(_info->DataStage, _info->DataUser, true);
    }
    if (Image_Box)
        stage_widgets::ApplyOrKeep(*Image_Box, ResourceLoad::GetIcon(stage.RewardBox));
    // Cleared is tested before boss, so a beaten boss stage takes sprite 0 and not 3.
    if (Image_Node)
        Image_Node->SetSprite(Sprites_Node[stage.IsCleared() ? 0 : _info->IsBossStage ? 3 : 1]);
    // Comes last, so the object appears with its fields already drawn.
    if (Window)
        Window->SetActive(true);
}

void UIStage_StageWindow::SetCharacterInfo()
{
    if (!_info || !_info->DataUser)
        return;
    const auto team = _info->DataUser->GetTeamByIndex(_curTeamIndex);
    const auto leader = team ? team->Leader() : nullptr;
    if (!leader)
        return;
    if (Character)
    {
        Character->SetSDCharacter(0, leader->SDResourceName().value_or(""), leader->SDSubResourceName1().value_or(""),
                                  leader->SDSubResourceName2().value_or(""), leader->Skin);
        Character->SetAnimation("Idle", true);
    }
    kit::SetText(TMP_Level, GameUtil::ToLevelText(leader->Level));
    kit::SetText(TMP_Name, leader->Name());
}

void UIStage_StageWindow::OnClickStart()
{
    if (!_info || !_info->DataStage || !_info->DataUser)
        return;
    const Data_User& user = *_info->DataUser;
    // The stage is looked up again in the player's model, and that object serves the checks and
    // the cost below. An ID the model does not know ends the start without a message.
    const auto stage = user.GetStageData(_info->DataStage->StageID);
    if (!stage)
        return;
    if (stage->WorldID == EventWorldID)
    {
        // Before the game-contents reply the close time is unknown: the start waits for it
        // rather than judging by an empty date.
        if (!_closeTime)
        {
            engine::Log::Info("UIStage_StageWindow: the event world's close time has not arrived; start ignored");
            return;
        }
        // The comparison is strict: a start at the very close time still passes.
        if (GameUtil::GetServerTime() > *_closeTime)
        {
            const std::string when = fmt::format("{:%Y-%m-%d %H:%M}", *_closeTime);
            std::string text = TextManager::Instance().GetText("popup_msg_eventworld_limit");
            // Replaces the first "{0}", three characters long; a text without it is shown
            // unchanged.
            if (const size_t at = text.find("{0}"); at != std::string::npos)
                text.replace(at, 3, when);
            SendMessage(MessageID::Call_Popup_ShowToast, text);
            return;
        }
        // A missing cap reads as 0: no daily limit.
        const int32_t cap = EventStageCap();
        // With a cap of 3, two plays today still allow a start and three refuse it.
        if (cap != 0 && user.DailyPlayEventStage() >= cap)
        {
            SendMessageImmediate(MessageID::Call_Popup_ShowToast,
                                 TextManager::Instance().GetText("ui_event_halloween_cantenter"));
            return;
        }
    }
    SendStageStart(*this, user, *stage, CalculateActivePoint(*stage), _curTeamIndex);
}

bool UIStage_StageWindow::SendStageStart(MessageListener& sender, const Data_User& user, const Data_Stage& stage,
                                         int32_t cost, int32_t teamIndex)
{
    // A missing stamina record is refused like too little stamina. Having exactly the cost is
    // enough: 10 pays for 10.
    if (!user.Heart() || user.Heart()->Value() < cost)
    {
        sender.SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackHeart);
        return false;
    }
    // The lock goes out at once and the request through the queue, so the input is locked before
    // the request is delivered. This function does not unlock it again.
    sender.SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    GameAnalyticsManager::Instance().GameStartType = GameAnalyticsManager::ResourceItemID::BasicStartGame;
    auto packet = std::make_shared<Network::Packet_StageStart>(stage.StageID);
    packet->RequestData()->team_index = teamIndex;
    sender.SendMessage(MessageID::Request_Net_Packet, packet);
    // True means that the request was sent, not that the server accepted it.
    return true;
}
