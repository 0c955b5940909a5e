// Illustration 2.15: four points need not lie in one plane.  The lines AD
// and BC are skew (the link through the crossing of A'D' and B'C' meets
// A''D'' and B''C'' at different heights), so A, B, C, D are not coplanar;
// joined by AB, BD, DC, CA they bound a non-planar patch.
#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"

namespace {

// The four points and the crossing of A'D' and B'C' in the plan.
enum : int { Crossing = 0, A = 1, B = 2, C = 3, D = 4 };

void DrawMarks() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int k = A; k <= D; ++k) Dot(tx[k], ty[k], 3);
    for (int k = A; k <= D; ++k) Dot(tx[k], tz[k], 3);
}

void LabelsABCD() {
    SelectTextColour(BlackText);
    Labels(20, Italic,
           {{tx[A], ty[A], -20, -12, "A'"},
            {tx[B], ty[B], 2, 5, "B'"},
            {tx[C], ty[C], 10, -10, "C '"},
            {tx[D], ty[D], -10, 3, "D'"},
            {tx[A], tz[A], -26, -12, "A''"},
            {tx[B], tz[B], 7, -2, "B''"},
            {tx[C], tz[C], 8, -14, "C ''"},
            {tx[D], tz[D], -10, 5, "D''"}});
}

// The closed polyline A-B-D-C-A through one projection.
void DrawPatch(const CheckedArray<double, 200>& y) {
    Path({{tx[A], y[A]}, {tx[B], y[B]}, {tx[D], y[D]}, {tx[C], y[C]}, {tx[A], y[A]}});
}

const TextLine Page1Lines[] = {
    {410, 20, "Через любые три  точки  пространства можно"},
    {388, 40, "провести плоскость, причём,  если они не лежат"},
    {388, 60, "на  одной  прямой,  эта  плоскость определяется"},
    {388, 80, "ими  однозначно."},
    {410, 100, "Однако  четыре  точки могут уже не лежать в"},
    {388, 120, "одной  плоскости.  Например,  можно  взять две"},
    {388, 140, "точки на одной прямой  и  две  точки  на другой"},
    {388, 160, "прямой,  которая  скрещивается  с первой."},
    {410, 190, "Проверим, лежат ли точки  A, B, C, D на рис."},
    {388, 210, "в  одной  плоскости."},
    {410, 230, "Для этого  проведём  прямые  AD  и  BC. Как"},
    {388, 250, "видно,  прямые  скрещиваются.  Если  бы точки"},
    {388, 270, "лежали в одной плоскости,  прямые  бы пересе-"},
    {388, 290, "кались,  а  не  скрещивались."},
};
const TextLine Page2Lines[] = {
    {410, 320, "Если соединить точки A,  B,  C,  D отрезками"},
    {388, 340, "AB, BD, DC, CA,  получим  неплоский четырёх-"},
    {388, 360, "угольный  отсек с прямолинейными границами."},
};

// The pages in black; page 1 in grey (variant 2) while page 2 is read.
const PageDescription Page1 = {.height = PageBody2,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.15", Page1);
const PageDescription Page1Grey = {.height = PageBody2,
                                   .colour = GreyText,
                                   .lines = Page1Lines,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText};
MORLIN_PAGE("2.15", Page1Grey);
const PageDescription Page2 = {.height = PageBody2,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.15", Page2);

}  // namespace

void Text2_15Page1(int variant) { PrintPage(variant == 1 ? Page1 : Page1Grey); }
void Text2_15Page2() { PrintPage(Page2); }

void Card2_15() {
    if (!CardShown(15)) return;
    DrawCardFrame(4, 2);
    TextAt(DevX(535), Trunc(732 * Sy() - ScrollPixels), "2.15  Неплоский  отсек");
    Select(ColorBrush(White));
    Select(CardThickPen2(15));
    static const CardPoint Frontal[] = {{609, 796}, {631, 809}, {704, 787}, {663, 748}};
    static const CardPoint Horizontal[] = {{609, 828}, {631, 883}, {704, 883}, {663, 835}};
    DrawCardPolygon(Frontal);
    DrawCardPolygon(Horizontal);
    Select(CardThinPen2(15));
    // clang-format off
    static const CardSegment Lines[] = {{540, 815, 765, 815}, {609, 796, 704, 787}, {631, 809, 663, 748},
                                        {609, 828, 704, 883}, {631, 883, 663, 835}};
    // clang-format on
    DrawCardSegments(Lines);
}

namespace {

void Given() {
    SetCaption("    2.15  Неплоский  отсек");
    SelectTextColour(BlackText);
    OriginY = 280 * Sy();
    StoreViewPoint(A, 90, 320, 180);
    StoreViewPoint(B, 140, 480, 220);
    StoreViewPoint(C, 220, 330, 40);
    StoreViewPoint(D, 330, 500, 150);
    ProjectionAxis(380 * Sx(), AxisPen);
    DrawMarks();
    LabelsABCD();
    Text2_15Page1(1);
}

void LinesADAndBC() {
    const double adPlan = (ty[D] - ty[A]) / (tx[D] - tx[A]);
    const double bcPlan = (ty[B] - ty[C]) / (tx[B] - tx[C]);
    const Pt crossingPlan = IntersectLines({tx[A], ty[A]}, adPlan, {tx[B], ty[B]}, bcPlan);
    tx[Crossing] = crossingPlan.x;
    ty[Crossing] = crossingPlan.y;
    Select(LinePen);
    DrawLine(tx[A], ty[A], tx[D], ty[D]);
    DrawLine(tx[B], ty[B], tx[C], ty[C]);
    DrawLine(tx[A], tz[A], tx[D], tz[D]);
    DrawLine(tx[B], tz[B], tx[C], tz[C]);
    DrawMarks();
}

void CompetingLink() {
    Select(ThickLinkPen);
    DrawLine(tx[Crossing], ty[Crossing], tx[Crossing], tz[C]);
}

void NonPlanarPatch() {
    ClearScreen();
    ProjectionAxis(380 * Sx(), AxisPen);
    Select(LinePen);
    DrawPatch(ty);
    DrawPatch(tz);
    DrawMarks();
    LabelsABCD();
    Text2_15Page1(2);
    Text2_15Page2();
}

const StepRoutine Steps[] = {Given, LinesADAndBC, CompetingLink, NonPlanarPatch, nullptr};

}  // namespace

void Illustration2_15() { RunStep(Steps); }
