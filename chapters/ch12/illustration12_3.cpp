// Illustration 12.3: the circles inscribed in the three visible faces of a
// cube, in rectangular isometry, in rectangular dimetry and in oblique
// frontal dimetry: the axes, the shaded faces, the ellipses with the
// standard axis ratios, and each ellipse's axes and conjugate diameters
// through its points of contact with the face's edges.  Points are kept in
// device pixels; the cube's edge (D) and the axes' length in design units.
#include "chapters/ch12/ch12_part2.h"
#include "kit/drawing.h"

#include <cmath>
#include <vector>

namespace {


Pt O;                       // the origin, device pixels
double AxisLength;          // the drawn axes' length, design units
double CubeEdge;            // the cube's edge, design units
Pt UnitAlongX, UnitAlongY;  // device images of one design unit along X and Y
Pt XAxisEnd, YAxisEnd, ZAxisEnd;
Pt Corner[7];
Pt E[48];  // eight points of each ellipse: 20-27 face y = D, 30-37 face x = D, 40-47 face z = D (D the edge)
// The three visible faces, four corners each (whole pixels): y = D from 0,
// x = D from 4, z = D from 8.
POINT FaceCorners[12];


enum Axo { Iso, Dim, Oblique };

// The axis directions, axis ends, the cube's corners and its faces.
void SetAxonometry(Axo a) {
    const double angle30 = Pi / 6, angle7 = Radians(7.166666666666667), angle42 = Radians(42.416666666666664);
    const double r2 = 1 / std::sqrt(2);
    Pt yAxis;  // the direction the Y axis is drawn along, device per design unit
    switch (a) {
    case Iso:
        UnitAlongX = {-std::cos(angle30) * ScaleX, std::sin(angle30) * ScaleY};
        UnitAlongY = {std::cos(angle30) * ScaleX, std::sin(angle30) * ScaleY};
        yAxis = UnitAlongY;
        break;
    case Dim:
        UnitAlongX = {-std::cos(angle7) * ScaleX, std::sin(angle7) * ScaleY};
        yAxis = {0.6 * std::cos(angle42) * ScaleX, 0.6 * std::sin(angle42) * ScaleY};
        UnitAlongY = {0.5 * std::cos(angle42) * ScaleX, 0.5 * std::sin(angle42) * ScaleY};
        break;
    case Oblique:
        UnitAlongX = {-ScaleX, 0};
        yAxis = {0.6 * ScaleX * r2, 0.6 * ScaleY * r2};
        UnitAlongY = {0.5 * ScaleX * r2, 0.5 * ScaleY * r2};
        break;
    }
    const Pt ez = {0, -ScaleY};
    XAxisEnd = {O.x + AxisLength * UnitAlongX.x, O.y + AxisLength * UnitAlongX.y};
    YAxisEnd = {O.x + AxisLength * yAxis.x, O.y + AxisLength * yAxis.y};
    ZAxisEnd = {O.x, O.y + AxisLength * ez.y};
    auto plus = [](const Pt& p, const Pt& v, double d) { return Pt{p.x + d * v.x, p.y + d * v.y}; };
    Corner[0] = plus(O, UnitAlongX, CubeEdge);
    Corner[2] = plus(O, UnitAlongY, CubeEdge);
    Corner[1] = plus(Corner[0], UnitAlongY, CubeEdge);
    Corner[3] = plus(Corner[0], ez, CubeEdge);
    Corner[4] = plus(Corner[1], ez, CubeEdge);
    Corner[5] = plus(Corner[2], ez, CubeEdge);
    Corner[6] = plus(O, ez, CubeEdge);
    static const int Faces[12] = {0, 1, 4, 3, 1, 4, 5, 2, 4, 5, 6, 3};
    for (int i = 0; i < 12; ++i) FaceCorners[i] = {Trunc(Corner[Faces[i]].x), Trunc(Corner[Faces[i]].y)};
}

void AxesFromO(bool zFirst) {
    Select(ThickPen(Black));
    if (zFirst) Line(O, ZAxisEnd);
    Line(O, XAxisEnd);
    Line(O, YAxisEnd);
    if (!zFirst) Line(O, ZAxisEnd);
}

void Faces() {
    Select(ThickPen(DarkBlue));
    FillFacesTemp(16119288, FaceCorners, {0}, 4);
    FillFacesTemp(14342877, FaceCorners, {4}, 4);
    FillFacesTemp(15132393, FaceCorners, {8}, 4);
}

// The device length of share * D laid off from the centre along slope k.
double SemiDiameterAlong(double share, double k) {
    const double a = share * CubeEdge * ScaleX, b = share * CubeEdge * ScaleY;
    return std::sqrt((1 + k * k) / (1 / (a * a) + k * k / (b * b)));
}

// The points of an ellipse's outline (whole pixels) at steps of `every`
// outline points into E.
void TakePoints(const std::vector<POINT>& outline, int first, int every, int count) {
    for (int i = 0; i < count; ++i) E[first + i * (8 / count)] = PixelPt(outline[every * i]);
}
// Two corners of the cube, by their entries in Corner.
struct CornerPair {
    int a, b;
};
// The midpoints of four edges into the odd entries of E after first.
void Midpoints(int first, const CornerPair (&edges)[4]) {
    for (int k = 0; k < 4; ++k) E[first + 1 + 2 * k] = Midpoint(Corner[edges[k].a], Corner[edges[k].b]);
}

void IsometricEllipses() {
    CubeEdge -= ScaleY;
    const double a = 0.61 * CubeEdge * ScaleX, b = 0.355 * CubeEdge * ScaleY;
    Select(ThickPen(Teal));
    const Pt centreOfFaceY = Midpoint(Corner[4], Corner[2]);
    std::vector<POINT> rim = EllipsePoints(centreOfFaceY.x, centreOfFaceY.y, a, b, Slope(Corner[1], Corner[5]), 200);
    TakePoints(rim, 20, 50, 8);
    DrawPointPath(rim);
    const Pt centreOfFaceX = Midpoint(Corner[4], Corner[0]);
    rim = EllipsePoints(centreOfFaceX.x, centreOfFaceX.y, a, b, Slope(Corner[1], Corner[3]), 200);
    DrawPointPath(rim);
    TakePoints(rim, 30, 50, 8);
    const Pt centreOfTop = Midpoint(Corner[3], Corner[5]);
    rim = EllipsePoints(centreOfTop.x, centreOfTop.y, a, b, 0, 200);
    EllipseOutline({centreOfTop.x, centreOfTop.y}, a, b);
    TakePoints(rim, 40, 50, 8);
}

void DiameterLines(int first) {
    Select(ThickPen(Red));
    Line(E[first], E[first + 4]);
    Line(E[first + 2], E[first + 6]);
}
void ConjugateLines(int first) {
    Select(ThickPen(Olive));
    Line(E[first + 1], E[first + 5]);
    Line(E[first + 3], E[first + 7]);
}
void DotRange(int from, int to) {
    for (int i = from; i <= to; ++i) Dot(E[i], FloatScaled{3});
}

void IsometricAxesAndDots() {
    for (int g : {20, 30, 40}) DiameterLines(g);
    for (int g : {20, 30, 40}) ConjugateLines(g);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    // On the edges two faces share, E37, E41 and E43 fall within a pixel on
    // E25, E27 and E35: they get no dot of their own.
    struct Moved {
        int i;
        double dx, dy;
    };
    static const Moved Shift[] = {{21, 1, 0}, {22, 1, 1}, {23, 0, 2}, {25, -1, 1}, {33, -1, 0}};
    for (int i = 20; i <= 27; ++i) {
        Pt p = E[i];
        for (const Moved& m : Shift)
            if (m.i == i) p = {p.x + m.dx * ScaleX, p.y + m.dy * ScaleY};
        Dot(p, FloatScaled{3});
    }
    for (int i = 30; i <= 36; ++i) Dot(i == 33 ? Pt{E[i].x - ScaleX, E[i].y} : E[i], FloatScaled{3});
    Dot(E[40], FloatScaled{3});
    Dot(E[42], FloatScaled{3});
    DotRange(44, 47);
}

void DimetricEllipses() {
    CubeEdge -= 2 * ScaleY;
    Select(ThickPen(Teal));
    const double kY = Slope(O, YAxisEnd), kX = Slope(O, XAxisEnd);
    const Pt centreOfFaceY = Midpoint(Corner[4], Corner[2]);
    std::vector<POINT> rim = EllipsePoints(centreOfFaceY.x, centreOfFaceY.y, 0.53 * CubeEdge * ScaleX,
                                           0.475 * CubeEdge * ScaleY, -1 / kY, 200);
    TakePoints(rim, 20, 100, 4);
    Midpoints(20, {{2, 5}, {1, 2}, {1, 4}, {4, 5}});
    DrawPointPath(rim);
    const Pt centreOfFaceX = Midpoint(Corner[4], Corner[0]);
    rim = EllipsePoints(centreOfFaceX.x, centreOfFaceX.y, SemiDiameterAlong(0.53, -1 / kX),
                        SemiDiameterAlong(0.175, kX), -1 / kX, 200);
    TakePoints(rim, 30, 100, 4);
    Midpoints(30, {{0, 3}, {0, 1}, {1, 4}, {3, 4}});
    DrawPointPath(rim);
    const Pt centreOfTop = Midpoint(Corner[3], Corner[5]);
    rim = EllipsePoints(centreOfTop.x, centreOfTop.y, 0.53 * CubeEdge * ScaleX, 0.175 * CubeEdge * ScaleY, 0, 200);
    TakePoints(rim, 40, 100, 4);
    Midpoints(40, {{3, 6}, {3, 4}, {4, 5}, {5, 6}});
    EllipseOutline({centreOfTop.x, centreOfTop.y}, (0.53 * CubeEdge + 1) * ScaleX, 0.178 * CubeEdge * ScaleY);
}

void DimetricAxesAndDots() {
    for (int g : {20, 30, 40}) DiameterLines(g);
    for (int g : {20, 30, 40}) ConjugateLines(g);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    DotRange(20, 27);
    DotRange(30, 37);
    DotRange(40, 47);
}

void ObliqueEllipses() {
    CubeEdge -= 2 * ScaleY;
    Select(ThickPen(Teal));
    const double k1 = std::tan(Radians(7)), k2 = std::tan(Radians(83));
    const Pt centreOfFaceY = Midpoint(Corner[4], Corner[2]);
    EllipseOutline({centreOfFaceY.x, centreOfFaceY.y}, (0.5 * CubeEdge + 1) * ScaleX, (0.5 * CubeEdge + 1) * ScaleY);
    const Pt centreOfTop = {(Corner[3].x + Corner[5].x) / 2, (Corner[3].y + Corner[4].y) / 2};
    std::vector<POINT> rim = EllipsePoints(centreOfTop.x, centreOfTop.y, SemiDiameterAlong(0.535, k1),
                                           SemiDiameterAlong(0.165, -1 / k1), k1, 200);
    TakePoints(rim, 40, 100, 4);
    Midpoints(40, {{3, 6}, {3, 4}, {4, 5}, {5, 6}});
    DrawPointPath(rim);
    const Pt centreOfFaceX = Midpoint(Corner[3], Corner[1]);
    rim = EllipsePoints(centreOfFaceX.x, centreOfFaceX.y, SemiDiameterAlong(0.535, k2),
                        SemiDiameterAlong(0.165, -1 / k2), k2, 200);
    TakePoints(rim, 30, 100, 4);
    Midpoints(30, {{0, 3}, {0, 1}, {1, 4}, {3, 4}});
    DrawPointPath(rim);
}

void ObliqueAxesAndDots() {
    Select(ThickPen(Red));
    Line(E[30], E[34]);
    Line(E[32], E[36]);
    Line(E[40], E[44]);
    Line({E[42].x + 1, E[42].y}, {E[46].x + 1, E[46].y});
    ConjugateLines(30);
    ConjugateLines(40);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    DotRange(30, 37);
    DotRange(40, 47);
}

// ------------------------------------------------------------ text pages
// The fonts of the pages' marks and pieces: N the body, I italic, S the
// subscripts' size, upright.
PageFont Font(char f) {
    switch (f) {
    case 'I': return {ScaledFontHeight(23), Times, Italic};
    case 'S': return {ScaledFontHeight(16), Times, Regular};
    default: return {Body12.Pixels(), Times, Regular};
    }
}
double LineX(double x, double shift) { return x * ScaleX + shift; }

void Perp(double x, double y, double shift) {
    Select(ThinPen(Black));
    DrawPerpSign(float(LineX(x, shift)), float(y * ScaleY), float(14 * ScaleY));
}
void Angle(double x, double y) {
    Select(ThinPen(Black));
    DrawAngleSign(float(x * ScaleX), float(y * ScaleY), float(18 * ScaleY));
}

// The three letters a (or b) with their subscripts 1, 2, 3, each at its own
// place, with the perpendicularity signs and the axes they stand across.
// The design places of a row's three pieces: their x each, their y.
struct RowPlaces {
    const double* x;
    double y;
};
void PerpendicularRow(RowPlaces letters, RowPlaces signs, RowPlaces axes, double shift) {
    const double* ax = letters.x;
    const double y = letters.y;
    const double *signX = signs.x, *axisX = axes.x;
    const double signY = signs.y, axisY = axes.y;
    static const char* const Digits[3] = {"1", "2", "3"};
    static const char* const Axis[3] = {"OZ ,", "OY ,", "OX"};
    for (int i = 0; i < 3; ++i) {
        const double x = LineX(ax[i], shift);
        PrintPiece(Font('I'), x, y * ScaleY, "a");
        SubscriptsAfterEach({Font('I'), x, "a"}, "a", Font('S'), {Digits[i]}, (y + 10) * ScaleY);
        Perp(signX[i], signY, shift);
        PrintPiece(Font('N'), LineX(axisX[i], shift), axisY * ScaleY, Axis[i]);
    }
}

// Pages 1 and 3 as lines of runs: a value after an "=" follows the ink of
// the formula, seven units clear.
constexpr RunFonts PageRuns = {.italic = 23, .touchGap = 7};

const RunLine Page1Lines[] = {
    {495, 55, BlackText, {{RunFont::Body, "Угол между осями равен 120 ."}}},
    {495, 78, BlackText, {{RunFont::Body, "Коэффициент приведения  k = 1.22."}}},
    {495, 101, BlackText, {{RunFont::Body, "Коэффициенты искажения вдоль осей"}}},
    {580, 124, BlackText, {{RunFont::Body, "k   =  k   =  k   =  1."}}},
    {510, 147, BlackText, {{RunFont::Body, "Окружности  радиуса   R,  лежащие"}}},
    {495, 170, BlackText, {{RunFont::Body, "в плоскостях уровня,  видны  как  эл-"}}},
    {495, 193, BlackText, {{RunFont::Body, "липсы,  большие полуоси которых"}}},
    {560, 216, BlackText, {{RunFont::Italic, "a   =  a   =  a   ="}, {RunFont::Body, "1.22 R,"}}},
    {495, 266, BlackText, {{RunFont::Body, "и малые полуоси"}}},
    {560, 289, BlackText, {{RunFont::Italic, "b   =  b   =  b   ="}, {RunFont::Body, "0.71 R."}}},
    {510, 312, BlackText, {{RunFont::Body, "При  этом  размеры эллипсов вдоль"}}},
    {495, 335, BlackText, {{RunFont::Body, "координатных  осей  равны  диаметру"}}},
    {495, 358, BlackText, {{RunFont::Body, "исходной  окружности."}}},
};
const PageDescription Page1 = {.height = Body12,
                               .colour = BlackText,
                               .lines = {},
                               .shift = {-10, 0, 0, 0, -10},
                               .title = {520, 25, "Прямоугольная изометрия", 23, BlueText},
                               .flow = Page1Lines,
                               .flowFonts = PageRuns,
                               .flowShifted = true};
MORLIN_PAGE("12.3", Page1);

// Page 2 in two parts: between them the formula of the minor axes goes
// on by measure, its second half one unit after the first value.
const TextLine Page2Titles[] = {{495, 7, "Прямоугольная фронтальная"}, {585, 27, "диметрия"}};
const PageBlock Page2Title[] = {{FixedHeight(23), BlueText, Page2Titles}};
const RunLine Page2Lines[] = {
    {445, 55, BlackText, {{RunFont::Body, "Углы  между  осями"}}},
    {520, 78, BlackText, {{RunFont::Body, "  97  10 ', 131  25 ', 131  25 '."}}},
    {465, 101, BlackText, {{RunFont::Body, "Коэффициент приведения  k = 1.06."}}},
    {465, 124, BlackText, {{RunFont::Body, "Коэффициенты искажения вдоль осей"}}},
    {530, 147, BlackText, {{RunFont::Body, "k   =  k   =  1,"}}},
    {645, 147, BlackText, {{RunFont::Body, "k   =  0.5."}}},
    {480, 170, BlackText, {{RunFont::Body, "Окружности  радиуса   R,  лежащие"}}},
    {465, 193, BlackText, {{RunFont::Body, "в плоскостях уровня,  видны  как  эл-"}}},
    {465, 216, BlackText, {{RunFont::Body, "липсы,  большие полуоси которых"}}},
    {530, 239, BlackText, {{RunFont::Italic, "a   =  a   =  a   ="}, {RunFont::Body, "1.06 R,", LineColour, 3}}},
    {465, 289, BlackText, {{RunFont::Body, "и малые полуоси"}}},
    {490, 312, BlackText, {{RunFont::Italic, "b   ="}, {RunFont::Body, "0.95 R"}}},
};
const PageDescription Page2 =
    {.height = Body12, .colour = BlackText, .lines = {}, .runs = Page2Title, .flow = Page2Lines, .flowFonts = PageRuns};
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
const RunLine Page3Lines[] = {
    {475, 55, BlackText, {{RunFont::Body, "Углы  между  осями  90  , 135  , 135  ."}}},
    {475, 101, BlackText, {{RunFont::Body, "Коэффициенты искажения вдоль осей"}}},
    {530, 124, BlackText, {{RunFont::Body, "k   =  k   =  1,"}}},
    {645, 124, BlackText, {{RunFont::Body, "k   =  0.5."}}},
    {490, 147, BlackText, {{RunFont::Body, "Фронтальные   окружности   видны"}}},
    {475, 170, BlackText, {{RunFont::Body, "без   искажения.   Горизонтальные   и"}}},
    {475, 193, BlackText, {{RunFont::Body, "профильные  окружности  видны  как"}}},
    {475, 216, BlackText, {{RunFont::Body, "эллипсы,  большие  полуоси  которых"}}},
    {540, 239, BlackText, {{RunFont::Italic, "a   =  a   ="}, {RunFont::Body, "1.07 R,", LineColour, 2}}},
    {475, 289, BlackText, {{RunFont::Body, "и малые полуоси"}}},
    {540, 312, BlackText, {{RunFont::Italic, "b   =  b   ="}, {RunFont::Body, "0.33 R."}}},
    {490, 337, BlackText, {{RunFont::Body, "При  этом  размеры  эллипсов вдоль"}}},
    {475, 360, BlackText, {{RunFont::Body, "координатных  осей  равны   диаметру"}}},
    {475, 383, BlackText, {{RunFont::Body, "исходной  окружности с учётом  коэф-"}}},
    {475, 406, BlackText, {{RunFont::Body, "фициентов  искажения."}}},
};
// The angles of the major axes with the axes: each semi-axis with its
// index inside the brackets, the comma after the index's ink.
constexpr SetFont SemiAxisName = SetFont(FixedHeight(23), Times, Italic);
constexpr SetFont SemiAxisIndex = SetFont(FixedHeight(16), Times, Regular);
// clang-format off
const SetLine Page3Angles[] = {
    {499, 499, 265, BlackText, {{RunFont::Body, 0, "("}, {SemiAxisName, 1, "a", -3}, {SemiAxisIndex, 0.5, "1", 7},
                                {RunFont::Body, 1, ", OX ) ="}}},
    {622, 622, 265, BlackText, {{RunFont::Body, 0, "("}, {SemiAxisName, 1, "a", -3}, {SemiAxisIndex, 0.5, "3", 7},
                                {RunFont::Body, 1, ", OZ ) = 7  14'."}, DegreeRing(4, 5, 10)}},
};
// clang-format on
const PageDescription Page3 = {.height = Body12,
                               .colour = BlackText,
                               .lines = {},
                               .runs = Page3Title,
                               .flow = Page3Lines,
                               .flowFonts = PageRuns,
                               .setLines = Page3Angles};
MORLIN_PAGE("12.3", Page3);

// The subscripts after the letters of the first run of a line of runs, the
// degree ring after a number in it; shift is the line's shift.
PageFont FontOfRun(const PageRun& run) { return Font(run.font == RunFont::Italic ? 'I' : 'N'); }
void Subs(const PageDescription& page, const RunLine& line, const char* letter, std::initializer_list<const char*> subs,
          double y, double shift = 0) {
    const PageRun& run = *line.runs.begin();
    const double x = PageTextX(page, line.x, line.y) + shift;
    SubscriptsAfterEach({FontOfRun(run), x, run.text}, letter, Font('S'), subs, y * ScaleY);
}
void DegreeRingOfLine(const RunLine& line, const char* number, double shift = 0) {
    const PageRun& run = *line.runs.begin();
    DegreeRingAfter(FontOfRun(run), LineX(line.x, shift), run.text, number, line.y);
}

}  // namespace

