// The drawing surface and the kit's figures: palette slots read back by
// drawing, the release of the palette and of temporary pens, fonts, the
// whole-screen clears, and a headless picture of each kind of figure.
#include <algorithm>
#include <array>
#include <vector>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <map>
#include <set>

#include "kit/drawing.h"
#include "kit/kit.h"
#include "kit/curves.h"
#include "kit/marks.h"
#include "kit/page_ink.h"
#include "kit/solvers.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"
#include "platform/internal.h"
#include "kit/page_pieces.h"
#include "kit/page_letters.h"
#include "kit/set_label.h"

// Every DeleteObject call of the kit passes through here (the test links with
// --wrap), so the tests can count how often each object is deleted.
static std::map<HGDIOBJ, int>* DeleteCounts = nullptr;
extern "C" BOOL __real__Z12DeleteObjectP15PlatformHandle_(HGDIOBJ object);
extern "C" BOOL __wrap__Z12DeleteObjectP15PlatformHandle_(HGDIOBJ object) {
    if (DeleteCounts) ++(*DeleteCounts)[object];
    return __real__Z12DeleteObjectP15PlatformHandle_(object);
}


namespace {

// A white 800 by 600 memory surface as ScreenDC, at scale 1, with the palette.
class KitScreen : public ::testing::Test {
protected:
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;

    void SetUp() override {
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(nullptr, 800, 600);
        SelectObject(dc, bitmap);
        ScreenDC = dc;
        ScaleX = ScaleY = TextScaleY = 1.0f;
        ScreenWidth = 800;
        ScreenHeight = 600;
        MakeDrawingTools();
        GdiSlots[235] = SelectObject(dc, GdiSlots[231]);  // the DC's default pen
        SetBkMode(dc, TRANSPARENT);
        ClearScreen();
    }
    void TearDown() override {
        SelectObject(dc, GdiSlots[235]);
        FreeDrawingTools();
        ScreenDC = nullptr;
        DeleteDC(dc);
        DeleteObject(bitmap);
    }

    COLORREF Pixel(int x, int y) { return GetPixel(dc, x, y); }

    // Height of the run of pixels of `colour` through (x, y).
    int VerticalRun(int x, int y, COLORREF colour) {
        int top = y, bottom = y;
        while (top > 0 && Pixel(x, top - 1) == colour) --top;
        while (bottom < 599 && Pixel(x, bottom + 1) == colour) ++bottom;
        return Pixel(x, y) == colour ? bottom - top + 1 : 0;
    }

    // Pixels of `colour` in the box [x1, x2) x [y1, y2).
    int Count(int x1, int y1, int x2, int y2, COLORREF colour) {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += Pixel(x, y) == colour;
        return n;
    }

    // The first inked column and the one after the last inked, of the
    // columns [from, to) in the rows [y0, y1): a column is inked where a
    // pixel of it is not the white of the cleared screen.
    InkSpan InkedColumns(int from, int to, int y0, int y1) {
        const COLORREF white = RGB(255, 255, 255);
        int first = -1, last = -1;
        for (int x = from; x < to; ++x)
            if (Count(x, y0, x + 1, y1, white) < y1 - y0) {
                if (first < 0) first = x;
                last = x;
            }
        return InkSpan{static_cast<double>(first), static_cast<double>(last + 1)};
    }

    void SavePicture(const char* name) {
        std::filesystem::create_directories(KIT_PICTURE_DIR);
        std::string path = std::string(KIT_PICTURE_DIR) + "/" + name + ".png";
        ASSERT_TRUE(plat::SaveFramebufferPng(plat::DcFramebuffer(dc), path.c_str())) << path;
    }
};

}  // namespace

using KitSurface = KitScreen;

TEST_F(KitSurface, PaletteSlotsDrawInTheirColourAndWidth) {
    struct Case {
        int slot;
        COLORREF colour;
        int width;
        // clang-format off
    } pens[] = {
        {181 + 9, 255, 1},        {201 + 0, 0, 2},          {201 + 1, 160, 3},
        {201 + 6, 12824320, 2},   {201 + 8, 13158600, 2},   {181 + 6, 12823040, 1},
        {121, 8553170, 4},        {126, 13819130, 2},       {163, 255, 3},
        {145, 12451840, 3},       {221, 1645010, 2},        {233, 16777215, 2},
    };
    // clang-format on
    for (const Case& c : pens) {
        ClearScreen();
        SelectSlot(ColorBrushBase + 14);
        SelectSlot(c.slot);
        DrawLine(100, 300, 700, 300);
        EXPECT_EQ(Pixel(400, 300), c.colour) << "pen slot " << c.slot;
        if (c.colour != 16777215) {
            EXPECT_EQ(VerticalRun(400, 300, c.colour), c.width) << "pen slot " << c.slot;
        }
    }
    struct BrushCase {
        int slot;
        COLORREF colour;
    } brushes[] = {
        {71 + 4, 12451840}, {71 + 15, 13107280}, {14, 16775930}, {16, 13819130},
        {32, 16514035},     {36, 10551295},      {46, 8247255},  {60, 15754340},
    };
    for (const BrushCase& c : brushes) {
        SelectSlot(ThinPenBase + 14);
        SelectSlot(c.slot);
        Rectangle(ScreenDC, 100, 100, 200, 200);
        EXPECT_EQ(Pixel(150, 150), c.colour) << "brush slot " << c.slot;
    }
}

TEST_F(KitSurface, PatternedPensLeaveGaps) {
    for (int slot : {140, 160, 161, 197, 217, 219, 222, 224, 225, 229}) {
        ClearScreen();
        SelectSlot(slot);
        DrawLine(100, 300, 700, 300);
        int inked = 0;
        for (int x = 100; x < 700; ++x) inked += Pixel(x, 300) != 16777215;
        EXPECT_GT(inked, 100) << slot;
        EXPECT_LT(inked, 590) << slot;
    }
}

TEST_F(KitSurface, EmptySlotSelectsNothing) {
    ClearScreen();
    SelectSlot(126);
    SelectSlot(146);  // empty: the band outline pen stays
    EXPECT_EQ(GdiSlots[146], nullptr);
    DrawLine(100, 300, 700, 300);
    EXPECT_EQ(Pixel(400, 300), 13819130u);
}

TEST_F(KitSurface, ClearScreenLeavesWhitePenAndBrush) {
    SelectSlot(71);
    Rectangle(ScreenDC, 0, 0, 800, 600);
    ClearScreen();
    EXPECT_EQ(Pixel(0, 0), 16777215u);
    EXPECT_EQ(Pixel(799, 599), 16777215u);
    DrawCircle(400, 300, 50);  // white on white
    EXPECT_EQ(Pixel(400, 300), 16777215u);
    EXPECT_EQ(Pixel(450, 300), 16777215u);
    ClearGridScreen();
    EXPECT_EQ(Pixel(400, 300), 16773345u);
}

TEST_F(KitSurface, FreeDrawingToolsTwiceDeletesEachObjectOnce) {
    std::map<HGDIOBJ, int> counts;
    std::set<HGDIOBJ> made;
    GdiSlots[236] = CreatePen(PS_SOLID, 1, 255);  // a temporary pen left in place
    for (int s = 0; s < GdiSlotCount; ++s)
        if (GdiSlots[s] && s != *ScreenDC.slot && s != 235) made.insert(GdiSlots[s]);
    ASSERT_EQ(made.size(), 16u * 3 + 84 + 1);  // base colours, further slots, the temporary pen
    DeleteCounts = &counts;
    FreeDrawingTools();
    FreeDrawingTools();
    DeleteCounts = nullptr;
    EXPECT_EQ(counts.size(), made.size());
    for (HGDIOBJ h : made) EXPECT_EQ(counts[h], 1);
    for (int s = 0; s < GdiSlotCount; ++s)
        if (s != *ScreenDC.slot && s != 235) {
            EXPECT_EQ(GdiSlots[s], nullptr) << s;
        }
    MakeDrawingTools();  // for the fixture's own release
}

TEST_F(KitSurface, DeletedTemporaryPenLeavesItsSlotEmpty) {
    std::map<HGDIOBJ, int> counts;
    DeleteCounts = &counts;
    for (int slot : {234, 236}) {
        GdiSlots[slot] = CreatePen(PS_SOLID, 2, 255);
        HGDIOBJ pen = GdiSlots[slot];
        HGDIOBJ before = SelectObject(ScreenDC, pen);
        DrawLine(10, 10, 20, 20);
        SelectObject(ScreenDC, before);
        DeleteSlot(Pen::AtSlot(slot));
        EXPECT_EQ(GdiSlots[slot], nullptr);
        EXPECT_EQ(counts[pen], 1);
    }
    FreeDrawingTools();
    DeleteCounts = nullptr;
    for (auto& [handle, n] : counts) EXPECT_EQ(n, 1);
    MakeDrawingTools();
}

// A face or style is its name: the font words take FontFace and FontStyle,
// and a number in their place does not compile.
template <class F, class S>
concept SelectFontTakes = requires(F face, S style) {
    SelectFont(0, 20, face, style);
};
template <class F, class S>
concept LabelsTake = requires(F face, S style) {
    Labels(20, face, style, std::initializer_list<OffsetLabel>{});
};
template <class S>
concept TimesLabelsTake = requires(S style) {
    Labels(20, style, std::initializer_list<OffsetLabel>{});
};
template <class F, class S>
concept PrintTextLinesTakes = requires(F face, S style, std::initializer_list<TextLine> lines) {
    PrintTextLines(20, face, style, BlackText, lines);
};
static_assert(SelectFontTakes<FontFace, FontStyle> && !SelectFontTakes<int, int> && !SelectFontTakes<FontFace, int> &&
              !SelectFontTakes<int, FontStyle>);
static_assert(LabelsTake<FontFace, FontStyle> && !LabelsTake<int, int>);
static_assert(TimesLabelsTake<FontStyle> && !TimesLabelsTake<int>);
static_assert(PrintTextLinesTakes<FontFace, FontStyle> && !PrintTextLinesTakes<int, int>);
static_assert(!std::is_convertible_v<int, FontFace> && !std::is_convertible_v<int, FontStyle>);

TEST_F(KitSurface, SelectFontFillsTheFontRecord) {
    struct Case {
        FontFace face;
        FontStyle style;
        const char* name;
        LONG weight;
        BYTE italic;
    } cases[] = {
        {Times, Regular, "Times New Roman", 400, 0},
        {Symbol, Bold, "Symbol", 700, 0},
        {Arial, BoldItalic, "Arial", 700, 1},
        {Times, Italic, "Times New Roman", 400, 1},
        // Neither a face nor a style of the kit: no face name, the default
        // weight, upright.
        {static_cast<FontFace>(7), static_cast<FontStyle>(5), "", 0, 0},
    };
    for (const Case& c : cases) {
        SelectFont(450, 23, c.face, c.style);
        EXPECT_STREQ(FontSpec.lfFaceName, c.name);
        EXPECT_EQ(FontSpec.lfWeight, c.weight);
        EXPECT_EQ(FontSpec.lfItalic, c.italic);
        EXPECT_EQ(FontSpec.lfHeight, 23);
        EXPECT_EQ(FontSpec.lfEscapement, 450);
        EXPECT_EQ(FontSpec.lfCharSet, 1);
        EXPECT_EQ(FontSpec.lfOutPrecision, 4);
        EXPECT_EQ(FontSpec.lfWidth, 0);
        EXPECT_EQ(FontSpec.lfQuality, 0);
        ASSERT_NE(CurrentFont, nullptr);
        HFONT made = CurrentFont;
        ReleaseFont();
        EXPECT_EQ(CurrentFont, nullptr);
        // The font is released: selecting the previous font again gives it back.
        EXPECT_EQ(SelectObject(ScreenDC, PreviousFont), PreviousFont);
        EXPECT_FALSE(DeleteObject(made));  // already deleted
    }
}

// A scaled height that comes to 0 on a tiny client makes a font 1 pixel
// high, not one of the platform's default size; other heights, negative
// (em) heights too, stay as given.
TEST_F(KitSurface, AFontHeightBelowOneIsOne) {
    const struct { int asked, made, maxInkHeight; } cases[] = {{0, 1, 2}, {1, 1, 2}, {-7, -7, 8}, {23, 23, 23}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        SelectFont(0, c.asked, Times, Regular);
        EXPECT_EQ(FontSpec.lfHeight, c.made);
        RECT ink{};
        const char* text = "Параллельное проецирование";
        ASSERT_TRUE(GetTextInkExtent(ScreenDC, text, static_cast<int>(std::strlen(text)), &ink));
        EXPECT_LE(ink.bottom - ink.top, c.maxInkHeight);
        ReleaseFont();
    }
}

TEST_F(KitSurface, TextAtWritesInTheCurrentColour) {
    SetTextColor(ScreenDC, 255);
    SelectFont(0, 40, Times, Bold);
    TextAt(100, 100, "ПРОЕЦИРОВАНИЕ");
    ReleaseFont();
    int red = 0;
    for (int y = 100; y < 150; ++y)
        for (int x = 100; x < 500; ++x) red += Pixel(x, y) == 255;
    EXPECT_GT(red, 100);
    EXPECT_EQ(Pixel(90, 90), 16777215u);  // nothing above-left of the cell
}

// A view's word that draws in a pen, brush, font or text colour of its own
// leaves the caller's in force: a box drawn after it has the caller's edge
// and fill, a text the caller's colour.
TEST_F(KitSurface, ViewWordsWithToolsOfTheirOwnKeepTheCallersInForce) {
    enum : int { A, B, C, Count };
    PointTable<Count> p{{100, 100}, {200, 100}, {150, 160}};
    const View plan(DesignUnits, p, Projection::Plan);
    static constexpr FillColour Shade{200, 40, 40};
    struct Case {
        const char* word;
        void (*draw)(const View&);
    };
    const Case cases[] = {
        {"Line of a width", [](const View& v) { v.Line(ThinPen(Red), 4, A, B); }},
        {"FilledFace at entries",
         [](const View& v) {
             v.FilledFace(Shade, {A, B, C});
         }},
        {"FilledFace at points",
         [](const View& v) {
             v.FilledFace(Shade, {Pt{100, 200}, Pt{200, 200}, Pt{150, 260}});
         }},
        {"FilledFace in its colour",
         [](const View& v) {
             v.FilledFace(Shade, {Pt{100, 200}, Pt{200, 200}, Pt{150, 260}}, Shade);
         }},
        {"LabelBar over its text",
         [](const View& v) {
             v.LabelBar(24, Times, Italic, Red, {300, 100}, 0, 0, "A");
         }},
    };
    for (const Case& c : cases) {
        ClearScreen();
        Select(ThinPen(Blue));
        Select(ColorBrush(Green));
        SetTextColor(ScreenDC, BlueText);
        DrawRectangle(600, 500, 640, 540);  // the caller's box before the word
        c.draw(plan);
        DrawRectangle(700, 500, 740, 540);  // and after it
        EXPECT_EQ(Pixel(700, 520), Pixel(600, 520)) << c.word << ": the edge";
        EXPECT_EQ(Pixel(720, 520), Pixel(620, 520)) << c.word << ": the fill";
        EXPECT_EQ(GetTextColor(ScreenDC), BlueText) << c.word << ": the text colour";
    }
}

// ------------------------------------------------------------------ pictures

using KitPictures = KitScreen;

TEST_F(KitPictures, ArcsBetweenSlopes) {
    SelectSlot(201 + 4);  // 2-px dark blue
    // Circle arcs: lower half (which 2), upper half (which 1), a whole circle
    // (equal ends), and the arc between slopes 1 and -1.
    DrawCircleArcBetweenSlopes(100, 100, 60, 0, 0, 2);
    DrawCircleArcBetweenSlopes(250, 100, 60, 0, 0, 1);
    DrawCircleArcBetweenSlopes(400, 100, 60, 0, 0, 0);
    DrawCircleArcBetweenSlopes(550, 100, 60, 1, -1, 0);
    EXPECT_GT(Count(90, 155, 110, 165, 12451840), 0);  // lower half: its bottom
    EXPECT_EQ(Count(90, 35, 110, 45, 12451840), 0);    //   and not its top
    EXPECT_GT(Count(240, 35, 260, 45, 12451840), 0);   // upper half: its top
    EXPECT_EQ(Count(240, 155, 260, 165, 12451840), 0);
    EXPECT_GT(Count(390, 155, 410, 165, 12451840), 0);  // whole circle
    EXPECT_GT(Count(390, 35, 410, 45, 12451840), 0);
    // From the lower right (slope 1) counter-clockwise to the upper right
    // (slope -1): the short way, through the right-hand point only.
    EXPECT_GT(Count(605, 95, 615, 105, 12451840), 0);
    EXPECT_EQ(Count(485, 95, 495, 105, 12451840), 0);

    // Ellipse arcs: k1 = k2 = 1 with which 1, the half from the upper to the
    // lower point of that line, counter-clockwise (through the left side).
    SelectSlot(201 + 9);
    DrawEllipseArcBetweenSlopes(150, 300, 100, 50, 1, 1, 1);
    EXPECT_GT(Count(45, 295, 56, 305, 255), 0);
    EXPECT_EQ(Count(244, 295, 256, 305, 255), 0);
    DrawEllipseArcBetweenSlopes(400, 300, 100, 50, 0, 0, 2);  // the lower half
    EXPECT_GT(Count(395, 345, 405, 355, 255), 0);
    EXPECT_EQ(Count(395, 245, 405, 255, 255), 0);
    SelectSlot(201 + 2);
    DrawArc(CurveBox::AboutDevice({650, 300}, 100, 50), {750, 300}, {650, 250});  // a quarter, right to top
    EXPECT_GT(Count(700, 255, 750, 290, 35840), 0);
    EXPECT_EQ(Count(550, 310, 650, 350, 35840), 0);

    SelectSlot(181 + 0);
    SelectSlot(ColorBrushBase + 14);
    DrawCircleWithDiameter(150, 480, 0.5, 60);
    EXPECT_GT(Count(150 + 60 - 2, 470, 150 + 60 + 3, 490, 0), 0);  // the circle
    // The diameter reaches 1.25 r along slope 0.5 on both sides.
    const Pt reach = SlopeVector(0.5, 75);
    EXPECT_EQ(Pixel(Trunc(150 + reach.x - 1), Trunc(480 + reach.y - 0.5)), 0u);
    SelectSlot(201 + 5);
    DrawCircleNeedle(400, 480, 60, -0.5, 1);
    SavePicture("arcs");
}

