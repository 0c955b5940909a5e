// Illustration 2.17, the cone.  A right circular cone in three views beside
// a pictorial view, twelve generators and two parallels; the top view of a
// point A of a second cone found through its generator and through its
// parallel.
#include "chapters/ch02/illustration2_17.h"

#include <cmath>
#include <iterator>

namespace sphere_cylinder_cone {

namespace {

// The centre lines of a cone standing on its base, CentreLineBeyond past
// the cone: across its base's circle in the top view and along its axis in
// the front view.
constexpr double CentreLineBeyond = 10;
void ConeCentreLines(const View& plan, const View& front, Pt3 apex, double radius, double baseZ) {
    const double reach = radius + CentreLineBeyond;
    plan.Line(CentrePen, Pt{apex.x - reach, apex.y}, Pt{apex.x + reach, apex.y});
    plan.Line(CentrePen, Pt{apex.x, apex.y - reach}, Pt{apex.x, apex.y + reach});
    front.Line(CentrePen, Pt{apex.x, apex.z - CentreLineBeyond}, Pt{apex.x, baseZ + CentreLineBeyond});
}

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

// The base's twelve points, and the offsets from its centre of its point j
// twelfths of a turn clockwise from its rightmost point.
constexpr int GeneratorCount = 12;
double BaseCos(int j) { return BaseRadius * std::cos(-j * Radians(30)); }
double BaseSin(int j) { return BaseRadius * std::sin(-j * Radians(30)); }
// The pictorial generators start this angle past the base's rightmost
// point and are drawn but for the one hidden behind the apex.
constexpr double PictorialGeneratorStart = 0.105;
constexpr int PictorialHiddenGenerator = 6, PictorialLastGenerator = 10;
// The 45-degree line that carries a depth from the top view to the profile
// view, through the corner of S' 's level and the profile's axis, reaching
// ConstantLineBeyond past the corner and the base's radius and as much
// again before it.
constexpr double ConstantLineBeyond = 10;
// The white box that takes back S' 's name, at its offsets from S'.
constexpr Pt SNameWipeFrom{5, 4}, SNameWipeTo{23, 19};
// The parallels 5 and 6 at their levels in the front and profile views;
// the pictorial view shows them as the base scaled about the apex by the
// figure's shares, near the shares of their radii.
struct Parallel {
    double z, pictorialShare;
};
constexpr Parallel Parallels[] = {{220, 0.75}, {170, 0.52}};
// A parallel's radius, in proportion to its depth below the apex.
double ParallelRadius(const Parallel& p) { return BaseRadius * (p.z - P[S].z) / (BaseZ - P[S].z); }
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
    ConeCentreLines(plan, front, P[S], BaseRadius, BaseZ);
    front.Line(CentrePen, Pt{P[ProfileS].x, P[ProfileS].z - CentreLineBeyond},
               Pt{P[ProfileS].x, BaseZ + CentreLineBeyond});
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
    for (int j = 0; j < GeneratorCount; ++j)
        plan.Line(OutlinePen, Pt{P[S].x + BaseCos(j), P[S].y + BaseSin(j)}, plan.Stored(S));
    for (int j = 1; j <= 5; ++j) {
        front.Line(OutlinePen, Pt{P[S].x + BaseCos(j), BaseZ}, front.Stored(S));
        front.Line(OutlinePen, Pt{P[ProfileS].x + BaseCos(j), BaseZ}, front.Stored(ProfileS));
    }
    const Pt centre = picture.Stored(PictorialCentre), apex = picture.Stored(PictorialApex);
    for (int m = 0; m <= PictorialLastGenerator; ++m) {
        if (m == PictorialHiddenGenerator) continue;
        const double t = PictorialGeneratorStart + m * Pi / 6;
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
    const Pt corner{P[ProfileS].x, P[S].y}, beyond{ConstantLineBeyond, ConstantLineBeyond},
        before{BaseRadius + ConstantLineBeyond, BaseRadius + ConstantLineBeyond};
    plan.Line(ConstantPen, corner + beyond, corner - before);
    const Pt s1 = plan.Stored(S);
    plan.Rectangle(ThinPen(White), ColorBrush(White), s1 + SNameWipeFrom, s1 + SNameWipeTo);
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic, {{S, 5, 3, "S'"}});
    plan.Labels(16, Times, Regular,
                {{top[0], 3, 3, "1'"},
                 {onFront[0], 2, -18, "1''"},
                 {onProfile[0], 4, -18, "1'''"},
                 {top[1], -9, 6, "2'"},
                 {onFront[1], -16, 2, "2''"},
                 {onProfile[1], 5, 2, "2'''"},
                 {top[2], -16, -3, "3'"},
                 {onFront[2], -16, 2, "3''"},
                 {onProfile[2], 5, 2, "3'''"},
                 {top[3], -14, -17, "4'"},
                 {onFront[3], 5, -17, "4''"},
                 {onProfile[3], -14, -18, "4'''"}});
}

void ConeParallels() {
    using namespace FirstConeScene;
    // Each parallel's left end in the front view, its plan on the top
    // view's centre line, its profile on the profile's axis.
    constexpr std::size_t Count = std::size(Parallels);
    Pt left[Count], planEnd[Count], profile[Count];
    for (std::size_t k = 0; k < Count; ++k) {
        const double r = ParallelRadius(Parallels[k]), z = Parallels[k].z;
        left[k] = {P[S].x - r, z};
        planEnd[k] = {P[S].x - r, P[S].y};
        profile[k] = {P[ProfileS].x, z};
    }
    for (const Parallel& p : Parallels) {
        const double r = ParallelRadius(p);
        front.Line(OutlinePen, Pt{P[S].x - r, p.z}, Pt{P[S].x + r, p.z});
    }
    for (const Parallel& p : Parallels) {
        const double r = ParallelRadius(p);
        front.Line(OutlinePen, Pt{P[ProfileS].x - r, p.z}, Pt{P[ProfileS].x + r, p.z});
    }
    for (const Parallel& p : Parallels) plan.Circle(OutlinePen, plan.Stored(S), ParallelRadius(p));
    // The pictorial parallels: the base scaled about the apex, their near
    // halves first, then their far halves.
    const Pt centre = picture.Stored(PictorialCentre), apex = picture.Stored(PictorialApex);
    const double tangentSlope = PictorialOutline().slope;
    for (ArcEnds which : {FirstToFirst, SecondToSecond}) {
        for (const Parallel& p : Parallels) {
            const double s = p.pictorialShare;
            Select(which == FirstToFirst ? OutlinePen : HiddenPen);
            picture.Arc({centre.x, s * centre.y + (1 - s) * apex.y}, s * PictorialAxisX, s * PictorialAxisY,
                        -tangentSlope, tangentSlope, which);
        }
    }
    for (const Parallel& p : Parallels) {
        const double r = ParallelRadius(p);
        plan.Line(ProjectingPen, Pt{P[S].x - r, p.z}, Pt{P[S].x - r, P[S].y});
        plan.Line(ProjectingPen, Pt{P[S].x + r, p.z}, Pt{P[ProfileS].x - r, p.z});
    }
    plan.Dots(OpenDotPen, OpenDotBrush, {left[0], left[1], planEnd[0], planEnd[1], profile[0], profile[1]});
    plan.Labels(16, Times, Regular,
                {{left[0], -17, -10, "5''"},
                 {planEnd[0], 5, 2, "5'"},
                 {profile[0], 4, 2, "5'''"},
                 {left[1], -17, -10, "6''"},
                 {planEnd[1], 6, 2, "6'"},
                 {profile[1], 4, 2, "6'''"}});
}

// ------------------------------------------------------------ second cone
namespace {

void SecondCone(double labelDx, double labelDy) {
    using namespace SecondConeScene;
    Construct();
    ClearScreen();
    front.Path(OutlinePen,
               {front.Stored(S), Pt{P[S].x - BaseRadius, BaseZ}, Pt{P[S].x + BaseRadius, BaseZ}, front.Stored(S)});
    plan.Circle(OutlinePen, plan.Stored(S), BaseRadius);
    ConeCentreLines(plan, front, P[S], BaseRadius, BaseZ);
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
