// Illustration 10.8: the line of intersection on a machine part.  A block
// whose upper left edge is rounded by a frontal-projecting elliptic
// cylinder carries a rib with a flat top, a conical end and two side planes
// tangent to the cone.  Horizontal level planes cut the cylinder in lines
// (points of the ellipse in the front view) and the rib in a half circle
// joined to two lines; fourteen planes are shown, then the whole line from
// 129 levels, with the tip closed by a circular arc.
// The steps from NextLevelPlane to EraseLevelKeepPoints run once a plane
// (EachPlane).
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

namespace {

// The part's base line in the frontal and profile views (design y).
constexpr double BlockBaseY = 255;

// The drawing's free design points, scaled when drawn.
const View d(DesignUnits);

// The block: its left and right ends and top in the front view, where the
// rounding ends on its left side and on its top (the rounding is a quarter
// of the ellipse about (BlockLeft, BlockTop) with the semi-axes RoundingA,
// RoundingB), its plan outline's top and bottom; the profile view's
// outline (left and right x).
constexpr double BlockLeft = 30, BlockRight = 405, BlockTop = 13, RoundingBottom = 200, RoundingEnd = 310;
constexpr double RoundingA = RoundingEnd - BlockLeft, RoundingB = RoundingBottom - BlockTop;
constexpr double PlanTop = 285, PlanBottom = 540, ProfileLeftX = 450, ProfileRightX = 705;
// The rib: the rib's axis line in the top view, the cone's axis, the
// profile's axis, the rib's top face and its half width; the top of the
// cone's contour generator and its foot on the base line, a little right of
// the block's left end, and the contour's slope.
constexpr double AxisY = 412.5, ConeX = 198, ProfileAxis = 577.5, TopY = 60, RibHalfWidth = 33;
constexpr double ContourTopX = 165, ContourFootX = BlockLeft + 20;
constexpr double ContourSlope = (TopY - BlockBaseY) / (ContourTopX - ContourFootX);
// The planes: fifteen spaces shown from the top face to the contour's end,
// 130 for the dense line.
constexpr int ShownDivisions = 15, Divisions = 130;
// A level plane is drawn LevelPlanePast beyond the profile view.
constexpr double LevelPlanePast = 30;

// Where the rib's top face meets the rounding (x), and where the cone's
// contour meets it (the line's tip).
struct RibEnds {
    double topEndX;
    Pt contourEnd;
};
RibEnds ConstructRibEnds() {
    const Crossings ribTopEnd = LineMeetsEllipse({BlockLeft, BlockTop}, RoundingA, RoundingB, {ContourTopX, TopY}, 0);
    const Crossings contourEnd = LineMeetsEllipse({BlockLeft, BlockTop}, RoundingA, RoundingB, {ContourTopX, TopY},
                                                  ContourSlope);
    return {ribTopEnd.a.x, contourEnd.b};
}
const RibEnds Rib = ConstructRibEnds();
const double RibTopEndX = Rib.topEndX, ContourEndX = Rib.contourEnd.x, ContourEndY = Rib.contourEnd.y;

// The section of a level plane: where it cuts the rounding and the cone's
// contour generator (x), the radius of the cone's section and the half
// width of the rib's section there.  Kept out of line: every step of a
// plane draws from it, and its body copied into each would only make the
// program larger.
struct LevelCut {
    double roundingX, contourX, coneRadius, halfWidth;
};
LevelCut SectionAtHeight(double y) {
    LevelCut c{};
    const Crossings roundingAtLevel = LineMeetsEllipse({BlockLeft, BlockTop}, RoundingA, RoundingB, {BlockLeft, y}, 0);
    c.roundingX = roundingAtLevel.a.x;
    c.contourX = (y - TopY) / ContourSlope + ContourTopX;
    c.coneRadius = ConeX - c.contourX;
    const double d = c.roundingX - ConeX;
    c.halfWidth = c.roundingX > ConeX ? c.coneRadius : ClampedRoot(c.coneRadius * c.coneRadius - d * d);
    return c;
}

// The dense line, sampled at the planes 0..Divisions: its two branches in
// the profile view (left and right of the axis) and in the top view (above
// and below the axis line; these are drawn up to the last plane before the
// tip, where the tip's arc closes them).
struct DenseLine {
    std::array<Pt, Divisions + 1> profileLeft, profileRight, planUpper, planLower;
};
DenseLine ConstructDenseLine() {
    DenseLine f{};
    const int n = Divisions;
    const double spacing = (ContourEndY - TopY) / n;
    double level = TopY;
    for (int k = 1; k <= n - 1; ++k) {
        level += spacing;
        const LevelCut c = SectionAtHeight(level);
        f.profileLeft[k] = {ProfileAxis - c.halfWidth, level};
        f.profileRight[k] = {ProfileAxis + c.halfWidth, level};
        f.planUpper[k] = {c.roundingX, AxisY - c.halfWidth};
        f.planLower[k] = {c.roundingX, AxisY + c.halfWidth};
    }
    f.profileLeft[0] = {ProfileAxis - RibHalfWidth, TopY};
    f.profileRight[0] = {ProfileAxis + RibHalfWidth, TopY};
    f.planUpper[0] = {RibTopEndX, AxisY - RibHalfWidth};
    f.planLower[0] = {RibTopEndX, AxisY + RibHalfWidth};
    f.profileLeft[n] = f.profileRight[n] = {ProfileAxis, ContourEndY};
    f.planUpper[n] = f.planLower[n] = {ContourEndX, AxisY};
    return f;
}
const DenseLine Dense = ConstructDenseLine();

// The planes shown: ShownDivisions spaces from the top face to the
// contour's end, the planes between them, each a spacing below the one
// before.
constexpr int ShownPlanes = ShownDivisions - 1;
double ShownSpacing() { return (ContourEndY - TopY) / ShownDivisions; }
std::array<double, ShownPlanes> ConstructShownLevels() {
    std::array<double, ShownPlanes> levels{};
    double level = TopY;
    for (double& y : levels) y = level += ShownSpacing();
    return levels;
}
const std::array<double, ShownPlanes> ShownLevels = ConstructShownLevels();
// The level of the plane whose presses the repeated group draws.
double LevelInHand() { return ShownLevels[StepRepeat()]; }

void DrawFigure();

void QuarterEllipse() {
    d.Arc({BlockLeft, BlockTop}, RoundingA, RoundingB, {BlockLeft, RoundingBottom}, {RoundingEnd, BlockTop});
}
void ConeContour() { d.Line(Pt{ContourTopX, TopY}, Pt{ContourEndX, ContourEndY}); }
void HalfCircleOfRadius(double r) { d.Arc({ConeX, AxisY}, r, r, {ConeX, AxisY - r}, {ConeX, AxisY + r}); }

void ProductAxisLines() {
    Select(AxisPen);
    d.Line(Pt{20, AxisY}, Pt{415, AxisY});
    d.Line(Pt{ProfileAxis, BlockBaseY + 10}, Pt{ProfileAxis, BlockTop - 10});
    d.Line(Pt{ConeX, AxisY - 48}, Pt{ConeX, AxisY + 48});
}

// The links of the top-view points of the level y to the profile.
void ProfileLinks(double y, const LevelCut& c) {
    const double a = AxisY - c.halfWidth, b = AxisY + c.halfWidth;
    d.Line(Pt{c.roundingX, a}, Pt{BlockRight, a});
    d.Line(Pt{c.roundingX, b}, Pt{BlockRight, b});
    d.Line(Pt{BlockRight, a}, Pt{ProfileAxis - c.halfWidth, BlockBaseY});
    d.Line(Pt{ProfileAxis - c.halfWidth, BlockBaseY}, Pt{ProfileAxis - c.halfWidth, y});
    d.Line(Pt{ProfileAxis + c.halfWidth, BlockBaseY}, Pt{ProfileAxis + c.halfWidth, y});
}

void SideLines(const LevelCut& c) {
    d.Line(Pt{ConeX, AxisY - c.halfWidth}, Pt{c.roundingX, AxisY - c.halfWidth});
    d.Line(Pt{ConeX, AxisY + c.halfWidth}, Pt{c.roundingX, AxisY + c.halfWidth});
}

// The dense line and the arc that closes the two top-view branches
// through the lowest point.
void DrawLineAndTip() {
    d.Path(Dense.profileLeft);
    d.Path(Dense.profileRight);
    d.Path(Dense.planUpper.data(), Divisions);
    d.Path(Dense.planLower.data(), Divisions);
    // The arc's centre lies on the axis, on the perpendicular bisector of
    // the chord from the upper branch's last point as drawn to the tip; it
    // runs from that place to its mirror image about the axis.
    const Pt chordStart = d.WhereDrawn(Dense.planUpper[Divisions - 1]);
    const double px = chordStart.x, py = chordStart.y;
    const double chordSlope = (AxisY - py) / (ContourEndX - px);
    const Pt chordMiddle = {(px + ContourEndX) / 2, (py + AxisY) / 2};
    const double tipArcCentreX = Meet(chordMiddle, -1 / chordSlope, {0, AxisY}, 0).x;
    d.Arc({tipArcCentreX, AxisY}, tipArcCentreX - ContourEndX, tipArcCentreX - ContourEndX,
          Dense.planUpper[Divisions - 1], SymmetricHalf{SymmetricHalf::Level, AxisY});
}

// clang-format off
const TextLine PageLines[] = {
    {497, 380, "На изделии коническая поверхность,"},
    {467, 400, "сопряжённая  с  наклонными  плоско-"},
    {467, 420, "стями,  пересекает  эллиптический"},
    {467, 440, "фронтально  проецирующий  цилиндр."},
    {497, 460, "Для построения  линии  пересечения"},
    {467, 480, "использован  ряд  горизонтальных"},
    {467, 500, "секущих  плоскостей  уровня."},
};
// clang-format on
const PageDescription Page = {.height = PageBody, .colour = BlackText, .lines = PageLines, .setsTextFontHeight = true};
MORLIN_PAGE("10.8", Page);

}  // namespace

