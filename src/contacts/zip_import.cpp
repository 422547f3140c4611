// Importing postal code lists into the zip code file.
#include "contacts/zip_import.h"

#include <limits>

#include "contacts/zip_import_reader.h"
#include "data/zip.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "platform/value/text.h"

namespace contacts {
namespace {

// Turns the lines of a postal code list into records of the ZIP file, all or nothing.
// parse_zip_line judges one line without touching the file; import_zip_codes reads the list twice
// through ZipListReader, first only to check and count, then to add the entries inside a batch.
// Both passes use the same parser, and the count from the first becomes the progress total of the
// second. Once the batch is open, every failure goes through take_back, which cancels it; ok is
// set only after the batch has ended without error.
constexpr size_t kZipWidth = 5;
constexpr size_t kStateWidth = 2;
constexpr int kPlaceWidth = 25;  // city and country
constexpr size_t kGeoNamesColumns = 12;
constexpr const char* kLayout = "expected zip, city, state and country";

std::string trim(std::string_view s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return "";
  const size_t e = s.find_last_not_of(" \t");
  return std::string(s.substr(b, e - b + 1));
}

std::vector<std::string> split_tabs(std::string_view line) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    const size_t tab = line.find('\t', from);
    // With no further tab, npos as the length takes the rest of the line. Empty columns are kept
    // so that positions still count: two tabs in a row give an empty field between them.
    out.push_back(trim(line.substr(from, tab == std::string_view::npos ? tab : tab - from)));
    if (tab == std::string_view::npos) return out;
    from = tab + 1;
  }
}

// Comma-separated fields with optional double quotes; false when a quote is left open.
bool split_commas(std::string_view line, std::vector<std::string>& out) {
  std::string field;
  bool quoted = false, in_quotes = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (in_quotes) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        in_quotes = false;
      } else {
        field += c;
      }
    } else if (c == '"' && trim(field).empty()) {
      // A quote opens a quoted field only where nothing but blanks came before, and those blanks
      // are dropped; in 12"x the quote is an ordinary character.
      field.clear();
      quoted = in_quotes = true;
    } else if (c == ',') {
      out.push_back(quoted ? field : trim(field));
      field.clear();
      quoted = false;
    } else if (!(quoted && (c == ' ' || c == '\t'))) {
      field += c;
    }
  }
  out.push_back(quoted ? field : trim(field));
  return !in_quotes;
}

bool is_header(const std::string& first_field) {
  const std::string f = rt::upper(first_field);
  return f == "ZIP" || f == "ZIPCODE" || f == "ZIP CODE" || f == "POSTAL CODE" || f == "POSTCODE" ||
         f == "POSTAL_CODE" || f == "ZIP_CODE";
}

ZipLine bad(std::string reason) {
  ZipLine l;
  l.kind = ZipLine::kBad;
  l.reason = std::move(reason);
  return l;
}

}  // namespace

ZipLine parse_zip_line(std::string_view line, bool first) {
  if (first && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);  // UTF-8 byte order mark
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  if (trim(line).empty()) return {};

  std::vector<std::string> f;
  // A single tab anywhere makes the line tab-separated; commas and quotes are then plain text.
  if (line.find('\t') != std::string_view::npos) {
    f = split_tabs(line);
    // The braces copy the four strings before f is replaced, so f can be read here. Cutting the
    // row to four also gets it past the field count check below.
    if (f.size() >= kGeoNamesColumns) f = {f[1], f[2], f[4], f[0]};
  } else if (!split_commas(line, f)) {
    return bad("a quote is not closed");
  }
  // Tested before the field count, so a header may have any number of columns.
  if (first && !f.empty() && is_header(f[0])) {
    ZipLine l;
    l.kind = ZipLine::kHeader;
    return l;
  }
  if (f.size() < 3 || f.size() > 4) return bad(kLayout);
  f.resize(4);
  // Converted before the widths are applied, since code page 437 has one byte for each character
  // while UTF-8 may need several: é counts once here, not twice.
  for (std::string& s : f) s = rt::utf8_to_cp437(s);

  ZipLine l;
  l.kind = ZipLine::kEntry;
  l.entry.zip = rt::upper(f[0]);
  // The clip comes after the cut, as a cut at 25 characters may fall just behind a blank.
  l.entry.city = rt::clip(rt::sub(f[1], 1, kPlaceWidth));
  l.entry.state = rt::upper(f[2]);
  l.entry.country = rt::clip(rt::sub(f[3], 1, kPlaceWidth));
  if (l.entry.zip.empty()) return bad("the zip code is blank");
  if (l.entry.zip.size() > kZipWidth)
    return bad("zip code \"" + f[0] + "\" is longer than 5 characters");
  if (l.entry.state.size() > kStateWidth)
    return bad("state \"" + f[2] + "\" is longer than 2 characters");
  return l;
}

