// Illustration 10.12: the line of intersection of an oblique circular cone
// and a vertical elliptic cylinder by planes through the cone's vertex
// parallel to the cylinder's generators, here horizontally projecting
// planes: each cuts the cone along a generator and the cylinder along
// vertical generators, which cross in points of the line.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"
#include "kit/geometry.h"
#include "kit/space.h"

#include <cmath>
#include <utility>

namespace {

// ---------------------------------------------------------------- givens
// The projection axis x; the cone's vertex S (its plan on the plan axis)
// and its base circle on the horizontal plane, about a centre on the plan
// axis; the vertical elliptic cylinder: its plan ellipse, standing on the
// horizontal plane, and its top.
constexpr double AxisY = 275, AxisRightEnd = 430, PlanAxisY = 425;
constexpr Pt3 ApexGiven = {50, PlanAxisY, 25};
constexpr Pt3 BaseCentreGiven = {230, PlanAxisY, AxisY};
constexpr double BaseRadius = 120;
constexpr Pt3 CylinderCentreGiven = {250, PlanAxisY, AxisY};
constexpr double CylinderA = 130, CylinderB = 110, CylinderTopZ = 35;
// The second plane shown turns from the first by this share of its slope;
// the dense family's planes have slopes FirstPlaneSlope * (1 - n / 145),
// reached by repeated subtraction, until the cone's foot passes the mirror
// point of B'.
constexpr double SecondPlaneTurn = 0.075;
constexpr int DenseDivisions = 145;
// The centre lines run past the outlines they cross: the plan axis this
// far left of S' and right of the base, the upright ones above and below.
constexpr double OverhangLeft = 10, OverhangRight = 5, OverhangAbove = 8, OverhangBelow = 5;

constexpr Pen HiddenPen = DashedPen(Blue);
constexpr Pen OutlinePen = ThickPen(DarkBlue);
constexpr Pen LinkPen = ThinPen(DarkGreen);
constexpr Pen FirstPlanePen = ThinPen(Teal), SecondPlanePen = ThickPen(Teal);
constexpr Pen FootPen = ThinPen(Teal);  // the white dot of a plane's foot
constexpr Pen LeaderPen = ThinPen(Black);
constexpr Pen ErasingPen = ThinPen(White), ErasingThickPen = ThickPen(White);
// The picture is cleared up to its page for the finished line.
constexpr double PageLeftX = 460;
// The names of points, and the smaller names of the planes' feet.
constexpr double NameHeight = 20, FootNameHeight = 16;

}  // namespace

