// Illustration 5.1: change of projection planes.  First a segment AB in
// general position becomes a frontal line (new frontal plane parallel to AB,
// axis X1 parallel to A'B') and then a projecting line (axis X2 perpendicular
// to A1''B1''); then a triangle ABC becomes projecting by a new frontal plane
// perpendicular to its horizontal h, and shows its true shape on a second,
// new horizontal plane parallel to it.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table, problem by problem: plans and the new views drawn over
// the plan in tx/ty, front views in tx/tz.
// The segment AB (steps 0-4): the ends of the first new axis X1, the feet
// of A' and B' on it, the new front views A1 and B1; a point of the second
// new axis X2 and its two ends, the foot of B1 on X2 and the point view A2
// (= B2) of the segment.
namespace Segment {
enum : int { A = 1, B, X1Start, X1End, AOnX1, BOnX1, A1, B1, X2Centre, X2Start, X2End, B1OnX2, A2 };
}
// The triangle ABC (steps 5-12): where its horizontal h meets AB and the
// end of h; the foot of C' on the first new axis X1 (square to h') and the
// ends of X1, the feet of A' and B' on it; the new front views A1, B1, C1
// (the edge view); their feet on the second new axis X2, the ends of X2,
// and the true shape A2B2C2.
namespace Triangle {
// clang-format off
enum : int {
    A = 1, B, C, HOnAB, HEnd, COnX1, X1Start, X1End, AOnX1, BOnX1, A1, B1, C1, A1OnX2, B1OnX2, C1OnX2, X2Start, X2End,
    A2 = 20, B2, C2,
};
// clang-format on
}  // namespace Triangle

constexpr Pen GivenPen = ThickPen(DarkBlue);
constexpr Pen NewLinkPen = ThinPen(Red);
constexpr Brush FaceBrush = PlaneQuadBrush;

// The segment AB: the slopes of A'B' (the axis X1 runs parallel to it) and
// of A1''B1'' (the axis X2 runs perpendicular to it).
double SlopeSegmentH, SlopeSegmentNew;
// The triangle ABC: the slopes of A''B'' and A'B', of the horizontal h'
// (its axis X1 runs perpendicular to it) and of the triangle's edge view on
// the new frontal plane (its axis X2 runs parallel to it); its two views in
// whole pixels.
double SlopeTriangleABFront, SlopeTriangleABPlan, SlopeH, SlopeEdge;
POINT TriangleFront[3], TrianglePlan[3];


void StoreTriangle(int a, int b, int c, bool frontal, POINT* corners) {
    const int ids[3] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
        corners[k].x = Trunc(tx[ids[k]]);
        corners[k].y = Trunc(frontal ? tz[ids[k]] : ty[ids[k]]);
    }
}

// ------------------------------------------------------------- text pages
const TextLine Page1Lines[] = {
    {430, 268, "Одна  замена  плоскости  проекций"},
    {410, 291, "позволяет  перевести  отрезок  общего"},
    {410, 314, "положения  в  положение  прямой  уров-"},
    {410, 337, "ня,  а  вторая  замена  -  в  положение"},
    {410, 360, "проецирующей  прямой."},
    {430, 383, "На  чертеже  новая  фронтальная  плос-"},
    {410, 452, "а  координата  z  точек  сохраняется."},
    {430, 475, "Затем  новая  горизонтальная  плос-"},
    {410, 498, "кость  взята  перпендикулярной  AB,"},
    {410, 521, "при  этом  сохраняется  координата  y."},
};
// The new axis with its subscript and the words after it follow the words
// before them.
constexpr SetFont Sub = SetFont(FixedHeight(17), Times, Regular);
// clang-format off
const SetLine Page1SetLines[] = {
    {410, 410, 406, BlackText, {{RunFont::Body, 0, "кость  ||  AB"}, {RunFont::Body, 10, "( X"}, {Sub, 1, "1", 7},
                                {RunFont::Body, 10, "||  A'B'),  линии  связи"}}},
    {410, 410, 429, BlackText, {{RunFont::Body, 0, "перпендикулярны  к  новой  оси"}, {RunFont::Body, 10, "X"},
                                {Sub, 1, "1", 7}, {RunFont::Body, 1, ","}}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {490, 283, "Одна  замена  переводит  плоскость"}, {465, 306, "общего  положения  в  проецирующую,"},
    {465, 329, "вторая  -  в  плоскость  уровня."},   {490, 352, "На  чертеже  новая  фронтальная"},
    {465, 375, "плоскость  взята  перпендикулярной"}, {465, 398, "плоскости  ABC."},
    {490, 421, "Для  этого  использована  гори-"},    {465, 444, "зонталь  плоскости:  новая  ось"},
    {465, 467, "проведена  перпендикулярно  h'"},     {465, 513, "Вторая  новая  плоскость  ||  ABC."},
};
// "( X₁ ⊥ h' ) .": the index after its X, the sign of the perpendicular
// after the index and the words after the sign.
// clang-format off
const SetLine Page2SetLines[] = {
    {465, 465, 490, BlackText, {{RunFont::Body, 0, "( X"}, {SetFont(FixedHeight(17), Times, Regular), 1, "1", 10},
                                SignRun(SignShape::Perpendicular, 4, 12, 15), {RunFont::Body, 4, "h' ) ."}}},
};
// clang-format on

const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .title = {475, 240, "Замена плоскостей проекций", 24, 16711680},
                               .setsTextFontHeight = true,
                               .setLines = Page1SetLines};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("5.1", Page1);
