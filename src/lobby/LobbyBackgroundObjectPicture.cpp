/*
 * Shows atlas sprites on two child renderers, either at once or by fading. Subclasses choose a
 * name and call ShowName or FadeToName; both first stop the tweens on the two renderers, so a new
 * request does not compete with a running fade. Renderer 1 carries the current picture, and
 * renderer 2 holds the previous one only during a change.
 */
#include "lobby/LobbyBackgroundObjectPicture.h"

#include <functional>

#include "engine/SpriteRenderer.h"
#include "engine/tween/Tweening.h"
#include "lobby/LobbyBackgroundObjectParts.h"
#include "resources/BundleAsset.h"

namespace
{

// Null when the child or its renderer is missing; the methods below check for that, so a picture
// with only renderer 1 still works.
engine::SpriteRenderer* RendererOfChild(engine::GameObject& object, size_t child)
{
    engine::GameObject* c = object.GetChild(child);
    return c != nullptr ? c->GetComponent<engine::SpriteRenderer>() : nullptr;
}

/// Fades the renderer's alpha to `alpha` over `duration`, then runs `done`.
void FadeRenderer(engine::SpriteRenderer& renderer, float alpha, float duration, std::function<void()> done = {})
{
    auto tween = AlphaTween(renderer, alpha, duration);
    if (done)
        tween.OnComplete(std::move(done));
}

} // namespace

void LobbyBackgroundObjectPicture::Awake()
{
    _renderer1 = RendererOfChild(GameObject(), 0);
    _renderer2 = RendererOfChild(GameObject(), 1);
}

engine::SpriteRenderer* LobbyBackgroundObjectPicture::Renderer1() const
{
    return _renderer1.Get();
}

engine::SpriteRenderer* LobbyBackgroundObjectPicture::Renderer2() const
{
    return _renderer2.Get();
}

void LobbyBackgroundObjectPicture::ShowName(const std::string& name)
{
    if (_renderer1)
        engine::tween::KillTarget(*_renderer1);
    if (_renderer2)
        engine::tween::KillTarget(*_renderer2);
    if (_renderer1)
    {
        const auto sprite = name.empty() ? nullptr : GetLobbyBackgroundImage(name);
        // A name the atlas lacks keeps full alpha but gets an empty sprite path; only an empty
        // name sets alpha to 0.
        _renderer1->SetAlpha(name.empty() ? 0.0f : _alpha);
        _renderer1->SetSprite(sprite ? sprite->resourcePath : std::string());
    }
    if (_renderer2)
        _renderer2->GameObject().SetActive(false);
}

void LobbyBackgroundObjectPicture::FadeToName(const std::string& name, float duration)
{
    if (_renderer1)
        engine::tween::KillTarget(*_renderer1);
    if (_renderer2)
        engine::tween::KillTarget(*_renderer2);
    if (!_renderer1)
        return;
    engine::Ref<engine::SpriteRenderer> first = _renderer1;
    if (name.empty())
    {
        FadeRenderer(*_renderer1, 0.0f, duration, [first] {
            // The sprite is cleared only once the fade is over, or the picture would vanish at
            // once.
            if (first)
                first->SetSprite({});
        });
        return;
    }
    engine::Ref<engine::SpriteRenderer> second = _renderer2;
    if (_renderer2)
    {
        _renderer2->GameObject().SetActive(true);
        // Has to come before renderer 1 gets its new sprite, since the old one is read from there.
        _renderer2->SetSprite(_renderer1->Sprite());
    }
    const auto sprite = GetLobbyBackgroundImage(name);
    _renderer1->SetSprite(sprite ? sprite->resourcePath : std::string());
    _renderer1->SetAlpha(0.0f);
    // Without CrossFade the alpha of renderer 2 is left as it is, and the old picture stays until
    // the callback below switches it off.
    if (CrossFade && _renderer2)
    {
        _renderer2->SetAlpha(_alpha);
        FadeRenderer(*_renderer2, 0.0f, duration);
    }
    FadeRenderer(*_renderer1, _alpha, duration, [second] {
        if (second)
            second->GameObject().SetActive(false);
    });
}
