// Illustration 1.11, axonometry.
//
//   a plane figure Ф with its attached axes and unit vectors, projected in
//     the direction s onto the picture plane П;
//   a point A and its image A' built by coordinate polylines;
//   three steps of text only (distortion coefficients, their relation,
//     reduced coefficients), each wiping parts of the screen before its text;
//   a cube with its axes in the four standard axonometries, one a step.
//
// Each scene keeps its points in a table of its own in design units.
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <numbers>

#include "chapters/ch01/ch01_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// ----------------------------------------------------------------- givens
// The first two steps: the origin O and the ends of its axes z, y, x; the
// same for the projection O'; the unit vectors UnitLength and
// UnitImageLength long on them; the centres of Ф and Ф' and the semi-axes
// and slopes of the two ellipses; the direction s drawn SLength long from
// the point SFromWeightOfO O + SFromWeightOfOImage O'; A's coordinates in
// unit vectors along x, z and y.
constexpr Pt GivenO = {170, 150}, GivenZEnd = {70, 50}, GivenYEnd = {110, 230}, GivenXEnd = {300, 100};
constexpr Pt GivenOImage = {630, 380}, GivenYImageEnd = {520, 350}, GivenZImageEnd = {530, 490},
             GivenXImageEnd = {750, 330};
constexpr double UnitLength = 27, UnitImageLength = 30;
constexpr Pt GivenPhi = {80, 120}, GivenPhiImage = {515, 430};
struct FigureEllipse {
    double a, b, slope;
};
constexpr FigureEllipse Figure{40, 30, 1.1}, FigureImage{45, 35, -0.95};
constexpr double SFromWeightOfO = 0.7, SFromWeightOfOImage = 0.3, SLength = 70;
constexpr double AUnitsX = 3, AUnitsZ = 5, AUnitsY = 4;
// The picture plane's corners.
constexpr Pt PlaneCorners[4] = {{480, 260}, {410, 510}, {710, 530}, {780, 280}};

// The cube views: the axes' origin at the height CubeOriginY, each axis
// CubeAxisLength long before the view shortens it; the cube's corner at
// x CubeCornerX, its edges CubeEdge long (the receding one as the view
// gives it); the arrowheads of X and Y turned ArrowTurn off their axes'
// slopes, Y's the other way.
constexpr double CubeOriginY = 300, CubeAxisLength = 250, CubeCornerX = 700, CubeEdge = 100, ArrowTurn = 0.04;

// The first two steps: the origin O with the ends of its axes z, y, x and the
// tips of their unit vectors, and the same for its parallel projection O';
// the centres of the figure Ф and of its projection Ф'; the start and tip
// of the direction s; the coordinate polylines from O and from O' (along
// x, then z, then y to the point A or A').
namespace AxonometryScene {
// clang-format off
enum : int { O, ZEnd, YEnd, XEnd, UnitZ, UnitY, UnitX, OImage, YImageEnd, ZImageEnd, XImageEnd, UnitYImage,
             UnitZImage, UnitXImage, Phi, PhiImage, AlongXFromO, AlongZFromO, A, AlongXFromOImage,
             AlongZFromOImage, AImage, SFrom, STip, PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);

// The unit vectors: each from its origin towards its axis's end, its head
// (HeadLength long) with its back towards the side given; the names of each
// where the figure sets them: the letter, its index 10 right of and 10
// below the letter, and the bar over the letter, 10 long.
struct UnitVector {
    int origin, tip, axisEnd;
    View::ArrowHeadSide back;
    double headLength;
    Pt letterAt;
    const char* letter;
    const char* index;
    Pt barAt;
};
// clang-format off
const UnitVector UnitVectors[] = {
    {O, UnitZ, ZEnd, View::BackTowardsLargerX, 12, {157, 110}, "e", "z", {159, 117}},
    {O, UnitY, YEnd, View::BackTowardsLargerX, 12, {133, 149}, "e", "y", {135, 156}},
    {O, UnitX, XEnd, View::BackTowardsSmallerX, 12, {197, 137}, "e", "x", {198, 143}},
    {OImage, UnitYImage, YImageEnd, View::BackTowardsLargerX, 14, {599, 345}, "e'", "y", {599, 350}},
    {OImage, UnitZImage, ZImageEnd, View::BackTowardsLargerX, 14, {587, 384}, "e'", "z", {588, 389}},
    {OImage, UnitXImage, XImageEnd, View::BackTowardsSmallerX, 14, {645, 343}, "e'", "x", {646, 348}},
};
// clang-format on
constexpr Pt IndexFromLetter{10, 10};
constexpr double BarLength = 10;

// The other names: the plane П left of and above its far corner, Ф and Ф'
// left of and above the figures' centres, O and O' 3 right of and 5 below
// their points; where the figure sets them, s above the direction with
// its bar, A and A' beside the ends of their polylines.
constexpr FreeLabel PlaneName{PlaneCorners[3], -22, -30, "П"};
constexpr TableLabel FigureNames[] = {{Phi, -50, -40, "Ф"},
                                      {PhiImage, -55, -40, "Ф'"},
                                      {O, 3, 5, "O"},
                                      {OImage, 3, 5, "O'"}};
constexpr Pt DirectionNameAt{328, 204}, DirectionBarFrom{328, 209};
constexpr FreeLabel AName{{80, 115}, 0, 0, "A"}, AImageName{{496, 401}, 0, 0, "A'"};
}  // namespace AxonometryScene

