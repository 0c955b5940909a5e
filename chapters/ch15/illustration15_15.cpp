// Illustration 15.15: the perspective of a circle of radius r in a
// vertical plane, given by the perspective of the rectangle ABCE whose edge
// CE lies in the picture plane and whose horizontal edges run to L.  The
// centre and the vertical diameter are carried in parallel to the picture
// plane; the measuring point N of the plane's horizontals gives the
// horizontal diameter; the circumscribed square becomes a trapezoid, and a
// true-size half circle on CE gives the ellipse point by point through its
// radii.  Points in design units in tx, ty; steps draw from the device copy
// made at step 0 and again at step 20.
#include "chapters/ch15/ch15_10.h"

#include <algorithm>
#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr Pen AxisDashDot = DashDotPen(Black);

#define I20 20, Times, Italic
#define R15 15, Times, Regular
#define R13 13, Times, Regular

// The file's points.  The given figure: the base line k from BaseLeft and
// the horizon h to HorizonRight, P1 on k below the principal point P; the
// given radius set off at Foot (CentreHeight, TopHeight) and its
// perspective O1, ORadiusBelow, O; the vanishing point L and the rectangle
// E, A, B, C.  The construction: O1 and O carried in parallel to the
// picture plane (O1OnFoot, OOnPlane) with the vertical diameter's ends, L1
// on k, the standpoint S and the measuring point N, the marks 1-5 on k,
// the trapezoid of the circumscribed square (corners over the marks 4 and
// 5), its bottom and top on CE, the horizontal diameter's ends, the half
// circle's centre 6 on CE (HalfSquareSide only an x, a radius beside it),
// its points on the half square's diagonals and the ellipse points on the
// trapezoid's diagonals, D, the leader of the letter r.  Each further
// radius takes ten entries from FirstRadius and SecondRadius on (see
// ComputeFurtherRadius).
// clang-format off
enum : int {
    BaseLeft, HorizonRight, P1, P, Foot, CentreHeight, TopHeight, O1, ORadiusBelow, O,
    L, E, A, B, C, O1OnFoot, OOnPlane, DiameterTop, DiameterBottom, L1, S, N,
    Mark1, Mark2, Mark3, Mark4, Mark5, SquareBottom4, SquareBottom5, SquareTop4, SquareTop5,
    BottomOnCE, TopOnCE, DiameterAt4, DiameterAt5, CentreOnCE, HalfSquareSide, HalfCircleUpper, HalfCircleLower,
    OnDiagonal1, OnDiagonal2, OnDiagonal3, OnDiagonal4, D,
    RadiusLeaderStart = 60, RadiusLeaderEnd,
    FirstRadius = 70, SecondRadius = 80,
};
// clang-format on
// A further radius's entries, counted from its first (plain offsets, added
// to a radius's first entry).
constexpr int Level = 0, OnSide4 = 1, OnSide5 = 2, Across5 = 3, Across4 = 4, ArcPoint = 5, Ellipse1 = 6, Ellipse2 = 7,
              Ellipse3 = 8, Ellipse4 = 9;

constexpr double Radius = 68;
constexpr double PrincipalDistance = 255;

// The point of the line from L through p at the abscissa x.
Pt FromL(int p, double x) { return PointAtX(d.Stored(L), d.Slope(L, p), x); }
Pt FromL(Pt through, double x) { return PointAtX(d.Stored(L), Slope(d.Stored(L), through), x); }

// The radius of the swing of S about L.
double SwingRadius;

