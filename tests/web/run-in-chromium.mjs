// Runs a GoogleTest program compiled to WebAssembly in headless Chromium, as
// ctest's emulator runs a cross-built program:
//   node run-in-chromium.mjs PROGRAM.js [ARGUMENT...]
// The program's folder is served on 127.0.0.1 with a page that loads it with
// the arguments; its standard output and error come out here, in order, and
// its exit code is this one's. PALIWEX_RUNNER_ASSETS names folders to serve
// too (the site's: the page's style sheet and fonts, which the runner's page
// links when they are there). A program that neither exits nor fails within
// the bound fails with what it printed.
import path from 'node:path';
import process from 'node:process';
import { existsSync } from 'node:fs';

import { kWaitMs, launchChromium } from './lib/browser.mjs';
import { startServer } from './lib/server.mjs';

const [programPath, ...programArguments] = process.argv.slice(2);
if (!programPath || !programPath.endsWith('.js')) {
    console.error('usage: node run-in-chromium.mjs PROGRAM.js [ARGUMENT...]');
    process.exit(2);
}
const boundMs = Number(process.env.PALIWEX_RUNNER_TIMEOUT_S || 0) * 1000 || 4 * kWaitMs;
const assets = (process.env.PALIWEX_RUNNER_ASSETS || '').split(path.delimiter).filter(Boolean);
const styleSheet = assets.some((dir) => existsSync(path.join(dir, 'paliwex.css')))
    ? '<link rel="stylesheet" href="paliwex.css">'
    : '';

const runnerPage = `<!doctype html>
<html lang="pl"><head><meta charset="utf-8"><title>${path.basename(programPath)}</title>${styleSheet}</head>
<body><script>
var Module = {
    arguments: ${JSON.stringify(programArguments)},
    print: (text) => window.paliwexOutput(1, text),
    printErr: (text) => window.paliwexOutput(2, text),
    onExit: (code) => window.paliwexExit(code, ''),
    onAbort: (what) => window.paliwexExit(134, 'aborted: ' + what),
};
window.addEventListener('error', (event) => window.paliwexExit(134, 'uncaught: ' + event.message));
</script><script src="${path.basename(programPath)}"></script></body></html>`;

const server = await startServer([path.dirname(path.resolve(programPath)), ...assets],
                                 { '/__runner.html': runnerPage });
const browser = await launchChromium();
let exitCode = 1;
try {
    const page = await browser.newPage();
    let finish;
    const finished = new Promise((resolve) => { finish = resolve; });
    await page.exposeFunction('paliwexOutput', (stream, text) => {
        (stream === 1 ? process.stdout : process.stderr).write(text + '\n');
    });
    await page.exposeFunction('paliwexExit', (code, why) => finish({ code, why }));
    page.on('pageerror', (error) => finish({ code: 134, why: 'page error: ' + error.message }));
    page.on('crash', () => finish({ code: 134, why: 'the page crashed' }));
    let timer;
    const bound = new Promise((resolve) => {
        timer = setTimeout(() => resolve({ code: 1, why: `no exit within ${boundMs / 1000} s` }), boundMs);
    });
    await page.goto(server.url + '__runner.html', { timeout: kWaitMs });
    const result = await Promise.race([finished, bound]);
    clearTimeout(timer);
    if (result.why) {
        process.stderr.write(`run-in-chromium: ${path.basename(programPath)}: ${result.why}\n`);
    }
    exitCode = result.code;
} finally {
    await browser.close();
    await server.stop();
}
process.exitCode = exitCode;
