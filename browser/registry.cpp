// The registry of chapter tables.
//
// Chapters register their tables from static initialisers in their own
// translation units, which may run before this file's globals are set up, so
// every piece of registry state lives in a function-local static.  A chapter
// may register several tables (one per part); lookups merge them by item.
// Each field of an item (its card, its step function, its route) comes from
// one table only: two tables that both give it are named as a fault.
#include <algorithm>
#include <iterator>
#include <cstring>
#include <string>
#include <vector>

#include "browser/browser.h"

namespace {

constexpr int MaxTables = MaxChapterTables;
constexpr int MaxItems = MaxChapterItem + 1;  // slots 0 to MaxChapterItem, slot 0 unused
constexpr int MaxRoutes = 64;

struct Registry {
    const ChapterTable* tables[MaxTables];
    std::string names[MaxTables];  // each table as messages name it
    int tableCount;
    bool dirty;
    // Merged view, rebuilt on the first lookup after a registration.
    IllustrationEntry items[ChapterCount + 1][MaxItems];
    ChapterTable merged[ChapterCount + 1];
    bool present[ChapterCount + 1];
    const ExerciseRoute* routes[MaxRoutes];
    StepFunction routeSteps[MaxRoutes];
    int routeCount;
    // What registration could not take (see ChapterTableFaults).
    std::vector<std::string> faults;
};

Registry& TheRegistry() {
    static Registry registry{};
    return registry;
}

void Rebuild() {
    Registry& reg = TheRegistry();
    if (!reg.dirty) return;
    reg.dirty = false;
    for (int c = 0; c <= ChapterCount; ++c) {
        reg.present[c] = false;
        for (int i = 0; i < MaxItems; ++i) reg.items[c][i] = IllustrationEntry{0, nullptr, nullptr, nullptr};
    }
    reg.routeCount = 0;
    for (int t = 0; t < reg.tableCount; ++t) {
        const ChapterTable* table = reg.tables[t];
        if (table->chapter < 1 || table->chapter > ChapterCount) continue;
        reg.present[table->chapter] = true;
        for (int i = 0; i < table->count; ++i) {
            const IllustrationEntry& e = table->items[i];
            if (e.item < 1 || e.item >= MaxItems) continue;
            IllustrationEntry& slot = reg.items[table->chapter][e.item];
            // Two parts may name one item (a card in one, its step function in
            // the other): each field comes from the part that supplies it (the
            // first, where two clash: ChapterTableFaults names them).
            slot.item = e.item;
            if (e.card && !slot.card) slot.card = e.card;
            if (e.step && !slot.step) slot.step = e.step;
            if (e.route && !slot.route) slot.route = e.route;
        }
    }
    // Merged tables: the items in ascending order, without gaps.
    for (int c = 1; c <= ChapterCount; ++c) {
        IllustrationEntry* packed = reg.items[c];
        int n = 0;
        // Pack in place: entry i moves to n <= i.
        for (int i = 1; i < MaxItems; ++i)
            if (packed[i].item == i) packed[n++] = packed[i];
        for (int i = n; i < MaxItems; ++i) packed[i] = IllustrationEntry{0, nullptr, nullptr, nullptr};
        reg.merged[c] = ChapterTable{c, packed, n};
        for (int i = 0; i < n; ++i) {
            if (packed[i].route && reg.routeCount < MaxRoutes) {
                reg.routes[reg.routeCount] = packed[i].route;
                reg.routeSteps[reg.routeCount] = packed[i].step;
                ++reg.routeCount;
            }
        }
    }
    // Stable by order, so that routes of one order keep chapter order.
    int n = reg.routeCount;
    for (int i = 1; i < n; ++i) {
        for (int j = i; j > 0 && reg.routes[j - 1]->order > reg.routes[j]->order; --j) {
            std::swap(reg.routes[j - 1], reg.routes[j]);
            std::swap(reg.routeSteps[j - 1], reg.routeSteps[j]);
        }
    }
}

// A table as messages name it: its file (from the chapters' folder on) and
// name as MORLIN_CHAPTER gives them, and its chapter.
std::string TableName(const ChapterTable* table, const char* source) {
    std::string name = "chapter table";
    if (source) {
        // From the last "chapters/" of the path on, wherever the tree lies.
        const char* from = source;
        for (const char* at = source; (at = std::strstr(at, "chapters/")) != nullptr; ++at) from = at;
        name += std::string(" ") + from;
    }
    return name + " (chapter " + std::to_string(table->chapter) + ", " + std::to_string(table->count) + " items)";
}

// Two tables (or one table twice) that give an item the same field: one
// message for each field given again, naming the table that gave it first
// and the one that gives it again.
void ClashFaults(std::vector<std::string>* faults) {
    const Registry& reg = TheRegistry();
    struct Field {
        const char* what;
        bool (*given)(const IllustrationEntry&);
    };
    static const Field Fields[] = {
        {"a card", [](const IllustrationEntry& e) { return e.card != nullptr; }},
        {"a step function", [](const IllustrationEntry& e) { return e.step != nullptr; }},
        {"a route", [](const IllustrationEntry& e) { return e.route != nullptr; }},
    };
    // For each chapter, item and field, the table that gave it first.
    constexpr size_t FieldCount = std::size(Fields);
    std::vector<int> firstTable((ChapterCount + 1) * MaxItems * FieldCount, -1);
    for (int t = 0; t < reg.tableCount; ++t) {
        const ChapterTable* table = reg.tables[t];
        for (int i = 0; i < table->count; ++i) {
            const IllustrationEntry& e = table->items[i];
            if (e.item < 1 || e.item >= MaxItems) continue;
            for (size_t f = 0; f < std::size(Fields); ++f) {
                if (!Fields[f].given(e)) continue;
                int& first = firstTable[(table->chapter * MaxItems + e.item) * FieldCount + f];
                if (first < 0) {
                    first = t;
                    continue;
                }
                const std::string item = std::to_string(table->chapter) + "." + std::to_string(e.item);
                faults->push_back(first == t ? reg.names[t] + " gives item " + item + " " + Fields[f].what + " twice"
                                             : reg.names[first] + " and " + reg.names[t] + " both give item " + item +
                                                   " " + Fields[f].what);
            }
        }
    }
}

}  // namespace

