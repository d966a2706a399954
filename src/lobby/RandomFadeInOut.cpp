/*
 * Runs an endless chain of random alpha fades. Awake picks a wrapper for the picture it finds,
 * Start begins the chain, and each finished fade calls Next to draw the following one. The chain
 * lives only through that completion callback: when a wrapper does not start a fade, it ends.
 */
#include "lobby/RandomFadeInOut.h"

#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyBackgroundObjectParts.h"

class RandomFadeInOut::RenderObject_Image final : public RandomFadeInOut::RenderObject
{
public:
    explicit RenderObject_Image(engine::ui::Image* image) : _image(image) {}
    void DoFade(float value, float duration, float delay, std::function<void()> done) override
    {
        // With the image gone, the callback is dropped uncalled and no further fade is drawn.
        if (!_image)
            return;
        AlphaTween(*_image, value, duration).SetDelay(delay).OnComplete(std::move(done));
    }

private:
    engine::Ref<engine::ui::Image> _image;
};

class RandomFadeInOut::RenderObject_SpriteRender final : public RandomFadeInOut::RenderObject
{
public:
    explicit RenderObject_SpriteRender(engine::SpriteRenderer* sprite) : _sprite(sprite) {}
    void DoFade(float value, float duration, float delay, std::function<void()> done) override
    {
        if (!_sprite)
            return;
        AlphaTween(*_sprite, value, duration).SetDelay(delay).OnComplete(std::move(done));
    }

private:
    engine::Ref<engine::SpriteRenderer> _sprite;
};

void RandomFadeInOut::Awake()
{
    // A sprite renderer wins when both exist. With neither, the base class's empty fade keeps
    // _renderObject non-null, so Next needs no check.
    if (auto* sprite = GameObject().GetComponent<engine::SpriteRenderer>())
        _renderObject = std::make_unique<RenderObject_SpriteRender>(sprite);
    else if (auto* image = GameObject().GetComponent<engine::ui::Image>())
        _renderObject = std::make_unique<RenderObject_Image>(image);
    else
        _renderObject = std::make_unique<RenderObject>();
}

void RandomFadeInOut::Start()
{
    Next();
}

void RandomFadeInOut::Next()
{
    engine::Random& random = engine::Random::Presentation();
    _last.value = random.Range(Min, Max);
    _last.duration = random.Range(DurationMin, DurationMax);
    _last.delay = random.Range(DelayMin, DelayMax);
    // The tween may outlive this component, so the callback checks a Ref before going on.
    engine::Ref<RandomFadeInOut> self = this;
    _renderObject->DoFade(_last.value, _last.duration, _last.delay, [self] {
        if (self)
            self->Next();
    });
}
