/*
 * Runs the daily dungeon screen by answering messages. A tab message opens the stage view and
 * hands the tab to the list, whose selection message comes back here with a table row; that row
 * sets the kept stage, its stamina price and the team. A start message checks this kept state and
 * sends a stage start request, while the reward button sends a request of its own. The answers to
 * both come back through OnMessage, which clears the matching in-flight mark. The entry count and
 * the reward gauge are redrawn whenever the player model comes.
 */
#include "modes/UIAstroneDungeon.h"

#include <string>
#include <vector>

#include "analytics/GameAnalyticsManager.h"
#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "core/Msg_Popup_Reward.h"
#include "game/Audio.h"
#include "core/LogManager.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/GameUtil_Rules.h"
#include "model/ReminingTimeChecker.h"
#include "modes/AstroneDungeonRules.h"
#include "ui/kit/Helpers.h"
#include "modes/UIAstroneDungeon_List.h"
#include "net/Packet_AstronReward.h"
#include "net/Packet_StageStart.h"
#include "stage/UICommonSDReadyBattle.h"
#include "tables/Table_Stage.h"
#include "ui/UIProgressBarBase.h"

namespace
{

constexpr int32_t HeartReduce = 1; // Type_GameEvent::HeartReduce

} // namespace

using kit::Show;

// The lobby is the view shown first; the stage view stays hidden until a tab message arrives.
void UIAstroneDungeon::AwakeImpl()
{
    UIBase::AwakeImpl();
    Show(Stage, false);
    Show(Lobby, true);
}

void UIAstroneDungeon::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_AstroneDungeon_ChangedTap);
    AddListener(MessageID::Event_AstroneDungeon_ChangedTap_Immedi);
    AddListener(MessageID::Event_AstroneDungeon_SelectStage);
    AddListener(MessageID::Response_GameEvent_List);
    AddListener(MessageID::Event_Change_Team_Index);
    AddListener(MessageID::Event_ReadyBattle_StartBattle);
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Response_Net_Error);
}

void UIAstroneDungeon::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_AstroneDungeon_ChangedTap:
    case MessageID::Event_AstroneDungeon_ChangedTap_Immedi:
        if (const auto tab = astrone_dungeon::TabOf(data))
            ShowStageView(*tab);
        break;
    case MessageID::Event_AstroneDungeon_SelectStage:
        SelectStage(data.As<Table_Stage>());
        break;
    case MessageID::Response_GameEvent_List:
        KeepHeartEvent(data);
        break;
    case MessageID::Event_Change_Team_Index:
        if (const auto* index = data.As<int32_t>())
            _curTeamIndex = *index;
        break;
    case MessageID::Event_ReadyBattle_StartBattle:
        StartBattle();
        break;
    case MessageID::Response_Net_Packet:
        if (const auto packet = data.As<Network::Packet_Base>())
        {
            // The start is matched by pointer, not by packet type, so an answer to some other
            // stage start leaves this screen's request pending. Success does not release the input
            // lock here; only the error case does.
            if (_startPacket && packet == _startPacket)
                _startPacket = nullptr; // the user-state service starts the battle
            else if (_rewardRequested && packet->PacketID == Network::PacketID::AstronReward)
                if (const auto reward = data.As<Network::Packet_AstronReward>();
                    reward && reward->ResponseData())
                {
                    _rewardRequested = false;
                    // The value passed is the diamond balance after the claim, not the amount won;
                    // ShowReward takes the difference.
                    ShowReward(reward->ResponseData()->cash);
                }
        }
        break;
    case MessageID::Response_Net_Error:
        // The request layer has reported the failure; only the input lock of this screen's
        // own start is left to release.
        if (const auto packet = data.As<Network::Packet_Base>(); _startPacket && packet == _startPacket)
        {
            _startPacket = nullptr;
            SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
        }
        else if (packet && packet->PacketID == Network::PacketID::AstronReward)
            _rewardRequested = false;
        break;
    default:
        break;
    }
}

void UIAstroneDungeon::SetUserData(std::shared_ptr<Data_User> /*userData*/)
{
    Refresh();
}

void UIAstroneDungeon::UpdateUserData(std::shared_ptr<Data_User> /*userData*/)
{
    Refresh();
}

