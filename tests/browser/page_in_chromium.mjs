// The proof in a real browser: headless Chromium loads the detection page of every answer set from
// file:// as every browser of navisift-page --report and as every user agent of today's browsers,
// hostile ones and an empty one, each with the appName and appVersion that --report or --explain
// gives it; the calls the page makes to `open` and `alert` must be the ones predicted. The pages
// are those the wizard writes and those written with --modern, all of them loaded in turn by the
// one tab of each visitor.
//
// Chromium takes each of those user agents, 6000 bytes long, control bytes and bytes beyond ASCII
// included, as its own; only the empty one is set by the disguise instead. A visitor sending no
// User-Agent at all, as the server check also asks, has no counterpart in a browser.
//
// Usage: node page_in_chromium.mjs PATH/TO/navisift-page [PATH/TO/chromium]

import { pathToFileURL } from 'node:url';

import { disguise, launchHeadlessChromium } from './headless_chromium.mjs';
import { checkEverySet } from './routing_check.mjs';
import { userAgentsBeyondTheList } from './user_agents.mjs';

const browser = await launchHeadlessChromium(process.argv[3]);

// One browser context per visitor, for its user agent; its one tab then loads the page of every
// answer set in turn.
async function visitAs({ userAgent, appName, appVersion }, pageFiles) {
    const context = await browser.newContext(userAgent === '' ? {} : { userAgent });
    try {
        const tab = await context.newPage();
        let errors = [];
        tab.on('pageerror', (error) => errors.push(error.message));
        await tab.addInitScript(disguise, { userAgent: userAgent === '' ? '' : undefined, appName, appVersion });
        const observed = [];
        for (const pageFile of pageFiles) {
            errors = [];
            await tab.goto(pathToFileURL(pageFile).href, { waitUntil: 'load' });
            const seen = await tab.evaluate(() => ({
                userAgent: navigator.userAgent,
                appName: navigator.appName,
                appVersion: navigator.appVersion,
                calls: window.recordedCalls,
            }));
            if (seen.userAgent !== userAgent || seen.appName !== appName || seen.appVersion !== appVersion) {
                throw new Error(`the page saw ${JSON.stringify(seen)}`);
            }
            observed.push(errors.length > 0 ? [{ scriptErrors: errors }, ...seen.calls] : seen.calls);
        }
        return observed;
    } finally {
        await context.close();
    }
}

// Every visit, in one browser context per visitor.
async function visitAll(visits) {
    // The visits of each visitor, by their places in `visits`.
    const placesOf = new Map();
    visits.forEach(({ userAgent, prediction }, at) => {
        const key = JSON.stringify([userAgent, prediction.appName, prediction.appVersion]);
        placesOf.set(key, [...(placesOf.get(key) ?? []), at]);
    });
    const observed = [];
    for (const places of placesOf.values()) {
        const { userAgent, prediction } = visits[places[0]];
        const calls = await visitAs({ userAgent, appName: prediction.appName, appVersion: prediction.appVersion },
            places.map((at) => visits[at].pageFile));
        places.forEach((at, n) => {
            observed[at] = calls[n];
        });
    }
    return observed;
}

let failures = 0;
try {
    failures = await checkEverySet(process.argv[2], visitAll, userAgentsBeyondTheList);
} finally {
    await browser.close();
}
if (failures > 0) {
    console.error(`${failures} disagreement(s) between the preview and Chromium`);
    process.exit(1);
}
