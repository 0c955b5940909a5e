// Illustration 2.16, steps 22-28: two projections that do not determine a
// solid (two rectangles and three solids that have them), and a prismatoid
// on the two-view drawing with its profile projection built by the Monge
// line.
#include "chapters/ch02/illustration2_16.h"

#include <cmath>
#include <vector>

namespace ill2_16 {

namespace {
// The point table of these stages.  Step 22: the opposite corners of the
// two rectangles (tx, tz the frontal one, ty the horizontal one).
namespace RectanglesScene {
enum : int { Corner1 = 1, Corner2 };
}
// Step 23, the three solids of the oblique view, sized by the rectangles of
// step 22: the first wedge's back corner and its other corners, the second
// wedge's corners, and the box's points: the centres of its half-cylinder's
// ends, the corners of its foot and the ends of the cylinder's sides.
namespace SolidsScene {
// clang-format off
enum : int { Corner1 = 1, Corner2, FirstWedgeBack = 10, FirstWedge1, FirstWedge2, FirstWedge3, FirstWedge4, FirstWedge5,
             SecondWedge1 = 21, SecondWedge2, SecondWedge3, SecondWedge4, SecondWedge5, SecondWedge6, BoxRightEnd = 29,
             BoxLeftEnd, BoxLeftFrontFoot, BoxLeftBackFoot, BoxRightBackFoot, BoxRightFrontFoot, BoxLeftFront,
             BoxLeftBack, BoxRightBack, BoxRightFront };
// clang-format on
}  // namespace SolidsScene
// Steps 24-28: the prismatoid's base pentagon and top square, each vertex
// in order from its first (the top's z kept with the top's first vertex);
// and the profile projections of the points 1, 2, 3, 7 and 8 (only xs).
enum : int { BaseVertex1 = 11, TopVertex1 = 21 };
namespace ProfileScene {
enum : int { Profile2 = 31, Profile3, Profile1 = 35, Profile7 = 41, Profile8 = 44 };
}
}  // namespace

// The Monge line through the profile's origin (step 25), by which the
// plan's depths cross to the profile.
double MongeLineSlope;

void TwoViewsNotEnough() {
    using namespace RectanglesScene;
    ClearScreen();
    OriginY = 410 * Sy();
    tx[Corner1] = 60 * Sx();
    tz[Corner1] = OriginY;
    ty[Corner1] = OriginY + 40 * Sy();
    tx[Corner2] = 170 * Sx();
    tz[Corner2] = OriginY - 140 * Sy();
    ty[Corner2] = OriginY + 110 * Sy();
    Select(EdgePen);
    Select(ColorBrush(White));
    DrawRectangle(Trunc(tx[Corner1]), Trunc(tz[Corner1]), Trunc(tx[Corner2]), Trunc(tz[Corner2]));
    DrawRectangle(Trunc(tx[Corner1]), Trunc(ty[Corner1]), Trunc(tx[Corner2]), Trunc(ty[Corner2]));
    for (double y : {ty[Corner1], ty[Corner2]}) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[Corner1], y}});
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[Corner2], y}});
    }
    for (double y : {tz[Corner1], tz[Corner2]}) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[Corner1], y}});
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[Corner2], y}});
    }
    Text2_16Page9(1);
}