void UIAstroneDungeon::Refresh()
{
    if (!_userData)
        return;
    if (TMP_BattleableCount)
        TMP_BattleableCount->SetText(
            kit::Format("ui_battleable_count", _userData->AstronTicket(), DailyEntries));
    const astrone_dungeon::RewardGauge gauge = astrone_dungeon::GaugeOf(_userData->AstronProgress());
    if (gauge.Claimable)
    {
        // Refresh runs on every model update while the gauge is claimable. Without this test each
        // run would start a further chain of swings on the same icon.
        if (!_rocking)
        {
            _rocking = true;
            Rock(Ani_Degree);
        }
    }
    else
        StopRocking();
    if (TMP_RewardPercent)
        TMP_RewardPercent->SetText(std::to_string(gauge.Percent) + "%");
    if (RewardGauge)
        RewardGauge->SetValue(gauge.Fill);
    if (Button_Reward)
        Button_Reward->SetInteractable(gauge.Claimable);
    if (Button_Reward_Dim)
        Button_Reward_Dim->SetActive(!gauge.Claimable);
    SendMessage(MessageID::Call_SweepButton_Active, true);
}

// Swings the icon from its present rotation to the given angle, then calls itself with the
// opposite sign. The first swing goes from 0 to 20 degrees, the next from 20 to -20, and so on,
// each taking half a second. The chain lasts as long as _rocking is set and the screen exists; the
// callbacks hold references that they test before use, since they run after this call has
// returned.
void UIAstroneDungeon::Rock(float angle)
{
    engine::ui::Image* image = Image_Reward.Get();
    if (image == nullptr)
        return;
    engine::Ref<engine::ui::Image> icon = image;
    engine::Ref<UIAstroneDungeon> self = this;
    _moveTween = engine::tween::To([icon] { return icon ? icon->Transform().LocalRotation() : 0.0f; },
                                   [icon](float degrees)
                                   {
                                       if (icon)
                                           icon->Transform().SetLocalRotation(degrees);
                                   },
                                   angle, Ani_Duration)
                     .SetTarget(image->GameObject())
                     .OnComplete(
                         [self, angle]
                         {
                             if (self && self->_rocking)
                                 self->Rock(-angle);
                         });
}

void UIAstroneDungeon::StopRocking()
{
    // Only the reward icon's own tweens stop: the others (toasts, curtains) run on.
    _rocking = false;
    // The flag is already false at this point, so a completion callback that still runs begins no
    // new swing.
    _moveTween.Kill();
    _moveTween = {};
    if (engine::ui::Image* image = Image_Reward.Get())
    {
        engine::tween::KillTarget(image->GameObject());
        // A swing can be cut off at any angle between -20 and 20 degrees, so the icon is set
        // upright again.
        image->Transform().SetLocalRotation(0.0f);
    }
}

// Passes the tab on without force: coming back from the lobby to the dungeon shown last keeps its
// list and selection and only scrolls, while another dungeon rebuilds the list and selects a
// stage.
void UIAstroneDungeon::ShowStageView(TapAstrone tab)
{
    Show(Lobby, false);
    Show(Stage, true);
    Show(ButtonToLobby, true);
    Show(ButtonToBack, false);
    if (ListStage)
        ListStage->SetTab(tab, false);
}

// The lobby message makes the background return to its first picture. The list is not told, so it
// keeps its tab and remembered stage for the next visit.
void UIAstroneDungeon::OnClickToLobby()
{
    SendMessage(MessageID::Call_Audio_PlayFX, engine::Payload(Audio::ui_button));
    SendMessageImmediate(MessageID::Event_AstroneDungeon_Lobby);
    Show(ButtonToLobby, false);
    Show(ButtonToBack, true);
    Show(Lobby, true);
    Show(Stage, false);
}

// Copies the event record instead of pointing into the list, so the discount outlives the message
// that brought it.
void UIAstroneDungeon::KeepHeartEvent(const engine::Payload& list)
{
    const auto events = list.As<std::vector<EventController::GameEventInfo>>();
    if (!events)
        return;
    // The last running stamina discount wins; without one the kept record stays.
    for (const auto& event : *events)
        if (event.EventInfo.type == HeartReduce && event.IsActive())
            _eventInfo = event.EventInfo;
}

// Both the ready panel and the check in StartBattle take their price from here, so the price shown
// and the price required follow one rule.
int32_t UIAstroneDungeon::StaminaCost(const Table_Stage& stage, const std::optional<Game_events>& event)
{
    return event ? GameUtil_Rules::CalculatEventValue(stage.need_energy, &*event) : stage.need_energy;
}

