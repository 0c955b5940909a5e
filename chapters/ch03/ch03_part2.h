// Chapter 3, items 10-15: the step functions and text pages of the polyhedra
// and surfaces cut by planes and lines (3.10 to 3.15).
#pragma once

#include "chapters/ch03/ch03.h"

// ------------------------------------------------------- step functions
void Illustration3_10();
void Illustration3_11();
void Illustration3_12();
void Illustration3_13();
void Illustration3_14();
void Illustration3_15();

// ------------------------------------------------------------ text pages
void Text3_10Page1();
void Text3_11Page1();
void Text3_12Page1();
void Text3_12Page2();
void Text3_12Page3();
void Text3_13Page1();
void Text3_14Page1();
void Text3_14Page2();
void Text3_14Page3();
