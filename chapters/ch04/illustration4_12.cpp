// Illustration 4.12: a plane through a line m perpendicular to the plane of
// a triangle ABC.  A horizontal h and a frontal f of ABC give the directions
// of the perpendicular n dropped from a point K of m (n'' perpendicular to
// f'', n' to h'); the plane of m and n is the answer.
#include "chapters/ch04/ch04.h"
#include "chapters/ch04/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The construction's points in design units: points in space, (x, y) in the
// plan and (x, z) in the front view.  HEnd and FEnd are the right end of h and
// the left end of f; OnAC1 and OnAC2 the points of AC on the links of 1 and 2.
enum : int { A, B, C, M1, M2, One, Two, OnAC1, OnAC2, K, HEnd, FEnd, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// ------------------------------------------------------------------ givens
// The axis; the triangle ABC and the line m (M1 to M2), each point by its x
// and its distances above and below the axis; the frontal f ends at a
// given x.
constexpr double AxisY = 280;
struct AxisGiven {
    int point;
    double x, above, below;
};
constexpr AxisGiven Givens[] = {{A, 75, 120, 60},
                                {B, 195, 210, 225},
                                {C, 305, 35, 188},
                                {M1, 210, 255, 30},
                                {M2, 360, 210, 130}};
constexpr double FEndX = 105;

// The slopes of h' and f''.
double SlopeH() { return (P[One].y - P[A].y) / (P[One].x - P[A].x); }
double SlopeF() { return (P[Two].z - P[C].z) / (P[Two].x - P[C].x); }

// -------------------------------------------------------------- construction
// The horizontal h of ABC through A (1 on BC at A's height) and its
// frontal f through C (2 on AB); the points of AC on the links of 1 and 2;
// K the midpoint of m, through which the perpendicular n runs.
void Construct() {
    for (const AxisGiven& g : Givens) P[g.point] = {g.x, AxisY + g.below, AxisY - g.above};
    const double slopeBCFront = (P[B].z - P[C].z) / (P[B].x - P[C].x);
    const double slopeBCPlan = (P[B].y - P[C].y) / (P[B].x - P[C].x);
    const double oneX = P[B].x + (P[A].z - P[B].z) / slopeBCFront;
    P[One] = {oneX, P[B].y + (oneX - P[B].x) * slopeBCPlan, P[A].z};
    P[HEnd] = {P[C].x, P[A].y + (P[C].x - P[A].x) * SlopeH(), P[A].z};
    PointOfLineAt(plan, front, OnAC1, A, C, P[One].x);
    FrontalPointOnAB(plan, front, Two, A, B, C);
    P[FEnd] = {FEndX, P[C].y, P[C].z + (FEndX - P[C].x) * SlopeF()};
    PointOfLineAt(plan, front, OnAC2, A, C, P[Two].x);
    front.Midpoint(K, M1, M2);
    plan.Midpoint(K, M1, M2);
}

// ------------------------------------------------------------------- steps

// A link line taken away: white, then its pieces inside the two triangles
// (from the point on BC or AB to the point on AC) in the fill colour.  The
// white track crossed the axis, m', the edges AC and the level lines (the
// frontal once it is drawn): they are drawn again.
void RemoveLink(int p, int onAC, bool frontalDrawn) {
    WipeLink(plan, front, p, onAC, AxisY);
    Select(ThickPen(Violet));
    front.Line(M1, M2);
    plan.Line(M1, M2);
    front.Line(A, C);
    plan.Line(A, C);
    Select(ThickPen(Teal));
    front.Line(A, HEnd);
    plan.Line(A, HEnd);
    if (frontalDrawn) {
        Select(ThickPen(Olive));
        front.Line(C, FEnd);
        plan.Line(C, FEnd);
    }
    for (int i : {A, C}) {
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
        plan.Dots({i});
    }
}

// The marks of 1 and 2, one unit off the points where they would cover the
// lines through them.
void MarksOf1() {
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {Pt{P[One].x, P[One].y + 1}, Pt{P[One].x + 1, P[One].z + 1}});
}
void MarksOf2() {
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {Pt{P[Two].x, P[Two].z}, Pt{P[Two].x + 1, P[Two].y}});
}

// ------------------------------------------------------------ text pages

const TextLine Page1Lines[] = {
    {473, 130, "Две  плоскости  взаимно  перпендику-"},
    {450, 153, "лярны,  если  одна  из  них  проходит"},
    {450, 176, "через  перпендикуляр  к  другой."},
};
const TextLine Page2Blue[] = {{450, 255, "1)"}, {450, 301, "2)"}, {450, 324, "3)"}};
const TextLine Page2Lines[] = {
    {450, 228, "кость перпендикулярно  пл. ABC."},
    {472, 255, "проведём  фронталь  f  и горизонталь  h"},
    {472, 278, "в  пл. ABC,"},
    {472, 301, "выберем  любую  точку  на  прямой  m,"},
    {471, 324, "из этой точки опустим перпендикуляр n"},
    {472, 347, "на  пл. ABC."},
    {450, 398, "на  плоскости  ABC."},
};
// The example continues its heading a word space after its ink; the
// plane's Σ, its lines and the word after them follow the ink of the
// line's first word.
// clang-format off
const SetLine Page2SetLines[] = {
    {450, 205, BlackText, {{RunFont::Body, 0, "Пример:", 0, BlueText},
                           {RunFont::Body, 5, "Через прямую m провести плос-"}}},
    {475, 375, BlackText, {{SetFont(HeightAbove165(21, 20), Times, Regular), 0, "Плоскость"},
                           {SetFont(FixedHeight(25), Symbol, Regular), 10, "S", -3},
                           {SetFont(FixedHeight(22), Times, Italic), 1, "(m,  n)", -2},
                           {SetFont(HeightAbove165(21, 20), Times, Regular), 10, "перпендикуляр-"}}},
};
// clang-format on

