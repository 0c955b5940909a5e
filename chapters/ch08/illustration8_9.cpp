// Illustration 8.9: conoids and cylindroids, ruled surfaces with two
// directrices and a plane of parallelism.  A right cylindroid (two curved
// directrices m1, m2 and the plane П3), then a right conoid (a straight
// directrix perpendicular to П3 and the curve m2), each as a dimetric
// picture and in Monge's drawing, filled with ever denser generators.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace {

// The picture's axes from O, the directrices' ends and the centre of m2.
enum : int { O, XEnd, YEnd, ZEnd, Z1, X1, M2Centre, M2EndAlongX, M2EndAlongY, Z2, X2, PointCount };
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);

// The dimetric axes x and y fall at these angles below the level.
const double AngleOfAxisX = Radians(7), AngleOfAxisY = Radians(42);
// m1 is a quarter of the circle of this radius about O in the picture; m2
// an arc of the ellipse of half axes M2HalfWidth, M2HalfHeight about
// M2Centre.  The conoid's straight directrix stands ConoidHeight above O.
constexpr double RadiusOfM1 = 200, M2HalfWidth = 1.06 * RadiusOfM1, M2HalfHeight = 0.35 * RadiusOfM1;
constexpr double ConoidHeight = 150;
// Monge's drawing: the circle of m' (and of m'') about the upright x = 700.
constexpr double MongeRadius = 100, MongeX = 700;
// The picture's origin, its axes' lengths and the height of its z axis's
// end.
constexpr Pt GivenO = {300, 400};
constexpr double AxisXLength = 250, AxisYLength = 210, ZEndY = 180;
// m2's centre stands this share of the way from O to the y axis's end.
constexpr double M2CentreShare = 0.35;

// What the presses change: which surface the scenes show, the generators
// drawn so far (their fractions, for what the white erases take away and is
// drawn again) and the extra generator near the end (0 for none).
struct State {
    bool conoid;
    double drawn[64];
    int drawnCount;
    double extra;
} Scene;

// The picture's axes x and y.
double SlopeOfAxisX() { return d.Slope(O, XEnd); }
double SlopeOfAxisY() { return d.Slope(O, YEnd); }

// The end of m2 along the line through its centre of slope k.
Pt M2EndAlong(double k) {
    const Pt c = d.Stored(M2Centre);
    return LineMeetsEllipse({c.x, c.y}, M2HalfWidth, M2HalfHeight, {c.x, c.y}, k).b;
}

// The picture from the givens: the axes, the cylindroid's m1 from Z1 to X1
// and m2 with its ends on the lines through its centre along x and y, the
// conoid's straight directrix from Z2 above O along x.
void Construct() {
    const Pt o = GivenO;
    d.Set(O, o);
    d.Set(XEnd, o + Pt{-AxisXLength * std::cos(AngleOfAxisX), AxisXLength * std::sin(AngleOfAxisX)});
    d.Set(YEnd, o + Pt{AxisYLength * std::cos(AngleOfAxisY), AxisYLength * std::sin(AngleOfAxisY)});
    d.Set(ZEnd, o.x, ZEndY);
    d.Set(Z1, o - Pt{0, RadiusOfM1});
    d.Set(X1, o + Pt{-RadiusOfM1 * std::cos(AngleOfAxisX), RadiusOfM1 * std::sin(AngleOfAxisX)});
    d.Set(M2Centre, (1 - M2CentreShare) * o + M2CentreShare * d.Stored(YEnd));
    d.Set(M2EndAlongX, M2EndAlong(SlopeOfAxisX()));
    d.Set(M2EndAlongY, M2EndAlong(SlopeOfAxisY()));
    d.Set(Z2, d.Stored(O) - Pt{0, ConoidHeight});
    d.Set(X2, PointsAlong(d.Stored(Z2), SlopeOfAxisX(), RadiusOfM1).a);
}

// m1 in the picture: points 125 to 175 of the ellipse drawn about O, as
// drawn.
std::vector<SampledPoint> DirectrixM1Points() {
    const std::vector<SampledPoint> ellipse = d.TiltedEllipseCorners(d.Stored(O), 1.06 * RadiusOfM1, 0.94 * RadiusOfM1,
                                                                     -1 / SlopeOfAxisY(), 100);
    return {ellipse.begin() + 125, ellipse.begin() + 176};
}

// A generator of fraction f: from q on the plane of parallelism to l on m2
// and u above q, in the picture; in Monge's drawing the upright at mx from
// top to bottom.
struct Generator {
    Pt q, l, u;
    Pt mongeTop, mongeBottom;
};

