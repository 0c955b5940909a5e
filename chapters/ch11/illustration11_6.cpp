// Illustration 11.6: the approximate development of an oblique cone by
// triangulation.  The base ellipse is replaced by an inscribed polygon of
// twenty sides; each generator's true length is found by the right-triangle
// method, and the development is laid out triangle by triangle about S,
// all the way round back to the first generator.  The steps from
// PlanOfGenerator to NextGenerator run once a generator (EachGenerator).
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

namespace {

const TextLine Page1Lines[] = {
    {38, 430, "Чтобы построить развёртку боковой"},
    {20, 450, "поверхности конуса, его основание заме-"},
    {20, 470, "няют вписанным многоугольником и при-"},
    {20, 490, "меняют способ триангуляции."},
    {38, 510, "Натуральные длины образующих (боковых рёбер пирамиды)"},
    {20, 530, "находят способом прямоугольного треугольника с учётом высоты конуса."},
};
const PageDescription Page1 = {.height = FixedHeight(21),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.6", Page1);

// The given cone: the front view's base line, the base ellipse in the plan
// (centre, half width, half depth), the apex S in space, and the apex of
// the development on the sheet.
constexpr double BaseFrontY = 190;
constexpr Pt BasePlanCentre = {150, BaseFrontY + 100};
constexpr double HalfWidthOfBase = 105, HalfDepthOfBase = 85;
constexpr Pt3 SGiven = {285, BaseFrontY + 210, BaseFrontY - 155};
constexpr Pt DevelopedApex = {555, BaseFrontY + 150};
// The base is replaced by a polygon of twenty sides, one tenth of a half
// turn each; the generators run from the leftmost vertex all the way round,
// the last one on the first generator again.  The first developed
// generator leaves S along the slope FirstGeneratorSlope.
constexpr int BaseSides = 20, Generators = BaseSides + 1;
constexpr double FirstGeneratorSlope = 1;
// The base line runs to GivenBaseLineRight at first, to CleanedBaseLineRight
// when a generator's triangle is taken back; h stands at HeightName from
// the height's foot.
constexpr double GivenBaseLineRight = 350, CleanedBaseLineRight = 300;
constexpr Pt HeightName = {10, -50};

// ------------------------------------------------------------------ points
// S and the foot of its height on the base line; the outline's tangent
// points TA and TB of the plan; the base polygon's vertices from the
// leftmost round (the first two again at the end); each generator's leg of
// the right triangle in the front (its plan length laid off on the base
// line from the height's foot); the developed vertices D1 to D21 (D21 on
// D1's generator again).
enum : int { S, HeightFoot, TA, TB, SApex, SingleCount };
constexpr PointFamily BaseVertex{SingleCount, Generators + 1}, LegEnd{BaseVertex.End(), Generators + 1},
    Developed{LegEnd.End(), Generators};
using Table = PointTable<Developed.End()>;

// ---------------------------------------------------------- construction
// The plan's outline tangents from S'; the polygon's vertices; each
// generator's plan length, and its developed vertex from its true length
// by the right-triangle method (the height and the plan length its legs),
// each vertex found from the one before: the first along its slope from S,
// each next where the circle about S of the true length meets the circle
// about the vertex before of the plan chord (the crossing farther from the
// vertex before that).  It runs once, as the program starts.
[[gnu::cold]] Table Construct() {
    Table t;
    const View plan(DesignUnits, t, Projection::Plan), front(DesignUnits, t, Projection::Front);
    const View sheet(DesignUnits, t, Projection::Plan);
    t[S] = SGiven;
    t[HeightFoot] = {SGiven.x, SGiven.y, BaseFrontY};
    const Crossings tangents = EllipseTangentsFromPoint(BasePlanCentre, HalfWidthOfBase, HalfDepthOfBase,
                                                        plan.Stored(S));
    plan.Set(TA, tangents.count <= 0 ? plan.Stored(S) : tangents.a);
    plan.Set(TB, tangents.count <= 0 ? plan.Stored(S) : tangents.b);
    for (int i = 0; i <= Generators; ++i) {
        plan.Set(BaseVertex(i), BasePlanCentre.x + HalfWidthOfBase * std::cos(Pi + i * 2 * Pi / BaseSides),
                 BasePlanCentre.y - HalfDepthOfBase * std::sin(Pi + i * 2 * Pi / BaseSides));
        t[BaseVertex(i)].z = BaseFrontY;
    }
    const double height = BaseFrontY - SGiven.z, heightSquared = height * height;
    sheet.Set(SApex, DevelopedApex);
    for (int g = 1; g <= Generators; ++g) {
        const double planLength = Distance(plan.Stored(S), plan.Stored(BaseVertex(g)));
        front.Set(LegEnd(g), SGiven.x + planLength, BaseFrontY);
        const double trueLength = std::sqrt(planLength * planLength + heightSquared);
        const int k = g - 1, vertex = Developed(k);
        if (k == 0) {
            sheet.Set(vertex, PointsAlong(DevelopedApex, FirstGeneratorSlope, trueLength).b);
            continue;
        }
        const Pt before = sheet.Stored(Developed(k - 1));
        sheet.Set(vertex, before);
        const double chord = Distance(plan.Stored(BaseVertex(g - 1)), plan.Stored(BaseVertex(g)));
        const Crossings apexAndChord = CircleMeetsCircle(DevelopedApex, trueLength, before, chord);
        if (apexAndChord.count == 0) continue;
        sheet.Set(vertex, apexAndChord.b);
        if (k > 1) {
            const Pt far = sheet.Stored(Developed(k - 2));
            const Pt a = apexAndChord.a, b = apexAndChord.b;
            const double da = std::fabs(a.x - far.x) + std::fabs(a.y - far.y);
            const double db = std::fabs(b.x - far.x) + std::fabs(b.y - far.y);
            if (da > db) sheet.Set(vertex, a);
        }
    }
    return t;
}
PointTable<Developed.End()> P = Construct();
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
const View sheet(DesignUnits, P, Projection::Plan);
// The slopes from the base's centre to the tangent points, where the
// plan's seen and hidden arcs of the base meet.
const double SlopeToTA = Slope(BasePlanCentre, plan.Stored(TA)), SlopeToTB = Slope(BasePlanCentre, plan.Stored(TB));

ConeDevelopmentPoints DevelopmentFound() {
    ConeDevelopmentPoints found{sheet.Stored(SApex), {}};
    for (int g = 0; g < Generators; ++g) found.vertices[g] = sheet.Stored(Developed(g));
    return found;
}
const ConeDevelopmentPoints Found = DevelopmentFound();

// ------------------------------------------------------------- the steps
// The generator whose triangle a press of the repeated group draws, 1 to
// Generators.
int GeneratorInHand() { return StepRepeat() + 1; }

// The plan's arcs and tangents with the apex dots; the base line up to
// design x `line` (0: none) and the front view when asked.
void ConeViews(double line, bool withFront) {
    if (line > 0) {
        Select(ThinPen(Black));
        front.Line(Pt{0, BaseFrontY}, Pt{line, BaseFrontY});
    }
    Select(DashedPen(Blue));
    plan.Arc(BasePlanCentre, HalfWidthOfBase, HalfDepthOfBase, SlopeToTB, SlopeToTA, SecondToFirst);
    Select(ThickPen(DarkBlue));
    plan.Arc(BasePlanCentre, HalfWidthOfBase, HalfDepthOfBase, SlopeToTA, SlopeToTB, FirstToSecond);
    plan.Line(TA, S);
    plan.Line(TB, S);
    if (withFront) {
        front.Path({Pt{BasePlanCentre.x - HalfWidthOfBase, BaseFrontY},
                    {BasePlanCentre.x + HalfWidthOfBase, BaseFrontY},
                    front.Stored(S),
                    {BasePlanCentre.x - HalfWidthOfBase, BaseFrontY}});
    }
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {S}, 2);
    front.Dots({S}, 2);
}
// The apex's names in the views and in the development.
const LabelInView ApexViewNames[] = {{&front, {S, -5, -22, "S''"}}, {&plan, {S, 8, -10, "S'"}}};
const TableLabel ApexName[] = {{SApex, -15, -10, "S"}};
void ApexViewLabels() {
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, ApexViewNames);
}
void ApexLabel() {
    SelectTextColour(BlackText);
    sheet.Labels(21, Times, Italic, ApexName);
}

