// Illustration 15.15: the perspective of a circle of radius r in a
// vertical plane, given by the perspective of the rectangle ABCE whose edge
// CE lies in the picture plane and whose horizontal edges run to L.  The
// centre and the vertical diameter are carried in parallel to the picture
// plane; the measuring point N of the plane's horizontals gives the
// horizontal diameter; the circumscribed square becomes a trapezoid, and a
// true-size half circle on CE gives the ellipse point by point through its
// radii.  Points in design units in the file's own table, computed when the
// item opens and again at FurtherRadii.
#include "chapters/ch15/ch15_10.h"

#include <algorithm>
#include <cmath>

namespace {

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
// circle's centre 6 on CE and the half square's side a radius beside it,
// its points on the half square's diagonals and the ellipse points on the
// trapezoid's diagonals, D, the leader of the letter r.  Each further
// radius has entries of its own (FurtherRadius, ComputeFurtherRadius).
// clang-format off
enum : int {
    BaseLeft, HorizonRight, P1, P, Foot, CentreHeight, TopHeight, O1, ORadiusBelow, O,
    L, E, A, B, C, O1OnFoot, OOnPlane, DiameterTop, DiameterBottom, L1, S, N,
    Mark1, Mark2, Mark3, Mark4, Mark5, SquareBottom4, SquareBottom5, SquareTop4, SquareTop5,
    BottomOnCE, TopOnCE, DiameterAt4, DiameterAt5, CentreOnCE, HalfSquareSide, HalfCircleUpper, HalfCircleLower,
    OnDiagonal1, OnDiagonal2, OnDiagonal3, OnDiagonal4, D,
    RadiusLeaderStart, RadiusLeaderEnd,
    FirstLevel, FirstOnSide4, FirstOnSide5, FirstAcross5, FirstAcross4, FirstArcPoint, FirstEllipse1, FirstEllipse2, FirstEllipse3, FirstEllipse4,
    SecondLevel, SecondOnSide4, SecondOnSide5, SecondAcross5, SecondAcross4, SecondArcPoint, SecondEllipse1, SecondEllipse2, SecondEllipse3, SecondEllipse4,
    PointCount
};
// clang-format on
// A further radius's entries: its height on CE (level), the radius's ends
// carried to the sides 4 and 5 of the trapezoid and across its centre, the
// half circle's point at that height, the four ellipse points it gives.
struct FurtherRadius {
    int level, onSide4, onSide5, across5, across4, arcPoint, ellipse1, ellipse2, ellipse3, ellipse4;
};
constexpr FurtherRadius FirstRadius = {FirstLevel,    FirstOnSide4,  FirstOnSide5,  FirstAcross5,  FirstAcross4,
                                       FirstArcPoint, FirstEllipse1, FirstEllipse2, FirstEllipse3, FirstEllipse4};
constexpr FurtherRadius SecondRadius = {SecondLevel,    SecondOnSide4,  SecondOnSide5,  SecondAcross5,  SecondAcross4,
                                        SecondArcPoint, SecondEllipse1, SecondEllipse2, SecondEllipse3, SecondEllipse4};

PointTable<PointCount> Points;
const View d(CentredMarks, Points, Projection::Plan);

constexpr double Radius = 68;
constexpr double PrincipalDistance = 255;
// The givens: k from BaseStart and h to HorizonEnd; P and P1 at x PX; the
// given circle of radius Radius whose centre stands CentreAbovePlane above the
// object plane over the foot at x FootX of k, carried toward P
// CarryToPShare of the way (its plan O1, the centre O and the point a
// radius below it); the plane's trace: L on h at x LX, E on k at x EX, A
// midway, B BAboveH above h over A.  The radius's leader leaves the half
// circle at LeaderDegrees, LeaderLength long.
constexpr Pt BaseStart = {20, 500}, HorizonEnd = {750, 200};
constexpr double PX = 210, FootX = 90, CentreAbovePlane = 60, CarryToPShare = 0.3;
constexpr double LX = 310, EX = 550, BAboveH = 30, LeaderDegrees = 28, LeaderLength = 30;
// The further radii of the half circle on CE reach FirstRadiusHeight and
// SecondRadiusHeight above its centre.
constexpr double FirstRadiusHeight = 35, SecondRadiusHeight = 140;

// The point of the line from L through p at the abscissa x.
Pt FromL(int p, double x) { return PointAtX(d.Stored(L), d.Slope(L, p), x); }
Pt FromL(Pt through, double x) { return PointAtX(d.Stored(L), Slope(d.Stored(L), through), x); }

// The radius of the swing of S about L: the distance from L to S taken
// across from P.
double SwingRadius() { return Distance(d.Stored(L), AtLevelOf(d, P, S)); }

void ComputeConstruction() {
    const double r = Radius;
    d.Set(BaseLeft, BaseStart);
    d.Set(HorizonRight, HorizonEnd);
    d.Set(P1, PX, Points[BaseLeft].y);
    d.Set(P, PX, Points[HorizonRight].y);
    d.Set(Foot, FootX, Points[BaseLeft].y);
    d.Set(CentreHeight, Points[Foot].x, Points[Foot].y - CentreAbovePlane);
    d.Set(TopHeight, Points[Foot].x, Points[CentreHeight].y - r);
    d.PointAt(O1, Foot, P, CarryToPShare);
    d.Set(ORadiusBelow, Points[O1].x, PointAt(d.Stored(CentreHeight), d.Stored(P), CarryToPShare).y);
    d.Set(O, Points[O1].x, PointAt(d.Stored(TopHeight), d.Stored(P), CarryToPShare).y);
    d.Set(L, LX, Points[HorizonRight].y);
    d.Set(E, EX, Points[BaseLeft].y);
    d.PointAt(A, L, E, 0.5);
    d.Set(B, Points[A].x, Points[HorizonRight].y - BAboveH);
    d.Set(C, FromL(B, Points[E].x));
    const double foot = d.Slope(L, E);  // the foot line E-L
    d.Meet(O1OnFoot, L, foot, O1, 0);
    d.Set(OOnPlane, Points[O1OnFoot].x, Points[O].y);
    const double rho = Points[ORadiusBelow].y - Points[O].y;  // the given circle's radius as drawn
    d.Set(DiameterTop, Points[O1OnFoot].x, Points[OOnPlane].y - rho);
    d.Set(DiameterBottom, Points[O1OnFoot].x, Points[OOnPlane].y + rho);
    d.Set(L1, Points[L].x, Points[BaseLeft].y);
    d.Set(S, Points[L].x, Points[L].y + PrincipalDistance);
    d.Set(N, Points[L].x + SwingRadius(), Points[L].y);
    d.Meet(Mark1, N, Slope(d.Stored(N), AtLevelOf(d, OOnPlane, O1)), BaseLeft, 0);
    d.Set(Mark2, Points[Mark1].x - r, Points[BaseLeft].y);
    d.Set(Mark3, Points[Mark1].x + r, Points[BaseLeft].y);
    d.Meet(Mark4, L, foot, Mark2, d.Slope(Mark2, N));
    d.Meet(Mark5, L, foot, Mark3, d.Slope(Mark3, N));
    d.Set(SquareBottom4, FromL(DiameterBottom, Points[Mark4].x));
    d.Set(SquareBottom5, FromL(DiameterBottom, Points[Mark5].x));
    d.Set(BottomOnCE, FromL(DiameterBottom, Points[E].x));
    d.Set(SquareTop4, FromL(DiameterTop, Points[Mark4].x));
    d.Set(SquareTop5, FromL(DiameterTop, Points[Mark5].x));
    d.Set(TopOnCE, FromL(DiameterTop, Points[E].x));
    d.Set(DiameterAt4, FromL(OOnPlane, Points[Mark4].x));
    d.Set(DiameterAt5, FromL(OOnPlane, Points[Mark5].x));
    d.Set(CentreOnCE, FromL(OOnPlane, Points[E].x));
    d.Set(HalfSquareSide, Points[CentreOnCE].x + r, Points[CentreOnCE].y);
    d.Set(HalfCircleUpper, PointsAlong(d.Stored(CentreOnCE), -1, r).b);
    d.Set(HalfCircleLower, PointsAlong(d.Stored(CentreOnCE), 1, r).b);
    const double diagonal1Slope = d.Slope(SquareBottom4, SquareTop5),
                 diagonal2Slope = d.Slope(SquareBottom5, SquareTop4);
    const Pt upper = {Points[E].x, Points[HalfCircleUpper].y}, lower = {Points[E].x, Points[HalfCircleLower].y};
    const double ku = Slope(d.Stored(L), upper), kl = Slope(d.Stored(L), lower);
    d.Meet(OnDiagonal1, L, ku, SquareBottom4, diagonal1Slope);
    d.Meet(OnDiagonal2, L, ku, SquareBottom5, diagonal2Slope);
    d.Meet(OnDiagonal3, L, kl, SquareBottom4, diagonal1Slope);
    d.Meet(OnDiagonal4, L, kl, SquareBottom5, diagonal2Slope);
    d.PointAtX(D, SquareBottom4, diagonal1Slope, Points[L].x);
    d.Set(RadiusLeaderStart, PointOnEllipse(d.Stored(CentreOnCE), r, r, LeaderDegrees));
    d.Set(RadiusLeaderEnd, PointOnEllipse(d.Stored(CentreOnCE), r + LeaderLength, r + LeaderLength, LeaderDegrees));
}

// The radius of the half circle on CE to the height h above its centre 6
// (CentreOnCE), carried into the plane: the radius's entries hold its
// height on CE (level), the radius's ends carried to the sides 4 and 5 of the
// trapezoid and across its centre, the half circle's point at that height,
// and the four ellipse points the radius gives.
void ComputeFurtherRadius(const FurtherRadius& radius, double h) {
    const double r = Radius;
    d.Set(radius.level, Points[TopOnCE].x, Points[CentreOnCE].y - h);
    const Pt onCE = d.Stored(radius.level);
    d.Set(radius.onSide4, FromL(onCE, Points[SquareBottom4].x));
    d.Set(radius.onSide5, FromL(onCE, Points[SquareBottom5].x));
    const double k1 = d.Slope(OOnPlane, radius.onSide4), k2 = d.Slope(OOnPlane, radius.onSide5);
    d.PointAtX(radius.across5, OOnPlane, k1, Points[SquareBottom5].x);
    d.PointAtX(radius.across4, OOnPlane, k2, Points[SquareBottom4].x);
    const Crossings arcCrossings = PointsAlong(
        d.Stored(CentreOnCE), Slope(d.Stored(CentreOnCE), AtLevelOf(d, HalfSquareSide, radius.level)), r);
    d.Set(radius.arcPoint, arcCrossings.b);
    const double kc = Slope(d.Stored(L), {Points[TopOnCE].x, Points[radius.arcPoint].y});
    d.Meet(radius.ellipse1, OOnPlane, k1, L, kc);
    d.Meet(radius.ellipse2, OOnPlane, k2, L, kc);
    d.PointAtX(radius.ellipse3, OOnPlane, k2, Points[radius.ellipse1].x);
    d.PointAtX(radius.ellipse4, OOnPlane, k1, Points[radius.ellipse2].x);
}

// ----------------------------------------------------------- figures
// The half square's far side at the level of entry i: half a design unit
// left of HalfSquareSide as drawn.
OffsetPoint HalfSquareAt(int i) { return {Pt{Points[HalfSquareSide].x, Points[i].y}, -0.5, 0}; }

void HalfCircleOnCE() {
    Select(ThinPen(DarkBlue));
    d.Arc(d.Stored(CentreOnCE), Radius, Radius, -UprightSlope, UprightSlope, SecondToFirst);
}

// The swing of SL about L: the arc from the radial through the corner
// below P at the level of S counterclockwise to the radial through `to`.
void Swing(OffsetPoint to) { d.Arc(d.Stored(L), SwingRadius(), SwingRadius(), {AtLevelOf(d, P, S), 0, 0}, to); }

void GivenRectangle() {
    SetCaption("    15.15    Окружность  в  вертикальной  плоскости");
    ComputeConstruction();
    const double rho = Points[ORadiusBelow].y - Points[O].y;
    Select(ThickPen(Black));
    d.Line(d.Stored(BaseLeft), AtLevelOf(d, HorizonRight, BaseLeft));
    d.Line(AtLevelOf(d, BaseLeft, HorizonRight), d.Stored(HorizonRight));
    Select(ThinPen(Black));
    d.Line({CentreHeight, 0, 0}, {CentreHeight, -30, 0});
    d.Line({TopHeight, 0, 0}, {TopHeight, -30, 0});
    d.Line({CentreHeight, -25, 0}, {AtLevelOf(d, CentreHeight, TopHeight), -25, 0});
    d.Line({CentreHeight, -25, -30}, {CentreHeight, -45, -30});
    Select(ThickPen(DarkBlue));
    d.Ellipse(d.Stored(O), rho, rho);
    d.Path(ThickPen(DarkBlue), {E, A, B, C, E});
    d.Line(ThickPen(Purple), {AtLevelOf(d, O1, ORadiusBelow), 0, 0}, {AtLevelOf(d, O1, O), 0, -rho});
    Select(LinkPen);
    d.Line({AtLevelOf(d, P, HorizonRight), 0, 0}, {AtLevelOf(d, P, HorizonRight), 0, 40});
    d.Line({AtLevelOf(d, P, BaseLeft), 0, 0}, {AtLevelOf(d, P, BaseLeft), 0, -30});
    d.Line(ThinPen(DarkBlue), Foot, P);
    const int lines[][2] = {{CentreHeight, P}, {TopHeight, P}, {TopHeight, Foot}, {ORadiusBelow, O1}, {A, L}, {B, L}};
    for (const auto& l : lines) d.Line(l[0], l[1]);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P1, P, L});
    d.Dot(AtLevelOf(d, L, BaseLeft));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Foot, CentreHeight, TopHeight, O1, ORadiusBelow, O});
    SelectTextColour(BlackText);
    const Pt h = AtLevelOf(d, BaseLeft, HorizonRight), l1 = AtLevelOf(d, L, BaseLeft);  // h's end, L1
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
    d.Labels(18, Times, Italic, {{h, 10, 3, "h"}, {l1, -12, 3, "L"}});
    d.Labels(IndexHeight, Times, Regular, {{P1, 5, 14, "1"}, {O1, 12, 13, "1"}});
    d.Labels(IndexHeight, Times, Regular, {{l1, -2, 13, "1"}});
    Text15_15Page1();
}

