// Illustration 7.2: the plane sections of a right circular cone.  Three
// cones cut at different inclinations name the ellipse, the parabola and the
// hyperbola; then each section is built in a three-view drawing of one cone,
// the cutting plane perpendicular to the front view, and shown shaded in the
// cut cone.  Design units, drawn through the file's view; the sections'
// outlines are drawn and shaded at the whole pixels of their points.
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
// LinkPen (one pixel wide).
PageLink LinkToProfile(double offset) {
    return {{LinkAxisX, TopCentreLineY + offset}, {ProfileX + offset, ProjectionAxisY}, 1};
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
    d.Line(Pt{LinkAxisX, 15}, Pt{LinkAxisX, DesignY(ScreenHeight) - 15});
    Select(ThickPen(DarkBlue));
    d.EllipseOutline(ApexTop, RadiusOfBase);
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
Pt Ellipse1Front, Ellipse2Front, EllipseCentreFront;  // 1'', 2'', O''
double LevelLeft, LevelRight, SemiB, SemiA, SemiC, Ellipse6FrontY, Ellipse7ProfileX, Ellipse6ProfileX;
// The true shape's left end (1) and its semi-axes and centre.
constexpr double TrueX = 560, TrueY = 80;
double TrueA, TrueB, TrueCentreX;

// --------------------------------------------- the parabola and hyperbola
// 2'' on the base, 1'' the vertex, the half chord h at 2, the trace slope,
// 4'' on the axis and the radius there; 6'' and 8'' of the hyperbola.
Pt Base2Front, Vertex1Front;
double HalfChord, SlopeOfTrace, Parallel45Y, RadiusOfParallel45;
Pt Hyperbola6Front, Hyperbola8Front;
// The hyperbola's plane meets the base at 2'', 80 design units inside the
// base's left end.
constexpr double HyperbolaBaseInset = 80;
// The half chord of the base circle in the top view at x.
double HalfChordAt(double x) { return ClampedRoot(RadiusOfBase * RadiusOfBase - (x - ConeAxisX) * (x - ConeAxisX)); }
// 6'' lies at the share 0.22 of the way from the vertex 1'' to 4'' on the
// axis, 8'' at 0.3 of the way from 2'' on the base to 4''.
constexpr double Hyperbola6Share = 0.22, Hyperbola8Share = 0.3;
// The level circles through 6'' and 8'': radius, and half chord at the trace.
struct LevelCircle {
    double radius, halfChord;
};
LevelCircle LevelThrough6, LevelThrough8;

// Each section's outline in the top and the profile view, in two halves
// from the vertex 1 to the ends 2 and 3 on the base, design points drawn
// and shaded at their whole device pixels: the curve's points up to the end, then the points that close the half for
// shading (across the base to the axis and back to the vertex for the
// parabola, a point past the axis for the hyperbola).
constexpr int ParabolaArcEnd = 80;
// The share of the parabola's run (across in the top view, down in the
// profile view) between two of its points: 1 / 80, the double 0.0125.
constexpr double ParabolaStepShare = 1.0 / ParabolaArcEnd;
using ParabolaHalf = std::array<Pt, ParabolaArcEnd + 3>;
ParabolaHalf ParabolaTopTo3, ParabolaTopTo2, ParabolaProfileTo3, ParabolaProfileTo2;
using HyperbolaHalf = std::array<Pt, HyperbolaLevels + 2>;
HyperbolaHalf HyperbolaTopTo2, HyperbolaTopTo3, HyperbolaProfileTo3, HyperbolaProfileTo2;
// In the order they are drawn and shaded.
const HyperbolaHalf* const HyperbolaHalves[] = {&HyperbolaTopTo2, &HyperbolaTopTo3, &HyperbolaProfileTo3,
                                                &HyperbolaProfileTo2};

Pt Point1Top() { return {Vertex1Front.x, TopCentreLineY}; }
Pt Point2Top() { return {Base2Front.x, TopCentreLineY + HalfChord}; }
Pt Point3Top() { return {Base2Front.x, TopCentreLineY - HalfChord}; }
Pt Point1Profile() { return {ProfileX, Vertex1Front.y}; }
Pt Point2Profile() { return {ProfileX + HalfChord, ProjectionAxisY}; }
Pt Point3Profile() { return {ProfileX - HalfChord, ProjectionAxisY}; }
Pt Point4Front() { return {ConeAxisX, Parallel45Y}; }
Pt Point4Profile() { return {ProfileX + RadiusOfParallel45, Parallel45Y}; }
Pt Point5Profile() { return {ProfileX - RadiusOfParallel45, Parallel45Y}; }
Pt Point4Top() { return {ConeAxisX, TopCentreLineY + RadiusOfParallel45}; }
Pt Point5Top() { return {ConeAxisX, TopCentreLineY - RadiusOfParallel45}; }

void SectionStart(double baseX, Pt vertex) {
    Base2Front = {baseX, ProjectionAxisY};
    Vertex1Front = vertex;
    ConeViews(Base2Front, Vertex1Front, false);
}

// The vertex and the ends on the base in the top view (2'' labelled at its
// own offset).
void TopViewEnds(double dx2, double dy2) {
    HalfChord = HalfChordAt(Base2Front.x);
    d.Line(LinkPen, Base2Front, Point2Top());
    d.Line(LinkPen, Vertex1Front, Point1Top());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point3Top(), Point2Top(), Point1Top(), Vertex1Front, Base2Front});
    UprightLabels({{Vertex1Front, 0, -19, "1''"},
                   {Point1Top(), 3, 3, "1'"},
                   {Base2Front, dx2, dy2, "2''"},
                   {Point2Top(), -6, 4, "2'"},
                   {Point3Top(), -15, -14, "3'"}});
}

