// Opening the home and the file set for a subcommand.
#include "cli/session.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/start.h"
#include "cli/cli.h"
#include "data/cfn.h"
#include "data/file_sets.h"
#include "platform/store/engine_choice.h"
#include "platform/system/home.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"

namespace cli {
namespace {

// Sets up what a subcommand needs before it touches data: home, store engine, directory,
// fatal-error handler and file set, in that order. open_session() stores the set here;
// session_set() and the messages of open_shared() read it later, so open_session() has to run
// first. With HomeUse::kAsIs it returns before a set is chosen and this stays 1.
int32_t chosen_set = 1;

// The configuration record's current set; set 1 when the home names none yet.
int32_t current_set_of_home() {
  CFN::FILE.get(1);
  const int32_t set =
      rt::error_code() == rt::kNoError ? static_cast<int32_t>(CFN::FILID.integer()) : 0;
  // A home without a configuration record is no failure, so its error must not linger for the next
  // check.
  rt::clear_error();
  CFN::FILE.close();
  return set > 0 ? set : 1;
}

}  // namespace

std::optional<int32_t> parse_set(const std::string& text) {
  // At most four digits and nothing else keeps std::stoi from throwing: "0042" gives 42, while
  // "-1" and "12345" give nullopt.
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != text.npos) {
    return std::nullopt;
  }
  return std::stoi(text);
}

int open_session(HomeUse use, const std::string& home, std::optional<int32_t> set) {
  const std::filesystem::path resolved = rt::resolve_home(home);
  if (resolved.empty()) {
    return fail(kUsage,
                "no program home: HOME is not set; give one with --home DIR or ORDYLE_HOME");
  }
  rt::set_home(resolved);
  std::string problem;
  if (!rt::choose_engine(resolved, &problem)) return fail(kFailed, problem);
  if (use == HomeUse::kPrepared) {
    problem = prepare_home();
    // Runs whether or not the preparation succeeded, hence before the problem is looked at.
    end_home_setup();
    if (!problem.empty()) return fail(kFailed, problem);
  } else if (!std::filesystem::is_directory(rt::home_path("DATA"))) {
    return fail(kFailed, "no data in " + resolved.string() + " (start ordyle there once first)");
  }
  // A file error the data layer cannot go on after ends the run here, as it would stop the
  // program on the screen.
  rt::set_fatal_handler([](const std::string& text) {
    std::fprintf(stderr, "ordyle: %s\n", rt::cp437_to_utf8(text).c_str());
    std::exit(kFailed);
  });
  if (use == HomeUse::kAsIs) return kDone;
  chosen_set = set ? *set : current_set_of_home();
  if (!data::set_file_set_names(chosen_set, &problem)) return fail(kUsage, problem);
  return kDone;
}

int32_t session_set() { return chosen_set; }

bool open_shared(rt::File& file, const char* what, bool create) {
  file.share();
  // After creating the file, share() is tried again, and the checks below judge whichever call
  // came last.
  if (create && rt::error_code() == rt::kFileNotFound) {
    file.create();
    if (rt::error_code() == rt::kNoError) file.share();
  }
  if (rt::error_code() == rt::kNoError) return true;
  if (rt::error_code() == rt::kFileNotFound) {
    fail(kFailed, "file set " + std::to_string(chosen_set) + " has no " + what + " file");
  } else {
    fail(kFailed, std::string(what) + " file: " + rt::cp437_to_utf8(rt::error_text()));
  }
  return false;
}

}  // namespace cli
