#!/usr/bin/env bash
# The end of a run in which one suite failed, as ctest's junit file records
# it: scripts/suite-times.py (the first argument) must say which assertions
# failed, also inside a child run's output, before the suites' wall times.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/run.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="run" tests="2" failures="1">
  <testcase name="view" classname="view" time="12.5" status="run">
    <system-out>[  PASSED  ] 3 tests.</system-out>
  </testcase>
  <testcase name="MainWindow.2" classname="MainWindow.2" time="114.98" status="fail">
    <failure message="Failed"/>
    <system-out>[ RUN      ] WindowTest.Table
/src/tests/ParameterDialogsTest.cpp:105: Failure
Expected: (width) &gt;= (columns), actual: 777 vs 793
[  FAILED  ] WindowTest.Table (2464 ms)
[ RUN      ] Layout.OnScreen
/src/tests/LayoutTest.cpp:126: Failure
Value of: RunOnScreen(width)
  Actual: false (at width 1600:
Note: Google Test filter = OnScreen.DISABLED_Fit
/src/tests/LayoutTest.cpp:64: Failure
Value of: MatchesReferenceScreenshot(window, reference)
  Actual: false (4000 pixels (0.29 %) differ from MainWindow1600.png)
Expected: true
Google Test trace:
/src/tests/LayoutTest.cpp:58: MainWindow1600
/src/tests/LayoutTest.cpp:40: Chinese
[  FAILED  ] OnScreen.DISABLED_Fit (4681 ms)
 1 FAILED TEST
)
Expected: true
[  FAILED  ] Layout.OnScreen (9200 ms)
[  FAILED  ] 2 tests, listed below:
[  FAILED  ] WindowTest.Table
</system-out>
  </testcase>
</testsuite>
XML
cat >"$work/expected.txt" <<'TEXT'
MainWindow.2 failed:
  /src/tests/ParameterDialogsTest.cpp:105: Failure
  Expected: (width) >= (columns), actual: 777 vs 793
  [  FAILED  ] WindowTest.Table (2464 ms)
  /src/tests/LayoutTest.cpp:126: Failure
  Value of: RunOnScreen(width)
    Actual: false (at width 1600:
  Note: Google Test filter = OnScreen.DISABLED_Fit
  /src/tests/LayoutTest.cpp:64: Failure
  Value of: MatchesReferenceScreenshot(window, reference)
    Actual: false (4000 pixels (0.29 %) differ from MainWindow1600.png)
  Expected: true
  Google Test trace:
  /src/tests/LayoutTest.cpp:58: MainWindow1600
  /src/tests/LayoutTest.cpp:40: Chinese
  [  FAILED  ] OnScreen.DISABLED_Fit (4681 ms)
  [  FAILED  ] Layout.OnScreen (9200 ms)
Suite wall times, longest first:
  MainWindow.2    115.0 s  FAILED
  view             12.5 s
Suites: 1 passed, 1 failed
TEXT
python3 "$script" "$work/run.xml" >"$work/printed.txt"
diff -u "$work/expected.txt" "$work/printed.txt"
