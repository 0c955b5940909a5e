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

// ---------------------------------------------------------------- givens
// The closed torus, design units: the ground line's height AxisY, the
// frontal view's centre height and the torus's top there; its axis x, and
// the equator's leftmost x (OuterLeftX).  The horizontal view's centre lies
// ViewGap below the ground line; the profile view repeats the frontal one
// ProfileShift to the right.
constexpr double AxisY = 250;
constexpr double FrontCentreY = AxisY - 50, TorusTopY = AxisY - 230;
constexpr double AxisX = 145, OuterLeftX = AxisX - 120;
constexpr double OuterRadius = AxisX - OuterLeftX;  // the equator's radius
constexpr double ViewGap = 160, PlanCentreY = AxisY + ViewGap;
constexpr double ProfileShift = 260, ProfileAxisX = AxisX + ProfileShift;
// The plane's frontal trace: from its lower end, left of the equator and
// above the ground line, to its upper end, right of the base and below the
// top (TraceOverhang across, TraceLowRise and TraceHighDrop down).
constexpr double TraceOverhang = 10, TraceLowRise = 18, TraceHighDrop = 20;
constexpr double TraceLowX = OuterLeftX - TraceOverhang, TraceLowY = AxisY - TraceLowRise;
constexpr double TraceHighY = TorusTopY + TraceHighDrop;
// The general points 5 and 6: their shares of the trace from its lower end.
constexpr double Point5Share = 0.7, Point6Share = 0.35;
// The true shape's axis starts at this x, level with the plan's centre.
constexpr double TrueStartX = 300;
// The centre lines run out past the outlines by these lengths.
constexpr double ShortRunOut = 5, LongRunOut = 15;
// The true shape's index letters stand this far above its axis.
constexpr double TrueLabelRise = 17;

// ---------------------------------------------------------- construction
// The meridian: two arcs of arcRadius about leftArcX and rightArcX (at the
// frontal centre height) through the equator's ends and the top, from the
// ground line (which they meet at baseLeftX and baseRightX, at slope
// arcBaseSlope from the left centre) to the top (at slope arcTopSlope); the
// radius of the bottom circle, where the torus stands on the ground line.
struct Meridian {
    double leftArcX, arcRadius, rightArcX, baseLeftX, baseRightX, arcBaseSlope, arcTopSlope, bottomRadius;
};
// The arc through the equator's left end and the top has its centre where
// the perpendicular bisector of their chord meets the centre line.
[[gnu::cold]] Meridian FindMeridian() {
    Meridian m{};
    const double topChord = (TorusTopY - FrontCentreY) / (AxisX - OuterLeftX);
    const Pt leftArc = Meet({(OuterLeftX + AxisX) / 2, (TorusTopY + FrontCentreY) / 2}, -1 / topChord,
                            {0, FrontCentreY}, 0);
    m.leftArcX = leftArc.x;
    m.arcRadius = m.leftArcX - OuterLeftX;
    m.rightArcX = 2 * AxisX - m.leftArcX;
    const Crossings baseLeftCrossings = LineMeetsCircle({m.leftArcX, FrontCentreY}, m.arcRadius, {0, AxisY}, 0);
    m.baseLeftX = baseLeftCrossings.a.x;
    m.baseRightX = 2 * AxisX - m.baseLeftX;
    m.arcBaseSlope = (AxisY - FrontCentreY) / (m.baseLeftX - m.leftArcX);
    m.arcTopSlope = (TorusTopY - FrontCentreY) / (AxisX - m.leftArcX);
    m.bottomRadius = AxisX - m.baseLeftX;
    return m;
}
const Meridian Torus = FindMeridian();
const Pt LeftArcCentre = {Torus.leftArcX, FrontCentreY};
// The trace's upper end and its slope.
const double TraceHighX = Torus.baseRightX + TraceOverhang;
const double TraceSlope = (TraceLowY - TraceHighY) / (TraceLowX - TraceHighX);

