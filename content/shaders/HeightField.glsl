// Faceted water over the grid of a RandomMeshGenerator, whose vertex colours are the heights of each triangle's corners.
#include "shaders/include/Stage.glsl"

uniform vec4 _Color, _SecondColor;
uniform float _BaseHeight, _HeightRange, _Swell, _SourceValue;

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    // A corner's motion follows from its height alone, so the triangles that share it stay together.
    vec3 heights = aColor.rgb * _HeightRange + _Swell * (1.0 + _SourceValue) * sin(aColor.rgb * 70.0 + uFrame.z * 1.3);
    int vertex = int(aColor.a * 10.0 + 0.5);
    gl_Position = ToClip(WorldPosition() + vec3(0.0, _BaseHeight + heights[vertex % 3], 0.0));

    vec2 slope = (heights.zy - heights.x) * (vertex < 3 ? 1.0 : -1.0);
    float shine = clamp(0.18 + 0.75 * slope.x + 0.3 * slope.y, 0.0, 1.0);
    vColor = vec4(mix(_Color.rgb, _SecondColor.rgb, shine), _Color.a * smoothstep(0.0, 1.0, aUv2.x));
}
#else
void main() { oColor = vColor; }
#endif
