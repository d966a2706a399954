/*
 * Shows the leader skill and the formation of the team being edited. Event_Team_UpdateTeamInfo
 * hands over the team, which is kept as a shared pointer; a language change or new user data then
 * redraws from that same object. Redraw rebuilds all of it from the slots each time, so no
 * separate state has to be kept in step.
 */
#include "team/UITeamTeamSettingTap.h"

#include "ui/kit/Helpers.h"

#include <algorithm>

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_User_ChangedTeamName.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/SlangChecker.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "model/UIStateInfoManager.h"
#include "ui/UICommonContentNotice.h"

namespace
{

using TeamInfo = UITeamWindowRecords::TeamInfo;

} // namespace

// The team tab panel --------------------------------------------------------------------------

void UITeamTeamSettingTap::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Team_UpdateTeamInfo);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UITeamTeamSettingTap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Team_UpdateTeamInfo)
    {
        // A message without a team keeps the last one and still redraws it.
        if (auto team = data.As<TeamInfo>())
            _currentTeamInfo = team;
        Redraw();
    }
    else if (msgID == MessageID::Event_TextManager_ChangedLanguage)
        Redraw();
}

void UITeamTeamSettingTap::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    Redraw();
}

void UITeamTeamSettingTap::Redraw()
{
    // User data or a language change can come before the first team does.
    if (!_currentTeamInfo)
        return;
    std::shared_ptr<Data_Character_Valkyrie> leader;
    int32_t filled = 0;
    // The first marked heroine counts as leader, but the loop runs on because the number of filled
    // slots is needed for the formation below.
    for (const auto& slot : _currentTeamInfo->SlotList)
        if (slot && slot->CharacterInfo)
        {
            ++filled;
            if (!leader && slot->CharacterInfo->Leader)
                leader = slot->CharacterInfo->ValkyrieData;
        }
    // Both are hidden first, so at most one shows afterwards; a team without a leader shows
    // neither.
    kit::Show(EnableLeaderSkill, false);
    kit::Show(LockLeaderSkill, false);
    if (!leader)
    {
        kit::SetText(LeaderSkillName, {});
        kit::SetText(LeaderSkillExplication, {});
    }
    else if (leader->IsEnableAbility(Type_OpenAbility_Awake::LeaderSkill))
    {
        kit::Show(EnableLeaderSkill, true);
        const auto& skill = leader->LeaderSkill;
        // A missing skill, or one without a name, gives an empty text.
        kit::SetText(LeaderSkillName, skill ? skill->Name().value_or(std::string()) : std::string());
        kit::SetText(LeaderSkillExplication, skill ? skill->Explication().value_or(std::string()) : std::string());
    }
    else
    {
        kit::Show(LockLeaderSkill, true);
        kit::SetText(LeaderSkillNotice,
                 kit::Format("ui_awken_limit_leaderskill",
                                              GameUtil_Rules::GetAwakeFromEnableAbility(
                                                  Type_OpenAbility_Awake::LeaderSkill)));
    }
    if (const auto& formation = _currentTeamInfo->Formation)
    {
        // The formation's effect is shown as applied only with four heroines: three filled slots
        // give "ui_unapplied".
        kit::SetText(FormationEffectName, formation->Name() + " <size=17.5>[" +
                                          kit::Text(filled == 4 ? "ui_apply" : "ui_unapplied") + "]</size>");
        kit::SetText(FormationEffectExplication, formation->Information());
    }
    else
    {
        kit::SetText(FormationEffectName, {});
        kit::SetText(FormationEffectExplication, {});
    }
}
