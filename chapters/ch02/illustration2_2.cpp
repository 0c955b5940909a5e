// Illustration 2.2: line and point in a plane.  Steps 0-3: the second
// projection of a line of the plane ABC; 4-9: the second projection of a
// point of ABC through an auxiliary line; 10-14: a point of the plane of two
// parallel lines; 15-16: a point of a projecting plane; 17-24: lines of a
// plane with parallel projections; 25-30: profile lines and their profile
// projections built with the Monge line.
#include <array>

#include "browser/card_sketch.h"
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"

namespace {

// The point table, problem by problem: each problem sets its entries
// afresh.  The triangle ABC (entries 1-3) serves problems 1, 2, 5, 6 and 7.
namespace Triangle {
enum : int { A = 1, B, C };
}
// Problem 1: the line m of ABC, given by its frontal projection from
// MStart to MEnd, meets AB and AC at the points 1 and 2.
namespace LineScene {
enum : int { A = 1, B, C, MStart, MEnd, MOnAB, MOnAC };
}
// Problem 2: the point N of ABC, given by N', and the auxiliary line m
// through it from MStart to MEnd, which meets AB at 2 and BC at 1.
namespace PointScene {
enum : int { A = 1, B, C, N, MStart, MEnd, MOnAB, MOnBC };
}
// Problem 3: the point N of the plane of the parallels a and b (each from
// its start to its end) and the auxiliary line through N that meets a at
// 1 and b at 2, drawn past N and 1 in the frontal view and past 2 and 1 in
// the horizontal view.
namespace ParallelsScene {
// clang-format off
enum : int { N = 30, AStart, AEnd, BStart, BEnd, AuxOnA, AuxOnB, AuxFrontPastN, AuxFrontPastA, AuxPlanPastB,
             AuxPlanPastA };
// clang-format on
}  // namespace ParallelsScene
// Problem 4: the projecting plane ABC and its point N'.  The triangle's
// horizontal projection A'B'C' is a line: its points keep the xs of A, B, C;
// A' and C' lie at the design heights of a' and b' in problem 3, so that
// A'C' takes the place of those lines, and B' and N' lie on A'C'.
namespace ProjectingScene {
enum : int { A = 1, B, C, N = 30 };
constexpr double APlanDesignY = 350, CPlanDesignY = 440;
// The device ys of A', B' and C', in that order (step 15).
double PlanY[3];
}  // namespace ProjectingScene
// Problems 5 and 6: three lines of ABC with parallel frontal projections,
// each from its point on one side to its point on another.
namespace ParallelLinesScene {
enum : int { A = 1, B, C, Line1OnAB = 10, Line1OnCB, Line2OnAB, Line2OnCB, Line3OnCA, Line3OnCB };
}
// Problem 7: the profile lines KL and MN of ABC (K on AB, L and M on CA,
// N on CB), the end of the Monge line and the profile projections of
// K, L, M, N.
namespace ProfileScene {
enum : int { A = 1, B, C, K = 10, L, M, N, MongeEnd = 19, KProfile, LProfile, MProfile, NProfile };
}

// The triangle's sides: AB, CB and CA in both views, set with the
// triangle and read by the steps that put points and lines on it.
double SlopeABFront, SlopeABPlan, SlopeACPlan, SlopeBCFront, SlopeCBFront, SlopeCBPlan, SlopeCAFront, SlopeCAPlan;
// The plan of the line m through N (problem 2, step 5).
double SlopeMPlan;
// The given parallels of problem 3, both views (step 10).
double SlopeParallelsFront, SlopeParallelsPlan;
// The triangles A''B''C'' and A'B'C' in whole pixels, set with the
// triangle and filled by the steps that redraw it.
POINT TriangleFront[3], TrianglePlan[3];

constexpr Pen MongePen = ThickPen(Black);
constexpr Brush FieldBrush = ButtonBrush;

// Entry k at the share t of the way from entry `from` to entry `to`, in all
// three coordinates, as the weighted sum (1 - t) from + t to (the kit's
// Lerp computes from + t (to - from), which rounds otherwise).
void PointAtShare(int k, int from, int to, double t) {
    tx[k] = t * tx[to] + (1 - t) * tx[from];
    ty[k] = t * ty[to] + (1 - t) * ty[from];
    tz[k] = t * tz[to] + (1 - t) * tz[from];
}

// The coordinate of the point beyond a on the line from b through a, past a
// by the share `over` of ba: (1 + over) a - over b.
double Beyond(double a, double b, double over) { return (1 + over) * a - over * b; }

double PlanSlope(int p, int q) { return (ty[q] - ty[p]) / (tx[q] - tx[p]); }
double FrontSlope(int p, int q) { return (tz[q] - tz[p]) / (tx[q] - tx[p]); }

// The triangles A''B''C'' and A'B'C' from the entries of A, B and C.
void StoreTriangles() {
    using namespace Triangle;
    for (int k = 0; k < 3; k++) {
        TriangleFront[k].x = Trunc(tx[A + k]);
        TriangleFront[k].y = Trunc(tz[A + k]);
        TrianglePlan[k].x = Trunc(tx[A + k]);
        TrianglePlan[k].y = Trunc(ty[A + k]);
    }
}

void DrawTriangles(bool horizontal) {
    Select(LinePen);
    Select(PlaneBrush);
    DrawPolygon(TriangleFront, 3);
    if (horizontal) DrawPolygon(TrianglePlan, 3);
}

// The labels of A, B, C in both views; offsets (dx, dy) per label, in the
// order A', B', C', A'', B'', C''.
struct TriangleLabels {
    const char* text[6];
    double offset[6][2];
};

void LabelTriangle(const TriangleLabels& t) {
    using namespace Triangle;
    Labels(22, Italic,
           {{tx[A], ty[A], t.offset[0][0], t.offset[0][1], t.text[0]},
            {tx[B], ty[B], t.offset[1][0], t.offset[1][1], t.text[1]},
            {tx[C], ty[C], t.offset[2][0], t.offset[2][1], t.text[2]},
            {tx[A], tz[A], t.offset[3][0], t.offset[3][1], t.text[3]},
            {tx[B], tz[B], t.offset[4][0], t.offset[4][1], t.text[4]},
            {tx[C], tz[C], t.offset[5][0], t.offset[5][1], t.text[5]}});
}

const TriangleLabels FirstLabels = {{"A'", "B '", "C '", "A''", "B ''", "C ''"},
                                    {{-15, 3}, {-5, -25}, {-5, 3}, {-23, -15}, {-5, 5}, {8, -13}}};
const TriangleLabels ParallelLabels5 = {{"A'", "B'", "C '", "A''", "B''", "C ''"},
                                        {{-15, 3}, {-18, -18}, {-5, 3}, {-23, -15}, {-20, 2}, {8, -13}}};
const TriangleLabels ParallelLabels6 = {{"A'", "B'", "C '", "A''", "B''", "C ''"},
                                        {{-15, 3}, {-4, 3}, {-5, 3}, {-23, -15}, {-20, 2}, {8, -13}}};
const TriangleLabels ProfileLabels = {{"A'", "B'", "C '", "A''", "B''", "C ''"},
                                      {{-15, 3}, {-7, 3}, {-5, 3}, {-23, -15}, {-10, 3}, {8, -13}}};

// Given points: ThinPen(DarkBlue), ColorBrush(White); constructed points: ThinPen(Red)
// and ColorBrush(Red).
// A red disc with the brush that is still selected.
void FoundDiscKeepBrush(double x, double y) {
    Select(ThinPen(Red));
    Dot(x, y, 3);
}
void DiscKeepBrush(double x, double y) {
    Select(ThinPen(DarkBlue));
    Dot(x, y, 3);
}

// The first line meets BA at the share 0.45 of the way from B to A and BC
// at 0.3 of the way from B to C; the second and the third pass 40 and 80
// design units above the first's point on AB in the frontal view.
constexpr double Line1ShareOfBA = 0.45, Line1ShareOfBC = 0.3;
constexpr int Line2Above = 40, Line3Above = 80;

// Steps 17 and 23: the ends of the three lines with parallel frontal
// projections in the plane ABC, and the slopes of the sides.
void ComputeParallelLines() {
    using namespace ParallelLinesScene;
    PointAtShare(Line1OnAB, B, A, Line1ShareOfBA);
    PointAtShare(Line1OnCB, B, C, Line1ShareOfBC);
    const double parallelFront = FrontSlope(Line1OnAB, Line1OnCB);
    SlopeABFront = FrontSlope(A, B);
    SlopeABPlan = PlanSlope(A, B);
    SlopeCBFront = FrontSlope(C, B);
    SlopeCBPlan = PlanSlope(C, B);
    SlopeCAFront = FrontSlope(C, A);
    SlopeCAPlan = PlanSlope(C, A);
    const Pt line2OnABFront = IntersectLines({tx[B], tz[B]}, SlopeABFront,
                                             {tx[Line1OnAB], tz[Line1OnAB] - Line2Above * ScaleY}, parallelFront);
    tx[Line2OnAB] = line2OnABFront.x;
    tz[Line2OnAB] = line2OnABFront.y;
    ty[Line2OnAB] = ty[B] + (tx[Line2OnAB] - tx[B]) * SlopeABPlan;
    const Pt line2OnCBFront = IntersectLines({tx[B], tz[B]}, SlopeCBFront,
                                             {tx[Line1OnAB], tz[Line1OnAB] - Line2Above * ScaleY}, parallelFront);
    tx[Line2OnCB] = line2OnCBFront.x;
    tz[Line2OnCB] = line2OnCBFront.y;
    ty[Line2OnCB] = ty[B] + (tx[Line2OnCB] - tx[B]) * SlopeCBPlan;
    const Pt line3OnCAFront = IntersectLines({tx[C], tz[C]}, SlopeCAFront,
                                             {tx[Line1OnAB], tz[Line1OnAB] - Line3Above * ScaleY}, parallelFront);
    tx[Line3OnCA] = line3OnCAFront.x;
    tz[Line3OnCA] = line3OnCAFront.y;
    ty[Line3OnCA] = ty[C] + (tx[Line3OnCA] - tx[C]) * SlopeCAPlan;
    const Pt line3OnCBFront = IntersectLines({tx[C], tz[C]}, SlopeCBFront,
                                             {tx[Line1OnAB], tz[Line1OnAB] - Line3Above * ScaleY}, parallelFront);
    tx[Line3OnCB] = line3OnCBFront.x;
    tz[Line3OnCB] = line3OnCBFront.y;
    ty[Line3OnCB] = ty[C] + (tx[Line3OnCB] - tx[C]) * SlopeCBPlan;
}

void FrontalLine(int p, int q) {
    Select(LinePen);
    DrawLine(tx[p], tz[p], tx[q], tz[q]);
}
void HorizontalLine(int p, int q) {
    Select(LinePen);
    DrawLine(tx[p], ty[p], tx[q], ty[q]);
}

// A line's name "m''" or "m'" with its index as a separate smaller label.
void IndexedName(Pt at, Pt nameOffset, const char* name, Pt indexOffset, const char* index) {
    Labels(22, Italic, {{at.x, at.y, nameOffset.x, nameOffset.y, name}});
    Labels(15, Regular, {{at.x, at.y, indexOffset.x, indexOffset.y, index}});
}

// Steps 20-22 and 24: the horizontal projection of the line from point p to
// point q with its links and points.
void CarryDown(int p, int q) {
    Line(ThickLinkPen, {tx[p], tz[p]}, {tx[p], ty[p]});
    Line(ThickLinkPen, {tx[q], tz[q]}, {tx[q], ty[q]});
    HorizontalLine(p, q);
    DiscKeepBrush(tx[p], tz[p]);
    DiscKeepBrush(tx[q], tz[q]);
    DiscKeepBrush(tx[p], ty[p]);
    DiscKeepBrush(tx[q], ty[q]);
}

}  // namespace

