// Illustration 2.5: level lines in a plane.  Horizontals (in a plane in
// general position, a horizontally and a frontally projecting plane, a
// horizontal level plane), frontals (in the same kinds of plane) and
// profile lines.  Each family is a hatching of the triangle ABC's
// projection, clipped to the triangle.
#include "browser/card_sketch.h"
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The axis.
constexpr double AxisY = 300;

// ----------------------------------------------------------------- givens
// Points as SetPoint takes them: x, the depth below the axis, the height
// above it.  The plane ABC in general position; the frontally projecting
// triangle (C's height found on A''B''), drawn again as a horizontal level
// plane at HorizontalLevelHeight; the horizontally projecting triangle's
// plan (C's depth found on A'B') with the heights of its two showings, and
// the frontal level plane at FrontalLevelDepth.
constexpr Pt3 GivenA = {60, 80, 40}, GivenB = {150, 240, 260}, GivenC = {310, 30, 70};
constexpr Pt3 FrontallyProjectingA = {70, 220, 50}, FrontallyProjectingB = {170, 40, 120},
              FrontallyProjectingC = {320, 170, 0};
constexpr double HorizontalLevelHeight = 70;
constexpr Pt HorizontallyProjectingA = {70, 50}, HorizontallyProjectingB = {170, 100};
constexpr double HorizontallyProjectingCX = 320;
// The heights of the horizontally projecting triangle's corners A, B, C.
struct CornerHeights {
    double a, b, c;
};
constexpr CornerHeights FirstHeights = {200, 70, 150}, SecondHeights = {240, 60, 190};
constexpr double FrontalLevelDepth = 100;
// The hatchings: level lines HatchSpacing apart; in a level plane, lines
// of both families LevelHatchSpacing apart from LevelHatchStart (or
// HatchSpacing) inside its edge, and three lines of other directions
// across the drawing (their heights at its left edge and at x 380).
constexpr double HatchSpacing = 10, LevelHatchSpacing = 70, LevelHatchStart = 20;
struct LineAcross {
    double leftY, rightY;
};
constexpr LineAcross OtherLevelLines[] = {{370, 500}, {600, 320}, {400, 600}};
constexpr LineAcross OtherFrontalLines[] = {{230, 100}, {0, 280}, {200, 0}};


// The points in design units (an entry's x in both views, its y in the
// plan, its z in the front view): the plane ABC in general position, the
// point 1 where its horizontal through C meets AB and the point 1 where its
// frontal through A meets BC (its plan at the level of A'); the triangle of
// the horizontally projecting plane (HProjA-HProjC, the frontal level plane
// in FrontalLevelPlane and FrontalsOfLevelPlane) and that of the frontally
// projecting plane (FProjA-FProjC, the horizontal level plane in
// HorizontalLevelPlane and HorizontalsOfLevelPlane).
// clang-format off
enum : int { A, B, C, HorizontalOnAB, FrontalOnBC, HProjA, HProjB, HProjC, FProjA, FProjB, FProjC,
             PointCount };
// clang-format on
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The slopes of the sides AB and BC of the plane ABC in both views, of the
// plan of its horizontal through C and of the front view of its frontal
// through A, by which the plane is hatched with level lines.
double SlopeABFront() { return front.Slope(A, B); }
double SlopeABPlan() { return plan.Slope(A, B); }
double SlopeBCFront() { return front.Slope(B, C); }
double SlopeBCPlan() { return plan.Slope(B, C); }
double SlopeHorizontalPlan() { return plan.Slope(HorizontalOnAB, C); }
double SlopeFrontalFront() { return front.Slope(FrontalOnBC, A); }

constexpr Pen PlanePen = ThickPen(DarkBlue);
constexpr Pen HatchPen = ThinPen(DarkBlue);
constexpr Pen PointPen = ThinPen(DarkBlue);

// A plane's triangle of corners p, q, r (its A, B and C), entries of the
// table drawn in each of the views: the views in which it is filled (a
// projecting plane's other view is the line AC), and where B's names stand
// in the front and in the plan.
enum class FilledIn { BothViews, FrontOnly, PlanOnly };
struct Triangle {
    int p, q, r;
    FilledIn filled;
    Pt bFrontName, bPlanName;
};
constexpr Triangle PlaneABC = {A, B, C, FilledIn::BothViews, {-5, -22}, {8, -2}},
                   HorizontallyProjecting = {HProjA, HProjB, HProjC, FilledIn::FrontOnly, {8, 3}, {-8, 5}},
                   FrontallyProjecting = {FProjA, FProjB, FProjC, FilledIn::PlanOnly, {7, 0}, {8, -21}};

