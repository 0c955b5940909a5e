// Illustration 1.7, lines on the drawing: a line given by two points, a
// profile line and its profile projection, a line given by its projections,
// an undetermined profile line, the horizontal and frontal traces of two
// lines with their invisible parts, the three traces of a line, and the
// traces of a profile line found through its profile projection.
// 36 steps in eight sections, each a scene of its own: its givens, the
// points its Build finds from them by the solvers, and steps that draw
// them.  A scene's table keeps each point as the drawing holds it about the
// axis X, in design units: its x, the design y of its horizontal projection
// (AxisY plus its depth) and that of its frontal one (AxisY less its
// height); the givens are x, depth and height.
#include <initializer_list>
#include <span>

#include "chapters/ch01/frame.h"
#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/geometry.h"
#include "kit/space.h"

namespace {

// The text colour of the page's definition of a trace, which no other page
// uses.
constexpr TextColour TraceDefinitionText = 13762770;  // (210, 0, 210)

// The drawing's axis X, a design y, and the x it runs to from the window's
// left edge (in section IV a little shorter).
constexpr double AxisY = 300, AxisRight = 390, ShortAxisRight = 380;

// The pens of the drawing's roles.
constexpr Pen ProjectionPen = ThickPen(DarkBlue);  // the projections of the lines
constexpr Pen LinkPen = ThickPen(Green);           // linking lines
constexpr Pen ThinLinkPen = ThinPen(Green);        // linking lines of section VII
constexpr Pen ExtensionPen = ThickPen(Magenta);    // a projection being run on to a trace
constexpr Pen ErasingPen = ThickPen(White);        // a projection taken back
constexpr Pen HiddenPen = DashedPen(Blue);         // invisible parts
constexpr Pen HiddenBuiltPen = DashedPen(Purple);  // invisible parts being run on
constexpr Pen AxisPen = ThinPen(Black);            // axes, Monge's lines, the constant line

// How far the dashed runs past the traces of section VIII reach.
constexpr double PastTrace = 35;

// The line AB of sections I, II and VIII: the ends of its views, its points
// A and B and their profile projections A''' and B''' (each at the height
// of its point's front view); each section's table begins with them.  A
// stands a tenth of the way from the line's start, B 85 hundredths: the
// weights of the start and of the end in each.  The names of A and B in
// sections II and VIII, and of A''' and B''', per view.
namespace LineAB {
enum : int { LineStart, LineEnd, A, B, AProfile, BProfile, LineABCount };
constexpr double AStartWeight = 0.9, AEndWeight = 0.1, BStartWeight = 0.15, BEndWeight = 0.85;
constexpr TableLabel APlanName{A, -20, -12, "A'"}, AFrontName{A, -25, -12, "A''"};
constexpr TableLabel BPlanName{B, -20, -12, "B'"}, BFrontName{B, -25, -12, "B''"};
constexpr TableLabel ProfileNames[] = {{AProfile, 10, -12, "A'''"}, {BProfile, 10, -12, "B'''"}};
}  // namespace LineAB

// Section I: the line by two of its points.
namespace TwoPointsScene {
using namespace LineAB;
constexpr Pt3 Start{40, 40, 90}, End{300, 170, 140};
PointTable<LineABCount> Points;
const TwoViews V(Points, AxisY);
const LabelInView Names[] = {{&V.planView, {A, -10, 6, "A'"}},
                             {&V.frontView, {A, -10, -24, "A''"}},
                             {&V.planView, {B, -6, 5, "B'"}},
                             {&V.frontView, {B, -10, -24, "B''"}}};
}  // namespace TwoPointsScene

// Section II: the profile line AB, Monge's line from a point beside it (at
// 45 degrees, 30 units right of and 20 above the line's plan start, 200
// units long) and the ends of the profile projection, run on a tenth of
// A'''B''' past A''' and B'''.
namespace ProfileLineScene {
using namespace LineAB;
constexpr Pt3 Start{140, 40, 30}, End{140, 170, 220};
constexpr Pt MongeFromPlanStart{30, -20};
constexpr double MongeSlope = 1, MongeLength = 200, ProfileRunOn = 1.1;
enum : int { MongeStart = LineABCount, MongeEnd, ProfileStart, ProfileEnd, PointCount };
PointTable<PointCount> Points;
const TwoViews V(Points, AxisY);
}  // namespace ProfileLineScene

// The ends of a line's plan and of its front view (sections III, V, VI);
// each of those sections' tables begins with them.
namespace LineViews {
enum : int { PlanStart, PlanEnd, FrontStart, FrontEnd, LineViewsCount };
}

// Section III: the line a by its two views, and its points A and B 120 and
// 200 units right of the plan's start.
namespace PointsOnLineScene {
using namespace LineViews;
constexpr Pt3 PlanFrom{50, 70, 0}, PlanTo{320, 150, 0}, FrontFrom{80, 0, 170}, FrontTo{300, 0, 40};
constexpr double AFromPlanStart = 120, BFromPlanStart = 200;
enum : int { A = LineViewsCount, B, PointCount };
PointTable<PointCount> Points;
const TwoViews V(Points, AxisY);
constexpr FreeLabel FrontLineName{{0, AxisY}, 125, -165, "a''"}, PlanLineName{{0, AxisY}, 90, 90, "a'"};
constexpr TableLabel FrontNames[] = {{A, -2, -25, "A''"}, {B, -2, -25, "B''"}};
constexpr TableLabel PlanNames[] = {{A, -6, 4, "A'"}, {B, -6, 4, "B'"}};
}  // namespace PointsOnLineScene

// Section IV: the undetermined profile line and its point A.
namespace ProfilePointScene {
constexpr Pt3 Start{150, 70, 170}, End{150, 170, 40}, AGiven{150, 140, 70};
enum : int { A, LineStart, LineEnd, PointCount };
PointTable<PointCount> Points;
const TwoViews V(Points, AxisY);
constexpr FreeLabel FrontLineName{{0, AxisY}, 155, -150, "a''"}, PlanLineName{{0, AxisY}, 155, 90, "a'"};
constexpr TableLabel PlanName{A, -22, -12, "A'"}, FrontName{A, -27, -12, "A''"};
}  // namespace ProfilePointScene

// Section V: the line's traces G (G'' on the axis) and F (F' on the axis)
// and the ends of the dashed runs past G in each view (the front view's
// 1.4 times as far from its end as G'', the plan's 1.2 times as far from
// its start as G').
namespace TracesScene {
using namespace LineViews;
constexpr Pt3 PlanFrom{20, 150, 0}, PlanTo{210, 70, 0}, FrontFrom{40, 0, 100}, FrontTo{180, 0, 40};
constexpr double FrontRunPastG = 1.4, PlanRunPastG = 1.2;
enum : int { G = LineViewsCount, FrontPastG, PlanPastG, F, PointCount };
PointTable<PointCount> Points;
const TwoViews V(Points, AxisY);
constexpr FreeLabel FrontLineName{{0, AxisY}, 70, -112, "a''"}, PlanLineName{{0, AxisY}, 50, 138, "a'"};
constexpr FreeLabel AxisName{{0, AxisY}, 15, -22, "X"};
constexpr TableLabel GFrontName{G, -5, -24, "G''"}, GPlanName{G, -6, 4, "G'"};
constexpr TableLabel FPlanName{F, -10, -22, "F'"}, FFrontName{F, -15, 5, "F''"};
}  // namespace TracesScene

// Section VI: the second line's traces G and F and the ends of the dashed
// runs past them, both views: past G to design x 5, past F 50 units on.
namespace HiddenPartsScene {
using namespace LineViews;
constexpr Pt3 PlanFrom{10, 190, 0}, PlanTo{250, 40, 0}, FrontFrom{100, 0, 40}, FrontTo{350, 0, 270};
constexpr double PastGX = 5, PastFRun = 50;
enum : int { G = LineViewsCount, PastG, PastF, F, PointCount };
PointTable<PointCount> Points;
const TwoViews V(Points, AxisY);
constexpr FreeLabel FrontLineName{{0, AxisY}, 200, -130, "b''"}, PlanLineName{{0, AxisY}, 160, 100, "b'"};
constexpr TableLabel GFrontName{G, -15, -23, "G''"}, GPlanName{G, -6, 4, "G'"};
constexpr TableLabel FPlanName{F, -5, 4, "F'"}, FFrontName{F, -15, -20, "F''"};
}  // namespace HiddenPartsScene

// Section VII: the line's ends and middle (for its name), the crossing O of
// the axis X with the profile axis, its traces F, P (on the profile axis)
// and G, the end of Monge's line from O, the profile projections of P, G
// and F (F''' on the profile axis), the x of the profile projection's ends
// (at the heights of the line's ends) and the middle of P'''F''' (where
// the profile projection's name stands).  The profile axis reaches 280
// units above the axis X and 250 below.
namespace ThreeTracesScene {
constexpr Pt3 OGiven{220, 0, 0}, Start{10, -15, 270}, End{290, 130, -10}, MongeTo{370, 150, 0};
constexpr double ProfileAxisAbove = 280, ProfileAxisBelow = 250;
// clang-format off
enum : int { LineStart, LineEnd, LineMiddle, O, F, P, G, MongeEnd, PProfile, GProfile, FProfile, ProfileStart,
             ProfileEnd, ProfileLabel, PointCount };
// clang-format on
PointTable<PointCount> Points;
const TwoViews V(Points, AxisY);
constexpr TableLabel FrontLineName{LineMiddle, 0, -23, "a''"}, PlanLineName{LineMiddle, -15, 4, "a'"};
constexpr TableLabel ProfileLineName{ProfileLabel, 5, -16, "a'''"};
constexpr TableLabel FPlanName{F, -8, 5, "F'"}, PFrontName{P, -26, 0, "P''"}, PPlanName{P, -21, 0, "P'"};
constexpr TableLabel GFrontName{G, -27, 2, "G''"}, GProfileName{GProfile, 2, -22, "G'''"};
constexpr TableLabel FProfileName{FProfile, 5, -24, "F'''"};
// The traces' names, in red.
constexpr TableLabel FTraceName{F, -3, -26, "F'' = F"}, GTraceName{G, -8, 7, "G' = G"};
constexpr TableLabel PTraceName{PProfile, -2, -25, "P''' = P"};
}  // namespace ThreeTracesScene

// Section VIII: the profile line AB, the constant line of the drawing in
// place of Monge's line (from the axis at x 160 to x 370, 210 units below
// it), the profile projections of its traces (G''' on the axis, F''' on the
// profile axis through the constant line's start, which reaches 270 units
// above the axis X and 250 below) and the traces F and G carried back onto
// the line.
namespace ConstantLineScene {
using namespace LineAB;
constexpr Pt3 Start{100, 170, 30}, End{100, 40, 200}, ConstantFrom{160, 0, 0}, ConstantTo{370, 210, 0};
constexpr double ProfileAxisAbove = 270, ProfileAxisBelow = 250;
enum : int { ConstantStart = LineABCount, ConstantEnd, GProfile, FProfile, F, G, PointCount };
PointTable<PointCount> Points;
const TwoViews V(Points, AxisY);
constexpr TableLabel FProfileName{FProfile, 10, -12, "F'''"}, GProfileName{GProfile, -2, -22, "G'''"};
constexpr TableLabel FPlanName{F, -24, 4, "F'"}, GFrontName{G, -66, 4, "G'' ="};
// The traces' names, in red.
constexpr TableLabel FTraceName{F, -60, -12, "F = F''"}, GTraceName{G, -60, -12, "G = G'"};
}  // namespace ConstantLineScene

// ------------------------------------------------------------ the words
// The drawing area, up to the page (whose lines from x 400 stand 15 units
// further left on tall screens).
void ClearArea() { ClearUpToPage(390, -5); }

// Point marks: hollow in the point pen on white, given and found points in
// red, filled or on white; at points of a scene's views.
void OpenDots(const TwoViews& v, std::initializer_list<Pt> points) {
    v.planView.Dots(ThinPen(DarkBlue), ColorBrush(White), points);
}
void RedDots(const TwoViews& v, std::initializer_list<Pt> points, Colour fill) {
    v.planView.Dots(ThinPen(Red), ColorBrush(fill), points);
}

// Names of points in one view in 20-unit italics in a colour (black unless
// given); black is left selected.
void PointNames(const View& view, std::span<const TableLabel> labels, TextColour colour = BlackText) {
    SelectTextColour(colour);
    view.Labels(20, Times, Italic, labels);
    if (colour != BlackText) SelectTextColour(BlackText);
}
void PointNames(const View& view, std::initializer_list<TableLabel> labels, TextColour colour = BlackText) {
    PointNames(view, std::span<const TableLabel>(labels.begin(), labels.size()), colour);
}
// The same in both views, each name set by its own view in order.
void PointNames(std::span<const LabelInView> labels, TextColour colour = BlackText) {
    SelectTextColour(colour);
    LabelsInViews(20, Times, Italic, labels);
    if (colour != BlackText) SelectTextColour(BlackText);
}
void PointNames(std::initializer_list<LabelInView> labels, TextColour colour = BlackText) {
    PointNames(std::span<const LabelInView>(labels.begin(), labels.size()), colour);
}
// Names of lines, each at a design offset from the axis's left end, in
// 22-unit italics.
void LineNames(const TwoViews& v, std::initializer_list<FreeLabel> names) {
    v.planView.Labels(22, Times, Italic, names);
}

// Point `into` := the profile projection of point `of` at design x: level
// with it in both views.
void ProfileProjection(const TwoViews& v, int into, int of, double x) {
    v.planView.Set(into, x, v.InPlan(of).y);
    v.frontView.Set(into, x, v.InFront(of).y);
}
// The same where the level through the plan of `of` meets the line of the
// plan through `through` of slope k (Monge's line, the constant line).
void ProfileProjectionVia(const TwoViews& v, int into, int of, int through, double k) {
    ProfileProjection(v, into, of, PointAtY(v.InPlan(through), k, v.InPlan(of).y).x);
}

// A scene's point at x, depth and height given.
void Place(const TwoViews& v, int i, Pt3 p) { PlaceXYZ(v, i, p.x, p.y, p.z); }

// The line AB of sections I, II and VIII from its ends, and its points A
// and B.
void BuildLineAB(const TwoViews& v, Pt3 start, Pt3 end) {
    using namespace LineAB;
    Place(v, LineStart, start);
    Place(v, LineEnd, end);
    Weighted(v, A, LineStart, AStartWeight, LineEnd, AEndWeight);
    Weighted(v, B, LineStart, BStartWeight, LineEnd, BEndWeight);
}

// A line of a scene by the entries of the ends of its plan and of its front
// view (the same two entries where the line is given by two points).
struct LineEnds {
    int planStart, planEnd, frontStart, frontEnd;
};
// Point `into` on both views of that line at design x.
void OnLineAtX(const TwoViews& v, const LineEnds& line, int into, double x) {
    v.planView.PointAtX(into, line.planStart, v.planView.Slope(line.planStart, line.planEnd), x);
    v.frontView.PointAtX(into, line.frontStart, v.frontView.Slope(line.frontStart, line.frontEnd), x);
}
// The horizontal trace G of that line: where its front view meets the axis
// (G'' on it), carried to the plan.
void HorizontalTrace(const TwoViews& v, const LineEnds& line, int g) {
    const double k = v.frontView.Slope(line.frontStart, line.frontEnd);
    OnLineAtX(v, line, g, PointAtY(v.InFront(line.frontStart), k, AxisY).x);
    v.frontView.Set(g, v.InFront(g).x, AxisY);
}
// The frontal trace F: where its plan meets the axis (F' on it), carried
// to the front view.
void FrontalTrace(const TwoViews& v, const LineEnds& line, int f) {
    const double k = v.planView.Slope(line.planStart, line.planEnd);
    OnLineAtX(v, line, f, PointAtY(v.InPlan(line.planStart), k, AxisY).x);
    v.planView.Set(f, v.InPlan(f).x, AxisY);
}
// The line of sections V and VI by its views.
constexpr LineEnds ByViews{LineViews::PlanStart, LineViews::PlanEnd, LineViews::FrontStart, LineViews::FrontEnd};

// The line of sections V and VI from the ends of its views.
void PlaceLineViews(const TwoViews& v, Pt3 planStart, Pt3 planEnd, Pt3 frontStart, Pt3 frontEnd) {
    using namespace LineViews;
    Place(v, PlanStart, planStart);
    Place(v, PlanEnd, planEnd);
    Place(v, FrontStart, frontStart);
    Place(v, FrontEnd, frontEnd);
}

// Both views of the line in the projections' pen.
void LineInBothViews(const TwoViews& v, int start, int end) {
    v.planView.Line(ProjectionPen, start, end);
    v.frontView.Line(ProjectionPen, start, end);
}

// The profile line AB of sections II and VIII, A and B marked and named.
void ProfileLineAB(const TwoViews& v) {
    using namespace LineAB;
    LineInBothViews(v, LineStart, LineEnd);
    OpenDots(v, {v.InPlan(A), v.InPlan(B), v.InFront(A), v.InFront(B)});
    PointNames(
        {{&v.planView, APlanName}, {&v.frontView, AFrontName}, {&v.planView, BPlanName}, {&v.frontView, BFrontName}});
}

// The linking polylines of A''' and B''' through Monge's line.
void ProfileProjectionsAB(const TwoViews& v) {
    using namespace LineAB;
    Select(LinkPen);
    MongeLink(v.planView, v.frontView, A, v.InPlan(AProfile).x);
    MongeLink(v.planView, v.frontView, B, v.InPlan(BProfile).x);
}

// A''' and B''' marked and named, with A and B.
void ProfileProjectionMarksAB(const TwoViews& v) {
    using namespace LineAB;
    OpenDots(v, {v.InFront(AProfile), v.InFront(BProfile), v.InPlan(A), v.InFront(A), v.InPlan(B), v.InFront(B)});
    PointNames(v.frontView, LineAB::ProfileNames);
}

}  // namespace

