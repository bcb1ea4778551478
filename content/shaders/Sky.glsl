// Fills the screen with the backdrop's gradient, wherever its quad is.
#include "shaders/include/Stage.glsl"
#include "shaders/include/Sky.glsl"

uniform vec4 _Color, _SecondColor;

VARYING float vHeight;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aUv * 2.0 - 1.0, 0.0, 1.0);
    vHeight = aUv.y;
}
#else
void main() { oColor = vec4(SkyAt(vHeight) * mix(_SecondColor.rgb, _Color.rgb, vHeight), 1.0); }
#endif
