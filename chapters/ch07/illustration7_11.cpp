// Illustration 7.11: the conchoid.  The steps from GivenLineAndPole to
// ConchoidWithALoop build the conchoid of a line (the conchoid of
// Nicomedes) ray by ray; the steps from GivenCircleAndPole on build the
// conchoid of
// a circle with its pole on the circle (the limacon) from ten, then twenty
// and forty points of the circle.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

short ConchoidDivisions = 0;

namespace {

// ------------------------------------------------ the conchoid of a line
// Design units: the conchoid of the steps up to ConchoidOfTheLine (d smaller
// than a), and the one with a loop of ConchoidWithALoop (d larger than a,
// its rays closer).
struct LineConchoid {
    double ox, oy;  // the pole O
    double a;       // distance from O to the line k
    double xk;      // the line k, x = xk
    double xe;      // where the drawn rays end
    double d;       // the segment laid off on every ray
    double h;       // spacing of the rays on k
};
constexpr LineConchoid Nicomedes = {80, 275, 90, 170, 370, 70, 25}, Looped = {100, 275, 90, 190, 370, 160, 2};

// The pole O and the point of the axis on k.
Pt Pole(const LineConchoid& c) { return {c.ox, c.oy}; }
Pt AxisOnK(const LineConchoid& c) { return {c.xk, c.oy}; }
// A branch's mirror image about the axis through the pole, as drawn: the
// half of the conchoid below the axis.
constexpr SymmetricHalf MirrorAboutAxis(const LineConchoid& c) { return {SymmetricHalf::Level, c.oy}; }

// The construction's points, in design units and a table of its own: the
// circle points P_i (up to forty), the conchoid points Q_j (two a circle
// point, and Q_0 again to close the curve of ten), the circle points half
// a division on and their conchoid points (first points, then second
// points): OnCircle(i) is P_i, OnConchoid(j) is Q_j.
constexpr PointFamily OnCircle{0, 40}, OnConchoid{OnCircle.End(), 81}, HalfStepOnCircle{OnConchoid.End(), 10},
    HalfStepOnConchoid{HalfStepOnCircle.End(), 20};
PointTable<HalfStepOnConchoid.End()> P;
const View d(DesignUnits, P, Projection::Plan);

// The same points with their marks centred on them as drawn: the marks on
// the branches.
const View OnPixels(CentredMarks);

// The inner and outer points of ray n, point n of `inner` and `outer`: the
// meeting points of the ray with the circle of radius d about the ray's
// point on k, the smaller x inner.  y is stored one design unit lower.
template <class Branch>
void StoreRay(const LineConchoid& c, int n, Branch& inner, Branch& outer) {
    const double ky = c.oy - n * c.h;
    const double m = (ky - c.oy) / c.a;
    const Crossings innerOuter = LineMeetsCircle({c.xk, ky}, c.d, Pole(c), m);
    inner[n] = innerOuter.a + Pt{0, 1};
    outer[n] = innerOuter.b + Pt{0, 1};
}

// Point 0 of both branches: on the axis, d either side of k.
template <class Branch>
void StoreAxisPoints(const LineConchoid& c, Branch& inner, Branch& outer) {
    inner[0] = AxisOnK(c) - Pt{c.d, 0};
    outer[0] = AxisOnK(c) + Pt{c.d, 0};
}

// The branches of the conchoid of the steps up to ConchoidOfTheLine: the inner and outer points of
// the rays 0 (on the axis) to 14 above the axis, and their mirror images
// below it as drawn, the
// inner one run on to the bottom of the screen under its last point; the
// rays 1 to 13 are drawn one a press, the 14th with the branches.
constexpr int NicomedesRays = 14, RaysOneAPress = 13;
struct Branches {
    CheckedArray<Pt, NicomedesRays + 1> inner, outer;
};
Branches NicomedesBranches() {
    Branches b;
    StoreAxisPoints(Nicomedes, b.inner, b.outer);
    for (int n = 1; n <= NicomedesRays; ++n) StoreRay(Nicomedes, n, b.inner, b.outer);
    return b;
}
const Branches Nicomedean = NicomedesBranches();
using Branch = CheckedArray<Pt, NicomedesRays + 1>;
const Branch& InnerBranch = Nicomedean.inner;
const Branch& OuterBranch = Nicomedean.outer;

// The inner branch's mirror image runs on to the bottom of the screen.
void InnerMirror() {
    d.PointPath(InnerBranch, MirrorAboutAxis(Nicomedes));
    d.PathTo(AtWindowEdge(InnerBranch[NicomedesRays], WindowEdge::Bottom));
}

// The two lines through O: the vertical over the whole height and the axis
// to x 400.
void LinesThroughPole(const LineConchoid& c) {
    Select(ThickPen(Black));
    d.Line(WindowEdge::Top, Pole(c), WindowEdge::Bottom);
    d.Line(Pt{0, c.oy}, Pt{400, c.oy});
}

void LineK(const LineConchoid& c) {
    Select(ThickPen(Teal));
    d.Line(WindowEdge::Top, AxisOnK(c), WindowEdge::Bottom);
}

// The dimension line of a with its two arrow heads.
void DimensionOfA() {
    const Pt from = Pole(Nicomedes) + Pt{0, 160}, to = AxisOnK(Nicomedes) + Pt{0, 160};
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.Line(from, to);
    d.ArrowHead(from, 0.01, 12, View::BackTowardsLargerX, View::WholeHead);
    d.ArrowHead(to, 0.01, 12, View::BackTowardsSmallerX, View::WholeHead);
}

void ConchoidLineLabels() {
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic,
             {{Pole(Nicomedes), -20, 3, "O"},
              {AxisOnK(Nicomedes), 30, 3, "d"},
              {AxisOnK(Nicomedes), 5, 100, "k"},
              {Pole(Nicomedes), 40, 140, "a"}});
}

