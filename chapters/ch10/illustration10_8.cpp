// Illustration 10.8: the line of intersection on a machine part.  A block
// whose upper left edge is rounded by a frontal-projecting elliptic
// cylinder carries a rib with a flat top, a conical end and two side planes
// tangent to the cone.  Horizontal level planes cut the cylinder in lines
// (points of the ellipse in the front view) and the rib in a half circle
// joined to two lines; fourteen planes are shown, then the whole line from
// 129 levels, with the tip closed by a circular arc.
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

constexpr int Divisions = 130;

// Fixed values of the figure (design units).
constexpr double AxisY = 412.5;   // the rib's axis line in the top view
constexpr double ConeX = 198;     // the cone's axis
constexpr double ProfileAxis = 577.5;
constexpr double TopY = 60;       // the rib's top face

void QuarterEllipse() {
    DrawArc(CurveBox::AboutDevice(Dev(RandomValue, WorkY14), Sx(EllipseA), Sy(EllipseB)), Dev(RandomValue, WorkY15),
            Dev(WorkX14, WorkY14));
}
void ConeContour() { Line(Dev(WorkX16, TopY), Dev(WorkX18, WorkY18)); }
void HalfCircleOfRadius(double r) {
    DrawArc(CurveBox::AboutDevice(Dev(ConeX, AxisY), Sx(r), Sy(r)), Dev(ConeX, AxisY - r), Dev(ConeX, AxisY + r));
}

void ProductAxisLines() {
    Select(AxisPen);
    Line(Dev(20, AxisY), Dev(415, AxisY));
    DrawLine(Sx(ProfileAxis), OriginY * ScaleY + 10 * ScaleX, Sx(ProfileAxis), WorkY14 * ScaleY - 10 * ScaleX);
    Line(Dev(ConeX, AxisY - 48), Dev(ConeX, AxisY + 48));
}

// The section of the level y.
void SectionAtHeight(double y) {
    IntersectLineEllipse(RandomValue, WorkY14, EllipseA, EllipseB, RandomValue, y, 0);
    tx[10] = IsectAX;
    tx[11] = (y - TopY) / Slope20 + WorkX16;
    Length3 = ConeX - tx[11];
    const double d = tx[10] - ConeX;
    Length4 = tx[10] > ConeX ? Length3 : ClampedRoot(Length3 * Length3 - d * d);
}

// The links of the top-view points of the level y to the profile.
void ProfileLinks(double y) {
    const double a = AxisY - Length4, b = AxisY + Length4;
    Line(Dev(tx[10], a), Dev(WorkX13, a));
    Line(Dev(tx[10], b), Dev(WorkX13, b));
    Line(Dev(WorkX13, a), Dev(ProfileAxis - Length4, OriginY));
    Line(Dev(ProfileAxis - Length4, OriginY), Dev(ProfileAxis - Length4, y));
    Line(Dev(ProfileAxis + Length4, OriginY), Dev(ProfileAxis + Length4, y));
}

void SideLines() {
    Line(Dev(ConeX, AxisY - Length4), Dev(tx[10], AxisY - Length4));
    Line(Dev(ConeX, AxisY + Length4), Dev(tx[10], AxisY + Length4));
}

// The dense line and the arc that closes the two top-view branches
// through the lowest point.
void DrawLineAndTip() {
    DrawPolyBuf(Divisions, 0);
    DrawPolyBuf(Divisions, 300);
    DrawPolyBuf(Divisions - 1, 600);
    DrawPolyBuf(Divisions - 1, 900);
    const int px = PolyBuf[600 + 2 * (Divisions - 1)], py = PolyBuf[601 + 2 * (Divisions - 1)];
    DrawArc(CurveBox::AboutDevice({Sx(WorkX1), Sy(AxisY)}, Length5 * ScaleX, Length5 * ScaleY), PixelPt(px, py), PixelPt(px, Trunc(2 * AxisY * ScaleY - py)));
}

const TextLine PageLines[] = {
    {497, 380, "На изделии коническая поверхность,"},
    {467, 400, "сопряжённая  с  наклонными  плоско-"},
    {467, 420, "стями,  пересекает  эллиптический"},
    {467, 440, "фронтально  проецирующий  цилиндр."},
    {497, 460, "Для построения  линии  пересечения"},
    {467, 480, "использован  ряд  горизонтальных"},
    {467, 500, "секущих  плоскостей  уровня."},
};
const PageDescription Page = {.height = PageBody,
                              .colour = BlackText,
                              .lines = PageLines,
                              .setsTextFontHeight = true};
MORLIN_PAGE("10.8", Page);

}  // namespace

void Text10_8Page1() { PrintPage(Page); }

