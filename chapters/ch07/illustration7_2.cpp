// Illustration 7.2: the plane sections of a right circular cone.  Three
// cones cut at different inclinations name the ellipse, the parabola and the
// hyperbola; then each section is built in a three-view drawing of one cone,
// the cutting plane perpendicular to the front view, and shown shaded in the
// cut cone.  Design units, drawn through the file's view; the sections'
// outlines are drawn and shaded through their points.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

namespace {

constexpr Brush ShadeBrush = LavenderGreyBrush;
constexpr int HyperbolaLevels = 42;

// The drawing's points, lengths and offsets are design units.
const View d(DesignUnits);

// The white box from p + (dx1, dy1) to p + (dx2, dy2) that clears a label's
// place.
void EraseBox(Pt p, double dx1, double dy1, double dx2, double dy2) {
    WhiteRect(p.x + dx1, p.y + dy1, p.x + dx2, p.y + dy2);
}
void UprightLabels(std::initializer_list<FreeLabel> labels) { d.Labels(16, Times, Regular, labels); }
void ItalicLabels(std::initializer_list<FreeLabel> labels) { d.Labels(19, Times, Italic, labels); }

// ------------------------------------------------- the three-view drawing
// The projection axis (the front view above it, the top view below) and the
// upright line where the links turn from the top view to the profile view.
constexpr double ProjectionAxisY = 270, LinkAxisX = 300;
// The link axis between the front and the profile runs down the window
// this far short of its top and its bottom.
constexpr double LinkAxisMargin = 15;
// The cone's axis x in the top and front views, the top view's centre line
// y, the base radius, the apex height, the generators' slope and the
// profile view's axis x (as far right of the link line as the top view's
// centre line lies below the axis); the apex S in the three views.
constexpr double ConeAxisX = 145, TopCentreLineY = 415, RadiusOfBase = 120, ApexY = 30;
constexpr double SlopeGeneratorFront = (ApexY - ProjectionAxisY) / RadiusOfBase;
constexpr double ProfileX = LinkAxisX + TopCentreLineY - ProjectionAxisY;
constexpr Pt ApexTop = {ConeAxisX, TopCentreLineY}, ApexFront = {ConeAxisX, ApexY}, ApexProfile = {ProfileX, ApexY};

// The link at 45 degrees from the link line to the profile view's base
// line of a top-view point at the offset `offset` from the centre line, in
// LinkPen.
PageLink LinkToProfile(double offset) {
    return {{LinkAxisX, TopCentreLineY + offset}, {ProfileX + offset, ProjectionAxisY}, LinkPen};
}
// A top-view point at the offset `offset` from the centre line carried to
// the profile view at height y: across, at 45 degrees, then up.
void CarryToProfile(double x, double offset, double y) {
    Select(LinkPen);
    d.Path({{x, TopCentreLineY + offset},
            {LinkAxisX, TopCentreLineY + offset},
            {ProfileX + offset, ProjectionAxisY},
            {ProfileX + offset, y}});
}
void ConeCentreLines() {
    Select(DashDotPen(Black));
    d.Line(Pt{ConeAxisX, ApexY - 10}, Pt{ConeAxisX, TopCentreLineY + RadiusOfBase + 10});
    d.Line(Pt{ConeAxisX - RadiusOfBase - 10, TopCentreLineY}, Pt{ConeAxisX + RadiusOfBase + 10, TopCentreLineY});
    d.Line(Pt{ProfileX, ApexY - 10}, Pt{ProfileX, ProjectionAxisY + 10});
}
void ConeApexLabels() {
    ItalicLabels({{ApexTop, -17, 2, "S'"}, {ApexFront, 7, -15, "S''"}, {ApexProfile, 7, -15, "S'''"}});
}

// The axis lines, the cone in three views, the trace and the apex labels;
// the trace drawn before the centre lines (the ellipse) or after them.
void ConeViews(Pt traceFrom, Pt traceTo, bool traceFirst) {
    ClearScreen();
    d.ProjectionAxis(ProjectionAxisY, 2 * LinkAxisX);
    d.Line(ThinPen(Black), Pt{LinkAxisX, LinkAxisMargin}, WindowEdge::Bottom, LinkAxisMargin);
    Select(ThickPen(DarkBlue));
    d.Circle(ApexTop, RadiusOfBase);
    d.Path({{ConeAxisX - RadiusOfBase, ProjectionAxisY},
            ApexFront,
            {ConeAxisX + RadiusOfBase, ProjectionAxisY},
            {ConeAxisX - RadiusOfBase, ProjectionAxisY}});
    d.Path({{ProfileX - RadiusOfBase, ProjectionAxisY},
            ApexProfile,
            {ProfileX + RadiusOfBase, ProjectionAxisY},
            {ProfileX - RadiusOfBase, ProjectionAxisY}});
    if (traceFirst) d.Line(traceFrom, traceTo);
    ConeCentreLines();
    if (!traceFirst) {
        Select(ThickPen(DarkBlue));
        d.Line(traceFrom, traceTo);
    }
    SelectTextColour(BlackText);
    ConeApexLabels();
}

// ------------------------------------------------------------ the ellipse
// The ellipse's plane meets the left generator 20 units right of the base's
// left end (1'') and the right generator 25 units right of the axis (2'').
constexpr double EllipseLowInset = 20, EllipseHighOffset = 25;
// The true shape's left end (1), and how much longer than the section's
// semi-axis 1''O'' its major semi-axis is drawn.
constexpr double TrueX = 560, TrueY = 80, TrueAxisAllowance = 8;

// The elliptic section: 1'', 2'' and the centre O'' in the front view; the
// ends of the level circle through O'' in the front view; the semi-axes in
// the top view (a across, b in depth) and in the profile view (b across, c
// up); where the trace crosses the axis (6'') and the profile's outline
// there (7''' left, 6''' right); the true shape's semi-axes and centre.
struct EllipticFigure {
    Pt end1Front, end2Front, centreFront;
    double levelLeft, levelRight;
    double semiA, semiB, semiC;
    double point6FrontY, point7ProfileX, point6ProfileX;
    double trueA, trueB, trueCentreX;
};
EllipticFigure BuildEllipticSection() {
    EllipticFigure e;
    // 1'' on the left generator, 2'' on the right one (of the opposite
    // slope), O'' between; the level circle through O'' and its half chord
    // there.
    e.end1Front = PointAtX(ApexFront, SlopeGeneratorFront, ConeAxisX - RadiusOfBase + EllipseLowInset);
    e.end2Front = PointAtX(ApexFront, -SlopeGeneratorFront, ConeAxisX + EllipseHighOffset);
    e.centreFront = Midpoint(e.end1Front, e.end2Front);
    e.levelLeft = PointAtY(ApexFront, SlopeGeneratorFront, e.centreFront.y).x;
    e.levelRight = 2 * ConeAxisX - e.levelLeft;
    e.semiB = HalfChordAt(e.levelLeft - ConeAxisX, e.centreFront.x - ConeAxisX);
    e.semiA = (e.end2Front.x - e.end1Front.x) * 0.5;
    e.semiC = (e.end1Front.y - e.end2Front.y) * 0.5;
    const double traceFrontSlope = Slope(e.end1Front, e.end2Front);
    e.point6FrontY = PointAtX(e.end1Front, traceFrontSlope, ConeAxisX).y;
    e.point7ProfileX = PointAtY(ApexProfile, SlopeGeneratorFront, e.point6FrontY).x;
    e.point6ProfileX = PointAtY(ApexProfile, -SlopeGeneratorFront, e.point6FrontY).x;
    e.trueA = std::sqrt(e.semiA * e.semiA + e.semiC * e.semiC) + TrueAxisAllowance;
    e.trueB = e.semiB;
    e.trueCentreX = TrueX + e.trueA;
    return e;
}
const EllipticFigure Ellipse = BuildEllipticSection();
Pt EllipseCentreTop() { return {Ellipse.centreFront.x, TopCentreLineY}; }
Pt EllipseCentreProfile() { return {ProfileX, Ellipse.centreFront.y}; }
Pt Ellipse4Top() { return {Ellipse.centreFront.x, TopCentreLineY + Ellipse.semiB}; }
Pt Ellipse5Top() { return {Ellipse.centreFront.x, TopCentreLineY - Ellipse.semiB}; }
Pt Ellipse6Front() { return {ConeAxisX, Ellipse.point6FrontY}; }

// --------------------------------------------- the parabola and hyperbola
// The parabola's plane, parallel to the right generator, meets the base at
// 2'', 45 design units inside the base's left end; the hyperbola's meets
// the base 80 units inside it and the right generator 25 units right of
// the axis (its vertex 1'').
constexpr double ParabolaBaseInset = 45, HyperbolaBaseInset = 80, HyperbolaVertexOffset = 25;

// The half chord of the base circle in the top view at x.
double BaseHalfChordAt(double x) { return HalfChordAt(RadiusOfBase, x - ConeAxisX); }

// A section by a plane through 2'' on the base and the vertex 1'': the half
// chord h at 2 in the top view, the trace's slope, 4'' where the trace
// crosses the axis and the radius of the level circle there.
struct ConicCut {
    Pt base2Front, vertex1Front;
    double halfChord, slopeOfTrace, parallel45Y, radiusOfParallel45;
};
ConicCut CutThrough(double baseX, Pt vertex) {
    ConicCut c;
    c.base2Front = {baseX, ProjectionAxisY};
    c.vertex1Front = vertex;
    c.halfChord = BaseHalfChordAt(baseX);
    c.slopeOfTrace = Slope(c.base2Front, vertex);
    c.parallel45Y = PointAtX(vertex, c.slopeOfTrace, ConeAxisX).y;
    c.radiusOfParallel45 = (ApexY - c.parallel45Y) / SlopeGeneratorFront;
    return c;
}

Pt Point1Top(const ConicCut& c) { return {c.vertex1Front.x, TopCentreLineY}; }
Pt Point2Top(const ConicCut& c) { return {c.base2Front.x, TopCentreLineY + c.halfChord}; }
Pt Point3Top(const ConicCut& c) { return {c.base2Front.x, TopCentreLineY - c.halfChord}; }
Pt Point1Profile(const ConicCut& c) { return {ProfileX, c.vertex1Front.y}; }
Pt Point2Profile(const ConicCut& c) { return {ProfileX + c.halfChord, ProjectionAxisY}; }
Pt Point3Profile(const ConicCut& c) { return {ProfileX - c.halfChord, ProjectionAxisY}; }
Pt Point4Front(const ConicCut& c) { return {ConeAxisX, c.parallel45Y}; }
Pt Point4Profile(const ConicCut& c) { return {ProfileX + c.radiusOfParallel45, c.parallel45Y}; }
Pt Point5Profile(const ConicCut& c) { return {ProfileX - c.radiusOfParallel45, c.parallel45Y}; }
Pt Point4Top(const ConicCut& c) { return {ConeAxisX, TopCentreLineY + c.radiusOfParallel45}; }
Pt Point5Top(const ConicCut& c) { return {ConeAxisX, TopCentreLineY - c.radiusOfParallel45}; }

// Each section's outline in the top and the profile view, in two halves
// from the vertex 1 to the ends 2 and 3 on the base, design points drawn
// and shaded: the curve's points up to the
// end, then the points that close the half for shading (across the base to
// the axis and back to the vertex for the parabola, a point past the axis
// for the hyperbola).
constexpr int ParabolaArcEnd = 80;
// The share of the parabola's run (across in the top view, down in the
// profile view) between two of its points: 1 / 80, the double 0.0125.
constexpr double ParabolaStepShare = 1.0 / ParabolaArcEnd;
using ParabolaHalf = std::array<Pt, ParabolaArcEnd + 3>;
struct ParabolicFigure {
    ConicCut cut;
    ParabolaHalf topTo3, topTo2, profileTo3, profileTo2;
};
ParabolicFigure BuildParabolicSection() {
    ParabolicFigure p;
    const double baseX = ConeAxisX - RadiusOfBase + ParabolaBaseInset;
    const Pt vertex = Meet({ConeAxisX, ApexY}, -SlopeGeneratorFront, {baseX, ProjectionAxisY}, SlopeGeneratorFront);
    p.cut = CutThrough(baseX, {vertex.x, vertex.y});
    const ConicCut& c = p.cut;
    // In the top view each point lies on a level circle and on its chord
    // x = 2q - rho, an upright line.
    const double q = c.vertex1Front.x - ConeAxisX, xq = c.vertex1Front.x + q,
                 across = (c.vertex1Front.x - c.base2Front.x) * ParabolaStepShare;
    p.topTo3[0] = Point1Top(c);
    p.topTo2[0] = Point1Top(c);
    p.topTo3[ParabolaArcEnd] = Point3Top(c);
    p.topTo2[ParabolaArcEnd] = Point2Top(c);
    double rho = q;
    for (int i = 1; i < ParabolaArcEnd; ++i) {
        rho += across;
        const Crossings onLevelCircle = LineMeetsCircle({ConeAxisX, TopCentreLineY}, rho, {xq - rho, TopCentreLineY},
                                                        UprightSlope);
        p.topTo3[i] = onLevelCircle.a;
        p.topTo2[i] = onLevelCircle.b;
    }
    // In the profile view the parabola through 1''', 4''' and 5'''.
    const double g = ((c.parallel45Y - c.vertex1Front.y) / c.radiusOfParallel45) / c.radiusOfParallel45,
                 down = (ProjectionAxisY - c.vertex1Front.y) * ParabolaStepShare;
    p.profileTo3[0] = Point1Profile(c);
    p.profileTo2[0] = Point1Profile(c);
    p.profileTo3[ParabolaArcEnd] = Point3Profile(c);
    p.profileTo2[ParabolaArcEnd] = Point2Profile(c);
    double z = 0;
    for (int i = 1; i < ParabolaArcEnd; ++i) {
        z += down;
        const double w = ClampedRoot(z / g);
        p.profileTo3[i] = Pt{ProfileX - w, c.vertex1Front.y + z};
        p.profileTo2[i] = Pt{ProfileX + w, c.vertex1Front.y + z};
    }
    for (ParabolaHalf* half : {&p.topTo3, &p.topTo2}) {
        (*half)[ParabolaArcEnd + 1] = Pt{c.base2Front.x, TopCentreLineY};
        (*half)[ParabolaArcEnd + 2] = Point1Top(c);
    }
    for (ParabolaHalf* half : {&p.profileTo3, &p.profileTo2}) {
        (*half)[ParabolaArcEnd + 1] = Pt{ProfileX, ProjectionAxisY};
        (*half)[ParabolaArcEnd + 2] = Point1Profile(c);
    }
    return p;
}
const ParabolicFigure Parabola = BuildParabolicSection();

// 6'' lies at the share 0.22 of the way from the vertex 1'' to 4'' on the
// axis, 8'' at 0.3 of the way from 2'' on the base to 4''; each half of the
// hyperbola closes for shading at a point this far past the axis.
constexpr double Hyperbola6Share = 0.22, Hyperbola8Share = 0.3, HyperbolaShadeOverlap = 5;
// A level circle through a point of the trace: its height in the front
// view, radius, and half chord at the trace.
struct LevelCircle {
    double y, radius, halfChord;
};
using HyperbolaHalf = std::array<Pt, HyperbolaLevels + 2>;
struct HyperbolicFigure {
    ConicCut cut;
    Pt point6Front, point8Front;
    LevelCircle levelThrough6, levelThrough8;
    HyperbolaHalf topTo2, topTo3, profileTo3, profileTo2;
};
// The level section of the cone at front height y through the point of the
// trace at x.
LevelCircle LevelSection(double y, double x) {
    const Pt onGenerator = Meet({0, y}, 0, {ConeAxisX, ApexY}, SlopeGeneratorFront);
    LevelCircle level;
    level.y = y;
    level.radius = ConeAxisX - onGenerator.x;
    level.halfChord = HalfChordAt(level.radius, x - ConeAxisX);
    return level;
}
HyperbolicFigure BuildHyperbolicSection() {
    HyperbolicFigure h;
    const double x = ConeAxisX + HyperbolaVertexOffset;
    h.cut = CutThrough(ConeAxisX - RadiusOfBase + HyperbolaBaseInset,
                       {x, ApexY - (x - ConeAxisX) * SlopeGeneratorFront});
    const ConicCut& c = h.cut;
    h.point6Front = PointAt(c.vertex1Front, Point4Front(c), Hyperbola6Share);
    h.levelThrough6 = LevelSection(h.point6Front.y, h.point6Front.x);
    h.point8Front = PointAt(c.base2Front, Point4Front(c), Hyperbola8Share);
    h.levelThrough8 = LevelSection(h.point8Front.y, h.point8Front.x);
    constexpr int n = HyperbolaLevels;
    const double delta = (ProjectionAxisY - c.vertex1Front.y) / n;
    for (int i = 1; i < n; ++i) {
        const double y = c.vertex1Front.y + i * delta;
        const Pt onGenerator = Meet({0, y}, 0, {ConeAxisX, ApexY}, SlopeGeneratorFront);
        const double rho = ConeAxisX - onGenerator.x;
        const Pt onTrace = Meet({0, y}, 0, {c.base2Front.x, ProjectionAxisY}, c.slopeOfTrace);
        const double xs = onTrace.x;
        const double w = HalfChordAt(rho, xs - ConeAxisX);
        h.topTo2[i] = Pt{xs, TopCentreLineY + w};
        h.topTo3[i] = Pt{xs, TopCentreLineY - w};
        h.profileTo3[i] = Pt{ProfileX - w, y};
        h.profileTo2[i] = Pt{ProfileX + w, y};
    }
    h.topTo2[0] = Point1Top(c);
    h.topTo3[0] = Point1Top(c);
    h.profileTo3[0] = Point1Profile(c);
    h.profileTo2[0] = Point1Profile(c);
    h.topTo2[n] = Point2Top(c);
    h.topTo3[n] = Point3Top(c);
    h.profileTo3[n] = Point3Profile(c);
    h.profileTo2[n] = Point2Profile(c);
    h.topTo2[n + 1] = Pt{c.base2Front.x, TopCentreLineY - HyperbolaShadeOverlap};
    h.topTo3[n + 1] = Pt{c.base2Front.x, TopCentreLineY + HyperbolaShadeOverlap};
    h.profileTo3[n + 1] = Pt{ProfileX + HyperbolaShadeOverlap, ProjectionAxisY};
    h.profileTo2[n + 1] = Pt{ProfileX - HyperbolaShadeOverlap, ProjectionAxisY};
    return h;
}
const HyperbolicFigure Hyperbola = BuildHyperbolicSection();
// In the order they are drawn and shaded.
const HyperbolaHalf* const HyperbolaHalves[] = {&Hyperbola.topTo2, &Hyperbola.topTo3, &Hyperbola.profileTo3,
                                                &Hyperbola.profileTo2};
// The level circle's points in the top view (in front, behind) and the
// profile view (left, right).
Pt LevelTopFront(Pt onTrace, const LevelCircle& l) { return {onTrace.x, TopCentreLineY + l.halfChord}; }
Pt LevelTopBehind(Pt onTrace, const LevelCircle& l) { return {onTrace.x, TopCentreLineY - l.halfChord}; }
Pt LevelProfileLeft(Pt onTrace, const LevelCircle& l) { return {ProfileX - l.halfChord, onTrace.y}; }
Pt LevelProfileRight(Pt onTrace, const LevelCircle& l) { return {ProfileX + l.halfChord, onTrace.y}; }

void SectionStart(const ConicCut& c) { ConeViews(c.base2Front, c.vertex1Front, false); }

// The vertex and the ends on the base in the top view (2'' labelled at its
// own offset).
void TopViewEnds(const ConicCut& c, double dx2, double dy2) {
    d.Line(LinkPen, c.base2Front, Point2Top(c));
    d.Line(LinkPen, c.vertex1Front, Point1Top(c));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Point3Top(c), Point2Top(c), Point1Top(c), c.vertex1Front, c.base2Front});
    UprightLabels({{c.vertex1Front, 0, -19, "1''"},
                   {Point1Top(c), 3, 3, "1'"},
                   {c.base2Front, dx2, dy2, "2''"},
                   {Point2Top(c), -6, 4, "2'"},
                   {Point3Top(c), -15, -14, "3'"}});
}