Generator Make(double f) {
    Generator g;
    const Pt o = d.Stored(O);
    g.q = Scene.conoid ? o + f * (d.Stored(X2) - d.Stored(Z2)) : o + f * (d.Stored(X1) - o);
    const Pt m2Centre = d.Stored(M2Centre);
    g.l = LineMeetsEllipse({m2Centre.x, m2Centre.y}, M2HalfWidth, M2HalfHeight, {g.q.x, g.q.y}, SlopeOfAxisY()).b;
    const double h = Scene.conoid ? ConoidHeight : HalfChordAt(RadiusOfM1, Distance(g.q, o));
    g.u = g.q - Pt{0, h};
    const double s = HalfChordAt(MongeRadius, MongeRadius * f), mx = MongeX - MongeRadius * f;
    g.mongeTop = {mx, Scene.conoid ? 330 : 400 - s};
    g.mongeBottom = {mx, 440 + s};
    return g;
}

void PartA(const Generator& g, Pen pen) {
    Select(pen);
    d.Line(g.q, g.l);
    d.Line(g.q, g.u);
}
void PartB(const Generator& g) { d.Line(ThinPen(Red), g.mongeTop, g.mongeBottom); }
void PartC(const Generator& g, Pen pen = ThinPen(DarkBlue)) { d.Line(pen, g.l, g.u); }

void Remember(double f) {
    if (Scene.drawnCount < static_cast<int>(std::size(Scene.drawn))) Scene.drawn[Scene.drawnCount++] = f;
}

void ConoidAxes() {
    Select(ThinPen(Black));
    d.Line(O, XEnd);
    d.Line(O, ZEnd);
    d.Line(O, YEnd);
}

void DirectrixM2() {
    d.Arc(d.Stored(M2Centre), M2HalfWidth, M2HalfHeight, SlopeOfAxisX(), SlopeOfAxisY(), SecondToSecond);
}

void DirectrixM1() { d.PointPath(DirectrixM1Points()); }

// The end generators of the cylindroid from m1's ends as drawn to m2.
void CylindroidEndGenerators() {
    const std::vector<SampledPoint> m1 = DirectrixM1Points();
    d.Line(m1.back(), d.Stored(M2EndAlongY));
    d.Line(m1.front(), d.Stored(M2EndAlongX));
}

void PictureLabels() {
    SelectTextColour(BlackText);
    const double r = MongeRadius;
    if (!Scene.conoid) {
        d.Labels(22, Times, Italic,
                 {{d.Stored(Z1), -157, 40, "m"},
                  {d.Stored(M2EndAlongX), 100, 40, "m"},
                  {Pt{MongeX - 102, 400 - r + 10}, 0, 0, "m''"},
                  {Pt{MongeX - r + 10, 440 + 75}, 0, 0, "m'"}});
        d.Labels(24, Symbol, Regular, {{d.Stored(O), 60, -140, "P"}, {Pt{750, 330}, 0, 0, "P"}});
        d.Labels(17, Times, Regular,
                 {{d.Stored(Z1), -142, 50, "1"},
                  {d.Stored(M2EndAlongX), 115, 50, "2"},
                  {d.Stored(O), 77, -128, "3"},
                  {Pt{MongeX - 87, 400 - r + 21}, 0, 0, "1"},
                  {Pt{MongeX - r + 26, 440 + 86}, 0, 0, "2"},
                  {Pt{767, 342}, 0, 0, "3"}});
    } else {
        d.Labels(22, Times, Italic,
                 {{d.Stored(X2), 80, -40, "m"},
                  {d.Stored(M2EndAlongX), 100, 40, "m"},
                  {Pt{MongeX - r + 40, 330 - 28}, 0, 0, "m''"},
                  {Pt{MongeX - r + 10, 440 + 75}, 0, 0, "m'"}});
        d.Labels(24, Symbol, Regular, {{d.Stored(O), 60, -140, "P"}, {Pt{750, 330}, 0, 0, "P"}});
        d.Labels(17, Times, Regular,
                 {{d.Stored(X2), 95, -30, "1"},
                  {d.Stored(M2EndAlongX), 115, 50, "2"},
                  {d.Stored(O), 77, -128, "3"},
                  {Pt{MongeX - r + 56, 330 - 17}, 0, 0, "1"},
                  {Pt{MongeX - r + 26, 440 + 86}, 0, 0, "2"},
                  {Pt{767, 342}, 0, 0, "3"}});
    }
}

// The directrices, the end generators with their marks and the labels of
// the picture, and the generators drawn so far: what a white erase on the
// picture cuts through, drawn again.
void PictureStanding() {
    ConoidAxes();
    Select(ThickPen(DarkBlue));
    DirectrixM2();
    if (Scene.conoid) d.Line(Z2, X2);
    else DirectrixM1();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    if (Scene.conoid) {
        d.Line(Z2, M2EndAlongY);
        d.Line(X2, M2EndAlongX);
    } else {
        CylindroidEndGenerators();
    }
    for (int i = 0; i < Scene.drawnCount; ++i) PartC(Make(Scene.drawn[i]));
    if (Scene.extra > 0) PartC(Make(Scene.extra));
    Select(ThinPen(DarkBlue));
    if (Scene.conoid) d.Dots({Z2, X2, M2EndAlongY, M2EndAlongX});
    else d.Dots({Z1, X1, M2EndAlongY, M2EndAlongX});
    PictureLabels();
}

