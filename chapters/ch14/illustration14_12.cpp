// Problem 14.12: the centre of a sphere of radius R touching three lines, a
// frontal f and two parallel horizontals h1 and h2 (h2 in the horizontal
// plane).  Each line is the axis of a cylinder of radius R; the centres are
// their common points.  A new frontal plane (X1 perpendicular to h1') makes
// h1 and h2 projecting: their cylinders are circles meeting in a and b, the
// common generators; a new horizontal plane (X2 perpendicular to f'') makes
// f projecting, and a meets its circle in O1 and O2 (b misses it).  Design
// units: entry k keeps x in tx, the horizontal or auxiliary view's y in ty,
// the frontal view's in tz.
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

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
const RunLine Page1Lines[] = {
    {471, 20, BlackText, {{RunFont::Body, "Найти центр сферы радиуса"}, {RunFont::Italic, " R", GivenBlue},
                          {RunFont::Body, ","}}},
    {405, 40, BlackText, {{RunFont::Body, "касающейся трёх заданных прямых."}}},
    {425, 60, BlackText, {{RunFont::Body, "Сколько решений может иметь задача?"}}},
};
// clang-format on
constexpr RunFonts Page1Runs = {.space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(405, 85),
                               .flow = Page1Lines,
                               .flowFonts = Page1Runs};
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
const RunLine Page3Lines[] = {
    {435, 180, BlackText, {{RunFont::Body, "Заменой плоскостей проекций переведём"}}},
    {435, 200, BlackText, {{RunFont::Body, "горизонтали"}, {RunFont::Italic, " h"}, {RunFont::Index, "1"},
                           {RunFont::Italic, ", h"}, {RunFont::Index, "2"}, {RunFont::Body, " в проецирующее"}}},
    {435, 220, BlackText, {{RunFont::Body, "положение; соответствующие цилиндры"}}},
    {435, 240, BlackText, {{RunFont::Body, "пересекутся по прямым образующим"}, {RunFont::Italic, " a, b."}}},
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
                               .colourAfter = BlackText,
                               .heading = Page3Number,
                               .headingColour = GivenBlue,
                               .flow = Page3Lines,
                               .flowFonts = Page3Runs};
MORLIN_PAGE("14.12", Page3);

const TextLine Page4Number[] = {{412, 260, "2)"}};
// clang-format off
const RunLine Page4Lines[] = {
    {435, 260, BlackText, {{RunFont::Body, "Переведём фронталь"}, {RunFont::Italic, " f"},
                           {RunFont::Body, " в проецирующее"}}},
    {435, 280, BlackText, {{RunFont::Body, "положение; соответствующий цилиндр ста-"}}},
    {435, 300, BlackText, {{RunFont::Body, "нет проецирующим, а его точки на"}, {RunFont::Italic, " a, b"}}},
    {435, 320, BlackText, {{RunFont::Body, "и есть искомые центры сфер."}}},
};
// clang-format on
constexpr RunFonts Page4Runs = {.italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page4Number,
                               .headingColour = GivenBlue,
                               .flow = Page4Lines,
                               .flowFonts = Page4Runs};
MORLIN_PAGE("14.12", Page4);

// The answer, in blue; the colour stays blue.
const TextLine Page5Lines[] = {{520, 345, "Ответ: не более четырёх решений."}};
const PageDescription Page5 = {PageBody, GivenBlue, Page5Lines};
MORLIN_PAGE("14.12", Page5);

// ---------------------------------------------------------------- drawing
const Drawing h(DesignUnits);          // horizontal and auxiliary views
const Drawing f(DesignUnits, tx, tz);  // frontal view

// The given f, h1 and h2 by their ends; in the first new view h̄2 and h̄1 with
// the ends of X1 and h1's foot on it, b̄ and ā where the circles meet, and
// their feet on the line through h̄2 along X1; the ends of b and a in plan
// and front; in the second new view the point of f'' through which X2 runs,
// the ends of X2 and f̄', the ends of b'' and a'' carried to X2 and the ends
// of b and a there, O1 and O2 and the ends drawn of a and b; the leader of
// R; O1 and O2 in plan and front.
// clang-format off
enum : int { FStart, FEnd, H1Start, H1End, H2Start, H2End, H2New, X1Start, X1End, H1OnX1, H1New, BNew, ANew, BStart,
             BEnd, AStart, AEnd, BFoot = 20, AFoot, FOnX2 = 30, X2Start, X2End, FNew = 35, BStartOnX2, BEndOnX2,
             AStartOnX2, AEndOnX2, BStartNew, BEndNew, AStartNew, AEndNew, RArrowTip = 50, RLeaderBend,
             O1New = 60, O2New, ANewEnd = 63, BNewEnd, O1, O2 };
