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

void Question1() {
    ClearScreen();
    AnswerBand();
    for (int k = 0; k < 5; ++k) TickSquare(415, 140 + 60 * k);
    PictureFrame(30, 380);
    DrawDoneButton(DoneButtonCorner::BottomRight);
    Select(ThickPen(Black));
    Select(ColorBrush(White));
    Page.Line(Pt{200, 330}, Pt{200, 140});
    Page.Line(Pt{300, 330}, Pt{300, 140});
    Page.Line(Pt{100, 330}, Pt{300, 330});
    Page.Line(Pt{100, 140}, Pt{300, 140});
    Page.Path({Pt{100, 330}, Pt{100, 290}, Pt{185, 290}, Pt{100, 170}, Pt{100, 140}});
    constexpr Pt topLeft{100, 385}, topRight{300, 385}, topFront{200, 510};
    Page.Path({topLeft, topRight, topFront, topLeft});
    // The hidden edge of the cut rises from the triangle's left side.
    const double k = Slope(topLeft, topFront);
    Select(DashedPen(Black));
    Page.Line(Pt{185, topFront.y - 15 * k}, Pt{185, topLeft.y});
    Title("1.  Сколько  отрезков  ограничивает  вырез в призме?", 0, nullptr);
    LabelFont(25, Times, Regular);
    for (int k2 = 0; k2 < 5; ++k2) DText(450, 140 + 60 * k2, Question1Words[k2]);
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

// A label in the current font at a design point plus a design offset, with
// a bar from (b1, by) to (b2, by) (design offsets) in ThinPen(Black).
void BarredAnswerLabel(Pt at, double dx, double dy, const char* text, double b1, double b2, double by) {
    Page.Label(at, dx, dy, text);
    Page.LabelBar(at, b1, b2, by);
}

// The turned plane's trace f0 is drawn to x 330; the turned cone's axis
// runs 10 units past its base.
constexpr double TurnedTraceEndX = 330, AxisOverhang = 10;

// What the turn of the section's plane finds, from the cone and the traces.
struct ConeSection {
    double kh, kt;   // the slopes of h0 and of the turned f0
    double x1;       // 1' on the axis
    Pt point1Front;  // 1'' on f0
    Pt footF;        // the foot on h0 of the perpendicular from S'
    double xh;       // the hinge's x, that far left of S' after the turn
    Pt hinge, point1Moved, turnedTraceEnd;
    Pt point18, point19, centreC;  // the section's ends on the contour generators, and its middle
    double parallelLeft, rc, b;    // the parallel through C'' and the ellipse's half-axes
    double hingeRadius, sectionHalf, xt;
};

ConeSection ConstructConeSection() {
    ConeSection c;
    constexpr double r = ConeRadius, axis1 = ConeAxisY, axis2 = TurnedAxisY;
    const double sx1 = ConeCentre.x, hy1 = ConeCentre.y, sx2 = TurnedCentre.x;
    // The plane's traces and point 1 (1' on the axis, 1'' on f0).
    c.kh = Slope(FrontTraceOnAxis, PlanTraceEnd);
    const double kf = Slope(FrontTraceEnd, FrontTraceOnAxis);
    c.x1 = sx1 + (axis1 - hy1) / c.kh;
    c.point1Front = {c.x1, FrontTraceEnd.y + kf * (c.x1 - FrontTraceEnd.x)};
    // F, the foot on h0 of the perpendicular from S', at the distance d
    // from S'; the hinge of the turned plane that far left of S'.
    c.footF = Meet(FrontTraceOnAxis, c.kh, ConeCentre, -1 / c.kh);
    c.xh = sx2 - Distance(c.footF, ConeCentre);
    c.hinge = {c.xh, axis2};
    // The displaced 1'' and the turned trace through it.
    c.point1Moved = {sx2, axis2 - (axis1 - c.point1Front.y)};
    c.kt = Slope(c.hinge, c.point1Moved);
    c.turnedTraceEnd = {TurnedTraceEndX, axis2 + c.kt * (TurnedTraceEndX - c.xh)};
    // The section: 18'' and 19'' on the contour generators, C'' between.
    const double kl = (axis1 - ConeApex.y) / (-r), kr = -kl;
    c.point18 = Meet(c.hinge, c.kt, TurnedApex, kl);
    c.point19 = Meet(c.hinge, c.kt, TurnedApex, kr);
    c.centreC = Midpoint(c.point18, c.point19);
    c.parallelLeft = sx2 + (c.centreC.y - TurnedApex.y) / kl;
    c.rc = sx2 - c.parallelLeft;
    c.b = ClampedRoot(c.rc * c.rc - (c.centreC.x - sx2) * (c.centreC.x - sx2));
    // The radius of the trace's arc about the hinge to 18'', and the
    // section's half-length from 18'' to 19''.
    c.hingeRadius = Distance(c.point18, c.hinge);
    c.sectionHalf = Distance(c.point19, c.point18) / 2;
    c.xt = c.xh - c.hingeRadius - c.sectionHalf;
    return c;
}

void Question3Figure() {
    const ConeSection c = ConstructConeSection();
    constexpr double r = ConeRadius, axis1 = ConeAxisY, axis2 = TurnedAxisY;
    const double sx1 = ConeCentre.x, hy1 = ConeCentre.y, sx2 = TurnedCentre.x, hy2 = TurnedCentre.y;
    const double x1 = c.x1, xh = c.xh, kt = c.kt, xc = c.centreC.x, yc = c.centreC.y, rc = c.rc, b = c.b;
    const double hingeRadius = c.hingeRadius, sectionHalf = c.sectionHalf, xt = c.xt;
    const double parallelLeft = c.parallelLeft;
    const Pt point1Front = c.point1Front, footF = c.footF, hinge = c.hinge, point1Moved = c.point1Moved,
             turnedTraceEnd = c.turnedTraceEnd, point18 = c.point18, point19 = c.point19, centreC = c.centreC;
    const double baseRight = sx2 + r + AxisOverhang;

    // 1. The outlines on the pink brush.
    Select(ThickPen(Black));
    Select(ButtonBrush);
    Page.Path({FrontTraceEnd, FrontTraceOnAxis, PlanTraceEnd});
    for (int c = 0; c < 2; ++c) {
        const Pt apex = c == 0 ? ConeApex : TurnedApex, centre = c == 0 ? ConeCentre : TurnedCentre;
        const double axis = c == 0 ? axis1 : axis2;
        Page.Path({apex, Pt{apex.x - r, axis}, Pt{apex.x + r, axis}, apex});
        Page.Circle(centre, r);
    }
    Page.Path({Pt{xh, 529}, hinge, turnedTraceEnd});
    Page.FilledEllipse(Pt{xc, hy2}, rc, b);
    Page.FilledEllipse(Pt{xt, hy2}, sectionHalf + 0.5, b);
    // 2. Centre lines.
    Select(DashDotPen(Black));
    Page.Line(Pt{sx1, 120}, Pt{sx1, 350});
    Page.Line(Pt{sx2, 300}, Pt{sx2, 530});
    Page.Line(Pt{sx1 - r - 5, hy1}, Pt{sx1 + r + 10, hy1});
    Page.Line(Pt{xt - sectionHalf - 10, hy2}, Pt{baseRight, hy2});
    Page.Line(Pt{xt, hy2 - b - 10}, Pt{xt, hy2 + b + 10});
    Page.Line(Pt{xc, hy2 - b - 5}, Pt{xc, hy2 + b + 5});
    // 3. The chord of the section's level and its circle.
    Select(ThickPen(Red));
    Page.Line(Pt{parallelLeft, yc}, Pt{2 * sx2 - parallelLeft, yc});
    Page.Circle(TurnedCentre, rc);
    // 4. The distance d, before and after the displacement.
    Select(EmeraldPen);
    Page.Line(ConeCentre, footF);
    Page.Line(Pt{xh, 525}, Pt{sx2, 525});
    // 5. Axes, link lines, the rotation of the plane.
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Page.Line(Pt{25, axis1}, Pt{210, axis1});
    Page.Line(Pt{80, axis2}, Pt{baseRight, axis2});
    Page.Path({ConeCentre, Pt{x1, axis1}, point1Front});
    Page.Arc(hinge, hingeRadius, kt, 0, FirstToSecond);
    Page.Arc(hinge, hingeRadius + sectionHalf, kt, 0, FirstToSecond);
    Page.Line(Pt{xh - hingeRadius, axis2}, Pt{xh - hingeRadius, hy2});
    Page.Line(Pt{xc, hy2 - b}, Pt{xt, hy2 - b});
    Page.Line(Pt{xc, hy2 + b}, Pt{xt, hy2 + b});
    Page.Line(Pt{sx2, axis2}, point1Moved);
    Page.Dots({TurnedCentre, ConeCentre}, 2);
    // 6. White points.
    Select(ColorBrush(White));
    Page.Dots({Pt{x1, axis1}, point1Front, point1Moved, Pt{sx2, axis2}}, 3);
    Page.Dots({point18, point19, Pt{point18.x + 0.5, hy2}, Pt{point19.x - 0.5, hy2}, Pt{xc, hy2 - b}, Pt{xc, hy2 + b},
               Pt{xt, hy2 - b}, Pt{xt, hy2 + b}, centreC, Pt{xt - sectionHalf, hy2}, Pt{xt + sectionHalf, hy2}},
              2);
    // 7. Labels.
    SelectTextColour(BlackText);
    LabelFont(18, Times, Italic);
    Page.Label(ConeApex, -23, -6, "S''");
    Page.Label(ConeCentre, 7, 3, "S'");
    BarredAnswerLabel(TurnedApex, -23, -7, "S''", -23, -6, -7);
    Page.Label(Pt{0, 0}, 207, 133, "f");
    Page.Label(Pt{0, 0}, 80, 351, "h");
    BarredAnswerLabel(turnedTraceEnd, -20, -20, "f", -20, -8, -21);
    BarredAnswerLabel(Pt{xh, 0}, -22, 511, "h", -22, -10, 510);
    ReleaseFont();
    LabelFont(14, Times, Regular);
    Page.Label(Pt{214, 143}, 0, 0, "0");
    Page.Label(Pt{88, 360}, 0, 0, "0");
    Page.Label(turnedTraceEnd, -13, -10, "0");
    Page.Label(Pt{xh, 0}, -12, 520, "0");
    ReleaseFont();
    LabelFont(16, Times, Regular);
    Page.Label(point1Front, 4, -2, "1''");
    Page.Label(Pt{x1, 0}, 4, 213, "1'");
    BarredAnswerLabel(point1Moved, -15, -15, "1''", -15, -3, -15);
    BarredAnswerLabel(Pt{0, 0}, 265, 393, "1'", 265, 277, 393);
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
    plan.Set(LineAEnd, LineAEndX, LineYAt(P[LineAStart].x, P[LineAStart].y, ka, LineAEndX));
    for (int i : {Point1, Point2}) {
        const int base = i == Point1 ? Point3 : Point4;
        plan.Set(i, Meet(plan.Stored(LineAStart), ka, plan.Stored(Apex), plan.Slope(Apex, base)));
        P[i].z = LineYAt(P[Apex].x, P[Apex].z, front.Slope(Apex, base), P[i].x);
    }
    const double kf = front.Slope(Point1, Point2);
    P[LineAStart].z = LineYAt(P[Point1].x, P[Point1].z, kf, P[LineAStart].x);
    P[LineAEnd].z = LineYAt(P[Point1].x, P[Point1].z, kf, P[LineAEnd].x);
}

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
    LabelFont(18, Times, Italic);
    front.Label(front.Stored(Apex), -23, -9, "S''");
    plan.Label(plan.Stored(Apex), 6, -7, "S'");
    front.Label(front.Stored(A), 7, -1, "A''");
    plan.Label(plan.Stored(A), 8, -17, "A'");
    ReleaseFont();
    LabelFont(21, Times, Italic);
    front.Label(front.Stored(LineAEnd), -20, -18, "a''");
    plan.Label(plan.Stored(LineAEnd), -20, 0, "a'");
    ReleaseFont();
    LabelFont(16, Times, Regular);
    struct TwoViewNames {
        int point;
        double frontDx, frontDy;
        const char* frontName;
        double planDx, planDy;
        const char* planName;
    };
    const TwoViewNames numbers[] = {{Point1, -6, -20, "1''", -6, 5, "1'"},
                                    {Point2, -17, 6, "2''", -14, -22, "2'"},
                                    {Point3, -18, 2, "3''", -16, -11, "3'"},
                                    {Point4, 6, 2, "4''", 8, -11, "4'"},
                                    {Point5, -5, 2, "5''", -5, -19, "5'"}};
    for (const TwoViewNames& n : numbers) {
        front.Label(front.Stored(n.point), n.frontDx, n.frontDy, n.frontName);
        plan.Label(plan.Stored(n.point), n.planDx, n.planDy, n.planName);
    }
    ReleaseFont();
}

void Question4() {
    ClearScreen();
    AnswerBand();
    LayStatementRows(5, 150, 70);
    DealStatementRows(5);
    for (int k = 1; k <= 5; ++k) TickSquare(400, AnswerLayout().rowTop8[k]);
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
