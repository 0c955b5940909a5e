// Illustration 1.7, lines on the drawing: a line given by two points, a
// profile line and its profile projection, a line given by its projections,
// an undetermined profile line, the horizontal and frontal traces of two
// lines with their invisible parts, the three traces of a line, and the
// traces of a profile line found through its profile projection.
// 36 steps in eight sections; tx device x, ty the device y of the
// horizontal and tz of the frontal projection.
#include <initializer_list>

#include "chapters/ch01/frame.h"
#include "chapters/ch01/ch01.h"
#include "kit/kit.h"
#include "kit/drawing.h"

namespace {

// The text colours of this illustration's pages that no other uses.
constexpr COLORREF OrchidText = 13762770;   // (210, 0, 210)

// Point i at design x with the horizontal projection h and the frontal
// projection f below the axis (design offsets from it, negative above).
void PlaceFromAxis(int i, double x, double h, double f) {
    tx[i] = x * Sx();
    ty[i] = OriginY + h * Sy();
    tz[i] = OriginY + f * Sy();
}

// The drawing area, up to the page (whose lines from x 400 stand 15 units
// further left on tall screens).
void ClearArea() { WhiteRectPx(0, 0, Trunc(390 * Sx() + TallScreenShift(-5)), ScreenHeight); }

void RolePen(int role) {
    switch (role) {
        case 'p': Select(ThickPen(4)); break;    // projections
        case 'l': Select(ThickPen(10)); break;   // linking lines
        case 'k': Select(ThinPen(10)); break;    // thin linking lines
        case 'm': Select(ThickPen(13)); break;   // extensions being built
        case 'w': Select(ThickPen(14)); break;   // erasing
        case 'd': Select(DashedPen(12)); break;   // invisible parts
        case 'u': Select(DashedPen(5)); break;   // invisible parts being built
        default: Select(ThinPen(0)); break;      // axes and Monge's lines
    }
}

// Point marks are Dots: hollow in the point pen on white (ThinPen(4), ColorBrush(14)), given
// and found points in red, filled (190, 80) or on white (190, 85).

// Names of points in a colour (black unless given); black is left selected.
void PointNames(double h, int style, std::initializer_list<OffsetLabel> labels, COLORREF colour = BlackText) {
    SelectTextColour(colour);
    Labels(h, style, labels);
    if (colour != 0) SelectTextColour(BlackText);
}
// A line name at a design position relative to the axis (y from O).
void LineName(double h, double x, double yFromAxis, const char* text) {
    LabelFont(h, 0, 3);
    TextAt(Trunc(x * Sx()), Trunc(OriginY + yFromAxis * Sy()), text);
    ReleaseFont();
}

// Sections I, II and VIII: the two points A (11) and B (12) of the line.
void PointsAB() {
    WeightedEntry(11, 1, 0.9, 2, 0.1);
    WeightedEntry(12, 1, 0.15, 2, 0.85);
}

void ProfileLineAB() {
    RolePen('p');
    DrawLine(tx[1], ty[1], tx[2], ty[2]);
    DrawLine(tx[1], tz[1], tx[2], tz[2]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[11], ty[11]}, {tx[12], ty[12]}, {tx[11], tz[11]}, {tx[12], tz[12]}});
    PointNames(20, 3, {{tx[11], ty[11], -20, -12, "A'"}, {tx[11], tz[11], -25, -12, "A''"},
                       {tx[12], ty[12], -20, -12, "B'"}, {tx[12], tz[12], -25, -12, "B''"}});
}

// The profile projections A''' (x in 21) and B''' (x in 22) with their
// linking polylines and marks.
void ProfileProjectionsAB() {
    RolePen('l');
    MongeLink(11, tx[21]);
    MongeLink(12, tx[22]);
}

// The slopes of the line's front view and plan, set where the line is
// drawn and read by the steps that find its traces on it.
double FrontSlope, PlanSlope;
// The Monge line through the origin (step 25), which carries the profile
// points to the plan (step 26).
double MongeLineSlope;
// The constant line of the drawing that replaces the Monge line (step 30).
double ConstantLineSlope;

// y of the line through (x0, y0) of slope k at x, and x where it meets y.
double YOnLine(double x0, double y0, double k, double x) { return y0 + (x - x0) * k; }
double XAt(double x0, double y0, double k, double y) { return x0 + (y - y0) / k; }

