// Illustration 12.16: the oblique profile dimetry of the fork, a plate with
// four holes on an arm that ends in a split boss.  At the left its front and
// side views with local sections, at the top right the icon of the axes,
// below it the dimetric picture: X recedes at 45 degrees down to the left
// with coefficient 0.5, Y and Z keep their lengths, so the boss's profiles
// stay circles.  The views are in design units; the picture in device
// pixels.
#include "chapters/ch12/ch12_part3.h"
#include "kit/drawing.h"

#include <cmath>
#include <vector>

namespace {

// The page heading: crimson (150, 0, 50).
constexpr COLORREF HeadingCrimson = 3276950;

// The point table holds device pixels.
const Drawing d(DevicePixels);
// The picture's entries: the plate's bottom corners at the near end (X =
// PlateWidth, Y 0 and 1.5 RadiusOfBoss) and the far end's at Y = 1.5 RadiusOfBoss (tz the heights of their
// top corners, FarLeft's only a height, above the origin); the arm's edge
// 10K inside at both ends; the x's of the boss's near and far centres;
// the centres of the lugs' inner faces and of the boss's ends; the
// tangent points of the X direction on the boss's circles (C6, C7) and on
// its ends' circles; where the far lug's inner circle meets the arm's edge
// and the near lug's circle; the tangent points moved to the lugs' inner
// faces; the arm's edge moved to them (tz the slit's top); the common
// points of the bore's circles; the slit's hole centre (tx); the plate's
// hole centres; the boss's profile centres C6 and C7.
// clang-format off
enum : int {
    NearLeft, NearRight, FarRight, FarLeft, NearPlateEdge, FarPlateEdge, NearBossX, FarBossX, NearLugInner, FarLugInner,
    NearBossEnd, FarBossEnd, TangentC6First = 20, TangentC6Second, TangentC7First, TangentC7Second,
    TangentNearEndFirst = 27, TangentNearEndSecond, TangentFarEndFirst, TangentFarEndSecond, FarLugOnArmEdge,
    LugCirclesMeet, NearLugInnerTangent, FarLugInnerTangent, ArmEdgeAtNearLug, ArmEdgeAtFarLug, NearBoreMeetFirst,
    NearBoreMeetSecond, FarBoreMeetFirst, FarBoreMeetSecond, SlitHoleCentre, HoleCentreNear, HoleCentreFar,
    C6 = 46, C7,
};
// clang-format on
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

// The picture's frame and the slopes kept between steps.
double& Ox = OriginX;
double& Oy = OriginY;
double XAxisSlope;  // the device slope of the X axis
// Slopes from circle centres to the points named; the boss ends' share of
// the arm's width (20 / PlateWidth), which step 16 also takes as the far end's arc
// limit; the slope of the holes' ellipses' axis.
double SlopeC7ToFarArmOnBoss, SlopeC7ToTangent, SlopeFarEndToArm, SlopeToFarLugOnArmEdge, SlopeToLugCirclesMeet;
double SlopeToNearBoreMeetFirst, SlopeToNearBoreMeetSecond, SlopeToFarBoreMeetFirst, SlopeToFarBoreMeetSecond;
double BossEndShare, HoleEllipseSlope;
// Whether the bore of each lug meets the boss's bore (two equal circles:
// they need not on a client whose ScaleX and ScaleY differ, and then the
// lug's bore is drawn whole).
bool NearBoreMeets = true, FarBoreMeets = true;
double NearArmOnBossY, FarArmOnBossY, FarEndOnArmY, SlitHoleY;

void DesignLine(double x1, double y1, double x2, double y2) { DrawLine(DevX(x1), DevY(y1), DevX(x2), DevY(y2)); }
void DesignRect(double x1, double y1, double x2, double y2) { DrawRectangle(DevX(x1), DevY(y1), DevX(x2), DevY(y2)); }
void DesignCircle(double x, double y, double r) {
    EllipseOutline({static_cast<double>(DevX(x)), static_cast<double>(DevY(y))}, r * ScaleY);
}
void DesignPolyline(std::initializer_list<double> xy) {
    const double* p = xy.begin();
    PathFrom(PixelPt(DevX(p[0]), DevY(p[1])));
    for (size_t i = 2; i + 1 < xy.size(); i += 2) PathTo(PixelPt(DevX(p[i]), DevY(p[i + 1])));
}
void DesignFigure(std::initializer_list<double> xy) {
    DesignPolyline(xy);
    CloseClipFigure();
}

// ---------------------------------------------------------------- views
void ForkViews() {
    const double sx = ScaleX, sy = ScaleY;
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
    DrawArc(CurveBox::AboutDesign({FrontAxisX, SlitTopY}, HalfWidthOfSlit, HalfWidthOfSlit),
            Dev(FrontAxisX + HalfWidthOfSlit, SlitTopY), Dev(FrontAxisX - HalfWidthOfSlit, SlitTopY));
    // Side view.
    DesignPolyline({SideViewLeft, armMeetsBossY, SideViewLeft, 30, SideViewLeft + 1.5 * RadiusOfBoss - 10 * K, 30,
                    SideViewLeft + 1.5 * RadiusOfBoss - 10 * K, LedgeY, SideViewLeft + 1.5 * RadiusOfBoss, LedgeY,
                    SideViewLeft + 1.5 * RadiusOfBoss, armMeetsBossY});
    DrawCircle(DevX(BossX), DevY(BossY), RadiusOfBoss * sy);
    DesignCircle(BossX, BossY, RadiusOfBore);
    // The plate's holes and the right lug's bore in section.
    for (double x : {LeftHoleX, RightHoleX})
        for (double y : {UpperHoleY, LowerHoleY}) DesignCircle(x, y, RadiusOfPlateHole);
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
    for (int i = 0; i < 250; ++i) DrawLine(0, 8 * i * sy, 8 * i * sx, 0);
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
    const double ox = 600, d = 55 / std::sqrt(8.0);
    Select(ThickPen(Black));
    DesignLine(ox, 80, ox + 55, 80);
    DesignLine(ox, 80, ox, 80 - 55);
    DesignLine(ox, 80, ox - d, 80 + d);
    SelectTextColour(BlackText);
    SelectFont(0, Trunc(15 * ScaleY), Times, Regular);
    TextAt(DevX(ox + 5), DevY(75 - 55), "Z");
    TextAt(DevX(ox + 55 + 5), DevY(75), "Y");
    TextAt(DevX(ox - d - 15), DevY(80 + d - 10), "X");
    ReleaseFont();
}

// ---------------------------------------------------------- the picture
void StoreAt(int n, double x, double y) {
    tx[n] = x;
    ty[n] = y;
}
void CircleArc(int n, double r, double k1, double k2, int which) {
    DrawCircleArcBetweenSlopes(tx[n], ty[n], r * ScaleY, k1, k2, which);
}
double SlopeTo(int centre, double x, double y) { return (y - ty[centre]) / (x - tx[centre]); }

void Clear() {
    const double sx = ScaleX, sy = ScaleY;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(Trunc(tx[NearLeft] - 50 * sx), Trunc(ty[NearLeft] + 50 * sy), Trunc(tx[FarRight] + 50 * sx),
                  Trunc(tz[FarLeft] - 10 * sy));
}
void ForkBlock() {
    Select(ThickPen(DarkBlue));
    const double t0 = tx[NearLeft], t1 = tx[NearRight], t2 = tx[FarRight], t4 = tx[NearPlateEdge],
                 t5 = tx[FarPlateEdge];
    Path({{t0, tz[NearLeft]}, {t4, tz[NearLeft]}, {t5, tz[FarLeft]}, {Ox, tz[FarLeft]}, {t0, tz[NearLeft]}});
    Line({t0, tz[NearLeft]}, {t0, NearArmOnBossY});
    Path({{t4, tz[NearLeft]}, {t4, tz[NearRight]}, {t1, tz[NearRight]}, {t1, NearArmOnBossY}});
    Path({{t2, FarArmOnBossY}, {t2, tz[FarRight]}, {t5, tz[FarRight]}, {t5, tz[FarLeft]}});
    Line({t2, tz[FarRight]}, {t1, tz[NearRight]});
    Line({t5, tz[FarRight]}, {t4, tz[NearRight]});
}
void ArmMeetsBoss() { Line({tx[NearRight], NearArmOnBossY}, {tx[FarRight], FarArmOnBossY}); }
// Where the tangent of slope XAxisSlope touches the circle of radius RadiusOfBoss about
// the entry `centre`: the first point into a, the second, moved by (dx, dy) pixels,
// into b.
void TangentPointsOfSlope(int centre, int a, int b, double dx, double dy) {
    const Crossings found = EllipsePointsWithSlope(tx[centre], ty[centre], RadiusOfBoss * ScaleY, RadiusOfBoss * ScaleY,
                                                   XAxisSlope);
    StoreAt(a, found.a.x, found.a.y);
    StoreAt(b, found.b.x + dx, found.b.y + dy);
}
void Bore() {
    EllipseOutline({tx[NearBossEnd], ty[NearBossEnd]}, RadiusOfBore * ScaleY);
    if (NearBoreMeets) CircleArc(NearLugInner, RadiusOfBore, SlopeToNearBoreMeetFirst, SlopeToNearBoreMeetSecond, 2);
    else EllipseOutline({tx[NearLugInner], ty[NearLugInner]}, RadiusOfBore * ScaleY);
    if (FarBoreMeets) CircleArc(FarLugInner, RadiusOfBore, SlopeToFarBoreMeetFirst, SlopeToFarBoreMeetSecond, 3);
    else EllipseOutline({tx[FarLugInner], ty[FarLugInner]}, RadiusOfBore * ScaleY);
}

void Given() {
    const double sx = ScaleX, sy = ScaleY;
    SetCaption("    12.16  Вилка");
    Ox = 600 * sx;
    Oy = 430 * sy;
    const double d = 55 / std::sqrt(8.0);
    XAxisSlope = (Oy + d * sy - Oy) / (Ox - d * sx - Ox);
    ForkViews();
    AxisIcon();
    Text12_16Page1();
}

void PlateFrontEdge() {
    const Crossings found = PointsAlong({Ox, Oy}, XAxisSlope, 0.5 * PlateWidth * ScaleX);
    StoreAt(NearLeft, found.a.x, found.a.y);
    Select(ThickPen(DarkBlue));
    Line({tx[NearLeft], ty[NearLeft]}, {Ox, Oy});
}
void NearRightEdge() {
    tx[NearRight] = tx[NearLeft] + 1.5 * RadiusOfBoss * ScaleX;
    Select(ThickPen(DarkBlue));
    Line({tx[NearLeft], ty[NearLeft]}, {tx[NearRight], ty[NearLeft]});
}
void FarRightEdge() {
    tx[FarRight] = Ox + 1.5 * RadiusOfBoss * ScaleX;
    Select(ThickPen(DarkBlue));
    PathTo({tx[FarRight], Oy});
    PathTo({Ox, Oy});
}
void PlateHeights() {
    const double sy = ScaleY;
    tz[NearLeft] = ty[NearLeft] - 288 * sy;
    tz[NearRight] = ty[NearLeft] - 144 * sy;
    tz[FarRight] = Oy - 144 * sy;
    tz[FarLeft] = Oy - 288 * sy;
    Select(ThickPen(DarkBlue));
    Line({tx[NearLeft], ty[NearLeft]}, {tx[NearLeft], tz[NearLeft]});
    Line({tx[NearRight], ty[NearLeft]}, {tx[NearRight], tz[NearRight]});
    Line({tx[FarRight], Oy}, {tx[FarRight], tz[FarRight]});
    Line({Ox, Oy}, {Ox, tz[FarLeft]});
}
void PlateThickness() {
    tx[NearPlateEdge] = tx[NearRight] - 10 * K * ScaleX;
    tx[FarPlateEdge] = tx[FarRight] - 10 * K * ScaleX;
    Select(ThickPen(DarkBlue));
    Line({tx[NearRight], tz[NearRight]}, {tx[NearPlateEdge], tz[NearRight]});
    Line({tx[FarRight], tz[FarRight]}, {tx[FarPlateEdge], tz[FarRight]});
}
void BossCentres() {
    tx[NearBossX] = (tx[NearLeft] + tx[NearRight]) / 2;
    tx[FarBossX] = (Ox + tx[FarRight]) / 2;
    StoreAt(C6, tx[NearBossX], ty[NearLeft]);
    StoreAt(C7, tx[FarBossX], Oy);
    Select(ThickPen(DarkBlue));
    EllipseOutline({tx[C6], ty[C6]}, RadiusOfBoss * ScaleY);
    EllipseOutline({tx[C7], ty[C7]}, RadiusOfBoss * ScaleY);
    d.Dots(ThinPen(Red), ColorBrush(Red), {C6, C7}, 3);
}
void BossTangents() {
    TangentPointsOfSlope(C6, TangentC6First, TangentC6Second, -ScaleX, -ScaleY);
    TangentPointsOfSlope(C7, TangentC7First, TangentC7Second, 0, -ScaleY);
    Select(ThickPen(DarkBlue));
    d.Line(TangentC6First, TangentC7First);
    d.Line(TangentC6Second, TangentC7Second);
}
void ArmOnNearBoss() {
    const double r = RadiusOfBoss * ScaleY;
    NearArmOnBossY = ty[NearLeft] -
                     ClampedRoot(r * r - (tx[NearRight] - tx[NearBossX]) * (tx[NearRight] - tx[NearBossX]));
    FarArmOnBossY = Oy - ClampedRoot(r * r - (tx[FarRight] - tx[FarBossX]) * (tx[FarRight] - tx[FarBossX]));
    Select(ThickPen(DarkBlue));
    ArmMeetsBoss();
}
void ArmOnFarBoss() {
    SlopeC7ToFarArmOnBoss = SlopeTo(C7, tx[FarRight], FarArmOnBossY);
    SlopeC7ToTangent = SlopeTo(C7, tx[TangentC7Second], ty[TangentC7Second]);
    Select(ThickPen(White));
    Line({Ox, Oy}, {Ox, tz[FarLeft]});
    Path({{Ox, Oy}, {tx[NearLeft], ty[NearLeft]}, {tx[NearRight], ty[NearLeft]}, {tx[FarRight], Oy}, {Ox, Oy}});
    Line({tx[NearRight], ty[NearLeft]}, {tx[NearRight], NearArmOnBossY});
    Line({tx[FarRight], Oy}, {tx[FarRight], FarArmOnBossY});
    Line({tx[NearLeft], ty[NearLeft]}, {tx[NearLeft], NearArmOnBossY});
    d.Line(TangentC6First, TangentC7First);
    CircleArc(C7, RadiusOfBoss, SlopeC7ToFarArmOnBoss, SlopeC7ToTangent, 0);
}
void Bosses() {
    Clear();
    Select(ThickPen(DarkBlue));
    EllipseOutline({tx[C6], ty[C6]}, RadiusOfBoss * ScaleY);
    CircleArc(C7, RadiusOfBoss, SlopeC7ToTangent, SlopeC7ToFarArmOnBoss, 0);
    d.Line(TangentC6Second, TangentC7Second);
    ArmMeetsBoss();
    ForkBlock();
    d.Dots(ThinPen(Red), ColorBrush(Red), {C6, C7}, 2);
}
void BossEnds() {
    BossEndShare = 20 / PlateWidth;
    const double dx = tx[C6] - tx[C7], dy = ty[C6] - ty[C7];
    StoreAt(NearBossEnd, tx[C6] + BossEndShare * dx, ty[C6] + BossEndShare * dy);
    StoreAt(FarBossEnd, tx[C7] - BossEndShare * dx, ty[C7] - BossEndShare * dy);
    d.Dots(ThinPen(Red), ColorBrush(Red), {NearBossEnd, FarBossEnd}, 2);
    Select(ThickPen(DarkBlue));
    EllipseOutline({tx[NearBossEnd], ty[NearBossEnd]}, RadiusOfBoss * ScaleY);
    EllipseOutline({tx[FarBossEnd], ty[FarBossEnd]}, RadiusOfBoss * ScaleY);
}
void ArmEndOnFarBoss() {
    const double r = RadiusOfBoss * ScaleY;
    FarEndOnArmY = ty[FarBossEnd] -
                   ClampedRoot(r * r - (tx[FarRight] - tx[FarBossEnd]) * (tx[FarRight] - tx[FarBossEnd]));
    SlopeFarEndToArm = SlopeTo(FarBossEnd, tx[FarRight], FarEndOnArmY);
    Select(ThickPen(White));
    CircleArc(FarBossEnd, RadiusOfBoss, SlopeFarEndToArm, BossEndShare, 0);
    EllipseOutline({tx[C7], ty[C7]}, RadiusOfBoss * ScaleY);
    CircleArc(C6, RadiusOfBoss, SlopeC7ToTangent, -SlopeC7ToTangent, 2);
}
// The lugs beyond the arm, as steps 17 and 20 draw them.
void Lugs() {
    Select(ThickPen(DarkBlue));
    CircleArc(C6, RadiusOfBoss, -SlopeC7ToTangent, SlopeC7ToTangent, 1);
    EllipseOutline({tx[NearBossEnd], ty[NearBossEnd]}, RadiusOfBoss * ScaleY);
    CircleArc(FarBossEnd, RadiusOfBoss, SlopeC7ToTangent, SlopeFarEndToArm, 0);
}
void BossEndTangents() {
    TangentPointsOfSlope(NearBossEnd, TangentNearEndFirst, TangentNearEndSecond, -ScaleX, -ScaleY);
    TangentPointsOfSlope(FarBossEnd, TangentFarEndFirst, TangentFarEndSecond, 0, -ScaleY);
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
    StoreAt(NearLugInner, (1 - p) * tx[C6] + p * tx[C7], (1 - p) * ty[C6] + p * ty[C7]);
    StoreAt(FarLugInner, p * tx[C6] + (1 - p) * tx[C7], p * ty[C6] + (1 - p) * ty[C7]);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    DrawCircle(tx[NearLugInner], ty[NearLugInner], 3 * ScaleY);
    DrawCircle(tx[FarLugInner], ty[FarLugInner], 3 * ScaleY);
    Select(ThickPen(DarkBlue));
    EllipseOutline({tx[NearLugInner], ty[NearLugInner]}, RadiusOfBoss * ScaleY);
    EllipseOutline({tx[FarLugInner], ty[FarLugInner]}, RadiusOfBoss * ScaleY);
}
void StoreShifted(int n, int from, int a, int b) { StoreAt(n, tx[from] + tx[a] - tx[b], ty[from] + ty[a] - ty[b]); }
// The points where the bores about c1 and c2 meet, into a and b; false
// (and a, b as they were) when they do not.
bool CommonPoints(int c1, int c2, int a, int b) {
    const Crossings found = IntersectCircles({tx[c1], ty[c1]}, RadiusOfBore * ScaleY, {tx[c2], ty[c2]},
                                             RadiusOfBore * ScaleY);
    if (found.count != 1 && found.count != 2) return false;
    StoreAt(a, found.a.x, found.a.y);
    StoreAt(b, found.b.x, found.b.y);
    return true;
}
void SlitMeetsBoss() {
    const double r = RadiusOfBoss * ScaleY;
    const Crossings found = IntersectLineCircle({tx[FarLugInner], ty[FarLugInner]}, r, {tx[NearRight], NearArmOnBossY},
                                                XAxisSlope);
    StoreAt(FarLugOnArmEdge, found.b.x, found.b.y);
    const Crossings found2 = IntersectCircles({tx[FarLugInner], ty[FarLugInner]}, r,
                                              {tx[NearLugInner], ty[NearLugInner]}, r);
    StoreAt(LugCirclesMeet, found2.b.x, found2.b.y);
    StoreShifted(NearLugInnerTangent, TangentNearEndSecond, NearLugInner, NearBossEnd);
    StoreShifted(FarLugInnerTangent, TangentNearEndSecond, FarLugInner, NearBossEnd);
    StoreAt(ArmEdgeAtNearLug, tx[NearRight] + tx[NearLugInner] - tx[C6], NearArmOnBossY + ty[NearLugInner] - ty[C6]);
    StoreAt(ArmEdgeAtFarLug, tx[NearRight] + tx[FarLugInner] - tx[C6], NearArmOnBossY + ty[FarLugInner] - ty[C6]);
    NearBoreMeets = CommonPoints(NearBossEnd, NearLugInner, NearBoreMeetFirst, NearBoreMeetSecond);
    FarBoreMeets = CommonPoints(NearBossEnd, FarLugInner, FarBoreMeetFirst, FarBoreMeetSecond);
    SlopeToFarLugOnArmEdge = SlopeTo(FarLugInner, tx[FarLugOnArmEdge], ty[FarLugOnArmEdge]);
    SlopeToLugCirclesMeet = SlopeTo(FarLugInner, tx[LugCirclesMeet], ty[LugCirclesMeet]);
    if (NearBoreMeets) {
        SlopeToNearBoreMeetFirst = SlopeTo(NearLugInner, tx[NearBoreMeetFirst], ty[NearBoreMeetFirst]);
        SlopeToNearBoreMeetSecond = SlopeTo(NearLugInner, tx[NearBoreMeetSecond], ty[NearBoreMeetSecond]);
    }
    if (FarBoreMeets) {
        SlopeToFarBoreMeetFirst = SlopeTo(FarLugInner, tx[FarBoreMeetFirst], ty[FarBoreMeetFirst]);
        SlopeToFarBoreMeetSecond = SlopeTo(FarLugInner, tx[FarBoreMeetSecond], ty[FarBoreMeetSecond]);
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
    Line({tx[NearRight], NearArmOnBossY}, {tx[ArmEdgeAtNearLug], ty[ArmEdgeAtNearLug]});
    Line({tx[FarRight], FarArmOnBossY}, {tx[ArmEdgeAtFarLug], ty[ArmEdgeAtFarLug]});
    Bore();
}
void SlitHole() {
    tz[ArmEdgeAtNearLug] = ty[NearLugInner] - 80 * ScaleY;
    tz[ArmEdgeAtFarLug] = ty[FarLugInner] - 80 * ScaleY;
    tx[SlitHoleCentre] = (tx[NearRight] + tx[FarRight]) / 2;
    SlitHoleY = (tz[ArmEdgeAtNearLug] + tz[ArmEdgeAtFarLug]) / 2;
    tz[SlitHoleCentre] = SlitHoleY;
    HoleEllipseSlope = -std::tan(Radians(82.76666666666667));
    // The circle of radius HalfWidthOfSlit about the slit's hole centre as its ellipse; two arcs of it are seen.
    const std::vector<POINT> rim = EllipsePoints(tx[SlitHoleCentre], SlitHoleY, 1.07 * HalfWidthOfSlit * ScaleX,
                                                 0.33 * HalfWidthOfSlit * ScaleY, HoleEllipseSlope, 100);
    Clear();
    Select(ThickPen(DarkBlue));
    d.Line(TangentNearEndSecond, NearLugInnerTangent);
    d.Line(FarLugInnerTangent, TangentFarEndSecond);
    Line({tx[ArmEdgeAtFarLug], ty[ArmEdgeAtFarLug]}, {tx[FarRight], FarArmOnBossY});
    Line({tx[NearRight], NearArmOnBossY}, {tx[ArmEdgeAtNearLug], ty[ArmEdgeAtNearLug]});
    ForkBlock();
    Line({tx[ArmEdgeAtNearLug], ty[ArmEdgeAtNearLug]}, {tx[ArmEdgeAtNearLug], tz[ArmEdgeAtNearLug]});
    Line({tx[ArmEdgeAtFarLug], ty[ArmEdgeAtFarLug]}, {tx[ArmEdgeAtFarLug], tz[ArmEdgeAtFarLug]});
    Lugs();
    CircleArc(NearLugInner, RadiusOfBoss, SlopeC7ToTangent, SlopeToFarLugOnArmEdge, 0);
    CircleArc(FarLugInner, RadiusOfBoss, SlopeToLugCirclesMeet, SlopeToFarLugOnArmEdge, 0);
    Bore();
    DrawPointPath(&rim[122], 79);
    DrawPointPath(rim.data(), 38);
}
// The centres of the plate's holes: HoleCentreNear and HoleCentreFar
// raised by the two rows.
constexpr double HoleRows[2] = {113.92, 30.08};
void PlateHoles() {
    const double u = (LeftHoleX - PlateLeftX) / PlateWidth;
    StoreAt(HoleCentreNear, u * tx[FarPlateEdge] + (1 - u) * tx[NearPlateEdge],
            u * tz[FarRight] + (1 - u) * tz[NearRight]);
    StoreAt(HoleCentreFar, u * tx[NearPlateEdge] + (1 - u) * tx[FarPlateEdge],
            u * tz[NearRight] + (1 - u) * tz[FarRight]);
    Select(ThickPen(DarkBlue));
    for (int n : {HoleCentreNear, HoleCentreFar})
        for (double lift : HoleRows) {
            DrawPointPath(EllipsePoints(tx[n], ty[n] - lift * ScaleY, 1.07 * RadiusOfPlateHole * ScaleX,
                                        0.33 * RadiusOfPlateHole * ScaleY, HoleEllipseSlope, 100));
        }
}
void CentreLines() {
    const double sx = ScaleX, sy = ScaleY;
    Select(AxisPen);
    const double x = tx[NearBossEnd], y = ty[NearBossEnd];
    Line({x - (RadiusOfBoss + 10) * sx, y}, {x + (RadiusOfBoss + 10) * sx, y});
    Line({x, y - (RadiusOfBoss + 10) * sy}, {x, y + (RadiusOfBoss + 10) * sy});
    Line({x - 10 * sx, y + 10 * sy}, {x + 15 * sx, y - 15 * sy});
    Select(ThinPen(Black));
    Line({tx[SlitHoleCentre] - 10 * sx, SlitHoleY + 10 * sy}, {tx[SlitHoleCentre] + 10 * sx, SlitHoleY - 10 * sy});
    Line({tx[SlitHoleCentre], SlitHoleY + 10 * sy}, {tx[SlitHoleCentre], SlitHoleY - 20 * sy});
    for (double lift : HoleRows) {
        const double l = lift * sy;
        Line({tx[HoleCentreNear] - 10 * sx, ty[HoleCentreNear] - l + 10 * sy},
             {tx[HoleCentreFar] + 10 * sx, ty[HoleCentreFar] - l - 10 * sy});
        for (int n : {HoleCentreNear, HoleCentreFar}) Line({tx[n], ty[n] - l - 20 * sy}, {tx[n], ty[n] - l + 20 * sy});
    }
}

}  // namespace

void Text12_16Page1() { PrintPage(Page); }

namespace {

void PlateTopEdges() {
    Select(ThickPen(DarkBlue));
    Line({tx[NearLeft], tz[NearLeft]}, {Ox, tz[FarLeft]});
    Line({tx[NearRight], tz[NearRight]}, {tx[FarRight], tz[FarRight]});
}

void PlateBackEdge() {
    Select(ThickPen(DarkBlue));
    Line({tx[NearPlateEdge], tz[NearRight]}, {tx[FarPlateEdge], tz[FarRight]});
}

void PlateVerticals() {
    Select(ThickPen(DarkBlue));
    Line({tx[NearPlateEdge], tz[NearRight]}, {tx[NearPlateEdge], tz[NearLeft]});
    Line({tx[FarPlateEdge], tz[FarRight]}, {tx[FarPlateEdge], tz[FarLeft]});
}

void PlateOutline() {
    Select(ThickPen(DarkBlue));
    Path({{tx[NearLeft], tz[NearLeft]},
          {tx[NearPlateEdge], tz[NearLeft]},
          {tx[FarPlateEdge], tz[FarLeft]},
          {Ox, tz[FarLeft]}});
}

// clang-format off
const StepRoutine Steps[] = {
    Given, PlateFrontEdge, NearRightEdge, FarRightEdge, PlateHeights, PlateTopEdges, PlateThickness, PlateBackEdge, PlateVerticals, PlateOutline, BossCentres, BossTangents, ArmOnNearBoss, ArmOnFarBoss, Bosses,
    BossEnds, ArmEndOnFarBoss, BossEndTangents, LugsOfSlit, SlitMeetsBoss, SlitHole, PlateHoles, CentreLines,
};
// clang-format on

}  // namespace

void Illustration12_16() { RunStep(Steps); }
