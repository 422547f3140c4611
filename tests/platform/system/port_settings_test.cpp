// The settings file ordyle.conf: destinations per port, defaults and clearly reported bad lines.
#include "platform/system/port_settings.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace rt {
namespace {

using rt_test::TempDir;

// A PATH holding only a stand-in lpstat, so the defaults do not depend on this machine.
class FakeLpstat {
 public:
  // The output becomes the format of a shell printf in single quotes, so callers write a newline
  // as \\n and must keep quotes and percent signs out of it.
  explicit FakeLpstat(const std::string& output) : old_(getenv("PATH") ? getenv("PATH") : "") {
    rt_test::write_script(dir_ / "lpstat", "printf '" + output + "'\n");
    setenv("PATH", (dir_.path().string() + ":/usr/bin:/bin").c_str(), 1);
  }
  ~FakeLpstat() { setenv("PATH", old_.c_str(), 1); }

 private:
  TempDir dir_;
  std::string old_;
};

// The settings expected when no queue and no settings file has a say. Index 0 is port 1, so
// printers[0] goes to LPT1.PRN in the home.
PortSettings files_only(const std::string& home) {
  PortSettings s;
  for (int i = 0; i < 4; ++i) {
    s.printers[i] = {DestinationKind::File, home + "/LPT" + std::to_string(i + 1) + ".PRN"};
  }
  s.serial = {"/dev/ttyS0", "/dev/ttyS1"};
  return s;
}

TEST(PortSettings, DefaultsUseTheDefaultQueueForLpt1WhenThereIsOne) {
  {
    FakeLpstat lpstat("system default destination: Office_Laser\\n");
    PortSettings s = default_port_settings("/home/me/ordyle");
    PortSettings expected = files_only("/home/me/ordyle");
    // The default queue replaces the file for LPT1 alone; the other ports keep theirs.
    expected.printers[0] = {DestinationKind::Queue, "Office_Laser"};
    EXPECT_EQ(s, expected);
  }
  {
    FakeLpstat lpstat("no system default destination\\n");
    EXPECT_EQ(default_port_settings("/h"), files_only("/h"));
  }
}

TEST(PortSettings, ParsesEveryKindOfDestination) {
  // Parsing changes only the ports that lines name, so it starts from known settings; COM1, which
  // no line names, must come out as it went in.
  PortSettings s = files_only("/h");
  // The lines differ in form on purpose: blank and comment lines, a carriage return at the end,
  // leading blanks, lower case, no blanks around the equals sign and a colon after the port. A
  // relative file is put under the home and keeps the blank in its name.
  auto problems = parse_port_settings(
      "# printers\n"
      "\n"
      "DATABASE = SQLITE\n"  // the store's setting, not a port
      "LPT1 = queue Office_Laser\r\n"
      "  lpt2=DEVICE /dev/usb/lp0\n"
      "LPT3: = file out/lpt 3.prn\n"
      "LPT4 = file /var/spool/x.prn\n"
      "com2 = /dev/ttyUSB0\n",
      "/h", s);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  PortSettings expected = files_only("/h");
  expected.printers[0] = {DestinationKind::Queue, "Office_Laser"};
  expected.printers[1] = {DestinationKind::Device, "/dev/usb/lp0"};
  expected.printers[2] = {DestinationKind::File, "/h/out/lpt 3.prn"};
  expected.printers[3] = {DestinationKind::File, "/var/spool/x.prn"};
  expected.serial[1] = "/dev/ttyUSB0";
  EXPECT_EQ(s, expected);
}

TEST(PortSettings, BadLinesAreReportedByNumberAndChangeNothing) {
  PortSettings s = files_only("/h");
  auto problems = parse_port_settings(
      "LPT5 = file x\n"
      "LPT1 queue Office\n"
      "LPT2 = fax 555\n"
      "LPT3 = queue\n"
      "LPT4 = device lp0\n"
      "COM1 = ttyS3\n"
      "COM2 =\n"
      "COM2 = /dev/ttyACM0\n",
      "/h", s);
  const std::vector<std::string> expected = {
      "ordyle.conf line 1: unknown port \"LPT5\" (use LPT1..LPT4, COM1 or COM2)",
      "ordyle.conf line 2: expected PORT = DESTINATION, found \"LPT1 queue Office\"",
      "ordyle.conf line 3: unknown destination \"fax\" for LPT2 (use queue NAME, device PATH or "
      "file PATH)",
      "ordyle.conf line 4: no queue name given for LPT3",
      "ordyle.conf line 5: device for LPT4 must be an absolute path, found \"lp0\"",
      "ordyle.conf line 6: serial device for COM1 must be an absolute path, found \"ttyS3\"",
      "ordyle.conf line 7: no destination given for COM2",
  };
  EXPECT_EQ(problems, expected);
  PortSettings unchanged = files_only("/h");
  unchanged.serial[1] = "/dev/ttyACM0";
  EXPECT_EQ(s, unchanged) << "the good last line still counts";
}

// A queue name must not reach lp or lpstat as an option, and a device must be one a port can use.
TEST(PortSettings, UnsafeQueuesAndWrongDevicesAreRefusedByLineWithTheReason) {
  TempDir dir;
  rt_test::write_file(dir / "plain", "x");
  const std::string plain = (dir / "plain").string(), folder = dir.path().string();
  // A pseudo-terminal gives the test a real terminal device without any serial hardware. O_NOCTTY
  // keeps it from becoming the controlling terminal of the test.
  const int pty = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(pty, 0);
  ASSERT_EQ(grantpt(pty), 0);
  ASSERT_EQ(unlockpt(pty), 0);
  // Copied into a string, as ptsname() returns a buffer that a later call may overwrite.
  const std::string terminal = ptsname(pty);

  PortSettings s = files_only("/h");
  std::string text;
  for (const std::string& line : std::vector<std::string>{
           "LPT1 = queue -oraw",
           "LPT1 = queue Front Desk",
           "LPT2 = device " + plain,
           "LPT3 = device " + folder,
           "COM1 = /dev/null",
           "COM2 = " + plain,
           "LPT4 = device /dev/null",
           "COM1 = " + terminal,
           "COM2 = /dev/ordyle-unplugged",
       })
    text += line + "\n";
  auto problems = parse_port_settings(text, "/h", s);
  // Closed only after parsing, because the terminal's path goes away with it and the COM1 line
  // would then be judged as a device not plugged in.
  close(pty);
  const std::vector<std::string> expected = {
      "ordyle.conf line 1: queue name \"-oraw\" for LPT1 may not start with '-'",
      "ordyle.conf line 2: queue name \"Front Desk\" for LPT1 may not hold blanks, '/' or '#'",
      "ordyle.conf line 3: device for LPT2 is not a character device: " + plain +
          " is a regular file",
      "ordyle.conf line 4: device for LPT3 is not a character device: " + folder + " is a folder",
      "ordyle.conf line 5: serial device for COM1 is not a terminal device: /dev/null",
      "ordyle.conf line 6: serial device for COM2 is not a character device: " + plain +
          " is a regular file",
  };
  EXPECT_EQ(problems, expected);
  // LPT1 to LPT3 keep their files because each line for them was refused, while COM1 and COM2 take
  // the later good line after a refused one.
  PortSettings taken = files_only("/h");
  taken.printers[3] = {DestinationKind::Device, "/dev/null"};
  taken.serial = {terminal, "/dev/ordyle-unplugged"};
  EXPECT_EQ(s, taken) << "a character device, a terminal and a device not plugged in now count";

  // The rule on a leading dash holds for a default queue too: LPT1 falls back to its file.
  FakeLpstat lpstat("system default destination: -oraw\\n");
  EXPECT_EQ(default_port_settings("/h"), files_only("/h")) << "nor is -oraw taken from lpstat";
}

TEST(PortSettings, LoadReadsTheFileInTheHomeAndPutsItInForce) {
  // Without a default queue, the settings loaded below must equal files_only().
  FakeLpstat lpstat("no system default destination\\n");
  TempDir home;
  EXPECT_TRUE(load_port_settings(home.path()).empty()) << "a missing file is no problem";
  // Loading puts the defaults in force even when there is no file to read.
  EXPECT_EQ(port_settings(), files_only(home.path().string()));

  rt_test::write_file(home / "ordyle.conf", "LPT2 = queue Labels\nLPT9 = file x\n");
  // The bad LPT9 line is reported, yet the good LPT2 line beside it takes effect.
  auto problems = load_port_settings(home.path());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(port_settings().printers[1], (PrinterDestination{DestinationKind::Queue, "Labels"}));
}

TEST(PortSettings, DeviceNamesMapToPortNumbers) {
  struct Case {
    const char* name;
    int printer;
    int serial;
  };
  // Each name is asked of both functions, and -1 means it is not a port of that kind. Numbers
  // start at 0, so lpt4: is 3; PRN answers as LPT1 and AUX as COM1. Case and a colon at the end
  // make no difference, but LPT without a number is no port.
  const Case cases[] = {
      {"LPT1", 0, -1}, {"lpt4:", 3, -1}, {"PRN", 0, -1},   {"LPT5", -1, -1}, {"COM1", -1, 0},
      {"com2", -1, 1}, {"AUX", -1, 0},   {"COM3", -1, -1}, {"LPT", -1, -1},  {"", -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(printer_port_number(c.name), c.printer) << c.name;
    EXPECT_EQ(serial_port_number(c.name), c.serial) << c.name;
  }
}

}  // namespace
}  // namespace rt