void VerticalDiameter() {
    d.Line(ThickPen(Purple), DiameterTop, DiameterBottom);
    d.Path(ThinPen(DarkBlue), {O1, O1OnFoot, DiameterBottom});
    d.Line(O, OOnPlane);
    d.Line(ORadiusBelow, DiameterBottom);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1, O, DiameterBottom, DiameterTop, OOnPlane, O1OnFoot});
    d.Labels(18, Times, Italic, {{OOnPlane, -15, -17, "O"}, {O1OnFoot, -12, 3, "O"}});
    d.Labels(IndexHeight, Times, Regular, {{O1OnFoot, -2, 13, "1"}});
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
    const Pt corner = AtLevelOf(d, P, S);
    d.Line(LinkPen, AtLevelOf(d, P, BaseLeft), corner);
    d.Line(ThickPen(Red), d.Stored(L), corner);
    d.Line(ThickPen(Black), corner, d.Stored(S));
    d.Dot(L, DarkBlue);
    d.Dot(AtLevelOf(d, P, BaseLeft));
    d.Labels(18, Times, Italic, {{L, -85, 150, "SL"}});
}


void FootLabelsCleared() {
    d.WhiteBox(O1OnFoot, {-13, 4, 2, 25}, {{-12, 3, 18, Italic, "O"}, {-2, 13, 13, Regular, "1"}});
    d.Line(ThinPen(White), O1, O1OnFoot);
    Select(ThinPen(DarkBlue));
    d.Line({O1, 0, 0}, {O1, 40, 0});
    d.Line({O1OnFoot, 0, 0}, {O1OnFoot, -40, 0});
    Select(ThinPen(Red));
    Swing({N, 0, 0});
    d.Line(ThickPen(Red), L, N);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1, O1OnFoot});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {L, N});
    d.Labels(18, Times, Italic, {{N, 2, -20, "N"}});
}

