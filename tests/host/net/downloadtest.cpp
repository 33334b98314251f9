// Downloads: which end they take, what goes over the wire, and who hears of it.

#include "framework/abi/download.h"

#include "framework/support/objects/message.h"
#include "framework/support/objects/text.h"
#include "host/net/hostnet.h"
#include "tests/host/net/exchange.h"
#include "tests/host/net/scriptedserver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <unistd.h>

namespace xbr::host::test {

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

Ref<IDownloadTask> makeTask(const std::string& url) {
    Ref<IDownloadTask> task;
    query<IDownloadService>(XBRGetWebService())->createTask(toText(url), task.out());
    return task;
}

/// A task with somebody who listens to it.
struct Download {
    explicit Download(const std::string& url) : task(makeTask(url)), recorder(make<Recorder>()) {
        subject = query<ISubject>(task.get());
        XBRGetSignalHandler()->addObserver(subject.get(), recorder.get());
    }
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;
    ~Download() { XBRGetSignalHandler()->forgetObserver(recorder.get()); }

    Download& run() {
        EXPECT_EQ(task->start(), kOk);
        EXPECT_EQ(recorder->names.size(), 0U) << "nothing is heard inside start";
        spinUntil([this] { return task->state() != DownloadState::kRunning; });
        return *this;
    }
    std::string data() const {
        Ref<IStream> stream;
        return task->getData(stream.out()) == kOk ? readAll(*stream) : "(none)";
    }

    Ref<IDownloadTask> task;
    Ref<ISubject> subject;
    Ref<Recorder> recorder;
};

struct EndCase {
    const char* name;
    Script script;
    DownloadState state;
    std::string data;
};

void PrintTo(const EndCase& one, std::ostream* out) {
    *out << one.name;
}

class DownloadEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(DownloadEnds, areToldOnce) {
    const ScriptedServer server(GetParam().script);
    Download download(server.url("/feed"));
    download.run();
    spinFor(20);
    EXPECT_EQ(download.task->state(), GetParam().state);
    EXPECT_EQ(download.data(), GetParam().data);
    EXPECT_EQ(download.recorder->names, std::vector<std::string>{"stateChanged"});
    EXPECT_EQ(download.recorder->sender, download.subject.get());
    EXPECT_EQ(download.task->start(), kUnexpected) << "one-shot";
}

INSTANTIATE_TEST_SUITE_P(
    All, DownloadEnds,
    ::testing::Values(
        EndCase{"whole", answering(answer(200, "news")), DownloadState::kComplete, "news"},
        EndCase{"empty", answering(answer(200, "")), DownloadState::kComplete, ""},
        EndCase{"missing", answering(answer(404, "no")), DownloadState::kFailed, "(none)"},
        EndCase{"broken", answering(answer(500, "no")), DownloadState::kFailed, "(none)"},
        EndCase{"cut", answering("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"), DownloadState::kFailed,
                "(none)"},
        EndCase{"unaskedUnchanged", answering("HTTP/1.1 304 Not Modified\r\n\r\n"), DownloadState::kFailed,
                "(none)"},
        EndCase{"redirectToNowhere", answering(answer(302, "")), DownloadState::kFailed, "(none)"},
        EndCase{"redirectOutOfTheWeb", answering(answer(302, "", "Location: file:///etc/passwd\r\n")),
                DownloadState::kFailed, "(none)"},
        EndCase{"redirectWithUserName", answering(answer(302, "", "Location: http://a:b@127.0.0.1/\r\n")),
                DownloadState::kFailed, "(none)"},
        EndCase{"redirectForEver", answering(answer(307, "", "Location: /feed\r\n")), DownloadState::kFailed,
                "(none)"},
        EndCase{"tooLong", answering(answer(200, std::string((std::size_t{8} << 20U) + 1, 'x'))),
                DownloadState::kFailed, "(none)"}),
    [](const auto& one) { return one.param.name; });

TEST(DownloadWire, saysNothingAboutTheUserAndFollowsRedirects) {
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
    const CopyTerms terms = download.task->copyTerms();
    EXPECT_EQ(view(terms.entityTag), "\"7\"");
    EXPECT_EQ(view(terms.lastModified), "yesterday");
    EXPECT_TRUE(terms.mayBeKept);
    EXPECT_THAT(first, HasSubstr("GET /old/feed?a=b%20c HTTP/1.1\r\n"));
    EXPECT_THAT(first, HasSubstr("If-None-Match: \"6\"\r\n"));
    EXPECT_THAT(second, HasSubstr("GET /new/feed HTTP/1.1\r\n"));
    for (const auto& head : {first, second}) {
        EXPECT_THAT(head, HasSubstr("If-Modified-Since: Mon, 02 Jun 2025 09:30:00 GMT\r\n"));
        EXPECT_THAT(head, Not(HasSubstr("Authorization")));
        EXPECT_THAT(head, Not(HasSubstr("Cookie")));
        EXPECT_THAT(head, Not(HasSubstr("Referer")));
    }
}

TEST(DownloadCopies, areKeptUnlessTheServerForbidsIt) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"Cache-Control: no-cache, max-age=60\r\n", true},
        {"Cache-Control: max-age=60, No-Store\r\n", false},
        {"Cache-Control: private\r\nCache-Control: no-store\r\n", false},
    };
    for (const auto& [headers, mayBeKept] : cases) {
        const ScriptedServer server(
            answering(std::string("HTTP/1.1 304 Not Modified\r\n") + headers + "\r\n"));
        Download download(server.url());
        download.task->setCopy(toText("\"1\""), {});
        download.run();
        EXPECT_EQ(download.task->state(), DownloadState::kComplete) << headers;
        EXPECT_EQ(download.data(), "(none)") << "unchanged";
        EXPECT_EQ(download.task->copyTerms().mayBeKept, mayBeKept) << headers;
    }
}

