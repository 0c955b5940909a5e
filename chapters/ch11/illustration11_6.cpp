// Illustration 11.6: the approximate development of an oblique cone by
// triangulation.  The base ellipse is replaced by an inscribed polygon of
// twenty sides; each generator's true length is found by the right-triangle
// method, and the development is laid out triangle by triangle about S,
// all the way round back to the first generator.  The steps from
// PlanOfGenerator to NextGenerator run once a generator.  Every point is a design point, drawn through one Drawing;
// the developed vertices D1, ..., D21, each found from the vertex before
// it, are kept beside the development's apex S.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

ConeDevelopmentPoints ConeDevelopment;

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
    const Crossings tangents = EllipseTangentsFromPoint(BasePlanCentre.x, BasePlanCentre.y, HalfWidthOfBase,
                                                        HalfDepthOfBase, SPlan.x, SPlan.y);
    if (tangents.count <= 0) return {SPlan, SPlan};
    return {tangents.a, tangents.b};
}
const PlanTangents Tangents = TangentsFromApex();
const Pt TA = Tangents.a, TB = Tangents.b;
const double SlopeToTA = (TA.y - BasePlanCentre.y) / (TA.x - BasePlanCentre.x);
const double SlopeToTB = (TB.y - BasePlanCentre.y) / (TB.x - BasePlanCentre.x);
// The base polygon's vertices, the generator in hand (its angle, its base
// point and the one before, its plan and true lengths) and its number.
double CurrentAngle, PlanLength, TrueLength;
Pt BaseVertices[22], CurrentBasePoint, PreviousBasePoint;
int CurrentGenerator;
// The developed vertex of a generator: D1 for the first.
Pt& DevelopedVertex(int generator) { return ConeDevelopment.vertices[generator - 1]; }


// The plan's arcs and tangents with the apex dots; the base line up to
// design x `line` (0: none) and the front view when asked.
void ConeViews(double line, bool front) {
    if (line > 0) {
        Select(ThinPen(Black));
        d.Line(Pt{0, BaseFrontY}, Pt{line, BaseFrontY});
    }
    Select(DashedPen(Blue));
    d.EllipseArc(BasePlanCentre, HalfWidthOfBase, HalfDepthOfBase, SlopeToTB, SlopeToTA, SecondToFirst);
    Select(ThickPen(DarkBlue));
    d.EllipseArc(BasePlanCentre, HalfWidthOfBase, HalfDepthOfBase, SlopeToTA, SlopeToTB, FirstToSecond);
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
Pt LegEnd() { return {SFront.x + PlanLength, BaseFrontY}; }

// The next developed vertex: D1 along the slope 1 from S, then where the
// circle about S of the true length meets the circle about the vertex
// before of the plan chord.
void Develop() {
    Select(ThickPen(DarkBlue));
    if (CurrentGenerator == 1) {
        double x = S.x + TrueLength / std::sqrt(2.0), y = S.y + TrueLength / std::sqrt(2.0);
        const Crossings diagonal = PointsAlong(S, 1, TrueLength);
        if (diagonal.count == 2) {
            x = diagonal.b.x;
            y = diagonal.b.y;
        }
        ConeDevelopment.apex = S;
        DevelopedVertex(1) = {x, y};
        d.Line(S, DevelopedVertex(1));
        ApexLabel();
    } else {
        const Pt before = DevelopedVertex(CurrentGenerator - 1);
        const double chord = Distance(PreviousBasePoint, CurrentBasePoint);
        Pt next = before;
        const Crossings apexAndChord = IntersectCircles(S, TrueLength, before, chord);
        if (apexAndChord.count > 0) {
            const Pt a = apexAndChord.a, b = apexAndChord.b;
            next = b;
            if (CurrentGenerator >= 3) {
                const Pt far = DevelopedVertex(CurrentGenerator - 2);
                const double da = std::fabs(a.x - far.x) + std::fabs(a.y - far.y);
                const double db = std::fabs(b.x - far.x) + std::fabs(b.y - far.y);
                if (da > db) next = a;
            }
        }
        DevelopedVertex(CurrentGenerator) = next;
        Select(ThickPen(DarkBlue));
        d.Line(S, next);
        Select(ThickPen(Magenta));
        d.Line(before, next);
        d.Line(BaseVertices[CurrentGenerator - 1], BaseVertices[CurrentGenerator]);
        d.Dots(ThinPen(Red), ColorBrush(White), {BaseVertices[CurrentGenerator - 1], BaseVertices[CurrentGenerator]},
               3);
    }
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {S}, 3);
}

