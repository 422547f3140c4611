// FLTCTU: the list of filters of one kind, and its two entries.
#include "contacts/fltctu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "contacts/contact_filter.h"
#include "contacts/fltf.h"
#include "data/cfm.h"
#include "data/cnt.h"
#include "data/context.h"
#include "data/flt.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/text.h"
#include "ui/browse/browse.h"

namespace {

// The current filter as it was when the list opened, or as the form last saved it.
std::string kept_filter;

bool of_current_kind() { return rt::upper(FLT::FILECODE.clip()) == contacts::FILTER_KIND.clip(); }

const ui::BrowseDesc& filter_list() {
  static const ui::BrowseDesc desc = [] {
    ui::BrowseDesc d;
    d.name = "FLTCTU";
    d.file = &FLT::FILE;
    d.key = &FLT::KCODE;
    d.rows = 15;
    d.width = 27;
    d.table_row = 4;
    d.table_col = 4;
    d.window = {.rows = 25,
                .cols = 34,
                .near_field = true,
                .colour = 0x17,
                .keep_background = true,
                .help = "FltCTU"};
    // clang-format off
    d.window.fields = {
        rt::box( 2, 2, 19, 32, {.frame = rt::Colour(0x1A), .shadow = true}),
        rt::text(3, 4, "Selection Criteria Options"),
    };
    // clang-format on
    d.columns = {{4, 6}, {11, 20}};
    d.build_row = [] { return std::vector<std::string>{FLT::CODE.str(), FLT::DESCRIPTION.str()}; };
    d.form = FLTF;
    // The kinds lie in blocks of the key: the list skips the other kind's block (a filter
    // file holds a few dozen filters, so the skipping costs nothing worth a range of its own).
    d.filter = of_current_kind;
    return d;
  }();
  return desc;
}

void select_filter(const char* kind) {
  contacts::FILTER_KIND = kind;
  ctx::REQUEST = ctx::kSelect;
  FLTCTU();
}

}  // namespace

namespace contacts {

void remember_current_filter() { kept_filter.assign(FLT::REC.data(), FLT::REC.size()); }

}  // namespace contacts

void FLTCTU() {
  CfmActivation files("FLTCTU");
  files.check(FLT::FILE);
  files.check(CNT::FILE);
  contacts::remember_current_filter();
  const bool selecting = ctx::REQUEST == ctx::kSelect;
  // The list opens at the current filter's code within the current kind.
  FLT::FILECODE = contacts::FILTER_KIND;
  ui::browse(filter_list());
  if (selecting && ctx::REQUEST == ctx::kNone) return;  // chosen: the buffer holds it
  std::copy(kept_filter.begin(), kept_filter.end(), FLT::REC.data());
}

void CODFLTN() { select_filter("C"); }
void CODFLTSN() { select_filter("S"); }