void MongeMarks() {
    const double top = Scene.conoid ? 330 : 300;
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Pt{600, Scene.conoid ? 330.0 : 400.0}, Pt{600, 440}, Pt{MongeX, top}, Pt{MongeX, 540}, Pt{MongeX, 400}});
    if (Scene.conoid) d.Dots({Pt{600, 400}});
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
    d.Labels(19, Times, Italic, {{Pt{440, 450}, 0, 0, text}});
}

}  // namespace

namespace {

void GivenCylindroid() {
    SetCaption("    8.9  Коноиды,  цилиндроиды");
    Construct();
    Scene = {.conoid = false, .drawn = {}, .drawnCount = 0, .extra = 0};
    ConoidAxes();
    d.Line(Pt{500, 400}, Pt{MongeX, 400});
    d.Line(Pt{MongeX, 290}, Pt{MongeX, 550});
    Select(ThickPen(DarkBlue));
    DirectrixM2();
    d.Arc(Pt{MongeX, 440}, MongeRadius, 0, 100, SecondToFirst);
    d.Arc(Pt{MongeX, 400}, MongeRadius, 100, 0, SecondToSecond);
    DirectrixM1();
    d.Line(Pt{MongeX, 400}, Pt{600, 400});
    Select(ThinPen(Red));
    d.Line(Pt{600, 400}, Pt{600, 440});
    d.Line(Pt{MongeX, 300}, Pt{MongeX, 540});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    CylindroidEndGenerators();
    d.Dots({Z1, X1, M2EndAlongY, M2EndAlongX});
    MongeMarks();
    PictureLabels();
    PictureCaption("Прямой  цилиндроид");
    Text8_9Page1();
}

void CylindroidQuarterGenerators() { GeneratorSet(0.25, 0.25, 3, GeneratorLines::WithConstruction); }

void CylindroidEighthGenerators() {
    GeneratorSet(0.125, 0.25, 4, GeneratorLines::WithConstruction);
    Scene.extra = 0.95;
    const Generator g = Make(Scene.extra);
    PartA(g, ThinPen(Red));
    PartC(g);
}

void CylindroidConstructionErased() {
    for (int k = 1; k <= 7; ++k) {
        const Generator g = Make(k / 8.0);
        PartA(g, ThinPen(White));
        PartC(g);
    }
    const Generator g = Make(Scene.extra);
    PartA(g, ThinPen(White));
    PartC(g);
    PictureStanding();
}

void CylindroidSixteenthGenerators() {
    GeneratorSet(1 / 16.0, 1 / 8.0, 8, GeneratorLines::WithVerticals);
    PartC(Make(Scene.extra), ThinPen(White));
    Scene.extra = 0.975;
    PictureStanding();
}

void CylindroidDensestGenerators() {
    GeneratorSet(1 / 32.0, 1 / 16.0, 16, GeneratorLines::GeneratorsOnly);
    PartC(Make(Scene.extra), ThinPen(White));
    Scene.extra = 0.9875;
    PictureStanding();
}

void GivenConoid() {
    Scene = {.conoid = true, .drawn = {}, .drawnCount = 0, .extra = 0};
    WhiteToBottomEdge(0, 180, 450);
    WhiteToBottomRight(445, 285);
    ConoidAxes();
    d.Line(Pt{500, 400}, Pt{720, 400});
    d.Line(Pt{MongeX, 290}, Pt{MongeX, 550});
    Select(ThickPen(DarkBlue));
    DirectrixM2();
    d.Arc(Pt{MongeX, 440}, MongeRadius, 0, 100, SecondToFirst);
    d.Line(Z2, X2);
    d.Line(Pt{MongeX, 330}, Pt{600, 330});
    d.Line(Pt{MongeX, 400}, Pt{600, 400});
    Select(ThinPen(Red));
    d.Line(Pt{600, 330}, Pt{600, 440});
    d.Line(Pt{MongeX, 330}, Pt{MongeX, 540});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Line(Z2, M2EndAlongY);
    d.Line(X2, M2EndAlongX);
    d.Dots({Z2, X2, M2EndAlongY, M2EndAlongX});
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
    {50, 100, "Если  обе  направляющие  –  кривые  линии"},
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
    {480, 160, "Если  одна  из  направляющих  –"},
    {460, 180, "прямая,  а  другая  –  кривая,  то"},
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
                               .blocks = Page1Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("8.9", Page1);

}  // namespace

void Text8_9Page1() { PrintPage(Page1); }
