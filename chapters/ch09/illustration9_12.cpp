// Illustration 9.12: the section of a closed torus by a frontal-projecting
// plane, in the frontal, profile and horizontal views, with its true shape.
// The characteristic points 1-4 and the general points 5 and 6 are found
// with the parallels of the torus through them; the true shape is laid out
// by plane-parallel displacement onto a horizontal axis; then the curves
// are traced densely and the section is filled.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The closed torus, design units: the ground line's height AxisY and the
// torus's top in the front view; its axis x, the frontal view's centre
// height and the horizontal view's centre y; its meridian two arcs of
// ArcRadius about LeftArcX and RightArcX, from the ground line (which they
// meet at BaseLeftX and BaseRightX, at slope ArcBaseSlope) to the top (at
// slope ArcTopSlope); the equator's radius, OuterLeftX its leftmost x, and
// the radius of the bottom circle.  The profile view repeats the frontal
// one ProfileShift to the right, its axis at ProfileAxisX.
constexpr double AxisY = 250;
double TorusTopY = 0;
double AxisX, FrontCentreY, PlanCentreY, ArcRadius, LeftArcX, RightArcX, BaseLeftX, BaseRightX;
double ArcBaseSlope, ArcTopSlope, OuterRadius, OuterLeftX, BottomRadius, ProfileShift, ProfileAxisX;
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
// The half chord of point 4's parallel (the equator) in the plan.
double HalfChord4;
// The section's two halves in the horizontal, the profile and the true
// view, 81 points each from point 1 to point 2, design units (drawn
// through their whole device pixels).
Pt SectionCurves[6][81];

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

// The point table, design units (X, Y the horizontal view, X, Z the frontal
// and the profile one): the points 1 and 2 (their front view); 3 (its front
// view and its near plan), the far plan of 3, the ends of its parallel in
// the front view and its two profile views; 4 (its front view and near
// plan), its far plan and its profile views; the general points 5 and 6,
// each with its parallel's left end in the front view, its far and near
// plans and its far and near profile views (see GeneralPoint); the points
// on the true shape's axis.
// clang-format off
enum : int {
    Point1, Point2, Point3, Point3Back, Parallel3Left, Parallel3Right, Point3ProfileLeft, Point3ProfileRight,
    Point4, Point4Back, Point4ProfileLeft, Point4ProfileRight,
    Point5, Parallel5Left, Point5Back, Point5Front, Profile5Back, Profile5Front,
    Point6, Parallel6Left, Point6Back, Point6Front, Profile6Back, Profile6Front,
    TruePoint1, TruePoint4, TruePoint6, TruePoint3, TruePoint5, TruePoint2, PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// Free points of every view, through the one scale.
const View& d = plan;

double SigmaY(double x) { return TraceLowY + TraceSlope * (x - TraceLowX); }
void Labels16(std::initializer_list<FreeLabel> labels) {
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, labels);
}
void Subs14(std::initializer_list<FreeLabel> labels) {
    SelectTextColour(BlackText);
    d.Labels(14, Times, Regular, labels);
}
// A label in normal 16 at p + (dx, dy) with a bar along its top from dx to
// bx.
void BarredIndex(Pt p, double dx, double dy, double bx, const char* text) {
    Labels16({{p, dx, dy, text}});
    d.Line(ThinPen(Black), p + Pt{dx, dy}, p + Pt{bx, dy});
}
void RedDots(std::initializer_list<Pt> points) { d.Dots(ThinPen(Red), ColorBrush(Red), points); }

