#include "engine/util/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

TEST(Json, ParsesAWholeDocument) {
    std::string error = "untouched";
    std::optional<Json> j = ParseJson(R"({"name": "Battle1", "waves": [1, 2, 3], "boost": 1.5})", &error);
    ASSERT_TRUE(j.has_value());
    EXPECT_EQ((*j)["name"], "Battle1");
    EXPECT_EQ((*j)["waves"].size(), 3u);
    EXPECT_EQ((*j)["boost"].get<double>(), 1.5);
    EXPECT_EQ(error, "untouched");
}

TEST(Json, MalformedTextGivesNulloptAndAPositionedMessage) {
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
    EXPECT_EQ(text, "{\"n\":1,\"name\":\"bad \xEF\xBF\xBD byte\"}");
    EXPECT_EQ(ToJsonText(Json{{"a", 1}}, 2), "{\n  \"a\": 1\n}");
    std::optional<Json> back = ParseJson(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ((*back)["n"], 1);
}

}  // namespace
}  // namespace eng