void ComputeConstruction() {
    const double r = Radius;
    d.Set(BaseLeft, 20, 500);
    d.Set(HorizonRight, 750, 200);
    d.Set(P1, 210, ty[BaseLeft]);
    d.Set(P, 210, ty[HorizonRight]);
    d.Set(Foot, 90, ty[BaseLeft]);
    d.Set(CentreHeight, tx[Foot], ty[Foot] - 60);
    d.Set(TopHeight, tx[Foot], ty[CentreHeight] - r);
    d.Set(O1, 0.7 * tx[Foot] + 0.3 * tx[P], 0.7 * ty[Foot] + 0.3 * ty[P]);
    d.Set(ORadiusBelow, tx[O1], 0.7 * ty[CentreHeight] + 0.3 * ty[P]);
    d.Set(O, tx[O1], 0.7 * ty[TopHeight] + 0.3 * ty[P]);
    d.Set(L, 310, ty[HorizonRight]);
    d.Set(E, 550, ty[BaseLeft]);
    Lerp(d, A, L, E, 0.5);
    d.Set(B, tx[A], ty[HorizonRight] - 30);
    d.Set(C, FromL(B, tx[E]));
    const double foot = d.Slope(L, E);  // the foot line E-L
    d.Meet(O1OnFoot, L, foot, O1, 0);
    d.Set(OOnPlane, tx[O1OnFoot], ty[O]);
    const double rho = ty[ORadiusBelow] - ty[O];  // the given circle's radius as drawn
    d.Set(DiameterTop, tx[O1OnFoot], ty[OOnPlane] - rho);
    d.Set(DiameterBottom, tx[O1OnFoot], ty[OOnPlane] + rho);
    d.Set(L1, tx[L], ty[BaseLeft]);
    d.Set(S, tx[L], ty[L] + PrincipalDistance);
    SwingRadius = std::sqrt((tx[L] - tx[P]) * (tx[L] - tx[P]) + (ty[L] - ty[S]) * (ty[L] - ty[S]));
    d.Set(N, tx[L] + SwingRadius, ty[L]);
    d.Meet(Mark1, N, (ty[O1] - ty[N]) / (tx[OOnPlane] - tx[N]), BaseLeft, 0);
    d.Set(Mark2, tx[Mark1] - r, ty[BaseLeft]);
    d.Set(Mark3, tx[Mark1] + r, ty[BaseLeft]);
    d.Meet(Mark4, L, foot, Mark2, d.Slope(Mark2, N));
    d.Meet(Mark5, L, foot, Mark3, d.Slope(Mark3, N));
    d.Set(SquareBottom4, FromL(DiameterBottom, tx[Mark4]));
    d.Set(SquareBottom5, FromL(DiameterBottom, tx[Mark5]));
    d.Set(BottomOnCE, FromL(DiameterBottom, tx[E]));
    d.Set(SquareTop4, FromL(DiameterTop, tx[Mark4]));
    d.Set(SquareTop5, FromL(DiameterTop, tx[Mark5]));
    d.Set(TopOnCE, FromL(DiameterTop, tx[E]));
    d.Set(DiameterAt4, FromL(OOnPlane, tx[Mark4]));
    d.Set(DiameterAt5, FromL(OOnPlane, tx[Mark5]));
    d.Set(CentreOnCE, FromL(OOnPlane, tx[E]));
    tx[HalfSquareSide] = tx[CentreOnCE] + r;
    const Crossings halfCircleUpperCrossings = PointsAlong({tx[CentreOnCE], ty[CentreOnCE]}, -1, r);
    d.Set(HalfCircleUpper, halfCircleUpperCrossings.b);
    const Crossings halfCircleLowerCrossings = PointsAlong({tx[CentreOnCE], ty[CentreOnCE]}, 1, r);
    d.Set(HalfCircleLower, halfCircleLowerCrossings.b);
    const double diagonal1Slope = d.Slope(SquareBottom4, SquareTop5),
                 diagonal2Slope = d.Slope(SquareBottom5, SquareTop4);
    const Pt upper = {tx[E], ty[HalfCircleUpper]}, lower = {tx[E], ty[HalfCircleLower]};
    const double ku = Slope(d.Stored(L), upper), kl = Slope(d.Stored(L), lower);
    d.Meet(OnDiagonal1, L, ku, SquareBottom4, diagonal1Slope);
    d.Meet(OnDiagonal2, L, ku, SquareBottom5, diagonal2Slope);
    d.Meet(OnDiagonal3, L, kl, SquareBottom4, diagonal1Slope);
    d.Meet(OnDiagonal4, L, kl, SquareBottom5, diagonal2Slope);
    PointAtX(d, D, SquareBottom4, diagonal1Slope, tx[L]);
    const double a = Radians(28);
    d.Set(RadiusLeaderStart, tx[CentreOnCE] + r * std::cos(a), ty[CentreOnCE] + r * std::sin(a));
    d.Set(RadiusLeaderEnd, tx[CentreOnCE] + (r + 30) * std::cos(a), ty[CentreOnCE] + (r + 30) * std::sin(a));
    CopyTableToDevice(0, 99);
}

