// Illustration 4.20: through a point A, a line meeting a frontal f at 30
// degrees.  The wanted line is the hypotenuse of a right triangle whose leg
// opposite the angle is |Af|, so it is 2|Af| long: the sphere of that radius
// about A, cut by the horizontally projecting plane through f, gives the
// points L and K of f, and AL, AK are the two solutions.
#include <cmath>

#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"

using namespace ch04b;

namespace {

// The point table in device pixels: x with y for the horizontal
// projection, with z for the frontal one.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr int F1 = 1, F2 = 2, A = 3, B = 4, W = 5, P1 = 6, L = 7, K = 8;
// The slope of f''; the depth difference of A and f (the leg BW); the
// sphere's radius 2|Af| about A; the radius of its section by the
// horizontally projecting plane through f.
double SlopeF, DepthDifference, SphereRadius, SectionRadius;

const TextLine Page1Lines[] = {{521, 30, "Через точку"}};
const TextLine Page1Pieces[] = {{634, 30, "провести"}};
const TextLine Page1Italic[] = {{618, 29, "A"}};
// The lines with names and the angle set into them, each run after the ink
// of the run before: a name or a number a word space after a word, a comma
// touching the name before it, the degree ring two units after its number
// and the full stop or comma after the ring one unit clear.
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
constexpr SetFont Name = SetFont(FixedHeight(22), Times, Italic);
constexpr RunFonts BlackRings = {.rulePen = ThinPen(Black)};
// clang-format off
const SetLine Page1SetLines[] = {
    {460, 460, 53, BlackText, {{Words, 0, "прямую"}, {Name, 5, "a", -1}, {Words, 1, ", пересекающую"}}},
    {460, 460, 76, BlackText, {{Words, 0, "фронталь"}, {Name, 5, "f"}, {Words, 5, "под углом"}, {Words, 5, "30"},
                               RingRun(2, 5), {Words, 1, "."}}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {460, 133, "гипотенузой прямоугольного треуголь-"},
    {460, 156, "ника, один из катетов которого лежит"},
};
// The solution's first words continue its heading a word space after its
// ink.
// clang-format off
const SetLine Page2SetLines[] = {
    {460, 460, 110, BlackText, {{RunFont::Body, 0, "Решение:", 0, HeadingBlue},
                                {RunFont::Body, 5, "Искомая прямая является"}}},
    {460, 460, 179, BlackText, {{Words, 0, "на фронтали"}, {Name, 5, "f"}, {Words, 1, ", а другой катет,"}}},
    {460, 460, 202, BlackText, {{Words, 0, "противолежащий углу"}, {Words, 5, "30"}, RingRun(2, 5),
                                {Words, 1, ", равен"}, {Name, 5, "| A f |"}}},
    {460, 460, 225, BlackText, {{Words, 0, "- расстоянию от точки"}, {Name, 5, "A"}, {Words, 5, "до фронтали"},
                                {Name, 5, "f ."}}},
    {460, 460, 248, BlackText, {{Words, 0, "Гипотенуза равна"}, {Name, 5, "2 | A f | ."}}},
};
// clang-format on

const TextLine Page3Items[] = {
    {460, 280, "1)"},
    {460, 335, "2)"},
    {460, 390, "3)"},
    {460, 445, "4)"},
};
const TextLine Page3Lines[] = {
    {485, 303, "на"},
    {514, 303, ":"},
    {485, 335, "Способом прямоугольного треуголь-"},
    {485, 358, "ника найти"},
    {485, 390, "Построить проекции сферы радиуса"},
    {485, 445, "Найти точки пересечения фронтали"},
    {485, 468, "со сферой, используя горизонтально-"},
    {495, 519, "Получаем два решения."},
};
const TextLine Page3Italic[] = {
    {507, 303, "f"},
    {526, 303, "A'' B''"},
    {598, 303, "f''  =>  A' B'"},
    {577, 358, "| A f | = | A B |"},
};

// The lines that the erased link lines of steps 14 and 16 cross, drawn again
// in their own pens and order: the axis, the plane's trace, the dash-dot
// line through A'', the sphere's outlines and the section circle.
void RedrawCrossed(bool withSection) {
    ProjectionAxis(425 * ScaleX);
    Line(ThickPen(Olive), 0, ty[F1], 400 * ScaleX, ty[F1]);
    Line(DashDotPen(Black), 0, tz[A], 405 * ScaleX, tz[A]);
    Select(ThickPen(Red));
    DrawCircleArcBetweenSlopes(tx[A], tz[A], SphereRadius, 0, 0, SecondToFirst);
    DrawCircleArcBetweenSlopes(tx[A], ty[A], SphereRadius + ScaleY, 0, 0, SecondToFirst);
    if (withSection) {
        Select(ThickPen(Olive));
        DrawCircleArcBetweenSlopes(tx[A], tz[A], SectionRadius, 0, std::tan(17 * Pi / 9), SecondToFirst);
    }
}


// The given data: axis, both projections of f and of A, and their labels.
void GivenLineAndA() {
    ProjectionAxis(425 * ScaleX);
    front.Line(ThickPen(DarkBlue), F1, F2);
    plan.Line(ThickPen(DarkBlue), F1, F2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A});
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{0, 0, 160, 187, "f ''"},
            {0, 0, 145, 439, "f '"},
            {tx[A], tz[A], -7, -25, "A''"},
            {tx[A], ty[A], -7, -25, "A'"}});
}

