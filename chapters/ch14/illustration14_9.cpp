// Problem 14.9: the cube on the base ABCD whose vertex B lies on the line a,
// given a, its point A (A' on the axis) and the frontal view A''C'' of the
// base edge AC.  A new horizontal plane parallel to a (axis X̄ ∥ a'') keeps
// the right angle BAC, which gives C̄' and C'; turning AC about the
// frontally projecting line through A onto the direction of a'' gives |AC|,
// laid off on ā' for B̄' and so B, then D; a frontal f and a horizontal h of
// the base carry the perpendicular at A, the right-triangle method its true
// length and A₁; B, C, D move by A→A₁, the hidden edges are dashed and the
// faces shaded.  Device pixels: entry k keeps x in tx, the horizontal
// view's y in ty, the frontal view's in tz (auxiliary points as noted).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>
#include <cstring>

namespace {

// The base's corners as BaseAlone stores them: in the plan (0-3) and in
// the frontal view (4-7).
POINT BaseCorners[8];

// The points of the table.  A, a point of a (the end drawn of a) and C;
// the feet of a's end, A and C on the new axis X̄ (in the frontal view) and
// their new horizontal views ā', Ā', C̄'; C'' turned about A onto the
// direction of a'' and its new view C̄' turned; B̄', then B and D.  The
// points 1 of the frontal f and 2 of the horizontal h of the base, the ends
// drawn of the perpendicular at A, its point 3 and the end of the leg Δy
// laid off along f''; A₁ laid off on the perpendicular's true length, then
// A₁, C₁, D₁, B₁.  Places of labels and leaders: |AC| (whose entry later
// holds the end drawn of f''), f'', the end drawn of h', |AB|.
// clang-format off
enum : int { LineAEnd, A, C = 3, LineAEndOnXbar, AOnXbar, COnXbar = 7, LineAEndNew, ANew, CNew, CTurned,
             CTurnedNew, BNew, B, D, One = 20, Two, NormalPlanEnd, NormalFrontEnd, Three, DepthLegEnd,
             A1OnTrueLength, A1, C1, D1, B1, ACLabelAt = 40, FLeaderAt, HPlanEnd, TrueLengthLeaderAt = 44,
             FFrontEnd = ACLabelAt };
// clang-format on

double CNewFromXbar;  // |C̄'| from X̄, laid off from X for C'
double FrontAC;       // |A''C''|, turned onto the direction of a''
double EdgeLength;    // |AC| = |AB|, the cube's edge
double DepthOfThree;  // the depth of 3 below the axis, the leg Δy
// Slopes: of A''C'' and A'C', of a'' and a', of ā', from Ā on X̄ to the
// turned C̄', of f'' and h', and of the perpendicular's true length.
double FrontSlopeAC;
double PlanSlopeAC;
double FrontSlopeA;
double PlanSlopeA;
double SlopeANew;
double SlopeToCTurnedNew;
double FrontSlopeF;
double PlanSlopeH;
double FrontSlopeTrueNormal;

constexpr int StepCount = 34;

// ------------------------------------------------------------------ pages

// clang-format off
const RunLine Page1Lines[] = {
    {425, 70, BlackText, {{RunFont::Body, "Задача:", GivenBlue}, {RunFont::Body, " Построить куб с основанием"}, {RunFont::Italic, " ABCD,", GivenBlue}}},
    {435, 90, BlackText, {{RunFont::Body, "если"}, {RunFont::Italic, " B", GivenBlue},
                          {RunFont::SymbolOn, " О", GivenBlue, -4}, {RunFont::Italic, " a .", GivenBlue}}},
};
// clang-format on
constexpr RunFonts Page1Runs = {.sign = 24, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .rule = StatementRule(430, 115),
                               .flow = Page1Lines,
                               .flowFonts = Page1Runs};
MORLIN_PAGE("14.9", Page1);

// clang-format off
const RunLine Page2Lines[] = {
    {425, 123, BlackText, {{RunFont::Body, "Решение:", GivenBlue}, {RunFont::Body, " На плоскость проекций, парал-"}}},
    {425, 143, BlackText, {{RunFont::Body, "лельную прямой"}, {RunFont::Italic, " a", LineColour, -2},
                           {RunFont::Body, ", сторона AB проецируется"}}},
    {425, 163, BlackText, {{RunFont::Body, "в натуральную величину; на эту плоскость"}}},
    {425, 183, BlackText, {{RunFont::Body, "без искажения проецируется и прямой"}}},
    {425, 203, BlackText, {{RunFont::Body, "угол между AB и AC. Это позволяет"}}},
    {425, 223, BlackText, {{RunFont::Body, "построить основание ABCD."}}},
    {445, 243, BlackText, {{RunFont::Body, "Затем восставим перпендикуляр к плос-"}}},
    {425, 263, BlackText, {{RunFont::Body, "кости ABCD и отложим на нём длину AB;"}}},
    {425, 283, BlackText, {{RunFont::Body, "по параллельности рёбер достроим куб."}}},
};
// clang-format on
constexpr RunFonts Page2Runs = {.italic = 24, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .flow = Page2Lines,
                               .flowFonts = Page2Runs};
MORLIN_PAGE("14.9", Page2);

const TextLine Page3Number[] = {{430, 309, "1)"}};
// clang-format off
const RunLine Page3Lines[] = {
    {453, 309, BlackText, {{RunFont::Body, "Выберем новую горизонтальную плос-"}}},
    {453, 329, BlackText, {{RunFont::Body, "кость проекций, параллельную прямой"},
                           {RunFont::Italic, " a", LineColour, -2}, {RunFont::Body, ":"}}},
};
// clang-format on
constexpr RunFonts Page3Runs = {.italic = 24, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page3Number,
                               .headingColour = GivenBlue,
                               .flow = Page3Lines,
                               .flowFonts = Page3Runs};
MORLIN_PAGE("14.9", Page3);
// The chain X̄ ∥ a' ⇒ ā' ⇒ ĀC̄ ⇒ C'', C': its bars over X, the second a'
// and AC.
const char Page3Axis[] = "X  | |";
const char Page3Chain[] = "a'  =>  a'  =>  AC  =>  C'', C'";

const TextLine Page4Number[] = {{430, 379, "2)"}};
// clang-format off
const RunLine Page4Lines[] = {
    {453, 379, BlackText, {{RunFont::Body, "Найдём длину ребра куба и отметим"}}},
    {453, 399, BlackText, {{RunFont::Body, "точку B на прямой"}, {RunFont::Italic, " a", LineColour, -2},
                           {RunFont::Body, ", что даёт ABCD."}}},
};
// clang-format on
constexpr RunFonts Page4Runs = {.italic = 24, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page4Number,
                               .headingColour = GivenBlue,
                               .flow = Page4Lines,
                               .flowFonts = Page4Runs};
MORLIN_PAGE("14.9", Page4);

const TextLine Page5Number[] = {{430, 425, "3)"}};
const TextLine Page5Lines[] = {
    {453, 425, "Из точки A восставим перпендикуляр"},
    {453, 445, "к плоскости ABCD, используя её"},
    {453, 465, "фронталь и горизонталь, и отложим"},
    {453, 485, "на нём длину AB."},
};
const PageDescription Page5 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .colourAfter = BlackText,
                               .heading = Page5Number,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.9", Page5);

const TextLine Page6Number[] = {{430, 511, "4)"}};
const TextLine Page6Lines[] = {
    {453, 511, "Достроим куб, используя сохранение"},
    {453, 531, "параллельности на плоскостях проекций."},
};
const PageDescription Page6 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .colourAfter = BlackText,
                               .heading = Page6Number,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.9", Page6);

// ---------------------------------------------------------------- drawing
const Drawing h(DevicePixels);          // horizontal view, new horizontal view
const Drawing f(DevicePixels, tx, tz);  // frontal view, points on X̄

// The first end of the axis X̄ as drawn.
Pt XbarStart;

// The corners of the red right-angle sign that PerpendicularAtA draws at
// P, legs along k and -1/k, all corners the larger-x roots; its dot midway
// between the first two.
RightAngleCorners RedSignCorners(Pt p, double k, double s) {
    const Pt q1 = PointAlong(p, k, Sy(s), LargerX);
    const Pt q2 = PointAlong(p, -1 / k, Sy(s), LargerX);
    const Pt q3 = PointAlong(q2, k, Sy(s), LargerX);
    return {q1, q3, q2, Midpoint(q1, q2)};
}

void Bases() {
    DrawPolygon(&BaseCorners[0], 4);
    DrawPolygon(&BaseCorners[4], 4);
}
// The top vertices C₁, D₁, B₁ by the move A → A₁.
void MoveByAA1(CheckedArray<double, 200>& ys) {
    const double dx = tx[A1] - tx[A], dy = ys[A1] - ys[A];
    const int from[] = {C, D, B};
    for (int k = 0; k < 3; ++k) {
        tx[C1 + k] = tx[from[k]] + dx;
        ys[C1 + k] = ys[from[k]] + dy;
    }
}
void HiddenFrontal() {
    f.Line(A, A1);
    f.Line(A1, C1);
    f.Line(A1, B1);
}
void HiddenHorizontal() {
    h.Line(C, C1);
    h.Line(A, C);
    h.Line(C, D);
}

void Given() {
    SetCaption("    14.9  Достроить  куб");
    OriginY = Sy(343);
    OriginX = Sx(380);
    StoreAxisPoint(LineAEnd, 45, 239, 78);
    StoreAxisPoint(A, 135, 93, 0);
    StoreAxisPoint(C, 229, 80, 0);
    FrontSlopeA = f.Slope(LineAEnd, A);
    PlanSlopeA = h.Slope(LineAEnd, A);
    FrontSlopeAC = f.Slope(C, A);
    ProjectionAxis(OriginX);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {f.At(A), h.At(A), f.At(C)}, FloatScaled{3});
    f.Line(A, LineAEnd);
    h.Line(A, LineAEnd);
    f.Line(ThickPen(DarkBlue), A, C);
    SelectTextColour(BlackText);
    Labels(FloatScaled{21}, Italic,
           {LabelNear(f.At(A), -30, -12, "A''"), LabelNear(f.At(C), 8, -3, "C ''"), LabelNear(h.At(A), -12, 7, "A'"),
            LabelNear(Midpoint(h.At(LineAEnd), h.At(A)), -10, -20, "a'"),
            LabelNear(Midpoint(f.At(LineAEnd), f.At(A)), 15, 0, "a''")});
    Text14_9Page1();
}

