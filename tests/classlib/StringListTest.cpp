#include "platform/classlib/StringList.h"

#include "tests/support/FileContent.h"
#include "tests/support/FullFileSystems.h"
#include "tests/support/Lines.h"
#include "tests/support/NamedCases.h"
#include "tests/support/WithoutPermissionOverride.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct TextCase : NamedCase {
    std::string text;
    Lines lines;
};

class SetTextStr : public testing::TestWithParam<TextCase> {};

TEST_P(SetTextStr, CutsTheTextIntoLines)
{
    TStringList list;
    list.Add("old line");
    list.SetTextStr(GetParam().text);
    EXPECT_EQ(LinesOf(list), GetParam().lines);
}

// Appending must give what the whole list going out and coming back with the text behind it
// gives, without touching the lines already there.
TEST_P(SetTextStr, AppendTextStrAddsTheSameLinesBehindTheOldOnes)
{
    TStringList appended;
    TStringList roundTrip;
    for (TStringList* list : {&appended, &roundTrip}) {
        list->Add("old line");
        list->Add("");
    }
    appended.AppendTextStr(GetParam().text);
    roundTrip.SetTextStr(roundTrip.GetTextStr() + GetParam().text);
    Lines expected{"old line", ""};
    expected.insert(expected.end(), GetParam().lines.begin(), GetParam().lines.end());
    EXPECT_EQ(LinesOf(appended), expected);
    EXPECT_EQ(LinesOf(appended), LinesOf(roundTrip));
}

const std::string piece300(300, 'x');

INSTANTIATE_TEST_SUITE_P(
    Breaks, SetTextStr,
    testing::Values(TextCase{"Empty", "", {}}, TextCase{"NoBreak", "abc", {"abc"}},
                    TextCase{"CrLfIsOneBreak", "a\r\nb\r\n", {"a", "b"}}, TextCase{"LoneCr", "a\rb", {"a", "b"}},
                    TextCase{"LoneLf", "a\nb\n", {"a", "b"}}, TextCase{"LfCrIsTwo", "a\n\rb", {"a", "", "b"}},
                    TextCase{"CrCrIsTwo", "a\r\rb", {"a", "", "b"}}, TextCase{"OnlyBreak", "\r\n", {""}},
                    TextCase{"LeadingEmptyLine", "\r\nx", {"", "x"}},
                    TextCase{"LongPieceIsCut", piece300 + "\r\n", {std::string(255, 'x'), std::string(45, 'x')}},
                    TextCase{
                        "ExactlyTwoPieces", std::string(510, 'y'), {std::string(255, 'y'), std::string(255, 'y')}}),
    ByCaseName());

TEST(TStrings, GetTextStrEndsEveryLineWithCrLfAndAppendingKeepsTheOldLines)
{
    TStringList log;
    log.Add("first");
    log.Add("");
    log.SetTextStr(log.GetTextStr() + "ATI0\r\nvalue\r\n\r\nOK\r\n");
    EXPECT_EQ(LinesOf(log), (Lines{"first", "", "ATI0", "value", "", "OK"}));
    EXPECT_EQ(log.GetTextStr(), "first\r\n\r\nATI0\r\nvalue\r\n\r\nOK\r\n");
}

