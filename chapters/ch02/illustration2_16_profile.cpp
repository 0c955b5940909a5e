// Illustration 2.16, steps 22-28: two projections that do not determine a
// solid (two rectangles and three solids that have them), and a prismatoid
// on the two-view drawing with its profile projection built by the Monge
// line.
#include "chapters/ch02/illustration2_16.h"

#include <cmath>
#include <vector>

namespace ill2_16 {

// The Monge line through the profile's origin (step 25), by which the
// plan's depths cross to the profile.
double MongeLineSlope;

void Step22() {
    ClearScreen();
    OriginY = 410 * Sy();
    tx[1] = 60 * Sx();
    tz[1] = OriginY;
    ty[1] = OriginY + 40 * Sy();
    tx[2] = 170 * Sx();
    tz[2] = OriginY - 140 * Sy();
    ty[2] = OriginY + 110 * Sy();
    Select(EdgePen);
    Select(ColorBrush(14));
    DrawRectangle(Trunc(tx[1]), Trunc(tz[1]), Trunc(tx[2]), Trunc(tz[2]));
    DrawRectangle(Trunc(tx[1]), Trunc(ty[1]), Trunc(tx[2]), Trunc(ty[2]));
    for (double y : {ty[1], ty[2]}) {
        Dots(ThinPen(4), ColorBrush(14), {{tx[1], y}});
        Dots(ThinPen(4), ColorBrush(14), {{tx[2], y}});
    }
    for (double y : {tz[1], tz[2]}) {
        Dots(ThinPen(4), ColorBrush(14), {{tx[1], y}});
        Dots(ThinPen(4), ColorBrush(14), {{tx[2], y}});
    }
    Text2_16Page9(1);
}

// Three solids with the projections of step 22, in an oblique view whose
// receding axis runs down to the right at 45 degrees with the factor 0.4.
void Step23() {
    const double w = tx[2] - tx[1];
    const double d = ty[2] - ty[1];
    // The wedges (entry 10 is the back corner of the first).
    plan.Set(10, Dev(370, 410));
    const double wedge1[5][2] = {{398, 438}, {370, 270}, {260, 270}, {288, 438}, {260, 410}};
    for (int i = 0; i < 5; ++i) plan.Set(11 + i, Dev(wedge1[i][0], wedge1[i][1]));
    const double wedge2[6][2] = {{530, 410}, {558, 298}, {530, 270}, {420, 270}, {420, 410}, {448, 298}};
    for (int i = 0; i < 6; ++i) plan.Set(21 + i, Dev(wedge2[i][0], wedge2[i][1]));
    // The box with a half-cylinder top.
    const double r = 0.6 * d;
    tx[30] = 620 * Sx();
    ty[30] = 270 * Sy() + r;
    tx[29] = tx[30] + w;
    ty[29] = ty[30];
    const double a = 1.07 * r, b = 0.33 * r, q = 0.5 * r / 1.41;
    tx[31] = tx[30] + q;
    ty[31] = 410 * Sy() + q;
    tx[32] = tx[30] - q;
    ty[32] = 410 * Sy() - q;
    tx[33] = tx[32] + w;
    ty[33] = ty[32];
    tx[34] = tx[31] + w;
    ty[34] = ty[31];
    tx[35] = tx[31];
    ty[35] = ty[30] + q;
    tx[36] = tx[32];
    ty[36] = ty[30] - q;
    tx[37] = tx[33];
    ty[37] = ty[30] - q;
    tx[38] = tx[34];
    ty[38] = ty[30] + q;
    const double tilt = std::tan(Radians(83.0));

    Select(EdgePen);
    const std::vector<POINT> leftEnd = EllipsePoints(tx[30], ty[30], a, b, tilt, 200);
    DrawPointPath(leftEnd.data() + 115, 220);
    const std::vector<POINT> rightEnd = EllipsePoints(tx[29], ty[29], a, b, tilt, 200);
    DrawPointPath(rightEnd.data() + 200, 131);
    for (auto e : {std::pair{31, 32}, {31, 34}, {31, 35}, {32, 36}, {34, 38}}) plan.Path(EdgePen, {e.first, e.second});
    Select(EdgePen);
    DrawLine(tx[30] - 6 * Sy(), ty[30] - a, tx[29] - 4 * Sy(), ty[30] - a);
    plan.Path(EdgePen, {11, 12, 13, 14, 15, 13});
    plan.Path(EdgePen, {11, 14});
    plan.Path(EdgePen, {21, 22, 23, 24, 25, 26, 24});
    plan.Path(EdgePen, {21, 25});
    plan.Path(EdgePen, {22, 26});
    for (int k : {12, 11, 15}) plan.Path(HiddenPen, {10, k});
    plan.Path(HiddenPen, {21, 23});
    for (int k : {32, 34, 37}) plan.Path(HiddenPen, {33, k});
    // The hidden parts of the right end curve.
    Select(ThinPen(4));
    DrawPointPath(rightEnd.data() + 120, 21);
    DrawPointPath(rightEnd.data() + 150, 29);
    Markers(Picture, {10, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 26, 31, 32, 33, 34});
    Text2_16Page9(2);
    Text2_16Page10();
}

// Vertex n (1-9) of the prismatoid as its entry.
constexpr int V[10] = {0, 15, 11, 12, 13, 14, 21, 22, 23, 24};

void Step24() {
    ClearScreen();
    OriginY = 280 * Sy();
    tz[21] = OriginY - 130 * Sy();
    const double cx = 150 * Sx(), cy = OriginY + 150 * Sy();
    for (int i = 1; i <= 5; ++i) {
        double a = Radians(i * 72.0 + 90.0);
        tx[10 + i] = cx + 100 * Sx() * std::cos(a);
        ty[10 + i] = cy + 100 * Sy() * std::sin(a);
    }
    for (int i = 1; i <= 4; ++i) {
        double a = Radians(i * 90.0 - 45.0);
        tx[20 + i] = cx + 65 * Sx() * std::cos(a);
        ty[20 + i] = cy + 65 * Sy() * std::sin(a);
    }
    plan.Path(EdgePen, {V[2], V[3], V[4], V[5], V[1], V[2]});
    plan.Path(EdgePen, {V[6], V[7], V[8], V[9], V[6]});
    for (auto e : {std::pair{6, 5}, {6, 1}, {7, 1}, {7, 2}, {8, 2}, {8, 3}, {9, 4}, {9, 5}}) {
        plan.Path(EdgePen, {V[e.first], V[e.second]});
    }
    const double top = tz[21];
    PathXY(EdgePen, {tx[V[2]], OriginY, tx[V[5]], OriginY});
    PathXY(EdgePen, {tx[V[6]], top, tx[V[7]], top});
    PathXY(EdgePen, {tx[V[7]], top, tx[V[2]], OriginY});
    PathXY(EdgePen, {tx[V[6]], top, tx[V[5]], OriginY});
    PathXY(EdgePen, {tx[V[6]], top, tx[V[1]], OriginY, tx[V[7]], top});
    PathXY(HiddenPen, {tx[V[8]], top, tx[V[3]], OriginY});
    PathXY(HiddenPen, {tx[V[9]], top, tx[V[4]], OriginY});
    for (int n : {2, 3, 4, 5, 1}) {
        Dots(ThinPen(4), ColorBrush(14), {{tx[V[n]], ty[V[n]]}});
        Dots(ThinPen(4), ColorBrush(14), {{tx[V[n]], OriginY}});
    }
    for (int n : {6, 7, 8, 9}) Dots(ThinPen(4), ColorBrush(14), {{tx[V[n]], ty[V[n]]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[V[6]], top}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[V[7]], top}});
    LabelsIn(BlackText, 16, 0, 0, {{tx[V[2]], ty[V[2]], -14, -16, "2'"}, {tx[V[3]], ty[V[3]], -2, -20, "3'"},
                 {tx[V[4]], ty[V[4]], -4, -20, "4'"}, {tx[V[5]], ty[V[5]], 5, -16, "5'"},
                 {tx[V[1]], ty[V[1]], -3, 4, "1'"}, {tx[V[6]], ty[V[6]], -15, -17, "6'"},
                 {tx[V[7]], ty[V[7]], 5, -17, "7'"}, {tx[V[8]], ty[V[8]], 5, 4, "8'"},
                 {tx[V[9]], ty[V[9]], -15, 4, "9'"}, {tx[V[2]], OriginY, -5, 4, "2''"},
                 {tx[V[3]], OriginY, -5, 4, "3''"}, {tx[V[4]], OriginY, -5, 4, "4''"},
                 {tx[V[5]], OriginY, -5, 4, "5''"}, {tx[V[1]], OriginY, -5, 4, "1''"},
                 {tx[V[6]], top, -4, -20, "6''"}, {tx[V[7]], top, -2, -20, "7''"}});
    Text2_16Page11();
}

