// Illustration 1.10, intersecting and skew segments on a two-view drawing.
//
//   steps 0-6    two segments in general position that intersect at N, then
//                skew ones whose crossings are competing points L;
//   steps 7-11   two horizontal segments in one level plane (N), then with
//                CD raised, so that they are skew;
//   steps 12-17  a profile segment AB: N divides both projections in the
//                same ratio, then it does not, which the proportional
//                division on an auxiliary ray shows without a third view;
//   steps 18-24  two profile segments; Monge's line gives their profile
//                projections, whose crossing N''' is carried back.
//
// The point table holds device values: tx[i] the x, ty[i] the y of the
// horizontal projection, tz[i] that of the frontal projection.  Sections I
// and II keep A, B, C, D at indices 1-4, sections III and IV at 5-8.
// OriginY is the device y of the axis X.
#include <cmath>

#include "chapters/ch01/frame.h"
#include "chapters/ch01/ch01_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"

namespace {

// The front view of the segment turned into a frontal (step 16), along
// which the equal-length marks are drawn; the line of the profile
// construction (step 19) on which step 23 finds N'.
double TurnedLineSlope, ProfileLineSlope;

// Point i from design x and the heights of its projections above (negative)
// or below the axis.
void SetPoint(int i, double x, double h, double f) {
    tx[i] = x * Sx();
    ty[i] = OriginY + h * Sy();
    tz[i] = OriginY + f * Sy();
}

// -------------------------------------------------------------- clearing
double ClearRight() { return tx[4] + 40 * Sx(); }
void ClearArea(double right) { WhiteRectPx(0, 0, Trunc(right), ScreenHeight); }
void ClearBoth() {
    ClearArea(ClearRight());
    WhiteRectPx(Trunc(ClearRight()), Trunc(OriginY + 4 * Sy()), ScreenWidth, ScreenHeight);
}

// ---------------------------------------------------------- the labels
struct LabelSet {
    PointLabel h[4];   // A', B', C', D'
    PointLabel f[4];   // A'', B'', C'', D''
};
const LabelSet FirstSet = {
    {{-15, 5, "A'"}, {0, 3, "B'"}, {-5, 3, "C '"}, {0, 3, "D '"}},
    {{-17, -23, "A''"}, {3, -25, "B''"}, {-10, -25, "C ''"}, {5, -23, "D ''"}},
};
const LabelSet SecondSet = {
    {{-15, -25, "A'"}, {-15, 5, "B'"}, {-15, 4, "C '"}, {-5, -25, "D '"}},
    {{-15, 5, "A''"}, {-15, -25, "B''"}, {-22, 4, "C ''"}, {8, -15, "D ''"}},
};
const LabelSet ThirdSet = {
    {{-25, -25, "A'"}, {-30, -15, "B'"}, {-30, -15, "C '"}, {-30, -15, "D '"}},
    {{-20, 5, "A''"}, {-20, -25, "B''"}, {-32, -15, "C ''"}, {-32, -15, "D ''"}},
};

// The two labels of N: N' at (hx, hy), N'' at (fx, fy), offsets (dx, dy).
struct NLabels {
    double hx, hy;
    PointLabel h;
    double fx, fy;
    PointLabel f;
};

void LabelSegments(int a, const LabelSet& set, const NLabels* n) {
    SelectTextColour(BlackText);
    LabelFont(22, 0, 3);
    for (int k = 0; k < 4; ++k) {
        TwoViewLabels(a + k, set.h[k].text, set.h[k].dx, set.h[k].dy, set.f[k].text,
                      set.f[k].dx, set.f[k].dy);
    }
    if (n) {
        Label(n->hx, n->hy, n->h.dx, n->h.dy, n->h.text);
        Label(n->fx, n->fy, n->f.dx, n->f.dy, n->f.text);
    }
    Label(0, OriginY, 20, -25, "X");
    ReleaseFont();
}

// ------------------------------------------------------ configurations
// The four projections A'B', A''B'', C'D', C''D'' and the eight hollow end
// marks of the segments AB (indices a, a + 1) and CD (a + 2, a + 3).
void DrawSegments(int a) {
    Select(ThickPen(12));
    for (int s = 0; s < 2; ++s) {
        int p = a + 2 * s, q = p + 1;
        DrawLine(tx[p], ty[p], tx[q], ty[q]);
        DrawLine(tx[p], tz[p], tx[q], tz[q]);
    }
    Select(ThinPen(12));
    Select(ColorBrush(14));
    for (int s = 0; s < 2; ++s) {
        int p = a + 2 * s, q = p + 1;
        Dot(tx[p], ty[p], 3);
        Dot(tx[q], ty[q], 3);
        Dot(tx[p], tz[p], 3);
        Dot(tx[q], tz[q], 3);
    }
}

// Marks of N centred one unit below its projections, in the red pen with the
// given brush.
void DrawNMarks(int n, Brush brush) {
    Select(ThinPen(9));
    Select(brush);
    Dot(tx[n], ty[n] + Sy(), 3);
    Dot(tx[n], tz[n] + Sy(), 3);
}

void DrawConfiguration(int a, const LabelSet& set) {
    ProjectionAxis(ScreenWidth, ThickPen(0));
    DrawSegments(a);
    LabelSegments(a, set, nullptr);
}

// ------------------------------------------------------ competing points
void SubscriptLabel(double x, double y, double dx, double dy, const char* text) {
    Labels(12, 0, {{x, y, dx, dy, text}});
}

void CompetingPointsFrontal() {
    const double abFront = Slope(tx[1], tz[1], tx[2], tz[2]);
    const double cdFront = Slope(tx[3], tz[3], tx[4], tz[4]);
    const Pt meet = IntersectLines(tx[1], tz[1], abFront, tx[3], tz[3], cdFront);
    tx[5] = meet.x;
    tz[5] = meet.y;
    const double abPlan = Slope(tx[1], ty[1], tx[2], ty[2]);
    const double cdPlan = Slope(tx[3], ty[3], tx[4], ty[4]);
    tx[6] = tx[5];
    ty[5] = ty[1] + (tx[5] - tx[1]) * abPlan;
    ty[6] = ty[3] + (tx[5] - tx[3]) * cdPlan;
    Select(ThickPen(10));
    DrawLine(tx[5], tz[5], tx[6], ty[6]);
    Select(ThickPen(12));
    Select(ColorBrush(12));
    Dot(tx[5], tz[5], 2);
    Dot(tx[5], ty[5], 2);
    Dot(tx[6], ty[6], 2);
    SelectTextColour(BlackText);
    Labels(18, 3, {{tx[5], tz[5], 6, 3, "L'' = L''"}, {tx[5], ty[5], 5, -18, "L'"},
                   {tx[6], ty[6], 2, 4, "L'"}});
    SubscriptLabel(tx[5], tz[5], 17, 12, "1");
    SubscriptLabel(tx[5], tz[5], 53, 12, "2");
    SubscriptLabel(tx[5], ty[5], 16, -9, "2");
    SubscriptLabel(tx[6], ty[6], 13, 13, "1");
}

void CompetingPointsHorizontal() {
    const double abPlan = Slope(tx[1], ty[1], tx[2], ty[2]);
    const double cdPlan = Slope(tx[3], ty[3], tx[4], ty[4]);
    const Pt meet = IntersectLines(tx[1], ty[1], abPlan, tx[3], ty[3], cdPlan);
    tx[5] = meet.x;
    ty[5] = meet.y;
    const double onAB = OriginY - 60 * Sy(), onCD = OriginY - 160 * Sy();
    Select(ThickPen(10));
    DrawLine(tx[5], ty[5], tx[5], onCD);
    Select(ThickPen(12));
    Select(ColorBrush(12));
    Dot(tx[5], ty[5], 2);
    Dot(tx[5], onAB, 2);
    Dot(tx[5], onCD, 2);
    SelectTextColour(BlackText);
    Labels(18, 3, {{tx[5], ty[5], 16, -9, "L' = L'"}, {tx[5], onAB, 5, -23, "L''"},
                   {tx[5], onCD, 5, 4, "L''"}});
    SubscriptLabel(tx[5], ty[5], 27, 0, "1");
    SubscriptLabel(tx[5], ty[5], 60, 0, "2");
    SubscriptLabel(tx[5], onAB, 16, -14, "2");
    SubscriptLabel(tx[5], onCD, 16, 13, "1");
}

// ---------------------------------------------------------- tick strokes
// A stroke across the vertical AB (at x) at height m, moved by shift.
void StrokeAcross(double x, double m, double shift) {
    DrawLine(x - 10 * Sx(), m + (3 + shift) * Sy(), x + 10 * Sx(), m + (-3 + shift) * Sy());
}
void StrokeOnRay(double x, double f, double x1, double y1, double x2, double y2) {
    DrawLine(x + x1 * Sx(), f + y1 * Sy(), x + x2 * Sx(), f + y2 * Sy());
}

// Two parallel marks beside the line through the midpoint (mx, my) along
// TurnedLineSlope: the chord 8 * ScaleY pixels either side of the midpoint, drawn
// twice, moved by (0, -5) and (-4, +2).
void ParallelMarks(int mid, int first, int second) {
    const Crossings cut = IntersectLineCircle(tx[mid], tz[mid], 8 * Sy(), tx[mid], tz[mid], TurnedLineSlope);
    tx[first] = cut.a.x;
    tz[first] = cut.a.y;
    tx[second] = cut.b.x;
    tz[second] = cut.b.y;
    Select(ThinPen(0));
    DrawLine(tx[first], tz[first] - 5 * Sy(), tx[second], tz[second] - 5 * Sy());
    DrawLine(tx[first] - 4 * Sx(), tz[first] + 2 * Sy(), tx[second] - 4 * Sx(),
             tz[second] + 2 * Sy());
}

// -------------------------------------------------------------- steps
void Step0() {
    SetCaption("   1.10  Пересекающиеся  и  скрещивающиеся  отрезки  и  прямые");
    OriginY = 260 * Sy();
    SetPoint(1, 70, 105, -70);
    SetPoint(2, 265, 180, -205);
    SetPoint(3, 100, 225, -130);
    SetPoint(0, 196.75, 153.75, -157.75);
    const double planSlope = Slope(tx[3], ty[3], tx[0], ty[0]);
    const double frontSlope = Slope(tx[3], tz[3], tx[0], tz[0]);
    tx[4] = 310 * Sx();
    ty[4] = ty[3] + (tx[4] - tx[3]) * planSlope;
    tz[4] = tz[3] + (tx[4] - tx[3]) * frontSlope;
    ProjectionAxis(ScreenWidth, ThickPen(0));
    DrawSegments(1);
    Select(ThickPen(10));
    TwoViewLink(0);
    DrawNMarks(0, ColorBrush(9));
    const NLabels n = {tx[0], ty[0], {-7, 10, "N '"}, tx[0], tz[0], {-15, -25, "N ''"}};
    LabelSegments(1, FirstSet, &n);
    Text1_10Page1();
}

void Step12() {
    ClearBoth();
    SetPoint(5, 160, 50, -70);
    SetPoint(6, 160, 240, -210);
    SetPoint(10, 160, 145, -140);
    SetPoint(7, 60, 180, -120);
    const double planSlope = Slope(tx[7], ty[7], tx[10], ty[10]);
    const double frontSlope = Slope(tx[7], tz[7], tx[10], tz[10]);
    tx[8] = 300 * Sx();
    ty[8] = ty[7] + (tx[8] - tx[7]) * planSlope;
    tz[8] = tz[7] + (tx[8] - tx[7]) * frontSlope;
    ProjectionAxis(ScreenWidth, ThickPen(0));
    DrawSegments(5);
    DrawNMarks(10, ColorBrush(9));
    const NLabels n = {tx[10], ty[10], {-32, -15, "N '"}, tx[10], tz[10], {8, 0, "N ''"}};
    LabelSegments(5, SecondSet, &n);
    Text1_10Page5();
}

void Step13() {
    for (int i = 0; i < 2; ++i) {
        int from = i == 0 ? 5 : 10, to = i == 0 ? 10 : 6;
        tx[11 + i] = (tx[from] + tx[to]) / 2;
        ty[11 + i] = (ty[from] + ty[to]) / 2;
        tz[11 + i] = (tz[from] + tz[to]) / 2;
    }
    Select(ThickPen(0));
    const double x = tx[5];
    StrokeAcross(x, tz[11], 0);
    StrokeAcross(x, tz[12], 0);
    StrokeAcross(x, ty[11], 0);
    StrokeAcross(x, ty[11], -6);
    StrokeAcross(x, ty[12], 0);
    StrokeAcross(x, ty[12], 6);
}

void Step14() {
    ClearBoth();
    for (int i : {5, 6, 10}) tx[i] = 120 * Sx();
    tz[5] += 20 * Sy();
    ty[6] += 10 * Sy();
    ty[7] -= 20 * Sy();
    tz[7] -= 25 * Sy();
    ty[10] = 0.38 * ty[5] + 0.62 * ty[6];
    tz[10] = 0.3 * tz[5] + 0.7 * tz[6];
    const double planSlope = Slope(tx[7], ty[7], tx[10], ty[10]);
    const double frontSlope = Slope(tx[7], tz[7], tx[10], tz[10]);
    tx[8] = 260 * Sx();
    ty[8] = ty[7] + (tx[8] - tx[7]) * planSlope;
    tz[8] = tz[7] + (tx[8] - tx[7]) * frontSlope;
    DrawSegments(5);
    DrawNMarks(10, ColorBrush(14));
    ProjectionAxis(ScreenWidth, ThickPen(0));
    const NLabels n = {tx[10], ty[10], {-32, 3, "N '"}, tx[10], tz[10], {-38, -17, "N ''"}};
    LabelSegments(5, SecondSet, &n);
    Text1_10Page6();
}

void Step15() {
    const double turnSlope = -std::tan(Pi / 18);
    const double ax = tx[5], af = tz[5];
    const Crossings cut = IntersectLineCircle(ax, af, 1.1 * (ty[10] - ty[5]), ax, af, turnSlope);
    tx[11] = cut.b.x;
    tz[11] = cut.b.y;
    const Crossings cut2 = IntersectLineCircle(ax, af, 1.1 * (ty[6] - ty[5]), ax, af, turnSlope);
    tx[12] = cut2.b.x;
    tz[12] = cut2.b.y;
    tx[13] = (tx[11] + tx[12]) / 2;
    tz[13] = (tz[11] + tz[12]) / 2;
    ty[13] = (ty[10] + ty[6]) / 2;
    tx[14] = (ax + tx[11]) / 2;
    tz[14] = (af + tz[11]) / 2;
    ty[14] = (ty[5] + ty[10]) / 2;

    Select(ThickPen(2));
    DrawLine(ax, af, tx[12], tz[12]);
    Select(ColorBrush(14));
    Select(ThinPen(9));
    Dot(tx[11], tz[11], 3);
    Select(ThinPen(12));
    Dot(tx[12], tz[12], 3);
    Dot(ax, af, 3);

    Select(ThickPen(0));
    StrokeAcross(ax, ty[13], 0);
    StrokeOnRay(tx[13], tz[13], -8, -7, 8, 7);
    StrokeAcross(ax, ty[14], 0);
    DrawLine(ax - 10 * Sx(), ty[14] - 2 * Sy(), ax + 10 * Sx(), ty[14] - 8 * Sy());
    StrokeOnRay(tx[14], tz[14], -8, -7, 8, 7);
    StrokeOnRay(tx[14], tz[14], -15, -6, 1, 8);
}

void Step16() {
    TurnedLineSlope = Slope(tx[12], tz[12], tx[6], tz[6]);
    tx[15] = tx[10];
    tz[15] = tz[11] + (tx[10] - tx[11]) * TurnedLineSlope;
    Select(ThickPen(10));
    DrawLine(tx[12], tz[12], tx[6], tz[6]);
    Select(ThinPen(12));
    Select(ColorBrush(14));
    Dot(tx[6], tz[6], 3);
    Dot(tx[12], tz[12], 3);
}

void Step17() {
    Select(ThickPen(10));
    DrawLine(tx[11], tz[11], tx[15], tz[15]);
    tx[16] = (tx[6] + tx[12]) / 2;
    tz[16] = (tz[6] + tz[12]) / 2;
    ParallelMarks(16, 17, 18);
    tx[19] = (tx[11] + tx[15]) / 2;
    tz[19] = (tz[11] + tz[15]) / 2;
    ParallelMarks(19, 20, 21);
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Dot(tx[15], tz[15], 3);
    Dot(tx[11], tz[11], 3);
    Text1_10Page7();
}

void Step18() {
    ClearBoth();
    for (int i = 5; i <= 8; ++i) tx[i] = 110 * Sx();
    ty[6] -= 70 * Sy();
    ty[8] += 30 * Sy();
    ty[7] -= 80 * Sy();
    tz[5] += 10 * Sy();
    tz[6] -= 10 * Sy();
    tz[7] += 40 * Sy();
    tz[8] += 10 * Sy();
    DrawConfiguration(5, ThirdSet);
    Text1_10Page8();
}

void Step19() {
    for (int k = 0; k < 4; ++k) {
        tx[10 + k] = tx[5] + (ty[5 + k] - OriginY) * Sx() / Sy() * 1.07;
    }
    ProfileLineSlope = Slope(tx[10], ty[5], tx[13], ty[8]);
    tx[14] = tx[13] + 20 * Sx();
    ty[14] = ty[5] + (tx[14] - tx[10]) * ProfileLineSlope;
    Select(ThinPen(0));
    DrawLine(tx[5], OriginY, tx[14], ty[14]);
    Text1_10Page9();
}

void Step20() {
    Select(ThickPen(10));
    for (int k = 0; k < 4; ++k) {
        int p = 5 + k;
        double x3 = tx[10 + k];
        Path({{tx[p], ty[p]}, {x3, ty[p]}, {x3, tz[p]}, {tx[p], tz[p]}});
    }
}

void Step21() {
    Select(ThickPen(12));
    DrawLine(tx[10], tz[5], tx[11], tz[6]);
    DrawLine(tx[12], tz[7], tx[13], tz[8]);
    Select(ThinPen(12));
    Select(ColorBrush(14));
    for (int k = 0; k < 4; ++k) Dot(tx[10 + k], tz[5 + k], 3);
    SelectTextColour(BlackText);
    Labels(22, 3, {{tx[10], tz[5], -20, -22, "A'''"}, {tx[11], tz[6], 8, -10, "B'''"},
                   {tx[12], tz[7], -36, 3, "C '''"}, {tx[13], tz[8], -12, -24, "D '''"}});
}

void Step22() {
    const double abProfile = Slope(tx[10], tz[5], tx[11], tz[6]);
    const double cdProfile = Slope(tx[12], tz[7], tx[13], tz[8]);
    const Pt meet = IntersectLines(tx[10], tz[5], abProfile, tx[12], tz[7], cdProfile);
    tx[15] = meet.x;
    tz[15] = meet.y;
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(tx[15], tz[15], 3);
    SelectTextColour(BlackText);
    Labels(22, 3, {{tx[15], tz[15], 6, -3, "N '''"}});
}

void DrawNViews(const NLabels& n) {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(n.fx, n.fy, 3);
    Dot(n.hx, n.hy, 3);
}

void Step23() {
    ty[15] = ty[5] + (tx[15] - tx[10]) * ProfileLineSlope;
    Select(ThickPen(10));
    DrawLine(tx[15], tz[15], tx[5], tz[15]);
    Path({{tx[15], tz[15]}, {tx[15], ty[15]}, {tx[5], ty[15]}});
    const NLabels n = {tx[5], ty[15], {6, 3, "N '"}, tx[5], tz[15], {6, -22, "N ''"}};
    DrawNViews(n);
    Dot(tx[15], tz[15], 3);
    SelectTextColour(BlackText);
    Labels(22, 3, {{n.hx, n.hy, n.h.dx, n.h.dy, n.h.text}, {n.fx, n.fy, n.f.dx, n.f.dy, n.f.text}});
}

void Step24() {
    ClearArea(tx[14] + 5 * Sx());
    ProjectionAxis(ScreenWidth, ThickPen(0));
    DrawSegments(5);
    const NLabels n = {tx[5], ty[15], {6, 3, "N '"}, tx[5], tz[15], {6, -22, "N ''"}};
    DrawNViews(n);
    LabelSegments(5, ThirdSet, &n);
}

}  // namespace

