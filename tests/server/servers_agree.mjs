// The proof on real servers: for every answer set, with and without --modern, navisift-page
// writes the snippet for one server; the server's own check accepts it; the server, started on a
// free port of 127.0.0.1 with that snippet, is asked for the detection page by every user agent
// of the built-in list, of today's browsers and of hostile ones; and each answer must be what
// --explain says of that user agent: a 302 to where `open` would send the visitor, or the page
// itself. An answer set that the server's configuration cannot hold must be refused instead,
// with exit status 2, one line and nothing written.
//
// Usage: node servers_agree.mjs PATH/TO/navisift-page nginx|apache
// Exit status 77 (skipped) when the server is not installed.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

import {
    answerSets, explain, modernPage, report, spawnWithBytes, userAgentOf, writeAnswerSet,
} from '../browser/routing_check.mjs';
import { userAgentsBeyondTheList } from '../browser/user_agents.mjs';
import { findProgram, prepareServer, request, serverNames } from './web_servers.mjs';

const [tool, serverName] = process.argv.slice(2);
assert.ok(serverNames.includes(serverName), `usage: servers_agree.mjs navisift-page ${serverNames.join('|')}`);
const program = { nginx: 'nginx', apache: 'apache2' }[serverName];
if (!findProgram(program)) {
    console.log(`SKIP: ${program} is not installed`);
    process.exit(77);
}

// Answers aimed at the servers' configuration syntax rather than at the page's script.
const namedPages = Object.fromEntries(
    ['pageNetscape2', 'pageNetscape3', 'pageNetscape4', 'pageNetscape45', 'pageExplorer3', 'pageExplorer4',
        'pageExplorer5', 'pageAol3', 'pageAol4', 'pageWebTv'].map((field) => [field, `${field}.html`]));
const plainAnswers = { siteAddress: 'www.example.org', baseDirectory: '/', targetFrame: '_self', ...namedPages };
const serverSets = {
    ...Object.fromEntries(Object.entries(answerSets).map(([name, answers]) => [name, { answers }])),
    'configuration syntax': {
        answers: {
            siteAddress: 'www.example.org',
            baseDirectory: '/a b;c{d}e/',
            targetFrame: '_self',
            pageNetscape2: 'x";return 200 "y.html',
            pageNetscape3: '}} {; # not a comment\r',
            pageNetscape4: 'a\rb\tc.html',
            pageNetscape45: '\x80\xe9\xff \x81\x9d.html',
            pageExplorer3: "p%41%3C'`|^.html",
            pageExplorer4: '#frag?q=1&r=;{}',
            pageExplorer5: '\\\\x \\".html',
            pageAol3: '<>"\' .html',
            pageAol4: '%{HTTP_HOST}%1\\1.html',
            pageWebTv: ' lead and trail  ',
        },
        modern: 'now {1}; "x"\\ \xe9.html',
    },
    // nginx reads "$" as a variable in every string and has no escape for it.
    dollars: {
        answers: { ...plainAnswers, pageNetscape2: '$uri${HOME}$1.html', pageExplorer4: '${APACHE_LOG_DIR}' },
        refusedBy: ['nginx'],
    },
    // mod_rewrite reads a "?" at the end of a redirect as "drop the query".
    'a "?" at the end': {
        answers: { ...plainAnswers, pageWebTv: 'search?' },
        refusedBy: ['apache'],
    },
};

function runTool(args) {
    return spawnWithBytes(tool, args, { encoding: 'latin1' });
}

// Where a browser goes for an address, as its URL parser reads it.
function whereTo(address) {
    try {
        return new URL(address).href;
    } catch {
        return `(no address: ${JSON.stringify(address)})`;
    }
}

// A request the server may refuse before any rule runs: Apache's strict reading of headers
// takes no control byte but a tab in a header's value.
const refusedByTheServerItself = (userAgent) =>
    serverName === 'apache' && userAgent !== null && /[\x00-\x08\x0a-\x1f\x7f]/.test(userAgent);

let failures = 0;
let requests = 0;
let serverRuns = 0;
let refusals = 0;
const fail = (what, message) => {
    failures += 1;
    console.error(`FAIL ${what}\n  ${message.split('\n').join('\n  ')}`);
};

