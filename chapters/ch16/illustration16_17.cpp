#include "chapters/ch16/ch16_15.h"
void Illustration16_17() {}
void Text16_17Page1() {}
