// CODTU: the code list and its window.
#include "contacts/codtu.h"

#include <array>
#include <string>
#include <vector>

#include "contacts/code_box.h"
#include "contacts/code_context.h"
#include "contacts/codf.h"
#include "data/cfm.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/text.h"
#include "ui/browse/browse.h"
#include "ui/calendar/control_record.h"

namespace contacts {
namespace {

constexpr int kRows = 12;
constexpr int kTitleWidth = 18;
constexpr int kSubtitleWidth = 15;

const std::array<rt::StrField*, kCategories> kCategoryNames = {
    &CNT::C1, &CNT::C2, &CNT::C3, &CNT::C4, &CNT::C5,
    &CNT::C6, &CNT::C7, &CNT::C8, &CNT::C9, &CNT::C10};

// The list title of a code type, and the line below it for a type and category (the name of
// the category from the control record buffer, or the label legend); blank for other types.
std::string code_list_title(const std::string& type) {
  if (type == "C") return "Code";
  if (type == "P") return "People";
  if (type == "A") return "Action";
  if (type == "L") return "Action Plan";
  if (type == "E") return "Labels";
  return "";
}

std::string code_list_subtitle(const std::string& type, const std::string& category) {
  if (type == "E") return "L I N S A W M";
  if (type != "C") return "";
  const int n = category_number(category);
  return n == 0 ? "" : kCategoryNames[n - 1]->str();
}

bool in_context() {
  if (CODE_TYPE.blank()) return true;
  return COD::TYPE == CODE_TYPE && COD::SUBCODE == CODE_CATEGORY;
}

ui::BrowseDesc code_list() {
  const std::string type = rt::upper(CODE_TYPE.clip());
  ui::BrowseDesc d;
  d.name = "CODTU";
  d.file = &COD::FILE;
  d.key = &COD::KCODE;
  d.locate = &COD::CODE;
  d.locate_length = 6;
  d.locate_row = 6;
  d.locate_col = 19;
  d.rows = kRows;
  d.width = 29;
  d.table_row = 7;
  d.table_col = 4;
  d.window = {.rows = 25,
              .cols = 35,
              .near_field = true,
              .colour = 0x17,
              .keep_background = true,
              .help = "Codtu"};
  // clang-format off
  d.window.fields = {
    rt::box(  2,  3, 18, 31, kCodeBox),
    rt::text( 3,  9, rt::center(code_list_title(type), kTitleWidth)),
    rt::text( 4, 10, rt::center(code_list_subtitle(type, CODE_CATEGORY.str()), kSubtitleWidth)),
    rt::text( 6, 11, "Locate:"),
  };
  // clang-format on
  d.columns = {{5, 6}, {12, 20}};
  d.build_row = [] { return std::vector<std::string>{COD::CODE.str(), COD::DESCRIPTION.str()}; };
  d.tag_col = 4;
  d.form = CODF;
  d.filter = in_context;
  return d;
}

}  // namespace
}  // namespace contacts

void CODTU() {
  CfmActivation files("CODTU");
  files.check(CNT::FILE);
  // The category names of the subtitle come from the control record.
  if (rt::upper(CODE_TYPE.clip()) == "C") calendar::read_control_record();
  ui::browse(contacts::code_list());
}
