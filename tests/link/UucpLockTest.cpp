/*
 * Takes, refuses and releases lock files that name a device's user by PID, in a temporary folder
 * that each test has to itself. A test plants a file with WriteLock or leaves the folder empty,
 * calls Take, and checks the returned attempt together with what is on disk. The attempt owns the
 * lock through its Lock member, so its lifetime matters: the file is expected to last as long as
 * the attempt is kept. Holder is 0 unless a live process stands in the way.
 */
#include "platform/os2/UucpLock.h"

#include "tests/link/OtherProcess.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileContent.h"
#include "tests/support/NamedCases.h"
#include "tests/support/UucpLockText.h"
#include "tests/support/WithoutPermissionOverride.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// LockFile spells out the lock name of this device, so the two must change together.
constexpr const char* Device = "/dev/ttyUSB0";

class LockFolder : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tovik-lock-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        // One test takes write permission off the folder, and without it the files inside could
        // not be deleted.
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder_);
    }

    // Written out and not built with UucpLockName, so a mistake in that function cannot hide in
    // these tests.
    std::filesystem::path LockFile() const { return folder_ / "LCK..ttyUSB0"; }
    // Replaces any earlier content. The temporary stream is closed at the end of the statement, so
    // the text is on file before the next call reads it.
    void WriteLock(const std::string& content) const { std::ofstream(LockFile(), std::ios::binary) << content; }
    UucpLockAttempt Take() const { return TakeUucpLock(folder_.string(), Device); }
    std::size_t Entries() const
    {
        // A default-constructed directory_iterator is the end of the range, and the iterator skips
        // the dot entries, so a folder holding just the lock counts 1.
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_), {}));
    }

    std::filesystem::path folder_;
};

struct NameCase : NamedCase {
    const char* device;
    const char* lockName;
};

class LockNames : public testing::TestWithParam<NameCase> {};

// /dev/pts/3 loses /dev/ and its remaining slash becomes an underscore: LCK..pts_3. Outside /dev
// only the leading slash goes, so /tmp/x/tty gives LCK..tmp_x_tty.
TEST_P(LockNames, TheDeviceBelowDevWithSlashesAsUnderscores)
{
    EXPECT_EQ(UucpLockName(GetParam().device), GetParam().lockName);
}

INSTANTIATE_TEST_SUITE_P(UucpLockName, LockNames,
                         testing::Values(NameCase{"Usb", "/dev/ttyUSB0", "LCK..ttyUSB0"},
                                         NameCase{"Serial", "/dev/ttyS0", "LCK..ttyS0"},
                                         NameCase{"PseudoTerminal", "/dev/pts/3", "LCK..pts_3"},
                                         NameCase{"OutsideDev", "/tmp/x/tty", "LCK..tmp_x_tty"}),
                         ByCaseName());

