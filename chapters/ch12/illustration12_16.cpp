// Illustration 12.16: the oblique profile dimetry of the fork, a plate with
// four holes on an arm that ends in a split boss.  At the left its front and
// side views with local sections, at the top right the icon of the axes,
// below it the dimetric picture: X recedes at 45 degrees down to the left
// with coefficient 0.5, Y and Z keep their lengths, so the boss's profiles
// stay circles.
#include "chapters/ch12/ch12_part3.h"
#include "kit/space.h"

#include <cmath>
#include <span>
#include <vector>

namespace {

// The picture's points, in design units, each (x, y) in the picture: the
// plate's bottom corners at the near end (X = PlateWidth, Y 0 and 1.5
// RadiusOfBoss) and the far end's at Y = 1.5 RadiusOfBoss and 0, the
// origin, and the top corners above them; the arm's edge ArmEdgeInset
// inside both ends at the ledge's height and at the plate's; the centres of
// the lugs' inner faces and of the boss's ends; the tangent points of the X
// direction on the boss's circles (C6, C7) and on its ends' circles; where
// the far lug's inner circle meets the arm's edge and the near lug's
// circle; the tangent points moved to the lugs' inner faces; the arm's edge
// moved to them and the slit's tops above those; the common points of the
// bore's circles; the slit's hole centre; the plate's hole centres; the
// boss's profile centres C6 and C7; where the arm's right face meets the
// near and the far boss, and the far boss's end.
// clang-format off
enum : int {
    NearLeft, NearRight, FarRight, FarLeft, NearLeftTop, NearRightTop, FarRightTop, FarLeftTop,
    NearArmEdgeLow, FarArmEdgeLow, NearArmEdgeHigh, FarArmEdgeHigh, NearLugInner, FarLugInner,
    NearBossEnd, FarBossEnd, TangentC6First, TangentC6Second, TangentC7First, TangentC7Second,
    TangentNearEndFirst, TangentNearEndSecond, TangentFarEndFirst, TangentFarEndSecond, FarLugOnArmEdge,
    LugCirclesMeet, NearLugInnerTangent, FarLugInnerTangent, ArmEdgeAtNearLug, ArmEdgeAtFarLug, SlitTopAtNearLug,
    SlitTopAtFarLug, NearBoreMeetFirst,
    NearBoreMeetSecond, FarBoreMeetFirst, FarBoreMeetSecond, SlitHoleCentre, HoleCentreNear, HoleCentreFar,
    C6, C7, NearArmOnBoss, FarArmOnBoss, FarEndOnArm, PointCount
};
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
// The views' circles sit centred on their centres as drawn.
const View views(CentredMarks, P, Projection::Plan);
constexpr double K = 1.6;
// The fork's edges, and the pen that paints out what the next parts hide.
constexpr Pen OutlinePen = ThickPen(DarkBlue), ErasingPen = ThickPen(White);

const TextLine PageHead[] = {
    {50, 425, "Построим  аксонометрию  детали  ''Вилка''."},
};
const TextLine PageLines[] = {
    {30, 450, "В данном конкретном случае естественно ис-"},
    {30, 470, "пользовать  косоугольную   профильную  ди-"},
    {29, 490, "метрию.  При этом  коэффициент  искажения"},
    {30, 510, "вдоль  оси  X  равен  0.5,  а  профильные  ок-"},
    {30, 530, "ружности  никак  не  искажены."},
};
const PageDescription Page = {.height = FixedHeight(21),
                              .colour = BlackText,
                              .lines = PageLines,
                              .heading = PageHead,
                              .headingColour = WineText};
MORLIN_PAGE("12.16", Page);

// The fork's dimensions (design units): the scale K of the drawing's
// sizes; the plate's top in the views.
constexpr double PlateTopY = 30;
constexpr double PlateLeftX = 70;
constexpr double PlateWidth = 70 * K;
constexpr double RadiusOfBoss = 40 * K;
constexpr double HalfWidthOfSlit = 10 * K;
constexpr double RadiusOfBore = 0.45 * RadiusOfBoss;
constexpr double RadiusOfPlateHole = 0.22 * RadiusOfBoss;
constexpr double BossRightX = PlateLeftX + PlateWidth + 20 * K;
constexpr double BossBottomY = PlateTopY + 140 * K + 2 * RadiusOfBoss;
constexpr double FrontAxisX = PlateLeftX + PlateWidth / 2;
constexpr double SlitTopY = BossBottomY - 90 * K;
// In the picture: the plate's ends run EndWidth along Y, the arm's edge
// stands ArmEdgeInset inside them.
constexpr double EndWidth = 1.5 * RadiusOfBoss, ArmEdgeInset = 10 * K;
// The side view's left edge and the plate's ledge (its bottom); the arm's
// faces stand this share of RadiusOfBoss from the boss's axis, so the
// boss's centre in the side view stands as far from the view's left edge;
// the plate holes' columns and rows; the level where the arm's faces meet
// the boss.
constexpr double SideViewLeft = BossRightX + 50 * K;
constexpr double LedgeY = PlateTopY + 90 * K;
constexpr double ArmFaceOffset = 0.75;
constexpr double BossX = SideViewLeft + ArmFaceOffset * RadiusOfBoss;
constexpr double BossY = BossBottomY - RadiusOfBoss;
constexpr double LeftHoleX = PlateLeftX + 10 * K + RadiusOfPlateHole;
constexpr double RightHoleX = PlateLeftX + PlateWidth - (10 * K + RadiusOfPlateHole);
constexpr double UpperHoleY = PlateTopY + 10 * K + RadiusOfPlateHole;
constexpr double LowerHoleY = LedgeY - (10 * K + RadiusOfPlateHole);
// The boss's top in the front view and the plate's right face in the side
// view.
constexpr double BossTopY = BossBottomY - 2 * RadiusOfBoss;
constexpr double SidePlateRight = SideViewLeft + 1.5 * RadiusOfBoss - 10 * K;
double ArmMeetsBossY() { return BossBottomY - (1 + std::sqrt(1 - ArmFaceOffset * ArmFaceOffset)) * RadiusOfBoss; }

// The picture's origin (design units); the icon of the axes at the top
// right, its axes' length and the X axis's legs; the X axis's slope, the
// icon's; the boss ends' share of the arm's width, which the far end's arc
// also takes as its limit; the holes' ellipses' axis, the inclination of
// their major axes (90 degrees less 7 degrees 14 minutes); the hole
// centres' two rows above the plate's edges, as far as the rows stand
// above the ledge in the front view; the slit's hole centre below the
// lugs' inner centres.
constexpr double Ox = 600;
constexpr double Oy = 430;
constexpr double IconX = 600;
constexpr double IconY = 80;
constexpr double IconAxisLength = 55;
const double IconXLeg = IconAxisLength / std::sqrt(8.0);
const double XAxisSlope = (Oy + IconXLeg - Oy) / (Ox - IconXLeg - Ox);
constexpr double BossEndShare = 20 / PlateWidth;
const double HoleEllipseSlope = -std::tan(Radians(82.76666666666667));
constexpr double HoleRows[2] = {LedgeY - UpperHoleY, 10 * K + RadiusOfPlateHole};
constexpr double SlitHoleDepth = 80;
// The heights of the plate's top corners above its bottom in the picture:
// at the left face, and at the right face, the ledge's.
constexpr double PlateLeftHeight = 288;
constexpr double PlateRightHeight = 144;

// A polyline through design points given as x, y pairs.
void DesignPolyline(std::initializer_list<double> xy) {
    const double* p = xy.begin();
    d.PathFrom(Pt{p[0], p[1]});
    for (size_t i = 2; i + 1 < xy.size(); i += 2) d.PathTo(Pt{p[i], p[i + 1]});
}
void DesignFigure(std::initializer_list<double> xy) {
    DesignPolyline(xy);
    CloseClipFigure();
}
void DesignRect(double x1, double y1, double x2, double y2) { d.Rectangle(Pt{x1, y1}, Pt{x2, y2}); }
void DesignLine(double x1, double y1, double x2, double y2) { d.Line(Pt{x1, y1}, Pt{x2, y2}); }

// ---------------------------------------------------------------- views
// The side view's local section ends in a break line under the plate's
// upper hole, from the plate's right face across to the view's left edge.
constexpr Pt SideBreakLine[] = {{SidePlateRight, UpperHoleY + RadiusOfPlateHole + 10 * K},
                                {SideViewLeft + RadiusOfBoss, UpperHoleY + RadiusOfPlateHole + 15 * K},
                                {SideViewLeft, UpperHoleY + RadiusOfPlateHole + 12 * K}};
// The sections' hatch: its spacing, and lines enough to cross the window's
// diagonal.
constexpr double HatchSpacing = 8;
constexpr int HatchLines = 250;

void ForkViews() {
    const double armMeetsBossY = ArmMeetsBossY();
    Select(OutlinePen);
    DesignRect(PlateLeftX - 20 * K, BossTopY, BossRightX, BossBottomY);
    DesignRect(PlateLeftX, PlateTopY, PlateLeftX + PlateWidth, armMeetsBossY);
    Select(ThinPen(White));
    DesignRect(FrontAxisX - HalfWidthOfSlit, SlitTopY, FrontAxisX + HalfWidthOfSlit, BossBottomY + 5);
    Select(OutlinePen);
    DesignLine(PlateLeftX, LedgeY, PlateLeftX + PlateWidth, LedgeY);
    DesignLine(FrontAxisX - HalfWidthOfSlit, BossBottomY - 1, FrontAxisX - HalfWidthOfSlit, SlitTopY);
    DesignLine(FrontAxisX + HalfWidthOfSlit, BossBottomY - 1, FrontAxisX + HalfWidthOfSlit, SlitTopY);
    d.Arc({FrontAxisX, SlitTopY}, HalfWidthOfSlit, HalfWidthOfSlit, {FrontAxisX + HalfWidthOfSlit, SlitTopY},
          {FrontAxisX - HalfWidthOfSlit, SlitTopY});
    // Side view.
    DesignPolyline({SideViewLeft, armMeetsBossY, SideViewLeft, PlateTopY, SidePlateRight, PlateTopY, SidePlateRight,
                    LedgeY, SideViewLeft + 1.5 * RadiusOfBoss, LedgeY, SideViewLeft + 1.5 * RadiusOfBoss,
                    armMeetsBossY});
    // The boss, filled in the brush in force, and its bore.
    views.Dots({{BossX, BossY}}, RadiusOfBoss);
    views.Circle({BossX, BossY}, RadiusOfBore);
    // The plate's holes and the right lug's bore in section.
    for (double x : {LeftHoleX, RightHoleX})
        for (double y : {UpperHoleY, LowerHoleY}) views.Circle({x, y}, RadiusOfPlateHole);
    DesignLine(FrontAxisX + HalfWidthOfSlit, BossY - RadiusOfBore, BossRightX, BossY - RadiusOfBore);
    DesignLine(FrontAxisX + HalfWidthOfSlit, BossY + RadiusOfBore, BossRightX, BossY + RadiusOfBore);
    DesignLine(SideViewLeft, UpperHoleY - RadiusOfPlateHole, SidePlateRight, UpperHoleY - RadiusOfPlateHole);
    DesignLine(SideViewLeft, UpperHoleY + RadiusOfPlateHole, SidePlateRight, UpperHoleY + RadiusOfPlateHole);
    // The local sections, hatched.
    BeginClipPath();
    DesignFigure({FrontAxisX + HalfWidthOfSlit, armMeetsBossY + 2, FrontAxisX + HalfWidthOfSlit + 22 * K,
                  BossY - RadiusOfBore - 5 * K, BossRightX, armMeetsBossY - 5 * K, BossRightX, BossY - RadiusOfBore,
                  FrontAxisX + HalfWidthOfSlit, BossY - RadiusOfBore, FrontAxisX + HalfWidthOfSlit,
                  armMeetsBossY + 2 * K});
    DesignRect(FrontAxisX + HalfWidthOfSlit, BossY + RadiusOfBore, BossRightX, BossBottomY);
    DesignRect(SideViewLeft, UpperHoleY - RadiusOfPlateHole, SidePlateRight, 30);
    d.PathFrom(Pt{SideViewLeft, UpperHoleY + RadiusOfPlateHole});
    d.PathTo(Pt{SidePlateRight, UpperHoleY + RadiusOfPlateHole});
    for (const Pt& p : SideBreakLine) d.PathTo(p);
    CloseClipFigure();
    ClipToPath();
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < HatchLines; ++i) DesignLine(0, HatchSpacing * i, HatchSpacing * i, 0);
    RemoveClip();
    // Break lines.
    DesignPolyline({FrontAxisX + HalfWidthOfSlit, armMeetsBossY + 2, FrontAxisX + HalfWidthOfSlit + 22 * K,
                    BossY - RadiusOfBore - 5 * K, BossRightX, armMeetsBossY - 5});
    d.PathFrom(SideBreakLine[0]);
    for (const Pt& p : std::span(SideBreakLine).subspan(1)) d.PathTo(p);
    // Centre lines.
    Select(AxisPen);
    DesignLine(FrontAxisX, BossBottomY + 19, FrontAxisX, PlateTopY - 11);
    DesignLine(PlateLeftX - 40, BossY, BossRightX + 15, BossY);
    for (double y : {UpperHoleY, LowerHoleY})
        DesignLine(SideViewLeft - 10, y, SideViewLeft + 1.5 * RadiusOfBoss + 5, y);
    DesignLine(BossX - RadiusOfBoss - 10, BossY, BossX + RadiusOfBoss + 10, BossY);
    DesignLine(BossX, BossY - RadiusOfBoss - 10, BossX, BossY + RadiusOfBoss + 10);
    // Short marks.
    Select(ThinPen(Black));
    DesignLine(FrontAxisX - HalfWidthOfSlit - 5, SlitTopY, FrontAxisX + HalfWidthOfSlit + 5, SlitTopY);
    for (double x : {LeftHoleX, RightHoleX})
        for (double y : {UpperHoleY, LowerHoleY}) {
            DesignLine(x - RadiusOfPlateHole - 3, y, x + RadiusOfPlateHole + 3, y);
            DesignLine(x, y - RadiusOfPlateHole - 3, x, y + RadiusOfPlateHole + 3);
        }
}

