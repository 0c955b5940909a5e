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

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double R;               // R, the sphere and the cylinders about the three lines
double Span11To20;
double Span12To21;
double PlanSlope2To3;
double FrontSlope0To1;
double PlanSlope42To43;
double Unit;

constexpr int StepCount = 15;

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{405, 20, "Задача:"}};
const RunLine Page1Lines[] = {
    {471, 20, BlackText, {{RunFont::Body, "Найти центр сферы радиуса"}, {RunFont::Italic, " R", GivenBlue},
                          {RunFont::Body, ","}}},
    {405, 40, BlackText, {{RunFont::Body, "касающейся трёх заданных прямых."}}},
    {425, 60, BlackText, {{RunFont::Body, "Сколько решений может иметь задача?"}}},
};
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
const RunLine Page3Lines[] = {
    {435, 180, BlackText, {{RunFont::Body, "Заменой плоскостей проекций переведём"}}},
    {435, 200, BlackText, {{RunFont::Body, "горизонтали"}, {RunFont::Italic, " h"}, {RunFont::Index, "1"},
                           {RunFont::Italic, ", h"}, {RunFont::Index, "2"}, {RunFont::Body, " в проецирующее"}}},
    {435, 220, BlackText, {{RunFont::Body, "положение; соответствующие цилиндры"}}},
    {435, 240, BlackText, {{RunFont::Body, "пересекутся по прямым образующим"}, {RunFont::Italic, " a, b."}}},
};
constexpr RunFonts Page3Runs = {.index = 14, .indexDrop = 10, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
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
const RunLine Page4Lines[] = {
    {435, 260, BlackText, {{RunFont::Body, "Переведём фронталь"}, {RunFont::Italic, " f"},
                           {RunFont::Body, " в проецирующее"}}},
    {435, 280, BlackText, {{RunFont::Body, "положение; соответствующий цилиндр ста-"}}},
    {435, 300, BlackText, {{RunFont::Body, "нет проецирующим, а его точки на"}, {RunFont::Italic, " a, b"}}},
    {435, 320, BlackText, {{RunFont::Body, "и есть искомые центры сфер."}}},
};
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
const Drawing h(DesignUnits);           // horizontal and auxiliary views
const Drawing f(DesignUnits, tx, tz);   // frontal view

void EndMarks(std::initializer_list<Pt> design) {
    Select(ThinPen(6));
    Select(ColorBrush(14));
    for (const Pt& p : design) Dot(Dev(p), 2.2);
}
void RedMarks(std::initializer_list<Pt> design) {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    for (const Pt& p : design) Dot(Dev(p), FloatScaled{3});
}

void Step0() {
    SetCaption("    14.12  Сфера,  касательная  к  трём  прямым");
    OriginY = 290;
    Unit = 1.4;
    const double k = Unit;
    R = 40 * k;
    tx[0] = 95;
    ty[0] = OriginY + 70 * k;
    tz[0] = OriginY - 45 * k;
    tx[1] = tx[0] + 40 * k;
    tz[1] = OriginY - 80 * k;
    tx[2] = tx[0] + 30 * k;
    ty[2] = OriginY + 30 * k;
    tz[2] = OriginY - 30 * k;
    tx[3] = tx[2] + 70 * k;
    ty[3] = OriginY + 55 * k;
    PlanSlope2To3 = h.Slope(2, 3);
    tx[4] = tx[0] + 55 * k;
    ty[4] = OriginY + 90 * k;
    tz[4] = OriginY;
    tx[5] = tx[4] + 80 * k;
    ty[5] = ty[4] + (tx[5] - tx[4]) * PlanSlope2To3;
    Select(ColorBrush(14));
    Select(ThickPen(4));
    f.Line(0, 1);
    Line(Dev(tx[0], ty[0]), Dev(tx[1], ty[0]));
    Line(Dev(tx[2], tz[2]), Dev(tx[3], tz[2]));
    h.Line(2, 3);
    Line(Dev(tx[4], tz[4]), Dev(tx[5], tz[4]));
    h.Line(4, 5);
    Select(ThinPen(2));
    for (const int i : {0, 2, 4}) Line(f.At(i), h.At(i));
    Dots(ThinPen(4), ColorBrush(14), {f.At(0), h.At(0), f.At(2), h.At(2), f.At(4), h.At(4)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(FloatScaled{20}, 3, {LabelNear(Dev(f.Stored(2)), 8, 3, "h''"), LabelNear(Dev(f.Stored(4)), 15, -24, "h''"),
            LabelNear(Dev(h.Stored(2)), 8, 8, "h'"), LabelNear(Dev(h.Stored(4)), 15, 10, "h'"),
            LabelNear(Dev(f.Stored(0)), 13, -50, "f ''"), LabelNear(Dev(h.Stored(0)), 15, 4, "f '")});
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(f.Stored(2)), 18, 13, "1"), LabelNear(Dev(h.Stored(2)), 18, 18, "1"),
           LabelNear(Dev(f.Stored(4)), 25, -14, "2"), LabelNear(Dev(h.Stored(4)), 25, 20, "2")});
    Text14_12Page1();
}

