// Illustration 15.7: the measuring point of a line.  The line a of the
// object plane at α to the picture: in the sketch, its projecting plane Σ
// and its vanishing point L; in plan, a length laid off on k and carried to
// a by the direction 1-2, and the turn of S1 about L1 onto k that gives N1;
// in the perspective, the measuring point N above N1, through which lengths
// laid off on k pass to a'.  Points in the file's own table.
#include "chapters/ch15/ch15_1.h"

namespace {

constexpr Brush PlaneBrush = TanBrush;
// The numbers 1-3 laid off on k in the perspective are written a shade off
// black, (5, 0, 0).
constexpr TextColour PerspectiveNumberText = 5;
// The heights of the labels: the names of points and lines (Times italic)
// and of n, m, N in the sketch (a size smaller), the indices (Times), the
// angle α (Symbol), the numbers of the plan (Times) and of the perspective.
constexpr double NameHeight = 19, SmallNameHeight = 18, IndexHeight = 13, AngleHeight = 19;
constexpr double PlanNumberHeight = 15, PerspectiveNumberHeight = 14;
// The radii of the arcs marking α in the sketch and in the plan.
constexpr double SketchAngleArc = 12, PlanAngleArc = 15;

// The object plane's corner O the sketch is built from.
constexpr Pt SketchOrigin{10, 440};

// The sketch (the apparatus as BuildApparatus lays it, with L on h, A on k
// and the projecting plane Σ of a), then the plan and the perspective beside
// it: the entries ending in p are the plan's and the perspective's own.
namespace MeasuringLine {
using namespace ApparatusPoints;
// clang-format off
enum : int {
    L = ApparatusPointCount, BaseMark, A, SigmaNear,   // L, a mark on k, A, Σ's corner on the line through S1 along k
    FarLineStart, FarOfBaseMark, FarOfA, SigmaOverMark, SigmaTop, L1,   // the far line's start, the far ends through the mark and A, Σ's corners over the mark and A, L1
    PlanBaseLeft, PlanBaseRight, PlanP1, S1Image, AImage, ALineEnd, L1Image, Two, One, Three, Four, BImage, Five, N1Image,   // the plan: k, P1, S1, A, a's end, L1, the points 2, 1, 3, 4 on k, B, 5 on a, N1
    SketchN1, SketchN, BeyondN,   // N1 and N of the sketch, S mirrored through N
    HorizonLeft, HorizonRight, LImage, PImage, NImage, OneOnA, ThreeOnA, FourOnA, ThreeFourMiddle,   // the perspective: h, L, P, N, the points 1, 3, 4 carried onto a', the middle of 3 and 4 there
    BMark,   // where the plan draws B's circle (BMarkAcross)
    PointCount
};
// clang-format on
}  // namespace MeasuringLine

PointTable<MeasuringLine::PointCount> Points;
const View d(CentredMarks, Points, Projection::Plan);

// A thick line taken back: drawn over again in white.
constexpr Pen ThickErasePen = ThickPen(White);
void WhiteOver(int i, int j) { d.Line(ThickErasePen, i, j); }

void Task() {
    using namespace MeasuringLine;
    SetCaption("    15.7  Точка  измерения  прямой");
    Text15_7Page1();
}

// The sketch's unit and the eye's height over the object plane, which the
// plan and the perspective view beside it share; in the plan, the slope of
// a and the radius |L1 S1| of the turn of S1 onto k.  Design units.
constexpr double SketchUnit = 2.3, EyeHeight = 80 * SketchUnit;
double PlanLineSlope() { return d.Slope(MeasuringLine::AImage, MeasuringLine::ALineEnd); }
double TurnRadius() { return Distance(d, MeasuringLine::L1Image, MeasuringLine::S1Image); }

// The sketch, in units of its scale: the object plane's depth edge 110
// across (drawn 1.1 times as long) and 50 up, its side edge 50 across and
// 30 down (drawn 1.5 times as long); k 0.4 of the way along the depth
// edges, the picture 100 high; S1 40 right of and 12 below the origin.  L
// and L1 stand 0.62 of the way along h and k, A 0.23 along k and a mark
// 0.65 along it; the far line parallel to k 0.95 of the way along the depth
// edge; N1 0.4 of the way from k's start to P1.
constexpr double DepthAcross = 110, DepthStretch = 1.1, DepthRise = 50, SideDown = 30, SideStretch = 1.5;
constexpr double BaseShare = 0.4, PictureHeight = 100;
constexpr Pt StandFromOrigin = {40, 12};
constexpr double LShare = 0.62, AShare = 0.23, BaseMarkShare = 0.65, FarLineShare = 0.95, SketchN1Share = 0.4;
// The plan beside it (design units): k at y 435 from 50 right of the
// sketch's far corner, 310 long; P1 118 along k, S1 100 below it; A 90
// along k, a running to 235 along and 145 above k; the length 90 laid off
// from A on k to 1 and on a to 2, the segment 3-4 from 150 along both
// (B on a) and 40 long (5 on a).
constexpr double PlanBaseY = 435, PlanGap = 50, PlanBaseLength = 310, PlanP1Along = 118, PlanS1Below = 100;
constexpr double PlanAAlong = 90;
constexpr Pt ALineEndFromBase = {235, -145};
constexpr double LaidOffLength = 90, ThreeAlongK = 150, ThreeToFour = 40;
// The figure draws B's circle BMarkAcross to the right of B on a; the
// line from 3 ends at B itself.
constexpr double BMarkAcross = 1;
// The perspective is drawn over the plan, which is erased first from this x
// to the window's right edge.
constexpr double PerspectiveLeft = 438;

void ComputeMeasuringLine() {
    using namespace MeasuringLine;
    const double s = SketchUnit;
    const double width = DepthAcross * s * DepthStretch;
    const double depth = DepthRise * s;
    const double side = SideDown * s * SideStretch;
    const double height = PictureHeight * s;
    const double standX = StandFromOrigin.x * s;
    const double standY = StandFromOrigin.y * s;
    BuildApparatus(d, {SketchOrigin, {width, -depth}, {depth, side}, BaseShare, height, {standX, standY}, EyeHeight});
    const double kSlope = d.Slope(BaseStart, BaseEnd);
    d.PointAt(L, HorizonStart, HorizonEnd, LShare);  // L
    d.PointAt(BaseMark, BaseStart, BaseEnd, BaseMarkShare);
    d.PointAt(A, BaseStart, BaseEnd, AShare);  // A
    const double aSlope = d.Slope(S, L);       // the direction of a
    const double slopeTo15 = d.Slope(L, BaseMark);
    const double slopeToA = d.Slope(L, A);
    d.Meet(SigmaNear, A, aSlope, S1, kSlope);
    d.PointAt(FarLineStart, PlaneOrigin, PlaneDepthEnd, FarLineShare);
    d.Meet(FarOfBaseMark, BaseMark, aSlope, FarLineStart, kSlope);
    d.Meet(FarOfA, A, aSlope, FarLineStart, kSlope);
    d.Meet(SigmaOverMark, FarOfBaseMark, slopeTo15, L, aSlope);
    d.Meet(SigmaTop, FarOfA, slopeToA, L, aSlope);
    d.PointAt(L1, BaseStart, BaseEnd, LShare);  // L1
    // The plan and the perspective beside the sketch.
    const double y = PlanBaseY;
    d.Set(PlanBaseLeft, Points[PlaneFarCorner].x + PlanGap, y);
    d.Set(PlanBaseRight, Points[PlanBaseLeft].x + PlanBaseLength, y);
    d.Set(PlanP1, Points[PlanBaseLeft].x + PlanP1Along, y);  // P1
    d.Set(S1Image, Points[PlanP1].x, Points[PlanP1].y + PlanS1Below);
    d.Set(AImage, Points[PlanBaseLeft].x + PlanAAlong, y);
    d.Set(ALineEnd, Points[PlanBaseLeft].x + ALineEndFromBase.x, y + ALineEndFromBase.y);
    d.Meet(L1Image, S1Image, PlanLineSlope(), PlanBaseLeft, 0);
    d.PointAlong(Two, AImage, PlanLineSlope(), LaidOffLength, LargerX);
    d.Set(One, Points[AImage].x + LaidOffLength, y);
    d.Set(Three, Points[AImage].x + ThreeAlongK, y);
    d.Set(Four, Points[Three].x + ThreeToFour, y);
    d.PointAlong(BImage, AImage, PlanLineSlope(), ThreeAlongK, LargerX);
    d.Set(BMark, Points[BImage].x + BMarkAcross, Points[BImage].y);
    d.PointAlong(Five, AImage, PlanLineSlope(), ThreeAlongK + ThreeToFour, LargerX);
    d.Set(N1Image, Points[L1Image].x - TurnRadius(), y);
    d.PointAt(SketchN1, BaseStart, P1, SketchN1Share);                   // N1 in the sketch
    d.Set(SketchN, Points[SketchN1].x, Points[SketchN1].y - EyeHeight);  // N in the sketch
    d.PointAt(BeyondN, S, SketchN, 2);
    d.Set(HorizonLeft, Points[PlanBaseLeft].x, Points[PlanBaseLeft].y - EyeHeight);
    d.Set(HorizonRight, Points[PlanBaseRight].x, Points[HorizonLeft].y);
    d.Set(LImage, Points[L1Image].x, Points[HorizonLeft].y);
    d.Set(PImage, Points[PlanP1].x, Points[HorizonLeft].y);
    d.Set(NImage, Points[N1Image].x, Points[HorizonLeft].y);
    const double pictureLineSlope = d.Slope(AImage, LImage);
    d.Meet(OneOnA, AImage, pictureLineSlope, NImage, d.Slope(NImage, One));
    d.Meet(ThreeOnA, AImage, pictureLineSlope, NImage, d.Slope(NImage, Three));
    d.Meet(FourOnA, AImage, pictureLineSlope, NImage, d.Slope(NImage, Four));
    d.PointAt(ThreeFourMiddle, ThreeOnA, FourOnA, 0.5);
}

// The names and indices of the sketch, of the plan and of the perspective,
// each at its place from its point.
namespace MeasuringLine {
constexpr TableLabel SketchNames[] = {
    {A, -22, -100, "a'  = a'"}, {P, 3, -22, "P"},  {S, -16, -10, "S"}, {BaseEnd, 5, 3, "k"}, {HorizonEnd, 5, -15, "h"},
    {S1, -17, -7, "S"},         {P1, 6, -17, "P"}, {A, -8, 3, "A"},    {L, 0, -22, "L"},     {L1, 6, -17, "L"}};
constexpr TableLabel SketchIndices[] = {{A, -12, -90, "1"}, {S1, -8, 3, "1"}, {P1, 14, -7, "1"}, {L1, 15, -8, "1"}};
constexpr TableLabel PlanNames[] = {{PlanBaseLeft, 10, 3, "k"}, {ALineEnd, 6, -5, "a"}, {PlanP1, 6, 3, "P"},
                                    {S1Image, 8, -7, "S"},      {L1Image, 2, 3, "L"},   {AImage, -1, 3, "A"},
                                    {BImage, -18, -12, "B"}};
constexpr TableLabel PlanIndices[] = {{PlanP1, 15, 13, "1"}, {S1Image, 18, 3, "1"}, {L1Image, 12, 13, "1"}};
constexpr TableLabel PerspectiveNames[] = {
    {PlanBaseLeft, 10, 3, "k"}, {HorizonLeft, 10, 3, "h"}, {LImage, -40, 20, "a'"},
    {PImage, 8, 3, "P"},        {PlanP1, 8, 3, "P"},       {S1Image, 8, -7, "S"},
    {LImage, 8, 3, "L"},        {L1Image, 0, 3, "L"},      {AImage, -1, 3, "A"}};
constexpr TableLabel PerspectiveIndices[] = {{PlanP1, 17, 13, "1"}, {S1Image, 18, 3, "1"}, {L1Image, 10, 13, "1"}};
}  // namespace MeasuringLine

void Sketch() {
    using namespace MeasuringLine;
    ComputeMeasuringLine();
    const double kSlope = d.Slope(BaseStart, BaseEnd), aSlope = d.Slope(S, L);
    Select(ThinPen(White));
    Select(RayPlaneBrush);
    d.Polygon({S, SigmaNear, FarOfA, SigmaTop});
    Select(PlaneBrush);
    d.Polygon(EntryRun(d, PlaneOrigin, 4).data(), 4);
    d.Polygon(EntryRun(d, BaseStart, 4).data(), 4);
    Select(ThinPen(DarkBlue));
    d.Line(S, SigmaNear);
    d.Line(FarOfA, SigmaTop);
    d.Path({PlaneOrigin, PlaneDepthEnd, PlaneFarCorner, PlaneSideEnd, PlaneOrigin});
    d.Path({BaseStart, PictureTopStart, PictureTopEnd, BaseEnd});
    d.Line(SigmaNear, A);
    d.Line(S1, L1);
    d.Line(S1, P1);
    d.Line(ThinPen(Red), S, P);
    Select(EmeraldPen);
    d.Line(S, S1);
    d.Line(L, L1);
    d.Tick(P, 0, 0, 0, 40);
    d.Tick(P1, 0, 0, 0, -40);
    d.Line(ThinPen(Red), S, SigmaOverMark);
    Select(ThickPen(DarkBlue));
    d.Line(BaseStart, BaseEnd);
    d.Line(HorizonStart, HorizonEnd);
    d.Line(L, A);
    d.Line(A, FarOfA);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, L, L1}, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S, S1, P1, P});
    Select(ThickPen(Black));
    d.Arc(d.Stored(L1), SketchAngleArc, kSlope, aSlope, SecondToSecond);
    d.Arc(d.Stored(A), SketchAngleArc, kSlope, aSlope, FirstToFirst);
    d.Arc(d.Stored(L), SketchAngleArc, kSlope, aSlope, SecondToSecond);
    SelectTextColour(BlackText);
    PlaneName(d, d.Stored(PictureTopStart), -30, 0, "0", -12, 2);
    PlaneName(d, d.Stored(PlaneFarCorner), -55, 22, "1", -38, 36);
    // a = a1 along the line, turned by 5 degrees.
    d.TurnedLabel(NameHeight, Times, Italic, 5.0, d.Stored(FarOfA), -80, -20, "a = a");
    d.Labels(IndexHeight, Times, Regular, {{FarOfA, -41, -10, "1"}});
    d.Labels(NameHeight, Times, Italic, SketchNames);
    d.Labels(IndexHeight, Times, Regular, SketchIndices);
    // The plane's name Σ(S, a) as one label of runs, each a unit after the
    // ink before it (in the Symbol face "S" is Σ).
    d.SetLabelAbout(d.Stored(FarOfA), -40, -120,
                    {{LabelRunFont(22, Symbol, Regular), 0, "S"},
                     {LabelRunFont(21, Times, Regular), 1, "(", -1},
                     {LabelRunFont(19, Times, Italic), 1, "S, a"},
                     {LabelRunFont(21, Times, Regular), 1, ")", -1}});
    d.Labels(AngleHeight, Symbol, Regular, {{L1, -25, -16, "a"}});
    Text15_7Page2();
}

