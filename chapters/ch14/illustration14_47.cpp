// 14.47: the line through A parallel to the plane Sigma(h, f) at the
// distance d from B: a tangent from A to the sphere of radius d about B.
// Pi4 (perpendicular to h) shows Sigma edge-on, the plane through A parallel
// to it and the sphere, which that plane cuts in the circle m; Pi5 (parallel
// to Sigma), laid out on a horizontal axis at the right, shows m in true
// size with the two tangents from A, carried back through Pi4.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

double D;                 // d, the radius of the sphere about B
double AToMStartAlongX2;  // from A's projector to m's first end along X2
double MRadius;           // the radius of m, from B's projector to m's end
double AToX1;             // A4 from X1: A5 from X2
double BToX1;             // B4 from X1: B5 from X2
double Touch2In4ToX1;     // the tangent point 2 on Pi4 from X1: its height
double Touch1In4ToX1;     // the same for the tangent point 1
double PlanSlopeH;        // h'
double SlopeSigma4;       // Sigma on Pi4, seen edge-on, and k4 parallel to it
double Unit;              // design units per unit of the construction

// The table: the point where h and f meet on the axis X and their ends
// drawn, A and B.  Pi4: the foot of the axis X1 on h' (a copy of h's end)
// and its ends (the far end's entry later the foot of A's projector on X1),
// A4, B's projector's foot on X1 and B4; a point of f, its foot on X1 and
// its place on Pi4, the end drawn of Sigma4 and of k4.  Pi5: A's and B's
// projectors' feet on X2 and X2's ends; the ends of m4 (the circle the plane
// of k cuts from the sphere, seen edge-on) and their feet on X2.  Pi5 laid
// out at the right: A5 (its tz keeps the y of the laid-out axis X2), the
// ends of m5's diameter parallel to X2 and its centre B5; the tangent points
// 2 and 1 there, the feet of their projectors on X2, their places on k4, the
// feet of those on X1, the points in the plan and the frontal view, and the
// ends drawn of the two tangents k.
// clang-format off
enum : int { SigmaCorner, LineFEnd, LineHEnd, A, B, X1OnH, X1Start, AOnX1, A4, BOnX1, B4,
             PointOnF, PointOnFOnX1, PointOnF4, Sigma4End, K4End, AOnX2, X2Start, X2End,
             BOnX2 = 20, M4Start, M4End, M4StartOnX2, M4EndOnX2, A5, M5Start, B5, M5End,
             Touch2In5 = 30, Touch1In5, Touch2OnX2, Touch1OnX2, Touch2In4, Touch1In4, Touch2OnX1, Touch1OnX1,
             Touch2 = 40, Touch1, K2End, K1End,
             X1End = AOnX1 };
// clang-format on

constexpr int StepCount = 17;

const Drawing H(DesignUnits);
const Drawing F(DesignUnits, tx, tz);


// clang-format off
const RunLine Page1[] = {
    {440, 10, BlackText, {{RunFont::Body, "Задача:", GivenBlue}, {RunFont::Body, " Через  точку  "}, {RunFont::Italic, "A", GivenBlue},
                          {RunFont::Body, "  провести  пря-"}}},
    {450, 30, BlackText, {{RunFont::Body, "мую,  параллельную  плоскости  "}, {RunFont::Symbol, "S (", GivenBlue}, {RunFont::Italic, "h,  f", GivenBlue},
                          {RunFont::Symbol, ")", GivenBlue}, {RunFont::Body, ","}}},
    {450, 50, BlackText, {{RunFont::Body, "удалённую  от  точки  "}, {RunFont::Italic, "B", GivenBlue}, {RunFont::Body, "  на  расстояние  "},
                          {RunFont::Italic, "d.", GivenBlue}}},
};
// clang-format on

// clang-format off
const RunLine Page2[] = {
    {482, 80, BlackText, {{RunFont::Body, "Искомая  прямая  касается  сферы"}}},
    {455, 100, BlackText, {{RunFont::Body, "радиуса  "}, {RunFont::Italic, "d"},
                           {RunFont::Body, "  с  центром  в  точке  "}, {RunFont::Italic, "B."}}},
};
// clang-format on

