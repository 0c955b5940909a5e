// Illustration 11.13: the projections of a pyramid built from its complete
// development, a parallelogram with a 60-degree corner whose long side is
// twice the short one: four regular triangles, the development of a regular
// tetrahedron.  The base is drawn at the scale 1 : 1.5, the apex projects to
// the base's centroid, and the height comes from the true apothem of a
// face, the apex turned down into the horizontal plane.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/geometry.h"
#include "kit/space.h"

#include <cmath>
#include <span>

namespace {

// ---------------------------------------------------------------- givens
// The development: its lower left corner A, its short side (the tetrahedron's
// edge), the radius of the 60-degree mark at its corner and the side of the
// right-angle sign at B.  The views: the middle of the base's side A'C' in
// the plan, the base drawn at 1 : 1.5, and the level of the base in the
// front view.
constexpr Pt DevelopmentCorner = {500, 400};
constexpr double DevelopmentEdge = 110, AngleMarkRadius = 25, RightAngleSide = 13;
// The perpendicular to B'C' is drawn through B' this much longer than the
// apothem on either side.
constexpr double PerpendicularOverhang = 10;
constexpr Pt BaseSideMiddle = {200, 250};
constexpr double BaseScale = 1.5, BaseEdge = DevelopmentEdge * BaseScale;
constexpr double FrontY = 170;
// A face is an equilateral triangle: its sides meet at FaceAngle.
constexpr double FaceAngle = Pi / 3;

constexpr Pen OutlinePen = ThickPen(DarkBlue), VertexPen = ThinPen(DarkBlue);
constexpr Pen MarkPen = ThinPen(Black), FoldPen = DashDotDotPen(Black);
constexpr Pen ApothemPen = ThickPen(Teal), TurningPen = ThickPen(Green), HeightPen = ThickPen(Red);
constexpr Pen ErasingPen = ThickPen(White);

// The points: the development's corners (A, B, and A, B again at the far
// end), its fold points C and S; the ends of the arc of the 60-degree mark
// and the right-angle sign at B (its ends, its corner, its dot).  In the
// views: the middle of A'C', the base A', C', B' and the apex S' (each also
// seen in the front view at the base's level, the apex at its height), the
// middle 1' of B'C', the apothem's end K', the ends of the perpendicular to
// B'C' through B', K'' on it, the apex turned into the plane S'' and the foot
// of the height.
enum : int {
    A,
    B,
    FarA,
    FarB,
    C,
    S,
    AngleArcStart,
    AngleArcEnd,
    SignOnBA,
    SignOnFold,
    SignCorner,
    SignDot,
    BaseMiddle,
    BaseA,
    BaseC,
    BaseB,
    Apex,
    MiddleOfBC,
    ApothemEnd,
    PerpendicularStart,
    PerpendicularEnd,
    TurnedApothemEnd,
    TurnedApex,
    HeightFoot,
    PointCount
};
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// Entry i set to a point of the plan (the development lies in it).
void Put(int i, Pt p) { P[i] = FromProjection(p, Projection::Plan, 0); }

// ---------------------------------------------------------- construction
// The apothem of a face (the height of the base triangle) and the slope of
// B'C' in the plan.
double ApothemLength() { return P[BaseB].y - P[BaseMiddle].y; }
double SlopeOfBC() { return d.Slope(BaseC, BaseB); }

// The development, then the views from it: the base a regular triangle on
// A'C', the apex over its centroid, the apothem K'' turned about B' onto the
// perpendicular to B'C', the apex S'' turned with it on the line through S'
// parallel to B'C', and the height the distance from S'' to that line's
// foot on the perpendicular.
void Construct() {
    // The directions of AB and of the fold at B square to it.
    const Pt along = {std::cos(FaceAngle), std::sin(FaceAngle)}, across = {along.y, -along.x};
    constexpr double e = DevelopmentEdge;
    Put(A, DevelopmentCorner);
    Put(B, d.Stored(A) + e * along);
    Put(FarA, d.Stored(A) + Pt{2 * e, 0});
    Put(FarB, d.Stored(B) + Pt{2 * e, 0});
    Put(C, d.Stored(FarA) - Pt{e, 0});
    Put(S, d.Stored(FarB) - Pt{e, 0});
    Put(AngleArcStart, d.Stored(FarB) - Pt{AngleMarkRadius, 0});
    d.PointAt(AngleArcEnd, FarA, FarB, AngleMarkRadius / DevelopmentEdge);
    Put(SignOnBA, d.Stored(B) - RightAngleSide * along);
    Put(SignOnFold, d.Stored(B) + RightAngleSide * across);
    Put(SignCorner, d.Stored(SignOnFold) - RightAngleSide * along);
    Put(SignDot, Midpoint(d.Stored(SignOnBA), d.Stored(SignOnFold)));

    P[BaseMiddle] = Pt3{BaseSideMiddle.x, BaseSideMiddle.y, FrontY};
    P[BaseA] = P[BaseMiddle] - Pt3{BaseEdge / 2, 0, 0};
    P[BaseC] = P[BaseMiddle] + Pt3{BaseEdge / 2, 0, 0};
    const Crossings third = CircleMeetsCircle(d.Stored(BaseA), BaseEdge, d.Stored(BaseC), BaseEdge);
    P[BaseB] = FromProjection(third.count == 0 ? d.Stored(BaseA) : third.a, Projection::Plan, FrontY);
    Put(Apex, Pt{d.Stored(BaseMiddle).x, (2 * d.Stored(BaseMiddle).y + d.Stored(BaseB).y) / 3});  // the centroid
    d.Midpoint(MiddleOfBC, BaseC, BaseB);
    Put(ApothemEnd, MirrorInPoint(d.Stored(BaseA), d.Stored(MiddleOfBC)));
    const double apothem = ApothemLength(), normal = -1 / SlopeOfBC();
    d.PointAlong(PerpendicularStart, BaseB, normal, apothem + PerpendicularOverhang, false);
    d.PointAlong(PerpendicularEnd, BaseB, normal, apothem + PerpendicularOverhang, true);
    d.PointAlong(TurnedApothemEnd, BaseB, normal, apothem, true);
    const Crossings turned = LineMeetsCircle(d.Stored(BaseB), apothem, d.Stored(Apex), SlopeOfBC());
    Put(TurnedApex, turned.count == 0 ? d.Stored(BaseB) : turned.a);
    Put(HeightFoot, Meet(d.Stored(Apex), SlopeOfBC(), d.Stored(BaseB), normal));
    P[Apex].z = FrontY - Distance(d.Stored(TurnedApex), d.Stored(HeightFoot));
}

// ------------------------------------------------------------------ labels
// The names of the points in the plan and in the front, the bars over the
// names of points turned into the plane (ends and height as offsets from the
// point), the height h with its index; the scale of the base, at the top
// left, and the 60-degree mark's number and degree ring beside its arc.
const TableLabel DevelopmentNames[] = {{A, -5, -22, "A"}, {B, -5, 4, "B"}, {C, -5, -22, "C"}};
const TableLabel ApexName[] = {{S, -5, 4, "S"}};
const TableLabel FarNames[] = {{FarB, -5, 4, "B"}, {FarA, -5, -22, "A"}};
const TableLabel BasePlanNames[] = {{BaseA, -20, -10, "A'"}, {BaseB, -8, 4, "B'"}, {BaseC, 8, -8, "C'"}};
const TableLabel ApexPlanName[] = {{Apex, -6, -24, "S'"}};
const TableLabel ApothemEndName[] = {{ApothemEnd, -5, -23, "K'"}};
const TableLabel MiddleOfBCName[] = {{MiddleOfBC, 10, -10, "1'"}};
const TableLabel TurnedApothemEndName[] = {{TurnedApothemEnd, 0, 9, "K''"}};
const TableLabel TurnedApexName[] = {{TurnedApex, -15, 7, "S''"}};
const TableLabel BaseFrontNames[] = {{BaseA, -5, 4, "A''"}, {BaseMiddle, -5, 4, "B''"}, {BaseC, -15, 4, "C''"}};
const TableLabel ApexFrontName[] = {{Apex, -6, -22, "S''"}};
struct Bar {
    int at;
    double from, to, dy;
};
constexpr Bar ApothemEndBar = {ApothemEnd, -5, 10, -23}, TurnedApothemEndBar = {TurnedApothemEnd, 0, 18, 9},
              TurnedApexBar = {TurnedApex, -15, 3, 7};
struct HeightName {
    TableLabel h, index;
};
const HeightName PlanHeightName = {{TurnedApex, 0, -55, "h"}, {TurnedApex, 10, -45, "1"}};
const HeightName FrontHeightName = {{BaseMiddle, 7, -40, "h"}, {BaseMiddle, 17, -30, "1"}};
constexpr Pt ScaleNoteAt = {20, 20};
constexpr Pt AngleNumberOffset = {-AngleMarkRadius - 20, -22}, DegreeRingOffset = {-AngleMarkRadius - 1, -19};
constexpr double DegreeRingRadius = 2.5;

void Names(const View& view, std::span<const TableLabel> names) { view.Labels(20, Times, Italic, names); }
void BarOver(const Bar& bar) { d.LabelBar(bar.at, bar.from, bar.to, bar.dy); }
void Height(const View& view, const HeightName& name) {
    view.Labels(22, Times, Italic, {name.h});
    view.Labels(15, Times, Regular, {name.index});
}
void VertexDots(const View& view, std::initializer_list<int> points) {
    view.Dots(VertexPen, ColorBrush(White), points);
}

// ------------------------------------------------------------- the steps
void Development() {
    Select(OutlinePen);
    d.Path({A, B, FarB, FarA, A});
    d.Line(B, FarA);
    Select(MarkPen);
    Select(ColorBrush(Black));
    d.Arc(d.Stored(FarB), AngleMarkRadius, AngleMarkRadius, d.Stored(AngleArcEnd), d.Stored(AngleArcStart),
          BoxCut::AtDesignSums);
    d.Path({SignOnBA, SignCorner, SignOnFold});
    d.Dots({SignDot}, 2);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Regular, {FreeLabel{d.Stored(FarB) + AngleNumberOffset, 0, 0, "60"}});
    d.Circle(d.Stored(FarB) + DegreeRingOffset, DegreeRingRadius);
}

