#include "sandbox/visitor.h"

#include "tests/sandbox/runningservice.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace {

using sandbox::isOfThisComputer;
using sandbox::VisitError;
using sandbox::Visitor;

TEST(Visitor, OpensThisComputerOnly) {
    for (const char* url : {"http://127.0.0.1:80/a?b#c", "HTTP://localhost?b", "http://[::1]:8080"}) {
        EXPECT_TRUE(isOfThisComputer(url)) << url;
    }
    for (const char* url :
         {"", "https://127.0.0.1/", "http://example.org/", "http://127.0.0.1@example.org/",
          "http://me:secret@localhost/", "http://127.0.0.1.example.org/", "file:///etc/passwd",
          "http://127.0.0.1:80@example.org/", "http://localhost:\\example.org"}) {
        EXPECT_FALSE(isOfThisComputer(url)) << url;
    }
}

TEST(Visitor, ComesBackWithACodeOrARefusal) {
    RunningService running;
    const auto allowed = Visitor("mara@example.org", "night-drive", true).authorize(running.authorizeUrl());
    EXPECT_TRUE(allowed.starts_with("brindlex://authorize?code=")) << allowed;
    EXPECT_EQ(allowed.find('+'), std::string::npos) << "escaped on its way";
    const auto denied = Visitor("mara@example.org", "night-drive", false).authorize(running.authorizeUrl());
    EXPECT_EQ(queryValue(denied, "error"), "access_denied");
    EXPECT_FALSE(queryValue(denied, "error_description").empty());
}

TEST(Visitor, GivesUpWhenThereIsNoWayToTheCallback) {
    RunningService running;
    const auto attempt = [&](const std::string& password, const std::string& url) {
        return Visitor("mara@example.org", password, true).authorize(url);
    };
    EXPECT_THROW(attempt("wrong", running.authorizeUrl()), VisitError);
    EXPECT_THROW(attempt("night-drive", running.authorizeUrl() + "&client_id=x"), VisitError);
    EXPECT_THROW(attempt("night-drive", running.origin() + "/"), VisitError);
    running.addFault(R"({"path":"/oauth/authorize","times":99,"redirect":"/oauth/authorize"})");
    EXPECT_THROW(attempt("night-drive", running.authorizeUrl()), VisitError);
    running.addFault(R"({"path":"/","redirect":"http://example.org/"})");
    EXPECT_THROW(attempt("night-drive", running.origin() + "/"), VisitError);
}

} // namespace