void MethodOfSolution() { Text14_9Page2(); }

// The new axis X̄ parallel to a''.
void NewAxisParallelToA() {
    f.Set(LineAEndOnXbar, PointAlong(f.At(LineAEnd), -1 / FrontSlopeA, Sy(110), LargerX));
    f.Set(AOnXbar, Meet(f.At(LineAEndOnXbar), FrontSlopeA, f.At(A), -1 / FrontSlopeA));
    f.Set(COnXbar, Meet(f.At(LineAEndOnXbar), FrontSlopeA, f.At(C), -1 / FrontSlopeA));
    XbarStart = PointAlong(f.At(LineAEndOnXbar), FrontSlopeA, Sy(40), SmallerX);
    const Pt end = PointAlong(f.At(COnXbar), FrontSlopeA, Sy(90), LargerX);
    Line(ThinPen(Black), XbarStart, end);
    Labels(FloatScaled{22}, Regular, {LabelNear(end, 5, -20, "X")});
    LabelBar(end, 5, 20, -20);
    Text14_9Page3();
}

// ā': the new projections of a's end and of A, each as far from X̄ as from X.
void NewViewOfLineA() {
    h.Set(LineAEndNew, PointAlong(f.At(LineAEndOnXbar), -1 / FrontSlopeA, ty[LineAEnd] - OriginY, LargerX));
    h.Set(ANew, PointAlong(f.At(AOnXbar), -1 / FrontSlopeA, ty[A] - OriginY, LargerX));
    Select(ThinPen(Green));
    Path({Pt{tx[LineAEnd], OriginY}, f.At(LineAEnd), f.At(LineAEndOnXbar)});
    Path({Pt{tx[A], OriginY}, f.At(A), f.At(AOnXbar)});
    Select(ThinPen(Magenta));
    Line(Pt{tx[LineAEnd], OriginY}, h.At(LineAEnd));
    Line(f.At(LineAEndOnXbar), h.At(LineAEndNew));
    h.Line(ThinPen(DarkBlue), LineAEndNew, ANew);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.At(ANew)}, FloatScaled{3});
    Labels(FloatScaled{21}, Italic,
           {LabelNear(h.At(LineAEndNew), 20, 60, "a'"), LabelNear(h.At(ANew), -26, -11, "A'")});
    LabelBar(h.At(LineAEndNew), 20, 35, 60);
    LabelBar(h.At(ANew), -25, -11, -10);
}