TEST_F(LockFolder, AFreeDeviceGetsOurPidAsTenCharactersAndLf)
{
    const UucpLockAttempt attempt = Take();
    EXPECT_TRUE(attempt.Lock.Held());
    EXPECT_EQ(attempt.Holder, 0);
    EXPECT_EQ(attempt.File, LockFile().string());
    EXPECT_EQ(Slurp(LockFile()), UucpLockText(getpid()));
    struct stat status {};
    ASSERT_EQ(stat(LockFile().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u) << "every program must read the PID";
    EXPECT_EQ(Entries(), 1u) << "nothing else is left in the folder";
}

TEST_F(LockFolder, ReleaseRemovesTheFileUnlessItNamesAnotherProcessByThen)
{
    UucpLockAttempt attempt = Take();
    attempt.Lock.Release();
    EXPECT_FALSE(std::filesystem::exists(LockFile()));

    UucpLockAttempt second = Take();
    const OtherProcess other;
    // Overwrites the file while second still holds its lock. Release has to read the PID again
    // before it deletes, or it would remove the other process's lock.
    WriteLock(UucpLockText(other.Pid()));
    second.Lock.Release();
    EXPECT_EQ(Slurp(LockFile()), UucpLockText(other.Pid()));
}

struct ContentCase : NamedCase {
    // The lock file found, made from the PID of a live and of an ended process.
    std::function<std::string(pid_t live, pid_t gone)> content;
    // True when the content names the live process; then Take must hold nothing and report that
    // PID as the holder.
    bool refused;
};

class FoundLock : public LockFolder, public testing::WithParamInterface<ContentCase> {};

TEST_P(FoundLock, RefusesForALiveProcessAndIsTakenOverOtherwise)
{
    OtherProcess live;
    OtherProcess gone;
    // Ended before its PID is written, so the lock is stale by the time Take reads it.
    gone.End();
    const std::string found = GetParam().content(live.Pid(), gone.Pid());
    WriteLock(found);
    const UucpLockAttempt attempt = Take();
    if (GetParam().refused) {
        EXPECT_FALSE(attempt.Lock.Held());
        EXPECT_EQ(attempt.Holder, live.Pid());
        EXPECT_EQ(Slurp(LockFile()), found) << "another's lock stays as it is";
    } else {
        EXPECT_TRUE(attempt.Lock.Held());
        EXPECT_EQ(attempt.Holder, 0);
        EXPECT_EQ(Slurp(LockFile()), UucpLockText(getpid()));
    }
    // One file either way: no second lock and no temporary file stays behind after a refusal or a
    // takeover.
    EXPECT_EQ(Entries(), 1u);
}

// A live PID must be found both in the padded form and at the start of a text with more lines.
// Content without a PID, or none at all, counts as stale.
INSTANTIATE_TEST_SUITE_P(
    UucpLock, FoundLock,
    testing::Values(ContentCase{"LiveHdbLock", [](pid_t live, pid_t) { return UucpLockText(live); }, true},
                    ContentCase{"LiveQtLockFile",
                                [](pid_t live, pid_t) { return std::to_string(live) + "\nminicom\nhost\n"; }, true},
                    ContentCase{"StaleLock", [](pid_t, pid_t gone) { return UucpLockText(gone); }, false},
                    // Left by an earlier process that had our PID, as a container's first process has.
                    ContentCase{"OurPidLeftBehind", [](pid_t, pid_t) { return UucpLockText(getpid()); }, false},
                    ContentCase{"NoPid", [](pid_t, pid_t) { return std::string("garbage\n"); }, false},
                    ContentCase{"Empty", [](pid_t, pid_t) { return std::string(); }, false}),
    ByCaseName());

// The file holds our own PID, just as in the OurPidLeftBehind case, but here this process really
// has the lock, so content alone cannot decide.
TEST_F(LockFolder, ALockThisProcessHoldsRefusesAgainAndStays)
{
    UucpLockAttempt first = Take();
    ASSERT_TRUE(first.Lock.Held());
    {
        // Lives in its own block so that its destructor runs before the file is checked: an
        // attempt that holds nothing must delete nothing.
        const UucpLockAttempt second = Take();
        EXPECT_FALSE(second.Lock.Held());
        EXPECT_EQ(second.Holder, getpid());
    }
    EXPECT_EQ(Slurp(LockFile()), UucpLockText(getpid())) << "the refused attempt removed the lock held";
    first.Lock.Release();
    EXPECT_TRUE(Take().Lock.Held());
}

// The program as an ordinary user may not signal another user's process, which lives all
// the same.
TEST_F(LockFolder, ALiveProcessOfAnotherUserRefusesAnOrdinaryUser)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can start a process as another user";
    }
    // mkdtemp makes the folder for its owner only; the other user must be able to enter it and
    // create files there.
    std::filesystem::permissions(folder_, std::filesystem::perms::all);
    // Runs the helper program on this folder and returns what it prints: the holder's PID, or 0
    // when the lock could be taken.
    const auto holderSeenByNobody = [this] {
        return RunAndRead(ShellQuoted(LOCK_AS_USER) + " " + ShellQuoted(folder_.string()) + " " + Device);
    };
    const OtherProcess live;
    WriteLock(UucpLockText(live.Pid()));
    EXPECT_EQ(holderSeenByNobody(), std::to_string(live.Pid()) + "\n");
    EXPECT_EQ(Slurp(LockFile()), UucpLockText(live.Pid()));
    EXPECT_EQ(Entries(), 1u);

    OtherProcess gone;
    gone.End();
    WriteLock(UucpLockText(gone.Pid()));
    EXPECT_EQ(holderSeenByNobody(), "0\n") << "that user can take a stale lock in this folder";
}

TEST_F(LockFolder, AFolderWeCannotWriteTakesNoLockButStillHonoursALiveOne)
{
    const OtherProcess live;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Root ignores the mode of the folder, so the override has to be off for the rest of the test.
    // Changing the mode still works, since that is the owner's right.
    const WithoutPermissionOverride asAnyUser;
    const UucpLockAttempt free = Take();
    EXPECT_FALSE(free.Lock.Held());
    EXPECT_EQ(free.Holder, 0);
    EXPECT_FALSE(std::filesystem::exists(LockFile()));

    // Writable just long enough to plant the lock. A lock that cannot be written must not stop a
    // live one from being read.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    WriteLock(UucpLockText(live.Pid()));
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(Take().Holder, live.Pid());
}

} // namespace
