// SPDX-License-Identifier: MIT
#include "engine/DirectoryLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace fs = std::filesystem;
using engine::DirectoryLock;
using Result = engine::DirectoryLock::Result;

namespace {

class DirectoryLockTest : public ::testing::Test {
protected:
    TempFolder dir{"voltrix-lock"};
};

TEST_F(DirectoryLockTest, OneHolderAtATimeNamedToTheOthers) {
    {
        DirectoryLock first(dir);
        ASSERT_EQ(first.result(), Result::Acquired);
        // A second lock, even in the same process, is kept out and told who holds the folder.
        DirectoryLock second(dir);
        EXPECT_EQ(second.result(), Result::HeldElsewhere);
        EXPECT_EQ(second.detail(), std::to_string(getpid()));
    }
    EXPECT_EQ(DirectoryLock(dir).result(), Result::Acquired);
    EXPECT_EQ(DirectoryLock(dir / "missing").result(), Result::Unavailable);
}

// The operating system drops the lock of a process however it ends: a killed game leaves no
// lock behind that would keep the player out.
TEST_F(DirectoryLockTest, AKilledHolderLeavesTheFolderFree) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DirectoryLock held(dir);
        const char ok = held.result() == Result::Acquired ? 'y' : 'n';
        if (write(ready[1], &ok, 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    close(ready[0]);
    ASSERT_EQ(ok, 'y');
    {
        DirectoryLock whileAlive(dir);
        EXPECT_EQ(whileAlive.result(), Result::HeldElsewhere);
        EXPECT_EQ(whileAlive.detail(), std::to_string(child));
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(DirectoryLock(dir).result(), Result::Acquired);
}

}  // namespace

namespace {

// However the folder is changed under a running game (its lock file deleted, or made a folder),
// the file the game keeps stays locked and a second holder is refused.
TEST_F(DirectoryLockTest, ALockFileDeletedOrReplacedStillKeepsASecondHolderOut) {
    struct Case {
        const char* name;
        void (*change)(const fs::path& lock);
    };
    const Case cases[] = {
        {"deleted", [](const fs::path& lock) { fs::remove(lock); }},
        {"replaced by a folder", [](const fs::path& lock) { fs::remove(lock), fs::create_directory(lock); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DirectoryLock first(dir, "save.db");
        ASSERT_EQ(first.result(), Result::Acquired);
        c.change(dir / DirectoryLock::kFileName);
        DirectoryLock second(dir, "save.db");
        EXPECT_EQ(second.result(), Result::HeldElsewhere);
        fs::remove_all(dir / DirectoryLock::kFileName);
    }
    fs::create_directory(dir / DirectoryLock::kFileName);
    EXPECT_EQ(DirectoryLock(dir, "save.db").result(), Result::Acquired) << "the key file's lock is enough";
}

}  // namespace