// The same in the profile view; the erase box under "1'''" before the
// links, or after the marks.
void ProfileEnds(double bx1, double by1, double bx2, double by2, bool boxFirst) {
    const Pt at = {ProfileX, Vertex1Front.y};
    if (boxFirst) EraseBox(at, bx1, by1, bx2, by2);
    d.Line(LinkPen, Vertex1Front, Point1Profile());
    Select(LinkPen);
    d.Path({{Point3Top().x, Point3Top().y}, {LinkAxisX, Point3Top().y}, {Point3Profile().x, Point3Profile().y}});
    d.Path({{Point2Top().x, Point2Top().y}, {LinkAxisX, Point2Top().y}, {Point2Profile().x, Point2Profile().y}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Point1Profile(), Point3Profile(), Point2Profile(), Point3Top(), Point2Top(), Point1Top(), Vertex1Front});
    if (!boxFirst) EraseBox(at, bx1, by1, bx2, by2);
    UprightLabels(
        {{Point1Profile(), -8, -19, "1'''"}, {Point2Profile(), 2, 2, "2'''"}, {Point3Profile(), 2, 2, "3'''"}});
}

void AxisPoint() {
    SlopeOfTrace = (Vertex1Front.y - ProjectionAxisY) / (Vertex1Front.x - Base2Front.x);
    Parallel45Y = Vertex1Front.y + (ConeAxisX - Vertex1Front.x) * SlopeOfTrace;
    RadiusOfParallel45 = (ApexY - Parallel45Y) / SlopeGeneratorFront;
    d.Line(LinkPen, Point4Front(), Point4Profile());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point4Front(), Point4Profile(), Point5Profile()});
    UprightLabels(
        {{Point4Profile(), 3, -18, "4'''"}, {Point5Profile(), -14, -18, "5'''"}, {Point4Front(), -14, -18, "4''"}});
}

void AxisPointToTop() {
    Select(LinkPen);
    d.Path({Point5Profile(),
            {ProfileX - RadiusOfParallel45, ProjectionAxisY},
            {LinkAxisX, TopCentreLineY - RadiusOfParallel45},
            Point5Top()});
    d.Path({Point4Profile(),
            {ProfileX + RadiusOfParallel45, ProjectionAxisY},
            {LinkAxisX, TopCentreLineY + RadiusOfParallel45},
            Point4Top()});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point5Top(), Point4Top(), Point4Profile(), Point5Profile()});
    UprightLabels({{Point5Top(), 5, -18, "5'"}, {Point4Top(), 5, 2, "4'"}});
}

// The labels of the final pictures of both sections.
void SectionLabels(double dx2, double dy2) {
    UprightLabels({{Vertex1Front, 0, -19, "1''"},
                   {Point1Top(), 3, 3, "1'"},
                   {Base2Front, dx2, dy2, "2''"},
                   {Point2Top(), -6, 4, "2'"},
                   {Point3Top(), -15, -14, "3'"},
                   {Point1Profile(), -8, -19, "1'''"},
                   {Point2Profile(), 2, 2, "2'''"},
                   {Point3Profile(), 2, 2, "3'''"},
                   {Point5Top(), 5, -18, "5'"},
                   {Point4Top(), 5, 2, "4'"},
                   {Point4Profile(), 3, -18, "4'''"},
                   {Point5Profile(), -14, -18, "5'''"},
                   {Point4Front(), -14, -18, "4''"}});
}


