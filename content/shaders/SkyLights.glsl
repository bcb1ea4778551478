// Puts each quad of its mesh on the screen as a star, or with MOON as the moon. Small quads cost a software driver far
// less than looking for stars in every pixel of the sky.
#include "shaders/include/Stage.glsl"

uniform vec4 _Color, _MoonPlace;

VARYING vec2 vOffset;  // from the middle, in radii
VARYING float vShine;

const float kHaloRadii = 5.0;

#ifdef VERTEX
void main() {
    vOffset = aUv * 2.0 - 1.0;
#ifdef MOON
    vec2 place = _MoonPlace.xy;
    float radius = _MoonPlace.z;
    vOffset *= kHaloRadii;
    vShine = 1.0;
#else
    float star = float(gl_VertexID / 4);
    vec2 place = vec2(Hash(vec2(star, 1.0)), 1.0 - 0.65 * Hash(vec2(star, 2.0)));
    float size = Hash(vec2(star, 3.0));
    float radius = 0.0012 + 0.0014 * size * size;
    vShine = (0.8 + 0.2 * sin(uFrame.z * 0.9 + star)) * smoothstep(0.3, 0.85, place.y);
    // None shines through the dark side of the moon.
    vShine *= step(2.0 * _MoonPlace.z, length((place - _MoonPlace.xy) * vec2(uFrame.x / uFrame.y, 1.0)));
#endif
    gl_Position = vec4((place + vOffset * radius * vec2(uFrame.y / uFrame.x, 1.0)) * 2.0 - 1.0, 0.0, 1.0);
}
#else
void main() {
    float reach = length(vOffset);
#ifdef MOON
    float edge = 1.0 / (_MoonPlace.z * uFrame.y);
    float disc = 1.0 - smoothstep(1.0 - edge, 1.0 + edge, reach);
    float lit = smoothstep(0.9 - edge, 0.9 + edge, length(vOffset - vec2(-0.42, 0.24)));
    float halo = max(1.0 - reach / kHaloRadii, 0.0);
    float cover = max(disc * lit, 0.13 * halo * halo);
#else
    float cover = 1.0 - smoothstep(0.0, 1.0, reach);
#endif
    oColor = vec4(_Color.rgb, _Color.a * cover * vShine);
}
#endif