// clang-format on

void EndMarks(std::initializer_list<Pt> design) {
    Select(ThinPen(Teal));
    Select(ColorBrush(White));
    for (const Pt& p : design) Dot(Dev(p), 2.2);
}
void RedMarks(std::initializer_list<Pt> design) {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    for (const Pt& p : design) Dot(Dev(p), FloatScaled{3});
}

void Given() {
    SetCaption("    14.12  Сфера,  касательная  к  трём  прямым");
    OriginY = 290;
    Unit = 1.4;
    const double k = Unit;
    R = 40 * k;
    tx[FStart] = 95;
    ty[FStart] = OriginY + 70 * k;
    tz[FStart] = OriginY - 45 * k;
    tx[FEnd] = tx[FStart] + 40 * k;
    tz[FEnd] = OriginY - 80 * k;
    tx[H1Start] = tx[FStart] + 30 * k;
    ty[H1Start] = OriginY + 30 * k;
    tz[H1Start] = OriginY - 30 * k;
    tx[H1End] = tx[H1Start] + 70 * k;
    ty[H1End] = OriginY + 55 * k;
    PlanSlopeH = h.Slope(H1Start, H1End);
    tx[H2Start] = tx[FStart] + 55 * k;
    ty[H2Start] = OriginY + 90 * k;
    tz[H2Start] = OriginY;
    tx[H2End] = tx[H2Start] + 80 * k;
    PointAtX(h, H2End, H2Start, PlanSlopeH, tx[H2End]);
    Select(ColorBrush(White));
    Select(ThickPen(DarkBlue));
    f.Line(FStart, FEnd);
    Line(Dev(tx[FStart], ty[FStart]), Dev(tx[FEnd], ty[FStart]));
    Line(Dev(tx[H1Start], tz[H1Start]), Dev(tx[H1End], tz[H1Start]));
    h.Line(H1Start, H1End);
    Line(Dev(tx[H2Start], tz[H2Start]), Dev(tx[H2End], tz[H2Start]));
    h.Line(H2Start, H2End);
    Select(ThinPen(DarkGreen));
    for (const int i : {FStart, H1Start, H2Start}) Line(f.At(i), h.At(i));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {f.At(FStart), h.At(FStart), f.At(H1Start), h.At(H1Start), f.At(H2Start), h.At(H2Start)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, Italic,
           {LabelNear(Dev(f.Stored(H1Start)), 8, 3, "h''"), LabelNear(Dev(f.Stored(H2Start)), 15, -24, "h''"),
            LabelNear(Dev(h.Stored(H1Start)), 8, 8, "h'"), LabelNear(Dev(h.Stored(H2Start)), 15, 10, "h'"),
            LabelNear(Dev(f.Stored(FStart)), 13, -50, "f ''"), LabelNear(Dev(h.Stored(FStart)), 15, 4, "f '")});
    Labels(FloatScaled{14}, Regular,
           {LabelNear(Dev(f.Stored(H1Start)), 18, 13, "1"), LabelNear(Dev(h.Stored(H1Start)), 18, 18, "1"),
            LabelNear(Dev(f.Stored(H2Start)), 25, -14, "2"), LabelNear(Dev(h.Stored(H2Start)), 25, 20, "2")});
    Text14_12Page1();
}

// The axis X along h2''.
void AxisAlongH2() {
    Select(ThinPen(Black));
    Line(Dev(10, OriginY), f.At(H2Start));
    Line(Dev(tx[H2End], OriginY), Dev(320, OriginY));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {f.At(H2Start)}, FloatScaled{3});
    Labels(FloatScaled{19}, Regular, {LabelNear(Dev({10, OriginY}), 0, -18, "X")});
    Text14_12Page2();
}

