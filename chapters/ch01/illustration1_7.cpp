// Illustration 1.7, lines on the drawing: a line given by two points, a
// profile line and its profile projection, a line given by its projections,
// an undetermined profile line, the horizontal and frontal traces of two
// lines with their invisible parts, the three traces of a line, and the
// traces of a profile line found through its profile projection.
// 36 steps in eight sections, each with points of its own in design units:
// x, the y of the horizontal projection and the y of the frontal one.
#include <initializer_list>

#include "chapters/ch01/frame.h"
#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The text colours of this illustration's pages that no other uses.
constexpr COLORREF OrchidText = 13762770;  // (210, 0, 210)

// The drawing's axis X, a design y.
constexpr double AxisY = 300;

// The line AB of sections I, II and VIII: the ends of its views, its points
// A and B and their profile projections A''' and B''' (each at the height
// of its point's front view); each section's table begins with them.
namespace LineAB {
enum : int { LineStart, LineEnd, A, B, AProfile, BProfile, LineABCount };
}
// Section I: the line by two of its points.
namespace TwoPointsScene {
using namespace LineAB;
PointTable<LineABCount> Points;
const TwoViews V(Points, AxisY);
}  // namespace TwoPointsScene
// Section II: the profile line AB, Monge's line from a point beside it and
// the ends of the profile projection.
namespace ProfileLineScene {
using namespace LineAB;
enum : int { MongeStart = LineABCount, MongeEnd, ProfileStart, ProfileEnd, PointCount };
PointTable<PointCount> Points;
const TwoViews V(Points, AxisY);
}  // namespace ProfileLineScene
// The ends of a line's plan and of its front view (sections III, V, VI);
// each of those sections' tables begins with them.
namespace LineViews {
enum : int { PlanStart, PlanEnd, FrontStart, FrontEnd, LineViewsCount };
}
// Section III: the line a by its two views and its points A and B.
namespace PointsOnLineScene {
using namespace LineViews;
enum : int { A = LineViewsCount, B, PointCount };
PointTable<PointCount> Points;
const TwoViews V(Points, AxisY);
}  // namespace PointsOnLineScene
// Section IV: the undetermined profile line and the point A.
namespace ProfilePointScene {
enum : int { A, LineStart, LineEnd, PointCount };
PointTable<PointCount> Points;
const TwoViews V(Points, AxisY);
}  // namespace ProfilePointScene
// Section V: the line's traces G (G'' on the axis) and F (F' on the axis)
// and the ends of the dashed runs past G in each view.
namespace TracesScene {
using namespace LineViews;
enum : int { G = LineViewsCount, FrontPastG, PlanPastG, F, PointCount };
PointTable<PointCount> Points;
const TwoViews V(Points, AxisY);
}  // namespace TracesScene
// Section VI: the second line's traces G and F and the ends of the dashed
// runs past them, both views.
namespace HiddenPartsScene {
using namespace LineViews;
enum : int { G = LineViewsCount, PastG, PastF, F, PointCount };
PointTable<PointCount> Points;
const TwoViews V(Points, AxisY);
}  // namespace HiddenPartsScene
// Section VII: the line's ends and middle (for its name), the crossing O of
// the axis X with the profile axis, its traces F, P (on the profile axis)
// and G, the end of Monge's line from O, the profile projections of P, G
// and F (F''' on the profile axis), the x of the profile projection's ends
// (at the heights of the line's ends) and the middle of P'''F''' (where
// the profile projection's name stands).
namespace ThreeTracesScene {
// clang-format off
enum : int { LineStart, LineEnd, LineMiddle, O, F, P, G, MongeEnd, PProfile, GProfile, FProfile, ProfileStart,
             ProfileEnd, ProfileLabel, PointCount };
// clang-format on
PointTable<PointCount> Points;
const TwoViews V(Points, AxisY);
}  // namespace ThreeTracesScene
// Section VIII: the profile line AB, the constant line of the drawing in
// place of Monge's line, the profile projections of its traces (G''' on the
// axis, F''' on the upright through the constant line's start) and the
// traces F and G carried back onto the line.
namespace ConstantLineScene {
using namespace LineAB;
enum : int { ConstantStart = LineABCount, ConstantEnd, GProfile, FProfile, F, G, PointCount };
PointTable<PointCount> Points;
const TwoViews V(Points, AxisY);
}  // namespace ConstantLineScene

