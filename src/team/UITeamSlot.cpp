/*
 * Shows one team of the user and lets the player select or rename it. ReadTeam fetches the team at
 * Index and Draw renders it, or the locked look when there is none. A click only sends
 * Event_Team_SelectedTeamSlot; the highlight follows when that message reaches OnMessage, where
 * the other slots drop theirs. While selected, the slot also mirrors the power and the gaps of the
 * team being edited. A submitted name passes the checks of OnEndEditName before it is sent.
 */
#include "team/UITeamSlot.h"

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
#include "model/UITeamWindowRecords.h"

namespace
{

using TeamInfo = UITeamWindowRecords::TeamInfo;

/// `text` without the blanks around it.
std::string Trimmed(const std::string& text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    // For "  Ab " (size 5) first stops at 2 and last at 4, giving substr(2, 2), which is "Ab".
    // Text of blanks alone moves first up to last, so the result is empty, and OnEndEditName then
    // restores the old name.
    size_t first = 0;
    size_t last = text.size();
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

} // namespace

// A team slot ---------------------------------------------------------------------------------

void UITeamSlot::AwakeImpl()
{
    UIBase::AwakeImpl();
    if (auto* input = TeamNameInput.Get())
    {
        // The listener holds a Ref and looks the slot up at each submit, so nothing is called once
        // Get returns null.
        engine::Ref<UITeamSlot> self(this);
        input->OnSubmit().AddListener(
            [self](const std::string& text)
            {
                if (auto* slot = self.Get())
                    slot->OnEndEditName(text);
            });
    }
    // Names come from the server: shown as typed, never as markup.
    for (const auto& label : {TeamName, TeamNameInput_Text})
        if (auto* l = label.Get())
            l->SetRichText(false);
}

void UITeamSlot::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Team_SelectedTeamSlot);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
    AddListener(MessageID::Event_InfoUpdate_AllyTeam);
    AddListener(MessageID::Event_Team_UpdateTeamInfo);
}

void UITeamSlot::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    ReadTeam();
}

void UITeamSlot::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    // Only the power is refreshed here; the team itself is looked up again in ReadTeam.
    if (_teamData)
        kit::SetText(TeamPower, GameUtil::ToPowerText(_teamData->Power()));
}

void UITeamSlot::ReadTeam()
{
    _teamData = _userData ? _userData->GetTeamByIndex(Index) : nullptr;
    Draw();
    if (auto* notice = ContentNotice.Get(); notice && _teamData)
    {
        notice->SetForceVisible(true);
        const auto& ids = _teamData->ValkyrieIDs();
        // Four entries alone are not enough: an id of 0 marks an empty place, so {11, 12, 0, 14}
        // warns just as a list of three ids does.
        SetWarning(ids.size() < 4 || std::find(ids.begin(), ids.end(), 0) != ids.end());
    }
}

void UITeamSlot::SetWarning(bool shown)
{
    if (auto* notice = ContentNotice.Get())
        notice->SetVisibleWarning(shown);
}

void UITeamSlot::Draw()
{
    if (!_teamData)
    {
        // A locked slot shows no warning.
        kit::Show(EnableWindow, false);
        kit::Show(SelectionWindow, false);
        kit::Show(LockWindow, true);
        SetWarning(false);
        return;
    }
    // The stored name is the baseline that OnEndEditName compares with and restores.
    _originTeamName = _teamData->Name();
    kit::SetText(TeamName, _originTeamName);
    if (auto* label = TeamName.Get())
        label->SetColor(EnableFontColor);
    kit::SetText(TeamPower, GameUtil::ToPowerText(_teamData->Power()));
    kit::Show(EnableWindow, true);
    kit::Show(LockWindow, false);
}

void UITeamSlot::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Team_SelectedTeamSlot:
        if (const int32_t* index = data.As<int32_t>())
        {
            _selected = *index == Index;
            // A locked slot can be the selected index, but its highlight stays hidden.
            kit::Show(SelectionWindow, _selected && _teamData);
            // Puts the stored name and power back, replacing a power figure that
            // Event_Team_UpdateTeamInfo showed for an edit.
            Draw();
        }
        break;
    case MessageID::Event_TextManager_ChangedLanguage: Draw(); break;
    case MessageID::Event_InfoUpdate_AllyTeam:
        // Without a user in the payload, the team is read again from the present one.
        if (auto user = data.As<Data_User>())
            _userData = user;
        ReadTeam();
        break;
    case MessageID::Event_Team_UpdateTeamInfo:
        // The edited team is taken to be the selected slot's, so the other slots ignore the
        // message. The figures come from the edit itself and leave _teamData untouched.
        if (auto team = data.As<TeamInfo>(); team && _selected && _teamData)
        {
            kit::SetText(TeamPower, GameUtil::ToPowerText(team->Power()));
            SetWarning(std::any_of(team->SlotList.begin(), team->SlotList.end(),
                                   [](const auto& slot) { return !slot || !slot->CharacterInfo; }));
        }
        break;
    default: break;
    }
}

void UITeamSlot::OnEndEditName(const std::string& text)
{
    const std::string name = Trimmed(text);
    // The field lies over the shown name and is emptied once a name is taken or restored,
    // so that what the player types next is the whole new name; a refused name stays in it.
    const auto clearInput = [this]
    {
        if (auto* input = TeamNameInput.Get())
            input->SetTextWithoutNotify({});
    };
    if (name.empty())
    {
        clearInput();
        kit::SetText(TeamName, _originTeamName);
        return;
    }
    // Compared after trimming, so blanks added around the current name cause no rename.
    if (name == _originTeamName)
    {
        clearInput();
        return;
    }
    if (SlangChecker(name).CheckSlang())
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowToast, kit::Text("ui_contain_slang"));
        return;
    }
    if (!GameUtil_Rules::CheckingEnableText(name))
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowToast, kit::Text("ui_change_name_error2"));
        return;
    }
    GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::Teams,
                                                 GameAnalyticsManager::Event2::NameChange,
                                                 "TeamNumber" + std::to_string(Index));
    auto message = std::make_shared<Msg_User_ChangedTeamName>();
    message->TeamIndex = Index;
    message->TeamName = name;
    // Taken over at once, without waiting for a reply, so submitting the same name again stops at
    // the comparison above.
    _originTeamName = name;
    clearInput();
    kit::SetText(TeamName, name);
    SendMessage(MessageID::Call_Team_ChangeTeamName, engine::Payload(message));
}

void UITeamSlot::OnClickSlot()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // A click on a selected or locked slot plays the sound but sends nothing.
    const bool selected = SelectionWindow.Get() && SelectionWindow.Get()->ActiveSelf();
    if (!selected && _teamData)
        SendMessage(MessageID::Event_Team_SelectedTeamSlot, Index);
}
