/*
 * Builds the routing preview for --explain and --report, and writes it, or any other text, to a
 * file. visitorToExplain turns the options into the single visitor, and writePreview picks the
 * report or the explanation and the text or tsv form. writePreviewFile sends that output through
 * writeOutputFile, which writes via PageFile and turns its open and close errors into a PageResult
 * and a filled-in PageFailure.
 */
#include "generator/page_tool/preview.h"

#include "generator/page_file.h"
#include "generator/routing/historical_browsers.h"
#include "generator/routing/report.h"

namespace generator::page_tool {

routing::Visitor visitorToExplain(const Options& options) {
    // With no user agent, the empty string gives an empty appVersion and the Netscape appName,
    // unless --app-name supplies one.
    routing::Visitor visitor =
        routing::visitorFromUserAgent(options.explain.value_or(""), options.appName);
    if (options.appVersion) {
        visitor.appVersion = *options.appVersion;
        // For example, "--app-version '4.0 (compatible; MSIE 5.0)'" alone is read as the user
        // agent "/4.0 (compatible; MSIE 5.0)", which holds MSIE, so appName becomes Microsoft
        // Internet Explorer.
        if (!options.explain && !options.appName) {
            // As if the user agent were the version after a "/".
            visitor.appName = routing::visitorFromUserAgent("/" + *options.appVersion).appName;
        }
    }
    return visitor;
}

void writePreview(std::ostream& out, const Options& options, const Answers& answers) {
    // A missing format, like "text", gives the text form, since the comparison with an empty
    // optional is false.
    const auto format =
        options.format == "tsv" ? routing::ReportFormat::tsv : routing::ReportFormat::text;
    if (options.report) {
        routing::writeReport(out, routing::historicalBrowsers(), answers, format,
                             modernPageOf(options));
    } else {
        routing::writeExplanation(out, visitorToExplain(options), answers, format,
                                  options.explain.value_or(""), modernPageOf(options));
    }
}

ModernPage modernPageOf(const Options& options) {
    if (!options.modern) {
        return std::nullopt;
    }
    return *options.modern;
}

PageResult writePreviewFile(const Options& options, const Answers& answers, PageFailure& failure) {
    return writeOutputFile(
        options.output, [&](std::ostream& out) { writePreview(out, options, answers); }, failure);
}

PageResult writeOutputFile(const std::filesystem::path& path,
                           const std::function<void(std::ostream&)>& write, PageFailure& failure) {
    PageFile file(path);
    // failure is overwritten here, so nothing from a previous call carries over. An open error
    // leaves nothing behind.
    failure = {file.openError(), PageLeftBehind::nothing};
    if (failure.cause) {
        return PageResult::creationFailed;
    }
    std::ostream out(&file);
    write(out);
    // The flush hands anything still buffered by the stream to the file before close decides
    // whether the write succeeded.
    out.flush();
    failure.cause = file.close();
    if (failure.cause) {
        failure.leftBehind = file.leftBehind();
        return PageResult::writeFailed;
    }
    return PageResult::written;
}

}  // namespace generator::page_tool
