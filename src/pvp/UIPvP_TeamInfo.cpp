/*
 * Draws the player's attack and defense teams with their power. New user data and the replies to
 * three arena packets all lead to Take, which fetches the PvP data from the user data and redraws
 * both teams.
 */
#include "pvp/UIPvP_TeamInfo.h"

#include <cstdint>

#include "game/GameUtil.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvP.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "pvp/PvPWidgets.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonCharacterSlot.h"

namespace
{

// The slots drive the loop, not the team: members beyond the last slot are not drawn, and a null
// team gives power 0 and blank slots.
void DrawTeam(const std::shared_ptr<Data_Team_Valkyrie>& team, const std::vector<engine::Ref<UICommonCharacterSlot>>& slots,
              const engine::Ref<engine::ui::Text>& power)
{
    kit::SetText(power, GameUtil::ToPowerText(team ? team->Power() : 0));
    // When this is null, no slot gets the leader mark.
    const auto leader = team ? team->Leader() : nullptr;
    for (size_t i = 0; i < slots.size(); ++i)
    {
        UICommonCharacterSlot* slot = slots[i].Get();
        if (slot == nullptr)
            continue;
        // Null for an empty place and also for a character of another type.
        const auto valkyrie = team ? std::dynamic_pointer_cast<Data_Character_Valkyrie>(
                                         team->GetCharacterDataByIndex(static_cast<int32_t>(i)))
                                   : nullptr;
        if (!valkyrie)
        {
            // Cleared explicitly, so a member who left the team does not stay visible.
            slot->SetBlank();
            continue;
        }
        const Data_Character_Valkyrie& v = *valkyrie;
        // The mark follows this team's own leader only.
        slot->Set(v.Level, static_cast<int>(v.Grade()), v.Awaken, v.Rebirth, v.ResourceKey().value_or(""), v.Skin,
                  leader && leader->ID() == v.ID(), 0);
    }
}

} // namespace

void UIPvP_TeamInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIPvP_TeamInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // The reply serves only as a signal. Its contents are not read here, so the user data must
    // already hold the new teams when this runs.
    if (msgID == MessageID::Response_Net_Packet &&
        pvp_ui::IsReplyOf(data, {Network::PacketID::ArenaUser, Network::PacketID::ArenaTeams, Network::PacketID::ArenaBattleQuick}))
        Take(_userData);
}

void UIPvP_TeamInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = userData;
    Take(userData);
}

void UIPvP_TeamInfo::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = userData;
    Take(userData);
}

void UIPvP_TeamInfo::Take(const std::shared_ptr<Data_User>& userData)
{
    // User data without PvP data does not clear the stored record, so the last known teams stay on
    // show.
    if (userData && userData->PvPData())
        _pvpData = userData->PvPData();
    Redraw();
}

void UIPvP_TeamInfo::Redraw()
{
    if (!_pvpData)
        return;
    DrawTeam(_pvpData->AttackTeam, AttackTeam, AttactTeamPower);
    DrawTeam(_pvpData->DefenseTeam, DefenseTeam, DefenseTeamPower);
}
