// Illustration 10.11: the method of the rotating plane for conical and
// cylindrical surfaces, in one pictorial view.  Auxiliary planes through a
// fixed line (the line of the vertices; the line through the vertex
// parallel to the cylinder; for two cylinders, planes parallel to both)
// cut both surfaces along generators, found from each plane's trace on the
// base plane.  Three sub-figures: two cones, a cone and a cylinder, two
// cylinders.
#include "chapters/ch10/ch10.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

#include <initializer_list>

namespace rotating_plane {
namespace TwoCones {
PointTable<PointCount> P;
// The sub-figure's table as it is drawn.
const View Figure(DesignUnits, P, Projection::Plan);
}  // namespace TwoCones
namespace ConeCylinder {
PointTable<PointCount> P;
const View Figure(DesignUnits, P, Projection::Plan);
}  // namespace ConeCylinder
namespace TwoCylinders {
PointTable<PointCount> P;
const View Figure(DesignUnits, P, Projection::Plan);
}  // namespace TwoCylinders
}  // namespace rotating_plane

using namespace rotating_plane;

namespace {

// The base plane P: its back edge's y and ends, its front edge's y and the
// shift of the front edge to the left.
struct BasePlaneEdges {
    double backY, leftX, rightX, frontY, skew;
};
constexpr BasePlaneEdges PlaneP{310, 210, 790, 545, 190};
// For the two cylinders the back edge lies 15 units lower.
constexpr BasePlaneEdges CylindersPlaneP{310 + 15, 210, 790, 545, 190};

// An ellipse on the plane P: its centre and semi-axes.
struct EllipseOnPlane {
    Pt centre;
    double a, b;
};
// A cylinder standing on P: its base and the centre of its top, which is
// the base moved along the generators.
struct CylinderOnPlane {
    EllipseOnPlane base;
    Pt topCentre;
    EllipseOnPlane Top() const { return {topCentre, base.a, base.b}; }
    // The shift from a point of the base to its generator's top end.
    Pt Generator() const { return topCentre - base.centre; }
    double GeneratorSlope() const { return Slope(base.centre, topCentre); }
};

// Two cones: the bases of the first and the second cone.
const EllipseOnPlane Cone1Base{{375, 460}, 85, 40};
const EllipseOnPlane Cone2Base{{580, 405}, 110, 75};
// A cone and a cylinder: the cone's base (the second cone's, kept) and the
// cylinder.
const EllipseOnPlane ConeBase{{580, 405}, 110, 75};
const CylinderOnPlane Cylinder{{{335, 460}, 85, 45}, {335 + 115, 460 - 285}};
// Two cylinders.
const CylinderOnPlane Cylinder1{{{320, 465}, 90, 50}, {320 + 185, 465 - 270}};
const CylinderOnPlane Cylinder2{{{580, 405}, 110, 66}, {580 - 325, 405 - 170}};
// The vertices of the two cones and of the cone beside the cylinder; the
// point L the two cylinders' parallels pass through; the heights on the
// plane P where the line through the vertices (KHeight), the cone's
// parallel to the cylinder (ConeCylinderKHeight) and the cylinders'
// parallels through L (K2Height, K1Height) pierce it.
constexpr Pt Apex1Given = {485, 65}, Apex2Given = {330, 235}, ConeApexGiven = {275, 175}, LGiven = {118, 450};
constexpr double KHeight = 520, ConeCylinderKHeight = 520 - 19, K2Height = 502, K1Height = 528;

// The first plane's trace runs from K through M; the next plane's trace
// steps this share of the way from KM towards KN.
constexpr double TraceStepShare = 0.075;
double NextTraceSlope(const View& figure, int k, int m, int n) {
    const double first = figure.Slope(k, m);
    return first - TraceStepShare * (first - figure.Slope(k, n));
}

// Entry `at` of the figure := where the line through p of slope k crosses
// the back edge of `plane`.
void OnBackEdge(const View& figure, int at, Pt p, double k, const BasePlaneEdges& plane) {
    figure.Set(at, PointAtY(p, k, plane.backY));
}
// Entries first and second of the figure := where the line through
// `through` of slope k crosses the ellipse (the first crossing only when
// second is negative).
void LineEllipse(const View& figure, int first, int second, const EllipseOnPlane& e, Pt through, double k) {
    const Crossings crossings = LineMeetsEllipse({e.centre.x, e.centre.y}, e.a, e.b, {through.x, through.y}, k);
    figure.Set(first, crossings.a);
    if (second >= 0) figure.Set(second, crossings.b);
}
// Entries first and second := the two points where the tangents from
// `from` touch the ellipse.
void TangentsFromPoint(const View& figure, int first, int second, const EllipseOnPlane& e, Pt from) {
    const Crossings contacts = EllipseTangentsFromPoint({e.centre.x, e.centre.y}, e.a, e.b, {from.x, from.y});
    figure.Set(first, contacts.a);
    figure.Set(second, contacts.b);
}
// Entries first and second := the two points of the ellipse where its
// tangent has the slope k.
void SlopePoints(const View& figure, int first, int second, const EllipseOnPlane& e, double k) {
    const Crossings slopePoints = EllipsePointsWithSlope({e.centre.x, e.centre.y}, e.a, e.b, k);
    figure.Set(first, slopePoints.a);
    figure.Set(second, slopePoints.b);
}
// Entry `to` of the figure := entry `from` moved by `by`.
void Moved(const View& figure, int to, int from, Pt by) { figure.Set(to, figure.Stored(from) + by); }

// The arc of the ellipse from the ray to entry `from` to the ray to entry
// `to` (their slopes from its centre), in the current pen.
void EllipseArcBetween(const View& figure, const EllipseOnPlane& e, int from, int to, ArcEnds which) {
    figure.Arc(e.centre, e.a, e.b, Slope(e.centre, figure.Stored(from)), Slope(e.centre, figure.Stored(to)), which);
}
void Outline(const View& figure, const EllipseOnPlane& e) { figure.Ellipse(e.centre, e.a, e.b); }

// A polygon of the point table's corners in the current pen, filled with
// the brush of slot `brush`.
void FilledPolygonOf(const View& figure, std::initializer_list<int> ids, Brush brush) {
    Select(brush);
    figure.Polygon(ids);
}
// The triangle of a plane through a vertex and two base points, in the
// current pen, filled with `brush`.
void PlaneTriangle(const View& figure, int vertex, int first, int second, Brush brush) {
    Select(brush);
    figure.Polygon({vertex, first, second});
}

// The white rectangle that takes a label away, at its labelled point.
void EraseLabel(const View& figure, int labelled) {
    const Pt p = figure.Stored(labelled);
    figure.WhiteBox(p + Pt{0, -5}, p + Pt{10, 25});
}

// The base plane: its edges, the hidden piece of the back edge (between the
// figure's entries HiddenLeft and HiddenRight) and its name.
void BasePlane(const View& figure, const BasePlaneEdges& plane, int hiddenLeft, int hiddenRight, bool setBlack) {
    const Pt backLeft{plane.leftX, plane.backY}, backRight{plane.rightX, plane.backY};
    figure.Line(DashedPen(Blue), hiddenLeft, hiddenRight);
    Select(ThinPen(Black));
    figure.Line(backLeft, figure.Stored(hiddenLeft));
    figure.Line(figure.Stored(hiddenRight), backRight);
    // The front edge's left corner lies five steps of the screen further
    // left than the skew takes it, at every size.
    const Pt frontLeft{plane.leftX - plane.skew, plane.frontY}, frontRight{plane.rightX - plane.skew, plane.frontY};
    const View furtherLeft = MovedOnScreen(figure, {-5, 0});
    LineBetweenViews(furtherLeft, frontLeft, figure, frontRight);
    LineBetweenViews(figure, backLeft, furtherLeft, frontLeft);
    figure.Line(backRight, frontRight);
    if (setBlack) SelectTextColour(BlackText);
    LabelFont(28, Symbol, Regular);
    figure.Label(Pt{plane.rightX - 160, plane.frontY - 25}, 0, 0, "P");
    ReleaseFont();
}

// clang-format off
const TextLine MethodLines[] = {
    {35, 10, "Способ вращающейся плоскости применяют"},
    {10, 30, "для  построения  линии  пересечения  любых"},
    {10, 50, "конических  и  цилиндрических  поверхно-"},
    {10, 70, "стей.  Используют  вспомогательные  плос-"},
    {10, 90, "кости  общего  положения,  пересекающие"},
    {10, 110, "обе  поверхности  по  прямым  образующим."},
};
// clang-format on
const TextLine TwoConesLines[] = {
    {30, 10, "Чтобы построить линию пересечения двух  ко-"},
    {10, 30, "нусов,  через  их  вершины  проводят  прямую."},
    {30, 50, "Каждая  плоскость,  проходящая  через  эту"},
    {10, 70, "прямую,  рассекает  оба  конуса  по  образую-"},
    {10, 90, "щим,  которые  находят  по  точкам  пересече-"},
    {10, 110, "ния  её  следа  с  основаниями  конусов."},
};
const TextLine ConeCylinderLines[] = {
    {60, 10, "Чтобы построить линию пересечения"},
    {35, 30, "конуса  и  цилиндра,  через  вершину"},
    {35, 50, "конуса  проводят  прямую,  параллель-"},
    {35, 70, "ную  образующим  цилиндра.  Каждая"},
    {35, 90, "плоскость,  проходящая  через  эту  пря-"},
    {410, 10, "мую,  рассекает  конус  и  цилиндр  по"},
    {410, 30, "образующим,  которые  находят  по  точ-"},
    {410, 50, "кам  пересечения  следа  секущей  плос-"},
    {410, 70, "кости  с  основаниями  конуса  и  цилиндра."},
};
// clang-format off
const TextLine TwoCylindersLines[] = {
    {60, 10, "Для  двух  цилиндров  через  произволь-"},
    {35, 30, "ную  точку  проводят  прямые,  парал-"},
    {35, 50, "лельные  образующим  обоих  цилиндров,"},
    {35, 70, "и  находят  их  следы  на  плоскости  ос-"},
    {35, 90, "нований.  Вспомогательные  плоскости,"},
    {410, 10, "параллельные  обоим  цилиндрам,  име-"},
    {410, 30, "ют  следы,  параллельные  прямой,  сое-"},
    {410, 50, "диняющей  эти  следы.  Каждая  из  них"},
    {410, 70, "рассекает  цилиндры  по  двум  образующим."},
};
// clang-format on

// Every page of the illustration: black, the body height kept for the labels.
constexpr PageDescription OnePage(PageItems<TextLine> lines) {
    return {.height = PageBody, .colour = BlackText, .lines = lines, .setsTextFontHeight = true};
}
const PageDescription MethodPage = OnePage(MethodLines);
const PageDescription TwoConesPage = OnePage(TwoConesLines);
const PageDescription ConeCylinderPage = OnePage(ConeCylinderLines);
const PageDescription TwoCylindersPage = OnePage(TwoCylindersLines);
MORLIN_PAGE("10.11", MethodPage);
MORLIN_PAGE("10.11", TwoConesPage);
MORLIN_PAGE("10.11", ConeCylinderPage);
MORLIN_PAGE("10.11", TwoCylindersPage);

}  // namespace

