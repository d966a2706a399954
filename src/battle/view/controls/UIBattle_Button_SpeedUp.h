#pragma once
// The battle HUD's speed button.

#include <cstdint>

#include "core/EnumName.h"
#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
}
} // namespace engine

/// Cycles the game speed x1 → x1.4 → x1.8 → x1, remembered in the per-user setting
/// InGame_SpeedUp, and drops x1.8 to x1.4 while an awakening skill plays (the setting stays).
/// Every application sets the base game speed and announces the speed level with
/// Event_Battle_SetGameSpeedUp, delivered at once so that the battle sounds follow in the
/// same frame.
///
/// Pauses: the button is made with its battle scene, before the scene's loading screen
/// pauses the game, and its first application closes every pause still open (the one a
/// previous round's result left, for one). Every later one (0.2 real seconds after the
/// start, a click, a skill's end) keeps the open pauses: the loading screen's, a skill
/// graph's and the pause window's stay until their owners resume them.
class UIBattle_Button_SpeedUp : public MessageListener
{
public:
#define GC_LIST_UIBattle_Button_SpeedUp_Type_Speed(X) X(Normal, 0) X(Speed2, 1) X(Speed3, 2)
    GC_NESTED_ENUM(Type_Speed, GC_LIST_UIBattle_Button_SpeedUp_Type_Speed);

    /// The real seconds after the start at which the stored speed is applied again.
    static constexpr float StartUpdateDelay = 0.2f;

    /// Shown at x1.4 and at x1.8.
    engine::Ref<engine::GameObject> EnableImage1;
    engine::Ref<engine::GameObject> EnableImage2;

    /// The game speed of a level: 1, 1.4 or 1.8.
    static float SpeedFactor(Type_Speed speed);

    /// Reads the stored speed, shows its image and applies it.
    void UpdateSpeed();
    void SetSpeed(Type_Speed speed);
    /// The click: the button sound, the next speed stored and applied.
    void OnClick();

    Type_Speed Speed() const { return _speed; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnDestroyImpl() override;

private:
    engine::Routine UpdateAfterStart();

    Type_Speed _speed = Type_Speed::Normal;
    bool _keepPauses = false; // false until the first application
    engine::Ref<engine::ui::Button> _button; // its own, found when it wakes
    int _clickListener = 0;
};
