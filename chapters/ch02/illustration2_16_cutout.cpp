// Illustration 2.16, steps 29-41: a tetrahedron SABC with a through
// prismatic cut-out KLMN shown in the frontal projection.  L is found with
// level lines on the faces SBC and SAC, K with the line SK through the
// point 2 of the base; KL and MN are profile lines, LM and KN parallel to
// the base, and M, N follow by symmetry; step 41 shows the finished drawing.
#include "chapters/ch02/illustration2_16.h"

#include <cmath>

namespace ill2_16 {

// The slope of A'C' (step 31), to which the cut's lines in the plan run
// parallel.
double AcPlanSlope;

void LeaderLine(double x, double y, double dx1, double dy1, double dx2) {
    PathXY(LeaderPen, {x, y, x + dx1 * Sx(), y + dy1 * Sy(), x + dx2 * Sx(), y + dy1 * Sy()});
}

void Hole() {
    Select(EdgePen);
    Select(ColorBrush(14));
    DrawRectangle(Trunc(tx[4]), Trunc(tz[4]), Trunc(tx[5]), Trunc(tz[5]));
}

void Step29() {
    ClearScreen();
    OriginY += 45 * Sy();
    const double baseY = OriginY - 70 * Sy();
    const double cy = OriginY + 60 * Sy();
    const double c30 = std::cos(Radians(30)), s30 = std::sin(Radians(30));
    tx[0] = 200 * Sx();
    tz[0] = baseY - std::sqrt(2.0) * 160 * Sy();
    ty[0] = cy;
    tx[1] = 200 * Sx();
    tz[1] = baseY;
    ty[1] = cy + 160 * Sy() - 15 * Sy();
    tx[2] = 200 * Sx() + 160 * c30 * Sx();
    tz[2] = baseY;
    ty[2] = cy - 160 * s30 * Sy();
    tx[3] = 200 * Sx() - 160 * c30 * Sx();
    tz[3] = baseY;
    ty[3] = ty[2];
    tz[23] = (2 * baseY + tz[0]) / 3;
    tx[4] = 160 * Sx();
    tx[5] = 240 * Sx();
    tz[4] = tz[23] - 40 * Sy();
    tz[5] = tz[23] + 40 * Sy();

    plan.Path(EdgePen, {1, 2, 3, 1});
    for (int k = 1; k <= 3; ++k) plan.Path(EdgePen, {0, k});
    front.Path(EdgePen, {2, 3, 0, 2});
    front.Path(EdgePen, {0, 1});
    Hole();
    for (int k = 0; k <= 3; ++k) {
        Select(ThinPen(4));
        Select(ColorBrush(14));
        TwoViewMarks(k, 3);
    }
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], tz[4]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], tz[5]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[5], tz[4]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[5], tz[5]}});
    LabelsIn(BlackText, 19, 0, 3, {{tx[1], ty[1], -4, 3, "A'"}, {tx[2], ty[2], 7, -12, "B'"}, {tx[3], ty[3], -27, -12, "C '"},
             {tx[0], ty[0], 7, -2, "S'"}, {tx[1], tz[1], -4, 4, "A''"}, {tx[2], tz[2], 7, -12, "B''"},
             {tx[3], tz[3], -29, -12, "C ''"}, {tx[0], tz[0], -4, -23, "S''"}, {tx[4], tz[4], 4, 3, "K''"},
             {tx[4], tz[5], 4, -20, "L''"}, {tx[5], tz[5], -26, -20, "M''"}, {tx[5], tz[4], -24, 3, "N''"}});
    Text2_16Page12();
}


void Step30() {
    const double scFront = (tz[3] - tz[0]) / (tx[3] - tx[0]);
    tx[6] = tx[0] + (tz[5] - tz[0]) / scFront;
    const double scPlan = (ty[3] - ty[0]) / (tx[3] - tx[0]);
    ty[6] = ty[0] + (tx[6] - tx[0]) * scPlan;
    PathXY(AuxPen, {tx[4], tz[5], tx[6], tz[5]});
    PathXY(ThickLinkPen, {tx[6], tz[5], tx[6], ty[6]});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], tz[5]}});
    LeaderLine(tx[6], ty[6], -30, 40, -50);
    Dots(ThinPen(9), ColorBrush(9), {{tx[6], tz[5]}});
    plan.Dots(ThinPen(9), ColorBrush(9), {6});
    LabelsIn(BlackText, 16, 0, 0, {{tx[6], tz[5], -24, -12, "1''"}, {tx[6], ty[6], -42, 20, "1'"}});
}

void Step31() {
    AcPlanSlope = (ty[3] - ty[1]) / (tx[3] - tx[1]);
    ty[7] = ty[6] + (tx[4] - tx[6]) * AcPlanSlope;
    PathXY(AuxPen, {tx[6], ty[6], tx[4], ty[6]});
    PathXY(AuxPen, {tx[6], ty[6], tx[4], ty[7]});
    PathXY(ThickLinkPen, {tx[4], tz[5], tx[4], ty[7]});
    Select(ThinPen(9));
    Dot(tx[6], ty[6], 3);
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], tz[5]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[6]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[7]}});
    LabelsIn(BlackText, 19, 0, 3, {{tx[4], ty[6], 4, 2, "L'"}, {tx[4], ty[7], 6, -12, "L'"}});
    LabelsIn(BlackText, 14, 0, 0, {{tx[4], ty[6], 14, 12, "1"}});
}

void Step32() {
    const double skFront = (tz[4] - tz[0]) / (tx[4] - tx[0]);
    tx[9] = tx[0] + (tz[1] - tz[0]) / skFront;
    PathXY(AuxPen, {tx[0], tz[0], tx[9], tz[1]});
    Dots(ThinPen(4), ColorBrush(14), {{tx[0], tz[0]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], tz[4]}});
    Dots(ThinPen(9), ColorBrush(9), {{tx[9], tz[1]}});
    LabelsIn(BlackText, 16, 0, 0, {{tx[9], tz[1], 4, 4, "2''"}});
}