void Text10_11Page1() { PrintPage(MethodPage); }
void Text10_11Page2() {
    if (TextHidden) return;
    // The first page's last line reaches below 130 with its descenders:
    // the white rectangle takes it in whole.
    WhiteRect(0, 0, 420, 140);
    PrintPage(TwoConesPage);
}
void Text10_11Page3() { PrintPage(ConeCylinderPage); }
void Text10_11Page4() { PrintPage(TwoCylindersPage); }

namespace {

// ------------------------------------------------------------ two cones
// The next plane through the line of the vertices: its trace from K, a
// step of its slope towards KN; where it crosses the bases, and where the
// generators through those points meet.
void NextPlaneTwoCones() {
    using namespace TwoCones;
    const double traceSlope = NextTraceSlope(Figure, K, M, N);
    LineEllipse(Figure, P5, P6, Cone1Base, Figure.Stored(K), traceSlope);
    LineEllipse(Figure, P3, P4, Cone2Base, Figure.Stored(K), traceSlope);
    const double toFirst5 = Figure.Slope(Apex1, P5), toFirst6 = Figure.Slope(Apex1, P6);
    const double toSecond3 = Figure.Slope(Apex2, P3), toSecond4 = Figure.Slope(Apex2, P4);
    Figure.Meet(Cross53, Apex1, toFirst5, Apex2, toSecond3);
    Figure.Meet(Cross54, Apex1, toFirst5, Apex2, toSecond4);
    Figure.Meet(Cross63, Apex1, toFirst6, Apex2, toSecond3);
    Figure.Meet(Cross64, Apex1, toFirst6, Apex2, toSecond4);
}

void BuildTwoCones() {
    using namespace TwoCones;
    Figure.Set(Apex1, Apex1Given);
    Figure.Set(Apex2, Apex2Given);
    TangentsFromPoint(Figure, Cone2ContourA, Cone2ContourB, Cone2Base, Figure.Stored(Apex2));
    TangentsFromPoint(Figure, Cone1ContourA, Cone1ContourB, Cone1Base, Figure.Stored(Apex1));
    OnBackEdge(Figure, HiddenLeft, Figure.Stored(Apex1), Figure.Slope(Apex1, Cone1ContourB), PlaneP);
    OnBackEdge(Figure, HiddenRight, Figure.Stored(Apex2), Figure.Slope(Apex2, Cone2ContourA), PlaneP);
    // K: the line of the vertices at its height on the plane.
    Figure.Set(K, PointAtY(Figure.Stored(Apex2), Figure.Slope(Apex2, Apex1), KHeight));
    const Pt k = Figure.Stored(K);
    Figure.Set(
        M, EllipseTangentsFromPoint({Cone2Base.centre.x, Cone2Base.centre.y}, Cone2Base.a, Cone2Base.b, {k.x, k.y}).a);
    LineEllipse(Figure, P1, P2, Cone1Base, k, Figure.Slope(K, M));
    Figure.Set(
        N, EllipseTangentsFromPoint({Cone1Base.centre.x, Cone1Base.centre.y}, Cone1Base.a, Cone1Base.b, {k.x, k.y}).b);
    OnBackEdge(Figure, LastTrace, k, Figure.Slope(K, N), PlaneP);
    // The first plane's generators through 1, 2 and M meet at the first
    // two points of the line of intersection.
    Figure.Meet(Cross1M, Apex1, Figure.Slope(Apex1, P1), Apex2, Figure.Slope(Apex2, M));
    Figure.Meet(Cross2M, Apex1, Figure.Slope(Apex1, P2), Apex2, Figure.Slope(Apex2, M));
    NextPlaneTwoCones();
}

void DrawTwoCones() {
    using namespace TwoCones;
    BasePlane(Figure, PlaneP, HiddenLeft, HiddenRight, true);
    Select(ThickPen(DarkBlue));
    EllipseArcBetween(Figure, Cone1Base, Cone1ContourB, Cone1ContourA, FirstToSecond);
    EllipseArcBetween(Figure, Cone2Base, Cone2ContourB, Cone2ContourA, SecondToFirst);
    Figure.Line(Apex2, Cone2ContourA);
    Figure.Line(Apex2, Cone2ContourB);
    Figure.Line(Apex1, Cone1ContourA);
    Figure.Line(Apex1, Cone1ContourB);
    Select(DashedPen(Blue));
    EllipseArcBetween(Figure, Cone1Base, Cone1ContourA, Cone1ContourB, SecondToFirst);
    EllipseArcBetween(Figure, Cone2Base, Cone2ContourA, Cone2ContourB, FirstToSecond);
}

// ------------------------------------------------ a cone and a cylinder
// The next plane through the line parallel to the cylinder: as for two
// cones, the cylinder's generators running along its own slope.
void NextPlaneConeCylinder() {
    using namespace ConeCylinder;
    const double generator = Cylinder.GeneratorSlope();
    const double traceSlope = NextTraceSlope(Figure, K, M, N);
    LineEllipse(Figure, P5, P6, Cylinder.base, Figure.Stored(K), traceSlope);
    Moved(Figure, P5Top, P5, Cylinder.Generator());
    Moved(Figure, P6Top, P6, Cylinder.Generator());
    LineEllipse(Figure, P3, P4, ConeBase, Figure.Stored(K), traceSlope);
    const double toApex3 = Figure.Slope(Apex, P3), toApex4 = Figure.Slope(Apex, P4);
    Figure.Meet(Cross53, P5, generator, Apex, toApex3);
    Figure.Meet(Cross54, P5, generator, Apex, toApex4);
    Figure.Meet(Cross63, P6, generator, Apex, toApex3);
    Figure.Meet(Cross64, P6, generator, Apex, toApex4);
}

void BuildConeCylinder() {
    using namespace ConeCylinder;
    const double generator = Cylinder.GeneratorSlope();
    Figure.Set(Apex, ConeApexGiven);
    TangentsFromPoint(Figure, ConeContourA, ConeContourB, ConeBase, Figure.Stored(Apex));
    SlopePoints(Figure, CylinderBaseA, CylinderBaseB, Cylinder.base, generator);
    SlopePoints(Figure, CylinderTopA, CylinderTopB, Cylinder.Top(), generator);
    OnBackEdge(Figure, HiddenLeft, Figure.Stored(CylinderBaseA), generator, PlaneP);
    OnBackEdge(Figure, HiddenRight, Figure.Stored(Apex), Figure.Slope(Apex, ConeContourA), PlaneP);
    // K: the line through the vertex parallel to the cylinder, at its
    // height on the plane.
    Figure.Set(K, PointAtY(Figure.Stored(Apex), generator, ConeCylinderKHeight));
    TangentsFromPoint(Figure, M, N, ConeBase, Figure.Stored(K));
    LineEllipse(Figure, P1, P2, Cylinder.base, Figure.Stored(K), Figure.Slope(K, M));
    // The first plane's generators: the cylinder's through 1 and 2, the
    // cone's through M, and where they meet.
    Moved(Figure, P1Top, P1, Cylinder.Generator());
    Moved(Figure, P2Top, P2, Cylinder.Generator());
    const double toApexM = Figure.Slope(Apex, M);
    Figure.Meet(Cross1M, P1, generator, Apex, toApexM);
    Figure.Meet(Cross2M, P2, generator, Apex, toApexM);
    NextPlaneConeCylinder();
}

void DrawConeCylinder() {
    using namespace ConeCylinder;
    BasePlane(Figure, PlaneP, HiddenLeft, HiddenRight, true);
    Select(ThickPen(DarkBlue));
    EllipseArcBetween(Figure, Cylinder.base, CylinderBaseB, CylinderBaseA, FirstToSecond);
    Outline(Figure, Cylinder.Top());
    EllipseArcBetween(Figure, ConeBase, ConeContourB, ConeContourA, SecondToFirst);
    Figure.Line(Apex, ConeContourA);
    Figure.Line(Apex, ConeContourB);
    Figure.Line(CylinderBaseA, CylinderTopA);
    Figure.Line(CylinderBaseB, CylinderTopB);
    Select(DashedPen(Blue));
    EllipseArcBetween(Figure, ConeBase, ConeContourA, ConeContourB, FirstToSecond);
    EllipseArcBetween(Figure, Cylinder.base, CylinderBaseA, CylinderBaseB, SecondToFirst);
}

// ------------------------------------------------------- two cylinders
// The planes parallel to both cylinders: their traces run parallel to K1K2.
double ParallelTraceSlope() {
    using namespace TwoCylinders;
    return Figure.Slope(K2, K1);
}

// The next plane parallel to both cylinders, its trace five units above M.
void NextPlaneTwoCylinders() {
    using namespace TwoCylinders;
    const Pt through = Figure.Stored(M) + Pt{0, -5};
    LineEllipse(Figure, P4, P3, Cylinder1.base, through, ParallelTraceSlope());
    Moved(Figure, P4Top, P4, Cylinder1.Generator());
    Moved(Figure, P3Top, P3, Cylinder1.Generator());
    LineEllipse(Figure, P6, P5, Cylinder2.base, through, ParallelTraceSlope());
    Moved(Figure, P6Top, P6, Cylinder2.Generator());
    Moved(Figure, P5Top, P5, Cylinder2.Generator());
    const double generator1 = Cylinder1.GeneratorSlope(), generator2 = Cylinder2.GeneratorSlope();
    Figure.Meet(Cross46, P4, generator1, P6, generator2);
    Figure.Meet(Cross45, P4, generator1, P5, generator2);
    Figure.Meet(Cross36, P3, generator1, P6, generator2);
    Figure.Meet(Cross35, P3, generator1, P5, generator2);
}

void BuildTwoCylinders() {
    using namespace TwoCylinders;
    const double generator1 = Cylinder1.GeneratorSlope(), generator2 = Cylinder2.GeneratorSlope();
    SlopePoints(Figure, Cylinder1BaseA, Cylinder1BaseB, Cylinder1.base, generator1);
    SlopePoints(Figure, Cylinder1TopA, Cylinder1TopB, Cylinder1.Top(), generator1);
    SlopePoints(Figure, Cylinder2BaseA, Cylinder2BaseB, Cylinder2.base, generator2);
    SlopePoints(Figure, Cylinder2TopA, Cylinder2TopB, Cylinder2.Top(), generator2);
    OnBackEdge(Figure, HiddenLeft, Figure.Stored(Cylinder2BaseB), generator2, CylindersPlaneP);
    OnBackEdge(Figure, HiddenRight, Figure.Stored(Cylinder2BaseA), generator2, CylindersPlaneP);
    // L, and the traces of the lines through it parallel to the second and
    // the first cylinder, at their heights on the plane.
    Figure.Set(L, LGiven);
    Figure.Set(K2, PointAtY(Figure.Stored(L), generator2, K2Height));
    Figure.Set(K1, PointAtY(Figure.Stored(L), generator1, K1Height));
    // The first plane parallel to both: its trace touches the first base at
    // N and M and crosses the second; the generators through M, 1 and 2.
    SlopePoints(Figure, N, M, Cylinder1.base, ParallelTraceSlope());
    LineEllipse(Figure, NTraceOnBase2, -1, Cylinder2.base, Figure.Stored(N), ParallelTraceSlope());
    LineEllipse(Figure, P1, P2, Cylinder2.base, Figure.Stored(M), ParallelTraceSlope());
    Moved(Figure, MTop, M, Cylinder1.Generator());
    Moved(Figure, P1Top, P1, Cylinder2.Generator());
    Moved(Figure, P2Top, P2, Cylinder2.Generator());
    Figure.Meet(CrossM1, M, generator1, P1, generator2);
    Figure.Meet(CrossM2, M, generator1, P2, generator2);
    NextPlaneTwoCylinders();
}

void DrawTwoCylinders() {
    using namespace TwoCylinders;
    BasePlane(Figure, CylindersPlaneP, HiddenLeft, HiddenRight, false);
    Select(ThickPen(DarkBlue));
    EllipseArcBetween(Figure, Cylinder1.base, Cylinder1BaseA, Cylinder1BaseB, FirstToSecond);
    Outline(Figure, Cylinder1.Top());
    EllipseArcBetween(Figure, Cylinder2.base, Cylinder2BaseB, Cylinder2BaseA, SecondToFirst);
    Outline(Figure, Cylinder2.Top());
    Figure.Line(Cylinder1BaseA, Cylinder1TopA);
    Figure.Line(Cylinder1BaseB, Cylinder1TopB);
    Figure.Line(Cylinder2BaseA, Cylinder2TopA);
    Figure.Line(Cylinder2BaseB, Cylinder2TopB);
    Select(DashedPen(Blue));
    EllipseArcBetween(Figure, Cylinder1.base, Cylinder1BaseB, Cylinder1BaseA, SecondToFirst);
    EllipseArcBetween(Figure, Cylinder2.base, Cylinder2BaseA, Cylinder2BaseB, FirstToSecond);
}

const TableLabel TwoConesPlaneLabelsNames[] = {{TwoCones::P5, -11, -17, "5"},
                                               {TwoCones::P6, 8, -20, "6"},
                                               {TwoCones::P3, -3, -20, "3"},
                                               {TwoCones::P4, 2, -18, "4"}};
void TwoConesPlaneLabels() {
    using namespace TwoCones;
    Figure.Labels(18, Times, Regular, TwoConesPlaneLabelsNames);
}
const TableLabel CylindersPlaneLabelsNames[] = {{TwoCylinders::P4, -5, -22, "4"},
                                                {TwoCylinders::P3, -5, -22, "3"},
                                                {TwoCylinders::P6, -3, -22, "6"},
                                                {TwoCylinders::P5, -2, -22, "5"}};
void CylindersPlaneLabels() {
    using namespace TwoCylinders;
    Figure.Labels(18, Times, Regular, CylindersPlaneLabelsNames);
}
void NumberLabels(const View& figure, int a, int b) {
    figure.Labels(18, Times, Regular, {{a, 0, 5, "1"}, {b, 0, 5, "2"}});
}
// M is drawn, with the chord from it, one unit above its place.
Pt RaisedM() {
    using namespace TwoCylinders;
    return Figure.Stored(M) + Pt{0, -1};
}
void RaisedChords() {
    using namespace TwoCylinders;
    Select(ThickPen(Magenta));
    Figure.Line(N, NTraceOnBase2);
    Figure.Line(RaisedM(), Figure.Stored(P1) + Pt{0, -1});
}

void GivenTwoCones() {
    SetCaption("10.11  Метод  вращающейся  плоскости");
    BuildTwoCones();
    DrawTwoCones();
    Text10_11Page1();
}

// The apexes' names S with their indices, the second cone's first.
const TableLabel Apex2Name[] = {{TwoCones::Apex2, -25, -20, "S"}}, Apex2Index[] = {{TwoCones::Apex2, -15, -10, "2"}};
const TableLabel Apex1Name[] = {{TwoCones::Apex1, 11, -15, "S"}}, Apex1Index[] = {{TwoCones::Apex1, 21, -5, "1"}};
void TwoVertices() {
    using namespace TwoCones;
    Figure.Dots(ThinPen(Red), ColorBrush(White), {Apex2, Apex1});
    Figure.Labels(22, Times, Italic, Apex2Name);
    Figure.Labels(16, Times, Regular, Apex2Index);
    Figure.Labels(22, Times, Italic, Apex1Name);
    Figure.Labels(16, Times, Regular, Apex1Index);
    Text10_11Page2();
}

const TableLabel LineOfVerticesMeetsBaseNames[] = {{TwoCones::K, -20, -5, "K"}};
void LineOfVerticesMeetsBase() {
    using namespace TwoCones;
    Figure.Line(ThickPen(Red), Apex1, K);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {K, Apex2, Apex1});
    Figure.Labels(22, Times, Italic, LineOfVerticesMeetsBaseNames);
}

