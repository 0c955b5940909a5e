// Illustration 1.3, Monge's drawing by unfolding the planes: a point A in
// the coordinate trihedral with its three projections, the cut along Y, the
// two turning planes, link lines and Monge's line; then a scaled
// three-plane drawing of the segment AB with A (20, 40, 60) and
// B (80, 70, -20), its hidden part dashed.  22 steps, in design units.
#include <cmath>
#include <iterator>

#include "chapters/ch01/frame.h"
#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

PointTable<unfolded_trihedral::UnfoldingScene::PointCount> unfolded_trihedral::UnfoldingScene::P;
PointTable<unfolded_trihedral::SegmentScene::PointCount> unfolded_trihedral::SegmentScene::P;

namespace {

using unfolded_trihedral::Frame::MongeTick;
using unfolded_trihedral::Frame::Origin;
using unfolded_trihedral::Frame::PlaneSide;

// ------------------------------------------------------------------ givens
// A in the trihedral: its coordinates as design lengths, x along X, depth y
// along Y, height z along Z.
constexpr Pt3 AInTrihedral{140, 110, 170};
// The oblique picture lays a depth off along Y at 45 degrees, shortened to
// half.
const double Recede = 0.5 * std::cos(Radians(45));
// The ends of the segment of the scaled drawing in coordinate units, ten of
// them to a tick.
constexpr Pt3 ACoordinates{20, 40, 60}, BCoordinates{80, 70, -20};
constexpr double CoordinateUnit = MongeTick / 10;

// ------------------------------------------------------------ construction
// Both scenes' tables from the givens: the unfolding's A and the end of Y,
// the segment's ends and C, where AB pierces the horizontal plane.
void Construct() {
    namespace U = unfolded_trihedral::UnfoldingScene;
    namespace S = unfolded_trihedral::SegmentScene;
    U::P[U::A] = AInTrihedral;
    U::P[U::YAxisEnd] = {0, PlaneSide, 0};
    S::P[S::A] = CoordinateUnit * ACoordinates;
    S::P[S::B] = CoordinateUnit * BCoordinates;
    S::P[S::C] = PointAtZ(S::P[S::A], S::P[S::B], 0);
}

// Free design points: the frame, the link lines, the labels.
const View v(DesignUnits);

// The pens that paint a line or a dot over in white, clearing what a plane
// turning away leaves behind: a thick line of the trihedral and a thin one
// (a link, a dot's edge).
constexpr Pen ThickEraser = ThickPen(White), ThinEraser = ThinPen(White);

// The pens by role: the axes and the segment AB, its hidden part, the
// planes' edges and the points' rims, the cut along Y and the ticks, the
// link lines, a link while its plane turns, the leader of Monge's line.
constexpr Pen AxisPen = ThickPen(Blue), SegmentPen = AxisPen, HiddenPen = DashedPen(Blue);
constexpr Pen EdgePen = ThinPen(Blue), RimPen = EdgePen;
// The trihedral's edges drawn again once the projecting lines are wiped.
constexpr Pen KeptAxisPen = ThickPen(DarkBlue);
constexpr Pen CutPen = ThickPen(Red), TickPen = CutPen;
// The right-angle signs at the links' corners, in black.
constexpr Pen SignPen = ThinPen(Black);
constexpr Brush SignBrush = ColorBrush(Black);
constexpr Pen LinkPen = ThickPen(Green), TurningLinkPen = ThinPen(Green), LeaderPen = ThinPen(Red);

// A name beside a point: its design offset from the point, its text; and
// the label it gives at a point.
struct NameBeside {
    Pt offset;
    const char* text;
};
constexpr FreeLabel At(Pt p, const NameBeside& name) { return {p, name.offset.x, name.offset.y, name.text}; }

// The trihedral seen two ways: the oblique picture, in which a point of
// the unfolding, its feet on the planes and on Y stand (Seen), and Monge's
// drawing the planes turn into (Unfolded), on which the scaled drawing's
// points stand too.
constexpr TrihedralPictures Trihedral{Origin};
Pt Seen(Pt3 p) { return Trihedral.Oblique(p, Recede); }
Pt Seen(int i) { return Seen(unfolded_trihedral::UnfoldingScene::P[i]); }
Pt FootSeen(int i, Projection onto) { return Seen(FootOnPlane(unfolded_trihedral::UnfoldingScene::P[i], onto)); }
Pt OnYAxisSeen(int i) { return Seen(Pt3{0, unfolded_trihedral::UnfoldingScene::P[i].y, 0}); }
Pt Unfolded(int i, Projection seen) { return Trihedral.Of(unfolded_trihedral::UnfoldingScene::P[i], seen); }
Pt Drawn(int i, Projection seen) { return Trihedral.Of(unfolded_trihedral::SegmentScene::P[i], seen); }
// Where an upright link through a point of Monge's drawing meets X, and
// where a level one meets Z.
Pt PlumbOnXAxis(Pt p) { return {p.x, Origin.y}; }
Pt LevelOnZAxis(Pt p) { return {Origin.x, p.y}; }

// The unfolding's A with its projections and the corners of their links
// on the axes, in the oblique picture, and the ends of the axes there.
namespace unfolding {
using namespace unfolded_trihedral::UnfoldingScene;
Pt ASeen() { return Seen(A); }
Pt APlanSeen() { return FootSeen(A, Projection::Plan); }
Pt AFrontSeen() { return FootSeen(A, Projection::Front); }
Pt AProfileSeen() { return FootSeen(A, Projection::Profile); }
Pt AOnY() { return OnYAxisSeen(A); }
Pt AOnX() { return PlumbOnXAxis(AFrontSeen()); }
Pt AOnZ() { return LevelOnZAxis(AFrontSeen()); }
Pt YEnd() { return Seen(YAxisEnd); }
double ADepth() { return P[A].y; }

// The names of A's projections and of the ends of Y: each projection's
// name stands at one offset from it in the trihedral and on Monge's
// drawing, with its three coordinates there and its two after the turn.
constexpr Pt APlanNameOffset{5, 5}, AFrontNameOffset{5, -28}, AProfileNameOffset{13, -15};
constexpr NameBeside APlanInTrihedral{APlanNameOffset, "A' (x, y, 0)"},
    AFrontInTrihedral{AFrontNameOffset, "A'' (x, 0, z)"}, AProfileInTrihedral{AProfileNameOffset, "A''' (0, y, z)"};
constexpr NameBeside APlanUnfolded{APlanNameOffset, "A' (x, y)"}, AFrontUnfolded{AFrontNameOffset, "A'' (x, z)"},
    AProfileUnfolded{AProfileNameOffset, "A''' (y, z)"};
constexpr NameBeside YTurnedDown{{-22, -23}, "Y"}, YTurnedRight{{-20, -23}, "Y"};

// The three plane letters П with their subscripts at design offsets from a
// corner of their planes: П2 inside its far corner; П1 and П3 at rest
// beside their corners in the trihedral, and turned inside their corners
// on Monge's drawing.
struct PlaneLetterPlace {
    double lx, ly;  // the letter's offset
    double sx, sy;  // its subscript's
    const char* sub;
};
constexpr PlaneLetterPlace FrontalPlaneLetter{7, 4, 24, 16, "2"};
constexpr PlaneLetterPlace HorizontalLetterAtRest{-5, 4, 11, 16, "1"}, ProfileLetterAtRest{6, -26, 23, -14, "3"};
constexpr PlaneLetterPlace HorizontalLetterTurned{7, -30, 23, -18, "1"}, ProfileLetterTurned{-31, 4, -14, 16, "3"};
struct PlaneName {
    Pt corner;
    PlaneLetterPlace place;
};
void PlaneLetters(const PlaneName* names, int n) {
    LabelFont(25, Times, Regular);
    for (int i = 0; i < n; ++i) v.Label(names[i].corner, names[i].place.lx, names[i].place.ly, "П");
    ReleaseFont();
    LabelFont(18, Times, Regular);
    for (int i = 0; i < n; ++i) v.Label(names[i].corner, names[i].place.sx, names[i].place.sy, names[i].place.sub);
    ReleaseFont();
}

// The path a turning plane's far edge follows in the oblique picture: an
// ellipse about the origin, its radii shares of the plane's side, its axis
// turned by an angle; a plane turns by equal steps of its angle along it.
constexpr double TurnPathWide = 1.07, TurnPathNarrow = 0.33;
constexpr double TurnAngleStep = 0.015 * Pi;
// A frame of the turn is shown for TurnFrameMs.
constexpr int TurnFrameMs = 8;
struct TurnPath {
    double tilt;      // the ellipse's axis
    double from, to;  // the angles of the plane at rest and turned
};
constexpr TurnPath HorizontalTurn{7.894, -1.2, 0.376};
constexpr TurnPath ProfileTurn{0.127, Pi / 3 + 0.126, -0.375};
// The far corner of a turning plane at an angle of its path, and the point
// its side through Y carries at A's depth.
Pt TurningEdge(const TurnPath& path, double angle) {
    return EllipsePointPair(Origin, TurnPathWide * PlaneSide, TurnPathNarrow * PlaneSide, path.tilt, angle).a;
}
Pt CarriedPoint(Pt edge) {
    return {Origin.x + (edge.x - Origin.x) * ADepth() / PlaneSide,
            Origin.y + (edge.y - Origin.y) * ADepth() / PlaneSide};
}

// The turn of the horizontal plane about the X axis.
void TurnHorizontalPlane() {
    const double ox = Origin.x, oy = Origin.y, r = PlaneSide;
    const Pt aOnX = AOnX(), yEnd = YEnd();
    for (double angle = HorizontalTurn.from; angle <= HorizontalTurn.to; angle = angle + TurnAngleStep) {
        const Pt p = TurningEdge(HorizontalTurn, angle), carried = CarriedPoint(p);
        const Pt m{carried.x - AInTrihedral.x, carried.y};
        v.Line(CutPen, Origin, p);
        v.Line(CutPen, Origin, yEnd);
        v.Dots(RimPen, ColorBrush(Blue), {m}, 3);
        v.Line(EdgePen, p, Pt{p.x - r, p.y});
        v.Line(EdgePen, Pt{p.x - r, p.y}, Pt{ox - r, oy});
        v.Line(TurningLinkPen, m, carried);
        v.Line(TurningLinkPen, m, aOnX);
        Sleep(TurnFrameMs);
        v.Line(ThickEraser, Origin, p);
        v.Dots(ThinEraser, ColorBrush(White), {m}, 3);
        v.Line(ThinEraser, p, Pt{p.x - r, p.y});
        v.Line(ThinEraser, Pt{p.x - r, p.y}, Pt{ox - r, oy});
        v.Line(ThinEraser, m, carried);
        v.Line(ThinEraser, m, aOnX);
    }
    v.Line(CutPen, Origin, Pt{ox, oy + r});
    v.Line(EdgePen, Pt{ox - r, oy}, Pt{ox - r, oy + r});
    v.Line(EdgePen, Pt{ox - r, oy + r}, Pt{ox, oy + r});
    const Pt a1 = Unfolded(A, Projection::Plan);
    v.Line(LinkPen, a1, aOnX);
    v.Line(LinkPen, a1, Pt{ox, a1.y});
    v.Dots(RimPen, ColorBrush(Blue), {a1});
}

// The turn of the profile plane about the Z axis.
void TurnProfilePlane() {
    const double ox = Origin.x, oy = Origin.y, r = PlaneSide;
    const Pt aOnZ = AOnZ();
    for (double angle = ProfileTurn.from; angle >= ProfileTurn.to; angle = angle - TurnAngleStep) {
        const Pt p = TurningEdge(ProfileTurn, angle), carried = CarriedPoint(p);
        const Pt n{carried.x, carried.y - AInTrihedral.z};
        v.Line(CutPen, Origin, p);
        v.Dots(RimPen, ColorBrush(Blue), {n}, 3);
        v.Line(EdgePen, p, Pt{p.x, p.y - r});
        v.Line(EdgePen, Pt{p.x, p.y - r}, Pt{ox, oy - r});
        v.Line(TurningLinkPen, carried, n);
        v.Line(TurningLinkPen, n, aOnZ);
        Sleep(TurnFrameMs);
        v.Line(ThinEraser, p, Pt{p.x, p.y - r});
        v.Line(ThinEraser, Pt{p.x, p.y - r}, Pt{ox, oy - r});
        v.Line(ThinEraser, carried, n);
        v.Line(ThinEraser, n, aOnZ);
        v.Dots(ThinEraser, ColorBrush(White), {n}, 3);
        v.Line(ThickEraser, Origin, p);
    }
    v.Line(CutPen, Origin, Pt{ox + r, oy});
    const Pt a3 = Unfolded(A, Projection::Profile);
    v.Line(LinkPen, a3, aOnZ);
    v.Line(LinkPen, a3, Pt{a3.x, oy});
    v.Dots(RimPen, ColorBrush(Blue), {a3});
    v.Line(EdgePen, Pt{ox + r, oy}, Pt{ox + r, oy - r});
    v.Line(EdgePen, Pt{ox + r, oy - r}, Pt{ox, oy - r});
}

// The scaled ticks and arrows of the three-plane drawing: a tick
// of ten coordinate units is MongeTick design units, nine of them within
// the plane side.  Each half axis runs from the origin along one of the
// directions; its arrowhead's wings stand ArrowLength back from its end,
// ArrowWingBefore across to one side and ArrowWingAfter to the other, and
// its ticks reach TickHalf across it.
constexpr Pt HalfAxisDirections[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
constexpr double ArrowLength = 12, ArrowWingBefore = 3, ArrowWingAfter = 2;
constexpr double TickHalf = 5;
constexpr int TicksOnHalfAxis = 9;
// The direction across a half axis, on the side of larger x or y.
Pt Across(Pt direction) { return {std::abs(direction.y), std::abs(direction.x)}; }
void ScaledAxes() {
    const double R = PlaneSide, ox = Origin.x, oy = Origin.y;
    v.Line(AxisPen, Pt{ox - R, oy}, Pt{ox + R, oy});
    v.Line(AxisPen, Pt{ox, oy - R}, Pt{ox, oy + R});
    v.Path(EdgePen, {Pt{ox + R, oy}, Pt{ox + R, oy - R}, Pt{ox - R, oy - R}, Pt{ox - R, oy + R}, Pt{ox, oy + R}});
    for (const Pt d : HalfAxisDirections) {
        const Pt tip = Origin + R * d, back = tip - ArrowLength * d, across = Across(d);
        v.Path(EdgePen, {back - ArrowWingBefore * across, tip, back + ArrowWingAfter * across});
    }
    for (int k = 1; k <= TicksOnHalfAxis; ++k)
        for (const Pt d : HalfAxisDirections) {
            const Pt tick = Origin + k * MongeTick * d, across = Across(d);
            v.Line(TickPen, tick - TickHalf * across, tick + TickHalf * across);
        }
}

// The white boxes that take names back before a step writes the picture
// on: each box's sides at design offsets from the point its name stands
// at.  A's name in the trihedral; the letters П1 and П3 with their
// subscripts (reaching a few units past the subscript, whose digit is
// wider than its place on 5:4 screens) and the name Y at the end of Y;
// the names of A', A''' with their coordinates in the trihedral (A''s
// box two units lower than its cell, over the descenders of its letters
// and brackets); the names of A', A'' and A''' on Monge's drawing.
struct Wipe {
    double left, top, right, bottom;
};
constexpr Wipe ANameWipe{-10, -25, 100, 5};
constexpr Wipe PlaneLetter1Wipe{-6, 4, 22, 34}, PlaneLetter3Wipe{4, -26, 36, 4}, YNameWipe{2, 4, 19, 34};
constexpr Wipe APlanNameWipe{3, 5, 92, 29}, AProfileNameWipe{-5, -15, 108, 10};
constexpr Wipe UnfoldedPlanNameWipe{2, 5, 94, 32}, UnfoldedFrontNameWipe{2, -28, 94, -1},
    UnfoldedProfileNameWipe{10, -15, 108, 13};
void WipeAbout(Pt p, const Wipe& w) { WhiteRect(p.x + w.left, p.y + w.top, p.x + w.right, p.y + w.bottom); }

// The trihedral's edges in the oblique picture, the Y axis to its end.
void TrihedralAxes(Pen pen) {
    const Pt yEnd = YEnd();
    v.Line(pen, Pt{Origin.x - PlaneSide, Origin.y}, Origin);
    v.Line(pen, Origin, Pt{Origin.x, Origin.y - PlaneSide});
    v.Line(pen, Origin, yEnd);
}

void PointInTrihedral() {
    SetCaption("   1.3  Эпюр  Монжа");
    Construct();
    const double ox = Origin.x, oy = Origin.y, r = PlaneSide;
    const Pt e = YEnd(), a = ASeen();
    TrihedralAxes(AxisPen);
    v.Path(EdgePen, {e, Pt{e.x, e.y - r}, Pt{ox, oy - r}, Pt{ox - r, oy - r}, Pt{ox - r, oy}, Pt{e.x - r, e.y}, e});
    v.Dots(RimPen, ColorBrush(Blue), {a});
    SelectTextColour(BlackText);
    v.Labels(23, Times, Italic,
             {{Origin, -23, -23, "O"},
              {Pt{ox - r, oy}, 7, -23, "X"},
              {Pt{ox, oy - r}, -20, 3, "Z"},
              {e, 4, 4, "Y"},
              {a, 10, -25, "A (x, y, z)"}});
    const PlaneName names[3] = {{{ox - r, oy - r}, FrontalPlaneLetter},
                                {{e.x, e.y - r}, ProfileLetterAtRest},
                                {{e.x - r, e.y}, HorizontalLetterAtRest}};
    PlaneLetters(names, 3);
    Text1_3Page1();
}

// The projecting lines from A to its three projections.
void ProjectingLinesOfA(Pen pen) {
    const Pt a = ASeen();
    v.Line(pen, a, AFrontSeen());
    v.Line(pen, a, APlanSeen());
    v.Line(pen, a, AProfileSeen());
}

void ThreeProjectionsOfA() {
    const Pt a1 = APlanSeen(), a2 = AFrontSeen(), a3 = AProfileSeen();
    v.Dots(RimPen, ColorBrush(Blue), {a2, a3, a1});
    ProjectingLinesOfA(EdgePen);
    v.Labels(23, Times, Italic, {At(a2, AFrontInTrihedral), At(a3, AProfileInTrihedral), At(a1, APlanInTrihedral)});
    Text1_3Page2();
}

void CoordinatePolylines() {
    const Pt a1 = APlanSeen(), a2 = AFrontSeen(), a3 = AProfileSeen(), onY = AOnY(), onZ = AOnZ(), onX = AOnX();
    v.Line(LinkPen, a1, onY);
    v.Line(LinkPen, onY, a3);
    v.Line(LinkPen, a3, onZ);
    v.Line(LinkPen, onZ, a2);
    v.Line(LinkPen, a2, onX);
    v.Line(LinkPen, onX, a1);
    v.Dots(RimPen, ColorBrush(Blue), {a2, a3, a1});
}

void ProjectionsOnly() {
    const Pt a = ASeen();
    WipeAbout(a, ANameWipe);
    ProjectingLinesOfA(ThickEraser);
    v.Dots(RimPen, ColorBrush(Blue), {AFrontSeen(), AProfileSeen(), APlanSeen()});
    TrihedralAxes(KeptAxisPen);
    Text1_3Page3();
}

void CutAlongY() {
    v.Line(CutPen, Origin, YEnd());
    Text1_3Page4();
}

void HorizontalPlaneTurned() {
    const Pt e = YEnd(), a1 = APlanSeen();
    const double r = PlaneSide;
    Text1_3Page5();
    WipeAbout({e.x - r, e.y}, PlaneLetter1Wipe);
    WipeAbout(a1, APlanNameWipe);
    v.Dots(ThinEraser, ColorBrush(White), {a1});
    v.Line(ThickEraser, e, Pt{e.x - r, e.y});
    v.Line(ThickEraser, Pt{e.x - r, e.y}, Pt{Origin.x - r, Origin.y});
    v.Line(ThickEraser, a1, AOnY());
    v.Line(ThickEraser, a1, AOnX());
    TurnHorizontalPlane();
    SelectTextColour(BlackText);
    v.Labels(
        23, Times, Italic,
        {At(Unfolded(A, Projection::Plan), APlanInTrihedral), At(Unfolded(YAxisEnd, Projection::Plan), YTurnedDown)});
    const PlaneName name = {{Origin.x - r, Origin.y + r}, HorizontalLetterTurned};
    PlaneLetters(&name, 1);
}

void ProfilePlaneTurned() {
    const Pt e = YEnd(), a3 = AProfileSeen();
    const double r = PlaneSide;
    Text1_3Page6();
    v.Line(ThickEraser, Origin, e);
    WipeAbout({e.x, e.y - r}, PlaneLetter3Wipe);
    WipeAbout(a3, AProfileNameWipe);
    WipeAbout(e, YNameWipe);
    v.Dots(ThinEraser, ColorBrush(White), {a3});
    v.Line(ThickEraser, e, Pt{e.x, e.y - r});
    v.Line(ThickEraser, Pt{e.x, e.y - r}, Pt{Origin.x, Origin.y - r});
    v.Line(ThickEraser, AOnY(), a3);
    v.Line(ThickEraser, a3, AOnZ());
    TurnProfilePlane();
    SelectTextColour(BlackText);
    v.Labels(23, Times, Italic,
             {At(Unfolded(A, Projection::Profile), AProfileInTrihedral),
              At(Unfolded(YAxisEnd, Projection::Profile), YTurnedRight)});
    const PlaneName name = {{Origin.x + r, Origin.y - r}, ProfileLetterTurned};
    PlaneLetters(&name, 1);
    Text1_3Page7();
}

// A's depth carried from Y under X to Y beside Z: the arc of the turn
// about the origin, from the plan's side to the profile's.
void ArcOfTheDepth(Pen pen) { v.Arc(pen, Origin, ADepth(), UprightSlope, 0, FirstToFirst); }

void ArcsOfTheTurn() {
    const double ox = Origin.x, oy = Origin.y, r = PlaneSide;
    const Pt a1 = Unfolded(A, Projection::Plan), a2 = Unfolded(A, Projection::Front),
             a3 = Unfolded(A, Projection::Profile);
    ArcOfTheDepth(LinkPen);
    Select(SignPen);
    Select(SignBrush);
    v.RightAngleSign(SignOnAxes{PlumbOnXAxis(a2), -1, -1, 12, -5, -5}, 2, NoPen, NoBrush);
    v.RightAngleSign(SignOnAxes{LevelOnZAxis(a2), -1, -1, 12, -5, -6}, 2, NoPen, NoBrush);
    v.RightAngleSign(SignOnAxes{PlumbOnXAxis(a3), 1, -1, 12, 7, -6}, 2, NoPen, NoBrush);
    v.RightAngleSign(SignOnAxes{LevelOnZAxis(a1), -1, 1, 12, -5, 7}, 2, NoPen, NoBrush);
    v.Line(AxisPen, Origin, Pt{ox, oy + r});
    v.Line(AxisPen, Origin, Pt{ox + r, oy});
    // The coordinates named along the axes they are laid off on.
    const Pt xMid{ox - 0.5 * AInTrihedral.x, oy}, zOnZ{ox, oy - 0.6 * AInTrihedral.z};
    v.Labels(21, Times, Italic,
             {{xMid, 0, 0, "x"},
              {xMid, 0, -23, "x"},
              {zOnZ, -15, 0, "z"},
              {zOnZ, 9, 0, "z"},
              {Pt{ox, oy + 0.35 * ADepth()}, -15, 0, "y"},
              {Pt{ox + 0.5 * ADepth(), oy}, 0, -24, "y"}});
}

// Monge's line from the origin at 45 degrees, as long as A's depth on
// either axis; its leader from a share of the way along it, by a knee,
// under its name; the mark of its angle with the axis, an arc about the
// origin with the degree sign beside its number, each at a design offset
// from the origin.
constexpr double MongeLeaderShare = 0.6;
constexpr Pt MongeLeaderKnee{130, 40}, MongeLeaderEnd{252, 40};
constexpr double AngleMarkRadius = 30, DegreeSignRadius = 3;
constexpr Pt DegreeSignAt{58, 10};
constexpr NameBeside MongeLineName{{132, 15}, "прямая Монжа"}, MongeAngleName{{33, 6}, "45"};

void MongeLine() {
    const double y = ADepth();
    const Pt end = Origin + Pt{y, y};
    ArcOfTheDepth(ThickEraser);
    v.Line(AxisPen, Origin, end);
    v.Path(LeaderPen, {Origin + MongeLeaderShare * Pt{y, y}, Origin + MongeLeaderKnee, Origin + MongeLeaderEnd});
    v.Circle(LeaderPen, Origin + DegreeSignAt, DegreeSignRadius);
    v.Arc(LeaderPen, Origin, AngleMarkRadius, 1, 0, FirstToFirst);
    const Pt onMongeLine = Trihedral.OnMongeLine(P[A]);
    v.Line(LinkPen, LevelOnZAxis(Unfolded(A, Projection::Plan)), onMongeLine);
    v.Line(LinkPen, PlumbOnXAxis(Unfolded(A, Projection::Profile)), onMongeLine);
    SelectTextColour(RedText);
    v.Labels(21, Times, Italic, {At(Origin, MongeLineName), At(Origin, MongeAngleName)});
    SelectTextColour(BlackText);
}

void ThreePlaneDrawing() {
    const Pt a1 = Unfolded(A, Projection::Plan), a2 = Unfolded(A, Projection::Front),
             a3 = Unfolded(A, Projection::Profile);
    WipeAbout(a3, UnfoldedProfileNameWipe);
    WipeAbout(a1, UnfoldedPlanNameWipe);
    WipeAbout(a2, UnfoldedFrontNameWipe);
    SelectTextColour(BlackText);
    v.Labels(23, Times, Italic, {At(a3, AProfileUnfolded), At(a1, APlanUnfolded), At(a2, AFrontUnfolded)});
    Text1_3Page10();
}

void ScaledDrawing() {
    const double ox = Origin.x, oy = Origin.y, r = PlaneSide;
    ClearScreen();
    ScaledAxes();
    SelectTextColour(BlackText);
    v.Labels(23, Times, Italic,
             {{Origin, 5, 0, "O"},
              {Pt{ox - r, oy}, 7, -25, "X"},
              {Pt{ox, oy - r}, -20, 3, "Z"},
              At(Pt{ox + r, oy}, YTurnedRight),
              At(Pt{ox, oy + r}, YTurnedDown)});
    const PlaneName names[3] = {{{ox - r, oy - r}, FrontalPlaneLetter},
                                {{ox + r, oy - r}, ProfileLetterTurned},
                                {{ox - r, oy + r}, HorizontalLetterTurned}};
    PlaneLetters(names, 3);
    Text1_3Page11();
}

}  // namespace unfolding

// ------------------------------------------------ the scaled drawing of AB
namespace segment {
using namespace unfolded_trihedral::SegmentScene;

// An end of AB on the scaled drawing with its plan, front and profile, the
// ticks of its coordinates on the axes and its link lines through them.
Pt PlanOf(int i) { return Drawn(i, Projection::Plan); }
Pt FrontOf(int i) { return Drawn(i, Projection::Front); }
Pt ProfileOf(int i) { return Drawn(i, Projection::Profile); }
// A coordinate's tick across X or Z, as long as the scaled axes' ticks.
using unfolding::TickHalf;
void TickAcrossX(double x) { v.Line(TickPen, Pt{x, Origin.y + TickHalf}, Pt{x, Origin.y - TickHalf}); }
void TickAcrossZ(double y) { v.Line(TickPen, Pt{Origin.x - TickHalf, y}, Pt{Origin.x + TickHalf, y}); }

// The labels of the ends by their coordinates, in the views they stand in,
// and of C: each a design offset from its point's view and its text.
constexpr double SegmentLabelHeight = 19;
constexpr NameBeside APlanName{{-23, 7}, "A'(20, 40)"}, AFrontName{{-35, -23}, "A'' (20, 60)"};
constexpr NameBeside AProfileName{{-35, -22}, "A''' (40, 60)"};
constexpr NameBeside BPlanName{{-35, 7}, "B' (80, 70)"}, BFrontName{{5, 3}, "B'' (80, −20)"};
constexpr NameBeside BProfileName{{11, -16}, "B''' (70, −20)"};
constexpr NameBeside CPlanName{{2, 0}, "C'"}, CFrontName{{-14, -22}, "C''"}, CProfileName{{0, -22}, "C'''"};

void PointAByCoordinates() {
    const Pt a2 = FrontOf(A), a1 = PlanOf(A);
    v.Line(LinkPen, a1, a2);
    v.Dots(RimPen, ColorBrush(Blue), {a1, a2});
    TickAcrossX(a1.x);
    v.Labels(SegmentLabelHeight, Times, Italic, {At(a1, APlanName), At(a2, AFrontName)});
}

void PointBByCoordinates() {
    const Pt b2 = FrontOf(B), b1 = PlanOf(B);
    v.Line(LinkPen, b1, b2);
    v.Dots(RimPen, ColorBrush(Blue), {b1, b2});
    TickAcrossX(b1.x);
    v.Labels(SegmentLabelHeight, Times, Italic, {At(b1, BPlanName), At(b2, BFrontName)});
}

void SegmentAB() {
    const Pt a2 = FrontOf(A), b2 = FrontOf(B), a1 = PlanOf(A), b1 = PlanOf(B);
    v.Line(SegmentPen, b1, a1);
    v.Line(SegmentPen, b2, a2);
    Text1_3Page12();
}

// C'' on X: the front of AB below it is hidden by the horizontal plane.
void CrossingC() {
    const Pt a2 = FrontOf(A), b2 = FrontOf(B), c2 = FrontOf(C);
    v.Line(ThickEraser, b2, a2);
    v.Line(SegmentPen, c2, a2);
    v.Line(HiddenPen, c2, b2);
    v.Dots(RimPen, ColorBrush(White), {c2, b2});
    v.Labels(SegmentLabelHeight, Times, Italic, {At(c2, CFrontName)});
    Text1_3Page13();
}

void HiddenPartDashed() {
    const Pt b2 = FrontOf(B), c2 = FrontOf(C), a1 = PlanOf(A), b1 = PlanOf(B), c1 = PlanOf(C);
    v.Line(ThickEraser, b1, a1);
    v.Line(SegmentPen, c1, a1);
    v.Line(HiddenPen, c1, b1);
    v.Line(LinkPen, c2, c1);
    v.Dots(RimPen, ColorBrush(White), {c2, c1, b1});
    v.Labels(SegmentLabelHeight, Times, Italic, {At(c1, CPlanName), At(b2, BFrontName)});
}

void ProfileProjectionsOfAB() {
    const Pt a3 = ProfileOf(A), b3 = ProfileOf(B);
    v.Dots(RimPen, ColorBrush(Blue), {a3});
    v.Dots(RimPen, ColorBrush(White), {b3});
    v.Labels(SegmentLabelHeight, Times, Italic, {At(a3, AProfileName), At(b3, BProfileName)});
}

void ProfileSegment() {
    const Pt a3 = ProfileOf(A), b3 = ProfileOf(B), c3 = ProfileOf(C);
    v.Line(SegmentPen, a3, c3);
    v.Line(HiddenPen, c3, b3);
    v.Dots(RimPen, ColorBrush(White), {b3, c3});
    v.Labels(SegmentLabelHeight, Times, Italic, {At(c3, CProfileName)});
}

// The links of an end, A at the first showing and B at the repeat, from
// its plan across Monge's line to its profile and back to its front, with
// the ticks of its coordinates; B is hidden, its dots open.
void ProfileLinkOfAnEnd() {
    const int i = StepRepeat() == 0 ? A : B;
    const Pt plan = PlanOf(i), front = FrontOf(i), profile = ProfileOf(i);
    v.Path(LinkPen, {plan, LevelOnZAxis(plan), PlumbOnXAxis(profile), profile, front});
    TickAcrossZ(plan.y);
    v.Line(TickPen, Pt{profile.x, Origin.y - TickHalf}, Pt{profile.x, Origin.y + TickHalf});
    TickAcrossZ(front.y);
    v.Dots(RimPen, ColorBrush(i == A ? Blue : White), {profile, plan, front});
}

}  // namespace segment

using namespace unfolding;
using namespace segment;
// clang-format off
const StepRoutine Steps[] = {
    PointInTrihedral, ThreeProjectionsOfA, CoordinatePolylines, ProjectionsOnly, CutAlongY, HorizontalPlaneTurned,
    ProfilePlaneTurned, ArcsOfTheTurn, Text1_3Page8, MongeLine, Text1_3Page9, ThreePlaneDrawing, ScaledDrawing,
    PointAByCoordinates, PointBByCoordinates, SegmentAB, CrossingC, HiddenPartDashed, ProfileProjectionsOfAB,
    ProfileSegment, ProfileLinkOfAnEnd, ProfileLinkOfAnEnd,
};
// clang-format on

}  // namespace

void Illustration1_3() { RunStep(Steps); }

unfolded_trihedral::Findings unfolded_trihedral::Found() { return {APlanSeen(), YEnd()}; }

// ------------------------------------------------------------- text pages

namespace {

constexpr Banded Body21Rule = FixedHeight(21);
constexpr Banded BodyHRule = HeightAbove165(21, 20);

const TextLine Page1Lines[] = {
    {440, 370, "Рассмотрим декартов координатный трёх-"},
    {410, 390, "гранник и точку A (x, y, z)."},
};
const PageDescription Page1 = {.height = Body21Rule,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .title = {550, 340, "Эпюр Монжа", 27, BlackText}};
MORLIN_PAGE("1.3", Page1);

// The page on the lines of connection: its last line names the coordinates
// in italic a word space after its words, the bracket close after them.
// clang-format off
const TextLine Page8Lines[] = {
    {425, 370, "На эпюре Монжа проекции точки согласованы"},
    {410, 390, "линиями связи, перпендикулярными координат-"},
    {410, 410, "ным  осям.  По любым  двум проекциям точки с"},
    {410, 430, "помощью линий  связи  можно  найти третью её"},
    {410, 450, "проекцию и определить положение точки в про-"},
};
const SetLine Page8Coordinates[] = {
    {410, 470, BlackText, {{RunFont::Body, 0, "странстве (т.е. найти числовые значения"},
                           {RunFont::Italic, 5, "x, y, z"},
                           {RunFont::Body, 1, ")."}}},
};
// clang-format on
const PageDescription Page8 = {.height = BodyHRule,
                               .colour = BlackText,
                               .lines = Page8Lines,
                               .shift = ShiftAbove165(-5),
                               .setsTextFontHeight = true,
                               .setLines = Page8Coordinates};
MORLIN_PAGE("1.3", Page8);

// The coordinates taken positive, the reason a word space after them.
const TextLine Page9Lines[] = {
    {435, 490, "Без умаления  общности можно считать,  что"},
    {410, 530, "гранник  мы  выбираем по своему усмотрению."},
};
// clang-format off
const SetLine Page9Positive[] = {
    {410, 510, BlackText, {{RunFont::Italic, 0, "x, y, z > 0,"},
                           {RunFont::Body, 5, "так как декартов координатный трёх-"}}},
};
// clang-format on
const PageDescription Page9 = {.height = BodyHRule,
                               .colour = BlackText,
                               .lines = Page9Lines,
                               .shift = ShiftAbove165(-5),
                               .setsTextFontHeight = true,
                               .setLines = Page9Positive};
MORLIN_PAGE("1.3", Page9);

// The same sentence opening the page on negative coordinates.
const TextLine Page10Lines[] = {
    {445, 370, "Без умаления общности можно считать,  что"},
    {410, 410, "гранник  мы  выбираем по своему усмотрению."},
    {435, 430, "Однако точки с отрицательными координата-"},
    {410, 450, "ми  также  можно  изображать на эпюре."},
};
// clang-format off
const SetLine Page10Positive[] = {
    {410, 390, BlackText, {{RunFont::Body, 0, "x, y, z > 0,"},
                           {RunFont::Body, 5, "так как декартов координатный трёх-"}}},
};
// clang-format on
const PageDescription Page10 = {.height = BodyHRule,
                                .colour = BlackText,
                                .lines = Page10Lines,
                                .shift = ShiftAbove165(-5),
                                .setsTextFontHeight = true,
                                .setLines = Page10Positive};
MORLIN_PAGE("1.3", Page10);

const TextLine Page11Lines[] = {
    {425, 370, "Точки с отрицательными координатами можно"},
    // (a unit left of the column, so that its hyphen ends left of the margin)
    {409, 390, "изображать на эпюре. Построим, например, отре-"},
    {410, 410, "зок  AB, если  A(20, 40, 60) и B(80, 70, −20), учи-"},
    {410, 430, "тывая, что направление положительного отсчёта"},
    {410, 450, "от  начала  вдоль  координатной оси показывает"},
    {410, 470, "стрелка."},
};
const PageDescription Page11 = {.height = BodyHRule,
                                .colour = BlackText,
                                .lines = Page11Lines,
                                .shift = ShiftAbove165(-10),
                                .title = {550, 340, "Эпюр Монжа", 27, BlackText},
                                .setsTextFontHeight = true};
MORLIN_PAGE("1.3", Page11);

const TextLine Page2Lines[] = {
    {440, 410, "A', A'', A'''  – ортогональные проекции точ-"},
    {405, 430, "ки  A  на горизонтальную, фронтальную и про-"},
    {405, 450, "фильную координатные плоскости.  По любым"},
    {405, 470, "двум проекциям можно определить положение"},
    {405, 490, "точки  A  в пространстве."},
};
const PageDescription Page2 = {.height = Body21Rule, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("1.3", Page2);

const TextLine Page3Lines[] = {
    {435, 370, "По любым двум проекциям можно  опреде-"},
    {410, 390, "лить положение точки A в пространстве."},
    {435, 412, "Удалим  изображение  точки  A,  сохранив"},
    {410, 432, "изображения  её  проекций  A',  A'',  A'''."},
};
const PageDescription Page3 = {.height = Body21Rule, .colour = BlackText, .lines = Page3Lines};
MORLIN_PAGE("1.3", Page3);

const TextLine Page4Lines[] = {{435, 454, "Выполним  разрез  вдоль  оси  Y."}};
const PageDescription Page4 = {.height = Body21Rule, .colour = BlackText, .lines = Page4Lines};
MORLIN_PAGE("1.3", Page4);

// The turn of the horizontal plane: the subscripts of its two П follow the
// letters' ink, and the words or the full stop after them follow the digit.
const TextLine Page5Lines[] = {
    {430, 370, "Выполним  разрез  вдоль  оси  Y."},
    {430, 412, "круг оси  X  до совмещения  с  фронтальной"},
};
constexpr SetFont PlaneIndex = {FixedHeight(16), Times, Regular};
// clang-format off
const SetLine Page5Frontal[] = {
    {430, 392, BlackText, {{RunFont::Body, 0, "Повернём горизонтальную плоскость П"}, {PlaneIndex, 1, "1", 8},
                           {RunFont::Body, 5, "во-"}}},
    {430, 432, BlackText, {{RunFont::Body, 0, "плоскостью П"}, {PlaneIndex, 1, "2", 8}, {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page5 = {.height = Body21Rule,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setLines = Page5Frontal};
MORLIN_PAGE("1.3", Page5);

const TextLine Page6Lines[] = {
    {430, 474, "оси  Z  до совмещения с фронтальной  плос-"},
};
// clang-format off
const SetLine Page6Frontal[] = {
    {430, 454, BlackText, {{RunFont::Body, 0, "Повернём профильную плоскость П"}, {PlaneIndex, 1, "3", 8},
                           {RunFont::Body, 5, "вокруг"}}},
    {430, 494, BlackText, {{RunFont::Body, 0, "костью П"}, {PlaneIndex, 1, "2", 8}, {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page6 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .setLines = Page6Frontal};
MORLIN_PAGE("1.3", Page6);

const TextLine Page7Lines[] = {{430, 518, "Получим  трёхплоскостной  эпюр Монжа."}};
const PageDescription Page7 = {.height = Body21Rule, .colour = BlackText, .lines = Page7Lines};
MORLIN_PAGE("1.3", Page7);

}  // namespace

void Text1_3Page1() { PrintPage(Page1); }
void Text1_3Page2() { PrintPage(Page2); }

void Text1_3Page3() {
    if (TextHidden) return;
    WhiteToBottomRight(405, 370);
    PrintPage(Page3);
}

void Text1_3Page4() { PrintPage(Page4); }

void Text1_3Page5() {
    if (TextHidden) return;
    WhiteToBottomRight(405, 370);
    PrintPage(Page5);
}

void Text1_3Page6() { PrintPage(Page6); }

void Text1_3Page7() { PrintPage(Page7); }

void Text1_3Page8() {
    if (TextHidden) return;
    WhiteToBottomRight(405, 370);
    PrintPage(Page8);
}

void Text1_3Page9() { PrintPage(Page9); }

void Text1_3Page10() {
    if (TextHidden) return;
    WhiteToBottomRight(400, 370);
    PrintPage(Page10);
}

void Text1_3Page11() { PrintPage(Page11); }

namespace {
// The paragraph on hidden projections: page 12 prints it below the opening
// lines, page 13 the same lines 40 units higher.  The first line stands a
// unit left of the indent and the third has one blank after "ки,", so that
// both end left of the margin.
constexpr TextLine HiddenProjections[] = {
    {429, 410, "Принято считать, что координатные плоскости"},
    {410, 430, "непрозрачны.  Это значит, что все проекции точ-"},
    {410, 450, "ки, у которой хотя бы одна из координат отрица-"},
    {410, 470, "тельна, невидимы.  Невидимые  линии и отрезки"},
    {410, 490, "(составленные  невидимыми точками) изобража-"},
    {410, 510, "ют  штриховыми."},
};

// The paragraph's lines `up` design units higher.
struct RaisedParagraph {
    TextLine lines[std::size(HiddenProjections)];
};
constexpr RaisedParagraph HiddenParagraphRaisedBy(double up) {
    RaisedParagraph raised = {};
    for (size_t i = 0; i < std::size(HiddenProjections); ++i)
        raised.lines[i] = {HiddenProjections[i].x, HiddenProjections[i].y - up, HiddenProjections[i].text};
    return raised;
}
constexpr RaisedParagraph HiddenParagraphOnPage13 = HiddenParagraphRaisedBy(40);

// The page on negative coordinates: its opening lines, then the paragraph.
const TextLine Page12Lines[] = {
    {430, 370, "Точки с отрицательными координатами можно"},
    {410, 390, "изображать на эпюре."},
};
const PageBlock Page12Runs[] = {
    {.height = BodyHRule, .colour = BlackText, .lines = HiddenProjections, .shift = ShiftAbove165(-10)},
};
const PageDescription Page12 = {.height = BodyHRule,
                                .colour = BlackText,
                                .lines = Page12Lines,
                                .shift = ShiftAbove165(-10),
                                .blocks = Page12Runs,
                                .setsTextFontHeight = true};
MORLIN_PAGE("1.3", Page12);

// The page on the segment that crosses П1: the paragraph raised, then the
// segment's lines; the words after the subscript follow its ink.
const TextLine Page13Lines[] = {
    {430, 490, "На рис. в точке C(C', C'') отрезок AB пересека-"},
    {410, 530, "венно здесь все его проекции – штриховые."},
};
const PageBlock Page13Runs[] = {
    {.height = BodyHRule, .colour = BlackText, .lines = Page13Lines, .shift = ShiftAbove165(-10)},
};
// clang-format off
const SetLine Page13Crossing[] = {
    {410, 510, BlackText, {{RunFont::Body, 0, "ет плоскость П"},
                           {SetFont(FixedHeight(16), Times, Regular), 1, "1", 9},
                           {RunFont::Body, 1, ",  скрываясь  за ней.  Соответст-"}}},
};
// clang-format on
const PageDescription Page13 = {.height = BodyHRule,
                                .colour = BlackText,
                                .lines = HiddenParagraphOnPage13.lines,
                                .shift = ShiftAbove165(-10),
                                .blocks = Page13Runs,
                                .setsTextFontHeight = true,
                                .setLines = Page13Crossing};
MORLIN_PAGE("1.3", Page13);
}  // namespace

void Text1_3Page12() {
    if (TextHidden) return;
    // From a unit left of the column, where the previous page's second line
    // begins.
    WhiteToBottomRight(399, 370);
    PrintPage(Page12);
}

void Text1_3Page13() {
    if (TextHidden) return;
    WhiteToBottomRight(400, 370);
    PrintPage(Page13);
}
