// Illustration 2.17, steps 22-39: cylinders.  An upright cylinder in three
// views beside a shaded picture of it, and a point A of its surface found
// through the generator through A (steps 22-28); a cylinder whose axis is
// an inclined frontal line, with a visible point A and a point B on its
// hidden lower half (steps 29-39).
#include "chapters/ch02/illustration2_17.h"

#include <cmath>

namespace ill2_17 {

// ------------------------------------------------------------ upright
namespace {

// The point table.  The upright cylinder keeps design values (not device
// pixels) there: the base's centre in both views, the top's z with the x
// of the profile view's axis, A'' with the y of A' in front, and the y of
// A' behind.
namespace UprightScene {
enum : int { BaseCentre, Top, A, ABack };
}
// The inclined cylinder: the corners of its front view (the lower base
// from Corner1 to Corner2, the upper from Corner3 to Corner4), the bases'
// centres (tx, tz the front view, ty the top view), and A'' and B'' with
// the lower and upper ends of their generators; the ends' ys are the plans
// of the generator's lower end in front (OnLowerBase) and behind
// (OnUpperBase).
namespace InclinedScene {
// clang-format off
enum : int { Corner1 = 10, Corner2, Corner3, Corner4, LowerCentre, UpperCentre, A = 20, AOnLowerBase, AOnUpperBase,
             B = 30, BOnLowerBase, BOnUpperBase };
// clang-format on
}  // namespace InclinedScene

// A on the upright cylinder, design values: x 65, front y 160, depth
// ADepth in front of and behind the axis (step 24).
double ADepth;
// The inclined cylinder: the slope of its axis's front view and the
// semi-axes of its bases' plans (device pixels), set with it.
double AxisSlope, BaseAxisX, BaseAxisY;

}  // namespace

double AFront() { return 377 + ADepth; }
double ABehind() { return 377 - ADepth; }

void UprightCylinder() {
    using namespace UprightScene;
    ClearScreen();
    OriginY = 280 * (double)ScaleY;
    tx[BaseCentre] = 110;
    ty[BaseCentre] = 377;
    tz[BaseCentre] = 250;
    tz[Top] = 50;
    tx[Top] = 304;
    Select(OutlinePen);
    Select(ColorBrush(White));
    EllipseOutline({Sx(110), Sy(377)}, Sx(77), Sy(77));
    DrawRectangle(DevX(33), DevY(250), DevX(187), DevY(50));
    DrawRectangle(DevX(227), DevY(250), DevX(381), DevY(50));
    SegmentInDesignUnits(CentrePen, 23, 377, 197, 377);
    SegmentInDesignUnits(CentrePen, 110, 290, 110, 464);
    SegmentInDesignUnits(CentrePen, 110, 260, 110, 40);
    SegmentInDesignUnits(CentrePen, 304, 260, 304, 40);
    ShadeLitDisk(DevX(650), DevY(140), DevX(58.5), DevY(190), 1, 1, 245, 255, 255);
    Text2_17Page5();
}

void FrontOfAOnCylinder() {
    using namespace UprightScene;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(DevX(375), DevY(268), ScreenWidth, ScreenHeight);
    tx[A] = 65;
    tz[A] = 160;
    Dots(ThinPen(Red), ColorBrush(Red), {{Sx(65), Sy(160)}});
    LabelsIn(BlackText, 20, Times, Italic, {{Sx(65), Sy(160), 6, -22, "A''"}});
    Text2_17Page6(0);
}

void GeneratorThroughAPage() {
    using namespace UprightScene;
    ADepth = std::sqrt(77.0 * 77.0 - 45.0 * 45.0);
    ty[A] = AFront();
    ty[ABack] = ABehind();
    SegmentInDesignUnits(OutlinePen, 65, 50, 65, 250);
    Dots(ThinPen(Red), ColorBrush(Red), {{Sx(65), Sy(160)}});
    Text2_17Page6(1);
}

void PlansOfA() {
    SegmentInDesignUnits(ThickLinkPen, 65, 250, 65, AFront());
    Dots(ThinPen(Red), ColorBrush(Red), {{Sx(65), Sy(AFront())}, {Sx(65), Sy(ABehind())}});
    Line(BarPen, Sx(46), Sy(ABehind() - 16), Sx(60), Sy(ABehind() - 16));
    LabelsIn(BlackText, 20, Times, Italic,
             {{Sx(65), Sy(AFront()), -20, 2, "A'"}, {Sx(65), Sy(ABehind()), -20, -15, "A'"}});
}

void ProfileLink() {
    Path(ThickLinkPen, {{Sx(197), Sy(377)}, {Sx(304), Sy(377)}, PixelPt(DevX(304), DevY(260))});
    SegmentInDesignUnits(ConstantPen, 227, 300, 381, 454);
}

void ProfileLinksOfA() {
    const double back = 304 - ADepth, front = 304 + ADepth;
    Path(ThickLinkPen, {{Sx(65), Sy(ABehind())}, {Sx(back), Sy(ABehind())}, PixelPt(DevX(back), DevY(250))});
    Path({{Sx(65), Sy(AFront())}, {Sx(front), Sy(AFront())}, PixelPt(DevX(front), DevY(250))});
    SegmentInDesignUnits(OutlinePen, back, 250, back, 50);
    SegmentInDesignUnits(OutlinePen, front, 250, front, 50);
    Dots(ThinPen(Red), ColorBrush(Red), {{Sx(65), Sy(AFront())}, {Sx(65), Sy(ABehind())}});
    Text2_17Page6(2);
}

void ProfilesOfA() {
    const double back = 304 - ADepth, front = 304 + ADepth;
    SegmentInDesignUnits(ThickLinkPen, 65, 160, front, 160);
    Dots(ThinPen(Red), ColorBrush(Red), {{Sx(65), Sy(160)}, {Sx(back), Sy(160)}, {Sx(front), Sy(160)}});
    Line(BarPen, Sx(back + 6), Sy(137), Sx(back + 29), Sy(137));
    LabelsIn(BlackText, 20, Times, Italic,
             {{Sx(front), Sy(160), -26, -22, "A'''"}, {Sx(back), Sy(160), 6, -22, "A'''"}});
}

// ------------------------------------------------------------ inclined

// The top view of the point of the lower base at device x: in front
// (sign +1) or behind (-1).
double LowerBaseY(double x, int sign) {
    using namespace InclinedScene;
    const double d = x - tx[LowerCentre];
    return ty[LowerCentre] + sign * BaseAxisY * std::sqrt(BaseAxisX * BaseAxisX - d * d) / BaseAxisX;
}

// The generator through entry p: its ends on the lower and upper base.
void CylinderGenerator(int p, int lower, int upper) {
    using namespace InclinedScene;
    const Pt lowerFront = IntersectLines({tx[p], tz[p]}, -1 / AxisSlope, {tx[Corner1], tz[Corner1]}, AxisSlope);
    tx[lower] = lowerFront.x;
    tz[lower] = lowerFront.y;
    const Pt upperFront = IntersectLines({tx[p], tz[p]}, -1 / AxisSlope, {tx[Corner3], tz[Corner3]}, AxisSlope);
    tx[upper] = upperFront.x;
    tz[upper] = upperFront.y;
}

void InclinedSetUp() {
    using namespace InclinedScene;
    ClearScreen();
    OriginY = 310 * (double)ScaleY;
    tx[Corner1] = Sx(60);
    tz[Corner1] = Sy(190);
    tx[Corner2] = Sx(160);
    tz[Corner2] = Sy(310);
    AxisSlope = (tz[Corner2] - tz[Corner1]) / (tx[Corner2] - tx[Corner1]);
    tx[Corner3] = tx[Corner2] + Sx(210);
    tz[Corner3] = tz[Corner2] - Sx(210) / AxisSlope;
    const Pt corner4Front = IntersectLines({tx[Corner1], tz[Corner1]}, -1 / AxisSlope, {tx[Corner3], tz[Corner3]},
                                           AxisSlope);
    tx[Corner4] = corner4Front.x;
    tz[Corner4] = corner4Front.y;
    tx[LowerCentre] = (tx[Corner1] + tx[Corner2]) / 2;
    tz[LowerCentre] = (tz[Corner1] + tz[Corner2]) / 2;
    tx[UpperCentre] = (tx[Corner3] + tx[Corner4]) / 2;
    tz[UpperCentre] = (tz[Corner3] + tz[Corner4]) / 2;
    BaseAxisX = tx[LowerCentre] - tx[Corner1];
    BaseAxisY = 0.5 * std::sqrt(100.0 * 100.0 + 120.0 * 120.0) * (double)ScaleY;
    ty[LowerCentre] = ty[UpperCentre] = OriginY + BaseAxisY + Sy(70);

    Path(OutlinePen, {{tx[Corner1], tz[Corner1]},
                      {tx[Corner2], tz[Corner2]},
                      {tx[Corner3], tz[Corner3]},
                      {tx[Corner4], tz[Corner4]},
                      {tx[Corner1], tz[Corner1]}});
    DrawEllipseArcBetweenSlopes(tx[LowerCentre], ty[LowerCentre], BaseAxisX, BaseAxisY, -UprightSlope, UprightSlope,
                                FirstToSecond);
    EllipseOutline({tx[UpperCentre], ty[UpperCentre]}, BaseAxisX, BaseAxisY);
    DrawLine(tx[LowerCentre], ty[LowerCentre] - BaseAxisY, tx[UpperCentre], ty[LowerCentre] - BaseAxisY);
    DrawLine(tx[LowerCentre], ty[LowerCentre] + BaseAxisY, tx[UpperCentre], ty[LowerCentre] + BaseAxisY);
    Select(HiddenPen);
    DrawEllipseArcBetweenSlopes(tx[LowerCentre], ty[LowerCentre], BaseAxisX, BaseAxisY, -UprightSlope, UprightSlope,
                                SecondToFirst);
    Line(CentrePen, tx[Corner1] - Sx(10), ty[LowerCentre], tx[Corner3] + Sx(10), ty[LowerCentre]);
    Line(CentrePen, tx[LowerCentre] - Sx(10), tz[LowerCentre] + Sx(10) / AxisSlope, tx[UpperCentre] + Sx(10),
         tz[UpperCentre] - Sx(10) / AxisSlope);
    for (int k : {LowerCentre, UpperCentre})
        Line(CentrePen, tx[k], ty[k] - BaseAxisY - Sy(10), tx[k], ty[k] + BaseAxisY);
    Text2_17Page7();
}

void FrontOfAOnInclinedCylinder() {
    using namespace InclinedScene;
    tx[A] = Sx(180);
    tz[A] = Sy(135);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[A], tz[A]}});
    LabelsIn(BlackText, 20, Times, Italic, {{tx[A], tz[A], -6, -25, "A''"}});
}