void Plan() {
    using namespace MeasuringLine;
    Select(ThickPen(Black));
    d.Line(PlanBaseLeft, PlanBaseRight);
    d.Arc(d.Stored(AImage), PlanAngleArc, 0, PlanLineSlope(), FirstToFirst);
    Select(EmeraldPen);
    d.Tick(L1Image, 0, 0, 0, -35);
    d.Line(ThickPen(DarkBlue), AImage, ALineEnd);
    d.Line(ThinPen(DarkBlue), PlanP1, S1Image);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PlanP1, S1Image});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AImage, L1Image, BMark});
    d.Labels(NameHeight, Times, Italic, PlanNames);
    d.Labels(IndexHeight, Times, Regular, PlanIndices);
    d.Labels(AngleHeight, Symbol, Regular, {{AImage, 19, -22, "a"}});
}

void Numbered(int i, double dx, double dy, const char* number) {
    d.Labels(PlanNumberHeight, Times, Regular, {{i, dx, dy, number}});
}

void LengthOnK() {
    using namespace MeasuringLine;
    WhiteOver(PlanBaseLeft, PlanBaseRight);
    Select(ThickPen(Black));
    d.Line(PlanBaseLeft, AImage);
    d.Line(One, PlanBaseRight);
    d.Line(ThickPen(Red), AImage, One);
    d.Dot(PlanP1, DarkBlue);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AImage, One, L1Image});
    Numbered(One, 4, -17, "1");
}