// A point of a branch, marked.
void BranchDot(Pt p, double r) { OnPixels.Dot(p, r); }

// ---------------------------------------------- the conchoid of a circle
// Design units.
constexpr double PoleX = 40, PoleY = 275;
constexpr double CentreX = 170, Radius = 130, Segment = 100;
constexpr Pt CirclePole = {PoleX, PoleY};

// Point i of the circle divided into n parts, at i * (360 / n) degrees
// (whole degrees) counter-clockwise on the screen from the right end.
Pt CirclePoint(int i, int n, double offsetDegrees) {
    const double alpha = 360 / n;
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

void CircleScene() {
    Select(ThinPen(Black));
    d.Line(WindowEdge::Top, CirclePole, WindowEdge::Bottom);
    d.Line(Pt{0, PoleY}, Pt{420, PoleY});
    Select(ThickPen(Teal));
    d.Ellipse(Pt{CentreX, PoleY}, Radius, Radius);
}

void CircleLabels(bool bothD) {
    SelectTextColour(BlackText);
    LabelFont(21, Times, Italic);
    d.Label(CirclePole, -20, 3, "O");
    if (bothD) d.Label(Pt{200, PoleY}, 43, 4, "d");
    d.Label(Pt{400, PoleY}, -55, 4, "d");
    ReleaseFont();
}

// The closed curve through the first points of the n circle points and
// then their second points, back to the first point of P_0; with marks at
// the circle points and the conchoid points when `marks`.
void ClosedConchoid(int n, bool marks, Pen pen) {
    for (int i = 0; i < n; ++i) {
        d.Set(OnCircle(i), CirclePoint(i, n, 0));
        const ConchoidPair q = ConchoidPoints(d.Stored(OnCircle(i)));
        d.Set(OnConchoid(i), q.first);
        d.Set(OnConchoid(n + i), q.second);
    }
    if (marks) {
        Select(ThinPen(Red));
        Select(ColorBrush(Red));
        for (int i = 0; i < n; ++i) d.Dot(OnCircle(i));
        for (int i = 0; i < 2 * n; ++i) d.Dot(OnConchoid(i));
    }
    Select(pen);
    d.Line(OnConchoid(0), OnConchoid(1));
    for (int i = 2; i <= 2 * n; ++i) d.PathTo(OnConchoid(i % (2 * n)));
}

// ----------------------------------- the curve chord by chord, Q_j a press
// What the previous step drew and the next one erases: its thin ray (when
// it drew one) and its thick segment.
struct Drawn {
    bool ray;
    Pt rayEnd;
    Pt segmentFrom, segmentTo;
} Previous;

void ChordStep(int j) {
    const int i = j % 10;  // its circle point (none for j = 20)
    const bool closing = j == 20;
    // Q_j: first points for j 1..9, the second point of P_0 for j 10, the
    // second points for j 11..19, Q_0 again for j 20.
    if (closing) {
        d.Set(OnConchoid(20), d.Stored(OnConchoid(0)));
    } else {
        const ConchoidPair q = ConchoidPoints(d.Stored(OnCircle(i)));
        d.Set(OnConchoid(j), j < 10 ? q.first : q.second);
    }
    const Pt q = d.Stored(OnConchoid(j)), p = d.Stored(OnCircle(i));

    // 1. The previous ray and segment in white.
    Select(ThickPen(White));
    if (Previous.ray) d.Line(CirclePole, Previous.rayEnd);
    d.Line(Previous.segmentFrom, Previous.segmentTo);
    // What the erasing took from lines that stay.
    Select(ThinPen(Black));
    if (j == 1) d.Line(Pt{0, PoleY}, Pt{420, PoleY});
    if (j == 6) d.Line(CirclePole, d.Stored(OnConchoid(5)));
    if (j == 11) d.Line(OnCircle(0), OnConchoid(10));
    if (j == 16) d.Line(CirclePole, d.Stored(OnConchoid(15)));

    Drawn now = {};
    if (!closing) {
        // 2. The thin ray to the nearer of the circle point and Q_j.
        const bool noRay = j == 5 || j == 6 || j == 10 || j == 14 || j == 15;
        const double dp = std::hypot(p.x - PoleX, p.y - PoleY);
        const double dq = std::hypot(q.x - PoleX, q.y - PoleY);
        now.ray = !noRay;
        now.rayEnd = dp < dq ? p : q;
        Select(ThinPen(Black));
        if (now.ray) d.Line(CirclePole, now.rayEnd);
        // 3. The segment d from the circle point to Q_j.
        now.segmentFrom = p;
        now.segmentTo = q;
        Select(ThickPen(Teal));
        d.Line(p, q);
    }
    // 4. The chord, and the chords the erasing crossed.
    Select(ThickPen(Red));
    d.Line(OnConchoid(j - 1), OnConchoid(j));
    auto chord = [](int a) { d.Line(OnConchoid(a), OnConchoid(1 + a)); };
    if (j >= 8 && j != 16 && j != 17) chord(6);
    if (j == 16) {
        chord(13);
        chord(14);
    }
    if (j >= 17) chord(13);
    if (closing) d.Line(OnConchoid(19), OnConchoid(0));
    // 5. Marks at O, this step's points and the previous step's.
    d.Dot(CirclePole, Red);
    if (!closing) d.Dots({p});
    d.Dots({q});
    const int previousCircle = (j - 1) % 10;
    d.Dots({OnCircle(previousCircle), OnConchoid(j - 1)});
    if (j == 17) d.Dot(OnConchoid(7));
    if (j == 18) d.Dots({OnConchoid(7), OnConchoid(8)});
    // Q_9 lies on the ray O P_9 that the press of Q_20 erases.
    if (j == 19 || j == 20) d.Dot(OnConchoid(9));
    if (j == 19) d.Dot(OnConchoid(8));
    Previous = now;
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

// The ray of the conchoid of a line the next press draws.
struct State {
    int ray;
};
State S;

void GivenLineAndPole() {
    SetCaption("    7.11  Конхоида");
    LinesThroughPole(Nicomedes);
    DimensionOfA();
    LineK(Nicomedes);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    BranchDot(InnerBranch[0], 3);
    BranchDot(OuterBranch[0], 3);
    ConchoidLineLabels();
    S.ray = 1;
    Text7_11Page1();
}

void RaysAndTheirPoints() {
    const LineConchoid& c = Nicomedes;
    const int n = S.ray;
    const double m = -n * c.h / c.a;
    d.Line(ThinPen(DarkBlue), Pole(c), Pt{c.xe, c.oy + (c.xe - c.ox) * m});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    BranchDot(InnerBranch[n], 2);
    BranchDot(OuterBranch[n], 2);
    if (n < RaysOneAPress) {
        S.ray++;
        HoldStep();
    }
}

void BranchesAboveTheAxis() {
    Select(ThickPen(DarkBlue));
    d.PointPath(InnerBranch);
    d.PointPath(OuterBranch);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int n = 0; n <= RaysOneAPress; ++n) {
        BranchDot(InnerBranch[n], 2);
        BranchDot(OuterBranch[n], 2);
    }
}

void MirroredBranches() {
    Select(ThickPen(DarkBlue));
    InnerMirror();
    d.PointPath(OuterBranch, MirrorAboutAxis(Nicomedes));
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    BranchDot(InnerBranch[0], 3);
    BranchDot(OuterBranch[0], 3);
}

// The drawing left of x 400 in white, the client's whole height.
void ClearLineConchoid() { WhiteToBottomEdge(0, 0, 400); }

void ConchoidOfTheLine() {
    ClearLineConchoid();
    LinesThroughPole(Nicomedes);
    DimensionOfA();
    LineK(Nicomedes);
    Select(ThickPen(DarkBlue));
    d.PointPath(InnerBranch);
    d.PointPath(OuterBranch);
    InnerMirror();
    d.PointPath(OuterBranch, MirrorAboutAxis(Nicomedes));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    BranchDot(InnerBranch[0], 3);
    BranchDot(OuterBranch[0], 3);
    ConchoidLineLabels();
}

void ConchoidWithALoop() {
    // The loop: d larger than a; its branches: the rays 0 to 249 above the
    // axis, mirrored below it.
    const LineConchoid& c = Looped;
    constexpr int rays = 250;
    std::array<Pt, rays> inner, outer;
    StoreAxisPoints(c, inner, outer);
    for (int n = 1; n < rays; ++n) StoreRay(c, n, inner, outer);
    ClearLineConchoid();
    LinesThroughPole(c);
    LineK(c);
    Select(ThickPen(DarkBlue));
    d.PointPath(inner);
    d.PointPath(outer);
    d.PointPath(inner, MirrorAboutAxis(c));
    d.PointPath(outer, MirrorAboutAxis(c));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AxisOnK(c) - Pt{c.d, 0}, AxisOnK(c) + Pt{c.d, 0}});
    d.Labels(20, Times, Italic, {{AxisOnK(c), 70, 3, "d"}, {AxisOnK(c), 7, 70, "k"}, {Pole(c), 40, -1, "a"}});
}

