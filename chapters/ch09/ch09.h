// Chapter 9, generalised positional problems: the cards of the chapter, the
// step functions and text pages of illustrations 9.1 to 9.15 that its
// tables and other files call, the page body 9.11 and 9.12 share, and the
// points and findings of 9.1-9.3, 9.7, 9.8 and 9.15 that the chapter's
// tests (tests/ch09a_*.cpp) read, each group saying so.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"
#include "kit/space.h"

#include "platform/win.h"

#include <array>

// ---------------------------------------------------------------- cards
void Card9_1();
void Card9_2();
void Card9_3();
void Card9_4();
void Card9_5();
void Card9_6();
void Card9_7();
void Card9_8();
void Card9_9();
void Card9_10();
void Card9_11();
void Card9_12();
void Card9_13();
void Card9_14();
void Card9_15();

// ------------------------------------------------------- step functions
void Illustration9_1();
// 9.1's points, which its test reads, design units (X in both views, Y in
// the horizontal view, Z in the frontal one): the sphere's centre C, the ends of m, their feet on
// the axis X1 and the axis's ends; in the new frontal view the ends of m,
// the foot of C on X1 and C itself; the ends 1, 2 of the section circle's
// diameter on m'; M and N in the new view and in the given ones; a point of
// the section circle for the leader of R.
namespace line_meets_sphere {
// clang-format off
enum : int {
    C, End1, End2, Foot1, Foot2, X1Left, X1Right, NewEnd1, NewEnd2, CFoot, NewC, Chord1, Chord2,
    NewM, NewN, M, N, RLeader, PointCount,
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace line_meets_sphere
void Illustration9_2();
void Illustration9_3();
void Illustration9_4();
void Illustration9_5();
void Illustration9_6();
void Illustration9_7();
void Illustration9_8();
void Illustration9_9();
void Illustration9_10();
void Illustration9_11();
void Illustration9_12();
void Illustration9_13();
void Illustration9_14();

// ------------------------------------------------------------ text pages
// The body of the pages of 9.11 and 9.12: 20 pixels up to a scale of 1.15,
// then 20.5, 20.5, 21 and 19.5 by band.
constexpr Banded SurfaceBody = Height15From(20, 20.5, 20.5, 21, 19.5);

void Text9_1Page1();
void Text9_2Page1();
void Text9_3Page1();
void Text9_4Page1();
void Text9_5Page1();
void Text9_5Page2();
void Text9_5Page3();
void Text9_5Page4();
void Text9_6Page1();
void Text9_7Page1();
void Text9_7Page2();
void Text9_8Page1();
void Text9_9Page1();
void Text9_9Page2();
void Text9_9Page3();
void Text9_9Page4();
void Text9_9Page5AfterSecondStep();
void Text9_9Page5AfterSolution();
void Text9_10Page1();
void Text9_10Page2();
void Text9_10Page3();
void Text9_10Page4();
void Text9_11Page1();
void Text9_11Page2();
void Text9_11Page3();
void Text9_11Page4();
void Text9_12Page1();
void Text9_12Page2();
void Text9_13Page1();
void Text9_13Page2();
void Text9_14Page1();
void Text9_14Page2();
void Text9_14Page3();
void Text9_14Page4();

// ------------------------------------------------------ exercise 9.15
// Its route for clicks, and what its two files (the questions and their
// clicks) share: the cards picked, the scoring and the drawings of
// question 2, which its test (tests/ch09a_exercise.cpp) also reads.
extern short ExerciseMode9_15;
void Illustration9_15();
void Quiz9_15Click(LPARAM lParam);
namespace generalised_positional_quiz {
extern short FirstCard;   // the card positions of question 3 picked
extern short SecondCard;  // by the first and second click (0 none)
void Score();
// The six drawings of question 2, each in its answer box, and the cross
// over a struck one (in the given pen).
void DrawOption(int k);
void MarkOption(Pen pen, int k);
// The rows of question 1's number words, design units: the first at
// AnswerTop, one every AnswerPitch, their tick squares at TickX; question
// 4's statements have their tick squares at StatementTickX.
constexpr double AnswerTop = 140, AnswerPitch = 60, TickX = 415, StatementTickX = 400;
constexpr double AnswerRowTop(int k) { return AnswerTop + AnswerPitch * (k - 1); }
// The right and wrong answers of a question added to *right and *wrong;
// its points, one for a question answered wholly right.
double Points(int question, int* right, int* wrong);
}  // namespace generalised_positional_quiz

// 9.8's ellipse directrix in the horizontal view, which its test reads,
// design units: its centre and semi-axes.
struct PlanEllipse {
    double x, y, a, b;
};
extern const PlanEllipse ConoidDirectrix;
// 9.8's generators at the quarters of the directrix's major axis (read by
// its test), design units: their far and near ends on the ellipse in the horizontal view (the
// last at the ellipse's right vertex).
struct ConoidGenerator {
    Pt far, near;
};
constexpr int ConoidGeneratorCount = 8;
extern const std::array<ConoidGenerator, ConoidGeneratorCount>& ConoidGenerators;
// 9.8's section, read by its test, design units: the outline of its horizontal projection
// (the carried-back points of one side from the directrix's left end to its
// right end, then those of the other side back) and the same of its frontal
// projection, the last point on the first.  The points carried back stand
// on the generators but the vertex one, on the two contour generators and
// on the directrix's two ends: ConoidGeneratorCount + 3 columns.
constexpr int SectionColumnCount = ConoidGeneratorCount + 3, SectionOutlineCount = 2 * SectionColumnCount - 1;
extern const std::array<Pt, SectionOutlineCount>&SectionPlanOutline, &SectionFrontOutline;

// 9.3's points, which its test reads, design units (X in both views, Y in
// the horizontal view, Z in the frontal one): the ends of m; points 1 and 3 of m with the lines k
// and n through them (each its horizontal trace, 2 or 4, its upper end and
// the start of its horizontal drawing); 6' and 5' on the lower base and the
// upper ends of their generators; A and B; where m'' meets the frontal
// outline generators, and where m' meets the upper base; where the outline
// generators touch the lower base and the upper one in the horizontal view.
// The slope of the cylinder's generators in the horizontal view.
namespace line_meets_cylinder {
// clang-format off
enum : int {
    MStart, MEnd, P1, Trace2, KTop, KStart, P3, Trace4, NTop, NStart, Base6, Base5, Top6, Top5, A, B,
    FrontOutlineLeft, FrontOutlineRight, UpperBaseCross, LowerTouchA, LowerTouchB, UpperTouchA, UpperTouchB,
    PointCount,
};
// clang-format on
extern PointTable<PointCount> P;
constexpr double GeneratorPlanSlope = -130.0 / 180;
}  // namespace line_meets_cylinder

// 9.2's points, which its test reads, design units (X in both views, Y in
// the horizontal view, Z in the frontal one): the apex S and the ends of m, given; points 1 and 3
// where k and n cross m, the traces 2 and 4 of k and n (on the axis in the
// frontal view), the trace's crossings 5' and 6' with the base, A and B
// (A the left one); where the outline generators touch the base; k carried
// to the window's left edge and n to the axis's end.  The base, an ellipse
// in the horizontal view: its centre and semi-axes.
namespace line_meets_cone {
// clang-format off
enum : int {
    Apex, MLeft, MRight, P1, Trace2, P3, Trace4, Base5, Base6, A, B, Touch1, Touch2, KEdge, NAxis, PointCount,
};
// clang-format on
extern PointTable<PointCount> P;
constexpr double BaseX = 190, BaseY = 420, BaseA = 130, BaseB = 100;
}  // namespace line_meets_cone

// 9.7's points, design units (X, Y the plan, Z the front), which its test
// reads: A and B, where the second example's horizontal trace crosses the
// base curve; each example's cycle of section points (M, its plan on the
// base curve and its front on the plane) with the feet N of their frontals
// on h' (their fronts on the axis); each whole section's samples: the
// circular cylinder's round its base and the first again, the elliptic
// one's from A round the back, then B and the first again.
namespace right_cylinder_cut {
constexpr int CircularCycleCount = 20, EllipticCycleCount = 14;
constexpr int CircularSamples = 80, EllipticSamples = 58;
enum : int { A, B, SingleCount };
constexpr PointFamily CircularCycle{SingleCount, CircularCycleCount};
constexpr PointFamily CircularFeet{CircularCycle.End(), CircularCycleCount};
constexpr PointFamily CircularSection{CircularFeet.End(), CircularSamples + 1};
constexpr PointFamily EllipticCycle{CircularSection.End(), EllipticCycleCount};
constexpr PointFamily EllipticFeet{EllipticCycle.End(), EllipticCycleCount};
constexpr PointFamily EllipticSection{EllipticFeet.End(), EllipticSamples + 2};
extern PointTable<EllipticSection.End()> P;
}  // namespace right_cylinder_cut