// A level section of the hyperbola at front height y through the point of
// the trace at x.
LevelCircle LevelSection(double y, double x) {
    const Pt onGenerator = IntersectLines({0, y}, 0, {ConeAxisX, ApexY}, SlopeGeneratorFront);
    LevelCircle level;
    level.radius = ConeAxisX - onGenerator.x;
    level.halfChord = ClampedRoot(level.radius * level.radius - (x - ConeAxisX) * (x - ConeAxisX));
    return level;
}
void DrawLevel(double y, double r) {
    Select(LinkPen);
    d.Line(Pt{ConeAxisX - r, y}, Pt{ConeAxisX - r, TopCentreLineY});
    d.Line(Pt{ConeAxisX + r, y}, Pt{ProfileX - r, y});
    Select(ThickPen(Red));
    d.Line(Pt{ConeAxisX - r, y}, Pt{ConeAxisX + r, y});
    d.Line(Pt{ProfileX - r, y}, Pt{ProfileX + r, y});
    d.EllipseOutline(ApexTop, r);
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
// which runs up past the first letter to the profile view.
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
const PageLink Page4Links[] = {LinkToProfile(HalfChordAt(ConeAxisX - RadiusOfBase + HyperbolaBaseInset))};
const TextLine Page4Lines[] = {
    {437, 390, "В данном случае сечение конуса – гипербола."},
    {437, 410, "Вершина гиперболы и точки её пересече-"},
    {401, 430, FoundAlike[0]},
    {403, 450, FoundAlike[1]},
    {403, 470, FoundAlike[2]},
    {403, 490, FoundAlike[3]},
    {403, 510, FoundAlike[4]},
};

const PageDescription Page1 = {.height = TwoLevelHeight(21.5, 21),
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
                               .setsTextFontHeight = true};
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

void ThreeCones() {
    // The generators' slope from the apex down to the left.
    const double k0 = (ApexHeight - BaseY) / ConeRadius;
    cones.Set(EllipseCutLow, OnGenerator(EllipseAxis, EllipseAxis - ConeRadius + 20, k0, -1));
    cones.Set(EllipseCutHigh, OnGenerator(EllipseAxis, EllipseAxis + 50, k0, 1));
    const double ellipseCut = cones.Slope(EllipseCutLow, EllipseCutHigh);
    cones.Set(EllipseCutOnAxis, PointAtX(cones.Stored(EllipseCutHigh), ellipseCut, EllipseAxis));
    cones.Set(ParabolaCutTop, OnGenerator(ParabolaAxis, ParabolaAxis + 30, k0, 1));
    cones.Set(ParabolaCutBase, P[ParabolaCutTop].x + (BaseY - P[ParabolaCutTop].y) / k0, BaseY);
    cones.Set(ParabolaCutOnAxis, PointAtX(cones.Stored(ParabolaCutTop), k0, ParabolaAxis));
    cones.Set(HyperbolaCutBase, HyperbolaAxis - ConeRadius + 78, BaseY);
    cones.Set(HyperbolaCutTop, OnGenerator(HyperbolaAxis, HyperbolaAxis + 18, k0, 1));
    const double hyperbolaCut = cones.Slope(HyperbolaCutBase, HyperbolaCutTop);
    cones.Set(HyperbolaCutOnAxis, PointAtX(cones.Stored(HyperbolaCutTop), hyperbolaCut, HyperbolaAxis));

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
    for (double a : ConeAxes) cones.CircleArc(Pt{a, ApexHeight}, 35, k0, UprightSlope, SecondToFirst);
    cones.CircleArc(cones.Stored(EllipseCutOnAxis), 25, ellipseCut, UprightSlope, SecondToFirst);
    cones.CircleArc(cones.Stored(ParabolaCutOnAxis), 35, k0, UprightSlope, SecondToFirst);
    cones.CircleArc(cones.Stored(HyperbolaCutOnAxis), 55, hyperbolaCut, UprightSlope, SecondToFirst);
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
    ThreeCones();
    Text7_2Page1();
}

// ------------------------------------------------------ the ellipse

void EllipticSection() {
    Ellipse1Front = {ConeAxisX - RadiusOfBase + 20, 0};
    Ellipse1Front.y = ApexY + (Ellipse1Front.x - ConeAxisX) * SlopeGeneratorFront;
    Ellipse2Front = {ConeAxisX + 25, 0};
    Ellipse2Front.y = ApexY - (Ellipse2Front.x - ConeAxisX) * SlopeGeneratorFront;
    ConeViews(Ellipse1Front, Ellipse2Front, true);
    Text7_2Page2();
}

void EllipseEndsInTop() {
    d.Line(LinkPen, Ellipse1Front, {Ellipse1Front.x, TopCentreLineY});
    d.Line(LinkPen, Ellipse2Front, {Ellipse2Front.x, TopCentreLineY});
    Select(ThickPen(Red));
    d.Line(Pt{Ellipse1Front.x, TopCentreLineY}, Pt{Ellipse2Front.x, TopCentreLineY});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {{Ellipse1Front.x, TopCentreLineY}, {Ellipse2Front.x, TopCentreLineY}, Ellipse1Front, Ellipse2Front});
    UprightLabels({{{Ellipse1Front.x, TopCentreLineY}, -13, 3, "1'"},
                   {Ellipse1Front, -12, -17, "1''"},
                   {{Ellipse2Front.x, TopCentreLineY}, 5, 3, "2'"},
                   {Ellipse2Front, 3, -18, "2''"}});
}

void EllipseEndsInProfile() {
    EraseBox({ProfileX, Ellipse2Front.y}, -4, -18, 8, -3);
    d.Line(LinkPen, Ellipse1Front, {ProfileX, Ellipse1Front.y});
    d.Line(LinkPen, Ellipse2Front, {ProfileX, Ellipse2Front.y});
    Select(ThickPen(Red));
    d.Line(Pt{ProfileX, Ellipse1Front.y}, Pt{ProfileX, Ellipse2Front.y});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {{ProfileX, Ellipse1Front.y}, {ProfileX, Ellipse2Front.y}, Ellipse1Front, Ellipse2Front});
    UprightLabels({{{ProfileX, Ellipse1Front.y}, 5, 2, "1'''"}, {{ProfileX, Ellipse2Front.y}, -4, -18, "2'''"}});
}

