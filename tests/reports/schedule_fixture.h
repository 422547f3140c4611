// Tests of the schedule reports and the profiles: the listings' program home with schedule items
// added, the reports run with scripted answers and the destination asked first answered.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/context.h"
#include "listings_fixture.h"

namespace listings_test {

struct Item {
  int32_t contact = 0;  // SCH:NUMBER
  int32_t date1 = 0;
  int32_t date2 = 0;
  const char* comment = "";
  const char* status = "";  // SCH:FLAG
  bool flagged = false;     // SCH:NFLAG
  const char* action = "";
  const char* person = "";
  const char* plan = "";
  const char* notes = "";
  const char* time = "";
};

class ScheduleReportsTest : public ListingsTest {
 protected:
  static uint32_t add_item(const Item& i) {
    SCH::FILE.clear();
    SCH::NUMBER = i.contact;
    SCH::DATE1 = i.date1;
    SCH::DATE2 = i.date2;
    SCH::SUBCOM = i.comment;
    SCH::FLAG = i.status;
    SCH::NFLAG = i.flagged ? 1 : 0;
    SCH::ACTION = i.action;
    SCH::PERSON = i.person;
    SCH::PLAN = i.plan;
    SCH::MEMO = i.notes;
    SCH::TIME1 = i.time;
    SCH::FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    return SCH::FILE.pointer();
  }
  static void add_code(const char* type, const char* category, const char* code,
                       const char* description) {
    COD::FILE.clear();
    COD::TYPE = type;
    COD::SUBCODE = category;
    COD::CODE = code;
    COD::DESCRIPTION = description;
    COD::FILE.add();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
  }

  // Runs `report` with `answers` (the build then finds no key waiting) and returns the work file
  // as ROUTE_FILE received it, "<not routed>" when it was not called; ASK_ROUTE answers `route`.
  std::string routed(void (*report)(), const std::vector<int>& answers, int route = 2) {
    for (int k : answers) screen.driver().key(k);
    screen.driver().no_key_for(1);
    for (rt::File* f : {&CON::FILE, &ZIP::FILE, &CNT::FILE, &TOK::FILE, &COD::FILE, &SCH::FILE})
      f->close();
    std::string out = "<not routed>";
    ui::ScopedCallObserver observer([&](const std::string& name, ui::Arguments& args) {
      asked.push_back(name);
      if (name == "ROUTE_FILE") {
        out = read(dir() / args.at(0));
        route_given = args.size() > 1 ? args[1] : "";
      }
      return name == "ASK_ROUTE" ? route : 0;
    });
    report();
    return out;
  }

  // Whether a screen shown while the report ran held `text` on any row.
  bool shown(const std::string& text) {
    for (const rt::CellGrid& g : screen.driver().seen())
      for (int row = 1; row <= 25; ++row)
        if (rt::HeadlessDriver::text_of(g, row, 1, 80).find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> asked;  // the procedures the report called, in order
  std::string route_given;
};

// The lines of `text` holding `needle`, right-trimmed.
inline std::vector<std::string> lines_with(const std::string& text, const std::string& needle) {
  std::vector<std::string> out;
  for (std::string line : lines_of(text)) {
    if (line.find(needle) == std::string::npos) continue;
    line.erase(line.find_last_not_of(' ') + 1);
    out.push_back(line);
  }
  return out;
}

// 72-character lines as the notes memo keeps them.
inline std::string memo(std::initializer_list<const char*> lines) {
  std::string out;
  for (const char* l : lines) {
    std::string line = l;
    line.resize(72, ' ');
    out += line;
  }
  return out;
}

}  // namespace listings_test
