// DOS_MRG (see dos_mrg.h).
#include "documents/dos_mrg.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "data/ntc.h"
#include "ext/file_names.h"
#include "ext/memo/memo_text.h"
#include "platform/value/cp437.h"
#include "platform/value/text_encoding.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/message.h"

namespace documents {
namespace {

// Turns a text file into the fixed-width memo of a document. load_document_text reads the bytes,
// cuts and checks them, converts them to code page 437, wraps them and stores the lines end to
// end; DOS_MRG reduces its three outcomes to 1 or 0. NTC::FILENAME must be set first, and
// NTC::MEMO is assigned only after the reading and the text check have succeeded.
constexpr int kLineWidth = 72;
constexpr size_t kLines = NTC::MEMO_SIZE / kLineWidth;
// More than any file of 159 lines needs: what lies beyond could not be loaded anyway.
constexpr size_t kReadLimit = 1 << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The bytes of the file, at most kReadLimit; nothing, with `cause` set, when it cannot be read.
std::optional<std::string> read_file(const std::string& name, std::string& cause) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    cause = std::strerror(errno);
    return std::nullopt;
  }
  std::string bytes;
  char chunk[16384];
  while (bytes.size() < kReadLimit) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The cause is taken before the close, which may itself change errno.
      cause = std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

bool is_text(std::string_view bytes) {
  // Taken as unsigned, bytes from 128 up pass; as signed characters they could be negative and
  // fail the test below.
  for (unsigned char c : bytes) {
    if (c < 32 && c != '\t' && c != '\r' && c != '\n' && c != '\f') return false;
  }
  return true;
}

}  // namespace

int32_t DOS_MRG(uint8_t) { return load_document_text() == TextLoad::kLoaded ? 1 : 0; }

TextLoad load_document_text() {
  const std::string name = file_name_of(NTC::FILENAME.str());
  std::string cause;
  std::optional<std::string> bytes = read_file(name, cause);
  if (!bytes) {
    MESSAGE("Cannot read " + name + ": " + cause);
    return TextLoad::kUnreadable;
  }
  std::string_view text = *bytes;
  // The cut comes before the text check because Ctrl-Z is itself a refused control character.
  // Without one, find returns npos and the whole text stays.
  text = text.substr(0, text.find('\x1A'));
  const bool marked_utf8 = text.starts_with(kByteOrderMark);
  if (marked_utf8) text.remove_prefix(kByteOrderMark.size());
  if (!is_text(text)) {
    MESSAGE(name + " is not a text file");
    return TextLoad::kUnreadable;
  }
  const std::string cp437 = marked_utf8 ? rt::utf8_to_cp437(text) : rt::text_to_cp437(text);

  std::vector<std::string> lines = ext::wrap_text(cp437, kLineWidth);
  const bool too_long = lines.size() > kLines;
  if (too_long) lines.resize(kLines);
  std::string memo;
  // The memo holds no line ends: a line of 70 characters gets 2 blanks, so line n starts at 72 *
  // (n - 1).
  for (const std::string& line : lines) memo += line + std::string(kLineWidth - line.size(), ' ');
  NTC::MEMO = memo;
  // The shortened text is already in NTC::MEMO here, so giving up does not bring the earlier text
  // back.
  if (too_long && ASK_OK("Document too long. Continue") != 1) return TextLoad::kGivenUp;
  return TextLoad::kLoaded;
}

}  // namespace documents
