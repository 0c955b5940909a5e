// Illustration 11.12: a pyramid restored from its development, the second
// problem.  The development is a regular pentagon; with F the midpoint of
// CD, the fold lines BF, FE and EB bound the base, and the faces BCF, EDF
// and ABE fold up until C, D and A meet at the apex S.  Its horizontal
// projection lies where the perpendiculars to BF through C and to EF
// through D meet; its height comes from turning the face ABE about BE.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// ------------------------------------------------------------------ givens
// The y of the projection axis; the development, the regular pentagon
// ABCDE about its centre, A at the top; the red perpendiculars from C and D
// run this far past S'; the point Q about which the face ABE's height is
// turned stands this far right of E; the right-angle signs' side.
constexpr double AxisY = 180, AxisRight = 400;
constexpr Pt PentagonCentre = {195, 395};
constexpr double PentagonRadius = 160, CornerTurn = 0.4 * Pi;  // a fifth of a turn from corner to corner
constexpr double PerpendicularPastApex = 90, TurnCentreRightOfE = 40, SignSide = 13;
// The figure starts the lateral edges in the plan one unit above B' and E'.
constexpr Pt EdgeStartFromBase = {0, -1};

// The points, design units (x, y the plan, x, z the front view): the
// pentagon's corners A to E (B and E the base's corners, A, C and D the
// apex folded down with its faces) and F, the midpoint of CD, the base's
// third corner, all on the horizontal plane; the apex S; the feet on BF
// and EF of the perpendiculars from C and D, and those perpendiculars' ends
// past S'; the foot of the height under S''; the centre Q on the level of
// E about which the height of ABE is turned, and where it reaches the level
// of S'.
enum : int {
    A,
    B,
    C,
    D,
    E,
    F,
    S,
    FootOnBF,
    FootOnEF,
    EndPastApexFromC,
    EndPastApexFromD,
    HeightFoot,
    TurnCentre,
    TurnedHeightEnd,
    SingleCount
};
// The right-angle signs at the feet on BF and EF: each its end on the
// perpendicular, its corner, its end on the fold line and its dot.
constexpr int SignCorners = 4;
constexpr PointFamily SignOnBF{SingleCount, SignCorners}, SignOnEF{SignOnBF.End(), SignCorners};
constexpr int PointCount = SignOnEF.End();
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The slopes of the fold lines BF and EF in the plan, and the height of
// the face ABE (A above BE in the development).
double SlopeBF() { return plan.Slope(B, F); }
double SlopeEF() { return plan.Slope(E, F); }
double HeightOfFaceABE() { return P[B].y - P[A].y; }

// The right-angle sign at the foot of a perpendicular of slope -1/k on a
// fold line of slope k: its ends SignSide along the perpendicular and along
// the fold line (on the side of larger or smaller x), its corner, and its
// dot midway between the foot and the corner.
void SignAtFoot(PointFamily sign, int foot, double k, bool largerX) {
    const Pt at = plan.Stored(foot);
    const Pt onPerpendicular = PointAlong(at, -1 / k, SignSide, largerX);
    const Pt onFold = PointAlong(at, k, SignSide, largerX);
    const Pt corner = Meet(onFold, -1 / k, onPerpendicular, k);
    plan.Set(sign(0), onPerpendicular);
    plan.Set(sign(1), corner);
    plan.Set(sign(2), onFold);
    plan.Set(sign(3), Midpoint(at, corner));
}