void Card2_2() {
    if (!CardShown(2)) return;
    DrawCardFrame(0, 1);
    CardTextAt(277, 12, "2.2  Прямая и точка в плоскости");
    static const CardSegment Axis[] = {{280, 100, 510, 100}};
    static const CardPoint Frontal[] = {{315, 35}, {360, 90}, {460, 70}};
    static const CardPoint Horizontal[] = {{315, 165}, {360, 120}, {460, 110}};
    static const CardSegment Line[] = {{310, 55, 460, 81}};
    static const CardDisc Point[] = {{401, 71, 3}};
    Select(ColorBrush(White));
    Select(CardThinPen2(2));
    DrawCardSegments(Axis);
    Select(CardThickPen2(2));
    DrawCardPolygon(Frontal);
    DrawCardPolygon(Horizontal);
    DrawCardSegments(Line);
    Select(CardThinPen2(2));
    DrawCardDiscs(Point);
}

namespace {

// ---------------------------------------------- problem 1: line m
void LineOfPlaneABC() {
    using namespace LineScene;
    SetCaption("    2.2  Прямая  и  точка  в  плоскости");
    OriginY = 250 * ScaleY;
    StoreDesignPoint(A, 50, 500, 60);
    StoreDesignPoint(B, 150, 320, 210);
    StoreDesignPoint(C, 370, 300, 140);
    tx[MStart] = 70 * ScaleX;
    tz[MStart] = 180 * ScaleY;
    tx[MEnd] = 320 * ScaleX;
    tz[MEnd] = 50 * ScaleY;
    StoreTriangles();
    ProjectionAxis(Sx(390), AxisPen);
    DrawTriangles(true);
    FrontalLine(MStart, MEnd);
    SelectTextColour(BlackText);
    LabelTriangle(FirstLabels);
    Labels(22, Italic, {{tx[MEnd], tz[MEnd], -30, -15, "m ''"}});
    Labels(22, Regular, {{10 * ScaleX, OriginY, 0, -25, "X"}});
    Text2_2Page1();
}

void LineMeetsSidesInFront() {
    using namespace LineScene;
    SlopeABFront = FrontSlope(A, B);
    const double acFront = FrontSlope(A, C);
    SlopeABPlan = PlanSlope(A, B);
    SlopeACPlan = PlanSlope(A, C);
    const double mFront = FrontSlope(MStart, MEnd);
    const Pt mOnABFront = IntersectLines({tx[A], tz[A]}, SlopeABFront, {tx[MStart], tz[MStart]}, mFront);
    tx[MOnAB] = mOnABFront.x;
    tz[MOnAB] = mOnABFront.y;
    const Pt mOnACFront = IntersectLines({tx[A], tz[A]}, acFront, {tx[MStart], tz[MStart]}, mFront);
    tx[MOnAC] = mOnACFront.x;
    tz[MOnAC] = mOnACFront.y;
    RedDot({tx[MOnAB], tz[MOnAB]});
    RedDot({tx[MOnAC], tz[MOnAC]});
    Labels(18, Regular, {{tx[MOnAB], tz[MOnAB], 0, -21, "1''"}, {tx[MOnAC], tz[MOnAC], -3, -21, "2''"}});
    Text2_2Page2();
}

void MeetingPointsInPlan() {
    using namespace LineScene;
    ty[MOnAB] = ty[A] + (tx[MOnAB] - tx[A]) * SlopeABPlan;
    ty[MOnAC] = ty[A] + (tx[MOnAC] - tx[A]) * SlopeACPlan;
    Line(ThickLinkPen, {tx[MOnAB], tz[MOnAB]}, {tx[MOnAB], ty[MOnAB]});
    Line(ThickLinkPen, {tx[MOnAC], tz[MOnAC]}, {tx[MOnAC], ty[MOnAC]});
    FoundDiscKeepBrush(tx[MOnAB], ty[MOnAB]);
    FoundDiscKeepBrush(tx[MOnAC], ty[MOnAC]);
    FoundDiscKeepBrush(tx[MOnAB], tz[MOnAB]);
    FoundDiscKeepBrush(tx[MOnAC], tz[MOnAC]);
    Labels(18, Regular, {{tx[MOnAB], ty[MOnAB], 0, 5, "1'"}, {tx[MOnAC], ty[MOnAC], -3, 5, "2'"}});
}

void PlanOfLineM() {
    using namespace LineScene;
    const double mPlan = PlanSlope(MOnAB, MOnAC);
    ty[MStart] = ty[MOnAB] + (tx[MStart] - tx[MOnAB]) * mPlan;
    ty[MEnd] = ty[MOnAB] + (tx[MEnd] - tx[MOnAB]) * mPlan;
    HorizontalLine(MStart, MEnd);
    FoundDiscKeepBrush(tx[MOnAB], ty[MOnAB]);
    FoundDiscKeepBrush(tx[MOnAC], ty[MOnAC]);
    Labels(22, Italic, {{tx[MEnd], ty[MEnd], -30, 5, "m '"}});
}

// --------------------------------------------- problem 2: point N
void PointOfPlaneABC() {
    using namespace PointScene;
    tx[N] = 190 * ScaleX;
    ty[N] = 350 * ScaleY;
    ClearScreen();
    ProjectionAxis(Sx(390), AxisPen);
    DrawTriangles(true);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], ty[N]}});
    LabelTriangle(FirstLabels);
    Labels(22, Italic, {{tx[N], ty[N], -5, 5, "N '"}});
    Labels(22, Regular, {{10 * ScaleX, OriginY, 0, -25, "X"}});
    Text2_2Page3();
}

