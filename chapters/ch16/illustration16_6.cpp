// Illustration 16.6: the shadows of a pyramid and of a prism.  The left
// half: a pyramid ABCDS on the horizontal plane in two views; the apex
// casts an imaginary shadow on the horizontal plane and a real one on the
// frontal plane, so the cast shadow breaks on the axis; then the own
// shadow.  The right half: a right triangular prism in axonometry beside
// a vertical plane, lit along s with its secondary projection s'; its
// shadow falls partly on the vertical plane.  The screen
// is never cleared.  The light falls at 45 degrees in both views: its rays
// fall one unit for each unit they go to the right in the front view and
// come one unit nearer in the plan.
#include "chapters/ch16/ch16_6.h"

#include <cmath>

namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

// Every point is marked by a white disc of this radius, outlined in the
// construction pen: Marks draws the marks of entries of a view.
constexpr double MarkRadius = 2.5;
void Marks(const View& view, std::initializer_list<int> points) {
    view.Dots(BuildPen, ColorBrush(White), points, MarkRadius);
}
constexpr double LetterHeight = 18;  // names of points and of the light, Times italic
constexpr double IndexHeight = 13;   // indices, Times
constexpr double NumberHeight = 16;  // the breaks 1 and 2, Times

// A letter of the light's sign, a design offset from the end p of its
// stroke; it is set off from the drawing's origin, as a page's letters are,
// rather than about the stroke's end as drawn.
FreeLabel SignLetter(Pt p, double dx, double dy, const char* text) { return {Pt{0, 0}, p.x + dx, p.y + dy, text}; }

