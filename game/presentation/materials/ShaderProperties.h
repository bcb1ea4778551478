/*
 * Holds the shader property names in one place, so that the components that write a property and
 * the shaders that read it agree on its spelling. Each name is a view of a string literal, which
 * lives as long as the program, so it can be stored or passed on freely.
 */
#pragma once

#include <string_view>

namespace game {

// The properties of the shaders in content/shaders that the game writes; docs/content/graphics.md says what they do.

inline constexpr std::string_view EffectAmountProperty = "_Glow";
inline constexpr std::string_view Blend1Property = "_Blend1";
inline constexpr std::string_view Blend2Property = "_Blend2";

inline constexpr std::string_view Tint1Property = "_Tint1";
inline constexpr std::string_view Tint2Property = "_Tint2";
inline constexpr std::string_view Tint3Property = "_Tint3";
inline constexpr std::string_view Tint4Property = "_Tint4";
inline constexpr std::string_view Tint5Property = "_Tint5";
inline constexpr std::string_view Tint6Property = "_Tint6";
inline constexpr std::string_view Tint7Property = "_Tint7";
inline constexpr std::string_view Tint8Property = "_Tint8";
inline constexpr std::string_view MainTintProperty = "_Color";
inline constexpr std::string_view SecondTintProperty = "_SecondColor";

// A plane (n, d) keeps the points p with Dot(n, p) >= d.
inline constexpr std::string_view ClipPlane1Property = "_ClipPlane1";
// UpShaderVector and CameraAngleShaderVector write the first two planes together, while
// DirectionShaderVector writes only the first. Two such drivers on one material would overwrite
// each other's planes.
inline constexpr std::string_view ClipPlane2Property = "_ClipPlane2";
inline constexpr std::string_view ClipPlane3Property = "_ClipPlane3";
inline constexpr std::string_view ClipPlane4Property = "_ClipPlane4";
inline constexpr std::string_view ClipPlane5Property = "_ClipPlane5";
inline constexpr std::string_view ClipPlane6Property = "_ClipPlane6";
// Written by WorldToLocalMatrixFeeder every frame.
inline constexpr std::string_view WorldToLocalProperty = "_WorldToLocal";

// The texture animators change the offset, scale or texture under this name, and it is the default
// for a TextureScroller, which can be given another.
inline constexpr std::string_view AnimatedTextureProperty = "_MainTex";
inline constexpr std::string_view ReflectionTextureProperty = "_Reflection";
inline constexpr std::string_view CycleProgressProperty = "_CycleProgress";
inline constexpr std::string_view CycleFrameProperty = "_CycleFrame";

inline constexpr std::string_view HeightRangeProperty = "_HeightRange";
inline constexpr std::string_view BaseHeightProperty = "_BaseHeight";
inline constexpr std::string_view SourceValueProperty = "_SourceValue";

}  // namespace game
