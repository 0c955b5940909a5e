// Chapter 14: what painting over in white takes and what it must leave.
// 14.105: parts of 2-pixel lines that were drawn whole are erased without
// crumbs: after step 25 nothing is left of the left contour generator
// between the base and the vertex of the parabola's plane.  Problems 14.46
// to 14.78: a white box or stroke that takes a label, a link line or a line
// to be dashed leaves whole the lines it crosses.
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

// The views of the tables first: chapter 14's frame names a routine
// after the kit's device point.
#include "kit/space.h"

#include "chapters/ch14/ch14_1.h"
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/ch14_38.h"
#include "chapters/ch14/ch14_97.h"
#include "kit/drawing.h"
#include "tests/browser_harness.h"
#include "tests/ch14_points.h"

namespace {

TEST(Illustration14_105, ErasedGeneratorLeavesNoCrumbs) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1024, 768), bt::Size(1384, 1038)}) {
        const bool ran = bt::RunMorlin(
            {[] {
                 bt::Driver({"open 14.105", "press 25"});
             },
             [] {
                 ASSERT_EQ(StepIndex, 26);
                 // The generator from (0, 292) up to (39.956, 157.6),
                 // away from its ends, with the pixels about it.
                 for (double t = 0.15; t <= 0.85; t += 0.01) {
                     const double x = 39.956 * t * ScaleX, y = (292 - 134.4 * t) * ScaleY;
                     for (int dx = -1; dx <= 1; ++dx)
                         for (int dy = -1; dy <= 1; ++dy)
                             ASSERT_EQ(GetPixel(ScreenDC, Trunc(x) + dx, Trunc(y) + dy), COLORREF(0xFFFFFF))
                                 << "at " << Trunc(x) + dx << "," << Trunc(y) + dy;
                 }
             }},
            size);
        EXPECT_TRUE(ran);
    }
}

// 14.105 erases parts of its frontal outline chain and of the plan's base
// circle, both drawn whole in 2-pixel pens: each erase takes no pixel that
// is not the erased element's own (so what it crosses keeps a gap no wider
// than the element), and the marks at the ends of the arc erased at step 32
// stay whole.
struct PartErase {
    int step;
    void (*whole)();  // the element, in its pen, as the illustration draws it
};

// clang-format off
const PartErase PartErases[] = {
    {22, [] { DrawPath(ThickPen(DarkBlue), {Dev(166.010, 43.122), Dev(240, 292), Dev(0, 292), Dev(73.990, 43.122)}); }},
    {23, [] { DrawPath(ThickPen(DarkBlue), {Dev(166.010, 43.122), Dev(240, 292), Dev(0, 292), Dev(73.990, 43.122)}); }},
    {25, [] { DrawPath(ThickPen(DarkBlue), {Dev(166.010, 43.122), Dev(240, 292), Dev(0, 292), Dev(73.990, 43.122)}); }},
    {30, [] { DrawPath(ThickPen(DarkBlue), {Dev(166.010, 43.122), Dev(240, 292), Dev(0, 292), Dev(73.990, 43.122)}); }},
    {32, [] { Select(ThickPen(DarkBlue)); DrawArc(CurveBox::AboutDevice(Dev(120, 437), Sx(120), Sy(120)), Dev(120, 317), Dev(120, 317)); }},
    {33, [] { Select(ThickPen(DarkBlue)); DrawArc(CurveBox::AboutDevice(Dev(120, 437), Sx(120), Sy(120)), Dev(120, 317), Dev(120, 317)); }},
};
// clang-format on