void SolveCurve10_8(int n) {
    WorkY8 = (WorkY18 - TopY) / n;
    double level = TopY;
    for (int k = 1; k <= n - 1; ++k) {
        level += WorkY8;
        SectionAtHeight(level);
        StoreDesignSample(0, k, ProfileAxis - Length4, level);
        StoreDesignSample(300, k, ProfileAxis + Length4, level);
        StoreDesignSample(600, k, tx[10], AxisY - Length4);
        StoreDesignSample(900, k, tx[10], AxisY + Length4);
    }
    StoreDesignSample(0, 0, ProfileAxis - Length1, TopY);
    StoreDesignSample(300, 0, ProfileAxis + Length1, TopY);
    StoreDesignSample(600, 0, WorkX17, AxisY - Length1);
    StoreDesignSample(900, 0, WorkX17, AxisY + Length1);
    StoreDesignSample(0, n, ProfileAxis, WorkY18);
    StoreDesignSample(300, n, ProfileAxis, WorkY18);
    StoreDesignSample(600, n, WorkX18, AxisY);
    StoreDesignSample(900, n, WorkX18, AxisY);
}

namespace {
// The figure's outlines; with `fill` the two rectangles are filled with the
// brush in force, otherwise hollow (to mend what an erase cut from them
// without covering the dots inside).
void BodyOutlines(bool fill) {
    Select(ThickPen(4));
    if (!fill) SelectHollowBrush();
    DrawRectangle(Trunc(Sx(RandomValue)), Trunc(Sy(WorkY12)), Trunc(Sx(WorkX13)), Trunc(Sy(WorkY13)));
    Line(Dev(WorkX14, WorkY12), Dev(WorkX14, WorkY13));
    Line(Dev(RandomValue, OriginY), Dev(WorkX13, OriginY));
    Line(Dev(WorkX13, OriginY), Dev(WorkX13, WorkY14));
    QuarterEllipse();
    Line(Dev(RandomValue, WorkY15), Dev(RandomValue, OriginY));
    Line(Dev(WorkX13, WorkY14), Dev(WorkX14, WorkY14));
    Line(Dev(WorkX16, TopY), Dev(WorkX17, TopY));
    ConeContour();
    HalfCircleOfRadius(Length1);
    Line(Dev(ConeX, AxisY - Length1), Dev(WorkX17, AxisY - Length1));
    Line(Dev(ConeX, AxisY + Length1), Dev(WorkX17, AxisY + Length1));
    Line(Dev(WorkX17, AxisY - Length1), Dev(WorkX17, AxisY + Length1));
    DrawRectangle(Trunc(Sx(tx[0])), Trunc(Sy(WorkY14)), Trunc(Sx(tx[1])), Trunc(Sy(OriginY)));
    Line(Dev(tx[0], WorkY15), Dev(tx[1], WorkY15));
    Line(Dev(ProfileAxis - Length1, TopY), Dev(ProfileAxis + Length1, TopY));
    if (!fill) Select(ColorBrush(14));
}
}  // namespace

void DrawFigure10_8() {
    Select(ColorBrush(14));
    BodyOutlines(true);
    ProductAxisLines();
}

