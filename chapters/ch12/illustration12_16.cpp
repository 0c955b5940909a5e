// Illustration 12.16: the oblique profile dimetry of the fork, a plate with
// four holes on an arm that ends in a split boss.  At the left its front and
// side views with local sections, at the top right the icon of the axes,
// below it the dimetric picture: X recedes at 45 degrees down to the left
// with coefficient 0.5, Y and Z keep their lengths, so the boss's profiles
// stay circles.
#include "chapters/ch12/ch12_part3.h"
#include "kit/space.h"

#include <cmath>
#include <vector>

namespace {

// The page heading: crimson (150, 0, 50).
constexpr COLORREF HeadingCrimson = 3276950;

// The picture's points, in design units: the plate's bottom corners at the
// near end (X = PlateWidth, Y 0 and 1.5 RadiusOfBoss) and the far end's at
// Y = 1.5 RadiusOfBoss (Z the heights of their top corners, FarLeft's only a
// height, above the origin); the arm's edge 10K inside at both ends; the x's
// of the boss's near and far centres; the centres of the lugs' inner faces
// and of the boss's ends; the tangent points of the X direction on the
// boss's circles (C6, C7) and on its ends' circles; where the far lug's
// inner circle meets the arm's edge and the near lug's circle; the tangent
// points moved to the lugs' inner faces; the arm's edge moved to them (Z the
// slit's top); the common points of the bore's circles; the slit's hole
// centre (X); the plate's hole centres; the boss's profile centres C6 and
// C7.
// clang-format off
enum : int {
    NearLeft, NearRight, FarRight, FarLeft, NearPlateEdge, FarPlateEdge, NearBossX, FarBossX, NearLugInner, FarLugInner,
    NearBossEnd, FarBossEnd, TangentC6First, TangentC6Second, TangentC7First, TangentC7Second,
    TangentNearEndFirst, TangentNearEndSecond, TangentFarEndFirst, TangentFarEndSecond, FarLugOnArmEdge,
    LugCirclesMeet, NearLugInnerTangent, FarLugInnerTangent, ArmEdgeAtNearLug, ArmEdgeAtFarLug, NearBoreMeetFirst,
    NearBoreMeetSecond, FarBoreMeetFirst, FarBoreMeetSecond, SlitHoleCentre, HoleCentreNear, HoleCentreFar,
    C6, C7, PointCount
};
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
// The views' circles sit about the whole pixel of their centres.
const View views(DesignUnitsOnPixels, P, Projection::Plan);
constexpr double K = 1.6;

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
                              .headingColour = HeadingCrimson};
MORLIN_PAGE("12.16", Page);

// The fork's dimensions (design units).
constexpr double PlateLeftX = 70, PlateWidth = 70 * K, RadiusOfBoss = 40 * K, HalfWidthOfSlit = 10 * K,
                 RadiusOfBore = 0.45 * RadiusOfBoss, RadiusOfPlateHole = 0.22 * RadiusOfBoss;
constexpr double BossRightX = PlateLeftX + PlateWidth + 20 * K, BossBottomY = 30 + 140 * K + 2 * RadiusOfBoss,
                 FrontAxisX = PlateLeftX + PlateWidth / 2, SlitTopY = BossBottomY - 90 * K;
// The side view's left edge and the plate's ledge (its bottom); the boss's
// centre in the side view; the plate holes' columns and rows; the level
// where the arm's faces, 0.75 RadiusOfBoss from the boss's axis, meet the boss.
constexpr double SideViewLeft = BossRightX + 50 * K, LedgeY = 30 + 90 * K;
constexpr double BossX = SideViewLeft + 0.75 * RadiusOfBoss, BossY = BossBottomY - RadiusOfBoss;
constexpr double LeftHoleX = PlateLeftX + 10 * K + RadiusOfPlateHole,
                 RightHoleX = PlateLeftX + PlateWidth - (10 * K + RadiusOfPlateHole);
constexpr double UpperHoleY = 30 + 10 * K + RadiusOfPlateHole, LowerHoleY = LedgeY - (10 * K + RadiusOfPlateHole);
double ArmMeetsBossY() { return BossBottomY - (1 + std::sqrt(0.4375)) * RadiusOfBoss; }

