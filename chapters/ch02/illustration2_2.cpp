// Illustration 2.2: line and point in a plane.  Steps 0-3: the second
// projection of a line of the plane ABC; 4-9: the second projection of a
// point of ABC through an auxiliary line; 10-14: a point of the plane of two
// parallel lines; 15-16: a point of a projecting plane; 17-24: lines of a
// plane with parallel projections; 25-30: profile lines and their profile
// projections built with the Monge line.
#include <array>

#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"

namespace {

// The triangle's sides: AB, CB and CA in both views, set with the
// triangle and read by the steps that put points and lines on it.
double AbFront, AbPlan, AcPlan, BcFront, CbFront, CbPlan, CaFront, CaPlan;
// The plan of the line m through N (problem 2, step 5).
double MPlan;
// The given parallels of problem 3, both views (step 10).
double ParallelsFront, ParallelsPlan;
// The triangles A''B''C'' and A'B'C' in whole pixels, set with the
// triangle and filled by the steps that redraw it.
POINT TriangleFront[3], TrianglePlan[3];

constexpr Pen MongePen = ThickPen(0);
constexpr Brush FieldBrush = ButtonBrush;

// Entry k as the weighted sum a * entry p + b * entry q, in all three
// coordinates.
void MixPoint(int k, double a, int p, double b, int q) {
    tx[k] = a * tx[p] + b * tx[q];
    ty[k] = a * ty[p] + b * ty[q];
    tz[k] = a * tz[p] + b * tz[q];
}

double SlopeH(int p, int q) { return (ty[q] - ty[p]) / (tx[q] - tx[p]); }
double SlopeF(int p, int q) { return (tz[q] - tz[p]) / (tx[q] - tx[p]); }

// The triangles A''B''C'' and A'B'C' from entries 1-3.
void StoreTriangles() {
    for (int k = 0; k < 3; k++) {
        TriangleFront[k].x = Trunc(tx[k + 1]);
        TriangleFront[k].y = Trunc(tz[k + 1]);
        TrianglePlan[k].x = Trunc(tx[k + 1]);
        TrianglePlan[k].y = Trunc(ty[k + 1]);
    }
}

void DrawTriangles(bool horizontal) {
    Select(LinePen);
    Select(PlaneBrush);
    DrawPolygon(TriangleFront, 3);
    if (horizontal) DrawPolygon(TrianglePlan, 3);
}

// The labels of A, B, C in both views; offsets (dx, dy) per label, in the
// order A', B', C', A'', B'', C''.
struct TriangleLabels {
    const char* text[6];
    double offset[6][2];
};

void LabelTriangle(const TriangleLabels& t) {
    Labels(22, 3,
             {{tx[1], ty[1], t.offset[0][0], t.offset[0][1], t.text[0]},
              {tx[2], ty[2], t.offset[1][0], t.offset[1][1], t.text[1]},
              {tx[3], ty[3], t.offset[2][0], t.offset[2][1], t.text[2]},
              {tx[1], tz[1], t.offset[3][0], t.offset[3][1], t.text[3]},
              {tx[2], tz[2], t.offset[4][0], t.offset[4][1], t.text[4]},
              {tx[3], tz[3], t.offset[5][0], t.offset[5][1], t.text[5]}});
}

const TriangleLabels FirstLabels = {{"A'", "B '", "C '", "A''", "B ''", "C ''"},
                                    {{-15, 3}, {-5, -25}, {-5, 3}, {-23, -15}, {-5, 5}, {8, -13}}};
const TriangleLabels ParallelLabels5 = {{"A'", "B'", "C '", "A''", "B''", "C ''"},
                                        {{-15, 3}, {-18, -18}, {-5, 3}, {-23, -15}, {-20, 2}, {8, -13}}};
const TriangleLabels ParallelLabels6 = {{"A'", "B'", "C '", "A''", "B''", "C ''"},
                                        {{-15, 3}, {-4, 3}, {-5, 3}, {-23, -15}, {-20, 2}, {8, -13}}};
const TriangleLabels ProfileLabels = {{"A'", "B'", "C '", "A''", "B''", "C ''"},
                                      {{-15, 3}, {-7, 3}, {-5, 3}, {-23, -15}, {-10, 3}, {8, -13}}};

// Given points: ThinPen(4), ColorBrush(14); constructed points: ThinPen(9)
// and ColorBrush(9).
// A red disc with the brush that is still selected.
void FoundDiscKeepBrush(double x, double y) {
    Select(ThinPen(9));
    Dot(x, y, 3);
}
void DiscKeepBrush(double x, double y) {
    Select(ThinPen(4));
    Dot(x, y, 3);
}

// Steps 17 and 23: points 10-15 of the three lines with parallel frontal
// projections in the plane of entries 1-3, and the slopes of the sides.
void ComputeParallelLines() {
    MixPoint(10, 0.45, 1, 0.55, 2);
    MixPoint(11, 0.3, 3, 0.7, 2);
    const double parallelFront = SlopeF(10, 11);
    AbFront = SlopeF(1, 2);
    AbPlan = SlopeH(1, 2);
    CbFront = SlopeF(3, 2);
    CbPlan = SlopeH(3, 2);
    CaFront = SlopeF(3, 1);
    CaPlan = SlopeH(3, 1);
    const Pt meet = IntersectLines(tx[2], tz[2], AbFront, tx[10], tz[10] - 40 * ScaleY, parallelFront);
    tx[12] = meet.x;
    tz[12] = meet.y;
    ty[12] = ty[2] + (tx[12] - tx[2]) * AbPlan;
    const Pt meet2 = IntersectLines(tx[2], tz[2], CbFront, tx[10], tz[10] - 40 * ScaleY, parallelFront);
    tx[13] = meet2.x;
    tz[13] = meet2.y;
    ty[13] = ty[2] + (tx[13] - tx[2]) * CbPlan;
    const Pt meet3 = IntersectLines(tx[3], tz[3], CaFront, tx[10], tz[10] - 80 * ScaleY, parallelFront);
    tx[14] = meet3.x;
    tz[14] = meet3.y;
    ty[14] = ty[3] + (tx[14] - tx[3]) * CaPlan;
    const Pt meet4 = IntersectLines(tx[3], tz[3], CbFront, tx[10], tz[10] - 80 * ScaleY, parallelFront);
    tx[15] = meet4.x;
    tz[15] = meet4.y;
    ty[15] = ty[3] + (tx[15] - tx[3]) * CbPlan;
}

void FrontalLine(int p, int q) {
    Select(LinePen);
    DrawLine(tx[p], tz[p], tx[q], tz[q]);
}
void HorizontalLine(int p, int q) {
    Select(LinePen);
    DrawLine(tx[p], ty[p], tx[q], ty[q]);
}

// A line's name "m''" or "m'" with its index as a separate smaller label.
void IndexedName(Pt at, Pt nameOffset, const char* name, Pt indexOffset, const char* index) {
    Labels(22, 3, {{at.x, at.y, nameOffset.x, nameOffset.y, name}});
    Labels(15, 0, {{at.x, at.y, indexOffset.x, indexOffset.y, index}});
}

// Steps 20-22 and 24: the horizontal projection of the line from point p to
// point q with its links and points.
void CarryDown(int p, int q) {
    Line(ThickLinkPen, {tx[p], tz[p]}, {tx[p], ty[p]});
    Line(ThickLinkPen, {tx[q], tz[q]}, {tx[q], ty[q]});
    HorizontalLine(p, q);
    DiscKeepBrush(tx[p], tz[p]);
    DiscKeepBrush(tx[q], tz[q]);
    DiscKeepBrush(tx[p], ty[p]);
    DiscKeepBrush(tx[q], ty[q]);
}

}  // namespace