// -------------------------------------------------------------- construction
// The pentagon; F the midpoint of CD; S' where the perpendiculars to BF
// through C and to EF through D meet (C and D turn about the fold lines
// onto the apex); the height h of ABE carried to Q and turned there to the
// level of S': its reach past Q is the pyramid's height, which sets S''.
void Construct() {
    for (int i : {A, B, C, D, E}) {
        const double a = Pi / 2 + CornerTurn * i;
        P[i] = {PentagonCentre.x + PentagonRadius * std::cos(a), PentagonCentre.y - PentagonRadius * std::sin(a),
                AxisY};
    }
    plan.Set(F, Midpoint(plan.Stored(C), plan.Stored(D)));
    P[F].z = AxisY;
    plan.Set(S, Meet(plan.Stored(C), -1 / SlopeBF(), plan.Stored(D), -1 / SlopeEF()));
    plan.Set(EndPastApexFromC, PointAlong(plan.Stored(S), -1 / SlopeBF(), PerpendicularPastApex, LargerX));
    plan.Set(EndPastApexFromD, PointAlong(plan.Stored(S), -1 / SlopeEF(), PerpendicularPastApex, SmallerX));
    plan.Set(FootOnBF, Meet(plan.Stored(C), -1 / SlopeBF(), plan.Stored(B), SlopeBF()));
    plan.Set(FootOnEF, Meet(plan.Stored(D), -1 / SlopeEF(), plan.Stored(E), SlopeEF()));
    SignAtFoot(SignOnBF, FootOnBF, SlopeBF(), SmallerX);
    SignAtFoot(SignOnEF, FootOnEF, SlopeEF(), LargerX);
    plan.Set(TurnCentre, plan.Stored(E).x + TurnCentreRightOfE, plan.Stored(E).y);
    const Pt q = plan.Stored(TurnCentre), apex = plan.Stored(S);
    const double h = HeightOfFaceABE(), sBelowE = apex.y - P[E].y;
    Pt turned = {q.x + ClampedRoot(h * h - sBelowE * sBelowE), apex.y};
    const Crossings level = LineMeetsCircle(q, h, apex, 0);
    if (level.count > 0) turned = level.b;
    plan.Set(TurnedHeightEnd, turned);
    P[S].z = AxisY - (turned.x - q.x);
    P[HeightFoot] = {apex.x, apex.y, AxisY};
}

// ------------------------------------------------------------------ labels
// The names of the points, at design offsets from them: the development's
// corners; the base's corners as the fold lines are drawn; E' below E once
// the carried height crosses its first place; the finished drawing's
// names, E' there two units nearer E than where the fold lines are drawn.
const TableLabel DevelopmentNames[] = {{A, -3, -22, "A"},
                                       {B, -17, -10, "B"},
                                       {C, -17, 0, "C"},
                                       {D, 3, 0, "D"},
                                       {E, 7, -10, "E"}};
const TableLabel BaseNames[] = {{B, -24, -10, "B'"}, {E, 7, -10, "E'"}, {F, -5, 4, "F'"}};
const TableLabel ApexPlanName[] = {{S, -5, -25, "S'"}};
const TableLabel BaseFrontNames[] = {{B, -10, -22, "B''"}, {E, 3, -22, "E''"}};
const TableLabel EBelowName[] = {{E, 5, 4, "E'"}};
const TableLabel FaceHeightName[] = {{A, 8, 40, "h"}};
const TableLabel ApexFrontNames[] = {{S, 0, -20, "S''"}, {HeightFoot, 0, 3, "F''"}, {HeightFoot, 8, -30, "h''"}};
const TableLabel FinishedPlanNames[] = {{B, -24, -10, "B'"}, {E, 5, -10, "E'"}, {F, -5, 4, "F'"}, {S, -5, -25, "S'"}};
const TableLabel FinishedFrontNames[] = {{S, 0, -20, "S''"},
                                         {HeightFoot, 0, 3, "F''"},
                                         {B, -10, -22, "B''"},
                                         {E, 3, -22, "E''"}};
// The white boxes that take back B's name before B' is written, and E''s
// before the carried height crosses it: their corners' offsets from the point.
constexpr Pt BNameBoxFrom = {-20, -10}, BNameBoxTo = {-2, 10}, ENameBoxFrom = {4, -10}, ENameBoxTo = {30, 10};
// The leader of the turned height h'': from the turned end back along the
// level, up to its shelf, and the shelf's end; its labels' offsets.
constexpr Pt HeightLeaderFrom = {-25, 0}, HeightLeaderBend = {-75, 50}, HeightLeaderEnd = {-100, 50};
const TableLabel TurnedHeightNames[] = {{TurnedHeightEnd, -10, -47, "h"}, {TurnedHeightEnd, -92, 30, "h''"}};
// The thin and thick white pens that paint a link line and the whole axis out.
constexpr Pen LinkErasePen = ThinPen(White), AxisErasePen = ThickPen(White);

