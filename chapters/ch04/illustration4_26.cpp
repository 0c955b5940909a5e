// Illustration 4.26: the triangle symmetric to a triangle ABC about a plane
// given by two parallel lines a and b.  A horizontal h and a frontal f of
// the plane fix the directions of the perpendiculars; the frontally
// projecting plane through each frontal perpendicular cuts a and b, and the
// horizontal projection of that cut meets the horizontal perpendicular at
// the meeting point K.  Each vertex is carried beyond K by the same distance
// on the horizontal view, its frontal projection taken by its x alone.
#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <iterator>

using namespace ch04b;

namespace {

// The construction in design units: each point in space shows as (x, y) in the
// plan and as (x, z) in the front view.  P3-P5 are the feet on a of the
// perpendiculars from A, B, C to the plane's frontal, P6-P8 those on b;
// FootA-FootC the feet on the line 3'6' of the perpendiculars to h'; A1-C1 the
// images of A, B and C; each vertex has a tick on its way to the foot and one
// on the foot's way to the image.  Each vertex's perpendicular to h' runs in
// the plan to the parallel through b's start (PerpendicularEndA-C); the
// small signs stand at A's foot on h' (in the plan) and C's on f'' (in the
// front).
enum : int {
    A,
    B,
    C,
    LineAStart,
    LineAEnd,
    LineBStart,
    LineBEnd,
    P1,
    HEnd,
    P2,
    FEnd,
    P3,
    P4,
    P5,
    P6,
    P7,
    P8,
    FootA,
    FootB,
    FootC,
    A1,
    B1,
    C1,
    TickToFootA,
    TickToImageA,
    TickToFootB,
    TickToImageB,
    TickToFootC,
    TickToImageC,
    PerpendicularEndA,
    PerpendicularEndB,
    PerpendicularEndC,
    SignFootOnHorizontal,
    SignFootOnFrontal,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
constexpr int Vertices[] = {A, B, C}, CutsOnA[] = {P3, P4, P5}, CutsOnB[] = {P6, P7, P8},
              Feet[] = {FootA, FootB, FootC}, Images[] = {A1, B1, C1},
              TicksToFoot[] = {TickToFootA, TickToFootB, TickToFootC},
              TicksToImage[] = {TickToImageA, TickToImageB, TickToImageC},
              PerpendicularEnds[] = {PerpendicularEndA, PerpendicularEndB, PerpendicularEndC};
// The axis, and where it ends on the right.
constexpr double AxisY = 300, AxisRight = 380;
constexpr Brush TriangleBrush = PlaneQuadBrush;
constexpr Brush StripBrush = MistBrush;
// The pens by role: the given parallels a and b; the horizontal h; the
// frontal f; the perpendiculars to the plane and their thin redraws; the
// cuts 3-6, 4-7, 5-8; the dots of the cuts and of the feet.
constexpr Pen GivenPen = ThickPen(DarkBlue), HorizontalPen = ThickPen(Teal), FrontalPen = ThickPen(Olive);
constexpr Pen PerpendicularPen = ThickPen(Red), ThinPerpendicularPen = ThinPen(Red), CutPen = ThickPen(Magenta);
constexpr Pen CutDotPen = ThinPen(Red), FootDotPen = ThinPen(Magenta);

constexpr int VertexCount = static_cast<int>(std::size(Vertices));

// ------------------------------------------------------------------ givens
// The triangle ABC and the plane's parallels a (its two ends) and b (its
// start), each point by its x and its distances above and below the axis;
// b ends at a given x.  The horizontal h runs this far left of 1, the
// frontal f this far left of 2; each vertex's ticks stand at these shares
// from its foot towards the vertex and from its image towards the foot.
struct AxisGiven {
    int point;
    double x, above, below;
};
constexpr AxisGiven Givens[] = {{A, 246, 24, 50},          {B, 279, 90, 112},         {C, 350, 74, 33},
                                {LineAStart, 92, 123, 22}, {LineAEnd, 257, 211, 154}, {LineBStart, 114, 68, 110}};
constexpr double LineBEndX = 279, HLeftOfOne = 30, FLeftOfTwo = 35;
constexpr double TickShareToVertex[] = {0.55, 0.6, 0.5}, TickShareToFoot[] = {0.5, 0.45, 0.45};

// The slopes of a'' and b'' and of a' and b' (the lines are parallel), of the
// horizontal h' and the frontal f''.
double SlopeParallelsFront() { return front.Slope(LineAStart, LineAEnd); }
double SlopeParallelsPlan() { return plan.Slope(LineAStart, LineAEnd); }
double SlopeH() { return plan.Slope(LineBEnd, P1); }
double SlopeF() { return front.Slope(LineAEnd, P2); }

// -------------------------------------------------------------- construction
// b's end on the parallel through its start; the horizontal h through b's
// end (1 on a at its height) and the frontal f through a's end (2 on b at
// its depth).  Each vertex's perpendicular to the plane, square to f'',
// meets a and b at 3-5 and 6-8 (the frontally projecting plane through
// it); in the plan its perpendicular to h' meets the cut 3'6' (4'7', 5'8')
// at the foot, and the image is the vertex mirrored in the foot, its front
// view on the perpendicular square to f''.
void Construct() {
    for (const AxisGiven& g : Givens) P[g.point] = {g.x, AxisY + g.below, AxisY - g.above};
    const double parallelsFront = SlopeParallelsFront(), parallelsPlan = SlopeParallelsPlan();
    P[LineBEnd].x = LineBEndX;
    front.PointAtX(LineBEnd, LineBStart, parallelsFront, P[LineBEnd].x);
    plan.PointAtX(LineBEnd, LineBStart, parallelsPlan, P[LineBEnd].x);
    P[P1].z = P[LineBEnd].z;
    P[P1].x = PointAtY(front.Stored(LineAStart), parallelsFront, P[P1].z).x;
    P[P1].y = PointAtX(plan.Stored(LineAStart), parallelsPlan, P[P1].x).y;
    const double h = SlopeH();
    plan.PointAtX(HEnd, P1, h, P[P1].x - HLeftOfOne);
    P[HEnd].z = P[P1].z;
    P[P2].y = P[LineAEnd].y;
    P[P2].x = PointAtY(plan.Stored(LineBStart), parallelsPlan, P[P2].y).x;
    P[P2].z = PointAtX(front.Stored(LineBStart), parallelsFront, P[P2].x).y;
    const double f = SlopeF();
    front.PointAtX(FEnd, P2, f, P[P2].x - FLeftOfTwo);
    P[FEnd].y = P[P2].y;
    for (int k = 0; k < VertexCount; ++k) {
        const int v = Vertices[k], onA = CutsOnA[k], onB = CutsOnB[k];
        front.Set(onA, Meet(front.Stored(LineAStart), parallelsFront, front.Stored(v), -1 / f));
        P[onA].y = PointAtX(plan.Stored(LineAStart), parallelsPlan, P[onA].x).y;
        front.Set(onB, Meet(front.Stored(LineBStart), parallelsFront, front.Stored(v), -1 / f));
        P[onB].y = PointAtX(plan.Stored(LineBStart), parallelsPlan, P[onB].x).y;
    }
    const double slopeCut = plan.Slope(P3, P6);
    for (int k = 0; k < VertexCount; ++k) {
        const int v = Vertices[k], image = Images[k];
        plan.Set(Feet[k], Meet(plan.Stored(v), -1 / h, plan.Stored(CutsOnA[k]), slopeCut));
        plan.Set(image, MirrorInPoint(plan.Stored(v), plan.Stored(Feet[k])));
        P[image].z = PointAtX(front.Stored(v), -1 / f, P[image].x).y;
        plan.PointAt(TicksToFoot[k], Feet[k], v, TickShareToVertex[k]);
        plan.PointAt(TicksToImage[k], image, Feet[k], TickShareToFoot[k]);
        plan.Set(PerpendicularEnds[k], Meet(plan.Stored(LineBStart), parallelsPlan, plan.Stored(v), -1 / h));
    }
    plan.Set(SignFootOnHorizontal, Meet(plan.Stored(LineBEnd), h, plan.Stored(A), -1 / h));
    front.Set(SignFootOnFrontal, Meet(front.Stored(LineAEnd), f, front.Stored(C), -1 / f));
}

// ------------------------------------------------------------------- steps

void LowAxis() { plan.ProjectionAxis(AxisY, AxisRight); }

void Erase() { ClearUpToPage(AxisRight, 0); }

void FilledTriangle(const View& view, int a, int b, int c) {
    Select(GivenPen);
    Select(TriangleBrush);
    view.Polygon({a, b, c});
}

// The plane: its strips between the parallels a and b in both views, and
// the parallels.
void Plane() {
    Select(ThinPen(White));
    Select(StripBrush);
    plan.Polygon({LineAStart, LineAEnd, LineBEnd, LineBStart});
    front.Polygon({LineAStart, LineAEnd, LineBEnd, LineBStart});
    plan.Line(GivenPen, LineAStart, LineAEnd);
    front.Line(GivenPen, LineAStart, LineAEnd);
    plan.Line(GivenPen, LineBStart, LineBEnd);
    front.Line(GivenPen, LineBStart, LineBEnd);
}

void LabelsOfTriangleABC(bool first) {
    plan.Labels(20, Times, Italic, {{A, -5, -22, "A'"}, {C, 7, -13, "C'"}});
    front.Labels(20, Times, Italic, {{A, -8, 2, "A''"}, {C, 7, -10, "C''"}});
    plan.Labels(20, Times, Italic, {{B, 0, 2, first ? "B'" : "B'"}});
    front.Labels(20, Times, Italic, {{B, 0, -20, first ? "B''" : "B''"}});
    plan.Labels(21, Times, Italic, {{LineAEnd, 10, -12, "a'"}, {LineBEnd, 10, -12, "b'"}});
    front.Labels(21, Times, Italic, {{LineAEnd, 10, -12, "a''"}, {LineBEnd, 10, first ? -15.0 : -12.0, "b''"}});
}

const LabelInView NewLabelsHNames[] = {{&plan, {A1, -20, -20, "A'"}},
                                       {&plan, {B1, 0, 2, "B'"}},
                                       {&plan, {C1, -6, 2, "C'"}}};
const LabelInView NewLabelsHIndices[] = {{&plan, {A1, -9, -10, "1"}},
                                         {&plan, {B1, 12, 12, "1"}},
                                         {&plan, {C1, 6, 12, "1"}}};

void NewLabelsH() {
    LabelsInViews(20, Times, Italic, NewLabelsHNames);
    LabelsInViews(14, Times, Regular, NewLabelsHIndices);
}
const LabelInView NewLabelsFNames[] = {{&front, {A1, -23, -20, "A''"}},
                                       {&front, {B1, 3, -19, "B''"}},
                                       {&front, {C1, -24, -13, "C''"}}};
const LabelInView NewLabelsFIndices[] = {{&front, {A1, -12, -10, "1"}},
                                         {&front, {B1, 15, -9, "1"}},
                                         {&front, {C1, -12, -3, "1"}}};

void NewLabelsF() {
    LabelsInViews(20, Times, Italic, NewLabelsFNames);
    LabelsInViews(14, Times, Regular, NewLabelsFIndices);
}

const TextLine Page1Lines[] = {
    {440, 53, "ричный данному относительно плоскости"},
};

const TextLine Page2Lines[] = {
    {530, 104, "Из вершин треугольника"},
    {440, 127, "ABC опускаем перпендикуляры на"},
    {453, 196, "От точек пересечения продолжаем"},
    {440, 219, "перпендикуляры на расстояния, рав-"},
};

const TextLine Page3Lines[] = {
    {460, 270, "Заметим, что в построении исполь-"},
    {440, 293, "зована только одна проекция точек"},
    {440, 316, "встречи перпендикуляров с плоско-"},
    {438, 341, "стью, а истинные расстояния от вершин"},
    {440, 364, "ABC до"},
    {526, 364, "не определялись."},
};

// The plane's name Σ (the Symbol face's "S") a word space after the words
// before it, the lines' names after their bracket and the bracket after
// their ink, one unit clear.
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
constexpr SetFont Sigma = SetFont(FixedHeight(25), Symbol, Regular);
constexpr SetFont Names = SetFont(FixedHeight(21), Times, Italic);
// clang-format off
const SetLine Page2SetLines[] = {
    {440, 150, BlackText, {{Words, 0, "плоскость"}, {Sigma, 5, "S", -4}, {Words, 5, "и находим точки их пере-"}}},
    {440, 173, BlackText, {{Words, 0, "сечения с"}, {Sigma, 5, "S.", -4}}},
    {440, 242, BlackText, {{Words, 0, "ные расстояниям от вершин до"}, {Sigma, 5, "S.", -4}}},
};
// clang-format on
const TextLine Page3Sigma[] = {{506, 360, "S"}};
// Each page opens with its heading in blue; the text follows in black at
// the body height, which later labels read.
// The statement continues its heading a word space after its ink.
// clang-format off
const SetLine Page1Heading[] = {
    {440, 28, BlackText, {{RunFont::Body, 0, "Задача:", 0, HeadingBlue},
                          {Words, 5, "Построить треугольник, симмет-", 2}}},
    {440, 76, BlackText, {{Words, 0, "общего положения"}, {Sigma, 5, "S", -4}, {Words, 1, "("},
                          {Names, 1, "a || b"}, {Words, 1, ")."}}},
};
// clang-format on
const PageBlock Page1Text[] = {
    {PageBody, BlackText, Page1Lines},
};
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = HeadingBlue,
                               .lines = {},
                               .blocks = Page1Text,
                               .setLines = Page1Heading};
MORLIN_PAGE("4.26", Page1);

const TextLine Page2Heading[] = {{440, 102, "Решение:"}};
const PageBlock Page2Text[] = {
    {PageBody, BlackText, Page2Lines},
};
const PageDescription Page2 = {.height = FixedHeight(23),
                               .colour = HeadingBlue,
                               .lines = Page2Heading,
                               .blocks = Page2Text,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.26", Page2);

const PageBlock Page3Text[] = {
    {FixedHeight(25), BlackText, Page3Sigma, Symbol, Regular},
};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .blocks = Page3Text,
                               .setsTextFontHeight = true};
MORLIN_PAGE("4.26", Page3);

}  // namespace