// ------------------------------------------------------------- the cubes
// How a cube view marks the angle between X and Z at the origin: the ring
// of the isometry's three 120-degree angles, or two arcs between X and Z.
enum class AngleMark { Ring, Arcs };
// A cube view: its axes' origin at (ox, CubeOriginY), its axes X and Y at
// xDeg and yDeg degrees below the level (X to the left), Y shortened by
// yLength; the arrowheads' slopes from the axes' ends, or level for X and
// 45 degrees for Y (the oblique views); the cube's corner at (CubeCornerX,
// cornerY) and its receding edge dLength long at dDeg degrees above the
// level; the angle's mark, its text (textDx across from the origin) and the
// degree sign's dot (circleDx across); the names of the axes and of the
// coefficients (U, V, W, K) where the view sets them.
struct CubeView {
    double ox;
    double xDeg, yDeg;
    double yLength;
    bool axesFromEnds;
    double cornerY;
    double dLength, dDeg;
    AngleMark angleMark;
    const char* angleText;
    double textDx, circleDx;
    PointLabel x, y, z, u, v, w, k;
};

// The Y axis of the oblique views, shortened to a half diagonal.
constexpr double HalfDiagonal = std::numbers::sqrt2 / 2;
// clang-format off
const CubeView Views[4] = {
    {260, 30, 30, 1, true, 400, 100, 30, AngleMark::Ring, "120", -15, 15,
     {43, 428, "X"}, {461, 428, "Y"}, {240, 53, "Z"}, {38, 385, "U = 1"}, {446, 385, "V = 1"},
     {266, 70, "W = 1"}, {160, 200, "K = 1.22"}},
    {270, 7, 42, 1, true, 460, 50, 42, AngleMark::Arcs, "97   10'", -68, -45,
     {21, 333, "X"}, {440, 470, "Y"}, {250, 53, "Z"}, {16, 305, "U = 1"}, {370, 442, "V = 0.5"},
     {276, 70, "W = 1"}, {100, 150, "K = 1.06"}},
    {280, 0, 45, HalfDiagonal, false, 460, 50, 45, AngleMark::Arcs, "90", -38, -15,
     {30, 303, "X"}, {390, 428, "Y"}, {260, 53, "Z"}, {25, 275, "U = 1"}, {320, 400, "V = 0.5"},
     {286, 70, "W = 1"}, {110, 150, "K = 1"}},
    {280, 0, 45, HalfDiagonal, false, 540, 90, 45, AngleMark::Arcs, "90", -38, -15,
     {30, 303, "X"}, {390, 428, "Y"}, {260, 53, "Z"}, {25, 275, "U = 1"}, {330, 400, "V = 1"},
     {286, 70, "W = 1"}, {110, 150, "K = 1"}},
};
// clang-format on

// The marks of each kind at the origin: the ring's radius and its three
// ticks, the two arcs' radii and their two ticks (offsets from the
// origin), and the heights of the angle's text and of the degree sign's
// dot below the origin.
constexpr double RingRadius = 20, InnerArcRadius = 15, OuterArcRadius = 22;
constexpr TickStroke RingTicks[] = {{0, 14, 0, 24}, {-12, -7, -22, -14}, {12, -7, 22, -14}};
constexpr TickStroke ArcTicks[] = {{-4, 15, -4, 28}, {15, -7, 25, -14}};
constexpr double RingTextDy = 25, RingDotDy = 29, ArcsTextDy = -28, ArcsDotDy = -24;

