#version 300 es
// Nearly every pixel of a frame comes through here: keep it to one look-up and one product.
precision highp float;

uniform highp sampler2D page;

in vec2 uv;
in vec4 color;
out vec4 result;

void main() {
    result = texture(page, uv) * color;
}
