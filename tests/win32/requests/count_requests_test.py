#!/usr/bin/env python3
"""The start-up benchmark's request count on small traces written as Wine's
server writes them: each case shows what the count must take in or leave
out, and the counts it must give."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "bench" / "win32"))
import count_requests  # noqa: E402

# The launcher (process 0020, thread 0024) starts child 0130 (first thread
# 0134) through handle 0098 and waits for it to go idle.
START = """\
0024: new_process( token=0000, debug=0000, flags=00000004, info_size=492 )
0024: new_process() = 0 { info=0094, pid=0130, handle=0098 }
0024: new_thread( process=0098, access=001fffff, flags=00000001, request_fd=-1, objattr={} )
0024: new_thread() = 0 { tid=0134, handle=009c }
0134: init_first_thread( unix_pid=8707, unix_tid=8707, debug_level=0, reply_fd=7, wait_fd=9 )
0134: init_first_thread() = 0 { pid=0130, tid=0134, server_start=1dd8e80a9f033e4 (-0.0011160) }
0024: get_process_idle_event( handle=0098 )
0024: get_process_idle_event() = 0 { event=0068 }
0024: select( flags=2, cookie=0031f0cc, timeout=+19.9999293, size=16, data={WAIT,handles={0098,0068,0060}} )
0024: select() = PENDING { call={APC_NONE}, apc_handle=0000, signaled=0, contexts={} }
"""
CHILD_REQUEST = """\
0134: get_key_value( hkey=0004, name=L"ShowDotFiles" )
0134: get_key_value() = OBJECT_NAME_NOT_FOUND { type=-1, total=0, data={} }
"""
IDLE = "0024: *wakeup* signaled=1\n"
MARKS = "launcher 0020 0024\nchild 0130 paliwex\n"

# (what the case shows, the trace, the marks, per child: (requests, threads,
# other processes' requests))
CASES = [
    ("the child's requests from its first, not their replies nor what follows its idle",
     START + CHILD_REQUEST * 3 + IDLE + CHILD_REQUEST, MARKS, [(4, 1, 0)]),
    ("the launcher's own requests are no one's; another process's, known or not, the others'",
     START + "0050: get_message( flags=1cff0001 )\n0050: get_message() = PENDING { win=0 }\n"
     "0024: close_handle( handle=0090 )\n" + CHILD_REQUEST + IDLE, MARKS, [(2, 1, 1)]),
    ("a thread the child makes is the child's, and one it makes in another process is not",
     START + "0134: new_thread( process=ffffffff, access=001fffff, flags=00000001 )\n"
     "0134: new_thread() = 0 { tid=0138, handle=00a4 }\n"
     "0138: init_thread( unix_tid=8725, reply_fd=12, wait_fd=14 )\n"
     "0138: init_thread() = 0 { suspend=0 }\n"
     "0134: new_process( token=0000, flags=00000000 )\n"
     "0134: new_process() = 0 { info=00d0, pid=0140, handle=00d4 }\n"
     "0134: new_thread( process=00d4, access=001fffff, flags=00000001 )\n"
     "0134: new_thread() = 0 { tid=0144, handle=00d8 }\n"
     "0144: init_first_thread( unix_pid=9000, unix_tid=9000 )\n"
     "0144: init_first_thread() = 0 { pid=0140, tid=0144, server_start=1 }\n" + IDLE,
     MARKS, [(5, 2, 1)]),
    ("a wake-up for a message is not the idle one",
     START + "0024: *wakeup* signaled=2\n" + CHILD_REQUEST +
     "0024: select( flags=2, data={WAIT,handles={0098,0068,0060}} )\n"
     "0024: select() = PENDING { signaled=0 }\n" + CHILD_REQUEST + IDLE,
     MARKS, [(3, 1, 0)]),
    ("a child already idle when the launcher waits",
     START.replace("select() = PENDING {", "select() = 1 {"), MARKS, [(1, 1, 0)]),
    ("a thread id used again by another process counts for that one",
     "0050: init_first_thread() = 0 { pid=004c, tid=0050, server_start=1 }\n" + START + CHILD_REQUEST + IDLE + "0134: *killed* exit_code=0\n" +
     START.replace("0130", "0150").replace("0134", "0154").replace("0098", "00a0") +
     "0050: new_thread( process=ffffffff, access=001fffff, flags=00000001 )\n"
     "0050: new_thread() = 0 { tid=0134, handle=00a4 }\n"
     "0134: get_key_value( hkey=0004, name=L\"x\" )\n" + IDLE,
     MARKS + "child 0150 by hand\n", [(2, 1, 0), (1, 1, 2)]),
]


def count(trace, marks):
    with tempfile.TemporaryDirectory() as folder:
        trace_path, marks_path = Path(folder, "trace.txt"), Path(folder, "marks.txt")
        trace_path.write_text(trace)
        marks_path.write_text(marks)
        return count_requests.count(str(trace_path), *count_requests.read_marks(str(marks_path)))


class CountRequests(unittest.TestCase):
    def test_cases(self):
        for what, trace, marks, expected in CASES:
            with self.subTest(what):
                got = [(r["requests"], r["threads"], r["others"]) for r in count(trace, marks)]
                self.assertEqual(got, expected)

    def test_a_child_never_idle_is_a_fault(self):
        with self.assertRaisesRegex(count_requests.Fault, "not seen going idle.*0130"):
            count(START + CHILD_REQUEST, MARKS)


if __name__ == "__main__":
    unittest.main()
