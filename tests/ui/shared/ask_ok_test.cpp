// ASK_OK on the headless screen: the answers for each way out, and the window as the user sees it.
#include "ui/shared/ask_ok.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen/display.h"
#include "platform/screen/headless_fixture.h"
#include "platform/screen/key_names.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/text.h"

namespace {

namespace key = rt::key;

class AskOkTest : public rt::testing::HeadlessTest {
 protected:
  const rt::CellGrid& first_seen() { return keys().seen().front(); }
  std::string text(int row, int col, int width) {
    return rt::HeadlessDriver::text_of(first_seen(), row, col, width);
  }
  uint8_t attr(int row, int col) { return first_seen()[row - 1][col - 1].attr; }
};

TEST_F(AskOkTest, AnswersByTheKeysPressed) {
  struct Case {
    std::vector<int> keys;
    int32_t answer;
  };
  const Case cases[] = {
      {{key::kEnter}, 1},
      {{'y'}, 1},
      {{'N'}, 0},
      {{key::kRight, key::kEnter}, 0},
      {{key::kRight, key::kRight, key::kEnter}, 1},  // the highlight wraps
      {{key::kEsc}, 0},
      {{key::kCtrlEsc}, 0},
      {{key::kRight, key::kCtrlEsc}, 0},
      {{key::kUp, key::kEnter}, 1},  // the first-field stop sends the user back to the menu
      {{key::kRight, key::kShiftTab, key::kEnter}, 0},  // ... where the highlight was left
  };
  for (const Case& c : cases) {
    std::string names;
    for (int k : c.keys) {
      keys().key(k);
      names += rt::key_name(k) + " ";
    }
    EXPECT_EQ(ASK_OK("Delete this record"), c.answer) << names;
    EXPECT_EQ(keys().keys_left(), 0u) << names;
    EXPECT_EQ(rt::open_screen_count(), 0) << names;
  }
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(AskOkTest, AQuestionStartingOnNoIsAnsweredNoByEnter) {
  struct Case {
    std::vector<int> keys;
    int32_t answer;
  };
  const Case cases[] = {
      {{key::kEnter}, 0},
      {{key::kRight, key::kEnter}, 1},
      {{'y'}, 1},
      {{key::kUp, key::kEnter}, 0},  // back to the menu on No
  };
  for (const Case& c : cases) {
    std::string names;
    for (int k : c.keys) {
      keys().key(k);
      names += rt::key_name(k) + " ";
    }
    EXPECT_EQ(ASK_OK("Delete all Office files", AskStart::kNo), c.answer) << names;
    EXPECT_EQ(keys().keys_left(), 0u) << names;
  }
  // "No" is the highlighted item as the question opens.
  EXPECT_EQ(text(13, 42, 2), "No");
  EXPECT_EQ(attr(13, 42), 0x70);
  EXPECT_EQ(attr(13, 38), 0x1F);
}

TEST_F(AskOkTest, AnEscapeBeforeTheQuestionIsNotTakenAsTheAnswer) {
  rt::post_last_key(key::kEsc);  // the caller's screen ended with Esc
  keys().key(key::kEnter);
  EXPECT_EQ(ASK_OK("Abandon changes"), 1);
}

TEST_F(AskOkTest, TheWindowFrameQuestionAndMenu) {
  keys().key(key::kEsc);
  ASK_OK("Delete this record      ");

  // Window rows 1..8 at display rows 9..16, columns 9..71.
  EXPECT_EQ(text(9, 9, 63), "╔" + rt::run("═", 61) + "╗");
  EXPECT_EQ(text(16, 9, 63), "╚" + rt::run("═", 61) + "╝");
  EXPECT_EQ(text(12, 9, 1), "║");
  EXPECT_EQ(text(12, 71, 1), "║");
  EXPECT_EQ(attr(9, 9), 0x1D);
  EXPECT_EQ(attr(12, 71), 0x1D);
  EXPECT_EQ(attr(10, 10), 0x1F);
  EXPECT_EQ(attr(15, 70), 0x1F);

  // The question with its "?" centred in 59 columns from window column 3.
  EXPECT_EQ(text(12, 11, 59), rt::center("Delete this record?", 59));
  EXPECT_EQ(text(12, 11, 59).find("Delete this record?"), 20u);

  // The menu on window row 5: "Yes" highlighted at column 30, "No" at column 34.
  EXPECT_EQ(text(13, 38, 3), "Yes");
  EXPECT_EQ(text(13, 42, 2), "No");
  EXPECT_EQ(attr(13, 38), 0x70);
  EXPECT_EQ(attr(13, 42), 0x1F);
  EXPECT_FALSE(keys().cursor_visible());
}

TEST_F(AskOkTest, ALongQuestionIsCutToLeaveRoomForTheQuestionMark) {
  const std::string question = std::string(50, 'q') + " and then some more";
  keys().key(key::kEsc);
  ASK_OK(question);
  EXPECT_EQ(text(12, 11, 59), question.substr(0, 58) + "?");
}

}  // namespace
