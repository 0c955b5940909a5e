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

namespace equal_inclination14_40 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace equal_inclination14_40
using namespace equal_inclination14_40;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 215, LeftX = 80;

double SegmentK;       // the equal segments KA, KB, KC on the generators
double TangentRadius;  // the circle tangent to a', b', c' about p'
double PlanSlopeABC;   // a', b', c', parallel in the plan
double FrontSlopeA;    // a''
double FrontSlopeB;    // b''
double FrontSlopeC;    // c''
double GeneratorA;     // the generator through K parallel to a, in the frontal view
double PlanSlopeAB;    // A'B'
double GeneratorB;     // ... parallel to b
double PlanSlopeAC;    // A'C'
double GeneratorC;     // ... parallel to c
double Unit;           // design units per unit of the construction
double AxisXLevel;     // the y of the axis X (design units), set by the step that draws it

constexpr int StepCount = 16;


const Drawing h(DesignUnits, X, Y);
const Drawing f(DesignUnits, X, Z);

// clang-format off
const SetLine Page1[] = {
    {420, 420, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               WithinBlanks(RunFont::Body, " Найти  прямую,  равнонаклонённую")}},
    {430, 430, 30, BlackText, {{RunFont::Body, 0, "к  данным  прямым  "},
                               WithinBlanks(RunFont::Italic, "a,  b,  c", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, "  и  равноудалён-")}},
    {430, 430, 50, BlackText, {{RunFont::Body, 0, "ную  от  них."}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {440, 440, 85, BlackText, {{RunFont::Body, 0, "Искомая  прямая  –  ось  конуса  вра-"}}},
    {415, 415, 105, BlackText, {{RunFont::Body, 0, "щения  Ф,  образующие  которого  парал-"}}},
    {415, 415, 125, BlackText, {{RunFont::Body, 0, "лельны  данным  прямым,  и  ось  цилиндра"}}},
    {415, 415, 145, BlackText, {{RunFont::Body, 0, "вращения  "}, WithinBlanks(RunFont::Symbol, "Q", -2),
                                {RunFont::Body, 1, ",  касающегося  этих  прямых."}}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {440, 440, 170, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Italic, "a"),
                                {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Italic, " || a,  b"),
                                {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Italic, " || b,  c"),
                                {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Italic, " || c")}},
    {550, 550, 195, BlackText, {{RunFont::Italic, 0, "K"}, WithinBlanks(RunFont::Symbol, " О ", -2),
                                WithinBlanks(RunFont::Italic, " a"), {RunFont::Index, 1, "1", 10},
                                {RunFont::Italic, 1, ",  b"}, {RunFont::Index, 1, "1", 10},
                                {RunFont::Italic, 1, ",  c"}, {RunFont::Index, 1, "1", 10}}},
    {440, 440, 220, BlackText, {{RunFont::Body, 0, "2)  на  образующих  "}, WithinBlanks(RunFont::Italic, "a"),
                                {RunFont::Index, 1, "1", 10}, {RunFont::Italic, 1, ",  b"},
                                {RunFont::Index, 1, "1", 10}, {RunFont::Italic, 1, ",  c"},
                                {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Body, "  конуса")}},
    {462, 462, 240, BlackText, {{RunFont::Body, 0, "откладываем  отрезки  "},
                                WithinBlanks(RunFont::Italic, "|KA| = |KB| = |KC|")}},
    {462, 462, 260, BlackText, {{RunFont::Body, 0, "(способ прямоугольного треугольника)"}}},
};
// clang-format on

// clang-format off
const SetLine Page4[] = {
    {440, 440, 285, BlackText, {{RunFont::Body, 0, "3)  Треугольник  "}, WithinBlanks(RunFont::Italic, "ABC"),
                                WithinBlanks(RunFont::Body, "  вписан  в  окруж-")}},
    {440, 440, 305, BlackText, {{RunFont::Body, 0, "ность  –  параллель  конуса.  Так  как"}}},
    {440, 440, 325, BlackText, {{RunFont::Body, 0, "плоскость  "}, WithinBlanks(RunFont::Italic, "ABC"),
                                WithinBlanks(RunFont::Body, "  –  горизонтальная,")}},
    {440, 440, 345, BlackText, {{RunFont::Body, 0, "центр  параллели  находим  на  гори-"}}},
    {440, 440, 365, BlackText, {{RunFont::Body, 0, "зонтальной  проекции  "}, WithinBlanks(RunFont::Italic, "A'B'C'"),
                                {RunFont::Body, 1, "."}}},
};
// clang-format on