namespace {

constexpr uint32_t kProgressLines = 500;  // lines between two reports of the progress
constexpr char kStopped[] = "Import stopped: nothing added";

enum class Added { kAdded, kSkipped, kFailed };

// Adds `e` unless the file holds its zip code already (the batch's own adds included).
Added add_entry(const ZipEntry& e) {
  ZIP::FILE.clear();
  ZIP::ZIP = e.zip;
  ZIP::FILE.get(ZIP::KZIP);
  if (rt::error_code() == rt::kNoError) return Added::kSkipped;
  // Only "not found" leads on to the add. Any other error leaves open whether the zip code is
  // there, so it fails the import.
  if (rt::error_code() != rt::kRecordNotFound) return Added::kFailed;
  ZIP::FILE.clear();
  ZIP::ZIP = e.zip;
  ZIP::CITY = e.city;
  ZIP::STATE = e.state;
  ZIP::COUNTRY = e.country;
  ZIP::FILE.add();
  return rt::error_code() == rt::kNoError ? Added::kAdded : Added::kFailed;
}

}  // namespace

ZipImport import_zip_codes(const std::filesystem::path& path, const ZipProgressFn& progress) {
  ZipImport result;
  const auto told = [&](ZipProgress::Phase phase, uint64_t done, uint64_t total) {
    return !progress || progress({phase, done, total});
  };
  const std::string name = rt::utf8_to_cp437(path.filename().string());
  ZipListReader list;
  if (!list.open(path, name, result.message)) return result;

  // The whole list is checked first, so that a bad line adds nothing.
  uint64_t entries = 0;
  std::string text;
  if (!told(ZipProgress::kReading, 0, list.size())) {
    result.message = kStopped;
    return result;
  }
  // next returns false both at the end and on an error, and clears the message on each call; the
  // test after the loop tells the two apart.
  while (list.next(text, result.message)) {
    const ZipLine line = parse_zip_line(text, list.line_number() == 1);
    if (line.kind == ZipLine::kBad) {
      result.message = "Line " + std::to_string(list.line_number()) + ": " + line.reason;
      return result;
    }
    if (line.kind == ZipLine::kEntry) ++entries;
    if (list.line_number() % kProgressLines == 0 &&
        !told(ZipProgress::kReading, list.offset(), list.size())) {
      result.message = kStopped;
      return result;
    }
  }
  if (!result.message.empty()) return result;
  if (entries == 0) {
    result.message = "No zip codes in " + name;
    return result;
  }

  // Then it is read again and added in one transaction: a crash leaves the file as it was.
  if (!list.rewind(result.message)) return result;
  ZIP::FILE.begin_batch(std::numeric_limits<uint32_t>::max());
  if (rt::error_code() != rt::kNoError) {
    result.message = "Zip code file: " + rt::error_text();
    return result;
  }
  const auto take_back = [&](std::string message) {
    // The message arrives by value, with rt::error_text() already evaluated by the caller, so it
    // describes the failed write and not the cancel. The counts go back to zero because the adds
    // they stood for are gone.
    ZIP::FILE.cancel_batch();
    ZIP::FILE.clear();
    result.message = std::move(message);
    result.added = result.skipped = 0;
    return result;
  };
  if (!told(ZipProgress::kAdding, 0, entries)) return take_back(kStopped);
  uint64_t done = 0;
  while (list.next(text, result.message)) {
    const ZipLine line = parse_zip_line(text, list.line_number() == 1);
    if (line.kind == ZipLine::kBad) {  // the file changed since it was checked
      return take_back("Line " + std::to_string(list.line_number()) + ": " + line.reason);
    }
    if (line.kind != ZipLine::kEntry) continue;
    switch (add_entry(line.entry)) {
      case Added::kAdded:
        ++result.added;
        break;
      case Added::kSkipped:
        ++result.skipped;
        break;
      case Added::kFailed:
        return take_back("Zip code " + line.entry.zip + " could not be added: " + rt::error_text());
    }
    // done counts skipped entries as well, so it can reach the total of the first pass: 1,200
    // entries are reported at 0, 500 and 1,000.
    if (++done % kProgressLines == 0 && !told(ZipProgress::kAdding, done, entries)) {
      return take_back(kStopped);
    }
  }
  if (!result.message.empty()) return take_back(result.message);
  ZIP::FILE.end_batch();
  if (rt::error_code() != rt::kNoError) return take_back("Zip code file: " + rt::error_text());
  ZIP::FILE.clear();
  result.ok = true;
  result.message = "Added " + std::to_string(result.added) + " zip codes";
  if (result.skipped > 0)
    result.message += ", skipped " + std::to_string(result.skipped) + " already present";
  return result;
}

}  // namespace contacts
