// Debian's Chromium, headless, driven through playwright-core: what every
// browser test and the benchmark start from.
import { createRequire } from 'node:module';
import process from 'node:process';

const require = createRequire(import.meta.url);

// Every wait of the tests is bounded by minutes: on a loaded 2-core machine
// Chromium's start alone has taken tens of seconds.
export const kWaitMs = 3 * 60 * 1000;

// playwright-core is installed (npm ci) in the build's folder, whose path
// the test command gives; a source tree holds no node_modules.
function playwright() {
    const modules = process.env.PALIWEX_NODE_MODULES;
    if (!modules) {
        throw new Error('PALIWEX_NODE_MODULES is not set: the folder playwright-core was installed in');
    }
    return require(require.resolve('playwright-core', { paths: [modules] }));
}

// `env`: more of the browser's environment (FONTCONFIG_FILE, say).
export async function launchChromium({ env = {} } = {}) {
    const { chromium } = playwright();
    const args = [];
    // Chromium refuses to run as root inside its sandbox.
    if (process.getuid && process.getuid() === 0) {
        args.push('--no-sandbox');
    }
    return chromium.launch({
        executablePath: process.env.PALIWEX_CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args,
        env: { ...process.env, ...env },
        timeout: kWaitMs,
    });
}

// A context with the browser's languages set (navigator.languages and the
// Accept-Language header), and minute-long waits for every step.
export async function newContext(browser, options = {}) {
    const { languages = ['pl-PL', 'pl'], ...rest } = options;
    const context = await browser.newContext({
        locale: languages[0],
        extraHTTPHeaders: { 'Accept-Language': languages.join(',') },
        ...rest,
    });
    context.setDefaultTimeout(kWaitMs);
    context.setDefaultNavigationTimeout(kWaitMs);
    return context;
}