void SwingWiped() {
    Select(ThinPen(White));
    Swing({N, 0, 0});
    Select(ThinPen(Red));
    Swing({L, SwingRadius() * std::cos(Radians(60)), SwingRadius() * std::sin(Radians(60))});
    d.Arc(d.Stored(L), SwingRadius(), SwingRadius(), std::tan(Radians(18)), 0, SecondToFirst);
    d.Line(ThickPen(Black), AtLevelOf(d, BaseLeft, HorizonRight), d.Stored(HorizonRight));
    d.Dots(ThinPen(DarkBlue), NoBrush, {L, N});
    d.Dot(AtLevelOf(d, P, BaseLeft));
    d.Dot(AtLevelOf(d, P, HorizonRight));
    d.Labels(18, Times, Italic, {{O1OnFoot, 8, -12, "O"}});
    d.Labels(IndexHeight, Times, Regular, {{O1OnFoot, 18, -2, "1"}});
    Text15_15Page4();
}

void MeasuringPointN() {
    d.Line(ThinPen(Red), N, Mark1);
    d.Dot(N, DarkBlue);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1OnFoot, Mark1}, 2.5);
    d.Labels(MarkNumberHeight, Times, Regular, {{Mark1, -2, 4, "1"}});
}

void RadiusOnBase() {
    Select(ThinPen(DarkBlue));
    d.Arc(d.Stored(Mark1), Radius, Radius, 0, 0, SecondToFirst);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Mark2, Mark3}, 2.5);
    d.Labels(MarkNumberHeight, Times, Regular, {{Mark2, 5, 3, "2"}, {Mark3, -12, 3, "3"}});
    d.Labels(RadiusLabelHeight, Times, Italic, {{Mark3, -36, 35, "r"}});
}

