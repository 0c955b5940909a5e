// Small helpers the chapter's illustrations share.
#include "chapters/ch04/ch04.h"

void PointMark(double x, double y) { MarkWith(x, y, 3, 4, 14); }
