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
#include <span>
#include <vector>

namespace {

// A line is taken back by drawing it again in white.
constexpr Pen ErasingPen = ThinPen(White);

// The dimetric axes x and y fall at these angles below the level.
const double AngleOfAxisX = Radians(7), AngleOfAxisY = Radians(42);
// m1 is a quarter of the circle of this radius about O in the picture; m2
// an arc of the ellipse of half axes M2HalfWidth, M2HalfHeight about
// M2Centre.  The conoid's straight directrix stands ConoidHeight above O.
constexpr double RadiusOfM1 = 200, M2HalfWidth = 1.06 * RadiusOfM1, M2HalfHeight = 0.35 * RadiusOfM1;
constexpr double ConoidHeight = 150;
// The picture's origin, its axes' lengths and the height of its z axis's
// end.
constexpr Pt GivenO = {300, 400};
constexpr double AxisXLength = 250, AxisYLength = 210, ZEndY = 180;
// m2's centre stands this share of the way from O to the y axis's end.
constexpr double M2CentreShare = 0.35;

// Monge's drawing to the right: the link upright x = MongeX and the axis at
// MongeAxisY; m'' a quarter of the circle of MongeRadius about the upright's
// point on the axis, m' a quarter of that circle about the point
// MongePlanDrop below it; the conoid's directrix in the front
// ConoidFrontHeight above the axis.  The upright runs UprightOverhang past
// m'' and m', the axis AxisLeftReach to the left of the upright (and, for
// the conoid, ConoidAxisRightReach to its right).
constexpr double MongeX = 700, MongeAxisY = 400, MongeRadius = 100, MongePlanDrop = 40;
constexpr double ConoidFrontHeight = 70, UprightOverhang = 10, AxisLeftReach = 200, ConoidAxisRightReach = 20;
// The caption under the picture ("Прямой  цилиндроид").
constexpr Pt CaptionAt = {440, 450};

// The picture's axes from O, the directrices' ends and the centre of m2;
// then Monge's drawing: the centres of m'' and m', their ends on the axis
// (or level with m''s centre) and on the upright, the conoid's directrix in
// the front, the ends of the upright and of the axis.
enum : int {
    O,
    XEnd,
    YEnd,
    ZEnd,
    Z1,
    X1,
    M2Centre,
    M2EndAlongX,
    M2EndAlongY,
    Z2,
    X2,
    FrontCentre,
    PlanCentre,
    FrontLeft,
    PlanLeft,
    FrontTop,
    PlanBottom,
    DirectrixFrontLeft,
    DirectrixFrontRight,
    UprightTop,
    UprightBottom,
    AxisLeft,
    ConoidAxisRight,
    PointCount
};
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);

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
// conoid's straight directrix from Z2 above O along x; then Monge's drawing.
void Construct() {
    const Pt o = GivenO;
    d.Set(O, o);
    d.Set(XEnd, o + Pt{-AxisXLength * std::cos(AngleOfAxisX), AxisXLength * std::sin(AngleOfAxisX)});
    d.Set(YEnd, o + Pt{AxisYLength * std::cos(AngleOfAxisY), AxisYLength * std::sin(AngleOfAxisY)});
    d.Set(ZEnd, o.x, ZEndY);
    d.Set(Z1, o - Pt{0, RadiusOfM1});
    d.Set(X1, o + Pt{-RadiusOfM1 * std::cos(AngleOfAxisX), RadiusOfM1 * std::sin(AngleOfAxisX)});
    d.PointAt(M2Centre, O, YEnd, M2CentreShare);
    d.Set(M2EndAlongX, M2EndAlong(SlopeOfAxisX()));
    d.Set(M2EndAlongY, M2EndAlong(SlopeOfAxisY()));
    d.Set(Z2, d.Stored(O) - Pt{0, ConoidHeight});
    d.Set(X2, PointsAlong(d.Stored(Z2), SlopeOfAxisX(), RadiusOfM1).a);

    const Pt front = {MongeX, MongeAxisY}, plan = front + Pt{0, MongePlanDrop};
    d.Set(FrontCentre, front);
    d.Set(PlanCentre, plan);
    d.Set(FrontLeft, front - Pt{MongeRadius, 0});
    d.Set(PlanLeft, plan - Pt{MongeRadius, 0});
    d.Set(FrontTop, front - Pt{0, MongeRadius});
    d.Set(PlanBottom, plan + Pt{0, MongeRadius});
    d.Set(DirectrixFrontLeft, front - Pt{MongeRadius, ConoidFrontHeight});
    d.Set(DirectrixFrontRight, front - Pt{0, ConoidFrontHeight});
    d.Set(UprightTop, d.Stored(FrontTop) - Pt{0, UprightOverhang});
    d.Set(UprightBottom, d.Stored(PlanBottom) + Pt{0, UprightOverhang});
    d.Set(AxisLeft, front - Pt{AxisLeftReach, 0});
    d.Set(ConoidAxisRight, front + Pt{ConoidAxisRightReach, 0});
}

