// Illustration 10.8: the line of intersection on a machine part.  A block
// whose upper left edge is rounded by a frontal-projecting elliptic
// cylinder carries a rib with a flat top, a conical end and two side planes
// tangent to the cone.  Horizontal level planes cut the cylinder in lines
// (points of the ellipse in the front view) and the rib in a half circle
// joined to two lines; fourteen planes are shown, then the whole line from
// 129 levels, with the tip closed by a circular arc.
// The steps from NextLevelPlane to EraseLevelKeepPoints run once a plane
// (EraseLevelKeepPoints goes back to NextLevelPlane while the next level
// lies above the contour's end).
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

// The profile view's outline (left, right and middle x); where the plane
// shown last cuts the rounding and the cone's contour generator (x); the
// middle of the chord that the tip's arc spans.
double ProfileLeftX = 0, ProfileRightX = 0, ProfileMiddleX = 0;
double RoundingCutX = 0, ContourCutX = 0;
Pt ChordMiddle = {};

void DrawFigure();
void SolveCurve(int n);

// The block in design units: its left and right ends and top in the front
// view, where the rounding ends on its left side and on its top (the
// rounding is a quarter of the ellipse about (BlockLeft, BlockTop) with the
// semi-axes RoundingA, RoundingB), its plan outline's top and bottom.
double BlockLeft = 0, BlockRight = 0, BlockTop = 0, RoundingBottom = 0, RoundingEnd = 0;
double RoundingA = 0, RoundingB = 0, PlanTop = 0, PlanBottom = 0;
// The rib: the top of the cone's contour generator, where the top face meets
// the rounding, the half width of the top face, the contour's slope and
// where it meets the rounding (the line's tip).
double ContourTopX = 0, RibTopEndX = 0, RibHalfWidth = 0, ContourSlope = 0;
double ContourEndX = 0, ContourEndY = 0;
// The plane solved last: its level, the spacing, the radius of the cone's
// section and the half width of the rib's section there.
double PlaneLevel = 0, PlaneSpacing = 0, ConeSectionRadius = 0, SectionHalfWidth = 0;
// The arc that closes the line at its tip: its centre's x on the axis, its radius.
double TipArcCentreX = 0, TipArcRadius = 0;

constexpr int Divisions = 130;
// The dense line, sampled at the planes 0..Divisions: its two branches in
// the profile view (left and right of the axis) and in the top view (above
// and below the axis line; these are drawn up to the last plane before the
// tip, where the tip's arc closes them).
std::array<Pt, Divisions + 1> ProfileLeftBranch{}, ProfileRightBranch{};
std::array<Pt, Divisions + 1> PlanUpperBranch{}, PlanLowerBranch{};

// Fixed values of the figure (design units).
constexpr double AxisY = 412.5;  // the rib's axis line in the top view
constexpr double ConeX = 198;    // the cone's axis
constexpr double ProfileAxis = 577.5;
constexpr double TopY = 60;  // the rib's top face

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

// The section of the level y.
void SectionAtHeight(double y) {
    const Crossings roundingAtLevel = IntersectLineEllipse(BlockLeft, BlockTop, RoundingA, RoundingB, BlockLeft, y, 0);
    RoundingCutX = roundingAtLevel.a.x;
    ContourCutX = (y - TopY) / ContourSlope + ContourTopX;
    ConeSectionRadius = ConeX - ContourCutX;
    const double d = RoundingCutX - ConeX;
    SectionHalfWidth = RoundingCutX > ConeX ? ConeSectionRadius
                                            : ClampedRoot(ConeSectionRadius * ConeSectionRadius - d * d);
}

// The links of the top-view points of the level y to the profile.
void ProfileLinks(double y) {
    const double a = AxisY - SectionHalfWidth, b = AxisY + SectionHalfWidth;
    d.Line(Pt{RoundingCutX, a}, Pt{BlockRight, a});
    d.Line(Pt{RoundingCutX, b}, Pt{BlockRight, b});
    d.Line(Pt{BlockRight, a}, Pt{ProfileAxis - SectionHalfWidth, BlockBaseY});
    d.Line(Pt{ProfileAxis - SectionHalfWidth, BlockBaseY}, Pt{ProfileAxis - SectionHalfWidth, y});
    d.Line(Pt{ProfileAxis + SectionHalfWidth, BlockBaseY}, Pt{ProfileAxis + SectionHalfWidth, y});
}

