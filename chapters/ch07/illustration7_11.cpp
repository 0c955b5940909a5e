// Illustration 7.11: the conchoid.  The steps from GivenLineAndPole to
// ConchoidWithALoop build the conchoid of a line (the conchoid of
// Nicomedes) ray by ray; the steps from GivenCircleAndPole on build the
// conchoid of a circle with its pole on the circle (the limacon) from ten,
// then twenty and forty points of the circle.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// ------------------------------------------------ the conchoid of a line
// The givens of a conchoid of a line, in design units: the conchoid of the
// steps up to ConchoidOfTheLine (d smaller than a), and the one with a loop
// of ConchoidWithALoop (d larger than a, its rays closer).
struct LineConchoid {
    double ox, oy;  // the pole O
    double a;       // distance from O to the line k
    double xk;      // the line k, x = xk
    double xe;      // where the drawn rays end
    double d;       // the segment laid off on every ray
    double h;       // spacing of the rays on k
};
constexpr LineConchoid Nicomedes = {80, 275, 90, 170, 370, 70, 25}, Looped = {100, 275, 90, 190, 370, 160, 2};
// The rays above the axis: Nicomedes' rays 1 to 13 drawn one a press, the
// 14th with the branches; the looped conchoid's rays 1 to 249.
constexpr int NicomedesRays = 14;
constexpr int RaysOneAPress = 13;
constexpr int LoopedRays = 249;
// The figure sets every point a ray finds (but the axis's) one unit below
// where the ray meets the circle of radius d about its point on k.
constexpr Pt RayPointDrop = {0, 1};
// The drawing left of the page: the axis through O runs to it, and a new
// conchoid of a line clears it.
constexpr double DrawingRight = 400;
// The dimension line of a, under the axis, and its arrow heads.
constexpr double DimensionDrop = 160, ArrowSlope = 0.01, ArrowLength = 12;
// The marks of the branches: at the axis, and at the rays.
constexpr double AxisDotRadius = 3, RayDotRadius = 2;

// The pole O and the point of the axis on k.
constexpr Pt Pole(const LineConchoid& c) { return {c.ox, c.oy}; }
constexpr Pt AxisOnK(const LineConchoid& c) { return {c.xk, c.oy}; }
// A branch's mirror image about the axis through the pole, as drawn: the
// half of the conchoid below the axis.
constexpr SymmetricHalf MirrorAboutAxis(const LineConchoid& c) { return {SymmetricHalf::Level, c.oy}; }
// Ray n's point on k, and where its drawn line ends.
constexpr Pt RayOnK(const LineConchoid& c, int n) { return {c.xk, c.oy - n * c.h}; }
constexpr double RaySlope(const LineConchoid& c, int n) { return -n * c.h / c.a; }
constexpr Pt RayEnd(const LineConchoid& c, int n) { return PointAtX(Pole(c), RaySlope(c, n), c.xe); }

// The two branches above the axis, point n of each on ray n (ray 0 the
// axis): the meeting points of the ray with the circle of radius d about
// the ray's point on k, the smaller x on the inner branch.
template <int Rays>
struct Branches {
    CheckedArray<Pt, Rays + 1> inner, outer;
};
template <int Rays>
Branches<Rays> BuildBranches(const LineConchoid& c) {
    Branches<Rays> b;
    b.inner[0] = AxisOnK(c) - Pt{c.d, 0};
    b.outer[0] = AxisOnK(c) + Pt{c.d, 0};
    for (int n = 1; n <= Rays; ++n) {
        const Crossings innerOuter = LineMeetsCircle(RayOnK(c, n), c.d, Pole(c), RaySlope(c, n));
        b.inner[n] = innerOuter.a + RayPointDrop;
        b.outer[n] = innerOuter.b + RayPointDrop;
    }
    return b;
}
const Branches<NicomedesRays> Nicomedean = BuildBranches<NicomedesRays>(Nicomedes);
const Branches<LoopedRays> WithALoop = BuildBranches<LoopedRays>(Looped);

// The conchoid of a line is drawn in design units; the marks on its
// branches are centred on their points as drawn.
const View d(DesignUnits);
const View branchMarks(CentredMarks);

// The inner branch's mirror image runs on to the bottom of the screen.
void InnerMirror() {
    d.Path(Nicomedean.inner, MirrorAboutAxis(Nicomedes));
    d.PathTo(AtWindowEdge(Nicomedean.inner[NicomedesRays], WindowEdge::Bottom));
}