void AuxiliaryLineInPlan() {
    using namespace PointScene;
    tx[MStart] = 60 * ScaleX;
    ty[MStart] = 420 * ScaleY;
    SlopeMPlan = PlanSlope(MStart, N);
    tx[MEnd] = 330 * ScaleX;
    ty[MEnd] = ty[MStart] + (tx[MEnd] - tx[MStart]) * SlopeMPlan;
    HorizontalLine(MStart, MEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], ty[N]}});
    Labels(22, Italic, {{tx[MStart], ty[MStart], -30, 5, "m '"}});
}

void AuxiliaryLineMeetsSidesInPlan() {
    using namespace PointScene;
    const Pt mOnABPlan = IntersectLines({tx[A], ty[A]}, SlopeABPlan, {tx[N], ty[N]}, SlopeMPlan);
    tx[MOnAB] = mOnABPlan.x;
    ty[MOnAB] = mOnABPlan.y;
    const double bcPlan = PlanSlope(B, C);
    SlopeBCFront = FrontSlope(B, C);
    const Pt mOnBCPlan = IntersectLines({tx[B], ty[B]}, bcPlan, {tx[N], ty[N]}, SlopeMPlan);
    tx[MOnBC] = mOnBCPlan.x;
    ty[MOnBC] = mOnBCPlan.y;
    RedDot({tx[MOnAB], ty[MOnAB]});
    RedDot({tx[MOnBC], ty[MOnBC]});
    Labels(18, Regular, {{tx[MOnBC], ty[MOnBC], -5, 5, "1'"}, {tx[MOnAB], ty[MOnAB], 5, 5, "2'"}});
}

