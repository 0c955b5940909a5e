// Illustration 14.27: the square ABCD with the diagonal AC on the line a
// and the diagonal BD in the plane Σ(h, f).  The centre O is where a
// pierces Σ (through the auxiliary plane Λ ⊃ a, Λ ⊥ П2); |AO| comes from a
// right triangle; since a' ⊥ h', BD is the horizontal of Σ through O; C
// and D follow by symmetry.  Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace square_on_diagonal14_27 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace square_on_diagonal14_27
using namespace square_on_diagonal14_27;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 190, LeftX = 80;

double DeltaZ;       // Δz
double TrueAO;       // |AO|
double FrontSlopeF;  // f'', to which a'' is parallel
double PlanSlopeH;   // h', to which a' is perpendicular
double PlanSlopeA;   // a'


const Drawing h(DesignUnits, X, Y);  // X, Y: the horizontal view
const Drawing f(DesignUnits, X, Z);  // X, Z: the frontal view


// clang-format off
const SetLine Page1Runs[] = {
    {455, 455, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Построить квадрат", 0, BlackText),
                               WithinBlanks(RunFont::Italic, " ABCD"),
                               WithinBlanks(RunFont::Body, " с диа-", 0, BlackText)}},
    {460, 460, 30, BlackText, {{RunFont::Body, 0, "гональю"}, WithinBlanks(RunFont::Italic, " AC", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " на прямой"),
                               WithinBlanks(RunFont::Italic, " a", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, " и диагональю")}},
    {460, 460, 50, GivenBlue, {{RunFont::Italic, 0, "BD"}, {RunFont::Body, 1, ",  лежащей в плоскости", 0, BlackText},
                               WithinBlanks(RunFont::Symbol, " S (", -2), {RunFont::Italic, 1, "h, f"},
                               {RunFont::Symbol, 1, ")", -2}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(460, 76),
                               .flowFonts = Ch14Runs,
                               .setLines = Page1Runs};
MORLIN_PAGE("14.27", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {440, 440, 85, BlackText, {{RunFont::Body, 0, "1) общая точка"}, WithinBlanks(RunFont::Italic, " O"),
                               WithinBlanks(RunFont::Body, " диагоналей является пе-")}},
    {453, 453, 105, BlackText, {{RunFont::Body, 0, "ресечением прямой"}, WithinBlanks(RunFont::Italic, " a"),
                                WithinBlanks(RunFont::Body, " с плоскостью"), WithinBlanks(RunFont::Symbol, " S", -2),
                                {RunFont::Body, 1, ":"}}},
    {460, 460, 128, BlackText, {{RunFont::Symbol, 0, "L Й", -2}, WithinBlanks(RunFont::Italic, " a"),
                                {RunFont::Symbol, 1, ", L ^ Х", -2}, {RunFont::Index2, 1, "2", 10},
                                WithinBlanks(RunFont::Body, " =>"), WithinBlanks(RunFont::Italic, " O = a"),
                                WithinBlanks(RunFont::Symbol, " З (S З L)", -2)}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.27", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {440, 440, 160, BlackText, {{RunFont::Body, 0, "2) находим  длину полудиагонали  квадра-"}}},
    {460, 460, 180, BlackText, {{RunFont::Body, 0, "та  способом прямоугольного  треуголь-"}}},
    {460, 460, 200, BlackText, {{RunFont::Body, 0, "ника"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page3Runs};
MORLIN_PAGE("14.27", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {440, 440, 230, BlackText, {{RunFont::Body, 0, "3)  по  условиям  задачи,  представленным"}}},
    {460, 460, 250, BlackText, {{RunFont::Body, 0, "на  чертеже,  вторая  диагональ  квадра-"}}},
    {460, 460, 270, BlackText, {{RunFont::Body, 0, "та  –  горизонталь  плоскости"},
                                WithinBlanks(RunFont::Symbol, " S", -2), {RunFont::Body, 1, ",  прохо-"}}},
    {460, 460, 290, BlackText, {{RunFont::Body, 0, "дящая  через  точку"}, WithinBlanks(RunFont::Italic, " O"),
                                {RunFont::Body, 1, ":"}}},
    {460, 460, 315, BlackText, {{RunFont::Italic, 0, "O'B' || h',  |O'B'| = |AO|,  O''B'' || h''"}}},
    {660, 660, 338, BlackText, {{RunFont::Italic, 0, "=>  B (B', B'')"}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page4Runs};
MORLIN_PAGE("14.27", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {440, 440, 365, BlackText, {{RunFont::Body, 0, "4)  вершины"}, WithinBlanks(RunFont::Italic, " C"),
                                WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Italic, " D"),
                                WithinBlanks(RunFont::Body, " квадрата находим из")}},
    {460, 460, 385, BlackText, {{RunFont::Body, 0, "соображений симметрии  относительно"}}},
    {460, 460, 405, BlackText, {{RunFont::Body, 0, "точки"}, WithinBlanks(RunFont::Italic, " O")}},
};
// clang-format on
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = Ch14Runs,
                               .setLines = Page5Runs};
MORLIN_PAGE("14.27", Page5);

Pt OnePlan() { return h.XOfYOf(A, O); }  // 1'
Pt Above() { return f.XOfYOf(O, A); }    // O's link at the level of A

void Given() {
    SetCaption("    14.27  Построить  квадрат");
    const double s = 0.97;  // design units per unit of the construction
    X[HFMeet] = LeftX;
    Z[HFMeet] = GroundY;
    Y[HFMeet] = GroundY + 110 * s;
    X[FEnd] = X[HFMeet] + 170 * s;
    Z[FEnd] = Z[HFMeet] - 145 * s;
    X[HEnd] = X[HFMeet] + 110 * s;
    Y[HEnd] = Y[HFMeet] + 175 * s;
    X[HFrontEnd] = X[HFMeet] + 200 * s;
    X[FPlanEnd] = X[HFMeet] + 210 * s;
    X[LineAStart] = X[HFMeet] + 40 * s;
    Z[LineAStart] = Z[HFMeet] + 20 * s;
    Y[LineAStart] = Y[HEnd] + 5 * s;
    FrontSlopeF = (Z[HFMeet] - Z[FEnd]) / (X[HFMeet] - X[FEnd]);
    PlanSlopeH = (Y[HFMeet] - Y[HEnd]) / (X[HFMeet] - X[HEnd]);
    X[LineAFrontEnd] = X[FEnd] + 20 * s;
    PointAtX(f, LineAFrontEnd, LineAStart, FrontSlopeF, X[LineAFrontEnd]);
    X[LineAPlanEnd] = X[HFrontEnd] + 20 * s;
    Y[LineAPlanEnd] = Y[LineAStart] - (X[LineAPlanEnd] - X[LineAStart]) / PlanSlopeH;
    PlanSlopeA = (Y[LineAStart] - Y[LineAPlanEnd]) / (X[LineAStart] - X[LineAPlanEnd]);
    X[A] = X[LineAStart] + (Z[HFMeet] - Z[LineAStart]) / FrontSlopeF;
    Z[A] = Z[HFMeet];
    PointAtX(h, A, LineAStart, PlanSlopeA, X[A]);
    Select(GivenPen);
    Path({f.At(FEnd), f.At(HFMeet), f.XOfYOf(HFrontEnd, HFMeet)});
    Path({h.At(HEnd), h.At(HFMeet), h.XOfYOf(FPlanEnd, HFMeet)});
    f.Line(LineAStart, LineAFrontEnd);
    h.Line(LineAStart, LineAPlanEnd);
    Line(ThickLinkPen, h.At(HFMeet), f.At(HFMeet));
    Line(h.At(A), f.At(A));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(HFMeet), f.At(HFMeet), f.At(A), h.At(A)});
    // The right-angle sign between a' and h'.
    h.Meet(SignCorner, HFMeet, PlanSlopeH, LineAStart, -1 / PlanSlopeH);
    RightAngleSign(CornersIntoTable(h, SignCorner, {PlanSlopeH, SmallerX}, {-1 / PlanSlopeH, LargerX}, SignCorners, 13),
                   h.Length(2));
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{FEnd, -20, -15, "f''"}, {LineAFrontEnd, -70, 28, "a''"}, {A, 9, 4, "A''"}});
    h.Labels(20, Times, Italic, {{Pt{X[FPlanEnd], Y[HFMeet]}, -10, -25, "f'"}});
    f.Labels(20, Times, Italic, {{Pt{X[HFrontEnd], Z[HFMeet]}, -5, -22, "h''"}});
    h.Labels(20, Times, Italic, {{HEnd, 7, -18, "h'"}, {LineAPlanEnd, -100, 60, "a'"}, {A, -23, -14, "A'"}});
    Text14_27Page1();
}

