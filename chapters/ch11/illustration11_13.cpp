// Illustration 11.13: the projections of a pyramid built from its complete
// development, a parallelogram with a 60-degree corner whose long side is
// twice the short one: four regular triangles, the development of a regular
// tetrahedron.  The base is drawn at the scale 1 : 1.5, the apex projects to
// the base's centroid, and the height comes from the true apothem of a
// face, the apex turned down into the horizontal plane.  All points are
// design units, scaled at each drawing call.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The remark of the last page: red (160, 0, 0).
constexpr COLORREF RemarkRed = 160;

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

// Entry i as the plan shows it, as the front view shows it, and entry i
// set to a point of the plan.
Pt PlanOf(int i) {
    const Pt3 p = P[i];
    return {p.x, p.y};
}
Pt FrontOf(int i) {
    const Pt3 p = P[i];
    return {p.x, p.z};
}
void Put(int i, Pt p) { P[i] = {p.x, p.y}; }

// A label of a design point: the offset is added in design units and the
// sum scaled.
FreeLabel Tag(const Pt& at, double dx, double dy, const char* text) { return {at + Pt{dx, dy}, 0, 0, text}; }
FreeLabel Tag(int i, double dx, double dy, const char* text) { return Tag(PlanOf(i), dx, dy, text); }
FreeLabel FrontTag(int i, double dx, double dy, const char* text) { return Tag(FrontOf(i), dx, dy, text); }
void BarOverLabel(int i, double x1, double y, double x2) {
    const Pt p = PlanOf(i);
    d.Line(ThinPen(Black), Pt{p.x + x1, p.y + y}, Pt{p.x + x2, p.y + y});
}
void ArcTo(int centre, double r, int from, int to) {
    d.Arc(PlanOf(centre), r, r, PlanOf(from), PlanOf(to), BoxCut::AtDesignSums);
}

// ---------------------------------------------------------- construction
Pt CirclesMeet(const Pt& a, const Pt& b, double r) {
    const Crossings circleCrossings = CircleMeetsCircle(a, r, b, r);
    if (circleCrossings.count == 0) return a;
    return {circleCrossings.a.x, circleCrossings.a.y};
}
Pt OnCircleThrough(const Pt& centre, double r, const Pt& through, double k, bool larger) {
    const Crossings rimCrossings = LineMeetsCircle(centre, r, through, k);
    if (rimCrossings.count == 0) return centre;
    return larger ? Pt{rimCrossings.b.x, rimCrossings.b.y} : Pt{rimCrossings.a.x, rimCrossings.a.y};
}

// The apothem of a face (the height of the base triangle) and the slope of
// B'C' in the plan.
double ApothemLength() { return P[BaseB].y - P[BaseMiddle].y; }
double SlopeOfBC() { return d.Slope(BaseC, BaseB); }

// A face is an equilateral triangle: its sides meet at FaceAngle.
constexpr double FaceAngle = Pi / 3;