void Given() {
    SetCaption("    11.13  Построить проекции пирамиды по её развёртке");
    Construct();
    Development();
    Text11_13Page1();
}

void ApexImages() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {C, S}, 2);
    Text11_13Page2();
}

void FoldLines() {
    d.Path(FoldPen, {B, C, S, FarA});
    d.Dots(ThinPen(Red), ColorBrush(Red), {C, S}, 2);
}

void VerticesAB() {
    VertexDots(d, {A, B});
    Names(d, DevelopmentNames);
}

void ApexS() {
    VertexDots(d, {FarA, FarB});
    Names(d, ApexName);
}

void NamesAB() { Names(d, FarNames); }

void BaseTriangle() {
    d.Path(OutlinePen, {BaseA, BaseC, BaseB, BaseA});
    VertexDots(d, {BaseA, BaseC, BaseB});
    Names(d, BasePlanNames);
    d.Labels(23, Times, Regular, {FreeLabel{ScaleNoteAt, 0, 0, "1 : 1.5"}});
}

void LateralEdgesInPlan() {
    Select(OutlinePen);
    for (int i : {BaseA, BaseC, BaseB}) d.Line(i, Apex);
    VertexDots(d, {BaseA, BaseC, BaseB, Apex});
    Names(d, ApexPlanName);
    Text11_13Page3();
}