// clang-format off
const RunLine Page3[] = {
    {455, 130, BlackText, {{RunFont::Body, "1)  "}, {RunFont::Symbol, "P"}, {RunFont::Index2, "4"}, {RunFont::Symbol, " ^ S"}, {RunFont::Italic, "  =>"}, {RunFont::Symbol, "  S"}, {RunFont::Italic, "''"},
                           {RunFont::Bar2}, {RunFont::Italic, ","}, {RunFont::Italic, "  A''"}, {RunFont::Bar}, {RunFont::Italic, ","}, {RunFont::Italic, "  B''"}, {RunFont::Bar}, {RunFont::Italic, "  =>  "},
                           {RunFont::Italic, "k''"}, {RunFont::Bar}}},
};
// clang-format on

// clang-format off
const RunLine Page4[] = {
    {455, 160, BlackText, {{RunFont::Body, "2)  "}, {RunFont::Symbol, "P"}, {RunFont::Index2, "5"}, {RunFont::Symbol, " || S"}, {RunFont::Italic, "  =>  "}, {RunFont::Italic, "A'"}, {RunFont::Bar}, {RunFont::Italic, ","},
                           {RunFont::Italic, "  B'"}, {RunFont::Bar}, {RunFont::Italic, ","}, {RunFont::Italic, "  m'"}, {RunFont::Bar}, {RunFont::Body, "  -  параллель"}}},
    {725, 180, BlackText, {{RunFont::Body, "сферы"}}},
    {455, 210, BlackText, {{RunFont::Body, "3)  "}, {RunFont::Italic, "k'"}, {RunFont::Bar}, {RunFont::Index2, "1"}, {RunFont::Italic, ",  "}, {RunFont::Italic, "k'"}, {RunFont::Bar}, {RunFont::Index2, "2"},
                           {RunFont::Body, "  -  искомые  касательные"}}},
    {600, 230, BlackText, {{RunFont::Body, "(два варианта)"}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .rule = StatementRule(440, 77),
                                   .flow = Page1};
MORLIN_PAGE("14.47", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page2};
MORLIN_PAGE("14.47", Page2Text);

const PageDescription Page3Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page3};
MORLIN_PAGE("14.47", Page3Text);

const PageDescription Page4Text = {.height = Ch14Body, .colour = BlackText, .lines = {}, .flow = Page4};
MORLIN_PAGE("14.47", Page4Text);

// The laid-out axis X2 of Pi5: entry i there stands at (tx[i], tz[A5]).
Pt OnX2(int i) { return Dev(tx[i], tz[A5]); }
// Entry i in the view of Pi5: (tx[i], ty[i]).

void Given() {
    SetCaption("    14.47  Дистантная  параллельная  прямая");
    OriginX = 70;
    OriginY = 175;
    Unit = 2.2;
    const double s = Unit;
    tx[SigmaCorner] = OriginX;
    tz[SigmaCorner] = OriginY;
    ty[SigmaCorner] = OriginY + 40 * s;
    tx[LineFEnd] = tx[SigmaCorner] + 100 * s;
    tz[LineFEnd] = tz[SigmaCorner] - 50 * s;
    ty[LineFEnd] = ty[SigmaCorner];
    tx[LineHEnd] = tx[SigmaCorner] + 90 * s;
    ty[LineHEnd] = ty[SigmaCorner] + 50 * s;
    tx[A] = OriginX + 15 * s;
    tz[A] = OriginY - 30 * s;
    ty[A] = OriginY + 90 * s;
    tx[B] = OriginX + 70 * s;
    tz[B] = OriginY - 50 * s;
    ty[B] = OriginY + 60 * s;
    Select(ThickPen(DarkBlue));
    Path({F.At(LineFEnd), F.At(SigmaCorner), Dev(tx[LineFEnd], tz[SigmaCorner])});
    H.Path({LineHEnd, SigmaCorner, LineFEnd});
    Select(EmeraldPen);
    for (int i : {SigmaCorner, A, B}) Line(F.At(i), H.At(i));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(SigmaCorner), H.At(SigmaCorner), F.At(A), H.At(A), F.At(B), H.At(B)},
         FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{F.X(A), F.Y(A), -25, -12, "A''"},
            {H.X(A), H.Y(A), -20, -12, "A'"},
            {F.X(B), F.Y(B), 9, -12, "B''"},
            {H.X(B), H.Y(B), 9, -18, "B'"},
            {F.X(LineFEnd), F.Y(LineFEnd), 9, -12, "f ''"},
            {H.X(LineFEnd), H.Y(SigmaCorner), 12, -15, "f '"},
            {H.X(LineFEnd), F.Y(SigmaCorner), 9, -22, "h''"},
            {H.X(SigmaCorner), H.Y(SigmaCorner), 70, 17, "h'"}});
    Text14_47Page1();
}

