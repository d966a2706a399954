#pragma once
// The summon reveal popup "UIGachaReward".

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
}
} // namespace engine
class UIGachaReward_Slot;

/// Reveals the drawn heroines one slot after another, a slot every 0.1 s of game time while
/// the previous slot's clip plays (at once when it has already ended). Input stays locked
/// until 1 s of game time after the last reveal started; then the banner list hears that the
/// reveal is over (970). Should the game clock stand still, the real-time guard
/// `RevealGuard` releases the input and tells the list all the same.
class UIGachaReward : public UIBase
{
public:
    static constexpr float _intoDelay = 0.1f;
    static constexpr float _inputUnLockDelay = 1.0f;

    engine::Ref<engine::GameObject> Items;
    /// The template each slot is built from.
    std::string Slot;
    engine::Ref<engine::ui::Button> Button_Exit;
    /// Real seconds after the list arrived by which the input is released in any case.
    float RevealGuard = 6.0f;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::vector<engine::Ref<UIGachaReward_Slot>>& Slots() const { return _listSlot; }
    int CurrentAnimationIndex() const { return _curAnimationIndex; }
    bool IsReleased() const { return _released; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void Release();

    std::vector<engine::Ref<UIGachaReward_Slot>> _listSlot;
    int _curAnimationIndex = 0;
    float _deltaTime = 0.0f;
    bool _isInputLockSet = false;
    // After the last reveal started: game and real time gone by, and whether the fades began.
    float _afterLast = 0.0f;
    float _afterLastReal = 0.0f;
    bool _faded = false;
    float _sinceList = 0.0f;
    bool _released = false;
};