namespace cone_and_elliptic_cylinder {

PointTable<Branch2.End()> P;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// A plane through S of slope k in the plan: where its cone generator
// leaves the base, and where it cuts the cylinder's plan ellipse.
struct PlaneCut {
    Pt3 coneFoot, cylinder1, cylinder2;
};
PlaneCut PlaneThroughApex(double k) {
    const Pt apex = plan.Stored(Apex);
    const Pt foot = LineMeetsCircle(plan.Stored(BaseCentre), BaseRadius, apex, k).b;
    const Crossings cylinder = LineMeetsEllipse(plan.Stored(CylinderCentre), CylinderA, CylinderB, apex, k);
    return {FromProjection(foot, Projection::Plan, AxisY), FromProjection(cylinder.a, Projection::Plan, 0),
            FromProjection(cylinder.b, Projection::Plan, 0)};
}
// The cylinder's generator through `on` (a point of its plan ellipse) at
// the height where the plane's cone generator crosses it.
Pt3 OnConeGenerator(const PlaneCut& cut, Pt3 on) { return {on.x, on.y, PointAtX(P[Apex], cut.coneFoot, on.x).z}; }

void Construct() {
    P[Apex] = ApexGiven;
    P[BaseCentre] = BaseCentreGiven;
    P[BaseLeft] = BaseCentreGiven - Pt3{BaseRadius, 0, 0};
    P[BaseRight] = BaseCentreGiven + Pt3{BaseRadius, 0, 0};
    const Crossings contour = EllipseTangentsFromPoint(plan.Stored(BaseCentre), BaseRadius, BaseRadius,
                                                       plan.Stored(Apex));
    P[Tangent1] = FromProjection(contour.a, Projection::Plan, AxisY);
    P[Tangent2] = FromProjection(contour.b, Projection::Plan, AxisY);
    P[CylinderCentre] = CylinderCentreGiven;
    P[CylinderTop] = Pt3{CylinderCentreGiven.x, CylinderCentreGiven.y, CylinderTopZ};
    P[CylinderLeftFoot] = CylinderCentreGiven - Pt3{CylinderA, 0, 0};
    P[CylinderRightFoot] = CylinderCentreGiven + Pt3{CylinderA, 0, 0};
    P[CylinderLeftTop] = Pt3{P[CylinderLeftFoot].x, CylinderCentreGiven.y, CylinderTopZ};
    P[CylinderRightTop] = Pt3{P[CylinderRightFoot].x, CylinderCentreGiven.y, CylinderTopZ};
    // A, where the cylinder's left contour generator meets the cone's
    // right contour generator in the front.
    P[A] = PointAtX(P[Apex], P[BaseRight], P[CylinderLeftFoot].x);
    // B, where the base circle meets the cylinder's ellipse; an ellipse that
    // is a circle (count -1) is met as the circle of radius CylinderA.  With
    // no crossing, B is the cylinder's right contour point on the cone.
    Crossings baseCut = EllipseMeetsCircle(plan.Stored(CylinderCentre), CylinderA, CylinderB, BaseCentreGiven.x,
                                           BaseRadius);
    if (baseCut.count == -1)
        baseCut = CircleMeetsCircle(plan.Stored(CylinderCentre), CylinderA, plan.Stored(BaseCentre), BaseRadius);
    if (baseCut.count != 0) P[B] = FromProjection(baseCut.a, Projection::Plan, AxisY);
    else P[B] = PointAtX(P[Apex], P[BaseRight], P[CylinderRightFoot].x);
    P[BMirror] = FromProjection(MirrorInLevel(plan.Stored(B), ApexGiven.y), Projection::Plan, P[B].z);
    // The first plane touches the cylinder at C.
    const Pt c = EllipseTangentsFromPoint(plan.Stored(CylinderCentre), CylinderA, CylinderB, plan.Stored(Apex)).b;
    const double firstPlaneSlope = Slope(plan.Stored(Apex), c);
    const PlaneCut first = PlaneThroughApex(firstPlaneSlope);
    P[FirstFoot] = first.coneFoot;
    P[C] = OnConeGenerator(first, FromProjection(c, Projection::Plan, 0));
    const PlaneCut second = PlaneThroughApex(firstPlaneSlope - SecondPlaneTurn * firstPlaneSlope);
    P[SecondFoot] = second.coneFoot;
    P[SecondPoint1] = OnConeGenerator(second, second.cylinder1);
    P[SecondPoint2] = OnConeGenerator(second, second.cylinder2);
    // The dense family, to A on the first branch and B on the second.
    P[Branch1(0)] = P[Branch2(0)] = P[C];
    const double slopeStep = firstPlaneSlope / DenseDivisions;
    double slope = firstPlaneSlope - slopeStep;
    int j = 1;
    for (int n = 1; n < DenseDivisions && j < BranchRoom - 1; ++n) {
        const PlaneCut cut = PlaneThroughApex(slope);
        if (cut.coneFoot.y < P[BMirror].y) break;
        P[Branch1(j)] = OnConeGenerator(cut, cut.cylinder1);
        P[Branch2(j)] = OnConeGenerator(cut, cut.cylinder2);
        slope -= slopeStep;
        ++j;
    }
    P[Branch1(j)] = P[A];
    P[Branch2(j)] = P[B];
}

}  // namespace

// How many points each branch has: its entries up to the one that holds
// its end A, where Construct closes the dense family.
int BranchPoints() {
    const auto isA = [](const Pt3& p) { return p.x == P[A].x && p.y == P[A].y && p.z == P[A].z; };
    int n = 1;
    while (n < BranchRoom && !isA(P[Branch1(n - 1)])) ++n;
    return n;
}

}  // namespace cone_and_elliptic_cylinder