void PointOnePlan() {
    Y[O] = Y[HFMeet] + (X[A] - X[HFMeet]) * PlanSlopeH;  // 1', on h' below A''
    Select(ThickPen(Teal));
    Line(OnePlan(), h.XOfYOf(FPlanEnd, O));
    f.Line(LineAStart, LineAFrontEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OnePlan(), f.At(A)});
    Labels(16, Times, Regular, {{OnePlan().x, OnePlan().y, -20, -8, "1'"}});
    Text14_27Page2();
}

void CentrePlan() {
    X[O] = X[LineAStart] - (Y[O] - Y[LineAStart]) * PlanSlopeH;  // O'
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O)});
    h.Labels(19, Times, Italic, {{O, 3, -24, "O'"}});
}

void CentreFront() {
    Z[O] = Z[LineAStart] + (X[O] - X[LineAStart]) * FrontSlopeF;  // O''
    Line(ThickLinkPen, h.At(O), f.At(O));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O), h.At(O)});
    f.Labels(19, Times, Italic, {{O, 5, 2, "O''"}});
    Text14_27Page3();
}

void HeightDifference() {
    DeltaZ = Z[A] - Z[O];                                             // Δz
    h.Set(T, PointAlong({X[A], Y[A]}, PlanSlopeH, DeltaZ, LargerX));  // T
    Line(ThickPen(White), Above(), f.At(O));
    Line(ThickPen(Olive), Above(), f.At(O));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O)});
    f.Labels(19, Symbol, Regular, {{O, 5, 40, "D"}});
    f.Labels(20, Times, Italic, {{O, 20, 40, "z"}});
}

