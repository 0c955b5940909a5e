// Illustration 14.27: the square ABCD with the diagonal AC on the line a
// and the diagonal BD in the plane Σ(h, f).  The centre O is where a
// pierces Σ (through the auxiliary plane Λ ⊃ a, Λ ⊥ П2); |AO| comes from a
// right triangle; since a' ⊥ h', BD is the horizontal of Σ through O; C
// and D follow by symmetry.  Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

double DeltaZ;       // Δz
double TrueAO;       // |AO|
double FrontSlopeF;  // f'', to which a'' is parallel
double PlanSlopeH;   // h', to which a' is perpendicular
double PlanSlopeA;   // a'

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

// The common point of h and f with the ends of f and h (h'' and f' end at
// the x kept in HFrontEnd and FPlanEnd); a by its start and its ends in the
// two views; A, O (its ty, set first, is also that of 1'), the end T of the
// right triangle on A'O', B, D, C; the foot between a' and h' and the
// corners of the right-angle sign there (SignCorners .. + 3).
// clang-format off
enum : int { HFMeet, FEnd, HEnd, HFrontEnd, FPlanEnd, LineAStart, LineAFrontEnd, LineAPlanEnd, A = 10, O, T, B, D, C,
             SignCorner = 100, SignCorners };
// clang-format on


