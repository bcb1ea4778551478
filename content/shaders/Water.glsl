// A level pool that fades out toward the rim of its mesh, with drifting glints and, given one, a wavering reflection.
#include "shaders/include/Stage.glsl"

uniform vec4 _Color, _SecondColor, _ReflectionTint;
uniform float _Core, _Ripple;
uniform sampler2D _Reflection;

VARYING vec2 vUv;
VARYING vec2 vPlace;  // on the water, across and along the standard view

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    gl_Position = ToClip(world);
    vUv = aUv * 2.0 - 1.0;
    vPlace = vec2(world.x - world.z, world.x + world.z) * 0.7071;
}
#else
// Like a sine of period 1, but far cheaper without a GPU.
float Wave(float x) {
    float ramp = abs(fract(x) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

// Thin level strokes, one at most in each cell of a staggered grid, that swell and shrink.
float Glint(float time) {
    float row = vPlace.y * 2.2;
    float rowChance = Hash(vec2(floor(row), 3.0));
    float along = vPlace.x * 0.45 + rowChance * 9.0 + time * (rowChance - 0.5) * 0.08;
    float chance = Hash(vec2(floor(along), floor(row)));
    float reach = 0.3 * Wave(time * 0.11 + chance * 17.0) - 0.25 * chance;
    float taper = clamp((reach - abs(fract(along) - 0.5)) * 9.0, 0.0, 1.0);
    return taper * (1.0 - smoothstep(0.02, 0.11, abs(fract(row) - 0.5)));
}

void main() {
    float time = uFrame.z;
    vec3 color = mix(_Color.rgb, _SecondColor.rgb, Glint(time) * 0.6 * _SecondColor.a);
#ifdef MIRROR
    float sway = Wave(vPlace.y * 1.1 - time * 0.35) + 0.6 * Wave(vPlace.y * 2.3 + vPlace.x * 0.2 + time * 0.5);
    vec3 mirrored = texture(_Reflection, ScreenPoint() + vec2(sway * _Ripple, 0.0)).rgb;
    color += mirrored * (0.35 + mirrored) * _ReflectionTint.rgb * (1.0 - color);
#endif
    oColor = vec4(color, _Color.a * (1.0 - smoothstep(_Core, 1.0, length(vUv))));
}
#endif