void ApothemOfFace() {
    Select(ApothemPen);
    d.Line(Apex, MiddleOfBC);
    d.Line(MiddleOfBC, ApothemEnd);
    VertexDots(d, {Apex, ApothemEnd, MiddleOfBC});
    BarOver(ApothemEndBar);
    Names(d, ApothemEndName);
    d.Labels(16, Times, Regular, MiddleOfBCName);
}

void PerpendicularToBC() {
    d.Line(MarkPen, PerpendicularStart, PerpendicularEnd);
    d.Line(TurningPen, ApothemEnd, TurnedApothemEnd);
    VertexDots(d, {BaseB, TurnedApothemEnd, ApothemEnd});
    BarOver(TurnedApothemEndBar);
    Names(d, TurnedApothemEndName);
}

void ApothemTurned() {
    Select(ApothemPen);
    d.Arc(d.Stored(BaseB), ApothemLength(), ApothemLength(), d.Stored(TurnedApex), d.Stored(TurnedApothemEnd),
          BoxCut::AtDesignSums);
    d.Line(TurningPen, Apex, TurnedApex);
    VertexDots(d, {TurnedApex, Apex, TurnedApothemEnd});
    BarOver(TurnedApexBar);
    Names(d, TurnedApexName);
}

void FootOfHeight() {
    d.Line(ErasingPen, Apex, TurnedApex);
    d.Line(TurningPen, Apex, HeightFoot);
    d.Line(HeightPen, HeightFoot, TurnedApex);
    VertexDots(d, {TurnedApex, Apex});
    Height(d, PlanHeightName);
}