// Every visitor of one check: the listed browsers, today's, the hostile ones, an empty user agent
// and none at all.
function visitorsOf(answersFile, extra) {
    const listed = report(tool, answersFile, extra).map((prediction) =>
        ({ name: prediction.browser, userAgent: userAgentOf(prediction) }));
    return [...listed, ...userAgentsBeyondTheList, { name: 'no User-Agent header', userAgent: null }];
}

async function checkOneRun(label, set, modern, pagePath = '/nvoutput.htm') {
    const extra = modern === undefined ? [] : ['--modern', modern];
    const files = writeAnswerSet(tool, set.answers, extra);
    try {
        const snippetFile = path.join(files.folder, 'navisift.conf');
        const pathOption = pagePath === '/nvoutput.htm' ? [] : ['--page-path', pagePath];
        const written = runTool(['--answers', files.answersFile, '--server', serverName, ...pathOption, ...extra,
            '--output', snippetFile]);
        if (set.refusedBy?.includes(serverName)) {
            refusals += 1;
            const lines = written.stderr.split('\n').filter((line) => line !== '');
            if (written.status !== 2 || lines.length !== 1 || !lines[0].startsWith('navisift-page: ') ||
                fs.existsSync(snippetFile)) {
                fail(`${label}: refused`, `status ${written.status}, stderr ${JSON.stringify(written.stderr)}`);
            }
            return;
        }
        if (written.status !== 0) {
            fail(`${label}: written`, `status ${written.status}: ${written.stderr}`);
            return;
        }
        const page = fs.readFileSync(files.pageFile);
        // The same page at another path: the snippet must leave it alone.
        const pages = { [pagePath.slice(1)]: page, 'other.htm': page };
        const server = await prepareServer(serverName, pages, fs.readFileSync(snippetFile));
        try {
            const checked = server.check();
            if (checked.status !== 0) {
                fail(`${label}: ${program} -t`, `${checked.stdout}${checked.stderr}`);
                return;
            }
            const visitors = visitorsOf(files.answersFile, extra).map((visitor) => ({
                ...visitor,
                prediction: explain(tool, files.answersFile, visitor.userAgent, undefined, extra),
            }));
            const stop = await server.start();
            serverRuns += 1;
            try {
                for (const { name, userAgent, prediction } of visitors) {
                    for (const requestPath of [pagePath, `${pagePath}?from=a&list`, '/other.htm']) {
                        requests += 1;
                        const answer = await request(server.port, requestPath, userAgent);
                        const what = `${label}, ${name}, ${requestPath}`;
                        try {
                            if (answer.status === 400 && refusedByTheServerItself(userAgent)) {
                                continue;
                            }
                            if (prediction.outcome === 'open' && requestPath !== '/other.htm') {
                                assert.equal(answer.status, 302, `expected a redirect for ${JSON.stringify(prediction)}`);
                                const location = answer.headers.location;
                                assert.match(location, /^[\x21-\x7e]+$/, 'the Location is printable ASCII');
                                assert.equal(whereTo(location), whereTo(prediction.address),
                                    `Location ${location} for the address ${JSON.stringify(prediction.address)}`);
                            } else {
                                assert.equal(answer.status, 200, `expected the page for ${JSON.stringify(prediction)}`);
                                assert.ok(answer.body.equals(page), 'the body is the detection page');
                            }
                        } catch (error) {
                            fail(what, error.message);
                        }
                    }
                }
            } finally {
                await stop();
            }
        } finally {
            server.remove();
        }
    } finally {
        files.remove();
    }
}

for (const [setName, set] of Object.entries(serverSets)) {
    await checkOneRun(`${setName} answers`, set);
    await checkOneRun(`${setName} answers with --modern`, set, set.modern ?? modernPage);
}
await checkOneRun('ordinary answers at another page path', serverSets.ordinary, modernPage, '/sub/detect.htm');

console.log(`${serverName}: ${serverRuns} runs of the server, ${refusals} answer sets refused as they must be, ` +
    `${requests} requests`);
if (failures > 0) {
    console.error(`${failures} disagreement(s) between ${serverName} and --explain`);
    process.exit(1);
}