void AxisIcon() {
    const double ox = IconX, oy = IconY, l = IconAxisLength, arm = IconXLeg;
    Select(ThickPen(Black));
    DesignLine(ox, oy, ox + l, oy);
    DesignLine(ox, oy, ox, oy - l);
    DesignLine(ox, oy, ox - arm, oy + arm);
    SelectTextColour(BlackText);
    views.Labels(15, Times, Regular,
                 {{{ox + 5, oy - 5 - l}, 0, 0, "Z"},
                  {{ox + l + 5, oy - 5}, 0, 0, "Y"},
                  {{ox - arm - 15, oy + arm - 10}, 0, 0, "X"}});
}

// ---------------------------------------------------------- construction
Pt At(int n) { return d.Stored(n); }
// The slope from entry `centre` to entry `point` in the picture.
double SlopeTo(int centre, int point) { return (P[point].y - P[centre].y) / (P[point].x - P[centre].x); }
// The y where the upright line at x meets the boss's circle about the entry
// `centre`, above it.
double BossCircleAbove(int centre, double x) {
    const double r = RadiusOfBoss;
    return P[centre].y - ClampedRoot(r * r - (x - P[centre].x) * (x - P[centre].x));
}
// Where the tangent of slope XAxisSlope touches the circle of radius
// RadiusOfBoss about the entry `centre`: the first point into a, the
// second, moved by `shift`, into b.
void TangentPointsOfSlope(int centre, int a, int b, Pt shift) {
    const Crossings found = EllipsePointsWithSlope({P[centre].x, P[centre].y}, RadiusOfBoss, RadiusOfBoss, XAxisSlope);
    d.Set(a, found.a);
    d.Set(b, found.b + shift);
}
// The bores about the near boss's end and about a lug's inner face: where
// they meet, or a count of no point (two equal circles that touch at most;
// when they do not meet, the lug's bore is drawn whole).
Crossings BoresMeet(int lugInner) {
    return CircleMeetsCircle(At(NearBossEnd), RadiusOfBore, At(lugInner), RadiusOfBore);
}
bool Meet(const Crossings& found) { return found.count == 1 || found.count == 2; }
// The common points of the bores into a and b, where they meet.
void CommonPoints(int lugInner, int a, int b) {
    const Crossings found = BoresMeet(lugInner);
    if (!Meet(found)) return;
    d.Set(a, found.a);
    d.Set(b, found.b);
}
void StoreShifted(int n, int from, int a, int b) { d.Set(n, At(from) + At(a) - At(b)); }

