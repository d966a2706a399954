#include "pvp/UIPvP3vs3BattleResult.h"

#include <functional>

#include "core/Msg_PvPBattleResultInfo.h"
#include "core/Type_GameEvent.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "model/Data_PvP3vs3.h"
#include "model/EventController.h"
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

constexpr float OffScreen = 10000.0f;

/// The popups the big text steps aside for.
bool MovesAsideFor(const std::string& window)
{
    static const char* const names[] = {"UIBattleStaistics", "UIBattleResult_AutoNextResult", "UIAstrone_Dungeon_PopUp",
                                        "UIContentsUnlock",  "UIItemInfo",                    "UIHelp",
                                        "UILobby_Trade",     "UIPopup_FirstPurchase"};
    for (const char* name : names)
        if (window == name)
            return true;
    return false;
}

} // namespace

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
        out += (*list)[i] ? (*list)[i]->ToJsonText() : Msg_BattleStaistics().ToJsonText();
    }
    return out + "]";
}

std::string ScoreText(int32_t rating, std::optional<int32_t> incRating, bool win)
{
    return TextManager::Instance().GetText("ui_score") + " : " + std::to_string(rating) + (win ? " (+" : " (") +
           (incRating ? std::to_string(*incRating) : std::string()) + ")";
}

} // namespace pvp3_result

void UIPvP3vs3BattleResultBase::AwakeImpl()
{
    UIBase::AwakeImpl();
    // The game speed stays as the battle scene left it.
    if (const engine::GameObject* text = BigText())
        _winTextPos = text->Transform().LocalPosition();
}

void UIPvP3vs3BattleResultBase::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (ID id : {ID::Event_PvPBattle_GameResult_Info, ID::Response_Net_Packet, ID::Response_Net_Error,
                  ID::Response_GameEvent_List, ID::Event_UI_Showed, ID::Event_UI_Hidden})
        AddListener(id);
}

void UIPvP3vs3BattleResultBase::Start()
{
    UIBase::Start();
    kit::Show(StatisticsButton, false);
    kit::Show(BottomInfo, false);
    if (!_shown)
        kit::Show(Window, false);
}

void UIPvP3vs3BattleResultBase::OnDestroyImpl()
{
    SendMessageImmediate(ID::Call_Audio_StopAllFx);
    UIBase::OnDestroyImpl();
}

void UIPvP3vs3BattleResultBase::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_PvPBattle_GameResult_Info: OnResultInfo(data); break;
    case ID::Response_Net_Packet:
        if (_completion && data.As<Network::Packet_Base>() == _completion)
            ShowCompletion(true);
        break;
    case ID::Response_Net_Error:
        // The token is spent: the window shows with the lobby button and no score change.
        if (_completion && data.As<Network::Packet_Base>() == _completion)
            ShowCompletion(false);
        break;
    case ID::Response_GameEvent_List: OnEvents(data); break;
    case ID::Event_UI_Showed:
    case ID::Event_UI_Hidden:
        if (const std::string* name = data.As<std::string>(); name && MovesAsideFor(*name))
            if (engine::GameObject* text = BigText())
                text->Transform().SetLocalPosition(
                    msgID == ID::Event_UI_Showed ? engine::Vector3{OffScreen, OffScreen, OffScreen} : _winTextPos);
        break;
    default: break;
    }
}

void UIPvP3vs3BattleResultBase::OnResultInfo(const engine::Payload& data)
{
    const auto info = data.As<Msg_PvPBattleResultInfo>();
    // One completion per match.
    if (!info || _completion)
        return;
    const bool win = IsWin();
    SendMessage(ID::Call_Audio_PlayFX, win ? Audio::ingame_effect_win : Audio::ingame_effect_lose);
    SendMessage(ID::Call_Audio_PlayFX, win ? Audio::ingame_effect_result_win : Audio::ingame_effect_result_defeat);
    _completion = std::make_shared<Network::Packet_GroupArenaBattleComplete>();
    const auto request = _completion->RequestData();
    request->star = info->PvP3vs3WinCount;
    request->playtime = UIStateInfoManager::Instance().GetInfo(Key::PvP3vs3_PlayTime).ValueOr<int32_t>(0);
    request->token = info->PvPData3vs3 ? info->PvPData3vs3->Token : std::string();
    request->custom = pvp3_result::StatisticsJson();
    SendMessage(ID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(_completion)));
    SendMessageImmediate(ID::Request_GameEvent_List);
}

void UIPvP3vs3BattleResultBase::ShowCompletion(bool replied)
{
    if (_shown)
        return;
    _shown = true;
    kit::Show(Window, false);
    const auto reply = replied ? _completion->ResponseData() : nullptr;
    const auto rating = reply && reply->group_pvp_user ? std::optional<int32_t>(reply->group_pvp_user->rating)
                                                       : std::nullopt;
    const auto inc = reply ? reply->inc_rating : std::nullopt;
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

void UIPvP3vs3BattleResultBase::OnEvents(const engine::Payload& data)
{
    kit::Show(EventIcon, false);
    const auto events = data.As<std::vector<EventController::GameEventInfo>>();
    if (!events)
        return;
    // Only the first group arena event of the list counts, running or not.
    for (const auto& e : *events)
        if (e.EventInfo.type == static_cast<int32_t>(Type_GameEvent::PvP3vs3))
        {
            kit::Show(EventIcon, e.IsActive());
            return;
        }
}
