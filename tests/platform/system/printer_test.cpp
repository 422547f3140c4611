// Printer ports: output to files and queues, and the status byte each destination gives.
#include "platform/system/printer.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "platform/value/error.h"
#include "support/temp_dir.h"

namespace rt {
namespace {

using rt_test::read_file;
using rt_test::TempDir;

// Stand-ins for lp and lpstat first on PATH: lp keeps its arguments and its job in files.
class FakeCups {
 public:
  // The scripts go into dir_, which is built before old_ because it is declared first. Each script
  // finds its folder from its own $0, so no path has to be written into its text.
  FakeCups() : old_(getenv("PATH") ? getenv("PATH") : "") {
    // The queue name is tested as $2 because the call is "lp -d NAME". For Broken the script exits
    // before it writes anything, so neither lp.args nor lp.job appears. printf repeats its format
    // for each argument, so "-d Office" is stored as "-d|Office|", which shows where each argument
    // ends.
    rt_test::write_script(
        dir_ / "lp",
        "[ \"$2\" = Broken ] && { echo 'lp: The printer is gone.' >&2; exit 1; }\n"
        "printf '%s|' \"$@\" > \"$(dirname \"$0\")/lp.args\"\n"
        "cat > \"$(dirname \"$0\")/lp.job\"\n"
        "echo 'request id is Office-1 (1 file(s))'\n");
    // Here the queue name has to be the third argument. A stopped queue answers in two lines, the
    // reason on the second, and an unknown name is reported on stderr with exit status 1.
    rt_test::write_script(
        dir_ / "lpstat",
        "case \"$3\" in\n"
        "  Office) echo 'printer Office is idle.  enabled since Mon 01 Jan';;\n"
        "  Off) echo 'printer Off disabled since Mon 01 Jan -'; echo '\tPaused';;\n"
        "  *) echo \"lpstat: Invalid destination name in list \\\"$3\\\".\" >&2;"
        " exit 1;;\n"
        "esac\n");
    // The system folders stay on PATH after the scripts' folder because the scripts themselves run
    // cat and dirname.
    setenv("PATH", (dir_.path().string() + ":/usr/bin:/bin").c_str(), 1);
  }
  // The destructor body runs before the members are destroyed, so PATH stops naming the folder
  // before dir_ removes it.
  ~FakeCups() { setenv("PATH", old_.c_str(), 1); }
  std::string args() const { return read_file(dir_ / "lp.args"); }
  std::string job() const { return read_file(dir_ / "lp.job"); }
  // The shell creates lp.job as soon as the script reaches cat, so even an empty job would count
  // as printed.
  bool printed() const { return std::filesystem::exists(dir_ / "lp.job"); }

