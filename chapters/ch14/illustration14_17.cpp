// Problem 14.17: A and B are points of a cylinder of revolution whose axis i
// is inclined to Π1 at 45°; given A, B and i'', find i'.  A segment MN ∥ i
// is built from i'' and the inclination (turned about the vertical j
// through M into a frontal position at 45°); a new plane Π4 ∥ i (X2 ∥ i'')
// and then Π5 perpendicular to i (X3 perpendicular to M'2N'2) show the axis
// as the point L''3 where Λ (equidistant from A and B) meets Γ (at the
// distance of i'' from X2); L goes back to the base views and i' runs
// through L' parallel to M'N'.  Design units: tx the x, tz the frontal y,
// ty the horizontal y (and the y of the points of Π4 and Π5).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <cmath>
#include <algorithm>

namespace {

double TrueMN;          // |MN| on the plan, as far from M' as N̄' is
double DepthA;          // A on Π5, its distance from X2
double DepthB;          // B on Π5
double AxisDistance;    // Γ, i'' from X2
double CylinderRadius;  // r, the outline about L''3
double DepthL;          // L back from Π5
double PlanMN;          // M'N'
double FrontMN;         // M''N'' = i'', to which X2 is parallel
double AxisX3;          // X3, perpendicular to M'2N'2
double ChordAB3;        // A''3B''3, bisected by Λ

constexpr int StepCount = 16;

// ------------------------------------------------------------------ pages

// The degree ring after the blue 45 stands a unit lower than the line's
// ring would (its run two units above the line).
const RunLine Page1Lines[] = {
    {445, 10, GivenBlue, {{RunFont::Body, "Задача:"}, {RunFont::Italic, " A,  B"},
                          {RunFont::Body, " — точки кругового цилиндра,", BlackText}}},
    {445, 30, BlackText, {{RunFont::Body, "ось"}, {RunFont::Italic, " i", GivenBlue},
                          {RunFont::Body, " которого наклонена к"}, {RunFont::SymbolOn, " P", GivenBlue, -1},
                          {RunFont::Index, "1", GivenBlue}}},
    {445, 50, BlackText, {{RunFont::Body, "под углом"}, {RunFont::Body, " 45", GivenBlue},
                          {RunFont::Degree, nullptr, GivenBlue, 2}, {RunFont::Body, " .", GivenBlue}}},
    {460, 70, BlackText, {{RunFont::Body, "Найти недостающую проекцию оси."}}},
};
constexpr RunFonts Page1Runs = {.sign = 21, .index = 14, .indexDrop = 9, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .rule = StatementRule(442, 95),
                               .flow = Page1Lines,
                               .flowFonts = Page1Runs};
MORLIN_PAGE("14.17", Page1);

const RunLine Page2Lines[] = {
    {461, 100, BlackText, {{RunFont::Body, "Зная фронтальную проекцию оси и угол"}}},
    {439, 120, BlackText, {{RunFont::Body, "её наклона к"}, {RunFont::SymbolOn, " P", LineColour, -1},
                           {RunFont::Index, "1"}, {RunFont::Body, ", можно построить"}}},
    {440, 140, BlackText, {{RunFont::Body, "обе проекции отрезка"}, {RunFont::Italic, " MN || i."},
                           {RunFont::Body, " Это"}}},
    {441, 160, BlackText, {{RunFont::Body, "позволяет выбрать новую плоскость про-"}}},
    {440, 180, BlackText, {{RunFont::Body, "екций, на которую ось"}, {RunFont::Italic, " i"},
                           {RunFont::Body, " проецируется"}}},
    {440, 200, BlackText, {{RunFont::Body, "в точку, равноудалённую от"}, {RunFont::Italic, " A"},
                           {RunFont::Body, " и"}, {RunFont::Italic, " B."}}},
};
constexpr RunFonts Page2Runs = {.sign = 21, .index = 14, .indexDrop = 10, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Lines,
                               .flowFonts = Page2Runs};
MORLIN_PAGE("14.17", Page2);

const TextLine Page3Numbers[] = {{440, 225, "1)"}, {440, 270, "2)"}};
const RunLine Page3Lines[] = {
    {465, 225, BlackText, {{RunFont::Italic, "M"}, {RunFont::Body, " — произвольная точка; для удобства"}}},
    {465, 245, BlackText, {{RunFont::Body, "возьмём"}, {RunFont::Italic, " M''"},
                           {RunFont::SymbolOn, "О", LineColour, -1}, {RunFont::Italic, "i''  =>  N''"},
                           {RunFont::SymbolOn, "О", LineColour, -1}, {RunFont::Italic, "i''"}}},
    {465, 270, BlackText, {{RunFont::Body, "Из повёрнутого положения отрезка"}}},
    {465, 290, BlackText, {{RunFont::Body, "вращением находим проекцию"}, {RunFont::Italic, " M' N'"},
                           {RunFont::Body, "."}}},
};
constexpr RunFonts Page3Runs = {.sign = 21, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 2};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page3Numbers,
                               .headingColour = GivenBlue,
                               .flow = Page3Lines,
                               .flowFonts = Page3Runs};
