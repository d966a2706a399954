#include "pvp/UIPvPOpponents.h"

#include <fmt/format.h>

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_ReadyPvP_Set.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "model/Data_PvP.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "net/Packet_ArenaBattleQuick.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvPLobby.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Pvp_reward.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{

using Packet = Network::PacketID;

const char* PositionName(int32_t index)
{
    switch (index)
    {
    case 0: return "Left";
    case 1: return "Center";
    case 2: return "Right";
    default: return "Unknown";
    }
}

} // namespace

// The cards -------------------------------------------------------------------------------------

void UIPvPCardBase::Awake()
{
    for (const auto& text : TeamPowerTexts)
        kit::SetText(text, std::string());
    for (const auto& group : TeamPowers)
        kit::Show(group, false);
}

void UIPvPCardBase::SetNameAndGuild(const std::string& name, const std::string& guildname)
{
    pvp_ui::SetPlainLabel(Name, name);
    if (GuildName)
    {
        pvp_ui::SetPlainLabel(GuildName, guildname);
        kit::Show(GuildNameGroup, !guildname.empty());
    }
}

void UIPvPCardBase::SetTeamPowers(const int32_t (&powers)[3])
{
    for (const auto& group : TeamPowers)
        kit::Show(group, true);
    TextManager& texts = TextManager::Instance();
    for (size_t k = 0; k < TeamPowerTexts.size() && k < 3; ++k)
    {
        std::string label = texts.GetText("ui_team_number");
        try
        {
            label = fmt::format(fmt::runtime(label), k + 1);
        }
        catch (const fmt::format_error&)
        {
        }
        kit::SetText(TeamPowerTexts[k], label + " : " + GameUtil::ToPowerText(powers[k]));
    }
}

void UIPvP_Enemy_Info::Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power,
                           int32_t grade, int32_t rating)
{
    SetNameAndGuild(name, guildname);
    if (const auto row = pvp_rules::GradeRow(grade))
    {
        pvp_ui::SetIcon(RankGradeIcon, row->rank_resource);
        kit::SetText(GradeText, TextManager::Instance().GetText(row->rank_name));
    }
    kit::SetText(Level, GameUtil::ToLevelText(level));
    kit::SetText(TotalPowers, GameUtil::ToPowerText(power));
    kit::SetText(Point, GameUtil::ToPvPRatingText(rating));
}

void UIPvP_Enemy_Info::Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power1,
                           int32_t power2, int32_t power3, int32_t grade, int32_t rating)
{
    const int32_t powers[3] = {power1, power2, power3};
    SetTeamPowers(powers);
    SetNameAndGuild(name, guildname);
    pvp_ui::SetGradeIcon(RankGradeIcon, grade);
    kit::SetText(Level, GameUtil::ToLevelText(level));
    kit::SetText(TotalPowers, GameUtil::ToPowerText(power1 + power2 + power3));
    kit::SetText(GradeText, GameUtil::ToPvPRatingText(rating));
}

void UIPvPUserInfo::Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power,
                        int32_t grade, int32_t rating)
{
    SetNameAndGuild(name, guildname);
    pvp_ui::SetGradeIcon(RankGradeIcon, grade);
    kit::SetText(Level, GameUtil::ToLevelText(level));
    kit::SetText(TotalPowers, GameUtil::ToPowerText(power));
    kit::SetText(Rank, GameUtil::PvPGradeToText(grade));
    kit::SetText(Rating, GameUtil::ToPvPRatingText(rating));
}

void UIPvPUserInfo::Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power1,
                        int32_t power2, int32_t power3, int32_t grade, int32_t rating)
{
    const int32_t powers[3] = {power1, power2, power3};
    SetTeamPowers(powers);
    Set(name, guildname, level, power1 + power2 + power3, grade, rating);
}

