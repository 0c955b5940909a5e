// Illustration 2.17, steps 40-50: the cone.  A right circular cone in
// three views beside a pictorial view, twelve generators and two parallels
// (steps 40-42); the top view of a point A of a second cone found through
// its generator (43-46) and through its parallel (47-50).
#include "chapters/ch02/illustration2_17.h"

#include <cmath>

namespace ill2_17 {

namespace {

// The point table.  The first cone: its apex S (tx, tz the front view, ty
// the centre S' of the top view), the ends of its base in the front view
// (BaseLeft keeps the base's z, BaseRight only an x) and, in the profile
// view, only the xs of the apex and of the base's ends.
namespace FirstConeScene {
enum : int { S, BaseLeft, BaseRight, ProfileS = 10, ProfileBaseLeft, ProfileBaseRight };
}
// The second cone: its apex S (S' still where the first cone left it), the
// point 1 where the generator through A meets the base (its z first the
// base's alone; its y the plan of 1 in front, A's y the plan of 1 behind),
// the point A, and the ys of A' in front and behind.
namespace SecondConeScene {
enum : int { S, GeneratorFoot, A, APlanFront = 20, APlanBehind };
}

// The pictorial view: base centre (BaseCentreX, BaseCentreY), semi-axes
// BaseAxisX, BaseAxisY, apex y ApexY (device pixels); TangentSlope the slope
// from the base centre to the right-hand tangent point.
double BaseCentreX, BaseCentreY, BaseAxisX, BaseAxisY, ApexY, TangentSlope;

}  // namespace

void PictorialArcs(double cy, double a, double b) {
    Select(OutlinePen);
    DrawEllipseArcBetweenSlopes(BaseCentreX, cy, a, b, -TangentSlope, TangentSlope, FirstToFirst);
    Select(HiddenPen);
    DrawEllipseArcBetweenSlopes(BaseCentreX, cy, a, b, -TangentSlope, TangentSlope, SecondToSecond);
}

void FirstCone() {
    using namespace FirstConeScene;
    ClearScreen();
    OriginY = 270 * (double)ScaleY;
    tx[S] = Sx(130);
    tz[S] = Sy(60);
    tx[BaseLeft] = Sx(30);
    tx[BaseRight] = Sx(230);
    tz[BaseLeft] = Sy(270);
    ty[S] = Sy(410);
    tx[ProfileS] = Sx(370);
    tx[ProfileBaseLeft] = Sx(270);
    tx[ProfileBaseRight] = Sx(470);
    BaseCentreX = Sx(650);
    BaseCentreY = Sy(210);
    BaseAxisX = Sx(109.8);
    BaseAxisY = Sy(63.9);
    ApexY = Sy(20);
    const Crossings tangentPoints = EllipseTangentsFromPoint(BaseCentreX, BaseCentreY, BaseAxisX, BaseAxisY,
                                                             BaseCentreX, ApexY);
    double rx = tangentPoints.a.x, ry = tangentPoints.a.y, lx = tangentPoints.b.x, ly = tangentPoints.b.y;
    if (rx < lx) {
        std::swap(rx, lx);
        std::swap(ry, ly);
    }
    TangentSlope = (ry - BaseCentreY) / (rx - BaseCentreX);

    Path(OutlinePen, {{tx[S], tz[S]}, {tx[BaseLeft], tz[BaseLeft]}, {tx[BaseRight], tz[BaseLeft]}, {tx[S], tz[S]}});
    Path({{tx[ProfileS], tz[S]},
          {tx[ProfileBaseLeft], tz[BaseLeft]},
          {tx[ProfileBaseRight], tz[BaseLeft]},
          {tx[ProfileS], tz[S]}});
    EllipseOutline({tx[S], ty[S]}, Sx(100), Sy(100));
    Line(OutlinePen, rx, ry, BaseCentreX, ApexY);
    Line(OutlinePen, lx, ly, BaseCentreX, ApexY);
    PictorialArcs(BaseCentreY, BaseAxisX, BaseAxisY);
    SegmentInDesignUnits(CentrePen, 20, 410, 240, 410);
    SegmentInDesignUnits(CentrePen, 130, 300, 130, 520);
    SegmentInDesignUnits(CentrePen, 130, 50, 130, 280);
    SegmentInDesignUnits(CentrePen, 370, 50, 370, 280);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[S], ty[S]}});
    LabelsIn(BlackText, 19, Times, Italic,
             {{BaseCentreX, ApexY, 5, -17, "S"},
              {tx[S], tz[S], 5, -17, "S ''"},
              {tx[S], ty[S], 5, 3, "S '"},
              {tx[ProfileS], tz[S], 5, -17, "S '''"}});
    Text2_17Page8();
}

