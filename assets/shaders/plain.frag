#version 300 es
// Large areas of plain colour, which need not pay for a texture.
precision highp float;

in vec4 color;
out vec4 result;

void main() {
    result = color;
}