TEST_F(KitPictures, EllipseAndCurvesThroughTheirPoints) {
    SelectSlot(201 + 4);
    const std::vector<POINT> tilted = EllipsePoints(150, 150, 100, 50, 0.5, 36);
    SelectSlot(17);
    FillPointPath(tilted);
    EXPECT_EQ(Pixel(150, 150), 13168890u);  // the brush inside
    EXPECT_EQ(Pixel(20, 20), 16777215u);    // nothing outside
    DrawPointPath(tilted);
    // The a-axis runs along slope 0.5: its end lies at 100 / sqrt(1.25) across.
    int endX = Trunc(150 + 100 / std::sqrt(1.25));
    int endY = Trunc(150 + 50 / std::sqrt(1.25));
    EXPECT_GT(Count(endX - 3, endY - 3, endX + 3, endY + 3, 12451840), 0);

    const std::vector<POINT> coarse = EllipsePoints(400, 150, 100, 50, 0, 2);  // the four-segment outline
    ASSERT_EQ(coarse.size(), 5u);
    EXPECT_EQ(coarse.front().x, coarse.back().x);
    EXPECT_EQ(coarse.front().y, coarse.back().y);
    SelectSlot(181 + 9);
    DrawPointPath(coarse);

    SelectSlot(201 + 2);
    DrawParabola(150, 450, 250, 0.02, 20);  // both branches, opening upwards
    EXPECT_GT(Count(240, 265, 260, 275, 35840) + Count(45, 265, 60, 275, 35840), 1);
    SelectSlot(201 + 12);
    DrawHyperbola(450, 400, 600, 60, 40, 30);  // four quarters
    EXPECT_GT(Count(445, 355, 456, 365, 16711680), 0);
    EXPECT_GT(Count(445, 435, 456, 445, 16711680), 0);
    const std::vector<POINT> parabola = ParabolaPoints(650, 300, 100, 150, 20);
    ASSERT_EQ(parabola.size(), 42u);
    SelectSlot(201 + 13);
    DrawPointPath(&parabola[0], 21);   // the left branch from the vertex
    DrawPointPath(&parabola[21], 21);  // the right one
    EXPECT_GT(Count(545, 445, 556, 455, 16711935), 0);
    EXPECT_GT(Count(745, 445, 756, 455, 16711935), 0);
    SavePicture("curves");
}

TEST_F(KitPictures, ShadedDisks) {
    SelectSlot(201 + 9);  // the pen that must be selected again afterwards
    ShadeDiskPixels(120, 120, 90, 200, 60, 60);
    EXPECT_EQ(Pixel(120, 120), RGB(200, 60, 60));  // the centre at full light
    EXPECT_EQ(GdiSlots[236], nullptr);
    ShadeDiskLines(330, 120, 90, 60, 160, 60);
    EXPECT_EQ(Pixel(330, 210 - 40), ShadeColour(60, 160, 60, 0.45));  // lower half
    EXPECT_EQ(Pixel(330, 31), ShadeColour(60, 160, 60, std::sqrt(std::sqrt(89.0 / 90))));
    EXPECT_EQ(GdiSlots[236], nullptr);
    ShadeLitDisk(150, 400, 100, 60, 1, 0, 220, 180, 60);
    EXPECT_EQ(GdiSlots[236], nullptr);
    DrawLine(0, 595, 800, 595);  // the pen from before the shading
    EXPECT_EQ(Pixel(400, 595), 255u);
    SavePicture("shading");
}

// A disk of radius 0, as a tiny client scales one to, draws nothing (its
// shade would be 0/0 at the centre).
TEST_F(KitPictures, ShadedDisksOfRadiusZero) {
    const struct {
        const char* word;
        void (*draw)();
    } cases[] = {
        {"ShadeDiskPixels", [] { ShadeDiskPixels(100, 100, 0, 200, 60, 60); }},
        {"ShadeDiskLines", [] { ShadeDiskLines(100, 100, 0, 200, 60, 60); }},
        {"ShadeLitDisk", [] { ShadeLitDisk(100, 100, 0, 40, 1, 1, 200, 60, 60); }},
    };
    for (const auto& c : cases) {
        ClearScreen();
        c.draw();
        EXPECT_EQ(Count(0, 0, 800, 600, 16777215), 800 * 600) << c.word;
        EXPECT_EQ(GdiSlots[236], nullptr) << c.word;
    }
}

// A view's shaded disc is the device's shaded disk about the centre and of
// the radius as the view draws them, in the named colour's channels: full
// light at the centre, each ring darker towards the rim.
TEST_F(KitPictures, AViewShadesADiscInANamedColour) {
    const struct {
        float scale;
        Colour lit;
        int r, g, b;
    } cases[] = {{1.0f, White, 255, 255, 255}, {1.5f, Yellow, 230, 230, 0}, {1.73f, Red, 255, 0, 0}};
    const View view(DesignUnits);
    for (const auto& c : cases) {
        ScaleX = ScaleY = c.scale;
        ClearScreen();
        view.ShadedDisc({150, 120}, 60, c.lit);
        std::vector<COLORREF> drawn;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) drawn.push_back(Pixel(x, y));
        const int cx = Trunc(150 * c.scale), cy = Trunc(120 * c.scale), radius = Trunc(60 * c.scale);
        EXPECT_EQ(Pixel(cx, cy), RGB(c.r, c.g, c.b)) << c.scale;
        EXPECT_NE(Pixel(cx + radius - 1, cy), RGB(c.r, c.g, c.b)) << c.scale;
        ClearScreen();
        ShadeDiskPixels(cx, cy, radius, c.r, c.g, c.b);
        int differing = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) differing += Pixel(x, y) != drawn[static_cast<std::size_t>(y * 400 + x)];
        EXPECT_EQ(differing, 0) << c.scale;
    }
    ScaleX = ScaleY = 1.0f;
}

TEST_F(KitPictures, ArrowsAndSigns) {
    SelectSlot(181 + 0);
    SelectSlot(ColorBrushBase + 0);
    // A whole notched head on slope 1, lying towards larger x: tip at (100,
    // 100), back at l = 60 along the line, barbs 0.24 l off it.
    const ArrowCorners head = DrawArrowHead(100, 100, 1, 60, 1, 2);
    double d = 60 / std::sqrt(2.0);
    EXPECT_EQ(head[0].x, 100);
    EXPECT_EQ(head[4].y, 100);
    EXPECT_EQ(head[2].x, Trunc(100 + 0.75 * d));
    EXPECT_NEAR(head[1].x, 100 + d - 0.24 * d, 1.0);
    EXPECT_NEAR(head[1].y, 100 + d + 0.24 * d, 1.0);
    EXPECT_NEAR(head[3].x, 100 + d + 0.24 * d, 1.0);
    EXPECT_EQ(Pixel(Trunc(100 + 0.4 * d), Trunc(100 + 0.4 * d)), 0u);
    DrawArrowHead(300, 100, -0.5, 60, 0, 0);
    DrawArrowHead(300, 200, -0.5, 60, 0, 1);
    DrawArrowHead(500, 100, 3, 60, 0, 2);
    // A level arrow's barbs stand on the upright through its back point,
    // 0.24 of its length above and below.
    const ArrowCorners level = DrawArrowHead(650, 100, 0, 60, 1, 2);
    EXPECT_EQ(level[1].x, 710);
    EXPECT_EQ(level[1].y, Trunc(100 - 0.24 * 60));
    EXPECT_EQ(level[3].x, 710);
    EXPECT_EQ(level[3].y, Trunc(100 + 0.24 * 60));

    SelectSlot(181 + 0);
    DrawAngleSign(140, 300, 40);
    DrawPerpSign(200, 300, 40);
    DrawTriangleSign(270, 300, 40);
    EXPECT_EQ(Pixel(120, 300), 0u);
    EXPECT_EQ(Pixel(220, 280), 0u);  // the upright of the perpendicular sign
    // A tick, and a tick erased by drawing it again in the white pen.
    DrawCheckMark(350, 280, 1.5, ThickPen(DarkBlue));
    DrawCheckMark(420, 280, 1.5, ThickPen(DarkBlue));
    EXPECT_GT(Count(420, 240, 460, 310, 12451840), 0);
    DrawCheckMark(420, 280, 1.5, ThickPen(White));
    EXPECT_EQ(Count(420, 240, 460, 310, 12451840), 0);

    SelectSlot(181 + 0);
    DrawBox(100, 450, 120, 80, 50, 40);
    EXPECT_EQ(Pixel(160, 490), 16777207u);  // front face
    EXPECT_EQ(Pixel(160, 435), 13168885u);  // top face
    EXPECT_EQ(Pixel(245, 470), 12832235u);  // right-hand face
    DrawBox(350, 450, 120, 80, 0, 0);       // only the front shows
    SavePicture("signs");
}

TEST_F(KitPictures, AnswerWidgets) {
    PrepareAnswerSlots();
    DrawAnswerSlots(SlotBoardOf::Four);
    EXPECT_EQ(Pixel(5, 300), 8247255u);  // the band
    EXPECT_EQ(Pixel(5, 99), 13819130u);  // its rule at AnswerLayout().top - 16
    EXPECT_EQ(Pixel(5, 92), 160u);       // the dark red line at AnswerLayout().top - 23
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(Pixel(Trunc(AnswerLayout().board4.left[k] + 100), Trunc(AnswerLayout().board4.top[k] + 100)),
                  16777215u);
        EXPECT_EQ(
            Pixel(Trunc(AnswerLayout().board4.left[k] + 240 + 15 + 12), Trunc(AnswerLayout().board4.top[k] + 5 + 12)),
            16777215u);
    }
    EXPECT_EQ(Pixel(745, 535), 16514035u);  // the done button
    EXPECT_EQ(Pixel(745, 550), 0u);         //   and its dark lower edge
    EXPECT_EQ(CurrentFont, nullptr);
    StrikeAnswerRow(1, 10, 40, 250);
    SavePicture("answer_slots4");

    ClearScreen();
    DrawAnswerSlots(SlotBoardOf::Six);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(Pixel(Trunc(AnswerLayout().board6.left[k] + 100), Trunc(AnswerLayout().board6.top[k] + 80)),
                  16777215u);
    SavePicture("answer_slots6");

    ClearScreen();
    SetNamingBoard({.left = {{{30, 220, 410}}}, .width = 170, .height = 185, .bottom = 300});
    DrawNamingBoard();
    EXPECT_EQ(Pixel(700, 20), 8247255u);    // the strip down the right-hand side
    EXPECT_EQ(Pixel(100, 200), 16777215u);  // a frame
    EXPECT_EQ(Pixel(5, 92), 9868950u);      // the grey line
    EXPECT_EQ(Pixel(745, 65), 16514035u);   // the done button, top right
    SavePicture("naming_board");

    ClearScreen();
    AnswerFlags[11] = 1;
    AnswerFlags[12] = 2;
    AnswerFlags[13] = 3;
    DrawSectionAnswerCard(0, 1);
    DrawSectionAnswerCard(1, 2);
    DrawSectionAnswerCard(2, 3);  // the brush left by the card before
    EXPECT_EQ(Pixel(370, 122), 16777215u);
    EXPECT_EQ(Pixel(370, 227), 10551295u);
    EXPECT_EQ(Pixel(370, 332), 10551295u);
    for (int state = 0; state < 4; ++state) DrawHintStartButton(state);
    DrawDoneButton(DoneButtonCorner::BottomRight);
    DrawDoneButton(DoneButtonCorner::TopRight);
    SavePicture("cards_and_buttons");
}