TEST(Illustration14_105, PartErasesTakeOnlyTheErasedElement) {
    for (const auto& size : {bt::Size(800, 600), bt::Size(1384, 1038), bt::Size(1024, 768)}) {
        for (const PartErase& e : PartErases) {
            SCOPED_TRACE(testing::Message() << "step " << e.step << " at " << size.width << "x" << size.height);
            static PartErase c;
            static std::vector<bool> inkBefore;
            c = e;
            const bool ran = bt::RunMorlin(
                {[] {
                     bt::Driver({"open 14.105", "press " + std::to_string(c.step - 1)});
                 },
                 [] {
                     inkBefore.assign(size_t(ScreenWidth) * ScreenHeight, false);
                     for (int y = 0; y < ScreenHeight; ++y)
                         for (int x = 0; x < ScreenWidth; ++x)
                             inkBefore[size_t(y) * ScreenWidth + x] = GetPixel(ScreenDC, x, y) != 0xFFFFFF;
                     bt::Driver({"press 1"});
                 },
                 [] {
                     ASSERT_EQ(StepIndex, c.step + 1);
                     const HDC screen = ScreenDC;
                     const HDC blank = CreateCompatibleDC(screen);
                     const HBITMAP bitmap = CreateCompatibleBitmap(screen, ScreenWidth, ScreenHeight);
                     SelectObject(blank, bitmap);
                     ScreenDC = blank;
                     ClearScreen();
                     c.whole();
                     ScreenDC = screen;
                     int taken = 0, beside = 0;
                     std::string first;
                     for (int y = 0; y < ScreenHeight; ++y)
                         for (int x = 0; x < ScreenWidth; ++x) {
                             if (!inkBefore[size_t(y) * ScreenWidth + x] || GetPixel(screen, x, y) != 0xFFFFFF)
                                 continue;
                             ++taken;
                             if (GetPixel(blank, x, y) != 0xFFFFFF) continue;
                             if (!beside++) first = std::to_string(x) + "," + std::to_string(y);
                         }
                     DeleteDC(blank);
                     DeleteObject(bitmap);
                     EXPECT_GT(taken, 0) << "the step erases nothing";
                     EXPECT_EQ(beside, 0) << "pixels erased beside the element, the first at " << first;
                     if (c.step == 32) {
                         // The marks at (160.087, 323.894) and (160.087, 550.106): red to the rim.
                         for (double y : {323.894, 550.106}) {
                             const int r = Trunc(2 * ScaleY) - 1, cx = DevX(160.087), cy = DevY(y);
                             for (int dy = -r; dy <= r; ++dy)
                                 for (int dx = -r; dx <= r; ++dx)
                                     if (dx * dx + dy * dy <= r * r) {
                                         EXPECT_EQ(GetPixel(screen, cx + dx, cy + dy), COLORREF(0x0000FF))
                                             << "mark at " << cx + dx << "," << cy + dy;
                                     }
                         }
                     }
                 }},
                size);
            EXPECT_TRUE(ran);
        }
    }
}

// A line that an erase crosses and that must stay: its own pixels are those
// that drawing it again, in its pen between the same points, puts on a blank
// surface; inside the erase's area every one of them is still ink on the
// screen after the erasing step.
struct Crossed {
    const char* item;
    int step;          // the step that erases
    const char* line;  // the line that must stay, a name for the test
    void (*draw)();    // the line as the illustration draws it
    // Where the erase runs, less the marks drawn over the line there: device
    // pixels, [left, right) x [top, bottom).
    RECT (*area)();
};

// The views of 14.15 and 14.25, the frontal view of 14.46 and the plan of
// 14.53, over their own tables in space, read in device pixels through the
// drawing each view is.
namespace ball15 = rolling_ball;
const View planView14_15(DesignUnits, ball15::P, Projection::Plan);
const View frontView14_15(DesignUnits, ball15::P, Projection::Front);
const Drawing& plan14_15 = planView14_15;
const Drawing& front14_15 = frontView14_15;
const View planView14_25(DesignUnits, square_on_line::P, Projection::Plan);
const View frontView14_25(DesignUnits, square_on_line::P, Projection::Front);
const Drawing& plan14_25 = planView14_25;
const Drawing& front14_25 = frontView14_25;
const View frontView14_46(DesignUnits, equally_inclined_plane::P, Projection::Front);
const View planView14_53(DesignUnits, equidistant_points::P, Projection::Plan);
const Drawing& front14_46 = frontView14_46;
const Drawing& plan14_53 = planView14_53;
// The views of a problem that keeps its points in a table of its own.
Drawing PlanOf(const char* item) {
    const ProblemPoints points = PointsOf(item);
    return Drawing(DesignUnits, points.x, points.y);
}
Drawing FrontOf(const char* item) {
    const ProblemPoints points = PointsOf(item);
    return Drawing(DesignUnits, points.x, points.z);
}

