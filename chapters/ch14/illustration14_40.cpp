// 14.40: the line equally inclined to the lines a, b, c and equidistant
// from them.  Lines through K parallel to a, b, c are generators of a cone
// of revolution; equal segments KA = KB = KC (by right triangles) give the
// level plane ABC, whose circumcentre lies on the cone's axis k.  The line p
// parallel to k at equal distance from a, b, c is the axis of a cylinder
// tangent to them: p' is the centre of the circle tangent to a', b', c'.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

double SegmentK;       // the equal segments KA, KB, KC on the generators
double TangentRadius;  // the circle tangent to a', b', c' about p'
double PlanABC;        // a', b', c', parallel in the plan
double FrontA;         // a''
double FrontB;         // b''
double FrontC;         // c''
double GeneratorA;     // the generator through K parallel to a, in the frontal view
double PlanAB;         // A'B'
double GeneratorB;     // ... parallel to b
double PlanAC;         // A'C'
double GeneratorC;     // ... parallel to c
double Unit;           // design units per unit of the construction

constexpr int StepCount = 16;

const Drawing h(DesignUnits);
const Drawing f(DesignUnits, tx, tz);

const RunLine Page1[] = {
    {420, 10, GivenBlue, {{RunFont::Body, "Задача:"}}},
    {488, 10, BlackText, {{RunFont::Body, "Найти  прямую,  равнонаклонённую"}}},
    {430, 30, BlackText, {{RunFont::Body, "к  данным  прямым  "}, {RunFont::Italic, "a,  b,  c", GivenBlue},
                          {RunFont::Body, "  и  равноудалён-"}}},
    {430, 50, BlackText, {{RunFont::Body, "ную  от  них."}}},
};

const RunLine Page2[] = {
    {440, 85, BlackText, {{RunFont::Body, "Искомая  прямая  -  ось  конуса  вра-"}}},
    {415, 105, BlackText, {{RunFont::Body, "щения  Ф,  образующие  которого  парал-"}}},
    {415, 125, BlackText, {{RunFont::Body, "лельны  данным  прямым,  и  ось  цилиндра"}}},
    {415, 145, BlackText, {{RunFont::Body, "вращения  "}, {RunFont::Symbol, "Q"},
                           {RunFont::Body, ",  касающегося  этих  прямых."}}},
};

const RunLine Page3[] = {
    {440, 170, BlackText, {{RunFont::Body, "1)  "}, {RunFont::Italic, "a"}, {RunFont::Index, "1"}, {RunFont::Italic, " || a ,  b"}, {RunFont::Index, "1"}, {RunFont::Italic, " || b ,  c"}, {RunFont::Index, "1"},
                           {RunFont::Italic, " || c"}}},
    {550, 195, BlackText, {{RunFont::Italic, "K"}, {RunFont::Symbol, " О "}, {RunFont::Italic, " a"}, {RunFont::Index, "1"}, {RunFont::Italic, ",  b"}, {RunFont::Index, "1"}, {RunFont::Italic, ",  c"},
                           {RunFont::Index, "1"}}},
    {440, 220, BlackText, {{RunFont::Body, "2)  на  образующих  "}, {RunFont::Italic, "a"}, {RunFont::Index, "1"}, {RunFont::Italic, ",  b"}, {RunFont::Index, "1"}, {RunFont::Italic, ",  c"},
                           {RunFont::Index, "1"}, {RunFont::Body, "  конуса"}}},
    {462, 240, BlackText, {{RunFont::Body, "откладываем  отрезки  "}, {RunFont::Italic, "|KA| = |KB| = |KC|"}}},
    {462, 260, BlackText, {{RunFont::Body, "(способ прямоугольного треугольника)"}}},
};