MORLIN_PAGE("14.17", Page3);

const TextLine Page4Numbers[] = {{440, 315, "3)"}, {440, 340, "4)"}};
const RunLine Page4Lines[] = {
    {465, 315, BlackText, {{RunFont::Body, "X"}, {RunFont::Index, "2"}, {RunFont::Italic, " || i''  =>  M '"},
                           {RunFont::Index, "2"}, {RunFont::Italic, "N '"}, {RunFont::Index, "2"},
                           {RunFont::Body, " и"}, {RunFont::Italic, " A'"}, {RunFont::Index, "2"},
                           {RunFont::Italic, ", B'"}, {RunFont::Index, "2"}}},
    {465, 340, BlackText, {{RunFont::Body, "X"}, {RunFont::Index, "3"}, {RunFont::SymbolOn, "^"},
                           {RunFont::Italic, "M '"}, {RunFont::Index, "2"}, {RunFont::Italic, "N '"},
                           {RunFont::Index, "2"}, {RunFont::Italic, " =>  A'"}, {RunFont::Index, "3"},
                           {RunFont::Italic, ", B'"}, {RunFont::Index, "3"}}},
};
// Subscripts ten units below the line, half a unit clear of their letter;
// the signs after a subscript a blank after it.
constexpr RunFonts Page4Runs = {.sign = 21, .index = 14, .italic = 21, .space = RunSpace::OneBlank,
                                .touchGap = 0.5};
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page4Numbers,
                               .headingColour = GivenBlue,
                               .flow = Page4Lines,
                               .flowFonts = Page4Runs};
MORLIN_PAGE("14.17", Page4);

const TextLine Page5Number[] = {{440, 365, "5)"}};
// Λ {Λ ⊥ Π5, ρ(A, Λ) = ρ(B, Λ)}, Γ {Γ ⊥ Π5, ρ(X3, Γ) = ρ(i'', X2)}
// => i''3 = L''3 = Λ ∩ Γ.
const RunLine Page5Lines[] = {
    {465, 364, BlackText, {{RunFont::Body, "пл."}, {RunFont::SymbolOn, "L {L ^ P", LineColour, -1},
                           {RunFont::Index, "5", LineColour, 1}, {RunFont::SymbolOn, ",  r (", LineColour, -1},
                           {RunFont::Italic, "A"}, {RunFont::SymbolOn, ", L)  =  r (", LineColour, -1},
                           {RunFont::Italic, "B"}, {RunFont::SymbolOn, ", L) } ,", LineColour, -1}}},
    {465, 384, BlackText, {{RunFont::Body, "пл."}, {RunFont::SymbolOn, "G {G ^ P", LineColour, -1},
                           {RunFont::Index, "5", LineColour, 1}, {RunFont::SymbolOn, ",  r (", LineColour, -1},
                           {RunFont::Body, "X"}, {RunFont::Index, "3", LineColour, 1},
                           {RunFont::SymbolOn, ", G)  =  r (", LineColour, -1},
                           {RunFont::Italic, "i'',", LineColour, 1}, {RunFont::Body, "X"},
                           {RunFont::Index, "2", LineColour, 1}, {RunFont::SymbolOn, ") }", LineColour, -1}}},
    {565, 405, BlackText, {{RunFont::Italic, "=>  i''"}, {RunFont::Index, "3"}, {RunFont::Italic, "= L''"},
                           {RunFont::Index, "3"}, {RunFont::Italic, "="},
                           {RunFont::SymbolOn, "L З G", LineColour, -2}}},
};
// The names and signs one unit clear of the ink before them.
constexpr RunFonts Page5Runs = {.sign = 21, .index = 14, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 1};
const PageDescription Page5 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page5Number,
                               .headingColour = GivenBlue,
                               .flow = Page5Lines,
                               .flowFonts = Page5Runs};
