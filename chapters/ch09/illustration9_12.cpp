// Illustration 9.12: the section of a closed torus by a frontal-projecting
// plane, in the frontal, profile and horizontal views, with its true shape.
// The characteristic points 1-4 and the general points 5 and 6 are found
// with the parallels of the torus through them; the true shape is laid out
// by plane-parallel displacement onto a horizontal axis; then the curves
// are traced densely and the section is filled.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The torus's top in the front view, device pixels.
double TorusTopY = 0;

// The closed torus, device pixels: its axis x, the frontal view's centre
// height and the horizontal view's centre y; its meridian two arcs of
// ArcRadius about LeftArcX and RightArcX, from the ground line (which they
// meet at BaseLeftX and BaseRightX, at slope ArcBaseSlope) to the top (at
// slope ArcTopSlope); the equator's radius, OuterLeftX its leftmost x, and
// the radius of the bottom circle.  The profile view repeats the frontal
// one ProfileShift to the right.
double AxisX, FrontCentreY, PlanCentreY, ArcRadius, LeftArcX, RightArcX, BaseLeftX, BaseRightX;
double ArcBaseSlope, ArcTopSlope, OuterRadius, OuterLeftX, BottomRadius, ProfileShift;
double ProfileLeftArcX, ProfileRightArcX, ProfileBaseLeftX, ProfileBaseRightX;
// The plane's frontal trace from (TraceLowX, TraceLowY) to (TraceHighX,
// TraceHighY), and its slope.
double TraceLowX, TraceLowY, TraceHighX, TraceHighY, TraceSlope;
// The parallel of the last general point: its radius and the slope from the
// centre to the ends of the arc drawn of it.
double ParallelRadius, ParallelArcSlope;
// The true shape's axis: from TrueStartX (point 1) to TrueEndX (point 2),
// TrueLength long.
double TrueStartX, TrueEndX, TrueLength;
// The section's two halves in the horizontal, the profile and the true
// view, 81 points each from point 1 to point 2, whole device pixels.
POINT SectionCurves[6][81];

const TextLine Page1Lines[] = {
    {540, 20, "Построить  проекции  сечения"},
    {525, 40, "тора  и  его  натуральный  вид."},
};
// clang-format off
const TextLine Page2Lines[] = {
    {550, 80, "Используем  характерные"},
    {541, 100, "точки  и  параллели  закры-"},
    {540, 120, "того  тора.  Натуральный  вид"},
    {540, 140, "сечения  найден  плоскопарал-"},
    {540, 160, "лельным  перемещением."},
};
// clang-format on

// The point table, device pixels: the points 1 and 2 (tx, tz their front
// view); 3 (tz its front view's y; tx, tx of Point3Back the ends of its
// parallel in the front view; ty, ty of Point3Back its two horizontal
// views, near and far) and its two profile views (tx); 4 (tx; ty, ty of
// Point4Back its horizontal views, near and far; tx of Point4Back, as
// Point4HalfChord, the half chord of its parallel there) and its profile
// views; the general points 5 and 6, four entries each (see
// GeneralPoint); the x's of the points on the true shape's axis.
// clang-format off
enum : int {
    Point1, Point2, Point3, Point3Back, Point3ProfileLeft, Point3ProfileRight, Point4, Point4Back, Point4ProfileLeft,
    Point4ProfileRight, Point5, Parallel5Left, Point5Back, Point5Front, Point6, Parallel6Left, Point6Back, Point6Front,
    TruePoint1 = 20, TruePoint4, TruePoint6, TruePoint3, TruePoint5, TruePoint2,
    Parallel3Left = Point3, Parallel3Right = Point3Back, Point4HalfChord = Point4Back,
};
// clang-format on
double SigmaY(double x) { return TraceLowY + TraceSlope * (x - TraceLowX); }
void Labels16(std::initializer_list<OffsetLabel> labels) {
    SelectTextColour(BlackText);
    Labels(16, Times, Regular, labels);
}
void Subs14(std::initializer_list<OffsetLabel> labels) {
    SelectTextColour(BlackText);
    Labels(14, Times, Regular, labels);
}
// A label in normal 16 at (x, y) + (dx, dy) with a bar along its top from
// dx to bx (design offsets).
void BarredIndex(double x, double y, double dx, double dy, double bx, const char* text) {
    Labels16({{x, y, dx, dy, text}});
    Line(ThinPen(Black), x + dx * ScaleX, y + dy * ScaleY, x + bx * ScaleX, y + dy * ScaleY);
}

