#include "sandbox/upload/metadata.h"
#include "sandbox/upload/multipart.h"
#include "sandbox/upload/refusal.h"
#include "sandbox/visitor.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(Metadata, IsTakenAsTheServiceTakesIt) {
    const auto good =
        R"({"external_release_id":"","client_id":"c","title":"Night","various":"true",)"
        R"("main_artists":[{"name":"Lamps"}],"primary_genre":"Pop","songs":[)"
        R"({"title":"One","audio_filename":"1.wav","artists":[{"name":"L","roles":["Main Artist"]}],)"
        R"("track_number":-3},)"
        R"({"title":"Two","audio_filename":"2.wav","artists":[{"name":"L","roles":["Main Artist"]}]}]})"s;
    EXPECT_EQ(sandbox::checkMetadata(good, "c").audioFiles, (std::set<std::string>{"1.wav", "2.wav"}));
    // What is replaced in the good document, by what, and how that is answered: refused as malformed, or for
    // what is missing.
    const auto malformed = "400"s;
    const struct {
        std::string part, other, answer;
    } cases[] = {
        {R"("various":"true",)", "", "taken"},
        {"2.wav", "1.wav", "taken"}, // two songs may share a file
        {R"("title":"Night",)", "", "'title'"},
        {R"({"name":"Lamps"})", "{}", "'main_artists[0].name'"},
        {R"("primary_genre":"Pop",)", "", "'primary_genre'"},
        {R"("name":"L",)", "", "'songs[0].artists[0].name'"},
        {good, "[]", malformed},
        {good, std::string(100000, '['), malformed},
        {R"("external_release_id":"",)", "", malformed},
        {R"("external_release_id":"")", R"("external_release_id":"7")", malformed},
        {R"("client_id":"c")", R"("client_id":"d")", malformed},
        {R"("Night")", R"("")", malformed},
        {R"("title":"Night")", R"("title":"Night","title":"Day")", malformed}, // twice
        {R"("title":"Night")", R"("titel":"Night")", malformed},               // unknown key
        {R"("title":"Night","various":"true")", R"("various":"true","title":"Night")", malformed}, // order
        {R"("various":"true")", R"("various":true)", malformed},
        {R"([{"name":"Lamps"}])", R"([{"name":"Lamps"},{"name":"L"}])", malformed},
        {R"({"name":"Lamps"})", R"({"name":"Lamps","roles":["Main Artist"]})", malformed},
        {R"("title":"One",)", "", malformed},
        {"1.wav", "../1.wav", malformed},
        {"1.wav", "a\\\\b.wav", malformed},
        {R"(["Main Artist"])", R"(["Main Artist","Remixer"])", malformed},
        {"-3", "1.5", malformed},
        {good.substr(good.find("\"songs\"")), R"("songs":[]})", malformed},
    };
    for (const auto& [part, other, answer] : cases) {
        auto text = good;
        text.replace(text.find(part), part.size(), other);
        std::string answered = "taken";
        try {
            sandbox::checkMetadata(text, "c");
        } catch (const sandbox::Refusal& refusal) {
            const std::string missing = "Release metadata did not contain a required property: ";
            const auto what = std::string(refusal.what());
            answered = std::to_string(refusal.status());
            answered =
                answered == "422" && what.starts_with(missing) ? what.substr(missing.size()) : answered;
        }
        EXPECT_EQ(answered, answer) << text.substr(0, 300);
    }
}

std::string body(const std::string& headers, const std::string& contents) {
    return "--B\r\n" + headers + "\r\n" + contents + "\r\n--B--\r\n";
}

TEST(Multipart, FindsTheContentsOfSoundBodies) {
    const auto head = "Content-Disposition: form-data; name=\"payload\"; filename=\"payload.zip\"\r\n"s;
    const auto type = "Content-Transfer-Encoding: binary\r\nContent-Type: application/octet-stream\r\n"s;
    const std::pair<std::string, std::string> sound[] = {
        {body(head, "data"), "data"},
        {body(head, "\r\n--\r\n--C--\r\n-B"), "\r\n--\r\n--C--\r\n-B"},
        {body(head, "\0\xff\r\r\n"s), "\0\xff\r\r\n"s},
        {body(head + type, "x"), "x"},
        {"--B\r\n" + head + "\r\n\r\n--B--", ""},
    };
    for (const auto& [text, contents] : sound) {
        const auto part = sandbox::parseSinglePart("B", text);
        EXPECT_EQ(part.name + part.filename, "payloadpayload.zip");
        EXPECT_EQ(text.substr(part.offset, part.length), contents);
    }
    const auto good = body(head, "data");
    for (const auto& text : {
             ""s,
             "\r\n" + good,                                    // something before the delimiter
             good + "x",                                       // something after the end
             good.substr(0, good.size() - 4),                  // no closing "--"
             "--B\n" + good.substr(5),                         // bare line feed
             "--B\r\n" + head + "data\r\n--B--\r\n",           // no empty line
             body("", "data"),                                 // no Content-Disposition
             body(head + head, "data"),                        // header twice
             body("Content-Disposition: attachment\r\n", "x"), // not form-data
             body("Content-Disposition: form-data; name=payload; name=b\r\n", "x"),
             body(head + " folded: x\r\n", "x"), // blank in a name
             body(head + "Content-Transfer-Encoding: base64\r\n", "x"),
             body(head, "data\r\n--B\r\n" + head + "\r\nmore"), // two parts
             body(head, "data\r\n--Bx"),                        // the boundary goes on
         }) {
        EXPECT_THROW(sandbox::parseSinglePart("B", text), sandbox::Refusal) << text;
    }
}

TEST(Multipart, ReadsTheBoundary) {
    EXPECT_EQ(sandbox::boundaryOf("multipart/form-data; boundary=----XXBOUNDARY0A1F"), "----XXBOUNDARY0A1F");
    EXPECT_EQ(sandbox::boundaryOf("Multipart/Form-Data ;  Boundary=\"a b\""), "a b");
    for (const char* type :
         {"application/zip; boundary=B", "multipart/form-data; boundary=", "multipart/form-data boundary=B",
          "multipart/form-data; boundary=B; boundary=C"}) {
        EXPECT_THROW(sandbox::boundaryOf(type), sandbox::Refusal) << type;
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

} // namespace