// C̄': the right angle at Ā' is kept in the new view.
void RightAngleInNewView() {
    SlopeANew = h.Slope(ANew, LineAEndNew);
    h.Set(CNew, Meet(f.At(C), -1 / FrontSlopeA, h.At(ANew), -1 / SlopeANew));
    RightAngleSign(CornersOnRoots(h.At(ANew), -1 / SlopeANew, SlopeANew, 15, {LargerX, SmallerX, SmallerX}), Sy(2));
    Line(ThinPen(Green), f.At(C), h.At(CNew));
    h.Line(ThickPen(DarkBlue), ANew, CNew);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {h.At(CNew)}, FloatScaled{3});
    Labels(FloatScaled{21}, Italic, {LabelNear(h.At(CNew), -20, -24, "C '")});
    LabelBar(h.At(CNew), -20, 0, -24);
}

// C' from its distance to X̄.
void PlanOfC() {
    CNewFromXbar = Distance(h.At(CNew), f.At(COnXbar));
    ty[C] = OriginY + CNewFromXbar;
    PlanSlopeAC = h.Slope(A, C);
    Line(ThinPen(White), f.At(C), h.At(CNew));
    Select(ThinPen(Magenta));
    Line(h.At(CNew), f.At(COnXbar));
    Line(h.At(C), Pt{tx[C], OriginY});
    Select(ThinPen(Green));
    Line(f.At(C), Pt{tx[C], OriginY});
    Line(f.At(C), f.At(COnXbar));
    h.Line(ThickPen(DarkBlue), A, C);
    Labels(FloatScaled{21}, Italic, {LabelNear(h.At(C), 5, -5, "C '")});
}