// The clip region of the triangle in each of the views: one path holding
// every outline, laid in with DrawLine and LineTo, intersected with the
// (absent) clip; then the hatching pen.
void ClipToTriangles(std::initializer_list<const View*> views, const Triangle& t) {
    BeginClipPath();
    for (const View* view : views) view->Path({t.p, t.q, t.r, t.p});
    ClipToPath();
    Select(HatchPen);
}

// Entry k of both views by its x and its distances below and above the
// axis.
void SetPoint(int k, double x, double below, double above) { P[k] = {x, AxisY + below, AxisY - above}; }

// The plane of the triangle t with its corners and their names: each
// filled projection, a projecting plane's other one as the line AC with
// the links of its corners begun LinkStub long from each view.
constexpr double LinkStub = 30;
void DrawPlane(const Triangle& t) {
    plan.ProjectionAxis(AxisY, 380, AxisPen);
    Select(PlanePen);
    Select(PaleLavenderBrush);
    if (t.filled != FilledIn::PlanOnly) front.Polygon({t.p, t.q, t.r});
    if (t.filled != FilledIn::FrontOnly) plan.Polygon({t.p, t.q, t.r});
    if (t.filled != FilledIn::BothViews) {
        (t.filled == FilledIn::FrontOnly ? plan : front).Line(t.p, t.r);
        Select(ThickLinkPen);
        for (int k : {t.p, t.q, t.r}) {
            plan.Line(plan.Stored(k), plan.Stored(k) - Pt{0, LinkStub});
            front.Line(front.Stored(k), front.Stored(k) + Pt{0, LinkStub});
        }
    }
    for (int k : {t.p, t.q, t.r}) {
        plan.Dots(PointPen, ColorBrush(White), {k});
        front.Dots(PointPen, ColorBrush(White), {k});
    }
    front.Labels(20, Times, Italic,
                 {{t.p, -26, -12, "A''"}, {t.q, t.bFrontName.x, t.bFrontName.y, "B''"}, {t.r, 8, -8, "C''"}});
    plan.Labels(20, Times, Italic,
                {{t.p, -23, -12, "A'"}, {t.q, t.bPlanName.x, t.bPlanName.y, "B'"}, {t.r, 8, -8, "C'"}});
}

// The drawing half and the text below y 130 white; the paragraph at the top
// of the text column stays.
void BlankBelowParagraph() {
    WhiteToBottomEdge(0, 0, 380);
    WhiteToBottomRight(380, 130);
}

void SetPoint(int k, Pt3 p) { SetPoint(k, p.x, p.y, p.z); }

// The plane ABC: the point 1 where the horizontal through C meets AB, and
// the point 1 where the frontal through A meets BC.
void BuildPlaneABC() {
    SetPoint(A, GivenA);
    SetPoint(B, GivenB);
    SetPoint(C, GivenC);
    front.Set(HorizontalOnAB, PointAtY(front.Stored(A), SlopeABFront(), P[C].z));
    plan.PointAtX(HorizontalOnAB, A, SlopeABPlan(), P[HorizontalOnAB].x);
    plan.Set(FrontalOnBC, PointAtY(plan.Stored(B), SlopeBCPlan(), P[A].y));
    front.PointAtX(FrontalOnBC, C, SlopeBCFront(), P[FrontalOnBC].x);
}

// The frontally projecting plane: C'' on A''B''; or the horizontal level
// plane, every corner at one height.
void BuildFrontallyProjecting() {
    SetPoint(FProjA, FrontallyProjectingA);
    SetPoint(FProjB, FrontallyProjectingB);
    SetPoint(FProjC, FrontallyProjectingC);
    front.PointAtX(FProjC, FProjA, front.Slope(FProjA, FProjB), P[FProjC].x);
}
void BuildHorizontalLevel() {
    SetPoint(FProjA, {FrontallyProjectingA.x, FrontallyProjectingA.y, HorizontalLevelHeight});
    SetPoint(FProjB, {FrontallyProjectingB.x, FrontallyProjectingB.y, HorizontalLevelHeight});
    SetPoint(FProjC, {FrontallyProjectingC.x, FrontallyProjectingC.y, HorizontalLevelHeight});
}

