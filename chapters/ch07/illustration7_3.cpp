// Illustration 7.3: two constructions of the ellipse.  First point by point
// from two concentric circles: the perpendicular from A on the large circle
// to the major axis and the one from B on the small circle to it meet in the
// point (a cos f, b sin f); twenty points, four presses each (steps 2 to 5
// run twenty times).  Then the
// parallel projection of a circle inscribed in a square: the square becomes
// a parallelogram, and chords parallel to the square's sides are carried
// into it with their proportions, by way of an auxiliary segment C'P.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"

#include <array>
#include <cmath>

short EllipsePointCount = 0;

namespace {

// First construction: the centre, the radii, the angle, the current A and B.
double Ox, Oy, RadiusOfLargeCircle, RadiusOfSmallCircle, Theta;
Pt PointA, PointB, LabelA;
// "B"'s label of point k stands at O plus a fixed offset.
// clang-format off
const double LabelBOffsets[20][2] = {
    {93, -28},  {84, -55},   {70, -76},  {49, -92},  {25, -103}, {-16, -107}, {-58, -93},
    {-77, -76}, {-92, -55},  {-101, -28}, {-101, 10}, {-92, 35},  {-77, 57},   {-57, 74},
    {-16, 90},  {25, 86},    {49, 74},   {70, 57},   {84, 35},   {93, 12},
};
// clang-format on
// Where "B" of each point stands, and the points built, in whole pixels.
std::array<POINT, 20> LabelBAt;
std::array<POINT, 20> BuiltPoints;

// Second construction.
double HalfSide, SquareX, SquareY;  // half side and centre of the square
// The parallelogram A'B'C'D' the square projects to, and its centre O'.
Pt AImage, BImage, CImage, DImage, Touch1, Touch2, Touch3, Touch4, OImage, P, M;
double SlopeAB, SlopeAD, SlopeCP, SlopePD;
// Points on C'P, on D'C' and on A'B', and the ellipse points, of each family.
Pt PointsOnCP[2][2], PointsOnDC[2][2], PointsOnAB[2][2], Family[2][4];

void ConcentricCircles() {
    Select(ThickPen(DarkBlue));
    EllipseOutline({Ox, Oy}, RadiusOfLargeCircle);
    EllipseOutline({Ox, Oy}, RadiusOfSmallCircle);
    Select(DashDotPen(Black));
    DrawLine(Ox - RadiusOfLargeCircle - 30 * ScaleX, Oy, Ox + RadiusOfLargeCircle + 30 * ScaleX, Oy);
    DrawLine(Ox, Oy - RadiusOfLargeCircle - 30 * ScaleY, Ox, Oy + RadiusOfLargeCircle + 30 * ScaleY);
}

void AxisEnds() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot({Ox + RadiusOfLargeCircle, Oy}, FloatScaled{3});
    Dot({Ox, Oy - RadiusOfSmallCircle}, FloatScaled{3});
    Dot({Ox - RadiusOfLargeCircle, Oy}, FloatScaled{3});
    Dot({Ox, Oy + RadiusOfSmallCircle}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(16, Times, Regular,
           {{Ox + RadiusOfLargeCircle, Oy, 6, -21, "1"},
            {Ox, Oy - RadiusOfSmallCircle, 8, -21, "2"},
            {Ox - RadiusOfLargeCircle, Oy, -14, -21, "3"},
            {Ox, Oy + RadiusOfSmallCircle, 8, 3, "4"}});
}

void CentreLabel(bool right) {
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {{Ox, Oy, right ? 5.0 : -15.0, right ? -20.0 : 2.0, "O"}});
}

// The two points on C'P at the distance w from M, carried to D'C' along
// PD' and on to A'B' along A'D'.
void CarryFamily(int f, double w) {
    const Crossings cpCrossings = PointsAlong(M, SlopeCP, w);
    PointsOnCP[f][0] = {cpCrossings.a.x, cpCrossings.a.y};
    PointsOnCP[f][1] = {cpCrossings.b.x, cpCrossings.b.y};
    for (int j = 0; j < 2; ++j) {
        PointsOnDC[f][j] = Meet(PointsOnCP[f][j], SlopePD, DImage, SlopeAB);
        PointsOnAB[f][j] = Meet(PointsOnDC[f][j], SlopeAD, AImage, SlopeAB);
    }
}