const RunLine Page4[] = {
    {440, 285, BlackText, {{RunFont::Body, "3)  Треугольник  "}, {RunFont::Italic, "ABC"},
                           {RunFont::Body, "  вписан  в  окруж-"}}},
    {440, 305, BlackText, {{RunFont::Body, "ность  -  параллель  конуса.  Так  как"}}},
    {440, 325, BlackText, {{RunFont::Body, "плоскость  "}, {RunFont::Italic, "ABC"},
                           {RunFont::Body, "  -  горизонтальная,"}}},
    {440, 345, BlackText, {{RunFont::Body, "центр  параллели  находим  на  гори-"}}},
    {440, 365, BlackText, {{RunFont::Body, "зонтальной  проекции  "}, {RunFont::Italic, "A'B'C'"},
                           {RunFont::Body, "."}}},
};

const RunLine Page5[] = {
    {440, 390, BlackText, {{RunFont::Body, "4)  Ось  конуса  "}, {RunFont::Italic, "k"},
                           {RunFont::Body, "  -  горизонтально-"}}},
    {440, 410, BlackText, {{RunFont::Body, "проецирующая  прямая,  поэтому  и"}}},
    {440, 430, BlackText, {{RunFont::Body, "ось  "}, {RunFont::Italic, "p"},
                           {RunFont::Body, "  цилиндра,  касающегося  дан-"}}},
    {440, 450, BlackText, {{RunFont::Body, "ных  прямых,  -  проецирующая."}}},
};

const RunLine Page6[] = {
    {440, 480, BlackText, {{RunFont::Body, "Решений 16:  в  общем  случае  каждому"}}},
    {415, 500, BlackText, {{RunFont::Body, "из  4  направлений  оси  конуса  отвечают"}}},
    {415, 520, BlackText, {{RunFont::Body, "4  положения  оси  цилиндра."}}},
};

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {
    .height = Ch14Body, .colour = BlackText, .lines = {}, .rule = StatementRule(420, 77), .flow = Page1};
MORLIN_PAGE("14.40", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.40", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3};
MORLIN_PAGE("14.40", Page3Text);

const PageDescription Page4Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page4};
MORLIN_PAGE("14.40", Page4Text);

const PageDescription Page5Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page5};
MORLIN_PAGE("14.40", Page5Text);

const PageDescription Page6Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page6};
MORLIN_PAGE("14.40", Page6Text);

// ------------------------------------------------- what the stages redraw
void GivenLinesABC(Pen pen) {
    Select(pen);
    f.Line(0, 1);
    h.Line(0, 1);
    f.Line(2, 3);
    h.Line(2, 3);
    f.Line(4, 5);
    h.Line(4, 5);
}

void GivenStubs() {
    Select(ThinPen(10));
    for (int i : {0, 2, 4}) {
        Line(f.At(i), Dev(tx[i], tz[i] + 35));
        Line(h.At(i), Dev(tx[i], ty[i] - 35));
    }
}

void GivenMarkers(Pen pen) {
    Select(pen);
    Dots({f.At(0), h.At(0), f.At(2), h.At(2), f.At(4), h.At(4)}, FloatScaled{3});
}

void LabelsOfLinesABC(COLORREF colour) {
    LabelsIn(colour, 20, 0, 3,
             {{f.X(3), f.Y(3), -20, 3, "a''"}, {f.X(1), f.Y(1), 7, -12, "b''"}, {f.X(4), f.Y(4), -15, -43, "c''"},
              {h.X(3), h.Y(3), 8, -15, "a'"}, {h.X(1), h.Y(1), -10, -20, "b'"}, {h.X(4), h.Y(4), -20, 8, "c'"}});
}

void KLines() {
    Select(ThickPen(6));
    f.Line(6, 10);
    f.Line(6, 11);
    f.Line(6, 12);
    h.Line(6, 10);
    h.Line(6, 12);
    h.Line(6, 13);
}

void RedK() {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dots({f.At(6), h.At(6)}, FloatScaled{3});
}