void RegisterChapterTable(const ChapterTable* table, const char* source) {
    Registry& reg = TheRegistry();
    if (!table) {
        reg.faults.push_back(std::string("a null chapter table") + (source ? std::string(" from ") + source : ""));
        return;
    }
    const std::string name = TableName(table, source);
    if (reg.tableCount >= MaxTables) {
        reg.faults.push_back(name + ": the registry holds at most " + std::to_string(MaxTables) +
                             " tables; this one is left out");
        return;
    }
    if (table->chapter < 1 || table->chapter > ChapterCount) {
        reg.faults.push_back(name + ": there is no chapter " + std::to_string(table->chapter) + " (1-" +
                             std::to_string(ChapterCount) + "); the table is left out");
        return;
    }
    for (int i = 0; i < table->count; ++i) {
        const int item = table->items[i].item;
        if (item < 1 || item >= MaxItems)
            reg.faults.push_back(name + ": item " + std::to_string(item) + " is outside 1-" +
                                 std::to_string(MaxChapterItem) + "; it is left out");
    }
    reg.names[reg.tableCount] = name;
    reg.tables[reg.tableCount++] = table;
    reg.dirty = true;
}

std::vector<std::string> ChapterTableFaults() {
    // Clashes are found once every table is in: the registrations of other
    // translation units may come in any order.
    std::vector<std::string> faults = TheRegistry().faults;
    ClashFaults(&faults);
    return faults;
}

const ChapterTable* FindChapterTable(int chapter) {
    if (chapter < 1 || chapter > ChapterCount) return nullptr;
    Rebuild();
    Registry& reg = TheRegistry();
    return reg.present[chapter] ? &reg.merged[chapter] : nullptr;
}

const IllustrationEntry* FindIllustration(int chapter, int item) {
    const ChapterTable* table = FindChapterTable(chapter);
    if (!table) return nullptr;
    for (int i = 0; i < table->count; ++i)
        if (table->items[i].item == item) return &table->items[i];
    return nullptr;
}

int ExerciseRouteCount() {
    Rebuild();
    return TheRegistry().routeCount;
}

const ExerciseRoute* ExerciseRouteAt(int index) {
    Rebuild();
    Registry& reg = TheRegistry();
    return index >= 0 && index < reg.routeCount ? reg.routes[index] : nullptr;
}

StepFunction RouteStepFunction(const ExerciseRoute* route) {
    Rebuild();
    Registry& reg = TheRegistry();
    for (int i = 0; i < reg.routeCount; ++i)
        if (reg.routes[i] == route) return reg.routeSteps[i];
    return nullptr;
}

int ChapterItems(int chapter) {
    const ChapterTable* table = FindChapterTable(chapter);
    // The merged table holds the items in ascending order.
    return table && table->count > 0 ? table->items[table->count - 1].item : 0;
}

int MaxScroll(int chapter) {
    // Three rows fill the window; every further row of three cards scrolls
    // ten units.  Chapter 14's grid ends a row short: its last row (14.112 to
    // 14.114, problems left unfinished) is never shown.
    const int rows = (ChapterItems(chapter) + 2) / 3;
    const int shortRows = chapter == 14 ? 1 : 0;
    return 10 * std::max(0, rows - 3 - shortRows);
}

void ClearExerciseModes() {
    int n = ExerciseRouteCount();
    for (int i = 0; i < n; ++i) {
        const ExerciseRoute* route = ExerciseRouteAt(i);
        if (route->flag) *route->flag = 0;
    }
}