// The x of the profile projection of a horizontal projection at depth y.
double ProfileX(double y) { return OriginX + (y - OriginY) / MongeLineSlope; }

// The link of a horizontal projection across to the Monge line and up to
// the profile's level y.
void ProfileLink(int k, double profileX, double level) {
    PathXY(ThickLinkPen, {tx[k], ty[k], profileX, ty[k], profileX, level});
}


void Step25() {
    OriginX = tx[V[5]] + 20 * Sx();
    MongeLineSlope = (-260 * Sy()) / (-260 * Sx());
    PathXY(MongePen, {OriginX, OriginY, OriginX + 260 * Sx(), OriginY + 260 * Sy()});
}

void Step26() {
    tx[35] = ProfileX(ty[V[1]]);
    tx[31] = ProfileX(ty[V[2]]);
    tx[32] = ProfileX(ty[V[3]]);
    ProfileLink(V[1], tx[35], OriginY);
    ProfileLink(V[5], tx[31], OriginY);
    ProfileLink(V[4], tx[32], OriginY);
    PathTo({tx[V[4]], OriginY});
    PathXY(EdgePen, {tx[32], OriginY, tx[35], OriginY});
    for (int k : {31, 32, 35}) Dots(ThinPen(4), ColorBrush(14), {{tx[k], OriginY}});
    for (int n : {5, 1, 4}) Dots(ThinPen(4), ColorBrush(14), {{tx[V[n]], ty[V[n]]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[V[5]], OriginY}});
    LabelsIn(BlackText, 16, 0, 0, {{tx[31], OriginY, -22, 3, "2'''"}, {tx[32], OriginY, 5, 3, "3'''"},
                 {tx[35], OriginY, -22, 3, "1'''"}});
}

void Step27() {
    const double top = tz[21];
    tx[44] = ProfileX(ty[V[8]]);
    tx[41] = ProfileX(ty[V[6]]);
    ProfileLink(V[9], tx[44], top);
    PathTo({tx[V[9]], top});
    ProfileLink(V[6], tx[41], top);
    PathXY(EdgePen, {tx[41], top, tx[44], top});
    Dots(ThinPen(4), ColorBrush(14), {{tx[41], top}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[44], top}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[V[6]], ty[V[6]]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[V[9]], ty[V[9]]}});
    LabelsIn(BlackText, 16, 0, 0, {{tx[44], top, -3, -20, "8'''"}, {tx[41], top, -4, -20, "7'''"}});
}

void Step28() {
    const double top = tz[21];
    PathXY(EdgePen, {tx[32], OriginY, tx[44], top, tx[31], OriginY, tx[41], top, tx[35], OriginY});
    Dots(ThinPen(4), ColorBrush(14), {{tx[32], OriginY}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[44], top}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[31], OriginY}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[41], top}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[35], OriginY}});
}

}  // namespace ill2_16