void LengthCarriedToA() {
    using namespace MeasuringLine;
    WhiteOver(AImage, ALineEnd);
    d.Line(ThickPen(DarkBlue), Two, ALineEnd);
    d.Line(ThickPen(Red), AImage, Two);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Two, AImage, BMark});
    Numbered(Two, -15, -12, "2");
}

void Direction12() {
    using namespace MeasuringLine;
    d.Line(ThinPen(DarkBlue), One, Two);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Two, One});
}

void Point3() {
    using namespace MeasuringLine;
    d.Line(ThinPen(DarkBlue), Three, BImage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Three, BMark});
    Numbered(Three, 4, -17, "3");
}

// The segment from 3 to 4 on k.
void SegmentThreeFourOnK() {
    using namespace MeasuringLine;
    d.Line(ThickPen(Red), Three, Four);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Three, Four});
    Numbered(Four, 4, -17, "4");
}

void LineAInPlan() {
    using namespace MeasuringLine;
    WhiteOver(Two, ALineEnd);
    Select(ThickPen(DarkBlue));
    d.Line(Two, BImage);
    d.Line(Five, ALineEnd);
    d.Line(ThickPen(Red), BImage, Five);
    d.Line(ThinPen(DarkBlue), Four, Five);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Two, BMark, Five, Four});
    Numbered(Five, -14, -11, "5");
}