// The cube views: the origin and the ends of the axes X, Y and Z; the
// cube's corner, the corners one edge along X from it, up from it and
// both, and the same three moved along the receding edge (D).
namespace CubeScene {
// clang-format off
enum : int { Origin, XEnd, YEnd, ZEnd, Corner, CornerX, CornerXZ, CornerZ, CornerXD, CornerXZD, CornerZD,
             PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
// The three faces seen, each in its brush.
struct CubeFace {
    int corners[4];
    Brush brush;
};
const CubeFace Faces[] = {{{Corner, CornerX, CornerXZ, CornerZ}, ButtonBrush},
                          {{CornerX, CornerXZ, CornerXZD, CornerXD}, DoneButtonBrush},
                          {{CornerXZ, CornerXZD, CornerZD, CornerZ}, PaleLavenderBrush}};
}  // namespace CubeScene

// ----------------------------------------------------------- construction
// Point `tip` at distance r from point o towards point end.
void TowardsEnd(const View& d, int o, int end, double r, int tip) {
    d.PointAlong(tip, o, d.Slope(o, end), r, d.Stored(end).x < d.Stored(o).x ? SmallerX : LargerX);
}

// The coordinate polyline from origin o: AUnitsX unit vectors along x,
// AUnitsZ along z, AUnitsY along y, through the points alongX and alongZ
// to the point.
void CoordinatePolyline(const View& d, int o, int tipX, int tipZ, int tipY, int alongX, int alongZ, int point) {
    const Pt origin = d.Stored(o);
    d.Set(alongX, origin + AUnitsX * (d.Stored(tipX) - origin));
    d.Set(alongZ, d.Stored(alongX) + AUnitsZ * (d.Stored(tipZ) - origin));
    d.Set(point, d.Stored(alongZ) + AUnitsY * (d.Stored(tipY) - origin));
}

// The axes at O and O' with their unit vectors, the centres of Ф and Ф',
// the direction s, and A and A' by their coordinate polylines.
void Construct() {
    using namespace AxonometryScene;
    d.Set(O, GivenO);
    d.Set(ZEnd, GivenZEnd);
    d.Set(YEnd, GivenYEnd);
    d.Set(XEnd, GivenXEnd);
    d.Set(OImage, GivenOImage);
    d.Set(YImageEnd, GivenYImageEnd);
    d.Set(ZImageEnd, GivenZImageEnd);
    d.Set(XImageEnd, GivenXImageEnd);
    for (const UnitVector& u : UnitVectors)
        TowardsEnd(d, u.origin, u.axisEnd, u.origin == O ? UnitLength : UnitImageLength, u.tip);
    d.Set(Phi, GivenPhi);
    d.Set(PhiImage, GivenPhiImage);
    d.Set(SFrom, SFromWeightOfO * d.Stored(O) + SFromWeightOfOImage * d.Stored(OImage));
    d.Set(STip, PointAlong(d.Stored(SFrom), d.Slope(O, OImage), SLength, LargerX));
    CoordinatePolyline(d, O, UnitX, UnitZ, UnitY, AlongXFromO, AlongZFromO, A);
    CoordinatePolyline(d, OImage, UnitXImage, UnitZImage, UnitYImage, AlongXFromOImage, AlongZFromOImage, AImage);
}

// A cube view's axes (the origin and the ends of X, Y and Z) and the
// cube's corners.
void BuildCubeView(const CubeView& v) {
    using namespace CubeScene;
    const double L = CubeAxisLength;
    const Pt o{v.ox, CubeOriginY};
    d.Set(Origin, o);
    d.Set(XEnd, o + L * Pt{-std::cos(Radians(v.xDeg)), std::sin(Radians(v.xDeg))});
    d.Set(YEnd, o + L * v.yLength * Pt{std::cos(Radians(v.yDeg)), std::sin(Radians(v.yDeg))});
    d.Set(ZEnd, o + Pt{0, -L});
    const Pt alongX{-std::cos(Radians(v.xDeg)), std::sin(Radians(v.xDeg))};
    const Pt receding{-v.dLength * std::cos(Radians(v.dDeg)), -v.dLength * std::sin(Radians(v.dDeg))};
    const Pt up{0, -CubeEdge};
    d.Set(Corner, {CubeCornerX, v.cornerY});
    d.Set(CornerX, d.Stored(Corner) + CubeEdge * alongX);
    d.Set(CornerXZ, d.Stored(CornerX) + up);
    d.Set(CornerZ, d.Stored(Corner) + up);
    d.Set(CornerXD, d.Stored(CornerX) + receding);
    d.Set(CornerXZD, d.Stored(CornerXZ) + receding);
    d.Set(CornerZD, d.Stored(CornerZ) + receding);
}

// ----------------------------------------------------------------- drawing
void OriginMark(const View& d, int e) {
    Select(ThinPen(Blue));
    Select(ColorBrush(White));
    d.Dot(e);
}

// The figure about point `centre`, filled yellow.
void FillEllipse(const View& d, int centre, const FigureEllipse& e) {
    Select(ColorBrush(Yellow));
    d.FilledTiltedEllipse(centre, e.a, e.b, e.slope, 100);
}

void FigureProjectedOntoPlane() {
    using namespace AxonometryScene;
    Construct();
    SetCaption("   1.11  Аксонометрия");
    d.Polygon(ThinPen(Black), BlushBrush, {PlaneCorners[0], PlaneCorners[1], PlaneCorners[2], PlaneCorners[3]});
    d.Line(ThinPen(Black), SFrom, STip);
    Select(ColorBrush(Black));
    d.ArrowHead(d.Stored(STip), d.Slope(O, OImage), 20, View::BackTowardsSmallerX, View::WholeHead);
    for (const UnitVector& u : UnitVectors) d.Line(ThinPen(Blue), u.origin, u.axisEnd);
    Select(ThinPen(Blue));
    Select(ColorBrush(Blue));
    for (const UnitVector& u : UnitVectors)
        d.ArrowHead(d.Stored(u.tip), d.Slope(u.origin, u.axisEnd), u.headLength, u.back, View::WholeHead);
    for (const UnitVector& u : UnitVectors) d.Line(ThickPen(Blue), u.origin, u.tip);
    OriginMark(d, O);
    OriginMark(d, OImage);
    FillEllipse(d, Phi, Figure);
    FillEllipse(d, PhiImage, FigureImage);

    SelectTextColour(BlackText);
    d.Labels(28, Times, Regular, {PlaneName});
    d.Labels(22, Times, Regular, FigureNames);
    LabelFont(23, Times, Italic);
    d.Label(DirectionNameAt, 0, 0, "s");
    for (const UnitVector& u : UnitVectors) d.Label(u.letterAt, 0, 0, u.letter);
    ReleaseFont();
    LabelFont(14, Times, Italic);
    for (const UnitVector& u : UnitVectors) d.Label(u.letterAt + IndexFromLetter, 0, 0, u.index);
    ReleaseFont();
    d.Line(ThinPen(Black), DirectionBarFrom, DirectionBarFrom + Pt{BarLength, 0});
    for (const UnitVector& u : UnitVectors) d.Line(ThinPen(Black), u.barAt, u.barAt + Pt{BarLength, 0});
    Text1_11Page1();
}

void PointByCoordinatePolylines() {
    using namespace AxonometryScene;
    d.Path(ThickPen(Blue), {O, AlongXFromO, AlongZFromO, A});
    d.Path(ThickPen(Blue), {OImage, AlongXFromOImage, AlongZFromOImage, AImage});
    d.Dots(ThinPen(Blue), ColorBrush(Blue), {A, AImage});
    OriginMark(d, O);
    OriginMark(d, OImage);
    d.Labels(20, Times, Italic, {AName, AImageName});
    Text1_11Page2();
}

void DrawCubeView(int n) {
    using namespace CubeScene;
    const CubeView& v = Views[n];
    BuildCubeView(v);
    ClearScreen();
    const Pt o = d.Stored(Origin);
    const double slopeX = v.axesFromEnds ? d.Slope(Origin, XEnd) : 0;
    const double slopeY = v.axesFromEnds ? d.Slope(Origin, YEnd) : 1;
    for (int e : {XEnd, YEnd, ZEnd}) d.Line(ThickPen(Blue), Origin, e);
    Select(ThinPen(Blue));
    for (const CubeFace& f : Faces) {
        Select(f.brush);
        d.Polygon({f.corners[0], f.corners[1], f.corners[2], f.corners[3]});
    }
    Select(ThinPen(Blue));
    Select(ColorBrush(Blue));
    d.ArrowHead(d.Stored(XEnd), slopeX - ArrowTurn, 15, View::BackTowardsLargerX, View::WholeHead);
    d.ArrowHead(d.Stored(YEnd), slopeY + ArrowTurn, 15, View::BackTowardsSmallerX, View::WholeHead);
    d.ArrowHead(d.Stored(ZEnd), d.Slope(Origin, ZEnd), 15, View::BackTowardsLargerX, View::WholeHead);
    OriginMark(d, Origin);

    // The angle's mark at the origin.
    auto tick = [&](const TickStroke& t) { d.Line(ThinPen(Black), o + Pt{t.dx1, t.dy1}, o + Pt{t.dx2, t.dy2}); };
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    SelectTextColour(BlackText);
    double dotDy;
    if (v.angleMark == AngleMark::Ring) {
        d.Circle(o, RingRadius);
        for (const TickStroke& t : RingTicks) tick(t);
        d.Labels(18, Times, Regular, {{o, v.textDx, RingTextDy, v.angleText}});
        dotDy = RingDotDy;
    } else {
        d.Arc(o, InnerArcRadius, UprightSlope, slopeX, SecondToSecond);
        d.Arc(o, OuterArcRadius, slopeX, UprightSlope, SecondToSecond);
        for (const TickStroke& t : ArcTicks) tick(t);
        d.Labels(18, Times, Regular, {{o, v.textDx, ArcsTextDy, v.angleText}});
        dotDy = ArcsDotDy;
    }
    Select(ThinPen(Black));
    d.Dots({o + Pt{v.circleDx, dotDy}}, 3);

    LabelFont(18, Times, Regular);
    for (const PointLabel* l : {&v.x, &v.y, &v.z}) d.Label({l->dx, l->dy}, 0, 0, l->text);
    ReleaseFont();
    LabelFont(18, Times, Italic);
    for (const PointLabel* l : {&v.u, &v.v, &v.w, &v.k}) d.Label({l->dx, l->dy}, 0, 0, l->text);
    ReleaseFont();
}

}  // namespace