namespace {

// ------------------------------------------------------------ I
namespace TwoPointsScene {
void Build() { BuildLineAB(V, Start, End); }
}  // namespace TwoPointsScene

void LineByTwoPoints() {
    using namespace TwoPointsScene;
    Build();
    SetCaption("   1.7  Прямые  на  эпюре");
    TwoViewLink(LinkPen, V.frontView, V.planView, A);
    TwoViewLink(LinkPen, V.frontView, V.planView, B);
    LineInBothViews(V, LineStart, LineEnd);
    OpenDots(V, {V.InPlan(A), V.InPlan(B), V.InFront(A), V.InFront(B)});
    PointNames(Names);
    Text1_7Page1();
}

// ----------------------------------------------------------- II
namespace ProfileLineScene {
void Build() {
    BuildLineAB(V, Start, End);
    V.planView.Set(MongeStart, V.InPlan(LineStart) + MongeFromPlanStart);
    V.planView.PointAlong(MongeEnd, MongeStart, MongeSlope, MongeLength, LargerX);
    ProfileProjectionVia(V, AProfile, A, MongeStart, MongeSlope);
    ProfileProjectionVia(V, BProfile, B, MongeStart, MongeSlope);
    V.frontView.PointAt(ProfileStart, BProfile, AProfile, ProfileRunOn);
    V.frontView.PointAt(ProfileEnd, AProfile, BProfile, ProfileRunOn);
}
}  // namespace ProfileLineScene

void ProfileSegmentAB() {
    using namespace ProfileLineScene;
    Build();
    ClearArea();
    ProfileLineAB(V);
}

void MongeLineOfAB() {
    using namespace ProfileLineScene;
    V.planView.Line(AxisPen, MongeStart, MongeEnd);
}

void ProfileProjectionOfAB() {
    using namespace ProfileLineScene;
    ProfileProjectionsAB(V);
    V.frontView.Line(ProjectionPen, ProfileStart, ProfileEnd);
    ProfileProjectionMarksAB(V);
}

// ---------------------------------------------------------- III
namespace PointsOnLineScene {
void Build() {
    PlaceLineViews(V, PlanFrom, PlanTo, FrontFrom, FrontTo);
    OnLineAtX(V, ByViews, A, Points[PlanStart].x + AFromPlanStart);
    OnLineAtX(V, ByViews, B, Points[PlanStart].x + BFromPlanStart);
}
}  // namespace PointsOnLineScene

void LineByItsProjections() {
    using namespace PointsOnLineScene;
    Build();
    ClearArea();
    V.planView.Line(ProjectionPen, PlanStart, PlanEnd);
    V.frontView.Line(ProjectionPen, FrontStart, FrontEnd);
    LineNames(V, {FrontLineName, PlanLineName});
    Text1_7Page2();
}

void FrontalProjectionsOfAB() {
    using namespace PointsOnLineScene;
    OpenDots(V, {V.InFront(A), V.InFront(B)});
    PointNames(V.frontView, FrontNames);
}

void HorizontalProjectionsOfAB() {
    using namespace PointsOnLineScene;
    TwoViewLink(LinkPen, V.frontView, V.planView, A);
    TwoViewLink(LinkPen, V.frontView, V.planView, B);
    OpenDots(V, {V.InFront(A), V.InFront(B), V.InPlan(A), V.InPlan(B)});
    PointNames(V.planView, PlanNames);
}

// ----------------------------------------------------------- IV
namespace ProfilePointScene {
void Build() {
    Place(V, LineStart, Start);
    Place(V, LineEnd, End);
    Place(V, A, AGiven);
}
}  // namespace ProfilePointScene

void UndeterminedProfileLine() {
    using namespace ProfilePointScene;
    Build();
    ClearArea();
    V.planView.ProjectionAxis(AxisY, ShortAxisRight, AxisPen);
    LineInBothViews(V, LineStart, LineEnd);
    LineNames(V, {FrontLineName, PlanLineName});
    Text1_7Page3();
}

void PointAOfProfileLine() {
    using namespace ProfilePointScene;
    Select(AxisPen);
    V.planView.Dot(A);
    V.frontView.Dot(A);
    PointNames(V.planView, {PlanName});
    PointNames(V.frontView, {FrontName});
}

// The line of sections V and VI: the X axis and the two views in the
// line's pen.
void DrawLineOfViews(const TwoViews& v) {
    using namespace LineViews;
    v.planView.ProjectionAxis(AxisY, AxisRight, AxisPen);
    v.planView.Line(ProjectionPen, PlanStart, PlanEnd);
    v.frontView.Line(ProjectionPen, FrontStart, FrontEnd);
}

// ------------------------------------------------------------ V
namespace TracesScene {
void Build() {
    PlaceLineViews(V, PlanFrom, PlanTo, FrontFrom, FrontTo);
    HorizontalTrace(V, ByViews, G);
    V.frontView.PointAt(FrontPastG, FrontEnd, G, FrontRunPastG);
    V.planView.PointAt(PlanPastG, PlanStart, G, PlanRunPastG);
    FrontalTrace(V, ByViews, F);
}
}  // namespace TracesScene

void LineForTraces() {
    using namespace TracesScene;
    Build();
    ClearScreen();
    DrawLineOfViews(V);
    LineNames(V, {FrontLineName, PlanLineName});
    V.planView.Labels(20, Times, Regular, {AxisName});
    Text1_7Page4();
}

void TraceGOnFrontalView() {
    using namespace TracesScene;
    V.frontView.Line(ExtensionPen, FrontEnd, G);
    OpenDots(V, {V.InFront(G)});
    PointNames(V.frontView, {GFrontName});
    Text1_7Page5();
}

void TraceGOnHorizontalView() {
    using namespace TracesScene;
    TwoViewLink(LinkPen, V.frontView, V.planView, G);
    V.planView.Line(ExtensionPen, PlanEnd, G);
    OpenDots(V, {V.InFront(G), V.InPlan(G)});
    PointNames(V.planView, {GPlanName});
}

void VisibleAndHiddenPartsAtG() {
    using namespace TracesScene;
    V.planView.Line(ProjectionPen, PlanEnd, G);
    V.frontView.Line(ProjectionPen, FrontEnd, G);
    V.planView.Line(HiddenPen, G, PlanPastG);
    V.frontView.Line(HiddenPen, G, FrontPastG);
    OpenDots(V, {V.InFront(G), V.InPlan(G)});
    Text1_7Page6();
}

void TraceFOnHorizontalView() {
    using namespace TracesScene;
    V.planView.Line(ErasingPen, G, PlanPastG);
    V.planView.Line(HiddenPen, G, F);
    OpenDots(V, {V.InPlan(G), V.InPlan(F)});
    PointNames(V.planView, {FPlanName});
}

void TraceFOnFrontalView() {
    using namespace TracesScene;
    V.frontView.Line(ErasingPen, G, FrontPastG);
    TwoViewLink(LinkPen, V.planView, V.frontView, F);
    V.frontView.Line(HiddenPen, G, F);
    OpenDots(V, {V.InFront(G), V.InFront(F)});
    PointNames(V.frontView, {FFrontName});
}

// ----------------------------------------------------------- VI
namespace HiddenPartsScene {
void Build() {
    PlaceLineViews(V, PlanFrom, PlanTo, FrontFrom, FrontTo);
    HorizontalTrace(V, ByViews, G);
    OnLineAtX(V, ByViews, PastG, PastGX);
    FrontalTrace(V, ByViews, F);
    OnLineAtX(V, ByViews, PastF, Points[F].x + PastFRun);
}
}  // namespace HiddenPartsScene

void SecondLineB() {
    using namespace HiddenPartsScene;
    Build();
    ClearArea();
    DrawLineOfViews(V);
    LineNames(V, {FrontLineName, PlanLineName});
}

void TraceGOfB() {
    using namespace HiddenPartsScene;
    V.frontView.Line(ExtensionPen, FrontStart, G);
    V.frontView.Line(HiddenBuiltPen, G, PastG);
    OpenDots(V, {V.InFront(G)});
    PointNames(V.frontView, {GFrontName});
}

void TraceGOfBLinked() {
    using namespace HiddenPartsScene;
    TwoViewLink(LinkPen, V.frontView, V.planView, G);
    V.planView.Line(ErasingPen, PlanStart, PlanEnd);
    V.planView.Line(ProjectionPen, G, PlanEnd);
    V.planView.Line(HiddenBuiltPen, G, PastG);
    OpenDots(V, {V.InFront(G), V.InPlan(G)});
    PointNames(V.planView, {GPlanName});
}

void TraceFOfB() {
    using namespace HiddenPartsScene;
    V.planView.Line(ExtensionPen, PlanEnd, F);
    V.planView.Line(HiddenBuiltPen, F, PastF);
    OpenDots(V, {V.InPlan(F)});
    PointNames(V.planView, {FPlanName});
}

void TraceFOfBLinked() {
    using namespace HiddenPartsScene;
    V.frontView.Line(ErasingPen, FrontStart, FrontEnd);
    V.frontView.Line(ProjectionPen, FrontStart, F);
    V.frontView.Line(HiddenBuiltPen, F, PastF);
    TwoViewLink(LinkPen, V.planView, V.frontView, F);
    OpenDots(V, {V.InFront(G), V.InFront(F)});
    PointNames(V.frontView, {FFrontName});
}

void HiddenPartsOfB() {
    using namespace HiddenPartsScene;
    ClearArea();
    V.planView.ProjectionAxis(AxisY, AxisRight, AxisPen);
    V.frontView.Line(ProjectionPen, G, F);
    V.planView.Line(ProjectionPen, G, F);
    V.frontView.Line(HiddenPen, G, PastG);
    V.planView.Line(HiddenPen, G, PastG);
    V.planView.Line(HiddenPen, F, PastF);
    V.frontView.Line(HiddenPen, F, PastF);
    OpenDots(V, {V.InFront(G), V.InPlan(G), V.InPlan(F), V.InFront(F)});
    PointNames(
        {{&V.frontView, GFrontName}, {&V.planView, GPlanName}, {&V.planView, FPlanName}, {&V.frontView, FFrontName}});
}

// ---------------------------------------------------------- VII
namespace ThreeTracesScene {
// The line by its two points.
constexpr LineEnds ByPoints{LineStart, LineEnd, LineStart, LineEnd};

// The profile projection of a point: where the level through its plan
// meets Monge's line from O, at the height of its front view.
void ProfileOnMongeLine(int into, int of) { ProfileProjectionVia(V, into, of, O, V.planView.Slope(O, MongeEnd)); }

void Build() {
    Place(V, O, OGiven);
    Place(V, LineStart, Start);
    Place(V, LineEnd, End);
    Place(V, MongeEnd, MongeTo);
    V.planView.Midpoint(LineMiddle, LineStart, LineEnd);
    V.frontView.Midpoint(LineMiddle, LineStart, LineEnd);
    FrontalTrace(V, ByPoints, F);
    OnLineAtX(V, ByPoints, P, Points[O].x);
    HorizontalTrace(V, ByPoints, G);
    ProfileOnMongeLine(PProfile, P);
    ProfileOnMongeLine(GProfile, G);
    ProfileProjection(V, FProfile, F, Points[O].x);
    V.frontView.Midpoint(ProfileLabel, PProfile, FProfile);
    // The profile projection run on to the heights of the line's ends.
    const double profileSlope = V.frontView.Slope(FProfile, PProfile);
    V.frontView.Set(ProfileStart, PointAtY(V.InFront(PProfile), profileSlope, V.InFront(LineStart).y));
    V.frontView.Set(ProfileEnd, PointAtY(V.InFront(PProfile), profileSlope, V.InFront(LineEnd).y));
}

// The axis X and the profile axis through O.
void Axes() {
    V.planView.ProjectionAxis(AxisY, AxisRight, AxisPen);
    V.planView.Line(AxisPen, {Points[O].x, AxisY - ProfileAxisAbove}, {Points[O].x, AxisY + ProfileAxisBelow});
}
}  // namespace ThreeTracesScene

void LineForThreeTraces() {
    using namespace ThreeTracesScene;
    Build();
    ClearScreen();
    Axes();
    LineInBothViews(V, LineStart, LineEnd);
    PointNames(V.frontView, {FrontLineName});
    PointNames(V.planView, {PlanLineName});
    Text1_7Page7();
}

void TraceF() {
    using namespace ThreeTracesScene;
    TwoViewLink(LinkPen, V.planView, V.frontView, F);
    OpenDots(V, {V.InFront(F), V.InPlan(F)});
    PointNames(V.frontView, {FTraceName}, RedText);
    PointNames(V.planView, {FPlanName});
}

void PointP() {
    using namespace ThreeTracesScene;
    OpenDots(V, {V.InFront(P), V.InPlan(P)});
    PointNames(V.frontView, {PFrontName});
    PointNames(V.planView, {PPlanName});
}

void TraceG() {
    using namespace ThreeTracesScene;
    TwoViewLink(LinkPen, V.frontView, V.planView, G);
    OpenDots(V, {V.InFront(G), V.InPlan(G)});
    PointNames(V.planView, {GTraceName}, RedText);
    PointNames(V.frontView, {GFrontName});
}

void ProfileTraceP() {
    using namespace ThreeTracesScene;
    V.planView.Line(AxisPen, O, MongeEnd);
    Select(ThinLinkPen);
    MongeLink(V.planView, V.frontView, P, Points[PProfile].x);
    OpenDots(V, {V.InFront(P), V.InPlan(P), V.InFront(PProfile)});
    PointNames(V.frontView, {PTraceName}, RedText);
}

// G''' on the axis, carried from G' across and up.
void ProfileProjectionOfG() {
    using namespace ThreeTracesScene;
    V.planView.Path(LinkPen, {V.InPlan(G), V.InPlan(GProfile), V.InFront(GProfile)});
    OpenDots(V, {V.InPlan(G), V.InFront(GProfile)});
    PointNames(V.frontView, {GProfileName});
}

// F''' on the profile axis level with F'', and the profile projection
// G'''F''' with its name at the middle of P'''F'''.
void ProfileProjectionOfLine() {
    using namespace ThreeTracesScene;
    V.frontView.Line(LinkPen, F, FProfile);
    V.frontView.Line(ProjectionPen, GProfile, FProfile);
    OpenDots(V, {V.InPlan(G), V.InFront(GProfile), V.InFront(PProfile), V.InFront(FProfile)});
    PointNames(V.frontView, {ProfileLineName, FProfileName});
}

// The three views with the visible parts of the line solid and the hidden
// dashed, the profile projection running on to the heights of the line's
// ends.
void ThreeTracesOnThreeViews() {
    using namespace ThreeTracesScene;
    ClearArea();
    Axes();
    V.planView.Line(AxisPen, O, MongeEnd);
    V.planView.Line(ProjectionPen, F, P);
    V.frontView.Line(ProjectionPen, F, P);
    V.frontView.Line(ProjectionPen, PProfile, FProfile);
    V.planView.Line(HiddenPen, LineStart, F);
    V.planView.Line(HiddenPen, P, LineEnd);
    V.frontView.Line(HiddenPen, LineStart, F);
    V.frontView.Line(HiddenPen, P, LineEnd);
    V.frontView.Line(HiddenPen, PProfile, ProfileEnd);
    V.frontView.Line(HiddenPen, FProfile, ProfileStart);
    V.frontView.Line(ThinLinkPen, F, FProfile);
    V.planView.Path(ThinLinkPen, {V.InPlan(G), V.InPlan(GProfile), V.InFront(GProfile)});
    Select(ThinLinkPen);
    MongeLink(V.planView, V.frontView, P, Points[PProfile].x);
    TwoViewLink(ThinLinkPen, V.frontView, V.planView, G);
    TwoViewLink(ThinLinkPen, V.planView, V.frontView, F);
    OpenDots(V, {V.InFront(G), V.InFront(GProfile), V.InFront(FProfile), V.InPlan(F), V.InFront(P), V.InPlan(P)});
    RedDots(V, {V.InPlan(G), V.InFront(F), V.InFront(PProfile)}, Red);
    PointNames({{&V.frontView, FTraceName}, {&V.planView, GTraceName}, {&V.frontView, PTraceName}}, RedText);
    PointNames({{&V.frontView, ProfileLineName},
                {&V.frontView, FrontLineName},
                {&V.planView, PlanLineName},
                {&V.planView, FPlanName},
                {&V.frontView, PFrontName},
                {&V.planView, PPlanName},
                {&V.frontView, GFrontName},
                {&V.frontView, GProfileName},
                {&V.frontView, FProfileName}});
}

// --------------------------------------------------------- VIII
namespace ConstantLineScene {
void Build() {
    BuildLineAB(V, Start, End);
    Place(V, ConstantStart, ConstantFrom);
    Place(V, ConstantEnd, ConstantTo);
    // A''' and B''' where the levels through A' and B' meet the constant
    // line.
    const double k = V.planView.Slope(ConstantStart, ConstantEnd);
    ProfileProjectionVia(V, AProfile, A, ConstantStart, k);
    ProfileProjectionVia(V, BProfile, B, ConstantStart, k);
    // G''' where A'''B''' meets the axis, F''' where it meets the profile
    // axis.
    const double profileSlope = V.frontView.Slope(AProfile, BProfile);
    V.frontView.Set(GProfile, PointAtY(V.InFront(AProfile), profileSlope, AxisY));
    V.frontView.PointAtX(FProfile, AProfile, profileSlope, Points[ConstantStart].x);
    // F carried back level with F''' onto the line's front view (F' on the
    // axis); G carried from G''' down to the constant line and across onto
    // the line's plan (G'' on the axis).
    Points[F] = Pt3{Points[LineStart].x, AxisY, Points[FProfile].z};
    Points[GProfile].y = PointAtX(V.InPlan(ConstantStart), k, Points[GProfile].x).y;
    Points[G] = Pt3{Points[LineStart].x, Points[GProfile].y, AxisY};
}
}  // namespace ConstantLineScene

void ProfileLineForTraces() {
    using namespace ConstantLineScene;
    Build();
    ClearScreen();
    V.planView.ProjectionAxis(AxisY, AxisRight, AxisPen);
    ProfileLineAB(V);
    Text1_7Page8();
}

void MongeLineOfProfileLine() {
    using namespace ConstantLineScene;
    V.planView.Line(AxisPen, ConstantStart, ConstantEnd);
}

void ProfileProjectionOfProfileLine() {
    using namespace ConstantLineScene;
    ProfileProjectionsAB(V);
    V.frontView.Line(ProjectionPen, AProfile, BProfile);
    ProfileProjectionMarksAB(V);
}

void ProfileAxis() {
    using namespace ConstantLineScene;
    V.planView.Line(AxisPen, {Points[ConstantStart].x, AxisY - ProfileAxisAbove},
                    {Points[ConstantStart].x, AxisY + ProfileAxisBelow});
}

void ProfileTracesFG() {
    using namespace ConstantLineScene;
    V.frontView.Line(ProjectionPen, GProfile, FProfile);
    OpenDots(V, {V.InFront(AProfile), V.InFront(BProfile)});
    RedDots(V, {V.InFront(FProfile), V.InFront(GProfile)}, White);
    PointNames(V.frontView, {FProfileName, GProfileName});
}

// F and the line run on to it, dashed past it.
void TraceFCarriedBack() {
    using namespace ConstantLineScene;
    V.frontView.Line(LinkPen, FProfile, F);
    V.frontView.Line(ProjectionPen, LineEnd, F);
    V.planView.Line(ProjectionPen, LineEnd, F);
    V.planView.Line(HiddenPen, V.InFront(F), V.InFront(F) - Pt{0, PastTrace});
    RedDots(V, {V.InFront(FProfile), V.InPlan(F)}, White);
    RedDots(V, {V.InFront(F)}, Red);
    PointNames(V.frontView, {FTraceName}, RedText);
    PointNames(V.planView, {FPlanName});
}

// G and the line run on to it, dashed past it.
void TraceGCarriedBack() {
    using namespace ConstantLineScene;
    V.planView.Path(LinkPen, {V.InFront(GProfile), V.InPlan(GProfile), V.InPlan(G)});
    V.planView.Line(ProjectionPen, LineStart, G);
    V.frontView.Line(ProjectionPen, LineStart, G);
    V.planView.Line(HiddenPen, V.InPlan(G), V.InPlan(G) + Pt{0, PastTrace});
    RedDots(V, {V.InPlan(G)}, Red);
    RedDots(V, {V.InFront(GProfile), V.InFront(G)}, White);
    PointNames(V.planView, {GTraceName}, RedText);
    PointNames(V.frontView, {GFrontName});
}

// clang-format off
const StepRoutine Steps[] = {
    LineByTwoPoints, ProfileSegmentAB, MongeLineOfAB, ProfileProjectionOfAB, LineByItsProjections,
    FrontalProjectionsOfAB, HorizontalProjectionsOfAB, UndeterminedProfileLine, PointAOfProfileLine, LineForTraces,
    TraceGOnFrontalView, TraceGOnHorizontalView, VisibleAndHiddenPartsAtG, TraceFOnHorizontalView,
    TraceFOnFrontalView, SecondLineB, TraceGOfB, TraceGOfBLinked, TraceFOfB, TraceFOfBLinked, HiddenPartsOfB,
    LineForThreeTraces, TraceF, PointP, TraceG, ProfileTraceP, ProfileProjectionOfG, ProfileProjectionOfLine,
    ThreeTracesOnThreeViews, ProfileLineForTraces, MongeLineOfProfileLine, ProfileProjectionOfProfileLine,
    ProfileAxis, ProfileTracesFG, TraceFCarriedBack, TraceGCarriedBack,
};
// clang-format on

}  // namespace

