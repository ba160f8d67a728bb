/*
 * Covers parsing JSON text, writing it back, the nesting limit and reading JSON files. Failures
 * are reported as an empty optional plus an optional message instead of an exception, so the tests
 * check the result and then look for a telling fragment in the message. The depth of a text is
 * checked before parsing, and the kind and size of a file are checked as well.
 */
#include "engine/util/Json.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace {

TEST(Json, ParsesAWholeDocument) {
    // A marker value: finding it unchanged at the end shows that a successful parse does not write
    // to the error string.
    std::string error = "untouched";
    std::optional<Json> j = ParseJson(R"({"name": "Battle1", "waves": [1, 2, 3], "boost": 1.5})", &error);
    ASSERT_TRUE(j.has_value());
    EXPECT_EQ((*j)["name"], "Battle1");
    EXPECT_EQ((*j)["waves"].size(), 3u);
    EXPECT_EQ((*j)["boost"].get<double>(), 1.5);
    EXPECT_EQ(error, "untouched");
}

TEST(Json, MalformedTextGivesNulloptAndAPositionedMessage) {
    // Each text breaks in its own way: empty, unclosed, missing value, trailing comma, text after
    // the end, a cut literal, an invalid UTF-8 byte and single quotes.
    for (const char* bad : {"", "{", "{\"a\": }", "[1, 2,]", "{\"a\": 1} trailing", "nul", "\"\xff\"", "{'a': 1}"}) {
        std::string error;
        std::optional<Json> j;
        EXPECT_NO_THROW(j = ParseJson(bad, &error)) << bad;
        EXPECT_FALSE(j.has_value()) << bad;
        EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    }
    std::string error;
    ASSERT_FALSE(ParseJson("{\n  \"a\": 1,\n  \"b\": ?\n}", &error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_FALSE(ParseJson("[1,"));  // no error sink
}

TEST(Json, WritingInvalidUtf8ReplacesInsteadOfThrowing) {
    Json j = {{"name", std::string("bad \xff byte")}, {"n", 1}};
    std::string text;
    EXPECT_NO_THROW(text = ToJsonText(j));
    // Keys come out sorted, so n precedes name. The bad byte becomes the three bytes of U+FFFD,
    // and the space after \xBD matters because a hex digit there would be read as part of the
    // escape.
    EXPECT_EQ(text, "{\"n\":1,\"name\":\"bad \xEF\xBF\xBD byte\"}");
    EXPECT_EQ(ToJsonText(Json{{"a", 1}}, 2), "{\n  \"a\": 1\n}");
    std::optional<Json> back = ParseJson(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ((*back)["n"], 1);
}

// Wraps inner in depth pairs of brackets: Nested(3) is "[[[1]]]". The depth must not be negative,
// since it is cast to an unsigned size.
std::string Nested(int depth, std::string_view inner = "1") {
    return std::string(static_cast<size_t>(depth), '[') + std::string(inner) + std::string(static_cast<size_t>(depth), ']');
}

TEST(Json, NestingDepthCountsBracketsOutsideTexts) {
    EXPECT_EQ(JsonNestingDepth("3"), 0);
    // The deepest point is the empty array of b: the outer object is 1, the array of a 2, the
    // object in it 3 and that array 4. The object of c reaches just 2.
    EXPECT_EQ(JsonNestingDepth(R"({"a": [1, {"b": []}], "c": {}})"), 4);
    EXPECT_EQ(JsonNestingDepth(R"({"a": "[[[{{{", "b": "\"[[["})"), 1) << "brackets in texts, and an escaped quote";
    EXPECT_EQ(JsonNestingDepth(Nested(100000)), 100000);
}

// The limit is on the document, whatever it holds; the deepest accepted one parses whole.
TEST(Json, ADocumentNestedPastTheLimitIsRefusedBeforeItIsParsed) {
    std::string error;
    // The limit itself is still allowed; the number inside the brackets adds no level.
    std::optional<Json> deepest = ParseJson(Nested(kMaxJsonDepth), &error);
    ASSERT_TRUE(deepest.has_value()) << error;
    // One level too many, far too many, brackets that never close, and objects around and inside
    // the arrays. The unclosed text must give the depth message too, which shows that the depth is
    // checked ahead of the syntax.
    for (const std::string& deep : {Nested(kMaxJsonDepth + 1), Nested(100000), std::string(100000, '['),
                                    "{\"a\": " + Nested(100000, "{}") + "}"}) {
        error.clear();
        EXPECT_FALSE(ParseJson(deep, &error).has_value());
        EXPECT_NE(error.find("levels deep, more than " + std::to_string(kMaxJsonDepth)), std::string::npos) << error;
    }
}

// A file that is not a regular file is refused without reading it: a pipe would block, a
// device would fill the memory.
class JsonFile : public ::testing::Test {
protected:
    JsonFile() {
        // The process id separates processes and the counter separates fixtures within one, so
        // each test has its own directory.
        static std::atomic<int> serial{0};
        dir = std::filesystem::temp_directory_path() /
              ("gorran-json-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(dir);
    }
    ~JsonFile() override {
        // The overload with an error code is used because a destructor must not let an exception
        // out.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

TEST_F(JsonFile, ARegularFileIsReadAndParsed) {
    std::ofstream(dir / "a.json") << R"({"a": [1, 2]})";
    std::string error;
    std::optional<Json> j = ReadJsonFile(dir / "a.json", &error);
    ASSERT_TRUE(j.has_value()) << error;
    EXPECT_EQ((*j)["a"][1], 2);
}

TEST_F(JsonFile, WhatIsNotAReadableDataFileIsRefusedWithWhy) {
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    std::filesystem::create_directories(dir / "folder.json");
    {
        std::ofstream big(dir / "big.json");
        // The inner block closes the stream before the file is resized, so no buffered write can
        // follow.
        big << "[";
    }
    // Stretches the file to one byte over the limit without writing that much data.
    std::filesystem::resize_file(dir / "big.json", kMaxJsonFileBytes + 1);
    std::ofstream(dir / "deep.json") << Nested(1000);
    std::ofstream(dir / "cut.json") << R"({"a": [1, )";
    struct Case {
        std::filesystem::path file;
        // A fragment expected in the message, so that a refusal for the wrong reason fails the
        // test.
        std::string why;
    };
    for (const Case& c : {Case{dir / "none.json", "no such file"}, Case{dir / "pipe.json", "not a regular file"},
                          Case{"/dev/zero", "not a regular file"}, Case{dir / "folder.json", "not a regular file"},
                          Case{dir / "big.json", "larger than 16 MiB"}, Case{dir / "deep.json", "1000 levels deep"},
                          Case{dir / "cut.json", "parse error"}}) {
        std::string error;
        EXPECT_FALSE(ReadJsonFile(c.file, &error).has_value()) << c.file;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.file << ": " << error;
    }
}

}  // namespace
}  // namespace eng