// The ellipse points of a family: the lines of slope k_AD through the points
// on D'C' meet the chord images through the points at t and 1 - t of A'D'.
void FamilyPoints(int f, double t) {
    const Pt upper = PointAt(AImage, DImage, t), lower = PointAt(AImage, DImage, 1 - t);
    Family[f][0] = Meet(PointsOnDC[f][0], SlopeAD, upper, SlopeAB);
    Family[f][1] = Meet(PointsOnDC[f][1], SlopeAD, upper, SlopeAB);
    Family[f][2] = Meet(PointsOnDC[f][0], SlopeAD, lower, SlopeAB);
    Family[f][3] = Meet(PointsOnDC[f][1], SlopeAD, lower, SlopeAB);
}

void DrawFamilyLinks(int f) {
    Select(ThinPen(Red));
    for (int j = 0; j < 2; ++j) Line(PointsOnDC[f][j], PointsOnAB[f][j]);
    Select(ColorBrush(White));
    for (int j = 0; j < 2; ++j) {
        Dot(PointsOnDC[f][j], FloatScaled{3});
        Dot(PointsOnAB[f][j], FloatScaled{3});
    }
    Select(ColorBrush(Red));
    for (const Pt& p : Family[f]) Dot(p, FloatScaled{3});
}


// The four arcs of the ellipse inscribed in A'B'C'D', 41 points each, from
// the touching points on A'D' and B'C' to those on A'B' and C'D'.
void FourArcEllipse() {
    constexpr int N = 40;
    std::array<POINT, N + 1> arcs[4];
    const Pt half = {(Touch1.x - Touch2.x) / (2 * N), (Touch1.y - Touch2.y) / (2 * N)};
    for (int i = 1; i < N; ++i) {
        const double h = i * HalfSide / N;
        const double w = ClampedRoot(HalfSide * HalfSide - h * h);
        const Crossings levelCrossings = PointsAlong(M, SlopeCP, w);
        const Pt qa = Meet({levelCrossings.a.x, levelCrossings.a.y}, SlopePD, CImage, SlopeAB);
        const Pt qb = Meet({levelCrossings.b.x, levelCrossings.b.y}, SlopePD, CImage, SlopeAB);
        const Pt u = {OImage.x + i * half.x, OImage.y + i * half.y};
        const Pt v = {OImage.x - i * half.x, OImage.y - i * half.y};
        arcs[0][i] = PixelPoint(Meet(qb, SlopeAD, u, SlopeAB));
        arcs[1][i] = PixelPoint(Meet(qb, SlopeAD, v, SlopeAB));
        arcs[2][i] = PixelPoint(Meet(qa, SlopeAD, u, SlopeAB));
        arcs[3][i] = PixelPoint(Meet(qa, SlopeAD, v, SlopeAB));
    }
    arcs[0][0] = PixelPoint(Touch4);
    arcs[1][0] = PixelPoint(Touch4);
    arcs[2][0] = PixelPoint(Touch3);
    arcs[3][0] = PixelPoint(Touch3);
    arcs[0][N] = PixelPoint(Touch1);
    arcs[1][N] = PixelPoint(Touch2);
    arcs[2][N] = PixelPoint(Touch1);
    arcs[3][N] = PixelPoint(Touch2);
    Select(ThickPen(DarkBlue));
    for (const auto& arc : arcs) DrawPointPath(arc);
}

