#!/usr/bin/env python3
"""Counts each child's Wine server requests up to its first wait for input.

usage: count_requests.py TRACE MARKS [NAMES]

TRACE is the standard error of a Wine server started with `-f -d1` (every
request and reply, one line each, after the id of the thread it is for);
MARKS is what `bench_startup.exe --requests` printed under that server: its
own process and thread ids, then the process id and name of each measured
child, in order. Ids are Wine's, in hex, as the trace writes them. With
NAMES it also prints the NAMES kinds of request whose median counts differ
most between paliwex.exe and the window by hand.

For each child it counts the request lines of the child's own threads from
its creation (the launcher's new_process reply that names it) to the moment
the launcher's WaitForInputIdle is let go: the launcher's `*wakeup*` with
the idle event signalled (the second handle of its wait) after it asked for
that child's idle event, or the wait's reply when the child was idle
already. The server is one thread, so the trace is in the order it served
the requests, and the child's request that set the idle event stands before
that wake-up.
"""

import collections
import re
import statistics
import sys

LINE = re.compile(r"^([0-9a-f]+): (.*)$")
# A request is `name( args )`, its reply `name() = STATUS { ... }`.
REQUEST = re.compile(r"^([a-z_0-9]+)\( ")
NEW_PROCESS_REPLY = re.compile(r"^new_process\(\) = 0 \{.*\bpid=([0-9a-f]+), handle=([0-9a-f]+)")
NEW_THREAD = re.compile(r"^new_thread\( process=([0-9a-f]+),")
NEW_THREAD_REPLY = re.compile(r"^new_thread\(\) = 0 \{ tid=([0-9a-f]+),")
FIRST_THREAD_REPLY = re.compile(r"^init_first_thread\(\) = 0 \{ pid=([0-9a-f]+), tid=([0-9a-f]+),")
IDLE_EVENT = re.compile(r"^get_process_idle_event\( handle=([0-9a-f]+) \)")
# The idle event is the second of the launcher's handles: index 1.
WOKEN_IDLE = re.compile(r"^\*wakeup\* signaled=1$")
IDLE_ALREADY = re.compile(r"^select\(\) = 1 ")
CURRENT_PROCESS = "ffffffff"


class Fault(Exception):
    pass


def read_marks(path):
    launcher_pid = launcher_tid = None
    children = []
    with open(path, encoding="utf-8") as marks:
        for line in marks:
            words = line.split(maxsplit=2)
            if len(words) == 3 and words[0] == "launcher":
                launcher_pid, launcher_tid = int(words[1], 16), int(words[2], 16)
            elif len(words) == 3 and words[0] == "child":
                children.append((int(words[1], 16), words[2].strip()))
    if launcher_tid is None or not children:
        raise Fault(f"{path}: no launcher line or no child in it")
    return launcher_pid, launcher_tid, children