void Text4_26Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(PageBody.Height());
}

void Text4_26Page2() {
    if (PrintPage(Page2)) TextFontHeight = static_cast<short>(PageBody.Height());
}

void Text4_26Page3() { PrintPage(Page3); }

namespace {

void Given() {
    SetCaption("   4.26  Фигуры, симметричные  относительно  плоскости");
    Construct();
    LowAxis();
    FilledTriangle(plan, A, B, C);
    FilledTriangle(front, A, B, C);
    Plane();
    SelectTextColour(BlackText);
    LabelsOfTriangleABC(true);
    Text4_26Page1();
}

const LabelInView HorizontalOfThePlaneNames[] = {{&front, {HEnd, 0, -22, "h''"}}, {&plan, {HEnd, 3, -20, "h'"}}};
const LabelInView HorizontalOfThePlaneNumbers[] = {{&front, {P1, 4, 3, "1''"}}, {&plan, {P1, -10, 3, "1'"}}};

void HorizontalOfThePlane() {
    front.Line(HorizontalPen, HEnd, LineBEnd);
    plan.Line(HorizontalPen, HEnd, LineBEnd);
    Connect(front, plan, P1);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P1});
    plan.Dots({P1});
    LabelsInViews(21, Times, Italic, HorizontalOfThePlaneNames);
    LabelsInViews(16, Times, Regular, HorizontalOfThePlaneNumbers);
    Text4_26Page2();
}

