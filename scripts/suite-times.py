#!/usr/bin/python3
"""Prints the suites' wall times of a ctest run, longest first.

    suite-times.py <junit file written by ctest --output-junit>

`make test` ends with this table so that the time each suite takes, and so
the budget of the whole run, stays in sight.  The last line counts the suites
that passed and failed.
"""
import sys
import xml.etree.ElementTree as ElementTree


def suites(junit_path):
    """(name, seconds, passed) of every test case of the run."""
    for case in ElementTree.parse(junit_path).getroot().iter("testcase"):
        failed = case.get("status") not in ("run", None) or case.find("failure") is not None
        yield case.get("name"), float(case.get("time", "0")), not failed


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        runs = sorted(suites(sys.argv[1]), key=lambda run: run[1], reverse=True)
    except (OSError, ElementTree.ParseError) as error:
        sys.exit("no suite times: %s" % error)
    width = max((len(name) for name, _, _ in runs), default=0)
    print("Suite wall times, longest first:")
    for name, seconds, passed in runs:
        print("  %-*s %8.1f s%s" % (width, name, seconds, "" if passed else "  FAILED"))
    passed = sum(1 for run in runs if run[2])
    print("Suites: %d passed, %d failed" % (passed, len(runs) - passed))


if __name__ == "__main__":
    main()