const TableLabel ConesTraceNames[] = {{TwoCones::M, 5, 5, "M"}, {TwoCones::N, 0, -22, "N"}};
void PlaneTraceMAndN() {
    using namespace TwoCones;
    Select(ThinPen(Red));
    Figure.Line(K, M);
    Figure.Line(K, LastTrace);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {K, M, N});
    Figure.Labels(21, Times, Italic, ConesTraceNames);
}

const TableLabel BasePoints1And2Names[] = {{TwoCones::P1, 0, 5, "1"}, {TwoCones::P2, 0, 5, "2"}};
void BasePoints1And2() {
    using namespace TwoCones;
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P1, P2});
    Figure.Labels(20, Times, Regular, BasePoints1And2Names);
}

void GeneratorsOfTwoCones() {
    using namespace TwoCones;
    Select(ThinPen(Red));
    PlaneTriangle(Figure, Apex1, P1, P2, PlaneQuadBrush);
    Figure.Line(M, Apex2);
    Figure.Dot(Cross1M, Red);
    Figure.Dot(Cross2M, Red);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P1, P2});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {M, Apex2, Apex1});
}

void TwoConesNextPlanes() {
    using namespace TwoCones;
    Figure.Dots(ThinPen(White), ColorBrush(White), {P1, P2});
    EraseLabel(Figure, P1);
    EraseLabel(Figure, P2);
    Select(ThinPen(White));
    PlaneTriangle(Figure, Apex1, P1, P2, ColorBrush(White));
    Figure.Line(M, Apex2);
    DrawTwoCones();
    Select(ThinPen(Red));
    Figure.Line(K, LastTrace);
    Figure.Line(K, P3);
    PlaneTriangle(Figure, Apex1, P5, P6, PlaneQuadBrush);
    PlaneTriangle(Figure, Apex2, P3, P4, PlaneQuadBrush);
    Figure.Line(P5, Apex1);
    Figure.Line(P6, Apex1);
    Figure.Line(K, M);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P5, P6, P3, P4, N, M, Apex2, Apex1});
    Figure.Dots(ThinPen(Red), ColorBrush(Red), {Cross1M, Cross2M, Cross53, Cross54, Cross63, Cross64});
    TwoConesPlaneLabels();
}