// Three solids with the projections of step 22, in an oblique view whose
// receding axis runs down to the right at 45 degrees with the factor 0.4.
void PossibleSolids() {
    using namespace SolidsScene;
    const double w = tx[Corner2] - tx[Corner1];
    const double d = ty[Corner2] - ty[Corner1];
    // The wedges (FirstWedgeBack is the back corner of the first).
    plan.Set(FirstWedgeBack, Dev(370, 410));
    const double wedge1[5][2] = {{398, 438}, {370, 270}, {260, 270}, {288, 438}, {260, 410}};
    for (int i = 0; i < 5; ++i) plan.Set(FirstWedge1 + i, Dev(wedge1[i][0], wedge1[i][1]));
    const double wedge2[6][2] = {{530, 410}, {558, 298}, {530, 270}, {420, 270}, {420, 410}, {448, 298}};
    for (int i = 0; i < 6; ++i) plan.Set(SecondWedge1 + i, Dev(wedge2[i][0], wedge2[i][1]));
    // The box with a half-cylinder top.
    const double r = 0.6 * d;
    tx[BoxLeftEnd] = 620 * Sx();
    ty[BoxLeftEnd] = 270 * Sy() + r;
    tx[BoxRightEnd] = tx[BoxLeftEnd] + w;
    ty[BoxRightEnd] = ty[BoxLeftEnd];
    const double a = 1.07 * r, b = 0.33 * r, q = 0.5 * r / 1.41;
    tx[BoxLeftFrontFoot] = tx[BoxLeftEnd] + q;
    ty[BoxLeftFrontFoot] = 410 * Sy() + q;
    tx[BoxLeftBackFoot] = tx[BoxLeftEnd] - q;
    ty[BoxLeftBackFoot] = 410 * Sy() - q;
    tx[BoxRightBackFoot] = tx[BoxLeftBackFoot] + w;
    ty[BoxRightBackFoot] = ty[BoxLeftBackFoot];
    tx[BoxRightFrontFoot] = tx[BoxLeftFrontFoot] + w;
    ty[BoxRightFrontFoot] = ty[BoxLeftFrontFoot];
    tx[BoxLeftFront] = tx[BoxLeftFrontFoot];
    ty[BoxLeftFront] = ty[BoxLeftEnd] + q;
    tx[BoxLeftBack] = tx[BoxLeftBackFoot];
    ty[BoxLeftBack] = ty[BoxLeftEnd] - q;
    tx[BoxRightBack] = tx[BoxRightBackFoot];
    ty[BoxRightBack] = ty[BoxLeftEnd] - q;
    tx[BoxRightFront] = tx[BoxRightFrontFoot];
    ty[BoxRightFront] = ty[BoxLeftEnd] + q;
    const double tilt = std::tan(Radians(83.0));

    Select(EdgePen);
    const std::vector<POINT> leftEnd = EllipsePoints(tx[BoxLeftEnd], ty[BoxLeftEnd], a, b, tilt, 200);
    DrawPointPath(leftEnd.data() + 115, 220);
    const std::vector<POINT> rightEnd = EllipsePoints(tx[BoxRightEnd], ty[BoxRightEnd], a, b, tilt, 200);
    DrawPointPath(rightEnd.data() + 200, 131);
    for (auto e : {std::pair{BoxLeftFrontFoot, BoxLeftBackFoot},
                   {BoxLeftFrontFoot, BoxRightFrontFoot},
                   {BoxLeftFrontFoot, BoxLeftFront},
                   {BoxLeftBackFoot, BoxLeftBack},
                   {BoxRightFrontFoot, BoxRightFront}})
        plan.Path(EdgePen, {e.first, e.second});
    Select(EdgePen);
    DrawLine(tx[BoxLeftEnd] - 6 * Sy(), ty[BoxLeftEnd] - a, tx[BoxRightEnd] - 4 * Sy(), ty[BoxLeftEnd] - a);
    plan.Path(EdgePen, {FirstWedge1, FirstWedge2, FirstWedge3, FirstWedge4, FirstWedge5, FirstWedge3});
    plan.Path(EdgePen, {FirstWedge1, FirstWedge4});
    plan.Path(EdgePen,
              {SecondWedge1, SecondWedge2, SecondWedge3, SecondWedge4, SecondWedge5, SecondWedge6, SecondWedge4});
    plan.Path(EdgePen, {SecondWedge1, SecondWedge5});
    plan.Path(EdgePen, {SecondWedge2, SecondWedge6});
    for (int k : {FirstWedge2, FirstWedge1, FirstWedge5}) plan.Path(HiddenPen, {FirstWedgeBack, k});
    plan.Path(HiddenPen, {SecondWedge1, SecondWedge3});
    for (int k : {BoxLeftBackFoot, BoxRightFrontFoot, BoxRightBack}) plan.Path(HiddenPen, {BoxRightBackFoot, k});
    // The hidden parts of the right end curve.
    Select(ThinPen(DarkBlue));
    DrawPointPath(rightEnd.data() + 120, 21);
    DrawPointPath(rightEnd.data() + 150, 29);
    Markers(Picture, {FirstWedgeBack, FirstWedge1, FirstWedge2, FirstWedge3, FirstWedge4, FirstWedge5, SecondWedge1,
                      SecondWedge2, SecondWedge3, SecondWedge4, SecondWedge5, SecondWedge6, BoxLeftFrontFoot,
                      BoxLeftBackFoot, BoxRightBackFoot, BoxRightFrontFoot});
    Text2_16Page9(2);
    Text2_16Page10();
}

