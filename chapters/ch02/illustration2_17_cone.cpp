// Illustration 2.17, the cone.  A right circular cone in three views beside
// a pictorial view, twelve generators and two parallels; the top view of a
// point A of a second cone found through its generator and through its
// parallel.
#include "chapters/ch02/illustration2_17.h"

#include <cmath>

namespace sphere_cylinder_cone {

namespace {

// The first cone in design units: its apex S and the ends of its base in
// the front view (an entry's x, its z the front and profile views' y, its y
// the top view's: S' the centre of the base's circle), the profile view's
// entries its own; the base's centre and the apex of the pictorial view
// beside them (x, z).
namespace FirstConeScene {
enum : int {
    S,
    BaseLeft,
    BaseRight,
    ProfileS,
    ProfileBaseLeft,
    ProfileBaseRight,
    PictorialCentre,
    PictorialApex,
    PointCount
};
PointTable<PointCount> P{{130, 410, 60}, {30, 0, 270},  {230, 0, 270}, {370, 0, 60},
                         {270, 0, 270},  {470, 0, 270}, {650, 0, 210}, {650, 0, 20}};
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front),
    picture(DesignUnits, P, Projection::Front);
// The base's radius, and its level in the front and profile views.
constexpr double BaseRadius = 100, BaseZ = 270;
// The pictorial base's semi-axes.
constexpr double PictorialAxisX = 109.8, PictorialAxisY = 63.9;
// Where the pictorial cone's outline generators touch its base, right and
// left (the tangents to the base's ellipse from the apex), and the slope
// from the base's centre to the right-hand one, by which the near and far
// halves of the base and its parallels part.
struct Outline {
    Pt right, left;
    double slope;
};
Outline PictorialOutline() {
    const Pt centre = picture.Stored(PictorialCentre), apex = picture.Stored(PictorialApex);
    const Crossings tangents = EllipseTangentsFromPoint({centre.x, centre.y}, PictorialAxisX, PictorialAxisY,
                                                        {apex.x, apex.y});
    const bool aRight = tangents.a.x >= tangents.b.x;
    const Pt right = aRight ? tangents.a : tangents.b;
    return {right, aRight ? tangents.b : tangents.a, Slope(centre, right)};
}

// The offsets from the base's centre of its point j twelfths of a turn
// clockwise from its rightmost point.
double BaseCos(int j) { return BaseRadius * std::cos(-j * Radians(30)); }
double BaseSin(int j) { return BaseRadius * std::sin(-j * Radians(30)); }
}  // namespace FirstConeScene

// The second cone: its apex S, the point A on it (given by its front) and
// the point 1 where the generator through A meets the base; in the top view
// A and 1 each lie in front of S' (A, Foot) or behind it (ABehind,
// FootBehind).  ParallelEnd is the left end of the parallel through A (its
// front) and the point of the base's axis plumb under it (its plan).
namespace SecondConeScene {
enum : int { S, A, ABehind, Foot, FootBehind, ParallelEnd, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
constexpr Pt3 GivenS = {190, 410, 20}, GivenAInFront = {140, 0, 180};
constexpr double BaseRadius = 120, BaseZ = 260;
// The radius of the parallel through A, in proportion to its depth below
// the apex.
double ParallelRadius() { return (P[A].z - P[S].z) * BaseRadius / (BaseZ - P[S].z); }

// The generator S''A'' meets the base's level at 1''; 1' on the base's
// circle, in front of S' and behind it; A' divides S'1' as A'' divides
// S''1''.
void Construct() {
    P[S] = GivenS;
    P[A] = GivenAInFront;
    front.Set(Foot, PointAtY(front.Stored(S), front.Slope(S, A), BaseZ));
    const double halfChord = HalfChordAt(BaseRadius, P[Foot].x - P[S].x);
    P[Foot].y = P[S].y + halfChord;
    P[FootBehind] = {P[Foot].x, P[S].y - halfChord, 0};
    P[A].y = PointAtX(P[S], P[Foot], P[A].x).y;
    P[ABehind] = {P[A].x, PointAtX(P[S], P[FootBehind], P[A].x).y, 0};
    P[ParallelEnd] = {P[S].x - ParallelRadius(), P[S].y, P[A].z};
}

}  // namespace SecondConeScene

}  // namespace

void FirstCone() {
    using namespace FirstConeScene;
    ClearScreen();
    const Pt centre = picture.Stored(PictorialCentre), apex = picture.Stored(PictorialApex);
    const Outline outline = PictorialOutline();
    const double tangentSlope = outline.slope;

    front.Path(OutlinePen, {S, BaseLeft, BaseRight, S});
    front.Path(OutlinePen, {ProfileS, ProfileBaseLeft, ProfileBaseRight, ProfileS});
    plan.Circle(OutlinePen, plan.Stored(S), BaseRadius);
    picture.Line(OutlinePen, outline.right, apex);
    picture.Line(OutlinePen, outline.left, apex);
    Select(OutlinePen);
    picture.Arc(centre, PictorialAxisX, PictorialAxisY, -tangentSlope, tangentSlope, FirstToFirst);
    Select(HiddenPen);
    picture.Arc(centre, PictorialAxisX, PictorialAxisY, -tangentSlope, tangentSlope, SecondToSecond);
    plan.Line(CentrePen, Pt{20, 410}, Pt{240, 410});
    plan.Line(CentrePen, Pt{130, 300}, Pt{130, 520});
    front.Line(CentrePen, Pt{130, 50}, Pt{130, 280});
    front.Line(CentrePen, Pt{370, 50}, Pt{370, 280});
    plan.Dot(S, DarkBlue);
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic,
                 {{apex, 5, -17, "S"},
                  {front.Stored(S), 5, -17, "S''"},
                  {plan.Stored(S), 5, 3, "S'"},
                  {front.Stored(ProfileS), 5, -17, "S'''"}});
    Text2_17Page8();
}