void GivenConeAndCylinder() {
    ClearScreen();
    BuildConeCylinder();
    DrawConeCylinder();
    Text10_11Page3();
}

const TableLabel ConeVertexNames[] = {{ConeCylinder::Apex, -20, -20, "S"}};
void ConeVertex() {
    using namespace ConeCylinder;
    Figure.Dots(ThinPen(Red), ColorBrush(White), {Apex});
    Figure.Labels(20, Times, Italic, ConeVertexNames);
}

const TableLabel LineThroughVertexMeetsBaseNames[] = {{ConeCylinder::K, -20, -10, "K"}};
void LineThroughVertexMeetsBase() {
    using namespace ConeCylinder;
    Figure.Line(ThickPen(Red), Apex, K);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {Apex, K});
    Figure.Labels(20, Times, Italic, LineThroughVertexMeetsBaseNames);
}

const TableLabel ConeCylinderTraceEndNames[] = {{ConeCylinder::M, 0, 3, "M"}, {ConeCylinder::N, 0, 3, "N"}};
void ConeCylinderTrace() {
    using namespace ConeCylinder;
    Select(ThinPen(Red));
    Figure.Line(K, M);
    Figure.Line(K, N);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {M, N, K});
    Figure.Labels(20, Times, Italic, ConeCylinderTraceEndNames);
}

