// Illustration 10.7: the line of intersection of a profile-projecting
// cylinder and a sphere by profile level planes.  In the profile view every
// point of the line lies on the cylinder's circle; a profile plane cuts the
// sphere in a circle about its centre, which meets the cylinder's circle in
// the plane's points.  A trial plane that misses, the touching plane, seven
// planes, the mirror images, a dense sweep of sixty planes, and the curve
// with its visibility.
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The coarse cycle shows seven planes and the dense pass runs sixty, the
// last on the sphere's central plane: counted, so that each stretch has
// the 123 points the final picture reads at every size.
constexpr int CoarsePlanes = 7;
constexpr int DensePlanes = 60;

int PlaneI = 1;

constexpr int FrontA = 0, TopA = 300, FrontB = 600, TopB = 900;

void TraceAt(double x) { DrawLine(Sx(x), 0, Sx(x), ScreenHeight); }

double ProfileTopY(double profileX) { return OriginY - OriginX + profileX; }
double PlaneX(double r) { return WorkX1 - ClampedRoot(Length4 * Length4 - r * r); }

// The plane of section radius r: x, and its two points in the profile view.
void SolvePlane(double r) {
    Length5 = r;
    Length6 = ClampedRoot(Length4 * Length4 - r * r);
    tx[4] = WorkX1 - Length6;
    IntersectCircles(WorkX2, WorkY2, Length3, WorkX3, WorkY1, r);
    tx[3] = IsectAX;
    tz[3] = IsectAY;
    ty[3] = ProfileTopY(tx[3]);
    tx[5] = IsectBX;
    tz[5] = IsectBY;
    ty[5] = ProfileTopY(tx[5]);
}

// The section of the plane at tx[4] of radius r: its link line, the circle
// in the profile view and the open dots at the link's ends.
void SphereSectionCircle(double r) {
    Select(ThinPen(2));
    Line(Dev(tx[4], WorkY1 - r), Dev(WorkX3, WorkY1 - r));
    Select(ThickPen(6));
    EllipseOutline(Dev(WorkX3, WorkY1), r * ScaleX, r * ScaleY);
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Dot(Dev(tx[4], WorkY1 - r), FloatScaled{3});
    Dot(Dev(WorkX3, WorkY1 - r), FloatScaled{3});
}
void EraseSection(double r) {
    Select(ThickPen(14));
    Select(ColorBrush(14));
    Dot(Dev(tx[4], WorkY1 - r), FloatScaled{3});
    Dot(Dev(WorkX3, WorkY1 - r), FloatScaled{3});
    EllipseOutline(Dev(WorkX3, WorkY1), r * ScaleX, r * ScaleY);
    TraceAt(tx[4]);
    Line(Dev(tx[4], WorkY1 - r), Dev(WorkX3, WorkY1 - r));
}

// The three link lines of the profile point (px, pz).
void PointLinks(double px, double pz, double py) {
    Line(Dev(px, pz), Dev(tx[4], pz));
    Line(Dev(px, pz), Dev(px, OriginY));
    Line(Dev(OriginX, py), Dev(tx[4], py));
}

void StoreAt(int stretch, int j, double x, double y) {
    PolyBuf[stretch + 2 * j] = Trunc(Sx(x));
    PolyBuf[stretch + 2 * j + 1] = Trunc(Sy(y));
}
void StorePlane(int j) {
    StoreAt(FrontA, j, tx[4], tz[3]);
    StoreAt(TopA, j, tx[4], ty[3]);
    StoreAt(FrontB, j, tx[4], tz[5]);
    StoreAt(TopB, j, tx[4], ty[5]);
}
double MirrorX(int x, double shift) { return Trunc(2 * WorkX1 * ScaleX - shift - x); }

void SectionSampleDots(int last, bool mirrors) {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    for (int s : {FrontA, TopA, FrontB, TopB})
        for (int j = 0; j <= last; ++j) {
            const int x = PolyBuf[s + 2 * j], y = PolyBuf[s + 2 * j + 1];
            DrawCircle(x, y, 3 * ScaleY);
            if (mirrors) DrawCircle(MirrorX(x, 0), y, 3 * ScaleY);
        }
}

void RedrawFigureAndProfile() {
    DrawFigure10_7();
    DrawProfile10_7(1);
}

