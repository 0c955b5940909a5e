// Illustration 2.4: a polygon in a plane.  The hexagon ABCDEF is given by
// its horizontal projection and the frontal projections of A, B and F; the
// frontal projections of C, D and E are found through the auxiliary line BF:
// for each vertex P the line AP meets BF in an auxiliary point, whose
// frontal projection lies on B''F'', and P'' lies on the line from A''
// through it.
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"

namespace {

// The point table: the hexagon ABCDEF and the auxiliary points 1-3 where
// AC, AD and AE meet BF, each followed by the far end of the line from A''
// through it.
enum : int { A = 1, B, C, D, E, F, Aux1, Aux1End, Aux2, Aux2End, Aux3, Aux3End };


constexpr Brush FillBrush = PlaneQuadBrush;
constexpr Pen AuxLinePen = ThickPen(Red);
constexpr Pen ThroughAPen = ThickPen(Teal);

// The auxiliary line BF in both views (step 1); the front view of the line
// from A through the vertex's auxiliary point (the third step of a
// vertex's run), on which the fourth finds the vertex.
double SlopeBFFront, SlopeBFPlan, SlopeThroughAFront;
// The hexagon in whole pixels: its plan, and its frontal projection, whose
// corners C'', D'', E'' the runs of the vertices find (step 17).
POINT FigurePlan[6], FigureFront[6];

// Design data of the hexagon: x, horizontal and frontal offsets from the
// axis (a frontal offset of 0 is constructed).
struct Corner {
    double x, below, above;
};
const Corner Corners[6] = {{50, 150, 90}, {200, 260, 200}, {330, 200, 0}, {370, 125, 0}, {260, 60, 0}, {135, 60, 50}};

// The labels of the horizontal projections A'..F' and of A'', B'', F''.
void LabelGiven() {
    Labels(22, Italic,
           {{tx[A], ty[A], -23, -12, "A'"},
            {tx[B], ty[B], -5, 3, "B'"},
            {tx[C], ty[C], 7, -4, "C '"},
            {tx[D], ty[D], 7, -12, "D '"},
            {tx[E], ty[E], 7, -20, "E'"},
            {tx[F], ty[F], -15, -20, "F'"},
            {tx[A], tz[A], -26, -14, "A''"},
            {tx[B], tz[B], -5, -25, "B''"},
            {tx[F], tz[F], -15, 5, "F''"}});
}

// One run of the construction: the vertex P (point p) through the
// auxiliary point k (point k; the far end of A''k'' is the entry after it).
struct Run {
    int p, k;
    const char* kH;
    double kHdx, kHdy;
    const char* kF;
    double kFdx, kFdy;
    const char* pF;
    double pFdx, pFdy;
};
const Run Runs[3] = {
    {C, Aux1, "1'", -14, 5, "1''", -14, -15, "C ''", -10, -25},
    {D, Aux2, "2'", -14, 4, "2''", -16, -13, "D ''", 0, -25},
    {E, Aux3, "3'", -12, 4, "3''", -14, -16, "E ''", 7, 4},
};

void VertexRunStep(const Run& r, int part) {
    const int p = r.p, k = r.k, end = r.k + 1;
    switch (part) {
    case 0: {
        const double throughAPlan = (ty[p] - ty[A]) / (tx[p] - tx[A]);
        const Pt kPlan = IntersectLines({tx[A], ty[A]}, throughAPlan, {tx[B], ty[B]}, SlopeBFPlan);
        tx[k] = kPlan.x;
        ty[k] = kPlan.y;
        Line(ThroughAPen, tx[A], ty[A], tx[p], ty[p]);
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], ty[A]}, {tx[p], ty[p]}});
        RedDot({tx[k], ty[k]});
        Labels(16, Regular, {{tx[k], ty[k], r.kHdx, r.kHdy, r.kH}});
        break;
    }
    case 1:
        tz[k] = tz[B] + (tx[k] - tx[B]) * SlopeBFFront;
        Line(ThickLinkPen, tx[k], ty[k], tx[k], tz[k]);
        RedDot({tx[k], ty[k]});
        RedDot({tx[k], tz[k]});
        Labels(16, Regular, {{tx[k], tz[k], r.kFdx, r.kFdy, r.kF}});
        break;
    case 2:
        SlopeThroughAFront = (tz[k] - tz[A]) / (tx[k] - tx[A]);
        tx[end] = 400 * ScaleX;
        tz[end] = tz[A] + (tx[end] - tx[A]) * SlopeThroughAFront;
        Line(ThroughAPen, tx[A], tz[A], tx[end], tz[end]);
        RedDot({tx[k], tz[k]});
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], tz[A]}});
        break;
    case 3:
        tz[p] = tz[A] + (tx[p] - tx[A]) * SlopeThroughAFront;
        Line(ThickLinkPen, tx[p], ty[p], tx[p], tz[p]);
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[p], tz[p]}, {tx[p], ty[p]}});
        Labels(22, Italic, {{tx[p], tz[p], r.pFdx, r.pFdy, r.pF}});
        break;
    case 4:
        Line(OutlinePen, tx[p - 1], tz[p - 1], tx[p], tz[p]);
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[p - 1], tz[p - 1]}, {tx[p], tz[p]}});
        break;
    }
}

}  // namespace