// The axis X along h2''.
void Step1() {
    Select(ThinPen(0));
    Line(Dev(10, OriginY), f.At(4));
    Line(Dev(tx[5], OriginY), Dev(320, OriginY));
    Dots(ThinPen(4), ColorBrush(14), {f.At(4)}, FloatScaled{3});
    Labels(FloatScaled{19}, 0, {LabelNear(Dev({10, OriginY}), 0, -18, "X")});
    Text14_12Page2();
}

// X1 perpendicular to h1' and h2': both become points.
void Step2() {
    tx[6] = tx[5] + 80 * Unit;
    ty[6] = ty[5] + (tx[6] - tx[5]) * PlanSlope2To3;
    const Crossings onCircle = IntersectLineCircle(tx[6], ty[6], 140, tx[6], ty[6], -1 / PlanSlope2To3);
    h.Set(7, onCircle.a);
    h.Set(8, onCircle.b);
    h.Set(9, Meet(h.Stored(3), PlanSlope2To3, h.Stored(6), -1 / PlanSlope2To3));
    h.Set(10, PointAlong(h.Stored(9), PlanSlope2To3, tz[4] - tz[2], LargerX));
    Select(ThinPen(2));
    h.Line(5, 6);
    h.Line(3, 10);
    h.Line(ThinPen(0), 7, 8);
    Dots(ThinPen(4), ColorBrush(4), {h.At(6), h.At(10)}, FloatScaled{3});
    Labels(FloatScaled{20}, 3, {LabelNear(Dev(h.Stored(6)), 8, 3, "h''"), LabelNear(Dev(h.Stored(10)), 12, -20, "h''")});
    LabelBar(Dev(h.Stored(6)), 8, 28, 3);
    LabelBar(Dev(h.Stored(10)), 12, 32, -20);
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(h.Stored(6)), 18, 13, "2"), LabelNear(Dev(h.Stored(10)), 22, -10, "1"),
           LabelNear(Dev(h.Stored(8)), -12, 4, "1")});
    Labels(FloatScaled{19}, 0, {LabelNear(Dev(h.Stored(8)), -25, -5, "X")});
    Text14_12Page3();
}

// The two cylinders as circles; a and b where they meet.
void Step3() {
    const Crossings common2 = IntersectCircles(tx[6], ty[6], R, tx[10], ty[10], R);
    h.Set(11, common2.a);
    h.Set(12, common2.b);
    const double c = std::cos(Radians(50)), s = std::sin(Radians(50));
    h.Set(50, tx[10] + R * c, ty[10] + R * s);
    h.Set(51, tx[10] + (R + 20) * c, ty[10] + (R + 20) * s);
    Select(ThinPen(0));
    Select(ColorBrush(0));
    Path({h.At(10), h.At(51), Dev(tx[51] + 25, ty[51])});
    DrawArrowHead(h.X(50), h.Y(50), std::tan(Radians(50)), 9 * ScaleY, 0, 2);
    LabelBar(Dev(h.Stored(12)), 5, 21, 4);
    LabelBar(Dev(h.Stored(11)), -19, -5, 7);
    Select(ThickPen(6));
    EllipseOutline({h.X(6), h.Y(6)}, R * ScaleY);
    EllipseOutline({h.X(10), h.Y(10)}, R * ScaleY);
    Dots(ThinPen(6), ColorBrush(14), {h.At(11), h.At(12)}, FloatScaled{3});
    Labels(FloatScaled{20}, 3, {LabelNear(Dev(h.Stored(51)), 4, -18, "R"), LabelNear(Dev(h.Stored(11)), -21, 7, "b''"),
            LabelNear(Dev(h.Stored(12)), 4, 3, "a''")});
}

