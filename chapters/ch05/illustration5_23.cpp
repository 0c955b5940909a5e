// Illustration 5.23: the section of a pyramid by a plane given by its
// traces, through a change of the frontal plane of projection.  The new
// axis is perpendicular to the horizontal trace, so that the plane becomes
// projecting; its new trace cuts the new projections of the edges in the
// section points, which are carried back to both given views.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table: plans (and the new views over X1) in tx/ty, front views
// in tx/tz.  The pyramid's apex S and base ABC (on the horizontal plane,
// their front views on X); the plane's traces: the top of f0 (only x and
// z), the point of X where the traces meet, the end of h0; the ends of the
// new axis X1, square to h0 at its end; the foot of S on X1 and the new
// views of A, B, C and S; a point K of f0 (K' on X), its foot on X1 and
// its new view; the section points 1, 2, 3 in the new view and in both
// given views.  Step 0 keeps where f0'' crosses S''A'' and S''C'', step 1
// the right-angle sign at the end of h0 (its side ends, corner and dot).
// clang-format off
enum : int {
    S, A, B, C, FTraceTop, TracesMeet, HTraceEnd, X1Start, X1End, SOnX1 = 10, ANew, BNew, CNew, SNew, K, KOnX1, KNew,
    Section1New = 21, Section2New, Section3New, Section1 = 25, Section2, Section3,
    FTraceOnSA = 30, FTraceOnSC, SignOnH = 30, SignOnX1, SignCorner, SignDot,
};
// clang-format on

constexpr COLORREF FaceSAB = 16119288, FaceSAC = 15198187, FaceSBC = 14277084;

// The slopes of the plane's horizontal trace h0' (the new axis runs
// perpendicular to it) and of its frontal trace f0''.
double SlopeH0, SlopeF0;

// The point at distance r from (cx, cy) along the slope k, smaller x.
Pt AlongA(double cx, double cy, double r, double k) {
    const Crossings ends = PointsAlong({cx, cy}, k, r);
    return ends.a;
}

void BaseLabels() {
    Labels(19, Times, Italic,
           {{tx[A], OriginY, -15, -19, "A''"},
            {tx[B], OriginY, -5, 3, "B''"},
            {tx[C], OriginY, 4, -19, "C ''"},
            {tx[A], ty[A], -17, -12, "A'"},
            {tx[B], ty[B], 0, 0, "B'"},
            {tx[C], ty[C], 5, -12, "C '"}});
}
void TraceLabels() {
    Labels(21, Times, Italic,
           {{tx[FTraceTop], tz[FTraceTop], -50, -2, "f"}, {tx[HTraceEnd], ty[HTraceEnd], 40, -66, "h"}});
    Labels(15, Times, Regular,
           {{tx[FTraceTop], tz[FTraceTop], -42, 8, "0"}, {tx[HTraceEnd], ty[HTraceEnd], 52, -55, "0"}});
    Labels(24, Symbol, Regular,
           {{tx[FTraceTop], tz[FTraceTop], -32, -5, "(S)"}, {tx[HTraceEnd], ty[HTraceEnd], 61, -69, "(S)"}});
}
// The names of the section's points 1, 2, 3 in the plan and in the front view.
void PlanSectionLabels() {
    plan.Labels(16, Times, Regular, {{Section1, 3, -18, "1'"}, {Section2, -15, 0, "2'"}, {Section3, -13, -13, "3'"}});
}
void FrontSectionLabels() {
    front.Labels(16, Times, Regular, {{Section1, 8, -12, "1''"}, {Section2, -17, 0, "2''"}, {Section3, -18, 0, "3''"}});
}
void PlaneTraces() {
    Select(ThickPen(DarkBlue));
    DrawLine(tx[FTraceTop], tz[FTraceTop], tx[TracesMeet], OriginY);
    PathTo({tx[HTraceEnd], ty[HTraceEnd]});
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
    Select(ThinPen(DarkBlue));
    DrawLine(Sx(420), Sy(300), ScreenWidth - Sx(5), Sy(300));
}