// clang-format off
const SetLine Page5[] = {
    {440, 440, 390, BlackText, {{RunFont::Body, 0, "4)  Ось  конуса  "}, WithinBlanks(RunFont::Italic, "k"),
                                WithinBlanks(RunFont::Body, "  –  горизонтально-")}},
    {440, 440, 410, BlackText, {{RunFont::Body, 0, "проецирующая  прямая,  поэтому  и"}}},
    {440, 440, 430, BlackText, {{RunFont::Body, 0, "ось  "}, WithinBlanks(RunFont::Italic, "p"),
                                WithinBlanks(RunFont::Body, "  цилиндра,  касающегося  дан-")}},
    {440, 440, 450, BlackText, {{RunFont::Body, 0, "ных  прямых,  –  проецирующая."}}},
};
// clang-format on

// clang-format off
const SetLine Page6[] = {
    {440, 440, 480, BlackText, {{RunFont::Body, 0, "Решений 16:  в  общем  случае  каждому"}}},
    {415, 415, 500, BlackText, {{RunFont::Body, 0, "из  4  направлений  оси  конуса  отвечают"}}},
    {415, 415, 520, BlackText, {{RunFont::Body, 0, "4  положения  оси  цилиндра."}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .rule = StatementRule(420, 77),
                                   .setLines = Page1};
MORLIN_PAGE("14.40", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page2};
MORLIN_PAGE("14.40", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page3};
MORLIN_PAGE("14.40", Page3Text);

const PageDescription Page4Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page4};
MORLIN_PAGE("14.40", Page4Text);

const PageDescription Page5Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page5};
MORLIN_PAGE("14.40", Page5Text);

const PageDescription Page6Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page6};
MORLIN_PAGE("14.40", Page6Text);

// ------------------------------------------------- what the stages redraw
void GivenLinesABC(Pen pen) {
    Select(pen);
    f.Line(LineB0, LineB1);
    h.Line(LineB0, LineB1);
    f.Line(LineA0, LineA1);
    h.Line(LineA0, LineA1);
    f.Line(LineC0, LineC1);
    h.Line(LineC0, LineC1);
}

void GivenStubs() {
    Select(ThinPen(Green));
    for (int i : {LineB0, LineA0, LineC0}) {
        Line(f.At(i), f.At(Pt{X[i], Z[i] + 35}));
        Line(h.At(i), h.At(Pt{X[i], Y[i] - 35}));
    }
}

void GivenMarkers(Pen pen) {
    Select(pen);
    Dots({f.At(LineB0), h.At(LineB0), f.At(LineA0), h.At(LineA0), f.At(LineC0), h.At(LineC0)});
}

void LabelsOfLinesABC(COLORREF colour) {
    LabelsIn(colour, 20, Times, Italic,
             {{f.X(LineA1), f.Y(LineA1), -20, 3, "a''"},
              {f.X(LineB1), f.Y(LineB1), 7, -12, "b''"},
              {f.X(LineC0), f.Y(LineC0), -15, -43, "c''"},
              {h.X(LineA1), h.Y(LineA1), 8, -15, "a'"},
              {h.X(LineB1), h.Y(LineB1), -10, -20, "b'"},
              {h.X(LineC0), h.Y(LineC0), -20, 8, "c'"}});
}

void KLines() {
    Select(ThickPen(Teal));
    f.Line(K, B1End);
    f.Line(K, A1FrontEnd);
    f.Line(K, C1End);
    h.Line(K, B1End);
    h.Line(K, C1End);
    h.Line(K, A1PlanEnd);
}

void RedK() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dots({f.At(K), h.At(K)});
}

void KLetters() {
    Labels(20, Times, Italic,
           {{f.X(K), f.Y(K), -5, -25, "K''"},
            {h.X(K), h.Y(K), -26, -15, "K'"},
            {f.X(B1End), f.Y(B1End), 10, -8, "b''"},
            {f.X(A1FrontEnd), f.Y(A1FrontEnd), -25, -8, "a''"},
            {f.X(C1End), f.Y(C1End), 5, -18, "c''"},
            {h.X(C1End), h.Y(C1End), -10, -25, "c'"},
            {h.X(B1End), h.Y(B1End), 3, 0, "b'"},
            {h.X(A1PlanEnd), h.Y(A1PlanEnd), 6, -15, "a'"}});
}

