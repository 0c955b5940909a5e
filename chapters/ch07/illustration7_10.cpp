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
// apart from 0.09 of a half turn on, each angle stepped on from the last;
// the fine curve through 86 points 0.023 of a half turn apart, likewise.
constexpr int TangentCount = 22;
constexpr double TangentStep = 0.09 * Pi;
constexpr int FineCount = 86;
constexpr double FineStep = 0.023 * Pi;
// The drawing done, the figure stands for this many presses more.
constexpr int IdlePresses = 14;
// The fine curve clears the drawing left of this x, beside the page.
constexpr double DrawingRight = 430;

// The centre; the tangents' points of contact and their ends, the points
// of the involute; the fine curve's points.
enum : int { O, SingleCount };
constexpr PointFamily Touching{SingleCount, TangentCount}, OnInvolute{Touching.End(), TangentCount},
    FineCurve{OnInvolute.End(), FineCount};
PointTable<FineCurve.End()> P;
const View Involute(DesignUnits, P, Projection::Plan);
// The same points with their marks centred on them as drawn: the dot at
// the fine curve's first point.
const View InvoluteMarks(CentredMarks, P, Projection::Plan);

void Construct() {
    Involute.Set(O, Centre);
    double theta = TangentStep;
    for (int k = 0; k < TangentCount; ++k, theta += TangentStep) {
        const InvolutePlace place = InvolutePoint(Centre, RadiusOfCircle, theta);
        Involute.Set(Touching(k), place.touching);
        Involute.Set(OnInvolute(k), place.point);
    }
    theta = FineStep;
    for (int k = 0; k < FineCount; ++k, theta += FineStep)
        Involute.Set(FineCurve(k), InvolutePoint(Centre, RadiusOfCircle, theta).point);
}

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

// The involute about the card's circle, CardCount points CardStep apart.
constexpr int CardCount = 42;
constexpr double CardStep = 0.047 * Pi;
std::vector<Pt> InvoluteCardPoints(Pt centre, double r) {
    std::vector<Pt> points;
    double theta = CardStep;
    for (int i = 0; i < CardCount; ++i, theta += CardStep) points.push_back(InvolutePoint(centre, r, theta).point);
    return points;
}

namespace {

void GivenCircle() {
    Construct();
    SetCaption("    7.10  Эволюта,  эвольвента");
    Select(ThinPen(DarkBlue));
    Involute.Dot(Centre, RadiusOfCircle);
    Text7_10Page1();
}

// Tangent k a press, k from 0: its touching point and its end, the point
// of the involute.
void UnwindingTangent() {
    const int k = StepRepeat();
    Involute.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Touching(k)}, 3);
    Involute.Line(Touching(k), OnInvolute(k));
    Involute.Dots({OnInvolute(k)}, 3);
}

void InvolutePolyline() {
    Select(ThinPen(DarkBlue));
    Involute.Path(OnInvolute);
}

void SmoothInvolute() {
    WhiteToBottomEdge(0, 0, DrawingRight);
    Select(ThickPen(DarkBlue));
    Involute.Path(FineCurve);
    Involute.Circle(Centre, RadiusOfCircle);
    Select(ThinPen(DarkBlue));
    InvoluteMarks.Dots({FineCurve(0)}, 3);
}

constexpr StepRoutine Given[] = {GivenCircle};
constexpr StepRoutine EachTangent[] = {UnwindingTangent};
constexpr StepRoutine Involutes[] = {InvolutePolyline, SmoothInvolute};
constexpr auto Drawn = StepsWithRepeatedGroup<TangentCount>(Given, EachTangent, Involutes);
constexpr auto Steps = StepsThenIdlePresses<IdlePresses>(Drawn);

}  // namespace

void Illustration7_10() { RunStep(Steps); }