// The chord of the base polygon and its developed side.
constexpr Pen ChordPen = ThickPen(Magenta);
// The generator's developed vertex: D1 from S, each next with the chord of
// the base polygon it stands for.
void Develop() {
    const int g = GeneratorInHand();
    if (g == 1) {
        sheet.Line(ThickPen(DarkBlue), SApex, Developed(0));
        ApexLabel();
    } else {
        sheet.Line(ThickPen(DarkBlue), SApex, Developed(g - 1));
        sheet.Line(ChordPen, Developed(g - 2), Developed(g - 1));
        plan.Line(ChordPen, BaseVertex(g - 1), BaseVertex(g));
        plan.Dots(ThinPen(Red), ColorBrush(White), {BaseVertex(g - 1), BaseVertex(g)}, 3);
    }
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White), {SApex}, 3);
}

void ConeOutline(Brush brush) {
    Select(ThickPen(DarkBlue));
    Select(brush);
    // The outline from S round D1 ... D21 and back to S.
    std::array<Pt, Generators + 2> corners;
    corners.front() = corners.back() = sheet.Stored(SApex);
    for (int j = 0; j < Generators; ++j) corners[j + 1] = sheet.Stored(Developed(j));
    sheet.Polygon(corners.data(), Generators + 1, PolygonOutline::NotDrawn);
    sheet.Path(corners);
}

}  // namespace