void Illustration1_7() { RunStep(Steps); }

// ------------------------------------------------------------- text pages

namespace {

const TextLine Page1Lines[] = {
    {430, 10, "Если прямая задана двумя своими точками, то"},
    {405, 30, "две проекции прямой полностью определяют её в"},
    {405, 50, "пространстве  (в отличие от отрезка у прямой ко-"},
    {405, 70, "нечных  точек  нет)."},
};
const PageDescription Page1 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .shift = ShiftAbove165(-10)};
MORLIN_PAGE("1.7", Page1);

const TextLine Page2Lines[] = {
    {430, 100, "Если прямая задана  как две проекции  некото-"},
    {405, 120, "рого направления,  то обычно это  также  опреде-"},
    {405, 140, "ляет прямую в пространстве,  так как на ней мож-"},
    {405, 160, "но  произвольно  взять  две  точки."},
};
const PageDescription Page2 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = ShiftAbove165(-10)};
MORLIN_PAGE("1.7", Page2);

const TextLine Page3Lines[] = {
    {430, 190, "В случае,  изображённом на рис. две проекции"},
    {405, 210, "прямой её не определяют.  Можно только сказать,"},
    {405, 230, "что  прямая  параллельна  профильной  плоскости"},
    {405, 250, "проекций  (профильная  прямая)."},
    {430, 270, "Неопределённость  возникает  оттого,  что  не-"},
    {405, 290, "возможно воспользоваться  линиями связи,  а  без"},
    {405, 310, "этого произвол в выборе проекций точек  прямой"},
    {405, 330, "приводит к произволу  в  положении профильной"},
    {405, 350, "прямой  в  пространстве."},
    {430, 370, "Неопределённость  в  пространственном поло-"},
    {405, 390, "жении профильной прямой остаётся и,  если одна"},
    {405, 410, "точка  прямой  задана.  Нужны  две  точки."},
};
const PageDescription Page3 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .shift = ShiftAbove165(-10)};
MORLIN_PAGE("1.7", Page3);