void MeridianArcs(double left, double right) {
    d.CircleArc({left, FrontCentreY}, ArcRadius, ArcTopSlope, ArcBaseSlope, SecondToSecond);
    d.CircleArc({right, FrontCentreY}, ArcRadius, -ArcBaseSlope, -ArcTopSlope, FirstToFirst);
}
void TorusOutline() {
    Select(ThickPen(DarkBlue));
    MeridianArcs(LeftArcX, RightArcX);
    d.Line(Pt{BaseLeftX, AxisY}, Pt{BaseRightX, AxisY});
    d.EllipseOutline({AxisX, PlanCentreY}, OuterRadius);
    MeridianArcs(ProfileLeftArcX, ProfileRightArcX);
    d.Line(Pt{ProfileBaseLeftX, AxisY}, Pt{ProfileBaseRightX, AxisY});
    d.Line(Pt{TraceLowX, TraceLowY}, Pt{TraceHighX, TraceHighY});
}
void TorusCentreLines() {
    Select(DashDotPen(Black));
    d.Line(Pt{AxisX, TorusTopY - 5}, Pt{AxisX, AxisY + 5});
    d.Line(Pt{OuterLeftX - 5, FrontCentreY}, Pt{BaseRightX + 15, FrontCentreY});
    d.Line(Pt{AxisX, PlanCentreY - OuterRadius - 5}, Pt{AxisX, PlanCentreY + OuterRadius + 5});
    d.Line(Pt{OuterLeftX - 5, PlanCentreY}, Pt{BaseRightX + 15, PlanCentreY});
    d.Line(Pt{ProfileAxisX, TorusTopY - 5}, Pt{ProfileAxisX, AxisY + 5});
    d.Line(Pt{ProfileBaseLeftX - 15, FrontCentreY}, Pt{ProfileBaseRightX + 15, FrontCentreY});
}
void BottomCircle() {
    Select(DashedPen(Blue));
    d.EllipseOutline({AxisX, PlanCentreY}, BottomRadius);
}
void PlaneLabel() {
    SelectTextColour(BlackText);
    d.Labels(23, Symbol, Regular, {FreeLabel{{TraceHighX, TraceHighY}, -20, -20, "S"}});
    d.Labels(20, Times, Regular, {FreeLabel{{TraceHighX, TraceHighY}, -8, -19, "''"}});
}

// A general point at the fraction t along the trace from its lower end:
// the point p, its parallel's left end p + 1, the horizontal pair (back,
// front) p + 2 and p + 3, the profile pair (back, front) p + 4 and p + 5.
void GeneralPoint(int p, double t) {
    P[p].x = TraceLowX + t * (TraceHighX - TraceLowX);
    P[p].z = TraceLowY + t * (TraceHighY - TraceLowY);
    const Crossings parallelOnMeridian = IntersectLineCircle({LeftArcX, FrontCentreY}, ArcRadius, {0, P[p].z}, 0);
    front.Set(p + 1, parallelOnMeridian.a.x, P[p].z);
    ParallelRadius = AxisX - P[p + 1].x;
    const double halfChord = HalfChordAt(ParallelRadius, P[p].x - AxisX);
    plan.Set(p + 2, P[p].x, PlanCentreY - halfChord);
    plan.Set(p + 3, P[p].x, PlanCentreY + halfChord);
    front.Set(p + 4, ProfileAxisX - halfChord, P[p].z);
    front.Set(p + 5, ProfileAxisX + halfChord, P[p].z);
    const double arcEndX = (P[p].x + AxisX) / 2;
    const double arcEndY = (P[p + 2].y + PlanCentreY - OuterRadius) / 2;
    ParallelArcSlope = (arcEndY - PlanCentreY) / (arcEndX - AxisX);
}
void PartialParallel() {
    d.CircleArc({AxisX, PlanCentreY}, ParallelRadius, -ParallelArcSlope, ParallelArcSlope, FirstToFirst);
}
// The chords of a general point p in the profile and the horizontal view,
// and its five dots.
void GeneralChordsAndDots(int p) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    front.Line(p + 4, p + 5);
    plan.Line(p + 2, p + 3);
    d.Dots({front.Stored(p), plan.Stored(p + 2), plan.Stored(p + 3), front.Stored(p + 4), front.Stored(p + 5)});
}

double TrueX(double x) { return TrueStartX + (x - P[Point1].x) * TrueLength / (P[Point2].x - P[Point1].x); }