void RadiusMarksToN() {
    d.Line(ThinPen(Red), Mark2, N);
    d.Line(Mark3, N);
    d.Dot(N, DarkBlue);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Mark2, Mark3, Mark4, Mark5}, 2.5);
    d.Labels(MarkNumberHeight, Times, Regular, {{Mark4, -15, -5, "4"}, {Mark5, 9, -8, "5"}});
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
    d.WhiteBox(OOnPlane, {-17, -20, -3, -2}, {{-15, -17, 18, Italic, "O"}});
    d.Line(ThickPen(Purple), DiameterAt4, DiameterAt5);
    d.Line(ThinPen(DarkBlue), L, DiameterAt4);
    d.Line(DiameterAt5, CentreOnCE);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OOnPlane}, 2.5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {DiameterAt4, DiameterAt5}, 2);
}

void HalfSquare() {
    d.Path(ThinPen(DarkGreen), {{TopOnCE, 0, 0}, HalfSquareAt(TopOnCE), HalfSquareAt(BottomOnCE), {BottomOnCE, 0, 0}});
}

void RadiusLeader() {
    d.Path(ThinPen(Black), {{RadiusLeaderStart, 0, 0}, {RadiusLeaderEnd, 0, 0}, {RadiusLeaderEnd, 20, 0}});
    Select(AxisDashDot);
    d.Line({CentreOnCE, 0, 0}, {AtLevelOf(d, HalfSquareSide, CentreOnCE), 10, 0});
    HalfSquare();
    HalfCircleOnCE();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CentreOnCE}, 2);
    d.Labels(MarkNumberHeight, Times, Regular, {{CentreOnCE, -10, -2, "6"}});
    d.Labels(RadiusLabelHeight, Times, Italic, {{RadiusLeaderEnd, 7, -18, "r"}});
    Text15_15Page5();
}

