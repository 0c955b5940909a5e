#include "chapters/ch10/frame.h"

#include "kit/drawing.h"
#include "kit/kit.h"

#include <utility>

namespace ch10 {
double ConeRadius = 0, SurfaceRadius = 0;
double LeftGeneratorSlope = 0, RightGeneratorSlope = 0;
}  // namespace ch10

using namespace ch10;

void PlaceConeAndContourPoints() {
    ConeRadius = 120 * ScaleX;
    tx[Apex] = 180 * ScaleX;
    ty[Apex] = OriginY + 150 * ScaleY;
    tz[Apex] = OriginY - 230 * ScaleY;
    tx[BaseLeft] = tx[Apex] - ConeRadius;
    tx[BaseRight] = tx[Apex] + ConeRadius;
    SurfaceRadius = 100 * ScaleX;
    tx[SurfaceCentre] = 250 * ScaleX;
    ty[SurfaceCentre] = ty[Apex];
    tz[SurfaceCentre] = OriginY - 110 * ScaleY;
    LeftGeneratorSlope = (tz[Apex] - OriginY) / (tx[Apex] - tx[BaseLeft]);
    RightGeneratorSlope = (tz[Apex] - OriginY) / (tx[Apex] - tx[BaseRight]);
    const Crossings contourAAndB = IntersectLineCircle({tx[SurfaceCentre], tz[SurfaceCentre]}, SurfaceRadius,
                                                       {tx[Apex], tz[Apex]}, RightGeneratorSlope);
    tx[ContourA] = contourAAndB.a.x;
    tz[ContourA] = contourAAndB.a.y + 1 * ScaleY;
    tx[ContourB] = contourAAndB.b.x;
    tz[ContourB] = contourAAndB.b.y;
}

void ContourPointDots() {
    Dot(tx[ContourA], tz[ContourA], FloatScaled{3});
    Dot(tx[ContourB], tz[ContourB], FloatScaled{3});
    Dot(tx[ContourA], ty[Apex], FloatScaled{3});
    Dot(tx[ContourB], ty[Apex], FloatScaled{3});
}

void SectionPointDots(const POINT* points, int count) {
    for (int i = 0; i < count; ++i) Dot(points[i].x, points[i].y, FloatScaled{3});
}

void WipeEndLinks() {
    Select(ThinPen(White));
    DrawLine(tx[ContourA], tz[ContourA], tx[ContourA], ty[Apex]);
    DrawLine(tx[ContourB], tz[ContourB], tx[ContourB], ty[Apex]);
}

void SortRowsByKeys(CheckedArray<double, 9>& keys, int n) {
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (keys[i] < keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(Answers.rowTop[i], Answers.rowTop[j]);
            }
}

POINT DeviceSample(double x, double y) { return {Trunc(x), Trunc(y)}; }
POINT DesignSample(double x, double y) { return {Trunc(Sx(x)), Trunc(Sy(y))}; }
