// Illustration 4.13: the distance from a point M to the plane of a triangle
// ABC.  A horizontal h and a frontal f of the plane give the directions of
// the perpendicular n from M; its foot N is found by a frontally projecting
// plane through n, and |MN| by the right-triangle method.  Steps 3 and 6
// show a line of connection for half a second and take it away again.
#include "chapters/ch04/ch04.h"
#include "chapters/ch04/frame.h"
#include "kit/drawing.h"

namespace {

ViewPoint A, B, C, M, One, Two, OnAC1, OnAC2, P3, P4, N;
double SlopeBCFront, SlopeBCPlan, SlopeH, HEndY, SlopeF, FEndY, SlopeACFront, SlopeACPlan, SlopeMN;
double PerpendicularFrontEndX, PerpendicularFrontEndY, PerpendicularPlanEndX, PerpendicularPlanEndY, HeightLegEndPlanX,
    HeightLegEndPlanY;
bool HDrawn = false, FDrawn = false;
// The triangle's corners in whole pixels, set by the first step.
POINT TriangleFront[3], TrianglePlan[3];

void TriangleViews() {
    Select(ThickPen(DarkBlue));
    Select(PlaneQuadBrush);
    DrawPolygon(TriangleFront, 3);
    DrawPolygon(TrianglePlan, 3);
}

// Takes a link line away: white, then the pieces inside the two triangles
// in their fill colour.  The white track crossed the axis, the edges AC and
// the level lines, which are drawn again.
void RemoveLink(const ViewPoint& p, const ViewPoint& onAC) {
    WipeLink(p, onAC);
    Select(ThickPen(DarkBlue));
    DrawLine(A.x, A.frontY, C.x, C.frontY);
    DrawLine(A.x, A.planY, C.x, C.planY);
    Select(ThickPen(Teal));
    if (HDrawn) {
        DrawLine(A.x, A.frontY, Sx(305), A.frontY);
        DrawLine(A.x, A.planY, Sx(305), HEndY);
    }
    Select(ThickPen(Olive));
    if (FDrawn) {
        DrawLine(C.x, C.planY, Sx(105), C.planY);
        DrawLine(C.x, C.frontY, Sx(105), FEndY);
    }
    for (const ViewPoint* v : {&A, &C}) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{v->x, v->frontY}, {v->x, v->planY}});
    }
}

void MarksOf1() {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{One.x, One.planY + Sy()}, {One.x + Sx(), One.frontY + Sy()}});
}

void LabelsOfABCAndM(double h) {
    SelectTextColour(BlackText);
    Labels(h, Italic,
           {{A.x, A.planY, -18, -15, "A'"},
            {B.x, B.planY, -8, 3, "B'"},
            {C.x, C.planY, 3, 0, "C '"},
            {M.x, M.planY, -15, -24, "M '"},
            {A.x, A.frontY, -25, -13, "A''"},
            {B.x, B.frontY, -5, -21, "B''"},
            {C.x, C.frontY, 6, -5, "C ''"},
            {M.x, M.frontY, -15, -24, "M ''"}});
}

void GivenMarks() {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{M.x, M.frontY}, {M.x, M.planY}});
    for (const ViewPoint* v : {&A, &B, &C}) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{v->x, v->frontY}, {v->x, v->planY}});
    }
}

// clang-format off
const TextLine PageLines[] = {
    {470, 30, "Чтобы  найти  расстояние  от  точки"},
    {435, 53, "до  плоскости,  опускаем  из  точки  пер-"},
    {435, 76, "пендикуляр  на  плоскость,  находим  его"},
    {435, 99, "точку  встречи  с  плоскостью,  а  затем"},
    {435, 122, "длину  отрезка  перпендикуляра  спосо-"},
    {435, 145, "бом  прямоугольного  треугольника."},
};
// clang-format on
const PageDescription Page1 = {.height = PageBody, .colour = BlackText, .lines = PageLines, .setsTextFontHeight = true};
MORLIN_PAGE("4.13", Page1);

}  // namespace