// a' and b', parallel to the horizontals, at their distances from X1.
void Step4() {
    h.Set(20, Meet(h.Stored(11), PlanSlope2To3, h.Stored(6), -1 / PlanSlope2To3));
    Span11To20 = std::hypot(tx[11] - tx[20], ty[11] - ty[20]);
    h.Set(21, Meet(h.Stored(12), PlanSlope2To3, h.Stored(6), -1 / PlanSlope2To3));
    Span12To21 = std::hypot(tx[12] - tx[21], ty[12] - ty[21]);
    tx[13] = tx[4] + 15;
    tx[14] = tx[5] - 5;
    ty[13] = LineYAt(tx[11], ty[11], PlanSlope2To3, tx[13]);
    ty[14] = LineYAt(tx[11], ty[11], PlanSlope2To3, tx[14]);
    tx[15] = tx[4] + 40;
    tx[16] = tx[5] - 15;
    ty[15] = LineYAt(tx[12], ty[12], PlanSlope2To3, tx[15]);
    ty[16] = LineYAt(tx[12], ty[12], PlanSlope2To3, tx[16]);
    tz[13] = tz[14] = OriginY + Span11To20;
    tz[15] = tz[16] = OriginY - Span12To21;
    Select(ThinPen(2));
    h.Line(11, 14);
    h.Line(12, 16);
    Select(ThickPen(6));
    h.Line(13, 14);
    h.Line(15, 16);
    Dots(ThinPen(6), ColorBrush(14), {h.At(11), h.At(12)}, FloatScaled{3});
    EndMarks({h.Stored(13), h.Stored(14), h.Stored(15), h.Stored(16)});
    Labels(FloatScaled{20}, 3, {LabelNear(Dev({tx[15] + 15, ty[13] + 20}), 0, 0, "b'"), LabelNear(Dev(h.Stored(15)), 25, -13, "a'")});
}

void Step5() {
    Select(ThinPen(2));
    Line(h.At(13), f.At(13));
    Line(h.At(14), f.At(14));
    f.Line(ThickPen(6), 13, 14);
    EndMarks({h.Stored(13), h.Stored(14), f.Stored(13), f.Stored(14)});
    Labels(FloatScaled{20}, 3, {LabelNear(Dev({tx[15] + 15, tz[13] + 4}), 0, 0, "b''")});
}

void Step6() {
    Select(ThinPen(2));
    Line(h.At(15), f.At(15));
    Line(h.At(16), f.At(16));
    f.Line(ThickPen(6), 15, 16);
    EndMarks({h.Stored(15), h.Stored(16), f.Stored(15), f.Stored(16)});
    Labels(FloatScaled{20}, 3, {LabelNear(Dev({tx[15] + 30, tz[15] - 20}), 0, 0, "a''")});
}

// X2 perpendicular to f'', beyond its end.
void Step7() {
    FrontSlope0To1 = f.Slope(0, 1);
    h.Set(30, PointAlong(f.Stored(1), FrontSlope0To1, 60, LargerX));
    h.Set(31, IntersectLineCircle(tx[30], ty[30], 120, tx[30], ty[30], -1 / FrontSlope0To1).a);
    h.Set(32, IntersectLineCircle(tx[30], ty[30], 185, tx[30], ty[30], -1 / FrontSlope0To1).b);
    h.Line(ThinPen(0), 31, 32);
    Labels(FloatScaled{19}, 0, {LabelNear(Dev(h.Stored(31)), -25, -5, "X")});
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(h.Stored(31)), -12, 4, "2")});
    Text14_12Page4();
}

void Step8() {
    h.Set(35, PointAlong(h.Stored(30), FrontSlope0To1, ty[0] - OriginY, LargerX));
    Line(ThinPen(2), f.At(1), h.At(35));
    Dots(ThinPen(4), ColorBrush(4), {h.At(35)}, FloatScaled{3});
    Labels(FloatScaled{20}, 3, {LabelNear(Dev(h.Stored(35)), -5, -25, "f '")});
    DoubleLabelBar(h.Stored(35), -5, 10, -25, -25 - 3);
}

void Step9() {
    Select(ThickPen(6));
    EllipseOutline({h.X(35), h.Y(35)}, R * ScaleY);
}

// The ends of b'' and a'' carried to X2.
void Step10() {
    const Pt ends[] = {{tx[13], tz[13]}, {tx[14], tz[13]}, {tx[15], tz[15]}, {tx[16], tz[15]}};
    Select(ThinPen(2));
    for (int k = 0; k < 4; ++k) {
        h.Set(36 + k, Meet(ends[k], FrontSlope0To1, h.Stored(30), -1 / FrontSlope0To1));
        Line(Dev(ends[k]), h.At(36 + k));
    }
    EndMarks({ends[0], ends[1], ends[2], ends[3]});
}

