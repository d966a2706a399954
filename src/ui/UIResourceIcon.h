#pragma once
// An icon that loads its own sprite.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Image;
}

/// An image of a template without a sprite takes the icon `IconName` when created, started
/// or enabled, until one was found.
class UIResourceIcon : public engine::Component
{
public:
    std::string IconName;
    bool IsLoaded() const { return _loaded; }

protected:
    void Awake() override { UpdateIcon(); }
    void Start() override { UpdateIcon(); }
    void OnEnable() override { UpdateIcon(); }

private:
    void UpdateIcon();
    bool _loaded = false;
};