// The drawing area, up to the page (whose lines from x 400 stand 15 units
// further left on tall screens).
void ClearArea() { ClearUpToPage(390, -5); }

void RolePen(int role) {
    switch (role) {
    case 'p': Select(ThickPen(DarkBlue)); break;  // projections
    case 'l': Select(ThickPen(Green)); break;     // linking lines
    case 'k': Select(ThinPen(Green)); break;      // thin linking lines
    case 'm': Select(ThickPen(Magenta)); break;   // extensions being built
    case 'w': Select(ThickPen(White)); break;     // erasing
    case 'd': Select(DashedPen(Blue)); break;     // invisible parts
    case 'u': Select(DashedPen(Purple)); break;   // invisible parts being built
    default: Select(ThinPen(Black)); break;       // axes and Monge's lines
    }
}

// Point marks: hollow in the point pen on white, given and found points in
// red, filled or on white; at free design points of a scene.
void OpenDots(const TwoViews& v, std::initializer_list<Pt> points) {
    v.planView.Dots(ThinPen(DarkBlue), ColorBrush(White), points);
}
void RedDots(const TwoViews& v, std::initializer_list<Pt> points, Colour fill) {
    v.planView.Dots(ThinPen(Red), ColorBrush(fill), points);
}

// Names of points in 20-unit italics in a colour (black unless given);
// black is left selected.
void PointNames(const TwoViews& v, std::initializer_list<FreeLabel> labels, COLORREF colour = BlackText) {
    SelectTextColour(colour);
    v.planView.Labels(20, Times, Italic, labels);
    if (colour != BlackText) SelectTextColour(BlackText);
}
// A line name at a design offset from the axis's left end.
void LineName(const TwoViews& v, double x, double yFromAxis, const char* text) {
    v.planView.Labels(22, Times, Italic, {{{0, AxisY}, x, yFromAxis, text}});
}

// x where the line through (x0, y0) of slope k meets the level y.
double XAt(double x0, double y0, double k, double y) { return x0 + (y - y0) / k; }
double XAt(Pt p, double k, double y) { return XAt(p.x, p.y, k, y); }

// Point `into` := the profile projection of point `of` at design x: level
// with it in both views.
void ProfileProjection(const TwoViews& v, int into, int of, double x) {
    v.planView.Set(into, x, v.InPlan(of).y);
    v.frontView.Set(into, x, v.InFront(of).y);
}

// Sections I, II and VIII: the two points A and B of the line.
void PointsAB(const TwoViews& v) {
    using namespace LineAB;
    Weighted(v, A, LineStart, 0.9, LineEnd, 0.1);
    Weighted(v, B, LineStart, 0.15, LineEnd, 0.85);
}

// Both views of the line in the projections' pen.
void LineInBothViews(const TwoViews& v, int start, int end) {
    RolePen('p');
    v.planView.Line(start, end);
    v.frontView.Line(start, end);
}

void ProfileLineAB(const TwoViews& v) {
    using namespace LineAB;
    LineInBothViews(v, LineStart, LineEnd);
    OpenDots(v, {v.InPlan(A), v.InPlan(B), v.InFront(A), v.InFront(B)});
    PointNames(v, {{v.InPlan(A), -20, -12, "A'"},
                   {v.InFront(A), -25, -12, "A''"},
                   {v.InPlan(B), -20, -12, "B'"},
                   {v.InFront(B), -25, -12, "B''"}});
}

// The linking polylines of A''' and B''' through Monge's line.
void ProfileProjectionsAB(const TwoViews& v) {
    using namespace LineAB;
    RolePen('l');
    MongeLink(v.planView, v.frontView, A, v.InPlan(AProfile).x);
    MongeLink(v.planView, v.frontView, B, v.InPlan(BProfile).x);
}

// A''' and B''' marked and named, with A and B.
void ProfileProjectionMarksAB(const TwoViews& v) {
    using namespace LineAB;
    OpenDots(v, {v.InFront(AProfile), v.InFront(BProfile), v.InPlan(A), v.InFront(A), v.InPlan(B), v.InFront(B)});
    PointNames(v, {{v.InFront(AProfile), 10, -12, "A'''"}, {v.InFront(BProfile), 10, -12, "B'''"}});
}