// Vertex n (1-9) of the prismatoid as its entry.
constexpr int V[10] = {0,          BaseVertex1 + 4, BaseVertex1,    BaseVertex1 + 1, BaseVertex1 + 2, BaseVertex1 + 3,
                       TopVertex1, TopVertex1 + 1,  TopVertex1 + 2, TopVertex1 + 3};

void PrismatoidInTwoViews() {
    ClearScreen();
    OriginY = 280 * Sy();
    tz[TopVertex1] = OriginY - 130 * Sy();
    const double cx = 150 * Sx(), cy = OriginY + 150 * Sy();
    for (int i = 1; i <= 5; ++i) {
        double a = Radians(i * 72.0 + 90.0);
        tx[BaseVertex1 + i - 1] = cx + 100 * Sx() * std::cos(a);
        ty[BaseVertex1 + i - 1] = cy + 100 * Sy() * std::sin(a);
    }
    for (int i = 1; i <= 4; ++i) {
        double a = Radians(i * 90.0 - 45.0);
        tx[TopVertex1 + i - 1] = cx + 65 * Sx() * std::cos(a);
        ty[TopVertex1 + i - 1] = cy + 65 * Sy() * std::sin(a);
    }
    plan.Path(EdgePen, {V[2], V[3], V[4], V[5], V[1], V[2]});
    plan.Path(EdgePen, {V[6], V[7], V[8], V[9], V[6]});
    for (auto e : {std::pair{6, 5}, {6, 1}, {7, 1}, {7, 2}, {8, 2}, {8, 3}, {9, 4}, {9, 5}}) {
        plan.Path(EdgePen, {V[e.first], V[e.second]});
    }
    const double top = tz[TopVertex1];
    PathXY(EdgePen, {tx[V[2]], OriginY, tx[V[5]], OriginY});
    PathXY(EdgePen, {tx[V[6]], top, tx[V[7]], top});
    PathXY(EdgePen, {tx[V[7]], top, tx[V[2]], OriginY});
    PathXY(EdgePen, {tx[V[6]], top, tx[V[5]], OriginY});
    PathXY(EdgePen, {tx[V[6]], top, tx[V[1]], OriginY, tx[V[7]], top});
    PathXY(HiddenPen, {tx[V[8]], top, tx[V[3]], OriginY});
    PathXY(HiddenPen, {tx[V[9]], top, tx[V[4]], OriginY});
    for (int n : {2, 3, 4, 5, 1}) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[V[n]], ty[V[n]]}});
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[V[n]], OriginY}});
    }
    for (int n : {6, 7, 8, 9}) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[V[n]], ty[V[n]]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[V[6]], top}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[V[7]], top}});
    LabelsIn(BlackText, 16, Times, Regular,
             {{tx[V[2]], ty[V[2]], -14, -16, "2'"},
              {tx[V[3]], ty[V[3]], -2, -20, "3'"},
              {tx[V[4]], ty[V[4]], -4, -20, "4'"},
              {tx[V[5]], ty[V[5]], 5, -16, "5'"},
              {tx[V[1]], ty[V[1]], -3, 4, "1'"},
              {tx[V[6]], ty[V[6]], -15, -17, "6'"},
              {tx[V[7]], ty[V[7]], 5, -17, "7'"},
              {tx[V[8]], ty[V[8]], 5, 4, "8'"},
              {tx[V[9]], ty[V[9]], -15, 4, "9'"},
              {tx[V[2]], OriginY, -5, 4, "2''"},
              {tx[V[3]], OriginY, -5, 4, "3''"},
              {tx[V[4]], OriginY, -5, 4, "4''"},
              {tx[V[5]], OriginY, -5, 4, "5''"},
              {tx[V[1]], OriginY, -5, 4, "1''"},
              {tx[V[6]], top, -4, -20, "6''"},
              {tx[V[7]], top, -2, -20, "7''"}});
    Text2_16Page11();
}

