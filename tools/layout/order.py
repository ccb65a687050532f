#!/usr/bin/env python3
"""Names the functions that a build with TARVIL_RECORD_CALLS recorded, in the order of their first call.

    order.py PROGRAM CALLS... > cmake/first_calls.order

PROGRAM is the recording build's program and each CALLS a file that its runs appended to (offsets into PROGRAM, one a
line), the run that matters most first. A function is listed once, where it was first called; the linker lays the
optimised build's functions out in that order, and the ones never called after them.
"""

import bisect
import subprocess
import sys


def functions(program):
    """The program's functions, by address: (starts, names)."""
    listing = subprocess.run(["llvm-nm-19", "--defined-only", "--numeric-sort", program],
                             check=True, capture_output=True, text=True).stdout
    starts, names = [], []
    for line in listing.splitlines():
        parts = line.split(maxsplit=2)
        if len(parts) == 3 and parts[1] in "tTwW":
            starts.append(int(parts[0], 16))
            names.append(parts[2])
    return starts, names


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    starts, names = functions(sys.argv[1])
    seen = set()
    for path in sys.argv[2:]:
        with open(path) as calls:
            for line in calls:
                at = bisect.bisect_right(starts, int(line, 16)) - 1
                if at >= 0 and names[at] not in seen:
                    seen.add(names[at])
                    print(names[at])
    if not seen:
        sys.exit("No calls were recorded.")


if __name__ == "__main__":
    main()
