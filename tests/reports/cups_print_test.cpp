// Printing through a real CUPS: a private cupsd on a socket of its own with a PDF queue; a
// four-page report printed twice, pages 2 to 3, comes back as two PDFs of two pages each.
// Skipped, saying why, where cupsd cannot start (it runs its filters as user lp: root only).
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>

#include "output_fixture.h"
#include "platform/system/process.h"
#include "reports/write_file.h"

namespace output_test {
namespace {

namespace fs = std::filesystem;

// Waits up to `ms` for an event on the inotify descriptor; false on time-out.
bool wait_for_event(int fd, int ms) {
  pollfd p{fd, POLLIN, 0};
  if (poll(&p, 1, ms) != 1) return false;
  char buf[4096];
  return read(fd, buf, sizeof buf) > 0;
}

class PrivateCups {
 public:
  ~PrivateCups() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Starts cupsd in a folder of its own and adds the queue PDF. "" when it runs, else why not.
  std::string start() {
    if (rt::find_program("cupsd").empty()) return "cupsd is not installed (scripts/install-deps)";
    if (!fs::exists("/usr/lib/cups/backend/cups-pdf")) return "printer-driver-cups-pdf is missing";
    if (geteuid() != 0) return "cupsd runs its filters as user lp and must be started as root";
    // A folder that user lp can reach (a test's home is private to its owner).
    std::string pattern = "/tmp/ordyle-cups-XXXXXX";
    if (!mkdtemp(pattern.data())) return "no temporary folder for cupsd";
    dir_ = pattern;
    const fs::path& dir = dir_;
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    for (const char* sub : {"spool", "cache", "state", "logs"}) fs::create_directories(dir / sub);
    const fs::path socket = dir / "cups.sock";
    std::ofstream(dir / "cupsd.conf") << "Listen " << socket.string()
                                      << "\nLogLevel warn\n<Location />\n  Order allow,deny\n"
                                         "  Allow all\n</Location>\n";
    std::ofstream(dir / "cups-files.conf")
        << "User lp\nGroup lp\nSystemGroup root\nServerRoot " << dir.string() << "\nRequestRoot "
        << (dir / "spool").string() << "\nTempDir " << (dir / "spool").string() << "\nCacheDir "
        << (dir / "cache").string() << "\nStateDir " << (dir / "state").string() << "\nErrorLog "
        << (dir / "logs/error_log").string() << "\nAccessLog " << (dir / "logs/access_log").string()
        << "\nPageLog " << (dir / "logs/page_log").string()
        << "\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n";
    const int watch = inotify_init1(IN_CLOEXEC);
    inotify_add_watch(watch, dir.c_str(), IN_CREATE);
    pid_ = fork();
    if (pid_ == 0) {
      const std::string c = (dir / "cupsd.conf").string(), s = (dir / "cups-files.conf").string();
      execlp("cupsd", "cupsd", "-f", "-c", c.c_str(), "-s", s.c_str(), nullptr);
      _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(socket) && std::chrono::steady_clock::now() < deadline) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        close(watch);
        return "cupsd stopped at once; see " + (dir / "logs/error_log").string();
      }
      wait_for_event(watch, 200);
    }
    close(watch);
    if (!fs::exists(socket)) return "cupsd made no socket within 20 seconds";
    setenv("CUPS_SERVER", socket.c_str(), 1);
    const rt::CapturedRun added =
        rt::run_captured({"lpadmin", "-p", "PDF", "-E", "-v", "cups-pdf:/", "-m",
                          "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd"});
    if (added.status != 0) return "lpadmin could not add the PDF queue: " + added.output;
    return "";
  }

 private:
  pid_t pid_ = -1;
  fs::path dir_;
};

class CupsPrintTest : public OutputTest {
 protected:
  void TearDown() override {
    unsetenv("CUPS_SERVER");
    OutputTest::TearDown();
  }
};

TEST_F(CupsPrintTest, CopiesOfAPageRangeArePrintedAsPdfPages) {
  PrivateCups cups;
  if (const std::string why = cups.start(); !why.empty()) GTEST_SKIP() << why;
  // cups-pdf writes to the PDF folder in the home of the job's owner.
  const fs::path pdfs = fs::path(getpwuid(geteuid())->pw_dir) / "PDF";
  fs::create_directories(pdfs);
  std::set<fs::path> before;
  for (const auto& e : fs::directory_iterator(pdfs)) before.insert(e.path());
  const int watch = inotify_init1(IN_CLOEXEC);
  inotify_add_watch(watch, pdfs.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);

  route_port(0, rt::DestinationKind::Queue, "PDF");
  write_report("Page one\r\n\fPage two\r\n\fPage three\r\n\fPage four\r\n");
  reports::RPT_LASTPAGE = 4;
  keys().type("2").key(key::kEnter).type("2").key(key::kEnter).type("3").key(key::kEnter);
  keys().type("A").key(key::kEnter).no_key_for(1);
  ASSERT_EQ(PRNT_FILE("RP31234.TMP"), 1) << screens_seen(keys());

  // Done when CUPS has no job left to finish (cups-pdf writes a PDF in several steps).
  std::set<fs::path> made;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (bool pending = true; pending && std::chrono::steady_clock::now() < deadline;) {
    wait_for_event(watch, 500);
    pending = !rt::run_captured({"lpstat", "-o", "PDF"}).output.empty();
  }
  for (const auto& e : fs::directory_iterator(pdfs)) {
    if (!before.contains(e.path()) && e.path().extension() == ".pdf") made.insert(e.path());
  }
  close(watch);
  EXPECT_EQ(made.size(), 2u) << "one PDF per copy";
  for (const fs::path& pdf : made) {
    const rt::CapturedRun info = rt::run_captured({"pdfinfo", pdf.string()});
    EXPECT_NE(info.output.find("Pages:           2\n"), std::string::npos)
        << pdf << ": pages 2 and 3 only\n"
        << info.output;
    fs::remove(pdf);
  }
}

}  // namespace
}  // namespace output_test