double SigmaY(double x) { return TraceLowY + TraceSlope * (x - TraceLowX); }
// Where the parallel at height z meets the meridian's left arc: its left
// end in the frontal view.
double ParallelLeftX(double z) { return LineMeetsCircle(LeftArcCentre, Torus.arcRadius, {0, z}, 0).a.x; }

// The point table, design units (X, Y the horizontal view, X, Z the frontal
// and the profile one): the points 1 and 2; 3 (its front view and near
// plan), the far plan of 3, the ends of its parallel in the front view and
// its two profile views; 4 (its front view and near plan), its far plan and
// its profile views; the general points 5 and 6, each with its parallel's
// left end in the front view, its far and near plans and its far and near
// profile views; the points on the true shape's axis.
// clang-format off
enum : int {
    Point1, Point2, Point3, Point3Back, Parallel3Left, Parallel3Right, Point3ProfileLeft, Point3ProfileRight,
    Point4, Point4Back, Point4ProfileLeft, Point4ProfileRight,
    Point5, Parallel5Left, Point5Back, Point5Front, Profile5Back, Profile5Front,
    Point6, Parallel6Left, Point6Back, Point6Front, Profile6Back, Profile6Front,
    TruePoint1, TruePoint4, TruePoint6, TruePoint3, TruePoint5, TruePoint2, PointCount,
};
// clang-format on

// A general point's entries and its share of the trace.
struct GeneralSlots {
    int point, parallelLeft, back, front, profileBack, profileFront;
    double share;
};
constexpr GeneralSlots General5 = {Point5,       Parallel5Left, Point5Back, Point5Front,
                                   Profile5Back, Profile5Front, Point5Share};
constexpr GeneralSlots General6 = {Point6,       Parallel6Left, Point6Back, Point6Front,
                                   Profile6Back, Profile6Front, Point6Share};

// A general point on the trace: its parallel's left end on the meridian,
// its pair in the plan on that parallel and its pair in the profile view.
void ConstructGeneral(PointTable<PointCount>& t, const GeneralSlots& g) {
    t[g.point].x = TraceLowX + g.share * (TraceHighX - TraceLowX);
    t[g.point].z = TraceLowY + g.share * (TraceHighY - TraceLowY);
    const double x = t[g.point].x, z = t[g.point].z;
    t[g.parallelLeft] = Pt3{ParallelLeftX(z), 0, z};
    const double halfChord = HalfChordAt(AxisX - t[g.parallelLeft].x, x - AxisX);
    t[g.back] = Pt3{x, PlanCentreY - halfChord, 0};
    t[g.front] = Pt3{x, PlanCentreY + halfChord, 0};
    t[g.profileBack] = Pt3{ProfileAxisX - halfChord, 0, z};
    t[g.profileFront] = Pt3{ProfileAxisX + halfChord, 0, z};
}

// The true shape's axis carries x on the trace from 1 to 2 onto its length.
double TrueLength(const PointTable<PointCount>& t) {
    return std::hypot(t[Point2].x - t[Point1].x, t[Point2].z - t[Point1].z);
}
double TrueX(const PointTable<PointCount>& t, double x) {
    return TrueStartX + (x - t[Point1].x) * TrueLength(t) / (t[Point2].x - t[Point1].x);
}