void MeridianArcs(double left, double right) {
    DrawCircleArcBetweenSlopes(left, FrontCentreY, ArcRadius, ArcTopSlope, ArcBaseSlope, SecondToSecond);
    DrawCircleArcBetweenSlopes(right, FrontCentreY, ArcRadius, -ArcBaseSlope, -ArcTopSlope, FirstToFirst);
}
void TorusOutline() {
    Select(ThickPen(DarkBlue));
    MeridianArcs(LeftArcX, RightArcX);
    DrawLine(BaseLeftX, OriginY, BaseRightX, OriginY);
    EllipseOutline({AxisX, PlanCentreY}, OuterRadius);
    MeridianArcs(ProfileLeftArcX, ProfileRightArcX);
    DrawLine(ProfileBaseLeftX, OriginY, ProfileBaseRightX, OriginY);
    DrawLine(TraceLowX, TraceLowY, TraceHighX, TraceHighY);
}
void TorusCentreLines() {
    Select(DashDotPen(Black));
    DrawLine(AxisX, TorusTopY - 5 * ScaleY, AxisX, OriginY + 5 * ScaleY);
    DrawLine(OuterLeftX - 5 * ScaleX, FrontCentreY, BaseRightX + 15 * ScaleX, FrontCentreY);
    DrawLine(AxisX, PlanCentreY - OuterRadius - 5 * ScaleY, AxisX, PlanCentreY + OuterRadius + 5 * ScaleY);
    DrawLine(OuterLeftX - 5 * ScaleX, PlanCentreY, BaseRightX + 15 * ScaleX, PlanCentreY);
    DrawLine(OriginX, TorusTopY - 5 * ScaleY, OriginX, OriginY + 5 * ScaleY);
    DrawLine(ProfileBaseLeftX - 15 * ScaleX, FrontCentreY, ProfileBaseRightX + 15 * ScaleX, FrontCentreY);
}
void BottomCircle() {
    Select(DashedPen(Blue));
    EllipseOutline({AxisX, PlanCentreY}, BottomRadius);
}
void PlaneLabel() {
    SelectTextColour(BlackText);
    Labels(23, Symbol, Regular, {{TraceHighX, TraceHighY, -20, -20, "S"}});
    Labels(20, Times, Regular, {{TraceHighX, TraceHighY, -8, -19, "''"}});
}

// A general point at the fraction t along the trace from its lower end:
// the point (entry p), its parallel's left end (tx of p + 1), the
// horizontal pair (back, front) in ty of p + 2 and p + 3 and the profile
// pair (back, front) in their tx.
void GeneralPoint(int p, double t) {
    tx[p] = TraceLowX + t * (TraceHighX - TraceLowX);
    tz[p] = TraceLowY + t * (TraceHighY - TraceLowY);
    const Crossings parallelOnMeridian = IntersectLineCircle({LeftArcX, FrontCentreY}, ArcRadius, {0, tz[p]}, 0);
    tx[p + 1] = parallelOnMeridian.a.x;
    ParallelRadius = AxisX - tx[p + 1];
    const double halfChord = HalfChordAt(ParallelRadius, tx[p] - AxisX);
    ty[p + 2] = PlanCentreY - halfChord;
    ty[p + 3] = PlanCentreY + halfChord;
    tx[p + 2] = OriginX - halfChord;
    tx[p + 3] = OriginX + halfChord;
    const double arcEndX = (tx[p] + AxisX) / 2;
    const double arcEndY = (ty[p + 2] + PlanCentreY - OuterRadius) / 2;
    ParallelArcSlope = (arcEndY - PlanCentreY) / (arcEndX - AxisX);
}
void PartialParallel() {
    DrawCircleArcBetweenSlopes(AxisX, PlanCentreY, ParallelRadius, -ParallelArcSlope, ParallelArcSlope, FirstToFirst);
}
// The chords of a general point p in the profile and the horizontal view,
// and its five dots.
void GeneralChordsAndDots(int p) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    DrawLine(tx[p + 2], tz[p], tx[p + 3], tz[p]);
    DrawLine(tx[p], ty[p + 2], tx[p], ty[p + 3]);
    Dot(tx[p], tz[p], FloatScaled{3});
    Dot(tx[p], ty[p + 2], FloatScaled{3});
    Dot(tx[p], ty[p + 3], FloatScaled{3});
    Dot(tx[p + 2], tz[p], FloatScaled{3});
    Dot(tx[p + 3], tz[p], FloatScaled{3});
}

