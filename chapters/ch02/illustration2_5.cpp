// Illustration 2.5: level lines in a plane.  Horizontals (steps 0-8: a plane
// in general position, a horizontally and a frontally projecting plane, a
// horizontal level plane), frontals (steps 9-17: the same kinds of plane)
// and profile lines (steps 18-19).  Each family is a hatching of the
// triangle ABC's projection, clipped to the triangle.
#include "browser/card_sketch.h"
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"

namespace {

// The point table: the plane ABC in general position, the point 1 where
// its horizontal through C meets AB and the point 1 where its frontal
// through A meets BC; the triangle of the horizontally projecting plane
// (HProjA-HProjC, the frontal level plane in steps 16-17) and that of the
// frontally projecting plane (FProjA-FProjC, the horizontal level plane in
// steps 7-8).
enum : int { HorizontalOnAB, A, B, C, FrontalOnBC = 10, HProjA = 21, HProjB, HProjC, FProjA = 31, FProjB, FProjC };


// The sides AB and BC of the plane ABC in both views, the plan of its
// horizontal through C and the front view of its frontal through A, set
// with the plane (step 0, and the card) and read by the steps that hatch
// the plane with level lines.
double SlopeABFront, SlopeABPlan, SlopeBCFront, SlopeBCPlan, SlopeHorizontalPlan, SlopeFrontalFront;
// The planes' triangles in whole pixels: ABC's plan from 0 and its front
// view from 3, the horizontally projecting planes' from 10, the frontally
// projecting plane's from 20.
POINT TriangleCorners[23];

constexpr Pen PlanePen = ThickPen(DarkBlue);
constexpr Pen HatchPen = ThinPen(DarkBlue);

// The clip region of the triangles whose corners start at the given
// entries of TriangleCorners: one path holding every outline, laid in with DrawLine
// and LineTo, intersected with the (absent) clip.
void ClipToTriangles(std::initializer_list<int> starts) {
    BeginClipPath();
    for (int s : starts) {
        Path({PixelPt(TriangleCorners[s].x, TriangleCorners[s].y),
              PixelPt(TriangleCorners[s + 1].x, TriangleCorners[s + 1].y),
              PixelPt(TriangleCorners[s + 2].x, TriangleCorners[s + 2].y),
              PixelPt(TriangleCorners[s].x, TriangleCorners[s].y)});
    }
    ClipToPath();
    Select(HatchPen);
}

// Stores a triangle's projection from the points p..p+2 into
// TriangleCorners[q..q+2].
void StoreTriangle(int q, int p, bool frontal) {
    for (int k = 0; k < 3; k++) TriangleCorners[q + k] = {Trunc(tx[p + k]), Trunc(frontal ? tz[p + k] : ty[p + k])};
}

void SetPoint(int k, double x, double below, double above) {
    tx[k] = x * ScaleX;
    ty[k] = OriginY + below * ScaleY;
    tz[k] = OriginY - above * ScaleY;
}

void DrawPlane1() {
    ProjectionAxis(380 * ScaleX, AxisPen);
    Select(PlanePen);
    Select(PaleLavenderBrush);
    DrawPolygon(TriangleCorners, 3);
    DrawPolygon(TriangleCorners + 3, 3);
    for (int k = A; k <= C; k++) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], tz[k]}, {tx[k], ty[k]}});
    }
    Labels(20, Italic,
           {{tx[A], tz[A], -26, -12, "A''"},
            {tx[B], tz[B], -5, -22, "B''"},
            {tx[C], tz[C], 8, -8, "C ''"},
            {tx[A], ty[A], -23, -12, "A'"},
            {tx[B], ty[B], 8, -2, "B'"},
            {tx[C], ty[C], 8, -8, "C '"}});
}

