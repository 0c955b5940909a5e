// Chapter 12, illustrations 12.2, 12.3, 12.5-12.8, 12.11 and 12.14: their
// step functions and text pages.
#pragma once

#include "chapters/ch12/ch12.h"

// ------------------------------------------------------- step functions
void Illustration12_2();
void Illustration12_3();
void Illustration12_5();
void Illustration12_6();
void Illustration12_7();
void Illustration12_8();
void Illustration12_11();
void Illustration12_14();

// ------------------------------------------------------------ text pages
void Text12_2Page1();
void Text12_2Page2();
void Text12_2Page3();
void Text12_3Page1();
void Text12_3Page2();
void Text12_3Page3();
void Text12_5Page1();
void Text12_6Page1();
void Text12_7Page1();
void Text12_7Page2();
void Text12_8Page1();
void Text12_11Page1();
void Text12_14Page1();
