/*
 * Draws one opponent position of the 3v3 lobby and answers its fight button by opening the ready
 * panel. The user data supplies the arena state kept in _pvpData, and Redraw looks the opponent up
 * by Index on each run, so the slot stores no opponent of its own. New user data, arena replies
 * and a language change lead to a redraw. The fight event carries an index, and a slot reacts only
 * when that index equals its own.
 */
#include "pvp/UIPvP3vs3EnemySlot.h"

#include <string>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_ReadyPvP_Set.h"
#include "engine/ui/Image.h"
#include "game/GameUtil.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_User.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "pvp/UIPvP3vs3OpponentsParts.h"
#include "pvp/UIPvP3vs3UserInfo.h"
#include "resources/ResourceLoad.h"
#include "ui/kit/Helpers.h"

using pvp3_opponents_parts::EnemyAt;
using pvp3_opponents_parts::ShowPicture;

namespace
{

using Packet = Network::PacketID;

} // namespace

void UIPvP3vs3EnemySlot::AwakeImpl()
{
    UIBase::AwakeImpl();
    // Hidden until Redraw finds an opponent for this Index.
    kit::Show(Window, false);
}

void UIPvP3vs3EnemySlot::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Response_Net_Packet, MessageID::Event_TextManager_ChangedLanguage,
                         MessageID::Event_PvP3vs3_Click_Fight})
        AddListener(id);
}

void UIPvP3vs3EnemySlot::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    // Refreshed before Redraw, which reads _pvpData and not _userData. A null user clears it, and
    // Redraw then returns without touching what is on screen.
    _pvpData = _userData ? _userData->PvP3vs3Data() : nullptr;
    Redraw();
}

void UIPvP3vs3EnemySlot::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    SetUserData(std::move(userData));
}

void UIPvP3vs3EnemySlot::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Response_Net_Packet:
        // Replies about opponents or teams redraw unconditionally. The user state reply does so
        // only while this position has no opponent, so a card already drawn is left alone.
        if (pvp_ui::IsReplyOf(data, {Packet::GroupArenaEnemies, Packet::GroupArenaTeams}))
            Redraw();
        else if (pvp_ui::PacketIdOf(data) == Packet::GroupArenaUser && !Enemy())
            Redraw();
        break;
    case MessageID::Event_TextManager_ChangedLanguage:
        Redraw();
        break;
    case MessageID::Event_PvP3vs3_Click_Fight:
        // A payload without an int32_t becomes -1, which is no position of the list.
        if (data.ValueOr<int32_t>(-1) == Index)
            if (const auto enemy = Enemy())
            {
                // The panel is pushed first and its data follows, wrapped as a message to be
                // delivered after the push. The set holds both sides: the player's whole arena
                // state and the one opponent chosen.
                SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(pvp3vs3_window::Ready));
                auto set = std::make_shared<Msg_ReadyPvP_Set>();
                set->AllyData_3vs3 = _pvpData;
                set->EnemyData = enemy;
                SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                                     std::make_shared<Msg_DeliveryData>(MessageID::Call_PvP3vs3_Ready_SetPvPData,
                                                                        engine::Payload(set)));
            }
        break;
    default:
        break;
    }
}

std::shared_ptr<Data_PvPEnemy> UIPvP3vs3EnemySlot::Enemy() const
{
    return EnemyAt(_pvpData, Index);
}

void UIPvP3vs3EnemySlot::Redraw()
{
    if (!_pvpData)
        return;
    // The sign is tested before the cast, because -1 as size_t would be a huge number. With 3
    // opponents, Index 2 goes on to be drawn and Index 3 hides the window.
    if (Index < 0 || static_cast<size_t>(Index) >= _pvpData->Enemies.size())
    {
        kit::Show(Window, false);
        return;
    }
    const auto enemy = Enemy();
    // A position inside the list but without an opponent keeps whatever it showed before.
    if (!enemy)
        return;
    kit::Show(Window, true);
    pvp_ui::SetGradeIcon(RankGradeIcon, enemy->Grade);
    // The same opponent's picture is not loaded and faded in again on every broadcast.
    const std::string key = enemy->ProfileResourceKey();
    // The empty key is tested apart because find returns 0 for an empty string, which would pass
    // for a picture already shown. The fade runs only when ShowPicture reports success.
    if (engine::ui::Image* illust = Illust.Get();
        illust != nullptr && (key.empty() || illust->Sprite().find(key) == std::string::npos))
        if (ShowPicture(Illust, ResourceLoad::GetCharacterIllustImage(key, enemy->ProfileSkin())))
            GameUtil::DoFadeInOut(Illust.Get(), IllustFade);
    if (auto* card = PvPUserInfo.Get())
        card->Set(enemy->Name, enemy->GuildName, enemy->Level, enemy->Power(), enemy->Grade, enemy->Rating);
}