// The same in the profile view; the erase box under "1'''" before the
// links, or after the marks.
void ProfileEnds(const ConicCut& c, double bx1, double by1, double bx2, double by2, bool boxFirst) {
    const Pt at = Point1Profile(c);
    if (boxFirst) EraseBox(at, bx1, by1, bx2, by2);
    d.Line(LinkPen, c.vertex1Front, Point1Profile(c));
    Select(LinkPen);
    d.Path({Point3Top(c), {LinkAxisX, Point3Top(c).y}, Point3Profile(c)});
    d.Path({Point2Top(c), {LinkAxisX, Point2Top(c).y}, Point2Profile(c)});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Point1Profile(c), Point3Profile(c), Point2Profile(c), Point3Top(c), Point2Top(c), Point1Top(c),
            c.vertex1Front});
    if (!boxFirst) EraseBox(at, bx1, by1, bx2, by2);
    UprightLabels(
        {{Point1Profile(c), -8, -19, "1'''"}, {Point2Profile(c), 2, 2, "2'''"}, {Point3Profile(c), 2, 2, "3'''"}});
}

// 4'' where the trace crosses the axis, and 4''', 5''' on the level circle
// through it.
void AxisPoint(const ConicCut& c) {
    d.Line(LinkPen, Point4Front(c), Point4Profile(c));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point4Front(c), Point4Profile(c), Point5Profile(c)});
    UprightLabels(
        {{Point4Profile(c), 3, -18, "4'''"}, {Point5Profile(c), -14, -18, "5'''"}, {Point4Front(c), -14, -18, "4''"}});
}