// ------------------------------------------------------------ text pages
const TextLine Page1Heading[] = {{530, 280, "Уравнение эллипса"}};
const TextLine Page1Lines[] = {
    {475, 357, "Для  построения  эллипса  строим   две"},
    {475, 403, "Проводим  радиус-вектор  OA.  Из"},
    {450, 426, "точки A опускаем перпендикуляр на ось X,"},
    {450, 449, "а из точки B — перпендикуляр на первый"},
    {450, 472, "перпендикуляр."},
    {475, 495, "Так  получаем  точки  эллипса"},
};
const TextLine Page1Formulas[] = {
    {560, 305, "x = a cos f  ,"},
    {560, 330, "y = b sin f  ."},
    {560, 520, "( a cos f  , b sin f  ) ."},
};
const TextLine Page2Lines[] = {
    {40, 315, "При проецировании часто  возникает  ситуация,  когда"},
    {20, 335, "полуоси эллипса не заданы. Квадрат ABCD, описанный"},
    {20, 355, "около окружности, при параллельном проецировании"},
    {20, 375, "переходит в параллелограмм A'B'C'D'."},
    {40, 395, "Проекцию окружности — эллипс, вписанный в парал-"},
    {20, 415, "лелограмм A'B'C'D', строят, исходя из сохранения"},
    {20, 435, "параллельности прямых и пропорций отрезков:"},
    {20, 455, "точки касания лежат в серединах сторон."},
    {40, 475, "Промежуточные точки находят, проводя в квадрате"},
    {20, 495, "прямые, параллельные его сторонам, и воспроизводя"},
    {20, 515, "их точки пересечения с окружностью внутри парал-"},
    {20, 535, "лелограмма, как показано на рисунке."},
};

// The radii's line: each blue italic name a word space after the words
// before it, the words after it a word space after its ink.
constexpr SetFont RadiusName = {FixedHeight(23), Times, Italic};
// clang-format off
const SetLine Page1Radii[] = {
    {450, 450, 380, BlackText, {{RunFont::Body, 0, "окружности - радиуса"},
                                {RadiusName, 5, "a", -1, BlueText},
                                {RunFont::Body, 5, "и радиуса"},
                                {RadiusName, 5, "b .", -1, BlueText}}},
};
// clang-format on

// The heading and the body, then the formulas in blue and the radii's line;
// the page leaves black selected for the labels after it.
const PageBlock Page1Runs[] = {{FixedHeight(23), BlueText, Page1Formulas, Times, Italic}};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .runs = Page1Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = BlackText,
                               .setLines = Page1Radii};
MORLIN_PAGE("7.3", Page1);
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("7.3", Page2);

}  // namespace

void Text7_3Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(Black));
    DrawLine(545 * ScaleX, 305 * ScaleY, 545 * ScaleX, 355 * ScaleY);
}

void Text7_3Page2() { PrintPage(Page2); }

