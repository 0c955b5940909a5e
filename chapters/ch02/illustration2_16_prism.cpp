// Illustration 2.16, steps 8-21: polyhedra on the two-view drawing.  A cube
// (step 8); a four-sided prism whose base is shown to be plane by its
// diagonals (steps 9-11) and whose edge visibility is settled by competing
// points (steps 12-16); a point N on the face CC1D1D, tied to it by a
// segment EF (steps 17-21).
#include "chapters/ch02/illustration2_16.h"

#include <cmath>

namespace convex_and_nonconvex_polyhedra {

namespace {
// The cube: its four corners, whose plans 1'-4' are the entries; their
// front views, on the cube's bottom and top, are free points of the same
// drawing.
namespace CubeScene {
enum : int { Corner1, Corner2, Corner3, Corner4, PointCount };
PointTable<PointCount> P;
const View views(DesignUnits, P, Projection::Plan);
}  // namespace CubeScene
// The prism ABCDA1B1C1D1 and the points its stages construct: the meeting
// of the base's diagonals; the competing points 2 (on CC1, with 2'' of
// A1D1 above it) and 3 (on CD, with 3' of AA1 before it); the point N of
// the face, and E and F, the ends of the segment through N.
namespace PrismScene {
enum : int { A, B, C, D, A1, B1, C1, D1, DiagonalsMeet, Second, SecondOnA1D1, Third, ThirdOnAA1, N, E, F, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);
// The base ABCD: each corner's x, its height above the axis and its depth
// below it (C's depth follows from the base being plane); the top base
// A1B1C1D1 the bottom one moved by TopShift.  E on CC1 at the share EOnCC1
// of the way from C1, F on DD1 at FOnDD1 of the way from D, N at NOnEF of
// the way from F to E.
constexpr double BaseX[4] = {60, 120, 190, 150};
constexpr double BaseAbove[4] = {90, 180, 160, 40};
constexpr double BaseBelow[4] = {90, 150, 0, 20};
constexpr Pt3 TopShift = {200, 100, -70};
constexpr double EOnCC1 = 0.85, FOnDD1 = 0.75, NOnEF = 0.4;

// Point k at the share ta of the way from b to a.
void Mix3(int k, int a, int b, double ta) { P[k] = PointAt(P[b], P[a], ta); }

// The prism, C' where the base's diagonals cross on one link; the
// competing points 2 (CC1 and A1D1 crossing in the plan) and 3 (CD and AA1
// crossing in the front); E, F and N.
void Construct() {
    for (int i = 0; i < 4; ++i) P[A + i] = {BaseX[i], PrismAxisY + BaseBelow[i], PrismAxisY - BaseAbove[i]};
    const Pt diagonalsMeetFront = Meet(front.Stored(A), front.Slope(A, C), front.Stored(B), front.Slope(B, D));
    P[DiagonalsMeet].x = diagonalsMeetFront.x;
    P[DiagonalsMeet].z = diagonalsMeetFront.y;
    P[DiagonalsMeet].y = PointAtX(plan.Stored(B), plan.Slope(B, D), P[DiagonalsMeet].x).y;
    P[C].y = PointAtX(plan.Stored(A), plan.Slope(A, DiagonalsMeet), P[C].x).y;
    for (int i = 0; i < 4; ++i) P[A1 + i] = {P[A + i].x + TopShift.x, P[A + i].y + TopShift.y, P[A + i].z + TopShift.z};

    const Pt secondPlan = Meet(plan.Stored(C), plan.Slope(C, C1), plan.Stored(A1), plan.Slope(A1, D1));
    P[Second].x = P[SecondOnA1D1].x = secondPlan.x;
    P[Second].y = secondPlan.y;
    P[Second].z = PointAtX(front.Stored(C), front.Slope(C, C1), P[Second].x).y;
    P[SecondOnA1D1].z = PointAtX(front.Stored(A1), front.Slope(A1, D1), P[Second].x).y;

    const Pt thirdFront = Meet(front.Stored(C), front.Slope(C, D), front.Stored(A), front.Slope(A, A1));
    P[Third].x = P[ThirdOnAA1].x = thirdFront.x;
    P[Third].z = thirdFront.y;
    P[Third].y = PointAtX(plan.Stored(C), plan.Slope(C, D), P[Third].x).y;
    P[ThirdOnAA1].y = PointAtX(plan.Stored(A), plan.Slope(A, A1), P[Third].x).y;

    Mix3(E, C, C1, EOnCC1);
    Mix3(F, D1, D, FOnDD1);
    Mix3(N, E, F, NOnEF);
}
}  // namespace PrismScene
}  // namespace

// Every vertex of the prism, frontal and horizontal projection.
void PrismMarkers() {
    using namespace PrismScene;
    for (int k = A; k <= D1; ++k) {
        Markers(plan, {k});
        Markers(front, {k});
    }
}

void PrismLabels() {
    using namespace PrismScene;
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic,
                 {{A, -24, -12, "A''"},
                  {B, -16, -20, "B''"},
                  {C, -3, -24, "C''"},
                  {D, 4, 1, "D''"},
                  {A1, 9, -15, "A''"},
                  {B1, -1, -23, "B''"},
                  {C1, -3, -24, "C''"},
                  {D1, 4, 1, "D''"}});
    plan.Labels(20, Times, Italic,
                {{A, -20, -12, "A'"},
                 {B, -7, 5, "B'"},
                 {C, 8, -15, "C'"},
                 {D, 5, -20, "D'"},
                 {A1, 10, -12, "A'"},
                 {B1, -3, 3, "B'"},
                 {C1, 8, -15, "C'"},
                 {D1, 5, -20, "D'"}});
    front.Labels(15, Times, Regular, {{A1, 20, -5, "1"}, {B1, 9, -13, "1"}, {C1, 9, -14, "1"}, {D1, 17, 11, "1"}});
    plan.Labels(15, Times, Regular, {{A1, 21, -2, "1"}, {B1, 7, 13, "1"}, {C1, 20, -5, "1"}, {D1, 18, -10, "1"}});
}

