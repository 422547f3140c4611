// The tmux harness driving small shell programs: keys and text in, screen text and colours out,
// waits, exit statuses and the clean-up of its server.
#include "e2e/tmux_session.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <thread>

#include "e2e/process.h"
#include "e2e/temp_home.h"

namespace e2e {
namespace {

// The script starts in the home folder, so a relative file name in it, such as `keys` below, lands
// there and goes away with `home`.
SessionOptions shell(const std::string& script, const TempHome& home) {
  return SessionOptions{{"sh", "-c", script}, home.environment(), home.path().string()};
}

bool server_alive(const std::string& name) {
  return run_process({"tmux", "-L", name, "has-session"}, current_environment({"TMUX"}))
             .exit_status == 0;
}

// Rebuilds the path tmux gives a -L socket: for user 1000 and no TMUX_TMPDIR,
// /tmp/tmux-1000/<name>. An empty TMUX_TMPDIR counts as unset.
std::string socket_path_of(const std::string& name) {
  const char* dir = std::getenv("TMUX_TMPDIR");
  return std::string(dir != nullptr && *dir ? dir : "/tmp") + "/tmux-" + std::to_string(getuid()) +
         "/" + name;
}

TEST(TmuxSessionTest, ShowsColouredTextReadsTypedLineAndReportsExitStatus) {
  TempHome home;
  TmuxSession session(
      shell("printf '\\033[1;33;44mReady\\033[0m \\033[5;7mnow\\033[0m\\n'; read line;"
            " echo \"got <$line> in $HOME\"; exit 3",
            home));
  ASSERT_TRUE(session.wait_for("Ready now"));
  Screen screen = session.screen();
  ASSERT_EQ(screen.rows(), kScreenRows);
  ASSERT_EQ(screen.columns(), kScreenColumns);
  // A captured row has the full width: 9 characters of text and 71 blanks.
  EXPECT_EQ(screen.line(0), "Ready now" + std::string(kScreenColumns - 9, ' '));
  CellStyle ready = screen.style(0, 0);
  EXPECT_EQ(ready.fg, colour::kYellow);
  EXPECT_EQ(ready.bg, colour::kBlue);
  EXPECT_TRUE(ready.bold);
  EXPECT_FALSE(ready.blink);
  // Column 5 is the blank between the two words, written after the reset, so it must have the
  // default style again.
  EXPECT_EQ(screen.style(0, 5), CellStyle());
  EXPECT_TRUE(screen.style(0, 6).blink);
  EXPECT_TRUE(screen.style(0, 6).reverse);
  EXPECT_EQ(session.exit_status(), std::nullopt);

  // The closing ';' would end the tmux command if literal_argument() did not escape it; the one
  // inside the text needs no escape. The é checks that a character of more than one byte arrives
  // whole.
  session.type("semi; -dash é;");
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("got <semi; -dash é;> in " + home.path().string()));
  EXPECT_TRUE(session.wait_for_exit(3));
  EXPECT_EQ(session.exit_status(), 3);
}

struct KeyBytes {
  const char* name;
  // Two lower-case digits a byte without blanks, matching what od and tr print below.
  const char* hex;  // the bytes the program reads for the key
};

struct KeyModeCase {
  const char* mode;   // what the program asks of the terminal first
  const char* setup;  // the escape sequences that ask it
  std::vector<KeyBytes> keys;
};

// The shell program reads exactly as many raw bytes as the case expects, then prints them as one
// hex string to compare. If too few arrive, head keeps waiting and the wait for the string times
// out.
TEST(TmuxSessionTest, KeysArriveAsTheTerminalSequencesOfTheirNames) {
  // clang-format off
  const KeyModeCase cases[] = {
      {"plain", "", {
          {"F1", "1b4f50"}, {"Up", "1b5b41"}, {"C-x", "18"}, {"M-a", "1b61"}, {"KP+", "2b"},
          {"BSpace", "7f"}, {"PgDn", "1b5b367e"}, {"Del", "1b5b337e"}, {"Enter", "0d"}}},
      {"application keypad and extended keys", "\\033=\\033[>4;1m", {
          {"C-Enter", "1b5b31333b3575"}, {"S-F3", "1b5b313b3252"}, {"C-F1", "1b5b313b3550"},
          {"M-F2", "1b5b313b3351"}, {"KP+", "1b4f6b"}, {"KP-", "1b4f6d"}, {"KP*", "1b4f6a"},
          {"Enter", "0d"}}},
  };
  // clang-format on
  for (const KeyModeCase& c : cases) {
    SCOPED_TRACE(c.mode);
    std::vector<std::string> names;
    // Half its length is the byte count given to head: the plain case has 40 digits, so 20 bytes.
    // Keep a case to 40 bytes, as a longer dump would wrap at column 80.
    std::string expected;
    for (const KeyBytes& key : c.keys) {
      names.push_back(key.name);
      expected += key.hex;
    }
    TempHome home;
    // Raw mode hands every byte over as it comes; the keys go only once the terminal is raw.
    TmuxSession session(shell("printf '" + std::string(c.setup) + "'; stty raw -echo; echo ready;" +
                                  " head -c " + std::to_string(expected.size() / 2) +
                                  " >keys; stty sane; od -An -tx1 -v -w64 keys | tr -d ' '",
                              home));
    // Keys sent before raw mode would pass through the terminal's line editing, where 7f erases a
    // character and 0d becomes a newline.
    ASSERT_TRUE(session.wait_for("ready"));
    session.send_keys(names);
    EXPECT_TRUE(session.wait_for(expected));
    EXPECT_TRUE(session.wait_for_exit(0));
  }
}

TEST(TmuxSessionTest, RunsTheBuiltProgramWithTheGivenHome) {
  TempHome home;
  // An empty working directory leaves out tmux's -c option.
  TmuxSession session({{ordyle_binary(), "--version"}, home.environment(), ""});
  EXPECT_TRUE(session.wait_for("ordyle " ORDYLE_VERSION));
  EXPECT_TRUE(session.wait_for_exit(0));
}

TEST(TmuxSessionTest, UnknownKeyNamesThrowAndSendNothing) {
  TempHome home;
  TmuxSession session(shell("read line; echo \"got <$line>\"", home));
  EXPECT_THROW(session.send_keys({"a", "Enter"}), std::invalid_argument);
  // The valid Enter comes first on purpose: send_keys() translates all names before it calls tmux,
  // so the bad second name holds back the first too. A leaked Enter would end `read` early and
  // show "got <>".
  EXPECT_THROW(session.send_keys({"Enter", "F13"}), std::invalid_argument);
  session.type("ok");
  session.send_keys({"Enter"});
  EXPECT_TRUE(session.wait_for("got <ok>"));
}

TEST(TmuxSessionTest, ExitStatusCoversNormalExitsAndSignalsAndKeepsTheLastOutput) {
  TempHome home;
  // $$ is the shell running the script, not the wrapper around it, so the wrapper survives to
  // record 128 + N: 143 for SIGTERM, 137 for signal 9.
  const std::pair<const char*, int> cases[] = {
      {"exit 0", 0}, {"exit 42", 42}, {"kill -TERM $$", 128 + SIGTERM}, {"kill -9 $$", 137}};
  for (const auto& [script, status] : cases) {
    // What a program writes just before it ends must stay on the screen.
    TmuxSession session(shell(std::string("echo last words; ") + script, home));
    // Waiting for the end first makes the next check read the screen of a program that is already
    // gone.
    EXPECT_TRUE(session.wait_for_exit(status)) << script;
    EXPECT_TRUE(session.wait_for("last words")) << script;
  }
}

TEST(TmuxSessionTest, FailedWaitsShowTheWholeScreen) {
  TempHome home;
  TmuxSession session(shell("echo visible line; sleep 30", home));
  ASSERT_TRUE(session.wait_for("visible line"));
  ::testing::AssertionResult missing =
      session.wait_for("absent text", std::chrono::milliseconds(60));
  ASSERT_FALSE(missing);
  std::string message = missing.message();
  EXPECT_NE(message.find("\"absent text\" did not appear within 60 ms"), std::string::npos)
      << message;
  // Each dumped row has its number and its text between bars; "visible line" is 12 characters, so
  // 68 blanks follow. Row 24 is the last of the 25.
  EXPECT_NE(message.find(" 0 |visible line" + std::string(kScreenColumns - 12, ' ') + "|"),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("24 |"), std::string::npos) << message;

  ::testing::AssertionResult gone =
      session.wait_until_gone("visible", std::chrono::milliseconds(60));
  EXPECT_FALSE(gone);
  // Text that was never there counts as gone at the first poll.
  EXPECT_TRUE(session.wait_until_gone("absent text"));
  ::testing::AssertionResult ended = session.wait_for_exit(0, std::chrono::milliseconds(60));
  EXPECT_FALSE(ended);
  EXPECT_NE(std::string(ended.message()).find("still running"), std::string::npos);
}

TEST(TmuxSessionTest, DestructionKillsTheServerAndRemovesItsSocket) {
  TempHome home;
  std::string name;
  {
    TmuxSession session(shell("sleep 30", home));
    // The name is copied out because the checks after the block outlive the session.
    name = session.server_name();
    ASSERT_TRUE(server_alive(name));
    ASSERT_TRUE(std::filesystem::exists(socket_path_of(name)));
  }
  // No polling is needed: the reaper's destructor waits for the watcher, which exits after it has
  // run kill-server and removed the socket.
  EXPECT_FALSE(server_alive(name));
  EXPECT_FALSE(std::filesystem::exists(socket_path_of(name)));
}

TEST(TmuxSessionTest, ServerDiesWithAKilledTestProcess) {
  TempHome home;  // made here: the child cannot clean up after itself
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The doomed test: start a session, tell its server name, die without any clean-up.
    close(report[0]);
    // The server name holds the child's own process id, so it cannot clash with a session of the
    // parent although the fork copied the name counter.
    TmuxSession session(shell("sleep 30", home));
    std::string name = session.server_name() + "\n";
    if (write(report[1], name.data(), name.size()) < 0) _exit(1);
    // SIGKILL runs no destructors. The kernel closes the child's channel end, and that end of file
    // is what sets the watcher to work.
    raise(SIGKILL);
  }
  // While the parent held this write end, the read loop below could not reach end of file if the
  // child died before reporting.
  close(report[1]);
  std::string name;
  char c;
  while (read(report[0], &c, 1) == 1 && c != '\n') name += c;
  close(report[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child that failed to write leaves through _exit(1), which is not a death by signal and fails
  // here.
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_FALSE(name.empty());

  // The watcher works on its own time: give it a bounded while.
  auto deadline = std::chrono::steady_clock::now() + kDefaultTimeout;
  // Both must go: the watcher removes the socket after kill-server has returned, so the server can
  // be dead while its socket still exists.
  while ((server_alive(name) || std::filesystem::exists(socket_path_of(name))) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_FALSE(server_alive(name)) << name;
  EXPECT_FALSE(std::filesystem::exists(socket_path_of(name))) << name;
}

}  // namespace
}  // namespace e2e
