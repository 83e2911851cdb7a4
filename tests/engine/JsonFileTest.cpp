// SPDX-License-Identifier: MIT
#include "engine/JsonFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace engine::jsonfile;

class JsonFileTest : public ::testing::Test {
protected:
    TempFolder dir{"voltrix-json-file"};
};

TEST_F(JsonFileTest, RefusesWhatIsNotASmallRegularFileWithoutBlocking) {
    fs::create_directory(dir / "folder");
    // Nothing writes to this pipe, and a plain open for reading would wait for a writer, so a Load
    // that did so would hang the test.
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    // On Linux this counts as a regular file of size 0, so its type and size give no ground to
    // refuse it; it is the read at offset 0 that fails.
    fs::create_symlink("/proc/self/mem", dir / "memory");
    std::ofstream(dir / "large") << std::string(kMaxFileBytes + 1, ' ');
    std::ofstream(dir / "deep") << std::string(100000, '[') << std::string(100000, ']');
    std::ofstream(dir / "garbage") << "{\"a\": ";
    struct Case {
        const char* name;
        const char* problem;
    };
    for (const Case& c : {Case{"folder", "is a folder, not a file"}, Case{"pipe", "is not a regular file"},
                          Case{"memory", "cannot be read"}, Case{"large", "is larger than"},
                          Case{"deep", "nests deeper than 64 levels"}, Case{"garbage", "is not JSON"}}) {
        SCOPED_TRACE(c.name);
        std::string problem;
        EXPECT_TRUE(Load(dir / c.name, problem).is_discarded());
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
    std::string problem;
    EXPECT_TRUE(Load(dir / "missing", problem).is_discarded());
    EXPECT_EQ(problem, "") << "a missing file is no fault";
    // Brackets inside a string are text, and the escaped quote does not end it, so none of these
    // may upset the nesting count.
    std::ofstream(dir / "good") << R"({"a": [[1], {"b": "[[[\"]]]"}]})";
    EXPECT_EQ(Load(dir / "good", problem)["a"][0][0], 1) << problem;
}

TEST(JsonFileLine, ReplacesBytesThatAreNotUtf8) {
    const nlohmann::json value = {{"text", std::string("Sta\xff")}, {"path", std::string("/r\xc3")}};
    std::string line;
    // By default nlohmann's dump throws on bytes that are not UTF-8. Here the lone 0xff must come
    // out as U+FFFD, bytes ef bf bd, while the complete pair c3 a9 stays as it is.
    ASSERT_NO_THROW(line = Line(value));
    EXPECT_EQ(nlohmann::json::parse(line)["text"], "Sta\xef\xbf\xbd");
    EXPECT_EQ(Line(nlohmann::json{{"ok", "caf\xc3\xa9"}}), "{\"ok\":\"caf\xc3\xa9\"}");
}

}  // namespace