void Card2_2() {
    if (!CardShown(2)) return;
    DrawCardFrame(0, 1);
    TextAt(DevX(277), Trunc(12 * ScaleY - ScrollPixels), "2.2  Прямая и точка в плоскости");
    static const CardSegment Axis[] = {{280, 100, 510, 100}};
    static const CardPoint Frontal[] = {{315, 35}, {360, 90}, {460, 70}};
    static const CardPoint Horizontal[] = {{315, 165}, {360, 120}, {460, 110}};
    static const CardSegment Line[] = {{310, 55, 460, 81}};
    static const CardDisc Point[] = {{401, 71, 3}};
    Select(ColorBrush(14));
    Select(CardThinPen2(2));
    DrawCardSegments(Axis);
    Select(CardThickPen2(2));
    DrawCardPolygon(Frontal);
    DrawCardPolygon(Horizontal);
    DrawCardSegments(Line);
    Select(CardThinPen2(2));
    DrawCardDiscs(Point);
}

namespace {

// ---------------------------------------------- problem 1: line m
void Step0() {
    SetCaption("    2.2  Прямая  и  точка  в  плоскости");
    OriginY = 250 * ScaleY;
    StoreDesignPoint(1, 50, 500, 60);
    StoreDesignPoint(2, 150, 320, 210);
    StoreDesignPoint(3, 370, 300, 140);
    tx[4] = 70 * ScaleX;
    tz[4] = 180 * ScaleY;
    tx[5] = 320 * ScaleX;
    tz[5] = 50 * ScaleY;
    StoreTriangles();
    ProjectionAxis(Sx(390), AxisPen);
    DrawTriangles(true);
    FrontalLine(4, 5);
    SelectTextColour(BlackText);
    LabelTriangle(FirstLabels);
    Labels(22, 3, {{tx[5], tz[5], -30, -15, "m ''"}});
    Labels(22, 0, {{10 * ScaleX, OriginY, 0, -25, "X"}});
    Text2_2Page1();
}

void Step1() {
    AbFront = SlopeF(1, 2);
    const double acFront = SlopeF(1, 3);
    AbPlan = SlopeH(1, 2);
    AcPlan = SlopeH(1, 3);
    const double mFront = SlopeF(4, 5);
    const Pt meet = IntersectLines(tx[1], tz[1], AbFront, tx[4], tz[4], mFront);
    tx[6] = meet.x;
    tz[6] = meet.y;
    const Pt meet2 = IntersectLines(tx[1], tz[1], acFront, tx[4], tz[4], mFront);
    tx[7] = meet2.x;
    tz[7] = meet2.y;
    RedDot({tx[6], tz[6]});
    RedDot({tx[7], tz[7]});
    Labels(18, 0, {{tx[6], tz[6], 0, -21, "1''"}, {tx[7], tz[7], -3, -21, "2''"}});
    Text2_2Page2();
}

void Step2() {
    ty[6] = ty[1] + (tx[6] - tx[1]) * AbPlan;
    ty[7] = ty[1] + (tx[7] - tx[1]) * AcPlan;
    Line(ThickLinkPen, {tx[6], tz[6]}, {tx[6], ty[6]});
    Line(ThickLinkPen, {tx[7], tz[7]}, {tx[7], ty[7]});
    FoundDiscKeepBrush(tx[6], ty[6]);
    FoundDiscKeepBrush(tx[7], ty[7]);
    FoundDiscKeepBrush(tx[6], tz[6]);
    FoundDiscKeepBrush(tx[7], tz[7]);
    Labels(18, 0, {{tx[6], ty[6], 0, 5, "1'"}, {tx[7], ty[7], -3, 5, "2'"}});
}

void Step3() {
    const double mPlan = SlopeH(6, 7);
    ty[4] = ty[6] + (tx[4] - tx[6]) * mPlan;
    ty[5] = ty[6] + (tx[5] - tx[6]) * mPlan;
    HorizontalLine(4, 5);
    FoundDiscKeepBrush(tx[6], ty[6]);
    FoundDiscKeepBrush(tx[7], ty[7]);
    Labels(22, 3, {{tx[5], ty[5], -30, 5, "m '"}});
}

// --------------------------------------------- problem 2: point N
void Step4() {
    tx[4] = 190 * ScaleX;
    ty[4] = 350 * ScaleY;
    ClearScreen();
    ProjectionAxis(Sx(390), AxisPen);
    DrawTriangles(true);
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[4]}});
    LabelTriangle(FirstLabels);
    Labels(22, 3, {{tx[4], ty[4], -5, 5, "N '"}});
    Labels(22, 0, {{10 * ScaleX, OriginY, 0, -25, "X"}});
    Text2_2Page3();
}

