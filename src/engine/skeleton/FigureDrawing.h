#pragma once
// Drawing a skeleton's attachments: each slot's picture on its bone.

#include <functional>

#include "engine/Math.h"

namespace engine
{
class RenderBackend;
}

namespace engine::skeleton
{

class Skeleton;

/// Maps a point of the skeleton's space to screen pixels (origin lower left, y up).
using SkeletonToScreen = std::function<Vector2(Vector2)>;

/// Draws the pictures the skeleton's slots show, in slot order, each turned and sized by
/// its bone and mirrored where the mapping mirrors, tinted by `tint`. Returns false, drawing
/// nothing, when the skeleton's data describes no attachment: a figure without art, for
/// which the caller draws its labelled box and this logs one line per data name.
bool DrawFigure(RenderBackend& backend, const Skeleton& skeleton, Color tint, const SkeletonToScreen& toScreen);

} // namespace engine::skeleton
