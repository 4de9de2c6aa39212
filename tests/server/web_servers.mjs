// The real web servers, each run as an unprivileged configuration of its own in a scratch folder:
// listening on a free port of 127.0.0.1 only, with the detection page and the snippet that
// navisift-page wrote, its pid file, logs and temporary files inside the folder. Stopping a
// server waits for it to end and removes the folder.

import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

// A program on PATH or in the system's folders, which a normal user's PATH may leave out.
export function findProgram(name) {
    const folders = [...(process.env.PATH ?? '').split(':'), '/usr/sbin', '/sbin'];
    return folders.map((folder) => path.join(folder, name)).find((file) => {
        try {
            fs.accessSync(file, fs.constants.X_OK);
            return true;
        } catch {
            return false;
        }
    });
}

const isRoot = process.getuid() === 0;

// What each server needs around the snippet. `site` holds the pages, `snippet` the file
// navisift-page wrote.
const servers = {
    nginx: {
        program: 'nginx',
        configuration: ({ folder, port, site, snippet }) => `
daemon off;
master_process off;
pid ${folder}/nginx.pid;
error_log ${folder}/error.log;
events { worker_connections 64; }
http {
    access_log off;
    client_body_temp_path ${folder}/temp-body;
    proxy_temp_path ${folder}/temp-proxy;
    fastcgi_temp_path ${folder}/temp-fastcgi;
    uwsgi_temp_path ${folder}/temp-uwsgi;
    scgi_temp_path ${folder}/temp-scgi;
    server {
        listen 127.0.0.1:${port};
        root ${site};
        include ${snippet};
    }
}
`,
        // -e: the error log before the configuration is read, else nginx's own, which a normal
        // user may not write.
        arguments: (folder) => ['-p', `${folder}/`, '-c', `${folder}/server.conf`, '-e', `${folder}/error.log`],
        checkArguments: (folder) => ['-t', '-q', '-p', `${folder}/`, '-c', `${folder}/server.conf`, '-e', `${folder}/error.log`],
    },
    apache: {
        program: 'apache2',
        // As root Apache serves as another user, and refuses root; as anyone else it stays that
        // user and the User and Group lines would only be ignored.
        configuration: ({ folder, port, site, snippet }) => `
ServerRoot ${folder}
ServerName 127.0.0.1
Listen 127.0.0.1:${port}
PidFile ${folder}/httpd.pid
ErrorLog ${folder}/error.log
DefaultRuntimeDir ${folder}
LoadModule mpm_event_module /usr/lib/apache2/modules/mod_mpm_event.so
LoadModule authz_core_module /usr/lib/apache2/modules/mod_authz_core.so
LoadModule rewrite_module /usr/lib/apache2/modules/mod_rewrite.so
${isRoot ? 'User www-data\nGroup www-data' : ''}
<VirtualHost 127.0.0.1:${port}>
    DocumentRoot ${site}
    <Directory ${site}>
        Require all granted
    </Directory>
    Include ${snippet}
</VirtualHost>
`,
        arguments: (folder) => ['-f', `${folder}/server.conf`, '-DFOREGROUND'],
        checkArguments: (folder) => ['-t', '-f', `${folder}/server.conf`],
    },
};

export const serverNames = Object.keys(servers);

async function freePort() {
    const probe = net.createServer();
    await new Promise((resolve) => probe.listen(0, '127.0.0.1', resolve));
    const { port } = probe.address();
    await new Promise((resolve) => probe.close(resolve));
    return port;
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function connects(port) {
    return new Promise((resolve) => {
        const socket = net.connect(port, '127.0.0.1');
        socket.once('connect', () => {
            socket.destroy();
            resolve(true);
        });
        socket.once('error', () => resolve(false));
    });
}

// A scratch folder with the site (`pages`: path on the site to bytes) and the snippet. The
// server's own user must be able to read the site.
export async function prepareServer(name, pages, snippet) {
    const server = servers[name];
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), `navisift-${name}-`));
    fs.chmodSync(folder, 0o755);
    const site = path.join(folder, 'site');
    for (const [pagePath, bytes] of Object.entries(pages)) {
        const file = path.join(site, pagePath);
        fs.mkdirSync(path.dirname(file), { recursive: true, mode: 0o755 });
        fs.writeFileSync(file, bytes, { mode: 0o644 });
    }
    const snippetFile = path.join(folder, 'navisift.conf');
    fs.writeFileSync(snippetFile, snippet);
    const port = await freePort();
    fs.writeFileSync(path.join(folder, 'server.conf'),
        server.configuration({ folder, port, site, snippet: snippetFile }));
    const program = findProgram(server.program);
    return {
        port,
        remove: () => fs.rmSync(folder, { recursive: true, force: true }),
        // The server's own check of the configuration: nginx -t, apache2 -t.
        check: () => spawnSync(program, server.checkArguments(folder), { encoding: 'utf8' }),
        errorLog: () => fs.existsSync(path.join(folder, 'error.log')) ? fs.readFileSync(path.join(folder, 'error.log'), 'utf8') : '',
        start: () => startServer(program, server.arguments(folder), port, folder),
    };
}

// Starts the server and waits until it takes connections; gives the function that stops it.
async function startServer(program, args, port, folder) {
    const child = spawn(program, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    let stderr = '';
    child.stderr.on('data', (data) => { stderr += data; });
    let exited = false;
    const ended = new Promise((resolve) => child.once('exit', () => { exited = true; resolve(); }));
    const stop = async () => {
        if (!exited) {
            child.kill('SIGTERM');
            await Promise.race([ended, pause(10000)]);
            if (!exited) {
                child.kill('SIGKILL');
                await ended;
            }
        }
    };
    for (const deadline = Date.now() + 15000; Date.now() < deadline;) {
        if (exited) {
            break;
        }
        if (await connects(port)) {
            return stop;
        }
        await pause(50);
    }
    await stop();
    const log = fs.existsSync(path.join(folder, 'error.log')) ? fs.readFileSync(path.join(folder, 'error.log'), 'utf8') : '';
    throw new Error(`${program} did not start on port ${port}: ${stderr}${log}`);
}

// One request, its bytes as given, so that a user agent can hold any byte; no User-Agent header
// when `userAgent` is null. Gives the status, the headers (names in lower case) and the body.
export function request(port, requestPath, userAgent) {
    const head = [`GET ${requestPath} HTTP/1.0`, `Host: 127.0.0.1:${port}`];
    if (userAgent !== null) {
        head.push(`User-Agent: ${userAgent}`);
    }
    const bytes = Buffer.from(`${head.join('\r\n')}\r\n\r\n`, 'latin1');
    return new Promise((resolve, reject) => {
        const socket = net.connect(port, '127.0.0.1', () => socket.end(bytes));
        const chunks = [];
        socket.setTimeout(10000, () => socket.destroy(new Error('no answer within 10 s')));
        socket.on('data', (chunk) => chunks.push(chunk));
        socket.on('error', reject);
        socket.on('end', () => {
            const answer = Buffer.concat(chunks);
            const headEnd = answer.indexOf('\r\n\r\n');
            const [statusLine, ...lines] = answer.subarray(0, headEnd).toString('latin1').split('\r\n');
            const headers = {};
            for (const line of lines) {
                const colon = line.indexOf(':');
                headers[line.slice(0, colon).toLowerCase()] = line.slice(colon + 1).trim();
            }
            resolve({ status: Number(statusLine.split(' ')[1]), headers, body: answer.subarray(headEnd + 4) });
        });
    });
}