void Step5() {
    tx[5] = 60 * ScaleX;
    ty[5] = 420 * ScaleY;
    MPlan = SlopeH(5, 4);
    tx[6] = 330 * ScaleX;
    ty[6] = ty[5] + (tx[6] - tx[5]) * MPlan;
    HorizontalLine(5, 6);
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[4]}});
    Labels(22, 3, {{tx[5], ty[5], -30, 5, "m '"}});
}

void Step6() {
    const Pt meet = IntersectLines(tx[1], ty[1], AbPlan, tx[4], ty[4], MPlan);
    tx[7] = meet.x;
    ty[7] = meet.y;
    const double bcPlan = SlopeH(2, 3);
    BcFront = SlopeF(2, 3);
    const Pt meet2 = IntersectLines(tx[2], ty[2], bcPlan, tx[4], ty[4], MPlan);
    tx[8] = meet2.x;
    ty[8] = meet2.y;
    RedDot({tx[7], ty[7]});
    RedDot({tx[8], ty[8]});
    Labels(18, 0, {{tx[8], ty[8], -5, 5, "1'"}, {tx[7], ty[7], 5, 5, "2'"}});
}

void Step7() {
    tz[7] = tz[1] + (tx[7] - tx[1]) * AbFront;
    tz[8] = tz[2] + (tx[8] - tx[2]) * BcFront;
    Line(ThickLinkPen, {tx[7], ty[7]}, {tx[7], tz[7]});
    Line(ThickLinkPen, {tx[8], ty[8]}, {tx[8], tz[8]});
    FoundDiscKeepBrush(tx[7], tz[7]);
    FoundDiscKeepBrush(tx[8], tz[8]);
    FoundDiscKeepBrush(tx[7], ty[7]);
    FoundDiscKeepBrush(tx[8], ty[8]);
    Labels(18, 0, {{tx[8], tz[8], -10, -21, "1''"}, {tx[7], tz[7], 5, -21, "2''"}});
}

