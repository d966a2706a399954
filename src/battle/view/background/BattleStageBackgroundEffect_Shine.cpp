/*
 * Runs one endless opacity tween per sparkle, started in OnEnable and killed in OnDisable. Each
 * activation draws a new opacity and duration, so sparkles do not pulse in step.
 */
#include "battle/view/background/BattleStageBackgroundEffect_Shine.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/tween/Tweening.h"

void BattleStageBackgroundEffect_Shine::OnEnable()
{
    auto* sprite = GameObject().GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr)
        return;
    engine::tween::KillTarget(*sprite);
    engine::Random& random = engine::Random::Presentation();
    const float alpha = random.Range(0.3f, 1.0f);
    const float duration = random.Range(1.0f, 2.0f);
    // Set before the tween starts, because the tween begins from the sprite's current colour. A
    // draw of 0.8 fades to 0.4 and back.
    sprite->SetAlpha(alpha);
    const engine::Ref<engine::SpriteRenderer> ref(sprite);
    engine::tween::ToAlpha([ref] { return ref ? ref->GetColor() : engine::Color{}; },
                           [ref](engine::Color color) {
                               if (ref)
                                   ref->SetColor(color);
                           },
                           alpha * 0.5f, duration)
        .SetTarget(*sprite)
        .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

// The loop count of -1 never ends by itself, so the tween has to be stopped here.
void BattleStageBackgroundEffect_Shine::OnDisable()
{
    if (auto* sprite = GameObject().GetComponent<engine::SpriteRenderer>())
        engine::tween::KillTarget(*sprite);
}
