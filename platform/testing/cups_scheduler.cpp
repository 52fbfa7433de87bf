/*
 * Runs a private cupsd below a temporary directory and drives it with the ordinary CUPS command
 * line tools. Start checks what the machine offers, then Launch lays out the directory, writes
 * backends and configuration, forks cupsd and polls until it answers. Afterwards queues are added
 * through Command, which points a tool at the private socket. The waiting methods poll with such
 * commands, and the destructor ends the process.
 */
#include "platform/testing/cups_scheduler.hpp"

#include <cups/cups.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace yal::testing {
namespace fs = std::filesystem;
namespace {

constexpr const char* kScheduler = "/usr/sbin/cupsd";
constexpr const char* kSchedulerPrograms = "/usr/lib/cups";
constexpr const char* kGenericPdfDriver = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";
constexpr auto kStartTime = std::chrono::seconds(15);
constexpr auto kPrintTime = std::chrono::seconds(20);
constexpr auto kStopTime = std::chrono::seconds(5);

// The printer behind a test queue: appends its job to the file its device URI names. Asked
// without arguments (device discovery), it has nothing to offer.
constexpr const char* kFileBackend =
    "#!/bin/sh\n"
    "[ \"$#\" -ge 5 ] || exit 0\n"
    "file=${DEVICE_URI#yaltestfile:}\n"
    "if [ \"$#\" -ge 6 ]; then cat -- \"$6\" >> \"$file\"; else cat >> \"$file\"; fi\n";

// A printer that has run out of paper: it says so as printers do through their backend, and
// the scheduler stops its queue.
constexpr const char* kPaperOutBackend =
    "#!/bin/sh\n"
    "[ \"$#\" -ge 5 ] || exit 0\n"
    "echo 'STATE: +media-empty-error' >&2\n"
    "exit 4\n";

// Without a network address cupsd listens on the socket alone. With one, ServerAlias * is added so
// that requests naming the host in another way are accepted too.
std::string SchedulerConfiguration(const std::string& socket, const std::string& network) {
    return "Listen " + socket + "\n" + (network.empty() ? "" : "Listen " + network + "\nServerAlias *\n") +
           "LogLevel warn\n"
           "Browsing No\n"
           "WebInterface No\n"
           "DefaultAuthType None\n"
           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
           "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
           "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
}

// Whatever cupsd writes goes below root, while DataDir stays the system's. ServerBin must be the
// lib folder that Launch fills, and RequestRoot the spool folder that SpooledBytes reads.
std::string FilesConfiguration(const fs::path& root) {
    const std::string at = root.string();
    return "User lp\nGroup lp\nSystemGroup root\n"
           "ServerRoot " + at + "/etc\n"
           "ServerBin " + at + "/lib\n"
           "DataDir /usr/share/cups\n"
           "RequestRoot " + at + "/spool\n"
           "TempDir " + at + "/spool/tmp\n"
           "CacheDir " + at + "/cache\n"
           "StateDir " + at + "/state\n"
           "AccessLog " + at + "/log/access_log\n"
           "ErrorLog " + at + "/log/error_log\n"
           "PageLog " + at + "/log/page_log\n";
}

// The condition is tested at least once and then about every 50 ms. The deadline is looked at only
// between tests, so a slow condition can outlast the patience.
bool WaitFor(std::chrono::seconds patience, auto condition) {
    auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

}  // namespace

// The checks run from cheap to costly and each leaves its reason in whyNot. When Launch fails,
// dropping the object runs the destructor, which ends a cupsd that is still running.
std::unique_ptr<CupsScheduler> CupsScheduler::Start(std::string& whyNot, const std::string& network) {
    if (::geteuid() != 0) {
        whyNot = "a CUPS scheduler of the test's own needs root";
        return nullptr;
    }
    for (const char* tool : {kScheduler, "/usr/sbin/lpadmin", "/usr/sbin/cupsdisable", "/usr/bin/lpstat"})
        if (::access(tool, X_OK) != 0) {
            whyNot = std::string(tool) + " is not installed (Debian's cups and cups-client packages)";
            return nullptr;
        }
    if (!::getpwnam("lp")) {
        whyNot = "there is no user lp for the scheduler's children";
        return nullptr;
    }
    std::unique_ptr<CupsScheduler> scheduler(new CupsScheduler);
    if (!scheduler->Launch(whyNot, network)) return nullptr;
    return scheduler;
}

// The order matters: folders and files must exist before their owner changes, and all of it must
// be in place before cupsd starts.
bool CupsScheduler::Launch(std::string& whyNot, const std::string& network) {
    const fs::path& root = directory_.path();
    socket_ = (root / "cups.sock").string();
    // The scheduler's children run as lp and must reach the spool below this directory.
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    for (const char* folder : {"etc", "spool", "spool/tmp", "cache", "state", "log"}) fs::create_directories(root / folder);
    // The scheduler only runs backends from its own ServerBin: a copy with the test's printer.
    fs::copy(kSchedulerPrograms, root / "lib", fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    // The backend's file name is the scheme of the device URI, so yaltestfile:/tmp/out leads cupsd
    // to this script, which strips the scheme to find /tmp/out.
    WriteHostFile(root / "lib/backend/yaltestfile", kFileBackend);
    WriteHostFile(root / "lib/backend/yaltestpaperout", kPaperOutBackend);
    // Owned by root and closed to others: the scheduler runs them as root, so they can write anywhere.
    fs::permissions(root / "lib/backend/yaltestfile", fs::perms::owner_all);
    fs::permissions(root / "lib/backend/yaltestpaperout", fs::perms::owner_all);
    WriteHostFile(root / "cupsd.conf", SchedulerConfiguration(socket_, network));
    WriteHostFile(root / "cups-files.conf", FilesConfiguration(root));
    // Only the folders written at run time go to lp; lib keeps its owner, which the backends need
    // to be run as root.
    if (RunShell("chown -R lp:lp '" + root.string() + "/spool' '" + root.string() + "/cache' '" + root.string() + "/state' '" +
                 root.string() + "/log'") != 0) {
        whyNot = "the scheduler's directories cannot be given to lp";
        return false;
    }

    scheduler_ = ::fork();
    if (scheduler_ == 0) {
        // A test that dies on its way takes its scheduler with it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        int log = ::open((root / "log/cupsd.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(log, 1);
        ::dup2(log, 2);
        ::execl(kScheduler, "cupsd", "-f", "-c", (root / "cupsd.conf").c_str(), "-s", (root / "cups-files.conf").c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    bool ended = false;
    // Two things end the wait: cupsd has exited, or lpstat reports it running. Looking for the
    // exit first saves waiting out the whole time on a scheduler that refused its configuration.
    bool answers = WaitFor(kStartTime, [&] {
        int status = 0;
        if (::waitpid(scheduler_, &status, WNOHANG) == scheduler_) {
            ended = true;
            return true;
        }
        return Command("lpstat -r | grep -qx 'scheduler is running'") == 0;
    });
    // waitpid has already collected this process, so its number may be given to another one; the
    // destructor must not signal it.
    if (ended) scheduler_ = -1;
    if (answers && !ended) return true;
    // cupsd.out holds what cupsd printed itself, for instance about a bad configuration; Log adds
    // the output of the commands and the error log.
    whyNot = std::string(ended ? "cupsd ended at its start" : "cupsd did not answer in time") + ": " +
             ReadHostFile(root / "log/cupsd.out") + Log();
    return false;
}

// This changes a setting of libcups itself, so the flag tells the destructor to put it back.
void CupsScheduler::ServeThisProcess() {
    ::cupsSetServer(socket_.c_str());
    servesThisProcess_ = true;
}

CupsScheduler::~CupsScheduler() {
    // A null server returns libcups to its default.
    if (servesThisProcess_) ::cupsSetServer(nullptr);
    // The number is -1 when no cupsd is left to stop, and kill with -1 would signal every process
    // it may reach.
    if (scheduler_ <= 0) return;
    ::kill(scheduler_, SIGTERM);
    // SIGTERM gives cupsd time to end its children; only after kStopTime is it killed. Either way
    // it is collected before directory_ is destroyed, which happens after this body.
    bool stopped = WaitFor(kStopTime, [&] { return ::waitpid(scheduler_, nullptr, WNOHANG) == scheduler_; });
    if (stopped) return;
    ::kill(scheduler_, SIGKILL);
    ::waitpid(scheduler_, nullptr, 0);
}

// lpadmin reads -E after -p as enable and accept jobs; placed before -p it would ask for
// encryption instead.
bool CupsScheduler::AddFileQueue(const std::string& queue, const fs::path& file) {
    return Command("lpadmin -p " + queue + " -E -v 'yaltestfile:" + file.string() + "' -m raw") == 0;
}

// Naming a PPD in place of raw makes the scheduler run its filters before the backend gets the
// job.
bool CupsScheduler::AddPdfFileQueue(const std::string& queue, const fs::path& file) {
    return Command("lpadmin -p " + queue + " -E -v 'yaltestfile:" + file.string() + "' -P " + kGenericPdfDriver) == 0;
}

bool CupsScheduler::AddPaperOutQueue(const std::string& queue) {
    return Command("lpadmin -p " + queue + " -E -v yaltestpaperout:/ -m raw") == 0;
}

bool CupsScheduler::WaitUntilStopped(const std::string& queue) const {
    return WaitFor(kPrintTime, [&] { return Command("lpstat -p " + queue + " | grep -q disabled") == 0; });
}

// In a pipeline the CUPS_SERVER setting reaches only the first command, while the redirection and
// the exit code belong to the last. So for "lpstat ... | grep -q x" the result is grep's: 0 when
// the text was found.
int CupsScheduler::Command(const std::string& commandLine) const {
    return RunShell("CUPS_SERVER='" + socket_ + "' " + commandLine + " >>'" + (directory_ / "log/commands").string() + "' 2>&1");
}

bool CupsScheduler::WaitUntilPrinted(const std::string& queue) const {
    // lpstat -o lists the jobs still waiting or printing; grep finding no character at all means
    // that none are left.
    return WaitFor(kPrintTime, [&] { return Command("lpstat -o " + queue + " | grep -q .") != 0; });
}

// Goes around Command because that would send the list to the log of commands, while here it must
// be read back.
int CupsScheduler::CompletedJobs(const std::string& queue) const {
    fs::path list = directory_ / "completed.txt";
    RunShell("CUPS_SERVER='" + socket_ + "' lpstat -W completed -o " + queue + " >'" + list.string() + "' 2>/dev/null");
    std::string text = ReadHostFile(list);
    int lines = 0;
    // lpstat writes one line per job, so three ended jobs give three newlines; an empty list gives
    // 0.
    for (char c : text) lines += c == '\n';
    return lines;
}

bool CupsScheduler::WaitUntilCompleted(const std::string& queue, int jobs) const {
    // More jobs than asked for count as well, so earlier jobs of the same queue must be included
    // in the number.
    return WaitFor(kPrintTime, [&] { return CompletedJobs(queue) >= jobs; });
}

std::uintmax_t CupsScheduler::SpooledBytes() const {
    std::uintmax_t bytes = 0;
    std::error_code error;
    // With the error argument a spool that cannot be opened gives an empty loop and so 0 bytes.
    for (const fs::directory_entry& entry : fs::directory_iterator(directory_ / "spool", error)) {
        // The control files (c00001) hold a job's attributes, not its document.
        if (!entry.is_regular_file(error) || entry.path().filename().string().starts_with("c")) continue;
        std::uintmax_t size = entry.file_size(error);
        // A file can vanish between listing and measuring; file_size then returns the largest
        // possible number, which must not be added.
        if (!error) bytes += size;
    }
    return bytes;
}

std::string CupsScheduler::Log() const {
    return ReadHostFile(directory_ / "log/commands") + ReadHostFile(directory_ / "log/error_log");
}

}  // namespace yal::testing
