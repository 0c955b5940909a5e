// Illustration 7.3: two constructions of the ellipse.  First point by point
// from two concentric circles: the perpendicular from A on the large circle
// to the major axis and the one from B on the small circle to it meet in the
// point (a cos f, b sin f); twenty points, four presses each (the steps
// from RayAtTheNextAngle to EllipsePointBuilt run twenty times).  Then the
// parallel projection of a circle inscribed in a square: the square becomes
// a parallelogram, and chords parallel to the square's sides are carried
// into it with their proportions, by way of an auxiliary segment C'P.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

namespace {

// The drawing is kept in design units and drawn through its Drawing.
const View d(DesignUnits);

// First construction: the centre O, the radii of the two circles, and the
// place of A's name.
constexpr Pt O = {240, 250};
constexpr double RadiusOfLargeCircle = 205, RadiusOfSmallCircle = 110;
// The axes run this far beyond the large circle.
constexpr double AxisOverhang = 30;
// A's name stands this far beyond the large circle on the ray.
constexpr double LabelAOutside = 15;
// Twenty points are built, five a quarter: each ray a twelfth of a half
// turn on from the one before, each quarter's first a step on from the
// quarter's start.
constexpr int PointsBuilt = 20, PointsPerQuarter = 5;
constexpr double RayStep = -Pi / 12;
const double QuarterStarts[PointsBuilt / PointsPerQuarter] = {-Pi / 60, Radians(-87), Radians(-183), Radians(-267)};
// The angle of the ray of point k, stepped on as the presses step it.
double RayAngle(int k) {
    double theta = QuarterStarts[k / PointsPerQuarter];
    for (int i = 0; i <= k % PointsPerQuarter; ++i) theta += RayStep;
    return theta;
}
// The point at the distance r from O on the ray of point k (kept out of
// line: inlined at each of its callers it would add some 2 KB to the
// program's text).
[[gnu::noinline]] Pt OnRay(int k, double r) {
    const double theta = RayAngle(k);
    return O + r * Pt{std::cos(theta), std::sin(theta)};
}
// A of point k on the large circle, B on the small one, and the point of
// the ellipse: below or above A, level with B.
Pt PointA(int k) { return OnRay(k, RadiusOfLargeCircle); }
Pt PointB(int k) { return OnRay(k, RadiusOfSmallCircle); }
Pt BuiltPoint(int k) { return {PointA(k).x, PointB(k).y}; }
// "B"'s label of point k stands at O plus a fixed offset.
// clang-format off
constexpr Pt LabelBOffsets[PointsBuilt] = {
    {93, -28},  {84, -55},   {70, -76},  {49, -92},  {25, -103}, {-16, -107}, {-58, -93},
    {-77, -76}, {-92, -55},  {-101, -28}, {-101, 10}, {-92, 35},  {-77, 57},   {-57, 74},
    {-16, 90},  {25, 86},    {49, 74},   {70, 57},   {84, 35},   {93, 12},
};
// clang-format on

// The ends of the axes on the ellipse: 1 and 3 on the large circle, 2 and 4
// on the small one.
constexpr Pt AxisEnd1 = {O.x + RadiusOfLargeCircle, O.y}, AxisEnd2 = {O.x, O.y - RadiusOfSmallCircle},
             AxisEnd3 = {O.x - RadiusOfLargeCircle, O.y}, AxisEnd4 = {O.x, O.y + RadiusOfSmallCircle};

// Second construction: the square ABCD about its centre, and the
// parallelogram A'B'C'D' it projects to, given by A' and its sides.
constexpr Pt SquareCentre = {190, 170};
constexpr double HalfSide = 115;
constexpr Pt AImage = {410, SquareCentre.y - HalfSide + 20}, BImage = AImage + Pt{300, -30},
             DImage = AImage + Pt{50, 160}, CImage = BImage + Pt{50, 160};
// The square's corners.
constexpr Pt SquareA = SquareCentre + Pt{-HalfSide, -HalfSide}, SquareB = SquareCentre + Pt{HalfSide, -HalfSide},
             SquareC = SquareCentre + Pt{HalfSide, HalfSide}, SquareD = SquareCentre + Pt{-HalfSide, HalfSide};
// The touching points of the circle on the square's sides, and of the
// ellipse on the parallelogram's (the sides' midpoints), its centre O'.
constexpr Pt Touch1OfSquare = SquareCentre + Pt{0, -HalfSide}, Touch2OfSquare = SquareCentre + Pt{0, HalfSide},
             Touch3OfSquare = SquareCentre + Pt{-HalfSide, 0}, Touch4OfSquare = SquareCentre + Pt{HalfSide, 0};
constexpr Pt Touch1 = Midpoint(AImage, BImage), Touch2 = Midpoint(DImage, CImage), Touch3 = Midpoint(AImage, DImage),
             Touch4 = Midpoint(BImage, CImage), OImage = Midpoint(AImage, CImage);
// The auxiliary segment C'P (aimed at D' plus an offset, as long as the
// square's side), its midpoint M.
constexpr Pt AimOfCP = DImage + Pt{100, 250};

// A point of the square's side AD (x the square's left) at height y, and
// the same on BC.
Pt OnSquareLeft(double y) { return {SquareA.x, y}; }
Pt OnSquareRight(double y) { return {SquareB.x, y}; }

void ConcentricCircles() {
    Select(ThickPen(DarkBlue));
    d.Circle(O, RadiusOfLargeCircle);
    d.Circle(O, RadiusOfSmallCircle);
    constexpr double reach = RadiusOfLargeCircle + AxisOverhang;
    Select(DashDotPen(Black));
    d.Line(O - Pt{reach, 0}, O + Pt{reach, 0});
    d.Line(O - Pt{0, reach}, O + Pt{0, reach});
}

void AxisEnds() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {AxisEnd1, AxisEnd2, AxisEnd3, AxisEnd4});
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular,
             {{AxisEnd1, 6, -21, "1"}, {AxisEnd2, 8, -21, "2"}, {AxisEnd3, -14, -21, "3"}, {AxisEnd4, 8, 3, "4"}});
}

