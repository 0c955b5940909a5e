// Illustration 15.15: the perspective of a circle of radius r in a
// vertical plane, given by the perspective of the rectangle ABCE whose edge
// CE lies in the picture plane and whose horizontal edges run to L.  The
// centre and the vertical diameter are carried in parallel to the picture
// plane; the measuring point N of the plane's horizontals gives the
// horizontal diameter; the circumscribed square becomes a trapezoid, and a
// true-size half circle on CE gives the ellipse point by point through its
// radii.  Points in design units in the file's own table, computed at step 0
// and again at step 20.
#include "chapters/ch15/ch15_10.h"

#include <algorithm>
#include <cmath>

namespace {

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 100;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

constexpr Pen AxisDashDot = DashDotPen(Black);

constexpr double RadiusLabelHeight = 20;  // the radius r, Times italic
constexpr double MarkNumberHeight = 15;   // numbers of the marks, Times
constexpr double IndexHeight = 13;        // indices, Times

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
    d.Set(P1, 210, Y[BaseLeft]);
    d.Set(P, 210, Y[HorizonRight]);
    d.Set(Foot, 90, Y[BaseLeft]);
    d.Set(CentreHeight, X[Foot], Y[Foot] - 60);
    d.Set(TopHeight, X[Foot], Y[CentreHeight] - r);
    d.Set(O1, 0.7 * X[Foot] + 0.3 * X[P], 0.7 * Y[Foot] + 0.3 * Y[P]);
    d.Set(ORadiusBelow, X[O1], 0.7 * Y[CentreHeight] + 0.3 * Y[P]);
    d.Set(O, X[O1], 0.7 * Y[TopHeight] + 0.3 * Y[P]);
    d.Set(L, 310, Y[HorizonRight]);
    d.Set(E, 550, Y[BaseLeft]);
    Lerp(d, A, L, E, 0.5);
    d.Set(B, X[A], Y[HorizonRight] - 30);
    d.Set(C, FromL(B, X[E]));
    const double foot = d.Slope(L, E);  // the foot line E-L
    d.Meet(O1OnFoot, L, foot, O1, 0);
    d.Set(OOnPlane, X[O1OnFoot], Y[O]);
    const double rho = Y[ORadiusBelow] - Y[O];  // the given circle's radius as drawn
    d.Set(DiameterTop, X[O1OnFoot], Y[OOnPlane] - rho);
    d.Set(DiameterBottom, X[O1OnFoot], Y[OOnPlane] + rho);
    d.Set(L1, X[L], Y[BaseLeft]);
    d.Set(S, X[L], Y[L] + PrincipalDistance);
    SwingRadius = std::sqrt((X[L] - X[P]) * (X[L] - X[P]) + (Y[L] - Y[S]) * (Y[L] - Y[S]));
    d.Set(N, X[L] + SwingRadius, Y[L]);
    d.Meet(Mark1, N, (Y[O1] - Y[N]) / (X[OOnPlane] - X[N]), BaseLeft, 0);
    d.Set(Mark2, X[Mark1] - r, Y[BaseLeft]);
    d.Set(Mark3, X[Mark1] + r, Y[BaseLeft]);
    d.Meet(Mark4, L, foot, Mark2, d.Slope(Mark2, N));
    d.Meet(Mark5, L, foot, Mark3, d.Slope(Mark3, N));
    d.Set(SquareBottom4, FromL(DiameterBottom, X[Mark4]));
    d.Set(SquareBottom5, FromL(DiameterBottom, X[Mark5]));
    d.Set(BottomOnCE, FromL(DiameterBottom, X[E]));
    d.Set(SquareTop4, FromL(DiameterTop, X[Mark4]));
    d.Set(SquareTop5, FromL(DiameterTop, X[Mark5]));
    d.Set(TopOnCE, FromL(DiameterTop, X[E]));
    d.Set(DiameterAt4, FromL(OOnPlane, X[Mark4]));
    d.Set(DiameterAt5, FromL(OOnPlane, X[Mark5]));
    d.Set(CentreOnCE, FromL(OOnPlane, X[E]));
    X[HalfSquareSide] = X[CentreOnCE] + r;
    const Crossings halfCircleUpperCrossings = PointsAlong({X[CentreOnCE], Y[CentreOnCE]}, -1, r);
    d.Set(HalfCircleUpper, halfCircleUpperCrossings.b);
    const Crossings halfCircleLowerCrossings = PointsAlong({X[CentreOnCE], Y[CentreOnCE]}, 1, r);
    d.Set(HalfCircleLower, halfCircleLowerCrossings.b);
    const double diagonal1Slope = d.Slope(SquareBottom4, SquareTop5),
                 diagonal2Slope = d.Slope(SquareBottom5, SquareTop4);
    const Pt upper = {X[E], Y[HalfCircleUpper]}, lower = {X[E], Y[HalfCircleLower]};
    const double ku = Slope(d.Stored(L), upper), kl = Slope(d.Stored(L), lower);
    d.Meet(OnDiagonal1, L, ku, SquareBottom4, diagonal1Slope);
    d.Meet(OnDiagonal2, L, ku, SquareBottom5, diagonal2Slope);
    d.Meet(OnDiagonal3, L, kl, SquareBottom4, diagonal1Slope);
    d.Meet(OnDiagonal4, L, kl, SquareBottom5, diagonal2Slope);
    PointAtX(d, D, SquareBottom4, diagonal1Slope, X[L]);
    const double a = Radians(28);
    d.Set(RadiusLeaderStart, X[CentreOnCE] + r * std::cos(a), Y[CentreOnCE] + r * std::sin(a));
    d.Set(RadiusLeaderEnd, X[CentreOnCE] + (r + 30) * std::cos(a), Y[CentreOnCE] + (r + 30) * std::sin(a));
}

