// Exercise 10.24, questions 7 and 8: how was the line of intersection
// found?  Six (question 7) or four (question 8) small drawings with their
// lines of intersection, drawing k in answer box k wherever the layout has
// put that box.
#include "chapters/ch10/illustration10_24.h"

using namespace quiz10_24;

void Quiz10_24Drawing7(int) {}
void Quiz10_24Drawing8(int) {}
