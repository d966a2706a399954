#pragma once
// Puts the thumbnail `IconName` on the image of its object once, unless the image has a
// sprite already.

#include <string>

#include "engine/Component.h"

/// Puts the thumbnail `IconName` on the image of its object once, unless the image has a
/// sprite already.
class UILobbyBackgroundThumbnail : public engine::Component
{
public:
    std::string IconName;

    bool Loaded() const { return _loaded; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void Load();

    bool _loaded = false;
};
