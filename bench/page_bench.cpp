// Writing the largest page the wizard can produce, every answer at its full length, and beside it
// the server snippets for the same answers (each under 5 ms of processor time; Google Benchmark's
// CPU column).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "generator/answers.h"
#include "generator/detection_page.h"
#include "generator/server/server_snippet.h"

namespace {

generator::Answers fullLengthAnswers() {
    generator::Answers answers;
    char letter = 'a';
    for (const generator::AnswerField& field : generator::answerFields) {
        answers.*field.member = std::string(field.limit, letter++);
    }
    return answers;
}

void writeFullLengthPage(benchmark::State& state) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "navisift-bench-XXXXXX").string();
    ::mkdtemp(folder.data());
    const std::filesystem::path page = std::filesystem::path(folder) / "nvoutput.htm";
    const generator::Answers answers = fullLengthAnswers();
    for (auto _ : state) {
        const auto result = generator::writeDetectionPage(
            answers, [](int) {}, page);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(page)));
    std::filesystem::remove_all(folder);
}
BENCHMARK(writeFullLengthPage)->Unit(benchmark::kMicrosecond);

// The snippet with its modern page, so that every rule is written.
void writeFullLengthSnippet(benchmark::State& state, generator::server::WebServer server) {
    const generator::Answers answers = fullLengthAnswers();
    for (auto _ : state) {
        std::ostringstream snippet;
        generator::server::writeServerSnippet(snippet, server, answers,
                                              generator::server::defaultPagePath, "today.html");
        benchmark::DoNotOptimize(snippet.str().size());
    }
}
BENCHMARK_CAPTURE(writeFullLengthSnippet, nginx, generator::server::WebServer::nginx)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(writeFullLengthSnippet, apache, generator::server::WebServer::apache)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