void ConeCylinderBasePoints() {
    using namespace ConeCylinder;
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P1, P2});
    NumberLabels(Figure, P1, P2);
}

void ConeCylinderGenerators() {
    using namespace ConeCylinder;
    Select(ThinPen(Red));
    FilledPolygonOf(Figure, {P1, P2, P2Top, P1Top}, GridBrush);
    Figure.Line(Apex, M);
    Select(ThickPen(DarkBlue));
    Outline(Figure, Cylinder.Top());
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P1, P2, M, Apex});
    Figure.Dot(Cross1M, Red);
    Figure.Dot(Cross2M, Red);
}

void ConeCylinderPlaneErased() {
    using namespace ConeCylinder;
    Select(ThinPen(White));
    FilledPolygonOf(Figure, {P1, P2, P2Top, P1Top}, ColorBrush(White));
    EraseLabel(Figure, P1);
    EraseLabel(Figure, P2);
    Figure.Line(ThinPen(White), Apex, M);
    Figure.Dots(ThinPen(White), ColorBrush(White), {P1, P2});
    DrawConeCylinder();
    Select(ThinPen(Red));
    Figure.Line(K, M);
    Figure.Line(K, N);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {Apex, K, M, N});
    Figure.Dot(Cross1M, Red);
    Figure.Dot(Cross2M, Red);
}