// Planes 2-6 on the points p..p+2: the filled projection (frontal from
// HProjA, horizontal from FProjA), the degenerate one as the line AC, link
// stubs, circles and labels.
void DrawPlane(int p) {
    const bool frontalFilled = p == HProjA;
    ProjectionAxis(380 * ScaleX, AxisPen);
    Select(PlanePen);
    Select(PaleLavenderBrush);
    DrawPolygon(TriangleCorners + (frontalFilled ? 10 : 20), 3);
    if (frontalFilled) DrawLine(tx[p], ty[p], tx[p + 2], ty[p + 2]);
    else DrawLine(tx[p], tz[p], tx[p + 2], tz[p + 2]);
    Select(ThickLinkPen);
    for (int k = p; k < p + 3; k++) {
        DrawLine(tx[k], ty[k], tx[k], ty[k] - 30 * ScaleY);
        DrawLine(tx[k], tz[k], tx[k], tz[k] + 30 * ScaleY);
    }
    for (int k = p; k < p + 3; k++) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], ty[k]}, {tx[k], tz[k]}});
    }
    const double bFdx = frontalFilled ? 8 : 7, bFdy = frontalFilled ? 3 : 0;
    const double bHdx = frontalFilled ? -8 : 8, bHdy = frontalFilled ? 5 : -21;
    Labels(20, Italic,
           {{tx[p], tz[p], -26, -12, "A''"},
            {tx[p + 2], tz[p + 2], 8, -8, "C ''"},
            {tx[p], ty[p], -23, -12, "A'"},
            {tx[p + 2], ty[p + 2], 8, -8, "C '"},
            {tx[p + 1], tz[p + 1], bFdx, bFdy, "B''"},
            {tx[p + 1], ty[p + 1], bHdx, bHdy, "B'"}});
}

// The drawing half and the text below y 130 white; the paragraph at the top
// of the text column stays.
void BlankBelowParagraph() {
    WhiteRectPx(0, 0, 380 * ScaleX, ScreenHeight);
    WhiteRectPx(380 * ScaleX, 130 * ScaleY, ScreenWidth, ScreenHeight);
}

// The plane ABC (steps 0 and the card): its two views as triangles 0 and
// 3, and the point 1 where the horizontal through C meets AB, with the
// slopes of AB in both views (SlopeABFront, SlopeABPlan) and of the
// horizontal's plan (SlopeHorizontalPlan).
void SetGeneralPlane() {
    StoreTriangle(0, A, false);
    StoreTriangle(3, A, true);
    SlopeABFront = (tz[A] - tz[B]) / (tx[A] - tx[B]);
    SlopeABPlan = (ty[A] - ty[B]) / (tx[A] - tx[B]);
    tz[HorizontalOnAB] = tz[C];
    tx[HorizontalOnAB] = tx[A] + (tz[C] - tz[A]) / SlopeABFront;
    ty[HorizontalOnAB] = ty[A] + (tx[HorizontalOnAB] - tx[A]) * SlopeABPlan;
    SlopeHorizontalPlan = (ty[C] - ty[HorizontalOnAB]) / (tx[C] - tx[HorizontalOnAB]);
}

// Plane 3 (frontally projecting), steps 5 and 12: C'' on A''B''.
void SetPlane3() {
    SetPoint(FProjA, 70, 220, 50);
    SetPoint(FProjB, 170, 40, 120);
    SetPoint(FProjC, 320, 170, 0);
    const double abFront = (tz[FProjB] - tz[FProjA]) / (tx[FProjB] - tx[FProjA]);
    tz[FProjC] = tz[FProjA] + (tx[FProjC] - tx[FProjA]) * abFront;
    StoreTriangle(20, FProjA, false);
}

// Planes 2 and 5 (horizontally projecting): C' on A'B'.
void SetHorizontallyProjecting(double aAbove, double bAbove, double cAbove) {
    SetPoint(HProjA, 70, 50, aAbove);
    SetPoint(HProjB, 170, 100, bAbove);
    SetPoint(HProjC, 320, 0, cAbove);
    const double abPlan = (ty[HProjB] - ty[HProjA]) / (tx[HProjB] - tx[HProjA]);
    ty[HProjC] = ty[HProjA] + (tx[HProjC] - tx[HProjA]) * abPlan;
    StoreTriangle(10, HProjA, true);
}

}  // namespace

