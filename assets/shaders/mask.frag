#version 300 es
// Lets only the opaque part of a mask's picture reach the stencil buffer.
precision highp float;

uniform highp sampler2D page;

in vec2 uv;
out vec4 result;

void main() {
    if (texture(page, uv).a < 0.5) {
        discard;
    }
    result = vec4(0.0);
}