// The radius of the half circle on CE to the height h above its centre 6
// (CentreOnCE), carried into the plane: the entries from base on hold the
// height's y (Level), the radius's ends carried to the sides 4 and 5 of the
// trapezoid and across its centre, the half circle's point at that height,
// and the four ellipse points Ellipse1-Ellipse4 the radius gives.
void ComputeFurtherRadius(int base, double h) {
    const double r = Radius;
    ty[base] = ty[CentreOnCE] - h;
    const Pt onCE = {tx[TopOnCE], ty[base]};
    d.Set(base + OnSide4, FromL(onCE, tx[SquareBottom4]));
    d.Set(base + OnSide5, FromL(onCE, tx[SquareBottom5]));
    const double k1 = d.Slope(OOnPlane, base + OnSide4), k2 = d.Slope(OOnPlane, base + OnSide5);
    PointAtX(d, base + Across5, OOnPlane, k1, tx[SquareBottom5]);
    PointAtX(d, base + Across4, OOnPlane, k2, tx[SquareBottom4]);
    const Crossings arcCrossings = PointsAlong({tx[CentreOnCE], ty[CentreOnCE]},
                                               (ty[base] - ty[CentreOnCE]) / (tx[HalfSquareSide] - tx[CentreOnCE]), r);
    d.Set(base + ArcPoint, arcCrossings.b);
    const double kc = Slope(d.Stored(L), {tx[TopOnCE], ty[base + ArcPoint]});
    d.Meet(base + Ellipse1, OOnPlane, k1, L, kc);
    d.Meet(base + Ellipse2, OOnPlane, k2, L, kc);
    PointAtX(d, base + Ellipse3, OOnPlane, k2, tx[base + Ellipse1]);
    PointAtX(d, base + Ellipse4, OOnPlane, k1, tx[base + Ellipse2]);
}

// ----------------------------------------------------------- figures
double HalfSquareX() { return DevicePt(HalfSquareSide).x - Sx(0.5); }

void HalfCircleOnCE() {
    Select(ThinPen(DarkBlue));
    const Pt centreOnCE = DevicePt(CentreOnCE);
    DrawEllipseArcBetweenSlopes(centreOnCE.x, centreOnCE.y, Sx(Radius), Sy(Radius), -UprightSlope, UprightSlope,
                                SecondToFirst);
}

// The swing of SL about L: the arc from the radial through (x3, y20)
// counterclockwise to the radial through the point at.
void Swing(Pt to) {
    const Pt l = DevicePt(L), from = DeviceXY(P, S);
    DrawArc(CurveBox::AboutDevice({l.x, l.y}, Sx(SwingRadius), Sy(SwingRadius)), {from.x, from.y}, {to.x, to.y});
}

