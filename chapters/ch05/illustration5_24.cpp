// Illustration 5.24: the dihedral angle of two planes given by triangles
// ABC and ABD with the common edge AB, by two changes of projection planes:
// the first new frontal plane parallel to AB, the second new horizontal
// plane perpendicular to it, where both planes are projecting and the angle
// between their traces is the dihedral angle.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// Point i = (x, y) + the vector of length r along the slope k (to +x).
// The slopes of A'B' (the first new axis runs parallel to it) and of AB in
// the first new view (the second new axis runs perpendicular to it).
double SlopeABh, SlopeAB1;

void Offset(int i, double x, double y, double k, double r, double sign = 1) {
    const Pt step = SlopeVector(k, r);
    tx[i] = x + sign * step.x;
    ty[i] = y + sign * step.y;
}
void SetMidpoint(int i, int a, int b) {
    tx[i] = (tx[a] + tx[b]) / 2;
    ty[i] = (ty[a] + ty[b]) / 2;
}

// The right-angle sign at P on an axis of slope k: Q1 along the axis, Q2
// across it, Q3 = Q1 moved across; the sides picked per point (true: the
// larger x); corners and the dot's centre into points first..first + 3.
void RightSign(double px, double py, double k, bool q1B, bool q2B, bool q3B, int first) {
    const double r = 13 * ScaleY;
    const Crossings ends = IntersectLineCircle(px, py, r, px, py, k);
    tx[first] = q1B ? ends.b.x : ends.a.x;
    ty[first] = q1B ? ends.b.y : ends.a.y;
    const Crossings ends2 = IntersectLineCircle(px, py, r, px, py, -1 / k);
    tx[first + 1] = q2B ? ends2.b.x : ends2.a.x;
    ty[first + 1] = q2B ? ends2.b.y : ends2.a.y;
    const Crossings ends3 = IntersectLineCircle(tx[first], ty[first], r, tx[first], ty[first], -1 / k);
    tx[first + 2] = q3B ? ends3.b.x : ends3.a.x;
    ty[first + 2] = q3B ? ends3.b.y : ends3.a.y;
    SetMidpoint(first + 3, first, first + 1);
    Select(ThinPen(0));
    Select(ColorBrush(0));
    plan.Path({first, first + 2, first + 1});
    plan.Dot(first + 3, 2);
}

// Equal-length strokes on the heights: in the frontal view from
// (x - 8, y + a) to (x + 8, y + b), on the transferred height from
// (x + c, y + d) to (x + e, y + f).
struct FrontStroke {
    double a, b;
};
struct NewStroke {
    double c, d, e, f;
};
const FrontStroke FrontA[] = {{-3, 0}, {-9, -6}, {3, 6}, {9, 12}};
const FrontStroke FrontB[] = {{-3, 3}};
const FrontStroke FrontC[] = {{2, 8}, {-4, 2}, {8, 14}};
const FrontStroke FrontD[] = {{-6, 0}, {0, 6}};
const NewStroke NewA[] = {{-8, 3, 8, -3}, {-4, 8, 12, 2}, {-12, -2, 4, -8}, {-16, -7, 0, -13}};
const NewStroke NewB[] = {{-8, 3, 8, -3}};
const NewStroke NewC[] = {{-8, 3, 8, -3}, {-4, 8, 12, 2}, {-12, -2, 4, -8}};
const NewStroke NewD[] = {{-6, 5, 10, -1}, {-10, 0, 6, -6}};
struct HeightStrokes {
    const FrontStroke* front;
    int frontCount;
    const NewStroke* fresh;
    int newCount;
};
const HeightStrokes Strokes[] = {{FrontA, 4, NewA, 4}, {FrontB, 1, NewB, 1}, {FrontC, 3, NewC, 3}, {FrontD, 2, NewD, 2}};

