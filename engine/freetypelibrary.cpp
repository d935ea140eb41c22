/*
 * Gives FreeType a malloc-based allocator that keeps a running total of the bytes requested.
 * create() points the allocator record's user field at the object's counter, and the callbacks
 * reach the counter through it. The size stored with each block lets a free or a resize correct
 * the total.
 */
#include "engine/freetypelibrary.h"

#include <cstddef>
#include <cstdlib>

#include FT_MODULE_H

namespace {

// A header in front of each block keeps its size, since FreeType frees without giving one.
constexpr size_t kBlockHeader = alignof(std::max_align_t);

qint64& heldBytesOf(FT_Memory memory)
{
    return *static_cast<qint64*>(memory->user);
}

void* countedAlloc(FT_Memory memory, long size)
{
    if (size <= 0)
        return nullptr;
    // The header is as long as the strictest alignment, so the address handed out stays as aligned
    // as malloc's own.
    void* raw = std::malloc(size_t(size) + kBlockHeader);
    if (!raw)
        return nullptr;
    *static_cast<size_t*>(raw) = size_t(size);
    heldBytesOf(memory) += size;
    return static_cast<char*>(raw) + kBlockHeader;
}

void countedFree(FT_Memory memory, void* block)
{
    if (!block)
        return;
    char* raw = static_cast<char*>(block) - kBlockHeader;
    heldBytesOf(memory) -= qint64(*reinterpret_cast<size_t*>(raw));
    std::free(raw);
}

void* countedRealloc(FT_Memory memory, long, long newSize, void* block)
{
    if (!block)
        return countedAlloc(memory, newSize);
    if (newSize <= 0)
        return nullptr;
    char* raw = static_cast<char*>(block) - kBlockHeader;
    const qint64 oldSize = qint64(*reinterpret_cast<size_t*>(raw));
    void* moved = std::realloc(raw, size_t(newSize) + kBlockHeader);
    // A failed realloc leaves the old block alive, so its header and the total must stay
    // untouched.
    if (!moved)
        return nullptr;
    *static_cast<size_t*>(moved) = size_t(newSize);
    // Growing a block from 100 to 250 bytes adds 150; shrinking adds a negative difference.
    heldBytesOf(memory) += newSize - oldSize;
    return static_cast<char*>(moved) + kBlockHeader;
}

} // namespace

FreeTypeLibrary::FreeTypeLibrary() = default;

std::unique_ptr<FreeTypeLibrary> FreeTypeLibrary::create()
{
    std::unique_ptr<FreeTypeLibrary> created(new FreeTypeLibrary);
    // What FT_Init_FreeType does, with the counting allocator.
    created->memory.user = &created->heldBytes;
    created->memory.alloc = countedAlloc;
    created->memory.free = countedFree;
    created->memory.realloc = countedRealloc;
    FT_Library library = nullptr;
    if (FT_New_Library(&created->memory, &library) != 0 || !library)
        return nullptr;
    FT_Add_Default_Modules(library);
    FT_Set_Default_Properties(library);
    created->library = library;
    return created;
}

// Members outlive the destructor body, so the allocator record and the counter still work while
// FreeType releases its blocks.
FreeTypeLibrary::~FreeTypeLibrary()
{
    // FT_Done_FreeType would also try to free the allocator record, which this object owns.
    if (library)
        FT_Done_Library(library);
}
