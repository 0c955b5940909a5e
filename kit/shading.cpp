#include "kit/shading.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/device.h"
#include "kit/globals.h"
#include "kit/surface.h"

namespace {

// One line in a 1-px pen of its own colour: the pen is made in TemporaryPen,
// selected, used, the pen that was selected before is selected back and the
// temporary pen deleted (the slot is left empty).
void ShadeLine(double x1, double y1, double x2, double y2, unsigned int colour) {
    TemporaryPen.Handle() = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ before = SelectObject(ScreenDC, TemporaryPen.Handle());
    DrawLine(x1, y1, x2, y2);
    if (before) SelectObject(ScreenDC, before);
    DeleteSlot(TemporaryPen);
}

}  // namespace

unsigned int ShadeColour(int r, int g, int b, double k) {
    unsigned int red = static_cast<unsigned int>(Trunc((r & 255) * k)) & 255u;
    unsigned int green = static_cast<unsigned int>(Trunc((g & 255) * k)) & 255u;
    unsigned int blue = static_cast<unsigned int>(Trunc((b & 255) * k)) & 255u;
    return blue * 65536u + green * 256u + red;
}

void ShadeDiskPixels(int cx, int cy, int R, int r, int g, int b) {
    if (R <= 0) return;  // a disk of radius 0 draws nothing
    const double R2 = static_cast<double>(R) * R;
    // The square of a pixel's distance from the centre, its larger offset
    // squared first (the sum is the same for every pixel of the eight that
    // mirror it, so each pixel gets one colour).
    auto distance2 = [](int u, int v) {
        const int i = std::max(u, v), j = std::min(u, v);
        return static_cast<double>(i) * i + static_cast<double>(j) * j;
    };
    // Row by row, rows cy - v and cy + v together: the pixels with a
    // distance of at most R, each of the colour its distance gives.
    std::vector<COLORREF> row(2 * static_cast<size_t>(R) + 1);
    int w = R;  // the row's half-width, which only shrinks from row to row
    for (int v = 0; v <= R; ++v) {
        while (w >= 0 && distance2(w, v) > R2) --w;
        if (w < 0) break;
        for (int u = 0; u <= w; ++u) {
            const double k = std::sqrt(std::sqrt(1 - distance2(u, v) / R2));
            row[w + u] = row[w - u] = ShadeColour(r, g, b, k);
        }
        SetPixelRow(ScreenDC, cx - w, cy + v, row.data(), 2 * w + 1);
        if (v > 0) SetPixelRow(ScreenDC, cx - w, cy - v, row.data(), 2 * w + 1);
    }
}

void ShadeDiskLines(int cx, int cy, int R, int r, int g, int b) {
    for (int i = R; i >= -R + 1; --i) {
        double w = std::sqrt(static_cast<double>(R) * R - static_cast<double>(i) * i);
        double k = 0.45;
        if (i > 0) {
            k = std::sqrt(std::sqrt(static_cast<double>(i) / R));
            if (k < 0.45) k = 0.45;
        }
        ShadeLine(cx - w, cy - i, cx + w, cy - i, ShadeColour(r, g, b, k));
    }
}

void ShadeLitDisk(int cx, int cy, int R, int D, int a, int f, int r, int g, int b) {
    if (R <= 0) return;
    double h = std::sin(a) * D;
    for (double t = 0; t <= R; t += 1) {
        double w = std::sqrt(static_cast<double>(R) * R - t * t);
        double v = std::cos(a) * w;
        double s = std::asin(t / R);
        double k1 = std::sin(a) * std::cos(s - f);
        double k2 = std::sin(a) * std::cos(-s - f);
        if (k1 < 0) k1 = 0;
        if (k2 < 0) k2 = 0;
        unsigned int c1 = ShadeColour(r, g, b, k1);
        unsigned int c2 = ShadeColour(r, g, b, k2);
        ShadeLine(cx + t, cy - v - h / 2, cx + t, cy - v + h / 2, c2);
        ShadeLine(cx - t, cy - v - h / 2, cx - t, cy - v + h / 2, c1);
        ShadeLine(cx + t, cy + v - h / 2, cx + t, cy + v + h / 2, c1);
        ShadeLine(cx - t, cy + v - h / 2, cx - t, cy + v + h / 2, c2);
    }
}

void ShadeLitDisk(Pt centre, double R, double D, int a, int f, int r, int g, int b) {
    ShadeLitDisk(DevX(centre.x), DevY(centre.y), DevX(R), DevY(D), a, f, r, g, b);
}

void ShadeDiskLines(Pt centre, double R, int r, int g, int b) {
    ShadeDiskLines(DevX(centre.x), DevY(centre.y), DevY(R), r, g, b);
}