// The lines of the steps from SquareHalfDiagonals to CEToL, the half
// diagonals of the half square
// carried to CE and on to L.
void HalfDiagonals() {
    d.Line(d.Stored(CentreOnCE), AtLevelOf(d, HalfSquareSide, TopOnCE));
    d.Line(d.Stored(CentreOnCE), AtLevelOf(d, HalfSquareSide, BottomOnCE));
}
void DiagonalPointsToCE() {
    d.Line(d.Stored(HalfCircleUpper), AtLevelOf(d, TopOnCE, HalfCircleUpper));
    d.Line(d.Stored(HalfCircleLower), AtLevelOf(d, TopOnCE, HalfCircleLower));
}
void CEToL() {
    d.Line(AtLevelOf(d, TopOnCE, HalfCircleUpper), d.Stored(L));
    d.Line(AtLevelOf(d, TopOnCE, HalfCircleLower), d.Stored(L));
}
void DiagonalPoints() {
    d.Dot({HalfCircleUpper, 0, 1}, 2);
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
    for (int i : {OnDiagonal1, OnDiagonal2, OnDiagonal3, OnDiagonal4}) d.Dot({i, 1, 1}, 2);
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
    d.Path({d.Stored(CentreOnCE), AtLevelOf(d, HalfSquareSide, FirstRadius.level),
            AtLevelOf(d, TopOnCE, FirstRadius.level), d.Stored(L)});
    if (erase) {
        d.Path({d.Stored(FirstRadius.arcPoint), AtLevelOf(d, TopOnCE, FirstRadius.arcPoint),
                d.Stored(FirstRadius.ellipse1)});
        d.Line(FirstRadius.ellipse1, FirstRadius.ellipse3);
        d.Line(FirstRadius.ellipse2, FirstRadius.ellipse4);
        d.Line(FirstRadius.across5, FirstRadius.onSide4);
        d.Line(FirstRadius.across4, FirstRadius.onSide5);
    }
}