// The radius of the half circle on CE to the height h above its centre 6
// (CentreOnCE), carried into the plane: the entries from base on hold the
// height's y (Level), the radius's ends carried to the sides 4 and 5 of the
// trapezoid and across its centre, the half circle's point at that height,
// and the four ellipse points Ellipse1-Ellipse4 the radius gives.
void ComputeFurtherRadius(int base, double h) {
    const double r = Radius;
    Y[base] = Y[CentreOnCE] - h;
    const Pt onCE = {X[TopOnCE], Y[base]};
    d.Set(base + OnSide4, FromL(onCE, X[SquareBottom4]));
    d.Set(base + OnSide5, FromL(onCE, X[SquareBottom5]));
    const double k1 = d.Slope(OOnPlane, base + OnSide4), k2 = d.Slope(OOnPlane, base + OnSide5);
    PointAtX(d, base + Across5, OOnPlane, k1, X[SquareBottom5]);
    PointAtX(d, base + Across4, OOnPlane, k2, X[SquareBottom4]);
    const Crossings arcCrossings = PointsAlong({X[CentreOnCE], Y[CentreOnCE]},
                                               (Y[base] - Y[CentreOnCE]) / (X[HalfSquareSide] - X[CentreOnCE]), r);
    d.Set(base + ArcPoint, arcCrossings.b);
    const double kc = Slope(d.Stored(L), {X[TopOnCE], Y[base + ArcPoint]});
    d.Meet(base + Ellipse1, OOnPlane, k1, L, kc);
    d.Meet(base + Ellipse2, OOnPlane, k2, L, kc);
    PointAtX(d, base + Ellipse3, OOnPlane, k2, X[base + Ellipse1]);
    PointAtX(d, base + Ellipse4, OOnPlane, k1, X[base + Ellipse2]);
}

// ----------------------------------------------------------- figures
double HalfSquareX() { return MovedBy(d.At(HalfSquareSide), -0.5, 0).x; }

void HalfCircleOnCE() {
    Select(ThinPen(DarkBlue));
    const Pt centreOnCE = d.At(CentreOnCE);
    DrawEllipseArcBetweenSlopes(centreOnCE.x, centreOnCE.y, d.Length(Radius), d.Length(Radius), -UprightSlope,
                                UprightSlope, SecondToFirst);
}

