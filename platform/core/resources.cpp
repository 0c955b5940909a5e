// Lookup of the menu, dialog and bitmap templates a program registered.
#include <cstdlib>
#include <cstring>

#include "platform/resource.h"

namespace {

const ResourceTable* g_table = nullptr;

// A resource name is a string, a number given as MAKEINTRESOURCEA(n), or a
// string "#n".  Returns the number, or -1 for a plain string name.
long NameNumber(LPCSTR name) {
    if (IS_INTRESOURCE(name)) return static_cast<long>(reinterpret_cast<uintptr_t>(name));
    if (name[0] == '#') {
        char* end = nullptr;
        long n = std::strtol(name + 1, &end, 10);
        if (end && *end == 0 && end != name + 1) return n;
    }
    return -1;
}

}  // namespace

void RegisterResources(const ResourceTable* table) { g_table = table; }

const MenuTemplate* FindMenuTemplate(LPCSTR name) {
    if (!g_table || !name) return nullptr;
    long number = NameNumber(name);
    for (int i = 0; i < g_table->menuCount; ++i) {
        const MenuTemplate& m = g_table->menus[i];
        if (!m.name) continue;
        if (number >= 0) {
            char* end = nullptr;
            long n = std::strtol(m.name, &end, 10);
            if (end != m.name && *end == 0 && n == number) return &m;
        } else if (std::strcmp(m.name, name) == 0) {
            return &m;
        }
    }
    return nullptr;
}

const DialogTemplate* FindDialogTemplate(LPCSTR name) {
    if (!g_table || !name) return nullptr;
    long number = NameNumber(name);
    if (number < 0) {
        char* end = nullptr;
        number = std::strtol(name, &end, 10);
        if (end == name || *end != 0) return nullptr;
    }
    for (int i = 0; i < g_table->dialogCount; ++i)
        if (g_table->dialogs[i].number == number) return &g_table->dialogs[i];
    return nullptr;
}

const BitmapResource* FindBitmapResource(int number) {
    if (!g_table) return nullptr;
    for (int i = 0; i < g_table->bitmapCount; ++i)
        if (g_table->bitmaps[i].number == number) return &g_table->bitmaps[i];
    return nullptr;
}