// Points 1 and 2 where the trace meets the meridian's arcs; 3 on the axis
// and 4 on the equator, each with its parallel carried to the plan and the
// profile view; the general points; the true shape's axis.  It runs once,
// as the program starts.
[[gnu::cold]] PointTable<PointCount> Construct() {
    PointTable<PointCount> t;
    const Pt point1 = LineMeetsCircle(LeftArcCentre, Torus.arcRadius, {TraceLowX, TraceLowY}, TraceSlope).a;
    const Pt point2 =
        LineMeetsCircle({Torus.rightArcX, FrontCentreY}, Torus.arcRadius, {TraceLowX, TraceLowY}, TraceSlope).b;
    t[Point1] = Pt3{point1.x, PlanCentreY, point1.y};
    t[Point2] = Pt3{point2.x, PlanCentreY, point2.y};

    const double z3 = SigmaY(AxisX);
    t[Parallel3Left] = Pt3{ParallelLeftX(z3), 0, z3};
    t[Parallel3Right] = Pt3{2 * AxisX - t[Parallel3Left].x, 0, z3};
    t[Point3ProfileLeft] = Pt3{t[Parallel3Left].x + ProfileShift, 0, z3};
    t[Point3ProfileRight] = Pt3{t[Parallel3Right].x + ProfileShift, 0, z3};
    const double radius3 = AxisX - t[Parallel3Left].x;
    t[Point3] = Pt3{AxisX, PlanCentreY + radius3, z3};
    t[Point3Back] = Pt3{AxisX, PlanCentreY - radius3, 0};

    const double x4 = PointAtY({TraceLowX, TraceLowY}, TraceSlope, FrontCentreY).x;
    const double halfChord4 = HalfChordAt(OuterRadius, AxisX - x4);
    t[Point4] = Pt3{x4, PlanCentreY + halfChord4, FrontCentreY};
    t[Point4Back] = Pt3{x4, PlanCentreY - halfChord4, 0};
    t[Point4ProfileLeft] = Pt3{ProfileAxisX - halfChord4, 0, FrontCentreY};
    t[Point4ProfileRight] = Pt3{ProfileAxisX + halfChord4, 0, FrontCentreY};

    ConstructGeneral(t, General5);
    ConstructGeneral(t, General6);

    const double trueEndX = TrueStartX + TrueLength(t);
    t[TruePoint1].x = TrueStartX;
    t[TruePoint2].x = trueEndX;
    t[TruePoint4].x = TrueX(t, t[Point4].x);
    t[TruePoint6].x = TrueX(t, t[Point6].x);
    t[TruePoint3].x = TrueX(t, AxisX);
    t[TruePoint5].x = TrueX(t, t[Point5].x);
    for (int i : {TruePoint1, TruePoint4, TruePoint6, TruePoint3, TruePoint5, TruePoint2}) t[i].y = PlanCentreY;
    return t;
}
PointTable<PointCount> P = Construct();
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// Free points of every view, through the one scale.
const View& d = plan;

// The section's two halves in the horizontal, the profile and the true
// view, each from point 1 to point 2 in CurveSteps equal steps across.
enum SectionHalf : int { PlanBack, PlanFront, ProfileBack, ProfileFront, TrueBack, TrueFront, HalfCount };
constexpr int CurveSteps = 80;
// A step is this share of the run (1 / 80, the double 0.0125).
constexpr double CurveStepShare = 1.0 / CurveSteps;
struct Section {
    Pt halves[HalfCount][CurveSteps + 1];
};
// Each sample's parallel carried to the plan and the profile view, its x
// carried to the true shape's axis.
[[gnu::cold]] Section TraceSection() {
    Section s{};
    const double trueEndX = P[TruePoint2].x;
    const Pt first[HalfCount] = {{P[Point1].x, PlanCentreY},  {P[Point1].x, PlanCentreY}, {ProfileAxisX, P[Point1].z},
                                 {ProfileAxisX, P[Point1].z}, {TrueStartX, PlanCentreY},  {TrueStartX, PlanCentreY}};
    const Pt last[HalfCount] = {{P[Point2].x, PlanCentreY},  {P[Point2].x, PlanCentreY}, {ProfileAxisX, P[Point2].z},
                                {ProfileAxisX, P[Point2].z}, {trueEndX, PlanCentreY},    {trueEndX, PlanCentreY}};
    for (int k = 0; k < HalfCount; ++k) {
        s.halves[k][0] = first[k];
        s.halves[k][CurveSteps] = last[k];
    }
    const double dx = CurveStepShare * (P[Point2].x - P[Point1].x);
    double x = P[Point1].x;
    for (int i = 1; i < CurveSteps; ++i) {
        x += dx;
        const double y = SigmaY(x);
        const double halfChord = HalfChordAt(AxisX - ParallelLeftX(y), x - AxisX);
        const double tX = TrueX(P, x);
        // clang-format off
        const Pt p[HalfCount] = {{x, PlanCentreY - halfChord}, {x, PlanCentreY + halfChord}, {ProfileAxisX - halfChord, y},
                                 {ProfileAxisX + halfChord, y}, {tX, PlanCentreY - halfChord}, {tX, PlanCentreY + halfChord}};
        // clang-format on
        for (int k = 0; k < HalfCount; ++k) s.halves[k][i] = p[k];
    }
    return s;
}
const Section Traced = TraceSection();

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

