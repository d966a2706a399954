#pragma once
// Press and hold a unit during the player's team turn to open its detail screen.

#include <cstdint>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class BattleCharacter;
class BattleCharacterInfoBarController;

namespace engine
{
class GameObject;
}

/// Watches a press on the battlefield: held half a real second on one unit (found by a short
/// ray against the units' touch areas), it lifts the unit and its companion figures onto the
/// detail camera's layer at a fixed slot, moves the unit's info bar under the detail canvas
/// and opens the detail screen; when the screen hides, everything goes back. Only during the
/// player's own team turn, never in automatic play or while a card is dragged, and in the
/// tutorial only at the steps that show a unit's detail.
///
/// Heroines come without a touch area of their own, so each new heroine gets one the size of
/// her figure.
class BattleDetailInfoController : public MessageListener
{
public:
    static constexpr float ShowCheckSeconds = 0.5f;
    static constexpr float RayLength = 0.1f;
    static constexpr int UnitLayer = 16;
    static constexpr int InfoBarLayer = 18;
    static constexpr int DetailUnitLayer = 26;
    static constexpr int DetailInfoBarLayer = 27;
    /// The formation slot the lifted unit stands at.
    static constexpr int DetailSlotX = 4;
    static constexpr int DetailSlotY = 4;

    engine::Ref<engine::GameObject> DetailCamera;
    engine::Ref<engine::GameObject> DetailUICamera;
    engine::Ref<engine::GameObject> DetailUICanvas;
    engine::Ref<BattleCharacterInfoBarController> BarController;

    void OnPress();
    void OnRelease();

    BattleCharacter* SelectedCharacter() const { return _selectedCharacter.Get(); }
    engine::GameObject* SelectedCharacterHpBar() const { return _selectedCharacterHpBar.Get(); }
    bool IsChecking() const { return _checking; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    static bool TutorialAllowsDetail();
    static bool PressReachedBattlefield();
    static void AddTouchArea(BattleCharacter* unit);
    void ClearSelection();
    void Watch();
    void ShowDetail();
    void HideDetail();
    void SetDetailViewActive(bool on);

    bool _enable = false;
    engine::Ref<BattleCharacter> _selectedCharacter;
    engine::Ref<engine::GameObject> _selectedCharacterHpBar;
    int32_t _checkCharacterID = 0;
    float _showCheckTime = 0.0f;
    bool _checking = false;
    bool _autoPlay = false;
    bool _cardMoving = false;
    bool _detailShown = false;
    bool _turnEndedWhileShown = false; // the hold stays off after the screen hides
};
