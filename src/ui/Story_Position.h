#pragma once
// Where the story player puts a character's picture.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"

/// A story position entry: the offset of a character's body image and what is added to its
/// 1000 × 1000 size (x and y of `Scale`).
struct Story_Position
{
    std::string Key;
    engine::Vector3 Posistion;
    engine::Vector3 Scale;
};

/// The story positions by character key, as the story player's manager answers them; the
/// story player installs its lookup when it starts. Null when none is installed or the key
/// has no entry.
using StoryPositionLookup = std::function<std::shared_ptr<const Story_Position>(std::string_view key)>;
