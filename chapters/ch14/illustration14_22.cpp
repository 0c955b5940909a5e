// Illustration 14.22: the equilateral triangle ABC whose bisector n from A
// is the plane's line of greatest slope to the frontal plane.  Then BC ⊥ n
// is a frontal line: B''C'' ⊥ n'' shows the side R undistorted, and the
// right triangle on R and A''B'' gives the depth y_B − y_A of B' and C'.
// Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double R;              // R, the side of the triangle, true on B''C''
double DepthOf3;       // the depth of 3, |0-5| in the frontal view
double LeaderSlope;    // the leader of R at 80 degrees
double FrontSlope0To2;
double FrontSlope0To1;

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr Pen FirstLink = EmeraldPen;
constexpr Pen ThickArcPen = ThickPen(3);  // the arc R and B''K
constexpr Pen RedDepthPen = ThickPen(9);  // A''K and the depth at A'
constexpr Brush FaceBrush = PaleLavenderBrush;

const RunLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить равносторонний тре-", BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, "угольник"}, {RunFont::Italic, " ABC", GivenBlue}, {RunFont::Body, ",  если"},
                          {RunFont::Italic, " n", GivenBlue}, {RunFont::Body, " - биссектриса"}}},
    {470, 50, BlackText, {{RunFont::Body, "угла"}, {RunFont::Italic, " A", GivenBlue},
                          {RunFont::Body, " является линией  наибольшего"}}},
    {470, 70, BlackText, {{RunFont::Body, "наклона плоскости треугольника"}, {RunFont::Italic, " ABC", GivenBlue}}},
    {470, 90, BlackText, {{RunFont::Body, "к фронтальной плоскости  проекций  и"}}},
    {470, 110, GivenBlue, {{RunFont::Italic, "y"}, {RunFont::IndexItalic, "B"}, {RunFont::Italic, " > y"},
                           {RunFont::IndexItalic, "A"}, {RunFont::Body, ".", BlackText}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 135),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.22", Page1);

const RunLine Page2Runs[] = {
    {470, 140, BlackText, {{RunFont::Body, "Так  как"}, {RunFont::Italic, " n"},
                           {RunFont::Body, " -  биссектриса  угла"}, {RunFont::Italic, " A"},
                           {RunFont::Body, ",  то"}}},
    {460, 160, BlackText, {{RunFont::Italic, "BC"}, {RunFont::SymbolBody, " ^"}, {RunFont::Italic, " n"},
                           {RunFont::Body, ",  а  так как"}, {RunFont::Italic, " n"},
                           {RunFont::Body, " -  линия  наиболь-"}}},
    {460, 180, BlackText, {{RunFont::Body, "шего наклона треугольника к плоскости"}}},
    {460, 200, BlackText, {{RunFont::Body, "проекций  П"}, {RunFont::Index2, "2"}, {RunFont::Body, ",  то"},
                           {RunFont::Italic, " BC"}, {RunFont::Body, " -  фронталь."}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.22", Page2);

const RunLine Page3Runs[] = {
    {460, 230, GivenBlue, {{RunFont::Body, "1) "}, {RunFont::Italic, "B'' M''", BlackText},
                           {RunFont::SymbolBody, " ^", BlackText},
                           {RunFont::Italic, " n'' ,  |M'' C''| = |B'' M''|  =>", BlackText}}},
    {630, 255, BlackText, {{RunFont::Italic, "=>  |B''C''| = |BC| ,"}}},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.22", Page3);

const RunLine Page4Runs[] = {
    {460, 280, GivenBlue, {{RunFont::Body, "2)"}, {RunFont::Body, " в прямоугольном треугольнике  с  ги-", BlackText}}},
    {480, 305, BlackText, {{RunFont::Body, "потенузой"}, {RunFont::Italic, " R = |BC| = |AB|"},
                           {RunFont::Body, " и  катетом"}}},
    {480, 330, BlackText, {{RunFont::Italic, "A''B''"}, {RunFont::Body, " второй катет равен"}, {RunFont::Italic, " y"},
                           {RunFont::IndexItalic, "B"}, {RunFont::Italic, " -  y"}, {RunFont::IndexItalic, "A"},
                           {RunFont::Italic, " =>"}}},
    {660, 357, BlackText, {{RunFont::Italic, "=>  B'  =>  C' ."}}},
};
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.22", Page4);

// "y   - y" with the indices B and A, at a device point plus an offset.
void DepthLabel(Pt p, double dx, double dy) {
    Labels(20, 0, 3, {{p.x, p.y, dx, dy, "y   - y"}});
    Labels(15, 0, 3, {{p.x, p.y, dx + 8, dy + 10, "B"}, {p.x, p.y, dx + 38, dy + 10, "A"}});
}

Pt DepthEnd() { return Dev(tx[0], ty[3]); }

void TicksOnFront() {
    Select(TickPen);
    Tick(f.At(30), -6, 6, 6, -6);
    Tick(f.At(31), -6, 6, 6, -6);
}

void NLabel() { Labels(22, 0, 3, {{Sx(tx[2] - 40), Sy(ty[3] - 30), 0, 0, "n'"}}); }

void Step0() {
    SetCaption("    14.22  Равносторонний  треугольник");
    OriginX = 130;
    OriginY = 380;
    const double q = 1.4;    // design units per unit of the construction
    tx[0] = OriginX;
    ty[0] = OriginY;
    tz[0] = OriginY - 100 * q;
    tx[1] = OriginX + 130 * q;
    tz[1] = OriginY - 180 * q;
    tx[2] = OriginX + 50 * q;
    tz[2] = OriginY - 230 * q;
    f.Line(SidePen, 0, 1);
    f.Line(BisectorPen, 0, 2);
    Line(FirstLink, f.At(0), h.At(0));
    Select(PointPen);
    Select(ColorBrush(14));
    Dots({f.At(0), h.At(0), f.At(1)}, FloatScaled{3});
    SelectTextColour(BlackText);
    f.Labels(20, 0, 3, {{0, -25, -10, "A''"}, {1, 8, -10, "B''"}});
    h.Labels(20, 0, 3, {{0, -23, -10, "A'"}});
    f.Labels(22, 0, 3, {{2, -3, -22, "n''"}});
    Text14_22Page1();
}

void Step1() {
    FrontSlope0To2 = f.Slope(0, 2);
    f.Meet(3, 1, -1 / FrontSlope0To2, 0, FrontSlope0To2);   // M''
    f.Set(4, 2 * tx[3] - tx[1], 2 * tz[3] - tz[1]);   // C''
    f.Line(SidePen, 1, 3);
    f.Dots(PointPen, ColorBrush(14), {1, 3}, FloatScaled{3});
    RightAngleSign(CornersIntoTable(f, 3, -1 / FrontSlope0To2, false, FrontSlope0To2, true, 20, 13), 2 * ScaleY);
    f.Labels(20, 0, 3, {{3, 10, -19, "M ''"}});
    Text14_22Page2();
    Text14_22Page3();
}

void Step2() {
    f.Set(30, (tx[1] + tx[3]) / 2, (tz[1] + tz[3]) / 2);
    f.Set(31, (tx[3] + tx[4]) / 2, (tz[3] + tz[4]) / 2);
    f.Line(SidePen, 3, 4);
    f.Dots(PointPen, ColorBrush(14), {4, 3}, FloatScaled{3});
    TicksOnFront();
    f.Labels(20, 0, 3, {{4, -29, -13, "C''"}});
}

void Step3() {
    f.Line(SidePen, 0, 4);
    f.Dots(PointPen, ColorBrush(14), {4, 0}, FloatScaled{3});
}

void Step4() {
    R = std::hypot(tx[4] - tx[1], tz[4] - tz[1]);   // R
    const double a = Radians(80);
    f.Set(40, tx[1] + R * std::cos(a), tz[1] + R * std::sin(a));
    LeaderSlope = std::tan(a);
    f.Set(41, 0.8 * tx[1] + 0.2 * tx[40], 0.8 * tz[1] + 0.2 * tz[40]);
    Select(ThickArcPen);
    DrawArc(CurveBox::AboutDesign({tx[1], tz[1]}, R, R), Dev(tx[4], tz[4]), Dev(tx[40], tz[40]));
    f.Line(ThinPen(0), 1, 40);
    Select(ColorBrush(0));
    DrawArrowHead(f.X(40), f.Y(40), LeaderSlope, 12 * Sy(), 0, 2);
    const Pt foot = f.At(41);
    Path(ThinPen(0), {foot, Dev(tx[41] + 70, tz[41] - 110), Dev(tx[41] - 70, tz[41] - 110)});
    f.Dots(PointPen, ColorBrush(14), {4}, FloatScaled{3});
    f.Labels(20, 0, 3, {{41, -65, -133, "R = |B''C''| = |BC|"}});
    Text14_22Page4();
}

void Step5() {
    FrontSlope0To1 = f.Slope(0, 1);
    f.Set(5, IntersectLineCircle(tx[1], tz[1], R, tx[0], tz[0], -1 / FrontSlope0To1).b);   // K
    RightAngleSign(CornersIntoTable(f, 0, -1 / FrontSlope0To1, false, FrontSlope0To1, false, 25, 13), 2 * ScaleY);
    f.Line(ThickArcPen, 1, 5);
    f.Line(RedDepthPen, 0, 5);
    f.Dots(PointPen, ColorBrush(14), {1, 0}, FloatScaled{3});
    DepthLabel(f.At(0), 40, 30);
}

void Step6() {
    DepthOf3 = std::hypot(tz[5] - tz[0], tx[5] - tx[0]);
    ty[3] = ty[0] + DepthOf3;
    Line(RedDepthPen, h.At(0), DepthEnd());
    h.Dots(PointPen, ColorBrush(14), {0}, FloatScaled{3});
    DepthLabel(h.At(0), 8, 60);
}

void Step7() {
    Line(ThickLinkPen, f.At(4), Dev(tx[4], ty[3]));
    Line(f.At(1), Dev(tx[1], ty[3]));
    Line(SidePen, Dev(tx[4], ty[3]), Dev(tx[1], ty[3]));
    Dots(PointPen, ColorBrush(14), {Dev(tx[4], ty[3]), Dev(tx[1], ty[3]), f.At(1), f.At(4)}, FloatScaled{3});
    Labels(20, 0, 3, {{Dev(tx[1], ty[3]).x, Dev(tx[1], ty[3]).y, -4, 4, "B'"}, {Dev(tx[4], ty[3]).x, Dev(tx[4], ty[3]).y, -7, 4, "C'"}});
}

void Step8() {
    Path(SidePen, {Dev(tx[4], ty[3]), h.At(0), Dev(tx[1], ty[3])});
    Dots(PointPen, ColorBrush(14), {Dev(tx[4], ty[3]), Dev(tx[1], ty[3]), h.At(0)}, FloatScaled{3});
}

void Step9() {
    Line(ThickLinkPen, Dev(tx[3], tz[3] + 20), Dev(tx[3], ty[3]));
    Line(BisectorPen, h.At(0), Dev(tx[3], ty[3]));
    Dots(PointPen, ColorBrush(14), {Dev(tx[3], ty[3]), f.At(3)}, FloatScaled{3});
    Labels(20, 0, 3, {{Dev(tx[3], ty[3]).x, Dev(tx[3], ty[3]).y, -4, 4, "M '"}});
    NLabel();
}

void Step10() {
    // The triangle's frontal view (0-2) and plan (3-5).
    POINT faces[6];
    const Pt corners[] = {f.At(0), f.At(1), f.At(4), h.At(0), Dev(tx[1], ty[3]), Dev(tx[4], ty[3])};
    for (int k = 0; k < 6; ++k) faces[k] = {Trunc(corners[k].x), Trunc(corners[k].y)};
    Select(SidePen);
    Select(FaceBrush);
    DrawPolygon(&faces[0], 3);
    DrawPolygon(&faces[3], 3);
    Line(BisectorPen, h.At(0), Dev(tx[3], ty[3]));
    f.Line(0, 3);
    Line(RedDepthPen, h.At(0), DepthEnd());
    Line(ThickLinkPen, f.At(3), Dev(tx[3], ty[3]));
    Dots(PointPen, ColorBrush(14), {Dev(tx[4], ty[3]), Dev(tx[1], ty[3]), h.At(0), f.At(4), f.At(1), f.At(0), Dev(tx[3], ty[3]), f.At(3)}, FloatScaled{3});
    RightAngleSign(CornersIntoTable(f, 3, -1 / FrontSlope0To2, true, FrontSlope0To2, true, 20, 13), 2 * ScaleY);
    TicksOnFront();
    DepthLabel(h.At(0), 8, 60);
    NLabel();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10};

}  // namespace

const double& Side14_22 = R;

void Text14_22Page1() { PrintPage(Page1); }
void Text14_22Page2() { PrintPage(Page2); }
void Text14_22Page3() { PrintPage(Page3); }
void Text14_22Page4() { PrintPage(Page4); }

void Illustration14_22() { RunStep(Steps); }
