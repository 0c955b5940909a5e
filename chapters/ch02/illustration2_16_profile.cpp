// Illustration 2.16, steps 22-28: two projections that do not determine a
// solid (two rectangles and three solids that have them), and a prismatoid
// on the two-view drawing with its profile projection built by the Monge
// line.
#include "chapters/ch02/illustration2_16.h"

#include <cmath>
#include <vector>

namespace convex_and_nonconvex_polyhedra {

namespace {
// Step 22: the opposite corners of the two rectangles (x, z the frontal
// one, x, y the horizontal one).
namespace RectanglesScene {
enum : int { Corner1, Corner2, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);
}  // namespace RectanglesScene
// Step 23, the three solids of the oblique view, sized by the rectangles of
// step 22: the first wedge's back corner and its other corners, the second
// wedge's corners, and the box's points: the centres of its half-cylinder's
// ends, the corners of its foot and the ends of the cylinder's sides.
namespace SolidsScene {
enum : int {
    FirstWedgeBack,
    FirstWedge1,
    FirstWedge2,
    FirstWedge3,
    FirstWedge4,
    FirstWedge5,
    SecondWedge1,
    SecondWedge2,
    SecondWedge3,
    SecondWedge4,
    SecondWedge5,
    SecondWedge6,
    BoxRightEnd,
    BoxLeftEnd,
    BoxLeftFrontFoot,
    BoxLeftBackFoot,
    BoxRightBackFoot,
    BoxRightFrontFoot,
    BoxLeftFront,
    BoxLeftBack,
    BoxRightBack,
    BoxRightFront,
    PointCount
};
PointTable<PointCount> P;
const View picture(DesignUnits, P, Projection::Plan);
}  // namespace SolidsScene
// Steps 24-28: the prismatoid's base pentagon (vertices 1-5, on the axis in
// front) and top square (6-9, at TopZ in front), numbered as the drawing
// numbers them; and the profile projections of the points 1, 2, 3, 7 and 8,
// at the heights of the front view.
namespace PrismatoidScene {
enum : int {
    Vertex1,
    Vertex2,
    Vertex3,
    Vertex4,
    Vertex5,
    Vertex6,
    Vertex7,
    Vertex8,
    Vertex9,
    Profile1,
    Profile2,
    Profile3,
    Profile7,
    Profile8,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);
// The base's corners in turn from the one at 162 degrees, the top's from
// the one at 45.
constexpr int BaseCorners[5] = {Vertex2, Vertex3, Vertex4, Vertex5, Vertex1};
constexpr int TopCorners[4] = {Vertex6, Vertex7, Vertex8, Vertex9};
constexpr double TopZ = PrismAxisY - 130;
// The middle of the base and the top in the plan.
constexpr double CentreX = 150, CentreY = PrismAxisY + 150;
// Where the Monge line (step 25) leaves the axis, 20 units right of 5''.
constexpr double MongeRightOf5 = 20;
double MongeX() { return P[Vertex5].x + MongeRightOf5; }
}  // namespace PrismatoidScene

// The hidden parts of the right end curve, thin and solid.
constexpr Pen HiddenCurvePen = ThinPen(DarkBlue);
}  // namespace

void TwoViewsNotEnough() {
    using namespace RectanglesScene;
    ClearScreen();
    P[Corner1] = {60, RectanglesAxisY + 40, RectanglesAxisY};
    P[Corner2] = {170, RectanglesAxisY + 110, RectanglesAxisY - 140};
    Select(EdgePen);
    Select(ColorBrush(White));
    front.Rectangle(front.Stored(Corner1), front.Stored(Corner2));
    plan.Rectangle(plan.Stored(Corner1), plan.Stored(Corner2));
    for (double y : {P[Corner1].y, P[Corner2].y}) Markers<Pt>(plan, {Pt{P[Corner1].x, y}, Pt{P[Corner2].x, y}});
    for (double z : {P[Corner1].z, P[Corner2].z}) Markers<Pt>(front, {Pt{P[Corner1].x, z}, Pt{P[Corner2].x, z}});
    Text2_16Page9(PolyhedraPageInk::Black);
}

// Three solids with the projections of step 22, in an oblique view whose
// receding axis runs down to the right at 45 degrees with the factor 0.4.
void PossibleSolids() {
    using namespace SolidsScene;
    const double w = RectanglesScene::P[RectanglesScene::Corner2].x - RectanglesScene::P[RectanglesScene::Corner1].x;
    const double d = RectanglesScene::P[RectanglesScene::Corner2].y - RectanglesScene::P[RectanglesScene::Corner1].y;
    // The wedges (FirstWedgeBack is the back corner of the first).
    picture.Set(FirstWedgeBack, 370, 410);
    const double wedge1[5][2] = {{398, 438}, {370, 270}, {260, 270}, {288, 438}, {260, 410}};
    for (int i = 0; i < 5; ++i) picture.Set(FirstWedge1 + i, wedge1[i][0], wedge1[i][1]);
    const double wedge2[6][2] = {{530, 410}, {558, 298}, {530, 270}, {420, 270}, {420, 410}, {448, 298}};
    for (int i = 0; i < 6; ++i) picture.Set(SecondWedge1 + i, wedge2[i][0], wedge2[i][1]);
    // The box with a half-cylinder top.
    const double r = 0.6 * d;
    picture.Set(BoxLeftEnd, 620, 270 + r);
    picture.Set(BoxRightEnd, P[BoxLeftEnd].x + w, P[BoxLeftEnd].y);
    const double a = 1.07 * r, b = 0.33 * r, q = 0.5 * r / 1.41;
    picture.Set(BoxLeftFrontFoot, P[BoxLeftEnd].x + q, 410 + q);
    picture.Set(BoxLeftBackFoot, P[BoxLeftEnd].x - q, 410 - q);
    picture.Set(BoxRightBackFoot, P[BoxLeftBackFoot].x + w, P[BoxLeftBackFoot].y);
    picture.Set(BoxRightFrontFoot, P[BoxLeftFrontFoot].x + w, P[BoxLeftFrontFoot].y);
    picture.Set(BoxLeftFront, P[BoxLeftFrontFoot].x, P[BoxLeftEnd].y + q);
    picture.Set(BoxLeftBack, P[BoxLeftBackFoot].x, P[BoxLeftEnd].y - q);
    picture.Set(BoxRightBack, P[BoxRightBackFoot].x, P[BoxLeftEnd].y - q);
    picture.Set(BoxRightFront, P[BoxRightFrontFoot].x, P[BoxLeftEnd].y + q);
    const double tilt = std::tan(Radians(83.0));

    Select(EdgePen);
    picture.TiltedEllipse(picture.Stored(BoxLeftEnd), a, b, tilt, 200, 115, 220);
    picture.TiltedEllipse(picture.Stored(BoxRightEnd), a, b, tilt, 200, 200, 131);
    for (auto e : {std::pair{BoxLeftFrontFoot, BoxLeftBackFoot},
                   {BoxLeftFrontFoot, BoxRightFrontFoot},
                   {BoxLeftFrontFoot, BoxLeftFront},
                   {BoxLeftBackFoot, BoxLeftBack},
                   {BoxRightFrontFoot, BoxRightFront}})
        picture.Path(EdgePen, {e.first, e.second});
    Select(EdgePen);
    picture.Line(Pt{P[BoxLeftEnd].x - 6, P[BoxLeftEnd].y - a}, Pt{P[BoxRightEnd].x - 4, P[BoxLeftEnd].y - a});
    picture.Path(EdgePen, {FirstWedge1, FirstWedge2, FirstWedge3, FirstWedge4, FirstWedge5, FirstWedge3});
    picture.Path(EdgePen, {FirstWedge1, FirstWedge4});
    picture.Path(EdgePen,
                 {SecondWedge1, SecondWedge2, SecondWedge3, SecondWedge4, SecondWedge5, SecondWedge6, SecondWedge4});
    picture.Path(EdgePen, {SecondWedge1, SecondWedge5});
    picture.Path(EdgePen, {SecondWedge2, SecondWedge6});
    for (int k : {FirstWedge2, FirstWedge1, FirstWedge5}) picture.Path(HiddenPen, {FirstWedgeBack, k});
    picture.Path(HiddenPen, {SecondWedge1, SecondWedge3});
    for (int k : {BoxLeftBackFoot, BoxRightFrontFoot, BoxRightBack}) picture.Path(HiddenPen, {BoxRightBackFoot, k});
    // The hidden parts of the right end curve.
    Select(HiddenCurvePen);
    picture.TiltedEllipse(picture.Stored(BoxRightEnd), a, b, tilt, 200, 120, 21);
    picture.TiltedEllipse(picture.Stored(BoxRightEnd), a, b, tilt, 200, 150, 29);
    Markers(picture, {FirstWedgeBack, FirstWedge1, FirstWedge2, FirstWedge3, FirstWedge4, FirstWedge5, SecondWedge1,
                      SecondWedge2, SecondWedge3, SecondWedge4, SecondWedge5, SecondWedge6, BoxLeftFrontFoot,
                      BoxLeftBackFoot, BoxRightBackFoot, BoxRightFrontFoot});
    Text2_16Page9(PolyhedraPageInk::Grey);
    Text2_16Page10();
}

void PrismatoidInTwoViews() {
    using namespace PrismatoidScene;
    ClearScreen();
    for (int i = 1; i <= 5; ++i) {
        double a = Radians(i * 72.0 + 90.0);
        P[BaseCorners[i - 1]] = {CentreX + 100 * std::cos(a), CentreY + 100 * std::sin(a), PrismAxisY};
    }
    for (int i = 1; i <= 4; ++i) {
        double a = Radians(i * 90.0 - 45.0);
        P[TopCorners[i - 1]] = {CentreX + 65 * std::cos(a), CentreY + 65 * std::sin(a), TopZ};
    }
    plan.Path(EdgePen, {Vertex2, Vertex3, Vertex4, Vertex5, Vertex1, Vertex2});
    plan.Path(EdgePen, {Vertex6, Vertex7, Vertex8, Vertex9, Vertex6});
    for (auto e : {std::pair{Vertex6, Vertex5},
                   {Vertex6, Vertex1},
                   {Vertex7, Vertex1},
                   {Vertex7, Vertex2},
                   {Vertex8, Vertex2},
                   {Vertex8, Vertex3},
                   {Vertex9, Vertex4},
                   {Vertex9, Vertex5}}) {
        plan.Path(EdgePen, {e.first, e.second});
    }
    front.Path(EdgePen, {Vertex2, Vertex5});
    front.Path(EdgePen, {Vertex6, Vertex7});
    front.Path(EdgePen, {Vertex7, Vertex2});
    front.Path(EdgePen, {Vertex6, Vertex5});
    front.Path(EdgePen, {Vertex6, Vertex1, Vertex7});
    front.Path(HiddenPen, {Vertex8, Vertex3});
    front.Path(HiddenPen, {Vertex9, Vertex4});
    for (int k : {Vertex2, Vertex3, Vertex4, Vertex5, Vertex1}) {
        Markers(plan, {k});
        Markers(front, {k});
    }
    Markers(plan, {Vertex6, Vertex7, Vertex8, Vertex9});
    Markers(front, {Vertex6, Vertex7});
    SelectTextColour(BlackText);
    plan.Labels(16, Times, Regular,
                {{Vertex2, -14, -16, "2'"},
                 {Vertex3, -2, -20, "3'"},
                 {Vertex4, -4, -20, "4'"},
                 {Vertex5, 5, -16, "5'"},
                 {Vertex1, -3, 4, "1'"},
                 {Vertex6, -15, -17, "6'"},
                 {Vertex7, 5, -17, "7'"},
                 {Vertex8, 5, 4, "8'"},
                 {Vertex9, -15, 4, "9'"}});
    front.Labels(16, Times, Regular,
                 {{Vertex2, -5, 4, "2''"},
                  {Vertex3, -5, 4, "3''"},
                  {Vertex4, -5, 4, "4''"},
                  {Vertex5, -5, 4, "5''"},
                  {Vertex1, -5, 4, "1''"},
                  {Vertex6, -4, -20, "6''"},
                  {Vertex7, -2, -20, "7''"}});
    Text2_16Page11();
}

// The profile projection at the height z of the point whose plan is at
// depth y: the Monge line runs at 45 degrees, so the depth below the axis
// becomes the distance right of where the line leaves it.
void SetProfilePoint(int k, double y, double z) {
    using namespace PrismatoidScene;
    front.Set(k, MongeX() + (y - PrismAxisY), z);
}

// The link of a horizontal projection across to the Monge line and up to
// the profile point.
void ProfileLink(int k, int profile) {
    using namespace PrismatoidScene;
    plan.Path(ThickLinkPen, {plan.Stored(k), Pt{P[profile].x, P[k].y}, front.Stored(profile)});
}

void MongeLine() {
    using namespace PrismatoidScene;
    front.Path(MongePen, {Pt{MongeX(), PrismAxisY}, Pt{MongeX() + 260, PrismAxisY + 260}});
}

void ProfileOfBase() {
    using namespace PrismatoidScene;
    SetProfilePoint(Profile1, P[Vertex1].y, PrismAxisY);
    SetProfilePoint(Profile2, P[Vertex2].y, PrismAxisY);
    SetProfilePoint(Profile3, P[Vertex3].y, PrismAxisY);
    ProfileLink(Vertex1, Profile1);
    ProfileLink(Vertex5, Profile2);
    ProfileLink(Vertex4, Profile3);
    front.PathTo(Vertex4);
    front.Path(EdgePen, {Profile3, Profile1});
    Markers(front, {Profile2, Profile3, Profile1});
    Markers(plan, {Vertex5, Vertex1, Vertex4});
    Markers(front, {Vertex5});
    BlackLabels(front, 16, Regular, {{Profile2, -22, 3, "2'''"}, {Profile3, 5, 3, "3'''"}, {Profile1, -22, 3, "1'''"}});
}

void ProfileOfTop() {
    using namespace PrismatoidScene;
    SetProfilePoint(Profile8, P[Vertex8].y, TopZ);
    SetProfilePoint(Profile7, P[Vertex6].y, TopZ);
    ProfileLink(Vertex9, Profile8);
    front.PathTo(Vertex9);
    ProfileLink(Vertex6, Profile7);
    front.Path(EdgePen, {Profile7, Profile8});
    Markers(front, {Profile7, Profile8});
    Markers(plan, {Vertex6, Vertex9});
    BlackLabels(front, 16, Regular, {{Profile8, -3, -20, "8'''"}, {Profile7, -4, -20, "7'''"}});
}

void ProfileProjection() {
    using namespace PrismatoidScene;
    front.Path(EdgePen, {Profile3, Profile8, Profile2, Profile7, Profile1});
    Markers(front, {Profile3, Profile8, Profile2, Profile7, Profile1});
}

}  // namespace convex_and_nonconvex_polyhedra