// The picture's origin (design units) and the slopes kept between steps.
constexpr double Ox = 600, Oy = 430;
double XAxisSlope;  // the slope of the X axis
// Slopes from circle centres to the points named; the boss ends' share of
// the arm's width (20 / PlateWidth), which step 16 also takes as the far end's arc
// limit; the slope of the holes' ellipses' axis.
double SlopeC7ToFarArmOnBoss, SlopeC7ToTangent, SlopeFarEndToArm, SlopeToFarLugOnArmEdge, SlopeToLugCirclesMeet;
double SlopeToNearBoreMeetFirst, SlopeToNearBoreMeetSecond, SlopeToFarBoreMeetFirst, SlopeToFarBoreMeetSecond;
double BossEndShare, HoleEllipseSlope;
// Whether the bore of each lug meets the boss's bore (two equal circles
// that touch at most; when they do not meet, the lug's bore is drawn whole).
bool NearBoreMeets = true, FarBoreMeets = true;
double NearArmOnBossY, FarArmOnBossY, FarEndOnArmY, SlitHoleY;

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
void ForkViews() {
    const double armMeetsBossY = ArmMeetsBossY();
    Select(ThickPen(DarkBlue));
    DesignRect(PlateLeftX - 20 * K, 254, BossRightX, BossBottomY);
    DesignRect(PlateLeftX, 30, PlateLeftX + PlateWidth, armMeetsBossY);
    Select(ThinPen(White));
    DesignRect(FrontAxisX - HalfWidthOfSlit, SlitTopY, FrontAxisX + HalfWidthOfSlit, BossBottomY + 5);
    Select(ThickPen(DarkBlue));
    DesignLine(PlateLeftX, LedgeY, PlateLeftX + PlateWidth, LedgeY);
    DesignLine(FrontAxisX - HalfWidthOfSlit, BossBottomY - 1, FrontAxisX - HalfWidthOfSlit, SlitTopY);
    DesignLine(FrontAxisX + HalfWidthOfSlit, BossBottomY - 1, FrontAxisX + HalfWidthOfSlit, SlitTopY);
    d.Arc({FrontAxisX, SlitTopY}, HalfWidthOfSlit, HalfWidthOfSlit, {FrontAxisX + HalfWidthOfSlit, SlitTopY},
          {FrontAxisX - HalfWidthOfSlit, SlitTopY});
    // Side view.
    DesignPolyline({SideViewLeft, armMeetsBossY, SideViewLeft, 30, SideViewLeft + 1.5 * RadiusOfBoss - 10 * K, 30,
                    SideViewLeft + 1.5 * RadiusOfBoss - 10 * K, LedgeY, SideViewLeft + 1.5 * RadiusOfBoss, LedgeY,
                    SideViewLeft + 1.5 * RadiusOfBoss, armMeetsBossY});
    // The boss, filled in the brush in force, and its bore.
    views.Dots({{BossX, BossY}}, RadiusOfBoss);
    views.EllipseOutline({BossX, BossY}, RadiusOfBore);
    // The plate's holes and the right lug's bore in section.
    for (double x : {LeftHoleX, RightHoleX})
        for (double y : {UpperHoleY, LowerHoleY}) views.EllipseOutline({x, y}, RadiusOfPlateHole);
    DesignLine(FrontAxisX + HalfWidthOfSlit, 318 - RadiusOfBore, BossRightX, 318 - RadiusOfBore);
    DesignLine(FrontAxisX + HalfWidthOfSlit, 318 + RadiusOfBore, BossRightX, 318 + RadiusOfBore);
    DesignLine(SideViewLeft, UpperHoleY - RadiusOfPlateHole, SideViewLeft + 1.5 * RadiusOfBoss - 10 * K,
               UpperHoleY - RadiusOfPlateHole);
    DesignLine(SideViewLeft, UpperHoleY + RadiusOfPlateHole, SideViewLeft + 1.5 * RadiusOfBoss - 10 * K,
               UpperHoleY + RadiusOfPlateHole);
    // The local sections, hatched.
    BeginClipPath();
    DesignFigure({FrontAxisX + HalfWidthOfSlit, armMeetsBossY + 2, FrontAxisX + HalfWidthOfSlit + 22 * K,
                  318 - RadiusOfBore - 5 * K, BossRightX, armMeetsBossY - 5 * K, BossRightX, 318 - RadiusOfBore,
                  FrontAxisX + HalfWidthOfSlit, 318 - RadiusOfBore, FrontAxisX + HalfWidthOfSlit,
                  armMeetsBossY + 2 * K});
    DesignRect(FrontAxisX + HalfWidthOfSlit, 318 + RadiusOfBore, BossRightX, BossBottomY);
    DesignRect(SideViewLeft, UpperHoleY - RadiusOfPlateHole, 374, 30);
    DesignFigure({SideViewLeft, UpperHoleY + RadiusOfPlateHole, 374, UpperHoleY + RadiusOfPlateHole, 374,
                  UpperHoleY + RadiusOfPlateHole + 10 * K, SideViewLeft + RadiusOfBoss,
                  UpperHoleY + RadiusOfPlateHole + 15 * K, SideViewLeft, UpperHoleY + RadiusOfPlateHole + 12 * K});
    ClipToPath();
    Select(ThinPen(DarkBlue));
    for (int i = 0; i < 250; ++i) DesignLine(0, 8 * i, 8 * i, 0);
    RemoveClip();
    // Break lines.
    DesignPolyline({FrontAxisX + HalfWidthOfSlit, armMeetsBossY + 2, FrontAxisX + HalfWidthOfSlit + 22 * K,
                    318 - RadiusOfBore - 5 * K, BossRightX, armMeetsBossY - 5});
    DesignPolyline({374, UpperHoleY + RadiusOfPlateHole + 10 * K, SideViewLeft + RadiusOfBoss,
                    UpperHoleY + RadiusOfPlateHole + 15 * K, SideViewLeft, UpperHoleY + RadiusOfPlateHole + 12 * K});
    // Centre lines.
    Select(AxisPen);
    DesignLine(FrontAxisX, BossBottomY + 19, FrontAxisX, 30 - 11);
    DesignLine(PlateLeftX - 40, 318, BossRightX + 15, 318);
    for (double y : {UpperHoleY, LowerHoleY})
        DesignLine(SideViewLeft - 10, y, SideViewLeft + 1.5 * RadiusOfBoss + 5, y);
    DesignLine(BossX - RadiusOfBoss - 10, 318, BossX + RadiusOfBoss + 10, 318);
    DesignLine(BossX, 318 - RadiusOfBoss - 10, BossX, 318 + RadiusOfBoss + 10);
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
    const double ox = 600, arm = 55 / std::sqrt(8.0);
    Select(ThickPen(Black));
    DesignLine(ox, 80, ox + 55, 80);
    DesignLine(ox, 80, ox, 80 - 55);
    DesignLine(ox, 80, ox - arm, 80 + arm);
    SelectTextColour(BlackText);
    views.Labels(
        15, Times, Regular,
        {{{ox + 5, 75 - 55}, 0, 0, "Z"}, {{ox + 55 + 5, 75}, 0, 0, "Y"}, {{ox - arm - 15, 80 + arm - 10}, 0, 0, "X"}});
}