namespace {

void Step1() {
    ClearBoth();
    tz[2] -= 10 * Sy();
    ty[4] += 70 * Sy();
    tz[4] += 20 * Sy();
    DrawConfiguration(1, FirstSet);
    Text1_10Page2();
}

void Step3() {
    ClearArea(ClearRight());
    ty[4] += 30 * Sy();
    ty[2] -= 50 * Sy();
    DrawConfiguration(1, FirstSet);
}

void Step5() {
    ClearArea(ClearRight());
    ty[3] -= 30 * Sy();
    const double abPlan = Slope(tx[1], ty[1], tx[2], ty[2]);
    ty[4] = ty[3] + (tx[4] - tx[3]) * abPlan;
    tz[1] -= 20 * Sy();
    DrawConfiguration(1, FirstSet);
}

void Step7() {
    ClearBoth();
    SetPoint(1, 60, 70, -60);
    SetPoint(2, 270, 200, -60);
    SetPoint(3, 90, 180, -60);
    SetPoint(4, 320, 60, -60);
    DrawConfiguration(1, FirstSet);
    Text1_10Page3();
}

void Step8() {
    const double abPlan = Slope(tx[1], ty[1], tx[2], ty[2]);
    const double cdPlan = Slope(tx[3], ty[3], tx[4], ty[4]);
    const Pt meet = IntersectLines(tx[1], ty[1], abPlan, tx[3], ty[3], cdPlan);
    tx[5] = meet.x;
    ty[5] = meet.y;
    tz[5] = OriginY - 60 * Sy();
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(tx[5], ty[5], 3);
    SelectTextColour(BlackText);
    Labels(22, 3, {{tx[5], ty[5], -7, 10, "N '"}});
}

void Step9() {
    Select(ThickPen(10));
    DrawLine(tx[5], ty[5], tx[5], tz[5]);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(tx[5], tz[5], 3);
    Dot(tx[5], ty[5], 3);
    SelectTextColour(BlackText);
    Labels(22, 3, {{tx[5], tz[5], -15, -25, "N ''"}});
}

void Step10() {
    ClearBoth();
    tz[3] = OriginY - 160 * Sy();
    tz[4] = OriginY - 160 * Sy();
    DrawConfiguration(1, FirstSet);
    Text1_10Page4();
}

const StepRoutine Steps[] = {Step0, Step1, CompetingPointsFrontal, Step3, CompetingPointsFrontal, Step5,
                              CompetingPointsFrontal, Step7, Step8, Step9, Step10, CompetingPointsHorizontal,
                              Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21,
                              Step22, Step23, Step24};

}  // namespace

