// Exercise 10.24, questions 3 and 4: which pairs of surfaces meet in plane
// curves?  Four small drawings in two views on each page, drawing k in
// answer box k wherever the layout has put that box.
#include "chapters/ch10/illustration10_24.h"

using namespace quiz10_24;

void Quiz10_24Drawing3(int) {}
void Quiz10_24Drawing4(int) {}