void KLetters() {
    Labels(20, 0, 3,
           {{f.X(6), f.Y(6), -5, -25, "K''"}, {h.X(6), h.Y(6), -26, -15, "K'"}, {f.X(10), f.Y(10), 10, -8, "b''"},
            {f.X(11), f.Y(11), -25, -8, "a''"}, {f.X(12), f.Y(12), 5, -18, "c''"}, {h.X(12), h.Y(12), -10, -25, "c'"},
            {h.X(10), h.Y(10), 3, 0, "b'"}, {h.X(13), h.Y(13), 6, -15, "a'"}});
}

void KIndices() {
    Labels(15, 0, 0,
           {{f.X(10), f.Y(10), 19, 2, "1"}, {f.X(11), f.Y(11), -15, 2, "1"}, {f.X(12), f.Y(12), 14, -8, "1"},
            {h.X(12), h.Y(12), -1, -16, "1"}, {h.X(10), h.Y(10), 13, 10, "1"}, {h.X(13), h.Y(13), 16, -5, "1"}});
}

// The names of K and of the lines a1, b1 and c1 through it, with their
// indices.
void KNames() {
    KLetters();
    KIndices();
}

// The two depth differences: extension lines, the dimension line and its
// four heads, filled black.
void DepthDimensions() {
    Select(ThinPen(0));
    Select(ColorBrush(0));
    const double xe = tx[4] + 60, xd = tx[4] + 55;
    Line(h.At(15), Dev(xe, ty[15]));
    Line(h.At(6), Dev(xe, ty[6]));
    Line(h.At(16), Dev(xe, ty[16]));
    Line(Dev(xd, ty[16]), Dev(xd, ty[15]));
    DrawArrowHead(Sx(xd), Sy(ty[6]), 200, 10 * Sy(), 0, 2);
    DrawArrowHead(Sx(xd), Sy(ty[15]), 200, 10 * Sy(), 1, 2);
    DrawArrowHead(Sx(xd), Sy(ty[6]), 200, 10 * Sy(), 1, 2);
    DrawArrowHead(Sx(xd), Sy(ty[16]), 200, 10 * Sy(), 0, 2);
}

void DeltaLetters() {
    Labels(22, 1, 0, {{Sx(tx[4]), Sy(ty[6]), 22, -29, "D"}, {Sx(tx[4]), Sy(ty[16]), 22, -29, "D"}});
}
void DeltaY() {
    Labels(20, 0, 3, {{Sx(tx[4]), Sy(ty[6]), 37, -29, "y"}, {Sx(tx[4]), Sy(ty[16]), 37, -29, "y"}});
}

// --------------------------------------------------------------- the steps
void Step0() {
    SetCaption("    14.40  Равнонаклонённая равноудалённая прямая");
    OriginX = 80;
    OriginY = 215;
    Unit = 1.75;
    const double s = Unit;
    tx[0] = OriginX;
    tz[0] = OriginY;
    ty[0] = OriginY + 100 * s;
    tx[1] = tx[0] + 100 * s;
    tz[1] = tz[0] - 109.75 * s;
    ty[1] = ty[0] - 50 * s;
    PlanABC = (ty[1] - ty[0]) / (tx[1] - tx[0]);
    FrontA = (tz[1] - tz[0]) / (tx[1] - tx[0]);
    tx[2] = tx[0] + 70 * s;
    tz[2] = tz[0];
    ty[2] = ty[0] + 70 * s;
    tx[3] = tx[2] - 51 * s;
    tz[3] = tz[2] - 110 * s;
    ty[3] = ty[2] - (tx[3] - tx[2]) / PlanABC;
    tx[4] = tx[0] + 110 * s;
    tz[4] = tz[0] - 10 * s;
    ty[4] = ty[0] - 10 * s;
    tx[5] = tx[4] - 70 * s;
    tz[5] = tz[4] - 75 * s;
    ty[5] = ty[4] + PlanABC * (tx[5] - tx[4]);
    GivenLinesABC(ThickPen(4));
    GivenStubs();
    Select(ColorBrush(14));
    GivenMarkers(ThinPen(4));
    LabelsOfLinesABC(0);
    Text14_40Page1();
}

