/*
 * Drives one side's health bar in three stages. AwakeImpl measures the full width and hides the
 * window, the ready message picks the team, name and portrait, and the encounter shows the window
 * and starts the timed refresh in Update. Each refresh recomputes the width from the team's
 * current hit points, so no damage message is needed.
 */
#include "pvp/UIPvPBattleTeamHpBar.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/BattlePvPRound.h"
#include "records/Msg_BattleStageReady.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"

using ID = MessageID;

void UIPvPBattleTeamHpBar::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // The template's width must be read before SetWidth(0) below overwrites it; read afterwards,
    // it would be 0 and the bar would never grow.
    if (engine::GameObject* bar = HpBar.Get())
        _barWidth = engine::ui::RectTransform::Of(*bar).SizeDelta().x;
    SetWidth(0.0f);
    if (engine::GameObject* window = Window.Get())
        window->SetActive(false);
}

void UIPvPBattleTeamHpBar::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(ID::Call_PvPBattle_Ready);
    AddListener(ID::Event_Battle_Encounter);
}

void UIPvPBattleTeamHpBar::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_PvPBattle_Ready:
        if (const auto ready = data.As<Msg_BattlePvPReady>())
            OnReady(*ready);
        break;
    case ID::Event_Battle_Encounter:
        if (engine::GameObject* window = Window.Get())
            window->SetActive(true);
        // The bar shows the team's share at once rather than growing to the full width first.
        SetWidth(Fraction() * _barWidth);
        _updateCheck = true;
        // Starts the wait afresh, so the first timed refresh comes a full delay after the width
        // set here.
        _updateDelayCheck = 0.0f;
        break;
    default: break;
    }
}

void UIPvPBattleTeamHpBar::OnReady(const Msg_BattlePvPReady& ready)
{
    // The bar follows the team chosen here until the next ready message replaces it. Only the
    // field for this bar's side is filled, and Fraction depends on that.
    const BattlePvPRoundTeams teams = PvPRoundTeams(ready);
    std::shared_ptr<Data_Character_Valkyrie> leader;
    if (Ally)
    {
        _targetTeam = teams.Ally;
        leader = _targetTeam ? _targetTeam->Leader() : nullptr;
    }
    else
    {
        _enemyTeam = teams.Enemy;
        leader = _enemyTeam ? _enemyTeam->Leader() : nullptr;
    }
    if (engine::ui::Text* name = UserName.Get())
    {
        // Players' names are shown as they stand, markup and all.
        name->SetRichText(false);
        name->SetText(Ally ? ready.AllyUserName : ready.EnemyUserName);
    }
    if (engine::ui::Image* portrait = LeaderIamge.Get())
    {
        // Without a leader no sprite is looked up, and the portrait is hidden, as it is when the
        // sprite cannot be applied.
        const bool shown =
            leader && ui_sprite::Apply(*portrait, ResourceLoad::GetCharacterPotraitImage(
                                                      leader->ResourceKey().value_or(std::string()), leader->Skin));
        portrait->GameObject().SetActive(shown);
    }
}

// `_targetTeam` wins whenever it is set, so `Ally` must not change once a ready message has been
// handled. The casts give both team types a common base, which the conditional needs.
float UIPvPBattleTeamHpBar::Fraction() const
{
    const Data_Team_Heroine* team = _targetTeam ? static_cast<const Data_Team_Heroine*>(_targetTeam.get())
                                                : static_cast<const Data_Team_Heroine*>(_enemyTeam.get());
    if (team == nullptr)
        return 0.0f;
    const int32_t maxHp = team->MaxHp();
    // A team without hit points (or with a heroine driven below zero) must not give the bar
    // an endless or negative width.
    if (maxHp <= 0)
        return 0.0f;
    // 1500 of 6000 hit points give 0.25, which on a bar 400 wide sets a width of 100. The cast to
    // float comes before the division, as whole numbers would give 0.
    return std::clamp(static_cast<float>(team->CurrentHp()) / static_cast<float>(maxHp), 0.0f, 1.0f);
}

void UIPvPBattleTeamHpBar::Update()
{
    MessageListener::Update();
    if (!_updateCheck)
        return;
    _updateDelayCheck += engine::Time::DeltaTime();
    // The timer restarts from 0 and drops the surplus: with frames of 0.2 s the bar refreshes on
    // the third, at 0.6 s, and the next wait is again a full one.
    if (_updateDelayCheck > UpdateDelay)
    {
        SetWidth(Fraction() * _barWidth);
        _updateDelayCheck = 0.0f;
    }
}

void UIPvPBattleTeamHpBar::SetWidth(float width)
{
    if (engine::GameObject* bar = HpBar.Get())
    {
        engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(*bar);
        // Only the width changes; the current height is read back and kept.
        rect.SetSizeDelta({width, rect.SizeDelta().y});
    }
}
