/*
 * Writes the detection page as text: the head with the comment block and the start of the script
 * and its `checkBrowser` function, then the browser tests from `writeTestChain`, then the tail
 * that closes the function and adds the body. The three parts must run in that order, since the
 * tests and the final else all sit inside the one function that the head opens and the tail
 * closes. `writeDetectionPage` streams this text into a `PageFile` and learns from its `close`
 * whether every write reached the file.
 */
#include "generator/detection_page.h"

#include <ostream>

#include "generator/escaping.h"
#include "generator/page_file.h"
#include "generator/page_line.h"
#include "generator/test_chain.h"
#include "generator/version.h"

namespace generator {
namespace {

constexpr std::string_view homePage = "http://www.navisift.example.com/";
constexpr std::string_view contactEmail = "navisift@example.com";

// Lines that end with a line end of their own, and so are followed by an empty line.
constexpr std::string_view ownLineEnd = pageLineEnd;

void writeHead(std::ostream& page) {
    writePageLine(page, {"<!--Begining of Navisift? Code-->"});
    writePageLine(page, {"<!--Code Created by: Navisift HTML Creator ", productVersion, "-->"});
    writePageLine(page, {"<!--HomePage: ", homePage, "-->"});
    writePageLine(page, {"<!--Email: ", contactEmail, "-->"});
    writePageLine(page, {});
    writePageLine(page, {"<html>"});
    writePageLine(page, {"     <head>"});
    writePageLine(page, {"          <title>Navisift? HTML Creator ", productVersion, "</title>"});
    writePageLine(page, {"     </head>"});
    writePageLine(page, {});
    writePageLine(page, {"<script language=\"JavaScript\">", ownLineEnd});
    writePageLine(page, {"function checkBrowser() {"});
    writePageLine(page, {});
}

// A plain link to one browser's page, for visitors whose browser runs no script.
void writeFallbackLink(std::ostream& page, const Answers& answers, const std::string& pagePath) {
    const std::string address = "http://" + answers.siteAddress + answers.baseDirectory + pagePath;
    // Both answers are escaped so that a quote in them cannot end the attribute early; the anchor
    // stays open for the link text that the caller writes next.
    writePageLine(page, {"<a href=\"", escapeAttributeValue(address), "\" target=\"",
                         escapeAttributeValue(answers.targetFrame), "\">"});
}

void writeTail(std::ostream& page, const Answers& answers, ModernPage modernPage) {
    // Ends the test chain for visitors no test matched; with a modern page they are sent there
    // instead of the alert.
    writePageLine(page, {finalElseLine(answers, modernPage)});
    writePageLine(page, {"}"});
    writePageLine(page, {"</script>", ownLineEnd});
    writePageLine(page, {"<body OnLoad='checkBrowser();'>"});
    writePageLine(page, {"<!--End of Navisift? Code-->", ownLineEnd});
    writeFallbackLink(page, answers, answers.pageNetscape3);
    writePageLine(page, {"Click Here if You are using Netscape 3.0 or Higher</a>"});
    writePageLine(page, {"<p>"});
    writeFallbackLink(page, answers, answers.pageExplorer3);
    writePageLine(page, {"Click Here if You are using Internet Explorer 3.0 or Higher</a>"});
    writePageLine(page, {});
    writePageLine(page, {"</body>"});
    writePageLine(page, {"</html>"});
}

}  // namespace

void writeDetectionPageText(std::ostream& page, const Answers& answers,
                            const SetProgress& setProgress, ModernPage modernPage) {
    writeHead(page);
    writeTestChain(page, answers, setProgress);
    writeTail(page, answers, modernPage);
}

PageResult writeDetectionPage(const Answers& answers, const SetProgress& setProgress,
                              const std::filesystem::path& file, PageFailure& failure,
                              ModernPage modernPage) {
    // Cleared first so that a success leaves no cause from an earlier call.
    failure = {};
    PageFile pageFile(file);
    // Nothing has been written yet, so the page at the path is untouched.
    if (pageFile.openError()) {
        failure.cause = pageFile.openError();
        return PageResult::creationFailed;
    }
    std::ostream page(&pageFile);
    writeDetectionPageText(page, answers, setProgress, modernPage);
    // Writes during streaming are not checked one by one; `close` writes what is still buffered
    // and gives the first error.
    failure.cause = pageFile.close();
    if (failure.cause) {
        failure.leftBehind = pageFile.leftBehind();
        return PageResult::writeFailed;
    }
    return PageResult::written;
}

PageResult writeDetectionPage(const Answers& answers, const SetProgress& setProgress,
                              const std::filesystem::path& file) {
    // The cause is dropped and no modern page is used.
    PageFailure ignored;
    return writeDetectionPage(answers, setProgress, file, ignored);
}

}  // namespace generator