void MeetingPointsOfAuxiliaryLineInFront() {
    using namespace PointScene;
    tz[MOnAB] = tz[A] + (tx[MOnAB] - tx[A]) * SlopeABFront;
    tz[MOnBC] = tz[B] + (tx[MOnBC] - tx[B]) * SlopeBCFront;
    Line(ThickLinkPen, {tx[MOnAB], ty[MOnAB]}, {tx[MOnAB], tz[MOnAB]});
    Line(ThickLinkPen, {tx[MOnBC], ty[MOnBC]}, {tx[MOnBC], tz[MOnBC]});
    FoundDiscKeepBrush(tx[MOnAB], tz[MOnAB]);
    FoundDiscKeepBrush(tx[MOnBC], tz[MOnBC]);
    FoundDiscKeepBrush(tx[MOnAB], ty[MOnAB]);
    FoundDiscKeepBrush(tx[MOnBC], ty[MOnBC]);
    Labels(18, Regular, {{tx[MOnBC], tz[MOnBC], -10, -21, "1''"}, {tx[MOnAB], tz[MOnAB], 5, -21, "2''"}});
}

void FrontOfAuxiliaryLine() {
    using namespace PointScene;
    const double mFront = FrontSlope(MOnAB, MOnBC);
    tz[N] = tz[MOnAB] + (tx[N] - tx[MOnAB]) * mFront;
    tz[MStart] = tz[MOnAB] + (tx[MStart] - tx[MOnAB]) * mFront;
    tz[MEnd] = tz[MOnAB] + (tx[MEnd] - tx[MOnAB]) * mFront;
    FrontalLine(MStart, MEnd);
    FoundDiscKeepBrush(tx[MOnAB], tz[MOnAB]);
    FoundDiscKeepBrush(tx[MOnBC], tz[MOnBC]);
    Labels(22, Italic, {{tx[MStart], tz[MStart], -25, -22, "m ''"}});
}

void FrontOfN() {
    using namespace PointScene;
    Line(ThickLinkPen, {tx[N], ty[N]}, {tx[N], tz[N]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], tz[N]}, {tx[N], ty[N]}});
    Labels(22, Italic, {{tx[N], tz[N], -10, -25, "N ''"}});
}