// The slot --------------------------------------------------------------------------------------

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
        if (pvp_ui::IsReplyOf(data, {Packet::ArenaUser, Packet::ArenaEnemies, Packet::ArenaTeams, Packet::ArenaBattleQuick}))
            Redraw();
        break;
    case MessageID::Event_TextManager_ChangedLanguage:
        Redraw();
        break;
    case MessageID::Event_PvP_Click_Fight:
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
    if (Index < 0 || static_cast<size_t>(Index) >= pvp.Enemies.size())
    {
        kit::Show(Window, false);
        return;
    }
    const auto enemy = pvp.Enemies[static_cast<size_t>(Index)];
    if (!enemy)
        return;
    kit::Show(Window, true);
    pvp_ui::SetGradeIcon(RankGradeIcon, enemy->Grade);

    const std::string key = enemy->LeaderResourceKey();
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
    const int32_t enemyPower = team ? team->Power : 0;
    if (auto* card = PvPUserInfo.Get())
        card->Set(enemy->Name, enemy->GuildName, enemy->Level, enemyPower, enemy->Grade, enemy->Rating);

    const int32_t own = GameUtil_Rules::GetSweepCheckPower(pvp.AttackTeam ? pvp.AttackTeam->Power() : 0);
    kit::Show(SweepButton, own >= enemyPower);
    kit::Show(FightButton, own < enemyPower);
}

void UIPvPEnemySlot::Fight()
{
    const auto enemy = Enemy();
    if (!enemy)
        return;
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
    if (_userData->PvPTicket() < 1)
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackPvPTicket);
        return;
    }
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    SendMessageImmediate(MessageID::Call_UI_Push, std::string(pvp_window::QuickResult));
    auto packet = std::make_shared<Network::Packet_ArenaBattleQuick>();
    packet->RequestData()->enemy_id = enemy->UserID;
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
}

// The action buttons ----------------------------------------------------------------------------

void UIPvPEnemySlot_Button::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::Show(Disable, false);
}

void UIPvPEnemySlot_Button::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIPvPEnemySlot_Button::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Response_Net_Packet && pvp_ui::IsReplyOf(data, {OwnReply(), Packet::ArenaEnemies}))
        UpdateDisable();
}

void UIPvPEnemySlot_Button::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    UpdateDisable();
}

void UIPvPEnemySlot_Button_FightButton::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    UpdateDisable();
}

void UIPvPEnemySlot_Button::OnEnable()
{
    UIButtonBase::OnEnable();
    // The slot shows one of its two buttons at a time: the one it shows draws its cover now.
    UpdateDisable();
}

void UIPvPEnemySlot_Button::UpdateDisable()
{
    const UIPvPEnemySlot* slot = Slot.Get();
    if (slot == nullptr || slot->Index < 0)
        return;
    // A button first shown after the model arrived reads it from its slot.
    const auto& userData = _userData ? _userData : slot->UserData();
    if (!userData || !userData->PvPData())
        return;
    const auto& enemies = userData->PvPData()->Enemies;
    if (static_cast<size_t>(slot->Index) >= enemies.size())
        return;
    const auto& enemy = enemies[static_cast<size_t>(slot->Index)];
    kit::Show(Disable, enemy && !enemy->IsEnable());
}

void UIPvPEnemySlot_Button::OnClickImpl()
{
    const UIPvPEnemySlot* slot = Slot.Get();
    if (pvp_ui::IsShown(Disable) || slot == nullptr)
        return;
    GameAnalyticsManager::Instance().DesignEvent("PvP", AnalyticsName(), PositionName(slot->Index), "");
    SendMessageImmediate(ClickMessage(), slot->Index);
}

Network::PacketID UIPvPEnemySlot_Button_FightButton::OwnReply() const
{
    return Packet::ArenaBattleComplete;
}

MessageID UIPvPEnemySlot_Button_FightButton::ClickMessage() const
{
    return MessageID::Event_PvP_Click_Fight;
}

Network::PacketID UIPvPEnemySlot_Button_SweepButton::OwnReply() const
{
    return Packet::ArenaBattleQuick;
}

MessageID UIPvPEnemySlot_Button_SweepButton::ClickMessage() const
{
    return MessageID::Event_PvP_Click_Sweep;
}

// The quick result transition -------------------------------------------------------------------

namespace
{

engine::Routine NextFrame(std::function<void()> callback)
{
    co_await engine::WaitFrames(1);
    if (callback)
        callback();
}

} // namespace

void UIDirection_PvPQuickResult::ShowImpl(std::function<void()> callback)
{
    StartRoutine(NextFrame(std::move(callback)));
}

void UIDirection_PvPQuickResult::HideImpl(std::function<void()> callback)
{
    StartRoutine(NextFrame(std::move(callback)));
}
