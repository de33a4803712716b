// The real site (PALIWEX_SITE, build-web/site) served on 127.0.0.1 to a
// headless Chromium, and the mixture window's controls found as a user of a
// screen reader finds them: by role and accessible name.
import { after, before } from 'node:test';
import assert from 'node:assert/strict';
import process from 'node:process';

import { kWaitMs, launchChromium, newContext } from '../lib/browser.mjs';
import { startServer } from '../lib/server.mjs';

export { kWaitMs };

// One browser and one server for a test file, each test in a fresh context
// (no cache, no service worker, no storage of an earlier test).
export function useSite() {
    const site = { browser: null, server: null };
    before(async () => {
        const dir = process.env.PALIWEX_SITE;
        assert.ok(dir, 'PALIWEX_SITE is not set: the assembled site folder');
        site.server = await startServer([dir]);
        site.browser = await launchChromium();
    });
    after(async () => {
        await site.browser?.close();
        await site.server?.stop();
    });
    return site;
}

// Opens the page and waits for the window to stand ready (its button is
// there). Messages of the page's console and its errors are kept: an
// uncaught error fails the test at closePage.
export async function openPage(site, options = {}) {
    const context = await newContext(site.browser, options);
    const page = await context.newPage();
    page.paliwexErrors = [];
    page.on('pageerror', (error) => page.paliwexErrors.push(error.message));
    await page.goto(site.server.url);
    await mixtureWindow(page).calculate.waitFor({ state: 'attached' });
    return page;
}

export async function closePage(page) {
    const errors = page.paliwexErrors;
    await page.context().close();
    assert.deepEqual(errors, [], 'errors uncaught in the page');
}

export function mixtureWindow(page) {
    const ratioGroup = page.getByRole('group', { name: 'Podaj stosunek oleju do benzyny' });
    const amountGroup = page.getByRole('group', { name: 'Podaj ilość komponentu' });
    const kindGroup = page.getByRole('group', { name: 'Wybierz rodzaj komponentu' });
    const resultGroup = page.getByRole('group', { name: 'Wynik' });
    return {
        ratio: ratioGroup.getByRole('textbox'),
        amount: amountGroup.getByRole('textbox'),
        amountLitres: amountGroup.getByRole('radio', { name: 'litrów', exact: true }),
        amountMillilitres: amountGroup.getByRole('radio', { name: 'mililitrów', exact: true }),
        petrol: kindGroup.getByRole('radio', { name: 'benzyna', exact: true }),
        oil: kindGroup.getByRole('radio', { name: 'olej', exact: true }),
        calculate: page.getByRole('button', { name: 'Oblicz' }),
        warning: page.getByRole('alert').filter({ hasText: 'Używaj tylko cyfr!' }),
        result: resultGroup.getByRole('textbox'),
        resultGroup,
        resultLitres: resultGroup.getByRole('radio', { name: 'litrów', exact: true }),
        resultMillilitres: resultGroup.getByRole('radio', { name: 'mililitrów', exact: true }),
        menu: page.getByRole('menubar'),
        quit: page.getByRole('menuitem', { name: 'Koniec' }),
        about: page.getByRole('menuitem', { name: 'O Programie' }),
    };
}

// The error display's box and the program's own ("Błąd!").
export function messageBox(page, caption) {
    return page.getByRole('alertdialog', { name: caption }).or(page.getByRole('dialog', { name: caption }));
}

export function aboutDialog(page) {
    return page.getByRole('dialog', { name: 'O Programie...' });
}

// Types into a field as a user does: a click in it, every character a key.
export async function typeInto(field, text) {
    await field.click();
    await field.press('Control+A');
    await field.press('Delete');
    await field.pressSequentially(text);
}

// The window afresh (the page loaded again), the fields typed into and the
// choices (mixtureWindow's names) clicked.
export async function fillAfresh(page, { ratio, amount, pick = [] }) {
    await page.reload();
    const w = mixtureWindow(page);
    await w.calculate.waitFor({ state: 'attached' });
    await typeInto(w.ratio, ratio);
    await typeInto(w.amount, amount);
    for (const choice of pick) {
        await w[choice].click();
    }
    return w;
}

export async function isFocused(locator) {
    return locator.evaluate((element) => element === document.activeElement);
}