// The plate from the origin along X and up (its near end's corners, its
// far end's, its heights, the arm's edge), the bosses' profile centres
// and their tangents along X, where the arm's faces meet the bosses, the
// bosses' ends, the lugs' inner faces and what the slit cuts of them, the
// slit's hole and the plate's hole centres.
void Construct() {
    const Crossings found = PointsAlong({Ox, Oy}, XAxisSlope, 0.5 * PlateWidth);
    d.Set(NearLeft, found.a);
    P[NearRight].x = P[NearLeft].x + EndWidth;
    P[NearRight].y = P[NearLeft].y;
    P[FarRight].x = Ox + EndWidth;
    P[FarRight].y = Oy;
    P[FarLeft].x = Ox;
    P[FarLeft].y = Oy;
    d.Set(NearLeftTop, At(NearLeft) - Pt{0, PlateLeftHeight});
    d.Set(NearRightTop, At(NearRight) - Pt{0, PlateRightHeight});
    d.Set(FarRightTop, At(FarRight) - Pt{0, PlateRightHeight});
    d.Set(FarLeftTop, At(FarLeft) - Pt{0, PlateLeftHeight});
    d.Set(NearArmEdgeLow, At(NearRightTop) - Pt{ArmEdgeInset, 0});
    d.Set(FarArmEdgeLow, At(FarRightTop) - Pt{ArmEdgeInset, 0});
    d.Set(NearArmEdgeHigh, P[NearArmEdgeLow].x, P[NearLeftTop].y);
    d.Set(FarArmEdgeHigh, P[FarArmEdgeLow].x, P[FarLeftTop].y);
    d.Set(C6, (P[NearLeft].x + P[NearRight].x) / 2, P[NearLeft].y);
    d.Set(C7, (Ox + P[FarRight].x) / 2, Oy);
    TangentPointsOfSlope(C6, TangentC6First, TangentC6Second, {-1, -1});
    TangentPointsOfSlope(C7, TangentC7First, TangentC7Second, {0, -1});
    d.Set(NearArmOnBoss, P[NearRight].x, BossCircleAbove(C6, P[NearRight].x));
    d.Set(FarArmOnBoss, P[FarRight].x, BossCircleAbove(C7, P[FarRight].x));
    const Pt along = At(C6) - At(C7);
    d.Set(NearBossEnd, At(C6) + BossEndShare * along);
    d.Set(FarBossEnd, At(C7) - BossEndShare * along);
    d.Set(FarEndOnArm, P[FarRight].x, BossCircleAbove(FarBossEnd, P[FarRight].x));
    TangentPointsOfSlope(NearBossEnd, TangentNearEndFirst, TangentNearEndSecond, {-1, -1});
    TangentPointsOfSlope(FarBossEnd, TangentFarEndFirst, TangentFarEndSecond, {0, -1});
    const double p = (0.5 * PlateWidth - HalfWidthOfSlit) / PlateWidth;
    d.Set(NearLugInner, PointAt(At(C6), At(C7), p));
    d.Set(FarLugInner, PointAt(At(C7), At(C6), p));
    const double r = RadiusOfBoss;
    d.Set(FarLugOnArmEdge, LineMeetsCircle(At(FarLugInner), r, At(NearArmOnBoss), XAxisSlope).b);
    d.Set(LugCirclesMeet, CircleMeetsCircle(At(FarLugInner), r, At(NearLugInner), r).b);
    StoreShifted(NearLugInnerTangent, TangentNearEndSecond, NearLugInner, NearBossEnd);
    StoreShifted(FarLugInnerTangent, TangentNearEndSecond, FarLugInner, NearBossEnd);
    d.Set(ArmEdgeAtNearLug, P[NearRight].x + P[NearLugInner].x - P[C6].x,
          P[NearArmOnBoss].y + P[NearLugInner].y - P[C6].y);
    d.Set(ArmEdgeAtFarLug, P[NearRight].x + P[FarLugInner].x - P[C6].x,
          P[NearArmOnBoss].y + P[FarLugInner].y - P[C6].y);
    CommonPoints(NearLugInner, NearBoreMeetFirst, NearBoreMeetSecond);
    CommonPoints(FarLugInner, FarBoreMeetFirst, FarBoreMeetSecond);
    d.Set(SlitTopAtNearLug, P[ArmEdgeAtNearLug].x, P[NearLugInner].y - SlitHoleDepth);
    d.Set(SlitTopAtFarLug, P[ArmEdgeAtFarLug].x, P[FarLugInner].y - SlitHoleDepth);
    // The slit's hole centre midway between the arm's ends across and
    // between the slit's tops in height.
    d.Set(SlitHoleCentre, (P[NearRight].x + P[FarRight].x) / 2, (P[SlitTopAtNearLug].y + P[SlitTopAtFarLug].y) / 2);
    // The plate holes' centres on the arm's edge at the ledge, as far in
    // from either end as in the front view.
    const double u = (LeftHoleX - PlateLeftX) / PlateWidth;
    d.Set(HoleCentreNear, u * P[FarArmEdgeLow].x + (1 - u) * P[NearArmEdgeLow].x,
          u * P[FarArmEdgeLow].y + (1 - u) * P[NearArmEdgeLow].y);
    d.Set(HoleCentreFar, u * P[NearArmEdgeLow].x + (1 - u) * P[FarArmEdgeLow].x,
          u * P[NearArmEdgeLow].y + (1 - u) * P[FarArmEdgeLow].y);
}