void NewViewLinksErased() {
    Select(ThinPen(White));
    Line(h.At(CNew), f.At(COnXbar));
    Line(h.At(C), Pt{tx[C], OriginY});
    Line(f.At(C), Pt{tx[C], OriginY});
    Line(f.At(C), h.At(CNew));
    Path({Pt{tx[LineAEnd], OriginY}, f.At(LineAEnd), f.At(LineAEndOnXbar)});
    Path({Pt{tx[A], OriginY}, f.At(A), f.At(AOnXbar)});
    Line(Pt{tx[LineAEnd], OriginY}, h.At(LineAEnd));
    Line(f.At(LineAEndOnXbar), h.At(LineAEndNew));
}

// |AC|: A''C'' turned onto the direction of a''.
void TrueLengthOfAC() {
    FrontAC = Distance(f.At(A), f.At(C));
    f.Set(CTurned, PointAlong(f.At(A), FrontSlopeA, FrontAC, LargerX));
    h.Set(CTurnedNew, Meet(h.At(CNew), FrontSlopeA, f.At(CTurned), -1 / FrontSlopeA));
    EdgeLength = Distance(h.At(ANew), h.At(CTurnedNew));
    SlopeToCTurnedNew = Slope(f.At(AOnXbar), h.At(CTurnedNew));
    h.Set(BNew, PointAlong(f.At(AOnXbar), SlopeANew, EdgeLength, SmallerX));
    h.Set(ACLabelAt, Midpoint(h.At(ANew), h.At(CTurnedNew)));
    Select(ThinPen(Magenta));
    DrawCircleArcBetweenSlopes(tx[A], tz[A], FrontAC, FrontSlopeA, FrontSlopeAC, FirstToFirst);
    Line(h.At(CNew), h.At(CTurnedNew));
    Line(ThinPen(Green), f.At(CTurned), h.At(CTurnedNew));
    Select(ThickPen(Red));
    Line(f.At(A), f.At(CTurned));
    Line(f.At(AOnXbar), h.At(CTurnedNew));
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(CTurned), h.At(CTurnedNew)}, FloatScaled{3});
    Labels(FloatScaled{21}, Italic,
           {LabelNear(h.At(ACLabelAt), -18, 5, "| AC |"), LabelNear(f.At(CTurned), -35, -7, "C ''"),
            LabelNear(h.At(CTurnedNew), -8, 9, "C '")});
    LabelBar(f.At(CTurned), -35, -10, -6);
    LabelBar(f.At(CTurned), -35, -10, -9);
    LabelBar(h.At(CTurnedNew), -7, 12, 10);
    LabelBar(h.At(CTurnedNew), -7, 12, 7);
    Text14_9Page4();
}

// |AB| = |AC| laid off on ā', and the edge length shown in the column.
void EdgeLaidOffOnA() {
    Select(ThinPen(DarkGreen));
    DrawCircleArcBetweenSlopes(tx[AOnXbar], tz[AOnXbar], EdgeLength, SlopeToCTurnedNew, SlopeANew, FirstToSecond);
    Select(ThickPen(Red));
    Line(f.At(AOnXbar), h.At(BNew));
    const Pt a = {Sx(530), Sy(15)}, b = {Sx(530) + EdgeLength, Sy(15)};
    Line(a, b);
    Line(MovedBy(a, 0, -5), MovedBy(a, 0, 5));
    Line(MovedBy(b, 0, -5), MovedBy(b, 0, 5));
    Dots(ThinPen(Red), ColorBrush(Red), {MovedBy(h.At(BNew), 0, 1)}, FloatScaled{3});
    Labels(FloatScaled{21}, Italic,
           {LabelNear(f.At(AOnXbar), 0, -70, "| AB |"), LabelNear(a, 60, 5, "| AB |"),
            LabelNear(h.At(BNew), 4, -22, "B'")});
    LabelBar(h.At(BNew), 5, 18, -22);
}

void FrontOfB() {
    f.Set(B, Meet(f.At(A), FrontSlopeA, h.At(BNew), -1 / FrontSlopeA));
    PointAtX(h, B, A, PlanSlopeA, tx[B]);
    Line(ThinPen(Green), h.At(BNew), f.At(B));
    f.Line(ThickPen(Red), A, B);
    Dots(ThinPen(Red), ColorBrush(Red), {MovedBy(f.At(B), 0, 1)}, FloatScaled{3});
    Labels(FloatScaled{21}, Italic, {LabelNear(f.At(B), -3, -24, "B''")});
}

void PlanOfB() {
    Line(ThinPen(Green), f.At(B), h.At(B));
    h.Line(ThickPen(Red), A, B);
    Dots(ThinPen(Red), ColorBrush(Red), {MovedBy(h.At(B), 0, 1)}, FloatScaled{3});
    Labels(FloatScaled{21}, Italic, {LabelNear(h.At(B), -21, -16, "B'")});
}