void Text4_13Page1() { PrintPage(Page1); }

namespace {

void Given() {
    const double sx = Sx();
    const double sy = Sy();
    SetCaption("   4.13  Расстояние  от  точки  до  плоскости");
    OriginY = 280 * sy;
    A = {75 * sx, OriginY - 120 * sy, OriginY + 60 * sy};
    B = {195 * sx, OriginY - 210 * sy, OriginY + 225 * sy};
    C = {305 * sx, OriginY - 35 * sy, OriginY + 188 * sy};
    M = {315 * sx, OriginY - 240 * sy, OriginY + 40 * sy};
    HDrawn = FDrawn = false;
    {
        const ViewPoint* v[] = {&A, &B, &C};
        for (int k = 0; k < 3; ++k) {
            TriangleFront[k] = {Trunc(v[k]->x), Trunc(v[k]->frontY)};
            TrianglePlan[k] = {Trunc(v[k]->x), Trunc(v[k]->planY)};
        }
    }
    ProjectionAxis(Sx(400));
    TriangleViews();
    GivenMarks();
    LabelsOfABCAndM(21);
    Text4_13Page1();
}

void HorizontalOnFrontal() {
    const double sx = Sx();
    SlopeBCFront = (B.frontY - C.frontY) / (B.x - C.x);
    SlopeBCPlan = (B.planY - C.planY) / (B.x - C.x);
    One.x = B.x + (A.frontY - B.frontY) / SlopeBCFront;
    One.frontY = A.frontY;
    One.planY = B.planY + (One.x - B.x) * SlopeBCPlan;
    Select(ThickPen(Teal));
    DrawLine(A.x, A.frontY, 305 * sx, A.frontY);
    SelectTextColour(BlackText);
    Labels(21, Italic, {{305 * sx, A.frontY, 0, 0, "h''"}});
}

void LinkOfPointOne() {
    Line(LinkPen, One.x, One.frontY, One.x, One.planY);
    MarksOf1();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.frontY}});
    Labels(16, Regular, {{One.x, A.frontY, 2, -20, "1''"}, {One.x, One.planY, -7, 6, "1'"}});
}

void HorizontalOnPlan() {
    const double sx = Sx();
    const double sy = Sy();
    SlopeH = (One.planY - A.planY) / (One.x - A.x);
    HEndY = A.planY + (305 * sx - A.x) * SlopeH;
    OnAC1 = PointOfLineAt(A, C, One.x);
    Select(ThickPen(Teal));
    DrawLine(A.x, A.planY, 305 * sx, HEndY);
    HDrawn = true;
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{One.x, One.planY + sy}, {A.x, A.planY}});
    Labels(21, Italic, {{305 * sx, HEndY, 0, 0, "h'"}});
    Sleep(500);
    RemoveLink(One, OnAC1);
    MarksOf1();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{A.x, A.frontY}, {A.x, A.planY}});
}

void FrontalOnPlan() {
    const double sx = Sx();
    Two = FrontalPointOnAB(A, B, C);
    Select(ThickPen(Olive));
    DrawLine(C.x, C.planY, 105 * sx, C.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{C.x, C.planY}});
    Labels(19, Italic, {{105 * sx, C.planY, -20, -10, "f '"}});
}

void LinkOfPointTwo() {
    Line(LinkPen, Two.x, Two.planY, Two.x, Two.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Two.x, Two.frontY}, {Two.x, Two.planY}});
    Labels(16, Regular, {{Two.x, Two.frontY, -3, -23, "2''"}, {Two.x, C.planY, -10, 4, "2'"}});
}

void FrontalOnFrontal() {
    const double sx = Sx();
    SlopeF = (Two.frontY - C.frontY) / (Two.x - C.x);
    FEndY = C.frontY + (105 * sx - C.x) * SlopeF;
    OnAC2 = PointOfLineAt(A, C, Two.x);
    Select(ThickPen(Olive));
    DrawLine(C.x, C.frontY, 105 * sx, FEndY);
    FDrawn = true;
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Two.x, Two.frontY}, {C.x, C.frontY}});
    Labels(19, Italic, {{105 * sx, FEndY, -20, -10, "f ''"}});
    Sleep(500);
    RemoveLink(Two, OnAC2);
    MarksOf1();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Two.x, Two.frontY}, {Two.x, Two.planY}});
}

