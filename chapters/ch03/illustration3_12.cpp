// Illustration 3.12: a triangular pyramid cut by a plane (Σ) in general
// position given by its traces.  The edge SA is enclosed in a frontally
// projecting plane (point K); a second projecting plane through the apex
// cuts the faces SAB and SAC and the plane (Σ), whose crossings 7 and 8 lead
// to L on SC and M on SB.  The last step shows the pyramid with its top cut
// off.
#include "chapters/ch03/ch03_part2.h"
#include "kit/drawing.h"

namespace {

// Where the plane's traces meet the axis, and their slopes; the front
// view of the edge SA (all set with the pyramid).
double TracesMeetX, HorizontalTraceSlope, FrontalTraceSlope, SlopeSAFront;

constexpr Pen CommonPen = ThickPen(Olive);

constexpr COLORREF LightFace = 16119288;
constexpr COLORREF MiddleFace = 15461358;
constexpr COLORREF DarkFace = 14342877;
constexpr COLORREF Blue = 16711680;

// Table entries: the apex and base, the free ends of the traces, then the
// constructed points.  2' keeps A's x with its y in P2; 1'' is P1, the
// crossing of f0 with S''C'' is FC; 4' and 3' share the x of P34 (3' in
// its z).
enum {
    S = 0,
    A = 1,
    B = 2,
    C = 3,
    HEnd = 4,
    FEnd = 5,
    P1 = 6,
    FC = 7,
    P34 = 8,
    P2 = 10,
    K = 11,
    L = 12,
    M = 13,
    P6 = 15,
    P7 = 16,
    P8 = 17
};

// Marks of radius 3: as given, one design unit lower, one right and lower.
void MarkLow(double x, double y) { Dot(x, y + ScaleY, 3); }

// The corners of the faces in whole pixels, three to a face, filled by
// FillFacesTemp from the first corner of each.
POINT FaceCorners[15];

void StoreFace(int first, int s, int a, int b, bool frontal) {
    const CheckedArray<double, 200>& ys = frontal ? tz : ty;  // the y column of the view drawn
    FaceCorners[first] = {Trunc(tx[s]), Trunc(ys[s])};
    FaceCorners[first + 1] = {Trunc(tx[a]), Trunc(ys[a])};
    FaceCorners[first + 2] = {Trunc(tx[b]), Trunc(ys[b])};
}

void FillFaces() {
    Select(ContourPen);
    FillFacesTemp(LightFace, FaceCorners, {0, 6}, 3);
    FillFacesTemp(MiddleFace, FaceCorners, {12}, 3);
    FillFacesTemp(DarkFace, FaceCorners, {9, 3}, 3);
}

const TracePieces TraceF = {"f", 3, 5, "(S)", 18, 2, 9, 14};
const TracePieces TraceH = {"h", 7, 1, "(S)", 26, -3, 18, 9};

void TracePiecesFH() {
    DrawTracePieces(tx[FEnd], tz[FEnd], TraceF, 19, 24, 14);
    DrawTracePieces(tx[HEnd], ty[HEnd], TraceH, 19, 24, 14);
}

// The base labels; A'' stands above the axis at the start and below it on
// the cut pyramid, at the offset (aDx, aDy).
void BaseLabelsOfPyramid(double aDx, double aDy) {
    Labels(21, Times, Italic,
           {{tx[A], OriginY, aDx, aDy, "A''"},
            {tx[A], ty[A], -19, -15, "A'"},
            {tx[B], OriginY, -12, 2, "B''"},
            {tx[B], ty[B], -5, 4, "B'"},
            {tx[C], OriginY, 4, -22, "C ''"},
            {tx[C], ty[C], 5, -10, "C '"}});
}

void KLeader() {
    Path(AxisPen,
         {{tx[K], ty[K]}, {tx[K] - 50 * ScaleX, ty[K] + 30 * ScaleY}, {tx[K] - 75 * ScaleX, ty[K] + 30 * ScaleY}});
}

void StartPyramid() {
    SetCaption("    3.12  Срез  пирамиды  плоскостью  общего  положения");
    OriginY = 250 * ScaleY;
    StoreAxisPoint(A, 110, 0, 80);
    StoreAxisPoint(B, 300, 0, 270);
    StoreAxisPoint(C, 400, 0, 30);
    StoreAxisPoint(S, 255, 220, 140);
    StoreAxisPoint(HEnd, 215, 0, 280);
    StoreAxisPoint(FEnd, 390, 230, 0);
    TracesMeetX = 30 * ScaleX;
    HorizontalTraceSlope = (ty[HEnd] - OriginY) / (tx[HEnd] - TracesMeetX);
    FrontalTraceSlope = (tz[FEnd] - OriginY) / (tx[FEnd] - TracesMeetX);
    SlopeSAFront = (tz[S] - OriginY) / (tx[S] - tx[A]);
    const double scFront = (tz[S] - OriginY) / (tx[S] - tx[C]);
    const Pt point1Front = IntersectLines({tx[FEnd], tz[FEnd]}, FrontalTraceSlope, {tx[S], tz[S]}, SlopeSAFront);
    tx[P1] = point1Front.x;
    tz[P1] = point1Front.y;
    const Pt fcFront = IntersectLines({tx[FEnd], tz[FEnd]}, FrontalTraceSlope, {tx[S], tz[S]}, scFront);
    tx[FC] = fcFront.x;
    tz[FC] = fcFront.y;
    StoreFace(0, S, A, B, true);
    StoreFace(3, S, B, C, true);
    StoreFace(6, S, A, B, false);
    StoreFace(9, S, B, C, false);
    StoreFace(12, S, C, A, false);
}

// Text pages: body lines, the blue item numbers and the lines with Σ.
const TextLine Page1Lines[] = {
    {535, 30, "Построим срез пирамиды  плос-"},
    {500, 53, "костью общего положения (секущая"},
    {500, 76, "плоскость  задана  следами)."},
};
const TextLine Page2Lines[] = {
    {520, 109, "найдем  точку встречи ребра  SA"},
    {520, 155, "SA  в проецирующую плоскость"},
};
// clang-format off
const TextLine Page3Lines[] = {
    {520, 183, "этим же  способом найти пересе-"},
    {520, 229, "удаётся,  так  как построение вы-"},
    {520, 252, "ходит за пределы чертежа."},
    {545, 275, "Для  решения  задачи  исполь-"},
    {520, 298, "зуем  вспомогательную секущую"},
    {520, 321, "проецирующую  плоскость,  про-"},
    {520, 344, "ходящую  через  вершину  S,  го-"},
    {520, 367, "ризонтальный  след  которой  пе-"},
    {520, 390, "ресекает   горизонтальный   след"},
    {520, 436, "Эта плоскость  пересекает  грани"},
    {520, 459, "пирамиды по прямым,  проходя-"},
    {520, 482, "щим через вершину  S ."},
    {520, 510, "Дальнейшее ясно из построения."},
};
// clang-format on

// The lines that name the plane: its Σ a blank after the words before it,
// the comma or the words after it after its ink.
constexpr SetFont Sigma = SetFont(FixedHeight(26), Symbol, Regular);
// clang-format off
const SetLine Page2SetLines[] = {
    {520, 520, 132, BlackText, {{RunFont::Body, 0, "с плоскостью"}, {Sigma, 5, "S", -4},
                                {RunFont::Body, 3, ", поместив ребро"}}},
};
const SetLine Page3SetLines[] = {
    {520, 520, 206, BlackText, {{RunFont::Body, 0, "чение  рёбер  SB,  SC  с пл."}, {Sigma, 5, "S", -4},
                                {RunFont::Body, 5, "не"}}},
    {520, 520, 413, BlackText, {{RunFont::Body, 0, "плоскости"}, {Sigma, 5, "S", -4},
                                {RunFont::Body, 5, "в пределах чертежа. "}}},
};
// clang-format on

const PageDescription Page1 = {.height = PageBody3Tall20,
                               .colour = Blue,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("3.12", Page1);
// The item number in blue, then the body in black.
const TextLine Page2Number[] = {{495, 109, "1)"}};
const PageDescription Page2 = {.height = PageBody3Tall20,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .heading = Page2Number,
                               .headingColour = Blue,
                               .setLines = Page2SetLines};
MORLIN_PAGE("3.12", Page2);
const TextLine Page3Number[] = {{495, 183, "2)"}};
const PageDescription Page3 = {.height = PageBody3Tall20,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .heading = Page3Number,
                               .headingColour = Blue,
                               .setLines = Page3SetLines};
MORLIN_PAGE("3.12", Page3);

}  // namespace

// The page prints in blue and leaves black current, so that labels drawn
// while the text is hidden afterwards stay black.
void Text3_12Page1() { PrintPage(Page1); }

void Text3_12Page2() { PrintPage(Page2); }

void Text3_12Page3() { PrintPage(Page3); }

namespace {

void Given() {
    StartPyramid();
    FillFaces();
    ProjectionAxis(450 * ScaleX, AxisPen);
    Path(ContourPen, {{tx[HEnd], ty[HEnd]}, {TracesMeetX, OriginY}, {tx[P1], tz[P1]}});
    FrontalSegment(FC, FEnd);
    Line(HiddenPen, tx[FC], tz[FC], tx[P1], tz[P1]);
    SelectTextColour(BlackText);
    Labels(21, Times, Italic, {{tx[S], tz[S], -5, -22, "S ''"}, {tx[S], ty[S], 8, -7, "S '"}});
    BaseLabelsOfPyramid(-15, -22);
    TracePiecesFH();
    Text3_12Page1();
}

void ProjectingPlaneThroughSA() {
    ty[P2] = ty[HEnd] + (tx[A] - tx[HEnd]) * HorizontalTraceSlope;
    Path(ThickPen(Teal), {{tx[S], tz[S]}, {tx[A], OriginY}, {tx[A], 530 * ScaleY}});
    Text3_12Page2();
}

void PlaneTracesMeetSA() {
    Select(PointPen);
    Select(ColorBrush(Red));
    MarkLow(tx[P1], tz[P1]);
    Dot(tx[A], ty[P2]);
    Labels(16, Times, Regular, {{tx[P1], tz[P1], -15, -14, "1''"}, {tx[A], ty[P2], -17, -4, "2'"}});
}

void PlanOfPointOne() {
    Line(LinkPen, tx[P1], tz[P1], tx[P1], OriginY);
    Select(PointPen);
    Dot(tx[P1], OriginY);
    MarkLow(tx[P1], tz[P1]);
    Labels(16, Times, Regular, {{tx[P1], OriginY, -15, -17, "1'"}});
}

void PlanOfK() {
    const double line2Plan = (ty[P2] - OriginY) / (tx[A] - tx[P1]);
    const double saPlan = (ty[S] - ty[A]) / (tx[S] - tx[A]);
    const Pt kPlan = IntersectLines({tx[A], ty[P2]}, line2Plan, {tx[A], ty[A]}, saPlan);
    tx[K] = kPlan.x;
    ty[K] = kPlan.y;
    tz[K] = tz[S] + (tx[K] - tx[S]) * SlopeSAFront;
    Line(CommonPen, tx[A], ty[P2], tx[P1] - 1, OriginY);
    KLeader();
    Select(PointPen);
    Dot(tx[A], ty[P2]);
    Dot(tx[P1], OriginY);
    Select(SoughtPen);
    Select(ColorBrush(White));
    MarkLow(tx[K], ty[K]);
    Labels(16, Times, Regular, {{tx[P1], OriginY, -15, -17, "1'"}});
    Labels(18, Times, Italic, {{tx[K], ty[K], -67, 12, "K '"}, {tx[P1], OriginY, -8, 20, "k'"}});
}

void FrontOfK() {
    Line(LinkPen, tx[K], ty[K], tx[K], tz[K]);
    Path(AxisPen,
         {{tx[K], tz[K]}, {tx[K] - 50 * ScaleX, tz[K] - 30 * ScaleY}, {tx[K] - 75 * ScaleX, tz[K] - 30 * ScaleY}});
    Select(SoughtPen);
    Dot(tx[K], tz[K]);
    MarkLow(tx[K], ty[K]);
    Labels(18, Times, Italic, {{tx[K], tz[K], -67, -47, "K ''"}});
    Text3_12Page3();
}

void ProjectingPlaneThroughApex() {
    tx[P34] = 0.6 * tx[A] + 0.4 * tx[B];
    Path(ThickPen(Teal), {{tx[S], tz[S]}, {tx[P34], OriginY}, {tx[P34], 530 * ScaleY}});
}

void FacesAndPlaneCutInPlan() {
    const double abPlan = Slope(tx[A], ty[A], tx[B], ty[B]);
    const double acPlan = Slope(tx[A], ty[A], tx[C], ty[C]);
    ty[P34] = ty[A] + (tx[P34] - tx[A]) * abPlan;
    tz[P34] = ty[A] + (tx[P34] - tx[A]) * acPlan;
    const double line34Front = (tz[S] - OriginY) / (tx[S] - tx[P34]);
    const Pt point6Front = IntersectLines({tx[FEnd], tz[FEnd]}, FrontalTraceSlope, {tx[S], tz[S]}, line34Front);
    tx[P6] = point6Front.x;
    tz[P6] = point6Front.y;
    ty[P6] = ty[HEnd] + (tx[P34] - tx[HEnd]) * HorizontalTraceSlope;
    Select(PointPen);
    Select(ColorBrush(Red));
    Dot(tx[P34], ty[P34]);
    MarkLow(tx[P34], tz[P34]);
    Dot(tx[P34], ty[P6]);
    Labels(16, Times, Regular,
           {{tx[P34], ty[P34], -18, -5, "4'"}, {tx[P34], tz[P34], -15, -15, "3'"}, {tx[P34], ty[P6], -18, -6, "5'"}});
}

void SectionLinesOfFaces() {
    Select(ThickPen(Teal));
    DrawLine(tx[P34], ty[P34], tx[S], ty[S]);
    DrawLine(tx[P34], tz[P34], tx[S], ty[S]);
    Select(PointPen);
    Select(ColorBrush(Red));
    Dot(tx[P34], ty[P34]);
    MarkLow(tx[P34], tz[P34]);
}

void FrontOfPointSix() {
    Select(PointPen);
    Dot(tx[P6], tz[P6]);
    Labels(16, Times, Regular, {{tx[P6], tz[P6], 9, -6, "6''"}});
}

void PlanOfPointSix() {
    Line(LinkPen, tx[P6], tz[P6], tx[P6], OriginY);
    Select(PointPen);
    Dot(tx[P6], OriginY);
    Dot(tx[P6], tz[P6]);
    Labels(16, Times, Regular, {{tx[P6], OriginY, 7, 3, "6 '"}});
}

void PointsSevenAndEight() {
    const double line6Plan = (ty[P6] - OriginY) / (tx[P34] - tx[P6]);
    const double line34Plan = (ty[P34] - ty[S]) / (tx[P34] - tx[S]);
    const double line34Back = (tz[P34] - ty[S]) / (tx[P34] - tx[S]);
    const Pt point7Plan = IntersectLines({tx[P6], OriginY}, line6Plan, {tx[S], ty[S]}, line34Plan);
    tx[P7] = point7Plan.x;
    ty[P7] = point7Plan.y;
    const Pt point8Plan = IntersectLines({tx[P6], OriginY}, line6Plan, {tx[S], ty[S]}, line34Back);
    tx[P8] = point8Plan.x;
    ty[P8] = point8Plan.y;
    Line(CommonPen, tx[P34], ty[P6], tx[P6], OriginY);
    Select(PointPen);
    Dot(tx[P7] + ScaleX, ty[P7] + ScaleY, 3);
    Dot(tx[P8], ty[P8]);
    Dot(tx[P6], OriginY);
    Dot(tx[P34], ty[P6]);
    Labels(16, Times, Regular, {{tx[P7], ty[P7], 7, -16, "7 '"}, {tx[P8], ty[P8], 8, -15, "8 '"}});
}

void PlanOfLAndM() {
    const double scPlan = Slope(tx[S], ty[S], tx[C], ty[C]);
    const double sbPlan = Slope(tx[S], ty[S], tx[B], ty[B]);
    const double line8Plan = Slope(tx[K], ty[K], tx[P8], ty[P8]);
    const double line7Plan = Slope(tx[K], ty[K], tx[P7], ty[P7]);
    const Pt lPlan = IntersectLines({tx[S], ty[S]}, scPlan, {tx[K], ty[K]}, line8Plan);
    tx[L] = lPlan.x;
    ty[L] = lPlan.y;
    const Pt mPlan = IntersectLines({tx[S], ty[S]}, sbPlan, {tx[K], ty[K]}, line7Plan);
    tx[M] = mPlan.x;
    ty[M] = mPlan.y;
    Select(ContourPen);
    HorizontalSegment(K, L);
    HorizontalSegment(K, M);
    Select(PointPen);
    Dot(tx[P7] + ScaleX, ty[P7] + ScaleY, 3);
    Dot(tx[P8], ty[P8]);
    Select(SoughtPen);
    Select(ColorBrush(White));
    Dot(tx[L], ty[L]);
    Dot(tx[M], ty[M]);
    MarkLow(tx[K], ty[K]);
    Labels(18, Times, Italic, {{tx[L], ty[L], 5, -2, "L'"}, {tx[M], ty[M], 5, -11, "M '"}});
}

void SectionSideLM() {
    Select(ContourPen);
    HorizontalSegment(L, M);
    Select(SoughtPen);
    Dot(tx[L], ty[L]);
    Dot(tx[M], ty[M]);
}

void FrontOfLAndM() {
    const double scFront = Slope(tx[S], tz[S], tx[C], OriginY);
    const double sbFront = Slope(tx[S], tz[S], tx[B], OriginY);
    tz[L] = tz[S] + (tx[L] - tx[S]) * scFront;
    tz[M] = tz[S] + (tx[M] - tx[S]) * sbFront;
    Select(LinkPen);
    DrawLine(tx[L], ty[L], tx[L], tz[L]);
    DrawLine(tx[M], ty[M], tx[M], tz[M]);
    Select(SoughtPen);
    Dot(tx[L], tz[L]);
    Dot(tx[M], tz[M]);
    Dot(tx[L], ty[L]);
    Dot(tx[M], ty[M]);
    Labels(18, Times, Italic, {{tx[L], tz[L], 9, -10, "L''"}, {tx[M], tz[M], -29, 5, "M ''"}});
}

void SectionInFront() {
    Select(ContourPen);
    FrontalSegment(K, M);
    FrontalSegment(M, L);
    Select(HiddenPen);
    FrontalSegment(L, K);
    Select(SoughtPen);
    Dot(tx[L], tz[L]);
    Dot(tx[M], tz[M]);
    Dot(tx[K], tz[K]);
}

void CutPyramid() {
    Select(ThinErasePen);
    Select(ColorBrush(White));
    DrawRectangle(0, 0, Trunc(440 * ScaleX), ScreenHeight);
    FillFaces();
    const POINT above[4] = {{Trunc(tx[K]), Trunc(tz[K])}, {Trunc(tx[L]), Trunc(tz[L])}, {Trunc(tx[L]), 0}, {0, 0}};
    Select(ThinErasePen);
    Select(ColorBrush(White));
    DrawPolygon(above, 4);
    const int section[] = {K, L, M};
    POINT sectionPlan[3], sectionFront[3];
    for (int i = 0; i < 3; ++i) {
        sectionPlan[i] = {Trunc(tx[section[i]]), Trunc(ty[section[i]])};
        sectionFront[i] = {Trunc(tx[section[i]]), Trunc(tz[section[i]])};
    }
    Select(ContourPen);
    Select(SectionBrush);
    DrawPolygon(sectionPlan, 3);
    DrawPolygon(sectionFront, 3);
    ProjectionAxis(450 * ScaleX, AxisPen);
    Path(ContourPen, {{tx[HEnd], ty[HEnd]}, {TracesMeetX, OriginY}, {tx[FEnd], tz[FEnd]}});
    KLeader();
    Select(SoughtPen);
    Select(ColorBrush(White));
    Dot(tx[L], tz[L]);
    Dot(tx[M], tz[M]);
    Dot(tx[K], tz[K]);
    MarkLow(tx[K], ty[K]);
    Dot(tx[L], ty[L]);
    Dot(tx[M], ty[M]);
    BaseLabelsOfPyramid(-12, 2);
    TracePiecesFH();
    Labels(18, Times, Italic,
           {{tx[L], tz[L], 9, -10, "L''"},
            {tx[M], tz[M], 8, -10, "M ''"},
            {tx[K], tz[K], -12, -20, "K ''"},
            {tx[L], ty[L], 5, -2, "L'"},
            {tx[M], ty[M], 5, -11, "M '"},
            {tx[K], ty[K], -67, 12, "K '"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, ProjectingPlaneThroughSA, PlaneTracesMeetSA, PlanOfPointOne, PlanOfK, FrontOfK, ProjectingPlaneThroughApex, FacesAndPlaneCutInPlan, SectionLinesOfFaces, FrontOfPointSix, PlanOfPointSix,
                              PointsSevenAndEight, PlanOfLAndM, SectionSideLM, FrontOfLAndM, SectionInFront, CutPyramid, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// clang-format on

}  // namespace

void Illustration3_12() { RunStep(Steps); }