// X1 perpendicular to h1' and h2': both become points.
void NewAxisX1() {
    tx[H2New] = tx[H2End] + 80 * Unit;
    PointAtX(h, H2New, H2End, PlanSlopeH, tx[H2New]);
    const Crossings x1StartAndEnd = PointsAlong({tx[H2New], ty[H2New]}, -1 / PlanSlopeH, 140);
    h.Set(X1Start, x1StartAndEnd.a);
    h.Set(X1End, x1StartAndEnd.b);
    h.Set(H1OnX1, Meet(h.Stored(H1End), PlanSlopeH, h.Stored(H2New), -1 / PlanSlopeH));
    h.Set(H1New, PointAlong(h.Stored(H1OnX1), PlanSlopeH, tz[H2Start] - tz[H1Start], LargerX));
    Select(ThinPen(DarkGreen));
    h.Line(H2End, H2New);
    h.Line(H1End, H1New);
    h.Line(ThinPen(Black), X1Start, X1End);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.At(H2New), h.At(H1New)}, FloatScaled{3});
    Labels(FloatScaled{20}, Italic,
           {LabelNear(Dev(h.Stored(H2New)), 8, 3, "h''"), LabelNear(Dev(h.Stored(H1New)), 12, -20, "h''")});
    LabelBar(Dev(h.Stored(H2New)), 8, 28, 3);
    LabelBar(Dev(h.Stored(H1New)), 12, 32, -20);
    Labels(FloatScaled{14}, Regular,
           {LabelNear(Dev(h.Stored(H2New)), 18, 13, "2"), LabelNear(Dev(h.Stored(H1New)), 22, -10, "1"),
            LabelNear(Dev(h.Stored(X1End)), -12, 4, "1")});
    Labels(FloatScaled{19}, Regular, {LabelNear(Dev(h.Stored(X1End)), -25, -5, "X")});
    Text14_12Page3();
}

// The two cylinders as circles; a and b where they meet.
void CylindersOnNewView() {
    const Crossings common2 = IntersectCircles({tx[H2New], ty[H2New]}, R, {tx[H1New], ty[H1New]}, R);
    h.Set(BNew, common2.a);
    h.Set(ANew, common2.b);
    const double cosine = std::cos(Radians(50)), s = std::sin(Radians(50));
    h.Set(RArrowTip, tx[H1New] + R * cosine, ty[H1New] + R * s);
    h.Set(RLeaderBend, tx[H1New] + (R + 20) * cosine, ty[H1New] + (R + 20) * s);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Path({h.At(H1New), h.At(RLeaderBend), Dev(tx[RLeaderBend] + 25, ty[RLeaderBend])});
    DrawArrowHead(h.X(RArrowTip), h.Y(RArrowTip), std::tan(Radians(50)), 9 * ScaleY, 0, 2);
    LabelBar(Dev(h.Stored(ANew)), 5, 21, 4);
    LabelBar(Dev(h.Stored(BNew)), -19, -5, 7);
    Select(ThickPen(Teal));
    EllipseOutline({h.X(H2New), h.Y(H2New)}, R * ScaleY);
    EllipseOutline({h.X(H1New), h.Y(H1New)}, R * ScaleY);
    Dots(ThinPen(Teal), ColorBrush(White), {h.At(BNew), h.At(ANew)}, FloatScaled{3});
    Labels(FloatScaled{20}, Italic,
           {LabelNear(Dev(h.Stored(RLeaderBend)), 4, -18, "R"), LabelNear(Dev(h.Stored(BNew)), -21, 7, "b''"),
            LabelNear(Dev(h.Stored(ANew)), 4, 3, "a''")});
}

// a' and b', parallel to the horizontals, at their distances from X1.
void LinesABPlan() {
    h.Set(BFoot, Meet(h.Stored(BNew), PlanSlopeH, h.Stored(H2New), -1 / PlanSlopeH));
    DistanceB = std::hypot(tx[BNew] - tx[BFoot], ty[BNew] - ty[BFoot]);
    h.Set(AFoot, Meet(h.Stored(ANew), PlanSlopeH, h.Stored(H2New), -1 / PlanSlopeH));
    DistanceA = std::hypot(tx[ANew] - tx[AFoot], ty[ANew] - ty[AFoot]);
    tx[BStart] = tx[H2Start] + 15;
    tx[BEnd] = tx[H2End] - 5;
    ty[BStart] = LineYAt(tx[BNew], ty[BNew], PlanSlopeH, tx[BStart]);
    ty[BEnd] = LineYAt(tx[BNew], ty[BNew], PlanSlopeH, tx[BEnd]);
    tx[AStart] = tx[H2Start] + 40;
    tx[AEnd] = tx[H2End] - 15;
    ty[AStart] = LineYAt(tx[ANew], ty[ANew], PlanSlopeH, tx[AStart]);
    ty[AEnd] = LineYAt(tx[ANew], ty[ANew], PlanSlopeH, tx[AEnd]);
    tz[BStart] = tz[BEnd] = OriginY + DistanceB;
    tz[AStart] = tz[AEnd] = OriginY - DistanceA;
    Select(ThinPen(DarkGreen));
    h.Line(BNew, BEnd);
    h.Line(ANew, AEnd);
    Select(ThickPen(Teal));
    h.Line(BStart, BEnd);
    h.Line(AStart, AEnd);
    Dots(ThinPen(Teal), ColorBrush(White), {h.At(BNew), h.At(ANew)}, FloatScaled{3});
    EndMarks({h.Stored(BStart), h.Stored(BEnd), h.Stored(AStart), h.Stored(AEnd)});
    Labels(FloatScaled{20}, Italic,
           {LabelNear(Dev({tx[AStart] + 15, ty[BStart] + 20}), 0, 0, "b'"),
            LabelNear(Dev(h.Stored(AStart)), 25, -13, "a'")});
}