MORLIN_PAGE("14.17", Page5);

const TextLine Page6Number[] = {{440, 430, "6)"}};
const RunLine Page6Lines[] = {
    {465, 430, BlackText, {{RunFont::Body, "Возвращаемся к исходным плоскостям"}}},
    {465, 450, BlackText, {{RunFont::Body, "проекций:"}}},
    {500, 475, BlackText, {{RunFont::Italic, "L'"}, {RunFont::Index, "2"},
                           {RunFont::Italic, "=>  L''  =>  L'  =>  i' || M' N'"}}},
};
constexpr RunFonts Page6Runs = {.index = 14, .italic = 21, .space = RunSpace::OneBlank, .touchGap = 0.5};
const PageDescription Page6 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .colourAfter = BlackText,
                               .heading = Page6Number,
                               .headingColour = GivenBlue,
                               .flow = Page6Lines,
                               .flowFonts = Page6Runs};
MORLIN_PAGE("14.17", Page6);

// ---------------------------------------------------------------- drawing
const Drawing h(DesignUnits);           // horizontal view, Π4 and Π5
const Drawing f(DesignUnits, tx, tz);   // frontal view

void GivenPoints(std::initializer_list<Pt> design) {
    Select(ThinPen(4));
    Select(ColorBrush(4));
    for (const Pt& p : design) Dot(Dev(p), FloatScaled{3});
}
void Found(std::initializer_list<Pt> design) {
    Select(ThinPen(9));
    Select(ColorBrush(14));
    for (const Pt& p : design) Dot(Dev(p), FloatScaled{3});
}
Pt Plus(Pt p, double dx, double dy) { return {p.x + dx, p.y + dy}; }
void LinkLines(std::initializer_list<Pt> design) {
    Select(ThinPen(10));
    const Pt* p = design.begin();
    for (std::size_t k = 1; k < design.size(); ++k) Line(Dev(p[k - 1]), Dev(p[k]));
}
Pt NBar() { return {tx[6], tz[5]}; }
Pt NBarPrime() { return {tx[6], ty[4]}; }

void Step0() {
    SetCaption("    14.17  Построить вторую проекцию оси цилиндра");
    OriginY = 770;
    const double u = 2.8;    // design units per unit of the construction
    tx[0] = 170;
    tz[0] = OriginY - 168 * u;
    ty[0] = OriginY - 104 * u;
    tx[1] = tx[0] + 20 * u;
    tz[1] = tz[0] - 10 * u;
    ty[1] = ty[0] + 15 * u;
    tx[2] = tx[0] - 20 * u;
    tz[2] = OriginY - 130 * u;
    tx[3] = 1.3 * tx[1] - 0.3 * tx[2];
    tz[3] = 1.3 * tz[1] - 0.3 * tz[2];
    f.Line(DashDotPen(12), 2, 3);
    LinkLines({f.Stored(0), h.Stored(0)});
    LinkLines({f.Stored(1), h.Stored(1)});
    GivenPoints({f.Stored(0), h.Stored(0), f.Stored(1), h.Stored(1)});
    SelectTextColour(BlackText);
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(f.Stored(2)), -10, -22, "i''"), LabelNear(Dev(f.Stored(1)), -9, -26, "B''"),
             LabelNear(Dev(f.Stored(0)), -2, -24, "A''"), LabelNear(Dev(h.Stored(1)), 8, -10, "B'"),
             LabelNear(Dev(h.Stored(0)), 8, -10, "A'")});
    Text14_17Page1();
}

// M'' and N'' on i''; M' taken below.
void Step1() {
    f.Set(4, PointBetween(f.Stored(2), f.Stored(3), 0.9));
    f.Set(5, PointBetween(f.Stored(2), f.Stored(3), 0.24));
    ty[4] = tz[5] + 50;
    Found({f.Stored(4), h.Stored(4)});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(f.Stored(4)), 11, -10, "M ''"), LabelNear(Dev(h.Stored(4)), 8, -22, "M '")});
    Text14_17Page2();
}

void Step2() {
    f.Line(ThickPen(9), 4, 5);
    Found({f.Stored(4), f.Stored(5)});
    GivenPoints({f.Stored(1)});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(f.Stored(5)), -10, -27, "N ''")});
    Text14_17Page3();
}