void FrontOfD() {
    f.Set(D, Meet(f.At(B), FrontSlopeAC, f.At(C), FrontSlopeA));
    f.Path(ThickPen(DarkBlue), {B, D, C});
    Labels(FloatScaled{21}, Italic, {LabelNear(f.At(D), -5, -22, "D ''")});
}

void PlanOfD() {
    ty[D] = Meet(h.At(B), PlanSlopeAC, h.At(C), PlanSlopeA).y;
    h.Path(ThickPen(DarkBlue), {B, D, C});
    Labels(FloatScaled{21}, Italic, {LabelNear(h.At(D), 8, -5, "D '")});
}

// The base alone.
void BaseAlone() {
    const int corners[] = {B, D, C, A};
    for (int k = 0; k < 4; ++k) {
        BaseCorners[k] = {Trunc(tx[corners[k]]), Trunc(ty[corners[k]])};
        BaseCorners[k + 4] = {Trunc(tx[corners[k]]), Trunc(tz[corners[k]])};
    }
    WhiteRectPx(0, 0, OriginX + Sx(40), ScreenHeight);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    Bases();
    ProjectionAxis(OriginX, ThickPen(Black));
    Labels(FloatScaled{22}, Regular, {{Sx(8), OriginY + Sy(4), 0, 0, "X"}});
    Labels(FloatScaled{21}, Italic,
           {LabelNear(f.At(A), -30, -12, "A''"), LabelNear(h.At(A), -12, 7, "A'"), LabelNear(h.At(C), 5, -5, "C '"),
            LabelNear(f.At(B), -3, -24, "B''"), LabelNear(h.At(B), -21, -16, "B'"), LabelNear(h.At(D), 8, -5, "D '"),
            LabelNear(f.At(D), -5, -22, "D ''")});
    Labels(FloatScaled{20}, Italic, {LabelNear(f.At(C), -18, 2, "C ''")});
    Text14_9Page5();
}

// The frontal f of the base through B: f' parallel to X.
void PlanOfFrontalF() {
    tx[One] = tx[A] + (ty[B] - ty[A]) / PlanSlopeAC;
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Line(h.At(B), {tx[C] + Sx(50), ty[B]});
    Dot(tx[One], ty[B], FloatScaled{3});
    Labels(FloatScaled{21}, Italic, {{tx[C] + Sx(35), ty[B] + Sy(4), 0, 0, "f '"}});
    Labels(FloatScaled{16}, Regular, {{tx[One], ty[B], 5, -19, "1'"}});
}

void FrontOfFrontalF() {
    PointAtX(f, One, A, FrontSlopeAC, tx[One]);
    FrontSlopeF = f.Slope(B, One);
    f.Set(FFrontEnd, tx[One] + Sx(30), tz[One] + Sx(30) * FrontSlopeF);
    f.Set(FLeaderAt, 0.6 * tx[B] + 0.4 * tx[FFrontEnd], 0.6 * tz[B] + 0.4 * tz[FFrontEnd]);
    Line(ThinPen(Green), {tx[One], ty[B]}, f.At(One));
    f.Line(ThinPen(Red), B, FFrontEnd);
    f.Dots({One}, FloatScaled{3});
    const Pt l = f.At(FLeaderAt);
    Path(ThinPen(Black), {l, MovedBy(l, -45, 30), MovedBy(l, -70, 30)});
    Labels(FloatScaled{21}, Italic, {LabelNear(l, -60, 7, "f ''")});
    Labels(FloatScaled{16}, Regular, {LabelNear(f.At(One), -19, 3, "1''")});
}

// The horizontal h of the base through A: h'' parallel to X.
void FrontOfHorizontalH() {
    tx[Two] = tx[C] + (tz[A] - tz[C]) / FrontSlopeA;
    Select(ThinPen(Red));
    Line(f.At(A), {tx[C] + Sx(110), tz[A]});
    Dot(tx[Two], tz[A], FloatScaled{3});
    Labels(FloatScaled{21}, Italic, {{tx[C] + Sx(90), tz[A] - Sy(20), 0, 0, "h''"}});
    Labels(FloatScaled{16}, Regular, {{tx[Two], tz[A], 3, -19, "2''"}});
}

void PlanOfHorizontalH() {
    PointAtX(h, Two, C, PlanSlopeA, tx[Two]);
    PlanSlopeH = h.Slope(A, Two);
    h.Set(HPlanEnd, tx[Two] + Sx(40), ty[Two] + Sx(40) * PlanSlopeH);
    Select(ThinPen(Green));
    Line({tx[Two], tz[A]}, {tx[Two], tz[A] + Sy(17)});
    Line({tx[Two], tz[A] + Sy(34)}, h.At(Two));
    h.Line(ThinPen(Red), A, HPlanEnd);
    Dots(ThinPen(Red), ColorBrush(Red), {MovedBy(h.At(Two), 0, 1)}, FloatScaled{3});
    Labels(FloatScaled{21}, Italic, {LabelNear(h.At(HPlanEnd), 0, -27, "h'")});
    Labels(FloatScaled{16}, Regular, {LabelNear(h.At(Two), -17, -8, "2'")});
}

