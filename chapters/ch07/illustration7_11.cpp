// Illustration 7.11: the conchoid.  Steps 0-5 build the conchoid of a line
// (the conchoid of Nicomedes) ray by ray in device pixels; steps 6-32 build
// the conchoid of a circle with its pole on the circle (the limacon) from
// ten, then twenty and forty points of the circle, in design units.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"

#include <array>
#include <cmath>

short ConchoidRay = 0;
short ConchoidDivisions = 0;

namespace {

// ------------------------------------------------ the conchoid of a line
// Device pixels, set at step 0 and changed once at step 5.
struct LineConchoid {
    double ox, oy;  // the pole O
    double a;       // distance from O to the line k
    double xk;      // the line k, x = xk
    double xe;      // where the drawn rays end
    double d;       // the segment laid off on every ray
    double h;       // spacing of the rays on k
} Conchoid;

// The branches of the conchoid of steps 0-4, whole device pixels: the inner
// and outer points of the rays 0 (on the axis) to 14 above the axis, and
// their mirror images below it, the inner one run on to the bottom of the
// screen under its last point.
CheckedArray<POINT, 15> InnerBranch, OuterBranch;
std::array<POINT, 16> InnerMirror;
std::array<POINT, 15> OuterMirror;

// The inner and outer points of ray n, point n of `inner` and `outer`: the
// meeting points of the ray with the circle of radius d about the ray's
// point on k, the smaller x inner.  y is stored one design unit lower.
template <class Branch>
void StoreRay(int n, Branch& inner, Branch& outer) {
    const double ky = Conchoid.oy - n * Conchoid.h;
    const double m = (ky - Conchoid.oy) / Conchoid.a;
    const Crossings innerOuter = IntersectLineCircle({Conchoid.xk, ky}, Conchoid.d, {Conchoid.ox, Conchoid.oy}, m);
    inner[n] = {Trunc(innerOuter.a.x), Trunc(innerOuter.a.y + Sy())};
    outer[n] = {Trunc(innerOuter.b.x), Trunc(innerOuter.b.y + Sy())};
}

// Point 0 of both branches: on the axis, d either side of k.
template <class Branch>
void StoreAxisPoints(Branch& inner, Branch& outer) {
    inner[0] = {Trunc(Conchoid.xk - Conchoid.d), Trunc(Conchoid.oy)};
    outer[0] = {Trunc(Conchoid.xk + Conchoid.d), Trunc(Conchoid.oy)};
}

// The first `count` points of `from` mirrored about the axis into `to`.
void MirrorBranch(const POINT* from, POINT* to, int count) {
    for (int i = 0; i < count; ++i) to[i] = {from[i].x, Trunc(2 * Conchoid.oy - from[i].y)};
}

// The two lines through O: the vertical over the whole height and the axis
// to 400 * ScaleY.
void LinesThroughPole() {
    Select(ThickPen(Black));
    DrawLine(Conchoid.ox, 0, Conchoid.ox, ScreenHeight);
    DrawLine(0, Conchoid.oy, 400 * Sy(), Conchoid.oy);
}

void LineK() {
    Select(ThickPen(Teal));
    DrawLine(Conchoid.xk, 0, Conchoid.xk, ScreenHeight);
}

// The dimension line of a with its two arrow heads.
void DimensionOfA() {
    const double y = Conchoid.oy + 160 * Sy();
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    DrawLine(Conchoid.ox, y, Conchoid.xk, y);
    DrawArrowHead(Conchoid.ox, y, 0.01, 12 * Sx(), 1, 2);
    DrawArrowHead(Conchoid.xk, y, 0.01, 12 * Sx(), 0, 2);
}

void ConchoidLineLabels() {
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{Conchoid.ox, Conchoid.oy, -20, 3, "O"},
            {Conchoid.xk, Conchoid.oy, 30, 3, "d"},
            {Conchoid.xk, Conchoid.oy, 5, 100, "k"},
            {Conchoid.ox, Conchoid.oy, 40, 140, "a"}});
}

// ---------------------------------------------- the conchoid of a circle
// Design units.
constexpr double PoleX = 40, PoleY = 275;
constexpr double CentreX = 170, Radius = 130, Segment = 100;