// The black labels of section VII at the places their steps gave them.
void SectionVII_Labels() {
    const double s = Sx(), t = Sy();
    PointNames(20, 3,
               {{tx[35] + 5 * s, tz[35] - 16 * t, 0, 0, "a'''"},
                {tx[30], tz[30], 0, -23, "a''"},
                {tx[30], ty[30], -15, 4, "a'"},
                {tx[11], OriginY, -8, 5, "F'"},
                {OriginX, tz[12], -26, 0, "P''"},
                {OriginX, ty[12], -21, 0, "P'"},
                {tx[13], OriginY, -27, 2, "G''"},
                {tx[15], OriginY, 2, -22, "G'''"},
                {OriginX, tz[11], 5, -24, "F'''"}});
}

}  // namespace

namespace {

// ------------------------------------------------------------ I
void Step0() {
    const double t = Sy();
    SetCaption("   1.7  Прямые  на  эпюре");
    OriginY = 300 * t;
    PlaceFromAxis(1, 40, 40, -90);
    PlaceFromAxis(2, 300, 170, -140);
    PointsAB();
    RolePen('l');
    TwoViewLink(11);
    TwoViewLink(12);
    RolePen('p');
    DrawLine(tx[1], ty[1], tx[2], ty[2]);
    DrawLine(tx[1], tz[1], tx[2], tz[2]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[11], ty[11]}, {tx[12], ty[12]}, {tx[11], tz[11]}, {tx[12], tz[12]}});
    PointNames(20, 3, {{tx[11], ty[11], -10, 6, "A'"}, {tx[11], tz[11], -10, -24, "A''"},
                       {tx[12], ty[12], -6, 5, "B'"}, {tx[12], tz[12], -10, -24, "B''"}});
    Text1_7Page1();
}

// ----------------------------------------------------------- II
void Step1() {
    ClearArea();
    PlaceFromAxis(1, 140, 40, -30);
    PlaceFromAxis(2, 140, 170, -220);
    PointsAB();
    ProfileLineAB();
}

void Step2() {
    const double s = Sx();
    const double t = Sy();
    tx[20] = tx[1] + 30 * s;
    ty[20] = ty[1] - 20 * t;
    const Crossings cut = IntersectLineCircle(tx[20], ty[20], 200 * t, tx[20], ty[20], t / s);
    tx[21] = cut.b.x;
    ty[21] = cut.b.y;
    RolePen(0);
    DrawLine(tx[20], ty[20], tx[21], ty[21]);
}

void Step3() {
    const double s = Sx();
    const double t = Sy();
    tx[21] = tx[20] + (ty[11] - ty[20]) * s / t;
    tx[22] = tx[20] + (ty[12] - ty[20]) * s / t;
    tx[23] = tx[21] + 0.1 * (tx[21] - tx[22]);
    tz[23] = tz[11] + 0.1 * (tz[11] - tz[12]);
    tx[24] = tx[22] + 0.1 * (tx[22] - tx[21]);
    tz[24] = tz[12] + 0.1 * (tz[12] - tz[11]);
    ProfileProjectionsAB();
    RolePen('p');
    DrawLine(tx[23], tz[23], tx[24], tz[24]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[21], tz[11]}, {tx[22], tz[12]}, {tx[11], ty[11]}, {tx[11], tz[11]},
                   {tx[12], ty[12]}, {tx[12], tz[12]}});
    PointNames(20, 3, {{tx[21], tz[11], 10, -12, "A'''"}, {tx[22], tz[12], 10, -12, "B'''"}});
}

// ---------------------------------------------------------- III
void Step4() {
    const double s = Sx();
    ClearArea();
    PlaceFromAxis(1, 50, 70, -170);
    PlaceFromAxis(2, 320, 150, -40);
    RolePen('p');
    DrawLine(tx[1], ty[1], tx[2], ty[2]);
    DrawLine(80 * s, tz[1], 300 * s, tz[2]);
    LineName(22, 125, -165, "a''");
    LineName(22, 90, 90, "a'");
    Text1_7Page2();
}

void Step5() {
    const double s = Sx();
    const double frontSlope = (tz[2] - tz[1]) / (300 * s - 80 * s);
    const double planSlope = (ty[2] - ty[1]) / (tx[2] - tx[1]);
    for (int i = 3; i <= 4; ++i) {
        tx[i] = tx[1] + (i == 3 ? 120 : 200) * s;
        ty[i] = YOnLine(tx[1], ty[1], planSlope, tx[i]);
        tz[i] = YOnLine(80 * s, tz[1], frontSlope, tx[i]);
    }
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], tz[3]}, {tx[4], tz[4]}});
    PointNames(20, 3, {{tx[3], tz[3], -2, -25, "A''"}, {tx[4], tz[4], -2, -25, "B''"}});
}