void FrontStrokes(int k) {
    const HeightStrokes& s = Strokes[k - 1];
    const double x = tx[k], y = tz[39 + k];
    Select(ThinPen(9));
    for (int i = 0; i < s.frontCount; ++i)
        DrawLine(x - Sx(8), y + Sy(s.front[i].a), x + Sx(8), y + Sy(s.front[i].b));
}
void NewStrokes(int k) {
    const HeightStrokes& s = Strokes[k - 1];
    const double x = tx[39 + k], y = ty[39 + k];
    Select(ThinPen(9));
    for (int i = 0; i < s.newCount; ++i)
        DrawLine(x + Sx(s.fresh[i].c), y + Sy(s.fresh[i].d), x + Sx(s.fresh[i].e), y + Sy(s.fresh[i].f));
}

// n "~" marks from (x, y) + (dx, dy) design units, each further one 4
// pixels left and 7 lower; escapement esc.
void Tildes(double x, double y, int esc, std::initializer_list<OffsetLabel> at) {
    SelectTextColour(GreenText);
    SelectFont(esc, Trunc(32 * ScaleY), 0, 3);
    for (const OffsetLabel& l : at) TextAt(Trunc(x + l.dx * ScaleX + l.x), Trunc(y + l.dy * ScaleY + l.y), "~");
    ReleaseFont();
}

// ------------------------------------------------------------- text page
const TextLine Page1Lines[] = {
    {490, 270, "Если  известна  линия  пересечения"},
    {450, 293, "двух  плоскостей,  то  двумя  заменами"},
    {450, 316, "плоскостей  проекций  эту  линию  можно"},
    {450, 339, "перевести  в  проецирующее  положение."},
    {450, 362, "Тогда  обе  плоскости  станут  проеци-"},
    {451, 385, "рующими,  и  двугранный  угол  между"},
    {450, 408, "ними  спроецируется  без  искажения"},
    {450, 431, "как  линейный  угол  между  следами"},
    {451, 454, "этих  проецирующих  плоскостей."},
    {450, 479, "Здесь  первая  новая  фронтальная"},
    {450, 502, "плоскость  параллельна  AB,  а  вторая"},
    {450, 525, "горизонтальная  ей  перпендикулярна."},
};

const PageDescription Page1 = {.height = TwoLevelHeight(22, 21), .colour = BlackText, .lines = Page1Lines};
MORLIN_PAGE("5.24", Page1);

}  // namespace

void Text5_24Page1() { PrintPage(Page1); }

