// The real brimsel-index interrupted while it replaces an index: strace sends a signal, or
// fails a call with EINTR, at one step of the replace. Whatever the step, the old index is whole
// or the new one is, and no temporary file is left beside it; a process that ends on a signal
// ends by that signal. On the temporary folder (ext4) the new index is made as an unnamed file,
// on a FUSE mount, which offers none, under a temporary name.
#include "CaseLabel.h"
#include "Mounts.h"
#include "TempDir.h"
#include "Tracing.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tuple>

namespace brimsel::test {
namespace {

enum class Medium { Ext4, Fuse };
enum class Left { OldIndex, NewIndex };

// The descriptor the index is written to, from a line "write(FD, ...": a write that is not to
// standard output or standard error.
std::string indexDescriptor(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        if (line.rfind("write(", 0) != 0)
            continue;
        const std::string fd = line.substr(6, line.find(',') - 6);
        if (fd != "1" && fd != "2")
            return fd;
    }
    return {};
}

// Tells the call of the replace apart from others of the same name: the text its line holds,
// or, without one, that it acts on the descriptor the index is written to.
struct CallOfTheReplace {
    const char* call;
    const char* marker;
    /// Only a call after the index was written counts: descriptors' numbers are used again, and
    /// the index's may have been a folder's before.
    bool afterWrite = false;

    /// Which of the program's calls of that name it is, counted from 1 as strace's "when"
    /// counts; 0 when the program makes no such call.
    int occurrence(const std::vector<std::string>& lines) const
    {
        const std::string fd = indexDescriptor(lines);
        const std::string name = std::string(call) + "(";
        const std::string written = "write(" + fd + ",";
        bool writtenYet = false;
        int seen = 0;
        for (const std::string& line : lines) {
            writtenYet = writtenYet || (!fd.empty() && line.rfind(written, 0) == 0);
            if (line.rfind(name, 0) != 0)
                continue;
            ++seen;
            if (afterWrite && !writtenYet)
                continue;
            const bool onIndex = !fd.empty() && line.rfind(name + fd, 0) == 0
                && (line[name.size() + fd.size()] == ',' || line[name.size() + fd.size()] == ')');
            if (marker ? line.find(marker) != std::string::npos : onIndex)
                return seen;
        }
        return 0;
    }
};

// A collection in `folder` with an index of an earlier build of it, and a new album since.
void makeCollection(const TempDir& dir, const std::string& folder, bool withOldIndex)
{
    dir.mkdir(folder + "/Alfa/CD1");
    dir.mkdir(folder + "/Beta");
    if (withOldIndex && runProgram({BRIMSEL_INDEX_EXE, "--yes", dir / folder}).number != 0)
        ADD_FAILURE() << "the old index could not be built";
    dir.mkdir(folder + "/Gamma");
}

class ReplaceUnderStraceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string why = straceUnavailable();
        if (!why.empty())
            GTEST_SKIP() << why;
        // What the interrupted replace would have written.
        makeCollection(dir, "Riferimento", false);
        ASSERT_EQ(runProgram({BRIMSEL_INDEX_EXE, "--yes", dir / "Riferimento"}).number, 0);
        newIndex = readFile(dir / "Riferimento/ALBUMS.INF");
    }
    /// Prepares the collection on `medium`; false when that medium cannot be had here.
    bool prepare(Medium medium)
    {
        if (medium == Medium::Fuse) {
            mount_ = mountFailing(dir.mkdir("disco"), dir.mkdir("montato"), {});
            if (!mount_->mounted()) {
                skipReason = mount_->error();
                return false;
            }
            folder = dir / "montato/Musica";
            makeCollection(dir, "montato/Musica", true);
        } else {
            folder = dir / "Musica";
            makeCollection(dir, "Musica", true);
        }
        oldIndex = readFile(folder + "/ALBUMS.INF");
        names = listNames(folder);
        return !oldIndex.empty();
    }
    std::vector<std::string> command() const { return {BRIMSEL_INDEX_EXE, "--yes", folder}; }
    /// The "when" of the step's call, from a run that only watches.
    int occurrence(const CallOfTheReplace& step)
    {
        const int when = step.occurrence(traceCalls(command(), std::string("write,") + step.call));
        // The watched run replaced the index: put the old one back for the run that counts.
        std::ofstream(folder + "/ALBUMS.INF", std::ios::binary | std::ios::trunc) << oldIndex;
        return when;
    }

    TempDir dir;
    std::unique_ptr<FuseMount> mount_;
    std::string folder;
    std::string oldIndex;
    std::string newIndex;
    std::string names;
    std::string skipReason;
};