void Step8() {
    const double mFront = SlopeF(7, 8);
    tz[4] = tz[7] + (tx[4] - tx[7]) * mFront;
    tz[5] = tz[7] + (tx[5] - tx[7]) * mFront;
    tz[6] = tz[7] + (tx[6] - tx[7]) * mFront;
    FrontalLine(5, 6);
    FoundDiscKeepBrush(tx[7], tz[7]);
    FoundDiscKeepBrush(tx[8], tz[8]);
    Labels(22, 3, {{tx[5], tz[5], -25, -22, "m ''"}});
}

void Step9() {
    Line(ThickLinkPen, {tx[4], ty[4]}, {tx[4], tz[4]});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], tz[4]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[4], ty[4]}});
    Labels(22, 3, {{tx[4], tz[4], -10, -25, "N ''"}});
}

// ------------------------------- problem 3: plane of two parallels
void Step10() {
    StoreDesignPoint(31, 50, 350, 180);
    StoreDesignPoint(32, 210, 410, 50);
    StoreDesignPoint(33, 90, 440, 230);
    tx[30] = 230 * ScaleX;
    tz[30] = 160 * ScaleY;
    ParallelsFront = SlopeF(31, 32);
    ParallelsPlan = SlopeH(31, 32);
    tx[34] = 330 * ScaleX;
    ty[34] = ty[33] + (tx[34] - tx[33]) * ParallelsPlan;
    tz[34] = tz[33] + (tx[34] - tx[33]) * ParallelsFront;
    Select(ThinPen(14));
    Select(ColorBrush(14));
    // Blank the drawing of problem 2: up to x 405 above the lines of
    // page 3, which begin at x 400, and up to x 400 beside them, so the
    // first letters of those lines stay whole.
    DrawRectangle(0, 0, DevX(405), DevY(315));
    DrawRectangle(0, DevY(315), DevX(400), ScreenHeight);
    Select(FieldBrush);
    DrawRectangle(Trunc(tx[31] - 20 * ScaleX), Trunc(tz[34] - 20 * ScaleY), Trunc(tx[34] + 30 * ScaleX), Trunc(tz[33] + 20 * ScaleY));
    DrawRectangle(Trunc(tx[31] - 20 * ScaleX), Trunc(ty[31] - 20 * ScaleY), Trunc(tx[34] + 30 * ScaleX), Trunc(ty[34] + 25 * ScaleY));
    HorizontalLine(31, 32);
    FrontalLine(31, 32);
    HorizontalLine(33, 34);
    FrontalLine(33, 34);
    Dots(ThinPen(4), ColorBrush(14), {{tx[30], tz[30]}});
    Labels(20, 3,
             {{tx[31], tz[31], 0, -28, "a''"},
              {tx[33], tz[33], 0, -28, "b''"},
              {tx[31], ty[31], 0, 7, "a'"},
              {tx[33], ty[33], 0, 7, "b'"},
              {tx[30], tz[30], 8, -14, "N ''"}});
}