const TableLabel ConeCylinderNextPlanesNames[] = {{ConeCylinder::P3, -3, -20, "3"},
                                                  {ConeCylinder::P4, 2, -18, "4"},
                                                  {ConeCylinder::P5, -9, -18, "5"},
                                                  {ConeCylinder::P6, 9, -18, "6"}};
void ConeCylinderNextPlanes() {
    using namespace ConeCylinder;
    Select(ThinPen(Red));
    FilledPolygonOf(Figure, {P6, P5, Cross54, P4, P3, Cross53, P5Top, P6Top, Cross63, Apex, Cross64}, GridBrush);
    Select(ThickPen(DarkBlue));
    Outline(Figure, Cylinder.Top());
    Select(ThinPen(Red));
    Figure.Line(K, P3);
    Figure.Line(P5, P5Top);
    Figure.Line(P6, P6Top);
    Figure.Line(Apex, P3);
    Figure.Line(Apex, P4);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P5, P6, P3, P4, Apex, K});
    Figure.Dots(ThinPen(Red), ColorBrush(Red), {Cross1M, Cross2M, Cross53, Cross54, Cross63, Cross64});
    Figure.Labels(18, Times, Regular, ConeCylinderNextPlanesNames);
}

void GivenTwoCylinders() {
    ClearScreen();
    BuildTwoCylinders();
    DrawTwoCylinders();
    Text10_11Page4();
}

