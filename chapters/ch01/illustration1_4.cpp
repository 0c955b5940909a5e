// Illustration 1.4, Monge's drawing of a figure.  First the bounding box of
// a part in the coordinate trihedral, its three projections, the two
// turning planes and the axes attached to the box; then a figure in three
// views with the axes taken by default, its hidden edges and its horizontal
// view built through Monge's line.  In design units.
#include <array>
#include <cmath>
#include <initializer_list>
#include <span>
#include <utility>

#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The text colours of this illustration's pages that no other uses: the
// purple (130, 0, 128) of the note on Monge's book, a shade off the
// palette's PurpleText, and the crimson rose (190, 0, 90) of the gloss of
// the word above it.
constexpr TextColour BookNoteText = 8388738;
constexpr TextColour WordGlossText = 5898430;

// The pens by what they draw in both scenes: the box's edges, the cut along
// Y and the turning planes' edges from the origin; the box's hidden edges;
// the projections, the axes and the figure's outline; its hidden edges; the
// planes' outer sides, the projecting lines, the axes' heads and the views'
// far edges; the links; the leader to the name of Monge's line.  The faces
// are outlined in thin white so that the edges drawn over them stand alone;
// a wipe paints what it takes off in white, thick or (the projecting lines)
// thin.
constexpr Pen EdgePen = ThickPen(Red);
constexpr Pen HiddenEdgePen = DashedPen(Red);
constexpr Pen ProjectionPen = ThickPen(Blue);
constexpr Pen HiddenLinePen = DashedPen(Blue);
constexpr Pen ConstructionPen = ThinPen(Blue);
constexpr Pen LinkPen = ThickPen(Green);
constexpr Pen LeaderPen = ThinPen(Black);
constexpr Pen FaceOutlinePen = ThinPen(White);
constexpr Pen WipePen = ThickPen(White);
constexpr Pen FineWipePen = ThinPen(White);
// The brushes: the axes' heads and the origin's dots; what a wipe fills.
constexpr Brush HeadBrush = ColorBrush(Blue);
constexpr Brush WipeBrush = ColorBrush(White);

// Free design points: both scenes draw their views' places through it.
const View v(DesignUnits);

// ------------------------------------------------------------ first scene
// The givens of the first scene, design units: the trihedral's
// origin on the screen and the side of its planes; the box's corner nearest
// the origin (its x along X, depth y along Y and height z along Z) and its
// extents along the three axes.
constexpr Pt TrihedralOrigin{290, 270};
constexpr double PlaneSide = 255;
constexpr Pt3 BoxCorner{65, 35, 40};
constexpr Pt3 BoxExtents{155, 175, 110};
// How far a depth recedes in the oblique picture, across and down alike:
// half the cosine of 45 degrees.
const double ObliqueFactor = 0.5 * std::cos(Radians(45));
// The path of a turn, a given of the drawing: the end of a turning plane's
// edge from the origin runs in space on the circle of radius PlaneSide
// about the axis the plane turns on, from the end of Y to the continuation
// of Z below the origin (the horizontal plane, turning down about X) or of
// X beside it (the profile one, turning about Z).  The oblique picture shows
// that quarter circle as a quarter of a tilted ellipse about the origin;
// the drawing sweeps an ellipse close to that image (its start within five
// units of the end of Y, its stop within two of the turned end), given by
// its semi-axes as TurnPathMajorShare and TurnPathMinorShare of the side,
// and for each plane by the slope of its major axis (steep for the
// horizontal plane, shallow for the profile one) and the parameters on it
// where the turn starts and stops.
struct TurnPath {
    double slope, from, to;
};
constexpr double TurnPathMajorShare = 1.07;
constexpr double TurnPathMinorShare = 0.33;
constexpr TurnPath HorizontalTurnPath{7.894, -1.2, 0.376};
constexpr TurnPath ProfileTurnPath{0.127, Pi / 3 + 0.126, -0.375};
// Both turns sweep their paths in steps of 0.015 pi, each frame shown for
// TurnFrameShownMs milliseconds.
constexpr double TurnStep = 0.015 * Pi;
constexpr int TurnFrameShownMs = 8;

// The point table of the first scene, in space (x along X, depth y along Y,
// height z along Z): the ends of the three axes and the far corners of the
// three planes (the horizontal П1, the frontal П2, the profile П3); the
// box's eight corners, the four of its base in turn round it from the corner
// nearest the origin, then the four above them.
// clang-format off
enum : int {
    XAxisEnd, YAxisEnd, ZAxisEnd, HorizontalCorner, FrontalCorner, ProfileCorner,
    Base1, Base2, Base3, Base4, Top1, Top2, Top3, Top4, PointCount
};
// clang-format on
PointTable<PointCount> P;

void ConstructBox() {
    P[XAxisEnd] = {PlaneSide, 0, 0};
    P[YAxisEnd] = {0, PlaneSide, 0};
    P[ZAxisEnd] = {0, 0, PlaneSide};
    P[HorizontalCorner] = {PlaneSide, PlaneSide, 0};
    P[FrontalCorner] = {PlaneSide, 0, PlaneSide};
    P[ProfileCorner] = {0, PlaneSide, PlaneSide};
    const Pt3 near = BoxCorner, far = BoxCorner + BoxExtents;
    P[Base1] = near;
    P[Base2] = {far.x, near.y, near.z};
    P[Base3] = {far.x, far.y, near.z};
    P[Base4] = {near.x, far.y, near.z};
    P[Top1] = {near.x, near.y, far.z};
    P[Top2] = {far.x, near.y, far.z};
    P[Top3] = far;
    P[Top4] = {near.x, far.y, far.z};
}

// ----------------------------------------------------------- second scene
// The figure of the second scene: a block whose front outline runs from its
// base's right end A left to B, up the left side to C, up a slant to the
// top's left end D, right to E, down the notch to F and right to G above A;
// a slot through it from right to left, its floor H-I, its roof J-K (J on
// the notch's wall, K on the slant).  The block is that outline swept
// through its depth; the slot takes the middle of the depth.
//
// Its givens, design units: the origin of the views' axes taken by default,
// the figure's offsets from them, the scale it is drawn at, and its sizes
// in its own units.
constexpr Pt FigureOrigin{270, 300};
constexpr double OffsetX = 55;
constexpr double OffsetDepth = 15;
constexpr double OffsetZ = 40;
constexpr double FigureScale = 1.4;
constexpr double Width = 110;
constexpr double LeftSideHeight = 60;
constexpr double SlantRun = 50;
constexpr double SlantRise = 100;
constexpr double TopWidth = 30;
constexpr double NotchDepth = 80;
constexpr double SlotAboveBase = 30;
constexpr double SlotBelowTop = 30;
constexpr double Depth = 130;
constexpr double SlotInset = 30;
// The axes of the views run this far past the figure, the links this far
// past Monge's line.
constexpr double AxisOverhang = 25;
constexpr double LinkOverrun = 15;

// The figure's table, in space from the origin of its views' axes: each
// outline vertex at the four depths of the block (its far face, nearest the
// frontal plane, the slot's far and near sides, its near face).
// clang-format off
enum : int { A, B, C, D, E, F, G, H, I, J, K, VertexCount };
// clang-format on
constexpr PointFamily FarSide{0, VertexCount};
constexpr PointFamily SlotFarSide{FarSide.End(), VertexCount};
constexpr PointFamily SlotNearSide{SlotFarSide.End(), VertexCount};
constexpr PointFamily NearSide{SlotNearSide.End(), VertexCount};
PointTable<NearSide.End()> Figure;

