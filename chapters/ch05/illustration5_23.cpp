// Illustration 5.23: the section of a pyramid by a plane given by its
// traces, through a change of the frontal plane of projection.  The new
// axis is perpendicular to the horizontal trace, so that the plane becomes
// projecting; its new trace cuts the new projections of the edges in the
// section points, which are carried back to both given views.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr COLORREF FaceSAB = 16119288, FaceSAC = 15198187, FaceSBC = 14277084;

// The slopes of the plane's horizontal trace h0' (the new axis runs
// perpendicular to it) and of its frontal trace f0''.
double SlopeH0, SlopeF0;

// Where the line through (px, py) of slope k1 meets the one through (qx,
// qy) of slope k2.
// The point at distance r from (cx, cy) along the slope k, smaller x.
void AlongA(double cx, double cy, double r, double k, double* x, double* y) {
    const Crossings cut = IntersectLineCircle(cx, cy, r, cx, cy, k);
    *x = cut.a.x;
    *y = cut.a.y;
}

void BaseLabels() {
    Labels(19, 0, 3,
           {{tx[1], OriginY, -15, -19, "A''"}, {tx[2], OriginY, -5, 3, "B''"}, {tx[3], OriginY, 4, -19, "C ''"},
            {tx[1], ty[1], -17, -12, "A'"}, {tx[2], ty[2], 0, 0, "B'"}, {tx[3], ty[3], 5, -12, "C '"}});
}
void TraceLabels456() {
    Labels(21, 0, 3, {{tx[4], tz[4], -50, -2, "f"}, {tx[6], ty[6], 40, -66, "h"}});
    Labels(15, 0, 0, {{tx[4], tz[4], -42, 8, "0"}, {tx[6], ty[6], 52, -55, "0"}});
    Labels(24, 1, 0, {{tx[4], tz[4], -32, -5, "(S)"}, {tx[6], ty[6], 61, -69, "(S)"}});
}
void SectionLabels(bool horizontal, bool frontal) {
    if (horizontal)
        plan.Labels(16, 0, 0, {{25, 3, -18, "1'"}, {26, -15, 0, "2'"}, {27, -13, -13, "3'"}});
    if (frontal)
        front.Labels(16, 0, 0, {{25, 8, -12, "1''"}, {26, -17, 0, "2''"}, {27, -18, 0, "3''"}});
}
void TracesOf456() {
    Select(ThickPen(4));
    DrawLine(tx[4], tz[4], tx[5], OriginY);
    PathTo({tx[6], ty[6]});
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{420, 250, "Задача:"}};
const TextLine Page1Lines[] = {
    {485, 250, "найти  сечение  пирамиды  плоско-"},
    {420, 273, "стью  общего  положения,  заданной  следами."},
};
const TextLine Page2Lines[] = {
    {440, 305, "Проще  всего  перевести  секущую  плос-"},
    {420, 328, "кость  в  проецирующее  положение  заме-"},
    {420, 351, "ной  плоскостей  проекций.  На  чертеже"},
    {420, 374, "новая  ось  перпендикулярна  горизонталь-"},
    {420, 397, "ному  следу  секущей  плоскости;  новый"},
    {420, 420, "фронтальный  след  построен  по  одной"},
    {420, 443, "его  точке."},
    {440, 466, "Найдя  сечение,  возвращаются  к  исход-"},
    {420, 489, "ной  системе  плоскостей  проекций."},
};

// The task: the heading in blue, the lines in black, a rule under them.
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("5.23", Page1);
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("5.23", Page2);

}  // namespace

void Text5_23Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(4));
    DrawLine(Sx(420), Sy(300), ScreenWidth - Sx(5), Sy(300));
}

void Text5_23Page2() { PrintPage(Page2); }

