// The pixel contract of the drawing calls: a figure drawn again in white
// disappears, lines are the same in both directions, patterned pens lie on
// the solid line, arcs are parts of one outline, clipping and paths.
#include <climits>
#include <cstdlib>

#include "platform/internal.h"
#include "tests/platform_core_fixture.h"

namespace {

const COLORREF kRed = RGB(200, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

struct LineCase {
    int x0, y0, x1, y1;
};
// Every octant, the axes, the diagonals, single points and lines leaving
// the surface.
// clang-format off
const LineCase kLines[] = {
    {100, 75, 180, 95},  {100, 75, 180, 55},  {100, 75, 20, 95},   {100, 75, 20, 55},
    {100, 75, 120, 140}, {100, 75, 80, 140},  {100, 75, 120, 5},   {100, 75, 80, 5},
    {10, 10, 190, 10},   {10, 10, 10, 140},   {10, 10, 140, 140},  {140, 10, 10, 140},
    {50, 50, 50, 50},    {-40, 20, 230, 90},  {30, -60, 90, 200},  {3, 7, 190, 8},
    {100, 75, 101, 140}, {0, 0, 199, 149},    {150, 3, 149, 147},  {7, 100, 193, 99},
};
// clang-format on

struct PenCase {
    int style, width;
};
// clang-format off
const PenCase kPens[] = {{PS_SOLID, 1}, {PS_SOLID, 2}, {PS_SOLID, 3}, {PS_SOLID, 4},
                         {PS_DASH, 1},  {PS_DOT, 1},   {PS_DASHDOT, 1}, {PS_DASHDOTDOT, 1}};
// clang-format on

std::set<std::pair<int, int>> DrawLine(Surface& s, const LineCase& l, int style, int width, bool reversed) {
    s.Clear();
    ScopedPen pen(s.dc, style, width, kRed);
    if (reversed) {
        MoveToEx(s.dc, l.x1, l.y1, nullptr);
        LineTo(s.dc, l.x0, l.y0);
    } else {
        MoveToEx(s.dc, l.x0, l.y0, nullptr);
        LineTo(s.dc, l.x1, l.y1);
    }
    return s.Ink();
}

TEST(PixelContract, LinesDrawnAgainInWhiteLeaveNothing) {
    Surface s;
    for (const PenCase& p : kPens) {
        for (const LineCase& l : kLines) {
            SCOPED_TRACE(testing::Message() << "pen " << p.style << "/" << p.width << " line " << l.x0 << "," << l.y0
                                            << " -> " << l.x1 << "," << l.y1);
            s.Clear();
            {
                ScopedPen pen(s.dc, p.style, p.width, kRed);
                MoveToEx(s.dc, l.x0, l.y0, nullptr);
                LineTo(s.dc, l.x1, l.y1);
            }
            auto before = s.Pixels();
            {
                // The same line again in the same colour changes nothing.
                ScopedPen pen(s.dc, p.style, p.width, kRed);
                MoveToEx(s.dc, l.x0, l.y0, nullptr);
                LineTo(s.dc, l.x1, l.y1);
            }
            EXPECT_EQ(before, s.Pixels());
            {
                // Solid lines are erased from the other end too; a pattern
                // runs from where it starts, so it is erased as drawn.
                bool solid = p.style == PS_SOLID;
                ScopedPen pen(s.dc, p.style, p.width, kWhite);
                MoveToEx(s.dc, solid ? l.x1 : l.x0, solid ? l.y1 : l.y0, nullptr);
                LineTo(s.dc, solid ? l.x0 : l.x1, solid ? l.y0 : l.y1);
            }
            EXPECT_TRUE(s.White());
        }
    }
}

TEST(PixelContract, OnePixelLineHasBothEndsAndOnePixelPerStep) {
    Surface s;
    for (const LineCase& l : kLines) {
        SCOPED_TRACE(testing::Message() << l.x0 << "," << l.y0 << " -> " << l.x1 << "," << l.y1);
        auto forward = DrawLine(s, l, PS_SOLID, 1, false);
        auto backward = DrawLine(s, l, PS_SOLID, 1, true);
        EXPECT_EQ(forward, backward);
        bool inside = l.x0 >= 0 && l.y0 >= 0 && l.x1 >= 0 && l.y1 >= 0 && l.x0 < s.width && l.x1 < s.width &&
                      l.y0 < s.height && l.y1 < s.height;
        if (!inside) continue;
        EXPECT_TRUE(forward.count({l.x0, l.y0}));
        EXPECT_TRUE(forward.count({l.x1, l.y1}));
        size_t steps = std::max(std::abs(l.x1 - l.x0), std::abs(l.y1 - l.y0)) + 1;
        EXPECT_EQ(forward.size(), steps);
    }
}

TEST(PixelContract, WidePensCoverTheThinLineAndPatternsLieOnIt) {
    Surface s;
    for (const LineCase& l : kLines) {
        SCOPED_TRACE(testing::Message() << l.x0 << "," << l.y0 << " -> " << l.x1 << "," << l.y1);
        auto thin = DrawLine(s, l, PS_SOLID, 1, false);
        for (int w : {2, 3, 4}) {
            auto wide = DrawLine(s, l, PS_SOLID, w, false);
            EXPECT_TRUE(Subset(thin, wide)) << "width " << w;
            EXPECT_EQ(wide, DrawLine(s, l, PS_SOLID, w, true)) << "width " << w;
        }
        for (int style : {PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT}) {
            auto patterned = DrawLine(s, l, style, 1, false);
            EXPECT_TRUE(Subset(patterned, thin)) << "style " << style;
            if (thin.size() > 30) {
                EXPECT_LT(patterned.size(), thin.size()) << "style " << style;
                EXPECT_GT(patterned.size(), 0u) << "style " << style;
            }
        }
    }
    // A dashed pen wider than one pixel is drawn solid.
    LineCase l{10, 20, 180, 60};
    EXPECT_EQ(DrawLine(s, l, PS_DASH, 2, false), DrawLine(s, l, PS_SOLID, 2, false));
}

TEST(PixelContract, PatternRunsOnAlongShortSegments) {
    // A hidden curve made of 2-pixel steps: as one polyline, and as one
    // MoveToEx followed by LineTo calls.
    std::vector<POINT> pts;
    for (int i = 0; i <= 80; ++i) pts.push_back(POINT{10 + 2 * i, 75 + (i % 2)});
    Surface s;
    std::set<std::pair<int, int>> solid;
    {
        ScopedPen pen(s.dc, PS_SOLID, 1, kRed);
        Polyline(s.dc, pts.data(), static_cast<int>(pts.size()));
        solid = s.Ink();
    }
    for (int style : {PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT}) {
        SCOPED_TRACE(style);
        s.Clear();
        {
            ScopedPen pen(s.dc, style, 1, kRed);
            Polyline(s.dc, pts.data(), static_cast<int>(pts.size()));
        }
        auto poly = s.Ink();
        EXPECT_TRUE(Subset(poly, solid));
        EXPECT_LT(poly.size(), solid.size() * 9 / 10);
        EXPECT_GT(poly.size(), 0u);

        s.Clear();
        {
            ScopedPen pen(s.dc, style, 1, kRed);
            MoveToEx(s.dc, pts[0].x, pts[0].y, nullptr);
            for (size_t i = 1; i < pts.size(); ++i) LineTo(s.dc, pts[i].x, pts[i].y);
        }
        EXPECT_EQ(poly, s.Ink());
        // The gaps are transparent: over a solid line the solid one stays.
        {
            ScopedPen pen(s.dc, PS_SOLID, 1, RGB(0, 0, 200));
            Polyline(s.dc, pts.data(), static_cast<int>(pts.size()));
            ScopedPen dashed(s.dc, style, 1, kRed);
            Polyline(s.dc, pts.data(), static_cast<int>(pts.size()));
        }
        int blue = 0;
        for (const auto& p : solid) blue += GetPixel(s.dc, p.first, p.second) == RGB(0, 0, 200);
        EXPECT_GT(blue, 0);
        EXPECT_EQ(s.Ink(), solid);
    }
}

TEST(PixelContract, PolylineIsItsSegments) {
    POINT pts[] = {{10, 10}, {150, 40}, {60, 130}, {190, 140}, {20, 90}};
    Surface s;
    for (int w : {1, 2, 3}) {
        s.Clear();
        {
            ScopedPen pen(s.dc, PS_SOLID, w, kRed);
            Polyline(s.dc, pts, 5);
        }
        auto poly = s.Ink();
        s.Clear();
        {
            ScopedPen pen(s.dc, PS_SOLID, w, kRed);
            for (int i = 0; i + 1 < 5; ++i) {
                MoveToEx(s.dc, pts[i].x, pts[i].y, nullptr);
                LineTo(s.dc, pts[i + 1].x, pts[i + 1].y);
            }
        }
        EXPECT_EQ(poly, s.Ink()) << "width " << w;
    }
}

// ------------------------------------------------------------------ arcs
struct Radials {
    int xs, ys, xe, ye;
};
// clang-format off
const Radials kArcs[] = {
    {200, 75, 100, 0},     // a quarter, end points far off the circle
    {100, 0, 200, 75},     // three quarters
    {0, 75, 200, 75},      // lower half
    {200, 75, 0, 75},      // upper half
    {130, 60, 131, 40},    // thin sweep near the top right
    {170, 10, 30, 140},    // radials not on the circle
    {101, 100, 99, 100},   // almost the whole circle
    {99, -40, 250, 140},   // from just left of straight up, round the left
};
// clang-format on

std::set<std::pair<int, int>> DrawArc(Surface& s, int l, int t, int r, int b, const Radials& a, int style, int w,
                                      COLORREF c) {
    ScopedPen pen(s.dc, style, w, c);
    Arc(s.dc, l, t, r, b, a.xs, a.ys, a.xe, a.ye);
    return s.Ink();
}

TEST(PixelContract, ArcsArePartsOfOneOutline) {
    Surface s;
    struct BoxCase {
        int l, t, r, b;
        // clang-format off
    } boxes[] = {{50, 25, 151, 126}, {40, 30, 160, 120}, {61, 20, 141, 131}, {20, -60, 180, 210},
                 // Two and three pixels wide or high: the shape's centre column or row
                 // reaches past the ellipse.
                 {99, 5, 101, 146}, {99, 5, 102, 146}, {10, 74, 190, 76}};
    // clang-format on
    for (const BoxCase& bx : boxes) {
        s.Clear();
        HGDIOBJ old = SelectObject(s.dc, GetStockObject(NULL_BRUSH));
        Ellipse(s.dc, bx.l, bx.t, bx.r, bx.b);
        SelectObject(s.dc, old);
        auto full = s.Ink();
        s.Clear();
        // Equal radials draw the whole outline.
        EXPECT_EQ(full, DrawArc(s, bx.l, bx.t, bx.r, bx.b, Radials{10, 10, 10, 10}, PS_SOLID, 1, kRed));
        EXPECT_GT(full.size(), 40u);
        for (const Radials& a : kArcs) {
            SCOPED_TRACE(testing::Message() << "box " << bx.l << "," << bx.t << " arc " << a.xs << "," << a.ys << " -> "
                                            << a.xe << "," << a.ye);
            s.Clear();
            auto part = DrawArc(s, bx.l, bx.t, bx.r, bx.b, a, PS_SOLID, 1, kRed);
            EXPECT_TRUE(Subset(part, full));
            // The complementary arc completes the outline.
            auto rest = DrawArc(s, bx.l, bx.t, bx.r, bx.b, Radials{a.xe, a.ye, a.xs, a.ys}, PS_SOLID, 1, kRed);
            EXPECT_EQ(rest, full);
            // A full circle, then the arc in white: exactly the arc goes.
            s.Clear();
            DrawArc(s, bx.l, bx.t, bx.r, bx.b, Radials{1, 1, 1, 1}, PS_SOLID, 1, kRed);
            auto left = DrawArc(s, bx.l, bx.t, bx.r, bx.b, a, PS_SOLID, 1, kWhite);
            for (const auto& p : part) EXPECT_FALSE(left.count(p));
            EXPECT_EQ(left.size() + part.size(), full.size());
            // Arcs with wide and patterned pens are erased by themselves.
            for (const PenCase& p : kPens) {
                s.Clear();
                auto drawn = DrawArc(s, bx.l, bx.t, bx.r, bx.b, a, p.style, p.width, kRed);
                // (A thin sweep may hold no pixel of a thin ellipse.)
                EXPECT_EQ(drawn.empty(), part.empty());
                EXPECT_TRUE(DrawArc(s, bx.l, bx.t, bx.r, bx.b, a, p.style, p.width, kWhite).empty())
                    << "pen " << p.style << "/" << p.width;
            }
        }
    }
}

TEST(PixelContract, ArcsRunCounterClockwise) {
    Surface s;
    // From the right end to the top: the upper right quarter only.
    auto q = DrawArc(s, 50, 25, 151, 126, Radials{200, 75, 100, 0}, PS_SOLID, 1, kRed);
    for (const auto& p : q) {
        EXPECT_GE(p.first, 100);
        EXPECT_LE(p.second, 75);
    }
    EXPECT_TRUE(q.count({100, 25}));
    EXPECT_TRUE(q.count({150, 75}));
}

TEST(PixelContract, BoxesExcludeRightAndBottomAndNormalise) {
    Surface s;
    HGDIOBJ oldBrush = SelectObject(s.dc, GetStockObject(NULL_BRUSH));
    {
        ScopedPen pen(s.dc, PS_SOLID, 1, kRed);
        Rectangle(s.dc, 20, 30, 120, 90);
    }
    auto rect = s.Ink();
    EXPECT_TRUE(rect.count({20, 30}));
    EXPECT_TRUE(rect.count({119, 89}));
    EXPECT_FALSE(rect.count({120, 90}));
    EXPECT_FALSE(rect.count({120, 30}));
    // The edges are the lines along them.
    s.Clear();
    {
        ScopedPen pen(s.dc, PS_SOLID, 1, kRed);
        POINT edge[] = {{20, 30}, {119, 30}, {119, 89}, {20, 89}, {20, 30}};
        Polyline(s.dc, edge, 5);
    }
    EXPECT_EQ(rect, s.Ink());
    // Swapped corners give the same rectangle.
    for (auto c : {std::array<int, 4>{120, 90, 20, 30}, std::array<int, 4>{120, 30, 20, 90},
                   std::array<int, 4>{20, 90, 120, 30}}) {
        s.Clear();
        ScopedPen pen(s.dc, PS_SOLID, 1, kRed);
        Rectangle(s.dc, c[0], c[1], c[2], c[3]);
        EXPECT_EQ(rect, s.Ink());
    }
    // An ellipse stays within its box and touches all four sides.
    s.Clear();
    {
        ScopedPen pen(s.dc, PS_SOLID, 1, kRed);
        Ellipse(s.dc, 120, 90, 20, 30);
    }
    auto e = s.Ink();
    int minx = 1000, maxx = -1, miny = 1000, maxy = -1;
    for (const auto& p : e) {
        minx = std::min(minx, p.first);
        maxx = std::max(maxx, p.first);
        miny = std::min(miny, p.second);
        maxy = std::max(maxy, p.second);
    }
    EXPECT_EQ(minx, 20);
    EXPECT_EQ(maxx, 119);
    EXPECT_EQ(miny, 30);
    EXPECT_EQ(maxy, 89);
    SelectObject(s.dc, oldBrush);
}

TEST(PixelContract, FilledShapesEraseInWhite) {
    Surface s;
    HBRUSH red = CreateSolidBrush(kRed);
    HBRUSH white = CreateSolidBrush(kWhite);
    POINT tri[] = {{20, 130}, {100, 10}, {180, 120}};
    auto draw = [&](HBRUSH brush, COLORREF penColour, int w) {
        HGDIOBJ ob = SelectObject(s.dc, brush);
        ScopedPen pen(s.dc, PS_SOLID, w, penColour);
        Ellipse(s.dc, 10, 10, 90, 70);
        RoundRect(s.dc, 100, 10, 190, 70, 20, 20);
        Rectangle(s.dc, 10, 80, 60, 140);
        Polygon(s.dc, tri, 3);
        Chord(s.dc, 120, 80, 190, 145, 190, 80, 120, 145);
        Pie(s.dc, 60, 80, 130, 145, 130, 110, 95, 80);
        SelectObject(s.dc, ob);
    };
    for (int w : {1, 2, 3}) {
        draw(red, kRed, w);
        EXPECT_FALSE(s.White());
        draw(white, kWhite, w);
        EXPECT_TRUE(s.White()) << "width " << w;
    }
    DeleteObject(red);
    DeleteObject(white);
}

// A chord and a pie fill their part of the ellipse's fill: the two chords
// (or pies) of one box with the end radials swapped cover the ellipse
// together and share only the pixels on their common boundary; a pie keeps
// to the pixel centres between its radials.  The cases cover narrow and
// wide sweeps, radials along the axes and boxes partly off the surface.
TEST(PixelContract, ChordsAndPiesFillTheirPartOfTheEllipse) {
    struct Case {
        int l, t, r, b, xs, ys, xe, ye;
    };
    // clang-format off
    const Case cases[] = {
        {20, 15, 180, 135, 180, 75, 20, 75},     // half turns along the axis
        {20, 15, 180, 135, 170, 20, 30, 140},    // a narrow and a wide sweep
        {30, 20, 171, 131, 100, 0, 101, 150},    // odd sizes, near-vertical radials
        {-40, -30, 120, 90, 200, 10, -50, 60},   // off the surface's top left
        {60, 40, 250, 200, 60, 41, 250, 199},    // off the bottom right
        {50, 50, 58, 54, 0, 0, 200, 150},        // a small box
        {10, 10, 190, 140, 100, 75, 100, 74},    // an end radial from the centre
    };
    // clang-format on
    Surface s;
    HBRUSH red = CreateSolidBrush(kRed);
    HGDIOBJ oldBrush = SelectObject(s.dc, red);
    HGDIOBJ oldPen = SelectObject(s.dc, GetStockObject(NULL_PEN));
    using Pixels = std::set<std::pair<int, int>>;
    auto drawn = [&](auto draw) {
        s.Clear();
        draw();
        return s.Ink();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "box " << c.l << "," << c.t << "," << c.r << "," << c.b << " from " << c.xs
                                        << "," << c.ys << " to " << c.xe << "," << c.ye);
        const Pixels shape = drawn([&] { Ellipse(s.dc, c.l, c.t, c.r, c.b); });
        ASSERT_FALSE(shape.empty());
        // The sweep counter-clockwise from the start radial to the end
        // radial, about the box centre, in doubled coordinates, y up.
        const long long cx2 = c.l + c.r - 1, cy2 = c.t + c.b - 1;
        const long long sx = 2LL * c.xs - cx2, sy = cy2 - 2LL * c.ys, ex = 2LL * c.xe - cx2, ey = cy2 - 2LL * c.ye;
        const bool narrow = sx * ey - sy * ex > 0;
        auto inSweep = [&](int x, int y, bool strict) {
            const long long px = 2LL * x - cx2, py = cy2 - 2LL * y;
            const long long a = sx * py - sy * px, b = px * ey - py * ex;
            if (strict) return narrow ? a > 0 && b > 0 : a > 0 || b > 0;
            return narrow ? a >= 0 && b >= 0 : a >= 0 || b >= 0;
        };
        for (bool pie : {true, false}) {
            SCOPED_TRACE(pie ? "pie" : "chord");
            const Pixels one = drawn([&] {
                if (pie) Pie(s.dc, c.l, c.t, c.r, c.b, c.xs, c.ys, c.xe, c.ye);
                else Chord(s.dc, c.l, c.t, c.r, c.b, c.xs, c.ys, c.xe, c.ye);
            });
            const Pixels other = drawn([&] {
                if (pie) Pie(s.dc, c.l, c.t, c.r, c.b, c.xe, c.ye, c.xs, c.ys);
                else Chord(s.dc, c.l, c.t, c.r, c.b, c.xe, c.ye, c.xs, c.ys);
            });
            EXPECT_TRUE(Subset(one, shape));
            EXPECT_TRUE(Subset(other, shape));
            Pixels both, either = one;
            for (const auto& p : other) {
                either.insert(p);
                if (one.count(p)) both.insert(p);
            }
            EXPECT_EQ(either, shape) << "the two parts leave pixels of the ellipse unfilled";
            // The common boundary: a chord line or two radials, a pixel or so
            // of each column or row they cross.
            EXPECT_LE(both.size(), static_cast<size_t>(2 * (c.r - c.l + c.b - c.t) + 4));
            if (!pie) continue;
            for (const auto& p : one) EXPECT_TRUE(inSweep(p.first, p.second, false)) << p.first << "," << p.second;
            for (const auto& p : shape) {
                if (!inSweep(p.first, p.second, true)) continue;
                EXPECT_TRUE(one.count(p)) << p.first << "," << p.second;
            }
        }
    }
    SelectObject(s.dc, oldPen);
    SelectObject(s.dc, oldBrush);
    DeleteObject(red);
}

TEST(PixelContract, PolygonFillRules) {
    Surface s;
    POINT star[] = {{100, 10}, {140, 140}, {30, 55}, {170, 55}, {60, 140}};
    HBRUSH red = CreateSolidBrush(kRed);
    HGDIOBJ ob = SelectObject(s.dc, red);
    HGDIOBJ op = SelectObject(s.dc, GetStockObject(NULL_PEN));
    Polygon(s.dc, star, 5);
    EXPECT_EQ(GetPixel(s.dc, 100, 80), kWhite);  // the centre is crossed twice
    EXPECT_EQ(GetPixel(s.dc, 100, 30), kRed);
    SetPolyFillMode(s.dc, WINDING);
    Polygon(s.dc, star, 5);
    EXPECT_EQ(GetPixel(s.dc, 100, 80), kRed);
    SelectObject(s.dc, op);
    SelectObject(s.dc, ob);
    DeleteObject(red);
}

// ------------------------------------------------------- clipping, paths
TEST(Clipping, RingPathLeavesTheHoleUnpainted) {
    Surface s;
    BeginPath(s.dc);
    Ellipse(s.dc, 20, 10, 180, 140);
    Ellipse(s.dc, 70, 45, 130, 105);
    EndPath(s.dc);
    EXPECT_TRUE(s.White());  // nothing is drawn inside the bracket
    ASSERT_TRUE(SelectClipPath(s.dc, RGN_AND));
    HBRUSH red = CreateSolidBrush(kRed);
    HGDIOBJ ob = SelectObject(s.dc, red);
    Rectangle(s.dc, 0, 0, s.width, s.height);
    EXPECT_EQ(GetPixel(s.dc, 100, 75), kWhite);  // the hole
    EXPECT_EQ(GetPixel(s.dc, 40, 75), kRed);     // the ring
    EXPECT_EQ(GetPixel(s.dc, 5, 5), kWhite);     // outside
    // Long lines are clipped too.
    {
        ScopedPen pen(s.dc, PS_SOLID, 1, RGB(0, 0, 200));
        MoveToEx(s.dc, -5000, 75, nullptr);
        LineTo(s.dc, 5000, 75);
    }
    EXPECT_EQ(GetPixel(s.dc, 100, 75), kWhite);
    EXPECT_EQ(GetPixel(s.dc, 40, 75), RGB(0, 0, 200));
    EXPECT_EQ(GetPixel(s.dc, 5, 75), kWhite);
    // A second path intersects with the clip in force.
    BeginPath(s.dc);
    Rectangle(s.dc, 0, 0, 100, s.height);
    EndPath(s.dc);
    SelectClipPath(s.dc, RGN_AND);
    SetPixel(s.dc, 150, 75, RGB(0, 200, 0));  // in the ring, right of the rectangle
    EXPECT_NE(GetPixel(s.dc, 150, 75), RGB(0, 200, 0));
    SetPixel(s.dc, 30, 75, RGB(0, 200, 0));
    EXPECT_EQ(GetPixel(s.dc, 30, 75), RGB(0, 200, 0));
    // No region removes the clip.
    SelectClipRgn(s.dc, nullptr);
    Rectangle(s.dc, 0, 0, s.width, s.height);
    EXPECT_EQ(GetPixel(s.dc, 100, 75), kRed);
    EXPECT_EQ(GetPixel(s.dc, 5, 5), kRed);
    SelectObject(s.dc, ob);
    DeleteObject(red);
}

TEST(Clipping, PathOfLinesArcsAndSeveralFigures) {
    Surface s;
    // A triangle laid in with MoveToEx/LineTo, and a half disc made of an
    // arc closed by its chord.
    BeginPath(s.dc);
    MoveToEx(s.dc, 10, 140, nullptr);
    LineTo(s.dc, 50, 20);
    LineTo(s.dc, 90, 140);
    LineTo(s.dc, 10, 140);
    Arc(s.dc, 100, 20, 190, 110, 190, 65, 100, 65);  // the upper half
    EndPath(s.dc);
    SelectClipPath(s.dc, RGN_AND);
    HGDIOBJ ob = SelectObject(s.dc, GetStockObject(BLACK_BRUSH));
    Rectangle(s.dc, 0, 0, s.width, s.height);
    SelectClipRgn(s.dc, nullptr);
    SelectObject(s.dc, ob);
    EXPECT_EQ(GetPixel(s.dc, 50, 100), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(s.dc, 145, 40), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(s.dc, 145, 90), kWhite);  // below the chord
    EXPECT_EQ(GetPixel(s.dc, 12, 30), kWhite);
}

TEST(Clipping, HalvesFilledThroughClipPathsLeaveNoSeam) {
    // Two polygons sharing a slanted edge, each filled as a path-clipped
    // screen-wide rectangle: no pixel between them is left out or painted
    // twice, and nothing outside them changes.
    Surface s;
    POINT left[] = {{20, 10}, {100, 10}, {90, 140}, {20, 140}};
    POINT right[] = {{100, 10}, {180, 10}, {180, 140}, {90, 140}};
    auto fill = [&](const POINT* pts, COLORREF c) {
        BeginPath(s.dc);
        MoveToEx(s.dc, pts[0].x, pts[0].y, nullptr);
        for (int i = 1; i < 4; ++i) LineTo(s.dc, pts[i].x, pts[i].y);
        LineTo(s.dc, pts[0].x, pts[0].y);
        EndPath(s.dc);
        SelectClipPath(s.dc, RGN_AND);
        HBRUSH b = CreateSolidBrush(c);
        HGDIOBJ ob = SelectObject(s.dc, b);
        ScopedPen pen(s.dc, PS_SOLID, 1, c);
        Rectangle(s.dc, 0, 0, s.width, s.height);
        SelectObject(s.dc, ob);
        DeleteObject(b);
        SelectClipRgn(s.dc, nullptr);
    };
    fill(left, kRed);
    auto redOnly = s.Ink();
    fill(right, RGB(0, 0, 200));
    int red = 0;
    for (int y = 11; y < 140; ++y)
        for (int x = 21; x < 180; ++x) {
            COLORREF c = GetPixel(s.dc, x, y);
            EXPECT_NE(c, kWhite) << x << "," << y;
            red += c == kRed;
        }
    int redBefore = 0;
    for (const auto& p : redOnly) redBefore += p.first > 20 && p.second > 10 && p.second < 140;
    EXPECT_EQ(red, redBefore);  // the second half painted none of the first
    for (const auto& p : s.Ink()) {
        EXPECT_GE(p.first, 20);
        EXPECT_GE(p.second, 10);
        EXPECT_LE(p.first, 180);
        EXPECT_LE(p.second, 140);
    }
}

TEST(Clipping, FarOffCoordinatesAreClippedNotWrapped) {
    Surface s;
    ScopedPen pen(s.dc, PS_SOLID, 1, kRed);
    // A long line across the surface keeps exactly its own pixels.
    const int x0 = -60000, y0 = -20740, x1 = 70000, y1 = 24284;
    MoveToEx(s.dc, x0, y0, nullptr);
    LineTo(s.dc, x1, y1);
    std::set<std::pair<int, int>> expected;
    {
        // Reference: the same line stepped pixel by pixel, unclipped.
        long long dx = x1 - x0, dy = y1 - y0;
        for (long long i = 0; i <= dx; ++i) {
            long long y = y0 + (2 * i * dy + dx) / (2 * dx);
            long long x = x0 + i;
            if (x >= 0 && x < s.width && y >= 0 && y < s.height) expected.insert({int(x), int(y)});
        }
    }
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(expected, s.Ink());
    // Extremes draw what lies on the surface and nothing wraps around.
    s.Clear();
    MoveToEx(s.dc, INT_MIN, 50, nullptr);
    LineTo(s.dc, INT_MAX, 50);
    for (int x = 0; x < s.width; ++x) EXPECT_EQ(GetPixel(s.dc, x, 50), kRed);
    EXPECT_EQ(s.Ink().size(), size_t(s.width));
    s.Clear();
    MoveToEx(s.dc, INT_MIN, INT_MIN, nullptr);
    LineTo(s.dc, INT_MAX, INT_MAX);
    LineTo(s.dc, INT_MIN, INT_MAX);
    Ellipse(s.dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    Ellipse(s.dc, -100000, -100000, 100000, 100000);
    Arc(s.dc, -100000, -100, 100000, 100, 0, 0, 0, 0);
    Rectangle(s.dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    POINT far[] = {{INT_MIN, 0}, {INT_MAX, 10}, {0, INT_MAX}};
    Polygon(s.dc, far, 3);
    Polyline(s.dc, far, 3);
    Pie(s.dc, -30000, -30000, 30000, 30000, 30000, 0, 0, -30000);
    TextOutA(s.dc, INT_MAX - 5, INT_MIN + 5, "text", 4);
    SetPixel(s.dc, INT_MIN, INT_MAX, kRed);
    BitBlt(s.dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX, s.dc, INT_MAX, 0, SRCCOPY);
    // An off-surface figure leaves the surface untouched.
    s.Clear();
    Ellipse(s.dc, 30000, 30000, 40000, 40000);
    MoveToEx(s.dc, -30000, -10, nullptr);
    LineTo(s.dc, 30000, -20);
    EXPECT_TRUE(s.White());
}

// A row of pixels writes what SetPixel writes pixel by pixel: across the
// surface's edges, through a ring-shaped clip (its hole and outside left
// alone) and over a surface whose large fill is still pending.
TEST(Pixels, RowWritesWhatSetPixelWritesOneByOne) {
    struct RowCase {
        const char* what;
        int x, y, count;
        bool ringClip, pendingFill;
    };
    const RowCase cases[] = {
        {"inside", 20, 40, 120, false, false},
        {"off the left edge", -30, 41, 80, false, false},
        {"off the right edge", 150, 42, 80, false, false},
        {"wider than the surface", -5, 0, 260, false, false},
        {"above the surface", 10, -1, 50, false, false},
        {"below the surface", 10, 150, 50, false, false},
        {"empty", 10, 10, 0, false, false},
        {"through a ring clip", -10, 75, 230, true, false},
        {"above the ring clip", 0, 5, 200, true, false},
        {"over a pending fill", 3, 70, 190, false, true},
        {"through a ring clip over a pending fill", 0, 60, 200, true, true},
    };
    for (const RowCase& c : cases) {
        Surface byRow, byPixel;
        for (Surface* s : {&byRow, &byPixel}) {
            if (c.pendingFill) {
                HBRUSH b = CreateSolidBrush(RGB(0, 0, 200));
                HGDIOBJ ob = SelectObject(s->dc, b);
                Rectangle(s->dc, 0, 0, s->width, s->height);
                SelectObject(s->dc, ob);
                DeleteObject(b);
            }
            if (c.ringClip) {
                BeginPath(s->dc);
                Ellipse(s->dc, 20, 10, 180, 140);
                Ellipse(s->dc, 70, 45, 130, 105);
                EndPath(s->dc);
                ASSERT_TRUE(SelectClipPath(s->dc, RGN_COPY));
            }
        }
        std::vector<COLORREF> colours;
        for (int k = 0; k < c.count; ++k) colours.push_back(RGB(k % 256, 255 - k % 200, (7 * k) % 256));
        EXPECT_TRUE(SetPixelRow(byRow.dc, c.x, c.y, colours.data(), c.count)) << c.what;
        for (int k = 0; k < c.count; ++k) SetPixel(byPixel.dc, c.x + k, c.y, colours[k]);
        EXPECT_EQ(byRow.Pixels(), byPixel.Pixels()) << c.what;
    }
    Surface s;
    const COLORREF one = kRed;
    EXPECT_FALSE(SetPixelRow(s.dc, 0, 0, &one, -1));
    EXPECT_FALSE(SetPixelRow(nullptr, 0, 0, &one, 1));
    EXPECT_TRUE(s.White());
}

// -------------------------------------------------------------- objects
TEST(Objects, NullStaleAndDoubleDeletesAreHarmless) {
    Surface s;
    HPEN red = CreatePen(PS_SOLID, 1, kRed);
    SelectObject(s.dc, red);
    // Selecting null changes nothing.
    EXPECT_EQ(SelectObject(s.dc, nullptr), nullptr);
    MoveToEx(s.dc, 10, 10, nullptr);
    LineTo(s.dc, 50, 10);
    EXPECT_EQ(GetPixel(s.dc, 30, 10), kRed);
    HPEN gone = CreatePen(PS_SOLID, 1, RGB(0, 0, 200));
    EXPECT_TRUE(DeleteObject(gone));
    EXPECT_FALSE(DeleteObject(gone));
    EXPECT_FALSE(DeleteObject(nullptr));
    EXPECT_EQ(SelectObject(s.dc, gone), nullptr);  // stale: nothing selected
    LineTo(s.dc, 50, 40);
    EXPECT_EQ(GetPixel(s.dc, 50, 30), kRed);
    // Stock objects survive deletion.
    DeleteObject(GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(s.dc, GetStockObject(BLACK_PEN)), red);
    LineTo(s.dc, 10, 40);
    EXPECT_EQ(GetPixel(s.dc, 30, 40), RGB(0, 0, 0));
    // A deleted pen stays in use while selected.
    HPEN blue = CreatePen(PS_SOLID, 3, RGB(0, 0, 200));
    SelectObject(s.dc, blue);
    DeleteObject(blue);
    DeleteObject(blue);
    MoveToEx(s.dc, 10, 100, nullptr);
    LineTo(s.dc, 150, 100);
    EXPECT_EQ(GetPixel(s.dc, 80, 101), RGB(0, 0, 200));
    SelectObject(s.dc, GetStockObject(BLACK_PEN));  // now it is freed
    DeleteObject(red);
    // A stale DC is ignored by every call.
    HDC dead = CreateCompatibleDC(nullptr);
    DeleteDC(dead);
    EXPECT_FALSE(LineTo(dead, 5, 5));
    EXPECT_EQ(SelectObject(dead, GetStockObject(WHITE_PEN)), nullptr);
    EXPECT_FALSE(DeleteDC(dead));
    EXPECT_EQ(GetPixel(dead, 0, 0), CLR_INVALID);
}

// A deleted object's entry of the handle table is taken by the next new
// one, so that a program creating and deleting objects without end keeps
// its table at the most objects it held at once; the deleted handle names
// the entry's old generation and stays dead.
TEST(Objects, DeletedEntriesAreReusedAndTheirOldHandlesStayDead) {
    Surface s;
    HPEN first = CreatePen(PS_SOLID, 1, kRed);
    const size_t size = plat::HandleTableSize();
    ASSERT_TRUE(DeleteObject(first));
    HPEN second = CreatePen(PS_SOLID, 1, RGB(0, 0, 200));
    EXPECT_EQ(plat::HandleTableSize(), size);
    EXPECT_NE(second, first);
    // The old handle reaches nothing, the new one its own pen.
    EXPECT_EQ(SelectObject(s.dc, first), nullptr);
    EXPECT_FALSE(DeleteObject(first));
    EXPECT_EQ(plat::KindOf(first), plat::KindNone);
    EXPECT_NE(SelectObject(s.dc, second), nullptr);
    MoveToEx(s.dc, 10, 10, nullptr);
    LineTo(s.dc, 50, 10);
    EXPECT_EQ(GetPixel(s.dc, 30, 10), RGB(0, 0, 200));
    SelectObject(s.dc, GetStockObject(BLACK_PEN));
    // An entry reused many times over: every handle it gave stays dead, and
    // objects of other kinds take it as well.
    std::vector<HANDLE> gone;
    for (int k = 0; k < 1000; ++k) {
        HGDIOBJ object = k % 2 ? static_cast<HGDIOBJ>(CreateSolidBrush(kRed)) : CreatePen(PS_SOLID, 1, kRed);
        gone.push_back(object);
        DeleteObject(object);
    }
    EXPECT_LE(plat::HandleTableSize(), size + 1);
    for (HANDLE h : gone) EXPECT_EQ(plat::KindOf(h), plat::KindNone);
    EXPECT_EQ(std::set<HANDLE>(gone.begin(), gone.end()).size(), gone.size());
    EXPECT_EQ(plat::KindOf(second), plat::KindPen);
    DeleteObject(second);
    // A DC's entry is reused too, and the dead DC is ignored.
    HDC dead = CreateCompatibleDC(nullptr);
    ASSERT_TRUE(DeleteDC(dead));
    HDC live = CreateCompatibleDC(nullptr);
    EXPECT_FALSE(LineTo(dead, 5, 5));
    EXPECT_FALSE(DeleteDC(dead));
    EXPECT_TRUE(DeleteDC(live));
}

TEST(Objects, MemoryBitmapsAndBitBlt) {
    Surface screen(160, 120);
    HBRUSH red = CreateSolidBrush(kRed);
    HGDIOBJ ob = SelectObject(screen.dc, red);
    Ellipse(screen.dc, 10, 10, 100, 90);
    SelectObject(screen.dc, ob);
    auto picture = screen.Pixels();
    // Save the screen, draw over it, restore it.
    HDC mem = CreateCompatibleDC(screen.dc);
    HBITMAP bmp = CreateCompatibleBitmap(screen.dc, 160, 120);
    HGDIOBJ oldBmp = SelectObject(mem, bmp);
    EXPECT_TRUE(BitBlt(mem, 0, 0, 160, 120, screen.dc, 0, 0, SRCCOPY));
    Rectangle(screen.dc, 0, 0, 160, 120);
    EXPECT_NE(picture, screen.Pixels());
    BitBlt(screen.dc, 0, 0, 160, 120, mem, 0, 0, SRCCOPY);
    EXPECT_EQ(picture, screen.Pixels());
    // Partly off the surfaces: only the overlap is copied.
    BitBlt(screen.dc, 100, 80, 200, 200, mem, 20, 20, SRCCOPY);
    EXPECT_EQ(GetPixel(screen.dc, 100, 80), GetPixel(mem, 20, 20));
    EXPECT_EQ(GetPixel(screen.dc, 159, 119), GetPixel(mem, 79, 59));
    // Overlapping copy within one surface.
    BitBlt(mem, 5, 5, 100, 100, mem, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(mem, 55, 55), picture[50 * 160 + 50]);
    SelectObject(mem, oldBmp);
    DeleteObject(bmp);
    DeleteDC(mem);
    DeleteObject(red);
}

}  // namespace