// The two lines through O: the vertical over the whole height and the axis.
void LinesThroughPole(const LineConchoid& c) {
    Select(ThickPen(Black));
    d.Line(WindowEdge::Top, Pole(c), WindowEdge::Bottom);
    d.Line(Pt{0, c.oy}, Pt{DrawingRight, c.oy});
}

void LineK(const LineConchoid& c) {
    Select(ThickPen(Teal));
    d.Line(WindowEdge::Top, AxisOnK(c), WindowEdge::Bottom);
}

// The dimension line of a with its two arrow heads.
void DimensionOfA() {
    const Pt from = Pole(Nicomedes) + Pt{0, DimensionDrop}, to = AxisOnK(Nicomedes) + Pt{0, DimensionDrop};
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.Line(from, to);
    d.ArrowHead(from, ArrowSlope, ArrowLength, View::BackTowardsLargerX, View::WholeHead);
    d.ArrowHead(to, ArrowSlope, ArrowLength, View::BackTowardsSmallerX, View::WholeHead);
}

void ConchoidLineLabels() {
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic,
             {{Pole(Nicomedes), -20, 3, "O"},
              {AxisOnK(Nicomedes), 30, 3, "d"},
              {AxisOnK(Nicomedes), 5, 100, "k"},
              {Pole(Nicomedes), 40, 140, "a"}});
}

// The points of ray n on both branches, marked.
void RayDots(int n, double r) {
    branchMarks.Dot(Nicomedean.inner[n], r);
    branchMarks.Dot(Nicomedean.outer[n], r);
}

// ---------------------------------------------- the conchoid of a circle
// The givens, in design units: the pole O on the circle, the circle's
// centre and radius, the segment d laid off on every ray; the circle is
// divided into ten parts (the first curve, then its half-step points),
// twenty and forty.
constexpr double PoleX = 40, PoleY = 275;
constexpr double CentreX = 170, Radius = 130, Segment = 100;
constexpr Pt CirclePole = {PoleX, PoleY};
constexpr int FirstDivision = 10;
constexpr int SecondDivision = 20;
constexpr int ThirdDivision = 40;
constexpr int FullTurn = 360;  // degrees
// The axis through O is drawn to x 420, beyond the curve.
constexpr double CircleAxisEnd = 420;
// The curve's points on the axis right of O: d beyond the circle, and d
// short of it (where the loop closes); the labels d stand by them.
constexpr Pt OuterOnAxis = {CentreX + Radius + Segment, PoleY}, InnerOnAxis = {CentreX + Radius - Segment, PoleY};

// The construction's points: for each division of the circle into n parts
// its points P_i and the conchoid points Q_j of them, the first points
// Q_0..Q_n-1 and then the second points Q_n..Q_2n-1; the ten divisions
// close their curve at Q_20 = Q_0, and their half-step points (half a
// division on) have their conchoid points too.
constexpr PointFamily TenPoints{0, FirstDivision}, TenConchoid{TenPoints.End(), 2 * FirstDivision + 1},
    HalfStepPoints{TenConchoid.End(), FirstDivision}, HalfStepConchoid{HalfStepPoints.End(), 2 * FirstDivision},
    TwentyPoints{HalfStepConchoid.End(), SecondDivision}, TwentyConchoid{TwentyPoints.End(), 2 * SecondDivision},
    FortyPoints{TwentyConchoid.End(), ThirdDivision}, FortyConchoid{FortyPoints.End(), 2 * ThirdDivision};
PointTable<FortyConchoid.End()> P;
const View c(DesignUnits, P, Projection::Plan);

// Point i of the circle divided into n parts, at i * (360 / n) degrees
// (whole degrees) plus `offsetDegrees`, counter-clockwise on the screen
// from the right end.
Pt CirclePoint(int i, int n, double offsetDegrees) {
    const double alpha = FullTurn / n;
    const double t = Radians(i * alpha + offsetDegrees);
    return {CentreX + Radius * std::cos(t), PoleY - Radius * std::sin(t)};
}