// The link lines of a horizontal pair to the true shape's axis point.
void TrueLinks(double x, double tX, double yFront, double yBack, double right, double left) {
    for (double y : {yFront, yBack}) {
        d.Line(Pt{x, y}, Pt{x + right, y});
        d.Line(Pt{tX, y}, Pt{tX - left, y});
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
    FrontCentreY = AxisY - 50;
    TorusTopY = AxisY - 230;
    AxisX = 145;
    OuterLeftX = AxisX - 120;
    const double topChord = (TorusTopY - FrontCentreY) / (AxisX - OuterLeftX);
    const Pt leftArc = IntersectLines({(OuterLeftX + AxisX) / 2, (TorusTopY + FrontCentreY) / 2}, -1 / topChord,
                                      {0, FrontCentreY}, 0);
    LeftArcX = leftArc.x;
    ArcRadius = LeftArcX - OuterLeftX;
    RightArcX = 2 * AxisX - LeftArcX;
    const Crossings baseLeftCrossings = IntersectLineCircle({LeftArcX, FrontCentreY}, ArcRadius, {0, AxisY}, 0);
    BaseLeftX = baseLeftCrossings.a.x;
    BaseRightX = 2 * AxisX - BaseLeftX;
    ArcBaseSlope = (AxisY - FrontCentreY) / (BaseLeftX - LeftArcX);
    ArcTopSlope = (TorusTopY - FrontCentreY) / (AxisX - LeftArcX);
    OuterRadius = AxisX - OuterLeftX;
    BottomRadius = AxisX - BaseLeftX;
    const double viewGap = 160;
    PlanCentreY = AxisY + viewGap;
    ProfileShift = 260;
    ProfileLeftArcX = LeftArcX + ProfileShift;
    ProfileRightArcX = RightArcX + ProfileShift;
    ProfileBaseLeftX = BaseLeftX + ProfileShift;
    ProfileBaseRightX = BaseRightX + ProfileShift;
    ProfileAxisX = AxisX + ProfileShift;
    TraceLowX = OuterLeftX - 10;
    TraceLowY = AxisY - 18;
    TraceHighX = BaseRightX + 10;
    TraceHighY = TorusTopY + 20;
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
    front.Set(Point1, point1Crossings.a);
    const Crossings point2Crossings = IntersectLineCircle({RightArcX, FrontCentreY}, ArcRadius, {TraceLowX, TraceLowY},
                                                          TraceSlope);
    front.Set(Point2, point2Crossings.b);
    P[Point1].y = P[Point2].y = PlanCentreY;
    front.Dots(ThinPen(Red), ColorBrush(Red), {Point1, Point2});
    Labels16({{front.Stored(Point1), -18, -14, "1''"}, {front.Stored(Point2), -3, -22, "2''"}});
}

void Points1And2Views() {
    Select(EmeraldPen);
    for (int i : {Point1, Point2}) d.Path({{ProfileAxisX, P[i].z}, front.Stored(i), plan.Stored(i)});
    for (int i : {Point1, Point2}) RedDots({front.Stored(i), plan.Stored(i), {ProfileAxisX, P[i].z}});
    Labels16({{plan.Stored(Point1), -15, 3, "1'"},
              {plan.Stored(Point2), -15, 3, "2'"},
              {{ProfileAxisX, P[Point1].z}, 5, 3, "1'''"},
              {{ProfileAxisX, P[Point2].z}, 6, -18, "2'''"}});
}

void Point3Front() {
    P[Point3].x = AxisX;
    P[Point3].z = SigmaY(AxisX);
    RedDots({front.Stored(Point3)});
    Labels16({{front.Stored(Point3), -18, -17, "3''"}});
}

void Point3Profile() {
    const Crossings parallel3LeftCrossings = IntersectLineCircle({LeftArcX, FrontCentreY}, ArcRadius,
                                                                 front.Stored(Point3), 0);
    front.Set(Parallel3Left, parallel3LeftCrossings.a.x, P[Point3].z);
    front.Set(Parallel3Right, 2 * AxisX - P[Parallel3Left].x, P[Point3].z);
    front.Set(Point3ProfileLeft, P[Parallel3Left].x + ProfileShift, P[Point3].z);
    front.Set(Point3ProfileRight, P[Parallel3Right].x + ProfileShift, P[Point3].z);
    front.Line(EmeraldPen, Point3, Point3ProfileRight);
    front.Dots(ThinPen(Red), ColorBrush(Red), {Point3, Point3ProfileLeft, Point3ProfileRight});
    Labels16({{front.Stored(Point3ProfileLeft), 5, 3, "3'''"}, {front.Stored(Point3ProfileRight), -19, 3, "3'''"}});
    Subs14({{front.Stored(Point3ProfileLeft), 12, 11, "1"}});
}

void Point3Plan() {
    const double radius = AxisX - P[Parallel3Left].x;
    P[Point3].y = PlanCentreY + radius;
    plan.Set(Point3Back, AxisX, PlanCentreY - radius);
    d.Line(EmeraldPen, front.Stored(Parallel3Right), Pt{P[Parallel3Right].x, PlanCentreY});
    Select(ThickPen(Purple));
    front.Line(Parallel3Left, Parallel3Right);
    d.EllipseOutline({AxisX, PlanCentreY}, radius);
    Select(ThinPen(Purple));
    Select(ColorBrush(White));
    d.Dots({{P[Parallel3Right].x, PlanCentreY}, front.Stored(Parallel3Right)});
    RedDots({front.Stored(Point3), plan.Stored(Point3), plan.Stored(Point3Back)});
    Labels16({{plan.Stored(Point3), -14, -18, "3'"}, {plan.Stored(Point3Back), -15, 3, "3'"}});
    Subs14({{plan.Stored(Point3Back), -8, 11, "1"}});
}

void Point4Front() {
    P[Point4].x = TraceLowX + (FrontCentreY - TraceLowY) / TraceSlope;
    P[Point4].z = FrontCentreY;
    RedDots({front.Stored(Point4)});
    Labels16({{front.Stored(Point4), -14, -17, "4''"}});
}

void Point4Plan() {
    HalfChord4 = HalfChordAt(OuterRadius, AxisX - P[Point4].x);
    P[Point4].y = PlanCentreY + HalfChord4;
    plan.Set(Point4Back, P[Point4].x, PlanCentreY - HalfChord4);
    front.Set(Point4ProfileLeft, ProfileAxisX - HalfChord4, FrontCentreY);
    front.Set(Point4ProfileRight, ProfileAxisX + HalfChord4, FrontCentreY);
    d.Line(EmeraldPen, front.Stored(Point4), plan.Stored(Point4));
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Point4, Point4Back});
    Labels16({{plan.Stored(Point4Back), -16, -22, "4'"}, {plan.Stored(Point4), -11, 4, "4'"}});
    Subs14({{plan.Stored(Point4Back), -8, -14, "1"}});
}

