// Illustration 1.5, the two-view drawing: a segment AB on the frontal and
// horizontal views, a profile view through a freely chosen Monge's line,
// the axis X moved up and down, the views moved apart (with two spatial
// sketches of the shift) and finally the drawing without an axis.
// Ten steps; the drawing's points and the sketches' in tables of their own,
// design units.
#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

namespace {

// ----------------------------------------------------------------- givens
// The drawing goes through six stages, each a press or more: the given
// views of AB on the axis at FirstAxisY; the views moved ViewsShiftX right
// for their links; the axis raised by AxisRaise, then lowered by AxisDrop;
// the frontal view moved ViewsApart further up; and a new segment drawn
// without an axis (its points measured from LastAxisY).  A and B are sheet
// points: x, the plan's y below the axis, the front's z above it.
enum class Stage { Given, ViewsShifted, AxisRaised, AxisLowered, ViewsApart, WithoutAxis };
constexpr double FirstAxisY = 300, LastAxisY = 320;
constexpr Pt3 FirstA = {60, FirstAxisY + 50, FirstAxisY - 70};
constexpr Pt3 FirstB = {160, FirstAxisY + 80, FirstAxisY - 140};
constexpr Pt3 LastA = {160, LastAxisY + 70, LastAxisY - 80};
constexpr Pt3 LastB = {260, LastAxisY + 100, LastAxisY - 150};
constexpr double ViewsShiftX = 70, AxisRaise = 30, AxisDrop = 50, ViewsApart = 100;
// Monge's line runs at 45 degrees from its foot on the axis at MongeFootX,
// MongeRun across and as far down.
constexpr double MongeFootX = 200, MongeRun = 120;
// The axis X reaches design x AxisRight; its name is wiped with a box
// AxisNameBox wide and high.
constexpr double AxisRight = 390, AxisNameBox = 50;
// The spatial sketches: their origins, the length of their axes, the
// receding axis Y at SketchDepth of it, and the segment AB in the first
// one at its offsets from the origin.
constexpr Pt FirstSketchOrigin = {510, 445}, SecondSketchOrigin = {675, 505};
constexpr double SketchAxisLength = 90, SketchDepth = 0.6;
constexpr Pt SketchAOffset = {-40, -20}, SketchBOffset = {20, -55};

// ------------------------------------------------------------------ points
// The drawing's points: A and B; the axis's left end, where its name
// stands (its y the axis's height); the Monge line from its foot on the
// axis to its end (drawn on the plan); the profile projections of A and B
// (at the y of their points in both views).
enum : int { A, B, AxisStart, MongeFoot, MongeEnd, AProfile, BProfile, PointCount };
PointTable<PointCount> P;
const View PlanView(DesignUnits, P, Projection::Plan);
const View FrontView(DesignUnits, P, Projection::Front);

// A spatial sketch of the trihedral: its origin, the ends of its axes X, Y
// and Z, the far corners of its frontal (X-Z) and horizontal (X-Y) planes,
// and the segment AB drawn in the first one.
namespace SketchPoints {
enum : int { Origin, XEnd, YEnd, ZEnd, FrontalCorner, HorizontalCorner, SketchA, SketchB, PointCount };
PointTable<PointCount> P;
}  // namespace SketchPoints
const View SketchView(DesignUnits, SketchPoints::P, Projection::Plan);

// The names: of A and B in both views and of their profile projections
// (20-unit italics), of the sketch's axes (upright) and of its A and B
// (italic), 14 units high.
constexpr TableLabel PlanNames[] = {{A, -5, 4, "A'"}, {B, -5, 4, "B'"}};
constexpr TableLabel FrontNames[] = {{A, -10, -24, "A''"}, {B, -10, -24, "B''"}};
constexpr TableLabel ProfileNames[] = {{AProfile, -25, -24, "A'''"}, {BProfile, -10, -24, "B'''"}};
constexpr TableLabel SketchAxisNames[] = {{SketchPoints::XEnd, -12, -5, "X"},
                                          {SketchPoints::YEnd, -3, 4, "Y"},
                                          {SketchPoints::ZEnd, 4, 2, "Z"}};
constexpr TableLabel SketchNames[] = {{SketchPoints::SketchA, -15, -5, "A"}, {SketchPoints::SketchB, 5, -5, "B"}};

// The axis's height at a stage.
double AxisYOf(Stage stage) {
    switch (stage) {
    case Stage::Given:
    case Stage::ViewsShifted: return FirstAxisY;
    case Stage::AxisRaised: return FirstAxisY - AxisRaise;
    case Stage::AxisLowered:
    case Stage::ViewsApart: return FirstAxisY - AxisRaise + AxisDrop;
    case Stage::WithoutAxis: return LastAxisY;
    }
    return FirstAxisY;
}

// The drawing at a stage: the axis, A and B, and at the given stage the
// Monge line with the profile projections where the plans' links meet it.
void BuildDrawing(Stage stage) {
    const double axisY = AxisYOf(stage);
    PlanView.Set(AxisStart, 0, axisY);
    if (stage == Stage::WithoutAxis) {
        P[A] = LastA;
        P[B] = LastB;
        return;
    }
    P[A] = FirstA;
    P[B] = FirstB;
    PlanView.Set(MongeFoot, MongeFootX, axisY);
    PlanView.Set(MongeEnd, MongeFootX + MongeRun, axisY + MongeRun);
    const double mongeSlope = PlanView.Slope(MongeFoot, MongeEnd);
    for (int i : {A, B}) {
        const int profile = i == A ? AProfile : BProfile;
        P[profile] = Pt3{PointAtY(PlanView.Stored(MongeFoot), mongeSlope, P[i].y).x, P[i].y, P[i].z};
    }
    if (stage >= Stage::ViewsShifted) {
        P[A].x += ViewsShiftX;
        P[B].x += ViewsShiftX;
    }
    if (stage >= Stage::ViewsApart) {
        P[A].z -= ViewsApart;
        P[B].z -= ViewsApart;
    }
}

// A spatial sketch of the trihedral about its origin, and the segment AB
// in it.
void BuildSketch(Pt origin) {
    using namespace SketchPoints;
    const double L = SketchAxisLength;
    SketchView.Set(Origin, origin);
    SketchView.Set(XEnd, origin.x - L, origin.y);
    SketchView.Set(YEnd, origin.x + SketchDepth * L, origin.y + SketchDepth * L);
    SketchView.Set(ZEnd, origin.x, origin.y - L);
    SketchView.Set(FrontalCorner, origin.x - L, origin.y - L);
    SketchView.Set(HorizontalCorner, origin.x - L + SketchDepth * L, origin.y + SketchDepth * L);
    SketchView.Set(SketchA, origin + SketchAOffset);
    SketchView.Set(SketchB, origin + SketchBOffset);
}

double AxisY() { return P[AxisStart].y; }

// The axis's name X at its left end.
void AxisName() { PlanView.Labels(18, Times, Regular, {{AxisStart, 10, -20, "X"}}); }

// The axis in black with its name.
void LabelledAxis() {
    PlanView.ProjectionAxis(AxisY(), AxisRight, ThinPen(Black));
    AxisName();
}

void Segments() {
    PlanView.Line(ThickPen(DarkBlue), A, B);
    FrontView.Line(ThickPen(DarkBlue), A, B);
}

// Hollow point circles: ThinPen(DarkBlue) with the brush in force (white),
// the frontal then the horizontal projection of each point.
void HollowMarksAB() {
    Select(ThinPen(DarkBlue));
    for (int i : {A, B}) {
        FrontView.Dot(i);
        PlanView.Dot(i);
    }
}

void LinksAB() {
    TwoViewLink(ThinPen(Green), FrontView, PlanView, A);
    TwoViewLink(ThinPen(Green), FrontView, PlanView, B);
}

void LabelsAB() {
    for (int i : {A, B}) {
        PlanView.Labels(20, Times, Italic, {PlanNames[i]});
        FrontView.Labels(20, Times, Italic, {FrontNames[i]});
    }
}

void AxisRightAngle(double axisY) {
    PlanView.RightAngleSign(SignOnAxes{{P[A].x, axisY}, -1, -1, 12, -6, -6}, 2, NoPen, NoBrush);
}

// Erases the axis of the stage `from` and its name (and the right-angle
// sign when asked) and draws the axis of the stage `to` in black with its
// sign.
void MoveAxis(Stage from, Stage to, bool eraseSign) {
    const double fromY = AxisYOf(from);
    PlanView.ProjectionAxis(fromY, AxisRight, ThinPen(White));
    PlanView.WhiteBox({0, fromY}, {AxisNameBox, fromY - AxisNameBox});
    if (eraseSign) AxisRightAngle(fromY);
    BuildDrawing(to);
    SelectTextColour(BlackText);
    Select(ColorBrush(Black));
    PlanView.ProjectionAxis(AxisY(), AxisRight, ThinPen(Black));
    AxisRightAngle(AxisY());
    AxisName();
}

// A spatial sketch of the trihedral about its origin (design units).
void Sketch(Pt origin, bool withSegment) {
    using namespace SketchPoints;
    BuildSketch(origin);
    Select(ThinPen(White));
    Select(PaleLavenderBrush);
    SketchView.Polygon({Origin, XEnd, FrontalCorner, ZEnd});
    Select(BoxSideBrush);
    SketchView.Polygon({Origin, XEnd, HorizontalCorner, YEnd});
    for (int i : {XEnd, YEnd, ZEnd}) SketchView.Line(ThinPen(Black), Origin, i);
    if (withSegment) SketchView.Line(ThickPen(DarkBlue), SketchA, SketchB);
    SketchView.Dots(ThinPen(Red), ColorBrush(Red), {Origin}, 2);
}

}  // namespace