// ----------------------------------------------------------------- steps
void CircleArc(int n, double r, double k1, double k2, ArcEnds which) { d.Arc(At(n), r, k1, k2, which); }

// The picture wiped, about the plate.
void WipePicture() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Rectangle({P[NearLeft].x - 50, P[NearLeft].y + 50}, {P[FarRight].x + 50, P[FarLeftTop].y - 10});
}
void ForkBlock() {
    Select(OutlinePen);
    d.Path({NearLeftTop, NearArmEdgeHigh, FarArmEdgeHigh, FarLeftTop, NearLeftTop});
    d.Line(At(NearLeftTop), Pt{P[NearLeft].x, P[NearArmOnBoss].y});
    d.Path({NearArmEdgeHigh, NearArmEdgeLow, NearRightTop, NearArmOnBoss});
    d.Path({FarArmOnBoss, FarRightTop, FarArmEdgeLow, FarArmEdgeHigh});
    d.Line(FarRightTop, NearRightTop);
    d.Line(FarArmEdgeLow, NearArmEdgeLow);
}
// The arm's right face where it meets the bosses.
void ArmMeetsBoss(Pen pen) { d.Line(pen, NearArmOnBoss, FarArmOnBoss); }
// The bores of the near boss's end and of the lugs' inner faces, each cut
// where it meets the first.
void Bore() {
    Select(OutlinePen);
    d.Circle(At(NearBossEnd), RadiusOfBore);
    if (Meet(BoresMeet(NearLugInner)))
        CircleArc(NearLugInner, RadiusOfBore, SlopeTo(NearLugInner, NearBoreMeetFirst),
                  SlopeTo(NearLugInner, NearBoreMeetSecond), SecondToFirst);
    else d.Circle(At(NearLugInner), RadiusOfBore);
    if (Meet(BoresMeet(FarLugInner)))
        CircleArc(FarLugInner, RadiusOfBore, SlopeTo(FarLugInner, FarBoreMeetFirst),
                  SlopeTo(FarLugInner, FarBoreMeetSecond), SecondToSecond);
    else d.Circle(At(FarLugInner), RadiusOfBore);
}

