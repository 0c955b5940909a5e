// The demo program under the headless driver.
#include "platform/headless.h"

int main(int argc, char** argv) { return headless::RunDriver(argc, argv); }
