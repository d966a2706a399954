#pragma once
// The common part of a unit's info bar: health, awakening gauge, condition icons and, for
// monsters, the preview of the cards placed for their next action.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class BattleCharacter;
class CharacterCondition_Base;
class Data_Card;
class UIBattleConditionIcon;
class UIBattleHpBar;

namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// A pure view of one unit: it reads the unit and reacts to battle messages, and never changes
/// battle state. Unbound it ignores every message; bound, it follows the unit and destroys
/// itself after the frame in which the unit is dead.
class UIBattleCharacterInfoBar : public MessageListener
{
public:
    /// Places the bar over its unit's head (each drawn frame does).
    void FollowHead();
    /// Puts `element` where the battle camera shows the world point `world`: a UI element at
    /// that screen point, its depth the point's (which orders the bars); outside a UI tree, or
    /// with no camera, at the point itself. The floating texts are placed the same way.
    static void PlaceOver(engine::GameObject& element, engine::Vector3 world);
    static constexpr float ConditionHeight = 24.0f;
    static constexpr int32_t ConditionColPerLine = 3;
    /// Real-time seconds of a gauge point's flash, and of the full-gauge effect.
    static constexpr float PointFlashDuration = 0.2f;
    static constexpr float FullGageFxDuration = 2.0f;

    engine::Ref<engine::GameObject> FullGageFx;
    engine::Ref<engine::GameObject> BarWindow;
    engine::Ref<engine::GameObject> ConditionWindow;
    engine::Ref<engine::GameObject> PrevCardsTransform; // optional
    engine::Ref<engine::GameObject> SkillGageWindow;
    engine::Ref<engine::GameObject> SkillGage;
    engine::Color NomalSkillGageColor = engine::Color::White();
    engine::Color FullSkillGageColor = engine::Color::White();
    /// The template name of a condition icon (an object with a UIBattleConditionIcon).
    std::string ConditionIconObject;
    engine::Ref<engine::ui::Text> Level; // optional

    BattleCharacter* Character() const { return _character.Get(); }
    /// The live icons, in the order their conditions were applied.
    std::vector<UIBattleConditionIcon*> ConditionIcons() const;
    UIBattleHpBar* CurrentHpBar() const { return _currentHpBar.Get(); }

    void SetCharacter(BattleCharacter* character);
    void SetEnableHpAndCondition(bool enable);
    void UpdatePrevCard(bool rankUpAndDownAction, bool rankUp);
    void UpdatePrevCardPos();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void LateUpdate() override;
    /// Over its unit's head, as drawn.
    void PrepareDraw() override;

    virtual void SetCharacterImpl(BattleCharacter* /*character*/) {}
    virtual void ConditionAppyImpl(const std::shared_ptr<CharacterCondition_Base>& /*condition*/) {}
    virtual void ConditionUnappliedImpl(const std::shared_ptr<CharacterCondition_Base>& /*condition*/) {}
    virtual void UpdateConditionPage() {}
    virtual void LateUpdateImpl() {}

    /// Shows the bar (when health and conditions are on) and the preview.
    void ShowBar();
    /// Local position of a UI element (its anchored position).
    static engine::Vector2 LocalPosition(const engine::Ref<engine::GameObject>& element);
    static void SetLocalPosition(const engine::Ref<engine::GameObject>& element, engine::Vector2 position);
    static void SetActive(const engine::Ref<engine::GameObject>& element, bool active);
    /// Makes `target` the bar that takes updates, carrying over what `other` draws.
    void TakeOverHpBar(UIBattleHpBar* target, const UIBattleHpBar* other);
    /// Draws a shield condition of the bound unit on `shieldBar`; other conditions change nothing.
    void DrawShield(UIBattleHpBar* shieldBar, const std::shared_ptr<CharacterCondition_Base>& condition) const;

    engine::Ref<BattleCharacter> _character;
    std::vector<engine::Ref<UIBattleConditionIcon>> _conditionIconList;
    engine::Ref<UIBattleHpBar> _currentHpBar;
    bool _headFixed = true;
    bool _enableHpAndCondition = true;

private:
    void ConditionAppy(const std::shared_ptr<CharacterCondition_Base>& condition);
    void ConditionUnapplied(const std::shared_ptr<CharacterCondition_Base>& condition);
    void ChangedAwakePoint(const engine::Payload& data);
    bool IsBoundMonster() const;

    int32_t _checkHP = 0;
    std::vector<std::shared_ptr<Data_Card>> _selectionCards;
    engine::Vector2 _prevCardsLocalPosition;
};
