// What a window shows anew after drawing: the box of damage the framebuffer
// keeps must hold every pixel the drawing changed, for every kind of call
// (lines of each pen, fills large enough to be kept as pending tiles and
// the small ones written over them, curves, text, copies, single pixels,
// clipped fills), and be empty once taken.  The same holds for the damaged
// tiles the window copies, which keep apart what lies far apart.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/internal.h"
#include "tests/platform_core_fixture.h"

namespace {

// The name becomes the trace label of a failing case; draw gets the surface's DC.
struct Call {
    const char* name;
    std::function<void(HDC)> draw;
};

// The ScopedPen lives until the function ends, so it outlasts everything draw does with it.
void WithPen(HDC dc, int style, int width, COLORREF colour, const std::function<void()>& draw) {
    ScopedPen pen(dc, style, width, colour);
    draw();
}

// Selects the old brush back before deleting, since GDI does not free an object that a DC still
// holds.
void WithBrush(HDC dc, COLORREF colour, const std::function<void()>& draw) {
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ old = SelectObject(dc, brush);
    draw();
    SelectObject(dc, old);
    DeleteObject(brush);
}

// Built once and walked in order by two tests, each drawing all cases on one surface without
// clearing it. The order therefore matters: the box and the line over pending tiles need the whole
// fill just before them. A new case must also change at least one pixel of what the earlier ones
// left, or the changed count stays 0 and the test fails.
const std::vector<Call>& Calls() {
    static const std::vector<Call> calls = {
        {"thin line",
         [](HDC dc) {
             WithPen(dc, PS_SOLID, 1, RGB(0, 0, 0), [dc] {
                 MoveToEx(dc, 10, 10, nullptr);
                 LineTo(dc, 150, 90);
             });
         }},
        {"wide line",
         [](HDC dc) {
             WithPen(dc, PS_SOLID, 5, RGB(200, 0, 0), [dc] {
                 MoveToEx(dc, 20, 130, nullptr);
                 LineTo(dc, 180, 20);
             });
         }},
        {"dashed line",
         [](HDC dc) {
             WithPen(dc, PS_DASH, 1, RGB(0, 0, 200), [dc] {
                 MoveToEx(dc, 5, 70, nullptr);
                 LineTo(dc, 195, 75);
             });
         }},
        {"whole fill", [](HDC dc) { WithBrush(dc, RGB(210, 220, 100), [dc] { Rectangle(dc, 0, 0, 200, 150); }); }},
        {"box over pending tiles",
         [](HDC dc) { WithBrush(dc, RGB(0, 120, 0), [dc] { Rectangle(dc, 37, 41, 59, 66); }); }},
        {"line over pending tiles",
         [](HDC dc) {
             // No pen is selected here, so the line uses whichever pen the DC already holds.
             MoveToEx(dc, 100, 5, nullptr);
             LineTo(dc, 104, 140);
         }},
        {"ellipse", [](HDC dc) { WithBrush(dc, RGB(0, 200, 200), [dc] { Ellipse(dc, 60, 30, 140, 110); }); }},
        {"arc", [](HDC dc) { Arc(dc, 10, 10, 90, 90, 90, 50, 10, 50); }},
        {"chord", [](HDC dc) { Chord(dc, 110, 20, 190, 100, 190, 60, 110, 40); }},
        {"pie", [](HDC dc) { Pie(dc, 20, 60, 100, 140, 100, 100, 60, 60); }},
        {"polygon",
         [](HDC dc) {
             const POINT pts[] = {{150, 110}, {190, 140}, {130, 145}};
             Polygon(dc, pts, 3);
         }},
        {"text",
         [](HDC dc) {
             LOGFONTA spec{};
             spec.lfHeight = 20;
             std::snprintf(spec.lfFaceName, sizeof spec.lfFaceName, "%s", "Times New Roman");
             HFONT font = CreateFontIndirectA(&spec);
             HGDIOBJ old = SelectObject(dc, font);
             const char text[] = "Проекция AB";
             // The length counts bytes and leaves out the terminating zero.
             TextOutA(dc, 12, 100, text, static_cast<int>(sizeof text - 1));
             SelectObject(dc, old);
             DeleteObject(font);
         }},
        {"pixel", [](HDC dc) { SetPixel(dc, 199, 149, RGB(255, 0, 0)); }},
        {"pixel row",
         [](HDC dc) {
             const COLORREF row[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
             // Starts two columns before the right edge: the colours fall at x 198, 199 and 200,
             // and the last is already outside a surface 200 wide.
             SetPixelRow(dc, 198, 3, row, 3);
         }},
        {"clipped fill",
         [](HDC dc) {
             // Between BeginPath and EndPath the ellipse is recorded, not drawn. As the clip it
             // then limits the full-size rectangle to its own inside.
             BeginPath(dc);
             Ellipse(dc, 120, 10, 180, 70);
             EndPath(dc);
             SelectClipPath(dc, RGN_COPY);
             WithBrush(dc, RGB(90, 0, 90), [dc] { Rectangle(dc, 0, 0, 200, 150); });
             // Lifts the clip again. The copy that follows writes x 70 to 109 and y 80 to 109,
             // wholly outside the ellipse, so with the clip left on it would change nothing.
             SelectClipRgn(dc, nullptr);
         }},
        {"copy", [](HDC dc) { BitBlt(dc, 70, 80, 40, 30, dc, 10, 10, SRCCOPY); }},
    };
    return calls;
}

// Compares the pixels before and after each call with the box taken in between. The check runs one
// way: a box larger than the change passes, a box that misses one changed pixel fails.
TEST(Damage, EveryChangedPixelLiesInTheDamagedBox) {
    Surface s(200, 150);
    plat::Framebuffer* fb = plat::DcFramebuffer(s.dc);
    ASSERT_NE(fb, nullptr);
    int x0, y0, x1, y1;
    // Drops whatever damage creating the surface left, so the first case starts with an empty box.
    plat::TakeDamage(fb, &x0, &y0, &x1, &y1);
    for (const Call& c : Calls()) {
        SCOPED_TRACE(c.name);
        const std::vector<COLORREF> before = s.Pixels();
        // Also proves that the take of the previous case emptied the box.
        ASSERT_FALSE(plat::TakeDamage(fb, &x0, &y0, &x1, &y1)) << "reading the pixels damaged nothing";
        c.draw(s.dc);
        const bool damaged = plat::TakeDamage(fb, &x0, &y0, &x1, &y1);
        const std::vector<COLORREF> after = s.Pixels();
        int changed = 0, outside = 0;
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                // Pixels lie row by row: x 5, y 2 is entry 2 * 200 + 5 = 405.
                if (before[y * s.width + x] == after[y * s.width + x]) continue;
                ++changed;
                // Both corners belong to the box, so a fully damaged surface gives x1 = 199, not
                // 200. Without damage every changed pixel counts as outside, whatever the
                // coordinates hold.
                if (!damaged || x < x0 || x > x1 || y < y0 || y > y1) ++outside;
            }
        }
        EXPECT_GT(changed, 0) << "the call changed nothing: the case shows nothing";
        EXPECT_EQ(outside, 0) << changed << " pixels changed, box " << x0 << "," << y0 << " - " << x1 << "," << y1;
    }
}

