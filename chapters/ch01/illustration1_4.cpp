// Illustration 1.4, Monge's drawing of a figure.  Steps 0-9: the bounding
// box of a part in the coordinate trihedral, its three projections, the two
// turning planes and the axes attached to the box.  Steps 10-27: a figure
// in three views with the axes taken by default, its hidden edges and its
// horizontal view built through Monge's line.  30 steps, device pixels.
#include <cmath>
#include <initializer_list>

#include "chapters/ch01/frame.h"
#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"

FigureInThreeViews ThreeViewFigure{};

namespace {

// The text colours of this illustration's pages that no other uses.
constexpr COLORREF PurpleText = 8388738;       // (130, 0, 128)
constexpr COLORREF CrimsonRoseText = 5898430;  // (190, 0, 90)

// The point table of the first scene (steps 0-9), device pixels: the end of
// the oblique Y axis; the box's eight corners in space (x in X, depth y in Y
// in design units, height z in Z); the horizontal, frontal and profile projections of
// its four corners that face each plane, two of them also where the turning
// planes carry them; and the box's eight corners in the oblique picture.
// clang-format off
enum : int {
    YAxisEnd = 1,
    BoxCorner0 = 10, BoxCorner1,
    Plan1 = 20, Plan2, Plan3, Plan4, TurnedPlan1, TurnedPlan4 = 27,
    Front1 = 30, Front2, Front3, Front4,
    Profile1 = 40, Profile2, Profile3, Profile4, TurnedProfile1, TurnedProfile4 = 47,
    BoxPicture0 = 60, PointCount = BoxPicture0 + 8,
};
// clang-format on
CheckedArray<double, PointCount> X{}, Y{}, Z{};
const Drawing d(DevicePixels, X, Y);

// The oblique view's factor along Y (half the cosine of 45 degrees); the
// box's depth along Y (design units) and height (device pixels); its
// corners in whole pixels, in three runs that close its visible faces
// (5-8, 10-13 and 15-18), set with the box and drawn by the later steps.
double ObliqueFactor, BoxDepth, BoxHeight;
// The side of the planes in design units, set with the box.
double PlaneSide;
POINT BoxCorners[19];
// The depths of the horizontal projections 1 and 4 as fractions of the
// plane's side (step 5), by which the turns of the planes carry them.
double NearDepthRatio, FarDepthRatio;

// ------------------------------------------------------------ first scene
struct Scene1 {
    double ox, oy, Ls, Lt;  // origin, plane side across and down
    double ex, ey;          // end of the oblique Y axis
    double x0, x1, y0, y1, z0, z1;
    double Xa, Xb, Ya, Yb, Za, Zb, Ua, Ub;
};
Scene1 BoxScene() {
    const double s = Sx(), t = Sy();
    Scene1 scene;
    scene.ox = OriginX;
    scene.oy = OriginY;
    scene.Ls = PlaneSide * s;
    scene.Lt = PlaneSide * t;
    scene.ex = X[YAxisEnd];
    scene.ey = Y[YAxisEnd];
    scene.x0 = X[BoxCorner0];
    scene.x1 = X[BoxCorner1];
    scene.y0 = Y[BoxCorner0];
    scene.y1 = Y[BoxCorner0] + BoxDepth;
    scene.z0 = Z[BoxCorner0];
    scene.z1 = Z[BoxCorner0] + BoxHeight;
    scene.Xa = scene.ox - scene.x0;
    scene.Xb = scene.ox - scene.x1;
    scene.Ya = scene.oy + scene.y0 * t;
    scene.Yb = scene.oy + scene.y1 * t;
    scene.Za = scene.oy - scene.z0;
    scene.Zb = scene.oy - scene.z1;
    scene.Ua = scene.ox + scene.y0 * t;
    scene.Ub = scene.Ua + BoxDepth * s;
    return scene;
}

// The picture of a space point of the oblique view.
void Picture(int i, double x, double y, double z) {
    X[i] = OriginX - x + ObliqueFactor * y * Sx();
    Y[i] = OriginY + ObliqueFactor * y * Sy() - z;
}

void ComputeBoxScene() {
    const double s = Sx(), t = Sy();
    OriginX = 290 * s;
    OriginY = 270 * t;
    PlaneSide = 255;
    ObliqueFactor = 0.5 * std::cos(Radians(45));
    X[YAxisEnd] = OriginX + PlaneSide * ObliqueFactor * s;
    Y[YAxisEnd] = OriginY + PlaneSide * ObliqueFactor * t;
    const double x0 = 65 * s, x1 = x0 + 155 * s, y0 = 35, y1 = y0 + 175, z0 = 40 * t, z1 = z0 + 110 * t;
    BoxDepth = 175;
    BoxHeight = 110 * t;
    const double cx[8] = {x0, x1, x1, x0, x0, x1, x1, x0};
    const double cy[8] = {y0, y0, y1, y1, y0, y0, y1, y1};
    const double cz[8] = {z0, z0, z0, z0, z1, z1, z1, z1};
    for (int i = 0; i < 8; ++i) {
        X[BoxCorner0 + i] = cx[i];
        Y[BoxCorner0 + i] = cy[i];
        Z[BoxCorner0 + i] = cz[i];
    }
    // Horizontal, frontal and profile projections.
    for (int i = 0; i < 4; ++i) Picture(Plan1 + i, cx[i], cy[i], 0);
    const int frontal[4] = {0, 1, 5, 4};
    for (int i = 0; i < 4; ++i) {
        X[Front1 + i] = OriginX - cx[frontal[i]];
        Y[Front1 + i] = OriginY - cz[frontal[i]];
    }
    const int profile[4] = {0, 3, 7, 4};
    for (int i = 0; i < 4; ++i) Picture(Profile1 + i, 0, cy[profile[i]], cz[profile[i]]);
    // The box's corners as integers, and its three visible faces.
    const int q[8] = {0, 1, 2, 3, 5, 6, 7, 8};
    for (int i = 0; i < 8; ++i) {
        Picture(BoxPicture0 + i, cx[i], cy[i], cz[i]);
        BoxCorners[q[i]] = {Trunc(X[BoxPicture0 + i]), Trunc(Y[BoxPicture0 + i])};
    }
    BoxCorners[4] = BoxCorners[0];
    BoxCorners[9] = BoxCorners[5];
    BoxCorners[10] = BoxCorners[2];
    BoxCorners[11] = BoxCorners[3];
    BoxCorners[12] = BoxCorners[8];
    BoxCorners[13] = BoxCorners[7];
    BoxCorners[15] = BoxCorners[2];
    BoxCorners[16] = BoxCorners[7];
    BoxCorners[17] = BoxCorners[6];
    BoxCorners[18] = BoxCorners[1];
}

void BoxFaces() {
    Select(LavenderGreyBrush);
    DrawPolygon(BoxCorners + 5, 4);
    DrawPolygon(BoxCorners + 10, 4);
    Select(MistBrush);
    DrawPolygon(BoxCorners + 15, 4);
}

void QLine(int a, int b) { DrawLine(BoxCorners[a].x, BoxCorners[a].y, BoxCorners[b].x, BoxCorners[b].y); }

void ObliqueAxes(const Scene1& scene) {
    DrawLine(scene.ox - scene.Ls, scene.oy, scene.ox, scene.oy);
    DrawLine(scene.ox, scene.oy, scene.ox, scene.oy - scene.Lt);
    DrawLine(scene.ox, scene.oy, scene.ex, scene.ey);
}

void ProjectingLines() {
    const int from[12] = {Plan1,  Plan2,  Plan3,    Plan4,    Front1,   Front2,
                          Front3, Front4, Profile1, Profile2, Profile3, Profile4};
    const int to[12] = {0, 1, 2, 3, 0, 1, 6, 5, 0, 3, 8, 5};
    for (int i = 0; i < 12; ++i) DrawLine(X[from[i]], Y[from[i]], BoxCorners[to[i]].x, BoxCorners[to[i]].y);
}

void Projection(int first) { d.Path({first, first + 1, first + 2, first + 3, first}); }

void LabelOrigin(const Scene1& scene) {
    LabelFont(23, Times, Italic);
    TextAt(Trunc(scene.ox - 18 * Sx()), Trunc(scene.oy - 22 * Sy()), "O");
    ReleaseFont();
}

// A plane letter П with its subscript.
void PlaneLetter(double lx, double ly, double sx, double sy, const char* sub) {
    LabelFont(25, Times, Regular);
    TextAt(Trunc(lx), Trunc(ly), "П");
    ReleaseFont();
    LabelFont(18, Times, Regular);
    TextAt(Trunc(sx), Trunc(sy), sub);
    ReleaseFont();
}

void ItalicAt(double h, double x, double y, const char* text) {
    LabelFont(h, Times, Italic);
    TextAt(Trunc(x), Trunc(y), text);
    ReleaseFont();
}

// An arrowhead: tip T, one barb and a notch (design offsets), filled.
struct Arrowhead {
    double tipX, tipY;  // tip, pixels
    double bx, by;      // barb offset
    double nx, ny;      // notch offset
};
void DrawArrowheadAt(const Arrowhead& a) {
    const double s = Sx(), t = Sy();
    POINT p[3] = {{Trunc(a.tipX), Trunc(a.tipY)},
                  {Trunc(a.tipX + a.bx * s), Trunc(a.tipY + a.by * t)},
                  {Trunc(a.tipX + a.nx * s), Trunc(a.tipY + a.ny * t)}};
    DrawPolygon(p, 3);
}

// The three views of the origin named in black, in the font of the axis
// names, which stays selected for them.
void NameOriginViews(const Scene1& scene) {
    const double s = Sx(), t = Sy();
    SelectTextColour(BlackText);
    LabelFont(17, Times, Italic);
    TextAt(Trunc(scene.Xa + 7 * s), Trunc(scene.Ya + 3 * t), "O '");
    TextAt(Trunc(scene.Xa + 7 * s), Trunc(scene.Za + 3 * t), "O ''");
    TextAt(Trunc(scene.Ua + 7 * s), Trunc(scene.Za + 3 * t), "O '''");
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

void TurnHorizontal(const Scene1& scene) {
    double angle = -1.2;
    const double angleStep = 0.015 * Pi;
    while (angle <= 0.376) {
        const Crossings onTurnPath = EllipsePointPair(scene.ox, scene.oy, 1.07 * scene.Ls, 0.33 * scene.Lt, 7.894,
                                                      angle);
        const double px = onTurnPath.a.x, py = onTurnPath.a.y;
        X[TurnedPlan1] = scene.ox + (px - scene.ox) * NearDepthRatio;
        Y[TurnedPlan1] = scene.oy + (py - scene.oy) * NearDepthRatio;
        X[TurnedPlan4] = scene.ox + (px - scene.ox) * FarDepthRatio;
        Y[TurnedPlan4] = scene.oy + (py - scene.oy) * FarDepthRatio;
        const double m0x = X[TurnedPlan1], m0y = Y[TurnedPlan1], m3x = X[TurnedPlan4], m3y = Y[TurnedPlan4];
        for (int pass = 0; pass < 2; ++pass) {
            const bool erase = pass == 1;
            if (!erase) {
                Select(ThickPen(Red));
                DrawLine(scene.ox, scene.oy, px, py);
                DrawLine(scene.ox, scene.oy, scene.ex, scene.ey);
            } else {
                Select(ThickPen(White));
                Path({{m0x - scene.x0, m0y},
                      {m0x - scene.x1, m0y},
                      {m3x - scene.x1, m3y},
                      {m3x - scene.x0, m3y},
                      {m0x - scene.x0, m0y}});
                DrawLine(scene.ox, scene.oy, px, py);
            }
            if (!erase) Select(ThickPen(Green));
            DrawLine(m0x - scene.x0, m0y, m0x, m0y);
            DrawLine(m0x - scene.x0, m0y, scene.Xa, scene.oy);
            DrawLine(m0x - scene.x1, m0y, scene.Xb, scene.oy);
            DrawLine(m3x - scene.x0, m3y, m3x, m3y);
            if (!erase) Select(ThinPen(Blue));
            DrawLine(px, py, px - scene.Ls, py);
            DrawLine(px - scene.Ls, py, scene.ox - scene.Ls, scene.oy);
            if (!erase) {
                Select(ThickPen(Blue));
                Path({{m0x - scene.x0, m0y},
                      {m0x - scene.x1, m0y},
                      {m3x - scene.x1, m3y},
                      {m3x - scene.x0, m3y},
                      {m0x - scene.x0, m0y}});
                Sleep(8);
            }
        }
        angle = angle + angleStep;
    }
    Select(ThickPen(Red));
    DrawLine(scene.ox, scene.oy, scene.ox, scene.oy + scene.Lt);
    Select(ThinPen(Blue));
    DrawLine(scene.ox - scene.Ls, scene.oy, scene.ox - scene.Ls, scene.oy + scene.Lt);
    DrawLine(scene.ox - scene.Ls, scene.oy + scene.Lt, scene.ox, scene.oy + scene.Lt);
    Select(ThickPen(Blue));
    Path(
        {{scene.Xa, scene.Ya}, {scene.Xb, scene.Ya}, {scene.Xb, scene.Yb}, {scene.Xa, scene.Yb}, {scene.Xa, scene.Ya}});
    Select(ThickPen(Green));
    DrawLine(scene.Xa, scene.Ya, scene.Xa, scene.oy);
    DrawLine(scene.Xb, scene.Yb, scene.Xb, scene.oy);
    DrawLine(scene.Xa, scene.Ya, scene.ox, scene.Ya);
    DrawLine(scene.Xa, scene.Yb, scene.ox, scene.Yb);
}

void TurnProfile(const Scene1& scene) {
    double angle = Pi / 3 + 0.126;
    const double angleStep = 0.015 * Pi;
    while (angle >= -0.375) {
        const Crossings onTurnPath = EllipsePointPair(scene.ox, scene.oy, 1.07 * scene.Lt, 0.33 * scene.Ls, 0.127,
                                                      angle);
        const double px = onTurnPath.a.x, py = onTurnPath.a.y;
        X[TurnedProfile1] = scene.ox + (px - scene.ox) * NearDepthRatio;
        Y[TurnedProfile1] = scene.oy + (py - scene.oy) * NearDepthRatio;
        X[TurnedProfile4] = scene.ox + (px - scene.ox) * FarDepthRatio;
        Y[TurnedProfile4] = scene.oy + (py - scene.oy) * FarDepthRatio;
        const double n0x = X[TurnedProfile1], n0y = Y[TurnedProfile1], n3x = X[TurnedProfile4], n3y = Y[TurnedProfile4];
        for (int pass = 0; pass < 2; ++pass) {
            const bool erase = pass == 1;
            if (!erase) {
                Select(ThickPen(Red));
                DrawLine(scene.ox, scene.oy, px, py);
                Select(ThinPen(Blue));
            } else {
                Select(ThickPen(White));
            }
            DrawLine(px, py, px, py - scene.Lt);
            DrawLine(px, py - scene.Lt, scene.ox, scene.oy - scene.Lt);
            if (!erase) Select(ThickPen(Green));
            DrawLine(n0x, n0y, n0x, n0y - scene.z0);
            DrawLine(n3x, n3y, n3x, n3y - scene.z0);
            DrawLine(scene.ox, scene.Za, n0x, n0y - scene.z0);
            DrawLine(scene.ox, scene.Zb, n0x, n0y - scene.z1);
            if (erase) DrawLine(scene.ox, scene.oy, px, py);
            if (!erase) Select(ThickPen(Blue));
            Path({{n0x, n0y - scene.z0},
                  {n3x, n3y - scene.z0},
                  {n3x, n3y - scene.z1},
                  {n0x, n0y - scene.z1},
                  {n0x, n0y - scene.z0}});
            if (!erase) Sleep(8);
        }
        angle = angle - angleStep;
    }
    Select(ThickPen(Red));
    DrawLine(scene.ox, scene.oy, scene.ox + scene.Ls, scene.oy);
    Select(ThinPen(Blue));
    DrawLine(scene.ox + scene.Ls, scene.oy, scene.ox + scene.Ls, scene.oy - scene.Lt);
    DrawLine(scene.ox + scene.Ls, scene.oy - scene.Lt, scene.ox, scene.oy - scene.Lt);
    Select(ThickPen(Green));
    DrawLine(scene.Ua, scene.Za, scene.Ua, scene.oy);
    DrawLine(scene.Ub, scene.Za, scene.Ub, scene.oy);
    DrawLine(scene.ox, scene.Za, scene.Ua, scene.Za);
    DrawLine(scene.ox, scene.Zb, scene.Ua, scene.Zb);
    DrawCircleArcBetweenSlopes(scene.ox, scene.oy, scene.y0 * Sy(), UprightSlope, 0, FirstToFirst);
    Select(ThickPen(Blue));
    Path(
        {{scene.Ua, scene.Za}, {scene.Ub, scene.Za}, {scene.Ub, scene.Zb}, {scene.Ua, scene.Zb}, {scene.Ua, scene.Za}});
}

void BoundingBoxInTrihedral() {
    SetCaption("   1.4  Эпюр  Монжа");
    const double s = Sx(), t = Sy();
    ComputeBoxScene();
    const Scene1 scene = BoxScene();
    BoxFaces();
    Select(ThickPen(Red));
    QLine(1, 2);
    PathTo(PixelPt(BoxCorners[3].x, BoxCorners[3].y));
    QLine(5, 6);
    PathTo(PixelPt(BoxCorners[7].x, BoxCorners[7].y));
    PathTo(PixelPt(BoxCorners[8].x, BoxCorners[8].y));
    PathTo(PixelPt(BoxCorners[5].x, BoxCorners[5].y));
    QLine(1, 6);
    QLine(2, 7);
    QLine(3, 8);
    Select(DashedPen(Red));
    QLine(0, 5);
    QLine(0, 1);
    QLine(0, 3);
    Select(ThickPen(Blue));
    ObliqueAxes(scene);
    Select(ThinPen(Blue));
    Select(ColorBrush(Blue));
    Path({{scene.ex, scene.ey},
          {scene.ex, scene.ey - scene.Lt},
          {scene.ox, scene.oy - scene.Lt},
          {scene.ox - scene.Ls, scene.oy - scene.Lt},
          {scene.ox - scene.Ls, scene.oy},
          {scene.ex - scene.Ls, scene.ey},
          {scene.ex, scene.ey}});
    SelectTextColour(BlackText);
    LabelFont(23, Times, Italic);
    TextAt(Trunc(scene.ox - 18 * s), Trunc(scene.oy - 22 * t), "O");
    TextAt(Trunc(scene.ox - scene.Ls + 7 * s), Trunc(scene.oy - 23 * t), "X");
    TextAt(Trunc(scene.ox - 20 * s), Trunc(scene.oy - scene.Lt + 3 * t), "Z");
    TextAt(Trunc(scene.ex + 4 * s), Trunc(scene.ey + 4 * t), "Y");
    ReleaseFont();
    PlaneLetter(scene.ox - scene.Ls + 7 * s, scene.oy - scene.Lt + 4 * t, scene.ox - scene.Ls + 24 * s,
                scene.oy - scene.Lt + 16 * t, "2");
    PlaneLetter(scene.ex + 6 * s, scene.ey - scene.Lt - 26 * t, scene.ex + 23 * s, scene.ey - scene.Lt - 14 * t, "3");
    PlaneLetter(scene.ex - scene.Ls - 5 * s, scene.ey + 4 * t, scene.ex - scene.Ls + 11 * s, scene.ey + 16 * t, "1");
    Text1_4Page1();
}

void ProjectionsOfBox() {
    Select(ThinPen(Blue));
    ProjectingLines();
    Select(ThickPen(Blue));
    Projection(Plan1);
    Projection(Front1);
    Projection(Profile1);
}

void ProjectionsOnly() {
    const Scene1 scene = BoxScene();
    Select(ColorBrush(White));
    Select(ThickPen(White));
    DrawPolygon(BoxCorners + 5, 4);
    DrawPolygon(BoxCorners + 10, 4);
    DrawPolygon(BoxCorners + 15, 4);
    Select(ThinPen(White));
    ProjectingLines();
    Select(ThickPen(Blue));
    Projection(Front1);
    Projection(Plan1);
    Projection(Profile1);
    ObliqueAxes(scene);
    LabelOrigin(scene);
}

void LinksOfProjections() {
    const Scene1 scene = BoxScene();
    Select(ThickPen(Green));
    Path({{X[Plan1], Y[Plan1]}, {X[Front1], scene.oy}, {X[Front1], Y[Front1]}});
    Path({{X[Plan2], Y[Plan2]}, {X[Front2], scene.oy}, {X[Front2], Y[Front2]}});
    Path({{X[Plan1], Y[Plan1]}, {X[Profile1], Y[Plan1]}, {X[Profile1], Y[Profile1]}});
    Path({{X[Plan4], Y[Plan4]}, {X[Profile2], Y[Plan4]}, {X[Profile2], Y[Profile2]}});
    Path({{X[Front1], Y[Front1]}, {scene.ox, Y[Front1]}, {X[Profile1], Y[Profile1]}});
    Path({{X[Front4], Y[Front4]}, {scene.ox, Y[Front4]}, {X[Profile4], Y[Profile4]}});
    Text1_4Page2();
}

void CutAlongY() {
    const Scene1 scene = BoxScene();
    Select(ThickPen(Red));
    DrawLine(scene.ox, scene.oy, scene.ex, scene.ey);
}

void HorizontalPlaneTurned() {
    const double s = Sx(), t = Sy();
    const Scene1 scene = BoxScene();
    NearDepthRatio = (Y[Plan1] - scene.oy) / (scene.ey - scene.oy);
    FarDepthRatio = (Y[Plan4] - scene.oy) / (scene.ey - scene.oy);
    // The rectangles over the plane letters reach a few units past the
    // subscript, whose digit is wider than its place on 5:4 screens.
    WhiteRectPx(scene.ex - scene.Ls - 6 * s, scene.ey + 4 * t, scene.ex - scene.Ls + 22 * s, scene.ey + 34 * t);
    Select(ThickPen(White));
    DrawLine(scene.ex, scene.ey, scene.ex - scene.Ls, scene.ey);
    DrawLine(scene.ex - scene.Ls, scene.ey, scene.ox - scene.Ls, scene.oy);
    DrawLine(X[Plan1], Y[Plan1], X[Front1], scene.oy);
    DrawLine(X[Plan2], Y[Plan2], X[Front2], scene.oy);
    DrawLine(X[Plan1], Y[Plan1], X[Profile1], Y[Plan1]);
    DrawLine(X[Plan4], Y[Plan4], X[Profile2], Y[Plan4]);
    Projection(Plan1);
    TurnHorizontal(scene);
    SelectTextColour(BlackText);
    ItalicAt(23, scene.ox - 22 * s, scene.oy + scene.Lt - 23 * t, "Y");
    PlaneLetter(scene.ox - scene.Ls + 7 * s, scene.oy + scene.Lt - 30 * t, scene.ox - scene.Ls + 23 * s,
                scene.oy + scene.Lt - 18 * t, "1");
}

void ProfilePlaneTurned() {
    const double s = Sx(), t = Sy();
    const Scene1 scene = BoxScene();
    WhiteRectPx(scene.ex + 4 * s, scene.ey - scene.Lt - 26 * t, scene.ex + 36 * s, scene.ey - scene.Lt + 4 * t);
    WhiteRectPx(scene.ex + 2 * s, scene.ey + 4 * t, scene.ex + 19 * s, scene.ey + 34 * t);
    Select(ThickPen(White));
    DrawLine(scene.ox, scene.oy, scene.ex, scene.ey);
    Projection(Profile1);
    DrawLine(scene.ex, scene.ey, scene.ex, scene.ey - scene.Lt);
    DrawLine(scene.ex, scene.ey - scene.Lt, scene.ox, scene.oy - scene.Lt);
    DrawLine(X[Profile2], Y[Plan4], X[Profile2], Y[Profile2]);
    DrawLine(X[Profile1], Y[Plan1], X[Profile1], Y[Profile1]);
    DrawLine(scene.ox, Y[Front1], X[Profile1], Y[Profile1]);
    DrawLine(scene.ox, Y[Front4], X[Profile4], Y[Profile4]);
    TurnProfile(scene);
    SelectTextColour(BlackText);
    ItalicAt(23, scene.ox + scene.Ls - 20 * s, scene.oy - 23 * t, "Y");
    PlaneLetter(scene.ox + scene.Ls - 31 * s, scene.oy - scene.Lt + 4 * t, scene.ox + scene.Ls - 14 * s,
                scene.oy - scene.Lt + 16 * t, "3");
}

void MongeDrawing() {
    const Scene1 scene = BoxScene();
    Select(ThickPen(Blue));
    DrawLine(scene.ox, scene.oy, scene.ox + scene.Ls, scene.oy);
    DrawLine(scene.ox, scene.oy, scene.ox, scene.oy + scene.Lt);
    Text1_4Page3();
}

void AxesOfTheBox() {
    const double s = Sx(), t = Sy();
    const Scene1 scene = BoxScene();
    Select(ThickPen(White));
    const double paths[3][6] = {{scene.Ua, scene.Zb, scene.Ub, scene.Zb, scene.Ub, scene.Za},
                                {scene.Xa, scene.Yb, scene.Xb, scene.Yb, scene.Xb, scene.Ya},
                                {scene.Xa, scene.Zb, scene.Xb, scene.Zb, scene.Xb, scene.Za}};
    for (const auto& p : paths) DrawPath(p, 3);
    Dots(ThinPen(Blue), ColorBrush(Blue), {{scene.Xa, scene.Za}}, 3);
    Dot(scene.Xa, scene.Ya, 3);
    Dot(scene.Ua, scene.Za, 3);
    for (const auto& p : paths) DrawPath(p, 3);
    AttachedArrowheads(scene);
    NameOriginViews(scene);
    TextAt(Trunc(scene.Xb + 7 * s), Trunc(scene.Ya + 3 * t), "X '");
    TextAt(Trunc(scene.Xb + 7 * s), Trunc(scene.Za - 19 * t), "X ''");
    TextAt(Trunc(scene.Ub - 28 * s), Trunc(scene.Za - 19 * t), "Y '''");
    TextAt(Trunc(scene.Xa - 22 * s), Trunc(scene.Yb - 17 * t), "Y '");
    TextAt(Trunc(scene.Ua + 7 * s), Trunc(scene.Zb + 3 * t), "Z '''");
    TextAt(Trunc(scene.Xa - 25 * s), Trunc(scene.Zb + 3 * t), "Z ''");
    ReleaseFont();
    Text1_4Page4();
}

void ViewsWithTheirOwnAxes() {
    const double s = Sx(), t = Sy();
    const Scene1 scene = BoxScene();
    ClearScreen();
    Select(ThickPen(Blue));
    Path({{scene.Ua, scene.Zb}, {scene.Ua, scene.Za}, {scene.Ub, scene.Za}});
    Path({{scene.Xa, scene.Yb}, {scene.Xa, scene.Ya}, {scene.Xb, scene.Ya}});
    Path({{scene.Xa, scene.Zb}, {scene.Xa, scene.Za}, {scene.Xb, scene.Za}});
    Select(ThickPen(Green));
    Path({{scene.Xa, scene.Ya}, {scene.Xa, scene.Za}, {scene.Ua, scene.Za}});
    Dots(ThinPen(Blue), ColorBrush(Blue), {{scene.Xa, scene.Za}}, 3);
    Dot(scene.Xa, scene.Ya, 3);
    Dot(scene.Ua, scene.Za, 3);
    AttachedArrowheads(scene);
    NameOriginViews(scene);
    TextAt(Trunc(scene.Xb + 8 * s), Trunc(scene.Ya + 3 * t), "X");
    TextAt(Trunc(scene.Xb + 8 * s), Trunc(scene.Za - 19 * t), "X");
    TextAt(Trunc(scene.Ub - 13 * s), Trunc(scene.Za - 19 * t), "Y");
    TextAt(Trunc(scene.Xa - 18 * s), Trunc(scene.Yb - 20 * t), "Y");
    TextAt(Trunc(scene.Ua + 8 * s), Trunc(scene.Zb + 3 * t), "Z");
    TextAt(Trunc(scene.Xa - 19 * s), Trunc(scene.Zb + 3 * t), "Z");
    ReleaseFont();
    Text1_4Page5();
}

// ----------------------------------------------------------- second scene
using Scene2 = FigureInThreeViews;
Scene2 FigureScene() { return ThreeViewFigure; }

void ComputeFigureScene() {
    const double s = Sx(), t = Sy();
    const double m = 1.4;
    OriginX = 270 * s;
    OriginY = 300 * t;
    // The figure's offsets from the axes: across (device), in depth (design
    // units) and in height (device).
    const double offsetX = 55 * s;
    const double offsetDepth = 15;
    const double offsetZ = 40 * t;
    Scene2& f = ThreeViewFigure;
    f.xa = OriginX - offsetX;
    f.xb = f.xa - 110 * m * s;
    f.xc = f.xb + 50 * m * s;
    f.xd = f.xc + 30 * m * s;
    f.za = OriginY - offsetZ;
    f.zb = f.za - 60 * m * t;
    f.zc = f.zb - 100 * m * t;
    f.zd = f.zc + 80 * m * t;
    f.ze = f.za - 30 * m * t;
    f.zf = f.zc + 30 * m * t;
    const double edgeSlope = (f.zc - f.zb) / (f.xc - f.xb);
    f.xe = f.xb + (f.zf - f.zb) / edgeSlope;
    f.ua = OriginX + offsetDepth * s;
    f.ub = f.ua + 130 * m * s;
    f.uc = f.ua + 30 * m * s;
    f.ud = f.ub - 30 * m * s;
    f.ya = OriginY + offsetDepth * t;
    f.yb = f.ya + 130 * m * t;
    f.yc = f.ya + 30 * m * t;
    f.yd = f.yb - 30 * m * t;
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
    for (int i = 0; i < m; ++i) TextAt(Trunc(labels[i].x), Trunc(labels[i].y), labels[i].text);
    ReleaseFont();
    for (int blink = 1; blink < 30; ++blink) {
        for (int pass = 0; pass < 2; ++pass) {
            Select(ThickPen(pass == 0 ? Red : White));
            for (int i = 0; i < n; ++i) DrawLine(axes[i].x1, axes[i].y1, axes[i].x2, axes[i].y2);
            Select(ThinPen(pass == 0 ? Red : White));
            Select(ColorBrush(pass == 0 ? Red : White));
            for (int i = 0; i < n; ++i) {
                const Arrowhead a = {axes[i].x2, axes[i].y2, axes[i].bx, axes[i].by, axes[i].nx, axes[i].ny};
                DrawArrowheadAt(a);
            }
            if (pass == 0) Sleep(150);
        }
        Select(ThickPen(Blue));
        for (int i = 0; i < n; ++i) DrawLine(axes[i].ex1, axes[i].ey1, axes[i].ex2, axes[i].ey2);
        Sleep(30);
    }
    // Each rectangle reaches one unit further left than the label's cell, so
    // that the overhang of an italic letter goes with it.
    for (int i = 0; i < m; ++i) WhiteRectPx(labels[i].rx1 - ScaleX, labels[i].ry1, labels[i].rx2, labels[i].ry2);
}

// The link lines of A and B in the pen in force: from the front views down
// to the plans and across to the side views, 15 units past them.
void LinkLinesOfAB(const Scene2& f) {
    const double s = Sx(), t = Sy();
    DrawLine(f.xa, f.za, f.xa, f.ya);
    DrawLine(f.xb, f.za, f.xb, f.ya);
    DrawLine(f.xa, f.ya, f.ua + 15 * s, f.ya);
    DrawLine(f.xa, f.yb, f.ub + 15 * s, f.yb);
    DrawLine(f.ua, f.za, f.ua, f.ya + 15 * t);
    DrawLine(f.ub, f.za, f.ub, f.yb + 15 * t);
}

void BlinkAxesOfViews(bool withHorizontal) {
    const double s = Sx(), t = Sy();
    const Scene2 f = FigureScene();
    // clang-format off
    const AxisMark all[6] = {
        {f.xa, f.za, f.xa, f.zc - 25 * t, -4, 12, 0, 10, f.xa, f.zd, f.xa, f.za},
        {f.xa, f.za, f.xb - 25 * s, f.za, 12, -4, 10, 0, f.xa, f.za, f.xb, f.za},
        {f.ua, f.za, f.ua, f.zc - 25 * t, 4, 12, 0, 10, f.ua, f.zc, f.ua, f.za},
        {f.ua, f.za, f.ub + 25 * s, f.za, -12, -4, -10, 0, f.ua, f.za, f.ub, f.za},
        {f.xa, f.ya, f.xb - 25 * s, f.ya, 12, 4, 10, 0, f.xa, f.ya, f.xb, f.ya},
        {f.xa, f.ya, f.xa, f.yb + 25 * t, -4, -12, 0, -10, f.xa, f.ya, f.xa, f.yb}};
    // clang-format on
    const AxisLabel oF = {"O", f.xa + 7 * s, f.za - 10 * t, f.xa + 7 * s, f.za - 10 * t, f.xa + 25 * s, f.za + 8 * t};
    const AxisLabel oP = {"O", f.ua - 17 * s, f.za - 10 * t, f.ua - 18 * s, f.za - 10 * t, f.ua - 2 * s, f.za + 8 * t};
    const AxisLabel oH = {"O", f.xa + 7 * s, f.ya - 4 * t, f.xa + 7 * s, f.ya - 4 * t, f.xa + 25 * s, f.ya + 14 * t};
    const AxisLabel xF = {"X", f.xb - 20 * s, f.za + 3 * t, f.xb - 23 * s, f.za + 3 * t, f.xb - 2 * s, f.za + 21 * t};
    const AxisLabel xH = {"X", f.xb - 20 * s, f.ya - 18 * t, f.xb - 20 * s, f.ya - 18 * t, f.xb - 2 * s, f.ya};
    const AxisLabel yP = {"Y", f.ub + 5 * s, f.za + 3 * t, f.ub + 5 * s, f.za + 3 * t, f.ub + 23 * s, f.za + 21 * t};
    const AxisLabel yH = {"Y", f.xa + 6 * s, f.yb + 10 * t, f.xa + 6 * s, f.yb + 10 * t, f.xa + 24 * s, f.yb + 28 * t};
    const AxisLabel zF = {"Z", f.xa + 7 * s, f.zc - 20 * t, f.xa + 7 * s, f.zc - 20 * t, f.xa + 25 * s, f.zc - 2 * t};
    const AxisLabel zP = {"Z", f.ua - 17 * s, f.zc - 20 * t, f.ua - 17 * s, f.zc - 20 * t, f.ua + 1 * s, f.zc - 3 * t};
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
    Path({{f.xa, f.za},
          {f.xb, f.za},
          {f.xb, f.zb},
          {f.xc, f.zc},
          {f.xd, f.zc},
          {f.xd, f.zd},
          {f.xa, f.zd},
          {f.xa, f.za}});
    Path({{f.ua, f.za}, {f.ub, f.za}, {f.ub, f.zc}, {f.ua, f.zc}, {f.ua, f.za}});
    DrawRectangle(Trunc(f.uc), Trunc(f.ze), Trunc(f.ud), Trunc(f.zf));
    Text1_4Page6();
}

void LinksOfUpperEdges() {
    const Scene2 f = FigureScene();
    Select(ThickPen(Green));
    DrawLine(f.xa, f.za, f.ua, f.za);
    DrawLine(f.xd, f.zc, f.ua, f.zc);
}

void AxesOfViewsBlink() {
    const Scene2 f = FigureScene();
    Select(ThickPen(White));
    DrawLine(f.xa, f.za, f.ua, f.za);
    DrawLine(f.xd, f.zc, f.ua, f.zc);
    BlinkAxesOfViews(false);
}

void EdgesAtHeightB() {
    const Scene2 f = FigureScene();
    Select(ThickPen(Blue));
    DrawLine(f.ua, f.zb, f.uc, f.zb);
    DrawLine(f.ub, f.zb, f.ud, f.zb);
    Select(ThickPen(Green));
    DrawLine(f.xb, f.zb, f.ua, f.zb);
    DrawLine(f.uc, f.zb, f.ud, f.zb);
}

void LinksAtHeightBErased() {
    const Scene2 f = FigureScene();
    Select(ThickPen(White));
    DrawLine(f.xb, f.zb, f.ua, f.zb);
    DrawLine(f.uc, f.zb, f.ud, f.zb);
}

void HiddenEdgesAtHeightD() {
    const Scene2 f = FigureScene();
    Select(DashedPen(Blue));
    DrawLine(f.ua, f.zd, f.uc, f.zd);
    DrawLine(f.ub, f.zd, f.ud, f.zd);
    Select(ThickPen(Green));
    DrawLine(f.xa, f.zd, f.ua, f.zd);
    DrawLine(f.uc, f.zd, f.ud, f.zd);
}

void LinksAtHeightDErased() {
    const Scene2 f = FigureScene();
    Select(ThickPen(White));
    DrawLine(f.xa, f.zd, f.ua, f.zd);
    DrawLine(f.uc, f.zd, f.ud, f.zd);
}

void HiddenEdgesAtHeightE() {
    const Scene2 f = FigureScene();
    Select(DashedPen(Blue));
    DrawLine(f.xa, f.ze, f.xb, f.ze);
    DrawLine(f.xd, f.zf, f.xe, f.zf);
    Select(ThickPen(Green));
    DrawLine(f.uc, f.ze, f.xa, f.ze);
    DrawLine(f.uc, f.zf, f.xd, f.zf);
}

void LinksAtHeightEErased() {
    const Scene2 f = FigureScene();
    Select(ThickPen(White));
    DrawLine(f.uc, f.ze, f.xa, f.ze);
    DrawLine(f.uc, f.zf, f.xd, f.zf);
}

void PlanByLinks() {
    const double s = Sx(), t = Sy();
    const Scene2 f = FigureScene();
    Select(ThickPen(Blue));
    DrawLine(f.xa, f.ya, f.xb, f.ya);
    Path({{f.xa, f.ya}, {f.xa, f.yb}, {f.xb, f.yb}, {f.xb, f.ya}});
    Select(ThickPen(Green));
    LinkLinesOfAB(f);
    Select(ThickPen(Red));
    DrawLine(f.ua, f.ya, f.ub, f.yb);
    const double px = 0.3 * f.ua + 0.7 * f.ub, py = 0.3 * f.ya + 0.7 * f.yb;
    Select(ThinPen(Black));
    Path({{px, py}, {px + 80 * s, py - 30 * t}, {px + 200 * s, py - 30 * t}});
    SelectTextColour(BlackText);
    ItalicAt(17, px + 85 * s, py - 49 * t, "прямая Монжа");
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
    DrawLine(f.xd, f.zd, f.xd, f.ya);
    DrawLine(f.xc, f.zc, f.xc, f.ya);
    Select(ThickPen(Blue));
    DrawLine(f.xd, f.ya, f.xd, f.yb);
    DrawLine(f.xc, f.ya, f.xc, f.yb);
}

void LinksOfCDErased() {
    const Scene2 f = FigureScene();
    Select(ThickPen(White));
    DrawLine(f.xd, f.zd, f.xd, f.ya);
    DrawLine(f.xc, f.zc, f.xc, f.ya);
}

void PlanEdgesThroughMongeLine() {
    const Scene2 f = FigureScene();
    Select(ThickPen(Blue));
    DrawLine(f.xa, f.yc, f.xb, f.yc);
    DrawLine(f.xa, f.yd, f.xb, f.yd);
    Select(ThickPen(Green));
    Path({{f.uc, f.ze}, {f.uc, f.yc}, {f.xa, f.yc}});
    Path({{f.ud, f.ze}, {f.ud, f.yd}, {f.xa, f.yd}});
}

void HiddenPartOfPlan() {
    const Scene2 f = FigureScene();
    // The link pen of step 24 is still selected.
    DrawLine(f.xd, f.zd, f.xd, f.ya);
    DrawLine(f.xe, f.zf, f.xe, f.yc);
    Select(ThickPen(White));
    DrawLine(f.xa, f.yc, f.xb, f.yc);
    DrawLine(f.xa, f.yd, f.xb, f.yd);
    Select(DashedPen(Blue));
    DrawLine(f.xd, f.yc, f.xe, f.yc);
    DrawLine(f.xd, f.yd, f.xe, f.yd);
    Select(ThickPen(Blue));
    DrawLine(f.xa, f.yc, f.xd, f.yc);
    DrawLine(f.xa, f.yd, f.xd, f.yd);
    DrawLine(f.xe, f.yc, f.xb, f.yc);
    DrawLine(f.xe, f.yd, f.xb, f.yd);
    DrawLine(f.xe, f.yd, f.xe, f.yc);
}

void MongeLinksErased() {
    const Scene2 f = FigureScene();
    Select(ThickPen(White));
    Path({{f.uc, f.ze}, {f.uc, f.yc}, {f.xa, f.yc}});
    Path({{f.ud, f.ze}, {f.ud, f.yd}, {f.xa, f.yd}});
    DrawLine(f.xd, f.zd, f.xd, f.ya);
    DrawLine(f.xe, f.zf, f.xe, f.yc);
}

void MongeConstructionCleared() {
    const Scene2 f = FigureScene();
    WhiteRectPx(f.ua, f.ya, ScreenWidth, f.yb);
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

void ClearTextArea() { WhiteRectPx(405 * Sx(), 370 * Sy(), ScreenWidth, ScreenHeight); }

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
    {410, 410, 490, BlackText, {{RunFont::Body, 0, "круг оси  Z  - до совмещения c пл. П"},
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

const TextLine Page3Word[] = {{570, 30, "épure (франц.) - улучшенный."}};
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

// The doubled axes of the overall box: the lines 10 pixels left up to
// ScaleY 1.15.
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
                               .shift = {-10},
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
    if (TextHidden == 1) return;
    ClearTextArea();
    PrintPage(Page2);
}

void Text1_4Page3() { PrintPage(Page3); }

void Text1_4Page4() {
    if (TextHidden == 1) return;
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
    {481, 200, "мую Монжа (наклонена под углом 45   )."},
};
const PageDescription Page7 = {.height = FixedHeight(19.5), .colour = BlackText, .lines = Page7Lines};
MORLIN_PAGE("1.4", Page7);

}  // namespace

void Text1_4Page6() { PrintPage(Page6); }

void Text1_4Page7() {
    if (!PrintPage(Page7)) return;
    const int h = ScaledFontHeight(19.5);
    // The degree sign in the pen and brush left selected (black leader pen,
    // white brush of the label rectangles), kept clear of the digits of 45.
    const double end =
        TextInk({h, Times, Regular}, Trunc(Page7Lines[3].x * Sx()), "мую Монжа (наклонена под углом 45").right;
    const double shift = BandShift(-23, -18, -8, -7, 1);
    const double r = 3 * Sy();
    DrawCircle(FitSpanInto(767 * Sx() + shift, -r, r, end + Sx(), end + 4 * Sx() + 2 * r), 203 * Sy(), r);
}

Pt BoxCorner1_4() { return {X[BoxCorner0], Y[BoxCorner0]}; }
