// Problem 14.4: a sphere that touches a cylinder of revolution (vertical
// axis) and the level plane Γ, its centre on the line a above Γ.  The points
// equidistant from Γ and the cylinder lie on the coaxial cone whose apex K
// lies one radius below Γ and whose generators make 45° with the axis; the
// plane through K and a cuts the cone in two generators, found by the
// plane's trace on Γ (points 1 and 3) and the cone's circle on Γ (points 4
// and 5); they meet a in the centres O1 and O2.  Device pixels: a point's
// plan is (tx, ty), its frontal view (tx, tz).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

namespace {

double CylinderRadius;  // the cylinder's radius
double Radius1;         // the sphere about O1, its centre's height above Γ
double Radius2;         // the sphere about O2
double PlanSlopeK2;     // K'2' of the generator K2
double PlanSlopeA;      // a'
double FrontSlopeA;     // a''
double TraceOnGamma;    // the trace 1'3' on Γ of the plane through K and a
double PlanSlopeK4;     // K'4', the generator through 4
double PlanSlopeK5;     // K'5', the generator through 5
double FrontSlopeK2;    // K''2''
double CylinderLeft;    // the cylinder's outline in the frontal view: its left
double CylinderRight;   // its right
double PlanAxisY;       // the y of the axis in the plan
double CylinderBottom;  // the cylinder's bottom in the frontal view
double CylinderTop;     // its top
double GammaY;          // Γ'' in the frontal view
double KY;              // the y of K''

constexpr int StepCount = 15;
constexpr double Blank = 5;

// ------------------------------------------------------------------ pages
// The plane's letter Γ in the Symbol face, the line's letter in italics.
constexpr double SignHeight = 23, LetterHeight = 22;

const TextLine Page1Heading[] = {{415, 25, "[3], № 8"}, {410, 50, "Задача:"}};
const TextLine Page1Lines[] = {
    {475, 50, "Построить сферу, которая касается ци-"},
    {415, 73, "линдра вращения и горизонтальной плос-"},
    {415, 96, "кости уровня"},
    {415, 119, "и находится выше плоскости"},
};
const PageDescription Page1 = {.height = Ch14BodyWide,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .box = SourceBox(410, 25, 478, 45)};
MORLIN_PAGE("14.4", Page1);
// The third line after its Γ, up to the line's letter a.
const char Page1Middle[] = ". Её центр лежит на прямой";

const TextLine Page2Lines[] = {
    {435, 151, "Точки,  равноотстоящие  от  плоскости     и"},
    {415, 174, "цилиндра, лежат на поверхности конуса,"},
    {415, 197, "соосного с цилиндром, образующие кото-"},
    {415, 220, "рого наклонены к образующим и к плос-"},
    {415, 246, "кости"},
    {435, 269, "Из этих точек нас интересуют лишь те,"},
    {415, 292, "которые лежат на прямой"},
    {415, 315, "ресечения прямой"},
    {435, 338, "Для этого используем плоскость общего"},
    {415, 361, "положения, проходящую через вершину"},
    {415, 384, "конуса и прямую"},
};
const PageDescription Page2 = {.height = Ch14BodyWide,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .rule = StatementRule(412, 144)};
MORLIN_PAGE("14.4", Page2);
// The rest of the fifth line after its Γ; the degree ring follows the 45.
const char Page2Angle[] = "под углом 45  .";

// ---------------------------------------------------------------- drawing
const Drawing h(DevicePixels);
const Drawing f(DevicePixels, tx, tz);

// The ends of a, points 1 to 5 (4 and 5 in the plan only), the centres O1
// and O2, and the plan y at x 0 of the trace of the plane through K and a.
enum : int { LineAStart, LineAEnd, One = 4, Two, Three, Four, Five, O1, O2, TraceAtLeft = 20 };

// The x of the cylinder's axis.
double AxisX;

Pt KPrime() { return {AxisX, PlanAxisY}; }
Pt KSecond() { return {AxisX, KY}; }

void GammaLabel() {
    SelectTextColour(BlackText);
    Labels(FloatScaled{22}, Italic,
           {{tx[LineAEnd], tz[LineAEnd], -10, 0, "a''"}, {tx[LineAEnd], ty[LineAEnd], -5, 3, "a'"}});
    SelectFont(0, Trunc(23 * ScaleY), Symbol, Regular);
    TextAt(Trunc(Sx(365)), Trunc(GammaY - Sy(25)), "G");
    ReleaseFont();
}
void CylinderInBothViews() {
    Select(ColorBrush(White));
    DrawRectangle(Trunc(CylinderLeft), Trunc(CylinderBottom), Trunc(CylinderRight), Trunc(CylinderTop));
    EllipseOutline({AxisX, PlanAxisY}, CylinderRadius);
    f.Line(LineAStart, LineAEnd);
    h.Line(LineAStart, LineAEnd);
}
void AxisLines() {
    Select(DashDotPen(Black));
    Line({AxisX, CylinderTop - Sy(15)}, {AxisX, PlanAxisY + CylinderRadius + Sy(15)});
    Line({CylinderLeft - Sx(10), PlanAxisY}, {CylinderRight + Sx(10), PlanAxisY});
}
void TraceOfGamma() { Line({0, GammaY}, {Sy(380), GammaY}); }
void MarksFourFive() {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MovedBy(h.At(Four), 1, 1), h.At(Five)}, FloatScaled{3});
}
void SpheresAboutO1O2() {
    h.Circle(O1, Radius1);
    h.Circle(O2, Radius2);
    f.Circle(O1, Radius1);
    f.Circle(O2, Radius2);
}
void LabelsOfO1O2(int subH) {
    Labels(FloatScaled{18}, Regular,
           {{tx[O1], ty[O1], -7, 5, "O'"},
            {tx[O2], ty[O2], -8, 4, "O'"},
            {tx[O1], tz[O1], -5, -24, "O''"},
            {tx[O2], tz[O2], -8, -24, "O''"}});
    Labels(FloatScaled{subH}, Regular,
           {{tx[O1], ty[O1], 5, 13, "1"},
            {tx[O2], ty[O2], 4, 12, "2"},
            {tx[O1], tz[O1], 7, -16, "1"},
            {tx[O2], tz[O2], 4, -16, "2"}});
}

