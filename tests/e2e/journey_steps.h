// Steps that many journeys take the same way: into the name list or the Processor menu, out of
// the program, a date from today and a file's text.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/tmux_session.h"

namespace e2e {

// From the main menu (the bar on "Name List") through the Show menu into the table; an empty
// file opens on the form for a first contact.
inline ::testing::AssertionResult open_name_list(const TmuxSession& session) {
  if (auto ok = session.wait_for("Name List"); !ok) return ok;
  session.send_keys({"Enter"});
  if (auto ok = session.wait_for("Contacts by Last Name"); !ok) return ok;
  session.send_keys({"Enter"});  // past the Show menu: the page is built
  return ::testing::AssertionSuccess();
}

// From the main menu (the bar on "Name List") into the Processor menu.
inline ::testing::AssertionResult open_processor(const TmuxSession& session) {
  session.send_keys({"Down", "Down", "Down", "Enter"});
  return session.wait_for("Flagging...");
}

// Enter on the exit screen ("Exit this Program Please") ends the program, which must exit 0.
inline ::testing::AssertionResult confirm_exit(const TmuxSession& session) {
  if (auto ok = session.wait_for("Exit this Program Please"); !ok)
    return ok << "\n" << session.screen().dump();
  session.send_keys({"Enter"});
  return session.wait_for_exit(0);
}

// The day `days` after today as `format` writes month, day and year; by default as the lists
// show a date (mm/dd/yy, the month's leading zero blank).
// Both stations change the first contact of their list, Baker (Alice of `company`): `a` the
// company to `new_company`, `b` the first name to Alicia. `b`'s save is refused with "Changed by
// another station", shows `a`'s company under its own typing, and saving again writes both.
inline ::testing::AssertionResult cross_changes(const TmuxSession& a, const TmuxSession& b,
                                                const std::string& new_company) {
  for (const TmuxSession* station : {&a, &b}) {
    station->send_keys({"Home", "Enter"});  // Baker is the first in the list
    if (auto ok = station->wait_for("Editing an existing record"); !ok) return ok;
    if (auto ok = station->wait_for("Last:Baker"); !ok) return ok;
  }
  a.type(new_company);
  b.send_keys({"Enter"});
  b.type("Alicia");
  a.send_keys({"F2"});
  if (auto ok = a.wait_for("Baker, Alice: " + new_company); !ok) return ok;
  b.send_keys({"F2"});
  if (auto ok = b.wait_for("Changed by another station"); !ok) return ok;
  if (auto ok = b.wait_for("Company   :" + new_company); !ok) return ok;
  if (!b.screen().contains("Name First:Alicia")) {
    return ::testing::AssertionFailure() << "the typing was lost:\n" << b.screen().dump();
  }
  b.send_keys({"F2"});
  return b.wait_for("Baker, Alicia: " + new_company);
}

inline std::string date_from_today(int days, const char* format = "%2d/%02d/%02d") {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  local.tm_mday += days;
  local.tm_hour = 12;  // clear of a daylight-saving change
  now = std::mktime(&local);
  localtime_r(&now, &local);
  char text[32];
  std::snprintf(text, sizeof text, format, local.tm_mon + 1, local.tm_mday, local.tm_year % 100);
  return text;
}

// The whole text of a file the program wrote, empty when there is none.
inline std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace e2e
