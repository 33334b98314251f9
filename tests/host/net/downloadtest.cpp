// Downloads: which end they take, what goes over the wire, and who hears of it.

#include "framework/abi/download.h"

#include "host/net/hostnet.h"
#include "tests/fixtures/testfolder.h"
#include "tests/host/net/exchange.h"
#include "tests/host/net/scriptedserver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

namespace xbr::host::test {

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Names = std::vector<std::string>;

Ref<IDownloadTask> makeTask(const std::string& url) {
    Ref<IDownloadTask> task;
    query<IDownloadService>(XBRGetWebService())->createTask(toText(url), task.out());
    return task;
}

/// A task with somebody who listens to it.
struct Download {
    explicit Download(const std::string& url) : task(makeTask(url)), subject(query<ISubject>(task.get())) {
        XBRGetSignalHandler()->addObserver(subject.get(), recorder.get());
    }
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;
    ~Download() { XBRGetSignalHandler()->forgetObserver(recorder.get()); }

    bool isRunning() const { return task->state() == DownloadState::kRunning; }
    DownloadState run() {
        EXPECT_EQ(task->start(), kOk);
        EXPECT_EQ(recorder->names, Names()) << "nothing is heard inside start";
        runUntil([this] { return !isRunning(); });
        return task->state();
    }
    std::string data() const {
        Ref<IStream> stream;
        return task->getData(stream.out()) == kOk ? readAll(*stream) : "(none)";
    }