void Step6() {
    RolePen('l');
    TwoViewLink(3);
    TwoViewLink(4);
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], tz[3]}, {tx[4], tz[4]}, {tx[3], ty[3]}, {tx[4], ty[4]}});
    PointNames(20, 3, {{tx[3], ty[3], -6, 4, "A'"}, {tx[4], ty[4], -6, 4, "B'"}});
}

// ----------------------------------------------------------- IV
void Step7() {
    ClearArea();
    PlaceFromAxis(1, 150, 70, -170);
    PlaceFromAxis(2, 150, 170, -40);
    ProjectionAxis(Sx(380));
    RolePen('p');
    DrawLine(tx[1], ty[1], tx[2], ty[2]);
    DrawLine(tx[1], tz[1], tx[2], tz[2]);
    LineName(22, 155, -150, "a''");
    LineName(22, 155, 90, "a'");
    Text1_7Page3();
}

void Step8() {
    PlaceFromAxis(0, 150, 140, -70);
    Select(ThinPen(0));
    Dot(tx[0], ty[0], 3);
    Dot(tx[0], tz[0], 3);
    PointNames(20, 3, {{tx[0], ty[0], -22, -12, "A'"}, {tx[0], tz[0], -27, -12, "A''"}});
}

// The line of parts V and VI, its plan 1-2 and its front view 3-4 set by
// Put: the slopes of both views (FrontSlope, PlanSlope), the X axis and
// the two views in the line's pen.
void DrawLineOfViews() {
    FrontSlope = (tz[4] - tz[3]) / (tx[4] - tx[3]);
    PlanSlope = (ty[2] - ty[1]) / (tx[2] - tx[1]);
    ProjectionAxis(Sx(390));
    RolePen('p');
    DrawLine(tx[1], ty[1], tx[2], ty[2]);
    DrawLine(tx[3], tz[3], tx[4], tz[4]);
}

// ------------------------------------------------------------ V
void Step9() {
    const double s = Sx();
    const double t = Sy();
    ClearScreen();
    PlaceFromAxis(1, 20, 150, 0);
    PlaceFromAxis(2, 210, 70, 0);
    PlaceFromAxis(3, 40, 0, -100);
    PlaceFromAxis(4, 180, 0, -40);
    DrawLineOfViews();
    LineName(22, 70, -112, "a''");
    LineName(22, 50, 138, "a'");
    LabelFont(20, 0, 0);
    TextAt(Trunc(15 * s), Trunc(OriginY - 22 * t), "X");
    ReleaseFont();
    Text1_7Page4();
}

void Step10() {
    tx[5] = XAt(tx[3], tz[3], FrontSlope, OriginY);
    ty[5] = YOnLine(tx[1], ty[1], PlanSlope, tx[5]);
    RolePen('m');
    DrawLine(tx[4], tz[4], tx[5], OriginY);
    Dots(ThinPen(4), ColorBrush(14), {{tx[5], OriginY}});
    PointNames(20, 3, {{tx[5], OriginY, -5, -24, "G''"}});
    Text1_7Page5();
}

void Step11() {
    RolePen('l');
    DrawLine(tx[5], OriginY, tx[5], ty[5]);
    RolePen('m');
    DrawLine(tx[2], ty[2], tx[5], ty[5]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[5], OriginY}, {tx[5], ty[5]}});
    PointNames(20, 3, {{tx[5], ty[5], -6, 4, "G'"}});
}

void Step12() {
    tx[6] = tx[5] + 0.4 * (tx[5] - tx[4]);
    tz[6] = OriginY + 0.4 * (OriginY - tz[4]);
    tx[7] = tx[5] + 0.2 * (tx[5] - tx[1]);
    ty[7] = ty[5] + 0.2 * (ty[5] - ty[1]);
    RolePen('p');
    DrawLine(tx[2], ty[2], tx[5], ty[5]);
    DrawLine(tx[4], tz[4], tx[5], OriginY);
    RolePen('d');
    DrawLine(tx[5], ty[5], tx[7], ty[7]);
    DrawLine(tx[5], OriginY, tx[6], tz[6]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[5], OriginY}, {tx[5], ty[5]}});
    Text1_7Page6();
}

void Step13() {
    tx[10] = XAt(tx[1], ty[1], PlanSlope, OriginY);
    tz[10] = YOnLine(tx[3], tz[3], FrontSlope, tx[10]);
    RolePen('w');
    DrawLine(tx[5], ty[5], tx[7], ty[7]);
    RolePen('d');
    DrawLine(tx[5], ty[5], tx[10], OriginY);
    Dots(ThinPen(4), ColorBrush(14), {{tx[5], ty[5]}, {tx[10], OriginY}});
    PointNames(20, 3, {{tx[10], OriginY, -10, -22, "F'"}});
}