const LabelInView FrontalOfThePlaneNames[] = {{&front, {FEnd, -6, 2, "f''"}}, {&plan, {FEnd, -4, 4, "f'"}}};
const LabelInView FrontalOfThePlaneNumbers[] = {{&front, {P2, -8, -19, "2''"}}, {&plan, {P2, 5, -19, "2'"}}};

void FrontalOfThePlane() {
    plan.Line(FrontalPen, FEnd, LineAEnd);
    front.Line(FrontalPen, FEnd, LineAEnd);
    Connect(front, plan, P2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {P2});
    plan.Dots({P2});
    LabelsInViews(19, Times, Italic, FrontalOfThePlaneNames);
    LabelsInViews(16, Times, Regular, FrontalOfThePlaneNumbers);
}

void PerpendicularsOnPlan() {
    const double h = SlopeH();
    for (int k = 0; k < VertexCount; ++k) plan.Line(PerpendicularPen, Vertices[k], PerpendicularEnds[k]);
    // The small sign at the foot: size 9, its dot of radius 1.
    plan.RightAngleSign(
        CornersAlong(plan.Stored(SignFootOnHorizontal), {h, 1}, {-1 / h, -1}, 9, {.dotDx = 1, .dotDy = 1}), 1);
}

void PerpendicularsOnFrontal() {
    for (int k = 0; k < VertexCount; ++k) front.Line(PerpendicularPen, Vertices[k], CutsOnA[k]);
    const double f = SlopeF();
    // The small sign at the foot, its corner moved by (1, -1).
    front.RightAngleSign(CornersAlong(front.Stored(SignFootOnFrontal), {f, 1}, {-1 / f, -1}, 9,
                                      {.dotDx = 1, .cornerDx = 1, .cornerDy = -1}),
                         1);
}