    Ref<IDownloadTask> task;
    Ref<ISubject> subject;
    Ref<Recorder> recorder = make<Recorder>();
};

TEST(Downloads, tellTheirEndOnce) {
    const struct {
        std::string answer;
        const char* data; ///< null when it fails
    } cases[] = {
        {answer(200, "news"), "news"},
        {answer(200, ""), ""},
        {answer(404, "no"), nullptr},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf", nullptr},
        {"HTTP/1.1 304 Not Modified\r\n\r\n", nullptr}, // nobody asked for that
        {answer(302, "", "Location: file:///etc/passwd\r\n"), nullptr},
        {answer(302, "", "Location: http://a:b@127.0.0.1/\r\n"), nullptr},
        {answer(307, "", "Location: /feed\r\n"), nullptr},
        {answer(200, std::string((std::size_t{8} << 20U) + 1, 'x')), nullptr},
    };
    for (const auto& [bytes, data] : cases) {
        const ScriptedServer server(answering(bytes));
        Download download(server.url("/feed"));
        EXPECT_EQ(download.run(), data ? DownloadState::kComplete : DownloadState::kFailed);
        runFor(20);
        EXPECT_EQ(download.data(), data ? data : "(none)");
        EXPECT_EQ(download.recorder->names, Names{"stateChanged"}) << bytes.substr(0, 99);
        EXPECT_EQ(download.recorder->sender, download.subject.get());
        EXPECT_EQ(download.task->start(), kUnexpected) << "one-shot";
    }
}

TEST(Downloads, sayNothingAboutTheUserAndFollowRedirects) {
    std::string first;
    std::string second;
    const ScriptedServer server(
        {[&](Peer& peer) {
             first = peer.readHead();
             peer.send(answer(301, "", "Set-Cookie: id=1\r\nLocation: ../new/feed\r\n"));
         },
         [&](Peer& peer) {
             second = peer.readHead();
             peer.send(answer(200, "news",
                              "Content-Type: application/atom+xml; charset=utf-8\r\nETag: "
                              "\"7\"\r\nLast-Modified: yesterday\r\n"));
         }});
    Download download(server.url("/old/feed?a=b%20c"));
    EXPECT_EQ(download.task->setCopy(toText("\"6\""), toText("Mon, 02 Jun 2025 09:30:00 GMT")), kOk);
    EXPECT_EQ(download.task->setCopy(toText("\"6\"\r\nCookie: x"), {}), kInvalidArgument);
    download.run();
    EXPECT_EQ(download.data(), "news");
    EXPECT_EQ(toString(download.task->location()), server.url("/new/feed"));
    EXPECT_EQ(view(download.task->mimeType()), "application/atom+xml; charset=utf-8");
    EXPECT_EQ(view(download.task->copyTerms().entityTag), "\"7\"");
    EXPECT_EQ(view(download.task->copyTerms().lastModified), "yesterday");
    EXPECT_THAT(first, HasSubstr("GET /old/feed?a=b%20c HTTP/1.1\r\n"));
    for (const auto& head : {first, second}) {
        EXPECT_THAT(head, HasSubstr("If-None-Match: \"6\"\r\n"));
        EXPECT_THAT(head, HasSubstr("If-Modified-Since: Mon, 02 Jun 2025 09:30:00 GMT\r\n"));
        for (const char* header : {"Authorization", "Cookie", "Referer"}) {
            EXPECT_THAT(head, Not(HasSubstr(header)));
        }
    }
}

TEST(Downloads, areKeptUnlessTheServerForbidsIt) {
    const std::pair<std::string, bool> cases[] = {
        {"Cache-Control: no-cache, max-age=60\r\n", true},
        {"Cache-Control: max-age=60, No-Store\r\n", false},
        {"Cache-Control: private\r\nCache-Control: no-store\r\n", false},
    };
    for (const auto& [headers, mayBeKept] : cases) {
        const ScriptedServer server(answering("HTTP/1.1 304 Not Modified\r\n" + headers + "\r\n"));
        Download download(server.url());
        download.task->setCopy(toText("\"1\""), {});
        EXPECT_EQ(download.run(), DownloadState::kComplete) << headers;
        EXPECT_EQ(download.data(), "(none)") << "unchanged";
        EXPECT_EQ(download.task->copyTerms().mayBeKept, mayBeKept) << headers;
    }
}

TEST(Downloads, areOfDocumentsThatAnybodyMaySee) {
    for (const char* url : {"", "feed.atom", "ftp://a.example/", "http://", "http://me:secret@a.example/",
                            "http://me@a.example/", "javascript:alert(1)", "data:text/plain,x"}) {
        EXPECT_FALSE(makeTask(url)) << url;
    }
    const TestFolder folder;
    folder.write("there", "from a file");
    Download file(folder.url("there"));
    EXPECT_EQ(file.run(), DownloadState::kComplete);
    EXPECT_EQ(file.data(), "from a file");
    EXPECT_EQ(Download(folder.url("missing")).run(), DownloadState::kFailed);
}

/// Many downloads that were started at once.
std::vector<std::unique_ptr<Download>> crowd(const ScriptedServer& server) {
    std::vector<std::unique_ptr<Download>> all(30);
    for (auto& each : all) {
        each = std::make_unique<Download>(server.url());
        each->task->start();
    }
    return all;
}

TEST(Downloads, takeTheirTurnsAFewAtATime) {
    std::atomic<int> present = 0;
    std::atomic<int> most = 0;
    const ScriptedServer server([&](Peer& peer) {
        peer.readHead();
        most = std::max(most.load(), ++present);
        peer.sleep(20);
        --present;
        peer.send(answer(200, "x", "Connection: close\r\n"));
    });
    auto downloads = crowd(server);
    for (const std::size_t i : {5U, 21U}) { // one that is under way, and one that waits
        EXPECT_EQ(downloads[i]->task->cancel(), kOk);
        EXPECT_EQ(downloads[i]->task->cancel(), kFalse);
        downloads.erase(downloads.begin() + static_cast<std::ptrdiff_t>(i) - 2); // goes in the same state
    }
    runUntil([&] {
        return std::none_of(downloads.begin(), downloads.end(), [](auto& each) { return each->isRunning(); });
    });
    for (const auto& download : downloads) {
        const bool isCancelled = download == downloads[4] || download == downloads[20];
        EXPECT_EQ(download->task->state(), isCancelled ? DownloadState::kIdle : DownloadState::kComplete);
        EXPECT_EQ(download->recorder->names, isCancelled ? Names() : Names{"stateChanged"});
    }
    EXPECT_TRUE(most > 1 && most <= 6) << most;
}

TEST(Downloads, doNotWaitForASlowServer) {
    setIdleLimit(std::chrono::milliseconds(900));
    const ScriptedServer server(
        answering("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n", [](Peer& peer) {
            while (peer.send("x")) { // never silent for as long as is waited for a silent one
                peer.sleep(50);
            }
        }));
    EXPECT_EQ(Download(server.url()).run(), DownloadState::kFailed);
    setIdleLimit(std::chrono::seconds(60));
}

TEST(Downloads, endSilentlyWithTheProgramAndMayEndInTheirOwnMessage) {
    const ScriptedServer silent(&Peer::waitForClose);
    const auto all = crowd(silent);
    abortAllRequests();
    runFor(50);
    for (const auto& download : all) {
        EXPECT_FALSE(download->isRunning());
        EXPECT_EQ(download->recorder->names, Names());
    }
    const ScriptedServer server(answering(answer(200, "x")));
    Download download(server.url());
    download.recorder->hook = [&](const std::string&) {
        download.subject.reset();
        download.task.reset();
    };
    download.task->start();
    EXPECT_TRUE(runUntil([&] { return !download.task; }));
}

} // namespace

} // namespace xbr::host::test
