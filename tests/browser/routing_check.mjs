// What the browser checks share: answer sets, pages written by navisift-page, its predictions for
// every browser of its built-in list and for any other user agent, and the comparison of a
// prediction with what a page did.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const fieldNames = [
    'siteAddress', 'baseDirectory', 'targetFrame', 'pageNetscape2', 'pageNetscape3',
    'pageNetscape4', 'pageNetscape45', 'pageExplorer3', 'pageExplorer4', 'pageExplorer5',
    'pageAol3', 'pageAol4', 'pageWebTv',
];
const limits = [40, 60, 20, ...fieldNames.slice(3).map(() => 30)];

function namedAnswers() {
    const answers = { siteAddress: 'www.example.org', baseDirectory: '/authors/jane/', targetFrame: 'content' };
    for (const field of fieldNames.slice(3)) {
        answers[field] = `${field}.html`;
    }
    return answers;
}

// The answer sets every check runs. Each text stands for its bytes, one character a byte.
export const answerSets = {
    ordinary: namedAnswers(),
    // Texts a script literal cannot hold as they stand; the page must still hand them to `open`
    // byte for byte. The CR is what a line end of CR LF leaves in a field.
    hostile: {
        siteAddress: 'www.example.org/"a\'b"',
        baseDirectory: '/dir with spaces\\net\t\\new\\<',
        targetFrame: 'my "frame" \\ it\'s',
        pageNetscape2: '/script>alert("x").html',
        pageNetscape3: '</script><b>"x"</script>',
        pageNetscape4: '<!-- hidden --> page.html\r',
        pageNetscape45: '\\',
        pageExplorer3: '"',
        pageExplorer4: 'it\'s "quoted".html',
        pageExplorer5: '</SCRIPT>.html',
        pageAol3: '\\"',
        pageAol4: 'a\\nb\\tc\\x41\\u0041.html',
        pageWebTv: '<\\/ </ <!- \' "',
    },
    // Letters of the author's 8-bit code page, as the bytes the wizard stores.
    'eight-bit': {
        ...namedAnswers(),
        siteAddress: 'www.caf\xe9.example',
        baseDirectory: '/\xfcber/',
        targetFrame: 'r\xe9sum\xe9',
        pageNetscape4: '\x80uro \x93quoted\x94.html',
        pageExplorer4: 'na\xefve\xff.html',
    },
};

// The page of --modern that the checks run with, besides none: a page path with the characters an
// answer may hold.
export const modernPage = 'today/"now" {1}; \xe9.html';

// Answers, pages and the preview are 8-bit text, and the visitors' browsers read it as
// Windows-1252. That differs from Latin-1 in 0x80 to 0x9F only; Node's own decoder of that name
// may not know the difference, so the 32 characters are spelt out.
const windows1252From0x80 = [
    0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0x8D, 0x017D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178,
];
export const decode8Bit = (bytes) =>
    String.fromCharCode(...[...bytes].map((byte) => windows1252From0x80[byte - 0x80] ?? byte));

// Node hands a program its arguments as UTF-8, but a user agent or a page path here stands for its
// bytes, one character a byte, as answers do. An argument beyond ASCII therefore goes through the shell: written as octal
// escapes, which the shell's printf turns back into those bytes (the "x" keeps a final newline
// from being dropped).
const byteArguments = `for encoded do
    shift
    decoded=$(printf "$encoded"; printf x)
    set -- "$@" "\${decoded%x}"
done
exec "$@"`;

export function spawnWithBytes(tool, args, options = {}) {
    if (args.every((arg) => /^[\x00-\x7f]*$/.test(arg))) {
        return spawnSync(tool, args, options);
    }
    const octal = (text) => [...text].map((character) => {
        const byte = character.charCodeAt(0);
        assert.ok(byte <= 0xff, `${JSON.stringify(text)} is not a text of bytes`);
        return `\\${byte.toString(8).padStart(3, '0')}`;
    }).join('');
    return spawnSync('/bin/sh', ['-c', byteArguments, 'sh', ...[tool, ...args].map(octal)], options);
}

function run(tool, args) {
    const result = spawnWithBytes(tool, args);
    assert.equal(result.status, 0, `navisift-page ${args.join(' ')} failed: ${result.stderr}`);
    return decode8Bit(result.stdout);
}

// A scratch folder holding the answers file and the detection page of one answer set; `extra`
// holds more options for navisift-page, such as --modern.
export function writeAnswerSet(tool, answers, extra = []) {
    fieldNames.forEach((name, at) =>
        assert.ok(answers[name].length <= limits[at], `the test's ${name} is longer than the wizard allows`));
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'navisift-routing-'));
    const answersFile = path.join(folder, 'questions.txt');
    const pageFile = path.join(folder, 'nvoutput.htm');
    fs.writeFileSync(answersFile, Buffer.from(fieldNames.map((name) => `${answers[name]}\n`).join(''), 'latin1'));
    run(tool, ['--answers', answersFile, '--output', pageFile, ...extra]);
    return { folder, answersFile, pageFile, remove: () => fs.rmSync(folder, { recursive: true, force: true }) };
}

