// Preparing a home at start-up: nothing written through a link planted in the home, and a new
// home filled once when several stations start on it together.
#include "app/start.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/hlp.h"
#include "data/prn.h"
#include "data/var.h"
#include "platform/report/report.h"
#include "platform/report/section.h"
#include "platform/system/home.h"
#include "platform/system/printer.h"
#include "platform/value/error.h"
#include "platform/value/variables.h"
#include "reports/doc_files.h"
#include "reports/print_setup.h"
#include "support/temp_dir.h"
#include "support/temp_home.h"

namespace {

namespace fs = std::filesystem;
using rt_test::read_file;
using rt_test::write_file;

// What writes into the home where the link was planted.
enum class Writer { kStart, kPrintToFile, kWorkFile };

struct Plant {
  std::string link;  // where the link lies, under the home
  Writer writer;
  bool dangling = false;  // the link points at a file that does not exist
  bool replaced = false;  // the file written takes the link's place
};

std::ostream& operator<<(std::ostream& os, const Plant& p) {
  const char* writers[] = {"start", "print to a file", "report work file"};
  return os << p.link << (p.dangling ? " (dangling)" : "") << " then "
            << writers[static_cast<int>(p.writer)];
}

std::vector<Plant> plants() {
  std::vector<Plant> all;
  for (std::string_view doc : reports::kDocFiles) {
    all.push_back({rt::home_path(doc).filename().string() + ".new", Writer::kStart});
    all.back().link = "DOC/" + all.back().link;
  }
  all.push_back({"ORDYLE.HLP.new", Writer::kStart});
  all.push_back({"DOC/README", Writer::kStart, /*dangling=*/true, /*replaced=*/true});
  all.push_back({"ORDYLE.HLP", Writer::kStart, /*dangling=*/true, /*replaced=*/true});
  all.push_back({"LPT3.PRN", Writer::kPrintToFile});
  all.push_back({"LPT3.PRN", Writer::kPrintToFile, /*dangling=*/true});
  all.push_back({"RP34242.TMP", Writer::kWorkFile, /*dangling=*/false, /*replaced=*/true});
  all.push_back({"RP34242.TMP", Writer::kWorkFile, /*dangling=*/true, /*replaced=*/true});
  return all;
}

// Writes through the writer of `p` into the home it lies in. True when the writer succeeded.
bool write_as(const Plant& p, const fs::path& home) {
  switch (p.writer) {
    case Writer::kStart:
      return prepare_home().empty();
    case Writer::kPrintToFile: {
      auto out =
          rt::open_printer_output({rt::DestinationKind::File, (home / p.link).string()}, "LPT3");
      if (!out) return false;
      return out->write("a page\f") && out->close();
    }
    case Writer::kWorkFile: {
      reports::RPT_FILE = p.link;
      const rt::Section line(0, {"report line"}, false);
      rt::Report report({0, nullptr, nullptr, {}, {}, rt::ref(reports::RPT_FILE)});
      return report.open() && report.print(line) && report.close();
    }
  }
  return false;
}

using StartTest = TempHome;

TEST_F(StartTest, NothingIsWrittenThroughALinkPlantedInTheHome) {
  rt_test::TempDir elsewhere;  // another user's files, outside the home
  int n = 0;
  for (const Plant& p : plants()) {
    SCOPED_TRACE(::testing::Message() << p);
    const fs::path home = dir() / ("home" + std::to_string(++n));
    const fs::path target = elsewhere / ("file" + std::to_string(n));
    if (!p.dangling) write_file(target, "someone's own text\n");
    fs::create_directories((home / p.link).parent_path());
    fs::create_symlink(target, home / p.link);
    rt::set_home(home);

    const bool written = write_as(p, home);

    if (p.dangling) {
      EXPECT_FALSE(fs::exists(target)) << "the link's target was created";
    } else {
      EXPECT_EQ(read_file(target), "someone's own text\n");
    }
    if (p.writer == Writer::kPrintToFile) {
      EXPECT_FALSE(written);
      EXPECT_EQ(rt::error_text(), "NOT A REGULAR FILE (a symbolic link): " +
                                      (home / p.link).string() + " (printer LPT3)");
      EXPECT_TRUE(fs::is_symlink(home / p.link));
    } else {
      EXPECT_TRUE(written) << rt::error_text();
    }
    EXPECT_EQ(fs::is_regular_file(fs::symlink_status(home / p.link)), p.replaced);
  }
}

// Runs `stations` processes that start together on `home`, each preparing it as start-up does.
// Returns what each one said ("" when it started normally).
std::vector<std::string> start_together(const fs::path& home, int stations) {
  int go[2];
  if (pipe(go) != 0) return {"pipe failed"};
  std::vector<pid_t> pids;
  std::vector<int> answers;
  for (int i = 0; i < stations; ++i) {
    int answer[2];
    if (pipe(answer) != 0) break;
    pid_t pid = fork();
    if (pid == 0) {
      close(go[1]);
      close(answer[0]);
      char byte;
      [[maybe_unused]] ssize_t waited = read(go[0], &byte, 1);  // returns when the parent lets go
      rt::set_home(home);
      const std::string problem = prepare_home();
      [[maybe_unused]] ssize_t told = write(answer[1], problem.data(), problem.size());
      _exit(problem.empty() ? 0 : 1);
    }
    close(answer[1]);
    pids.push_back(pid);
    answers.push_back(answer[0]);
  }
  close(go[0]);
  close(go[1]);  // every station starts now
  std::vector<std::string> said;
  for (size_t i = 0; i < pids.size(); ++i) {
    std::string text;
    char buffer[512];
    for (ssize_t got; (got = read(answers[i], buffer, sizeof buffer)) > 0;)
      text.append(buffer, got);
    close(answers[i]);
    int status = 0;
    waitpid(pids[i], &status, 0);
    if (!WIFEXITED(status)) text += " (the station died)";
    said.push_back(text);
  }
  return said;
}

uint32_t records(rt::File& file) {
  const uint32_t n = file.records();
  file.close();
  return n;
}

TEST_F(StartTest, StationsStartedTogetherOnANewHomeAllStartAndFillItOnce) {
  const fs::path single = dir() / "one station";
  ASSERT_EQ(start_together(single, 1), std::vector<std::string>{""});
  rt::set_home(single);
  const uint32_t messages = records(HLP::FILE), variables = records(VAR::FILE),
                 printers = records(PRN::FILE);
  ASSERT_GT(messages, 100u);

  for (int round = 0; round < 3; ++round) {
    const fs::path shared = dir() / ("shared " + std::to_string(round));
    const std::vector<std::string> said = start_together(shared, 6);
    EXPECT_EQ(said, std::vector<std::string>(6, "")) << "round " << round;
    rt::set_home(shared);
    EXPECT_EQ(records(HLP::FILE), messages) << "round " << round;
    EXPECT_EQ(records(VAR::FILE), variables) << "round " << round;
    EXPECT_EQ(records(PRN::FILE), printers) << "round " << round;
    for (std::string_view doc : reports::kDocFiles) {
      EXPECT_EQ(read_file(rt::home_path(doc)), reports::doc_file_text(doc)) << doc;
    }
  }
}

}  // namespace