namespace {

// The factors sqrt(3) / 2 and sqrt(7) / 4 the steps take of the square's size.
const double HalfRootOfThree = std::sqrt(3.0) / 2, QuarterRootOfSeven = std::sqrt(7.0) / 4;

void ConcentricCirclesOfTheAxes() {
    SetCaption("    7.3  Построение  эллипса");
    Ox = 240 * ScaleX;
    Oy = 250 * ScaleY;
    RadiusOfLargeCircle = 205 * ScaleX;
    RadiusOfSmallCircle = 110 * ScaleY;
    Theta = -Pi / 60;
    EllipsePointCount = 0;
    for (int k = 0; k < 20; ++k) {
        LabelBAt[k] = {Trunc(Ox + LabelBOffsets[k][0] * ScaleX), Trunc(Oy + LabelBOffsets[k][1] * ScaleY)};
    }
    ConcentricCircles();
    CentreLabel(false);
    Text7_3Page1();
}

void RayAtTheNextAngle() {
    Theta += -Pi / 12;
    PointA = {Ox + RadiusOfLargeCircle * std::cos(Theta), Oy + RadiusOfLargeCircle * std::sin(Theta)};
    PointB = {Ox + RadiusOfSmallCircle * std::cos(Theta), Oy + RadiusOfSmallCircle * std::sin(Theta)};
    LabelA = {Ox + (RadiusOfLargeCircle + 15 * ScaleX) * std::cos(Theta),
              Oy + (RadiusOfLargeCircle + 15 * ScaleY) * std::sin(Theta)};
    Select(ThickPen(Teal));
    DrawLine(Ox, Oy, PointA.x, PointA.y);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(PointA, FloatScaled{3});
    Dot(PointB, FloatScaled{3});
    const int k = EllipsePointCount;
    Labels(19, Times, Italic,
           {{LabelA.x, LabelA.y, -7, -9, "A"},
            {static_cast<double>(LabelBAt[k].x), static_cast<double>(LabelBAt[k].y), 0, 0, "B"}});
}

void VerticalFromA() {
    Select(ThickPen(Teal));
    DrawLine(PointA.x, PointA.y, PointA.x, Oy);
    Select(ThinPen(Red));
    Dot(PointA, FloatScaled{3});
}

void HorizontalFromB() {
    Select(ThickPen(Teal));
    DrawLine(PointB.x, PointB.y, PointA.x, PointB.y);
    Select(ThinPen(Red));
    Dot(PointB, FloatScaled{3});
    Select(ColorBrush(Red));
    Dot({PointA.x, PointB.y}, FloatScaled{3});
}

void EllipsePointBuilt() {
    const int k = EllipsePointCount;
    BuiltPoints[k] = PixelPoint({PointA.x, PointB.y});
    ClearScreen();
    ConcentricCircles();
    AxisEnds();
    for (int j = 0; j <= k; ++j) DrawCircle(BuiltPoints[j].x, BuiltPoints[j].y, 3 * ScaleY);
    CentreLabel(k >= 9);
    Text7_3Page1();
    ++EllipsePointCount;
    if (EllipsePointCount == 5) Theta = Radians(-87);
    if (EllipsePointCount == 10) Theta = Radians(-183);
    if (EllipsePointCount == 15) Theta = Radians(-267);
    if (EllipsePointCount < 20) GoToStep(2);
}

void EllipseThroughThePoints() {
    Select(ThickPen(DarkBlue));
    DrawArc(CurveBox::AboutDevice({Ox, Oy}, RadiusOfLargeCircle, RadiusOfSmallCircle), {Ox + RadiusOfLargeCircle, Oy},
            {Ox + RadiusOfLargeCircle, Oy});
    Select(ThinPen(Red));
    for (const POINT& p : BuiltPoints) DrawCircle(p.x, p.y, 3 * ScaleY);
    Dot({Ox + RadiusOfLargeCircle, Oy}, FloatScaled{3});
    Dot({Ox, Oy - RadiusOfSmallCircle}, FloatScaled{3});
    Dot({Ox - RadiusOfLargeCircle, Oy}, FloatScaled{3});
    Dot({Ox, Oy + RadiusOfSmallCircle}, FloatScaled{3});
}

void SquareAndItsImage() {
    SquareX = 190 * ScaleX;
    SquareY = 170 * ScaleY;
    HalfSide = 115 * ScaleY;
    AImage = {410 * ScaleX, SquareY - HalfSide + 20 * ScaleY};
    BImage = {AImage.x + 300 * ScaleX, AImage.y - 30 * ScaleY};
    DImage = {AImage.x + 50 * ScaleX, AImage.y + 160 * ScaleY};
    CImage = {BImage.x + 50 * ScaleX, BImage.y + 160 * ScaleY};
    ClearScreen();
    Select(ThickPen(Teal));
    Path({{SquareX - HalfSide, SquareY - HalfSide},
          {SquareX + HalfSide, SquareY - HalfSide},
          {SquareX + HalfSide, SquareY + HalfSide},
          {SquareX - HalfSide, SquareY + HalfSide},
          {SquareX - HalfSide, SquareY - HalfSide}});
    Path({AImage, BImage, CImage, DImage, AImage});
    Select(ThickPen(DarkBlue));
    EllipseOutline({SquareX, SquareY}, HalfSide);
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{SquareX - HalfSide, SquareY - HalfSide, -18, -10, "A"},
            {SquareX + HalfSide, SquareY - HalfSide, 7, -10, "B"},
            {SquareX + HalfSide, SquareY + HalfSide, 7, -10, "C"},
            {SquareX - HalfSide, SquareY + HalfSide, -19, -10, "D"},
            {AImage.x, AImage.y, -20, -10, "A'"},
            {BImage.x, BImage.y, 8, -10, "B'"},
            {CImage.x, CImage.y, 7, -10, "C'"},
            {DImage.x, DImage.y, -25, -10, "D'"}});
    Text7_3Page2();
}