// ------------------------------- problem 3: plane of two parallels
void PlaneOfParallels() {
    using namespace ParallelsScene;
    StoreDesignPoint(AStart, 50, 350, 180);
    StoreDesignPoint(AEnd, 210, 410, 50);
    StoreDesignPoint(BStart, 90, 440, 230);
    tx[N] = 230 * ScaleX;
    tz[N] = 160 * ScaleY;
    SlopeParallelsFront = FrontSlope(AStart, AEnd);
    SlopeParallelsPlan = PlanSlope(AStart, AEnd);
    tx[BEnd] = 330 * ScaleX;
    ty[BEnd] = ty[BStart] + (tx[BEnd] - tx[BStart]) * SlopeParallelsPlan;
    tz[BEnd] = tz[BStart] + (tx[BEnd] - tx[BStart]) * SlopeParallelsFront;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    // Blank the drawing of problem 2: up to x 405 above the lines of
    // page 3, which begin at x 400, and up to x 400 beside them, so the
    // first letters of those lines stay whole.
    DrawRectangle(0, 0, DevX(405), DevY(315));
    DrawRectangle(0, DevY(315), DevX(400), ScreenHeight);
    Select(FieldBrush);
    DrawRectangle(Trunc(tx[AStart] - 20 * ScaleX), Trunc(tz[BEnd] - 20 * ScaleY), Trunc(tx[BEnd] + 30 * ScaleX),
                  Trunc(tz[BStart] + 20 * ScaleY));
    DrawRectangle(Trunc(tx[AStart] - 20 * ScaleX), Trunc(ty[AStart] - 20 * ScaleY), Trunc(tx[BEnd] + 30 * ScaleX),
                  Trunc(ty[BEnd] + 25 * ScaleY));
    HorizontalLine(AStart, AEnd);
    FrontalLine(AStart, AEnd);
    HorizontalLine(BStart, BEnd);
    FrontalLine(BStart, BEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], tz[N]}});
    Labels(20, Italic,
           {{tx[AStart], tz[AStart], 0, -28, "a''"},
            {tx[BStart], tz[BStart], 0, -28, "b''"},
            {tx[AStart], ty[AStart], 0, 7, "a'"},
            {tx[BStart], ty[BStart], 0, 7, "b'"},
            {tx[N], tz[N], 8, -14, "N ''"}});
}

// The auxiliary line of problem 3 meets a at the share 0.4 of the way from
// its end to its start; its frontal projection is drawn past N'' and 1'' by
// 0.2 of N''1'', its horizontal one past 2' by 0.65 and past 1' by 0.3 of
// 1'2'.
constexpr double AuxShareOfA = 0.4;
constexpr double AuxFrontOverhang = 0.2, AuxPlanOverhangPastB = 0.65, AuxPlanOverhangPastA = 0.3;

void AuxiliaryLineMeetsParallelsInFront() {
    using namespace ParallelsScene;
    PointAtShare(AuxOnA, AEnd, AStart, AuxShareOfA);
    const double auxFront = FrontSlope(N, AuxOnA);
    const Pt auxOnBFront = IntersectLines({tx[BStart], tz[BStart]}, SlopeParallelsFront, {tx[N], tz[N]}, auxFront);
    tx[AuxOnB] = auxOnBFront.x;
    tz[AuxOnB] = auxOnBFront.y;
    ty[AuxOnB] = ty[BStart] + (tx[AuxOnB] - tx[BStart]) * SlopeParallelsPlan;
    tx[AuxFrontPastA] = Beyond(tx[AuxOnA], tx[N], AuxFrontOverhang);
    tz[AuxFrontPastA] = Beyond(tz[AuxOnA], tz[N], AuxFrontOverhang);
    tx[AuxFrontPastN] = Beyond(tx[N], tx[AuxOnA], AuxFrontOverhang);
    tz[AuxFrontPastN] = Beyond(tz[N], tz[AuxOnA], AuxFrontOverhang);
    FrontalLine(AuxFrontPastA, AuxFrontPastN);
    RedDot({tx[AuxOnA], tz[AuxOnA]});
    RedDot({tx[AuxOnB], tz[AuxOnB]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], tz[N]}});
    Labels(17, Regular, {{tx[AuxOnA], tz[AuxOnA], 0, -23, "1''"}, {tx[AuxOnB], tz[AuxOnB], 0, -23, "2''"}});
}

void MeetingPointsOnParallelsInPlan() {
    using namespace ParallelsScene;
    Line(ThickLinkPen, {tx[AuxOnA], tz[AuxOnA]}, {tx[AuxOnA], ty[AuxOnA]});
    Line(ThickLinkPen, {tx[AuxOnB], tz[AuxOnB]}, {tx[AuxOnB], ty[AuxOnB]});
    RedDot({tx[AuxOnA], tz[AuxOnA]});
    RedDot({tx[AuxOnB], tz[AuxOnB]});
    RedDot({tx[AuxOnA], ty[AuxOnA]});
    RedDot({tx[AuxOnB], ty[AuxOnB]});
    Labels(17, Regular, {{tx[AuxOnA], ty[AuxOnA], 5, -17, "1'"}, {tx[AuxOnB], ty[AuxOnB], 5, -17, "2'"}});
}

void AuxiliaryLineOfParallelsInPlan() {
    using namespace ParallelsScene;
    tx[AuxPlanPastB] = Beyond(tx[AuxOnB], tx[AuxOnA], AuxPlanOverhangPastB);
    ty[AuxPlanPastB] = Beyond(ty[AuxOnB], ty[AuxOnA], AuxPlanOverhangPastB);
    tx[AuxPlanPastA] = Beyond(tx[AuxOnA], tx[AuxOnB], AuxPlanOverhangPastA);
    ty[AuxPlanPastA] = Beyond(ty[AuxOnA], ty[AuxOnB], AuxPlanOverhangPastA);
    const double auxPlan = PlanSlope(AuxPlanPastB, AuxPlanPastA);
    ty[N] = ty[AuxPlanPastB] + (tx[N] - tx[AuxPlanPastB]) * auxPlan;
    HorizontalLine(AuxPlanPastB, AuxPlanPastA);
    RedDot({tx[AuxOnA], ty[AuxOnA]});
    RedDot({tx[AuxOnB], ty[AuxOnB]});
}