// Point i of the circle divided into n parts, at i * (360 / n) degrees
// (whole degrees) counter-clockwise on the screen from the right end.
Pt CirclePoint(int i, int n, double offsetDegrees) {
    const double alpha = 360 / n;
    const double t = Radians(i * alpha + offsetDegrees);
    return {CentreX + Radius * std::cos(t), PoleY - Radius * std::sin(t)};
}

// The two conchoid points of the circle point (px, py): on the line from O
// through it, at the distance d; the first the upper one (for the
// horizontal ray the right one).
struct ConchoidPair {
    Pt first, second;
};
ConchoidPair ConchoidPoints(double px, double py) {
    if (std::fabs(px - PoleX) < 1e-9) return {{PoleX, PoleY - Segment}, {PoleX, PoleY + Segment}};
    const double s = (py - PoleY) / (px - PoleX);
    const Crossings atDistanceD = IntersectLineEllipse(px, py, Segment, Segment, px, py, s);
    return {atDistanceD.a, atDistanceD.b};
}

// The table in design units.
const Drawing design(DesignUnits);

void DesignLine(double x1, double y1, double x2, double y2) { DrawLine(x1 * Sx(), y1 * Sy(), x2 * Sx(), y2 * Sy()); }

void CircleScene() {
    Select(ThinPen(Black));
    DrawLine(PoleX * Sx(), 0, PoleX * Sx(), ScreenHeight);
    DrawLine(0, PoleY * Sy(), 420 * Sx(), PoleY * Sy());
    Select(ThickPen(Teal));
    EllipseOutline({CentreX * Sx(), PoleY * Sy()}, Radius * Sx(), Radius * Sy());
}

void CircleLabels(bool bothD) {
    SelectTextColour(BlackText);
    LabelFont(21, Times, Italic);
    Label(PoleX * Sx(), PoleY * Sy(), -20, 3, "O");
    if (bothD) Label(200 * Sx(), PoleY * Sy(), 43, 4, "d");
    Label(400 * Sx(), PoleY * Sy(), -55, 4, "d");
    ReleaseFont();
}

// The point table of the conchoid of a circle: the circle points P_i from
// P0 on, the conchoid points Q_j from Q0 on (design units); from step 29
// the circle points half a division on from HalfStep0 and their conchoid
// points (first points, then second points) from HalfStepQ0.
enum : int { P0 = 0, HalfStep0 = 11, Q0 = 50, HalfStepQ0 = 71 };

// The closed curve through the first points of the n circle points and
// then their second points, back to the first point of P_0; with marks at
// the circle points and the conchoid points when `marks`.
void ClosedConchoid(int n, bool marks, Pen pen) {
    for (int i = 0; i < n; ++i) {
        design.Set(i, CirclePoint(i, n, 0));
        const ConchoidPair q = ConchoidPoints(tx[i], ty[i]);
        design.Set(Q0 + i, q.first);
        design.Set(Q0 + n + i, q.second);
    }
    if (marks) {
        Select(ThinPen(Red));
        Select(ColorBrush(Red));
        for (int i = 0; i < n; ++i) Dot(Dev(tx[i], ty[i]));
        for (int i = 0; i < 2 * n; ++i) Dot(Dev(tx[Q0 + i], ty[Q0 + i]));
    }
    Select(pen);
    DesignLine(tx[Q0], ty[Q0], tx[Q0 + 1], ty[Q0 + 1]);
    for (int i = 2; i <= 2 * n; ++i) {
        const int k = 50 + (i % (2 * n));
        PathTo({tx[k] * Sx(), ty[k] * Sy()});
    }
}

// ------------------------------------- steps 9-28: the curve chord by chord
// Q_j at tx/ty Q0 + j, the circle points P_i at P0 + i.  What the previous step
// drew and the next one erases: its thin ray (when it drew one) and its
// thick segment.
struct Drawn {
    bool ray;
    double rayX, rayY;
    double segX1, segY1, segX2, segY2;
} Previous;

