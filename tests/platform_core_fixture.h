// A memory device context with a white surface, and pixel-set helpers.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "platform/win.h"

// Owns a memory DC and the bitmap selected into it, so a test can draw with GDI calls and read the
// result back pixel by pixel. Ink yields coordinates for comparing shapes, with Subset testing
// containment, while Pixels keeps the colours.
struct Surface {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ oldBitmap = nullptr;
    int width, height;

    Surface(int w = 200, int h = 150) : width(w), height(h) {
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(nullptr, w, h);
        oldBitmap = SelectObject(dc, bitmap);
    }
    ~Surface() {
        // A bitmap must not be deleted while selected into a DC, so the old one goes back first.
        SelectObject(dc, oldBitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    void Clear() {
        HGDIOBJ p = SelectObject(dc, GetStockObject(NULL_PEN));
        HGDIOBJ b = SelectObject(dc, GetStockObject(WHITE_BRUSH));
        Rectangle(dc, 0, 0, width, height);
        // Puts back the caller's pen and brush, so clearing between two drawings keeps the
        // selection.
        SelectObject(dc, p);
        SelectObject(dc, b);
    }
    // Pixels that are not white.
    std::set<std::pair<int, int>> Ink() const {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (GetPixel(dc, x, y) != RGB(255, 255, 255)) s.insert({x, y});
        return s;
    }
    std::vector<COLORREF> Pixels() const {
        // Row by row: pixel (x, y) is at y * width + x, so (3, 2) at width 200 is element 403.
        std::vector<COLORREF> v;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) v.push_back(GetPixel(dc, x, y));
        return v;
    }
    bool White() const { return Ink().empty(); }
};

// Selects a new pen for the scope and deletes it afterwards.
struct ScopedPen {
    HDC dc;
    HPEN pen;
    HGDIOBJ old;
    ScopedPen(HDC d, int style, int width, COLORREF c) : dc(d), pen(CreatePen(style, width, c)) {
        old = SelectObject(dc, pen);
    }
    ~ScopedPen() {
        // Nested pens unwind in reverse order, each restoring the one it replaced.
        SelectObject(dc, old);
        DeleteObject(pen);
    }
};

// An empty a is a subset of anything, and equal sets pass.
inline bool Subset(const std::set<std::pair<int, int>>& a, const std::set<std::pair<int, int>>& b) {
    for (const auto& p : a)
        if (!b.count(p)) return false;
    return true;
}