void GivenRectangle() {
    SetCaption("    15.15    Окружность  в  вертикальной  плоскости");
    ComputeConstruction();
    const double rho = ty[ORadiusBelow] - ty[O];
    Select(ThickPen(Black));
    Line(DevicePt(BaseLeft), DeviceXY(HorizonRight, BaseLeft));
    Line(DeviceXY(BaseLeft, HorizonRight), DevicePt(HorizonRight));
    Select(ThinPen(Black));
    Line(DevicePt(CentreHeight), DevicePt(CentreHeight, -30, 0));
    Line(DevicePt(TopHeight), DevicePt(TopHeight, -30, 0));
    Line(DevicePt(CentreHeight, -25, 0), {DeviceXY(CentreHeight, TopHeight).x + Sx(-25), DevicePt(TopHeight).y});
    Line(DevicePt(CentreHeight, -25, -30), DevicePt(CentreHeight, -45, -30));
    Select(ThickPen(DarkBlue));
    const Pt o = DevicePt(O);
    EllipseOutline({o.x, o.y}, Sx(rho), Sy(rho));
    Path(ThickPen(DarkBlue), {DevicePt(E), DevicePt(A), DevicePt(B), DevicePt(C), DevicePt(E)});
    Select(ThickPen(Purple));
    Line(DeviceXY(O1, ORadiusBelow), {DevicePt(O1).x, DevicePt(O).y - Sy(rho)});
    Select(LinkPen);
    Line(DeviceXY(P, HorizonRight), {DevicePt(P).x, DevicePt(HorizonRight).y + Sy(40)});
    Line(DeviceXY(P, BaseLeft), {DevicePt(P).x, DevicePt(BaseLeft).y - Sy(30)});
    Line(ThinPen(DarkBlue), DevicePt(Foot), DevicePt(P));
    const int lines[][2] = {{CentreHeight, P}, {TopHeight, P}, {TopHeight, Foot}, {ORadiusBelow, O1}, {A, L}, {B, L}};
    for (const auto& l : lines) Line(DevicePt(l[0]), DevicePt(l[1]));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P1), DevicePt(P), DevicePt(L)});
    Dot(DeviceXY(L, BaseLeft));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Foot), DevicePt(CentreHeight), DevicePt(TopHeight), DevicePt(O1), DevicePt(ORadiusBelow),
          DevicePt(O)});
    SelectTextColour(BlackText);
    const Pt h = DeviceXY(BaseLeft, HorizonRight), l1 = DeviceXY(L, BaseLeft);
    Labels(
        18, Times, Italic,
        {LabelNear(DevicePt(O), -18, -12, "O"), LabelNear(DevicePt(CentreHeight), -40, -47, "r"),
         LabelNear(DevicePt(BaseLeft), 10, 3, "k"), LabelNear(DevicePt(P), 5, 3, "P"),
         LabelNear(DevicePt(P1), -5, 4, "P"), LabelNear(DevicePt(O1), 2, 3, "O"), LabelNear(DevicePt(L), -5, -20, "L"),
         LabelNear(DevicePt(A), -15, -5, "A"), LabelNear(DevicePt(B), 5, 2, "B"), LabelNear(DevicePt(C), -14, 6, "C"),
         LabelNear(DevicePt(E), -7, 4, "E")});
    Labels(18, Times, Italic, {LabelNear(h, 10, 3, "h"), LabelNear(l1, -12, 3, "L")});
    Labels(R13, {LabelNear(DevicePt(P1), 5, 14, "1"), LabelNear(DevicePt(O1), 12, 13, "1")});
    Labels(R13, {LabelNear(l1, -2, 13, "1")});
    Text15_15Page1();
}

void VerticalDiameter() {
    Line(ThickPen(Purple), DevicePt(DiameterTop), DevicePt(DiameterBottom));
    Path(ThinPen(DarkBlue), {DevicePt(O1), DevicePt(O1OnFoot), DevicePt(DiameterBottom)});
    Line(DevicePt(O), DevicePt(OOnPlane));
    Line(DevicePt(ORadiusBelow), DevicePt(DiameterBottom));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(O1), DevicePt(O), DevicePt(DiameterBottom), DevicePt(DiameterTop), DevicePt(OOnPlane),
          DevicePt(O1OnFoot)});
    Labels(18, Times, Italic,
           {LabelNear(DevicePt(OOnPlane), -15, -17, "O"), LabelNear(DevicePt(O1OnFoot), -12, 3, "O")});
    Labels(R13, {LabelNear(DevicePt(O1OnFoot), -2, 13, "1")});
    Text15_15Page2();
}

void CentreCarriedOver() {
    Line(ThinPen(White), DevicePt(O), DevicePt(OOnPlane));
    Line(DevicePt(ORadiusBelow), DevicePt(DiameterBottom));
}

void VanishingLineToL1() {
    Line(ThinPen(DarkBlue), DevicePt(L), DevicePt(L1));
    Text15_15Page3();
}

void PrincipalDistanceSP() {
    Line(ThickPen(Red), DevicePt(L), DevicePt(S));
    Labels(18, Times, Italic, {LabelNear(DevicePt(L), -22, 150, "SP")});
}

void SwingOfS() {
    const Pt corner = DeviceXY(P, S);
    Select(LinkPen);
    Line(DeviceXY(P, BaseLeft), corner);
    Select(ThickPen(Red));
    Line(DevicePt(L), corner);
    Select(ThickPen(Black));
    Line(corner, DevicePt(S));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(L)});
    Dot(DeviceXY(P, BaseLeft));
    Labels(18, Times, Italic, {LabelNear(DevicePt(L), -85, 150, "SL")});
}