void EllipseCentre() {
    EllipseCentreFront = {(Ellipse1Front.x + Ellipse2Front.x) * 0.5, (Ellipse1Front.y + Ellipse2Front.y) * 0.5};
    d.Line(LinkPen, EllipseCentreFront, {EllipseCentreFront.x, TopCentreLineY});
    d.Line(LinkPen, EllipseCentreFront, {ProfileX, EllipseCentreFront.y});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {{EllipseCentreFront.x, TopCentreLineY}, EllipseCentreFront, {ProfileX, EllipseCentreFront.y}});
    ItalicLabels({{{EllipseCentreFront.x, TopCentreLineY}, 4, -18, "O'"},
                  {EllipseCentreFront, 5, 2, "O''"},
                  {{ProfileX, EllipseCentreFront.y}, 5, 2, "O'''"}});
}

void ParallelThroughTheCentre() {
    LevelLeft = ConeAxisX + (EllipseCentreFront.y - ApexY) / SlopeGeneratorFront;
    LevelRight = 2 * ConeAxisX - LevelLeft;
    d.Line(LinkPen, {LevelRight, EllipseCentreFront.y}, {LevelRight, TopCentreLineY});
    Select(ThickPen(Teal));
    d.Line(Pt{LevelLeft, EllipseCentreFront.y}, Pt{LevelRight, EllipseCentreFront.y});
    d.Line(Pt{LevelLeft + ProfileX - ConeAxisX, EllipseCentreFront.y},
           Pt{LevelRight + ProfileX - ConeAxisX, EllipseCentreFront.y});
    d.EllipseOutline(ApexTop, ConeAxisX - LevelLeft);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {EllipseCentreFront,
            {LevelRight, EllipseCentreFront.y},
            {LevelRight, TopCentreLineY},
            {ProfileX, EllipseCentreFront.y}});
    UprightLabels({{{LevelRight, EllipseCentreFront.y}, 5, -17, "3''"}, {{LevelRight, TopCentreLineY}, 5, 3, "3'"}});
}

void MinorAxisInTop() {
    SemiB = ClampedRoot((LevelLeft - ConeAxisX) * (LevelLeft - ConeAxisX) -
                        (EllipseCentreFront.x - ConeAxisX) * (EllipseCentreFront.x - ConeAxisX));
    Select(ThickPen(Red));
    d.Line(Pt{EllipseCentreFront.x, TopCentreLineY - SemiB}, Pt{EllipseCentreFront.x, TopCentreLineY + SemiB});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {{EllipseCentreFront.x, TopCentreLineY - SemiB},
            {EllipseCentreFront.x, TopCentreLineY + SemiB},
            {EllipseCentreFront.x, TopCentreLineY}});
    UprightLabels({{{EllipseCentreFront.x, TopCentreLineY - SemiB}, -12, -18, "5'"},
                   {{EllipseCentreFront.x, TopCentreLineY + SemiB}, -3, 3, "4'"}});
}

void MinorAxisInProfile() {
    const Pt p5 = {ProfileX - SemiB, EllipseCentreFront.y}, p4 = {ProfileX + SemiB, EllipseCentreFront.y};
    CarryToProfile(EllipseCentreFront.x, -SemiB, EllipseCentreFront.y);
    CarryToProfile(EllipseCentreFront.x, SemiB, EllipseCentreFront.y);
    Select(ThickPen(Red));
    d.Line(p5, p4);
    Select(ThinPen(Black));
    d.Path({p5, {p5.x - 20, p5.y - 20}, {p5.x - 40, p5.y - 20}});
    d.Path({p4, {p4.x + 20, p4.y - 20}, {p4.x + 40, p4.y - 20}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {p5,
            p4,
            {EllipseCentreFront.x, TopCentreLineY - SemiB},
            {EllipseCentreFront.x, TopCentreLineY + SemiB},
            {ProfileX, EllipseCentreFront.y}});
    UprightLabels({{p5, -35, -36, "5'''"}, {p4, 25, -36, "4'''"}});
}

void EllipsesInTopAndProfile() {
    SemiA = (Ellipse2Front.x - Ellipse1Front.x) * 0.5;
    SemiC = (Ellipse1Front.y - Ellipse2Front.y) * 0.5;
    Select(ThickPen(DarkBlue));
    d.EllipseOutline({EllipseCentreFront.x, TopCentreLineY}, SemiA, SemiB);
    d.EllipseOutline({ProfileX, EllipseCentreFront.y}, SemiB, SemiC);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {{ProfileX - SemiB, EllipseCentreFront.y},
            {ProfileX + SemiB, EllipseCentreFront.y},
            {EllipseCentreFront.x, TopCentreLineY - SemiB},
            {EllipseCentreFront.x, TopCentreLineY + SemiB},
            {ProfileX, Ellipse1Front.y},
            {ProfileX, Ellipse2Front.y},
            {Ellipse1Front.x, TopCentreLineY},
            {Ellipse2Front.x, TopCentreLineY}});
}

void EllipsePoint6OnTheAxis() {
    const double traceFrontSlope = (Ellipse2Front.y - Ellipse1Front.y) / (Ellipse2Front.x - Ellipse1Front.x);
    Ellipse6FrontY = Ellipse1Front.y + (ConeAxisX - Ellipse1Front.x) * traceFrontSlope;
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {{ConeAxisX, Ellipse6FrontY}});
    UprightLabels({{{ConeAxisX, Ellipse6FrontY}, -18, -15, "6''"}});
}

