// Illustration 8.9: conoids and cylindroids, ruled surfaces with two
// directrices and a plane of parallelism.  A right cylindroid (two curved
// directrices m1, m2 and the plane П3), then a right conoid (a straight
// directrix perpendicular to П3 and the curve m2), each as a dimetric
// picture and in Monge's drawing, filled with ever denser generators.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

#include <cmath>
#include <vector>

namespace {

Pt O, XEnd, YEnd, ZEnd, Z1, X1, M2Centre, M2EndAlongX, M2EndAlongY, Z2, X2;
double SlopeOfAxisX, SlopeOfAxisY, RadiusOfM1, M2HalfWidth, M2HalfHeight;
// The points of m1 (points 125 to 175 of its ellipse), x and y in turn.
int M1Points[102];
bool Conoid;

// The generators drawn so far (their fractions), for what the white erases
// take away and is drawn again.
double Drawn[64];
int DrawnCount;
double Extra;  // the extra generator near the end, 0 for none

struct Generator {
    Pt q, l, u;
    double mx, top, bottom;
};

Generator Make(double f) {
    Generator g;
    if (Conoid) g.q = {O.x + f * (X2.x - Z2.x), O.y + f * (X2.y - Z2.y)};
    else g.q = {O.x + f * (X1.x - O.x), O.y + f * (X1.y - O.y)};
    const Crossings lCrossings = IntersectLineEllipse(M2Centre.x, M2Centre.y, M2HalfWidth, M2HalfHeight, g.q.x, g.q.y,
                                                      SlopeOfAxisY);
    g.l = {lCrossings.b.x, lCrossings.b.y};
    const double d = std::hypot(g.q.x - O.x, g.q.y - O.y);
    const double h = Conoid ? Sy(150) : ClampedRoot(RadiusOfM1 * RadiusOfM1 - d * d);
    g.u = {g.q.x, g.q.y - h};
    const double r = Sy(100), s = ClampedRoot(r * r - (r * f) * (r * f));
    g.mx = Sx(700) - r * f;
    g.top = Conoid ? Sy(330) : Sy(400) - s;
    g.bottom = Sy(440) + s;
    return g;
}

void PartA(const Generator& g, Pen pen) {
    Select(pen);
    Line(g.q, g.l);
    Line(g.q, g.u);
}
void PartB(const Generator& g) {
    Select(ThinPen(Red));
    DrawLine(g.mx, g.top, g.mx, g.bottom);
}
void PartC(const Generator& g, Pen pen = ThinPen(DarkBlue)) {
    Select(pen);
    Line(g.l, g.u);
}

void Remember(double f) {
    if (DrawnCount < 64) Drawn[DrawnCount++] = f;
}

void ConoidAxes() {
    Select(ThinPen(Black));
    Line(O, XEnd);
    Line(O, ZEnd);
    Line(O, YEnd);
}

void DirectrixM2() {
    DrawEllipseArcBetweenSlopes(M2Centre.x, M2Centre.y, M2HalfWidth, M2HalfHeight, SlopeOfAxisX, SlopeOfAxisY,
                                SecondToSecond);
}

void DirectrixM1() {
    DrawLine(M1Points[0], M1Points[1], M1Points[2], M1Points[3]);
    for (int i = 2; i <= 50; ++i) PathTo(PixelPt(M1Points[2 * i], M1Points[2 * i + 1]));
}


void PictureLabels() {
    SelectTextColour(BlackText);
    const double r = Sy(100);
    if (!Conoid) {
        Labels(22, Times, Italic,
               {{Z1.x, Z1.y, -157, 40, "m"},
                {M2EndAlongX.x, M2EndAlongX.y, 100, 40, "m"},
                {Sx(700) - Sy(102), Sy(400) - r + Sy(10), 0, 0, "m''"},
                {Sx(700) - r + Sx(10), Sy(440) + Sy(75), 0, 0, "m'"}});
        Labels(24, Symbol, Regular, {{O.x, O.y, 60, -140, "P"}, {Sx(750), Sy(330), 0, 0, "P"}});
        Labels(17, Times, Regular,
               {{Z1.x, Z1.y, -142, 50, "1"},
                {M2EndAlongX.x, M2EndAlongX.y, 115, 50, "2"},
                {O.x, O.y, 77, -128, "3"},
                {Sx(700) - Sy(87), Sy(400) - r + Sy(21), 0, 0, "1"},
                {Sx(700) - r + Sx(26), Sy(440) + Sy(86), 0, 0, "2"},
                {Sx(767), Sy(342), 0, 0, "3"}});
    } else {
        Labels(22, Times, Italic,
               {{X2.x, X2.y, 80, -40, "m"},
                {M2EndAlongX.x, M2EndAlongX.y, 100, 40, "m"},
                {Sx(700) - r + Sx(40), Sy(330) - Sy(28), 0, 0, "m''"},
                {Sx(700) - r + Sx(10), Sy(440) + Sy(75), 0, 0, "m'"}});
        Labels(24, Symbol, Regular, {{O.x, O.y, 60, -140, "P"}, {Sx(750), Sy(330), 0, 0, "P"}});
        Labels(17, Times, Regular,
               {{X2.x, X2.y, 95, -30, "1"},
                {M2EndAlongX.x, M2EndAlongX.y, 115, 50, "2"},
                {O.x, O.y, 77, -128, "3"},
                {Sx(700) - r + Sx(56), Sy(330) - Sy(17), 0, 0, "1"},
                {Sx(700) - r + Sx(26), Sy(440) + Sy(86), 0, 0, "2"},
                {Sx(767), Sy(342), 0, 0, "3"}});
    }
}

// The directrices, the end generators with their marks and the labels of
// the picture, and the generators drawn so far: what a white erase on the
// picture cuts through, drawn again.
void PictureStanding() {
    ConoidAxes();
    Select(ThickPen(DarkBlue));
    DirectrixM2();
    if (Conoid) Line(Z2, X2);
    else DirectrixM1();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    const Pt top = Conoid ? Z2 : Z1, side = Conoid ? X2 : X1;
    Line(Conoid ? Z2 : Pt{double(M1Points[100]), double(M1Points[101])}, M2EndAlongY);
    Line(Conoid ? X2 : Pt{double(M1Points[0]), double(M1Points[1])}, M2EndAlongX);
    for (int i = 0; i < DrawnCount; ++i) PartC(Make(Drawn[i]));
    if (Extra > 0) PartC(Make(Extra));
    Select(ThinPen(DarkBlue));
    for (Pt p : {top, side, M2EndAlongY, M2EndAlongX}) Dot(p, FloatScaled{3});
    PictureLabels();
}

void MongeMarks() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    const double top = Conoid ? 330 : 300;
    for (Pt p : {Pt{Sx(600), Sy(Conoid ? 330 : 400)}, Pt{Sx(600), Sy(440)}, Pt{Sx(700), Sy(top)}, Pt{Sx(700), Sy(540)},
                 Pt{Sx(700), Sy(400)}})
        Dot(p, FloatScaled{3});
    if (Conoid) Dot({Sx(600), Sy(400)}, FloatScaled{3});
}

