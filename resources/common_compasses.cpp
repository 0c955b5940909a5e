// Bitmap 119, a pair of compasses on a grey ground, 42 by 71 pixels, drawn
// here by a small rasteriser of round-ended strokes: the picture of Morlin's
// about box and the window icon of both programs.
#include <algorithm>
#include <cmath>

#include "platform/resource.h"

namespace {

constexpr int Width = 42;
constexpr int Height = 71;
constexpr uint32_t Ground = 0xC0C0C0;

// A stroke from (x1, y1) to (x2, y2) of half-width r: a capsule.  Later
// strokes cover earlier ones.
struct Stroke {
    double x1, y1, x2, y2, r;
    uint32_t colour;
};

// clang-format off
const Stroke Strokes[] = {
    {21, 1, 21, 5, 1.6, 0x303030},          // handle
    {6.0, 66.5, 6.6, 62.0, 0.6, 0x202020},  // needle of the left leg
    {7.0, 62.5, 19.0, 9.0, 2.2, 0x3A4250},  // left leg
    {7.8, 60.0, 18.6, 12.0, 0.7, 0x98A0B0}, // its bright edge
    {35.0, 67.0, 34.0, 62.0, 0.8, 0x282828},// pencil lead
    {34.0, 62.5, 31.5, 52.0, 1.8, 0xC89850},// pencil stub in its holder
    {31.5, 53.0, 23.0, 9.0, 2.2, 0x3A4250}, // right leg
    {30.6, 51.0, 23.4, 12.0, 0.7, 0x98A0B0},// its bright edge
    {12.0, 40.0, 29.0, 40.0, 0.7, 0x585858},// adjusting screw
    {20.5, 38.5, 20.5, 41.5, 1.5, 0x707070},// its wheel
};
// clang-format on

double SegmentDistance(double px, double py, const Stroke& s) {
    double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - s.x1) * dx + (py - s.y1) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    double ex = s.x1 + t * dx - px, ey = s.y1 + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

uint32_t Mix(uint32_t a, uint32_t b, double t) {
    auto ch = [&](int shift) {
        double va = (a >> shift) & 0xFF, vb = (b >> shift) & 0xFF;
        return static_cast<uint32_t>(std::lround(va + (vb - va) * t)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

struct Picture {
    uint32_t pixels[Width * Height];
    Picture() {
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                uint32_t c = Ground;
                double px = x + 0.5, py = y + 0.5;
                for (const Stroke& s : Strokes) {
                    double cover = std::clamp(s.r + 0.5 - SegmentDistance(px, py, s), 0.0, 1.0);
                    if (cover > 0) c = Mix(c, s.colour, cover);
                }
                // The hinge: a disc with a lighter centre.
                double d = std::hypot(px - 21, py - 8);
                double disc = std::clamp(4.0 + 0.5 - d, 0.0, 1.0);
                if (disc > 0) c = Mix(c, 0x2C3440, disc);
                double pin = std::clamp(1.5 + 0.5 - d, 0.0, 1.0);
                if (pin > 0) c = Mix(c, 0xB0B8C8, pin);
                pixels[y * Width + x] = c;
            }
        }
    }
};

}  // namespace

const BitmapResource* CompassesBitmap() {
    static const Picture picture;
    static const BitmapResource bitmap{119, Width, Height, picture.pixels};
    return &bitmap;
}