void EllipsePoints6And7InProfile() {
    Ellipse7ProfileX = ProfileX + (Ellipse6FrontY - ApexY) / SlopeGeneratorFront;
    Ellipse6ProfileX = ProfileX - (Ellipse6FrontY - ApexY) / SlopeGeneratorFront;
    d.Line(LinkPen, {ConeAxisX, Ellipse6FrontY}, {Ellipse6ProfileX, Ellipse6FrontY});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {{ConeAxisX, Ellipse6FrontY}, {Ellipse7ProfileX, Ellipse6FrontY}, {Ellipse6ProfileX, Ellipse6FrontY}});
    UprightLabels(
        {{{Ellipse7ProfileX, Ellipse6FrontY}, -18, -18, "7'''"}, {{Ellipse6ProfileX, Ellipse6FrontY}, 3, -18, "6'''"}});
}

void TrueEllipse() {
    TrueA = std::sqrt(SemiA * SemiA + SemiC * SemiC) + 8;
    TrueB = SemiB;
    TrueCentreX = TrueX + TrueA;
    Select(ThickPen(Red));
    d.Line(Pt{TrueX, TrueY}, Pt{TrueX + 2 * TrueA, TrueY});
    d.Line(Pt{TrueCentreX, TrueY - TrueB}, Pt{TrueCentreX, TrueY + TrueB});
    Select(ThickPen(DarkBlue));
    d.EllipseOutline({TrueCentreX, TrueY}, TrueA, TrueB);
    const Pt centre = {TrueCentreX, TrueY}, up = {TrueCentreX, TrueY - TrueB}, down = {TrueCentreX, TrueY + TrueB};
    const Pt left = {TrueX, TrueY}, right = {TrueX + 2 * TrueA, TrueY};
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {centre, up, down, left, right});
    UprightLabels({{left, -13, -9, "1"}, {right, 7, -9, "2"}, {up, -3, -18, "5"}, {down, -2, 3, "4"}});
    ItalicLabels({{centre, 4, 2, "O"}});
}

void ParabolicSection() {
    ClearScreen();
    Select(ThickPen(DarkBlue));
    d.EllipseOutline(ApexTop, RadiusOfBase);
    d.Path({Ellipse1Front,
            {ConeAxisX - RadiusOfBase, ProjectionAxisY},
            {ConeAxisX + RadiusOfBase, ProjectionAxisY},
            Ellipse2Front,
            Ellipse1Front});
    d.Path({{Ellipse7ProfileX, Ellipse6FrontY},
            {ProfileX - RadiusOfBase, ProjectionAxisY},
            {ProfileX + RadiusOfBase, ProjectionAxisY},
            {Ellipse6ProfileX, Ellipse6FrontY}});
    Select(ShadeBrush);
    d.FilledEllipse({ProfileX, EllipseCentreFront.y}, SemiB, SemiC);
    d.FilledEllipse({EllipseCentreFront.x, TopCentreLineY}, SemiA, SemiB);
    d.FilledEllipse({TrueCentreX, TrueY}, TrueA, TrueB);
    Select(ColorBrush(White));
    Select(ThinPen(DarkBlue));
    d.Path({Ellipse1Front, ApexFront, Ellipse2Front});
    d.Path({{Ellipse7ProfileX, Ellipse6FrontY}, ApexProfile, {Ellipse6ProfileX, Ellipse6FrontY}});
    ConeCentreLines();
    d.Line(Pt{EllipseCentreFront.x, TopCentreLineY - SemiB - 10},
           Pt{EllipseCentreFront.x, TopCentreLineY + SemiB + 10});
    d.EllipseOutline({ProfileX, EllipseCentreFront.y}, SemiB, SemiC);
    d.Line(Pt{ProfileX - SemiB - 5, EllipseCentreFront.y}, Pt{ProfileX + SemiB + 5, EllipseCentreFront.y});
    d.Line(Pt{TrueX - 10, TrueY}, Pt{TrueX + 2 * TrueA + 10, TrueY});
    d.Line(Pt{TrueCentreX, TrueY - TrueB - 10}, Pt{TrueCentreX, TrueY + TrueB + 10});
    ConeApexLabels();
    Text7_2Page2();
}

// ------------------------------------------------------ the parabola
// The parabola's plane, parallel to the right generator, meets the base at
// 2'', 45 design units inside the base's left end.
constexpr double ParabolaBaseInset = 45;

void ParabolaVertex() {
    const Pt vertex = IntersectLines({ConeAxisX, ApexY}, -SlopeGeneratorFront,
                                     {ConeAxisX - RadiusOfBase + ParabolaBaseInset, ProjectionAxisY},
                                     SlopeGeneratorFront);
    SectionStart(ConeAxisX - RadiusOfBase + ParabolaBaseInset, {vertex.x, vertex.y});
    Text7_2Page3();
}

// The parabola's 2'' is labelled right of its point, the hyperbola's
// above and to the left.
void ParabolaEndsInTop() { TopViewEnds(5, 2); }

void HyperbolaEndsInTop() { TopViewEnds(-14, -18); }

void ParabolaEndsInProfile() { ProfileEnds(-4, -18, 8, -3, true); }

void HyperbolaEndsInProfile() { ProfileEnds(-8, -19, 5, -4, false); }

void SectionPointOnTheAxis() { AxisPoint(); }