void AxisPointToTop(const ConicCut& c) {
    Select(LinkPen);
    d.Path({Point5Profile(c),
            {ProfileX - c.radiusOfParallel45, ProjectionAxisY},
            {LinkAxisX, TopCentreLineY - c.radiusOfParallel45},
            Point5Top(c)});
    d.Path({Point4Profile(c),
            {ProfileX + c.radiusOfParallel45, ProjectionAxisY},
            {LinkAxisX, TopCentreLineY + c.radiusOfParallel45},
            Point4Top(c)});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point5Top(c), Point4Top(c), Point4Profile(c), Point5Profile(c)});
    UprightLabels({{Point5Top(c), 5, -18, "5'"}, {Point4Top(c), 5, 2, "4'"}});
}

// The labels of the final pictures of both sections.
void SectionLabels(const ConicCut& c, double dx2, double dy2) {
    UprightLabels({{c.vertex1Front, 0, -19, "1''"},
                   {Point1Top(c), 3, 3, "1'"},
                   {c.base2Front, dx2, dy2, "2''"},
                   {Point2Top(c), -6, 4, "2'"},
                   {Point3Top(c), -15, -14, "3'"},
                   {Point1Profile(c), -8, -19, "1'''"},
                   {Point2Profile(c), 2, 2, "2'''"},
                   {Point3Profile(c), 2, 2, "3'''"},
                   {Point5Top(c), 5, -18, "5'"},
                   {Point4Top(c), 5, 2, "4'"},
                   {Point4Profile(c), 3, -18, "4'''"},
                   {Point5Profile(c), -14, -18, "5'''"},
                   {Point4Front(c), -14, -18, "4''"}});
}

