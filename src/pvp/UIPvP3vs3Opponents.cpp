/*
 * Shows group arena opponents in the lobby, the team editor and the ranker popup, with each widget
 * driven by broadcast messages. Lobby slots and their fight buttons read the same arena model and
 * look up their opponent by the slot's Index. A click on the button broadcasts that Index; the
 * matching slot then pushes the ready panel and sends it both sides' data. The editor panel and
 * the ranker popup don't read that model: they draw what their messages carry. Windows start
 * hidden and appear once there is something to draw.
 */
#include "pvp/UIPvP3vs3Opponents.h"

#include <fmt/format.h>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/Msg_ReadyPvP_Set.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_User.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "pvp/UIPvPOpponents.h"
#include "resources/ResourceLoad.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{

using Packet = Network::PacketID;

// Null stands for a missing model, an index outside the list or an empty entry, so callers need to
// test just the pointer.
std::shared_ptr<Data_PvPEnemy> EnemyAt(const std::shared_ptr<Data_PvP3vs3>& pvp, int32_t index)
{
    if (!pvp || index < 0 || static_cast<size_t>(index) >= pvp->Enemies.size())
        return nullptr;
    return pvp->Enemies[static_cast<size_t>(index)];
}

/// The picture on `image`, hidden when there is none.
bool ShowPicture(const engine::Ref<engine::ui::Image>& image, const std::shared_ptr<const Sprite>& sprite)
{
    engine::ui::Image* i = image.Get();
    if (i == nullptr)
        return false;
    // The result tells whether a picture was really applied; UIPvP3vs3EnemySlot::Redraw starts its
    // fade on that.
    const bool found = ui_sprite::Apply(*i, sprite);
    // The active state is written only when it changes, so a redraw with the same outcome doesn't
    // toggle the object.
    if (i->GameObject().ActiveSelf() != found)
        i->GameObject().SetActive(found);
    return found;
}

} // namespace

// The opponent card ---------------------------------------------------------------------------

void UIPvP3vs3UserInfo::AwakeImpl()
{
    UIBase::AwakeImpl();
    if (GuildName)
        GuildName->GameObject().SetActive(false);
    kit::Show(GuildNameGroup, false);
    // Iterates over pointers to the Ref members, so the texts are blanked in place until Set
    // brings real values.
    for (const auto* text : {&Level, &Power, &Rank, &Rating})
        kit::SetText(*text, std::string());
}

void UIPvP3vs3UserInfo::Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power,
                            int32_t grade, int32_t rating)
{
    pvp_ui::SetPlainLabel(Name, name);
    // Without a GuildName widget the group isn't touched here and stays as AwakeImpl left it,
    // hidden.
    if (GuildName)
    {
        pvp_ui::SetPlainLabel(GuildName, guildname);
        kit::Show(GuildNameGroup, !guildname.empty());
    }
    pvp_ui::SetGradeIcon(RankGradeIcon, grade);
    kit::SetText(Level, std::to_string(level));
    kit::SetText(Power, GameUtil::ToPowerText(power));
    // Rank shows the text of the grade, the same value that picks the icon, not a position in the
    // ranking.
    kit::SetText(Rank, GameUtil::PvPGradeToText(grade));
    kit::SetText(Rating, GameUtil::ToPvPRatingText(rating));
}

// The opponent slot ---------------------------------------------------------------------------

void UIPvP3vs3EnemySlot::AwakeImpl()
{
    UIBase::AwakeImpl();
    kit::Show(Window, false);
}

void UIPvP3vs3EnemySlot::AddMessageListener()
{
    UIBase::AddMessageListener();
    // These are the ids OnMessage has cases for; a new case there needs its id registered here as
    // well.
    for (MessageID id : {MessageID::Response_Net_Packet, MessageID::Event_TextManager_ChangedLanguage,
                         MessageID::Event_PvP3vs3_Click_Fight})
        AddListener(id);
}