namespace {

void DistortionCoefficients() {
    WhiteToRightEdge(380, 0, 240);
    WhiteRect(0, 270, 400, 320);
    Text1_11Page3();
}

void RelationOfCoefficients() {
    WhiteToBottomEdge(0, 270, 405);
    WhiteToBottomEdge(390, 525, 540);
    Text1_11Page4();
}

void ReducedCoefficients() {
    WhiteToRightEdge(380, 0, 240);
    Text1_11Page5();
}

// The cube in the four standard axonometries, one a press (StepRepeat
// tells which: isometric, dimetric, oblique dimetric, oblique isometric),
// each with its page.
void (*const CubePages[])() = {Text1_11Page6, Text1_11Page7, Text1_11Page8, Text1_11Page9};
static_assert(std::size(CubePages) == std::size(Views));
void CubeInAxonometry() {
    DrawCubeView(StepRepeat());
    CubePages[StepRepeat()]();
}

const StepRoutine Steps[] = {FigureProjectedOntoPlane, PointByCoordinatePolylines, DistortionCoefficients,
                             RelationOfCoefficients,   ReducedCoefficients,        CubeInAxonometry,
                             CubeInAxonometry,         CubeInAxonometry,           CubeInAxonometry};

}  // namespace

void Illustration1_11() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

// The pages' words in the body (Times, 20 units) in the text column, which
// stands 20 units further left on tall screens; a title in bold, and the
// words of a line that a formula, a sign or a ring breaks set by their gaps.
constexpr auto TextColumn = ShiftAbove165(-20).Truncated();
constexpr SetFont TitleFont = {FixedHeight(23), Times, Bold};

