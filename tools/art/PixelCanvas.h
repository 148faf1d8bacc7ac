#pragma once
// A small picture the art generator paints on: RGBA pixels, rows from the top, with the few
// drawing operations pixel art needs. Everything outside the canvas is clipped silently, so
// drawers may paint shapes that run over an edge.

#include <cstdint>
#include <vector>

#include "tools/art/Rgba.h"

class PixelCanvas {
public:
    PixelCanvas(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    // Transparent outside the canvas.
    Rgba Get(int x, int y) const;
    void Set(int x, int y, Rgba c);
    // Paints c over what is there by its alpha.
    void Blend(int x, int y, Rgba c);

    void FillRect(int x, int y, int w, int h, Rgba c);
    // Makes the rectangle transparent again (cuts a shape out).
    void ClearRect(int x, int y, int w, int h);
    void Line(int x0, int y0, int x1, int y1, Rgba c);
    // Pixels whose centre lies inside the ellipse (centre and radii in pixels).
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    // The same ellipse lit from the upper left: a highlight, the body and a shadow rim.
    void ShadeEllipse(float cx, float cy, float rx, float ry, Rgba light, Rgba base, Rgba dark);
    // A ring between two radii, blended.
    void Ring(float cx, float cy, float outer, float inner, Rgba c);

    // Draws a one-pixel line of c around every opaque shape (four-neighbourhood).
    void Outline(Rgba c);
    // Mixes every painted pixel toward c by amount (0..1), keeping its alpha.
    void Tint(Rgba c, float amount);
    // Paints the other canvas over this one with its top-left at (dx, dy).
    void Draw(const PixelCanvas& other, int dx, int dy);

    // A copy mirrored left to right.
    PixelCanvas Mirrored() const;
    // A copy turned by angle (radians, counter-clockwise on screen) and scaled about the pivot
    // (pixels), sampled nearest so that the pixels stay crisp.
    PixelCanvas Transformed(float angle, float pivotX, float pivotY, float scaleX, float scaleY) const;

    // Pixels with some opacity.
    int OpaqueCount() const;
    const std::vector<std::uint32_t>& Pixels() const { return _pixels; }

private:
    int _width;
    int _height;
    std::vector<std::uint32_t> _pixels;
};