void Step1() {
    const double s = Unit;
    AnswerTop = OriginY + 50;
    tx[6] = OriginX + 75 * s;
    tz[6] = OriginY - 105 * s;
    ty[6] = OriginY + 120 * s;
    FrontB = (tz[3] - tz[2]) / (tx[3] - tx[2]);
    FrontC = (tz[4] - tz[5]) / (tx[4] - tx[5]);
    PointAlong(f, 10, 6, FrontA, 190, SmallerX);
    PointAlong(f, 11, 6, FrontB, 190, LargerX);
    PointAlong(f, 12, 6, FrontC, 190, LargerX);
    ty[12] = ty[6] + PlanABC * (tx[12] - tx[6]);
    ty[10] = ty[6] + PlanABC * (tx[10] - tx[6]);
    h.Set(13, IntersectLineCircle(tx[6], ty[6], 140, tx[6], ty[6], -1 / PlanABC).b);
    Line(ThinPen(0), Dev(OriginX - 50, AnswerTop), Dev(tx[4] + 80, AnswerTop));
    KLines();
    RedK();
    KNames();
    Labels(20, 0, 0, {{Sx(OriginX), Sy(AnswerTop), -45, -22, "X"}});
    Text14_40Page1();
    Text14_40Page2();
    Text14_40Page3();
}

void Step2() {
    ty[15] = ty[6] - 45;
    ty[16] = ty[6] + 45;
    tx[15] = tx[6] + (ty[15] - ty[6]) / PlanABC;
    tx[16] = tx[6] + (ty[16] - ty[6]) / PlanABC;
    tx[14] = tx[6] - (ty[16] - ty[6]) * PlanABC;
    DepthDimensions();
    RedK();
    Select(ColorBrush(14));
    Dots({h.At(15), h.At(16), Dev(tx[14], ty[16])}, FloatScaled{3});
    DeltaLetters();
    DeltaY();
}

void Step3() {
    tz[15] = tz[6] + FrontC * (tx[15] - tx[6]);
    tz[17] = tz[6] + FrontB * (tx[14] - tx[6]);
    tz[16] = tz[6] + FrontA * (tx[16] - tx[6]);
    ClearScreen();
    GivenLinesABC(ThickPen(8));
    GivenStubs();
    GivenMarkers(ThinPen(8));
    LabelsOfLinesABC(PaleGreyText);
    KLines();
    Line(ThinPen(0), Dev(OriginX - 50, AnswerTop), Dev(tx[4] + 80, AnswerTop));
    DepthDimensions();
    Select(ThinPen(10));
    Line(h.At(15), f.At(15));
    Line(h.At(16), f.At(16));
    Line(Dev(tx[14], ty[16]), Dev(tx[14], tz[17]));
    RedK();
    Dots(ThinPen(9), ColorBrush(14), {h.At(15), h.At(16), Dev(tx[14], ty[16]), f.At(15), Dev(tx[14], tz[17]), f.At(16)}, FloatScaled{3});
    SelectTextColour(BlackText);
    KLetters();
    DeltaY();
    KIndices();
    Labels(20, 0, 0, {{Sx(OriginX), Sy(AnswerTop), -45, -22, "X"}});
    DeltaLetters();
    Text14_40Page1();
    Text14_40Page2();
    Text14_40Page3();
}