// ---------------------------------------------------------- the pyramid
namespace pyramid {

// ------------------------------------------------------------------ givens
// The axis X: the line y = AxisY of both views, from AxisLeftX to
// AxisRightX.  The pyramid in units of Unit design units: the base ABCD on
// the horizontal plane, A laid off from ACorner (AFromCorner across, ADepth
// in depth) and each further corner from the one before it (in x) and from
// the axis (in depth), C as deep as A and CDepthPastA more; the apex S over the crossing of the base's diagonals,
// ApexHeight high.  The light's sign stands at LightSignAt: s'' rises to
// the left, s' falls to the left, each LightSign units along both axes.
constexpr double AxisY = 340;
constexpr double AxisLeftX = 20;
constexpr double AxisRightX = 400;
constexpr double Unit = 1.8;
constexpr Pt ACorner = {60, AxisY};
constexpr double AFromCorner = 20;
constexpr double ADepth = 50;
constexpr double BFromA = 25;
constexpr double BDepth = 110;
constexpr double DFromB = 30;
constexpr double DDepth = 30;
constexpr double CFromD = 40;
constexpr double CDepthPastA = 30;
constexpr double ApexHeight = 115;
constexpr Pt LightSignAt = ACorner;  // the light's sign stands at A's corner
constexpr double LightSign = 30;
constexpr Pt SignFrontEnd = LightSignAt + Pt{-LightSign, -LightSign};  // the end of s''
constexpr Pt SignPlanEnd = LightSignAt + Pt{-LightSign, LightSign};    // the end of s'
// The light at 45 degrees: the slopes of its rays in the front view and in
// the plan.
constexpr double LightFrontSlope = 1;
constexpr double LightPlanSlope = -1;

// The points in space, plan (x, y) below the axis, front (x, z) above it:
// the ends of the axis; the base corners and the apex; the apex's shadow on
// the horizontal plane, imaginary since it falls behind the frontal plane
// ((S*), its front on the axis), and its real shadow on the frontal plane
// (S*, its plan on the axis); the breaks 1 and 2 of the cast shadows of SA
// and SC on the axis; K, where the pyramid's front begins to hide its
// shadow on the frontal plane.
enum : int { AxisLeft, AxisRight, A, B, D, C, S, ImaginaryShadow, RealShadow, BreakOfA, BreakOfC, K, PointCount };
PointTable<PointCount> P;
// The views draw a point's dot, its labels and the lines through it about
// the one place the kit draws the point (CentredMarks),
// so that the lines meet at their dots' centres at every size of the window.
const View plan(CentredMarks, P, Projection::Plan);
const View front(CentredMarks, P, Projection::Front);

// -------------------------------------------------------------- construction
// A break of a cast shadow lies on the axis, where the shadow's line in the
// plan, from the corner to the imaginary shadow of the apex, meets it.
void BreakOnAxis(int brk, int corner) {
    plan.Meet(brk, corner, plan.Slope(corner, ImaginaryShadow), AxisLeft, 0);
    // On the axis the front view shows the point where the plan does.
    P[brk].z = P[brk].y;
}

void ComputePyramid() {
    P[AxisLeft] = {AxisLeftX, AxisY, AxisY};
    P[AxisRight] = {AxisRightX, AxisY, AxisY};
    P[A] = {ACorner.x + AFromCorner * Unit, ACorner.y + ADepth * Unit, AxisY};
    P[B] = {P[A].x + BFromA * Unit, AxisY + BDepth * Unit, AxisY};
    P[D] = {P[B].x + DFromB * Unit, AxisY + DDepth * Unit, AxisY};
    P[C] = {P[D].x + CFromD * Unit, P[A].y + CDepthPastA * Unit, AxisY};
    plan.Meet(S, A, plan.Slope(A, C), B, plan.Slope(B, D));
    P[S].z = AxisY - ApexHeight * Unit;
    // The ray through S meets the axis in the front view, its plan there
    // on the ray's plan; and in the plan it meets the axis, its front there
    // on the ray's front.
    front.Meet(ImaginaryShadow, S, LightFrontSlope, AxisLeft, 0);
    plan.PointAtX(ImaginaryShadow, S, LightPlanSlope, P[ImaginaryShadow].x);
    plan.Meet(RealShadow, S, LightPlanSlope, AxisLeft, 0);
    front.PointAtX(RealShadow, S, LightFrontSlope, P[RealShadow].x);
    BreakOnAxis(BreakOfA, A);
    BreakOnAxis(BreakOfC, C);
    front.Meet(K, S, front.Slope(S, C), BreakOfA, front.Slope(BreakOfA, RealShadow));
    P[K].y = AxisY;
}

// ------------------------------------------------------------------- steps
// A base corner's frontal name, just under the axis at its x.
constexpr double NameBelowAxis = 3;
FreeLabel UnderAxis(int corner, double dx, const char* name) {
    return {Pt{P[corner].x, 0}, dx, AxisY + NameBelowAxis, name};
}

// Names that stand in two steps (the cast shadow names again what its fill
// covered): D', S* and its index in the plan, C'' under the axis.
constexpr TableLabel DPlanName = {D, 6, -14, "D'"};
constexpr TableLabel RealShadowPlanName = {RealShadow, -1, 4, "S*"};
constexpr TableLabel RealShadowPlanIndex = {RealShadow, 8, 14, "1"};
FreeLabel CFrontName() { return UnderAxis(C, -14, "C''"); }

// The names and indices of each step, in its views: the given corners and
// apex, the apex's imaginary shadow (S*) and its real one S*, the breaks.
const TableLabel GivenPlanNames[] = {{A, -20, -7, "A'"},
                                     {B, -22, -8, "B'"},
                                     {C, 4, -2, "C'"},
                                     DPlanName,
                                     {S, -1, 5, "S'"}};
const TableLabel GivenFrontApexName[] = {{S, -25, -10, "S''"}};
const LabelInView ImaginaryShadowNames[] = {{&plan, {ImaginaryShadow, -12, -26, "(S*)"}},
                                            {&front, {ImaginaryShadow, -12, 4, "(S*)"}}};
const LabelInView ImaginaryShadowIndices[] = {{&plan, {ImaginaryShadow, 2, -16, "1"}},
                                              {&front, {ImaginaryShadow, 2, 14, "2"}}};
const LabelInView RealShadowNames[] = {{&front, {RealShadow, -1, -24, "S*"}}, {&plan, RealShadowPlanName}};
const LabelInView RealShadowIndices[] = {{&front, {RealShadow, 8, -14, "2"}}, {&plan, RealShadowPlanIndex}};
const TableLabel BreakNumbers[] = {{BreakOfA, -6, -18, "1"}, {BreakOfC, 2, 4, "2"}};

// The pyramid, the axis and the light sign.
void GivenPyramid() {
    SetCaption("    16.6   Тень  пирамиды,  призмы");
    ComputePyramid();
    front.Line(AxisPen, AxisLeft, AxisRight);
    plan.Line(SignPen, LightSignAt, SignFrontEnd);
    plan.Line(SignPen, LightSignAt, SignPlanEnd);
    plan.Path(OutlinePen, {A, B, C, D, A});
    plan.Line(OutlinePen, A, C);
    plan.Line(OutlinePen, B, D);
    front.Path(OutlinePen, {A, S, C, A});
    front.Line(OutlinePen, S, B);
    front.Line(HiddenPen, S, D);
    Marks(plan, {A, B, D, C, S});
    Marks(front, {A, B, D, C, S});
    SelectTextColour(BlackText);
    plan.Labels(LetterHeight, Times, Italic,
                {SignLetter(SignFrontEnd, 2, -17, "s''"), SignLetter(SignPlanEnd, 2, -2, "s'")});
    plan.Labels(LetterHeight, Times, Italic, GivenPlanNames);
    front.Labels(LetterHeight, Times, Italic,
                 {UnderAxis(A, -8, "A''"), UnderAxis(B, -8, "B''"), UnderAxis(D, -8, "D''"), CFrontName()});
    front.Labels(LetterHeight, Times, Italic, GivenFrontApexName);
    Text16_6Page1();
}

// The apex's shadows on both planes, (S*) imaginary on the plan.
void ShadowsOfTheApex() {
    front.Line(RayPen, S, ImaginaryShadow);
    plan.Line(RayPen, S, ImaginaryShadow);
    TwoViewLink(LinkPen, plan, front, ImaginaryShadow);
    Marks(plan, {ImaginaryShadow, S});
    Marks(front, {ImaginaryShadow, S});
    SelectTextColour(BlackText);
    LabelsInViews(LetterHeight, Times, Italic, ImaginaryShadowNames);
    LabelsInViews(IndexHeight, Times, Regular, ImaginaryShadowIndices);
}

// The shadows of SC and SA on the horizontal plane alone.
void EdgeShadowsOnThePlan() {
    plan.Line(RayPen, C, ImaginaryShadow);
    plan.Line(RayPen, A, ImaginaryShadow);
    Marks(plan, {C, A, ImaginaryShadow});
}

// The real shadow S* of the apex on the frontal plane.
void RealShadowOfTheApex() {
    TwoViewLink(LinkPen, plan, front, RealShadow);
    Marks(plan, {RealShadow});
    Marks(front, {RealShadow});
    SelectTextColour(BlackText);
    LabelsInViews(LetterHeight, Times, Italic, RealShadowNames);
    LabelsInViews(IndexHeight, Times, Regular, RealShadowIndices);
}

// The shadows of SA and SC on the frontal plane from the breaks.
void EdgeShadowsFromTheBreaks() {
    front.Line(RayPen, BreakOfA, RealShadow);
    front.Line(RayPen, BreakOfC, RealShadow);
    Marks(front, {RealShadow, BreakOfA, BreakOfC});
    SelectTextColour(BlackText);
    front.Labels(NumberHeight, Times, Regular, BreakNumbers);
}

// The cast shadow, broken on the axis: its corners on the horizontal plane
// seen in the plan, those on the frontal plane in the front view (the two
// views share the drawing's design space, the axis between them); the
// pyramid hides 1-K.  The shadow is filled with no outline of its own (a
// white one over the paper), then the lines it covered are drawn again.
void CastShadowOfThePyramid() {
    plan.Polygon(ErasePen, CastBrush,
                 {plan.Stored(A), plan.Stored(BreakOfA), front.Stored(C), front.Stored(K), front.Stored(RealShadow),
                  plan.Stored(BreakOfC), plan.Stored(C), plan.Stored(D)});
    // The shadow's line 1-S* wiped: the pyramid hides it from 1 to K.
    front.Line(ErasePen, BreakOfA, RealShadow);
    plan.Line(RayPen, A, ImaginaryShadow);
    plan.Line(RayPen, C, BreakOfC);
    plan.Line(RayPen, S, ImaginaryShadow);
    TwoViewLink(LinkPen, plan, front, RealShadow);
    front.Path(AxisPen, {K, RealShadow, BreakOfC});
    front.Line(AxisPen, C, AxisRight);
    front.Path(OutlinePen, {S, C, A});
    plan.Path(OutlinePen, {A, D, C});
    front.Line(HiddenPen, BreakOfA, K);
    Marks(plan, {A, BreakOfA, BreakOfC, C, D, ImaginaryShadow, RealShadow});
    Marks(front, {C, RealShadow, ImaginaryShadow, S, D, B, A});
    SelectTextColour(BlackText);
    plan.Labels(LetterHeight, Times, Italic, {DPlanName, RealShadowPlanName});
    front.Labels(LetterHeight, Times, Italic, {CFrontName()});
    plan.Labels(IndexHeight, Times, Regular, {RealShadowPlanIndex});
}

// The own shadow, the face ADC seen in the plan, filled as the cast shadow
// is, its outline drawn again.
void OwnShadowOfThePyramid() {
    Select(ErasePen);
    Select(OwnBrush);
    plan.Polygon({A, D, C});
    plan.Line(OutlinePen, S, D);
    plan.Path(OutlinePen, {A, D, C, A});
    plan.Line(RayPen, S, ImaginaryShadow);
    Marks(plan, {A, C, D, S});
}

}  // namespace pyramid

