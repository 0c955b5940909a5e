// Illustration 9.3: a line meets an oblique cylinder.  Through m a plane
// parallel to the generators is passed, given by the lines k and n through
// points 1 and 3 of m; their horizontal traces 2 and 4 give the plane's
// trace 2'4', which meets the lower base in 5' and 6'; the generators there
// bound the section and meet m' in A' and B'.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"

double CylinderGeneratorPlanSlope;

namespace ill9_3 {
PointTable<PointCount> P;
}  // namespace ill9_3

namespace {

using namespace ill9_3;

// The plan (X, Y) and the front view (X, Z) of the table; free points of
// either view are drawn through the plan, both views sharing one scale.
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's height and its right end.
constexpr double AxisY = 240, AxisRight = 440;

// The height of the figure's top in the front view.
double TopY = 0;

// The point table (see ill9_3 in the chapter's header), design units (X, Y
// the horizontal view, Z the frontal one): the ends of m; points 1 and 3 of m with the lines k and n
// through them (each its horizontal trace, 2 or 4, its upper end and the
// start of its horizontal drawing); 6' and 5' on the lower base and the
// upper ends of their generators; A and B; where m'' meets the frontal
// outline generators, and where m' meets the upper base.

// The cylinder, design units: the lower and upper bases, ellipses of the
// same semi-axes in the horizontal view; the generators' slope in the
// frontal view (CylinderGeneratorPlanSlope is the one in the horizontal
// view); the points where the outline generators touch the lower base (A,
// B) and the upper one (A, B).  The slopes of m'' and m'.
double LowerBaseX, LowerBaseY, UpperBaseX, UpperBaseY, BaseA, BaseB;
double GeneratorFrontSlope;
double LowerTouchAX, LowerTouchAY, LowerTouchBX, LowerTouchBY;
double UpperTouchAX, UpperTouchAY, UpperTouchBX, UpperTouchBY;
double MFrontSlope, MPlanSlope;

const TextLine PageLines[] = {
    {530, 20, "Для  нахождения  точек"},
    {497, 40, "пересечения  прямой  с  цилин-"},
    {497, 60, "дром  пользуются  тем,  что"},
    {497, 80, "плоскость,  параллельная  обра-"},
    {497, 100, "зующим  цилиндра,  пересекает"},
    {497, 120, "его  по  прямым  –  образующим."},
    {497, 160, "ходят  её  горизонтальный  след"},
    {497, 180, "по  двум  любым  прямым  этой"},
    {497, 200, "плоскости  и  точки  пересечения"},
    {497, 220, "следа  с  основанием  цилиндра."},
    {530, 240, "Через  эти  точки  проходят"},
    {497, 260, "образующие,  которые  пересе-"},
    {530, 300, "Видимость  прямой  определяют"},
    {497, 320, "по  конкурирующим  точкам  от-"},
    {497, 340, "носительно  линий  видимости"},
    {497, 360, "цилиндра."},
};

// ------------------------------------------------------------- figures
// The lower base's arc away from the upper base (solid) and the half facing
// it (hidden), between its two points of contact.
void LowerVisibleHalf() {
    plan.Arc({LowerBaseX, LowerBaseY}, BaseA, BaseB, {LowerTouchAX, LowerTouchAY}, {LowerTouchBX, LowerTouchBY});
}
void LowerHiddenHalf() {
    Select(DashedPen(Blue));
    plan.Arc({LowerBaseX, LowerBaseY}, BaseA, BaseB, {LowerTouchBX, LowerTouchBY}, {LowerTouchAX, LowerTouchAY});
}

void DrawCylinder() {
    Select(ThickPen(Blue));
    LowerVisibleHalf();
    plan.EllipseOutline({UpperBaseX, UpperBaseY}, BaseA, BaseB);
    plan.Line(Pt{LowerTouchAX, LowerTouchAY}, Pt{UpperTouchAX, UpperTouchAY});
    plan.Line(Pt{LowerTouchBX, LowerTouchBY}, Pt{UpperTouchBX, UpperTouchBY});
    plan.Line(Pt{40, AxisY}, Pt{220, TopY});
    plan.Line(Pt{260, AxisY}, Pt{440, TopY});
    plan.Line(Pt{220, TopY}, Pt{440, TopY});
    plan.Line(Pt{40, AxisY}, Pt{260, AxisY});
}

void DrawM() {
    Select(ThickPen(Blue));
    front.Line(MStart, MEnd);
    plan.Line(MStart, MEnd);
}

void LabelsOfLineM() {
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic,
                {FreeLabel{front.Stored(MStart), 10, -18, "m''"}, {plan.Stored(MStart), 10, -20, "m'"}});
}

