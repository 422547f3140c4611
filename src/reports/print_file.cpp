// PRNT_FILE and COPY_FILE: printing on the printer in use, copying to a disk file.
#include <string>

#include "platform/value/text.h"
#include "reports/get_cpy.h"
#include "reports/pdf_file.h"
#include "reports/print_setup.h"
#include "reports/write_file.h"
#include "ui/shared/message.h"

int32_t PRNT_FILE(std::string_view file) {
  using namespace reports;
  if (RPT_COPIES == 0) RPT_COPIES = static_cast<uint8_t>(GET_CPY());
  if (RPT_COPIES == 0) return 0;
  return WRITE_FILE(file, RPT_PORT.clip(), 1);
}

// The disk copy is always one copy of the whole file, with the chosen printer's strings; a name
// ending in ".pdf" gets the pages as a PDF instead.
void COPY_FILE(std::string_view file) {
  using namespace reports;
  if (RPT_DISKFILE.blank()) RPT_DISKFILE = GET_FILENAME();
  if (RPT_DISKFILE.blank()) return;
  RPT_FROMPAGE = RPT_TOPAGE = 0;
  RPT_COPIES = 1;
  const std::string destination = RPT_DISKFILE.clip();
  if (!is_pdf_name(destination)) {
    WRITE_FILE(file, destination, 0);
  } else if (std::string why; !write_pdf(file, destination, why)) {
    MESSAGE("Cannot write " + destination + ": " + why);
  }
  RPT_DISKFILE = "";
}