// The two surfaces the scenes show.
enum class Surface { Cylindroid, Conoid };

// The names of the directrices and of the plane of parallelism, and their
// indices, in the picture and in Monge's drawing, for each surface.
constexpr TableLabel CylindroidNames[] = {{Z1, -157, 40, "m"},
                                          {M2EndAlongX, 100, 40, "m"},
                                          {FrontTop, -102, 10, "m''"},
                                          {PlanLeft, 10, 75, "m'"}};
constexpr TableLabel CylindroidIndices[] = {{Z1, -142, 50, "1"},     {M2EndAlongX, 115, 50, "2"},
                                            {O, 77, -128, "3"},      {FrontTop, -87, 21, "1"},
                                            {PlanLeft, 26, 86, "2"}, {FrontCentre, 67, -58, "3"}};
constexpr TableLabel ConoidNames[] = {{X2, 80, -40, "m"},
                                      {M2EndAlongX, 100, 40, "m"},
                                      {DirectrixFrontLeft, 40, -28, "m''"},
                                      {PlanLeft, 10, 75, "m'"}};
constexpr TableLabel ConoidIndices[] = {{X2, 95, -30, "1"},      {M2EndAlongX, 115, 50, "2"},
                                        {O, 77, -128, "3"},      {DirectrixFrontLeft, 56, -17, "1"},
                                        {PlanLeft, 26, 86, "2"}, {FrontCentre, 67, -58, "3"}};
constexpr TableLabel PlaneNames[] = {{O, 60, -140, "P"}, {FrontCentre, 50, -70, "P"}};

// The generators a press adds: fractions from `first` by `step`, count of
// them, with what each draws besides itself (GeneratorSet).
enum class GeneratorLines { GeneratorsOnly, WithVerticals, WithConstruction };
struct GeneratorSetGiven {
    double first, step;
    int count;
    GeneratorLines lines;
};
constexpr GeneratorSetGiven CylindroidSets[] = {{0.25, 0.25, 3, GeneratorLines::WithConstruction},
                                                {0.125, 0.25, 4, GeneratorLines::WithConstruction},
                                                {1 / 16.0, 1 / 8.0, 8, GeneratorLines::WithVerticals},
                                                {1 / 32.0, 1 / 16.0, 16, GeneratorLines::GeneratorsOnly}};
constexpr GeneratorSetGiven ConoidSets[] = {{0.25, 0.25, 3, GeneratorLines::WithConstruction},
                                            {0.125, 0.25, 4, GeneratorLines::WithConstruction},
                                            {1 / 16.0, 1 / 8.0, 8, GeneratorLines::GeneratorsOnly}};