// MN turned about the vertical j through M into a frontal position at 45°.
void Step3() {
    const Pt nb = Meet(f.Stored(4), 1, f.Stored(5), 0);
    tx[6] = nb.x;
    tz[6] = tz[5];
    tx[7] = tx[6] + 40;
    Line(DashDotPen(12), f.At(4), Dev(tx[4], tz[5]));
    Select(ThickPen(9));
    Line(f.At(4), Dev(NBar()));
    Line(h.At(4), Dev(NBarPrime()));
    Select(ThinPen(0));
    Line(f.At(5), Dev(tx[7], tz[5]));
    LabelBar(Dev(NBar()), -2, 18, -22);
    LabelBar(Dev(NBarPrime()), -2, 15, -22);
    DrawCircleArcBetweenSlopes(Sx(tx[6]), Sy(tz[6]), 20 * ScaleY, 1, 0, SecondToSecond);
    EllipseOutline({Sx(tx[6] - 23), Sy(tz[6] - 13)}, 2.3 * ScaleY);
    Found({NBar(), f.Stored(4), f.Stored(5), h.Stored(4), NBarPrime()});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(NBar()), -2, -22, "N ''"), LabelNear(Dev(NBarPrime()), -2, -22, "N '"),
             LabelNear(Dev(f.Stored(4)), 9, 50, "j''")});
    Labels(FloatScaled{19}, 0, {LabelNear(Dev({tx[7], tz[5]}), -12, 3, "X")});
    Labels(FloatScaled{15}, 0, {LabelNear(Dev(NBar()), -40, -17, "45")});
}

// N' on the link of N'', as far from M' as N̄' is.
void Step4() {
    TrueMN = tx[6] - tx[4];
    ty[5] = ty[4] + ClampedRoot(TrueMN * TrueMN - (tx[4] - tx[5]) * (tx[4] - tx[5]));
    PlanMN = h.Slope(5, 4);
    h.Line(ThickPen(9), 4, 5);
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(h.X(4), h.Y(4), TrueMN * ScaleY, PlanMN, 0, SecondToFirst);
    Found({h.Stored(4), NBarPrime(), h.Stored(5)});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(5)), -20, 3, "N '")});
    Text14_17Page4();
}

// X2 parallel to i''; M, N, A, B on Π4 at their depths below X.
void Step5() {
    FrontMN = f.Slope(5, 4);
    h.Set(10, Meet(f.Stored(5), -1 / FrontMN, {tx[5] - 60, tz[5]}, FrontMN));
    h.Set(11, PointAlong(h.Stored(10), FrontMN, 180, LargerX));
    h.Set(12, PointAlong(h.Stored(10), FrontMN, 50, SmallerX));
    const int from[] = {4, 0, 1};
    for (int k = 0; k < 3; ++k) h.Set(13 + k, Meet(f.Stored(from[k]), -1 / FrontMN, h.Stored(10), FrontMN));
    h.Set(16, PointAlong(h.Stored(10), -1 / FrontMN, ty[5] - tz[5], SmallerX));
    h.Set(17, PointAlong(h.Stored(13), -1 / FrontMN, ty[4] - tz[5], SmallerX));
    h.Set(18, PointAlong(h.Stored(14), -1 / FrontMN, ty[0] - tz[5], SmallerX));
    h.Set(19, PointAlong(h.Stored(15), -1 / FrontMN, ty[1] - tz[5], SmallerX));
    h.Line(ThinPen(0), 12, 11);
    Labels(FloatScaled{19}, 0, {LabelNear(Dev(h.Stored(12)), -22, -8, "X"), LabelNear(Dev({80, 90}), 0, 0, "П")});
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(h.Stored(12)), -8, 1, "2"), LabelNear(Dev({95, 99}), 0, 0, "4")});
}

void Step6() {
    LinkLines({f.Stored(5), h.Stored(10), h.Stored(16)});
    LinkLines({f.Stored(4), h.Stored(13), h.Stored(17)});
    LinkLines({f.Stored(5), h.Stored(5)});
    LinkLines({{tx[4], tz[5]}, h.Stored(4)});
    h.Line(ThickPen(9), 16, 17);
    Found({h.Stored(16), h.Stored(17), h.Stored(4), h.Stored(5), f.Stored(4), f.Stored(5)});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(16)), -12, 5, "N '"), LabelNear(Dev(h.Stored(17)), 14, -7, "M '")});
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(h.Stored(16)), 0, 15, "2"), LabelNear(Dev(h.Stored(17)), 29, 3, "2")});
}