// A red dot at the horizontal projection of a point, one unit lower.
void LowDot(int i) { plan.Dots(ThinPen(Red), ColorBrush(Red), {{P[i].x, P[i].y + 1}}, 3); }

void LabelsH() {
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {FreeLabel{plan.Stored(A), -13, 5, "A'"}, {plan.Stored(B), -2, 5, "B'"}});
}
void LabelsF() {
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {FreeLabel{front.Stored(A), -10, -25, "A''"}, {front.Stored(B), 5, -20, "B''"}});
}

void HollowMeetings() {
    for (int i : {A, B}) plan.Dots(ThinPen(Blue), ColorBrush(White), {front.Stored(i)}, 3);
    for (int i : {A, B}) plan.Dots(ThinPen(Blue), ColorBrush(White), {{P[i].x, P[i].y + 1}}, 3);
}

// The line through point p of m parallel to the generators: its horizontal
// trace t (2 or 4), the upper end e of its frontal view at design y top,
// and the start s of its first horizontal drawing, back units left of t'.
void ParallelLine(int p, int t, int e, int s, double top, double back) {
    P[t].x = P[p].x + (AxisY - P[p].z) / GeneratorFrontSlope;
    P[t].y = LineYAt(P[p].x, P[p].y, CylinderGeneratorPlanSlope, P[t].x) + 1;
    P[e].z = top;
    P[e].x = P[p].x + (P[e].z - P[p].z) / GeneratorFrontSlope;
    P[e].y = LineYAt(P[p].x, P[p].y, CylinderGeneratorPlanSlope, P[e].x);
    P[s].x = P[t].x - back;
    P[s].y = LineYAt(P[p].x, P[p].y, CylinderGeneratorPlanSlope, P[s].x);
    Select(ThickPen(DarkGreen));
    plan.Line(Pt{P[t].x, AxisY}, front.Stored(e));
    plan.Line(plan.Stored(s), plan.Stored(e));
}

// The lines with the plane and the line: Σ after the ink of the words
// before it, its lines in brackets close after it, the words after them
// after their ink.
constexpr SetFont Letter = {FixedHeight(24), Times, Italic};
constexpr SetFont Sign = {FixedHeight(24), Symbol, Regular};
// clang-format off
const SetLine PageNamed[] = {
    {530, 530, 140, BlackText, {{RunFont::Body, 0, "Выбрав  плоскость"},
                                {Sign, 8, "S", -3, BlueText},
                                {RunFont::Body, 1, "(", -2, BlueText},
                                {Letter, 1, "m, n", -2, BlueText},
                                {RunFont::Body, 1, ")", -2, BlueText},
                                {RunFont::Body, 2, ", на-"}}},
    {497, 497, 280, BlackText, {{RunFont::Body, 0, "кает  прямая"}, {Letter, 8, "m.", -2, BlueText}}},
};
// clang-format on
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = PageNamed};
MORLIN_PAGE("9.3", Page1);

}  // namespace

void Text9_3Page1() { PrintPage(Page1); }

