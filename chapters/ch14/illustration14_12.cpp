// Problem 14.12: the centre of a sphere of radius R touching three lines, a
// frontal f and two parallel horizontals h1 and h2 (h2 in the horizontal
// plane).  Each line is the axis of a cylinder of radius R; the centres are
// their common points.  A new frontal plane (X1 perpendicular to h1') makes
// h1 and h2 projecting: their cylinders are circles meeting in a and b, the
// common generators; a new horizontal plane (X2 perpendicular to f'') makes
// f projecting, and a meets its circle in O1 and O2 (b misses it).  Design
// units: entry k keeps x in X, the horizontal or auxiliary view's y in Y,
// the frontal view's in Z.
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>

namespace sphere_on_three_lines14_12 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace sphere_on_three_lines14_12
using namespace sphere_on_three_lines14_12;

namespace {

// The axis X (design y).
constexpr double AxisY = 290;

double R;             // R, the sphere and the cylinders about the three lines
double DistanceB;     // b from the horizontal plane, read off the first new view
double DistanceA;     // a from the horizontal plane
double PlanSlopeH;    // h1' and h2'
double FrontSlopeF;   // f''
double SecondSlopeA;  // a in the second new view
double Unit;

constexpr int StepCount = 15;

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{405, 20, "Задача:"}};
// clang-format off
const SetLine Page1Lines[] = {
    {471, 471, 20, BlackText, {{RunFont::Body, 0, "Найти центр сферы радиуса"},
                               WithinBlanks(RunFont::Italic, " R", 0, GivenBlue), {RunFont::Body, 0.5, ","}}},
    {405, 405, 40, BlackText, {{RunFont::Body, 0, "касающейся трёх заданных прямых."}}},
    {425, 425, 60, BlackText, {{RunFont::Body, 0, "Сколько решений может иметь задача?"}}},
};
// clang-format on
constexpr RunFonts Page1Runs = {.space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(405, 85),
                               .flowFonts = Page1Runs,
                               .setLines = Page1Lines};
MORLIN_PAGE("14.12", Page1);

const TextLine Page2Lines[] = {
    {420, 90, "Заданные прямые можно принять за оси"},
    {405, 110, "цилиндров вращения радиуса R. Общие"},
    {405, 130, "точки этих цилиндров — центры сфер,"},
    {405, 150, "касающихся заданных прямых."},
};
const PageDescription Page2 = {PageBody, BlackText, Page2Lines};
MORLIN_PAGE("14.12", Page2);

const TextLine Page3Number[] = {{412, 180, "1)"}};
// clang-format off
const SetLine Page3Lines[] = {
    {435, 435, 180, BlackText, {{RunFont::Body, 0, "Заменой плоскостей проекций переведём"}}},
    {435, 435, 200, BlackText, {{RunFont::Body, 0, "горизонтали"}, WithinBlanks(RunFont::Italic, " h"),
                                {RunFont::Index, 0.5, "1", 10}, {RunFont::Italic, 0.5, ", h"},
                                {RunFont::Index, 0.5, "2", 10}, WithinBlanks(RunFont::Body, " в проецирующее")}},
    {435, 435, 220, BlackText, {{RunFont::Body, 0, "положение; соответствующие цилиндры"}}},
    {435, 435, 240, BlackText, {{RunFont::Body, 0, "пересекутся по прямым образующим"},
                                WithinBlanks(RunFont::Italic, " a, b.")}},
};
// clang-format on
constexpr RunFonts Page3Runs = {.index = 14,
                                .indexDrop = 10,
                                .italic = 21,
                                .space = RunSpace::OneBlank,
                                .touchGap = 0.5};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page3Number,
                               .headingColour = GivenBlue,
                               .flowFonts = Page3Runs,
                               .setLines = Page3Lines};
MORLIN_PAGE("14.12", Page3);

const TextLine Page4Number[] = {{412, 260, "2)"}};
// clang-format off
const SetLine Page4Lines[] = {
    {435, 435, 260, BlackText, {{RunFont::Body, 0, "Переведём фронталь"}, WithinBlanks(RunFont::Italic, " f"),
                                WithinBlanks(RunFont::Body, " в проецирующее")}},
    {435, 435, 280, BlackText, {{RunFont::Body, 0, "положение; соответствующий цилиндр ста-"}}},
    {435, 435, 300, BlackText, {{RunFont::Body, 0, "нет проецирующим, а его точки на"},
                                WithinBlanks(RunFont::Italic, " a, b")}},
    {435, 435, 320, BlackText, {{RunFont::Body, 0, "и есть искомые центры сфер."}}},
};
// clang-format on
constexpr RunFonts Page4Runs = {.italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page4Number,
                               .headingColour = GivenBlue,
                               .flowFonts = Page4Runs,
                               .setLines = Page4Lines};