void Card2_5() {
    if (!CardShown(5)) return;
    DrawCardFrame(1, 1);
    CardTextAt(275, 192, "2.5  Линии уровня в плоскости");
    // The card's own plane, y shifted by the scroll.
    const double xs[3] = {313, 353, 380}, hs[3] = {291, 354, 282}, fs[3] = {264, 219, 251};
    for (int k = 0; k < 3; k++) {
        tx[A + k] = xs[k] * ScaleX;
        ty[A + k] = CardY2(hs[k]);
        tz[A + k] = CardY2(fs[k]);
    }
    SetGeneralPlane();
    static const CardSegment Traces[] = {{417, 210, 417, 275}, {417, 275, 497, 335}};
    static const CardSegment Thin[] = {{277, 275, 507, 275}, {417, 265, 497, 265}, {417, 255, 497, 255},
                                       {417, 245, 497, 245}, {417, 235, 497, 235}, {417, 225, 497, 225},
                                       {417, 215, 497, 215}};
    Select(ColorBrush(White));
    Select(CardThickPen2(5));
    DrawPolygon(TriangleCorners, 3);
    DrawPolygon(TriangleCorners + 3, 3);
    DrawCardSegments(Traces);
    const Pen thin = CardThinPen2(5);
    Select(thin);
    DrawCardSegments(Thin);
    ClipToTriangles({3});
    Select(thin);
    for (double y = CardY2(264); y > CardY2(219); y -= 4.5 * ScaleY) DrawLine(0, y, 380 * ScaleX, y);
    RemoveClip();
    ClipToTriangles({0});
    Select(thin);
    for (double y = CardY2(264); y > CardY2(219); y -= 4.5 * ScaleY) {
        double x = tx[A] + (y - tz[A]) / SlopeABFront;
        double py = ty[A] + (x - tx[A]) * SlopeABPlan;
        DrawLine(x, py, 380 * ScaleX, py + (380 * ScaleX - x) * SlopeHorizontalPlan);
    }
    RemoveClip();
}

namespace {

// ------------------------------------------------- horizontals
void GivenPlaneABC() {
    SetCaption("    2.5  Прямые  уровня  в  плоскости");
    OriginY = 300 * ScaleY;
    SetPoint(A, 60, 80, 40);
    SetPoint(B, 150, 240, 260);
    SetPoint(C, 310, 30, 70);
    SetGeneralPlane();
    SlopeBCPlan = (ty[C] - ty[B]) / (tx[C] - tx[B]);
    SlopeBCFront = (tz[C] - tz[B]) / (tx[C] - tx[B]);
    tx[FrontalOnBC] = tx[B] + (ty[A] - ty[B]) / SlopeBCPlan;
    tz[FrontalOnBC] = tz[C] + (tx[FrontalOnBC] - tx[C]) * SlopeBCFront;
    SlopeFrontalFront = (tz[A] - tz[FrontalOnBC]) / (tx[A] - tx[FrontalOnBC]);
    SelectTextColour(BlackText);
    DrawPlane1();
    Text2_5Page1();
}

void LevelPlanesInFront() {
    ClipToTriangles({3});
    for (double y = tz[A] - 10 * ScaleY; y > tz[B]; y -= 10 * ScaleY) DrawLine(0, y, tx[C], y);
    RemoveClip();
}

void HorizontalsInPlan() {
    ClipToTriangles({0});
    for (double y = tz[A] - 10 * ScaleY; y > tz[B]; y -= 10 * ScaleY) {
        double x = tx[A] + (y - tz[A]) / SlopeABFront;
        double py = ty[A] + (x - tx[A]) * SlopeABPlan;
        DrawLine(x, py, tx[C], py + (tx[C] - x) * SlopeHorizontalPlan);
    }
    RemoveClip();
    Line(ThickLinkPen, tx[HorizontalOnAB], tz[HorizontalOnAB], tx[HorizontalOnAB], ty[HorizontalOnAB]);
    DrawLine(tx[C], tz[C], tx[C], ty[C]);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{tx[C], tz[C]},
          {tx[C], ty[C]},
          {tx[HorizontalOnAB], tz[HorizontalOnAB]},
          {tx[HorizontalOnAB], ty[HorizontalOnAB]}});
    Labels(16, Regular,
           {{tx[HorizontalOnAB], tz[HorizontalOnAB], -20, -12, "1''"},
            {tx[HorizontalOnAB], ty[HorizontalOnAB], -17, -5, "1'"}});
}