void Text5_23Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   5.23  Сечение  пирамиды");
    OriginY = Sy(180);
    StoreViewPoint(S, 235, 290, 20);
    StoreViewPoint(A, 135, 240, 180);
    StoreViewPoint(B, 200, 385, 180);
    StoreViewPoint(C, 340, 210, 180);
    tx[FTraceTop] = Sx(125);
    tz[FTraceTop] = OriginY - Sy(170);
    tx[TracesMeet] = Sx(410);
    ty[TracesMeet] = OriginY;
    tx[HTraceEnd] = Sx(260);
    ty[HTraceEnd] = OriginY + Sy(270);
    SlopeF0 = (tz[FTraceTop] - OriginY) / (tx[FTraceTop] - tx[TracesMeet]);
    front.Set(FTraceOnSA,
              Meet({tx[TracesMeet], OriginY}, SlopeF0, {tx[S], tz[S]}, Slope(tx[A], OriginY, tx[S], tz[S])));
    front.Set(FTraceOnSC,
              Meet({tx[TracesMeet], OriginY}, SlopeF0, {tx[S], tz[S]}, Slope(tx[C], OriginY, tx[S], tz[S])));
    // Faces: SAB in both views, SAC seen from above, SBC in both.
    POINT corners[28];
    auto corner = [&corners](int i, double x, double y) { corners[i] = {Trunc(x), Trunc(y)}; };
    corner(0, tx[A], ty[A]), corner(1, tx[B], ty[B]), corner(2, tx[S], ty[S]);
    corner(12, tx[A], OriginY), corner(13, tx[B], OriginY), corner(14, tx[S], tz[S]);
    corner(8, tx[A], ty[A]), corner(9, tx[C], ty[C]), corner(10, tx[S], ty[S]);
    corner(4, tx[B], ty[B]), corner(5, tx[C], ty[C]), corner(6, tx[S], ty[S]);
    corner(16, tx[B], OriginY), corner(17, tx[C], OriginY), corner(18, tx[S], tz[S]);
    Select(ThickPen(DarkBlue));
    FillFacesTemp(FaceSAB, corners, {0, 12}, 3);
    FillFacesTemp(FaceSAC, corners, {8}, 3);
    FillFacesTemp(FaceSBC, corners, {4, 16}, 3);
    ProjectionAxis(Sx(430));
    Select(ThickPen(DarkBlue));
    front.Line(FTraceTop, FTraceOnSA);
    DrawLine(tx[FTraceOnSC], tz[FTraceOnSC], tx[TracesMeet], OriginY);
    PathTo({tx[HTraceEnd], ty[HTraceEnd]});
    front.Line(DashedPen(Blue), FTraceOnSC, FTraceOnSA);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {S, A, B, C}, 2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {S}, 2);
    for (int i = A; i <= C; ++i) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[i], OriginY}}, 2);
    SelectTextColour(BlackText);
    BaseLabels();
    Labels(19, Times, Italic, {{tx[S], tz[S], 5, -15, "S ''"}, {tx[S], ty[S], -6, -23, "S '"}});
    TraceLabels();
    Text5_23Page1();
}

void NewAxis() {
    SlopeH0 = (ty[HTraceEnd] - OriginY) / (tx[HTraceEnd] - tx[TracesMeet]);
    tx[X1Start] = tx[HTraceEnd] - Sx(240);
    tx[X1End] = tx[HTraceEnd] + Sx(30);
    ty[X1Start] = ty[HTraceEnd] - (tx[X1Start] - tx[HTraceEnd]) / SlopeH0;
    ty[X1End] = ty[HTraceEnd] - (tx[X1End] - tx[HTraceEnd]) / SlopeH0;
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    plan.Line(X1Start, X1End);
    const double r = 13 * ScaleY;
    const Crossings ends = PointsAlong({tx[HTraceEnd], ty[HTraceEnd]}, SlopeH0, r);
    tx[SignOnH] = ends.b.x, ty[SignOnH] = ends.b.y;
    const Crossings ends2 = PointsAlong({tx[HTraceEnd], ty[HTraceEnd]}, -1 / SlopeH0, r);
    tx[SignOnX1] = ends2.b.x, ty[SignOnX1] = ends2.b.y;
    const Crossings ends3 = PointsAlong({tx[SignOnX1], ty[SignOnX1]}, SlopeH0, r);
    tx[SignCorner] = ends3.b.x, ty[SignCorner] = ends3.b.y;
    tx[SignDot] = (tx[HTraceEnd] + tx[SignCorner]) / 2, ty[SignDot] = (ty[HTraceEnd] + ty[SignCorner]) / 2;
    plan.Path({SignOnH, SignCorner, SignOnX1});
    plan.Dot(SignDot, 2);
    SelectFont(-300, Trunc(20 * ScaleY), Times, Regular);
    TextAt(Trunc(tx[X1Start]), Trunc(ty[X1Start] + Sy(3)), "X");
    ReleaseFont();
    SelectFont(-300, Trunc(15 * ScaleY), Times, Regular);
    TextAt(Trunc(tx[X1Start] + Sx(8)), Trunc(ty[X1Start] + Sy(19)), "1");
    ReleaseFont();
    Text5_23Page2();
}