void CentreLabel(bool right) {
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic, {{O, right ? 5.0 : -15.0, right ? -20.0 : 2.0, "O"}});
}

// The factors sqrt(3) / 2 and sqrt(7) / 4 the steps take of the square's size.
const double HalfRootOfThree = std::sqrt(3.0) / 2, QuarterRootOfSeven = std::sqrt(7.0) / 4;

// A family of chords carried into the parallelogram: the two points on C'P
// at a distance from M, carried to D'C' along PD' and on to A'B' along A'D';
// the ellipse points where the lines of slope k_AD through the points on
// D'C' meet the chord images through the points at t and 1 - t of A'D'.
struct CarriedFamily {
    Pt onCP[2], onDC[2], onAB[2], points[4];
};
// The chords of the first family stand at sqrt(3) / 2 of the half side from
// the centre, their images at a quarter of A'D'; the second's at sqrt(7) / 4,
// their images at an eighth.
constexpr double FirstFamilyShare = 0.25, SecondFamilyShare = 0.125;
// The construction in the parallelogram: P and M, the slopes of its sides
// and of C'P and PD', and the two families.
struct ParallelogramFigure {
    Pt p, m;
    double slopeAB, slopeAD, slopeCP, slopePD;
    CarriedFamily families[2];
};
CarriedFamily CarryFamily(const ParallelogramFigure& g, double w, double t) {
    CarriedFamily c;
    const Crossings cpCrossings = PointsAlong(g.m, g.slopeCP, w);
    c.onCP[0] = cpCrossings.a;
    c.onCP[1] = cpCrossings.b;
    for (int j = 0; j < 2; ++j) {
        c.onDC[j] = Meet(c.onCP[j], g.slopePD, DImage, g.slopeAB);
        c.onAB[j] = Meet(c.onDC[j], g.slopeAD, AImage, g.slopeAB);
    }
    const Pt upper = PointAt(AImage, DImage, t), lower = PointAt(AImage, DImage, 1 - t);
    c.points[0] = Meet(c.onDC[0], g.slopeAD, upper, g.slopeAB);
    c.points[1] = Meet(c.onDC[1], g.slopeAD, upper, g.slopeAB);
    c.points[2] = Meet(c.onDC[0], g.slopeAD, lower, g.slopeAB);
    c.points[3] = Meet(c.onDC[1], g.slopeAD, lower, g.slopeAB);
    return c;
}
ParallelogramFigure BuildParallelogram() {
    ParallelogramFigure g;
    g.slopeCP = Slope(CImage, AimOfCP);
    g.p = PointsAlong(CImage, g.slopeCP, 2 * HalfSide).a;
    g.m = Midpoint(CImage, g.p);
    g.slopePD = Slope(g.p, DImage);
    g.slopeAB = Slope(AImage, BImage);
    g.slopeAD = Slope(AImage, DImage);
    g.families[0] = CarryFamily(g, HalfRootOfThree * HalfSide, FirstFamilyShare);
    g.families[1] = CarryFamily(g, QuarterRootOfSeven * HalfSide, SecondFamilyShare);
    return g;
}
const ParallelogramFigure Parallelogram = BuildParallelogram();
const double &SlopeAB = Parallelogram.slopeAB, &SlopeAD = Parallelogram.slopeAD, &SlopeCP = Parallelogram.slopeCP,
             &SlopePD = Parallelogram.slopePD;
