// The command-line tests: a program home with contacts and schedule items made through the data
// layer, the real binary run on it (its status, stdout and stderr apart), and the Python readers
// that check exports independently.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/con.h"
#include "data/sch.h"
#include "platform/system/process.h"
#include "platform/value/error.h"
#include "platform/value/value.h"
#include "support/temp_dir.h"
#include "support/temp_home.h"

// Gives the command-line tests a temporary home with an open contacts file and schedule file, and
// runs the built binary on it as a separate process. SetUp creates and shares both files, add()
// fills them through the global record fields, and ordyle() and python() both end in
// run_program(), which hands back an Outcome. The test process and the program it runs meet only
// in files on disk, so tests call close_all() after adding records and before running the binary.
// Scratch files lie in a directory of their own, apart from the home.
extern char** environ;

namespace cli_test {

// A status of -1 means that the program could not be started or was ended by a signal, so it never
// equals a real exit status.
struct Outcome {
  int status = -1;
  std::string out, err;
};

struct Contact {
  int32_t number;
  const char* last;
  const char* first = "";
  const char* company = "";
  const char* phone1 = "";
  const char* comment = "";
};

// Tests fill this by position, so a new field belongs at the end. `flags` and `status` are stored
// as given and neither is derived from the other: a finished item needs both kHistoryBit and "H".
struct Item {
  int32_t contact;
  int32_t date;
  const char* time = "";
  const char* comment = "";
  int64_t flags = 0;
  const char* status = "";
  int32_t deadline = 0;
  const char* person = "";
};

// A file that cannot be opened reads as "", the same as an empty one.
inline std::string read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CliTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    for (rt::File* f : {&CON::FILE, &SCH::FILE}) {
      f->create();
      ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
      f->share();
    }
  }

  static void add(const Contact& c) {
    // The record fields are globals that keep their values between calls, so clear() must come
    // before them or a field not set here would carry over.
    CON::FILE.clear();
    CON::NUMBER = c.number;
    CON::LASTNAME = c.last;
    CON::FIRSTNAME = c.first;
    CON::COMPANY = c.company;
    // The query output shows this label before the number, as in "Voice 555-0100".
    CON::PMT_PH1 = "Voice";
    CON::PHONE1 = c.phone1;
    CON::COMMENT = c.comment;
    CON::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  static void add(const Item& i) {
    SCH::FILE.clear();
    SCH::NUMBER = i.contact;
    SCH::DATE1 = i.date;
    SCH::TIME1 = i.time;
    SCH::SUBCOM = i.comment;
    SCH::FLAGS = i.flags;
    SCH::FLAG = i.status;
    SCH::DATE2 = i.deadline;
    SCH::PERSON = i.person;
    SCH::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }

  // The binary with `args` and --home of this test's home (unless `home` is false); stdin empty.
  Outcome ordyle(std::vector<std::string> args, bool home = true) const {
    // The option goes after the test's own arguments, so the subcommand stays first. Pass false
    // when `args` already names a home.
    if (home) {
      args.push_back("--home");
      args.push_back(dir().string());
    }
    return run_program(std::string(ORDYLE_BUILD_DIR) + "/src/ordyle", args);
  }
  // A helper script of tests/cli run by the Python that has Debian's python3-vobject and
  // python3-dateutil (the system's, which another python3 on PATH may not be).
  Outcome python(const std::string& script, const std::vector<std::string>& args) const {
    std::vector<std::string> all = {std::string(ORDYLE_SOURCE_DIR) + "/tests/cli/" + script};
    all.insert(all.end(), args.begin(), args.end());
    return run_program(python_with_modules(), all);
  }
  // "" when no python3 has the modules.
  static std::string python_with_modules() {
    for (const std::string& python :
         {std::string("/usr/bin/python3"), rt::find_program("python3")}) {
      // One trial imports both modules, so a python3 that has only one of them is passed over and
      // the next candidate is tried.
      if (!python.empty() && std::filesystem::exists(python) &&
          run_program(python, {"-c", "import vobject, dateutil.rrule"}).status == 0) {
        return python;
      }
    }
    return "";
  }

  std::filesystem::path write(const std::string& name, const std::string& text) const {
    const std::filesystem::path path = scratch_.path() / name;
    // Binary mode keeps the "\r\n" line ends of the test texts as they are.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::filesystem::path scratch() const { return scratch_.path(); }
  static std::filesystem::path fixture(const std::string& name) {
    return std::filesystem::path(ORDYLE_SOURCE_DIR) / "tests/cli/fixtures" / name;
  }

 private:
  // Output goes to files and not to pipes: the parent reads nothing until waitpid returns, and a
  // child that filled a pipe would then wait forever.
  static Outcome run_program(const std::string& program, const std::vector<std::string>& args) {
    rt_test::TempDir out_dir("ordyle-cli-run");
    const std::string out = (out_dir.path() / "out").string(),
                      err = (out_dir.path() / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The pointers refer to strings owned by the caller, which outlive the spawn. The list starts
    // with the program itself and must end with a null pointer.
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Outcome run;
    pid_t pid = 0;
    // The program is taken as a path, with no search of PATH. When the spawn fails, status stays
    // -1.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // Both files must be read before `out_dir` goes out of scope.
    run.out = read_all(out);
    run.err = read_all(err);
    return run;
  }

  rt_test::TempDir scratch_{"ordyle-cli-files"};
};

// "status 1, stdout ..., stderr ..." for failure messages.
inline std::string shown(const Outcome& r) {
  return "status " + std::to_string(r.status) + "\nstdout:\n" + r.out + "\nstderr:\n" + r.err;
}

}  // namespace cli_test
