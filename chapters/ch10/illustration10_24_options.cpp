// Exercise 10.24, questions 2 and 5: one drawing in two views in a frame at
// the left, and a list of options at the right, each with its tick square
// at design x 415; the options are dealt to the rows in a random order
// every time the page is drawn (AnswerLayout().rowTop8[k] is the row of option k).
//
// Question 2: a cylinder and a hemisphere on one vertical axis; which curve
// do they meet in?  Question 5: a cone and a sphere with their line of
// intersection, built by horizontal level planes; which auxiliary surfaces
// can serve?
#include "chapters/ch10/illustration10_24.h"
#include "chapters/ch10/frame.h"

#include <array>

using namespace surfaces_meet_quiz;

namespace {

// The page's points are free design points, scaled when drawn.
const View view(DesignUnits);

// clang-format off
const char* const Options2[6] = {nullptr, "кривая  четвёртого  порядка", "окружность", "парабола", "гипербола",
                                 "отрезок"};
// clang-format on
const char* const Options5[7] = {nullptr,
                                 "сферы",
                                 "плоскости общего положения",
                                 "фронтальные плоскости уровня",
                                 "горизонтальные плоскости уровня",
                                 "круговые наклонные цилиндры",
                                 "круговые наклонные конусы"};

// The frame of an option page: n rows from `first` design units below the
// top of the answer area, 60 apart, shuffled by six fresh keys (question 2
// uses five of them); the band, the tick squares and the drawing's frame.
void OptionPage(int n, double first) {
    LayStatementRows(n, AnswerLayout().top + first, 60);
    DealStatementRows(n, 6);
    ClearScreen();
    DrawAnswerBand(DarkRed);
    Select(ThinPen(DarkRed));
    Select(ColorBrush(White));
    for (int k = 1; k <= n; ++k)
        view.Rectangle({415, AnswerLayout().rowTop8[k]},
                       {415 + AnswerLayout().tickWidth, AnswerLayout().rowTop8[k] + AnswerLayout().tickHeight});
    DrawPictureFrame(30, 380);
}

void PrintOptions(const char* const* options, int n, double height, double dy) {
    SelectTextColour(BlackText);
    LabelFont(height, Times, Regular);
    for (int k = 1; k <= n; ++k) view.Label({450, AnswerLayout().rowTop8[k] + dy}, 0, 0, options[k]);
    ReleaseFont();
}

// The cylinder (radius 60, its top at y 130) through the hemisphere (radius
// 120, its flat face at y 270) on one vertical axis, front view above, top
// view below, in design units.
void DrawingOfOption2() {
    constexpr double axisX = 200, cylinderR = 60, sphereR = 120, cylinderTop = 130;
    constexpr Pt equator = {axisX, 270}, plan = {axisX, 400};
    Select(Visible);
    Select(ColorBrush(White));
    view.Path({{axisX - cylinderR, equator.y},
               {axisX - cylinderR, cylinderTop},
               {axisX + cylinderR, cylinderTop},
               {axisX + cylinderR, equator.y}});
    // The top view's outlines: discs filled white, the smaller over the
    // larger.
    view.Dots({plan}, sphereR);
    view.Dots({plan}, cylinderR);
    view.Arc(equator, sphereR, 0, 0, FirstToSecond);
    view.Line({axisX - sphereR, equator.y}, {axisX + sphereR, equator.y});
    Select(AxisPen);
    view.Line({axisX, 125}, {axisX, 525});
    view.Line({axisX - 130, plan.y}, {axisX + 135, plan.y});
}

// The cone and the sphere with their line of intersection.
void DrawingOfOption5() {
    const double sx = 190, sy = 130, base = 320, cx = 235, cy = 230, ty0 = 428;
    const double rb = 97, rs = 78;
    // 1'' and 2'': the cone's right generatrix across the sphere's outline.
    const double k = (base - sy) / rb;
    const Crossings generatrixOnSphere = LineMeetsCircle({cx, cy}, rs, {sx, sy}, k);
    const double x1 = generatrixOnSphere.a.x, y1 = generatrixOnSphere.a.y, x2 = generatrixOnSphere.b.x,
                 y2 = generatrixOnSphere.b.y;
    // The horizontal level planes between them: the circles of the cone
    // and of the sphere in each meet in the top view in a pair of points.
    // The line in the front view from 1'' to 2'', and in the top view its
    // two halves, on either side of the centre line.
    const double h = (y2 - y1) / 150;
    std::array<Pt, 151> frontLine, topFirst, topSecond;
    frontLine[0] = {x1, y1};
    topFirst[0] = topSecond[0] = {x1, ty0};
    for (int m = 1; m <= 149; ++m) {
        const double ym = y1 + m * h;
        const Pt generatrixAtLevel = Meet({sx, sy}, k, {0, ym}, 0);
        const double rc = generatrixAtLevel.x - sx;
        const Crossings sphereAtLevel = LineMeetsCircle({cx, cy}, rs, {0, ym}, 0);
        const double rm = sphereAtLevel.b.x - cx;
        const Crossings levelCircles = CircleMeetsCircle({sx, ty0}, rc, {cx, ty0}, rm);
        frontLine[m] = {levelCircles.a.x, ym};
        topFirst[m] = {levelCircles.a.x, levelCircles.a.y};
        topSecond[m] = {levelCircles.b.x, levelCircles.b.y};
    }
    frontLine[150] = {x2, y2};
    topFirst[150] = topSecond[150] = {x2, ty0};
    // Point 3 on the sphere's equator.
    const Pt generatrixAtEquator = Meet({sx, sy}, k, {0, cy}, 0);
    const Crossings point3Plan = CircleMeetsCircle({sx, ty0}, generatrixAtEquator.x - sx, {cx, ty0}, rs);
    const double x3 = point3Plan.a.x, y31 = point3Plan.a.y, y32 = point3Plan.b.y;
    // Where the sphere covers the cone's base in the top view.
    const Crossings baseUnderSphere = CircleMeetsCircle({sx, ty0}, rb, {cx, ty0}, rs);
    const double bx = baseUnderSphere.a.x, byLow = baseUnderSphere.a.y, byUp = baseUnderSphere.b.y;

    Select(Visible);
    view.Path({{x1, y1}, {sx, sy}, {sx - rb, base}, {sx + rb, base}, {x2, y2}});
    view.Arc({sx, ty0}, rb, rb, {bx, byUp}, {bx, byLow});
    view.Arc({cx, cy}, rs, rs, {x2, y2}, {x1, y1});
    view.Arc({cx, ty0}, rs, rs, {x3, y31}, {x3, y32});
    // The top view is visible up to its point 75.
    view.Path(frontLine);
    view.Path(topFirst.data(), 76);
    view.Path(topSecond.data(), 76);
    Select(Hidden);
    view.Line({x1, y1}, {x2, y2});
    view.Arc({cx, cy}, rs, rs, {x1, y1}, {x2, y2});
    view.Arc({cx, ty0}, rs, rs, {x3, y32}, {x3, y31});
    view.Arc({sx, ty0}, rb, rb, {bx, byLow}, {bx, byUp});
    view.Path(&topFirst[75], 76);
    view.Path(&topSecond[75], 76);
    Select(AxisPen);
    view.Line({sx, 125}, {sx, ty0 + 102});
    view.Line({sx - 102, ty0}, {cx + 83, ty0});
    view.Line({cx, cy - 83}, {cx, cy + 83});
    view.Line({cx, ty0 - 83}, {cx, ty0 + 83});
    view.Line({cx - 83, cy}, {cx + 83, cy});

    view.Dots(ThinPen(Black), ColorBrush(Black), {{sx, ty0}}, 2);
    Select(ColorBrush(White));
    const double marks[7][2] = {{x1, y1}, {x2, y2}, {x1, ty0}, {x2, ty0}, {x3, y31}, {x3, y32}, {x3, cy}};
    for (const auto& p : marks) view.Dots({{p[0], p[1]}}, 3);
    view.Dots(ThinPen(Red), ColorBrush(Red), {{190.5, 230.5}}, 2);

    SelectTextColour(RedText);
    view.Labels(18, Times, Italic, {{{0, 0}, 196, 232, "O''"}});
    SelectTextColour(BlackText);
    view.Labels(18, Times, Italic, {{{0, 0}, 168, 120, "S''"}});
    view.Labels(18, Times, Italic, {{{0, 0}, 173, 430, "S'"}});
    view.Labels(16, Times, Regular, {{{x1, y1}, 0, -20, "1''"}});
    view.Labels(16, Times, Regular, {{{x2, y2}, 9, -6, "2''"}});
    view.Labels(16, Times, Regular, {{{x3, 0}, 1, 212, "3''"}});
    view.Labels(16, Times, Regular, {{{x1, 0}, 3, 430, "1'"}});
    view.Labels(16, Times, Regular, {{{x2, 0}, -15, 430, "2'"}});
    view.Labels(16, Times, Regular, {{{x3, y32}, -18, -17, "3'"}});
    view.Labels(16, Times, Regular, {{{x3, y31}, -18, -8, "3'"}});
    view.Labels(12, Times, Regular, {{{x3, y32}, -10.5, -9, "2"}});
    view.Labels(12, Times, Regular, {{{x3, y31}, -10.5, 0, "1"}});
}

}  // namespace

void surfaces_meet_quiz::DrawQuestion2() {
    OptionPage(5, 10);
    DrawingOfOption2();
    DrawDoneButton(DoneButtonCorner::BottomRight);
    QuestionLines("2.  Какая кривая получится при пересечении данных поверхностей?", 0, nullptr);
    PrintOptions(Options2, 5, 25, 0);
}

void surfaces_meet_quiz::DrawQuestion5() {
    OptionPage(6, 0);
    DrawDoneButton(DoneButtonCorner::BottomRight);
    DrawingOfOption5();
    QuestionLines("5. Какие посредники можно использовать для", 100,
                  "построения линии пересечения данных поверхностей?");
    PrintOptions(Options5, 6, 21, 2);
}