void Step11() {
    MixPoint(35, 0.4, 31, 0.6, 32);
    const double line3035Front = SlopeF(30, 35);
    const Pt meet = IntersectLines(tx[33], tz[33], ParallelsFront, tx[30], tz[30], line3035Front);
    tx[36] = meet.x;
    tz[36] = meet.y;
    ty[36] = ty[33] + (tx[36] - tx[33]) * ParallelsPlan;
    tx[38] = 1.2 * tx[35] - 0.2 * tx[30];
    tz[38] = 1.2 * tz[35] - 0.2 * tz[30];
    tx[37] = 1.2 * tx[30] - 0.2 * tx[35];
    tz[37] = 1.2 * tz[30] - 0.2 * tz[35];
    FrontalLine(38, 37);
    RedDot({tx[35], tz[35]});
    RedDot({tx[36], tz[36]});
    Dots(ThinPen(4), ColorBrush(14), {{tx[30], tz[30]}});
    Labels(17, 0, {{tx[35], tz[35], 0, -23, "1''"}, {tx[36], tz[36], 0, -23, "2''"}});
}

void Step12() {
    Line(ThickLinkPen, {tx[35], tz[35]}, {tx[35], ty[35]});
    Line(ThickLinkPen, {tx[36], tz[36]}, {tx[36], ty[36]});
    RedDot({tx[35], tz[35]});
    RedDot({tx[36], tz[36]});
    RedDot({tx[35], ty[35]});
    RedDot({tx[36], ty[36]});
    Labels(17, 0, {{tx[35], ty[35], 5, -17, "1'"}, {tx[36], ty[36], 5, -17, "2'"}});
}

void Step13() {
    tx[39] = 1.65 * tx[36] - 0.65 * tx[35];
    ty[39] = 1.65 * ty[36] - 0.65 * ty[35];
    tx[40] = 1.3 * tx[35] - 0.3 * tx[36];
    ty[40] = 1.3 * ty[35] - 0.3 * ty[36];
    const double line3940Plan = SlopeH(39, 40);
    ty[30] = ty[39] + (tx[30] - tx[39]) * line3940Plan;
    HorizontalLine(39, 40);
    RedDot({tx[35], ty[35]});
    RedDot({tx[36], ty[36]});
}

void Step14() {
    Line(ThickLinkPen, {tx[30], tz[30]}, {tx[30], ty[30]});
    Dots(ThinPen(4), ColorBrush(14), {{tx[30], tz[30]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[30], ty[30]}});
    Labels(20, 3, {{tx[30], ty[30], 8, -14, "N '"}});
}

// ---------------------------------- problem 4: a projecting plane
void Step15() {
    // A' and C' have the horizontal ys of entries 31 and 33 (step 10);
    // B' (entry 32) and N' (entry 30) lie on A'C'.
    const double planSlope = (ty[33] - ty[31]) / (tx[3] - tx[1]);
    ty[32] = ty[31] + (tx[2] - tx[1]) * planSlope;
    tx[30] = 220 * ScaleX;
    ty[30] = ty[31] + (tx[30] - tx[1]) * planSlope;
    ClearScreen();
    DrawTriangles(false);
    Select(LinePen);
    DrawLine(tx[1], ty[31], tx[3], ty[33]);
    Select(ThickLinkPen);
    for (int k = 1; k <= 3; k++) DrawLine(tx[k], ty[30 + k], tx[k], tz[k]);
    for (int k = 1; k <= 3; k++) Dots(ThinPen(4), ColorBrush(14), {{tx[k], tz[k]}});
    for (int k = 1; k <= 3; k++) Dots(ThinPen(4), ColorBrush(14), {{tx[k], ty[30 + k]}});
    RedDot({tx[30], ty[30]});
    Labels(22, 3,
           {{tx[1], ty[31], -15, 3, "A'"},
            {tx[2], ty[32], 5, -25, "B'"},
            {tx[3], ty[33], -8, 5, "C '"},
            {tx[1], tz[1], -23, -15, "A''"},
            {tx[2], tz[2], 5, 5, "B''"},
            {tx[3], tz[3], 8, -13, "C ''"},
            {tx[30], ty[30], -5, 5, "N '"}});
    Text2_2Page3();
    Text2_2Page4();
}

