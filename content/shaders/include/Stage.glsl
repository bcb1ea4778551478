// What the engine supplies to every shader. A shader's file is compiled twice, with VERTEX and with FRAGMENT defined.
precision highp float;

uniform mat4 uToWorld;
uniform mat4 uToView;
uniform mat4 uProjection;
uniform vec3 uFrame;  // the picture's width and height in pixels, and the seconds since the scene was loaded

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec2 aUv2;

vec3 WorldPosition() { return (uToWorld * vec4(aPosition, 1.0)).xyz; }
vec4 ToClip(vec3 world) { return uProjection * (uToView * vec4(world, 1.0)); }

// Right under uneven and mirrored scales too. A mesh without normals faces up.
vec3 WorldNormal() {
    vec3 x = uToWorld[0].xyz, y = uToWorld[1].xyz, z = uToWorld[2].xyz;
    vec3 normal = mat3(cross(y, z), cross(z, x), cross(x, y)) * aNormal * sign(dot(cross(x, y), z));
    return dot(normal, normal) > 0.0 ? normalize(normal) : vec3(0.0, 1.0, 0.0);
}
#else
#define VARYING in

out vec4 oColor;

// From (0, 0) at the bottom left to (1, 1).
vec2 ScreenPoint() { return gl_FragCoord.xy / uFrame.xy; }

// Textures are stored weighted by their opacity.
vec4 Sample(sampler2D image, vec2 uv) {
    vec4 texel = texture(image, uv, -0.4);
    return vec4(texel.rgb / max(texel.a, 0.004), texel.a);
}
#endif

// From 0 to 1, with no pattern that the eye finds.
float Hash(vec2 point) {
    vec3 p = fract(point.xyx * vec3(0.1031, 0.1030, 0.0973));
    p += dot(p, p.yzx + 33.33);
    return fract((p.x + p.y) * p.z);
}
