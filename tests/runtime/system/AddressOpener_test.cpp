/*
 * Checks that an accepted address reaches an external opener program as one unchanged argument,
 * and that other addresses are refused before a process starts. A shell script plays the opener:
 * the fixture writes it into a temporary folder, the test hands its path to AddressOpener, and the
 * script leaves a report next to itself. The script runs as a separate process, so a test has to
 * wait for the returned pid before it reads the report.
 */
#include "runtime/system/AddressOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "TempFolder.h"
#include "runtime/core/Scheduler.h"

namespace {

using rt::AddressOpener;

const std::vector<std::string> SCHEMES = {"http", "https", "market", "itms-apps"};

// The opener stand-in writes its argument count and first argument beside itself.
class AddressOpenerTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        script = dir / "opener.sh";
        // The stream is a temporary, so the script is closed when this statement ends; Linux
        // refuses to execute a file that is still open for writing.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n%s\\n%s\\n' \"$#\" \"$1\" \"$(ls /proc/self/fd | wc -l)\" > \"$(dirname \"$0\")/opened.txt\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    // A missing report gives an empty list, so an opener that wrote nothing fails the comparison.
    std::vector<std::string> opened() const {
        std::ifstream in(dir / "opened.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    static void waitFor(pid_t pid) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    std::filesystem::path script;
};

class AddressOpenerAcceptTest : public AddressOpenerTest, public testing::WithParamInterface<const char*> {};

TEST_P(AddressOpenerAcceptTest, HandsTheAddressOverAsOneUntouchedArgument) {
    AddressOpener opener(script.string(), SCHEMES);
    // If this descriptor leaked into the script, ls would count 5 entries instead of 4.
    int kept = ::open("/dev/null", O_RDONLY);  // without O_CLOEXEC: only the opener's spawn closes it
    waitFor(opener.open(GetParam()));
    ::close(kept);
    // ls sees the three standard descriptors and the one it reads the folder through.
    EXPECT_EQ(opened(), (std::vector<std::string>{"1", GetParam(), "4"}));
    rt::Scheduler::instance().advanceFrames(1);  // reaps nothing twice
}

// The scheme matches in any letter case, yet the address keeps its own spelling. The last address
// would be expanded if a shell ever parsed it.
INSTANTIATE_TEST_SUITE_P(AddressOpener, AddressOpenerAcceptTest,
                         testing::Values("https://example.com/mini?game=1&x=2", "HTTP://Example.com",
                                         "market://details?id=com.lumivo.care",
                                         "itms-apps://itunes.apple.com/app/id123",
                                         "https://example.com/?q=$(touch${IFS}pwned);`id`|sh"));

class AddressOpenerRefuseTest : public AddressOpenerTest, public testing::WithParamInterface<const char*> {};

TEST_P(AddressOpenerRefuseTest, RefusesOtherAddressesWithoutStartingAnything) {
    AddressOpener opener(script.string(), SCHEMES);
    EXPECT_THROW(opener.open(GetParam()), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(dir / "opened.txt"));
}

INSTANTIATE_TEST_SUITE_P(AddressOpener, AddressOpenerRefuseTest,
                         testing::Values("", "example.com", "javascript:alert(1)", "file:///etc/passwd",
                                         "ftp://example.com", "https://", "http:/example.com", "-https://x",
                                         " https://example.com", "https://example.com/a b",
                                         "https://example.com/\n--help", "1http://example.com"));

TEST_F(AddressOpenerTest, AMissingOpenerIsAnError) {
    AddressOpener opener((dir / "no-such-opener").string(), SCHEMES);
    // The address is acceptable here, so the error comes from starting the program;
    // std::invalid_argument is not a std::runtime_error and would fail this check.
    EXPECT_THROW(opener.open("https://example.com"), std::runtime_error);
}

}  // namespace
