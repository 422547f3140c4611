// ZIPLU: the zip code list and the zip code look-up.
#include "contacts/ziplu.h"

#include <cstring>
#include <vector>

#include "contacts/code_box.h"
#include "contacts/zip_import_form.h"
#include "contacts/zipf.h"
#include "data/cfm.h"
#include "data/context.h"
#include "data/zip.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "ui/browse/browse.h"

namespace {

// Shows the zip code file as a browse and resolves what a zip code field holds. The browse
// description is built once, on first use, and kept for every later ZIPLU call. look_up_zip tries
// an exact read by key first and opens the same browse only when that read fails, using
// ctx::REQUEST both to ask for a selection and to learn how the list was left.
const ui::BrowseDesc& zip_list() {
  static const ui::BrowseDesc d = [] {
    ui::BrowseDesc d;
    d.name = "ZIPLU";
    d.file = &ZIP::FILE;
    d.key = &ZIP::KZIP;
    d.locate = &ZIP::ZIP;
    d.locate_length = 5;
    d.locate_row = 5;
    d.locate_col = 18;
    d.rows = 12;
    d.width = 26;
    d.table_row = 7;
    d.table_col = 3;
    d.window = {.rows = 25,
                .cols = 31,
                .near_field = true,
                .colour = 0x17,
                .keep_background = true,
                .help = "Ziplu"};
    const rt::Colour bright = rt::Colour::inherit().with_bright();
    // clang-format off
    d.window.fields = {
      rt::box(  2,  2, 19, 28, contacts::kCodeBox),
      rt::text( 3, 12, "Zip Codes", bright),
      rt::text( 5, 10, "LOCATE:"),
      rt::text(19,  4, "Ctrl-L", bright),
      rt::text(19, 10, " Load zip code list"),
    };
    // clang-format on
    d.columns = {{4, 5}, {10, 15}, {26, 2}};
    d.build_row = [] {
      return std::vector<std::string>{ZIP::ZIP.str(), ZIP::CITY.str(), ZIP::STATE.str()};
    };
    d.tag_col = 3;
    d.form = ZIPF;
    d.hot_keys = {{contacts::kZipLoadKey, ZIPIMPF}};
    return d;
  }();
  return d;
}

}  // namespace

void ZIPLU() { ui::browse(zip_list()); }

namespace contacts {

ZipLookup look_up_zip(std::string_view typed) {
  ZipLookup found;
  if (rt::clip(typed).empty()) {
    ZIP::REC.clear();
    return found;
  }
  // Comes after the blank check, so an empty field never touches the file. The destructor ends the
  // activation on both returns below.
  CfmActivation files("ZIPLOOKUP");
  files.check(ZIP::FILE);
  // Taken before the clear, since the key read and the list both work in this one buffer.
  const std::string before(ZIP::REC.data(), ZIP::REC.size());
  ZIP::FILE.clear();
  ZIP::ZIP = rt::upper(typed);
  ZIP::FILE.get(ZIP::KZIP);
  if (rt::error_code() == rt::kNoError) {
    found.outcome = ZipLookup::kFound;
    found.zip = ZIP::ZIP.str();
    return found;
  }
  const uint8_t request = ctx::REQUEST;
  // ZIP:ZIP still holds the typed value, at which the list opens.
  ctx::REQUEST = ctx::kSelect;
  ZIPLU();
  if (ctx::REQUEST == ctx::kNone) {
    found.outcome = ZipLookup::kChosen;
    found.zip = ZIP::ZIP.str();
  } else {
    found.outcome = ZipLookup::kAbandoned;
    std::memcpy(ZIP::REC.data(), before.data(), before.size());
  }
  ctx::REQUEST = request;
  return found;
}

}  // namespace contacts