struct Step : LabelledCase {
    Medium medium;
    CallOfTheReplace call;
    Left left; // which index the folder holds after a signal at this step
};

struct Signal : LabelledCase {
    int number;
};

class SignalDuringReplaceTest : public ReplaceUnderStraceTest,
                                public ::testing::WithParamInterface<std::tuple<Step, Signal>> {};

TEST_P(SignalDuringReplaceTest, EndsByTheSignalAndLeavesNoTemporaryFile)
{
    const auto& [step, signal] = GetParam();
    if (!prepare(step.medium))
        GTEST_SKIP() << skipReason;
    const int when = occurrence(step.call);
    ASSERT_GT(when, 0) << "the program makes no such call: " << step.call.call;

    const Ending ending = runInjected(command(),
                                      std::string(step.call.call) + ":signal=" + std::to_string(signal.number)
                                          + ":when=" + std::to_string(when));
    EXPECT_TRUE(ending.signalled) << "exit status " << ending.number;
    EXPECT_EQ(ending.number, signal.number);
    EXPECT_EQ(listNames(folder), names) << "nothing new beside the index";
    const std::string index = readFile(folder + "/ALBUMS.INF");
    if (step.left == Left::OldIndex)
        EXPECT_TRUE(index == oldIndex) << "the old index stays whole, " << index.size() << " bytes";
    else
        EXPECT_TRUE(index == newIndex) << "the new index is in place whole, " << index.size() << " bytes";
}

// A signal at the rename comes when the rename is under way: the new index is in place.
const Step Steps[] = {
    {{"Ext4_UnnamedFile"}, Medium::Ext4, {"openat", "O_TMPFILE"}, Left::OldIndex},
    {{"Ext4_Mode"}, Medium::Ext4, {"fchmod", nullptr}, Left::OldIndex},
    {{"Ext4_Write"}, Medium::Ext4, {"write", nullptr}, Left::OldIndex},
    {{"Ext4_Flush"}, Medium::Ext4, {"fsync", nullptr}, Left::OldIndex},
    // The signal waits until the rename that follows the link has put the new index in place.
    {{"Ext4_Name"}, Medium::Ext4, {"linkat", "ALBUMS.INF"}, Left::NewIndex},
    {{"Ext4_Rename"}, Medium::Ext4, {"renameat", "ALBUMS.INF"}, Left::NewIndex},
    {{"Fuse_NamedFile"}, Medium::Fuse, {"openat", ".ALBUMS.INF."}, Left::OldIndex},
    {{"Fuse_Mode"}, Medium::Fuse, {"fchmod", nullptr}, Left::OldIndex},
    {{"Fuse_Write"}, Medium::Fuse, {"write", nullptr}, Left::OldIndex},
    {{"Fuse_Flush"}, Medium::Fuse, {"fsync", nullptr}, Left::OldIndex},
    {{"Fuse_Rename"}, Medium::Fuse, {"renameat", "ALBUMS.INF"}, Left::NewIndex},
};

// The signals that end a process from outside most often: a user's Ctrl+C, a shutdown, a closed
// terminal. Each is tried at every step.
const Signal Signals[] = {{{"SIGINT"}, SIGINT}, {{"SIGTERM"}, SIGTERM}, {{"SIGHUP"}, SIGHUP}};

// Every other signal whose default action ends the process and that a program may catch:
// Ctrl+\, a timer or a file size or processor time limit running out, another program's
// signal. Each is tried at the steps where the new index has a temporary name. SIGPIPE is not
// among them: the program ignores it, as a closed pipe is an output failure that it reports.
const Signal OtherSignals[] = {
    {{"SIGQUIT"}, SIGQUIT}, {{"SIGUSR1"}, SIGUSR1},     {{"SIGUSR2"}, SIGUSR2},     {{"SIGALRM"}, SIGALRM},
    {{"SIGXFSZ"}, SIGXFSZ}, {{"SIGVTALRM"}, SIGVTALRM}, {{"SIGPROF"}, SIGPROF},     {{"SIGXCPU"}, SIGXCPU},
    {{"SIGPWR"}, SIGPWR},   {{"SIGIO"}, SIGIO},         {{"SIGSTKFLT"}, SIGSTKFLT}, {{"SIGSYS"}, SIGSYS},
    {{"SIGTRAP"}, SIGTRAP}, {{"SIGABRT"}, SIGABRT},     {{"SIGRTMIN"}, SIGRTMIN},   {{"SIGRTMAX"}, SIGRTMAX}};