void AxisPointInTop() { AxisPointToTop(); }

void ParabolaInTop() {
    const double q = Vertex1Front.x - ConeAxisX, xq = Vertex1Front.x + q,
                 delta = (Vertex1Front.x - Base2Front.x) * ParabolaStepShare;
    ParabolaTopTo3[0] = Point1Top();
    ParabolaTopTo2[0] = Point1Top();
    ParabolaTopTo3[ParabolaArcEnd] = Point3Top();
    ParabolaTopTo2[ParabolaArcEnd] = Point2Top();
    double rho = q;
    for (int i = 1; i < ParabolaArcEnd; ++i) {
        rho += delta;
        const Crossings onLevelCircle = IntersectLineCircle({ConeAxisX, TopCentreLineY}, rho,
                                                            {xq - rho, TopCentreLineY}, 200);
        ParabolaTopTo3[i] = onLevelCircle.a;
        ParabolaTopTo2[i] = onLevelCircle.b;
    }
    Select(ThickPen(DarkBlue));
    d.PointPath(ParabolaTopTo3.data(), ParabolaArcEnd + 1);
    d.PointPath(ParabolaTopTo2.data(), ParabolaArcEnd + 1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1Top(), Point5Top(), Point4Top(), Point3Top(), Point2Top()});
}

void ParabolaInProfile() {
    const double g = ((Parallel45Y - Vertex1Front.y) / RadiusOfParallel45) / RadiusOfParallel45,
                 delta = (ProjectionAxisY - Vertex1Front.y) * ParabolaStepShare;
    ParabolaProfileTo3[0] = Point1Profile();
    ParabolaProfileTo2[0] = Point1Profile();
    ParabolaProfileTo3[ParabolaArcEnd] = Point3Profile();
    ParabolaProfileTo2[ParabolaArcEnd] = Point2Profile();
    double z = 0;
    for (int i = 1; i < ParabolaArcEnd; ++i) {
        z += delta;
        const double w = ClampedRoot(z / g);
        ParabolaProfileTo3[i] = Pt{ProfileX - w, Vertex1Front.y + z};
        ParabolaProfileTo2[i] = Pt{ProfileX + w, Vertex1Front.y + z};
    }
    Select(ThickPen(DarkBlue));
    d.PointPath(ParabolaProfileTo3.data(), ParabolaArcEnd + 1);
    d.PointPath(ParabolaProfileTo2.data(), ParabolaArcEnd + 1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Point1Profile(), Point4Profile(), Point5Profile(), Point2Profile(), Point3Profile()});
}

void ParabolasClosed() {
    ParabolaTopTo3[ParabolaArcEnd + 1] = Pt{Base2Front.x, TopCentreLineY};
    ParabolaTopTo3[ParabolaArcEnd + 2] = Point1Top();
    ParabolaTopTo2[ParabolaArcEnd + 1] = Pt{Base2Front.x, TopCentreLineY};
    ParabolaTopTo2[ParabolaArcEnd + 2] = Point1Top();
    ParabolaProfileTo3[ParabolaArcEnd + 1] = Pt{ProfileX, ProjectionAxisY};
    ParabolaProfileTo3[ParabolaArcEnd + 2] = Point1Profile();
    ParabolaProfileTo2[ParabolaArcEnd + 1] = Pt{ProfileX, ProjectionAxisY};
    ParabolaProfileTo2[ParabolaArcEnd + 2] = Point1Profile();
    ClearScreen();
    const double m = HalfChord / (ConeAxisX - Base2Front.x);
    Select(ThinPen(DarkBlue));
    d.CircleArc(ApexTop, RadiusOfBase, m, -m, SecondToSecond);
    d.Path({Vertex1Front, ApexFront, {ConeAxisX - RadiusOfBase, ProjectionAxisY}, Base2Front});
    d.Path({Point5Profile(), ApexProfile, Point4Profile()});
    Select(ThickPen(DarkBlue));
    d.CircleArc(ApexTop, RadiusOfBase, -m, m, SecondToSecond);
    d.Path({Base2Front, {ConeAxisX + RadiusOfBase, ProjectionAxisY}, Vertex1Front, Base2Front});
    d.Path({Point5Profile(), {ProfileX - RadiusOfBase, ProjectionAxisY}, Point3Profile()});
    d.Path({Point2Profile(), {ProfileX + RadiusOfBase, ProjectionAxisY}, Point4Profile()});
    Select(ShadeBrush);
    for (const ParabolaHalf* half : {&ParabolaTopTo3, &ParabolaTopTo2, &ParabolaProfileTo3, &ParabolaProfileTo2}) {
        d.FilledPointPath(*half);
        d.PointPath(half->data(), ParabolaArcEnd + 1);
    }
    ConeCentreLines();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Line(Point2Profile(), Point3Profile());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Point1Profile(), Point4Profile(), Point5Profile(), Point2Profile(), Point3Profile(), Point1Top(),
            Point5Top(), Point4Top(), Point3Top(), Point2Top(), Vertex1Front, Point4Front(), Base2Front});
    SectionLabels(5, 2);
    ConeApexLabels();
    Text7_2Page3();
}

// ----------------------------------------------------- the hyperbola