void FirstSolution() {
    front.Line(ThickPen(DarkBlue), A, L);
    plan.Line(ThickPen(DarkBlue), A, L);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {L});
    front.Dots(ThinPen(Red), ColorBrush(Red), {L});
}
void SecondSolution() {
    front.Line(ThickPen(DarkBlue), A, K);
    plan.Line(ThickPen(DarkBlue), A, K);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {K});
    front.Dots(ThinPen(Red), ColorBrush(Red), {K});
}
void SolutionLabels() {
    Labels(21, Times, Italic,
           {{tx[A], tz[A], -60, 45, "a''"},
            {tx[A], ty[A], -67, 20, "a'"},
            {tx[A], tz[A], 70, -50, "a''"},
            {tx[A], ty[A], 120, 30, "a'"}});
    Labels(15, Times, Regular, {{tx[A], tz[A], 80, -40, "1"}, {tx[A], ty[A], 130, 40, "1"}});
}

const TextLine Page3Perp[] = {{575, 301, "^"}};
// clang-format off
const SetLine Page3SetLines[] = {
    {485, 485, 280, BlackText, {{Words, 0, "Из точки"}, {Name, 5, "A"}, {Words, 5, "опустить перпендикуляр"}}},
    {485, 485, 413, BlackText, {{Name, 0, "R = 2 | A B |"}, {Words, 5, "с центром в точке"}, {Name, 5, "A ."}}},
    {485, 485, 491, BlackText, {{Words, 0, "проецирующую плоскость через"}, {Name, 5, "f ."}}},
};
// clang-format on
// Each page opens with its heading (or its items' numbers) in blue; the
// text follows in black at the body height, which later labels read.
const TextLine Page1Heading[] = {{455, 30, "Задача:"}};
const PageBlock Page1Text[] = {
    {PageBody, BlackText, Page1Lines},
    {PageBody, BlackText, Page1Pieces},
    {FixedHeight(22), BlackText, Page1Italic, Times, Italic},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page1Heading,
                               .runs = Page1Text,
                               .setsTextFontHeight = true,
                               .flowFonts = BlackRings,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.20", Page1);

const PageBlock Page2Text[] = {
    {PageBody, BlackText, Page2Lines},
};
const PageDescription Page2 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = {},
                               .runs = Page2Text,
                               .setsTextFontHeight = true,
                               .flowFonts = BlackRings,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.20", Page2);

const PageBlock Page3Text[] = {
    {PageBody, BlackText, Page3Lines},
    {FixedHeight(22), BlackText, Page3Italic, Times, Italic},
    {FixedHeight(23), BlackText, Page3Perp, Symbol, Regular},
};
const PageDescription Page3 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page3Items,
                               .runs = Page3Text,
                               .setsTextFontHeight = true,
                               .setLines = Page3SetLines};
MORLIN_PAGE("4.20", Page3);

}  // namespace

void Text4_20Page1() { PrintPage(Page1); }

void Text4_20Page2() {
    if (TextHidden == 1) return;
    RuleToRightEdge(460, 103);
    PrintPage(Page2);
}

void Text4_20Page3() { PrintPage(Page3); }

namespace {

void Given() {
    SetCaption("   4.20  Прямая  под  углом  к  фронтали");
    OriginY = 300 * ScaleY;
    tx[F1] = 50 * ScaleX;
    tz[F1] = 265 * ScaleY;
    ty[F1] = 435 * ScaleY;
    tx[F2] = 400 * ScaleX;
    tz[F2] = 10 * ScaleY;
    ty[F2] = 435 * ScaleY;
    tx[A] = 200 * ScaleX;
    tz[A] = 80 * ScaleY;
    ty[A] = 365 * ScaleY;
    GivenLineAndA();
    Text4_20Page1();
}

void FootBOnFrontal() {
    SlopeF = Slope(tx[F1], tz[F1], tx[F2], tz[F2]);
    const Pt bFront = IntersectLines({tx[A], tz[A]}, -1 / SlopeF, {tx[F1], tz[F1]}, SlopeF);
    tx[B] = bFront.x;
    tz[B] = bFront.y;
    RightAngleSign(CornersAlong(front.Stored(B), {SlopeF, -1}, {-1 / SlopeF, -1}, Sy(13), {.dotDx = 1}), Sy(2));
    front.Line(ThickPen(Teal), A, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B] + ScaleX, tz[B] + ScaleY}});
    front.Labels(21, Times, Italic, {{B, 4, 0, "B''"}});
}

