// Runs a GoogleTest program compiled to WebAssembly in headless Chromium, as
// ctest's emulator runs a cross-built program:
//   node run-in-chromium.mjs PROGRAM.js [ARGUMENT...]
// The program's folder is served on 127.0.0.1 with a page that loads it with
// the arguments; its standard output and error come out here, in order, and
// its exit code is this one's. PALIWEX_RUNNER_ASSETS names folders to serve
// too (the site's: the page's style sheet and fonts, which the runner's page
// links when they are there, and a program waits for its faces). A program that neither exits nor fails within
// the bound fails with what it printed.
//
// Trusted input for the GUI tests. Script's own events neither type into a
// field nor move the focus, so the web backend's test driver
// (src/vcl/web/testing/) asks this runner for a user's input: the page calls
// window.paliwexDrive(REQUEST) with REQUEST one JSON object, and the promise
// it gets resolves with the answer, a string, once the browser has handled
// the input (the C++ sleeps in a nested loop meanwhile, so the page's own
// handlers run). The requests, by "op":
//   "key"             {key}: page.keyboard.press(key), e.g. "Alt+KeyK",
//                     "Shift+Tab", "NumpadEnter"; answers "ok"
//   "type"            {text}: page.keyboard.type(text), each character its
//                     own key (one the layout lacks comes as text input,
//                     and so does one whose key is a command too, as a
//                     desktop's typed characters are no keys: the space,
//                     which presses a focused button, and the control
//                     characters, Enter for "\n", Tab for "\t")
//   "mouse"           {x, y, actions}: the pointer at the page's point (CSS
//                     pixels of the viewport), then each action of "move",
//                     "down1", "up1" (a click's), "down2", "up2" (a double
//                     click's second press and release) with the left button
//   "screenshot"      {x, y, width, height}: that part of the page; answers
//                     its PNG in base64
//   "clipboard-read"  answers the clipboard's text
//   "clipboard-write" {text}: puts the text on the clipboard
// Anything else is answered with a rejected promise, which the driver
// prints.
import path from 'node:path';
import process from 'node:process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';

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
<body><main id="desktop"></main><script>
var Module = {
    arguments: ${JSON.stringify(programArguments)},
    // As the site's page: the program measures its texts in the page's
    // faces, so it starts once they are loaded.
    preRun: [() => {
        addRunDependency('fonts');
        const faces = ['400 10px "Paliwex Roboto"', '700 10px "Paliwex Roboto"',
                       '400 11px "Paliwex Tahoma"'];
        Promise.all(faces.map((face) => document.fonts.load(face)))
            .catch(() => {})
            .then(() => removeRunDependency('fonts'));
    }],
    print: (text) => window.paliwexOutput(1, text),
    printErr: (text) => window.paliwexOutput(2, text),
    onExit: (code) => window.paliwexExit(code, ''),
    onAbort: (what) => window.paliwexExit(134, 'aborted: ' + what),
};
window.addEventListener('error', (event) => window.paliwexExit(134, 'uncaught: ' + event.message));
</script><script src="${path.basename(programPath)}"></script></body></html>`;

// A character whose key is a command as well, kept apart when a text is
// split by it.
const kCommandCharacter = /([\u0000-\u0020\u007f])/;

async function drive(page, request) {
    switch (request.op) {
    case 'key':
        await page.keyboard.press(request.key);
        return 'ok';
    case 'type':
        for (const piece of request.text.split(kCommandCharacter)) {
            if (piece) {
                await (kCommandCharacter.test(piece) ? page.keyboard.insertText(piece)
                                                     : page.keyboard.type(piece));
            }
        }
        return 'ok';
    case 'mouse':
        for (const action of request.actions) {
            if (action === 'move') {
                await page.mouse.move(request.x, request.y);
            } else {
                const clickCount = action.endsWith('2') ? 2 : 1;
                await (action.startsWith('down') ? page.mouse.down({ clickCount })
                                                 : page.mouse.up({ clickCount }));
            }
        }
        return 'ok';
    case 'screenshot': {
        const { x, y, width, height } = request;
        const png = await page.screenshot({ clip: { x, y, width, height }, animations: 'disabled' });
        return png.toString('base64');
    }
    case 'clipboard-read':
        return page.evaluate(() => navigator.clipboard.readText());
    case 'clipboard-write':
        await page.evaluate((text) => navigator.clipboard.writeText(text), request.text);
        return 'ok';
    }
    throw new Error(`run-in-chromium: no such request: ${JSON.stringify(request)}`);
}

const server = await startServer([path.dirname(path.resolve(programPath)), ...assets],
                                 { '/__runner.html': runnerPage });
// Text drawn without grey edges, as the desktop builds draw their faces: a
// test that reads a caption's pixels finds its strokes in one ink.
const fontConfig = path.join(mkdtempSync(path.join(os.tmpdir(), 'paliwex-runner-')), 'fonts.conf');
writeFileSync(fontConfig, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
  </match>
</fontconfig>
`);
const browser = await launchChromium({ env: { FONTCONFIG_FILE: fontConfig } });
let exitCode = 1;
try {
    const context = await browser.newContext();
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
    const page = await context.newPage();
    let finish;
    const finished = new Promise((resolve) => { finish = resolve; });
    await page.exposeFunction('paliwexOutput', (stream, text) => {
        (stream === 1 ? process.stdout : process.stderr).write(text + '\n');
    });
    await page.exposeFunction('paliwexDrive', (request) => drive(page, JSON.parse(request)));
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
    rmSync(path.dirname(fontConfig), { recursive: true, force: true });
}
process.exitCode = exitCode;
