#version 300 es
// Eats a picture away along a blotchy pattern, and lights the rim of what is left.
precision highp float;

const float kBlotchesPerTexel = 0.45;
const float kRimWidth = 0.25;

uniform highp sampler2D page;
uniform float amount;
uniform vec3 edge;

in vec2 uv;
in vec4 color;
out vec4 result;

void main() {
    vec2 p = uv * vec2(textureSize(page, 0)) * kBlotchesPerTexel;
    float pattern = 0.5 + 0.25 * (sin(p.x + 2.0 * sin(p.y * 0.61)) + sin(p.y * 1.13 + 2.0 * sin(p.x * 0.47)));
    // Stretched by the rim's width, so that 0 shows no rim and 1 leaves nothing.
    float height = (pattern + kRimWidth - amount * (1.0 + kRimWidth)) / kRimWidth;

    vec4 texel = texture(page, uv) * color;
    vec3 lit = mix(edge * texel.a, texel.rgb, clamp(height, 0.0, 1.0));
    result = vec4(lit, texel.a) * clamp(height * 4.0, 0.0, 1.0);
}