void GeneratorThroughAInFront() {
    using namespace InclinedScene;
    CylinderGenerator(A, AOnLowerBase, AOnUpperBase);
    Line(OutlinePen, tx[AOnLowerBase], tz[AOnLowerBase], tx[AOnUpperBase], tz[AOnUpperBase]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[A], tz[A]}});
}

void GeneratorEndsInPlan() {
    using namespace InclinedScene;
    ty[AOnLowerBase] = LowerBaseY(tx[AOnLowerBase], 1);
    ty[AOnUpperBase] = LowerBaseY(tx[AOnLowerBase], -1);
    Select(ThickLinkPen);
    TwoViewLink(AOnLowerBase);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{tx[AOnLowerBase], tz[AOnLowerBase]},
          {tx[AOnLowerBase], ty[AOnLowerBase]},
          {tx[AOnLowerBase], ty[AOnUpperBase]}});
    Line(BarPen, tx[AOnLowerBase] - Sx(17), ty[AOnUpperBase] - Sy(18), tx[AOnLowerBase] - Sx(5),
         ty[AOnUpperBase] - Sy(18));
    LabelsIn(BlackText, 16, Times, Regular,
             {{tx[AOnLowerBase], tz[AOnLowerBase], -4, -22, "1''"},
              {tx[AOnLowerBase], ty[AOnLowerBase], -5, 6, "1'"},
              {tx[AOnLowerBase], ty[AOnUpperBase], -16, -17, "1'"}});
}