// The x of the profile projection of a horizontal projection at depth y.
double ProfileX(double y) { return OriginX + (y - OriginY) / MongeLineSlope; }

// The link of a horizontal projection across to the Monge line and up to
// the profile's level y.
void ProfileLink(int k, double profileX, double level) {
    PathXY(ThickLinkPen, {tx[k], ty[k], profileX, ty[k], profileX, level});
}


void MongeLine() {
    OriginX = tx[V[5]] + 20 * Sx();
    MongeLineSlope = (-260 * Sy()) / (-260 * Sx());
    PathXY(MongePen, {OriginX, OriginY, OriginX + 260 * Sx(), OriginY + 260 * Sy()});
}

void ProfileOfBase() {
    using namespace ProfileScene;
    tx[Profile1] = ProfileX(ty[V[1]]);
    tx[Profile2] = ProfileX(ty[V[2]]);
    tx[Profile3] = ProfileX(ty[V[3]]);
    ProfileLink(V[1], tx[Profile1], OriginY);
    ProfileLink(V[5], tx[Profile2], OriginY);
    ProfileLink(V[4], tx[Profile3], OriginY);
    PathTo({tx[V[4]], OriginY});
    PathXY(EdgePen, {tx[Profile3], OriginY, tx[Profile1], OriginY});
    for (int k : {Profile2, Profile3, Profile1}) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], OriginY}});
    for (int n : {5, 1, 4}) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[V[n]], ty[V[n]]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[V[5]], OriginY}});
    LabelsIn(BlackText, 16, Times, Regular,
             {{tx[Profile2], OriginY, -22, 3, "2'''"},
              {tx[Profile3], OriginY, 5, 3, "3'''"},
              {tx[Profile1], OriginY, -22, 3, "1'''"}});
}

void ProfileOfTop() {
    using namespace ProfileScene;
    const double top = tz[TopVertex1];
    tx[Profile8] = ProfileX(ty[V[8]]);
    tx[Profile7] = ProfileX(ty[V[6]]);
    ProfileLink(V[9], tx[Profile8], top);
    PathTo({tx[V[9]], top});
    ProfileLink(V[6], tx[Profile7], top);
    PathXY(EdgePen, {tx[Profile7], top, tx[Profile8], top});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[Profile7], top}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[Profile8], top}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[V[6]], ty[V[6]]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[V[9]], ty[V[9]]}});
    LabelsIn(BlackText, 16, Times, Regular,
             {{tx[Profile8], top, -3, -20, "8'''"}, {tx[Profile7], top, -4, -20, "7'''"}});
}

void ProfileProjection() {
    using namespace ProfileScene;
    const double top = tz[TopVertex1];
    PathXY(EdgePen,
           {tx[Profile3], OriginY, tx[Profile8], top, tx[Profile2], OriginY, tx[Profile7], top, tx[Profile1], OriginY});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[Profile3], OriginY}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[Profile8], top}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[Profile2], OriginY}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[Profile7], top}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[Profile1], OriginY}});
}

}  // namespace ill2_16