void Step33() {
    ty[9] = ty[1] + (tx[9] - tx[1]) * AcPlanSlope;
    PathXY(ThickLinkPen, {tx[9], tz[1], tx[9], ty[9]});
    Dots(ThinPen(9), ColorBrush(9), {{tx[9], ty[2]}});
    plan.Dots(ThinPen(9), ColorBrush(9), {9});
    Dots(ThinPen(9), ColorBrush(9), {{tx[9], tz[1]}});
    LabelsIn(BlackText, 16, 0, 0, {{tx[9], ty[2], 4, -21, "2'"}, {tx[9], ty[9], -10, 2, "2'"}});
    LabelsIn(BlackText, 13, 0, 0, {{tx[9], ty[2], 12, -14, "1"}});
}

void Step34() {
    PathXY(AuxPen, {tx[0], ty[0], tx[9], ty[2]});
    PathXY(AuxPen, {tx[0], ty[0], tx[9], ty[9]});
    Dots(ThinPen(9), ColorBrush(9), {{tx[9], ty[2]}});
    plan.Dots(ThinPen(9), ColorBrush(9), {9});
    Dots(ThinPen(4), ColorBrush(14), {{tx[0], ty[0]}});
}

void Step35() {
    const double toC = (ty[2] - ty[0]) / (tx[9] - tx[0]);
    const double toNine = (ty[9] - ty[0]) / (tx[9] - tx[0]);
    ty[10] = ty[0] + (tx[4] - tx[0]) * toC;
    ty[4] = ty[0] + (tx[4] - tx[0]) * toNine;
    LeaderLine(tx[4], ty[10], -100, 50, -125);
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[4]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[10]}});
    LabelsIn(BlackText, 19, 0, 3, {{tx[4], ty[10], -120, 28, "K'"}, {tx[4], ty[4], -20, -18, "K'"}});
    LabelsIn(BlackText, 14, 0, 0, {{tx[4], ty[10], -107, 37, "1"}});
}

void Step36() {
    PathXY(EdgePen, {tx[4], ty[10], tx[4], ty[6]});
    PathXY(EdgePen, {tx[4], ty[7], tx[4], ty[4]});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[4]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[10]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[6]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[7]}});
}

void Step37() {
    PathXY(ErasePen, {tx[4], ty[4], tx[4], ty[10]});
    PathXY(HiddenPen, {tx[4], ty[4], tx[4], ty[10]});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[4]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[10]}});
}

void Step38() {
    PathXY(EdgePen, {tx[4], ty[6], tx[5], ty[6], tx[5], ty[10], tx[4], ty[10]});
    PathXY(ThickLinkPen, {tx[5], tz[4], tx[5], ty[6]});
    LeaderLine(tx[5], ty[10], 100, 50, 125);
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[6]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[10]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[5], ty[6]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[5], ty[10]}});
    LabelsIn(BlackText, 19, 0, 3, {{tx[5], ty[6], -25, 2, "M'"}, {tx[5], ty[10], 105, 28, "N '"}});
    LabelsIn(BlackText, 14, 0, 0, {{tx[5], ty[6], -10, 12, "1"}, {tx[5], ty[10], 117, 37, "1"}});
}

void Step39() {
    const double mid = 200 * Sx();
    ty[11] = ty[6] + (mid - tx[6]) * AcPlanSlope;
    ty[12] = ty[4] + (mid - tx[4]) * AcPlanSlope;
    PathXY(ErasePen, {tx[0], ty[12], tx[0], ty[11]});
    PathXY(EdgePen, {tx[4], ty[7], mid, ty[11]});
    PathXY(EdgePen, {tx[4], ty[4], mid, ty[12]});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[7]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[4]}});
}

void Step40() {
    const double mid = 200 * Sx();
    PathXY(EdgePen, {tx[5], ty[7], mid, ty[11]});
    PathXY(EdgePen, {tx[5], ty[4], mid, ty[12]});
    PathXY(EdgePen, {tx[5], ty[7], tx[5], ty[4]});
    PathXY(HiddenPen, {tx[5], ty[4], tx[5], ty[10]});
    Dots(ThinPen(4), ColorBrush(14), {{tx[5], ty[7]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[5], ty[4]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[5], ty[10]}});
    LabelsIn(BlackText, 19, 0, 3, {{tx[5], ty[4], 7, -15, "N '"}, {tx[5], ty[7], -23, -12, "M'"}});
}

void Step41() {
    const double mid = 200 * Sx();
    ClearScreen();
    plan.Path(EdgePen, {1, 2, 3, 1});
    PathXY(EdgePen, {tx[0], ty[0], mid, ty[12]});
    PathXY(EdgePen, {tx[1], ty[1], mid, ty[11]});
    plan.Path(EdgePen, {0, 2});
    plan.Path(EdgePen, {0, 3});
    front.Path(EdgePen, {2, 3, 0, 2});
    front.Path(EdgePen, {0, 1});
    Hole();
    DrawRectangle(Trunc(tx[4]), Trunc(ty[6]), Trunc(tx[5]), Trunc(ty[10]));
    PathXY(EdgePen, {tx[4], ty[4], tx[4], ty[7], mid, ty[11], tx[5], ty[7], tx[5], ty[4], mid, ty[12], tx[4],
                     ty[4]});
    PathXY(HiddenPen, {tx[4], ty[4], tx[4], ty[10]});
    PathXY(HiddenPen, {tx[5], ty[4], tx[5], ty[10]});
}

}  // namespace ill2_16
