// Illustration 9.3: a line meets an oblique cylinder.  Through m a plane
// parallel to the generators is passed, given by the lines k and n through
// points 1 and 3 of m; their horizontal traces 2 and 4 give the plane's
// trace 2'4', which meets the lower base in 5' and 6'; the generators there
// bound the section and meet m' in A' and B'.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

double CylinderGeneratorPlanSlope;

namespace {

// The plan (tx, ty) and the front view (tx, tz) of the table, in pixels.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The height of the figure's top in the front view, device pixels.
double TopY = 0;

// The point table, device pixels (tx, ty the horizontal view, tz the
// frontal one): the ends of m; points 1 and 3 of m with the lines k and n
// through them (each its horizontal trace, 2 or 4, its upper end and the
// start of its horizontal drawing); 6' and 5' on the lower base and the
// upper ends of their generators; A and B; where m'' meets the frontal
// outline generators, and where m' meets the upper base.
// clang-format off
enum : int {
    MStart = 0, MEnd = 1, P1 = 2, Trace2 = 3, KTop = 4, KStart = 5, P3 = 6, Trace4 = 7, NTop = 8, NStart = 9,
    Base6 = 10, Base5 = 11, Top6 = 12, Top5 = 13, A = 14, B = 15, FrontOutlineLeft = 20, FrontOutlineRight = 21,
    UpperBaseCross = 22,
};
// clang-format on

// The cylinder, device pixels: the lower and upper bases, ellipses of the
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
    DrawArc(CurveBox::AboutDevice({LowerBaseX, LowerBaseY}, BaseA, BaseB), {LowerTouchAX, LowerTouchAY},
            {LowerTouchBX, LowerTouchBY});
}
void LowerHiddenHalf() {
    Select(DashedPen(Blue));
    DrawArc(CurveBox::AboutDevice({LowerBaseX, LowerBaseY}, BaseA, BaseB), {LowerTouchBX, LowerTouchBY},
            {LowerTouchAX, LowerTouchAY});
}

void DrawCylinder() {
    Select(ThickPen(Blue));
    LowerVisibleHalf();
    EllipseOutline({UpperBaseX, UpperBaseY}, BaseA, BaseB);
    DrawLine(LowerTouchAX, LowerTouchAY, UpperTouchAX, UpperTouchAY);
    DrawLine(LowerTouchBX, LowerTouchBY, UpperTouchBX, UpperTouchBY);
    DrawLine(40 * ScaleX, OriginY, 220 * ScaleX, TopY);
    DrawLine(260 * ScaleX, OriginY, 440 * ScaleX, TopY);
    DrawLine(220 * ScaleX, TopY, 440 * ScaleX, TopY);
    DrawLine(40 * ScaleX, OriginY, 260 * ScaleX, OriginY);
}

void DrawM() {
    Select(ThickPen(Blue));
    FrontalSegment(MStart, MEnd);
    HorizontalSegment(MStart, MEnd);
}

void LabelsOfLineM() {
    LabelsIn(BlackText, 21, Times, Italic,
             {{tx[MStart], tz[MStart], 10, -18, "m''"}, {tx[MStart], ty[MStart], 10, -20, "m'"}});
}

// A red dot at the horizontal projection of a point, one unit lower.
void LowDot(int i) { Dots(ThinPen(Red), ColorBrush(Red), {{tx[i], ty[i] + ScaleY}}, FloatScaled{3}); }

void LabelsH() { LabelsIn(BlackText, 21, Times, Italic, {{tx[A], ty[A], -13, 5, "A'"}, {tx[B], ty[B], -2, 5, "B'"}}); }
void LabelsF() {
    LabelsIn(BlackText, 21, Times, Italic, {{tx[A], tz[A], -10, -25, "A''"}, {tx[B], tz[B], 5, -20, "B''"}});
}

void HollowMeetings() {
    for (int i : {A, B}) Dots(ThinPen(Blue), ColorBrush(White), {{tx[i], tz[i]}}, FloatScaled{3});
    for (int i : {A, B}) Dots(ThinPen(Blue), ColorBrush(White), {{tx[i], ty[i] + ScaleY}}, FloatScaled{3});
}

