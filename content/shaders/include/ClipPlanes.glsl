// A plane (n, d) keeps the points p with dot(n, p) >= d.
#ifdef CLIPPED
uniform vec4 _ClipPlane1, _ClipPlane2, _ClipPlane3, _ClipPlane4, _ClipPlane5, _ClipPlane6;
uniform mat4 _WorldToLocal;
VARYING vec3 vClipFirst, vClipSecond;

#ifdef VERTEX
void PassClipDistances(vec3 world) {
    vec4 p = vec4((_WorldToLocal * vec4(world, 1.0)).xyz, -1.0);
    vClipFirst = vec3(dot(_ClipPlane1, p), dot(_ClipPlane2, p), dot(_ClipPlane3, p));
    vClipSecond = vec3(dot(_ClipPlane4, p), dot(_ClipPlane5, p), dot(_ClipPlane6, p));
}
#else
void Clip() {
    if (any(lessThan(min(vClipFirst, vClipSecond), vec3(0.0)))) discard;
}
#endif

#else
void PassClipDistances(vec3 world) {}
void Clip() {}
#endif
