/*
 * Runs the win screen. Each message goes to the base class first, and a sweep result is then
 * handled here by OnQuickResult, which hides the window, draws it a frame later and shows OK a
 * frame after that. UIPvPEnemySlot::Sweep locks the input before it asks for the sweep, and the
 * last step here unlocks it, so the routine has to run to its end.
 */
#include "pvp/UIPvPBattleResultSuccess.h"

#include "core/Msg_PvPBattleQuickGameResultInfo.h"
#include "engine/GameObject.h"
#include "game/Audio.h"
#include "model/EventController.h"
#include "pvp/UIPvPBattleResultParts.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

using pvp_result_parts::StatisticsWindow;
using pvp_result_parts::ShowAfterFrames;

namespace
{

constexpr const char* AccountLevelUpWindow = "UIAccountLevelUp";

} // namespace

void UIPvPBattleResultSuccess::AddMessageListener()
{
    UIPvPBattleResultBase::AddMessageListener();
    AddListener(ID::Event_PvPBattle_QuickGameResult_Info);
}

void UIPvPBattleResultSuccess::Start()
{
    // The base starts first, so hiding the two buttons is the last word on them in this call.
    UIPvPBattleResultBase::Start();
    kit::Show(StatisticsButton, false);
    kit::Show(OkButton, false);
}

bool UIPvPBattleResultSuccess::MovesAsideFor(const std::string& window) const
{
    return window == StatisticsWindow || window == AccountLevelUpWindow;
}

void UIPvPBattleResultSuccess::ShowBattleExtras()
{
    kit::Show(StatisticsButton, true);
}

void UIPvPBattleResultSuccess::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIPvPBattleResultBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Event_PvPBattle_QuickGameResult_Info)
        OnQuickResult(data);
}

void UIPvPBattleResultSuccess::OnQuickResult(const engine::Payload& data)
{
    // A payload of another type ends here, before any sound is played or the window is hidden.
    const auto info = data.As<Msg_PvPBattleQuickGameResultInfo>();
    if (!info)
        return;
    SendMessage(ID::Call_Audio_PlayFX, Audio::ingame_effect_win);
    SendMessage(ID::Call_Audio_PlayFX, Audio::ingame_effect_result_win);
    kit::Show(Window, false);
    SendMessageImmediate(ID::Request_GameEvent_List);
    const engine::Ref<engine::GameObject> ok = OkButton;
    StartRoutine(ShowAfterFrames(
        [this, info] {
            kit::Show(Window, true);
            kit::Show(WinText, true);
            // A message without user data leaves the user the screen already has. Both records are
            // set before the two draw calls, which are handed only the gains.
            if (info->UserData)
                _userData = info->UserData;
            _pvpData = info->PvPData;
            DrawHeroines(info->AcquiredValkyrieExp);
            DrawPlayer(info->AcquiredUserExp, info->DiffScore);
            if (info->IsAccountLevelUp)
                SendMessage(ID::Call_UI_Push_Popup, std::string(AccountLevelUpWindow));
        },
        [this, ok] {
            kit::Show(ok, true);
            SendMessage(ID::Call_InputEvent_Unlock);
        }));
}
