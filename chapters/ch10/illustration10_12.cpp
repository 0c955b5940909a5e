// Illustration 10.12: the line of intersection of an oblique circular cone
// and a vertical elliptic cylinder by planes through the cone's vertex
// parallel to the cylinder's generators, here horizontally projecting
// planes: each cuts the cone along a generator and the cylinder along
// vertical generators, which cross in points of the line.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// ---------------------------------------------------------------- givens
// The projection axis x; the cone's vertex S (x, front y; its plan on the
// plan axis) and its base circle in the plan, about a centre on the plan
// axis; the vertical elliptic cylinder: its plan ellipse and its top in the
// front view.  All in design units.
constexpr double AxisY = 275;
constexpr double ApexX = 50, ApexFrontY = 25, BaseCentreX = 230, PlanAxisY = 425, BaseRadius = 120;
constexpr double CylinderCentreX = 250, CylinderCentreY = 425, CylinderA = 130, CylinderB = 110, CylinderTopY = 35;
// The x of A, on the cylinder's left contour generator.
constexpr double AX = CylinderCentreX - CylinderA;
// The second plane shown turns from the first by this share of its slope;
// the dense family's planes have slopes FirstPlaneSlope * (1 - n / 145),
// reached by repeated subtraction, until the cone's foot passes the mirror
// point of B'.
constexpr double SecondPlaneTurn = 0.075;
constexpr int DenseDivisions = 145;

const View d(DesignUnits);

}  // namespace

namespace cone_and_elliptic_cylinder {
namespace {

// The plane through S' of slope k in the plan.
PlaneCut PlaneThroughApex(double k) {
    PlaneCut cut{};
    const Crossings coneFootCrossings = LineMeetsCircle({BaseCentreX, PlanAxisY}, BaseRadius, {ApexX, PlanAxisY}, k);
    cut.coneFoot = coneFootCrossings.b;
    const Crossings cylinderPoints = LineMeetsEllipse({CylinderCentreX, CylinderCentreY}, CylinderA, CylinderB,
                                                      {ApexX, PlanAxisY}, k);
    cut.cylinder1 = cylinderPoints.a;
    cut.cylinder2 = cylinderPoints.b;
    cut.generatorFrontSlope = (ApexFrontY - AxisY) / (ApexX - cut.coneFoot.x);
    return cut;
}
// The front view of the point at x on the plane's cone generator.
Pt FrontOn(const PlaneCut& cut, double x) { return {x, ApexFrontY + (x - ApexX) * cut.generatorFrontSlope}; }

Construction Construct() {
    Construction f{};
    const Crossings contourTangents = EllipseTangentsFromPoint({BaseCentreX, PlanAxisY}, BaseRadius, BaseRadius,
                                                               {ApexX, PlanAxisY});
    f.tangent1 = contourTangents.a;
    f.tangent2 = contourTangents.b;
    f.tangentSlope = (f.tangent1.y - PlanAxisY) / (f.tangent1.x - BaseCentreX);
    const double s = (ApexFrontY - AxisY) / (ApexX - BaseCentreX - BaseRadius);
    f.aFront = {AX, ApexFrontY + (AX - ApexX) * s};
    f.aPlan = {AX, PlanAxisY};
    // Where the base circle meets the cylinder's ellipse; an ellipse that is a
    // circle (count -1) is met as the circle of radius CylinderA.
    Crossings baseCut = EllipseMeetsCircle({CylinderCentreX, CylinderCentreY}, CylinderA, CylinderB, BaseCentreX,
                                           BaseRadius);
    if (baseCut.count == -1)
        baseCut = CircleMeetsCircle({CylinderCentreX, CylinderCentreY}, CylinderA, {BaseCentreX, PlanAxisY},
                                    BaseRadius);
    if (baseCut.count != 0) {
        f.bPlan = baseCut.a;
        f.bFront = {f.bPlan.x, AxisY};
        f.slopeToB = (f.bPlan.y - PlanAxisY) / (f.bPlan.x - BaseCentreX);
    } else {
        f.bPlan = {CylinderCentreX + CylinderA, PlanAxisY};
        f.slopeToB = 0;
        f.bFront = {f.bPlan.x, ApexFrontY + (CylinderCentreX + CylinderA - ApexX) * s};
    }
    f.bMirror = {f.bPlan.x, 2 * PlanAxisY - f.bPlan.y};
    // The first plane touches the cylinder at C'.
    const Crossings cylinderContacts = EllipseTangentsFromPoint({CylinderCentreX, CylinderCentreY}, CylinderA,
                                                                CylinderB, {ApexX, PlanAxisY});
    f.c = cylinderContacts.b;
    f.firstPlaneSlope = (f.c.y - PlanAxisY) / (f.c.x - ApexX);
    const Crossings coneFoot = LineMeetsCircle({BaseCentreX, PlanAxisY}, BaseRadius, {ApexX, PlanAxisY},
                                               f.firstPlaneSlope);
    f.firstPlane.coneFoot = coneFoot.b;
    f.firstPlane.generatorFrontSlope = (ApexFrontY - AxisY) / (ApexX - f.firstPlane.coneFoot.x);
    f.firstPlane.cylinder1 = f.c;
    f.branch1[0] = f.branch2[0] = FrontOn(f.firstPlane, f.c.x);
    f.secondPlane = PlaneThroughApex(f.firstPlaneSlope - SecondPlaneTurn * f.firstPlaneSlope);
    f.secondFront1 = FrontOn(f.secondPlane, f.secondPlane.cylinder1.x);
    f.secondFront2 = FrontOn(f.secondPlane, f.secondPlane.cylinder2.x);
    // The dense family, to A'' on the first branch and B'' on the second.
    const double slopeStep = f.firstPlaneSlope / DenseDivisions;
    double slope = f.firstPlaneSlope - slopeStep;
    int j = 1;
    for (int n = 1; n < DenseDivisions && j < BranchRoom - 1; ++n) {
        const PlaneCut cut = PlaneThroughApex(slope);
        if (cut.coneFoot.y < f.bMirror.y) break;
        f.branch1[j] = FrontOn(cut, cut.cylinder1.x);
        f.branch2[j] = FrontOn(cut, cut.cylinder2.x);
        slope -= slopeStep;
        ++j;
    }
    f.branch1[j] = f.aFront;
    f.branch2[j] = f.bFront;
    f.curvePoints = j + 1;
    return f;
}

}  // namespace

const Construction Built = Construct();

}  // namespace cone_and_elliptic_cylinder

