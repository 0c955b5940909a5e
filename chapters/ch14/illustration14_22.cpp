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

double R;             // R, the side of the triangle, true on B''C''
double DepthOfM;      // the depth of M (and of B, C) below A, |A''K|
double LeaderSlope;   // the leader of R at 80 degrees
double FrontSlopeN;   // n''
double FrontSlopeAB;  // A''B''

const Drawing h(DesignUnits);          // tx, ty: the horizontal view
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

// A, B, the end of n'', M (its ty the plan y of M', B' and C'), C, K; the
// corners of the right-angle signs at M'' and A'' (.. + 3), the ticks on
// B''M'' and M''C'', the tip of R's arrow and its leader's foot.
enum : int { A, B, NEnd, M, C, K, SignAtM = 20, SignAtA = 25, TickBM = 30, TickMC, RArrowTip = 40, RLeaderFoot };

constexpr Pen FirstLink = EmeraldPen;
constexpr Pen ThickArcPen = ThickPen(Olive);  // the arc R and B''K
constexpr Pen RedDepthPen = ThickPen(Red);    // A''K and the depth at A'
constexpr Brush FaceBrush = PaleLavenderBrush;

// clang-format off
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
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 135),
                               .flow = Page1Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.22", Page1);

// clang-format off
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
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.22", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {460, 230, GivenBlue, {{RunFont::Body, "1) "}, {RunFont::Italic, "B'' M''", BlackText},
                           {RunFont::SymbolBody, " ^", BlackText},
                           {RunFont::Italic, " n'' ,  |M'' C''| = |B'' M''|  =>", BlackText}}},
    {630, 255, BlackText, {{RunFont::Italic, "=>  |B''C''| = |BC| ,"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.22", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {460, 280, GivenBlue, {{RunFont::Body, "2)"}, {RunFont::Body, " в прямоугольном треугольнике  с  ги-", BlackText}}},
    {480, 305, BlackText, {{RunFont::Body, "потенузой"}, {RunFont::Italic, " R = |BC| = |AB|"},
                           {RunFont::Body, " и  катетом"}}},
    {480, 330, BlackText, {{RunFont::Italic, "A''B''"}, {RunFont::Body, " второй катет равен"}, {RunFont::Italic, " y"},
                           {RunFont::IndexItalic, "B"}, {RunFont::Italic, " -  y"}, {RunFont::IndexItalic, "A"},
                           {RunFont::Italic, " =>"}}},
    {660, 357, BlackText, {{RunFont::Italic, "=>  B'  =>  C' ."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.22", Page4);

// "y   - y" with the indices B and A, at a device point plus an offset.
void DepthLabel(Pt p, double dx, double dy) {
    Labels(20, Times, Italic, {{p.x, p.y, dx, dy, "y   - y"}});
    Labels(15, Times, Italic, {{p.x, p.y, dx + 8, dy + 10, "B"}, {p.x, p.y, dx + 38, dy + 10, "A"}});
}

Pt DepthEnd() { return Dev(tx[A], ty[M]); }

void TicksOnFront() {
    Select(TickPen);
    Tick(f.At(TickBM), -6, 6, 6, -6);
    Tick(f.At(TickMC), -6, 6, 6, -6);
}

void NLabel() { Labels(22, Times, Italic, {{Sx(tx[NEnd] - 40), Sy(ty[M] - 30), 0, 0, "n'"}}); }

void Given() {
    SetCaption("    14.22  Равносторонний  треугольник");
    OriginX = 130;
    OriginY = 380;
    const double q = 1.4;  // design units per unit of the construction
    tx[A] = OriginX;
    ty[A] = OriginY;
    tz[A] = OriginY - 100 * q;
    tx[B] = OriginX + 130 * q;
    tz[B] = OriginY - 180 * q;
    tx[NEnd] = OriginX + 50 * q;
    tz[NEnd] = OriginY - 230 * q;
    f.Line(SidePen, A, B);
    f.Line(BisectorPen, A, NEnd);
    Line(FirstLink, f.At(A), h.At(A));
    Select(PointPen);
    Select(ColorBrush(White));
    Dots({f.At(A), h.At(A), f.At(B)}, FloatScaled{3});
    SelectTextColour(BlackText);
    f.Labels(20, Times, Italic, {{A, -25, -10, "A''"}, {B, 8, -10, "B''"}});
    h.Labels(20, Times, Italic, {{A, -23, -10, "A'"}});
    f.Labels(22, Times, Italic, {{NEnd, -3, -22, "n''"}});
    Text14_22Page1();
}

void FrontalBC() {
    FrontSlopeN = f.Slope(A, NEnd);
    f.Meet(M, B, -1 / FrontSlopeN, A, FrontSlopeN);  // M''
    f.Set(C, 2 * tx[M] - tx[B], 2 * tz[M] - tz[B]);  // C''
    f.Line(SidePen, B, M);
    f.Dots(PointPen, ColorBrush(White), {B, M}, FloatScaled{3});
    RightAngleSign(CornersIntoTable(f, M, {-1 / FrontSlopeN, LargerX}, {FrontSlopeN, SmallerX}, SignAtM, 13),
                   2 * ScaleY);
    f.Labels(20, Times, Italic, {{M, 10, -19, "M ''"}});
    Text14_22Page2();
    Text14_22Page3();
}

void FrontOfC() {
    f.Set(TickBM, (tx[B] + tx[M]) / 2, (tz[B] + tz[M]) / 2);
    f.Set(TickMC, (tx[M] + tx[C]) / 2, (tz[M] + tz[C]) / 2);
    f.Line(SidePen, M, C);
    f.Dots(PointPen, ColorBrush(White), {C, M}, FloatScaled{3});
    TicksOnFront();
    f.Labels(20, Times, Italic, {{C, -29, -13, "C''"}});
}

void SideAC() {
    f.Line(SidePen, A, C);
    f.Dots(PointPen, ColorBrush(White), {C, A}, FloatScaled{3});
}

void TrueSide() {
    R = std::hypot(tx[C] - tx[B], tz[C] - tz[B]);  // R
    const double a = Radians(80);
    f.Set(RArrowTip, tx[B] + R * std::cos(a), tz[B] + R * std::sin(a));
    LeaderSlope = std::tan(a);
    f.Set(RLeaderFoot, 0.8 * tx[B] + 0.2 * tx[RArrowTip], 0.8 * tz[B] + 0.2 * tz[RArrowTip]);
    Select(ThickArcPen);
    DrawArc(CurveBox::AboutDesign({tx[B], tz[B]}, R, R), Dev(tx[C], tz[C]), Dev(tx[RArrowTip], tz[RArrowTip]));
    f.Line(ThinPen(Black), B, RArrowTip);
    Select(ColorBrush(Black));
    DrawArrowHead(f.X(RArrowTip), f.Y(RArrowTip), LeaderSlope, 12 * Sy(), 0, 2);
    const Pt foot = f.At(RLeaderFoot);
    Path(ThinPen(Black),
         {foot, Dev(tx[RLeaderFoot] + 70, tz[RLeaderFoot] - 110), Dev(tx[RLeaderFoot] - 70, tz[RLeaderFoot] - 110)});
    f.Dots(PointPen, ColorBrush(White), {C}, FloatScaled{3});
    f.Labels(20, Times, Italic, {{RLeaderFoot, -65, -133, "R = |B''C''| = |BC|"}});
    Text14_22Page4();
}

void RightTriangle() {
    FrontSlopeAB = f.Slope(A, B);
    f.Set(K, IntersectLineCircle({tx[B], tz[B]}, R, {tx[A], tz[A]}, -1 / FrontSlopeAB).b);  // K
    RightAngleSign(CornersIntoTable(f, A, {-1 / FrontSlopeAB, LargerX}, {FrontSlopeAB, LargerX}, SignAtA, 13),
                   2 * ScaleY);
    f.Line(ThickArcPen, B, K);
    f.Line(RedDepthPen, A, K);
    f.Dots(PointPen, ColorBrush(White), {B, A}, FloatScaled{3});
    DepthLabel(f.At(A), 40, 30);
}

void DepthOfMidpoint() {
    DepthOfM = std::hypot(tz[K] - tz[A], tx[K] - tx[A]);
    ty[M] = ty[A] + DepthOfM;
    Line(RedDepthPen, h.At(A), DepthEnd());
    h.Dots(PointPen, ColorBrush(White), {A}, FloatScaled{3});
    DepthLabel(h.At(A), 8, 60);
}

void PlansOfBC() {
    Line(ThickLinkPen, f.At(C), Dev(tx[C], ty[M]));
    Line(f.At(B), Dev(tx[B], ty[M]));
    Line(SidePen, Dev(tx[C], ty[M]), Dev(tx[B], ty[M]));
    Dots(PointPen, ColorBrush(White), {Dev(tx[C], ty[M]), Dev(tx[B], ty[M]), f.At(B), f.At(C)}, FloatScaled{3});
    Labels(20, Times, Italic,
           {{Dev(tx[B], ty[M]).x, Dev(tx[B], ty[M]).y, -4, 4, "B'"},
            {Dev(tx[C], ty[M]).x, Dev(tx[C], ty[M]).y, -7, 4, "C'"}});
}

void TrianglePlan() {
    Path(SidePen, {Dev(tx[C], ty[M]), h.At(A), Dev(tx[B], ty[M])});
    Dots(PointPen, ColorBrush(White), {Dev(tx[C], ty[M]), Dev(tx[B], ty[M]), h.At(A)}, FloatScaled{3});
}

void PlanOfM() {
    Line(ThickLinkPen, Dev(tx[M], tz[M] + 20), Dev(tx[M], ty[M]));
    Line(BisectorPen, h.At(A), Dev(tx[M], ty[M]));
    Dots(PointPen, ColorBrush(White), {Dev(tx[M], ty[M]), f.At(M)}, FloatScaled{3});
    Labels(20, Times, Italic, {{Dev(tx[M], ty[M]).x, Dev(tx[M], ty[M]).y, -4, 4, "M '"}});
    NLabel();
}

void Triangle() {
    // The triangle's frontal view (0-2) and plan (3-5).
    POINT faces[6];
    const Pt corners[] = {f.At(A), f.At(B), f.At(C), h.At(A), Dev(tx[B], ty[M]), Dev(tx[C], ty[M])};
    for (int k = 0; k < 6; ++k) faces[k] = {Trunc(corners[k].x), Trunc(corners[k].y)};
    Select(SidePen);
    Select(FaceBrush);
    DrawPolygon(&faces[0], 3);
    DrawPolygon(&faces[3], 3);
    Line(BisectorPen, h.At(A), Dev(tx[M], ty[M]));
    f.Line(A, M);
    Line(RedDepthPen, h.At(A), DepthEnd());
    Line(ThickLinkPen, f.At(M), Dev(tx[M], ty[M]));
    Dots(PointPen, ColorBrush(White),
         {Dev(tx[C], ty[M]), Dev(tx[B], ty[M]), h.At(A), f.At(C), f.At(B), f.At(A), Dev(tx[M], ty[M]), f.At(M)},
         FloatScaled{3});
    RightAngleSign(CornersIntoTable(f, M, {-1 / FrontSlopeN, SmallerX}, {FrontSlopeN, SmallerX}, SignAtM, 13),
                   2 * ScaleY);
    TicksOnFront();
    DepthLabel(h.At(A), 8, 60);
    NLabel();
}

const StepRoutine Steps[] = {Given,           FrontalBC, FrontOfC,     SideAC,  TrueSide, RightTriangle,
                             DepthOfMidpoint, PlansOfBC, TrianglePlan, PlanOfM, Triangle};

}  // namespace

const double& Side14_22 = R;

void Text14_22Page1() { PrintPage(Page1); }
void Text14_22Page2() { PrintPage(Page2); }
void Text14_22Page3() { PrintPage(Page3); }
void Text14_22Page4() { PrintPage(Page4); }

void Illustration14_22() { RunStep(Steps); }