void HorizontallyProjectingPlane() {
    SetHorizontallyProjecting(200, 70, 150);
    BlankBelowParagraph();
    DrawPlane(HProjA);
    Text2_5Page2();
}

void HorizontalsOfHorizontallyProjectingPlane() {
    ClipToTriangles({10});
    for (double y = tz[HProjB] - 10 * ScaleY; y > tz[HProjA]; y -= 10 * ScaleY) DrawLine(0, y, tx[HProjC], y);
    RemoveClip();
}

void FrontallyProjectingPlane() {
    SetPlane3();
    BlankBelowParagraph();
    DrawPlane(FProjA);
    Text2_5Page3();
}

void HorizontalsOfFrontallyProjectingPlane() {
    ClipToTriangles({20});
    for (double x = tx[FProjA] + 10 * ScaleX; x < tx[FProjC]; x += 10 * ScaleX) DrawLine(x, OriginY, x, ScreenHeight);
    RemoveClip();
}

void HorizontalLevelPlane() {
    SetPoint(FProjA, 70, 220, 70);
    SetPoint(FProjB, 170, 40, 70);
    SetPoint(FProjC, 320, 170, 70);
    StoreTriangle(20, FProjA, false);
    ClearScreen();
    DrawPlane(FProjA);
    Text2_5Page4();
}

void HorizontalsOfLevelPlane() {
    // Every line of a horizontal level plane is a horizontal.
    ClipToTriangles({20});
    for (double x = tx[FProjA] + 10 * ScaleX; x < tx[FProjC]; x += 70 * ScaleX) DrawLine(x, OriginY, x, ScreenHeight);
    for (double y = ty[FProjB] + 20 * ScaleY; y < ty[FProjA]; y += 70 * ScaleY) DrawLine(0, y, tx[FProjC], y);
    DrawLine(0, 370 * ScaleY, 380 * ScaleX, 500 * ScaleY);
    DrawLine(0, 600 * ScaleY, 380 * ScaleX, 320 * ScaleY);
    DrawLine(0, 400 * ScaleY, 380 * ScaleX, 600 * ScaleY);
    RemoveClip();
}

// ---------------------------------------------------- frontals
void FrontalsOfPlaneABC() {
    ClearScreen();
    DrawPlane1();
    Text2_5Page5();
}

void FrontalPlanesInPlan() {
    ClipToTriangles({0});
    for (double y = ty[C]; y < ty[B]; y += 10 * ScaleY) DrawLine(0, y, tx[C], y);
    RemoveClip();
}

void FrontalsInFront() {
    ClipToTriangles({3});
    for (double y = ty[C]; y < ty[B]; y += 10 * ScaleY) {
        double x = tx[B] + (y - ty[B]) / SlopeBCPlan;
        double pz = tz[B] + (x - tx[B]) * SlopeBCFront;
        DrawLine(x, pz, tx[A], pz + (tx[A] - x) * SlopeFrontalFront);
    }
    RemoveClip();
    Line(ThickLinkPen, tx[FrontalOnBC], tz[FrontalOnBC], tx[FrontalOnBC], ty[A]);
    DrawLine(tx[A], tz[A], tx[A], ty[A]);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{tx[A], tz[A]}, {tx[A], ty[A]}, {tx[FrontalOnBC], ty[A]}, {tx[FrontalOnBC], tz[FrontalOnBC]}});
    Labels(16, Regular, {{tx[FrontalOnBC], tz[FrontalOnBC], 5, -12, "1''"}, {tx[FrontalOnBC], ty[A], 5, -5, "1'"}});
}

void FrontallyProjectingPlaneAgain() {
    SetPlane3();
    BlankBelowParagraph();
    DrawPlane(FProjA);
    Text2_5Page6();
}

void FrontalsOfFrontallyProjectingPlane() {
    ClipToTriangles({20});
    for (double y = ty[FProjB] + 10 * ScaleY; y < ty[FProjA]; y += 10 * ScaleY) DrawLine(0, y, 380 * ScaleX, y);
    RemoveClip();
}

void HorizontallyProjectingPlaneAgain() {
    SetHorizontallyProjecting(240, 60, 190);
    BlankBelowParagraph();
    DrawPlane(HProjA);
    Text2_5Page7();
}