// The development, then the views from it: the base a regular triangle on
// A'C', the apex over its centroid, the apothem K'' turned about B' onto the
// perpendicular to B'C', the apex S'' turned with it on the line through S'
// parallel to B'C', and the height the distance from S'' to that line's
// foot on the perpendicular.
void Construct() {
    const double cosine = std::cos(FaceAngle), s = std::sin(FaceAngle);
    constexpr double e = DevelopmentEdge, share = AngleMarkRadius / DevelopmentEdge;
    Put(A, DevelopmentCorner);
    Put(B, Pt{PlanOf(A).x + e * cosine, PlanOf(A).y + e * s});
    Put(FarA, Pt{PlanOf(A).x + 2 * e, PlanOf(A).y});
    Put(FarB, Pt{PlanOf(B).x + 2 * e, PlanOf(B).y});
    Put(C, Pt{PlanOf(FarA).x - e, PlanOf(FarA).y});
    Put(S, Pt{PlanOf(FarB).x - e, PlanOf(FarB).y});
    Put(AngleArcStart, Pt{PlanOf(FarB).x - AngleMarkRadius, PlanOf(FarB).y});
    d.Set(AngleArcEnd, Pt{(1 - share) * PlanOf(FarA).x + share * PlanOf(FarB).x,
                          (1 - share) * PlanOf(FarA).y + share * PlanOf(FarB).y});
    Put(SignOnBA, Pt{PlanOf(B).x - RightAngleSide * cosine, PlanOf(B).y - RightAngleSide * s});
    Put(SignOnFold, Pt{PlanOf(B).x + RightAngleSide * s, PlanOf(B).y - RightAngleSide * cosine});
    Put(SignCorner, Pt{PlanOf(SignOnFold).x - RightAngleSide * cosine, PlanOf(SignOnFold).y - RightAngleSide * s});
    Put(SignDot, Pt{(PlanOf(SignOnBA).x + PlanOf(SignOnFold).x) / 2, (PlanOf(SignOnBA).y + PlanOf(SignOnFold).y) / 2});

    P[BaseMiddle] = Pt3{BaseSideMiddle.x, BaseSideMiddle.y, FrontY};
    P[BaseA] = Pt3{BaseSideMiddle.x - BaseEdge / 2, BaseSideMiddle.y, FrontY};
    P[BaseC] = Pt3{BaseSideMiddle.x + BaseEdge / 2, BaseSideMiddle.y, FrontY};
    const Pt b = CirclesMeet(PlanOf(BaseA), PlanOf(BaseC), BaseEdge);
    P[BaseB] = Pt3{b.x, b.y, FrontY};
    Put(Apex, Pt{PlanOf(BaseMiddle).x, (2 * PlanOf(BaseMiddle).y + PlanOf(BaseB).y) / 3});
    Put(MiddleOfBC, Pt{(PlanOf(BaseC).x + PlanOf(BaseB).x) / 2, (PlanOf(BaseC).y + PlanOf(BaseB).y) / 2});
    Put(ApothemEnd, Pt{2 * PlanOf(MiddleOfBC).x - PlanOf(BaseA).x, 2 * PlanOf(MiddleOfBC).y - PlanOf(BaseA).y});
    const double apothem = ApothemLength(), normal = -1 / SlopeOfBC();
    Put(PerpendicularStart,
        OnCircleThrough(PlanOf(BaseB), apothem + PerpendicularOverhang, PlanOf(BaseB), normal, false));
    Put(PerpendicularEnd, OnCircleThrough(PlanOf(BaseB), apothem + PerpendicularOverhang, PlanOf(BaseB), normal, true));
    Put(TurnedApothemEnd, OnCircleThrough(PlanOf(BaseB), apothem, PlanOf(BaseB), normal, true));
    Put(TurnedApex, OnCircleThrough(PlanOf(BaseB), apothem, PlanOf(Apex), SlopeOfBC(), false));
    Put(HeightFoot, Meet(PlanOf(Apex), SlopeOfBC(), PlanOf(BaseB), normal));
    P[Apex].z = FrontY -
                std::hypot(PlanOf(TurnedApex).x - PlanOf(HeightFoot).x, PlanOf(TurnedApex).y - PlanOf(HeightFoot).y);
}

// ------------------------------------------------------------- the steps
void Development() {
    Select(ThickPen(DarkBlue));
    d.Path({A, B, FarB, FarA, A});
    d.Line(B, FarA);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    ArcTo(FarB, AngleMarkRadius, AngleArcEnd, AngleArcStart);
    d.Path({SignOnBA, SignCorner, SignOnFold});
    d.Dots({PlanOf(SignDot)}, 2);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Regular, {Tag(FarB, -AngleMarkRadius - 20, -22, "60")});
    d.Circle(Pt{PlanOf(FarB).x - AngleMarkRadius - 1, PlanOf(FarB).y - 19}, 2.5);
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
    d.Path(DashDotDotPen(Black), {B, C, S, FarA});
    d.Dots(ThinPen(Red), ColorBrush(Red), {C, S}, 2);
}

void VerticesAB() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    d.Labels(20, Times, Italic, {Tag(A, -5, -22, "A"), Tag(B, -5, 4, "B"), Tag(C, -5, -22, "C")});
}

void ApexS() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {FarA, FarB});
    d.Labels(20, Times, Italic, {Tag(S, -5, 4, "S")});
}

