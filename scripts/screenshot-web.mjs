// The web build's screenshots, from the real site in headless Chromium:
//   docs/screenshots/web/main-result.png        the window after 50, Tab, 5, Enter (desktop size)
//   docs/screenshots/web/main-result-phone.png  the same on a 360 x 740 phone (the whole screen)
//   docs/screenshots/web/about.png              the About dialog
//   docs/screenshots/web/error.png              the box that a ratio of 0 opens
// scripts/screenshot-web.sh builds the site and runs this.
//   node scripts/screenshot-web.mjs SITE OUT_DIR   (PALIWEX_NODE_MODULES: playwright-core's)
import path from 'node:path';
import process from 'node:process';
import { mkdir } from 'node:fs/promises';

import { launchChromium, newContext } from '../tests/web/lib/browser.mjs';
import { startServer } from '../tests/web/lib/server.mjs';

const [site, out] = process.argv.slice(2);
await mkdir(out, { recursive: true });
const server = await startServer([site]);
const browser = await launchChromium();

async function open(options) {
    const context = await newContext(browser, options);
    const page = await context.newPage();
    await page.goto(server.url);
    await page.getByRole('button', { name: 'Oblicz' }).waitFor({ state: 'attached' });
    await page.evaluate(() => document.fonts.ready);
    return page;
}

// 50 in the ratio, 5 in the amount, Enter: "0,1" and "oleju.".
async function calculate(page) {
    const field = (group) => page.getByRole('group', { name: group }).getByRole('textbox');
    await field('Podaj stosunek oleju do benzyny').click();
    await page.keyboard.type('50');
    await page.keyboard.press('Tab');
    await page.keyboard.type('5');
    await page.keyboard.press('Enter');
    await page.getByRole('group', { name: 'Wynik' }).getByText('oleju.', { exact: true }).waitFor();
}

// The element's box on the page, with a margin of the desktop around it.
async function shoot(page, locator, file, margin = 8) {
    const box = await locator.boundingBox();
    await page.screenshot({
        path: path.join(out, file),
        clip: { x: box.x - margin, y: box.y - margin, width: box.width + 2 * margin, height: box.height + 2 * margin },
    });
}

const desktop = { viewport: { width: 640, height: 480 } };
let page = await open(desktop);
await calculate(page);
// The window: what holds its menu bar.
await shoot(page, page.getByRole('menubar').locator('xpath=..'), 'main-result.png');
await page.getByRole('menuitem', { name: 'O Programie' }).click();
const about = page.getByRole('dialog', { name: 'O Programie...' });
await about.waitFor();
await shoot(page, about, 'about.png');
await page.context().close();

page = await open(desktop);
const field = (group) => page.getByRole('group', { name: group }).getByRole('textbox');
await field('Podaj stosunek oleju do benzyny').click();
await page.keyboard.type('0');
await field('Podaj ilość komponentu').click();
await page.keyboard.type('5');
await page.getByRole('button', { name: 'Oblicz' }).click();
const box = page.getByRole('alertdialog', { name: 'Paliwex' }).or(page.getByRole('dialog', { name: 'Paliwex' }));
await box.getByText('Floating point division by zero.').waitFor();
await shoot(page, box, 'error.png');
await page.context().close();

page = await open({ viewport: { width: 360, height: 740 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
await calculate(page);
await page.screenshot({ path: path.join(out, 'main-result-phone.png') });
await page.context().close();

await browser.close();
await server.stop();
console.log(`screenshot-web: ${out}/{main-result,main-result-phone,about,error}.png`);