double TrueX(double x) { return TrueStartX + (x - tx[Point1]) * TrueLength / (tx[Point2] - tx[Point1]); }

// The link lines of a horizontal pair to the true shape's axis point.
void TrueLinks(double x, double tX, double yFront, double yBack, double right, double left) {
    for (double y : {yFront, yBack}) {
        DrawLine(x, y, x + right * ScaleX, y);
        DrawLine(tX, y, tX - left * ScaleX, y);
    }
}

}  // namespace

namespace {
const PageDescription Page1 = {.height = SurfaceBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.12", Page1);
const PageDescription Page2 = {.height = SurfaceBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.12", Page2);
}  // namespace

void Text9_12Page1() { PrintPage(Page1); }
void Text9_12Page2() { PrintPage(Page2); }

namespace {

void GivenTorusAndPlane() {
    SetCaption("    9.12  Пересечь  тор  плоскостью");
    OriginY = 250 * ScaleY;
    FrontCentreY = OriginY - 50 * ScaleY;
    TorusTopY = OriginY - 230 * ScaleY;
    AxisX = 145 * ScaleX;
    OuterLeftX = AxisX - 120 * ScaleX;
    const double topChord = (TorusTopY - FrontCentreY) / (AxisX - OuterLeftX);
    const Pt leftArc = IntersectLines({(OuterLeftX + AxisX) / 2, (TorusTopY + FrontCentreY) / 2}, -1 / topChord,
                                      {0, FrontCentreY}, 0);
    LeftArcX = leftArc.x;
    ArcRadius = LeftArcX - OuterLeftX;
    RightArcX = 2 * AxisX - LeftArcX;
    const Crossings baseLeftCrossings = IntersectLineCircle({LeftArcX, FrontCentreY}, ArcRadius, {0, OriginY}, 0);
    BaseLeftX = baseLeftCrossings.a.x;
    BaseRightX = 2 * AxisX - BaseLeftX;
    ArcBaseSlope = (OriginY - FrontCentreY) / (BaseLeftX - LeftArcX);
    ArcTopSlope = (TorusTopY - FrontCentreY) / (AxisX - LeftArcX);
    OuterRadius = AxisX - OuterLeftX;
    BottomRadius = AxisX - BaseLeftX;
    const double viewGap = 160 * ScaleY;
    PlanCentreY = OriginY + viewGap;
    ProfileShift = 260 * ScaleX;
    ProfileLeftArcX = LeftArcX + ProfileShift;
    ProfileRightArcX = RightArcX + ProfileShift;
    ProfileBaseLeftX = BaseLeftX + ProfileShift;
    ProfileBaseRightX = BaseRightX + ProfileShift;
    OriginX = AxisX + ProfileShift;
    TraceLowX = OuterLeftX - 10 * ScaleX;
    TraceLowY = OriginY - 18 * ScaleY;
    TraceHighX = BaseRightX + 10 * ScaleX;
    TraceHighY = TorusTopY + 20 * ScaleY;
    TorusOutline();
    BottomCircle();
    TorusCentreLines();
    SelectTextColour(BlackText);
    PlaneLabel();
    Text9_12Page1();
    Text9_12Page2();
}

void Points1And2Front() {
    TraceSlope = (TraceLowY - TraceHighY) / (TraceLowX - TraceHighX);
    const Crossings point1Crossings = IntersectLineCircle({LeftArcX, FrontCentreY}, ArcRadius, {TraceLowX, TraceLowY},
                                                          TraceSlope);
    tx[Point1] = point1Crossings.a.x;
    tz[Point1] = point1Crossings.a.y;
    const Crossings point2Crossings = IntersectLineCircle({RightArcX, FrontCentreY}, ArcRadius, {TraceLowX, TraceLowY},
                                                          TraceSlope);
    tx[Point2] = point2Crossings.b.x;
    tz[Point2] = point2Crossings.b.y;
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Point1], tz[Point1]}, {tx[Point2], tz[Point2]}}, FloatScaled{3});
    Labels16({{tx[Point1], tz[Point1], -18, -14, "1''"}, {tx[Point2], tz[Point2], -3, -22, "2''"}});
}