void Idea() { Text14_47Page2(); }

void NewAxisX1() {
    PlanSlopeH = H.Slope(SigmaCorner, LineHEnd);
    H.Set(X1OnH, H.Stored(LineHEnd));
    const Crossings x1StartAndEnd = PointsAlong({tx[X1OnH], ty[X1OnH]}, -1 / PlanSlopeH, 130);
    H.Set(X1Start, x1StartAndEnd.a);
    H.Set(X1End, x1StartAndEnd.b);
    Select(ThinPen(Black));
    Line(Dev(10, tz[SigmaCorner]), F.At(SigmaCorner));
    Line(Dev(tx[LineFEnd], tz[SigmaCorner]), Dev(tx[LineFEnd] + 30, tz[SigmaCorner]));
    H.Line(X1Start, X1End);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(SigmaCorner)}, FloatScaled{3});
    Labels(20, Times, Regular, {{Sx(10), F.Y(SigmaCorner), 0, -22, "X"}, {H.X(X1Start), H.Y(X1Start), -25, -12, "X"}});
    H.Labels(15, Times, Regular, {{X1Start, -12, -2, "1"}});
    Text14_47Page3();
}

// Entry foot := where the link line of entry from (parallel to h') meets
// X1; entry into := the point on Pi4 at the height above the axis.
void OnPi4(int foot, int into, int from, double height) {
    H.Meet(foot, from, PlanSlopeH, X1OnH, -1 / PlanSlopeH);
    PointAlong(H, into, foot, PlanSlopeH, height, LargerX);
}

void ImagesOfABOnPi4() {
    OnPi4(AOnX1, A4, A, tz[SigmaCorner] - tz[A]);
    OnPi4(BOnX1, B4, B, tz[SigmaCorner] - tz[B]);
    Select(EmeraldPen);
    H.Line(A, A4);
    H.Line(B, B4);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(A), H.At(B), H.At(A4), H.At(B4)}, FloatScaled{3});
    LabelBar(H.At(A4), -25, -6, 3);
    LabelBar(H.At(B4), 8, 27, -12);
    H.Labels(20, Times, Italic, {{A4, -25, 3, "A''"}, {B4, 8, -12, "B''"}});
}

void PlaneEdgeOnPi4() {
    tx[PointOnF] = 0.9 * tx[LineFEnd] + 0.1 * tx[SigmaCorner];
    tz[PointOnF] = 0.9 * tz[LineFEnd] + 0.1 * tz[SigmaCorner];
    ty[PointOnF] = ty[SigmaCorner];
    OnPi4(PointOnFOnX1, PointOnF4, PointOnF, tz[SigmaCorner] - tz[PointOnF]);
    H.Set(Sigma4End, 1.8 * tx[PointOnF4] - 0.8 * tx[X1OnH], 1.8 * ty[PointOnF4] - 0.8 * ty[X1OnH]);
    Path(EmeraldPen, {F.At(PointOnF), H.At(PointOnF), H.At(PointOnF4)});
    H.Line(ThickPen(DarkBlue), X1OnH, Sigma4End);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(PointOnF), H.At(PointOnF), H.At(X1OnH), H.At(PointOnF4)}, FloatScaled{3});
    LabelBar(H.At(Sigma4End), -20, 1, 10);
    H.Labels(20, Times, Italic, {{Sigma4End, -7, 10, "''"}});
    H.Labels(22, Symbol, Regular, {{Sigma4End, -20, 10, "S"}});
}