// The swing of SL about L: the arc from the radial through (x3, y20)
// counterclockwise to the radial through the point at.
void Swing(Pt to) {
    const Pt l = d.At(L), from = d.XOfYOf(P, S);
    DrawArc(CurveBox::AboutDevice({l.x, l.y}, d.Length(SwingRadius), d.Length(SwingRadius)), {from.x, from.y},
            {to.x, to.y});
}

void GivenRectangle() {
    SetCaption("    15.15    Окружность  в  вертикальной  плоскости");
    ComputeConstruction();
    const double rho = Y[ORadiusBelow] - Y[O];
    Select(ThickPen(Black));
    Line(d.At(BaseLeft), d.XOfYOf(HorizonRight, BaseLeft));
    Line(d.XOfYOf(BaseLeft, HorizonRight), d.At(HorizonRight));
    Select(ThinPen(Black));
    Line(d.At(CentreHeight), MovedBy(d.At(CentreHeight), -30, 0));
    Line(d.At(TopHeight), MovedBy(d.At(TopHeight), -30, 0));
    Line(MovedBy(d.At(CentreHeight), -25, 0), MovedBy(d.XOfYOf(CentreHeight, TopHeight), -25, 0));
    Line(MovedBy(d.At(CentreHeight), -25, -30), MovedBy(d.At(CentreHeight), -45, -30));
    Select(ThickPen(DarkBlue));
    const Pt o = d.At(O);
    EllipseOutline({o.x, o.y}, d.Length(rho), d.Length(rho));
    d.Path(ThickPen(DarkBlue), {E, A, B, C, E});
    Select(ThickPen(Purple));
    Line(d.XOfYOf(O1, ORadiusBelow), MovedBy(d.XOfYOf(O1, O), 0, -rho));
    Select(LinkPen);
    Line(d.XOfYOf(P, HorizonRight), MovedBy(d.XOfYOf(P, HorizonRight), 0, 40));
    Line(d.XOfYOf(P, BaseLeft), MovedBy(d.XOfYOf(P, BaseLeft), 0, -30));
    d.Line(ThinPen(DarkBlue), Foot, P);
    const int lines[][2] = {{CentreHeight, P}, {TopHeight, P}, {TopHeight, Foot}, {ORadiusBelow, O1}, {A, L}, {B, L}};
    for (const auto& l : lines) d.Line(l[0], l[1]);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P1, P, L});
    Dot(d.XOfYOf(L, BaseLeft));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Foot, CentreHeight, TopHeight, O1, ORadiusBelow, O});
    SelectTextColour(BlackText);
    const Pt h = d.XOfYOf(BaseLeft, HorizonRight), l1 = d.XOfYOf(L, BaseLeft);
    d.Labels(18, Times, Italic,
             {{O, -18, -12, "O"},
              {CentreHeight, -40, -47, "r"},
              {BaseLeft, 10, 3, "k"},
              {P, 5, 3, "P"},
              {P1, -5, 4, "P"},
              {O1, 2, 3, "O"},
              {L, -5, -20, "L"},
              {A, -15, -5, "A"},
              {B, 5, 2, "B"},
              {C, -14, 6, "C"},
              {E, -7, 4, "E"}});
    Labels(18, Times, Italic, {LabelNear(h, 10, 3, "h"), LabelNear(l1, -12, 3, "L")});
    Labels(IndexHeight, Times, Regular, {LabelNear(d.At(P1), 5, 14, "1"), LabelNear(d.At(O1), 12, 13, "1")});
    Labels(IndexHeight, Times, Regular, {LabelNear(l1, -2, 13, "1")});
    Text15_15Page1();
}