void Points1And2Views() {
    Select(EmeraldPen);
    for (int i = Point1; i <= Point2; ++i) {
        Path({{OriginX, tz[i]}, {tx[i], tz[i]}, {tx[i], PlanCentreY}});
    }
    for (int i = Point1; i <= Point2; ++i) {
        Dots(ThinPen(Red), ColorBrush(Red), {{tx[i], tz[i]}, {tx[i], PlanCentreY}, {OriginX, tz[i]}}, FloatScaled{3});
    }
    Labels16({{tx[Point1], PlanCentreY, -15, 3, "1'"},
              {tx[Point2], PlanCentreY, -15, 3, "2'"},
              {OriginX, tz[Point1], 5, 3, "1'''"},
              {OriginX, tz[Point2], 6, -18, "2'''"}});
}

void Point3Front() {
    tz[Point3] = SigmaY(AxisX);
    Dots(ThinPen(Red), ColorBrush(Red), {{AxisX, tz[Point3]}}, FloatScaled{3});
    Labels16({{AxisX, tz[Point3], -18, -17, "3''"}});
}

void Point3Profile() {
    const Crossings parallel3LeftCrossings = IntersectLineCircle({LeftArcX, FrontCentreY}, ArcRadius,
                                                                 {AxisX, tz[Point3]}, 0);
    tx[Parallel3Left] = parallel3LeftCrossings.a.x;
    tx[Parallel3Right] = 2 * AxisX - tx[Parallel3Left];
    tx[Point3ProfileLeft] = tx[Parallel3Left] + ProfileShift;
    tx[Point3ProfileRight] = tx[Parallel3Right] + ProfileShift;
    Line(EmeraldPen, AxisX, tz[Point3], tx[Point3ProfileRight], tz[Point3]);
    Dots(ThinPen(Red), ColorBrush(Red),
         {{AxisX, tz[Point3]}, {tx[Point3ProfileLeft], tz[Point3]}, {tx[Point3ProfileRight], tz[Point3]}},
         FloatScaled{3});
    Labels16({{tx[Point3ProfileLeft], tz[Point3], 5, 3, "3'''"}, {tx[Point3ProfileRight], tz[Point3], -19, 3, "3'''"}});
    Subs14({{tx[Point3ProfileLeft], tz[Point3], 12, 11, "1"}});
}