void SideLines() {
    d.Line(Pt{ConeX, AxisY - SectionHalfWidth}, Pt{RoundingCutX, AxisY - SectionHalfWidth});
    d.Line(Pt{ConeX, AxisY + SectionHalfWidth}, Pt{RoundingCutX, AxisY + SectionHalfWidth});
}

// The dense line and the arc that closes the two top-view branches
// through the lowest point.
void DrawLineAndTip() {
    d.PointPath(ProfileLeftBranch);
    d.PointPath(ProfileRightBranch);
    d.PointPath(PlanUpperBranch.data(), Divisions);
    d.PointPath(PlanLowerBranch.data(), Divisions);
    // The arc runs from the upper branch's last pixel to that pixel's mirror
    // image about the axis.
    d.ArcToMirror({TipArcCentreX, AxisY}, TipArcRadius, PlanUpperBranch[Divisions - 1], {SampleMirror::Level, AxisY});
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

void SolveCurve(int n) {
    PlaneSpacing = (ContourEndY - TopY) / n;
    double level = TopY;
    for (int k = 1; k <= n - 1; ++k) {
        level += PlaneSpacing;
        SectionAtHeight(level);
        ProfileLeftBranch[k] = {ProfileAxis - SectionHalfWidth, level};
        ProfileRightBranch[k] = {ProfileAxis + SectionHalfWidth, level};
        PlanUpperBranch[k] = {RoundingCutX, AxisY - SectionHalfWidth};
        PlanLowerBranch[k] = {RoundingCutX, AxisY + SectionHalfWidth};
    }
    ProfileLeftBranch[0] = {ProfileAxis - RibHalfWidth, TopY};
    ProfileRightBranch[0] = {ProfileAxis + RibHalfWidth, TopY};
    PlanUpperBranch[0] = {RibTopEndX, AxisY - RibHalfWidth};
    PlanLowerBranch[0] = {RibTopEndX, AxisY + RibHalfWidth};
    ProfileLeftBranch[n] = {ProfileAxis, ContourEndY};
    ProfileRightBranch[n] = {ProfileAxis, ContourEndY};
    PlanUpperBranch[n] = {ContourEndX, AxisY};
    PlanLowerBranch[n] = {ContourEndX, AxisY};
}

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
    BlockLeft = 30;
    RoundingBottom = 200;
    BlockRight = 405;
    BlockTop = 13;
    RoundingEnd = 310;
    RoundingA = RoundingEnd - BlockLeft;
    RoundingB = RoundingBottom - BlockTop;
    PlanTop = 285;
    PlanBottom = 540;
    ProfileLeftX = 450;
    ProfileRightX = 705;
    ProfileMiddleX = (ProfileLeftX + ProfileRightX) / 2;
    ContourTopX = 165;
    const Crossings ribTopEnd = IntersectLineEllipse(BlockLeft, BlockTop, RoundingA, RoundingB, ContourTopX, TopY, 0);
    RibTopEndX = ribTopEnd.a.x;
    RibHalfWidth = 33;
    const double contourFootX = BlockLeft + 20;
    ContourSlope = (TopY - BlockBaseY) / (ContourTopX - contourFootX);
    const Crossings contourEnd = IntersectLineEllipse(BlockLeft, BlockTop, RoundingA, RoundingB, ContourTopX, TopY,
                                                      ContourSlope);
    ContourEndX = contourEnd.b.x;
    ContourEndY = contourEnd.b.y;
    DrawFigure();
    Text10_8Page1();
}

void RibTopPoints() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{RibTopEndX, TopY}}, 3);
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
        PlaneSpacing = (ContourEndY - TopY) / 15;
        PlaneLevel = TopY;
        // The white links cut the outlines they crossed.
        BodyOutlines(false);
        ProductAxisLines();
    }
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{ContourEndX, ContourEndY}}, 3);
    d.Dots({{ContourEndX, AxisY}}, 3);
    d.Dots({{ProfileAxis, ContourEndY}}, 3);
}

void NextLevelPlane() {
    PlaneLevel += PlaneSpacing;
    Select(ThickPen(Teal));
    d.Line(Pt{BlockLeft, PlaneLevel}, Pt{ProfileRightX + 30, PlaneLevel});
}

void LevelSection() {
    const double y = PlaneLevel;
    SectionAtHeight(y);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({{ContourCutX, y}}, 3);
    Select(ColorBrush(Red));
    d.Dots({{RoundingCutX, y}}, 3);
}