void VerticalDiameter() {
    d.Line(ThickPen(Purple), DiameterTop, DiameterBottom);
    d.Path(ThinPen(DarkBlue), {O1, O1OnFoot, DiameterBottom});
    d.Line(O, OOnPlane);
    d.Line(ORadiusBelow, DiameterBottom);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1, O, DiameterBottom, DiameterTop, OOnPlane, O1OnFoot});
    d.Labels(18, Times, Italic, {{OOnPlane, -15, -17, "O"}, {O1OnFoot, -12, 3, "O"}});
    Labels(IndexHeight, Times, Regular, {LabelNear(d.At(O1OnFoot), -2, 13, "1")});
    Text15_15Page2();
}

void CentreCarriedOver() {
    d.Line(ThinPen(White), O, OOnPlane);
    d.Line(ORadiusBelow, DiameterBottom);
}

void VanishingLineToL1() {
    d.Line(ThinPen(DarkBlue), L, L1);
    Text15_15Page3();
}

void PrincipalDistanceSP() {
    d.Line(ThickPen(Red), L, S);
    d.Labels(18, Times, Italic, {{L, -22, 150, "SP"}});
}

void SwingOfS() {
    const Pt corner = d.XOfYOf(P, S);
    Select(LinkPen);
    Line(d.XOfYOf(P, BaseLeft), corner);
    Select(ThickPen(Red));
    Line(d.At(L), corner);
    Select(ThickPen(Black));
    Line(corner, d.At(S));
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {L});
    Dot(d.XOfYOf(P, BaseLeft));
    d.Labels(18, Times, Italic, {{L, -85, 150, "SL"}});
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
    Pt a = MovedBy(d.At(i), dx1, dy1), b = MovedBy(d.At(i), dx2, dy2);
    for (const LabelInk& l : labels) {
        const Pt off = MovedBy(d.At(i), l.ldx, l.ldy);
        const Pt at = {static_cast<double>(Trunc(off.x)), static_cast<double>(Trunc(off.y))};
        const PageFont font = LabelPageFont(l.h, Times, l.style);
        const InkSpan ink = TextInk(font, at.x, l.text);
        a = {std::min(a.x, ink.left - 1), std::min(a.y, at.y)};
        b = {std::max(b.x, ink.right + 1), std::max(b.y, at.y + font.height + 1)};
    }
    WhiteRectPx(Trunc(a.x), Trunc(a.y), Trunc(b.x), Trunc(b.y));
}

void FootLabelsCleared() {
    EraseLabels(O1OnFoot, -13, 4, 2, 25, {{-12, 3, 18, Italic, "O"}, {-2, 13, 13, Regular, "1"}});
    d.Line(ThinPen(White), O1, O1OnFoot);
    Select(ThinPen(DarkBlue));
    Line(d.At(O1), MovedBy(d.At(O1), 40, 0));
    Line(d.At(O1OnFoot), MovedBy(d.At(O1OnFoot), -40, 0));
    Select(ThinPen(Red));
    Swing(d.At(N));
    d.Line(ThickPen(Red), L, N);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1, O1OnFoot});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {L, N});
    d.Labels(18, Times, Italic, {{N, 2, -20, "N"}});
}

void SwingWiped() {
    Select(ThinPen(White));
    Swing(d.At(N));
    Select(ThinPen(Red));
    const Pt l = d.At(L);
    const Pt swing = d.Radii(SwingRadius, SwingRadius);
    Swing({l.x + swing.x * std::cos(Radians(60)), l.y + swing.y * std::sin(Radians(60))});
    DrawEllipseArcBetweenSlopes(l.x, l.y, d.Length(SwingRadius), d.Length(SwingRadius), std::tan(Radians(18)), 0,
                                SecondToFirst);
    Select(ThickPen(Black));
    Line(d.XOfYOf(BaseLeft, HorizonRight), d.At(HorizonRight));
    d.Dots(ThinPen(DarkBlue), NoBrush, {L, N});
    Dot(d.XOfYOf(P, BaseLeft));
    Dot(d.XOfYOf(P, HorizonRight));
    d.Labels(18, Times, Italic, {{O1OnFoot, 8, -12, "O"}});
    Labels(IndexHeight, Times, Regular, {LabelNear(d.At(O1OnFoot), 18, -2, "1")});
    Text15_15Page4();
}