MORLIN_PAGE("5.1", Page2);

}  // namespace

void Text5_1Page1() { PrintPage(Page1); }

void Text5_1Page2() { PrintPage(Page2); }

namespace {

void ComputeProblem1() {
    using namespace Segment;
    OriginY = 200 * ScaleY;
    tx[A] = 60 * ScaleX;
    ty[A] = OriginY + 190 * ScaleY;
    tz[A] = OriginY - 170 * ScaleY;
    tx[B] = 150 * ScaleX;
    ty[B] = OriginY + 60 * ScaleY;
    tz[B] = OriginY - 85 * ScaleY;
    SlopeSegmentH = Slope(tx[A], ty[A], tx[B], ty[B]);
    tx[X1Start] = tx[A] + 25 * ScaleX;
    ty[X1Start] = OriginY + 260 * ScaleY;
    ty[X1End] = OriginY + 60 * ScaleY;
    tx[X1End] = tx[X1Start] + (ty[X1End] - ty[X1Start]) / SlopeSegmentH;
    plan.Meet(AOnX1, A, -1 / SlopeSegmentH, X1Start, SlopeSegmentH);
    plan.Meet(BOnX1, B, -1 / SlopeSegmentH, X1Start, SlopeSegmentH);
    PointAlong(plan, A1, AOnX1, -1 / SlopeSegmentH, OriginY - tz[A], LargerX);
    PointAlong(plan, B1, BOnX1, -1 / SlopeSegmentH, OriginY - tz[B], LargerX);
    SlopeSegmentNew = Slope(tx[A1], ty[A1], tx[B1], ty[B1]);
    tx[X2Centre] = 300 * ScaleX;
    ty[X2Centre] = OriginY + 40 * ScaleY;
    PointAlong(plan, X2Start, X2Centre, -1 / SlopeSegmentNew, 80 * ScaleY, SmallerX);
    PointAlong(plan, X2End, X2Centre, -1 / SlopeSegmentNew, 80 * ScaleY, LargerX);
    plan.Meet(B1OnX2, X2Start, -1 / SlopeSegmentNew, B1, SlopeSegmentNew);
    const double lengthA1 = Distance(plan, A, AOnX1);
    PointAlong(plan, A2, B1OnX2, SlopeSegmentNew, lengthA1, LargerX);
}

void ComputeProblem2() {
    using namespace Triangle;
    OriginY = 220 * ScaleY;
    tx[A] = 60 * ScaleX;
    tz[A] = OriginY;
    ty[A] = OriginY + 95 * ScaleY;
    tx[B] = 160 * ScaleX;
    tz[B] = OriginY - 135 * ScaleY;
    ty[B] = OriginY + 65 * ScaleY;
    tx[C] = 210 * ScaleX;
    tz[C] = OriginY - 40 * ScaleY;
    ty[C] = OriginY + 175 * ScaleY;
    StoreTriangle(A, B, C, true, TriangleFront);
    StoreTriangle(A, B, C, false, TrianglePlan);
    SlopeTriangleABFront = Slope(tx[A], tz[A], tx[B], tz[B]);
    SlopeTriangleABPlan = Slope(tx[A], ty[A], tx[B], ty[B]);
    tx[HEnd] = 40 * ScaleX;
}

// (tx[i], ty[i]) = (tx[j], ty[j]) + SlopeVector(k, r).
void Offset(int i, int j, double k, double r) {
    const Pt step = SlopeVector(k, r);
    tx[i] = tx[j] + step.x;
    ty[i] = ty[j] + step.y;
}

}  // namespace