// A label of slot i taken back: the white rectangle from i + (dx1, dy1) to
// i + (dx2, dy2), widened where the label's letters (text at i + (ldx,
// ldy) in Times of height h design units and style) reach beyond it, so
// that no crumb of them stays.
struct LabelInk {
    double ldx, ldy, h;
    FontStyle style;
    const char* text;
};
void EraseLabels(int i, double dx1, double dy1, double dx2, double dy2, std::initializer_list<LabelInk> labels) {
    Pt a = DevicePt(i, dx1, dy1), b = DevicePt(i, dx2, dy2);
    for (const LabelInk& l : labels) {
        const Pt off = DevicePt(i, l.ldx, l.ldy);
        const Pt at = {static_cast<double>(Trunc(off.x)), static_cast<double>(Trunc(off.y))};
        const PageFont font = {Trunc(Sy(l.h)), Times, l.style};
        const InkSpan ink = TextInk(font, at.x, l.text);
        a = {std::min(a.x, ink.left - 1), std::min(a.y, at.y)};
        b = {std::max(b.x, ink.right + 1), std::max(b.y, at.y + font.height + 1)};
    }
    WhiteRectPx(Trunc(a.x), Trunc(a.y), Trunc(b.x), Trunc(b.y));
}

void FootLabelsCleared() {
    EraseLabels(O1OnFoot, -13, 4, 2, 25, {{-12, 3, 18, Italic, "O"}, {-2, 13, 13, Regular, "1"}});
    Line(ThinPen(White), DevicePt(O1), DevicePt(O1OnFoot));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(O1), DevicePt(O1, 40, 0));
    Line(DevicePt(O1OnFoot), DevicePt(O1OnFoot, -40, 0));
    Select(ThinPen(Red));
    Swing(DevicePt(N));
    Line(ThickPen(Red), DevicePt(L), DevicePt(N));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(O1), DevicePt(O1OnFoot)});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(L), DevicePt(N)});
    Labels(18, Times, Italic, {LabelNear(DevicePt(N), 2, -20, "N")});
}

void SwingWiped() {
    Select(ThinPen(White));
    Swing(DevicePt(N));
    Select(ThinPen(Red));
    const Pt l = DevicePt(L);
    Swing({l.x + Sx(SwingRadius) * std::cos(Radians(60)), l.y + Sy(SwingRadius) * std::sin(Radians(60))});
    DrawEllipseArcBetweenSlopes(l.x, l.y, Sx(SwingRadius), Sy(SwingRadius), std::tan(Radians(18)), 0, SecondToFirst);
    Select(ThickPen(Black));
    Line(DeviceXY(BaseLeft, HorizonRight), DevicePt(HorizonRight));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(L), DevicePt(N)});
    Dot(DeviceXY(P, BaseLeft));
    Dot(DeviceXY(P, HorizonRight));
    Labels(18, Times, Italic, {LabelNear(DevicePt(O1OnFoot), 8, -12, "O")});
    Labels(R13, {LabelNear(DevicePt(O1OnFoot), 18, -2, "1")});
    Text15_15Page4();
}

void MeasuringPointN() {
    Line(ThinPen(Red), DevicePt(N), DevicePt(Mark1));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(N)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(O1OnFoot), DevicePt(Mark1)}, 2.5);
    Labels(R15, {LabelNear(DevicePt(Mark1), -2, 4, "1")});
}

void RadiusOnBase() {
    Select(ThinPen(DarkBlue));
    const Pt mark1 = DevicePt(Mark1);
    DrawEllipseArcBetweenSlopes(mark1.x, mark1.y, Sx(Radius), Sy(Radius), 0, 0, SecondToFirst);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Mark2), DevicePt(Mark3)}, 2.5);
    Labels(R15, {LabelNear(DevicePt(Mark2), 5, 3, "2"), LabelNear(DevicePt(Mark3), -12, 3, "3")});
    Labels(I20, {LabelNear(DevicePt(Mark3), -36, 35, "r")});
}

void RadiusMarksToN() {
    Line(ThinPen(Red), DevicePt(Mark2), DevicePt(N));
    Line(DevicePt(Mark3), DevicePt(N));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(N)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Mark2), DevicePt(Mark3), DevicePt(Mark4), DevicePt(Mark5)},
         2.5);
    Labels(R15, {LabelNear(DevicePt(Mark4), -15, -5, "4"), LabelNear(DevicePt(Mark5), 9, -8, "5")});
}