void Step4() {
    f.Set(20, IntersectLineCircle(tx[14], tz[17], ty[16] - ty[6], tx[14], tz[17], -1 / FrontB).a);
    f.Set(21, IntersectLineCircle(tx[15], tz[15], ty[6] - ty[15], tx[15], tz[15], -1 / FrontC).b);
    f.Set(22, IntersectLineCircle(tx[16], tz[16], ty[16] - ty[6], tx[16], tz[16], -1 / FrontA).a);
    Select(ThickPen(3));
    Line(Dev(tx[14], tz[17]), f.At(20));
    f.Line(15, 21);
    f.Line(16, 22);
    Select(ThickPen(9));
    f.Line(6, 20);
    f.Line(6, 21);
    f.Line(6, 22);
    Dots(ThinPen(9), ColorBrush(14), {f.At(15), Dev(tx[14], tz[17]), f.At(16)}, FloatScaled{3});
}

void Step5() {
    SegmentK = 150;
    GeneratorA = f.Slope(6, 20);
    GeneratorB = f.Slope(6, 21);
    GeneratorC = f.Slope(6, 22);
    PointAlong(f, 23, 6, GeneratorA, SegmentK, SmallerX);
    PointAlong(f, 24, 6, GeneratorB, SegmentK, LargerX);
    PointAlong(f, 25, 6, GeneratorC, SegmentK, SmallerX);
    Select(ThinPen(9));
    DrawArc(CurveBox::AboutDevice(Dev(f.Stored(6)), Sx(SegmentK), Sy(SegmentK)), Dev(f.Stored(25)), Dev(f.Stored(24)));
    Select(ThickPen(9));
    f.Line(20, 23);
    f.Line(21, 24);
    f.Line(22, 25);
}

void FrontFootOn(int into, int from, double k) {
    f.Set(into, IntersectLines(tx[from], tz[from], -1 / k, tx[6], tz[6], k));
}

void Step6() {
    FrontFootOn(26, 23, FrontB);
    FrontFootOn(27, 24, FrontC);
    FrontFootOn(28, 25, FrontA);
    Select(ThickPen(3));
    f.Line(23, 26);
    f.Line(24, 27);
    f.Line(25, 28);
    Dots(ThinPen(9), ColorBrush(14), {f.At(26), f.At(27), f.At(28)}, FloatScaled{3});
    Labels(20, 0, 3, {{f.X(26), f.Y(26), 10, -9, "A''"}, {f.X(28), f.Y(26), -32, -3, "B''"},
                      {f.X(27), f.Y(26), 15, -5, "C''"}});
}

void Step7() {
    ClearScreen();
    GivenLinesABC(ThickPen(8));
    Line(ThinPen(0), Dev(OriginX - 20, AnswerTop), Dev(tx[4] + 80, AnswerTop));
    KLines();
    RedK();
    Dots(ThinPen(9), ColorBrush(14), {f.At(26), f.At(27), f.At(28)}, FloatScaled{3});
    LabelsOfLinesABC(PaleGreyText);
    LabelsIn(BlackText, 20, 0, 3, {{f.X(26), f.Y(26), 7, -22, "A''"}, {f.X(28), f.Y(26), -22, -12, "B''"},
                           {f.X(27), f.Y(26), 11, -12, "C''"}});
    KNames();
    Labels(20, 0, 0, {{Sx(OriginX), Sy(AnswerTop), -45, -22, "X"}});
    Text14_40Page1();
    Text14_40Page2();
    Text14_40Page3();
    Text14_40Page4();
}

void Step8() {
    f.Line(ThickPen(6), 28, 27);
    Dots(ThinPen(9), ColorBrush(14), {f.At(26), f.At(27), f.At(28)}, FloatScaled{3});
}

void Step9() {
    ty[26] = ty[6] - (tx[26] - tx[6]) / PlanABC;
    ty[27] = ty[6] + PlanABC * (tx[27] - tx[6]);
    ty[28] = ty[6] + PlanABC * (tx[28] - tx[6]);
    Select(ThickPen(10));
    for (int i : {26, 27, 28}) Line(f.At(i), h.At(i));
    h.Path(ThickPen(6), {27, 26, 28});
    Dots(ThinPen(9), ColorBrush(14), {f.At(26), f.At(27), f.At(28), h.At(26), h.At(27), h.At(28)}, FloatScaled{3});
    h.Labels(20, 0, 3, {{26, 10, -12, "A'"}, {28, -22, -15, "B'"}, {27, 7, -4, "C'"}});
}