// The perpendicular at A: its projections perpendicular to f'' and h'.
void PerpendicularAtA() {
    h.Set(NormalPlanEnd, PointAlong(h.At(A), -1 / PlanSlopeH, Sy(200), LargerX));
    f.Set(NormalFrontEnd, PointAlong(f.At(A), -1 / FrontSlopeF, Sy(200), LargerX));
    const Pt a = h.At(A);
    Select(ThickPen(White));
    Line(a, MovedBy(a, 15, 0));
    Line(a, {a.x + Sx(8), a.y + Sy(7 * PlanSlopeH)});
    Line(ThinPen(Grey), a, MovedBy(a, 15, 0));
    h.Line(ThinPen(Red), A, Two);
    const Pt foot = Meet(f.At(One), FrontSlopeF, f.At(A), -1 / FrontSlopeF);
    RightAngleSign(RedSignCorners(foot, FrontSlopeF, 13), 2 * ScaleY, ThinPen(Red), ColorBrush(Red));
    RightAngleSign(RedSignCorners(a, PlanSlopeH, 15), 2 * ScaleY, ThinPen(Red), ColorBrush(Red));
    h.Line(ThinPen(DarkBlue), A, NormalPlanEnd);
    f.Line(A, NormalFrontEnd);
}

// Point 3 of the perpendicular.
void PointThreeOfPerpendicular() {
    f.Set(Three, PointAlong(f.At(A), -1 / FrontSlopeF, Sy(185), LargerX));
    ty[Three] = ty[A] - (tx[Three] - tx[A]) / PlanSlopeH;
    Line(ThinPen(Green), h.At(Three), f.At(Three));
    Dots(ThinPen(Red), ColorBrush(Red), {MovedBy(f.At(Three), 0, 1)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {MovedBy(h.At(Three), 0, 1)}, FloatScaled{3});
    Labels(FloatScaled{16}, Regular, {LabelNear(f.At(Three), 7, -2, "3 ''"), LabelNear(h.At(Three), 7, -2, "3 '")});
}

// The right-triangle method: the depth difference Δy as the leg.
void DepthLegOfThree() {
    DepthOfThree = OriginY - ty[Three];
    Line(ThickPen(Magenta), h.At(Three), Pt{tx[Three], OriginY});
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(tx[Three] + 7 * ScaleY), Trunc(OriginY - 30 * ScaleY), Trunc(10 * ScaleY));
    Labels(FloatScaled{21}, Italic, {{tx[Three] + Sx(24), OriginY - Sy(45), 0, 0, "y"}});
}

void RightTriangleOnPerpendicular() {
    f.Set(DepthLegEnd, PointAlong(f.At(Three), FrontSlopeF, DepthOfThree, SmallerX));
    f.Line(ThickPen(Magenta), Three, DepthLegEnd);
    f.Line(ThinPen(DarkBlue), A, DepthLegEnd);
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(tx[DepthLegEnd] + 30 * ScaleY), Trunc(tz[DepthLegEnd] + 20 * ScaleY), Trunc(10 * ScaleY));
    Labels(FloatScaled{21}, Italic, {LabelNear(f.At(DepthLegEnd), 47, 5, "y")});
}

// |AB| laid off on the true length of the perpendicular.
void EdgeOnTrueLength() {
    FrontSlopeTrueNormal = f.Slope(A, DepthLegEnd);
    f.Set(A1OnTrueLength, PointAlong(f.At(A), FrontSlopeTrueNormal, EdgeLength, LargerX));
    f.Set(TrueLengthLeaderAt, 0.1 * tx[A] + 0.9 * tx[A1OnTrueLength], 0.1 * tz[A] + 0.9 * tz[A1OnTrueLength]);
    f.Line(ThickPen(Red), A, A1OnTrueLength);
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(A1OnTrueLength)}, FloatScaled{3});
    const Pt l = f.At(TrueLengthLeaderAt);
    Path(ThinPen(Black), {l, MovedBy(l, -30, -50), MovedBy(l, -75, -50)});
    Labels(FloatScaled{21}, Italic, {LabelNear(l, -72, -73, "| AB |")});
}

void FrontOfA1() {
    f.Set(A1, Meet(f.At(A1OnTrueLength), FrontSlopeF, f.At(A), -1 / FrontSlopeF));
    ty[A1] = ty[A] - (tx[A1] - tx[A]) / PlanSlopeH;
    f.Line(ThinPen(Magenta), A1OnTrueLength, A1);
    f.Line(ThickPen(Red), A, A1);
    Dots(ThinPen(Red), ColorBrush(Red), {f.At(A1)}, FloatScaled{3});
    Labels(FloatScaled{21}, Italic, {LabelNear(f.At(A1), 5, -4, "A''")});
    Labels(FloatScaled{14}, Regular, {LabelNear(f.At(A1), 17, 6, "1")});
}