// A level circle of the hyperbola: its chord in the front and the profile
// view, its outline in the top view and its links.
void DrawLevel(const LevelCircle& l) {
    const double y = l.y, r = l.radius;
    Select(LinkPen);
    d.Line(Pt{ConeAxisX - r, y}, Pt{ConeAxisX - r, TopCentreLineY});
    d.Line(Pt{ConeAxisX + r, y}, Pt{ProfileX - r, y});
    Select(ThickPen(Red));
    d.Line(Pt{ConeAxisX - r, y}, Pt{ConeAxisX + r, y});
    d.Line(Pt{ProfileX - r, y}, Pt{ProfileX + r, y});
    d.Circle(ApexTop, r);
    d.Dots(ThinPen(Red), NoBrush, {{ConeAxisX - r, y}, {ConeAxisX - r, TopCentreLineY}, {ProfileX - r, y}}, 2);
}

// ------------------------------------------------------------ text pages
const TextLine Page1Lines[] = {
    {415, 310, "Плоское сечение кругового конуса – кривая"},
    {410, 333, "второго порядка (коника): эллипс, парабола"},
    {411, 356, "или гипербола, в зависимости от положе-"},
    {410, 379, "ния секущей плоскости относительно обра-"},
    {410, 402, "зующих конуса. Плоскость, пересекающая"},
    {411, 425, "все образующие, даёт эллипс; плоскость,"},
    {410, 448, "параллельная одной образующей, – пара-"},
    {411, 471, "болу; плоскость, параллельная двум обра-"},
    {411, 494, "зующим, – гиперболу."},
};
// clang-format off
const TextLine Page2Lines[] = {
    {415, 390, "В данном случае сечение конуса – эллипс."},
    {415, 410, "Большая полуось и центр эллипса нахо-"},
    {398, 430, "дятся сразу. Для нахождения малой полуоси"},
    {399, 450, "через центр эллипса проводят горизонталь-"},
    {400, 470, "ное сечение (окружность); его хорда, прохо-"},
    {400, 490, "дящая через центр, даёт малую полуось."},
};
// clang-format on
// The parabola and the hyperbola are found in the same words.
const char* const FoundAlike[5] = {
    "ния с основанием конуса находятся сразу.",
    "Промежуточные точки находят с помощью",
    "горизонтальных сечений конуса (окружнос-",
    "тей) или прямолинейных образующих,",
    "как показано на рисунке.",
};
// The parabola's page: its two first lines stand right of the link of 2,
// which runs up past the first letter to the profile view: each keeps
// clear of it at every size (the page's links).
const PageLink Page3Links[] = {LinkToProfile(BaseHalfChordAt(ConeAxisX - RadiusOfBase + ParabolaBaseInset))};
const TextLine Page3Lines[] = {
    {420, 390, "В данном случае сечение конуса – парабола."},
    {420, 410, "Вершина параболы и точки её пересече-"},
    {402, 430, FoundAlike[0]},
    {402, 450, FoundAlike[1]},
    {403, 470, FoundAlike[2]},
    {403, 490, FoundAlike[3]},
    {403, 510, FoundAlike[4]},
};
// The hyperbola's page: its two first lines stand right of the links of 2
// and 8, which run up past their first letters to the profile view; the
// link of 2 passes nearest, and each line keeps clear of it at every size
// (the page's links).
const PageLink Page4Links[] = {LinkToProfile(BaseHalfChordAt(ConeAxisX - RadiusOfBase + HyperbolaBaseInset))};
const TextLine Page4Lines[] = {
    {437, 390, "В данном случае сечение конуса – гипербола."},
    {437, 410, "Вершина гиперболы и точки её пересече-"},
    {401, 430, FoundAlike[0]},
    {403, 450, FoundAlike[1]},
    {403, 470, FoundAlike[2]},
    {403, 490, FoundAlike[3]},
    {403, 510, FoundAlike[4]},
};