// The device box of design half-widths dx, dy about the design point p.
RECT Around(Pt p, double dx, double dy) {
    return {Trunc(Sx(p.x - dx)), Trunc(Sy(p.y - dy)), Trunc(Sx(p.x + dx)) + 1, Trunc(Sy(p.y + dy)) + 1};
}

// The columns of a vertical 2-pixel stroke at design x, and one more on
// either side, between device rows.
RECT Stroke(double x, int top, int bottom) { return {DevX(x) - 1, top, DevX(x) + 3, bottom}; }

// The first device row below a mark of radius 3 about design y, and the
// first row the mark takes.
int BelowMark(double y) { return Trunc(Sy(y) + Sy(3)); }
int AboveMark(double y) { return Trunc(Sy(y) - Sy(3)); }

// Three device rows just below a mark of radius 3 about the design point
// (x, y), five design units to either side.
RECT BelowMarkAt(double x, double y) { return {DevX(x - 5), BelowMark(y), DevX(x + 5), BelowMark(y) + 3}; }

// Where the segments i-j and k-l of a view cross.
Pt Crossing(const Drawing& d, int i, int j, int k, int l) {
    return Meet(d.Stored(i), d.Slope(i, j), d.Stored(k), d.Slope(k, l));
}

// The point of the segment i-j of a view at the design x.
Pt AtX(const Drawing& d, int i, int j, double x) { return {x, d.Stored(i).y + (x - d.Stored(i).x) * d.Slope(i, j)}; }

