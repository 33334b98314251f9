// What goes out to the server, byte by byte.

#include "tests/fixtures/testfolder.h"
#include "tests/host/net/exchange.h"
#include "tests/host/net/scriptedserver.h"

#include <gmock/gmock.h>

#include <atomic>
#include <regex>
#include <set>

namespace xbr::host::test {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

/// Keeps the head of each request, and as much of a body as was announced, and answers 200.
struct Keeper {
    Script script() {
        return [this](Peer& peer) {
            for (std::string next = peer.readHead(); !next.empty(); next = peer.readHead()) {
                head = next;
                body = peer.read(announced().empty() ? 0 : std::stoul(announced()));
                peer.send(answer(200, "ok"));
            }
        };
    }

    /// The value of Content-Length; empty when there is none.
    std::string announced() const {
        std::smatch found;
        return std::regex_search(head, found, std::regex("\r\nContent-Length: ([0-9]+)")) ? found.str(1) : "";
    }

    std::string head;
    std::string body;
};

class Wire : public ::testing::Test {
protected:
    Keeper keeper;
    ScriptedServer server{keeper.script()};
};

TEST_F(Wire, requestIsExact) {
    const auto request =
        openRequest("POST", server.url("/oauth/token?a=b"), makeCredentials("", "t0k", "Bearer"));
    ASSERT_EQ(request->setHeader(toText("Content-Type"), toText("text/x-first")), kOk);
    ASSERT_EQ(request->setHeader(toText("X-Empty"), toText("")), kOk);
    const Exchanged result = exchange(*request, streamOf("12345").get());
    EXPECT_THAT(result.messages, ElementsAre("onprogress", "onloadend"));
    EXPECT_THAT(result.fractions, ElementsAre(1.0));
    EXPECT_EQ(keeper.head, "POST /oauth/token?a=b HTTP/1.1\r\nHost: " + server.url("").substr(7) +
                               "\r\nUser-Agent: xbrhost/" XBR_HOST_VERSION "\r\nAccept: */*\r\n"
                               "Content-Type: text/x-first\r\nX-Empty:\r\n"
                               "Authorization: Bearer t0k\r\nContent-Length: 5\r\n\r\n");
    EXPECT_EQ(keeper.body, "12345");
}

TEST_F(Wire, lengthIsAnnouncedWhereItMeansSomething) {
    const struct {
        const char* method;
        const char* body;   ///< null for none
        const char* length; ///< empty for none
    } cases[] = {{"GET", nullptr, ""},  {"DELETE", nullptr, ""}, {"POST", nullptr, "0"}, {"POST", "", "0"},
                 {"PUT", nullptr, "0"}, {"PATCH", "abc", "3"},   {"GET", "query", "5"}};
    for (const auto& [method, content, length] : cases) {
        const auto body = content ? streamOf(content) : Ref<MemoryStream>();
        EXPECT_EQ(exchange(*openRequest(method, server.url()), body.get()).body, "ok") << method;
        EXPECT_THAT(keeper.head, StartsWith(std::string(method) + " / HTTP/1.1\r\n"));
        EXPECT_EQ(keeper.announced(), length) << method;
        for (const char* absent : {"Expect", "chunked", "Content-Type"}) {
            EXPECT_THAT(keeper.head, Not(HasSubstr(absent)));
        }
        EXPECT_EQ(keeper.body, content ? content : "");
    }
}

TEST_F(Wire, bodyBeginsAtItsPositionAndTellsItsProgress) {
    std::string bytes(5'000'000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 7 + i / 251);
    }
    const auto stream = streamOf(bytes);
    stream->seek(3, SeekOrigin::kStart, nullptr);
    const Exchanged result = exchange(*openRequest("POST", server.url()), stream.get());
    ASSERT_FALSE(result.fractions.empty());
    EXPECT_GT(result.fractions.front(), 0.0);
    EXPECT_EQ(result.fractions.back(), 1.0);
    EXPECT_THAT(std::set(result.fractions.begin(), result.fractions.end()),
                ::testing::ElementsAreArray(result.fractions));
    EXPECT_TRUE(keeper.body == bytes.substr(3)) << "the bytes differ";
}

