// The byte copy under printing: page ranges found by form feeds (BEL + form feed is a token, not
// a break; a BEL at a block's end still counts), and tokens replaced on the fly, also when a
// token straddles two 255-byte blocks.
#include "reports/print_copy.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <map>
#include <string>

#include "platform/value/error.h"

namespace {

using reports::ByteRange;
using reports::CopyOutcome;

// The bytes written, and a write that fails after `fail_after` calls when set.
class StringOutput : public rt::Output {
 public:
  bool write(std::string_view bytes) override {
    if (fail_after >= 0 && writes++ >= fail_after) {
      rt::set_error(29, "WRITE FAULT: full");
      return false;
    }
    text.append(bytes);
    return true;
  }
  bool close() override { return true; }
  const std::string& name() const override { return name_; }

  std::string text;
  int fail_after = -1;
  int writes = 0;

 private:
  std::string name_ = "test";
};

// An unlinked temporary file holding `bytes`.
class TempBytes {
 public:
  explicit TempBytes(const std::string& bytes) {
    char name[] = "/tmp/ordyle-copy-XXXXXX";
    fd_ = mkstemp(name);
    unlink(name);
    EXPECT_EQ(write(fd_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    size_ = static_cast<int64_t>(bytes.size());
  }
  ~TempBytes() { close(fd_); }
  int fd() const { return fd_; }
  int64_t size() const { return size_; }

 private:
  int fd_ = -1;
  int64_t size_ = 0;
};

std::string pages_text(int32_t from, int32_t to, int32_t last, const std::string& bytes) {
  TempBytes file(bytes);
  ByteRange range;
  EXPECT_TRUE(reports::page_byte_range(file.fd(), file.size(), from, to, last, range));
  return bytes.substr(range.start, range.end - range.start);
}

TEST(PageRangeTest, PagesByFormFeedsNotPrecededByBel) {
  const std::string three =
      "one\r\n\f"
      "two\a\ftoken\r\n\f"
      "three\r\n";  // page 3 has no FF
  struct Case {
    int32_t from, to, last;
    std::string pages;
  };
  const Case cases[] = {
      {0, 0, 3, three},                 // all
      {1, 1, 3, "one\r\n\f"},           // the first page with its break
      {2, 2, 3, "two\a\ftoken\r\n\f"},  // BEL + FF stays inside page 2
      {2, 3, 3,
       "two\a\ftoken\r\n\f"
       "three\r\n"},           // to the last page: to the end
      {3, 0, 3, "three\r\n"},  // from page 3 to the end
      {2, 5, 0,
       "two\a\ftoken\r\n\f"
       "three\r\n"},           // a range past the file's end
      {0, 1, 0, "one\r\n\f"},  // last page unknown, from 0 = 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pages_text(c.from, c.to, c.last, three), c.pages)
        << "pages " << c.from << ".." << c.to << " of " << c.last;
  }
}

TEST(PageRangeTest, BelEndingOneBlockProtectsTheFormFeedOpeningTheNext) {
  std::string bytes(254, 'x');
  bytes += '\a';  // byte 255 ends the first block
  bytes += '\f';  // byte 256 opens the second: a token, not a page break
  bytes +=
      "still page 1\f"
      "page 2";
  EXPECT_EQ(pages_text(2, 2, 3, bytes), "page 2");
  EXPECT_EQ(pages_text(1, 1, 3, bytes), bytes.substr(0, bytes.size() - 6));
}

std::string copy(const std::string& bytes, ByteRange range,
                 const std::map<int, std::string>& strings) {
  TempBytes file(bytes);
  StringOutput out;
  const auto tokens = [&](int n) {
    const auto it = strings.find(n);
    return it == strings.end() ? std::string() : it->second;
  };
  EXPECT_EQ(reports::copy_with_tokens(file.fd(), range, out, tokens, [](int64_t) { return true; }),
            CopyOutcome::kDone);
  return out.text;
}

std::string copy(const std::string& bytes, const std::map<int, std::string>& strings) {
  return copy(bytes, {0, static_cast<int64_t>(bytes.size())}, strings);
}

TEST(CopyWithTokensTest, TokensBecomeTheirControlStrings) {
  const std::map<int, std::string> strings = {{1, "\x1b@"}, {12, "\f"}, {4, "\x1bM   "}, {5, ""}};
  struct Case {
    const char* what;
    std::string in, out;
  };
  const Case cases[] = {
      {"plain text unchanged", "Dear Sir,\r\n", "Dear Sir,\r\n"},
      {"token replaced", "\a\x01Hello", "\x1b@Hello"},
      {"BEL + FF sends token 12, not the FF itself", "a\a\fb", "a\fb"},
      {"trailing blanks dropped", "\a\x04x", "\x1bMx"},
      {"empty control string sends nothing",
       "a\a\x05"
       "b",
       "ab"},
      {"token 0 and 36 send nothing",
       std::string("a\a\0b\a\x24"
                   "c",
                   7),
       "abc"},
      {"a BEL ending the file sends nothing", "end\a", "end"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(copy(c.in, strings), c.out) << c.what;
  }
}

TEST(CopyWithTokensTest, TokenSplitAcrossBlocksIsStillReplaced) {
  std::string bytes(254, 'x');
  bytes += '\a';    // byte 255: the last of the first block
  bytes += '\x01';  // byte 256: the token's number opens the second
  bytes += "after";
  EXPECT_EQ(copy(bytes, {{1, "<RESET>"}}), std::string(254, 'x') + "<RESET>after");
}

TEST(CopyWithTokensTest, CopiesOnlyTheRange) {
  EXPECT_EQ(copy("skip\fkeep\a\x01this\fnot this", {5, 16}, {{1, "!"}}), "keep!this\f");
}

TEST(CopyWithTokensTest, CancelAndWriteFailureStopTheCopy) {
  const std::string bytes(1000, 'x');
  TempBytes file(bytes);
  const auto none = [](int) { return std::string(); };
  StringOutput out;
  int64_t seen = -1;
  EXPECT_EQ(reports::copy_with_tokens(file.fd(), {0, 1000}, out, none,
                                      [&](int64_t done) {
                                        seen = done;
                                        return done < 510;
                                      }),
            CopyOutcome::kCancelled);
  EXPECT_EQ(seen, 510);  // asked before each block of 255
  EXPECT_EQ(out.text.size(), 510u);

  StringOutput full;
  full.fail_after = 1;
  EXPECT_EQ(
      reports::copy_with_tokens(file.fd(), {0, 1000}, full, none, [](int64_t) { return true; }),
      CopyOutcome::kFailed);
  EXPECT_EQ(rt::error_text(), "WRITE FAULT: full");
}

}  // namespace