def count(trace_path, launcher_pid, launcher_tid, children):
    """One dict per child: its requests, its threads, the others' requests."""
    process_of = {launcher_tid: launcher_pid}  # thread -> process, as now
    handles = {}  # (process, handle) -> process the handle opened by new_process names
    creating = {}  # thread -> process its new_thread is making a thread in
    results = []
    run = None  # the run being counted
    pending = list(children)

    def start_run(pid, handle):
        return {"pid": pid, "handle": handle, "asked": False, "requests": 0, "others": 0,
                "threads": set(), "names": collections.Counter()}

    with open(trace_path, encoding="utf-8", errors="replace") as trace:
        for number, text in enumerate(trace, 1):
            match = LINE.match(text.rstrip("\n"))
            if not match:
                continue
            tid, what = int(match.group(1), 16), match.group(2)
            process = process_of.get(tid)

            # A thread whose process is not known yet is not the child's: the
            # launcher's new_thread reply names the child's first thread
            # before it runs, and the child's own replies name its others.
            if (request := REQUEST.match(what)) and run is not None:
                if process == run["pid"]:
                    run["requests"] += 1
                    run["names"][request.group(1)] += 1
                    run["threads"].add(tid)
                elif process != launcher_pid:
                    run["others"] += 1

            if m := FIRST_THREAD_REPLY.match(what):
                pid = int(m.group(1), 16)
                if run is not None and pid == run["pid"] and process != pid:
                    raise Fault(f"line {number}: the child's first thread {tid:04x} ran before "
                                f"the launcher made it")
                process_of[tid] = pid
            elif m := NEW_THREAD.match(what):
                target = m.group(1)
                creating[tid] = (process if target == CURRENT_PROCESS
                                 else handles.get((process, int(target, 16))))
            elif m := NEW_THREAD_REPLY.match(what):
                # An id can be used again once its thread has gone.
                process_of[int(m.group(1), 16)] = creating.pop(tid, None)
            elif m := NEW_PROCESS_REPLY.match(what):
                pid, handle = int(m.group(1), 16), int(m.group(2), 16)
                handles[(process, handle)] = pid
                if tid == launcher_tid and pending and pending[0][0] == pid:
                    if run is not None:
                        raise Fault(f"line {number}: child {pid:04x} started before "
                                    f"child {run['pid']:04x} went idle")
                    run = start_run(pid, handle)

            if run is None or tid != launcher_tid:
                continue
            if m := IDLE_EVENT.match(what):
                run["asked"] = int(m.group(1), 16) == run["handle"]
            elif run["asked"] and (WOKEN_IDLE.match(what) or IDLE_ALREADY.match(what)):
                expected_pid, name = pending.pop(0)
                results.append({"name": name, "pid": expected_pid, "requests": run["requests"],
                                "threads": len(run["threads"]), "others": run["others"],
                                "names": run["names"]})
                run = None
    if pending:
        raise Fault(f"{trace_path}: {len(pending)} of {len(children)} children not seen going "
                    f"idle, the first {pending[0][0]:04x} ({pending[0][1]})")
    return results


def report(results, names_shown=0):
    names = list(dict.fromkeys(r["name"] for r in results))
    runs = {name: [r for r in results if r["name"] == name] for name in names}
    print(f"Wine server requests to the first wait for input, "
          f"{min(len(v) for v in runs.values())} runs each")
    print(f"  {'':10} {'median':>8} {'fewest':>8} {'most':>8} {'threads':>8} "
          f"{'others, median':>15}")
    medians = {}
    for name, rows in runs.items():
        requests = [r["requests"] for r in rows]
        medians[name] = statistics.median(requests)
        threads = sorted({r["threads"] for r in rows})
        print(f"  {name:10} {medians[name]:8.0f} {min(requests):8} {max(requests):8} "
              f"{'/'.join(map(str, threads)):>8} "
              f"{statistics.median(r['others'] for r in rows):15.0f}")
    if "paliwex" in medians and medians.get("by hand"):
        print(f"  paliwex against the window by hand: requests median "
              f"{medians['paliwex'] / medians['by hand']:.3f} x")
    if names_shown and "paliwex" in runs and "by hand" in runs:
        kinds = {kind for r in results for kind in r["names"]}

        def median_of(name, kind):
            return statistics.median(r["names"][kind] for r in runs[name])

        rows = sorted(((median_of("paliwex", kind) - median_of("by hand", kind), kind)
                       for kind in kinds), key=lambda row: (-abs(row[0]), row[1]))
        print("  the kinds of request that differ most, paliwex - by hand (medians):")
        for difference, kind in rows[:names_shown]:
            print(f"    {difference:+6.0f} {kind} ({median_of('paliwex', kind):.0f} against "
                  f"{median_of('by hand', kind):.0f})")


def main(argv):
    if len(argv) not in (3, 4) or (len(argv) == 4 and not argv[3].isdigit()):
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    try:
        report(count(argv[1], *read_marks(argv[2])), int(argv[3]) if len(argv) == 4 else 0)
    except Fault as fault:
        print(f"count_requests: {fault}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