void HyperbolicSection() {
    const double x = ConeAxisX + 25;
    SectionStart(ConeAxisX - RadiusOfBase + HyperbolaBaseInset, {x, ApexY - (x - ConeAxisX) * SlopeGeneratorFront});
    Text7_2Page4();
}

void HyperbolaPoint6() {
    Hyperbola6Front = {(1 - Hyperbola6Share) * Vertex1Front.x + Hyperbola6Share * ConeAxisX,
                       (1 - Hyperbola6Share) * Vertex1Front.y + Hyperbola6Share * Parallel45Y};
    LevelThrough6 = LevelSection(Hyperbola6Front.y, Hyperbola6Front.x);
    DrawLevel(Hyperbola6Front.y, LevelThrough6.radius);
    EraseBox(Point1Top(), 3, 3, 13, 17);
    UprightLabels({{Point1Top(), 3, 3, "1'"}});
}

void HyperbolaPoints6And7InTop() {
    const Pt p6 = {Hyperbola6Front.x, TopCentreLineY + LevelThrough6.halfChord},
             p7 = {Hyperbola6Front.x, TopCentreLineY - LevelThrough6.halfChord};
    d.Line(LinkPen, Hyperbola6Front, p6);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Hyperbola6Front, p6, p7});
    UprightLabels({{Hyperbola6Front, -13, -17, "6''"}, {p6, -15, -12, "6'"}, {p7, -15, 1, "7'"}});
}

void HyperbolaPoints6And7InProfile() {
    const Pt p7 = {ProfileX - LevelThrough6.halfChord, Hyperbola6Front.y},
             p6 = {ProfileX + LevelThrough6.halfChord, Hyperbola6Front.y};
    CarryToProfile(Hyperbola6Front.x, -LevelThrough6.halfChord, Hyperbola6Front.y);
    CarryToProfile(Hyperbola6Front.x, LevelThrough6.halfChord, Hyperbola6Front.y);
    Select(ThinPen(Black));
    d.Path({p7, {p7.x - 10, p7.y - 30}, {p7.x - 30, p7.y - 30}});
    d.Path({p6, {p6.x + 10, p6.y - 30}, {p6.x + 30, p6.y - 30}});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {{Hyperbola6Front.x, TopCentreLineY + LevelThrough6.halfChord},
            {Hyperbola6Front.x, TopCentreLineY - LevelThrough6.halfChord},
            p7,
            p6});
    UprightLabels({{p6, 15, -47, "6'''"}, {p7, -25, -47, "7'''"}});
}

void HyperbolaPoint8() {
    Hyperbola8Front = {(1 - Hyperbola8Share) * Base2Front.x + Hyperbola8Share * ConeAxisX,
                       (1 - Hyperbola8Share) * ProjectionAxisY + Hyperbola8Share * Parallel45Y};
    LevelThrough8 = LevelSection(Hyperbola8Front.y, Hyperbola8Front.x);
    DrawLevel(Hyperbola8Front.y, LevelThrough8.radius);
}

void HyperbolaPoints8And9InTop() {
    const Pt p8 = {Hyperbola8Front.x, TopCentreLineY + LevelThrough8.halfChord},
             p9 = {Hyperbola8Front.x, TopCentreLineY - LevelThrough8.halfChord};
    d.Line(LinkPen, Hyperbola8Front, p8);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Hyperbola8Front, p8, p9});
    EraseBox(p9, 2, -17, 19, -8);
    EraseBox(p8, 2, 12, 15, 17);
    UprightLabels({{Hyperbola8Front, 5, 2, "8''"}, {p8, 4, 2, "8'"}, {p9, 5, -18, "9'"}});
}

void HyperbolaPoints8And9InProfile() {
    const Pt p9 = {ProfileX - LevelThrough8.halfChord, Hyperbola8Front.y},
             p8 = {ProfileX + LevelThrough8.halfChord, Hyperbola8Front.y};
    CarryToProfile(Hyperbola8Front.x, -LevelThrough8.halfChord, Hyperbola8Front.y);
    CarryToProfile(Hyperbola8Front.x, LevelThrough8.halfChord, Hyperbola8Front.y);
    EraseBox(Point3Profile(), -2, 2, 15, 20);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {{Hyperbola8Front.x, TopCentreLineY + LevelThrough8.halfChord},
            {Hyperbola8Front.x, TopCentreLineY - LevelThrough8.halfChord},
            p9,
            p8});
    UprightLabels({{Point3Profile(), 2, 2, "3'''"}, {p8, -22, 2, "8'''"}, {p9, 5, 2, "9'''"}});
}

