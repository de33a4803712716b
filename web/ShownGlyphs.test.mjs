// Every character the page shows is drawn in the served face its style
// names, never in a face of the system's: a glyph the fonts' subsets lost
// would make Chromium fall back to one. Chromium itself says which fonts
// drew each element's text (the DevTools protocol's platform fonts), in
// each state of the program that shows texts of its own or typed ones.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { aboutDialog, closePage, messageBox, mixtureWindow, openPage, typeInto, useSite } from '../tests/web/e2e/site.mjs';

const site = useSite();

// What a user can type into a field: printable ASCII, long enough that the
// error box quoting it cuts it with an ellipsis.
const printable = Array.from({ length: 0x7f - 0x20 }, (_, i) => String.fromCharCode(0x20 + i)).join('');
const typed = printable.repeat(3);

// The text of every element, and the fonts that drew it, across shadow
// roots (a field's text is in its own).
async function drawnTexts(page) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('DOM.enable');
    await cdp.send('CSS.enable');
    const { root } = await cdp.send('DOM.getDocument', { depth: -1, pierce: true });
    const elements = [];
    const walk = (node) => {
        const text = (node.children || []).filter((c) => c.nodeType === 3).map((c) => c.nodeValue).join('');
        if (node.nodeType === 1 && text.trim() !== '' && !['SCRIPT', 'STYLE', 'TITLE'].includes(node.nodeName)) {
            elements.push({ nodeId: node.nodeId, text });
        }
        for (const child of [...(node.children || []), ...(node.shadowRoots || []), node.contentDocument]) {
            if (child) {
                walk(child);
            }
        }
    };
    walk(root);
    const drawn = [];
    for (const element of elements) {
        const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId: element.nodeId });
        drawn.push({ text: element.text, fonts });
    }
    await cdp.detach();
    return drawn;
}

// Fails naming each text that a font not of the page's drew (some of it).
async function assertDrawnInPageFaces(page, state, expected) {
    // A hidden element (the warning, until it shows) draws nothing.
    const drawn = (await drawnTexts(page)).filter((d) => d.fonts.length > 0);
    // The backend may split a text into runs of its own: what must have
    // been checked is each of its characters.
    const shown = drawn.map((d) => d.text).join('\n');
    for (const text of expected) {
        const missing = [...text].filter((c) => c !== ' ' && !shown.includes(c));
        assert.deepEqual(missing, [], `${state}: characters of "${text}" not among those drawn:\n${shown}`);
    }
    const strays = drawn.filter((d) => d.fonts.some((f) => !f.isCustomFont));
    assert.deepEqual(strays.map((d) => ({ text: d.text, fonts: d.fonts.map((f) => f.familyName) })), [],
                     `${state}: texts drawn in part in a system font (a glyph missing from a served face)`);
}

// Each state: how to reach it from a fresh page, and texts whose every
// character it must draw.
const states = [
    {
        name: 'the window as it opens',
        languages: ['pl-PL', 'pl'],
        reach: async () => {},
        shows: ['Podaj ilość komponentu', 'Do sporządzenia mieszanki o poda-', 'mililitrów', 'O Programie'],
    },
    {
        name: 'printable ASCII typed into both fields, the warning up',
        languages: ['pl-PL', 'pl'],
        reach: async (page, w) => {
            await typeInto(w.ratio, printable);
            await typeInto(w.amount, printable);
            await w.warning.waitFor();
        },
        shows: [printable, 'Używaj tylko cyfr!'],
    },
    ...[{ languages: ['pl-PL', 'pl'], result: '0,1' }, { languages: ['en-US', 'en'], result: '0.1' }].map((c) => ({
        name: `a result in ${c.languages[1]} ("${c.result}")`,
        languages: c.languages,
        reach: async (page, w) => {
            await typeInto(w.ratio, '50');
            await typeInto(w.amount, '5');
            await w.amount.press('Enter');
            await w.resultGroup.getByText('oleju.', { exact: true }).waitFor();
            assert.equal(await w.result.inputValue(), c.result);
        },
        shows: [c.result, 'oleju.'],
    })),
    {
        name: 'the About dialog',
        languages: ['pl-PL', 'pl'],
        reach: async (page, w) => {
            await w.about.click();
            await aboutDialog(page).waitFor();
        },
        shows: ['Po najnowszą wersję zajrzyj na', 'Paliwex v1.0'],
    },
    {
        name: 'the error box quoting what was typed, cut with an ellipsis',
        languages: ['pl-PL', 'pl'],
        reach: async (page, w) => {
            // The amount typed last: the button stands, and the ratio's
            // text is the conversion's error.
            await typeInto(w.ratio, typed);
            await typeInto(w.amount, '10');
            await w.calculate.click();
            await messageBox(page, 'Paliwex').getByText('is not a valid floating point value.').waitFor();
        },
        shows: [printable.slice(0, 40), '\u2026', 'is not a valid floating point value.'],
    },
    {
        name: 'the error box of a division by zero',
        languages: ['pl-PL', 'pl'],
        reach: async (page, w) => {
            await typeInto(w.ratio, '0');
            await typeInto(w.amount, '5');
            await w.calculate.click();
            await messageBox(page, 'Paliwex').getByText('Floating point division by zero.').waitFor();
        },
        shows: ['Floating point division by zero.', 'OK'],
    },
];

for (const state of states) {
    test(`every character shown is in its served face: ${state.name}`, async () => {
        const page = await openPage(site, { languages: state.languages });
        await state.reach(page, mixtureWindow(page));
        await page.evaluate(() => document.fonts.ready);
        await assertDrawnInPageFaces(page, state.name, state.shows);
        await closePage(page);
    });
}