void Point3Plan() {
    const double radius = AxisX - tx[Parallel3Left];
    ty[Point3] = PlanCentreY + radius;
    ty[Point3Back] = PlanCentreY - radius;
    Line(EmeraldPen, tx[Parallel3Right], tz[Point3], tx[Parallel3Right], PlanCentreY);
    Select(ThickPen(Purple));
    DrawLine(tx[Parallel3Left], tz[Point3], tx[Parallel3Right], tz[Point3]);
    EllipseOutline({AxisX, PlanCentreY}, radius);
    Select(ThinPen(Purple));
    Select(ColorBrush(White));
    Dot(tx[Parallel3Right], PlanCentreY, FloatScaled{3});
    Dot(tx[Parallel3Right], tz[Point3], FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {{AxisX, tz[Point3]}, {AxisX, ty[Point3]}, {AxisX, ty[Point3Back]}},
         FloatScaled{3});
    Labels16({{AxisX, ty[Point3], -14, -18, "3'"}, {AxisX, ty[Point3Back], -15, 3, "3'"}});
    Subs14({{AxisX, ty[Point3Back], -8, 11, "1"}});
}

void Point4Front() {
    tx[Point4] = TraceLowX + (FrontCentreY - TraceLowY) / TraceSlope;
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Point4], FrontCentreY}}, FloatScaled{3});
    Labels16({{tx[Point4], FrontCentreY, -14, -17, "4''"}});
}

void Point4Plan() {
    tx[Point4HalfChord] = HalfChordAt(OuterRadius, AxisX - tx[Point4]);
    ty[Point4] = PlanCentreY + tx[Point4HalfChord];
    ty[Point4Back] = PlanCentreY - tx[Point4HalfChord];
    tx[Point4ProfileLeft] = OriginX - tx[Point4HalfChord];
    tx[Point4ProfileRight] = OriginX + tx[Point4HalfChord];
    Line(EmeraldPen, tx[Point4], FrontCentreY, tx[Point4], ty[Point4]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Point4], ty[Point4]}, {tx[Point4], ty[Point4Back]}}, FloatScaled{3});
    Labels16({{tx[Point4], ty[Point4Back], -16, -22, "4'"}, {tx[Point4], ty[Point4], -11, 4, "4'"}});
    Subs14({{tx[Point4], ty[Point4Back], -8, -14, "1"}});
}

void Point4Profile() {
    Select(ThinPen(Red));
    DrawLine(tx[Point4ProfileLeft], FrontCentreY, tx[Point4ProfileRight], FrontCentreY);
    DrawLine(tx[Point4], ty[Point4], tx[Point4], ty[Point4Back]);
    Dot(tx[Point4ProfileLeft], FrontCentreY, FloatScaled{3});
    Dot(tx[Point4ProfileRight], FrontCentreY, FloatScaled{3});
    Labels16({{tx[Point4ProfileLeft], FrontCentreY, 0, -22, "4'''"},
              {tx[Point4ProfileRight], FrontCentreY, -11, -17, "4'''"}});
    Subs14({{tx[Point4ProfileLeft], FrontCentreY, 8, -14, "1"}});
}

void GeneralPoint5() {
    GeneralPoint(Point5, 0.7);
    const double right = 2 * AxisX - tx[Parallel5Left];
    Select(ThickPen(Purple));
    DrawLine(tx[Parallel5Left], tz[Point5], right, tz[Point5]);
    PartialParallel();
    Select(EmeraldPen);
    DrawLine(right, tz[Point5], right, PlanCentreY);
    DrawLine(tx[Point5], tz[Point5], tx[Point5], ty[Point5Back]);
    DrawLine(right, tz[Point5], tx[Point5Back], tz[Point5]);
    Select(ThinPen(Purple));
    Select(ColorBrush(White));
    Dot(right, tz[Point5], FloatScaled{3});
    Dot(right, PlanCentreY, FloatScaled{3});
    GeneralChordsAndDots(Point5);
    Labels16({{tx[Point5], tz[Point5], -10, -17, "5''"},
              {tx[Point5], ty[Point5Back], -16, 0, "5'"},
              {tx[Point5], ty[Point5Front], -14, -14, "5'"},
              {tx[Point5Back], tz[Point5], -2, 3, "5'''"},
              {tx[Point5Front], tz[Point5], -14, 3, "5'''"}});
    Subs14({{tx[Point5], ty[Point5Back], -9, 8, "1"}, {tx[Point5Back], tz[Point5], 5, 11, "1"}});
}