void MeasuringPointN() {
    d.Line(ThinPen(Red), N, Mark1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {N});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1OnFoot, Mark1}, 2.5);
    Labels(MarkNumberHeight, Times, Regular, {LabelNear(d.At(Mark1), -2, 4, "1")});
}

void RadiusOnBase() {
    Select(ThinPen(DarkBlue));
    const Pt mark1 = d.At(Mark1);
    DrawEllipseArcBetweenSlopes(mark1.x, mark1.y, d.Length(Radius), d.Length(Radius), 0, 0, SecondToFirst);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Mark2, Mark3}, 2.5);
    Labels(MarkNumberHeight, Times, Regular, {LabelNear(d.At(Mark2), 5, 3, "2"), LabelNear(d.At(Mark3), -12, 3, "3")});
    Labels(RadiusLabelHeight, Times, Italic, {LabelNear(d.At(Mark3), -36, 35, "r")});
}

void RadiusMarksToN() {
    d.Line(ThinPen(Red), Mark2, N);
    d.Line(Mark3, N);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {N});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Mark2, Mark3, Mark4, Mark5}, 2.5);
    Labels(MarkNumberHeight, Times, Regular,
           {LabelNear(d.At(Mark4), -15, -5, "4"), LabelNear(d.At(Mark5), 9, -8, "5")});
}

void DiameterRedrawn() {
    d.Dots(ThinPen(White), ColorBrush(White), {DiameterTop, DiameterBottom});
    d.Line(ThickPen(Purple), DiameterTop, DiameterBottom);
    d.Path(ThickPen(DarkGreen), {SquareBottom4, SquareBottom5, SquareTop5, SquareTop4, SquareBottom4});
    d.Line(ThinPen(DarkBlue), Mark4, SquareBottom4);
    const int lines[][2] = {{Mark5, SquareBottom5},
                            {L, SquareBottom4},
                            {L, SquareTop4},
                            {SquareTop5, TopOnCE},
                            {SquareBottom5, BottomOnCE}};
    for (const auto& l : lines) d.Line(l[0], l[1]);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OOnPlane, Mark4, Mark5});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {DiameterTop, DiameterBottom}, 2);
}

void HorizontalDiameter() {
    EraseLabels(OOnPlane, -17, -20, -3, -2, {{-15, -17, 18, Italic, "O"}});
    d.Line(ThickPen(Purple), DiameterAt4, DiameterAt5);
    d.Line(ThinPen(DarkBlue), L, DiameterAt4);
    d.Line(DiameterAt5, CentreOnCE);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OOnPlane}, 2.5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {DiameterAt4, DiameterAt5}, 2);
}

void HalfSquare() {
    Select(ThinPen(DarkGreen));
    const double x = HalfSquareX();
    Path({d.XOfYOf(TopOnCE, TopOnCE), {x, d.At(TopOnCE).y}, {x, d.At(BottomOnCE).y}, d.XOfYOf(BottomOnCE, BottomOnCE)});
}

void RadiusLeader() {
    Select(ThinPen(Black));
    Path({d.At(RadiusLeaderStart), d.At(RadiusLeaderEnd), MovedBy(d.At(RadiusLeaderEnd), 20, 0)});
    Select(AxisDashDot);
    Line(d.At(CentreOnCE), MovedBy(d.XOfYOf(HalfSquareSide, CentreOnCE), 10, 0));
    HalfSquare();
    HalfCircleOnCE();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CentreOnCE}, 2);
    Labels(MarkNumberHeight, Times, Regular, {LabelNear(d.At(CentreOnCE), -10, -2, "6")});
    Labels(RadiusLabelHeight, Times, Italic, {LabelNear(d.At(RadiusLeaderEnd), 7, -18, "r")});
    Text15_15Page5();
}