void UIPvP3vs3EnemySlot::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    // Reads the member, not the parameter, which the move above has emptied. A null user also
    // clears the arena model, and Redraw then returns without touching the window.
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
        // The user reply matters just while this position has no opponent. Redraw can then do no
        // more than hide the window of a position past the list, so a slot that already shows an
        // opponent isn't drawn again for it.
        if (pvp_ui::IsReplyOf(data, {Packet::GroupArenaEnemies, Packet::GroupArenaTeams}))
            Redraw();
        else if (pvp_ui::PacketIdOf(data) == Packet::GroupArenaUser && !Enemy())
            Redraw();
        break;
    case MessageID::Event_TextManager_ChangedLanguage:
        Redraw();
        break;
    case MessageID::Event_PvP3vs3_Click_Fight:
        // The click reaches every listening slot, and the Index comparison picks the one that
        // answers. A payload without a number becomes -1, which matches no position of the list.
        if (data.ValueOr<int32_t>(-1) == Index)
            if (const auto enemy = Enemy())
            {
                // The order matters: the ready panel is pushed first, then its data follows inside
                // a delivery message that names the message the panel is to receive. Sent the
                // other way round, the data would come before the push it belongs to.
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
    // Without a model nothing is known about the list, so the window keeps its state, which is
    // hidden after AwakeImpl.
    if (!_pvpData)
        return;
    // With two opponents in the list, Index 0 and 1 go on and Index 2 hides its window.
    if (Index < 0 || static_cast<size_t>(Index) >= _pvpData->Enemies.size())
    {
        kit::Show(Window, false);
        return;
    }
    const auto enemy = Enemy();
    // An empty entry inside the list changes nothing on screen, unlike a position past its end.
    if (!enemy)
        return;
    kit::Show(Window, true);
    pvp_ui::SetGradeIcon(RankGradeIcon, enemy->Grade);
    // The same opponent's picture is not loaded and faded in again on every broadcast.
    const std::string key = enemy->ProfileResourceKey();
    // The empty key is tested on its own because find("") returns 0, which would pass for a
    // picture already shown. Otherwise the key is searched for within the current sprite's name,
    // and a hit skips both load and fade. The fade runs only if ShowPicture applied a picture.
    if (engine::ui::Image* illust = Illust.Get();
        illust != nullptr && (key.empty() || illust->Sprite().find(key) == std::string::npos))
        if (ShowPicture(Illust, ResourceLoad::GetCharacterIllustImage(key, enemy->ProfileSkin())))
            GameUtil::DoFadeInOut(Illust.Get(), IllustFade);
    if (auto* card = PvPUserInfo.Get())
        card->Set(enemy->Name, enemy->GuildName, enemy->Level, enemy->Power(), enemy->Grade, enemy->Rating);
}

// The fight button ----------------------------------------------------------------------------

void UIPvP3vs3EnemySlot_Button_Fight::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::Show(Disable, false);
}

void UIPvP3vs3EnemySlot_Button_Fight::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIPvP3vs3EnemySlot_Button_Fight::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // A new opponent list or a finished battle can change whether the opponent is still enabled,
    // so both replies refresh the cover.
    if (msgID == MessageID::Response_Net_Packet &&
        pvp_ui::IsReplyOf(data, {Packet::GroupArenaEnemies, Packet::GroupArenaBattleComplete}))
        UpdateDisable();
}

void UIPvP3vs3EnemySlot_Button_Fight::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    _pvpData = _userData ? _userData->PvP3vs3Data() : nullptr;
    UpdateDisable();
}

void UIPvP3vs3EnemySlot_Button_Fight::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    SetUserData(std::move(userData));
}

void UIPvP3vs3EnemySlot_Button_Fight::UpdateDisable()
{
    // The reply already updated the model: read the arena state afresh.
    if (_userData)
        _pvpData = _userData->PvP3vs3Data();
    // The button has no index of its own; it takes the position from its slot, and without a slot
    // the cover stays as it is.
    const UIPvP3vs3EnemySlot* slot = Slot.Get();
    if (slot == nullptr)
        return;
    // The cover changes only for an existing opponent; with none it keeps its last state.
    if (const auto enemy = EnemyAt(_pvpData, slot->Index))
        kit::Show(Disable, !enemy->IsEnable());
}

