// Illustration 9.7: a plane in general position cuts a right cylinder that
// stands on the horizontal plane.  The cylinder's surface projects onto its
// base curve, so every point of the section comes from a point of the base
// curve, whose frontal line in the cutting plane gives its frontal
// projection.  The first example, a circular cylinder, is cut in a whole
// ellipse (twenty points one press after another: steps 1 and 2 run twenty
// times); the second, an elliptic cylinder whose base the horizontal trace
// crosses, in a truncated one (steps 9 and 10 run fourteen times).
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <array>
#include <cmath>

namespace {

// The height of the cylinder's top in the front view, device pixels.
double TopY = 0;

// The point table, device pixels (tx, ty the horizontal view, tz the
// frontal one): in the second example A and B, where the horizontal trace
// crosses the base curve.
enum : int { A = 0, B = 1 };

// The example's cylinder, device pixels: its base curve, an ellipse about
// (BaseX, BaseY) in the horizontal view.  The plane's traces meet the axis X
// at TracesMeetX: h' runs to (PlanTraceEndX, PlanTraceEndY), f'' to
// (FrontTraceEndX, FrontTraceEndY), crossing the cylinder's right outline
// at OutlineCrossY and its top at TopCrossX.
double BaseX, BaseY, BaseA, BaseB;
double TracesMeetX, PlanTraceEndX, PlanTraceEndY, FrontTraceEndX, FrontTraceEndY;
double PlanTraceSlope, FrontTraceSlope, OutlineCrossY, TopCrossX;
// The base point being built: its parameter on the base curve and the step
// to the next; M' and the x of N' on h'.  In the second example the
// parameters of A and the fifth of the arc from A to B.
double BaseAngle, AngleStep, PointX, PointY, TraceFootX;
double AngleAtA, ArcFifth;

// The frontal projections of the section's points (device pixels): first
// the points of a cycle, one a press, then the curve's finer points, which
// take their place (81 in the first example, the last the first again; 60
// in the second, from A to B and back to A).  The horizontal y of each
// cycle point (its x is the frontal one's).
std::array<POINT, 81> SectionFront;
std::array<int, 20> CyclePlanY;
// The current point of a point cycle.
int CurrentPoint = 0;

// clang-format off
const TextLine Page1Lines[] = {
    {465, 20, "Плоскость  пересекает  прямой"},
    {438, 40, "круговой  цилиндр  либо  по  прямым  –"},
    {438, 60, "образующим,  либо  по  эллипсу."},
    {465, 80, "По  образующим  –  только  тогда,"},
    {438, 100, "когда  плоскость  параллельна"},
    {438, 120, "образующим  цилиндра."},
    {465, 140, "Эллипс  сечения  просто  построить"},
    {438, 160, "с  помощью  фронталей  (или  горизон-"},
    {438, 180, "талей)  секущей  плоскости."},
};
// clang-format on
// clang-format off
const TextLine Page2Lines[] = {
    {465, 10, "Прямой  эллиптический  цилиндр"},
    {438, 30, "плоскость  также  пересекает  либо  по"},
    {438, 50, "прямым  –  образующим,  либо  по  эл-"},
    {438, 70, "липсу."},
    {465, 90, "Эллипс  сечения  может  быть  пол-"},
    {438, 110, "ным  или  усечённым.  На  чертеже"},
    {438, 130, "показан  усечённый  эллипс."},
    {465, 150, "Сечение  цилиндра  общего  вида,"},
    {438, 170, "занимающего  проецирующее  поло-"},
    {438, 190, "жение,  просто  построить  с  помощью"},
    {438, 210, "фронталей  (или  горизонталей)."},
};
// clang-format on

// The labels of the cycle points: offsets of the one-prime label from M'
// and of the two-prime label from M''.
struct PointLabels {
    double dx1, dy1, dx2, dy2;
};
// clang-format off
const PointLabels Example1Labels[20] = {
    {6, 5, 6, -13},     {-15, 3, -12, 3},   {-15, 3, -12, 3},   {-15, 3, -12, 3},   {-15, 3, -12, 3},
    {-4, 5, -10, 6},    {-1, 5, -10, 6},    {-1, 5, -10, 6},    {-1, 5, -10, 6},    {-27, -6, -30, -10},
    {-27, -6, -30, -8}, {-27, -6, -30, -8}, {-22, 0, -15, 6},   {-15, 5, -15, 6},   {-10, 5, -15, 6},
    {-10, 5, -15, 6},   {-10, 5, -15, 6},   {-5, 4, -10, -18},  {-23, -10, -10, -18}, {-23, -10, 8, -9},
};
// clang-format on
// clang-format off
const PointLabels Example2Labels[14] = {
    {-6, 5, -6, 5},      {-4, 5, -6, 5},    {-4, 5, -6, 5},   {-4, 5, -6, 5},   {-4, 5, -6, 5},
    {-4, 5, -6, 5},      {-1, 5, -6, 5},    {-15, -10, -20, -11}, {-16, -10, -20, -8}, {-22, -6, -12, 5},
    {-20, 0, -12, 5},    {-20, 0, -12, 5},  {-20, 0, -12, 5}, {-20, 2, -12, -18},
};
// clang-format on

bool SecondExample() { return StepIndex >= 6; }
// The first of the cycle's points, and the number it labels point j with.
int FirstPoint() { return SecondExample() ? 1 : 0; }
int PointNumber(int j) { return j - FirstPoint() + 1; }

// Example 1 or 2: the base curve, its centre, the traces.
void SetExample(int example) {
    OriginX = 450 * ScaleX;
    OriginY = 250 * ScaleY;
    TopY = 30 * ScaleY;
    if (example == 1) {
        BaseX = 180 * ScaleX;
        BaseY = OriginY + 140 * ScaleY;
        BaseA = 110 * ScaleX;
        BaseB = 110 * ScaleY;
        FrontTraceEndX = BaseX - BaseA - 10 * ScaleX;
        TracesMeetX = BaseX + BaseA + 150 * ScaleX;
        PlanTraceEndY = 560 * ScaleY;
    } else {
        BaseX = 205 * ScaleX;
        BaseY = OriginY + 150 * ScaleY;
        BaseA = 150 * ScaleX;
        BaseB = 100 * ScaleY;
        FrontTraceEndX = 45 * ScaleX;
        TracesMeetX = BaseX + BaseA + 75 * ScaleX;
        PlanTraceEndY = 550 * ScaleY;
    }
    FrontTraceEndY = TopY - 25 * ScaleY;
    PlanTraceEndX = 210 * ScaleX;
    PlanTraceSlope = (PlanTraceEndY - OriginY) / (PlanTraceEndX - TracesMeetX);
    FrontTraceSlope = (FrontTraceEndY - OriginY) / (FrontTraceEndX - TracesMeetX);
    OutlineCrossY = (BaseX + BaseA - TracesMeetX) * FrontTraceSlope + OriginY;
    TopCrossX = (TopY - FrontTraceEndY) / FrontTraceSlope + FrontTraceEndX;
}

void BaseCurve() { EllipseOutline({BaseX, BaseY}, BaseA, BaseB); }
void CylinderCentreLines() {
    Select(DashDotPen(Black));
    DrawLine(BaseX, TopY - 5 * ScaleY, BaseX, OriginY + 5 * ScaleY);
    DrawLine(BaseX, BaseY - BaseB - 5 * ScaleY, BaseX, BaseY + BaseB + 5 * ScaleY);
    DrawLine(BaseX - BaseA - 5 * ScaleX, BaseY, BaseX + BaseA + 5 * ScaleX, BaseY);
}
// The traces with the frontal trace's part behind the cylinder dashed.
void PlaneTraces() {
    Select(ThickPen(DarkBlue));
    DrawLine(FrontTraceEndX, FrontTraceEndY, TopCrossX, TopY);
    Path({{BaseX + BaseA, OutlineCrossY}, {TracesMeetX, OriginY}, {PlanTraceEndX, PlanTraceEndY}});
    Line(DashedPen(Blue), TopCrossX, TopY, BaseX + BaseA, OutlineCrossY);
}
void WholeTraces() {
    Select(ThickPen(DarkBlue));
    Path({{FrontTraceEndX, FrontTraceEndY}, {TracesMeetX, OriginY}, {PlanTraceEndX, PlanTraceEndY}});
}

void CylinderAndPlane() {
    ProjectionAxis(OriginX);
    Select(ThickPen(DarkBlue));
    BaseCurve();
    Select(ColorBrush(White));
    DrawRectangle(Trunc(BaseX - BaseA), Trunc(OriginY), Trunc(BaseX + BaseA), Trunc(TopY));
    PlaneTraces();
    CylinderCentreLines();
    SelectTextColour(BlackText);
    Labels(20, Times, Regular, {{0, 0, 10, 250 - 20, "X"}});
}

// ------------------------------------------------------------ the points
// The section point of the base point at parameter BaseAngle, stored as
// point j (and its horizontal y when `cycle`).
void SectionPoint(int j, bool cycle) {
    PointX = BaseX + BaseA * std::cos(BaseAngle);
    PointY = BaseY + BaseB * std::sin(BaseAngle);
    TraceFootX = (PointY - PlanTraceEndY) / PlanTraceSlope + PlanTraceEndX;
    SectionFront[j] = {Trunc(PointX), Trunc(OriginY + (PointX - TraceFootX) * FrontTraceSlope)};
    if (cycle) CyclePlanY[j] = Trunc(PointY);
}

// The construction of the current point: M'N', the link N'N'', N''M'' and
// the link M''M' (in the given pens, or all white).
void PointPath(bool erase) {
    const double fy = SectionFront[CurrentPoint].y;
    Select(erase ? ThinPen(White) : ThinPen(DarkBlue));
    DrawLine(PointX, PointY, TraceFootX, PointY);
    Select(erase ? ThinPen(White) : ThinPen(Green));
    DrawLine(TraceFootX, PointY, TraceFootX, OriginY);
    Select(erase ? ThinPen(White) : ThinPen(DarkBlue));
    DrawLine(TraceFootX, OriginY, PointX, fy);
    Select(erase ? ThinPen(White) : ThinPen(Green));
    DrawLine(PointX, fy, PointX, PointY);
}

void CyclePointLabel(int j) {
    const int n = PointNumber(j);
    const PointLabels& l = SecondExample() ? Example2Labels[n - 1] : Example1Labels[n - 1];
    char one[8], two[8];
    FormatText(one, "%i'", n);
    FormatText(two, "%i''", n);
    const double x = SectionFront[j].x;
    LabelsIn(BlackText, 17, Times, Regular,
             {{x, static_cast<double>(CyclePlanY[j]), l.dx1, l.dy1, one},
              {x, static_cast<double>(SectionFront[j].y), l.dx2, l.dy2, two}});
}

// The dots (and the labels, printed again over themselves where an erasing
// line crossed them) of every point built so far.
void BuiltPoints(bool labels) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int j = FirstPoint(); j <= CurrentPoint; ++j) {
        Dot(SectionFront[j].x, CyclePlanY[j], FloatScaled{3});
        Dot(SectionFront[j].x, SectionFront[j].y, FloatScaled{3});
    }
    if (labels)
        for (int j = FirstPoint(); j <= CurrentPoint; ++j) CyclePointLabel(j);
}