const PageDescription Page1 = {.height = HeightAbove165(21, 20),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.12", Page1);

// The example's heading and the numbers of its steps in blue, the text in
// black.
const PageBlock Page2Text[] = {{HeightAbove165(21, 20), BlackText, Page2Lines}};
const PageDescription Page2 = {.height = HeightAbove165(21, 20),
                               .colour = BlueText,
                               .lines = Page2Blue,
                               .blocks = Page2Text,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.12", Page2);

}  // namespace

void Text4_12Page1() { PrintPage(Page1); }

void Text4_12Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   4.12  Перпендикулярная  плоскость");
    Construct();
    front.ProjectionAxis(AxisY, 400);
    Select(ThickPen(Violet));
    Select(PlaneQuadBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
    front.Line(M1, M2);
    plan.Line(M1, M2);
    for (int i : {A, B, C}) {
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
        plan.Dots({i});
    }
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {{A, -18, -15, "A'"}, {B, -8, 3, "B'"}, {C, 3, 0, "C'"}, {M2, -15, -33, "m'"}});
    front.Labels(21, Times, Italic,
                 {{A, -25, -13, "A''"}, {B, 5, -18, "B''"}, {C, 6, -5, "C''"}, {M2, -15, -25, "m''"}});
    Text4_12Page1();
    Text4_12Page2();
}

void HorizontalOfABC() {
    Select(ThickPen(Teal));
    front.Line(A, HEnd);
    plan.Line(A, HEnd);
    TwoViewLink(EmeraldPen, front, plan, One);
    MarksOf1();
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots({A});
    SelectTextColour(BlackText);
    front.Labels(16, Times, Regular, {{One, 2, -20, "1''"}});
    plan.Labels(16, Times, Regular, {{One, -7, 6, "1'"}});
    plan.Labels(21, Times, Italic, {{HEnd, 0, 0, "h'"}});
    front.Labels(21, Times, Italic, {{HEnd, 0, 0, "h''"}});
}

void LinkOfPointOneGoes() {
    RemoveLink(One, OnAC1, false);
    MarksOf1();
}

void FrontalOfABC() {
    Select(ThickPen(Olive));
    front.Line(C, FEnd);
    plan.Line(C, FEnd);
    TwoViewLink(EmeraldPen, plan, front, Two);
    MarksOf2();
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    plan.Dots({C});
    SelectTextColour(BlackText);
    front.Labels(16, Times, Regular, {{Two, -3, -23, "2''"}});
    plan.Labels(16, Times, Regular, {{Two, -10, 4, "2'"}});
    front.Labels(21, Times, Italic, {{FEnd, -20, -10, "f''"}});
    plan.Labels(21, Times, Italic, {{FEnd, -20, -10, "f'"}});
}

void LinkOfPointTwoGoes() {
    RemoveLink(Two, OnAC2, true);
    MarksOf1();
    MarksOf2();
}

void PointKOfM() {
    TwoViewLink(EmeraldPen, plan, front, K);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    plan.Dots({K});
    SelectTextColour(BlackText);
    front.Labels(21, Times, Italic, {{K, -18, -24, "K''"}});
    plan.Labels(21, Times, Italic, {{K, 11, -14, "K'"}});
}

void PerpendicularN() {
    // n'' perpendicular to f'', n' to h', both through K.
    const Pt kFront = front.Stored(K), kPlan = plan.Stored(K);
    const double f = SlopeF(), h = SlopeH();
    const Pt f1 = kFront - SlopeVector(-1 / f, 150), f2 = kFront + SlopeVector(-1 / f, 60);
    const Pt h1 = kPlan - SlopeVector(-1 / h, 135), h2 = kPlan + SlopeVector(-1 / h, 60);
    const Pt foot = Meet(kFront, -1 / f, front.Stored(C), f);
    front.RightAngleSign(SignOfSlopeVectors{foot, {-1 / f, -1}, {f, 1}, 13, 1, 1}, 2);
    const Pt foot2 = Meet(kPlan, -1 / h, plan.Stored(A), h);
    plan.RightAngleSign(SignOfSlopeVectors{foot2, {-1 / h, 1}, {h, -1}, 13}, 2);
    Select(ThickPen(DarkBlue));
    front.Line(f2, f1);
    plan.Line(h2, h1);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    plan.Dots({K});
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {{K, -23, 30, "n'"}});
    front.Labels(21, Times, Italic, {{K, -32, 30, "n''"}});
}

const StepRoutine Steps[] = {Given,     HorizontalOfABC, LinkOfPointOneGoes, FrontalOfABC, LinkOfPointTwoGoes,
                             PointKOfM, PerpendicularN};

}  // namespace

void Illustration4_12() { RunStep(Steps); }