// B' stands over the middle of A'C', so the front view shows B'' there.
void FrontOfBase() {
    front.Line(OutlinePen, BaseA, BaseC);
    VertexDots(front, {BaseA, BaseC, BaseMiddle});
    Names(front, BaseFrontNames);
}

void HeightInFront() {
    front.Line(HeightPen, BaseMiddle, Apex);
    VertexDots(front, {BaseMiddle});
    Height(front, FrontHeightName);
}

void FrontEdges() {
    front.Path(OutlinePen, {BaseA, Apex, BaseC});
    VertexDots(front, {BaseA, BaseC, Apex});
    Names(front, ApexFrontName);
}

void ThirdFrontEdge() {
    front.Line(OutlinePen, BaseMiddle, Apex);
    VertexDots(front, {Apex, BaseMiddle});
}

// clang-format off
const StepRoutine Steps[] = {
    Given, ApexImages, FoldLines, VerticesAB, ApexS, NamesAB, BaseTriangle, LateralEdgesInPlan, ApothemOfFace, PerpendicularToBC, ApothemTurned, FootOfHeight, FrontOfBase, HeightInFront, FrontEdges,
    ThirdFrontEdge,
};
// clang-format on

}  // namespace

void Illustration11_13() { RunStep(Steps); }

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
MORLIN_PAGE("11.13", Page1);

const TextLine Page2Lines[] = {
    {440, 85, "Заметим, что в подобном параллелограмме"},
    {430, 105, "большая сторона вдвое больше меньшей,"},
    {430, 125, "и он делится на четыре правильных"},
    {430, 145, "треугольника."},
    {440, 165, "Значит, параллелограмм — развёртка"},
    {430, 185, "тетраэдра, рёбра которого равны"},
    {430, 205, "меньшей стороне."},
    {440, 225, "Основанием можно считать любой"},
    {430, 245, "из треугольников, например"},
    {430, 265, "треугольник ABC."},
};
const PageDescription Page2 = {.height = Body11,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .rule = {430, 78, ThinPen(DarkBlue)}};
MORLIN_PAGE("11.13", Page2);

}  // namespace

void Text11_13Page1() { PrintPage(Page1); }

void Text11_13Page2() { PrintPage(Page2); }

namespace {

const TextLine Page3Lines[] = {
    {440, 290, "Чтобы найти высоту тетраэдра, используем"},
    {430, 310, "положение вершины S, совмещённой с пл."},
};
const PageDescription Page3 = {.height = Body11,
                               .colour = FirebrickText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("11.13", Page3);

}  // namespace

void Text11_13Page3() { PrintPage(Page3); }
