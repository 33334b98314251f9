// What goes out to the server, byte by byte.

#include "framework/support/objects/text.h"
#include "tests/host/net/exchange.h"
#include "tests/host/net/scriptedserver.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

#include <future>

namespace xbr::host::test {

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

/// Keeps the head of each request, and as much of a body as was announced, and answers 200.
class Keeper {
public:
    Script script() {
        return [this](Peer& peer) {
            for (std::string head = peer.readHead(); !head.empty(); head = peer.readHead()) {
                const std::string length = announcedBy(head);
                keep(head, peer.read(length.empty() ? 0 : std::stoul(length)));
                peer.send(answer(200, "ok"));
            }
        };
    }

    std::string head() {
        const std::lock_guard lock(m_mutex);
        return m_head;
    }
    std::string body() {
        const std::lock_guard lock(m_mutex);
        return m_body;
    }

    /// The value of Content-Length; empty when there is none.
    static std::string announcedBy(const std::string& head) {
        static constexpr std::string_view kName = "\r\nContent-Length: ";
        const auto place = head.find(kName);
        if (place == std::string::npos) {
            return {};
        }
        const auto start = place + kName.size();
        return head.substr(start, head.find('\r', start) - start);
    }

private:
    void keep(std::string head, std::string body) {
        const std::lock_guard lock(m_mutex);
        m_head = std::move(head);
        m_body = std::move(body);
    }

    std::mutex m_mutex;
    std::string m_head;
    std::string m_body;
};

/// An environment variable for the time of one test.
class Environment {
public:
    Environment(const char* name, const std::string& value) : m_name(name) { qputenv(name, value.c_str()); }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() { qunsetenv(m_name); }

private:
    const char* m_name;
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
    ASSERT_EQ(exchange(*request, streamOf("12345").get()).status, 200);
    EXPECT_EQ(keeper.head(), "POST /oauth/token?a=b HTTP/1.1\r\n"
                             "Host: 127.0.0.1:" +
                                 std::to_string(server.port()) +
                                 "\r\n"
                                 "User-Agent: xbrhost/" XBR_HOST_VERSION "\r\n"
                                 "Accept: */*\r\n"
                                 "Content-Type: text/x-first\r\n"
                                 "X-Empty:\r\n"
                                 "Authorization: Bearer t0k\r\n"
                                 "Content-Length: 5\r\n\r\n");
    EXPECT_EQ(keeper.body(), "12345");
}

TEST_F(Wire, lengthIsAnnouncedWhereItMeansSomething) {
    struct Case {
        const char* method;
        const char* body;   ///< null for none
        std::string length; ///< empty for none
    };
    for (const Case& one : {Case{"GET", nullptr, ""}, Case{"DELETE", nullptr, ""}, Case{"POST", nullptr, "0"},
                            Case{"POST", "", "0"}, Case{"PUT", nullptr, "0"}, Case{"PATCH", "abc", "3"},
                            Case{"GET", "query", "5"}}) {
        SCOPED_TRACE(one.method);
        const auto body = one.body ? streamOf(one.body) : Ref<MemoryStream>();
        const Exchanged result = exchange(*openRequest(one.method, server.url()), body.get());
        EXPECT_EQ(result.status, 200);
        EXPECT_EQ(result.body, "ok");
        EXPECT_THAT(keeper.head(), StartsWith(std::string(one.method) + " / HTTP/1.1\r\n"));
        EXPECT_EQ(Keeper::announcedBy(keeper.head()), one.length);
        EXPECT_THAT(keeper.head(), Not(HasSubstr("Expect")));
        EXPECT_THAT(keeper.head(), Not(HasSubstr("chunked")));
        EXPECT_THAT(keeper.head(), Not(HasSubstr("Content-Type")));
        EXPECT_EQ(keeper.body(), one.body ? one.body : "");
    }
}

TEST_F(Wire, bodyBeginsAtItsPosition) {
    std::string bytes(5'000'000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 7 + i / 251);
    }
    const auto stream = streamOf(bytes);
    stream->seek(3, SeekOrigin::kStart, nullptr);
    ASSERT_EQ(exchange(*openRequest("POST", server.url()), stream.get()).status, 200);
    EXPECT_TRUE(keeper.body() == bytes.substr(3)) << "the bytes differ";
}

