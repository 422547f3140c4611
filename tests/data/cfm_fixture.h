// A file manager world for tests: a fresh program home, the thirteen files registered as start-up
// registers them, and the manager's messages and fatal stops captured instead of shown.
#pragma once

#include <string>
#include <vector>

#include "data/cfm.h"
#include "platform/value/error.h"
#include "support/temp_home.h"

class CfmTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    set_cfm_message([this](const std::string& text) { messages_.push_back(text); });
    rt::set_fatal_handler([this](const std::string& text) { stops_.push_back(text); });
    C_FILMGR(0, 0);
  }

  // The Q_CFM_Use entries as "PROC/LEVEL/LABEL" texts, in table order.
  static std::vector<std::string> uses() {
    std::vector<std::string> out;
    for (const CfmUse& u : Q_CFM_Use)
      out.push_back(u.proc.clip() + "/" + u.level.clip() + "/" + u.label.clip());
    return out;
  }
  // The Q_CFM_Proc entries as "PROC/LEVEL" texts, in table order.
  static std::vector<std::string> procs() {
    std::vector<std::string> out;
    for (const CfmProc& p : Q_CFM_Proc) out.push_back(p.proc.clip() + "/" + p.level.clip());
    return out;
  }
  // The Q_CFM_File entry of `label`.
  static const CfmFile& registered(const std::string& label) {
    for (const CfmFile& f : Q_CFM_File)
      if (f.label.clip() == label) return f;
    ADD_FAILURE() << label << " is not registered";
    return Q_CFM_File.at(1);
  }

  std::vector<std::string> messages_;
  std::vector<std::string> stops_;
};
