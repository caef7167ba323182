#!/usr/bin/python3
"""Prints the suites' wall times of a ctest run, longest first.

    suite-times.py <junit file written by ctest --output-junit>

`make test` ends with this table so that the time each suite takes, and so
the budget of the whole run, stays in sight.  Before it come the failures of
the suites that failed, a few lines each (the full output of a failed suite
stands further up, where a long log may be cut): the end of a run says why it
failed.  The last line counts the suites that passed and failed.
"""
import sys
import xml.etree.ElementTree as ElementTree


FAILURE_LINES = 8


def suites(junit_path):
    """(name, seconds, passed, output) of every test case of the run."""
    for case in ElementTree.parse(junit_path).getroot().iter("testcase"):
        failed = case.get("status") not in ("run", None) or case.find("failure") is not None
        output = case.find("system-out")
        yield (case.get("name"), float(case.get("time", "0")), not failed,
               output.text if output is not None and output.text else "")


def failures(output):
    """The lines of a suite's output that say what failed: each assertion's
    place with its first lines, and the end line of each failed case."""
    lines = output.splitlines()
    index = 0
    while index < len(lines):
        line = lines[index]
        index += 1
        if line.endswith(": Failure"):
            block = [line]
            while index < len(lines) and len(block) < FAILURE_LINES \
                    and not lines[index].startswith("[") and not lines[index].endswith(": Failure"):
                block.append(lines[index])
                index += 1
            yield from block
        elif line.startswith("[  FAILED  ]") and line.endswith(" ms)"):
            yield line


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        runs = sorted(suites(sys.argv[1]), key=lambda run: run[1], reverse=True)
    except (OSError, ElementTree.ParseError) as error:
        sys.exit("no suite times: %s" % error)
    for name, _, passed, output in runs:
        if not passed:
            print("%s failed:" % name)
            for line in failures(output):
                print("  " + line[:300])
    width = max((len(run[0]) for run in runs), default=0)
    print("Suite wall times, longest first:")
    for name, seconds, passed, _ in runs:
        print("  %-*s %8.1f s%s" % (width, name, seconds, "" if passed else "  FAILED"))
    passed = sum(1 for run in runs if run[2])
    print("Suites: %d passed, %d failed" % (passed, len(runs) - passed))


if __name__ == "__main__":
    main()