// ------------------------------------------------------------- drawing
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

// The meridian's arcs and the base line of the frontal view, or of the
// profile view `shift` to its right.
void MeridianOutline(double shift) {
    const double left = Torus.leftArcX + shift, right = Torus.rightArcX + shift;
    d.Arc({left, FrontCentreY}, Torus.arcRadius, Torus.arcTopSlope, Torus.arcBaseSlope, SecondToSecond);
    d.Arc({right, FrontCentreY}, Torus.arcRadius, -Torus.arcBaseSlope, -Torus.arcTopSlope, FirstToFirst);
    d.Line(Pt{Torus.baseLeftX + shift, AxisY}, Pt{Torus.baseRightX + shift, AxisY});
}
void TorusOutline() {
    Select(ThickPen(DarkBlue));
    for (double shift : {0.0, ProfileShift}) MeridianOutline(shift);
    d.Circle({AxisX, PlanCentreY}, OuterRadius);
    d.Line(Pt{TraceLowX, TraceLowY}, Pt{TraceHighX, TraceHighY});
}
void TorusCentreLines() {
    Select(DashDotPen(Black));
    d.Line(Pt{AxisX, TorusTopY - ShortRunOut}, Pt{AxisX, AxisY + ShortRunOut});
    d.Line(Pt{OuterLeftX - ShortRunOut, FrontCentreY}, Pt{Torus.baseRightX + LongRunOut, FrontCentreY});
    d.Line(Pt{AxisX, PlanCentreY - OuterRadius - ShortRunOut}, Pt{AxisX, PlanCentreY + OuterRadius + ShortRunOut});
    d.Line(Pt{OuterLeftX - ShortRunOut, PlanCentreY}, Pt{Torus.baseRightX + LongRunOut, PlanCentreY});
    d.Line(Pt{ProfileAxisX, TorusTopY - ShortRunOut}, Pt{ProfileAxisX, AxisY + ShortRunOut});
    d.Line(Pt{Torus.baseLeftX + ProfileShift - LongRunOut, FrontCentreY},
           Pt{Torus.baseRightX + ProfileShift + LongRunOut, FrontCentreY});
}
void BottomCircle() {
    Select(DashedPen(Blue));
    d.Circle({AxisX, PlanCentreY}, Torus.bottomRadius);
}
void PlaneLabel() {
    SelectTextColour(BlackText);
    d.Labels(23, Symbol, Regular, {FreeLabel{{TraceHighX, TraceHighY}, -20, -20, "S"}});
    d.Labels(20, Times, Regular, {FreeLabel{{TraceHighX, TraceHighY}, -8, -19, "''"}});
}

// The arc drawn of a general point's parallel in the plan: from the slope
// of its end, halfway between the point and the axis across and between
// its far plan and the equator's far side down, to its mirror image.
void PartialParallel(const GeneralSlots& g) {
    const double radius = AxisX - P[g.parallelLeft].x;
    const double arcEndX = (P[g.point].x + AxisX) / 2;
    const double arcEndY = (P[g.back].y + PlanCentreY - OuterRadius) / 2;
    const double arcSlope = (arcEndY - PlanCentreY) / (arcEndX - AxisX);
    d.Arc({AxisX, PlanCentreY}, radius, -arcSlope, arcSlope, FirstToFirst);
}
// The chords of a general point in the profile and the horizontal view,
// and its five dots.
void GeneralChordsAndDots(const GeneralSlots& g) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    front.Line(g.profileBack, g.profileFront);
    plan.Line(g.back, g.front);
    d.Dots({front.Stored(g.point), plan.Stored(g.back), plan.Stored(g.front), front.Stored(g.profileBack),
            front.Stored(g.profileFront)});
}
// The right end of a general point's parallel in the frontal view.
Pt ParallelRight(const GeneralSlots& g) { return {2 * AxisX - P[g.parallelLeft].x, P[g.point].z}; }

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