void PerpendicularOnFrontal() {
    const double sy = Sy();
    const Pt normal = SlopeVector(-1 / SlopeF, 240 * sy);
    PerpendicularFrontEndX = M.x - normal.x, PerpendicularFrontEndY = M.frontY - normal.y;
    Select(ThickPen(DarkBlue));
    DrawLine(M.x, M.frontY, PerpendicularFrontEndX, PerpendicularFrontEndY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{M.x, M.frontY}});
    const Pt foot = IntersectLines({C.x, C.frontY}, SlopeF, {M.x, M.frontY}, -1 / SlopeF);
    RightAngleSign(CornersAlongSlopes({foot.x, foot.y}, -1 / SlopeF, SlopeF, 1, 1, 11), Sy(2));
}

void PerpendicularOnPlan() {
    const double sy = Sy();
    const Pt normal = SlopeVector(-1 / SlopeH, 230 * sy);
    PerpendicularPlanEndX = M.x - normal.x, PerpendicularPlanEndY = M.planY - normal.y;
    Select(ThickPen(DarkBlue));
    DrawLine(M.x, M.planY, PerpendicularPlanEndX, PerpendicularPlanEndY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{M.x, M.planY}});
    const Pt foot = IntersectLines({A.x, A.planY}, SlopeH, {M.x, M.planY}, -1 / SlopeH);
    RightAngleSign(CornersAlongSlopes({foot.x, foot.y}, -1 / SlopeH, SlopeH, 1, 1, 11), Sy(2));
    Select(ColorBrush(White));
}

void FrontallyProjectingPlane() {
    const double sy = Sy();
    const double perpendicularAxisX = M.x - (OriginY - M.frontY) * SlopeF;
    Select(ThickPen(Red));
    DrawLine(PerpendicularFrontEndX, PerpendicularFrontEndY, perpendicularAxisX, OriginY);
    PathTo({perpendicularAxisX, OriginY + 30 * sy});
}

void PointsThreeFourOnFrontal() {
    const double sx = Sx();
    const double sy = Sy();
    SlopeACFront = (A.frontY - C.frontY) / (A.x - C.x);
    SlopeACPlan = (A.planY - C.planY) / (A.x - C.x);
    const Pt foot = IntersectLines({M.x, M.frontY}, -1 / SlopeF, {A.x, A.frontY}, SlopeACFront);
    P4 = {foot.x, foot.y, A.planY + (foot.x - A.x) * SlopeACPlan};
    const Pt foot2 = IntersectLines({M.x, M.frontY}, -1 / SlopeF, {B.x, B.frontY}, SlopeBCFront);
    P3 = {foot2.x, foot2.y, B.planY + (foot2.x - B.x) * SlopeBCPlan};
    Dots(ThinPen(Red), ColorBrush(Red), {{P3.x + sx, P3.frontY + sy}, {P4.x, P4.frontY}});
    Labels(16, Regular, {{P3.x, P3.frontY, 10, -7, "3''"}, {P4.x, P4.frontY, -9, -21, "4''"}});
}

void PointsThreeFourOnPlan() {
    const double sx = Sx();
    const double sy = Sy();
    Line(LinkPen, P3.x, P3.frontY, P3.x, P3.planY);
    Line(LinkPen, P4.x, P4.frontY, P4.x, P4.planY);
    Dots(ThinPen(Red), ColorBrush(Red),
         {{P3.x, P3.planY + sy}, {P4.x, P4.planY}, {P3.x + sx, P3.frontY + sy}, {P4.x, P4.frontY}});
    Labels(16, Regular, {{P3.x, P3.planY, -6, 4, "3'"}, {P4.x, P4.planY, 5, -17, "4'"}});
}

