// Illustration 5.29: the inclination of the plane of a triangle ABC to the
// horizontal plane and its true size, by two plane-parallel displacements
// on a drawing without an axis.  The horizontal projection is moved until
// the horizontal A-1 of the plane is perpendicular to the frontal plane
// (subscript 1): the frontal projection becomes the edge view, whose angle
// with the horizontal is the inclination α.  A second displacement lays the
// edge view horizontal (subscript 2): the horizontal projection then shows
// the triangle in true size.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The triangle's views in whole pixels, three corners each: the given
// frontal and horizontal projections (0, 3), after the first displacement
// (6) and the true size (9); kept for the redraws.
POINT TriangleCorners[12];

void Vertex29(double x, double y) {
    Select(ThinPen(4));
    Dot(x, y, 2);
}
void FilledTriangle29(int first) {
    Select(ThickPen(4));
    Select(TanBrush);
    DrawPolygon(&TriangleCorners[first], 3);
}
double Dist29(int i, int j) { return std::hypot(tx[i] - tx[j], ty[i] - ty[j]); }

const TextLine PageLines[] = {
    {533, 20, "Определить  угол  наклона"},
    {508, 40, "треугольника  ABC  к  горизон-"},
    {507, 60, "тальной  плоскости  проекций  и"},
    {508, 80, "его  натуральную  величину"},
    {508, 100, "плоскопараллельным  переносом."},
};
const PageDescription Page1 = {.height = Body5_28,
                               .colour = BlackText,
                               .lines = PageLines,
                               .shift = WholeShift(-15, -2, -10, 0, 0),
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.29", Page1);

}  // namespace

void Text5_29Page1() { PrintPage(Page1); }