TEST(DownloadUrls, areThoseOfDocumentsThatAnybodyMaySee) {
    for (const char* url : {"", "feed.atom", "ftp://a.example/", "http://", "http://me:secret@a.example/",
                            "http://me@a.example/", "javascript:alert(1)", "data:text/plain,x"}) {
        EXPECT_FALSE(makeTask(url)) << url;
    }
    std::string path = (std::filesystem::temp_directory_path() / "xbr-download-XXXXXX").string();
    ::close(::mkstemp(path.data()));
    std::ofstream(path) << "from a file";
    Download file("file://" + path);
    EXPECT_EQ(file.run().data(), "from a file");
    EXPECT_EQ(file.task->state(), DownloadState::kComplete);
    std::filesystem::remove(path);
    Download missing("file://" + path);
    missing.run();
    EXPECT_EQ(missing.task->state(), DownloadState::kFailed);
}

Script counting(std::atomic<int>& present, std::atomic<int>& most) {
    return [&](Peer& peer) {
        peer.readHead();
        most = std::max(most.load(), ++present);
        peer.sleep(20);
        --present;
        peer.send(answer(200, "x", "Connection: close\r\n"));
    };
}

TEST(DownloadTurns, areTakenByAFewAtATime) {
    std::atomic<int> present = 0;
    std::atomic<int> most = 0;
    const ScriptedServer server(counting(present, most));
    std::vector<std::unique_ptr<Download>> downloads;
    for (int i = 0; i < 30; ++i) {
        downloads.push_back(std::make_unique<Download>(server.url("/" + std::to_string(i))));
        downloads.back()->task->start();
    }
    downloads[3].reset();  // under way
    downloads[20].reset(); // waits
    EXPECT_EQ(downloads[5]->task->cancel(), kOk);
    EXPECT_EQ(downloads[21]->task->cancel(), kOk);
    EXPECT_EQ(downloads[21]->task->cancel(), kFalse);
    spinUntil([&] {
        return std::all_of(downloads.begin(), downloads.end(), [](const auto& download) {
            return !download || download->task->state() != DownloadState::kRunning;
        });
    });
    for (std::size_t i = 0; i < downloads.size(); ++i) {
        if (downloads[i]) {
            const bool isCancelled = i == 5 || i == 21;
            EXPECT_EQ(downloads[i]->task->state(),
                      isCancelled ? DownloadState::kIdle : DownloadState::kComplete);
            EXPECT_EQ(downloads[i]->recorder->names.size(), isCancelled ? 0U : 1U);
        }
    }
    EXPECT_LE(most, 6);
    EXPECT_GT(most, 1);
}

TEST(DownloadTurns, areNotHeldByASlowServer) {
    setIdleLimit(std::chrono::milliseconds(900));
    const ScriptedServer server([](Peer& peer) {
        peer.readHead();
        peer.send("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
        while (peer.send("x")) { // never silent for as long as is waited for a silent one
            peer.sleep(50);
        }
    });
    Download slow(server.url());
    slow.run();
    setIdleLimit(std::chrono::seconds(60));
    EXPECT_EQ(slow.task->state(), DownloadState::kFailed);
}

TEST(DownloadTurns, endSilentlyWithTheProgram) {
    const ScriptedServer server([](Peer& peer) { peer.waitForClose(); });
    std::vector<std::unique_ptr<Download>> downloads;
    for (int i = 0; i < 10; ++i) {
        downloads.push_back(std::make_unique<Download>(server.url()));
        downloads.back()->task->start();
    }
    abortAllRequests();
    spinFor(50);
    for (const auto& download : downloads) {
        EXPECT_NE(download->task->state(), DownloadState::kRunning);
        EXPECT_TRUE(download->recorder->names.empty());
    }
}

TEST(DownloadTurns, mayEndInTheirOwnMessage) {
    const ScriptedServer server(answering(answer(200, "x")));
    auto download = std::make_unique<Download>(server.url());
    bool isHeard = false;
    download->recorder->hook = [&](const std::string&) {
        isHeard = true;
        download->task.reset();
        download->subject.reset();
    };
    download->task->start();
    EXPECT_TRUE(spinUntil([&] { return isHeard; }));
}

} // namespace

} // namespace xbr::host::test