void PlanOfA1() {
    Line(ThinPen(Green), f.At(A1), h.At(A1));
    h.Line(ThickPen(Red), A, A1);
    Dots(ThinPen(Red), ColorBrush(Red), {h.At(A1)}, FloatScaled{3});
    Labels(FloatScaled{21}, Italic, {LabelNear(h.At(A1), -3, 2, "A'")});
    Labels(FloatScaled{14}, Regular, {LabelNear(h.At(A1), 10, 12, "1")});
}

void EdgeAA1() {
    Select(ThickPen(DarkBlue));
    h.Line(A, A1);
    f.Line(A, A1);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {f.At(A1), h.At(A1)}, FloatScaled{3});
}

// The base and the edge AA₁ alone, the axis moved up.
void BaseAndEdgeAA1() {
    WhiteRectPx(0, 0, tx[CTurnedNew], ScreenHeight);
    Select(ThickPen(DarkBlue));
    Select(ColorBrush(White));
    Bases();
    h.Line(A, A1);
    f.Line(A, A1);
    Line(ThinPen(Black), {0, OriginY - Sy(73)}, {OriginX, OriginY - Sy(73)});
    Labels(FloatScaled{21}, Italic,
           {LabelNear(f.At(A), -27, -8, "A''"), LabelNear(h.At(A), -16, -19, "A'"), LabelNear(f.At(A1), 3, -24, "A''"),
            LabelNear(h.At(A1), -12, 8, "A'"), LabelNear(h.At(C), -30, -8, "C '"), LabelNear(f.At(C), 10, -12, "C ''"),
            LabelNear(f.At(B), -21, -16, "B''"), LabelNear(h.At(B), -20, -15, "B'"), LabelNear(h.At(D), 8, -5, "D '"),
            LabelNear(f.At(D), -20, -22, "D ''")});
    Labels(FloatScaled{14}, Regular, {LabelNear(f.At(A1), 16, -14, "1"), LabelNear(h.At(A1), 1, 17, "1")});
    Text14_9Page6();
}

void TopCornersInPlan() {
    MoveByAA1(ty);
    Select(ThickPen(DarkBlue));
    h.Line(C, C1);
    h.Line(D, D1);
    h.Line(B, B1);
    Labels(FloatScaled{21}, Italic,
           {LabelNear(h.At(C1), 7, -10, "C '"), LabelNear(h.At(B1), 10, -9, "B'"), LabelNear(h.At(D1), 8, -5, "D '")});
    Labels(FloatScaled{14}, Regular,
           {LabelNear(h.At(C1), 21, 1, "1"), LabelNear(h.At(B1), 23, 0, "1"), LabelNear(h.At(D1), 22, 4, "1")});
}

void TopFaceInPlan() { h.Path(ThickPen(DarkBlue), {A1, C1, D1, B1, A1}); }

void TopCornersInFront() {
    MoveByAA1(tz);
    Select(ThickPen(DarkBlue));
    f.Line(C, C1);
    f.Line(D, D1);
    f.Line(B, B1);
    Labels(FloatScaled{21}, Italic,
           {LabelNear(f.At(C1), 7, -10, "C ''"), LabelNear(f.At(B1), -27, -17, "B''"),
            LabelNear(f.At(D1), 3, -20, "D ''")});
    Labels(FloatScaled{14}, Regular,
           {LabelNear(f.At(C1), 20, 0, "1"), LabelNear(f.At(B1), -13, -7, "1"), LabelNear(f.At(D1), 18, -10, "1")});
}

void TopFaceInFront() { f.Path(ThickPen(DarkBlue), {A1, C1, D1, B1, A1}); }

void HiddenFrontEdges() {
    Select(ThickPen(White));
    HiddenFrontal();
    Select(DashedPen(Blue));
    HiddenFrontal();
}

void HiddenPlanEdges() {
    Select(ThickPen(White));
    HiddenHorizontal();
    Select(DashedPen(Blue));
    HiddenHorizontal();
}