void Text10_8Page1() { PrintPage(Page); }

namespace {

// The figure's outlines; with `fill` the two rectangles are filled with the
// brush in force, otherwise hollow (to mend what an erase cut from them
// without covering the dots inside).
void BodyOutlines(bool fill) {
    Select(ThickPen(DarkBlue));
    if (!fill) SelectHollowBrush();
    d.Rectangle({BlockLeft, PlanTop}, {BlockRight, PlanBottom});
    d.Line(Pt{RoundingEnd, PlanTop}, Pt{RoundingEnd, PlanBottom});
    d.Line(Pt{BlockLeft, BlockBaseY}, Pt{BlockRight, BlockBaseY});
    d.Line(Pt{BlockRight, BlockBaseY}, Pt{BlockRight, BlockTop});
    QuarterEllipse();
    d.Line(Pt{BlockLeft, RoundingBottom}, Pt{BlockLeft, BlockBaseY});
    d.Line(Pt{BlockRight, BlockTop}, Pt{RoundingEnd, BlockTop});
    d.Line(Pt{ContourTopX, TopY}, Pt{RibTopEndX, TopY});
    ConeContour();
    HalfCircleOfRadius(RibHalfWidth);
    d.Line(Pt{ConeX, AxisY - RibHalfWidth}, Pt{RibTopEndX, AxisY - RibHalfWidth});
    d.Line(Pt{ConeX, AxisY + RibHalfWidth}, Pt{RibTopEndX, AxisY + RibHalfWidth});
    d.Line(Pt{RibTopEndX, AxisY - RibHalfWidth}, Pt{RibTopEndX, AxisY + RibHalfWidth});
    d.Rectangle({ProfileLeftX, BlockTop}, {ProfileRightX, BlockBaseY});
    d.Line(Pt{ProfileLeftX, RoundingBottom}, Pt{ProfileRightX, RoundingBottom});
    d.Line(Pt{ProfileAxis - RibHalfWidth, TopY}, Pt{ProfileAxis + RibHalfWidth, TopY});
    if (!fill) Select(ColorBrush(White));
}

void DrawFigure() {
    Select(ColorBrush(White));
    BodyOutlines(true);
    ProductAxisLines();
}

void GivenPart() {
    SetCaption("10.8  Изделие");
    DrawFigure();
    Text10_8Page1();
}

void RibTopPoints() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {{RibTopEndX, TopY}}, 3);
    d.Dots({{RibTopEndX, AxisY - RibHalfWidth}}, 3);
    d.Dots({{RibTopEndX, AxisY + RibHalfWidth}}, 3);
    d.Dots({{ProfileAxis - RibHalfWidth, TopY}}, 3);
    d.Dots({{ProfileAxis + RibHalfWidth, TopY}}, 3);
}