void Given() {
    SetCaption("    14.4  Цилиндр,  плоскость  и  сфера");
    OriginY = Sy(270);
    CylinderRadius = Sy(58);
    CylinderLeft = Sx(156);
    CylinderRight = CylinderLeft + 2 * CylinderRadius;
    CylinderBottom = OriginY;
    CylinderTop = OriginY - Sy(234);
    AxisX = (CylinderLeft + CylinderRight) / 2;
    PlanAxisY = OriginY + CylinderRadius + Sy(25);
    GammaY = CylinderTop + Sy(156);
    tx[LineAStart] = Sx(26);
    tz[LineAStart] = OriginY - Sy(182);
    ty[LineAStart] = PlanAxisY + CylinderRadius + Sy(6);
    tx[LineAEnd] = CylinderRight + Sx(91);
    tz[LineAEnd] = GammaY + Sy(13);
    ty[LineAEnd] = PlanAxisY + CylinderRadius + Sy(39);
    Select(ThickPen(DarkBlue));
    CylinderInBothViews();
    Select(ThickPen(Red));
    TraceOfGamma();
    AxisLines();
    GammaLabel();
    Text14_4Page1();
}

// The cone of the points equidistant from Γ and the cylinder.
void ConeOfEqualDistance() {
    KY = GammaY + CylinderRadius;
    const Pt k = KSecond();
    const Pt e1 = PointAlong(k, 1.0, Sy(280), SmallerX);
    const Pt e2 = PointAlong(k, -1.0, Sy(245), LargerX);
    Line(ThickPen(Magenta), k, e1);
    Line(k, e2);
    Dots(ThinPen(Purple), ColorBrush(White), {KPrime(), KSecond()}, FloatScaled{3});
    Labels(FloatScaled{18}, Italic, {{AxisX, PlanAxisY, 4, -19, "K'"}, {AxisX, KY, 4, 1, "K''"}});
    Text14_4Page2();
}

// Point 1: where a meets Γ.
void PointOneFront() {
    PlanSlopeA = h.Slope(LineAStart, LineAEnd);
    FrontSlopeA = f.Slope(LineAStart, LineAEnd);
    tx[One] = (GammaY - tz[LineAStart]) / FrontSlopeA + tx[LineAStart];
    tz[One] = GammaY;
    f.Dots(ThinPen(Red), ColorBrush(White), {One}, FloatScaled{3});
    Labels(FloatScaled{16}, Regular, {{tx[One], GammaY, 0, -18, "1''"}});
}

void PointOnePlan() {
    ty[One] = (tx[One] - tx[LineAStart]) * PlanSlopeA + ty[LineAStart];
    Line(ThinPen(Green), f.At(One), h.At(One));
    h.Dots(ThinPen(Red), ColorBrush(White), {One}, FloatScaled{3});
    f.Dots({One}, FloatScaled{3});
    Labels(FloatScaled{16}, Regular, {{tx[One], ty[One], 0, 6, "1'"}});
}

// Point 2 of a, joined to the apex.
void PointTwoFront() {
    tx[Two] = (CylinderLeft + AxisX) / 2;
    tz[Two] = (tx[Two] - tx[LineAStart]) * FrontSlopeA + tz[LineAStart];
    Line(ThickPen(Magenta), KSecond(), f.At(Two));
    Dots(ThinPen(Purple), ColorBrush(White), {f.At(Two), KSecond()}, FloatScaled{3});
    Labels(FloatScaled{16}, Regular, {{tx[Two], tz[Two], 0, -18, "2''"}});
}