const PageDescription Page1 = {.height = HeightAbove165(21.5, 21),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("7.2", Page1);
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("7.2", Page2);
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .links = Page3Links};
MORLIN_PAGE("7.2", Page3);
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .links = Page4Links};
MORLIN_PAGE("7.2", Page4);

// The three cones of the first step, in design units: side by side, each
// of base radius ConeRadius on the base line BaseY, its apex at ApexHeight;
// the ellipse's, the parabola's and the hyperbola's cone about its axis.
constexpr double BaseY = 260, ApexHeight = 30, ConeRadius = 110;
// Where each cutting line meets the outline: the ellipse's the left
// generator 20 units right of its base's end and the right one 50 units
// right of the axis; the parabola's the right generator 30 units right of
// the axis (parallel to the left one); the hyperbola's the base 78 units
// right of its left end and the right generator 18 units right of the axis.
constexpr double EllipseCutLowInset = 20, EllipseCutHighOffset = 50, ParabolaCutTopOffset = 30;
constexpr double HyperbolaCutBaseInset = 78, HyperbolaCutTopOffset = 18;
constexpr double EllipseAxis = 145, ParabolaAxis = EllipseAxis + 2 * ConeRadius + 40,
                 HyperbolaAxis = ParabolaAxis + 2 * ConeRadius + 40;
constexpr double ConeAxes[3] = {EllipseAxis, ParabolaAxis, HyperbolaAxis};

// Each cutting line's ends on the cone's outline, and where it crosses the
// cone's axis (the vertex of its angle b with the axis).
enum : int {
    EllipseCutLow,
    EllipseCutHigh,
    EllipseCutOnAxis,
    ParabolaCutTop,
    ParabolaCutBase,
    ParabolaCutOnAxis,
    HyperbolaCutBase,
    HyperbolaCutTop,
    HyperbolaCutOnAxis,
    ConePointCount
};
PointTable<ConePointCount> P;
const View cones(DesignUnits, P, Projection::Plan);

// The point of the outline right (side 1) or left (side -1) of the cone's
// axis at x, where the generator through the apex falls by slope k.
Pt OnGenerator(double axis, double x, double k, int side) { return {x, ApexHeight - side * (x - axis) * k}; }

// The generators' slope from the apex down to the left.
constexpr double GeneratorSlope = (ApexHeight - BaseY) / ConeRadius;

void ConstructCuttingLines() {
    const double k0 = GeneratorSlope;
    cones.Set(EllipseCutLow, OnGenerator(EllipseAxis, EllipseAxis - ConeRadius + EllipseCutLowInset, k0, -1));
    cones.Set(EllipseCutHigh, OnGenerator(EllipseAxis, EllipseAxis + EllipseCutHighOffset, k0, 1));
    cones.Set(EllipseCutOnAxis,
              PointAtX(cones.Stored(EllipseCutHigh), cones.Slope(EllipseCutLow, EllipseCutHigh), EllipseAxis));
    cones.Set(ParabolaCutTop, OnGenerator(ParabolaAxis, ParabolaAxis + ParabolaCutTopOffset, k0, 1));
    cones.Set(ParabolaCutBase, P[ParabolaCutTop].x + (BaseY - P[ParabolaCutTop].y) / k0, BaseY);
    cones.Set(ParabolaCutOnAxis, PointAtX(cones.Stored(ParabolaCutTop), k0, ParabolaAxis));
    cones.Set(HyperbolaCutBase, HyperbolaAxis - ConeRadius + HyperbolaCutBaseInset, BaseY);
    cones.Set(HyperbolaCutTop, OnGenerator(HyperbolaAxis, HyperbolaAxis + HyperbolaCutTopOffset, k0, 1));
    cones.Set(HyperbolaCutOnAxis,
              PointAtX(cones.Stored(HyperbolaCutTop), cones.Slope(HyperbolaCutBase, HyperbolaCutTop), HyperbolaAxis));
}

void ThreeCones() {
    const double k0 = GeneratorSlope;
    const double ellipseCut = cones.Slope(EllipseCutLow, EllipseCutHigh),
                 hyperbolaCut = cones.Slope(HyperbolaCutBase, HyperbolaCutTop);
    Select(ThickPen(DarkBlue));
    for (double a : ConeAxes)
        cones.Path(
            {Pt{a - ConeRadius, BaseY}, Pt{a, ApexHeight}, Pt{a + ConeRadius, BaseY}, Pt{a - ConeRadius, BaseY}});
    Select(ThickPen(Red));
    cones.Line(EllipseCutLow, EllipseCutHigh);
    cones.Line(ParabolaCutTop, ParabolaCutBase);
    cones.Line(HyperbolaCutTop, HyperbolaCutBase);
    Select(DashDotPen(Black));
    for (double a : ConeAxes) cones.Line(Pt{a, ApexHeight - 10}, Pt{a, BaseY + 10});
    Select(ThinPen(Black));
    for (double a : ConeAxes) cones.Arc(Pt{a, ApexHeight}, 35, k0, UprightSlope, SecondToFirst);
    cones.Arc(cones.Stored(EllipseCutOnAxis), 25, ellipseCut, UprightSlope, SecondToFirst);
    cones.Arc(cones.Stored(ParabolaCutOnAxis), 35, k0, UprightSlope, SecondToFirst);
    cones.Arc(cones.Stored(HyperbolaCutOnAxis), 55, hyperbolaCut, UprightSlope, SecondToFirst);
    SelectTextColour(RedText);
    LabelFont(20, Times, Italic);
    cones.Label(Pt{EllipseAxis - ConeRadius, BaseY}, 10, 3, "эллипс");
    cones.Label(Pt{ParabolaAxis - ConeRadius, BaseY}, 10, 3, "парабола");
    cones.Label(Pt{HyperbolaAxis - ConeRadius, BaseY}, 10, 3, "гипербола");
    ReleaseFont();
    SelectTextColour(BlackText);
    LabelFont(20, Symbol, Italic);
    for (double a : ConeAxes) cones.Label(Pt{a, ApexHeight}, -15, 32, "a");
    cones.Label(cones.Stored(EllipseCutOnAxis), -20, 22, "b");
    cones.Label(cones.Stored(ParabolaCutOnAxis), -15, 34, "b");
    cones.Label(cones.Stored(HyperbolaCutOnAxis), -13, 55, "b");
    cones.Label(Pt{EllipseAxis, ApexHeight}, 30, 30, "b > a");
    cones.Label(Pt{ParabolaAxis, ApexHeight}, 30, 30, "b = a");
    cones.Label(Pt{HyperbolaAxis, ApexHeight}, 30, 30, "b < a");
    ReleaseFont();
}

}  // namespace