void Text12_3Page1() {
    if (!PrintPage(Page1)) return;
    const double s = Page1.shift.Pixels();
    DegreeRingOfLine(Page1Lines[0], "120", s);
    Subs(Page1, Page1Lines[3], "k", {"x", "y", "z"}, 130, s);
    Subs(Page1, Page1Lines[7], "a", {"1", "2", "3"}, 226, s);
    Subs(Page1, Page1Lines[9], "b", {"1", "2", "3"}, 299, s);
    static const double AX[3] = {540, 630, 720}, SX[3] = {565, 655, 745}, OX[3] = {584, 674, 764};
    PerpendicularRow({AX, 239}, {SX, 257}, {OX, 242}, s);
}

void Text12_3Page2() {
    if (!PrintPage(Page2)) return;
    // The minor axes' formula: "0.95 R" followed the "=" of "b ="; then
    // ", b = b =" one unit after it and "0.35 R." seven after that.
    const RunLine& minor = Page2Lines[11];
    const char* b2 = minor.runs.begin()[0].text;
    const char* value = minor.runs.begin()[1].text;
    const char* b13 = ",  b   =  b   =";
    const double b2X = LineX(minor.x, 0);
    const double valueX = TextInk(Font('I'), b2X, b2).right + 7 * Sx() - TextInk(Font('N'), 0, value).left;
    const double b13X = PieceAfterText(Font('N'), valueX, value, "=", Font('I'), b13, Sy(312), 1);
    PieceAfterText(Font('I'), b13X, b13, "=", Font('N'), "0.35 R.", Sy(312), 7);
    PrintPage(Page2Rest);
    DegreeRingOfLine(Page2Lines[1], "97");
    DegreeRingOfLine(Page2Lines[1], "97  10 ', 131");
    DegreeRingOfLine(Page2Lines[1], "97  10 ', 131  25 ', 131");
    Subs(Page2, Page2Lines[4], "k", {"x", "z"}, 153);
    Subs(Page2, Page2Lines[5], "k", {"y"}, 153);
    Subs(Page2, Page2Lines[9], "a", {"1", "2", "3"}, 249);
    Subs(Page2, Page2Lines[11], "b", {"2"}, 322);
    SubscriptsAfterEach({Font('I'), b13X, b13}, "b", Font('S'), {"1", "3"}, Sy(322));
    static const double AX[3] = {510, 600, 690}, SX[3] = {535, 625, 715}, OX[3] = {554, 644, 734};
    PerpendicularRow({AX, 262}, {SX, 280}, {OX, 265}, 0);
}

