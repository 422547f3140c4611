// The whole menu tree as a user walks it: every menu shows its items in order, Esc goes back to
// the menu below with the item that opened it still highlighted, and F8 shows the file status.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/journey_steps.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

// A menu as it looks, and the menus its items open.
struct Menu {
  std::string name;
  int opened_by = 0;  // the item (from 1) of the menu below that opens this one
  // The screen column (from 0) where the item texts begin, one item per row; -1 when the items
  // stand side by side on one row.
  int column = -1;
  std::vector<std::string> items;
  std::vector<Menu> above = {};  // the menus its items open, in item order
};

using Place = std::pair<int, int>;  // row, column

bool blank_at(const Screen& screen, int row, int column) {
  return column < 0 || column >= screen.columns() || screen.cell(row, column).ch == " ";
}

// `text` at (row, column) as a whole item text: blank (or the edge) on both sides.
bool item_at(const Screen& screen, int row, int column, const std::string& text) {
  if (column < 0 || column + static_cast<int>(text.size()) > screen.columns()) return false;
  for (size_t k = 0; k < text.size(); ++k) {
    if (screen.cell(row, column + static_cast<int>(k)).ch != std::string(1, text[k])) return false;
  }
  return blank_at(screen, row, column - 1) &&
         blank_at(screen, row, column + static_cast<int>(text.size()));
}

// Where `text` stands first after `after`: in the menu's column on a later row, or for a menu on
// one row further along the same row.
std::optional<Place> find_item(const Screen& screen, const Menu& menu, const std::string& text,
                               std::optional<Place> after) {
  if (menu.column >= 0) {
    for (int row = after ? after->first + 1 : 0; row < screen.rows(); ++row) {
      if (item_at(screen, row, menu.column, text)) return Place{row, menu.column};
    }
    return std::nullopt;
  }
  const int first_row = after ? after->first : 0;
  const int last_row = after ? after->first : screen.rows() - 1;
  for (int row = first_row; row <= last_row; ++row) {
    for (int col = after ? after->second + 1 : 0; col < screen.columns(); ++col) {
      if (item_at(screen, row, col, text)) return Place{row, col};
    }
  }
  return std::nullopt;
}

bool highlighted_at(const Screen& screen, Place place) {
  const CellStyle& style = screen.style(place.first, place.second);
  return style.fg == colour::kBlack && style.bg == colour::kWhite;
}

