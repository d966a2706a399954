/*
 * Fills one side's panel of the loading curtain from a single loading message that carries both
 * sides. `Ally` decides which half of the message the panel shows, yet each panel reads both
 * powers, because the strike marker depends on the comparison. Name, grade and power come first,
 * then the heroines are dealt out to the leader's frame and the numbered frames, whose leftovers
 * are hidden.
 */
#include "pvp/UIPVP3vs3Loading_Team.h"

#include <memory>
#include <string>

#include "core/Msg_PvPBattleLoading.h"
#include "game/GameUtil.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Heroine.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPVP3vs3Loading_Portrait.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

void UIPVP3vs3Loading_Team::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != ID::Event_PvPBattle_LoadingInfo)
        return;
    const auto info = data.As<Msg_PvPBattleLoading>();
    if (!info)
        return;
    // The casts bring both sides to their common base, so the heroine loop below serves either
    // one.
    const Data_Team_Heroine* team = Ally ? static_cast<const Data_Team_Heroine*>(info->Ally.get())
                                         : static_cast<const Data_Team_Heroine*>(info->Enemy.get());
    const int32_t allyPower = info->Ally ? info->Ally->Power() : 0;
    const int32_t enemyPower = info->Enemy ? info->Enemy->Power() : 0;
    // Equal powers give the player the first strike.
    const bool allyFirst = allyPower >= enemyPower;
    // The enemy panel negates the same comparison, so the two panels never claim the first strike
    // together: at 5000 against 5000 the ally panel gets true and the enemy panel false.
    const bool first = Ally ? allyFirst : !allyFirst;
    kit::Show(Offence, first);
    kit::Show(Deffence, !first);

    std::string name;
    int32_t grade = 0;
    if (Ally)
    {
        name = info->UserData ? info->UserData->UserName() : std::string();
        grade = info->UserGrade;
    }
    else if (info->EnemyUser)
    {
        name = info->EnemyUser->Name;
        grade = info->EnemyUser->Grade;
    }
    pvp_ui::SetPlainLabel(Name, name);
    pvp_ui::SetGradeIcon(RankGradeIcon, grade);
    kit::SetText(Power, GameUtil::ToPowerText(Ally ? allyPower : enemyPower));

    // Next free frame in `Portraits`. It advances only for a drawn heroine who is not the leader,
    // so neither the leader nor an ID without a heroine leaves a gap: IDs 5, 7, 9 with leader 7
    // put 5 in frame 0 and 9 in frame 1.
    size_t next = 0;
    if (team != nullptr)
    {
        const auto heroines = team->Valkyries();
        for (const int32_t id : team->ValkyrieIDs())
        {
            std::shared_ptr<Data_Character_Valkyrie> heroine;
            for (const auto& h : heroines)
                if (h && h->ID() == id)
                {
                    heroine = h;
                    break;
                }
            if (!heroine)
                continue;
            if (id == team->LeaderID())
            {
                if (auto* frame = LeaderPortraits.Get())
                    frame->Set(heroine);
            }
            else if (next < Portraits.size())
            {
                if (auto* frame = Portraits[next].Get())
                    frame->Set(heroine);
                ++next;
            }
        }
    }
    for (; next < Portraits.size(); ++next)
        if (auto* frame = Portraits[next].Get())
            frame->Set(nullptr);
}