void Point4Profile() {
    Select(ThinPen(Red));
    front.Line(Point4ProfileLeft, Point4ProfileRight);
    plan.Line(Point4, Point4Back);
    front.Dots({Point4ProfileLeft, Point4ProfileRight});
    Labels16({{front.Stored(Point4ProfileLeft), 0, -22, "4'''"}, {front.Stored(Point4ProfileRight), -11, -17, "4'''"}});
    Subs14({{front.Stored(Point4ProfileLeft), 8, -14, "1"}});
}

void GeneralPoint5() {
    GeneralPoint(Point5, 0.7);
    const Pt right = {2 * AxisX - P[Parallel5Left].x, P[Point5].z};
    Select(ThickPen(Purple));
    d.Line(front.Stored(Parallel5Left), right);
    PartialParallel();
    Select(EmeraldPen);
    d.Line(right, Pt{right.x, PlanCentreY});
    d.Line(front.Stored(Point5), plan.Stored(Point5Back));
    d.Line(right, front.Stored(Profile5Back));
    Select(ThinPen(Purple));
    Select(ColorBrush(White));
    d.Dots({right, {right.x, PlanCentreY}});
    GeneralChordsAndDots(Point5);
    Labels16({{front.Stored(Point5), -10, -17, "5''"},
              {plan.Stored(Point5Back), -16, 0, "5'"},
              {plan.Stored(Point5Front), -14, -14, "5'"},
              {front.Stored(Profile5Back), -2, 3, "5'''"},
              {front.Stored(Profile5Front), -14, 3, "5'''"}});
    Subs14({{plan.Stored(Point5Back), -9, 8, "1"}, {front.Stored(Profile5Back), 5, 11, "1"}});
}