void FurtherRadii() {
    ComputeFurtherRadius(FirstRadius, FirstRadiusHeight);
    ComputeFurtherRadius(SecondRadius, SecondRadiusHeight);
    Select(ThinPen(DarkBlue));
    FirstRadiusLines(false);
}

void FirstRadiusCross() {
    d.Line(FirstRadius.across5, FirstRadius.onSide4);
    d.Line(FirstRadius.across4, FirstRadius.onSide5);
}

void FirstRadiusPoints() {
    d.Dots(ThinPen(Red), ColorBrush(Red),
           {FirstRadius.ellipse2, FirstRadius.ellipse1, FirstRadius.ellipse3, FirstRadius.ellipse4}, 1.6);
}
void SecondRadiusPoints() {
    d.Dots(ThinPen(Red), ColorBrush(Red),
           {SecondRadius.ellipse2, SecondRadius.ellipse1, SecondRadius.ellipse3, SecondRadius.ellipse4}, 1.6);
}

void FirstRadiusArcPoint() {
    d.Path(
        {d.Stored(FirstRadius.arcPoint), AtLevelOf(d, TopOnCE, FirstRadius.arcPoint), d.Stored(FirstRadius.ellipse1)});
    d.Line(ThinPen(DarkGreen), FirstRadius.ellipse1, FirstRadius.ellipse3);
    d.Line(FirstRadius.ellipse2, FirstRadius.ellipse4);
    FirstRadiusPoints();
}