// The two conchoid points of the circle point p: on the line from O
// through it, at the distance d; the first the upper one (for the
// horizontal ray the right one).
struct ConchoidPair {
    Pt first, second;
};
ConchoidPair ConchoidPoints(Pt p) {
    if (std::fabs(p.x - PoleX) < 1e-9) return {{PoleX, PoleY - Segment}, {PoleX, PoleY + Segment}};
    const double s = (p.y - PoleY) / (p.x - PoleX);
    const Crossings atDistanceD = LineMeetsEllipse({p.x, p.y}, Segment, Segment, {p.x, p.y}, s);
    return {atDistanceD.a, atDistanceD.b};
}

// The circle divided into n parts from `offsetDegrees` on: its points into
// `points`, their first conchoid points and then their second into
// `conchoid`.
void DivideCircle(int n, double offsetDegrees, PointFamily points, PointFamily conchoid) {
    for (int i = 0; i < n; ++i) {
        c.Set(points(i), CirclePoint(i, n, offsetDegrees));
        const ConchoidPair q = ConchoidPoints(c.Stored(points(i)));
        c.Set(conchoid(i), q.first);
        c.Set(conchoid(n + i), q.second);
    }
}

void Construct() {
    DivideCircle(FirstDivision, 0, TenPoints, TenConchoid);
    // Q_0 on the axis, d beyond P_0; the curve of ten closes on it again.
    c.Set(TenConchoid(0), c.Stored(TenPoints(0)) + Pt{Segment, 0});
    c.Set(TenConchoid(2 * FirstDivision), c.Stored(TenConchoid(0)));
    DivideCircle(FirstDivision, 0.5 * FullTurn / FirstDivision, HalfStepPoints, HalfStepConchoid);
    DivideCircle(SecondDivision, 0, TwentyPoints, TwentyConchoid);
    DivideCircle(ThirdDivision, 0, FortyPoints, FortyConchoid);
}

void CircleScene() {
    Select(ThinPen(Black));
    c.Line(WindowEdge::Top, CirclePole, WindowEdge::Bottom);
    c.Line(Pt{0, PoleY}, Pt{CircleAxisEnd, PoleY});
    Select(ThickPen(Teal));
    c.Ellipse(Pt{CentreX, PoleY}, Radius, Radius);
}

// The labels of the circle's conchoid: O, the d beyond the circle and, on
// the curve of forty points, the d of the loop.
void CircleLabels(bool loopD) {
    SelectTextColour(BlackText);
    c.Labels(21, Times, Italic, {{CirclePole, -20, 3, "O"}});
    if (loopD) c.Labels(21, Times, Italic, {{InnerOnAxis, 43, 4, "d"}});
    c.Labels(21, Times, Italic, {{OuterOnAxis, -55, 4, "d"}});
}

// The closed curve through the first conchoid points of the n circle
// points and then their second points, back to the first; with marks at
// the circle points and the conchoid points when `marks`.
void ClosedConchoid(int n, PointFamily points, PointFamily conchoid, bool marks, Pen pen) {
    if (marks) {
        Select(ThinPen(Red));
        Select(ColorBrush(Red));
        for (int i : points) c.Dot(i);
        for (int j : conchoid) c.Dot(j);
    }
    Select(pen);
    c.Line(conchoid(0), conchoid(1));
    for (int j = 2; j <= 2 * n; ++j) c.PathTo(conchoid(j % (2 * n)));
}

// ----------------------------------- the curve chord by chord, Q_j a press
// The circle point of Q_j (P_0 for Q_20, which closes the curve).
int CircleIndexOf(int j) { return TenPoints(j % FirstDivision); }

// What the press of Q_j (j from 1 to 19) draws and the next press erases:
// its thin ray from O to the nearer of the circle point and Q_j (none
// where the ray lies on lines that stay), and its thick segment d from
// the circle point to Q_j; the press of Q_0 draws the segment alone.
struct ChordPress {
    bool ray;
    Pt rayEnd;
    Pt segmentFrom, segmentTo;
};
ChordPress DrawnAt(int j) {
    const Pt p = c.Stored(CircleIndexOf(j)), q = c.Stored(TenConchoid(j));
    if (j == 0) return {false, {}, p, q};
    const bool noRay = j == 5 || j == 6 || j == 10 || j == 14 || j == 15;
    const double dp = std::hypot(p.x - PoleX, p.y - PoleY);
    const double dq = std::hypot(q.x - PoleX, q.y - PoleY);
    return {!noRay, dp < dq ? p : q, p, q};
}

