// Illustration 5.27: a plane that cuts a right parallelepiped along a rhombus
// ABCD whose diagonal AC rises at 45 degrees.  The lateral edges are
// horizontally projecting, so the base rectangle is the horizontal
// projection of the section.  A is taken on the edge a; the frontal line f
// through A at 45 degrees, turned about a into the vertical plane of A'C',
// meets the edge c in C.  The plane through the midpoint O of AC normal to
// AC (its horizontal h1 and frontal f1) meets the edges b and d in B and D.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"

namespace ill5_27 {
double AFrontY, Turned1X, Turned1Y, SlopeACFront, CFrontY, Point2X;
}  // namespace ill5_27

using namespace ill5_27;

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans in tx/ty, front views in tx/tz.  The lateral
// edges c, b, d, a (entries C, B, D, A: x and plan y; tz[A] keeps the top
// of the box, tz[B] and tz[D] the heights of B'' and D''; A'' and C'' are at
// AFrontY and CFrontY), the midpoint O of AC, the ends of the frontal f2 through
// the point 2; the ticks on A'C' either side of O' (step 11 keeps the
// right-angle sign at O' from the first tick's entry on, step 12 the one at
// O'' from SignAtOFront on).
// clang-format off
enum : int {
    C = 1, B, D, A, O, F2Start = 20, F2End, TickOnOC = 30, TickOnOA, SignAtOFront = 40, SignAtOPlan = TickOnOC,
};
// clang-format on
double BoxTop() { return tz[A]; }
double Ox() { return tx[O]; }
double OFrontY() { return tz[O]; }
double OPlanY() { return ty[O]; }

// The x where the frontal f through A meets the axis; the slope of A'C'; the
// ends of f1' and f1''; the base rectangle in whole pixels, set by the first
// step.
double FrontalFootX, SlopeACPlan, F1EndX, F1EndY;
POINT BaseCorners[4];

// Point marks: ThinPen(Red) over the brush in force.
void MarkAt(double x, double y) {
    Select(ThinPen(Red));
    Dot(x, y, FloatScaled{3});
}
void RedMarkAt(double x, double y) {
    Select(ColorBrush(Red));
    MarkAt(x, y);
}
void WhiteMark(double x, double y) {
    Select(ColorBrush(White));
    MarkAt(x, y);
}

// A rectangle between two device corners filled with a solid brush made for
// it, outlined in the pen in force; the brush is deleted once the white one
// has replaced it.
void TempFilledRect(COLORREF colour, double x1, double y1, double x2, double y2) {
    TemporaryBrush.Handle() = CreateSolidBrush(colour);
    Select(TemporaryBrush);
    DrawRectangle(Trunc(x1), Trunc(y1), Trunc(x2), Trunc(y2));
    Select(ColorBrush(White));
    DeleteSlot(TemporaryBrush);
}

// The pages' rows: the words at their own x; where a row holds a name, a Π
// or a Σ with its index, or a degree ring, those and the words after them
// follow the ink before, two blanks of the body after words and touching
// the letter an index belongs to.
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
constexpr SetFont Pi = SetFont(FixedHeight(24), Symbol, Regular);
constexpr SetFont PiIndex = SetFont(FixedHeight(16), Times, Regular);
constexpr SetFont Name = SetFont(FixedHeight(22), Times, Italic);
constexpr SetFont NameIndex = SetFont(FixedHeight(15), Times, Regular);
constexpr double WordGap = 9;

const TextLine Page1Heading[] = {{410, 30, "Задача:"}};
const TextPiece Page1Lines[] = {
    {480, 480, 30, "Построить  ромбическое  сечение"},
    {410, 410, 53, "параллелепипеда,  у  которого  диагональ"},
};
// clang-format off
const SetLine Page1SetLines[] = {
    {410, 410, 76, BlackText, {{Words, 0, "AC  наклонена  к"}, {Pi, WordGap, "Х", -4}, {PiIndex, 1, "1", 7},
                               {Words, WordGap, "под  углом  45"}, RingRun(2, 5)}},
};
// clang-format on