// The horizontally projecting plane with its corners' heights: C' on A'B';
// or, after its second showing, the frontal level plane, every corner at
// one depth.
void BuildHorizontallyProjecting(CornerHeights heights) {
    SetPoint(HProjA, HorizontallyProjectingA.x, HorizontallyProjectingA.y, heights.a);
    SetPoint(HProjB, HorizontallyProjectingB.x, HorizontallyProjectingB.y, heights.b);
    SetPoint(HProjC, HorizontallyProjectingCX, 0, heights.c);
    plan.PointAtX(HProjC, HProjA, plan.Slope(HProjA, HProjB), P[HProjC].x);
}
void BuildFrontalLevel() {
    BuildHorizontallyProjecting(SecondHeights);
    for (int k : {HProjA, HProjB, HProjC}) P[k].y = AxisY + FrontalLevelDepth;
}

}  // namespace

void Card2_5() {
    if (!CardShown(5)) return;
    DrawCardFrame(1, 1);
    CardTextAt(275, 192, "2.5  Линии уровня в плоскости");
    // The card's own plane ABC on the card's grid: its plan and front view,
    // the point where the horizontal through C meets AB, and the slopes
    // the hatching follows.
    const double xs[3] = {313, 353, 380}, hs[3] = {291, 354, 282}, fs[3] = {264, 219, 251};
    Pt planOf[3], frontOf[3];
    for (int k = 0; k < 3; k++) {
        planOf[k] = {xs[k], hs[k]};
        frontOf[k] = {xs[k], fs[k]};
    }
    const double abFront = Slope(frontOf[1], frontOf[0]), abPlan = Slope(planOf[1], planOf[0]);
    const Pt onABPlan = PointAtX(planOf[0], abPlan, PointAtY(frontOf[0], abFront, frontOf[2].y).x);
    const double horizontalPlan = Slope(onABPlan, planOf[2]);
    // The traces in the thick pen; the axis and the rules beside the
    // frontal trace in the thin pen, the pen the hatching goes on with.
    // clang-format off
    static const CardStroke Lines[] = {
        {'T', 'L', 2, {417, 210, 417, 275}}, {0, 'L', 2, {417, 275, 497, 335}},
        {'t', 'L', 2, {277, 275, 507, 275}}, {0, 'L', 2, {417, 265, 497, 265}},
        {0, 'L', 2, {417, 255, 497, 255}},   {0, 'L', 2, {417, 245, 497, 245}},
        {0, 'L', 2, {417, 235, 497, 235}},   {0, 'L', 2, {417, 225, 497, 225}},
        {0, 'L', 2, {417, 215, 497, 215}},
    };
    // clang-format on
    Select(ColorBrush(White));
    UseCardPen('T', HoverItem == 5);
    DrawCardPolygon(planOf);
    DrawCardPolygon(frontOf);
    DrawCardStrokes(5, Lines, static_cast<int>(std::size(Lines)));
    ClipToCardPolygon(frontOf);
    for (double y = 264; y > 219; y -= 4.5) DrawCardLine({0, y}, {380, y});
    RemoveClip();
    ClipToCardPolygon(planOf);
    for (double y = 264; y > 219; y -= 4.5) {
        const Pt onAB = PointAtX(planOf[0], abPlan, PointAtY(frontOf[0], abFront, y).x);
        DrawCardLine(onAB, PointAtX(onAB, horizontalPlan, 380));
    }
    RemoveClip();
}