void NamesAB() { d.Labels(20, Times, Italic, {Tag(FarB, -5, 4, "B"), Tag(FarA, -5, -22, "A")}); }

void BaseTriangle() {
    d.Path(ThickPen(DarkBlue), {BaseA, BaseC, BaseB, BaseA});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BaseA, BaseC, BaseB});
    d.Labels(20, Times, Italic, {Tag(BaseA, -20, -10, "A'"), Tag(BaseB, -8, 4, "B'"), Tag(BaseC, 8, -8, "C'")});
    d.Labels(23, Times, Regular, {Tag(Pt{20, 20}, 0, 0, "1 : 1.5")});
}

void LateralEdgesInPlan() {
    Select(ThickPen(DarkBlue));
    for (int i : {BaseA, BaseC, BaseB}) d.Line(i, Apex);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BaseA, BaseC, BaseB, Apex});
    d.Labels(20, Times, Italic, {Tag(Apex, -6, -24, "S'")});
    Text11_13Page3();
}

void ApothemOfFace() {
    Select(ThickPen(Teal));
    d.Line(Apex, MiddleOfBC);
    d.Line(MiddleOfBC, ApothemEnd);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Apex, ApothemEnd, MiddleOfBC});
    BarOverLabel(ApothemEnd, -5, -23, 10);
    d.Labels(20, Times, Italic, {Tag(ApothemEnd, -5, -23, "K'")});
    d.Labels(16, Times, Regular, {Tag(MiddleOfBC, 10, -10, "1'")});
}

void PerpendicularToBC() {
    d.Line(ThinPen(Black), PerpendicularStart, PerpendicularEnd);
    d.Line(ThickPen(Green), ApothemEnd, TurnedApothemEnd);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BaseB, TurnedApothemEnd, ApothemEnd});
    BarOverLabel(TurnedApothemEnd, 0, 9, 18);
    d.Labels(20, Times, Italic, {Tag(TurnedApothemEnd, 0, 9, "K''")});
}

void ApothemTurned() {
    Select(ThickPen(Teal));
    ArcTo(BaseB, ApothemLength(), TurnedApex, TurnedApothemEnd);
    d.Line(ThickPen(Green), Apex, TurnedApex);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {TurnedApex, Apex, TurnedApothemEnd});
    BarOverLabel(TurnedApex, -15, 7, 3);
    d.Labels(20, Times, Italic, {Tag(TurnedApex, -15, 7, "S''")});
}

void FootOfHeight() {
    d.Line(ThickPen(White), Apex, TurnedApex);
    d.Line(ThickPen(Green), Apex, HeightFoot);
    d.Line(ThickPen(Red), HeightFoot, TurnedApex);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {TurnedApex, Apex});
    d.Labels(22, Times, Italic, {Tag(TurnedApex, 0, -55, "h")});
    d.Labels(15, Times, Regular, {Tag(TurnedApex, 10, -45, "1")});
}

// B' stands over the middle of A'C', so the front view shows B'' there.
void FrontOfBase() {
    front.Line(ThickPen(DarkBlue), BaseA, BaseC);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {BaseA, BaseC, BaseMiddle});
    front.Labels(20, Times, Italic,
                 {FrontTag(BaseA, -5, 4, "A''"), FrontTag(BaseMiddle, -5, 4, "B''"), FrontTag(BaseC, -15, 4, "C''")});
}

void HeightInFront() {
    front.Line(ThickPen(Red), BaseMiddle, Apex);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {BaseMiddle});
    front.Labels(22, Times, Italic, {FrontTag(BaseMiddle, 7, -40, "h")});
    front.Labels(15, Times, Regular, {FrontTag(BaseMiddle, 17, -30, "1")});
}

void FrontEdges() {
    front.Path(ThickPen(DarkBlue), {BaseA, Apex, BaseC});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {BaseA, BaseC, Apex});
    front.Labels(20, Times, Italic, {FrontTag(Apex, -6, -22, "S''")});
}

void ThirdFrontEdge() {
    front.Line(ThickPen(DarkBlue), BaseMiddle, Apex);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Apex, BaseMiddle});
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
                               .colour = RemarkRed,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("11.13", Page3);

}  // namespace

void Text11_13Page3() { PrintPage(Page3); }