const LabelInView CutPointsOnFrontalNumbers[] = {{&front, {P3, -8, -19, "3''"}}, {&front, {P4, -8, -19, "4''"}},
                                                 {&front, {P5, -8, -19, "5''"}}, {&front, {P6, -21, -8, "6''"}},
                                                 {&front, {P7, -2, -18, "7''"}}, {&front, {P8, 11, -6, "8''"}}};

void CutPointsOnFrontal() {
    for (int i : {P3, P4, P5, P6, P7, P8}) front.Dots(CutDotPen, ColorBrush(White), {i});
    SelectTextColour(RedText);
    LabelsInViews(16, Times, Regular, CutPointsOnFrontalNumbers);
}

const LabelInView CutPointsOnPlanNumbers[] = {{&plan, {P3, -12, 2, "3'"}}, {&plan, {P4, 4, -15, "4'"}},
                                              {&plan, {P5, 5, -15, "5'"}}, {&plan, {P6, -18, -6, "6'"}},
                                              {&plan, {P7, -10, 3, "7'"}}, {&plan, {P8, -10, 3, "8'"}}};

void CutPointsOnPlan() {
    for (int i : {P3, P4, P5, P6, P7, P8}) Connect(front, plan, i);
    for (int i : {P3, P4, P5, P6, P7, P8}) plan.Dots(CutDotPen, ColorBrush(White), {i});
    for (int i : {P3, P4, P5, P6, P7, P8}) front.Dots(CutDotPen, ColorBrush(White), {i});
    LabelsInViews(16, Times, Regular, CutPointsOnPlanNumbers);
}