void GivenCircleAndPole() {
    ClearScreen();
    CircleScene();
    d.Dot(CirclePole, Red);
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {{CirclePole, -20, 3, "O"}});
    Text7_11Page2();
}

void CircleDivisions() {
    ConchoidDivisions = 10;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = 0; i < 10; ++i) {
        d.Set(OnCircle(i), CirclePoint(i, 10, 0));
        d.Dot(OnCircle(i));
    }
}

void FirstChord() {
    d.Set(OnConchoid(0), d.Stored(OnCircle(0)) + Pt{Segment, 0});
    d.Line(ThickPen(Teal), OnCircle(0), OnConchoid(0));
    d.Dots(ThinPen(Red), ColorBrush(Red), {OnCircle(0), OnConchoid(0)});
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {{Pt{400, PoleY}, -55, 4, "d"}});
    Previous = {false, {}, d.Stored(OnCircle(0)), d.Stored(OnConchoid(0))};
}

void MidDivisions() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = 0; i < 10; ++i) {
        d.Set(HalfStepOnCircle(i), CirclePoint(i, ConchoidDivisions, 360 / ConchoidDivisions / 2.0));
        d.Dot(HalfStepOnCircle(i));
    }
}

void PointsOfMidDivisions() {
    for (int i = 0; i < 10; ++i) {
        const ConchoidPair q = ConchoidPoints(d.Stored(HalfStepOnCircle(i)));
        d.Set(HalfStepOnConchoid(i), q.first);
        d.Set(HalfStepOnConchoid(10 + i), q.second);
    }
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = 0; i < 20; ++i) d.Dot(HalfStepOnConchoid(i));
}