const TextLine PageLines[] = {
    {440, 360, "Для построения линии пересечения данных"},
    {420, 380, "поверхностей  удобно  использовать  про-"},
    {420, 400, "фильную  проекцию  и  ряд  секущих  про-"},
    {420, 420, "фильных  плоскостей  уровня:  цилиндр"},
    {420, 440, "здесь  профильно  проецирующий,  а  про-"},
    {420, 460, "фильные  сечения  сферы  -  окружности."},
    {440, 480, "В качестве  посредников  можно  было  бы"},
    {420, 500, "использовать  и  горизонтальные  или"},
    {420, 520, "фронтальные  плоскости  уровня."},
};
const PageDescription Page = {.height = PageBody,
                              .colour = BlackText,
                              .lines = PageLines,
                              .setsTextFontHeight = true};
MORLIN_PAGE("10.7", Page);

// The final picture: hidden parts, then visible ones.
void FinalPicture() {
    IntersectLineCircle(WorkX1, WorkY1, Length4, 20, WorkY13, 0);
    tx[51] = IsectAX;
    tx[52] = IsectBX;
    IntersectLineCircle(WorkX1, WorkY3, Length4, 20, WorkY14, 0);
    tx[53] = IsectAX;
    tx[54] = IsectBX;
    IntersectLineCircle(WorkX1, WorkY3, Length4, 20, WorkY15, 0);
    tx[55] = IsectAX;
    tx[56] = IsectBX;
    PolyBuf[FrontB - 2] = Trunc(Sx(tx[51]));
    PolyBuf[FrontB - 1] = Trunc(Sy(WorkY13));
    PolyBuf[FrontB + 246] = Trunc(Sx(tx[52]));
    PolyBuf[FrontB + 247] = Trunc(Sy(WorkY13));
    ClearScreen();
    DrawFigure10_7();
    DrawProfile10_7(0);
    Select(ThickPen(14));
    Line(Dev(RandomValue, WorkY13), Dev(WorkX13, WorkY13));
    EllipseOutline(Dev(WorkX1, WorkY1), Length4 * ScaleX, Length4 * ScaleY);
    EllipseOutline(Dev(WorkX1, WorkY3), Length4 * ScaleX, Length4 * ScaleY);
    Line(Dev(RandomValue, WorkY14), Dev(WorkX13, WorkY14));
    Line(Dev(RandomValue, WorkY15), Dev(WorkX13, WorkY15));
    const double a53 = PolyBuf[TopA + 106], a68 = PolyBuf[TopA + 136];
    const double b37 = PolyBuf[TopB + 74], b86 = PolyBuf[TopB + 172];
    const double y320 = Sy(WorkY14), y500 = Sy(WorkY15);
    Select(DashedPen(12));
    Line(Dev(tx[51], WorkY13), Dev(tx[52], WorkY13));
    DrawArc(CurveBox::AboutDevice(Dev(WorkX1, WorkY1), Sx(Length4), Sy(Length4)), Dev(tx[52], WorkY13),
            Dev(tx[51], WorkY13));
    DrawPolyBuf(122, FrontA);
    EllipseOutline(Dev(WorkX1, WorkY3), Length4 * ScaleX, Length4 * ScaleY);
    DrawLine(a53, y320, a68, y320);
    DrawLine(b37, y500, b86, y500);
    Select(ThickPen(4));
    DrawArc(CurveBox::AboutDevice(Dev(WorkX1, WorkY1), Sx(Length4), Sy(Length4)), Dev(tx[51], WorkY13),
            Dev(tx[52], WorkY13));
    Line(Dev(RandomValue, WorkY13), Dev(tx[51], WorkY13));
    Line(Dev(tx[52], WorkY13), Dev(WorkX13, WorkY13));
    DrawArc(CurveBox::AboutDevice(Dev(WorkX1, WorkY3), Sx(Length4), Sy(Length4)), Dev(tx[54], WorkY14),
            Dev(tx[53], WorkY14));
    DrawArc(CurveBox::AboutDevice(Dev(WorkX1, WorkY3), Sx(Length4), Sy(Length4)), Dev(tx[55], WorkY15),
            Dev(tx[56], WorkY15));
    DrawLine(Sx(RandomValue), y320, a53, y320);
    DrawLine(Sx(WorkX13), y320, a68, y320);
    DrawLine(Sx(RandomValue), y500, b37, y500);
    DrawLine(Sx(WorkX13), y500, b86, y500);
    DrawPolyBuf(124, FrontB - 2);
    DrawPolyBuf(15, TopA + 106);
    DrawPolyBuf(48, TopB + 74);
    Select(DashedPen(12));
    DrawPolyBuf(54, TopA);
    DrawPolyBuf(54, TopA + 136);
    DrawPolyBuf(37, TopB);
    DrawPolyBuf(37, TopB + 170);
    Text10_7Page1();
}

}  // namespace

void Text10_7Page1() { PrintPage(Page); }

