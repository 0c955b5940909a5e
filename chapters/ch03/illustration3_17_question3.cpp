// Illustration 3.17, question 3: is the line of intersection of the two
// planes found correctly?  Six drawings, drawing k in box k of the six-box
// layout; drawings 2, 4 and 6 are right, 1, 3 and 5 wrong.
#include "chapters/ch03/illustration3_17_drawing.h"

namespace quiz3_17 {
namespace {

// Wrong: the plane is frontally projecting and K'', L'' are where f0 crosses
// A''B'' and A''C'', but K' is taken on A'C' and L' on A'B'.
void Q3Drawing1() {
    UseBox6(1);
    const Pt f = BoxPt(20, -65), x = BoxPt(130, 0), h = BoxPt(130, 72);
    const Sp a = S3(40, -25, 35), b = S3(170, -70, 55), c = S3(140, -10, 15);
    const Pt kF = Meet(f, x, a.f, b.f);
    const Pt kH = OnLineAtX(a.h, c.h, kF.x);
    const Pt lF = Meet(f, x, a.f, c.f);
    const Pt lH = OnLineAtX(a.h, b.h, lF.x);

    Select(ThickPen(Black));
    Select(Figure);
    box.Polygon({a.f, b.f, c.f});
    box.Polygon({a.h, b.h, c.h});
    box.Line(f, kF);
    box.Path({lF, x, h});
    Select(Result);
    box.Line(kH, lH);
    box.Line(kF, lF);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    BoxAxis(8, 200);
    box.Line(kF, kH);
    box.Line(lF, lH);
    box.Dots({kF, lF, kH, lH}, 3);
    box.Labels(19, Times, Italic,
               {BoxLabel(a.f, -20, -8, "A''"), BoxLabel(b.f, 4, -6, "B''"), BoxLabel(c.f, 7, -9, "C''"),
                BoxLabel(a.h, -18, -8, "A'"), BoxLabel(b.h, 4, -6, "B'"), BoxLabel(c.h, 9, -8, "C'"),
                BoxLabel(f, 23, -10, "f"), BoxLabel(h, -40, -18, "h")});
    box.Labels(13, Times, Regular, {BoxLabel(f, 28, 0, "0"), BoxLabel(h, -31, -8, "0")});
    box.Labels(21, Symbol, Regular, {BoxLabel(f, 36, -11, "(S)"), BoxLabel(h, -24, -19, "(S)")});
}

// Right: M'' = f0(Σ) x f0(Ω) and N' = h0(Σ) x h0(Ω) give the line MN.
void Q3Drawing2() {
    UseBox6(2);
    const Pt fS = BoxPt(70, -70), xS = BoxPt(170, 0), hS = BoxPt(10, 50);
    const Pt fW = BoxPt(195, -50), xW = BoxPt(30, 0), hW = BoxPt(100, 70);
    const Pt mF = Meet(fS, xS, fW, xW);
    const Pt mH = AxisFoot(mF);
    const Pt nH = Meet(hS, xS, hW, xW);
    const Pt nF = AxisFoot(nH);
    const Pt eF = WeightedSum(2, mF, -1, nF), eH = WeightedSum(2, mH, -1, nH);
    const Pt gF = WeightedSum(1.8, nF, -0.8, mF), gH = WeightedSum(1.8, nH, -0.8, mH);
    // The names of f0(Ω) and h0(Σ) stand at the ends of leaders from points
    // of those traces, 0.45 of the way from their ends at the axis to M'' and N'.
    const Pt fOmegaLeaderFoot = WeightedSum(0.45, mF, 0.55, xW);
    const Pt hSigmaLeaderFoot = WeightedSum(0.45, nH, 0.55, xS);
    // Each leader: a slant from its foot, then a level run under the name.
    const Pt fOmegaLeaderBend{-15, -10}, fOmegaLeaderEnd{-55, -10};
    const Pt hSigmaLeaderBend{25, 30}, hSigmaLeaderEnd{65, 30};

    Select(ThickPen(Black));
    box.Path({fS, xS, hS});
    box.Path({fW, xW, hW});
    Select(Result);
    box.Line(mF, nF);
    box.Line(nH, mH);
    Select(Extension);
    box.Line(eF, mF);
    box.Line(eH, mH);
    box.Line(nF, gF);
    box.Line(nH, gH);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    BoxAxis(8, 200);
    box.Line(mF, mH);
    box.Line(nH, nF);
    box.Dots({mF, nH, mH, nF}, 3);
    box.Path({fOmegaLeaderFoot, (fOmegaLeaderFoot + fOmegaLeaderBend), (fOmegaLeaderFoot + fOmegaLeaderEnd)});
    box.Path({hSigmaLeaderFoot, (hSigmaLeaderFoot + hSigmaLeaderBend), (hSigmaLeaderFoot + hSigmaLeaderEnd)});
    TraceNameLabels(19, 13, 21,
                    {{fS, "f", -39, -5, -34, 5, "(S)", -26, -6},
                     {hW, "h", 5, -17, 14, -7, "(W)", 21, -18},
                     {fS, "f", -45, 23, -40, 33, "(W)", -32, 22},
                     {hSigmaLeaderFoot, "h", 28, 7, 37, 17, "(S)", 43, 6}});
}

// Wrong: the horizontal traces are parallel, so the line of intersection is
// a horizontal line, but it is drawn through a point N'' of f0(Σ) that is
// not on f0(Ω).
void Q3Drawing3() {
    UseBox6(3);
    // h0(Ω) is parallel to h0(Σ): from xΩ, 120 units to the right of xΣ's
    // 90 to its end, it drops 120/90 of h0(Σ)'s 50.
    const double hSigmaDrop = 50, hSigmaRun = 90, hOmegaRun = 120;
    const Pt fS = BoxPt(40, -70), xS = BoxPt(100, 0), hS = BoxPt(190, hSigmaDrop);
    const Pt fW = BoxPt(140, -72), xW = BoxPt(30, 0), hW = BoxPt(150, hOmegaRun * (hSigmaDrop / hSigmaRun));
    // f0(Ω) falls 10 units in 33 (one scale, so the same slope on the screen).
    const double fOmegaSlope = -10.0 / 33;
    const Pt nF = Meet(fS, Slope(fS, xS), fW, fOmegaSlope);
    const Pt nH = AxisFoot(nF);
    const double slopePlan = Slope(xS, hS);
    // The line of intersection runs to the box's x 190 on the right and is
    // extended 45 units back to the left of N.
    const double lineEndX = BoxPt(190, 0).x;
    const Pt extensionBack{-45, 0};

    Select(ThickPen(Black));
    box.Path({fS, xS, hS});
    box.Path({fW, xW, hW});
    Select(Result);
    box.Line(nH, PointAtX(nH, slopePlan, lineEndX));
    box.Line(nF, {lineEndX, nF.y});
    Select(Extension);
    box.Line(nF, (nF + extensionBack));
    box.Line(nH, PointAtX(nH, slopePlan, (nH + extensionBack).x));
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    BoxAxis(8, 200);
    box.Line(nF, nH);
    box.Dots({nF, nH}, 3);
    TraceNameLabels(19, 13, 21,
                    {{fS, "f", 19, -5, 24, 5, "(S)", 32, -6},
                     {fW, "f", 4, -3, 9, 7, "(W)", 17, -4},
                     {hS, "h", -29, -35, -20, -25, "(S)", -12, -36},
                     {hW, "h", -62, -13, -53, -3, "(W)", -45, -14}});
}

// Right: two triangles; the frontally projecting planes through DE and DF
// cut ABC along 1-2 and 3-4, which gives K and L; visibility is shown.
void Q3Drawing4() {
    UseBox6(4);
    const Sp a = S3(40, -50, 10), b = S3(110, -63, 65), c = S3(170, -10, 43);
    const Sp d = S3(30, -15, 60), e = S3(140, -67, 5), f = S3(185, -30, 30);
    const Pt oneF = Meet(d.f, e.f, a.f, c.f), oneH = OnLineAtX(a.h, c.h, oneF.x);
    const Pt twoF = Meet(d.f, e.f, b.f, c.f), twoH = OnLineAtX(b.h, c.h, twoF.x);
    const Pt kH = Meet(d.h, e.h, oneH, twoH), kF = OnLineAtX(d.f, e.f, kH.x);
    const Pt threeF = Meet(d.f, f.f, a.f, c.f), threeH = OnLineAtX(a.h, c.h, threeF.x);
    const Pt fourF = Meet(d.f, f.f, b.f, c.f), fourH = OnLineAtX(b.h, c.h, fourF.x);
    const Pt lH = Meet(d.h, f.h, threeH, fourH), lF = OnLineAtX(d.f, f.f, lH.x);
    // The overlap of the two plans, shaded: its corners u, v on A'C' and w, z
    // on D'E' and D'F', given as shares of those edges from their first ends.
    const Pt u = WeightedSum(0.19, a.h, 0.81, c.h), v = WeightedSum(0.55, a.h, 0.45, c.h);
    const Pt w = WeightedSum(0.6, d.h, 0.4, e.h), z = WeightedSum(0.62, d.h, 0.38, f.h);

    Select(ThinErasePen);
    Select(Figure);
    box.Polygon({a.f, b.f, c.f});
    box.Polygon({a.h, b.h, c.h});
    box.Polygon({d.f, e.f, f.f});
    box.Polygon({d.h, e.h, f.h});
    Select(Section);
    box.Polygon({twoF, oneF, threeF, fourF});
    box.Polygon({u, v, w, z});
    Select(ThickPen(Black));
    box.Path({twoF, e.f, f.f, fourF});
    box.Path({c.f, b.f, a.f, oneF});
    box.Path({kF, d.f, lF});
    box.Line(c.f, threeF);
    box.Path({a.h, b.h, c.h, u});
    box.Path({lH, f.h, e.h, kH});
    box.Path({w, d.h, z});
    box.Line(v, a.h);
    Select(DashedPen(Black));
    box.Line(oneF, threeF);
    box.Line(fourF, lF);
    box.Line(twoF, kF);
    box.Line(d.h, f.h);
    box.Line(d.h, e.h);
    box.Line(a.h, c.h);
    Select(Result);
    box.Line(kH, lH);
    box.Line(kF, lF);
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    box.Line(oneF, oneH);
    box.Line(twoF, twoH);
    box.Line(twoH, oneH);
    box.Line(kF, kH);
    box.Line(threeF, threeH);
    box.Line(fourF, fourH);
    box.Line(threeH, fourH);
    box.Line(lF, lH);
    box.Dots({oneF, twoF, oneH, twoH, threeF, fourF, threeH, fourH}, 2);
    box.Dots({kH, kF, lH, lF}, 3);
    box.Labels(18, Times, Italic,
               {BoxLabel(a.f, -22, -10, "A''"), BoxLabel(b.f, -13, -15, "B''"), BoxLabel(c.f, 6, -8, "C''"),
                BoxLabel(a.h, -17, -10, "A'"), BoxLabel(b.h, -22, -5, "B'"), BoxLabel(c.h, 4, -4, "C'"),
                BoxLabel(d.f, -22, -10, "D''"), BoxLabel(e.f, 9, -10, "E''"), BoxLabel(f.f, -5, -21, "F''"),
                BoxLabel(d.h, -18, -10, "D'"), BoxLabel(e.h, -4, -16, "E'"), BoxLabel(f.h, -5, -21, "F'")});
}

// Wrong: the plane of the crossing lines a, b and the plane of the parallel
// lines m, n are cut by two frontal planes, which gives only the frontal
// projection of the line of intersection.
void Q3Drawing5() {
    UseBox6(5);
    const Sp a1 = S3(15, -5, 25), a2 = S3(60, -45, 65), a3 = S3(80, -25, 15);
    const Sp m1 = S3(105, -20, 10), m2 = S3(160, -60, 70);
    const Sp n1 = S3(135, 0, 10), n2 = S3(190, -40, 70);
    // The horizontal traces of the two frontal planes, drawn from x 10 to 190.
    const double planeDepth1 = 50, planeDepth2 = 32, traceFromX = 10, traceToX = 190;
    const double y1 = BoxPt(0, planeDepth1).y, y2 = BoxPt(0, planeDepth2).y;
    // The point of the line pq in the frontal plane of horizontal trace y.
    auto inFrontalPlane = [](const Sp& p, const Sp& q, double y) {
        const Pt h = OnLineAtY(p.h, q.h, y);
        return Sp{OnLineAtX(p.f, q.f, h.x), h};
    };
    const Sp pt1 = inFrontalPlane(a1, a2, y1), pt2 = inFrontalPlane(a2, a3, y1), pt3 = inFrontalPlane(m1, m2, y1),
             pt4 = inFrontalPlane(n1, n2, y1);
    const Sp pt5 = inFrontalPlane(a1, a2, y2), pt6 = inFrontalPlane(m1, m2, y2), pt7 = inFrontalPlane(n1, n2, y2);
    const Pt kF = Meet(pt3.f, pt4.f, pt1.f, pt2.f);
    const Pt lF = Meet(pt6.f, Slope(pt3.f, pt4.f), pt5.f, Slope(pt1.f, pt2.f));
    const Pt e1 = WeightedSum(1.8, kF, -0.8, lF), e2 = WeightedSum(2.5, lF, -1.5, kF);

    Select(ThickPen(Black));
    Select(ColorBrush(White));
    box.Path({a1.h, a2.h, a3.h});
    box.Path({a1.f, a2.f, a3.f});
    box.Line(m1.h, m2.h);
    box.Line(m1.f, m2.f);
    box.Line(n1.h, n2.h);
    box.Line(n1.f, n2.f);
    Select(Result);
    box.Line(e1, e2);
    Select(ThinPen(Black));
    for (double depth : {planeDepth1, planeDepth2}) box.Line(BoxPt(traceFromX, depth), BoxPt(traceToX, depth));
    for (const Sp* p : {&pt1, &pt5, &pt2, &pt3, &pt4, &pt7}) box.Line(p->f, p->h);
    box.Line(pt4.f, kF);
    box.Line(pt1.f, kF);
    box.Line(pt5.f, lF);
    box.Line(pt7.f, lF);
    box.Dots({pt1.f, pt1.h, pt5.f, pt5.h, pt2.f, pt2.h, pt3.f, pt3.h, pt4.f, pt4.h, pt7.h, pt7.f}, 2);
    box.Dots({kF, lF}, 3);
    box.Labels(18, Times, Italic,
               {BoxLabel(a1.h, 10, 25, "a'"), BoxLabel(a3.h, -3, 17, "b'"), BoxLabel(a1.f, 10, -35, "a''"),
                BoxLabel(a3.f, -10, 3, "b''"), BoxLabel(m2.f, -10, -17, "m''"), BoxLabel(n2.f, -10, -17, "n''"),
                BoxLabel(m2.h, -29, -11, "m'"), BoxLabel(n2.h, -25, -11, "n'")});
}

// Right: the frontal traces meet only on their extensions below the axis;
// M'' is that point, N' = h0(Σ) x h0(Ω), and the line runs through M and N
// across the box.
void Q3Drawing6() {
    UseBox6(6);
    const Pt fS = BoxPt(10, -70), xS = BoxPt(50, 0), hS = BoxPt(190, 60);
    const Pt fW = BoxPt(175, -65), xW = BoxPt(105, 0), hW = BoxPt(160, 70);
    const Pt nH = Meet(hS, xS, hW, xW);
    const Pt nF = AxisFoot(nH);
    const Pt mF = Meet(fS, xS, fW, xW);
    const Pt mH = AxisFoot(mF);
    // The line of intersection is drawn up to x 190, its extension back to x 15.
    const double extensionFromX = BoxPt(15, 0).x, lineEndX = BoxPt(190, 0).x;

    Select(ThickPen(Black));
    box.Path({fS, xS, hS});
    box.Path({fW, xW, hW});
    Select(Result);
    box.Line(nH, OnLineAtX(mH, nH, lineEndX));
    box.Line(nF, OnLineAtX(nF, mF, lineEndX));
    Select(DashedPen(Black));
    box.Line(mF, xW);
    box.Line(mF, xS);
    Select(Extension);
    box.Line(nH, OnLineAtX(mH, nH, extensionFromX));
    box.Line(nF, OnLineAtX(nF, mF, extensionFromX));
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    BoxAxis(8, 200);
    box.Line(nH, nF);
    box.Line(mF, mH);
    box.Dots({nH, nF, mF, mH}, 3);
    TraceNameLabels(19, 13, 21,
                    {{fS, "f", 19, -5, 24, 5, "(S)", 32, -6},
                     {fW, "f", -46, -10, -41, 0, "(W)", -33, -11},
                     {hS, "h", -29, -32, -20, -22, "(S)", -12, -33},
                     {hW, "h", -54, -16, -45, -6, "(W)", -37, -17}});
}

}  // namespace
}  // namespace quiz3_17

void quiz3_17::DrawQuestion3() {
    using namespace quiz3_17;
    Q3Drawing1();
    Q3Drawing2();
    Q3Drawing3();
    Q3Drawing4();
    Q3Drawing5();
    Q3Drawing6();
    HeadingText(40, 10, "3. Отметьте чертежи, на которых пересечение");
    HeadingText(300, 35, "плоскостей  найдено  правильно");
}