// The figure in Monge's drawing about its views' origin: an entry's front
// view, its plan below, its profile view right, carried across Monge's line
// by the link through OnMongeLine.
constexpr TrihedralPictures FigureDrawing{FigureOrigin};
Pt FrontView(int i) { return FigureDrawing.Of(Figure[i], Projection::Front); }
Pt PlanView(int i) { return FigureDrawing.Of(Figure[i], Projection::Plan); }
Pt ProfileView(int i) { return FigureDrawing.Of(Figure[i], Projection::Profile); }
Pt OnMongeLine(int i) { return FigureDrawing.OnMongeLine(Figure[i]); }

void ConstructFigure() {
    const double m = FigureScale;
    // The places along X (to the left from the origin): the right side, the
    // left side, the slant's top and the notch.
    const double right = OffsetX;
    const double left = right + Width * m;
    const double slantTop = left - SlantRun * m;
    const double notch = slantTop - TopWidth * m;
    // The heights: the base, the slant's foot, the top, the notch's floor,
    // the slot's floor and roof.
    const double base = OffsetZ;
    const double slantFoot = base + LeftSideHeight * m;
    const double top = slantFoot + SlantRise * m;
    const double notchFloor = top - NotchDepth * m;
    const double slotFloor = base + SlotAboveBase * m;
    const double slotRoof = top - SlotBelowTop * m;
    // The depths: the far face, the near one and the slot's sides.
    const double farFace = OffsetDepth;
    const double nearFace = farFace + Depth * m;
    const double slotFar = farFace + SlotInset * m;
    const double slotNear = nearFace - SlotInset * m;
    // The outline in the frontal plane (x, height), K where the slot's roof
    // meets the slant C-D.
    const Pt3 slantFootC{left, 0, slantFoot};
    const Pt3 slantTopD{slantTop, 0, top};
    const Pt3 outline[VertexCount] = {{right, 0, base},
                                      {left, 0, base},
                                      slantFootC,
                                      slantTopD,
                                      {notch, 0, top},
                                      {notch, 0, notchFloor},
                                      {right, 0, notchFloor},
                                      {right, 0, slotFloor},
                                      {left, 0, slotFloor},
                                      {notch, 0, slotRoof},
                                      PointAtZ(slantFootC, slantTopD, slotRoof)};
    const std::pair<PointFamily, double> depths[] = {
        {FarSide, farFace}, {SlotFarSide, slotFar}, {SlotNearSide, slotNear}, {NearSide, nearFace}};
    for (const auto& [face, y] : depths)
        for (int vertex = 0; vertex < VertexCount; ++vertex)
            Figure[face(vertex)] = {outline[vertex].x, y, outline[vertex].z};
}

// Both scenes' tables from their givens.
void Construct() {
    ConstructBox();
    ConstructFigure();
}

// The box's faces that look onto each plane, and the three that the oblique
// view shows (at the top, the greatest depth and the greatest x), each a
// run of four corners round it.
using Face = std::array<int, 4>;
constexpr Face FaceOnPlan{Base1, Base2, Base3, Base4};
constexpr Face FaceOnFront{Base1, Base2, Top2, Top1};
constexpr Face FaceOnProfile{Base1, Base4, Top4, Top1};
constexpr Face TopFace{Top1, Top2, Top3, Top4};
constexpr Face NearFace{Base3, Base4, Top4, Top3};
constexpr Face OuterFace{Base3, Top3, Top2, Base2};

// The first scene seen two ways: the oblique picture of the trihedral with
// the box in it, and Monge's drawing its planes are turned into.  An entry
// as the picture shows it (Seen), its feet on the three planes there and on
// Y (where its links from the plan and the profile meet); its plan and
// profile on Monge's drawing.  Its front is one place in both, the frontal
// plane staying where it stands.
constexpr TrihedralPictures Trihedral{TrihedralOrigin};
Pt Seen(int i) { return Trihedral.Oblique(P[i], ObliqueFactor); }
Pt PlanSeen(int i) { return Trihedral.Oblique(FootOnPlane(P[i], Projection::Plan), ObliqueFactor); }
Pt ProfileSeen(int i) { return Trihedral.Oblique(FootOnPlane(P[i], Projection::Profile), ObliqueFactor); }
Pt OnYAxisSeen(int i) { return Trihedral.Oblique({0, P[i].y, 0}, ObliqueFactor); }
Pt FrontOf(int i) { return Trihedral.Of(P[i], Projection::Front); }
Pt UnfoldedPlan(int i) { return Trihedral.Of(P[i], Projection::Plan); }
Pt UnfoldedProfile(int i) { return Trihedral.Of(P[i], Projection::Profile); }

// Where an upright link through a point of Monge's drawing meets X, and
// where a level one meets Z; the links of a corner's frontal projection.
Pt PlumbOnXAxis(Pt p) { return {p.x, TrihedralOrigin.y}; }
Pt LevelOnZAxis(Pt p) { return {TrihedralOrigin.x, p.y}; }
Pt OnXAxis(int i) { return PlumbOnXAxis(FrontOf(i)); }
Pt OnZAxis(int i) { return LevelOnZAxis(FrontOf(i)); }

// The depth of a corner's horizontal projection as a share of the plane's
// side along Y, by which the turn of a plane carries it.
double DepthShare(int corner) { return P[corner].y / PlaneSide; }

// A face of the box in the oblique picture, outlined and filled in the pen
// and brush given.
void FaceSeen(Pen pen, Brush brush, const Face& face) {
    v.Polygon(pen, brush, {Seen(face[0]), Seen(face[1]), Seen(face[2]), Seen(face[3])});
}

// The box's faces that the oblique picture shows, outlined in thin white:
// the edges drawn over them stand alone.
void BoxFaces() {
    FaceSeen(FaceOutlinePen, LavenderGreyBrush, TopFace);
    FaceSeen(FaceOutlinePen, LavenderGreyBrush, NearFace);
    FaceSeen(FaceOutlinePen, MistBrush, OuterFace);
}

void Edge(int a, int b) { v.Line(Seen(a), Seen(b)); }

// The trihedral's axes in the oblique picture, in the pen given.
void ObliqueAxes(Pen pen) {
    Select(pen);
    v.Line(Seen(XAxisEnd), TrihedralOrigin);
    v.Line(TrihedralOrigin, Seen(ZAxisEnd));
    v.Line(TrihedralOrigin, Seen(YAxisEnd));
}

// The projecting lines from the corners of the faces that look onto each
// plane to their projections there, in the pen given (white wipes them).
void ProjectingLines(Pen pen) {
    Select(pen);
    for (const int corner : FaceOnPlan) v.Line(PlanSeen(corner), Seen(corner));
    for (const int corner : FaceOnFront) v.Line(FrontOf(corner), Seen(corner));
    for (const int corner : FaceOnProfile) v.Line(ProfileSeen(corner), Seen(corner));
}

// A projection of the box: the closed path through the projections of the
// four corners of the face that looks onto its plane, as the oblique
// picture or Monge's drawing shows them, in the pen given.
void BoxProjection(Pen pen, const Face& face, Pt (*shown)(int)) {
    Select(pen);
    v.Path({shown(face[0]), shown(face[1]), shown(face[2]), shown(face[3]), shown(face[0])});
}
void PlanOfBox(Pen pen) { BoxProjection(pen, FaceOnPlan, PlanSeen); }
void FrontOfBox(Pen pen) { BoxProjection(pen, FaceOnFront, FrontOf); }
void ProfileOfBox(Pen pen) { BoxProjection(pen, FaceOnProfile, ProfileSeen); }

// The heights of the trihedral's axis names and of its plane letters with
// their subscripts, and of the axis names of the views.
constexpr double TrihedralNameHeight = 23;
constexpr double PlaneLetterHeight = 25;
constexpr double PlaneSubscriptHeight = 18;
constexpr double ViewAxisNameHeight = 17;