void DrawFigure10_7() {
    Select(ThickPen(4));
    for (double y0 : {WorkY12, WorkY14}) {
        const double y1 = y0 + 2 * Length3;
        Line(Dev(RandomValue, y0), Dev(WorkX13, y0));
        Line(Dev(RandomValue, y1), Dev(WorkX13, y1));
        Line(Dev(RandomValue, y0), Dev(RandomValue, y1));
        Line(Dev(WorkX13, y0), Dev(WorkX13, y1));
    }
    EllipseOutline(Dev(WorkX1, WorkY1), Length4 * ScaleX, Length4 * ScaleY);
    EllipseOutline(Dev(WorkX1, WorkY3), Length4 * ScaleX, Length4 * ScaleY);
    Select(AxisPen);
    Line(Dev(WorkX1 - Length4 - 10, WorkY1), Dev(WorkX1 + Length4 + 10, WorkY1));
    Line(Dev(RandomValue - 10, WorkY2), Dev(WorkX13 + 10, WorkY2));
    Line(Dev(RandomValue - 10, WorkY4), Dev(WorkX13 + 10, WorkY4));
    Line(Dev(WorkX1 - Length4 - 10, WorkY3), Dev(WorkX1 + Length4 + 10, WorkY3));
    Line(Dev(WorkX1, WorkY1 - Length4 - 5), Dev(WorkX1, WorkY3 + Length4 + 5));
}

void DrawProfile10_7(int mode) {
    Select(ThinPen(0));
    DrawLine(0, Sy(OriginY), ScreenWidth, Sy(OriginY));
    DrawLine(Sx(OriginX), 0, Sx(OriginX), ScreenHeight);
    Select(ThickPen(4));
    EllipseOutline(Dev(WorkX3, WorkY1), Length4 * ScaleX, Length4 * ScaleY);
    EllipseOutline(Dev(WorkX2, WorkY2), Length3 * ScaleX, Length3 * ScaleY);
    Select(AxisPen);
    for (const double* c : {&WorkX3, &WorkX2}) {
        const double cx = *c;
        const double cy = c == &WorkX3 ? WorkY1 : WorkY2;
        const double r = c == &WorkX3 ? Length4 : Length3;
        Line(Dev(cx - r - 10, cy), Dev(cx + r + 10, cy));
        Line(Dev(cx, cy - r - 5), Dev(cx, cy + r + 5));
    }
    if (mode == 1) {
        Select(ThickPen(9));
        DrawArc(CurveBox::AboutDevice(Dev(WorkX2, WorkY2), Sx(Length3), Sy(Length3)), Dev(tx[1], ty[1]),
                Dev(tx[2], ty[2]));
    }
}