// The same comparison against a list of boxes, where a changed pixel may lie in any one of them.
TEST(Damage, EveryChangedPixelLiesInADamagedTile) {
    Surface s(200, 150);
    plat::Framebuffer* fb = plat::DcFramebuffer(s.dc);
    ASSERT_NE(fb, nullptr);
    std::vector<plat::PixelBox> boxes;
    plat::TakeDamagedTiles(fb, &boxes);
    for (const Call& c : Calls()) {
        SCOPED_TRACE(c.name);
        const std::vector<COLORREF> before = s.Pixels();
        ASSERT_FALSE(plat::TakeDamagedTiles(fb, &boxes)) << "reading the pixels damaged nothing";
        c.draw(s.dc);
        plat::TakeDamagedTiles(fb, &boxes);
        const std::vector<COLORREF> after = s.Pixels();
        int changed = 0, outside = 0;
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                if (before[y * s.width + x] == after[y * s.width + x]) continue;
                ++changed;
                bool in = false;
                // With no boxes this stays false, so a change that reported no tiles is counted as
                // outside.
                for (const plat::PixelBox& b : boxes) in = in || (x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1);
                if (!in) ++outside;
            }
        }
        EXPECT_GT(changed, 0) << "the call changed nothing: the case shows nothing";
        EXPECT_EQ(outside, 0) << changed << " pixels changed, " << boxes.size() << " boxes";
        int x0, y0, x1, y1;
        // The box and the tiles are two views of one damage record: taking the tiles must empty
        // the box as well.
        EXPECT_FALSE(plat::TakeDamage(fb, &x0, &y0, &x1, &y1)) << "taking the tiles left a box behind";
    }
}

// Two pixels at opposite corners damage their two tiles, not the box
// between them; a box taken leaves no tiles behind.
TEST(Damage, TilesKeepFarChangesApart) {
    Surface s(200, 150);
    plat::Framebuffer* fb = plat::DcFramebuffer(s.dc);
    std::vector<plat::PixelBox> boxes;
    plat::TakeDamagedTiles(fb, &boxes);
    SetPixel(s.dc, 1, 1, RGB(255, 0, 0));
    SetPixel(s.dc, 198, 148, RGB(255, 0, 0));
    ASSERT_TRUE(plat::TakeDamagedTiles(fb, &boxes));
    // Stops the test here on a wrong count, before boxes[1] is read.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].x0, 0);
    EXPECT_EQ(boxes[0].y0, 0);
    EXPECT_EQ(boxes[0].x1, plat::TileWidth - 1);
    EXPECT_EQ(boxes[0].y1, plat::TileHeight - 1);
    // The second box ends at the surface's last column and row: 8 columns from 192 to 199 and 6
    // rows from 144 to 149. These numbers depend on the 200 by 150 surface and on the tile size.
    EXPECT_EQ(boxes[1].x0, 192);
    EXPECT_EQ(boxes[1].y0, 144);
    EXPECT_EQ(boxes[1].x1, 199);
    EXPECT_EQ(boxes[1].y1, 149);
    // Fresh damage for the opposite direction: the box is taken first, and the tiles must then be
    // empty.
    SetPixel(s.dc, 5, 5, RGB(0, 0, 255));
    int x0, y0, x1, y1;
    ASSERT_TRUE(plat::TakeDamage(fb, &x0, &y0, &x1, &y1));
    EXPECT_FALSE(plat::TakeDamagedTiles(fb, &boxes)) << "a taken box left its tiles damaged";
}

}  // namespace
