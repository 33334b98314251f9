#include "sandbox/http/form.h"
#include "sandbox/pages/grants.h"
#include "sandbox/visitor.h"

#include <gtest/gtest.h>

namespace {

TEST(Form, RefusesWhatIsNot) {
    for (const char* text : {"a", "=1", "&", "a=1&", "a=1&&b=2", "a=1&a=2", "a=%", "a=%2", "a=%2g", "a=1 2",
                             "a=\xc3\xa4", "a=1#b", "a=\"", "a=1\r\n"}) {
        EXPECT_FALSE(sandbox::Form::parse(text)) << text;
    }
}

TEST(Visitor, OpensThisComputerOnly) {
    for (const char* url : {"http://127.0.0.1:80/a?b#c", "HTTP://localhost?b", "http://[::1]:8080"}) {
        EXPECT_TRUE(sandbox::isOfThisComputer(url)) << url;
    }
    for (const char* url :
         {"", "https://127.0.0.1/", "http://example.org/", "http://127.0.0.1@example.org/",
          "http://me:secret@localhost/", "http://127.0.0.1.example.org/", "file:///etc/passwd",
          "http://127.0.0.1:80@example.org/", "http://localhost:\\example.org"}) {
        EXPECT_FALSE(sandbox::isOfThisComputer(url)) << url;
    }
}

using namespace std::chrono_literals;
using sandbox::Grants;

class GrantsTest : public testing::Test {
protected:
    Grants::Clock::time_point m_now{};
    Grants m_grants{1h, [this] { return m_now; }};
};

TEST_F(GrantsTest, ACodeWorksOnceForItsClientAndAddress) {
    const auto code = m_grants.issueCode("c", "u");
    EXPECT_TRUE(m_grants.redeemCode(code, "c", "u"));
    EXPECT_FALSE(m_grants.redeemCode(code, "c", "u"));

    const struct {
        const char* client;
        const char* uri;
    } others[] = {{"c", "v"}, {"d", "u"}, {"", ""}};
    for (const auto& other : others) {
        const auto next = m_grants.issueCode("c", "u");
        EXPECT_FALSE(m_grants.redeemCode(next, other.client, other.uri));
        EXPECT_FALSE(m_grants.redeemCode(next, "c", "u")) << "a failed try uses the code up";
    }
}

TEST_F(GrantsTest, EverythingRunsOut) {
    const auto code = m_grants.issueCode("c", "u");
    const auto ticket = m_grants.issueTicket();
    const auto token = m_grants.issueAccessToken();
    m_now += 10min;
    EXPECT_FALSE(m_grants.redeemCode(code, "c", "u"));
    EXPECT_FALSE(m_grants.redeemTicket(ticket));
    EXPECT_TRUE(m_grants.accepts(token));
    m_now += 50min;
    EXPECT_FALSE(m_grants.accepts(token));
    m_grants.issueAccessToken();
    EXPECT_EQ(m_grants.counts().tokens, 1U) << "what ran out is forgotten";
}

} // namespace