const unescapeField = (field) =>
    field.replace(/\\(.)/g, (_, c) => ({ t: '\t', r: '\r', n: '\n', '\\': '\\' })[c] ?? assert.fail(`bad escape \\${c}`));

function readTsv(text) {
    const [header, ...lines] = text.split('\n').filter((line) => line !== '');
    const columns = header.split('\t');
    return lines.map((line) => {
        const fields = line.split('\t');
        assert.equal(fields.length, columns.length, `a line of ${fields.length} fields: ${line}`);
        return Object.fromEntries(columns.map((column, at) => [column, unescapeField(fields[at])]));
    });
}

// navisift-page --report for these answers: one prediction per listed browser.
export function report(tool, answersFile, extra = []) {
    const predictions = readTsv(run(tool, ['--answers', answersFile, '--report', '--format', 'tsv', ...extra]));
    assert.ok(predictions.length > 0, 'the report lists no browser');
    return predictions;
}

// --explain takes no empty user agent; one without "/" and "MSIE" is the same visitor: an empty
// appVersion and the appName "Netscape". So is a request without a User-Agent header (null).
export const explainable = (userAgent) => (userAgent === null || userAgent === '' ? 'no slash' : userAgent);

// navisift-page --explain for one visitor, given as its user agent and its appName (without one,
// the appName the user agent implies).
export function explain(tool, answersFile, userAgent, appName, extra = []) {
    const named = appName === undefined ? [] : ['--app-name', appName];
    const predictions = readTsv(run(tool,
        ['--answers', answersFile, '--explain', explainable(userAgent), ...named, '--format', 'tsv', ...extra]));
    assert.equal(predictions.length, 1);
    return predictions[0];
}

// The user agent a listed browser sent: its appVersion is what followed the first "/".
export const userAgentOf = (prediction) => `Mozilla/${prediction.appVersion}`;

// The calls of `open` and `alert` the page should make for a prediction.
export function expectedCalls(prediction) {
    switch (prediction.outcome) {
        case 'open':
            return [{ call: 'open', address: prediction.address, target: prediction.target }];
        case 'nothing':
            return [];
        case 'alert':
            return [{ call: 'alert', message: prediction.message }];
        default:
            return assert.fail(`unknown outcome ${prediction.outcome}`);
    }
}

// A visit: one visitor at the page of one answer set, with the user agent it sends and what
// --report or --explain predicts for it. `visitAll(visits)` returns, for each visit in order, the
// calls the page made.
//
// The visitors are every browser of the report and every user agent of `userAgents` (each a name
// and a user agent, given to --explain); the pages are those of every answer set, as the wizard
// writes them and written with --modern, whose report and --explain take --modern too. Checks
// that every prediction of the report agrees with --explain, that every address predicted is on
// the answers' site, and that every visit saw the page do what was predicted. Returns the number
// of disagreements.
export async function checkEverySet(tool, visitAll, userAgents = []) {
    let failures = 0;
    const check = (name, body) => {
        try {
            body();
        } catch (error) {
            failures += 1;
            console.error(`FAIL ${name}\n  ${error.message.split('\n').join('\n  ')}`);
        }
    };
    const as8Bit = (text) => decode8Bit(Buffer.from(text, 'latin1'));
    const sets = [[' answers', []], [' answers with --modern', ['--modern', modernPage]]].flatMap(([kind, extra]) =>
        Object.entries(answerSets).map(([setName, answers]) =>
            ({ setName: `${setName}${kind}`, answers, extra, files: writeAnswerSet(tool, answers, extra) })));
    try {
        const visits = [];
        for (const { setName, answers, extra, files } of sets) {
            const onTheSite = (prediction) => {
                if (prediction.outcome === 'open') {
                    assert.ok(prediction.address.startsWith(as8Bit(`http://${answers.siteAddress}${answers.baseDirectory}`)));
                    assert.equal(prediction.target, as8Bit(answers.targetFrame));
                }
            };
            for (const prediction of report(tool, files.answersFile, extra)) {
                const name = `${setName}, ${prediction.browser}`;
                const userAgent = userAgentOf(prediction);
                check(`${name}: --explain agrees with --report`, () => {
                    const single = explain(tool, files.answersFile, userAgent, prediction.appName, extra);
                    assert.deepEqual({ ...single, browser: prediction.browser, source: prediction.source }, prediction);
                    onTheSite(prediction);
                });
                visits.push({ name, pageFile: files.pageFile, userAgent, prediction });
            }
            for (const { name: agentName, userAgent } of userAgents) {
                const name = `${setName}, ${agentName}`;
                const prediction = explain(tool, files.answersFile, userAgent, undefined, extra);
                check(`${name}: --explain sends it to the site`, () => onTheSite(prediction));
                visits.push({ name, pageFile: files.pageFile, userAgent, prediction });
            }
        }
        const observed = await visitAll(visits);
        visits.forEach((visit, at) => check(visit.name, () => {
            assert.deepEqual(observed[at], expectedCalls(visit.prediction));
        }));
        console.log(`${visits.length} visits: ${sets.length} pages (${sets.length / 2} answer sets, with and without ` +
            `--modern), ${visits.length / sets.length} visitors`);
    } finally {
        sets.forEach(({ files }) => files.remove());
    }
    return failures;
}
