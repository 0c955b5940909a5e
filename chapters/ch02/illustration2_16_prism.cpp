// Illustration 2.16, steps 8-21: polyhedra on the two-view drawing.  A cube
// (step 8); a four-sided prism whose base is shown to be plane by its
// diagonals (steps 9-11) and whose edge visibility is settled by competing
// points (steps 12-16); a point N on the face CC1D1D, tied to it by a
// segment EF (steps 17-21).
#include "chapters/ch02/illustration2_16.h"

#include <cmath>

namespace ill2_16 {


// Every vertex of the prism, frontal and horizontal projection.
void PrismMarkers() {
    for (int k = 1; k <= 8; ++k) {
        Dots(ThinPen(4), ColorBrush(14), {{tx[k], ty[k]}});
        Dots(ThinPen(4), ColorBrush(14), {{tx[k], tz[k]}});
    }
}

void PrismLabels() {
    LabelsIn(BlackText, 20, 0, 3, {{tx[1], tz[1], -24, -12, "A''"}, {tx[2], tz[2], -16, -20, "B''"}, {tx[3], tz[3], -3, -24, "C''"},
               {tx[4], tz[4], 4, 1, "D''"}, {tx[5], tz[5], 9, -15, "A''"}, {tx[6], tz[6], -1, -23, "B''"},
               {tx[7], tz[7], -3, -24, "C ''"}, {tx[8], tz[8], 4, 1, "D ''"}, {tx[1], ty[1], -20, -12, "A'"},
               {tx[2], ty[2], -7, 5, "B'"}, {tx[3], ty[3], 8, -15, "C'"}, {tx[4], ty[4], 5, -20, "D'"},
               {tx[5], ty[5], 10, -12, "A'"}, {tx[6], ty[6], -3, 3, "B'"}, {tx[7], ty[7], 8, -15, "C '"},
               {tx[8], ty[8], 5, -20, "D '"}});
    LabelsIn(BlackText, 15, 0, 0, {{tx[5], tz[5], 20, -5, "1"}, {tx[6], tz[6], 9, -13, "1"}, {tx[7], tz[7], 9, -14, "1"},
                 {tx[8], tz[8], 17, 11, "1"}, {tx[5], ty[5], 21, -2, "1"}, {tx[6], ty[6], 7, 13, "1"},
                 {tx[7], ty[7], 20, -5, "1"}, {tx[8], ty[8], 18, -10, "1"}});
}

// Draws an edge in thick white and then dashed: it has become hidden.
void Hide(View v, int a, int b) {
    InView(v).Path(ErasePen, {a, b});
    InView(v).Path(HiddenPen, {a, b});
}

void Step8() {
    ClearScreen();
    for (int k = 1; k <= 4; ++k) {
        double a = Radians(-10.0 + (k - 1) * 90.0);
        tx[k] = 200 * Sx() + 90 * Sx() * std::cos(a);
        ty[k] = OriginY + 15 * Sy() + 90 * Sy() * std::sin(a);
    }
    tz[1] = OriginY - 105 * Sy();
    tz[2] = tz[1] - (90 * std::sqrt(2.0) - 3 * Sy()) * Sy();
    const double bottom = tz[1], top = tz[2];
    plan.Path(EdgePen, {1, 2, 3, 4, 1});
    Path(EdgePen, {{tx[1], bottom}, {tx[3], bottom}, {tx[3], top}, {tx[1], top}, {tx[1], bottom}});
    DrawLine(tx[2], bottom, tx[2], top);
    Select(HiddenPen);
    DrawLine(tx[4], bottom, tx[4], top);
    for (int k = 1; k <= 4; ++k) {
        Dots(ThinPen(4), ColorBrush(14), {{tx[k], ty[k]}});
        Dots(ThinPen(4), ColorBrush(14), {{tx[k], bottom}});
        Dots(ThinPen(4), ColorBrush(14), {{tx[k], top}});
    }
    LabelsIn(BlackText, 16, 0, 0, {{tx[1], ty[1], 8, -8, "1'"}, {tx[2], ty[2], 9, -5, "2'"}, {tx[3], ty[3], -17, -8, "3'"},
                 {tx[4], ty[4], -17, -8, "4'"}, {tx[1], top, -5, -20, "1''"}, {tx[2], top, -3, -20, "2''"},
                 {tx[3], top, -3, -20, "3''"}, {tx[4], top, -5, -20, "4''"}, {tx[1], bottom, 7, -8, "5''"},
                 {tx[2], bottom, 7, -18, "6 ''"}, {tx[3], bottom, -20, -8, "7''"}, {tx[4], bottom, -17, -18, "8''"}});
    Text2_16Page5();
    Text2_16Page6();
}

void Step9() {
    ClearScreen();
    OriginY = 280 * Sy();
    const double x[4] = {60, 120, 190, 150};
    const double above[4] = {90, 180, 160, 40};
    const double below[4] = {90, 150, 0, 20};
    for (int i = 0; i < 4; ++i) {
        tx[1 + i] = x[i] * Sx();
        tz[1 + i] = OriginY - above[i] * Sy();
        ty[1 + i] = OriginY + below[i] * Sy();
    }
    // C' such that the base ABCD is plane: its diagonals cross on one link.
    const double diagonal13Front = front.Slope(1, 3);
    const double diagonal24Front = front.Slope(2, 4);
    const Pt meet = IntersectLines(tx[1], tz[1], diagonal13Front, tx[2], tz[2], diagonal24Front);
    tx[0] = meet.x;
    tz[0] = meet.y;
    const double diagonal24Plan = plan.Slope(2, 4);
    ty[0] = ty[2] + (tx[0] - tx[2]) * diagonal24Plan;
    const double diagonal13Plan = plan.Slope(1, 0);
    ty[3] = ty[1] + (tx[3] - tx[1]) * diagonal13Plan;
    for (int i = 1; i <= 4; ++i) {
        tx[4 + i] = tx[i] + 200 * Sx();
        tz[4 + i] = tz[i] - 70 * Sy();
        ty[4 + i] = ty[i] + 100 * Sy();
    }
    for (View v : {Frontal, Horizontal}) {
        InView(v).Path(EdgePen, {1, 2, 3, 4, 1});
        InView(v).Path(EdgePen, {5, 6, 7, 8, 5});
        for (int k = 1; k <= 4; ++k) InView(v).Path(EdgePen, {k, k + 4});
    }
    Select(ThickLinkPen);
    for (int k = 1; k <= 8; ++k) {
        DrawLine(tx[k], tz[k], tx[k], tz[k] + 20 * Sy());
        DrawLine(tx[k], ty[k], tx[k], ty[k] - 20 * Sy());
    }
    PrismMarkers();
    PrismLabels();
    Text2_16Page7(1);
}

void Step10() {
    for (View v : {Horizontal, Frontal}) {
        InView(v).Path(AuxPen, {1, 3});
        InView(v).Path(AuxPen, {2, 4});
    }
    Select(ThickLinkPen);
    TwoViewLink(0);
    Dots(ThinPen(9), ColorBrush(14), {{tx[0], ty[0]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[0], tz[0]}});
    PrismMarkers();
    LabelsIn(BlackText, 16, 0, 0, {{tx[0], tz[0], 2, -22, "1''"}, {tx[0], ty[0], 3, 4, "1'"}});
}

void Step11() {
    for (View v : {Horizontal, Frontal}) {
        InView(v).Path(ErasePen, {1, 3});
        InView(v).Path(ErasePen, {2, 4});
    }
    Select(ErasePen);
    TwoViewLink(0);
    Select(ColorBrush(14));
    for (double y : {ty[0], tz[0]}) {
        DrawRectangle(Trunc(tx[0] - 10 * Sx()), Trunc(y - 30 * Sy()), Trunc(tx[0] + 20 * Sx()), Trunc(y + 20 * Sy()));
    }
    front.Path(EdgePen, {1, 4});
    plan.Path(EdgePen, {1, 4});
    front.Path(EdgePen, {1, 5});
    plan.Path(EdgePen, {1, 5});
    PrismMarkers();
}

void Step12() {
    const double line58Plan = plan.Slope(5, 8);
    const double line37Plan = plan.Slope(3, 7);
    const Pt meet = IntersectLines(tx[3], ty[3], line37Plan, tx[5], ty[5], line58Plan);
    tx[0] = tx[11] = meet.x;
    ty[0] = meet.y;
    const double line58Front = front.Slope(5, 8);
    const double line37Front = front.Slope(3, 7);
    tz[0] = tz[11] = tz[3] + (tx[0] - tx[3]) * line37Front;
    tz[10] = tz[5] + (tx[0] - tx[5]) * line58Front;
    Select(ThickLinkPen);
    TwoViewLink(0);
    Dots(ThinPen(9), ColorBrush(14), {{tx[0], ty[0]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[0], tz[0]}});
    Dots(ThinPen(9), ColorBrush(9), {{tx[0], tz[10]}});
    LabelsIn(BlackText, 16, 0, 0, {{tx[0], tz[0], 5, 1, "2''"}, {tx[0], tz[10], 5, -19, "2''"}, {tx[0], ty[0], -4, 5, "2'"}});
    LabelsIn(BlackText, 12, 0, 0, {{tx[0], tz[10], 13, -10, "1"}});
}

void Step13() {
    Hide(Horizontal, 5, 8);
    Hide(Horizontal, 5, 6);
    Hide(Horizontal, 5, 1);
    Markers(Horizontal, {1, 5, 6, 8});
    Dots(ThinPen(9), ColorBrush(14), {{tx[0], ty[0]}});
}

void Step14() {
    const double line34Front = front.Slope(3, 4);
    const double line15Front = front.Slope(1, 5);
    const Pt meet = IntersectLines(tx[3], tz[3], line34Front, tx[1], tz[1], line15Front);
    tx[0] = meet.x;
    tz[0] = meet.y;
    const double line34Plan = plan.Slope(3, 4);
    const double line15Plan = plan.Slope(1, 5);
    ty[0] = ty[3] + (tx[0] - tx[3]) * line34Plan;
    ty[10] = ty[1] + (tx[0] - tx[1]) * line15Plan;
    Select(ThickLinkPen);
    DrawLine(tx[0], tz[0], tx[0], ty[10]);
    Dots(ThinPen(9), ColorBrush(14), {{tx[0], ty[10]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[0], tz[0]}});
    plan.Dots(ThinPen(9), ColorBrush(9), {0});
    LabelsIn(BlackText, 16, 0, 0, {{tx[0], tz[0], 5, 1, "3''"}, {tx[0], ty[10], -4, 5, "3'"}, {tx[0], ty[0], -18, -10, "3'"}});
    LabelsIn(BlackText, 12, 0, 0, {{tx[0], ty[0], -10, -1, "1"}});
}

void Step15() {
    Hide(Frontal, 7, 3);
    Hide(Frontal, 3, 4);
    Hide(Frontal, 3, 2);
    Markers(Frontal, {7, 3, 4, 2});
    Dots(ThinPen(9), ColorBrush(14), {{tx[0], tz[0]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[11], tz[11]}});
}

void Step16() {
    ClearScreen();
    front.Path(EdgePen, {1, 2});
    front.Path(EdgePen, {1, 4});
    front.Path(EdgePen, {5, 6, 7, 8, 5});
    front.Path(EdgePen, {1, 5});
    front.Path(EdgePen, {2, 6});
    front.Path(EdgePen, {4, 8});
    plan.Path(EdgePen, {1, 2, 3, 4, 1});
    plan.Path(EdgePen, {6, 7, 8});
    plan.Path(EdgePen, {2, 6});
    plan.Path(EdgePen, {3, 7});
    plan.Path(EdgePen, {4, 8});
    front.Path(HiddenPen, {7, 3});
    front.Path(HiddenPen, {3, 4});
    front.Path(HiddenPen, {3, 2});
    plan.Path(HiddenPen, {5, 8});
    plan.Path(HiddenPen, {5, 6});
    plan.Path(HiddenPen, {5, 1});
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


void Step17() {
    Mix3(11, 3, 7, 0.85);
    Mix3(12, 8, 4, 0.75);
    Mix3(0, 11, 12, 0.4);
    plan.Dots(ThinPen(9), ColorBrush(9), {0});
    LabelsIn(BlackText, 20, 0, 3, {{tx[0], ty[0], -4, 4, "N '"}});
}

void Step18() {
    plan.Path(ThickPen(5), {11, 12});
    Markers(Horizontal, {11, 12});
    plan.Dots(ThinPen(9), ColorBrush(9), {0});
    LabelsIn(BlackText, 20, 0, 3, {{tx[11], ty[11], -7, 6, "E'"}, {tx[12], ty[12], 5, -20, "F'"}});
}

void Step19() {
    Select(ThickLinkPen);
    TwoViewLink(11);
    TwoViewLink(12);
    Markers(Frontal, {11, 12});
    Markers(Horizontal, {11, 12});
    LabelsIn(BlackText, 20, 0, 3, {{tx[11], tz[11], 4, -24, "E''"}, {tx[12], tz[12], 5, 0, "F''"}});
}

void Step20() {
    front.Path(ThickPen(5), {11, 12});
    Markers(Frontal, {11, 12});
}

void Step21() {
    Select(ThickLinkPen);
    TwoViewLink(0);
    front.Dots(ThinPen(9), ColorBrush(9), {0});
    plan.Dots(ThinPen(9), ColorBrush(9), {0});
    LabelsIn(BlackText, 20, 0, 3, {{tx[0], tz[0], 5, -16, "N ''"}});
}

}  // namespace ill2_16
