// Chromium's own accessibility tree of the real page (read over the
// DevTools protocol, as a screen reader's bridge reads it): the controls by
// role and name, the edits named by their group boxes, the warning as an
// alert, the dialogs as dialogs with their texts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import process from 'node:process';

import { aboutDialog, closePage, messageBox, mixtureWindow, openPage, typeInto, useSite } from './site.mjs';

const site = useSite();
const address = process.env.PALIWEX_MAKER_ADDRESS || 'paliwex.github.io';

// The tree's nodes that are not ignored, each with its role, name, the
// texts below it, and its state.
async function accessibleNodes(page) {
    const session = await page.context().newCDPSession(page);
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    await session.detach();
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const textBelow = (node) => {
        const own = node.role?.value === 'StaticText' ? [node.name?.value ?? ''] : [];
        return own.concat(...(node.childIds || []).map((id) => byId.get(id)).filter(Boolean).map(textBelow));
    };
    return nodes.filter((n) => !n.ignored).map((n) => ({
        role: n.role?.value,
        name: n.name?.value ?? '',
        text: textBelow(n).join(' '),
        properties: Object.fromEntries((n.properties || []).map((p) => [p.name, p.value.value])),
    }));
}

function count(nodes, role, name) {
    return nodes.filter((n) => n.role === role && n.name === name).length;
}

// role, name, how many the window has.
const windowNodes = [
    ['menubar', '', 1],
    ['menuitem', 'Koniec', 1],
    ['menuitem', 'O Programie', 1],
    ['group', 'Podaj stosunek oleju do benzyny', 1],
    ['textbox', 'Podaj stosunek oleju do benzyny', 1],
    ['group', 'Podaj ilość komponentu', 1],
    ['textbox', 'Podaj ilość komponentu', 1],
    ['radio', 'litrów', 2],
    ['radio', 'mililitrów', 2],
    ['group', 'Wybierz rodzaj komponentu', 1],
    ['radio', 'benzyna', 1],
    ['radio', 'olej', 1],
    ['button', 'Oblicz', 1],
    ['group', 'Wynik', 1],
    ['textbox', 'Wynik', 1],
];

test('the window by role and name', async () => {
    const page = await openPage(site);
    const nodes = await accessibleNodes(page);
    const seen = nodes.map((n) => `${n.role} "${n.name}"`).join('\n');
    for (const [role, name, n] of windowNodes) {
        assert.equal(count(nodes, role, name), n, `${role} "${name}" in\n${seen}`);
    }
    const result = nodes.find((n) => n.role === 'textbox' && n.name === 'Wynik');
    assert.equal(result.properties.readonly, true, 'the result field is read-only');
    const button = nodes.find((n) => n.role === 'button' && n.name === 'Oblicz');
    assert.equal(button.properties.disabled, true, 'Oblicz is disabled while the fields are empty');
    assert.equal(nodes.filter((n) => n.role === 'alert').length, 0, 'no warning at start');
    await closePage(page);
});

test('the warning as an alert, the result word readable', async () => {
    const page = await openPage(site);
    const w = mixtureWindow(page);
    await typeInto(w.ratio, '2,5');
    await w.warning.waitFor();
    let nodes = await accessibleNodes(page);
    const alerts = nodes.filter((n) => n.role === 'alert');
    assert.equal(alerts.length, 1);
    assert.match(alerts[0].name + ' ' + alerts[0].text, /Używaj tylko cyfr!/);
    assert.equal(count(nodes, 'button', 'Oblicz'), 0, 'the hidden button is out of the tree');
    await typeInto(w.ratio, '50');
    await typeInto(w.amount, '5');
    await w.calculate.click();
    await w.resultGroup.getByText('oleju.', { exact: true }).waitFor();
    nodes = await accessibleNodes(page);
    const group = nodes.find((n) => n.role === 'group' && n.name === 'Wynik');
    assert.match(group.text, /oleju\./);
    assert.equal(nodes.find((n) => n.role === 'textbox' && n.name === 'Wynik').properties.readonly, true);
    await closePage(page);
});

test('the About dialog and an error box as modal dialogs with their texts', async () => {
    const page = await openPage(site);
    const w = mixtureWindow(page);
    await w.about.click();
    await aboutDialog(page).waitFor();
    let nodes = await accessibleNodes(page);
    const about = nodes.find((n) => n.role === 'dialog' && n.name === 'O Programie...');
    assert.ok(about, 'a dialog named by its caption');
    assert.equal(about.properties.modal, true);
    assert.match(about.text, /Program wspomagający dobranie/);
    assert.equal(count(nodes, 'link', `http://${address}`), 1);
    assert.equal(count(nodes, 'button', 'OK'), 1);
    // The window behind it is out of the tree while it is modal.
    assert.equal(count(nodes, 'button', 'Oblicz'), 0);
    await page.keyboard.press('Enter');
    await aboutDialog(page).waitFor({ state: 'detached' });

    await typeInto(w.ratio, '0');
    await typeInto(w.amount, '5');
    await w.calculate.click();
    await messageBox(page, 'Paliwex').waitFor();
    nodes = await accessibleNodes(page);
    const box = nodes.find((n) => ['dialog', 'alertdialog'].includes(n.role) && n.name === 'Paliwex');
    assert.ok(box, 'a dialog named "Paliwex"');
    assert.equal(box.properties.modal, true);
    assert.match(`${box.text} ${box.properties.description ?? ''}`, /Floating point division by zero\./);
    assert.equal(count(nodes, 'button', 'OK'), 1);
    await closePage(page);
});