void TouchPoints() {
    Touch1 = Midpoint(AImage, BImage);
    Touch2 = Midpoint(DImage, CImage);
    Touch3 = Midpoint(AImage, DImage);
    Touch4 = Midpoint(BImage, CImage);
    OImage = Midpoint(AImage, CImage);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (Pt p : {Pt{SquareX, SquareY - HalfSide}, Pt{SquareX, SquareY + HalfSide}, Pt{SquareX - HalfSide, SquareY},
                 Pt{SquareX + HalfSide, SquareY}, Touch1, Touch2, Touch3, Touch4})
        Dot(p, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(19, Times, Regular,
           {{SquareX, SquareY - HalfSide, -5, -22, "1"},
            {SquareX, SquareY + HalfSide, -5, 4, "2"},
            {SquareX - HalfSide, SquareY, -15, -10, "3"},
            {SquareX + HalfSide, SquareY, 6, -10, "4"},
            {Touch1.x, Touch1.y, -5, -22, "1'"},
            {Touch2.x, Touch2.y, -5, 4, "2'"},
            {Touch3.x, Touch3.y, -20, -8, "3'"},
            {Touch4.x, Touch4.y, 8, -14, "4'"}});
}

void QuarterLines() {
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (double t : {0.25, 0.75}) {
        const double y = SquareY - HalfSide + 2 * t * HalfSide;
        DrawLine(SquareX - HalfSide, y, SquareX + HalfSide, y);
        Line(PointAt(AImage, DImage, t), PointAt(BImage, CImage, t));
    }
    for (double t : {0.25, 0.75}) {
        Dot({SquareX - HalfSide, SquareY - HalfSide + 2 * t * HalfSide}, FloatScaled{3});
        Dot({SquareX + HalfSide, SquareY - HalfSide + 2 * t * HalfSide}, FloatScaled{3});
        Dot(PointAt(AImage, DImage, t), FloatScaled{3});
        Dot(PointAt(BImage, CImage, t), FloatScaled{3});
    }
    Select(ColorBrush(Red));
    for (double sy : {-0.5, 0.5})
        for (double sx : {-HalfRootOfThree, HalfRootOfThree})
            Dot({SquareX + sx * HalfSide, SquareY + sy * HalfSide}, FloatScaled{3});
    Select(ThinPen(Black));
    Tick({SquareX - HalfSide, SquareY - 0.75 * HalfSide}, FloatScaled{-5}, FloatScaled{3}, FloatScaled{5},
         FloatScaled{-3});
    Tick({SquareX - HalfSide, SquareY - 0.35 * HalfSide}, FloatScaled{-5}, FloatScaled{3}, FloatScaled{5},
         FloatScaled{-3});
    Tick(PointAt(AImage, Touch3, 0.25), FloatScaled{-5}, FloatScaled{3}, FloatScaled{5}, FloatScaled{-3});
    Tick(PointAt(AImage, Touch3, 0.65), FloatScaled{-5}, FloatScaled{3}, FloatScaled{5}, FloatScaled{-3});
}

void LinesAtRootOfThree() {
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (double sx : {-HalfRootOfThree, HalfRootOfThree})
        DrawLine(SquareX + sx * HalfSide, SquareY - HalfSide, SquareX + sx * HalfSide, SquareY + HalfSide);
    for (double sx : {-HalfRootOfThree, HalfRootOfThree}) {
        Dot({SquareX + sx * HalfSide, SquareY - HalfSide}, FloatScaled{3});
        Dot({SquareX + sx * HalfSide, SquareY + HalfSide}, FloatScaled{3});
    }
}

void LineCP() {
    const Pt aim = {DImage.x + 100 * ScaleX, DImage.y + 250 * ScaleY};
    SlopeCP = Slope(CImage, aim);
    const Crossings pCrossings = PointsAlong(CImage, SlopeCP, 2 * HalfSide);
    P = {pCrossings.a.x, pCrossings.a.y};
    M = Midpoint(CImage, P);
    Select(ThickPen(Teal));
    Line(CImage, P);
}

void LinePD() {
    Select(ThinPen(Purple));
    Line(P, DImage);
}

void FirstFamilyCarried() {
    SlopePD = Slope(P, DImage);
    SlopeAB = Slope(AImage, BImage);
    SlopeAD = Slope(AImage, DImage);
    CarryFamily(0, HalfRootOfThree * HalfSide);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(PointsOnCP[0][0], FloatScaled{3});
    Dot(PointsOnCP[0][1], FloatScaled{3});
}

void ChordsOfAFamily() {
    const int f = StepIndex == 14 ? 0 : 1;
    Select(ThinPen(Purple));
    for (int j = 0; j < 2; ++j) Line(PointsOnCP[f][j], PointsOnDC[f][j]);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int j = 0; j < 2; ++j) {
        Dot(PointsOnCP[f][j], FloatScaled{3});
        Dot(PointsOnDC[f][j], FloatScaled{3});
    }
}