void Card2_4() {
    if (!CardShown(4)) return;
    DrawCardFrame(1, 0);
    TextAt(DevX(17), Trunc(192 * ScaleY - ScrollPixels), "2.4  Многоугольник");
    static const CardSegment Axis[] = {{20, 275, 250, 275}};
    static const CardPoint Hexagon[] = {{65, 315}, {120, 350}, {165, 335}, {180, 310}, {145, 285}, {90, 285}};
    static const CardSegment Thick[] = {
        {120, 350, 65, 315}, {65, 315, 90, 285}, {120, 215, 65, 255}, {65, 255, 90, 265}};
    Select(ColorBrush(White));
    Select(CardThinPen2(4));
    DrawCardSegments(Axis);
    DrawCardPolygon(Hexagon);
    Select(CardThickPen2(4));
    DrawCardSegments(Thick);
}

namespace {

void Given() {
    SetCaption("    2.4  Многоугольник");
    OriginY = 250 * ScaleY;
    for (int k = A; k <= F; k++) {
        const Corner& corner = Corners[k - A];
        tx[k] = corner.x * ScaleX;
        ty[k] = OriginY + corner.below * ScaleY;
        if (corner.above > 0) tz[k] = OriginY - corner.above * ScaleY;
        FigurePlan[k - A] = {Trunc(tx[k]), Trunc(ty[k])};
        FigureFront[k - A].x = Trunc(tx[k]);
    }
    FigureFront[0].y = Trunc(tz[A]);
    FigureFront[1].y = Trunc(tz[B]);
    FigureFront[5].y = Trunc(tz[F]);
    SelectTextColour(BlackText);
    ProjectionAxis(410 * ScaleX, AxisPen);
    Select(OutlinePen);
    Select(FillBrush);
    DrawPolygon(FigurePlan, 6);
    DrawLine(tx[A], tz[A], tx[B], tz[B]);
    DrawLine(tx[A], tz[A], tx[F], tz[F]);
    for (int k = A; k <= F; k++) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], ty[k]}});
    for (int k : {A, B, F}) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], tz[k]}});
    LabelGiven();
    Text2_4Page1();
}

void AuxiliaryLineBF() {
    SlopeBFFront = (tz[F] - tz[B]) / (tx[F] - tx[B]);
    SlopeBFPlan = (ty[F] - ty[B]) / (tx[F] - tx[B]);
    Line(AuxLinePen, tx[B], tz[B], tx[F], tz[F]);
    Line(AuxLinePen, tx[B], ty[B], tx[F], ty[F]);
    for (int k : {B, F}) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], ty[k]}});
    for (int k : {B, F}) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], tz[k]}});
    Text2_4Page2();
}