void Step16() {
    Select(ThickLinkPen);
    DrawLine(tx[30], ty[30], tx[30], 20 * ScaleY);
    FoundDiscKeepBrush(tx[30], ty[30]);
}

// ------------------------- problem 5: lines with parallel projections
void Step17() {
    // Only the xs change; B moves from x 150 to 120.
    tx[1] = 50 * ScaleX;
    tx[2] = 120 * ScaleX;
    tx[3] = 370 * ScaleX;
    StoreTriangles();
    ComputeParallelLines();
    ClearScreen();
    ProjectionAxis(Sx(430), AxisPen);
    DrawTriangles(true);
    FrontalLine(10, 11);
    Dots(ThinPen(4), ColorBrush(14), {{tx[10], tz[10]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[11], tz[11]}});
    LabelTriangle(ParallelLabels5);
    IndexedName({tx[10], tz[10]}, {45, 30}, "m''", {60, 40}, "1");
    Labels(22, 0, {{10 * ScaleX, OriginY, 0, -25, "X"}});
    Text2_2Page5();
}

void Step18() {
    FrontalLine(12, 13);
    DiscKeepBrush(tx[12], tz[12]);
    DiscKeepBrush(tx[13], tz[13]);
    IndexedName({tx[10], tz[12]}, {60, 47}, "m''", {75, 57}, "2");
}

void Step19() {
    FrontalLine(14, 15);
    DiscKeepBrush(tx[14], tz[14]);
    DiscKeepBrush(tx[15], tz[15]);
    IndexedName({tx[10], tz[14]}, {120, 45}, "m''", {135, 55}, "3");
}

void Step20() {
    CarryDown(10, 11);
    IndexedName({tx[10], ty[11]}, {44, 9}, "m'", {58, 19}, "1");
}

void Step21() {
    CarryDown(12, 13);
    IndexedName({tx[10], ty[13]}, {60, 42}, "m'", {75, 52}, "2");
}

void Step22() {
    CarryDown(14, 15);
    IndexedName({tx[14], ty[15]}, {63, 55}, "m'", {78, 65}, "3");
}

// ----------------------------- problem 6: the same in another plane
void Step23() {
    OriginY = 300 * ScaleY;
    StoreDesignPoint(1, 50, 340, 150);
    StoreDesignPoint(2, 210, 530, 240);
    StoreDesignPoint(3, 370, 430, 30);
    StoreTriangles();
    ComputeParallelLines();
    ClearScreen();
    ProjectionAxis(Sx(430), AxisPen);
    DrawTriangles(true);
    FrontalLine(10, 11);
    FrontalLine(12, 13);
    FrontalLine(14, 15);
    for (int k = 10; k <= 15; k++) Dots(ThinPen(4), ColorBrush(14), {{tx[k], tz[k]}});
    LabelTriangle(ParallelLabels6);
    IndexedName({tx[10], tz[10]}, {45, -10}, "m''", {60, 0}, "1");
    IndexedName({tx[10], tz[12]}, {60, -22}, "m''", {76, -12}, "2");
    IndexedName({tx[10], tz[14]}, {100, -21}, "m''", {115, -11}, "3");
    Text2_2Page5();
}

void Step24() {
    CarryDown(10, 11);
    CarryDown(12, 13);
    CarryDown(14, 15);
    IndexedName({tx[10], ty[11]}, {50, -23}, "m'", {65, -13}, "1");
    IndexedName({tx[10], ty[13]}, {60, -35}, "m'", {75, -25}, "2");
    IndexedName({tx[14], ty[15]}, {65, -55}, "m'", {80, -45}, "3");
}