void UIPvP3vs3EnemySlot_Button_Fight::OnClickImpl()
{
    const UIPvP3vs3EnemySlot* slot = Slot.Get();
    // The cover doubles as the blocked state: there is no separate flag, so whatever shows or
    // hides Disable also decides whether a click counts.
    if (pvp_ui::IsShown(Disable) || slot == nullptr || !_pvpData)
        return;
    // An attack line-up that isn't ready ends in a notice, and no click event goes out.
    if (!_pvpData->IsBattleReady())
    {
        auto popup = std::make_shared<Msg_Popup>();
        popup->Text = TextManager::Instance().GetText("ui_pvp_guide_notice");
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_OK, engine::Payload(popup));
        return;
    }
    // Sends just the position. UIPvP3vs3EnemySlot::OnMessage looks the opponent up again, so the
    // fight uses the list as it stands at that moment.
    SendMessageImmediate(MessageID::Event_PvP3vs3_Click_Fight, slot->Index);
}

// The editor's opponent panel -----------------------------------------------------------------

void UIPvP3vs3TeamEnemyInfo::AwakeImpl()
{
    MessageListener::AwakeImpl();
    kit::Show(Window, false);
}

void UIPvP3vs3TeamEnemyInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (MessageID id : {MessageID::Event_PvP3vs3Team_EnemyTeamInfo, MessageID::Event_PvP3vs3Team_SelectedTeamSlot,
                         MessageID::Event_PvP3vs3Team_SelectedTeamSubSlot})
        AddListener(id);
}

void UIPvP3vs3TeamEnemyInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_PvP3vs3Team_EnemyTeamInfo:
        // The opponent is kept, because later slot selections redraw from it without sending it
        // again.
        _enemyData = data.As<Data_PvPEnemy>();
        Redraw();
        break;
    case MessageID::Event_PvP3vs3Team_SelectedTeamSlot:
        // Stored without a redraw; the new type takes effect with the next sub-slot or opponent
        // message, whose handlers call Redraw.
        _currentTeamType = data.ValueOr<int32_t>(0);
        break;
    case MessageID::Event_PvP3vs3Team_SelectedTeamSubSlot:
        _currentTeamSlot = data.ValueOr<int32_t>(0);
        Redraw();
        break;
    default:
        break;
    }
}

void UIPvP3vs3TeamEnemyInfo::Redraw()
{
    // Hidden first, so the early return below leaves the panel closed.
    kit::Show(Window, false);
    // Type 0 stands for the attack teams, the only ones this panel accompanies.
    if (!_enemyData || _currentTeamType != 0)
        return;
    kit::Show(Window, true);
    const auto& teams = _enemyData->Teams();
    if (_currentTeamSlot < 0 || static_cast<size_t>(_currentTeamSlot) >= teams.size() || !teams[static_cast<size_t>(_currentTeamSlot)])
        return;
    const Data_PvPEnemy::BattleTeamInfo& team = *teams[static_cast<size_t>(_currentTeamSlot)];
    if (UICommonTeamInfo* info = TeamInfo.Get())
    {
        // Runs over the panel's slots rather than the team's members: with four slots and three
        // members, the fourth is blanked and doesn't keep a member of the team shown before.
        for (size_t k = 0; k < info->InfoSlots.size(); ++k)
        {
            const auto valkyrie = k < team.Valkyries.size() ? team.Valkyries[k] : nullptr;
            if (!valkyrie)
            {
                info->SetBlank(static_cast<int>(k));
                continue;
            }
            const Data_Character_Valkyrie& v = *valkyrie;
            // The leader is found by comparing ids with the team's LeaderID. The last argument,
            // where the ranker popup passes a member's Upgrade, is 0 here.
            info->Set(static_cast<int>(k), v.Level, static_cast<int>(v.Grade()), v.Awaken, v.Rebirth,
                      v.ResourceKey().value_or(""), v.Skin, v.ID() == team.LeaderID, 0);
        }
        // Goes through the shared rule, since a team may have no formation row.
        pvp3vs3_rules::ShowFormation(*info, team.FormationID, team.FormationLevel);
    }
    kit::SetText(TeamPower, GameUtil::ToPowerText(team.Power));
}

// The ranker popup ----------------------------------------------------------------------------