MORLIN_PAGE("14.12", Page4);

// The answer, in blue; the colour stays blue.
const TextLine Page5Lines[] = {{520, 345, "Ответ: не более четырёх решений."}};
const PageDescription Page5 = {PageBody, GivenBlue, Page5Lines};
MORLIN_PAGE("14.12", Page5);

// ---------------------------------------------------------------- drawing

const Drawing h(DesignUnits, X, Y);  // horizontal and auxiliary views
const Drawing f(DesignUnits, X, Z);  // frontal view

void EndMarks(std::initializer_list<Pt> design) {
    Select(ThinPen(Teal));
    Select(ColorBrush(White));
    for (const Pt& p : design) Dot(h.At(p), 2.2);
}
void RedMarks(std::initializer_list<Pt> design) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (const Pt& p : design) Dot(h.At(p));
}

void Given() {
    SetCaption("    14.12  Сфера,  касательная  к  трём  прямым");
    Unit = 1.4;
    const double k = Unit;
    R = 40 * k;
    X[FStart] = 95;
    Y[FStart] = AxisY + 70 * k;
    Z[FStart] = AxisY - 45 * k;
    X[FEnd] = X[FStart] + 40 * k;
    Z[FEnd] = AxisY - 80 * k;
    X[H1Start] = X[FStart] + 30 * k;
    Y[H1Start] = AxisY + 30 * k;
    Z[H1Start] = AxisY - 30 * k;
    X[H1End] = X[H1Start] + 70 * k;
    Y[H1End] = AxisY + 55 * k;
    PlanSlopeH = h.Slope(H1Start, H1End);
    X[H2Start] = X[FStart] + 55 * k;
    Y[H2Start] = AxisY + 90 * k;
    Z[H2Start] = AxisY;
    X[H2End] = X[H2Start] + 80 * k;
    PointAtX(h, H2End, H2Start, PlanSlopeH, X[H2End]);
    Select(ColorBrush(White));
    Select(ThickPen(DarkBlue));
    f.Line(FStart, FEnd);
    Line(h.XOfYOf(FStart, FStart), h.XOfYOf(FEnd, FStart));
    Line(f.XOfYOf(H1Start, H1Start), f.XOfYOf(H1End, H1Start));
    h.Line(H1Start, H1End);
    Line(f.XOfYOf(H2Start, H2Start), f.XOfYOf(H2End, H2Start));
    h.Line(H2Start, H2End);
    Select(ThinPen(DarkGreen));
    for (const int i : {FStart, H1Start, H2Start}) Line(f.At(i), h.At(i));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {f.At(FStart), h.At(FStart), f.At(H1Start), h.At(H1Start), f.At(H2Start), h.At(H2Start)});
    SelectTextColour(BlackText);
    Labels(20, Italic,
           {LabelNear(f.At(H1Start), 8, 3, "h''"), LabelNear(f.At(H2Start), 15, -24, "h''"),
            LabelNear(h.At(H1Start), 8, 8, "h'"), LabelNear(h.At(H2Start), 15, 10, "h'"),
            LabelNear(f.At(FStart), 13, -50, "f''"), LabelNear(h.At(FStart), 15, 4, "f'")});
    Labels(14, Regular,
           {LabelNear(f.At(H1Start), 18, 13, "1"), LabelNear(h.At(H1Start), 18, 18, "1"),
            LabelNear(f.At(H2Start), 25, -14, "2"), LabelNear(h.At(H2Start), 25, 20, "2")});
    Text14_12Page1();
}

// The axis X along h2''.
void AxisAlongH2() {
    Select(ThinPen(Black));
    Line(h.At(Pt{10, AxisY}), f.At(H2Start));
    Line(h.At(Pt{X[H2End], AxisY}), h.At(Pt{320, AxisY}));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(H2Start)});
    Labels(19, Regular, {LabelNear(h.At(Pt{10, AxisY}), 0, -18, "X")});
    Text14_12Page2();
}

