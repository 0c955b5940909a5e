// Illustration 10.12: the line of intersection of an oblique circular cone
// and a vertical elliptic cylinder by planes through the cone's vertex
// parallel to the cylinder's generators, here horizontally projecting
// planes: each cuts the cone along a generator and the cylinder along
// vertical generators, which cross in points of the line.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"

#include <cmath>

namespace ill10_12 {
// The vertical elliptic cylinder: its plan ellipse and its top in the front
// view.
double CylinderCentreX = 0, CylinderCentreY = 0, CylinderA = 0, CylinderB = 0, CylinderTopY = 0;
// A'' (its front y), B (plan, its mirror image, front) with the slope to B'
// from the base centre, and C', where the first plane touches the cylinder.
double PointAFrontY = 0, PointBX = 0, PointBPlanY = 0, PointBMirrorY = 0, PointBFrontY = 0, SlopeToB = 0;
double PointCX = 0, PointCY = 0;
std::array<POINT, BranchRoom> Branch1, Branch2;
int CurvePoints = 0;
}  // namespace ill10_12

using namespace ill10_12;

namespace {

void SetUpFigure();
void SolveKeyPoints();
void DrawFigure(int mode);

// The front views of the two points the plane shown last gives (on its
// first and second cylinder generator), device pixels: kept while the dense
// family solves further planes.
Pt Front1{}, Front2{};

// The cone: its vertex S (x, front y; plan y PlanAxisY), its base circle in
// the plan, the plan tangents from S' to it and their slope.
double ApexX = 0, ApexFrontY = 0, BaseCentreX = 0, PlanAxisY = 0, BaseRadius = 0;
double Tangent1X = 0, Tangent1Y = 0, Tangent2X = 0, Tangent2Y = 0, TangentSlope = 0;
// The plane solved last: its slope in the plan (the first plane's, and the
// step between planes), where its cone generator leaves the base, the front
// slope of that generator, and its two cylinder generators.
double FirstPlaneSlope = 0, PlaneSlope = 0, PlaneSlopeStep = 0;
double ConeFootX = 0, ConeFootY = 0, GeneratorFrontSlope = 0;
double CylinderPoint1X = 0, CylinderPoint1Y = 0, CylinderPoint2X = 0, CylinderPoint2Y = 0;

// The dense family: planes of slope FirstPlaneSlope * (1 - n / 145), reached by
// repeated subtraction, until the cone's foot passes the mirror point of B'.
constexpr int DenseDivisions = 145;


void LinkLine(double x, double y1, double y2) {
    Select(ThinPen(DarkGreen));
    DrawLine(x, y1, x, y2);
}

// The points of the plane through S' of slope k.
void SolvePlane(double k) {
    const Crossings coneFootCrossings = IntersectLineCircle({BaseCentreX, PlanAxisY}, BaseRadius, {ApexX, PlanAxisY},
                                                            k);
    ConeFootX = coneFootCrossings.b.x;
    ConeFootY = coneFootCrossings.b.y;
    const Crossings cylinderPoints = IntersectLineEllipse(CylinderCentreX, CylinderCentreY, CylinderA, CylinderB, ApexX,
                                                          PlanAxisY, k);
    CylinderPoint1X = cylinderPoints.a.x;
    CylinderPoint1Y = cylinderPoints.a.y;
    CylinderPoint2X = cylinderPoints.b.x;
    CylinderPoint2Y = cylinderPoints.b.y;
    GeneratorFrontSlope = (ApexFrontY - OriginY) / (ApexX - ConeFootX);
}
double FrontalYAt(double x) { return ApexFrontY + (x - ApexX) * GeneratorFrontSlope; }

double AX() { return CylinderCentreX - CylinderA; }
double CFrontX() { return Branch1[0].x; }
double CFrontY() { return Branch1[0].y; }

// The red dots of the key points, C' from its copy.
void KeyDots() {
    RedDot({CFrontX(), CFrontY()});
    RedDot({PointBX, PointBFrontY});
    RedDot({AX(), PointAFrontY});
    RedDot({AX(), PlanAxisY});
    RedDot({PointCX, PointCY});
    RedDot({PointBX, PointBPlanY});
    RedDot({PointBX, PointBMirrorY});
}
void LabelCFront() { Labels(20, Regular, {{PointCX - Sx(27), CFrontY(), 0, 0, "C''"}}); }
void LabelsS() {
    LabelFont(20, Times, Italic);
    Label(ApexX, PlanAxisY, -10, -20, "S'");
    Label(ApexX, ApexFrontY, -10, -20, "S''");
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
    {470, 285, "этих  образующих  -  точки  искомой"},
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
    OriginY = Sy(275);
    ApexX = Sx(50), ApexFrontY = Sy(25);
    BaseCentreX = Sx(230), PlanAxisY = Sy(425);
    BaseRadius = Sy(120);
    CylinderCentreX = Sx(250), CylinderCentreY = Sy(425);
    CylinderA = Sy(130), CylinderB = Sy(110);
    CylinderTopY = Sy(35);
}

void SolveKeyPoints() {
    const Crossings contourTangents = EllipseTangentsFromPoint(BaseCentreX, PlanAxisY, BaseRadius, BaseRadius, ApexX,
                                                               PlanAxisY);
    Tangent1X = contourTangents.a.x, Tangent1Y = contourTangents.a.y;
    Tangent2X = contourTangents.b.x, Tangent2Y = contourTangents.b.y;
    TangentSlope = (Tangent1Y - PlanAxisY) / (Tangent1X - BaseCentreX);
    const double s = (ApexFrontY - OriginY) / (ApexX - BaseCentreX - BaseRadius);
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
        PointBFrontY = OriginY;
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
    CylinderPoint1X = cylinderContacts.b.x, CylinderPoint1Y = cylinderContacts.b.y;
    FirstPlaneSlope = (CylinderPoint1Y - PlanAxisY) / (CylinderPoint1X - ApexX);
    const Crossings coneFoot = IntersectLineCircle({BaseCentreX, PlanAxisY}, BaseRadius, {ApexX, PlanAxisY},
                                                   FirstPlaneSlope);
    ConeFootX = coneFoot.b.x, ConeFootY = coneFoot.b.y;
    GeneratorFrontSlope = (ApexFrontY - OriginY) / (ApexX - ConeFootX);
    Branch1[0].x = Branch2[0].x = Trunc(CylinderPoint1X);
    Branch1[0].y = Branch2[0].y = Trunc(ApexFrontY + (CylinderPoint1X - ApexX) * GeneratorFrontSlope);
}

void DrawFigure(int mode) {
    if (mode == 0) {
        ProjectionAxis(Sx(430));
    }
    Select(AxisPen);
    Line(MovedBy({ApexX, PlanAxisY}, -10, 0), MovedBy({BaseCentreX + BaseRadius, PlanAxisY}, 5, 0));
    Line(MovedBy({BaseCentreX, PlanAxisY - BaseRadius}, 0, -8), MovedBy({BaseCentreX, PlanAxisY + BaseRadius}, 0, 5));
    Line(MovedBy({CylinderCentreX, CylinderCentreY - CylinderB}, 0, -8),
         MovedBy({CylinderCentreX, CylinderCentreY + CylinderB}, 0, 5));
    Line(MovedBy({CylinderCentreX, CylinderTopY}, 0, -8), MovedBy({CylinderCentreX, OriginY}, 0, 5));
    DrawLine(ApexX, ApexFrontY, BaseCentreX, OriginY);
    Select(DashedPen(Blue));
    DrawCircleArcBetweenSlopes(BaseCentreX, PlanAxisY, BaseRadius, TangentSlope, -TangentSlope, SecondToSecond);
    DrawCircleArcBetweenSlopes(BaseCentreX, PlanAxisY, BaseRadius, -SlopeToB, SlopeToB, FirstToFirst);
    DrawLine(AX(), PointAFrontY, AX(), OriginY);
    DrawLine(AX(), PointAFrontY, BaseCentreX + BaseRadius, OriginY);
    Select(ThickPen(DarkBlue));
    EllipseOutline({CylinderCentreX, CylinderCentreY}, CylinderA, CylinderB);
    DrawLine(ApexX, PlanAxisY, Tangent1X, Tangent1Y);
    DrawLine(ApexX, PlanAxisY, Tangent2X, Tangent2Y);
    DrawCircleArcBetweenSlopes(BaseCentreX, PlanAxisY, BaseRadius, -TangentSlope, -SlopeToB, SecondToFirst);
    DrawCircleArcBetweenSlopes(BaseCentreX, PlanAxisY, BaseRadius, SlopeToB, TangentSlope, FirstToSecond);
    DrawLine(ApexX, ApexFrontY, AX(), PointAFrontY);
    Path({{AX(), PointAFrontY},
          {AX(), CylinderTopY},
          {CylinderCentreX + CylinderA, CylinderTopY},
          {CylinderCentreX + CylinderA, OriginY}});
    DrawLine(BaseCentreX - BaseRadius, OriginY, ApexX, ApexFrontY);
    DrawLine(BaseCentreX - BaseRadius, OriginY, CylinderCentreX + CylinderA, OriginY);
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
    RedDot({AX(), PointAFrontY});
    RedDot({AX(), PlanAxisY});
    Labels(20, Italic, {{AX(), PointAFrontY, 7, -20, "A''"}});
    Labels(20, Italic, {{AX(), PlanAxisY, 7, -20, "A'"}});
}

void PointBPlan() {
    RedDot({PointBX, PointBPlanY});
    RedDot({PointBX, PointBMirrorY});
    LabelFont(20, Times, Italic);
    Label(PointBX, PointBPlanY, 10, -15, "B'");
    Label(PointBX, PointBMirrorY, 10, 2, "B'");
    ReleaseFont();
    Select(ThinPen(Black));
    Line(MovedBy({PointBX, PointBPlanY}, 10, -15), MovedBy({PointBX, PointBPlanY}, 24, -15));
}

void PointBLink() {
    if (StepIndex == 3) {
        LinkLine(PointBX, PointBMirrorY, PointBFrontY);
    } else {
        Select(ThinPen(White));
        DrawLine(PointBX, PointBMirrorY, PointBX, PointBFrontY);
    }
    RedDot({PointBX, PointBFrontY});
    RedDot({PointBX, PointBPlanY});
    RedDot({PointBX, PointBMirrorY});
    if (StepIndex == 3) Labels(20, Italic, {{PointBX, PointBFrontY, 8, -20, "B''"}});
}

void FirstPlaneInPlan() {
    Select(ThinPen(Teal));
    DrawLine(ApexX, PlanAxisY, ConeFootX, ConeFootY);
    Dots(ThinPen(Teal), ColorBrush(White), {{ConeFootX, ConeFootY}});
    Select(ThinPen(Black));
    Path({{CylinderPoint1X, CylinderPoint1Y},
          MovedBy({CylinderPoint1X, CylinderPoint1Y}, -30, 30),
          MovedBy({CylinderPoint1X, CylinderPoint1Y}, -50, 30)});
    RedDot({CylinderPoint1X, CylinderPoint1Y});
    Labels(20, Regular, {{CylinderPoint1X, CylinderPoint1Y, -47, 11, "C'"}});
    Labels(16, Regular, {{ConeFootX, ConeFootY, 2, 2, "1'"}});
    Text10_12Page2();
}

void GeneratorFootFront() {
    LinkLine(ConeFootX, ConeFootY, OriginY);
    Select(ThinPen(Teal));
    DrawLine(ConeFootX, OriginY, ApexX, ApexFrontY);
    Dots(ThinPen(Teal), ColorBrush(White), {{ConeFootX, OriginY}, {ConeFootX, ConeFootY}});
    Labels(16, Regular, {{ConeFootX, OriginY, 5, 3, "1''"}});
}

void PointCFront() {
    PointCX = CylinderPoint1X;
    PointCY = CylinderPoint1Y;
    LinkLine(CylinderPoint1X, CylinderPoint1Y, CFrontY());
    RedDot({CFrontX(), CFrontY()});
    RedDot({CylinderPoint1X, CylinderPoint1Y});
    LabelCFront();
}

void FirstPlaneErased() {
    WhiteRectPx(MovedBy({ConeFootX, OriginY}, 5, -2), MovedBy({ConeFootX, OriginY}, 17, 18));
    WhiteRectPx(MovedBy({ConeFootX, ConeFootY}, 2, -3), MovedBy({ConeFootX, ConeFootY}, 14, 17));
    DrawLine(ConeFootX, OriginY, ApexX, ApexFrontY);
    DrawLine(ApexX, PlanAxisY, ConeFootX, ConeFootY);
    DrawLine(ConeFootX, ConeFootY, ConeFootX, OriginY);
    DrawLine(CylinderPoint1X, CylinderPoint1Y, CylinderPoint1X, CFrontY());
    Dot(ConeFootX, OriginY, 3);
    Dot(ConeFootX, ConeFootY, 3);
    DrawFigure(1);
    KeyDots();
    PlaneSlopeStep = 0.075 * FirstPlaneSlope;
    PlaneSlope = FirstPlaneSlope - PlaneSlopeStep;
}

void NextPlaneInPlan() {
    SolvePlane(PlaneSlope);
    Front1 = {CylinderPoint1X, FrontalYAt(CylinderPoint1X)};
    Front2 = {CylinderPoint2X, FrontalYAt(CylinderPoint2X)};
    Select(ThickPen(Teal));
    DrawLine(ApexX, PlanAxisY, ConeFootX, ConeFootY);
    Dots(ThinPen(Teal), ColorBrush(White), {{ConeFootX, ConeFootY}});
}

void NextGeneratorFront() {
    LinkLine(ConeFootX, ConeFootY, OriginY);
    Select(ThickPen(Teal));
    DrawLine(ApexX, ApexFrontY, ConeFootX, OriginY);
    Dots(ThinPen(Teal), ColorBrush(White), {{ConeFootX, OriginY}, {ConeFootX, ConeFootY}});
}

void CylinderPointsOfPlane() {
    RedDot({CylinderPoint1X, CylinderPoint1Y});
    RedDot({CylinderPoint2X, CylinderPoint2Y});
}

void CurvePointsOfPlane() {
    LinkLine(CylinderPoint1X, CylinderPoint1Y, Front1.y);
    LinkLine(CylinderPoint2X, CylinderPoint2Y, Front2.y);
    RedDot(Front1);
    RedDot(Front2);
    RedDot({CylinderPoint1X, CylinderPoint1Y});
    RedDot({CylinderPoint2X, CylinderPoint2Y});
}

void PlaneErased() {
    Select(ThickPen(White));
    Select(ColorBrush(White));
    DrawLine(ConeFootX, ConeFootY, ConeFootX, OriginY);
    DrawLine(CylinderPoint1X, CylinderPoint1Y, CylinderPoint1X, Front1.y);
    DrawLine(CylinderPoint2X, CylinderPoint2Y, CylinderPoint2X, Front2.y);
    DrawLine(ApexX, ApexFrontY, ConeFootX, OriginY);
    DrawLine(ApexX, PlanAxisY, ConeFootX, ConeFootY);
    Dot(CylinderPoint1X, CylinderPoint1Y, 3);
    Dot(CylinderPoint2X, CylinderPoint2Y, 3);
    Dot(ConeFootX, OriginY, 3);
    Dot(ConeFootX, ConeFootY, 3);
    DrawFigure(1);
    RedDot(Front1);
    RedDot(Front2);
    KeyDots();
    LabelCFront();
}

void DensePlanes() {
    PlaneSlopeStep = FirstPlaneSlope / DenseDivisions;
    PlaneSlope = FirstPlaneSlope - PlaneSlopeStep;
    int j = 1;
    for (int n = 1; n < DenseDivisions && j < BranchRoom - 1; ++n) {
        SolvePlane(PlaneSlope);
        if (ConeFootY < PointBMirrorY) break;
        Branch1[j] = {Trunc(CylinderPoint1X), Trunc(FrontalYAt(CylinderPoint1X))};
        Branch2[j] = {Trunc(CylinderPoint2X), Trunc(FrontalYAt(CylinderPoint2X))};
        PlaneSlope -= PlaneSlopeStep;
        ++j;
    }
    Branch1[j] = {Trunc(AX()), Trunc(PointAFrontY)};
    Branch2[j] = {Trunc(PointBX), Trunc(PointBFrontY)};
    CurvePoints = j + 1;
    Select(ThickPen(DarkBlue));
    DrawPointPath(Branch1.data(), CurvePoints);
    DrawPointPath(Branch2.data(), CurvePoints);
    KeyDots();
    RedDot(Front1);
    RedDot(Front2);
}

void LineWithVisibility() {
    ClearUpToPage(460, 0);
    DrawFigure(1);
    Select(ThickPen(DarkBlue));
    DrawPointPath(Branch1.data(), CurvePoints);
    DrawPointPath(Branch2.data(), CurvePoints);
    const double slopeToB = (CylinderCentreY - PointBPlanY) / (CylinderCentreX - PointBX);
    DrawEllipseArcBetweenSlopes(CylinderCentreX, CylinderCentreY, CylinderA, CylinderB, slopeToB, -slopeToB,
                                FirstToSecond);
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