void NewFrontalView() {
    for (int i = 0; i <= 3; ++i)
        plan.Set(SOnX1 + i, Meet({tx[S + i], ty[S + i]}, SlopeH0, {tx[HTraceEnd], ty[HTraceEnd]}, -1 / SlopeH0));
    const Pt sNew = AlongA(tx[SOnX1], ty[SOnX1], OriginY - tz[S], SlopeH0);
    tx[SNew] = sNew.x;
    tz[SNew] = sNew.y;
    Select(ThinPen(DarkGreen));
    for (int i = 0; i <= 3; ++i) plan.Line(S + i, SOnX1 + i);
    POINT corners[28];
    auto corner = [&corners](int i, double x, double y) { corners[i] = {Trunc(x), Trunc(y)}; };
    corner(20, tx[ANew], ty[ANew]), corner(21, tx[CNew], ty[CNew]), corner(22, tx[SNew], tz[SNew]);
    Select(ThickPen(DarkBlue));
    FillFacesTemp(FaceSAC, corners, {20}, 3);
    Line(DashedPen(Blue), tx[SNew], tz[SNew], tx[BNew], ty[BNew]);
    Select(ThickPen(Red));
    DrawLine(tx[SOnX1], ty[SOnX1], tx[SNew], tz[SNew]);
    DrawLine(tx[S], OriginY, tx[S], tz[S]);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {S, A, B, C}, 2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {S, SNew}, 2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {ANew, BNew, CNew}, 2);
    Labels(19, Times, Italic,
           {{tx[ANew], ty[ANew], -14, -28, "A''"},
            {tx[BNew], ty[BNew], -5, 7, "B''"},
            {tx[CNew], ty[CNew], 10, -13, "C ''"},
            {tx[SNew], tz[SNew], 10, -8, "S ''"}});
    Labels(14, Times, Regular,
           {{tx[ANew], ty[ANew], -3, -19, "1"},
            {tx[BNew], ty[BNew], 6, 16, "1"},
            {tx[CNew], ty[CNew], 21, -4, "1"},
            {tx[SNew], tz[SNew], 21, 1, "1"}});
}

void PointKOfFrontalTrace() {
    tx[K] = tx[A] + Sx(50);
    tz[K] = (tx[K] - tx[TracesMeet]) * SlopeF0 + OriginY;
    Line(ThinPen(DarkGreen), tx[K], tz[K], tx[K], OriginY);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {K});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[K], OriginY}});
    Labels(18, Times, Italic, {{tx[K], tz[K], -4, -20, "K''"}, {tx[K], OriginY, -19, -18, "K'"}});
}

void NewViewOfK() {
    plan.Set(KOnX1, Meet({tx[K], OriginY}, SlopeH0, {tx[HTraceEnd], ty[HTraceEnd]}, -1 / SlopeH0));
    const Pt kNew = AlongA(tx[KOnX1], ty[KOnX1], OriginY - tz[K], SlopeH0);
    tx[KNew] = kNew.x;
    tz[KNew] = kNew.y;
    Line(ThinPen(DarkGreen), tx[K], OriginY, tx[KOnX1], ty[KOnX1]);
    Select(ThickPen(Red));
    DrawLine(tx[K], OriginY, tx[K], tz[K]);
    DrawLine(tx[KNew], tz[KNew], tx[KOnX1], ty[KOnX1]);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {KNew, K});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[K], OriginY}});
    front.Labels(18, Times, Italic, {{KNew, -5, 5, "K''"}});
    front.Labels(14, Times, Regular, {{KNew, 7, 14, "1"}});
}

void SectionInNewView() {
    const double slopeNewTrace = (tz[KNew] - ty[HTraceEnd]) / (tx[KNew] - tx[HTraceEnd]);
    for (int i = 0; i < 3; ++i) {
        const double slopeEdge = Slope(tx[SNew], tz[SNew], tx[ANew + i], ty[ANew + i]);
        front.Set(Section1New + i,
                  Meet({tx[SNew], tz[SNew]}, slopeEdge, {tx[HTraceEnd], ty[HTraceEnd]}, slopeNewTrace));
    }
    Line(ThickPen(DarkBlue), tx[KNew], tz[KNew], tx[HTraceEnd], ty[HTraceEnd]);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Section1New, Section2New, Section3New, KNew});
    front.Labels(16, Times, Regular,
                 {{Section1New, 4, 2, "1''"}, {Section2New, 1, 0, "2''"}, {Section3New, 3, 2, "3''"}});
    front.Labels(13, Times, Regular,
                 {{Section1New, 12, 10, "1"}, {Section2New, 8, 7, "1"}, {Section3New, 11, 10, "1"}});
}

