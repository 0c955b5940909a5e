// Illustration 10.8: the line of intersection on a machine part.  A block
// whose upper left edge is rounded by a frontal-projecting elliptic
// cylinder carries a rib with a flat top, a conical end and two side planes
// tangent to the cone.  Horizontal level planes cut the cylinder in lines
// (points of the ellipse in the front view) and the rib in a half circle
// joined to two lines; fourteen planes are shown, then the whole line from
// 129 levels, with the tip closed by a circular arc.
// Steps 4 to 10 run once a plane (step 10 goes back to step 4 while the
// next level lies above the contour's end).
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"

#include <array>
#include <cmath>

namespace {

// The point table's entries: the profile view's outline (left, right and
// middle x); where the plane shown last cuts the rounding and the cone's
// contour generator (x); the middle of the chord that the tip's arc spans.
enum : int { ProfileLeft, ProfileRight, ProfileMiddle, RoundingCut = 10, ContourCut, ChordMiddle = 20 };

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
std::array<POINT, Divisions + 1> ProfileLeftBranch{}, ProfileRightBranch{};
std::array<POINT, Divisions + 1> PlanUpperBranch{}, PlanLowerBranch{};

// Fixed values of the figure (design units).
constexpr double AxisY = 412.5;  // the rib's axis line in the top view
constexpr double ConeX = 198;    // the cone's axis
constexpr double ProfileAxis = 577.5;
constexpr double TopY = 60;  // the rib's top face

void QuarterEllipse() {
    DrawArc(CurveBox::AboutDevice(Dev(BlockLeft, BlockTop), Sx(RoundingA), Sy(RoundingB)),
            Dev(BlockLeft, RoundingBottom), Dev(RoundingEnd, BlockTop));
}
void ConeContour() { Line(Dev(ContourTopX, TopY), Dev(ContourEndX, ContourEndY)); }
void HalfCircleOfRadius(double r) {
    DrawArc(CurveBox::AboutDevice(Dev(ConeX, AxisY), Sx(r), Sy(r)), Dev(ConeX, AxisY - r), Dev(ConeX, AxisY + r));
}

void ProductAxisLines() {
    Select(AxisPen);
    Line(Dev(20, AxisY), Dev(415, AxisY));
    DrawLine(Sx(ProfileAxis), OriginY * ScaleY + 10 * ScaleX, Sx(ProfileAxis), BlockTop * ScaleY - 10 * ScaleX);
    Line(Dev(ConeX, AxisY - 48), Dev(ConeX, AxisY + 48));
}

// The section of the level y.
void SectionAtHeight(double y) {
    const Crossings roundingAtLevel = IntersectLineEllipse(BlockLeft, BlockTop, RoundingA, RoundingB, BlockLeft, y, 0);
    tx[RoundingCut] = roundingAtLevel.a.x;
    tx[ContourCut] = (y - TopY) / ContourSlope + ContourTopX;
    ConeSectionRadius = ConeX - tx[ContourCut];
    const double d = tx[RoundingCut] - ConeX;
    SectionHalfWidth = tx[RoundingCut] > ConeX ? ConeSectionRadius
                                               : ClampedRoot(ConeSectionRadius * ConeSectionRadius - d * d);
}

// The links of the top-view points of the level y to the profile.
void ProfileLinks(double y) {
    const double a = AxisY - SectionHalfWidth, b = AxisY + SectionHalfWidth;
    Line(Dev(tx[RoundingCut], a), Dev(BlockRight, a));
    Line(Dev(tx[RoundingCut], b), Dev(BlockRight, b));
    Line(Dev(BlockRight, a), Dev(ProfileAxis - SectionHalfWidth, OriginY));
    Line(Dev(ProfileAxis - SectionHalfWidth, OriginY), Dev(ProfileAxis - SectionHalfWidth, y));
    Line(Dev(ProfileAxis + SectionHalfWidth, OriginY), Dev(ProfileAxis + SectionHalfWidth, y));
}

void SideLines() {
    Line(Dev(ConeX, AxisY - SectionHalfWidth), Dev(tx[RoundingCut], AxisY - SectionHalfWidth));
    Line(Dev(ConeX, AxisY + SectionHalfWidth), Dev(tx[RoundingCut], AxisY + SectionHalfWidth));
}

// The dense line and the arc that closes the two top-view branches
// through the lowest point.
void DrawLineAndTip() {
    DrawPointPath(ProfileLeftBranch);
    DrawPointPath(ProfileRightBranch);
    DrawPointPath(PlanUpperBranch.data(), Divisions);
    DrawPointPath(PlanLowerBranch.data(), Divisions);
    const int px = PlanUpperBranch[Divisions - 1].x, py = PlanUpperBranch[Divisions - 1].y;
    DrawArc(CurveBox::AboutDevice({Sx(TipArcCentreX), Sy(AxisY)}, TipArcRadius * ScaleX, TipArcRadius * ScaleY),
            PixelPt(px, py), PixelPt(px, Trunc(2 * AxisY * ScaleY - py)));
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
        ProfileLeftBranch[k] = DesignSample(ProfileAxis - SectionHalfWidth, level);
        ProfileRightBranch[k] = DesignSample(ProfileAxis + SectionHalfWidth, level);
        PlanUpperBranch[k] = DesignSample(tx[RoundingCut], AxisY - SectionHalfWidth);
        PlanLowerBranch[k] = DesignSample(tx[RoundingCut], AxisY + SectionHalfWidth);
    }
    ProfileLeftBranch[0] = DesignSample(ProfileAxis - RibHalfWidth, TopY);
    ProfileRightBranch[0] = DesignSample(ProfileAxis + RibHalfWidth, TopY);
    PlanUpperBranch[0] = DesignSample(RibTopEndX, AxisY - RibHalfWidth);
    PlanLowerBranch[0] = DesignSample(RibTopEndX, AxisY + RibHalfWidth);
    ProfileLeftBranch[n] = DesignSample(ProfileAxis, ContourEndY);
    ProfileRightBranch[n] = DesignSample(ProfileAxis, ContourEndY);
    PlanUpperBranch[n] = DesignSample(ContourEndX, AxisY);
    PlanLowerBranch[n] = DesignSample(ContourEndX, AxisY);
}