using cone_and_elliptic_cylinder::Built;
using cone_and_elliptic_cylinder::PlaneCut;

namespace {

void LinkLine(double x, double y1, double y2) { d.Line(ThinPen(DarkGreen), Pt{x, y1}, Pt{x, y2}); }

// A branch of the line through its points, in the pen in force.
void BranchPath(const std::array<Pt, cone_and_elliptic_cylinder::BranchRoom>& branch) {
    d.PointPath(branch.data(), Built.curvePoints);
}
Pt CFront() { return Built.branch1[0]; }

// The red dots of the key points.
void KeyDots() {
    d.Dot(CFront(), Red);
    d.Dot(Built.bFront, Red);
    d.Dot(Built.aFront, Red);
    d.Dot(Built.aPlan, Red);
    d.Dot(Built.c, Red);
    d.Dot(Built.bPlan, Red);
    d.Dot(Built.bMirror, Red);
}
void LabelCFront() { d.Labels(20, Times, Regular, {FreeLabel{{Built.c.x - 27, CFront().y}, 0, 0, "C''"}}); }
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

// The cone and the cylinder in both views, with the axis x when it is drawn
// first.
void DrawFigure(bool withAxis) {
    if (withAxis) {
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
    d.Arc({BaseCentreX, PlanAxisY}, BaseRadius, Built.tangentSlope, -Built.tangentSlope, SecondToSecond);
    d.Arc({BaseCentreX, PlanAxisY}, BaseRadius, -Built.slopeToB, Built.slopeToB, FirstToFirst);
    d.Line(Built.aFront, Pt{AX, AxisY});
    d.Line(Built.aFront, Pt{BaseCentreX + BaseRadius, AxisY});
    Select(ThickPen(DarkBlue));
    d.Ellipse({CylinderCentreX, CylinderCentreY}, CylinderA, CylinderB);
    d.Line(Pt{ApexX, PlanAxisY}, Built.tangent1);
    d.Line(Pt{ApexX, PlanAxisY}, Built.tangent2);
    d.Arc({BaseCentreX, PlanAxisY}, BaseRadius, -Built.tangentSlope, -Built.slopeToB, SecondToFirst);
    d.Arc({BaseCentreX, PlanAxisY}, BaseRadius, Built.slopeToB, Built.tangentSlope, FirstToSecond);
    d.Line(Pt{ApexX, ApexFrontY}, Built.aFront);
    d.Path({Built.aFront,
            {AX, CylinderTopY},
            {CylinderCentreX + CylinderA, CylinderTopY},
            {CylinderCentreX + CylinderA, AxisY}});
    d.Line(Pt{BaseCentreX - BaseRadius, AxisY}, Pt{ApexX, ApexFrontY});
    d.Line(Pt{BaseCentreX - BaseRadius, AxisY}, Pt{CylinderCentreX + CylinderA, AxisY});
}

void GivenConeAndCylinder() {
    SetCaption("10.12  Цилиндр  и  конус");
    DrawFigure(true);
    SelectTextColour(BlackText);
    LabelsS();
    Text10_12Page1();
}

void PointAViews() {
    d.Dot(Built.aFront, Red);
    d.Dot(Built.aPlan, Red);
    d.Labels(20, Times, Italic, {FreeLabel{Built.aFront, 7, -20, "A''"}});
    d.Labels(20, Times, Italic, {FreeLabel{Built.aPlan, 7, -20, "A'"}});
}

void PointBPlan() {
    d.Dot(Built.bPlan, Red);
    d.Dot(Built.bMirror, Red);
    LabelFont(20, Times, Italic);
    d.Label(Built.bPlan, 10, -15, "B'");
    d.Label(Built.bMirror, 10, 2, "B'");
    ReleaseFont();
    d.Line(ThinPen(Black), (Built.bPlan + Pt{10, -15}), (Built.bPlan + Pt{24, -15}));
}

// Twice: the link drawn with the label B'', then erased.
void PointBLink() {
    const bool drawn = StepRepeat() == 0;
    if (drawn) {
        LinkLine(Built.bPlan.x, Built.bMirror.y, Built.bFront.y);
    } else {
        Select(ThinPen(White));
        d.Line(Built.bMirror, Built.bFront);
    }
    d.Dot(Built.bFront, Red);
    d.Dot(Built.bPlan, Red);
    d.Dot(Built.bMirror, Red);
    if (drawn) d.Labels(20, Times, Italic, {FreeLabel{Built.bFront, 8, -20, "B''"}});
}

void FirstPlaneInPlan() {
    const PlaneCut& first = Built.firstPlane;
    d.Line(ThinPen(Teal), Pt{ApexX, PlanAxisY}, first.coneFoot);
    d.Dots(ThinPen(Teal), ColorBrush(White), {first.coneFoot});
    Select(ThinPen(Black));
    d.Path({Built.c, Built.c + Pt{-30, 30}, Built.c + Pt{-50, 30}});
    d.Dot(Built.c, Red);
    d.Labels(20, Times, Regular, {FreeLabel{Built.c, -47, 11, "C'"}});
    d.Labels(16, Times, Regular, {FreeLabel{first.coneFoot, 2, 2, "1'"}});
    Text10_12Page2();
}

void GeneratorFootFront() {
    const PlaneCut& first = Built.firstPlane;
    LinkLine(first.coneFoot.x, first.coneFoot.y, AxisY);
    d.Line(ThinPen(Teal), Pt{first.coneFoot.x, AxisY}, Pt{ApexX, ApexFrontY});
    d.Dots(ThinPen(Teal), ColorBrush(White), {{first.coneFoot.x, AxisY}, first.coneFoot});
    d.Labels(16, Times, Regular, {FreeLabel{{first.coneFoot.x, AxisY}, 5, 3, "1''"}});
}

void PointCFront() {
    LinkLine(Built.c.x, Built.c.y, CFront().y);
    d.Dot(CFront(), Red);
    d.Dot(Built.c, Red);
    LabelCFront();
}

void FirstPlaneErased() {
    const PlaneCut& first = Built.firstPlane;
    d.WhiteBox(Pt{first.coneFoot.x, AxisY} + Pt{5, -2}, Pt{first.coneFoot.x, AxisY} + Pt{17, 18});
    d.WhiteBox(first.coneFoot + Pt{2, -3}, first.coneFoot + Pt{14, 17});
    d.Line(Pt{first.coneFoot.x, AxisY}, Pt{ApexX, ApexFrontY});
    d.Line(Pt{ApexX, PlanAxisY}, first.coneFoot);
    d.Line(first.coneFoot, Pt{first.coneFoot.x, AxisY});
    d.Line(Built.c, Pt{Built.c.x, CFront().y});
    d.Dots({{first.coneFoot.x, AxisY}}, 3);
    d.Dots({first.coneFoot}, 3);
    DrawFigure(false);
    KeyDots();
}

void NextPlaneInPlan() {
    const PlaneCut& second = Built.secondPlane;
    d.Line(ThickPen(Teal), Pt{ApexX, PlanAxisY}, second.coneFoot);
    d.Dots(ThinPen(Teal), ColorBrush(White), {second.coneFoot});
}

void NextGeneratorFront() {
    const PlaneCut& second = Built.secondPlane;
    LinkLine(second.coneFoot.x, second.coneFoot.y, AxisY);
    d.Line(ThickPen(Teal), Pt{ApexX, ApexFrontY}, Pt{second.coneFoot.x, AxisY});
    d.Dots(ThinPen(Teal), ColorBrush(White), {{second.coneFoot.x, AxisY}, second.coneFoot});
}

void CylinderPointsOfPlane() {
    const PlaneCut& second = Built.secondPlane;
    d.Dot(second.cylinder1, Red);
    d.Dot(second.cylinder2, Red);
}

void CurvePointsOfPlane() {
    const PlaneCut& second = Built.secondPlane;
    LinkLine(second.cylinder1.x, second.cylinder1.y, Built.secondFront1.y);
    LinkLine(second.cylinder2.x, second.cylinder2.y, Built.secondFront2.y);
    d.Dot(Built.secondFront1, Red);
    d.Dot(Built.secondFront2, Red);
    d.Dot(second.cylinder1, Red);
    d.Dot(second.cylinder2, Red);
}

void PlaneErased() {
    const PlaneCut& second = Built.secondPlane;
    Select(ThickPen(White));
    Select(ColorBrush(White));
    d.Line(second.coneFoot, Pt{second.coneFoot.x, AxisY});
    d.Line(second.cylinder1, Pt{second.cylinder1.x, Built.secondFront1.y});
    d.Line(second.cylinder2, Pt{second.cylinder2.x, Built.secondFront2.y});
    d.Line(Pt{ApexX, ApexFrontY}, Pt{second.coneFoot.x, AxisY});
    d.Line(Pt{ApexX, PlanAxisY}, second.coneFoot);
    d.Dots({second.cylinder1}, 3);
    d.Dots({second.cylinder2}, 3);
    d.Dots({{second.coneFoot.x, AxisY}}, 3);
    d.Dots({second.coneFoot}, 3);
    DrawFigure(false);
    d.Dot(Built.secondFront1, Red);
    d.Dot(Built.secondFront2, Red);
    KeyDots();
    LabelCFront();
}

void DensePlanes() {
    Select(ThickPen(DarkBlue));
    BranchPath(Built.branch1);
    BranchPath(Built.branch2);
    KeyDots();
    d.Dot(Built.secondFront1, Red);
    d.Dot(Built.secondFront2, Red);
}

void LineWithVisibility() {
    ClearUpToPage(460, 0);
    DrawFigure(false);
    Select(ThickPen(DarkBlue));
    BranchPath(Built.branch1);
    BranchPath(Built.branch2);
    const double slopeToB = (CylinderCentreY - Built.bPlan.y) / (CylinderCentreX - Built.bPlan.x);
    d.Arc({CylinderCentreX, CylinderCentreY}, CylinderA, CylinderB, slopeToB, -slopeToB, FirstToSecond);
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