void GeneralPoint6() {
    GeneralPoint(Point6, 0.35);
    const Pt right = {2 * AxisX - P[Parallel6Left].x, P[Point6].z};
    d.Line(ThickPen(Purple), front.Stored(Parallel6Left), right);
    Select(EmeraldPen);
    d.Line(front.Stored(Point6), plan.Stored(Point6Back));
    d.Line(right, front.Stored(Profile6Back));
    Select(ThinPen(Purple));
    Select(ColorBrush(White));
    PartialParallel();
    GeneralChordsAndDots(Point6);
    Labels16({{front.Stored(Point6), -10, -17, "6''"},
              {plan.Stored(Point6Back), -14, -24, "6'"},
              {plan.Stored(Point6Front), -10, 4, "6'"},
              {front.Stored(Profile6Back), 9, 2, "6'''"},
              {front.Stored(Profile6Front), -25, 2, "6'''"}});
    Subs14({{plan.Stored(Point6Back), -7, -16, "1"}, {front.Stored(Profile6Back), 16, 10, "1"}});
}

void TrueShapeAxis() {
    TrueLength = std::hypot(P[Point2].x - P[Point1].x, P[Point2].z - P[Point1].z);
    TrueStartX = 300;
    TrueEndX = TrueStartX + TrueLength;
    P[TruePoint1].x = TrueStartX;
    P[TruePoint2].x = TrueEndX;
    P[TruePoint4].x = TrueX(P[Point4].x);
    P[TruePoint6].x = TrueX(P[Point6].x);
    P[TruePoint3].x = TrueX(AxisX);
    P[TruePoint5].x = TrueX(P[Point5].x);
    for (int i = TruePoint1; i <= TruePoint2; ++i) P[i].y = PlanCentreY;
    plan.Line(ThickPen(DarkBlue), TruePoint1, TruePoint2);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = TruePoint1; i <= TruePoint2; ++i) plan.Dots({i});
    auto above = [](int i) { return Pt{P[i].x, PlanCentreY - 17}; };
    BarredIndex(above(TruePoint1), 5, 0, 18, "1''");
    BarredIndex(above(TruePoint4), 6, 0, 19, "4''");
    BarredIndex(above(TruePoint6), -16, 0, -3, "6''");
    BarredIndex(above(TruePoint3), -16, 0, -3, "3''");
    BarredIndex(above(TruePoint5), -16, 0, -3, "5''");
    BarredIndex(above(TruePoint2), -17, 0, -5, "2''");
}