// clang-format off
const RunLine Page1Runs[] = {
    {455, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить квадрат", BlackText},
                          {RunFont::Italic, " ABCD"}, {RunFont::Body, " с диа-", BlackText}}},
    {460, 30, BlackText, {{RunFont::Body, "гональю"}, {RunFont::Italic, " AC", GivenBlue},
                          {RunFont::Body, " на прямой"}, {RunFont::Italic, " a", GivenBlue},
                          {RunFont::Body, " и диагональю"}}},
    {460, 50, GivenBlue, {{RunFont::Italic, "BD"}, {RunFont::Body, ",  лежащей в плоскости", BlackText},
                          {RunFont::Symbol, " S ("}, {RunFont::Italic, "h, f"}, {RunFont::Symbol, ")"}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 76),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.27", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {440, 85, BlackText, {{RunFont::Body, "1) общая точка"}, {RunFont::Italic, " O"},
                          {RunFont::Body, " диагоналей является пе-"}}},
    {453, 105, BlackText, {{RunFont::Body, "ресечением прямой"}, {RunFont::Italic, " a"},
                           {RunFont::Body, " с плоскостью"}, {RunFont::Symbol, " S"}, {RunFont::Body, ":"}}},
    {460, 128, BlackText, {{RunFont::Symbol, "L Й"}, {RunFont::Italic, " a"}, {RunFont::Symbol, ", L ^ Х"},
                           {RunFont::Index2, "2"}, {RunFont::Body, " =>"}, {RunFont::Italic, " O = a"},
                           {RunFont::Symbol, " З (S З L)"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.27", Page2);

const RunLine Page3Runs[] = {
    {440, 160, BlackText, {{RunFont::Body, "2) находим  длину полудиагонали  квадра-"}}},
    {460, 180, BlackText, {{RunFont::Body, "та  способом прямоугольного  треуголь-"}}},
    {460, 200, BlackText, {{RunFont::Body, "ника"}}},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.27", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {440, 230, BlackText, {{RunFont::Body, "3)  по  условиям  задачи,  представленным"}}},
    {460, 250, BlackText, {{RunFont::Body, "на  чертеже,  вторая  диагональ  квадра-"}}},
    {460, 270, BlackText, {{RunFont::Body, "та  -  горизонталь  плоскости"}, {RunFont::Symbol, " S"},
                           {RunFont::Body, ",  прохо-"}}},
    {460, 290, BlackText, {{RunFont::Body, "дящая  через  точку"}, {RunFont::Italic, " O"}, {RunFont::Body, ":"}}},
    {460, 315, BlackText, {{RunFont::Italic, "O'B' || h',  | O'B' | = | AO |,  O''B'' || h''"}}},
    {660, 338, BlackText, {{RunFont::Italic, "=>  B (B', B'')"}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.27", Page4);

// clang-format off
const RunLine Page5Runs[] = {
    {440, 365, BlackText, {{RunFont::Body, "4)  вершины"}, {RunFont::Italic, " C"}, {RunFont::Body, " и"},
                           {RunFont::Italic, " D"}, {RunFont::Body, " квадрата находим из"}}},
    {460, 385, BlackText, {{RunFont::Body, "соображений симметрии  относительно"}}},
    {460, 405, BlackText, {{RunFont::Body, "точки"}, {RunFont::Italic, " O"}}},
};
// clang-format on
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.27", Page5);

Pt OnePlan() { return Dev(tx[A], ty[O]); }  // 1'
Pt Above() { return Dev(tx[O], tz[A]); }    // O's link at the level of A

void Given() {
    SetCaption("    14.27  Построить  квадрат");
    OriginX = 80;
    OriginY = 190;
    const double s = 0.97;  // design units per unit of the construction
    tx[HFMeet] = OriginX;
    tz[HFMeet] = OriginY;
    ty[HFMeet] = OriginY + 110 * s;
    tx[FEnd] = tx[HFMeet] + 170 * s;
    tz[FEnd] = tz[HFMeet] - 145 * s;
    tx[HEnd] = tx[HFMeet] + 110 * s;
    ty[HEnd] = ty[HFMeet] + 175 * s;
    tx[HFrontEnd] = tx[HFMeet] + 200 * s;
    tx[FPlanEnd] = tx[HFMeet] + 210 * s;
    tx[LineAStart] = tx[HFMeet] + 40 * s;
    tz[LineAStart] = tz[HFMeet] + 20 * s;
    ty[LineAStart] = ty[HEnd] + 5 * s;
    FrontSlopeF = (tz[HFMeet] - tz[FEnd]) / (tx[HFMeet] - tx[FEnd]);
    PlanSlopeH = (ty[HFMeet] - ty[HEnd]) / (tx[HFMeet] - tx[HEnd]);
    tx[LineAFrontEnd] = tx[FEnd] + 20 * s;
    PointAtX(f, LineAFrontEnd, LineAStart, FrontSlopeF, tx[LineAFrontEnd]);
    tx[LineAPlanEnd] = tx[HFrontEnd] + 20 * s;
    ty[LineAPlanEnd] = ty[LineAStart] - (tx[LineAPlanEnd] - tx[LineAStart]) / PlanSlopeH;
    PlanSlopeA = (ty[LineAStart] - ty[LineAPlanEnd]) / (tx[LineAStart] - tx[LineAPlanEnd]);
    tx[A] = tx[LineAStart] + (tz[HFMeet] - tz[LineAStart]) / FrontSlopeF;
    tz[A] = tz[HFMeet];
    PointAtX(h, A, LineAStart, PlanSlopeA, tx[A]);
    Select(GivenPen);
    Path({f.At(FEnd), f.At(HFMeet), Dev(tx[HFrontEnd], tz[HFMeet])});
    Path({h.At(HEnd), h.At(HFMeet), Dev(tx[FPlanEnd], ty[HFMeet])});
    f.Line(LineAStart, LineAFrontEnd);
    h.Line(LineAStart, LineAPlanEnd);
    Line(ThickLinkPen, h.At(HFMeet), f.At(HFMeet));
    Line(h.At(A), f.At(A));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(HFMeet), f.At(HFMeet), f.At(A), h.At(A)}, FloatScaled{3});
    // The right-angle sign between a' and h'.
    h.Meet(SignCorner, HFMeet, PlanSlopeH, LineAStart, -1 / PlanSlopeH);
    RightAngleSign(CornersIntoTable(h, SignCorner, {PlanSlopeH, SmallerX}, {-1 / PlanSlopeH, LargerX}, SignCorners, 13),
                   2 * ScaleY);
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{FEnd, -20, -15, "f ''"}, {LineAFrontEnd, -70, 28, "a''"}, {A, 9, 4, "A''"}});
    Labels(20, Times, Italic,
           {{Sx(tx[FPlanEnd]), h.Y(HFMeet), -10, -25, "f '"}, {Sx(tx[HFrontEnd]), f.Y(HFMeet), -5, -22, "h''"}});
    h.Labels(20, Times, Italic, {{HEnd, 7, -18, "h'"}, {LineAPlanEnd, -100, 60, "a'"}, {A, -23, -14, "A'"}});
    Text14_27Page1();
}

void PointOnePlan() {
    ty[O] = ty[HFMeet] + (tx[A] - tx[HFMeet]) * PlanSlopeH;  // 1', on h' below A''
    Select(ThickPen(Teal));
    Line(OnePlan(), Dev(tx[FPlanEnd], ty[O]));
    f.Line(LineAStart, LineAFrontEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OnePlan(), f.At(A)}, FloatScaled{3});
    Labels(16, Times, Regular, {{OnePlan().x, OnePlan().y, -20, -8, "1'"}});
    Text14_27Page2();
}