namespace {

void Step0() {
    SetCaption("10.7  Цилиндр  и  сфера");
    OriginY = 285;
    OriginX = 400;
    RandomValue = 20;
    WorkX13 = 375;
    WorkY12 = OriginY - 275;
    WorkY13 = OriginY - 95;
    WorkY2 = (WorkY12 + WorkY13) / 2;
    Length3 = (WorkY13 - WorkY12) / 2;
    WorkY14 = OriginY + 35;
    WorkY15 = WorkY14 + 2 * Length3;
    WorkY4 = (WorkY14 + WorkY15) / 2;
    WorkX2 = OriginX + WorkY4 - OriginY;
    WorkX1 = (RandomValue + WorkX13) / 2;
    WorkY1 = OriginY - 145;
    WorkY3 = OriginY + 140;
    WorkX3 = OriginX + WorkY3 - OriginY;
    Length4 = 120;
    PlaneI = 1;
    DrawFigure10_7();
    Text10_7Page1();
}

void Step1() {
    DrawProfile10_7(0);
}

void Step2() {
    IntersectCircles(WorkX2, WorkY2, Length3, WorkX3, WorkY1, Length4);
    tx[1] = IsectAX;
    ty[1] = IsectAY;
    tx[2] = IsectBX;
    ty[2] = IsectBY;
    DrawProfile10_7(1);
}

void Step3() {
    Slope4 = (WorkY1 - WorkY2) / (WorkX3 - WorkX2);
    IntersectLineCircle(WorkX2, WorkY2, Length3, WorkX3, WorkY1, Slope4);
    tx[3] = IsectBX;
    tz[3] = IsectBY;
    ty[3] = ProfileTopY(tx[3]);
    Length7 = std::hypot(tx[3] - WorkX3, tz[3] - WorkY1);
    Length5 = Length7;
    Length1 = Length7 / 2;
    tx[4] = PlaneX(Length1);
    Select(ThickPen(6));
    TraceAt(tx[4]);
}

void Step4() {
    SphereSectionCircle(Length1);
}

void Step5() {
    EraseSection(Length1);
    RedrawFigureAndProfile();
}

void Step6() {
    tx[4] = PlaneX(Length7);
    Select(ThickPen(6));
    TraceAt(tx[4]);
}

void Step7() {
    SphereSectionCircle(Length7);
}

void Step8() {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(Dev(tx[3], tz[3]), FloatScaled{3});
}

void Step9() {
    Select(ThinPen(2));
    PointLinks(tx[3], tz[3], ty[3]);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(Dev(tx[3], tz[3]), FloatScaled{3});
    Dot(Dev(tx[4], tz[3]), FloatScaled{3});
    Dot(Dev(tx[4], ty[3]), FloatScaled{3});
}

void Step10() {
    StoreAt(FrontA, 0, tx[4], tz[3]);
    StoreAt(TopA, 0, tx[4], ty[3]);
    StoreAt(FrontB, 0, tx[4], tz[3]);
    StoreAt(TopB, 0, tx[4], ty[3]);
    Select(ThickPen(14));
    Select(ColorBrush(14));
    PointLinks(tx[3], tz[3], ty[3]);
    EraseSection(Length7);
    Dot(Dev(tx[3], tz[3]), FloatScaled{3});
    RedrawFigureAndProfile();
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(Dev(tx[4], tz[3]), FloatScaled{3});
    Dot(Dev(tx[4], ty[3]), FloatScaled{3});
    WorkY8 = (Length4 - Length7) / 8;
    PlaneI = 1;
}

void Step11() {
    SolvePlane(Length7 + PlaneI * WorkY8);
    Select(ThickPen(6));
    TraceAt(tx[4]);
}

void Step12() {
    SphereSectionCircle(Length5);
}

void Step13() {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(Dev(tx[3], tz[3]), FloatScaled{3});
    Dot(Dev(tx[5], tz[5]), FloatScaled{3});
}

void Step14() {
    Select(ThinPen(2));
    PointLinks(tx[3], tz[3], ty[3]);
    PointLinks(tx[5], tz[5], ty[5]);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(Dev(tx[4], tz[3]), FloatScaled{3});
    Dot(Dev(tx[4], tz[5]), FloatScaled{3});
    Dot(Dev(tx[4], ty[3]), FloatScaled{3});
    Dot(Dev(tx[4], ty[5]), FloatScaled{3});
    Dot(Dev(tx[3], tz[3]), FloatScaled{3});
    Dot(Dev(tx[5], tz[5]), FloatScaled{3});
}

void Step15() {
    StorePlane(PlaneI);
    Select(ThickPen(14));
    Select(ColorBrush(14));
    PointLinks(tx[3], tz[3], ty[3]);
    PointLinks(tx[5], tz[5], ty[5]);
    EraseSection(Length5);
    Dot(Dev(tx[3], tz[3]), FloatScaled{3});
    Dot(Dev(tx[5], tz[5]), FloatScaled{3});
    RedrawFigureAndProfile();
    SectionSampleDots(PlaneI, false);
    if (PlaneI < CoarsePlanes) {
        StepIndex = 10;
        ++PlaneI;
    }
}

void Step16() {
    SectionSampleDots(PlaneI, true);
}

void Step17() {
    WorkY8 = (Length4 - Length7) / 60;
    for (int n = 1; n <= DensePlanes; ++n) {
        SolvePlane(n == DensePlanes ? Length4 : Length7 + n * WorkY8);
        StorePlane(n);
    }
    StoreAt(FrontA, 61, WorkX1, ty[1]);
    StoreAt(FrontB, 61, WorkX1, ty[2]);
    StoreAt(TopA, 61, WorkX1, ProfileTopY(tx[1]));
    StoreAt(TopB, 61, WorkX1, ProfileTopY(tx[2]));
    for (int j = 60; j >= 0; --j)
        for (int s : {FrontA, TopA, FrontB, TopB}) {
            const double shift = s == TopA || s == TopB ? 2 * ScaleX : 0;
            PolyBuf[s + 2 * (122 - j)] = Trunc(MirrorX(PolyBuf[s + 2 * j], shift));
            PolyBuf[s + 2 * (122 - j) + 1] = PolyBuf[s + 2 * j + 1];
        }
    Select(ThinPen(9));
    for (int s : {FrontA, TopA, FrontB, TopB}) DrawPolyBuf(122, s);
}

void Step18() {
    FinalPicture();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
    Step15, Step16, Step17, Step18,
};

}  // namespace

void Illustration10_7() { RunStep(Steps); }
