// The calculation on the real page with trusted input, in both separators
// (the browser's language), and what the window does around it: the
// warning, the error box, the result cleared when an input changes.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { closePage, fillAfresh, messageBox, mixtureWindow, openPage, typeInto, useSite } from './site.mjs';

const site = useSite();

// ratio, amount, the choices to click, the result with "," and the word.
const cases = [
    { ratio: '50', amount: '5', pick: [], text: '0,1', word: 'oleju.' },
    { ratio: '50', amount: '5', pick: ['resultMillilitres'], text: '100', word: 'oleju.' },
    { ratio: '40', amount: '1', pick: ['resultMillilitres'], text: '25', word: 'oleju.' },
    { ratio: '33', amount: '1', pick: [], text: '0,0303030303030303', word: 'oleju.' },
    { ratio: '7', amount: '1', pick: [], text: '0,142857142857143', word: 'oleju.' },
    { ratio: '25', amount: '100', pick: ['oil', 'amountMillilitres', 'resultMillilitres'], text: '2500', word: 'benzyny.' },
    { ratio: '25', amount: '100', pick: ['oil', 'amountMillilitres'], text: '2,5', word: 'benzyny.' },
    { ratio: '0', amount: '5', pick: ['oil'], text: '0', word: 'benzyny.' },
];

const languages = [
    { name: 'Polish', languages: ['pl-PL', 'pl'], separator: ',' },
    { name: 'English', languages: ['en-US', 'en'], separator: '.' },
];

for (const language of languages) {
    test(`results in the separator of a ${language.name} browser`, async () => {
        const page = await openPage(site, { languages: language.languages });
        const w = mixtureWindow(page);
        for (const [i, c] of cases.entries()) {
            await fillAfresh(page, c);
            // Enter (the default button) and the click on it alike.
            if (i % 2 === 0) {
                await w.amount.press('Enter');
            } else {
                await w.calculate.click();
            }
            const expected = c.text.replace(',', language.separator);
            const label = `1 : ${c.ratio}, ${c.amount}, ${c.pick.join(' ')}`;
            await w.resultGroup.getByText(c.word, { exact: true }).waitFor();
            assert.equal(await w.result.inputValue(), expected, label);
        }
        // The other separator is not a number here: it is the conversion's
        // error, quoting the text (the ratio field was not the one typed last,
        // so the button stands).
        await page.reload();
        await w.calculate.waitFor({ state: 'attached' });
        const other = language.separator === ',' ? '.' : ',';
        await typeInto(w.ratio, `12${other}5`);
        await typeInto(w.amount, '10');
        await w.calculate.click();
        const box = messageBox(page, 'Paliwex');
        await box.getByText(`'12${other}5' is not a valid floating point value.`).waitFor();
        await box.getByRole('button', { name: 'OK' }).click();
        await box.waitFor({ state: 'detached' });
        // Its own separator reads as a fraction.
        await typeInto(w.ratio, `12${language.separator}5`);
        await typeInto(w.amount, '10');
        await w.calculate.click();
        await w.resultGroup.getByText('oleju.', { exact: true }).waitFor();
        assert.equal(await w.result.inputValue(), `0${language.separator}8`);
        await closePage(page);
    });
}

test('anything but digits brings the warning in place of the button', async () => {
    const page = await openPage(site);
    const w = mixtureWindow(page);
    assert.equal(await w.calculate.isVisible(), true);
    assert.equal(await w.calculate.isDisabled(), true, 'disabled while the fields are empty');
    for (const text of ['2,5', '2.5', '-5', '+3', '1e3', '1 2', 'abc']) {
        await typeInto(w.ratio, text);
        await w.warning.waitFor({ state: 'visible' });
        assert.equal(await w.calculate.isVisible(), false, text);
        await typeInto(w.ratio, '50');
        await w.warning.waitFor({ state: 'hidden' });
        assert.equal(await w.calculate.isVisible(), true, text);
    }
    // The field changed last decides: digits in the amount bring the button
    // back although the ratio still holds letters.
    await typeInto(w.ratio, 'abc');
    await w.warning.waitFor({ state: 'visible' });
    await typeInto(w.amount, '5');
    await w.warning.waitFor({ state: 'hidden' });
    assert.equal(await w.calculate.isEnabled(), true);
    await closePage(page);
});

// ratio, amount, choices, the message the error box shows. The inputs typed
// have cleared the result, and the handler writes the number and the word
// together once the whole calculation is done, so none of these leaves
// either: not even the overflow in the unit step, after the word is known.
const errors = [
    { ratio: '0', amount: '5', pick: [], message: 'Floating point division by zero.' },
    { ratio: '0', amount: '0', pick: [], message: 'Invalid floating point operation.' },
    { ratio: '1', amount: '9'.repeat(400), pick: [], message: 'Floating point overflow.' },
    { ratio: '1', amount: '1' + '0'.repeat(306), pick: ['resultMillilitres'], message: 'Floating point overflow.' },
];

test('an error shows its box, modal, and leaves no result', async () => {
    const page = await openPage(site);
    const w = mixtureWindow(page);
    for (const e of errors) {
        await fillAfresh(page, e);
        await w.calculate.click();
        const box = messageBox(page, 'Paliwex');
        await box.getByText(e.message, { exact: true }).waitFor();
        // The rest of the page is out of the pointer's reach while it is open.
        const covered = await w.calculate.evaluate((button) => {
            const r = button.getBoundingClientRect();
            return !button.contains(document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2));
        });
        assert.equal(covered, true, `${e.message}: the window under the box is inert`);
        await page.keyboard.press('Enter');
        await box.waitFor({ state: 'detached' });
        assert.equal(await w.result.inputValue(), '', e.message);
        const words = await w.resultGroup.getByText(/^(oleju|benzyny)\.$/).allInnerTexts();
        assert.deepEqual(words, [], e.message);
    }
    await closePage(page);
});

// Each change after a calculation takes the result away: no number stands
// beside inputs it was not computed from.
const changes = [
    { name: 'the ratio', act: (w) => w.ratio.press('End').then(() => w.ratio.press('0')) },
    { name: 'the amount', act: (w) => w.amount.press('End').then(() => w.amount.press('Backspace')) },
    { name: 'the amount\'s unit', act: (w) => w.amountMillilitres.click() },
    { name: 'the component', act: (w) => w.oil.click() },
    { name: 'the result\'s unit', act: (w) => w.resultMillilitres.click() },
];

test('a change of any input clears the result', async () => {
    const page = await openPage(site);
    const w = mixtureWindow(page);
    for (const change of changes) {
        await fillAfresh(page, { ratio: '50', amount: '5' });
        await w.calculate.click();
        await w.resultGroup.getByText('oleju.', { exact: true }).waitFor();
        assert.equal(await w.result.inputValue(), '0,1');
        await change.act(w);
        await w.resultGroup.getByText('oleju.', { exact: true }).waitFor({ state: 'detached' });
        assert.equal(await w.result.inputValue(), '', change.name);
    }
    await closePage(page);
});