void PlanOfNOnParallels() {
    using namespace ParallelsScene;
    Line(ThickLinkPen, {tx[N], tz[N]}, {tx[N], ty[N]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], tz[N]}, {tx[N], ty[N]}});
    Labels(20, Italic, {{tx[N], ty[N], 8, -14, "N '"}});
}

// ---------------------------------- problem 4: a projecting plane
void ProjectingPlane() {
    using namespace ProjectingScene;
    PlanY[0] = APlanDesignY * ScaleY;
    PlanY[2] = CPlanDesignY * ScaleY;
    const double planSlope = (PlanY[2] - PlanY[0]) / (tx[C] - tx[A]);
    PlanY[1] = PlanY[0] + (tx[B] - tx[A]) * planSlope;
    tx[N] = 220 * ScaleX;
    ty[N] = PlanY[0] + (tx[N] - tx[A]) * planSlope;
    ClearScreen();
    DrawTriangles(false);
    Select(LinePen);
    DrawLine(tx[A], PlanY[0], tx[C], PlanY[2]);
    Select(ThickLinkPen);
    for (int k = 0; k < 3; k++) DrawLine(tx[A + k], PlanY[k], tx[A + k], tz[A + k]);
    for (int k = 0; k < 3; k++) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A + k], tz[A + k]}});
    for (int k = 0; k < 3; k++) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A + k], PlanY[k]}});
    RedDot({tx[N], ty[N]});
    Labels(22, Italic,
           {{tx[A], PlanY[0], -15, 3, "A'"},
            {tx[B], PlanY[1], 5, -25, "B'"},
            {tx[C], PlanY[2], -8, 5, "C '"},
            {tx[A], tz[A], -23, -15, "A''"},
            {tx[B], tz[B], 5, 5, "B''"},
            {tx[C], tz[C], 8, -13, "C ''"},
            {tx[N], ty[N], -5, 5, "N '"}});
    Text2_2Page3();
    Text2_2Page4();
}

void PlanOfNOnProjectingPlane() {
    using namespace ProjectingScene;
    Select(ThickLinkPen);
    DrawLine(tx[N], ty[N], tx[N], 20 * ScaleY);
    FoundDiscKeepBrush(tx[N], ty[N]);
}

// ------------------------- problem 5: lines with parallel projections
void ParallelFrontals() {
    using namespace ParallelLinesScene;
    // Only the xs change; B moves from x 150 to 120.
    tx[A] = 50 * ScaleX;
    tx[B] = 120 * ScaleX;
    tx[C] = 370 * ScaleX;
    StoreTriangles();
    ComputeParallelLines();
    ClearScreen();
    ProjectionAxis(Sx(430), AxisPen);
    DrawTriangles(true);
    FrontalLine(Line1OnAB, Line1OnCB);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[Line1OnAB], tz[Line1OnAB]}, {tx[Line1OnCB], tz[Line1OnCB]}});
    LabelTriangle(ParallelLabels5);
    IndexedName({tx[Line1OnAB], tz[Line1OnAB]}, {45, 30}, "m''", {60, 40}, "1");
    Labels(22, Regular, {{10 * ScaleX, OriginY, 0, -25, "X"}});
    Text2_2Page5();
}

void SecondFrontal() {
    using namespace ParallelLinesScene;
    FrontalLine(Line2OnAB, Line2OnCB);
    DiscKeepBrush(tx[Line2OnAB], tz[Line2OnAB]);
    DiscKeepBrush(tx[Line2OnCB], tz[Line2OnCB]);
    IndexedName({tx[Line1OnAB], tz[Line2OnAB]}, {60, 47}, "m''", {75, 57}, "2");
}

void ThirdFrontal() {
    using namespace ParallelLinesScene;
    FrontalLine(Line3OnCA, Line3OnCB);
    DiscKeepBrush(tx[Line3OnCA], tz[Line3OnCA]);
    DiscKeepBrush(tx[Line3OnCB], tz[Line3OnCB]);
    IndexedName({tx[Line1OnAB], tz[Line3OnCA]}, {120, 45}, "m''", {135, 55}, "3");
}

void PlanOfFirstFrontal() {
    using namespace ParallelLinesScene;
    CarryDown(Line1OnAB, Line1OnCB);
    IndexedName({tx[Line1OnAB], ty[Line1OnCB]}, {44, 9}, "m'", {58, 19}, "1");
}

void PlanOfSecondFrontal() {
    using namespace ParallelLinesScene;
    CarryDown(Line2OnAB, Line2OnCB);
    IndexedName({tx[Line1OnAB], ty[Line2OnCB]}, {60, 42}, "m'", {75, 52}, "2");
}

void PlanOfThirdFrontal() {
    using namespace ParallelLinesScene;
    CarryDown(Line3OnCA, Line3OnCB);
    IndexedName({tx[Line3OnCA], ty[Line3OnCB]}, {63, 55}, "m'", {78, 65}, "3");
}