// Axonometry and its angle: the words in the text column, the angle φ
// between the projecting lines s and the plane P set after the words that
// name it, each sign and bracket a unit after the ink before.
constexpr SetFont Sign21 = {FixedHeight(21), Symbol, Regular};
constexpr SetFont Sign20 = {FixedHeight(20), Symbol, Regular};
const TextLine Page1Lines[] = {
    {425, 10, "Для увеличения наглядности используется аксо-"},
    {405, 30, "нометрическая проекция:  объект проецируется на"},
    {405, 50, "плоскость вместе с прикреплёнными к нему декар-"},
    {405, 70, "товыми координатными осями."},
    {425, 90, "Если все  проецирующие  прямые  параллельны,"},
    {405, 110, "аксонометрия  может быть косоугольной или пря-"},
    {425, 150, "Если в пространстве отрезки параллельны коор-"},
    {405, 170, "динатным осям,  на аксонометрической плоскости"},
    {405, 190, "они параллельны аксонометрическим осям."},
};
// clang-format off
const SetLine Page1Angle[] = {
    {405, 130, BlackText, {{RunFont::Body, 0, "моугольной в зависимости от угла"},
                           {Sign21, 6, "j = Р"}, {RunFont::Body, 1, "(s,"}, BarOverLetters(1, 1, 4),
                           {Sign21, 6, "P"}, {RunFont::Body, 1, ")."}}},
};
// clang-format on
const PageDescription Page1 = {.height = FixedHeight(20),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .shift = TextColumn,
                               .runStyle = {.rulePen = ThinPen(Black)},
                               .setLines = Page1Angle};
MORLIN_PAGE("1.11", Page1);

// Proportionality under the drawing: the coordinates a word space after
// "равны", the words after them a unit after their ink; the radius vectors
// are RadiusVectorLines.
const TextLine Page1ProportionLines[] = {
    {35, 280, "Сохраняется также и пропорциональность."},
    {15, 300, "Поэтому,  если декартовы координаты точки"},
    {15, 370, "то в параллельной аксонометрии"},
};
const SetLine Page1Coordinates[] = {
    {15,
     320,
     BlackText,
     {{RunFont::Body, 0, "равны"},
      {SetFont(FixedHeight(21), Times, Italic), 5, "x,  y,  z"},
      {RunFont::Body, 1, ", то есть"}}},
};
const PageDescription Page1Proportion = {.height = FixedHeight(20),
                                         .colour = BlackText,
                                         .lines = Page1ProportionLines,
                                         .setLines = Page1Coordinates};
MORLIN_PAGE("1.11", Page1Proportion);

// Plotting by coordinate polylines, and in dark red what it gives.
const TextLine Page2Lines[] = {
    {35, 422, "Итак, поточечные построения в аксонометрии"},
    {15, 442, "также выполняются  координатными  ломаными"},
    {15, 462, "(с той разницей,  что единичные  векторы  вдоль"},
    {15, 482, "аксонометрических  осей  компланарны)."},
};
const TextLine Page2Statement[] = {
    {35, 505, "Аксонометрическое  отображение  обратимо,"},
    {15, 525, "причём  позволяет  обходиться  одной  плоскостью  проекций."},
};
const PageDescription Page2 = {FixedHeight(20), BlackText, Page2Lines};
const PageDescription Page2Conclusion = {FixedHeight(20), DarkRedText, Page2Statement};
MORLIN_PAGE("1.11", Page2);
MORLIN_PAGE("1.11", Page2Conclusion);

// Polke's theorem (in dark red after its name) and the coefficients of
// distortion, "u = v = w" a word space after "Если" and the words after it
// a word space after its ink; the formulas themselves are CoefficientLines.
const TextLine Page3Lines[] = {
    {425, 8, "Немаловажное значение имеет"},
    {410, 108, "Величины"},
    {410, 154, "называются  коэффициентами  искажения  вдоль"},
    {410, 174, "координатных  осей."},
    {410, 215, "два коэффициента искажения  – это диметрия."},
};
// clang-format off
const SetLine Page3Runs[] = {
    {410, 32, BlackText, {{SetFont(FixedHeight(21), Times, Bold), 0, "теорема Польке:"},
                          {RunFont::Body, 10, "Направления  аксонометричес-", 0, DarkRedText}}},
    {410, 54, DarkRedText, {{RunFont::Body, 0, "ких осей и масштабные отрезки на них можно вы-"}}},
    {410, 76, DarkRedText, {{RunFont::Body, 0, "бирать совершенно произвольно."}}},
    {410, 195, BlackText, {{RunFont::Body, 0, "Если"},
                           {SetFont(FixedHeight(22), Times, Italic), 5, "u = v = w", -1},
                           {RunFont::Body, 5, "– это изометрия. Если совпадают"}}},
};
// clang-format on
const PageDescription Page3 = {.height = FixedHeight(20),
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .shift = TextColumn,
                               .setLines = Page3Runs};
MORLIN_PAGE("1.11", Page3);
const TextLine Page3PointLines[] = {{35, 300, "Если декартовы координаты точки A"}};
const PageDescription Page3Point = {FixedHeight(20), BlackText, Page3PointLines};
MORLIN_PAGE("1.11", Page3Point);

