// The snippets as text: the rules in the chain's order, and the refusals that leave nothing
// written. Whether the servers do what the snippets say is proven on the servers themselves
// (servers_agree.mjs).

#include "generator/server/server_snippet.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_names.h"

namespace generator::server {
namespace {

Answers plainAnswers() {
    Answers answers;
    for (const AnswerField& field : answerFields) {
        answers.*field.member = std::string(field.name) + ".html";
    }
    answers.siteAddress = "www.example.org";
    answers.baseDirectory = "/";
    answers.targetFrame = "_self";
    return answers;
}

// Every single test has its rule, in the chain's order, and the modern page comes last, for no
// visitor that a family holds for.
TEST(RedirectRules, FollowTheChainsOrderWithTheModernPageLast) {
    const std::vector<RedirectRule> rules = redirectRules(plainAnswers(), "today.html");
    std::vector<int> rows;
    for (const RedirectRule& rule : rules) {
        rows.push_back(rule.test ? rule.test->row : 0);
    }
    std::vector<int> expected;
    for (const BrowserTest& test : browserTests) {
        if (test.kind == TestKind::single) {
            expected.push_back(test.row);
        }
    }
    expected.push_back(0);
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(rules.front().address, "http://www.example.org/pageNetscape2.html");
    EXPECT_EQ(rules.back().address, "http://www.example.org/today.html");
}

struct RefusalCase {
    std::string name;
    WebServer server;
    AnswerMember field;
    std::string answer;
    std::string pagePath;
    std::string message;  // the start of the one line
};

class SnippetRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(SnippetRefusalTest, WritesNothingAndSaysWhy) {
    const RefusalCase& c = GetParam();
    Answers answers = plainAnswers();
    answers.*c.field = c.answer;
    std::ostringstream out;
    try {
        writeServerSnippet(out, c.server, answers, c.pagePath);
        ADD_FAILURE() << "written:\n" << out.str();
    } catch (const UnsafeForServer& refusal) {
        const std::string message = refusal.what();
        EXPECT_TRUE(message.starts_with(c.message)) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    EXPECT_EQ(out.str(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, SnippetRefusalTest,
    testing::Values(
        RefusalCase{"nginx dollar", WebServer::nginx, &Answers::pageExplorer4, "a$uri\r",
                    "/nvoutput.htm",
                    "nginx cannot hold \"$\" in a redirect, and the address of row 29: Internet "
                    "Explorer 4.01 is \"http://www.example.org/a$uri\\x0D\""},
        RefusalCase{"apache question mark at the end", WebServer::apache, &Answers::pageWebTv,
                    "search? ", "/nvoutput.htm",
                    "Apache cannot send an address that ends in \"?\""},
        RefusalCase{"page path without slash", WebServer::nginx, &Answers::pageAol3, "a.html",
                    "nvoutput.htm", "--page-path \"nvoutput.htm\": a path on the site starts"},
        RefusalCase{"page path with a brace", WebServer::apache, &Answers::pageAol3, "a.html",
                    "/x{y}.htm", "--page-path \"/x{y}.htm\""},
        RefusalCase{"page path with a line break", WebServer::nginx, &Answers::pageAol3, "a.html",
                    "/x\r\nAdded: 1", "--page-path \"/x\\x0D\\x0AAdded: 1\""}),
    navisift_test::NamedAfterCase{});

// What the other server cannot hold, this one writes, with the address as the browser reads it.
TEST(ServerSnippet, WritesWhatOnlyTheOtherServerRefuses) {
    Answers answers = plainAnswers();
    answers.pageNetscape2 = "a$b \\x?q";
    std::ostringstream apache;
    writeServerSnippet(apache, WebServer::apache, answers);
    EXPECT_NE(apache.str().find(" \"http://www.example.org/a\\$b\\%20\\\\x?q\" [R=302,NE,QSD,L]\n"),
              std::string::npos)
        << apache.str();

    answers.pageNetscape2 = "a\\\"b? ";
    std::ostringstream nginx;
    writeServerSnippet(nginx, WebServer::nginx, answers, "/dir/page.htm");
    EXPECT_NE(nginx.str().find("location = /dir/page.htm {\n"), std::string::npos) << nginx.str();
    EXPECT_NE(nginx.str().find("return 302 \"http://www.example.org/a\\\\%22b?\";\n"),
              std::string::npos)
        << nginx.str();
}

}  // namespace
}  // namespace generator::server