namespace {

void GivenSegment() {
    using namespace Segment;
    SetCaption("   5.1  Замена  плоскостей  проекций");
    ComputeProblem1();
    SelectTextColour(BlackText);
    Line(AxisPen, 10 * ScaleX, OriginY, 220 * ScaleX, OriginY);
    Select(GivenPen);
    front.Line(A, B);
    plan.Line(A, B);
    Select(LinkPen);
    DrawLine(tx[A], tz[A], tx[A], ty[A]);
    DrawLine(tx[B], tz[B], tx[B], ty[B]);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B}, FloatScaled{3});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B}, FloatScaled{3});
    Labels(22, Times, Italic,
           {{tx[A], ty[A], -25, -8, "A'"},
            {tx[A], tz[A], -23, -15, "A''"},
            {tx[B], ty[B], 9, -18, "B'"},
            {tx[B], tz[B], 9, -12, "B''"}});
    Labels(20, Times, Regular, {{15 * ScaleX, OriginY, 0, -22, "X"}});
    Text5_1Page1();
}

void FirstNewAxis() {
    using namespace Segment;
    plan.Line(AxisPen, X1Start, X1End);
    plan.Labels(20, Times, Regular, {{X1Start, -11, 6, "X"}});
    plan.Labels(14, Times, Regular, {{X1Start, 3, 16, "1"}});
}

void SegmentAsFrontal() {
    using namespace Segment;
    Select(LinkPen);
    plan.Line(A, AOnX1);
    plan.Line(B, BOnX1);
    Select(NewLinkPen);
    plan.Line(AOnX1, A1);
    plan.Line(BOnX1, B1);
    DrawLine(tx[A], tz[A], tx[A], OriginY);
    DrawLine(tx[B], tz[B], tx[B], OriginY);
    EqualLengthTicks(tx[A], tz[A], tx[A], OriginY, 2, TickStrokes::ForUpright);
    EqualLengthTicks(tx[AOnX1], ty[AOnX1], tx[A1], ty[A1], 2, TickStrokes::Slanted);
    EqualLengthTicks(tx[B], tz[B], tx[B], OriginY, 1, TickStrokes::ForUpright);
    EqualLengthTicks(tx[BOnX1], ty[BOnX1], tx[B1], ty[B1], 1, TickStrokes::Slanted);
    plan.Line(GivenPen, A1, B1);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B}, FloatScaled{3});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B}, FloatScaled{3});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1, B1}, FloatScaled{3});
    RightAngleSign(RightAngleCornersAtFoot(tx[BOnX1], ty[BOnX1], SlopeSegmentH, false, 0), Sy(2));
    plan.Labels(22, Times, Italic, {{A1, 10, -12, "A''"}, {B1, 10, -12, "B''"}});
    plan.Labels(15, Times, Regular, {{A1, 23, -2, "1"}, {B1, 23, -2, "1"}});
}

void SecondNewAxis() {
    using namespace Segment;
    plan.Line(AxisPen, X2Start, X2End);
    plan.Labels(20, Times, Regular, {{X2End, -11, -29, "X"}});
    plan.Labels(14, Times, Regular, {{X2End, 3, -19, "2"}});
}

void SegmentAsPoint() {
    using namespace Segment;
    plan.Line(LinkPen, B1, B1OnX2);
    Select(ThinPen(Teal));
    EqualLengthTicks(tx[A], ty[A], tx[AOnX1], ty[AOnX1], 3, TickStrokes::Slanted);
    EqualLengthTicks(tx[B], ty[B], tx[BOnX1], ty[BOnX1], 3, TickStrokes::Slanted);
    EqualLengthTicks(tx[B1OnX2], ty[B1OnX2], tx[A2], ty[A2], 3, TickStrokes::Level);
    plan.Line(A, AOnX1);
    plan.Line(B, BOnX1);
    plan.Line(B1OnX2, A2);
    MarkPoint(tx[A2], ty[A2], ColorBrush(DarkBlue));
    RightAngleSign(RightAngleCornersAtFoot(tx[B1OnX2], ty[B1OnX2], SlopeSegmentNew, false, 0), Sy(2));
    plan.Labels(22, Times, Italic, {{A2, 14, -12, "A'  =  B'"}});
    plan.Labels(15, Times, Regular, {{A2, 27, -2, "2"}, {A2, 73, -2, "2"}});
}