void PointTwoPlan() {
    ty[Two] = (tx[Two] - tx[LineAStart]) * PlanSlopeA + ty[LineAStart];
    Line(ThinPen(Green), f.At(Two), h.At(Two));
    h.Dots(ThinPen(Purple), ColorBrush(White), {Two}, FloatScaled{3});
    f.Dots({Two}, FloatScaled{3});
    Labels(FloatScaled{16}, Regular, {{tx[Two], ty[Two], -4, 4, "2'"}});
}

void GeneratorK2() {
    Line(ThickPen(Magenta), KPrime(), h.At(Two));
    Dots(ThinPen(Purple), ColorBrush(White), {KPrime(), h.At(Two)}, FloatScaled{3});
}

// Point 3: where K2 meets Γ, named by a leader.
void PointThreeFront() {
    FrontSlopeK2 = Slope(KSecond(), f.At(Two));
    PlanSlopeK2 = Slope(KPrime(), h.At(Two));
    tx[Three] = (GammaY - KY) / FrontSlopeK2 + AxisX;
    tz[Three] = GammaY;
    const Pt p = f.At(Three);
    Path(ThinPen(Black), {p, MovedBy(p, -55, 50), MovedBy(p, -78, 50)});
    f.Dots(ThinPen(Red), ColorBrush(White), {Three}, FloatScaled{3});
    Labels(FloatScaled{16}, Regular, {{p.x, p.y, -72, 32, "3''"}});
}

void PointThreePlan() {
    ty[Three] = (tx[Three] - AxisX) * PlanSlopeK2 + PlanAxisY;
    const Pt p = h.At(Three);
    Line(ThinPen(Green), f.At(Three), p);
    Path(ThinPen(Black), {p, MovedBy(p, -40, 25), MovedBy(p, -57, 25)});
    h.Dots(ThinPen(Red), ColorBrush(White), {Three}, FloatScaled{3});
    f.Dots({Three}, FloatScaled{3});
    Labels(FloatScaled{16}, Regular, {{p.x, p.y, -50, 7, "3'"}});
}

// The trace on Γ of the plane through K and a.
void TraceOfPlaneKA() {
    TraceOnGamma = h.Slope(One, Three);
    ty[TraceAtLeft] = ty[One] - tx[One] * TraceOnGamma;
    Line(ThickPen(Red), h.At(One), {0, ty[TraceAtLeft]});
    h.Dots(ThinPen(Red), ColorBrush(White), {Three, One}, FloatScaled{3});
}

// Points 4 and 5 on the cone's circle on Γ.
void PointsFourFive() {
    const Crossings fourAndFive = IntersectLineCircle({AxisX, PlanAxisY}, CylinderRadius, {0, ty[TraceAtLeft]},
                                                      TraceOnGamma);
    h.Set(Four, fourAndFive.a);
    h.Set(Five, fourAndFive.b);
    MarksFourFive();
    Labels(FloatScaled{16}, Regular, {{tx[Four], ty[Four], 1, -18, "4'"}, {tx[Five], ty[Five], -10, 5, "5'"}});
}

// The centres in the horizontal view, on the generators through 4 and 5.
void CentresPlan() {
    PlanSlopeK4 = Slope(KPrime(), h.At(Four));
    PlanSlopeK5 = Slope(KPrime(), h.At(Five));
    h.Set(O1, Meet(KPrime(), PlanSlopeK4, h.At(LineAStart), PlanSlopeA));
    h.Set(O2, Meet(KPrime(), PlanSlopeK5, h.At(LineAStart), PlanSlopeA));
    Line(ThickPen(Magenta), KPrime(), h.At(O1));
    Line(KPrime(), h.At(O2));
    Dots(ThinPen(Purple), ColorBrush(White), {KPrime()}, FloatScaled{3});
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1, O2}, FloatScaled{3});
    MarksFourFive();
    Labels(FloatScaled{18}, Regular, {{tx[O1], ty[O1], -7, 5, "O'"}, {tx[O2], ty[O2], -8, 4, "O'"}});
    Labels(FloatScaled{14}, Regular, {{tx[O1], ty[O1], 5, 13, "1"}, {tx[O2], ty[O2], 4, 12, "2"}});
}