namespace {

void GivenCylinderAndLine() {
    SetCaption("    9.3  Прямая  и  цилиндр");
    TopY = AxisY - 220;
    LowerBaseX = 150;
    LowerBaseY = AxisY + 225;
    BaseA = 110;
    BaseB = 85;
    UpperBaseX = LowerBaseX + 180;
    UpperBaseY = LowerBaseY - BaseB - 45;
    CylinderGeneratorPlanSlope = -130.0 / 180;
    GeneratorFrontSlope = (TopY - AxisY) / (UpperBaseX - LowerBaseX);
    P[MStart].x = 60;
    P[MStart].z = AxisY - 180;
    P[MStart].y = AxisY + 95;
    P[MEnd].x = 440;
    P[MEnd].z = AxisY - 30;
    P[MEnd].y = AxisY + 145;
    MFrontSlope = Slope(P[MStart].x, P[MStart].z, P[MEnd].x, P[MEnd].z);
    MPlanSlope = Slope(P[MStart].x, P[MStart].y, P[MEnd].x, P[MEnd].y);
    const Crossings touching = EllipsePointsWithSlope(LowerBaseX, LowerBaseY, BaseA, BaseB, CylinderGeneratorPlanSlope);
    LowerTouchAX = touching.a.x;
    LowerTouchAY = touching.a.y;
    LowerTouchBX = touching.b.x;
    LowerTouchBY = touching.b.y;
    const Crossings touching2 = EllipsePointsWithSlope(UpperBaseX, UpperBaseY, BaseA, BaseB,
                                                       CylinderGeneratorPlanSlope);
    UpperTouchAX = touching2.a.x;
    UpperTouchAY = touching2.a.y;
    UpperTouchBX = touching2.b.x;
    UpperTouchBY = touching2.b.y;
    for (int i : {P1, P3}) {
        P[i].x = P[MStart].x + (i == P1 ? 80 : 310);
        P[i].z = LineYAt(P[MStart].x, P[MStart].z, MFrontSlope, P[i].x);
        P[i].y = LineYAt(P[MStart].x, P[MStart].y, MPlanSlope, P[i].x);
    }
    plan.ProjectionAxis(AxisY, AxisRight);
    DrawCylinder();
    DrawM();
    LowerHiddenHalf();
    LabelsOfLineM();
    Text9_3Page1();
}

void Point1OfM() {
    Select(ThinPen(Green));
    plan.Line(front.Stored(P1), plan.Stored(P1));
    plan.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(P1)}, 3);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(P1)}, 3);
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Regular, {FreeLabel{front.Stored(P1), -17, -23, "1''"}, {plan.Stored(P1), -20, -21, "1'"}});
}

void LineKThrough1() {
    ParallelLine(P1, Trace2, KTop, KStart, 50, 10);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(P1)}, 3);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(P1)}, 3);
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {FreeLabel{front.Stored(P1), -45, 20, "k''"}, {plan.Stored(P1), -75, 30, "k'"}});
}

void TraceOfK() {
    plan.Line(ThinPen(Green), Pt{P[Trace2].x, AxisY}, plan.Stored(Trace2));
    plan.Line(ThickPen(White), plan.Stored(KStart), plan.Stored(Trace2));
    plan.Dots(ThinPen(Red), ColorBrush(Red), {{P[Trace2].x, AxisY}}, 3);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(Trace2)}, 3);
    plan.Labels(18, Times, Regular,
                {FreeLabel{{P[Trace2].x, AxisY}, -13, -20, "2''"}, {plan.Stored(Trace2), -5, 5, "2'"}});
}

void Point3OfM() {
    Select(ThinPen(Green));
    plan.Line(front.Stored(P3), plan.Stored(P3));
    plan.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(P3)}, 3);
    LowDot(P3);
    plan.Labels(18, Times, Regular, {FreeLabel{front.Stored(P3), -13, -22, "3''"}, {plan.Stored(P3), -5, 5, "3'"}});
}

void LineNThrough3() {
    ParallelLine(P3, Trace4, NTop, NStart, 110, 40);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(P3)}, 3);
    LowDot(P3);
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {FreeLabel{front.Stored(NTop), -40, 8, "n''"}, {plan.Stored(NTop), -40, 0, "n'"}});
}

void TraceOfN() {
    plan.Line(ThinPen(Green), Pt{P[Trace4].x, AxisY}, plan.Stored(Trace4));
    plan.Line(ThickPen(White), plan.Stored(NStart), plan.Stored(Trace4));
    plan.Dots(ThinPen(Red), ColorBrush(Red), {{P[Trace4].x, AxisY}}, 3);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(Trace4)}, 3);
    plan.Labels(18, Times, Regular,
                {FreeLabel{{P[Trace4].x, AxisY}, -14, -20, "4''"}, {plan.Stored(Trace4), -19, -18, "4'"}});
}

void PlaneTrace() {
    plan.Line(ThickPen(DarkRed), plan.Stored(Trace2), plan.Stored(Trace4));
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(Trace4)}, 3);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(Trace2)}, 3);
}

void TraceMeetsBase() {
    const double traceSlope = Slope(P[Trace2].x, P[Trace2].y, P[Trace4].x, P[Trace4].y);
    const Crossings base6And5 = IntersectLineEllipse(LowerBaseX, LowerBaseY, BaseA, BaseB, P[Trace2].x, P[Trace2].y,
                                                     traceSlope);
    P[Base6].x = base6And5.a.x;
    P[Base6].y = base6And5.a.y;
    P[Base5].x = base6And5.b.x + 1;
    P[Base5].y = base6And5.b.y + 1;
    for (int i : {Base6, Base5}) {
        P[i + 2].x = P[i].x + UpperTouchBX - LowerTouchBX;
        P[i + 2].y = P[i].y + UpperTouchBY - LowerTouchBY;
    }
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(Base6)}, 3);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(Base5)}, 3);
    plan.Labels(18, Times, Regular, {FreeLabel{plan.Stored(Base6), -14, 5, "6'"}, {plan.Stored(Base5), 5, 5, "5'"}});
}

