#pragma once
// Makes its object flicker: fades the alpha of its sprite renderer (or else its UI image)
// to a random target over a random duration after a random delay, again and again.

#include <functional>
#include <memory>

#include "engine/Component.h"

/// Makes its object flicker: fades the alpha of its sprite renderer (or else its UI image)
/// to a random target over a random duration after a random delay, again and again.
class RandomFadeInOut final : public engine::Component
{
public:
    float Min = 0.0f;
    float Max = 1.0f;
    float DurationMin = 1.0f;
    float DurationMax = 1.0f;
    float DelayMin = 0.0f;
    float DelayMax = 0.0f;

    /// What fades: one implementation per kind of picture.
    class RenderObject
    {
    public:
        virtual ~RenderObject() = default;
        virtual void DoFade(float /*value*/, float /*duration*/, float /*delay*/, std::function<void()> /*done*/) {}
    };
    class RenderObject_Image;
    class RenderObject_SpriteRender;

    /// The last fade drawn: target alpha, duration, delay.
    struct Draw
    {
        float value = 0.0f;
        float duration = 0.0f;
        float delay = 0.0f;
    };
    const Draw& LastDraw() const { return _last; }

protected:
    void Awake() override;
    void Start() override;

private:
    void Next();

    std::unique_ptr<RenderObject> _renderObject;
    Draw _last;
};