void TrueLengthAO() {
    h.Line(ThickPen(Olive), A, T);
    h.Line(ThickPen(Purple), O, T);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(A)});
    h.Labels(19, Times, Italic, {{T, 15, -25, "|AO|"}});
}

void PlanOfB() {
    TrueAO = std::hypot(Y[T] - Y[O], X[T] - X[O]);  // |AO|
    const Crossings pointsDAndB = PointsAlong({X[O], Y[O]}, PlanSlopeH, TrueAO);
    h.Set(B, pointsDAndB.b);
    h.Set(D, pointsDAndB.a);
    Select(ThinPen(Purple));
    DrawArc(CurveBox::AboutDesign({X[O], Y[O]}, TrueAO, TrueAO), h.XOfYOf(T, T), h.XOfYOf(B, B));
    h.Line(GivenPen, O, B);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(B)});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O)});
    h.Labels(19, Times, Italic, {{B, 8, -10, "B'"}});
    Text14_27Page4();
}

void FrontOfB() {
    Z[B] = Z[O];
    Z[D] = Z[O];
    Line(ThickLinkPen, h.At(B), f.At(B));
    f.Line(GivenPen, O, B);
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(B), f.At(B)});
    f.Labels(19, Times, Italic, {{B, 8, -10, "B''"}});
    Text14_27Page5();
}

void VertexD() {
    f.Line(GivenPen, O, D);
    h.Line(O, D);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(D), f.At(D)});
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O), h.At(O)});
    f.Labels(20, Times, Italic, {{D, -28, -12, "D''"}});
    h.Labels(20, Times, Italic, {{D, -11, -22, "D'"}});
}

void VertexC() {
    X[C] = 2 * X[O] - X[A];
    Z[C] = 2 * Z[O] - Z[A];
    Y[C] = 2 * Y[O] - Y[A];
    Select(ThickPen(White));
    f.Line(LineAStart, LineAFrontEnd);
    h.Line(LineAStart, LineAPlanEnd);
    Select(GivenPen);
    f.Line(LineAStart, C);
    h.Line(LineAStart, C);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(A), f.At(A), h.At(C), f.At(C)});
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O), h.At(O)});
    f.Labels(20, Times, Italic, {{C, 8, -12, "C''"}});
    h.Labels(20, Times, Italic, {{C, 8, -12, "C'"}});
}

void Square() {
    f.Path(SquarePen, {A, B, C, D, A});
    h.Path({A, B, C, D, A});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(A), f.At(A), h.At(C), f.At(C), h.At(B), f.At(B), h.At(D), f.At(D)},
         3);
}

const StepRoutine Steps[] = {Given,    PointOnePlan, CentrePlan, CentreFront, HeightDifference, TrueLengthAO, PlanOfB,
                             FrontOfB, VertexD,      VertexC,    Square};

}  // namespace

void Text14_27Page1() { PrintPage(Page1); }
void Text14_27Page2() { PrintPage(Page2); }
void Text14_27Page3() { PrintPage(Page3); }
void Text14_27Page4() { PrintPage(Page4); }
void Text14_27Page5() { PrintPage(Page5); }

void Illustration14_27() { RunStep(Steps); }
