// Illustration 1.4, Monge's drawing of a figure.  Steps 0-9: the bounding
// box of a part in the coordinate trihedral, its three projections, the two
// turning planes and the axes attached to the box.  Steps 10-27: a figure
// in three views with the axes taken by default, its hidden edges and its
// horizontal view built through Monge's line.  30 steps, in design units.
#include <array>
#include <cmath>
#include <initializer_list>

#include "chapters/ch01/frame.h"
#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

FigureInThreeViews ThreeViewFigure{};

namespace {

// The text colours of this illustration's pages that no other uses.
constexpr COLORREF PurpleText = 8388738;       // (130, 0, 128)
constexpr COLORREF CrimsonRoseText = 5898430;  // (190, 0, 90)

// Free design points: the axes, the views, the labels.
const View v(DesignUnits);

// The givens of the first scene (steps 0-9), design units: the trihedral's
// origin on the screen and the side of its planes; the box's corner nearest
// the origin (its x along X, depth y along Y and height z along Z) and its
// extents along the three axes.
constexpr Pt TrihedralOrigin{290, 270};
constexpr double PlaneSide = 255;
constexpr double BoxX = 65, BoxY = 35, BoxZ = 40;
constexpr double BoxWidth = 155, BoxDepth = 175, BoxHeight = 110;
// The oblique view's factor along Y: half the cosine of 45 degrees.
const double ObliqueFactor = 0.5 * std::cos(Radians(45));
// The path the far edge of a turning plane sweeps in the oblique view: a
// tilted ellipse about the origin, its semi-axes as shares of the plane's
// side, its tilt for the horizontal plane and for the profile one, and the
// parameters on it where each turn starts and stops.
constexpr double TurnPathMajorShare = 1.07, TurnPathMinorShare = 0.33;
constexpr double HorizontalTurnTilt = 7.894, ProfileTurnTilt = 0.127;
constexpr double HorizontalTurnFrom = -1.2, HorizontalTurnTo = 0.376;
constexpr double ProfileTurnFrom = Pi / 3 + 0.126, ProfileTurnTo = -0.375;

// The point table of the first scene, in space (x along X, depth y along Y,
// height z along Z): the end of the Y axis, and the box's eight corners, the
// four of its base in turn round it from the corner nearest the origin, then
// the four above them.
// clang-format off
enum : int {
    YAxisEnd, Base1, Base2, Base3, Base4, Top1, Top2, Top3, Top4, PointCount
};
// clang-format on
PointTable<PointCount> P;

// The box's faces that look onto each plane, and the three that the oblique
// view shows (at the top, the greatest depth and the greatest x), each a
// run of four corners round it.
using Face = std::array<int, 4>;
constexpr Face FaceOnPlan{Base1, Base2, Base3, Base4}, FaceOnFront{Base1, Base2, Top2, Top1},
    FaceOnProfile{Base1, Base4, Top4, Top1};
constexpr Face TopFace{Top1, Top2, Top3, Top4}, NearFace{Base3, Base4, Top4, Top3}, OuterFace{Base3, Top3, Top2, Base2};

// The picture of a space point of the oblique view.
Pt Picture(double x, double y, double z) {
    return {TrihedralOrigin.x - x + ObliqueFactor * y, TrihedralOrigin.y + ObliqueFactor * y - z};
}

// A corner of the box in the oblique view, and its horizontal, frontal and
// profile projections there.
Pt Seen(int corner) { return Picture(P[corner].x, P[corner].y, P[corner].z); }
Pt PlanOf(int corner) { return Picture(P[corner].x, P[corner].y, 0); }
Pt FrontOf(int corner) { return TrihedralOrigin - Pt{P[corner].x, P[corner].z}; }
Pt ProfileOf(int corner) { return Picture(0, P[corner].y, P[corner].z); }

// ------------------------------------------------------------ first scene
struct Scene1 {
    double ox, oy, L;  // origin, plane side
    double ex, ey;     // end of the oblique Y axis
    double x0, x1, y0, y1, z0, z1;
    double Xa, Xb, Ya, Yb, Za, Zb, Ua, Ub;
};
Scene1 BoxScene() {
    const double ox = TrihedralOrigin.x, oy = TrihedralOrigin.y;
    const double x0 = P[Base1].x, x1 = P[Base2].x, y0 = P[Base1].y, y1 = P[Base4].y, z0 = P[Base1].z, z1 = P[Top1].z;
    const Pt yAxisEnd = Seen(YAxisEnd);
    return {ox, oy,      PlaneSide, yAxisEnd.x, yAxisEnd.y, x0,      x1,      y0,      y1,     z0,
            z1, ox - x0, ox - x1,   oy + y0,    oy + y1,    oy - z0, oy - z1, ox + y0, ox + y1};
}

// The depth of a corner's horizontal projection as a share of the plane's
// side along Y, by which the turn of a plane carries it.
double DepthShare(int corner) {
    return (PlanOf(corner).y - TrihedralOrigin.y) / (Seen(YAxisEnd).y - TrihedralOrigin.y);
}

void ComputeBoxScene() {
    P[YAxisEnd] = {0, PlaneSide, 0};
    const double x1 = BoxX + BoxWidth, y1 = BoxY + BoxDepth, z1 = BoxZ + BoxHeight;
    P[Base1] = {BoxX, BoxY, BoxZ};
    P[Base2] = {x1, BoxY, BoxZ};
    P[Base3] = {x1, y1, BoxZ};
    P[Base4] = {BoxX, y1, BoxZ};
    P[Top1] = {BoxX, BoxY, z1};
    P[Top2] = {x1, BoxY, z1};
    P[Top3] = {x1, y1, z1};
    P[Top4] = {BoxX, y1, z1};
}

// A face of the box in the oblique view, filled with the brush in force.
[[gnu::noinline]] void FaceSeen(const Face& face) {
    v.Polygon({Seen(face[0]), Seen(face[1]), Seen(face[2]), Seen(face[3])});
}

void BoxFaces() {
    Select(LavenderGreyBrush);
    FaceSeen(TopFace);
    FaceSeen(NearFace);
    Select(MistBrush);
    FaceSeen(OuterFace);
}

void Edge(int a, int b) { v.Line(Seen(a), Seen(b)); }

void ObliqueAxes(const Scene1& scene) {
    v.Line(Pt{scene.ox - scene.L, scene.oy}, Pt{scene.ox, scene.oy});
    v.Line(Pt{scene.ox, scene.oy}, Pt{scene.ox, scene.oy - scene.L});
    v.Line(Pt{scene.ox, scene.oy}, Pt{scene.ex, scene.ey});
}

// The projecting lines from the corners of the faces that look onto each
// plane to their projections there.
void ProjectingLines() {
    for (const int corner : FaceOnPlan) v.Line(PlanOf(corner), Seen(corner));
    for (const int corner : FaceOnFront) v.Line(FrontOf(corner), Seen(corner));
    for (const int corner : FaceOnProfile) v.Line(ProfileOf(corner), Seen(corner));
}

// A projection of the box: the closed path through the projections of the
// four corners of the face that looks onto its plane.
[[gnu::noinline]] void Projection(const Face& face, Pt (*projected)(int)) {
    v.Path({projected(face[0]), projected(face[1]), projected(face[2]), projected(face[3]), projected(face[0])});
}
void PlanOfBox() { Projection(FaceOnPlan, PlanOf); }
void FrontOfBox() { Projection(FaceOnFront, FrontOf); }
void ProfileOfBox() { Projection(FaceOnProfile, ProfileOf); }

void LabelOrigin(const Scene1& scene) {
    LabelFont(23, Times, Italic);
    v.Label({scene.ox, scene.oy}, -18, -22, "O");
    ReleaseFont();
}

// A plane letter П with its subscript, at design offsets from a corner of
// its plane.
void PlaneLetter(Pt corner, double lx, double ly, double sx, double sy, const char* sub) {
    LabelFont(25, Times, Regular);
    v.Label(corner, lx, ly, "П");
    ReleaseFont();
    LabelFont(18, Times, Regular);
    v.Label(corner, sx, sy, sub);
    ReleaseFont();
}

// A white rectangle that takes a label off the picture: its sides as design
// offsets from the point the label is set by.  The covers of the letters
// of the planes that turn away, and of the name of the Y axis they leave:
// each reaches from a unit or two left of its letter to past the
// subscript, whose digit is wider than its place at 5:4 window shapes.
struct Cover {
    double left, top, right, bottom;
};
constexpr Cover HorizontalLetterCover{-6, 4, 22, 34}, ProfileLetterCover{4, -26, 36, 4}, YNameCover{2, 4, 19, 34};
void TakeOff(Pt at, const Cover& cover) {
    WhiteRect(at.x + cover.left, at.y + cover.top, at.x + cover.right, at.y + cover.bottom);
}

void ItalicAt(double h, Pt at, double dx, double dy, const char* text) {
    LabelFont(h, Times, Italic);
    v.Label(at, dx, dy, text);
    ReleaseFont();
}

// An arrowhead: tip T, one barb and a notch (design offsets), filled.
struct Arrowhead {
    double tipX, tipY;  // tip
    double bx, by;      // barb offset
    double nx, ny;      // notch offset
};
void DrawArrowheadAt(const Arrowhead& a) { v.PolygonAbout({a.tipX, a.tipY}, {{a.bx, a.by}, {a.nx, a.ny}}); }

// The three views of the origin named in black, in the font of the axis
// names, which stays selected for them.
void NameOriginViews(const Scene1& scene) {
    SelectTextColour(BlackText);
    LabelFont(17, Times, Italic);
    v.Label({scene.Xa, scene.Ya}, 7, 3, "O'");
    v.Label({scene.Xa, scene.Za}, 7, 3, "O''");
    v.Label({scene.Ua, scene.Za}, 7, 3, "O'''");
}

void AttachedArrowheads(const Scene1& scene) {
    // clang-format off
    const Arrowhead heads[6] = {
        {scene.Xb, scene.Za, 12, 4, 10, 0},   {scene.Xb, scene.Ya, 12, -4, 10, 0}, {scene.Ub, scene.Za, -12, 4, -10, 0},
        {scene.Xa, scene.Zb, 4, 12, 0, 10},   {scene.Ua, scene.Zb, -4, 12, 0, 10}, {scene.Xa, scene.Yb, 4, -12, 0, -10}};
    // clang-format on
    Select(ThinPen(Blue));
    Select(ColorBrush(Blue));
    for (const Arrowhead& a : heads) DrawArrowheadAt(a);
}

// One position of a turning plane: the point its far edge has reached on
// its path, and the horizontal projections 1 and 4 it carries, on the
// plane's edge from the origin.
struct TurnPosition {
    Pt edge, nearCorner, farCorner;
};
using TurnFrame = void (*)(const Scene1& scene, const TurnPosition& at, bool erase);

// The turn of a plane about an axis: from angle `from` by `step` up to
// `last` along its path of tilt `tilt`, each position drawn by `frame`,
// shown a moment, then erased by it in white.
void SweepTurn(const Scene1& scene, double from, double step, double last, double tilt, TurnFrame frame) {
    const Pt o{scene.ox, scene.oy};
    const double nearShare = DepthShare(Base1), farShare = DepthShare(Base4);
    for (double angle = from; step > 0 ? angle <= last : angle >= last; angle = angle + step) {
        const Crossings onTurnPath = EllipsePointPair(scene.ox, scene.oy, TurnPathMajorShare * scene.L,
                                                      TurnPathMinorShare * scene.L, tilt, angle);
        const TurnPosition at{onTurnPath.a, PointAt(o, onTurnPath.a, nearShare), PointAt(o, onTurnPath.a, farShare)};
        for (int pass = 0; pass < 2; ++pass) {
            const bool erase = pass == 1;
            frame(scene, at, erase);
            if (!erase) Sleep(8);
        }
    }
}

// The horizontal plane at one position of its turn down about X: its
// edges, the plan of the box and the links of corners 1 and 4 to the axes.
void HorizontalTurnFrame(const Scene1& scene, const TurnPosition& at, bool erase) {
    const double px = at.edge.x, py = at.edge.y;
    const double m0x = at.nearCorner.x, m0y = at.nearCorner.y, m3x = at.farCorner.x, m3y = at.farCorner.y;
    if (!erase) {
        Select(ThickPen(Red));
        v.Line(Pt{scene.ox, scene.oy}, Pt{px, py});
        v.Line(Pt{scene.ox, scene.oy}, Pt{scene.ex, scene.ey});
    } else {
        Select(ThickPen(White));
        v.Path({Pt{m0x - scene.x0, m0y}, Pt{m0x - scene.x1, m0y}, Pt{m3x - scene.x1, m3y}, Pt{m3x - scene.x0, m3y},
                Pt{m0x - scene.x0, m0y}});
        v.Line(Pt{scene.ox, scene.oy}, Pt{px, py});
    }
    if (!erase) Select(ThickPen(Green));
    v.Line(Pt{m0x - scene.x0, m0y}, Pt{m0x, m0y});
    v.Line(Pt{m0x - scene.x0, m0y}, Pt{scene.Xa, scene.oy});
    v.Line(Pt{m0x - scene.x1, m0y}, Pt{scene.Xb, scene.oy});
    v.Line(Pt{m3x - scene.x0, m3y}, Pt{m3x, m3y});
    if (!erase) Select(ThinPen(Blue));
    v.Line(Pt{px, py}, Pt{px - scene.L, py});
    v.Line(Pt{px - scene.L, py}, Pt{scene.ox - scene.L, scene.oy});
    if (!erase) {
        Select(ThickPen(Blue));
        v.Path({Pt{m0x - scene.x0, m0y}, Pt{m0x - scene.x1, m0y}, Pt{m3x - scene.x1, m3y}, Pt{m3x - scene.x0, m3y},
                Pt{m0x - scene.x0, m0y}});
    }
}

// The profile plane at one position of its turn about Z: its edges, the
// profile of the box and the links of corners 1 and 4 to the axis.
void ProfileTurnFrame(const Scene1& scene, const TurnPosition& at, bool erase) {
    const double px = at.edge.x, py = at.edge.y;
    const double n0x = at.nearCorner.x, n0y = at.nearCorner.y, n3x = at.farCorner.x, n3y = at.farCorner.y;
    if (!erase) {
        Select(ThickPen(Red));
        v.Line(Pt{scene.ox, scene.oy}, Pt{px, py});
        Select(ThinPen(Blue));
    } else {
        Select(ThickPen(White));
    }
    v.Line(Pt{px, py}, Pt{px, py - scene.L});
    v.Line(Pt{px, py - scene.L}, Pt{scene.ox, scene.oy - scene.L});
    if (!erase) Select(ThickPen(Green));
    v.Line(Pt{n0x, n0y}, Pt{n0x, n0y - scene.z0});
    v.Line(Pt{n3x, n3y}, Pt{n3x, n3y - scene.z0});
    v.Line(Pt{scene.ox, scene.Za}, Pt{n0x, n0y - scene.z0});
    v.Line(Pt{scene.ox, scene.Zb}, Pt{n0x, n0y - scene.z1});
    if (erase) v.Line(Pt{scene.ox, scene.oy}, Pt{px, py});
    if (!erase) Select(ThickPen(Blue));
    v.Path({Pt{n0x, n0y - scene.z0}, Pt{n3x, n3y - scene.z0}, Pt{n3x, n3y - scene.z1}, Pt{n0x, n0y - scene.z1},
            Pt{n0x, n0y - scene.z0}});
}

// Both turns sweep their paths in steps of 0.015 pi: the horizontal plane's
// far edge until it lies under X, along the continuation of Z; the profile
// plane's until it lies beside Z, along the continuation of X.
constexpr double TurnStep = 0.015 * Pi;

void TurnHorizontal(const Scene1& scene) {
    SweepTurn(scene, HorizontalTurnFrom, TurnStep, HorizontalTurnTo, HorizontalTurnTilt, HorizontalTurnFrame);
    Select(ThickPen(Red));
    v.Line(Pt{scene.ox, scene.oy}, Pt{scene.ox, scene.oy + scene.L});
    Select(ThinPen(Blue));
    v.Line(Pt{scene.ox - scene.L, scene.oy}, Pt{scene.ox - scene.L, scene.oy + scene.L});
    v.Line(Pt{scene.ox - scene.L, scene.oy + scene.L}, Pt{scene.ox, scene.oy + scene.L});
    Select(ThickPen(Blue));
    v.Path({Pt{scene.Xa, scene.Ya}, Pt{scene.Xb, scene.Ya}, Pt{scene.Xb, scene.Yb}, Pt{scene.Xa, scene.Yb},
            Pt{scene.Xa, scene.Ya}});
    Select(ThickPen(Green));
    v.Line(Pt{scene.Xa, scene.Ya}, Pt{scene.Xa, scene.oy});
    v.Line(Pt{scene.Xb, scene.Yb}, Pt{scene.Xb, scene.oy});
    v.Line(Pt{scene.Xa, scene.Ya}, Pt{scene.ox, scene.Ya});
    v.Line(Pt{scene.Xa, scene.Yb}, Pt{scene.ox, scene.Yb});
}

void TurnProfile(const Scene1& scene) {
    const Pt o{scene.ox, scene.oy};
    SweepTurn(scene, ProfileTurnFrom, -TurnStep, ProfileTurnTo, ProfileTurnTilt, ProfileTurnFrame);
    Select(ThickPen(Red));
    v.Line(Pt{scene.ox, scene.oy}, Pt{scene.ox + scene.L, scene.oy});
    Select(ThinPen(Blue));
    v.Line(Pt{scene.ox + scene.L, scene.oy}, Pt{scene.ox + scene.L, scene.oy - scene.L});
    v.Line(Pt{scene.ox + scene.L, scene.oy - scene.L}, Pt{scene.ox, scene.oy - scene.L});
    Select(ThickPen(Green));
    v.Line(Pt{scene.Ua, scene.Za}, Pt{scene.Ua, scene.oy});
    v.Line(Pt{scene.Ub, scene.Za}, Pt{scene.Ub, scene.oy});
    v.Line(Pt{scene.ox, scene.Za}, Pt{scene.Ua, scene.Za});
    v.Line(Pt{scene.ox, scene.Zb}, Pt{scene.Ua, scene.Zb});
    v.CircleArc(o, scene.y0, UprightSlope, 0, FirstToFirst);
    Select(ThickPen(Blue));
    v.Path({Pt{scene.Ua, scene.Za}, Pt{scene.Ub, scene.Za}, Pt{scene.Ub, scene.Zb}, Pt{scene.Ua, scene.Zb},
            Pt{scene.Ua, scene.Za}});
}

void BoundingBoxInTrihedral() {
    SetCaption("   1.4  Эпюр  Монжа");
    ComputeBoxScene();
    const Scene1 scene = BoxScene();
    BoxFaces();
    Select(ThickPen(Red));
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
    Select(DashedPen(Red));
    Edge(Base1, Top1);
    Edge(Base1, Base2);
    Edge(Base1, Base4);
    Select(ThickPen(Blue));
    ObliqueAxes(scene);
    Select(ThinPen(Blue));
    Select(ColorBrush(Blue));
    v.Path({Pt{scene.ex, scene.ey}, Pt{scene.ex, scene.ey - scene.L}, Pt{scene.ox, scene.oy - scene.L},
            Pt{scene.ox - scene.L, scene.oy - scene.L}, Pt{scene.ox - scene.L, scene.oy},
            Pt{scene.ex - scene.L, scene.ey}, Pt{scene.ex, scene.ey}});
    SelectTextColour(BlackText);
    LabelFont(23, Times, Italic);
    v.Label({scene.ox, scene.oy}, -18, -22, "O");
    v.Label({scene.ox - scene.L, scene.oy}, 7, -23, "X");
    v.Label({scene.ox, scene.oy - scene.L}, -20, 3, "Z");
    v.Label({scene.ex, scene.ey}, 4, 4, "Y");
    ReleaseFont();
    PlaneLetter({scene.ox - scene.L, scene.oy - scene.L}, 7, 4, 24, 16, "2");
    PlaneLetter({scene.ex, scene.ey - scene.L}, 6, -26, 23, -14, "3");
    PlaneLetter({scene.ex - scene.L, scene.ey}, -5, 4, 11, 16, "1");
    Text1_4Page1();
}

void ProjectionsOfBox() {
    Select(ThinPen(Blue));
    ProjectingLines();
    Select(ThickPen(Blue));
    PlanOfBox();
    FrontOfBox();
    ProfileOfBox();
}

void ProjectionsOnly() {
    const Scene1 scene = BoxScene();
    Select(ColorBrush(White));
    Select(ThickPen(White));
    FaceSeen(TopFace);
    FaceSeen(NearFace);
    FaceSeen(OuterFace);
    Select(ThinPen(White));
    ProjectingLines();
    Select(ThickPen(Blue));
    FrontOfBox();
    PlanOfBox();
    ProfileOfBox();
    ObliqueAxes(scene);
    LabelOrigin(scene);
}

void LinksOfProjections() {
    const Scene1 scene = BoxScene();
    Select(ThickPen(Green));
    // Each through the point where it meets an axis.
    const Pt plan1 = PlanOf(Base1), front1 = FrontOf(Base1), profile1 = ProfileOf(Base1);
    v.Path({plan1, Pt{front1.x, scene.oy}, front1});
    v.Path({PlanOf(Base2), Pt{FrontOf(Base2).x, scene.oy}, FrontOf(Base2)});
    v.Path({plan1, Pt{profile1.x, plan1.y}, profile1});
    v.Path({PlanOf(Base4), Pt{ProfileOf(Base4).x, PlanOf(Base4).y}, ProfileOf(Base4)});
    v.Path({front1, Pt{scene.ox, front1.y}, profile1});
    v.Path({FrontOf(Top1), Pt{scene.ox, FrontOf(Top1).y}, ProfileOf(Top1)});
    Text1_4Page2();
}

void CutAlongY() {
    const Scene1 scene = BoxScene();
    Select(ThickPen(Red));
    v.Line(Pt{scene.ox, scene.oy}, Pt{scene.ex, scene.ey});
}

void HorizontalPlaneTurned() {
    const Scene1 scene = BoxScene();
    TakeOff({scene.ex - scene.L, scene.ey}, HorizontalLetterCover);
    Select(ThickPen(White));
    v.Line(Pt{scene.ex, scene.ey}, Pt{scene.ex - scene.L, scene.ey});
    v.Line(Pt{scene.ex - scene.L, scene.ey}, Pt{scene.ox - scene.L, scene.oy});
    v.Line(PlanOf(Base1), Pt{FrontOf(Base1).x, scene.oy});
    v.Line(PlanOf(Base2), Pt{FrontOf(Base2).x, scene.oy});
    v.Line(PlanOf(Base1), Pt{ProfileOf(Base1).x, PlanOf(Base1).y});
    v.Line(PlanOf(Base4), Pt{ProfileOf(Base4).x, PlanOf(Base4).y});
    PlanOfBox();
    TurnHorizontal(scene);
    SelectTextColour(BlackText);
    ItalicAt(23, {scene.ox, scene.oy + scene.L}, -22, -23, "Y");
    PlaneLetter({scene.ox - scene.L, scene.oy + scene.L}, 7, -30, 23, -18, "1");
}

void ProfilePlaneTurned() {
    const Scene1 scene = BoxScene();
    TakeOff({scene.ex, scene.ey - scene.L}, ProfileLetterCover);
    TakeOff({scene.ex, scene.ey}, YNameCover);
    Select(ThickPen(White));
    v.Line(Pt{scene.ox, scene.oy}, Pt{scene.ex, scene.ey});
    ProfileOfBox();
    v.Line(Pt{scene.ex, scene.ey}, Pt{scene.ex, scene.ey - scene.L});
    v.Line(Pt{scene.ex, scene.ey - scene.L}, Pt{scene.ox, scene.oy - scene.L});
    v.Line(Pt{ProfileOf(Base4).x, PlanOf(Base4).y}, ProfileOf(Base4));
    v.Line(Pt{ProfileOf(Base1).x, PlanOf(Base1).y}, ProfileOf(Base1));
    v.Line(Pt{scene.ox, FrontOf(Base1).y}, ProfileOf(Base1));
    v.Line(Pt{scene.ox, FrontOf(Top1).y}, ProfileOf(Top1));
    TurnProfile(scene);
    SelectTextColour(BlackText);
    ItalicAt(23, {scene.ox + scene.L, scene.oy}, -20, -23, "Y");
    PlaneLetter({scene.ox + scene.L, scene.oy - scene.L}, -31, 4, -14, 16, "3");
}

void MongeDrawing() {
    const Scene1 scene = BoxScene();
    Select(ThickPen(Blue));
    v.Line(Pt{scene.ox, scene.oy}, Pt{scene.ox + scene.L, scene.oy});
    v.Line(Pt{scene.ox, scene.oy}, Pt{scene.ox, scene.oy + scene.L});
    Text1_4Page3();
}

void AxesOfTheBox() {
    const Scene1 scene = BoxScene();
    Select(ThickPen(White));
    auto paths = [&scene] {
        v.Path({Pt{scene.Ua, scene.Zb}, Pt{scene.Ub, scene.Zb}, Pt{scene.Ub, scene.Za}});
        v.Path({Pt{scene.Xa, scene.Yb}, Pt{scene.Xb, scene.Yb}, Pt{scene.Xb, scene.Ya}});
        v.Path({Pt{scene.Xa, scene.Zb}, Pt{scene.Xb, scene.Zb}, Pt{scene.Xb, scene.Za}});
    };
    paths();
    v.Dots(ThinPen(Blue), ColorBrush(Blue), {Pt{scene.Xa, scene.Za}}, 3);
    v.Dots({Pt{scene.Xa, scene.Ya}}, 3);
    v.Dots({Pt{scene.Ua, scene.Za}}, 3);
    paths();
    AttachedArrowheads(scene);
    NameOriginViews(scene);
    v.Label({scene.Xb, scene.Ya}, 7, 3, "X'");
    v.Label({scene.Xb, scene.Za}, 7, -19, "X''");
    v.Label({scene.Ub, scene.Za}, -28, -19, "Y'''");
    v.Label({scene.Xa, scene.Yb}, -22, -17, "Y'");
    v.Label({scene.Ua, scene.Zb}, 7, 3, "Z'''");
    v.Label({scene.Xa, scene.Zb}, -25, 3, "Z''");
    ReleaseFont();
    Text1_4Page4();
}

void ViewsWithTheirOwnAxes() {
    const Scene1 scene = BoxScene();
    ClearScreen();
    Select(ThickPen(Blue));
    v.Path({Pt{scene.Ua, scene.Zb}, Pt{scene.Ua, scene.Za}, Pt{scene.Ub, scene.Za}});
    v.Path({Pt{scene.Xa, scene.Yb}, Pt{scene.Xa, scene.Ya}, Pt{scene.Xb, scene.Ya}});
    v.Path({Pt{scene.Xa, scene.Zb}, Pt{scene.Xa, scene.Za}, Pt{scene.Xb, scene.Za}});
    Select(ThickPen(Green));
    v.Path({Pt{scene.Xa, scene.Ya}, Pt{scene.Xa, scene.Za}, Pt{scene.Ua, scene.Za}});
    v.Dots(ThinPen(Blue), ColorBrush(Blue), {Pt{scene.Xa, scene.Za}}, 3);
    v.Dots({Pt{scene.Xa, scene.Ya}}, 3);
    v.Dots({Pt{scene.Ua, scene.Za}}, 3);
    AttachedArrowheads(scene);
    NameOriginViews(scene);
    v.Label({scene.Xb, scene.Ya}, 8, 3, "X");
    v.Label({scene.Xb, scene.Za}, 8, -19, "X");
    v.Label({scene.Ub, scene.Za}, -13, -19, "Y");
    v.Label({scene.Xa, scene.Yb}, -18, -20, "Y");
    v.Label({scene.Ua, scene.Zb}, 8, 3, "Z");
    v.Label({scene.Xa, scene.Zb}, -19, 3, "Z");
    ReleaseFont();
    Text1_4Page5();
}

// ----------------------------------------------------------- second scene
using Scene2 = FigureInThreeViews;
Scene2 FigureScene() { return ThreeViewFigure; }

void ComputeFigureScene() {
    const double m = 1.4;
    constexpr Pt Origin{270, 300};
    // The figure's offsets from the axes: across, in depth and in height.
    const double offsetX = 55;
    const double offsetDepth = 15;
    const double offsetZ = 40;
    Scene2& f = ThreeViewFigure;
    f.xa = Origin.x - offsetX;
    f.xb = f.xa - 110 * m;
    f.xc = f.xb + 50 * m;
    f.xd = f.xc + 30 * m;
    f.za = Origin.y - offsetZ;
    f.zb = f.za - 60 * m;
    f.zc = f.zb - 100 * m;
    f.zd = f.zc + 80 * m;
    f.ze = f.za - 30 * m;
    f.zf = f.zc + 30 * m;
    const double edgeSlope = (f.zc - f.zb) / (f.xc - f.xb);
    f.xe = f.xb + (f.zf - f.zb) / edgeSlope;
    f.ua = Origin.x + offsetDepth;
    f.ub = f.ua + 130 * m;
    f.uc = f.ua + 30 * m;
    f.ud = f.ub - 30 * m;
    f.ya = Origin.y + offsetDepth;
    f.yb = f.ya + 130 * m;
    f.yc = f.ya + 30 * m;
    f.yd = f.yb - 30 * m;
}

struct AxisMark {
    double x1, y1, x2, y2;      // the axis line, to its tip
    double bx, by, nx, ny;      // barb and notch offsets
    double ex1, ey1, ex2, ey2;  // the edge it covered
};
struct AxisLabel {
    const char* text;
    double x, y;                // label
    double rx1, ry1, rx2, ry2;  // the rectangle that removes it
};

void BlinkAxes(const AxisMark* axes, int n, const AxisLabel* labels, int m) {
    LabelFont(17, Times, Italic);
    for (int i = 0; i < m; ++i) v.Label({labels[i].x, labels[i].y}, 0, 0, labels[i].text);
    ReleaseFont();
    for (int blink = 1; blink < 30; ++blink) {
        for (int pass = 0; pass < 2; ++pass) {
            Select(ThickPen(pass == 0 ? Red : White));
            for (int i = 0; i < n; ++i) v.Line(Pt{axes[i].x1, axes[i].y1}, Pt{axes[i].x2, axes[i].y2});
            Select(ThinPen(pass == 0 ? Red : White));
            Select(ColorBrush(pass == 0 ? Red : White));
            for (int i = 0; i < n; ++i) {
                const Arrowhead a = {axes[i].x2, axes[i].y2, axes[i].bx, axes[i].by, axes[i].nx, axes[i].ny};
                DrawArrowheadAt(a);
            }
            if (pass == 0) Sleep(150);
        }
        Select(ThickPen(Blue));
        for (int i = 0; i < n; ++i) v.Line(Pt{axes[i].ex1, axes[i].ey1}, Pt{axes[i].ex2, axes[i].ey2});
        Sleep(30);
    }
    // Each rectangle reaches one unit further left than the label's cell, so
    // that the overhang of an italic letter goes with it.
    for (int i = 0; i < m; ++i) WhiteRect(labels[i].rx1 - 1, labels[i].ry1, labels[i].rx2, labels[i].ry2);
}

// The link lines of A and B in the pen in force: from the front views down
// to the plans and across to the side views, 15 units past them.
void LinkLinesOfAB(const Scene2& f) {
    v.Line(Pt{f.xa, f.za}, Pt{f.xa, f.ya});
    v.Line(Pt{f.xb, f.za}, Pt{f.xb, f.ya});
    v.Line(Pt{f.xa, f.ya}, Pt{f.ua + 15, f.ya});
    v.Line(Pt{f.xa, f.yb}, Pt{f.ub + 15, f.yb});
    v.Line(Pt{f.ua, f.za}, Pt{f.ua, f.ya + 15});
    v.Line(Pt{f.ub, f.za}, Pt{f.ub, f.yb + 15});
}

void BlinkAxesOfViews(bool withHorizontal) {
    const Scene2 f = FigureScene();
    // clang-format off
    const AxisMark all[6] = {
        {f.xa, f.za, f.xa, f.zc - 25, -4, 12, 0, 10, f.xa, f.zd, f.xa, f.za},
        {f.xa, f.za, f.xb - 25, f.za, 12, -4, 10, 0, f.xa, f.za, f.xb, f.za},
        {f.ua, f.za, f.ua, f.zc - 25, 4, 12, 0, 10, f.ua, f.zc, f.ua, f.za},
        {f.ua, f.za, f.ub + 25, f.za, -12, -4, -10, 0, f.ua, f.za, f.ub, f.za},
        {f.xa, f.ya, f.xb - 25, f.ya, 12, 4, 10, 0, f.xa, f.ya, f.xb, f.ya},
        {f.xa, f.ya, f.xa, f.yb + 25, -4, -12, 0, -10, f.xa, f.ya, f.xa, f.yb}};
    // clang-format on
    const AxisLabel oF = {"O", f.xa + 7, f.za - 10, f.xa + 7, f.za - 10, f.xa + 25, f.za + 8};
    const AxisLabel oP = {"O", f.ua - 17, f.za - 10, f.ua - 18, f.za - 10, f.ua - 2, f.za + 8};
    const AxisLabel oH = {"O", f.xa + 7, f.ya - 4, f.xa + 7, f.ya - 4, f.xa + 25, f.ya + 14};
    const AxisLabel xF = {"X", f.xb - 20, f.za + 3, f.xb - 23, f.za + 3, f.xb - 2, f.za + 21};
    const AxisLabel xH = {"X", f.xb - 20, f.ya - 18, f.xb - 20, f.ya - 18, f.xb - 2, f.ya};
    const AxisLabel yP = {"Y", f.ub + 5, f.za + 3, f.ub + 5, f.za + 3, f.ub + 23, f.za + 21};
    const AxisLabel yH = {"Y", f.xa + 6, f.yb + 10, f.xa + 6, f.yb + 10, f.xa + 24, f.yb + 28};
    const AxisLabel zF = {"Z", f.xa + 7, f.zc - 20, f.xa + 7, f.zc - 20, f.xa + 25, f.zc - 2};
    const AxisLabel zP = {"Z", f.ua - 17, f.zc - 20, f.ua - 17, f.zc - 20, f.ua + 1, f.zc - 3};
    if (withHorizontal) {
        const AxisLabel labels[9] = {oF, oP, oH, xF, xH, yP, yH, zF, zP};
        BlinkAxes(all, 6, labels, 9);
    } else {
        const AxisLabel labels[6] = {oF, oP, xF, yP, zF, zP};
        BlinkAxes(all, 4, labels, 6);
    }
}

void FigureInTwoViews() {
    ComputeFigureScene();
    const Scene2 f = FigureScene();
    ClearScreen();
    Select(ThickPen(Blue));
    v.Path({Pt{f.xa, f.za}, Pt{f.xb, f.za}, Pt{f.xb, f.zb}, Pt{f.xc, f.zc}, Pt{f.xd, f.zc}, Pt{f.xd, f.zd},
            Pt{f.xa, f.zd}, Pt{f.xa, f.za}});
    v.Path({Pt{f.ua, f.za}, Pt{f.ub, f.za}, Pt{f.ub, f.zc}, Pt{f.ua, f.zc}, Pt{f.ua, f.za}});
    v.Rectangle({f.uc, f.ze}, {f.ud, f.zf});
    Text1_4Page6();
}

void LinksOfUpperEdges() {
    const Scene2 f = FigureScene();
    Select(ThickPen(Green));
    v.Line(Pt{f.xa, f.za}, Pt{f.ua, f.za});
    v.Line(Pt{f.xd, f.zc}, Pt{f.ua, f.zc});
}

void AxesOfViewsBlink() {
    const Scene2 f = FigureScene();
    Select(ThickPen(White));
    v.Line(Pt{f.xa, f.za}, Pt{f.ua, f.za});
    v.Line(Pt{f.xd, f.zc}, Pt{f.ua, f.zc});
    BlinkAxesOfViews(false);
}

void EdgesAtHeightB() {
    const Scene2 f = FigureScene();
    Select(ThickPen(Blue));
    v.Line(Pt{f.ua, f.zb}, Pt{f.uc, f.zb});
    v.Line(Pt{f.ub, f.zb}, Pt{f.ud, f.zb});
    Select(ThickPen(Green));
    v.Line(Pt{f.xb, f.zb}, Pt{f.ua, f.zb});
    v.Line(Pt{f.uc, f.zb}, Pt{f.ud, f.zb});
}

void LinksAtHeightBErased() {
    const Scene2 f = FigureScene();
    Select(ThickPen(White));
    v.Line(Pt{f.xb, f.zb}, Pt{f.ua, f.zb});
    v.Line(Pt{f.uc, f.zb}, Pt{f.ud, f.zb});
}

void HiddenEdgesAtHeightD() {
    const Scene2 f = FigureScene();
    Select(DashedPen(Blue));
    v.Line(Pt{f.ua, f.zd}, Pt{f.uc, f.zd});
    v.Line(Pt{f.ub, f.zd}, Pt{f.ud, f.zd});
    Select(ThickPen(Green));
    v.Line(Pt{f.xa, f.zd}, Pt{f.ua, f.zd});
    v.Line(Pt{f.uc, f.zd}, Pt{f.ud, f.zd});
}

void LinksAtHeightDErased() {
    const Scene2 f = FigureScene();
    Select(ThickPen(White));
    v.Line(Pt{f.xa, f.zd}, Pt{f.ua, f.zd});
    v.Line(Pt{f.uc, f.zd}, Pt{f.ud, f.zd});
}

void HiddenEdgesAtHeightE() {
    const Scene2 f = FigureScene();
    Select(DashedPen(Blue));
    v.Line(Pt{f.xa, f.ze}, Pt{f.xb, f.ze});
    v.Line(Pt{f.xd, f.zf}, Pt{f.xe, f.zf});
    Select(ThickPen(Green));
    v.Line(Pt{f.uc, f.ze}, Pt{f.xa, f.ze});
    v.Line(Pt{f.uc, f.zf}, Pt{f.xd, f.zf});
}

void LinksAtHeightEErased() {
    const Scene2 f = FigureScene();
    Select(ThickPen(White));
    v.Line(Pt{f.uc, f.ze}, Pt{f.xa, f.ze});
    v.Line(Pt{f.uc, f.zf}, Pt{f.xd, f.zf});
}

void PlanByLinks() {
    const Scene2 f = FigureScene();
    Select(ThickPen(Blue));
    v.Line(Pt{f.xa, f.ya}, Pt{f.xb, f.ya});
    v.Path({Pt{f.xa, f.ya}, Pt{f.xa, f.yb}, Pt{f.xb, f.yb}, Pt{f.xb, f.ya}});
    Select(ThickPen(Green));
    LinkLinesOfAB(f);
    Select(ThickPen(Red));
    v.Line(Pt{f.ua, f.ya}, Pt{f.ub, f.yb});
    const Pt leader = PointAt(Pt{f.ua, f.ya}, Pt{f.ub, f.yb}, 0.7);
    Select(ThinPen(Black));
    v.Path({leader, leader + Pt{80, -30}, leader + Pt{200, -30}});
    SelectTextColour(BlackText);
    ItalicAt(17, leader, 85, -49, "прямая Монжа");
    Text1_4Page7();
}

void LinksOfPlanErased() {
    const Scene2 f = FigureScene();
    Select(ThickPen(White));
    LinkLinesOfAB(f);
}

void AxesOfAllViewsBlink() { BlinkAxesOfViews(true); }

void PlanOfEdgesCD() {
    const Scene2 f = FigureScene();
    Select(ThickPen(Green));
    v.Line(Pt{f.xd, f.zd}, Pt{f.xd, f.ya});
    v.Line(Pt{f.xc, f.zc}, Pt{f.xc, f.ya});
    Select(ThickPen(Blue));
    v.Line(Pt{f.xd, f.ya}, Pt{f.xd, f.yb});
    v.Line(Pt{f.xc, f.ya}, Pt{f.xc, f.yb});
}

void LinksOfCDErased() {
    const Scene2 f = FigureScene();
    Select(ThickPen(White));
    v.Line(Pt{f.xd, f.zd}, Pt{f.xd, f.ya});
    v.Line(Pt{f.xc, f.zc}, Pt{f.xc, f.ya});
}

void PlanEdgesThroughMongeLine() {
    const Scene2 f = FigureScene();
    Select(ThickPen(Blue));
    v.Line(Pt{f.xa, f.yc}, Pt{f.xb, f.yc});
    v.Line(Pt{f.xa, f.yd}, Pt{f.xb, f.yd});
    Select(ThickPen(Green));
    v.Path({Pt{f.uc, f.ze}, Pt{f.uc, f.yc}, Pt{f.xa, f.yc}});
    v.Path({Pt{f.ud, f.ze}, Pt{f.ud, f.yd}, Pt{f.xa, f.yd}});
}

void HiddenPartOfPlan() {
    const Scene2 f = FigureScene();
    // The link pen of step 24 is still selected.
    v.Line(Pt{f.xd, f.zd}, Pt{f.xd, f.ya});
    v.Line(Pt{f.xe, f.zf}, Pt{f.xe, f.yc});
    Select(ThickPen(White));
    v.Line(Pt{f.xa, f.yc}, Pt{f.xb, f.yc});
    v.Line(Pt{f.xa, f.yd}, Pt{f.xb, f.yd});
    Select(DashedPen(Blue));
    v.Line(Pt{f.xd, f.yc}, Pt{f.xe, f.yc});
    v.Line(Pt{f.xd, f.yd}, Pt{f.xe, f.yd});
    Select(ThickPen(Blue));
    v.Line(Pt{f.xa, f.yc}, Pt{f.xd, f.yc});
    v.Line(Pt{f.xa, f.yd}, Pt{f.xd, f.yd});
    v.Line(Pt{f.xe, f.yc}, Pt{f.xb, f.yc});
    v.Line(Pt{f.xe, f.yd}, Pt{f.xb, f.yd});
    v.Line(Pt{f.xe, f.yd}, Pt{f.xe, f.yc});
}

void MongeLinksErased() {
    const Scene2 f = FigureScene();
    Select(ThickPen(White));
    v.Path({Pt{f.uc, f.ze}, Pt{f.uc, f.yc}, Pt{f.xa, f.yc}});
    v.Path({Pt{f.ud, f.ze}, Pt{f.ud, f.yd}, Pt{f.xa, f.yd}});
    v.Line(Pt{f.xd, f.zd}, Pt{f.xd, f.ya});
    v.Line(Pt{f.xe, f.zf}, Pt{f.xe, f.yc});
}

void MongeConstructionCleared() {
    const Scene2 f = FigureScene();
    WhiteToRightEdge(f.ua, f.ya, f.yb);
}

// clang-format off
const StepRoutine Steps[] = {
    BoundingBoxInTrihedral, ProjectionsOfBox, ProjectionsOnly, LinksOfProjections, CutAlongY, HorizontalPlaneTurned,
    ProfilePlaneTurned, MongeDrawing, AxesOfTheBox, ViewsWithTheirOwnAxes, FigureInTwoViews, LinksOfUpperEdges,
    AxesOfViewsBlink, EdgesAtHeightB, LinksAtHeightBErased, HiddenEdgesAtHeightD, LinksAtHeightDErased,
    HiddenEdgesAtHeightE, LinksAtHeightEErased, PlanByLinks, LinksOfPlanErased, AxesOfAllViewsBlink, PlanOfEdgesCD,
    LinksOfCDErased, PlanEdgesThroughMongeLine, HiddenPartOfPlan, MongeLinksErased, MongeConstructionCleared, nullptr,
    nullptr,
};
// clang-format on

}  // namespace