// The figure's outlines; with `fill` the two rectangles are filled with the
// brush in force, otherwise hollow (to mend what an erase cut from them
// without covering the dots inside).
void BodyOutlines(bool fill) {
    Select(ThickPen(DarkBlue));
    if (!fill) SelectHollowBrush();
    DrawRectangle(Trunc(Sx(BlockLeft)), Trunc(Sy(PlanTop)), Trunc(Sx(BlockRight)), Trunc(Sy(PlanBottom)));
    Line(Dev(RoundingEnd, PlanTop), Dev(RoundingEnd, PlanBottom));
    Line(Dev(BlockLeft, OriginY), Dev(BlockRight, OriginY));
    Line(Dev(BlockRight, OriginY), Dev(BlockRight, BlockTop));
    QuarterEllipse();
    Line(Dev(BlockLeft, RoundingBottom), Dev(BlockLeft, OriginY));
    Line(Dev(BlockRight, BlockTop), Dev(RoundingEnd, BlockTop));
    Line(Dev(ContourTopX, TopY), Dev(RibTopEndX, TopY));
    ConeContour();
    HalfCircleOfRadius(RibHalfWidth);
    Line(Dev(ConeX, AxisY - RibHalfWidth), Dev(RibTopEndX, AxisY - RibHalfWidth));
    Line(Dev(ConeX, AxisY + RibHalfWidth), Dev(RibTopEndX, AxisY + RibHalfWidth));
    Line(Dev(RibTopEndX, AxisY - RibHalfWidth), Dev(RibTopEndX, AxisY + RibHalfWidth));
    DrawRectangle(Trunc(Sx(tx[ProfileLeft])), Trunc(Sy(BlockTop)), Trunc(Sx(tx[ProfileRight])), Trunc(Sy(OriginY)));
    Line(Dev(tx[ProfileLeft], RoundingBottom), Dev(tx[ProfileRight], RoundingBottom));
    Line(Dev(ProfileAxis - RibHalfWidth, TopY), Dev(ProfileAxis + RibHalfWidth, TopY));
    if (!fill) Select(ColorBrush(White));
}