void HyperbolaBranches() {
    constexpr int n = HyperbolaLevels;
    const double delta = (ProjectionAxisY - Vertex1Front.y) / n;
    for (int i = 1; i < n; ++i) {
        const double y = Vertex1Front.y + i * delta;
        const Pt onGenerator = IntersectLines({0, y}, 0, {ConeAxisX, ApexY}, SlopeGeneratorFront);
        const double rho = ConeAxisX - onGenerator.x;
        const Pt onTrace = IntersectLines({0, y}, 0, {Base2Front.x, ProjectionAxisY}, SlopeOfTrace);
        const double xs = onTrace.x;
        const double w = ClampedRoot(rho * rho - (xs - ConeAxisX) * (xs - ConeAxisX));
        HyperbolaTopTo2[i] = Pt{xs, TopCentreLineY + w};
        HyperbolaTopTo3[i] = Pt{xs, TopCentreLineY - w};
        HyperbolaProfileTo3[i] = Pt{ProfileX - w, y};
        HyperbolaProfileTo2[i] = Pt{ProfileX + w, y};
    }
    HyperbolaTopTo2[0] = Point1Top();
    HyperbolaTopTo3[0] = Point1Top();
    HyperbolaProfileTo3[0] = Point1Profile();
    HyperbolaProfileTo2[0] = Point1Profile();
    HyperbolaTopTo2[n] = Point2Top();
    HyperbolaTopTo3[n] = Point3Top();
    HyperbolaProfileTo3[n] = Point3Profile();
    HyperbolaProfileTo2[n] = Point2Profile();
    Select(ThickPen(DarkBlue));
    for (const HyperbolaHalf* half : HyperbolaHalves) d.PointPath(half->data(), n + 1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Point1Top(),
            Point1Profile(),
            Point2Top(),
            Point3Top(),
            Point3Profile(),
            Point2Profile(),
            Point5Top(),
            Point4Top(),
            Point4Profile(),
            Point5Profile(),
            {Hyperbola6Front.x, TopCentreLineY + LevelThrough6.halfChord},
            {Hyperbola6Front.x, TopCentreLineY - LevelThrough6.halfChord},
            {ProfileX - LevelThrough6.halfChord, Hyperbola6Front.y},
            {ProfileX + LevelThrough6.halfChord, Hyperbola6Front.y},
            {Hyperbola8Front.x, TopCentreLineY + LevelThrough8.halfChord},
            {Hyperbola8Front.x, TopCentreLineY - LevelThrough8.halfChord},
            {ProfileX - LevelThrough8.halfChord, Hyperbola8Front.y},
            {ProfileX + LevelThrough8.halfChord, Hyperbola8Front.y}});
}

void HyperbolasClosed() {
    constexpr int n = HyperbolaLevels;
    HyperbolaTopTo2[n + 1] = Pt{Base2Front.x, TopCentreLineY - 5};
    HyperbolaTopTo3[n + 1] = Pt{Base2Front.x, TopCentreLineY + 5};
    HyperbolaProfileTo3[n + 1] = Pt{ProfileX + 5, ProjectionAxisY};
    HyperbolaProfileTo2[n + 1] = Pt{ProfileX - 5, ProjectionAxisY};
    ClearScreen();
    Select(ShadeBrush);
    for (const HyperbolaHalf* half : HyperbolaHalves) d.FilledPointPath(*half);
    Select(ThickPen(DarkBlue));
    for (const HyperbolaHalf* half : HyperbolaHalves) d.PointPath(half->data(), n + 1);
    d.Path({Base2Front, {ConeAxisX + RadiusOfBase, ProjectionAxisY}, Vertex1Front, Base2Front});
    d.Arc(ApexTop, RadiusOfBase, RadiusOfBase, Point2Top(), Point3Top());
    d.Path({Point5Profile(), {ProfileX - RadiusOfBase, ProjectionAxisY}, Point3Profile()});
    d.Path({Point4Profile(), {ProfileX + RadiusOfBase, ProjectionAxisY}, Point2Profile()});
    Select(ThinPen(DarkBlue));
    d.Arc(ApexTop, RadiusOfBase, RadiusOfBase, Point3Top(), Point2Top());
    d.Path({Vertex1Front, ApexFront, {ConeAxisX - RadiusOfBase, ProjectionAxisY}, Base2Front});
    d.Line(ApexProfile, Point5Profile());
    d.Line(ApexProfile, Point4Profile());
    d.Line(Point3Profile(), Point2Profile());
    ConeCentreLines();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Vertex1Front, Point1Top(), Point1Profile(), Base2Front, Point2Top(), Point3Top(), Point3Profile(),
            Point2Profile(), Point4Front(), Point5Top(), Point4Top(), Point4Profile(), Point5Profile()});
    EraseBox(Point1Profile(), -8, -21, 5, -4);
    ConeApexLabels();
    SectionLabels(-14, -18);
    Text7_2Page4();
}

// clang-format off
const StepRoutine Steps[] = {
    ThreeSections, EllipticSection, EllipseEndsInTop, EllipseEndsInProfile, EllipseCentre, ParallelThroughTheCentre, MinorAxisInTop, MinorAxisInProfile, EllipsesInTopAndProfile, EllipsePoint6OnTheAxis, EllipsePoints6And7InProfile, TrueEllipse, ParabolicSection, ParabolaVertex, ParabolaEndsInTop,
    ParabolaEndsInProfile, SectionPointOnTheAxis, AxisPointInTop, ParabolaInTop, ParabolaInProfile, ParabolasClosed, HyperbolicSection, HyperbolaEndsInTop, HyperbolaEndsInProfile, SectionPointOnTheAxis, AxisPointInTop, HyperbolaPoint6,
    HyperbolaPoints6And7InTop, HyperbolaPoints6And7InProfile, HyperbolaPoint8, HyperbolaPoints8And9InTop, HyperbolaPoints8And9InProfile, HyperbolaBranches, HyperbolasClosed,
};
// clang-format on

}  // namespace

void Illustration7_2() { RunStep(Steps); }