const TableLabel PointLNames[] = {{TwoCylinders::L, 5, -25, "T"}};
void PointL() {
    using namespace TwoCylinders;
    Figure.Dot(L, Red);
    Figure.Labels(20, Times, Italic, PointLNames);
}

const TableLabel TraceKNames[] = {{TwoCylinders::K2, 0, 3, "K"}, {TwoCylinders::K1, -24, -10, "K"}};
const TableLabel TraceKIndices[] = {{TwoCylinders::K1, -11, 0, "1"}, {TwoCylinders::K2, 12, 13, "2"}};
void LinesThroughLTraces() {
    using namespace TwoCylinders;
    Select(ThickPen(Red));
    Figure.Line(L, K2);
    Figure.Line(L, K1);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {K2, K1});
    Figure.Labels(20, Times, Italic, TraceKNames);
    Figure.Labels(14, Times, Regular, TraceKIndices);
}

void DirectingTrace() {
    using namespace TwoCylinders;
    Figure.Line(ThickPen(Magenta), K2, K1);
    Select(ThinPen(Red));
    Figure.Dots({K2});
    Figure.Dots({K1});
}

const TableLabel CylindersTraceNames[] = {{TwoCylinders::N, -3, -23, "N"}, {TwoCylinders::M, 0, 3, "M"}};
void CylindersPlaneTrace() {
    using namespace TwoCylinders;
    RaisedChords();
    Select(ThinPen(Red));
    Figure.Dots({N});
    Figure.Dots({RaisedM()});
    Figure.Labels(20, Times, Italic, CylindersTraceNames);
}

