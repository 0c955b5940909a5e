// Exercise 9.15: four questions on the chapter.  The steps draw them in
// order: question 1 (how many segments bound the cut-out in a prism, one
// answer of five) when the item opens, question 2 (strike out the drawings
// with a wrong horizontal projection), question 3 (put the three stages of
// finding the true shape of a section of a cone in order), question 4 (tick
// the true statements about a drawn construction), then the summary.  The
// mouse side is in illustration9_15_click.cpp.
//
// Answer slots are counted from 1 (slot s is AnswerFlags[s - 1]): 1-5 the
// number words of question 1, 6-11 the drawings of question 2, 12-14 the
// stage shown in each card of question 3, 15-19 the statements of
// question 4.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

short ExerciseMode9_15 = ExerciseOff;
short generalised_positional_quiz::FirstCard = 0;
short generalised_positional_quiz::SecondCard = 0;

namespace {

// The pages' boxes, texts and figures, design units.
const View Page(DesignUnits);

// A text with its top-left corner at the design point (x, y), in the font
// selected.
void DText(double x, double y, const char* text) { Page.Label(Pt{x, y}, 0, 0, text); }

void Title(const char* line1, double x2, const char* line2) {
    SelectTextColour(BlackText);
    LabelFont(25, Times, Regular);
    DText(40, 10, line1);
    if (line2) DText(x2, 35, line2);
    ReleaseFont();
}

// The band of a question page with boxes of its own; ThinPen(DarkRed) and the
// white brush stay selected for the tick squares and the picture frame.
void AnswerBand() {
    DrawAnswerBand(DarkRed);
    Select(ThinPen(DarkRed));
    Select(ColorBrush(White));
}

// A tick square with its top-left corner at the design point (x, top).
void TickSquare(double x, double top) {
    Page.Rectangle(Pt{x, top}, Pt{x + AnswerLayout().tickWidth, top + AnswerLayout().tickHeight});
}

void PictureFrame(double x1, double x2) {
    Select(ThinPen(DarkRed));
    Select(ColorBrush(White));
    DrawPictureFrame(x1, x2);
}

// ------------------------------------------------------------ question 1
const char* const Question1Words[5] = {"Два", "Три", "Четыре", "Пять", "Шесть"};
// The answer words stand at WordX, right of their tick squares
// (generalised_positional_quiz::AnswerRowTop, TickX).
constexpr double WordX = 450;
using generalised_positional_quiz::AnswerRowTop, generalised_positional_quiz::StatementTickX,
    generalised_positional_quiz::TickX;

// The prism with the cut-out, design units: its front view between
// PrismLeft and PrismRight, PrismTop and PrismBottom, its middle edge at
// PrismMiddle; the cut from its left edge at CutBottom across to CutCorner
// and back up to its left edge at CutTop; its plan the triangle of the two
// back corners at PlanBackY and the front corner at PlanFrontY.  The cut's
// hidden edge in the plan rises at CutCorner's x.
namespace Prism {
constexpr double PrismLeft = 100, PrismMiddle = 200, PrismRight = 300, PrismTop = 140, PrismBottom = 330;
constexpr double CutBottom = 290, CutTop = 170, CutCornerX = 185, PlanBackY = 385, PlanFrontY = 510;
enum : int {
    TopLeft,
    TopMiddle,
    TopRight,
    BottomLeft,
    BottomMiddle,
    BottomRight,
    CutLow,
    CutCorner,
    CutHigh,
    BackLeft,
    BackRight,
    Front,
    HiddenTop,
    HiddenBottom,
    PointCount
};
PointTable<PointCount> P;
const View figure(DesignUnits, P, Projection::Plan);

void Construct() {
    P[TopLeft] = {PrismLeft, PrismTop};
    P[TopMiddle] = {PrismMiddle, PrismTop};
    P[TopRight] = {PrismRight, PrismTop};
    P[BottomLeft] = {PrismLeft, PrismBottom};
    P[BottomMiddle] = {PrismMiddle, PrismBottom};
    P[BottomRight] = {PrismRight, PrismBottom};
    P[CutLow] = {PrismLeft, CutBottom};
    P[CutCorner] = {CutCornerX, CutBottom};
    P[CutHigh] = {PrismLeft, CutTop};
    P[BackLeft] = {PrismLeft, PlanBackY};
    P[BackRight] = {PrismRight, PlanBackY};
    P[Front] = {PrismMiddle, PlanFrontY};
    // The hidden edge from the left side of the plan's triangle (where the
    // cut's corner stands) back to the back side.
    figure.Set(HiddenBottom, PointAtX(figure.Stored(BackLeft), figure.Slope(BackLeft, Front), CutCornerX));
    P[HiddenTop] = {CutCornerX, PlanBackY};
}
}  // namespace Prism

void Question1() {
    using namespace Prism;
    Construct();
    ClearScreen();
    AnswerBand();
    for (int k = 1; k <= 5; ++k) TickSquare(TickX, AnswerRowTop(k));
    PictureFrame(30, 380);
    DrawDoneButton(DoneButtonCorner::BottomRight);
    Select(ThickPen(Black));
    Select(ColorBrush(White));
    figure.Line(BottomMiddle, TopMiddle);
    figure.Line(BottomRight, TopRight);
    figure.Line(BottomLeft, BottomRight);
    figure.Line(TopLeft, TopRight);
    figure.Path({BottomLeft, CutLow, CutCorner, CutHigh, TopLeft});
    figure.Path({BackLeft, BackRight, Front, BackLeft});
    figure.Line(DashedPen(Black), HiddenBottom, HiddenTop);
    Title("1.  Сколько  отрезков  ограничивает  вырез в призме?", 0, nullptr);
    LabelFont(25, Times, Regular);
    for (int k = 1; k <= 5; ++k) DText(WordX, AnswerRowTop(k), Question1Words[k - 1]);
    ReleaseFont();
}

// ------------------------------------------------------------ question 3
// The cone's figure, design units: the cone before the plane is turned
// (apex S'' at ConeApex, base centre S' at ConeCentre, on the axis at
// ConeAxisY) and after (the same at TurnedApex, TurnedCentre, TurnedAxisY).
constexpr double ConeRadius = 50, ConeAxisY = 230, TurnedAxisY = 410;
constexpr Pt ConeApex{130, 125}, ConeCentre{130, 290}, TurnedApex{260, 305}, TurnedCentre{260, 470};
// The plane's traces f0 (from FrontTraceEnd to FrontTraceOnAxis) and h0
// (on to PlanTraceEnd).
constexpr Pt FrontTraceEnd{210, 130}, FrontTraceOnAxis{40, ConeAxisY}, PlanTraceEnd{100, 360};
// The turned plane's trace f0 is drawn to x 330, its h0 down to y 529; the
// distance d after the turn is drawn at y 525.  The axes run from x 25 and
// 80 (the first to x 210); the turned cone's axis runs 10 units past its
// base; the centre lines run CentreLineShort past the apex and to the left
// of a circle, CentreLineLong below and to the right of it.
constexpr double TurnedTraceEndX = 330, TurnedPlanTraceEndY = 529, TurnedDistanceY = 525;
constexpr double ConeAxisLeft = 25, ConeAxisRight = 210, TurnedAxisLeft = 80, AxisOverhang = 10;
constexpr double CentreLineShort = 5, CentreLineLong = 10;

// The turn of the section's plane, found from the cone and the traces: 1'
// on the axis and 1'' on f0; F, the foot on h0 of the perpendicular from
// S'; the hinge of the turned plane as far left of the turned S' as F is
// from S'; 1'' moved with the turn and its foot on the turned axis; the
// turned f0's end; the section's ends 18'' and 19'' on the contour
// generators and its middle C''; the ends of the parallel through C''; the
// centre of the section's true shape on the turned cone's level centre
// line, and the end of the turned h0.
namespace ConeFigure {
enum : int {
    Point1,
    FootF,
    Hinge,
    Point1Moved,
    Point1MovedOnAxis,
    TurnedTraceEnd,
    Point18,
    Point19,
    CentreC,
    ParallelLeft,
    ParallelRight,
    TrueShapeCentre,
    TurnedPlanTraceEnd,
    PointCount
};
PointTable<PointCount> P;
// The sheet's points, and point 1 in its two views: 1' on the axis (its
// plan), 1'' on f0 (its front).
const View sheet(DesignUnits, P, Projection::Plan), sheetFront(DesignUnits, P, Projection::Front);

// The radius of the parallel through C'' and the section's half-axes: its
// half-width in the plan (b) and its half-length, and the radius of the
// turned trace's arc about the hinge to 18''.
double ParallelRadius() { return TurnedCentre.x - P[ParallelLeft].x; }
double SectionHalfWidth() { return HalfChordAt(ParallelRadius(), P[CentreC].x - TurnedCentre.x); }
double SectionHalfLength() { return Distance(sheet.Stored(Point19), sheet.Stored(Point18)) / 2; }
double HingeRadius() { return Distance(sheet.Stored(Point18), sheet.Stored(Hinge)); }

void Construct() {
    const double kh = Slope(FrontTraceOnAxis, PlanTraceEnd), kf = Slope(FrontTraceEnd, FrontTraceOnAxis);
    sheet.Set(Point1, PointAtY(ConeCentre, kh, ConeAxisY));
    P[Point1].z = PointAtX(FrontTraceEnd, kf, P[Point1].x).y;
    sheet.Set(FootF, Meet(FrontTraceOnAxis, kh, ConeCentre, -1 / kh));
    sheet.Set(Hinge, TurnedCentre.x - Distance(sheet.Stored(FootF), ConeCentre), TurnedAxisY);
    sheet.Set(Point1Moved, TurnedCentre.x, TurnedAxisY - (ConeAxisY - P[Point1].z));
    sheet.Set(Point1MovedOnAxis, TurnedCentre.x, TurnedAxisY);
    const double kt = sheet.Slope(Hinge, Point1Moved);
    sheet.Set(TurnedTraceEnd, PointAtX(sheet.Stored(Hinge), kt, TurnedTraceEndX));
    const double kl = Slope(ConeApex, {ConeApex.x - ConeRadius, ConeAxisY}), kr = -kl;
    sheet.Set(Point18, Meet(sheet.Stored(Hinge), kt, TurnedApex, kl));
    sheet.Set(Point19, Meet(sheet.Stored(Hinge), kt, TurnedApex, kr));
    sheet.Midpoint(CentreC, Point18, Point19);
    sheet.Set(ParallelLeft, PointAtY(TurnedApex, kl, P[CentreC].y));
    sheet.Set(ParallelRight, MirrorInUpright(sheet.Stored(ParallelLeft), TurnedCentre.x));
    sheet.Set(TrueShapeCentre, P[Hinge].x - HingeRadius() - SectionHalfLength(), TurnedCentre.y);
    sheet.Set(TurnedPlanTraceEnd, P[Hinge].x, TurnedPlanTraceEndY);
}

}  // namespace ConeFigure

// A label in the current font at a design point plus a design offset, with
// a bar from (b1, by) to (b2, by) (design offsets) in ThinPen(Black).
void BarredAnswerLabel(Pt at, double dx, double dy, const char* text, double b1, double b2, double by) {
    Page.Label(at, dx, dy, text);
    Page.LabelBar(at, b1, b2, by);
}

void Question3Figure() {
    using namespace ConeFigure;
    Construct();
    const double xh = P[Hinge].x, kt = sheet.Slope(Hinge, Point1Moved), xc = P[CentreC].x, xt = P[TrueShapeCentre].x;
    const double rc = ParallelRadius(), b = SectionHalfWidth(), hingeRadius = HingeRadius(),
                 sectionHalf = SectionHalfLength();
    const double baseRight = TurnedCentre.x + ConeRadius + AxisOverhang;

    // 1. The outlines on the pink brush.
    Select(ThickPen(Black));
    Select(ButtonBrush);
    Page.Path({FrontTraceEnd, FrontTraceOnAxis, PlanTraceEnd});
    for (int c = 0; c < 2; ++c) {
        const Pt apex = c == 0 ? ConeApex : TurnedApex, centre = c == 0 ? ConeCentre : TurnedCentre;
        const double axis = c == 0 ? ConeAxisY : TurnedAxisY;
        Page.Path({apex, Pt{apex.x - ConeRadius, axis}, Pt{apex.x + ConeRadius, axis}, apex});
        Page.Circle(centre, ConeRadius);
    }
    sheet.Path({TurnedPlanTraceEnd, Hinge, TurnedTraceEnd});
    Page.FilledEllipse(Pt{xc, TurnedCentre.y}, rc, b);
    Page.FilledEllipse(sheet.Stored(TrueShapeCentre), sectionHalf + 0.5, b);
    // 2. Centre lines.
    Select(DashDotPen(Black));
    Page.Line(Pt{ConeCentre.x, ConeApex.y - CentreLineShort},
              Pt{ConeCentre.x, ConeCentre.y + ConeRadius + CentreLineLong});
    Page.Line(Pt{TurnedCentre.x, TurnedApex.y - CentreLineShort},
              Pt{TurnedCentre.x, TurnedCentre.y + ConeRadius + CentreLineLong});
    Page.Line(Pt{ConeCentre.x - ConeRadius - CentreLineShort, ConeCentre.y},
              Pt{ConeCentre.x + ConeRadius + CentreLineLong, ConeCentre.y});
    Page.Line(Pt{xt - sectionHalf - CentreLineLong, TurnedCentre.y}, Pt{baseRight, TurnedCentre.y});
    Page.Line(Pt{xt, TurnedCentre.y - b - CentreLineLong}, Pt{xt, TurnedCentre.y + b + CentreLineLong});
    Page.Line(Pt{xc, TurnedCentre.y - b - CentreLineShort}, Pt{xc, TurnedCentre.y + b + CentreLineShort});
    // 3. The chord of the section's level and its circle.
    Select(ThickPen(Red));
    sheet.Line(ParallelLeft, ParallelRight);
    Page.Circle(TurnedCentre, rc);
    // 4. The distance d, before and after the displacement.
    Select(EmeraldPen);
    Page.Line(ConeCentre, sheet.Stored(FootF));
    Page.Line(Pt{xh, TurnedDistanceY}, Pt{TurnedCentre.x, TurnedDistanceY});
    // 5. Axes, link lines, the rotation of the plane.
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Page.Line(Pt{ConeAxisLeft, ConeAxisY}, Pt{ConeAxisRight, ConeAxisY});
    Page.Line(Pt{TurnedAxisLeft, TurnedAxisY}, Pt{baseRight, TurnedAxisY});
    Page.Path({ConeCentre, sheet.Stored(Point1), sheetFront.Stored(Point1)});
    sheet.Arc(sheet.Stored(Hinge), hingeRadius, kt, 0, FirstToSecond);
    sheet.Arc(sheet.Stored(Hinge), hingeRadius + sectionHalf, kt, 0, FirstToSecond);
    Page.Line(Pt{xh - hingeRadius, TurnedAxisY}, Pt{xh - hingeRadius, TurnedCentre.y});
    Page.Line(Pt{xc, TurnedCentre.y - b}, Pt{xt, TurnedCentre.y - b});
    Page.Line(Pt{xc, TurnedCentre.y + b}, Pt{xt, TurnedCentre.y + b});
    sheet.Line(Point1MovedOnAxis, Point1Moved);
    Page.Dots({TurnedCentre, ConeCentre}, 2);
    // 6. White points.
    Select(ColorBrush(White));
    Page.Dots(
        {sheet.Stored(Point1), sheetFront.Stored(Point1), sheet.Stored(Point1Moved), sheet.Stored(Point1MovedOnAxis)},
        3);
    const Pt point18 = sheet.Stored(Point18), point19 = sheet.Stored(Point19);
    Page.Dots(
        {point18, point19, Pt{point18.x + 0.5, TurnedCentre.y}, Pt{point19.x - 0.5, TurnedCentre.y},
         Pt{xc, TurnedCentre.y - b}, Pt{xc, TurnedCentre.y + b}, Pt{xt, TurnedCentre.y - b}, Pt{xt, TurnedCentre.y + b},
         sheet.Stored(CentreC), Pt{xt - sectionHalf, TurnedCentre.y}, Pt{xt + sectionHalf, TurnedCentre.y}},
        2);
    // 7. Labels.
    SelectTextColour(BlackText);
    LabelFont(18, Times, Italic);
    Page.Label(ConeApex, -23, -6, "S''");
    Page.Label(ConeCentre, 7, 3, "S'");
    BarredAnswerLabel(TurnedApex, -23, -7, "S''", -23, -6, -7);
    Page.Label(FrontTraceEnd, -3, 3, "f");
    Page.Label(PlanTraceEnd, -20, -9, "h");
    BarredAnswerLabel(sheet.Stored(TurnedTraceEnd), -20, -20, "f", -20, -8, -21);
    BarredAnswerLabel(sheet.Stored(TurnedPlanTraceEnd), -22, -18, "h", -22, -10, -19);
    ReleaseFont();
    LabelFont(14, Times, Regular);
    Page.Label(FrontTraceEnd, 4, 13, "0");
    Page.Label(PlanTraceEnd, -12, 0, "0");
    sheet.Label(sheet.Stored(TurnedTraceEnd), -13, -10, "0");
    sheet.Label(sheet.Stored(TurnedPlanTraceEnd), -12, -9, "0");
    ReleaseFont();
    LabelFont(16, Times, Regular);
    sheet.Label(sheetFront.Stored(Point1), 4, -2, "1''");
    sheet.Label(sheet.Stored(Point1), 4, -17, "1'");
    BarredAnswerLabel(sheet.Stored(Point1Moved), -15, -15, "1''", -15, -3, -15);
    BarredAnswerLabel(sheet.Stored(Point1MovedOnAxis), 5, -17, "1'", 5, 17, -17);
    ReleaseFont();
}

void Question3() {
    // Both deals leave every stage out of its place.
    const double key = RandomKey();
    const short deal[2][3] = {{2, 3, 1}, {3, 1, 2}};
    for (int p = 0; p < 3; ++p) AnswerFlags[11 + p] = deal[key < 0.5 ? 0 : 1][p];
    ClearScreen();
    AnswerBand();
    PictureFrame(15, 340);
    Question3Figure();
    Select(ColorBrush(White));
    generalised_positional_quiz::FirstCard = 0;
    generalised_positional_quiz::SecondCard = 0;
    for (int p = 1; p <= 3; ++p) DrawSectionAnswerCard(2, p);
    DrawDoneButton(DoneButtonCorner::BottomRight);
    Title("3.  Найдена натуральная форма плоского среза конуса.", 80,
          "Расположите этапы построения в должной последовательности");
}

// ------------------------------------------------------------ question 4
// The drawn construction, design units: the points 1 and 2 where the line
// a through A meets the pyramid's edges S3 and S4, the base's corners 3, 4
// and 5, the point A on the edge S5, the ends of a and the apex S (X their
// x, Plan the horizontal view's y, Front the frontal view's).
namespace PlaneFigure {
enum : int { Point1, Point2, Point3, Point4, Point5, A, LineAStart, LineAEnd, Apex, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace PlaneFigure
struct StatementText {
    double x, dy;
    bool letter;  // the italic letter a, Times italic 22
    const char* text;
};
struct Statement {
    int count;
    StatementText pieces[3];
};
// clang-format off
const Statement Statements[5] = {
    {3,
     {{435, -20, false, "Чтобы найти пересечение  прямой  с"},
      {435, 2, false, "конусом использована плоскость, ин-"},
      {435, 24, false, "цидентная  его  вершине"}}},
    {1, {{435, 2, false, "Применена проецирующая плоскость"}}},
    {3, {{435, -10, false, "Используется плоскость, проходящая"}, {435, 12, false, "через прямую"}, {555, 11, true, "a"}}},
    {3, {{435, 2, false, "Прямая"}, {504, 1, true, "a"}, {523, 2, false, "не пересекается с конусом"}}},
    {1, {{435, 0, false, "Использован  след  плоскости"}}},
};
// clang-format on

// The givens of question 4's figure, design units: the cone's base circle
// (centre, radius) and its contour generators' angles; the base's level
// 50 above the lower one's tangent point; the apex S (its z under the
// band's top); the base's corners 3 and 4 of the auxiliary plane's trace
// below the level; A three tenths of the way up the generator 5S; the line
// a from its start to x 365.
constexpr Pt PlaneConeCentre{200, 430};
constexpr double PlaneConeRadius = 90, LeftContourDegrees = 145, RightContourDegrees = -65, BaseAboveTangent = 50;
constexpr double ApexX = 290, ApexY = 520, ApexBelowBand = 15;
constexpr Pt Corner3{70, 45}, Corner4{340, 65};  // x, and y below the base's level
constexpr double AShareUpThe5S = 0.3;
constexpr Pt LineAStartBelowLevel{55, 55};
constexpr double LineAEndX = 365;

Pt ContourTangentPoint(double degrees) {
    const double t = Radians(degrees);
    return PlaneConeCentre + PlaneConeRadius * Pt{std::cos(t), std::sin(t)};
}

// The base's level, its plane's corners and 5 where the trace 3-4 meets the
// base circle, A on 5S, the line a through A and its meeting points 1 and 2
// with the plane's lines S3 and S4.
void ConstructPlaneFigure() {
    using namespace PlaneFigure;
    const double yb = ContourTangentPoint(RightContourDegrees).y - BaseAboveTangent;
    P[Apex] = {ApexX, ApexY, AnswerLayout().top + ApexBelowBand};
    P[Point3] = {Corner3.x, yb + Corner3.y, yb};
    P[Point4] = {Corner4.x, yb + Corner4.y, yb};
    const Crossings point5Crossings = LineMeetsCircle(PlaneConeCentre, PlaneConeRadius, plan.Stored(Point3),
                                                      plan.Slope(Point3, Point4));
    P[Point5] = Pt3{point5Crossings.a.x, point5Crossings.a.y, yb};
    P[A] = PointAt(P[Point5], P[Apex], AShareUpThe5S);
    plan.Set(LineAStart, LineAStartBelowLevel.x, yb + LineAStartBelowLevel.y);
    const double ka = plan.Slope(LineAStart, A);
    plan.PointAtX(LineAEnd, LineAStart, ka, LineAEndX);
    for (int i : {Point1, Point2}) {
        const int base = i == Point1 ? Point3 : Point4;
        plan.Set(i, Meet(plan.Stored(LineAStart), ka, plan.Stored(Apex), plan.Slope(Apex, base)));
        front.PointAtX(i, Apex, front.Slope(Apex, base), P[i].x);
    }
    const double kf = front.Slope(Point1, Point2);
    front.PointAtX(LineAStart, Point1, kf, P[LineAStart].x);
    front.PointAtX(LineAEnd, Point1, kf, P[LineAEnd].x);
}

// The names of the figure's points and of the line a in its two views.
namespace PlaneFigure {
const LabelInView PointNames[] = {
    {&front, {Apex, -23, -9, "S''"}},
    {&plan, {Apex, 6, -7, "S'"}},
    {&front, {A, 7, -1, "A''"}},
    {&plan, {A, 8, -17, "A'"}},
};
const LabelInView LineNames[] = {{&front, {LineAEnd, -20, -18, "a''"}}, {&plan, {LineAEnd, -20, 0, "a'"}}};
const LabelInView NumberNames[] = {
    {&front, {Point1, -6, -20, "1''"}}, {&plan, {Point1, -6, 5, "1'"}},    {&front, {Point2, -17, 6, "2''"}},
    {&plan, {Point2, -14, -22, "2'"}},  {&front, {Point3, -18, 2, "3''"}}, {&plan, {Point3, -16, -11, "3'"}},
    {&front, {Point4, 6, 2, "4''"}},    {&plan, {Point4, 8, -11, "4'"}},   {&front, {Point5, -5, 2, "5''"}},
    {&plan, {Point5, -5, -19, "5'"}},
};
}  // namespace PlaneFigure

void Question4Figure() {
    using namespace PlaneFigure;
    ConstructPlaneFigure();
    constexpr double r = PlaneConeRadius;
    constexpr Pt centre = PlaneConeCentre;
    const Pt t1 = ContourTangentPoint(LeftContourDegrees), t2 = ContourTangentPoint(RightContourDegrees);
    const double yb = P[Point3].z;
    // 1. The auxiliary plane.
    Select(ThinPen(White));
    Select(PaleLavenderBrush);
    front.Polygon({front.Stored(Apex), front.Stored(Point3), front.Stored(Point4)});
    plan.Polygon({plan.Stored(Apex), plan.Stored(Point3), plan.Stored(Point4)});
    // 2. The line.
    Select(ThickPen(Black));
    plan.Line(LineAStart, LineAEnd);
    front.Line(LineAStart, LineAEnd);
    // 3. What lies behind the cone goes white.
    Select(ThinPen(White));
    Select(ColorBrush(White));
    front.Polygon({front.Stored(Apex), Pt{centre.x - r, yb}, front.Stored(Point5)});
    plan.Polygon({plan.Stored(Apex), plan.Stored(Point5), t2});
    // 4. The cone.
    Select(ThickPen(Black));
    plan.Arc(centre, r, std::tan(Radians(RightContourDegrees)), std::tan(Radians(LeftContourDegrees)), FirstToSecond);
    plan.Line(plan.Stored(Apex), t1);
    plan.Line(plan.Stored(Apex), t2);
    front.Path({Pt{centre.x - r, yb}, Pt{t2.x, yb}, front.Stored(Apex), Pt{centre.x - r, yb}});
    // 5. The line dashed over its whole length.
    Select(DashedPen(Black));
    plan.Line(LineAStart, LineAEnd);
    front.Line(LineAStart, LineAEnd);
    // 6. The generator through 5 and the plane's trace.
    Select(ThickPen(Red));
    plan.Line(Point5, Apex);
    plan.Line(Point3, Point4);
    front.Line(Point5, Apex);
    // 7. Axis, lines of the plane, link lines, points.
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    plan.Line(Pt{40, yb}, Pt{370, yb});
    plan.Line(Apex, Point3);
    plan.Line(Apex, Point4);
    // The links of 3 and 4 run on from the edges S''3'' and S''4''.
    for (int i : {Point3, Point4}) front.Path({front.Stored(Apex), front.Stored(i), plan.Stored(i)});
    for (int i : {A, Point1, Point2}) TwoViewLink(front, plan, i);
    front.Dots({Point3, Point4});
    plan.Dots({Point3, Point4, Point5});
    front.Dots({Point5, A});
    plan.Dots({A, Point1, Point2});
    front.Dots({Point1, Point2});
    // 8. Labels.
    SelectTextColour(BlackText);
    LabelsInViews(18, Times, Italic, PointNames);
    LabelsInViews(21, Times, Italic, LineNames);
    LabelsInViews(16, Times, Regular, NumberNames);
}

void Question4() {
    ClearScreen();
    AnswerBand();
    LayStatementRows(5, 150, 70);
    DealStatementRows(5);
    for (int k = 1; k <= 5; ++k) TickSquare(StatementTickX, AnswerLayout().rowTop8[k]);
    PictureFrame(30, 380);
    DrawDoneButton(DoneButtonCorner::BottomRight);
    Question4Figure();
    Title("4.  Какие из высказываний верны", 240, "в связи с приведённым построением?");
    SelectTextColour(BlackText);
    for (int letter = 0; letter < 2; ++letter) {
        LabelFont(letter ? 22 : 21, Times, letter ? Italic : Regular);
        for (int k = 1; k <= 5; ++k)
            for (int i = 0; i < Statements[k - 1].count; ++i) {
                const StatementText& s = Statements[k - 1].pieces[i];
                if (s.letter == (letter == 1)) DText(s.x, AnswerLayout().rowTop8[k] + s.dy, s.text);
            }
        ReleaseFont();
    }
}

// --------------------------------------------------------------- summary
void Summary() {
    int right = 0, wrong = 0;
    double points = generalised_positional_quiz::Points(1, &right, &wrong);
    for (int q = 2; q <= 4; ++q) points += generalised_positional_quiz::Points(q, &right, &wrong);
    // Every question is worth one point: four make the five of the scale.
    const double score = points * 5 / 4;
    const int mark = MarkOf(score, {1.9, 2.9, 3.9, 4.75});
    DrawExerciseSummary(NoPen, right, wrong, score, mark);
    ExerciseMode9_15 = ExerciseOff;
}

}  // namespace

double generalised_positional_quiz::Points(int question, int* right, int* wrong) {
    auto slot = [](int s) { return static_cast<int>(AnswerFlags[s - 1]); };
    int r = 0, w = 0;
    switch (question) {
    case 1:
        r = slot(4);
        w = slot(1) + slot(2) + slot(3) + slot(5);
        break;
    case 2:
        r = slot(7) + slot(9) + slot(10);
        w = slot(6) + slot(8) + slot(11);
        break;
    case 3:
        for (int p = 1; p <= 3; ++p) (slot(11 + p) == p ? r : w) += 1;
        break;
    case 4:
        r = slot(15) + slot(17) + slot(19);
        w = slot(16) + slot(18);
        break;
    default: return 0;
    }
    *right += r;
    *wrong += w;
    return question == 1 ? r - w : (r - w) / 3.0;
}

namespace {

void FirstQuestion() {
    SetCaption("    9.15   Вопросы  и  упражнения");
    PrepareAnswerSlots();
    ExerciseMode9_15 = ExerciseAnswering;
    Question1();
}

void SecondQuestion() {
    // A question drawn after a key pressed on a score panel answers
    // clicks again.
    ExerciseMode9_15 = ExerciseAnswering;
    ClearScreen();
    DrawAnswerSlots(SlotBoardOf::Six);
    for (int k = 1; k <= 6; ++k) generalised_positional_quiz::DrawOption(k);
    Title("2.  Зачеркните рисунки,  где неправильно изображена", 110,
          "горизонтальная проекция геометрического тела с вырезом");
}

void ThirdQuestion() {
    ExerciseMode9_15 = ExerciseAnswering;
    Question3();
}

void FourthQuestion() {
    ExerciseMode9_15 = ExerciseAnswering;
    Question4();
}

void SummaryOfAnswers() { Summary(); }

const StepRoutine Steps[] = {FirstQuestion, SecondQuestion, ThirdQuestion, FourthQuestion, SummaryOfAnswers};

}  // namespace

void Illustration9_15() { RunStep(Steps); }