void Step14() {
    RolePen('w');
    DrawLine(tx[5], OriginY, tx[6], tz[6]);
    RolePen('l');
    DrawLine(tx[10], OriginY, tx[10], tz[10]);
    RolePen('d');
    DrawLine(tx[5], OriginY, tx[10], tz[10]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[5], OriginY}, {tx[10], tz[10]}});
    PointNames(20, 3, {{tx[10], tz[10], -15, 5, "F''"}});
}

// ----------------------------------------------------------- VI
void Step15() {
    ClearArea();
    PlaceFromAxis(1, 10, 190, 0);
    PlaceFromAxis(2, 250, 40, 0);
    PlaceFromAxis(3, 100, 0, -40);
    PlaceFromAxis(4, 350, 0, -270);
    DrawLineOfViews();
    LineName(22, 200, -130, "b''");
    LineName(22, 160, 100, "b'");
}

void Step16() {
    const double s = Sx();
    tx[5] = XAt(tx[3], tz[3], FrontSlope, OriginY);
    ty[5] = YOnLine(tx[1], ty[1], PlanSlope, tx[5]);
    tx[6] = 5 * s;
    ty[6] = YOnLine(tx[1], ty[1], PlanSlope, tx[6]);
    tz[6] = YOnLine(tx[3], tz[3], FrontSlope, tx[6]);
    RolePen('m');
    DrawLine(tx[3], tz[3], tx[5], OriginY);
    RolePen('u');
    DrawLine(tx[5], OriginY, tx[6], tz[6]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[5], OriginY}});
    PointNames(20, 3, {{tx[5], OriginY, -15, -23, "G''"}});
}

void Step17() {
    RolePen('l');
    DrawLine(tx[5], OriginY, tx[5], ty[5]);
    RolePen('w');
    DrawLine(tx[1], ty[1], tx[2], ty[2]);
    RolePen('p');
    DrawLine(tx[5], ty[5], tx[2], ty[2]);
    RolePen('u');
    DrawLine(tx[5], ty[5], tx[6], ty[6]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[5], OriginY}, {tx[5], ty[5]}});
    PointNames(20, 3, {{tx[5], ty[5], -6, 4, "G'"}});
}

void Step18() {
    const double s = Sx();
    tx[10] = XAt(tx[1], ty[1], PlanSlope, OriginY);
    tz[10] = YOnLine(tx[3], tz[3], FrontSlope, tx[10]);
    tx[7] = tx[10] + 50 * s;
    ty[7] = YOnLine(tx[1], ty[1], PlanSlope, tx[7]);
    tz[7] = YOnLine(tx[3], tz[3], FrontSlope, tx[7]);
    RolePen('m');
    DrawLine(tx[2], ty[2], tx[10], OriginY);
    RolePen('u');
    DrawLine(tx[10], OriginY, tx[7], ty[7]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[10], OriginY}});
    PointNames(20, 3, {{tx[10], OriginY, -5, 4, "F'"}});
}

void Step19() {
    RolePen('w');
    DrawLine(tx[3], tz[3], tx[4], tz[4]);
    RolePen('p');
    DrawLine(tx[3], tz[3], tx[10], tz[10]);
    RolePen('u');
    DrawLine(tx[10], tz[10], tx[7], tz[7]);
    RolePen('l');
    DrawLine(tx[10], OriginY, tx[10], tz[10]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[5], OriginY}, {tx[10], tz[10]}});
    PointNames(20, 3, {{tx[10], tz[10], -15, -20, "F''"}});
}

void Step20() {
    ClearArea();
    ProjectionAxis(Sx(390));
    RolePen('p');
    DrawLine(tx[5], OriginY, tx[10], tz[10]);
    DrawLine(tx[5], ty[5], tx[10], OriginY);
    RolePen('d');
    DrawLine(tx[5], OriginY, tx[6], tz[6]);
    DrawLine(tx[5], ty[5], tx[6], ty[6]);
    DrawLine(tx[10], OriginY, tx[7], ty[7]);
    DrawLine(tx[10], tz[10], tx[7], tz[7]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[5], OriginY}, {tx[5], ty[5]}, {tx[10], OriginY}, {tx[10], tz[10]}});
    PointNames(20, 3, {{tx[5], OriginY, -15, -23, "G''"}, {tx[5], ty[5], -6, 4, "G'"},
                       {tx[10], OriginY, -5, 4, "F'"}, {tx[10], tz[10], -15, -20, "F''"}});
}

