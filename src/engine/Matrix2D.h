#pragma once
// A 2D affine matrix: where transforms, cameras and colliders map points between spaces.

#include <cmath>
#include <numbers>

#include "engine/Math.h"

namespace engine
{

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty): the columns (a, b) and (c, d) are the
/// images of the x and y axes, (tx, ty) the image of the origin. Products compose right to
/// left, as a parent's matrix times its child's maps the child's space into the parent's
/// parent space.
struct Matrix2D
{
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static constexpr Matrix2D Identity() { return {}; }
    static constexpr Matrix2D Translation(Vector2 t) { return {1.0f, 0.0f, 0.0f, 1.0f, t.x, t.y}; }
    static constexpr Matrix2D Scaling(Vector2 s) { return {s.x, 0.0f, 0.0f, s.y, 0.0f, 0.0f}; }

    /// Translation, then rotation by `degrees` about the origin, then scale: the matrix of a
    /// transform's local values. Quarter turns are exact, so a child turned by 90 degrees
    /// lands on whole numbers.
    static Matrix2D TRS(Vector2 t, float degrees, Vector2 s)
    {
        float cs = 1.0f;
        float sn = 0.0f;
        if (degrees != 0.0f)
        {
            const float turns = degrees / 90.0f;
            if (turns == std::floor(turns))
            {
                static constexpr float kCos[4] = {1.0f, 0.0f, -1.0f, 0.0f};
                static constexpr float kSin[4] = {0.0f, 1.0f, 0.0f, -1.0f};
                const int q = ((static_cast<int>(std::fmod(turns, 4.0f)) % 4) + 4) % 4;
                cs = kCos[q];
                sn = kSin[q];
            }
            else
            {
                const float r = degrees * std::numbers::pi_v<float> / 180.0f;
                cs = std::cos(r);
                sn = std::sin(r);
            }
        }
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }

    constexpr Matrix2D operator*(const Matrix2D& m) const
    {
        return {a * m.a + c * m.b,         b * m.a + d * m.b,         a * m.c + c * m.d,
                b * m.c + d * m.d,         a * m.tx + c * m.ty + tx,  b * m.tx + d * m.ty + ty};
    }
    constexpr bool operator==(const Matrix2D&) const = default;

    constexpr Vector2 MultiplyPoint(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 MultiplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    constexpr Vector2 Translation() const { return {tx, ty}; }

    /// The inverse; a singular matrix (a zero scale) inverts to one that maps everything to
    /// the origin's preimage along the axes that survive, never to infinities.
    constexpr Matrix2D Inverse() const
    {
        const float det = Determinant();
        if (det == 0.0f)
        {
            // Invert each axis on its own where it has a length, as a zero scale would.
            const float ia = a != 0.0f ? 1.0f / a : 0.0f;
            const float id = d != 0.0f ? 1.0f / d : 0.0f;
            return {ia, 0.0f, 0.0f, id, -ia * tx, -id * ty};
        }
        const float inv = 1.0f / det;
        const float na = d * inv;
        const float nb = -b * inv;
        const float nc = -c * inv;
        const float nd = a * inv;
        return {na, nb, nc, nd, -(na * tx + nc * ty), -(nb * tx + nd * ty)};
    }

    /// The rotation (degrees) and scale that rebuild this matrix as R(rotation) S(scale)
    /// when it has no shear. A mirror is carried by the x scale, so a parent scaled (-1, 1)
    /// reads as rotation 0 and scale (-1, 1), and a child under it turned by 90 degrees
    /// reads as rotation -90 and scale (-1, 1): what the figure looks like on screen.
    float RotationDegrees() const
    {
        if (c == 0.0f && d == 0.0f)
            return 0.0f;
        return std::atan2(-c, d) * 180.0f / std::numbers::pi_v<float>;
    }
    Vector2 Scale() const
    {
        const float sy = std::sqrt(c * c + d * d);
        if (sy == 0.0f)
            return {std::sqrt(a * a + b * b), 0.0f};
        return {Determinant() / sy, sy};
    }
};

} // namespace engine