// --------------------------------------- problem 7: profile lines
void Step25() {
    tx[10] = tx[1] + 100 * ScaleX;
    tz[10] = tz[1] + (tx[10] - tx[1]) * AbFront;
    ty[10] = ty[1] + (tx[10] - tx[1]) * AbPlan;
    tx[11] = tx[10];
    tz[11] = tz[1] + (tx[11] - tx[1]) * CaFront;
    ty[11] = ty[1] + (tx[11] - tx[1]) * CaPlan;
    tx[12] = tx[1] + 180 * ScaleX;
    tz[12] = tz[1] + (tx[12] - tx[1]) * CaFront;
    ty[12] = ty[1] + (tx[12] - tx[1]) * CaPlan;
    tx[13] = tx[12];
    tz[13] = tz[2] + (tx[13] - tx[2]) * CbFront;
    ty[13] = ty[2] + (tx[13] - tx[2]) * CbPlan;
    ClearScreen();
    ProjectionAxis(Sx(430), AxisPen);
    DrawTriangles(true);
    FrontalLine(10, 11);
    Dots(ThinPen(4), ColorBrush(14), {{tx[10], tz[10]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[11], tz[11]}});
    LabelTriangle(ProfileLabels);
    Labels(18, 3, {{tx[10], tz[10], 5, -18, "K''"}, {tx[11], tz[11], -6, -22, "L''"}});
    Text2_2Page6();
}

void Step26() {
    Line(ThickLinkPen, {tx[10], tz[10]}, {tx[10], ty[11]});
    HorizontalLine(10, 11);
    for (int k : {10, 11}) DiscKeepBrush(tx[k], ty[k]);
    for (int k : {10, 11}) DiscKeepBrush(tx[k], tz[k]);
    Labels(18, 3, {{tx[10], ty[10], -20, 2, "K'"}, {tx[11], ty[11], 6, -18, "L'"}});
}

void Step27() {
    FrontalLine(12, 13);
    DiscKeepBrush(tx[12], tz[12]);
    DiscKeepBrush(tx[13], tz[13]);
    Labels(18, 3, {{tx[12], tz[12], -10, -22, "M ''"}, {tx[13], tz[13], 6, 2, "N ''"}});
}

void Step28() {
    Line(ThickLinkPen, {tx[13], tz[13]}, {tx[13], ty[13]});
    HorizontalLine(12, 13);
    for (int k : {12, 13}) DiscKeepBrush(tx[k], ty[k]);
    for (int k : {12, 13}) DiscKeepBrush(tx[k], tz[k]);
    Labels(18, 3, {{tx[12], ty[12], 6, -20, "M '"}, {tx[13], ty[13], 2, 4, "N '"}});
}

void Step29() {
    OriginX = 260 * ScaleX;
    tx[19] = 490 * ScaleX;
    ty[19] = OriginY + 230 * ScaleY;
    const double mongeSlope = (ty[19] - OriginY) / (tx[19] - OriginX);
    for (int k = 0; k < 4; k++) {
        const Pt meet = IntersectLines(tx[10 + k], ty[10 + k], 0, OriginX, OriginY, mongeSlope);
        tx[20 + k] = meet.x;
        ty[20 + k] = meet.y;
        tz[20 + k] = tz[10 + k];
    }
    Select(MongePen);
    DrawLine(OriginX, OriginY, tx[19], ty[19]);
    Labels(21, 3, {{tx[19], ty[19], 10, -20, "прямая Монжа"}});
}