// ----------------------------- problem 6: the same in another plane
void ParallelFrontalsAgain() {
    using namespace ParallelLinesScene;
    OriginY = 300 * ScaleY;
    StoreDesignPoint(A, 50, 340, 150);
    StoreDesignPoint(B, 210, 530, 240);
    StoreDesignPoint(C, 370, 430, 30);
    StoreTriangles();
    ComputeParallelLines();
    ClearScreen();
    ProjectionAxis(Sx(430), AxisPen);
    DrawTriangles(true);
    FrontalLine(Line1OnAB, Line1OnCB);
    FrontalLine(Line2OnAB, Line2OnCB);
    FrontalLine(Line3OnCA, Line3OnCB);
    for (int k = Line1OnAB; k <= Line3OnCB; k++) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], tz[k]}});
    LabelTriangle(ParallelLabels6);
    IndexedName({tx[Line1OnAB], tz[Line1OnAB]}, {45, -10}, "m''", {60, 0}, "1");
    IndexedName({tx[Line1OnAB], tz[Line2OnAB]}, {60, -22}, "m''", {76, -12}, "2");
    IndexedName({tx[Line1OnAB], tz[Line3OnCA]}, {100, -21}, "m''", {115, -11}, "3");
    Text2_2Page5();
}

void ParallelPlans() {
    using namespace ParallelLinesScene;
    CarryDown(Line1OnAB, Line1OnCB);
    CarryDown(Line2OnAB, Line2OnCB);
    CarryDown(Line3OnCA, Line3OnCB);
    IndexedName({tx[Line1OnAB], ty[Line1OnCB]}, {50, -23}, "m'", {65, -13}, "1");
    IndexedName({tx[Line1OnAB], ty[Line2OnCB]}, {60, -35}, "m'", {75, -25}, "2");
    IndexedName({tx[Line3OnCA], ty[Line3OnCB]}, {65, -55}, "m'", {80, -45}, "3");
}

// --------------------------------------- problem 7: profile lines
void ProfileLinesInFront() {
    using namespace ProfileScene;
    tx[K] = tx[A] + 100 * ScaleX;
    tz[K] = tz[A] + (tx[K] - tx[A]) * SlopeABFront;
    ty[K] = ty[A] + (tx[K] - tx[A]) * SlopeABPlan;
    tx[L] = tx[K];
    tz[L] = tz[A] + (tx[L] - tx[A]) * SlopeCAFront;
    ty[L] = ty[A] + (tx[L] - tx[A]) * SlopeCAPlan;
    tx[M] = tx[A] + 180 * ScaleX;
    tz[M] = tz[A] + (tx[M] - tx[A]) * SlopeCAFront;
    ty[M] = ty[A] + (tx[M] - tx[A]) * SlopeCAPlan;
    tx[N] = tx[M];
    tz[N] = tz[B] + (tx[N] - tx[B]) * SlopeCBFront;
    ty[N] = ty[B] + (tx[N] - tx[B]) * SlopeCBPlan;
    ClearScreen();
    ProjectionAxis(Sx(430), AxisPen);
    DrawTriangles(true);
    FrontalLine(K, L);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[K], tz[K]}, {tx[L], tz[L]}});
    LabelTriangle(ProfileLabels);
    Labels(18, Italic, {{tx[K], tz[K], 5, -18, "K''"}, {tx[L], tz[L], -6, -22, "L''"}});
    Text2_2Page6();
}

void ProfileLinesInPlan() {
    using namespace ProfileScene;
    Line(ThickLinkPen, {tx[K], tz[K]}, {tx[K], ty[L]});
    HorizontalLine(K, L);
    for (int k : {K, L}) DiscKeepBrush(tx[k], ty[k]);
    for (int k : {K, L}) DiscKeepBrush(tx[k], tz[k]);
    Labels(18, Italic, {{tx[K], ty[K], -20, 2, "K'"}, {tx[L], ty[L], 6, -18, "L'"}});
}

void PointsOfProfileLinesInFront() {
    using namespace ProfileScene;
    FrontalLine(M, N);
    DiscKeepBrush(tx[M], tz[M]);
    DiscKeepBrush(tx[N], tz[N]);
    Labels(18, Italic, {{tx[M], tz[M], -10, -22, "M ''"}, {tx[N], tz[N], 6, 2, "N ''"}});
}

void PointsOfProfileLinesInPlan() {
    using namespace ProfileScene;
    Line(ThickLinkPen, {tx[N], tz[N]}, {tx[N], ty[N]});
    HorizontalLine(M, N);
    for (int k : {M, N}) DiscKeepBrush(tx[k], ty[k]);
    for (int k : {M, N}) DiscKeepBrush(tx[k], tz[k]);
    Labels(18, Italic, {{tx[M], ty[M], 6, -20, "M '"}, {tx[N], ty[N], 2, 4, "N '"}});
}

void MongeLine() {
    using namespace ProfileScene;
    OriginX = 260 * ScaleX;
    tx[MongeEnd] = 490 * ScaleX;
    ty[MongeEnd] = OriginY + 230 * ScaleY;
    const double mongeSlope = (ty[MongeEnd] - OriginY) / (tx[MongeEnd] - OriginX);
    for (int k = 0; k < 4; k++) {
        const Pt onMongeLine = IntersectLines({tx[K + k], ty[K + k]}, 0, {OriginX, OriginY}, mongeSlope);
        tx[KProfile + k] = onMongeLine.x;
        ty[KProfile + k] = onMongeLine.y;
        tz[KProfile + k] = tz[K + k];
    }
    Select(MongePen);
    DrawLine(OriginX, OriginY, tx[MongeEnd], ty[MongeEnd]);
    Labels(21, Italic, {{tx[MongeEnd], ty[MongeEnd], 10, -20, "прямая Монжа"}});
}