void ConeGenerators() {
    using namespace FirstConeScene;
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawCircle(tx[S], ty[S], 3 * (double)ScaleY);
    const double step = Radians(30);
    Select(OutlinePen);
    for (int j = 0; j < 12; ++j) {
        DrawLine(Sx(130 + 100 * std::cos(-j * step)), Sy(410 + 100 * std::sin(-j * step)), tx[S], ty[S]);
    }
    for (int j = 1; j <= 5; ++j) {
        DrawLine(Sx(130 + 100 * std::cos(-j * step)), Sy(270), tx[S], tz[S]);
        DrawLine(Sx(370 + 100 * std::cos(-j * step)), Sy(270), tx[ProfileS], tz[S]);
    }
    for (int m = 0; m <= 10; ++m) {
        if (m == 6) continue;
        const double t = 0.105 + m * Pi / 6;
        Line(m <= 5 ? OutlinePen : HiddenPen, BaseCentreX + BaseAxisX * std::cos(t),
             BaseCentreY + BaseAxisY * std::sin(t), BaseCentreX, ApexY);
    }
    double top[4][2], profileX[4];
    for (int j = 0; j < 4; ++j) {
        top[j][0] = 130 + 100 * std::cos(-j * step);
        top[j][1] = 410 + 100 * std::sin(-j * step);
        profileX[j] = 370 + top[j][1] - 410;
    }
    Select(ThickLinkPen);
    for (int j = 0; j < 4; ++j) {
        DrawLine(Sx(top[j][0]), Sy(top[j][1]), Sx(top[j][0]), Sy(270));
        Path({{Sx(top[j][0]), Sy(top[j][1])}, {Sx(profileX[j]), Sy(top[j][1])}, PixelPt(DevX(profileX[j]), DevY(270))});
    }
    for (int j = 0; j < 4; ++j) {
        Dots(ThinPen(DarkBlue), ColorBrush(White),
             {{Sx(top[j][0]), Sy(top[j][1])}, {Sx(top[j][0]), Sy(270)}, {Sx(profileX[j]), Sy(270)}});
    }
    SegmentInDesignUnits(ConstantPen, 380, 420, 260, 300);
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(DevX(135), DevY(414), DevX(153), DevY(429));
    LabelsIn(BlackText, 19, Times, Italic, {{tx[S], ty[S], 5, 3, "S '"}});
    const double y270 = Sy(270);
    LabelsIn(BlackText, 16, Times, Regular,
             {{Sx(top[0][0]), Sy(top[0][1]), 3, 3, "1'"},
              {Sx(230), y270, 2, -18, "1''"},
              {Sx(370), y270, 4, -18, "1'''"},
              {Sx(top[1][0]), Sy(top[1][1]), -9, 6, "2'"},
              {Sx(top[1][0]), y270, -16, 2, "2''"},
              {Sx(320), y270, 5, 2, "2'''"},
              {Sx(top[2][0]), Sy(top[2][1]), -16, -3, "3'"},
              {Sx(180), y270, -16, 2, "3''"},
              {Sx(profileX[2]), y270, 5, 2, "3'''"},
              {Sx(top[3][0]), Sy(top[3][1]), -14, -17, "4'"},
              {Sx(130), y270, 5, -17, "4''"},
              {Sx(270), y270, -14, -18, "4'''"}});
}