void MeetingDots() {
    for (int i : {A, B}) {
        Dots(ThinPen(Red), ColorBrush(Red), {{tx[i], ty[i]}, {tx[i], tz[i]}}, FloatScaled{3});
    }
}
void MeetingLabels() {
    SelectTextColour(BlackText);
    Labels(18, Times, Italic,
           {{tx[A], ty[A], 9, -8, "A'"},
            {tx[B], ty[B], 4, 0, "B'"},
            {tx[A], tz[A], 6, 3, "A''"},
            {tx[B], tz[B], 6, 3, "B''"}});
}

// Step 2 or 10: the current point's construction goes, what it crossed is
// drawn again.
void ClearPoint() {
    PointPath(true);
    ProjectionAxis(OriginX);
    Select(ThickPen(DarkBlue));
    BaseCurve();
    Path({{BaseX - BaseA, TopY}, {BaseX - BaseA, OriginY}, {BaseX + BaseA, OriginY}, {BaseX + BaseA, TopY}});
    DrawLine(PlanTraceEndX, PlanTraceEndY, TracesMeetX, OriginY);
    PlaneTraces();
    CylinderCentreLines();
    if (SecondExample()) {
        MeetingDots();
        MeetingLabels();
    }
    BuiltPoints(true);
    SelectTextColour(BlackText);
    Labels(20, Times, Regular, {{0, 0, 10, 250 - 20, "X"}});
}

