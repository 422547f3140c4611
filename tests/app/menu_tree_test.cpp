// The whole menu tree: every menu shows its items in screen order and each item calls its
// procedure; the Reporter documents go to the Destination window; which procedures the tree
// still reaches only as placeholders.
#include "app/menus/menu_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "reports/print_setup.h"
#include "ui/help/help_texts.h"
#include "ui/help/shipped_messages.h"
#include "ui/menu/menu.h"
#include "ui/registry/registry.h"

namespace {

namespace key = rt::key;

// The two vectors run in parallel with the items of the menu: index k in each describes
// menu.items[k]. A new item needs an entry at the same place in both.
struct Expected {
  std::vector<std::string> texts;       // item texts without their blanks, in screen order
  std::vector<std::string> procedures;  // what each item calls ("" : none through the registry)
};

// clang-format off
const std::map<std::string, Expected> kTree = {
  {"MAIN", {{"Name List", "Company List", "Scheduler...", "Processor...", "Reporter...", "Files...",
             "Begin...", "Date", "Exit"},
            {"CONTU", "CONCOMTU", "SCHM", "NTCM", "RPTM", "FILM", "SETUPN", "CHG_DATE", ""}}},
  {"SCHM", {{"1st Date", "2nd Date", "Person", "Task", "Hourly Schedule", "Update Schedule",
             "Edit Action Plans", "Apply Action Plan", "Flagging...", "Repeat Items", "Date 1",
             "Other Date", "Letters/Documents"},
            {"SCHTUNS", "SCHDEDTN", "SCHPERTN", "SCHACTTN", "SCHDAYTU", "SCHUPN", "CODPTU", "ACTPN",
             "FLGM", "SCHREPRP", "SCHLIST", "SCHDEDR", "SCHNTCP"}}},
  {"NTCM", {{"Writer", "Import ASCII File", "Flagging...", "Documents/Letters", "Labels",
             "Envelopes"},
            {"NTCLU", "NTCIMPP", "FLGM", "NTCPB", "CONLABP", "CONENVRB"}}},
  {"RPTM", {{"Contact Profile", "Schedule Profile", "Report Writer", "Manual", "Read Me",
             "Packing List", "Warranty", "License", "History", "Quorvane Software"},
            {"CONPROR", "SCHPROR", "EXTRPTW", "", "", "", "", "", "", ""}}},
  {"CONRPTM", {{"Last Name", "Company", "Name", "Organization"},
               {"CONNAMR", "CONCOMR", "CONNAMTR", "CONCOMTR"}}},
  {"Destination", {{"Printer", "Screen", "Disk"}, {"PRNT_FILE", "SHOW_FILE", "COPY_FILE"}}},
  {"FILM", {{"Select File Set", "Edit File Set"}, {"FILTUNS", "FILTU"}}},
  {"SETUP", {{"Names", "Actions", "Documents/Letters", "Labels", "Code Categories", "1", "2", "3",
              "4", "5", "6", "7", "8", "9", "0", "Zip Codes", "Modem", "Printer"},
             {"CODPEON", "CODACTN", "MEMF", "CODLABN", "CNTF", "C1LU", "C2LU", "C3LU", "C4LU",
              "C5LU", "C6LU", "C7LU", "C8LU", "C9LU", "C10LU", "ZIPLU", "CNTMODEF", "PRINTER"}}},
  {"FLGM", {{"1 Select/Edit Filters", "2 Flag Contacts", "3 Unflag", "4 Unflag All", "5 Delete",
             "6 Export/Import Files", "A Select/Edit Filters", "B Flag Schedule Items", "C Unflag",
             "D Unflag All Schedule Items", "E Delete"},
            {"CODFLTN", "CONFLTMK", "CONFLTUM", "CONUNMK", "CONDELP", "EXPM", "CODFLTSN",
             "SCHFLTMK", "SCHFLTUM", "SCHUMK", "SCHDELP"}}},
  {"EXPM", {{"Export to ASCII File", "Import from ASCII File"}, {"ASCEXP", "ASCIMP"}}},
  {"FLTM", {{"Edit/Select Filters", "Flag", "Reverse Flags", "Clear Flags", "Delete", "Print..."},
            {"CODFLTN", "CONFLGN", "CONFLIPN", "CONCLRFN", "CONDELN", "CONRPTM"}}},
  {"FLTSM", {{"Modify Date Range", "Edit/Select Filters", "Flag", "Reverse Flags", "Clear Flags",
              "Update Scheduled Date", "Add to History File", "Schedule Repeat Items", "List",
              "Delete"},
             {"MEMDATRG", "CODFLTSN", "SCHFLGN", "SCHFLPN", "SCHCLRN", "SCHDAYN", "SCHHISN",
              "SCHREPTR", "SCHCONTR", "SCHDELN"}}},
  {"FLTSM2_", {{"Edit/Select Filters", "Modify Date Range", "Flag", "Reverse Flags", "Clear Flags",
                "Update Schedule Date", "Add to History File", "Schedule Repeat Items", "List",
                "Delete"},
               {"CODFLTSN", "MEMDATRG", "SCHFLGN", "SCHFLPN", "SCHCLRN", "SCHDAYN", "SCHHISN",
                "SCHREPTR", "SCHCONRB", "SCHDELN"}}},
  {"CONTM", {{"Schedule", "Notes", "Letter/Document", "Envelope", "Add Action Plan",
              "Print Schedule", "Dial"},
             {"SCHTUN", "CON_MEMN", "NTCRB", "CONENVP", "CONACTPN", "SCHCONTR", "CONDIAL"}}},
  {"SCHTM", {{"Apply Action Plan", "Schedule Notes", "Letter/Document", "Import Ltr/Doc",
              "Contact Notes", "Envelope", "Print Schedule", "Dial"},
             {"SCHADD", "SCHMEMN", "SCHNTC", "SCHNTCIM", "CONMEMN", "CONENVP", "SCHCONR",
              "CONDIAL"}}},
  {"SCHTM2_", {{"Apply Action Plan", "Notes", "Letter/Document", "Import Ltr/Doc",
                "Contact Notes", "Envelope", "Dial"},
               {"SCHADD", "SCHMEMN", "SCHNTC", "SCHNTCIM", "CONMEMN", "CONENVP", "CONDIAL"}}},
  {"VARM", {{"Contacts", "Printer Codes", "Other"}, {"SEL_VAR", "SEL_VAR", "SEL_VAR"}}},
};
// clang-format on

std::string trimmed(const std::string& s) {
  // Blanks go from both ends, since item texts are padded on the left as well. A text of blanks
  // alone gives an empty string, which also keeps substr() from being called with npos.
  const size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? "" : rt::clip(s.substr(first));
}

// The key that moves the highlight to the next item of a menu.
int next_key(const ui::MenuDesc& menu) {
  // Two items on the same row mean a menu laid out sideways, which moves with Right; otherwise
  // Down is used. The size is tested first, so a menu with one item never reads items[1].
  return menu.items.size() > 1 && menu.items[0].row == menu.items[1].row ? key::kRight : key::kDown;
}

using MenuTreeTest = AppTest;

// A std::map is walked in key order, so only the program's own list needs sorting. The comparison
// fails for a menu missing on either side and for one listed twice, so a new menu cannot be added
// without an entry in kTree.
TEST_F(MenuTreeTest, EveryMenuOfTheTreeIsTested) {
  std::vector<std::string> listed;
  for (const auto& entry : app::menus::menu_tree()) listed.emplace_back(entry.procedure);
  std::vector<std::string> tested;
  for (const auto& [name, expected] : kTree) tested.push_back(name);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, tested);
}