// The relation of the coefficients: each square (an index of 15 units) a
// unit after its letter, the sign after a square five units after its ink,
// the words after a formula six to eight units after it; the angles of the
// isometry and of the cavalier projection with their degree rings a unit
// after their numbers.
constexpr SetFont Letter22 = {FixedHeight(22), Times, Italic};
constexpr SetFont Square = {FixedHeight(15), Times, Regular};
constexpr double SquareToSign = 5;
const TextLine Page4Lines[] = {
    {15, 280, "Имеет место соотношение"},
    {35, 401, "Часто применяется прямоугольная диметрия,"},
    {35, 472, "Удобна  в применении  косоугольная  димет-"},
};
// clang-format off
const SetLine Page4Runs[] = {
    {70, 305, BlackText, {{Letter22, 0, "u"}, {Square, 1, "2"}, {Letter22, SquareToSign, "+ v"},
                          {Square, 1, "2"}, {Letter22, SquareToSign, "+ w"}, {Square, 1, "2"},
                          {Letter22, SquareToSign, "= 2 + ctg"}, {Square, 1, "2"}, {Sign20, 2, "j,"}}},
    {15, 327, BlackText, {{RunFont::Body, 0, "где"}, {Sign20, 6, "j = Р"}, {RunFont::Body, 1, "(s,"},
                          BarOverLetters(1, 1, 4), {Sign20, 6, "P"}, {RunFont::Body, 1, ")."}}},
    {35, 353, BlackText, {{RunFont::Body, 0, "В случае прямоугольной изометрии"},
                          {Sign20, 6, "j = 90"}, RingAfterInk(RingFill::Open, 1, 5), {Sign20, 1, ","}}},
    {15, 375, BlackText, {{RunFont::Body, 0, "так что"}, {Letter22, 8, "3 u"}, {Square, 1, "2"},
                          {Letter22, SquareToSign, "= 2,"}, {RunFont::Body, 6, "откуда"},
                          {Letter22, 6, "u = v = w = 0.82."}}},
    {15, 422, BlackText, {{RunFont::Body, 0, "когда"}, {Letter22, 8, "u = w,  v = 0.5 u."},
                          {RunFont::Body, 8, "В  этом  случае  полу-"}}},
    {15, 444, BlackText, {{RunFont::Body, 0, "чаем"}, {Letter22, 8, "2.25 u"}, {Square, 1, "2"},
                          {Letter22, SquareToSign, "= 2,"}, {RunFont::Body, 6, "откуда"},
                          {Letter22, 6, "u = 0.94, v = 0.47."}}},
    {15, 493, BlackText, {{RunFont::Body, 0, "рия  (кавальерная  проекция)  с  углом"},
                          {Sign20, 8, "j = 63"}, RingAfterInk(RingFill::Open, 1, 5), {Sign20, 1, "."}}},
};
// clang-format on
const PageDescription Page4 = {.height = FixedHeight(20),
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .runStyle = {.ring = 3, .rulePen = ThinPen(Black)},
                               .setLines = Page4Runs};
MORLIN_PAGE("1.11", Page4);

// The reduced coefficients, in dark red, their formulas in black: each
// multiplication dot (radius 1, in the thick pen) two units after the
// letter before it, the letter after it two units after the dot; the
// three kinds of axonometry ten units further left than the text column,
// each formula a word and a half after its name.
constexpr SetFont Letter20 = {FixedHeight(20), Times, Italic};
constexpr SetRun MultiplicationDot = RingAfterInk(RingFill::Open, 2, 11);
const TextLine Page5Lines[] = {
    {407, 10, "Чтобы вести измерения вдоль аксонометрических"},
    {382, 30, "осей стандартными единицами длины,  используются"},
    {382, 50, "приведённые  коэффициенты  искажения"},
    {382, 114, "чтобы все или большая  часть  приведённых коэффи-"},
    {382, 134, "циентов  искажения  были  бы  равны  1."},
};
// clang-format off
const SetLine Page5Runs[] = {
    {382, 94, DarkRedText, {{RunFont::Body, 0, "Число"}, {Letter20, 5, "K", 0, BlackText},
                            {RunFont::Body, 5, "(коэффициент  приведения)  выбирают так,"}}},
};
const SetLine Page5Reduction[] = {
    {445, 72, BlackText, {{Letter20, 0, "U = u"}, MultiplicationDot, {Letter20, 2, "K,  V = v"}, MultiplicationDot,
                          {Letter20, 2, "K,  W = w"}, MultiplicationDot, {Letter20, 2, "K."}}},
};
const SetLine Page5Formulas[] = {
    {360, 159, DarkRedText, {{RunFont::Body, 0, "Прямоугольная изометрия:"},
                             {Letter20, 8, "U = V = W = 1,  K = 1.22.", 0, BlackText}}},
    {360, 181, DarkRedText, {{RunFont::Body, 0, "Прямоугольная диметрия:"},
                             {Letter20, 8, "U = W = 1, V = 0.5,  K = 1.06.", 0, BlackText}}},
    {365, 203, DarkRedText, {{RunFont::Body, 0, "Косоугольная диметрия:"},
                             {Letter20, 8, "U = W = 1, V = 0.5,  K = 1.", 0, BlackText}}},
};
// clang-format on
const PageDescription Page5 = {.height = FixedHeight(20),
                               .colour = DarkRedText,
                               .lines = Page5Lines,
                               .shift = TextColumn,
                               .setLines = Page5Runs};
