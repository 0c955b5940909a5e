// Chapter 14, problems 14.79 to 14.96: the cards, the step functions and the
// text pages.
#pragma once

#include "browser/browser.h"
#include "chapters/ch14/frame.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card14_79();
void Card14_80();
void Card14_81();
void Card14_82();
void Card14_83();
void Card14_84();
void Card14_85();
void Card14_86();
void Card14_87();
void Card14_88();
void Card14_89();
void Card14_90();
void Card14_91();
void Card14_92();
void Card14_93();
void Card14_94();
void Card14_95();
void Card14_96();

// ------------------------------------------------------- step functions
void Illustration14_79();
void Illustration14_80();
void Illustration14_81();
void Illustration14_82();
void Illustration14_83();
void Illustration14_84();
void Illustration14_85();
void Illustration14_86();
void Illustration14_87();
void Illustration14_88();
void Illustration14_89();
void Illustration14_90();
void Illustration14_91();
void Illustration14_92();
void Illustration14_93();
void Illustration14_94();
void Illustration14_95();
void Illustration14_96();

// The points each problem keeps, after its steps (ProblemPoints).
ProblemPoints Points14_79();
ProblemPoints Points14_80();
ProblemPoints Points14_81();
ProblemPoints Points14_82();
ProblemPoints Points14_83();
ProblemPoints Points14_84();
ProblemPoints Points14_85();
ProblemPoints Points14_86();
ProblemPoints Points14_87();
ProblemPoints Points14_88();
ProblemPoints Points14_89();
ProblemPoints Points14_90();
ProblemPoints Points14_91();
ProblemPoints Points14_92();
ProblemPoints Points14_93();
ProblemPoints Points14_94();
ProblemPoints Points14_95();
ProblemPoints Points14_96();

// ------------------------------------------- what the problems find
// Each is set by its problem's steps and read by the tests once the
// problem is drawn.
extern const double& MinorAxisM14_85;     // 14.85: the minor semi-axis of m'
extern const double& MinorAxisN14_85;     // 14.85: the minor semi-axis of n'
extern const double& Unit14_86;           // 14.86: design units per unit of the construction
extern const double& BaseRadius14_86;     // 14.86: R, the base radius
extern const double& PlanAxisY14_86;      // 14.86: the plan's centre line
extern const double& BPlanY14_86;         // 14.86: the plan y of B'
extern const double& APlanY14_86;         // 14.86: the plan y of A'
extern const double& BaseRadius14_88;     // 14.88: the cone's base
extern const double& PlanAxisY14_88;      // 14.88: the plan's centre line
extern const double& BaseRadius14_89;     // 14.89: the cone's base
extern const double& PlanAxisY14_89;      // 14.89: the plan's centre line
extern const double& KPlanY14_89;         // 14.89: the plan y of K'
extern const double& SphereRadius14_91;   // 14.91: the hemisphere
extern const double& SphereRadius14_92;   // 14.92: the sphere sought
extern const double& DistantRadius14_93;  // 14.93: R + d, the concentric sphere
extern const double& SphereRadius14_94;   // 14.94: the sphere Φ
extern const double& SlopeA14_95;         // 14.95: the slope of a'' in the frontal view
extern const double& SphereRadius14_95;   // 14.95: the sphere Ф
extern const double& SphereRadius14_96;   // 14.96: the sphere Ф
extern const double& Distance14_96;       // 14.96: the distance d of A from the sphere

// ------------------------------------------------------------ text pages
void Text14_79Page1();
void Text14_79Page2();
void Text14_80Page1();
void Text14_80Page2();
void Text14_81Page1();
void Text14_81Page2();
void Text14_82Page1();
void Text14_82Page2();
void Text14_83Page1();
void Text14_83Page2();
void Text14_84Page1();
void Text14_84Page2();
void Text14_85Page1();
void Text14_85Page2();
void Text14_85Page3();
void Text14_86Page1();
void Text14_86Page2();
void Text14_86Page3();
void Text14_87Page1();
void Text14_87Page2();
void Text14_87Page3();
void Text14_88Page1();
void Text14_88Page2();
void Text14_89Page1();
void Text14_89Page2();
void Text14_90Page1();
void Text14_90Page2();
void Text14_91Page1();
void Text14_91Page2();
void Text14_92Page1();
void Text14_92Page2();
void Text14_93Page1();
void Text14_93Page2();
void Text14_94Page1();
void Text14_94Page2();
void Text14_95Page1();
void Text14_95Page2();
void Text14_96Page1();
void Text14_96Page2();