// The origin's name, and the names of the trihedral's axes at design
// offsets from their ends.
constexpr Pt OriginNameOffset{-18, -22};
constexpr Pt XNameOffset{7, -23};
constexpr Pt ZNameOffset{-20, 3};
constexpr Pt YNameOffset{4, 4};
// The name of Y where the turned planes lay it off: left of the ends of Y
// under X and beside Z, as far above them.
constexpr Pt TurnedYNameOffsetOnPlan{-22, -23};
constexpr Pt TurnedYNameOffsetOnProfile{-20, -23};

void LabelOrigin() {
    SelectTextColour(BlackText);
    v.Labels(TrihedralNameHeight, Times, Italic, {{TrihedralOrigin, OriginNameOffset.x, OriginNameOffset.y, "O"}});
}

// A plane's name: the letter П and its subscript digit, each at a design
// offset from a corner of the plane; written and taken back by the same
// offsets.
struct PlaneName {
    Pt letter, subscript;
    const char* digit;
};
// The names of the planes at rest, by their far corners in the oblique
// picture, and of the turned ones by their corners on Monge's drawing.
constexpr PlaneName FrontalPlaneName{{7, 4}, {24, 16}, "2"};
constexpr PlaneName ProfilePlaneName{{6, -26}, {23, -14}, "3"};
constexpr PlaneName HorizontalPlaneName{{-5, 4}, {11, 16}, "1"};
constexpr PlaneName TurnedHorizontalPlaneName{{7, -30}, {23, -18}, "1"};
constexpr PlaneName TurnedProfilePlaneName{{-31, 4}, {-14, 16}, "3"};

// A plane's name at a corner of its plane, in the text colour in force.
void NamePlane(Pt corner, const PlaneName& name) {
    v.Labels(PlaneLetterHeight, Times, Regular, {{corner, name.letter.x, name.letter.y, "П"}});
    v.Labels(PlaneSubscriptHeight, Times, Regular, {{corner, name.subscript.x, name.subscript.y, name.digit}});
}

// A plane's name taken back: the white box over its letter's and digit's
// ink.
void PlaneNameWiped(Pt corner, const PlaneName& name) {
    v.WhiteBox(corner, {{name.letter.x, name.letter.y, PlaneLetterHeight, Regular, "П"},
                        {name.subscript.x, name.subscript.y, PlaneSubscriptHeight, Regular, name.digit}});
}

// An arrowhead at the tip of an axis, filled with the brush in force: its
// barb HeadLength back along the axis and HeadHalfWidth to one side, its
// notch HeadNotch back, as design offsets from the tip.
struct Arrowhead {
    Pt tip, barb, notch;
};
constexpr double HeadLength = 12;
constexpr double HeadHalfWidth = 4;
constexpr double HeadNotch = 10;
// The unit directions of the screen, to say which way a head points back
// along its axis and to which side its barb stands.
constexpr Pt Rightward{1, 0};
constexpr Pt Leftward{-1, 0};
constexpr Pt Downward{0, 1};
constexpr Pt Upward{0, -1};
Arrowhead HeadAt(Pt tip, Pt back, Pt side) { return {tip, HeadLength * back + HeadHalfWidth * side, HeadNotch * back}; }
void DrawArrowheadAt(const Arrowhead& a) {
    v.Polygon(
        {LabelPlace(a.tip, 0, 0), LabelPlace(a.tip, a.barb.x, a.barb.y), LabelPlace(a.tip, a.notch.x, a.notch.y)});
}

// Where the names of the views' origins and axes stand:
// A name set right of the point it names starts NameRight past it (a name
// without primes, narrower, PlainNameRight); a name under its axis stands
// NameUnder below it, one over its axis NameOver above it.
constexpr double NameRight = 7;
constexpr double PlainNameRight = 8;
constexpr double NameUnder = 3;
constexpr double NameOver = -19;
// The names of the axes of the box's views, each by the end of its axis and
// the view that shows it: primed where the box's edges are the axes, plain
// where the views take their own axes (a name left of its end stands its
// width and a little more left of it).
struct ViewAxisName {
    Pt (*view)(int);
    int end;
    const char* primed;
    Pt primedAt;
    const char* plain;
    Pt plainAt;
};
constexpr ViewAxisName ViewAxisNames[] = {
    {UnfoldedPlan, Base2, "X'", {NameRight, NameUnder}, "X", {PlainNameRight, NameUnder}},
    {FrontOf, Base2, "X''", {NameRight, NameOver}, "X", {PlainNameRight, NameOver}},
    {UnfoldedProfile, Base4, "Y'''", {-28, NameOver}, "Y", {-13, NameOver}},
    {UnfoldedPlan, Base4, "Y'", {-22, -17}, "Y", {-18, -20}},
    {UnfoldedProfile, Top1, "Z'''", {NameRight, NameUnder}, "Z", {PlainNameRight, NameUnder}},
    {FrontOf, Top1, "Z''", {-25, NameUnder}, "Z", {-19, NameUnder}},
};
// The three views of the origin named, and the axes of the views, primed
// or plain.
void NameOriginAndAxes(bool primed) {
    SelectTextColour(BlackText);
    v.Labels(ViewAxisNameHeight, Times, Italic,
             {{UnfoldedPlan(Base1), NameRight, NameUnder, "O'"},
              {FrontOf(Base1), NameRight, NameUnder, "O''"},
              {UnfoldedProfile(Base1), NameRight, NameUnder, "O'''"}});
    LabelFont(ViewAxisNameHeight, Times, Italic);
    for (const ViewAxisName& name : ViewAxisNames) {
        const Pt at = primed ? name.primedAt : name.plainAt;
        v.Label(name.view(name.end), at.x, at.y, primed ? name.primed : name.plain);
    }
    ReleaseFont();
}

// The heads of the axes attached to the box at the far ends of its views'
// edges from Base1.
void AttachedArrowheads() {
    const Arrowhead heads[] = {
        HeadAt(FrontOf(Base2), Rightward, Downward),        HeadAt(UnfoldedPlan(Base2), Rightward, Upward),
        HeadAt(UnfoldedProfile(Base4), Leftward, Downward), HeadAt(FrontOf(Top1), Downward, Rightward),
        HeadAt(UnfoldedProfile(Top1), Downward, Leftward),  HeadAt(UnfoldedPlan(Base4), Upward, Rightward)};
    Select(ConstructionPen);
    Select(HeadBrush);
    for (const Arrowhead& a : heads) DrawArrowheadAt(a);
}

// A plane turning onto the frontal one, as its far edge sweeps its path:
// the design direction of its side along the axis it turns about (X for
// П1, Z for П3), the box's extents along that axis (the corners' x, or
// their heights), where the links of its projection meet that axis, and its
// path; the horizontal plane's edge from the origin crosses the cut along
// Y, which it draws again.
struct TurningPlane {
    Pt along;
    double nearExtent, farExtent;
    Pt linkNear, linkFar;
    TurnPath path;
    double step;
    bool redrawsCut;
};
TurningPlane HorizontalPlane() {
    return {{-1, 0}, P[Base1].x, P[Base2].x, OnXAxis(Base1), OnXAxis(Base2), HorizontalTurnPath, TurnStep, true};
}
TurningPlane ProfilePlane() {
    return {{0, -1}, P[Base1].z, P[Top1].z, OnZAxis(Base1), OnZAxis(Top1), ProfileTurnPath, -TurnStep, false};
}

