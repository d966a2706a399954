/*
 * Shows one stored team in the list popup and hands it to the editor on a click. UpdateInfo reads
 * the team from the item's data and passes its four places and its formation to the shared team
 * display; OnClickImpl sends the same team on and pops the popup.
 */
#include "team/UITeam_List_ListItem.h"

#include "ui/kit/Helpers.h"

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_Base.h"
#include "ui/UICommonTeamInfo.h"

void UITeam_List_ListItem::AwakeImpl()
{
    UIListItemBase::AwakeImpl();
    // Team names come from the server: shown as typed, never as markup.
    if (auto* name = TeamName.Get())
        name->SetRichText(false);
}

void UITeam_List_ListItem::UpdateInfo()
{
    auto team = _data.As<Data_Team_Valkyrie>();
    if (!team)
        return;
    kit::SetText(TeamName, team->Name());
    kit::SetText(Power, GameUtil::ToPowerText(team->Power()));
    auto* info = CommonTeamInfo.Get();
    if (!info)
        return;
    // All four places are written each time, so nothing of an earlier team remains: with two
    // heroines, places 2 and 3 are set blank.
    const auto heroines = team->Valkyries();
    for (size_t i = 0; i < 4; ++i)
    {
        const auto heroine = i < heroines.size() ? heroines[i] : nullptr;
        if (!heroine)
            info->SetBlank(static_cast<int>(i));
        else
            info->Set(static_cast<int>(i), heroine->Level, static_cast<int>(heroine->Grade()), heroine->Awaken,
                      heroine->Rebirth, heroine->ResourceKey().value_or(std::string()), heroine->Skin,
                      heroine->ID() == team->LeaderID(), 0);
    }
    // A team without a formation shows neither icon nor level.
    const bool hasFormation = team->Formation != nullptr;
    for (const auto& part : {FormationIcon, FormationLevel})
        if (auto* o = part.Get())
            o->SetActive(hasFormation);
    // The formation is read only here, where it is known to exist.
    if (hasFormation)
        info->SetFormationInfo(team->Formation->IconName(), team->Formation->Level);
}

void UITeam_List_ListItem::OnClickImpl()
{
    // The team is posted before the pop; an item without a team just closes the popup.
    if (auto team = _data.As<Data_Team_Valkyrie>())
        SendMessage(MessageID::Event_TeamList_SelectedTeamData, engine::Payload(team));
    SendMessage(MessageID::Call_UI_Pop);
}