// Steps 4 and 12: the cylinder below the plane with the section filled.
void CutSolid(int fillPoints, int contourPoint, int lastPoint) {
    WhiteRectPx(0, 0, OriginX - 40 * ScaleX, ScreenHeight);
    ProjectionAxis(OriginX);
    Select(ThickPen(DarkBlue));
    Select(BlushBrush);
    FillPointPath(SectionFront.data(), fillPoints + 1);
    const int l = Trunc(BaseX - BaseA), t = Trunc(BaseY - BaseB);
    const int r = Trunc(BaseX + BaseA), b = Trunc(BaseY + BaseB);
    if (contourPoint == 40) DrawEllipse(CurveBox::Pixels(l, t, r, b));
    else DrawChord(CurveBox::Pixels(l, t, r, b), {tx[A], ty[A]}, {tx[B], ty[B]});
    WholeTraces();
    const double cx = SectionFront[contourPoint].x, cy = SectionFront[contourPoint].y;
    if (contourPoint == 40) {
        Path({PixelPt(SectionFront[0]), {1.0 * SectionFront[0].x, OriginY}, {cx, OriginY}, {cx, cy}});
    } else {
        Path({{cx, cy}, {cx, OriginY}, {tx[B], OriginY}});
    }
    DrawPointPath(SectionFront.data(), fillPoints + 1);
    Select(ThickPen(DarkRed));
    for (int p = contourPoint; p <= lastPoint; ++p)
        DrawLine(SectionFront[p].x, SectionFront[p].y, SectionFront[p].x, OriginY);
    SelectTextColour(BlackText);
    Labels(20, Times, Regular, {{0, 0, 10, 250 - 20, "X"}});
}

}  // namespace