namespace {

void Step0() {
    SetCaption("   5.24  Угол  между  плоскостями");
    OriginY = Sy(180);
    StoreAxisPoint(1, 40, 105, 180);
    StoreAxisPoint(2, 215, 30, 25);
    StoreAxisPoint(3, 180, 155, 105);
    StoreAxisPoint(4, 294, 65, 80);
    const double slopeBCf = front.Slope(2, 3);
    const double slopeADf = front.Slope(1, 4);
    front.Meet(5, 2, slopeBCf, 1, slopeADf);
    Line(ThinPen(0), Sx(5), OriginY, Sx(330), OriginY);
    Select(ThickPen(4));
    Select(PlaneQuadBrush);
    PolygonOf({{tx[1], tz[1]}, {tx[2], tz[2]}, {tx[3], tz[3]}});
    PolygonOf({{tx[1], ty[1]}, {tx[2], ty[2]}, {tx[3], ty[3]}});
    Select(CreamBrush);
    PolygonOf({{tx[1], ty[1]}, {tx[3], ty[3]}, {tx[2], ty[2]}, {tx[4], ty[4]}});
    PolygonOf({{tx[1], tz[1]}, {tx[2], tz[2]}, {tx[4], tz[4]}});
    front.Line(DashedPen(12), 5, 2);
    for (int k = 1; k <= 4; ++k) {
        plan.Dots(ThinPen(4), ColorBrush(14), {k}, 2);
        front.Dots(ThinPen(4), ColorBrush(14), {k}, 2);
    }
    SelectTextColour(BlackText);
    Labels(20, 0, 3,
           {{tx[1], ty[1], -10, -24, "A'"}, {tx[2], ty[2], 7, -17, "B'"}, {tx[3], ty[3], -23, -16, "C '"},
            {tx[4], ty[4], 8, -18, "D '"}, {tx[1], tz[1], -12, -24, "A''"}, {tx[2], tz[2], 10, -3, "B''"},
            {tx[3], tz[3], 10, -14, "C ''"}, {tx[4], tz[4], 9, -16, "D ''"}});
    Labels(21, 0, 0, {{0, OriginY, 12, 5, "X"}});
    Text5_24Page1();
}

void Step1() {
    SlopeABh = plan.Slope(1, 2);
    tx[5] = tx[1] + Sx(25);
    ty[5] = ty[1] + Sy(140);
    ty[6] = ty[2] + Sy(55);
    tx[6] = tx[5] + (ty[6] - ty[5]) / SlopeABh;
    plan.Line(ThinPen(0), 5, 6);
    plan.Labels(21, 0, 0, {{5, -10, 5, "X"}});
    plan.Labels(15, 0, 0, {{5, 6, 14, "1"}});
}

void Step2() {
    for (int k = 1; k <= 4; ++k) plan.Meet(k + 10, k, -1 / SlopeABh, 5, SlopeABh);
    Select(ThinPen(2));
    for (int k = 1; k <= 4; ++k) plan.Line(k, k + 10);
    RightSign(tx[11], ty[11], SlopeABh, true, false, false, 30);
    for (int k = 1; k <= 4; ++k) plan.Dots(ThinPen(4), ColorBrush(14), {k}, 2);
}

void Step3() {
    for (int k = 1; k <= 4; ++k) {
        const Crossings ends = IntersectLineCircle(tx[k + 10], ty[k + 10], OriginY - tz[k], tx[k + 10], ty[k + 10], -1 / SlopeABh);
        plan.Set(k + 14, ends.b);
        tz[39 + k] = (tz[k] + OriginY) / 2;
        SetMidpoint(39 + k, k + 14, k + 10);
    }
    Select(ThickPen(9));
    for (int k = 1; k <= 4; ++k) {
        DrawLine(tx[k], tz[k], tx[k], OriginY);
        plan.Line(k + 14, k + 10);
    }
    for (int k = 1; k <= 4; ++k) {
        FrontStrokes(k);
        NewStrokes(k);
    }
    for (int k = 1; k <= 4; ++k) {
        front.Dots(ThinPen(4), ColorBrush(14), {k}, 2);
        plan.Dots(ThinPen(4), ColorBrush(14), {k + 14}, 2);
    }
    plan.Labels(20, 0, 3, {{15, 10, -5, "A''"}, {16, -32, -6, "B''"}, {17, 7, -7, "C ''"}, {18, 7, -7, "D ''"}});
    plan.Labels(15, 0, 0, {{15, 22, 5, "1"}, {16, -20, 4, "1"}, {17, 21, 3, "1"}, {18, 21, 3, "1"}});
}

void Step4() {
    const double slopeFirst = plan.Slope(16, 17);
    const double slopeSecond = plan.Slope(15, 18);
    plan.Meet(20, 16, slopeFirst, 15, slopeSecond);
    Select(ThickPen(4));
    Select(PlaneQuadBrush);
    PolygonOf({{tx[15], ty[15]}, {tx[16], ty[16]}, {tx[17], ty[17]}});
    Select(CreamBrush);
    PolygonOf({{tx[16], ty[16]}, {tx[18], ty[18]}, {tx[20], ty[20]}});
    plan.Line(DashedPen(12), 15, 20);
    plan.Line(ThickPen(9), 17, 13);
    NewStrokes(3);
}

void Step5() {
    SlopeAB1 = plan.Slope(15, 16);
    // The vectors are in pixels already: they are added as they are, so
    // that X2 stays perpendicular to A1''B1'' on every window.
    Offset(20, tx[16], ty[16], SlopeAB1, 190 * ScaleY);
    Offset(22, tx[20], ty[20], -1 / SlopeAB1, 150 * ScaleY);
    Offset(21, tx[20], ty[20], -1 / SlopeAB1, 40 * ScaleY, -1);
    plan.Line(ThinPen(0), 21, 22);
    plan.Labels(21, 0, 0, {{21, -5, -23, "X"}});
    plan.Labels(15, 0, 0, {{21, 11, -14, "2"}});
}

void Step6() {
    plan.Meet(23, 20, -1 / SlopeAB1, 17, SlopeAB1);
    plan.Meet(24, 20, -1 / SlopeAB1, 18, SlopeAB1);
    Select(ThinPen(10));
    plan.Line(17, 23);
    plan.Line(18, 24);
    plan.Line(16, 20);
    RightSign(tx[20], ty[20], SlopeAB1, false, false, false, 34);
    plan.Dots(ThinPen(4), ColorBrush(14), {16, 17, 18}, 2);
}

void Step7() {
    const double depthA = std::hypot(tx[1] - tx[11], ty[1] - ty[11]);
    const double depthC = std::hypot(tx[3] - tx[13], ty[3] - ty[13]);
    const double depthD = std::hypot(tx[4] - tx[14], ty[4] - ty[14]);
    Offset(25, tx[20], ty[20], SlopeAB1, depthA);
    Offset(26, tx[23], ty[23], SlopeAB1, depthC);
    Offset(27, tx[24], ty[24], SlopeAB1, depthD);
    SetMidpoint(40, 27, 24);
    SetMidpoint(41, 26, 23);
    SetMidpoint(42, 25, 20);
    SetMidpoint(43, 4, 14);
    SetMidpoint(44, 3, 13);
    SetMidpoint(45, 1, 11);
    Select(ThickPen(2));
    plan.Line(26, 23);
    plan.Line(27, 24);
    plan.Line(25, 20);
    plan.Line(1, 11);
    plan.Line(3, 13);
    plan.Line(4, 14);
    Select(ThickPen(4));
    plan.Line(26, 25);
    plan.Line(27, 25);
    for (int k = 1; k <= 4; ++k) plan.Dots(ThinPen(4), ColorBrush(14), {k}, 2);
    plan.Dots(ThinPen(4), ColorBrush(14), {25, 26, 27}, 2);
    // The equal distances: one, two and three marks for D, C and A.
    Tildes(tx[40], ty[40], 0, {{0, 0, -7, -17, ""}});
    Tildes(tx[41], ty[41], 0, {{0, 0, -7, -17, ""}, {-4, 7, -7, -17, ""}});
    Tildes(tx[42], ty[42], 0, {{0, 0, -7, -17, ""}, {-4, 7, -7, -17, ""}, {-8, 14, -7, -17, ""}});
    Tildes(tx[43], ty[43], 600, {{0, 0, -23, -4, ""}});
    Tildes(tx[44], ty[44], 600, {{0, 0, -20, 0, ""}, {0, 0, -25, -7, ""}});
    Tildes(tx[45], ty[45], 600, {{0, 0, -20, 0, ""}, {0, 0, -25, -7, ""}, {0, 0, -15, 7, ""}});
    SelectTextColour(BlackText);
    plan.Labels(20, 0, 3, {{25, -12, -25, "A'  = B'"}, {27, 7, -7, "D '"}, {26, 7, -7, "C '"}});
    plan.Labels(15, 0, 0, {{25, -1, -16, "2"}, {25, 41, -16, "2"}, {27, 21, 3, "2"}, {26, 21, 3, "2"}});
}

void Step8() {
    const double slopeFaceD = plan.Slope(25, 27);
    const double slopeFaceC = plan.Slope(25, 26);
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(tx[25], ty[25], 25 * ScaleY, slopeFaceD, slopeFaceC, SecondToFirst);
    plan.Labels(22, 1, 0, {{25, 3, 17, "a"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8};

}  // namespace

void Illustration5_24() { RunStep(Steps); }
