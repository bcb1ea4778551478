#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {

/// A transformation of column vectors; the identity by default.
struct Matrix4x4 {
    /// Column after column, as a graphics driver wants them.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 Identity() { return {}; }
    static constexpr Matrix4x4 Zero() { return {{0}}; }
    /// Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset) { return TRS(offset, {}, Vector3::One()); }
    static Matrix4x4 Rotate(Quaternion rotation) { return TRS({}, rotation, Vector3::One()); }
    static Matrix4x4 Scale(Vector3 scale) { return TRS({}, {}, scale); }
    /// Both projections take a view space that looks down -z to a clip space with depths from -1 to 1.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    static Matrix4x4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);

    /// Rows and columns run from 0 to 3.
    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    Vector4 GetRow(int row) const;
    Vector4 GetColumn(int column) const;
    void SetRow(int row, Vector4 values);

    /// With the perspective division.
    Vector3 MultiplyPoint(Vector3 point) const;
    /// For a matrix without perspective.
    Vector3 MultiplyPoint3x4(Vector3 point) const { return MultiplyVector(point) + Vector3{m[12], m[13], m[14]}; }
    /// Ignores the translation.
    Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    /// The zero matrix when there is no inverse.
    Matrix4x4 Inverse() const;
};

/// The transformation b followed by a.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& matrix, Vector4 v);
/// Approximate, column by column.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine
