// Illustration 11.6: the approximate development of an oblique cone by
// triangulation.  The base ellipse is replaced by an inscribed polygon of
// twenty sides; each generator's true length is found by the right-triangle
// method, and the development is laid out triangle by triangle about S,
// all the way round back to the first generator.  The steps from
// PlanOfGenerator to NextGenerator run once a generator.  Every point is a
// design point; the triangulation, with the developed vertices D1, ..., D21,
// is built once from the givens and the steps draw it.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

const View d(DesignUnits);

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
// (centre, half width, half depth), the apex in both views, the apex S of
// the development, the square of the cone's height.
constexpr double BaseFrontY = 190;
constexpr Pt BasePlanCentre = {150, BaseFrontY + 100};
constexpr double HalfWidthOfBase = 105, HalfDepthOfBase = 85;
constexpr Pt SFront = {285, BaseFrontY - 155}, SPlan = {285, BaseFrontY + 210};
constexpr Pt S = {555, BaseFrontY + 150};
constexpr double HeightSquared = (BaseFrontY - SFront.y) * (BaseFrontY - SFront.y);
// The plan's outline: the tangents from S' touch the base at TA and TB.
struct PlanTangents {
    Pt a, b;
};
PlanTangents TangentsFromApex() {
    const Crossings tangents = EllipseTangentsFromPoint({BasePlanCentre.x, BasePlanCentre.y}, HalfWidthOfBase,
                                                        HalfDepthOfBase, {SPlan.x, SPlan.y});
    if (tangents.count <= 0) return {SPlan, SPlan};
    return {tangents.a, tangents.b};
}
const PlanTangents Tangents = TangentsFromApex();
const Pt TA = Tangents.a, TB = Tangents.b;
const double SlopeToTA = (TA.y - BasePlanCentre.y) / (TA.x - BasePlanCentre.x);
const double SlopeToTB = (TB.y - BasePlanCentre.y) / (TB.x - BasePlanCentre.x);
// The base is replaced by a polygon of twenty sides, one tenth of a half
// turn each; the generators run from the leftmost vertex all the way round,
// the last one on the first generator again.
constexpr int BaseSides = 20, Generators = BaseSides + 1;
constexpr double SideAngle = Pi / 10;

// ---------------------------------------------------------- construction
// Each generator's foot on the base, reached by turning a side at a time
// from the leftmost vertex, its plan length, and its developed vertex from
// its true length by the right-triangle method, each vertex found from the
// one before: the first along the slope 1 from S, each next where the
// circle about S of the true length meets the circle about the vertex
// before of the plan chord (the crossing farther from the vertex before
// that).
struct Triangulation {
    std::array<Pt, Generators + 1> baseVertex;  // the polygon's vertices, the first two again at the end
    std::array<Pt, Generators + 1> foot;        // index 0: the leftmost vertex
    std::array<double, Generators + 1> planLength;
    ConeDevelopmentPoints development;
};
Triangulation Triangulate() {
    Triangulation t{};
    for (int i = 0; i <= Generators; ++i)
        t.baseVertex[i] = {BasePlanCentre.x + HalfWidthOfBase * std::cos(Pi + i * Pi / 10),
                           BasePlanCentre.y - HalfDepthOfBase * std::sin(Pi + i * Pi / 10)};
    double angle = Pi;
    t.foot[0] = {BasePlanCentre.x - HalfWidthOfBase, BasePlanCentre.y};
    t.development.apex = S;
    for (int g = 1; g <= Generators; ++g) {
        angle += SideAngle;
        const Pt foot = {BasePlanCentre.x + HalfWidthOfBase * std::cos(angle),
                         BasePlanCentre.y - HalfDepthOfBase * std::sin(angle)};
        t.foot[g] = foot;
        t.planLength[g] = Distance(SPlan, foot);
        const double trueLength = std::sqrt(t.planLength[g] * t.planLength[g] + HeightSquared);
        Pt& vertex = t.development.vertices[g - 1];
        if (g == 1) {
            vertex = {S.x + trueLength / std::sqrt(2.0), S.y + trueLength / std::sqrt(2.0)};
            const Crossings diagonal = PointsAlong(S, 1, trueLength);
            if (diagonal.count == 2) vertex = diagonal.b;
            continue;
        }
        const Pt before = t.development.vertices[g - 2];
        vertex = before;
        const Crossings apexAndChord = CircleMeetsCircle(S, trueLength, before, Distance(t.foot[g - 1], foot));
        if (apexAndChord.count == 0) continue;
        vertex = apexAndChord.b;
        if (g >= 3) {
            const Pt far = t.development.vertices[g - 3];
            const Pt a = apexAndChord.a, b = apexAndChord.b;
            const double da = std::fabs(a.x - far.x) + std::fabs(a.y - far.y);
            const double db = std::fabs(b.x - far.x) + std::fabs(b.y - far.y);
            if (da > db) vertex = a;
        }
    }
    return t;
}
const Triangulation Cone = Triangulate();

// ------------------------------------------------------------- the steps
// What a press changes: the generator in hand, from 1 to Generators.
struct State {
    int generator;
};
State Current;
const Pt& DevelopedVertex(int generator) { return ConeDevelopment.vertices[generator - 1]; }