// The lines of steps 14 to 16, the half diagonals of the half square
// carried to CE and on to L.
void HalfDiagonals() {
    Line(d.At(CentreOnCE), d.XOfYOf(HalfSquareSide, TopOnCE));
    Line(d.At(CentreOnCE), d.XOfYOf(HalfSquareSide, BottomOnCE));
}
void DiagonalPointsToCE() {
    Line(d.At(HalfCircleUpper), d.XOfYOf(TopOnCE, HalfCircleUpper));
    Line(d.At(HalfCircleLower), d.XOfYOf(TopOnCE, HalfCircleLower));
}
void CEToL() {
    Line(d.XOfYOf(TopOnCE, HalfCircleUpper), d.At(L));
    Line(d.XOfYOf(TopOnCE, HalfCircleLower), d.At(L));
}
void DiagonalPoints() {
    Dot(MovedBy(d.At(HalfCircleUpper), 0, 1), 2);
    d.Dots({HalfCircleLower}, 2);
}

void SquareHalfDiagonals() {
    Select(ThinPen(DarkBlue));
    HalfDiagonals();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CentreOnCE}, 2);
    DiagonalPoints();
}

void DiagonalPointsOnCE() {
    DiagonalPointsToCE();
    DiagonalPoints();
}

// The red marks of the ellipse points on the trapezoid's diagonals, one
// design unit right and down.
void DiagonalEllipsePoints() {
    for (int i : {OnDiagonal1, OnDiagonal2, OnDiagonal3, OnDiagonal4}) Dot(MovedBy(d.At(i), 1, 1), 2);
}

void TrapezoidDiagonals() {
    d.Line(SquareBottom4, SquareTop5);
    d.Line(SquareBottom5, SquareTop4);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OOnPlane}, 2.5);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    DiagonalEllipsePoints();
    Text15_15Page6();
}

void DiagonalToD() {
    d.Line(ThinPen(DarkBlue), SquareBottom4, D);
    Select(ColorBrush(DarkBlue));
    d.Dots({D});
    d.Labels(18, Times, Italic, {{D, 6, 3, "D"}});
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
    Path({d.At(CentreOnCE), d.XOfYOf(HalfSquareSide, FirstRadius), d.XOfYOf(TopOnCE, FirstRadius), d.At(L)});
    if (erase) {
        Path({d.At(FirstRadius + ArcPoint), d.XOfYOf(TopOnCE, FirstRadius + ArcPoint), d.At(FirstRadius + Ellipse1)});
        d.Line(FirstRadius + Ellipse1, FirstRadius + Ellipse3);
        d.Line(FirstRadius + Ellipse2, FirstRadius + Ellipse4);
        d.Line(FirstRadius + Across5, FirstRadius + OnSide4);
        d.Line(FirstRadius + Across4, FirstRadius + OnSide5);
    }
}

void FurtherRadii() {
    ComputeFurtherRadius(FirstRadius, 35);
    ComputeFurtherRadius(SecondRadius, 140);
    Select(ThinPen(DarkBlue));
    FirstRadiusLines(false);
}

void FirstRadiusCross() {
    d.Line(FirstRadius + Across5, FirstRadius + OnSide4);
    d.Line(FirstRadius + Across4, FirstRadius + OnSide5);
}

void FirstRadiusPoints() {
    d.Dots(ThinPen(Red), ColorBrush(Red),
           {FirstRadius + Ellipse2, FirstRadius + Ellipse1, FirstRadius + Ellipse3, FirstRadius + Ellipse4}, 1.6);
}
void SecondRadiusPoints() {
    d.Dots(ThinPen(Red), ColorBrush(Red),
           {SecondRadius + Ellipse2, SecondRadius + Ellipse1, SecondRadius + Ellipse3, SecondRadius + Ellipse4}, 1.6);
}

void FirstRadiusArcPoint() {
    Path({d.At(FirstRadius + ArcPoint), d.XOfYOf(TopOnCE, FirstRadius + ArcPoint), d.At(FirstRadius + Ellipse1)});
    d.Line(ThinPen(DarkGreen), FirstRadius + Ellipse1, FirstRadius + Ellipse3);
    d.Line(FirstRadius + Ellipse2, FirstRadius + Ellipse4);
    FirstRadiusPoints();
}