void CentrePlan() {
    tx[O] = tx[LineAStart] - (ty[O] - ty[LineAStart]) * PlanSlopeH;  // O'
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O)}, FloatScaled{3});
    h.Labels(19, Times, Italic, {{O, 3, -24, "O'"}});
}

void CentreFront() {
    tz[O] = tz[LineAStart] + (tx[O] - tx[LineAStart]) * FrontSlopeF;  // O''
    Line(ThickLinkPen, h.At(O), f.At(O));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O), h.At(O)}, FloatScaled{3});
    f.Labels(19, Times, Italic, {{O, 5, 2, "O''"}});
    Text14_27Page3();
}

void HeightDifference() {
    DeltaZ = tz[A] - tz[O];                                             // Δz
    h.Set(T, PointAlong({tx[A], ty[A]}, PlanSlopeH, DeltaZ, LargerX));  // T
    Line(ThickPen(White), Above(), f.At(O));
    Line(ThickPen(Olive), Above(), f.At(O));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O)}, FloatScaled{3});
    f.Labels(19, Symbol, Regular, {{O, 5, 40, "D"}});
    f.Labels(20, Times, Italic, {{O, 20, 40, "z"}});
}

void TrueLengthAO() {
    h.Line(ThickPen(Olive), A, T);
    h.Line(ThickPen(Purple), O, T);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(A)}, FloatScaled{3});
    h.Labels(19, Times, Italic, {{T, 15, -25, "| AO |"}});
}

void PlanOfB() {
    TrueAO = std::hypot(ty[T] - ty[O], tx[T] - tx[O]);  // |AO|
    const Crossings pointsDAndB = PointsAlong({tx[O], ty[O]}, PlanSlopeH, TrueAO);
    h.Set(B, pointsDAndB.b);
    h.Set(D, pointsDAndB.a);
    Select(ThinPen(Purple));
    DrawArc(CurveBox::AboutDesign({tx[O], ty[O]}, TrueAO, TrueAO), Dev(tx[T], ty[T]), Dev(tx[B], ty[B]));
    h.Line(GivenPen, O, B);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(B)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(O)}, FloatScaled{3});
    h.Labels(19, Times, Italic, {{B, 8, -10, "B'"}});
    Text14_27Page4();
}

void FrontOfB() {
    tz[B] = tz[O];
    tz[D] = tz[O];
    Line(ThickLinkPen, h.At(B), f.At(B));
    f.Line(GivenPen, O, B);
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(B), f.At(B)}, FloatScaled{3});
    f.Labels(19, Times, Italic, {{B, 8, -10, "B''"}});
    Text14_27Page5();
}

void VertexD() {
    f.Line(GivenPen, O, D);
    h.Line(O, D);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(D), f.At(D)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O), h.At(O)}, FloatScaled{3});
    f.Labels(20, Times, Italic, {{D, -28, -12, "D''"}});
    h.Labels(20, Times, Italic, {{D, -11, -22, "D'"}});
}

void VertexC() {
    tx[C] = 2 * tx[O] - tx[A];
    tz[C] = 2 * tz[O] - tz[A];
    ty[C] = 2 * ty[O] - ty[A];
    Select(ThickPen(White));
    f.Line(LineAStart, LineAFrontEnd);
    h.Line(LineAStart, LineAPlanEnd);
    Select(GivenPen);
    f.Line(LineAStart, C);
    h.Line(LineAStart, C);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(A), f.At(A), h.At(C), f.At(C)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(O), h.At(O)}, FloatScaled{3});
    f.Labels(20, Times, Italic, {{C, 8, -12, "C''"}});
    h.Labels(20, Times, Italic, {{C, 8, -12, "C'"}});
}

void Square() {
    f.Path(SquarePen, {A, B, C, D, A});
    h.Path({A, B, C, D, A});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {h.At(A), f.At(A), h.At(C), f.At(C), h.At(B), f.At(B), h.At(D), f.At(D)},
         FloatScaled{3});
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