void ConchoidOf20Points() {
    ClearScreen();
    CircleScene();
    ConchoidDivisions = 20;
    ClosedConchoid(20, true, ThickPen(Red));
    CircleLabels(false);
    Text7_11Page2();
}

void ConchoidOf40Points() {
    ClearScreen();
    CircleScene();
    ConchoidDivisions = 40;
    ClosedConchoid(40, false, ThickPen(DarkBlue));
    d.Dot(CirclePole, Red);
    CircleLabels(true);
    Text7_11Page2();
}

// One chord a press, Q_1 to Q_20.
void NextChord() { ChordStep(StepRepeat() + 1); }

// clang-format off
const StepRoutine Steps[] = {
    GivenLineAndPole, RaysAndTheirPoints, BranchesAboveTheAxis, MirroredBranches, ConchoidOfTheLine, ConchoidWithALoop, GivenCircleAndPole, CircleDivisions, FirstChord, NextChord, NextChord, NextChord,
    NextChord, NextChord, NextChord, NextChord, NextChord, NextChord, NextChord, NextChord,
    NextChord, NextChord, NextChord, NextChord, NextChord, NextChord, NextChord, NextChord,
    NextChord, MidDivisions, PointsOfMidDivisions, ConchoidOf20Points, ConchoidOf40Points,
};
// clang-format on

}  // namespace

void Illustration7_11() { RunStep(Steps); }