// The black labels of section VII at the places their steps gave them.
void SectionVII_Labels() {
    using namespace ThreeTracesScene;
    PointNames(V, {{V.InFront(ProfileLabel), 5, -16, "a'''"},
                   {V.InFront(LineMiddle), 0, -23, "a''"},
                   {V.InPlan(LineMiddle), -15, 4, "a'"},
                   {V.InPlan(F), -8, 5, "F'"},
                   {V.InFront(P), -26, 0, "P''"},
                   {V.InPlan(P), -21, 0, "P'"},
                   {V.InFront(G), -27, 2, "G''"},
                   {V.InFront(GProfile), 2, -22, "G'''"},
                   {V.InFront(FProfile), 5, -24, "F'''"}});
}

}  // namespace

namespace {

// ------------------------------------------------------------ I
void LineByTwoPoints() {
    using namespace TwoPointsScene;
    SetCaption("   1.7  Прямые  на  эпюре");
    PlaceXYZ(V, LineStart, 40, 40, 90);
    PlaceXYZ(V, LineEnd, 300, 170, 140);
    PointsAB(V);
    RolePen('l');
    TwoViewLink(V.frontView, V.planView, A);
    TwoViewLink(V.frontView, V.planView, B);
    LineInBothViews(V, LineStart, LineEnd);
    OpenDots(V, {V.InPlan(A), V.InPlan(B), V.InFront(A), V.InFront(B)});
    PointNames(V, {{V.InPlan(A), -10, 6, "A'"},
                   {V.InFront(A), -10, -24, "A''"},
                   {V.InPlan(B), -6, 5, "B'"},
                   {V.InFront(B), -10, -24, "B''"}});
    Text1_7Page1();
}

// ----------------------------------------------------------- II
void ProfileSegmentAB() {
    using namespace ProfileLineScene;
    ClearArea();
    PlaceXYZ(V, LineStart, 140, 40, 30);
    PlaceXYZ(V, LineEnd, 140, 170, 220);
    PointsAB(V);
    ProfileLineAB(V);
}

// Monge's line at 45 degrees from a point 30 units right of and 20 above
// the line's plan start, 200 units long.
void MongeLineOfAB() {
    using namespace ProfileLineScene;
    Points[MongeStart].x = Points[LineStart].x + 30;
    Points[MongeStart].y = Points[LineStart].y - 20;
    V.planView.PointAlong(MongeEnd, MongeStart, 1, 200, LargerX);
    RolePen(0);
    V.planView.Line(MongeStart, MongeEnd);
}

void ProfileProjectionOfAB() {
    using namespace ProfileLineScene;
    ProfileProjection(V, AProfile, A, Points[MongeStart].x + (Points[A].y - Points[MongeStart].y));
    ProfileProjection(V, BProfile, B, Points[MongeStart].x + (Points[B].y - Points[MongeStart].y));
    V.frontView.PointAt(ProfileStart, BProfile, AProfile, 1.1);
    V.frontView.PointAt(ProfileEnd, AProfile, BProfile, 1.1);
    ProfileProjectionsAB(V);
    RolePen('p');
    V.frontView.Line(ProfileStart, ProfileEnd);
    ProfileProjectionMarksAB(V);
}

// ---------------------------------------------------------- III
void LineByItsProjections() {
    using namespace PointsOnLineScene;
    ClearArea();
    PlaceXYZ(V, PlanStart, 50, 70, 0);
    PlaceXYZ(V, PlanEnd, 320, 150, 0);
    PlaceXYZ(V, FrontStart, 80, 0, 170);
    PlaceXYZ(V, FrontEnd, 300, 0, 40);
    RolePen('p');
    V.planView.Line(PlanStart, PlanEnd);
    V.frontView.Line(FrontStart, FrontEnd);
    LineName(V, 125, -165, "a''");
    LineName(V, 90, 90, "a'");
    Text1_7Page2();
}

// A and B 120 and 200 units right of the plan's start, on both views.
void FrontalProjectionsOfAB() {
    using namespace PointsOnLineScene;
    const double frontSlope = V.frontView.Slope(FrontStart, FrontEnd);
    const double planSlope = V.planView.Slope(PlanStart, PlanEnd);
    for (int i : {A, B}) {
        const double x = Points[PlanStart].x + (i == A ? 120 : 200);
        V.planView.PointAtX(i, PlanStart, planSlope, x);
        V.frontView.PointAtX(i, FrontStart, frontSlope, x);
    }
    OpenDots(V, {V.InFront(A), V.InFront(B)});
    PointNames(V, {{V.InFront(A), -2, -25, "A''"}, {V.InFront(B), -2, -25, "B''"}});
}

void HorizontalProjectionsOfAB() {
    using namespace PointsOnLineScene;
    RolePen('l');
    TwoViewLink(V.frontView, V.planView, A);
    TwoViewLink(V.frontView, V.planView, B);
    OpenDots(V, {V.InFront(A), V.InFront(B), V.InPlan(A), V.InPlan(B)});
    PointNames(V, {{V.InPlan(A), -6, 4, "A'"}, {V.InPlan(B), -6, 4, "B'"}});
}

// ----------------------------------------------------------- IV
void UndeterminedProfileLine() {
    using namespace ProfilePointScene;
    ClearArea();
    PlaceXYZ(V, LineStart, 150, 70, 170);
    PlaceXYZ(V, LineEnd, 150, 170, 40);
    V.planView.ProjectionAxis(AxisY, 380);
    LineInBothViews(V, LineStart, LineEnd);
    LineName(V, 155, -150, "a''");
    LineName(V, 155, 90, "a'");
    Text1_7Page3();
}

void PointAOfProfileLine() {
    using namespace ProfilePointScene;
    PlaceXYZ(V, A, 150, 140, 70);
    Select(ThinPen(Black));
    V.planView.Dot(A);
    V.frontView.Dot(A);
    PointNames(V, {{V.InPlan(A), -22, -12, "A'"}, {V.InFront(A), -27, -12, "A''"}});
}

// The line of sections V and VI, its plan and its front view set before:
// the X axis and the two views in the line's pen.
void DrawLineOfViews(const TwoViews& v) {
    using namespace LineViews;
    v.planView.ProjectionAxis(AxisY, 390);
    RolePen('p');
    v.planView.Line(PlanStart, PlanEnd);
    v.frontView.Line(FrontStart, FrontEnd);
}

// Point `into` on both views of the line of sections V and VI at design x.
void OnLineAtX(const TwoViews& v, int into, double x) {
    using namespace LineViews;
    v.planView.PointAtX(into, PlanStart, v.planView.Slope(PlanStart, PlanEnd), x);
    v.frontView.PointAtX(into, FrontStart, v.frontView.Slope(FrontStart, FrontEnd), x);
}
// The horizontal trace G of that line: where its front view meets the axis
// (G'' on it), carried to the plan.
void HorizontalTrace(const TwoViews& v, int g) {
    using namespace LineViews;
    OnLineAtX(v, g, XAt(v.InFront(FrontStart), v.frontView.Slope(FrontStart, FrontEnd), AxisY));
    v.frontView.Set(g, v.InFront(g).x, AxisY);
}
// The frontal trace F: where its plan meets the axis (F' on it), carried
// to the front view.
void FrontalTrace(const TwoViews& v, int f) {
    using namespace LineViews;
    OnLineAtX(v, f, XAt(v.InPlan(PlanStart), v.planView.Slope(PlanStart, PlanEnd), AxisY));
    v.planView.Set(f, v.InPlan(f).x, AxisY);
}

// ------------------------------------------------------------ V
void LineForTraces() {
    using namespace TracesScene;
    ClearScreen();
    PlaceXYZ(V, PlanStart, 20, 150, 0);
    PlaceXYZ(V, PlanEnd, 210, 70, 0);
    PlaceXYZ(V, FrontStart, 40, 0, 100);
    PlaceXYZ(V, FrontEnd, 180, 0, 40);
    DrawLineOfViews(V);
    LineName(V, 70, -112, "a''");
    LineName(V, 50, 138, "a'");
    V.planView.Labels(20, Times, Regular, {{{0, AxisY}, 15, -22, "X"}});
    Text1_7Page4();
}

void TraceGOnFrontalView() {
    using namespace TracesScene;
    HorizontalTrace(V, G);
    RolePen('m');
    V.frontView.Line(FrontEnd, G);
    OpenDots(V, {V.InFront(G)});
    PointNames(V, {{V.InFront(G), -5, -24, "G''"}});
    Text1_7Page5();
}

void TraceGOnHorizontalView() {
    using namespace TracesScene;
    RolePen('l');
    TwoViewLink(V.frontView, V.planView, G);
    RolePen('m');
    V.planView.Line(PlanEnd, G);
    OpenDots(V, {V.InFront(G), V.InPlan(G)});
    PointNames(V, {{V.InPlan(G), -6, 4, "G'"}});
}

void VisibleAndHiddenPartsAtG() {
    using namespace TracesScene;
    V.frontView.PointAt(FrontPastG, FrontEnd, G, 1.4);
    V.planView.PointAt(PlanPastG, PlanStart, G, 1.2);
    RolePen('p');
    V.planView.Line(PlanEnd, G);
    V.frontView.Line(FrontEnd, G);
    RolePen('d');
    V.planView.Line(G, PlanPastG);
    V.frontView.Line(G, FrontPastG);
    OpenDots(V, {V.InFront(G), V.InPlan(G)});
    Text1_7Page6();
}

void TraceFOnHorizontalView() {
    using namespace TracesScene;
    FrontalTrace(V, F);
    RolePen('w');
    V.planView.Line(G, PlanPastG);
    RolePen('d');
    V.planView.Line(G, F);
    OpenDots(V, {V.InPlan(G), V.InPlan(F)});
    PointNames(V, {{V.InPlan(F), -10, -22, "F'"}});
}

void TraceFOnFrontalView() {
    using namespace TracesScene;
    RolePen('w');
    V.frontView.Line(G, FrontPastG);
    RolePen('l');
    TwoViewLink(V.planView, V.frontView, F);
    RolePen('d');
    V.frontView.Line(G, F);
    OpenDots(V, {V.InFront(G), V.InFront(F)});
    PointNames(V, {{V.InFront(F), -15, 5, "F''"}});
}

// ----------------------------------------------------------- VI
void SecondLineB() {
    using namespace HiddenPartsScene;
    ClearArea();
    PlaceXYZ(V, PlanStart, 10, 190, 0);
    PlaceXYZ(V, PlanEnd, 250, 40, 0);
    PlaceXYZ(V, FrontStart, 100, 0, 40);
    PlaceXYZ(V, FrontEnd, 350, 0, 270);
    DrawLineOfViews(V);
    LineName(V, 200, -130, "b''");
    LineName(V, 160, 100, "b'");
}

// G, and the line past it to design x 5.
void TraceGOfB() {
    using namespace HiddenPartsScene;
    HorizontalTrace(V, G);
    OnLineAtX(V, PastG, 5);
    RolePen('m');
    V.frontView.Line(FrontStart, G);
    RolePen('u');
    V.frontView.Line(G, PastG);
    OpenDots(V, {V.InFront(G)});
    PointNames(V, {{V.InFront(G), -15, -23, "G''"}});
}

void TraceGOfBLinked() {
    using namespace HiddenPartsScene;
    RolePen('l');
    TwoViewLink(V.frontView, V.planView, G);
    RolePen('w');
    V.planView.Line(PlanStart, PlanEnd);
    RolePen('p');
    V.planView.Line(G, PlanEnd);
    RolePen('u');
    V.planView.Line(G, PastG);
    OpenDots(V, {V.InFront(G), V.InPlan(G)});
    PointNames(V, {{V.InPlan(G), -6, 4, "G'"}});
}

// F, and the line past it 50 units on.
void TraceFOfB() {
    using namespace HiddenPartsScene;
    FrontalTrace(V, F);
    OnLineAtX(V, PastF, Points[F].x + 50);
    RolePen('m');
    V.planView.Line(PlanEnd, F);
    RolePen('u');
    V.planView.Line(F, PastF);
    OpenDots(V, {V.InPlan(F)});
    PointNames(V, {{V.InPlan(F), -5, 4, "F'"}});
}

void TraceFOfBLinked() {
    using namespace HiddenPartsScene;
    RolePen('w');
    V.frontView.Line(FrontStart, FrontEnd);
    RolePen('p');
    V.frontView.Line(FrontStart, F);
    RolePen('u');
    V.frontView.Line(F, PastF);
    RolePen('l');
    TwoViewLink(V.planView, V.frontView, F);
    OpenDots(V, {V.InFront(G), V.InFront(F)});
    PointNames(V, {{V.InFront(F), -15, -20, "F''"}});
}

void HiddenPartsOfB() {
    using namespace HiddenPartsScene;
    ClearArea();
    V.planView.ProjectionAxis(AxisY, 390);
    RolePen('p');
    V.frontView.Line(G, F);
    V.planView.Line(G, F);
    RolePen('d');
    V.frontView.Line(G, PastG);
    V.planView.Line(G, PastG);
    V.planView.Line(F, PastF);
    V.frontView.Line(F, PastF);
    OpenDots(V, {V.InFront(G), V.InPlan(G), V.InPlan(F), V.InFront(F)});
    PointNames(V, {{V.InFront(G), -15, -23, "G''"},
                   {V.InPlan(G), -6, 4, "G'"},
                   {V.InPlan(F), -5, 4, "F'"},
                   {V.InFront(F), -15, -20, "F''"}});
}

// ---------------------------------------------------------- VII
// The axis X and the profile axis through O, from 280 units above the axis
// to 250 below, in ThinPen(Black) (left selected).
void AxesOfThreeTraces() {
    using namespace ThreeTracesScene;
    V.planView.ProjectionAxis(AxisY, 390);
    V.planView.Line({Points[O].x, AxisY - 280}, {Points[O].x, AxisY + 250});
}

void LineForThreeTraces() {
    using namespace ThreeTracesScene;
    ClearScreen();
    PlaceXYZ(V, O, 220, 0, 0);
    PlaceXYZ(V, LineStart, 10, -15, 270);
    PlaceXYZ(V, LineEnd, 290, 130, -10);
    Weighted(V, LineMiddle, LineStart, 0.5, LineEnd, 0.5);
    AxesOfThreeTraces();
    LineInBothViews(V, LineStart, LineEnd);
    PointNames(V, {{V.InFront(LineMiddle), 0, -23, "a''"}, {V.InPlan(LineMiddle), -15, 4, "a'"}});
    Text1_7Page7();
}

// Point `into` on both views of the line at design x.
void OnLineAtX(int into, double x) {
    using namespace ThreeTracesScene;
    V.planView.PointAtX(into, LineStart, V.planView.Slope(LineStart, LineEnd), x);
    V.frontView.PointAtX(into, LineStart, V.frontView.Slope(LineStart, LineEnd), x);
}

void TraceF() {
    using namespace ThreeTracesScene;
    OnLineAtX(F, XAt(V.InPlan(LineStart), V.planView.Slope(LineStart, LineEnd), AxisY));
    Points[F].y = AxisY;
    RolePen('l');
    TwoViewLink(V.planView, V.frontView, F);
    OpenDots(V, {V.InFront(F), V.InPlan(F)});
    PointNames(V, {{V.InFront(F), -3, -26, "F'' = F"}}, RedText);
    PointNames(V, {{V.InPlan(F), -8, 5, "F'"}});
}

void PointP() {
    using namespace ThreeTracesScene;
    OnLineAtX(P, Points[O].x);
    OpenDots(V, {V.InFront(P), V.InPlan(P)});
    PointNames(V, {{V.InFront(P), -26, 0, "P''"}, {V.InPlan(P), -21, 0, "P'"}});
}

void TraceG() {
    using namespace ThreeTracesScene;
    OnLineAtX(G, XAt(V.InFront(LineStart), V.frontView.Slope(LineStart, LineEnd), AxisY));
    Points[G].z = AxisY;
    RolePen('l');
    TwoViewLink(V.frontView, V.planView, G);
    OpenDots(V, {V.InFront(G), V.InPlan(G)});
    PointNames(V, {{V.InPlan(G), -8, 7, "G' = G"}}, RedText);
    PointNames(V, {{V.InFront(G), -27, 2, "G''"}});
}

// Monge's line from O to design (370, 150 below the axis); the profile
// projection of a point: where the level through its plan meets that
// line, at the height of its front view.
void ProfileOnMongeLine(int into, int of) {
    using namespace ThreeTracesScene;
    const Pt onMonge = Meet(V.InPlan(O), V.planView.Slope(O, MongeEnd), V.InPlan(of), 0);
    ProfileProjection(V, into, of, onMonge.x);
}

void ProfileTraceP() {
    using namespace ThreeTracesScene;
    PlaceXYZ(V, MongeEnd, 370, 150, 0);
    ProfileOnMongeLine(PProfile, P);
    RolePen(0);
    V.planView.Line(O, MongeEnd);
    RolePen('k');
    MongeLink(V.planView, V.frontView, P, Points[PProfile].x);
    OpenDots(V, {V.InFront(P), V.InPlan(P), V.InFront(PProfile)});
    PointNames(V, {{V.InFront(PProfile), -2, -25, "P''' = P"}}, RedText);
}

// G''' on the axis, carried from G' across and up.
void ProfileProjectionOfG() {
    using namespace ThreeTracesScene;
    ProfileOnMongeLine(GProfile, G);
    RolePen('l');
    V.planView.Path({V.InPlan(G), V.InPlan(GProfile), V.InFront(GProfile)});
    OpenDots(V, {V.InPlan(G), V.InFront(GProfile)});
    PointNames(V, {{V.InFront(GProfile), 2, -22, "G'''"}});
}

// F''' on the profile axis level with F'', and the profile projection
// G'''F''' with its name at the middle of P'''F'''.
void ProfileProjectionOfLine() {
    using namespace ThreeTracesScene;
    ProfileProjection(V, FProfile, F, Points[O].x);
    V.frontView.Midpoint(ProfileLabel, PProfile, FProfile);
    RolePen('l');
    V.frontView.Line(F, FProfile);
    RolePen('p');
    V.frontView.Line(GProfile, FProfile);
    OpenDots(V, {V.InPlan(G), V.InFront(GProfile), V.InFront(PProfile), V.InFront(FProfile)});
    PointNames(V, {{V.InFront(ProfileLabel), 5, -16, "a'''"}, {V.InFront(FProfile), 5, -24, "F'''"}});
}

// The three views with the visible parts of the line solid and the hidden
// dashed, the profile projection running on to the heights of the line's
// ends.
void ThreeTracesOnThreeViews() {
    using namespace ThreeTracesScene;
    ClearArea();
    const double profileSlope = V.frontView.Slope(FProfile, PProfile);
    Points[ProfileStart].x = XAt(V.InFront(PProfile), profileSlope, Points[LineStart].z);
    Points[ProfileStart].z = Points[LineStart].z;
    Points[ProfileEnd].x = XAt(V.InFront(PProfile), profileSlope, Points[LineEnd].z);
    Points[ProfileEnd].z = Points[LineEnd].z;
    AxesOfThreeTraces();
    V.planView.Line(O, MongeEnd);
    RolePen('p');
    V.planView.Line(F, P);
    V.frontView.Line(F, P);
    V.frontView.Line(PProfile, FProfile);
    RolePen('d');
    V.planView.Line(LineStart, F);
    V.planView.Line(P, LineEnd);
    V.frontView.Line(LineStart, F);
    V.frontView.Line(P, LineEnd);
    V.frontView.Line(PProfile, ProfileEnd);
    V.frontView.Line(FProfile, ProfileStart);
    RolePen('k');
    V.frontView.Line(F, FProfile);
    V.planView.Path({V.InPlan(G), V.InPlan(GProfile), V.InFront(GProfile)});
    MongeLink(V.planView, V.frontView, P, Points[PProfile].x);
    TwoViewLink(V.frontView, V.planView, G);
    TwoViewLink(V.planView, V.frontView, F);
    OpenDots(V, {V.InFront(G), V.InFront(GProfile), V.InFront(FProfile), V.InPlan(F), V.InFront(P), V.InPlan(P)});
    RedDots(V, {V.InPlan(G), V.InFront(F), V.InFront(PProfile)}, Red);
    PointNames(V,
               {{V.InFront(F), -3, -26, "F'' = F"},
                {V.InPlan(G), -8, 7, "G' = G"},
                {V.InFront(PProfile), -2, -25, "P''' = P"}},
               RedText);
    SectionVII_Labels();
}

// --------------------------------------------------------- VIII
void ProfileLineForTraces() {
    using namespace ConstantLineScene;
    ClearScreen();
    PlaceXYZ(V, LineStart, 100, 170, 30);
    PlaceXYZ(V, LineEnd, 100, 40, 200);
    PointsAB(V);
    V.planView.ProjectionAxis(AxisY, 390);
    ProfileLineAB(V);
    Text1_7Page8();
}

// The constant line from the axis at design x 160 to (370, 210 below the
// axis).
void MongeLineOfProfileLine() {
    using namespace ConstantLineScene;
    PlaceXYZ(V, ConstantStart, 160, 0, 0);
    PlaceXYZ(V, ConstantEnd, 370, 210, 0);
    RolePen(0);
    V.planView.Line(ConstantStart, ConstantEnd);
}

// A''' and B''' where the levels through A' and B' meet the constant line.
void ProfileProjectionOfProfileLine() {
    using namespace ConstantLineScene;
    const double k = V.planView.Slope(ConstantStart, ConstantEnd);
    ProfileProjection(V, AProfile, A, XAt(V.InPlan(ConstantStart), k, Points[A].y));
    ProfileProjection(V, BProfile, B, XAt(V.InPlan(ConstantStart), k, Points[B].y));
    ProfileProjectionsAB(V);
    RolePen('p');
    V.frontView.Line(AProfile, BProfile);
    ProfileProjectionMarksAB(V);
}

// The profile axis through the constant line's start, from 270 units above
// the axis to 250 below.
void ProfileAxis() {
    using namespace ConstantLineScene;
    RolePen(0);
    V.planView.Line({Points[ConstantStart].x, AxisY - 270}, {Points[ConstantStart].x, AxisY + 250});
}

// G''' where A'''B''' meets the axis, F''' where it meets the profile
// axis.
void ProfileTracesFG() {
    using namespace ConstantLineScene;
    const double profileSlope = V.frontView.Slope(AProfile, BProfile);
    Points[GProfile].x = XAt(V.InFront(AProfile), profileSlope, AxisY);
    Points[GProfile].z = AxisY;
    V.frontView.PointAtX(FProfile, AProfile, profileSlope, Points[ConstantStart].x);
    RolePen('p');
    V.frontView.Line(GProfile, FProfile);
    OpenDots(V, {V.InFront(AProfile), V.InFront(BProfile)});
    RedDots(V, {V.InFront(FProfile), V.InFront(GProfile)}, White);
    PointNames(V, {{V.InFront(FProfile), 10, -12, "F'''"}, {V.InFront(GProfile), -2, -22, "G'''"}});
}

// F carried back level with F''' onto the line's front view (F' on the
// axis), the line run on to it, dashed 35 units past it.
void TraceFCarriedBack() {
    using namespace ConstantLineScene;
    Points[F].x = Points[LineStart].x;
    Points[F].y = AxisY;
    Points[F].z = Points[FProfile].z;
    RolePen('l');
    V.frontView.Line(FProfile, F);
    RolePen('p');
    V.frontView.Line(LineEnd, F);
    V.planView.Line(LineEnd, F);
    RolePen('d');
    V.planView.Line(V.InFront(F), V.InFront(F) - Pt{0, 35});
    RedDots(V, {V.InFront(FProfile), V.InPlan(F)}, White);
    RedDots(V, {V.InFront(F)}, Red);
    PointNames(V, {{V.InFront(F), -60, -12, "F = F''"}}, RedText);
    PointNames(V, {{V.InPlan(F), -24, 4, "F'"}});
}

// G carried back from G''' down to the constant line and across onto the
// line's plan (G'' on the axis), the line run on to it, dashed 35 units
// past it.
void TraceGCarriedBack() {
    using namespace ConstantLineScene;
    Points[GProfile].y =
        PointAtX(V.InPlan(ConstantStart), V.planView.Slope(ConstantStart, ConstantEnd), Points[GProfile].x).y;
    Points[G].x = Points[LineStart].x;
    Points[G].y = Points[GProfile].y;
    Points[G].z = AxisY;
    RolePen('l');
    V.planView.Path({V.InFront(GProfile), V.InPlan(GProfile), V.InPlan(G)});
    RolePen('p');
    V.planView.Line(LineStart, G);
    V.frontView.Line(LineStart, G);
    RolePen('d');
    V.planView.Line(V.InPlan(G), V.InPlan(G) + Pt{0, 35});
    RedDots(V, {V.InPlan(G)}, Red);
    RedDots(V, {V.InFront(GProfile), V.InFront(G)}, White);
    PointNames(V, {{V.InPlan(G), -60, -12, "G = G'"}}, RedText);
    PointNames(V, {{V.InFront(G), -66, 4, "G'' ="}});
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
                               .colour = OrchidText,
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