void GeneralPoint6() {
    GeneralPoint(Point6, 0.35);
    const double right = 2 * AxisX - tx[Parallel6Left];
    Line(ThickPen(Purple), tx[Parallel6Left], tz[Point6], right, tz[Point6]);
    Select(EmeraldPen);
    DrawLine(tx[Point6], tz[Point6], tx[Point6], ty[Point6Back]);
    DrawLine(right, tz[Point6], tx[Point6Back], tz[Point6]);
    Select(ThinPen(Purple));
    Select(ColorBrush(White));
    PartialParallel();
    GeneralChordsAndDots(Point6);
    Labels16({{tx[Point6], tz[Point6], -10, -17, "6''"},
              {tx[Point6], ty[Point6Back], -14, -24, "6'"},
              {tx[Point6], ty[Point6Front], -10, 4, "6'"},
              {tx[Point6Back], tz[Point6], 9, 2, "6'''"},
              {tx[Point6Front], tz[Point6], -25, 2, "6'''"}});
    Subs14({{tx[Point6], ty[Point6Back], -7, -16, "1"}, {tx[Point6Back], tz[Point6], 16, 10, "1"}});
}

void TrueShapeAxis() {
    TrueLength = std::hypot(tx[Point2] - tx[Point1], tz[Point2] - tz[Point1]);
    TrueStartX = 300 * ScaleX;
    TrueEndX = TrueStartX + TrueLength;
    tx[TruePoint1] = TrueStartX;
    tx[TruePoint2] = TrueEndX;
    tx[TruePoint4] = TrueX(tx[Point4]);
    tx[TruePoint6] = TrueX(tx[Point6]);
    tx[TruePoint3] = TrueX(AxisX);
    tx[TruePoint5] = TrueX(tx[Point5]);
    Line(ThickPen(DarkBlue), TrueStartX, PlanCentreY, TrueEndX, PlanCentreY);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = TruePoint1; i <= TruePoint2; ++i) Dot(tx[i], PlanCentreY, FloatScaled{3});
    {
        const double y = PlanCentreY - 17 * ScaleY;
        BarredIndex(tx[TruePoint1], y, 5, 0, 18, "1''");
        BarredIndex(tx[TruePoint4], y, 6, 0, 19, "4''");
        BarredIndex(tx[TruePoint6], y, -16, 0, -3, "6''");
        BarredIndex(tx[TruePoint3], y, -16, 0, -3, "3''");
        BarredIndex(tx[TruePoint5], y, -16, 0, -3, "5''");
        BarredIndex(tx[TruePoint2], y, -17, 0, -5, "2''");
    }
}

void TrueShapePoints() {
    Select(ThinPen(DarkGreen));
    TrueLinks(tx[Point4], tx[TruePoint4], ty[Point4], ty[Point4Back], 40, 40);
    TrueLinks(tx[Point6], tx[TruePoint6], ty[Point6Front], ty[Point6Back], 22, 40);
    TrueLinks(AxisX, tx[TruePoint3], ty[Point3], ty[Point3Back], 60, 30);
    TrueLinks(tx[Point5], tx[TruePoint5], ty[Point5Front], ty[Point5Back], 15, 40);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    const int chordX[4] = {TruePoint4, TruePoint6, TruePoint3, TruePoint5};
    const double front[4] = {ty[Point4], ty[Point6Front], ty[Point3], ty[Point5Front]};
    const double back[4] = {ty[Point4Back], ty[Point6Back], ty[Point3Back], ty[Point5Back]};
    for (int k = 0; k < 4; ++k) {
        Select(ThinPen(Red));
        DrawLine(tx[chordX[k]], front[k], tx[chordX[k]], back[k]);
        Dot(tx[chordX[k]], front[k], FloatScaled{3});
        Dot(tx[chordX[k]], back[k], FloatScaled{3});
    }
    const char* const names[4] = {"4'", "6'", "3'", "5'"};
    const double frontOff[4][3] = {{-8, 6, 2}, {-3, 6, 7}, {-3, 6, 7}, {6, 2, 16}};
    const double backOff[4][3] = {{-10, -24, 0}, {-3, -23, 7}, {-3, -22, 7}, {6, -15, 16}};
    const double subOff[4][2] = {{-2, -16}, {5, -15}, {4, -14}, {13, -7}};
    for (int k = 0; k < 4; ++k) {
        const double x = tx[chordX[k]];
        BarredIndex(x, front[k], frontOff[k][0], frontOff[k][1], frontOff[k][2], names[k]);
        BarredIndex(x, back[k], backOff[k][0], backOff[k][1], backOff[k][2], names[k]);
        Subs14({{x, back[k], subOff[k][0], subOff[k][1], "1"}});
    }
}

