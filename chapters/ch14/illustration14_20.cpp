// Illustration 14.20: the isosceles right triangle ABC with AB at 45° to the
// horizontally projecting plane Σ and BC in Σ.  The lines through B at 45°
// to Σ form a cone about the axis i ⊥ Σ; on the plane П4 ∥ Σ its base is a
// circle that gives Ā'', and there the right angle and |BC| = |AB| show
// undistorted, which gives C̄'', then C', A'' and C''.  Points in design
// units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// PlanSlope4To5 is the slope of the line 4-5 of the table in the plan (FrontSlope
// in the frontal view, ViewSlope in the new one), Span4To5 the distance of 4 and 5.
double Span5To4;
double Span5To3;
double HeightOf2;       // the height of 2 laid off from П4 (LayOffHeight)
double HeightOf4;       // the height of 4
double PlanSlope0To1;
double Turned45;        // the line at 45 degrees to the one of slope PlanSlope
double PlanSlope10To20;

const Drawing h(DesignUnits);          // tx, ty: the horizontal view and П4
const Drawing f(DesignUnits, tx, tz);  // tx, tz: the frontal view

constexpr Brush FaceBrush = PaleLavenderBrush;
constexpr Pen AxisOfCone = DashDotPen(0);  // i'
constexpr Pen RedHeightPen = ThickPen(9);  // the heights carried over

const RunLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Body, " Построить равнобедренный тре-", BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, "угольник"}, {RunFont::Italic2, " ABC", GivenBlue},
                          {RunFont::Body, ",  у которого сторона"}, {RunFont::Italic2, " AB", GivenBlue}}},
    {470, 50, BlackText, {{RunFont::Body, "наклонена к плоскости"}, {RunFont::Symbol, " S", GivenBlue},
                          {RunFont::Body, " под"}, {RunFont::Symbol, " 45", GivenBlue},
                          {RunFont::Degree, nullptr, GivenBlue}, {RunFont::Body, ", сто-"}}},
    {470, 70, BlackText, {{RunFont::Body, "рона"}, {RunFont::Italic2, " BC", GivenBlue},
                          {RunFont::Body, " принадлежит плоскости"}, {RunFont::Symbol, " S", GivenBlue},
                          {RunFont::Body, ", а"}}},
    {470, 90, BlackText, {{RunFont::Body, "угол при вершине"}, {RunFont::Italic2, " B", GivenBlue},
                          {RunFont::Body, " - прямой."}}},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .rule = StatementRule(460, 115),
                               .flow = Page1Runs,
                               .flowFonts = {.ring = 2.5, .space = RunSpace::OneBlank, .touchGap = 0.5}};
MORLIN_PAGE("14.20", Page1);