// Twice: the links drawn, then erased.
void ContourEndLinks() {
    const bool erased = StepRepeat() > 0;
    Select(erased ? ThinPen(White) : ThinPen(DarkGreen));
    d.Line(Pt{ContourEndX, ContourEndY}, Pt{ContourEndX, AxisY});
    d.Line(Pt{ContourEndX, ContourEndY}, Pt{ProfileAxis, ContourEndY});
    if (erased) {
        // The white links cut the outlines they crossed.
        BodyOutlines(false);
        ProductAxisLines();
    }
    d.Dots(ThinPen(Red), ColorBrush(Red), {{ContourEndX, ContourEndY}}, 3);
    d.Dots({{ContourEndX, AxisY}}, 3);
    d.Dots({{ProfileAxis, ContourEndY}}, 3);
}

void NextLevelPlane() {
    const double y = LevelInHand();
    d.Line(ThickPen(Teal), Pt{BlockLeft, y}, Pt{ProfileRightX + LevelPlanePast, y});
}

void LevelSection() {
    const double y = LevelInHand();
    const LevelCut c = SectionAtHeight(y);
    d.Dots(ThinPen(Red), ColorBrush(White), {{c.contourX, y}}, 3);
    Select(ColorBrush(Red));
    d.Dots({{c.roundingX, y}}, 3);
}

