/*
 * Fills the awakening tab with the step from the heroine's current awakening to the next one. User
 * data and heroine data arrive separately, and Draw writes nothing until both are held. Draw
 * leaves the next step in _next, which DrawNotice reads again after a language change, so only the
 * notice is rewritten then.
 */
#include "heroine/UICharacterInfo_Upgrade_Awaken.h"

#include <charconv>
#include <utility>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "heroine/UICharacterInfo_SkillTab.h"
#include "heroine/UICharacterInfo_UpgradeParts.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "tables/Table_Advancement.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIMaterialString.h"
#include "ui/kit/Helpers.h"

namespace
{

using upgrade_tab::ListenHeroine;
using upgrade_tab::Materials;
using upgrade_tab::TakeHeroine;
using upgrade_tab::TakeUser;

} // namespace

void UICharacterInfo_Upgrade_Awaken::AddMessageListener()
{
    UIBase::AddMessageListener();
    ListenHeroine(*this);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UICharacterInfo_Upgrade_Awaken::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (TakeUser(msgID, data, _userData) || TakeHeroine(msgID, data, _valkyrie))
        Draw();
    else if (msgID == MessageID::Event_TextManager_ChangedLanguage)
        DrawNotice();
}

void UICharacterInfo_Upgrade_Awaken::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Upgrade_Awaken::Draw()
{
    // Cleared first, so that after an early return below a language change finds no step and
    // leaves the notice alone.
    _next = nullptr;
    if (!_userData || !_valkyrie)
        return;
    // Awaken 2 looks up steps 2 and 3. If either lookup comes back empty, the labels and slots
    // keep what they showed.
    const auto current = upgrade_tab::StepOf(_valkyrie->Awaken);
    const auto next = upgrade_tab::StepOf(_valkyrie->Awaken + 1);
    if (!current || !next)
        return;
    std::string problem;
    const auto cost = upgrade_tab::CostOf(*_valkyrie, &problem);
    if (!problem.empty() && problem != _reported)
        engine::Log::Error(problem);
    // Stored even when empty: a problem that goes away and then returns is logged again, while one
    // that persists over several redraws is not.
    _reported = problem;
    if (!cost)
        return;
    _next = next;
    if (engine::ui::Text* label = PrevLevel.Get())
        label->SetText(GameUtil::ToLevelText(current->max_level));
    if (engine::ui::Text* label = NextLevel.Get())
        label->SetText(GameUtil::ToLevelText(next->max_level));
    const auto materials = Materials(*cost);
    for (size_t i = 0; i < materials.size(); ++i)
    {
        // Slots and counts are bounded separately, so a template with fewer of either shows the
        // first materials and skips the rest.
        if (i < MaterialSlots.size())
            skill_tab::ShowItem(MaterialSlots[i], materials[i].itemID);
        if (i < MaterialValues.size())
            skill_tab::ShowCount(MaterialValues[i], materials[i].count, _userData->GetItemCount(materials[i].itemID));
    }
    DrawNotice();
}

void UICharacterInfo_Upgrade_Awaken::DrawNotice()
{
    if (engine::ui::Text* notice = AwakenNotice.Get(); notice != nullptr && _next)
        notice->SetText(
            TextManager::Instance().GetText("ui_awaken_open_ability_" + std::to_string(_next->advancement_id)));
}