// The previous press's ray and segment in white, and what that took from
// the lines that stay: the axis, the rays O Q_5 and O Q_15 and the
// segment P_0 Q_10.
void ErasePreviousPress(int j) {
    const ChordPress previous = DrawnAt(j - 1);
    Select(ThickPen(White));
    if (previous.ray) c.Line(CirclePole, previous.rayEnd);
    c.Line(previous.segmentFrom, previous.segmentTo);
    Select(ThinPen(Black));
    if (j == 1) c.Line(Pt{0, PoleY}, Pt{CircleAxisEnd, PoleY});
    if (j == 6) c.Line(CirclePole, c.Stored(TenConchoid(5)));
    if (j == 11) c.Line(TenPoints(0), TenConchoid(10));
    if (j == 16) c.Line(CirclePole, c.Stored(TenConchoid(15)));
}

// The chords the erasing crossed, drawn again in the chords' pen: Q_6 Q_7
// from the press of Q_8 on, Q_13 Q_14 and Q_14 Q_15 at Q_16, Q_13 Q_14
// after it.
void ChordsTheErasingCrossed(int j) {
    auto chord = [](int a) { c.Line(TenConchoid(a), TenConchoid(1 + a)); };
    if (j >= 8 && j != 16 && j != 17) chord(6);
    if (j == 16) {
        chord(13);
        chord(14);
    }
    if (j >= 17) chord(13);
}

// The marks the erasing crossed: Q_7 and Q_8 under the rays of Q_17 and
// Q_18, Q_9 on the ray O P_9 that the press of Q_19 erases.
void MarksTheErasingCrossed(int j) {
    if (j == 17) c.Dot(TenConchoid(7));
    if (j == 18) c.Dots({TenConchoid(7), TenConchoid(8)});
    if (j == 19 || j == 20) c.Dot(TenConchoid(9));
    if (j == 19) c.Dot(TenConchoid(8));
}

void ChordStep(int j) {
    const bool closing = j == 2 * FirstDivision;
    ErasePreviousPress(j);
    if (!closing) {
        const ChordPress now = DrawnAt(j);
        Select(ThinPen(Black));
        if (now.ray) c.Line(CirclePole, now.rayEnd);
        Select(ThickPen(Teal));
        c.Line(now.segmentFrom, now.segmentTo);
    }
    Select(ThickPen(Red));
    c.Line(TenConchoid(j - 1), TenConchoid(j));
    ChordsTheErasingCrossed(j);
    if (closing) c.Line(TenConchoid(2 * FirstDivision - 1), TenConchoid(0));
    // Marks at O, this press's points and the previous press's.
    c.Dot(CirclePole, Red);
    if (!closing) c.Dot(CircleIndexOf(j));
    c.Dot(TenConchoid(j));
    c.Dots({CircleIndexOf(j - 1), TenConchoid(j - 1)});
    MarksTheErasingCrossed(j);
}

// ---------------------------------------------------------- text pages
// The grey definition that opens both pages.
// clang-format off
const TextLine Definition[] = {
    {475, 40, "Конхоидой данной кривой назы-"},
    {460, 63, "вается кривая, получаемая удлине-"},
    {460, 86, "нием и укорочением радиуса-векто-"},
    {460, 109, "ра каждой точки данной кривой на"},
    {460, 132, "один и тот же отрезок."},
};
// clang-format on

const TextLine LinePage[] = {
    {475, 155, "Конхоида прямой линии называется"},
    {460, 178, "конхоидой  Никомеда.  Это множе-"},
    {460, 201, "ство точек на лучах пучка, прове-"},
    {460, 224, "дённого из начала координат  O"},
    {460, 247, "через прямую  k;  каждая точка"},
    {460, 270, "удалена по лучу от  k  на  d."},
    {475, 293, "Уравнение конхоиды в полярных"},
    {460, 316, "координатах:"},
    {474, 368, "Конхоида состоит из двух ветвей,"},
    {465, 391, "для которых образующая прямая  k"},
    {465, 414, "является асимптотой."},
    {460, 460, "при  точке  O  петлю."},
};

// clang-format off
const TextLine CirclePage[] = {
    {475, 155, "Конхоида  окружности – множество"},
    {460, 178, "точек на лучах пучка, проведённого"},
    {460, 201, "из полюса  O  конхоиды через обра-"},
    {460, 224, "зующую окружность; каждая точка"},
    {460, 247, "удалена по своему лучу от окруж-"},
    {460, 270, "ности на расстояние  d."},
    {475, 293, "Если полюс лежит на образующей"},
    {460, 316, "окружности, то уравнение кривой в"},
    {460, 339, "полярных координатах имеет вид:"},
    {460, 385, "(улитка  Паскаля)."},
};
// clang-format on