void SectionInPlan() {
    for (int i = 0; i < 3; ++i) {
        const double slopeEdge = plan.Slope(S, A + i);
        plan.Set(Section1 + i, Meet({tx[S], ty[S]}, slopeEdge, {tx[Section1New + i], tz[Section1New + i]}, SlopeH0));
    }
    tx[Section2] += Sx(1);
    Select(ThinPen(DarkGreen));
    for (int i = 0; i < 3; ++i) DrawLine(tx[Section1New + i], tz[Section1New + i], tx[Section1 + i], ty[Section1 + i]);
    Select(ThickPen(DarkBlue));
    plan.Path({Section1, Section2, Section3, Section1});
    for (int i = 0; i < 3; ++i) {
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Section1New + i});
        plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {Section1 + i});
    }
    PlanSectionLabels();
}

void SectionInFront() {
    for (int i = 0; i < 3; ++i)
        tz[Section1 + i] = (tx[Section1 + i] - tx[S]) * (tz[S] - OriginY) / (tx[S] - tx[A + i]) + tz[S];
    Select(ThinPen(DarkGreen));
    for (int i = Section1; i <= Section3; ++i) DrawLine(tx[i], tz[i], tx[i], ty[i]);
    Select(ThickPen(DarkBlue));
    front.Path({Section1, Section2, Section3});
    front.Line(DashedPen(Blue), Section3, Section1);
    for (int i = Section1; i <= Section3; ++i) {
        front.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
        plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {i});
    }
    FrontSectionLabels();
}

void Answer() {
    WhiteRectPx(0, 0, Sx(410), ScreenHeight);
    // The pyramid below the section: SAB and SBC in both views, SAC seen
    // from above; then the section in both views.
    POINT corners[28];
    auto corner = [&corners](int i, double x, double y) { corners[i] = {Trunc(x), Trunc(y)}; };
    corner(0, tx[A], OriginY), corner(1, tx[B], OriginY), corner(2, tx[Section2], tz[Section2]),
        corner(3, tx[Section1], tz[Section1]);
    corner(8, tx[A], ty[A]), corner(9, tx[B], ty[B]), corner(10, tx[Section2], ty[Section2]),
        corner(11, tx[Section1], ty[Section1]);
    corner(16, tx[A], ty[A]), corner(17, tx[C], ty[C]), corner(18, tx[Section3], ty[Section3]),
        corner(19, tx[Section1], ty[Section1]);
    corner(4, tx[B], OriginY), corner(5, tx[C], OriginY), corner(6, tx[Section3], tz[Section3]),
        corner(7, tx[Section2], tz[Section2]);
    corner(12, tx[B], ty[B]), corner(13, tx[C], ty[C]), corner(14, tx[Section3], ty[Section3]),
        corner(15, tx[Section2], ty[Section2]);
    for (int i = 0; i < 3; ++i) {
        corner(20 + i, tx[Section1 + i], ty[Section1 + i]);
        corner(24 + i, tx[Section1 + i], tz[Section1 + i]);
    }
    Select(ThickPen(DarkBlue));
    FillFacesTemp(FaceSAB, corners, {0, 8}, 4);
    FillFacesTemp(FaceSAC, corners, {16}, 4);
    FillFacesTemp(FaceSBC, corners, {4, 12}, 4);
    Select(PlaneQuadBrush);
    DrawPolygon(&corners[20], 3);
    DrawPolygon(&corners[24], 3);
    ProjectionAxis(Sx(430));
    PlaneTraces();
    SelectTextColour(BlackText);
    BaseLabels();
    TraceLabels();
    PlanSectionLabels();
    FrontSectionLabels();
}

const StepRoutine Steps[] = {Given,      NewAxis,          NewFrontalView, PointKOfFrontalTrace,
                             NewViewOfK, SectionInNewView, SectionInPlan,  SectionInFront,
                             Answer};

}  // namespace

void Illustration5_23() { RunStep(Steps); }