void ChordStep(int step) {
    const int j = step - 8;  // the new conchoid point Q_j
    const int i = j % 10;    // its circle point (none for j = 20)
    const bool closing = j == 20;
    // Q_j: first points for j 1..9, the second point of P_0 for j 10, the
    // second points for j 11..19, Q_0 again for j 20.
    if (closing) {
        tx[Q0 + 20] = tx[Q0];
        ty[Q0 + 20] = ty[Q0];
    } else {
        const ConchoidPair q = ConchoidPoints(tx[i], ty[i]);
        design.Set(Q0 + j, j < 10 ? q.first : q.second);
    }
    const double qx = tx[Q0 + j], qy = ty[Q0 + j];

    // 1. The previous ray and segment in white.
    Select(ThickPen(White));
    if (Previous.ray) DesignLine(PoleX, PoleY, Previous.rayX, Previous.rayY);
    DesignLine(Previous.segX1, Previous.segY1, Previous.segX2, Previous.segY2);
    // What the erasing took from lines that stay.
    Select(ThinPen(Black));
    if (step == 9) DesignLine(0, PoleY, 420, PoleY);
    if (step == 14) DesignLine(PoleX, PoleY, tx[Q0 + 5], ty[Q0 + 5]);
    if (step == 19) DesignLine(tx[P0], ty[P0], tx[Q0 + 10], ty[Q0 + 10]);
    if (step == 24) DesignLine(PoleX, PoleY, tx[Q0 + 15], ty[Q0 + 15]);

    Drawn now = {};
    if (!closing) {
        // 2. The thin ray to the nearer of the circle point and Q_j.
        const bool noRay = step == 13 || step == 14 || step == 18 || step == 22 || step == 23;
        const double dp = std::hypot(tx[i] - PoleX, ty[i] - PoleY);
        const double dq = std::hypot(qx - PoleX, qy - PoleY);
        now.ray = !noRay;
        now.rayX = dp < dq ? tx[i] : qx;
        now.rayY = dp < dq ? ty[i] : qy;
        Select(ThinPen(Black));
        if (now.ray) DesignLine(PoleX, PoleY, now.rayX, now.rayY);
        // 3. The segment d from the circle point to Q_j.
        now.segX1 = tx[i];
        now.segY1 = ty[i];
        now.segX2 = qx;
        now.segY2 = qy;
        Select(ThickPen(Teal));
        DesignLine(tx[i], ty[i], qx, qy);
    }
    // 4. The chord, and the chords the erasing crossed.
    Select(ThickPen(Red));
    DesignLine(tx[Q0 + j - 1], ty[Q0 + j - 1], qx, qy);
    auto chord = [](int a) { DesignLine(tx[Q0 + a], ty[Q0 + a], tx[Q0 + 1 + a], ty[Q0 + 1 + a]); };
    if (step >= 16 && step != 24 && step != 25) chord(6);
    if (step == 24) {
        chord(13);
        chord(14);
    }
    if (step >= 25) chord(13);
    if (closing) DesignLine(tx[Q0 + 19], ty[Q0 + 19], tx[Q0], ty[Q0]);
    // 5. Marks at O, this step's points and the previous step's.
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(Dev(PoleX, PoleY));
    if (!closing) Dot(Dev(tx[i], ty[i]));
    Dot(Dev(qx, qy));
    const int previousCircle = (j - 1) % 10;
    Dot(Dev(tx[previousCircle], ty[previousCircle]));
    Dot(Dev(tx[Q0 + j - 1], ty[Q0 + j - 1]));
    if (step == 25) Dot(Dev(tx[Q0 + 7], ty[Q0 + 7]));
    if (step == 26) {
        Dot(Dev(tx[Q0 + 7], ty[Q0 + 7]));
        Dot(Dev(tx[Q0 + 8], ty[Q0 + 8]));
    }
    // Q_9 lies on the ray O P_9 that step 28 erases.
    if (step == 27 || step == 28) Dot(Dev(tx[Q0 + 9], ty[Q0 + 9]));
    if (step == 27) Dot(Dev(tx[Q0 + 8], ty[Q0 + 8]));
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
    {475, 155, "Конхоида  окружности - множество"},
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
constexpr HeightRule BodyText = TwoLevelHeight(22, 21.5);
const TextLine Title[] = {{590, 15, "Конхоида"}};

// The condition of the loop follows "Если" with a word space of the line's
// two blanks, the comma after it touching its a.
// clang-format off
const SetLine LineCondition[] = {
    {460, 475, 437, BlackText, {{SetFont(BodyText, Times, Regular), 0, "Если"},
                                {SetFont(FixedHeight(23), Times, Italic), 10, "d  >  a", 0, BlueText},
                                {SetFont(BodyText, Times, Regular), 1, ",  то  конхоида образует"}}},
};
// clang-format on
const TextPiece LineFormula[] = {{460, 560, 342, "r   =  a / cos"}, {460, 710, 342, "d ."}};
const TextPiece LinePhi[] = {{460, 665, 340, "j"}};
const TextPiece LineSign[] = {{460, 688, 339, "+"}, {460, 690, 337, "_"}};
const PageBlock LineRuns[] = {
    {BodyText, GreyText, Definition},
    {BodyText, BlackText, LinePage},
    {FixedHeight(23), BlueText, {}, Times, Italic, {}, LineFormula},
    {FixedHeight(24), BlueText, {}, Symbol, Italic, {}, LinePhi},
    {BodyText, BlueText, {}, Times, Regular, {}, LineSign},
};
const PageDescription Page1 = {.height = FixedHeight(24),
                               .colour = BlueText,
                               .lines = Title,
                               .runs = LineRuns,
                               .setLines = LineCondition};
MORLIN_PAGE("7.11", Page1);

const TextPiece CircleFormula[] = {{460, 560, 362, "r   =  a cos"}, {460, 692, 362, "d"}};
const TextPiece CirclePhi[] = {{460, 653, 360, "j"}};
const TextPiece CircleSign[] = {{460, 673, 361, "+"}, {460, 675, 359, "_"}};
const PageBlock CircleRuns[] = {
    {BodyText, GreyText, Definition},
    {BodyText, BlackText, CirclePage},
    {FixedHeight(23), BlueText, {}, Times, Italic, {}, CircleFormula},
    {FixedHeight(24), BlueText, {}, Symbol, Italic, {}, CirclePhi},
    {BodyText, BlueText, {}, Times, Regular, {}, CircleSign},
};
const PageDescription Page2 = {.height = FixedHeight(24), .colour = BlueText, .lines = Title, .runs = CircleRuns};
MORLIN_PAGE("7.11", Page2);

void PrintConchoidPage(const PageDescription& page) {
    if (PrintPage(page)) TextFontHeight = static_cast<short>(BodyText.Pixels());
}

}  // namespace

