// Illustration 12.3: the circles inscribed in the three visible faces of a
// cube, in rectangular isometry, in rectangular dimetry and in oblique
// frontal dimetry: the axes, the shaded faces, the ellipses with the
// standard axis ratios, and each ellipse's axes and conjugate diameters
// through its points of contact with the face's edges.  Its points are
// design units in a table of its own (chapters/ch12/ch12_part2.h).
#include "chapters/ch12/ch12_part2.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

#include <cmath>
#include <vector>

namespace axonometric_circle {
PointTable<PointCount> P;
}  // namespace axonometric_circle

using namespace axonometric_circle;

namespace {

const View d(DesignUnits, P, Projection::Plan);
// The dots sit centred on their point as drawn.
const View marks(CentredMarks, P, Projection::Plan);

// The three scenes, design units: each one's origin O, the length of its
// axes, the edge of its cube and the edge its ellipses are sized by (the
// cube's less one unit in the isometry, less two in the others).  The
// dimetry's axes are 30 units longer than the isometry's and its cube's
// edge 10 units longer than the isometric ellipses' (the figure keeps the
// design picture's proportions, so it stays whole on every screen); the
// oblique scene keeps the dimetry's axes, its cube the dimetric ellipses'
// edge, and stands 20 units right of it.
struct Scene {
    Pt origin;
    double axisLength, cubeEdge, ellipseEdge;
};
constexpr double IsoCubeEdge = 250, IsoEllipseEdge = IsoCubeEdge - 1;
constexpr double DimAxisLength = 285 + 30, DimCubeEdge = IsoEllipseEdge + 10, DimEllipseEdge = DimCubeEdge - 2;
constexpr Scene Isometric = {{253, 290}, 285, IsoCubeEdge, IsoEllipseEdge};
constexpr Scene Dimetric = {{340, Isometric.origin.y + 40}, DimAxisLength, DimCubeEdge, DimEllipseEdge};
constexpr Scene ObliqueScene = {{Dimetric.origin.x + 20, Dimetric.origin.y},
                                DimAxisLength,
                                DimEllipseEdge,
                                DimEllipseEdge - 2};

// One face's ellipse, its points in turn round it.
struct FaceEllipse {
    int major1, contact1, minor1, contact2, major2, contact3, minor2, contact4;
};
constexpr FaceEllipse FaceX = {XMajor1, XContact1, XMinor1, XContact2, XMajor2, XContact3, XMinor2, XContact4};
constexpr FaceEllipse FaceY = {YMajor1, YContact1, YMinor1, YContact2, YMajor2, YContact3, YMinor2, YContact4};
constexpr FaceEllipse FaceZ = {ZMajor1, ZContact1, ZMinor1, ZContact2, ZMajor2, ZContact3, ZMinor2, ZContact4};

enum Axo { Iso, Dim, Oblique };

// The axonometries' axes: the isometry's X and Y lie IsoAxisAngle below
// the level; the dimetries' X DimXAngle and Y DimYAngle (degrees; the
// oblique dimetry's Y at 45 degrees), their Y shortened to YShortening of a
// unit, the Y axis drawn YAxisShare of the axis length.
constexpr double IsoAxisAngle = Pi / 6, DimXAngle = 7 + 10.0 / 60, DimYAngle = 42 + 25.0 / 60;
constexpr double YShortening = 0.5, YAxisShare = 0.6;
// The ellipses' semi-axes, shares of the ellipse edge: half the standard
// axes of a circle of that diameter.  The isometry's 1.22 and 0.71; the
// dimetry's major 1.06, minor 0.95 on the front face and 0.35 on the
// others (the top's drawn 0.356, its major one unit over); the oblique
// dimetry's 1.07 and 0.33 on the top and the side, the front face a
// circle one unit over the half edge.  The oblique ellipses' major axes
// lie at ObliqueTopTilt and ObliqueSideTilt degrees.
constexpr double IsoMajor = 1.22 / 2, IsoMinor = 0.71 / 2;
constexpr double DimMajor = 1.06 / 2, DimFrontMinor = 0.95 / 2, DimMinor = 0.35 / 2, DimTopMinorDrawn = 0.356 / 2;
constexpr double ObliqueMajor = 1.07 / 2, ObliqueMinor = 0.33 / 2;
constexpr double ObliqueTopTilt = 7, ObliqueSideTilt = 83;
constexpr double DrawnOver = 1;
// An ellipse's outline is sampled at RimSamples points round it, from an
// end of its major axis: its axes' ends a quarter turn apart, the
// isometry's points of contact an eighth of a turn from them.
constexpr int RimHalf = 200, RimSamples = 2 * RimHalf + 1, QuarterTurn = RimHalf / 2, EighthTurn = RimHalf / 4;
// The faces' shades: the face across X lightest, the front face across Y
// darkest, the top between.
constexpr FillColour XFaceShade = {248, 245, 245}, YFaceShade = {221, 218, 218}, TopShade = {233, 230, 230};

// The axis ends and the cube's corners: each axonometry draws one design
// unit along X and along Y as its own vector (the Y axis itself longer
// than the cube's edges along it in the dimetries).
void BuildScene(Axo a, const Scene& scene) {
    const double angle30 = IsoAxisAngle, angle7 = Radians(DimXAngle), angle42 = Radians(DimYAngle);
    const double r2 = 1 / std::sqrt(2);
    Pt alongX, alongY, yAxis;
    switch (a) {
    case Iso:
        alongX = {-std::cos(angle30), std::sin(angle30)};
        alongY = {std::cos(angle30), std::sin(angle30)};
        yAxis = alongY;
        break;
    case Dim:
        alongX = {-std::cos(angle7), std::sin(angle7)};
        yAxis = YAxisShare * Pt{std::cos(angle42), std::sin(angle42)};
        alongY = YShortening * Pt{std::cos(angle42), std::sin(angle42)};
        break;
    case Oblique:
        alongX = {-1, 0};
        yAxis = YAxisShare * Pt{r2, r2};
        alongY = YShortening * Pt{r2, r2};
        break;
    }
    const Pt up = {0, -1};
    d.Set(Origin, scene.origin);
    const Pt o = scene.origin;
    d.Set(XAxisEnd, o + scene.axisLength * alongX);
    d.Set(YAxisEnd, o + scene.axisLength * yAxis);
    d.Set(ZAxisEnd, o + scene.axisLength * up);
    const Pt ex = scene.cubeEdge * alongX, ey = scene.cubeEdge * alongY, ez = scene.cubeEdge * up;
    d.Set(CornerX, o + ex);
    d.Set(CornerY, o + ey);
    d.Set(CornerXY, o + ex + ey);
    d.Set(CornerXZ, o + ex + ez);
    d.Set(CornerXYZ, o + ex + ey + ez);
    d.Set(CornerYZ, o + ey + ez);
    d.Set(CornerZ, o + ez);
}

void AxesFromO(bool zFirst) {
    Select(ThickPen(Black));
    if (zFirst) d.Line(Origin, ZAxisEnd);
    d.Line(Origin, XAxisEnd);
    d.Line(Origin, YAxisEnd);
    if (!zFirst) d.Line(Origin, ZAxisEnd);
}

void Faces() {
    Select(ThickPen(DarkBlue));
    FilledFaces(XFaceShade, {{d, {CornerX, CornerXY, CornerXYZ, CornerXZ}}});
    FilledFaces(YFaceShade, {{d, {CornerXY, CornerXYZ, CornerYZ, CornerY}}});
    FilledFaces(TopShade, {{d, {CornerXYZ, CornerYZ, CornerZ, CornerXZ}}});
}

// The outline of an ellipse about centre, semi-axes a along slope k and b,
// as RimSamples design points.
std::vector<Pt> Rim(Pt centre, double a, double b, double k) {
    std::vector<Pt> rim(RimSamples);
    EllipsePoints(centre.x, centre.y, a, b, k, RimHalf, rim.data());
    return rim;
}
// The outline drawn through its points.
void DrawRim(const std::vector<Pt>& rim) { d.Path(rim); }
// The ends of the ellipse's axes: its outline's points at a quarter turn
// apart from the major axis's end.
void AxisEndsOf(const FaceEllipse& face, const std::vector<Pt>& rim) {
    d.Set(face.major1, rim[0]);
    d.Set(face.minor1, rim[QuarterTurn]);
    d.Set(face.major2, rim[2 * QuarterTurn]);
    d.Set(face.minor2, rim[3 * QuarterTurn]);
}
// Its points of contact: halfway between the axes' ends (isometry, whose
// conjugate diameters parallel to the edges are equal ones).
void ContactsHalfwayOf(const FaceEllipse& face, const std::vector<Pt>& rim) {
    d.Set(face.contact1, rim[EighthTurn]);
    d.Set(face.contact2, rim[EighthTurn + QuarterTurn]);
    d.Set(face.contact3, rim[EighthTurn + 2 * QuarterTurn]);
    d.Set(face.contact4, rim[EighthTurn + 3 * QuarterTurn]);
}
// Its points of contact: the midpoints of the face's edges, in turn.
struct Edge {
    int a, b;
};
void ContactsAtEdges(const FaceEllipse& face, const Edge (&edges)[4]) {
    const int contacts[4] = {face.contact1, face.contact2, face.contact3, face.contact4};
    for (int k = 0; k < 4; ++k) d.Set(contacts[k], Midpoint(d.Stored(edges[k].a), d.Stored(edges[k].b)));
}

// The ellipses are sized by the scene's ellipse edge, the faces by the
// cube's edge.
void IsometricEllipses() {
    const double edge = Isometric.ellipseEdge;
    const double a = IsoMajor * edge, b = IsoMinor * edge;
    Select(ThickPen(Teal));
    std::vector<Pt> rim = Rim(Midpoint(d.Stored(CornerXYZ), d.Stored(CornerY)), a, b, d.Slope(CornerXY, CornerYZ));
    AxisEndsOf(FaceY, rim);
    ContactsHalfwayOf(FaceY, rim);
    DrawRim(rim);
    rim = Rim(Midpoint(d.Stored(CornerXYZ), d.Stored(CornerX)), a, b, d.Slope(CornerXY, CornerXZ));
    DrawRim(rim);
    AxisEndsOf(FaceX, rim);
    ContactsHalfwayOf(FaceX, rim);
    const Pt centreOfTop = Midpoint(d.Stored(CornerXZ), d.Stored(CornerYZ));
    rim = Rim(centreOfTop, a, b, 0);
    d.Ellipse(centreOfTop, a, b);
    AxisEndsOf(FaceZ, rim);
    ContactsHalfwayOf(FaceZ, rim);
}

void DiameterLines(const FaceEllipse& face) {
    Select(ThickPen(Red));
    d.Line(face.major1, face.major2);
    d.Line(face.minor1, face.minor2);
}
void ConjugateLines(const FaceEllipse& face) {
    Select(ThickPen(Olive));
    d.Line(face.contact1, face.contact3);
    d.Line(face.contact2, face.contact4);
}
void DotsOf(const FaceEllipse& face) {
    marks.Dots({face.major1, face.contact1, face.minor1, face.contact2, face.major2, face.contact3, face.minor2,
                face.contact4});
}

void IsometricAxesAndDots() {
    for (const FaceEllipse* face : {&FaceY, &FaceX, &FaceZ}) DiameterLines(*face);
    for (const FaceEllipse* face : {&FaceY, &FaceX, &FaceZ}) ConjugateLines(*face);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    // On the edges two faces share, XContact4, ZContact1 and ZContact2 fall
    // on YContact3, YContact4 and XContact3: they get no dot of their own.  Five dots stand a design unit or two off their point,
    // clear of the lines through it.
    marks.Dots({YMajor1});
    marks.Dot({YContact1, 1, 0}, 3);
    marks.Dot({YMinor1, 1, 1}, 3);
    marks.Dot({YContact2, 0, 2}, 3);
    marks.Dots({YMajor2});
    marks.Dot({YContact3, -1, 1}, 3);
    marks.Dots({YMinor2, YContact4, XMajor1, XContact1, XMinor1});
    marks.Dot({XContact2, -1, 0}, 3);
    marks.Dots({XMajor2, XContact3, XMinor2, ZMajor1, ZMinor1, ZMajor2, ZContact3, ZMinor2, ZContact4});
}

void DimetricEllipses() {
    const double edge = Dimetric.ellipseEdge;
    Select(ThickPen(Teal));
    const double kY = d.Slope(Origin, YAxisEnd), kX = d.Slope(Origin, XAxisEnd);
    std::vector<Pt> rim = Rim(Midpoint(d.Stored(CornerXYZ), d.Stored(CornerY)), DimMajor * edge, DimFrontMinor * edge,
                              -1 / kY);
    AxisEndsOf(FaceY, rim);
    ContactsAtEdges(FaceY, {{CornerY, CornerYZ}, {CornerXY, CornerY}, {CornerXY, CornerXYZ}, {CornerXYZ, CornerYZ}});
    DrawRim(rim);
    rim = Rim(Midpoint(d.Stored(CornerXYZ), d.Stored(CornerX)), DimMajor * edge, DimMinor * edge, -1 / kX);
    AxisEndsOf(FaceX, rim);
    ContactsAtEdges(FaceX, {{CornerX, CornerXZ}, {CornerX, CornerXY}, {CornerXY, CornerXYZ}, {CornerXZ, CornerXYZ}});
    DrawRim(rim);
    const Pt centreOfTop = Midpoint(d.Stored(CornerXZ), d.Stored(CornerYZ));
    rim = Rim(centreOfTop, DimMajor * edge, DimMinor * edge, 0);
    AxisEndsOf(FaceZ, rim);
    ContactsAtEdges(FaceZ, {{CornerXZ, CornerZ}, {CornerXZ, CornerXYZ}, {CornerXYZ, CornerYZ}, {CornerYZ, CornerZ}});
    d.Ellipse(centreOfTop, DimMajor * edge + DrawnOver, DimTopMinorDrawn * edge);
}

void DimetricAxesAndDots() {
    for (const FaceEllipse* face : {&FaceY, &FaceX, &FaceZ}) DiameterLines(*face);
    for (const FaceEllipse* face : {&FaceY, &FaceX, &FaceZ}) ConjugateLines(*face);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (const FaceEllipse* face : {&FaceY, &FaceX, &FaceZ}) DotsOf(*face);
}

void ObliqueEllipses() {
    const double edge = ObliqueScene.ellipseEdge;
    Select(ThickPen(Teal));
    const double k1 = std::tan(Radians(ObliqueTopTilt)), k2 = std::tan(Radians(ObliqueSideTilt));
    // The front face is seen undistorted: its circle.
    d.Ellipse(Midpoint(d.Stored(CornerXYZ), d.Stored(CornerY)), 0.5 * edge + DrawnOver, 0.5 * edge + DrawnOver);
    const Pt centreOfTop = {(P[CornerXZ].x + P[CornerYZ].x) / 2, (P[CornerXZ].y + P[CornerXYZ].y) / 2};
    std::vector<Pt> rim = Rim(centreOfTop, ObliqueMajor * edge, ObliqueMinor * edge, k1);
    AxisEndsOf(FaceZ, rim);
    ContactsAtEdges(FaceZ, {{CornerXZ, CornerZ}, {CornerXZ, CornerXYZ}, {CornerXYZ, CornerYZ}, {CornerYZ, CornerZ}});
    DrawRim(rim);
    rim = Rim(Midpoint(d.Stored(CornerXZ), d.Stored(CornerXY)), ObliqueMajor * edge, ObliqueMinor * edge, k2);
    AxisEndsOf(FaceX, rim);
    ContactsAtEdges(FaceX, {{CornerX, CornerXZ}, {CornerX, CornerXY}, {CornerXY, CornerXYZ}, {CornerXZ, CornerXYZ}});
    DrawRim(rim);
}

void ObliqueAxesAndDots() {
    Select(ThickPen(Red));
    d.Line(XMajor1, XMajor2);
    d.Line(XMinor1, XMinor2);
    d.Line(ZMajor1, ZMajor2);
    // The top's minor axis a step of the screen right of its ends, clear of
    // the edge.
    MovedOnScreen(marks, {1, 0}).Line(ZMinor1, ZMinor2);
    ConjugateLines(FaceX);
    ConjugateLines(FaceZ);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    DotsOf(FaceX);
    DotsOf(FaceZ);
}

// ------------------------------------------------------------ text pages
// Pages 1 to 3 as set lines: a value after an "=" follows the ink of
// the formula, seven units clear; an index half a unit after its letter,
// the "=" after it five units on; a degree ring two units after its number.
constexpr RunStyle PageRuns = {.italic = 23};
constexpr SetFont Index = SetFont(FixedHeight(16), Times, Regular);
constexpr SetFont SemiAxisName = SetFont(FixedHeight(23), Times, Italic);
constexpr SetRun Degree = RingAfterInk(RingFill::White, 2, 5);
// A letter's index: design units below the letter's line.
constexpr SetRun KIndex(const char* text) { return {Index, 1, text, 6}; }
constexpr SetRun AIndex(const char* text) { return {Index, 0.5, text, 10}; }
// The perpendicularity sign of a semi-axis and an axis, its base 18 units
// below the line.
constexpr SetRun Perp = SignRun(SignShape::Perpendicular, 5, 14, 18);
// The angle sign that opens a line of the angles, its base 15 units below.
constexpr SetRun AngleSign = SignRun(SignShape::Angle, 0, 18, 15);

// clang-format off
const SetLine Page1Lines[] = {
    {495, 55, BlackText, {{RunFont::Body, 0, "Угол между осями равен 120"}, Degree, {RunFont::Body, 1, "."}}},
    {495, 78, BlackText, {{RunFont::Body, 0, "Коэффициент приведения  k = 1.22."}}},
    {495, 101, BlackText, {{RunFont::Body, 0, "Коэффициенты искажения вдоль осей"}}},
    {580, 124, BlackText, {{RunFont::Body, 0, "k"}, KIndex("x"), {RunFont::Body, 5, "= k"}, KIndex("y"),
                           {RunFont::Body, 5, "= k"}, KIndex("z"), {RunFont::Body, 5, "= 1."}}},
    {510, 147, BlackText, {{RunFont::Body, 0, "Окружности  радиуса   R,  лежащие"}}},
    {495, 170, BlackText, {{RunFont::Body, 0, "в плоскостях уровня,  видны  как  эл-"}}},
    {495, 193, BlackText, {{RunFont::Body, 0, "липсы,  большие полуоси которых"}}},
    {560, 216, BlackText, {{RunFont::Italic, 0, "a"}, AIndex("1"), {RunFont::Italic, 5, "= a"}, AIndex("2"),
                           {RunFont::Italic, 5, "= a"}, AIndex("3"), {RunFont::Italic, 5, "="},
                           {RunFont::Body, 7, "1.22 R,"}}},
    {540, 239, BlackText, {{SemiAxisName, 0, "a"}, AIndex("1"), Perp, {RunFont::Body, 5, "OZ,", 3},
                           OwnX(630, SemiAxisName, 5, "a"), AIndex("2"), Perp, {RunFont::Body, 5, "OY,", 3},
                           OwnX(720, SemiAxisName, 5, "a"), AIndex("3"), Perp, {RunFont::Body, 5, "OX", 3}}},
    {495, 266, BlackText, {{RunFont::Body, 0, "и малые полуоси"}}},
    {560, 289, BlackText, {{RunFont::Italic, 0, "b"}, AIndex("1"), {RunFont::Italic, 5, "= b"}, AIndex("2"),
                           {RunFont::Italic, 5, "= b"}, AIndex("3"), {RunFont::Italic, 5, "="},
                           {RunFont::Body, 7, "0.71 R."}}},
    {510, 312, BlackText, {{RunFont::Body, 0, "При  этом  размеры эллипсов вдоль"}}},
    {495, 335, BlackText, {{RunFont::Body, 0, "координатных  осей  равны  диаметру"}}},
    {495, 358, BlackText, {{RunFont::Body, 0, "исходной  окружности."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Body12,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift15(-10, 0, 0, 0, -10),
                               .title = {520, 25, "Прямоугольная изометрия", 23, BlueText},
                               .setsTextFontHeight = true,
                               .runStyle = PageRuns,
                               .setLines = Page1Lines};
MORLIN_PAGE("12.3", Page1);

// Page 2 in two parts: the formula of the minor axes goes on one unit
// after its first value.
const TextLine Page2Titles[] = {{495, 7, "Прямоугольная фронтальная"}, {585, 27, "диметрия"}};
const PageBlock Page2Title[] = {{FixedHeight(23), BlueText, Page2Titles}};
// clang-format off
const SetLine Page2Lines[] = {
    {445, 55, BlackText, {{RunFont::Body, 0, "Углы  между  осями"}}},
    {520, 78, BlackText, {{RunFont::Body, 0, "  97"}, Degree, {RunFont::Body, 2, "10', 131"}, Degree,
                          {RunFont::Body, 2, "25', 131"}, Degree, {RunFont::Body, 2, "25'."}}},
    {465, 101, BlackText, {{RunFont::Body, 0, "Коэффициент приведения  k = 1.06."}}},
    {465, 124, BlackText, {{RunFont::Body, 0, "Коэффициенты искажения вдоль осей"}}},
    {530, 147, BlackText, {{RunFont::Body, 0, "k"}, KIndex("x"), {RunFont::Body, 5, "= k"}, KIndex("z"),
                           {RunFont::Body, 5, "= 1,"}}},
    {645, 147, BlackText, {{RunFont::Body, 0, "k"}, KIndex("y"), {RunFont::Body, 5, "= 0.5."}}},
    {480, 170, BlackText, {{RunFont::Body, 0, "Окружности  радиуса   R,  лежащие"}}},
    {465, 193, BlackText, {{RunFont::Body, 0, "в плоскостях уровня,  видны  как  эл-"}}},
    {465, 216, BlackText, {{RunFont::Body, 0, "липсы,  большие полуоси которых"}}},
    {530, 239, BlackText, {{RunFont::Italic, 0, "a"}, AIndex("1"), {RunFont::Italic, 5, "= a"}, AIndex("2"),
                           {RunFont::Italic, 5, "= a"}, AIndex("3"), {RunFont::Italic, 5, "="},
                           {RunFont::Body, 7, "1.06 R,", 3}}},
    {510, 262, BlackText, {{SemiAxisName, 0, "a"}, AIndex("1"), Perp, {RunFont::Body, 5, "OZ,", 3},
                           OwnX(600, SemiAxisName, 5, "a"), AIndex("2"), Perp, {RunFont::Body, 5, "OY,", 3},
                           OwnX(690, SemiAxisName, 5, "a"), AIndex("3"), Perp, {RunFont::Body, 5, "OX", 3}}},
    {465, 289, BlackText, {{RunFont::Body, 0, "и малые полуоси"}}},
    {490, 312, BlackText, {{RunFont::Italic, 0, "b"}, AIndex("2"), {RunFont::Italic, 5, "="},
                           {RunFont::Body, 7, "0.95 R"}, {RunFont::Italic, 1, ",  b"}, AIndex("1"),
                           {RunFont::Italic, 5, "= b"}, AIndex("3"), {RunFont::Italic, 5, "="},
                           {RunFont::Body, 7, "0.35 R."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Body12,
                               .colour = BlackText,
                               .lines = {},
                               .blocks = Page2Title,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .runStyle = PageRuns,
                               .setLines = Page2Lines};
MORLIN_PAGE("12.3", Page2);
const TextLine Page2RestLines[] = {
    {480, 337, "При  этом  размеры  эллипсов  вдоль"},
    {465, 360, "координатных  осей  равны   диаметру"},
    {465, 383, "исходной  окружности с учётом  коэф-"},
    {475, 406, "фициентов  искажения."},
};
const PageDescription Page2Rest = {.height = Body12, .colour = BlackText, .lines = Page2RestLines};
MORLIN_PAGE("12.3", Page2Rest);

const TextLine Page3Titles[] = {{500, 7, "Косоугольная фронтальная"}, {590, 27, "диметрия"}};
const PageBlock Page3Title[] = {{FixedHeight(23), BlueText, Page3Titles}};
// clang-format off
const SetLine Page3Lines[] = {
    {475, 55, BlackText, {{RunFont::Body, 0, "Углы  между  осями  90"}, Degree, {RunFont::Body, 1, ", 135"},
                          Degree, {RunFont::Body, 1, ", 135"}, Degree, {RunFont::Body, 1, "."}}},
    {475, 101, BlackText, {{RunFont::Body, 0, "Коэффициенты искажения вдоль осей"}}},
    {530, 124, BlackText, {{RunFont::Body, 0, "k"}, KIndex("x"), {RunFont::Body, 5, "= k"}, KIndex("z"),
                           {RunFont::Body, 5, "= 1,"}}},
    {645, 124, BlackText, {{RunFont::Body, 0, "k"}, KIndex("y"), {RunFont::Body, 5, "= 0.5."}}},
    {490, 147, BlackText, {{RunFont::Body, 0, "Фронтальные   окружности   видны"}}},
    {475, 170, BlackText, {{RunFont::Body, 0, "без   искажения.   Горизонтальные   и"}}},
    {475, 193, BlackText, {{RunFont::Body, 0, "профильные  окружности  видны  как"}}},
    {475, 216, BlackText, {{RunFont::Body, 0, "эллипсы,  большие  полуоси  которых"}}},
    {540, 239, BlackText, {{RunFont::Italic, 0, "a"}, AIndex("1"), {RunFont::Italic, 5, "= a"}, AIndex("3"),
                           {RunFont::Italic, 5, "="}, {RunFont::Body, 7, "1.07 R,", 2}}},
    {475, 289, BlackText, {{RunFont::Body, 0, "и малые полуоси"}}},
    {540, 312, BlackText, {{RunFont::Italic, 0, "b"}, AIndex("1"), {RunFont::Italic, 5, "= b"}, AIndex("3"),
                           {RunFont::Italic, 5, "="}, {RunFont::Body, 7, "0.33 R."}}},
    {490, 337, BlackText, {{RunFont::Body, 0, "При  этом  размеры  эллипсов вдоль"}}},
    {475, 360, BlackText, {{RunFont::Body, 0, "координатных  осей  равны   диаметру"}}},
    {475, 383, BlackText, {{RunFont::Body, 0, "исходной  окружности с учётом  коэф-"}}},
    {475, 406, BlackText, {{RunFont::Body, 0, "фициентов  искажения."}}},
    // The angles of the major axes with the axes: each semi-axis with its
    // index inside the brackets, the comma after the index's ink.
    {477, 265, BlackText, {AngleSign, {RunFont::Body, 3, "("}, {SemiAxisName, 1, "a", -3},
                           {Index, 0.5, "1", 7}, {RunFont::Body, 1, ", OX) ="}}},
    {600, 265, BlackText, {AngleSign, {RunFont::Body, 3, "("}, {SemiAxisName, 1, "a", -3},
                           {Index, 0.5, "3", 7}, {RunFont::Body, 1, ", OZ) = 7"}, Degree,
                           {RunFont::Body, 2, "14'."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Body12,
                               .colour = BlackText,
                               .lines = {},
                               .blocks = Page3Title,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .runStyle = PageRuns,
                               .setLines = Page3Lines};
MORLIN_PAGE("12.3", Page3);

}  // namespace

void Text12_3Page1() { PrintPage(Page1); }

void Text12_3Page2() {
    if (PrintPage(Page2)) PrintPage(Page2Rest);
}

void Text12_3Page3() { PrintPage(Page3); }

namespace {

void IsometricStart() {
    SetCaption("    12.3  Окружность  в  аксонометрии");
    BuildScene(Iso, Isometric);
    AxesFromO(false);
    Text12_3Page1();
}

void DimetricStart() {
    BuildScene(Dim, Dimetric);
    ClearScreen();
    AxesFromO(true);
    Text12_3Page2();
}

void ObliqueStart() {
    BuildScene(Oblique, ObliqueScene);
    ClearScreen();
    AxesFromO(true);
    Text12_3Page3();
}

// clang-format off
const StepRoutine Steps[] = {
    IsometricStart, Faces, IsometricEllipses, IsometricAxesAndDots,
    DimetricStart, Faces, DimetricEllipses, DimetricAxesAndDots,
    ObliqueStart, Faces, ObliqueEllipses, ObliqueAxesAndDots,
};
// clang-format on

}  // namespace

void Illustration12_3() { RunStep(Steps); }
