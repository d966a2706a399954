/*
 * Draws one heroine of the team whose index Event_Team_SelectedTeamSlot carries. The handler looks
 * the team up in the user data, takes the heroine at Index and fills the texts, remembering her so
 * that a repeated message skips the redraw.
 */
#include "team/UITeamManagementTeamCharSlot.h"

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

// A heroine of the selected team --------------------------------------------------------------

void UITeamManagementTeamCharSlot::AwakeImpl()
{
    UIBase::AwakeImpl();
    kit::Show(CharacterImage, false);
}

void UITeamManagementTeamCharSlot::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Team_SelectedTeamSlot);
}

void UITeamManagementTeamCharSlot::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Team_SelectedTeamSlot)
        return;
    const int32_t* index = data.As<int32_t>();
    if (!index)
        return;
    const auto team = _userData ? _userData->GetTeamByIndex(*index) : nullptr;
    if (!team)
    {
        kit::Show(EnableWindow, false);
        return;
    }
    const auto heroines = team->Valkyries();
    // A team may hold fewer heroines than Index asks for: with three of them, Index 3 gives null.
    // The sign is checked first because a negative Index cast to size_t would become huge.
    const auto heroine =
        Index >= 0 && static_cast<size_t>(Index) < heroines.size() ? heroines[static_cast<size_t>(Index)] : nullptr;
    if (!heroine)
    {
        kit::Show(EnableWindow, false);
        // Forgetting her lets the same heroine pass the comparison below when she returns, which
        // shows the window again.
        _currentCharacterData.reset();
        return;
    }
    // Set before the early return, since the leader can change while the heroine here stays the
    // same.
    kit::Show(LeaderMark, heroine->ID() == team->LeaderID());
    if (heroine == _currentCharacterData)
        return;
    kit::Show(EnableWindow, true);
    kit::Show(CharacterImage, false);
    kit::SetText(CharacterGrade, GameUtil::ToAwakenText(heroine->Awaken));
    kit::SetText(CharacterPower, GameUtil::ToPowerText(heroine->Power));
    kit::SetText(CharacterName, heroine->Name());
    _currentCharacterData = heroine;
}
