// The About dialog and its link on the real page: opened from the menu by
// the pointer and by its access key, closed by its OK button and by Enter;
// the link opens the maker's address in a new tab, and nothing else.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import process from 'node:process';

import { aboutDialog, closePage, isFocused, mixtureWindow, openPage, useSite } from './site.mjs';

const site = useSite();
const address = process.env.PALIWEX_MAKER_ADDRESS || 'paliwex.github.io';

const openings = [
    { name: 'a click on its menu item', open: (page) => mixtureWindow(page).about.click() },
    { name: 'Alt+O', open: (page) => page.keyboard.press('Alt+o') },
];
const closings = [
    { name: 'its OK button', close: (dialog) => dialog.getByRole('button', { name: 'OK' }).click() },
    { name: 'Enter (its default button)', close: (dialog) => dialog.page().keyboard.press('Enter') },
];

for (const opening of openings) {
    for (const closing of closings) {
        test(`the About dialog opened by ${opening.name}, closed by ${closing.name}`, async () => {
            const page = await openPage(site);
            const w = mixtureWindow(page);
            await w.ratio.click();
            await opening.open(page);
            const dialog = aboutDialog(page);
            await dialog.waitFor();
            for (const text of ['Paliwex v1.0', 'Po najnowszą wersję zajrzyj na',
                                'Program wspomagający dobranie odpowiedniej ilości składników']) {
                assert.equal(await dialog.getByText(text).count(), 1, text);
            }
            assert.equal(await dialog.getByRole('link', { name: `http://${address}` }).count(), 1);
            await closing.close(dialog);
            await dialog.waitFor({ state: 'detached' });
            // Back in the window, where the user was.
            assert.equal(await isFocused(w.ratio), true, 'the focus is back in the ratio field');
            await closePage(page);
        });
    }
}

test('the link opens its exact address in a new tab, with no opener, and nothing else', async () => {
    const page = await openPage(site);
    const context = page.context();
    // Every request that leaves the test's server is recorded and answered
    // here: nothing goes out.
    const outside = [];
    await context.route((url) => !url.href.startsWith(site.server.url), (route) => {
        outside.push(route.request().url());
        return route.fulfill({ status: 200, contentType: 'text/html', body: '<title>maker</title>' });
    });
    await mixtureWindow(page).about.click();
    const dialog = aboutDialog(page);
    const link = dialog.getByRole('link', { name: `http://${address}` });
    const [tab] = await Promise.all([context.waitForEvent('page'), link.click()]);
    await tab.waitForLoadState('load');
    assert.equal(tab.url(), `http://${address}/`);
    assert.equal(await tab.evaluate(() => window.opener), null, 'opened with noopener');
    assert.deepEqual(outside, [`http://${address}/`]);
    assert.equal(context.pages().length, 2, 'one new tab');
    // The dialog stays open and unchanged.
    assert.equal(await dialog.isVisible(), true);
    await closePage(page);
});
