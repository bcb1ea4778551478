#pragma once

#include "engine/core/types/Type.h"

namespace engine {

struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Matrix4x4;
struct Color;
struct Rect;
struct Bounds;
struct Plane;
struct Ray;
struct Keyframe;
struct AnimationCurve;

// The maths values know nothing of the type table, so they are described from outside. A type described this way must
// hold no references: it is copied whole.
void Describe(TypeBuilder<Vector2>& type);
void Describe(TypeBuilder<Vector3>& type);
void Describe(TypeBuilder<Vector4>& type);
void Describe(TypeBuilder<Quaternion>& type);
void Describe(TypeBuilder<Matrix4x4>& type);
void Describe(TypeBuilder<Color>& type);
void Describe(TypeBuilder<Rect>& type);
void Describe(TypeBuilder<Bounds>& type);
void Describe(TypeBuilder<Plane>& type);
void Describe(TypeBuilder<Ray>& type);
void Describe(TypeBuilder<Keyframe>& type);
void Describe(TypeBuilder<AnimationCurve>& type);

extern template const Type& TypeOf<Vector3>();

}  // namespace engine