void DrawFigure() {
    Select(ColorBrush(White));
    BodyOutlines(true);
    ProductAxisLines();
}

void GivenPart() {
    SetCaption("10.8  Изделие");
    OriginY = 255;
    BlockLeft = 30;
    RoundingBottom = 200;
    BlockRight = 405;
    BlockTop = 13;
    RoundingEnd = 310;
    RoundingA = RoundingEnd - BlockLeft;
    RoundingB = RoundingBottom - BlockTop;
    PlanTop = 285;
    PlanBottom = 540;
    tx[ProfileLeft] = 450;
    tx[ProfileRight] = 705;
    tx[ProfileMiddle] = (tx[ProfileLeft] + tx[ProfileRight]) / 2;
    ContourTopX = 165;
    const Crossings ribTopEnd = IntersectLineEllipse(BlockLeft, BlockTop, RoundingA, RoundingB, ContourTopX, TopY, 0);
    RibTopEndX = ribTopEnd.a.x;
    RibHalfWidth = 33;
    const double contourFootX = BlockLeft + 20;
    ContourSlope = (TopY - OriginY) / (ContourTopX - contourFootX);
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
    Dot(Dev(RibTopEndX, TopY), FloatScaled{3});
    Dot(Dev(RibTopEndX, AxisY - RibHalfWidth), FloatScaled{3});
    Dot(Dev(RibTopEndX, AxisY + RibHalfWidth), FloatScaled{3});
    Dot(Dev(ProfileAxis - RibHalfWidth, TopY), FloatScaled{3});
    Dot(Dev(ProfileAxis + RibHalfWidth, TopY), FloatScaled{3});
}

void ContourEndLinks() {
    Select(StepIndex == 2 ? ThinPen(DarkGreen) : ThinPen(White));
    Line(Dev(ContourEndX, ContourEndY), Dev(ContourEndX, AxisY));
    Line(Dev(ContourEndX, ContourEndY), Dev(ProfileAxis, ContourEndY));
    if (StepIndex == 3) {
        PlaneSpacing = (ContourEndY - TopY) / 15;
        PlaneLevel = TopY;
        // The white links cut the outlines they crossed.
        BodyOutlines(false);
        ProductAxisLines();
    }
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(Dev(ContourEndX, ContourEndY), FloatScaled{3});
    Dot(Dev(ContourEndX, AxisY), FloatScaled{3});
    Dot(Dev(ProfileAxis, ContourEndY), FloatScaled{3});
}

void NextLevelPlane() {
    PlaneLevel += PlaneSpacing;
    Select(ThickPen(Teal));
    Line(Dev(BlockLeft, PlaneLevel), Dev(tx[ProfileRight] + 30, PlaneLevel));
}

void LevelSection() {
    const double y = PlaneLevel;
    SectionAtHeight(y);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(Dev(tx[ContourCut], y), FloatScaled{3});
    Select(ColorBrush(Red));
    Dot(Dev(tx[RoundingCut], y), FloatScaled{3});
}

void ContourPointLink() {
    const double y = PlaneLevel;
    Select(ThinPen(DarkGreen));
    Line(Dev(tx[ContourCut], y), Dev(tx[ContourCut], AxisY));
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    Dot(Dev(tx[ContourCut], y), FloatScaled{3});
    Dot(Dev(tx[ContourCut], AxisY), FloatScaled{3});
}