// --------------------------------------------------------------- steps
void GivenTorusAndPlane() {
    SetCaption("    9.12  Пересечь  тор  плоскостью");
    TorusOutline();
    BottomCircle();
    TorusCentreLines();
    SelectTextColour(BlackText);
    PlaneLabel();
    Text9_12Page1();
    Text9_12Page2();
}

void Points1And2Front() {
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
    RedDots({front.Stored(Point3)});
    Labels16({{front.Stored(Point3), -18, -17, "3''"}});
}

void Point3Profile() {
    front.Line(EmeraldPen, Point3, Point3ProfileRight);
    front.Dots(ThinPen(Red), ColorBrush(Red), {Point3, Point3ProfileLeft, Point3ProfileRight});
    Labels16({{front.Stored(Point3ProfileLeft), 5, 3, "3'''"}, {front.Stored(Point3ProfileRight), -19, 3, "3'''"}});
    Subs14({{front.Stored(Point3ProfileLeft), 12, 11, "1"}});
}

void Point3Plan() {
    const Pt parallel3OnAxis = {P[Parallel3Right].x, PlanCentreY};
    d.Line(EmeraldPen, front.Stored(Parallel3Right), parallel3OnAxis);
    Select(ThickPen(Purple));
    front.Line(Parallel3Left, Parallel3Right);
    d.Circle({AxisX, PlanCentreY}, AxisX - P[Parallel3Left].x);
    d.Dots(ThinPen(Purple), ColorBrush(White), {parallel3OnAxis, front.Stored(Parallel3Right)});
    RedDots({front.Stored(Point3), plan.Stored(Point3), plan.Stored(Point3Back)});
    Labels16({{plan.Stored(Point3), -14, -18, "3'"}, {plan.Stored(Point3Back), -15, 3, "3'"}});
    Subs14({{plan.Stored(Point3Back), -8, 11, "1"}});
}

void Point4Front() {
    RedDots({front.Stored(Point4)});
    Labels16({{front.Stored(Point4), -14, -17, "4''"}});
}

void Point4Plan() {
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
    const Pt right = ParallelRight(General5);
    Select(ThickPen(Purple));
    d.Line(front.Stored(Parallel5Left), right);
    PartialParallel(General5);
    Select(EmeraldPen);
    d.Line(right, Pt{right.x, PlanCentreY});
    d.Line(front.Stored(Point5), plan.Stored(Point5Back));
    d.Line(right, front.Stored(Profile5Back));
    d.Dots(ThinPen(Purple), ColorBrush(White), {right, {right.x, PlanCentreY}});
    GeneralChordsAndDots(General5);
    Labels16({{front.Stored(Point5), -10, -17, "5''"},
              {plan.Stored(Point5Back), -16, 0, "5'"},
              {plan.Stored(Point5Front), -14, -14, "5'"},
              {front.Stored(Profile5Back), -2, 3, "5'''"},
              {front.Stored(Profile5Front), -14, 3, "5'''"}});
    Subs14({{plan.Stored(Point5Back), -9, 8, "1"}, {front.Stored(Profile5Back), 5, 11, "1"}});
}

void GeneralPoint6() {
    const Pt right = ParallelRight(General6);
    d.Line(ThickPen(Purple), front.Stored(Parallel6Left), right);
    Select(EmeraldPen);
    d.Line(front.Stored(Point6), plan.Stored(Point6Back));
    d.Line(right, front.Stored(Profile6Back));
    Select(ThinPen(Purple));
    Select(ColorBrush(White));
    PartialParallel(General6);
    GeneralChordsAndDots(General6);
    Labels16({{front.Stored(Point6), -10, -17, "6''"},
              {plan.Stored(Point6Back), -14, -24, "6'"},
              {plan.Stored(Point6Front), -10, 4, "6'"},
              {front.Stored(Profile6Back), 9, 2, "6'''"},
              {front.Stored(Profile6Front), -25, 2, "6'''"}});
    Subs14({{plan.Stored(Point6Back), -7, -16, "1"}, {front.Stored(Profile6Back), 16, 10, "1"}});
}