void ConeGenerators() {
    using namespace FirstConeScene;
    plan.Dot(S, White);
    for (int j = 0; j < 12; ++j) plan.Line(OutlinePen, Pt{P[S].x + BaseCos(j), P[S].y + BaseSin(j)}, plan.Stored(S));
    for (int j = 1; j <= 5; ++j) {
        front.Line(OutlinePen, Pt{P[S].x + BaseCos(j), BaseZ}, front.Stored(S));
        front.Line(OutlinePen, Pt{P[ProfileS].x + BaseCos(j), BaseZ}, front.Stored(ProfileS));
    }
    const Pt centre = picture.Stored(PictorialCentre), apex = picture.Stored(PictorialApex);
    for (int m = 0; m <= 10; ++m) {
        if (m == 6) continue;
        const double t = 0.105 + m * Pi / 6;
        const Pt onBase = {centre.x + PictorialAxisX * std::cos(t), centre.y + PictorialAxisY * std::sin(t)};
        picture.Line(m <= 5 ? OutlinePen : HiddenPen, onBase, apex);
    }
    // The points 1 to 4 of the base: in the top view, in the front view and
    // in the profile view, carried across at 45 degrees.
    Pt top[4], onFront[4], onProfile[4];
    for (int j = 0; j < 4; ++j) {
        top[j] = {P[S].x + BaseCos(j), P[S].y + BaseSin(j)};
        onFront[j] = {top[j].x, BaseZ};
        onProfile[j] = {P[ProfileS].x + top[j].y - P[S].y, BaseZ};
    }
    for (int j = 0; j < 4; ++j) {
        plan.Line(ThickLinkPen, top[j], onFront[j]);
        plan.Path(ThickLinkPen, {top[j], {onProfile[j].x, top[j].y}, onProfile[j]});
    }
    for (int j = 0; j < 4; ++j) plan.Dots(OpenDotPen, OpenDotBrush, {top[j], onFront[j], onProfile[j]});
    plan.Line(ConstantPen, Pt{380, 420}, Pt{260, 300});
    plan.Rectangle(ThinPen(White), ColorBrush(White), Pt{135, 414}, Pt{153, 429});
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic, {{S, 5, 3, "S'"}});
    plan.Labels(16, Times, Regular,
                {{top[0], 3, 3, "1'"},
                 {Pt{230, BaseZ}, 2, -18, "1''"},
                 {Pt{370, BaseZ}, 4, -18, "1'''"},
                 {top[1], -9, 6, "2'"},
                 {onFront[1], -16, 2, "2''"},
                 {Pt{320, BaseZ}, 5, 2, "2'''"},
                 {top[2], -16, -3, "3'"},
                 {Pt{180, BaseZ}, -16, 2, "3''"},
                 {onProfile[2], 5, 2, "3'''"},
                 {top[3], -14, -17, "4'"},
                 {Pt{130, BaseZ}, 5, -17, "4''"},
                 {Pt{270, BaseZ}, -14, -18, "4'''"}});
}

