#!/usr/bin/env python3
"""Times whole processes side by side: the engine's dump tool against fc-query on the same file.

    processbench.py DUMP_TOOL FILE [RUNS]

The dump runs three ways: printing everything as JSON, with --summary (the same queries, only their
sizes printed), and on a missing file (the start of the process and of Qt alone). Prints the median
wall time and peak resident set of each, and each dump's ratio to fc-query. These are whole fresh
processes, whose start and first touch of every page the in-process benchmark (glyphary_bench) does
not pay; its full inspection carries the speed goal (at most fc-query's whole process). The memory
goal holds here too: the summary run peaks under the file's size plus 32 MiB.
"""
import os
import statistics
import sys
import time


def run(argv, must_succeed=True):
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
    if must_succeed and os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit("%s failed with status %d" % (" ".join(argv), status))
    return elapsed, usage.ru_maxrss / 1024.0


def main():
    dump, path = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    size_mib = os.path.getsize(path) / 1048576.0
    missing = path + ".missing"
    results = {}
    for name, argv, must_succeed in (
        ("engine dump", [dump, path], True),
        ("dump summary", [dump, "--summary", path], True),
        ("dump startup", [dump, missing], False),
        ("fc-query", ["fc-query", path], True),
    ):
        run(argv, must_succeed)  # warm the page cache
        samples = [run(argv, must_succeed) for _ in range(runs)]
        results[name] = (statistics.median(s[0] for s in samples) * 1000.0, max(s[1] for s in samples))
    name = os.path.basename(path)
    for key, (ms, rss) in results.items():
        print("%-34s %-12s median %8.1f ms  peak RSS %7.1f MiB" % (name, key, ms, rss))
    fc_ms, _ = results["fc-query"]
    for key in ("engine dump", "dump summary"):
        engine_ms, _ = results[key]
        print("%-34s %-12s ratio to fc-query %.2f as whole processes" % ("", key, engine_ms / fc_ms if fc_ms else 0))
    summary_rss = results["dump summary"][1]
    goal = size_mib + 32.0
    print("%-34s dump summary peak %.1f MiB (goal < file + 32 MiB = %.1f MiB: %s)"
          % ("", summary_rss, goal, "met" if summary_rss < goal else "missed"))


if __name__ == "__main__":
    main()