void GeneratorsInPlan() {
    using namespace InclinedScene;
    Line(OutlinePen, tx[AOnLowerBase], ty[AOnLowerBase], tx[AOnUpperBase], ty[AOnLowerBase]);
    Line(OutlinePen, tx[AOnLowerBase], ty[AOnUpperBase], tx[AOnUpperBase], ty[AOnUpperBase]);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{tx[AOnLowerBase], ty[AOnLowerBase]}, {tx[AOnLowerBase], ty[AOnUpperBase]}});
}

void PlansOfAOnInclinedCylinder() {
    using namespace InclinedScene;
    Line(ThickLinkPen, tx[A], tz[A], tx[A], ty[AOnLowerBase]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[A], tz[A]}, {tx[A], ty[AOnLowerBase]}, {tx[A], ty[AOnUpperBase]}});
    Line(BarPen, Sx(185), ty[AOnUpperBase] + Sy(5), Sx(202), ty[AOnUpperBase] + Sy(5));
    LabelsIn(BlackText, 20, Times, Italic,
             {{tx[A], ty[AOnLowerBase], 6, -21, "A'"}, {tx[A], ty[AOnUpperBase], 6, 4, "A'"}});
}

void FrontOfB() {
    using namespace InclinedScene;
    tx[B] = Sx(250);
    tz[B] = Sy(220);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[B], tz[B]}});
    LabelsIn(BlackText, 20, Times, Italic, {{tx[B], tz[B], -6, -25, "B''"}});
}