void FirstFamilyPoints() {
    FamilyPoints(0, 0.25);
    DrawFamilyLinks(0);
}

void ThreeQuarterLines() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    const double yl = SquareY + 0.75 * HalfSide, yu = SquareY - 0.75 * HalfSide;
    DrawLine(SquareX + HalfSide, yl, SquareX - HalfSide, yl);
    DrawLine(SquareX + HalfSide, yu, SquareX - HalfSide + 8 * ScaleX, yu);
    const Pt top = PointAt(AImage, DImage, 0.125), topRight = PointAt(BImage, CImage, 0.125);
    Line(PointAt(top, topRight, 0.03), topRight);
    Line(PointAt(AImage, DImage, 0.875), PointAt(BImage, CImage, 0.875));
    Dot({SquareX - QuarterRootOfSeven * HalfSide + ScaleX, yl}, FloatScaled{3});
    Dot({SquareX + QuarterRootOfSeven * HalfSide - ScaleX, yl}, FloatScaled{3});
    Dot({SquareX - QuarterRootOfSeven * HalfSide, yu}, FloatScaled{3});
    Dot({SquareX + QuarterRootOfSeven * HalfSide, yu}, FloatScaled{3});
    Select(ColorBrush(White));
    Dot({SquareX + HalfSide, yl}, FloatScaled{3});
    Dot({SquareX + HalfSide, yu}, FloatScaled{3});
    Dot({SquareX - HalfSide, yl}, FloatScaled{3});
    Dot(topRight, FloatScaled{3});
    Dot(PointAt(AImage, DImage, 0.875), FloatScaled{3});
    Dot(PointAt(BImage, CImage, 0.875), FloatScaled{3});
}

void LinesAtRootOfSeven() {
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    DrawLine(SquareX - QuarterRootOfSeven * HalfSide + 0.5 * ScaleX, SquareY - HalfSide,
             SquareX - QuarterRootOfSeven * HalfSide + 0.5 * ScaleX, SquareY + HalfSide);
    DrawLine(SquareX + QuarterRootOfSeven * HalfSide - 0.7 * ScaleX, SquareY - HalfSide,
             SquareX + QuarterRootOfSeven * HalfSide - 0.7 * ScaleX, SquareY + HalfSide);
    for (double sx : {-QuarterRootOfSeven, QuarterRootOfSeven}) {
        Dot({SquareX + sx * HalfSide, SquareY - HalfSide}, FloatScaled{3});
        Dot({SquareX + sx * HalfSide, SquareY + HalfSide}, FloatScaled{3});
    }
}

void SecondFamilyCarried() {
    CarryFamily(1, QuarterRootOfSeven * HalfSide);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(PointsOnCP[1][0], FloatScaled{3});
    Dot(PointsOnCP[1][1], FloatScaled{3});
}

void SecondFamilyPoints() {
    FamilyPoints(1, 0.125);
    DrawFamilyLinks(1);
}

void EllipseOfFourArcs() {
    FourArcEllipse();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (Pt p : {Touch1, Touch2, Touch3, Touch4}) Dot(p, FloatScaled{3});
    for (int f = 0; f < 2; ++f)
        for (const Pt& p : Family[f]) Dot(p, FloatScaled{3});
}

// clang-format off
const StepRoutine Steps[] = {
    ConcentricCirclesOfTheAxes, AxisEnds, RayAtTheNextAngle, VerticalFromA, HorizontalFromB, EllipsePointBuilt, EllipseThroughThePoints, SquareAndItsImage, TouchPoints, QuarterLines, LinesAtRootOfThree, LineCP, LinePD, FirstFamilyCarried,
    ChordsOfAFamily, FirstFamilyPoints, ThreeQuarterLines, LinesAtRootOfSeven, SecondFamilyCarried, ChordsOfAFamily, SecondFamilyPoints, EllipseOfFourArcs,
};
// clang-format on

}  // namespace

void Illustration7_3() { RunStep(Steps); }