namespace {

// ------------------------------------------------- horizontals
void GivenPlaneABC() {
    BuildPlaneABC();
    SetCaption("    2.5  Прямые  уровня  в  плоскости");
    SelectTextColour(BlackText);
    DrawPlane(PlaneABC);
    Text2_5Page1();
}

void LevelPlanesInFront() {
    ClipToTriangles({&front}, PlaneABC);
    for (double z = P[A].z - HatchSpacing; z > P[B].z; z -= HatchSpacing) front.Line(Pt{0, z}, Pt{P[C].x, z});
    RemoveClip();
}

void HorizontalsInPlan() {
    ClipToTriangles({&plan}, PlaneABC);
    for (double z = P[A].z - HatchSpacing; z > P[B].z; z -= HatchSpacing) {
        const double x = PointAtY(front.Stored(A), SlopeABFront(), z).x;
        const double y = PointAtX(plan.Stored(A), SlopeABPlan(), x).y;
        plan.Line(Pt{x, y}, PointAtX(Pt{x, y}, SlopeHorizontalPlan(), P[C].x));
    }
    RemoveClip();
    TwoViewLink(ThickLinkPen, front, plan, HorizontalOnAB);
    TwoViewLink(front, plan, C);
    front.Dots(PointPen, ColorBrush(White), {C});
    plan.Dots(PointPen, ColorBrush(White), {C});
    front.Dots(PointPen, ColorBrush(White), {HorizontalOnAB});
    plan.Dots(PointPen, ColorBrush(White), {HorizontalOnAB});
    front.Labels(16, Times, Regular, {{HorizontalOnAB, -20, -12, "1''"}});
    plan.Labels(16, Times, Regular, {{HorizontalOnAB, -17, -5, "1'"}});
}

void HorizontallyProjectingPlane() {
    BuildHorizontallyProjecting(FirstHeights);
    BlankBelowParagraph();
    DrawPlane(HorizontallyProjecting);
    Text2_5Page2();
}

void HorizontalsOfHorizontallyProjectingPlane() {
    ClipToTriangles({&front}, HorizontallyProjecting);
    for (double z = P[HProjB].z - HatchSpacing; z > P[HProjA].z; z -= HatchSpacing)
        front.Line(Pt{0, z}, Pt{P[HProjC].x, z});
    RemoveClip();
}

void FrontallyProjectingPlane() {
    BuildFrontallyProjecting();
    BlankBelowParagraph();
    DrawPlane(FrontallyProjecting);
    Text2_5Page3();
}

// The uprights of a hatching in the plan, from the axis down; the clip
// ends them.
void PlanUpright(double x) { plan.Line(Pt{x, AxisY}, Pt{x, 600}); }
// The uprights of a hatching in the front view, from the window's top to
// the axis.
void FrontUpright(double x) { front.Line(Pt{x, 0}, Pt{x, AxisY}); }

void HorizontalsOfFrontallyProjectingPlane() {
    ClipToTriangles({&plan}, FrontallyProjecting);
    for (double x = P[FProjA].x + HatchSpacing; x < P[FProjC].x; x += HatchSpacing) PlanUpright(x);
    RemoveClip();
}

void HorizontalLevelPlane() {
    BuildHorizontalLevel();
    ClearScreen();
    DrawPlane(FrontallyProjecting);
    Text2_5Page4();
}

void HorizontalsOfLevelPlane() {
    // Every line of a horizontal level plane is a horizontal.
    ClipToTriangles({&plan}, FrontallyProjecting);
    for (double x = P[FProjA].x + HatchSpacing; x < P[FProjC].x; x += LevelHatchSpacing) PlanUpright(x);
    for (double y = P[FProjB].y + LevelHatchStart; y < P[FProjA].y; y += LevelHatchSpacing)
        plan.Line(Pt{0, y}, Pt{P[FProjC].x, y});
    for (const auto& [from, to] : OtherLevelLines) plan.Line(Pt{0, from}, Pt{380, to});
    RemoveClip();
}

// ---------------------------------------------------- frontals
void FrontalsOfPlaneABC() {
    ClearScreen();
    DrawPlane(PlaneABC);
    Text2_5Page5();
}

void FrontalPlanesInPlan() {
    ClipToTriangles({&plan}, PlaneABC);
    for (double y = P[C].y; y < P[B].y; y += HatchSpacing) plan.Line(Pt{0, y}, Pt{P[C].x, y});
    RemoveClip();
}

void FrontalsInFront() {
    ClipToTriangles({&front}, PlaneABC);
    for (double y = P[C].y; y < P[B].y; y += HatchSpacing) {
        const double x = PointAtY(plan.Stored(B), SlopeBCPlan(), y).x;
        const double z = PointAtX(front.Stored(B), SlopeBCFront(), x).y;
        front.Line(Pt{x, z}, PointAtX(Pt{x, z}, SlopeFrontalFront(), P[A].x));
    }
    RemoveClip();
    TwoViewLink(ThickLinkPen, front, plan, FrontalOnBC);
    TwoViewLink(front, plan, A);
    front.Dots(PointPen, ColorBrush(White), {A});
    plan.Dots(PointPen, ColorBrush(White), {A, FrontalOnBC});
    front.Dots(PointPen, ColorBrush(White), {FrontalOnBC});
    front.Labels(16, Times, Regular, {{FrontalOnBC, 5, -12, "1''"}});
    plan.Labels(16, Times, Regular, {{FrontalOnBC, 5, -5, "1'"}});
}

void FrontallyProjectingPlaneAgain() {
    BuildFrontallyProjecting();
    BlankBelowParagraph();
    DrawPlane(FrontallyProjecting);
    Text2_5Page6();
}

void FrontalsOfFrontallyProjectingPlane() {
    ClipToTriangles({&plan}, FrontallyProjecting);
    for (double y = P[FProjB].y + HatchSpacing; y < P[FProjA].y; y += HatchSpacing) plan.Line(Pt{0, y}, Pt{380, y});
    RemoveClip();
}

void HorizontallyProjectingPlaneAgain() {
    BuildHorizontallyProjecting(SecondHeights);
    BlankBelowParagraph();
    DrawPlane(HorizontallyProjecting);
    Text2_5Page7();
}

void FrontalsOfHorizontallyProjectingPlane() {
    ClipToTriangles({&front}, HorizontallyProjecting);
    for (double x = P[HProjA].x + HatchSpacing; x < P[HProjC].x; x += HatchSpacing) FrontUpright(x);
    RemoveClip();
    front.Dots(PointPen, ColorBrush(White), {HProjB}, 2);
}

void FrontalLevelPlane() {
    BuildFrontalLevel();
    ClearScreen();
    DrawPlane(HorizontallyProjecting);
    Text2_5Page8();
}

void FrontalsOfLevelPlane() {
    // Every line of a frontal level plane is a frontal.
    ClipToTriangles({&front}, HorizontallyProjecting);
    for (double x = P[HProjA].x + HatchSpacing; x < P[HProjC].x; x += LevelHatchSpacing) FrontUpright(x);
    for (double z = P[HProjB].z - LevelHatchStart; z > P[HProjA].z; z -= LevelHatchSpacing)
        front.Line(Pt{0, z}, Pt{P[HProjC].x, z});
    for (const auto& [from, to] : OtherFrontalLines) front.Line(Pt{0, from}, Pt{380, to});
    RemoveClip();
}

// ----------------------------------------------- profile lines
void ProfileLines() {
    ClearScreen();
    DrawPlane(PlaneABC);
    Text2_5Page9();
}

void ProfileLinesOfPlaneABC() {
    ClipToTriangles({&plan, &front}, PlaneABC);
    for (double x = P[A].x; x < P[C].x; x += HatchSpacing) plan.Line(WindowEdge::Top, Pt{x, 0}, WindowEdge::Bottom);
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

constexpr TextColour StatementColour = 4605580;  // (140, 70, 70)

// 21 units high; 22 above scale 1.0 and 22 units of the text's scale above
// 1.65.
constexpr Banded PageHeight = Height1Unfitted(21, 22, 22);
// The x correction: none, 10 units left above scale 1.5 and 20 (page 7:
// 25) above 1.65, scaled as float products.
constexpr Banded PageShift = Shift15(0, 0, 0, -10, -20);
constexpr Banded Page7Shift = Shift15(0, 0, 0, -10, -25);

// A page of one table in black.
constexpr PageDescription PlainPage(const PageItems<TextLine>& lines, const Banded& shift = PageShift) {
    return {.height = PageHeight, .colour = BlackText, .lines = lines, .shift = shift, .setsTextFontHeight = true};
}
// The general paragraph in the statement's colour, then the page's lines in
// black.
constexpr PageDescription StatementPage(const PageItems<TextLine>& paragraph, const PageItems<PageBlock>& lines) {
    return {.height = PageHeight,
            .colour = StatementColour,
            .lines = paragraph,
            .shift = PageShift,
            .blocks = lines,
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