void ContourPointLink() {
    const double y = PlaneLevel;
    Select(ThinPen(DarkGreen));
    d.Line(Pt{ContourCutX, y}, Pt{ContourCutX, AxisY});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({{ContourCutX, y}}, 3);
    d.Dots({{ContourCutX, AxisY}}, 3);
}

void ConeSection() {
    Select(ThickPen(Teal));
    HalfCircleOfRadius(ConeSectionRadius);
    Select(ThinPen(Red));
    d.Dots({{ContourCutX, AxisY}}, 3);
}

void RoundingPointLink() {
    const double y = PlaneLevel;
    if (RoundingCutX > ConeX) {
        Select(ThickPen(Teal));
        SideLines();
    }
    Select(ThinPen(DarkGreen));
    d.Line(Pt{RoundingCutX, y}, Pt{RoundingCutX, AxisY + SectionHalfWidth});
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{RoundingCutX, AxisY - SectionHalfWidth}}, 3);
    d.Dots({{RoundingCutX, AxisY + SectionHalfWidth}}, 3);
    d.Dots({{RoundingCutX, y}}, 3);
}

void ProfileLinksOfLevel() {
    const double y = PlaneLevel;
    Select(ThinPen(DarkGreen));
    ProfileLinks(y);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{ProfileAxis - SectionHalfWidth, y}}, 3);
    d.Dots({{ProfileAxis + SectionHalfWidth, y}}, 3);
    d.Dots({{RoundingCutX, AxisY - SectionHalfWidth}}, 3);
    d.Dots({{RoundingCutX, AxisY + SectionHalfWidth}}, 3);
}

void EraseLevelKeepPoints() {
    const double y = PlaneLevel;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Line(Pt{ContourCutX, y}, Pt{ContourCutX, AxisY});
    d.Line(Pt{RoundingCutX, y}, Pt{RoundingCutX, AxisY + SectionHalfWidth});
    ProfileLinks(y);
    Select(ThickPen(White));
    if (RoundingCutX > ConeX) SideLines();
    HalfCircleOfRadius(ConeSectionRadius);
    d.Line(Pt{BlockLeft, y}, Pt{ProfileRightX + 30, y});
    Select(ThinPen(White));
    d.Dots({{RoundingCutX, y}}, 3);
    d.Dots({{ContourCutX, y}}, 3);
    d.Dots({{ContourCutX, AxisY}}, 3);
    // The white erase cut the outlines it crossed: they are drawn again,
    // hollow, before the contour, the ellipse and the centre lines.
    BodyOutlines(false);
    Select(ThickPen(DarkBlue));
    ConeContour();
    QuarterEllipse();
    ProductAxisLines();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({{ProfileAxis - SectionHalfWidth, y}}, 3);
    d.Dots({{ProfileAxis + SectionHalfWidth, y}}, 3);
    d.Dots({{RoundingCutX, AxisY - SectionHalfWidth}}, 3);
    d.Dots({{RoundingCutX, AxisY + SectionHalfWidth}}, 3);
    d.Dots({{RibTopEndX, TopY}}, 3);
    d.Dots({{ContourEndX, ContourEndY}}, 3);
    d.Dots({{ContourEndX, AxisY}}, 3);
    if (ContourEndY - PlaneSpacing - 1 > PlaneLevel) GoToStep(NextLevelPlane);
}

void LineOfIntersection() {
    SolveCurve(Divisions);
    // The chord runs from the pixel of the upper branch's last point.
    const Pt chordStart = d.AsDrawn(PlanUpperBranch[Divisions - 1]);
    const double px = chordStart.x, py = chordStart.y;
    const double chordSlope = (AxisY - py) / (ContourEndX - px);
    ChordMiddle.x = (px + ContourEndX) / 2;
    ChordMiddle.y = (py + AxisY) / 2;
    const Pt tipArcCentre = IntersectLines({ChordMiddle.x, ChordMiddle.y}, -1 / chordSlope, {0, AxisY}, 0);
    TipArcCentreX = tipArcCentre.x;
    TipArcRadius = TipArcCentreX - ContourEndX;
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

const StepRoutine Steps[] = {
    GivenPart,        RibTopPoints, ContourEndLinks,   ContourEndLinks,     NextLevelPlane,       LevelSection,
    ContourPointLink, ConeSection,  RoundingPointLink, ProfileLinksOfLevel, EraseLevelKeepPoints, LineOfIntersection,
    CleanResult,
};

}  // namespace

void Illustration10_8() { RunStep(Steps); }