MORLIN_PAGE("1.11", Page5);
const PageDescription Page5Formula = {.height = FixedHeight(20),
                                      .colour = BlackText,
                                      .lines = {},
                                      .runStyle = {.ring = 1, .rulePen = ThickPen(Black)},
                                      .setLines = Page5Reduction};
MORLIN_PAGE("1.11", Page5Formula);
const PageDescription Page5Kinds = {.height = FixedHeight(20),
                                    .colour = DarkRedText,
                                    .lines = {},
                                    .shift = ShiftAbove165(-10).Truncated(),
                                    .colourAfter = BlackText,
                                    .setLines = Page5Formulas};
MORLIN_PAGE("1.11", Page5Kinds);


// The opening sentence of pages 6 to 9, then each page's title and words.
const TextLine StandardOpeningLines[] = {
    {425, 10, "Наиболее  эффективные  виды аксонометрии за-"},
    {405, 30, "фиксированы в ГОСТ и именуются стандартными,"},
    {405, 50, "или практическими. Среди них:"},
};
const PageDescription StandardOpening = {.height = FixedHeight(20),
                                         .colour = BlackText,
                                         .lines = StandardOpeningLines,
                                         .shift = TextColumn};
MORLIN_PAGE("1.11", StandardOpening);

const TextLine Page6Lines[] = {
    {420, 110, "За счёт коэффициента приведения. объекты, изо-"},
    {405, 130, "бражаемые в данной аксонометрии,  увеличивают-"},
    {405, 150, "ся  на  22%."},
    {423, 170, "На  рис.  изображён  изометрический  куб."},
};
const SetLine Page6Title[] = {{420, 80, BlackText, {{TitleFont, 0, "Приведённая прямоугольная изометрия"}}}};
const PageDescription Page6 = {.height = FixedHeight(20),
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .shift = TextColumn,
                               .setLines = Page6Title};
MORLIN_PAGE("1.11", Page6);

const TextLine Page7Lines[] = {
    {420, 110, "За счёт коэффициента приведения. объекты, изо-"},
    {405, 130, "бражаемые в данной аксонометрии,  увеличивают-"},
    {405, 150, "ся  на  6%."},
    {423, 170, "Данная диметрия может быть фронтальной,  го-"},
    {405, 190, "ризонтальной  или  профильной."},
    {423, 210, "На рис.  изображён  куб во фронтальной прямо-"},
    {405, 230, "угольной  диметрии "},
};
const SetLine Page7Title[] = {{430, 80, BlackText, {{TitleFont, 0, "Приведённая прямоугольная диметрия"}}}};
const PageDescription Page7 = {.height = FixedHeight(20),
                               .colour = BlackText,
                               .lines = Page7Lines,
                               .shift = TextColumn,
                               .setLines = Page7Title};
MORLIN_PAGE("1.11", Page7);

// Pages 8 and 9 name angles: each degree ring (radius 3, its centre five
// units below the line's top) a unit after its number's ink, the comma or
// full stop after it a unit after the ring, the words after a ring a blank
// after it.
constexpr SetRun AngleRing = RingAfterInk(RingFill::Open, 1, 5);
constexpr RunStyle AngleRings = {.ring = 3, .rulePen = ThinPen(Black)};
const TextLine Page8Lines[] = {
    {423, 110, "За счёт косоугольности проецирования  изобра-"},
    {405, 130, "жение вдоль одной оси сжимается.  Эта ось может"},
    {423, 170, "Диметрия может  быть  фронтальной,  горизон-"},
    {405, 190, "тальной  или  профильной."},
    {423, 210, "На рис.  изображён  куб  во  фронтальной  косо-"},
    {405, 250, "(такую разновидность  кавальерной  проекции  на-"},
    {405, 270, "зывают кабинетной проекцией)."},
};
// clang-format off
const SetLine Page8Runs[] = {
    {430, 80, BlackText, {{TitleFont, 0, "Приведённая косоугольная диметрия"}}},
    {405, 150, BlackText, {{RunFont::Body, 0, "быть направлена под углом  45"}, AngleRing,
                           {RunFont::Body, 1, ","}, {RunFont::Body, 5, "60"}, AngleRing,
                           {RunFont::Body, 5, "или  30"}, AngleRing, {RunFont::Body, 1, "."}}},
    {405, 230, BlackText, {{RunFont::Body, 0, "угольной диметрии с направлением оси Y под  45"}, AngleRing}},
};
// clang-format on
const PageDescription Page8 = {.height = FixedHeight(20),
                               .colour = BlackText,
                               .lines = Page8Lines,
                               .shift = TextColumn,
                               .runStyle = AngleRings,
                               .setLines = Page8Runs};
MORLIN_PAGE("1.11", Page8);

