// Illustration 13.3: the affinity of projections.  The axis of affinity of
// the two projections of a plane given by its traces (through the traces'
// meeting point P and the point A where the projections of a horizontal
// meet); then the missing frontal projection of a quadrilateral's vertex
// found with the axis of affinity.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"

namespace {

// Figure 1: the slope of the horizontal trace h0 (steps 2 and 3).  Figure 2:
// the slopes of the axis of affinity m through K and L and of the line from
// M to C'' on which D'' lies.  Device pixels.
double HorizontalTraceSlope, AffinityAxisSlope, ImageRaySlope;


// Figure 2: vertex i (0 A, 1 B, 2 D, 3 C) has the x tx[i], the frontal y
// tz[i] and the horizontal y ty[i].
double Fy(int i) { return tz[i]; }
double Hy(int i) { return ty[i]; }

void Step0() {
    SetCaption("    13.3   Родственное  соответствие  проекций");
    OriginY = 230 * ScaleY;
    tx[0] = 150 * ScaleX;
    tx[1] = 450 * ScaleX;
    tz[1] = OriginY - 180 * ScaleY;
    tx[2] = 370 * ScaleX;
    ty[2] = OriginY + 300 * ScaleY;
    ProjectionAxis(460 * ScaleX);
    Select(ThickPen(4));
    Path({{tx[1], tz[1]}, {tx[0], OriginY}, {tx[2], ty[2]}});
    SelectTextColour(BlackText);
    Labels(21, 0, 3, {{tx[1], tz[1], -82, -3, "f"}, {tx[2], ty[2], -68, -25, "h"}});
    Labels(22, 0, 0, {{15 * ScaleX, OriginY, 0, -22, "X"}});
    Labels(17, 0, 0, {{tx[1], tz[1], -75, 7, "0"}, {tx[2], ty[2], -58, -15, "0"}});
    Labels(24, 1, 0, {{tx[1], tz[1], -64, -6, "(S)"}, {tx[2], ty[2], -48, -28, "(S)"}});
    Text13_3Page1();
}

void Step5() {
    OriginY = 265 * ScaleY;
    static const double vertices[4][3] = {{86, -102, 48}, {182, -252, 264}, {266, 0, 108}, {338, -55, 169}};
    for (int i = 0; i < 4; ++i) {
        tx[i] = vertices[i][0] * ScaleX;
        tz[i] = OriginY + vertices[i][1] * ScaleY;
        ty[i] = OriginY + vertices[i][2] * ScaleY;
    }
    // A', B', C', D' in the order of the outline.
    static const int outline[4] = {0, 1, 3, 2};
    POINT plan[4];
    for (int k = 0; k < 4; ++k) plan[k] = {Trunc(tx[outline[k]]), Trunc(Hy(outline[k]))};
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(0, 0, Trunc(500 * ScaleX), ScreenHeight);
    // The lower part of the text column goes from y 255, so that the plane
    // letter standing a little above its row of the first page goes too.
    DrawRectangle(Trunc(490 * ScaleX), Trunc(255 * ScaleY), ScreenWidth, ScreenHeight);
    ProjectionAxis(460 * ScaleX);
    Select(ThickPen(4));
    Select(BoxFrontBrush);
    DrawPolygon(plan, 4);
    Path({{tx[0], Fy(0)}, {tx[1], Fy(1)}, {tx[3], Fy(3)}});
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {{tx[0], Hy(0)}, {tx[1], Hy(1)}, {tx[2], Hy(2)}, {tx[3], Hy(3)}, {tx[0], Fy(0)}, {tx[1], Fy(1)},
                  {tx[3], Fy(3)}}, FloatScaled{3});
    Labels(21, 0, 3,
           {{tx[0], Hy(0), -22, -8, "A'"},
            {tx[1], Hy(1), -3, 4, "B'"},
            {tx[2], Hy(2), 8, -17, "D '"},
            {tx[3], Hy(3), 3, -2, "C '"},
            {tx[0], Fy(0), -24, -12, "A''"},
            {tx[1], Fy(1), 9, -11, "B''"},
            {tx[3], Fy(3), 8, -10, "C ''"}});
    Labels(21, 0, 0, {{13 * ScaleX, OriginY, 0, 3, "X"}});
    Text13_3Page3();
}

}  // namespace