// X1 perpendicular to h1' and h2': both become points.
void NewAxisX1() {
    X[H2New] = X[H2End] + 80 * Unit;
    PointAtX(h, H2New, H2End, PlanSlopeH, X[H2New]);
    const Crossings x1StartAndEnd = PointsAlong({X[H2New], Y[H2New]}, -1 / PlanSlopeH, 140);
    h.Set(X1Start, x1StartAndEnd.a);
    h.Set(X1End, x1StartAndEnd.b);
    h.Set(H1OnX1, Meet(h.Stored(H1End), PlanSlopeH, h.Stored(H2New), -1 / PlanSlopeH));
    h.Set(H1New, PointAlong(h.Stored(H1OnX1), PlanSlopeH, Z[H2Start] - Z[H1Start], LargerX));
    Select(ThinPen(DarkGreen));
    h.Line(H2End, H2New);
    h.Line(H1End, H1New);
    h.Line(ThinPen(Black), X1Start, X1End);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.At(H2New), h.At(H1New)});
    Labels(20, Italic, {LabelNear(h.At(H2New), 8, 3, "h''"), LabelNear(h.At(H1New), 12, -20, "h''")});
    LabelBar(h.At(H2New), 8, 28, 3);
    LabelBar(h.At(H1New), 12, 32, -20);
    Labels(14, Regular,
           {LabelNear(h.At(H2New), 18, 13, "2"), LabelNear(h.At(H1New), 22, -10, "1"),
            LabelNear(h.At(X1End), -12, 4, "1")});
    Labels(19, Regular, {LabelNear(h.At(X1End), -25, -5, "X")});
    Text14_12Page3();
}

// The two cylinders as circles; a and b where they meet.
void CylindersOnNewView() {
    const Crossings common2 = IntersectCircles({X[H2New], Y[H2New]}, R, {X[H1New], Y[H1New]}, R);
    h.Set(BNew, common2.a);
    h.Set(ANew, common2.b);
    const double cosine = std::cos(Radians(50)), s = std::sin(Radians(50));
    h.Set(RArrowTip, X[H1New] + R * cosine, Y[H1New] + R * s);
    h.Set(RLeaderBend, X[H1New] + (R + 20) * cosine, Y[H1New] + (R + 20) * s);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Path({h.At(H1New), h.At(RLeaderBend), h.At(Pt{X[RLeaderBend] + 25, Y[RLeaderBend]})});
    DrawArrowHead(h.X(RArrowTip), h.Y(RArrowTip), std::tan(Radians(50)), h.Length(9), 0, 2);
    LabelBar(h.At(ANew), 5, 21, 4);
    LabelBar(h.At(BNew), -19, -5, 7);
    Select(ThickPen(Teal));
    h.EllipseOutline(h.Stored(H2New), R);
    h.EllipseOutline(h.Stored(H1New), R);
    Dots(ThinPen(Teal), ColorBrush(White), {h.At(BNew), h.At(ANew)});
    Labels(20, Italic,
           {LabelNear(h.At(RLeaderBend), 4, -18, "R"), LabelNear(h.At(BNew), -21, 7, "b''"),
            LabelNear(h.At(ANew), 4, 3, "a''")});
}

// a' and b', parallel to the horizontals, at their distances from X1.
void LinesABPlan() {
    h.Set(BFoot, Meet(h.Stored(BNew), PlanSlopeH, h.Stored(H2New), -1 / PlanSlopeH));
    DistanceB = std::hypot(X[BNew] - X[BFoot], Y[BNew] - Y[BFoot]);
    h.Set(AFoot, Meet(h.Stored(ANew), PlanSlopeH, h.Stored(H2New), -1 / PlanSlopeH));
    DistanceA = std::hypot(X[ANew] - X[AFoot], Y[ANew] - Y[AFoot]);
    X[BStart] = X[H2Start] + 15;
    X[BEnd] = X[H2End] - 5;
    Y[BStart] = LineYAt(X[BNew], Y[BNew], PlanSlopeH, X[BStart]);
    Y[BEnd] = LineYAt(X[BNew], Y[BNew], PlanSlopeH, X[BEnd]);
    X[AStart] = X[H2Start] + 40;
    X[AEnd] = X[H2End] - 15;
    Y[AStart] = LineYAt(X[ANew], Y[ANew], PlanSlopeH, X[AStart]);
    Y[AEnd] = LineYAt(X[ANew], Y[ANew], PlanSlopeH, X[AEnd]);
    Z[BStart] = Z[BEnd] = AxisY + DistanceB;
    Z[AStart] = Z[AEnd] = AxisY - DistanceA;
    Select(ThinPen(DarkGreen));
    h.Line(BNew, BEnd);
    h.Line(ANew, AEnd);
    Select(ThickPen(Teal));
    h.Line(BStart, BEnd);
    h.Line(AStart, AEnd);
    Dots(ThinPen(Teal), ColorBrush(White), {h.At(BNew), h.At(ANew)});
    EndMarks({h.Stored(BStart), h.Stored(BEnd), h.Stored(AStart), h.Stored(AEnd)});
    Labels(20, Italic,
           {LabelNear(h.At(Pt{X[AStart] + 15, Y[BStart] + 20}), 0, 0, "b'"), LabelNear(h.At(AStart), 25, -13, "a'")});
}