void Step7() {
    LinkLines({f.Stored(0), h.Stored(14), h.Stored(18)});
    LinkLines({f.Stored(1), h.Stored(15), h.Stored(19)});
    GivenPoints({h.Stored(18), h.Stored(19), f.Stored(0), f.Stored(1)});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(18)), -25, -10, "A'"), LabelNear(Dev(h.Stored(19)), -25, -10, "B'")});
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(h.Stored(18)), -13, 0, "2"), LabelNear(Dev(h.Stored(19)), -14, 0, "2")});
}

// X3 perpendicular to M'2N'2.
void Step8() {
    AxisX3 = h.Slope(16, 17);
    h.Set(20, PointAlong(h.Stored(17), AxisX3, 90, LargerX));
    h.Set(21, PointAlong(h.Stored(20), -1 / AxisX3, 110, SmallerX));
    h.Set(22, PointAlong(h.Stored(20), -1 / AxisX3, 90, LargerX));
    LinkLines({h.Stored(17), h.Stored(20)});
    h.Line(ThinPen(0), 21, 22);
    RightAngleSign(CornersOnRoots(h.At(20), AxisX3, -1 / AxisX3, 11, SmallerX, LargerX, LargerX), Sy(2));
    Found({h.Stored(17)});
    Labels(FloatScaled{19}, 0, {LabelNear(Dev(h.Stored(22)), 7, -15, "X"), LabelNear(Dev({320, 30}), 0, 0, "П")});
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(h.Stored(22)), 21, -6, "3"), LabelNear(Dev({335, 39}), 0, 0, "5")});
}

// A and B on Π5 at their distances from X2.
void Step9() {
    h.Set(23, Meet(h.Stored(18), AxisX3, h.Stored(20), -1 / AxisX3));
    h.Set(24, Meet(h.Stored(19), AxisX3, h.Stored(20), -1 / AxisX3));
    DepthA = Distance(f.Stored(0), h.Stored(14));
    DepthB = Distance(f.Stored(1), h.Stored(15));
    h.Set(25, PointAlong(h.Stored(23), AxisX3, DepthA, LargerX));
    h.Set(26, PointAlong(h.Stored(24), AxisX3, DepthB, LargerX));
    LinkLines({h.Stored(18), h.Stored(23), h.Stored(25)});
    LinkLines({h.Stored(19), h.Stored(24), h.Stored(26)});
    GivenPoints({h.Stored(18), h.Stored(19), h.Stored(25), h.Stored(26)});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(25)), -3, 3, "A''"), LabelNear(Dev(h.Stored(26)), -18, -28, "B''")});
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(h.Stored(25)), 9, 13, "3"), LabelNear(Dev(h.Stored(26)), -7, -18, "3")});
    Text14_17Page5();
}

// Γ: parallel to X3 at the distance of i'' from X2.
void Step10() {
    AxisDistance = Distance(f.Stored(5), h.Stored(10));
    h.Set(27, PointAlong(h.Stored(20), AxisX3, AxisDistance, LargerX));
    h.Set(28, PointAlong(h.Stored(27), -1 / AxisX3, 70, SmallerX));
    h.Set(29, PointAlong(h.Stored(27), -1 / AxisX3, 70, LargerX));
    h.Set(34, PointBetween(h.Stored(28), h.Stored(29), 0.8));
    h.Set(35, Meet(h.Stored(34), AxisX3, h.Stored(20), -1 / AxisX3));
    h.Set(36, Midpoint(h.Stored(34), h.Stored(35)));
    h.Set(37, Midpoint(f.Stored(4), h.Stored(13)));
    h.Set(38, PointBetween(h.Stored(28), h.Stored(29), 0.9));
    LinkLines({h.Stored(34), h.Stored(35)});
    h.Line(ThickPen(6), 28, 29);
    Select(ThickPen(2));
    Line(Dev(Plus(h.Stored(36), -5, -3)), Dev(Plus(h.Stored(36), 5, 3)));
    Line(Dev(Plus(h.Stored(37), -5, 3)), Dev(Plus(h.Stored(37), 5, -3)));
    Path(ThinPen(0), {h.At(38), Dev(Plus(h.Stored(38), 25, -20)), Dev(Plus(h.Stored(38), 60, -20))});
    SelectFont(0, Trunc(22 * ScaleY), 1, 0);
    Label(h.X(38), h.Y(38), 28, -42, "G '");
    ReleaseFont();
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(38)), 56, -39, "i ")});
}