namespace {

void TwoViewsOfAB() {
    BuildDrawing(Stage::Given);
    SetCaption("   1.5  Эпюр  Монжа ");
    Select(ColorBrush(White));
    SelectTextColour(BlackText);
    LabelledAxis();
    Segments();
    HollowMarksAB();
    LabelsAB();
    Text1_5Page1();
}

// Monge's line at 45 degrees from its foot on the axis; the profile
// projections of A and B lie where their plans' links meet it.
void MongeLine() { PlanView.Line(ThinPen(Black), MongeFoot, MongeEnd); }

void ProfileView() {
    PlanView.Line(ThinPen(Green), A, AProfile);
    PlanView.Line(ThinPen(Green), B, BProfile);
    FrontView.Line(ThinPen(Green), A, AProfile);
    FrontView.Line(ThinPen(Green), B, BProfile);
    TwoViewLink(ThinPen(Green), FrontView, PlanView, AProfile);
    TwoViewLink(ThinPen(Green), FrontView, PlanView, BProfile);
    FrontView.Line(ThickPen(DarkBlue), AProfile, BProfile);
    HollowMarksAB();
    FrontView.Dots({AProfile, BProfile});
    FrontView.Labels(20, Times, Italic, ProfileNames);
}

void ViewsWithLinks() {
    BuildDrawing(Stage::ViewsShifted);
    ClearScreen();
    LabelledAxis();
    LinksAB();
    Segments();
    HollowMarksAB();
    LabelsAB();
    Text1_5Page2();
}

void AxisRaised() { MoveAxis(Stage::ViewsShifted, Stage::AxisRaised, false); }

void AxisLowered() { MoveAxis(Stage::AxisRaised, Stage::AxisLowered, true); }

void ViewsMovedApart() {
    BuildDrawing(Stage::ViewsApart);
    // The drawing area, up to the page (which stands further left on tall
    // screens).
    ClearUpToPage(400, -5);
    LabelledAxis();
    LinksAB();
    Segments();
    HollowMarksAB();
    LabelsAB();
    Text1_5Page3();
}

void SketchOfTheViews() {
    using namespace SketchPoints;
    Sketch(FirstSketchOrigin, true);
    SketchView.Labels(14, Times, Regular, SketchAxisNames);
    SketchView.Labels(14, Times, Italic, SketchNames);
}

// The second sketch beside the first, and the arrow of the shift from the
// first one's origin to the second's.
void SketchOfTheShift() {
    Sketch(SecondSketchOrigin, false);
    SketchView.Line(SecondSketchOrigin, FirstSketchOrigin);
    ArrowHeadFixedOnScreen(SketchView, FirstSketchOrigin, SecondSketchOrigin, ScreenLength{16},
                           View::BackTowardsSmallerX, View::SecondHalfHead);
}

void DrawingWithoutAxis() {
    BuildDrawing(Stage::WithoutAxis);
    ClearScreen();
    LinksAB();
    Segments();
    HollowMarksAB();
    LabelsAB();
    Text1_5Page4();
}

const StepRoutine Steps[] = {TwoViewsOfAB, MongeLine,       ProfileView,      ViewsWithLinks,   AxisRaised,
                             AxisLowered,  ViewsMovedApart, SketchOfTheViews, SketchOfTheShift, DrawingWithoutAxis};

}  // namespace