using namespace cone_and_elliptic_cylinder;

namespace {

const TextLine MethodLines[] = {
    {495, 20, "Для  построения линии  пересечения"},
    {470, 40, "конуса  и  цилиндра  используют  вспо-"},
    {470, 60, "могательные  секущие  плоскости,  про-"},
    {470, 80, "ходящие  через  вершину  конуса  па-"},
    {470, 100, "раллельно  образующим  цилиндра.  В"},
    {470, 120, "данном  случае  это  горизонтально"},
    {470, 140, "проецирующие  плоскости."},
};
// clang-format off
const TextLine StepsLines[] = {
    {495, 165, "Проводим  горизонтальный след  се-"},
    {470, 185, "кущей  плоскости,  затем  фронталь-"},
    {470, 205, "ную  проекцию  образующей,  по  кото-"},
    {470, 225, "рой  плоскость  пересекает  конус,  и"},
    {470, 245, "образующие,  по  которым  она  пересе-"},
    {470, 265, "кает  цилиндр.  Точки  пересечения"},
    {470, 285, "этих  образующих  –  точки  искомой"},
    {470, 305, "линии."},
};
// clang-format on
const PageDescription MethodPage = {.height = PageBody,
                                    .colour = BlackText,
                                    .lines = MethodLines,
                                    .setsTextFontHeight = true};
const PageDescription StepsPage = {.height = PageBody,
                                   .colour = BlackText,
                                   .lines = StepsLines,
                                   .setsTextFontHeight = true};
MORLIN_PAGE("10.12", MethodPage);
MORLIN_PAGE("10.12", StepsPage);

}  // namespace

void Text10_12Page1() { PrintPage(MethodPage); }
void Text10_12Page2() { PrintPage(StepsPage); }