// The plan's arcs and tangents with the apex dots; the base line up to
// design x `line` (0: none) and the front view when asked.
void ConeViews(double line, bool front) {
    if (line > 0) {
        Select(ThinPen(Black));
        d.Line(Pt{0, BaseFrontY}, Pt{line, BaseFrontY});
    }
    Select(DashedPen(Blue));
    d.Arc(BasePlanCentre, HalfWidthOfBase, HalfDepthOfBase, SlopeToTB, SlopeToTA, SecondToFirst);
    Select(ThickPen(DarkBlue));
    d.Arc(BasePlanCentre, HalfWidthOfBase, HalfDepthOfBase, SlopeToTA, SlopeToTB, FirstToSecond);
    d.Line(TA, SPlan);
    d.Line(TB, SPlan);
    if (front) {
        d.Path({{BasePlanCentre.x - HalfWidthOfBase, BaseFrontY},
                {BasePlanCentre.x + HalfWidthOfBase, BaseFrontY},
                SFront,
                {BasePlanCentre.x - HalfWidthOfBase, BaseFrontY}});
    }
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {SPlan, SFront}, 2);
}
void ApexViewLabels() {
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {FreeLabel{SFront, -5, -22, "S''"}, {SPlan, 8, -10, "S'"}});
}
void ApexLabel() {
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {FreeLabel{S, -15, -10, "S"}});
}

Pt FootOfApex() { return {SFront.x, BaseFrontY}; }
// The end of the right triangle's leg: the plan length of the generator in
// hand laid off from the foot of the height.
Pt LegEnd() { return {SFront.x + Cone.planLength[Current.generator], BaseFrontY}; }

// The generator's developed vertex: D1 from S, each next with the chord of
// the base polygon it stands for.
void Develop() {
    const int g = Current.generator;
    Select(ThickPen(DarkBlue));
    if (g == 1) {
        d.Line(S, DevelopedVertex(1));
        ApexLabel();
    } else {
        d.Line(ThickPen(DarkBlue), S, DevelopedVertex(g));
        Select(ThickPen(Magenta));
        d.Line(DevelopedVertex(g - 1), DevelopedVertex(g));
        d.Line(Cone.baseVertex[g - 1], Cone.baseVertex[g]);
        d.Dots(ThinPen(Red), ColorBrush(White), {Cone.baseVertex[g - 1], Cone.baseVertex[g]}, 3);
    }
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {S}, 3);
}

void CleanUp() {
    Select(ThickPen(White));
    const int g = Current.generator;
    d.Line(SPlan, Cone.foot[g]);
    d.Line(SFront, LegEnd());
    d.Line(FootOfApex(), LegEnd());
    d.Line(Cone.baseVertex[g - 1], Cone.baseVertex[g]);
    ConeViews(300, false);
    for (int i = 0; i < BaseSides; ++i) d.Dots(ThinPen(Red), ColorBrush(Red), {Cone.baseVertex[i]});
}

void ConeOutline(Brush brush) {
    Select(ThickPen(DarkBlue));
    Select(brush);
    // The outline from S round D1 ... D21 and back to S.
    std::array<Pt, 23> corners;
    corners.front() = corners.back() = ConeDevelopment.apex;
    for (std::size_t j = 0; j < ConeDevelopment.vertices.size(); ++j) corners[j + 1] = ConeDevelopment.vertices[j];
    d.Polygon(corners.data(), 22, PolygonOutline::NotDrawn);
    d.PointPath(corners);
}

}  // namespace

const ConeDevelopmentPoints& ConeDevelopment = Cone.development;

namespace {

void Given() {
    SetCaption("    11.6  Приближенная  развёртка  конуса  способом  триангуляции");
    ConeViews(350, true);
    ApexViewLabels();
    Text11_6Page1();
}

void BasePoints() {
    for (const Pt& p : Cone.baseVertex) d.Dot(p, Red);
}

void Height() {
    d.Line(ThickPen(DarkGreen), SFront, FootOfApex());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {SFront}, 2);
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {FreeLabel{FootOfApex(), 10, -50, "h"}});
    Current.generator = 1;
}

void PlanOfGenerator() {
    const Pt& foot = Cone.foot[Current.generator];
    d.Line(ThickPen(Teal), SPlan, foot);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {SPlan}, 2);
    d.Dot(foot, Red);
}

void TrueLengthLeg() { d.Line(ThickPen(Teal), FootOfApex(), LegEnd()); }

void TrueLengthOfGenerator() {
    d.Line(ThickPen(DarkBlue), SFront, LegEnd());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {SFront}, 2);
    Select(ThickPen(DarkBlue));
}

void NextGenerator() {
    CleanUp();
    if (Current.generator < Generators) {
        ++Current.generator;
        GoToStep(PlanOfGenerator);
    }
}

void Development() {
    ClearScreen();
    ConeViews(0, true);
    ConeOutline(MistBrush);
    Select(ThinPen(DarkBlue));
    for (const Pt& vertex : ConeDevelopment.vertices) d.Line(S, vertex);
    Select(MistBrush);
    d.Dots({S}, 3);
    ApexViewLabels();
    ApexLabel();
    Text11_6Page1();
}

void DevelopmentShaded() {
    ConeOutline(LavenderGreyBrush);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {S}, 3);
}

const StepRoutine Steps[] = {
    Given,   BasePoints,    Height,      PlanOfGenerator,  TrueLengthLeg, TrueLengthOfGenerator,
    Develop, NextGenerator, Development, DevelopmentShaded};

}  // namespace

void Illustration11_6() { RunStep(Steps); }

void Text11_6Page1() { PrintPage(Page1); }
