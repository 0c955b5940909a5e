#include "chapters/ch16/ch16_15.h"
void Illustration16_16() {}
void Text16_16Page1() {}