// ---------------------------------------------------------- the picture
Pt At(int n) { return {P[n].x, P[n].y}; }
Pt Top(int n) { return {P[n].x, P[n].z}; }
void CircleArc(int n, double r, double k1, double k2, int which) { d.CircleArc(At(n), r, k1, k2, which); }
double SlopeTo(int centre, double x, double y) { return (y - P[centre].y) / (x - P[centre].x); }

void Clear() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Rectangle({P[NearLeft].x - 50, P[NearLeft].y + 50}, {P[FarRight].x + 50, P[FarLeft].z - 10});
}
void ForkBlock() {
    Select(ThickPen(DarkBlue));
    const double t0 = P[NearLeft].x, t1 = P[NearRight].x, t2 = P[FarRight].x, t4 = P[NearPlateEdge].x,
                 t5 = P[FarPlateEdge].x;
    d.Path({{t0, P[NearLeft].z}, {t4, P[NearLeft].z}, {t5, P[FarLeft].z}, {Ox, P[FarLeft].z}, {t0, P[NearLeft].z}});
    d.Line(Pt{t0, P[NearLeft].z}, Pt{t0, NearArmOnBossY});
    d.Path({{t4, P[NearLeft].z}, {t4, P[NearRight].z}, {t1, P[NearRight].z}, {t1, NearArmOnBossY}});
    d.Path({{t2, FarArmOnBossY}, {t2, P[FarRight].z}, {t5, P[FarRight].z}, {t5, P[FarLeft].z}});
    d.Line(Pt{t2, P[FarRight].z}, Pt{t1, P[NearRight].z});
    d.Line(Pt{t5, P[FarRight].z}, Pt{t4, P[NearRight].z});
}
void ArmMeetsBoss() { d.Line(Pt{P[NearRight].x, NearArmOnBossY}, Pt{P[FarRight].x, FarArmOnBossY}); }
// Where the tangent of slope XAxisSlope touches the circle of radius RadiusOfBoss about
// the entry `centre`: the first point into a, the second, moved by `shift`,
// into b.
void TangentPointsOfSlope(int centre, int a, int b, Pt shift) {
    const Crossings found = EllipsePointsWithSlope(P[centre].x, P[centre].y, RadiusOfBoss, RadiusOfBoss, XAxisSlope);
    d.Set(a, found.a);
    d.Set(b, found.b + shift);
}
void Bore() {
    d.EllipseOutline(At(NearBossEnd), RadiusOfBore);
    if (NearBoreMeets) CircleArc(NearLugInner, RadiusOfBore, SlopeToNearBoreMeetFirst, SlopeToNearBoreMeetSecond, 2);
    else d.EllipseOutline(At(NearLugInner), RadiusOfBore);
    if (FarBoreMeets) CircleArc(FarLugInner, RadiusOfBore, SlopeToFarBoreMeetFirst, SlopeToFarBoreMeetSecond, 3);
    else d.EllipseOutline(At(FarLugInner), RadiusOfBore);
}