void CentresFront() {
    tz[O1] = (tx[O1] - tx[LineAStart]) * FrontSlopeA + tz[LineAStart];
    tz[O2] = (tx[O2] - tx[LineAStart]) * FrontSlopeA + tz[LineAStart];
    Line(ThinPen(Green), h.At(O1), f.At(O1));
    Line(h.At(O2), f.At(O2));
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1, O2}, FloatScaled{3});
    h.Dots({O1, O2}, FloatScaled{3});
    Labels(FloatScaled{18}, Regular, {{tx[O1], tz[O1], -5, -24, "O''"}, {tx[O2], tz[O2], -8, -24, "O''"}});
    Labels(FloatScaled{14}, Regular, {{tx[O1], tz[O1], 7, -16, "1"}, {tx[O2], tz[O2], 4, -16, "2"}});
}

// The spheres: each radius is its centre's height above Γ.
void Spheres() {
    Radius1 = GammaY - tz[O1];
    Radius2 = GammaY - tz[O2];
    Select(ThickPen(DarkBlue));
    SpheresAboutO1O2();
    MarksFourFive();
}

// The result alone, without the cone and the construction lines.
void Result() {
    WhiteRectPx(0, 0, Trunc(Sx(405)), ScreenHeight);
    Select(ThickPen(DarkBlue));
    CylinderInBothViews();
    SpheresAboutO1O2();
    TraceOfGamma();
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {O1, O2}, FloatScaled{3});
    f.Dots({O1, O2}, FloatScaled{3});
    MarksFourFive();
    AxisLines();
    GammaLabel();
    LabelsOfO1O2(15);
}

const StepRoutine Steps[] = {Given,          ConeOfEqualDistance, PointOneFront,   PointOnePlan,   PointTwoFront,
                             PointTwoPlan,   GeneratorK2,         PointThreeFront, PointThreePlan, TraceOfPlaneKA,
                             PointsFourFive, CentresPlan,         CentresFront,    Spheres,        Result};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

const double& KY14_4 = KY;
const double& Radius1_14_4 = Radius1;
const double& Radius2_14_4 = Radius2;

// The plane's letters and the line's letter are blue, set by the measured
// text of their lines.
void Text14_4Page1() {
    if (!PrintPage(Page1)) return;
    const PageFont body = PageBodyFont(Page1);
    const PageFont sign = {ScaledFontHeight(SignHeight), Symbol, Regular};
    const PageFont italic = {body.height, Times, Italic};
    const double y3 = Sy(96);
    SelectTextColour(GivenBlue);
    double x = PieceAfterText(body, Sx(415), Page1Lines[2].text, Page1Lines[2].text, sign, "G", Sy(94), Blank);
    SelectTextColour(BlackText);
    x = PieceAfterText(sign, x, "G", "G", body, Page1Middle, y3, 1);
    SelectTextColour(GivenBlue);
    PieceAfterText(body, x, Page1Middle, Page1Middle, italic, "a", y3, Blank);
    SelectTextColour(GivenBlue);
    PieceAfterText(body, Sx(415), Page1Lines[3].text, Page1Lines[3].text, sign, "G .", Sy(117), Blank);
    SelectTextColour(BlackText);
}

void Text14_4Page2() {
    if (!PrintPage(Page2)) return;
    const PageFont body = PageBodyFont(Page2);
    const PageFont sign = {ScaledFontHeight(SignHeight), Symbol, Regular};
    const PageFont italic = {ScaledFontHeight(LetterHeight), Times, Italic};
    // Γ in the blanks of the first line, before its last word.
    const char* first = Page2Lines[0].text;
    PieceBetween(body, Sx(435), first, sizeof "Точки,  равноотстоящие  от  плоскости" - 1, sign, "G", Sy(149));
    // The fifth line: Γ, then the angle with its degree ring.
    const double x = PieceAfterText(body, Sx(415), Page2Lines[4].text, Page2Lines[4].text, sign, "G", Sy(244), Blank);
    const double xa = PieceAfterText(sign, x, "G", "G", body, Page2Angle, Sy(246), Blank);
    const double r = 3 * TextScaleY;
    const double ringX = TextInkN(body, xa, Page2Angle, sizeof "под углом 45" - 1).right + Sx(1.5) + r;
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    DrawCircle(ringX, Sy(251), r);
    // The line's letter in the seventh, eighth and last lines.
    double xi = PieceAfterText(body, Sx(415), Page2Lines[6].text, Page2Lines[6].text, italic, "a", Sy(291), Blank);
    PieceAfterText(italic, xi, "a", "a", body, ", т. е. точки пе-", Sy(292), 1);
    xi = PieceAfterText(body, Sx(415), Page2Lines[7].text, Page2Lines[7].text, italic, "a", Sy(315), Blank);
    PieceAfterText(italic, xi, "a", "a", body, "с конусом.", Sy(315), Blank);
    PieceAfterText(body, Sx(415), Page2Lines[10].text, Page2Lines[10].text, italic, "a .", Sy(383), Blank);
}

void Illustration14_4() { RunStep(Steps); }
