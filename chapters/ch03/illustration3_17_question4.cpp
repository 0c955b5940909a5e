// Illustration 3.17, question 4: is the section of the polyhedron by the
// plane found correctly?  Four drawings, drawing k in box k of the
// four-box layout; drawings 1 and 4 are right, 2 and 3 wrong.
#include "chapters/ch03/illustration3_17_drawing.h"

namespace positional_quiz {
namespace {

// Right: a triangular prism on the horizontal plane cut by a plane in
// general position; each section point comes from the frontal line of the
// plane through the lateral edge.
void Q4Drawing1() {
    UseBox4(1);
    const Pt base[3] = {BoxPt(55, 15), BoxPt(105, 70), BoxPt(150, 35)};
    const Pt f = BoxPt(10, -90), x = BoxPt(220, 0), h = BoxPt(140, 90);
    const double slopeFront = Slope(x, f), slopePlan = Slope(x, h);
    Pt t1[3], t0[3], cut[3];
    for (int i = 0; i < 3; ++i) {
        t1[i] = PointAtY(x, slopePlan, base[i].y);
        t0[i] = AxisFoot(t1[i]);
        cut[i] = PointAtX(t0[i], slopeFront, base[i].x);
    }
    const Pt fa = PointAtX(x, slopeFront, BoxPt(55, 0).x), fc = PointAtX(x, slopeFront, BoxPt(150, 0).x);

    Select(ThinErasePen);
    Select(Section);
    box.Polygon({base[0], base[1], base[2]});
    box.Polygon({cut[0], cut[1], cut[2]});
    Select(ThickPen(Black));
    box.Path({base[0], base[1], base[2], base[0]});
    box.Path({cut[0], cut[1], cut[2]});
    for (double ex : {55.0, 105.0, 150.0}) box.Line(BoxPt(ex, 0), BoxPt(ex, -85));
    box.Line(BoxPt(55, 0), BoxPt(150, 0));
    box.Line(BoxPt(55, -85), BoxPt(150, -85));
    box.Line(f, fa);
    box.Path({fc, x, h});
    Select(DashedPen(Black));
    box.Line(cut[0], cut[2]);
    box.Line(fa, fc);
    Select(ThinPen(Black));
    BoxAxis(10, 232);
    for (int i = 0; i < 3; ++i) box.Path({base[i], t1[i], t0[i], cut[i]});
    Select(ColorBrush(White));
    box.Path({cut[2], (cut[2] + Pt{30, -30}), (cut[2] + Pt{50, -30})});
    box.Dots({t0[0], t0[1], t0[2], t1[0], t1[1], t1[2], base[0], base[1], base[2], cut[0], cut[1], cut[2]}, 2);
    box.Labels(18, Times, Italic,
               {BoxLabel(h, -21, -15, "h"), BoxLabel(f, 0, 6, "f"), BoxLabel(base[0], -17, -12, "A'"),
                BoxLabel(base[1], -13, 2, "B'"), BoxLabel(base[2], -11, -19, "C'"), BoxLabel(cut[0], -23, -5, "A''"),
                BoxLabel(cut[1], -23, 1, "B''"), BoxLabel(cut[2], 32, -47, "C''")});
    box.Labels(13, Times, Regular, {BoxLabel(h, -11, -6, "0"), BoxLabel(f, 6, 16, "0")});
}

// Wrong: the same method on a quadrangular prism, but the frontal lines of
// the first two vertices are carried to each other's edges.
void Q4Drawing2() {
    UseBox4(2);
    const Pt base[4] = {BoxPt(40, 15), BoxPt(80, 80), BoxPt(130, 70), BoxPt(160, 35)};
    // The edge each vertex's frontal line is carried to.
    const double edgeX[4] = {80, 40, 130, 160};
    const Pt f = BoxPt(10, -93), x = BoxPt(223, 0), h = BoxPt(130, 93);
    const double slopeFront = Slope(x, f), slopePlan = Slope(x, h);
    Pt t1[4], t0[4], cut[4];
    for (int i = 0; i < 4; ++i) {
        t1[i] = PointAtY(x, slopePlan, base[i].y);
        t0[i] = AxisFoot(t1[i]);
        const double ex = BoxPt(edgeX[i], 0).x;
        cut[i] = PointAtX(t0[i], slopeFront, ex);
    }
    const Pt f1 = PointAtX(x, slopeFront, BoxPt(40, 0).x), f4 = PointAtX(x, slopeFront, BoxPt(160, 0).x);

    Select(ThinErasePen);
    Select(Section);
    box.Polygon({cut[0], cut[1], cut[2], cut[3]});
    Select(ThickPen(Black));
    box.Polygon({base[0], base[1], base[2], base[3]});
    for (double ex : {40.0, 160.0, 80.0, 130.0}) box.Line(BoxPt(ex, 0), BoxPt(ex, -87));
    box.Line(BoxPt(40, -87), BoxPt(160, -87));
    box.Line(BoxPt(40, 0), BoxPt(160, 0));
    box.Line(f, f1);
    box.Path({f4, x, h});
    box.Path({cut[0], cut[1], cut[2], cut[3]});
    Select(DashedPen(Black));
    box.Line(cut[0], cut[3]);
    box.Line(f1, f4);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    BoxAxis(10, 232);
    for (int i = 0; i < 4; ++i) box.Path({base[i], t1[i], t0[i], cut[i]});
    box.Dots({t0[0], t0[1], t0[2], t0[3], t1[0], t1[1], t1[2], t1[3], base[0], base[1], base[2], base[3], cut[0],
              cut[1], cut[2], cut[3]},
             2);
    box.Labels(18, Times, Italic, {BoxLabel(h, 49, -48, "h"), BoxLabel(f, 0, 6, "f")});
    box.Labels(13, Times, Regular, {BoxLabel(h, 59, -39, "0"), BoxLabel(f, 6, 16, "0")});
}

// Wrong: a pyramid cut by a frontally projecting plane; 1'' and 2'' lie on
// the lateral edges SA and SB, but 1' is taken on A'B' and 2' on A'C'.
void Q4Drawing3() {
    UseBox4(3);
    const Sp a = S3(60, 0, 40), b = S3(120, 0, 85), c = S3(200, 0, 15), s = S3(140, -90, 50);
    const Pt f = BoxPt(190, -75), x = BoxPt(20, 0), h = BoxPt(20, 90);
    const Pt oneF = Meet(f, x, s.f, a.f), oneH = OnLineAtX(a.h, b.h, oneF.x);
    const Pt twoF = Meet(f, x, s.f, b.f), twoH = OnLineAtX(a.h, c.h, twoF.x);
    const Pt threeF = Meet(f, x, s.f, c.f), threeH = OnLineAtX(s.h, c.h, threeF.x);

    Select(ThinErasePen);
    Select(Section);
    box.Polygon({oneH, twoH, threeH});
    Select(ThickPen(Black));
    box.Path({a.h, b.h, c.h, a.h});
    box.Line(s.h, a.h);
    box.Line(s.h, b.h);
    box.Line(s.h, c.h);
    box.Line(s.f, a.f);
    box.Line(s.f, b.f);
    box.Line(s.f, c.f);
    box.Line(a.f, c.f);
    box.Path({f, x, h});
    box.Line(threeH, twoH);
    Select(DashedPen(Black));
    box.Line(oneH, threeH);
    box.Line(oneH, twoH);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    BoxAxis(10, 232);
    box.Line(oneF, oneH);
    box.Line(twoF, twoH);
    box.Line(threeF, threeH);
    box.Path({s.h, (s.h + Pt{20, 20}), (s.h + Pt{40, 20})});
    box.Dots({oneF, twoF, threeF, oneH, twoH, threeH}, 2);
    box.Labels(18, Times, Italic,
               {BoxLabel(BoxOrigin(), 26, 62, "h"), BoxLabel(f, 6, -10, "f"), BoxLabel(a.h, -16, -10, "A'"),
                BoxLabel(BoxOrigin(), 52, 1, "A''"), BoxLabel(b.h, 6, -6, "B'"), BoxLabel(BoxOrigin(), 110, 1, "B''"),
                BoxLabel(c.h, 5, -6, "C'"), BoxLabel(BoxOrigin(), 203, -18, "C''"), BoxLabel(s.f, 10, -6, "S''"),
                BoxLabel(s.h, 25, 2, "S'")});
    box.Labels(13, Times, Regular, {BoxLabel(BoxOrigin(), 36, 71, "0"), BoxLabel(f, 12, 0, "0")});
}

// Right: a quadrangular pyramid cut by a frontally projecting plane; the
// points on the edges SV2 and SV4, which share one vertical in the frontal
// view, come from the horizontal plane Г through them.
void Q4Drawing4() {
    UseBox4(4);
    const Sp v1 = S3(14, 0, 40), v2 = S3(110, 0, 10), v3 = S3(180, 0, 40), v4 = S3(110, 0, 90);
    const Sp s = S3(110, -90, 40);
    const Pt f = BoxPt(10, -80), x = BoxPt(220, 0), h = BoxPt(220, 90);
    const double y40 = BoxPt(0, 40).y;
    const Pt p1F = Meet(f, x, s.f, v1.f), p3F = Meet(f, x, s.f, v3.f);
    const Pt p1H = {p1F.x, y40}, p3H = {p3F.x, y40};
    const double g = OnLineAtX(x, f, BoxPt(110, 0).x).y;
    const Pt oneF = OnLineAtY(s.f, v1.f, g), oneH = {oneF.x, y40};
    const Pt p2H = PointAtX(oneH, Slope(v1.h, v2.h), BoxPt(110, 0).x);
    const Pt p4H = PointAtX(oneH, Slope(v1.h, v4.h), BoxPt(110, 0).x);

    Select(ThinErasePen);
    Select(Section);
    box.Polygon({p1H, p2H, p3H, p4H});
    Select(ThickPen(Black));
    box.Path({v1.h, v2.h, v3.h, v4.h, v1.h});
    box.Line(v1.h, v3.h);
    box.Line(v2.h, v4.h);
    box.Line(s.f, BoxPt(110, 0));
    box.Path({s.f, v1.f, v3.f, s.f});
    box.Path({f, x, h});
    box.Path({p1H, p2H, p3H, p4H, p1H});
    box.Dots(ThinPen(Black), ColorBrush(Black), {s.h}, 2);
    Select(ColorBrush(White));
    BoxAxis(8, 232);
    box.Line(p1F, p1H);
    box.Line(p3F, p3H);
    box.Line({BoxPt(14, 0).x, g}, {BoxPt(180, 0).x, g});
    box.Line(oneF, oneH);
    box.Line(oneH, p2H);
    box.Line(oneH, p4H);
    box.Dots({p1F, p3F, {BoxPt(110, 0).x, g}, p1H, p3H, oneF, oneH, p2H, p4H}, 2);
    box.Labels(18, Times, Italic,
               {BoxLabel(BoxOrigin(), 199, 62, "h"), BoxLabel(f, 26, -13, "f"), BoxLabel(s.f, 11, -6, "S''"),
                BoxLabel(s.h, 5, 2, "S'"), BoxLabel({BoxOrigin().x, g}, 174, -17, "''")});
    box.Labels(19, Times, Regular, {BoxLabel({BoxOrigin().x, g}, 164, -17, "Г")});
    box.Labels(13, Times, Regular, {BoxLabel(BoxOrigin(), 209, 71, "0"), BoxLabel(f, 32, -3, "0")});
    box.Labels(16, Times, Regular, {BoxLabel(oneF, -11, -16, "1''"), BoxLabel(oneH, -9, 2, "1'")});
}

}  // namespace
}  // namespace positional_quiz

void positional_quiz::DrawQuestion4() {
    using namespace positional_quiz;
    Q4Drawing1();
    Q4Drawing2();
    Q4Drawing3();
    Q4Drawing4();
    HeadingText(40, 10, "4. Укажите  чертежи,  где сечение многогранника");
    HeadingText(400, 35, "получено  правильно");
}
