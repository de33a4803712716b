// A plain static server on 127.0.0.1 for the browser tests: files from one
// or more folders (the first that has a path wins), gzipped when the browser
// accepts it, with an entity tag that a conditional request is answered
// "not modified" by, as a web server's usual set-up sends them. It records every
// request and the bytes it sent, and can be stopped to take the network away.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { createHash } from 'node:crypto';
import { gzipSync } from 'node:zlib';

const kTypes = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
    '.ttf': 'font/ttf',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
};

// roots: folders; pages: extra files by path ('/x.html': text), served first.
export async function startServer(roots, pages = {}) {
    const folders = roots.map((root) => path.resolve(root));
    const requests = [];
    const gzipped = new Map();
    let bytesSent = 0;
    const server = createServer(async (request, response) => {
        const url = new URL(request.url, 'http://127.0.0.1');
        let name = decodeURIComponent(url.pathname);
        if (name.endsWith('/')) {
            name += 'index.html';
        }
        requests.push(url.pathname);
        let body = null;
        if (Object.hasOwn(pages, name)) {
            body = Buffer.from(pages[name]);
        } else {
            for (const root of folders) {
                // Nothing outside the folder: "/../" stays in it.
                const file = path.join(root, path.normalize(name));
                if (!file.startsWith(root + path.sep)) {
                    continue;
                }
                try {
                    body = await readFile(file);
                    break;
                } catch {
                    // not in this folder
                }
            }
        }
        if (body === null) {
            response.writeHead(404, { 'Content-Type': 'text/plain' });
            response.end('not found');
            return;
        }
        const tag = '"' + createHash('sha256').update(body).digest('hex').slice(0, 32) + '"';
        const headers = {
            'Content-Type': kTypes[path.extname(name)] || 'application/octet-stream',
            'Cache-Control': 'no-cache',
            'ETag': tag,
        };
        if (request.headers['if-none-match'] === tag) {
            response.writeHead(304, headers);
            response.end();
            return;
        }
        if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
            // Compressed once per content, as a server's cache or
            // precompressed files would: the time measured is the browser's.
            if (!gzipped.has(tag)) {
                gzipped.set(tag, gzipSync(body, { level: 9 }));
            }
            body = gzipped.get(tag);
            headers['Content-Encoding'] = 'gzip';
        }
        headers['Content-Length'] = body.length;
        bytesSent += body.length;
        response.writeHead(200, headers);
        response.end(body);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const sockets = new Set();
    server.on('connection', (socket) => {
        sockets.add(socket);
        socket.on('close', () => sockets.delete(socket));
    });
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        bytesSent: () => bytesSent,
        resetCounts() {
            requests.length = 0;
            bytesSent = 0;
        },
        async stop() {
            for (const socket of sockets) {
                socket.destroy();
            }
            await new Promise((resolve) => server.close(resolve));
        },
    };
}