const Pt &P = Parallelogram.p, &M = Parallelogram.m;

void DrawFamilyLinks(const CarriedFamily& c) {
    Select(ThinPen(Red));
    for (int j = 0; j < 2; ++j) d.Line(c.onDC[j], c.onAB[j]);
    Select(ColorBrush(White));
    for (int j = 0; j < 2; ++j) d.Dots({c.onDC[j], c.onAB[j]});
    Select(ColorBrush(Red));
    for (const Pt& p : c.points) d.Dots({p});
}

// The four arcs of the ellipse inscribed in A'B'C'D', 41 points each, from
// the touching points on A'D' and B'C' to those on A'B' and C'D'.
void FourArcEllipse() {
    constexpr int N = 40;
    std::array<Pt, N + 1> arcs[4];
    const Pt half = (Touch1 - Touch2) / (2 * N);
    for (int i = 1; i < N; ++i) {
        const double h = i * HalfSide / N;
        const double w = HalfChordAt(HalfSide, h);
        const Crossings levelCrossings = PointsAlong(M, SlopeCP, w);
        const Pt qa = Meet(levelCrossings.a, SlopePD, CImage, SlopeAB);
        const Pt qb = Meet(levelCrossings.b, SlopePD, CImage, SlopeAB);
        const Pt u = OImage + i * half;
        const Pt v = OImage - i * half;
        arcs[0][i] = Meet(qb, SlopeAD, u, SlopeAB);
        arcs[1][i] = Meet(qb, SlopeAD, v, SlopeAB);
        arcs[2][i] = Meet(qa, SlopeAD, u, SlopeAB);
        arcs[3][i] = Meet(qa, SlopeAD, v, SlopeAB);
    }
    arcs[0][0] = Touch4;
    arcs[1][0] = Touch4;
    arcs[2][0] = Touch3;
    arcs[3][0] = Touch3;
    arcs[0][N] = Touch1;
    arcs[1][N] = Touch2;
    arcs[2][N] = Touch1;
    arcs[3][N] = Touch2;
    Select(ThickPen(DarkBlue));
    for (const auto& arc : arcs) d.Path(arc);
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
    {560, 305, "x = a cos f,"},
    {560, 330, "y = b sin f."},
    {560, 520, "(a cos f, b sin f)."},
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
    {450, 380, BlackText, {{RunFont::Body, 0, "окружности – радиуса"},
                           {RadiusName, 5, "a", -1, BlueText},
                           {RunFont::Body, 5, "и радиуса"},
                           {RadiusName, 5, "b.", -1, BlueText}}},
};
// clang-format on

// The heading and the body, then the formulas in blue and the radii's line;
// the page leaves black selected for the labels after it.
const PageBlock Page1Runs[] = {{FixedHeight(23), BlueText, Page1Formulas, Times, Italic}};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .blocks = Page1Runs,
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
    d.Line(ThinPen(Black), Pt{545, 305}, Pt{545, 355});
}

void Text7_3Page2() { PrintPage(Page2); }

