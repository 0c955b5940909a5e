// Illustration 10.12: the line of intersection of an oblique circular cone
// and a vertical elliptic cylinder by planes through the cone's vertex
// parallel to the cylinder's generators, here horizontally projecting
// planes: each cuts the cone along a generator and the cylinder along
// vertical generators, which cross in points of the line.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace ill10_12 {
// The vertical elliptic cylinder: its plan ellipse and its top in the front
// view.
double CylinderCentreX = 0, CylinderCentreY = 0, CylinderA = 0, CylinderB = 0, CylinderTopY = 0;
// A'' (its front y), B (plan, its mirror image, front) with the slope to B'
// from the base centre, and C', where the first plane touches the cylinder.
double PointAFrontY = 0, PointBX = 0, PointBPlanY = 0, PointBMirrorY = 0, PointBFrontY = 0, SlopeToB = 0;
Pt PointC{};
std::array<Pt, BranchRoom> Branch1, Branch2;
int CurvePoints = 0;
}  // namespace ill10_12

using namespace ill10_12;

namespace {

void SetUpFigure();
void SolveKeyPoints();
void DrawFigure(int mode);

// Every point, length and radius of the figure is in design units; the kit
// scales them when it draws.
const View d(DesignUnits);
// The projection axis x: its height.
double AxisY = 0;

// The front views of the two points the plane shown last gives (on its
// first and second cylinder generator): kept while the dense
// family solves further planes.
Pt Front1{}, Front2{};

// The cone: its vertex S (x, front y; plan y PlanAxisY), its base circle in
// the plan, the plan tangents from S' to it and their slope.
double ApexX = 0, ApexFrontY = 0, BaseCentreX = 0, PlanAxisY = 0, BaseRadius = 0;
Pt Tangent1{}, Tangent2{};
double TangentSlope = 0;
// The plane solved last: its slope in the plan (the first plane's, and the
// step between planes), where its cone generator leaves the base, the front
// slope of that generator, and its two cylinder generators.
double FirstPlaneSlope = 0, PlaneSlope = 0, PlaneSlopeStep = 0;
Pt ConeFoot{};
double GeneratorFrontSlope = 0;
Pt CylinderPoint1{}, CylinderPoint2{};

// The dense family: planes of slope FirstPlaneSlope * (1 - n / 145), reached by
// repeated subtraction, until the cone's foot passes the mirror point of B'.
constexpr int DenseDivisions = 145;


void LinkLine(double x, double y1, double y2) {
    Select(ThinPen(DarkGreen));
    d.Line(Pt{x, y1}, Pt{x, y2});
}

// The points of the plane through S' of slope k.
void SolvePlane(double k) {
    const Crossings coneFootCrossings = IntersectLineCircle({BaseCentreX, PlanAxisY}, BaseRadius, {ApexX, PlanAxisY},
                                                            k);
    ConeFoot = coneFootCrossings.b;
    const Crossings cylinderPoints = IntersectLineEllipse(CylinderCentreX, CylinderCentreY, CylinderA, CylinderB, ApexX,
                                                          PlanAxisY, k);
    CylinderPoint1 = cylinderPoints.a;
    CylinderPoint2 = cylinderPoints.b;
    GeneratorFrontSlope = (ApexFrontY - AxisY) / (ApexX - ConeFoot.x);
}
double FrontalYAt(double x) { return ApexFrontY + (x - ApexX) * GeneratorFrontSlope; }

double AX() { return CylinderCentreX - CylinderA; }

// A branch of the line through its CurvePoints points, each at its whole
// device pixel, in the pen in force.
void BranchPath(const std::array<Pt, BranchRoom>& branch) { d.PointPath(branch.data(), CurvePoints); }
double CFrontX() { return Branch1[0].x; }
double CFrontY() { return Branch1[0].y; }

// The red dots of the key points, C' from its copy.
void KeyDots() {
    d.RedDot(Pt{CFrontX(), CFrontY()});
    d.RedDot(Pt{PointBX, PointBFrontY});
    d.RedDot(Pt{AX(), PointAFrontY});
    d.RedDot(Pt{AX(), PlanAxisY});
    d.RedDot(PointC);
    d.RedDot(Pt{PointBX, PointBPlanY});
    d.RedDot(Pt{PointBX, PointBMirrorY});
}
void LabelCFront() { d.Labels(20, Times, Regular, {FreeLabel{{PointC.x - 27, CFrontY()}, 0, 0, "C''"}}); }
void LabelsS() {
    LabelFont(20, Times, Italic);
    d.Label({ApexX, PlanAxisY}, -10, -20, "S'");
    d.Label({ApexX, ApexFrontY}, -10, -20, "S''");
    ReleaseFont();
}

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

void SetUpFigure() {
    AxisY = 275;
    ApexX = 50, ApexFrontY = 25;
    BaseCentreX = 230, PlanAxisY = 425;
    BaseRadius = 120;
    CylinderCentreX = 250, CylinderCentreY = 425;
    CylinderA = 130, CylinderB = 110;
    CylinderTopY = 35;
}

void SolveKeyPoints() {
    const Crossings contourTangents = EllipseTangentsFromPoint(BaseCentreX, PlanAxisY, BaseRadius, BaseRadius, ApexX,
                                                               PlanAxisY);
    Tangent1 = contourTangents.a;
    Tangent2 = contourTangents.b;
    TangentSlope = (Tangent1.y - PlanAxisY) / (Tangent1.x - BaseCentreX);
    const double s = (ApexFrontY - AxisY) / (ApexX - BaseCentreX - BaseRadius);
    PointAFrontY = ApexFrontY + (AX() - ApexX) * s;
    // Where the base circle meets the cylinder's ellipse; an ellipse that is a
    // circle (count -1) is met as the circle of radius CylinderA.
    Crossings baseCut = IntersectEllipseCircle(CylinderCentreX, CylinderCentreY, CylinderA, CylinderB, BaseCentreX,
                                               BaseRadius);
    if (baseCut.count == -1)
        baseCut = IntersectCircles({CylinderCentreX, CylinderCentreY}, CylinderA, {BaseCentreX, PlanAxisY}, BaseRadius);
    if (baseCut.count != 0) {
        PointBX = baseCut.a.x;
        PointBPlanY = baseCut.a.y;
        PointBFrontY = AxisY;
        SlopeToB = (PointBPlanY - PlanAxisY) / (PointBX - BaseCentreX);
    } else {
        PointBX = CylinderCentreX + CylinderA;
        PointBPlanY = PlanAxisY;
        SlopeToB = 0;
        PointBFrontY = ApexFrontY + (CylinderCentreX + CylinderA - ApexX) * s;
    }
    PointBMirrorY = 2 * PlanAxisY - PointBPlanY;
    const Crossings cylinderContacts = EllipseTangentsFromPoint(CylinderCentreX, CylinderCentreY, CylinderA, CylinderB,
                                                                ApexX, PlanAxisY);
    CylinderPoint1 = cylinderContacts.b;
    FirstPlaneSlope = (CylinderPoint1.y - PlanAxisY) / (CylinderPoint1.x - ApexX);
    const Crossings coneFoot = IntersectLineCircle({BaseCentreX, PlanAxisY}, BaseRadius, {ApexX, PlanAxisY},
                                                   FirstPlaneSlope);
    ConeFoot = coneFoot.b;
    GeneratorFrontSlope = (ApexFrontY - AxisY) / (ApexX - ConeFoot.x);
    Branch1[0] = Branch2[0] = {CylinderPoint1.x, ApexFrontY + (CylinderPoint1.x - ApexX) * GeneratorFrontSlope};
}

void DrawFigure(int mode) {
    if (mode == 0) {
        d.ProjectionAxis(AxisY, 430);
    }
    Select(AxisPen);
    d.Line((Pt{ApexX, PlanAxisY} + Pt{-10, 0}), (Pt{BaseCentreX + BaseRadius, PlanAxisY} + Pt{5, 0}));
    d.Line((Pt{BaseCentreX, PlanAxisY - BaseRadius} + Pt{0, -8}), (Pt{BaseCentreX, PlanAxisY + BaseRadius} + Pt{0, 5}));
    d.Line((Pt{CylinderCentreX, CylinderCentreY - CylinderB} + Pt{0, -8}),
           (Pt{CylinderCentreX, CylinderCentreY + CylinderB} + Pt{0, 5}));
    d.Line((Pt{CylinderCentreX, CylinderTopY} + Pt{0, -8}), (Pt{CylinderCentreX, AxisY} + Pt{0, 5}));
    d.Line(Pt{ApexX, ApexFrontY}, Pt{BaseCentreX, AxisY});
    Select(DashedPen(Blue));
    d.CircleArc({BaseCentreX, PlanAxisY}, BaseRadius, TangentSlope, -TangentSlope, SecondToSecond);
    d.CircleArc({BaseCentreX, PlanAxisY}, BaseRadius, -SlopeToB, SlopeToB, FirstToFirst);
    d.Line(Pt{AX(), PointAFrontY}, Pt{AX(), AxisY});
    d.Line(Pt{AX(), PointAFrontY}, Pt{BaseCentreX + BaseRadius, AxisY});
    Select(ThickPen(DarkBlue));
    d.EllipseOutline({CylinderCentreX, CylinderCentreY}, CylinderA, CylinderB);
    d.Line(Pt{ApexX, PlanAxisY}, Tangent1);
    d.Line(Pt{ApexX, PlanAxisY}, Tangent2);
    d.CircleArc({BaseCentreX, PlanAxisY}, BaseRadius, -TangentSlope, -SlopeToB, SecondToFirst);
    d.CircleArc({BaseCentreX, PlanAxisY}, BaseRadius, SlopeToB, TangentSlope, FirstToSecond);
    d.Line(Pt{ApexX, ApexFrontY}, Pt{AX(), PointAFrontY});
    d.Path({{AX(), PointAFrontY},
            {AX(), CylinderTopY},
            {CylinderCentreX + CylinderA, CylinderTopY},
            {CylinderCentreX + CylinderA, AxisY}});
    d.Line(Pt{BaseCentreX - BaseRadius, AxisY}, Pt{ApexX, ApexFrontY});
    d.Line(Pt{BaseCentreX - BaseRadius, AxisY}, Pt{CylinderCentreX + CylinderA, AxisY});
}

void GivenConeAndCylinder() {
    SetCaption("10.12  Цилиндр  и  конус");
    CurvePoints = 0;
    SetUpFigure();
    SolveKeyPoints();
    DrawFigure(0);
    SelectTextColour(BlackText);
    LabelsS();
    Text10_12Page1();
}

void PointAViews() {
    d.RedDot(Pt{AX(), PointAFrontY});
    d.RedDot(Pt{AX(), PlanAxisY});
    d.Labels(20, Times, Italic, {FreeLabel{{AX(), PointAFrontY}, 7, -20, "A''"}});
    d.Labels(20, Times, Italic, {FreeLabel{{AX(), PlanAxisY}, 7, -20, "A'"}});
}

void PointBPlan() {
    d.RedDot(Pt{PointBX, PointBPlanY});
    d.RedDot(Pt{PointBX, PointBMirrorY});
    LabelFont(20, Times, Italic);
    d.Label({PointBX, PointBPlanY}, 10, -15, "B'");
    d.Label({PointBX, PointBMirrorY}, 10, 2, "B'");
    ReleaseFont();
    Select(ThinPen(Black));
    d.Line((Pt{PointBX, PointBPlanY} + Pt{10, -15}), (Pt{PointBX, PointBPlanY} + Pt{24, -15}));
}

// Twice: the link drawn with the label B'', then erased.
void PointBLink() {
    const bool drawn = StepRepeat() == 0;
    if (drawn) {
        LinkLine(PointBX, PointBMirrorY, PointBFrontY);
    } else {
        Select(ThinPen(White));
        d.Line(Pt{PointBX, PointBMirrorY}, Pt{PointBX, PointBFrontY});
    }
    d.RedDot(Pt{PointBX, PointBFrontY});
    d.RedDot(Pt{PointBX, PointBPlanY});
    d.RedDot(Pt{PointBX, PointBMirrorY});
    if (drawn) d.Labels(20, Times, Italic, {FreeLabel{{PointBX, PointBFrontY}, 8, -20, "B''"}});
}

void FirstPlaneInPlan() {
    Select(ThinPen(Teal));
    d.Line(Pt{ApexX, PlanAxisY}, ConeFoot);
    d.Dots(ThinPen(Teal), ColorBrush(White), {ConeFoot});
    Select(ThinPen(Black));
    d.Path({CylinderPoint1, CylinderPoint1 + Pt{-30, 30}, CylinderPoint1 + Pt{-50, 30}});
    d.RedDot(CylinderPoint1);
    d.Labels(20, Times, Regular, {FreeLabel{CylinderPoint1, -47, 11, "C'"}});
    d.Labels(16, Times, Regular, {FreeLabel{ConeFoot, 2, 2, "1'"}});
    Text10_12Page2();
}

void GeneratorFootFront() {
    LinkLine(ConeFoot.x, ConeFoot.y, AxisY);
    Select(ThinPen(Teal));
    d.Line(Pt{ConeFoot.x, AxisY}, Pt{ApexX, ApexFrontY});
    d.Dots(ThinPen(Teal), ColorBrush(White), {{ConeFoot.x, AxisY}, ConeFoot});
    d.Labels(16, Times, Regular, {FreeLabel{{ConeFoot.x, AxisY}, 5, 3, "1''"}});
}

void PointCFront() {
    PointC = CylinderPoint1;
    LinkLine(CylinderPoint1.x, CylinderPoint1.y, CFrontY());
    d.RedDot(Pt{CFrontX(), CFrontY()});
    d.RedDot(CylinderPoint1);
    LabelCFront();
}

void FirstPlaneErased() {
    d.WhiteBox(Pt{ConeFoot.x, AxisY} + Pt{5, -2}, Pt{ConeFoot.x, AxisY} + Pt{17, 18});
    d.WhiteBox(ConeFoot + Pt{2, -3}, ConeFoot + Pt{14, 17});
    d.Line(Pt{ConeFoot.x, AxisY}, Pt{ApexX, ApexFrontY});
    d.Line(Pt{ApexX, PlanAxisY}, ConeFoot);
    d.Line(ConeFoot, Pt{ConeFoot.x, AxisY});
    d.Line(CylinderPoint1, Pt{CylinderPoint1.x, CFrontY()});
    d.Dots({{ConeFoot.x, AxisY}}, 3);
    d.Dots({ConeFoot}, 3);
    DrawFigure(1);
    KeyDots();
    PlaneSlopeStep = 0.075 * FirstPlaneSlope;
    PlaneSlope = FirstPlaneSlope - PlaneSlopeStep;
}

void NextPlaneInPlan() {
    SolvePlane(PlaneSlope);
    Front1 = {CylinderPoint1.x, FrontalYAt(CylinderPoint1.x)};
    Front2 = {CylinderPoint2.x, FrontalYAt(CylinderPoint2.x)};
    Select(ThickPen(Teal));
    d.Line(Pt{ApexX, PlanAxisY}, ConeFoot);
    d.Dots(ThinPen(Teal), ColorBrush(White), {ConeFoot});
}

void NextGeneratorFront() {
    LinkLine(ConeFoot.x, ConeFoot.y, AxisY);
    Select(ThickPen(Teal));
    d.Line(Pt{ApexX, ApexFrontY}, Pt{ConeFoot.x, AxisY});
    d.Dots(ThinPen(Teal), ColorBrush(White), {{ConeFoot.x, AxisY}, ConeFoot});
}

void CylinderPointsOfPlane() {
    d.RedDot(CylinderPoint1);
    d.RedDot(CylinderPoint2);
}

void CurvePointsOfPlane() {
    LinkLine(CylinderPoint1.x, CylinderPoint1.y, Front1.y);
    LinkLine(CylinderPoint2.x, CylinderPoint2.y, Front2.y);
    d.RedDot(Front1);
    d.RedDot(Front2);
    d.RedDot(CylinderPoint1);
    d.RedDot(CylinderPoint2);
}

void PlaneErased() {
    Select(ThickPen(White));
    Select(ColorBrush(White));
    d.Line(ConeFoot, Pt{ConeFoot.x, AxisY});
    d.Line(CylinderPoint1, Pt{CylinderPoint1.x, Front1.y});
    d.Line(CylinderPoint2, Pt{CylinderPoint2.x, Front2.y});
    d.Line(Pt{ApexX, ApexFrontY}, Pt{ConeFoot.x, AxisY});
    d.Line(Pt{ApexX, PlanAxisY}, ConeFoot);
    d.Dots({CylinderPoint1}, 3);
    d.Dots({CylinderPoint2}, 3);
    d.Dots({{ConeFoot.x, AxisY}}, 3);
    d.Dots({ConeFoot}, 3);
    DrawFigure(1);
    d.RedDot(Front1);
    d.RedDot(Front2);
    KeyDots();
    LabelCFront();
}

void DensePlanes() {
    PlaneSlopeStep = FirstPlaneSlope / DenseDivisions;
    PlaneSlope = FirstPlaneSlope - PlaneSlopeStep;
    int j = 1;
    for (int n = 1; n < DenseDivisions && j < BranchRoom - 1; ++n) {
        SolvePlane(PlaneSlope);
        if (ConeFoot.y < PointBMirrorY) break;
        Branch1[j] = {CylinderPoint1.x, FrontalYAt(CylinderPoint1.x)};
        Branch2[j] = {CylinderPoint2.x, FrontalYAt(CylinderPoint2.x)};
        PlaneSlope -= PlaneSlopeStep;
        ++j;
    }
    Branch1[j] = {AX(), PointAFrontY};
    Branch2[j] = {PointBX, PointBFrontY};
    CurvePoints = j + 1;
    Select(ThickPen(DarkBlue));
    BranchPath(Branch1);
    BranchPath(Branch2);
    KeyDots();
    d.RedDot(Front1);
    d.RedDot(Front2);
}

void LineWithVisibility() {
    ClearUpToPage(460, 0);
    DrawFigure(1);
    Select(ThickPen(DarkBlue));
    BranchPath(Branch1);
    BranchPath(Branch2);
    const double slopeToB = (CylinderCentreY - PointBPlanY) / (CylinderCentreX - PointBX);
    d.EllipseArc({CylinderCentreX, CylinderCentreY}, CylinderA, CylinderB, slopeToB, -slopeToB, FirstToSecond);
    LabelsS();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenConeAndCylinder, PointAViews, PointBPlan, PointBLink, PointBLink, FirstPlaneInPlan, GeneratorFootFront, PointCFront, FirstPlaneErased, NextPlaneInPlan, NextGeneratorFront, CylinderPointsOfPlane, CurvePointsOfPlane, PlaneErased,
    DensePlanes, LineWithVisibility,
};
// clang-format on

}  // namespace

void Illustration10_12() { RunStep(Steps); }