// The conchoid of a line; leaves the text colour blue.
void Text7_11Page1() { PrintConchoidPage(Page1); }

// The conchoid of a circle; leaves the text colour blue.
void Text7_11Page2() { PrintConchoidPage(Page2); }

namespace {

void GivenLineAndPole() {
    SetCaption("    7.11  Конхоида");
    Conchoid = {80 * Sx(), 275 * Sy(), 90 * Sx(), 170 * Sx(), 370 * Sx(), 70 * Sy(), 25 * Sy()};
    StoreAxisPoints(InnerBranch, OuterBranch);
    LinesThroughPole();
    DimensionOfA();
    LineK();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(InnerBranch[0].x, InnerBranch[0].y, 3);
    Dot(OuterBranch[0].x, OuterBranch[0].y, 3);
    ConchoidLineLabels();
    ConchoidRay = 1;
    Text7_11Page1();
}

void RaysAndTheirPoints() {
    const int n = ConchoidRay;
    StoreRay(n, InnerBranch, OuterBranch);
    const double m = -n * Conchoid.h / Conchoid.a;
    Select(ThinPen(DarkBlue));
    DrawLine(Conchoid.ox, Conchoid.oy, Conchoid.xe, Conchoid.oy + (Conchoid.xe - Conchoid.ox) * m);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(InnerBranch[n].x, InnerBranch[n].y, 2);
    Dot(OuterBranch[n].x, OuterBranch[n].y, 2);
    if (n < 13) {
        ConchoidRay++;
        HoldStep();
    }
}

void BranchesAboveTheAxis() {
    ConchoidRay++;
    StoreRay(ConchoidRay, InnerBranch, OuterBranch);
    Select(ThickPen(DarkBlue));
    DrawPointPath(InnerBranch);
    DrawPointPath(OuterBranch);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int n = 0; n <= 13; ++n) {
        Dot(InnerBranch[n].x, InnerBranch[n].y, 2);
        Dot(OuterBranch[n].x, OuterBranch[n].y, 2);
    }
}

void MirroredBranches() {
    MirrorBranch(InnerBranch.data(), InnerMirror.data(), 15);
    InnerMirror[15] = {InnerBranch[14].x, ScreenHeight};
    MirrorBranch(OuterBranch.data(), OuterMirror.data(), 15);
    Select(ThickPen(DarkBlue));
    DrawPointPath(InnerMirror);
    DrawPointPath(OuterMirror);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(InnerBranch[0].x, InnerBranch[0].y, 3);
    Dot(OuterBranch[0].x, OuterBranch[0].y, 3);
}