void CleanUp() {
    Select(ThickPen(White));
    d.Line(SPlan, CurrentBasePoint);
    d.Line(SFront, LegEnd());
    d.Line(FootOfApex(), LegEnd());
    d.Line(BaseVertices[CurrentGenerator - 1], BaseVertices[CurrentGenerator]);
    ConeViews(300, false);
    for (int i = 0; i < 20; ++i) d.Dots(ThinPen(Red), ColorBrush(Red), {BaseVertices[i]});
}

void ConeOutline(Brush brush) {
    Select(ThickPen(DarkBlue));
    Select(brush);
    // The outline from S round D1 ... D21 and back to S.
    std::array<Pt, 23> corners;
    corners.front() = corners.back() = ConeDevelopment.apex;
    for (std::size_t j = 0; j < ConeDevelopment.vertices.size(); ++j) corners[j + 1] = ConeDevelopment.vertices[j];
    d.FilledPointPath(corners.data(), 22);
    d.PointPath(corners);
}

}  // namespace

namespace {

void Given() {
    SetCaption("    11.6  Приближенная  развёртка  конуса  способом  триангуляции");
    ConeViews(350, true);
    ApexViewLabels();
    Text11_6Page1();
}

void BasePoints() {
    for (int i = 0; i < 22; ++i)
        BaseVertices[i] = {BasePlanCentre.x + HalfWidthOfBase * std::cos(Pi + i * Pi / 10),
                           BasePlanCentre.y - HalfDepthOfBase * std::sin(Pi + i * Pi / 10)};
    for (const Pt& p : BaseVertices) d.Dots(ThinPen(Red), ColorBrush(Red), {p});
}

void Height() {
    Select(ThickPen(DarkGreen));
    d.Line(SFront, FootOfApex());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {SFront}, 2);
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {FreeLabel{FootOfApex(), 10, -50, "h"}});
    CurrentGenerator = 1;
    CurrentAngle = Pi;
    CurrentBasePoint = {BasePlanCentre.x - HalfWidthOfBase, BasePlanCentre.y};
}

void PlanOfGenerator() {
    CurrentAngle += Pi / 10;
    CurrentBasePoint = {BasePlanCentre.x + HalfWidthOfBase * std::cos(CurrentAngle),
                        BasePlanCentre.y - HalfDepthOfBase * std::sin(CurrentAngle)};
    PlanLength = Distance(SPlan, CurrentBasePoint);
    TrueLength = std::sqrt(PlanLength * PlanLength + HeightSquared);
    Select(ThickPen(Teal));
    d.Line(SPlan, CurrentBasePoint);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {SPlan}, 2);
    d.Dots(ThinPen(Red), ColorBrush(Red), {CurrentBasePoint});
}

void TrueLengthLeg() {
    Select(ThickPen(Teal));
    d.Line(FootOfApex(), LegEnd());
}

void TrueLengthOfGenerator() {
    Select(ThickPen(DarkBlue));
    d.Line(SFront, LegEnd());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {SFront}, 2);
    Select(ThickPen(DarkBlue));
}

void NextGenerator() {
    CleanUp();
    if (CurrentGenerator < 21) {
        ++CurrentGenerator;
        PreviousBasePoint = CurrentBasePoint;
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