namespace {

void Step1() {
    Select(ColorBrush(9));
    Dots(ThinPen(9), NoBrush, {{tx[0], OriginY}}, FloatScaled{3});
    Labels(21, 0, 3, {{tx[0], OriginY, -12, -23, "P"}});
    Text13_3Page2();
}

void Step2() {
    const double frontalTraceSlope = (tz[1] - OriginY) / (tx[1] - tx[0]);
    HorizontalTraceSlope = (ty[2] - OriginY) / (tx[2] - tx[0]);
    tz[3] = OriginY - 70 * ScaleY;
    tx[3] = tx[1] + (tz[3] - tz[1]) / frontalTraceSlope;
    ty[4] = OriginY + (440 * ScaleX - tx[3]) * HorizontalTraceSlope;
    Line(ThickPen(10), tx[3], tz[3], tx[3], OriginY);
    Line(ThickPen(6), 440 * ScaleX, tz[3], tx[3], tz[3]);
    DrawLine(tx[3], OriginY, 440 * ScaleX, ty[4]);
    Dots(ThinPen(9), NoBrush, {{tx[3], OriginY}, {tx[3], tz[3]}}, FloatScaled{3});
    Labels(21, 0, 3,
           {{400 * ScaleX, ty[4], 0, -23, "h'"}, {410 * ScaleX, tz[3], 0, -23, "h''"}});
    Labels(18, 0, 0, {{tx[3], tz[3], -7, -20, "1 ''"}, {tx[3], OriginY, -19, 3, "1 '"}});
}

void Step3() {
    tx[5] = tx[3] + (tz[3] - OriginY) / HorizontalTraceSlope;
    Line(ThickPen(6), tx[3], OriginY, tx[5], tz[3]);
    DrawLine(tx[3], tz[3], tx[5], tz[3]);
    Dots(ThinPen(9), NoBrush, {{tx[5], tz[3]}, {tx[3], OriginY}, {tx[3], tz[3]}}, FloatScaled{3});
    Labels(21, 0, 3, {{tx[5], tz[3], -22, -12, "A"}});
}

void Step4() {
    const double axisSlope = (tz[3] - OriginY) / (tx[5] - tx[0]);
    tx[6] = tx[0] + 190 * ScaleX;
    ty[6] = OriginY + axisSlope * (tx[6] - tx[0]);
    tx[7] = tx[0] - 130 * ScaleX;
    ty[7] = OriginY + axisSlope * (tx[7] - tx[0]);
    Line(ThickPen(5), tx[6], ty[6], tx[7], ty[7]);
    Dots(ThinPen(9), NoBrush, {{tx[0], OriginY}, {tx[5], tz[3]}}, FloatScaled{3});
    Labels(22, 0, 3, {{tx[6], ty[6], -53, 15, "m"}});
}

void Step6() {
    const double frontSlope = (Fy(1) - Fy(0)) / (tx[1] - tx[0]);
    const double planSlope = (Hy(1) - Hy(0)) / (tx[1] - tx[0]);
    const Pt meet = IntersectLines(tx[0], Hy(0), planSlope, tx[0], Fy(0), frontSlope);
    tx[4] = meet.x;
    ty[4] = meet.y;
    Select(ColorBrush(9));
    Line(ThinPen(9), tx[0], Fy(0), tx[4], ty[4]);
    DrawLine(tx[0], Hy(0), tx[4], ty[4]);
    Dot(tx[4], ty[4], FloatScaled{3});
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {{tx[0], Hy(0)}, {tx[0], Fy(0)}}, FloatScaled{3});
    Labels(21, 0, 3, {{tx[4], ty[4], -20, -20, "K"}});
}

