// Illustration 3.17, question 4: is the section of the polyhedron by the
// plane found correctly?  Four drawings, drawing k in box k of the
// four-box layout; drawings 1 and 4 are right, 2 and 3 wrong.
#include "chapters/ch03/illustration3_17_drawing.h"

namespace quiz3_17 {
namespace {

// Right: a triangular prism on the horizontal plane cut by a plane in
// general position; each section point comes from the frontal line of the
// plane through the lateral edge.
void Drawing1() {
    UseBox4(1);
    const Pt base[3] = {P(55, 15), P(105, 70), P(150, 35)};
    const Pt f = P(10, -90), x = P(220, 0), h = P(140, 90);
    const double kf = Slope(x, f), kh = Slope(x, h);
    Pt t1[3], t0[3], cut[3];
    for (int i = 0; i < 3; ++i) {
        t1[i] = AtY(x, kh, base[i].y);
        t0[i] = OnAxis(t1[i]);
        cut[i] = {base[i].x, BoxY + (base[i].x - t1[i].x) * kf};
    }
    const Pt fa = AtX(x, kf, P(55, 0).x), fc = AtX(x, kf, P(150, 0).x);

    Select(Outline);
    Select(Section);
    FillPoly({base[0], base[1], base[2]});
    FillPoly({cut[0], cut[1], cut[2]});
    Select(ThickPen(0));
    Path({base[0], base[1], base[2], base[0]});
    Path({cut[0], cut[1], cut[2]});
    for (double ex : {55.0, 105.0, 150.0}) Line(P(ex, 0), P(ex, -85));
    Line(P(55, 0), P(150, 0));
    Line(P(55, -85), P(150, -85));
    Line(f, fa);
    Path({fc, x, h});
    Select(Hidden);
    Line(cut[0], cut[2]);
    Line(fa, fc);
    Select(ThinPen(0));
    Axis(10, 232);
    for (int i = 0; i < 3; ++i) Path({base[i], t1[i], t0[i], cut[i]});
    Select(ColorBrush(14));
    Path({cut[2], Off(cut[2], 30, -30), Off(cut[2], 50, -30)});
    Dots({t0[0], t0[1], t0[2], t1[0], t1[1], t1[2], base[0], base[1], base[2], cut[0], cut[1], cut[2]}, 2);
    Italic(18, {At(h, -21, -15, "h"), At(f, 0, 6, "f"), At(base[0], -17, -12, "A'"), At(base[1], -13, 2, "B'"),
                At(base[2], -11, -19, "C'"), At(cut[0], -23, -5, "A''"), At(cut[1], -23, 1, "B''"),
                At(cut[2], 32, -47, "C''")});
    Upright(13, {At(h, -11, -6, "0"), At(f, 6, 16, "0")});
}

// Wrong: the same method on a quadrangular prism, but the frontal lines of
// the first two vertices are carried to each other's edges.
void Drawing2() {
    UseBox4(2);
    const Pt base[4] = {P(40, 15), P(80, 80), P(130, 70), P(160, 35)};
    // The edge each vertex's frontal line is carried to.
    const double edgeX[4] = {80, 40, 130, 160};
    const Pt f = P(10, -93), x = P(223, 0), h = P(130, 93);
    const double kf = Slope(x, f), kh = Slope(x, h);
    Pt t1[4], t0[4], cut[4];
    for (int i = 0; i < 4; ++i) {
        t1[i] = AtY(x, kh, base[i].y);
        t0[i] = OnAxis(t1[i]);
        const double ex = P(edgeX[i], 0).x;
        cut[i] = {ex, BoxY + (ex - t0[i].x) * kf};
    }
    const Pt f1 = AtX(x, kf, P(40, 0).x), f4 = AtX(x, kf, P(160, 0).x);

    Select(Outline);
    Select(Section);
    FillPoly({cut[0], cut[1], cut[2], cut[3]});
    Select(ThickPen(0));
    FillPoly({base[0], base[1], base[2], base[3]});
    for (double ex : {40.0, 160.0, 80.0, 130.0}) Line(P(ex, 0), P(ex, -87));
    Line(P(40, -87), P(160, -87));
    Line(P(40, 0), P(160, 0));
    Line(f, f1);
    Path({f4, x, h});
    Path({cut[0], cut[1], cut[2], cut[3]});
    Select(Hidden);
    Line(cut[0], cut[3]);
    Line(f1, f4);
    Select(ThinPen(0));
    Select(ColorBrush(14));
    Axis(10, 232);
    for (int i = 0; i < 4; ++i) Path({base[i], t1[i], t0[i], cut[i]});
    Dots({t0[0], t0[1], t0[2], t0[3], t1[0], t1[1], t1[2], t1[3], base[0], base[1], base[2], base[3], cut[0],
          cut[1], cut[2], cut[3]},
         2);
    Italic(18, {At(h, 49, -48, "h"), At(f, 0, 6, "f")});
    Upright(13, {At(h, 59, -39, "0"), At(f, 6, 16, "0")});
}

// Wrong: a pyramid cut by a frontally projecting plane; 1'' and 2'' lie on
// the lateral edges SA and SB, but 1' is taken on A'B' and 2' on A'C'.
void Drawing3() {
    UseBox4(3);
    const Sp a = S3(60, 0, 40), b = S3(120, 0, 85), c = S3(200, 0, 15), s = S3(140, -90, 50);
    const Pt f = P(190, -75), x = P(20, 0), h = P(20, 90);
    const Pt oneF = Meet(f, x, s.f, a.f), oneH = AtX(a.h, b.h, oneF.x);
    const Pt twoF = Meet(f, x, s.f, b.f), twoH = AtX(a.h, c.h, twoF.x);
    const Pt threeF = Meet(f, x, s.f, c.f), threeH = AtX(s.h, c.h, threeF.x);

    Select(Outline);
    Select(Section);
    FillPoly({oneH, twoH, threeH});
    Select(ThickPen(0));
    Path({a.h, b.h, c.h, a.h});
    Line(s.h, a.h);
    Line(s.h, b.h);
    Line(s.h, c.h);
    Line(s.f, a.f);
    Line(s.f, b.f);
    Line(s.f, c.f);
    Line(a.f, c.f);
    Path({f, x, h});
    Line(threeH, twoH);
    Select(Hidden);
    Line(oneH, threeH);
    Line(oneH, twoH);
    Select(ThinPen(0));
    Select(ColorBrush(14));
    Axis(10, 232);
    Line(oneF, oneH);
    Line(twoF, twoH);
    Line(threeF, threeH);
    Path({s.h, Off(s.h, 20, 20), Off(s.h, 40, 20)});
    Dots({oneF, twoF, threeF, oneH, twoH, threeH}, 2);
    Italic(18, {At(O(), 26, 62, "h"), At(f, 6, -10, "f"), At(a.h, -16, -10, "A'"), At(O(), 52, 1, "A''"),
                At(b.h, 6, -6, "B'"), At(O(), 110, 1, "B''"), At(c.h, 5, -6, "C'"), At(O(), 203, -18, "C''"),
                At(s.f, 10, -6, "S''"), At(s.h, 25, 2, "S'")});
    Upright(13, {At(O(), 36, 71, "0"), At(f, 12, 0, "0")});
}

// Right: a quadrangular pyramid cut by a frontally projecting plane; the
// points on the edges SV2 and SV4, which share one vertical in the frontal
// view, come from the horizontal plane Г through them.
void Drawing4() {
    UseBox4(4);
    const Sp v1 = S3(14, 0, 40), v2 = S3(110, 0, 10), v3 = S3(180, 0, 40), v4 = S3(110, 0, 90);
    const Sp s = S3(110, -90, 40);
    const Pt f = P(10, -80), x = P(220, 0), h = P(220, 90);
    const double y40 = P(0, 40).y;
    const Pt p1F = Meet(f, x, s.f, v1.f), p3F = Meet(f, x, s.f, v3.f);
    const Pt p1H = {p1F.x, y40}, p3H = {p3F.x, y40};
    const double g = AtX(x, f, P(110, 0).x).y;
    const Pt oneF = AtY(s.f, v1.f, g), oneH = {oneF.x, y40};
    const Pt p2H = AtX(oneH, Slope(v1.h, v2.h), P(110, 0).x);
    const Pt p4H = AtX(oneH, Slope(v1.h, v4.h), P(110, 0).x);

    Select(Outline);
    Select(Section);
    FillPoly({p1H, p2H, p3H, p4H});
    Select(ThickPen(0));
    Path({v1.h, v2.h, v3.h, v4.h, v1.h});
    Line(v1.h, v3.h);
    Line(v2.h, v4.h);
    Line(s.f, P(110, 0));
    Path({s.f, v1.f, v3.f, s.f});
    Path({f, x, h});
    Path({p1H, p2H, p3H, p4H, p1H});
    Select(ThinPen(0));
    Select(ColorBrush(0));
    Dots({s.h}, 2);
    Select(ColorBrush(14));
    Axis(8, 232);
    Line(p1F, p1H);
    Line(p3F, p3H);
    Line({P(14, 0).x, g}, {P(180, 0).x, g});
    Line(oneF, oneH);
    Line(oneH, p2H);
    Line(oneH, p4H);
    Dots({p1F, p3F, {P(110, 0).x, g}, p1H, p3H, oneF, oneH, p2H, p4H}, 2);
    Italic(18, {At(O(), 199, 62, "h"), At(f, 26, -13, "f"), At(s.f, 11, -6, "S''"), At(s.h, 5, 2, "S'"),
                At({BoxX, g}, 174, -17, "''")});
    Upright(19, {At({BoxX, g}, 164, -17, "Г")});
    Upright(13, {At(O(), 209, 71, "0"), At(f, 32, -3, "0")});
    Upright(16, {At(oneF, -11, -16, "1''"), At(oneH, -9, 2, "1'")});
}

}  // namespace
}  // namespace quiz3_17

void DrawQuiz3_17Question4() {
    using namespace quiz3_17;
    Drawing1();
    Drawing2();
    Drawing3();
    Drawing4();
    HeadingText(40, 10, "4. Укажите  чертежи,  где сечение многогранника");
    HeadingText(400, 35, "получено  правильно");
}