void DiameterRedrawn() {
    Dots(ThinPen(White), ColorBrush(White), {DevicePt(DiameterTop), DevicePt(DiameterBottom)});
    Line(ThickPen(Purple), DevicePt(DiameterTop), DevicePt(DiameterBottom));
    Path(ThickPen(DarkGreen), {DevicePt(SquareBottom4), DevicePt(SquareBottom5), DevicePt(SquareTop5),
                               DevicePt(SquareTop4), DevicePt(SquareBottom4)});
    Line(ThinPen(DarkBlue), DevicePt(Mark4), DevicePt(SquareBottom4));
    const int lines[][2] = {{Mark5, SquareBottom5},
                            {L, SquareBottom4},
                            {L, SquareTop4},
                            {SquareTop5, TopOnCE},
                            {SquareBottom5, BottomOnCE}};
    for (const auto& l : lines) Line(DevicePt(l[0]), DevicePt(l[1]));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(OOnPlane), DevicePt(Mark4), DevicePt(Mark5)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(DiameterTop), DevicePt(DiameterBottom)}, 2);
}

void HorizontalDiameter() {
    EraseLabels(OOnPlane, -17, -20, -3, -2, {{-15, -17, 18, Italic, "O"}});
    Line(ThickPen(Purple), DevicePt(DiameterAt4), DevicePt(DiameterAt5));
    Line(ThinPen(DarkBlue), DevicePt(L), DevicePt(DiameterAt4));
    Line(DevicePt(DiameterAt5), DevicePt(CentreOnCE));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(OOnPlane)}, 2.5);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(DiameterAt4), DevicePt(DiameterAt5)}, 2);
}

void HalfSquare() {
    Select(ThinPen(DarkGreen));
    const double x = HalfSquareX();
    Path({DeviceXY(TopOnCE, TopOnCE),
          {x, DevicePt(TopOnCE).y},
          {x, DevicePt(BottomOnCE).y},
          DeviceXY(BottomOnCE, BottomOnCE)});
}

void RadiusLeader() {
    Select(ThinPen(Black));
    Path({DevicePt(RadiusLeaderStart), DevicePt(RadiusLeaderEnd), DevicePt(RadiusLeaderEnd, 20, 0)});
    Select(AxisDashDot);
    Line(DevicePt(CentreOnCE), {DevicePt(HalfSquareSide).x + Sx(10), DevicePt(CentreOnCE).y});
    HalfSquare();
    HalfCircleOnCE();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(CentreOnCE)}, 2);
    Labels(R15, {LabelNear(DevicePt(CentreOnCE), -10, -2, "6")});
    Labels(I20, {LabelNear(DevicePt(RadiusLeaderEnd), 7, -18, "r")});
    Text15_15Page5();
}

// The lines of steps 14 to 16, the half diagonals of the half square
// carried to CE and on to L.
void HalfDiagonals() {
    Line(DevicePt(CentreOnCE), DeviceXY(HalfSquareSide, TopOnCE));
    Line(DevicePt(CentreOnCE), DeviceXY(HalfSquareSide, BottomOnCE));
}
void DiagonalPointsToCE() {
    Line(DevicePt(HalfCircleUpper), DeviceXY(TopOnCE, HalfCircleUpper));
    Line(DevicePt(HalfCircleLower), DeviceXY(TopOnCE, HalfCircleLower));
}
void CEToL() {
    Line(DeviceXY(TopOnCE, HalfCircleUpper), DevicePt(L));
    Line(DeviceXY(TopOnCE, HalfCircleLower), DevicePt(L));
}
void DiagonalPoints() {
    Dot(DevicePt(HalfCircleUpper, 0, 1), 2);
    Dots({DevicePt(HalfCircleLower)}, 2);
}

void SquareHalfDiagonals() {
    Select(ThinPen(DarkBlue));
    HalfDiagonals();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(CentreOnCE)}, 2);
    DiagonalPoints();
}

void DiagonalPointsOnCE() {
    DiagonalPointsToCE();
    DiagonalPoints();
}

// The red marks of the ellipse points on the trapezoid's diagonals, one
// design unit right and down.
void DiagonalEllipsePoints() {
    for (int i : {OnDiagonal1, OnDiagonal2, OnDiagonal3, OnDiagonal4}) Dot(DevicePt(i, 1, 1), 2);
}

void TrapezoidDiagonals() {
    Line(DevicePt(SquareBottom4), DevicePt(SquareTop5));
    Line(DevicePt(SquareBottom5), DevicePt(SquareTop4));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(OOnPlane)}, 2.5);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    DiagonalEllipsePoints();
    Text15_15Page6();
}

void DiagonalToD() {
    Line(ThinPen(DarkBlue), DevicePt(SquareBottom4), DevicePt(D));
    Select(ColorBrush(DarkBlue));
    Dots({DevicePt(D)});
    Labels(18, Times, Italic, {LabelNear(DevicePt(D), 6, 3, "D")});
    Text15_15Page7();
}

