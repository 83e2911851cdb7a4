#include "engine/platform/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Cosine = double(double);

TEST(SharedLibraryTest, HandsOutTheLibrarysOwnFunction) {
    engine::SharedLibrary maths("libm.so.6");
    Cosine* cosine = maths.Function<Cosine>("cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_EQ(cosine(0.5), std::cos(0.5));
    EXPECT_EQ(maths.problem(), "");
}

// What is missing comes back null and says what it was, so the callers can fail as the library
// itself would.
TEST(SharedLibraryTest, SaysWhatIsMissing) {
    engine::SharedLibrary absent("libvoltrix-absent.so.9");
    EXPECT_EQ(absent.Function<Cosine>("cos"), nullptr);
    EXPECT_NE(absent.problem().find("libvoltrix-absent.so.9"), std::string::npos) << absent.problem();

    engine::SharedLibrary maths("libm.so.6");
    EXPECT_EQ(maths.Function<Cosine>("voltrix_no_such_function"), nullptr);
    EXPECT_NE(maths.problem().find("voltrix_no_such_function"), std::string::npos) << maths.problem();
}

}  // namespace
