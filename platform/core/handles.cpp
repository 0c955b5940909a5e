// The handle table: every handle is one more than an index into a table
// whose entries are never reused, so a handle that was deleted stays dead.
#include <cstdint>
#include <vector>

#include "platform/internal.h"

namespace plat {
namespace {

struct Entry {
    HandleKind kind;
    void* object;
};

std::vector<Entry>& Table() {
    // Never destroyed: objects still alive at exit stay reachable.
    static auto* table = new std::vector<Entry>;
    return *table;
}

Entry* Find(HANDLE handle) {
    uintptr_t n = reinterpret_cast<uintptr_t>(handle);
    std::vector<Entry>& t = Table();
    if (n == 0 || n > t.size()) return nullptr;
    return &t[n - 1];
}

}  // namespace

HANDLE NewHandle(HandleKind kind, void* object) {
    std::vector<Entry>& t = Table();
    t.push_back(Entry{kind, object});
    return reinterpret_cast<HANDLE>(static_cast<uintptr_t>(t.size()));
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
    if (e) {
        e->kind = KindNone;
        e->object = nullptr;
    }
}

}  // namespace plat
