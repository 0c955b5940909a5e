// Illustration 2.16, steps 8-21: polyhedra on the two-view drawing.  A cube
// (step 8); a four-sided prism whose base is shown to be plane by its
// diagonals (steps 9-11) and whose edge visibility is settled by competing
// points (steps 12-16); a point N on the face CC1D1D, tied to it by a
// segment EF (steps 17-21).
#include "chapters/ch02/illustration2_16.h"

#include <cmath>

namespace ill2_16 {

namespace {
// The point table of these stages.  The cube: its four corners, whose
// plans are 1'-4' (their front views keep the z of the bottom and of the
// top).
namespace CubeScene {
enum : int { Corner1 = 1, Corner2, Corner3, Corner4 };
}
// The prism ABCDA1B1C1D1 and the points that its stages construct one
// after another in the first entry: the meeting of the base's diagonals,
// the competing points 2 (its z on CC1) and 3 (its y on CD), then the
// point N of the face; the second 2'' on A1D1 and 3' on AA1 keep only a z
// and a y; SecondOnCC1 keeps 2 on CC1 for step 15, and E and F end the
// segment through N.
namespace PrismScene {
enum : int { DiagonalsMeet, A, B, C, D, A1, B1, C1, D1, SecondOnA1D1 = 10, SecondOnCC1, F };
// clang-format off
enum : int { Second = DiagonalsMeet, Third = DiagonalsMeet, N = DiagonalsMeet, ThirdOnAA1 = SecondOnA1D1,
             E = SecondOnCC1 };
// clang-format on
}  // namespace PrismScene
}  // namespace

// Every vertex of the prism, frontal and horizontal projection.
void PrismMarkers() {
    using namespace PrismScene;
    for (int k = A; k <= D1; ++k) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], ty[k]}});
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], tz[k]}});
    }
}

void PrismLabels() {
    using namespace PrismScene;
    LabelsIn(BlackText, 20, Times, Italic,
             {{tx[A], tz[A], -24, -12, "A''"},
              {tx[B], tz[B], -16, -20, "B''"},
              {tx[C], tz[C], -3, -24, "C''"},
              {tx[D], tz[D], 4, 1, "D''"},
              {tx[A1], tz[A1], 9, -15, "A''"},
              {tx[B1], tz[B1], -1, -23, "B''"},
              {tx[C1], tz[C1], -3, -24, "C ''"},
              {tx[D1], tz[D1], 4, 1, "D ''"},
              {tx[A], ty[A], -20, -12, "A'"},
              {tx[B], ty[B], -7, 5, "B'"},
              {tx[C], ty[C], 8, -15, "C'"},
              {tx[D], ty[D], 5, -20, "D'"},
              {tx[A1], ty[A1], 10, -12, "A'"},
              {tx[B1], ty[B1], -3, 3, "B'"},
              {tx[C1], ty[C1], 8, -15, "C '"},
              {tx[D1], ty[D1], 5, -20, "D '"}});
    LabelsIn(BlackText, 15, Times, Regular,
             {{tx[A1], tz[A1], 20, -5, "1"},
              {tx[B1], tz[B1], 9, -13, "1"},
              {tx[C1], tz[C1], 9, -14, "1"},
              {tx[D1], tz[D1], 17, 11, "1"},
              {tx[A1], ty[A1], 21, -2, "1"},
              {tx[B1], ty[B1], 7, 13, "1"},
              {tx[C1], ty[C1], 20, -5, "1"},
              {tx[D1], ty[D1], 18, -10, "1"}});
}

// Draws an edge in thick white and then dashed: it has become hidden.
void Hide(View v, int a, int b) {
    InView(v).Path(ErasePen, {a, b});
    InView(v).Path(HiddenPen, {a, b});
}

void CubeInTwoViews() {
    using namespace CubeScene;
    ClearScreen();
    for (int k = Corner1; k <= Corner4; ++k) {
        double a = Radians(-10.0 + (k - Corner1) * 90.0);
        tx[k] = 200 * Sx() + 90 * Sx() * std::cos(a);
        ty[k] = OriginY + 15 * Sy() + 90 * Sy() * std::sin(a);
    }
    tz[Corner1] = OriginY - 105 * Sy();
    tz[Corner2] = tz[Corner1] - (90 * std::sqrt(2.0) - 3 * Sy()) * Sy();
    const double bottom = tz[Corner1], top = tz[Corner2];
    plan.Path(EdgePen, {Corner1, Corner2, Corner3, Corner4, Corner1});
    Path(EdgePen,
         {{tx[Corner1], bottom}, {tx[Corner3], bottom}, {tx[Corner3], top}, {tx[Corner1], top}, {tx[Corner1], bottom}});
    DrawLine(tx[Corner2], bottom, tx[Corner2], top);
    Select(HiddenPen);
    DrawLine(tx[Corner4], bottom, tx[Corner4], top);
    for (int k = Corner1; k <= Corner4; ++k) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], ty[k]}});
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], bottom}});
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], top}});
    }
    LabelsIn(BlackText, 16, Times, Regular,
             {{tx[Corner1], ty[Corner1], 8, -8, "1'"},
              {tx[Corner2], ty[Corner2], 9, -5, "2'"},
              {tx[Corner3], ty[Corner3], -17, -8, "3'"},
              {tx[Corner4], ty[Corner4], -17, -8, "4'"},
              {tx[Corner1], top, -5, -20, "1''"},
              {tx[Corner2], top, -3, -20, "2''"},
              {tx[Corner3], top, -3, -20, "3''"},
              {tx[Corner4], top, -5, -20, "4''"},
              {tx[Corner1], bottom, 7, -8, "5''"},
              {tx[Corner2], bottom, 7, -18, "6 ''"},
              {tx[Corner3], bottom, -20, -8, "7''"},
              {tx[Corner4], bottom, -17, -18, "8''"}});
    Text2_16Page5();
    Text2_16Page6();
}