// The page on the horizontal trace.  The subscript 1 of each П touches its
// letter, and the words after it stand a word space after its ink.
constexpr SetFont Subscript = {FixedHeight(15), Times, Regular};
const TextLine Page5Lines[] = {
    {430, 240, "Чтобы найти горизонтальный след, достаточно"},
    {405, 260, "продолжить  фронтальную  проекцию  прямой  до"},
    {405, 280, "пересечения с осью  X.  Именно в этой точке  уда-"},
    {405, 320, "проекцию горизонтального следа прямой находим"},
    {405, 340, "с  помощью  линии  связи."},
    {405, 380, "на  плоскостью  проекций  и  поэтому  невидима."},
};
// clang-format off
const SetLine Page5Subscripted[] = {
    {405, 300, BlackText, {{RunFont::Body, 0, "ление  прямой  от  П"},
                           {Subscript, 1, "1", 8},
                           {RunFont::Body, 5, "равно  0.   Горизонтальную"}}},
    {430, 360, BlackText, {{RunFont::Body, 0, "После прохождения через  П"},
                           {Subscript, 1, "1", 8},
                           {RunFont::Body, 5, "прямая заслоне-"}}},
};
// clang-format on
const PageDescription Page5 = {.height = HeightAbove165(20.5, 19.5),
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page5Subscripted};
MORLIN_PAGE("1.7", Page5);