void Illustration1_10() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

const TextLine Page1Violet[] = {
    {422, 10, "Если отрезки не параллельны, то они либо пере-"},
    {405, 30, "секаются, либо скрещиваются. Если отрезки пере-"},
    {405, 50, "секаются,  то и их одноимённые проекции пересе-"},
    {405, 70, "каются,  а пересечения проекций находятся в про-"},
    {405, 90, "екционной  связи."},
    {428, 110, "Это  позволяет  по  изображению  отрезков на"},
    {405, 130, "двух  плоскостях проекций  отличить пересечение"},
    {405, 150, "от  скрещивания,"},
    {422, 170, "Если один из отрезков параллелен третьей плос-"},
    {405, 190, "кости проекций, различить пересечение и скрещи-"},
    {405, 210, "вание  можно  по  изображению  на  третьей плос-"},
    {405, 230, "кости  проекций (или по сохранению пропорций)."},
};
const TextLine Page1Black[] = {
    {427, 280, "На  рис.  точка  N ( N ', N '' ) принадлежит  каж-"},
    {405, 300, "дому из двух отрезков,  AB  и  CD, являясь, таким"},
    {405, 320, "образом,  их  пересечением."},
};
const TextLine Page2[] = {
    {430, 280, "На рис. пересечения одноимённых проекций не"},
    {410, 300, "находятся в проекционной связи, так что отрезки"},
    {410, 320, "не  пересекаются,  а скрещиваются.  Пересечение"},
    {410, 340, "проекций в данном случае - это попросту наложе-"},
    {410, 360, "ние  конкурирующих  точек."},
};
const TextLine Page3[] = {
    {425, 280, "На  рис.  точка  N ( N ', N '' )  принадлежит каж-"},
    {405, 300, "дому  из  двух  отрезков,   AB ( A ' B ' ,  A '' B '' )  и"},
    {405, 320, "CD ( C ' D ' ,  C '' D '' ) ,  являясь их пересечением."},
};
const TextLine Page4[] = {
    {430, 280, "На рис. пересечения одноимённых проекций не"},
    {410, 300, "находятся в проекционной связи, так что отрезки"},
    {410, 320, "не  пересекаются,  а  скрещиваются.  Пересечение"},
    {410, 340, "проекций - это наложение конкурирующих точек."},
};
const TextLine Page5[] = {
    {434, 280, "На  рис.  отрезок  AB  параллелен профильной"},
    {405, 300, "плоскости  проекций.   Вследствие  этого наличие"},
    {405, 320, "линии связи  между  пересечениями проекций ос-"},
    {405, 340, "тавляет  ситуацию  недоопределённой."},
    {435, 360, "Различить пересечение и скрещивание можно"},
    {405, 380, "по изображению на третьей плоскости проекций."},
    {435, 400, "Однако обратим внимание, что на рис. соблю-"},
    {405, 420, "дается  пропорция"},
    {405, 470, "Этого достаточно, чтобы заключить, что точка  N"},
    {405, 490, "лежит на  AB , то есть отрезки пересекаются."},
};
const TextLine Page5Proportion[] = {
    {440, 445, "| A' N ' | : | N ' B ' | = | A' ' N ' ' | : | N ' ' B ' ' | ,"},
};
const TextLine Page6[] = {
    {432, 280, "Если даны два отрезка, один из которых парал-"},
    {405, 300, "лелен третьей плоскости прекций, то проверить их"},
    {405, 320, "на пересечение можно  и  без  построения третьей"},
    {405, 340, "проекции. Достаточно проверить, соблюдается ли"},
    {404, 360, "пропорция деления сомнительного отрезка на двух"},
    {405, 380, "плоскостях  проекций."},
    {434, 400, "На рис. отрезки как бы пересекаются. Если это"},
    {405, 420, "так,  то  должна  соблюдаться  пропорция"},
    {405, 470, "Проверим это известным приёмом. "},
};
const TextLine Page6Proportion[] = {
    {440, 445, "| A' N ' | : | N ' B ' | = | A' ' N ' ' | : | N ' ' B ' ' | ."},
};
const TextLine Page7[] = {
    {435, 490, "Оказывается, точка  N  лежит лишь на отрезке"},
    {405, 510, "CD ,  так  что  AB  и  CD  не пересекаются."},
};
const TextLine Page8[] = {
    {435, 280, "На  рис.  два  отрезка  являются профильными"},
    {405, 300, "(параллельны  профильной  плоскости проекций)."},
    {405, 320, "Взаимное положение отрезков  можно установить"},
    {405, 340, "только по изображению на третьей плоскости про-"},
    {405, 360, "екций."},
};
const TextLine Page9[] = {
    {434, 380, "Выберем прямую Монжа и построим профиль-"},
    {405, 400, "ное  изображение."},
    {435, 420, "Результат :   отрезки пересекаются в точке  N."},
};