// ------------------------------------------------------------ the prism
namespace prism {

// ------------------------------------------------------------------ givens
// The prism stands in one axonometric picture, its axes at AxisAngle
// degrees either side of the horizontal, Unit design units to a unit of
// length.  The corner O of the planes, and the frame of the vertical plane
// (PlaneWidth along the axis to the right, PlaneHeight up) and of the
// horizontal plane (PlaneDepth to the front).  The light's sign right of the
// plane's top-left corner by LightSignRight design units across (a place on
// the screen, not a length of the figure) and LightSign units down.
// The prism's base A'B'C' on the horizontal plane in units of BaseUnit
// design units, A' left of O and in front of the plane's front corner,
// B' and C' each from the corner before; its height PrismHeight.
constexpr Pt Corner = {550, 320};
constexpr double AxisAngle = 30;
constexpr double Unit = 1.3;
constexpr double PlaneWidth = 200;
constexpr double PlaneHeight = 120;
constexpr double PlaneDepth = 120;
constexpr double LightSignRight = 150;
constexpr double LightSign = 30;
constexpr double BaseUnit = 1.2 * Unit;  // the planes' Unit and a fifth more
constexpr Pt ALeftOfO = {40, 5};
constexpr Pt BFromA = {50, 15};
constexpr Pt CFromB = {25, -30};
constexpr double PrismHeight = 115;

// The corner O and the axis O-F1 where the two planes meet; the vertical
// plane's top corners and the horizontal plane's front corners; the sign
// of the light (its corner P, s and s'); the prism's base A'B'C' and top
// ABC; the shadows B* and (C*), imaginary beyond the axis, on the
// horizontal plane; C*1 on the axis and C*2 above it, C's real shadow on the
// vertical plane; the break 1 of the shadow of BC on the axis.
enum : int {
    O,
    AxisEnd,
    PlaneTopLeft,
    PlaneTopRight,
    FloorRight,
    FloorLeft,
    SignCorner,
    SignS,
    SignS1,
    BaseA,
    BaseB,
    BaseC,
    TopA,
    TopB,
    TopC,
    ShadowB,
    ImaginaryShadowC,
    ShadowCOnAxis,
    ShadowC,
    Break,
    PointCount,
};
PointTable<PointCount> P;
// Its marks centred on its points as drawn, as the pyramid's views are.
const View picture(CentredMarks, P, Projection::Plan);

// -------------------------------------------------------------- construction
// The light's rays in the picture, at 45 degrees.
constexpr double LightSlope = 1;

// The shadow of a top corner on the horizontal plane: the horizontal
// through its foot (the light's secondary projection) meets the ray from
// the corner.
void ShadowOnFloor(int shadow, int foot, int corner) { picture.Meet(shadow, foot, 0, corner, LightSlope); }

void ComputePrism() {
    // The picture's two horizontal axes: along O-F1, to the right and down,
    // and towards the front, to the left and down, each at AxisAngle.
    const double cosA = std::cos(Radians(AxisAngle)), sinA = std::sin(Radians(AxisAngle));
    const auto alongAxis = [&](int from, double length) {
        return Pt{P[from].x + length * Unit * cosA, P[from].y + length * Unit * sinA};
    };
    const auto towardsFront = [&](int from, double length) {
        return Pt{P[from].x - length * Unit * cosA, P[from].y + length * Unit * sinA};
    };
    picture.Set(O, Corner.x, Corner.y);
    picture.Set(AxisEnd, alongAxis(O, PlaneWidth));
    picture.Set(PlaneTopLeft, P[O].x, P[O].y - PlaneHeight * Unit);
    picture.Set(PlaneTopRight, P[AxisEnd].x, P[AxisEnd].y - PlaneHeight * Unit);
    picture.Set(FloorRight, towardsFront(AxisEnd, PlaneDepth));
    picture.Set(FloorLeft, towardsFront(O, PlaneDepth));
    picture.Set(SignCorner, P[PlaneTopLeft].x + LightSignRight, P[PlaneTopLeft].y + LightSign * Unit);
    picture.Set(SignS, P[SignCorner].x - LightSign * Unit, P[SignCorner].y - LightSign * Unit);
    picture.Set(SignS1, P[SignCorner].x - LightSign * Unit, P[SignCorner].y);
    picture.Set(BaseA, P[O].x - ALeftOfO.x * BaseUnit, P[FloorLeft].y + ALeftOfO.y * BaseUnit);
    picture.Set(BaseB, P[BaseA].x + BFromA.x * BaseUnit, P[BaseA].y + BFromA.y * BaseUnit);
    picture.Set(BaseC, P[BaseB].x + CFromB.x * BaseUnit, P[BaseB].y + CFromB.y * BaseUnit);
    picture.Set(TopA, P[BaseA].x, P[BaseA].y - PrismHeight * Unit);
    picture.Set(TopB, P[BaseB].x, P[BaseB].y - PrismHeight * Unit);
    picture.Set(TopC, P[BaseC].x, P[BaseC].y - PrismHeight * Unit);
    ShadowOnFloor(ShadowB, BaseB, TopB);
    ShadowOnFloor(ImaginaryShadowC, BaseC, TopC);
    // C's shadow reaches the axis before the floor: there it climbs the
    // vertical plane to the ray from C.
    picture.Meet(ShadowCOnAxis, BaseC, 0, O, picture.Slope(O, AxisEnd));
    picture.PointAtX(ShadowC, TopC, LightSlope, P[ShadowCOnAxis].x);
    picture.Meet(Break, ShadowB, picture.Slope(ShadowB, ImaginaryShadowC), O, picture.Slope(O, AxisEnd));
}

// ------------------------------------------------------------------- steps
// Names that stand in two steps (the cast shadow names again what its fill
// covered): C' and C*1 with its index.
constexpr TableLabel BaseCName = {BaseC, -2, 4, "C'"};
constexpr TableLabel ShadowCOnAxisName = {ShadowCOnAxis, -12, 4, "C*"};
constexpr TableLabel ShadowCOnAxisIndex = {ShadowCOnAxis, -2, 14, "1"};
// The names and indices of each step: the prism's corners, the shadows B*,
// (C*), C*1 and C*2, the break 1.
const TableLabel PrismNames[] = {{BaseA, -21, -9, "A'"}, {BaseB, -4, 3, "B'"}, BaseCName,
                                 {TopA, -15, -10, "A"},  {TopB, -8, -21, "B"}, {TopC, -8, -21, "C"}};
const TableLabel ShadowBName[] = {{ShadowB, -4, 4, "B*"}};
const TableLabel ImaginaryShadowCName[] = {{ImaginaryShadowC, -10, -30, "(C*)"}};
const TableLabel RealShadowCNames[] = {ShadowCOnAxisName, {ShadowC, -9, -27, "C*"}};
const TableLabel RealShadowCIndices[] = {ShadowCOnAxisIndex, {ShadowC, 1, -17, "2"}};
const TableLabel BreakNumber[] = {{Break, 11, -8, "1"}};

// The prism beside the vertical plane, the light s and s'.
void GivenPrism() {
    ComputePrism();
    picture.Line(AxisPen, O, AxisEnd);
    picture.Path(AxisPen, {O, PlaneTopLeft, PlaneTopRight, AxisEnd, FloorRight, FloorLeft, O});
    picture.Line(SignPen, SignCorner, SignS);
    picture.Line(SignPen, SignCorner, SignS1);
    picture.Line(OutlinePen, BaseA, TopA);
    picture.Line(OutlinePen, BaseB, TopB);
    picture.Path(OutlinePen, {BaseC, TopC, TopA, TopB, TopC});
    picture.Path(OutlinePen, {BaseA, BaseB, BaseC});
    picture.Line(HiddenPen, BaseC, BaseA);
    Marks(picture, {BaseA, BaseB, BaseC, TopA, TopB, TopC});
    SelectTextColour(BlackText);
    picture.Labels(LetterHeight, Times, Italic, PrismNames);
    picture.Labels(LetterHeight, Times, Italic,
                   {SignLetter(picture.Stored(SignS1), 0, 0, "s'"), SignLetter(picture.Stored(SignS), 0, 5, "s")});
    Text16_6Page2();
}

// The shadow B* of B on the horizontal plane.
void ShadowOfB() {
    picture.Line(RayPen, BaseB, ShadowB);
    picture.Line(RayPen, TopB, ShadowB);
    Marks(picture, {BaseB, TopB, ShadowB});
    SelectTextColour(BlackText);
    picture.Labels(LetterHeight, Times, Italic, ShadowBName);
}

// The imaginary shadow (C*) beyond the axis, and B*-(C*).
void ImaginaryShadowOfC() {
    picture.Line(RayPen, BaseC, ImaginaryShadowC);
    picture.Line(RayPen, TopC, ImaginaryShadowC);
    picture.Line(BuildPen, ShadowB, ImaginaryShadowC);
    Marks(picture, {BaseC, TopC, ImaginaryShadowC});
    SelectTextColour(BlackText);
    picture.Labels(LetterHeight, Times, Italic, ImaginaryShadowCName);
}

// The real shadow of C on the vertical plane above C*1.
void RealShadowOfC() {
    picture.Line(LinkPen, ShadowCOnAxis, ShadowC);
    Marks(picture, {ShadowCOnAxis, ShadowC});
    SelectTextColour(BlackText);
    picture.Labels(LetterHeight, Times, Italic, RealShadowCNames);
    picture.Labels(IndexHeight, Times, Regular, RealShadowCIndices);
}

// The shadow of BC on the vertical plane, from the break 1, in the marks'
// outline pen.
void ShadowOfBC() {
    picture.Line(BuildPen, Break, ShadowC);
    Marks(picture, {Break, ShadowC});
    SelectTextColour(BlackText);
    picture.Labels(NumberHeight, Times, Regular, BreakNumber);
}

// The cast shadow, partly on the vertical plane.
void CastShadowOfThePrism() {
    Select(AxisPen);
    Select(CastBrush);
    picture.Polygon({BaseC, ShadowCOnAxis, ShadowC, Break, ShadowB, BaseB});
    picture.Line(AxisPen, O, AxisEnd);
    picture.Line(RayPen, TopB, ShadowB);
    picture.Line(RayPen, ShadowCOnAxis, ImaginaryShadowC);
    Marks(picture, {Break, ShadowC, ShadowB, BaseB, BaseC, ShadowCOnAxis, ImaginaryShadowC});
    SelectTextColour(BlackText);
    picture.Labels(LetterHeight, Times, Italic, {BaseCName, ShadowCOnAxisName});
    picture.Labels(IndexHeight, Times, Regular, {ShadowCOnAxisIndex});
}

// The own shadow, the face CBB'C'; its outline and the axis again in the
// marks' outline pen.
void OwnShadowOfThePrism() {
    Select(BuildPen);
    Select(OwnBrush);
    picture.Polygon({BaseC, TopC, TopB, BaseB});
    picture.Line(BuildPen, O, AxisEnd);
    picture.Line(RayPen, TopB, ShadowB);
    picture.Line(HiddenPen, BaseC, BaseA);
    Marks(picture, {BaseC, TopC, TopB, BaseB, ShadowB, ShadowCOnAxis, BaseA, Break});
}

}  // namespace prism

// clang-format off
const StepRoutine Steps[] = {
    pyramid::GivenPyramid, pyramid::ShadowsOfTheApex, pyramid::EdgeShadowsOnThePlan,
    pyramid::RealShadowOfTheApex, pyramid::EdgeShadowsFromTheBreaks, pyramid::CastShadowOfThePyramid,
    pyramid::OwnShadowOfThePyramid,
    prism::GivenPrism, prism::ShadowOfB, prism::ImaginaryShadowOfC, prism::RealShadowOfC, prism::ShadowOfBC,
    prism::CastShadowOfThePrism, prism::OwnShadowOfThePrism,
};
// clang-format on

}  // namespace

void Illustration16_6() { RunStep(Steps); }