void Given() {
    SetCaption("    12.16  Вилка");
    Construct();
    ForkViews();
    AxisIcon();
    Text12_16Page1();
}

void PlateFrontEdge() { d.Line(OutlinePen, At(NearLeft), At(FarLeft)); }
void NearRightEdge() { d.Line(OutlinePen, At(NearLeft), At(NearRight)); }
void FarRightEdge() { d.Path(OutlinePen, {At(NearRight), At(FarRight), At(FarLeft)}); }
void PlateHeights() {
    Select(OutlinePen);
    d.Line(NearLeft, NearLeftTop);
    d.Line(NearRight, NearRightTop);
    d.Line(FarRight, FarRightTop);
    d.Line(FarLeft, FarLeftTop);
}
void PlateThickness() {
    Select(OutlinePen);
    d.Line(NearRightTop, NearArmEdgeLow);
    d.Line(FarRightTop, FarArmEdgeLow);
}
void BossCentres() {
    Select(OutlinePen);
    d.Circle(At(C6), RadiusOfBoss);
    d.Circle(At(C7), RadiusOfBoss);
    d.Dots(ThinPen(Red), ColorBrush(Red), {C6, C7}, 3);
}
void BossTangents() {
    Select(OutlinePen);
    d.Line(TangentC6First, TangentC7First);
    d.Line(TangentC6Second, TangentC7Second);
}
void ArmOnNearBoss() { ArmMeetsBoss(OutlinePen); }
// The lines the bosses hide wiped in white, the far boss's hidden arc too.
void WipeArmOnFarBoss() {
    Select(ErasingPen);
    d.Line(FarLeft, FarLeftTop);
    d.Path({At(FarLeft), At(NearLeft), At(NearRight), At(FarRight), At(FarLeft)});
    d.Line(At(NearRight), At(NearArmOnBoss));
    d.Line(At(FarRight), At(FarArmOnBoss));
    d.Line(At(NearLeft), Pt{P[NearLeft].x, P[NearArmOnBoss].y});
    d.Line(TangentC6First, TangentC7First);
    CircleArc(C7, RadiusOfBoss, SlopeTo(C7, FarArmOnBoss), SlopeTo(C7, TangentC7Second), FirstToFirst);
}
void Bosses() {
    WipePicture();
    Select(OutlinePen);
    d.Circle(At(C6), RadiusOfBoss);
    CircleArc(C7, RadiusOfBoss, SlopeTo(C7, TangentC7Second), SlopeTo(C7, FarArmOnBoss), FirstToFirst);
    d.Line(TangentC6Second, TangentC7Second);
    ArmMeetsBoss(OutlinePen);
    ForkBlock();
    d.Dots(ThinPen(Red), ColorBrush(Red), {C6, C7}, 2);
}
void BossEnds() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {NearBossEnd, FarBossEnd}, 2);
    Select(OutlinePen);
    d.Circle(At(NearBossEnd), RadiusOfBoss);
    d.Circle(At(FarBossEnd), RadiusOfBoss);
}
// The arcs the arm and the bosses' ends hide wiped in white.
void WipeArmEndOnFarBoss() {
    Select(ErasingPen);
    CircleArc(FarBossEnd, RadiusOfBoss, SlopeTo(FarBossEnd, FarEndOnArm), BossEndShare, FirstToFirst);
    d.Circle(At(C7), RadiusOfBoss);
    CircleArc(C6, RadiusOfBoss, SlopeTo(C7, TangentC7Second), -SlopeTo(C7, TangentC7Second), SecondToFirst);
}
// The lugs beyond the arm.
void Lugs() {
    Select(OutlinePen);
    CircleArc(C6, RadiusOfBoss, -SlopeTo(C7, TangentC7Second), SlopeTo(C7, TangentC7Second), FirstToSecond);
    d.Circle(At(NearBossEnd), RadiusOfBoss);
    CircleArc(FarBossEnd, RadiusOfBoss, SlopeTo(C7, TangentC7Second), SlopeTo(FarBossEnd, FarEndOnArm), FirstToFirst);
}
void BossEndTangents() {
    WipePicture();
    Select(OutlinePen);
    d.Line(TangentNearEndSecond, TangentFarEndSecond);
    ArmMeetsBoss(OutlinePen);
    ForkBlock();
    Lugs();
    for (int n : {NearBossEnd, FarBossEnd, C6, C7}) d.Dots(ThinPen(Red), ColorBrush(Red), {n}, 2);
}
void LugsOfSlit() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {NearLugInner, FarLugInner}, 3);
    Select(OutlinePen);
    d.Circle(At(NearLugInner), RadiusOfBoss);
    d.Circle(At(FarLugInner), RadiusOfBoss);
}
// What the slit cuts away wiped in white, then the lugs' inner edges and
// the bores.
void SlitMeetsBoss() {
    Select(ErasingPen);
    d.Line(TangentNearEndSecond, TangentFarEndSecond);
    d.Line(TangentNearEndSecond, TangentFarEndSecond);
    ArmMeetsBoss(ErasingPen);
    CircleArc(NearLugInner, RadiusOfBoss, SlopeTo(FarLugInner, FarLugOnArmEdge), SlopeTo(C7, TangentC7Second),
              FirstToFirst);
    CircleArc(FarLugInner, RadiusOfBoss, SlopeTo(FarLugInner, FarLugOnArmEdge), SlopeTo(FarLugInner, LugCirclesMeet),
              FirstToFirst);
    Select(OutlinePen);
    d.Line(TangentNearEndSecond, NearLugInnerTangent);
    d.Line(FarLugInnerTangent, TangentFarEndSecond);
    d.Line(At(NearArmOnBoss), At(ArmEdgeAtNearLug));
    d.Line(At(FarArmOnBoss), At(ArmEdgeAtFarLug));
    Bore();
}
// The points of the ellipse a circle of radius r about centre (design
// units) is drawn as in the picture, on the device.
// The slit's hole shows two arcs of its rim: the samples from this one on
// to the last, and from the first as many as this.
constexpr int SlitRimBackFrom = 122;
constexpr int SlitRimFrontCount = 38;
// A circle of radius r level in the model is an ellipse of semi-axes
// 1.07 r and 0.33 r in the picture, sampled at 2n + 1 points.
constexpr double HoleEllipseMajor = 1.07;
constexpr double HoleEllipseMinor = 0.33;
constexpr int HoleRimHalfSamples = 100;
std::vector<SampledPoint> HoleRim(Pt centre, double r) {
    return d.TiltedEllipseCorners(centre, HoleEllipseMajor * r, HoleEllipseMinor * r, HoleEllipseSlope,
                                  HoleRimHalfSamples);
}
void SlitHole() {
    // The circle of radius HalfWidthOfSlit about the slit's hole centre as
    // its ellipse; two arcs of it are seen.
    const std::vector<SampledPoint> rim = HoleRim(At(SlitHoleCentre), HalfWidthOfSlit);
    WipePicture();
    Select(OutlinePen);
    d.Line(TangentNearEndSecond, NearLugInnerTangent);
    d.Line(FarLugInnerTangent, TangentFarEndSecond);
    d.Line(At(ArmEdgeAtFarLug), At(FarArmOnBoss));
    d.Line(At(NearArmOnBoss), At(ArmEdgeAtNearLug));
    ForkBlock();
    d.Line(ArmEdgeAtNearLug, SlitTopAtNearLug);
    d.Line(ArmEdgeAtFarLug, SlitTopAtFarLug);
    Lugs();
    CircleArc(NearLugInner, RadiusOfBoss, SlopeTo(C7, TangentC7Second), SlopeTo(FarLugInner, FarLugOnArmEdge),
              FirstToFirst);
    CircleArc(FarLugInner, RadiusOfBoss, SlopeTo(FarLugInner, LugCirclesMeet), SlopeTo(FarLugInner, FarLugOnArmEdge),
              FirstToFirst);
    Bore();
    d.Path(&rim[SlitRimBackFrom], static_cast<int>(rim.size()) - SlitRimBackFrom);
    d.Path(rim.data(), SlitRimFrontCount);
}
// The plate's holes about HoleCentreNear and HoleCentreFar raised by the
// two rows.
void PlateHoles() {
    Select(OutlinePen);
    for (int n : {HoleCentreNear, HoleCentreFar})
        for (double lift : HoleRows) d.Path(HoleRim({P[n].x, P[n].y - lift}, RadiusOfPlateHole));
}
void CentreLines() {
    Select(AxisPen);
    const double x = P[NearBossEnd].x, y = P[NearBossEnd].y;
    d.Line(Pt{x - (RadiusOfBoss + 10), y}, Pt{x + (RadiusOfBoss + 10), y});
    d.Line(Pt{x, y - (RadiusOfBoss + 10)}, Pt{x, y + (RadiusOfBoss + 10)});
    d.Line(Pt{x - 10, y + 10}, Pt{x + 15, y - 15});
    Select(ThinPen(Black));
    const double hx = P[SlitHoleCentre].x, hy = P[SlitHoleCentre].y;
    d.Line(Pt{hx - 10, hy + 10}, Pt{hx + 10, hy - 10});
    d.Line(Pt{hx, hy + 10}, Pt{hx, hy - 20});
    for (double lift : HoleRows) {
        d.Line(Pt{P[HoleCentreNear].x - 10, P[HoleCentreNear].y - lift + 10},
               Pt{P[HoleCentreFar].x + 10, P[HoleCentreFar].y - lift - 10});
        for (int n : {HoleCentreNear, HoleCentreFar})
            d.Line(Pt{P[n].x, P[n].y - lift - 20}, Pt{P[n].x, P[n].y - lift + 20});
    }
}

}  // namespace