void PageCleared() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    CEToL();
    DiagonalPointsToCE();
    HalfDiagonals();
    DiagonalPoints();
    HalfCircleOnCE();
}

// The lines that carry the radius to the height 35 (the first radius's entries).
void FirstRadiusLines(bool erase) {
    if (erase) Select(ThinPen(White));
    Path({DevicePt(CentreOnCE), DeviceXY(HalfSquareSide, FirstRadius), DeviceXY(TopOnCE, FirstRadius), DevicePt(L)});
    if (erase) {
        Path({DevicePt(FirstRadius + ArcPoint), DeviceXY(TopOnCE, FirstRadius + ArcPoint),
              DevicePt(FirstRadius + Ellipse1)});
        Line(DevicePt(FirstRadius + Ellipse1), DevicePt(FirstRadius + Ellipse3));
        Line(DevicePt(FirstRadius + Ellipse2), DevicePt(FirstRadius + Ellipse4));
        Line(DevicePt(FirstRadius + Across5), DevicePt(FirstRadius + OnSide4));
        Line(DevicePt(FirstRadius + Across4), DevicePt(FirstRadius + OnSide5));
    }
}

void FurtherRadii() {
    ComputeFurtherRadius(FirstRadius, 35);
    ComputeFurtherRadius(SecondRadius, 140);
    CopyTableToDevice(0, 99);
    Select(ThinPen(DarkBlue));
    FirstRadiusLines(false);
}

void FirstRadiusCross() {
    Line(DevicePt(FirstRadius + Across5), DevicePt(FirstRadius + OnSide4));
    Line(DevicePt(FirstRadius + Across4), DevicePt(FirstRadius + OnSide5));
}

void FirstRadiusPoints() {
    Dots(ThinPen(Red), ColorBrush(Red),
         {DevicePt(FirstRadius + Ellipse2), DevicePt(FirstRadius + Ellipse1), DevicePt(FirstRadius + Ellipse3),
          DevicePt(FirstRadius + Ellipse4)},
         1.6);
}
void SecondRadiusPoints() {
    Dots(ThinPen(Red), ColorBrush(Red),
         {DevicePt(SecondRadius + Ellipse2), DevicePt(SecondRadius + Ellipse1), DevicePt(SecondRadius + Ellipse3),
          DevicePt(SecondRadius + Ellipse4)},
         1.6);
}

void FirstRadiusArcPoint() {
    Path({DevicePt(FirstRadius + ArcPoint), DeviceXY(TopOnCE, FirstRadius + ArcPoint),
          DevicePt(FirstRadius + Ellipse1)});
    Line(ThinPen(DarkGreen), DevicePt(FirstRadius + Ellipse1), DevicePt(FirstRadius + Ellipse3));
    Line(DevicePt(FirstRadius + Ellipse2), DevicePt(FirstRadius + Ellipse4));
    FirstRadiusPoints();
}

void FirstRadiusLinesDrawn() {
    Select(ColorBrush(White));
    FirstRadiusLines(true);
    FirstRadiusPoints();
}

void SideExtended() {
    const double x = HalfSquareX();
    Line({x, DevicePt(SecondRadius).y}, {x, DevicePt(TopOnCE).y});
}

void FirstRadiusEllipsePoints() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(DevicePt(CentreOnCE), {HalfSquareX(), DevicePt(SecondRadius).y});
    Select(ThinPen(DarkGreen));
    SideExtended();
}

void SecondRadiusToL() {
    Select(ThinPen(DarkBlue));
    Path({{HalfSquareX(), DevicePt(SecondRadius).y}, DeviceXY(TopOnCE, SecondRadius), DevicePt(L)});
}

void SecondRadiusCross() {
    Line(DevicePt(SecondRadius + Across5), DevicePt(SecondRadius + OnSide4));
    Line(DevicePt(SecondRadius + Across4), DevicePt(SecondRadius + OnSide5));
    Line(ThinPen(DarkGreen), DevicePt(SquareTop4), DevicePt(SecondRadius + OnSide4));
    Line(DevicePt(SquareTop5), DevicePt(SecondRadius + OnSide5));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(OOnPlane)}, 2.5);
}