void GivenTriangle() {
    using namespace Triangle;
    ComputeProblem2();
    ClearScreen();
    Line(AxisPen, 10 * ScaleX, OriginY, 250 * ScaleX, OriginY);
    Select(GivenPen);
    Select(FaceBrush);
    DrawPolygon(TriangleFront, 3);
    DrawPolygon(TrianglePlan, 3);
    Select(ThinPen(DarkGreen));
    for (int i = A; i <= C; ++i) DrawLine(tx[i], tz[i], tx[i], ty[i]);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C}, FloatScaled{3});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C}, FloatScaled{3});
    Labels(20, Times, Regular, {{10 * ScaleX, OriginY, 0, 4, "X"}});
    Labels(21, Times, Italic,
           {{tx[A], ty[A], -23, -12, "A'"},
            {tx[B], ty[B], 5, -17, "B'"},
            {tx[C], ty[C], 5, -17, "C '"},
            {tx[A], tz[A], -20, -22, "A''"},
            {tx[B], tz[B], 5, -18, "B''"},
            {tx[C], tz[C], 6, -17, "C ''"}});
    Text5_1Page2();
}

void HorizontalOfTriangle() {
    using namespace Triangle;
    tx[HOnAB] = tx[A] + (tz[C] - tz[A]) / SlopeTriangleABFront + ScaleX;
    ty[HOnAB] = ty[A] + SlopeTriangleABPlan * (tx[HOnAB] - tx[A]) + ScaleX;
    SlopeH = Slope(tx[HOnAB], ty[HOnAB], tx[C], ty[C]);
    ty[HEnd] = LineYAt(tx[C], ty[C], SlopeH, tx[HEnd]);
    Line(LinkPen, tx[HOnAB], tz[C], tx[HOnAB], ty[HOnAB]);
    Select(ThickPen(Teal));
    DrawLine(tx[C], tz[C], tx[HEnd], tz[C]);
    plan.Line(C, HEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {C}, FloatScaled{3});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C}, FloatScaled{3});
    MarkPoint(tx[HOnAB], tz[C], ColorBrush(White));
    MarkPoint(tx[HOnAB], ty[HOnAB], ColorBrush(White));
    Labels(20, Times, Italic, {{tx[HEnd], tz[C], 1, -22, "h''"}, {tx[HEnd], ty[HEnd], -17, -12, "h'"}});
}

void NewAxisNormalToH() {
    using namespace Triangle;
    Offset(COnX1, C, SlopeH, 65 * ScaleY);
    const Pt normal = SlopeVector(-1 / SlopeH, 90 * ScaleY);
    tx[X1Start] = tx[COnX1] + normal.x;
    ty[X1Start] = ty[COnX1] + normal.y;
    tx[X1End] = tx[COnX1] - normal.x;
    ty[X1End] = ty[COnX1] - normal.y;
    plan.Line(AxisPen, X1Start, X1End);
    RightAngleSign(RightAngleCornersAtFoot(tx[COnX1], ty[COnX1], SlopeH, false, 0), Sy(2));
    plan.Line(ThickPen(Teal), C, COnX1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C}, FloatScaled{3});
    plan.Labels(20, Times, Regular, {{X1End, -25, -5, "X"}});
    plan.Labels(14, Times, Regular, {{X1End, -12, 5, "1"}});
}

void LinksToNewAxis() {
    using namespace Triangle;
    plan.Meet(AOnX1, A, SlopeH, X1Start, -1 / SlopeH);
    plan.Meet(BOnX1, B, SlopeH, X1Start, -1 / SlopeH);
    plan.Line(LinkPen, A, AOnX1);
    plan.Line(LinkPen, B, BOnX1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B}, FloatScaled{3});
}