// ------------------------------------------------------------------- steps
// The pentagon, filled in `brush`, in the pen in force.
void Pentagon(Brush brush) {
    const Pt corners[] = {plan.Stored(A), plan.Stored(B), plan.Stored(C), plan.Stored(D), plan.Stored(E)};
    Select(brush);
    plan.Polygon(corners, static_cast<int>(std::size(corners)));
}
// A face: a triangle of three points of a view, in the pen and brush in force.
void Face(const View& v, int a, int b, int c) {
    const Pt corners[] = {v.Stored(a), v.Stored(b), v.Stored(c)};
    v.Polygon(corners, 3);
}

void DevelopmentLabels() {
    plan.Labels(20, Times, Italic, FinishedPlanNames);
    front.Labels(20, Times, Italic, FinishedFrontNames);
}

// The projection axis, or its two parts beside the base B''E''.
void ProjectionAxis() { plan.Line(Pt{0, AxisY}, Pt{AxisRight, AxisY}); }
void ProjectionAxisBesideBase() {
    plan.Line(Pt{0, AxisY}, Pt{P[B].x, AxisY});
    plan.Line(Pt{P[E].x, AxisY}, Pt{AxisRight, AxisY});
}

// The finished drawing: the pentagon and the faces shaded, outlined in the
// given pen.
void FinishedPyramid(Pen pen, bool axis) {
    ClearScreen();
    if (axis) {
        Select(ThinPen(Black));
        ProjectionAxisBesideBase();
    }
    Select(pen);
    Pentagon(MistBrush);
    Select(FaintLavenderBrush);
    Face(front, B, HeightFoot, S);
    Face(plan, B, S, F);
    Select(PaleLavenderBrush);
    Face(plan, E, S, B);
    Select(ButtonBrush);
    Face(plan, E, S, F);
    Face(front, E, HeightFoot, S);
    DevelopmentLabels();
    Text11_12Page1();
    Text11_12Page2();
}

// A right-angle sign of the table: its sides through its corner, and its dot.
void RightAngleAtFoot(PointFamily sign) {
    plan.Path({plan.Stored(sign(0)), plan.Stored(sign(1)), plan.Stored(sign(2))});
    plan.Dots({plan.Stored(sign(3))}, 2);
}

void Given() {
    SetCaption("    11.12  Восстановить  пирамиду  по  её  развёртке");
    Construct();
    Select(ThinPen(Black));
    ProjectionAxis();
    Select(ThickPen(DarkBlue));
    Pentagon(LavenderGreyBrush);
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, DevelopmentNames);
    Text11_12Page1();
}

void MidpointF() {
    plan.WhiteBox(plan.Stored(B) + BNameBoxFrom, plan.Stored(B) + BNameBoxTo);
    plan.Path(DashDotDotPen(Black), {plan.Stored(B), plan.Stored(F), plan.Stored(E), plan.Stored(B)});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, D, E, F}, 2);
    plan.Labels(20, Times, Italic, BaseNames);
    Text11_12Page2();
}

void PerpendicularsToBFAndEF() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    RightAngleAtFoot(SignOnBF);
    RightAngleAtFoot(SignOnEF);
    Select(ThinPen(Red));
    plan.Line(EndPastApexFromC, C);
    plan.Line(EndPastApexFromD, D);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, D, S}, 2);
    plan.Labels(20, Times, Italic, ApexPlanName);
}

void LateralEdgesInPlan() {
    Select(ThickPen(DarkBlue));
    for (int end : {B, E}) plan.Line(plan.Stored(end) + EdgeStartFromBase, plan.Stored(S));
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, C, D, E, S}, 2);
}

void ApexToF() {
    plan.Line(ThickPen(DarkBlue), plan.Stored(S), Pt{P[S].x, P[F].y});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {S, F}, 2);
}

void FrontOfBase() {
    Select(AxisErasePen);
    ProjectionAxis();
    Select(ThinPen(Black));
    ProjectionAxisBesideBase();
    front.Line(ThickPen(DarkBlue), B, E);
    Select(EmeraldPen);
    TwoViewLink(plan, front, B);
    TwoViewLink(plan, front, E);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.Stored(B), plan.Stored(E), front.Stored(B), front.Stored(E)},
              2);
    front.Labels(20, Times, Italic, BaseFrontNames);
}

