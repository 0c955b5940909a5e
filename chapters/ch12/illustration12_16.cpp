// Illustration 12.16: the oblique profile dimetry of the fork, a plate with
// four holes on an arm that ends in a split boss.  At the left its front and
// side views with local sections, at the top right the icon of the axes,
// below it the dimetric picture: X recedes at 45 degrees down to the left
// with coefficient 0.5, Y and Z keep their lengths, so the boss's profiles
// stay circles.  The views are in design units; the picture in device
// pixels.
#include "chapters/ch12/ch12_part3.h"
#include "kit/drawing.h"

#include <cmath>
#include <vector>

namespace {

// The page heading: crimson (150, 0, 50).
constexpr COLORREF HeadingCrimson = 3276950;

// The point table holds device pixels.
const Drawing d(DevicePixels);
constexpr double K = 1.6;

const TextLine PageHead[] = {
    {50, 425, "Построим  аксонометрию  детали  ''Вилка''."},
};
const TextLine PageLines[] = {
    {30, 450, "В данном конкретном случае естественно ис-"},
    {30, 470, "пользовать  косоугольную   профильную  ди-"},
    {29, 490, "метрию.  При этом  коэффициент  искажения"},
    {30, 510, "вдоль  оси  X  равен  0.5,  а  профильные  ок-"},
    {30, 530, "ружности  никак  не  искажены."},
};
const PageDescription Page = {.height = FixedHeight(21),
                              .colour = BlackText,
                              .lines = PageLines,
                              .heading = PageHead,
                              .headingColour = HeadingCrimson};
MORLIN_PAGE("12.16", Page);

// The fork's dimensions (design units).
constexpr double X0 = 70, W = 70 * K, R = 40 * K, S = 10 * K, Rh = 0.45 * R, Rp = 0.22 * R;
constexpr double XB = X0 + W + 20 * K, YB = 30 + 140 * K + 2 * R, XC = X0 + W / 2, YS = YB - 90 * K;
constexpr double X15 = XB + 50 * K, Y16 = 30 + 90 * K;
constexpr double BossX = X15 + 0.75 * R, BossY = YB - R;
constexpr double X18 = X0 + 10 * K + Rp, X19 = X0 + W - (10 * K + Rp);
constexpr double Y18 = 30 + 10 * K + Rp, Y19 = Y16 - (10 * K + Rp);
double Y15() { return YB - (1 + std::sqrt(0.4375)) * R; }

// The picture's frame and the slopes kept between steps.
double& Ox = OriginX;
double& Oy = OriginY;
double XAxisSlope;   // the device slope of the X axis
double K3, K4, K5, K6, K7, K8, K9, K10, K11, K20;
double Ty24, Ty25, Ty26, Tz41;

void DLine(double x1, double y1, double x2, double y2) { DrawLine(DevX(x1), DevY(y1), DevX(x2), DevY(y2)); }
void DRect(double x1, double y1, double x2, double y2) {
    DrawRectangle(DevX(x1), DevY(y1), DevX(x2), DevY(y2));
}
void DCircle(double x, double y, double r) { EllipseOutline({DevX(x), DevY(y)}, r * ScaleY); }
void DPolyline(std::initializer_list<double> xy) {
    const double* p = xy.begin();
    PathFrom(PixelPt(DevX(p[0]), DevY(p[1])));
    for (size_t i = 2; i + 1 < xy.size(); i += 2) PathTo(PixelPt(DevX(p[i]), DevY(p[i + 1])));
}
void DFigure(std::initializer_list<double> xy) {
    DPolyline(xy);
    CloseClipFigure();
}

// ---------------------------------------------------------------- views
void ForkViews() {
    const double sx = ScaleX, sy = ScaleY;
    const double y15 = Y15();
    Select(ThickPen(4));
    DRect(X0 - 20 * K, 254, XB, YB);
    DRect(X0, 30, X0 + W, y15);
    Select(ThinPen(14));
    DRect(XC - S, YS, XC + S, YB + 5);
    Select(ThickPen(4));
    DLine(X0, Y16, X0 + W, Y16);
    DLine(XC - S, YB - 1, XC - S, YS);
    DLine(XC + S, YB - 1, XC + S, YS);
    DrawArc(CurveBox::AboutDesign({XC, YS}, S, S), Dev(XC + S, YS), Dev(XC - S, YS));
    // Side view.
    DPolyline({X15, y15, X15, 30, X15 + 1.5 * R - 10 * K, 30, X15 + 1.5 * R - 10 * K, Y16, X15 + 1.5 * R, Y16,
               X15 + 1.5 * R, y15});
    DrawCircle(DevX(BossX), DevY(BossY), R * sy);
    DCircle(BossX, BossY, Rh);
    // The plate's holes and the right lug's bore in section.
    for (double x : {X18, X19})
        for (double y : {Y18, Y19}) DCircle(x, y, Rp);
    DLine(XC + S, 318 - Rh, XB, 318 - Rh);
    DLine(XC + S, 318 + Rh, XB, 318 + Rh);
    DLine(X15, Y18 - Rp, X15 + 1.5 * R - 10 * K, Y18 - Rp);
    DLine(X15, Y18 + Rp, X15 + 1.5 * R - 10 * K, Y18 + Rp);
    // The local sections, hatched.
    BeginClipPath();
    DFigure({XC + S, y15 + 2, XC + S + 22 * K, 318 - Rh - 5 * K, XB, y15 - 5 * K, XB, 318 - Rh, XC + S, 318 - Rh,
             XC + S, y15 + 2 * K});
    DRect(XC + S, 318 + Rh, XB, YB);
    DRect(X15, Y18 - Rp, 374, 30);
    DFigure({X15, Y18 + Rp, 374, Y18 + Rp, 374, Y18 + Rp + 10 * K, X15 + R, Y18 + Rp + 15 * K, X15,
             Y18 + Rp + 12 * K});
    ClipToPath();
    Select(ThinPen(4));
    for (int i = 0; i < 250; ++i) DrawLine(0, 8 * i * sy, 8 * i * sx, 0);
    RemoveClip();
    // Break lines.
    DPolyline({XC + S, y15 + 2, XC + S + 22 * K, 318 - Rh - 5 * K, XB, y15 - 5});
    DPolyline({374, Y18 + Rp + 10 * K, X15 + R, Y18 + Rp + 15 * K, X15, Y18 + Rp + 12 * K});
    // Centre lines.
    Select(AxisPen);
    DLine(XC, YB + 19, XC, 30 - 11);
    DLine(X0 - 40, 318, XB + 15, 318);
    for (double y : {Y18, Y19}) DLine(X15 - 10, y, X15 + 1.5 * R + 5, y);
    DLine(BossX - R - 10, 318, BossX + R + 10, 318);
    DLine(BossX, 318 - R - 10, BossX, 318 + R + 10);
    // Short marks.
    Select(ThinPen(0));
    DLine(XC - S - 5, YS, XC + S + 5, YS);
    for (double x : {X18, X19})
        for (double y : {Y18, Y19}) {
            DLine(x - Rp - 3, y, x + Rp + 3, y);
            DLine(x, y - Rp - 3, x, y + Rp + 3);
        }
}

void AxisIcon() {
    const double ox = 600, d = 55 / std::sqrt(8.0);
    Select(ThickPen(0));
    DLine(ox, 80, ox + 55, 80);
    DLine(ox, 80, ox, 80 - 55);
    DLine(ox, 80, ox - d, 80 + d);
    SelectTextColour(BlackText);
    SelectFont(0, Trunc(15 * ScaleY), 0, 0);
    TextAt(DevX(ox + 5), DevY(75 - 55), "Z");
    TextAt(DevX(ox + 55 + 5), DevY(75), "Y");
    TextAt(DevX(ox - d - 15), DevY(80 + d - 10), "X");
    ReleaseFont();
}

// ---------------------------------------------------------- the picture
void StoreAt(int n, double x, double y) {
    tx[n] = x;
    ty[n] = y;
}
void CircleArc(int n, double r, double k1, double k2, int which) {
    DrawCircleArcBetweenSlopes(tx[n], ty[n], r * ScaleY, k1, k2, which);
}
double SlopeTo(int c, double x, double y) { return (y - ty[c]) / (x - tx[c]); }
// The boss's profile centres C6 and C7 live in entries 46 and 47.
constexpr int C6 = 46, C7 = 47;

void Clear() {
    const double sx = ScaleX, sy = ScaleY;
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(Trunc(tx[0] - 50 * sx), Trunc(ty[0] + 50 * sy), Trunc(tx[2] + 50 * sx), Trunc(tz[3] - 10 * sy));
}
void ForkBlock() {
    Select(ThickPen(4));
    const double t0 = tx[0], t1 = tx[1], t2 = tx[2], t4 = tx[4], t5 = tx[5];
    Path({{t0, tz[0]}, {t4, tz[0]}, {t5, tz[3]}, {Ox, tz[3]}, {t0, tz[0]}});
    Line({t0, tz[0]}, {t0, Ty24});
    Path({{t4, tz[0]}, {t4, tz[1]}, {t1, tz[1]}, {t1, Ty24}});
    Path({{t2, Ty25}, {t2, tz[2]}, {t5, tz[2]}, {t5, tz[3]}});
    Line({t2, tz[2]}, {t1, tz[1]});
    Line({t5, tz[2]}, {t4, tz[1]});
}
void ArmMeetsBoss() { Line({tx[1], Ty24}, {tx[2], Ty25}); }
// Where the tangent of slope kX touches the circle of radius R about
// centre c: the first point into a, the second, moved by (dx, dy) pixels,
// into b.
void TangentPointsOfSlope(int c, int a, int b, double dx, double dy) {
    const Crossings found = EllipsePointsWithSlope(tx[c], ty[c], R * ScaleY, R * ScaleY, XAxisSlope);
    StoreAt(a, found.a.x, found.a.y);
    StoreAt(b, found.b.x + dx, found.b.y + dy);
}
void Bore() {
    EllipseOutline({tx[10], ty[10]}, Rh * ScaleY);
    CircleArc(8, Rh, K8, K9, 2);
    CircleArc(9, Rh, K10, K11, 3);
}

void Step0() {
    const double sx = ScaleX, sy = ScaleY;
    SetCaption("    12.16  Вилка");
    Ox = 600 * sx;
    Oy = 430 * sy;
    const double d = 55 / std::sqrt(8.0);
    XAxisSlope = (Oy + d * sy - Oy) / (Ox - d * sx - Ox);
    ForkViews();
    AxisIcon();
    Text12_16Page1();
}

void Step1() {
    const Crossings found = IntersectLineCircle(Ox, Oy, 0.5 * W * ScaleX, Ox, Oy, XAxisSlope);
    StoreAt(0, found.a.x, found.a.y);
    Select(ThickPen(4));
    Line({tx[0], ty[0]}, {Ox, Oy});
}
void Step2() {
    tx[1] = tx[0] + 1.5 * R * ScaleX;
    Select(ThickPen(4));
    Line({tx[0], ty[0]}, {tx[1], ty[0]});
}
void Step3() {
    tx[2] = Ox + 1.5 * R * ScaleX;
    Select(ThickPen(4));
    PathTo({tx[2], Oy});
    PathTo({Ox, Oy});
}
void Step4() {
    const double sy = ScaleY;
    tz[0] = ty[0] - 288 * sy;
    tz[1] = ty[0] - 144 * sy;
    tz[2] = Oy - 144 * sy;
    tz[3] = Oy - 288 * sy;
    Select(ThickPen(4));
    Line({tx[0], ty[0]}, {tx[0], tz[0]});
    Line({tx[1], ty[0]}, {tx[1], tz[1]});
    Line({tx[2], Oy}, {tx[2], tz[2]});
    Line({Ox, Oy}, {Ox, tz[3]});
}
void Step6() {
    tx[4] = tx[1] - 10 * K * ScaleX;
    tx[5] = tx[2] - 10 * K * ScaleX;
    Select(ThickPen(4));
    Line({tx[1], tz[1]}, {tx[4], tz[1]});
    Line({tx[2], tz[2]}, {tx[5], tz[2]});
}
void Step10() {
    tx[6] = (tx[0] + tx[1]) / 2;
    tx[7] = (Ox + tx[2]) / 2;
    StoreAt(C6, tx[6], ty[0]);
    StoreAt(C7, tx[7], Oy);
    Select(ThickPen(4));
    EllipseOutline({tx[C6], ty[C6]}, R * ScaleY);
    EllipseOutline({tx[C7], ty[C7]}, R * ScaleY);
    d.Dots(ThinPen(9), ColorBrush(9), {C6, C7}, 3);
}
void Step11() {
    TangentPointsOfSlope(C6, 20, 21, -ScaleX, -ScaleY);
    TangentPointsOfSlope(C7, 22, 23, 0, -ScaleY);
    Select(ThickPen(4));
    d.Line(20, 22);
    d.Line(21, 23);
}
void Step12() {
    const double r = R * ScaleY;
    Ty24 = ty[0] - ClampedRoot(r * r - (tx[1] - tx[6]) * (tx[1] - tx[6]));
    Ty25 = Oy - ClampedRoot(r * r - (tx[2] - tx[7]) * (tx[2] - tx[7]));
    Select(ThickPen(4));
    ArmMeetsBoss();
}
void Step13() {
    K3 = SlopeTo(C7, tx[2], Ty25);
    K4 = SlopeTo(C7, tx[23], ty[23]);
    Select(ThickPen(14));
    Line({Ox, Oy}, {Ox, tz[3]});
    Path({{Ox, Oy}, {tx[0], ty[0]}, {tx[1], ty[0]}, {tx[2], Oy}, {Ox, Oy}});
    Line({tx[1], ty[0]}, {tx[1], Ty24});
    Line({tx[2], Oy}, {tx[2], Ty25});
    Line({tx[0], ty[0]}, {tx[0], Ty24});
    d.Line(20, 22);
    CircleArc(C7, R, K3, K4, 0);
}
void Step14() {
    Clear();
    Select(ThickPen(4));
    EllipseOutline({tx[C6], ty[C6]}, R * ScaleY);
    CircleArc(C7, R, K4, K3, 0);
    d.Line(21, 23);
    ArmMeetsBoss();
    ForkBlock();
    d.Dots(ThinPen(9), ColorBrush(9), {C6, C7}, 2);
}
void Step15() {
    K3 = 20 / W;
    const double dx = tx[C6] - tx[C7], dy = ty[C6] - ty[C7];
    StoreAt(10, tx[C6] + K3 * dx, ty[C6] + K3 * dy);
    StoreAt(11, tx[C7] - K3 * dx, ty[C7] - K3 * dy);
    d.Dots(ThinPen(9), ColorBrush(9), {10, 11}, 2);
    Select(ThickPen(4));
    EllipseOutline({tx[10], ty[10]}, R * ScaleY);
    EllipseOutline({tx[11], ty[11]}, R * ScaleY);
}
void Step16() {
    const double r = R * ScaleY;
    Ty26 = ty[11] - ClampedRoot(r * r - (tx[2] - tx[11]) * (tx[2] - tx[11]));
    K5 = SlopeTo(11, tx[2], Ty26);
    Select(ThickPen(14));
    CircleArc(11, R, K5, K3, 0);
    EllipseOutline({tx[C7], ty[C7]}, R * ScaleY);
    CircleArc(C6, R, K4, -K4, 2);
}
// The lugs beyond the arm, as steps 17 and 20 draw them.
void Lugs() {
    Select(ThickPen(4));
    CircleArc(C6, R, -K4, K4, 1);
    EllipseOutline({tx[10], ty[10]}, R * ScaleY);
    CircleArc(11, R, K4, K5, 0);
}
void Step17() {
    TangentPointsOfSlope(10, 27, 28, -ScaleX, -ScaleY);
    TangentPointsOfSlope(11, 29, 30, 0, -ScaleY);
    Clear();
    Select(ThickPen(4));
    d.Line(28, 30);
    ArmMeetsBoss();
    ForkBlock();
    Lugs();
    for (int n : {10, 11, C6, C7}) d.Dots(ThinPen(9), ColorBrush(9), {n}, 2);
}
void Step18() {
    const double p = (0.5 * W - S) / W;
    StoreAt(8, (1 - p) * tx[C6] + p * tx[C7], (1 - p) * ty[C6] + p * ty[C7]);
    StoreAt(9, p * tx[C6] + (1 - p) * tx[C7], p * ty[C6] + (1 - p) * ty[C7]);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    DrawCircle(tx[8], ty[8], 3 * ScaleY);
    DrawCircle(tx[9], ty[9], 3 * ScaleY);
    Select(ThickPen(4));
    EllipseOutline({tx[8], ty[8]}, R * ScaleY);
    EllipseOutline({tx[9], ty[9]}, R * ScaleY);
}
void StoreShifted(int n, int from, int a, int b) { StoreAt(n, tx[from] + tx[a] - tx[b], ty[from] + ty[a] - ty[b]); }
void CommonPoints(int c1, int c2, int a, int b) {
    const Crossings found = IntersectCircles(tx[c1], ty[c1], Rh * ScaleY, tx[c2], ty[c2], Rh * ScaleY);
    StoreAt(a, found.a.x, found.a.y);
    StoreAt(b, found.b.x, found.b.y);
}
void Step19() {
    const double r = R * ScaleY;
    const Crossings found = IntersectLineCircle(tx[9], ty[9], r, tx[1], Ty24, XAxisSlope);
    StoreAt(31, found.b.x, found.b.y);
    const Crossings found2 = IntersectCircles(tx[9], ty[9], r, tx[8], ty[8], r);
    StoreAt(32, found2.b.x, found2.b.y);
    StoreShifted(33, 28, 8, 10);
    StoreShifted(34, 28, 9, 10);
    StoreAt(35, tx[1] + tx[8] - tx[C6], Ty24 + ty[8] - ty[C6]);
    StoreAt(36, tx[1] + tx[9] - tx[C6], Ty24 + ty[9] - ty[C6]);
    CommonPoints(10, 8, 37, 38);
    CommonPoints(10, 9, 39, 40);
    K6 = SlopeTo(9, tx[31], ty[31]);
    K7 = SlopeTo(9, tx[32], ty[32]);
    K8 = SlopeTo(8, tx[37], ty[37]);
    K9 = SlopeTo(8, tx[38], ty[38]);
    K10 = SlopeTo(9, tx[39], ty[39]);
    K11 = SlopeTo(9, tx[40], ty[40]);
    Select(ThickPen(14));
    d.Line(28, 30);
    d.Line(28, 30);
    ArmMeetsBoss();
    CircleArc(8, R, K6, K4, 0);
    CircleArc(9, R, K6, K7, 0);
    Select(ThickPen(4));
    d.Line(28, 33);
    d.Line(34, 30);
    Line({tx[1], Ty24}, {tx[35], ty[35]});
    Line({tx[2], Ty25}, {tx[36], ty[36]});
    Bore();
}
void Step20() {
    tz[35] = ty[8] - 80 * ScaleY;
    tz[36] = ty[9] - 80 * ScaleY;
    tx[41] = (tx[1] + tx[2]) / 2;
    Tz41 = (tz[35] + tz[36]) / 2;
    tz[41] = Tz41;
    K20 = -std::tan(Radians(82.76666666666667));
    // The circle of radius S about T41 as its ellipse; two arcs of it are seen.
    const std::vector<POINT> rim = EllipsePoints(tx[41], Tz41, 1.07 * S * ScaleX, 0.33 * S * ScaleY, K20, 100);
    Clear();
    Select(ThickPen(4));
    d.Line(28, 33);
    d.Line(34, 30);
    Line({tx[36], ty[36]}, {tx[2], Ty25});
    Line({tx[1], Ty24}, {tx[35], ty[35]});
    ForkBlock();
    Line({tx[35], ty[35]}, {tx[35], tz[35]});
    Line({tx[36], ty[36]}, {tx[36], tz[36]});
    Lugs();
    CircleArc(8, R, K4, K6, 0);
    CircleArc(9, R, K7, K6, 0);
    Bore();
    DrawPointPath(&rim[122], 79);
    DrawPointPath(rim.data(), 38);
}
// The centres of the plate's holes: T42 and T43 raised by the two rows.
constexpr double HoleRows[2] = {113.92, 30.08};
void Step21() {
    const double u = (X18 - X0) / W;
    StoreAt(42, u * tx[5] + (1 - u) * tx[4], u * tz[2] + (1 - u) * tz[1]);
    StoreAt(43, u * tx[4] + (1 - u) * tx[5], u * tz[1] + (1 - u) * tz[2]);
    Select(ThickPen(4));
    for (int n : {42, 43})
        for (double lift : HoleRows) {
            DrawPointPath(EllipsePoints(tx[n], ty[n] - lift * ScaleY, 1.07 * Rp * ScaleX, 0.33 * Rp * ScaleY, K20, 100));
        }
}
void Step22() {
    const double sx = ScaleX, sy = ScaleY;
    Select(AxisPen);
    const double x = tx[10], y = ty[10];
    Line({x - (R + 10) * sx, y}, {x + (R + 10) * sx, y});
    Line({x, y - (R + 10) * sy}, {x, y + (R + 10) * sy});
    Line({x - 10 * sx, y + 10 * sy}, {x + 15 * sx, y - 15 * sy});
    Select(ThinPen(0));
    Line({tx[41] - 10 * sx, Tz41 + 10 * sy}, {tx[41] + 10 * sx, Tz41 - 10 * sy});
    Line({tx[41], Tz41 + 10 * sy}, {tx[41], Tz41 - 20 * sy});
    for (double lift : HoleRows) {
        const double l = lift * sy;
        Line({tx[42] - 10 * sx, ty[42] - l + 10 * sy}, {tx[43] + 10 * sx, ty[43] - l - 10 * sy});
        for (int n : {42, 43}) Line({tx[n], ty[n] - l - 20 * sy}, {tx[n], ty[n] - l + 20 * sy});
    }
}

}  // namespace

void Text12_16Page1() { PrintPage(Page); }

namespace {

void Step5() {
    Select(ThickPen(4));
    Line({tx[0], tz[0]}, {Ox, tz[3]});
    Line({tx[1], tz[1]}, {tx[2], tz[2]});
}

void Step7() {
    Select(ThickPen(4));
    Line({tx[4], tz[1]}, {tx[5], tz[2]});
}

void Step8() {
    Select(ThickPen(4));
    Line({tx[4], tz[1]}, {tx[4], tz[0]});
    Line({tx[5], tz[2]}, {tx[5], tz[3]});
}

void Step9() {
    Select(ThickPen(4));
    Path({{tx[0], tz[0]}, {tx[4], tz[0]}, {tx[5], tz[3]}, {Ox, tz[3]}});
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
    Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22,
};

}  // namespace

void Illustration12_16() { RunStep(Steps); }