void PrismInTwoViews() {
    using namespace PrismScene;
    ClearScreen();
    OriginY = 280 * Sy();
    const double x[4] = {60, 120, 190, 150};
    const double above[4] = {90, 180, 160, 40};
    const double below[4] = {90, 150, 0, 20};
    for (int i = 0; i < 4; ++i) {
        tx[A + i] = x[i] * Sx();
        tz[A + i] = OriginY - above[i] * Sy();
        ty[A + i] = OriginY + below[i] * Sy();
    }
    // C' such that the base ABCD is plane: its diagonals cross on one link.
    const double diagonalACFront = front.Slope(A, C);
    const double diagonalBDFront = front.Slope(B, D);
    const Pt diagonalsMeetFront = IntersectLines({tx[A], tz[A]}, diagonalACFront, {tx[B], tz[B]}, diagonalBDFront);
    tx[DiagonalsMeet] = diagonalsMeetFront.x;
    tz[DiagonalsMeet] = diagonalsMeetFront.y;
    const double diagonalBDPlan = plan.Slope(B, D);
    ty[DiagonalsMeet] = ty[B] + (tx[DiagonalsMeet] - tx[B]) * diagonalBDPlan;
    const double diagonalACPlan = plan.Slope(A, DiagonalsMeet);
    ty[C] = ty[A] + (tx[C] - tx[A]) * diagonalACPlan;
    for (int i = 0; i < 4; ++i) {
        tx[A1 + i] = tx[A + i] + 200 * Sx();
        tz[A1 + i] = tz[A + i] - 70 * Sy();
        ty[A1 + i] = ty[A + i] + 100 * Sy();
    }
    for (View v : {Frontal, Horizontal}) {
        InView(v).Path(EdgePen, {A, B, C, D, A});
        InView(v).Path(EdgePen, {A1, B1, C1, D1, A1});
        for (int i = 0; i < 4; ++i) InView(v).Path(EdgePen, {A + i, A1 + i});
    }
    Select(ThickLinkPen);
    for (int k = A; k <= D1; ++k) {
        DrawLine(tx[k], tz[k], tx[k], tz[k] + 20 * Sy());
        DrawLine(tx[k], ty[k], tx[k], ty[k] - 20 * Sy());
    }
    PrismMarkers();
    PrismLabels();
    Text2_16Page7(1);
}

void DiagonalsOfBases() {
    using namespace PrismScene;
    for (View v : {Horizontal, Frontal}) {
        InView(v).Path(AuxPen, {A, C});
        InView(v).Path(AuxPen, {B, D});
    }
    Select(ThickLinkPen);
    TwoViewLink(DiagonalsMeet);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[DiagonalsMeet], ty[DiagonalsMeet]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[DiagonalsMeet], tz[DiagonalsMeet]}});
    PrismMarkers();
    LabelsIn(
        BlackText, 16, Times, Regular,
        {{tx[DiagonalsMeet], tz[DiagonalsMeet], 2, -22, "1''"}, {tx[DiagonalsMeet], ty[DiagonalsMeet], 3, 4, "1'"}});
}

void DiagonalsErased() {
    using namespace PrismScene;
    for (View v : {Horizontal, Frontal}) {
        InView(v).Path(ErasePen, {A, C});
        InView(v).Path(ErasePen, {B, D});
    }
    Select(ErasePen);
    TwoViewLink(DiagonalsMeet);
    Select(ColorBrush(White));
    for (double y : {ty[DiagonalsMeet], tz[DiagonalsMeet]}) {
        DrawRectangle(Trunc(tx[DiagonalsMeet] - 10 * Sx()), Trunc(y - 30 * Sy()), Trunc(tx[DiagonalsMeet] + 20 * Sx()),
                      Trunc(y + 20 * Sy()));
    }
    front.Path(EdgePen, {A, D});
    plan.Path(EdgePen, {A, D});
    front.Path(EdgePen, {A, A1});
    plan.Path(EdgePen, {A, A1});
    PrismMarkers();
}