void RadiusL1S1() {
    using namespace MeasuringLine;
    Select(ThickPen(Black));
    d.Arc(d.Stored(L1Image), PlanAngleArc, 0, PlanLineSlope(), SecondToSecond);
    d.Line(ThinPen(DarkBlue), L1Image, S1Image);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L1Image});
    d.Labels(AngleHeight, Symbol, Regular, {{L1Image, -27, 0, "a"}});
}

// The turn of S1 about L1 onto k, in the pen selected.
void TurnOfS1() {
    using namespace MeasuringLine;
    d.Arc(d.Stored(L1Image), TurnRadius(), TurnRadius(), 0, PlanLineSlope(), SecondToSecond);
}

void S1TurnedOntoK() {
    using namespace MeasuringLine;
    Select(DottedPen(Red));
    TurnOfS1();
    d.Dots(ThinPen(Red), ColorBrush(Red), {N1Image}, 2);
    d.Line(DottedPen(Blue), S1Image, N1Image);
    d.Labels(NameHeight, Times, Italic, {{N1Image, -20, 3, "N"}});
    d.Labels(IndexHeight, Times, Regular, {{N1Image, -10, 13, "1"}});
}

void N1InSketch() {
    using namespace MeasuringLine;
    d.Line(DottedPen(Blue), S1, SketchN1);
    Select(EmeraldPen);
    d.Tick(N1Image, 0, 0, 0, -35);
    d.Tick(SketchN1, 0, 0, 0, -35);
    d.Tick(SketchN, 0, 0, 0, 35);
    d.Line(ThinPen(Red), S, BeyondN);
    d.Dots({N1Image}, 2);  // still the red brush of the plan's N1
    d.Dots(ThinPen(Red), ColorBrush(White), {SketchN1, SketchN}, 2);
    d.Labels(SmallNameHeight, Times, Italic, {{SketchN, -4, -23, "N"}, {SketchN1, -27, -13, "N"}});
    d.Labels(IndexHeight, Times, Regular, {{SketchN1, -16, -4, "1"}});
}