void LineThreeFour() {
    const double slopeP3P4 = (P3.planY - P4.planY) / (P3.x - P4.x);
    const Pt foot = IntersectLines({M.x, M.planY}, -1 / SlopeH, {P4.x, P4.planY}, slopeP3P4);
    N = {foot.x, 0, foot.y};
    N.frontY = M.frontY - (N.x - M.x) / SlopeF;
    Select(ThickPen(Red));
    DrawLine(P4.x, P4.planY, P3.x, P3.planY);
}

void FootOnPlan() {
    const double sx = Sx();
    const double sy = Sy();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{N.x + sx, N.planY + sy}});
    Labels(19, Italic, {{N.x, N.planY, -25, -8, "N '"}});
}

void FootOnFrontal() {
    const double sx = Sx();
    const double sy = Sy();
    Line(LinkPen, N.x + sx, N.planY, N.x + sx, N.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{N.x + sx, N.frontY + sy}});
    Labels(19, Italic, {{N.x, N.frontY, -25, -15, "N ''"}});
}

void SegmentMN() {
    const double sx = Sx();
    WhiteRectPx(0, 0, 400 * sx, ScreenHeight);
    ProjectionAxis(Sx(400));
    TriangleViews();
    Select(ThickPen(DarkBlue));
    DrawLine(M.x, M.frontY, N.x, N.frontY);
    DrawLine(M.x, M.planY, N.x, N.planY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{N.x, N.frontY}, {N.x, N.planY}});
    GivenMarks();
    LabelsOfABCAndM(20);
    Labels(20, Italic, {{N.x, N.planY, -25, -15, "N '"}, {N.x, N.frontY, -25, -15, "N ''"}});
}

void HeightDifference() {
    const double sx = Sx();
    const double sy = Sy();
    Select(EmeraldPen);
    DrawLine(M.x, M.frontY, M.x + 35 * sx, M.frontY);
    DrawLine(N.x, N.frontY, M.x + 35 * sx, N.frontY);
    Select(ThickPen(Magenta));
    DrawLine(M.x + 35 * sx, N.frontY, M.x + 35 * sx, M.frontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{M.x, M.frontY}, {N.x, N.frontY}});
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(M.x - 2 * sx), Trunc(N.frontY - 45 * sy), Trunc(10 * sy));
    Labels(22, Italic, {{M.x, N.frontY, 13, -60, "z"}});
}

void HeightLeg() {
    const double sx = Sx();
    const double sy = Sy();
    SlopeMN = (N.planY - M.planY) / (N.x - M.x);
    const Pt normal = SlopeVector(-1 / SlopeMN, N.frontY - M.frontY);
    HeightLegEndPlanX = M.x + normal.x, HeightLegEndPlanY = M.planY + normal.y;
    Select(ThickPen(Magenta));
    DrawLine(M.x, M.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{M.x, M.planY}});
    RightAngleSign(CornersAlongSlopes({M.x, M.planY}, -1 / SlopeMN, SlopeMN, 1, -1, 11, 0, 1, 1), Sy(2));
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(M.x + 38 * sx), Trunc(M.planY + 20 * sy), Trunc(10 * sy));
    Labels(22, Italic, {{M.x, M.planY, 53, 5, "z"}});
}

void TrueLengthMN() {
    Select(ThickPen(DarkRed));
    DrawLine(N.x, N.planY, HeightLegEndPlanX, HeightLegEndPlanY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{N.x, N.planY}});
    Labels(22, Italic, {{N.x, N.planY, 100, -35, "| M N |"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, HorizontalOnFrontal, LinkOfPointOne, HorizontalOnPlan, FrontalOnPlan, LinkOfPointTwo, FrontalOnFrontal, PerpendicularOnFrontal, PerpendicularOnPlan, FrontallyProjectingPlane, PointsThreeFourOnFrontal,
                              PointsThreeFourOnPlan, LineThreeFour, FootOnPlan, FootOnFrontal, SegmentMN, HeightDifference, HeightLeg, TrueLengthMN, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr};
// clang-format on

}  // namespace

void Illustration4_13() { RunStep(Steps); }