void Step10() {
    PlanAB = h.Slope(26, 28);
    PlanAC = h.Slope(26, 27);
    h.Set(29, (tx[26] + tx[28]) / 2, (ty[26] + ty[28]) / 2);
    h.Set(30, (tx[26] + tx[27]) / 2, (ty[26] + ty[27]) / 2);
    h.Meet(35, 29, -1 / PlanAB, 30, -1 / PlanAC);
    RightAngleSign(CornersOnRoots(h.At(29), PlanAB, -1 / PlanAB, 11, SmallerX, LargerX, LargerX), Sy(2));
    RightAngleSign(CornersOnRoots(h.At(30), PlanAC, -1 / PlanAC, 11, LargerX, SmallerX, SmallerX), Sy(2));
    Select(ThinPen(9));
    h.Line(29, 35);
    h.Line(30, 35);
}

void KAxis(double x) { Line(ThickPen(9), Dev(x, tz[6]), Dev(x, tz[6] + 200)); }

void Step11() {
    KAxis(tx[6]);
    Labels(20, 0, 3, {{f.X(6), f.Y(6), 10, 50, "k''"}});
    Text14_40Page5();
}

void Step12() {
    ClearScreen();
    GivenLinesABC(ThickPen(4));
    KAxis(tx[6]);
    RedK();
    LabelsOfLinesABC(0);
    Text14_40Page1();
    Text14_40Page2();
    Text14_40Page3();
    Text14_40Page4();
    Text14_40Page5();
}

void Step13() {
    h.Meet(40, 0, PlanABC, 2, -1 / PlanABC);
    h.Meet(41, 4, PlanABC, 2, -1 / PlanABC);
    h.Set(42, (tx[40] + tx[41]) / 2, (ty[40] + ty[41]) / 2);
    TangentRadius = std::hypot(tx[42] - tx[40], ty[42] - ty[40]);
    h.Set(45, IntersectLineCircle(tx[42], ty[42], TangentRadius, tx[42], ty[42], PlanABC).b);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dots({h.At(45)}, FloatScaled{3});
    Select(ThinPen(9));
    const Pt bottom = {tx[45], ty[45] + TangentRadius};
    DrawArc(CurveBox::AboutDevice(Dev(h.Stored(45)), Sx(TangentRadius), Sy(TangentRadius)), Dev(bottom), Dev(bottom));
}

void Step14() {
    KAxis(tx[45]);
    Labels(20, 0, 3, {{h.X(45), Sy(tz[6]), 10, 50, "p''"}});
}

void Step15() {
    ClearScreen();
    GivenLinesABC(ThickPen(4));
    KAxis(tx[45]);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dots({h.At(45)}, FloatScaled{3});
    LabelsOfLinesABC(0);
    Labels(20, 0, 3, {{h.X(45), Sy(tz[6]), 8, 15, "p''"}, {h.X(45), h.Y(45), 8, -12, "p'"}});
    Text14_40Page1();
    Text14_40Page2();
    Text14_40Page3();
    Text14_40Page4();
    Text14_40Page5();
    Text14_40Page6();
}

const StepRoutine Steps[] = {Step0, Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                             Step8, Step9, Step10, Step11, Step12, Step13, Step14, Step15};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_40Page1() { PrintPage(Page1Text); }
void Text14_40Page2() { PrintPage(Page2Text); }
void Text14_40Page3() { PrintPage(Page3Text); }
void Text14_40Page4() { PrintPage(Page4Text); }
void Text14_40Page5() { PrintPage(Page5Text); }
void Text14_40Page6() { PrintPage(Page6Text); }

void Illustration14_40() { RunStep(Steps); }