void Text12_3Page3() {
    if (!PrintPage(Page3)) return;
    DegreeRingOfLine(Page3Lines[0], "90");
    DegreeRingOfLine(Page3Lines[0], "90  , 135");
    DegreeRingOfLine(Page3Lines[0], "90  , 135  , 135");
    Subs(Page3, Page3Lines[2], "k", {"x", "z"}, 130);
    Subs(Page3, Page3Lines[3], "k", {"y"}, 130);
    Subs(Page3, Page3Lines[8], "a", {"1", "3"}, 249);
    Subs(Page3, Page3Lines[10], "b", {"1", "3"}, 322);
    Angle(495, 280);
    Angle(618, 280);
}

namespace {

void IsometricStart() {
    SetCaption("    12.3  Окружность  в  аксонометрии");
    O = {253 * ScaleX, 290 * ScaleY};
    AxisLength = 285;
    CubeEdge = 250;
    SetAxonometry(Iso);
    AxesFromO(false);
    Text12_3Page1();
}

void DimetricStart() {
    O = {340 * ScaleX, O.y + 40 * ScaleY};
    AxisLength += 30 * ScaleY;
    CubeEdge += 10 * ScaleY;
    SetAxonometry(Dim);
    ClearScreen();
    AxesFromO(true);
    Text12_3Page2();
}

void ObliqueStart() {
    O.x += 20 * ScaleX;
    SetAxonometry(Oblique);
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
