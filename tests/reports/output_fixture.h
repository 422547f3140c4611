// Tests of the output routing: a program home with the supplied printer files, a report work
// file, the ports leading to files and devices in the home, a headless screen, and readers for
// what the user saw and what each destination received.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/cfg.h"
#include "data/cfm.h"
#include "data/context.h"
#include "data/por.h"
#include "data/prn.h"
#include "data/supplied_files.h"
#include "support/temp_home.h"
#include "data/tok.h"
#include "platform/screen/headless_screen.h"
#include "platform/screen/keys.h"
#include "platform/system/port_settings.h"
#include "platform/value/error.h"
#include "reports/print_setup.h"
#include "ui/registry/registry.h"

namespace output_test {

namespace key = rt::key;

class OutputTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    rt::set_fatal_handler([this](const std::string& text) { fatal_texts.push_back(text); });
    ctx::REQUEST = 0;
    cfm_reset();
    C_FILMGR(0, 0);
    ASSERT_TRUE(data::install_supplied_files()) << rt::error_text();
    level_ = CFM_INIT("CALLER");
    for (rt::File* f : {&CFG::FILE, &PRN::FILE, &POR::FILE, &TOK::FILE})
      CFM_CHECK(*f, f->label(), level_, "CALLER");
    PRN::REC.clear();
    rt::PortSettings ports = rt::default_port_settings(dir());
    for (int p = 0; p < 4; ++p) {
      ports.printers[p] = {rt::DestinationKind::File,
                           (dir() / ("LPT" + std::to_string(p + 1) + ".PRN")).string()};
    }
    rt::set_port_settings(ports);
    using namespace reports;
    RPT_FILE = "RP31234.TMP";
    RPT_ROUTE = RPT_COPIES = 0;
    RPT_FROMPAGE = RPT_TOPAGE = RPT_LASTPAGE = 0;
    RPT_PRINTER = "Plain Text";
    RPT_PORT = "LPT1";
    RPT_DISKFILE = "";
    ui::clear_procedures();
  }
  void TearDown() override {
    cfm_reset();
    rt::set_fatal_handler(nullptr);
    rt::set_port_settings(rt::default_port_settings(dir()));
    TempHome::TearDown();
  }

  rt::HeadlessDriver& keys() { return screen.driver(); }

  // Sets a port's destination.
  void route_port(int port, rt::DestinationKind kind, const std::string& target) {
    rt::PortSettings ports = rt::port_settings();
    ports.printers[port] = {kind, target};
    rt::set_port_settings(ports);
  }

  // Writes the report work file (or another file of the home) and returns its name.
  std::string write_report(const std::string& bytes, const std::string& name = "RP31234.TMP") {
    std::ofstream(dir() / name, std::ios::binary) << bytes;
    return name;
  }
  std::string read(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string port_output(int port) const {
    return read(dir() / ("LPT" + std::to_string(port) + ".PRN"));
  }
  bool work_file_exists() const { return std::filesystem::exists(dir() / "RP31234.TMP"); }

  // True when some screen the user saw shows `text` (UTF-8) on `row`.
  bool saw(int row, const std::string& text) {
    for (const rt::CellGrid& grid : keys().seen()) {
      const std::string line = rt::HeadlessDriver::text_of(grid, row, 1, 80);
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Every screen seen, row by row, for failure messages.
  static std::string screens_seen(const rt::HeadlessDriver& driver) {
    std::string all;
    for (const rt::CellGrid& grid : driver.seen()) {
      for (int r = 1; r <= 25; ++r) all += rt::HeadlessDriver::text_of(grid, r, 1, 80) + "\n";
      all += "----\n";
    }
    return all;
  }
  bool saw_anywhere(const std::string& text) {
    for (int r = 1; r <= 25; ++r)
      if (saw(r, text)) return true;
    return false;
  }

  rt::HeadlessScreen screen;
  std::vector<std::string> fatal_texts;

 private:
  int level_ = 0;
};

}  // namespace output_test
