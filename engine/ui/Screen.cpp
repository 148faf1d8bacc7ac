/*
 * Reports the size that was set, else that of the current Graphics, else a fixed default; the safe
 * area falls back on that size.
 */
#include "engine/ui/Screen.h"

#include "engine/render/Graphics.h"

Vector2Int Screen::Size() {
    if (_size) return *_size;
    if (Graphics* graphics = Graphics::Current()) return graphics->ScreenSize();
    return {1280, 720};
}

Rect Screen::SafeArea() {
    if (_safeArea) return *_safeArea;
    const Vector2Int size = Size();
    return {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
}