TEST_F(MenuTreeTest, EveryMenuShowsItsItemsInScreenOrder) {
  for (const auto& entry : app::menus::menu_tree()) {
    SCOPED_TRACE(std::string(entry.procedure));
    const ui::MenuDesc& menu = entry.menu();
    // at() throws for a menu that kTree does not have, which ends the test instead of comparing
    // with an empty entry.
    const Expected& expected = kTree.at(std::string(entry.procedure));
    new_screen();
    // A single Esc closes the menu at its first key, so the first screen seen is the menu as it
    // opened.
    keys().key(key::kEsc);
    ui::run_menu(menu);
    EXPECT_EQ(rt::open_screen_count(), 0);
    const rt::CellGrid& g = keys().seen().front();
    std::vector<std::string> shown;
    for (const ui::MenuItem& item : menu.items) {
      // Item places are relative to the window and both count from 1, hence the -1: an item on row
      // 2 of a window at row 5 is on screen row 6. The text is read from the screen and not from
      // the description, so an item that is covered or drawn elsewhere fails.
      shown.push_back(trimmed(rt::HeadlessDriver::text_of(g, menu.window.row + item.row - 1,
                                                          menu.window.col + item.col - 1,
                                                          static_cast<int>(item.text.size()))));
    }
    EXPECT_EQ(shown, expected.texts);
  }
}