TEST_F(Wire, basicCredentials) {
    const auto request = openRequest("GET", server.url(), makeCredentials("Aladdin", "open sesame", "Basic"));
    ASSERT_EQ(request->setHeader(toText("authorization"), toText("Bearer other")), kOk);
    ASSERT_EQ(exchange(*request).status, 200);
    EXPECT_THAT(keeper.head(), HasSubstr("\r\nAuthorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"));
    EXPECT_THAT(keeper.head(), Not(HasSubstr("other"))) << "one opinion about who asks";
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
    Keeper second;
    const auto once = [](Peer& peer) {
        peer.readHead();
        peer.send(answer(200, "first"));
        peer.readHead();
    };
    {
        const ScriptedServer stale({once, second.script()});
        EXPECT_EQ(get(stale.url()).body, "first");
        EXPECT_EQ(get(stale.url()).body, "ok") << "the GET was not repeated";
    }
    std::promise<std::string> again;
    const auto watched = [&again](Peer& peer) {
        peer.readHead();
        peer.send(answer(200, "first"));
        again.set_value(peer.readHead());
    };
    {
        const ScriptedServer stale({watched, second.script()});
        EXPECT_EQ(get(stale.url()).body, "first");
        EXPECT_EQ(exchange(*openRequest("POST", stale.url()), streamOf("x").get()).body, "ok");
        EXPECT_EQ(stale.connections(), 2);
    }
}

TEST_F(Wire, proxyComesFromTheEnvironment) {
    const Environment proxy("http_proxy", server.url());
    EXPECT_EQ(get("http://missing.invalid/feed").status, 200);
    EXPECT_THAT(keeper.head(), StartsWith("GET http://missing.invalid/feed HTTP/1.1\r\n"));

    const Environment direct("no_proxy", "127.0.0.1");
    EXPECT_EQ(get(server.url("/near")).status, 200);
    EXPECT_THAT(keeper.head(), StartsWith("GET /near HTTP/1.1\r\n"));
}

TEST(Arguments, areChecked) {
    struct Case {
        const char* method;
        std::string url;
    };
    for (const Case& one :
         {Case{"GET", "ftp://example.com/"}, Case{"GET", "file:///etc/passwd"}, Case{"GET", "example.com"},
          Case{"GET", ""}, Case{"GET", "http://"}, Case{"GET", "http://user:word@example.com/"},
          Case{"GET", "http://example.com/a\r\nb"}, Case{"GET", std::string("http://example.com/\0x", 21)},
          Case{"", "http://example.com/"}, Case{"GE T", "http://example.com/"},
          Case{"CONNECT", "http://example.com/"}}) {
        EXPECT_FALSE(openRequest(one.method, one.url)) << one.method << ' ' << one.url;
    }
    EXPECT_FALSE(makeCredentials("user", "word", "Digest"));
    EXPECT_FALSE(makeCredentials("", "to\nken", "Bearer"));
    EXPECT_FALSE(makeCredentials("us:er", "word", "Basic"));
    EXPECT_FALSE(makeCredentials("us\ner", "word", "Basic"));

    const auto request = openRequest("HEAD", "http://127.0.0.1/");
    for (const auto& [name, value] : Headers{{"", "x"},
                                             {"A B", "x"},
                                             {"A:", "x"},
                                             {"A", "x\r\nB: y"},
                                             {"A", std::string("x\0y", 3)},
                                             {"content-length", "1"},
                                             {"Transfer-Encoding", "chunked"},
                                             {"Host", "other"}}) {
        EXPECT_EQ(request->setHeader(toText(name), toText(value)), kInvalidArgument) << name << ": " << value;
    }
    EXPECT_EQ(request->send(streamOf("x").get(), nullptr), kInvalidArgument) << "HEAD has no body";
}

/// Foreign credentials with the same interface.
class Foreign final : public Object<IWebCredentials> {
public:
    Result set(Text, Text, Text) noexcept override { return kOk; }
};

TEST(Arguments, onlyOwnCredentialsThatAreSet) {
    EXPECT_FALSE(openRequest("GET", "http://127.0.0.1/", make<Foreign>()));
    Ref<IWebCredentials> empty;
    XBRGetWebService()->createCredentials(empty.out());
    EXPECT_FALSE(openRequest("GET", "http://127.0.0.1/", empty));
}

} // namespace

} // namespace xbr::host::test