void UIAstroneDungeon::SelectStage(std::shared_ptr<const Table_Stage> row)
{
    if (!row)
    {
        // A dungeon without stages: nothing to show or start.
        _info = nullptr;
        if (ReadyBattle)
            ReadyBattle->ClearStageInfo();
        return;
    }
    // Asked for before the price is worked out, so that a list answered during this call already
    // counts below.
    SendMessageImmediate(MessageID::Request_GameEvent_List);
    // The row is empty after this move; the code below has to read _info.
    _info = std::move(row);
    if (ReadyBattle)
    {
        // The panel gets the price under the kept event first and the plain table price second.
        ReadyBattle->SetActivePoint(StaminaCost(*_info, _eventInfo), _info->need_energy);
        // A floor the list shows locked gets the panel's cover and a Start that cannot be
        // pressed, so the player sees why nothing would start.
        const bool open = !_userData || !astrone_dungeon::IsLocked(*_info, *_userData);
        // Without a player model there is no stage record to pass and the stage counts as open;
        // StartBattle still refuses to run until the model is there.
        ReadyBattle->SetStageInfo(_userData ? _userData->GetStageData(_info->id) : nullptr, _userData, open);
    }
    // The team the panel shows: the last played one at first, then whatever the player chose
    // there. Taking the last played team again on every selection would start another
    // stage with a team other than the one on screen.
    if (ReadyBattle)
        _curTeamIndex = ReadyBattle->CurTeamIndex();
    else if (_userData)
        _curTeamIndex = _userData->LastPlayedTeamIndex();
    SendMessage(MessageID::Call_SweepButton_Active, true);
}

// Checks in a fixed order: kept stage, player's stage record, lock, entries, stamina. The first
// one that fails ends the call, so a player short of both entries and stamina hears only about the
// entries. Nothing is locked or sent before all of them have passed.
void UIAstroneDungeon::StartBattle()
{
    if (!_info || !_userData || _startPacket)
        return;
    const auto stage = _userData->GetStageData(_info->id);
    if (!stage)
        return;
    // A floor the list shows locked is not played, however it came to be selected.
    if (astrone_dungeon::IsLocked(*_info, *_userData))
    {
        LogManager::Log("UIAstroneDungeon: floor " + std::to_string(_info->id) + " is locked; nothing is started");
        return;
    }
    // With no entry left, the keys held decide the answer: at least one key opens the popup, none
    // gives only a toast. Neither path goes on to start the stage.
    if (_userData->AstronTicket() < 1)
    {
        if (_userData->GetItemCount(ID_Item::Astron_TicketCharge) < 1)
            SendMessageImmediate(MessageID::Call_Popup_ShowToast,
                                 TextManager::Instance().GetText("ui_astron_cantenter"));
        else
            SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(PopupName));
        return;
    }
    // Worked out again here because an event list may have arrived since the stage was selected.
    // Stamina equal to the cost is enough: at a cost of 10, a value of 10 passes and 9 brings up
    // the dialog.
    const int32_t cost = StaminaCost(*_info, _eventInfo);
    if (!_userData->Heart() || _userData->Heart()->Value() < cost)
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackHeart);
        return;
    }
    // Locked before the request goes out, so that the unlock on a failed answer cannot come ahead
    // of the lock.
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    GameAnalyticsManager::Instance().GameStartType = GameAnalyticsManager::ResourceItemID::DailyStartGame;
    // Kept as a member and sent as the same object: OnMessage knows the answer by this pointer,
    // and while it is set a further start message is ignored.
    _startPacket = std::make_shared<Network::Packet_StageStart>(stage->StageID);
    _startPacket->RequestData()->team_index = _curTeamIndex;
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(_startPacket));
}

// One claim at a time: the mark set here turns away further taps until an answer carrying reward
// data, or an error for that packet type, clears it.
void UIAstroneDungeon::OnClickReward()
{
    if (!_userData || _rewardRequested)
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, engine::Payload(Audio::ui_button));
    _rewardRequested = true;
    SendMessage(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_AstronReward>());
    // The balance before the claim, needed later because the answer brings a total.
    _preDia = _userData->Diamond();
}

// Shows the gain as new balance minus kept balance: 1150 diamonds before the claim and 1200 after
// it give a reward of 50. The rocking ends here at once, without waiting for the next model
// update.
void UIAstroneDungeon::ShowReward(int32_t cash)
{
    auto reward = std::make_shared<Msg_Popup_Reward>();
    reward->AddRewardInfo(ID_Currency::Diamond, 0, cash - _preDia, false);
    SendMessage(MessageID::Call_Popup_ShowDialog_Reward, reward);
    StopRocking();
}
