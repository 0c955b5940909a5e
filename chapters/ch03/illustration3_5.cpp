// Illustration 3.5: the line of intersection of two planes by the second
// algorithm: two level (horizontal) planes cut the plane of the intersecting
// lines a, b and the plane of the parallel lines m, n; each pair of section
// lines meets in a point of the sought line (N, then M).
#include "chapters/ch03/ch03.h"
#include "kit/drawing.h"

namespace {

// The lines a and b of the first plane (step 2) and the parallels m, n of
// the second (step 0, one pair of slopes for both), in both views.
double AFront, APlan, BFront, BPlan, MFront, MPlan;

constexpr Pen LevelPen = ThickPen(9);

constexpr int N = 14, M = 19;

// The point table in device pixels: x with y for the horizontal
// projection, with z for the frontal one.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// Point k of the line through point p with slopes kf (frontal) and kh
// (horizontal) at the level z.
void AtLevel(int k, int p, double kf, double kh, double z) {
    tx[k] = tx[p] + (z - tz[p]) / kf;
    tz[k] = z;
    ty[k] = LineYAt(tx[p], ty[p], kh, tx[k]);
}
// The four section points k..k+3 of a, b, n and m at the level z.
void SectionPointsAtLevel(int k, double z) {
    AtLevel(k, 2, AFront, APlan, z);
    AtLevel(k + 1, 2, BFront, BPlan, z);
    AtLevel(k + 2, 4, MFront, MPlan, z);
    AtLevel(k + 3, 6, MFront, MPlan, z);
}
void LinksOfFour(int k) {
    Select(LinkPen);
    for (int i = k; i < k + 4; ++i) DrawLine(tx[i], tz[i], tx[i], ty[i]);
}
// The meeting point p of the section lines k'(k+1)' and (k+2)'(k+3)'.
void SectionMeet(int p, int k) {
    const double firstPlan = Slope(tx[k], ty[k], tx[k + 1], ty[k + 1]);
    const double secondPlan = Slope(tx[k + 2], ty[k + 2], tx[k + 3], ty[k + 3]);
    const Pt meet = IntersectLines(tx[k], ty[k], firstPlan, tx[k + 3], ty[k + 3], secondPlan);
    tx[p] = meet.x;
    ty[p] = meet.y;
    tz[p] = tz[k];
    Select(LevelPen);
    DrawLine(tx[k], ty[k], tx[p], ty[p]);
    DrawLine(tx[k + 3], ty[k + 3], tx[p], ty[p]);
}

const TextLine PageLines[] = {
    {45, 420, "Линию  пересечения  плоскостей  (пря-"},
    {20, 442, "мая)  можно  найти,  используя  вспомога-"},
    {20, 464, "тельные секущие  плоскости уровня."},
    {45, 486, "Плоскость уровня  пересекает  каждую"},
    {20, 508, "из двух плоскостей по некоторой  прямой."},
    {45, 530, "Пересечение  этих прямых  определяет"},
    {430, 464, "одну точку искомой линии пересечения."},
    {457, 486, "Используя  вторую секущую плоскость"},
    {430, 508, "уровня, получаем ещё одну точку искомой"},
    {430, 530, "линии пересечения."},
};

const PageDescription Page1 = {.height = PageBody3,
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("3.5", Page1);

}  // namespace

void Text3_5Page1() { PrintPage(Page1); }

namespace {

void Step0() {
    SetCaption("    3.5  Пересечение  плоскостей,  алгоритм  II");
    OriginY = 230 * ScaleY;
    StoreAxisPoint(1, 70, 30, 55);
    StoreAxisPoint(2, 180, 200, 175);
    StoreAxisPoint(3, 350, 50, 115);
    StoreAxisPoint(4, 520, 200, 135);
    StoreAxisPoint(5, 670, 10, 95);
    StoreAxisPoint(6, 620, 210, 55);
    MFront = Slope(tx[4], tz[4], tx[5], tz[5]);
    MPlan = Slope(tx[4], ty[4], tx[5], ty[5]);
    tx[7] = 770 * ScaleX;
    tz[7] = LineYAt(tx[6], tz[6], MFront, tx[7]);
    ty[7] = LineYAt(tx[6], ty[6], MPlan, tx[7]);
    ProjectionAxis(ScreenWidth, AxisPen);
    Path(GivenPen, {{tx[1], tz[1]}, {tx[2], tz[2]}, {tx[3], tz[3]}});
    Path({{tx[1], ty[1]}, {tx[2], ty[2]}, {tx[3], ty[3]}});
    DrawLine(tx[4], tz[4], tx[5], tz[5]);
    DrawLine(tx[4], ty[4], tx[5], ty[5]);
    DrawLine(tx[6], tz[6], tx[7], tz[7]);
    DrawLine(tx[6], ty[6], tx[7], ty[7]);
    front.Dots(SoughtPen, NoBrush, {2});
    plan.Dots(SoughtPen, NoBrush, {2});
    SelectTextColour(BlackText);
    Labels(22, 0, 3,
           {{tx[1], ty[1], -20, -15, "a'"},
            {tx[3], ty[3], 8, -12, "b '"},
            {tx[1], tz[1], -25, -15, "a''"},
            {tx[3], tz[3], 8, -12, "b ''"},
            {tx[5], ty[5], 2, 2, "n'"},
            {tx[7], ty[7], -10, 5, "m'"},
            {tx[4], tz[4], -24, -15, "n''"},
            {tx[6], tz[6], 12, -10, "m''"}});
    Text3_5Page1();
}

void Step1() {
    tx[8] = 30 * ScaleX;
    tx[9] = 780 * ScaleX;
    tz[8] = OriginY - 165 * ScaleY;
    tz[9] = OriginY - 80 * ScaleY;
    Line(LevelPen, tx[8], tz[8], tx[9], tz[8]);
}

void Step2() {
    AFront = Slope(tx[2], tz[2], tx[1], tz[1]);
    APlan = Slope(tx[2], ty[2], tx[1], ty[1]);
    BFront = Slope(tx[2], tz[2], tx[3], tz[3]);
    BPlan = Slope(tx[2], ty[2], tx[3], ty[3]);
    SectionPointsAtLevel(10, tz[8]);
    Select(ColorBrush(14));
    front.Dots(SoughtPen, NoBrush, {10, 11, 12, 13});
    Labels(16, 0, 0,
           {{tx[10], tz[10], -16, -18, "1''"},
            {tx[11], tz[11], 5, -18, "2''"},
            {tx[12], tz[12], 5, -18, "3''"},
            {tx[13], tz[13], 5, -18, "4''"}});
}

void Step3() {
    LinksOfFour(10);
    plan.Dots(SoughtPen, NoBrush, {10, 11, 12, 13});
    front.Dots(SoughtPen, NoBrush, {10, 11, 12, 13});
    Labels(16, 0, 0,
           {{tx[10], ty[10], -14, 5, "1'"},
            {tx[11], ty[11], 2, 5, "2 '"},
            {tx[12], ty[12], 3, 3, "3 '"},
            {tx[13], ty[13], 3, 3, "4 '"}});
}

void Step4() {
    SectionMeet(N, 10);
    plan.Dots(SoughtPen, NoBrush, {N, 10, 11, 12, 13});
    Labels(20, 0, 3, {{tx[N], ty[N], 3, 5, "N '"}});
}

void Step5() {
    Line(LinkPen, tx[N], ty[N], tx[N], tz[N]);
    front.Dots(SoughtPen, NoBrush, {N});
    plan.Dots(SoughtPen, NoBrush, {N});
    Labels(20, 0, 3, {{tx[N], tz[N], 4, -22, "N ''"}});
}

void Step6() {
    Line(LevelPen, tx[8], tz[9], tx[9], tz[9]);
}

void Step7() {
    SectionPointsAtLevel(15, tz[9]);
    front.Dots(SoughtPen, NoBrush, {15, 16, 17, 18});
    Labels(16, 0, 0,
           {{tx[15], tz[15], -20, -18, "5''"},
            {tx[16], tz[16], 5, -18, "6 ''"},
            {tx[17], tz[17], 5, -18, "7''"},
            {tx[18], tz[18], 5, -18, "8''"}});
}

void Step8() {
    LinksOfFour(15);
    plan.Dots(SoughtPen, NoBrush, {15, 16, 17, 18});
    front.Dots(SoughtPen, NoBrush, {15, 16, 17, 18});
    Labels(16, 0, 0,
           {{tx[15], ty[15], -15, 5, "5'"},
            {tx[16], ty[16], 2, 5, "6 '"},
            {tx[17], ty[17], 3, 3, "7'"},
            {tx[18], ty[18], 3, 3, "8'"}});
}

void Step9() {
    SectionMeet(M, 15);
    plan.Dots(SoughtPen, NoBrush, {M, 15, 16, 17, 18});
    Labels(20, 0, 3, {{tx[M], ty[M], 3, 5, "M '"}});
}

void Step10() {
    Line(LinkPen, tx[M], ty[M], tx[M], tz[M]);
    front.Dots(SoughtPen, NoBrush, {M});
    plan.Dots(SoughtPen, NoBrush, {M});
    Labels(20, 0, 3, {{tx[M], tz[M], -32, 3, "M ''"}});
}

void Step11() {
    // The line MN, drawn 80 pixels past M and N along the frontal line.
    const double mnFront = (tz[9] - tz[8]) / (tx[M] - tx[N]);
    const double mnPlan = (ty[M] - ty[N]) / (tx[M] - tx[N]);
    const Pt step = SlopeVector(mnFront, 80);
    const double u = step.x;
    const double v = step.y;
    tx[20] = tx[M] + u;
    tz[20] = tz[M] + v;
    ty[20] = LineYAt(tx[M], ty[M], mnPlan, tx[20]);
    tx[21] = tx[N] - u;
    tz[21] = tz[N] - v;
    ty[21] = LineYAt(tx[M], ty[M], mnPlan, tx[21]);
    Select(ResultPen);
    DrawLine(tx[20], tz[20], tx[21], tz[21]);
    DrawLine(tx[20], ty[20], tx[21], ty[21]);
    front.Dots(SoughtPen, NoBrush, {M, N});
    plan.Dots(SoughtPen, NoBrush, {M, N});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

}  // namespace

void Illustration3_5() { RunStep(Steps); }