void Section() {
    Select(ThinPen(DarkRed));
    Select(BlushBrush);
    plan.Polygon({Base6, Base5, Top5, Top6});
    plan.Line(ThickPen(DarkRed), plan.Stored(Trace2), plan.Stored(Trace4));
    Select(ThickPen(Blue));
    plan.Line(MStart, MEnd);
    plan.EllipseOutline({UpperBaseX, UpperBaseY}, BaseA, BaseB);
    LowerHiddenHalf();
    Select(ThinPen(Green));
    plan.Line(Pt{P[Trace4].x, AxisY}, plan.Stored(Trace4));
    plan.Line(front.Stored(P3), plan.Stored(P3));
    for (int i : {Base6, Base5, Trace4, Trace2}) plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(i)}, 3);
    LowDot(P3);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(P1)}, 3);
}

void PointsAAndBPlan() {
    for (int k = 0; k < 2; ++k) {
        MeetInBothViews(plan, front, A + k, {MStart, MPlanSlope}, {Base6 + k, CylinderGeneratorPlanSlope},
                        {MStart, MFrontSlope});
    }
    LowDot(A);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(B)}, 3);
    LabelsH();
}

void PointsAAndBFront() {
    Select(ThinPen(Green));
    plan.Line(front.Stored(A), plan.Stored(A));
    plan.Line(front.Stored(B), plan.Stored(B));
    plan.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(A)}, 3);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(B)}, 3);
    LowDot(A);
    LowDot(B);
    LabelsF();
}

void CleanDrawing() {
    ClearUpToPage(480, 0);
    plan.Line(ThickPen(Black), Pt{0, AxisY}, Pt{AxisRight, AxisY});
    DrawCylinder();
    DrawM();
    LowerHiddenHalf();
    HollowMeetings();
    LabelsOfLineM();
    LabelsH();
    LabelsF();
}

void Visibility() {
    for (int k = 0; k < 2; ++k) {
        const Pt mOnOutline = IntersectLines(front.Stored(MStart), MFrontSlope,
                                             {LowerBaseX + (k == 0 ? -BaseA : BaseA), AxisY}, GeneratorFrontSlope);
        P[FrontOutlineLeft + k].x = mOnOutline.x;
        P[FrontOutlineLeft + k].z = mOnOutline.y;
    }
    const Crossings upperBaseCrossings = IntersectLineEllipse(UpperBaseX, UpperBaseY, BaseA, BaseB, P[MStart].x,
                                                              P[MStart].y, MPlanSlope);
    P[UpperBaseCross].x = upperBaseCrossings.b.x;
    P[UpperBaseCross].y = upperBaseCrossings.b.y;
    Select(ThickPen(White));
    front.Line(MStart, MEnd);
    plan.Line(MStart, MEnd);
    // The white lines notched the outlines they crossed.
    DrawCylinder();
    LowerHiddenHalf();
    Select(ThickPen(DarkBlue));
    plan.Line(front.Stored(MStart), front.Stored(FrontOutlineLeft));
    plan.Line(front.Stored(MEnd), front.Stored(FrontOutlineRight));
    plan.Line(plan.Stored(MStart), plan.Stored(B));
    plan.Line(plan.Stored(MEnd), plan.Stored(UpperBaseCross));
    Select(DashedPen(Blue));
    plan.Line(front.Stored(FrontOutlineRight), front.Stored(FrontOutlineLeft));
    plan.Line(plan.Stored(B), plan.Stored(UpperBaseCross));
    HollowMeetings();
}

const StepRoutine Steps[] = {
    GivenCylinderAndLine, Point1OfM,      LineKThrough1, TraceOfK,        Point3OfM,        LineNThrough3, TraceOfN,
    PlaneTrace,           TraceMeetsBase, Section,       PointsAAndBPlan, PointsAAndBFront, CleanDrawing,  Visibility,
};

}  // namespace

void Illustration9_3() { RunStep(Steps); }