TEST_F(MenuTreeTest, EveryItemCallsItsProcedure) {
  for (const auto& entry : app::menus::menu_tree()) {
    const ui::MenuDesc& menu = entry.menu();
    const Expected& expected = kTree.at(std::string(entry.procedure));
    for (size_t k = 0; k < menu.items.size(); ++k) {
      SCOPED_TRACE(std::string(entry.procedure) + " item " + expected.texts[k]);
      new_screen();
      // While the log lives, calls through the registry are recorded and answered with 0 instead
      // of being carried out, so no procedure opens a screen or takes the keys meant for the menu.
      CallLog calls;
      // The Downs or Rights assume that the highlight starts on the first item and moves through
      // the items in the order of menu.items.
      for (size_t d = 0; d < k; ++d) keys().key(next_key(menu));
      // A document item opens the Destination window: the first Esc closes it.
      keys().keys({key::kEnter, key::kEsc, key::kEsc});
      ui::run_menu(menu);
      // An empty name in kTree stands for an item that makes no registry call, such as Exit or a
      // document, so the expected list is empty and not a list with one empty string.
      const std::vector<std::string> want = expected.procedures[k].empty()
                                                ? std::vector<std::string>{}
                                                : std::vector<std::string>{expected.procedures[k]};
      // menu_calls() matters for MAIN alone, whose log starts with FIL_STP. For the other menus it
      // returns the whole list.
      EXPECT_EQ(calls.menu_calls(), want);
      EXPECT_EQ(rt::open_screen_count(), 0);
    }
  }
}

// The highlight is moved to the second item before the two windows open. If either window reset
// it, Enter would call the first item's procedure and the last check would fail.
TEST_F(MenuTreeTest, HelpEditorAndFileStatusKeepTheHighlightOnEveryMenu) {
  for (const auto& entry : app::menus::menu_tree()) {
    SCOPED_TRACE(std::string(entry.procedure));
    const ui::MenuDesc& menu = entry.menu();
    const Expected& expected = kTree.at(std::string(entry.procedure));
    new_screen();
    CallLog calls;
    // The switch and the viewer are each left with Esc.
    keys().keys({next_key(menu), key::alt_f(1), key::kEsc, key::f(8), key::kEsc, key::kEnter,
                 key::kEsc, key::kEsc});
    ui::run_menu(menu);
    // The screens are counted by keys: 0 is the menu as opened, 1 the menu after the move, 2 the
    // help window that Alt-F1 opened, 3 the menu again and 4 the viewer that F8 opened.
    EXPECT_NE(keys().text_of(keys().seen().at(2), 9, 1, 80).find("Help Editing"),
              std::string::npos);
    EXPECT_NE(keys().text_of(keys().seen().at(4), 2, 1, 80).find("File Status Viewer"),
              std::string::npos);
    // This relies on each menu having a second item that calls a procedure. A menu whose second
    // item has an empty name in kTree would need another expectation here.
    EXPECT_EQ(calls.menu_calls(), (std::vector<std::string>{expected.procedures[1]}));
  }
}

TEST_F(MenuTreeTest, DocumentsGoToTheScreenOrThePrinterUnderTheirOwnName) {
  const std::vector<std::string> documents{
      "DOC\\Ordyle.DOC",  "DOC\\README",      "DOC\\PACKING.LST", "DOC\\WARRANTY.DOC",
      "DOC\\LICENSE.DOC", "DOC\\HISTORY.DOC", "DOC\\PRODUCTS.DOC"};
  // A recognizable work file name, set before the loop. Each document has to replace it while its
  // calls run and put it back afterwards, as the last check of each pass shows.
  reports::RPT_FILE = "RP31234.TMP";
  for (size_t n = 0; n < documents.size(); ++n) {
    SCOPED_TRACE(documents[n]);
    new_screen();
    CallLog calls;
    std::vector<std::string> report_file;
    // This observer is installed after the one inside CallLog and takes the calls in its place. It
    // therefore fills the log itself, and also notes RPT_FILE at the moment of each call, when the
    // document's name should be in it.
    ui::ScopedCallObserver observer([&](const std::string& name, ui::Arguments& args) {
      calls.names.push_back(name);
      calls.args.push_back(args);
      report_file.push_back(rt::clip(reports::RPT_FILE.str()));
      // 1 from PRNT_FILE means that it printed, which closes the Destination window. The 0 from
      // SHOW_FILE leaves the window open for the next choice.
      return name == "PRNT_FILE" ? 1 : 0;
    });
    // The documents start at the fourth item, after Contact Profile, Schedule Profile and Report
    // Writer, so document n takes n + 3 Downs: Manual 3, Read Me 4.
    for (size_t d = 0; d < n + 3; ++d) keys().key(key::kDown);
    // Screen keeps the window open; Printer, having printed, closes it.
    keys().keys({key::kEnter, 's', 'p', key::kEsc});
    ui::run_menu(app::menus::rptm_menu());
    // The window closes by itself after printing, so the one Esc is left for the Reporter menu. If
    // the window had stayed open, the keys would have run out.
    EXPECT_EQ(keys().keys_left(), 0u);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"SHOW_FILE", "PRNT_FILE"}));
    // Showing passes a second argument, "1", along with the document; printing passes the document
    // alone.
    EXPECT_EQ(calls.args[0], (ui::Arguments{documents[n], "1"}));
    EXPECT_EQ(calls.args[1], (ui::Arguments{documents[n]}));
    EXPECT_EQ(report_file, (std::vector<std::string>{documents[n], documents[n]}));
    EXPECT_EQ(rt::clip(reports::RPT_FILE.str()), "RP31234.TMP");
  }
}

