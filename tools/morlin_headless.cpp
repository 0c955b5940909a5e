// morlin-headless: Morlin without a window system, driven by a script.
// Besides the generic commands it knows `open C.I` (see morlin_driver.cpp).
#include "tools/morlin_driver.h"

int main(int argc, char** argv) {
    morlin_driver::InstallHooks();
    return headless::RunDriver(argc, argv);
}