void ParallelPlaneOnPi4() {
    SlopeSigma4 = H.Slope(X1OnH, PointOnF4);
    PointAlong(H, K4End, A4, SlopeSigma4, 200, LargerX);
    H.Line(ThickPen(Teal), A4, K4End);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(A4)}, FloatScaled{3});
    LabelBar(H.At(K4End), -7, 10, 10);
    H.Labels(20, Times, Italic, {{K4End, -7, 10, "k''"}});
}

void DistanceD() {
    D = 32 * Unit;
    Select(ThickPen(Purple));
    DrawArc(CurveBox::AboutDevice(Dev(H.Stored(B4)), Sx(D), Sy(D)), Dev({tx[B4], ty[B4] + D}),
            Dev({tx[B4], ty[B4] + D}));
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    const Pt tip = Dev(tx[B4] + D, ty[B4]);
    Line(tip, Dev(tx[B4] + D + 40, ty[B4]));
    DrawArrowHead(tip.x, tip.y, 0.01, 12 * Sy(), 1, 2);
    Labels(20, Times, Italic, {{tip.x, tip.y, 20, -22, "d"}});
}

void NewAxisX2() {
    PointAlong(H, AOnX2, A4, -1 / SlopeSigma4, 40, LargerX);
    PointAlong(H, X2Start, AOnX2, SlopeSigma4, 50, SmallerX);
    PointAlong(H, X2End, AOnX2, SlopeSigma4, 220, LargerX);
    H.Line(ThinPen(Black), X2Start, X2End);
    H.Labels(20, Times, Regular, {{X2Start, -25, -12, "X"}});
    H.Labels(15, Times, Regular, {{X2Start, -12, -2, "2"}});
    Text14_47Page4();
}

void FeetOnX2() {
    H.Meet(BOnX2, B4, -1 / SlopeSigma4, AOnX2, SlopeSigma4);
    const Crossings m4StartAndEnd = IntersectLineCircle({tx[B4], ty[B4]}, D, {tx[A4], ty[A4]}, SlopeSigma4);
    H.Set(M4Start, m4StartAndEnd.a);
    H.Set(M4End, m4StartAndEnd.b);
    H.Meet(M4StartOnX2, M4Start, -1 / SlopeSigma4, AOnX2, SlopeSigma4);
    H.Meet(M4EndOnX2, M4End, -1 / SlopeSigma4, AOnX2, SlopeSigma4);
    Select(EmeraldPen);
    H.Line(B4, BOnX2);
    H.Line(A4, AOnX2);
    H.Line(M4Start, M4StartOnX2);
    H.Line(M4End, M4EndOnX2);
    Dots(ThinPen(DarkGreen), ColorBrush(DarkGreen), {H.At(AOnX2), H.At(BOnX2), H.At(M4StartOnX2), H.At(M4EndOnX2)},
         FloatScaled{2});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {H.At(A4), H.At(B4)}, FloatScaled{3});
}

void AxisOnPi5() {
    tx[A5] = 600;
    tz[A5] = 280;
    AToMStartAlongX2 = Distance(H, AOnX2, M4StartOnX2);
    tx[M5Start] = tx[A5] + AToMStartAlongX2;
    MRadius = Distance(H, BOnX2, M4StartOnX2);
    tx[B5] = tx[M5Start] + MRadius;
    tx[M5End] = tx[B5] + MRadius;
    Line(ThinPen(Black), Dev(tx[A5] - 50, tz[A5]), {ScreenWidth - Sx(10), Sy(tz[A5])});
    Dots(ThinPen(DarkGreen), ColorBrush(DarkGreen), {OnX2(A5), OnX2(M5Start), OnX2(B5), OnX2(M5End)}, FloatScaled{2});
    Labels(20, Times, Regular, {{OnX2(A5).x, OnX2(A5).y, -45, 3, "X"}});
    Labels(15, Times, Regular, {{OnX2(A5).x, OnX2(A5).y, -32, 13, "2"}});
}

