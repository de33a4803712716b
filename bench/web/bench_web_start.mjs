// The page's start against a hand-written static page of the same window
// (static/index.html, no WebAssembly), in the same run, in turns:
//   node bench_web_start.mjs [RUNS]   (PALIWEX_SITE: the site's folder;
//                                      PALIWEX_NODE_MODULES: playwright-core's)
// Each run is a fresh browser context (no cache, no service worker) on a
// server on 127.0.0.1 that gzips what it sends. Measured: navigation start
// to the frame after the whole window is there (every text of it rendered,
// its faces loaded), and the bytes sent until then, gzipped.
import path from 'node:path';
import process from 'node:process';
import { fileURLToPath } from 'node:url';

import { launchChromium, newContext } from '../../tests/web/lib/browser.mjs';
import { startServer } from '../../tests/web/lib/server.mjs';

const runs = Number(process.argv[2] || 15);
const site = process.env.PALIWEX_SITE;
if (!site) {
    console.error('PALIWEX_SITE is not set: the assembled site (build-web/site)');
    process.exit(2);
}
const here = path.dirname(fileURLToPath(import.meta.url));

// Runs in the page from its first script on: each frame looks whether the
// window is complete; the next frame's callback comes once that one was
// painted, and its time is the figure.
function watchForWindow() {
    const texts = ['Koniec', 'O Programie', 'Podaj stosunek oleju do benzyny', 'Podaj ilość komponentu',
                   'litrów', 'mililitrów', 'Wybierz rodzaj komponentu', 'benzyna', 'olej', 'Oblicz',
                   'Wynik', 'Do sporządzenia mieszanki o poda-', 'nym stosunku potrzebujesz jeszcze:'];
    // The window's three faces (Tahoma, Roboto and Roboto Bold) loaded:
    // the fonts' status alone is "loaded" too before any face was asked for,
    // when a text is there but drawn in no face yet.
    const facesLoaded = () => {
        const faces = [...document.fonts];
        return faces.filter((f) => f.status === 'loaded').length >= 3 && !faces.some((f) => f.status === 'loading');
    };
    const complete = () => document.body && facesLoaded() && texts.every((t) => document.body.innerText.includes(t));
    const frame = () => {
        if (complete()) {
            requestAnimationFrame(() => { window.paliwexPainted = performance.now(); });
        } else {
            requestAnimationFrame(frame);
        }
    };
    requestAnimationFrame(frame);
}

async function measure(browser, server) {
    const context = await newContext(browser, { viewport: { width: 1280, height: 1024 } });
    await context.addInitScript(watchForWindow);
    const page = await context.newPage();
    server.resetCounts();
    await page.goto(server.url);
    await page.waitForFunction(() => window.paliwexPainted !== undefined, null, { polling: 50 });
    const ms = await page.evaluate(() => window.paliwexPainted);
    const result = { ms, bytes: server.bytesSent(), requests: server.requests.length };
    await context.close();
    return result;
}

const median = (values) => {
    const v = [...values].sort((a, b) => a - b);
    return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
};

const pages = {
    paliwex: await startServer([site]),
    baseline: await startServer([path.join(here, 'static'), site]),
};
const browser = await launchChromium();
const results = { paliwex: [], baseline: [] };
// One of each unmeasured first (the browser's own start), then in turns.
for (const name of Object.keys(pages)) {
    await measure(browser, pages[name]);
}
for (let i = 0; i < runs; ++i) {
    for (const name of i % 2 ? ['baseline', 'paliwex'] : ['paliwex', 'baseline']) {
        results[name].push(await measure(browser, pages[name]));
    }
}
await browser.close();
for (const server of Object.values(pages)) {
    await server.stop();
}

const row = (name) => {
    const r = results[name];
    return { median: median(r.map((x) => x.ms)), fastest: Math.min(...r.map((x) => x.ms)),
             bytes: r[0].bytes, requests: r[0].requests };
};
const p = row('paliwex');
const b = row('baseline');
console.log(`web start: navigation to the whole window painted, ${runs} runs each, in turns`);
console.log('page      median ms  fastest ms  bytes gzipped  requests');
for (const [name, r] of [['paliwex', p], ['baseline', b]]) {
    console.log(`${name.padEnd(9)} ${r.median.toFixed(1).padStart(9)}  ${r.fastest.toFixed(1).padStart(10)}` +
                `  ${String(r.bytes).padStart(13)}  ${String(r.requests).padStart(8)}`);
}
console.log(`ratio     ${(p.median / b.median).toFixed(2).padStart(9)}  ${(p.fastest / b.fastest).toFixed(2).padStart(10)}` +
            `  ${(p.bytes / b.bytes).toFixed(2).padStart(13)}`);
