#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"

/// Developer's drawings over the main camera's picture, for `OnDrawGizmos`. They last for one frame.
namespace engine::Gizmos {

/// Both hold until they are set again; each frame starts with white and the identity.
void SetColor(Color color);
Color GetColor();
void SetMatrix(const Matrix4x4& matrix);

void DrawLine(const Vector3& from, const Vector3& to);
inline void DrawRay(const Vector3& from, const Vector3& direction) { DrawLine(from, from + direction); }
void DrawCube(const Vector3& center, const Vector3& size);
void DrawWireCube(const Vector3& center, const Vector3& size);
void DrawSphere(const Vector3& center, float radius);
void DrawWireSphere(const Vector3& center, float radius);
/// A small badge, in a colour that follows from the name.
void DrawIcon(const Vector3& center, std::string_view name);

}  // namespace engine::Gizmos