namespace {

// The point of the first construction the running step builds: the four
// steps of a point stand in the step table once for each point, and which
// time one runs (StepRepeat) is which point it builds.
int PointDue() { return StepRepeat(); }

void ConcentricCirclesOfTheAxes() {
    SetCaption("    7.3  Построение  эллипса");
    ConcentricCircles();
    CentreLabel(false);
    Text7_3Page1();
}

void RayAtTheNextAngle() {
    const int k = PointDue();
    d.Line(ThickPen(Teal), O, PointA(k));
    d.Dots(ThinPen(Red), ColorBrush(White), {PointA(k), PointB(k)});
    d.Labels(19, Times, Italic,
             {{OnRay(k, RadiusOfLargeCircle + LabelAOutside), -7, -9, "A"}, {O + LabelBOffsets[k], 0, 0, "B"}});
}

void VerticalFromA() {
    const Pt a = PointA(PointDue());
    d.Line(ThickPen(Teal), a, {a.x, O.y});
    Select(ThinPen(Red));
    d.Dots({a});
}

void HorizontalFromB() {
    const Pt b = PointB(PointDue());
    d.Line(ThickPen(Teal), b, BuiltPoint(PointDue()));
    Select(ThinPen(Red));
    d.Dots({b});
    Select(ColorBrush(Red));
    d.Dots({BuiltPoint(PointDue())});
}

// The points built so far, in the pen and brush in force.
void BuiltPointDots(int count) {
    for (int j = 0; j < count; ++j) d.Dots({BuiltPoint(j)});
}

void EllipsePointBuilt() {
    const int k = PointDue();
    ClearScreen();
    ConcentricCircles();
    AxisEnds();
    BuiltPointDots(k + 1);
    CentreLabel(k >= 9);
    Text7_3Page1();
}

void EllipseThroughThePoints() {
    Select(ThickPen(DarkBlue));
    d.Arc(O, RadiusOfLargeCircle, RadiusOfSmallCircle, AxisEnd1, AxisEnd1);
    Select(ThinPen(Red));
    BuiltPointDots(PointsBuilt);
    d.Dots({AxisEnd1, AxisEnd2, AxisEnd3, AxisEnd4});
}

void SquareAndItsImage() {
    ClearScreen();
    Select(ThickPen(Teal));
    d.Path({SquareA, SquareB, SquareC, SquareD, SquareA});
    d.Path({AImage, BImage, CImage, DImage, AImage});
    Select(ThickPen(DarkBlue));
    d.Circle(SquareCentre, HalfSide);
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic,
             {{SquareA, -18, -10, "A"},
              {SquareB, 7, -10, "B"},
              {SquareC, 7, -10, "C"},
              {SquareD, -19, -10, "D"},
              {AImage, -20, -10, "A'"},
              {BImage, 8, -10, "B'"},
              {CImage, 7, -10, "C'"},
              {DImage, -25, -10, "D'"}});
    Text7_3Page2();
}

void TouchPoints() {
    d.Dots(ThinPen(Red), ColorBrush(Red),
           {Touch1OfSquare, Touch2OfSquare, Touch3OfSquare, Touch4OfSquare, Touch1, Touch2, Touch3, Touch4});
    SelectTextColour(BlackText);
    d.Labels(19, Times, Regular,
             {{Touch1OfSquare, -5, -22, "1"},
              {Touch2OfSquare, -5, 4, "2"},
              {Touch3OfSquare, -15, -10, "3"},
              {Touch4OfSquare, 6, -10, "4"},
              {Touch1, -5, -22, "1'"},
              {Touch2, -5, 4, "2'"},
              {Touch3, -20, -8, "3'"},
              {Touch4, 8, -14, "4'"}});
}

// An equal-length mark across a line at p.
void EqualityTick(Pt p) { d.Tick(p, -5, 3, 5, -3); }

void QuarterLines() {
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (double t : {0.25, 0.75}) {
        const double y = SquareA.y + 2 * t * HalfSide;
        d.Line(OnSquareLeft(y), OnSquareRight(y));
        d.Line(PointAt(AImage, DImage, t), PointAt(BImage, CImage, t));
    }
    for (double t : {0.25, 0.75}) {
        const double y = SquareA.y + 2 * t * HalfSide;
        d.Dots({OnSquareLeft(y), OnSquareRight(y), PointAt(AImage, DImage, t), PointAt(BImage, CImage, t)});
    }
    Select(ColorBrush(Red));
    for (double sy : {-0.5, 0.5})
        for (double sx : {-HalfRootOfThree, HalfRootOfThree}) d.Dots({SquareCentre + HalfSide * Pt{sx, sy}});
    Select(ThinPen(Black));
    EqualityTick(OnSquareLeft(SquareCentre.y - 0.75 * HalfSide));
    EqualityTick(OnSquareLeft(SquareCentre.y - 0.35 * HalfSide));
    EqualityTick(PointAt(AImage, Touch3, 0.25));
    EqualityTick(PointAt(AImage, Touch3, 0.65));
}

// The upright chord of the square at x, from its top side to its bottom.
void UprightChord(double x) { d.Line(Pt{x, SquareA.y}, Pt{x, SquareD.y}); }

void LinesAtRootOfThree() {
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (double sx : {-HalfRootOfThree, HalfRootOfThree}) UprightChord(SquareCentre.x + sx * HalfSide);
    for (double sx : {-HalfRootOfThree, HalfRootOfThree}) {
        const double x = SquareCentre.x + sx * HalfSide;
        d.Dots({{x, SquareA.y}, {x, SquareD.y}});
    }
}

