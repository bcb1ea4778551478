// Colour, texture and vertex colours as they are, cut to one of a few round shapes on request.
#include "shaders/include/Stage.glsl"
#include "shaders/include/ClipPlanes.glsl"

uniform vec4 _Color, _Tint4;
uniform float _Glow;
uniform sampler2D _MainTex;
uniform vec4 _MainTexArea;
uniform float _Core, _Falloff, _RingWidth;

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
#ifdef BILLBOARD
    // The mesh's xy plane faces the camera, about the object's origin.
    vec3 offset = aPosition * vec3(length(uToWorld[0].xyz), length(uToWorld[1].xyz), -1.0);
    world = uToWorld[3].xyz + offset * mat3(uToView);
#endif
    gl_Position = ToClip(world);
    PassClipDistances(world);
    vColor = _Color * aColor;
    vColor.rgb = mix(vColor.rgb, _Tint4.rgb, clamp(_Glow, 0.0, 1.0) * _Tint4.a);
    vUv = aUv * _MainTexArea.xy + _MainTexArea.zw;
}
#else
void main() {
    Clip();
    vec4 color = vColor;
    float radius = length(vUv * 2.0 - 1.0);
#if defined(GLYPHS)
    color.a *= texture(_MainTex, vUv / vec2(textureSize(_MainTex, 0)), -0.6).a;
#elif defined(TEXTURED)
    color *= Sample(_MainTex, vUv);
#elif defined(RING)
    color.a *= 1.0 - smoothstep(0.3, 1.0, abs(radius - 1.0 + _RingWidth) / _RingWidth);
#elif defined(DOT)
    color.a *= pow(1.0 - smoothstep(_Core, 1.0, radius), _Falloff);
#endif
    oColor = color;
}
#endif