void ConeParallels() {
    using namespace FirstConeScene;
    // The parallels 5 and 6, at the levels 220 and 170, their radii in
    // proportion to their depth below the apex.
    const double r5 = 100.0 * 160 / 210, r6 = 100.0 * 110 / 210;
    front.Line(OutlinePen, Pt{130 - r5, 220}, Pt{130 + r5, 220});
    front.Line(OutlinePen, Pt{130 - r6, 170}, Pt{130 + r6, 170});
    front.Line(OutlinePen, Pt{370 - r5, 220}, Pt{370 + r5, 220});
    front.Line(OutlinePen, Pt{370 - r6, 170}, Pt{370 + r6, 170});
    plan.Circle(OutlinePen, plan.Stored(S), r5);
    plan.Circle(OutlinePen, plan.Stored(S), r6);
    // The pictorial parallels: the base scaled about the apex, their near
    // halves first, then their far halves.
    const Pt centre = picture.Stored(PictorialCentre), apex = picture.Stored(PictorialApex);
    const double tangentSlope = PictorialOutline().slope;
    for (ArcEnds which : {FirstToFirst, SecondToSecond}) {
        for (double s : {0.75, 0.52}) {
            Select(which == FirstToFirst ? OutlinePen : HiddenPen);
            picture.Arc({centre.x, s * centre.y + (1 - s) * apex.y}, s * PictorialAxisX, s * PictorialAxisY,
                        -tangentSlope, tangentSlope, which);
        }
    }
    for (const auto& p : {std::pair{r5, 220.0}, {r6, 170.0}}) {
        plan.Line(ProjectingPen, Pt{130 - p.first, p.second}, Pt{130 - p.first, 410});
        plan.Line(ProjectingPen, Pt{130 + p.first, p.second}, Pt{370 - p.first, p.second});
    }
    plan.Dots(OpenDotPen, OpenDotBrush,
              {{130 - r5, 220}, {130 - r6, 170}, {130 - r5, 410}, {130 - r6, 410}, {370, 220}, {370, 170}});
    plan.Labels(16, Times, Regular,
                {{Pt{130 - r5, 220}, -17, -10, "5''"},
                 {Pt{130 - r5, 410}, 5, 2, "5'"},
                 {Pt{370, 220}, 4, 2, "5'''"},
                 {Pt{130 - r6, 170}, -17, -10, "6''"},
                 {Pt{130 - r6, 410}, 6, 2, "6'"},
                 {Pt{370, 170}, 4, 2, "6'''"}});
}

// ------------------------------------------------------------ second cone
namespace {

void SecondCone(double labelDx, double labelDy) {
    using namespace SecondConeScene;
    Construct();
    ClearScreen();
    front.Path(OutlinePen, {front.Stored(S), Pt{70, BaseZ}, Pt{310, BaseZ}, front.Stored(S)});
    plan.Circle(OutlinePen, plan.Stored(S), BaseRadius);
    plan.Line(CentrePen, Pt{60, 410}, Pt{320, 410});
    plan.Line(CentrePen, Pt{190, 280}, Pt{190, 540});
    front.Line(CentrePen, Pt{190, 10}, Pt{190, 270});
    plan.Dot(S, DarkBlue);
    front.Dot(A, Red);
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, {{A, labelDx, labelDy, "A''"}, {S, 5, -12, "S''"}});
    plan.Labels(19, Times, Italic, {{S, 5, 3, "S'"}});
    Text2_17Page8();
    Text2_17Page9();
}

// A'' linked to A' in front of S', and the red marks of A'' and both A'.
void MarkA() {
    using namespace SecondConeScene;
    TwoViewLink(ThickLinkPen, front, plan, A);
    front.Dot(A, Red);
    plan.Dots(PointPen, PointBrush, {A, ABehind});
}

}  // namespace

void SecondConeForGenerator() { SecondCone(5, -8); }

void GeneratorThroughAInFrontOfCone() {
    using namespace SecondConeScene;
    front.Line(OutlinePen, S, Foot);
    front.Dot(A, Red);
}

void GeneratorThroughAInPlanOfCone() {
    using namespace SecondConeScene;
    TwoViewLink(ThickLinkPen, front, plan, Foot);
    plan.Line(OutlinePen, Foot, S);
    plan.Line(OutlinePen, FootBehind, S);
    front.Dots(OpenDotPen, OpenDotBrush, {Foot});
    plan.Dots(OpenDotPen, OpenDotBrush, {Foot, FootBehind});
    plan.LabelBar(FootBehind, -16, -5, -12);
    front.Labels(16, Times, Regular, {{Foot, -13, -18, "1''"}});
    plan.Labels(16, Times, Regular, {{FootBehind, -15, -11, "1'"}, {Foot, -14, 3, "1'"}});
}

void PlansOfAByGenerator() {
    using namespace SecondConeScene;
    MarkA();
    plan.LabelBar(ABehind, 10, 23, -11);
    plan.Labels(19, Times, Italic, {{ABehind, 10, -11, "A'"}, {A, 4, -4, "A'"}});
}

void SecondConeForParallel() { SecondCone(-3, -21); }

void ParallelThroughAInFrontOfCone() {
    using namespace SecondConeScene;
    front.Line(OutlinePen, front.Stored(ParallelEnd), Pt{P[S].x + ParallelRadius(), P[A].z});
    front.Dot(A, Red);
}

void ParallelThroughAInPlanOfCone() {
    using namespace SecondConeScene;
    TwoViewLink(ThickLinkPen, front, plan, ParallelEnd);
    plan.Circle(OutlinePen, plan.Stored(S), ParallelRadius());
    front.Dots(OpenDotPen, OpenDotBrush, {ParallelEnd});
    plan.Dots({ParallelEnd});
    front.Labels(16, Times, Regular, {{ParallelEnd, -17, -12, "1''"}});
    plan.Labels(16, Times, Regular, {{ParallelEnd, 6, 2, "1'"}});
}

void PlansOfAByParallel() {
    using namespace SecondConeScene;
    MarkA();
    plan.LabelBar(ABehind, 7, 20, 0);
    plan.Labels(19, Times, Italic, {{ABehind, 7, 0, "A'"}, {A, 7, -17, "A'"}});
}

}  // namespace sphere_cylinder_cone
