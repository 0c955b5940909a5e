// The handle table.  A handle carries an entry's index (plus one, so that no
// handle is null) in its low 32 bits and the entry's generation above them.
// A retired entry's generation goes up and the entry is reused by a later
// object, so the table stays as large as the most objects alive at once,
// while a handle that was deleted names an older generation and stays dead.
#include <cstdint>
#include <vector>

#include "platform/internal.h"

namespace plat {
namespace {

static_assert(sizeof(uintptr_t) >= 8, "a handle holds an index and a generation of 32 bits each");

constexpr int IndexBits = 32;
constexpr uint64_t IndexMask = (uint64_t{1} << IndexBits) - 1;
// An entry whose generation reaches this is never reused: a new generation
// would wrap to one that an old handle may still name.
constexpr uint64_t LastGeneration = IndexMask;

struct Entry {
    HandleKind kind;
    void* object;
    uint64_t generation;
};

struct HandleTable {
    std::vector<Entry> entries;
    std::vector<uint32_t> free;  // indices of retired entries, the last retired last
};

HandleTable& Table() {
    // Never destroyed: objects still alive at exit stay reachable.
    static auto* table = new HandleTable;
    return *table;
}

uint64_t Number(HANDLE handle) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(handle)); }

HANDLE MakeHandle(size_t index, uint64_t generation) {
    return reinterpret_cast<HANDLE>(static_cast<uintptr_t>((generation << IndexBits) | (index + 1)));
}

// The live entry a handle names: its index in the table and its generation
// the entry's own.
Entry* Find(HANDLE handle) {
    const uint64_t n = Number(handle);
    const uint64_t index = (n & IndexMask) - 1, generation = n >> IndexBits;
    std::vector<Entry>& t = Table().entries;
    if ((n & IndexMask) == 0 || index >= t.size()) return nullptr;
    Entry& e = t[index];
    if (e.generation != generation || e.kind == KindNone) return nullptr;
    return &e;
}

}  // namespace

HANDLE NewHandle(HandleKind kind, void* object) {
    HandleTable& t = Table();
    if (!t.free.empty()) {
        const uint32_t index = t.free.back();
        t.free.pop_back();
        Entry& e = t.entries[index];
        e.kind = kind;
        e.object = object;
        return MakeHandle(index, e.generation);
    }
    if (t.entries.size() >= IndexMask) return nullptr;
    t.entries.push_back(Entry{kind, object, 0});
    return MakeHandle(t.entries.size() - 1, 0);
}

void* LookupHandle(HANDLE handle, HandleKind kind) {
    Entry* e = Find(handle);
    if (!e || e->kind != kind) return nullptr;
    return e->object;
}

HandleKind KindOf(HANDLE handle) {
    Entry* e = Find(handle);
    return e ? e->kind : KindNone;
}

void RetireHandle(HANDLE handle) {
    Entry* e = Find(handle);
    if (!e) return;
    e->kind = KindNone;
    e->object = nullptr;
    if (++e->generation < LastGeneration) {
        HandleTable& t = Table();
        t.free.push_back(static_cast<uint32_t>(e - t.entries.data()));
    }
}

size_t HandleTableSize() { return Table().entries.size(); }

int LiveHandles(HandleKind kind) {
    int live = 0;
    for (const Entry& e : Table().entries) live += e.kind == kind;
    return live;
}

}  // namespace plat