void ConeSection() {
    Select(ThickPen(Teal));
    HalfCircleOfRadius(ConeSectionRadius);
    Select(ThinPen(Red));
    Dot(Dev(tx[ContourCut], AxisY), FloatScaled{3});
}

void RoundingPointLink() {
    const double y = PlaneLevel;
    if (tx[RoundingCut] > ConeX) {
        Select(ThickPen(Teal));
        SideLines();
    }
    Select(ThinPen(DarkGreen));
    Line(Dev(tx[RoundingCut], y), Dev(tx[RoundingCut], AxisY + SectionHalfWidth));
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(Dev(tx[RoundingCut], AxisY - SectionHalfWidth), FloatScaled{3});
    Dot(Dev(tx[RoundingCut], AxisY + SectionHalfWidth), FloatScaled{3});
    Dot(Dev(tx[RoundingCut], y), FloatScaled{3});
}

void ProfileLinksOfLevel() {
    const double y = PlaneLevel;
    Select(ThinPen(DarkGreen));
    ProfileLinks(y);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(Dev(ProfileAxis - SectionHalfWidth, y), FloatScaled{3});
    Dot(Dev(ProfileAxis + SectionHalfWidth, y), FloatScaled{3});
    Dot(Dev(tx[RoundingCut], AxisY - SectionHalfWidth), FloatScaled{3});
    Dot(Dev(tx[RoundingCut], AxisY + SectionHalfWidth), FloatScaled{3});
}

void EraseLevelKeepPoints() {
    const double y = PlaneLevel;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Line(Dev(tx[ContourCut], y), Dev(tx[ContourCut], AxisY));
    Line(Dev(tx[RoundingCut], y), Dev(tx[RoundingCut], AxisY + SectionHalfWidth));
    ProfileLinks(y);
    Select(ThickPen(White));
    if (tx[RoundingCut] > ConeX) SideLines();
    HalfCircleOfRadius(ConeSectionRadius);
    Line(Dev(BlockLeft, y), Dev(tx[ProfileRight] + 30, y));
    Select(ThinPen(White));
    Dot(Dev(tx[RoundingCut], y), FloatScaled{3});
    Dot(Dev(tx[ContourCut], y), FloatScaled{3});
    Dot(Dev(tx[ContourCut], AxisY), FloatScaled{3});
    // The white erase cut the outlines it crossed: they are drawn again,
    // hollow, before the contour, the ellipse and the centre lines.
    BodyOutlines(false);
    Select(ThickPen(DarkBlue));
    ConeContour();
    QuarterEllipse();
    ProductAxisLines();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dot(Dev(ProfileAxis - SectionHalfWidth, y), FloatScaled{3});
    Dot(Dev(ProfileAxis + SectionHalfWidth, y), FloatScaled{3});
    Dot(Dev(tx[RoundingCut], AxisY - SectionHalfWidth), FloatScaled{3});
    Dot(Dev(tx[RoundingCut], AxisY + SectionHalfWidth), FloatScaled{3});
    Dot(Dev(RibTopEndX, TopY), FloatScaled{3});
    Dot(Dev(ContourEndX, ContourEndY), FloatScaled{3});
    Dot(Dev(ContourEndX, AxisY), FloatScaled{3});
    if (ContourEndY - PlaneSpacing - 1 > PlaneLevel) GoToStep(4);
}

void LineOfIntersection() {
    SolveCurve(Divisions);
    const double px = PlanUpperBranch[Divisions - 1].x / ScaleX;
    const double py = PlanUpperBranch[Divisions - 1].y / ScaleY;
    const double chordSlope = (AxisY - py) / (ContourEndX - px);
    tx[ChordMiddle] = (px + ContourEndX) / 2;
    ty[ChordMiddle] = (py + AxisY) / 2;
    const Pt tipArcCentre = IntersectLines({tx[ChordMiddle], ty[ChordMiddle]}, -1 / chordSlope, {0, AxisY}, 0);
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