void ProjectionLinesRemoved() {
    Select(LinkErasePen);
    TwoViewLink(plan, front, B);
    TwoViewLink(plan, front, E);
}

void HeightOfFace() {
    plan.Line(ThickPen(Magenta), plan.Stored(A), Pt{P[A].x, P[B].y});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A}, 2);
    plan.Labels(20, Times, Italic, FaceHeightName);
}

void HeightCarried() {
    const Pt q = plan.Stored(TurnCentre);
    plan.WhiteBox(plan.Stored(E) + ENameBoxFrom, plan.Stored(E) + ENameBoxTo);
    Select(EmeraldPen);
    plan.Line(plan.Stored(A), Pt{q.x, P[A].y});
    plan.Line(plan.Stored(E), Pt{q.x, P[E].y});
    plan.Line(ThickPen(Magenta), Pt{q.x, P[A].y}, Pt{q.x, P[E].y});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {E}, 2);
    plan.Labels(20, Times, Italic, EBelowName);
}

void HeightTurned() {
    const Pt q = plan.Stored(TurnCentre);
    const double h = HeightOfFaceABE();
    Select(ThickPen(Magenta));
    plan.Arc(q, h, h, q + Pt{0, h}, q - Pt{0, h});
    plan.Line(Pt{q.x, q.y + h}, q);
}

void HeightOnLevel() {
    const Pt q = plan.Stored(TurnCentre), turned = plan.Stored(TurnedHeightEnd);
    plan.Line(ThickPen(Magenta), q, turned);
    plan.Line(ThickPen(DarkBlue), Pt{q.x, P[S].y}, turned);
    plan.Line(EmeraldPen, plan.Stored(S), Pt{q.x, P[S].y});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {D}, 2);
    Select(ThinPen(Black));
    plan.Path({turned + HeightLeaderFrom, turned + HeightLeaderBend, turned + HeightLeaderEnd});
    plan.Labels(20, Times, Italic, TurnedHeightNames);
}

void FrontOfApex() {
    front.Line(ThickPen(DarkBlue), HeightFoot, S);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {HeightFoot, S}, 2);
    front.Labels(20, Times, Italic, ApexFrontNames);
}

void FrontEdges() {
    Select(ThickPen(DarkBlue));
    front.Line(B, S);
    front.Line(E, S);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, E, S}, 2);
}

void Pyramid() { FinishedPyramid(ThickPen(DarkBlue), true); }

void PyramidFinished() { FinishedPyramid(ThinPen(DarkBlue), false); }

const StepRoutine Steps[] = {
    Given,         MidpointF,    PerpendicularsToBFAndEF, LateralEdgesInPlan,
    ApexToF,       FrontOfBase,  ProjectionLinesRemoved,  HeightOfFace,
    HeightCarried, HeightTurned, HeightOnLevel,           FrontOfApex,
    FrontEdges,    Pyramid,      PyramidFinished,
};

}  // namespace

void Illustration11_12() { RunStep(Steps); }

namespace {

const TextLine Page1Heading[] = {{425, 15, "Задача:"}};
const TextLine Page1Lines[] = {
    {490, 15, "Дана совмещённая с горизонтальной"},
    {430, 35, "плоскостью полная развёртка пирамиды."},
    {430, 55, "Построить проекции пирамиды."},
};
const PageDescription Page1 = {.height = Body11,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("11.12", Page1);

const TextLine Page2Lines[] = {
    {448, 82, "Основанием пирамиды является равнобед-"},
    {430, 102, "ренный треугольник BEF."},
    {448, 122, "Вершину находим вращением боковых"},
    {430, 142, "граней вокруг рёбер основания: сначала"},
    {430, 162, "её горизонтальную проекцию по двум"},
    {430, 182, "граням, затем фронтальную — вращением"},
    {430, 202, "третьей грани."},
};
const PageDescription Page2 = {.height = Body11,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .rule = {430, 78, ThinPen(DarkBlue)}};
MORLIN_PAGE("11.12", Page2);

}  // namespace

void Text11_12Page1() { PrintPage(Page1); }

void Text11_12Page2() { PrintPage(Page2); }