void FirstRadiusLinesDrawn() {
    Select(ColorBrush(White));
    FirstRadiusLines(true);
    FirstRadiusPoints();
}

void SideExtended() {
    const double x = HalfSquareX();
    Line({x, d.At(SecondRadius).y}, {x, d.At(TopOnCE).y});
}

void FirstRadiusEllipsePoints() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(d.At(CentreOnCE), {HalfSquareX(), d.At(SecondRadius).y});
    Select(ThinPen(DarkGreen));
    SideExtended();
}

void SecondRadiusToL() {
    Select(ThinPen(DarkBlue));
    Path({{HalfSquareX(), d.At(SecondRadius).y}, d.XOfYOf(TopOnCE, SecondRadius), d.At(L)});
}

void SecondRadiusCross() {
    d.Line(SecondRadius + Across5, SecondRadius + OnSide4);
    d.Line(SecondRadius + Across4, SecondRadius + OnSide5);
    d.Line(ThinPen(DarkGreen), SquareTop4, SecondRadius + OnSide4);
    d.Line(SquareTop5, SecondRadius + OnSide5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OOnPlane}, 2.5);
}

void SecondRadiusArcPoint() {
    Select(ThinPen(DarkBlue));
    Path({d.At(SecondRadius + ArcPoint), d.XOfYOf(TopOnCE, SecondRadius + ArcPoint), d.At(SecondRadius + Ellipse1)});
    d.Line(ThinPen(DarkGreen), SecondRadius + Ellipse1, SecondRadius + Ellipse3);
    d.Line(SecondRadius + Ellipse2, SecondRadius + Ellipse4);
    SecondRadiusPoints();
}

void SecondRadiusWiped() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    Path({d.At(CentreOnCE), {HalfSquareX(), d.At(SecondRadius).y}, {HalfSquareX(), d.At(TopOnCE).y}});
    Path({{HalfSquareX(), d.At(SecondRadius).y}, d.XOfYOf(TopOnCE, SecondRadius), d.At(L)});
    const int lines[][2] = {{SecondRadius + Across5, SecondRadius + OnSide4},
                            {SecondRadius + Across4, SecondRadius + OnSide5},
                            {SquareTop4, SecondRadius + OnSide4},
                            {SquareTop5, SecondRadius + OnSide5}};
    for (const auto& l : lines) d.Line(l[0], l[1]);
    Path({d.At(SecondRadius + ArcPoint), d.XOfYOf(TopOnCE, SecondRadius + ArcPoint), d.At(SecondRadius + Ellipse1)});
    d.Line(SecondRadius + Ellipse1, SecondRadius + Ellipse3);
    d.Line(SecondRadius + Ellipse2, SecondRadius + Ellipse4);
    HalfCircleOnCE();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CentreOnCE}, 2);
    SecondRadiusPoints();
}

void EllipseThroughPoints() {
    d.Path(ThickPen(DarkBlue), {DiameterAt5, FirstRadius + Ellipse2, OnDiagonal1, SecondRadius + Ellipse2, DiameterTop,
                                SecondRadius + Ellipse1, OnDiagonal2, FirstRadius + Ellipse1, DiameterAt4,
                                FirstRadius + Ellipse3, OnDiagonal3, SecondRadius + Ellipse3, DiameterBottom,
                                SecondRadius + Ellipse4, OnDiagonal4, FirstRadius + Ellipse4, DiameterAt5});
    Select(ThinPen(Red));
    DiagonalEllipsePoints();
    d.Dots({FirstRadius + Ellipse2, FirstRadius + Ellipse1, FirstRadius + Ellipse3, FirstRadius + Ellipse4,
            SecondRadius + Ellipse2, SecondRadius + Ellipse1, SecondRadius + Ellipse3, SecondRadius + Ellipse4},
           1.6);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OOnPlane}, 2.5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {DiameterTop, DiameterBottom, DiameterAt4, DiameterAt5}, 2);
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
