// The Chromium runner as ctest uses it: each case runs the probe program
// through run-in-chromium.mjs and checks the exit code and what came out.
//   node runner.test.mjs PROBE.js
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import path from 'node:path';
import process from 'node:process';
import { fileURLToPath } from 'node:url';

const runner = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'run-in-chromium.mjs');
const probe = process.argv[2];

function run(args, env = {}) {
    return new Promise((resolve) => {
        execFile(process.execPath, [runner, probe, ...args],
                 { env: { ...process.env, ...env }, timeout: 10 * 60 * 1000 },
                 (error, stdout, stderr) => resolve({ code: error ? error.code : 0, stdout, stderr }));
    });
}

const cases = [
    {
        name: 'a passing case exits 0 with both streams passed through',
        args: ['--gtest_filter=RunnerProbe.Passes'],
        code: 0,
        stdout: [/probe: to standard output/, /\[  PASSED  \] 1 test/],
        stderr: [/probe: to standard error/],
    },
    {
        name: 'a failing case exits 1 and says which',
        args: ['--gtest_filter=RunnerProbe.Fails'],
        code: 1,
        stdout: [/\[  FAILED  \] RunnerProbe\.Fails/],
    },
    {
        name: 'an abort fails the run',
        args: ['--gtest_filter=RunnerProbe.Aborts'],
        code: 134,
        stderr: [/aborted/],
    },
    {
        name: 'the list that test discovery reads comes out whole',
        args: ['--gtest_list_tests'],
        code: 0,
        stdout: [/RunnerProbe\.\n  Passes\n  Fails\n  Aborts\n/],
    },
    {
        name: 'a program that never exits fails at the bound with what it printed',
        args: ['--gtest_filter=RunnerProbe.Passes', '--stay'],
        env: { PALIWEX_RUNNER_TIMEOUT_S: '20' },
        code: 1,
        stderr: [/no exit within 20 s/],
    },
];

for (const c of cases) {
    test(c.name, async () => {
        const result = await run(c.args, c.env);
        const seen = `stdout:\n${result.stdout}\nstderr:\n${result.stderr}`;
        assert.equal(result.code, c.code, seen);
        for (const pattern of c.stdout || []) {
            assert.match(result.stdout, pattern, seen);
        }
        for (const pattern of c.stderr || []) {
            assert.match(result.stderr, pattern, seen);
        }
    });
}
