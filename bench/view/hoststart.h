#pragma once

// The stand-in host's start, timed from outside: each run is a fresh process of this benchmark
// that loads the plugin module through ViewerHost and opens the font in a HostWindow, as
// glyphary_host does, and reports once the window has painted.

namespace hoststart {

// Runs the child part when the arguments ask for it and returns its exit code; -1 otherwise.
// Must run before the benchmark's own QApplication exists.
int runChild(int& argc, char** argv);

// Host start for DejaVu Sans and the CJK collection, against reading the font alone and an empty
// window in a fresh process.
void bench(const char* self, int runs);

} // namespace hoststart
