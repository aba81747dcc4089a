#!/usr/bin/env python3
"""The rule by which scripts/windows.sh runs a failed test under Wine once more (winereruns.py)."""

import os
import re
import subprocess
import sys
import tempfile
import unittest
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import winereruns  # noqa: E402

PASSED_THEN_CRASHED = """[==========] Running 2 tests from 1 test suite.
[ RUN      ] Window.OkShowsTheResult
[       OK ] Window.OkShowsTheResult (120 ms)
[ RUN      ] Window.EscapeCloses
[       OK ] Window.EscapeCloses (80 ms)
[==========] 2 tests from 1 test suite ran. (200 ms total)
[  PASSED  ] 2 tests.
"""
A_CHECK_FAILED = """[==========] Running 2 tests from 1 test suite.
[ RUN      ] Window.OkShowsTheResult
window_test.cpp:40: Failure
Expected equality of these values:
[  FAILED  ] Window.OkShowsTheResult (120 ms)
[ RUN      ] Window.EscapeCloses
[       OK ] Window.EscapeCloses (80 ms)
[==========] 2 tests from 1 test suite ran. (200 ms total)
[  PASSED  ] 1 test.
[  FAILED  ] 1 test, listed below:
[  FAILED  ] Window.OkShowsTheResult
"""
CRASHED_BEFORE_THE_REPORT = """[==========] Running 2 tests from 1 test suite.
[ RUN      ] Window.OkShowsTheResult
[       OK ] Window.OkShowsTheResult (120 ms)
[ RUN      ] Window.EscapeCloses
"""


class EveryCheckPassed(unittest.TestCase):
    def test_table(self):
        cases = [
            ("passed, then crashed on the way out", PASSED_THEN_CRASHED, True),
            ("the same with Windows line ends", PASSED_THEN_CRASHED.replace("\n", "\r\n"), True),
            ("one test, passed", "[ RUN      ] A.B\n[       OK ] A.B (0 ms)\n[  PASSED  ] 1 test.\n",
             True),
            ("a check failed", A_CHECK_FAILED, False),
            ("crashed before the report", CRASHED_BEFORE_THE_REPORT, False),
            ("no test ran", "[==========] 0 tests from 0 test suites ran.\n[  PASSED  ] 0 tests.\n",
             False),
            ("no output", "", False),
            ("a script's failure", "installing setup.exe silently\nFAIL: no Start-menu entry\n",
             False),
            ("the summary quoted within a line", "echo [  PASSED  ] 2 tests.\n", False),
        ]
        for name, output, expected in cases:
            with self.subTest(name):
                self.assertEqual(winereruns.every_check_passed(output), expected)


def junit(cases):
    """A ctest --output-junit report of (name, status, output) cases."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<testsuite name="Linux-c++">']
    for name, status, output in cases:
        failure = '<failure message="Failed"/>' if status == "fail" else ""
        lines.append(f'<testcase name="{escape(name)}" classname="{escape(name)}" time="1" '
                     f'status="{status}">{failure}<system-out>{escape(output)}</system-out>'
                     "</testcase>")
    lines.append("</testsuite>")
    return "\n".join(lines)


class Reruns(unittest.TestCase):
    def test_only_the_tests_that_passed_every_check_run_again(self):
        report = junit([
            ("window_win32_96dpi_none", "run", PASSED_THEN_CRASHED),
            ("window_win32_192dpi_none", "fail", PASSED_THEN_CRASHED),
            ("Kernels/FactorizeTest.Small/Sse2", "fail", PASSED_THEN_CRASHED),
            ("window_win32_96dpi_openbox", "fail", A_CHECK_FAILED),
            ("installer_silent_install_and_uninstall", "fail", CRASHED_BEFORE_THE_REPORT),
        ])
        self.assertEqual(winereruns.reruns(report), (
            ["window_win32_192dpi_none", "Kernels/FactorizeTest.Small/Sse2"],
            ["window_win32_96dpi_openbox", "installer_silent_install_and_uninstall"]))

    def test_the_expression_matches_exactly_the_names(self):
        quoted = 'Cases/OkCommandTest.Appends/"12" "18" option 0'
        expression = re.compile(
            winereruns.ctest_expression(["A.B/1", "window_win32_192dpi_none", quoted]))
        for name, expected in [("A.B/1", True), ("window_win32_192dpi_none", True),
                               (quoted, True), ("AxB/1", False), ("A.B/10", False),
                               ('Cases/OkCommandTest.Appends/"12" "18" option 1', False),
                               ("window_win32_192dpi_none_x", False),
                               ("window_win32_96dpi_none", False)]:
            with self.subTest(name):
                self.assertEqual(bool(expression.search(name)), expected)


class Command(unittest.TestCase):
    def run_on(self, cases):
        with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False) as report:
            report.write(junit(cases))
        try:
            return subprocess.run([sys.executable, winereruns.__file__, report.name],
                                  capture_output=True, text=True, check=False)
        finally:
            os.unlink(report.name)

    def test_a_crash_after_the_report_is_printed_for_a_rerun(self):
        result = self.run_on([("A.B", "run", PASSED_THEN_CRASHED),
                              ("window_win32_192dpi_none", "fail", PASSED_THEN_CRASHED)])
        self.assertEqual((result.returncode, result.stdout), (0, "^(window_win32_192dpi_none)$\n"))

    def test_any_other_failure_fails_at_once(self):
        result = self.run_on([("window_win32_192dpi_none", "fail", PASSED_THEN_CRASHED),
                              ("window_win32_96dpi_none", "fail", A_CHECK_FAILED)])
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertIn("window_win32_96dpi_none", result.stderr)
        self.assertNotIn("window_win32_192dpi_none", result.stderr)

    def test_nothing_failed_nothing_to_run(self):
        result = self.run_on([("A.B", "run", PASSED_THEN_CRASHED)])
        self.assertEqual((result.returncode, result.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