void PerpendicularOnPlan() {
    ty[B] = ty[F1];
    plan.Line(ThickPen(Teal), A, B);
    Line(LinkPen, tx[B], tz[B], tx[B], ty[B]);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B] + ScaleX, tz[B] + ScaleY}});
    plan.Labels(21, Times, Italic, {{B, 4, 2, "B'"}});
}

void LinkOfBGoes() {
    Line(ThinPen(White), tx[B], tz[B], tx[B], ty[B]);
    // The erased link crossed the axis: close the gap.
    ProjectionAxis(425 * ScaleX);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B] + ScaleX, tz[B] + ScaleY}});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
}

void DepthDifferenceOfAAndF() {
    DepthDifference = ty[F1] - ty[A];
    const double legX = tx[B] + 30 * ScaleX;
    Line(LinkPen, tx[A], ty[A], legX, ty[A]);
    Line(ThickPen(Magenta), legX, ty[F1], legX, ty[A]);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A});
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(tx[B] + 36 * ScaleX), Trunc(ty[F1] - 20 * ScaleY), Trunc(10 * ScaleY));
    Labels(21, Times, Italic, {{tx[B], ty[F1], 51, -34, "y"}});
}

void DepthLeg() {
    const Crossings wCrossings = PointsAlong({tx[B], tz[B]}, SlopeF, DepthDifference);
    tx[W] = wCrossings.b.x;
    tz[W] = wCrossings.b.y;
    front.Line(ThickPen(Magenta), B, W);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B] + ScaleX, tz[B] + ScaleY}});
    Select(ThinPen(Magenta));
    DrawLine(tx[B] + 24 * ScaleX, ty[F1] - 33 * ScaleY, tx[B] + 36 * ScaleX, ty[F1] - 37 * ScaleY);
    const double mx = Mid(tx[B], tx[W]);
    const double my = Mid(tz[B], tz[W]);
    DrawLine(mx - 6 * ScaleX, my - 3 * ScaleY, mx + 6 * ScaleX, my + 3 * ScaleY);
}

void DistanceToTheFrontal() {
    front.Line(ThickPen(Red), A, W);
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A});
    // The leader keeps its pixel lengths at every window size.
    const double nx = Mid(tx[A], tx[W]);
    const double ny = Mid(tz[A], tz[W]);
    Select(ThinPen(Black));
    DrawLine(nx, ny, nx - 20, ny - 50);
    PathTo({nx - 55, ny - 50});
    Labels(19, Times, Italic, {{nx, ny, -54, -72, "| A f |"}});
}

void SphereOfRadiusR() {
    SphereRadius = 2 * std::hypot(tx[W] - tx[A], tz[W] - tz[A]);
    Select(ThickPen(Red));
    DrawCircleArcBetweenSlopes(tx[A], tz[A], SphereRadius, 0.1, -0.1, SecondToFirst);
    DrawCircleArcBetweenSlopes(tx[A], ty[A], SphereRadius + ScaleY, 0.1, -0.1, SecondToFirst);
    const double offsetX = std::cos(Radians(50)) * SphereRadius;
    const double offsetY = std::sin(Radians(50)) * SphereRadius;
    for (double y : {tz[A], ty[A]}) {
        const double px = tx[A] + offsetX;
        const double py = y + offsetY;
        Select(ThinPen(Black));
        DrawLine(px, py, px + 20 * ScaleX, py + 30 * ScaleY);
        PathTo({px + 40 * ScaleX, py + 30 * ScaleY});
        Labels(21, Times, Italic, {{px, py, 25, 8, "R"}});
    }
}

void ProjectingPlaneThroughF() {
    const Crossings p1Crossings = IntersectLineCircle({tx[A], ty[A]}, SphereRadius, {0, ty[F1]}, 0);
    tx[P1] = p1Crossings.b.x;
    ty[P1] = ty[F1];
    tz[P1] = tz[A];
    SectionRadius = tx[P1] - tx[A];
    Line(ThickPen(Olive), 0, ty[F1], 400 * ScaleX, ty[F1]);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1, B});
    plan.Labels(16, Times, Regular, {{P1, 3, 4, "1'"}});
}