void KIndices() {
    Labels(15, Times, Regular,
           {{f.X(B1End), f.Y(B1End), 19, 2, "1"},
            {f.X(A1FrontEnd), f.Y(A1FrontEnd), -15, 2, "1"},
            {f.X(C1End), f.Y(C1End), 14, -8, "1"},
            {h.X(C1End), h.Y(C1End), -1, -16, "1"},
            {h.X(B1End), h.Y(B1End), 13, 10, "1"},
            {h.X(A1PlanEnd), h.Y(A1PlanEnd), 16, -5, "1"}});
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
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const double xe = X[LineC0] + 60, xd = X[LineC0] + 55;
    Line(h.At(OnC1), h.At(Pt{xe, Y[OnC1]}));
    Line(h.At(K), h.At(Pt{xe, Y[K]}));
    Line(h.At(OnB1), h.At(Pt{xe, Y[OnB1]}));
    Line(h.At(Pt{xd, Y[OnB1]}), h.At(Pt{xd, Y[OnC1]}));
    const Pt atK = h.At(Pt{xd, Y[K]}), atC1 = h.At(Pt{xd, Y[OnC1]}), atB1 = h.At(Pt{xd, Y[OnB1]});
    DrawArrowHead(atK.x, atK.y, 200, h.Length(10), 0, 2);
    DrawArrowHead(atC1.x, atC1.y, 200, h.Length(10), 1, 2);
    DrawArrowHead(atK.x, atK.y, 200, h.Length(10), 1, 2);
    DrawArrowHead(atB1.x, atB1.y, 200, h.Length(10), 0, 2);
}

void DeltaLetters() {
    h.Labels(22, Symbol, Regular, {{Pt{X[LineC0], Y[K]}, 22, -29, "D"}, {Pt{X[LineC0], Y[OnB1]}, 22, -29, "D"}});
}
void DeltaY() {
    h.Labels(20, Times, Italic, {{Pt{X[LineC0], Y[K]}, 37, -29, "y"}, {Pt{X[LineC0], Y[OnB1]}, 37, -29, "y"}});
}

// --------------------------------------------------------------- the steps
void Given() {
    SetCaption("    14.40  Равнонаклонённая равноудалённая прямая");
    Unit = 1.75;
    const double s = Unit;
    X[LineB0] = LeftX;
    Z[LineB0] = GroundY;
    Y[LineB0] = GroundY + 100 * s;
    X[LineB1] = X[LineB0] + 100 * s;
    Z[LineB1] = Z[LineB0] - 109.75 * s;
    Y[LineB1] = Y[LineB0] - 50 * s;
    PlanSlopeABC = (Y[LineB1] - Y[LineB0]) / (X[LineB1] - X[LineB0]);
    FrontSlopeA = (Z[LineB1] - Z[LineB0]) / (X[LineB1] - X[LineB0]);
    X[LineA0] = X[LineB0] + 70 * s;
    Z[LineA0] = Z[LineB0];
    Y[LineA0] = Y[LineB0] + 70 * s;
    X[LineA1] = X[LineA0] - 51 * s;
    Z[LineA1] = Z[LineA0] - 110 * s;
    Y[LineA1] = Y[LineA0] - (X[LineA1] - X[LineA0]) / PlanSlopeABC;
    X[LineC0] = X[LineB0] + 110 * s;
    Z[LineC0] = Z[LineB0] - 10 * s;
    Y[LineC0] = Y[LineB0] - 10 * s;
    X[LineC1] = X[LineC0] - 70 * s;
    Z[LineC1] = Z[LineC0] - 75 * s;
    Y[LineC1] = Y[LineC0] + PlanSlopeABC * (X[LineC1] - X[LineC0]);
    GivenLinesABC(ThickPen(DarkBlue));
    GivenStubs();
    Select(ColorBrush(White));
    GivenMarkers(ThinPen(DarkBlue));
    LabelsOfLinesABC(0);
    Text14_40Page1();
}