void ImagesOnPi5() {
    AToX1 = Distance(H, AOnX1, A);
    ty[A5] = tz[A5] + AToX1;
    BToX1 = Distance(H, BOnX1, B);
    ty[M5End] = ty[B5] = ty[M5Start] = tz[A5] + BToX1;
    Select(EmeraldPen);
    Line(OnX2(A5), H.At(A5));
    for (int i : {M5Start, B5, M5End}) Line(OnX2(i), Dev(tx[i], ty[M5Start]));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {H.At(A5), H.At(B5)}, FloatScaled{3});
    Select(ThickPen(Olive));
    DrawArc(CurveBox::AboutDevice(Dev(H.Stored(B5)), Sx(MRadius), Sy(MRadius)), Dev({tx[B5], ty[B5] + MRadius}),
            Dev({tx[B5], ty[B5] + MRadius}));
    H.Line(M4Start, M4End);
    LabelBar(H.At(A5), -7, 10, 10);
    LabelBar(H.At(B5), -7, 10, 10);
    LabelBar(H.At(B5), 49, 64, 15);
    H.Labels(20, Times, Italic, {{A5, -7, 10, "A'"}, {B5, -7, 10, "B'"}, {B5, 48, 15, "m'"}});
}

void TangentsOnPi5() {
    const Crossings contact = EllipseTangentsFromPoint(tx[B5], ty[B5], MRadius, MRadius, tx[A5], ty[A5]);
    H.Set(Touch2In5, contact.a);
    H.Set(Touch1In5, contact.b);
    Select(ThickPen(Teal));
    H.Line(A5, Touch2In5);
    H.Line(A5, Touch1In5);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(A5)}, FloatScaled{3});
    Dots(ThinPen(Red), NoBrush, {H.At(Touch2In5), H.At(Touch1In5)}, FloatScaled{3});
    LabelBar(H.At(Touch2In5), -5, 6, 8);
    LabelBar(H.At(Touch1In5), 5, 15, 5);
    LabelBar(H.At(A5), 60, 74, -18);
    LabelBar(H.At(A5), 19, 33, -81);
    H.Labels(20, Times, Italic, {{A5, 60, -18, "k'"}, {A5, 19, -81, "k'"}});
    H.Labels(15, Times, Regular, {{A5, 70, -8, "2"}, {A5, 28, -71, "1"}});
    H.Labels(16, Times, Regular, {{Touch2In5, -4, 8, "2'"}, {Touch1In5, 5, 5, "1'"}});
}

void ContactsOnX2() {
    PointAlong(H, Touch2OnX2, AOnX2, SlopeSigma4, tx[Touch2In5] - tx[A5], LargerX);
    PointAlong(H, Touch1OnX2, AOnX2, SlopeSigma4, tx[Touch1In5] - tx[A5], LargerX);
    Select(EmeraldPen);
    Line(H.At(Touch2In5), OnX2(Touch2In5));
    Line(H.At(Touch1In5), OnX2(Touch1In5));
    Dots(ThinPen(Red), NoBrush, {H.At(Touch2In5), H.At(Touch1In5)}, FloatScaled{3});
    Dots(ThinPen(Red), ColorBrush(Red), {OnX2(Touch2In5), OnX2(Touch1In5), H.At(Touch2OnX2), H.At(Touch1OnX2)},
         FloatScaled{2});
}

void ContactsOnPi4() {
    PointAlong(H, Touch2In4, A4, SlopeSigma4, tx[Touch2In5] - tx[A5], LargerX);
    PointAlong(H, Touch1In4, A4, SlopeSigma4, tx[Touch1In5] - tx[A5], LargerX);
    Select(EmeraldPen);
    H.Line(Touch1OnX2, Touch1In4);
    H.Line(Touch2OnX2, Touch2In4);
    Dots(ThinPen(Red), NoBrush, {H.At(Touch2OnX2), H.At(Touch1OnX2)}, FloatScaled{2});
    Dots(ThinPen(Red), ColorBrush(White), {H.At(Touch2In4), H.At(Touch1In4)}, FloatScaled{3});
    LabelBar(H.At(Touch2In4), -4, 10, -20);
    LabelBar(H.At(Touch1In4), -4, 10, -20);
    H.Labels(16, Times, Regular, {{Touch2In4, -4, -20, "2''"}, {Touch1In4, -4, -20, "1''"}});
}