const Step NamedSteps[] = {
    {{"Fuse_Write"}, Medium::Fuse, {"write", nullptr}, Left::OldIndex},
    {{"Fuse_Flush"}, Medium::Fuse, {"fsync", nullptr}, Left::OldIndex},
};

std::string stepAndSignal(const ::testing::TestParamInfo<std::tuple<Step, Signal>>& info)
{
    return std::string(std::get<0>(info.param).label) + "_" + std::get<1>(info.param).label;
}

INSTANTIATE_TEST_SUITE_P(Steps, SignalDuringReplaceTest,
                         ::testing::Combine(::testing::ValuesIn(Steps), ::testing::ValuesIn(Signals)), stepAndSignal);
INSTANTIATE_TEST_SUITE_P(OtherSignals, SignalDuringReplaceTest,
                         ::testing::Combine(::testing::ValuesIn(NamedSteps), ::testing::ValuesIn(OtherSignals)),
                         stepAndSignal);

// Killed before the new index has a name, the process leaves nothing at all behind.
TEST_F(ReplaceUnderStraceTest, KilledWhileFlushingLeavesNothing)
{
    ASSERT_TRUE(prepare(Medium::Ext4)) << skipReason;
    const int when = occurrence({"fsync", nullptr});
    ASSERT_GT(when, 0);

    const Ending ending = runInjected(command(), "fsync:signal=SIGKILL:when=" + std::to_string(when));
    EXPECT_TRUE(ending.signalled);
    EXPECT_EQ(ending.number, SIGKILL);
    EXPECT_EQ(listNames(folder), names);
    EXPECT_TRUE(readFile(folder + "/ALBUMS.INF") == oldIndex);
}

// A signal that nothing catches (SIGKILL) can leave a temporary name behind only while it
// exists: on a file system with unnamed files, from the link that gives the new index that name
// to the rename that puts it in place, with no other call between them.
TEST_F(ReplaceUnderStraceTest, TheTemporaryNameLivesFromLinkToRenameAlone)
{
    ASSERT_TRUE(prepare(Medium::Ext4)) << skipReason;
    const std::vector<std::string> calls = traceCalls(command(), "all");
    const auto link = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.rfind("linkat(", 0) == 0 && call.find(".ALBUMS.INF.") != std::string::npos;
    });
    ASSERT_NE(link, calls.end()) << "the replacing index is linked to a temporary name";
    ASSERT_NE(link + 1, calls.end());
    EXPECT_EQ(link[1].rfind("renameat(", 0), 0u) << link[1];
    EXPECT_NE(link[1].find("\"ALBUMS.INF\""), std::string::npos) << link[1];
}

// A program started with a signal ignored (nohup and SIGHUP) is not ended by it during the
// replace either, and the replace goes through.
TEST_F(ReplaceUnderStraceTest, AnIgnoredSignalStaysIgnored)
{
    ASSERT_TRUE(prepare(Medium::Ext4)) << skipReason;
    const int when = occurrence({"linkat", "ALBUMS.INF"});
    ASSERT_GT(when, 0);

    const Ending ending = runInjected(command(), "linkat:signal=SIGHUP:when=" + std::to_string(when), {SIGHUP});
    EXPECT_FALSE(ending.signalled);
    EXPECT_EQ(ending.number, 0);
    EXPECT_TRUE(readFile(folder + "/ALBUMS.INF") == newIndex);
    EXPECT_EQ(listNames(folder), names);
}

struct Interrupted : LabelledCase {
    CallOfTheReplace call;
};

class InterruptedCallTest : public ReplaceUnderStraceTest, public ::testing::WithParamInterface<Interrupted> {};

// A call that a signal handler interrupted before it did anything is simply made again.
TEST_P(InterruptedCallTest, IsMadeAgain)
{
    ASSERT_TRUE(prepare(Medium::Ext4)) << skipReason;
    const int when = occurrence(GetParam().call);
    ASSERT_GT(when, 0);

    const Ending ending =
        runInjected(command(), std::string(GetParam().call.call) + ":error=EINTR:when=" + std::to_string(when));
    EXPECT_FALSE(ending.signalled);
    EXPECT_EQ(ending.number, 0);
    EXPECT_TRUE(readFile(folder + "/ALBUMS.INF") == newIndex);
    EXPECT_EQ(listNames(folder), names);
}