void Text7_2Page1() { PrintPage(Page1); }
void Text7_2Page2() { PrintPage(Page2); }
void Text7_2Page3() { PrintPage(Page3); }
void Text7_2Page4() { PrintPage(Page4); }

namespace {

void ThreeSections() {
    SetCaption("    7.2  Конические  сечения");
    ConstructCuttingLines();
    ThreeCones();
    Text7_2Page1();
}

// ------------------------------------------------------ the ellipse

void EllipticSection() {
    ConeViews(Ellipse.end1Front, Ellipse.end2Front, true);
    Text7_2Page2();
}

void EllipseEndsInTop() {
    const Pt end1Top = {Ellipse.end1Front.x, TopCentreLineY}, end2Top = {Ellipse.end2Front.x, TopCentreLineY};
    d.Line(LinkPen, Ellipse.end1Front, end1Top);
    d.Line(LinkPen, Ellipse.end2Front, end2Top);
    d.Line(ThickPen(Red), end1Top, end2Top);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {end1Top, end2Top, Ellipse.end1Front, Ellipse.end2Front});
    UprightLabels({{end1Top, -13, 3, "1'"},
                   {Ellipse.end1Front, -12, -17, "1''"},
                   {end2Top, 5, 3, "2'"},
                   {Ellipse.end2Front, 3, -18, "2''"}});
}

void EllipseEndsInProfile() {
    const Pt end1Profile = {ProfileX, Ellipse.end1Front.y}, end2Profile = {ProfileX, Ellipse.end2Front.y};
    EraseBox(end2Profile, -4, -18, 8, -3);
    d.Line(LinkPen, Ellipse.end1Front, end1Profile);
    d.Line(LinkPen, Ellipse.end2Front, end2Profile);
    d.Line(ThickPen(Red), end1Profile, end2Profile);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {end1Profile, end2Profile, Ellipse.end1Front, Ellipse.end2Front});
    UprightLabels({{end1Profile, 5, 2, "1'''"}, {end2Profile, -4, -18, "2'''"}});
}

void EllipseCentre() {
    d.Line(LinkPen, Ellipse.centreFront, EllipseCentreTop());
    d.Line(LinkPen, Ellipse.centreFront, EllipseCentreProfile());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {EllipseCentreTop(), Ellipse.centreFront, EllipseCentreProfile()});
    ItalicLabels({{EllipseCentreTop(), 4, -18, "O'"},
                  {Ellipse.centreFront, 5, 2, "O''"},
                  {EllipseCentreProfile(), 5, 2, "O'''"}});
}

void ParallelThroughTheCentre() {
    const double y = Ellipse.centreFront.y, left = Ellipse.levelLeft, right = Ellipse.levelRight;
    d.Line(LinkPen, {right, y}, {right, TopCentreLineY});
    Select(ThickPen(Teal));
    d.Line(Pt{left, y}, Pt{right, y});
    d.Line(Pt{left + ProfileX - ConeAxisX, y}, Pt{right + ProfileX - ConeAxisX, y});
    d.Circle(ApexTop, ConeAxisX - left);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Ellipse.centreFront, {right, y}, {right, TopCentreLineY}, EllipseCentreProfile()});
    UprightLabels({{{right, y}, 5, -17, "3''"}, {{right, TopCentreLineY}, 5, 3, "3'"}});
}

void MinorAxisInTop() {
    d.Line(ThickPen(Red), Ellipse5Top(), Ellipse4Top());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ellipse5Top(), Ellipse4Top(), EllipseCentreTop()});
    UprightLabels({{Ellipse5Top(), -12, -18, "5'"}, {Ellipse4Top(), -3, 3, "4'"}});
}

void MinorAxisInProfile() {
    const double semiB = Ellipse.semiB;
    const Pt p5 = {ProfileX - semiB, Ellipse.centreFront.y}, p4 = {ProfileX + semiB, Ellipse.centreFront.y};
    CarryToProfile(Ellipse.centreFront.x, -semiB, Ellipse.centreFront.y);
    CarryToProfile(Ellipse.centreFront.x, semiB, Ellipse.centreFront.y);
    d.Line(ThickPen(Red), p5, p4);
    Select(ThinPen(Black));
    d.Path({p5, {p5.x - 20, p5.y - 20}, {p5.x - 40, p5.y - 20}});
    d.Path({p4, {p4.x + 20, p4.y - 20}, {p4.x + 40, p4.y - 20}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {p5, p4, Ellipse5Top(), Ellipse4Top(), EllipseCentreProfile()});
    UprightLabels({{p5, -35, -36, "5'''"}, {p4, 25, -36, "4'''"}});
}

void EllipsesInTopAndProfile() {
    const double semiB = Ellipse.semiB;
    Select(ThickPen(DarkBlue));
    d.Ellipse(EllipseCentreTop(), Ellipse.semiA, semiB);
    d.Ellipse(EllipseCentreProfile(), semiB, Ellipse.semiC);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {{ProfileX - semiB, Ellipse.centreFront.y},
            {ProfileX + semiB, Ellipse.centreFront.y},
            Ellipse5Top(),
            Ellipse4Top(),
            {ProfileX, Ellipse.end1Front.y},
            {ProfileX, Ellipse.end2Front.y},
            {Ellipse.end1Front.x, TopCentreLineY},
            {Ellipse.end2Front.x, TopCentreLineY}});
}

void EllipsePoint6OnTheAxis() {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ellipse6Front()});
    UprightLabels({{Ellipse6Front(), -18, -15, "6''"}});
}

void EllipsePoints6And7InProfile() {
    const Pt p7 = {Ellipse.point7ProfileX, Ellipse.point6FrontY}, p6 = {Ellipse.point6ProfileX, Ellipse.point6FrontY};
    d.Line(LinkPen, Ellipse6Front(), p6);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Ellipse6Front(), p7, p6});
    UprightLabels({{p7, -18, -18, "7'''"}, {p6, 3, -18, "6'''"}});
}

void TrueEllipse() {
    const double a = Ellipse.trueA, b = Ellipse.trueB, x = Ellipse.trueCentreX;
    Select(ThickPen(Red));
    d.Line(Pt{TrueX, TrueY}, Pt{TrueX + 2 * a, TrueY});
    d.Line(Pt{x, TrueY - b}, Pt{x, TrueY + b});
    Select(ThickPen(DarkBlue));
    d.Ellipse({x, TrueY}, a, b);
    const Pt centre = {x, TrueY}, up = {x, TrueY - b}, down = {x, TrueY + b};
    const Pt left = {TrueX, TrueY}, right = {TrueX + 2 * a, TrueY};
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {centre, up, down, left, right});
    UprightLabels({{left, -13, -9, "1"}, {right, 7, -9, "2"}, {up, -3, -18, "5"}, {down, -2, 3, "4"}});
    ItalicLabels({{centre, 4, 2, "O"}});
}