void LineBFront() {
    Select(ThinPen(DarkGreen));
    Line(h.At(BStart), f.At(BStart));
    Line(h.At(BEnd), f.At(BEnd));
    f.Line(ThickPen(Teal), BStart, BEnd);
    EndMarks({h.Stored(BStart), h.Stored(BEnd), f.Stored(BStart), f.Stored(BEnd)});
    Labels(20, Italic, {LabelNear(f.At(Pt{X[AStart] + 15, Z[BStart] + 4}), 0, 0, "b''")});
}

void LineAFront() {
    Select(ThinPen(DarkGreen));
    Line(h.At(AStart), f.At(AStart));
    Line(h.At(AEnd), f.At(AEnd));
    f.Line(ThickPen(Teal), AStart, AEnd);
    EndMarks({h.Stored(AStart), h.Stored(AEnd), f.Stored(AStart), f.Stored(AEnd)});
    Labels(20, Italic, {LabelNear(f.At(Pt{X[AStart] + 30, Z[AStart] - 20}), 0, 0, "a''")});
}

// X2 perpendicular to f'', beyond its end.
void NewAxisX2() {
    FrontSlopeF = f.Slope(FStart, FEnd);
    h.Set(FOnX2, PointAlong(f.Stored(FEnd), FrontSlopeF, 60, LargerX));
    h.Set(X2Start, PointAlong({X[FOnX2], Y[FOnX2]}, -1 / FrontSlopeF, 120, SmallerX));
    h.Set(X2End, PointAlong({X[FOnX2], Y[FOnX2]}, -1 / FrontSlopeF, 185, LargerX));
    h.Line(ThinPen(Black), X2Start, X2End);
    Labels(19, Regular, {LabelNear(h.At(X2Start), -25, -5, "X")});
    Labels(14, Regular, {LabelNear(h.At(X2Start), -12, 4, "2")});
    Text14_12Page4();
}

void FrontalOnSecondView() {
    h.Set(FNew, PointAlong(h.Stored(FOnX2), FrontSlopeF, Y[FStart] - AxisY, LargerX));
    Line(ThinPen(DarkGreen), f.At(FEnd), h.At(FNew));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.At(FNew)});
    Labels(20, Italic, {LabelNear(h.At(FNew), -5, -25, "f'")});
    DoubleLabelBar(h.Stored(FNew), -5, 10, -25, -25 - 3);
}

void CylinderOfF() {
    Select(ThickPen(Teal));
    h.EllipseOutline(h.Stored(FNew), R);
}

// The ends of b'' and a'' carried to X2.
void EndsOnX2() {
    const Pt ends[] = {{X[BStart], Z[BStart]}, {X[BEnd], Z[BStart]}, {X[AStart], Z[AStart]}, {X[AEnd], Z[AStart]}};
    Select(ThinPen(DarkGreen));
    for (int k = 0; k < 4; ++k) {
        h.Set(BStartOnX2 + k, Meet(ends[k], FrontSlopeF, h.Stored(FOnX2), -1 / FrontSlopeF));
        Line(h.At(ends[k]), h.At(BStartOnX2 + k));
    }
    EndMarks({ends[0], ends[1], ends[2], ends[3]});
}

// b and a in the second auxiliary view, at their ends' distances from X.
void LinesABOnSecondView() {
    const double ys[] = {Y[BStart], Y[BEnd], Y[AStart], Y[AEnd]};
    Select(ThinPen(DarkGreen));
    for (int k = 0; k < 4; ++k) {
        h.Set(BStartNew + k, PointAlong(h.Stored(BStartOnX2 + k), FrontSlopeF, ys[k] - AxisY, LargerX));
        h.Line(BStartOnX2 + k, BStartNew + k);
    }
    Select(ThickPen(Teal));
    h.Line(BStartNew, BEndNew);
    h.Line(AStartNew, AEndNew);
    EndMarks({h.Stored(BStartNew), h.Stored(BEndNew), h.Stored(AStartNew), h.Stored(AEndNew)});
    Labels(20, Italic, {LabelNear(h.At(BStartNew), 10, 20, "b'"), LabelNear(h.At(AStartNew), 15, -15, "a'")});
    DoubleLabelBar(h.Stored(BStartNew), 10, 23, 19, 19 - 3);
    DoubleLabelBar(h.Stored(AStartNew), 15, 28, -15, -15 - 3);
    Text14_12Page5();
}