void ConeParallels() {
    using namespace FirstConeScene;
    const double r5 = 100.0 * 160 / 210, r6 = 100.0 * 110 / 210;
    SegmentInDesignUnits(OutlinePen, 130 - r5, 220, 130 + r5, 220);
    SegmentInDesignUnits(OutlinePen, 130 - r6, 170, 130 + r6, 170);
    SegmentInDesignUnits(OutlinePen, 370 - r5, 220, 370 + r5, 220);
    SegmentInDesignUnits(OutlinePen, 370 - r6, 170, 370 + r6, 170);
    Select(OutlinePen);
    EllipseOutline({tx[S], ty[S]}, Sx(r5), Sy(r5));
    EllipseOutline({tx[S], ty[S]}, Sx(r6), Sy(r6));
    // The pictorial parallels: the base scaled about the apex.
    for (double s : {0.75, 0.52}) {
        Select(OutlinePen);
        DrawEllipseArcBetweenSlopes(BaseCentreX, s * BaseCentreY + (1 - s) * ApexY, s * BaseAxisX, s * BaseAxisY,
                                    -TangentSlope, TangentSlope, FirstToFirst);
    }
    for (double s : {0.75, 0.52}) {
        Select(HiddenPen);
        DrawEllipseArcBetweenSlopes(BaseCentreX, s * BaseCentreY + (1 - s) * ApexY, s * BaseAxisX, s * BaseAxisY,
                                    -TangentSlope, TangentSlope, SecondToSecond);
    }
    for (const auto& p : {std::pair{r5, 220.0}, {r6, 170.0}}) {
        SegmentInDesignUnits(ProjectingPen, 130 - p.first, p.second, 130 - p.first, 410);
        SegmentInDesignUnits(ProjectingPen, 130 + p.first, p.second, 370 - p.first, p.second);
    }
    Select(ThinPen(DarkBlue));
    for (const auto& p : {std::pair{130 - r5, 220.0},
                          {130 - r6, 170.0},
                          {130 - r5, 410.0},
                          {130 - r6, 410.0},
                          {370.0, 220.0},
                          {370.0, 170.0}}) {
        Dot(Sx(p.first), Sy(p.second), 3);
    }
    LabelsIn(BlackText, 16, Times, Regular,
             {{Sx(130 - r5), Sy(220), -17, -10, "5''"},
              {Sx(130 - r5), Sy(410), 5, 2, "5'"},
              {Sx(370), Sy(220), 4, 2, "5'''"},
              {Sx(130 - r6), Sy(170), -17, -10, "6''"},
              {Sx(130 - r6), Sy(410), 6, 2, "6'"},
              {Sx(370), Sy(170), 4, 2, "6'''"}});
}

// ------------------------------------------------------------ second cone
void SecondCone(double labelDx, double labelDy) {
    using namespace SecondConeScene;
    ClearScreen();
    tx[S] = Sx(190);
    tz[S] = Sy(20);
    tz[GeneratorFoot] = Sy(260);
    tx[A] = Sx(140);
    tz[A] = Sy(180);
    Path(OutlinePen,
         {{tx[S], tz[S]}, {Sx(70), tz[GeneratorFoot]}, PixelPt(DevX(310), Trunc(tz[GeneratorFoot])), {tx[S], tz[S]}});
    EllipseOutline({tx[S], ty[S]}, Sx(120), Sy(120));
    SegmentInDesignUnits(CentrePen, 60, 410, 320, 410);
    SegmentInDesignUnits(CentrePen, 190, 280, 190, 540);
    SegmentInDesignUnits(CentrePen, 190, 10, 190, 270);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{tx[S], ty[S]}});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[A], tz[A]}});
    LabelsIn(BlackText, 19, Times, Italic,
             {{tx[A], tz[A], labelDx, labelDy, "A''"}, {tx[S], tz[S], 5, -12, "S ''"}, {tx[S], ty[S], 5, 3, "S '"}});
    Text2_17Page8();
    Text2_17Page9();
}

void MarkA() {
    using namespace SecondConeScene;
    Line(ThickLinkPen, tx[A], tz[A], tx[A], ty[APlanFront]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[A], tz[A]}, {tx[A], ty[APlanFront]}, {tx[A], ty[APlanBehind]}});
}