void LinesThroughK() {
    const double s = Unit;
    AxisXLevel = GroundY + 50;
    X[K] = LeftX + 75 * s;
    Z[K] = GroundY - 105 * s;
    Y[K] = GroundY + 120 * s;
    FrontSlopeB = (Z[LineA1] - Z[LineA0]) / (X[LineA1] - X[LineA0]);
    FrontSlopeC = (Z[LineC0] - Z[LineC1]) / (X[LineC0] - X[LineC1]);
    PointAlong(f, B1End, K, FrontSlopeA, 190, SmallerX);
    PointAlong(f, A1FrontEnd, K, FrontSlopeB, 190, LargerX);
    PointAlong(f, C1End, K, FrontSlopeC, 190, LargerX);
    Y[C1End] = Y[K] + PlanSlopeABC * (X[C1End] - X[K]);
    Y[B1End] = Y[K] + PlanSlopeABC * (X[B1End] - X[K]);
    h.Set(A1PlanEnd, PointAlong({X[K], Y[K]}, -1 / PlanSlopeABC, 140, LargerX));
    Line(ThinPen(Black), h.At(Pt{LeftX - 50, AxisXLevel}), h.At(Pt{X[LineC0] + 80, AxisXLevel}));
    KLines();
    RedK();
    KNames();
    h.Labels(20, Times, Regular, {{Pt{LeftX, AxisXLevel}, -45, -22, "X"}});
    Text14_40Page1();
    Text14_40Page2();
    Text14_40Page3();
}

void DepthDifferences() {
    Y[OnC1] = Y[K] - 45;
    Y[OnB1] = Y[K] + 45;
    X[OnC1] = X[K] + (Y[OnC1] - Y[K]) / PlanSlopeABC;
    X[OnB1] = X[K] + (Y[OnB1] - Y[K]) / PlanSlopeABC;
    X[OnA1] = X[K] - (Y[OnB1] - Y[K]) * PlanSlopeABC;
    DepthDimensions();
    RedK();
    Select(ColorBrush(White));
    Dots({h.At(OnC1), h.At(OnB1), h.XOfYOf(OnA1, OnB1)});
    DeltaLetters();
    DeltaY();
}

void PointsAtDepthDifference() {
    Z[OnC1] = Z[K] + FrontSlopeC * (X[OnC1] - X[K]);
    Z[OnA1Front] = Z[K] + FrontSlopeB * (X[OnA1] - X[K]);
    Z[OnB1] = Z[K] + FrontSlopeA * (X[OnB1] - X[K]);
    ClearScreen();
    GivenLinesABC(ThickPen(LightGrey));
    GivenStubs();
    GivenMarkers(ThinPen(LightGrey));
    LabelsOfLinesABC(PaleGreyText);
    KLines();
    Line(ThinPen(Black), h.At(Pt{LeftX - 50, AxisXLevel}), h.At(Pt{X[LineC0] + 80, AxisXLevel}));
    DepthDimensions();
    Select(ThinPen(Green));
    Line(h.At(OnC1), f.At(OnC1));
    Line(h.At(OnB1), f.At(OnB1));
    Line(h.XOfYOf(OnA1, OnB1), f.XOfYOf(OnA1, OnA1Front));
    RedK();
    Dots(ThinPen(Red), ColorBrush(White),
         {h.At(OnC1), h.At(OnB1), h.XOfYOf(OnA1, OnB1), f.At(OnC1), f.XOfYOf(OnA1, OnA1Front), f.At(OnB1)}, 3);
    SelectTextColour(BlackText);
    KLetters();
    DeltaY();
    KIndices();
    h.Labels(20, Times, Regular, {{Pt{LeftX, AxisXLevel}, -45, -22, "X"}});
    DeltaLetters();
    Text14_40Page1();
    Text14_40Page2();
    Text14_40Page3();
}

void RightTrianglesOnGenerators() {
    f.Set(TurnedA1, PointAlong({X[OnA1], Z[OnA1Front]}, -1 / FrontSlopeB, Y[OnB1] - Y[K], SmallerX));
    f.Set(TurnedC1, PointAlong({X[OnC1], Z[OnC1]}, -1 / FrontSlopeC, Y[K] - Y[OnC1], LargerX));
    f.Set(TurnedB1, PointAlong({X[OnB1], Z[OnB1]}, -1 / FrontSlopeA, Y[OnB1] - Y[K], SmallerX));
    Select(ThickPen(Olive));
    Line(f.XOfYOf(OnA1, OnA1Front), f.At(TurnedA1));
    f.Line(OnC1, TurnedC1);
    f.Line(OnB1, TurnedB1);
    Select(ThickPen(Red));
    f.Line(K, TurnedA1);
    f.Line(K, TurnedC1);
    f.Line(K, TurnedB1);
    Dots(ThinPen(Red), ColorBrush(White), {f.At(OnC1), f.XOfYOf(OnA1, OnA1Front), f.At(OnB1)});
}

