/*
 * Steps the battle speed through three saved levels and applies it through TimeManager. Waking,
 * the delayed start and a click all go through UpdateSpeed, which reads the saved level into
 * _speed, sets the images and calls SetSpeed. An awakening skill can lower the applied speed
 * without changing _speed, so the end of a skill action can restore it.
 */
#include "battle/view/controls/UIBattle_Button_SpeedUp.h"

#include "records/Msg_BattleSkill.h"
#include "core/SaveManager.h"
#include "core/TimeManager.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "model/Data_Skill.h"
#include "ui/kit/Helpers.h"

namespace
{

using Type_Speed = UIBattle_Button_SpeedUp::Type_Speed;

using kit::Show;

/// The stored level; a value the setting should not hold plays at x1.
Type_Speed StoredSpeed()
{
    const int32_t stored = SaveManager::GetInt(SaveManager::Key::InGame_SpeedUp, 0);
    return stored == 1 ? Type_Speed::Speed2 : stored == 2 ? Type_Speed::Speed3 : Type_Speed::Normal;
}

} // namespace

// The level names are not multipliers: Speed2 plays at 1.4 and Speed3 at 1.8.
float UIBattle_Button_SpeedUp::SpeedFactor(Type_Speed speed)
{
    switch (speed)
    {
    case Type_Speed::Speed2: return 1.4f;
    case Type_Speed::Speed3: return 1.8f;
    case Type_Speed::Normal: break;
    }
    return 1.0f;
}

void UIBattle_Button_SpeedUp::AwakeImpl()
{
    MessageListener::AwakeImpl();
    Show(EnableImage1, false);
    Show(EnableImage2, false);
    _button = GameObject().GetComponentInChildren<engine::ui::Button>(true);
    // The callback holds an engine::Ref and tests it before use instead of relying on a bare this
    // pointer.
    if (engine::ui::Button* button = _button.Get())
        _clickListener = button->OnClick().AddListener([self = engine::Ref<UIBattle_Button_SpeedUp>(this)] {
            if (self)
                self->OnClick();
        });
    UpdateSpeed();
}

void UIBattle_Button_SpeedUp::OnDestroyImpl()
{
    MessageListener::OnDestroyImpl();
    // The button may be gone by now, and a zero id is treated as no listener to remove.
    if (engine::ui::Button* button = _button.Get(); button && _clickListener != 0)
        button->OnClick().RemoveListener(_clickListener);
}

void UIBattle_Button_SpeedUp::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Battle_ActionSkill);
    AddListener(MessageID::Event_Battle_SkillActionEnd);
}

void UIBattle_Button_SpeedUp::Start()
{
    MessageListener::Start();
    StartRoutine(UpdateAfterStart());
}

engine::Routine UIBattle_Button_SpeedUp::UpdateAfterStart()
{
    // Counted in real seconds, so the wait does not depend on the game speed being set here.
    co_await engine::WaitRealSeconds(StartUpdateDelay);
    UpdateSpeed();
}

void UIBattle_Button_SpeedUp::UpdateSpeed()
{
    _speed = StoredSpeed();
    Show(EnableImage1, _speed == Type_Speed::Speed2);
    Show(EnableImage2, _speed == Type_Speed::Speed3);
    SetSpeed(_speed);
}

void UIBattle_Button_SpeedUp::SetSpeed(Type_Speed speed)
{
    // After the first call _keepPauses is true, so later speed changes use the variant that keeps
    // pauses.
    if (_keepPauses)
        TimeManager::SetBaseSpeedKeepPause(SpeedFactor(speed));
    else
        TimeManager::SetBaseSpeed(SpeedFactor(speed));
    _keepPauses = true;
    // Boxed as the setting's number, which the battle sounds read.
    SendMessageImmediate(MessageID::Event_Battle_SetGameSpeedUp, engine::Payload(static_cast<int32_t>(speed)));
}

void UIBattle_Button_SpeedUp::OnClick()
{
    SendMessage(MessageID::Call_Audio_PlayFX, engine::Payload(Audio::ui_button));
    const Type_Speed next = _speed == Type_Speed::Normal   ? Type_Speed::Speed2
                            : _speed == Type_Speed::Speed2 ? Type_Speed::Speed3
                                                           : Type_Speed::Normal;
    // Saved before UpdateSpeed, which reads the level back from the setting; in the other order
    // the old level would be applied again.
    SaveManager::SetInt(SaveManager::Key::InGame_SpeedUp, static_cast<int32_t>(next));
    UpdateSpeed();
}

void UIBattle_Button_SpeedUp::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Battle_ActionSkill:
        // Only Speed3 is lowered, from 1.8 to 1.4; the slower levels play an awakening unchanged.
        // _speed stays Speed3, and so do the saved level and the images.
        if (const auto skill = data.As<Msg_BattleSkill>();
            skill && skill->SkillData && skill->SkillData->Type == Type_Skill::Awaken && _speed == Type_Speed::Speed3)
            SetSpeed(Type_Speed::Speed2);
        break;
    // Runs at the end of any skill action: after an awakening 1.4 returns to 1.8, otherwise the
    // current level is simply applied again.
    case MessageID::Event_Battle_SkillActionEnd: SetSpeed(_speed); break;
    default: break;
    }
}
