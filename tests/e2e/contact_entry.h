// Typing a contact into the contact form as a user does, for the journeys.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "e2e/tmux_session.h"

namespace e2e {

struct Contact {
  std::string company;
  std::string first;
  std::string last;
  std::string code = {};   // of the first category, blank for none
  std::string phone = {};  // the first telephone number, blank for none
  // The row text of the name list: "Last, First: Company".
  std::string row() const { return last + ", " + first + ": " + company; }
};

// Types `contact` into the open form (its code through Alt-6, the first category) without saving.
inline void type_contact(const TmuxSession& session, const Contact& contact) {
  session.type(contact.company);
  session.send_keys({"Enter"});
  session.type(contact.first);
  session.send_keys({"Enter", "Enter"});  // past the middle initial
  session.type(contact.last);
  if (!contact.code.empty()) {
    session.send_keys({"M-6"});
    session.type(contact.code);
  }
  if (!contact.phone.empty()) {
    session.send_keys({"M-4", "Enter"});  // section 4: the first telephone number
    session.type(contact.phone);
  }
}

// Fills the open add form with `contact` and saves; succeeds once the list shows its row.
inline ::testing::AssertionResult add_contact(const TmuxSession& session, const Contact& contact) {
  if (auto ok = session.wait_for("Adding a new record"); !ok) return ok;
  type_contact(session, contact);
  session.send_keys({"F2"});
  return session.wait_for(contact.row());
}

}  // namespace e2e