void LineBFront() {
    Select(ThinPen(DarkGreen));
    Line(h.At(BStart), f.At(BStart));
    Line(h.At(BEnd), f.At(BEnd));
    f.Line(ThickPen(Teal), BStart, BEnd);
    EndMarks({h.Stored(BStart), h.Stored(BEnd), f.Stored(BStart), f.Stored(BEnd)});
    Labels(FloatScaled{20}, Italic, {LabelNear(Dev({tx[AStart] + 15, tz[BStart] + 4}), 0, 0, "b''")});
}

void LineAFront() {
    Select(ThinPen(DarkGreen));
    Line(h.At(AStart), f.At(AStart));
    Line(h.At(AEnd), f.At(AEnd));
    f.Line(ThickPen(Teal), AStart, AEnd);
    EndMarks({h.Stored(AStart), h.Stored(AEnd), f.Stored(AStart), f.Stored(AEnd)});
    Labels(FloatScaled{20}, Italic, {LabelNear(Dev({tx[AStart] + 30, tz[AStart] - 20}), 0, 0, "a''")});
}

// X2 perpendicular to f'', beyond its end.
void NewAxisX2() {
    FrontSlopeF = f.Slope(FStart, FEnd);
    h.Set(FOnX2, PointAlong(f.Stored(FEnd), FrontSlopeF, 60, LargerX));
    h.Set(X2Start, PointAlong({tx[FOnX2], ty[FOnX2]}, -1 / FrontSlopeF, 120, SmallerX));
    h.Set(X2End, PointAlong({tx[FOnX2], ty[FOnX2]}, -1 / FrontSlopeF, 185, LargerX));
    h.Line(ThinPen(Black), X2Start, X2End);
    Labels(FloatScaled{19}, Regular, {LabelNear(Dev(h.Stored(X2Start)), -25, -5, "X")});
    Labels(FloatScaled{14}, Regular, {LabelNear(Dev(h.Stored(X2Start)), -12, 4, "2")});
    Text14_12Page4();
}

void FrontalOnSecondView() {
    h.Set(FNew, PointAlong(h.Stored(FOnX2), FrontSlopeF, ty[FStart] - OriginY, LargerX));
    Line(ThinPen(DarkGreen), f.At(FEnd), h.At(FNew));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.At(FNew)}, FloatScaled{3});
    Labels(FloatScaled{20}, Italic, {LabelNear(Dev(h.Stored(FNew)), -5, -25, "f '")});
    DoubleLabelBar(h.Stored(FNew), -5, 10, -25, -25 - 3);
}

void CylinderOfF() {
    Select(ThickPen(Teal));
    EllipseOutline({h.X(FNew), h.Y(FNew)}, R * ScaleY);
}

// The ends of b'' and a'' carried to X2.
void EndsOnX2() {
    const Pt ends[] = {
        {tx[BStart], tz[BStart]}, {tx[BEnd], tz[BStart]}, {tx[AStart], tz[AStart]}, {tx[AEnd], tz[AStart]}};
    Select(ThinPen(DarkGreen));
    for (int k = 0; k < 4; ++k) {
        h.Set(BStartOnX2 + k, Meet(ends[k], FrontSlopeF, h.Stored(FOnX2), -1 / FrontSlopeF));
        Line(Dev(ends[k]), h.At(BStartOnX2 + k));
    }
    EndMarks({ends[0], ends[1], ends[2], ends[3]});
}

