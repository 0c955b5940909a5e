#include "chapters/ch10/frame.h"

#include "kit/drawing.h"
#include "kit/kit.h"

void PlaceConeAndContourPoints() {
    Length3 = 120 * ScaleX;
    tx[0] = 180 * ScaleX;
    ty[0] = OriginY + 150 * ScaleY;
    tz[0] = OriginY - 230 * ScaleY;
    tx[1] = tx[0] - Length3;
    tx[2] = tx[0] + Length3;
    Length4 = 100 * ScaleX;
    tx[3] = 250 * ScaleX;
    ty[3] = ty[0];
    tz[3] = OriginY - 110 * ScaleY;
    Slope2 = (tz[0] - OriginY) / (tx[0] - tx[1]);
    Slope3 = (tz[0] - OriginY) / (tx[0] - tx[2]);
    IntersectLineCircle(tx[3], tz[3], Length4, tx[0], tz[0], Slope3);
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
                WorkD1 = tx[i];
                tx[i] = tx[j];
                tx[j] = WorkD1;
                WorkD1 = AnswerRowTop[i];
                AnswerRowTop[i] = AnswerRowTop[j];
                AnswerRowTop[j] = WorkD1;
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