void FrontalsOfHorizontallyProjectingPlane() {
    ClipToTriangles({10});
    for (double x = tx[HProjA] + 10 * ScaleX; x < tx[HProjC]; x += 10 * ScaleX) DrawLine(x, 0, x, OriginY);
    RemoveClip();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[HProjB], tz[HProjB]}}, 2);
}

void FrontalLevelPlane() {
    for (int k = HProjA; k <= HProjC; k++) ty[k] = OriginY + 100 * ScaleY;
    ClearScreen();
    DrawPlane(HProjA);
    Text2_5Page8();
}

void FrontalsOfLevelPlane() {
    // Every line of a frontal level plane is a frontal.
    ClipToTriangles({10});
    for (double x = tx[HProjA] + 10 * ScaleX; x < tx[HProjC]; x += 70 * ScaleX) DrawLine(x, 0, x, OriginY);
    for (double y = tz[HProjB] - 20 * ScaleY; y > tz[HProjA]; y -= 70 * ScaleY) DrawLine(0, y, tx[HProjC], y);
    DrawLine(0, 230 * ScaleY, 380 * ScaleX, 100 * ScaleY);
    DrawLine(0, 0, 380 * ScaleX, 280 * ScaleY);
    DrawLine(0, 200 * ScaleY, 380 * ScaleX, 0);
    RemoveClip();
}

// ----------------------------------------------- profile lines
void ProfileLines() {
    ClearScreen();
    DrawPlane1();
    Text2_5Page9();
}

void ProfileLinesOfPlaneABC() {
    ClipToTriangles({0, 3});
    for (double x = tx[A]; x < tx[C]; x += 10 * ScaleX) DrawLine(x, 0, x, ScreenHeight);
    RemoveClip();
}

// clang-format off
const StepRoutine Steps[] = {GivenPlaneABC, LevelPlanesInFront, HorizontalsInPlan, HorizontallyProjectingPlane, HorizontalsOfHorizontallyProjectingPlane, FrontallyProjectingPlane, HorizontalsOfFrontallyProjectingPlane, HorizontalLevelPlane, HorizontalsOfLevelPlane, FrontalsOfPlaneABC, FrontalPlanesInPlan,
                              FrontalsInFront, FrontallyProjectingPlaneAgain, FrontalsOfFrontallyProjectingPlane, HorizontallyProjectingPlaneAgain, FrontalsOfHorizontallyProjectingPlane, FrontalLevelPlane, FrontalsOfLevelPlane, ProfileLines, ProfileLinesOfPlaneABC};
// clang-format on

}  // namespace

void Illustration2_5() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
// Paragraphs start at x 420, other lines at x 400, both moved by the page's
// shift.