const TextLine Page2Heading[] = {{410, 105, "Решение:"}};
// clang-format off
const TextPiece Page2Lines[] = {
    {410, 410, 125, "рующие  прямые,  горизонтальная"},
    {410, 410, 145, "проекция  сечения  известна  -  это"},
    {410, 410, 165, "прямоугольник  основания.  Остаётся"},
    {410, 410, 185, "построить  фронтальную  проекцию."},
    {410, 410, 225, "точку  A  и  строим  диагональ  AC."},
};
// clang-format on
// clang-format off
const SetLine Page2SetLines[] = {
    {490, 490, 105, PageColour, {{Words, 0, "Поскольку"}, {Name, WordGap, "a, b, c, d"},
                                 {Words, WordGap, "-  проеци-"}}},
    {410, 410, 205, PageColour, {{Words, 0, "На  ребре"}, {Name, WordGap, "a"},
                                 {Words, WordGap, "выбираем  произвольную"}}},
};
// clang-format on

const TextPiece Page3Lines[] = {
    {426, 426, 250, "Для  этого  через  точку  A  проводим"},
    {410, 410, 270, "фронталь  f,  наклонённую  к  плоскости"},
    {410, 410, 310, "её  вокруг  проецирующего"},
};
// clang-format off
const SetLine Page3SetLines[] = {
    {410, 410, 290, PageColour, {{Words, 0, "проекций"}, {Pi, WordGap, "Х", -3}, {PiIndex, 1, "1", 11},
                                 {Words, WordGap, "под углом 45"}, RingRun(2, 5), {Words, 1, ",  и  вращаем"}}},
    {410, 410, 330, PageColour, {{Words, 0, "ребра"}, {Name, WordGap, "a"},
                                 {Words, WordGap, "  до  пересечения  с  ребром"}, {Name, WordGap, "c."}}},
};
// clang-format on

const TextPiece Page4Lines[] = {
    {426, 426, 355, "Диагональ  BD  лежит  в  плоскости,"},
    {411, 411, 375, "проходящей  через  середину  O  отрезка"},
    {411, 411, 395, "AC  перпендикулярно  к  нему,  заданной"},
    {410, 410, 455, "-  вершинах  ромба  ABCD."},
};
// clang-format off
const SetLine Page4SetLines[] = {
    {411, 411, 415, PageColour, {{Words, 0, "горизонталью"}, {Name, WordGap, "h"}, {NameIndex, 1, "1", 9},
                                 {Words, WordGap, "и  фронталью"}, {Name, WordGap, "f"}, {NameIndex, 1, "1", 9},
                                 {Words, 3, ".  Она"}}},
    {410, 410, 435, PageColour, {{Words, 0, "пересекает  рёбра"}, {Name, WordGap, "b , d"},
                                 {Words, WordGap, "в  точках  B,  D"}}},
};
// clang-format on

const TextPiece Page5Lines[] = {
    {426, 426, 480, "Плоскость"},
    {426, 536, 479, "( AC, BD )  - искомая."},
    {425, 425, 500, "Решение  единственно  с  точностью  до"},
    {411, 411, 520, "выбора  точки  A  на  ребре  a."},
};

// The degree rings in the pen of their page's text.
constexpr RunFonts BlackRings = {.rulePen = ThinPen(Black)};
constexpr RunFonts GreyRings = {.rulePen = ThinPen(LightGrey)};

// The task: the heading in blue, its rows in black.  The solution opens
// with its heading in blue, its rows in black or, once the next page is
// shown, in grey.
const PageBlock Page1Rows[] = {{.height = PageBody, .colour = BlackText, .pieces = Page1Lines}};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .runs = Page1Rows,
                               .setsTextFontHeight = true,
                               .flowFonts = BlackRings,
                               .setLines = Page1SetLines};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .pieces = Page2Lines,
                               .setsTextFontHeight = true,
                               .heading = Page2Heading,
                               .headingColour = BlueText,
                               .setLines = Page2SetLines};