// ---------------------------------------------------------- VII
void Step21() {
    const double s = Sx();
    const double t = Sy();
    ClearScreen();
    OriginX = 220 * s;
    PlaceFromAxis(1, 10, -15, -270);
    PlaceFromAxis(2, 290, 130, 10);
    WeightedEntry(30, 1, 0.5, 2, 0.5);
    PlanSlope = (ty[2] - ty[1]) / (tx[2] - tx[1]);
    FrontSlope = (tz[2] - tz[1]) / (tx[2] - tx[1]);
    ProjectionAxis(Sx(390));
    DrawLine(OriginX, OriginY - 280 * t, OriginX, OriginY + 250 * t);
    RolePen('p');
    DrawLine(tx[1], ty[1], tx[2], ty[2]);
    DrawLine(tx[1], tz[1], tx[2], tz[2]);
    PointNames(20, 3, {{tx[30], tz[30], 0, -23, "a''"}, {tx[30], ty[30], -15, 4, "a'"}});
    Text1_7Page7();
}

void Step22() {
    tx[11] = XAt(tx[1], ty[1], PlanSlope, OriginY);
    tz[11] = YOnLine(tx[1], tz[1], FrontSlope, tx[11]);
    RolePen('l');
    DrawLine(tx[11], OriginY, tx[11], tz[11]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[11], tz[11]}, {tx[11], OriginY}});
    PointNames(20, 3, {{tx[11], tz[11], -3, -26, "F'' = F"}}, 255);
    PointNames(20, 3, {{tx[11], OriginY, -8, 5, "F'"}});
}

void Step23() {
    tx[12] = OriginX;
    ty[12] = YOnLine(tx[1], ty[1], PlanSlope, OriginX);
    tz[12] = YOnLine(tx[1], tz[1], FrontSlope, OriginX);
    Dots(ThinPen(4), ColorBrush(14), {{OriginX, tz[12]}, {OriginX, ty[12]}});
    PointNames(20, 3, {{OriginX, tz[12], -26, 0, "P''"}, {OriginX, ty[12], -21, 0, "P'"}});
}

void Step24() {
    tx[13] = XAt(tx[1], tz[1], FrontSlope, OriginY);
    ty[13] = YOnLine(tx[1], ty[1], PlanSlope, tx[13]);
    RolePen('l');
    DrawLine(tx[13], OriginY, tx[13], ty[13]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[13], OriginY}, {tx[13], ty[13]}});
    PointNames(20, 3, {{tx[13], ty[13], -8, 7, "G' = G"}}, 255);
    PointNames(20, 3, {{tx[13], OriginY, -27, 2, "G''"}});
}

void Step25() {
    const double s = Sx();
    const double t = Sy();
    tx[20] = 370 * s;
    ty[20] = OriginY + 150 * t;
    MongeLineSlope = (ty[20] - OriginY) / (tx[20] - OriginX);
    const Pt meet = IntersectLines(OriginX, OriginY, MongeLineSlope, OriginX, ty[12], 0);
    tx[14] = meet.x;
    RolePen(0);
    DrawLine(OriginX, OriginY, tx[20], ty[20]);
    RolePen('k');
    MongeLink(12, tx[14]);
    Dots(ThinPen(4), ColorBrush(14), {{OriginX, tz[12]}, {OriginX, ty[12]}, {tx[14], tz[12]}});
    PointNames(20, 3, {{tx[14], tz[12], -2, -25, "P''' = P"}}, 255);
}

void Step26() {
    const Pt meet = IntersectLines(OriginX, OriginY, MongeLineSlope, tx[13], ty[13], 0);
    tx[15] = meet.x;
    RolePen('l');
    const double path[6] = {tx[13], ty[13], tx[15], ty[13], tx[15], OriginY};
    DrawPath(path, 3);
    Dots(ThinPen(4), ColorBrush(14), {{tx[13], ty[13]}, {tx[15], OriginY}});
    PointNames(20, 3, {{tx[15], OriginY, 2, -22, "G'''"}});
}

void Step27() {
    const double s = Sx();
    const double t = Sy();
    tx[35] = 0.5 * (tx[14] + OriginX);
    tz[35] = 0.5 * (tz[12] + tz[11]);
    RolePen('l');
    DrawLine(tx[11], tz[11], OriginX, tz[11]);
    RolePen('p');
    DrawLine(tx[15], OriginY, OriginX, tz[11]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[13], ty[13]}, {tx[15], OriginY}, {tx[14], tz[12]}, {OriginX, tz[11]}});
    PointNames(20, 3, {{tx[35] + 5 * s, tz[35] - 16 * t, 0, 0, "a'''"},
                       {OriginX, tz[11], 5, -24, "F'''"}});
}