void EqualSegmentsOnHypotenuses() {
    SegmentK = 150;
    GeneratorA = f.Slope(K, TurnedA1);
    GeneratorB = f.Slope(K, TurnedC1);
    GeneratorC = f.Slope(K, TurnedB1);
    PointAlong(f, SegmentA, K, GeneratorA, SegmentK, SmallerX);
    PointAlong(f, SegmentC, K, GeneratorB, SegmentK, LargerX);
    PointAlong(f, SegmentB, K, GeneratorC, SegmentK, SmallerX);
    Select(ThinPen(Red));
    f.Arc(f.Stored(K), SegmentK, SegmentK, f.Stored(SegmentB), f.Stored(SegmentC));
    Select(ThickPen(Red));
    f.Line(TurnedA1, SegmentA);
    f.Line(TurnedC1, SegmentC);
    f.Line(TurnedB1, SegmentB);
}

void FrontFootOn(int into, int from, double k) {
    f.Set(into, IntersectLines({X[from], Z[from]}, -1 / k, {X[K], Z[K]}, k));
}

void FeetABC() {
    FrontFootOn(A, SegmentA, FrontSlopeB);
    FrontFootOn(C, SegmentC, FrontSlopeC);
    FrontFootOn(B, SegmentB, FrontSlopeA);
    Select(ThickPen(Olive));
    f.Line(SegmentA, A);
    f.Line(SegmentC, C);
    f.Line(SegmentB, B);
    Dots(ThinPen(Red), ColorBrush(White), {f.At(A), f.At(C), f.At(B)});
    Labels(20, Times, Italic,
           {{f.X(A), f.Y(A), 10, -9, "A''"}, {f.X(B), f.Y(A), -32, -3, "B''"}, {f.X(C), f.Y(A), 15, -5, "C''"}});
}

void GeneratorsWithFeet() {
    ClearScreen();
    GivenLinesABC(ThickPen(LightGrey));
    Line(ThinPen(Black), h.At(Pt{LeftX - 20, AxisXLevel}), h.At(Pt{X[LineC0] + 80, AxisXLevel}));
    KLines();
    RedK();
    Dots(ThinPen(Red), ColorBrush(White), {f.At(A), f.At(C), f.At(B)});
    LabelsOfLinesABC(PaleGreyText);
    LabelsIn(BlackText, 20, Times, Italic,
             {{f.X(A), f.Y(A), 7, -22, "A''"}, {f.X(B), f.Y(A), -22, -12, "B''"}, {f.X(C), f.Y(A), 11, -12, "C''"}});
    KNames();
    h.Labels(20, Times, Regular, {{Pt{LeftX, AxisXLevel}, -45, -22, "X"}});
    Text14_40Page1();
    Text14_40Page2();
    Text14_40Page3();
    Text14_40Page4();
}

void FrontalOfLevelPlaneABC() {
    f.Line(ThickPen(Teal), B, C);
    Dots(ThinPen(Red), ColorBrush(White), {f.At(A), f.At(C), f.At(B)});
}

void PlanOfTriangleABC() {
    Y[A] = Y[K] - (X[A] - X[K]) / PlanSlopeABC;
    Y[C] = Y[K] + PlanSlopeABC * (X[C] - X[K]);
    Y[B] = Y[K] + PlanSlopeABC * (X[B] - X[K]);
    Select(ThickPen(Green));
    for (int i : {A, C, B}) Line(f.At(i), h.At(i));
    h.Path(ThickPen(Teal), {C, A, B});
    Dots(ThinPen(Red), ColorBrush(White), {f.At(A), f.At(C), f.At(B), h.At(A), h.At(C), h.At(B)});
    h.Labels(20, Times, Italic, {{A, 10, -12, "A'"}, {B, -22, -15, "B'"}, {C, 7, -4, "C'"}});
}

