// Printing and copying the report work file through the Destination window, the copies window
// and the file-name window: copies and page ranges, the chosen printer's control strings, disk
// output, refused names, destinations that fail, Esc while printing and the ready tests.
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "output_fixture.h"
#include "platform/screen/keyboard.h"
#include "platform/system/com_ports.h"
#include "platform/value/text.h"
#include "reports/get_cpy.h"
#include "reports/printr_ready.h"
#include "reports/route_file.h"
#include "reports/write_file.h"
#include "ui/shared/vpm_idle.h"

namespace output_test {
namespace {

using reports::RPT_COPIES;
using reports::RPT_FROMPAGE;
using reports::RPT_LASTPAGE;
using reports::RPT_TOPAGE;

// Three pages; the last has no closing form feed. Page 1 opens with token 1 (set-up), page 3
// with token 5 (condensed) and holds BEL + form feed (token 12), which is no page break.
const std::string kReport =
    "\a\x01Page one\r\n\f"
    "Page two\r\n\f"
    "\a\x05Page three\a\fstill three\r\n";

void set_slot_b(const char* printer, const char* port) {
  CFG::FILE.get(1u);
  CFG::NAME_B = printer;
  CFG::PORT_B = port;
  CFG::FILE.put();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
}

TEST_F(OutputTest, CopiesOfAPageRangeGetTheChosenPrintersStrings) {
  set_slot_b("Epson ESC/P", "LPT2");
  write_report(kReport);
  RPT_LASTPAGE = 3;
  keys().type("2").key(key::kEnter);  // copies
  keys().type("2").key(key::kEnter);  // from page 2
  keys().type("3").key(key::kEnter);  // to the last page: to the end, no closing form feed
  keys().type("B").key(key::kEnter);  // printer slot B, then the pause
  keys().no_key_for(1);               // nothing typed while printing
  EXPECT_EQ(PRNT_FILE("RP31234.TMP"), 1);
  // Epson: token 5 is SI, token 12 a form feed.
  const std::string copy = "Page two\r\n\f\x0fPage three\fstill three\r\n";
  EXPECT_EQ(port_output(2), copy + copy);
  EXPECT_FALSE(std::filesystem::exists(dir() / "LPT1.PRN"));
  EXPECT_EQ(reports::RPT_PRINTER.clip(), "Epson ESC/P");
  EXPECT_EQ(reports::RPT_PORT.clip(), "LPT2");
  EXPECT_EQ(RPT_COPIES, 0);
  EXPECT_EQ(RPT_FROMPAGE, 0);
  EXPECT_EQ(RPT_TOPAGE, 0);
  CFG::FILE.get(1u);
  EXPECT_EQ(CFG::PRINTER.clip(), "B") << "the chosen slot becomes the default";
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(OutputTest, CopiesWindowChecksItsFields) {
  write_report(kReport);
  RPT_LASTPAGE = 3;
  keys().type("0").key(key::kEnter);  // refused: 1 to 9
  keys().type("1").key(key::kEnter);
  keys().type("4").key(key::kEnter);  // refused: past the last page
  keys().type("3").key(key::kEnter);
  keys().type("2").key(key::kEnter);  // refused: before the first page printed
  keys().type("0").key(key::kEnter);  // 0: to the last page
  keys().type("C");                   // refused: slot C has no printer
  keys().type("A").key(key::kEnter);  // slot A, then the pause
  keys().no_key_for(1);
  EXPECT_EQ(PRNT_FILE("RP31234.TMP"), 1);
  EXPECT_EQ(keys().beeps(), 4);
  EXPECT_EQ(port_output(1), "Page three\fstill three\r\n") << "Plain Text: only token 12";
  EXPECT_TRUE(saw(9, "Last Page is          3")) << screens_seen(keys());
}

TEST_F(OutputTest, UnknownLastPageSkipsThePageFields) {
  write_report(kReport);
  RPT_LASTPAGE = 0;
  keys().type("1").key(key::kEnter);  // straight on to the printer menu
  keys().key(key::kEnter).key(key::kEnter);
  keys().no_key_for(1);
  EXPECT_EQ(PRNT_FILE("RP31234.TMP"), 1);
  EXPECT_EQ(port_output(1), "Page one\r\n\fPage two\r\n\fPage three\fstill three\r\n");
  EXPECT_EQ(keys().beeps(), 0);
}

TEST_F(OutputTest, APrinterWithoutADefinitionPrintsEveryTokenAsNothing) {
  write_report(kReport);
  reports::RPT_PRINTER = "Gone Printer";
  RPT_COPIES = 1;
  keys().no_key_for(1);
  EXPECT_EQ(WRITE_FILE("RP31234.TMP", "LPT1", 1), 1);
  EXPECT_EQ(port_output(1), "Page one\r\n\fPage two\r\n\fPage threestill three\r\n");
  EXPECT_EQ(rt::clip(GETCTLSTR(12)), "");
  reports::RPT_PRINTER = "Plain Text";  // another printer is read again
  EXPECT_EQ(rt::clip(GETCTLSTR(12)), "\f");
}

TEST_F(OutputTest, QuittingTheCopiesWindowPrintsNothing) {
  write_report(kReport);
  keys().key(key::kCtrlEsc);
  EXPECT_EQ(PRNT_FILE("RP31234.TMP"), 0);
  EXPECT_FALSE(std::filesystem::exists(dir() / "LPT1.PRN"));
}

TEST_F(OutputTest, EscWhilePrintingAsksAndSendsTheCancelTrailer) {
  write_report(kReport);
  keys().key(key::kEnter).key(key::kEnter).key(key::kEnter);  // 1 copy, slot A, pause
  keys().key(key::kEsc).key(key::kEnter);                     // Esc, then Yes
  EXPECT_EQ(PRNT_FILE("RP31234.TMP"), 0);
  EXPECT_EQ(port_output(1), "\r\n\n((Cancelled))\r\n\x12\f");
  EXPECT_TRUE(saw_anywhere("Quit Printing Report?"));
  EXPECT_TRUE(saw(25, " Printing document  0"));  // under the question
  EXPECT_TRUE(saw(25, "ESC to Cancel"));
  EXPECT_EQ(RPT_COPIES, 0);
}

TEST_F(OutputTest, DiskCopyEmptiesTheFileAndWritesOneWholeCopy) {
  write_report(kReport);
  write_report("an older and much longer text that must go", "OUT.TXT");
  RPT_FROMPAGE = 2;  // ignored for disk output
  RPT_TOPAGE = 2;
  keys().type("out.txt").key(key::kEnter);  // the name, then the printer and the pause
  keys().key(key::kEnter).key(key::kEnter);
  keys().no_key_for(1);
  COPY_FILE("RP31234.TMP");
  EXPECT_EQ(read(dir() / "OUT.TXT"), "Page one\r\n\fPage two\r\n\fPage three\fstill three\r\n");
  EXPECT_TRUE(saw_anywhere("File will be overwritten"));
  EXPECT_TRUE(reports::RPT_DISKFILE.blank());
  EXPECT_TRUE(work_file_exists());
}

TEST_F(OutputTest, FileNameWindowRefusesNamesThatCannotBeCreated) {
  std::filesystem::create_directories(dir() / "FOLDER");
  struct Case {
    std::string typed;
    std::string shown;
  };
  const Case cases[] = {
      {"MISSING/X.TXT", "Bad filename; Please re-enter!"},
      {"FOLDER", "Bad filename; Please re-enter!"},
      {"RP31234.TMP", ""},  // the work file itself: a beep only
      {"NEW.TXT", "File will be created"},
  };
  for (const Case& c : cases) {
    rt::HeadlessScreen fresh;
    rt::HeadlessDriver& k = fresh.driver();
    k.type(c.typed).key(key::kEnter).key(key::kCtrlEsc);
    EXPECT_EQ(GET_FILENAME(), "") << c.typed;
    bool shown = false;
    for (const rt::CellGrid& g : k.seen())
      shown |= rt::HeadlessDriver::text_of(g, 7, 1, 80).find(c.shown) != std::string::npos;
    if (!c.shown.empty()) {
      EXPECT_TRUE(shown) << c.typed << "\n" << screens_seen(k);
    }
    EXPECT_EQ(k.beeps(), c.shown.starts_with("File") ? 0 : 1) << c.typed;
  }
  EXPECT_FALSE(std::filesystem::exists(dir() / "NEW.TXT")) << "nothing written before output";
}

TEST_F(OutputTest, ScreenThenPrinterViewsThenPrintsAndDeletesTheWorkFile) {
  write_report(kReport);
  keys().type("S");       // the viewer
  keys().key(key::kEsc);  // back to the window
  keys().type("P").key(key::kEnter).key(key::kEnter).key(key::kEnter);
  keys().no_key_for(1);
  ROUTE_FILE("RP31234.TMP");
  EXPECT_TRUE(saw(1, "Page one"));
  EXPECT_EQ(port_output(1), "Page one\r\n\fPage two\r\n\fPage three\fstill three\r\n");
  EXPECT_FALSE(work_file_exists());
  EXPECT_TRUE(saw_anywhere("Destination"));
}

TEST_F(OutputTest, QuittingTheDestinationWindowDeletesTheWorkFile) {
  write_report(kReport);
  keys().key(key::kEsc);
  ROUTE_FILE("RP31234.TMP");
  EXPECT_FALSE(work_file_exists());
  EXPECT_FALSE(std::filesystem::exists(dir() / "LPT1.PRN"));
}

// A fake lp and lpstat: the queue is enabled but refuses every job.
void fake_cups(const std::filesystem::path& bin) {
  std::filesystem::create_directories(bin);
  std::ofstream(bin / "lpstat") << "#!/bin/sh\necho 'printer OFFICE is idle.  enabled since "
                                   "Mon 01 Jan 2024'\n";
  std::ofstream(bin / "lp") << "#!/bin/sh\ncat >/dev/null\necho 'lp: Unauthorized' >&2\nexit 1\n";
  std::filesystem::permissions(bin / "lpstat", std::filesystem::perms::owner_all);
  std::filesystem::permissions(bin / "lp", std::filesystem::perms::owner_all);
}

TEST_F(OutputTest, FailingDestinationsAreToldAndTheWorkFileStaysForAnother) {
  struct Case {
    const char* what;
    rt::DestinationKind kind;
    std::string target;
    std::string destination, cause;  // on the message box's two rows
  };
  const Case cases[] = {
      {"full disk", rt::DestinationKind::Device, "/dev/full", "(device /dev/full)",
       "No space left on device): LPT2"},
      {"refused queue", rt::DestinationKind::Queue, "OFFICE", "Not printed on LPT2 (queue OFFICE)",
       "the job: lp: Unauthorized"},
  };
  const std::string path = getenv("PATH");
  fake_cups(dir() / "bin");
  setenv("PATH", ((dir() / "bin").string() + ":" + path).c_str(), 1);
  for (const Case& c : cases) {
    rt::HeadlessScreen fresh;
    rt::HeadlessDriver& k = fresh.driver();
    set_slot_b("Plain Text", "LPT2");
    route_port(1, c.kind, c.target);
    write_report(kReport);
    write_report("", "OUT.TXT");
    k.type("P").key(key::kEnter).type("B").key(key::kEnter);  // print on slot B
    k.no_key_for(1).key(key::kEnter);                         // the message, then the window
    k.type("D").type("OUT.TXT").key(key::kEnter).key(key::kEnter).key(key::kEnter);
    k.no_key_for(1).key(key::kEsc);  // copied; quit
    ROUTE_FILE("RP31234.TMP");
    const std::string seen = screens_seen(k);
    EXPECT_NE(seen.find(c.destination), std::string::npos) << c.what << "\n" << seen;
    EXPECT_NE(seen.find(c.cause), std::string::npos) << c.what << "\n" << seen;
    EXPECT_EQ(read(dir() / "OUT.TXT"), "Page one\r\n\fPage two\r\n\fPage three\fstill three\r\n")
        << c.what << ": the work file was still there for the disk copy";
    EXPECT_FALSE(work_file_exists()) << c.what;
  }
  setenv("PATH", path.c_str(), 1);
}

TEST_F(OutputTest, ReadyAsksTheDestinationAPortIsMappedTo) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  rt::PortSettings ports = rt::port_settings();
  ports.serial = {ptsname(master), (dir() / "no-such-tty").string()};
  ports.printers[1] = {rt::DestinationKind::Device, (dir() / "no-such-lp").string()};
  rt::set_port_settings(ports);
  struct Case {
    const char* device;
    int ready;
  };
  const Case cases[] = {{"LPT1", 1}, {"lpt1:", 1}, {"PRN", 1},  {"LPT2", 0}, {"LPT5", 0},
                        {"COM1", 1}, {"AUX", 1},   {"COM2", 0}, {"CON", 0}};
  for (const Case& c : cases) EXPECT_EQ(READY(c.device), c.ready) << c.device;

  reports::RPT_PORT = "COM1";
  EXPECT_EQ(PRINTR_READY(), 1);
  reports::RPT_PORT = "COM2";  // a serial port is never taken for a parallel one
  keys().key(key::kEnter);     // Retry: still not ready
  keys().type("C");            // Cancel
  EXPECT_EQ(PRINTR_READY(), 0);
  EXPECT_TRUE(saw_anywhere("PRINTER (COM2) Not Ready"));
  EXPECT_TRUE(saw_anywhere("Retry"));
  reports::RPT_PORT = "LPT2";  // a device that cannot be opened: the window says which
  keys().key(key::kEsc);
  EXPECT_EQ(PRINTR_READY(), 0);
  EXPECT_TRUE(saw_anywhere("PRINTER (LPT2) Not Ready"));
  EXPECT_TRUE(saw_anywhere("/no-such-lp")) << screens_seen(keys());
  rt::serial_close_all();
  close(master);
}

}  // namespace
}  // namespace output_test

