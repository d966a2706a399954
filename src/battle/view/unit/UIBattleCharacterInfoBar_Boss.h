#pragma once
// The fixed boss bar of the battle HUD.

#include "battle/view/unit/UIBattleCharacterInfoBar.h"

/// Sits hidden in the HUD until a main or raid boss is created, then binds itself to it (a
/// later boss replaces an earlier one), shows its level and name, and fills its health from
/// empty when the monsters' entrance ends. Its icons sit straight in the condition window.
class UIBattleCharacterInfoBar_Boss : public UIBattleCharacterInfoBar
{
public:
    static constexpr float ShieldDiff = 12.0f;
    /// Seconds of game time the health takes to fill when the entrance ends.
    static constexpr float EntranceFillDuration = 0.5f;

    engine::Ref<engine::ui::Text> BossLevelText;
    engine::Ref<engine::ui::Text> BossNameText;
    engine::Ref<engine::GameObject> NormalBarWindow;
    engine::Ref<engine::GameObject> ShieldBarWindow;
    engine::Ref<UIBattleHpBar> HpBar1;
    engine::Ref<UIBattleHpBar> HpBar2;
    engine::Ref<UIBattleHpBar> ShieldBar;
    engine::Ref<engine::GameObject> AwakePointBar;
    engine::Ref<engine::GameObject> BossNameWindow;

    void SetShiledWindow(bool enable);
    void UpdateShieldValue(const std::shared_ptr<CharacterCondition_Base>& condition);
    void UpdateGageBack();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void ConditionAppyImpl(const std::shared_ptr<CharacterCondition_Base>& condition) override;
    void ConditionUnappliedImpl(const std::shared_ptr<CharacterCondition_Base>& condition) override;
    void UpdateConditionPage() override;

private:
    engine::Vector2 _originAwakePointBarLocalPosition;
    engine::Vector2 _originConditionWindowLocalPosition;
    engine::Vector2 _originBossNameLocalPosition;
    engine::Vector2 _shieldAwakePointBarLocalPosition;
    engine::Vector2 _shieldConditionWindowLocalPosition;
    engine::Vector2 _shieldBossNameLocalPosition;
};