// The line through point p of m parallel to the generators: its horizontal
// trace t (2 or 4), the upper end e of its frontal view at design y top,
// and the start s of its first horizontal drawing, back units left of t'.
void ParallelLine(int p, int t, int e, int s, double top, double back) {
    tx[t] = tx[p] + (OriginY - tz[p]) / GeneratorFrontSlope;
    ty[t] = LineYAt(tx[p], ty[p], CylinderGeneratorPlanSlope, tx[t]) + ScaleY;
    tz[e] = top * ScaleY;
    tx[e] = tx[p] + (tz[e] - tz[p]) / GeneratorFrontSlope;
    ty[e] = LineYAt(tx[p], ty[p], CylinderGeneratorPlanSlope, tx[e]);
    tx[s] = tx[t] - back * ScaleX;
    ty[s] = LineYAt(tx[p], ty[p], CylinderGeneratorPlanSlope, tx[s]);
    Select(ThickPen(DarkGreen));
    DrawLine(tx[t], OriginY, tx[e], tz[e]);
    DrawLine(tx[s], ty[s], tx[e], ty[e]);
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
                                {RunFont::Body, 3, "(", -2, BlueText},
                                {Letter, 2, "m, n", -2, BlueText},
                                {RunFont::Body, 2, ")", -2, BlueText},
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
    OriginY = 240 * ScaleY;
    OriginX = 440 * ScaleX;
    TopY = OriginY - 220 * ScaleY;
    LowerBaseX = 150 * ScaleX;
    LowerBaseY = OriginY + 225 * ScaleY;
    BaseA = 110 * ScaleX;
    BaseB = 85 * ScaleY;
    UpperBaseX = LowerBaseX + 180 * ScaleX;
    UpperBaseY = LowerBaseY - BaseB - 45 * ScaleY;
    CylinderGeneratorPlanSlope = -130 * ScaleY / (180 * ScaleX);
    GeneratorFrontSlope = (TopY - OriginY) / (UpperBaseX - LowerBaseX);
    StoreAxisPoint(MStart, 60, 180, 95);
    StoreAxisPoint(MEnd, 440, 30, 145);
    MFrontSlope = Slope(tx[MStart], tz[MStart], tx[MEnd], tz[MEnd]);
    MPlanSlope = Slope(tx[MStart], ty[MStart], tx[MEnd], ty[MEnd]);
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
        tx[i] = tx[MStart] + (i == P1 ? 80 : 310) * ScaleX;
        tz[i] = LineYAt(tx[MStart], tz[MStart], MFrontSlope, tx[i]);
        ty[i] = LineYAt(tx[MStart], ty[MStart], MPlanSlope, tx[i]);
    }
    ProjectionAxis(OriginX);
    DrawCylinder();
    DrawM();
    LowerHiddenHalf();
    LabelsOfLineM();
    Text9_3Page1();
}

void Point1OfM() {
    Select(ThinPen(Green));
    TwoViewLink(P1);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P1], tz[P1]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P1], ty[P1]}}, FloatScaled{3});
    LabelsIn(BlackText, 17, Times, Regular, {{tx[P1], tz[P1], -17, -23, "1''"}, {tx[P1], ty[P1], -20, -21, "1'"}});
}

void LineKThrough1() {
    ParallelLine(P1, Trace2, KTop, KStart, 50, 10);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P1], tz[P1]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P1], ty[P1]}}, FloatScaled{3});
    LabelsIn(BlackText, 21, Times, Italic, {{tx[P1], tz[P1], -45, 20, "k''"}, {tx[P1], ty[P1], -75, 30, "k'"}});
}

void TraceOfK() {
    Line(ThinPen(Green), tx[Trace2], OriginY, tx[Trace2], ty[Trace2]);
    Line(ThickPen(White), tx[KStart], ty[KStart], tx[Trace2], ty[Trace2]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Trace2], OriginY}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Trace2], ty[Trace2]}}, FloatScaled{3});
    Labels(18, Times, Regular, {{tx[Trace2], OriginY, -13, -20, "2''"}, {tx[Trace2], ty[Trace2], -5, 5, "2'"}});
}

void Point3OfM() {
    Select(ThinPen(Green));
    TwoViewLink(P3);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P3], tz[P3]}}, FloatScaled{3});
    LowDot(P3);
    Labels(18, Times, Regular, {{tx[P3], tz[P3], -13, -22, "3''"}, {tx[P3], ty[P3], -5, 5, "3'"}});
}

void LineNThrough3() {
    ParallelLine(P3, Trace4, NTop, NStart, 110, 40);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P3], tz[P3]}}, FloatScaled{3});
    LowDot(P3);
    LabelsIn(BlackText, 21, Times, Italic, {{tx[NTop], tz[NTop], -40, 8, "n''"}, {tx[NTop], ty[NTop], -40, 0, "n'"}});
}

void TraceOfN() {
    Line(ThinPen(Green), tx[Trace4], OriginY, tx[Trace4], ty[Trace4]);
    Line(ThickPen(White), tx[NStart], ty[NStart], tx[Trace4], ty[Trace4]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Trace4], OriginY}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Trace4], ty[Trace4]}}, FloatScaled{3});
    Labels(18, Times, Regular, {{tx[Trace4], OriginY, -14, -20, "4''"}, {tx[Trace4], ty[Trace4], -19, -18, "4'"}});
}

void PlaneTrace() {
    Line(ThickPen(DarkRed), tx[Trace2], ty[Trace2], tx[Trace4], ty[Trace4]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Trace4], ty[Trace4]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Trace2], ty[Trace2]}}, FloatScaled{3});
}