// Each page: the blue title, the grey definition and the body lines in
// black, then the blue "r = ..." formula: its italic runs, the phi in the
// Symbol face and the sign +- put together from "+" and "_".  The labels of
// later steps take the height of the text; the text colour stays blue.
constexpr Banded BodyText = HeightAbove165(22, 21.5);
const TextLine Title[] = {{590, 15, "Конхоида"}};

// The formula "r = a / cos φ ± d.": its italic runs, the phi in the Symbol
// face two units up, the sign ± put together from "+" and, under it, "_",
// each run after the ink of the one before.  The condition of the loop
// follows "Если" with a word space of the line's two blanks, the comma after
// it touching its a.
const SetFont FormulaItalic = SetFont(FixedHeight(23), Times, Italic);
const SetFont FormulaPhi = SetFont(FixedHeight(24), Symbol, Italic);
const SetFont FormulaSign = SetFont(BodyText, Times, Regular);
// clang-format off
const SetLine LineFormula[] = {
    {{460, 560}, 342, BlueText, {{FormulaItalic, 0, "r   =  a / cos"}, {FormulaPhi, 5, "j", -2},
                                 {FormulaSign, 5, "+", -3}, UnderRun(1, FormulaSign, "_", -5),
                                 {FormulaItalic, 4, "d."}}},
    {{460, 475}, 437, BlackText, {{SetFont(BodyText, Times, Regular), 0, "Если"},
                                  {SetFont(FixedHeight(23), Times, Italic), 10, "d  >  a", 0, BlueText},
                                  {SetFont(BodyText, Times, Regular), 1, ",  то  конхоида образует"}}},
};
// clang-format on
const PageBlock LineRuns[] = {
    {BodyText, GreyText, Definition},
    {BodyText, BlackText, LinePage},
};
const PageDescription Page1 = {.height = FixedHeight(24),
                               .colour = BlueText,
                               .lines = Title,
                               .blocks = LineRuns,
                               .colourAfter = BlueText,
                               .setLines = LineFormula};
MORLIN_PAGE("7.11", Page1);

// clang-format off
const SetLine CircleFormula[] = {
    {{460, 560}, 362, BlueText, {{FormulaItalic, 0, "r   =  a cos"}, {FormulaPhi, 5, "j", -2},
                                 {FormulaSign, 5, "+", -1}, UnderRun(1, FormulaSign, "_", -3),
                                 {FormulaItalic, 4, "d"}}},
};
// clang-format on
const PageBlock CircleRuns[] = {
    {BodyText, GreyText, Definition},
    {BodyText, BlackText, CirclePage},
};
const PageDescription Page2 = {.height = FixedHeight(24),
                               .colour = BlueText,
                               .lines = Title,
                               .blocks = CircleRuns,
                               .colourAfter = BlueText,
                               .setLines = CircleFormula};
MORLIN_PAGE("7.11", Page2);

void PrintConchoidPage(const PageDescription& page) {
    if (PrintPage(page)) TextFontHeight = static_cast<short>(BodyText.Height());
}

}  // namespace

// The conchoid of a line; leaves the text colour blue.
void Text7_11Page1() { PrintConchoidPage(Page1); }

// The conchoid of a circle; leaves the text colour blue.
void Text7_11Page2() { PrintConchoidPage(Page2); }

namespace {

void GivenLineAndPole() {
    SetCaption("    7.11  Конхоида");
    LinesThroughPole(Nicomedes);
    DimensionOfA();
    LineK(Nicomedes);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    RayDots(0, AxisDotRadius);
    ConchoidLineLabels();
    Text7_11Page1();
}

// Ray n a press, n from 1 to 13, and its two points.
void RayAndItsPoints() {
    const int n = StepRepeat() + 1;
    d.Line(ThinPen(DarkBlue), Pole(Nicomedes), RayEnd(Nicomedes, n));
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    RayDots(n, RayDotRadius);
}

void BranchesAboveTheAxis() {
    Select(ThickPen(DarkBlue));
    d.Path(Nicomedean.inner);
    d.Path(Nicomedean.outer);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int n = 0; n <= RaysOneAPress; ++n) RayDots(n, RayDotRadius);
}