// Steps 2-16: the runs of the vertices, five steps each.
void VertexRuns() { VertexRunStep(Runs[(StepIndex - 2) / 5], (StepIndex - 2) % 5); }

void CompletedPolygon() {
    FigureFront[2].y = Trunc(tz[C]);
    FigureFront[3].y = Trunc(tz[D]);
    FigureFront[4].y = Trunc(tz[E]);
    Line(OutlinePen, tx[F], tz[F], tx[E], tz[E]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[E], tz[E]}, {tx[F], tz[F]}});
    // The completed frontal projection, filled over the lines inside it,
    // and those lines again on top.
    Select(OutlinePen);
    Select(FillBrush);
    DrawPolygon(FigureFront, 6);
    Line(AuxLinePen, tx[B], tz[B], tx[F], tz[F]);
    Select(ThickLinkPen);
    for (int k : {Aux1, C, Aux2, D, Aux3}) DrawLine(tx[k], ty[k], tx[k], tz[k]);
    Select(ThroughAPen);
    for (const Run& r : Runs) {
        DrawLine(tx[A], ty[A], tx[r.p], ty[r.p]);
        DrawLine(tx[A], tz[A], tx[r.k + 1], tz[r.k + 1]);
    }
    for (int k : {Aux1, Aux2, Aux3}) {
        RedDot({tx[k], ty[k]});
        RedDot({tx[k], tz[k]});
    }
    for (int k = A; k <= F; k++) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], ty[k]}});
    for (int k = A; k <= F; k++) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], tz[k]}});
    Labels(16, Regular,
           {{tx[Aux1], tz[Aux1], Runs[0].kFdx, Runs[0].kFdy, Runs[0].kF},
            {tx[Aux2], tz[Aux2], Runs[1].kFdx, Runs[1].kFdy, Runs[1].kF},
            {tx[Aux3], tz[Aux3], Runs[2].kFdx, Runs[2].kFdy, Runs[2].kF}});
}

// clang-format off
const StepRoutine Steps[] = {Given, AuxiliaryLineBF, VertexRuns, VertexRuns, VertexRuns, VertexRuns, VertexRuns,
                              VertexRuns, VertexRuns, VertexRuns, VertexRuns, VertexRuns, VertexRuns,
                              VertexRuns, VertexRuns, VertexRuns, VertexRuns, CompletedPolygon};
// clang-format on

}  // namespace

void Illustration2_4() { RunStep(Steps); }

// ------------------------------------------------------------ text pages

namespace {

// 21 times ScaleY; 22 times ScaleY above 1 and 21.5 times TextScaleY above
// 1.65.
constexpr HeightRule PageHeight = UnfittedHeight(21, 22, 21.5);

const TextLine Page1Heading[] = {{460, 270, "Задача:"}};
const TextLine Page1Lines[] = {
    {535, 270, "достроить фронтальную"},
    {535, 290, "проекцию многоугольника."},
};
const PageDescription Page1 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("2.4", Page1);

// The statement under a rule from x 455 to the right edge (Text2_4Page2).
const TextLine Page2Lines[] = {
    {487, 320, "Вершины многоугольника лежат в"},
    {455, 340, "одной плоскости, и эта плоскость"},
    {455, 360, "известна: ее задают три точки A, B"},
    {455, 380, "и F, проекции которых даны."},
    {484, 400, "Недостающие фронтальные"},
    {455, 420, "проекции вершин находят с помощью"},
    {455, 440, "вспомогательной прямой BF."},
};
const PageDescription Page2 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.4", Page2);

}  // namespace

void Text2_4Page1() { PrintPage(Page1); }
void Text2_4Page2() {
    if (!PrintPage(Page2)) return;
    // The rule's place is the float product of the scale.
    Select(ThinPen(DarkBlue));
    DrawLine(455 * ScaleX, 315 * ScaleY, ScreenWidth, 315 * ScaleY);
}
