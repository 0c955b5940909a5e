// Illustration 3.15, steps 7-19: a right circular cylinder standing on the
// horizontal plane.  A horizontally projecting plane cuts it along two
// generators (steps 7-10); a plane in general position cuts it along an
// ellipse whose frontal projection is found point by point with frontal
// lines of the plane (steps 11-19).
#include <cmath>

#include "chapters/ch03/ch03_part2.h"
#include "kit/drawing.h"

namespace ill3_15 {
namespace {

// The horizontal trace of the horizontally projecting plane (step 7); the
// traces of the plane in general position (step 11).
double FirstTraceSlope, HorizontalTraceSlope, FrontalTraceSlope;
// The frontal projection of the section in whole pixels, its front and its
// rear half, set when the section is found and drawn with each frame.
POINT SectionFrontHalf[17], SectionRearHalf[33];


double CylinderRx() { return FigureRadius * ScaleX; }
double CylinderRy() { return FigureRadius * ScaleY; }

// The cylinder in OutlinePen (left selected): its frontal outline and its
// plan, the circle about (AxisX, PlanCentreY).
void FrontAndPlanOfCylinder() {
    Path(OutlinePen, {{AxisX - CylinderRx(), OriginY},
                      {AxisX - CylinderRx(), AnswerTop},
                      {AxisX + CylinderRx(), AnswerTop},
                      {AxisX + CylinderRx(), OriginY},
                      {AxisX - CylinderRx(), OriginY}});
    EllipseOutline({AxisX, PlanCentreY}, CylinderRx(), CylinderRy());
}

void CylinderCentreLines() {
    VerticalCentreLine();
    HorizontalCentreLine(PlanCentreY);
}

// ------------------------------------------------------------ first plane

void FirstTraces() {
    Path(OutlinePen, {{tx[1], ty[1]}, {tx[0], OriginY}, {tx[0], AnswerTop - 25 * ScaleY}});
}

void FirstTraceLabels() {
    Labels(23, 0, 3, {{tx[0], AnswerTop, -30, 0, "f ''"}, {tx[1], ty[1], 5, -10, "h '"}});
    Labels(14, 0, 0, {{tx[0], AnswerTop, -20, 15, "0"}, {tx[1], ty[1], 17, 3, "0"}});
}

// ----------------------------------------------------------- second plane

// The x of h' at the device height y.
double HAt(double y) { return (y - ty[1]) / HorizontalTraceSlope + tx[1]; }

// The frame of the second plane: the cylinder, h' and f'' with its hidden
// piece behind the cylinder; the section polylines follow the visible and
// the hidden pieces when withSection.
void SecondFrame(bool withSection) {
    ClearScreen();
    ProjectionAxis(OriginX);
    FrontAndPlanOfCylinder();
    DrawLine(tx[1], ty[1], tx[0], OriginY);
    DrawLine(tx[2], tz[2], AxisX + CylinderRx(), tz[4]);
    DrawLine(tx[0], OriginY, AxisX - CylinderRx(), tz[3]);
    if (withSection) DrawPointPath(SectionFrontHalf);
    Select(HiddenPen);
    DrawLine(AxisX - CylinderRx(), tz[3], AxisX + CylinderRx(), tz[4]);
    if (withSection) DrawPointPath(SectionRearHalf);
}

void SecondTraceLabels() {
    Labels(23, 0, 3, {{tx[2], tz[2], -20, -24, "f ''"}, {tx[1], ty[1], 5, -10, "h '"}});
    Labels(14, 0, 0, {{tx[2], tz[2], -13, -9, "0"}, {tx[1], ty[1], 17, 3, "0"}});
}

// Points 1 to 7 of the ellipse in both views.
struct TwoViews {
    double hx, hy, fx, fy;
};
TwoViews CylinderPoint(int n) {
    switch (n) {
    case 1: return {tx[5], ty[5], tx[5], OriginY};
    case 2: return {tx[6], ty[6], tx[6], OriginY};
    case 3: return {tx[7], PlanCentreY, tx[7], tz[7]};
    case 4: return {AxisX, PlanCentreY - CylinderRy(), AxisX, tz[9]};
    case 5: return {tx[11], ty[11], tx[11], tz[11]};
    case 6: return {tx[13], ty[11], tx[13], tz[12]};
    default: return {tx[14], ty[14], tx[14], tz[14]};
    }
}

// Offsets of the labels of point n: horizontal view, then frontal view.
const PointLabel PointLabels[7][2] = {
    {{-17, -5, "1'"}, {-17, 3, "1''"}}, {{-10, 3, "2'"}, {5, 3, "2''"}},   {{6, -18, "3'"}, {7, -8, "3''"}},
    {{5, -17, "4'"}, {-17, -13, "4''"}}, {{6, -13, "5'"}, {-3, -19, "5''"}}, {{-14, -17, "6'"}, {-10, -17, "6''"}},
    {{6, -3, "7'"}, {-13, -15, "7''"}},
};

// The views in which points are marked or named.
enum Views { PlanView = 1, FrontView = 2, BothViews = 3 };

void LabelPoints(std::initializer_list<int> points, Views views) {
    LabelFont(16, 0, 0);
    for (int n : points) {
        const TwoViews p = CylinderPoint(n);
        const PointLabel* l = PointLabels[n - 1];
        if (views & PlanView) Label(p.hx, p.hy, l[0].dx, l[0].dy, l[0].text);
        if (views & FrontView) Label(p.fx, p.fy, l[1].dx, l[1].dy, l[1].text);
    }
    ReleaseFont();
}

void MarkPoints(std::initializer_list<int> points, Views views) {
    for (int n : points) {
        const TwoViews p = CylinderPoint(n);
        if (views & PlanView) Dots(ThinPen(9), NoBrush, {{p.hx, p.hy}});
        if (views & FrontView) Dots(ThinPen(9), NoBrush, {{p.fx, p.fy}});
    }
}

// The frontal line through point n: from n' to h' at the device point
// (hx, hy), the linking line up to the axis, and on to n''.
void FrontalLine(int n, double hx, double hy) {
    const TwoViews p = CylinderPoint(n);
    Select(ThickPen(6));
    DrawLine(p.hx, p.hy, hx, hy);
    Select(EmeraldPen);
    DrawLine(hx, hy, hx, OriginY);
    Select(ThickPen(6));
    DrawLine(hx, OriginY, p.fx, p.fy);
}

void LinkPoint(int n) {
    const TwoViews p = CylinderPoint(n);
    Select(EmeraldPen);
    DrawLine(p.hx, p.hy, p.fx, p.fy);
}

// The redraw of steps 16-19: frame, centre lines, marks and labels of the
// points found so far.
void RedrawFoundPoints(std::initializer_list<int> points) {
    CylinderCentreLines();
    MarkPoints(points, BothViews);
    SecondTraceLabels();
    LabelPoints(points, BothViews);
    Text3_15Page2();
}

// The frontal projection of the section, sampled every 5 degrees: the
// front half from 3'' to 80 degrees into SectionFrontHalf, the rear half
// from 3'' to 160 degrees into SectionRearHalf.
void SectionPolylines() {
    constexpr double angleStep = 5;
    auto store = [](int i, double sign, POINT& at) {
        const double a = Radians(i * angleStep);
        const double planX = std::cos(a) * CylinderRx() + AxisX;
        const double planY = PlanCentreY + sign * std::sin(a) * CylinderRy();
        const double traceX = (planY - OriginY) / HorizontalTraceSlope + tx[0];
        const double frontY = (planX - traceX) * FrontalTraceSlope + OriginY;
        at = {Trunc(planX), Trunc(frontY)};
    };
    for (int i = 0; i <= 16; ++i) store(i, 1, SectionFrontHalf[i]);
    for (int i = 0; i <= 32; ++i) store(i, -1, SectionRearHalf[i]);
}

const TextLine Page2Lines[] = {
    {439, 20, "Прямой круговой цилиндр пересекается плос-"},
    {420, 40, "костью  по прямолинейным образующим (если"},
    {421, 60, "плоскость им параллельна) или по эллипсу (ес-"},
    {420, 80, "ли плоскость не параллельна образующим)."},
    {439, 100, "Соответствующие построения приводятся."},
};
const PageDescription Page2 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.15", Page2);

}  // namespace

// ------------------------------------ a horizontally projecting plane
void Step7() {
    AxisX = 250 * ScaleX;
    FigureRadius = 90;
    AnswerTop = 50 * ScaleY;
    tx[1] = 350 * ScaleX;
    ty[1] = OriginY + 250 * ScaleY;
    tx[0] = 70 * ScaleX;
    FirstTraceSlope = (ty[1] - OriginY) / (tx[1] - tx[0]);
    ClearScreen();
    ProjectionAxis(OriginX);
    Select(OutlinePen);
    DrawRectangle(Trunc(AxisX - CylinderRx()), Trunc(AnswerTop), Trunc(AxisX + CylinderRx()), Trunc(OriginY));
    EllipseOutline({AxisX, PlanCentreY}, CylinderRy());
    FirstTraces();
    CylinderCentreLines();
    FirstTraceLabels();
    Text3_15Page2();
}

void Step8() {
    const Crossings cut = IntersectLineCircle(AxisX, PlanCentreY, CylinderRy(), tx[1], ty[1], FirstTraceSlope);
    tx[2] = cut.a.x;
    ty[2] = cut.a.y;
    tx[3] = cut.b.x;
    ty[3] = cut.b.y;
    Dots(ThinPen(9), NoBrush, {{tx[2], ty[2]}});
    Dots(ThinPen(9), NoBrush, {{tx[3], ty[3]}});
    Labels(16, 0, 0, {{tx[2], ty[2], -16, -5, "1'"}, {tx[3], ty[3], -6, 5, "2'"}});
}

void Step9() {
    Select(EmeraldPen);
    DrawLine(tx[2], ty[2], tx[2], OriginY);
    DrawLine(tx[3], ty[3], tx[3], OriginY);
    Select(OutlinePen);
    DrawLine(tx[3], OriginY, tx[3], AnswerTop);
    Select(HiddenPen);
    DrawLine(tx[2], OriginY, tx[2], AnswerTop);
    for (int k : {2, 3}) {
        Dots(ThinPen(9), NoBrush, {{tx[k], ty[k]}});
        Dots(ThinPen(9), NoBrush, {{tx[k], OriginY}});
        Dots(ThinPen(9), NoBrush, {{tx[k], AnswerTop}});
    }
    Labels(16, 0, 0,
                   {{tx[2], OriginY, 5, 3, "1''"}, {tx[3], OriginY, 5, 3, "2''"},
                    {tx[2], AnswerTop, -3, -23, "1''"}, {tx[3], AnswerTop, -3, -23, "2''"}});
    Labels(14, 0, 0,
                   {{tx[2], OriginY, 12, 11, "1"}, {tx[3], OriginY, 12, 11, "1"},
                    {tx[2], AnswerTop, 4, -15, "2"}, {tx[3], AnswerTop, 5, -15, "2"}});
}

void Step10() {
    const double toPoint2 = Slope(AxisX, PlanCentreY, tx[2], ty[2]);
    const double toPoint3 = Slope(AxisX, PlanCentreY, tx[3], ty[3]);
    ClearScreen();
    ProjectionAxis(OriginX);
    Select(OutlinePen);
    Select(MistBrush);
    DrawRectangle(Trunc(tx[2]), Trunc(OriginY), Trunc(tx[3]), Trunc(AnswerTop));
    Select(ColorBrush(14));
    DrawRectangle(Trunc(tx[3]), Trunc(OriginY), Trunc(AxisX + CylinderRx()), Trunc(AnswerTop));
    DrawCircleArcBetweenSlopes(AxisX, PlanCentreY, CylinderRy(), toPoint3, toPoint2, FirstToSecond);
    FirstTraces();
    CylinderCentreLines();
    FirstTraceLabels();
    Text3_15Page2();
}

// ------------------------------------------ a plane in general position
void Step11() {
    tx[2] = 380 * ScaleX;
    tz[2] = 70 * ScaleY;
    tx[1] = 280 * ScaleX;
    ty[1] = 535 * ScaleY;
    HorizontalTraceSlope = (ty[1] - OriginY) / (tx[1] - tx[0]);
    FrontalTraceSlope = (tz[2] - OriginY) / (tx[2] - tx[0]);
    tz[3] = tz[2] + (AxisX - CylinderRx() - tx[2]) * FrontalTraceSlope;
    tz[4] = tz[2] + (AxisX + CylinderRx() - tx[2]) * FrontalTraceSlope;
    ClearScreen();
    ProjectionAxis(OriginX);
    FrontAndPlanOfCylinder();
    Path({{tx[1], ty[1]}, {tx[0], OriginY}, {tx[2], tz[2]}});
    CylinderCentreLines();
    SecondTraceLabels();
    Text3_15Page2();
}

void Step12() {
    Select(ErasePen);
    DrawLine(tx[2], tz[2], tx[0], OriginY);
    Select(OutlinePen);
    DrawLine(tx[2], tz[2], AxisX + CylinderRx(), tz[4]);
    DrawLine(tx[0], OriginY, AxisX - CylinderRx(), tz[3]);
    Select(HiddenPen);
    DrawLine(AxisX - CylinderRx(), tz[3], AxisX + CylinderRx(), tz[4]);
}

void Step13() {
    const Crossings cut = IntersectLineEllipse(AxisX, PlanCentreY, CylinderRx(), CylinderRy(), tx[1], ty[1], HorizontalTraceSlope);
    tx[5] = cut.a.x;
    ty[5] = cut.a.y;
    tx[6] = cut.b.x;
    ty[6] = cut.b.y;
    MarkPoints({1, 2}, PlanView);
    LabelPoints({1, 2}, PlanView);
}

void Step14() {
    Select(EmeraldPen);
    DrawLine(tx[5], ty[5], tx[5], OriginY);
    DrawLine(tx[6], ty[6], tx[6], OriginY);
    MarkPoints({1, 2}, BothViews);
    LabelPoints({1, 2}, FrontView);
}

void Step15() {
    tx[7] = AxisX + CylinderRx();
    tx[8] = HAt(PlanCentreY);
    tz[7] = (tx[7] - tx[8]) * FrontalTraceSlope + OriginY;
    // The frontal line and its linking line as one path.
    Select(ThickPen(6));
    DrawLine(tx[7], PlanCentreY, tx[8], PlanCentreY);
    Select(EmeraldPen);
    PathTo({tx[8], OriginY});
    Select(ThickPen(6));
    PathTo({tx[7], tz[7]});
    MarkPoints({3}, BothViews);
    LabelPoints({3}, BothViews);
}

void Step16() {
    tx[9] = HAt(PlanCentreY - CylinderRy());
    tz[9] = (AxisX - tx[9]) * FrontalTraceSlope + OriginY;
    SecondFrame(false);
    FrontalLine(4, tx[9], PlanCentreY - CylinderRy());
    RedrawFoundPoints({4, 1, 2, 3});
}

void Step17() {
    tx[11] = std::cos(Radians(-45)) * CylinderRx() + AxisX;
    ty[11] = std::sin(Radians(-45)) * CylinderRy() + PlanCentreY;
    tx[12] = HAt(ty[11]);
    tz[11] = (tx[11] - tx[12]) * FrontalTraceSlope + OriginY;
    tx[13] = 2 * AxisX - tx[11];
    tz[12] = (tx[13] - tx[12]) * FrontalTraceSlope + OriginY;
    SecondFrame(false);
    Path(ThickPen(6), {{tx[11], ty[11]}, {tx[13], ty[11]}, {tx[12], ty[11]}});
    DrawLine(tx[12], OriginY, tx[11], tz[11]);
    Select(EmeraldPen);
    DrawLine(tx[12], ty[11], tx[12], OriginY);
    LinkPoint(5);
    LinkPoint(6);
    RedrawFoundPoints({5, 6, 4, 1, 2, 3});
}

void Step18() {
    tx[14] = std::cos(Radians(45)) * CylinderRx() + AxisX;
    ty[14] = std::sin(Radians(45)) * CylinderRy() + PlanCentreY;
    tx[15] = HAt(ty[14]);
    tz[14] = (tx[14] - tx[15]) * FrontalTraceSlope + OriginY;
    SecondFrame(false);
    Select(ThickPen(6));
    DrawLine(tx[14], ty[14], tx[15], ty[14]);
    DrawLine(tx[15], OriginY, tx[14], tz[14]);
    Select(EmeraldPen);
    DrawLine(tx[15], ty[14], tx[15], OriginY);
    LinkPoint(7);
    RedrawFoundPoints({7, 5, 6, 4, 1, 2, 3});
}

void Step19() {
    SectionPolylines();
    SecondFrame(true);
    RedrawFoundPoints({7, 5, 6, 4, 1, 2, 3});
}

}  // namespace ill3_15

void Text3_15Page2() { PrintPage(ill3_15::Page2); }
