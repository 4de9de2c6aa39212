// User agents beyond the built-in list of the late 1990s, for the checks that compare where the
// page, the preview and the web servers send a visitor. Each text stands for its bytes, one
// character a byte.

// Browsers of today and programs that fetch pages: the chain knows none of them.
export const todaysBrowsers = [
    { name: 'Chrome 120 (Windows 10)', userAgent: 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36' },
    { name: 'Firefox 121 (Linux)', userAgent: 'Mozilla/5.0 (X11; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0' },
    { name: 'Safari 17 (macOS)', userAgent: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.2 Safari/605.1.15' },
    { name: 'Edge 120 (Windows 10)', userAgent: 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36 Edg/120.0.2210.91' },
    { name: 'Safari (iPhone)', userAgent: 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_2 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.2 Mobile/15E148 Safari/604.1' },
    { name: 'Internet Explorer 11', userAgent: 'Mozilla/5.0 (Windows NT 10.0; Trident/7.0; rv:11.0) like Gecko' },
    { name: 'Internet Explorer 6', userAgent: 'Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)' },
    { name: 'Opera 12', userAgent: 'Opera/9.80 (Windows NT 6.1; U; en) Presto/2.12.388 Version/12.16' },
    { name: 'curl', userAgent: 'curl/8.5.0' },
    { name: 'Googlebot', userAgent: 'Mozilla/5.0 (compatible; Googlebot/2.1; +http://www.google.com/bot.html)' },
    { name: 'Lynx', userAgent: 'Lynx/2.8.9rel.1 libwww-FM/2.14 SSL-MM/1.4.1 GNUTLS/3.7.9' },
];

// User agents made to trip a server's patterns: very long, control bytes, bytes beyond ASCII,
// regular-expression metacharacters where the tests expect digits, and the first "/" and "MSIE"
// where a careless pattern would not look for them.
export const hostileUserAgents = [
    { name: 'very long, Internet Explorer 4.01', userAgent: `Mozilla/4.0 (compatible; MSIE 4.01; ${'A'.repeat(6000)})` },
    { name: 'very long, unknown', userAgent: `Mozilla/9.9 (${'x'.repeat(6000)})` },
    { name: 'control bytes, Internet Explorer 4.01', userAgent: 'Mozilla/4.0 (compatible; MSIE 4.01;\x01\x1b\x7f Windows 95)' },
    { name: 'control bytes in the version', userAgent: 'Mozilla/\x012.0 (Win95; I)' },
    { name: 'a tab in the version', userAgent: 'Mozilla/3.0\t(Win95; I)' },
    { name: 'bytes beyond ASCII, Netscape 4.5', userAgent: 'Mozilla/4.5 [\xe9\xff\x80] (Win98; I)' },
    { name: 'bytes beyond ASCII before the version', userAgent: 'Mozilla/\xe92.0 (Win95; I)' },
    { name: 'metacharacters, Internet Explorer 5.0b1', userAgent: 'Mozilla/4.0 (compatible; MSIE 5.0b1; .*+?()[]{}^$|\\)' },
    { name: 'a dot pattern would take "3x0" for "3.0"', userAgent: 'Mozilla/3x0 (Win95; I)' },
    { name: 'metacharacters as the version', userAgent: 'Mozilla/.{3}2.0 (.*)' },
    { name: 'a second "/" before the version', userAgent: 'Mozilla/x/2.0 (Win95; I)' },
    { name: '"MSIE" before the first "/"', userAgent: 'MSIE/2.0 (compatible; MSIE 3.02; Windows 95)' },
    { name: '"MSIE" in lower case', userAgent: 'Mozilla/4.0 (compatible; msie 4.01; Windows 95)' },
    { name: 'no "/"', userAgent: 'Netscape 4.0' },
    { name: 'nothing after the "/"', userAgent: 'Mozilla/' },
    { name: 'a single space', userAgent: ' ' },
];

// The visitors the checks send beyond the built-in list: every user agent above, and an empty one.
export const userAgentsBeyondTheList = [
    ...todaysBrowsers,
    ...hostileUserAgents,
    { name: 'an empty user agent', userAgent: '' },
];
