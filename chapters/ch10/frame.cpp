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
    tx[0] = 180 * ScaleX;
    ty[0] = OriginY + 150 * ScaleY;
    tz[0] = OriginY - 230 * ScaleY;
    tx[1] = tx[0] - ConeRadius;
    tx[2] = tx[0] + ConeRadius;
    SurfaceRadius = 100 * ScaleX;
    tx[3] = 250 * ScaleX;
    ty[3] = ty[0];
    tz[3] = OriginY - 110 * ScaleY;
    LeftGeneratorSlope = (tz[0] - OriginY) / (tx[0] - tx[1]);
    RightGeneratorSlope = (tz[0] - OriginY) / (tx[0] - tx[2]);
    IntersectLineCircle(tx[3], tz[3], SurfaceRadius, tx[0], tz[0], RightGeneratorSlope);
    tx[10] = IsectAX;
    tz[10] = IsectAY + 1 * ScaleY;
    tx[11] = IsectBX;
    tz[11] = IsectBY;
}

void ContourPointDots() {
    Dot(tx[10], tz[10], FloatScaled{3});
    Dot(tx[11], tz[11], FloatScaled{3});
    Dot(tx[10], ty[0], FloatScaled{3});
    Dot(tx[11], ty[0], FloatScaled{3});
}

void SectionPointDots(int count) {
    for (int i = 0; i < count; ++i) Dot(QuadPts[i].x, QuadPts[i].y, FloatScaled{3});
}

void WipeEndLinks() {
    Select(ThinPen(14));
    DrawLine(tx[10], tz[10], tx[10], ty[0]);
    DrawLine(tx[11], tz[11], tx[11], ty[0]);
}

void SortRowsByKeys(int n) {
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (tx[i] < tx[j]) {
                std::swap(tx[i], tx[j]);
                std::swap(AnswerRowTop[i], AnswerRowTop[j]);
            }
}

void StoreSample(int start, int k, double x, double y) {
    PolyBuf[start + 2 * k] = Trunc(x);
    PolyBuf[start + 2 * k + 1] = Trunc(y);
}

void StoreDesignSample(int start, int k, double x, double y) {
    PolyBuf[start + 2 * k] = Trunc(Sx(x));
    PolyBuf[start + 2 * k + 1] = Trunc(Sy(y));
}