template <int N>
void PrintBody(const TextLine (&lines)[N]) {
    if (TextHidden == 1) return;
    PrintLines(lines, ScaledFontHeight(20.5), 0, 0, TallScreenTextShift(15));
}

template <int N, int M>
void PrintBodyAndProportion(const TextLine (&lines)[N], const TextLine (&proportion)[M]) {
    if (TextHidden == 1) return;
    const double shift = TallScreenTextShift(15);
    PrintLines(lines, ScaledFontHeight(20.5), 0, 0, shift);
    PrintLines(proportion, ScaledFontHeight(20), 0, 3, shift);
}

}  // namespace

void Text1_10Page1() {
    if (TextHidden == 1) return;
    constexpr COLORREF PageViolet = 6553700;   // (100, 0, 100)
    SelectTextColour(PageViolet);
    const double shift = TallScreenTextShift(15);
    SelectFont(0, ScaledFontHeight(20.5), 0, 0);
    for (const TextLine& l : Page1Violet) {
        TextAt(Trunc(l.x * (double)ScaleX + shift), Trunc(l.y * (double)ScaleY), l.text);
    }
    SelectTextColour(BlackText);
    for (const TextLine& l : Page1Black) {
        TextAt(Trunc(l.x * (double)ScaleX + shift), Trunc(l.y * (double)ScaleY), l.text);
    }
    ReleaseFont();
}
void Text1_10Page2() { PrintBody(Page2); }
void Text1_10Page3() { PrintBody(Page3); }
void Text1_10Page4() { PrintBody(Page4); }
void Text1_10Page5() { PrintBodyAndProportion(Page5, Page5Proportion); }
void Text1_10Page6() { PrintBodyAndProportion(Page6, Page6Proportion); }
void Text1_10Page7() { PrintBody(Page7); }
void Text1_10Page8() { PrintBody(Page8); }
void Text1_10Page9() { PrintBody(Page9); }