// b and a in the second auxiliary view, at their ends' distances from X.
void LinesABOnSecondView() {
    const double ys[] = {ty[BStart], ty[BEnd], ty[AStart], ty[AEnd]};
    Select(ThinPen(DarkGreen));
    for (int k = 0; k < 4; ++k) {
        h.Set(BStartNew + k, PointAlong(h.Stored(BStartOnX2 + k), FrontSlopeF, ys[k] - OriginY, LargerX));
        h.Line(BStartOnX2 + k, BStartNew + k);
    }
    Select(ThickPen(Teal));
    h.Line(BStartNew, BEndNew);
    h.Line(AStartNew, AEndNew);
    EndMarks({h.Stored(BStartNew), h.Stored(BEndNew), h.Stored(AStartNew), h.Stored(AEndNew)});
    Labels(FloatScaled{20}, Italic,
           {LabelNear(Dev(h.Stored(BStartNew)), 10, 20, "b'"), LabelNear(Dev(h.Stored(AStartNew)), 15, -15, "a'")});
    DoubleLabelBar(h.Stored(BStartNew), 10, 23, 19, 19 - 3);
    DoubleLabelBar(h.Stored(AStartNew), 15, 28, -15, -15 - 3);
    Text14_12Page5();
}

// The centres: a meets the cylinder of f; b misses it.
void CentresOnSecondView() {
    SecondSlopeA = h.Slope(AStartNew, AEndNew);
    const Crossings o1NewAnd2New = IntersectLineCircle({tx[FNew], ty[FNew]}, R, {tx[AStartNew], ty[AStartNew]},
                                                       SecondSlopeA);
    h.Set(O1New, o1NewAnd2New.a);
    h.Set(O2New, o1NewAnd2New.b);
    h.Set(ANewEnd, 1.2 * tx[O1New] - 0.2 * tx[AEndNew], 1.2 * ty[O1New] - 0.2 * ty[AEndNew]);
    h.Set(BNewEnd, 2.5 * tx[BStartNew] - 1.5 * tx[BEndNew], 2.5 * ty[BStartNew] - 1.5 * ty[BEndNew]);
    Select(ThickPen(Teal));
    h.Line(AStartNew, ANewEnd);
    h.Line(BStartNew, BNewEnd);
    EndMarks({h.Stored(AStartNew), h.Stored(BStartNew)});
    RedMarks({h.Stored(O1New), h.Stored(O2New)});
    SelectTextColour(BlackText);
    Labels(FloatScaled{19}, Italic,
           {LabelNear(Dev(h.Stored(O1New)), 7, -17, "O'"), LabelNear(Dev(h.Stored(O2New)), 9, -17, "O'")});
    DoubleLabelBar(h.Stored(O1New), 9, 25, -17, -17 - 3);
    DoubleLabelBar(h.Stored(O2New), 11, 28, -17, -17 - 3);
    Labels(FloatScaled{14}, Regular,
           {LabelNear(Dev(h.Stored(O1New)), 20, -8, "1"), LabelNear(Dev(h.Stored(O2New)), 22, -8, "2")});
}

void CentresFront() {
    for (const int k : {0, 1}) {
        tx[O1 + k] = Meet(h.Stored(O1New + k), FrontSlopeF, {0, tz[AStart]}, 0).x;
        tz[O1 + k] = tz[AStart];
    }
    Line(ThickPen(Teal), Dev(tx[O1] - 15, tz[AStart]), f.At(AStart));
    Select(ThinPen(DarkGreen));
    Line(h.At(O1New), f.At(O1));
    Line(h.At(O2New), f.At(O2));
    RedMarks({h.Stored(O1New), h.Stored(O2New), f.Stored(O1), f.Stored(O2)});
    EndMarks({f.Stored(AStart)});
    Labels(FloatScaled{19}, Italic,
           {LabelNear(Dev(f.Stored(O1)), 7, 3, "O''"), LabelNear(Dev(f.Stored(O2)), -16, -25, "O''")});
    Labels(FloatScaled{14}, Regular,
           {LabelNear(Dev(f.Stored(O1)), 20, 12, "1"), LabelNear(Dev(f.Stored(O2)), -3, -16, "2")});
}

void CentresPlan() {
    for (const int k : {0, 1}) ty[O1 + k] = ty[AStart] + (tx[O1 + k] - tx[AStart]) * PlanSlopeH;
    Select(ThinPen(DarkGreen));
    Line(f.At(O1), h.At(O1));
    Line(f.At(O2), h.At(O2));
    h.Line(ThickPen(Teal), O1, AStart);
    RedMarks({h.Stored(O1), f.Stored(O1), h.Stored(O2), f.Stored(O2)});
    EndMarks({h.Stored(AStart)});
    Labels(FloatScaled{19}, Italic,
           {LabelNear(Dev(h.Stored(O1)), 7, -20, "O'"), LabelNear(Dev(h.Stored(O2)), 6, -18, "O'")});
    Labels(FloatScaled{14}, Regular,
           {LabelNear(Dev(h.Stored(O1)), 20, -11, "1"), LabelNear(Dev(h.Stored(O2)), 19, -9, "2")});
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