void TrueShapeAxis() {
    plan.Line(ThickPen(DarkBlue), TruePoint1, TruePoint2);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i : {TruePoint1, TruePoint4, TruePoint6, TruePoint3, TruePoint5, TruePoint2}) plan.Dots({i});
    auto above = [](int i) { return Pt{P[i].x, PlanCentreY - TrueLabelRise}; };
    BarredIndex(above(TruePoint1), 5, 0, 18, "1''");
    BarredIndex(above(TruePoint4), 6, 0, 19, "4''");
    BarredIndex(above(TruePoint6), -16, 0, -3, "6''");
    BarredIndex(above(TruePoint3), -16, 0, -3, "3''");
    BarredIndex(above(TruePoint5), -16, 0, -3, "5''");
    BarredIndex(above(TruePoint2), -17, 0, -5, "2''");
}

// A chord of the true shape: its point on the axis, the near and far plans
// it carries, the lengths its link lines run on past the plan and the axis,
// its letter, and the places of its letter at each end (dx, dy, the bar's
// end) and of the far end's index.
struct TrueChord {
    int onAxis, nearPlan, farPlan;
    double linkRight, linkLeft;
    const char* name;
    double nearOff[3], farOff[3], subOff[2];
};
const TrueChord TrueChords[] = {
    {TruePoint4, Point4, Point4Back, 40, 40, "4'", {-8, 6, 2}, {-10, -24, 0}, {-2, -16}},
    {TruePoint6, Point6Front, Point6Back, 22, 40, "6'", {-3, 6, 7}, {-3, -23, 7}, {5, -15}},
    {TruePoint3, Point3, Point3Back, 60, 30, "3'", {-3, 6, 7}, {-3, -22, 7}, {4, -14}},
    {TruePoint5, Point5Front, Point5Back, 15, 40, "5'", {6, 2, 16}, {6, -15, 16}, {13, -7}},
};

void TrueShapePoints() {
    Select(ThinPen(DarkGreen));
    for (const TrueChord& c : TrueChords)
        TrueLinks(P[c.nearPlan].x, P[c.onAxis].x, P[c.nearPlan].y, P[c.farPlan].y, c.linkRight, c.linkLeft);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (const TrueChord& c : TrueChords) {
        const Pt nearEnd = {P[c.onAxis].x, P[c.nearPlan].y}, farEnd = {P[c.onAxis].x, P[c.farPlan].y};
        Select(ThinPen(Red));
        d.Line(nearEnd, farEnd);
        d.Dots({nearEnd, farEnd});
    }
    for (const TrueChord& c : TrueChords) {
        const Pt nearEnd = {P[c.onAxis].x, P[c.nearPlan].y}, farEnd = {P[c.onAxis].x, P[c.farPlan].y};
        BarredIndex(nearEnd, c.nearOff[0], c.nearOff[1], c.nearOff[2], c.name);
        BarredIndex(farEnd, c.farOff[0], c.farOff[1], c.farOff[2], c.name);
        Subs14({{farEnd, c.subOff[0], c.subOff[1], "1"}});
    }
}

void DenseCurves() {
    Select(ThickPen(Red));
    for (const auto& curve : Traced.halves) d.Path(curve);
}

void FilledSection() {
    ClearScreen();
    Select(PaleLavenderBrush);
    TorusOutline();
    for (const auto& curve : Traced.halves) {
        d.Polygon(curve, PolygonOutline::NotDrawn);
        d.Path(curve);
    }
    BottomCircle();
    TorusCentreLines();
    d.Line(Pt{TrueStartX - ShortRunOut, PlanCentreY}, Pt{P[TruePoint2].x + ShortRunOut, PlanCentreY});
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
