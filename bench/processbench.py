#!/usr/bin/env python3
"""Times whole processes side by side: the engine's dump tool against fc-query on the same file.

    processbench.py DUMP_TOOL FILE [RUNS]

The dump runs twice: printing everything as JSON, and with --summary (the same queries, only their
sizes printed). Prints the median wall time and peak resident set of each and the ratios (goal: the engine's full
inspection takes at most half of fc-query's time, and its peak memory stays under the file's size
plus 32 MiB).
"""
import os
import statistics
import sys
import time


def run(argv):
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, 1)
        os.dup2(devnull, 2)
        try:
            os.execvp(argv[0], argv)
        finally:
            os._exit(127)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit("%s failed with status %d" % (" ".join(argv), status))
    return elapsed, usage.ru_maxrss / 1024.0


def main():
    dump, path = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    size_mib = os.path.getsize(path) / 1048576.0
    results = {}
    for name, argv in (
        ("engine dump", [dump, path]),
        ("dump summary", [dump, "--summary", path]),
        ("fc-query", ["fc-query", path]),
    ):
        run(argv)  # warm the page cache
        samples = [run(argv) for _ in range(runs)]
        results[name] = (statistics.median(s[0] for s in samples) * 1000.0, max(s[1] for s in samples))
    name = os.path.basename(path)
    for key, (ms, rss) in results.items():
        print("%-34s %-12s median %8.1f ms  peak RSS %7.1f MiB" % (name, key, ms, rss))
    fc_ms, _ = results["fc-query"]
    for key in ("engine dump", "dump summary"):
        engine_ms, engine_rss = results[key]
        ratio = engine_ms / fc_ms if fc_ms else float("inf")
        print("%-34s %-12s ratio to fc-query %.2f (goal <= 0.50: %s); peak %.1f MiB, goal < %.1f MiB (%s)"
              % ("", key, ratio, "met" if ratio <= 0.5 else "missed", engine_rss, size_mib + 32.0,
                 "met" if engine_rss < size_mib + 32.0 else "missed"))


if __name__ == "__main__":
    main()