// The menu is on the screen with its items in screen order, item `highlighted` (from 1) in black
// on light grey and every other item not.
::testing::AssertionResult shows_menu(const Screen& screen, const Menu& menu, int highlighted) {
  std::optional<Place> previous;
  for (size_t k = 0; k < menu.items.size(); ++k) {
    const std::string& text = menu.items[k];
    const std::optional<Place> place = find_item(screen, menu, text, previous);
    if (!place) {
      return ::testing::AssertionFailure()
             << menu.name << ": item \"" << text << "\" not in its place after the one before\n"
             << screen.dump();
    }
    const bool should_be = static_cast<int>(k) + 1 == highlighted;
    if (highlighted_at(screen, *place) != should_be) {
      return ::testing::AssertionFailure()
             << menu.name << ": item \"" << text << "\" is " << (should_be ? "not " : "")
             << "highlighted (" << screen.style(place->first, place->second) << ")\n"
             << screen.dump();
    }
    previous = place;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult all_shown(const TmuxSession& session, const Menu& menu) {
  for (const std::string& text : menu.items) {
    if (auto shown = session.wait_for(text); !shown) return shown;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult all_gone(const TmuxSession& session, const Menu& menu) {
  for (const std::string& text : menu.items) {
    if (auto gone = session.wait_until_gone(text); !gone) return gone;
  }
  return ::testing::AssertionSuccess();
}

// F8 shows the file status viewer over the menu; Esc gives the menu back as it was.
void check_file_status(const TmuxSession& session, const Menu& menu, int highlighted) {
  SCOPED_TRACE("F8 on " + menu.name);
  session.send_keys({"F8"});
  ASSERT_TRUE(session.wait_for("File Status Viewer"));
  ASSERT_TRUE(session.wait_for("Esc = Return to calling procedure"));
  const Screen viewer = session.screen();
  EXPECT_TRUE(viewer.contains("Procedure    Lvl")) << viewer.dump();
  EXPECT_TRUE(viewer.contains("MAIN")) << viewer.dump();
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_until_gone("File Status Viewer"));
  ASSERT_TRUE(all_shown(session, menu));
  ASSERT_TRUE(shows_menu(session.screen(), menu, highlighted));
}

// Opens every menu above `menu` (on the screen, item `highlighted` lit) in turn, checks it, walks
// the menus above it, checks F8 there, and leaves it with Esc.
void walk(const TmuxSession& session, const Menu& menu, int highlighted) {
  for (const Menu& next : menu.above) {
    SCOPED_TRACE(menu.name + " -> " + next.name);
    ASSERT_GE(next.opened_by, highlighted) << "menus above must be listed in item order";
    std::vector<std::string> keys(next.opened_by - highlighted, "Down");
    keys.push_back("Enter");
    session.send_keys(keys);
    highlighted = next.opened_by;

    ASSERT_TRUE(all_shown(session, next));
    ASSERT_TRUE(shows_menu(session.screen(), next, 1));
    ASSERT_NO_FATAL_FAILURE(walk(session, next, 1));

    session.send_keys({"Escape"});
    ASSERT_TRUE(all_gone(session, next));
    ASSERT_TRUE(all_shown(session, menu));
    ASSERT_TRUE(shows_menu(session.screen(), menu, highlighted));
  }
  if (menu.name != "Main") {
    ASSERT_NO_FATAL_FAILURE(check_file_status(session, menu, highlighted));
  }
}

// The flagging menu, reached from both the Scheduler and the Processor.
Menu flagging(int opened_by) {
  return {.name = "Flagging",
          .opened_by = opened_by,
          .column = 46,
          .items = {"1 Select/Edit Filters", "2 Flag Contacts", "3 Unflag", "4 Unflag All",
                    "5 Delete", "6 Export/Import Files", "A Select/Edit Filters",
                    "B Flag Schedule Items", "C Unflag", "D Unflag All Schedule Items", "E Delete"},
          .above = {{.name = "Export/Import",
                     .opened_by = 6,
                     .column = 48,
                     .items = {"Export to ASCII File", "Import from ASCII File"}}}};
}

Menu menu_tree() {
  const Menu scheduler{
      .name = "Scheduler",
      .opened_by = 3,
      .column = 24,
      .items = {"1st Date", "2nd Date", "Person", "Task", "Hourly Schedule", "Update Schedule",
                "Edit Action Plans", "Apply Action Plan", "Flagging...", "Repeat Items", "Date 1",
                "Other Date", "Letters/Documents"},
      .above = {flagging(9)}};
  const Menu processor{.name = "Processor",
                       .opened_by = 4,
                       .column = 24,
                       .items = {"Writer", "Import ASCII File", "Flagging...", "Documents/Letters",
                                 "Labels", "Envelopes"},
                       .above = {flagging(3)}};
  // Each document item opens the Destination window; the Manual stands for them.
  const Menu reporter{
      .name = "Reporter",
      .opened_by = 5,
      .column = 24,
      .items = {"Contact Profile", "Schedule Profile", "Report Writer", "Manual", "Read Me",
                "Packing List", "Warranty", "License", "History", "Quorvane Software"},
      .above = {{.name = "Destination", .opened_by = 4, .items = {"Printer", "Screen", "Disk"}}}};
  const Menu files{
      .name = "Files", .opened_by = 6, .column = 24, .items = {"Select File Set", "Edit File Set"}};
  // The items 1 .. 9, 0 show the names of the code categories beside them, "Undefined" in a new
  // file set.
  const Menu begin{.name = "Begin",
                   .opened_by = 7,
                   .column = 24,
                   .items = {"Names", "Actions", "Documents/Letters", "Labels", "Code Categories",
                             "1  Undefined", "2  Undefined", "3  Undefined", "4  Undefined",
                             "5  Undefined", "6  Undefined", "7  Undefined", "8  Undefined",
                             "9  Undefined", "0  Undefined", "Zip Codes", "Modem", "Printer"}};
  return {.name = "Main",
          .column = 4,
          .items = {"Name List", "Company List", "Scheduler...", "Processor...", "Reporter...",
                    "Files...", "Begin...", "Date", "Exit"},
          .above = {scheduler, processor, reporter, files, begin}};
}

// The filter menu (Ctrl-F) and the contact action menu (Ctrl-A) of both contact lists.
struct TableMenu {
  std::string key;
  std::string caption;  // a text of the menu's window only, gone once it is closed
  Menu menu;
};
std::vector<TableMenu> contact_list_menus() {
  return {{"C-f",
           "Reverse Flags",
           {.name = "Contact filter menu",
            .column = 52,
            .items = {"Edit/Select Filters", "Flag", "Reverse Flags", "Clear Flags", "Delete",
                      "Print..."}}},
          {"C-a",
           "Action Menu",
           {.name = "Contact action menu",
            .column = 56,
            .items = {"Schedule", "Notes", "Letter/Document", "Envelope", "Add Action Plan",
                      "Print Schedule", "Dial"}}}};
}

class MenuTree : public ::testing::Test {
 protected:
  void SetUp() override {
    session_.emplace(SessionOptions{{ordyle_binary()}, home_.environment(), home_.path().string()});
    ASSERT_TRUE(session_->wait_for("File: Sample"));
    ASSERT_TRUE(all_shown(*session_, tree_));
  }

  TempHome home_;
  std::optional<TmuxSession> session_;
  const Menu tree_ = menu_tree();
};

TEST_F(MenuTree, EveryMenuShowsItsItemsInOrderAndEscGivesBackTheMenuBelowWithItsItemLit) {
  ASSERT_TRUE(shows_menu(session_->screen(), tree_, 1));
  ASSERT_NO_FATAL_FAILURE(walk(*session_, tree_, 1));

  // Still the same program: the main menu leaves through the exit confirmation.
  session_->send_keys({"Escape"});
  EXPECT_TRUE(confirm_exit(*session_));
}

TEST_F(MenuTree, TheDestinationWindowOfADocumentNamesItsKeys) {
  session_->send_keys({"Down", "Down", "Down", "Down", "Enter"});
  ASSERT_TRUE(session_->wait_for("Quorvane Software"));
  session_->send_keys({"Down", "Down", "Down", "Enter"});
  ASSERT_TRUE(session_->wait_for("ESC Quit"));
  const Screen screen = session_->screen();
  const auto caption = screen.find("Destination");
  const auto help = screen.find("F1 Help");
  const auto quit = screen.find("ESC Quit");
  ASSERT_TRUE(caption && help && quit) << screen.dump();
  EXPECT_EQ(help->first, quit->first) << screen.dump();
  EXPECT_LT(caption->first, help->first) << screen.dump();
  EXPECT_LT(help->second, quit->second) << screen.dump();
}

TEST_F(MenuTree, FileStatusFromTheMainMenuReturnsToTheHighlightedItem) {
  session_->send_keys({"Down", "Down"});
  ASSERT_TRUE(session_->wait_for("Scheduler: activities by date"));
  ASSERT_TRUE(shows_menu(session_->screen(), tree_, 3));

  session_->send_keys({"F8"});
  ASSERT_TRUE(session_->wait_for("File Status Viewer"));
  ASSERT_TRUE(session_->wait_for("Esc = Return to calling procedure"));
  const Screen viewer = session_->screen();
  // The main menu's own files are open, and the procedure chain ends with it.
  const auto cfg = viewer.find("CFG");
  ASSERT_TRUE(cfg) << viewer.dump();
  EXPECT_NE(viewer.line(cfg->first).find("Open"), std::string::npos) << viewer.dump();
  EXPECT_TRUE(viewer.contains("MAIN")) << viewer.dump();
  EXPECT_FALSE(viewer.contains("Scheduler...")) << viewer.dump();

  session_->send_keys({"Escape"});
  ASSERT_TRUE(session_->wait_until_gone("File Status Viewer"));
  ASSERT_TRUE(all_shown(*session_, tree_));
  EXPECT_TRUE(shows_menu(session_->screen(), tree_, 3));
}

struct ContactList {
  int item;           // on the main menu
  std::string title;  // a text of the list's window
};

TEST_F(MenuTree, TheContactListsOpenTheFilterAndActionMenusAndEscGivesTheListBack) {
  const std::vector<ContactList> lists = {{1, "Contacts by Last Name"}, {2, "Company: Name"}};
  int highlighted = 1;
  for (const ContactList& list : lists) {
    SCOPED_TRACE(list.title);
    std::vector<std::string> keys(list.item - highlighted, "Down");
    keys.push_back("Enter");
    session_->send_keys(keys);
    highlighted = list.item;
    ASSERT_TRUE(session_->wait_for(list.title));

    for (const TableMenu& opened : contact_list_menus()) {
      SCOPED_TRACE(opened.menu.name);
      session_->send_keys({opened.key});
      ASSERT_TRUE(all_shown(*session_, opened.menu));
      ASSERT_TRUE(session_->wait_for(opened.caption));
      ASSERT_TRUE(shows_menu(session_->screen(), opened.menu, 1));
      session_->send_keys({"Escape"});
      ASSERT_TRUE(session_->wait_until_gone(opened.caption));
      const Screen back = session_->screen();
      EXPECT_TRUE(back.contains(list.title)) << back.dump();
      EXPECT_FALSE(find_item(back, opened.menu, opened.menu.items.front(), std::nullopt))
          << back.dump();
    }

    session_->send_keys({"Escape"});
    ASSERT_TRUE(session_->wait_until_gone(list.title));
    ASSERT_TRUE(all_shown(*session_, tree_));
    ASSERT_TRUE(shows_menu(session_->screen(), tree_, highlighted));
  }
}

}  // namespace
}  // namespace e2e