void UIPvP3vs3_Ranking_EnemyTeamInfo::Set(int32_t number, const UIPvP_Ranking_ListItem::Info::TeamInfo& team)
{
    kit::SetText(Number, GameUtil::ToNumberText(number));
    std::string label = TextManager::Instance().GetText("ui_team_number");
    try
    {
        // The pattern comes from the text table at run time, so it can't be checked at compile
        // time. "Team {}" with number 2 gives "Team 2"; a malformed pattern throws before the
        // assignment, and the label keeps the raw text.
        label = fmt::format(fmt::runtime(label), number);
    }
    catch (const fmt::format_error&)
    {
    }
    kit::SetText(TeamNumber, label);
    kit::SetText(Power, GameUtil::ToPowerText(team.TeamPower));
    std::shared_ptr<UIPvP_Ranking_ListItem::Info::CharacterInfo> leader;
    // Takes the first member flagged as leader and skips empty entries; a team without one gets
    // its portrait hidden below.
    for (const auto& member : team.CharacterInfos)
        if (member && member->Leader)
        {
            leader = member;
            break;
        }
    if (leader)
        ShowPicture(UserImage, ResourceLoad::GetCharacterPotraitImage(leader->ResourceKey, leader->Skin));
    else if (engine::ui::Image* image = UserImage.Get())
        image->GameObject().SetActive(false);
    if (UICommonTeamInfo* info = CommonTeamInfo.Get())
    {
        for (size_t k = 0; k < info->InfoSlots.size(); ++k)
        {
            const auto member = k < team.CharacterInfos.size() ? team.CharacterInfos[k] : nullptr;
            if (!member)
            {
                info->SetBlank(static_cast<int>(k));
                continue;
            }
            info->Set(static_cast<int>(k), member->Level, member->Grade, member->Awaken, member->Rebirth,
                      member->ResourceKey, member->Skin, member->Leader, member->Upgrade);
        }
        // Passes the formation image the ranking info already carries, so no table lookup by id is
        // needed, unlike in the editor panel.
        info->SetFormationInfo(team.FormationImage, team.FormationLevel);
    }
}

void UIPvP3vs3_Ranking_EnemyRankInfo::AwakeImpl()
{
    UIBase::AwakeImpl();
    for (const auto& back : RankBacks)
        kit::Show(back, false);
    kit::Show(Window, false);
}

void UIPvP3vs3_Ranking_EnemyRankInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_PvP3vs3_RankingEnemyInfo);
}

void UIPvP3vs3_Ranking_EnemyRankInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // A payload that yields no ranking info leaves the popup as it was.
    if (msgID == MessageID::Event_PvP3vs3_RankingEnemyInfo)
        if (const auto info = data.As<UIPvP_Ranking_ListItem::Info>())
            Show(*info);
}

void UIPvP3vs3_Ranking_EnemyRankInfo::Show(const UIPvP_Ranking_ListItem::Info& info)
{
    kit::Show(Window, true);
    // Turns the rank into an index of RankBacks: ranks 1 to 3 give 0 to 2, and anything else, such
    // as 15 or 0, gives 3, the back without a medal.
    const size_t medal = info.Rank >= 1 && info.Rank <= 3 ? static_cast<size_t>(info.Rank - 1) : 3;
    for (size_t i = 0; i < RankBacks.size(); ++i)
        kit::Show(RankBacks[i], i == medal);
    // The number is written only for ranks outside the first three; for those the medal back alone
    // tells the rank.
    if (medal == 3)
        kit::SetText(Ranking, GameUtil::ToNumberText(info.Rank));
    // A team absent from the info counts as power 0, so the card can be filled for a player with
    // fewer than three teams.
    const auto power = [&info](size_t k) { return k < info.TeamInfos.size() ? info.TeamInfos[k].TeamPower : 0; };
    if (auto* card = PvPUserInfo.Get())
        card->Set(info.UserName, info.GuildName, info.UserLevel, power(0), power(1), power(2), info.UserGrade,
                  info.UserRating);
    // Stops at the shorter of the two lists; team numbers start at 1, so index 0 is shown as team
    // 1.
    for (size_t n = 0; n < TeamInfos.size() && n < info.TeamInfos.size(); ++n)
        if (auto* team = TeamInfos[n].Get())
            team->Set(static_cast<int32_t>(n + 1), info.TeamInfos[n]);
}

void UIPvP3vs3_Ranking_Enemy_Button_Close::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}