// clang-format off
const Crossed Crossings[] = {
    // The white link 1'-1'' of 14.15 crosses b'' and A'B'; at step 18 the
    // white links of the first change cross the lines of both views.
    {"14.15", 3, "b_front", [] { DrawLine(ThickPen(DarkBlue), Dev(ball15::P[ball15::LineBLeft].x, 180), Dev(ball15::P[ball15::LineBRight].x, 180)); },
     [] { return Around({ball15::P[ball15::One].x, 180}, 3, 3); }},
    {"14.15", 3, "AB_plan", [] { plan14_15.Line(ThickPen(DarkBlue), ball15::A, ball15::B); }, [] { return Around(AtX(plan14_15, ball15::A, ball15::B, ball15::P[ball15::One].x), 3, 3); }},
    {"14.15", 18, "a_front", [] { DrawLine(ThickPen(DarkBlue), Dev(ball15::P[ball15::LineALeft].x, 80), Dev(ball15::P[ball15::LineARight].x, 80)); },
     [] { return Around({ball15::P[ball15::B].x, 80}, 3, 3); }},
    {"14.15", 18, "AC_front", [] { front14_15.Line(ThickPen(DarkBlue), ball15::C, ball15::A); }, [] { return Around({ball15::P[ball15::B].x, 155}, 3, 2); }},
    {"14.15", 18, "m_front", [] { front14_15.Line(ThickPen(Red), ball15::Four, ball15::Seven); }, [] { return Around(AtX(front14_15, ball15::Four, ball15::Seven, ball15::P[ball15::B].x), 3, 3); }},
    {"14.15", 18, "b_front", [] { DrawLine(ThickPen(DarkBlue), Dev(ball15::P[ball15::LineBLeft].x, 180), Dev(ball15::P[ball15::LineBRight].x, 180)); },
     [] { return Around({ball15::P[ball15::One].x, 180}, 3, 3); }},
    {"14.15", 18, "AB_plan", [] { plan14_15.Line(ThickPen(DarkBlue), ball15::A, ball15::B); }, [] { return Around(AtX(plan14_15, ball15::A, ball15::B, ball15::P[ball15::One].x), 3, 3); }},
    {"14.15", 18, "m_plan_at_1", [] { plan14_15.Line(ThickPen(Red), ball15::Four, ball15::Seven); }, [] { return Around(Crossing(plan14_15, ball15::One, ball15::OneView1, ball15::Four, ball15::Seven), 3, 3); }},
    {"14.15", 18, "m_plan_at_B", [] { plan14_15.Line(ThickPen(Red), ball15::Four, ball15::Seven); }, [] { return Around(Crossing(plan14_15, ball15::B, ball15::BOnX1, ball15::Four, ball15::Seven), 3, 3); }},
    {"14.15", 18, "b_plan", [] { DrawLine(ThickPen(DarkBlue), Dev(ball15::P[ball15::LineBLeft].x, 297.5), Dev(ball15::P[ball15::LineBRight].x, 297.5)); },
     [] { return Around(Meet(plan14_15.Stored(ball15::A), plan14_15.Slope(ball15::A, ball15::AOnX1), {0, 297.5}, 0), 3, 3); }},
    // The white links of 14.25 cross h' at 1' and f'' just below 2'' and L''.
    {"14.25", 12, "h_plan", [] { plan14_25.Line(ThickPen(DarkBlue), square_on_line::K, square_on_line::SigmaEnd); },
     [] { return Around({square_on_line::P[square_on_line::Three].x, square_on_line::P[square_on_line::One].y}, 3, 3); }},
    {"14.25", 12, "f_front_at_2", [] { front14_25.Line(ThickPen(DarkBlue), square_on_line::K, square_on_line::SigmaEnd); },
     [] { return BelowMarkAt(square_on_line::P[square_on_line::Two].x, square_on_line::P[square_on_line::Two].z); }},
    {"14.25", 12, "f_front_at_L", [] { front14_25.Line(ThickPen(DarkBlue), square_on_line::K, square_on_line::SigmaEnd); },
     [] { return BelowMarkAt(square_on_line::P[square_on_line::L].x, square_on_line::P[square_on_line::L].z); }},
    // The white f'' of 14.46 crosses h''.
    {"14.46", 5, "h_front", [] { front14_46.Line(ThickPen(DarkBlue), equally_inclined_plane::LineHStart, equally_inclined_plane::LineHEnd); },
     [] {
         using namespace equally_inclined_plane;
         return Around(Crossing(front14_46, FPoint, LineFEnd, LineHStart, LineHEnd), 8, 3);
     }},
    // The box over the label below C' of 14.53 reaches h'.
    {"14.53", 7, "h_plan", [] { plan14_53.Line(ThickPen(Olive), equidistant_points::Two, equidistant_points::HEnd); },
     [] {
         const Pt c = DrawnAt(plan14_53, equidistant_points::C);
         return RECT{Trunc(c.x - Sx(5)) - 2, Trunc(c.y + Sy(5)) - 2, Trunc(c.x + Sx(13)) + 2, Trunc(c.y + Sy(25)) + 2};
     }},
    // The stroke up from C1' of 14.72 runs beside 1'C1'.
    {"14.72", 8, "1C1_plan", [] { PlanOf("14.72").Line(ThickPen(DarkBlue), leg_on_line::One, leg_on_line::C1); },
     [] { return Stroke(PointsOf("14.72").x[leg_on_line::C1], Trunc(Sy(PointsOf("14.72").y[leg_on_line::C1] - 18)) - 1, AboveMark(PointsOf("14.72").y[leg_on_line::C1])); }},
    // The stroke down from N'' of 14.74 leaves A''B'' at N''.
    {"14.74", 2, "AB_front", [] { FrontOf("14.74").Line(ThickPen(DarkBlue), isosceles_prism_section::A, isosceles_prism_section::B); },
     [] { return Stroke(PointsOf("14.74").x[isosceles_prism_section::N], BelowMark(PointsOf("14.74").z[isosceles_prism_section::N]), DevY(PointsOf("14.74").z[isosceles_prism_section::N] + 18) + 2); }},
    // The link of A in 14.76 runs beside A''C2'' below A''.
    {"14.76", 2, "AC2_front", [] { FrontOf("14.76").Line(ThickPen(DarkBlue), parallelogram_pyramid_section::Apex, parallelogram_pyramid_section::C2); },
     [] { return Stroke(PointsOf("14.76").x[parallelogram_pyramid_section::A], BelowMark(PointsOf("14.76").z[parallelogram_pyramid_section::A]), DevY(PointsOf("14.76").y[parallelogram_pyramid_section::A] - 30) + 2); }},
    // The white hidden edges of the cube of 14.78 cross visible ones.
    {"14.78", 26, "DC_plan", [] { PlanOf("14.78").Line(ThickPen(DarkBlue), cube_on_edge::D, cube_on_edge::C); },
     [] { return Around(Crossing(PlanOf("14.78"), cube_on_edge::A, cube_on_edge::E, cube_on_edge::D, cube_on_edge::C), 4, 4); }},
    {"14.78", 26, "CG_plan", [] { PlanOf("14.78").Line(ThickPen(DarkBlue), cube_on_edge::C, cube_on_edge::G); },
     [] { return Around(Crossing(PlanOf("14.78"), cube_on_edge::E, cube_on_edge::F, cube_on_edge::C, cube_on_edge::G), 4, 4); }},
    {"14.78", 27, "FE_front", [] { FrontOf("14.78").Line(ThickPen(DarkBlue), cube_on_edge::F, cube_on_edge::E); },
     [] { return Around(Crossing(FrontOf("14.78"), cube_on_edge::A, cube_on_edge::D, cube_on_edge::F, cube_on_edge::E), 4, 4); }},
    {"14.78", 27, "GF_front", [] { FrontOf("14.78").Line(ThickPen(DarkBlue), cube_on_edge::G, cube_on_edge::F); },
     [] { return Around(Crossing(FrontOf("14.78"), cube_on_edge::D, cube_on_edge::C, cube_on_edge::G, cube_on_edge::F), 4, 4); }},
};
// clang-format on

