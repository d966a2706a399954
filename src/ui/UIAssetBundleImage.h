#pragma once
// A background picture that hides itself while it has no sprite.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Image;
}

/// Checks its image as UIResourceIcon does, for a background that is not loaded here: an
/// image without a sprite is hidden.
class UIAssetBundleImage : public engine::Component
{
public:
    std::string BackgroundName;
    bool IsLoaded() const { return _loaded; }

protected:
    void Awake() override { UpdateImage(); }
    void Start() override { UpdateImage(); }
    void OnEnable() override { UpdateImage(); }

private:
    void UpdateImage();
    bool _loaded = false;
};