void Text12_16Page1() { PrintPage(Page); }

namespace {

void PlateTopEdges() {
    Select(OutlinePen);
    d.Line(NearLeftTop, FarLeftTop);
    d.Line(NearRightTop, FarRightTop);
}

void PlateBackEdge() { d.Line(OutlinePen, NearArmEdgeLow, FarArmEdgeLow); }

void PlateVerticals() {
    Select(OutlinePen);
    d.Line(NearArmEdgeLow, NearArmEdgeHigh);
    d.Line(FarArmEdgeLow, FarArmEdgeHigh);
}

void PlateOutline() { d.Path(OutlinePen, {NearLeftTop, NearArmEdgeHigh, FarArmEdgeHigh, FarLeftTop}); }

const StepRoutine Steps[] = {
    Given,          PlateFrontEdge,   NearRightEdge,  FarRightEdge, PlateHeights,        PlateTopEdges,
    PlateThickness, PlateBackEdge,    PlateVerticals, PlateOutline, BossCentres,         BossTangents,
    ArmOnNearBoss,  WipeArmOnFarBoss, Bosses,         BossEnds,     WipeArmEndOnFarBoss, BossEndTangents,
    LugsOfSlit,     SlitMeetsBoss,    SlitHole,       PlateHoles,   CentreLines,
};

}  // namespace

void Illustration12_16() { RunStep(Steps); }