void ContactsOnX1() {
    H.Meet(Touch2OnX1, Touch2In4, PlanSlopeH, X1OnH, -1 / PlanSlopeH);
    H.Meet(Touch1OnX1, Touch1In4, PlanSlopeH, X1OnH, -1 / PlanSlopeH);
    PointAlong(H, Touch2, Touch2OnX1, PlanSlopeH, ty[Touch2In5] - tz[A5], SmallerX);
    PointAlong(H, Touch1, Touch1OnX1, PlanSlopeH, ty[Touch1In5] - tz[A5], SmallerX);
    Select(EmeraldPen);
    H.Line(Touch2In4, Touch2);
    H.Line(Touch1In4, Touch1);
    Dots(ThinPen(Red), NoBrush, {H.At(Touch2In4), H.At(Touch1In4), H.At(Touch2), H.At(Touch1)}, FloatScaled{3});
    H.Labels(16, Times, Regular, {{Touch2, -14, -14, "2'"}, {Touch1, -4, 5, "1'"}});
}

void ContactsFront() {
    Touch2In4ToX1 = Distance(H, Touch2In4, Touch2OnX1);
    Touch1In4ToX1 = Distance(H, Touch1In4, Touch1OnX1);
    tz[Touch2] = tz[SigmaCorner] - Touch2In4ToX1;
    tz[Touch1] = tz[SigmaCorner] - Touch1In4ToX1;
    Select(EmeraldPen);
    Line(H.At(Touch2), F.At(Touch2));
    Line(H.At(Touch1), F.At(Touch1));
    Dots(ThinPen(Red), NoBrush, {F.At(Touch2), F.At(Touch1), H.At(Touch2), H.At(Touch1)}, FloatScaled{3});
    Labels(16, Times, Regular, {{F.X(Touch2), F.Y(Touch2), 6, 3, "2''"}, {F.X(Touch1), F.Y(Touch1), -4, -20, "1''"}});
}

void Solutions() {
    Lerp(F, K2End, A, Touch2, 1.15);
    Lerp(H, K2End, A, Touch2, 1.15);
    Lerp(F, K1End, A, Touch1, 1.25);
    Lerp(H, K1End, A, Touch1, 1.25);
    Select(ThickPen(Teal));
    F.Line(A, K2End);
    F.Line(A, K1End);
    H.Line(A, K2End);
    H.Line(A, K1End);
    Dots(ThinPen(Red), NoBrush, {F.At(Touch2), F.At(Touch1), H.At(Touch2), H.At(Touch1)}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(A), H.At(A)}, FloatScaled{3});
    Labels(20, Times, Italic,
           {{H.X(A), H.Y(A), 50, 3, "k'"},
            {H.X(A), H.Y(A), 40, -35, "k'"},
            {F.X(A), F.Y(A), 40, -17, "k''"},
            {F.X(A), F.Y(A), 20, -78, "k''"}});
    Labels(15, Times, Regular,
           {{H.X(A), H.Y(A), 59, 13, "1"},
            {H.X(A), H.Y(A), 49, -25, "2"},
            {F.X(A), F.Y(A), 49, -7, "1"},
            {F.X(A), F.Y(A), 29, -68, "2"}});
}

// clang-format off
const StepRoutine Steps[] = {Given,  Idea,  NewAxisX1,  ImagesOfABOnPi4,  PlaneEdgeOnPi4,  ParallelPlaneOnPi4,  DistanceD,  NewAxisX2, FeetOnX2,
                             AxisOnPi5, ImagesOnPi5, TangentsOnPi5, ContactsOnX2, ContactsOnPi4, ContactsOnX1, ContactsFront, Solutions};
// clang-format on
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

const double& DistanceD14_47 = D;

void Text14_47Page1() { PrintPage(Page1Text); }
void Text14_47Page2() { PrintPage(Page2Text); }
void Text14_47Page3() { PrintPage(Page3Text); }
void Text14_47Page4() { PrintPage(Page4Text); }

void Illustration14_47() { RunStep(Steps); }
