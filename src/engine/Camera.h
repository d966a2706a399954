#pragma once
// Orthographic cameras: what part of the world is drawn where on the screen.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine
{

/// A camera looking down the z axis at the world, from its object's world position
/// (rotation is not applied: the game's cameras stay level). Its orthographic size is half
/// the height of the world it shows, in world units: the battle's rest size of 3.6 shows
/// 7.2 units over a 720-pixel screen, 100 pixels per unit, the graphs' 0.01 units per
/// pixel. Several cameras draw at once, in ascending
/// depth (a later one over an earlier one), each into its viewport (fractions of the
/// screen, (0, 0, 1, 1) the whole screen) and each showing only the objects whose layer is
/// in its culling mask. Screen points are pixels from the lower left, y up, as input
/// reports them; a screen point's z is the distance in front of the camera.
class Camera final : public Component
{
public:
    Camera();
    ~Camera() override;

    /// Every mask bit set: all layers.
    static constexpr uint32_t AllLayers = 0xffffffffu;
    static constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    bool Sees(int layer) const { return (_cullingMask & LayerBit(layer)) != 0; }
    /// The viewport in fractions of the screen.
    Rect ViewportRect() const { return _viewport; }
    void SetViewportRect(Rect viewport) { _viewport = viewport; }
    /// Marks the scene's main camera (the one game code converts taps with).
    bool IsMain() const { return _main; }
    void SetMain(bool main) { _main = main; }

    /// The viewport in screen pixels, for the current engine's screen.
    Rect PixelRect() const;
    /// Screen pixels per world unit (0 for a size of 0 or less, which shows nothing).
    float PixelsPerUnit() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The world point under a screen point, `screen.z` world units in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// A world point in viewport fractions ((0, 0) lower left, (1, 1) upper right), and back.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

    /// The first active, enabled camera marked main, in the order cameras were made; null
    /// when none.
    static Camera* Main();
    /// Active, enabled cameras in drawing order: ascending depth, then the order they were
    /// made.
    static std::vector<Camera*> AllCameras();

    std::string DebugText() const override;

private:
    float _orthographicSize = 5.0f;
    float _depth = 0.0f;
    uint32_t _cullingMask = AllLayers;
    Rect _viewport{0.0f, 0.0f, 1.0f, 1.0f};
    bool _main = false;
    size_t _registrySlot = 0;
};

} // namespace engine