namespace {

void Step0() {
    SetCaption("   5.29  Определить  наклон  плоскости");
    OriginY = 250 * ScaleY;
    StoreAxisPoint(0, 40, 100, 30);
    StoreAxisPoint(1, 130, 200, 200);
    StoreAxisPoint(2, 240, 30, 50);
    for (int i = 0; i < 3; ++i) {
        TriangleCorners[i] = {Trunc(tx[i]), Trunc(tz[i])};
        TriangleCorners[3 + i] = {Trunc(tx[i]), Trunc(ty[i])};
    }
    FilledTriangle29(0);
    FilledTriangle29(3);
    Select(ColorBrush(14));
    for (int i = 0; i < 3; ++i) {
        Vertex29(tx[i], tz[i]);
        Vertex29(tx[i], ty[i]);
    }
    SelectTextColour(BlackText);
    Labels(19, 0, 3, {{tx[0], ty[0], -21, -12, "A'"}, {tx[1], ty[1], -4, 3, "B'"},
                      {tx[2], ty[2], -4, -20, "C'"},  {tx[0], tz[0], -23, -12, "A''"},
                      {tx[1], tz[1], -5, -20, "B''"}, {tx[2], tz[2], -4, 3, "C''"}});
    Text5_29Page1();
}

void Step1() {
    const double slopeBCf = front.Slope(1, 2);
    const double slopeBCh = plan.Slope(1, 2);
    tz[3] = tz[0];
    tx[3] = tx[2] + (tz[0] - tz[2]) / slopeBCf;
    ty[3] = ty[2] + (tx[3] - tx[2]) * slopeBCh;
    const double slopeH = plan.Slope(3, 0);
    const double hEndY = ty[0] + (tx[2] - tx[0]) * slopeH;
    Select(ThickPen(4));
    DrawLine(tx[0], tz[0], tx[2], tz[0]);
    DrawLine(tx[0], ty[0], tx[2], hEndY);
    Line(EmeraldPen, tx[3], tz[3], tx[3], ty[3]);
    front.Dots(ThinPen(9), ColorBrush(14), {3});
    plan.Dots(ThinPen(9), ColorBrush(14), {3});
    Vertex29(tx[0], tz[0]);
    Vertex29(tx[0], ty[0]);
    Labels(16, 0, 0, {{tx[3], tz[3], 3, -19, "1''"}, {tx[3], ty[3], -2, 5, "1'"}});
}

void Step2() {
    tx[10] = 370 * ScaleX;
    ty[10] = OriginY + 280 * ScaleY;
    const double lengthA1 = std::hypot(ty[3] - ty[0], tx[3] - tx[0]);
    tx[13] = tx[10];
    ty[13] = ty[10] - lengthA1;
    const double lengthAB = Dist29(0, 1);
    const double lengthAC = Dist29(0, 2);
    const double length1C = Dist29(3, 2);
    const double length1B = Dist29(3, 1);
    const Crossings cut = IntersectCircles(tx[10], ty[10], lengthAC, tx[13], ty[13], length1C);
    plan.Set(12, cut.b);
    const Crossings cut2 = IntersectCircles(tx[10], ty[10], lengthAB, tx[13], ty[13], length1B);
    plan.Set(11, cut2.a);
    for (int i = 0; i < 3; ++i) TriangleCorners[6 + i] = {Trunc(tx[10 + i]), Trunc(ty[10 + i])};
    FilledTriangle29(6);
    DrawLine(tx[10], ty[10], tx[13], ty[13] - 40 * ScaleY);
    Select(ColorBrush(14));
    for (int i = 10; i <= 12; ++i) Vertex29(tx[i], ty[i]);
    plan.Dots(ThinPen(9), ColorBrush(14), {13});
    plan.Labels(19, 0, 3, {{10, -23, -10, "A'"}, {11, 1, 3, "B'"}, {12, -22, -12, "C'"}});
    plan.Labels(16, 0, 0, {{13, 5, 4, "1'"}});
    plan.Labels(14, 0, 0, {{10, -12, 0, "1"}, {11, 11, 13, "1"}, {12, -12, -2, "1"}, {13, 13, 14, "1"}});
}

void Step3() {
    const double slopeEdge = (tz[2] - tz[1]) / (tx[12] - tx[11]);
    tx[25] = 0.4 * tx[12] + 0.6 * tx[11];
    tz[25] = 0.4 * tz[2] + 0.6 * tz[1];
    Select(ThinPen(9));
    DrawLine(tx[1], tz[1], tx[11], tz[1]);
    DrawLine(tx[2], tz[2], tx[12], tz[2]);
    DrawLine(tx[2], tz[0], tx[10], tz[0]);
    Select(EmeraldPen);
    DrawLine(tx[11], ty[11], tx[11], tz[1]);
    DrawLine(tx[12], ty[12], tx[12], tz[2]);
    DrawLine(tx[13], ty[13] - 40 * ScaleY, tx[13], tz[0]);
    Line(ThickPen(4), tx[11], tz[1], tx[12], tz[2]);
    Vertex29(tx[11], ty[11]);
    Vertex29(tx[12], ty[12]);
    Vertex29(tx[11], tz[1]);
    Vertex29(tx[12], tz[2]);
    Vertex29(tx[13], tz[3]);
    Select(ThinPen(0));
    DrawLine(tx[25], tz[25], tx[25] + 45 * ScaleX, tz[25]);
    DrawCircleArcBetweenSlopes(tx[25], tz[25], 28 * ScaleY, 0, slopeEdge, FirstToFirst);
    front.Labels(21, 1, 0, {{25, 30, -25, "a"}});
    Labels(19, 0, 3, {{tx[10], tz[0], 5, -5, "A''"}, {tx[11], tz[1], -5, -23, "B''"},
                      {tx[12], tz[2], 5, -2, "C''"}});
    Labels(14, 0, 0, {{tx[10], tz[0], 15, 5, "1"}, {tx[11], tz[1], 5, -13, "1"},
                      {tx[12], tz[2], 16, 8, "1"}});
}

void Step4() {
    const double edgeLength = std::hypot(tz[1] - tz[2], tx[11] - tx[12]);
    tx[22] = 510 * ScaleX;
    tx[21] = tx[22] + edgeLength;
    const double edgeRatio = (tx[12] - tx[13]) / (tx[12] - tx[11]);
    tx[23] = tx[22] + edgeLength * edgeRatio;
    Line(ThickPen(4), tx[21], OriginY, tx[22], OriginY);
    for (int i = 21; i <= 23; ++i) Vertex29(tx[i], OriginY);
    Labels(19, 0, 3, {{tx[23], OriginY, 5, 3, "A''"}, {tx[21], OriginY, -24, 3, "B''"},
                      {tx[22], OriginY, 5, 3, "C''"}});
    Labels(14, 0, 0, {{tx[23], OriginY, 15, 13, "2"}, {tx[21], OriginY, -10, 13, "2"},
                      {tx[22], OriginY, 16, 13, "2"}});
}

void Step5() {
    ty[22] = ty[12];
    ty[21] = ty[11];
    ty[23] = ty[10];
    TriangleCorners[9] = {Trunc(tx[22]), Trunc(ty[22])};
    TriangleCorners[10] = {Trunc(tx[21]), Trunc(ty[21])};
    TriangleCorners[11] = {Trunc(tx[23]), Trunc(ty[23])};
    FilledTriangle29(9);
    Select(ThinPen(9));
    plan.Line(11, 21);
    plan.Line(12, 22);
    plan.Line(10, 23);
    Select(EmeraldPen);
    for (int i = 21; i <= 23; ++i) DrawLine(tx[i], ty[i], tx[i], OriginY);
    Select(TanBrush);
    for (int i = 21; i <= 23; ++i) Vertex29(tx[i], OriginY);
    for (int i = 10; i <= 12; ++i) Vertex29(tx[i], ty[i]);
    for (int i = 21; i <= 23; ++i) Vertex29(tx[i], ty[i]);
    Labels(19, 0, 3, {{tx[23], ty[10], 9, -10, "A'"}, {tx[21], ty[11], -20, -25, "B'"},
                      {tx[22], ty[12], 5, -23, "C'"}});
    Labels(14, 0, 0, {{tx[23], ty[10], 20, 0, "2"}, {tx[21], ty[11], -10, -15, "2"},
                      {tx[22], ty[12], 16, -13, "2"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr};

}  // namespace

void Illustration5_29() { RunStep(Steps); }
