uniform vec4 _SkyTop, _SkyMiddle, _SkyBottom;

// The backdrop at a height on the screen, from 0 to 1.
vec3 SkyAt(float height) {
    float below = 1.0 - height;
    return _SkyBottom.rgb * below * below + _SkyMiddle.rgb * 2.0 * below * height + _SkyTop.rgb * height * height;
}