// The generator near the far end of the directrices that each cylindroid
// press from the second on adds (and the next one takes away), and the
// conoid's last; no such generator yet.
constexpr double CylindroidNearEnd[] = {0.95, 0.975, 0.9875};
constexpr double ConoidNearEnd = 0.9775, NoGeneratorNearEnd = 0;
constexpr std::span<const GeneratorSetGiven> SetsOf(Surface s) {
    return s == Surface::Conoid ? std::span<const GeneratorSetGiven>(ConoidSets)
                                : std::span<const GeneratorSetGiven>(CylindroidSets);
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

Generator Make(Surface s, double f) {
    const bool conoid = s == Surface::Conoid;
    Generator g;
    const Pt o = d.Stored(O);
    g.q = conoid ? o + f * (d.Stored(X2) - d.Stored(Z2)) : o + f * (d.Stored(X1) - o);
    const Pt m2Centre = d.Stored(M2Centre);
    g.l = LineMeetsEllipse({m2Centre.x, m2Centre.y}, M2HalfWidth, M2HalfHeight, {g.q.x, g.q.y}, SlopeOfAxisY()).b;
    const double h = conoid ? ConoidHeight : HalfChordAt(RadiusOfM1, Distance(g.q, o));
    g.u = g.q - Pt{0, h};
    const double half = HalfChordAt(MongeRadius, MongeRadius * f), mx = MongeX - MongeRadius * f;
    g.mongeTop = {mx, conoid ? d.Stored(DirectrixFrontLeft).y : d.Stored(FrontCentre).y - half};
    g.mongeBottom = {mx, d.Stored(PlanCentre).y + half};
    return g;
}

constexpr Pen ConstructionPen = ThinPen(Red), GeneratorPen = ThinPen(DarkBlue);

void PartA(const Generator& g, Pen pen) {
    d.Line(pen, g.q, g.l);
    d.Line(pen, g.q, g.u);
}
void PartB(const Generator& g) { d.Line(ConstructionPen, g.mongeTop, g.mongeBottom); }
void PartC(const Generator& g, Pen pen = GeneratorPen) { d.Line(pen, g.l, g.u); }

void ConoidAxes() {
    Select(ThinPen(Black));
    d.Line(O, XEnd);
    d.Line(O, ZEnd);
    d.Line(O, YEnd);
}

void DirectrixM2() {
    d.Arc(d.Stored(M2Centre), M2HalfWidth, M2HalfHeight, SlopeOfAxisX(), SlopeOfAxisY(), SecondToSecond);
}

void DirectrixM1() { d.Path(DirectrixM1Points()); }

// The end generators of the cylindroid from m1's ends as drawn to m2.
void CylindroidEndGenerators() {
    const std::vector<SampledPoint> m1 = DirectrixM1Points();
    d.Line(m1.back(), d.Stored(M2EndAlongY));
    d.Line(m1.front(), d.Stored(M2EndAlongX));
}

void PictureLabels(Surface s) {
    const bool conoid = s == Surface::Conoid;
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic, conoid ? std::span<const TableLabel>(ConoidNames) : CylindroidNames);
    d.Labels(24, Symbol, Regular, PlaneNames);
    d.Labels(17, Times, Regular, conoid ? std::span<const TableLabel>(ConoidIndices) : CylindroidIndices);
}

// The directrices, the end generators with their marks and the labels of
// the picture, and the generators of the first setsDrawn sets with the one
// near the end: what a white erase on the picture cuts through, drawn again.
void PictureStanding(Surface s, int setsDrawn, double nearEnd) {
    const bool conoid = s == Surface::Conoid;
    ConoidAxes();
    Select(ThickPen(DarkBlue));
    DirectrixM2();
    if (conoid) d.Line(Z2, X2);
    else DirectrixM1();
    Select(GeneratorPen);
    Select(ColorBrush(White));
    if (conoid) {
        d.Line(Z2, M2EndAlongY);
        d.Line(X2, M2EndAlongX);
    } else {
        CylindroidEndGenerators();
    }
    for (const GeneratorSetGiven& set : SetsOf(s).first(setsDrawn))
        for (int k = 0; k < set.count; ++k) PartC(Make(s, set.first + k * set.step));
    if (nearEnd > 0) PartC(Make(s, nearEnd));
    Select(GeneratorPen);
    if (conoid) d.Dots({Z2, X2, M2EndAlongY, M2EndAlongX});
    else d.Dots({Z1, X1, M2EndAlongY, M2EndAlongX});
    PictureLabels(s);
}

void MongeMarks(Surface s) {
    const bool conoid = s == Surface::Conoid;
    d.Dots(GeneratorPen, ColorBrush(White),
           {conoid ? DirectrixFrontLeft : FrontLeft, PlanLeft, conoid ? DirectrixFrontRight : FrontTop, PlanBottom,
            FrontCentre});
    if (conoid) d.Dots({FrontLeft});
}

// The generators of set `index` of the surface, with its verticals in
// Monge's drawing and its construction lines as the set says.
void GeneratorSet(Surface s, int index) {
    const GeneratorSetGiven& set = SetsOf(s)[index];
    for (int k = 0; k < set.count; ++k) {
        const Generator g = Make(s, set.first + k * set.step);
        if (set.lines == GeneratorLines::WithConstruction) PartA(g, ConstructionPen);
        if (set.lines != GeneratorLines::GeneratorsOnly) PartB(g);
        PartC(g);
    }
}

// The construction lines of the first two sets (the eighths) wiped, their
// generators drawn again.
void EighthsConstructionErased(Surface s) {
    for (int k = 1; k <= 7; ++k) {
        const Generator g = Make(s, k / 8.0);
        PartA(g, ErasingPen);
        PartC(g);
    }
}

void PictureCaption(const char* text) {
    SelectTextColour(BlackText);
    d.Labels(19, Times, Italic, {{CaptionAt, 0, 0, text}});
}

}  // namespace