// What a set of generators draws besides the generators themselves (PartC):
// nothing, the verticals of PartB, or those and the construction lines of
// PartA.
enum class GeneratorLines { GeneratorsOnly, WithVerticals, WithConstruction };

// A set of generators of fractions from `first` by `step`, count of them.
void GeneratorSet(double first, double step, int count, GeneratorLines lines) {
    for (int k = 0; k < count; ++k) {
        const double f = first + k * step;
        const Generator g = Make(f);
        if (lines == GeneratorLines::WithConstruction) PartA(g, ThinPen(Red));
        if (lines != GeneratorLines::GeneratorsOnly) PartB(g);
        PartC(g);
        Remember(f);
    }
}

void PictureCaption(const char* text) {
    SelectTextColour(BlackText);
    Labels(19, Times, Italic, {{0, 0, 440, 450, text}});
}

}  // namespace

namespace {

void GivenCylindroid() {
    SetCaption("    8.9  Коноиды,  цилиндроиды");
    Conoid = false;
    DrawnCount = 0;
    Extra = 0;
    O = {Sx(300), Sy(400)};
    const double angleOfAxisX = Radians(7), angleOfAxisY = Radians(42);
    XEnd = {O.x - Sx(250 * std::cos(angleOfAxisX)), O.y + Sy(250 * std::sin(angleOfAxisX))};
    YEnd = {O.x + Sx(210 * std::cos(angleOfAxisY)), O.y + Sy(210 * std::sin(angleOfAxisY))};
    ZEnd = {O.x, Sy(180)};
    SlopeOfAxisX = (XEnd.y - O.y) / (XEnd.x - O.x);
    SlopeOfAxisY = (YEnd.y - O.y) / (YEnd.x - O.x);
    RadiusOfM1 = 200 * ScaleY;
    Z1 = {O.x, O.y - RadiusOfM1};
    X1 = {O.x - RadiusOfM1 * std::cos(angleOfAxisX), O.y + RadiusOfM1 * std::sin(angleOfAxisX)};
    const std::vector<POINT> ellipse = EllipsePoints(O.x, O.y, 1.06 * RadiusOfM1, 0.94 * RadiusOfM1, -1 / SlopeOfAxisY,
                                                     100);
    for (int i = 0; i < 51; ++i) {
        M1Points[2 * i] = ellipse[125 + i].x;
        M1Points[2 * i + 1] = ellipse[125 + i].y;
    }
    M2Centre = {0.65 * O.x + 0.35 * YEnd.x, 0.65 * O.y + 0.35 * YEnd.y};
    M2HalfWidth = 1.06 * RadiusOfM1;
    M2HalfHeight = 0.35 * RadiusOfM1;
    const Crossings m2EndAlongXCrossings = IntersectLineEllipse(M2Centre.x, M2Centre.y, M2HalfWidth, M2HalfHeight,
                                                                M2Centre.x, M2Centre.y, SlopeOfAxisX);
    M2EndAlongX = {m2EndAlongXCrossings.b.x, m2EndAlongXCrossings.b.y};
    const Crossings m2EndAlongYCrossings = IntersectLineEllipse(M2Centre.x, M2Centre.y, M2HalfWidth, M2HalfHeight,
                                                                M2Centre.x, M2Centre.y, SlopeOfAxisY);
    M2EndAlongY = {m2EndAlongYCrossings.b.x, m2EndAlongYCrossings.b.y};
    ConoidAxes();
    DrawLine(Sx(500), Sy(400), Sx(700), Sy(400));
    DrawLine(Sx(700), Sy(290), Sx(700), Sy(550));
    Select(ThickPen(DarkBlue));
    DirectrixM2();
    DrawCircleArcBetweenSlopes(Sx(700), Sy(440), Sy(100), 0, 100, SecondToFirst);
    DrawCircleArcBetweenSlopes(Sx(700), Sy(400), Sy(100), 100, 0, SecondToSecond);
    DirectrixM1();
    DrawLine(Sx(700), Sy(400), Sx(600), Sy(400));
    Select(ThinPen(Red));
    DrawLine(Sx(600), Sy(400), Sx(600), Sy(440));
    DrawLine(Sx(700), Sy(300), Sx(700), Sy(540));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line({double(M1Points[100]), double(M1Points[101])}, M2EndAlongY);
    Line({double(M1Points[0]), double(M1Points[1])}, M2EndAlongX);
    for (Pt p : {Z1, X1, M2EndAlongY, M2EndAlongX}) Dot(p, FloatScaled{3});
    MongeMarks();
    PictureLabels();
    PictureCaption("Прямой  цилиндроид");
    Text8_9Page1();
}

void CylindroidQuarterGenerators() { GeneratorSet(0.25, 0.25, 3, GeneratorLines::WithConstruction); }

void CylindroidEighthGenerators() {
    GeneratorSet(0.125, 0.25, 4, GeneratorLines::WithConstruction);
    Extra = 0.95;
    const Generator g = Make(Extra);
    PartA(g, ThinPen(Red));
    PartC(g);
}

void CylindroidConstructionErased() {
    for (int k = 1; k <= 7; ++k) {
        const Generator g = Make(k / 8.0);
        PartA(g, ThinPen(White));
        PartC(g);
    }
    const Generator g = Make(Extra);
    PartA(g, ThinPen(White));
    PartC(g);
    PictureStanding();
}

void CylindroidSixteenthGenerators() {
    GeneratorSet(1 / 16.0, 1 / 8.0, 8, GeneratorLines::WithVerticals);
    PartC(Make(Extra), ThinPen(White));
    Extra = 0.975;
    PictureStanding();
}

void CylindroidDensestGenerators() {
    GeneratorSet(1 / 32.0, 1 / 16.0, 16, GeneratorLines::GeneratorsOnly);
    PartC(Make(Extra), ThinPen(White));
    Extra = 0.9875;
    PictureStanding();
}

void GivenConoid() {
    Conoid = true;
    DrawnCount = 0;
    Extra = 0;
    Z2 = {O.x, O.y - Sy(150)};
    const Crossings x2Crossings = PointsAlong(Z2, SlopeOfAxisX, RadiusOfM1);
    X2 = {x2Crossings.a.x, x2Crossings.a.y};
    WhiteRectPx(0, Sy(180), Sx(450), ScreenHeight);
    WhiteRectPx(Sx(445), Sy(285), ScreenWidth, ScreenHeight);
    ConoidAxes();
    DrawLine(Sx(500), Sy(400), Sx(720), Sy(400));
    DrawLine(Sx(700), Sy(290), Sx(700), Sy(550));
    Select(ThickPen(DarkBlue));
    DirectrixM2();
    DrawCircleArcBetweenSlopes(Sx(700), Sy(440), Sy(100), 0, 100, SecondToFirst);
    Line(Z2, X2);
    DrawLine(Sx(700), Sy(330), Sx(600), Sy(330));
    DrawLine(Sx(700), Sy(400), Sx(600), Sy(400));
    Select(ThinPen(Red));
    DrawLine(Sx(600), Sy(330), Sx(600), Sy(440));
    DrawLine(Sx(700), Sy(330), Sx(700), Sy(540));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(Z2, M2EndAlongY);
    Line(X2, M2EndAlongX);
    for (Pt p : {Z2, X2, M2EndAlongY, M2EndAlongX}) Dot(p, FloatScaled{3});
    MongeMarks();
    PictureLabels();
    PictureCaption("Прямой  коноид");
}

void ConoidQuarterGenerators() { GeneratorSet(0.25, 0.25, 3, GeneratorLines::WithConstruction); }

void ConoidEighthGenerators() { GeneratorSet(0.125, 0.25, 4, GeneratorLines::WithConstruction); }

void ConoidConstructionErased() {
    for (int k = 1; k <= 7; ++k) {
        const Generator g = Make(k / 8.0);
        PartA(g, ThinPen(White));
        PartC(g);
    }
    PictureStanding();
}

void ConoidDenseGenerators() {
    GeneratorSet(1 / 16.0, 1 / 8.0, 8, GeneratorLines::GeneratorsOnly);
    PartC(Make(0.9775));
}

const StepRoutine Steps[] = {GivenCylindroid,
                             CylindroidQuarterGenerators,
                             CylindroidEighthGenerators,
                             CylindroidConstructionErased,
                             CylindroidSixteenthGenerators,
                             CylindroidDensestGenerators,
                             GivenConoid,
                             ConoidQuarterGenerators,
                             ConoidEighthGenerators,
                             ConoidConstructionErased,
                             ConoidDenseGenerators};

}  // namespace

