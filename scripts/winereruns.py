#!/usr/bin/env python3
"""Which failed tests of a ctest run under Wine may run once more.

Wine now and then crashes a test process on its way out after every check has passed: the
test's exit status is a crash, while GoogleTest's report in its output says that all its tests
passed. Such a test may run once more; every other failure is a fault and fails the run at once.

Usage: winereruns.py JUNIT.xml   (ctest --output-junit's report)
Prints a ctest -R expression that matches exactly the tests to run again, or nothing when no test
failed; exits 1, naming each, when a test failed otherwise.
"""

import re
import sys
import xml.etree.ElementTree as ElementTree

# GoogleTest's summary: the count of tests that passed, and a line for each that failed.
PASSED_SUMMARY = re.compile(r"^\[  PASSED  \] [1-9][0-9]* tests?\.$", re.MULTILINE)
FAILED_LINE = re.compile(r"^\[  FAILED  \]", re.MULTILINE)


def every_check_passed(output):
    """True when the output holds GoogleTest's report that all of at least one test passed."""
    output = output.replace("\r", "")
    return bool(PASSED_SUMMARY.search(output)) and not FAILED_LINE.search(output)


def failed_tests(junit_text):
    """The (name, output) of each test that failed, in the report's order."""
    failed = []
    for case in ElementTree.fromstring(junit_text).iter("testcase"):
        if case.get("status") == "fail" or case.find("failure") is not None:
            failed.append((case.get("name"), case.findtext("system-out") or ""))
    return failed


def reruns(junit_text):
    """The names of the failed tests that may run again, and those that may not."""
    accepted, rejected = [], []
    for name, output in failed_tests(junit_text):
        (accepted if every_check_passed(output) else rejected).append(name)
    return accepted, rejected


def ctest_expression(names):
    """A ctest -R expression that matches these names and no other."""
    return "^(" + "|".join(re.escape(name) for name in names) + ")$"


def main(arguments):
    if len(arguments) != 2:
        print("usage: winereruns.py JUNIT.xml", file=sys.stderr)
        return 2
    with open(arguments[1], encoding="utf-8") as report:
        accepted, rejected = reruns(report.read())
    for name in rejected:
        print(f"{name}: failed, and its report does not say that every check passed",
              file=sys.stderr)
    if rejected:
        return 1
    if accepted:
        print(ctest_expression(accepted))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
