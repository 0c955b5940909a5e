// Illustration 5.24: the dihedral angle of two planes given by triangles
// ABC and ABD with the common edge AB, by two changes of projection planes:
// the first new frontal plane parallel to AB, the second new horizontal
// plane perpendicular to it, where both planes are projecting and the angle
// between their traces is the dihedral angle.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

#include <cmath>

namespace dihedral_angle {
PointTable<PointCount> P;
}  // namespace dihedral_angle

using namespace dihedral_angle;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// ------------------------------------------------------------------ givens
// The projection axis's height and its reach; the corners A, B, C, D, each
// by its x and its depth below and height above the axis.  X1 parallel to
// A'B', from X1StartFromA off A' to X1EndBelowB below B'; X2 perpendicular
// to A1B1 at X2AlongAB past B1, reaching X2On and X2Back either side.  The
// right-angle signs have sides of SignSide, the dihedral angle an arc of
// AngleArc.
constexpr double AxisY = 180, AxisLeft = 5, AxisRight = 330;
struct GivenPoint {
    double x, depth, height;
};
constexpr GivenPoint GivenA = {40, 180, 105}, GivenB = {215, 25, 30}, GivenC = {180, 105, 155}, GivenD = {294, 80, 65};
constexpr Pt3 InViews(GivenPoint p) { return {p.x, AxisY + p.depth, AxisY - p.height}; }
constexpr Pt X1StartFromA = {25, 140};
constexpr double X1EndBelowB = 55, X2AlongAB = 190, X2On = 150, X2Back = 40, SignSide = 13, AngleArc = 25;

// Each step reads the slopes it draws along from the table: of A'B' (the
// first new axis runs parallel to it) and of A1B1, AB in the first new view
// (the second new axis runs perpendicular to it).

// The right-angle sign at the point `vertex` on an axis of slope k: Q1
// along the axis, Q2 across it, Q3 = Q1 moved across, 13 units each, the
// crossings `picks` names (Q1 the sign's first end, Q3 its corner, Q2 its
// other end), and its dot between Q1 and Q2.
void RightSign(int vertex, double k, SignCornerPicks picks) {
    const Pt at = plan.Stored(vertex);
    const Pt along = PointAlong(at, k, SignSide, picks.from);
    const Pt across = PointAlong(at, -1 / k, SignSide, picks.to);
    const Pt corner = PointAlong(along, -1 / k, SignSide, picks.corner);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    plan.Path({along, corner, across});
    plan.Dots({Midpoint(along, across)}, 2);
}

// Equal-length strokes on the heights of A, B, C, D (i = 0..3): in the
// frontal view from
// (x - 8, y + startDy) to (x + 8, y + endDy), on the transferred height from
// (x + startDx, y + startDy) to (x + endDx, y + endDy).
struct FrontStroke {
    double startDy, endDy;
};
struct NewStroke {
    double startDx, startDy, endDx, endDy;
};
const FrontStroke FrontA[] = {{-3, 0}, {-9, -6}, {3, 6}, {9, 12}};
const FrontStroke FrontB[] = {{-3, 3}};
const FrontStroke FrontC[] = {{2, 8}, {-4, 2}, {8, 14}};
const FrontStroke FrontD[] = {{-6, 0}, {0, 6}};
const NewStroke NewA[] = {{-8, 3, 8, -3}, {-4, 8, 12, 2}, {-12, -2, 4, -8}, {-16, -7, 0, -13}};
const NewStroke NewB[] = {{-8, 3, 8, -3}};
const NewStroke NewC[] = {{-8, 3, 8, -3}, {-4, 8, 12, 2}, {-12, -2, 4, -8}};
const NewStroke NewD[] = {{-6, 5, 10, -1}, {-10, 0, 6, -6}};
struct HeightStrokes {
    const FrontStroke* front;
    int frontCount;
    const NewStroke* fresh;
    int newCount;
};
// A corner, its foot on X1 and its first new view, with the strokes of its
// height.
struct CornerOnX1 {
    int corner, onX1, newView;
    HeightStrokes strokes;
};
const CornerOnX1 CornerA = {A, AOnX1, A1, {FrontA, 4, NewA, 4}}, CornerB = {B, BOnX1, B1, {FrontB, 1, NewB, 1}},
                 CornerC = {C, COnX1, C1, {FrontC, 3, NewC, 3}}, CornerD = {D, DOnX1, D1, {FrontD, 2, NewD, 2}};
const CornerOnX1 Corners[] = {CornerA, CornerB, CornerC, CornerD};