// b and a in the second auxiliary view, at their ends' distances from X.
void Step11() {
    const double ys[] = {ty[13], ty[14], ty[15], ty[16]};
    Select(ThinPen(2));
    for (int k = 0; k < 4; ++k) {
        h.Set(40 + k, PointAlong(h.Stored(36 + k), FrontSlope0To1, ys[k] - OriginY, LargerX));
        h.Line(36 + k, 40 + k);
    }
    Select(ThickPen(6));
    h.Line(40, 41);
    h.Line(42, 43);
    EndMarks({h.Stored(40), h.Stored(41), h.Stored(42), h.Stored(43)});
    Labels(FloatScaled{20}, 3, {LabelNear(Dev(h.Stored(40)), 10, 20, "b'"), LabelNear(Dev(h.Stored(42)), 15, -15, "a'")});
    DoubleLabelBar(h.Stored(40), 10, 23, 19, 19 - 3);
    DoubleLabelBar(h.Stored(42), 15, 28, -15, -15 - 3);
    Text14_12Page5();
}

// The centres: a meets the cylinder of f; b misses it.
void Step12() {
    PlanSlope42To43 = h.Slope(42, 43);
    const Crossings onCircle = IntersectLineCircle(tx[35], ty[35], R, tx[42], ty[42], PlanSlope42To43);
    h.Set(60, onCircle.a);
    h.Set(61, onCircle.b);
    h.Set(63, 1.2 * tx[60] - 0.2 * tx[43], 1.2 * ty[60] - 0.2 * ty[43]);
    h.Set(64, 2.5 * tx[40] - 1.5 * tx[41], 2.5 * ty[40] - 1.5 * ty[41]);
    Select(ThickPen(6));
    h.Line(42, 63);
    h.Line(40, 64);
    EndMarks({h.Stored(42), h.Stored(40)});
    RedMarks({h.Stored(60), h.Stored(61)});
    SelectTextColour(BlackText);
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(60)), 7, -17, "O'"), LabelNear(Dev(h.Stored(61)), 9, -17, "O'")});
    DoubleLabelBar(h.Stored(60), 9, 25, -17, -17 - 3);
    DoubleLabelBar(h.Stored(61), 11, 28, -17, -17 - 3);
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(h.Stored(60)), 20, -8, "1"), LabelNear(Dev(h.Stored(61)), 22, -8, "2")});
}

void Step13() {
    for (const int k : {0, 1}) {
        tx[65 + k] = Meet(h.Stored(60 + k), FrontSlope0To1, {0, tz[15]}, 0).x;
        tz[65 + k] = tz[15];
    }
    Line(ThickPen(6), Dev(tx[65] - 15, tz[15]), f.At(15));
    Select(ThinPen(2));
    Line(h.At(60), f.At(65));
    Line(h.At(61), f.At(66));
    RedMarks({h.Stored(60), h.Stored(61), f.Stored(65), f.Stored(66)});
    EndMarks({f.Stored(15)});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(f.Stored(65)), 7, 3, "O''"), LabelNear(Dev(f.Stored(66)), -16, -25, "O''")});
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(f.Stored(65)), 20, 12, "1"), LabelNear(Dev(f.Stored(66)), -3, -16, "2")});
}

void Step14() {
    for (const int k : {0, 1}) ty[65 + k] = ty[15] + (tx[65 + k] - tx[15]) * PlanSlope2To3;
    Select(ThinPen(2));
    Line(f.At(65), h.At(65));
    Line(f.At(66), h.At(66));
    h.Line(ThickPen(6), 65, 15);
    RedMarks({h.Stored(65), f.Stored(65), h.Stored(66), f.Stored(66)});
    EndMarks({h.Stored(15)});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(65)), 7, -20, "O'"), LabelNear(Dev(h.Stored(66)), 6, -18, "O'")});
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(h.Stored(65)), 20, -11, "1"), LabelNear(Dev(h.Stored(66)), 19, -9, "2")});
}

const StepRoutine Steps[] = {Step0, Step1,  Step2,  Step3,  Step4,  Step5,  Step6, Step7,
                             Step8, Step9, Step10, Step11, Step12, Step13, Step14};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_12Page1() { PrintPage(Page1); }

void Text14_12Page2() { PrintPage(Page2); }

void Text14_12Page3() { PrintPage(Page3); }

void Text14_12Page4() { PrintPage(Page4); }

// It leaves the text colour blue.
void Text14_12Page5() { PrintPage(Page5); }

void Illustration14_12() { RunStep(Steps); }