void Given() {
    SetCaption("    12.16  Вилка");
    const double arm = 55 / std::sqrt(8.0);
    XAxisSlope = (Oy + arm - Oy) / (Ox - arm - Ox);
    ForkViews();
    AxisIcon();
    Text12_16Page1();
}

void PlateFrontEdge() {
    const Crossings found = PointsAlong({Ox, Oy}, XAxisSlope, 0.5 * PlateWidth);
    d.Set(NearLeft, found.a);
    Select(ThickPen(DarkBlue));
    d.Line(At(NearLeft), Pt{Ox, Oy});
}
void NearRightEdge() {
    P[NearRight].x = P[NearLeft].x + 1.5 * RadiusOfBoss;
    Select(ThickPen(DarkBlue));
    d.Line(At(NearLeft), Pt{P[NearRight].x, P[NearLeft].y});
}
void FarRightEdge() {
    P[FarRight].x = Ox + 1.5 * RadiusOfBoss;
    Select(ThickPen(DarkBlue));
    d.Path({{P[NearRight].x, P[NearLeft].y}, {P[FarRight].x, Oy}, {Ox, Oy}});
}
void PlateHeights() {
    P[NearLeft].z = P[NearLeft].y - 288;
    P[NearRight].z = P[NearLeft].y - 144;
    P[FarRight].z = Oy - 144;
    P[FarLeft].z = Oy - 288;
    Select(ThickPen(DarkBlue));
    d.Line(At(NearLeft), Top(NearLeft));
    d.Line(Pt{P[NearRight].x, P[NearLeft].y}, Top(NearRight));
    d.Line(Pt{P[FarRight].x, Oy}, Top(FarRight));
    d.Line(Pt{Ox, Oy}, Pt{Ox, P[FarLeft].z});
}
void PlateThickness() {
    P[NearPlateEdge].x = P[NearRight].x - 10 * K;
    P[FarPlateEdge].x = P[FarRight].x - 10 * K;
    Select(ThickPen(DarkBlue));
    d.Line(Top(NearRight), Pt{P[NearPlateEdge].x, P[NearRight].z});
    d.Line(Top(FarRight), Pt{P[FarPlateEdge].x, P[FarRight].z});
}
void BossCentres() {
    P[NearBossX].x = (P[NearLeft].x + P[NearRight].x) / 2;
    P[FarBossX].x = (Ox + P[FarRight].x) / 2;
    d.Set(C6, P[NearBossX].x, P[NearLeft].y);
    d.Set(C7, P[FarBossX].x, Oy);
    Select(ThickPen(DarkBlue));
    d.EllipseOutline(At(C6), RadiusOfBoss);
    d.EllipseOutline(At(C7), RadiusOfBoss);
    d.Dots(ThinPen(Red), ColorBrush(Red), {C6, C7}, 3);
}
void BossTangents() {
    TangentPointsOfSlope(C6, TangentC6First, TangentC6Second, {-1, -1});
    TangentPointsOfSlope(C7, TangentC7First, TangentC7Second, {0, -1});
    Select(ThickPen(DarkBlue));
    d.Line(TangentC6First, TangentC7First);
    d.Line(TangentC6Second, TangentC7Second);
}
void ArmOnNearBoss() {
    const double r = RadiusOfBoss;
    NearArmOnBossY = P[NearLeft].y -
                     ClampedRoot(r * r - (P[NearRight].x - P[NearBossX].x) * (P[NearRight].x - P[NearBossX].x));
    FarArmOnBossY = Oy - ClampedRoot(r * r - (P[FarRight].x - P[FarBossX].x) * (P[FarRight].x - P[FarBossX].x));
    Select(ThickPen(DarkBlue));
    ArmMeetsBoss();
}
void ArmOnFarBoss() {
    SlopeC7ToFarArmOnBoss = SlopeTo(C7, P[FarRight].x, FarArmOnBossY);
    SlopeC7ToTangent = SlopeTo(C7, P[TangentC7Second].x, P[TangentC7Second].y);
    Select(ThickPen(White));
    d.Line(Pt{Ox, Oy}, Pt{Ox, P[FarLeft].z});
    d.Path({{Ox, Oy}, At(NearLeft), {P[NearRight].x, P[NearLeft].y}, {P[FarRight].x, Oy}, {Ox, Oy}});
    d.Line(Pt{P[NearRight].x, P[NearLeft].y}, Pt{P[NearRight].x, NearArmOnBossY});
    d.Line(Pt{P[FarRight].x, Oy}, Pt{P[FarRight].x, FarArmOnBossY});
    d.Line(At(NearLeft), Pt{P[NearLeft].x, NearArmOnBossY});
    d.Line(TangentC6First, TangentC7First);
    CircleArc(C7, RadiusOfBoss, SlopeC7ToFarArmOnBoss, SlopeC7ToTangent, 0);
}
void Bosses() {
    Clear();
    Select(ThickPen(DarkBlue));
    d.EllipseOutline(At(C6), RadiusOfBoss);
    CircleArc(C7, RadiusOfBoss, SlopeC7ToTangent, SlopeC7ToFarArmOnBoss, 0);
    d.Line(TangentC6Second, TangentC7Second);
    ArmMeetsBoss();
    ForkBlock();
    d.Dots(ThinPen(Red), ColorBrush(Red), {C6, C7}, 2);
}
void BossEnds() {
    BossEndShare = 20 / PlateWidth;
    const Pt along = At(C6) - At(C7);
    d.Set(NearBossEnd, At(C6) + BossEndShare * along);
    d.Set(FarBossEnd, At(C7) - BossEndShare * along);
    d.Dots(ThinPen(Red), ColorBrush(Red), {NearBossEnd, FarBossEnd}, 2);
    Select(ThickPen(DarkBlue));
    d.EllipseOutline(At(NearBossEnd), RadiusOfBoss);
    d.EllipseOutline(At(FarBossEnd), RadiusOfBoss);
}
void ArmEndOnFarBoss() {
    const double r = RadiusOfBoss;
    FarEndOnArmY = P[FarBossEnd].y -
                   ClampedRoot(r * r - (P[FarRight].x - P[FarBossEnd].x) * (P[FarRight].x - P[FarBossEnd].x));
    SlopeFarEndToArm = SlopeTo(FarBossEnd, P[FarRight].x, FarEndOnArmY);
    Select(ThickPen(White));
    CircleArc(FarBossEnd, RadiusOfBoss, SlopeFarEndToArm, BossEndShare, 0);
    d.EllipseOutline(At(C7), RadiusOfBoss);
    CircleArc(C6, RadiusOfBoss, SlopeC7ToTangent, -SlopeC7ToTangent, 2);
}
// The lugs beyond the arm, as steps 17 and 20 draw them.
void Lugs() {
    Select(ThickPen(DarkBlue));
    CircleArc(C6, RadiusOfBoss, -SlopeC7ToTangent, SlopeC7ToTangent, 1);
    d.EllipseOutline(At(NearBossEnd), RadiusOfBoss);
    CircleArc(FarBossEnd, RadiusOfBoss, SlopeC7ToTangent, SlopeFarEndToArm, 0);
}
void BossEndTangents() {
    TangentPointsOfSlope(NearBossEnd, TangentNearEndFirst, TangentNearEndSecond, {-1, -1});
    TangentPointsOfSlope(FarBossEnd, TangentFarEndFirst, TangentFarEndSecond, {0, -1});
    Clear();
    Select(ThickPen(DarkBlue));
    d.Line(TangentNearEndSecond, TangentFarEndSecond);
    ArmMeetsBoss();
    ForkBlock();
    Lugs();
    for (int n : {NearBossEnd, FarBossEnd, C6, C7}) d.Dots(ThinPen(Red), ColorBrush(Red), {n}, 2);
}
void LugsOfSlit() {
    const double p = (0.5 * PlateWidth - HalfWidthOfSlit) / PlateWidth;
    d.Set(NearLugInner, (1 - p) * P[C6].x + p * P[C7].x, (1 - p) * P[C6].y + p * P[C7].y);
    d.Set(FarLugInner, p * P[C6].x + (1 - p) * P[C7].x, p * P[C6].y + (1 - p) * P[C7].y);
    d.Dots(ThinPen(Red), ColorBrush(Red), {NearLugInner, FarLugInner}, 3);
    Select(ThickPen(DarkBlue));
    d.EllipseOutline(At(NearLugInner), RadiusOfBoss);
    d.EllipseOutline(At(FarLugInner), RadiusOfBoss);
}
void StoreShifted(int n, int from, int a, int b) { d.Set(n, At(from) + At(a) - At(b)); }
// The points where the bores about c1 and c2 meet, into a and b; false
// (and a, b as they were) when they do not.
bool CommonPoints(int c1, int c2, int a, int b) {
    const Crossings found = IntersectCircles(At(c1), RadiusOfBore, At(c2), RadiusOfBore);
    if (found.count != 1 && found.count != 2) return false;
    d.Set(a, found.a);
    d.Set(b, found.b);
    return true;
}
void SlitMeetsBoss() {
    const double r = RadiusOfBoss;
    const Crossings found = IntersectLineCircle(At(FarLugInner), r, {P[NearRight].x, NearArmOnBossY}, XAxisSlope);
    d.Set(FarLugOnArmEdge, found.b);
    const Crossings found2 = IntersectCircles(At(FarLugInner), r, At(NearLugInner), r);
    d.Set(LugCirclesMeet, found2.b);
    StoreShifted(NearLugInnerTangent, TangentNearEndSecond, NearLugInner, NearBossEnd);
    StoreShifted(FarLugInnerTangent, TangentNearEndSecond, FarLugInner, NearBossEnd);
    d.Set(ArmEdgeAtNearLug, P[NearRight].x + P[NearLugInner].x - P[C6].x, NearArmOnBossY + P[NearLugInner].y - P[C6].y);
    d.Set(ArmEdgeAtFarLug, P[NearRight].x + P[FarLugInner].x - P[C6].x, NearArmOnBossY + P[FarLugInner].y - P[C6].y);
    NearBoreMeets = CommonPoints(NearBossEnd, NearLugInner, NearBoreMeetFirst, NearBoreMeetSecond);
    FarBoreMeets = CommonPoints(NearBossEnd, FarLugInner, FarBoreMeetFirst, FarBoreMeetSecond);
    SlopeToFarLugOnArmEdge = SlopeTo(FarLugInner, P[FarLugOnArmEdge].x, P[FarLugOnArmEdge].y);
    SlopeToLugCirclesMeet = SlopeTo(FarLugInner, P[LugCirclesMeet].x, P[LugCirclesMeet].y);
    if (NearBoreMeets) {
        SlopeToNearBoreMeetFirst = SlopeTo(NearLugInner, P[NearBoreMeetFirst].x, P[NearBoreMeetFirst].y);
        SlopeToNearBoreMeetSecond = SlopeTo(NearLugInner, P[NearBoreMeetSecond].x, P[NearBoreMeetSecond].y);
    }
    if (FarBoreMeets) {
        SlopeToFarBoreMeetFirst = SlopeTo(FarLugInner, P[FarBoreMeetFirst].x, P[FarBoreMeetFirst].y);
        SlopeToFarBoreMeetSecond = SlopeTo(FarLugInner, P[FarBoreMeetSecond].x, P[FarBoreMeetSecond].y);
    }
    Select(ThickPen(White));
    d.Line(TangentNearEndSecond, TangentFarEndSecond);
    d.Line(TangentNearEndSecond, TangentFarEndSecond);
    ArmMeetsBoss();
    CircleArc(NearLugInner, RadiusOfBoss, SlopeToFarLugOnArmEdge, SlopeC7ToTangent, 0);
    CircleArc(FarLugInner, RadiusOfBoss, SlopeToFarLugOnArmEdge, SlopeToLugCirclesMeet, 0);
    Select(ThickPen(DarkBlue));
    d.Line(TangentNearEndSecond, NearLugInnerTangent);
    d.Line(FarLugInnerTangent, TangentFarEndSecond);
    d.Line(Pt{P[NearRight].x, NearArmOnBossY}, At(ArmEdgeAtNearLug));
    d.Line(Pt{P[FarRight].x, FarArmOnBossY}, At(ArmEdgeAtFarLug));
    Bore();
}
// The points of the ellipse a circle of radius r about centre (design
// units) is drawn as in the picture, on the device.
std::vector<SampledPoint> HoleRim(Pt centre, double r) {
    return d.TiltedEllipseCorners(centre, 1.07 * r, 0.33 * r, HoleEllipseSlope, 100);
}
void SlitHole() {
    P[ArmEdgeAtNearLug].z = P[NearLugInner].y - 80;
    P[ArmEdgeAtFarLug].z = P[FarLugInner].y - 80;
    P[SlitHoleCentre].x = (P[NearRight].x + P[FarRight].x) / 2;
    SlitHoleY = (P[ArmEdgeAtNearLug].z + P[ArmEdgeAtFarLug].z) / 2;
    P[SlitHoleCentre].z = SlitHoleY;
    HoleEllipseSlope = -std::tan(Radians(82.76666666666667));
    // The circle of radius HalfWidthOfSlit about the slit's hole centre as its ellipse; two arcs of it are seen.
    const std::vector<SampledPoint> rim = HoleRim({P[SlitHoleCentre].x, SlitHoleY}, HalfWidthOfSlit);
    Clear();
    Select(ThickPen(DarkBlue));
    d.Line(TangentNearEndSecond, NearLugInnerTangent);
    d.Line(FarLugInnerTangent, TangentFarEndSecond);
    d.Line(At(ArmEdgeAtFarLug), Pt{P[FarRight].x, FarArmOnBossY});
    d.Line(Pt{P[NearRight].x, NearArmOnBossY}, At(ArmEdgeAtNearLug));
    ForkBlock();
    d.Line(At(ArmEdgeAtNearLug), Top(ArmEdgeAtNearLug));
    d.Line(At(ArmEdgeAtFarLug), Top(ArmEdgeAtFarLug));
    Lugs();
    CircleArc(NearLugInner, RadiusOfBoss, SlopeC7ToTangent, SlopeToFarLugOnArmEdge, 0);
    CircleArc(FarLugInner, RadiusOfBoss, SlopeToLugCirclesMeet, SlopeToFarLugOnArmEdge, 0);
    Bore();
    d.PointPath(&rim[122], 79);
    d.PointPath(rim.data(), 38);
}
// The centres of the plate's holes: HoleCentreNear and HoleCentreFar
// raised by the two rows.
constexpr double HoleRows[2] = {113.92, 30.08};
void PlateHoles() {
    const double u = (LeftHoleX - PlateLeftX) / PlateWidth;
    d.Set(HoleCentreNear, u * P[FarPlateEdge].x + (1 - u) * P[NearPlateEdge].x,
          u * P[FarRight].z + (1 - u) * P[NearRight].z);
    d.Set(HoleCentreFar, u * P[NearPlateEdge].x + (1 - u) * P[FarPlateEdge].x,
          u * P[NearRight].z + (1 - u) * P[FarRight].z);
    Select(ThickPen(DarkBlue));
    for (int n : {HoleCentreNear, HoleCentreFar})
        for (double lift : HoleRows) d.PointPath(HoleRim({P[n].x, P[n].y - lift}, RadiusOfPlateHole));
}
void CentreLines() {
    Select(AxisPen);
    const double x = P[NearBossEnd].x, y = P[NearBossEnd].y;
    d.Line(Pt{x - (RadiusOfBoss + 10), y}, Pt{x + (RadiusOfBoss + 10), y});
    d.Line(Pt{x, y - (RadiusOfBoss + 10)}, Pt{x, y + (RadiusOfBoss + 10)});
    d.Line(Pt{x - 10, y + 10}, Pt{x + 15, y - 15});
    Select(ThinPen(Black));
    const double hx = P[SlitHoleCentre].x;
    d.Line(Pt{hx - 10, SlitHoleY + 10}, Pt{hx + 10, SlitHoleY - 10});
    d.Line(Pt{hx, SlitHoleY + 10}, Pt{hx, SlitHoleY - 20});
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
    Select(ThickPen(DarkBlue));
    d.Line(Top(NearLeft), Pt{Ox, P[FarLeft].z});
    d.Line(Top(NearRight), Top(FarRight));
}