// Draws an edge in thick white and then dashed: it has become hidden.
void Hide(const View& view, int a, int b) {
    view.Path(ErasePen, {a, b});
    view.Path(HiddenPen, {a, b});
}

void CubeInTwoViews() {
    using namespace CubeScene;
    ClearScreen();
    for (int k = Corner1; k <= Corner4; ++k) {
        double a = Radians(-10.0 + (k - Corner1) * 90.0);
        views.Set(k, 200 + 90 * std::cos(a), PictureGround + 15 + 90 * std::sin(a));
    }
    // The cube's height is its diagonal less three units.
    const double bottom = PictureGround - 105, top = bottom - (90 * std::sqrt(2.0) - 3);
    auto onBottom = [&](int k) { return Pt{P[k].x, bottom}; };
    auto onTop = [&](int k) { return Pt{P[k].x, top}; };
    views.Path(EdgePen, {Corner1, Corner2, Corner3, Corner4, Corner1});
    views.Path(EdgePen, {onBottom(Corner1), onBottom(Corner3), onTop(Corner3), onTop(Corner1), onBottom(Corner1)});
    views.Line(onBottom(Corner2), onTop(Corner2));
    Select(HiddenPen);
    views.Line(onBottom(Corner4), onTop(Corner4));
    for (int k = Corner1; k <= Corner4; ++k) {
        Markers(views, {k});
        Markers<Pt>(views, {onBottom(k)});
        Markers<Pt>(views, {onTop(k)});
    }
    BlackLabels(views, 16, Regular,
                {{Corner1, 8, -8, "1'"}, {Corner2, 9, -5, "2'"}, {Corner3, -17, -8, "3'"}, {Corner4, -17, -8, "4'"}});
    BlackLabels<FreeLabel>(views, 16, Regular,
                           {{onTop(Corner1), -5, -20, "1''"},
                            {onTop(Corner2), -3, -20, "2''"},
                            {onTop(Corner3), -3, -20, "3''"},
                            {onTop(Corner4), -5, -20, "4''"},
                            {onBottom(Corner1), 7, -8, "5''"},
                            {onBottom(Corner2), 7, -18, "6''"},
                            {onBottom(Corner3), -20, -8, "7''"},
                            {onBottom(Corner4), -17, -18, "8''"}});
    Text2_16Page5();
    Text2_16Page6();
}

void PrismInTwoViews() {
    using namespace PrismScene;
    ClearScreen();
    Construct();
    for (const View* view : {&front, &plan}) {
        view->Path(EdgePen, {A, B, C, D, A});
        view->Path(EdgePen, {A1, B1, C1, D1, A1});
        for (int i = 0; i < 4; ++i) view->Path(EdgePen, {A + i, A1 + i});
    }
    Select(ThickLinkPen);
    for (int k = A; k <= D1; ++k) {
        front.Line(front.Stored(k), front.Stored(k) + Pt{0, 20});
        plan.Line(plan.Stored(k), plan.Stored(k) - Pt{0, 20});
    }
    PrismMarkers();
    PrismLabels();
    Text2_16Page7(PolyhedraPageInk::Black);
}

void DiagonalsOfBases() {
    using namespace PrismScene;
    for (const View* view : {&plan, &front}) {
        view->Path(AuxPen, {A, C});
        view->Path(AuxPen, {B, D});
    }
    Select(ThickLinkPen);
    TwoViewLink(front, plan, DiagonalsMeet);
    plan.Dots(ThinPen(Red), ColorBrush(White), {DiagonalsMeet});
    front.Dots(ThinPen(Red), ColorBrush(White), {DiagonalsMeet});
    PrismMarkers();
    BlackLabels(front, 16, Regular, {{DiagonalsMeet, 2, -22, "1''"}});
    plan.Labels(16, Times, Regular, {{DiagonalsMeet, 3, 4, "1'"}});
}