// The pens a frame of a turn draws in: its edge from the origin, its outer
// sides, the links of the box's projection it carries and that projection.
// A frame is shown in the pens of the drawing, then wiped in white; the
// horizontal plane's frame, shown, draws again the cut along Y its edge
// crossed.
struct TurnFramePens {
    Pen edge, sides, links, projection;
    bool redrawsCut;
};
constexpr TurnFramePens ShownFrame{EdgePen, ConstructionPen, LinkPen, ProjectionPen, true};
constexpr TurnFramePens WipedFrame{WipePen, WipePen, WipePen, WipePen, false};

// The plane at one position of its turn in the pens given: its edges, the
// box's projection it carries (from the points `nearCorner` and
// `farCorner`, where Base1 and Base4 lie on its edge from the origin) and the
// links of that projection to the axes.
void TurnFrame(const TurningPlane& plane, Pt edge, Pt nearCorner, Pt farCorner, const TurnFramePens& pens) {
    const Pt near0 = nearCorner + plane.nearExtent * plane.along, near1 = nearCorner + plane.farExtent * plane.along;
    const Pt far0 = farCorner + plane.nearExtent * plane.along, far1 = farCorner + plane.farExtent * plane.along;
    Select(pens.edge);
    v.Line(TrihedralOrigin, edge);
    if (plane.redrawsCut && pens.redrawsCut) v.Line(TrihedralOrigin, Seen(YAxisEnd));
    Select(pens.sides);
    v.Line(edge, edge + PlaneSide * plane.along);
    v.Line(edge + PlaneSide * plane.along, TrihedralOrigin + PlaneSide * plane.along);
    Select(pens.links);
    v.Line(near0, nearCorner);
    v.Line(near0, plane.linkNear);
    v.Line(near1, plane.linkFar);
    v.Line(far0, farCorner);
    Select(pens.projection);
    v.Path({near0, near1, far1, far0, near0});
}

// The turn of a plane: each position of its path drawn, shown a moment,
// then wiped in white.
void SweepTurn(const TurningPlane& plane) {
    const double nearShare = DepthShare(Base1), farShare = DepthShare(Base4);
    for (double angle = plane.path.from; plane.step > 0 ? angle <= plane.path.to : angle >= plane.path.to;
         angle = angle + plane.step) {
        const Crossings onTurnPath = EllipsePointPair({TrihedralOrigin.x, TrihedralOrigin.y},
                                                      TurnPathMajorShare * PlaneSide, TurnPathMinorShare * PlaneSide,
                                                      plane.path.slope, angle);
        const Pt edge = onTurnPath.a;
        const Pt nearCorner = PointAt(TrihedralOrigin, edge, nearShare),
                 farCorner = PointAt(TrihedralOrigin, edge, farShare);
        TurnFrame(plane, edge, nearCorner, farCorner, ShownFrame);
        Sleep(TurnFrameShownMs);
        TurnFrame(plane, edge, nearCorner, farCorner, WipedFrame);
    }
}

// The horizontal plane turned down about X: its edges under X, the plan of
// the box and its links to X and Z.
void TurnHorizontal() {
    SweepTurn(HorizontalPlane());
    v.Line(EdgePen, TrihedralOrigin, UnfoldedPlan(YAxisEnd));
    v.Line(ConstructionPen, FrontOf(XAxisEnd), UnfoldedPlan(HorizontalCorner));
    v.Line(ConstructionPen, UnfoldedPlan(HorizontalCorner), UnfoldedPlan(YAxisEnd));
    BoxProjection(ProjectionPen, FaceOnPlan, UnfoldedPlan);
    v.Line(LinkPen, UnfoldedPlan(Base1), OnXAxis(Base1));
    v.Line(LinkPen, UnfoldedPlan(Base3), OnXAxis(Base3));
    v.Line(LinkPen, UnfoldedPlan(Base1), LevelOnZAxis(UnfoldedPlan(Base1)));
    v.Line(LinkPen, UnfoldedPlan(Base4), LevelOnZAxis(UnfoldedPlan(Base4)));
}

// The profile plane turned about Z: its edges beside Z, the profile of the
// box, its links to X and Z, and the arc that carries Base1's depth from
// Y of the plan to Y of the profile.
void TurnProfile() {
    SweepTurn(ProfilePlane());
    v.Line(EdgePen, TrihedralOrigin, UnfoldedProfile(YAxisEnd));
    v.Line(ConstructionPen, UnfoldedProfile(YAxisEnd), UnfoldedProfile(ProfileCorner));
    v.Line(ConstructionPen, UnfoldedProfile(ProfileCorner), FrontOf(ZAxisEnd));
    v.Line(LinkPen, UnfoldedProfile(Base1), PlumbOnXAxis(UnfoldedProfile(Base1)));
    v.Line(LinkPen, UnfoldedProfile(Base4), PlumbOnXAxis(UnfoldedProfile(Base4)));
    v.Line(LinkPen, OnZAxis(Base1), UnfoldedProfile(Base1));
    v.Line(LinkPen, OnZAxis(Top1), UnfoldedProfile(Top1));
    v.Arc(TrihedralOrigin, P[Base1].y, UprightSlope, 0, FirstToFirst);
    BoxProjection(ProjectionPen, FaceOnProfile, UnfoldedProfile);
}

void BoundingBoxInTrihedral() {
    SetCaption("   1.4  Эпюр  Монжа");
    Construct();
    BoxFaces();
    Select(EdgePen);
    Edge(Base2, Base3);
    v.PathTo(Seen(Base4));
    Edge(Top1, Top2);
    v.PathTo(Seen(Top3));
    v.PathTo(Seen(Top4));
    v.PathTo(Seen(Top1));
    Edge(Base2, Top2);
    Edge(Base3, Top3);
    Edge(Base4, Top4);
    // The three edges that meet at the hidden corner.
    Select(HiddenEdgePen);
    Edge(Base1, Top1);
    Edge(Base1, Base2);
    Edge(Base1, Base4);
    ObliqueAxes(ProjectionPen);
    v.Path(ConstructionPen, {Seen(YAxisEnd), Seen(ProfileCorner), Seen(ZAxisEnd), Seen(FrontalCorner), Seen(XAxisEnd),
                             Seen(HorizontalCorner), Seen(YAxisEnd)});
    SelectTextColour(BlackText);
    LabelOrigin();
    v.Labels(TrihedralNameHeight, Times, Italic,
             {{Seen(XAxisEnd), XNameOffset.x, XNameOffset.y, "X"},
              {Seen(ZAxisEnd), ZNameOffset.x, ZNameOffset.y, "Z"},
              {Seen(YAxisEnd), YNameOffset.x, YNameOffset.y, "Y"}});
    NamePlane(Seen(FrontalCorner), FrontalPlaneName);
    NamePlane(Seen(ProfileCorner), ProfilePlaneName);
    NamePlane(Seen(HorizontalCorner), HorizontalPlaneName);
    Text1_4Page1();
}

void ProjectionsOfBox() {
    ProjectingLines(ConstructionPen);
    PlanOfBox(ProjectionPen);
    FrontOfBox(ProjectionPen);
    ProfileOfBox(ProjectionPen);
}

// The box in the oblique view wiped in white: its faces with their edges,
// and the projecting lines.
void BoxInSpaceWiped() {
    FaceSeen(WipePen, WipeBrush, TopFace);
    FaceSeen(WipePen, WipeBrush, NearFace);
    FaceSeen(WipePen, WipeBrush, OuterFace);
    ProjectingLines(FineWipePen);
}

// The projections left alone, drawn again where the wipe crossed them.
void ProjectionsOnly() {
    BoxInSpaceWiped();
    FrontOfBox(ProjectionPen);
    PlanOfBox(ProjectionPen);
    ProfileOfBox(ProjectionPen);
    ObliqueAxes(ProjectionPen);
    LabelOrigin();
}