namespace {

constexpr COLORREF StatementColour = 4605580;

// 21 * ScaleY; 22 * ScaleY above 1.0 and 22 * TextScaleY above 1.65.
constexpr HeightRule PageHeight = UnfittedHeight(21, 22, 22);
// The x correction: 0, -10 * ScaleX above 1.5 and -20 * ScaleX (page 7:
// -25 * ScaleX) above 1.65, as float products.
constexpr ShiftRule PageShift = {.v15 = -10, .v165 = -20, .floatProduct = true};
constexpr ShiftRule Page7Shift = {.v15 = -10, .v165 = -25, .floatProduct = true};

// A page of one table in black.
constexpr PageDescription PlainPage(const PageItems<TextLine>& lines, const ShiftRule& shift = PageShift) {
    return {.height = PageHeight, .colour = BlackText, .lines = lines, .shift = shift, .setsTextFontHeight = true};
}
// The general paragraph in the statement's colour, then the page's lines in
// black.
constexpr PageDescription StatementPage(const PageItems<TextLine>& paragraph, const PageItems<PageBlock>& lines) {
    return {.height = PageHeight,
            .colour = StatementColour,
            .lines = paragraph,
            .shift = PageShift,
            .runs = lines,
            .setsTextFontHeight = true};
}

// The general paragraphs on horizontals (pages 1 and 4) and on frontals
// (pages 5 and 8), each printed from one table.
// clang-format off
const TextLine HorizontalsParagraph[] = {
    {420, 20, "В каждой плоскости можно провести"},
    {400, 40, "бесчисленное множество горизонталей,"},
    {400, 60, "параллельных между собой, кроме"},
    {400, 80, "горизонтальной плоскости уровня, в"},
    {400, 100, "которой все прямые – горизонтали."},
};
// clang-format on
// clang-format off
const TextLine FrontalsParagraph[] = {
    {420, 20, "В каждой плоскости можно провести"},
    {400, 40, "бесчисленное множество фронталей,"},
    {400, 60, "параллельных между собой, кроме"},
    {400, 80, "фронтальной плоскости уровня, в"},
    {400, 100, "которой все прямые – фронтали."},
};
// clang-format on

const TextLine Page1Lines[] = {
    {420, 140, "На чертеже построен ряд горизонталей"},
    {400, 160, "плоскости общего положения ABC."},
};
const PageBlock Page1Block[] = {{.height = PageHeight, .colour = BlackText, .lines = Page1Lines, .shift = PageShift}};
const PageDescription Page1 = StatementPage(HorizontalsParagraph, Page1Block);
MORLIN_PAGE("2.5", Page1);

const TextLine Page2Lines[] = {
    {420, 140, "В горизонтально проецирующей"},
    {400, 160, "плоскости все горизонтали имеют"},
    {400, 180, "общую горизонтальную проекцию."},
};
const PageDescription Page2 = PlainPage(Page2Lines);
MORLIN_PAGE("2.5", Page2);

const TextLine Page3Lines[] = {
    {420, 140, "Во фронтально проецирующей"},
    {400, 160, "плоскости горизонтали перпендикулярны"},
    {400, 180, "фронтальной плоскости проекций."},
};
const PageDescription Page3 = PlainPage(Page3Lines);
MORLIN_PAGE("2.5", Page3);

const PageDescription Page4 = PlainPage(HorizontalsParagraph);
MORLIN_PAGE("2.5", Page4);

const TextLine Page5Lines[] = {
    {420, 140, "На чертеже построен ряд фронталей"},
    {400, 160, "плоскости общего положения ABC."},
};
const PageBlock Page5Block[] = {{.height = PageHeight, .colour = BlackText, .lines = Page5Lines, .shift = PageShift}};
const PageDescription Page5 = StatementPage(FrontalsParagraph, Page5Block);
MORLIN_PAGE("2.5", Page5);

const TextLine Page6Lines[] = {
    {420, 140, "Во фронтально проецирующей"},
    {400, 160, "плоскости все фронтали имеют"},
    {400, 180, "общую фронтальную проекцию."},
};
const PageDescription Page6 = PlainPage(Page6Lines);
MORLIN_PAGE("2.5", Page6);

const TextLine Page7Lines[] = {
    {420, 140, "В горизонтально проецирующей"},
    {400, 160, "плоскости фронтали перпендикулярны"},
    {400, 180, "горизонтальной плоскости проекций."},
};
const PageDescription Page7 = PlainPage(Page7Lines, Page7Shift);
MORLIN_PAGE("2.5", Page7);

const PageDescription Page8 = PlainPage(FrontalsParagraph);
MORLIN_PAGE("2.5", Page8);

const TextLine Page9Lines[] = {
    {420, 20, "В каждой плоскости можно провести"},
    {400, 40, "бесчисленное множество профильных"},
    {400, 60, "прямых, параллельных между собой, если"},
    {400, 80, "это не профильная плоскость уровня."},
};
const PageDescription Page9 = PlainPage(Page9Lines);
MORLIN_PAGE("2.5", Page9);

}  // namespace

void Text2_5Page1() { PrintPage(Page1); }
void Text2_5Page2() { PrintPage(Page2); }
void Text2_5Page3() { PrintPage(Page3); }
void Text2_5Page4() { PrintPage(Page4); }
void Text2_5Page5() { PrintPage(Page5); }
void Text2_5Page6() { PrintPage(Page6); }
void Text2_5Page7() { PrintPage(Page7); }
void Text2_5Page8() { PrintPage(Page8); }
void Text2_5Page9() { PrintPage(Page9); }