// The exercise mechanics: strict hit tests, ticks that toggle and erase,
// the pressed look with each exercise's start of the black top edge, clicks
// on boxes, and the tick score.
// An index placed AtLetter stands 3 pixels left of its own x on
// clients above 800x600, and at its own x up to it.
TEST_F(KitSurface, IndexNearItsLetter) {
    struct Case {
        float scale;
        int shift;
    };
    const Case cases[] = {{1.0f, 0}, {1.6f, 3}};
    for (const Case& c : cases) {
        ScaleX = ScaleY = TextScaleY = c.scale;
        auto leftInk = [&](PiecePlace place) {
            ClearScreen();
            const StatementPiece index[] = {{100, 20, PieceFont::Sub, "0", place}};
            DrawStatementRow(MakeStatementRow(index), 100);
            for (int x = 0; x < 800; ++x)
                for (int y = 100; y < 300; ++y)
                    if (Pixel(x, y) != 16777215u) return x;
            return -1;
        };
        const int atX = leftInk(PiecePlace::AtX);
        EXPECT_GT(atX, 0) << c.scale;
        EXPECT_EQ(atX - leftInk(PiecePlace::AtLetter), c.shift) << c.scale;
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

TEST_F(KitSurface, ExerciseMechanics) {
    struct Hit {
        double x, y;
        bool inside;
    };
    // clang-format off
    const Hit hits[] = {{10, 20, false}, {30, 20, false}, {20, 10, false}, {20, 40, false},
                        {10.5, 10.5, true}, {29.9, 39.9, true}, {20, 25, true}};
    // clang-format on
    for (const Hit& h : hits) EXPECT_EQ(InsideStrict({h.x, h.y}, {10, 10, 30, 40}), h.inside) << h.x << "," << h.y;
    // Each "готово" button by its corner: its borders are outside, and a
    // point on one button is not on the other.
    struct ButtonHit {
        double x, y;
        DoneButtonCorner corner;
        bool inside;
    };
    // clang-format off
    const ButtonHit buttonHits[] = {
        {708, 535, DoneButtonCorner::BottomRight, false}, {745, 550, DoneButtonCorner::BottomRight, false},
        {708.5, 520.5, DoneButtonCorner::BottomRight, true}, {781.5, 549.5, DoneButtonCorner::BottomRight, true},
        {745, 65, DoneButtonCorner::BottomRight, false},  {745, 535, DoneButtonCorner::TopRight, false},
        {745, 50, DoneButtonCorner::TopRight, false},     {782, 65, DoneButtonCorner::TopRight, false},
        {708.5, 50.5, DoneButtonCorner::TopRight, true},  {781.5, 79.5, DoneButtonCorner::TopRight, true}};
    // clang-format on
    for (const ButtonHit& h : buttonHits) EXPECT_EQ(DoneButtonHit({h.x, h.y}, h.corner), h.inside) << h.x << "," << h.y;

    // The white right edge holds the top right corner where the black top
    // edge stops short of it, the black top where it runs to it.
    DrawDoneButton(DoneButtonCorner::BottomRight);
    PressDoneButton(DoneButtonCorner::BottomRight, PressedTopCorner::White);
    EXPECT_EQ(Pixel(780, 520), 16777215u);
    EXPECT_EQ(Pixel(750, 520), 0u);
    EXPECT_EQ(Pixel(750, 550), 16777215u);  // the bottom edge turns white
    DrawDoneButton(DoneButtonCorner::BottomRight);
    PressDoneButton();
    EXPECT_EQ(Pixel(780, 520), 0u);

    PrepareAnswerSlots();
    ClearScreen();
    DrawAnswerSlots(SlotBoardOf::Four);
    const int white = Count(0, 0, 800, 600, 16777215u);
    const double midX = AnswerLayout().board4.left[2] + AnswerLayout().board4.width / 2,
                 midY = AnswerLayout().board4.top[2] + AnswerLayout().board4.height / 2;
    ClickAnswerSlots(SlotBoardOf::Four, {AnswerLayout().board4.left[2], midY}, 10);  // on the border: outside
    EXPECT_EQ(AnswerFlags[11], 0);
    ClickAnswerSlots(SlotBoardOf::Four, {midX, midY}, 10);
    EXPECT_EQ(AnswerFlags[11], 1);
    EXPECT_LT(Count(0, 0, 800, 600, 16777215u), white);  // the tick
    ClickAnswerSlots(SlotBoardOf::Four,
                     {AnswerLayout().board4.left[2] + AnswerLayout().board4.width + 15 + AnswerLayout().tickWidth / 2,
                      AnswerLayout().board4.top[2] + 5 + AnswerLayout().tickHeight / 2},
                     10);
    EXPECT_EQ(AnswerFlags[11], 0);
    EXPECT_EQ(Count(0, 0, 800, 600, 16777215u), white);  // erased without crumbs

    // The six-slot board's tick square lies under its box.
    ClearScreen();
    DrawAnswerSlots(SlotBoardOf::Six);
    AnswerFlags[32] = 0;
    const int white6 = Count(0, 0, 800, 600, 16777215u);
    ClickAnswerSlots(SlotBoardOf::Six,
                     {AnswerLayout().board6.left[3] + 15 + AnswerLayout().tickWidth / 2,
                      AnswerLayout().board6.top[3] + AnswerLayout().board6.height + 10 + AnswerLayout().tickHeight / 2},
                     30);
    EXPECT_EQ(AnswerFlags[32], 1);
    EXPECT_LT(Count(0, 0, 800, 600, 16777215u), white6);
    ClickAnswerSlots(SlotBoardOf::Six,
                     {AnswerLayout().board6.left[3] + AnswerLayout().board6.width / 2,
                      AnswerLayout().board6.top[3] + AnswerLayout().board6.height / 2},
                     30);
    EXPECT_EQ(AnswerFlags[32], 0);
    EXPECT_EQ(Count(0, 0, 800, 600, 16777215u), white6);

    // A ticked entry adds its word to the right or the wrong count.
    for (int e = 20; e < 26; ++e) AnswerFlags[e] = 0;
    AnswerFlags[20] = AnswerFlags[21] = AnswerFlags[24] = 1;
    int right = -1, wrong = -1;
    const double points = ScoreTicks(
        {20, 6, 2}, [](int e) { return e % 2 == 0; }, &right, &wrong);
    EXPECT_EQ(right, 2);
    EXPECT_EQ(wrong, 1);
    EXPECT_DOUBLE_EQ(points, 0.5);
    // Laid questions take their entries one after another, numbered from 1.
    constexpr TickQuestions<3> laid = LayTickQuestions(20, {{6, 2}, {4, 1}, {5, 3}});
    EXPECT_EQ(laid[1].first, 20);
    EXPECT_EQ(laid[2].first, 26);
    EXPECT_EQ(laid[3].Entry(5), 34);
    EXPECT_EQ(laid[3].divisor, 3);
}

TEST_F(KitPictures, NonFiniteCoordinatesAreClipped) {
    SelectSlot(201 + 0);
    const double nan = std::nan("");
    DrawLine(400, 300, nan, nan);
    DrawLine(400, 300, 1e300, -1e300);
    DrawCircle(nan, 100, 50);
    const Pt parallel = Meet({0, 0}, 2, {0, 5}, 2);
    DrawLine(parallel.x, parallel.y, 10, 10);
    EXPECT_EQ(Pixel(700, 500), 16777215u);
    SavePicture("far_off");
}

TEST_F(KitSurface, DegenerateFigures) {
    SelectSlot(201 + 0);
    SelectSlot(ColorBrushBase + 0);
    DrawCircle(400, 300, 0);  // an empty box
    EXPECT_EQ(Count(0, 0, 800, 600, 16777215), 800 * 600);
    // a = 0: every stroke has length 0, so at most a dot each (the platform
    // draws both ends of a line), in the colour of intensity 0.
    ShadeLitDisk(200, 200, 50, 40, 0, 0, 255, 0, 0);
    EXPECT_LE(800 * 600 - Count(0, 0, 800, 600, 16777215), 4 * 51);
    EXPECT_EQ(Count(0, 0, 800, 600, 16777215) + Count(0, 0, 800, 600, 0), 800 * 600);
    EXPECT_EQ(GdiSlots[236], nullptr);
    ClearScreen();

    // ShadeDiskLines with R = 1: a row of length 0, then cx - 1 .. cx + 1 at 0.45.
    ShadeDiskLines(100, 100, 1, 200, 100, 0);
    EXPECT_EQ(Pixel(99, 100), ShadeColour(200, 100, 0, 0.45));
    EXPECT_EQ(Pixel(100, 102), 16777215u);

    // The done button at a corner outside the enum (as a corrupted value
    // would pass) selects its pen (ThickPen 14)
    // and brush, releases its font, and draws nothing.
    ClearScreen();
    SelectSlot(ColorBrushBase + 0);
    Rectangle(ScreenDC, 0, 0, 800, 600);
    DrawDoneButton(static_cast<DoneButtonCorner>(2));
    EXPECT_EQ(CurrentFont, nullptr);
    EXPECT_EQ(Count(700, 40, 790, 560, 0), 90 * 520);
    Rectangle(ScreenDC, 300, 400, 340, 440);
    EXPECT_EQ(Pixel(320, 420), 16514035u);  // brush 32
    EXPECT_EQ(Pixel(300, 420), 16777215u);  // white 2-px outline
}

TEST_F(KitSurface, NegativeRadiusArcIsTheSameCircle) {
    SelectSlot(201 + 4);
    DrawCircleArcBetweenSlopes(400, 300, -60, 0, 0, 0);
    EXPECT_GT(Count(390, 235, 410, 245, 12451840), 0);
    EXPECT_GT(Count(390, 355, 410, 365, 12451840), 0);
}

TEST_F(KitPictures, PointPathsAndCurveBranches) {
    SelectSlot(181 + 0);
    // Two points draw the segment between them; one draws nothing.
    const POINT segment[2] = {{10, 10}, {60, 10}};
    DrawPointPath(segment);
    EXPECT_EQ(Pixel(30, 10), 0u);
    const POINT lone[1] = {{30, 40}};
    DrawPointPath(lone);
    EXPECT_EQ(Pixel(30, 40), 16777215u);

    // The parabola's branches pass through their whole-pixel points, the
    // right one and its mirror across x = 100.
    DrawParabola(100, 200, 130, 0.1, 3);
    for (const POINT p : {POINT{110, 190}, POINT{120, 160}, POINT{90, 190}, POINT{80, 160}})
        EXPECT_EQ(Pixel(p.x, p.y), 0u) << p.x << "," << p.y;
    // The hyperbola's four quarters pass through the points of the upper
    // right one mirrored across x = 300 and y = 100.
    DrawHyperbola(300, 100, 330, 10, 20, 3);
    for (const POINT p : {POINT{310, 71}, POINT{320, 55}, POINT{290, 71}, POINT{280, 55}, POINT{290, 129},
                          POINT{280, 145}, POINT{310, 129}, POINT{320, 145}})
        EXPECT_EQ(Pixel(p.x, p.y), 0u) << p.x << "," << p.y;

    // Scaled stretches hold design units.
    ScaleX = 2.0f;
    ScaleY = 1.5f;
    const POINT triangle[3] = {{200, 200}, {300, 200}, {250, 300}};
    SelectSlot(71 + 9);
    FillPointPathScaled(triangle);
    EXPECT_EQ(Pixel(500, 330), 255u);  // inside the scaled triangle (400..600, 300..450)
    EXPECT_EQ(Pixel(250, 250), 16777215u);
    SelectSlot(181 + 4);
    DrawPointPathScaled(triangle);
    EXPECT_EQ(Pixel(500, 300), 12451840u);
    // The same curves in design units at the scale 2: a parabola's k per
    // design unit is halved on the device, the semi-axes doubled.
    ScaleX = ScaleY = 2.0f;
    SelectSlot(181 + 0);
    const Drawing design(DesignUnits);
    DrawParabola(design, {200, 100}, 215, 0.2, 3);
    for (const POINT p : {POINT{410, 190}, POINT{420, 160}, POINT{390, 190}, POINT{380, 160}})
        EXPECT_EQ(Pixel(p.x, p.y), 0u) << p.x << "," << p.y;
    DrawHyperbola(design, {200, 50}, 215, 5, 10, 3);
    for (const POINT p : {POINT{410, 71}, POINT{420, 55}, POINT{390, 71}, POINT{380, 55}, POINT{390, 129},
                          POINT{380, 145}, POINT{410, 129}, POINT{420, 145}})
        EXPECT_EQ(Pixel(p.x, p.y), 0u) << p.x << "," << p.y;
    ScaleX = ScaleY = 1.0f;
    SavePicture("point-paths");
}

// A view fills and draws a sampled outline through each design point's
// whole pixel at the scale, and cuts a design-boxed arc's box from the
// scaled design sums: the same pixels as the device words over the points
// and box computed by hand.
TEST_F(KitPictures, ViewOutlinesAndDesignBoxedArcsAtTheirPixels) {
    const float scale = 1.37f;
    ScaleX = ScaleY = TextScaleY = scale;
    const double s = static_cast<double>(scale);
    const Pt outline[] = {{100.3, 100.7}, {300.5, 120.2}, {250.9, 350.1}, {90.4, 300.6}, {100.3, 100.7}};
    const Pt centre = {420.6, 250.3}, from = {500.2, 200.9}, to = {330.7, 210.4};
    const double r = 80.3;
    const View view(DesignUnits);

    SelectSlot(17);
    SelectSlot(181 + 4);
    view.Polygon(outline, PolygonOutline::NotDrawn);
    view.Path(outline);
    view.Arc(centre, r, r, from, to, BoxCut::AtDesignSums);
    std::vector<COLORREF> drawn;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) drawn.push_back(Pixel(x, y));
    EXPECT_EQ(Pixel(Trunc(200 * s), Trunc(200 * s)), 13168890u);  // the brush inside the face

    ClearScreen();
    SelectSlot(17);
    SelectSlot(181 + 4);
    std::vector<POINT> pixels;
    for (const Pt& p : outline) pixels.push_back({Trunc(p.x * s), Trunc(p.y * s)});
    FillPointPath(pixels);
    DrawPointPath(pixels);
    DrawArc(CurveBox::Pixels(Trunc((centre.x - r) * s), Trunc((centre.y - r) * s), Trunc((centre.x + r) * s),
                             Trunc((centre.y + r) * s)),
            {from.x * s, from.y * s}, {to.x * s, to.y * s});
    int differing = 0, inked = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            differing += Pixel(x, y) != drawn[static_cast<std::size_t>(y * 800 + x)];
            inked += Pixel(x, y) != 16777215u;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(inked, 10000);  // the face was filled, not only outlined
}

// A page's source box is drawn before its text and hands the marks that
// follow the white brush again; its separator runs to the right edge; a
// hidden page draws neither.
TEST_F(KitSurface, PageBoxAndSeparator) {
    static const TextLine lines[] = {{420, 60, "Задача:"}};
    const PageDescription page = {.height = FixedHeight(20),
                                  .colour = 0,
                                  .lines = lines,
                                  .box = {410, 20, 480, 40, ThinPen(Yellow), ColorBrush(Yellow)},
                                  .rule = {450, 100, ThinPen(DarkBlue)}};
    const COLORREF boxColour = Pixel(0, 0);
    SelectSlot(82);
    DrawCircle(700, 500, 20);
    const COLORREF yellow = Pixel(700, 500);
    ClearScreen();
    ASSERT_NE(yellow, boxColour);

    TextHidden = 1;
    EXPECT_FALSE(PrintPage(page));
    EXPECT_EQ(Count(0, 0, 800, 600, Pixel(0, 0)), 800 * 600);

    TextHidden = 0;
    ASSERT_TRUE(PrintPage(page));
    EXPECT_EQ(Pixel(445, 30), yellow);
    EXPECT_NE(Pixel(450, 100), Pixel(0, 0));
    EXPECT_NE(Pixel(799, 100), Pixel(0, 0));
    EXPECT_EQ(Pixel(449, 100), Pixel(0, 0));
    // A mark drawn after the page is filled white, not in the box's yellow.
    DrawCircle(700, 500, 20);
    EXPECT_EQ(Pixel(700, 500), Pixel(0, 0));
}

// Set lines: a name after words that end in blanks stands one to two
// blanks after their ink, an index touches its letter, the page's rule runs
// to the right edge, at scale 1 and on a full-HD client's scale.
TEST_F(KitSurface, SetRunsFollowTheInkBeforeThem) {
    static const SetLine words[] = {{100, 100, 0, {{RunFont::Body, 0, "через  прямые  "}}}};
    // clang-format off
    static const SetLine line[] = {
        {100, 100, 0, {{RunFont::Body, 0, "через  прямые  "}, WithinBlanks(RunFont::Italic, "a"),
                       {RunFont::Index, 1, "1", IndexDrop}, {RunFont::Body, 1, ","}}}};
    // clang-format on
    static const PageDescription wordsPage = {
        .height = FixedHeight(21), .colour = BlackText, .lines = {}, .setLines = words};
    static const PageDescription linePage = {.height = FixedHeight(21),
                                             .colour = BlackText,
                                             .lines = {},
                                             .rule = {300, 160, ThinPen(DarkBlue)},
                                             .setLines = line};
    for (float scale : {1.0f, 1.73f}) {
        ScaleX = ScaleY = TextScaleY = scale;
        const PageFont body = {FixedHeight(21).Height(), Times, Regular};
        const double blank = TextInk(body, 0, "n n").right - TextInk(body, 0, "nn").right;
        // The rightmost ink column left of x, in the rows of the line.
        auto inkColumns = [&](int from, int to) {
            std::vector<int> columns;
            for (int x = from; x < to; ++x)
                if (Count(x, static_cast<int>(95 * scale), x + 1, static_cast<int>(140 * scale), Pixel(0, 0)) <
                    static_cast<int>(45 * scale))
                    columns.push_back(x);
            return columns;
        };
        ClearScreen();
        ASSERT_TRUE(PrintPage(wordsPage));
        const std::vector<int> alone = inkColumns(0, 800);
        ASSERT_FALSE(alone.empty());
        const int wordsEnd = alone.back();

        ClearScreen();
        ASSERT_TRUE(PrintPage(linePage));
        const std::vector<int> all = inkColumns(wordsEnd + 1, 800);
        ASSERT_FALSE(all.empty());
        const int nameStart = all.front();
        EXPECT_GE(nameStart - wordsEnd, blank - 1) << "scale " << scale;
        EXPECT_LE(nameStart - wordsEnd, 2 * blank + 2) << "scale " << scale;
        // No gap in the ink of "a1," wider than a blank.
        for (size_t k = 1; k < all.size(); ++k)
            EXPECT_LE(all[k] - all[k - 1], blank + 1) << "scale " << scale << " at " << all[k];
        const int ruleY = static_cast<int>(160 * scale);
        EXPECT_NE(Pixel(static_cast<int>(300 * scale) + 1, ruleY), Pixel(0, 0));
        EXPECT_NE(Pixel(799, ruleY), Pixel(0, 0));
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
    TextHidden = 1;
    EXPECT_FALSE(PrintPage(linePage));
    EXPECT_FALSE(PrintPage(linePage, PageMove::SetLinesBy(0, 0)));
    TextHidden = 0;
}

// The words after a heading's colon ("Задача:" a page's heading, then a set
// line; "Решение:" a body line, then a block's line) stand a blank to three
// blanks after its ink wherever their own x lies (far off, or inside the
// heading), at scale 1, in a middle band and on a full-HD client's scale.
TEST_F(KitSurface, HeadingWordsStandByTheColonsInk) {
    static const TextLine task[] = {{20, 100, "Задача:"}};
    static const TextLine solution[] = {{20, 100, "Решение:"}};
    static const SetLine far[] = {{200, 100, 0, {{RunFont::Body, 0, "Найти точку"}}}};
    static const SetLine near[] = {{40, 100, 0, {{RunFont::Body, 0, "Найти точку"}}}};
    static const TextLine farWords[] = {{200, 100, "Из точки"}};
    static const TextLine nearWords[] = {{40, 100, "Из точки"}};
    static const PageBlock farBlock[] = {{FixedHeight(21), 0, farWords}};
    static const PageBlock nearBlock[] = {{FixedHeight(21), 0, nearWords}};
    const auto headed = [&](PageItems<SetLine> lines) {
        return PageDescription{.height = FixedHeight(21),
                               .colour = 0,
                               .lines = {},
                               .heading = task,
                               .headingColour = 0,
                               .setLines = lines};
    };
    const auto blocked = [&](PageItems<PageBlock> blocks) {
        return PageDescription{.height = FixedHeight(21), .colour = 0, .lines = solution, .blocks = blocks};
    };
    const PageDescription alone[] = {headed({}), blocked({})};
    const PageDescription pages[][2] = {{headed(far), headed(near)}, {blocked(farBlock), blocked(nearBlock)}};
    for (float scale : {1.0f, 1.16f, 1.73f}) {
        ScaleX = ScaleY = TextScaleY = scale;
        const PageFont body = {FixedHeight(21).Height(), Times, Regular};
        const double blank = TextInk(body, 0, "n n").right - TextInk(body, 0, "nn").right;
        const auto inkColumns = [&] {
            std::vector<int> columns;
            for (int x = 0; x < 800; ++x)
                if (Count(x, static_cast<int>(95 * scale), x + 1, static_cast<int>(135 * scale), Pixel(0, 0)) <
                    static_cast<int>(40 * scale))
                    columns.push_back(x);
            return columns;
        };
        for (int k = 0; k < 2; ++k) {
            ClearScreen();
            ASSERT_TRUE(PrintPage(alone[k]));
            const std::vector<int> heading = inkColumns();
            ASSERT_FALSE(heading.empty());
            for (const PageDescription& page : pages[k]) {
                ClearScreen();
                ASSERT_TRUE(PrintPage(page));
                const std::vector<int> all = inkColumns();
                const auto after = std::upper_bound(all.begin(), all.end(), heading.back());
                ASSERT_NE(after, all.end());
                EXPECT_GE(*after - heading.back(), blank - 1) << "scale " << scale << " page " << k;
                EXPECT_LE(*after - heading.back(), 3 * blank + 2) << "scale " << scale << " page " << k;
            }
        }
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// An item's first line that opens after its marker ("1)" a line of the
// page's heading at the line's place, written into its opening blanks)
// keeps its words a blank to two blanks clear of the marker's ink below
// 800x600, where its blanks alone shrink faster than the marker's ink (at
// scale 0.8 they leave a blank and no more); from 800x600 up it stands
// where its blanks put it, as a line that does not say so does.
TEST_F(KitSurface, ItemWordsStandClearOfTheirMarker) {
    static const TextLine marker[] = {{20, 100, "1)"}};
    static const TextLine item[] = {{20, 100, "    Находят", LineOpens::AfterMarker}};
    static const TextLine placed[] = {{20, 100, "    Находят"}};
    const auto page = [&](PageItems<TextLine> lines) {
        return PageDescription{
            .height = FixedHeight(21), .colour = 0, .lines = lines, .heading = marker, .headingColour = 0};
    };
    const PageDescription alone = page({}), itemPage = page(item), placedPage = page(placed);
    for (float scale : {0.8f, 1.0f}) {
        ScaleX = ScaleY = TextScaleY = scale;
        const PageFont body = {PageBodyFont(alone).height, Times, Regular};
        const double blank = TextInk(body, 0, "n n").right - TextInk(body, 0, "nn").right;
        const auto inkColumns = [&] {
            std::vector<int> columns;
            for (int x = 0; x < 800; ++x)
                if (Count(x, static_cast<int>(95 * scale), x + 1, static_cast<int>(135 * scale), Pixel(0, 0)) <
                    static_cast<int>(40 * scale))
                    columns.push_back(x);
            return columns;
        };
        const auto firstAfter = [&](const PageDescription& p, int markerEnd) {
            ClearScreen();
            EXPECT_TRUE(PrintPage(p));
            const std::vector<int> all = inkColumns();
            const auto after = std::upper_bound(all.begin(), all.end(), markerEnd);
            return after == all.end() ? -1 : *after;
        };
        ClearScreen();
        ASSERT_TRUE(PrintPage(alone));
        const std::vector<int> markerInk = inkColumns();
        ASSERT_FALSE(markerInk.empty());
        const int markerEnd = markerInk.back();
        const int words = firstAfter(itemPage, markerEnd), wordsAtPlace = firstAfter(placedPage, markerEnd);
        ASSERT_GT(words, 0);
        ASSERT_GT(wordsAtPlace, 0);
        if (scale < 1) {
            // The marker's ink ends at markerEnd + 1; the words' ink a blank
            // to two blanks after it.
            ASSERT_TRUE(BelowDesignSize());
            EXPECT_GE(words - (markerEnd + 1), blank) << "scale " << scale;
            EXPECT_LE(words - (markerEnd + 1), 2 * blank) << "scale " << scale;
        } else {
            EXPECT_EQ(words, wordsAtPlace) << "scale " << scale;
        }
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// A filled degree ring set as a run: its left edge a unit after the ink of
// the number, the words after it a unit after its right edge; a bar over
// the runs before ends at their ink, or `beyond` units after it.
TEST_F(KitSurface, FilledRingsAndBarsAreRunsOfTheirLine) {
    // clang-format off
    static const SetLine ring[] = {
        {100, 100, 0, {{RunFont::Body, 0, "45"}, RingAfterInk(RingFill::White, 1, 4), {RunFont::Body, 1, "x"}}}};
    static const SetLine number[] = {{100, 100, 0, {{RunFont::Body, 0, "45"}}}};
    static const SetLine bars[] = {
        {100, 100, 0, {{RunFont::Body, 0, "AB"}, BarOverRuns(1, 0, 0)}},
        {100, 200, 0, {{RunFont::Body, 0, "AB"}, BarOverRuns(1, 0, 6)}}};
    // clang-format on
    RunStyle fonts;
    fonts.ring = 3;
    const PageDescription ringPage = {
        .height = FixedHeight(21), .colour = BlackText, .lines = {}, .runStyle = fonts, .setLines = ring};
    const PageDescription numberPage = {
        .height = FixedHeight(21), .colour = BlackText, .lines = {}, .runStyle = fonts, .setLines = number};
    const PageDescription barsPage = {.height = FixedHeight(21), .colour = BlackText, .lines = {}, .setLines = bars};
    for (float scale : {1.0f, 1.73f}) {
        ScaleX = ScaleY = TextScaleY = scale;
        const int top = static_cast<int>(95 * scale), bottom = static_cast<int>(140 * scale);
        auto inkColumns = [&](int y0, int y1) {
            std::vector<int> columns;
            for (int x = 0; x < 800; ++x)
                if (Count(x, y0, x + 1, y1, Pixel(0, 0)) < y1 - y0) columns.push_back(x);
            return columns;
        };
        ClearScreen();
        ASSERT_TRUE(PrintPage(numberPage, PageMove::SetLinesBy(0, 0)));
        const int numberEnd = inkColumns(top, bottom).back();
        ClearScreen();
        ASSERT_TRUE(PrintPage(ringPage, PageMove::SetLinesBy(0, 0)));
        const std::vector<int> all = inkColumns(top, bottom);
        // The columns after the number: the ring, then "x".
        std::vector<int> after;
        for (int x : all)
            if (x > numberEnd) after.push_back(x);
        ASSERT_FALSE(after.empty());
        const double radius = fonts.ring * scale;
        EXPECT_NEAR(after.front() - numberEnd, scale, 1.5) << "scale " << scale;
        int ringEnd = after.front();
        for (size_t k = 1; k < after.size() && after[k] == after[k - 1] + 1; ++k) ringEnd = after[k];
        EXPECT_NEAR(ringEnd - after.front(), 2 * radius, 1.5) << "scale " << scale;
        ASSERT_GT(after.back(), ringEnd + 1) << "scale " << scale;

        ClearScreen();
        ASSERT_TRUE(PrintPage(barsPage, PageMove::SetLinesBy(0, 0)));
        const PageFont body = {FixedHeight(21).Height(), Times, Regular};
        const InkSpan ink = TextInk(body, Trunc(100 * scale), "AB");
        auto barEnd = [&](double designY) {
            const int y = Trunc(designY * scale);
            int end = -1;
            for (int x = 0; x < 800; ++x)
                if (Pixel(x, y) != Pixel(0, 0)) end = x;
            return end;
        };
        EXPECT_NEAR(barEnd(100), ink.right, 1.01) << "scale " << scale;
        EXPECT_NEAR(barEnd(200), ink.right + 6 * scale, 1.01) << "scale " << scale;
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// The room of a WithinBlanks run, by the page's RunSpace, and the gap
// of a run that touches the one before, by its own gap: measured from the
// last ink column of the words to the first of the run, at scale 1 and on
// a full-HD client's scale.
TEST_F(KitSurface, RunsKeepTheSpaceTheirPageAsks) {
    struct Case {
        const char* what;
        RunSpace space;
        double touchGap;
        const char* text;  // the run after the words, in italic
    };
    // clang-format off
    static const Case cases[] = {
        {"two blanks", RunSpace::TwoBlanks, 1, " a"},
        {"word space", RunSpace::WordSpace, 1, " a"},
        {"one blank", RunSpace::OneBlank, 1, " a"},
        {"touching, half a unit", RunSpace::TwoBlanks, 0.5, "a"},
        {"touching, four units", RunSpace::OneBlank, 4, "a"},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (float scale : {1.0f, 1.73f}) {
            ScaleX = ScaleY = TextScaleY = scale;
            const PageFont body = {FixedHeight(21).Height(), Times, Regular}, italic = {body.height, Times, Italic};
            const double blank = TextInk(body, 0, "n n").right - TextInk(body, 0, "nn").right;
            RunStyle fonts;
            fonts.space = c.space;
            const SetLine words[] = {{100, 100, 0, {{RunFont::Body, 0, "через  прямые"}}}};
            const SetLine line[] = {{100,
                                     100,
                                     0,
                                     {{RunFont::Body, 0, "через  прямые"},
                                      c.text[0] == ' ' ? WithinBlanks(RunFont::Italic, c.text)
                                                       : SetRun{RunFont::Italic, c.touchGap, c.text}}}};
            const PageDescription wordsPage = {
                .height = FixedHeight(21), .colour = BlackText, .lines = {}, .runStyle = fonts, .setLines = words};
            const PageDescription linePage = {
                .height = FixedHeight(21), .colour = BlackText, .lines = {}, .runStyle = fonts, .setLines = line};
            auto inkColumns = [&](int from, int to) {
                std::vector<int> columns;
                for (int x = from; x < to; ++x)
                    if (Count(x, static_cast<int>(95 * scale), x + 1, static_cast<int>(140 * scale), Pixel(0, 0)) <
                        static_cast<int>(45 * scale))
                        columns.push_back(x);
                return columns;
            };
            ClearScreen();
            ASSERT_TRUE(PrintPage(wordsPage, PageMove::SetLinesBy(0, 0)));
            const std::vector<int> wordInk = inkColumns(0, 800);
            ASSERT_FALSE(wordInk.empty());
            ClearScreen();
            ASSERT_TRUE(PrintPage(linePage, PageMove::SetLinesBy(0, 0)));
            const std::vector<int> run = inkColumns(wordInk.back() + 1, 800);
            ASSERT_FALSE(run.empty()) << c.what;
            const double gap = run.front() - wordInk.back() - 1;
            double expected = c.touchGap * scale;
            if (c.text[0] == ' ') {
                const double own = TextInk(italic, 0, c.text).left;
                expected = c.space == RunSpace::TwoBlanks  ? 2 * blank
                           : c.space == RunSpace::OneBlank ? blank
                                                           : std::clamp(own, blank, 2 * blank);
            }
            EXPECT_NEAR(gap, expected, 1.5) << c.what << " at scale " << scale;
        }
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// A mark is the highest whose threshold the points exceed; a threshold
// reached exactly does not give its mark.
TEST(KitExercise, MarkOfGivesTheHighestThresholdExceeded) {
    const MarkScale scale{1.9, 2.85, 3.85, 4.7};
    const struct {
        double points;
        int mark;
    } cases[] = {{-1, 0}, {1.9, 0}, {1.95, 2}, {2.85, 2}, {2.9, 3}, {3.85, 3}, {4.0, 4}, {4.7, 4}, {4.75, 5}, {5, 5}};
    for (const auto& c : cases) EXPECT_EQ(MarkOf(c.points, scale), c.mark) << c.points;
}

// Lines set by their gaps stand where the same runs set as a drawing's
// label by PrintSetLabel stand (the first at the line's place, each later
// one its gap after the ink before it, dy lower, in its own colour or the
// line's), and a full stop set after its ink's cell (CellAfter) where a
// label starting at that cell writes it: the same pixels at scale 1, on a
// full-HD client's 4:3 scale and on a wide client whose ScaleX is not its
// ScaleY.
TEST_F(KitSurface, SetLinesStandWhereTheirGapsPutThem) {
    struct Scale {
        float x, y;
    };
    auto snapshot = [&] {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) pixels.push_back(Pixel(x, y));
        return pixels;
    };
    // clang-format off
    static const SetLine lines[] = {
        {{100, 120}, 100, BlackText, {{RunFont::Body, 0, "через  прямую"},
                                      {RunFont::Italic, 5, "a", 0, 0xFF0000},
                                      {RunFont::Index, 0.5, "1", 10, 0xFF0000},
                                      {RunFont::Symbol, 4, "^", -2},
                                      CellAfter(RunFont::Body, 9, ".")}},
    };
    // clang-format on
    const PageDescription page = {.height = FixedHeight(21), .colour = BlackText, .lines = {}, .setLines = lines};
    for (Scale s : {Scale{1.0f, 1.0f}, Scale{1.73f, 1.73f}, Scale{2.4f, 1.8f}}) {
        ScaleX = s.x;
        ScaleY = TextScaleY = s.y;
        ClearScreen();
        ASSERT_TRUE(PrintPage(page));
        const std::vector<COLORREF> set = snapshot();

        ClearScreen();
        const SetFont body(FixedHeight(21), Times, Regular), italic(FixedHeight(21), Times, Italic);
        const SetFont index(FixedHeight(14), Times, Regular), sign(FixedHeight(22), Symbol, Regular);
        SetTextColor(ScreenDC, BlackText);
        const double end = PrintSetLabel({PageX(100, 120), Sy(100)}, {{body, 0, "через  прямую", 0, BlackText},
                                                                      {italic, 5, "a", 0, 0xFF0000},
                                                                      {index, 0.5, "1", 10},
                                                                      {sign, 4, "^", -2, BlackText}});
        PrintSetLabel({end + Sx(9), Sy(100)}, {{body, 0, "."}});
        EXPECT_TRUE(set == snapshot()) << "at scale " << s.x << " x " << s.y;
        // A label sets its full stop by its cell as a page's line does.
        ClearScreen();
        SetTextColor(ScreenDC, BlackText);
        PrintSetLabel({PageX(100, 120), Sy(100)}, {{body, 0, "через  прямую", 0, BlackText},
                                                   {italic, 5, "a", 0, 0xFF0000},
                                                   {index, 0.5, "1", 10},
                                                   {sign, 4, "^", -2, BlackText},
                                                   CellAfter(body, 9, ".")});
        EXPECT_TRUE(set == snapshot()) << "a label at scale " << s.x << " x " << s.y;
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// A label's marks stand by its point as its texts do: the same label with a
// degree ring after its number and a black ring after its ink, written 40
// rows lower, inks the same pixels 40 rows lower, the rings among them.
TEST_F(KitSurface, ALabelsRingsStandByItsPoint) {
    const SetFont body(FixedHeight(21), Times, Regular);
    const auto label = [&](double y, bool rings) {
        ClearScreen();
        SetTextColor(ScreenDC, BlackText);
        if (rings)
            PrintSetLabel(
                {100, y},
                {{body, 0, "30"}, RingAfterNumber(RingFill::Open, 4, -10), RingAfterInk(RingFill::Black, 6, -5)});
        else PrintSetLabel({100, y}, {{body, 0, "30"}});
    };
    // The pixels inked in the 100 rows from `top`, across the label.
    const auto inked = [&](int top) {
        std::vector<bool> ink;
        for (int y = top; y < top + 100; ++y)
            for (int x = 90; x < 200; ++x) ink.push_back(Pixel(x, y) != Pixel(0, 0));
        return ink;
    };
    for (const float scale : {1.0f, 1.6f}) {
        ScaleX = ScaleY = TextScaleY = scale;
        label(100, false);
        const std::vector<bool> plain = inked(60);
        label(100, true);
        const std::vector<bool> high = inked(60);
        label(140, true);
        EXPECT_TRUE(high != plain) << "the rings by the label at scale " << scale;
        EXPECT_TRUE(high == inked(100)) << "at scale " << scale;
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// Below 800x600 a label's gap keeps its pixels at 800x600, as a set line's
// does: a bracket a unit after an index ("f₀(Ω)" at 672x504) leaves a whole
// pixel clear of it wherever the index's place falls between pixels, where
// the unit scaled (0.84 pixel) closed to none.
TEST_F(KitSurface, ALabelsGapKeepsItsPixelBelowTheDesignSize) {
    ScaleX = ScaleY = TextScaleY = 0.84f;
    const SetFont index(FixedHeight(15), Times, Regular), sign(FixedHeight(20), Symbol, Regular);
    const auto inked = [&](int x) {
        for (int y = 80; y < 130; ++y)
            if (Pixel(x, y) != Pixel(0, 0)) return true;
        return false;
    };
    for (double x = 100; x < 101; x += 0.125) {
        ClearScreen();
        SetTextColor(ScreenDC, BlackText);
        PrintSetLabel({x, 90}, {{index, 0, "0"}});
        int last = 199;
        while (last > 0 && !inked(last)) --last;
        ClearScreen();
        PrintSetLabel({x, 90}, {{index, 0, "0"}, {sign, 1, "(W)"}});
        EXPECT_FALSE(inked(last + 1)) << "the index at " << x;
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// A white box over the labels set about a free point (View::WhiteBox with
// LabelInk) takes back every pixel of their ink, a letter and its
// subscript, at scale 1 and at a larger one, and spares a line drawn a few
// units past the ink.
TEST_F(KitSurface, AWhiteBoxOverLabelsTakesBackTheirInkAlone) {
    for (const float scale : {1.0f, 1.6f}) {
        ScaleX = ScaleY = TextScaleY = scale;
        ClearScreen();
        const View v(DesignUnits);
        const Pt at{200, 150};
        SetTextColor(ScreenDC, BlackText);
        LabelFont(25, Times, Regular);
        v.Label(at, -5, 4, "П");
        ReleaseFont();
        LabelFont(18, Times, Regular);
        v.Label(at, 11, 16, "1");
        ReleaseFont();
        Select(ThickPen(Red));
        v.Line({at.x + 30, at.y}, {at.x + 30, at.y + 40});
        const COLORREF red = Pixel(static_cast<int>((at.x + 30) * scale), static_cast<int>((at.y + 20) * scale));
        ASSERT_NE(red, Pixel(0, 0)) << "at scale " << scale;
        const int redBefore = Count(0, 0, 800, 600, red);
        ASSERT_GT(Count(0, 0, 800, 600, BlackText), 0) << "at scale " << scale;
        v.WhiteBox(at, {{-5, 4, 25, Regular, "П"}, {11, 16, 18, Regular, "1"}});
        EXPECT_EQ(Count(0, 0, 800, 600, BlackText), 0) << "at scale " << scale;
        EXPECT_EQ(Count(0, 0, 800, 600, red), redBefore) << "at scale " << scale;
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// A run set under an earlier one (a formula's second row, UnderRun) starts
// at that run's x whatever the ink between them, and the run after it
// follows its own ink (on its own dy): the same runs under a run show the
// same columns, at scale 1 and at a larger scale.
TEST_F(KitSurface, AnUnderRunStandsAtTheXOfItsRun) {
    // clang-format off
    static const SetLine lines[] = {
        {100, 100, BlackText, {{RunFont::Body, 0, "x ="}, {RunFont::Italic, 5, "abc"}, {RunFont::Body, 5, "de"},
                               UnderRun(2, RunFont::Italic, "abc", 40), {RunFont::Body, 5, "de", 40}}},
    };
    // clang-format on
    const PageDescription page = {.height = FixedHeight(21), .colour = BlackText, .lines = {}, .setLines = lines};
    auto columns = [&](int top, int bottom) {
        std::vector<int> inked;
        for (int x = 0; x < 800; ++x)
            for (int y = top; y < bottom; ++y)
                if (Pixel(x, y) != Pixel(0, 0)) {
                    inked.push_back(x);
                    break;
                }
        return inked;
    };
    for (float s : {1.0f, 1.3f}) {
        ScaleX = ScaleY = TextScaleY = s;
        ClearScreen();
        ASSERT_TRUE(PrintPage(page));
        const int row = Trunc(Sy(100)), under = Trunc(Sy(140)), h = Trunc(Sy(30));
        std::vector<int> first = columns(row, row + h), second = columns(under, under + h);
        // The first row's "x =" stands before the columns the second shares.
        const int head = Trunc(TextInk({FixedHeight(21).Height(), Times, Regular}, Sx(100), "x =").right);
        first.erase(first.begin(), std::find_if(first.begin(), first.end(), [&](int x) { return x > head; }));
        EXPECT_FALSE(second.empty());
        EXPECT_EQ(first, second) << "at scale " << s;
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// A page beside a link of its drawing that runs up past its first letter
// (1.9's diagonal link came within a pixel of "Так" at 848x636 to 880x660,
// 7.2's of "В" at 840x630): at every scale its line's ink keeps two pixels
// clear of the link's pixels, whether the link is a thick pen's at 45
// degrees or a one-pixel pen's flatter; a line the link does not reach keeps
// its place.  Without the page's links the same line comes within a pixel
// of them at some of the scales.
// A pen's screen width is the one the palette made it with: a thin pen
// one column, a thick pen two (three for dark red), a wide pen three.
TEST_F(KitSurface, PenScreenWidthIsThePalettes) {
    struct Case {
        Pen pen;
        int width;
    };
    const Case cases[] = {{ThinPen(Red), 1}, {ThickPen(Green), 2}, {ThickPen(DarkRed), 3}, {WidePen(Black), 3}};
    for (const Case& c : cases) EXPECT_EQ(PenScreenWidth(c.pen), c.width) << c.pen.Code();
}

TEST_F(KitSurface, PageLinesKeepClearOfTheirLinks) {
    struct Case {
        PageLink link;
    };
    const Case cases[] = {{{{80, 270}, {290, 60}, ThickPen(Green)}}, {{{80, 262}, {300, 62}, EmeraldPen}}};
    static const TextLine lines[] = {{229, 121, "Так как"}, {229, 300, "прямые"}};
    for (const Case& c : cases) {
        const PageLink links[] = {c.link};
        const PageDescription clear = {.height = FixedHeight(21), .colour = BlackText, .lines = lines, .links = links};
        const PageDescription plain = {.height = FixedHeight(21), .colour = BlackText, .lines = lines};
        // The nearest pixel of the link to the ink box of the first line's
        // first word, in whole pixels across or down, and where the second
        // line's ink begins.
        struct Seen {
            int nearest, secondLeft;
        };
        const auto seen = [&](const PageDescription& page) {
            ClearScreen();
            Select(c.link.pen);
            DrawLine(Sx(c.link.from.x), Sy(c.link.from.y), Sx(c.link.to.x), Sy(c.link.to.y));
            const COLORREF linkColour = Pixel(Trunc(Sx(c.link.from.x)), Trunc(Sy(c.link.from.y)));
            PrintPage(page);
            const int top = Trunc(Sy(121)), bottom = Trunc(Sy(150)), from = Trunc(Sx(200)), to = Trunc(Sx(270));
            int left = 800, right = -1, high = 600, low = -1;
            for (int y = top; y < bottom; ++y)
                for (int x = from; x < to; ++x)
                    if (Pixel(x, y) == RGB(0, 0, 0)) {
                        left = std::min(left, x), right = std::max(right, x);
                        high = std::min(high, y), low = std::max(low, y);
                    }
            int nearest = 1000;
            for (int y = high - 8; y <= low + 8; ++y)
                for (int x = left - 12; x <= right; ++x)
                    if (Pixel(x, y) == linkColour)
                        nearest = std::min(nearest, std::max({left - x, x - right, high - y, y - low, 0}));
            int secondLeft = 800;
            for (int y = Trunc(Sy(300)); y < Trunc(Sy(330)); ++y)
                for (int x = 0; x < 800; ++x)
                    if (Pixel(x, y) == RGB(0, 0, 0)) secondLeft = std::min(secondLeft, x);
            return Seen{nearest, secondLeft};
        };
        bool touchedWithout = false;
        for (int step = 0; step <= 40; ++step) {
            ScaleX = ScaleY = TextScaleY = 0.9f + 0.01f * step;
            const std::string at = "at scale " + std::to_string(ScaleX) + ", pen width " +
                                   std::to_string(PenScreenWidth(c.link.pen));
            const Seen without = seen(plain), with = seen(clear);
            touchedWithout = touchedWithout || without.nearest <= 1;
            EXPECT_GE(with.nearest, 2) << at;
            EXPECT_EQ(with.secondLeft, without.secondLeft) << at;
        }
        EXPECT_TRUE(touchedWithout) << "pen width " << PenScreenWidth(c.link.pen);
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// A page whose line would ink into the picture's last unit at its band's
// height (above ScaleY 1.15 the height grows a step while the positions
// grow as ScaleX: at 960x720 by 1.25 against 1.2) is set at the largest
// height that keeps its lines left of design x 795; at 800x600, at
// 1024x768 and on a page that fits, the band's height stands.
TEST_F(KitSurface, PagesKeepTheirLinesInsideThePicture) {
    static const TextLine longLine[] = {{450, 50, "прямой с поверхностью цилиндра вращения"}};
    static const TextLine shortLine[] = {{450, 50, "прямой"}};
    constexpr Banded body = Height15From(20, 21, 21, 21, 20);
    static const PageDescription longPage = {.height = body, .colour = BlackText, .lines = longLine};
    static const PageDescription shortPage = {.height = body, .colour = BlackText, .lines = shortLine};
    const auto inkRight = [](const PageDescription& page, int height) {
        const PageFont font = {height, Times, Regular};
        return TextInk(font, Trunc(PageTextX(page, 450, 50)), page.lines.items[0].text).right;
    };
    struct Case {
        float scale;
        bool fitted;
    };
    for (const Case c : {Case{1.0f, false}, Case{1.2f, true}, Case{1.28f, false}}) {
        ScaleX = ScaleY = TextScaleY = c.scale;
        const std::string at = "at scale " + std::to_string(c.scale);
        EXPECT_EQ(PageBodyFont(shortPage).height, body.Height()) << at;
        const int height = PageBodyFont(longPage).height;
        if (c.fitted) {
            EXPECT_GT(inkRight(longPage, body.Height()), 799 * Sx()) << at;
            EXPECT_LT(height, body.Height()) << at;
            EXPECT_LE(inkRight(longPage, height), 795 * Sx()) << at;
            EXPECT_GT(inkRight(longPage, height + 1), 795 * Sx()) << at;
        } else {
            EXPECT_EQ(height, body.Height()) << at;
            EXPECT_LE(inkRight(longPage, height), 799 * Sx()) << at;
        }
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// A set line is fitted by what it prints: a mark after its last words (a
// ring, a bar reaching beyond them, a sign) that inks past the picture's
// last unit lowers the page as a word would, and the printed page then
// inks nothing there; the words alone, inside, keep the band's height.
TEST_F(KitSurface, SetLinesAreFittedByTheMarksTheyPrint) {
    plat::Framebuffer* fb = plat::NewFramebuffer(960, 720);
    HDC window = plat::NewWindowDC(fb, reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7fff0004)));
    SelectObject(window, GdiSlots[231]);
    SetBkMode(window, TRANSPARENT);
    ScreenDC = window;
    ScaleX = ScaleY = TextScaleY = 1.2f;
    constexpr Banded body = Height15From(20, 21, 21, 21, 20);
    const char* const words = "прямой с поверхностью";
    // The line's x that ends the words' ink 2 units inside the last one.
    const double width = TextInk({body.Height(), Times, Regular}, 0, words).right;
    const double x = std::floor((797 * Sx() - width) / Sx());
    // clang-format off
    static const SetLine alone[] = {{x, 100, BlackText, {{RunFont::Body, 0, words}}}};
    static const SetLine ring[] = {{x, 100, BlackText, {{RunFont::Body, 0, words}, RingAfterInk(RingFill::Open, 1, -12)}}};
    static const SetLine filled[] = {{x, 100, BlackText, {{RunFont::Body, 0, words}, RingAfterInk(RingFill::White, 1, -12)}}};
    static const SetLine bar[] = {{x, 100, BlackText, {{RunFont::Body, 0, words}, BarOverRuns(1, -16, 8)}}};
    static const SetLine sign[] = {
        {x, 100, BlackText, {{RunFont::Body, 0, words}, SignRun(SignShape::Triangle, 2, 14, 0)}}};
    // clang-format on
    struct Case {
        const char* name;
        PageDescription page;  // each page its own: the fit is kept for each
        bool fitted;
    };
    static const Case cases[] = {
        {"words alone", {.height = body, .colour = BlackText, .lines = {}, .setLines = alone}, false},
        {"ring", {.height = body, .colour = BlackText, .lines = {}, .setLines = ring}, true},
        {"filled ring", {.height = body, .colour = BlackText, .lines = {}, .setLines = filled}, true},
        {"bar beyond", {.height = body, .colour = BlackText, .lines = {}, .setLines = bar}, true},
        {"sign", {.height = body, .colour = BlackText, .lines = {}, .setLines = sign}, true},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        ClearScreen();
        ASSERT_TRUE(PrintPage(c.page));
        int right = 0;
        for (int py = 0; py < 720; ++py)
            for (int px = right; px < 960; ++px)
                if ((plat::PixelAt(fb, px, py) & 0xFFFFFFu) != 0xFFFFFFu) right = px + 1;
        EXPECT_EQ(PageBodyFont(c.page).height < body.Height(), c.fitted) << c.name;
        EXPECT_LE(right, 799 * Sx()) << c.name;
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
    ScreenDC = dc;
    plat::FreeWindowDC(window);
    plat::FreeFramebuffer(fb);
}

// The text colour a page leaves for the labels drawn after it: that of
// its last text before its set lines (a blue heading row set last leaves
// the black statement's colour), or the colour it names in colourAfter.
TEST_F(KitSurface, PagesLeaveTheColourOfTheirTextNotOfTheirSetLines) {
    constexpr COLORREF Blue = 0xFF0000, Red = 0x0000FF;
    static const TextLine body[] = {{100, 120, "прямая"}};
    static const SetLine heading[] = {{100, 100, BlackText, {{RunFont::Body, 0, "Задача:", 0, Blue}}}};
    static const PageBlock redRun[] = {{FixedHeight(21), Red, body}};
    struct Case {
        const char* what;
        PageDescription page;
        COLORREF left;
    };
    const Case cases[] = {
        {"a black body, a blue set line",
         {.height = FixedHeight(21), .colour = BlackText, .lines = body, .setLines = heading},
         BlackText},
        {"a black body, a red run, a blue set line",
         {.height = FixedHeight(21), .colour = BlackText, .lines = body, .blocks = redRun, .setLines = heading},
         Red},
        {"set lines alone on a blue body",
         {.height = FixedHeight(21), .colour = Blue, .lines = {}, .setLines = heading},
         Blue},
        {"colourAfter named",
         {.height = FixedHeight(21), .colour = Blue, .lines = {}, .colourAfter = BlackText, .setLines = heading},
         BlackText},
    };
    for (const Case& c : cases) {
        ClearScreen();
        SetTextColor(ScreenDC, 0x00FF00);
        ASSERT_TRUE(PrintPage(c.page)) << c.what;
        EXPECT_EQ(GetTextColor(ScreenDC), c.left) << c.what;
    }
}

// The marks of a set line: a degree ring after a blue number in the rule's
// pen (after a black one in ThinPen 0), filled white, its centre its gap
// after the number's ink; a bar over letters spans their ink only; a mark
// that opens a line (no run before it) draws nothing; a hidden page prints
// nothing.
TEST_F(KitSurface, SetLineMarksFollowTheRunBeforeThem) {
    const COLORREF white = Pixel(0, 0);
    Select(ThinPen(DarkBlue));
    DrawLine(10, 10, 20, 10);
    const COLORREF rulePen = Pixel(15, 10);
    Select(ThinPen(Black));
    DrawLine(10, 10, 20, 10);
    const COLORREF thin0 = Pixel(15, 10);
    ClearScreen();
    ASSERT_NE(rulePen, thin0);

    // clang-format off
    static const SetLine lines[] = {
        {100, 100, BlackText, {{RunFont::Body, 0, "углом"}, {RunFont::Body, 5, "30", 0, 0xFF0000}, RingAfterNumber(RingFill::White, 5, 5)}},
        {100, 200, BlackText, {{RunFont::Body, 0, "углом"}, {RunFont::Body, 5, "45"}, RingAfterNumber(RingFill::White, 5, 5)}},
        {100, 300, BlackText, {{RunFont::Italic, 0, "A' B'"}, BarOverLetters(3, 2)}},
        {100, 400, BlackText, {RingAfterNumber(RingFill::White, 5, 5), BarOverRuns(2, -1), BarOverLetters(0, 3)}},
    };
    // clang-format on
    const PageDescription page = {.height = FixedHeight(21), .colour = BlackText, .lines = {}, .setLines = lines};
    TextHidden = 1;
    EXPECT_FALSE(PrintPage(page));
    EXPECT_EQ(Count(0, 0, 800, 600, white), 800 * 600);
    TextHidden = 0;
    ASSERT_TRUE(PrintPage(page));

    const PageFont body = {FixedHeight(21).Height(), Times, Regular}, italic = {body.height, Times, Italic};
    for (int row : {0, 1}) {
        const double y = 100 + 100 * row;
        const double head = TextInk(body, 100, "углом").right;
        const char* number = row == 0 ? "30" : "45";
        const double at = head + 5 - TextInk(body, 0, number).left;
        const double cx = TextInk(body, at, number).right + 5;
        const COLORREF pen = row == 0 ? rulePen : thin0, other = row == 0 ? thin0 : rulePen;
        // The ring's rim about its centre in its pen, white inside.
        const int x0 = static_cast<int>(cx), y0 = static_cast<int>(y + 5);
        EXPECT_GT(Count(x0 - 4, y0 - 4, x0 + 5, y0 + 5, pen), 6) << number;
        EXPECT_EQ(Count(x0 - 4, y0 - 4, x0 + 5, y0 + 5, other), 0) << number;
        EXPECT_EQ(Pixel(x0, y0), white) << number;
    }
    // The bar over "B'" and nowhere over "A'".
    const InkSpan letters = TextInk(italic, 100, "A' B'", 5), first = TextInk(italic, 100, "A' B'", 2);
    EXPECT_GT(Count(static_cast<int>(letters.right) - 3, 300, static_cast<int>(letters.right), 301, thin0), 0);
    EXPECT_EQ(Count(0, 300, static_cast<int>(first.right) + 1, 301, thin0), 0);
    // The line of marks alone draws nothing.
    EXPECT_EQ(Count(0, 380, 800, 440, white), 800 * 60);
}

// A bar over letters of a set line runs from one unit inside their ink's
// left, where the line writes them, to `inside` units inside its right, at
// every scale; each end is taken to its whole pixel, both ends inked.
TEST_F(KitSurface, BarOverLettersStopsInsideTheirInk) {
    struct Case {
        float scale;
        double inside;
    };
    constexpr std::string_view text = "A и A .";
    constexpr int secondA = static_cast<int>(text.rfind('A'));
    for (const Case& c : {Case{1.0f, 0}, Case{1.0f, 1}, Case{1.6f, 1}, Case{2.4f, 0}, Case{2.4f, 1}}) {
        ScaleX = ScaleY = TextScaleY = c.scale;
        const SetLine lines[] = {
            {100, 100, BlackText, {{RunFont::Body, 0, text.data()}, BarOverLetters(secondA, 1, -4, c.inside)}}};
        const PageDescription page = {.height = FixedHeight(21), .colour = BlackText, .lines = {}, .setLines = lines};
        ClearScreen();
        ASSERT_TRUE(PrintPage(page));
        const PageFont body = PageBodyFont(page);
        const InkSpan letter = TextInk(body, 0, "A"), upTo = TextInk(body, PageX(100, 100), text.data(), secondA + 1);
        const COLORREF white = Pixel(0, 0);
        const int y = Trunc(Sy(96));
        int first = -1, last = -1;
        for (int x = 0; x < 800; ++x)
            if (Pixel(x, y) != white) {
                if (first < 0) first = x;
                last = x;
            }
        const std::string where = "at scale " + std::to_string(c.scale) + ", " + std::to_string(c.inside) + " inside";
        EXPECT_NEAR(first, upTo.right - (letter.right - letter.left) + Sx(), 1) << where;
        EXPECT_NEAR(last + 1, upTo.right - c.inside * Sx(), 1) << where;
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// A sign set as a run of a line (a triangle, ⊥, a multiplication dot, ∠, an
// open degree ring, a bar over a letter) is logged as a page text of the
// face "sign" whose ink is the box of the pixels it draws, on a client of
// every shape; the run after a sign follows its ink by its own gap; a sign that opens a line stands at
// the line's place.
TEST_F(KitSurface, SetLineSignsAreLoggedWithTheBoxTheyInk) {
    struct Scale {
        float x, y;
    };
    plat::Framebuffer* fb = plat::NewFramebuffer(800, 600);
    HDC window = plat::NewWindowDC(fb, reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7fff0003)));
    SelectObject(window, GdiSlots[231]);
    SetBkMode(window, TRANSPARENT);
    ScreenDC = window;
    std::vector<headless::TextRecord> seen;
    plat::SetTextObserver([&](HDC, const headless::TextRecord& r) { seen.push_back(r); });
    // clang-format off
    static const SetLine lines[] = {
        {{100, 40}, 100, BlackText, {{RunFont::Body, 0, "через"}, SignRun(SignShape::Triangle, 5, 12, 15),
                                     {RunFont::Italic, 4, "ABC"}, SignRun(SignShape::Perpendicular, 3, 14, 16),
                                     {RunFont::Italic, 3, "h"}, SignRun(SignShape::Dot, 3, 3, 11),
                                     {RunFont::Italic, 2, "k"}, SignRun(SignShape::Angle, 6, 18, 15),
                                     {RunFont::Body, 2, "x,  30"}, RingAfterInk(RingFill::Open, 1, 4), {RunFont::Body, 1, ","},
                                     {RunFont::Italic, 6, "A B"}, BarOverLetters(2, 1, 0)}},
        {{100, 60}, 200, BlackText, {SignRun(SignShape::Angle, 0, 18, 15), {RunFont::Body, 4, "ABC"}}},
    };
    // clang-format on
    const PageDescription page = {.height = FixedHeight(21), .colour = BlackText, .lines = {}, .setLines = lines};
    const char* const signs[] = {"△", "⊥", "·", "∠", "°", "¯", "∠"};
    const double gaps[] = {4, 3, 2, 2, 1, -1, 4};  // of the runs after the signs (-1: none)
    const size_t dot = 2;                          // a multiplication dot, 3 units after "h"

    auto inked = [&](int x, int y) { return (plat::PixelAt(fb, x, y) & 0xFFFFFFu) != 0xFFFFFFu; };
    for (Scale scale : {Scale{1.0f, 1.0f}, Scale{1.73f, 1.73f}, Scale{2.4f, 1.8f}}) {
        ScaleX = scale.x;
        ScaleY = TextScaleY = scale.y;
        ClearScreen();
        seen.clear();
        ASSERT_TRUE(PrintPage(page));
        std::vector<size_t> at;
        for (size_t k = 0; k < seen.size(); ++k)
            if (seen[k].face == "sign") at.push_back(k);
        ASSERT_EQ(at.size(), 7u) << "at scale " << scale.x << " x " << scale.y;
        EXPECT_EQ(seen[at[6]].inkLeft, Trunc(PageX(100, 60))) << "at scale " << scale.x;
        // The dot stands its own gap after the ink of "h", filled, its
        // centre 11 units below the line.
        const headless::TextRecord& d = seen[at[dot]];
        EXPECT_NEAR(d.inkLeft - seen[at[dot] - 1].inkRight, 3 * scale.x, 1.0) << "at scale " << scale.x;
        EXPECT_TRUE(inked((d.inkLeft + d.inkRight) / 2, (d.inkTop + d.inkBottom) / 2)) << "at scale " << scale.x;
        EXPECT_NEAR((d.inkTop + d.inkBottom) / 2.0, 111 * scale.y, 1.5) << "at scale " << scale.x;
        for (size_t n = 0; n < at.size(); ++n) {
            const headless::TextRecord& sign = seen[at[n]];
            const std::string where = std::string(signs[n]) + " at scale " + std::to_string(scale.x);
            EXPECT_EQ(sign.text, signs[n]) << where;
            EXPECT_TRUE(sign.page) << where;
            EXPECT_EQ(sign.height, FixedHeight(21).Height()) << where;
            // Every pixel near the box that no text inks lies inside it, and
            // each of its edges is inked.
            int left = 800, top = 600, right = 0, bottom = 0;
            for (int y = sign.inkTop - 3; y < sign.inkBottom + 3; ++y)
                for (int x = sign.inkLeft - 3; x < sign.inkRight + 3; ++x) {
                    bool text = false;
                    for (const headless::TextRecord& t : seen)
                        text |= t.face != "sign" && x >= t.inkLeft && x < t.inkRight && y >= t.inkTop &&
                                y < t.inkBottom;
                    if (text || !inked(x, y)) continue;
                    left = std::min(left, x), top = std::min(top, y);
                    right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
                }
            EXPECT_EQ(std::vector<int>({left, top, right, bottom}),
                      std::vector<int>({sign.inkLeft, sign.inkTop, sign.inkRight, sign.inkBottom}))
                << where;
            if (gaps[n] >= 0) {
                const headless::TextRecord& next = seen[at[n] + 1];
                EXPECT_NEAR(next.inkLeft - sign.inkRight, gaps[n] * scale.x, 1.0) << where;
            }
        }
    }
    plat::SetTextObserver(nullptr);
    ScaleX = ScaleY = TextScaleY = 1.0f;
    ScreenDC = dc;
    plat::FreeWindowDC(window);
    plat::FreeFramebuffer(fb);
}

// The rule of pages that kept plain products: the height is not fitted to
// the middle bands or to small clients.  Every band value takes its product
// in double, the float scale widened first, as Sx and Sy take it: at ScaleX
// 1.8f, -10 * ScaleX lies a little above -18 and truncates to -17.
TEST(PageRules, PlainProductsAreNotFitted) {
    struct Case {
        float sx, sy;
        int unfitted;  // Height1Unfitted(21, 23, 21.5)
        double whole;  // Shift15(0, 0, 0, 0, -10).Truncated()
    };
    // clang-format off
    const Case cases[] = {
        {0.8f, 0.8f, 16, 0},      // 640x480: 21 * 0.8, no second fit
        {1.0f, 1.0f, 21, 0},
        {1.5f, 1.5f, 34, 0},      // 1200x900: 23 * 1.5, not the middle bands' 0.95
        {1.8f, 1.8f, 38, -17},    // 21.5 * 1.8f; the double product of -10 and 1.8f
        {2.4f, 1.8f, 38, -24},    // 1920x1080
    };
    // clang-format on
    for (const Case& c : cases) {
        ScaleX = c.sx;
        ScaleY = TextScaleY = c.sy;
        EXPECT_EQ(Height1Unfitted(21, 23, 21.5).Height(), c.unfitted) << c.sx << " " << c.sy;
        EXPECT_EQ(Shift15(0, 0, 0, 0, -10).Truncated().Pixels(), c.whole) << c.sx << " " << c.sy;
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// A value by band at the edges of its bands, at the clients that sit there:
// ScaleY is the float height / 600 compared with the double threshold, so
// 690 pixels (1.15f) still lies below 1.15, 720 (1.2f) and 810 (1.35f)
// already above 1.2 and 1.35, 900 (1.5 exactly) below 1.5 and 990 (1.65f)
// below 1.65.  Each band system takes its value from the last of its own
// thresholds the scale lies above, and the fit of page heights is 0.95 in
// the middle bands only.
TEST(PageRules, BandedValuesChangeJustAboveTheirThresholds) {
    struct Case {
        int width, height;
        Band band;
        int bands15, bands12, bands1;  // the number of the band in each system
        double fit;                    // PageFit
    };
    // clang-format off
    const Case cases[] = {
        {799, 599,   UpTo1,    0, 1, 0, 1 - (1 - static_cast<double>(599 / 600.0f)) / 4},
        {800, 600,   UpTo1,    0, 1, 0, 1},
        {804, 603,   Above1,   0, 1, 1, 1},
        {920, 690,   Above1,   0, 1, 1, 1},
        {928, 696,   Above115, 1, 1, 1, 1},
        {952, 714,   Above115, 1, 1, 1, 1},
        {960, 720,   Above12,  1, 2, 1, 1},
        {1072, 804,  Above12,  1, 2, 1, 1},
        {1080, 810,  Above135, 2, 2, 1, 0.95},
        {1200, 900,  Above135, 2, 2, 1, 0.95},
        {1208, 906,  Above15,  3, 3, 1, 0.95},
        {1320, 990,  Above15,  3, 3, 1, 0.95},
        {1328, 996,  Above165, 4, 4, 2, 1},
        {1384, 1038, Above165, 4, 4, 2, 1},
    };
    // clang-format on
    constexpr Banded bands15 = Bands15(InPixels(0), InPixels(1), InPixels(2), InPixels(3), InPixels(4));
    constexpr Banded bands12 = Bands12(InPixels(1), InPixels(2), InPixels(3), InPixels(4));
    constexpr Banded bands1 = Bands1(InPixels(0), InPixels(1), InPixels(2));
    for (const Case& c : cases) {
        ScaleX = c.width / 800.0f;
        ScaleY = TextScaleY = c.height / 600.0f;
        EXPECT_EQ(ScreenBand(), c.band) << c.width << "x" << c.height;
        EXPECT_EQ(bands15.Pixels(), c.bands15) << c.width << "x" << c.height;
        EXPECT_EQ(bands12.Pixels(), c.bands12) << c.width << "x" << c.height;
        EXPECT_EQ(ScaleBand12(), c.bands12) << c.width << "x" << c.height;
        EXPECT_EQ(DesignBands12(1, 2, 3, 4).Value(), c.bands12) << c.width << "x" << c.height;
        EXPECT_EQ(DesignBands15(0, 1, 2, 3, 4).Value(), c.bands15) << c.width << "x" << c.height;
        EXPECT_EQ(bands1.Pixels(), c.bands1) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(PageFit(), c.fit) << c.width << "x" << c.height;
        EXPECT_EQ(InMiddleBands(), c.fit == 0.95) << c.width << "x" << c.height;
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// Below 800x600 every height of a page shrinks alike, whatever unit its
// band gives it in: a body given in pixels up to 800x600 and a name, sign or
// index given as a product of the scale come out at one size for one design
// height (16.1's names were 12 pixels in its 15-pixel lines at 640x480, top-
// aligned and so raised), and a piece at its own x into a line follows the
// same fit.  An index keeps a readable height: 10 pixels at 640x480 (at 9
// the face draws its digits as specks), scaled below it.  At 800x600 they
// stand as the bands give them.
TEST(PageRules, HeightsShrinkAlikeBelow800x600) {
    struct Case {
        int width, height;
        int body21, body19, index13;  // Height15From / Height12From / FixedHeight
    };
    // clang-format off
    const Case cases[] = {
        {320, 240, 7, 6, 5},
        {640, 480, 15, 14, 10},
        {704, 528, 17, 16, 11},
        {768, 576, 19, 18, 12},
        {800, 600, 21, 19, 13},
    };
    // clang-format on
    for (const Case& c : cases) {
        ScaleX = c.width / 800.0f;
        ScaleY = TextScaleY = c.height / 600.0f;
        const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(Height15From(21, 22, 22, 21.5, 21).Height(), c.body21) << at;
        EXPECT_EQ(FixedHeight(21).Height(), c.body21) << at;
        EXPECT_EQ(Height1From(21, 22, 21).Height(), c.body21) << at;
        EXPECT_EQ(Height12From(19, 19, 19, 18).Height(), c.body19) << at;
        EXPECT_EQ(FixedHeight(19).Height(), c.body19) << at;
        EXPECT_EQ(FixedHeight(13).Height(), c.index13) << at;
        EXPECT_DOUBLE_EQ(PageX(400, 500), Sx(400) + 100 * Sy() * PageFit()) << at;
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// How a band's number becomes pixels: times ScaleX, ScaleY or the text's
// scale, in double or in float, truncated, and as a font height fitted; on a
// client narrower than 4:3 a height shrinks by ScaleX / ScaleY.
// A page's rows are those of its own tables: two descriptions built one
// after the other at the same address (a page copied onto the stack and
// printed, then another) each find their own, in the middle bands where a
// text that continues a row follows the row's first text.
TEST(PageRules, RowsAreThoseOfThePagesOwnTables) {
    ScaleX = ScaleY = TextScaleY = 1.5f;
    static const TextLine twoOnARow[] = {{100, 10, "a"}, {300, 10, "b"}};
    static const TextLine oneOnARow[] = {{300, 10, "b"}};
    alignas(PageDescription) unsigned char place[sizeof(PageDescription)];
    auto* first = new (place) PageDescription{PageBody, BlackText, twoOnARow};
    const double continuing = PageTextX(*first, 300, 10);
    first->~PageDescription();
    auto* second = new (place) PageDescription{PageBody, BlackText, oneOnARow};
    EXPECT_NE(continuing, 300 * Sx());
    EXPECT_DOUBLE_EQ(PageTextX(*second, 300, 10), 300 * Sx());
    second->~PageDescription();
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

TEST(PageRules, BandedValuesTakeTheirUnits) {
    ScaleX = ScaleY = TextScaleY = 1.73f;  // 1384x1038
    const double s = static_cast<double>(1.73f);
    EXPECT_DOUBLE_EQ(Everywhere(InPixels(7)).Pixels(), 7);
    EXPECT_DOUBLE_EQ(Everywhere(TimesScaleX(7)).Pixels(), 7 * s);
    EXPECT_DOUBLE_EQ(Everywhere(TimesScaleY(7)).Pixels(), 7 * s);
    EXPECT_DOUBLE_EQ(Everywhere(TimesTextScale(7)).Pixels(), 7 * s);
    EXPECT_EQ(Everywhere(TimesTextScale(7)).Truncated().Pixels(), Trunc(7 * s));
    EXPECT_EQ(Everywhere(TimesScaleX(7)).Truncated().Pixels(), 12);
    EXPECT_EQ(Everywhere(TimesScaleX(-7)).Truncated().Pixels(), -12);  // toward zero
    EXPECT_EQ(FixedHeight(21).Height(), 36);                           // 21 * 1.73
    ScaleX = 1.5f;                                                     // a client narrower than 4:3
    EXPECT_EQ(FixedHeight(21).Height(), Trunc(36 * (1.5 / s)));
    EXPECT_EQ(Height1Unfitted(21, 21, 21).Height(), 36);
    // From800 pixels are none on a client narrower than 800 only.
    ScaleX = ScaleY = TextScaleY = 1.0f;
    EXPECT_EQ(Everywhere(InPixelsFrom800(5)).Pixels(), 5);
    ScaleX = 0.99f;
    EXPECT_EQ(Everywhere(InPixelsFrom800(5)).Pixels(), 0);
    // Below800 pixels and the shifts built of them: the page as set from
    // 800x600 up, moved on a smaller client only (by pixels, or by the
    // shift scaled with the drawing).
    const Banded belowOnly = Bands1(InPixelsBelow800(5), InPixels(0), InPixels(0));
    Banded scaledBelow = Shift15(-16);
    scaledBelow.at[UpTo1] = TimesScaleX(-16);
    ScaleX = ScaleY = TextScaleY = 1.0f;
    EXPECT_EQ(Everywhere(InPixelsBelow800(5)).Pixels(), 0);
    EXPECT_EQ(belowOnly.Pixels(), 0);
    EXPECT_DOUBLE_EQ(scaledBelow.Pixels(), -16);
    ScaleX = ScaleY = TextScaleY = 1.12f;
    EXPECT_EQ(belowOnly.Pixels(), 0);
    EXPECT_DOUBLE_EQ(scaledBelow.Pixels(), -16);
    ScaleX = ScaleY = TextScaleY = 0.8f;
    EXPECT_EQ(belowOnly.Pixels(), 5);
    EXPECT_DOUBLE_EQ(scaledBelow.Pixels(), -16 * static_cast<double>(0.8f));
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// ------------------------------------------------ what the arcs return
// The arcs between slopes return the crossings (ellipse) or the vector
// (circle) of their second slope, as the solvers give them.
TEST_F(KitSurface, ArcsReturnTheirSecondSlopesCrossings) {
    SelectSlot(201 + 4);
    const struct Case {
        double k1, k2;
        int which;
        // clang-format off
    } cases[] = {{0, 0, FirstToFirst}, {1, -1, FirstToSecond}, {0.5, UprightSlope, SecondToFirst},
                 {UprightSlope, 0, SecondToSecond}};
    // clang-format on
    for (const Case& c : cases) {
        const Crossings e = DrawEllipseArcBetweenSlopes(300, 300, 120, 60, c.k1, c.k2, c.which);
        const Crossings second = LineMeetsEllipse({300, 300}, 120, 60, {300, 300}, c.k2);
        EXPECT_EQ(e.count, 2);
        EXPECT_EQ(e.a.x, second.a.x);
        EXPECT_EQ(e.a.y, second.a.y);
        EXPECT_EQ(e.b.x, second.b.x);
        EXPECT_EQ(e.b.y, second.b.y);
        const Pt v = DrawCircleArcBetweenSlopes(300, 300, 80, c.k1, c.k2, c.which);
        const Pt along = SlopeVector(c.k2, 80);
        EXPECT_EQ(v.x, along.x);
        EXPECT_EQ(v.y, along.y);
    }
    // The whole outlines: the level diameter's ends, the radius along x.
    const Crossings ends = EllipseOutline({300, 300}, 120, 60);
    EXPECT_DOUBLE_EQ(ends.a.x, 420);
    EXPECT_DOUBLE_EQ(ends.b.x, 180);
    EXPECT_DOUBLE_EQ(ends.a.y, 300);
    const Pt radius = EllipseOutline({300, 300}, 80);
    EXPECT_EQ(radius.x, 80);
    EXPECT_EQ(radius.y, 0);
}

// A label's height fitted to its box: the height given where its ink ends
// in time, otherwise whole design units less, as large as keeps the ink
// inside the edge; never below one unit.
TEST_F(KitSurface, LabelHeightFittingKeepsTheInkInsideTheEdge) {
    const char* text = "касательные плоскости к конусам вращения с";
    const double right = TextInk(LabelPageFont(19, Times, Regular), 100, text).right;
    EXPECT_EQ(LabelHeightFitting(19, Times, Regular, 100, text, right), 19);
    const double edge = right - 40;
    const double h = LabelHeightFitting(19, Times, Regular, 100, text, edge);
    EXPECT_LT(h, 19);
    EXPECT_EQ(h, std::floor(h));
    EXPECT_LE(TextInk(LabelPageFont(h, Times, Regular), 100, text).right, edge);
    EXPECT_GT(TextInk(LabelPageFont(h + 1, Times, Regular), 100, text).right, edge);
    EXPECT_EQ(LabelHeightFitting(19, Times, Regular, 100, text, 0), 1);
}

// A piece kept clear of the ink before it moves only where it would come
// nearer than the gap, and then to just that gap; where it goes after the
// ink, its ink begins the gap after it, written there or not.  Below
// 800x600 the gap keeps its pixels of 800x600: a unit's 0.8 pixel at
// 640x480 would close to none once the piece's x is truncated.
TEST_F(KitSurface, PiecesClearOfInkAndAfterIt) {
    const char* text = "=  90";
    const struct Case {
        float scale;
        double x, inkRight, gap;
        bool moved;
        double room;  // the gap in pixels
    } cases[] = {{1.0f, 300, 200, 1, false, 1},   {1.0f, 190, 200, 1, true, 1}, {1.5f, 295, 300, 5, true, 7.5},
                 {1.5f, 320, 300, 5, false, 7.5}, {0.8f, 190, 200, 1, true, 1}, {0.8f, 203, 200, 5, true, 5}};
    for (const Case& c : cases) {
        ScaleX = ScaleY = TextScaleY = c.scale;
        const PageFont sign = LabelPageFont(21, Symbol, Regular);
        const double inkLeft = TextInk(sign, 0, text).left;
        const double lo = c.inkRight + c.room;
        const double at = ColumnFittingInto(sign, text, c.x, lo, 1e9);
        if (c.moved) EXPECT_DOUBLE_EQ(at + inkLeft, lo) << c.x;
        else EXPECT_EQ(at, c.x) << c.x;
        EXPECT_DOUBLE_EQ(ColumnAfterInk(c.inkRight, c.gap, sign, text) + inkLeft, lo) << c.x;
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// Labels set clear of a first label's ink (View::LabelsClearOfInk) keep
// the room InkRoom names, at scale 1 and at a larger one: the second's ink
// at least the room after the first's and less than a pixel past it when
// moved on from inside the first's ink, a blank of the first's font after
// it (WordSpace); and a second that keeps the room already stays where it
// is set alone.
TEST_F(KitSurface, LabelsKeepTheRoomTheirRuleNamesAfterTheInkBefore) {
    const COLORREF white = Pixel(0, 0);
    // The inked columns of the rows from design y top to bottom: the first
    // inked and the one after the last.
    const auto inked = [&](double top, double bottom) {
        int left = 100000, right = -1;
        for (int y = Trunc(Sy(top)); y < Trunc(Sy(bottom)); ++y)
            for (int x = 0; x < ScreenWidth; ++x)
                if (Pixel(x, y) != white) left = std::min(left, x), right = std::max(right, x + 1);
        return InkSpan{static_cast<double>(left), static_cast<double>(right)};
    };
    const Pt at{200, 150};
    const FontLabel first{{0, 0}, Symbol, Regular, 20, "W ^"};
    const struct Case {
        InkRoom room;
        double secondDx;     // the second's own offset across (inside the first's ink, or far after it)
        double least, most;  // the room kept, in design units, past the scaled units (a pixel's slack aside)
    } cases[] = {{InkRoom{3}, 2, 3, 3}, {InkRoom{1}, 2, 1, 1}, {InkRoom{5}, -10, 5, 5}};
    for (const float scale : {1.0f, 1.6f}) {
        ScaleX = ScaleY = TextScaleY = scale;
        const View v(DesignUnits);
        SetTextColor(ScreenDC, BlackText);
        for (const Case& c : cases) {
            ClearScreen();
            const FontLabel pair[] = {first, {{c.secondDx, 40}, Times, Italic, 18, "U"}};
            v.LabelsClearOfInk(at, pair, c.room);
            const double room = inked(at.y + 40, at.y + 80).left - inked(at.y, at.y + 36).right;
            // At least the room, and less than a pixel past it.
            EXPECT_GE(room, Sx(c.least)) << scale << " " << c.secondDx;
            EXPECT_LT(room, Sx(c.most) + 1) << scale << " " << c.secondDx;
        }
        ClearScreen();
        const FontLabel far[] = {first, {{90, 40}, Times, Italic, 18, "U"}};
        v.LabelsClearOfInk(at, far, InkRoom{3});
        const double kept = inked(at.y + 40, at.y + 80).left;
        ClearScreen();
        v.LabelsClearOfInk(at, {far[1]}, InkRoom{3});
        EXPECT_EQ(kept, inked(at.y + 40, at.y + 80).left) << scale;
        ClearScreen();
        const FontLabel line{{0, 0}, Times, Regular, 25, "Words"};
        v.LabelsClearOfInk(at, line, {{0, 40}, Times, Italic, 25, "a"}, InkRoom::WordSpace());
        const PageFont lineFont = LabelPageFont(25, Times, Regular);
        const double blank = TextInk(lineFont, 0, "n n").right - TextInk(lineFont, 0, "nn").right;
        EXPECT_EQ(inked(at.y + 40, at.y + 80).left - TextInk(lineFont, Trunc(Sx(at.x)), "Words").right, blank) << scale;
        EXPECT_EQ(Count(0, Trunc(Sy(at.y)), ScreenWidth, Trunc(Sy(at.y + 36)), BlackText), 0)
            << "the words before are measured, not written";
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// A text added to a page is written only where PrintPage prints that page:
// not while the pages are hidden, unless the page is shown then too.
TEST_F(KitSurface, ATextAddedToAPageIsWrittenOnlyWhereThePageIsPrinted) {
    const PageFont font = PageFont::ByRule(FixedHeight(21), Times, Regular);
    struct Case {
        int hidden;
        bool shownWhenHidden, written;
    };
    for (const Case c : {Case{0, false, true}, Case{1, false, false}, Case{1, true, true}}) {
        const PageDescription page = {
            .height = FixedHeight(21), .colour = BlackText, .lines = {}, .shownWhenHidden = c.shownWhenHidden};
        ClearScreen();
        TextHidden = c.hidden;
        AddToPage(page, font, BlackText, {100, 100}, "Задача:");
        TextHidden = 0;
        EXPECT_EQ(Count(0, 0, 800, 600, Pixel(0, 0)) < 800 * 600, c.written)
            << "hidden " << c.hidden << ", shown when hidden " << c.shownWhenHidden;
    }
}

// A page's piece stands at its design place: written at x * ScaleX moved by
// the page's shift, its font that of its height rule.  A degree
// ring after a number within a line's text stands its gap clear of that
// number's ink, in the pen of the number's colour.  A
// piece after ink that opens with a mark keeps below 800x600 only its gap
// times ScaleX (at least a pixel), as a page line's run does.
TEST_F(KitSurface, PagePiecesStandAtTheirDesignPlaces) {
    // The inked columns of the screen in the rows y0 to y1.
    auto inked = [&](int y0, int y1) { return InkedColumns(0, 800, y0, y1); };
    constexpr Banded shift = Bands1(InPixels(0), InPixels(0), TimesScaleX(-20));
    for (float scale : {0.8f, 1.0f, 1.3f, 1.73f}) {
        ScaleX = ScaleY = TextScaleY = scale;
        const PageFont font = PageFont::ByRule(FixedHeight(21), Times, Regular);
        EXPECT_EQ(font.height, FixedHeight(21).Height()) << scale;
        const PagePlace at = {100, 100, shift};
        const InkSpan ink = TextInk(font, 100 * Sx() + shift.Pixels(), "угол 45");
        ClearScreen();
        PrintAtPagePlace(font, BlackText, at, "угол 45");
        const InkSpan drawn = inked(Trunc(Sy(90)), Trunc(Sy(140)));
        EXPECT_DOUBLE_EQ(drawn.left, ink.left) << scale;
        EXPECT_DOUBLE_EQ(drawn.right, ink.right) << scale;

        // A degree ring after a number within a line's text (its first
        // bytes) stands a unit clear of that number's ink, in the thin black
        // pen of a number not blue, whatever pen a step left selected; the
        // line in white shows the ring alone.
        constexpr std::string_view angles = "угол 45 и 30", first = "угол 45";
        const SetLine ringed[] = {
            {100,
             100,
             WhiteText,
             {{RunFont::Body, 0, angles.data()},
              RingAfterNumber(RingFill::White, DefaultRunStyle.ring + 1, 5, LineColour,
                              static_cast<int>(first.size()))}},
        };
        const PageDescription page = {
            .height = FixedHeight(21), .colour = WhiteText, .lines = {}, .shift = shift, .setLines = ringed};
        ClearScreen();
        Select(ThinPen(Red));
        ASSERT_TRUE(PrintPage(page));
        EXPECT_GT(Count(0, 0, 800, 600, RGB(0, 0, 0)), 0) << scale;
        EXPECT_EQ(Count(0, 0, 800, 600, RGB(255, 0, 0)), 0) << scale;
        const double numberEnd = TextInk(font, 100 * Sx() + shift.Pixels(), first.data()).right;
        EXPECT_NEAR(inked(0, 600).left, numberEnd + std::max(Sx(), 1.0), 1.5) << scale;
        // The page leaves its white selected: the next scale's pieces are
        // written in the colour they are given all the same.

        const PageFont piece = LabelPageFont(21, Times, Regular);
        const double markGap = scale < 1 ? std::max(5 * Sx(), 1.0) : 5 * Sx();
        EXPECT_DOUBLE_EQ(ColumnAfterInk(200, 5, piece, ",") + TextInk(piece, 0, ",").left, 200 + markGap) << scale;
        EXPECT_DOUBLE_EQ(ColumnAfterInk(200, 5, piece, "a") + TextInk(piece, 0, "a").left,
                         200 + std::max(5 * Sx(), 5.0))
            << scale;
    }
    for (const char* mark : {".", ",", ":", ";", ")"}) EXPECT_TRUE(OpensWithMark(mark)) << mark;
    for (const char* word : {"a", "(", " ,", ""}) EXPECT_FALSE(OpensWithMark(word)) << word;
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// A label's run at its own x (OwnX) stands at its design x as the view the
// label is drawn through draws that x (a view moved across takes it along)
// where its ink keeps its gap clear of the ink before it as written;
// nearer, it moves right to stand exactly that gap after that ink, and one
// that opens with a comma keeps only a unit there.  The words before it are
// written in white and the run in black, so that the run's ink alone shows.
TEST_F(KitSurface, ALabelsRunAtItsOwnXKeepsClearOfTheInkBefore) {
    // The inked columns of the screen in the rows of design y 90 to 140.
    auto inked = [&] { return InkedColumns(0, 800, Trunc(Sy(90)), Trunc(Sy(140))); };
    enum Stands { AtItsX, GapAfterTheWord };
    struct OwnXCase {
        double at;
        const char* text;
        double movedAcross;  // device pixels the view is moved across
        Stands stands;
        double room;  // the design units kept after the word's ink
    };
    constexpr double gap = 4;
    constexpr OwnXCase cases[] = {
        {300, "next", 0, AtItsX, gap},          {300, "next", 20, AtItsX, gap},
        {101, "next", 0, GapAfterTheWord, gap}, {101, "next", 20, GapAfterTheWord, gap},
        {101, ", next", 0, GapAfterTheWord, 1},
    };
    for (float scale : {0.8f, 1.0f, 1.6f}) {
        ScaleX = ScaleY = TextScaleY = scale;
        const SetFont words = LabelRunFont(20, Times, Regular);
        const PageFont font = LabelPageFont(20, Times, Regular);
        for (const OwnXCase& c : cases) {
            const View view = View(DesignUnits).ShiftedWithPage(Everywhere(InPixels(c.movedAcross)));
            const double wordEnd = TextInk(font, Sx(100) + c.movedAcross, "word").right;
            ClearScreen();
            view.SetLabelAbout(Pt{100, 100}, 0, 0,
                               {{words, 0, "word", 0, WhiteText}, OwnX(c.at, words, gap, c.text, 0, BlackText)});
            const InkSpan run = inked();
            const std::string where = "at scale " + std::to_string(scale) + ", " + c.text + " at " +
                                      std::to_string(c.at) + " moved " + std::to_string(c.movedAcross);
            const double expected = c.stands == AtItsX
                                        ? TextInk(font, Sx(c.at) + c.movedAcross, c.text).left
                                        : TextInk(font, ColumnAfterInk(wordEnd, c.room, font, c.text), c.text).left;
            EXPECT_EQ(run.left, expected) << where;
            if (c.stands == GapAfterTheWord) {
                EXPECT_GT(run.left, TextInk(font, Sx(c.at) + c.movedAcross, c.text).left) << where;
            }
        }
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// A text given a fractional device x is written at the whole pixel
// WrittenPixel gives, and its ink is measured from there: the span the kit
// gives is that of the columns the text inks, its head's too.  A piece kept
// where its written ink lies in its room keeps its x; one moved inks at the
// room's edge.  In a set line starting at a fractional x, a ring after part
// of a run stands where it stands after the run written at the whole pixel,
// and a run after ink stands its gap's whole pixels (or one more, the
// fraction carried) after the written ink.
TEST_F(KitSurface, InkIsMeasuredFromThePixelTheTextIsWrittenAt) {
    const PageFont body = {21, Times, Regular}, index = {15, Times, Regular};
    const char* const line = "точка A";
    auto inked = [&](int from, int to, int y0, int y1) { return InkedColumns(from, to, y0, y1); };
    for (double x : {10.0, 10.3, 10.7, 10.999}) {
        ASSERT_EQ(WrittenPixel(x), 10) << "x " << x;
        ClearScreen();
        PrintPiece(body, x, 100, line);
        const InkSpan drawn = inked(0, 400, 90, 140), ink = TextInk(body, x, line);
        EXPECT_EQ(ink.left, drawn.left) << "x " << x;
        EXPECT_EQ(ink.right, drawn.right) << "x " << x;
        SelectFont(0, body.height, body.face, body.style);
        const InkSpan selected = TextInk(SelectedFont, x, line, std::strlen(line));
        ReleaseFont();
        EXPECT_EQ(selected.left, drawn.left) << "x " << x;
        EXPECT_EQ(selected.right, drawn.right) << "x " << x;
        ClearScreen();
        PrintPiece(body, x, 100, "точка");
        EXPECT_EQ(TextInk(body, x, line, std::strlen("точка")).right, inked(0, 400, 90, 140).right) << "x " << x;

        const InkSpan own = TextInk(index, 0, "1");
        EXPECT_EQ(ColumnFittingInto(index, "1", x + 20, 30 + own.left, 200), x + 20) << "x " << x;
        EXPECT_EQ(ColumnFittingInto(index, "1", x + 20, 31 + own.left, 200), 31) << "x " << x;
    }

    // clang-format off
    static const SetLine lines[3][2] = {
        {{100, 100, BlackText, {{RunFont::Body, 0, "угол 30 и"}, RingAfterNumber(RingFill::White, 5.5, 5, LineColour, 7)}},
         {100, 200, BlackText, {{RunFont::Body, 0, "точка A"}, {RunFont::Index, 1, "1", 9}}}},
        {{100.3, 100, BlackText, {{RunFont::Body, 0, "угол 30 и"}, RingAfterNumber(RingFill::White, 5.5, 5, LineColour, 7)}},
         {100.3, 200, BlackText, {{RunFont::Body, 0, "точка A"}, {RunFont::Index, 1, "1", 9}}}},
        {{100.9, 100, BlackText, {{RunFont::Body, 0, "угол 30 и"}, RingAfterNumber(RingFill::White, 5.5, 5, LineColour, 7)}},
         {100.9, 200, BlackText, {{RunFont::Body, 0, "точка A"}, {RunFont::Index, 1, "1", 9}}}},
    };
    // clang-format on
    std::vector<COLORREF> whole;
    for (const auto& page : lines) {
        const double x = page[0].column.x;
        const PageDescription description = {
            .height = FixedHeight(21), .colour = BlackText, .lines = {}, .setLines = page};
        ClearScreen();
        ASSERT_TRUE(PrintPage(description));
        std::vector<COLORREF> ring;
        for (int y = 95; y < 130; ++y)
            for (int c = 0; c < 300; ++c) ring.push_back(Pixel(c, y));
        if (x == 100.0) whole = ring;
        else EXPECT_TRUE(ring == whole) << "x " << x;
        const InkSpan name = TextInk(body, x, "точка A");
        const InkSpan after = inked(static_cast<int>(name.right), 400, 195, 240);
        ASSERT_GT(after.left, 0) << "x " << x;
        EXPECT_GE(after.left - name.right, 1) << "x " << x;
        EXPECT_LE(after.left - name.right, 2) << "x " << x;
    }
}

// A correction by band times ScaleX in every band, the first one too,
// where Shift15 takes the first band's value as it stands.
TEST_F(KitSurface, ScaledShiftByScalesEveryBand) {
    const struct Case {
        float scale;
        double value;  // the band's value of (3, 2, 3, 3, 0)
        bool firstBand;
    } cases[] = {{0.8f, 3, true},  {1.0f, 3, true},  {1.28f, 2, false},
                 {1.5f, 3, false}, {1.6f, 3, false}, {1.73f, 0, false}};
    for (const Case& c : cases) {
        ScaleX = ScaleY = TextScaleY = c.scale;
        const double scaled = c.value * static_cast<double>(c.scale);
        EXPECT_DOUBLE_EQ(
            Bands15(TimesScaleX(3), TimesScaleX(2), TimesScaleX(3), TimesScaleX(3), TimesScaleX(0)).Pixels(), scaled)
            << c.scale;
        EXPECT_DOUBLE_EQ(Shift15(3, 2, 3, 3, 0).Pixels(), c.firstBand ? c.value : scaled) << c.scale;
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// ------------------------------------------------------------------- steps
namespace {
int Ran = -1;
void StepZero() { Ran = 0; }
void StepBackToZero() {
    Ran = 1;
    GoToStep(StepZero);
}
void StepHeldButGoing() {
    Ran = 2;
    HoldStep();
    GoToStep(StepZero);
}
void StepHeldButRestarting() {
    Ran = 5;
    HoldStep();
    RestartSteps();
}
void StepHeld() {
    Ran = 3;
    HoldStep();
}
}  // namespace

TEST(KitSteps, GoToStepNamesTheNextPress) {
    const StepRoutine steps[] = {StepZero, StepBackToZero, StepHeldButGoing, StepHeld, StepHeldButRestarting};
    const struct Case {
        short before;
        int ran;
        short after;
        // clang-format off
    } cases[] = {
        {0, 0, 1},   // moves on by one
        {1, 1, 0},   // GoToStep inside a step: the step it names, not one more
        {2, 2, 0},   // GoToStep wins over HoldStep
        {3, 3, 3},   // HoldStep alone stays
        {4, 5, 0},   // RestartSteps wins over HoldStep too: the first step
    };
    // clang-format on
    for (const Case& c : cases) {
        StepIndex = c.before;
        Ran = -1;
        RunStep(steps);
        EXPECT_EQ(Ran, c.ran);
        EXPECT_EQ(StepIndex, c.after) << "from " << c.before;
    }
    // Outside RunStep (before it, or an illustration's own switch over
    // StepIndex) both act at once.
    StepIndex = 4;
    RestartSteps();
    EXPECT_EQ(StepIndex, 0);
    AdvanceStep();
    EXPECT_EQ(StepIndex, 1);
    StepIndex = 0;
}

// Steps named by routine: a table with a repeated entry (Frame, at 1 and 3)
// as an animation's has.  Each routine records what the running table tells
// it; some jump.
namespace {
struct Told {
    int repeat;
    bool reachedSecondPart;
};
Told TellsOf = {-1, false};
void Given();
void Frame();
void SecondPart();
void Tell() { TellsOf = {StepRepeat(), StepReached(SecondPart)}; }
void Given() { Tell(); }
void Frame() { Tell(); }
void BackToFrame() {
    Tell();
    GoToStep(Frame);
}
void SecondPart() {
    Tell();
    GoToStep(Given);
}
void SkipToSecondPart() { GoToStep(SecondPart); }
void ToAStepNotInTheTable() { GoToStep(Tell); }
}  // namespace

TEST(KitSteps, StepsNamedByRoutineAreAskedOfTheRunningTable) {
    const StepRoutine steps[] = {
        Given, Frame, BackToFrame, Frame, BackToFrame, SkipToSecondPart, SecondPart, ToAStepNotInTheTable};
    const struct Case {
        short before;
        Told told;
        short after;
        // clang-format off
    } cases[] = {
        {0, {0, false}, 1},  // no jump: on by one
        {1, {0, false}, 2},  // the first Frame
        {3, {1, false}, 4},  // the second Frame is its repeat 1
        {2, {0, false}, 1},  // back to the Frame before it
        {4, {1, false}, 3},  // back to the nearest Frame before it, not the first
        {5, {-1, false}, 6}, // no entry before holds it: the first after
        {6, {0, true}, 0},   // the second part reached; back to the only Given
        {7, {-1, false}, 8}, // a routine the table lacks: no step runs next
    };
    // clang-format on
    for (const Case& c : cases) {
        StepIndex = c.before;
        TellsOf = {-1, false};
        RunStep(steps);
        EXPECT_EQ(TellsOf.repeat, c.told.repeat) << "from " << c.before;
        EXPECT_EQ(TellsOf.reachedSecondPart, c.told.reachedSecondPart) << "from " << c.before;
        EXPECT_EQ(StepIndex, c.after) << "from " << c.before;
        // The step due before RunStep is the entry StepIndex names; none
        // past the table.
        EXPECT_EQ(StepDue(steps), c.after < 8 ? steps[c.after] : nullptr) << "from " << c.before;
    }
    // Outside RunStep there is no running table: a jump by routine does
    // nothing, and the table tells nothing.
    StepIndex = 2;
    GoToStep(Frame);
    EXPECT_EQ(StepIndex, 2);
    EXPECT_EQ(StepRepeat(), 0);
    EXPECT_FALSE(StepReached(Given));
    StepIndex = 0;
}

// A group of steps run three times between an opening and a closing: the
// table holds each step where a press reaches it, and each step of the
// group tells which time it runs.
TEST(KitSteps, ARepeatedGroupRunsItsTimesInOrder) {
    constexpr StepRoutine opening[] = {Given};
    constexpr StepRoutine group[] = {Frame, Tell};
    constexpr StepRoutine closing[] = {SecondPart};
    constexpr auto steps = StepsWithRepeatedGroup<3>(opening, group, closing);
    static_assert(steps.size() == 8);
    static_assert(steps[0] == Given && steps[7] == SecondPart);
    for (int time = 0; time < 3; ++time) {
        for (int inGroup = 0; inGroup < 2; ++inGroup) {
            const short entry = static_cast<short>(1 + 2 * time + inGroup);
            EXPECT_EQ(steps[entry], group[inGroup]) << "entry " << entry;
            StepIndex = entry;
            TellsOf = {-1, false};
            RunStep(steps);
            EXPECT_EQ(TellsOf.repeat, time) << "entry " << entry;
            EXPECT_EQ(StepIndex, entry + 1) << "entry " << entry;
        }
    }
    StepIndex = 0;
}

// ------------------------------------------------- clipping and measuring
// A clip made of a path drawn by kit words: the full-screen rectangle that
// follows paints only inside it, and RemoveClip lets it paint everywhere.
TEST_F(KitSurface, ClipToAPathDrawnByKitWords) {
    SelectSlot(201 + 9);
    SelectSlot(ColorBrushBase + 9);
    BeginClipPath();
    DrawPath({{100, 100}, {300, 100}, {300, 250}});
    CloseClipFigure();
    ClipToPath();
    DrawRectangle(0, 0, ScreenWidth, ScreenHeight);
    EXPECT_EQ(Pixel(260, 130), 255u);       // inside the triangle
    EXPECT_EQ(Pixel(120, 230), 16777215u);  // outside it
    EXPECT_EQ(Pixel(500, 500), 16777215u);
    RemoveClip();
    DrawRectangle(0, 0, ScreenWidth, ScreenHeight);
    EXPECT_EQ(Pixel(500, 500), 255u);
}

TEST_F(KitSurface, TextExtentMeasuresWholeLetters) {
    SelectFont(0, 25, Times, Regular);
    const char* text = "Аб1";  // two two-byte letters and a digit
    SIZE whole{};
    GetTextExtentPoint32A(ScreenDC, text, static_cast<int>(std::strlen(text)), &whole);
    EXPECT_EQ(TextExtent(text).cx, whole.cx);
    EXPECT_EQ(TextExtent(text).cy, whole.cy);
    SIZE first{};
    GetTextExtentPoint32A(ScreenDC, text, 2, &first);
    EXPECT_EQ(TextExtent(text, 2).cx, first.cx);
    EXPECT_EQ(TextExtent(text, 1).cx, first.cx);  // inside the first letter: all of it
    EXPECT_EQ(TextExtent(text, 3).cx, TextExtent(text, 4).cx);
    ReleaseFont();
}

// ------------------------------------------ a drawing's own arrays of points
// The path and the filled outline through a caller's points, and polygons
// over a caller's containers.
TEST_F(KitSurface, OwnPointArrays) {
    const std::vector<POINT> points = {{100, 100}, {300, 120}, {260, 300}, {120, 260}};
    SelectSlot(201 + 4);  // a dashed-free 2-px pen
    DrawPointPath(points);
    EXPECT_EQ(Pixel(200, 110), 12451840u);  // on the first side
    EXPECT_EQ(Pixel(110, 180), 16777215u);  // the path stays open: no side back to the start
    ClearScreen();
    SelectSlot(181 + 0);
    SelectSlot(ColorBrushBase + 9);
    FillPointPath(points);
    EXPECT_EQ(Pixel(200, 200), 255u);  // the brush inside the closed outline
    EXPECT_EQ(Pixel(90, 90), 16777215u);

    // Polygons over containers: a C array, std::array, std::vector.
    ClearScreen();
    const POINT corners[] = {{400, 100}, {500, 100}, {500, 200}};
    const std::array<POINT, 3> same = {{{400, 100}, {500, 100}, {500, 200}}};
    SelectSlot(ColorBrushBase + 9);
    DrawPolygon(corners);
    EXPECT_EQ(Pixel(480, 120), 255u);
    ClearScreen();
    DrawPolygon(ThinPen(Black), ColorBrush(Red), same);
    EXPECT_EQ(Pixel(480, 120), 255u);
    ClearScreen();
    SelectSlot(181 + 0);
    DrawPolyline(std::vector<POINT>(std::begin(corners), std::end(corners)));
    EXPECT_EQ(Pixel(450, 100), 0u);
    EXPECT_EQ(Pixel(480, 120), 16777215u);
}

// ------------------------------------------------ the view's device words
namespace {

// Every pixel of the surface, row by row.
std::vector<COLORREF> SurfacePixels(HDC dc) {
    std::vector<COLORREF> all;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) all.push_back(GetPixel(dc, x, y));
    return all;
}

}  // namespace

// An arc boxed in design units is cut at the scaled design sums
// (CurveBox::AboutDesign) and runs between the rays to its two points on
// the device.
TEST_F(KitSurface, ArcCutAtTheDesignSumsCutsItsBoxThere) {
    ScaleX = ScaleY = TextScaleY = 1.73f;
    const View v(DesignUnits);
    const Pt centre{200.3, 150.7}, from{400, 100}, to{100, 100};
    const double rx = 60.4, ry = 45.2;
    Select(ThinPen(Black));
    DrawArc(CurveBox::AboutDesign(centre, rx, ry), Dev(from), Dev(to));
    const std::vector<COLORREF> expected = SurfacePixels(dc);
    EXPECT_GT(std::count(expected.begin(), expected.end(), 0u), 100);
    ClearScreen();
    Select(ThinPen(Black));
    v.Arc(centre, rx, ry, from, to, BoxCut::AtDesignSums);
    EXPECT_EQ(SurfacePixels(dc), expected);
    // The other way round it draws the rest of the ellipse.
    ClearScreen();
    Select(ThinPen(Black));
    v.Arc(centre, rx, ry, to, from, BoxCut::AtDesignSums);
    EXPECT_NE(SurfacePixels(dc), expected);
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// A polygon through a family of a table's entries is the polygon through
// those entries listed in order, in the pen and brush it names; NoBrush
// keeps the brush in force.
TEST_F(KitSurface, AFamilysPolygonRunsThroughItsEntriesInOrder) {
    ScaleX = ScaleY = TextScaleY = 1.6f;
    constexpr PointFamily Corner{1, 4};
    PointTable<Corner.End()> table{{}, {100.4, 90.2}, {300.7, 120.1}, {260.3, 310.8}, {90.6, 250.5}};
    const View v(DesignUnits, table, Projection::Plan);
    Select(ThinPen(Black));
    Select(ColorBrush(Red));
    v.Polygon({Corner(0), Corner(1), Corner(2), Corner(3)});
    const std::vector<COLORREF> expected = SurfacePixels(dc);
    EXPECT_GT(std::count(expected.begin(), expected.end(), 255u), 1000);  // the fill
    ClearScreen();
    v.Polygon(ThinPen(Black), ColorBrush(Red), Corner);
    EXPECT_EQ(SurfacePixels(dc), expected);
    ClearScreen();
    Select(ColorBrush(Red));
    v.Polygon(ThinPen(Black), NoBrush, Corner);
    EXPECT_EQ(SurfacePixels(dc), expected);
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

namespace {

// The box of every pixel that is not white, as left, top, right, bottom.
std::array<int, 4> InkBox(HDC dc) {
    std::array<int, 4> box{800, 600, -1, -1};
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (GetPixel(dc, x, y) != 16777215u)
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    return box;
}

}  // namespace

// A right-angle sign whose sides and dot are given in pixels is as large on
// every window, about the vertex wherever the scale puts it; a sign given in
// design units grows with the scale.
TEST_F(KitSurface, SignSidesFixedOnTheScreenKeepTheirSizeAtEveryScale) {
    const View v(DesignUnits);
    const Pt vertex{200.4, 150.6};
    // Sides 20 long at 45 degrees up and down to the right: the sign runs
    // from 14 right of the vertex to its corner 28 right, 28 from top to
    // bottom, its dot of radius 2 about the point 14 right of the vertex.
    for (const float scale : {1.0f, 1.73f, 2.5f}) {
        ScaleX = ScaleY = TextScaleY = scale;
        ClearScreen();
        RightAngleSignFixedOnScreen(v, SignOfSlopeVectors{vertex, {1, 1}, {-1, 1}, 20}, ScreenLength{2});
        const std::array<int, 4> pixels = InkBox(dc);
        EXPECT_NEAR(pixels[0], Sx(vertex.x) + 12, 2) << scale;
        EXPECT_NEAR(pixels[2] - pixels[0], 16, 2) << scale;
        EXPECT_NEAR(pixels[3] - pixels[1], 28, 2) << scale;

        ClearScreen();
        v.RightAngleSign(SignAlongSlopes{vertex, 1, -1, 1, 1, 20}, 2);
        const std::array<int, 4> design = InkBox(dc);
        EXPECT_NEAR(design[0], Sx(vertex.x) + 12 * scale, 2) << scale;
        EXPECT_NEAR(design[2] - design[0], 16 * scale, 3) << scale;
        EXPECT_NEAR(design[3] - design[1], 28 * scale, 3) << scale;
    }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// A line painted over with its end spared whitens every pixel of the line
// drawn before but the one of the point it runs into, at every scale and
// whichever way it runs.
TEST_F(KitSurface, LineSparingItsEndLeavesThatPointAsItWas) {
    const View v(DesignUnits);
    struct Case {
        Pt from, to;
    };
    const Case cases[] = {{{100.3, 100.6}, {160.2, 130.7}}, {{160.2, 130.7}, {100.3, 100.6}}, {{120, 90}, {120, 40}}};
    for (const float scale : {1.0f, 1.6f, 2.5f})
        for (const Case& c : cases) {
            ScaleX = ScaleY = TextScaleY = scale;
            ClearScreen();
            v.Line(ThinPen(Black), c.from, c.to);
            const int x = Trunc(Sx(c.to.x)), y = Trunc(Sy(c.to.y));
            const COLORREF endBefore = Pixel(x, y);
            EXPECT_NE(endBefore, 16777215u) << scale;
            v.WhiteLine(c.from, c.to);
            EXPECT_EQ(Pixel(x, y), endBefore) << scale;
            EXPECT_EQ(InkBox(dc), (std::array<int, 4>{x, y, x, y})) << scale;
        }
    ScaleX = ScaleY = TextScaleY = 1.0f;
}

// The sign of a diameter is its circle struck through by its stroke: a
// stroke shorter than the radius stays inside the circle's box, a longer one
// runs the ink past it at both ends, each way the stroke is given.
TEST_F(KitSurface, DiameterSignRunsItsStrokeAsFarAsItIsGiven) {
    const View v(DesignUnits);
    const Pt centre{300, 200};
    constexpr double r = 10;
    struct Case {
        Pt halfStroke;
        int reach;  // the ink's half width and half height about the centre
    };
    const Case cases[] = {{{5, -5}, 10}, {{-5, -5}, 10}, {{15, -15}, 15}, {{-15, -15}, 15}};
    ScaleX = ScaleY = TextScaleY = 1.0f;
    for (const Case& c : cases) {
        ClearScreen();
        Select(ThinPen(Black));
        v.DiameterSign(centre, r, c.halfStroke);
        const std::array<int, 4> ink = InkBox(dc);
        EXPECT_NEAR(ink[0], centre.x - c.reach, 1) << c.halfStroke.x;
        EXPECT_NEAR(ink[1], centre.y - c.reach, 1) << c.halfStroke.x;
        EXPECT_NEAR(ink[2], centre.x + c.reach, 1) << c.halfStroke.x;
        EXPECT_NEAR(ink[3], centre.y + c.reach, 1) << c.halfStroke.x;
    }
}

// A tilted ellipse is the outline a filled one fills: its points sampled on
// the device about the scaled centre, drawn through; and a nudged view's
// label stands the whole pixels off the label at its point.
TEST_F(KitSurface, TiltedEllipseAndNudgedLabelKeepTheirDeviceValues) {
    ScaleX = ScaleY = TextScaleY = 1.6f;
    const View v(DesignUnits);
    const Pt centre{220.4, 170.2};
    Select(ThickPen(DarkBlue));
    DrawPointPath(EllipsePoints(Sx(centre.x), Sy(centre.y), Sx(90.3), Sy(40.7), 0.4, 500));
    const std::vector<COLORREF> expected = SurfacePixels(dc);
    EXPECT_GT(expected.size() - std::count(expected.begin(), expected.end(), 16777215u), 300u);
    ClearScreen();
    Select(ThickPen(DarkBlue));
    v.TiltedEllipse(centre, 90.3, 40.7, 0.4, 500);
    EXPECT_EQ(SurfacePixels(dc), expected);

    ClearScreen();
    SelectTextColour(BlackText);
    LabelFont(20, Times, Italic);
    ::Label(Sx(100.2) + 3, Sy(80.6), 0, 4, "A'");
    const std::vector<COLORREF> moved = SurfacePixels(dc);
    EXPECT_GT(std::count(moved.begin(), moved.end(), 0u), 20);
    ClearScreen();
    MovedOnScreen(v, {3, 0}).Label({100.2, 80.6}, 0, 4, "A'");
    EXPECT_EQ(SurfacePixels(dc), moved);
    ReleaseFont();
    ScaleX = ScaleY = TextScaleY = 1.0f;
}