// The links of the projections in the oblique view, each through the point
// where it meets an axis.
void LinksOfProjections() {
    Select(LinkPen);
    const Pt plan1 = PlanSeen(Base1), front1 = FrontOf(Base1), profile1 = ProfileSeen(Base1);
    v.Path(LinkPen, {plan1, OnXAxis(Base1), front1});
    v.Path(LinkPen, {PlanSeen(Base2), OnXAxis(Base2), FrontOf(Base2)});
    v.Path(LinkPen, {plan1, OnYAxisSeen(Base1), profile1});
    v.Path(LinkPen, {PlanSeen(Base4), OnYAxisSeen(Base4), ProfileSeen(Base4)});
    v.Path(LinkPen, {front1, OnZAxis(Base1), profile1});
    v.Path(LinkPen, {FrontOf(Top1), OnZAxis(Top1), ProfileSeen(Top1)});
    Text1_4Page2();
}

void CutAlongY() { v.Line(EdgePen, TrihedralOrigin, Seen(YAxisEnd)); }

// The horizontal plane at rest wiped in white: its letter, its outer edges,
// the plan of the box and the plan's links.
void HorizontalPlaneAtRestWiped() {
    PlaneNameWiped(Seen(HorizontalCorner), HorizontalPlaneName);
    v.Line(WipePen, Seen(YAxisEnd), Seen(HorizontalCorner));
    v.Line(WipePen, Seen(HorizontalCorner), Seen(XAxisEnd));
    v.Line(WipePen, PlanSeen(Base1), OnXAxis(Base1));
    v.Line(WipePen, PlanSeen(Base2), OnXAxis(Base2));
    v.Line(WipePen, PlanSeen(Base1), OnYAxisSeen(Base1));
    v.Line(WipePen, PlanSeen(Base4), OnYAxisSeen(Base4));
    PlanOfBox(WipePen);
}

void HorizontalPlaneTurned() {
    HorizontalPlaneAtRestWiped();
    TurnHorizontal();
    SelectTextColour(BlackText);
    v.Labels(TrihedralNameHeight, Times, Italic,
             {{UnfoldedPlan(YAxisEnd), TurnedYNameOffsetOnPlan.x, TurnedYNameOffsetOnPlan.y, "Y"}});
    NamePlane(UnfoldedPlan(HorizontalCorner), TurnedHorizontalPlaneName);
}

// The profile plane at rest wiped in white: its letter and the name of Y,
// the cut along Y, the profile of the box, the plane's outer edges and the
// profile's links.
void ProfilePlaneAtRestWiped() {
    PlaneNameWiped(Seen(ProfileCorner), ProfilePlaneName);
    v.WhiteBox(Seen(YAxisEnd), {{YNameOffset.x, YNameOffset.y, TrihedralNameHeight, Italic, "Y"}});
    v.Line(WipePen, TrihedralOrigin, Seen(YAxisEnd));
    v.Line(WipePen, Seen(YAxisEnd), Seen(ProfileCorner));
    v.Line(WipePen, Seen(ProfileCorner), Seen(ZAxisEnd));
    v.Line(WipePen, OnYAxisSeen(Base4), ProfileSeen(Base4));
    v.Line(WipePen, OnYAxisSeen(Base1), ProfileSeen(Base1));
    v.Line(WipePen, OnZAxis(Base1), ProfileSeen(Base1));
    v.Line(WipePen, OnZAxis(Top1), ProfileSeen(Top1));
    ProfileOfBox(WipePen);
}

void ProfilePlaneTurned() {
    ProfilePlaneAtRestWiped();
    TurnProfile();
    SelectTextColour(BlackText);
    v.Labels(TrihedralNameHeight, Times, Italic,
             {{UnfoldedProfile(YAxisEnd), TurnedYNameOffsetOnProfile.x, TurnedYNameOffsetOnProfile.y, "Y"}});
    NamePlane(UnfoldedProfile(ProfileCorner), TurnedProfilePlaneName);
}

void YAxesOfMongeDrawing() {
    v.Line(ProjectionPen, TrihedralOrigin, UnfoldedProfile(YAxisEnd));
    v.Line(ProjectionPen, TrihedralOrigin, UnfoldedPlan(YAxisEnd));
    Text1_4Page3();
}

// The three views of the origin (Base1) dotted in blue.
constexpr double OriginDotRadius = 3;
void DotOriginViews() {
    v.Dots(ConstructionPen, HeadBrush, {FrontOf(Base1), UnfoldedPlan(Base1), UnfoldedProfile(Base1)}, OriginDotRadius);
}

// The edges of the box's views away from Base1, in the pen given.
void FarEdgesOfViews(Pen pen) {
    Select(pen);
    v.Path({UnfoldedProfile(Top1), UnfoldedProfile(Top4), UnfoldedProfile(Base4)});
    v.Path({UnfoldedPlan(Base4), UnfoldedPlan(Base3), UnfoldedPlan(Base2)});
    v.Path({FrontOf(Top1), FrontOf(Top2), FrontOf(Base2)});
}

// The box's own edges from Base1 taken as the axes of its views: its
// other edges wiped and drawn again thin, the origin's three views dotted,
// the axes' heads and names.
void AxesOfTheBox() {
    FarEdgesOfViews(WipePen);
    DotOriginViews();
    FarEdgesOfViews(ConstructionPen);
    AttachedArrowheads();
    NameOriginAndAxes(true);
    Text1_4Page4();
}

void ViewsWithTheirOwnAxes() {
    ClearScreen();
    v.Path(ProjectionPen, {UnfoldedProfile(Top1), UnfoldedProfile(Base1), UnfoldedProfile(Base4)});
    v.Path(ProjectionPen, {UnfoldedPlan(Base4), UnfoldedPlan(Base1), UnfoldedPlan(Base2)});
    v.Path(ProjectionPen, {FrontOf(Top1), FrontOf(Base1), FrontOf(Base2)});
    v.Path(LinkPen, {UnfoldedPlan(Base1), FrontOf(Base1), UnfoldedProfile(Base1)});
    DotOriginViews();
    AttachedArrowheads();
    NameOriginAndAxes(false);
    Text1_4Page5();
}


// An axis of a view blinked in: from the view's origin to its tip, the
// arrowhead's barb and notch at the tip, and the edge of the figure the
// axis lies on, drawn again after each blink.
struct AxisMark {
    Pt origin;
    Arrowhead head;
    Pt edgeFrom, edgeTo;
};
// An axis's name: set at a design offset from a point of its axis, and
// taken back by the white box over its ink.
struct AxisName {
    const char* text;
    Pt at;
    double dx, dy;
    bool onPlan = false;
    Pt Place() const { return {at.x + dx, at.y + dy}; }
};
// The axes blink AxisBlinks times, shown for AxisShownMs milliseconds and
// gone for AxisHiddenMs, the figure's edges under them drawn again each time.
constexpr int AxisBlinks = 29;
constexpr int AxisShownMs = 150;
constexpr int AxisHiddenMs = 30;

// The axes' lines and heads in the pens and brush given: shown in red while
// they blink, wiped in white between.
constexpr Pen ShownAxisPen = ThickPen(Red);
constexpr Pen ShownHeadPen = ThinPen(Red);
constexpr Brush ShownHeadBrush = ColorBrush(Red);
void AxisMarks(std::span<const AxisMark> axes, Pen line, Pen head, Brush fill) {
    Select(line);
    for (const AxisMark& axis : axes) v.Line(axis.origin, axis.head.tip);
    Select(head);
    Select(fill);
    for (const AxisMark& axis : axes) DrawArrowheadAt(axis.head);
}