namespace output_test {
namespace {

TEST_F(OutputTest, F4ChangesTheSlotsWithLookUpsOfPrintersAndPorts) {
  write_report("\a\x01text\r\n");
  keys().key(key::f(4));                               // from the copies field
  keys().key(key::kEnter).key(key::kEnter);            // slot A as it is
  keys().type("Ep").key(key::kEnter);                  // no such printer: the list opens
  keys().key(key::kEnter);                             // on Epson ESC/P: chosen
  keys().type("LPT2").key(key::kEnter);                // a port that exists
  keys().key(key::kCtrlEnter);                         // save the slots
  keys().key(key::kEnter).type("B").key(key::kEnter);  // 1 copy, slot B, the pause
  keys().no_key_for(1);
  EXPECT_EQ(PRNT_FILE("RP31234.TMP"), 1) << screens_seen(keys());
  EXPECT_EQ(port_output(2), "\x1b@text\r\n");
  CFG::FILE.get(1u);
  EXPECT_EQ(CFG::NAME_B.clip(), "Epson ESC/P");
  EXPECT_EQ(CFG::PORT_B.clip(), "LPT2");
  EXPECT_TRUE(saw_anywhere("Select a Printer"));
}

}  // namespace
}  // namespace output_test

namespace output_test {
namespace {

TEST_F(OutputTest, AReportPrintsOnASerialPortsDevice) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  termios raw{};
  tcgetattr(master, &raw);
  cfmakeraw(&raw);
  tcsetattr(master, TCSANOW, &raw);
  rt::PortSettings ports = rt::port_settings();
  ports.serial[0] = ptsname(master);
  rt::set_port_settings(ports);
  set_slot_b("Epson ESC/P", "COM1");
  write_report("\a\x01on the line\r\n");
  keys().key(key::kEnter).type("B").key(key::kEnter).no_key_for(1);
  EXPECT_EQ(PRNT_FILE("RP31234.TMP"), 1) << screens_seen(keys());
  char got[64] = {};
  fcntl(master, F_SETFL, O_NONBLOCK);  // written already: nothing to wait for
  EXPECT_EQ(::read(master, got, sizeof got), 15);
  EXPECT_EQ(std::string(got), "\x1b@on the line\r\n");
  rt::serial_close_all();
  close(master);
}

TEST_F(OutputTest, AskRouteBeforeTheReportThenRouteFileUsesTheAnswers) {
  keys().type("P").key(key::kEnter).key(key::kEnter).key(key::kEnter);  // 1 copy on slot A
  EXPECT_EQ(ASK_ROUTE(), 1);
  EXPECT_EQ(RPT_COPIES, 1);
  write_report(kReport);  // the report is built after the question
  keys().no_key_for(1);
  ROUTE_FILE("RP31234.TMP", reports::RPT_ROUTE);  // prints without asking again
  EXPECT_EQ(port_output(1), "Page one\r\n\fPage two\r\n\fPage three\fstill three\r\n");
  EXPECT_FALSE(work_file_exists());

  keys().type("D").type("DISK.TXT").key(key::kEnter).key(key::kEnter).key(key::kEnter);
  EXPECT_EQ(ASK_ROUTE(), 3);
  EXPECT_EQ(reports::RPT_DISKFILE.clip(), "DISK.TXT");
  write_report(kReport);
  keys().no_key_for(1).key(key::kEsc);  // copied; then the window, left
  ROUTE_FILE("RP31234.TMP", reports::RPT_ROUTE);
  EXPECT_EQ(read(dir() / "DISK.TXT"), "Page one\r\n\fPage two\r\n\fPage three\fstill three\r\n");

  keys().type("P").key(key::kCtrlEsc);  // the copies window quit: no route
  EXPECT_EQ(ASK_ROUTE(), 0);
  keys().key(key::kEsc);
  EXPECT_EQ(ASK_ROUTE(), 0);
}

// The help lines follow the Destination window's highlighted item (the Reporter menu's messages
// for it), not the screen that was there before.
TEST_F(OutputTest, TheDestinationWindowShowsTheHighlightedItemsHelp) {
  std::vector<std::string> shown;
  set_choice_help([&](std::string_view label) {
    shown.push_back(ctx::PROC_NAME.clip() + "/" + std::string(label));
  });
  rt::set_idle_procedure(VPM_IDLE);
  keys().no_key_for(60).key(key::kRight).no_key_for(60).key(key::kEsc);
  EXPECT_EQ(ASK_ROUTE(), 0);
  rt::set_idle_procedure(nullptr);
  set_choice_help({});
  EXPECT_EQ(shown, (std::vector<std::string>{"Route/Choice1", "Route/Choice2"}));
}

}  // namespace
}  // namespace output_test