void DiagonalsErased() {
    using namespace PrismScene;
    for (const View* view : {&plan, &front}) {
        view->Path(ErasePen, {A, C});
        view->Path(ErasePen, {B, D});
    }
    Select(ErasePen);
    TwoViewLink(front, plan, DiagonalsMeet);
    Select(ColorBrush(White));
    for (const View* view : {&plan, &front}) view->RectangleAbout(view->Stored(DiagonalsMeet), -10, -30, 20, 20);
    front.Path(EdgePen, {A, D});
    plan.Path(EdgePen, {A, D});
    front.Path(EdgePen, {A, A1});
    plan.Path(EdgePen, {A, A1});
    PrismMarkers();
}

void CompetingPointsOnA1D1() {
    using namespace PrismScene;
    Select(ThickLinkPen);
    TwoViewLink(front, plan, Second);
    plan.Dots(ThinPen(Red), ColorBrush(White), {Second});
    front.Dots(ThinPen(Red), ColorBrush(White), {Second});
    front.Dot(SecondOnA1D1, Red);
    BlackLabels(front, 16, Regular, {{Second, 5, 1, "2''"}, {SecondOnA1D1, 5, -19, "2''"}});
    plan.Labels(16, Times, Regular, {{Second, -4, 5, "2'"}});
    front.Labels(12, Times, Regular, {{SecondOnA1D1, 13, -10, "1"}});
}

void VisibleEdgeInFront() {
    using namespace PrismScene;
    Hide(plan, A1, D1);
    Hide(plan, A1, B1);
    Hide(plan, A1, A);
    Markers(plan, {A, A1, B1, D1});
    plan.Dots(ThinPen(Red), ColorBrush(White), {Second});
}

void CompetingPointsInPlan() {
    using namespace PrismScene;
    LineBetweenViews(ThickLinkPen, front, Third, plan, ThirdOnAA1);
    plan.Dots(ThinPen(Red), ColorBrush(White), {ThirdOnAA1});
    front.Dots(ThinPen(Red), ColorBrush(White), {Third});
    plan.Dot(Third, Red);
    BlackLabels(front, 16, Regular, {{Third, 5, 1, "3''"}});
    plan.Labels(16, Times, Regular, {{ThirdOnAA1, -4, 5, "3'"}, {Third, -18, -10, "3'"}});
    plan.Labels(12, Times, Regular, {{Third, -10, -1, "1"}});
}

void VisibleEdgeInPlan() {
    using namespace PrismScene;
    Hide(front, C1, C);
    Hide(front, C, D);
    Hide(front, C, B);
    Markers(front, {C1, C, D, B});
    front.Dots(ThinPen(Red), ColorBrush(White), {Third});
    front.Dots(ThinPen(Red), ColorBrush(White), {Second});
}

void PointOnFacePage() {
    using namespace PrismScene;
    ClearScreen();
    front.Path(EdgePen, {A, B});
    front.Path(EdgePen, {A, D});
    front.Path(EdgePen, {A1, B1, C1, D1, A1});
    front.Path(EdgePen, {A, A1});
    front.Path(EdgePen, {B, B1});
    front.Path(EdgePen, {D, D1});
    plan.Path(EdgePen, {A, B, C, D, A});
    plan.Path(EdgePen, {B1, C1, D1});
    plan.Path(EdgePen, {B, B1});
    plan.Path(EdgePen, {C, C1});
    plan.Path(EdgePen, {D, D1});
    front.Path(HiddenPen, {C1, C});
    front.Path(HiddenPen, {C, D});
    front.Path(HiddenPen, {C, B});
    plan.Path(HiddenPen, {A1, D1});
    plan.Path(HiddenPen, {A1, B1});
    plan.Path(HiddenPen, {A1, A});
    PrismMarkers();
    PrismLabels();
    Text2_16Page7(PolyhedraPageInk::Grey);
    Text2_16Page8();
}

void PlanOfN() {
    using namespace PrismScene;
    plan.Dot(N, Red);
    BlackLabels(plan, 20, Italic, {{N, -4, 4, "N'"}});
}

void SegmentEFInPlan() {
    using namespace PrismScene;
    plan.Path(ThickPen(Purple), {E, F});
    Markers(plan, {E, F});
    plan.Dot(N, Red);
    BlackLabels(plan, 20, Italic, {{E, -7, 6, "E'"}, {F, 5, -20, "F'"}});
}

void FrontOfEAndF() {
    using namespace PrismScene;
    Select(ThickLinkPen);
    TwoViewLink(front, plan, E);
    TwoViewLink(front, plan, F);
    Markers(front, {E, F});
    Markers(plan, {E, F});
    BlackLabels(front, 20, Italic, {{E, 4, -24, "E''"}, {F, 5, 0, "F''"}});
}

void SegmentEFInFront() {
    using namespace PrismScene;
    front.Path(ThickPen(Purple), {E, F});
    Markers(front, {E, F});
}

void FrontOfN() {
    using namespace PrismScene;
    Select(ThickLinkPen);
    TwoViewLink(front, plan, N);
    front.Dot(N, Red);
    plan.Dot(N, Red);
    BlackLabels(front, 20, Italic, {{N, 5, -16, "N''"}});
}

}  // namespace convex_and_nonconvex_polyhedra