void Perspective() {
    using namespace MeasuringLine;
    WhiteToBottomRight(PerspectiveLeft, 0);
    Select(ThickPen(Black));
    d.Line(PlanBaseLeft, PlanBaseRight);
    d.Line(HorizonLeft, HorizonRight);
    Select(EmeraldPen);
    d.Line(L1Image, LImage);
    d.Tick(PImage, 0, 0, 0, 25);
    d.Tick(PlanP1, 0, 0, 0, -20);
    d.Line(ThickPen(DarkBlue), AImage, LImage);
    d.Line(ThinPen(DarkBlue), PlanP1, S1Image);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PlanP1, S1Image, PImage});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AImage, L1Image, LImage});
    d.Labels(NameHeight, Times, Italic, PerspectiveNames);
    d.Labels(IndexHeight, Times, Regular, PerspectiveIndices);
    Text15_7Page3();
}

void MeasuringPointN() {
    using namespace MeasuringLine;
    d.Line(EmeraldPen, N1Image, NImage);
    Select(ThinPen(DarkBlue));
    d.Line(L1Image, S1Image);
    TurnOfS1();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {L1Image, N1Image, NImage});
    d.Labels(NameHeight, Times, Italic, {{NImage, -18, 3, "N"}, {N1Image, -20, 3, "N"}});
    d.Labels(IndexHeight, Times, Regular, {{N1Image, -10, 13, "1"}});
}