void TrueShapePoints() {
    Select(ThinPen(DarkGreen));
    TrueLinks(P[Point4].x, P[TruePoint4].x, P[Point4].y, P[Point4Back].y, 40, 40);
    TrueLinks(P[Point6].x, P[TruePoint6].x, P[Point6Front].y, P[Point6Back].y, 22, 40);
    TrueLinks(AxisX, P[TruePoint3].x, P[Point3].y, P[Point3Back].y, 60, 30);
    TrueLinks(P[Point5].x, P[TruePoint5].x, P[Point5Front].y, P[Point5Back].y, 15, 40);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    const int chordX[4] = {TruePoint4, TruePoint6, TruePoint3, TruePoint5};
    const double frontY[4] = {P[Point4].y, P[Point6Front].y, P[Point3].y, P[Point5Front].y};
    const double backY[4] = {P[Point4Back].y, P[Point6Back].y, P[Point3Back].y, P[Point5Back].y};
    for (int k = 0; k < 4; ++k) {
        Select(ThinPen(Red));
        d.Line(Pt{P[chordX[k]].x, frontY[k]}, Pt{P[chordX[k]].x, backY[k]});
        d.Dots({{P[chordX[k]].x, frontY[k]}, {P[chordX[k]].x, backY[k]}});
    }
    const char* const names[4] = {"4'", "6'", "3'", "5'"};
    const double frontOff[4][3] = {{-8, 6, 2}, {-3, 6, 7}, {-3, 6, 7}, {6, 2, 16}};
    const double backOff[4][3] = {{-10, -24, 0}, {-3, -23, 7}, {-3, -22, 7}, {6, -15, 16}};
    const double subOff[4][2] = {{-2, -16}, {5, -15}, {4, -14}, {13, -7}};
    for (int k = 0; k < 4; ++k) {
        const double x = P[chordX[k]].x;
        BarredIndex({x, frontY[k]}, frontOff[k][0], frontOff[k][1], frontOff[k][2], names[k]);
        BarredIndex({x, backY[k]}, backOff[k][0], backOff[k][1], backOff[k][2], names[k]);
        Subs14({{{x, backY[k]}, subOff[k][0], subOff[k][1], "1"}});
    }
}

// The curves run from point 1 to point 2 in 80 equal steps across; a step
// is this share of the run (1 / 80, the double 0.0125).
constexpr double CurveStepShare = 1.0 / 80;

void DenseCurves() {
    const double dx = CurveStepShare * (P[Point2].x - P[Point1].x);
    double x = P[Point1].x;
    const Pt first[6] = {plan.Stored(Point1),         plan.Stored(Point1),       {ProfileAxisX, P[Point1].z},
                         {ProfileAxisX, P[Point1].z}, {TrueStartX, PlanCentreY}, {TrueStartX, PlanCentreY}};
    const Pt last[6] = {plan.Stored(Point2),         plan.Stored(Point2),     {ProfileAxisX, P[Point2].z},
                        {ProfileAxisX, P[Point2].z}, {TrueEndX, PlanCentreY}, {TrueEndX, PlanCentreY}};
    for (int k = 0; k < 6; ++k) {
        SectionCurves[k][0] = first[k];
        SectionCurves[k][80] = last[k];
    }
    for (int i = 1; i <= 79; ++i) {
        x += dx;
        const double y = SigmaY(x);
        const Crossings parallelOnMeridian = IntersectLineCircle({LeftArcX, FrontCentreY}, ArcRadius, {x, y}, 0);
        const double radius = AxisX - parallelOnMeridian.a.x;
        const double halfChord = HalfChordAt(radius, x - AxisX);
        const double tX = TrueX(x);
        // clang-format off
        const Pt p[6] = {{x, PlanCentreY - halfChord}, {x, PlanCentreY + halfChord}, {ProfileAxisX - halfChord, y},
                         {ProfileAxisX + halfChord, y}, {tX, PlanCentreY - halfChord}, {tX, PlanCentreY + halfChord}};
        // clang-format on
        for (int k = 0; k < 6; ++k) SectionCurves[k][i] = p[k];
    }
    Select(ThickPen(Red));
    for (const auto& curve : SectionCurves) d.PointPath(curve);
}

void FilledSection() {
    ClearScreen();
    Select(PaleLavenderBrush);
    TorusOutline();
    for (const auto& curve : SectionCurves) {
        d.FilledPointPath(curve);
        d.PointPath(curve);
    }
    BottomCircle();
    TorusCentreLines();
    d.Line(Pt{TrueStartX - 5, PlanCentreY}, Pt{TrueEndX + 5, PlanCentreY});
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