// The axes given blinked in with their names, the plan's names only
// `withPlan`.
void BlinkAxes(std::span<const AxisMark> axes, std::span<const AxisName> names, bool withPlan) {
    SelectTextColour(BlackText);
    LabelFont(ViewAxisNameHeight, Times, Italic);
    for (const AxisName& name : names)
        if (withPlan || !name.onPlan) v.Label(name.Place(), 0, 0, name.text);
    ReleaseFont();
    for (int blink = 0; blink < AxisBlinks; ++blink) {
        AxisMarks(axes, ShownAxisPen, ShownHeadPen, ShownHeadBrush);
        Sleep(AxisShownMs);
        AxisMarks(axes, WipePen, FineWipePen, WipeBrush);
        for (const AxisMark& axis : axes) v.Line(ProjectionPen, axis.edgeFrom, axis.edgeTo);
        Sleep(AxisHiddenMs);
    }
    for (const AxisName& name : names)
        if (withPlan || !name.onPlan) v.WhiteBox(name.Place(), {{0, 0, ViewAxisNameHeight, Italic, name.text}});
}

// The axes taken by default blinked in along the figure's edges from its
// corner A: those of the front and profile views, and with the plan its two.
// The front view's Z rises through A to the height of the top D.
void BlinkAxesOfViews(bool withPlan) {
    const Pt front = FrontView(FarSide(A)), profile = ProfileView(FarSide(A)), plan = PlanView(FarSide(A));
    const Pt frontTop = {front.x, FrontView(FarSide(D)).y}, profileTop = ProfileView(FarSide(D));
    const Pt frontLeft = FrontView(FarSide(B)), profileNear = ProfileView(NearSide(A));
    const Pt planLeft = PlanView(FarSide(B)), planNear = PlanView(NearSide(A));
    const AxisMark frontZ{front, HeadAt({front.x, frontTop.y - AxisOverhang}, Downward, Leftward),
                          FrontView(FarSide(G)), front};
    const AxisMark frontX{front, HeadAt({frontLeft.x - AxisOverhang, front.y}, Rightward, Upward), front, frontLeft};
    const AxisMark profileZ{profile, HeadAt({profile.x, profileTop.y - AxisOverhang}, Downward, Rightward), profileTop,
                            profile};
    const AxisMark profileY{profile, HeadAt({profileNear.x + AxisOverhang, profile.y}, Leftward, Upward), profile,
                            profileNear};
    const AxisMark planX{plan, HeadAt({planLeft.x - AxisOverhang, plan.y}, Rightward, Downward), plan, planLeft};
    const AxisMark planY{plan, HeadAt({plan.x, planNear.y + AxisOverhang}, Upward, Leftward), plan, planNear};
    // The plan's two axes come last, left off without the plan.
    const AxisMark axes[] = {frontZ, frontX, profileZ, profileY, planX, planY};
    constexpr std::size_t PlanAxes = 2;
    const std::size_t axesShown = std::size(axes) - (withPlan ? 0 : PlanAxes);
    // The names of O beside the origin, lower on the plan, which has no
    // edge over it; of X beside the left end, over it on the plan; of Y past
    // the near end, under it on the plan; of Z beside the top.
    constexpr double NameLeft = -17;
    constexpr double WideNameLeft = -20;
    constexpr double OriginNameOver = -10;
    constexpr double PlanOriginNameOver = -4;
    constexpr double AxisNameOver = -20;
    constexpr double PlanXNameOver = -18;
    constexpr double YNameRight = 5;
    constexpr double PlanYNameRight = 6;
    constexpr double PlanYNameUnder = 10;
    const AxisName names[] = {{"O", front, NameRight, OriginNameOver},
                              {"O", profile, NameLeft, OriginNameOver},
                              {"O", plan, NameRight, PlanOriginNameOver, true},
                              {"X", frontLeft, WideNameLeft, NameUnder},
                              {"X", planLeft, WideNameLeft, PlanXNameOver, true},
                              {"Y", profileNear, YNameRight, NameUnder},
                              {"Y", planNear, PlanYNameRight, PlanYNameUnder, true},
                              {"Z", frontTop, NameRight, AxisNameOver},
                              {"Z", profileTop, NameLeft, AxisNameOver}};
    BlinkAxes(std::span(axes).first(axesShown), names, withPlan);
}

// The link lines of A and B in the pen given (white wipes them): from the
// front views down to the plans, and from the plans and the profile views
// to Monge's line and past it.
void LinkLinesOfAB(Pen pen) {
    Select(pen);
    v.Line(FrontView(FarSide(A)), PlanView(FarSide(A)));
    v.Line(FrontView(FarSide(B)), PlanView(FarSide(B)));
    v.Line(PlanView(FarSide(A)), OnMongeLine(FarSide(A)) + Pt{LinkOverrun, 0});
    v.Line(PlanView(NearSide(A)), OnMongeLine(NearSide(A)) + Pt{LinkOverrun, 0});
    v.Line(ProfileView(FarSide(A)), OnMongeLine(FarSide(A)) + Pt{0, LinkOverrun});
    v.Line(ProfileView(NearSide(A)), OnMongeLine(NearSide(A)) + Pt{0, LinkOverrun});
}

// The figure's front view and its profile view with the slot's outline.
void FigureInTwoViews() {
    ClearScreen();
    v.Path(ProjectionPen, {FrontView(FarSide(A)), FrontView(FarSide(B)), FrontView(FarSide(C)), FrontView(FarSide(D)),
                           FrontView(FarSide(E)), FrontView(FarSide(F)), FrontView(FarSide(G)), FrontView(FarSide(A))});
    v.Path({ProfileView(FarSide(A)), ProfileView(NearSide(A)), ProfileView(NearSide(D)), ProfileView(FarSide(D)),
            ProfileView(FarSide(A))});
    v.Rectangle(ProjectionPen, ColorBrush(White), ProfileView(SlotFarSide(H)), ProfileView(SlotNearSide(J)));
    Text1_4Page6();
}

// The links of the upper edges from the front view to the profile view, in
// the pen given (white wipes them).
void UpperEdgeLinks(Pen pen) {
    Select(pen);
    v.Line(FrontView(FarSide(A)), ProfileView(FarSide(A)));
    v.Line(FrontView(FarSide(E)), ProfileView(FarSide(D)));
}
void LinksOfUpperEdges() { UpperEdgeLinks(LinkPen); }

void UpperLinksWipedAxesBlink() {
    UpperEdgeLinks(WipePen);
    BlinkAxesOfViews(false);
}

// The links of an edge's height from the front view to the profile view and
// across the slot there, the front view's corner at that height given; in
// the pen given (white wipes them).
void HeightLinks(Pen pen, int frontCorner, int corner) {
    Select(pen);
    v.Line(FrontView(frontCorner), ProfileView(FarSide(corner)));
    v.Line(ProfileView(SlotFarSide(corner)), ProfileView(SlotNearSide(corner)));
}

// The edge at C's height in the profile view, broken by the slot, and its
// links.
void EdgesAtHeightOfC() {
    v.Line(ProjectionPen, ProfileView(FarSide(C)), ProfileView(SlotFarSide(C)));
    v.Line(ProjectionPen, ProfileView(NearSide(C)), ProfileView(SlotNearSide(C)));
    HeightLinks(LinkPen, C, C);
}

void LinksAtHeightOfCWiped() { HeightLinks(WipePen, C, C); }

// The notch's floor, hidden in the profile view but across the slot.
void HiddenEdgesAtHeightOfF() {
    v.Line(HiddenLinePen, ProfileView(FarSide(F)), ProfileView(SlotFarSide(F)));
    v.Line(HiddenLinePen, ProfileView(NearSide(F)), ProfileView(SlotNearSide(F)));
    HeightLinks(LinkPen, G, F);
}

