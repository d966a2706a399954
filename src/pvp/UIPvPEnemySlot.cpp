/*
 * Shows one opponent of the arena list, the one at `Index`, and starts a fight or a sweep against
 * it. The slot keeps only the user data and looks the opponent up again for each redraw or click,
 * so a refreshed list needs no extra hand-over. Clicks arrive as messages that carry a slot
 * number, which each slot compares with its own.
 */
#include "pvp/UIPvPEnemySlot.h"

#include <string>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_ReadyPvP_Set.h"
#include "engine/GameObject.h"
#include "game/GameUtil.h"
#include "model/Data_PvP.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "net/Packet_ArenaBattleQuick.h"
#include "net/PacketID.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP_Enemy_Info.h"
#include "pvp/UIPvPLobby.h"
#include "resources/ResourceLoad.h"
#include "ui/kit/Helpers.h"
#include "ui/UISprite.h"

namespace
{

using Packet = Network::PacketID;

} // namespace

void UIPvPEnemySlot::AwakeImpl()
{
    UIBase::AwakeImpl();
    // Hidden until the first arena reply draws it.
    kit::Show(Window, false);
}

void UIPvPEnemySlot::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Response_Net_Packet, MessageID::Event_TextManager_ChangedLanguage,
                         MessageID::Event_PvP_Click_Fight, MessageID::Event_PvP_Click_Sweep})
        AddListener(id);
}

// Only stores the user and does not draw; the slot shows the change at the next arena reply or
// language change.
void UIPvPEnemySlot::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
}

void UIPvPEnemySlot::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
}

void UIPvPEnemySlot::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Response_Net_Packet:
        // These replies lead to a redraw; a change of teams matters because the attack team's
        // power decides which button shows.
        if (pvp_ui::IsReplyOf(data, {Packet::ArenaUser, Packet::ArenaEnemies, Packet::ArenaTeams, Packet::ArenaBattleQuick}))
            Redraw();
        break;
    case MessageID::Event_TextManager_ChangedLanguage:
        Redraw();
        break;
    case MessageID::Event_PvP_Click_Fight:
        // Each slot hears each click, so the number must match. A payload without a number becomes
        // -1, for which Enemy finds no opponent.
        if (data.ValueOr<int32_t>(-1) == Index)
            Fight();
        break;
    case MessageID::Event_PvP_Click_Sweep:
        if (data.ValueOr<int32_t>(-1) == Index)
            Sweep();
        break;
    default:
        break;
    }
}

// A result that is not null also proves that the user and its arena data exist; Fight and Sweep
// rely on this and use both without another test.
std::shared_ptr<Data_PvPEnemy> UIPvPEnemySlot::Enemy() const
{
    if (!_userData || !_userData->PvPData() || Index < 0)
        return nullptr;
    const auto& enemies = _userData->PvPData()->Enemies;
    return static_cast<size_t>(Index) < enemies.size() ? enemies[static_cast<size_t>(Index)] : nullptr;
}

void UIPvPEnemySlot::Redraw()
{
    if (!_userData || !_userData->PvPData())
        return;
    const Data_PvP& pvp = *_userData->PvPData();
    // With 3 opponents, indexes 0 to 2 are drawn and a slot with index 3 hides. The sign is tested
    // first, as a negative index cast to size_t would become huge.
    if (Index < 0 || static_cast<size_t>(Index) >= pvp.Enemies.size())
    {
        kit::Show(Window, false);
        return;
    }
    const auto enemy = pvp.Enemies[static_cast<size_t>(Index)];
    // An empty entry leaves the slot as it was last drawn.
    if (!enemy)
        return;
    kit::Show(Window, true);
    pvp_ui::SetGradeIcon(RankGradeIcon, enemy->Grade);

    const std::string key = enemy->LeaderResourceKey();
    // The picture is loaded only if none is set or its sprite name lacks the leader's key. Redraws
    // come with many replies, and without this test each would load the same picture and fade it
    // in again.
    if (engine::ui::Image* illust = Illust.Get();
        illust != nullptr && (illust->Sprite().empty() || illust->Sprite().find(key) == std::string::npos))
    {
        ++_illustLoads;
        const bool found = ui_sprite::Apply(*illust, ResourceLoad::GetCharacterIllustImage(key, enemy->LeaderSkin()));
        illust->GameObject().SetActive(found);
        if (found)
            GameUtil::DoFadeInOut(illust, IllustFade);
    }

    const auto team = enemy->MainTeam();
    // An opponent without a main team counts as power 0.
    const int32_t enemyPower = team ? team->Power : 0;
    if (auto* card = PvPUserInfo.Get())
        card->Set(enemy->Name, enemy->GuildName, enemy->Level, enemyPower, enemy->Grade, enemy->Rating);

    // The two conditions are opposites, so exactly one button shows. If the checked power is 5000,
    // an opponent of 5000 can be swept and one of 5001 must be fought. Without an attack team the
    // check is given 0.
    const int32_t own = GameUtil_Rules::GetSweepCheckPower(pvp.AttackTeam ? pvp.AttackTeam->Power() : 0);
    kit::Show(SweepButton, own >= enemyPower);
    kit::Show(FightButton, own < enemyPower);
}

void UIPvPEnemySlot::Fight()
{
    const auto enemy = Enemy();
    if (!enemy)
        return;
    // The popup is pushed first; its data then follows as a wrapped message that is to be
    // delivered after the push.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(pvp_window::Ready));
    auto set = std::make_shared<Msg_ReadyPvP_Set>();
    set->AllyData = _userData->PvPData();
    set->EnemyData = enemy;
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Call_ReadyPvP_SetPvPData, engine::Payload(set)));
}

void UIPvPEnemySlot::Sweep()
{
    const auto enemy = Enemy();
    if (!enemy)
        return;
    // The ticket is checked before the lock, so this early return leaves no input lock behind.
    if (_userData->PvPTicket() < 1)
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackPvPTicket);
        return;
    }
    // UIPvPBattleResultSuccess::OnQuickResult sends the matching unlock once the result is on
    // screen.
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    // The result window is asked for before the request is sent, since it has to be listening when
    // the sweep's result is announced.
    SendMessageImmediate(MessageID::Call_UI_Push, std::string(pvp_window::QuickResult));
    auto packet = std::make_shared<Network::Packet_ArenaBattleQuick>();
    packet->RequestData()->enemy_id = enemy->UserID;
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
}