void Illustration1_5() { RunStep(Steps); }

// ------------------------------------------------------------- text pages

namespace {

// The pages in black at 20.5, 10 units further left on tall screens.
const TextLine Page1Lines[] = {
    {430, 10, "Рассмотрим изображение отрезка на двухплос-"},
    {405, 30, "костном эпюре. Положение профильной плоскос-"},
    {405, 50, "ти проекций неопределённо, так как на оси  X не"},
    {405, 70, "указаны ни начало, ни направление отсчёта."},
    {430, 90, "Однако это не мешает в случае необходимости"},
    {405, 110, "построить и третью проекцию. Она определится,"},
    {405, 130, "если  профильную  плоскость проекций выбрать"},
    {405, 150, "произвольно,  задав  её  прямой Монжа."},
    {430, 170, "Произвол выбора  соответствует  параллельно-"},
    {405, 190, "му сдвигу профильной плоскости проекций вдоль"},
    {405, 210, "оси  X, что не влияет на вид проекций и,  тем  бо-"},
    {405, 230, "лее,  на  форму  отрезка."},
};
const PageDescription Page1 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .shift = ShiftAbove165(-10)};
MORLIN_PAGE("1.5", Page1);

const TextLine Page2Lines[] = {
    {430, 10, "Рассмотрим изображение отрезка на двухплос-"},
    {405, 30, "костном эпюре. Положение профильной плоскос-"},
    {405, 50, "ти проекций неопределённо, так как на оси  X не"},
    {405, 70, "указаны  ни начало,  ни направление отсчёта."},
    {435, 90, "Можно обойтись без изображения оси X."},
    {435, 110, "Действительно,  если  произвольно сдвинуть"},
    {410, 130, "ось  X,  сохраняя её перпендикулярность линиям"},
    {410, 150, "связи,  это соответствует  параллельному смеще-"},
    {410, 170, "нию  фронтальной – горизонтальной  плоскостей"},
    {410, 190, "проекций, что не влияет ни на вид проекций,  ни"},
    {410, 210, "на  форму  отрезка  в  пространстве."},
};
const PageDescription Page2 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = ShiftAbove165(-10)};
MORLIN_PAGE("1.5", Page2);