void TraceMeetsBase() {
    const double traceSlope = Slope(tx[Trace2], ty[Trace2], tx[Trace4], ty[Trace4]);
    const Crossings base6And5 = IntersectLineEllipse(LowerBaseX, LowerBaseY, BaseA, BaseB, tx[Trace2], ty[Trace2],
                                                     traceSlope);
    tx[Base6] = base6And5.a.x;
    ty[Base6] = base6And5.a.y;
    tx[Base5] = base6And5.b.x + ScaleX;
    ty[Base5] = base6And5.b.y + ScaleY;
    for (int i : {Base6, Base5}) {
        tx[i + 2] = tx[i] + UpperTouchBX - LowerTouchBX;
        ty[i + 2] = ty[i] + UpperTouchBY - LowerTouchBY;
    }
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Base6], ty[Base6]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Base5], ty[Base5]}}, FloatScaled{3});
    Labels(18, Times, Regular, {{tx[Base6], ty[Base6], -14, 5, "6'"}, {tx[Base5], ty[Base5], 5, 5, "5'"}});
}

void Section() {
    const int order[4] = {Base6, Base5, Top5, Top6};
    POINT section[4];
    for (int k = 0; k < 4; ++k) section[k] = {Trunc(tx[order[k]]), Trunc(ty[order[k]])};
    Select(ThinPen(DarkRed));
    Select(BlushBrush);
    DrawPolygon(section, 4);
    Line(ThickPen(DarkRed), tx[Trace2], ty[Trace2], tx[Trace4], ty[Trace4]);
    Select(ThickPen(Blue));
    HorizontalSegment(MStart, MEnd);
    EllipseOutline({UpperBaseX, UpperBaseY}, BaseA, BaseB);
    LowerHiddenHalf();
    Select(ThinPen(Green));
    DrawLine(tx[Trace4], OriginY, tx[Trace4], ty[Trace4]);
    TwoViewLink(P3);
    for (int i : {Base6, Base5, Trace4, Trace2}) Dots(ThinPen(Red), ColorBrush(Red), {{tx[i], ty[i]}}, FloatScaled{3});
    LowDot(P3);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[P1], ty[P1]}}, FloatScaled{3});
}

void PointsAAndBPlan() {
    for (int k = 0; k < 2; ++k) {
        MeetInBothViews(plan, front, A + k, {MStart, MPlanSlope}, {Base6 + k, CylinderGeneratorPlanSlope},
                        {MStart, MFrontSlope});
    }
    LowDot(A);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[B], ty[B]}}, FloatScaled{3});
    LabelsH();
}

void PointsAAndBFront() {
    Select(ThinPen(Green));
    TwoViewLink(A);
    TwoViewLink(B);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[A], tz[A]}}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[B], tz[B]}}, FloatScaled{3});
    LowDot(A);
    LowDot(B);
    LabelsF();
}

void CleanDrawing() {
    WhiteRectPx(0, 0, 480 * ScaleX, ScreenHeight);
    Line(ThickPen(Black), 0, OriginY, OriginX, OriginY);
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
        const Pt mOnOutline = IntersectLines({tx[MStart], tz[MStart]}, MFrontSlope,
                                             {LowerBaseX + (k == 0 ? -BaseA : BaseA), OriginY}, GeneratorFrontSlope);
        tx[FrontOutlineLeft + k] = mOnOutline.x;
        tz[FrontOutlineLeft + k] = mOnOutline.y;
    }
    const Crossings upperBaseCrossings = IntersectLineEllipse(UpperBaseX, UpperBaseY, BaseA, BaseB, tx[MStart],
                                                              ty[MStart], MPlanSlope);
    tx[UpperBaseCross] = upperBaseCrossings.b.x;
    ty[UpperBaseCross] = upperBaseCrossings.b.y;
    Select(ThickPen(White));
    FrontalSegment(MStart, MEnd);
    HorizontalSegment(MStart, MEnd);
    // The white lines notched the outlines they crossed.
    DrawCylinder();
    LowerHiddenHalf();
    Select(ThickPen(DarkBlue));
    DrawLine(tx[MStart], tz[MStart], tx[FrontOutlineLeft], tz[FrontOutlineLeft]);
    DrawLine(tx[MEnd], tz[MEnd], tx[FrontOutlineRight], tz[FrontOutlineRight]);
    DrawLine(tx[MStart], ty[MStart], tx[B], ty[B]);
    DrawLine(tx[MEnd], ty[MEnd], tx[UpperBaseCross], ty[UpperBaseCross]);
    Select(DashedPen(Blue));
    DrawLine(tx[FrontOutlineRight], tz[FrontOutlineRight], tx[FrontOutlineLeft], tz[FrontOutlineLeft]);
    DrawLine(tx[B], ty[B], tx[UpperBaseCross], ty[UpperBaseCross]);
    HollowMeetings();
}

const StepRoutine Steps[] = {
    GivenCylinderAndLine, Point1OfM,      LineKThrough1, TraceOfK,        Point3OfM,        LineNThrough3, TraceOfN,
    PlaneTrace,           TraceMeetsBase, Section,       PointsAAndBPlan, PointsAAndBFront, CleanDrawing,  Visibility,
};

}  // namespace

void Illustration9_3() { RunStep(Steps); }