void Step28() {
    const double t = Sy();
    ClearArea();
    const double profileSlope = (tz[12] - tz[11]) / (tx[14] - OriginX);
    tx[31] = XAt(tx[14], tz[12], profileSlope, tz[1]);
    tx[32] = XAt(tx[14], tz[12], profileSlope, tz[2]);
    ProjectionAxis(Sx(390));
    DrawLine(OriginX, OriginY - 280 * t, OriginX, OriginY + 250 * t);
    DrawLine(OriginX, OriginY, tx[20], ty[20]);
    RolePen('p');
    DrawLine(tx[11], OriginY, OriginX, ty[12]);
    DrawLine(tx[11], tz[11], OriginX, tz[12]);
    DrawLine(tx[14], tz[12], OriginX, tz[11]);
    RolePen('d');
    DrawLine(tx[1], ty[1], tx[11], OriginY);
    DrawLine(OriginX, ty[12], tx[2], ty[2]);
    DrawLine(tx[1], tz[1], tx[11], tz[11]);
    DrawLine(OriginX, tz[12], tx[2], tz[2]);
    DrawLine(tx[14], tz[12], tx[32], tz[2]);
    DrawLine(OriginX, tz[11], tx[31], tz[1]);
    RolePen('k');
    DrawLine(tx[11], tz[11], OriginX, tz[11]);
    const double g[6] = {tx[13], ty[13], tx[15], ty[13], tx[15], OriginY};
    DrawPath(g, 3);
    MongeLink(12, tx[14]);
    DrawLine(tx[13], OriginY, tx[13], ty[13]);
    DrawLine(tx[11], OriginY, tx[11], tz[11]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[13], OriginY}, {tx[15], OriginY}, {OriginX, tz[11]}, {tx[11], OriginY}, {OriginX, tz[12]},
                   {OriginX, ty[12]}});
    Dots(ThinPen(9), ColorBrush(9), {{tx[13], ty[13]}, {tx[11], tz[11]}, {tx[14], tz[12]}});
    PointNames(20, 3,
               {{tx[11], tz[11], -3, -26, "F'' = F"}, {tx[13], ty[13], -8, 7, "G' = G"},
                {tx[14], tz[12], -2, -25, "P''' = P"}},
               255);
    SectionVII_Labels();
}

void Step29() {
    ClearScreen();
    PlaceFromAxis(1, 100, 170, -30);
    PlaceFromAxis(2, 100, 40, -200);
    PointsAB();
    ProjectionAxis(Sx(390));
    ProfileLineAB();
    Text1_7Page8();
}

void Step30() {
    const double s = Sx();
    const double t = Sy();
    tx[5] = 160 * s;
    ty[5] = OriginY;
    tx[6] = 370 * s;
    ty[6] = OriginY + 210 * t;
    ConstantLineSlope = (ty[6] - ty[5]) / (tx[6] - tx[5]);
    RolePen(0);
    DrawLine(tx[5], ty[5], tx[6], ty[6]);
}

void Step31() {
    tx[21] = XAt(tx[5], ty[5], ConstantLineSlope, ty[11]);
    tx[22] = XAt(tx[5], ty[5], ConstantLineSlope, ty[12]);
    ProfileProjectionsAB();
    RolePen('p');
    DrawLine(tx[21], tz[11], tx[22], tz[12]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[21], tz[11]}, {tx[22], tz[12]}, {tx[11], ty[11]}, {tx[11], tz[11]},
                   {tx[12], ty[12]}, {tx[12], tz[12]}});
    PointNames(20, 3, {{tx[21], tz[11], 10, -12, "A'''"}, {tx[22], tz[12], 10, -12, "B'''"}});
}

void Step32() {
    const double t = Sy();
    RolePen(0);
    DrawLine(tx[5], OriginY - 270 * t, tx[5], OriginY + 250 * t);
}

void Step33() {
    const double profileSlope = (tz[12] - tz[11]) / (tx[22] - tx[21]);
    tx[25] = XAt(tx[21], tz[11], profileSlope, OriginY);
    tz[26] = YOnLine(tx[21], tz[11], profileSlope, tx[5]);
    RolePen('p');
    DrawLine(tx[25], OriginY, tx[5], tz[26]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[21], tz[11]}, {tx[22], tz[12]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[5], tz[26]}, {tx[25], OriginY}});
    PointNames(20, 3, {{tx[5], tz[26], 10, -12, "F'''"}, {tx[25], OriginY, -2, -22, "G'''"}});
}

