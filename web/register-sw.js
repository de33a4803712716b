// Installs the site's service worker (sw.js), which keeps every file of the
// site so that the page opens with no network. A page opened from a file,
// or from an address the browser does not trust, has no service workers:
// it then works only online.
'use strict';
if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', () => {
        navigator.serviceWorker.register('sw.js').catch((error) => {
            console.warn('Paliwex: no offline copy:', error);
        });
    });
}
