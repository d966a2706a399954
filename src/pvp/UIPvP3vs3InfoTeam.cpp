/*
 * Draws the player's own arena card with standing, portrait and attack teams. The window waits for
 * the first user state reply, which sets _replied, shows it and draws. SetUserData only stores the
 * user, while UpdateUserData and a language change also redraw. Redraw reads everything anew from
 * the user's arena state and does nothing without it.
 */
#include "pvp/UIPvP3vs3InfoTeam.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "game/GameUtil.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "pvp/UIPvP3vs3LobbyParts.h"
#include "resources/ResourceLoad.h"
#include "team/UITeamWindow.h"
#include "ui/kit/Helpers.h"
#include "ui/RankText.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UISprite.h"

using pvp3_lobby_parts::PvPOf;
using pvp3_lobby_parts::SlotCount;

namespace
{

using Packet = Network::PacketID;

} // namespace

void UIPvP3vs3InfoTeam::Start()
{
    UIBase::Start();
    // The reply may come before Start; hiding the window then would remove a card already shown.
    if (!_replied)
        kit::Show(Window, false);
}

void UIPvP3vs3InfoTeam::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UIPvP3vs3InfoTeam::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Response_Net_Packet && pvp_ui::PacketIdOf(data) == Packet::GroupArenaUser)
    {
        _replied = true;
        kit::Show(Window, true);
        Redraw();
    }
    else if (msgID == MessageID::Event_TextManager_ChangedLanguage)
        Redraw();
}

void UIPvP3vs3InfoTeam::SetUserData(std::shared_ptr<Data_User> userData)
{
    // Stored without drawing, as the user state reply that opens the window also redraws.
    _userData = std::move(userData);
}

void UIPvP3vs3InfoTeam::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    Redraw();
}

void UIPvP3vs3InfoTeam::Redraw()
{
    const auto pvp = PvPOf(_userData);
    // The lines below use _userData without a test of their own and rely on this return.
    if (!pvp)
        return;
    pvp_ui::SetGradeIcon(RankGradeIcon, pvp->Grade);
    kit::SetText(Rank, rank_text::RankText(pvp->Rank));
    kit::SetText(Power, GameUtil::ToPowerText(pvp->AttackTeamPower()));
    kit::SetText(PvPPoint, GameUtil::ToPvPRatingText(pvp->Rating));
    pvp_ui::SetPlainLabel(UserName, _userData->UserName());
    if (engine::ui::Image* portrait = Portrait.Get())
    {
        const bool found = ui_sprite::Apply(*portrait, ResourceLoad::GetCharacterPotraitImage(
                                                           _userData->ProfileValkyrieImageKey(),
                                                           _userData->ProfileValkyrieSkin()));
        // Without a picture the portrait object is switched off, so an earlier image does not
        // linger; a later draw that finds one switches it on again.
        portrait->GameObject().SetActive(found);
    }
    // The shorter list sets the limit. Surplus team widgets, and those whose team is missing, keep
    // their last content.
    for (size_t i = 0; i < TeamInfos.size() && i < pvp->AttackTeams.size(); ++i)
    {
        UICommonTeamInfo* info = TeamInfos[i].Get();
        const auto& team = pvp->AttackTeams[i];
        if (info == nullptr || !team)
            continue;
        // A team without a formation is passed on as ID 0 at level 0.
        pvp3vs3_rules::ShowFormation(*info, team->Formation ? team->Formation->ID() : 0,
                                     team->Formation ? team->Formation->Level : 0);
        const auto leader = team->Leader();
        for (int slot = 0; slot < static_cast<int>(SlotCount); ++slot)
        {
            const auto valkyrie = std::dynamic_pointer_cast<Data_Character_Valkyrie>(team->GetCharacterDataByIndex(slot));
            // The cast gives null for an empty position and for a character of another type. The
            // slot is then blanked, or a member removed from the team would stay visible.
            if (!valkyrie)
            {
                info->SetBlank(slot);
                continue;
            }
            const Data_Character_Valkyrie& v = *valkyrie;
            // The leader is recognised by ID. In a team without one, the null test stops the
            // comparison and no slot is marked.
            info->Set(slot, v.Level, static_cast<int>(v.Grade()), v.Awaken, v.Rebirth, v.ResourceKey().value_or(""),
                      v.Skin, leader && leader->ID() == v.ID(), 0);
        }
    }
}
