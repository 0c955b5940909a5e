// Illustration 2.4: a polygon in a plane.  The hexagon ABCDEF is given by
// its horizontal projection and the frontal projections of A, B and F; the
// frontal projections of C, D and E are found through the auxiliary line BF:
// for each vertex P the line AP meets BF in an auxiliary point, whose
// frontal projection lies on B''F'', and P'' lies on the line from A''
// through it.
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"

namespace {

constexpr Brush FillBrush = PlaneQuadBrush;
constexpr Pen AuxLinePen = ThickPen(9);
constexpr Pen ThroughAPen = ThickPen(6);

// The auxiliary line BF in both views (step 1); the front view of the line
// from A through the vertex's auxiliary point (the third step of a
// vertex's run), on which the fourth finds the vertex.
double BFFront, BFPlan, ThroughAFront;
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
    Labels(22, 3,
           {{tx[1], ty[1], -23, -12, "A'"},
            {tx[2], ty[2], -5, 3, "B'"},
            {tx[3], ty[3], 7, -4, "C '"},
            {tx[4], ty[4], 7, -12, "D '"},
            {tx[5], ty[5], 7, -20, "E'"},
            {tx[6], ty[6], -15, -20, "F'"},
            {tx[1], tz[1], -26, -14, "A''"},
            {tx[2], tz[2], -5, -25, "B''"},
            {tx[6], tz[6], -15, 5, "F''"}});
}

// One run of the construction: the vertex P (entry p) through the
// auxiliary point k (entry k, far end of A''k'' in entry k + 1).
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
    {3, 7, "1'", -14, 5, "1''", -14, -15, "C ''", -10, -25},
    {4, 9, "2'", -14, 4, "2''", -16, -13, "D ''", 0, -25},
    {5, 11, "3'", -12, 4, "3''", -14, -16, "E ''", 7, 4},
};