void ProfileProjections() {
    using namespace ProfileScene;
    Select(ThickLinkPen);
    for (int k = 0; k < 4; k++) {
        Path({{tx[K + k], ty[K + k]},
              {tx[KProfile + k], ty[K + k]},
              {tx[KProfile + k], tz[K + k]},
              {tx[K + k], tz[K + k]}});
    }
    FrontalLine(KProfile, LProfile);
    FrontalLine(MProfile, NProfile);
    for (int k : {KProfile, LProfile, MProfile, NProfile}) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], tz[k]}});
    for (int k : {M, N}) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], ty[k]}});
    for (int k : {M, N}) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], tz[k]}});
    for (int k : {K, L}) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], ty[k]}});
    for (int k : {K, L}) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], tz[k]}});
    Labels(18, Italic,
           {{tx[KProfile], tz[KProfile], 5, -18, "K'''"},
            {tx[LProfile], tz[LProfile], -5, -21, "L'''"},
            {tx[MProfile], tz[MProfile], -2, -22, "M '''"},
            {tx[NProfile], tz[NProfile], -32, 3, "N '''"}});
}

// clang-format off
const StepRoutine Steps[] = {LineOfPlaneABC, LineMeetsSidesInFront, MeetingPointsInPlan, PlanOfLineM, PointOfPlaneABC, AuxiliaryLineInPlan, AuxiliaryLineMeetsSidesInPlan, MeetingPointsOfAuxiliaryLineInFront, FrontOfAuxiliaryLine, FrontOfN, PlaneOfParallels,
                              AuxiliaryLineMeetsParallelsInFront, MeetingPointsOnParallelsInPlan, AuxiliaryLineOfParallelsInPlan, PlanOfNOnParallels, ProjectingPlane, PlanOfNOnProjectingPlane, ParallelFrontals, SecondFrontal, ThirdFrontal, PlanOfFirstFrontal,
                              PlanOfSecondFrontal, PlanOfThirdFrontal, ParallelFrontalsAgain, ParallelPlans, ProfileLinesInFront, ProfileLinesInPlan, PointsOfProfileLinesInFront, PointsOfProfileLinesInPlan, MongeLine, ProfileProjections};
// clang-format on

}  // namespace

void Illustration2_2() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
// No heading and no colour of their own: they print in the black of step 0.

namespace {

// Page 6: trunc(22 * ScaleY), trunc(23 * ScaleY) above 1 and trunc(21.5 *
// TextScaleY) above 1.65.
constexpr HeightRule Page6Height = UnfittedHeight(22, 23, 21.5);

const TextLine Page1Lines[] = {
    {460, 320, "Если прямая принадлежит"},
    {440, 340, "плоскости и задана одна ее"},
    {440, 360, "проекция, то вторую проекцию"},
    {440, 380, "находят с помощью линий связи."},
};
const PageDescription Page1 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.2", Page1);

// clang-format off
const TextLine Page2Lines[] = {
    {460, 400, "На чертеже прямая m лежит"},
    {440, 420, "в плоскости ABC и поэтому"},
    {440, 440, "пересекает прямые AB и AC."},
    {440, 460, "Отмечаем проекции 1'' и 2''"},
    {440, 480, "точек пересечения, по линиям"},
    {440, 500, "связи находим 1' и 2' и через"},
    {440, 520, "них проводим проекцию m'."},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.2", Page2);

// clang-format off
const TextLine Page3Lines[] = {
    {415, 320, "Если точка принадлежит плоскости"},
    {400, 340, "и известна одна ее проекция, то"},
    {400, 360, "вторую проекцию находят с помощью"},
    {400, 380, "любой прямой этой плоскости,"},
    {400, 400, "проходящей через точку. Способ"},
    {400, 420, "задания плоскости роли не играет."},
};
// clang-format on
const PageDescription Page3 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.2", Page3);

const TextLine Page4Lines[] = {
    {425, 440, "Однако если плоскость ABC"},
    {400, 460, "проецирующая, как на чертеже, то"},
    {400, 480, "вторая проекция N'' не определена."},
};
const PageDescription Page4 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.2", Page4);

// clang-format off
const TextLine Page5Lines[] = {
    {425, 310, "Если одноименные проекции"},
    {400, 330, "прямых, лежащих в одной плоскости,"},
    {400, 350, "параллельны, то параллельны и их"},
    {400, 370, "вторые проекции, а сами прямые"},
    {400, 390, "параллельны в пространстве."},
    {428, 410, "Это верно как для прямых общего"},
    {400, 430, "положения, так и для прямых уровня."},
};
// clang-format on
const PageDescription Page5 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.2", Page5);

// clang-format off
const TextLine Page6Lines[] = {
    {455, 10, "Прямые плоскости, одноименные"},
    {442, 30, "проекции которых параллельны,"},
    {441, 50, "параллельны и в пространстве;"},
    {442, 70, "параллельны и их вторые проекции."},
    {455, 90, "Это относится и к профильным"},
    {445, 110, "прямым плоскости."},
    {516, 150, "На чертеже одна проекция"},
    {501, 170, "профильной прямой плоскости"},
    {500, 190, "сразу определяет вторую."},
    {500, 210, "Две профильные прямые одной"},
    {500, 230, "плоскости параллельны,"},
    {500, 250, "как и их профильные проекции."},
};
// clang-format on
const PageDescription Page6 = {.height = Page6Height,
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.2", Page6);

}  // namespace

void Text2_2Page1() { PrintPage(Page1); }
void Text2_2Page2() { PrintPage(Page2); }
void Text2_2Page3() { PrintPage(Page3); }
void Text2_2Page4() { PrintPage(Page4); }
void Text2_2Page5() { PrintPage(Page5); }
void Text2_2Page6() { PrintPage(Page6); }
