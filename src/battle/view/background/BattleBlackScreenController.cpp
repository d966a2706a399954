/*
 * Turns each black screen request into one alpha tween on the sprite: OnMessage unpacks the
 * payload, and Fade replaces whatever tween is running on that sprite.
 */
#include "battle/view/background/BattleBlackScreenController.h"

#include "records/Msg_BattleFX.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/tween/Tweening.h"

void BattleBlackScreenController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Battle_BlackScreenFadeInOut);
}

void BattleBlackScreenController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_Battle_BlackScreenFadeInOut)
        return;
    if (const auto request = data.As<Msg_BattleBlackScreen>())
        Fade(request->Rate, request->Duration);
}

void BattleBlackScreenController::Fade(float rate, float duration)
{
    engine::SpriteRenderer* sprite = BlackScreen.Get();
    if (sprite == nullptr)
        return;
    // Without this an unfinished fade would keep writing its colour against the new one; SetTarget
    // below is what lets the kill find it.
    engine::tween::KillTarget(*sprite);
    sprite->GameObject().SetActive(true);
    // The tween can outlive the sprite, so its callbacks hold a Ref and test it on each call.
    const engine::Ref<engine::SpriteRenderer> ref(sprite);
    engine::tween::ToAlpha([ref] { return ref ? ref->GetColor() : engine::Color{}; },
                           [ref](engine::Color color) {
                               if (ref)
                                   ref->SetColor(color);
                           },
                           rate, duration)
        .SetTarget(*sprite)
        .OnComplete([ref, rate] {
            // A rate of 0.7 leaves the sprite on at that opacity; a rate of 0 switches it off once
            // the fade has ended.
            if (ref && rate <= 0.0f)
                ref->GameObject().SetActive(false);
        });
}
