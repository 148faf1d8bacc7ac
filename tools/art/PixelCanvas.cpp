/*
 * Stores a picture as packed pixels, row by row, and draws simple shapes on it. Set replaces a
 * pixel and Blend lays a colour over it; the shape functions go through Blend, so translucent
 * colours build up where they overlap. Bounds are checked in Get, Set and Blend, so drawing may
 * run past the edges. Mirrored and Transformed return new canvases, while Outline, Tint and Draw
 * change this one.
 */
#include "tools/art/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "tools/art/ArtMath.h"

PixelCanvas::PixelCanvas(int width, int height) : _width(width), _height(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("canvas needs a positive size");
    // The cast comes first so the product is computed as size_t. Packed zero has alpha zero, so a
    // new canvas is transparent.
    _pixels.assign(static_cast<std::size_t>(width) * height, 0);
}

// Outside the canvas this returns a default Rgba instead of failing, so neighbour tests at the
// border need no checks of their own.
Rgba PixelCanvas::Get(int x, int y) const {
    if (!Inside(x, y)) return {};
    return Rgba::FromPacked(_pixels[static_cast<std::size_t>(y) * _width + x]);
}

void PixelCanvas::Set(int x, int y, Rgba c) {
    if (Inside(x, y)) _pixels[static_cast<std::size_t>(y) * _width + x] = c.Packed();
}

void PixelCanvas::Blend(int x, int y, Rgba c) {
    if (!Inside(x, y) || c.a == 0) return;
    const Rgba under = Get(x, y);
    // An opaque colour hides what is below, and an empty pixel has no colour worth mixing in.
    if (c.a == 255 || under.a == 0) {
        Set(x, y, c);
        return;
    }
    // Straight-alpha "over".
    const float sa = c.a / 255.f;
    const float da = under.a / 255.f * (1 - sa);
    // Cannot be zero, since alpha 0 has already returned. Half-transparent (128) 200 over opaque
    // 100 gives 150, still opaque.
    const float oa = sa + da;
    auto mix = [&](std::uint8_t s, std::uint8_t d) {
        return static_cast<std::uint8_t>(std::clamp((s * sa + d * da) / oa + 0.5f, 0.f, 255.f));
    };
    Set(x, y, {mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b), static_cast<std::uint8_t>(oa * 255 + 0.5f)});
}

void PixelCanvas::FillRect(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Blend(i, j, c);
}

void PixelCanvas::ClearRect(int x, int y, int w, int h) {
    // Uses Set because Blend ignores a colour with alpha 0 and would erase nothing.
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Set(i, j, {});
}

// Bresenham's algorithm; both ends are painted, and equal ends give one pixel. From (0, 0) to (2,
// 1) it visits (0, 0), (1, 1), (2, 1).
void PixelCanvas::Line(int x0, int y0, int x1, int y1, Rgba c) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        Blend(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void PixelCanvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            // Tests the pixel's centre, so a whole-number centre lies on a pixel corner: radius
            // 1.2 around (8, 8) fills the four pixels 7 to 8 each way.
            const float u = (static_cast<float>(x) + 0.5f - cx) / rx, v = (static_cast<float>(y) + 0.5f - cy) / ry;
            if (u * u + v * v <= 1.f) Blend(x, y, c);
        }
}

void PixelCanvas::ShadeEllipse(float cx, float cy, float rx, float ry, Rgba light, Rgba base, Rgba dark) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            const float u = (static_cast<float>(x) + 0.5f - cx) / rx, v = (static_cast<float>(y) + 0.5f - cy) / ry;
            const float d = u * u + v * v;
            if (d > 1.f) continue;
            // Light comes from the upper left: the lit spot sits there, the shadow on the far rim.
            const float lu = u + 0.45f, lv = v + 0.5f;
            Rgba c = base;
            // The light test comes first and wins; the shadow needs the outer part of the disc and
            // a direction more downward than rightward.
            if (lu * lu + lv * lv < 0.22f) c = light;
            else if (d > 0.55f && u * 0.5f + v * 0.85f > 0.35f) c = dark;
            Blend(x, y, c);
        }
}

void PixelCanvas::Ring(float cx, float cy, float outer, float inner, Rgba c) {
    for (int y = static_cast<int>(std::floor(cy - outer)); y <= static_cast<int>(std::ceil(cy + outer)); ++y)
        for (int x = static_cast<int>(std::floor(cx - outer)); x <= static_cast<int>(std::ceil(cx + outer)); ++x) {
            const float u = static_cast<float>(x) + 0.5f - cx, v = static_cast<float>(y) + 0.5f - cy;
            const float d2 = u * u + v * v;
            // Compares squared distances, which saves the square root.
            if (d2 <= outer * outer && d2 >= inner * inner) Blend(x, y, c);
        }
}

void PixelCanvas::Outline(Rgba c) {
    // Edge pixels are collected before any is painted, or fresh outline pixels would count as
    // shape and the outline would spread.
    std::vector<std::size_t> edge;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            if (Get(x, y).a != 0) continue;
            if (Get(x - 1, y).a > 127 || Get(x + 1, y).a > 127 || Get(x, y - 1).a > 127 || Get(x, y + 1).a > 127)
                edge.push_back(static_cast<std::size_t>(y) * _width + x);
        }
    for (std::size_t i : edge) _pixels[i] = c.Packed();
}

void PixelCanvas::Tint(Rgba c, float amount) {
    for (auto& p : _pixels) {
        const Rgba o = Rgba::FromPacked(p);
        if (o.a == 0) continue;
        // Giving the tint the pixel's own alpha keeps it from changing how transparent the pixel
        // is.
        p = o.Mixed(c.WithAlpha(o.a), amount).Packed();
    }
}

void PixelCanvas::Draw(const PixelCanvas& other, int dx, int dy) {
    for (int y = 0; y < other._height; ++y)
        for (int x = 0; x < other._width; ++x) Blend(dx + x, dy + y, other.Get(x, y));
}

PixelCanvas PixelCanvas::Mirrored() const {
    PixelCanvas out(_width, _height);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) out.Set(_width - 1 - x, y, Get(x, y));
    return out;
}

PixelCanvas PixelCanvas::Transformed(float angle, float pivotX, float pivotY, float scaleX, float scaleY) const {
    PixelCanvas out(_width, _height);
    if (scaleX == 0 || scaleY == 0) return out;
    // Screen rows run downward, so a counter-clockwise turn on screen is clockwise in row space.
    const float c = ArtMath::Cos(angle), s = ArtMath::Sin(angle);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            // Each target pixel looks up its source, so an enlarged picture has no holes. With no
            // turn, scale 2 and pivot 8, column 10 reads column 9.
            const float px = static_cast<float>(x) + 0.5f - pivotX, py = static_cast<float>(y) + 0.5f - pivotY;
            // Inverse map: turn back, then unscale.
            const float rx = (c * px - s * py) / scaleX;
            const float ry = (s * px + c * py) / scaleY;
            // Floor, not a plain cast, which would round -0.4 to 0 and repeat the border pixels.
            const int sx = static_cast<int>(std::floor(rx + pivotX));
            const int sy = static_cast<int>(std::floor(ry + pivotY));
            out.Set(x, y, Get(sx, sy));
        }
    return out;
}

int PixelCanvas::OpaqueCount() const {
    // Counts every pixel with alpha above zero, translucent ones included; alpha is the top byte.
    return static_cast<int>(std::count_if(_pixels.begin(), _pixels.end(), [](std::uint32_t p) { return (p >> 24) != 0; }));
}