void FirstRadiusLinesDrawn() {
    Select(ColorBrush(White));
    FirstRadiusLines(true);
    FirstRadiusPoints();
}

void SideExtended() { d.Line(HalfSquareAt(SecondRadius.level), HalfSquareAt(TopOnCE)); }

void FirstRadiusEllipsePoints() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Line({CentreOnCE, 0, 0}, HalfSquareAt(SecondRadius.level));
    Select(ThinPen(DarkGreen));
    SideExtended();
}

void SecondRadiusToL() {
    d.Path(ThinPen(DarkBlue),
           {HalfSquareAt(SecondRadius.level), {AtLevelOf(d, TopOnCE, SecondRadius.level), 0, 0}, {L, 0, 0}});
}

void SecondRadiusCross() {
    d.Line(SecondRadius.across5, SecondRadius.onSide4);
    d.Line(SecondRadius.across4, SecondRadius.onSide5);
    d.Line(ThinPen(DarkGreen), SquareTop4, SecondRadius.onSide4);
    d.Line(SquareTop5, SecondRadius.onSide5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OOnPlane}, 2.5);
}

void SecondRadiusArcPoint() {
    Select(ThinPen(DarkBlue));
    d.Path({d.Stored(SecondRadius.arcPoint), AtLevelOf(d, TopOnCE, SecondRadius.arcPoint),
            d.Stored(SecondRadius.ellipse1)});
    d.Line(ThinPen(DarkGreen), SecondRadius.ellipse1, SecondRadius.ellipse3);
    d.Line(SecondRadius.ellipse2, SecondRadius.ellipse4);
    SecondRadiusPoints();
}

void SecondRadiusWiped() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Path({{CentreOnCE, 0, 0}, HalfSquareAt(SecondRadius.level), HalfSquareAt(TopOnCE)});
    d.Path({HalfSquareAt(SecondRadius.level), {AtLevelOf(d, TopOnCE, SecondRadius.level), 0, 0}, {L, 0, 0}});
    const int lines[][2] = {{SecondRadius.across5, SecondRadius.onSide4},
                            {SecondRadius.across4, SecondRadius.onSide5},
                            {SquareTop4, SecondRadius.onSide4},
                            {SquareTop5, SecondRadius.onSide5}};
    for (const auto& l : lines) d.Line(l[0], l[1]);
    d.Path({d.Stored(SecondRadius.arcPoint), AtLevelOf(d, TopOnCE, SecondRadius.arcPoint),
            d.Stored(SecondRadius.ellipse1)});
    d.Line(SecondRadius.ellipse1, SecondRadius.ellipse3);
    d.Line(SecondRadius.ellipse2, SecondRadius.ellipse4);
    HalfCircleOnCE();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {CentreOnCE}, 2);
    SecondRadiusPoints();
}

void EllipseThroughPoints() {
    d.Path(ThickPen(DarkBlue),
           {DiameterAt5, FirstRadius.ellipse2, OnDiagonal1, SecondRadius.ellipse2, DiameterTop, SecondRadius.ellipse1,
            OnDiagonal2, FirstRadius.ellipse1, DiameterAt4, FirstRadius.ellipse3, OnDiagonal3, SecondRadius.ellipse3,
            DiameterBottom, SecondRadius.ellipse4, OnDiagonal4, FirstRadius.ellipse4, DiameterAt5});
    Select(ThinPen(Red));
    DiagonalEllipsePoints();
    d.Dots({FirstRadius.ellipse2, FirstRadius.ellipse1, FirstRadius.ellipse3, FirstRadius.ellipse4,
            SecondRadius.ellipse2, SecondRadius.ellipse1, SecondRadius.ellipse3, SecondRadius.ellipse4},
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