void GeneratorThroughBInFront() {
    using namespace InclinedScene;
    CylinderGenerator(B, BOnLowerBase, BOnUpperBase);
    ty[BOnLowerBase] = LowerBaseY(tx[BOnLowerBase], 1);
    ty[BOnUpperBase] = LowerBaseY(tx[BOnLowerBase], -1);
    Line(OutlinePen, tx[BOnLowerBase], tz[BOnLowerBase], tx[BOnUpperBase], tz[BOnUpperBase]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[B], tz[B]}});
}

void GeneratorEndsOfBInPlan() {
    using namespace InclinedScene;
    Select(ThickLinkPen);
    TwoViewLink(BOnLowerBase);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{tx[BOnLowerBase], tz[BOnLowerBase]},
          {tx[BOnLowerBase], ty[BOnLowerBase]},
          {tx[BOnLowerBase], ty[BOnUpperBase]}});
    Line(BarPen, tx[BOnLowerBase] - Sx(17), ty[BOnUpperBase] - Sy(7), tx[BOnLowerBase] - Sx(7),
         ty[BOnUpperBase] - Sy(7));
    LabelsIn(BlackText, 16, Times, Regular,
             {{tx[BOnLowerBase], tz[BOnLowerBase], -4, -23, "2''"},
              {tx[BOnLowerBase], ty[BOnLowerBase], -16, -11, "2'"},
              {tx[BOnLowerBase], ty[BOnUpperBase], -17, -7, "2'"}});
}

void HiddenGeneratorsInPlan() {
    using namespace InclinedScene;
    Line(HiddenPen, tx[BOnLowerBase], ty[BOnLowerBase], tx[BOnUpperBase], ty[BOnLowerBase]);
    Line(HiddenPen, tx[BOnLowerBase], ty[BOnUpperBase], tx[BOnUpperBase], ty[BOnUpperBase]);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{tx[BOnLowerBase], ty[BOnLowerBase]}, {tx[BOnLowerBase], ty[BOnUpperBase]}});
}

void PlansOfB() {
    using namespace InclinedScene;
    Line(ThickLinkPen, tx[B], tz[B], tx[B], ty[BOnLowerBase]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[B], tz[B]}, {tx[B], ty[BOnLowerBase]}, {tx[B], ty[BOnUpperBase]}});
    Line(BarPen, Sx(230), ty[BOnUpperBase] + Sy(5), Sx(244), ty[BOnUpperBase] + Sy(5));
    LabelsIn(BlackText, 20, Times, Italic,
             {{tx[B], ty[BOnLowerBase], -19, -20, "B'"}, {tx[B], ty[BOnUpperBase], -20, 4, "B'"}});
}

}  // namespace ill2_17
