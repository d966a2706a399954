/*
 * Carries the behaviour shared by the player cards and by the two action buttons of an opponent
 * slot. A button finds its opponent by using the slot's Index in the model's enemy list, and
 * covers itself when that enemy is not enabled. The cover also gates the click, so UpdateDisable
 * has to run when the model, an arena reply or the shown button changes. A click that passes is
 * logged and sent on with the slot index.
 */
#include "pvp/UIPvPOpponents.h"

#include <fmt/format.h>

#include "analytics/GameAnalyticsManager.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "model/Data_PvP.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_User.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvPEnemySlot.h"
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
    // The group is touched only on cards that have a guild label.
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
    // Stops at three, the length of powers, or earlier when the card has fewer texts.
    for (size_t k = 0; k < TeamPowerTexts.size() && k < 3; ++k)
    {
        std::string label = texts.GetText("ui_team_number");
        // The label is a run-time format string from the text table, so its errors appear only
        // here. A label "Team {}" becomes "Team 1" for k = 0; one that cannot be formatted stays
        // as it is, and the power is still appended.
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

void UIPvPEnemySlot_Button::OnEnable()
{
    UIButtonBase::OnEnable();
    // The slot shows one of its two buttons at a time: the one it shows draws its cover now.
    UpdateDisable();
}

void UIPvPEnemySlot_Button::UpdateDisable()
{
    const UIPvPEnemySlot* slot = Slot.Get();
    // A negative index must be turned away before the cast to size_t below, which would make it a
    // huge number.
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
    // A null entry hides the cover, just as an enabled enemy does.
    kit::Show(Disable, enemy && !enemy->IsEnable());
}

void UIPvPEnemySlot_Button::OnClickImpl()
{
    const UIPvPEnemySlot* slot = Slot.Get();
    // A covered button sends neither the analytics event nor the click message.
    if (pvp_ui::IsShown(Disable) || slot == nullptr)
        return;
    GameAnalyticsManager::Instance().DesignEvent("PvP", AnalyticsName(), PositionName(slot->Index), "");
    SendMessageImmediate(ClickMessage(), slot->Index);
}