// The centres: a meets the cylinder of f; b misses it.
void CentresOnSecondView() {
    SecondSlopeA = h.Slope(AStartNew, AEndNew);
    const Crossings o1NewAnd2New = IntersectLineCircle({X[FNew], Y[FNew]}, R, {X[AStartNew], Y[AStartNew]},
                                                       SecondSlopeA);
    h.Set(O1New, o1NewAnd2New.a);
    h.Set(O2New, o1NewAnd2New.b);
    h.Set(ANewEnd, 1.2 * X[O1New] - 0.2 * X[AEndNew], 1.2 * Y[O1New] - 0.2 * Y[AEndNew]);
    h.Set(BNewEnd, 2.5 * X[BStartNew] - 1.5 * X[BEndNew], 2.5 * Y[BStartNew] - 1.5 * Y[BEndNew]);
    Select(ThickPen(Teal));
    h.Line(AStartNew, ANewEnd);
    h.Line(BStartNew, BNewEnd);
    EndMarks({h.Stored(AStartNew), h.Stored(BStartNew)});
    RedMarks({h.Stored(O1New), h.Stored(O2New)});
    SelectTextColour(BlackText);
    Labels(19, Italic, {LabelNear(h.At(O1New), 7, -17, "O'"), LabelNear(h.At(O2New), 9, -17, "O'")});
    DoubleLabelBar(h.Stored(O1New), 9, 25, -17, -17 - 3);
    DoubleLabelBar(h.Stored(O2New), 11, 28, -17, -17 - 3);
    Labels(14, Regular, {LabelNear(h.At(O1New), 20, -8, "1"), LabelNear(h.At(O2New), 22, -8, "2")});
}

void CentresFront() {
    for (const int k : {0, 1}) {
        X[O1 + k] = Meet(h.Stored(O1New + k), FrontSlopeF, {0, Z[AStart]}, 0).x;
        Z[O1 + k] = Z[AStart];
    }
    Line(ThickPen(Teal), f.At(Pt{X[O1] - 15, Z[AStart]}), f.At(AStart));
    Select(ThinPen(DarkGreen));
    Line(h.At(O1New), f.At(O1));
    Line(h.At(O2New), f.At(O2));
    RedMarks({h.Stored(O1New), h.Stored(O2New), f.Stored(O1), f.Stored(O2)});
    EndMarks({f.Stored(AStart)});
    Labels(19, Italic, {LabelNear(f.At(O1), 7, 3, "O''"), LabelNear(f.At(O2), -16, -25, "O''")});
    Labels(14, Regular, {LabelNear(f.At(O1), 20, 12, "1"), LabelNear(f.At(O2), -3, -16, "2")});
}

void CentresPlan() {
    for (const int k : {0, 1}) Y[O1 + k] = Y[AStart] + (X[O1 + k] - X[AStart]) * PlanSlopeH;
    Select(ThinPen(DarkGreen));
    Line(f.At(O1), h.At(O1));
    Line(f.At(O2), h.At(O2));
    h.Line(ThickPen(Teal), O1, AStart);
    RedMarks({h.Stored(O1), f.Stored(O1), h.Stored(O2), f.Stored(O2)});
    EndMarks({h.Stored(AStart)});
    Labels(19, Italic, {LabelNear(h.At(O1), 7, -20, "O'"), LabelNear(h.At(O2), 6, -18, "O'")});
    Labels(14, Regular, {LabelNear(h.At(O1), 20, -11, "1"), LabelNear(h.At(O2), 19, -9, "2")});
}

// clang-format off
const StepRoutine Steps[] = {Given, AxisAlongH2,  NewAxisX1,  CylindersOnNewView,  LinesABPlan,  LineBFront,  LineAFront, NewAxisX2,
                             FrontalOnSecondView, CylinderOfF, EndsOnX2, LinesABOnSecondView, CentresOnSecondView, CentresFront, CentresPlan};
// clang-format on
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_12Page1() { PrintPage(Page1); }

void Text14_12Page2() { PrintPage(Page2); }

void Text14_12Page3() { PrintPage(Page3); }

void Text14_12Page4() { PrintPage(Page4); }

// It leaves the text colour blue.
void Text14_12Page5() { PrintPage(Page5); }

void Illustration14_12() { RunStep(Steps); }