namespace {

const PageDescription Page1 = {.height = TwoLevelHeight(21.5, 20.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.7", Page1);
const PageDescription Page2 = {.height = TwoLevelHeight(21.5, 20.5),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.7", Page2);

}  // namespace

void Text9_7Page1() { PrintPage(Page1); }

void Text9_7Page2() { PrintPage(Page2); }

namespace {

void GivenCircularCylinder() {
    SetCaption("    9.7  Цилиндр  и  плоскость");
    SetExample(1);
    ProjectionAxis(OriginX);
    Select(ThinPen(Black));
    DrawCircle(TopCrossX, TopY, 3 * ScaleY);
    DrawCircle(BaseX + BaseA, OutlineCrossY, 3 * ScaleY);
    CylinderAndPlane();
    Text9_7Page1();
    CurrentPoint = 0;
    BaseAngle = 0;
    AngleStep = 0.1 * Pi;
}

void NextSectionPoint() {
    SectionPoint(CurrentPoint, true);
    PointPath(false);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(PointX, PointY, FloatScaled{3});
    Dot(PointX, SectionFront[CurrentPoint].y, FloatScaled{3});
    CyclePointLabel(CurrentPoint);
}

void SectionPointCleared() {
    ClearPoint();
    if (CurrentPoint < 19) {
        ++CurrentPoint;
        BaseAngle -= AngleStep;
        GoToStep(StepIndex - 1);
    }
}

void TruncatedPointCleared() {
    ClearPoint();
    if (CurrentPoint < 14) {
        GoToStep(StepIndex - 1);
        BaseAngle += AngleStep;
        ++CurrentPoint;
    }
}

void WholeEllipse() {
    BaseAngle = 0;
    AngleStep = 0.025 * Pi;
    for (CurrentPoint = 0; CurrentPoint < 80; ++CurrentPoint) {
        SectionPoint(CurrentPoint, false);
        BaseAngle -= AngleStep;
    }
    SectionFront[80] = SectionFront[0];
    Select(DashedPen(Blue));
    DrawPointPath(SectionFront.data(), 41);
    Select(ThickPen(DarkBlue));
    DrawPointPath(&SectionFront[40], 41);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int p = 0; p <= 80; p += 4) Dot(SectionFront[p].x, SectionFront[p].y, FloatScaled{3});
}

void CutAlongEllipse() { CutSolid(80, 40, 79); }

void SectionFaceHatched() {
    Select(ThickPen(DarkRed));
    for (int p = 40; p <= 79; ++p) DrawLine(SectionFront[p].x, SectionFront[p].y, SectionFront[p].x, OriginY);
}

void GivenEllipticCylinder() {
    ClearScreen();
    SetExample(2);
    CylinderAndPlane();
    Text9_7Page2();
}

void BaseMeetsTrace() {
    const Crossings aAndBOnBase = IntersectLineEllipse(BaseX, BaseY, BaseA, BaseB, TracesMeetX, OriginY,
                                                       PlanTraceSlope);
    tx[A] = aAndBOnBase.a.x;
    ty[A] = aAndBOnBase.a.y;
    tx[B] = aAndBOnBase.b.x;
    ty[B] = aAndBOnBase.b.y;
    tz[A] = tz[B] = OriginY;
    SectionFront[0] = {Trunc(tx[A]), Trunc(OriginY)};
    AngleAtA = std::atan((ty[A] - BaseY) * BaseA / (tx[A] - BaseX) / BaseB);
    const double tb = std::atan((ty[B] - BaseY) * BaseA / (tx[B] - BaseX) / BaseB);
    ArcFifth = (AngleAtA - tb) * 0.2;
    AngleStep = ArcFifth;
    Select(ThinPen(Green));
    TwoViewLink(A);
    TwoViewLink(B);
    MeetingDots();
    MeetingLabels();
}

void MeetingPointsFront() {
    Select(ThinPen(White));
    TwoViewLink(A);
    TwoViewLink(B);
    ProjectionAxis(OriginX);
    Select(ThickPen(DarkBlue));
    BaseCurve();
    DrawLine(PlanTraceEndX, PlanTraceEndY, TracesMeetX, OriginY);
    MeetingDots();
    MeetingLabels();
    CurrentPoint = 1;
    BaseAngle = AngleAtA + AngleStep;
}

void TruncatedEllipse() {
    BaseAngle = AngleAtA;
    AngleStep = ArcFifth * 0.25;
    for (CurrentPoint = 0; CurrentPoint < 58; ++CurrentPoint) {
        SectionPoint(CurrentPoint, false);
        BaseAngle += AngleStep;
    }
    SectionFront[58] = {Trunc(tx[B]), Trunc(OriginY)};
    SectionFront[59] = SectionFront[0];
    Select(DashedPen(Blue));
    DrawPointPath(SectionFront.data(), 35);
    Select(ThickPen(DarkBlue));
    DrawPointPath(&SectionFront[34], 25);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int p = 0; p <= 56; p += 4) Dot(SectionFront[p].x, SectionFront[p].y, FloatScaled{3});
    MeetingDots();
}

void TruncatedSolid() { CutSolid(59, 34, 57); }

const StepRoutine Steps[] = {
    GivenCircularCylinder, NextSectionPoint,
    SectionPointCleared,   WholeEllipse,
    CutAlongEllipse,       SectionFaceHatched,
    GivenEllipticCylinder, BaseMeetsTrace,
    MeetingPointsFront,    NextSectionPoint,
    TruncatedPointCleared, TruncatedEllipse,
    TruncatedSolid,        nullptr,
};

}  // namespace

void Illustration9_7() { RunStep(Steps); }
