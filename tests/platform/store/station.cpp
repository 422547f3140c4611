// A station of its own for store tests that need another process, run as another user through
// setpriv: `store_station HOME ACTION [NAME]` works on the people file of HOME and prints the
// run-time error after each step as "CODE TEXT".
//   create        creates the file
//   add NAME      adds a record named NAME
#include <cstdio>
#include <string>

#include "platform/store/store_fixture.h"

namespace {

void say_error() { std::printf("%d %s\n", rt::error_code(), rt::error_text().c_str()); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: store_station HOME create|add NAME\n");
    return 2;
  }
  rt::set_home(argv[1]);
  rt_test::People p;
  const std::string action = argv[2];
  if (action == "create") {
    p.FILE.create();
    say_error();
  } else if (action == "add" && argc > 3) {
    p.set(argv[3], 0);
    p.FILE.add();
    say_error();
  } else {
    std::fprintf(stderr, "store_station: unknown action %s\n", action.c_str());
    return 2;
  }
  return 0;
}
