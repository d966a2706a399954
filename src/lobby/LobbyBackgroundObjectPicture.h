#pragma once
// The sprite and cat parts: two renderers (children 0 and 1); a change cross-fades from the
// old sprite, kept on renderer 2, to the new one on renderer 1.

#include <string>

#include "lobby/LobbyBackgroundObjectBase.h"

namespace engine
{
class SpriteRenderer;
} // namespace engine

/// The sprite and cat parts: two renderers (children 0 and 1); a change cross-fades from the
/// old sprite, kept on renderer 2, to the new one on renderer 1.
class LobbyBackgroundObjectPicture : public LobbyBackgroundObjectBase
{
public:
    bool CrossFade = false;

    engine::SpriteRenderer* Renderer1() const;
    engine::SpriteRenderer* Renderer2() const;

protected:
    void Awake() override;
    /// Shows `name` at once (an empty name shows nothing).
    void ShowName(const std::string& name);
    /// Fades from what renderer 1 shows to `name` over `duration`.
    void FadeToName(const std::string& name, float duration);

    engine::Ref<engine::SpriteRenderer> _renderer1;
    engine::Ref<engine::SpriteRenderer> _renderer2;
    float _alpha = 1.0f;
};