namespace {

void Step0() {
    SetCaption("10.8  Изделие");
    OriginY = 255;
    RandomValue = 30;
    WorkY15 = 200;
    WorkX13 = 405;
    WorkY14 = 13;
    WorkX14 = 310;
    EllipseA = WorkX14 - RandomValue;
    EllipseB = WorkY15 - WorkY14;
    WorkY12 = 285;
    WorkY13 = 540;
    tx[0] = 450;
    tx[1] = 705;
    tx[2] = (tx[0] + tx[1]) / 2;
    WorkY16 = TopY;
    WorkX16 = 165;
    IntersectLineEllipse(RandomValue, WorkY14, EllipseA, EllipseB, WorkX16, WorkY16, 0);
    WorkX17 = IsectAX;
    Length1 = 33;
    WorkX19 = WorkX16 + Length1;
    WorkY19 = (WorkY12 + WorkY13) / 2;
    WorkX6 = RandomValue + 20;
    Slope20 = (TopY - OriginY) / (WorkX16 - WorkX6);
    IntersectLineEllipse(RandomValue, WorkY14, EllipseA, EllipseB, WorkX16, TopY, Slope20);
    WorkX18 = IsectBX;
    WorkY18 = IsectBY;
    DrawFigure10_8();
    Text10_8Page1();
}

void Step1() {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(Dev(WorkX17, TopY), FloatScaled{3});
    Dot(Dev(WorkX17, AxisY - Length1), FloatScaled{3});
    Dot(Dev(WorkX17, AxisY + Length1), FloatScaled{3});
    Dot(Dev(ProfileAxis - Length1, TopY), FloatScaled{3});
    Dot(Dev(ProfileAxis + Length1, TopY), FloatScaled{3});
}

void Step2_3() {
    Select(StepIndex == 2 ? ThinPen(2) : ThinPen(14));
    Line(Dev(WorkX18, WorkY18), Dev(WorkX18, AxisY));
    Line(Dev(WorkX18, WorkY18), Dev(ProfileAxis, WorkY18));
    if (StepIndex == 3) {
        WorkY8 = (WorkY18 - TopY) / 15;
        AnswerTop = TopY;
        // The white links cut the outlines they crossed.
        BodyOutlines(false);
        ProductAxisLines();
    }
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(Dev(WorkX18, WorkY18), FloatScaled{3});
    Dot(Dev(WorkX18, AxisY), FloatScaled{3});
    Dot(Dev(ProfileAxis, WorkY18), FloatScaled{3});
}

void Step4() {
    AnswerTop += WorkY8;
    Select(ThickPen(6));
    Line(Dev(RandomValue, AnswerTop), Dev(tx[1] + 30, AnswerTop));
}

void Step5() {
    const double y = AnswerTop;
    SectionAtHeight(y);
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Dot(Dev(tx[11], y), FloatScaled{3});
    Select(ColorBrush(9));
    Dot(Dev(tx[10], y), FloatScaled{3});
}

void Step6() {
    const double y = AnswerTop;
    Select(ThinPen(2));
    Line(Dev(tx[11], y), Dev(tx[11], AxisY));
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Dot(Dev(tx[11], y), FloatScaled{3});
    Dot(Dev(tx[11], AxisY), FloatScaled{3});
}

void Step7() {
    Select(ThickPen(6));
    HalfCircleOfRadius(Length3);
    Select(ThinPen(9));
    Dot(Dev(tx[11], AxisY), FloatScaled{3});
}

void Step8() {
    const double y = AnswerTop;
    if (tx[10] > ConeX) {
        Select(ThickPen(6));
        SideLines();
    }
    Select(ThinPen(2));
    Line(Dev(tx[10], y), Dev(tx[10], AxisY + Length4));
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(Dev(tx[10], AxisY - Length4), FloatScaled{3});
    Dot(Dev(tx[10], AxisY + Length4), FloatScaled{3});
    Dot(Dev(tx[10], y), FloatScaled{3});
}

void Step9() {
    const double y = AnswerTop;
    Select(ThinPen(2));
    ProfileLinks(y);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(Dev(ProfileAxis - Length4, y), FloatScaled{3});
    Dot(Dev(ProfileAxis + Length4, y), FloatScaled{3});
    Dot(Dev(tx[10], AxisY - Length4), FloatScaled{3});
    Dot(Dev(tx[10], AxisY + Length4), FloatScaled{3});
}

void Step10() {
    const double y = AnswerTop;
    Select(ThinPen(14));
    Select(ColorBrush(14));
    Line(Dev(tx[11], y), Dev(tx[11], AxisY));
    Line(Dev(tx[10], y), Dev(tx[10], AxisY + Length4));
    ProfileLinks(y);
    Select(ThickPen(14));
    if (tx[10] > ConeX) SideLines();
    HalfCircleOfRadius(Length3);
    Line(Dev(RandomValue, y), Dev(tx[1] + 30, y));
    Select(ThinPen(14));
    Dot(Dev(tx[10], y), FloatScaled{3});
    Dot(Dev(tx[11], y), FloatScaled{3});
    Dot(Dev(tx[11], AxisY), FloatScaled{3});
    // The white erase cut the outlines it crossed: they are drawn again,
    // hollow, before the contour, the ellipse and the centre lines.
    BodyOutlines(false);
    Select(ThickPen(4));
    ConeContour();
    QuarterEllipse();
    ProductAxisLines();
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(Dev(ProfileAxis - Length4, y), FloatScaled{3});
    Dot(Dev(ProfileAxis + Length4, y), FloatScaled{3});
    Dot(Dev(tx[10], AxisY - Length4), FloatScaled{3});
    Dot(Dev(tx[10], AxisY + Length4), FloatScaled{3});
    Dot(Dev(WorkX17, TopY), FloatScaled{3});
    Dot(Dev(WorkX18, WorkY18), FloatScaled{3});
    Dot(Dev(WorkX18, AxisY), FloatScaled{3});
    if (WorkY18 - WorkY8 - 1 > AnswerTop) StepIndex = 3;
}

void Step11() {
    SolveCurve10_8(Divisions);
    const double px = PolyBuf[600 + 2 * (Divisions - 1)] / ScaleX;
    const double py = PolyBuf[601 + 2 * (Divisions - 1)] / ScaleY;
    Slope2 = (AxisY - py) / (WorkX18 - px);
    tx[20] = (px + WorkX18) / 2;
    ty[20] = (py + AxisY) / 2;
    IntersectLines(tx[20], ty[20], -1 / Slope2, 0, AxisY, 0);
    WorkX1 = LineIsectX;
    Length5 = WorkX1 - WorkX18;
    Select(ThinPen(9));
    DrawLineAndTip();
}

void Step12() {
    ClearScreen();
    DrawFigure10_8();
    Select(ThickPen(4));
    DrawLineAndTip();
    Text10_8Page1();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2_3, Step2_3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12,
};

}  // namespace

void Illustration10_8() { RunStep(Steps); }
