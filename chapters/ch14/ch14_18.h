// Chapter 14, problems 14.18 to 14.37: the cards, the step functions and
// the text pages.
#pragma once

#include "browser/browser.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card14_18();
void Card14_19();
void Card14_20();
void Card14_21();
void Card14_22();
void Card14_23();
void Card14_24();
void Card14_25();
void Card14_26();
void Card14_27();
void Card14_28();
void Card14_29();
void Card14_30();
void Card14_31();
void Card14_32();
void Card14_33();
void Card14_34();
void Card14_35();
void Card14_36();
void Card14_37();

// ------------------------------------------------------- step functions
void Illustration14_18();
void Illustration14_19();
void Illustration14_20();
void Illustration14_21();
void Illustration14_22();
void Illustration14_23();
void Illustration14_24();
void Illustration14_25();
void Illustration14_26();
void Illustration14_27();
void Illustration14_28();
void Illustration14_29();
void Illustration14_30();
void Illustration14_31();
void Illustration14_32();
void Illustration14_33();
void Illustration14_34();
void Illustration14_35();
void Illustration14_36();
void Illustration14_37();

// ------------------------------------------- what the problems find
// Each is set by its problem's steps and read by the tests once the
// problem is drawn.
extern const double& SphereRadius14_18;  // 14.18: R, the sphere inscribed in the cone
extern const double& Side14_22;          // 14.22: R, the side of the triangle
extern const double& FrontF14_31;        // 14.31: the slope of f''
extern const double& FrontF14_32;        // 14.32: the slope of f''
extern const double& PlanA14_37;         // 14.37: the slope of a'

// ------------------------------------------------------------ text pages
void Text14_18Page1();
void Text14_18Page2();
void Text14_19Page1();
void Text14_19Page2();
void Text14_20Page1();
void Text14_20Page2();
void Text14_20Page3();
void Text14_20Page4();
void Text14_21Page1();
void Text14_21Page2();
void Text14_21Page3();
void Text14_21Page4();
void Text14_21Page5();
void Text14_22Page1();
void Text14_22Page2();
void Text14_22Page3();
void Text14_22Page4();
void Text14_23Page1();
void Text14_23Page2();
void Text14_23Page3();
void Text14_23Page4();
void Text14_23Page5();
void Text14_24Page1();
void Text14_24Page2();
void Text14_24Page3();
void Text14_24Page4();
void Text14_25Page1();
void Text14_25Page2();
void Text14_25Page3();
void Text14_25Page4();
void Text14_25Page5();
void Text14_26Page1();
void Text14_26Page2();
void Text14_26Page3();
void Text14_26Page4();
void Text14_27Page1();
void Text14_27Page2();
void Text14_27Page3();
void Text14_27Page4();
void Text14_27Page5();
void Text14_28Page1();
void Text14_28Page2();
void Text14_28Page3();
void Text14_28Page4();
void Text14_29Page1();
void Text14_29Page2();
void Text14_29Page3();
void Text14_30Page1();
void Text14_30Page2();
void Text14_30Page3();
void Text14_31Page1();
void Text14_31Page2();
void Text14_31Page3();
void Text14_31Page4();
void Text14_31Page5();
void Text14_32Page1();
void Text14_32Page2();
void Text14_32Page3();
void Text14_33Page1();
void Text14_33Page2();
void Text14_33Page3();
void Text14_33Page4();
void Text14_34Page1();
void Text14_34Page2();
void Text14_34Page3();
void Text14_34Page4();
void Text14_34Page5();
void Text14_34Page6();
void Text14_35Page1();
void Text14_35Page2();
void Text14_35Page3();
void Text14_35Page4();
void Text14_36Page1();
void Text14_36Page2();
void Text14_36Page3();
void Text14_36Page4();
void Text14_36Page5();
void Text14_36Page6();
void Text14_37Page1();
void Text14_37Page2();
