// Illustration 7.10: the involute of a circle.  Tangents to the circle, all
// directed the same way, each carry the length of the arc from the starting
// point to their point of contact; their ends are points of the involute.
// One tangent per press, then the polyline and the fine curve.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

namespace {

// The circle, design units; the involute's points of the unwinding, one a
// press.
constexpr Pt Centre = {300, 190};
constexpr double RadiusOfCircle = 57;
const View Involute(DesignUnits);
// The same points with their marks centred on them as drawn: the dot at
// the fine curve's first point.
const View InvoluteMarks(CentredMarks);

// A point of the involute and the point T of the circle its rolling line
// touches.
struct InvolutePlace {
    Pt point, touching;
};
// The point of the involute of angle theta about o, radius r: the meeting
// point of the tangent at T with the circle about T of radius theta * r, on
// the side the rolling line unwinds to.
InvolutePlace InvolutePoint(Pt o, double r, double theta) {
    const double ox = o.x, oy = o.y;
    const double x = ox + r * std::cos(theta), y = oy - r * std::sin(theta);
    const double s = theta * r;
    const double k = -(x - ox) / (y - oy);
    const Crossings along = PointsAlong({x, y}, k, s);
    return {theta < Pi ? along.b : along.a, {x, y}};
}

// The unwinding: 22 tangents, their points of contact 0.09 of a half turn
// apart from 0.09 of a half turn on, each angle stepped on from the last.
constexpr int TangentCount = 22;
constexpr double TangentStep = 0.09 * Pi;
std::array<InvolutePlace, TangentCount> Unwind() {
    std::array<InvolutePlace, TangentCount> places;
    double theta = TangentStep;
    for (InvolutePlace& place : places) {
        place = InvolutePoint(Centre, RadiusOfCircle, theta);
        theta += TangentStep;
    }
    return places;
}
const std::array<InvolutePlace, TangentCount> Unwound = Unwind();

const TextLine PageLines[] = {
    {468, 40, "Эвольвентой  заданной  кривой  назы-"},
    {450, 63, "вается траектория любой точки прямой,"},
    {450, 86, "перекатываемой без скольжения по этой"},
    {450, 109, "кривой."},
    {468, 132, "Для построения эвольвенты проводят"},
    {450, 155, "ряд касательных к кривой, направлен-"},
    {450, 178, "ных в одну сторону, и на каждой из них"},
    {450, 201, "откладывают отрезок, пропорциональ-"},
    {450, 224, "ный длине дуги, измеренной по кривой"},
    {450, 247, "от некоторой начальной точки до точки"},
    {450, 270, "касания."},
    {470, 293, "Здесь построена эвольвента окруж-"},
    {450, 316, "ности."},
};
const TextLine PageTitle[] = {{580, 15, "Эвольвента"}};

// The title in blue, then the text in black, whose height the labels of
// later steps take.
constexpr Banded BodyText = HeightAbove165(22, 21.5);
const PageBlock PageText[] = {{BodyText, BlackText, PageLines}};
const PageDescription Page1 = {.height = FixedHeight(24), .colour = BlueText, .lines = PageTitle, .blocks = PageText};
MORLIN_PAGE("7.10", Page1);

}  // namespace

void Text7_10Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(BodyText.Height());
}

// The involute about the card's circle, 42 points.
std::vector<Pt> InvoluteCardPoints(Pt centre, double r) {
    std::vector<Pt> points;
    double theta = 0.047 * Pi;
    for (int i = 0; i < 42; ++i, theta += 0.047 * Pi) points.push_back(InvolutePoint(centre, r, theta).point);
    return points;
}

namespace {

void GivenCircle() {
    SetCaption("    7.10  Эволюта,  эвольвента");
    Select(ThinPen(DarkBlue));
    Involute.Dot(Centre, RadiusOfCircle);
    Text7_10Page1();
}

// Tangent k a press, k from 0: its touching point and its end, the point
// of the involute.
void UnwindingTangent() {
    const InvolutePlace& at = Unwound[StepRepeat()];
    Involute.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {at.touching}, 3);
    Involute.Line(at.touching, at.point);
    Involute.Dots({at.point}, 3);
}

void InvolutePolyline() {
    std::array<Pt, TangentCount> points;
    for (int i = 0; i < TangentCount; ++i) points[i] = Unwound[i].point;
    Select(ThinPen(DarkBlue));
    Involute.Path(points);
}

void SmoothInvolute() {
    double theta = 0.023 * Pi;
    std::vector<Pt> involute;
    while (theta < 2 * Pi && involute.size() < 86) {
        involute.push_back(InvolutePoint(Centre, RadiusOfCircle, theta).point);
        theta += 0.023 * Pi;
    }
    WhiteToBottomEdge(0, 0, 430);
    Select(ThickPen(DarkBlue));
    Involute.Path(involute);
    Involute.Circle(Centre, RadiusOfCircle);
    Select(ThinPen(DarkBlue));
    InvoluteMarks.Dot(involute[0], 3);
}

constexpr StepRoutine Given[] = {GivenCircle};
constexpr StepRoutine EachTangent[] = {UnwindingTangent};
constexpr StepRoutine Involutes[] = {InvolutePolyline, SmoothInvolute};
constexpr auto Drawn = StepsWithRepeatedGroup<TangentCount>(Given, EachTangent, Involutes);
// The drawing stands for 14 presses more.
constexpr auto Steps = StepsThenIdlePresses<14>(Drawn);

}  // namespace

void Illustration7_10() { RunStep(Steps); }
