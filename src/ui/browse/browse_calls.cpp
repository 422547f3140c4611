// The browse engine's calls to the file manager, the help system and the file status viewer.
#include "ui/browse/browse_calls.h"

#include "platform/value/error.h"

namespace ui::browse_calls {

int enter(const char* procedure) {
  (void)procedure;
  return 1;
}

void check(rt::File& file, int level, const char* procedure) {
  (void)level;
  (void)procedure;
  if (file.is_open()) return;
  file.share();
  if (rt::error_code() == rt::kFileNotFound && file.def().create_when_missing()) {
    file.create();
    file.share();
  }
}

void leave(const char* procedure, int level) {
  (void)procedure;
  (void)level;
}

void help_label(std::string_view label) { (void)label; }

void help_page(const std::string& help_id) { (void)help_id; }

void help_editing() {}

void file_status() {}

}  // namespace ui::browse_calls
