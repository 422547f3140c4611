// INTERRUPT on a printer port that leads to a file and a serial port that leads to a pty.
#include "ext/interrupt.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/system/com_ports.h"
#include "platform/system/port_settings.h"
#include "platform/system/printer.h"
#include "platform/system/serial_port.h"
#include "platform/value/error.h"
#include "platform/value/variables.h"
#include "support/temp_dir.h"

namespace {

using Group = std::array<char, kRegisterGroupSize>;

// A register group with every register set to a recognisable value.
Group make_group(uint8_t interrupt, uint16_t ax, uint16_t dx) {
  // The registers are two bytes each, at offsets 0 to 14. The flags start with carry clear, so a
  // carry seen after the call was set by INTERRUPT.
  Group g{};
  const uint16_t values[] = {ax, 0x1111, 0x2222, dx, 0x4444, 0x5555, 0x6666, 0x7777};
  for (size_t i = 0; i < 8; ++i) regs::set(g, i * 2, values[i]);
  g[regs::kInterrupt] = static_cast<char>(interrupt);
  regs::set(g, regs::kFlags, 0x0202);
  return g;
}

uint8_t ah(const Group& g) { return static_cast<uint8_t>(regs::get(g, regs::kAX) >> 8); }
uint8_t al(const Group& g) { return static_cast<uint8_t>(regs::get(g, regs::kAX) & 0xFF); }
bool carry(const Group& g) { return regs::get(g, regs::kFlags) & regs::kCarry; }

// Every register but AX and the flags as they were made.
void expect_others_kept(const Group& g, uint16_t dx) {
  EXPECT_EQ(regs::get(g, regs::kBX), 0x1111);
  EXPECT_EQ(regs::get(g, regs::kCX), 0x2222);
  EXPECT_EQ(regs::get(g, regs::kDX), dx);
  EXPECT_EQ(regs::get(g, regs::kES), 0x7777);
}

// A pseudo-terminal stands in for the serial line: the port opens device(), and what it sends
// comes out at the master end. If a step of the set-up fails, device() stays empty, which the
// serial tests check first.
class Pty {
 public:
  Pty() {
    // O_NONBLOCK lets received() return when nothing is waiting instead of hanging. O_NOCTTY keeps
    // the pty from becoming the test's controlling terminal.
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) device_ = ptsname(master_);
  }
  ~Pty() {
    if (master_ >= 0) close(master_);
  }
  const std::string& device() const { return device_; }
  // Takes what has arrived so far and removes it, so a second call returns only newer bytes. The
  // loop ends when read gives -1 for an empty line.
  std::string received() {
    std::string got;
    char buf[64];
    ssize_t n;
    while ((n = read(master_, buf, sizeof buf)) > 0) got.append(buf, static_cast<size_t>(n));
    return got;
  }

 private:
  int master_ = -1;
  std::string device_;
};

class InterruptTest : public ::testing::Test {
 protected:
  InterruptTest() {
    rt::PortSettings settings;
    settings.printers[0] = {rt::DestinationKind::File, (dir_ / "LPT1.PRN").string()};
    // The folder does not exist, so this port leads to a file that cannot be created.
    settings.printers[1] = {rt::DestinationKind::File, (dir_ / "missing" / "LPT2.PRN").string()};
    settings.printers[2] = {rt::DestinationKind::Device, "/nonexistent/lp0"};
    settings.printers[3] = settings.printers[0];
    settings.serial[0] = pty_.device();
    settings.serial[1] = "/nonexistent/ttyS1";
    rt::set_port_settings(settings);
  }
  // The ports are closed in the body, while pty_ still holds the master end open; members are
  // destroyed only afterwards.
  ~InterruptTest() override { rt::serial_close_all(); }

  rt_test::TempDir dir_;
  Pty pty_;
};

// Ports 4 and 5 lie beyond the four printers and must report a time-out and an I/O error rather
// than read past the table. AL holds 0xAB as a marker that has to survive, since only AH carries
// the answer.
TEST_F(InterruptTest, PrinterStatusComesFromEachPortsDestination) {
  for (uint16_t port = 0; port < 6; ++port) {
    Group g = make_group(0x17, 0x02AB, port);
    INTERRUPT(g);
    const uint8_t expected = port < 4 ? rt::printer_status(rt::port_settings().printers[port])
                                      : rt::kPrinterTimeOut | rt::kPrinterIoError;
    EXPECT_EQ(ah(g), expected) << "DX " << port;
    EXPECT_EQ(al(g), 0xAB);
    EXPECT_FALSE(carry(g));
    expect_others_kept(g, port);
  }
  // The loop compares with printer_status itself, so it proves only that the right port was asked.
  // These two calls pin real results: ready for the file, an error bit for the missing device.
  Group ready = make_group(0x17, 0x0200, 0);
  INTERRUPT(ready);
  EXPECT_EQ(ah(ready), rt::kPrinterReady);
  Group missing_device = make_group(0x17, 0x0200, 2);
  INTERRUPT(missing_device);
  EXPECT_NE(ah(missing_device) & (rt::kPrinterTimeOut | rt::kPrinterIoError), 0);
}