void CompetingPointsOnA1D1() {
    using namespace PrismScene;
    const double a1d1Plan = plan.Slope(A1, D1);
    const double cc1Plan = plan.Slope(C, C1);
    const Pt secondPlan = IntersectLines({tx[C], ty[C]}, cc1Plan, {tx[A1], ty[A1]}, a1d1Plan);
    tx[Second] = tx[SecondOnCC1] = secondPlan.x;
    ty[Second] = secondPlan.y;
    const double a1d1Front = front.Slope(A1, D1);
    const double cc1Front = front.Slope(C, C1);
    tz[Second] = tz[SecondOnCC1] = tz[C] + (tx[Second] - tx[C]) * cc1Front;
    tz[SecondOnA1D1] = tz[A1] + (tx[Second] - tx[A1]) * a1d1Front;
    Select(ThickLinkPen);
    TwoViewLink(Second);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Second], ty[Second]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Second], tz[Second]}});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[Second], tz[SecondOnA1D1]}});
    LabelsIn(BlackText, 16, Times, Regular,
             {{tx[Second], tz[Second], 5, 1, "2''"},
              {tx[Second], tz[SecondOnA1D1], 5, -19, "2''"},
              {tx[Second], ty[Second], -4, 5, "2'"}});
    LabelsIn(BlackText, 12, Times, Regular, {{tx[Second], tz[SecondOnA1D1], 13, -10, "1"}});
}

void VisibleEdgeInFront() {
    using namespace PrismScene;
    Hide(Horizontal, A1, D1);
    Hide(Horizontal, A1, B1);
    Hide(Horizontal, A1, A);
    Markers(Horizontal, {A, A1, B1, D1});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Second], ty[Second]}});
}

void CompetingPointsInPlan() {
    using namespace PrismScene;
    const double cdFront = front.Slope(C, D);
    const double aa1Front = front.Slope(A, A1);
    const Pt thirdFront = IntersectLines({tx[C], tz[C]}, cdFront, {tx[A], tz[A]}, aa1Front);
    tx[Third] = thirdFront.x;
    tz[Third] = thirdFront.y;
    const double cdPlan = plan.Slope(C, D);
    const double aa1Plan = plan.Slope(A, A1);
    ty[Third] = ty[C] + (tx[Third] - tx[C]) * cdPlan;
    ty[ThirdOnAA1] = ty[A] + (tx[Third] - tx[A]) * aa1Plan;
    Select(ThickLinkPen);
    DrawLine(tx[Third], tz[Third], tx[Third], ty[ThirdOnAA1]);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Third], ty[ThirdOnAA1]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Third], tz[Third]}});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Third});
    LabelsIn(BlackText, 16, Times, Regular,
             {{tx[Third], tz[Third], 5, 1, "3''"},
              {tx[Third], ty[ThirdOnAA1], -4, 5, "3'"},
              {tx[Third], ty[Third], -18, -10, "3'"}});
    LabelsIn(BlackText, 12, Times, Regular, {{tx[Third], ty[Third], -10, -1, "1"}});
}

void VisibleEdgeInPlan() {
    using namespace PrismScene;
    Hide(Frontal, C1, C);
    Hide(Frontal, C, D);
    Hide(Frontal, C, B);
    Markers(Frontal, {C1, C, D, B});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Third], tz[Third]}});
    Dots(ThinPen(Red), ColorBrush(White), {{tx[SecondOnCC1], tz[SecondOnCC1]}});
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
    Text2_16Page7(2);
    Text2_16Page8();
}

void Mix3(int k, int a, int b, double ta) {
    tx[k] = ta * tx[a] + (1 - ta) * tx[b];
    ty[k] = ta * ty[a] + (1 - ta) * ty[b];
    tz[k] = ta * tz[a] + (1 - ta) * tz[b];
}


void PlanOfN() {
    using namespace PrismScene;
    Mix3(E, C, C1, 0.85);
    Mix3(F, D1, D, 0.75);
    Mix3(N, E, F, 0.4);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {N});
    LabelsIn(BlackText, 20, Times, Italic, {{tx[N], ty[N], -4, 4, "N '"}});
}

void SegmentEFInPlan() {
    using namespace PrismScene;
    plan.Path(ThickPen(Purple), {E, F});
    Markers(Horizontal, {E, F});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {N});
    LabelsIn(BlackText, 20, Times, Italic, {{tx[E], ty[E], -7, 6, "E'"}, {tx[F], ty[F], 5, -20, "F'"}});
}

void FrontOfEAndF() {
    using namespace PrismScene;
    Select(ThickLinkPen);
    TwoViewLink(E);
    TwoViewLink(F);
    Markers(Frontal, {E, F});
    Markers(Horizontal, {E, F});
    LabelsIn(BlackText, 20, Times, Italic, {{tx[E], tz[E], 4, -24, "E''"}, {tx[F], tz[F], 5, 0, "F''"}});
}

void SegmentEFInFront() {
    using namespace PrismScene;
    front.Path(ThickPen(Purple), {E, F});
    Markers(Frontal, {E, F});
}

void FrontOfN() {
    using namespace PrismScene;
    Select(ThickLinkPen);
    TwoViewLink(N);
    front.Dots(ThinPen(Red), ColorBrush(Red), {N});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {N});
    LabelsIn(BlackText, 20, Times, Italic, {{tx[N], tz[N], 5, -16, "N ''"}});
}

}  // namespace ill2_16