void CircumcentreOfABC() {
    PlanSlopeAB = h.Slope(A, B);
    PlanSlopeAC = h.Slope(A, C);
    h.Set(MidAB, (X[A] + X[B]) / 2, (Y[A] + Y[B]) / 2);
    h.Set(MidAC, (X[A] + X[C]) / 2, (Y[A] + Y[C]) / 2);
    h.Meet(Circumcentre, MidAB, -1 / PlanSlopeAB, MidAC, -1 / PlanSlopeAC);
    RightAngleSign(CornersOnRoots(h.At(MidAB), PlanSlopeAB, -1 / PlanSlopeAB, 11, {SmallerX, LargerX, LargerX}),
                   h.Length(2));
    RightAngleSign(CornersOnRoots(h.At(MidAC), PlanSlopeAC, -1 / PlanSlopeAC, 11, {LargerX, SmallerX, SmallerX}),
                   h.Length(2));
    Select(ThinPen(Red));
    h.Line(MidAB, Circumcentre);
    h.Line(MidAC, Circumcentre);
}

void KAxis(double x) { Line(ThickPen(Red), f.At(Pt{x, Z[K]}), f.At(Pt{x, Z[K] + 200})); }

void ConeAxisK() {
    KAxis(X[K]);
    Labels(20, Times, Italic, {{f.X(K), f.Y(K), 10, 50, "k''"}});
    Text14_40Page5();
}

void GivenWithAxisK() {
    ClearScreen();
    GivenLinesABC(ThickPen(DarkBlue));
    KAxis(X[K]);
    RedK();
    LabelsOfLinesABC(0);
    Text14_40Page1();
    Text14_40Page2();
    Text14_40Page3();
    Text14_40Page4();
    Text14_40Page5();
}

void CircleTangentToLines() {
    h.Meet(OnBPlan, LineB0, PlanSlopeABC, LineA0, -1 / PlanSlopeABC);
    h.Meet(OnCPlan, LineC0, PlanSlopeABC, LineA0, -1 / PlanSlopeABC);
    h.Set(MidBC, (X[OnBPlan] + X[OnCPlan]) / 2, (Y[OnBPlan] + Y[OnCPlan]) / 2);
    TangentRadius = std::hypot(X[MidBC] - X[OnBPlan], Y[MidBC] - Y[OnBPlan]);
    h.Set(P, PointAlong({X[MidBC], Y[MidBC]}, PlanSlopeABC, TangentRadius, LargerX));
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dots({h.At(P)});
    Select(ThinPen(Red));
    const Pt bottom = {X[P], Y[P] + TangentRadius};
    h.Arc(h.Stored(P), TangentRadius, TangentRadius, bottom, bottom);
}

void CylinderAxisP() {
    KAxis(X[P]);
    f.Labels(20, Times, Italic, {{Pt{X[P], Z[K]}, 10, 50, "p''"}});
}

void GivenWithAxisP() {
    ClearScreen();
    GivenLinesABC(ThickPen(DarkBlue));
    KAxis(X[P]);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dots({h.At(P)});
    LabelsOfLinesABC(0);
    f.Labels(20, Times, Italic, {{Pt{X[P], Z[K]}, 8, 15, "p''"}});
    h.Labels(20, Times, Italic, {{P, 8, -12, "p'"}});
    Text14_40Page1();
    Text14_40Page2();
    Text14_40Page3();
    Text14_40Page4();
    Text14_40Page5();
    Text14_40Page6();
}

const StepRoutine Steps[] = {Given,
                             LinesThroughK,
                             DepthDifferences,
                             PointsAtDepthDifference,
                             RightTrianglesOnGenerators,
                             EqualSegmentsOnHypotenuses,
                             FeetABC,
                             GeneratorsWithFeet,
                             FrontalOfLevelPlaneABC,
                             PlanOfTriangleABC,
                             CircumcentreOfABC,
                             ConeAxisK,
                             GivenWithAxisK,
                             CircleTangentToLines,
                             CylinderAxisP,
                             GivenWithAxisP};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_40Page1() { PrintPage(Page1Text); }
void Text14_40Page2() { PrintPage(Page2Text); }
void Text14_40Page3() { PrintPage(Page3Text); }
void Text14_40Page4() { PrintPage(Page4Text); }
void Text14_40Page5() { PrintPage(Page5Text); }
void Text14_40Page6() { PrintPage(Page6Text); }

void Illustration14_40() { RunStep(Steps); }