void Illustration8_9() { RunStep(Steps); }

// ------------------------------------------------------------ text page
namespace {

const TextLine Page1Blue[] = {
    {50, 15, "Если  одна  из  направляющих  несобственная,"},
    {30, 35, "то  поверхность  имеет  две  направляющие  и"},
    {30, 55, "плоскость  параллелизма  (или  поверхность"},
    {30, 75, "параллелизма,  чаще  всего  коническую)."},
};
const TextLine Page1Deep[] = {
    {50, 100, "Если  обе  направляющие  -  кривые  линии"},
    {30, 120, "(пространственные  или  плоские),  то  по-"},
    {30, 140, "верхность  называют  цилиндроидом."},
    {480, 15, "Плоские  направляющие  цилиндро-"},
    {460, 35, "ида  не  должны  принадлежать"},
    {460, 55, "одной  плоскости."},
    {480, 75, "Цилиндроид  называют  прямым,  если"},
    {460, 95, "одна  из  его  направляющих  лежит  в"},
    {460, 115, "плоскости,  перпендикулярной  плоско-"},
    {460, 135, "сти  параллелизма."},
};
// clang-format off
const TextLine Page1Dark[] = {
    {480, 160, "Если  одна  из  направляющих  -"},
    {460, 180, "прямая,  а  другая  -  кривая,  то"},
    {460, 200, "поверхность  называют  коноидом."},
    {480, 220, "Коноид  прямой,  если  прямолиней-"},
    {460, 240, "ная  направляющая  ортогональна"},
    {460, 260, "плоскости  параллелизма."},
};
// clang-format on
// The page's three blues: bright (10, 10, 255), deep (0, 0, 150) and dark
// (0, 0, 40).
constexpr COLORREF BrightBlueText = 16714250;
constexpr COLORREF Blue150Text = 9830400;
constexpr COLORREF Blue40Text = 2621440;
const PageBlock Page1Runs[] = {
    {.height = LargeBody8, .colour = Blue150Text, .lines = Page1Deep},
    {.height = LargeBody8, .colour = Blue40Text, .lines = Page1Dark},
};
const PageDescription Page1 = {.height = LargeBody8,
                               .colour = BrightBlueText,
                               .lines = Page1Blue,
                               .runs = Page1Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("8.9", Page1);

}  // namespace

void Text8_9Page1() { PrintPage(Page1); }
