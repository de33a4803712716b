// Installs the site's service worker (sw.js), which keeps every file of the
// site so that the page opens with no network. A page opened from a file,
// or from an address the browser does not trust, has no service workers:
// it then works only online.
'use strict';
//
// It registers once the page has started and the browser is idle: the
// worker fetches every file of the site, which would otherwise compete with
// the page's own start, and by then the HTTP cache has them to revalidate.
if ('serviceWorker' in navigator && window.isSecureContext) {
    const register = () => {
        navigator.serviceWorker.register('sw.js').catch((error) => {
            console.warn('Paliwex: no offline copy:', error);
        });
    };
    window.addEventListener('load', () => {
        if ('requestIdleCallback' in window) {
            requestIdleCallback(register, { timeout: 10000 });
        } else {
            register();
        }
    });
}