void ConchoidOfTheLine() {
    WhiteRectPx(0, 0, 400 * Sx(), ScreenHeight);
    LinesThroughPole();
    DimensionOfA();
    LineK();
    Select(ThickPen(DarkBlue));
    DrawPointPath(InnerBranch);
    DrawPointPath(OuterBranch);
    DrawPointPath(InnerMirror);
    DrawPointPath(OuterMirror);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dot(InnerBranch[0].x, InnerBranch[0].y, 3);
    Dot(OuterBranch[0].x, OuterBranch[0].y, 3);
    ConchoidLineLabels();
}

void ConchoidWithALoop() {
    // The loop: d larger than a.
    Conchoid.ox = 100 * Sx();
    Conchoid.xk = 190 * Sx();
    Conchoid.d = 160 * Sy();
    Conchoid.h = 2 * Sy();
    // Its branches: the rays 0 to 249 above the axis, mirrored below it.
    std::array<POINT, 250> inner, outer, innerMirror, outerMirror;
    StoreAxisPoints(inner, outer);
    for (int n = 1; n <= 249; ++n) StoreRay(n, inner, outer);
    MirrorBranch(inner.data(), innerMirror.data(), 250);
    MirrorBranch(outer.data(), outerMirror.data(), 250);
    WhiteRectPx(0, 0, 400 * Sx(), ScreenHeight);
    LinesThroughPole();
    LineK();
    Select(ThickPen(DarkBlue));
    DrawPointPath(inner);
    DrawPointPath(outer);
    DrawPointPath(innerMirror);
    DrawPointPath(outerMirror);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dot(Conchoid.xk - Conchoid.d, Conchoid.oy, 3);
    Dot(Conchoid.xk + Conchoid.d, Conchoid.oy, 3);
    Labels(20, Times, Italic,
           {{Conchoid.xk, Conchoid.oy, 70, 3, "d"},
            {Conchoid.xk, Conchoid.oy, 7, 70, "k"},
            {Conchoid.ox, Conchoid.oy, 40, -1, "a"}});
}

void GivenCircleAndPole() {
    ClearScreen();
    CircleScene();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(Dev(PoleX, PoleY));
    SelectTextColour(BlackText);
    Labels(21, Times, Italic, {{PoleX * Sx(), PoleY * Sy(), -20, 3, "O"}});
    Text7_11Page2();
}

void CircleDivisions() {
    ConchoidDivisions = 10;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = 0; i < 10; ++i) {
        design.Set(i, CirclePoint(i, 10, 0));
        Dot(Dev(tx[i], ty[i]));
    }
}

void FirstChord() {
    tx[Q0] = tx[P0] + Segment;
    ty[Q0] = ty[P0];
    Select(ThickPen(Teal));
    DesignLine(tx[P0], ty[P0], tx[Q0], ty[Q0]);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(Dev(tx[P0], ty[P0]));
    Dot(Dev(tx[Q0], ty[Q0]));
    SelectTextColour(BlackText);
    Labels(21, Times, Italic, {{400 * Sx(), PoleY * Sy(), -55, 4, "d"}});
    Previous = {false, 0, 0, tx[P0], ty[P0], tx[Q0], ty[Q0]};
}

void MidDivisions() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = 0; i < 10; ++i) {
        design.Set(HalfStep0 + i, CirclePoint(i, ConchoidDivisions, 360 / ConchoidDivisions / 2.0));
        Dot(Dev(tx[HalfStep0 + i], ty[HalfStep0 + i]));
    }
}

void PointsOfMidDivisions() {
    for (int i = 0; i < 10; ++i) {
        const ConchoidPair q = ConchoidPoints(tx[HalfStep0 + i], ty[HalfStep0 + i]);
        design.Set(HalfStepQ0 + i, q.first);
        design.Set(HalfStepQ0 + 10 + i, q.second);
    }
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (int i = 0; i < 20; ++i) Dot(Dev(tx[HalfStepQ0 + i], ty[HalfStepQ0 + i]));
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
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(Dev(PoleX, PoleY));
    CircleLabels(true);
    Text7_11Page2();
}

// Steps 9 to 28: one chord each.
void NextChord() { ChordStep(StepIndex); }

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