// Λ: the perpendicular bisector of A''3B''3.
void Step11() {
    h.Set(40, Midpoint(h.Stored(25), h.Stored(26)));
    ChordAB3 = h.Slope(26, 25);
    h.Set(41, PointAlong(h.Stored(40), -1 / ChordAB3, 30, SmallerX));
    h.Set(42, PointAlong(h.Stored(40), -1 / ChordAB3, 80, LargerX));
    h.Set(43, PointAlong(h.Stored(40), ChordAB3, 8.8, SmallerX));
    h.Set(44, PointAlong(h.Stored(40), -1 / ChordAB3, 9.6, SmallerX));
    h.Set(45, PointAlong(h.Stored(43), -1 / ChordAB3, 9, SmallerX));
    h.Set(46, Midpoint(h.Stored(40), h.Stored(45)));
    h.Set(47, Midpoint(h.Stored(25), h.Stored(40)));
    h.Set(48, PointBetween(h.Stored(26), h.Stored(40), 0.3));
    Select(ThinPen(0));
    Select(ColorBrush(0));
    h.Path({43, 45, 44});
    Dot(h.At(46), FloatScaled{2});
    for (const int i : {47, 48}) DrawCircleArcBetweenSlopes(h.X(i), h.Y(i), 5 * ScaleY, 0, 0, SecondToFirst);
    h.Line(ThickPen(6), 41, 42);
    h.Line(ThinPen(6), 25, 26);
    SelectFont(0, Trunc(22 * ScaleY), 1, 0);
    Label(h.X(42), h.Y(42), 8, -10, "L");
    ReleaseFont();
}

// The axis on Π5: L''3 = Λ ∩ Γ, and the cylinder's outline about it.
void Step12() {
    h.Set(50, Meet(h.Stored(40), -1 / ChordAB3, h.Stored(27), -1 / AxisX3));
    CylinderRadius = Distance(h.Stored(50), h.Stored(25));
    Found({h.Stored(50)});
    Select(ThinPen(9));
    EllipseOutline({h.X(50), h.Y(50)}, CylinderRadius * ScaleY);
    GivenPoints({h.Stored(25), h.Stored(26)});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(50)), 4, -25, "L''")});
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(h.Stored(50)), 14, -15, "3")});
    Text14_17Page6();
}

void Step13() {
    h.Set(51, Meet(h.Stored(50), AxisX3, f.Stored(4), -1 / FrontMN));
    h.Set(52, PointAlong(h.Stored(51), AxisX3, 130, SmallerX));
    LinkLines({h.Stored(50), h.Stored(51), h.Stored(17)});
    h.Line(DashDotPen(12), 51, 52);
    Found({h.Stored(51), h.Stored(17), h.Stored(50)});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(51)), -4, -30, "L'"), LabelNear(Dev(h.Stored(52)), 13, -40, "i '")});
    Labels(FloatScaled{14}, 0, {LabelNear(Dev(h.Stored(51)), 6, -20, "2"), LabelNear(Dev(h.Stored(52)), 20, -30, "2")});
}

void Step14() {
    DepthL = Distance(h.Stored(51), h.Stored(13));
    ty[55] = tz[5] + DepthL;
    const Pt l = {tx[4], ty[55]};
    LinkLines({{tx[4], tz[5]}, l});
    Found({l, h.Stored(4)});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(f.Stored(4)), 40, -10, "= L''"), LabelNear(Dev(l), 7, -22, "L'")});
}

// i' through L' parallel to M'N'.
void Step15() {
    const Pt l = {tx[4], ty[55]};
    h.Set(56, PointAlong(l, PlanMN, 130, SmallerX));
    Line(DashDotPen(12), Dev(l), h.At(56));
    Found({l});
    Labels(FloatScaled{19}, 3, {LabelNear(Dev(h.Stored(56)), 8, -30, "i '")});
}

const StepRoutine Steps[] = {Step0, Step1, Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                             Step8, Step9, Step10, Step11, Step12, Step13, Step14, Step15};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

const double& TrueMN14_17 = TrueMN;
const double& FrontMN14_17 = FrontMN;
const double& CylinderRadius14_17 = CylinderRadius;

// The given letters in blue; the degree ring after the 45.
void Text14_17Page1() { PrintPage(Page1); }

void Text14_17Page2() { PrintPage(Page2); }

void Text14_17Page3() { PrintPage(Page3); }

void Text14_17Page4() { PrintPage(Page4); }

void Text14_17Page5() { PrintPage(Page5); }

void Text14_17Page6() { PrintPage(Page6); }

void Illustration14_17() { RunStep(Steps); }