namespace {

void Step0() {
    SetCaption("   5.23  Сечение  пирамиды");
    OriginY = Sy(180);
    StoreViewPoint(0, 235, 290, 20);
    StoreViewPoint(1, 135, 240, 180);
    StoreViewPoint(2, 200, 385, 180);
    StoreViewPoint(3, 340, 210, 180);
    tx[4] = Sx(125);
    tz[4] = OriginY - Sy(170);
    tx[5] = Sx(410);
    ty[5] = OriginY;
    tx[6] = Sx(260);
    ty[6] = OriginY + Sy(270);
    SlopeF0 = (tz[4] - OriginY) / (tx[4] - tx[5]);
    front.Set(30, Meet({tx[5], OriginY}, SlopeF0, {tx[0], tz[0]}, Slope(tx[1], OriginY, tx[0], tz[0])));
    front.Set(31, Meet({tx[5], OriginY}, SlopeF0, {tx[0], tz[0]}, Slope(tx[3], OriginY, tx[0], tz[0])));
    // Faces: SAB in both views, SAC seen from above, SBC in both.
    POINT corners[28];
    auto corner = [&corners](int i, double x, double y) { corners[i] = {Trunc(x), Trunc(y)}; };
    corner(0, tx[1], ty[1]), corner(1, tx[2], ty[2]), corner(2, tx[0], ty[0]);
    corner(12, tx[1], OriginY), corner(13, tx[2], OriginY), corner(14, tx[0], tz[0]);
    corner(8, tx[1], ty[1]), corner(9, tx[3], ty[3]), corner(10, tx[0], ty[0]);
    corner(4, tx[2], ty[2]), corner(5, tx[3], ty[3]), corner(6, tx[0], ty[0]);
    corner(16, tx[2], OriginY), corner(17, tx[3], OriginY), corner(18, tx[0], tz[0]);
    Select(ThickPen(4));
    FillFacesTemp(FaceSAB, corners, {0, 12}, 3);
    FillFacesTemp(FaceSAC, corners, {8}, 3);
    FillFacesTemp(FaceSBC, corners, {4, 16}, 3);
    ProjectionAxis(Sx(430));
    Select(ThickPen(4));
    front.Line(4, 30);
    DrawLine(tx[31], tz[31], tx[5], OriginY);
    PathTo({tx[6], ty[6]});
    front.Line(DashedPen(12), 31, 30);
    plan.Dots(ThinPen(4), ColorBrush(14), {0, 1, 2, 3}, 2);
    front.Dots(ThinPen(4), ColorBrush(14), {0}, 2);
    for (int i = 1; i <= 3; ++i) Dots(ThinPen(4), ColorBrush(14), {{tx[i], OriginY}}, 2);
    SelectTextColour(BlackText);
    BaseLabels();
    Labels(19, 0, 3, {{tx[0], tz[0], 5, -15, "S ''"}, {tx[0], ty[0], -6, -23, "S '"}});
    TraceLabels456();
    Text5_23Page1();
}

void Step1() {
    SlopeH0 = (ty[6] - OriginY) / (tx[6] - tx[5]);
    tx[7] = tx[6] - Sx(240);
    tx[8] = tx[6] + Sx(30);
    ty[7] = ty[6] - (tx[7] - tx[6]) / SlopeH0;
    ty[8] = ty[6] - (tx[8] - tx[6]) / SlopeH0;
    Select(ThinPen(0));
    Select(ColorBrush(0));
    plan.Line(7, 8);
    const double r = 13 * ScaleY;
    const Crossings cut = IntersectLineCircle(tx[6], ty[6], r, tx[6], ty[6], SlopeH0);
    tx[30] = cut.b.x, ty[30] = cut.b.y;
    const Crossings cut2 = IntersectLineCircle(tx[6], ty[6], r, tx[6], ty[6], -1 / SlopeH0);
    tx[31] = cut2.b.x, ty[31] = cut2.b.y;
    const Crossings cut3 = IntersectLineCircle(tx[31], ty[31], r, tx[31], ty[31], SlopeH0);
    tx[32] = cut3.b.x, ty[32] = cut3.b.y;
    tx[33] = (tx[6] + tx[32]) / 2, ty[33] = (ty[6] + ty[32]) / 2;
    plan.Path({30, 32, 31});
    plan.Dot(33, 2);
    SelectFont(-300, Trunc(20 * ScaleY), 0, 0);
    TextAt(Trunc(tx[7]), Trunc(ty[7] + Sy(3)), "X");
    ReleaseFont();
    SelectFont(-300, Trunc(15 * ScaleY), 0, 0);
    TextAt(Trunc(tx[7] + Sx(8)), Trunc(ty[7] + Sy(19)), "1");
    ReleaseFont();
    Text5_23Page2();
}

void Step2() {
    for (int i = 0; i <= 3; ++i) plan.Set(10 + i, Meet({tx[i], ty[i]}, SlopeH0, {tx[6], ty[6]}, -1 / SlopeH0));
    AlongA(tx[10], ty[10], OriginY - tz[0], SlopeH0, &tx[14], &tz[14]);
    Select(ThinPen(2));
    for (int i = 0; i <= 3; ++i) plan.Line(i, 10 + i);
    POINT corners[28];
    auto corner = [&corners](int i, double x, double y) { corners[i] = {Trunc(x), Trunc(y)}; };
    corner(20, tx[11], ty[11]), corner(21, tx[13], ty[13]), corner(22, tx[14], tz[14]);
    Select(ThickPen(4));
    FillFacesTemp(FaceSAC, corners, {20}, 3);
    Line(DashedPen(12), tx[14], tz[14], tx[12], ty[12]);
    Select(ThickPen(9));
    DrawLine(tx[10], ty[10], tx[14], tz[14]);
    DrawLine(tx[0], OriginY, tx[0], tz[0]);
    plan.Dots(ThinPen(4), ColorBrush(14), {0, 1, 2, 3}, 2);
    front.Dots(ThinPen(4), ColorBrush(14), {0, 14}, 2);
    plan.Dots(ThinPen(4), ColorBrush(14), {11, 12, 13}, 2);
    Labels(19, 0, 3,
           {{tx[11], ty[11], -14, -28, "A''"}, {tx[12], ty[12], -5, 7, "B''"}, {tx[13], ty[13], 10, -13, "C ''"},
            {tx[14], tz[14], 10, -8, "S ''"}});
    Labels(14, 0, 0,
           {{tx[11], ty[11], -3, -19, "1"}, {tx[12], ty[12], 6, 16, "1"}, {tx[13], ty[13], 21, -4, "1"},
            {tx[14], tz[14], 21, 1, "1"}});
}

void Step3() {
    tx[15] = tx[1] + Sx(50);
    tz[15] = (tx[15] - tx[5]) * SlopeF0 + OriginY;
    Line(ThinPen(2), tx[15], tz[15], tx[15], OriginY);
    front.Dots(ThinPen(4), ColorBrush(14), {15});
    Dots(ThinPen(4), ColorBrush(14), {{tx[15], OriginY}});
    Labels(18, 0, 3, {{tx[15], tz[15], -4, -20, "K''"}, {tx[15], OriginY, -19, -18, "K'"}});
}

void Step4() {
    plan.Set(16, Meet({tx[15], OriginY}, SlopeH0, {tx[6], ty[6]}, -1 / SlopeH0));
    AlongA(tx[16], ty[16], OriginY - tz[15], SlopeH0, &tx[17], &tz[17]);
    Line(ThinPen(2), tx[15], OriginY, tx[16], ty[16]);
    Select(ThickPen(9));
    DrawLine(tx[15], OriginY, tx[15], tz[15]);
    DrawLine(tx[17], tz[17], tx[16], ty[16]);
    front.Dots(ThinPen(4), ColorBrush(14), {17, 15});
    Dots(ThinPen(4), ColorBrush(14), {{tx[15], OriginY}});
    front.Labels(18, 0, 3, {{17, -5, 5, "K''"}});
    front.Labels(14, 0, 0, {{17, 7, 14, "1"}});
}

void Step5() {
    const double slopeNewTrace = (tz[17] - ty[6]) / (tx[17] - tx[6]);
    for (int i = 0; i < 3; ++i) {
        const double slopeEdge = Slope(tx[14], tz[14], tx[11 + i], ty[11 + i]);
        front.Set(21 + i, Meet({tx[14], tz[14]}, slopeEdge, {tx[6], ty[6]}, slopeNewTrace));
    }
    Line(ThickPen(4), tx[17], tz[17], tx[6], ty[6]);
    front.Dots(ThinPen(4), ColorBrush(14), {21, 22, 23, 17});
    front.Labels(16, 0, 0, {{21, 4, 2, "1''"}, {22, 1, 0, "2''"}, {23, 3, 2, "3''"}});
    front.Labels(13, 0, 0, {{21, 12, 10, "1"}, {22, 8, 7, "1"}, {23, 11, 10, "1"}});
}

void Step6() {
    for (int i = 0; i < 3; ++i) {
        const double slopeEdge = plan.Slope(0, 1 + i);
        plan.Set(25 + i, Meet({tx[0], ty[0]}, slopeEdge, {tx[21 + i], tz[21 + i]}, SlopeH0));
    }
    tx[26] += Sx(1);
    Select(ThinPen(2));
    for (int i = 0; i < 3; ++i) DrawLine(tx[21 + i], tz[21 + i], tx[25 + i], ty[25 + i]);
    Select(ThickPen(4));
    plan.Path({25, 26, 27, 25});
    for (int i = 0; i < 3; ++i) {
        front.Dots(ThinPen(4), ColorBrush(14), {21 + i});
        plan.Dots(ThinPen(4), ColorBrush(14), {25 + i});
    }
    SectionLabels(true, false);
}

void Step7() {
    for (int i = 0; i < 3; ++i)
        tz[25 + i] = (tx[25 + i] - tx[0]) * (tz[0] - OriginY) / (tx[0] - tx[1 + i]) + tz[0];
    Select(ThinPen(2));
    for (int i = 25; i <= 27; ++i) DrawLine(tx[i], tz[i], tx[i], ty[i]);
    Select(ThickPen(4));
    front.Path({25, 26, 27});
    front.Line(DashedPen(12), 27, 25);
    for (int i = 25; i <= 27; ++i) {
        front.Dots(ThinPen(4), ColorBrush(14), {i});
        plan.Dots(ThinPen(4), ColorBrush(14), {i});
    }
    SectionLabels(false, true);
}

void Step8() {
    WhiteRectPx(0, 0, Sx(410), ScreenHeight);
    // The pyramid below the section: SAB and SBC in both views, SAC seen
    // from above; then the section in both views.
    POINT corners[28];
    auto corner = [&corners](int i, double x, double y) { corners[i] = {Trunc(x), Trunc(y)}; };
    corner(0, tx[1], OriginY), corner(1, tx[2], OriginY), corner(2, tx[26], tz[26]), corner(3, tx[25], tz[25]);
    corner(8, tx[1], ty[1]), corner(9, tx[2], ty[2]), corner(10, tx[26], ty[26]), corner(11, tx[25], ty[25]);
    corner(16, tx[1], ty[1]), corner(17, tx[3], ty[3]), corner(18, tx[27], ty[27]), corner(19, tx[25], ty[25]);
    corner(4, tx[2], OriginY), corner(5, tx[3], OriginY), corner(6, tx[27], tz[27]), corner(7, tx[26], tz[26]);
    corner(12, tx[2], ty[2]), corner(13, tx[3], ty[3]), corner(14, tx[27], ty[27]), corner(15, tx[26], ty[26]);
    for (int i = 0; i < 3; ++i) {
        corner(20 + i, tx[25 + i], ty[25 + i]);
        corner(24 + i, tx[25 + i], tz[25 + i]);
    }
    Select(ThickPen(4));
    FillFacesTemp(FaceSAB, corners, {0, 8}, 4);
    FillFacesTemp(FaceSAC, corners, {16}, 4);
    FillFacesTemp(FaceSBC, corners, {4, 12}, 4);
    Select(PlaneQuadBrush);
    DrawPolygon(&corners[20], 3);
    DrawPolygon(&corners[24], 3);
    ProjectionAxis(Sx(430));
    TracesOf456();
    SelectTextColour(BlackText);
    BaseLabels();
    TraceLabels456();
    SectionLabels(true, true);
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8};

}  // namespace

void Illustration5_23() { RunStep(Steps); }