void ParabolicSection() {
    const EllipticFigure& e = Ellipse;
    ClearScreen();
    Select(ThickPen(DarkBlue));
    d.Circle(ApexTop, RadiusOfBase);
    d.Path({e.end1Front,
            {ConeAxisX - RadiusOfBase, ProjectionAxisY},
            {ConeAxisX + RadiusOfBase, ProjectionAxisY},
            e.end2Front,
            e.end1Front});
    d.Path({{e.point7ProfileX, e.point6FrontY},
            {ProfileX - RadiusOfBase, ProjectionAxisY},
            {ProfileX + RadiusOfBase, ProjectionAxisY},
            {e.point6ProfileX, e.point6FrontY}});
    Select(ShadeBrush);
    d.FilledEllipse(EllipseCentreProfile(), e.semiB, e.semiC);
    d.FilledEllipse(EllipseCentreTop(), e.semiA, e.semiB);
    d.FilledEllipse({e.trueCentreX, TrueY}, e.trueA, e.trueB);
    Select(ColorBrush(White));
    Select(ThinPen(DarkBlue));
    d.Path({e.end1Front, ApexFront, e.end2Front});
    d.Path({{e.point7ProfileX, e.point6FrontY}, ApexProfile, {e.point6ProfileX, e.point6FrontY}});
    ConeCentreLines();
    d.Line(Pt{e.centreFront.x, TopCentreLineY - e.semiB - 10}, Pt{e.centreFront.x, TopCentreLineY + e.semiB + 10});
    d.Ellipse(EllipseCentreProfile(), e.semiB, e.semiC);
    d.Line(Pt{ProfileX - e.semiB - 5, e.centreFront.y}, Pt{ProfileX + e.semiB + 5, e.centreFront.y});
    d.Line(Pt{TrueX - 10, TrueY}, Pt{TrueX + 2 * e.trueA + 10, TrueY});
    d.Line(Pt{e.trueCentreX, TrueY - e.trueB - 10}, Pt{e.trueCentreX, TrueY + e.trueB + 10});
    ConeApexLabels();
    Text7_2Page2();
}

// ------------------------------------------------------ the parabola

void ParabolaVertex() {
    SectionStart(Parabola.cut);
    Text7_2Page3();
}

// The parabola's 2'' is labelled right of its point, the hyperbola's
// above and to the left.
void ParabolaEndsInTop() { TopViewEnds(Parabola.cut, 5, 2); }

void HyperbolaEndsInTop() { TopViewEnds(Hyperbola.cut, -14, -18); }

void ParabolaEndsInProfile() { ProfileEnds(Parabola.cut, -4, -18, 8, -3, true); }

void HyperbolaEndsInProfile() { ProfileEnds(Hyperbola.cut, -8, -19, 5, -4, false); }

void ParabolaPointOnTheAxis() { AxisPoint(Parabola.cut); }

void HyperbolaPointOnTheAxis() { AxisPoint(Hyperbola.cut); }

void ParabolaAxisPointInTop() { AxisPointToTop(Parabola.cut); }

void HyperbolaAxisPointInTop() { AxisPointToTop(Hyperbola.cut); }

void ParabolaInTop() {
    const ConicCut& c = Parabola.cut;
    Select(ThickPen(DarkBlue));
    d.Path(Parabola.topTo3.data(), ParabolaArcEnd + 1);
    d.Path(Parabola.topTo2.data(), ParabolaArcEnd + 1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Point1Top(c), Point5Top(c), Point4Top(c), Point3Top(c), Point2Top(c)});
}

void ParabolaInProfile() {
    const ConicCut& c = Parabola.cut;
    Select(ThickPen(DarkBlue));
    d.Path(Parabola.profileTo3.data(), ParabolaArcEnd + 1);
    d.Path(Parabola.profileTo2.data(), ParabolaArcEnd + 1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Point1Profile(c), Point4Profile(c), Point5Profile(c), Point2Profile(c), Point3Profile(c)});
}

void ParabolasClosed() {
    const ConicCut& c = Parabola.cut;
    ClearScreen();
    const double m = c.halfChord / (ConeAxisX - c.base2Front.x);
    Select(ThinPen(DarkBlue));
    d.Arc(ApexTop, RadiusOfBase, m, -m, SecondToSecond);
    d.Path({c.vertex1Front, ApexFront, {ConeAxisX - RadiusOfBase, ProjectionAxisY}, c.base2Front});
    d.Path({Point5Profile(c), ApexProfile, Point4Profile(c)});
    Select(ThickPen(DarkBlue));
    d.Arc(ApexTop, RadiusOfBase, -m, m, SecondToSecond);
    d.Path({c.base2Front, {ConeAxisX + RadiusOfBase, ProjectionAxisY}, c.vertex1Front, c.base2Front});
    d.Path({Point5Profile(c), {ProfileX - RadiusOfBase, ProjectionAxisY}, Point3Profile(c)});
    d.Path({Point2Profile(c), {ProfileX + RadiusOfBase, ProjectionAxisY}, Point4Profile(c)});
    Select(ShadeBrush);
    for (const ParabolaHalf* half : {&Parabola.topTo3, &Parabola.topTo2, &Parabola.profileTo3, &Parabola.profileTo2}) {
        d.Polygon(*half, PolygonOutline::NotDrawn);
        d.Path(half->data(), ParabolaArcEnd + 1);
    }
    ConeCentreLines();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Line(Point2Profile(c), Point3Profile(c));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Point1Profile(c), Point4Profile(c), Point5Profile(c), Point2Profile(c), Point3Profile(c), Point1Top(c),
            Point5Top(c), Point4Top(c), Point3Top(c), Point2Top(c), c.vertex1Front, Point4Front(c), c.base2Front});
    SectionLabels(c, 5, 2);
    ConeApexLabels();
    Text7_2Page3();
}

// ----------------------------------------------------- the hyperbola

void HyperbolicSection() {
    SectionStart(Hyperbola.cut);
    Text7_2Page4();
}

void HyperbolaPoint6() {
    DrawLevel(Hyperbola.levelThrough6);
    EraseBox(Point1Top(Hyperbola.cut), 3, 3, 13, 17);
    UprightLabels({{Point1Top(Hyperbola.cut), 3, 3, "1'"}});
}

