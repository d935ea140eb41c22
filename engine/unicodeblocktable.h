#pragma once

#include "engine/unicodeblocks.h"

namespace unicode_blocks {

// The rows of Blocks.txt of Unicode 16.0, ascending; unicodeblocktable.cpp is generated.
constexpr int kBlockCount = 338;
extern const UnicodeBlockEntry kBlocks[kBlockCount];

} // namespace unicode_blocks
