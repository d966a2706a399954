/*
 * Shows one rank's explanation at the current and the next level. A new skill starts at rank 1 and
 * a tab click changes the rank; both go through the same method, which requests the texts by
 * message and fills the labels from callbacks.
 */
#include "heroine/UICharacterInfo_Skill_Popup_Explain.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/TextManager.h"
#include "records/Msg_BattleSkill.h"
#include "ui/kit/Helpers.h"

void UICharacterInfo_Skill_Popup_Explain::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_CharacterInfo_Skill_SetUpgradePopup_Rank);
    AddListener(MessageID::Event_CharacterInfo_Skill_SetUpgradePopup_ClickRank);
}

void UICharacterInfo_Skill_Popup_Explain::OnMessage(MessageID msgID, MessageListener* sender,
                                                    const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_CharacterInfo_Skill_SetUpgradePopup_Rank)
    {
        if (auto skill = data.As<Data_Skill>())
        {
            _skill = std::move(skill);
            ShowRank(1);
        }
    }
    else if (msgID == MessageID::Event_CharacterInfo_Skill_SetUpgradePopup_ClickRank)
    {
        // Tabs send a 0-based index while ranks start at 1, so index 2 shows rank 3.
        if (const int32_t* index = data.As<int32_t>())
            ShowRank(*index + 1);
    }
}

void UICharacterInfo_Skill_Popup_Explain::ShowRank(int32_t rank)
{
    if (!_skill)
        return;
    const auto explication = _skill->GetSkillExplication(rank);
    // The callback may run after this method has returned, so it holds its own handle and checks
    // it before touching the labels, instead of capturing `this`.
    engine::Ref<UICharacterInfo_Skill_Popup_Explain> self(this);
    auto ask = [&](int32_t level, bool after) {
        auto request = std::make_shared<Msg_BattleGetSkillValue>();
        if (explication)
            request->SkillExplicationInfo = *explication;
        request->CharacterID = _skill->CharacterID;
        request->SkillID = _skill->ID();
        request->SkillLevel = level;
        request->SkillRank = rank;
        request->Callback = [self, after](const std::string& text) {
            if (auto* explain = self.Get())
                kit::SetText(after ? explain->After : explain->Before, text);
        };
        SendMessage(MessageID::Call_Info_GetSkillValue, engine::Payload(request));
    };
    // Level 4 asks for levels 4 and 5. At the maximum there is no next level to ask for, so a
    // fixed text takes its place.
    ask(_skill->Level, false);
    if (_skill->IsMaxLevel())
        kit::SetText(After, TextManager::Instance().GetText("ui_skill_lv_max"));
    else
        ask(_skill->Level + 1, true);
}