const TextLine Page6Lines[] = {
    {429, 405, "Аналогично находится фронтальный след с той"},
    {405, 425, "лишь разницей,  что  его  определяет пересечение"},
    {405, 445, "горизонтальной проекции прямой с осью  X."},
    {430, 470, "Чтобы найти профильный след, требуется кон-"},
    {405, 490, "кретизировать положение  профильной плоскости"},
    {405, 510, "проекций."},
};
const PageDescription Page6 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .shift = ShiftAbove165(-15)};
MORLIN_PAGE("1.7", Page6);

const TextLine Page7Lines[] = {
    {430, 10, "Точка,  в которой прямая пересекает плоскость"},
    {405, 30, "проекций,  называется  следом  прямой."},
    {430, 50, "Прямая,  перпендикулярная к плоскости проек-"},
    {405, 70, "ций,  имеет  только  один  след."},
    {430, 90, "Прямая,  параллельная одной плоскости проек-"},
    {405, 110, "ций  имеет  два  следа."},
    {430, 130, "Прямая  общего  положения  пересекает  фрон-"},
    {405, 150, "тальную, горизонтальную и профильную плоскос-"},
    {405, 170, "ти  проекций."},
};
const PageDescription Page7 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page7Lines,
                               .shift = ShiftAbove165(-15)};