void ContourPointLink() {
    const double y = LevelInHand();
    const LevelCut c = SectionAtHeight(y);
    d.Line(ThinPen(DarkGreen), Pt{c.contourX, y}, Pt{c.contourX, AxisY});
    d.Dots(ThinPen(Red), ColorBrush(White), {{c.contourX, y}}, 3);
    d.Dots({{c.contourX, AxisY}}, 3);
}

void ConeSection() {
    const LevelCut c = SectionAtHeight(LevelInHand());
    Select(ThickPen(Teal));
    HalfCircleOfRadius(c.coneRadius);
    Select(ThinPen(Red));
    d.Dots({{c.contourX, AxisY}}, 3);
}

void RoundingPointLink() {
    const double y = LevelInHand();
    const LevelCut c = SectionAtHeight(y);
    if (c.roundingX > ConeX) {
        Select(ThickPen(Teal));
        SideLines(c);
    }
    d.Line(ThinPen(DarkGreen), Pt{c.roundingX, y}, Pt{c.roundingX, AxisY + c.halfWidth});
    d.Dots(ThinPen(Red), ColorBrush(Red), {{c.roundingX, AxisY - c.halfWidth}}, 3);
    d.Dots({{c.roundingX, AxisY + c.halfWidth}}, 3);
    d.Dots({{c.roundingX, y}}, 3);
}

void ProfileLinksOfLevel() {
    const double y = LevelInHand();
    const LevelCut c = SectionAtHeight(y);
    Select(ThinPen(DarkGreen));
    ProfileLinks(y, c);
    d.Dots(ThinPen(Red), ColorBrush(Red), {{ProfileAxis - c.halfWidth, y}}, 3);
    d.Dots({{ProfileAxis + c.halfWidth, y}}, 3);
    d.Dots({{c.roundingX, AxisY - c.halfWidth}}, 3);
    d.Dots({{c.roundingX, AxisY + c.halfWidth}}, 3);
}

void EraseLevelKeepPoints() {
    const double y = LevelInHand();
    const LevelCut c = SectionAtHeight(y);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Line(Pt{c.contourX, y}, Pt{c.contourX, AxisY});
    d.Line(Pt{c.roundingX, y}, Pt{c.roundingX, AxisY + c.halfWidth});
    ProfileLinks(y, c);
    Select(ThickPen(White));
    if (c.roundingX > ConeX) SideLines(c);
    HalfCircleOfRadius(c.coneRadius);
    d.Line(Pt{BlockLeft, y}, Pt{ProfileRightX + LevelPlanePast, y});
    Select(ThinPen(White));
    d.Dots({{c.roundingX, y}}, 3);
    d.Dots({{c.contourX, y}}, 3);
    d.Dots({{c.contourX, AxisY}}, 3);
    // The white erase cut the outlines it crossed: they are drawn again,
    // hollow, before the contour, the ellipse and the centre lines.
    BodyOutlines(false);
    Select(ThickPen(DarkBlue));
    ConeContour();
    QuarterEllipse();
    ProductAxisLines();
    d.Dots(ThinPen(Red), ColorBrush(Red), {{ProfileAxis - c.halfWidth, y}}, 3);
    d.Dots({{ProfileAxis + c.halfWidth, y}}, 3);
    d.Dots({{c.roundingX, AxisY - c.halfWidth}}, 3);
    d.Dots({{c.roundingX, AxisY + c.halfWidth}}, 3);
    d.Dots({{RibTopEndX, TopY}}, 3);
    d.Dots({{ContourEndX, ContourEndY}}, 3);
    d.Dots({{ContourEndX, AxisY}}, 3);
}

void LineOfIntersection() {
    Select(ThinPen(Red));
    DrawLineAndTip();
}

void CleanResult() {
    ClearScreen();
    DrawFigure();
    Select(ThickPen(DarkBlue));
    DrawLineAndTip();
    Text10_8Page1();
}

constexpr StepRoutine Opening[] = {GivenPart, RibTopPoints, ContourEndLinks, ContourEndLinks};
constexpr StepRoutine EachPlane[] = {NextLevelPlane,    LevelSection,        ContourPointLink,    ConeSection,
                                     RoundingPointLink, ProfileLinksOfLevel, EraseLevelKeepPoints};
constexpr StepRoutine Closing[] = {LineOfIntersection, CleanResult};
constexpr auto Steps = StepsWithRepeatedGroup<ShownPlanes>(Opening, EachPlane, Closing);

}  // namespace

void Illustration10_8() { RunStep(Steps); }