void CutLinesOnPlan() {
    for (int k = 0; k < VertexCount; ++k) plan.Line(CutPen, CutsOnA[k], CutsOnB[k]);
    for (int i : {P3, P4, P5, P6, P7, P8}) plan.Dots(CutDotPen, ColorBrush(White), {i});
}

void MeetingPointsOnPlan() {
    for (int foot : Feet) plan.Dots(FootDotPen, ColorBrush(White), {foot});
}

void MeetingPointsShown() {
    Erase();
    LowAxis();
    FilledTriangle(plan, A, B, C);
    FilledTriangle(front, A, B, C);
    Plane();
    for (int k = 0; k < VertexCount; ++k) front.Line(ThinPerpendicularPen, Vertices[k], CutsOnA[k]);
    for (int k = 0; k < VertexCount; ++k) plan.Line(ThinPerpendicularPen, Vertices[k], Feet[k]);
    for (int foot : Feet) plan.Dots(FootDotPen, ColorBrush(White), {foot});
    SelectTextColour(BlackText);
    LabelsOfTriangleABC(false);
}

void SymmetricVerticesOnPlan() {
    FilledTriangle(plan, A1, B1, C1);
    for (int k = 0; k < VertexCount; ++k) plan.Line(ThinPerpendicularPen, Feet[k], Images[k]);
    for (int foot : Feet) plan.Dots(FootDotPen, ColorBrush(White), {foot});
    // Vertex k's two ticks have k + 1 strokes each.
    Select(ThinPen(Black));
    for (int k = 0; k < VertexCount; ++k)
        for (int tick : {TicksToFoot[k], TicksToImage[k]}) {
            const Pt p = plan.Stored(tick);
            for (int stroke = 0; stroke <= k; ++stroke)
                plan.Line(p + Pt{-7.0 + 5 * stroke, -2.0 - 3 * stroke}, p + Pt{7.0 + 5 * stroke, 2.0 - 3 * stroke});
        }
    NewLabelsH();
}

void SymmetricVerticesOnFrontal() {
    FilledTriangle(front, A1, B1, C1);
    for (int k = 0; k < VertexCount; ++k) front.Line(ThinPerpendicularPen, Images[k], CutsOnA[k]);
    for (int image : Images) Connect(front, plan, image);
    NewLabelsF();
    Text4_26Page3();
}

void FinishedDrawing() {
    Erase();
    LowAxis();
    FilledTriangle(plan, A, B, C);
    FilledTriangle(front, A, B, C);
    FilledTriangle(plan, A1, B1, C1);
    FilledTriangle(front, A1, B1, C1);
    Plane();
    LabelsOfTriangleABC(false);
    NewLabelsH();
    NewLabelsF();
}

const StepRoutine Steps[] = {Given,
                             HorizontalOfThePlane,
                             FrontalOfThePlane,
                             PerpendicularsOnPlan,
                             PerpendicularsOnFrontal,
                             CutPointsOnFrontal,
                             CutPointsOnPlan,
                             CutLinesOnPlan,
                             MeetingPointsOnPlan,
                             MeetingPointsShown,
                             SymmetricVerticesOnPlan,
                             SymmetricVerticesOnFrontal,
                             FinishedDrawing};

}  // namespace

void Illustration4_26() { RunStep(Steps); }
