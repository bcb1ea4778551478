// Solid things. A face's colour depends only on the way it looks, so faces that line up on screen look joined.
#include "shaders/include/Stage.glsl"
#include "shaders/include/Sky.glsl"
#include "shaders/include/ClipPlanes.glsl"

uniform vec4 _Color, _Tint1, _Tint2, _Tint3, _Tint4, _Tint5, _Tint6, _Tint7, _Tint8, _MistHeights;
uniform float _Glow, _Blend1, _Blend2;
uniform sampler2D _MainTex;
uniform vec4 _MainTexArea;

#ifdef HEIGHT_PLANE
uniform vec4 _ClipPlane1, _SecondColor;
uniform float _Softness;
#endif
#ifdef PHASE_CYCLE
uniform vec4 _SecondColor;
uniform float _CycleProgress, _CycleFrame, _Flicker;
#endif

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec2 vMist;     // how deep in the mist, and the height on the screen
VARYING float vEffect;  // the distance beyond the height plane, or along a piece of a chain

#ifdef VERTEX
vec3 LightFrom(vec3 normal) {
    vec3 share = normal * normal;
    return share.x * (normal.x < 0.0 ? _Tint2 : _Tint7).rgb + share.y * (normal.y > 0.0 ? _Tint1 : _Tint6).rgb +
           share.z * (normal.z < 0.0 ? _Tint3 : _Tint7).rgb;
}

void main() {
    vec3 world = WorldPosition();
    gl_Position = ToClip(world);
    PassClipDistances(world);

    vec4 paint = _Color * aColor;
    vec3 light = mix(LightFrom(WorldNormal()), vec3(1.0), _Blend2);
    vec3 lit = paint.rgb * light + _Tint8.rgb * (1.0 - light);
    vColor = vec4(mix(lit, _Tint4.rgb * (0.6 + 0.4 * light), clamp(_Glow, 0.0, 1.0) * _Tint4.a), paint.a);
#ifdef FADE
    vColor = vec4(lit, paint.a * clamp(_Glow, 0.0, 1.0));
#endif

    vUv = aUv * _MainTexArea.xy + _MainTexArea.zw;
    vMist = vec2((_MistHeights.x - world.y) / max(_MistHeights.x - _MistHeights.y, 0.001),
                 gl_Position.y / gl_Position.w * 0.5 + 0.5);
#if defined(HEIGHT_PLANE)
    vEffect = dot(_ClipPlane1, vec4(world, -1.0)) / _Softness;
#elif defined(PHASE_CYCLE)
    vEffect = aPosition.z + 0.5;
#endif
}
#else
void main() {
    Clip();
    vec4 color = vColor;
#ifdef TEXTURED
    color *= Sample(_MainTex, vUv);
#endif
#if defined(HEIGHT_PLANE)
    color.rgb = mix(color.rgb, _SecondColor.rgb, smoothstep(0.0, 1.0, vEffect) * _SecondColor.a);
#elif defined(PHASE_CYCLE)
    // A pulse crosses the piece along its z axis in a quarter of the cycle. While it flickers, nothing lies ahead of it.
    float behind = _CycleProgress - 0.25 - vEffect * 0.25;
    float pulse = 1.0 - fract(behind);
    float lit = mix(0.45 + 0.55 * pulse * pulse, step(0.0, behind) * (1.0 - 0.4 * _CycleFrame), _Flicker);
    color.rgb = mix(color.rgb, _SecondColor.rgb, lit);
#endif
#ifndef REFLECTED
    vec3 mist = mix(SkyAt(vMist.y), _Tint5.rgb, _Tint5.a);
    color.rgb = mix(color.rgb, mist, smoothstep(0.0, 1.0, vMist.x) * _Blend1);
#endif
    oColor = color;
}
#endif