MORLIN_PAGE("1.7", Page7);

const TextLine Page8Lines[] = {
    {430, 10, "Чтобы найти фронтальный  и  горизонтальный"},
    {405, 30, "следы  профильной прямой  AB,  строим  её  про-"},
    {405, 50, "фильную проекцию, произвольно выбрав прямую"},
    {405, 70, "Монжа."},
};
const PageDescription Page8 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page8Lines,
                               .shift = ShiftAbove165(-15)};
MORLIN_PAGE("1.7", Page8);

const TextLine Page4Coloured[] = {
    {430, 10, "Точка,  в которой прямая пересекает плоскость"},
    {405, 30, "проекций,  называется  следом  прямой."},
};
const TextLine Page4Lines[] = {
    {430, 50, "Прямая  общего  положения  пересекает  фрон-"},
    {405, 70, "тальную, горизонтальную и профильную  плоскос-"},
    {405, 90, "ти  проекций."},
    {430, 110, "Прямая,  параллельная одной плоскости проек-"},
    {405, 130, "ций  имеет  только  два  следа."},
    {425, 150, "Понятно, что о следах прямой можно говорить"},
    {400, 170, "только, если плоскости проекций фиксированы, то"},
    {400, 190, "есть на чертеже присутствует по крайней мере од-"},
    {400, 210, "на  ось  проекций."},
};
const PageBlock Page4Runs[] = {
    {.height = FixedHeight(20.5), .colour = BlackText, .lines = Page4Lines, .shift = ShiftAbove165(-15)},
};
const PageDescription Page4 = {.height = FixedHeight(20.5),
                               .colour = TraceDefinitionText,
                               .lines = Page4Coloured,
                               .shift = ShiftAbove165(-15),
                               .blocks = Page4Runs};
MORLIN_PAGE("1.7", Page4);


}  // namespace

void Text1_7Page1() { PrintPage(Page1); }
void Text1_7Page2() { PrintPage(Page2); }
void Text1_7Page3() { PrintPage(Page3); }
void Text1_7Page4() { PrintPage(Page4); }

void Text1_7Page5() { PrintPage(Page5); }
void Text1_7Page6() { PrintPage(Page6); }
void Text1_7Page7() { PrintPage(Page7); }
void Text1_7Page8() { PrintPage(Page8); }