void SecondRadiusArcPoint() {
    Select(ThinPen(DarkBlue));
    Path({DevicePt(SecondRadius + ArcPoint), DeviceXY(TopOnCE, SecondRadius + ArcPoint),
          DevicePt(SecondRadius + Ellipse1)});
    Line(ThinPen(DarkGreen), DevicePt(SecondRadius + Ellipse1), DevicePt(SecondRadius + Ellipse3));
    Line(DevicePt(SecondRadius + Ellipse2), DevicePt(SecondRadius + Ellipse4));
    SecondRadiusPoints();
}

void SecondRadiusWiped() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Path({DevicePt(CentreOnCE), {HalfSquareX(), DevicePt(SecondRadius).y}, {HalfSquareX(), DevicePt(TopOnCE).y}});
    Path({{HalfSquareX(), DevicePt(SecondRadius).y}, DeviceXY(TopOnCE, SecondRadius), DevicePt(L)});
    const int lines[][2] = {{SecondRadius + Across5, SecondRadius + OnSide4},
                            {SecondRadius + Across4, SecondRadius + OnSide5},
                            {SquareTop4, SecondRadius + OnSide4},
                            {SquareTop5, SecondRadius + OnSide5}};
    for (const auto& l : lines) Line(DevicePt(l[0]), DevicePt(l[1]));
    Path({DevicePt(SecondRadius + ArcPoint), DeviceXY(TopOnCE, SecondRadius + ArcPoint),
          DevicePt(SecondRadius + Ellipse1)});
    Line(DevicePt(SecondRadius + Ellipse1), DevicePt(SecondRadius + Ellipse3));
    Line(DevicePt(SecondRadius + Ellipse2), DevicePt(SecondRadius + Ellipse4));
    HalfCircleOnCE();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(CentreOnCE)}, 2);
    SecondRadiusPoints();
}

void EllipseThroughPoints() {
    Path(ThickPen(DarkBlue),
         {DevicePt(DiameterAt5), DevicePt(FirstRadius + Ellipse2), DevicePt(OnDiagonal1),
          DevicePt(SecondRadius + Ellipse2), DevicePt(DiameterTop), DevicePt(SecondRadius + Ellipse1),
          DevicePt(OnDiagonal2), DevicePt(FirstRadius + Ellipse1), DevicePt(DiameterAt4),
          DevicePt(FirstRadius + Ellipse3), DevicePt(OnDiagonal3), DevicePt(SecondRadius + Ellipse3),
          DevicePt(DiameterBottom), DevicePt(SecondRadius + Ellipse4), DevicePt(OnDiagonal4),
          DevicePt(FirstRadius + Ellipse4), DevicePt(DiameterAt5)});
    Select(ThinPen(Red));
    DiagonalEllipsePoints();
    Dots({DevicePt(FirstRadius + Ellipse2), DevicePt(FirstRadius + Ellipse1), DevicePt(FirstRadius + Ellipse3),
          DevicePt(FirstRadius + Ellipse4), DevicePt(SecondRadius + Ellipse2), DevicePt(SecondRadius + Ellipse1),
          DevicePt(SecondRadius + Ellipse3), DevicePt(SecondRadius + Ellipse4)},
         1.6);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(OOnPlane)}, 2.5);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(DiameterTop), DevicePt(DiameterBottom), DevicePt(DiameterAt4), DevicePt(DiameterAt5)}, 2);
}

const StepRoutine Steps[] = {GivenRectangle,
                             VerticalDiameter,
                             CentreCarriedOver,
                             VanishingLineToL1,
                             PrincipalDistanceSP,
                             SwingOfS,
                             FootLabelsCleared,
                             SwingWiped,
                             MeasuringPointN,
                             RadiusOnBase,
                             RadiusMarksToN,
                             DiameterRedrawn,
                             HorizontalDiameter,
                             RadiusLeader,
                             SquareHalfDiagonals,
                             DiagonalPointsOnCE,
                             CEToL,
                             TrapezoidDiagonals,
                             DiagonalToD,
                             PageCleared,
                             FurtherRadii,
                             FirstRadiusCross,
                             FirstRadiusArcPoint,
                             FirstRadiusLinesDrawn,
                             FirstRadiusEllipsePoints,
                             SecondRadiusToL,
                             SecondRadiusCross,
                             SecondRadiusArcPoint,
                             SecondRadiusWiped,
                             EllipseThroughPoints};

}  // namespace

void Illustration15_15() { RunStep(Steps); }