void MirroredBranches() {
    Select(ThickPen(DarkBlue));
    InnerMirror();
    d.Path(Nicomedean.outer, MirrorAboutAxis(Nicomedes));
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    RayDots(0, AxisDotRadius);
}

// The drawing left of the page in white, the client's whole height.
void ClearLineConchoid() { WhiteToBottomEdge(0, 0, DrawingRight); }

void ConchoidOfTheLine() {
    ClearLineConchoid();
    LinesThroughPole(Nicomedes);
    DimensionOfA();
    LineK(Nicomedes);
    Select(ThickPen(DarkBlue));
    d.Path(Nicomedean.inner);
    d.Path(Nicomedean.outer);
    InnerMirror();
    d.Path(Nicomedean.outer, MirrorAboutAxis(Nicomedes));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    RayDots(0, AxisDotRadius);
    ConchoidLineLabels();
}

// The loop: d larger than a; its branches above the axis, mirrored below it.
void ConchoidWithALoop() {
    const LineConchoid& l = Looped;
    ClearLineConchoid();
    LinesThroughPole(l);
    LineK(l);
    Select(ThickPen(DarkBlue));
    d.Path(WithALoop.inner);
    d.Path(WithALoop.outer);
    d.Path(WithALoop.inner, MirrorAboutAxis(l));
    d.Path(WithALoop.outer, MirrorAboutAxis(l));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {WithALoop.inner[0], WithALoop.outer[0]});
    d.Labels(20, Times, Italic, {{AxisOnK(l), 70, 3, "d"}, {AxisOnK(l), 7, 70, "k"}, {Pole(l), 40, -1, "a"}});
}

void GivenCircleAndPole() {
    Construct();
    ClearScreen();
    CircleScene();
    c.Dot(CirclePole, Red);
    SelectTextColour(BlackText);
    c.Labels(21, Times, Italic, {{CirclePole, -20, 3, "O"}});
    Text7_11Page2();
}

void CircleDivisions() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i : TenPoints) c.Dot(i);
}

void FirstChord() {
    c.Line(ThickPen(Teal), TenPoints(0), TenConchoid(0));
    c.Dots(ThinPen(Red), ColorBrush(Red), {TenPoints(0), TenConchoid(0)});
    SelectTextColour(BlackText);
    c.Labels(21, Times, Italic, {{OuterOnAxis, -55, 4, "d"}});
}

// One chord a press, Q_1 to Q_20.
void NextChord() { ChordStep(StepRepeat() + 1); }

void MidDivisions() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i : HalfStepPoints) c.Dot(i);
}

void PointsOfMidDivisions() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int j : HalfStepConchoid) c.Dot(j);
}

void ConchoidOf20Points() {
    ClearScreen();
    CircleScene();
    ClosedConchoid(SecondDivision, TwentyPoints, TwentyConchoid, true, ThickPen(Red));
    CircleLabels(false);
    Text7_11Page2();
}

void ConchoidOf40Points() {
    ClearScreen();
    CircleScene();
    ClosedConchoid(ThirdDivision, FortyPoints, FortyConchoid, false, ThickPen(DarkBlue));
    c.Dot(CirclePole, Red);
    CircleLabels(true);
    Text7_11Page2();
}

// The rays of the conchoid of a line one a press, then its branches; the
// circle's conchoid chord by chord, one a press, then its curves of ten,
// twenty and forty points.
constexpr StepRoutine Given[] = {GivenLineAndPole};
constexpr StepRoutine EachRay[] = {RayAndItsPoints};
constexpr StepRoutine BranchesThenTheCircle[] = {
    BranchesAboveTheAxis, MirroredBranches, ConchoidOfTheLine, ConchoidWithALoop,
    GivenCircleAndPole,   CircleDivisions,  FirstChord};
constexpr auto LineSteps = StepsWithRepeatedGroup<RaysOneAPress>(Given, EachRay, BranchesThenTheCircle);
constexpr StepRoutine EachChord[] = {NextChord};
constexpr StepRoutine CircleCurves[] = {MidDivisions, PointsOfMidDivisions, ConchoidOf20Points, ConchoidOf40Points};
constexpr auto Steps = StepsWithRepeatedGroup<2 * FirstDivision>(LineSteps, EachChord, CircleCurves);

}  // namespace

void Illustration7_11() { RunStep(Steps); }