TEST(TStrings, KeepsEqualLinesInOrder)
{
    TStringList list;
    list.Add("OK");
    list.Add("OK");
    EXPECT_EQ(list.Add("OK"), 2);
    EXPECT_EQ(LinesOf(list), (Lines{"OK", "OK", "OK"}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(TStrings, GetOutsideTheListRaises)
{
    TStringList list;
    list.Add("only");
    EXPECT_THROW(list.Get(1), EStringListError);
    EXPECT_THROW(list.Get(-1), EStringListError);
}

class SaveToFile : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ =
            std::filesystem::temp_directory_path() / ("tovik-strings-" + std::to_string(::getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(SaveToFile, WritesEveryLineWithCrLfAndReplacesTheFile)
{
    const auto path = (folder_ / "modem.log").string();
    std::ofstream(path) << "a much longer earlier content that must go";
    TStringList log;
    log.Add("ATI3");
    log.Add("");
    log.Add("OK");
    log.SaveToFile(path);
    std::ifstream file(path, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(written, "ATI3\r\n\r\nOK\r\n");
}

TEST_F(SaveToFile, AFileThatCannotBeCreatedRaisesWithItsNameAndTheReason)
{
    const auto path = (folder_ / "missing-folder" / "modem.log").string();
    TStringList log;
    log.Add("x");
    try {
        log.SaveToFile(path);
        FAIL() << "no exception";
    } catch (const EFCreateError& error) {
        EXPECT_EQ(error.Message(), ShortString("Cannot create file " + path + ": No such file or directory"));
    }
}

// The file's own write protection keeps its meaning, and its mode stays as it was.
TEST_F(SaveToFile, AWriteProtectedFileStaysAndAWritableOneKeepsItsMode)
{
    const auto path = folder_ / "modem.log";
    std::ofstream(path) << "earlier";
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    TStringList log;
    log.Add("new");
    {
        const WithoutPermissionOverride asAnyUser;
        EXPECT_THROW(log.SaveToFile(path.string()), EFCreateError);
    }
    EXPECT_EQ(Slurp(path), "earlier");

    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    log.SaveToFile(path.string());
    EXPECT_EQ(Slurp(path), "new\r\n");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_write |
                                                               std::filesystem::perms::group_read);
}

TEST_F(SaveToFile, ASymlinkIsReplacedAndItsTargetLeftAlone)
{
    const auto target = folder_ / "shared.txt";
    const auto path = folder_ / "modem.log";
    std::ofstream(target) << "someone else's file";
    std::filesystem::create_symlink(target, path);
    TStringList log;
    log.Add("OK");
    log.SaveToFile(path.string());
    EXPECT_EQ(Slurp(target), "someone else's file");
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(Slurp(path), "OK\r\n");
}

// A link planted at the name the new file is first tried under must neither be written
// through nor lead to a file being created where it points.
struct PlantedLinkCase : NamedCase {
    bool targetExists;
};

class SaveToFileBesideAPlantedLink : public SaveToFile, public testing::WithParamInterface<PlantedLinkCase> {};

TEST_P(SaveToFileBesideAPlantedLink, TakesAnotherNameAndLeavesTheLinkAndItsTargetAlone)
{
    const auto target = folder_ / "shared.txt";
    const auto planted = folder_ / ".modem.log.new0";
    if (GetParam().targetExists) {
        std::ofstream(target) << "someone else's file";
    }
    std::filesystem::create_symlink(target, planted);
    TStringList log;
    log.Add("OK");
    log.SaveToFile((folder_ / "modem.log").string());
    EXPECT_EQ(Slurp(folder_ / "modem.log"), "OK\r\n");
    EXPECT_FALSE(std::filesystem::is_symlink(folder_ / "modem.log"));
    EXPECT_EQ(std::filesystem::read_symlink(planted), target);
    if (GetParam().targetExists) {
        EXPECT_EQ(Slurp(target), "someone else's file");
    } else {
        EXPECT_FALSE(std::filesystem::exists(target));
    }
}

INSTANTIATE_TEST_SUITE_P(TStrings, SaveToFileBesideAPlantedLink,
                         testing::Values(PlantedLinkCase{"ToAFile", true}, PlantedLinkCase{"ToNothing", false}),
                         ByCaseName());

ino_t Inode(const std::filesystem::path& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_ino;
}

// While it lives, the folder takes no new file, for root too.
class FolderTakingNoNewFile {
public:
    explicit FolderTakingNoNewFile(std::filesystem::path folder) : folder_(std::move(folder))
    {
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    ~FolderTakingNoNewFile() { std::filesystem::permissions(folder_, std::filesystem::perms::owner_all); }
    FolderTakingNoNewFile(const FolderTakingNoNewFile&) = delete;
    FolderTakingNoNewFile& operator=(const FolderTakingNoNewFile&) = delete;

private:
    std::filesystem::path folder_;
    WithoutPermissionOverride asAnyUser_;
};

TEST_F(SaveToFile, InAFolderThatTakesNoNewFileAWritableFileIsRewrittenInPlace)
{
    const auto path = folder_ / "modem.log";
    std::ofstream(path) << "a much longer earlier content that must go";
    const auto mode =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read;
    std::filesystem::permissions(path, mode);
    const ino_t earlierInode = Inode(path);
    TStringList log;
    log.Add("ATI3");
    log.Add("");
    log.Add("OK");
    {
        const FolderTakingNoNewFile readOnly(folder_);
        log.SaveToFile(path.string());
    }
    EXPECT_EQ(Slurp(path), "ATI3\r\n\r\nOK\r\n");
    EXPECT_EQ(Inode(path), earlierInode);
    EXPECT_EQ(std::filesystem::status(path).permissions(), mode);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

// Writing in place cannot keep the earlier file; the failure is still reported.
TEST_F(SaveToFile, InAFolderThatTakesNoNewFileAWriteThatFailsRaisesWithTheReason)
{
    const auto path = folder_ / "modem.log";
    std::ofstream(path) << "earlier";
    TStringList log;
    log.Add(ShortString(std::string(200, 'x')));
    try {
        const FolderTakingNoNewFile readOnly(folder_);
        const FileSizeLimit limit(100);
        log.SaveToFile(path.string());
        FAIL() << "no exception";
    } catch (const EFCreateError& error) {
        EXPECT_EQ(error.Message(), ShortString("Cannot create file " + path.string() + ": File too large"));
    }
}

struct NoNewFileCase : NamedCase {
    // Puts what stands as the log file into the folder.
    void (*arrange)(const std::filesystem::path& log, const std::filesystem::path& shared);
};

class SaveToFileInAFolderThatTakesNoNewFile : public SaveToFile, public testing::WithParamInterface<NoNewFileCase> {};

// What cannot be rewritten in place, a symlink above all, stays exactly as it was.
TEST_P(SaveToFileInAFolderThatTakesNoNewFile, RaisesWithTheFolderReasonAndChangesNothing)
{
    const auto path = folder_ / "modem.log";
    const auto shared = folder_ / "shared.txt";
    std::ofstream(shared) << "someone else's file";
    GetParam().arrange(path, shared);
    const auto type = std::filesystem::symlink_status(path).type();
    const std::string content = Slurp(path);
    TStringList log;
    log.Add("new");
    try {
        const FolderTakingNoNewFile readOnly(folder_);
        log.SaveToFile(path.string());
        FAIL() << "no exception";
    } catch (const EFCreateError& error) {
        EXPECT_EQ(error.Message(), ShortString("Cannot create file " + path.string() + ": Permission denied"));
    }
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), type);
    EXPECT_EQ(Slurp(path), content);
    EXPECT_EQ(Slurp(shared), "someone else's file");
}

INSTANTIATE_TEST_SUITE_P(
    TStrings, SaveToFileInAFolderThatTakesNoNewFile,
    testing::Values(NoNewFileCase{"Symlink",
                                  [](const std::filesystem::path& log, const std::filesystem::path& shared) {
                                      std::filesystem::create_symlink(shared, log);
                                  }},
                    NoNewFileCase{"NoFile", [](const std::filesystem::path&, const std::filesystem::path&) {}},
                    NoNewFileCase{"WriteProtectedFile",
                                  [](const std::filesystem::path& log, const std::filesystem::path&) {
                                      std::ofstream(log) << "earlier";
                                      std::filesystem::permissions(log, std::filesystem::perms::owner_read);
                                  }}),
    ByCaseName());

TEST_F(SaveToFile, AWriteThatFailsLeavesTheEarlierFileWholeAndNoNewOne)
{
    const auto path = folder_ / "modem.log";
    std::ofstream(path) << "the complete earlier log";
    TStringList log;
    for (int i = 0; i < 200; ++i) {
        log.Add("a line of the communication log");
    }
    try {
        const FileSizeLimit limit(1000);
        log.SaveToFile(path.string());
        FAIL() << "no exception";
    } catch (const EFCreateError& error) {
        EXPECT_EQ(error.Message(), ShortString("Cannot create file " + path.string() + ": File too large"));
    }
    EXPECT_EQ(Slurp(path), "the complete earlier log");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

} // namespace