 private:
  TempDir dir_;
  std::string old_;
};

TEST(PrinterOutput, AFileDestinationIsAppendedTo) {
  TempDir dir;
  PrinterDestination file{DestinationKind::File, (dir / "LPT2.PRN").string()};
  // Each round opens, writes and closes afresh, so the second open has to keep what the first one
  // left in the file.
  for (const char* job : {"first\r\n\f", "second\r\n\f"}) {
    auto out = open_printer_output(file, "LPT2");
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(out->write(job));
    EXPECT_TRUE(out->close());
  }
  EXPECT_EQ(read_file(dir / "LPT2.PRN"), "first\r\n\fsecond\r\n\f");
}

TEST(PrinterOutput, AQueueGetsTheWholeJobFromLpOnClose) {
  FakeCups cups;
  auto out = open_printer_output({DestinationKind::Queue, "Office"}, "LPT1");
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(out->write("Page 1\r\n\f"));
  EXPECT_TRUE(out->write("Page 2\r\n\f"));
  EXPECT_FALSE(cups.printed()) << "nothing goes to the queue before the job is complete";
  EXPECT_TRUE(out->close());
  // Only the option and the queue name are passed. The job itself arrives on standard input, where
  // the script's cat reads it.
  EXPECT_EQ(cups.args(), "-d|Office|");
  EXPECT_EQ(cups.job(), "Page 1\r\n\fPage 2\r\n\f");
  EXPECT_FALSE(out->write("late")) << "a closed output takes nothing more";
}

TEST(PrinterOutput, AJobTheQueueRefusesIsAnErrorWithLpsWords) {
  FakeCups cups;
  auto out = open_printer_output({DestinationKind::Queue, "Broken"}, "LPT1");
  ASSERT_NE(out, nullptr);
  // The write succeeds even for a queue that refuses jobs, since lp is not run until close. A
  // caller learns of the refusal only from close.
  ASSERT_TRUE(out->write("x"));
  EXPECT_FALSE(out->close());
  EXPECT_EQ(error_code(), 21);
  // The script's echo ends its message with a newline, which must be gone from the error text.
  EXPECT_EQ(error_text(), "Printer queue Broken refused the job: lp: The printer is gone.");
}

TEST(PrinterOutput, AMissingDeviceOrFolderFailsWithAClearError) {
  // Here the folder exists and the name in it does not, which gives a different error from the
  // missing folder tested next.
  EXPECT_EQ(open_printer_output({DestinationKind::Device, "/dev/ordyle-no-lp"}, "LPT3"), nullptr);
  EXPECT_EQ(error_code(), kFileNotFound);
  EXPECT_EQ(error_text(), "FILE NOT FOUND: /dev/ordyle-no-lp (printer LPT3)");

  EXPECT_EQ(open_printer_output({DestinationKind::File, "/nonexistent-dir/LPT1.PRN"}, "LPT1"),
            nullptr);
  EXPECT_EQ(error_code(), 3);
  EXPECT_EQ(error_text(), "PATH NOT FOUND: /nonexistent-dir/LPT1.PRN (printer LPT1)");

  // This overload takes a port number instead of a destination. A number with no printer behind it
  // gives null and an error code, like any other failed open.
  EXPECT_EQ(open_printer_output(7), nullptr);
  EXPECT_EQ(error_code(), 21);
}

// A file destination is appended to only when it is a regular file: a pipe would hang the print
// and a device or folder is no file, and the message names it.
TEST(PrinterOutput, AFileDestinationThatIsNoRegularFileIsRefusedByName) {
  TempDir dir;
  // Nobody reads from this pipe, so a blocking open for writing would never return. The test can
  // finish only if the kind of file is checked first.
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  struct Case {
    std::string path, kind;
  } cases[] = {
      {(dir / "pipe").string(), "a pipe"},
      {dir.path().string(), "a folder"},
      {"/dev/null", "a device"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(open_printer_output({DestinationKind::File, c.path}, "LPT2"), nullptr) << c.path;
    EXPECT_EQ(error_code(), 5);
    EXPECT_EQ(error_text(), "NOT A REGULAR FILE (" + c.kind + "): " + c.path + " (printer LPT2)");
  }
}

TEST(PrinterStatus, ComesFromWhatTheDestinationSays) {
  FakeCups cups;
  TempDir dir;
  TempDir locked;
  // The owner may list and enter this folder but not create files in it. TempDir gives the owner's
  // permissions back before it removes the folder.
  chmod(locked.path().c_str(), 0500);
  bool root = geteuid() == 0;  // root writes anywhere: the read-only folder is then writable

  struct Case {
    PrinterDestination destination;
    uint8_t status;
  };
  // In this table 0x90 means ready, 0x09 that the destination does not exist, and 0x08 that it
  // exists but cannot print. A file that is not there yet is still ready when its folder is
  // writable, since printing would create it.
  const Case cases[] = {
      {{DestinationKind::File, (dir / "LPT1.PRN").string()}, 0x90},
      {{DestinationKind::File, (dir / "missing" / "LPT1.PRN").string()}, 0x09},
      {{DestinationKind::File, dir.path().string()}, 0x08},  // a folder is no file to print to
      {{DestinationKind::File, (locked / "LPT1.PRN").string()},
       static_cast<uint8_t>(root ? 0x90 : 0x08)},
      {{DestinationKind::Device, "/dev/null"}, 0x90},
      {{DestinationKind::Device, "/dev/ordyle-no-lp"}, 0x09},
      {{DestinationKind::Queue, "Office"}, 0x90},
      {{DestinationKind::Queue, "Off"}, 0x08},
      {{DestinationKind::Queue, "Nowhere"}, 0x09},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(printer_status(c.destination), c.status) << describe(c.destination);
  }
  // Port numbers count from 0, so 4 is LPT5.
  EXPECT_EQ(printer_status(4), 0x09) << "LPT5 does not exist";
}

TEST(PrinterStatus, ReadsLpstatOutput) {
  struct Case {
    int exit_status;
    const char* output;
    uint8_t status;
  };
  // The name must match as a whole word, so an answer about QX says nothing about Q. The lines
  // after the first count too: an idle queue with a media-empty alert gives 0x30, not 0x90.
  const Case cases[] = {
      {0, "printer Q is idle.  enabled since Tue\n", 0x90},
      {0, "printer Q now printing Q-12.  enabled since Tue\n", 0x90},
      {0, "printer Q disabled since Tue -\n\treason unknown\n", 0x08},
      {0, "printer Q is idle.  enabled since Tue\n\tAlerts: media-empty-error\n", 0x30},
      {0, "printer QX is idle.  enabled since Tue\n", 0x09},  // another queue's answer
      {1, "lpstat: Invalid destination name in list \"Q\".\n", 0x09},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(printer_status_from_lpstat("Q", c.exit_status, c.output), c.status) << c.output;
  }
}

}  // namespace
}  // namespace rt
