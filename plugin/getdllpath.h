#pragma once

#include <QString>

namespace kestrin {

// Absolute directory of the library file this code is linked into (forward slashes, no trailing
// separator); empty when it cannot be found.
QString getDLLPath();

} // namespace kestrin