const ConeDevelopmentPoints& ConeDevelopment = Found;

namespace {

void Given() {
    SetCaption("    11.6  Приближенная  развёртка  конуса  способом  триангуляции");
    ConeViews(GivenBaseLineRight, true);
    ApexViewLabels();
    Text11_6Page1();
}

void BasePoints() {
    for (int i : BaseVertex) plan.Dot(i, Red);
}

void Height() {
    front.Line(ThickPen(DarkGreen), S, HeightFoot);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {S}, 2);
    SelectTextColour(BlackText);
    front.Labels(21, Times, Italic, {LabelAt(HeightFoot, HeightName, "h")});
}

void PlanOfGenerator() {
    const int foot = BaseVertex(GeneratorInHand());
    plan.Line(ThickPen(Teal), S, foot);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {S}, 2);
    plan.Dot(foot, Red);
}

void TrueLengthLeg() { front.Line(ThickPen(Teal), HeightFoot, LegEnd(GeneratorInHand())); }

void TrueLengthOfGenerator() {
    front.Line(ThickPen(DarkBlue), S, LegEnd(GeneratorInHand()));
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {S}, 2);
}

// The generator's triangle taken back, the views drawn again.
void NextGenerator() {
    Select(ThickPen(White));
    const int g = GeneratorInHand();
    plan.Line(S, BaseVertex(g));
    front.Line(S, LegEnd(g));
    front.Line(HeightFoot, LegEnd(g));
    plan.Line(BaseVertex(g - 1), BaseVertex(g));
    ConeViews(CleanedBaseLineRight, false);
    for (int i = 0; i < BaseSides; ++i) plan.Dots(ThinPen(Red), ColorBrush(Red), {BaseVertex(i)});
}

void Development() {
    ClearScreen();
    ConeViews(0, true);
    ConeOutline(MistBrush);
    Select(ThinPen(DarkBlue));
    for (int vertex : Developed) sheet.Line(SApex, vertex);
    Select(MistBrush);
    sheet.Dots({SApex}, 3);
    ApexViewLabels();
    ApexLabel();
    Text11_6Page1();
}

void DevelopmentShaded() {
    ConeOutline(LavenderGreyBrush);
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White), {SApex}, 3);
}

constexpr StepRoutine Opening[] = {Given, BasePoints, Height};
constexpr StepRoutine EachGenerator[] = {PlanOfGenerator, TrueLengthLeg, TrueLengthOfGenerator, Develop, NextGenerator};
constexpr StepRoutine Closing[] = {Development, DevelopmentShaded};
constexpr auto Steps = StepsWithRepeatedGroup<Generators>(Opening, EachGenerator, Closing);

}  // namespace

void Illustration11_6() { RunStep(Steps); }

void Text11_6Page1() { PrintPage(Page1); }