// The curves run from point 1 to point 2 in 80 equal steps across; a step
// is this share of the run (1 / 80, the double 0.0125).
constexpr double CurveStepShare = 1.0 / 80;

void DenseCurves() {
    const double dx = CurveStepShare * (tx[Point2] - tx[Point1]);
    double x = tx[Point1];
    const double firstX[6] = {tx[Point1], tx[Point1], OriginX, OriginX, TrueStartX, TrueStartX};
    const double firstY[6] = {PlanCentreY, PlanCentreY, tz[Point1], tz[Point1], PlanCentreY, PlanCentreY};
    const double lastX[6] = {tx[Point2], tx[Point2], OriginX, OriginX, TrueEndX, TrueEndX};
    const double lastY[6] = {PlanCentreY, PlanCentreY, tz[Point2], tz[Point2], PlanCentreY, PlanCentreY};
    for (int k = 0; k < 6; ++k) {
        SectionCurves[k][0] = {Trunc(firstX[k]), Trunc(firstY[k])};
        SectionCurves[k][80] = {Trunc(lastX[k]), Trunc(lastY[k])};
    }
    for (int i = 1; i <= 79; ++i) {
        x += dx;
        const double y = SigmaY(x);
        const Crossings parallelOnMeridian = IntersectLineCircle({LeftArcX, FrontCentreY}, ArcRadius, {x, y}, 0);
        const double radius = AxisX - parallelOnMeridian.a.x;
        const double halfChord = HalfChordAt(radius, x - AxisX);
        const double tX = TrueX(x);
        const double px[6] = {x, x, OriginX - halfChord, OriginX + halfChord, tX, tX};
        // clang-format off
        const double py[6] = {PlanCentreY - halfChord, PlanCentreY + halfChord, y, y, PlanCentreY - halfChord,
                              PlanCentreY + halfChord};
        // clang-format on
        for (int k = 0; k < 6; ++k) SectionCurves[k][i] = {Trunc(px[k]), Trunc(py[k])};
    }
    Select(ThickPen(Red));
    for (const auto& curve : SectionCurves) DrawPointPath(curve);
}

void FilledSection() {
    ClearScreen();
    Select(PaleLavenderBrush);
    TorusOutline();
    for (const auto& curve : SectionCurves) {
        FillPointPath(curve);
        DrawPointPath(curve);
    }
    BottomCircle();
    TorusCentreLines();
    DrawLine(TrueStartX - 5 * ScaleX, PlanCentreY, TrueEndX + 5 * ScaleX, PlanCentreY);
    PlaneLabel();
    Text9_12Page1();
    Text9_12Page2();
}

const StepRoutine Steps[] = {
    GivenTorusAndPlane, Points1And2Front, Points1And2Views, Point3Front,   Point3Profile,
    Point3Plan,         Point4Front,      Point4Plan,       Point4Profile, GeneralPoint5,
    GeneralPoint6,      TrueShapeAxis,    TrueShapePoints,  DenseCurves,   FilledSection,
};

}  // namespace

void Illustration9_12() { RunStep(Steps); }
