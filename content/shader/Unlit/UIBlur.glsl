// A separable blur. Pass 0 shrinks the picture; passes 1 and 2 blur it down and across.

// Texels between two samples.
uniform float _DownSampleValue;

vec4 Pair(vec2 offset) { return texture(source, uv - offset) + texture(source, uv + offset); }

void main() {
  vec2 reach = texelSize * _DownSampleValue;
#if PASS == 0
  result = (Pair(reach) + Pair(vec2(reach.x, -reach.y))) / 4.0;
#else
  vec2 stride = PASS == 1 ? vec2(0.0, reach.y) : vec2(reach.x, 0.0);
  result = 0.22 * texture(source, uv) + 0.19 * Pair(stride) + 0.13 * Pair(2.0 * stride) +
           0.07 * Pair(3.0 * stride);
#endif
}