TEST_F(Wire, basicCredentials) {
    const auto request = openRequest("GET", server.url(), makeCredentials("Aladdin", "open sesame", "Basic"));
    ASSERT_EQ(request->setHeader(toText("authorization"), toText("Bearer other")), kOk);
    ASSERT_EQ(exchange(*request).status, 200);
    EXPECT_THAT(keeper.head, HasSubstr("\r\nAuthorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"));
    EXPECT_THAT(keeper.head, Not(HasSubstr("other"))) << "one opinion about who asks";
}

TEST_F(Wire, redirectWithCredentialsIsNotFollowed) {
    const ScriptedServer first(answering(answer(307, "", "Location: " + server.url("/steal") + "\r\n")));
    const auto request = openRequest("POST", first.url(), makeCredentials("", "t0k", "Bearer"));
    EXPECT_EQ(exchange(*request, streamOf("x").get()).status, 307);
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(Wire, keptConnectionsAreNotForPosts) {
    // The server closes a kept connection when the next request arrives on it. A GET may be sent again; a
    // POST that the server has perhaps acted on may not.
    for (const auto& [method, expected] : {std::pair{"GET", 1}, {"POST", 0}}) {
        std::atomic<int> arrived = 0;
        const auto close = [&arrived](Peer& peer) { arrived += peer.readHead().empty() ? 0 : 1; };
        const ScriptedServer stale({answering(answer(200, "first"), close), keeper.script()});
        EXPECT_EQ(get(stale.url()).body, "first");
        EXPECT_EQ(exchange(*openRequest(method, stale.url())).body, "ok") << method;
        EXPECT_EQ(arrived, expected) << method;
        EXPECT_EQ(stale.connections(), 2);
    }
}

TEST_F(Wire, proxyComesFromTheEnvironment) {
    const TestVariable proxy("http_proxy", server.url());
    EXPECT_EQ(get("http://missing.invalid/feed").status, 200);
    EXPECT_THAT(keeper.head, StartsWith("GET http://missing.invalid/feed HTTP/1.1\r\n"));

    const TestVariable direct("no_proxy", "127.0.0.1");
    EXPECT_EQ(get(server.url("/near")).status, 200);
    EXPECT_THAT(keeper.head, StartsWith("GET /near HTTP/1.1\r\n"));
}

/// Foreign credentials with the same interface.
class Foreign final : public Object<IWebCredentials> {
public:
    Result set(Text, Text, Text) noexcept override { return kOk; }
};

TEST(Arguments, areChecked) {
    for (const std::string url : {"ftp://a.example/", "a.example", "", "http://",
                                  "http://user:word@a.example/", "http://a.example/a\r\nb"}) {
        EXPECT_FALSE(openRequest("GET", url)) << url;
    }
    EXPECT_FALSE(openRequest("GET", std::string_view("http://a.example/\0x", 19)));
    for (const char* method : {"", "GE T", "CONNECT"}) {
        EXPECT_FALSE(openRequest(method, "http://a.example/")) << method;
    }
    EXPECT_FALSE(makeCredentials("user", "word", "Digest"));
    EXPECT_FALSE(makeCredentials("", "to\nken", "Bearer"));
    EXPECT_FALSE(makeCredentials("us:er", "word", "Basic"));
    EXPECT_FALSE(makeCredentials("us\ner", "word", "Basic"));
    const auto request = openRequest("HEAD", "http://127.0.0.1/");
    for (const char* name : {"", "A B", "content-length", "Host"}) {
        EXPECT_EQ(request->setHeader(toText(name), toText("x")), kInvalidArgument) << name;
    }
    for (const std::string_view value : {std::string_view("x\r\nB: y"), std::string_view("x\0y", 3)}) {
        EXPECT_EQ(request->setHeader(toText("A"), toText(value)), kInvalidArgument) << value;
    }
    EXPECT_EQ(request->send(streamOf("x").get(), nullptr), kInvalidArgument) << "HEAD has no body";

    EXPECT_FALSE(openRequest("GET", "http://127.0.0.1/", make<Foreign>()));
    Ref<IWebCredentials> empty;
    XBRGetWebService()->createCredentials(empty.out());
    EXPECT_FALSE(openRequest("GET", "http://127.0.0.1/", empty));
}

} // namespace

} // namespace xbr::host::test
