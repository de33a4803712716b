// The offline web app: after one visit the service worker holds every
// file of the site, so a reload with the network off (the server stopped
// and the browser offline) shows the same working window.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import process from 'node:process';

import { closePage, mixtureWindow, openPage, typeInto, useSite } from './site.mjs';

const site = useSite();

test('a reload with the network off opens the whole window from the cache', async () => {
    const page = await openPage(site);
    // The worker installed (its cache filled) and in control of the page.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    // Every file the worker lists is in its cache.
    const listed = (await readFile(path.join(process.env.PALIWEX_SITE, 'sw.js'), 'utf8'))
        .match(/const FILES = \[([^\]]*)\]/)[1].match(/'[^']*'/g).map((s) => s.slice(1, -1));
    const cached = await page.evaluate(async () => {
        const names = await caches.keys();
        const cache = await caches.open(names.find((n) => n.startsWith('paliwex-')));
        return (await cache.keys()).map((r) => new URL(r.url).pathname);
    });
    assert.deepEqual(cached.sort(), listed.map((f) => '/' + f.replace(/^\.\//, '')).sort());

    await site.server.stop();
    await page.context().setOffline(true);
    await page.reload();
    const w = mixtureWindow(page);
    await w.calculate.waitFor({ state: 'attached' });
    const fonts = await page.evaluate(async () => {
        await document.fonts.ready;
        return [...document.fonts].map((f) => `${f.family} ${f.weight}: ${f.status}`);
    });
    assert.ok(fonts.length > 0 && fonts.every((f) => !f.endsWith(': error')), fonts.join('\n'));
    await typeInto(w.ratio, '50');
    await typeInto(w.amount, '5');
    await w.calculate.click();
    await w.resultGroup.getByText('oleju.', { exact: true }).waitFor();
    assert.equal(await w.result.inputValue(), '0,1');
    site.server = null;
    await closePage(page);
});