struct Size {
    int width, height;
};

void PrintTo(const Crossed& c, std::ostream* os) { *os << c.item << " step " << c.step << " " << c.line; }
void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class CrossedLines : public testing::TestWithParam<std::tuple<Crossed, Size>> {};

TEST_P(CrossedLines, StayWholeAfterTheErase) {
    static Crossed c;
    c = std::get<0>(GetParam());
    const Size size = std::get<1>(GetParam());
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({std::string("open ") + c.item, "press " + std::to_string(c.step)});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, c.step + 1);
                                        // The line alone, on a blank surface of the screen's size.
                                        const HDC screen = ScreenDC;
                                        const HDC blank = CreateCompatibleDC(screen);
                                        const HBITMAP bitmap = CreateCompatibleBitmap(screen, ScreenWidth,
                                                                                      ScreenHeight);
                                        SelectObject(blank, bitmap);
                                        ScreenDC = blank;
                                        ClearScreen();
                                        c.draw();
                                        ScreenDC = screen;
                                        const RECT area = c.area();
                                        int own = 0, lost = 0;
                                        std::string first;
                                        for (int y = area.top; y < area.bottom; ++y)
                                            for (int x = area.left; x < area.right; ++x) {
                                                if (GetPixel(blank, x, y) == 0xFFFFFF) continue;
                                                ++own;
                                                if (GetPixel(screen, x, y) != 0xFFFFFF) continue;
                                                if (!lost++) first = std::to_string(x) + "," + std::to_string(y);
                                            }
                                        DeleteDC(blank);
                                        DeleteObject(bitmap);
                                        EXPECT_GT(own, 0) << "the line does not reach the erase's area";
                                        EXPECT_EQ(lost, 0) << "pixels of the line left white, the first at " << first;
                                    }},
                                   bt::Size(size.width, size.height));
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Chapter14, CrossedLines,
                         testing::Combine(testing::ValuesIn(Crossings),
                                          testing::Values(Size{800, 600}, Size{1384, 1038}, Size{1024, 768},
                                                          Size{640, 480})),
                         [](const testing::TestParamInfo<std::tuple<Crossed, Size>>& info) {
                             const Crossed& c = std::get<0>(info.param);
                             const Size& s = std::get<1>(info.param);
                             std::string name = std::string("Item") + c.item + "_Step" + std::to_string(c.step) + "_" +
                                                c.line + "_" + std::to_string(s.width) + "x" + std::to_string(s.height);
                             for (char& ch : name)
                                 if (ch == '.') ch = '_';
                             return name;
                         });

}  // namespace
