#pragma once
// The info bar that floats over a unit's head.

#include <cstdint>
#include <vector>

#include "battle/view/unit/UIBattleCharacterInfoBar.h"

/// The floating bar of every unit but main and raid bosses: a normal frame and a taller shield
/// frame, condition icons on pages of six that take turns every half second of game time, the
/// unit's level and, for heroines, one mark per rebirth.
class UIBattleCharacterInfoBar_Normal : public UIBattleCharacterInfoBar
{
public:
    static constexpr int32_t MaxConditionPageChild = 6;
    static constexpr float ConditionPageChangeIterval = 0.5f;
    static constexpr float RebirthMarkHeight = 20.0f;

    engine::Ref<engine::GameObject> NormalBarWindow;
    engine::Ref<engine::GameObject> ShieldBarWindow;
    engine::Ref<UIBattleHpBar> HpBar1;
    engine::Ref<UIBattleHpBar> HpBar2;
    engine::Ref<UIBattleHpBar> ShieldBar;
    std::vector<engine::Ref<engine::GameObject>> ConditionPageList;
    engine::Ref<engine::GameObject> RebirthMarks; // optional

    int32_t CurrentConditionPage() const { return _currentConditionPage; }
    bool RotationCondition() const { return _rotationCondition; }

    void SetShiledWindow(bool enable);
    void UpdateShieldValue(const std::shared_ptr<CharacterCondition_Base>& condition);
    void UpdateBarPosition(bool enable);
    void AllOffConditionPage();
    void RotationConditionpage();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void SetCharacterImpl(BattleCharacter* character) override;
    void ConditionAppyImpl(const std::shared_ptr<CharacterCondition_Base>& condition) override;
    void ConditionUnappliedImpl(const std::shared_ptr<CharacterCondition_Base>& condition) override;
    void UpdateConditionPage() override;
    void LateUpdateImpl() override;

private:
    bool PageHasIcons(size_t page) const;

    bool _rotationCondition = false;
    int32_t _currentConditionPage = 0;
    float _rotationConditionCheckDuration = 0.0f;
    float _shieldUIYDiff = 0.0f;
    bool _shieldApplied = false;
    engine::Vector2 _originRebirthMarksLocalPosition;
    engine::Vector2 _originConditionWindowLocalPosition;
    engine::Vector2 _moveConditionWindowLocalPosition;
};
