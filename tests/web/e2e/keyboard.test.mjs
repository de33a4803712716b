// The toolkit's keyboard rules on the real page: the tab order, the arrows
// in a radio group, the default button, the menu's underlined access keys.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { closePage, isFocused, mixtureWindow, openPage, useSite } from './site.mjs';

const site = useSite();

test('Tab goes through the window in its tab order, each radio group once', async () => {
    const page = await openPage(site);
    const w = mixtureWindow(page);
    assert.equal(await isFocused(w.ratio), true, 'the ratio field has the focus at start');
    await page.keyboard.type('50');
    const order = [
        ['amount', () => page.keyboard.type('5')],
        ['amountLitres'],
        ['petrol'],
        ['calculate'],
        ['result'],
        ['resultLitres'],
        ['ratio'],
    ];
    for (const [name, then] of order) {
        await page.keyboard.press('Tab');
        assert.equal(await isFocused(w[name]), true, `Tab to ${name}`);
        await then?.();
    }
    // And back.
    for (const name of ['resultLitres', 'result', 'calculate']) {
        await page.keyboard.press('Shift+Tab');
        assert.equal(await isFocused(w[name]), true, `Shift+Tab to ${name}`);
    }
    await closePage(page);
});

// Each group: the checked button, the key, the one it moves to and checks.
const arrows = [
    { from: 'amountLitres', key: 'ArrowDown', to: 'amountMillilitres' },
    { from: 'petrol', key: 'ArrowRight', to: 'oil' },
    { from: 'resultLitres', key: 'ArrowDown', to: 'resultMillilitres' },
];

test('the arrows move the check within a radio group', async () => {
    const page = await openPage(site);
    const w = mixtureWindow(page);
    for (const a of arrows) {
        await w[a.from].focus();
        await page.keyboard.press(a.key);
        assert.equal(await w[a.to].isChecked(), true, `${a.key} from ${a.from}`);
        assert.equal(await w[a.from].isChecked(), false, `${a.key} from ${a.from}`);
        assert.equal(await isFocused(w[a.to]), true, `${a.key} from ${a.from}`);
    }
    await closePage(page);
});

test('Enter in a field presses the default button', async () => {
    const page = await openPage(site);
    const w = mixtureWindow(page);
    await page.keyboard.type('50');
    await page.keyboard.press('Tab');
    await page.keyboard.type('5');
    await page.keyboard.press('Enter');
    await w.resultGroup.getByText('oleju.', { exact: true }).waitFor();
    assert.equal(await w.result.inputValue(), '0,1');
    await closePage(page);
});

test('the menu items show their access keys underlined', async () => {
    const page = await openPage(site);
    const w = mixtureWindow(page);
    for (const [item, key] of [[w.quit, 'K'], [w.about, 'O']]) {
        const underlined = await item.evaluate((element) => {
            const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
            const found = [];
            for (let node = walker.nextNode(); node; node = walker.nextNode()) {
                let e = node.parentElement;
                let line = false;
                for (; e && e !== element.parentElement; e = e.parentElement) {
                    line ||= getComputedStyle(e).textDecorationLine.includes('underline');
                }
                if (line) {
                    found.push(node.textContent);
                }
            }
            return found.join('');
        });
        assert.equal(underlined, key);
    }
    await closePage(page);
});