void TriangleOnEdge() {
    using namespace Triangle;
    Offset(A1, AOnX1, SlopeH, OriginY - tz[A]);
    Offset(B1, BOnX1, SlopeH, OriginY - tz[B]);
    Offset(C1, COnX1, SlopeH, OriginY - tz[C]);
    Select(ThickPen(Red));
    plan.Line(AOnX1, A1);
    plan.Line(BOnX1, B1);
    plan.Line(COnX1, C1);
    for (int i = A; i <= C; ++i) DrawLine(tx[i], tz[i], tx[i], OriginY);
    plan.Line(GivenPen, A1, B1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A1, B1, C1}, FloatScaled{3});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, C}, FloatScaled{3});
    plan.Labels(21, Times, Italic, {{A1, -3, 5, "A''"}, {B1, -3, 5, "B''"}, {C1, -3, 5, "C ''"}});
    plan.Labels(14, Times, Regular, {{A1, 10, 15, "1"}, {B1, 10, 15, "1"}, {C1, 10, 15, "1"}});
}

void AxisAlongEdge() {
    using namespace Triangle;
    SlopeEdge = Slope(tx[A1], ty[A1], tx[B1], ty[B1]);
    const Pt toX2 = UpwardNormal(SlopeEdge, 180 * ScaleY);
    for (int i = 0; i < 3; ++i) {
        tx[A1OnX2 + i] = tx[A1 + i] + toX2.x;
        ty[A1OnX2 + i] = ty[A1 + i] + toX2.y;
    }
    const Pt step = SlopeVector(SlopeEdge, 13 * ScaleY);
    tx[X2Start] = tx[A1OnX2] - step.x;
    ty[X2Start] = ty[A1OnX2] - step.y;
    tx[X2End] = tx[B1OnX2] + 2 * step.x;
    ty[X2End] = ty[B1OnX2] + 2 * step.y;
    plan.Line(AxisPen, X2Start, X2End);
    plan.Labels(20, Times, Regular, {{X2End, -15, -27, "X"}});
    plan.Labels(14, Times, Regular, {{X2End, 0, -17, "2"}});
}

void LinksToSecondAxis() {
    using namespace Triangle;
    Select(LinkPen);
    for (int i = 0; i < 3; ++i) plan.Line(A1 + i, A1OnX2 + i);
    // The normal points up; the mark stands on the side away from it.
    const Pt up = UpwardNormal(SlopeEdge, 1);
    const Pt normal2 = SlopeVector(-1 / SlopeEdge, 1);
    RightAngleSign(RightAngleCornersAtFoot(tx[B1OnX2], ty[B1OnX2], SlopeEdge, (normal2.y > 0) == (up.y > 0), 1), Sy(2));
}

void TrueShape() {
    using namespace Triangle;
    const double lengthA = Distance(plan, A, AOnX1);
    const double lengthB = Distance(plan, B, BOnX1);
    const double lengthC = Distance(plan, C, COnX1);
    const double lengths[3] = {lengthA, lengthB, lengthC};
    POINT trueShape[3];
    for (int i = 0; i < 3; ++i) {
        const Pt toTrueShape = UpwardNormal(SlopeEdge, lengths[i]);
        tx[A2 + i] = tx[A1OnX2 + i] + toTrueShape.x;
        ty[A2 + i] = ty[A1OnX2 + i] + toTrueShape.y;
        trueShape[i].x = Trunc(tx[A2 + i]);
        trueShape[i].y = Trunc(ty[A2 + i]);
    }
    Select(ThickPen(Purple));
    for (int i = 0; i < 3; ++i) plan.Line(A1OnX2 + i, A2 + i);
    plan.Line(A, AOnX1);
    plan.Line(B, BOnX1);
    plan.Line(C, COnX1);
    Select(GivenPen);
    Select(FaceBrush);
    DrawPolygon(trueShape, 3);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A2, B2, C2, A, B, C, A1, B1, C1}, FloatScaled{3});
    plan.Labels(21, Times, Italic, {{A2, -2, -24, "A'"}, {B2, -3, -24, "B'"}, {C2, 7, 0, "C '"}});
    plan.Labels(15, Times, Regular, {{A2, 11, -14, "2"}, {B2, 10, -14, "2"}, {C2, 20, 10, "2"}});
}

// clang-format off
const StepRoutine Steps[] = {GivenSegment, FirstNewAxis, SegmentAsFrontal, SecondNewAxis, SegmentAsPoint, GivenTriangle, HorizontalOfTriangle, NewAxisNormalToH, LinksToNewAxis, TriangleOnEdge, AxisAlongEdge,
                              LinksToSecondAxis, TrueShape};
// clang-format on

}  // namespace

void Illustration5_1() { RunStep(Steps); }