namespace {

void GivenCylindroid() {
    SetCaption("    8.9  Коноиды,  цилиндроиды");
    Construct();
    ConoidAxes();
    d.Line(AxisLeft, FrontCentre);
    d.Line(UprightTop, UprightBottom);
    Select(ThickPen(DarkBlue));
    DirectrixM2();
    d.Arc(d.Stored(PlanCentre), MongeRadius, 0, 100, SecondToFirst);
    d.Arc(d.Stored(FrontCentre), MongeRadius, 100, 0, SecondToSecond);
    DirectrixM1();
    d.Line(FrontCentre, FrontLeft);
    d.Line(ConstructionPen, FrontLeft, PlanLeft);
    d.Line(ConstructionPen, FrontTop, PlanBottom);
    Select(GeneratorPen);
    Select(ColorBrush(White));
    CylindroidEndGenerators();
    d.Dots({Z1, X1, M2EndAlongY, M2EndAlongX});
    MongeMarks(Surface::Cylindroid);
    PictureLabels(Surface::Cylindroid);
    PictureCaption("Прямой  цилиндроид");
    Text8_9Page1();
}

void CylindroidQuarterGenerators() { GeneratorSet(Surface::Cylindroid, 0); }

void CylindroidEighthGenerators() {
    GeneratorSet(Surface::Cylindroid, 1);
    const Generator g = Make(Surface::Cylindroid, CylindroidNearEnd[0]);
    PartA(g, ConstructionPen);
    PartC(g);
}

void CylindroidConstructionErased() {
    EighthsConstructionErased(Surface::Cylindroid);
    const Generator g = Make(Surface::Cylindroid, CylindroidNearEnd[0]);
    PartA(g, ErasingPen);
    PartC(g);
    PictureStanding(Surface::Cylindroid, 2, CylindroidNearEnd[0]);
}

void CylindroidSixteenthGenerators() {
    GeneratorSet(Surface::Cylindroid, 2);
    PartC(Make(Surface::Cylindroid, CylindroidNearEnd[0]), ErasingPen);
    PictureStanding(Surface::Cylindroid, 3, CylindroidNearEnd[1]);
}

void CylindroidDensestGenerators() {
    GeneratorSet(Surface::Cylindroid, 3);
    PartC(Make(Surface::Cylindroid, CylindroidNearEnd[1]), ErasingPen);
    PictureStanding(Surface::Cylindroid, 4, CylindroidNearEnd[2]);
}

void GivenConoid() {
    WhiteToBottomEdge(0, 180, 450);
    WhiteToBottomRight(445, 285);
    ConoidAxes();
    d.Line(AxisLeft, ConoidAxisRight);
    d.Line(UprightTop, UprightBottom);
    Select(ThickPen(DarkBlue));
    DirectrixM2();
    d.Arc(d.Stored(PlanCentre), MongeRadius, 0, 100, SecondToFirst);
    d.Line(Z2, X2);
    d.Line(DirectrixFrontRight, DirectrixFrontLeft);
    d.Line(FrontCentre, FrontLeft);
    d.Line(ConstructionPen, DirectrixFrontLeft, PlanLeft);
    d.Line(ConstructionPen, DirectrixFrontRight, PlanBottom);
    Select(GeneratorPen);
    Select(ColorBrush(White));
    d.Line(Z2, M2EndAlongY);
    d.Line(X2, M2EndAlongX);
    d.Dots({Z2, X2, M2EndAlongY, M2EndAlongX});
    MongeMarks(Surface::Conoid);
    PictureLabels(Surface::Conoid);
    PictureCaption("Прямой  коноид");
}

void ConoidQuarterGenerators() { GeneratorSet(Surface::Conoid, 0); }

void ConoidEighthGenerators() { GeneratorSet(Surface::Conoid, 1); }

void ConoidConstructionErased() {
    EighthsConstructionErased(Surface::Conoid);
    PictureStanding(Surface::Conoid, 2, NoGeneratorNearEnd);
}

void ConoidDenseGenerators() {
    GeneratorSet(Surface::Conoid, 2);
    PartC(Make(Surface::Conoid, ConoidNearEnd));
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
// The page's three blues: bright, deep and dark.
constexpr TextColour VividBlueText = 16714250;  // (10, 10, 255)
constexpr TextColour Blue150Text = 9830400;     // (0, 0, 150)
constexpr TextColour Blue40Text = 2621440;      // (0, 0, 40)
const PageBlock Page1Runs[] = {
    {.height = LargeBody8, .colour = Blue150Text, .lines = Page1Deep},
    {.height = LargeBody8, .colour = Blue40Text, .lines = Page1Dark},
};
const PageDescription Page1 = {.height = LargeBody8,
                               .colour = VividBlueText,
                               .lines = Page1Blue,
                               .blocks = Page1Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("8.9", Page1);

}  // namespace

void Text8_9Page1() { PrintPage(Page1); }
