// Fills the screen behind everything, wherever its quad is: a gradient, stars and a moon.
#include "shaders/include/Stage.glsl"
#include "shaders/include/Sky.glsl"

uniform vec4 _Color, _SecondColor, _Stars, _Moon, _MoonPlace;

#ifdef VERTEX
void main() { gl_Position = vec4(aUv * 2.0 - 1.0, 1.0, 1.0); }
#else
const float kStarRows = 26.0;

// At most one star stands in each cell of a grid. `point` is in screen heights.
float Starlight(vec2 point) {
    vec2 cell = floor(point * kStarRows);
    float chance = Hash(cell + 7.0);
    vec2 star = cell + 0.15 + 0.7 * fract(chance * vec2(37.0, 291.0));
    float size = fract(chance * 113.0);
    float twinkle = 0.6 + 0.8 * abs(fract(uFrame.z * 0.13 + chance * 57.0) - 0.5);
    float shine = 1.0 - smoothstep(0.0, 0.03 + 0.035 * size * size, length(point * kStarRows - star));
    return step(chance, 0.36) * shine * twinkle * smoothstep(0.3, 0.85, point.y);
}

vec3 WithMoon(vec3 sky, vec2 point) {
    float radius = max(_MoonPlace.z, 0.00001);
    vec2 offset = (point - _MoonPlace.xy * vec2(uFrame.x / uFrame.y, 1.0)) / radius;
    float edge = 1.0 / (radius * uFrame.y);
    float disc = 1.0 - smoothstep(1.0 - edge, 1.0 + edge, length(offset));
    float lit = smoothstep(0.9 - edge, 0.9 + edge, length(offset - vec2(-0.42, 0.24)));
    float halo = 0.1 / (1.0 + 0.2 * dot(offset, offset));
    return mix(sky, _Moon.rgb, max(disc * lit, halo) * _Moon.a);
}

void main() {
    vec2 point = gl_FragCoord.xy / uFrame.y;
    vec3 color = SkyAt(point.y) * mix(_SecondColor.rgb, _Color.rgb, point.y);
    color = WithMoon(mix(color, _Stars.rgb, Starlight(point) * _Stars.a), point);
    oColor = vec4(color, 1.0);
}
#endif