TEST_F(MenuTreeTest, TheDestinationWindowHasItsPlaceAndKeys) {
  // Three Downs and Enter are the first four keys, seen on screens 0 to 3, and they open Manual.
  // The first Esc then closes the Destination window and the second the Reporter menu.
  keys().keys({key::kDown, key::kDown, key::kDown, key::kEnter, key::kEsc, key::kEsc});
  CallLog calls;
  ui::run_menu(app::menus::rptm_menu());
  // The screen seen at the first key inside the Destination window.
  const rt::CellGrid& g = keys().seen()[4];
  // Two opposite corners fix the size as well as the place: rows 8 to 16 and columns 18 to 64,
  // that is 9 rows by 47 columns.
  EXPECT_EQ(rt::HeadlessDriver::text_of(g, 8, 18, 1), "┌");
  EXPECT_EQ(rt::HeadlessDriver::text_of(g, 16, 64, 1), "┘");
  EXPECT_EQ(rt::HeadlessDriver::text_of(g, 9, 36, 11), "Destination");
  EXPECT_EQ(rt::HeadlessDriver::text_of(g, 15, 20, 7), "F1 Help");
  EXPECT_EQ(rt::HeadlessDriver::text_of(g, 15, 54, 8), "ESC Quit");
  EXPECT_EQ(app::menus::destination_menu().window.help, "ROUTE");
}

// The help line of a menu item says "Not built yet" exactly when the item still leads to a
// placeholder, so that a finished item is not passed by and an unfinished one is not promised.
TEST_F(MenuTreeTest, TheItemsHelpLinesSayNotBuiltOnlyOfPlaceholders) {
  std::vector<help::ShippedMessage> messages;
  std::string error;
  ASSERT_TRUE(help::parse_messages(help::shipped_text("messages.txt"), &messages, &error)) << error;
  // Finds a message by procedure, in any letter case, and by its exact label. The pointer goes
  // into `messages`, which must not change while it is in use.
  const auto message = [&](const std::string& proc, const std::string& label) {
    for (const help::ShippedMessage& m : messages)
      if (rt::upper(m.proc) == rt::upper(proc) && m.label == label) return &m;
    // The cast gives both returns of the lambda the same type; a bare nullptr would not compile
    // beside &m.
    return static_cast<const help::ShippedMessage*>(nullptr);
  };
  for (const auto& entry : app::menus::menu_tree()) {
    const ui::MenuDesc& menu = entry.menu();
    for (size_t i = 0; i < menu.items.size(); ++i) {
      const ui::MenuItem& item = menu.items[i];
      // Labels count from 1 and the items from 0, so items[0] has its help line under Choice1.
      const std::string label = "Choice" + std::to_string(i + 1);
      const help::ShippedMessage* m = message(menu.name, label);
      // Items without a shipped message are passed over, and so are those that call nothing
      // through the registry, because they have no procedure that could be a placeholder.
      if (m == nullptr || item.procedure.empty()) continue;
      SCOPED_TRACE(menu.name + "/" + label + " (" + item.procedure + ")");
      const std::vector<std::string> names{item.procedure};
      const bool unbuilt = !ui::unbuilt_procedures(names).empty();
      // The three lines are joined with blanks so that the words are also found when they run on
      // from one line to the next.
      const std::string text = m->lines[0] + " " + m->lines[1] + " " + m->lines[2];
      // Two truth values are compared, so it fails both ways: for a placeholder whose help line
      // does not say so, and for a built procedure whose help line still does.
      EXPECT_EQ(text.find("Not built yet") != std::string::npos, unbuilt) << text;
    }
  }
}

// Each issue that builds one of these procedures removes it here.
TEST_F(MenuTreeTest, PlaceholdersStillReachableFromTheMenus) {
  // Empty means that no placeholder may be reached from a menu. A menu item that leads to an
  // unbuilt procedure fails here until its name is listed.
  const std::vector<std::string> expected{};
  const std::vector<std::string> unbuilt =
      ui::unbuilt_procedures(app::menus::reachable_procedures());
  std::string listing;
  for (const std::string& name : unbuilt) listing += name + " ";
  // Printed on a passing run too, so the test log shows the count and the names without a failure.
  std::cout << "Placeholders still reachable (" << unbuilt.size() << "): " << listing << "\n";
  EXPECT_EQ(unbuilt, expected);
}

}  // namespace