void Illustration1_4() { RunStep(Steps); }

// ------------------------------------------------------------- text pages

namespace {

void ClearTextArea() { WhiteToBottomRight(405, 370); }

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
                               .title = {550, 340, "Эпюр Монжа", 27, BlackText},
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
    {410, 410, 470, BlackText, {{RunFont::Body, 0, "пл. П"},
                                {Subscript, 1, "1", 7},
                                {RunFont::Body, 5, "на 90"},
                                DegreeRing(4, 5),
                                {RunFont::Body, 12, "вокруг оси X, а пл. П"},
                                {Subscript, 1, "3", 7},
                                {RunFont::Body, 5, "на 90"},
                                DegreeRing(4, 5),
                                {RunFont::Body, 12, "во-"}}},
    {410, 410, 490, BlackText, {{RunFont::Body, 0, "круг оси  Z  – до совмещения c пл. П"},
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
    {.height = FixedHeight(16), .colour = PurpleText, .lines = Page3Lines},
};
const PageDescription Page3 = {.height = FixedHeight(16),
                               .colour = CrimsonRoseText,
                               .lines = Page3Word,
                               .runs = Page3Runs};
MORLIN_PAGE("1.4", Page3);

// The doubled axes of the overall box: the lines 10 pixels left on the
// smallest screens (a scale up to 1.15).
const TextLine Page4Lines[] = {
    {418, 370, "В качестве декартова трёхгранника естественно"},
    {393, 390, "использовать габаритный параллелепипед, так как он"},
    {393, 410, "прикреплён к объекту.  Но тогда мы имеем  дубли-"},
    {393, 430, "рование осей,  а это вычерчивание линий, не несу-"},
    {393, 450, "щих функциональной нагрузки. Можно обойтись и"},
    {393, 470, "без внешних объекту координатных осей"},
};
const PageDescription Page4 = {.height = TwoLevelHeight(20.5, 19.5),
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .shift = ShiftBy(-10),
                               .title = {550, 340, "Эпюр Монжа", 27, BlackText},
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
const PageDescription Page5 = {.height = TwoLevelHeight(20.5, 19.5),
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .title = {550, 340, "Эпюр Монжа", 27, BlackText},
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
    {481, 481, 200, BlackText, {{RunFont::Body, 0, "мую Монжа (наклонена под углом 45"}, RingRun(1, 3),
                                {RunFont::Body, 1, ")."}}},
};
// clang-format on
const PageDescription Page7 = {.height = FixedHeight(19.5),
                               .colour = BlackText,
                               .lines = Page7Lines,
                               .flowFonts = {.ring = 3, .rulePen = ThinPen(Black)},
                               .setLines = Page7Angle};
MORLIN_PAGE("1.4", Page7);

}  // namespace

void Text1_4Page6() { PrintPage(Page6); }

void Text1_4Page7() { PrintPage(Page7); }

ill1_4::Findings ill1_4::Found() { return {{P[Base1].x, P[Base1].y}}; }