INSTANTIATE_TEST_SUITE_P(Calls, InterruptedCallTest,
                         ::testing::Values(Interrupted{{"Write"}, {"write", nullptr}},
                                           Interrupted{{"Flush"}, {"fsync", nullptr}}),
                         ByLabel());

struct FailedClose : LabelledCase {
    Medium medium;
    const char* error;
    Left left;
};

class FailedCloseTest : public ReplaceUnderStraceTest, public ::testing::WithParamInterface<FailedClose> {};

// Closing the new index can fail only after it was written and flushed. On ext4 it is closed
// once it is in place, and a failure then changes nothing of what is on disk: the build has
// succeeded. A FUSE file system may report a failed write only at the close, which there comes
// before the rename: the build fails and the old index stays.
TEST_P(FailedCloseTest, IsAFailureOnlyBeforeTheIndexIsInPlace)
{
    if (!prepare(GetParam().medium))
        GTEST_SKIP() << skipReason;
    const int when = occurrence({"close", nullptr, true});
    ASSERT_GT(when, 0);

    std::string errors;
    const Ending ending = runInjected(
        command(), std::string("close:error=") + GetParam().error + ":when=" + std::to_string(when), {}, &errors);
    EXPECT_FALSE(ending.signalled);
    const bool inPlace = GetParam().left == Left::NewIndex;
    EXPECT_EQ(ending.number, inPlace ? 0 : 1) << errors;
    EXPECT_TRUE(readFile(folder + "/ALBUMS.INF") == (inPlace ? newIndex : oldIndex));
    EXPECT_EQ(listNames(folder), names);
}

INSTANTIATE_TEST_SUITE_P(Closes, FailedCloseTest,
                         ::testing::Values(FailedClose{{"Ext4_EIO"}, Medium::Ext4, "EIO", Left::NewIndex},
                                           FailedClose{{"Ext4_ENOSPC"}, Medium::Ext4, "ENOSPC", Left::NewIndex},
                                           FailedClose{{"Fuse_EIO"}, Medium::Fuse, "EIO", Left::OldIndex}),
                         ByLabel());

struct RefusedMode : LabelledCase {
    mode_t oldMode;
    bool kept; ///< the new index is written with the old one's mode; else the build fails
};

class RefusedModeTest : public ReplaceUnderStraceTest, public ::testing::WithParamInterface<RefusedMode> {};

// The new index is made with the old one's mode from the start: where the process's umask lets
// it have that mode, a system that refuses to set modes afterwards changes nothing. Where it
// does not, the mode cannot be kept, and the build fails rather than leave the index with other
// permissions than the user gave it.
TEST_P(RefusedModeTest, KeepsTheOldModeOrFails)
{
    ASSERT_TRUE(prepare(Medium::Ext4)) << skipReason;
    const mode_t before = umask(022);
    ASSERT_EQ(chmod((folder + "/ALBUMS.INF").c_str(), GetParam().oldMode), 0);

    std::string errors;
    const Ending ending = runInjected(command(), "fchmod:error=EPERM", {}, &errors);
    umask(before);
    EXPECT_FALSE(ending.signalled);
    struct stat info {};
    ASSERT_EQ(stat((folder + "/ALBUMS.INF").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, GetParam().oldMode);
    EXPECT_EQ(ending.number, GetParam().kept ? 0 : 1) << errors;
    EXPECT_TRUE(readFile(folder + "/ALBUMS.INF") == (GetParam().kept ? newIndex : oldIndex));
    const std::string failure = "File access denied.\n";
    if (!GetParam().kept) {
        EXPECT_EQ(errors.substr(errors.size() - std::min(errors.size(), failure.size())), failure) << errors;
    }
    EXPECT_EQ(listNames(folder), names);
}

INSTANTIATE_TEST_SUITE_P(Modes, RefusedModeTest,
                         ::testing::Values(RefusedMode{{"WithinTheUmask"}, 0644, true},
                                           RefusedMode{{"ReadableByOwnerAlone"}, 0600, true},
                                           RefusedMode{{"BeyondTheUmask"}, 0666, false}),
                         ByLabel());

} // namespace
} // namespace brimsel::test
