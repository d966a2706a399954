/*
 * Turns each slot's attachment into one rotated image call: the picture's centre and half axes go
 * through the bone's transform and then the caller's mapping, and size, angle and mirroring are
 * read back from the mapped points. Data without attachments is reported once per name instead,
 * and the false result tells the caller.
 */
#include "engine/skeleton/FigureDrawing.h"

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RenderBackend.h"
#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton
{

namespace
{

struct ReportedFigures
{
    std::set<std::string, std::less<>> names;
};

void ReportMissingArt(const SkeletonData& data)
{
    auto& reported = Engine::CurrentLocal<ReportedFigures>().names;
    if (reported.insert(data.Name()).second)
        Log::Warning("figure " + data.Name() + " has no art in the pack; drawing a labelled box");
}

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

} // namespace

bool DrawFigure(RenderBackend& backend, const Skeleton& skeleton, Color tint, const SkeletonToScreen& toScreen)
{
    const SkeletonData& data = skeleton.Data();
    if (data.Attachments().empty())
    {
        ReportMissingArt(data);
        return false;
    }
    const auto& slots = data.Slots();
    for (size_t i = 0; i < slots.size(); ++i)
    {
        const std::string& name = skeleton.AttachmentAt(i);
        if (name.empty())
            continue;
        const AttachmentData* a = data.FindAttachment(name);
        // An unknown attachment, or one without area, skips just its own slot; the others still
        // draw.
        if (a == nullptr || a->width <= 0.0f || a->height <= 0.0f)
            continue;
        const Bone& bone = skeleton.Bones()[static_cast<size_t>(slots[i].bone)];
        // The picture's centre and half axes in the bone's space, then on screen.
        const float r = a->rotation / RadToDeg;
        const Vector2 halfX{std::cos(r) * a->width * 0.5f, std::sin(r) * a->width * 0.5f};
        const Vector2 halfY{-std::sin(r) * a->height * 0.5f, std::cos(r) * a->height * 0.5f};
        const Vector2 centre = bone.LocalToWorld(a->x, a->y);
        const Vector2 wx = bone.LocalToWorldVector(halfX.x, halfX.y);
        const Vector2 wy = bone.LocalToWorldVector(halfY.x, halfY.y);
        // The mapping takes points, not directions, so each axis tip is mapped and the mapped
        // centre subtracted, which cancels any offset in the mapping.
        const Vector2 c = toScreen(centre);
        const Vector2 px = toScreen({centre.x + wx.x, centre.y + wx.y});
        const Vector2 py = toScreen({centre.x + wy.x, centre.y + wy.y});
        Vector2 ex{px.x - c.x, px.y - c.y};
        const Vector2 ey{py.x - c.x, py.y - c.y};
        const float w = 2.0f * Length(ex);
        const float h = 2.0f * Length(ey);
        if (w < 0.5f || h < 0.5f)
            continue;
        // A mapping that mirrors (the enemy side's negative scale) turns the picture's x
        // axis around: draw it mirrored, turned by its flipped axis.
        const bool mirrored = ex.x * ey.y - ex.y * ey.x < 0.0f;
        // For a half axis of 25 pixels at 10 degrees, mirrored left to right, ex is about (-24.6,
        // 4.3); negated to (24.6, -4.3) it gives -10 degrees, where the unflipped axis would give
        // 170.
        if (mirrored)
            ex = {-ex.x, -ex.y};
        const float degrees = std::atan2(ex.y, ex.x) * RadToDeg;
        backend.DrawImageRotated({c.x - w * 0.5f, c.y - h * 0.5f, w, h}, degrees, a->image, tint, mirrored);
    }
    // True even when every slot was skipped: the result says that the data has art, not that
    // something was drawn.
    return true;
}

} // namespace engine::skeleton