void LineCP() { d.Line(ThickPen(Teal), CImage, P); }

void LinePD() { d.Line(ThinPen(Purple), P, DImage); }

const CarriedFamily &FirstFamily = Parallelogram.families[0], &SecondFamily = Parallelogram.families[1];

void FamilyOnCP(const CarriedFamily& c) { d.Dots(ThinPen(Red), ColorBrush(White), {c.onCP[0], c.onCP[1]}); }

void FirstFamilyCarried() { FamilyOnCP(FirstFamily); }

// The chords of a family from C'P to D'C', parallel to PD'.
void ChordsOfFamily(const CarriedFamily& c) {
    Select(ThinPen(Purple));
    for (int j = 0; j < 2; ++j) d.Line(c.onCP[j], c.onDC[j]);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int j = 0; j < 2; ++j) d.Dots({c.onCP[j], c.onDC[j]});
}

void FirstFamilyChords() { ChordsOfFamily(FirstFamily); }

void SecondFamilyChords() { ChordsOfFamily(SecondFamily); }

void FirstFamilyPoints() { DrawFamilyLinks(FirstFamily); }

void ThreeQuarterLines() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    const double yl = SquareCentre.y + 0.75 * HalfSide, yu = SquareCentre.y - 0.75 * HalfSide;
    const double rootOfSeven = QuarterRootOfSeven * HalfSide;
    d.Line(OnSquareRight(yl), OnSquareLeft(yl));
    // The upper line stops short of the side, clear of its equality tick.
    d.Line(OnSquareRight(yu), OnSquareLeft(yu) + Pt{8, 0});
    const Pt top = PointAt(AImage, DImage, 0.125), topRight = PointAt(BImage, CImage, 0.125);
    d.Line(PointAt(top, topRight, 0.03), topRight);
    d.Line(PointAt(AImage, DImage, 0.875), PointAt(BImage, CImage, 0.875));
    // The lower points stand one unit inside the circle's crossings.
    d.Dots({{SquareCentre.x - rootOfSeven + 1, yl},
            {SquareCentre.x + rootOfSeven - 1, yl},
            {SquareCentre.x - rootOfSeven, yu},
            {SquareCentre.x + rootOfSeven, yu}});
    Select(ColorBrush(White));
    d.Dots({OnSquareRight(yl), OnSquareRight(yu), OnSquareLeft(yl), topRight, PointAt(AImage, DImage, 0.875),
            PointAt(BImage, CImage, 0.875)});
}

void LinesAtRootOfSeven() {
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    const double rootOfSeven = QuarterRootOfSeven * HalfSide;
    // Each chord a fraction of a unit inside the points it joins.
    UprightChord(SquareCentre.x - rootOfSeven + 0.5);
    UprightChord(SquareCentre.x + rootOfSeven - 0.7);
    for (double sx : {-rootOfSeven, rootOfSeven})
        d.Dots({{SquareCentre.x + sx, SquareA.y}, {SquareCentre.x + sx, SquareD.y}});
}

void SecondFamilyCarried() { FamilyOnCP(SecondFamily); }

void SecondFamilyPoints() { DrawFamilyLinks(SecondFamily); }

void EllipseOfFourArcs() {
    FourArcEllipse();
    d.Dots(ThinPen(Red), ColorBrush(Red), {Touch1, Touch2, Touch3, Touch4});
    for (const CarriedFamily& c : Parallelogram.families)
        for (const Pt& p : c.points) d.Dots({p});
}

constexpr StepRoutine Opening[] = {ConcentricCirclesOfTheAxes, AxisEnds};
constexpr StepRoutine EachPoint[] = {RayAtTheNextAngle, VerticalFromA, HorizontalFromB, EllipsePointBuilt};
// clang-format off
constexpr StepRoutine Closing[] = {
    EllipseThroughThePoints, SquareAndItsImage, TouchPoints, QuarterLines, LinesAtRootOfThree, LineCP, LinePD, FirstFamilyCarried,
    FirstFamilyChords, FirstFamilyPoints, ThreeQuarterLines, LinesAtRootOfSeven, SecondFamilyCarried, SecondFamilyChords, SecondFamilyPoints, EllipseOfFourArcs,
};
// clang-format on
constexpr auto Steps = StepsWithRepeatedGroup<PointsBuilt>(Opening, EachPoint, Closing);

}  // namespace

void Illustration7_3() { RunStep(Steps); }
