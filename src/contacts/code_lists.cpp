// The code list entries of the set-up and schedule menus.
#include "contacts/code_lists.h"

#include "contacts/code_context.h"
#include "contacts/codtu.h"

namespace {

// Gives each code list an entry without arguments that sets the code context and then runs CODTU.
// The order matters, as CODTU is passed nothing and depends on that context. open_list() itself
// does not put the former context back.
void open_list(const char* type, const char* category) {
  contacts::set_code_context(type, category);
  CODTU();
}

}  // namespace

// clang-format off
void CODPEON() { open_list("P", ""); }
void CODACTN() { open_list("A", ""); }
void CODLABN() { open_list("E", ""); }
void CODPTU()  { open_list("L", ""); }
void C1LU()    { open_list("C", "C1"); }
void C2LU()    { open_list("C", "C2"); }
void C3LU()    { open_list("C", "C3"); }
void C4LU()    { open_list("C", "C4"); }
void C5LU()    { open_list("C", "C5"); }
void C6LU()    { open_list("C", "C6"); }
void C7LU()    { open_list("C", "C7"); }
void C8LU()    { open_list("C", "C8"); }
void C9LU()    { open_list("C", "C9"); }
void C10LU()   { open_list("C", "C10"); }
// clang-format on