const RunLine Page2Runs[] = {
    {465, 130, BlackText, {{RunFont::Body, "Множеством всех прямых, наклонённых"}}},
    {450, 150, BlackText, {{RunFont::Body, "под углом 45"}, {RunFont::Degree}, {RunFont::Body, " к плоскости"},
                           {RunFont::Symbol, " S"}, {RunFont::Body, " является кру-"}}},
    {450, 170, BlackText, {{RunFont::Body, "говой конус с осью"}, {RunFont::Italic, " i"}, {RunFont::Symbol, " Й"},
                           {RunFont::Italic, " B, i"}, {RunFont::Symbol, " ^ S"}, {RunFont::Body, " и  привер-"}}},
    {450, 190, BlackText, {{RunFont::Body, "шинным углом 90"}, {RunFont::Degree}, {RunFont::Body, "."}}},
    {449, 215, BlackText, {{RunFont::Body, "1) строим горизонтальную проекцию кону-"}}},
    {450, 235, BlackText, {{RunFont::Body, "са с основанием, инцидентным точке"}, {RunFont::Italic, " A"}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = {.ring = 2.5, .space = RunSpace::OneBlank, .touchGap = 0.5}};
MORLIN_PAGE("14.20", Page2);

// Every name under a bar is a run of its own, the bar after it.
const RunLine Page3Runs[] = {
    {450, 260, BlackText, {{RunFont::Body, "2)"}, {RunFont::Symbol, " Х"}, {RunFont::Index2, "4"},
                           {RunFont::Symbol, " | | S =>"}, {RunFont::Italic, " B''"}, {RunFont::Bar},
                           {RunFont::Italic, " ="}, {RunFont::Italic, " i''"}, {RunFont::Bar}, {RunFont::Italic, ","},
                           {RunFont::Italic, " A''"}, {RunFont::Bar}}},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.20", Page3);

const RunLine Page4Runs[] = {
    {450, 285, BlackText, {{RunFont::Body, "3) так как"}, {RunFont::Italic, " BC"}, {RunFont::Symbol, " М S"},
                           {RunFont::Body, " и"}, {RunFont::Italic, " BC"}, {RunFont::Symbol, " ^"},
                           {RunFont::Italic, " AB"}, {RunFont::Body, ",  то"}}},
    {650, 310, BlackText, {{RunFont::Italic, "B''"}, {RunFont::Bar}, {RunFont::Italic, " C''"}, {RunFont::Bar},
                           {RunFont::Symbol, " ^"}, {RunFont::Italic, " A''"}, {RunFont::Bar},
                           {RunFont::Italic, " B''"}, {RunFont::Bar}, {RunFont::Italic, "."}}},
    {470, 335, BlackText, {{RunFont::Body, "Кроме того,"}, {RunFont::Italic, " |"}, {RunFont::Italic, " B''"},
                           {RunFont::Bar}, {RunFont::Italic, " C''"}, {RunFont::Bar},
                           {RunFont::Italic, " | = | BC | = | AB | ,"}}},
    {530, 357, BlackText, {{RunFont::Body, "т.е. равно образующей конуса."}}},
};
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Ch14Runs};
MORLIN_PAGE("14.20", Page4);

// A label of a projection on П4: the letters and the bar over them.
void BarredViewLabel(int i, double dx, double dy, double bar0, double bar1, const char* text) {
    h.Labels(20, 0, 3, {{i, dx, dy, text}});
    Select(ThinPen(0));
    LabelBar(h.At(i), bar0, bar1, dy);
}

// "П" with its index at a point plus the offsets of each.
void NameOfPlanePi(Pt p, double dx, double dy, double idx, double idy, const char* index) {
    Labels(20, 0, 0, {{p.x, p.y, dx, dy, "П"}});
    Labels(15, 0, 0, {{p.x, p.y, idx, idy, index}});
}

void Tick55() {
    Select(TickPen);
    Tick(h.At(55), -4, 9, 4, -9);
}

void ConeBase() {
    Select(ConePen);
    DrawArc(CurveBox::AboutDesign({tx[10], ty[10]}, Span5To4, Span5To4), Dev(tx[10], ty[10] - Span5To4), Dev(tx[10], ty[10] - Span5To4));
}

void Step0() {
    SetCaption("    14.20  Построить  равнобедренный  треугольник");
    OriginX = -470;
    OriginY = 377;
    const double u = 1.51;    // design units per unit of the construction
    h.Set(0, OriginX + 350 * u, OriginY + 10 * u);
    h.Set(1, OriginX + 530 * u, OriginY - 95 * u);
    h.Set(2, OriginX + 380 * u, OriginY - 90 * u);
    h.Set(3, (tx[0] + tx[1]) * 0.5, (ty[0] + ty[1]) * 0.5);
    tz[3] = OriginY - 170 * u;
    h.Line(FigurePen, 0, 1);   // Σ'
    h.Line(2, 3);              // A'B'
    Line(ThickLinkPen, h.At(3), f.At(3));
    Select(PointPen);
    Select(ColorBrush(14));
    Dots({h.At(2), h.At(3), f.At(3)}, FloatScaled{3});
    SelectTextColour(BlackText);
    h.Labels(20, 0, 3, {{2, -22, -15, "A'"}, {3, 11, -7, "B'"}});
    f.Labels(20, 0, 3, {{3, -2, -26, "B''"}});
    h.Labels(22, 1, 0, {{0, -8, -25, "S"}});
    h.Labels(20, 0, 3, {{0, 4, -25, "'"}});
    Text14_20Page1();
}

void Step1() {
    PlanSlope0To1 = h.Slope(0, 1);
    Turned45 = (1 + PlanSlope0To1) / (1 - PlanSlope0To1);
    h.Meet(4, 2, PlanSlope0To1, 3, -1 / PlanSlope0To1);
    h.Meet(5, 2, PlanSlope0To1, 3, -1 / Turned45);
    h.Meet(6, 2, PlanSlope0To1, 3, Turned45);
    h.Line(AxisOfCone, 3, 4);
    h.Path(ConePen, {3, 5, 6, 3});
    h.Dots(PointPen, ColorBrush(14), {2, 3}, FloatScaled{3});
    h.Set(52, 0.6 * tx[6] + 0.4 * tx[3], 0.6 * ty[6] + 0.4 * ty[3]);
    h.Set(53, 0.6 * tx[5] + 0.4 * tx[3], 0.6 * ty[5] + 0.4 * ty[3]);
    Select(TickPen);
    Tick(h.At(52), -3, 10, 3, -10);
    Tick(h.At(53), -7, -7, 7, 7);
    h.Set(50, IntersectLineCircle(tx[6], ty[6], 20, tx[6], ty[6], PlanSlope0To1).b);
    h.Set(51, IntersectLineCircle(tx[6], ty[6], 20, tx[6], ty[6], Turned45).b);
    Select(ThinPen(0));
    DrawArc(CurveBox::AboutDesign({tx[6], ty[6]}, 20, 20), Dev(tx[51], ty[51]), Dev(tx[50], ty[50]));
    SelectTextColour(BlackText);
    h.Labels(16, 0, 0, {{50, 8, -1, "45"}});
    DrawCircle(h.X(50) + Sx(26), h.Y(50) + Sy(1), 2.8 * ScaleY);
    Text14_20Page2();
}

void Step2() {
    Span5To4 = std::hypot(tx[5] - tx[4], ty[5] - ty[4]);
    h.Set(10, IntersectLineCircle(tx[3], ty[3], Span5To4 + 25, tx[3], ty[3], -1 / PlanSlope0To1).b);   // B̄''
    const Crossings onCircle = IntersectLineCircle(tx[10], ty[10], 160, tx[10], ty[10], PlanSlope0To1);
    h.Set(11, onCircle.a);
    h.Set(12, onCircle.b);
    h.Line(ThinPen(0), 11, 12);
    NameOfPlanePi(h.At(11), 8, -2, 23, 7, "4");
    NameOfPlanePi(h.At(11), -12, -32, 3, -23, "2");
    Text14_20Page3();
}

void Step3() {
    h.Set(54, IntersectLineCircle(tx[10], ty[10], Span5To4, tx[10], ty[10], PlanSlope0To1).a);
    h.Line(AxisOfCone, 10, 4);
    Select(PointPen);
    Dots({h.At(10), h.At(3)}, FloatScaled{3});
    h.Line(ThickLinkPen, 6, 54);
    ConeBase();
    BarredViewLabel(10, 0, -25, 0, 19, "B''");
}

void Step4() {
    h.Set(20, IntersectLineCircle(tx[10], ty[10], Span5To4, tx[2], ty[2], -1 / PlanSlope0To1).b);   // Ā''
    h.Line(ThickLinkPen, 2, 20);
    h.Line(FigurePen, 10, 20);
    Select(PointPen);
    Dots({h.At(10), h.At(2), h.At(20)}, FloatScaled{3});
    BarredViewLabel(20, 6, 2, 7, 24, "A''");
}

void Step5() {
    PlanSlope10To20 = h.Slope(10, 20);
    Span5To3 = std::hypot(tx[5] - tx[3], ty[5] - ty[3]);
    h.Set(21, IntersectLineCircle(tx[10], ty[10], Span5To3, tx[10], ty[10], -1 / PlanSlope10To20).b);   // C̄''
    h.Set(55, (tx[10] + tx[21]) * 0.5, (ty[10] + ty[21]) * 0.5);
    h.Line(FigurePen, 10, 21);
    Select(PointPen);
    Dots({h.At(10), h.At(21)}, FloatScaled{3});
    Tick55();
    RightAngleSign(CornersIntoTable(h, 10, PlanSlope10To20, false, -1 / PlanSlope10To20, false, 56, 13, 14), 2 * ScaleY);
    BarredViewLabel(21, 3, 7, 3, 21, "C''");
    Text14_20Page4();
}

void Step6() {
    h.Line(FigurePen, 20, 21);
    h.Dots(PointPen, ColorBrush(14), {20, 21}, FloatScaled{3});
}

void Step7() {
    h.Meet(22, 0, PlanSlope0To1, 21, -1 / PlanSlope0To1);   // C'
    h.Line(ThickLinkPen, 21, 22);
    Select(PointPen);
    Dots({h.At(22), h.At(21)}, FloatScaled{3});
    h.Labels(20, 0, 3, {{22, 10, -6, "C'"}});
}

void Step8() {
    h.Line(FigurePen, 22, 2);
    Select(PointPen);
    Dots({h.At(22), h.At(2)}, FloatScaled{3});
}

void Step9() {
    const Pt end = Dev(tx[3] - 150, tz[3]);
    Line(ThinPen(0), end, Dev(tx[3] + 150, tz[3]));
    Select(PointPen);
    Dots({f.At(3)}, FloatScaled{3});
    NameOfPlanePi(end, 0, -25, 13, -16, "1");
    NameOfPlanePi(end, 0, 3, 13, 12, "2");
}

// A'' (C''): the distance of Ā'' (C̄'') from the new axis laid off above
// the height of B''; foot into entry foot, the height into tz[into].
void LayOffHeight(int onP4, int foot, int at, int into, double& length) {
    h.Meet(foot, 10, PlanSlope0To1, onP4, -1 / PlanSlope0To1);
    length = std::hypot(tx[onP4] - tx[foot], ty[onP4] - ty[foot]);
    tz[into] = tz[3] - length;
    const Pt top = Dev(tx[at], tz[into]);
    Line(ThickLinkPen, h.At(at), top);
    Line(RedHeightPen, Dev(tx[at], tz[3]), top);
    h.Line(onP4, foot);
    Select(PointPen);
    Dots({h.At(onP4), h.At(at), top}, FloatScaled{3});
}

void Step10() {
    LayOffHeight(20, 23, 2, 2, HeightOf2);
    f.Labels(20, 0, 3, {{2, -26, -10, "A''"}});
}

void Step11() {
    LayOffHeight(21, 24, 22, 4, HeightOf4);
    Labels(20, 0, 3, {{Sx(tx[22]), Sy(tz[4]), 8, -10, "C''"}});
}

Pt TopC() { return Dev(tx[22], tz[4]); }

void Step12() {
    Path(FigurePen, {f.At(3), f.At(2), TopC(), f.At(3)});
    Select(PointPen);
    Dots({f.At(3), f.At(2), TopC()}, FloatScaled{3});
}

void Step13() {
    // The three triangles' corners, three each.
    POINT faces[9];
    const Pt corners[] = {h.At(10), h.At(20), h.At(21), h.At(2), h.At(3), h.At(22), f.At(2), f.At(3), TopC()};
    for (int k = 0; k < 9; ++k) faces[k] = {Trunc(corners[k].x), Trunc(corners[k].y)};
    Select(FigurePen);
    Select(FaceBrush);
    for (int first : {0, 3, 6}) DrawPolygon(&faces[first], 3);
    Line(ThickLinkPen, h.At(3), f.At(3));
    h.Line(ConePen, 3, 5);
    ConeBase();
    h.Line(AxisOfCone, 3, 4);
    Tick55();
    h.Path(ThinPen(0), {56, 58, 57});
    h.Dots(ThinPen(0), ColorBrush(0), {59}, FloatScaled{2});
    Select(PointPen);
    Select(ColorBrush(14));
    for (int i = 0; i < 9; ++i) DrawCircle(faces[i].x, faces[i].y, 3 * ScaleY);
    f.Labels(20, 0, 3, {{3, -2, -26, "B''"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2,  Step3,  Step4,  Step5,  Step6,
                             Step7, Step8, Step9, Step10, Step11, Step12, Step13};

}  // namespace

void Text14_20Page1() { PrintPage(Page1); }
void Text14_20Page2() { PrintPage(Page2); }
void Text14_20Page3() { PrintPage(Page3); }
void Text14_20Page4() { PrintPage(Page4); }

void Illustration14_20() { RunStep(Steps); }
