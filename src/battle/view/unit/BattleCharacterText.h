#pragma once
// One floating text over a unit: a damage number, a healing amount, a condition name...

#include <string>

#include "records/Type_Text.h"
#include "core/EnumName.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class BattleCharacter;
class ObjectSpawnPool;

namespace engine
{
class GameObject;
namespace skeleton
{
class Animator;
}
namespace ui
{
class Text;
}
} // namespace engine

/// The component of every text template. Its motion belongs to the template's animated child;
/// once the motion has played through, the text goes back to its pool.
class BattleCharacterText : public engine::Component
{
public:
    // clang-format off
#define GC_LIST_BattleCharacterText_Type_StartPos(X) X(Head, 0) X(Body, 1)
    GC_NESTED_ENUM(Type_StartPos, GC_LIST_BattleCharacterText_Type_StartPos);
    // clang-format on

    /// The animated child: inactive while the text is not in use.
    engine::Ref<engine::skeleton::Animator> Animation;
    engine::Ref<engine::ui::Text> Text;
    Type_StartPos StartPos = Type_StartPos::Head;
    /// Follow the unit every frame while shown.
    bool Trace = false;

    bool Enabled() const { return _enable; }
    /// The unit the text shows over (null once the text is back in its pool).
    BattleCharacter* Target() const { return _target.Get(); }
    /// The screen point the text was put at, before any lift.
    engine::Vector3 Anchor() const { return _anchor; }
    /// Draws the text `lift` screen points above its anchor (to keep clear of other texts and
    /// bars); every placement keeps it.
    void SetLift(float lift);
    /// Shows `text` over `target`; the kind is the template's business, not the text's.
    void Set(Type_Text textType, BattleCharacter* target, const std::string& text, ObjectSpawnPool* pool);

protected:
    void Awake() override;
    void LateUpdate() override;
    /// A text that traces its unit follows it, as drawn.
    void PrepareDraw() override;

private:
    void Place();
    void SetAnimationActive(bool active);

    engine::Ref<ObjectSpawnPool> _pool;
    engine::Ref<BattleCharacter> _target;
    engine::Vector3 _anchor;
    float _lift = 0.0f;
    bool _enable = false;
};