// -------------------------------------------------------------- construction
// Where B''C'' hides behind ABD; X1 parallel to A'B' and the first new
// views (each height laid off from X1 on its new link); X2 perpendicular to
// A1B1 and the second new views, the faces' edges, at the depths of their
// points from X1.
void Construct() {
    P[A] = InViews(GivenA);
    P[B] = InViews(GivenB);
    P[C] = InViews(GivenC);
    P[D] = InViews(GivenD);
    front.Meet(CrossBCAD, B, front.Slope(B, C), A, front.Slope(A, D));
    const double slopeABPlan = plan.Slope(A, B);
    plan.Set(X1Start, plan.Stored(A) + X1StartFromA);
    plan.Set(X1End, PointAtY(plan.Stored(X1Start), slopeABPlan, P[B].y + X1EndBelowB));
    for (const CornerOnX1& c : Corners) plan.Meet(c.onX1, c.corner, -1 / slopeABPlan, X1Start, slopeABPlan);
    for (const CornerOnX1& c : Corners)
        plan.Set(c.newView, PointsAlong(plan.Stored(c.onX1), -1 / slopeABPlan, AxisY - P[c.corner].z).b);
    plan.Meet(CrossB1C1A1D1, B1, plan.Slope(B1, C1), A1, plan.Slope(A1, D1));

    const double slopeAB1 = plan.Slope(A1, B1);
    plan.Set(X2OnAB, plan.Stored(B1) + SlopeVector(slopeAB1, X2AlongAB));
    plan.Set(X2End, plan.Stored(X2OnAB) + SlopeVector(-1 / slopeAB1, X2On));
    plan.Set(X2Start, plan.Stored(X2OnAB) - SlopeVector(-1 / slopeAB1, X2Back));
    plan.Meet(COnX2, X2OnAB, -1 / slopeAB1, C1, slopeAB1);
    plan.Meet(DOnX2, X2OnAB, -1 / slopeAB1, D1, slopeAB1);
    plan.Set(A2, plan.Stored(X2OnAB) + SlopeVector(slopeAB1, Distance(plan, A, AOnX1)));
    plan.Set(C2, plan.Stored(COnX2) + SlopeVector(slopeAB1, Distance(plan, C, COnX1)));
    plan.Set(D2, plan.Stored(DOnX2) + SlopeVector(slopeAB1, Distance(plan, D, DOnX1)));
}

// The pens by role: the faces and their edge views; the hidden edge; the
// link lines to X1 and to X2; the heights carried to X1 and to X2, with
// their equal-length strokes; the dots.
constexpr Pen FacePen = ThickPen(DarkBlue), HiddenEdgePen = DashedPen(Blue), FirstLinkPen = ThinPen(DarkGreen);
constexpr Pen SecondLinkPen = ThinPen(Green), FirstHeightPen = ThickPen(Red), StrokePen = ThinPen(Red);
constexpr Pen SecondHeightPen = ThickPen(DarkGreen), PointPen = ThinPen(DarkBlue);

void FrontStrokes(const CornerOnX1& c) {
    const Pt middle = Midpoint(front.Stored(c.corner), Pt{P[c.corner].x, AxisY});
    for (int i = 0; i < c.strokes.frontCount; ++i)
        front.Line(StrokePen, middle + Pt{-8, c.strokes.front[i].startDy}, middle + Pt{8, c.strokes.front[i].endDy});
}
void NewStrokes(const CornerOnX1& c) {
    const Pt middle = Midpoint(plan.Stored(c.newView), plan.Stored(c.onX1));
    for (int i = 0; i < c.strokes.newCount; ++i) {
        const NewStroke& n = c.strokes.fresh[i];
        plan.Line(StrokePen, middle + Pt{n.startDx, n.startDy}, middle + Pt{n.endDx, n.endDy});
    }
}

// One "~" mark of an equal distance: at the design offset (dx, dy) from its
// place, then moved by an offset fixed on the screen (each further mark of
// a group 4 left and 7 lower, the same at every size).
struct Tilde {
    double screenX, screenY, dx, dy;
};
// The marks about the middle of the segment from p to q, in green, turned by
// `degrees` anticlockwise.
void Tildes(int p, int q, double degrees, std::initializer_list<Tilde> marks) {
    const Pt middle = Midpoint(plan.Stored(p), plan.Stored(q));
    SelectTextColour(GreenText);
    for (const Tilde& t : marks)
        MovedOnScreen(plan, {t.screenX, t.screenY}).TurnedLabel(32, Times, Italic, degrees, middle, t.dx, t.dy, "~");
}