void LinksAtHeightOfFWiped() { HeightLinks(WipePen, G, F); }

// The links of the slot's floor and roof from the profile view to the front
// view, in the pen given (white wipes them).
void SlotLinks(Pen pen) {
    Select(pen);
    v.Line(ProfileView(SlotFarSide(H)), FrontView(FarSide(H)));
    v.Line(ProfileView(SlotFarSide(J)), FrontView(FarSide(J)));
}

// The slot's floor and roof, hidden in the front view.
void HiddenEdgesOfSlot() {
    v.Line(HiddenLinePen, FrontView(FarSide(H)), FrontView(FarSide(I)));
    v.Line(HiddenLinePen, FrontView(FarSide(J)), FrontView(FarSide(K)));
    SlotLinks(LinkPen);
}

void LinksOfSlotWiped() { SlotLinks(WipePen); }

void PlanByLinks() {
    v.Line(ProjectionPen, PlanView(FarSide(A)), PlanView(FarSide(B)));
    v.Path(ProjectionPen, {PlanView(FarSide(A)), PlanView(NearSide(A)), PlanView(NearSide(B)), PlanView(FarSide(B))});
    LinkLinesOfAB(LinkPen);
    v.Line(EdgePen, OnMongeLine(FarSide(A)), OnMongeLine(NearSide(A)));
    // The leader from a point of Monge's line up to its bend and level on,
    // the name over its level part a little past the bend.
    constexpr double LeaderFromShare = 0.7;
    constexpr Pt LeaderBend = {80, -30};
    constexpr Pt LeaderEnd = {200, -30};
    constexpr double NamePastBend = 5;
    constexpr double NameAboveLeader = 19;
    const Pt leader = PointAt(OnMongeLine(FarSide(A)), OnMongeLine(NearSide(A)), LeaderFromShare);
    v.Path(LeaderPen, {leader, leader + LeaderBend, leader + LeaderEnd});
    SelectTextColour(BlackText);
    v.Labels(ViewAxisNameHeight, Times, Italic,
             {{leader, LeaderBend.x + NamePastBend, LeaderBend.y - NameAboveLeader, "прямая Монжа"}});
    Text1_4Page7();
}

void LinksOfPlanWiped() { LinkLinesOfAB(WipePen); }

void AxesOfAllViewsBlink() { BlinkAxesOfViews(true); }

// The links from the front view down to the plan of the notch's wall F and
// of another edge's entry on the plan's far side, in the pen given (white
// wipes them).
void LinksOfFAnd(Pen pen, int other) {
    Select(pen);
    v.Line(FrontView(FarSide(F)), PlanView(FarSide(F)));
    v.Line(FrontView(other), PlanView(other));
}

// The plan's edges under the notch's wall and the slant's top, by their
// links.
void PlanOfEdgesAtFAndD() {
    LinksOfFAnd(LinkPen, FarSide(D));
    v.Line(ProjectionPen, PlanView(FarSide(F)), PlanView(NearSide(F)));
    v.Line(ProjectionPen, PlanView(FarSide(D)), PlanView(NearSide(D)));
}

void LinksOfFAndDWiped() { LinksOfFAnd(WipePen, FarSide(D)); }

// The links of the slot's sides from the profile view through Monge's line
// to the plan, in the pen given (white wipes them).
void SlotLinksThroughMongeLine(Pen pen) {
    Select(pen);
    v.Path({ProfileView(SlotFarSide(H)), OnMongeLine(SlotFarSide(H)), PlanView(SlotFarSide(H))});
    v.Path({ProfileView(SlotNearSide(H)), OnMongeLine(SlotNearSide(H)), PlanView(SlotNearSide(H))});
}

// The slot's sides in the plan, carried from the profile view across
// Monge's line.
void PlanEdgesThroughMongeLine() {
    v.Line(ProjectionPen, PlanView(SlotFarSide(H)), PlanView(SlotFarSide(I)));
    v.Line(ProjectionPen, PlanView(SlotNearSide(H)), PlanView(SlotNearSide(I)));
    SlotLinksThroughMongeLine(LinkPen);
}

// The slot's sides in the plan hidden between the notch and the slant,
// where the roof J-K runs under the top; the seen sides wiped first.
void HiddenPartOfPlan() {
    LinksOfFAnd(LinkPen, SlotFarSide(K));
    v.Line(WipePen, PlanView(SlotFarSide(H)), PlanView(SlotFarSide(I)));
    v.Line(WipePen, PlanView(SlotNearSide(H)), PlanView(SlotNearSide(I)));
    v.Line(HiddenLinePen, PlanView(SlotFarSide(J)), PlanView(SlotFarSide(K)));
    v.Line(HiddenLinePen, PlanView(SlotNearSide(J)), PlanView(SlotNearSide(K)));
    v.Line(ProjectionPen, PlanView(SlotFarSide(H)), PlanView(SlotFarSide(J)));
    v.Line(ProjectionPen, PlanView(SlotNearSide(H)), PlanView(SlotNearSide(J)));
    v.Line(ProjectionPen, PlanView(SlotFarSide(K)), PlanView(SlotFarSide(I)));
    v.Line(ProjectionPen, PlanView(SlotNearSide(K)), PlanView(SlotNearSide(I)));
    v.Line(ProjectionPen, PlanView(SlotNearSide(K)), PlanView(SlotFarSide(K)));
}

void MongeLinksWiped() {
    SlotLinksThroughMongeLine(WipePen);
    LinksOfFAnd(WipePen, SlotFarSide(K));
}

// The construction right of the views cleared, Monge's line with it.
void MongeConstructionCleared() {
    WhiteToRightEdge(ProfileView(FarSide(A)).x, PlanView(FarSide(A)).y, PlanView(NearSide(A)).y);
}

// clang-format off
constexpr StepRoutine Drawn[] = {
    BoundingBoxInTrihedral, ProjectionsOfBox, ProjectionsOnly, LinksOfProjections, CutAlongY, HorizontalPlaneTurned,
    ProfilePlaneTurned, YAxesOfMongeDrawing, AxesOfTheBox, ViewsWithTheirOwnAxes, FigureInTwoViews, LinksOfUpperEdges,
    UpperLinksWipedAxesBlink, EdgesAtHeightOfC, LinksAtHeightOfCWiped, HiddenEdgesAtHeightOfF, LinksAtHeightOfFWiped,
    HiddenEdgesOfSlot, LinksOfSlotWiped, PlanByLinks, LinksOfPlanWiped, AxesOfAllViewsBlink, PlanOfEdgesAtFAndD,
    LinksOfFAndDWiped, PlanEdgesThroughMongeLine, HiddenPartOfPlan, MongeLinksWiped, MongeConstructionCleared,
};
// clang-format on
// The drawing stands for two presses more.
constexpr auto Steps = StepsThenIdlePresses<2>(Drawn);

}  // namespace

void Illustration1_4() { RunStep(Steps); }

// ------------------------------------------------------------- text pages