TEST_F(InterruptTest, SerialStatusOfAPtyIsAReadyLine) {
  ASSERT_FALSE(pty_.device().empty());
  // AH 3 asks for the status of the port in DX. The answer fills both halves of AX: line status in
  // AH, modem status in AL.
  Group g = make_group(0x14, 0x0300, 0);
  INTERRUPT(g);
  EXPECT_FALSE(carry(g));
  // Masking with both bits and comparing with one checks two things at once: the holding register
  // is empty and the time-out bit is clear.
  EXPECT_EQ(ah(g) & (rt::kLineHoldingEmpty | rt::kLineTimeOut), rt::kLineHoldingEmpty);
  const uint8_t lines = rt::kModemCts | rt::kModemDsr | rt::kModemDcd;
  EXPECT_EQ(al(g) & lines, lines);
  expect_others_kept(g, 0);

  Group absent = make_group(0x14, 0x0300, 1);
  INTERRUPT(absent);
  EXPECT_EQ(ah(absent), rt::kLineTimeOut);
  EXPECT_EQ(al(absent), 0);
  EXPECT_FALSE(carry(absent));  // served: the status says the port is missing
}

TEST_F(InterruptTest, SerialInitialiseAndSendReachThePty) {
  ASSERT_FALSE(pty_.device().empty());
  Group init = make_group(0x14, 0x00E3, 0);  // 9600 baud, 8N1
  INTERRUPT(init);
  EXPECT_EQ(ah(init) & rt::kLineTimeOut, 0);

  // AH 1 sends the character in AL, which is still there afterwards while AH becomes the status.
  Group send = make_group(0x14, 0x0100 | 'A', 0);
  INTERRUPT(send);
  EXPECT_EQ(ah(send) & rt::kLineTimeOut, 0);
  EXPECT_EQ(al(send), 'A');
  EXPECT_EQ(pty_.received(), "A");
}

// The cases are two interrupts that are not served at all, and functions of the printer and serial
// interrupts other than those tested above. Carry is how the caller learns that nothing was done.
TEST_F(InterruptTest, OtherInterruptsAndFunctionsSetCarryAndKeepTheRegisters) {
  const struct {
    uint8_t interrupt;
    uint16_t ax;
  } cases[] = {{0x10, 0x0300}, {0x21, 0x4C00}, {0x17, 0x0041},
               {0x17, 0x0100}, {0x14, 0x0200}, {0x14, 0x0400}};
  for (const auto& c : cases) {
    Group g = make_group(c.interrupt, c.ax, 0);
    const Group before = g;
    INTERRUPT(g);
    EXPECT_TRUE(carry(g)) << int(c.interrupt) << " AX " << c.ax;
    // The old flags are put into a copy so that the whole group can be compared at once; any other
    // changed byte fails the test.
    Group without_flags = g;
    regs::set(without_flags, regs::kFlags, regs::get(before, regs::kFlags));
    EXPECT_EQ(without_flags, before);
  }
  // The serial cases use port 0, which is the pty, so a byte sent by mistake would show here.
  EXPECT_EQ(pty_.received(), "");
}

TEST_F(InterruptTest, AGroupVariableOfTheWrongSizeStopsAndStaysAsItIs) {
  std::vector<std::string> stops;
  // The handler collects the message, so the test can go on after a fatal stop.
  rt::set_fatal_handler([&](const std::string& text) { stops.push_back(text); });
  rt::String<19> group;
  Group g = make_group(0x17, 0x0200, 0);
  std::copy(g.begin(), g.end(), group.ref().data);
  INTERRUPT(group);
  // Registers are stored low byte first, so byte 1 of the group is AH.
  EXPECT_EQ(static_cast<uint8_t>(group.ref().data[1]), rt::kPrinterReady);
  EXPECT_TRUE(stops.empty());

  // One byte too short: the group must be refused before anything is written to it.
  rt::String<18> short_group("unchanged");
  INTERRUPT(short_group);
  EXPECT_EQ(stops.size(), 1u);
  EXPECT_EQ(short_group.clip(), "unchanged");
  // The handler refers to the local vector stops, so it has to be removed before the test returns.
  rt::set_fatal_handler(nullptr);
}

}  // namespace