void Step30() {
    Select(ThickLinkPen);
    for (int k = 0; k < 4; k++) {
        Path({{tx[10 + k], ty[10 + k]},
              {tx[20 + k], ty[10 + k]},
              {tx[20 + k], tz[10 + k]},
              {tx[10 + k], tz[10 + k]}});
    }
    FrontalLine(20, 21);
    FrontalLine(22, 23);
    for (int k : {20, 21, 22, 23}) Dots(ThinPen(4), ColorBrush(14), {{tx[k], tz[k]}});
    for (int k : {12, 13}) Dots(ThinPen(4), ColorBrush(14), {{tx[k], ty[k]}});
    for (int k : {12, 13}) Dots(ThinPen(4), ColorBrush(14), {{tx[k], tz[k]}});
    for (int k : {10, 11}) Dots(ThinPen(4), ColorBrush(14), {{tx[k], ty[k]}});
    for (int k : {10, 11}) Dots(ThinPen(4), ColorBrush(14), {{tx[k], tz[k]}});
    Labels(18, 3,
             {{tx[20], tz[20], 5, -18, "K'''"},
              {tx[21], tz[21], -5, -21, "L'''"},
              {tx[22], tz[22], -2, -22, "M '''"},
              {tx[23], tz[23], -32, 3, "N '''"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20,
                              Step21, Step22, Step23, Step24, Step25, Step26, Step27, Step28, Step29, Step30};

}  // namespace

void Illustration2_2() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
// No heading and no colour of their own: they print in the black of step 0.

namespace {

// Page 6: trunc(22 * ScaleY), trunc(23 * ScaleY) above 1 and trunc(21.5 *
// TextScaleY) above 1.65.
constexpr HeightRule Page6Height = UnfittedHeight(22, 23, 21.5);

const TextLine Page1Lines[] = {
    {460, 320, "Если прямая принадлежит"},
    {440, 340, "плоскости и задана одна ее"},
    {440, 360, "проекция, то вторую проекцию"},
    {440, 380, "находят с помощью линий связи."},
};
const PageDescription Page1 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.2", Page1);

const TextLine Page2Lines[] = {
    {460, 400, "На чертеже прямая m лежит"},
    {440, 420, "в плоскости ABC и поэтому"},
    {440, 440, "пересекает прямые AB и AC."},
    {440, 460, "Отмечаем проекции 1'' и 2''"},
    {440, 480, "точек пересечения, по линиям"},
    {440, 500, "связи находим 1' и 2' и через"},
    {440, 520, "них проводим проекцию m'."},
};
const PageDescription Page2 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.2", Page2);

const TextLine Page3Lines[] = {
    {415, 320, "Если точка принадлежит плоскости"},
    {400, 340, "и известна одна ее проекция, то"},
    {400, 360, "вторую проекцию находят с помощью"},
    {400, 380, "любой прямой этой плоскости,"},
    {400, 400, "проходящей через точку. Способ"},
    {400, 420, "задания плоскости роли не играет."},
};
const PageDescription Page3 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.2", Page3);

const TextLine Page4Lines[] = {
    {425, 440, "Однако если плоскость ABC"},
    {400, 460, "проецирующая, как на чертеже, то"},
    {400, 480, "вторая проекция N'' не определена."},
};
const PageDescription Page4 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.2", Page4);

const TextLine Page5Lines[] = {
    {425, 310, "Если одноименные проекции"},
    {400, 330, "прямых, лежащих в одной плоскости,"},
    {400, 350, "параллельны, то параллельны и их"},
    {400, 370, "вторые проекции, а сами прямые"},
    {400, 390, "параллельны в пространстве."},
    {428, 410, "Это верно как для прямых общего"},
    {400, 430, "положения, так и для прямых уровня."},
};
const PageDescription Page5 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.2", Page5);

const TextLine Page6Lines[] = {
    {455, 10, "Прямые плоскости, одноименные"},
    {442, 30, "проекции которых параллельны,"},
    {441, 50, "параллельны и в пространстве;"},
    {442, 70, "параллельны и их вторые проекции."},
    {455, 90, "Это относится и к профильным"},
    {445, 110, "прямым плоскости."},
    {516, 150, "На чертеже одна проекция"},
    {501, 170, "профильной прямой плоскости"},
    {500, 190, "сразу определяет вторую."},
    {500, 210, "Две профильные прямые одной"},
    {500, 230, "плоскости параллельны,"},
    {500, 250, "как и их профильные проекции."},
};
const PageDescription Page6 = {.height = Page6Height,
                               .colour = BlackText,
                               .lines = Page6Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.2", Page6);

}  // namespace

void Text2_2Page1() { PrintPage(Page1); }
void Text2_2Page2() { PrintPage(Page2); }
void Text2_2Page3() { PrintPage(Page3); }
void Text2_2Page4() { PrintPage(Page4); }
void Text2_2Page5() { PrintPage(Page5); }
void Text2_2Page6() { PrintPage(Page6); }