// The faces shaded, the hidden edges dashed again, every vertex named.
void ShadedCube() {
    // The faces' corners, four each: 4-7 the base in the frontal view (as
    // BaseAlone has them), the other faces in 0-3 and 8-23.
    POINT faces[24];
    auto corners = [&faces](int first, std::initializer_list<int> points, bool frontal) {
        int k = first;
        for (const int i : points) faces[k++] = {Trunc(tx[i]), Trunc(frontal ? tz[i] : ty[i])};
    };
    corners(4, {B, D, C, A}, true);
    corners(8, {C, C1, D1, D}, true);
    corners(12, {B, B1, D1, D}, true);
    corners(16, {B, B1, D1, D}, false);
    corners(20, {A1, C1, D1, B1}, false);
    corners(0, {A, A1, B1, B}, false);
    Select(ThinPen(DarkBlue));
    FillFacesTemp(0xe6e6ee, faces, {8}, 4);
    FillFacesTemp(0xdddde5, faces, {4}, 4);
    FillFacesTemp(0xf5f5fd, faces, {12, 16, 20}, 4);
    FillFacesTemp(0xededf5, faces, {0}, 4);
    Select(DashedPen(Blue));
    HiddenFrontal();
    HiddenHorizontal();
    Labels(
        FloatScaled{21}, Italic,
        {LabelNear(f.At(A), -27, -8, "A''"), LabelNear(h.At(A), -16, -19, "A'"), LabelNear(f.At(A1), 3, -24, "A''"),
         LabelNear(h.At(A1), -12, 8, "A'"), LabelNear(f.At(B), -21, -16, "B''"), LabelNear(h.At(B), -20, -15, "B'"),
         LabelNear(f.At(B1), -27, -17, "B''"), LabelNear(h.At(B1), 10, -9, "B'"), LabelNear(f.At(C), 10, -12, "C ''"),
         LabelNear(h.At(C), -30, -9, "C '"), LabelNear(f.At(C1), 7, -10, "C ''"), LabelNear(h.At(C1), 7, -10, "C '"),
         LabelNear(f.At(D), -20, -22, "D ''"), LabelNear(h.At(D), 8, -5, "D '"), LabelNear(f.At(D1), 3, -20, "D ''"),
         LabelNear(h.At(D1), 8, -5, "D '")});
    // The indices stand where TopCornersInPlan and TopCornersInFront wrote
    // them, so that one written again over its first print adds no second,
    // offset copy.
    Labels(FloatScaled{14}, Regular,
           {LabelNear(f.At(A1), 16, -14, "1"), LabelNear(h.At(A1), 1, 17, "1"), LabelNear(f.At(B1), -13, -7, "1"),
            LabelNear(h.At(B1), 23, 0, "1"), LabelNear(f.At(C1), 20, 0, "1"), LabelNear(h.At(C1), 21, 1, "1"),
            LabelNear(f.At(D1), 18, -10, "1"), LabelNear(h.At(D1), 22, 4, "1")});
}

const StepRoutine Steps[] = {Given,
                             MethodOfSolution,
                             NewAxisParallelToA,
                             NewViewOfLineA,
                             RightAngleInNewView,
                             PlanOfC,
                             NewViewLinksErased,
                             TrueLengthOfAC,
                             EdgeLaidOffOnA,
                             FrontOfB,
                             PlanOfB,
                             FrontOfD,
                             PlanOfD,
                             BaseAlone,
                             PlanOfFrontalF,
                             FrontOfFrontalF,
                             FrontOfHorizontalH,
                             PlanOfHorizontalH,
                             PerpendicularAtA,
                             PointThreeOfPerpendicular,
                             DepthLegOfThree,
                             RightTriangleOnPerpendicular,
                             EdgeOnTrueLength,
                             FrontOfA1,
                             PlanOfA1,
                             EdgeAA1,
                             BaseAndEdgeAA1,
                             TopCornersInPlan,
                             TopFaceInPlan,
                             TopCornersInFront,
                             TopFaceInFront,
                             HiddenFrontEdges,
                             HiddenPlanEdges,
                             ShadedCube};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_9Page1() { PrintPage(Page1); }

void Text14_9Page2() { PrintPage(Page2); }

// The chain after the axis sign, its bars by the measured letters.
void Text14_9Page3() {
    if (!PrintPage(Page3)) return;
    const PageFont body = PageBodyFont(Page3);
    const PageFont italic = {ScaledFontHeight(24), Times, Italic};
    const double ax = Sx(453);
    PrintPiece(body, ax, Sy(354), Page3Axis);
    const double cx = PieceAfterText(body, ax, Page3Axis, Page3Axis, italic, Page3Chain, Sy(353), 5);
    const double barY = Sy(354);
    Select(ThinPen(Black));
    const InkSpan x = TextInkN(body, ax, Page3Axis, 1);
    Line({x.left - Sx(1), barY}, {x.right + Sx(1), barY});
    const char* second = std::strstr(Page3Chain + 1, "a'");
    const std::size_t at = second - Page3Chain;
    const InkSpan before = TextInkN(italic, cx, Page3Chain, at + 1);
    const InkSpan own = TextInk(italic, 0, "a");
    Line({before.right - (own.right - own.left) - Sx(1), barY}, {before.right + Sx(1), barY});
    const std::size_t ac = std::strstr(Page3Chain, "AC") - Page3Chain;
    const InkSpan upToAC = TextInkN(italic, cx, Page3Chain, ac + 2);
    const InkSpan acInk = TextInk(italic, 0, "AC");
    Line({upToAC.right - (acInk.right - acInk.left) - Sx(1), barY}, {upToAC.right + Sx(1), barY});
}

void Text14_9Page4() { PrintPage(Page4); }

void Text14_9Page5() { PrintPage(Page5); }
void Text14_9Page6() { PrintPage(Page6); }

void Illustration14_9() { RunStep(Steps); }