void SecondConeForGenerator() { SecondCone(5, -8); }

void GeneratorThroughAInFrontOfCone() {
    using namespace SecondConeScene;
    const double generatorSlope = (tz[A] - tz[S]) / (tx[A] - tx[S]);
    tx[GeneratorFoot] = tx[S] + (tz[GeneratorFoot] - tz[S]) / generatorSlope;
    Line(OutlinePen, tx[S], tz[S], tx[GeneratorFoot], tz[GeneratorFoot]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[A], tz[A]}});
}

void GeneratorThroughAInPlanOfCone() {
    using namespace SecondConeScene;
    const double dx = (tx[GeneratorFoot] - tx[S]) / (double)ScaleX;
    const double d = std::sqrt(120.0 * 120.0 - dx * dx);
    ty[GeneratorFoot] = ty[S] + Sy(d);
    ty[A] = ty[S] - Sy(d);
    Select(ThickLinkPen);
    TwoViewLink(GeneratorFoot);
    Line(OutlinePen, tx[GeneratorFoot], ty[GeneratorFoot], tx[S], ty[S]);
    Line(OutlinePen, tx[GeneratorFoot], ty[A], tx[S], ty[S]);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{tx[GeneratorFoot], tz[GeneratorFoot]}, {tx[GeneratorFoot], ty[GeneratorFoot]}, {tx[GeneratorFoot], ty[A]}});
    Line(BarPen, Sx(99), ty[A] - Sy(12), Sx(110), ty[A] - Sy(12));
    LabelsIn(BlackText, 16, Times, Regular,
             {{tx[GeneratorFoot], tz[GeneratorFoot], -13, -18, "1''"},
              {tx[GeneratorFoot], ty[A], -15, -11, "1'"},
              {tx[GeneratorFoot], ty[GeneratorFoot], -14, 3, "1'"}});
}

void PlansOfAByGenerator() {
    using namespace SecondConeScene;
    ty[APlanFront] = ty[S] + (tx[A] - tx[S]) * (ty[GeneratorFoot] - ty[S]) / (tx[GeneratorFoot] - tx[S]);
    ty[APlanBehind] = ty[S] + (tx[A] - tx[S]) * (ty[A] - ty[S]) / (tx[GeneratorFoot] - tx[S]);
    MarkA();
    Line(BarPen, Sx(150), ty[APlanBehind] - Sy(11), Sx(163), ty[APlanBehind] - Sy(11));
    LabelsIn(BlackText, 19, Times, Italic,
             {{tx[A], ty[APlanBehind], 10, -11, "A'"}, {tx[A], ty[APlanFront], 4, -4, "A'"}});
}

void SecondConeForParallel() { SecondCone(-3, -21); }

void ParallelThroughAInFrontOfCone() {
    using namespace SecondConeScene;
    const double parallelRadius = Sx((180.0 - 20) * 120 / (260 - 20));
    Line(OutlinePen, tx[S] - parallelRadius, tz[A], tx[S] + parallelRadius, tz[A]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[A], tz[A]}});
}

void ParallelThroughAInPlanOfCone() {
    using namespace SecondConeScene;
    SegmentInDesignUnits(ThickLinkPen, 110, 180, 110, 410);
    Select(OutlinePen);
    EllipseOutline({tx[S], ty[S]}, Sx(80), Sy(80));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Sx(110), Sy(180)}, {Sx(110), Sy(410)}});
    LabelsIn(BlackText, 16, Times, Regular, {{Sx(110), Sy(180), -17, -12, "1''"}, {Sx(110), Sy(410), 6, 2, "1'"}});
}

void PlansOfAByParallel() {
    using namespace SecondConeScene;
    MarkA();
    Line(BarPen, Sx(147), ty[APlanBehind], Sx(160), ty[APlanBehind]);
    LabelsIn(BlackText, 19, Times, Italic,
             {{tx[A], ty[APlanBehind], 7, 0, "A'"}, {tx[A], ty[APlanFront], 7, -17, "A'"}});
}

}  // namespace ill2_17