void HyperbolaPoints6And7InTop() {
    const Pt p6 = LevelTopFront(Hyperbola.point6Front, Hyperbola.levelThrough6),
             p7 = LevelTopBehind(Hyperbola.point6Front, Hyperbola.levelThrough6);
    d.Line(LinkPen, Hyperbola.point6Front, p6);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Hyperbola.point6Front, p6, p7});
    UprightLabels({{Hyperbola.point6Front, -13, -17, "6''"}, {p6, -15, -12, "6'"}, {p7, -15, 1, "7'"}});
}

void HyperbolaPoints6And7InProfile() {
    const Pt at = Hyperbola.point6Front;
    const LevelCircle& l = Hyperbola.levelThrough6;
    const Pt p7 = LevelProfileLeft(at, l), p6 = LevelProfileRight(at, l);
    CarryToProfile(at.x, -l.halfChord, at.y);
    CarryToProfile(at.x, l.halfChord, at.y);
    Select(ThinPen(Black));
    d.Path({p7, {p7.x - 10, p7.y - 30}, {p7.x - 30, p7.y - 30}});
    d.Path({p6, {p6.x + 10, p6.y - 30}, {p6.x + 30, p6.y - 30}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LevelTopFront(at, l), LevelTopBehind(at, l), p7, p6});
    UprightLabels({{p6, 15, -47, "6'''"}, {p7, -25, -47, "7'''"}});
}

void HyperbolaPoint8() { DrawLevel(Hyperbola.levelThrough8); }

void HyperbolaPoints8And9InTop() {
    const Pt p8 = LevelTopFront(Hyperbola.point8Front, Hyperbola.levelThrough8),
             p9 = LevelTopBehind(Hyperbola.point8Front, Hyperbola.levelThrough8);
    d.Line(LinkPen, Hyperbola.point8Front, p8);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Hyperbola.point8Front, p8, p9});
    EraseBox(p9, 2, -17, 19, -8);
    EraseBox(p8, 2, 12, 15, 17);
    UprightLabels({{Hyperbola.point8Front, 5, 2, "8''"}, {p8, 4, 2, "8'"}, {p9, 5, -18, "9'"}});
}

void HyperbolaPoints8And9InProfile() {
    const Pt at = Hyperbola.point8Front;
    const LevelCircle& l = Hyperbola.levelThrough8;
    const Pt p9 = LevelProfileLeft(at, l), p8 = LevelProfileRight(at, l);
    CarryToProfile(at.x, -l.halfChord, at.y);
    CarryToProfile(at.x, l.halfChord, at.y);
    EraseBox(Point3Profile(Hyperbola.cut), -2, 2, 15, 20);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LevelTopFront(at, l), LevelTopBehind(at, l), p9, p8});
    UprightLabels({{Point3Profile(Hyperbola.cut), 2, 2, "3'''"}, {p8, -22, 2, "8'''"}, {p9, 5, 2, "9'''"}});
}

void HyperbolaBranches() {
    const ConicCut& c = Hyperbola.cut;
    const Pt at6 = Hyperbola.point6Front, at8 = Hyperbola.point8Front;
    const LevelCircle &l6 = Hyperbola.levelThrough6, &l8 = Hyperbola.levelThrough8;
    Select(ThickPen(DarkBlue));
    for (const HyperbolaHalf* half : HyperbolaHalves) d.Path(half->data(), HyperbolaLevels + 1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Point1Top(c), Point1Profile(c), Point2Top(c), Point3Top(c), Point3Profile(c), Point2Profile(c),
            Point5Top(c), Point4Top(c), Point4Profile(c), Point5Profile(c), LevelTopFront(at6, l6),
            LevelTopBehind(at6, l6), LevelProfileLeft(at6, l6), LevelProfileRight(at6, l6), LevelTopFront(at8, l8),
            LevelTopBehind(at8, l8), LevelProfileLeft(at8, l8), LevelProfileRight(at8, l8)});
}

void HyperbolasClosed() {
    const ConicCut& c = Hyperbola.cut;
    ClearScreen();
    Select(ShadeBrush);
    for (const HyperbolaHalf* half : HyperbolaHalves) d.Polygon(*half, PolygonOutline::NotDrawn);
    Select(ThickPen(DarkBlue));
    for (const HyperbolaHalf* half : HyperbolaHalves) d.Path(half->data(), HyperbolaLevels + 1);
    d.Path({c.base2Front, {ConeAxisX + RadiusOfBase, ProjectionAxisY}, c.vertex1Front, c.base2Front});
    d.Arc(ApexTop, RadiusOfBase, RadiusOfBase, Point2Top(c), Point3Top(c));
    d.Path({Point5Profile(c), {ProfileX - RadiusOfBase, ProjectionAxisY}, Point3Profile(c)});
    d.Path({Point4Profile(c), {ProfileX + RadiusOfBase, ProjectionAxisY}, Point2Profile(c)});
    Select(ThinPen(DarkBlue));
    d.Arc(ApexTop, RadiusOfBase, RadiusOfBase, Point3Top(c), Point2Top(c));
    d.Path({c.vertex1Front, ApexFront, {ConeAxisX - RadiusOfBase, ProjectionAxisY}, c.base2Front});
    d.Line(ApexProfile, Point5Profile(c));
    d.Line(ApexProfile, Point4Profile(c));
    d.Line(Point3Profile(c), Point2Profile(c));
    ConeCentreLines();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {c.vertex1Front, Point1Top(c), Point1Profile(c), c.base2Front, Point2Top(c), Point3Top(c), Point3Profile(c),
            Point2Profile(c), Point4Front(c), Point5Top(c), Point4Top(c), Point4Profile(c), Point5Profile(c)});
    EraseBox(Point1Profile(c), -8, -21, 5, -4);
    ConeApexLabels();
    SectionLabels(c, -14, -18);
    Text7_2Page4();
}

// clang-format off
const StepRoutine Steps[] = {
    ThreeSections, EllipticSection, EllipseEndsInTop, EllipseEndsInProfile, EllipseCentre, ParallelThroughTheCentre, MinorAxisInTop, MinorAxisInProfile, EllipsesInTopAndProfile, EllipsePoint6OnTheAxis, EllipsePoints6And7InProfile, TrueEllipse, ParabolicSection, ParabolaVertex, ParabolaEndsInTop,
    ParabolaEndsInProfile, ParabolaPointOnTheAxis, ParabolaAxisPointInTop, ParabolaInTop, ParabolaInProfile, ParabolasClosed, HyperbolicSection, HyperbolaEndsInTop, HyperbolaEndsInProfile, HyperbolaPointOnTheAxis, HyperbolaAxisPointInTop, HyperbolaPoint6,
    HyperbolaPoints6And7InTop, HyperbolaPoints6And7InProfile, HyperbolaPoint8, HyperbolaPoints8And9InTop, HyperbolaPoints8And9InProfile, HyperbolaBranches, HyperbolasClosed,
};
// clang-format on

}  // namespace

void Illustration7_2() { RunStep(Steps); }