void PlateBackEdge() {
    Select(ThickPen(DarkBlue));
    d.Line(Pt{P[NearPlateEdge].x, P[NearRight].z}, Pt{P[FarPlateEdge].x, P[FarRight].z});
}

void PlateVerticals() {
    Select(ThickPen(DarkBlue));
    d.Line(Pt{P[NearPlateEdge].x, P[NearRight].z}, Pt{P[NearPlateEdge].x, P[NearLeft].z});
    d.Line(Pt{P[FarPlateEdge].x, P[FarRight].z}, Pt{P[FarPlateEdge].x, P[FarLeft].z});
}

void PlateOutline() {
    Select(ThickPen(DarkBlue));
    d.Path({Top(NearLeft), {P[NearPlateEdge].x, P[NearLeft].z}, {P[FarPlateEdge].x, P[FarLeft].z}, {Ox, P[FarLeft].z}});
}

// clang-format off
const StepRoutine Steps[] = {
    Given, PlateFrontEdge, NearRightEdge, FarRightEdge, PlateHeights, PlateTopEdges, PlateThickness, PlateBackEdge, PlateVerticals, PlateOutline, BossCentres, BossTangents, ArmOnNearBoss, ArmOnFarBoss, Bosses,
    BossEnds, ArmEndOnFarBoss, BossEndTangents, LugsOfSlit, SlitMeetsBoss, SlitHole, PlateHoles, CentreLines,
};
// clang-format on

}  // namespace

void Illustration12_16() { RunStep(Steps); }