namespace {

// The title of the pages of the first scene.
constexpr TitleLine MongeTitle = {550, 340, "Эпюр Монжа", 27, BlackText};

// The pages stand right of and below this corner.
constexpr Pt TextAreaCorner = {405, 370};
void ClearTextArea() { WhiteToBottomRight(TextAreaCorner.x, TextAreaCorner.y); }

const TextLine Page1Lines[] = {
    {435, 370, "Рассмотрим декартов координатный трёх-"},
    {410, 390, "гранник и габаритный параллелепипед,  охва-"},
    {410, 410, "тывающий изделие."},
    {435, 430, "Выполним  ортогональное проецирование"},
    {410, 450, "габаритного  параллелепипеда на координат-"},
    {410, 470, "ные плоскости: горизонтальная и профильная"},
    {410, 490, "проекции предстают в деформированном ви-"},
    {410, 510, "де, так как расположены к лучу зрения не под"},
    {410, 530, "прямым углом."},
};
const PageDescription Page1 = {.height = FixedHeight(21),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .title = MongeTitle,
                               .setsTextFontHeight = true};
MORLIN_PAGE("1.4", Page1);

// The page on the cut along Y: the planes П1 and П3 turned through 90° about
// X and Z onto П2.  Each subscript touches its П, each degree ring stands
// just after its 90, and the words after them a word space on.
constexpr SetFont Subscript = {FixedHeight(16), Times, Regular};
const TextLine Page2Lines[] = {
    {430, 370, "Горизонтальная и профильная проекции габа-"},
    {410, 390, "ритного параллелепипеда предстают в деформи-"},
    {410, 410, "рованном виде, так как расположены к лучу зре-"},
    {410, 430, "ния не под прямым углом."},
    {435, 450, "Выполним разрез вдоль оси  Y,  и  повернём"},
    {410, 510, "ченном эпюре проекции видны  без  искажений,"},
    {410, 530, "обусловленных направлением луча зрения."},
};
// clang-format off
const SetLine Page2Turns[] = {
    {410, 470, BlackText, {{RunFont::Body, 0, "пл. П"},
                           {Subscript, 1, "1", 7},
                           {RunFont::Body, 5, "на 90"},
                           RingAfterNumber(RingFill::White, 4, 5),
                           {RunFont::Body, 12, "вокруг оси X, а пл. П"},
                           {Subscript, 1, "3", 7},
                           {RunFont::Body, 5, "на 90"},
                           RingAfterNumber(RingFill::White, 4, 5),
                           {RunFont::Body, 12, "во-"}}},
    {410, 490, BlackText, {{RunFont::Body, 0, "круг оси  Z  – до совмещения c пл. П"},
                           {Subscript, 1, "2", 7},
                           {RunFont::Body, 1, ". На полу-"}}},
};
// clang-format on
const PageDescription Page2 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2Turns};
MORLIN_PAGE("1.4", Page2);

const TextLine Page3Word[] = {{570, 30, "épure (франц.) – улучшенный."}};
const TextLine Page3Lines[] = {
    {592, 55, "Г. Монж в своей  книге"},
    {570, 75, "''Начертательная геометрия'' (1799),"},
    {570, 95, "(её считают  Началом начертатель-"},
    {570, 115, "ной геометрии)  использовал эпюр"},
    {570, 135, "на базе двух плоскостей проекций,"},
    {570, 155, "а именно, фронтальной и горизон-"},
    {570, 175, "тальной.  В  большинстве  случаев"},
    {570, 195, "для элементарных  геометрических"},
    {570, 215, "объектов  (точек,  отрезков,  плос-"},
    {570, 235, "костей) двухплоскостной эпюр до-"},
    {570, 255, "статочен."},
};
const PageBlock Page3Runs[] = {
    {.height = FixedHeight(16), .colour = BookNoteText, .lines = Page3Lines},
};
const PageDescription Page3 = {.height = FixedHeight(16),
                               .colour = WordGlossText,
                               .lines = Page3Word,
                               .blocks = Page3Runs};
MORLIN_PAGE("1.4", Page3);

// The page on the doubled axes of the overall box: on the smaller windows
// its lines stand a little further left (Shift15), clear of the drawing.
const TextLine Page4Lines[] = {
    {418, 370, "В качестве декартова трёхгранника естественно"},
    {393, 390, "использовать габаритный параллелепипед, так как он"},
    {393, 410, "прикреплён к объекту.  Но тогда мы имеем  дубли-"},
    {393, 430, "рование осей,  а это вычерчивание линий, не несу-"},
    {393, 450, "щих функциональной нагрузки. Можно обойтись и"},
    {393, 470, "без внешних объекту координатных осей"},
};
const PageDescription Page4 = {.height = HeightAbove165(20.5, 19.5),
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .shift = Shift15(-10),
                               .title = MongeTitle,
                               .setsTextFontHeight = true};
MORLIN_PAGE("1.4", Page4);

const TextLine Page5Lines[] = {
    {430, 370, "В системе  проекций,  связанных с габаритным"},
    {405, 390, "трёхгранником, дублирование осей остаётся, а на-"},
    {405, 410, "чало отсчёта вообще прикреплено к внешней сис-"},
    {405, 430, "теме  плоскостей проекций.  Однако  это  неудоб-"},
    {405, 450, "ство легко  исправить,  если принять оси и начало"},
    {405, 470, "отсчёта по умолчанию.  В качестве  примера  рас-"},
    {405, 490, "смотрим  стандартное  представление  на чертеже"},
    {405, 510, "трёхмерной геометрической фигуры."},
};
const PageDescription Page5 = {.height = HeightAbove165(20.5, 19.5),
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .title = MongeTitle,
                               .setsTextFontHeight = true};
MORLIN_PAGE("1.4", Page5);

}  // namespace

void Text1_4Page1() { PrintPage(Page1); }

void Text1_4Page2() {
    if (TextHidden) return;
    ClearTextArea();
    PrintPage(Page2);
}

void Text1_4Page3() { PrintPage(Page3); }

void Text1_4Page4() {
    if (TextHidden) return;
    ClearTextArea();
    PrintPage(Page4);
}

void Text1_4Page5() { PrintPage(Page5); }

namespace {

// clang-format off
const TextLine Page6Lines[] = {
    {511, 20, "Рассмотрим геометрическую фигуру,"},
    {481, 40, "представленную фронтальной и профиль-"},
    {481, 60, "ной  проекциями.  Изображения  согласо-"},
    {481, 80, "ваны линиями связи. Линии связи  позво-"},
    {481, 100, "ляют правильно изобразить конструктив-"},
    {481, 120, "ные подробности."},
};
// clang-format on
const PageDescription Page6 = {.height = FixedHeight(19.5), .colour = BlackText, .lines = Page6Lines};
MORLIN_PAGE("1.4", Page6);

const TextLine Page7Lines[] = {
    {510, 140, "Построим горизонтальную проекцию,"},
    {481, 160, "используя линии связи."},
    {511, 180, "При этом  удобно  использовать пря-"},
};
// The degree ring of 45 (radius 3, its centre three units below the line's
// top) a unit after the digits' ink, the bracket and stop a unit after the
// ring.
// clang-format off
const SetLine Page7Angle[] = {
    {481, 200, BlackText, {{RunFont::Body, 0, "мую Монжа (наклонена под углом 45"}, RingAfterInk(RingFill::Open, 1, 3),
                           {RunFont::Body, 1, ")."}}},
};
// clang-format on
const PageDescription Page7 = {.height = FixedHeight(19.5),
                               .colour = BlackText,
                               .lines = Page7Lines,
                               .runStyle = {.ring = 3, .rulePen = ThinPen(Black)},
                               .setLines = Page7Angle};
MORLIN_PAGE("1.4", Page7);

}  // namespace

void Text1_4Page6() { PrintPage(Page6); }

void Text1_4Page7() { PrintPage(Page7); }

figure_in_three_views::Findings figure_in_three_views::Found() {
    return {{P[Base1].x, P[Base1].y},
            {FrontView(FarSide(A)).x, FrontView(FarSide(B)).x, FrontView(FarSide(A)).y, FrontView(FarSide(D)).y,
             ProfileView(FarSide(A)).x, ProfileView(NearSide(A)).x, PlanView(FarSide(A)).y, PlanView(NearSide(A)).y}};
}