const PageDescription Page2Grey = {.height = PageBody,
                                   .colour = GreyText,
                                   .lines = {},
                                   .pieces = Page2Lines,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText,
                                   .heading = Page2Heading,
                                   .headingColour = BlueText,
                                   .setLines = Page2SetLines};
MORLIN_PAGE("5.27", Page1);
MORLIN_PAGE("5.27", Page2);
MORLIN_PAGE("5.27", Page2Grey);

// Pages 3 and 4 in black or, for the last step, in grey (the text colour
// black again once the grey page is printed).
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .pieces = Page3Lines,
                               .setsTextFontHeight = true,
                               .flowFonts = BlackRings,
                               .setLines = Page3SetLines};
const PageDescription Page3Grey = {.height = PageBody,
                                   .colour = GreyText,
                                   .lines = {},
                                   .pieces = Page3Lines,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText,
                                   .flowFonts = GreyRings,
                                   .setLines = Page3SetLines};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .pieces = Page4Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page4SetLines};
const PageDescription Page4Grey = {.height = PageBody,
                                   .colour = GreyText,
                                   .lines = {},
                                   .pieces = Page4Lines,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText,
                                   .setLines = Page4SetLines};
const TextPiece Page5Sigma[] = {{426, 520, 477, "S"}};
const PageBlock Page5Rows[] = {{.height = FixedHeight(24), .colour = BlackText, .face = Symbol, .pieces = Page5Sigma}};
const PageDescription Page5 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .pieces = Page5Lines,
                               .runs = Page5Rows,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.27", Page3);
MORLIN_PAGE("5.27", Page3Grey);
MORLIN_PAGE("5.27", Page4);
MORLIN_PAGE("5.27", Page4Grey);
MORLIN_PAGE("5.27", Page5);

}  // namespace

void Illustration5_27Parallelepiped() {
    Select(ThinPen(White));
    TempFilledRect(14145497, tx[C], OriginY, tx[B], BoxTop());
    TempFilledRect(15461358, tx[B], OriginY, tx[A], BoxTop());
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(LightGrey));
    for (int i : {C, B, A}) DrawLine(tx[i], OriginY, tx[i], BoxTop());
    DrawLine(tx[C], BoxTop(), tx[A], BoxTop());
    DrawLine(tx[C], OriginY, tx[A], OriginY);
    DrawPolygon(BaseCorners, 4);
    Line(DashedPen(Blue), tx[D], OriginY, tx[D], BoxTop());
    ProjectionAxis(370 * ScaleX);
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{tx[C], ty[C], -19, -17, "C '"},
            {tx[B], ty[B], -3, 3, "B'"},
            {tx[A], ty[A], 10, -10, "A'"},
            {tx[D], ty[D], 7, -17, "D '"},
            {tx[C], BoxTop(), 0, -20, "c''"},
            {tx[B], BoxTop(), 0, -20, "b''"},
            {tx[A], BoxTop(), 0, -20, "a''"},
            {tx[D], BoxTop(), 0, -20, "d''"}});
}

// The pages with a degree ring leave the white brush selected, as the
// marks drawn after them expect.
void Text5_27Page1() {
    if (PrintPage(Page1)) Select(ColorBrush(White));
}

void Text5_27Page2(int grey) {
    if (PrintPage(grey == 1 ? Page2Grey : Page2)) SelectTextColour(BlackText);
}

void Text5_27Page3(int grey) {
    if (PrintPage(grey == 1 ? Page3Grey : Page3)) Select(ColorBrush(White));
}

void Text5_27Page4(int grey) { PrintPage(grey == 1 ? Page4Grey : Page4); }

void Text5_27Page5() { PrintPage(Page5); }