void Step34() {
    const double t = Sy();
    RolePen('l');
    DrawLine(tx[5], tz[26], tx[1], tz[26]);
    RolePen('p');
    DrawLine(tx[2], tz[2], tx[1], tz[26]);
    DrawLine(tx[2], ty[2], tx[1], OriginY);
    RolePen('d');
    DrawLine(tx[1], tz[26], tx[1], tz[26] - 35 * t);
    Dots(ThinPen(9), ColorBrush(14), {{tx[5], tz[26]}, {tx[1], OriginY}});
    Dots(ThinPen(9), ColorBrush(9), {{tx[1], tz[26]}});
    PointNames(20, 3, {{tx[1], tz[26], -60, -12, "F = F''"}}, 255);
    PointNames(20, 3, {{tx[1], OriginY, -24, 4, "F'"}});
}

void Step35() {
    const double t = Sy();
    ty[25] = OriginY + (tx[25] - tx[5]) * ConstantLineSlope;
    RolePen('l');
    const double path[6] = {tx[25], OriginY, tx[25], ty[25], tx[1], ty[25]};
    DrawPath(path, 3);
    RolePen('p');
    DrawLine(tx[1], ty[1], tx[1], ty[25]);
    DrawLine(tx[1], tz[1], tx[1], OriginY);
    RolePen('d');
    DrawLine(tx[1], ty[25], tx[1], ty[25] + 35 * t);
    Dots(ThinPen(9), ColorBrush(9), {{tx[1], ty[25]}});
    Dots(ThinPen(9), ColorBrush(14), {{tx[25], OriginY}, {tx[1], OriginY}});
    PointNames(20, 3, {{tx[1], ty[25], -60, -12, "G = G'"}}, 255);
    PointNames(20, 3, {{tx[1], OriginY, -66, 4, "G'' ="}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20,
                              Step21, Step22, Step23, Step24, Step25, Step26, Step27, Step28, Step29, Step30,
                              Step31, Step32, Step33, Step34, Step35};

}  // namespace

void Illustration1_7() { RunStep(Steps); }

// ------------------------------------------------------------- text pages

namespace {

const TextLine Page1Lines[] = {
    {430, 10, "Если прямая задана двумя своими точками, то"},
    {405, 30, "две проекции прямой полностью определяют её в"},
    {405, 50, "пространстве  (в отличие от отрезка у прямой ко-"},
    {405, 70, "нечных  точек  нет)."},
};
const PageDescription Page1 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .shift = TallShift(-10)};
MORLIN_PAGE("1.7", Page1);

const TextLine Page2Lines[] = {
    {430, 100, "Если прямая задана  как две проекции  некото-"},
    {405, 120, "рого направления,  то обычно это  также  опреде-"},
    {405, 140, "ляет прямую в пространстве,  так как на ней мож-"},
    {405, 160, "но  произвольно  взять  две  точки."},
};
const PageDescription Page2 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = TallShift(-10)};
MORLIN_PAGE("1.7", Page2);

const TextLine Page3Lines[] = {
    {430, 190, "В случае,  изображённом на рис. две проекции"},
    {405, 210, "прямой её не определяют.  Можно только сказать,"},
    {405, 230, "что  прямая  параллельна  профильной  плоскости"},
    {405, 250, "проекций  (профильная  прямая)."},
    {430, 270, "Неопределённость  возникает  оттого,  что  не-"},
    {405, 290, "возможно воспользоваться  линиями связи,  а  без"},
    {405, 310, "этого произвол в выборе проекций точек  прямой"},
    {405, 330, "приводит к произволу  в  положении профильной"},
    {405, 350, "прямой  в  пространстве."},
    {430, 370, "Неопределённость  в  пространственном поло-"},
    {405, 390, "жении профильной прямой остаётся и,  если одна"},
    {405, 410, "точка  прямой  задана.  Нужны  две  точки."},
};
const PageDescription Page3 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .shift = TallShift(-10)};
MORLIN_PAGE("1.7", Page3);

const TextLine Page6Lines[] = {
    {429, 405, "Аналогично находится фронтальный след с той"},
    {405, 425, "лишь разницей,  что  его  определяет пересечение"},
    {405, 445, "горизонтальной проекции прямой с осью  X."},
    {430, 470, "Чтобы найти профильный след, требуется кон-"},
    {405, 490, "кретизировать положение  профильной плоскости"},
    {405, 510, "проекций."},
};
const PageDescription Page6 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .shift = TallShift(-15)};
MORLIN_PAGE("1.7", Page6);

const TextLine Page7Lines[] = {
    {430, 10, "Точка,  в которой прямая пересекает плоскость"},
    {405, 30, "проекций,  называется  следом  прямой."},
    {430, 50, "Прямая,  перпендикулярная к плоскости проек-"},
    {405, 70, "ций,  имеет  только  один  след."},
    {430, 90, "Прямая,  параллельная одной плоскости проек-"},
    {405, 110, "ций  имеет  два  следа."},
    {430, 130, "Прямая  общего  положения  пересекает  фрон-"},
    {405, 150, "тальную, горизонтальную и профильную плоскос-"},
    {405, 170, "ти  проекций."},
};
const PageDescription Page7 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page7Lines,
                               .shift = TallShift(-15)};