void LengthsOnK() {
    using namespace MeasuringLine;
    Select(ThickPen(Red));
    d.Line(AImage, One);
    d.Line(Three, Four);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AImage, One, Three, Four});
    d.Dot(PlanP1, DarkBlue);
    SelectTextColour(RedText);
    d.Labels(SmallNameHeight, Times, Italic, {{One, -38, -17, "n"}, {Four, -25, 0, "m"}});
    SelectTextColour(PerspectiveNumberText);
    d.Labels(PerspectiveNumberHeight, Times, Regular, {{One, 3, -16, "1"}, {Three, 3, -16, "2"}, {Four, 3, -16, "3"}});
}

void LinesThroughN() {
    using namespace MeasuringLine;
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int i : {One, Three, Four}) d.Line(i, NImage);
    d.Dots({AImage, One, Three, Four, NImage});
}

void LengthsOnA() {
    using namespace MeasuringLine;
    WhiteOver(AImage, LImage);
    Select(ThickPen(Red));
    d.Line(AImage, OneOnA);
    d.Line(ThreeOnA, FourOnA);
    Select(ThinPen(Red));
    d.Tick(ThreeFourMiddle, 0, 0, 40, 0);
    Select(ThickPen(DarkBlue));
    d.Line(OneOnA, ThreeOnA);
    d.Line(FourOnA, LImage);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AImage, OneOnA, ThreeOnA, FourOnA, LImage});
    SelectTextColour(RedText);
    d.Labels(SmallNameHeight, Times, Italic, {{AImage, 15, -50, "n"}, {ThreeFourMiddle, 20, -15, "m"}});
    SelectTextColour(BlackText);
    d.Labels(PerspectiveNumberHeight, Times, Regular, {{OneOnA, -13, -8, "4"}, {FourOnA, -2, -18, "5"}});
    d.Labels(SmallNameHeight, Times, Italic, {{ThreeOnA, -16, -8, "B"}});
}

const StepRoutine Steps[] = {Task,
                             Sketch,
                             Plan,
                             LengthOnK,
                             LengthCarriedToA,
                             Direction12,
                             Point3,
                             SegmentThreeFourOnK,
                             LineAInPlan,
                             RadiusL1S1,
                             S1TurnedOntoK,
                             N1InSketch,
                             Perspective,
                             MeasuringPointN,
                             LengthsOnK,
                             LinesThroughN,
                             LengthsOnA};

}  // namespace

void Illustration15_7() { RunStep(Steps); }