void CylindersBasePoints() {
    using namespace TwoCylinders;
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P1, P2});
    NumberLabels(Figure, P1, P2);
}

void CylindersGenerators() {
    using namespace TwoCylinders;
    Select(ThinPen(Red));
    FilledPolygonOf(Figure, {P1, P2, P2Top, P1Top}, GridBrush);
    Figure.Line(M, MTop);
    Figure.Dot(CrossM1, Red);
    Figure.Dot(CrossM2, Red);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P1, P2});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {RaisedM()});
}

void CylindersPlaneErased() {
    using namespace TwoCylinders;
    Select(ThinPen(White));
    FilledPolygonOf(Figure, {P1, P2, P2Top, P1Top}, ColorBrush(White));
    EraseLabel(Figure, P1);
    EraseLabel(Figure, P2);
    Figure.Line(ThinPen(White), M, MTop);
    Figure.Dots(ThinPen(White), ColorBrush(White), {P1, P2});
    DrawTwoCylinders();
    RaisedChords();
    Figure.Dot(CrossM1, Red);
    Figure.Dot(CrossM2, Red);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {N});
    Figure.Dots(ThinPen(Red), ColorBrush(White), {RaisedM()});
}

void CylindersNextPlane() {
    using namespace TwoCylinders;
    Figure.Line(ThinPen(Red), P3, P6);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P4, P3, P6, P5});
    CylindersPlaneLabels();
}

void CylindersLastPlane() {
    using namespace TwoCylinders;
    Select(ThinPen(Red));
    FilledPolygonOf(Figure, {P3, P4, Cross45, P5, P6, Cross46, P4Top, P3Top, Cross36, P6Top, P5Top, Cross35},
                    GridBrush);
    Select(ThickPen(DarkBlue));
    Outline(Figure, Cylinder1.Top());
    Outline(Figure, Cylinder2.Top());
    Select(ThinPen(Red));
    Figure.Line(P4, P4Top);
    Figure.Line(P3, P3Top);
    Figure.Line(P6, P6Top);
    Figure.Line(P5, P5Top);
    Figure.Dots(ThinPen(Red), ColorBrush(White), {P4, P3, P6, P5});
    Figure.Dots(ThinPen(Red), ColorBrush(Red), {CrossM1, CrossM2, Cross46, Cross45, Cross36, Cross35});
    CylindersPlaneLabels();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenTwoCones, TwoVertices, LineOfVerticesMeetsBase, PlaneTraceMAndN, BasePoints1And2, GeneratorsOfTwoCones,
    TwoConesNextPlanes, GivenConeAndCylinder, ConeVertex, LineThroughVertexMeetsBase, ConeCylinderTrace, ConeCylinderBasePoints,
    ConeCylinderGenerators, ConeCylinderPlaneErased, ConeCylinderNextPlanes, GivenTwoCylinders, PointL, LinesThroughLTraces,
    DirectingTrace, CylindersPlaneTrace, CylindersBasePoints, CylindersGenerators, CylindersPlaneErased, CylindersNextPlane,
    CylindersLastPlane
};
// clang-format on

}  // namespace

void Illustration10_11() { RunStep(Steps); }