const TextLine Page9Lines[] = {
    {425, 110, "Две  оси  проецируемого на аксонометрическую"},
    {405, 130, "плоскость  декартова   трёхгранника   параллельны"},
    {405, 150, "аксонометрической плоскости, а направление про-"},
    {405, 190, "ент  приведения  равен  1."},
    {425, 210, "Данная  изометрия  может  быть   фронтальной,"},
    {405, 230, "горизонтальной или профильной в зависимости от"},
    {405, 250, "обозначения  аксонометрических  осей."},
    {425, 270, "На рис.  изображён  куб  во  фронтальной  косо-"},
    {405, 290, "угольной изометрии  Эту разновидность кавальер-"},
    {405, 310, "ной  проекции  называют  также   артиллерийской"},
    {405, 330, "проекцией,  что  связано  со  сферой  применения."},
};
// clang-format off
const SetLine Page9Runs[] = {
    {430, 80, BlackText, {{TitleFont, 0, "Косоугольная изометрия"}}},
    {405, 170, BlackText, {{RunFont::Body, 0, "ецирования наклонено под углом 45"}, AngleRing,
                           {RunFont::Body, 1, "."}, {RunFont::Body, 10, "Коэффици-"}}},
};
// clang-format on
const PageDescription Page9 = {.height = FixedHeight(20),
                               .colour = BlackText,
                               .lines = Page9Lines,
                               .shift = TextColumn,
                               .runStyle = AngleRings,
                               .setLines = Page9Runs};
MORLIN_PAGE("1.11", Page9);

// The radius vectors of a point and of its image: each vector's bar over its
// letter, its index a unit after the letter's ink (after the prime of an
// image's vector), the next term two blanks after the index as the terms
// stand apart within their strings.
constexpr double TermSpace = 10;
constexpr SetFont Term = {FixedHeight(21), Times, Italic};
constexpr SetFont TermIndex = {FixedHeight(15), Times, Italic};
// clang-format off
const SetLine RadiusVectors[] = {
    {70, 345, BlackText, {{Term, 0, "R"}, BarOverLetters(0, 1), {TermIndex, 1, "A", 10},
                          {Term, TermSpace, "=  x e"}, BarOverLetters(5, 1, 4), {TermIndex, 1, "x", 9},
                          {Term, TermSpace, "+  y e"}, BarOverLetters(5, 1, 4), {TermIndex, 1, "y", 9},
                          {Term, TermSpace, "+  z e"}, BarOverLetters(5, 1, 4), {TermIndex, 1, "z", 9},
                          {Term, 1, ","}}},
    {70, 395, BlackText, {{Term, 0, "R"}, BarOverLetters(0, 1), {TermIndex, 1, "A'", 10},
                          {Term, TermSpace, "=  x e'"}, BarOverLetters(5, 1, 4), {TermIndex, 1, "x", 10},
                          {Term, TermSpace, "+  y e'"}, BarOverLetters(5, 1, 4), {TermIndex, 1, "y", 10},
                          {Term, TermSpace, "+  z e'"}, BarOverLetters(5, 1, 4), {TermIndex, 1, "z", 10},
                          {Term, 1, ","}}},
};
// clang-format on
const PageDescription RadiusVectorLines = {.height = FixedHeight(20),
                                           .colour = BlackText,
                                           .lines = {},
                                           .setLines = RadiusVectors};

// The coefficients of distortion: the ratio of each axis's unit vector's
// image to the vector, each index a unit after its letter (or prime), the
// bar after the index.
constexpr SetFont Ratio = {FixedHeight(22), Times, Italic};
// clang-format off
const SetLine Coefficients[] = {
    {415, 130, BlackText, {{Ratio, 0, "u = |e'"}, BarOverLetters(5, 1, 5), {TermIndex, 1, "x", 9},
                           {Ratio, 1, "| : |e"}, BarOverLetters(5, 1, 5), {TermIndex, 1, "x", 9},
                           {Ratio, 1, "|,"}}},
    {540, 130, BlackText, {{Ratio, 0, "v = |e'"}, BarOverLetters(5, 1, 5), {TermIndex, 1, "y", 9},
                           {Ratio, 1, "| : |e"}, BarOverLetters(5, 1, 5), {TermIndex, 1, "y", 9},
                           {Ratio, 1, "|,"}}},
    {665, 130, BlackText, {{Ratio, 0, "w = |e'"}, BarOverLetters(5, 1, 5), {TermIndex, 1, "z", 9},
                           {Ratio, 1, "| : |e"}, BarOverLetters(5, 1, 5), {TermIndex, 1, "z", 9},
                           {Ratio, 1, "|"}}},
};
// clang-format on
const PageDescription CoefficientLines = {.height = FixedHeight(20),
                                          .colour = BlackText,
                                          .lines = {},
                                          .setLines = Coefficients};

}  // namespace

void Text1_11Page1() {
    PrintPage(Page1);
    PrintPage(Page1Proportion);
    PrintPage(RadiusVectorLines);
}
void Text1_11Page2() {
    PrintPage(Page2);
    PrintPage(Page2Conclusion);
}
void Text1_11Page3() {
    PrintPage(Page3);
    PrintPage(Page3Point);
    PrintPage(CoefficientLines);
}
void Text1_11Page4() { PrintPage(Page4); }
void Text1_11Page5() {
    PrintPage(Page5);
    PrintPage(Page5Formula);
    PrintPage(Page5Kinds);
}
void Text1_11Page6() {
    PrintPage(StandardOpening);
    PrintPage(Page6);
}
void Text1_11Page7() {
    PrintPage(StandardOpening);
    PrintPage(Page7);
}
void Text1_11Page8() {
    PrintPage(StandardOpening);
    PrintPage(Page8);
}
void Text1_11Page9() {
    PrintPage(StandardOpening);
    PrintPage(Page9);
}