namespace {

// -------------------------------------------------------------- labels
const LabelInView ApexNames[] = {{&plan, {Apex, -10, -20, "S'"}}, {&front, {Apex, -10, -20, "S''"}}};
const LabelInView ANames[] = {{&front, {A, 7, -20, "A''"}}, {&plan, {A, 7, -20, "A'"}}};
const TableLabel BPlanNames[] = {{B, 10, -15, "B'"}, {BMirror, 10, 2, "B'"}};
const TableLabel BFrontName[] = {{B, 8, -20, "B''"}};
const TableLabel CFrontName[] = {{C, -27, 0, "C''"}};
const TableLabel CPlanName[] = {{C, -47, 11, "C'"}};
const TableLabel FirstFootPlanName[] = {{FirstFoot, 2, 2, "1'"}};
const TableLabel FirstFootFrontName[] = {{FirstFoot, 5, 3, "1''"}};
// The bar over the name of B's image across the plan axis; the leader
// from C' to its name.
constexpr double BBarFrom = 10, BBarTo = 24, BBarDrop = -15;
constexpr Pt CLeaderBend = {-30, 30}, CLeaderEnd = {-50, 30};
// The white boxes that take back the names 1' and 1'', as corners' offsets
// from the foot's views.
struct NameBox {
    const View* view;
    Pt from, to;
};
const NameBox FirstFootNameBoxes[] = {{&front, {5, -2}, {17, 18}}, {&plan, {2, -3}, {14, 17}}};

// ------------------------------------------------------------ drawing parts
// A branch of the line through its points in the front, in the pen in force.
void BranchPath(PointFamily branch) { front.Path(PointFamily{branch(0), BranchPoints()}); }

// The red dots of the key points.
void KeyDots() {
    front.Dot(C, Red);
    front.Dot(B, Red);
    front.Dot(A, Red);
    plan.Dot(A, Red);
    plan.Dot(C, Red);
    plan.Dot(B, Red);
    plan.Dot(BMirror, Red);
}

// The cone and the cylinder in both views, with the axis x when it is drawn
// first.
void DrawFigure(bool withAxis) {
    if (withAxis) front.ProjectionAxis(AxisY, AxisRightEnd);
    Select(AxisPen);
    plan.Line(plan.Stored(Apex) + Pt{-OverhangLeft, 0}, plan.Stored(BaseRight) + Pt{OverhangRight, 0});
    for (const auto& [centre, half] : {std::pair{BaseCentre, BaseRadius}, std::pair{CylinderCentre, CylinderB}}) {
        const Pt c = plan.Stored(centre);
        plan.Line(Pt{c.x, c.y - half} + Pt{0, -OverhangAbove}, Pt{c.x, c.y + half} + Pt{0, OverhangBelow});
    }
    front.Line(front.Stored(CylinderTop) + Pt{0, -OverhangAbove}, front.Stored(CylinderCentre) + Pt{0, OverhangBelow});
    front.Line(Apex, BaseCentre);
    const double tangentSlope = plan.Slope(BaseCentre, Tangent1), slopeToB = plan.Slope(BaseCentre, B);
    const Pt baseCentre = plan.Stored(BaseCentre);
    Select(HiddenPen);
    plan.Arc(baseCentre, BaseRadius, tangentSlope, -tangentSlope, SecondToSecond);
    plan.Arc(baseCentre, BaseRadius, -slopeToB, slopeToB, FirstToFirst);
    front.Line(A, CylinderLeftFoot);
    front.Line(A, BaseRight);
    Select(OutlinePen);
    plan.Ellipse(CylinderCentre, CylinderA, CylinderB);
    plan.Line(Apex, Tangent1);
    plan.Line(Apex, Tangent2);
    plan.Arc(baseCentre, BaseRadius, -tangentSlope, -slopeToB, SecondToFirst);
    plan.Arc(baseCentre, BaseRadius, slopeToB, tangentSlope, FirstToSecond);
    front.Line(Apex, A);
    front.Path({A, CylinderLeftTop, CylinderRightTop, CylinderRightFoot});
    front.Line(BaseLeft, Apex);
    front.Line(BaseLeft, CylinderRightFoot);
}

void GivenConeAndCylinder() {
    Construct();
    SetCaption("10.12  Цилиндр  и  конус");
    DrawFigure(true);
    SelectTextColour(BlackText);
    LabelsInViews(NameHeight, Times, Italic, ApexNames);
    Text10_12Page1();
}

void PointAViews() {
    front.Dot(A, Red);
    plan.Dot(A, Red);
    LabelsInViews(NameHeight, Times, Italic, ANames);
}

void PointBPlan() {
    plan.Dot(B, Red);
    plan.Dot(BMirror, Red);
    plan.Labels(NameHeight, Times, Italic, BPlanNames);
    plan.LabelBar(B, BBarFrom, BBarTo, BBarDrop);
}

// Twice: the link drawn with the label B'', then erased.
void PointBLink() {
    const bool drawn = StepRepeat() == 0;
    LineBetweenViews(drawn ? LinkPen : ErasingPen, plan, BMirror, front, B);
    front.Dot(B, Red);
    plan.Dot(B, Red);
    plan.Dot(BMirror, Red);
    if (drawn) front.Labels(NameHeight, Times, Italic, BFrontName);
}

void FirstPlaneInPlan() {
    plan.Line(FirstPlanePen, Apex, FirstFoot);
    plan.Dots(FootPen, ColorBrush(White), {FirstFoot});
    const Pt c = plan.Stored(C);
    plan.Path(LeaderPen, {c, c + CLeaderBend, c + CLeaderEnd});
    plan.Dot(C, Red);
    plan.Labels(NameHeight, Times, Regular, CPlanName);
    plan.Labels(FootNameHeight, Times, Regular, FirstFootPlanName);
    Text10_12Page2();
}

void GeneratorFootFront() {
    LineBetweenViews(LinkPen, plan, FirstFoot, front, FirstFoot);
    front.Line(FirstPlanePen, FirstFoot, Apex);
    front.Dots(FootPen, ColorBrush(White), {FirstFoot});
    plan.Dots(FootPen, ColorBrush(White), {FirstFoot});
    front.Labels(FootNameHeight, Times, Regular, FirstFootFrontName);
}

void PointCFront() {
    LineBetweenViews(LinkPen, plan, C, front, C);
    front.Dot(C, Red);
    plan.Dot(C, Red);
    front.Labels(NameHeight, Times, Regular, CFrontName);
}

void FirstPlaneErased() {
    for (const NameBox& box : FirstFootNameBoxes) {
        const Pt foot = box.view->Stored(FirstFoot);
        box.view->WhiteBox(foot + box.from, foot + box.to);
    }
    Select(ErasingPen);
    front.Line(FirstFoot, Apex);
    plan.Line(Apex, FirstFoot);
    LineBetweenViews(plan, FirstFoot, front, FirstFoot);
    LineBetweenViews(plan, C, front, C);
    front.Dots(ErasingPen, ColorBrush(White), {FirstFoot});
    plan.Dots(ErasingPen, ColorBrush(White), {FirstFoot});
    DrawFigure(false);
    KeyDots();
}

void NextPlaneInPlan() {
    plan.Line(SecondPlanePen, Apex, SecondFoot);
    plan.Dots(FootPen, ColorBrush(White), {SecondFoot});
}

void NextGeneratorFront() {
    LineBetweenViews(LinkPen, plan, SecondFoot, front, SecondFoot);
    front.Line(SecondPlanePen, Apex, SecondFoot);
    front.Dots(FootPen, ColorBrush(White), {SecondFoot});
    plan.Dots(FootPen, ColorBrush(White), {SecondFoot});
}

void CylinderPointsOfPlane() {
    plan.Dot(SecondPoint1, Red);
    plan.Dot(SecondPoint2, Red);
}

void CurvePointsOfPlane() {
    for (int point : {SecondPoint1, SecondPoint2}) LineBetweenViews(LinkPen, plan, point, front, point);
    for (int point : {SecondPoint1, SecondPoint2}) front.Dot(point, Red);
    for (int point : {SecondPoint1, SecondPoint2}) plan.Dot(point, Red);
}

void PlaneErased() {
    Select(ErasingThickPen);
    Select(ColorBrush(White));
    LineBetweenViews(plan, SecondFoot, front, SecondFoot);
    for (int point : {SecondPoint1, SecondPoint2}) LineBetweenViews(plan, point, front, point);
    front.Line(Apex, SecondFoot);
    plan.Line(Apex, SecondFoot);
    plan.Dots({SecondPoint1, SecondPoint2, SecondFoot});
    front.Dots({SecondFoot});
    DrawFigure(false);
    for (int point : {SecondPoint1, SecondPoint2}) front.Dot(point, Red);
    KeyDots();
    front.Labels(NameHeight, Times, Regular, CFrontName);
}

void DensePlanes() {
    Select(OutlinePen);
    BranchPath(Branch1);
    BranchPath(Branch2);
    KeyDots();
    for (int point : {SecondPoint1, SecondPoint2}) front.Dot(point, Red);
}

void LineWithVisibility() {
    ClearUpToPage(PageLeftX, 0);
    DrawFigure(false);
    Select(OutlinePen);
    BranchPath(Branch1);
    BranchPath(Branch2);
    const double slopeToB = plan.Slope(B, CylinderCentre);
    plan.Arc(plan.Stored(CylinderCentre), CylinderA, CylinderB, slopeToB, -slopeToB, FirstToSecond);
    LabelsInViews(NameHeight, Times, Italic, ApexNames);
}

// clang-format off
const StepRoutine Steps[] = {
    GivenConeAndCylinder, PointAViews, PointBPlan, PointBLink, PointBLink, FirstPlaneInPlan, GeneratorFootFront,
    PointCFront, FirstPlaneErased, NextPlaneInPlan, NextGeneratorFront, CylinderPointsOfPlane, CurvePointsOfPlane,
    PlaneErased, DensePlanes, LineWithVisibility,
};
// clang-format on

}  // namespace

void Illustration10_12() { RunStep(Steps); }