void VertexRunStep(const Run& r, int part) {
    const int p = r.p, k = r.k, end = r.k + 1;
    switch (part) {
    case 0: {
        const double throughAPlan = (ty[p] - ty[1]) / (tx[p] - tx[1]);
        const Pt meet = IntersectLines(tx[1], ty[1], throughAPlan, tx[2], ty[2], BFPlan);
        tx[k] = meet.x;
        ty[k] = meet.y;
        Line(ThroughAPen, tx[1], ty[1], tx[p], ty[p]);
        Dots(ThinPen(4), ColorBrush(14), {{tx[1], ty[1]}});
        Dots(ThinPen(4), ColorBrush(14), {{tx[p], ty[p]}});
        RedDot({tx[k], ty[k]});
        Labels(16, 0, {{tx[k], ty[k], r.kHdx, r.kHdy, r.kH}});
        break;
    }
    case 1:
        tz[k] = tz[2] + (tx[k] - tx[2]) * BFFront;
        Line(ThickLinkPen, tx[k], ty[k], tx[k], tz[k]);
        RedDot({tx[k], ty[k]});
        RedDot({tx[k], tz[k]});
        Labels(16, 0, {{tx[k], tz[k], r.kFdx, r.kFdy, r.kF}});
        break;
    case 2:
        ThroughAFront = (tz[k] - tz[1]) / (tx[k] - tx[1]);
        tx[end] = 400 * ScaleX;
        tz[end] = tz[1] + (tx[end] - tx[1]) * ThroughAFront;
        Line(ThroughAPen, tx[1], tz[1], tx[end], tz[end]);
        RedDot({tx[k], tz[k]});
        Dots(ThinPen(4), ColorBrush(14), {{tx[1], tz[1]}});
        break;
    case 3:
        tz[p] = tz[1] + (tx[p] - tx[1]) * ThroughAFront;
        Line(ThickLinkPen, tx[p], ty[p], tx[p], tz[p]);
        Dots(ThinPen(4), ColorBrush(14), {{tx[p], tz[p]}});
        Dots(ThinPen(4), ColorBrush(14), {{tx[p], ty[p]}});
        Labels(22, 3, {{tx[p], tz[p], r.pFdx, r.pFdy, r.pF}});
        break;
    case 4:
        Line(OutlinePen, tx[p - 1], tz[p - 1], tx[p], tz[p]);
        Dots(ThinPen(4), ColorBrush(14), {{tx[p - 1], tz[p - 1]}});
        Dots(ThinPen(4), ColorBrush(14), {{tx[p], tz[p]}});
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
    static const CardSegment Thick[] = {{120, 350, 65, 315}, {65, 315, 90, 285}, {120, 215, 65, 255}, {65, 255, 90, 265}};
    Select(ColorBrush(14));
    Select(CardThinPen2(4));
    DrawCardSegments(Axis);
    DrawCardPolygon(Hexagon);
    Select(CardThickPen2(4));
    DrawCardSegments(Thick);
}

namespace {

void Step0() {
    SetCaption("    2.4  Многоугольник");
    OriginY = 250 * ScaleY;
    for (int k = 1; k <= 6; k++) {
        const Corner& c = Corners[k - 1];
        tx[k] = c.x * ScaleX;
        ty[k] = OriginY + c.below * ScaleY;
        if (c.above > 0) tz[k] = OriginY - c.above * ScaleY;
        FigurePlan[k - 1] = {Trunc(tx[k]), Trunc(ty[k])};
        FigureFront[k - 1].x = Trunc(tx[k]);
    }
    FigureFront[0].y = Trunc(tz[1]);
    FigureFront[1].y = Trunc(tz[2]);
    FigureFront[5].y = Trunc(tz[6]);
    SelectTextColour(BlackText);
    ProjectionAxis(410 * ScaleX, AxisPen);
    Select(OutlinePen);
    Select(FillBrush);
    DrawPolygon(FigurePlan, 6);
    DrawLine(tx[1], tz[1], tx[2], tz[2]);
    DrawLine(tx[1], tz[1], tx[6], tz[6]);
    for (int k = 1; k <= 6; k++) Dots(ThinPen(4), ColorBrush(14), {{tx[k], ty[k]}});
    for (int k : {1, 2, 6}) Dots(ThinPen(4), ColorBrush(14), {{tx[k], tz[k]}});
    LabelGiven();
    Text2_4Page1();
}

void Step1() {
    BFFront = (tz[6] - tz[2]) / (tx[6] - tx[2]);
    BFPlan = (ty[6] - ty[2]) / (tx[6] - tx[2]);
    Line(AuxLinePen, tx[2], tz[2], tx[6], tz[6]);
    Line(AuxLinePen, tx[2], ty[2], tx[6], ty[6]);
    for (int k : {2, 6}) Dots(ThinPen(4), ColorBrush(14), {{tx[k], ty[k]}});
    for (int k : {2, 6}) Dots(ThinPen(4), ColorBrush(14), {{tx[k], tz[k]}});
    Text2_4Page2();
}

// Steps 2-16: the runs of the vertices, five steps each.
void VertexRuns() {
    VertexRunStep(Runs[(StepIndex - 2) / 5], (StepIndex - 2) % 5);
}

void Step17() {
    FigureFront[2].y = Trunc(tz[3]);
    FigureFront[3].y = Trunc(tz[4]);
    FigureFront[4].y = Trunc(tz[5]);
    Line(OutlinePen, tx[6], tz[6], tx[5], tz[5]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[5], tz[5]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[6], tz[6]}});
    // The completed frontal projection, filled over the lines inside it,
    // and those lines again on top.
    Select(OutlinePen);
    Select(FillBrush);
    DrawPolygon(FigureFront, 6);
    Line(AuxLinePen, tx[2], tz[2], tx[6], tz[6]);
    Select(ThickLinkPen);
    for (int k : {7, 3, 9, 4, 11}) DrawLine(tx[k], ty[k], tx[k], tz[k]);
    Select(ThroughAPen);
    for (const Run& r : Runs) {
        DrawLine(tx[1], ty[1], tx[r.p], ty[r.p]);
        DrawLine(tx[1], tz[1], tx[r.k + 1], tz[r.k + 1]);
    }
    for (int k : {7, 9, 11}) {
        RedDot({tx[k], ty[k]});
        RedDot({tx[k], tz[k]});
    }
    for (int k = 1; k <= 6; k++) Dots(ThinPen(4), ColorBrush(14), {{tx[k], ty[k]}});
    for (int k = 1; k <= 6; k++) Dots(ThinPen(4), ColorBrush(14), {{tx[k], tz[k]}});
    Labels(16, 0,
           {{tx[7], tz[7], Runs[0].kFdx, Runs[0].kFdy, Runs[0].kF},
            {tx[9], tz[9], Runs[1].kFdx, Runs[1].kFdy, Runs[1].kF},
            {tx[11], tz[11], Runs[2].kFdx, Runs[2].kFdy, Runs[2].kF}});
}

const StepRoutine Steps[] = {Step0, Step1, VertexRuns, VertexRuns, VertexRuns, VertexRuns, VertexRuns,
                              VertexRuns, VertexRuns, VertexRuns, VertexRuns, VertexRuns, VertexRuns,
                              VertexRuns, VertexRuns, VertexRuns, VertexRuns, Step17};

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
    Select(ThinPen(4));
    DrawLine(455 * ScaleX, 315 * ScaleY, ScreenWidth, 315 * ScaleY);
}