void CentreOfTheSection() {
    Line(DashDotPen(Black), 0, tz[A], 405 * ScaleX, tz[A]);
    Line(LinkPen, tx[P1] + ScaleX, ty[P1], tx[P1] + ScaleX, tz[P1]);
    Select(ThinPen(Black));
    DrawLine(tx[P1], tz[P1], tx[P1] + 25 * ScaleX, tz[P1] + 25 * ScaleY);
    PathTo({tx[P1] + 50 * ScaleX, tz[P1] + 25 * ScaleY});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    front.Labels(16, Times, Regular, {{P1, 27, 8, "1''"}});
}

void SectionCircle() {
    Select(ThickPen(Olive));
    DrawCircleArcBetweenSlopes(tx[A], tz[A], SectionRadius, 0, std::tan(17 * Pi / 9), SecondToFirst);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
}

void PointsLKOnFrontal() {
    const Crossings lCrossings = IntersectLineCircle({tx[A], tz[A]}, SectionRadius, {tx[F1], tz[F1]}, SlopeF);
    tx[L] = lCrossings.a.x;
    tz[L] = lCrossings.a.y;
    tx[K] = lCrossings.b.x;
    tz[K] = lCrossings.b.y;
    ty[L] = ty[F1];
    ty[K] = ty[F1];
    front.Dots(ThinPen(Red), ColorBrush(Red), {L});
    front.Dots(ThinPen(Red), ColorBrush(Red), {K});
    front.Labels(20, Times, Italic, {{L, 15, -12, "L''"}, {K, 6, -4, "K''"}});
}

void LinkOfTheCentreGoes() {
    Line(ThinPen(White), tx[P1] + ScaleX, ty[P1], tx[P1] + ScaleX, tz[P1]);
    RedrawCrossed(true);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    front.Dots(ThinPen(Red), ColorBrush(Red), {L});
    front.Dots(ThinPen(Red), ColorBrush(Red), {K});
}

void PointsLKOnPlan() {
    Line(LinkPen, tx[L], tz[L], tx[L], ty[L]);
    Line(LinkPen, tx[K], tz[K], tx[K], ty[K]);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {L});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {K});
    front.Dots(ThinPen(Red), ColorBrush(Red), {L});
    front.Dots(ThinPen(Red), ColorBrush(Red), {K});
    plan.Labels(20, Times, Italic, {{L, -12, 2, "L'"}, {K, -22, 3, "K'"}});
}

void LinksOfLKGo() {
    Line(ThinPen(White), tx[L], tz[L], tx[L], ty[L]);
    Line(ThinPen(White), tx[K], tz[K], tx[K], ty[K]);
    RedrawCrossed(true);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {L});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {K});
    front.Dots(ThinPen(Red), ColorBrush(Red), {L});
    front.Dots(ThinPen(Red), ColorBrush(Red), {K});
}

void FirstSolutionLine() {
    FirstSolution();
    Labels(21, Times, Italic, {{tx[A], tz[A], -60, 45, "a''"}, {tx[A], ty[A], -67, 20, "a'"}});
}

void SecondSolutionLine() {
    SecondSolution();
    Labels(21, Times, Italic, {{tx[A], tz[A], 70, -50, "a''"}, {tx[A], ty[A], 120, 30, "a'"}});
    Labels(15, Times, Regular, {{tx[A], tz[A], 80, -40, "1"}, {tx[A], ty[A], 130, 40, "1"}});
}

void BothSolutions() {
    WhiteRectPx(0, 0, 425 * ScaleX, ScreenHeight);
    GivenLineAndA();
    FirstSolution();
    SecondSolution();
    SolutionLabels();
    Labels(20, Times, Italic,
           {{tx[L], tz[L], -2, 3, "L''"},
            {tx[K], tz[K], 5, -4, "K ''"},
            {tx[L], ty[L], -12, 2, "L'"},
            {tx[K], ty[K], -2, 3, "K '"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, Text4_20Page2, Text4_20Page3, FootBOnFrontal, PerpendicularOnPlan, LinkOfBGoes, DepthDifferenceOfAAndF, DepthLeg, DistanceToTheFrontal,
                              SphereOfRadiusR, ProjectingPlaneThroughF, CentreOfTheSection, SectionCircle, PointsLKOnFrontal, LinkOfTheCentreGoes, PointsLKOnPlan, LinksOfLKGo, FirstSolutionLine, SecondSolutionLine,
                              BothSolutions};
// clang-format on

}  // namespace

void Illustration4_20() { RunStep(Steps); }