// ------------------------------------------------------------- text page
// clang-format off
const TextLine Page1Lines[] = {
    {490, 270, "Если  известна  линия  пересечения"},
    {450, 293, "двух  плоскостей,  то  двумя  заменами"},
    {450, 316, "плоскостей  проекций  эту  линию  можно"},
    {450, 339, "перевести  в  проецирующее  положение."},
    {450, 362, "Тогда  обе  плоскости  станут  проеци-"},
    {451, 385, "рующими,  и  двугранный  угол  между"},
    {450, 408, "ними  спроецируется  без  искажения"},
    {450, 431, "как  линейный  угол  между  следами"},
    {451, 454, "этих  проецирующих  плоскостей."},
    {450, 479, "Здесь  первая  новая  фронтальная"},
    {450, 502, "плоскость  параллельна  AB,  а  вторая"},
    {450, 525, "горизонтальная  ей  перпендикулярна."},
};
// clang-format on

const PageDescription Page1 = {.height = HeightAbove165(22, 21), .colour = BlackText, .lines = Page1Lines};
MORLIN_PAGE("5.24", Page1);

}  // namespace

void Text5_24Page1() { PrintPage(Page1); }

namespace {

const LabelInView GivenNames[] = {{&plan, {A, -10, -24, "A'"}},   {&plan, {B, 7, -17, "B'"}},
                                  {&plan, {C, -23, -16, "C'"}},   {&plan, {D, 8, -18, "D'"}},
                                  {&front, {A, -12, -24, "A''"}}, {&front, {B, 10, -3, "B''"}},
                                  {&front, {C, 10, -14, "C''"}},  {&front, {D, 9, -16, "D''"}}};

void Given() {
    SetCaption("   5.24  Угол  между  плоскостями");
    Construct();
    plan.Line(ThinPen(Black), Pt{AxisLeft, AxisY}, Pt{AxisRight, AxisY});
    Select(FacePen);
    Select(PlaneQuadBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
    Select(CreamBrush);
    plan.Polygon({A, C, B, D});
    front.Polygon({A, B, D});
    front.Line(HiddenEdgePen, CrossBCAD, B);
    for (const int corner : {A, B, C, D}) {
        plan.Dots(PointPen, ColorBrush(White), {corner}, 2);
        front.Dots(PointPen, ColorBrush(White), {corner}, 2);
    }
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    plan.Labels(21, Times, Regular, {{Pt{0, AxisY}, 12, 5, "X"}});
    Text5_24Page1();
}

const LabelInView FirstNewAxisLetters[] = {{&plan, {X1Start, -10, 5, "X"}}};
const LabelInView FirstNewAxisIndices[] = {{&plan, {X1Start, 6, 14, "1"}}};

void FirstNewAxis() {
    plan.Line(ThinPen(Black), X1Start, X1End);
    LabelsInViews(21, Times, Regular, FirstNewAxisLetters);
    LabelsInViews(15, Times, Regular, FirstNewAxisIndices);
}

void LinksToFirstAxis() {
    const double slopeABPlan = plan.Slope(A, B);
    for (const CornerOnX1& c : Corners) plan.Line(FirstLinkPen, c.corner, c.onX1);
    RightSign(AOnX1, slopeABPlan, {LargerX, SmallerX, SmallerX});
    plan.Dots(PointPen, ColorBrush(White), {A, B, C, D}, 2);
}

const LabelInView NewFrontalViewNames[] = {{&plan, {A1, 10, -5, "A''"}},
                                           {&plan, {B1, -32, -6, "B''"}},
                                           {&plan, {C1, 7, -7, "C''"}},
                                           {&plan, {D1, 7, -7, "D''"}}};
const LabelInView NewFrontalViewIndices[] = {{&plan, {A1, 22, 5, "1"}},
                                             {&plan, {B1, -20, 4, "1"}},
                                             {&plan, {C1, 21, 3, "1"}},
                                             {&plan, {D1, 21, 3, "1"}}};

void NewFrontalView() {
    for (const CornerOnX1& c : Corners) {
        front.Line(FirstHeightPen, front.Stored(c.corner), Pt{P[c.corner].x, AxisY});
        plan.Line(FirstHeightPen, c.newView, c.onX1);
    }
    for (const CornerOnX1& c : Corners) {
        FrontStrokes(c);
        NewStrokes(c);
    }
    for (const CornerOnX1& c : Corners) {
        front.Dots(PointPen, ColorBrush(White), {c.corner}, 2);
        plan.Dots(PointPen, ColorBrush(White), {c.newView}, 2);
    }
    LabelsInViews(20, Times, Italic, NewFrontalViewNames);
    LabelsInViews(15, Times, Regular, NewFrontalViewIndices);
}

void NewFrontalFaces() {
    Select(FacePen);
    Select(PlaneQuadBrush);
    plan.Polygon({A1, B1, C1});
    Select(CreamBrush);
    plan.Polygon({B1, D1, CrossB1C1A1D1});
    plan.Line(HiddenEdgePen, A1, CrossB1C1A1D1);
    plan.Line(FirstHeightPen, C1, COnX1);
    NewStrokes(CornerC);
}

const LabelInView SecondNewAxisLetters[] = {{&plan, {X2Start, -5, -23, "X"}}};
const LabelInView SecondNewAxisIndices[] = {{&plan, {X2Start, 11, -14, "2"}}};

void SecondNewAxis() {
    plan.Line(ThinPen(Black), X2Start, X2End);
    LabelsInViews(21, Times, Regular, SecondNewAxisLetters);
    LabelsInViews(15, Times, Regular, SecondNewAxisIndices);
}

void LinksToSecondAxis() {
    const double slopeAB1 = plan.Slope(A1, B1);
    plan.Line(SecondLinkPen, C1, COnX2);
    plan.Line(SecondLinkPen, D1, DOnX2);
    plan.Line(SecondLinkPen, B1, X2OnAB);
    RightSign(X2OnAB, slopeAB1, {SmallerX, SmallerX, SmallerX});
    plan.Dots(PointPen, ColorBrush(White), {B1, C1, D1}, 2);
}

const LabelInView EdgeViewsOfFacesNames[] = {{&plan, {A2, -12, -25, "A'  = B'"}},
                                             {&plan, {D2, 7, -7, "D'"}},
                                             {&plan, {C2, 7, -7, "C'"}}};
const LabelInView EdgeViewsOfFacesIndices[] = {{&plan, {A2, -1, -16, "2"}},
                                               {&plan, {A2, 41, -16, "2"}},
                                               {&plan, {D2, 21, 3, "2"}},
                                               {&plan, {C2, 21, 3, "2"}}};

void EdgeViewsOfFaces() {
    plan.Line(SecondHeightPen, C2, COnX2);
    plan.Line(SecondHeightPen, D2, DOnX2);
    plan.Line(SecondHeightPen, A2, X2OnAB);
    plan.Line(SecondHeightPen, A, AOnX1);
    plan.Line(SecondHeightPen, C, COnX1);
    plan.Line(SecondHeightPen, D, DOnX1);
    plan.Line(FacePen, C2, A2);
    plan.Line(FacePen, D2, A2);
    plan.Dots(PointPen, ColorBrush(White), {A, B, C, D}, 2);
    plan.Dots(PointPen, ColorBrush(White), {A2, C2, D2}, 2);
    // The equal distances: one, two and three marks for D, C and A.
    Tildes(D2, DOnX2, 0.0, {{0, 0, -7, -17}});
    Tildes(C2, COnX2, 0.0, {{0, 0, -7, -17}, {-4, 7, -7, -17}});
    Tildes(A2, X2OnAB, 0.0, {{0, 0, -7, -17}, {-4, 7, -7, -17}, {-8, 14, -7, -17}});
    Tildes(D, DOnX1, 60.0, {{0, 0, -23, -4}});
    Tildes(C, COnX1, 60.0, {{0, 0, -20, 0}, {0, 0, -25, -7}});
    Tildes(A, AOnX1, 60.0, {{0, 0, -20, 0}, {0, 0, -25, -7}, {0, 0, -15, 7}});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, EdgeViewsOfFacesNames);
    LabelsInViews(15, Times, Regular, EdgeViewsOfFacesIndices);
}

const LabelInView DihedralAngleSigns[] = {{&plan, {A2, 3, 17, "a"}}};

void DihedralAngle() {
    const double slopeFaceD = plan.Slope(A2, D2);
    const double slopeFaceC = plan.Slope(A2, C2);
    plan.Arc(ThinPen(Black), plan.Stored(A2), AngleArc, slopeFaceD, slopeFaceC, SecondToFirst);
    LabelsInViews(22, Symbol, Regular, DihedralAngleSigns);
}

const StepRoutine Steps[] = {Given,         FirstNewAxis,      LinksToFirstAxis, NewFrontalView, NewFrontalFaces,
                             SecondNewAxis, LinksToSecondAxis, EdgeViewsOfFaces, DihedralAngle};

}  // namespace

void Illustration5_24() { RunStep(Steps); }