namespace {

void Given() {
    SetCaption("   5.27  Построить  ромбическое  сечение  параллелепипеда");
    OriginY = 268 * ScaleY;
    const double xs[5] = {0, 110, 160, 240, 290};
    for (int i = C; i <= A; ++i) {
        tx[i] = xs[i] * ScaleX;
        tz[i] = OriginY;
    }
    tz[A] = OriginY - 240 * ScaleY;
    ty[C] = OriginY + 170 * ScaleY;
    ty[D] = OriginY + 30 * ScaleY;
    const double slopeAC = plan.Slope(C, D);
    ty[B] = ty[C] - (tx[B] - tx[C]) / slopeAC;
    PointAtX(plan, A, B, slopeAC, tx[A]);
    const int order[4] = {C, D, A, B};
    for (int i = 0; i < 4; ++i) BaseCorners[i] = {Trunc(tx[order[i]]), Trunc(ty[order[i]])};
    Illustration5_27Parallelepiped();
    Text5_27Page1();
}

void SectionInPlan() {
    Select(ColorBrush(Red));
    for (int i : {C, B, D, A}) MarkAt(tx[i], ty[i]);
    Text5_27Page2(0);
}

void FrontOfA() {
    FrontalFootX = 60 * ScaleX;
    AFrontY = OriginY - (tx[A] - FrontalFootX);
    RedMarkAt(tx[A], AFrontY);
    Labels(21, Times, Italic, {{tx[A], AFrontY, 10, -5, "A''"}});
}

void FrontalAt45Degrees() {
    Line(ThickPen(Magenta), FrontalFootX, OriginY, tx[A], AFrontY);
    MarkAt(tx[A], ty[A]);
    WhiteMark(FrontalFootX, OriginY);
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(FrontalFootX, OriginY, 20 * ScaleY, 0, -1, FirstToFirst);
    DrawLine(FrontalFootX + 18 * ScaleX, OriginY - 7 * ScaleY, FrontalFootX + 26 * ScaleX, OriginY - 45 * ScaleY);
    PathTo({FrontalFootX + 5 * ScaleX, OriginY - 45 * ScaleY});
    Select(ColorBrush(White));
    Dot(FrontalFootX + 26 * ScaleX, OriginY - 57 * ScaleY, FloatScaled{3});
    Labels(17, Times, Regular,
           {
               {FrontalFootX, OriginY, 5, -62, "45"},
           });
    Labels(21, Times, Italic, {{tx[C], OriginY, 25, -105, "f ''"}});
    Labels(16, Times, Regular, {{FrontalFootX, OriginY, -11, -18, "1''"}});
    Text5_27Page2(1);
    Text5_27Page3(0);
}

void PlanOfFrontal() {
    Line(ThickPen(Magenta), tx[A], ty[A], FrontalFootX, ty[A]);
    Line(ThinPen(DarkGreen), FrontalFootX, ty[A], FrontalFootX, OriginY);
    MarkAt(FrontalFootX, ty[A]);
    MarkAt(FrontalFootX, OriginY);
    Labels(21, Times, Italic, {{FrontalFootX, ty[A], 50, -24, "f '"}});
    Labels(16, Times, Regular, {{FrontalFootX, ty[A], -15, 3, "1'"}});
}

void FrontalTurnedAboutEdgeA() {
    SlopeACPlan = plan.Slope(C, A);
    const Crossings turned1Candidates = PointsAlong({tx[A], ty[A]}, SlopeACPlan, tx[A] - FrontalFootX);
    Turned1X = turned1Candidates.a.x;
    Turned1Y = turned1Candidates.a.y;
    Select(ThinPen(DarkGreen));
    DrawCircleArcBetweenSlopes(tx[A], ty[A], tx[A] - FrontalFootX, 0, SlopeACPlan, SecondToSecond);
    Line(ThickPen(Red), tx[A], ty[A], Turned1X, Turned1Y);
    RedMarkAt(tx[A], ty[A]);
    MarkAt(tx[C], ty[C]);
    WhiteMark(Turned1X, Turned1Y);
    MarkAt(FrontalFootX, ty[A]);
    Line(ThinPen(Black), Turned1X - 3 * ScaleX, Turned1Y + 9 * ScaleY, Turned1X + 10 * ScaleX, Turned1Y + 9 * ScaleY);
    Labels(16, Times, Regular, {{Turned1X, Turned1Y, -3, 10, "1'"}});
}

void FrontOfTurnedPoint() {
    Line(ThinPen(DarkGreen), Turned1X, Turned1Y, Turned1X, OriginY);
    WhiteMark(Turned1X, OriginY);
    MarkAt(Turned1X, Turned1Y);
    Line(ThinPen(Black), Turned1X + 4 * ScaleX, OriginY + 6 * ScaleY, Turned1X + 20 * ScaleX, OriginY + 6 * ScaleY);
    Labels(16, Times, Regular, {{Turned1X, OriginY, 4, 7, "1''"}});
}

void TurnedFrontal() {
    SlopeACFront = (AFrontY - OriginY) / (tx[A] - Turned1X);
    CFrontY = OriginY + (tx[C] - Turned1X) * SlopeACFront;
    Line(ThickPen(Red), Turned1X, OriginY, tx[A], AFrontY);
    WhiteMark(Turned1X, OriginY);
    MarkAt(Turned1X, Turned1Y);
    Line(ThinPen(Black), tx[C] + 68 * ScaleX, OriginY - 95 * ScaleY, tx[C] + 83 * ScaleX, OriginY - 95 * ScaleY);
    Labels(21, Times, Italic, {{tx[C], OriginY, 66, -95, "f ''"}});
}

void FrontOfC() {
    RedMarkAt(tx[C], CFrontY);
    Labels(21, Times, Italic, {{tx[C], CFrontY, 5, -2, "C ''"}});
}

void MidpointO() {
    tx[O] = (tx[C] + tx[A]) / 2;
    tz[O] = (CFrontY + AFrontY) / 2;
    ty[O] = (ty[A] + ty[C]) / 2;
    tx[TickOnOC] = 0.75 * tx[C] + 0.25 * tx[A];
    ty[TickOnOC] = 0.75 * ty[C] + 0.25 * ty[A];
    tx[TickOnOA] = 0.25 * tx[C] + 0.75 * tx[A];
    ty[TickOnOA] = 0.25 * ty[C] + 0.75 * ty[A];
    Line(ThinPen(DarkGreen), Ox(), OFrontY(), Ox(), OPlanY());
    Select(ThinPen(Black));
    DrawLine(Ox(), OFrontY(), Ox() - 10 * ScaleX, OFrontY() - 20 * ScaleY);
    PathTo({Ox() - 33 * ScaleX, OFrontY() - 20 * ScaleY});
    for (int i : {TickOnOC, TickOnOA})
        DrawLine(tx[i] - 5 * ScaleX, ty[i] - 5 * ScaleY, tx[i] + 5 * ScaleX, ty[i] + 5 * ScaleY);
    RedMarkAt(Ox(), OFrontY());
    MarkAt(Ox(), OPlanY());
    Labels(20, Times, Italic, {{Ox(), OFrontY(), -32, -40, "O ''"}, {Ox(), OPlanY(), -28, -12, "O '"}});
    Text5_27Page3(1);
    Text5_27Page4(0);
}

void LinkOfO() {
    Line(ThinPen(White), Ox(), OFrontY(), Ox(), OPlanY());
    Line(ThinPen(LightGrey), Ox(), OPlanY(), Ox(), OPlanY() - 51 * ScaleY);
    DrawLine(Ox(), OFrontY(), Ox(), OriginY);
    // The erased link took the axis pixel under it: the axis is whole again.
    Line(ThinPen(Black), Ox(), OriginY, Ox() + 1, OriginY);
    RedMarkAt(Ox(), OFrontY());
    MarkAt(Ox(), OPlanY());
}

void HorizontalThroughO() {
    const double h1EndX = tx[A] - 10 * ScaleX;
    const double h1EndY = OPlanY() - (h1EndX - Ox()) / SlopeACPlan;
    RightAngleSign(RightAngleCornersInto(plan, SignAtOPlan, O, SlopeACPlan, 13 * ScaleY, 1), Sy(2));
    Select(ThickPen(Olive));
    DrawLine(Ox(), OFrontY(), tx[A] + 40 * ScaleX, OFrontY());
    DrawLine(Ox(), OPlanY(), h1EndX, h1EndY);
    RedMarkAt(Ox(), OFrontY());
    MarkAt(Ox(), OPlanY());
    Labels(21, Times, Italic, {{tx[A], OFrontY(), 25, -25, "h''"}, {h1EndX, h1EndY, 5, -25, "h'"}});
    Labels(15, Times, Regular, {{tx[A], OFrontY(), 36, -15, "1"}, {h1EndX, h1EndY, 15, -15, "1"}});
}

void FrontalThroughO() {
    F1EndX = tx[A] + 30 * ScaleX;
    F1EndY = OFrontY() - (F1EndX - Ox()) / SlopeACFront;
    RightAngleSign(RightAngleCornersInto(front, SignAtOFront, O, SlopeACFront, 13 * ScaleY, 1), Sy(2));
    Select(ThickPen(Teal));
    DrawLine(Ox(), OPlanY(), F1EndX, OPlanY());
    DrawLine(Ox(), OFrontY(), F1EndX, F1EndY);
    RedMarkAt(Ox(), OFrontY());
    MarkAt(Ox(), OPlanY());
    Labels(21, Times, Italic, {{F1EndX, F1EndY, -7, -32, "f ''"}, {F1EndX, OPlanY(), -7, 2, "f '"}});
    Labels(15, Times, Regular, {{F1EndX, F1EndY, -1, -22, "1"}, {F1EndX, OPlanY(), -1, 12, "1"}});
}

void PlanOfSecondFrontal() {
    const Pt point2 = IntersectLines({Ox(), OPlanY()}, -1 / SlopeACPlan, {0, ty[B]}, 0);
    Point2X = point2.x;
    Line(ThickPen(Teal), tx[B], ty[B], F1EndX, ty[B]);
    MarkAt(tx[B], ty[B]);
    Labels(21, Times, Italic, {{F1EndX, ty[B], -20, -25, "f '"}});
    Labels(15, Times, Regular, {{F1EndX, ty[B], -14, -15, "2"}});
}

void PlanOfPointTwo() {
    MarkAt(Point2X, ty[B]);
    Labels(16, Times, Regular, {{Point2X, ty[B], 7, -17, "2'"}});
}

void FrontOfPointTwo() {
    Line(ThinPen(DarkGreen), Point2X, ty[B], Point2X, OFrontY());
    MarkAt(Point2X, OFrontY());
    MarkAt(Point2X, ty[B]);
    Labels(16, Times, Regular, {{Point2X, OFrontY(), -2, -20, "2''"}});
}

void FrontOfSecondFrontal() {
    const Crossings ends = PointsAlong({Point2X, OFrontY()}, -1 / SlopeACFront, 130 * ScaleY);
    plan.Set(F2Start, ends.a);
    plan.Set(F2End, ends.b);
    plan.Line(ThickPen(Teal), F2Start, F2End);
    MarkAt(Point2X, OFrontY());
    Labels(21, Times, Italic, {{F1EndX, F1EndY, 8, -62, "f ''"}});
    Labels(15, Times, Regular, {{F1EndX, F1EndY, 15, -52, "2"}});
}

void FrontOfB() {
    tz[B] = OFrontY() - (tx[B] - Point2X) / SlopeACFront;
    MarkAt(tx[B], tz[B]);
    front.Labels(21, Times, Italic, {{B, 6, -22, "B''"}});
}

void PlanOfD() {
    Line(ThinPen(White), Point2X, ty[B], Point2X, OFrontY());
    Line(ThinPen(LightGrey), Point2X, OFrontY(), Point2X, OriginY);
    DrawLine(Point2X, OriginY + 30 * ScaleY, Point2X, OPlanY());
    // What the erased link crossed: the axis pixel, the pixel of f1' at
    // its end, the red dot at 2' and the label of D' beside it.
    Line(ThinPen(Black), Point2X, OriginY, Point2X + 1, OriginY);
    Line(ThickPen(Teal), Point2X - 1, OPlanY(), Point2X + 2, OPlanY());
    MarkAt(Point2X, ty[B]);
    plan.Labels(21, Times, Italic, {{D, 7, -17, "D '"}});
}

void SidesCBAInFront() {
    Select(ThickPen(DarkBlue));
    DrawLine(tx[C], CFrontY, tx[B], tz[B]);
    PathTo({tx[A], AFrontY});
    MarkAt(tx[B], tz[B]);
    MarkAt(tx[A], AFrontY);
    MarkAt(tx[C], CFrontY);
}

void FrontOfDAndSideCD() {
    const double slopeBA = (AFrontY - tz[B]) / (tx[A] - tx[B]);
    tz[D] = CFrontY + (tx[D] - tx[C]) * slopeBA;
    Line(DashedPen(Blue), tx[C], CFrontY, tx[D], tz[D]);
    MarkAt(tx[D], tz[D]);
    MarkAt(tx[C], CFrontY);
    MarkAt(tx[D], ty[D]);
    front.Labels(21, Times, Italic, {{D, 6, 3, "D ''"}});
}

void SideDA() {
    Line(DashedPen(Blue), tx[D], tz[D], tx[A], AFrontY);
    MarkAt(tx[D], tz[D]);
    MarkAt(tx[A], AFrontY);
    Text5_27Page4(0);
    Text5_27Page5();
}

void Answer() {
    WhiteRectPx(0, 0, 400 * ScaleX, ScreenHeight);
    Illustration5_27Parallelepiped();
    Select(DashedPen(Blue));
    DrawLine(tx[C], CFrontY, tx[D], tz[D]);
    DrawLine(tx[D], tz[D], tx[A], AFrontY);
    Select(ThickPen(DarkBlue));
    DrawLine(tx[B], tz[B], tx[C], CFrontY);
    DrawLine(tx[B], tz[B], tx[A], AFrontY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(C), plan.At(B), plan.At(D), plan.At(A)}, FloatScaled{3});
    Dot(tx[C], CFrontY, FloatScaled{3});
    Dot(front.At(B), FloatScaled{3});
    Dot(front.At(D), FloatScaled{3});
    Dot(tx[A], AFrontY, FloatScaled{3});
    Labels(21, Times, Italic,
           {{tx[A], AFrontY, 10, -5, "A''"},
            {tx[B], tz[B], 5, -23, "B''"},
            {tx[C], CFrontY, 8, 0, "C ''"},
            {tx[D], tz[D], 6, 3, "D ''"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, SectionInPlan, FrontOfA, FrontalAt45Degrees, PlanOfFrontal, FrontalTurnedAboutEdgeA, FrontOfTurnedPoint, TurnedFrontal, FrontOfC, MidpointO, LinkOfO,
                              HorizontalThroughO, FrontalThroughO, PlanOfSecondFrontal, PlanOfPointTwo, FrontOfPointTwo, FrontOfSecondFrontal, FrontOfB, PlanOfD, SidesCBAInFront, FrontOfDAndSideCD,
                              SideDA, Answer};
// clang-format on

}  // namespace

void Illustration5_27() { RunStep(Steps); }