void Step7() {
    const double frontSlope = (Fy(3) - Fy(1)) / (tx[3] - tx[1]);
    const double planSlope = (Hy(3) - Hy(1)) / (tx[3] - tx[1]);
    const Pt meet = IntersectLines(tx[1], Hy(1), planSlope, tx[1], Fy(1), frontSlope);
    tx[5] = meet.x;
    ty[5] = meet.y;
    Select(ColorBrush(9));
    Line(ThinPen(9), tx[3], Fy(3), tx[5], ty[5]);
    DrawLine(tx[3], Hy(3), tx[5], ty[5]);
    Dot(tx[5], ty[5], FloatScaled{3});
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {{tx[3], Hy(3)}, {tx[3], Fy(3)}}, FloatScaled{3});
    Labels(21, 0, 3, {{tx[5], ty[5], -5, 5, "L"}});
}

void Step8() {
    AffinityAxisSlope = (ty[5] - ty[4]) / (tx[5] - tx[4]);
    Line(ThickPen(5), tx[4], ty[4], tx[5], ty[5]);
    Select(ColorBrush(9));
    Dots(ThinPen(9), NoBrush, {{tx[4], ty[4]}, {tx[5], ty[5]}}, FloatScaled{3});
    Labels(21, 0, 3, {{tx[5], ty[5], -100, -30, "m"}});
}

void Step9() {
    const double sideCDSlope = (Hy(3) - Hy(2)) / (tx[3] - tx[2]);
    const Pt meet = IntersectLines(tx[2], Hy(2), sideCDSlope, tx[4], ty[4], AffinityAxisSlope);
    tx[6] = meet.x;
    ty[6] = meet.y;
    Select(ColorBrush(14));
    Line(ThinPen(9), tx[2], Hy(2), tx[6], ty[6]);
    Dot(tx[6], ty[6], FloatScaled{3});
    Dots(ThinPen(4), NoBrush, {{tx[2], Hy(2)}}, FloatScaled{3});
    Labels(21, 0, 3, {{tx[6], ty[6], -7, -24, "M"}});
}

void Step10() {
    ImageRaySlope = (Fy(3) - ty[6]) / (tx[3] - tx[6]);
    Line(ThinPen(9), tx[6], ty[6], tx[3], Fy(3));
    Dot(tx[6], ty[6], FloatScaled{3});
    Dots(ThinPen(4), NoBrush, {{tx[3], Fy(3)}}, FloatScaled{3});
}

void Step11() {
    tz[2] = Fy(3) + (tx[2] - tx[3]) * ImageRaySlope;
    Line(ThickPen(10), tx[2], Hy(2), tx[2], Fy(2));
    Dots(ThinPen(4), NoBrush, {{tx[2], Fy(2)}, {tx[2], Hy(2)}}, FloatScaled{3});
    Labels(21, 0, 3, {{tx[2] + 7 * ScaleX, Fy(2) + 2 * ScaleY, 0, 0, "D ''"}});
}

void Step12() {
    Line(ThickPen(4), tx[2], Fy(2), tx[3], Fy(3));
    Dots(ThinPen(4), NoBrush, {{tx[2], Fy(2)}, {tx[3], Fy(3)}}, FloatScaled{3});
}

void Step13() {
    Line(ThickPen(4), tx[0], Fy(0), tx[2], Fy(2));
    Dots(ThinPen(4), NoBrush, {{tx[0], Fy(0)}, {tx[2], Fy(2)}}, FloatScaled{3});
}

void Step14() {
    static const int outline[4] = {0, 1, 3, 2};
    POINT front[4];
    for (int k = 0; k < 4; ++k) front[k] = {Trunc(tx[outline[k]]), Trunc(Fy(outline[k]))};
    Select(ThickPen(4));
    Select(BoxFrontBrush);
    DrawPolygon(front, 4);
    Select(ColorBrush(14));
    Dots(ThinPen(4), NoBrush, {{tx[2], Fy(2)}, {tx[1], Fy(1)}, {tx[0], Fy(0)}, {tx[3], Fy(3)}}, FloatScaled{3});
    Text13_3Page4();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14,
};

}  // namespace

void Illustration13_3() { RunStep(Steps); }
