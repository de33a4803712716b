// A phone's screen (360 x 740, touch) and a desktop's: the window fills the
// narrow width, scaled, and stands at its designed size, centred, on the
// wide one; the fields ask for a digit keypad; touch works as clicks.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { closePage, mixtureWindow, openPage, useSite } from './site.mjs';

const site = useSite();

// The result group is 185 of the window's 201 client pixels wide.
const kGroupWidth = 185;

test('on a 360 x 740 phone the window fills the width, and taps calculate', async () => {
    const page = await openPage(site, {
        viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    });
    const w = mixtureWindow(page);
    const box = await w.resultGroup.boundingBox();
    assert.ok(box.width > 1.5 * kGroupWidth, `the result group is ${box.width} px wide: scaled up`);
    assert.ok(box.x >= 0 && box.x + box.width <= 360, `it lies within the width: ${JSON.stringify(box)}`);
    const scroll = await page.evaluate(() => document.scrollingElement.scrollWidth);
    assert.ok(scroll <= 360, `no sideways scrolling (${scroll} px)`);
    for (const field of [w.ratio, w.amount]) {
        const attributes = await field.evaluate((e) => ({
            inputmode: e.getAttribute('inputmode'),
            autocomplete: e.getAttribute('autocomplete'),
            spellcheck: e.spellcheck,
        }));
        assert.deepEqual(attributes, { inputmode: 'numeric', autocomplete: 'off', spellcheck: false });
    }
    await w.ratio.tap();
    await page.keyboard.type('40');
    await w.amount.tap();
    await page.keyboard.type('1');
    await w.resultMillilitres.tap();
    await w.calculate.tap();
    await w.resultGroup.getByText('oleju.', { exact: true }).waitFor();
    assert.equal(await w.result.inputValue(), '25');
    await closePage(page);
});

test('on a wide screen the window stands at its designed size, centred', async () => {
    const page = await openPage(site, { viewport: { width: 1280, height: 1024 } });
    const box = await mixtureWindow(page).resultGroup.boundingBox();
    assert.ok(Math.abs(box.width - kGroupWidth) <= 1, `the result group is ${box.width} px wide`);
    const centre = box.x + box.width / 2;
    assert.ok(Math.abs(centre - 640) <= 12, `its centre is at ${centre} px of 1280`);
    await closePage(page);
});