MORLIN_PAGE("1.7", Page7);

const TextLine Page8Lines[] = {
    {430, 10, "Чтобы найти фронтальный  и  горизонтальный"},
    {405, 30, "следы  профильной прямой  AB,  строим  её  про-"},
    {405, 50, "фильную проекцию, произвольно выбрав прямую"},
    {405, 70, "Монжа."},
};
const PageDescription Page8 = {.height = FixedHeight(20.5),
                               .colour = BlackText,
                               .lines = Page8Lines,
                               .shift = TallShift(-15)};
MORLIN_PAGE("1.7", Page8);

const TextLine Page4Coloured[] = {
    {430, 10, "Точка,  в которой прямая пересекает плоскость"},
    {405, 30, "проекций,  называется  следом  прямой."},
};
const TextLine Page4Lines[] = {
    {430, 50, "Прямая  общего  положения  пересекает  фрон-"},
    {405, 70, "тальную, горизонтальную и профильную  плоскос-"},
    {405, 90, "ти  проекций."},
    {430, 110, "Прямая,  параллельная одной плоскости проек-"},
    {405, 130, "ций  имеет  только  два  следа."},
    {425, 150, "Понятно, что о следах прямой можно говорить"},
    {400, 170, "только, если плоскости проекций фиксированы, то"},
    {400, 190, "есть на чертеже присутствует по крайней мере од-"},
    {400, 210, "на  ось  проекций."},
};
const PageBlock Page4Runs[] = {
    {.height = FixedHeight(20.5), .colour = BlackText, .lines = Page4Lines, .shift = TallShift(-15)},
};
const PageDescription Page4 = {.height = FixedHeight(20.5),
                               .colour = OrchidText,
                               .lines = Page4Coloured,
                               .shift = TallShift(-15),
                               .runs = Page4Runs};
MORLIN_PAGE("1.7", Page4);


}  // namespace

void Text1_7Page1() { PrintPage(Page1); }
void Text1_7Page2() { PrintPage(Page2); }
void Text1_7Page3() { PrintPage(Page3); }
void Text1_7Page4() { PrintPage(Page4); }

void Text1_7Page5() {
    if (TextHidden == 1) return;
    const double s = Sx(), t = Sy();
    TextFontHeight = static_cast<short>(TwoLevelFontHeight(20.5, 19.5));
    static const TextLine Lines[] = {
        {430, 240, "Чтобы найти горизонтальный след, достаточно"},
        {405, 260, "продолжить  фронтальную  проекцию  прямой  до"},
        {405, 280, "пересечения с осью  X.  Именно в этой точке  уда-"},
        {405, 300, "ление  прямой  от  П"},
        {405, 320, "проекцию горизонтального следа прямой находим"},
        {405, 340, "с  помощью  линии  связи."},
        {430, 360, "После прохождения через  П"},
        {405, 380, "на  плоскостью  проекций  и  поэтому  невидима."},
    };
    SelectFont(0, TextFontHeight, 0, 0);
    for (const TextLine& l : Lines) TextAt(Trunc(l.x * s), Trunc(l.y * t), l.text);
    const double firstShift = BandShift(3, -4, -8, -10, -5);
    // (the pieces keep their distance into the line in the text's own scale)
    const double firstX = Trunc(PageX(405, 582) + firstShift);
    TextAt(firstX, Trunc(300 * t), "равно  0.   Горизонтальную");
    const double secondShift = BandShift(3, -1, -8, -12, -7);
    const double secondX = Trunc(PageX(430, 665) + secondShift);
    TextAt(secondX, Trunc(360 * t), "прямая заслоне-");
    ReleaseFont();
    // The subscripts of П follow the letter a design unit after its ink:
    // their fixed places stand 8 to 10 units clear of it in this face.
    const PageFont body = {TextFontHeight, 0, 0}, sub = {ScaledFontHeight(15), 0, 0};
    PieceAfterText(body, Trunc(Lines[3].x * s), Lines[3].text, "П", sub, "1", 308 * t, 1);
    PieceAfterText(body, Trunc(Lines[6].x * s), Lines[6].text, "П", sub, "1", 368 * t, 1);
}

void Text1_7Page6() { PrintPage(Page6); }
void Text1_7Page7() { PrintPage(Page7); }
void Text1_7Page8() { PrintPage(Page8); }
