// Illustration 2.13: where a horizontally projecting line m meets the plane
// of a triangle ABC.  M' is m' itself; M'' is found with the frontal f of
// the plane through m'; VisibilityOfM and the answer show the visibility
// of m'' against the triangle.
#include "browser/card_sketch.h"
#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The construction in design units: the projecting line m (M' its plan,
// its frontal end in the front view), the triangle ABC, the points 1 and 2
// of the auxiliary lines (their plans on the frontal f', through M'), and
// on m'' the front views M'' and where m'' meets A''B''.  X is a point's x
// in both views, Y its y in the plan, Z its y in the front view.
enum : int { M, A, B, C, P1, P2, MFront, MOnAB, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The axis, and where the drawing ends on the right.
constexpr double AxisY = 260, DrawingRight = 400;

// The givens: the projecting line m (its plan M', the end of m'' away from
// the axis) and the triangle's corners.
constexpr Pt3 GivenM = {200, 420, 25}, GivenA = {80, 390, 230}, GivenB = {220, 520, 50}, GivenC = {320, 310, 190};

// The construction: 1 and 2 where the frontal f through M' meets AB and CB
// (their plans on f', at M's depth); M'' where f'' = 1''2'' crosses m''; and
// where m'' crosses A''B'', the end of its hidden part.
void Construct() {
    P[M] = GivenM;
    P[A] = GivenA;
    P[B] = GivenB;
    P[C] = GivenC;
    P[P1] = PointAtY(P[B], P[A], P[M].y);
    P[P2] = PointAtY(P[B], P[C], P[M].y);
    front.PointAtX(MFront, P1, front.Slope(P1, P2), P[M].x);
    front.PointAtX(MOnAB, P1, front.Slope(A, B), P[M].x);
}

constexpr Brush TriangleBrush = KhakiBrush;
constexpr Pen FrontalPen = ThickPen(Purple);
constexpr Pen PointMPen = ThinPen(DarkBlue);

void TriangleFigure() {
    Select(LinePen);
    Select(TriangleBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
}

// m'' with the part between its crossing of A''B'' and M'' dashed.
void LineWithVisibility() {
    Select(LinePen);
    front.Line(M, MOnAB);
    front.Line(front.Stored(MFront), {P[M].x, AxisY});
    front.Line(HiddenPen, MOnAB, MFront);
}

// f' runs level through M', FrontalOverhang past A' and C' either side.
constexpr double FrontalOverhang = 20;
void FrontalF() { plan.Line(FrontalPen, Pt{P[A].x - FrontalOverhang, P[M].y}, Pt{P[C].x + FrontalOverhang, P[M].y}); }
void FrontalFF() { front.Line(FrontalPen, P1, P2); }

void LabelsABC() {
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {{A, -20, -12, "A'"}, {B, -2, 2, "B'"}, {C, 8, -12, "C'"}});
    front.Labels(21, Times, Italic, {{A, -23, -12, "A''"}, {B, 2, -22, "B''"}, {C, 10, -10, "C''"}});
}
void LabelsM(double mHeight) {
    front.Labels(mHeight, Times, Italic, {{M, -32, 0, "m''"}});
    plan.Labels(22, Times, Italic, {{M, -5, 5, "m'"}});
}
void LabelMH() { plan.Labels(20, Times, Italic, {{M, -5, -24, "M'"}}); }
void LabelFH() { plan.Labels(20, Times, Italic, {{Pt{P[C].x, P[M].y}, -5, 5, "f'"}}); }
void LabelsH12() { plan.Labels(16, Times, Regular, {{P1, -10, 5, "1'"}, {P2, 4, 5, "2'"}}); }
void LabelsF12() { front.Labels(16, Times, Regular, {{P1, -10, -21, "1''"}, {P2, 2, -21, "2''"}}); }
void LabelFF() { front.Labels(20, Times, Italic, {{P1, 25, -10, "f''"}}); }
void LabelMF() { front.Labels(20, Times, Italic, {{MFront, 8, -2, "M''"}}); }


// The drawing's half of the screen whitened, the page beside it kept.
void ClearDrawing() { WhiteToBottomEdge(0, 0, DrawingRight); }

const TextLine PageLines[] = {
    {470, 300, "Точку встречи проецирующей прямой"},
    {430, 323, "с плоскостью общего положения  находим,"},
    {430, 346, "используя какую-либо прямую  плоскости,"},
    {430, 369, "проходящую через искомую точку встречи"},
    {430, 392, "прямой и плоскости."},
};

const PageDescription Page1 = {.height = PageBody2,
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.13", Page1);

}  // namespace

void Text2_13Page1() { PrintPage(Page1); }

// The card: the axis in the thin pen; two triangles and the projecting
// line in the thick pen, its hidden part dotted; its points in the thin pen.
void Card2_13() {
    // clang-format off
    static const CardStroke Sketch[] = {
        {'t', 'L', 2, {17, 815, 247, 815}},
        {'T', 'Q', 3, {137, 880, 157, 830, 107, 845}},
        {0, 'Q', 3, {137, 760, 157, 795, 107, 805}},
        {0, 'L', 2, {132, 750, 132, 768}},
        {0, 'L', 2, {132, 791, 132, 815}},
        {'d', 'L', 2, {132, 768, 132, 791}},
        {'t', 'M', 2, {132, 850, 132, 792}},
    };
    // clang-format on
    DrawCard(13, 14, 732, "2.13  Проецирующая  прямая", 0, 0, nullptr, Sketch);
}

namespace {

void Given() {
    SetCaption("    2.13  Проецирующая  прямая");
    Construct();
    TriangleFigure();
    front.Line(LinePen, front.Stored(M), {P[M].x, AxisY});
    Select(PointMPen);
    Select(ColorBrush(DarkBlue));
    plan.Dot(M);
    LabelsABC();
    LabelsM(21);
    Text2_13Page1();
}

void PlanOfM() {
    plan.Dot(M, Red);
    LabelMH();
}

void FrontalInPlan() {
    FrontalF();
    plan.Dot(M, Red);
    LabelFH();
}

void FrontalMeetsEdgesInPlan() {
    plan.Dots(ThinPen(Red), ColorBrush(Red), {P1, P2});
    LabelsH12();
}

void LinksToEdges() {
    Select(LinkPen);
    TwoViewLink(plan, front, P1);
    TwoViewLink(plan, front, P2);
    front.Dots(ThinPen(Red), ColorBrush(Red), {P1, P2});
    plan.Dots({P1, P2});
    LabelsF12();
}

void FrontalInFront() {
    FrontalFF();
    front.Dots(ThinPen(Red), ColorBrush(Red), {P1, P2});
    LabelFF();
}

void FrontOfM() {
    front.Dot(MFront, Red);
    LabelMF();
}

void VisibilityOfM() {
    ClearDrawing();
    TriangleFigure();
    LineWithVisibility();
    FrontalF();
    FrontalFF();
    Select(LinkPen);
    TwoViewLink(plan, front, P1);
    TwoViewLink(plan, front, P2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {P1, P2, M});
    front.Dots({P1, P2, MFront});
    LabelsABC();
    LabelsM(22);
    LabelMH();
    LabelFH();
    LabelsH12();
    LabelsF12();
    LabelFF();
    LabelMF();
}

void Answer() {
    ClearDrawing();
    TriangleFigure();
    LineWithVisibility();
    Select(PointMPen);
    Select(ColorBrush(White));
    front.Dot(MFront);
    plan.Dot(M);
    LabelsABC();
    LabelsM(22);
    LabelMH();
    LabelMF();
}

const StepRoutine Steps[] = {Given,        PlanOfM,        FrontalInPlan, FrontalMeetsEdgesInPlan,
                             LinksToEdges, FrontalInFront, FrontOfM,      VisibilityOfM,
                             Answer};

}  // namespace

void Illustration2_13() { RunStep(Steps); }