const TextLine Page3Lines[] = {
    {435, 230, "Можно произвольно перемещать и проекции"},
    {410, 250, "отрезка  (сохраняя их параллельность себе).  Это"},
    {410, 270, "соответствует  параллельному сдвигу декартова"},
    {410, 290, "координатного трёхгранника в пространстве. Ни"},
    {410, 310, "вид проекций, ни форма отрезка при этом не ме-"},
    {410, 330, "няются."},
};
const PageDescription Page3 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .shift = ShiftAbove165(-10)};
MORLIN_PAGE("1.5", Page3);

const TextLine Page4Lines[] = {
    {430, 10, "На чертеже  проекции объектов могут приво-"},
    {405, 30, "диться  без указания осей  проекций."},
    {430, 50, "В случае необходимости ось  X  можно выби-"},
    {405, 70, "рать произвольно, исходя из соображений целесо-"},
    {405, 90, "образности (но перпендикулярно линиям связи)."},
    {430, 110, "Можно произвольно смещать и проекции,  со-"},
    {405, 130, "храняя  их  параллельность  себе."},
};
const PageDescription Page4 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .shift = ShiftAbove165(-10)};
MORLIN_PAGE("1.5", Page4);

}  // namespace

void Text1_5Page1() { PrintPage(Page1); }
void Text1_5Page2() { PrintPage(Page2); }
void Text1_5Page3() { PrintPage(Page3); }
void Text1_5Page4() { PrintPage(Page4); }
segment_on_two_views::Findings segment_on_two_views::Found() { return {AxisY()}; }
