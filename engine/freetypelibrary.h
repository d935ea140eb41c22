#pragma once

#include <QtGlobal>

#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYSTEM_H

// A FreeType library whose allocator counts the bytes FreeType holds, so the engine can stop opening
// faces of a collection whose faces each copy a large table. Neither copied nor moved: FreeType keeps
// a pointer to the allocator record inside the object.
class FreeTypeLibrary
{
public:
    // A library with FreeType's default modules and properties, or null when FreeType fails.
    static std::unique_ptr<FreeTypeLibrary> create();
    ~FreeTypeLibrary();
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

    FT_Library handle() const { return library; }
    // What FreeType holds right now through this library's allocator.
    qint64 bytesHeld() const { return heldBytes; }

private:
    FreeTypeLibrary();

    FT_MemoryRec_ memory{};
    qint64 heldBytes = 0;
    FT_Library library = nullptr;
};
