// A new user's first letters: three contacts, two of them flagged, a letter with three merge
// variables written in the Writer, the sender set, the letters shown on the screen and then
// written to a PDF whose text names both flagged contacts, and a history item for each.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/contact_entry.h"
#include "e2e/journey_steps.h"
#include "e2e/process.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

// One session runs through the whole test, so every step starts from the window, menu bar and
// flags the step before it left behind.
TEST(LettersJourney, ALetterForTwoFlaggedContactsOnTheScreenAndAsAPdf) {
  // Checked before the session starts, so a machine lacking a tool skips the test instead of
  // failing midway. The test itself runs only pdftotext.
  for (const char* tool : {"pdftotext", "enscript", "ps2pdf"})
    if (find_in_path(tool).empty()) GTEST_SKIP() << "pdftotext, enscript and ps2pdf are needed";
  // The company is entered as "Acme;The" and the letter must print it as "The Acme".
  const Contact baker{"Acme;The", "Alice", "Baker"};
  const Contact carter{"Delta Foods", "Bob", "Carter"};
  const Contact smith{"Zenith Ltd", "Carol", "Smith"};
  TempHome home;
  TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
  ASSERT_TRUE(open_name_list(session));
  ASSERT_TRUE(session.wait_for("Contact Form"));
  for (const Contact* c : {&baker, &carter, &smith}) {
    // The empty list has already opened the form for the first contact, so only the later ones
    // need Ins.
    if (c != &baker) session.send_keys({"Ins"});
    ASSERT_TRUE(add_contact(session, *c)) << session.screen().dump();
    // Alt-M flags Baker and Smith. Carter stays unflagged so that the PDF can show that the batch
    // leaves him out.
    if (c != &carter) session.send_keys({"M-m"});
  }
  session.send_keys({"F7"});
  // The list must be gone before the next keys: open_processor counts three Downs from "Name
  // List", where the bar still stands.
  ASSERT_TRUE(session.wait_until_gone("Contacts by Last Name")) << session.screen().dump();

  // The Writer: the empty list opens the document form; the text goes in through the editor.
  ASSERT_TRUE(open_processor(session)) << session.screen().dump();
  session.type("W");
  ASSERT_TRUE(session.wait_for("Print batch")) << session.screen().dump();
  session.type("THANKS");
  session.send_keys({"Enter"});
  session.type("Thank you");
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("F3=Merge")) << session.screen().dump();
  // The names in braces are typed literally here and replaced for each contact when the letter is
  // printed, giving "Dear Alice Baker,".
  session.type("Dear {First Name} {Last Name},");
  session.send_keys({"Enter", "Enter"});
  session.type("thank you for the order of {Company}.");
  session.send_keys({"F2"});
  ASSERT_TRUE(session.wait_for("Heading and Page Length")) << session.screen().dump();
  session.send_keys({"F2"});  // the print options as they come
  ASSERT_TRUE(session.wait_for("THANKS")) << session.screen().dump();
  ASSERT_TRUE(session.wait_until_gone("Heading and Page Length")) << session.screen().dump();
  session.send_keys({"Escape"});
  // The next step waits for this same title, so the old window has to vanish first or that wait
  // could match it.
  ASSERT_TRUE(session.wait_until_gone("Letters / Documents")) << session.screen().dump();

  // Documents/Letters: the document, the sender, the options, then every flagged contact.
  session.type("D");
  ASSERT_TRUE(session.wait_for("Letters / Documents")) << session.screen().dump();
  // THANKS is the only document in this new home, so Enter on the list picks it.
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("Letter Format and Company")) << session.screen().dump();
  session.send_keys({"Enter"});  // Block
  session.type("Widgets Inc");
  session.send_keys({"Enter"});
  session.type("9 High Street");
  session.send_keys({"F2"});
  ASSERT_TRUE(session.wait_for("Heading and Page Length")) << session.screen().dump();
  session.send_keys({"F2"});
  // Each question is awaited before its Enter, so that no key reaches a window that is not up yet.
  ASSERT_TRUE(session.wait_for("Print Batch?")) << session.screen().dump();
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("Print Continously?")) << session.screen().dump();
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("Order to Print")) << session.screen().dump();
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("Destination")) << session.screen().dump();

  // The Destination window takes S for Screen and, further down, D for Disk.
  session.type("S");
  ASSERT_TRUE(session.wait_for("Dear Alice Baker,")) << session.screen().dump();
  EXPECT_TRUE(session.wait_for("thank you for the order of The Acme."));
  // Esc returns to the Destination window, so the same batch goes to disk without answering the
  // questions again.
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_for("Destination")) << session.screen().dump();

  session.type("D");
  ASSERT_TRUE(session.wait_for("File Name")) << session.screen().dump();
  session.type("letters.pdf");
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("File will be created")) << session.screen().dump();
  session.send_keys({"Enter", "Enter"});
  ASSERT_TRUE(session.wait_until_gone("File Name")) << session.screen().dump();
  ASSERT_TRUE(session.wait_for("Destination")) << session.screen().dump();
  session.send_keys({"Escape"});
  // The file is looked up once, without polling, so the windows must have closed before the check.
  ASSERT_TRUE(session.wait_until_gone("Destination")) << session.screen().dump();

  // The name was typed in lower case, but the file is expected in upper case in the program's
  // home.
  const std::filesystem::path pdf = home.ordyle_home() / "LETTERS.PDF";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  // The final "-" makes pdftotext write to standard output, which is captured in text.out; -layout
  // keeps the words placed as on the page.
  const ProcessResult text =
      run_process({"pdftotext", "-layout", pdf.string(), "-"}, current_environment());
  EXPECT_NE(text.out.find("Dear Alice Baker,"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Dear Carol Smith,"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("thank you for the order of Zenith Ltd."), std::string::npos);
  // Here npos is the wanted result. An empty text would pass this check too, but the three
  // searches above rule that out.
  EXPECT_EQ(text.out.find("Carter"), std::string::npos) << "not flagged";

  // The history item of Alice's letter in her schedule.
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_until_gone("Import ASCII File")) << session.screen().dump();
  // The bar now stands on the Processor item, so the list is chosen by its letter; open_name_list
  // expects the bar on "Name List".
  session.type("N");  // Name List
  ASSERT_TRUE(session.wait_for("Contacts by Last Name")) << session.screen().dump();
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for(baker.row())) << session.screen().dump();
  // Home moves to Baker, the first by last name, so that Ctrl-A opens the action menu for her.
  session.send_keys({"Home", "C-a"});
  ASSERT_TRUE(session.wait_for("Schedule")) << session.screen().dump();
  session.type("S");
  ASSERT_TRUE(session.wait_for("Contact Schedule")) << session.screen().dump();
  session.send_keys({"Enter"});  // Show: All
  ASSERT_TRUE(session.wait_for("THANKS-")) << session.screen().dump();
}

}  // namespace
}  // namespace e2e
